#pragma once
// The example song shipped in the data folder, "examples/demo_band.mid": a
// 24-bar band arrangement that exercises the converter's voices (strummed
// steel guitar, finger bass, string pads, brass stabs, a legato tenor sax,
// a choir and drums). It is made from a fixed seed, so every build writes
// the same bytes.

#include "tools/datagen/GenResult.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The song's bytes: format 1, 480 ticks per quarter note.
std::vector<uint8_t> MakeExampleSong();

// Writes the song into `folder`/examples, which is made when missing.
GenResult WriteExampleSong(const std::filesystem::path& folder);
