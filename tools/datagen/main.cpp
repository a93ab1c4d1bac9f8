// datagen <data folder>: writes the program's data files from the tables in
// this folder's sources, one kind of file per source. The bytes depend on
// nothing but the tables, so every run writes the same files.

#include "tools/datagen/ExampleSong.h"
#include "tools/datagen/PhraseLibrary.h"
#include "tools/datagen/Pictures.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Kind {
    const char* name;
    bool (*write)(const std::filesystem::path& dataDir, std::string& error);
};

// Kinds written by a step that answers a GenResult.
template <GenResult (*Step)(const std::filesystem::path&)>
bool Run(const std::filesystem::path& dataDir, std::string& error)
{
    GenResult result = Step(dataDir);
    if (!result.ok)
        error = result.message;
    return result.ok;
}

GenResult WriteAllPictures(const std::filesystem::path& dataDir) { return WritePictures(dataDir); }

const Kind kKinds[] = {
    {"phrase library", datagen::WritePhraseLibrary},
    {"window pictures", Run<WriteAllPictures>},
    {"example song", Run<WriteExampleSong>},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen <data folder>\n");
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    for (const Kind& kind : kKinds) {
        std::string error;
        if (!kind.write(dataDir, error)) {
            std::fprintf(stderr, "datagen: the %s was not written: %s\n", kind.name, error.c_str());
            return 1;
        }
    }
    return 0;
}
