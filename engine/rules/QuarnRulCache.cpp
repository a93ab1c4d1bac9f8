#include "engine/rules/QuarnRulCache.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulSub.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <iterator>

CQuarnRulCache::CQuarnRulCache(size_t capacity) : m_capacity(capacity) {}

// The kept sets go before the rule they were made in.
CQuarnRulCache::~CQuarnRulCache()
{
    m_setIndex.clear();
    m_sets.clear();
}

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
        // The last bytes of a line of eight or more are read as the eight
        // that end it, in one load.
        uint64_t tail = 0;
        if (left && line.size() >= 8)
            std::memcpy(&tail, line.data() + line.size() - 8, 8);
        else
            for (size_t k = 0; k < left; ++k)
                tail |= uint64_t(static_cast<unsigned char>(p[k])) << (8 * k);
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
    m_setIndex.clear();
    m_sets.clear();
    m_setsCompiled.clear();
}

namespace {
// What compiling a call of subroutine no reads of rul: whether it is there,
// how many parameters it counts each way, and the kind of datum bound to
// each parameter from the first on up to the first missing one (a call's
// arguments are matched in order and stop at a missing parameter).
std::vector<int> SubShape(const CQuarnRul& rul, int no)
{
    const CQuarnRulSub* sub = rul.GetBySubNo(no);
    if (!sub)
        return {};
    std::vector<int> shape{sub->GetInCount(), sub->GetOutCount()};
    const auto kindOf = [](const CQuarnRulData* bound) { return bound ? static_cast<int>(bound->Kind()) : -1; };
    for (UINT k = 1; const CQuarnRulDataIn* in = sub->GetDataIn(k); ++k)
        shape.push_back(kindOf(in->GetData()));
    shape.push_back(-2);
    for (UINT k = 1; const CQuarnRulDataOut* out = sub->GetDataOut(k); ++k)
        shape.push_back(kindOf(out->GetData()));
    return shape;
}
} // namespace

std::list<CQuarnRulCache::SetEntry>::iterator CQuarnRulCache::LookupSet(const Text& group, const CQuarnRul& rul)
{
    const auto [from, to] = m_setIndex.equal_range(group.Hash());
    for (auto i = from; i != to; ++i) {
        const SetEntry& e = *i->second;
        if (e.group != group.Lines())
            continue;
        const bool sameSubs = std::all_of(e.subs.begin(), e.subs.end(),
                                          [&](const auto& s) { return SubShape(rul, s.first) == s.second; });
        if (sameSubs)
            return i->second;
    }
    return m_sets.end();
}

const CQuarnRulSet* CQuarnRulCache::FindSet(const Text& group, const CQuarnRul& rul)
{
    if (m_sets.empty())
        return nullptr;
    const auto it = LookupSet(group, rul);
    if (it == m_sets.end())
        return nullptr;
    m_sets.splice(m_sets.begin(), m_sets, it);
    ++m_setReuses;
    return it->set.get();
}

bool CQuarnRulCache::SetCompiledBefore(const Text& group) { return !m_setsCompiled.insert(group.Hash()).second; }

int CQuarnRulCache::KeepSet(const Text& group, const CQuarnRulSet& set, const CQuarnRul& rul)
{
    if (m_setCapacity == 0)
        return 0;
    if (!m_setOwner)
        m_setOwner = std::make_unique<CQuarnRul>(nullptr, nullptr);
    auto kept = std::make_unique<CQuarnRulSet>(m_setOwner.get(), nullptr, CQuarnRulSet::ForLoad::Made);
    if (kept->CopyFrom(set))
        return 1;
    const auto drop = [this](std::list<SetEntry>::iterator it) {
        const auto [from, to] = m_setIndex.equal_range(it->hash);
        for (auto i = from; i != to; ++i)
            if (i->second == it) {
                m_setIndex.erase(i);
                break;
            }
        m_sets.erase(it);
    };
    if (const auto it = LookupSet(group, rul); it != m_sets.end())
        drop(it);
    SetEntry entry{group.Hash(), group.Lines(), {}, std::move(kept)};
    for (const int no : set.GetSubsLookedUp())
        entry.subs.emplace_back(no, SubShape(rul, no));
    m_sets.push_front(std::move(entry));
    m_setIndex.emplace(group.Hash(), m_sets.begin());
    while (m_sets.size() > m_setCapacity)
        drop(std::prev(m_sets.end()));
    return 0;
}
