/*
 * Keeps text lines in one of two forms: packed bytes, with each line behind its length, or a real
 * CExStringList. Packed bytes up to kRoom lie in m_room itself; more go to a heap block whose
 * pointer m_room then holds, and m_uBytes tells which. List() switches to the list form, and from
 * then on assigning and clearing work on that same list object.
 */
#include "engine/work/ExTextPack.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

// Must agree with PutLength, since AssignNonEmpty sizes its block from this count.
std::size_t LengthBytes(std::size_t length)
{
    std::size_t n = 1;
    for (; length >= 0x80; length >>= 7)
        ++n;
    return n;
}

// Seven bits per byte, lowest first, the high bit set while more follow: 300 becomes 0xAC 0x02.
char* PutLength(char* to, std::size_t length)
{
    for (; length >= 0x80; length >>= 7)
        *to++ = static_cast<char>(0x80 | (length & 0x7F));
    *to++ = static_cast<char>(length);
    return to;
}

} // namespace

const char* CExTextPack::Packed() const
{
    if (m_uBytes <= kRoom)
        return m_room;
    const char* block = nullptr;
    std::memcpy(&block, m_room, sizeof block);
    return block;
}

void CExTextPack::DropPacked()
{
    if (m_uBytes > kRoom)
        delete[] Packed();
    // With zero bytes m_room counts as inline, so the freed pointer is not used again.
    m_uBytes = 0;
}

void CExTextPack::CopyPacked(const char* from, uint32_t bytes)
{
    if (bytes > kRoom) {
        // Allocated before the old bytes go, so a throwing new leaves the object as it was.
        char* block = new char[bytes];
        std::memcpy(block, from, bytes);
        DropPacked();
        std::memcpy(m_room, &block, sizeof block);
    } else {
        DropPacked();
        std::memcpy(m_room, from, bytes);
    }
    m_uBytes = bytes;
}

CExTextPack::CExTextPack(const CExTextPack& other)
{
    *this = other;
}

CExTextPack& CExTextPack::operator=(const CExTextPack& other)
{
    if (this == &other)
        return *this;
    if (m_pList || other.m_pList)
        List() = other.Lines();
    else
        CopyPacked(other.Packed(), other.m_uBytes);
    return *this;
}

CExTextPack::CExTextPack(CExTextPack&& other)
{
    *this = std::move(other);
}

CExTextPack& CExTextPack::operator=(CExTextPack&& other)
{
    if (this == &other)
        return *this;
    if (m_pList) {
        // This list stays where it is: it takes the other's lines.
        if (other.m_pList) {
            *m_pList = std::move(*other.m_pList);
            other.m_pList->clear();
        } else {
            *m_pList = other.Lines();
            other.DropPacked();
        }
        return *this;
    }
    if (other.m_pList) {
        auto list = std::make_unique<CExStringList>(std::move(*other.m_pList));
        other.m_pList->clear();
        DropPacked();
        m_pList = std::move(list);
        return *this;
    }
    DropPacked();
    // Inline bytes or block pointer travel alike with m_room; zeroing the other's count keeps it
    // from freeing the block too.
    std::memcpy(m_room, other.m_room, kRoom);
    m_uBytes = other.m_uBytes;
    other.m_uBytes = 0;
    return *this;
}

CExStringList CExTextPack::Lines() const
{
    CExStringList lines;
    ForEach([&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::size_t CExTextPack::Count() const
{
    if (m_pList)
        return m_pList->size();
    std::size_t n = 0;
    ForEach([&](std::string_view) { ++n; });
    return n;
}

CExStringList& CExTextPack::List()
{
    return const_cast<CExStringList&>(std::as_const(*this).List());
}

// Even on a const object the first call changes the storage. The list object then stays in place
// through later assignments and Clear, though its lines change.
const CExStringList& CExTextPack::List() const
{
    if (!m_pList) {
        auto list = std::make_unique<CExStringList>(Lines());
        const_cast<CExTextPack*>(this)->DropPacked();
        m_pList = std::move(list);
    }
    return *m_pList;
}

void CExTextPack::AssignNonEmpty(const CExStringList& lines)
{
    if (m_pList) {
        // Built aside because lines may be this very list.
        CExStringList kept;
        for (const CExString& line : lines)
            if (!line.empty())
                kept.push_back(line);
        *m_pList = std::move(kept);
        return;
    }
    std::size_t total = 0;
    for (const CExString& line : lines)
        if (!line.empty())
            total += LengthBytes(line.size()) + line.size();
    if (total > UINT32_MAX)
        throw std::bad_alloc();
    char* const block = total > kRoom ? new char[total] : nullptr;
    // A short result is built aside as well: m_room may still hold the old block's pointer, which
    // DropPacked needs.
    char buffer[kRoom];
    char* to = block ? block : buffer;
    for (const CExString& line : lines) {
        if (line.empty())
            continue;
        to = PutLength(to, line.size());
        std::memcpy(to, line.data(), line.size());
        to += line.size();
    }
    DropPacked();
    if (block)
        std::memcpy(m_room, &block, sizeof block);
    else
        std::memcpy(m_room, buffer, total);
    m_uBytes = static_cast<uint32_t>(total);
}

void CExTextPack::Clear()
{
    if (m_pList)
        m_pList->clear();
    DropPacked();
}
