// Feeds arbitrary bytes to the song-file probe and the reader. A file that
// reads is written back in its own type; what the writer made must read
// again, and writing that gives the same events at the same ticks. (Only
// their order within a tick may differ: which note off ends which of two
// overlapping notes of one key is the reader's choice, and note offs of one
// tick are written in the order of their notes.)

#include "song/FileManager.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

// The events of every chunk of a file our writer made, as (chunk, tick,
// bytes), sorted. The writer uses no running status.
std::vector<std::string> EventsByTick(const std::vector<BYTE>& file)
{
    std::vector<std::string> out;
    size_t at = 14;
    for (int chunk = 0; at + 8 <= file.size(); ++chunk) {
        const size_t length = CFileManager::ReadBigEndian32(file.data() + at + 4);
        size_t p = at + 8;
        const size_t end = p + length;
        uint64_t tick = 0;
        while (p < end) {
            DWORD delta = 0, n = 0;
            if (!CFileManager::ReadVarLen(file, p, delta))
                std::abort();
            tick += delta;
            const size_t start = p;
            const BYTE status = file[p++];
            if (status == 0xFF)
                ++p;
            if (status >= 0xF0) {
                if (!CFileManager::ReadVarLen(file, p, n))
                    std::abort();
                p += n;
            } else {
                p += (status & 0xE0) == 0xC0 ? 1 : 2;
            }
            if (p > end)
                std::abort();
            out.push_back(std::to_string(chunk) + ":" + std::to_string(tick) + ":" +
                          std::string(file.begin() + std::ptrdiff_t(start), file.begin() + std::ptrdiff_t(p)));
        }
        at = end;
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CVolantrixDoc* doc = new CVolantrixDoc();
    const std::span<const uint8_t> bytes(data, size);

    CFileManager probe;
    SongFileInfo info;
    probe.ProbeBytes(bytes, "fuzz.mid", info);

    CFileManager files(doc);
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    if (!files.ReadSongBytes(bytes, "fuzz.mid", type, offset, fraction))
        return 0;
    std::vector<BYTE> once;
    if (!files.WriteSongBytes(type, offset, fraction, once))
        return 0; // a song can be too long to write; that is reported, not a fault
    LONG againType = 0;
    DWORD againOffset = 0, againFraction = 0;
    if (!files.ReadSongBytes(once, "again.mid", againType, againOffset, againFraction) || againType != type)
        std::abort();
    std::vector<BYTE> twice;
    if (!files.WriteSongBytes(type, againOffset, againFraction, twice) || twice.size() != once.size() ||
        EventsByTick(twice) != EventsByTick(once))
        std::abort();
    return 0;
}
