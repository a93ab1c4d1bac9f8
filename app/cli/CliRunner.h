#pragma once
// The commands of "volantrix" run through the same application core and
// conversion controller as the window: convert one song, convert a folder
// with its "Error.log", list a song's channels, check the installation.
// Results go to `out`, messages to `err`; the answer is the exit code: 0
// everything converted, 1 a file or channel failed, 2 a set-up failure
// (missing data files, no model, bad options).

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class CCliRunner {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitSetup = 2;

    // What follows a run. `Process`: the process ends when Run returns, and
    // the run's song, rules and compiled rule texts (some hundred thousand
    // objects, about 2 % of converting the example song) are left for the
    // system to take back whole, not freed one by one; its profile and port
    // map are written as ever.
    enum class End { Return, Process };

    // `programFolder` is the data folder unless --data-dir names another.
    static int Run(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
                   std::ostream& out, std::ostream& err, End end = End::Return);

    // Ctrl-C: the first asks a running folder conversion to stop before its
    // next song (safe to call from a signal handler); Run does not clear it.
    static void RequestCancel();
    static bool CancelRequested();
    static void ClearCancel();
};
