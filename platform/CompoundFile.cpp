/*
 * Opening checks the header and then builds its tables in a fixed order: the FAT, the directory
 * that is read through it, and last the mini FAT with the mini stream, which the root directory
 * entry locates. A lookup walks the directory entries and yields an index; a read follows that
 * entry's chain through the FAT or the mini FAT. One chain reader serves stream reads as well as
 * the loading of the directory and the mini tables. The object keeps only a view of the caller's
 * bytes, so these must outlive every later read.
 */
#include "platform/CompoundFile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoStream = 0xFFFFFFFF;
constexpr uint32_t kMaxRegularSector = 0xFFFFFFFA;
constexpr size_t kEntrySize = 128;
constexpr int kHeaderDifatEntries = 109;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | (uint64_t(le32(p + 4)) << 32); }

char16_t foldAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

bool sameNameNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

} // namespace

bool CompoundFile::HasSignature(std::span<const uint8_t> bytes)
{
    return bytes.size() >= sizeof(kSignature) && std::memcmp(bytes.data(), kSignature, sizeof(kSignature)) == 0;
}

const uint8_t* CompoundFile::sectorData(uint32_t sector) const
{
    if (sector >= m_sectorCount)
        return nullptr;
    // The header takes up one whole sector, so sector 0 starts at byte 512 or, with the larger
    // sectors, at byte 4096. As m_sectorCount counts whole sectors only, a non-null result has a
    // full sector behind it.
    return m_bytes.data() + ((uint64_t(sector) + 1) << m_sectorShift);
}

bool CompoundFile::Open(std::span<const uint8_t> bytes)
{
    *this = CompoundFile();
    m_bytes = bytes;
    // 512 bytes cover every header field read below, up to the end of the FAT sector numbers that
    // loadFat takes from offset 76 (76 + 4 * 109 = 512).
    if (bytes.size() < 512 || !HasSignature(bytes))
        return false;
    const uint8_t* h = bytes.data();
    const uint16_t major = le16(h + 26);
    if (le16(h + 28) != 0xFFFE)
        return false;
    m_sectorShift = le16(h + 30);
    m_miniShift = le16(h + 32);
    if (!((major == 3 && m_sectorShift == 9) || (major == 4 && m_sectorShift == 12)) || m_miniShift != 6)
        return false;
    const size_t sectorSize = size_t(1) << m_sectorShift;
    // With 4096-byte sectors the 512-byte test is not enough: the subtraction below would wrap
    // round for a shorter file.
    if (bytes.size() < sectorSize)
        return false;
    // A partial sector at the end is not counted: 2000 bytes with 512-byte sectors give (2000 -
    // 512) >> 9 = 2.
    m_sectorCount = static_cast<uint32_t>(std::min<uint64_t>((bytes.size() - sectorSize) >> m_sectorShift, kMaxRegularSector));
    m_fatCount = le32(h + 44);
    m_firstDirSector = le32(h + 48);
    m_miniCutoff = le32(h + 56);
    m_firstMiniFatSector = le32(h + 60);
    m_miniFatCount = le32(h + 64);
    m_firstDifatSector = le32(h + 68);
    m_difatCount = le32(h + 72);
    if (m_miniCutoff != 4096)
        return false;
    return loadFat() && loadDirectory() && loadMiniFat();
}

bool CompoundFile::loadFat()
{
    if (m_fatCount == 0 || m_fatCount > m_sectorCount)
        return false;
    const size_t perSector = (size_t(1) << m_sectorShift) / 4;
    std::vector<uint32_t> fatSectors;
    fatSectors.reserve(m_fatCount);
    for (int i = 0; i < kHeaderDifatEntries && fatSectors.size() < m_fatCount; ++i)
        fatSectors.push_back(le32(m_bytes.data() + 76 + 4 * i));
    // Further FAT sector numbers stand in a chain of DIFAT sectors, each
    // ending with the number of the next one.
    uint32_t difat = m_firstDifatSector;
    // A 512-byte DIFAT sector holds 127 numbers and the link, so 200 FAT sectors take 109 numbers
    // from the header and 91 from one DIFAT sector. The header's own DIFAT count limits how many
    // links are followed.
    for (uint32_t n = 0; fatSectors.size() < m_fatCount; ++n) {
        const uint8_t* d = sectorData(difat);
        if (!d || n >= m_difatCount)
            return false;
        for (size_t i = 0; i + 1 < perSector && fatSectors.size() < m_fatCount; ++i)
            fatSectors.push_back(le32(d + 4 * i));
        difat = le32(d + 4 * (perSector - 1));
    }
    m_fat.reserve(fatSectors.size() * perSector);
    for (uint32_t s : fatSectors) {
        const uint8_t* d = sectorData(s);
        if (!d)
            return false;
        for (size_t i = 0; i < perSector; ++i)
            m_fat.push_back(le32(d + 4 * i));
    }
    return true;
}

