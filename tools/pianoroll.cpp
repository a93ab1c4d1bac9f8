// pianoroll: a picture of a song, or of a source above its conversion.
//   pianoroll SONG.mid [CONVERTED.mid] --output PICTURE.png [--from BAR] [--to BAR] [--width PIXELS]
// A lane per channel (with a conversion: each source channel above the
// converted track that carries it), notes shaded by velocity, pitch wheel
// and modulation in a strip under each lane; tools/music/PianoRoll.h says
// more. Problems go to stderr and end the program with exit code 1; the
// picture is then not written, and a song is never its target.

#include "platform/FileAccess.h"
#include "tools/music/PianoRoll.h"
#include "tools/music/PngWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pianoroll SONG.mid [CONVERTED.mid] --output PICTURE.png [--from BAR] [--to BAR] "
                         "[--width PIXELS]\n");
    return 1;
}

bool ReadNumber(const char* text, LONG& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end || value < 0 || value > 1000000)
        return false;
    out = LONG(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> songs;
    std::string output;
    PianoRollRange range;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = arg == "--output" || arg == "--from" || arg == "--to" || arg == "--width";
        if (valued && i + 1 >= argc)
            return Usage();
        LONG number = 0;
        if (arg == "--output") {
            output = argv[++i];
        } else if (valued) {
            if (!ReadNumber(argv[++i], number)) {
                std::fprintf(stderr, "pianoroll: %s takes a number, not '%s'\n", arg.c_str(), argv[i]);
                return 1;
            }
            if (arg == "--from")
                range.fromBar = number;
            else if (arg == "--to")
                range.toBar = number;
            else
                range.width = int(number);
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            songs.push_back(arg);
        }
    }
    if (songs.empty() || songs.size() > 2 || output.empty())
        return Usage();
    std::error_code ec;
    for (const std::string& song : songs)
        if (std::filesystem::equivalent(song, output, ec)) {
            std::fprintf(stderr, "pianoroll: the picture would replace the song '%s'\n", song.c_str());
            return 1;
        }

    SongNotes read[2];
    for (size_t i = 0; i < songs.size(); ++i)
        if (const SongReadResult r = ReadSongNotes(songs[i], read[i]); !r.ok) {
            std::fprintf(stderr, "pianoroll: %s\n", r.error.c_str());
            return 1;
        }
    if (const std::string problem = CheckPianoRollRange(read[0], range); !problem.empty()) {
        std::fprintf(stderr, "pianoroll: '%s': %s\n", songs[0].c_str(), problem.c_str());
        return 1;
    }
    const RgbCanvas picture = DrawPianoRoll(read[0], songs.size() == 2 ? &read[1] : nullptr, range);
    if (const FileResult written = WriteFileAtomically(output, Png::Encode(picture)); !written) {
        std::fprintf(stderr, "pianoroll: %s\n", FileErrorMessage(output, written.cause).c_str());
        return 1;
    }
    return 0;
}
