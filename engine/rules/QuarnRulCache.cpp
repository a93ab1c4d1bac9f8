#include "engine/rules/QuarnRulCache.h"

#include "engine/rules/QuarnRul.h"

#include <bit>
#include <cstdint>
#include <cstring>

CQuarnRulCache::CQuarnRulCache(size_t capacity) : m_capacity(capacity) {}

CQuarnRulCache::~CQuarnRulCache() = default;

size_t CQuarnRulCache::HashOf(const CExStringList& text)
{
    // Every channel's text is hashed, some hundreds of kilobytes each: eight
    // bytes at a step, each line closed by its length. The hash only picks
    // the candidates; the text is compared whole.
    constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
    uint64_t h = text.size();
    const auto mix = [&h](uint64_t w) { h = (std::rotl(h, 29) ^ w) * kMul; };
    for (const CExString& line : text) {
        const char* p = line.data();
        size_t left = line.size();
        for (; left >= 8; p += 8, left -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, p, left);
        mix(tail ^ (uint64_t(line.size()) << 56));
    }
    return static_cast<size_t>(h ^ (h >> 32));
}

size_t CQuarnRulCache::Text::Hash() const
{
    if (!m_hash)
        m_hash = HashOf(m_lines);
    return *m_hash;
}

std::list<CQuarnRulCache::Entry>::iterator CQuarnRulCache::Lookup(const Text& text)
{
    // A text of a million characters takes a while to hash: only one with
    // as many lines as a kept text is.
    const CExStringList& lines = text.Lines();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->text.size() == lines.size() && it->hash == text.Hash() && it->text == lines)
            return it;
    return m_entries.end();
}

const CQuarnRul* CQuarnRulCache::Find(const Text& text)
{
    const auto it = Lookup(text);
    if (it == m_entries.end())
        return nullptr;
    m_entries.splice(m_entries.begin(), m_entries, it);
    ++m_reuses;
    return m_entries.front().rul.get();
}

bool CQuarnRulCache::CompiledBefore(const Text& text) { return !m_compiled.insert(text.Hash()).second; }

int CQuarnRulCache::Keep(const Text& text, const CQuarnRul& rul)
{
    if (m_capacity == 0)
        return 0;
    if (const auto it = Lookup(text); it != m_entries.end())
        m_entries.erase(it);
    // Made with no work and no host: what is kept refers to nothing the
    // engine that compiled it owns.
    auto kept = std::make_unique<CQuarnRul>(nullptr, nullptr);
    if (kept->CopyFrom(rul))
        return 1;
    m_entries.push_front({text.Hash(), text.Lines(), std::move(kept)});
    while (m_entries.size() > m_capacity)
        m_entries.pop_back();
    return 0;
}

void CQuarnRulCache::Clear()
{
    m_entries.clear();
    m_compiled.clear();
}
