/*
 * Lays out the file image in memory. Small streams are packed into the mini stream first; then the
 * directory, mini FAT, mini stream and large streams are appended as sector chains behind the FAT.
 * Directory and FAT contents are written last, since they record start sectors known only by then.
 * The header takes the first 512 bytes, so sector n begins at byte 512 * (n + 1).
 */
#pragma once
// Builds small compound files (version 3, 512-byte sectors, one FAT sector)
// for tests: the given streams stand directly under the root storage; those
// below 4096 bytes go into the mini stream as the format requires.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testcfb {

using Stream = std::pair<std::u16string, std::vector<uint8_t>>;

// Stores the low 16 bits, low byte first. The position is not checked, so the buffer must already
// reach at + 1.
inline void put16(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

inline std::vector<uint8_t> BuildCompoundFile(const std::vector<Stream>& streams)
{
    // The first three are FAT values: end of chain, unused sector, and sector holding the FAT
    // itself. kNone stands in directory links for no entry.
    constexpr uint32_t kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSect = 0xFFFFFFFD, kNone = 0xFFFFFFFF;
    std::vector<uint8_t> mini;
    std::vector<uint32_t> miniFat;
    std::vector<uint32_t> startOf(streams.size());
    for (size_t i = 0; i < streams.size(); ++i) {
        const auto& data = streams[i].second;
        // Large streams get their sectors further down. Empty ones get none, and their entry is
        // written with kEnd as its start.
        if (data.size() >= 4096 || data.empty())
            continue;
        const uint32_t first = uint32_t(mini.size() / 64);
        startOf[i] = first;
        // Rounds up to 64-byte mini sectors. Streams of 70 and 100 bytes take two each, so the
        // second starts at 2 and the mini FAT reads 1, end, 3, end.
        const size_t count = (data.size() + 63) / 64;
        for (size_t k = 0; k < count; ++k)
            miniFat.push_back(k + 1 < count ? first + uint32_t(k) + 1 : kEnd);
        mini.insert(mini.end(), data.begin(), data.end());
        // Padding to a full mini sector keeps the division that yields the next stream's start
        // exact.
        mini.resize(size_t(first + count) * 64, 0);
    }
    std::vector<std::vector<uint8_t>> sectors(1, std::vector<uint8_t>(512, 0)); // sector 0: the FAT
    std::vector<uint32_t> fat{kFatSect};
    // Appends data as consecutive sectors and returns the first one's number. Sectors and fat grow
    // together, so an index means the same sector in both. 5000 bytes take ten sectors, and empty
    // data still takes one.
    auto addChain = [&](const std::vector<uint8_t>& data) {
        const uint32_t first = uint32_t(sectors.size());
        const size_t count = std::max<size_t>(1, (data.size() + 511) / 512);
        for (size_t k = 0; k < count; ++k) {
            std::vector<uint8_t> s(512, 0);
            for (size_t j = 0; j < 512 && k * 512 + j < data.size(); ++j)
                s[j] = data[k * 512 + j];
            sectors.push_back(s);
            fat.push_back(k + 1 < count ? first + uint32_t(k) + 1 : kEnd);
        }
        return first;
    };
    std::vector<uint8_t> dir((streams.size() + 1) * 128, 0);
    const uint32_t dirStart = addChain(dir); // contents filled below, after every start is known
    uint32_t miniFatStart = kEnd, miniStart = kEnd;
    if (!miniFat.empty()) {
        std::vector<uint8_t> raw(miniFat.size() * 4);
        for (size_t i = 0; i < miniFat.size(); ++i)
            put32(raw, i * 4, miniFat[i]);
        miniFatStart = addChain(raw);
        miniStart = addChain(mini);
    }
    for (size_t i = 0; i < streams.size(); ++i)
        if (streams[i].second.size() >= 4096)
            startOf[i] = addChain(streams[i].second);
    // Fills one 128-byte directory entry. The name field has 64 bytes including the terminator, so
    // names may have at most 31 UTF-16 units.
    auto entry = [&](size_t index, const std::u16string& name, uint8_t type, uint32_t right, uint32_t child,
                     uint32_t start, uint64_t size) {
        const size_t at = index * 128;
        for (size_t c = 0; c < name.size(); ++c)
            put16(dir, at + 2 * c, name[c]);
        // The name length is in bytes and counts the terminator: "Root" gives 10.
        put16(dir, at + 64, uint32_t((name.size() + 1) * 2));
        dir[at + 66] = type;
        dir[at + 67] = 1;
        put32(dir, at + 68, kNone);
        put32(dir, at + 72, right);
        put32(dir, at + 76, child);
        put32(dir, at + 116, start);
        put32(dir, at + 120, uint32_t(size));
    };
    // The start and size of the root entry describe the mini stream, and its child link leads to
    // the first stream.
    entry(0, u"Root Entry", 5, kNone, streams.empty() ? kNone : 1, miniStart, mini.size());
    // Streams form a plain list through their right links, in the order given: entry 1 points to
    // 2, and the last to none.
    for (size_t i = 0; i < streams.size(); ++i)
        entry(i + 1, streams[i].first, 2, i + 1 < streams.size() ? uint32_t(i + 2) : kNone, kNone,
              streams[i].second.empty() ? kEnd : startOf[i], streams[i].second.size());
    for (size_t k = 0; k * 512 < dir.size(); ++k)
        for (size_t j = 0; j < 512 && k * 512 + j < dir.size(); ++j)
            sectors[dirStart + k][j] = dir[k * 512 + j];
    // 128 entries of four bytes fill the one FAT sector, so a file may have no more than 128
    // sectors, the FAT included.
    fat.resize(128, kFree);
    for (size_t i = 0; i < 128; ++i)
        put32(sectors[0], i * 4, fat[i]);

    std::vector<uint8_t> header(512, 0);
    const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i)
        header[i] = sig[i];
    put16(header, 24, 0x3E);
    put16(header, 26, 3);
    put16(header, 28, 0xFFFE);
    // Sector sizes are stored as powers of two: 9 for 512 bytes, and 6 below for 64-byte mini
    // sectors.
    put16(header, 30, 9);
    put16(header, 32, 6);
    put32(header, 44, 1);
    put32(header, 48, dirStart);
    put32(header, 56, 4096);
    put32(header, 60, miniFatStart);
    put32(header, 64, uint32_t((miniFat.size() * 4 + 511) / 512));
    put32(header, 68, kEnd);
    put32(header, 72, 0);
    put32(header, 76, 0); // FAT sector 0
    // The 109 FAT slots run from byte 76 to the end of the header; only the first is used.
    for (int i = 1; i < 109; ++i)
        put32(header, 76 + 4 * i, kFree);
    std::vector<uint8_t> file = header;
    for (const auto& s : sectors)
        file.insert(file.end(), s.begin(), s.end());
    return file;
}

} // namespace testcfb
