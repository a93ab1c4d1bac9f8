// datagen <data folder>: writes the program's data files from the tables in
// this folder's sources, one kind of file per source. The bytes depend on
// nothing but the tables, so every run writes the same files.
//
// Everything is written into a temporary folder beside the files first and
// moved into place only when every kind was written, so a refused table never
// leaves a partial data folder behind (the programs themselves are built into
// the same folder, so the folder as a whole cannot be renamed).

#include "tools/datagen/ExampleSong.h"
#include "tools/datagen/Models.h"
#include "tools/datagen/PatternTable.h"
#include "tools/datagen/PhraseLibrary.h"
#include "tools/datagen/Pictures.h"
#include "tools/datagen/Presets.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct Kind {
    const char* name;
    bool (*write)(const fs::path& dataDir, std::string& error);
};

// Kinds written by a step that answers a GenResult.
template <GenResult (*Step)(const fs::path&)>
bool Run(const fs::path& dataDir, std::string& error)
{
    GenResult result = Step(dataDir);
    if (!result.ok)
        error = result.message;
    return result.ok;
}

GenResult WriteAllPictures(const fs::path& dataDir) { return WritePictures(dataDir); }
GenResult WriteAllModels(const fs::path& dataDir) { return WriteModels(dataDir); }
GenResult WriteAllPresets(const fs::path& dataDir) { return WritePresets(dataDir); }

const Kind kKinds[] = {
    {"phrase library", datagen::WritePhraseLibrary},
    {"keyboard models", Run<WriteAllModels>},
    {"pattern table", Run<WritePatternTable>},
    {"rule-parameter presets", Run<WriteAllPresets>},
    {"window pictures", Run<WriteAllPictures>},
    {"example song", Run<WriteExampleSong>},
};

// Moves every entry of the staging folder over its namesake in the data folder.
bool MoveIntoPlace(const fs::path& staging, const fs::path& dataDir, std::string& error)
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(staging, ec)) {
        const fs::path target = dataDir / entry.path().filename();
        fs::remove_all(target, ec);
        if (ec) {
            error = "cannot replace " + target.string() + ": " + ec.message();
            return false;
        }
        fs::rename(entry.path(), target, ec);
        if (ec) {
            error = "cannot move " + entry.path().string() + " to " + target.string() + ": " + ec.message();
            return false;
        }
    }
    if (ec) {
        error = "cannot read " + staging.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen <data folder>\n");
        return 2;
    }
    const fs::path dataDir = argv[1];
    const fs::path staging = dataDir / ".datagen-staging";
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) {
        std::fprintf(stderr, "datagen: cannot make %s: %s\n", staging.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (const Kind& kind : kKinds) {
        std::string error;
        if (!kind.write(staging, error)) {
            std::fprintf(stderr, "datagen: the %s was not written: %s\n", kind.name, error.c_str());
            fs::remove_all(staging, ec);
            return 1;
        }
    }
    std::string error;
    const bool moved = MoveIntoPlace(staging, dataDir, error);
    fs::remove_all(staging, ec);
    if (!moved) {
        std::fprintf(stderr, "datagen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
