#pragma once
// Writing into the data folder the generator is building. That folder is a
// temporary one that the caller renames into place only when every file is
// in it, so files are written plainly here: the folder, not each file, is
// what appears whole or not at all.

#include "tools/datagen/GenResult.h"

#include <cstdint>
#include <filesystem>
#include <span>

// Makes the folder and any missing parents.
GenResult MakeOutputFolder(const std::filesystem::path& folder);

// Creates or truncates the file and writes the bytes; the message names the
// file and the cause.
GenResult WriteOutputFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
