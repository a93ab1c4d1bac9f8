// Memory running out in a song's conversion, made to run out at a chosen
// allocation (AllocationFailure.h): the song fails with an error naming it,
// its channel is left as it was read, no file is written for it, the
// command line exits with its failure code, and a folder run goes on with
// the next song and counts this one.

#include "AllocationFailure.h"

#include "app/cli/CliRunner.h"
#include "app/core/ConversionTestSupport.h"
#include "support/SongBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using convtest::Bytes;
using convtest::ReadFile;
using convtest::Session;

// A steel guitar's few notes under a run of controllers: one channel that
// converts, with enough of the run that its conversion allocates a good deal.
// Its part sets the keyboard's velocity depth, which the channel's read takes
// out of the song before the rules run: memory running out after it must
// give it back.
Bytes GuitarUnderControllers(uint32_t controllers)
{
    std::optional<songbytes::Song> song = songbytes::Read(songbytes::ControllerRunSong(controllers));
    EXPECT_TRUE(song && song->tracks.size() == 2);
    if (!song || song->tracks.size() != 2)
        return {};
    const Bytes velocityDepth = {0xF0, 0x08, 0x43, 0x10, 0x4C, 0x08, 0x00, 0x0C, 0x50, 0xF7};
    song->tracks[1].events.insert(song->tracks[1].events.begin(), {0, velocityDepth});
    return songbytes::Write(*song);
}

