#pragma once
// What a generator step left in a folder: every file's name and bytes, so a
// test compares whole outputs (two runs, a refused table) at once.

#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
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

} // namespace foldertest
