// smfconv: reads a song file with the song reader and writes it back with
// the song writer, in the type read or a chosen one.
//   smfconv <in.mid> <out.mid> [--type 0|1|xf] [--gs-to-xg]
// With --gs-to-xg the reader translates GS system-exclusive messages into XG
// ones and keeps both. Problems go to stderr and end the program with exit
// code 1.

#include "song/FileManager.h"
#include "song/GsConv.h"
#include "song/VolantrixDoc.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: smfconv <in.mid> <out.mid> [--type 0|1|xf] [--gs-to-xg]\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string in = argv[1];
    const std::string out = argv[2];
    LONG chosen = 0;
    bool gsToXg = false;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--gs-to-xg" && !gsToXg) {
            gsToXg = true;
            continue;
        }
        if (option != "--type" || chosen || i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (value == "0")
            chosen = SongFileType::Smf0;
        else if (value == "1")
            chosen = SongFileType::Smf1;
        else if (value == "xf" || value == "XF")
            chosen = SongFileType::Xf;
        else
            return Usage();
    }
    std::error_code ec;
    if (std::filesystem::equivalent(in, out, ec)) {
        std::fprintf(stderr, "smfconv: the output would replace the input '%s'\n", in.c_str());
        return 1;
    }

    CVolantrixDoc doc;
    doc.SetMessageHandler([](const std::string& text, UINT, UINT) {
        std::fprintf(stderr, "smfconv: %s\n", text.c_str());
        return 1;
    });
    std::unique_ptr<CFileManager> reader =
        gsToXg ? std::make_unique<CGsConv>(&doc) : std::make_unique<CFileManager>(&doc);
    CFileManager& files = *reader;
    LONG type = 0;
    DWORD smpteOffset = 0, smpteFraction = 0;
    if (!files.ReadSong(in, type, smpteOffset, smpteFraction)) {
        if (type > LONG(SongFileType::Xf))
            std::fprintf(stderr, "smfconv: '%s' is a song file of a kind this program does not read\n", in.c_str());
        return 1;
    }
    if (!files.WriteSong(out, chosen ? chosen : type, smpteOffset, smpteFraction))
        return 1;
    return 0;
}
