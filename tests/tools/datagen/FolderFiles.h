#pragma once
// What a generator step left in a folder: every file's name and bytes, so a
// test compares whole outputs (two runs, a refused table) at once.

#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace foldertest {

// Empty when the folder does not exist.
inline std::map<std::string, std::vector<uint8_t>> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadWholeFile(entry.path(), bytes).ok());
        files[entry.path().filename().string()] = std::move(bytes);
    }
    return files;
}

// A folder of this process under the temporary folder, removed with
// everything in it, so a test starts without one.
inline std::filesystem::path FreshFolder(const std::string& prefix, const std::string& name)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    return dir;
}

} // namespace foldertest
