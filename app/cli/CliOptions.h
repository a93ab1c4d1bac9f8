#pragma once
// The command line of the program "volantrix": a command with its song or
// folder and the options, checked completely before anything is read or
// written. A wrong command line gives one message naming the option and the
// reason.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class CliCommand { None, Convert, ConvertFolder, List, Check, Help };

class CCliOptions {
public:
    // Parses the arguments after the program name. On failure `error` says
    // what was wrong and nothing else is to be trusted.
    static CCliOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();

    bool ok() const { return error.empty(); }

    CliCommand command = CliCommand::None;
    std::string target; // the song or the folder
    std::string dataDir;
    std::string settings;
    std::string model;
    std::string output;
    std::string dumpRules;
    std::optional<long> noteValue;
    std::optional<uint32_t> seed;
    std::vector<int> enable;  // channels 1-16, in the order given
    std::vector<int> disable;
    std::vector<int> reset;
    std::vector<std::pair<int, std::string>> voices; // channel, voice name
    std::optional<bool> acceptGs;    // the answer to the GS question; default: continue
    std::optional<bool> skipErrors;  // Convert Folder's "Skip Errors"; default: off
    std::string error;
};
