#pragma once
// The pattern table of the data folder ("Ptn.rtb"). Nothing in the program
// reads its records, so the table is empty; shipping the file still makes
// the processor's loader run at every start.

#include "tools/datagen/GenResult.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The table's bytes, through the program's own store code.
std::vector<uint8_t> MakePatternTable();

// Writes "Ptn.rtb" into `folder`, which is made when missing.
GenResult WritePatternTable(const std::filesystem::path& folder);
