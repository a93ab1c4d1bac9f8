#pragma once
// Our phrase library: the "Lib" folder of the data folder, small format-0
// files of one controller or pitch-bend curve each, written from the tables
// in PhraseLibrary.cpp through the engine's SMF writer.

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// Writes every phrase file into dataDir/Lib, which is made when missing;
// false with the problem in error.
bool WritePhraseLibrary(const std::filesystem::path& dataDir, std::string& error);

// The names of the files it writes, in table order.
std::vector<std::string> PhraseLibraryFiles();

} // namespace datagen
