// Feeds arbitrary bytes to the GS-translating song reader. A file that reads
// is written back in its own type; what the writer made must read again with
// the plain reader, since every translation is a complete XG message.

#include "song/FileManager.h"
#include "song/GsConv.h"
#include "song/VolantrixDoc.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CVolantrixDoc* doc = new CVolantrixDoc();
    const std::span<const uint8_t> bytes(data, size);

    CGsConv gs(doc);
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    if (!gs.ReadSongBytes(bytes, "fuzz.mid", type, offset, fraction))
        return 0;
    std::vector<BYTE> written;
    if (!gs.WriteSongBytes(type, offset, fraction, written))
        return 0; // a song can be too long to write; that is reported, not a fault
    CFileManager plain(doc);
    LONG againType = 0;
    if (!plain.ReadSongBytes(written, "again.mid", againType, offset, fraction) || againType != type)
        std::abort();
    return 0;
}