void Write(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every message the window was shown, of a kind.
std::vector<std::string> Shown(const Session& s, UINT type)
{
    std::vector<std::string> texts;
    for (const CAutoAppUi::Shown& shown : s.ui.GetShown())
        if (shown.type == type)
            texts.push_back(shown.text);
    return texts;
}

struct Clean {
    uint64_t converting = 0; // allocations from the command to the conversion's last progress step
    Bytes written;
};

// The song converted without a failure: what it writes and how many
// allocations its channel's conversion makes.
Clean ConvertClean(const Bytes& song)
{
    apptest::ScratchFolder folder;
    Session s;
    s.FixSeed(1);
    EXPECT_EQ(s.Start(folder.path, song, "run.mid"), AppStart::Running);
    Clean clean;
    s.view.onStep = [&] { clean.converting = allocfail::Counted(); };
    allocfail::StartCounting();
    s.control.OnConvertAfterCheck();
    allocfail::StopCounting();
    EXPECT_TRUE(s.control.GetRuns().back().Complete());
    clean.written = ReadFile(folder.path / "run_lumo.mid");
    EXPECT_FALSE(clean.written.empty());
    return clean;
}

// At allocations spread over the channel's conversion, from the reading of
// the channel to the last step written into the song: each either fails the
// song, which is then as it was read, with nothing written and an error
// shown, or is one the conversion has an answer for, and then the song is
// written as without it. ranOut counts the points that failed it with the
// error of memory running out, which names the song and the channel.
void RunOutAtPoints(const Bytes& song, int points, int& ranOut)
{
    ranOut = 0;
    const Clean clean = ConvertClean(song);
    ASSERT_GT(clean.converting, 1000u);
    for (int k = 1; k <= points; ++k) {
        const uint64_t at = clean.converting * uint64_t(k) / uint64_t(points + 1);
        SCOPED_TRACE("allocation " + std::to_string(at));
        apptest::ScratchFolder folder;
        Session s;
        s.FixSeed(1);
        ASSERT_EQ(s.Start(folder.path, song, "run.mid"), AppStart::Running);
        const Bytes asRead = s.Written();
        const int steps = s.Doc().GetUndoCount();
        allocfail::FailAt(at);
        s.control.OnConvertAfterCheck();
        const bool failed = allocfail::Failed();
        allocfail::Reset();
        ASSERT_TRUE(failed) << "the allocation chosen was made";
        const ConvertRun& run = s.control.GetRuns().back();
        if (run.Complete()) {
            EXPECT_EQ(ReadFile(folder.path / "run_lumo.mid"), clean.written);
            continue;
        }
        EXPECT_EQ(run.converted, 0);
        EXPECT_FALSE(run.saved);
        EXPECT_FALSE(fs::exists(folder.path / "run_lumo.mid"));
        EXPECT_EQ(s.Written(), asRead) << "the channel is as it was read";
        EXPECT_EQ(s.Doc().GetEditDepth(), 0) << "its step is taken back, none left open";
        EXPECT_EQ(s.Doc().GetUndoCount(), steps) << "nor kept";
        const std::vector<std::string> errors = Shown(s, MessageType::IconError);
        ASSERT_FALSE(errors.empty());
        const std::string memory = "'" + s.songPath.string() +
                                   "', channel 1: memory ran out while the channel was converted; it is left as it "
                                   "was read.";
        ranOut += std::count(errors.begin(), errors.end(), memory) > 0;
        // The window converts again once memory is there (the random
        // sequence goes on from where the failed one left it).
        s.control.SetConvertState(ConvertState::Idle, FALSE, TRUE);
        s.control.OnConvert();
        EXPECT_TRUE(s.control.GetRuns().back().Complete());
        EXPECT_TRUE(fs::exists(folder.path / "run_lumo.mid")) << "converted again";
    }
}

TEST(OutOfMemory, AChannelThatRunsOutFailsTheSongAndIsLeftAsItWasRead)
{
    int ranOut = 0;
    RunOutAtPoints(GuitarUnderControllers(3000), 12, ranOut);
    EXPECT_GE(ranOut, 6) << "most points fail with the memory error";
}

// Notes sounding together fill long chord and harmony lists, which look
// their members up through indexes, and hold one another: memory running
// out anywhere in their conversion fails the song or is answered, as
// above. A result the rules could not store fails the song too: left out,
// it would change what is written. The sanitizer build sees any pointer a
// list keeps to a note that went (WorkEventOutOfMemory fails each
// allocation of such lists in turn).
TEST(OutOfMemory, NotesSoundingTogetherRunOutAnywhereAndLeaveNoListBehind)
{
    int ranOut = 0;
    RunOutAtPoints(songbytes::OverlappingNotesSong(120, 960, 48), 40, ranOut);
    EXPECT_GE(ranOut, 20) << "most points fail with the memory error";
}

// The command line prints the error, exits with its failure code, not a
// signal, and writes no file.
TEST(OutOfMemory, TheCommandLineExitsWithItsFailureCodeAndWritesNothing)
{
    apptest::ScratchFolder folder;
    const fs::path song = folder.path / "run.mid";
    const fs::path out = folder.path / "out.mid";
    Write(song, GuitarUnderControllers(3000));
    const auto run = [&](const std::vector<std::string>& args, std::string* err = nullptr) {
        std::ostringstream o, e;
        const int code = CCliRunner::Run(args, convtest::DataDir(), o, e);
        if (err)
            *err = e.str();
        return code;
    };
    allocfail::StartCounting();
    ASSERT_EQ(run({"list", song.string()}), CCliRunner::ExitOk);
    const uint64_t started = allocfail::Counted();
    allocfail::StartCounting();
    ASSERT_EQ(run({"convert", song.string(), "--output", out.string(), "--seed", "1"}), CCliRunner::ExitOk);
    const uint64_t whole = allocfail::Counted();
    allocfail::StopCounting();
    ASSERT_GT(whole, started);
    fs::remove(out);

    std::string err;
    allocfail::FailAt(started + (whole - started) / 3);
    const int code = run({"convert", song.string(), "--output", out.string(), "--seed", "1"}, &err);
    const bool failed = allocfail::Failed();
    allocfail::Reset();
    ASSERT_TRUE(failed);
    EXPECT_EQ(code, CCliRunner::ExitFailed) << err;
    EXPECT_NE(err.find("Error : "), std::string::npos) << err;
    EXPECT_NE(err.find("Error : '" + song.string() + "' was not converted completely."), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(out));
}

// A folder of three songs where the middle one runs out: the first and the
// third are converted as without it, the summary counts all three, the
// middle one as not converted, and "Error.log" names it with its error.
TEST(OutOfMemory, AFolderRunGoesOnPastASongThatRunsOut)
{
    apptest::ScratchFolder folder;
    const std::vector<std::pair<std::string, Bytes>> songs = {{"a_first.mid", GuitarUnderControllers(30)},
                                                              {"b_middle.mid", GuitarUnderControllers(3000)},
                                                              {"c_third.mid", GuitarUnderControllers(90)}};
    const auto folderRun = [&](const fs::path& dir, bool runOut) {
        fs::create_directories(dir);
        for (const auto& [name, bytes] : songs)
            Write(dir / name, bytes);
        Session s;
        s.FixSeed(1);
        EXPECT_EQ(s.Start(folder.path, songs[0].second, "start.mid"), AppStart::Running);
        bool armed = false;
        s.view.onStep = [&] {
            const std::string current = s.Doc().GetSourcePath();
            if (runOut && !armed && fs::path(current).filename() == "b_middle.mid") {
                armed = true;
                allocfail::FailAt(300);
            }
        };
        const ConvertFolderResult r = s.Doc().ConvertFolder(dir.string());
        EXPECT_EQ(allocfail::Failed(), runOut);
        allocfail::Reset();
        return r;
    };
    const ConvertFolderResult clean = folderRun(folder.path / "clean", false);
    ASSERT_EQ(clean.songsConverted, 3);
    const ConvertFolderResult r = folderRun(folder.path / "run", true);
    EXPECT_EQ(r.songCount, 3);
    EXPECT_EQ(r.songsDone, 3);
    EXPECT_EQ(r.songsConverted, 2);
    EXPECT_EQ(r.songsNotConverted, 1);
    EXPECT_EQ(r.songsConvertedWithErrors + r.songsWithWarnings, 0);
    for (const char* name : {"a_first", "c_third"})
        EXPECT_EQ(ReadFile(folder.path / "run" / (std::string(name) + "_lumo.mid")),
                  ReadFile(folder.path / "clean" / (std::string(name) + "_lumo.mid")))
            << name;
    EXPECT_FALSE(fs::exists(folder.path / "run" / "b_middle_lumo.mid"));
    std::ifstream log(folder.path / "run" / "Error.log");
    ASSERT_TRUE(log) << "the log is written";
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    const std::string middle = ">>> " + (folder.path / "run" / "b_middle.mid").string();
    const auto at = std::find(lines.begin(), lines.end(), middle);
    ASSERT_NE(at, lines.end()) << "the log names the middle song";
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(at[1].rfind("    Error : ", 0), 0u) << at[1];
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(">>> ", 0) == 0; }),
              1)
        << "and no other";
}

} // namespace