// Follows a chain through a table of next-sector numbers and gathers up to
// maxBytes of the sectors' contents. A chain may neither pass a sector twice
// (a loop) nor name a sector that is not there.
bool CompoundFile::readFatChain(uint32_t start, const std::vector<uint32_t>& table, size_t sectorBytes,
                                size_t maxBytes, bool mini, std::vector<uint8_t>& out) const
{
    out.clear();
    std::vector<bool> visited(table.size(), false);
    uint32_t sector = start;
    // The walk stops at maxBytes and leaves the rest of the chain unchecked. A chain that ends
    // sooner still returns true with fewer bytes, so a caller that needs an exact length must
    // compare out.size(), as ReadStreamHead does.
    while (sector != kEndOfChain && out.size() < maxBytes) {
        if (sector >= table.size() || visited[sector])
            return false;
        visited[sector] = true;
        const size_t take = std::min(sectorBytes, maxBytes - out.size());
        if (mini) {
            const uint64_t at = uint64_t(sector) << m_miniShift;
            if (at + sectorBytes > m_miniStream.size())
                return false;
            out.insert(out.end(), m_miniStream.begin() + static_cast<ptrdiff_t>(at),
                       m_miniStream.begin() + static_cast<ptrdiff_t>(at + take));
        } else {
            const uint8_t* d = sectorData(sector);
            if (!d)
                return false;
            out.insert(out.end(), d, d + take);
        }
        sector = table[sector];
    }
    return true;
}

bool CompoundFile::loadDirectory()
{
    std::vector<uint8_t> dir;
    // The file size as the limit never cuts the directory short, because a chain cannot pass a
    // sector twice.
    if (!readFatChain(m_firstDirSector, m_fat, size_t(1) << m_sectorShift, m_bytes.size(), false, dir) ||
        dir.size() < kEntrySize)
        return false;
    const size_t count = dir.size() / kEntrySize;
    m_entries.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = dir.data() + i * kEntrySize;
        Entry& entry = m_entries[i];
        const uint16_t nameBytes = le16(e + 64);
        // The length is in bytes and counts the closing zero, so 18 gives eight characters. An odd
        // length, or one outside 2 to 64, leaves the name empty, but the entry keeps its place
        // because the links are indexes into this table.
        if (nameBytes >= 2 && nameBytes <= 64 && nameBytes % 2 == 0)
            for (int c = 0; c < nameBytes / 2 - 1; ++c)
                entry.name.push_back(static_cast<char16_t>(le16(e + 2 * c)));
        entry.type = e[66];
        entry.left = le32(e + 68);
        entry.right = le32(e + 72);
        entry.child = le32(e + 76);
        entry.start = le32(e + 116);
        entry.size = le64(e + 120);
        if (m_sectorShift == 9)
            entry.size &= 0xFFFFFFFFu; // version 3 leaves the high half undefined
    }
    return m_entries[0].type == 5;
}

bool CompoundFile::loadMiniFat()
{
    // Without a mini FAT both mini tables stay empty, and reading from a non-empty stream below
    // the cutoff then fails in ReadStreamHead.
    if (m_miniFatCount == 0)
        return true;
    std::vector<uint8_t> raw;
    const size_t sectorSize = size_t(1) << m_sectorShift;
    if (m_miniFatCount > m_sectorCount ||
        !readFatChain(m_firstMiniFatSector, m_fat, sectorSize, size_t(m_miniFatCount) * sectorSize, false, raw))
        return false;
    m_miniFat.resize(raw.size() / 4);
    for (size_t i = 0; i < m_miniFat.size(); ++i)
        m_miniFat[i] = le32(raw.data() + 4 * i);
    // The mini stream is the root entry's own stream in ordinary sectors.
    const Entry& root = m_entries[0];
    // The root's size is only a number in the file; no stream can hold more than the sectors
    // present, so it is capped there.
    const uint64_t wanted = std::min<uint64_t>(root.size, uint64_t(m_sectorCount) << m_sectorShift);
    return readFatChain(root.start, m_fat, sectorSize, static_cast<size_t>(wanted), false, m_miniStream);
}

int CompoundFile::FindRootStream(std::u16string_view name) const
{
    if (m_entries.empty())
        return -1;
    // The children of a storage form a tree through their sibling links; a
    // damaged file may link them in a loop, so each entry is visited once.
    std::vector<bool> seen(m_entries.size(), false);
    std::vector<uint32_t> pending{m_entries[0].child};
    while (!pending.empty()) {
        const uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoStream || id >= m_entries.size() || seen[id])
            continue;
        seen[id] = true;
        const Entry& e = m_entries[id];
        // Only sibling links are followed, not the child link, so a stream inside a nested storage
        // is not found. A storage of the same name is passed over.
        if (e.type == 2 && sameNameNoCase(e.name, name))
            return static_cast<int>(id);
        pending.push_back(e.left);
        pending.push_back(e.right);
    }
    return -1;
}

bool CompoundFile::ReadStreamHead(int entry, size_t maxBytes, std::vector<uint8_t>& out) const
{
    out.clear();
    if (entry < 0 || static_cast<size_t>(entry) >= m_entries.size())
        return false;
    const Entry& e = m_entries[static_cast<size_t>(entry)];
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(e.size, maxBytes));
    if (wanted == 0)
        return true;
    // The stream's full size picks the table, not the amount asked for: 100 bytes of a 10000-byte
    // stream come from ordinary sectors, while a 3000-byte stream lies in 64-byte mini sectors.
    const bool inMiniStream = e.size < m_miniCutoff;
    const bool ok = inMiniStream
                        ? readFatChain(e.start, m_miniFat, size_t(1) << m_miniShift, wanted, true, out)
                        : readFatChain(e.start, m_fat, size_t(1) << m_sectorShift, wanted, false, out);
    // A chain that ended early is caught here. On failure out may still hold the bytes gathered so
    // far.
    return ok && out.size() == wanted;
}
