// articulationsongs: writes the small songs of one instrument family each
// into a folder (made when missing), to be converted and measured:
//   articulationsongs FOLDER [--figures]
//   volantrix convert-folder FOLDER && musiccheck FOLDER
// With --figures it writes the figure songs of the inert-switch check
// instead. tools/music/ArticulationSongs.cpp says what each part plays. A
// song of the same name already in the folder is replaced: these names are
// ours.

#include "platform/FileAccess.h"
#include "tools/music/ArticulationSongs.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv)
{
    const bool figures = argc == 3 && !std::strcmp(argv[2], "--figures");
    if (argc != 2 && !figures) {
        std::fprintf(stderr, "usage: articulationsongs FOLDER [--figures]\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "articulationsongs: '%s' is no folder and cannot be made\n", argv[1]);
        return 1;
    }
    for (const ArticulationSong& song : figures ? MakeFigureSongs() : MakeArticulationSongs()) {
        const std::filesystem::path path = folder / song.fileName;
        if (const FileResult written = WriteFileAtomically(path, song.bytes); !written) {
            std::fprintf(stderr, "articulationsongs: %s\n", FileErrorMessage(path.string(), written.cause).c_str());
            return 1;
        }
        std::printf("%s: %s\n", path.string().c_str(), song.about.c_str());
    }
    return 0;
}
