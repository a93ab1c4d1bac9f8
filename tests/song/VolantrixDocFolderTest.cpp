/*
 * Runs CVolantrixDoc::ConvertFolder over a temporary folder of small songs and checks the counts
 * it returns, the files it writes, the boxes it shows and its Error.log. The document opens the
 * songs one after another and calls the view's OnConvert for those that open; FolderView saves
 * there, and can also cancel, report an error or leave the song unsaved. Run notes the time around
 * the call for the check of the log's header. ExpectIdle then checks that nothing of the run is
 * left in the document, so that another can start afresh.
 */
#include "song/DocTestDoubles.h"
#include "song/SmfTestSupport.h"
#include "song/VolantrixDoc.h"

#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace smftest;
namespace fs = std::filesystem;

namespace {

// Globals of one file are initialised from top to bottom, so kNotes must stand before the two
// songs built from it.
const Bytes kNotes = Ev(0, {0xC0, 24}) + Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0});
const Bytes kSong = Smf0(kTempo120 + kNotes);
const Bytes kGsSong = Smf0(kTempo120 + kGsReset + kNotes);
// The question as it stands in the log: only its first line carries the indent and "Warning : ".
// The sentence after it follows as a line of its own.
const std::string kGsQuestion = "    Warning : This file may be GS song.";

// The view of a folder conversion: its Convert saves the song as the real
// one does when it is done, and can stand for the user pressing cancel.
class FolderView : public doctest::TestView {
public:
    explicit FolderView(CVolantrixDoc& doc) : m_doc(doc) {}
    // Does one song's part of the run, in a fixed order: note the song, perhaps cancel, perhaps
    // report an error, then save. Saving after the cancel shows that a cancel stops the run
    // between songs and not within one. OnFileSaveAs needs no queued save choice here, as the
    // output's name comes from the song's.
    void OnConvert() override
    {
        converted.push_back(fs::path(m_doc.GetSourcePath()).filename().string());
        titles.push_back(m_doc.GetTitle());
        // The song is already in the list, so the second song is compared as 2. A list that starts
        // empty never has size 0 here, which is why 0 means no cancel.
        if (converted.size() == cancelAt)
            m_doc.CancelConvertFolder();
        const std::string name = converted.back();
        // The error does not keep the song from being saved below, which gives a song that is
        // converted with errors.
        if (name == failChannelOf)
            m_doc.ShowMessage("Channel 2: the converted part could not be written into the song.",
                              MessageType::IconError, 0);
        if (name != leaveUnsaved)
            m_doc.OnFileSaveAs();
    }

    std::vector<std::string> converted;
    std::vector<std::string> titles;
    size_t cancelAt = 0; // cancel while converting this song (1-based); 0 never
    std::string failChannelOf; // a channel of this song fails, the rest is saved
    std::string leaveUnsaved;  // this song is converted to nothing and says nothing

private:
    CVolantrixDoc& m_doc;
};

// Gives the time to the minute, as the log's header has it. localtime_r fills the caller's struct
// and not a shared one, and the 16 characters of the result fit the buffer.
std::string LocalMinute(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}

// The log's lines, each of which must end with CR LF.
std::vector<std::string> LogLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Each round takes the text up to the next CR LF and goes on behind it. For "a\r\nb\r\n" that
    // gives "a" and "b" with start at 6, the text's size; without the last CR LF start would stop
    // at 3 and the check below would fail.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
    // The text was split at the pairs, so a CR or LF still inside a line stands alone.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a line feed without a carriage return: " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "a carriage return without a line feed: " << line;
    }
    return lines;
}

// Gives each test an empty folder and a document with FolderView attached. The view refers to doc
// and doc to app, so the order of the members below must stay: app, doc, view.
class DocFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("vx-docfolder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        doc.AddView(&view);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A failed ASSERT here leaves only this function; the test goes on and is marked as failed.
    void Write(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(WriteFileAtomically(folder / name, bytes).ok()); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    bool Exists(const std::string& name) const { return fs::exists(folder / name); }
    std::string ReadText(const std::string& name) const
    {
        Bytes bytes;
        EXPECT_TRUE(ReadWholeFile(folder / name, bytes).ok()) << name;
        return std::string(bytes.begin(), bytes.end());
    }
    // The minute may change while the songs are converted, so the time is taken on both sides of
    // the call and ExpectHeader accepts either.
    ConvertFolderResult Run()
    {
        before = std::time(nullptr);
        const ConvertFolderResult result = doc.ConvertFolder(folder.string());
        after = std::time(nullptr);
        return result;
    }
    void ExpectHeader(const std::string& line) const
    {
        EXPECT_TRUE(line == "*** VOLANTRIX ver.1.3 <" + LocalMinute(before) + ">" ||
                    line == "*** VOLANTRIX ver.1.3 <" + LocalMinute(after) + ">")
            << line;
    }
    void ExpectIdle()
    {
        const BatchState& b = doc.GetBatchState();
        // One sum covers all six fields: it is 0 when each is back at 0, but a failure does not
        // tell which one was left.
        EXPECT_EQ(b.running + b.cancelled + b.errorOccurred + b.skipErrors + b.fileCount + b.fileIndex, 0);
        EXPECT_TRUE(doc.GetBatchFile().empty());
        EXPECT_TRUE(doc.GetLogLines().empty());
        EXPECT_TRUE(doc.GetFileMessages().empty());
    }

    fs::path folder;
    doctest::TestApp app;
    CVolantrixDoc doc{&app};
    FolderView view{doc};
    std::time_t before = 0, after = 0;
};

TEST_F(DocFolderTest, ConvertsEverySongInNameOrderAndLogsWhatWentWrong)
{
    Bytes truncated = kSong;
    // Without its last 6 bytes the file ends inside its track chunk, so d.mid is known as a MIDI
    // file but cannot be read to its end.
    truncated.resize(truncated.size() - 6);
    Write("e_gs.mid", kGsSong);
    Write("d.mid", truncated);
    Write("C.MID", kSong);
    Write("b.mid", Text("hello"));
    Write("a.mid", kSong);
    Write("a_lumo.mid", Text("an earlier output"));
    Write("x_lumo.mid", kSong);
    Write("notes.txt", kSong);

    // Five songs are found: a, b, C, d and e_gs. Names ending in _lumo and the .txt file are
    // passed over, and C comes between b and d, so the order ignores case. Each song falls under
    // one outcome: a and C converted, e_gs with warnings, b and d not converted, 2 + 1 + 0 + 2 =
    // 5. songsWithErrors counts b and d once more and is no part of that sum.
    const ConvertFolderResult result = Run();
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.songCount, 5);
    EXPECT_EQ(result.songsDone, 5);
    EXPECT_EQ(result.songsWithErrors, 2);
    EXPECT_EQ(result.songsConverted, 2);
    EXPECT_EQ(result.songsWithWarnings, 1);
    EXPECT_EQ(result.songsConvertedWithErrors, 0);
    EXPECT_EQ(result.songsNotConverted, 2);
    EXPECT_TRUE(result.messages);
    EXPECT_FALSE(result.cancelled);

    EXPECT_EQ(view.initialUpdates, 5) << "the view starts afresh for every song";
    // b.mid and d.mid never reach the view's OnConvert, but they keep their numbers, so C.MID is
    // titled 3/5 and not 2/5.
    EXPECT_EQ(view.converted, (std::vector<std::string>{"a.mid", "C.MID", "e_gs.mid"}));
    EXPECT_EQ(view.titles, (std::vector<std::string>{"a.mid  (1/5)", "C.MID  (3/5)", "e_gs.mid  (5/5)"}));
    EXPECT_NE(ReadText("a_lumo.mid"), "an earlier output") << "an earlier output is replaced";
    for (const char* output : {"a_lumo.mid", "C_lumo.mid", "e_gs_lumo.mid"}) {
        SCOPED_TRACE(output);
        // Each output is read back by a second document, which shows that the file is a whole song
        // and not merely there.
        TestDoc reread;
        Bytes bytes;
        ASSERT_TRUE(ReadWholeFile(folder / output, bytes).ok());
        EXPECT_TRUE(reread.Read(bytes)) << reread.LastMessage();
    }
    for (const char* never : {"b_lumo.mid", "d_lumo.mid", "x_lumo_lumo.mid", "notes_lumo.mid"})
        EXPECT_FALSE(Exists(never)) << never;

    // With "Skip Errors" errors are still shown, but for the invalid-format
    // prompt of the file that is no MIDI file; warnings are only logged; the
    // last box points to the log.
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_NE(app.boxes[0].find(Path("d.mid")), std::string::npos) << app.boxes[0];
    EXPECT_EQ(app.boxes[1], "Some error occurred. Please confirm in Error.log file.");
    EXPECT_TRUE(app.questions.empty()) << "the GS question is answered by skipping";

    const std::vector<std::string> lines = LogLines(ReadText("Error.log"));
    // The header depends on the clock, so its place is left empty and the comparison starts at the
    // second line. The entry of d.mid is built from the box shown for it, so log and box must
    // carry the same text.
    const std::vector<std::string> expected = {
        "", // the header, checked below
        "",
        ">>> " + Path("b.mid"),
        "    Error : Unexpected file format: '" + Path("b.mid") + "' is not a Standard MIDI File of format 0 or 1.",
        "",
        ">>> " + Path("d.mid"),
        "    Error : " + app.boxes[0],
        "",
        ">>> " + Path("e_gs.mid"),
        kGsQuestion,
        "This application does not work well for GS song.",
    };
    // At least one line more than expected must follow, the empty one that closes the last entry.
    // The check also keeps the range taken below within the log.
    ASSERT_GT(lines.size(), expected.size());
    ExpectHeader(lines[0]);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + long(expected.size())),
              std::vector<std::string>(expected.begin() + 1, expected.end()));
    // The rest of the GS song's entry: the set-up check's report, a warning.
    for (size_t i = expected.size(); i + 1 < lines.size(); ++i)
        if (lines[i].rfind("    ", 0) == 0)
            EXPECT_EQ(lines[i].rfind("    Warning : ", 0), 0u) << lines[i];
    EXPECT_EQ(lines.back(), "");
    ExpectIdle();
}

// Songs whose output cannot be written (a full disk, or here a folder in
// its place) are counted as the log records them: as errors.
TEST_F(DocFolderTest, EverySongWhoseOutputCannotBeWrittenCountsAsOneWithErrors)
{
    for (const char* name : {"a.mid", "b.mid", "c.mid", "d.mid"})
        Write(name, kSong);
    // A folder under the output's name cannot be replaced by a file. c.mid is left free between
    // the failing songs, so its output shows that the error of b does not carry over to the next
    // song.
    for (const char* output : {"a_lumo.mid", "b_lumo.mid", "d_lumo.mid"})
        fs::create_directories(folder / output);

    const ConvertFolderResult result = Run();
    EXPECT_EQ(result.songCount, 4);
    EXPECT_EQ(result.songsWithErrors, 3);
    EXPECT_TRUE(Exists("c_lumo.mid"));
    const std::vector<std::string> lines = LogLines(ReadText("Error.log"));
    // The header and the empty line after it are skipped; each failed song then gives three lines:
    // its path, its error and an empty line.
    std::vector<std::string> body(lines.begin() + 2, lines.end());
    std::vector<std::string> expected;
    for (const char* song : {"a", "b", "d"})
        expected.insert(expected.end(), {">>> " + Path(std::string(song) + ".mid"),
                                         "    Error : '" + Path(std::string(song) + "_lumo.mid") +
                                             "' is a folder, not a file.",
                                         ""});
    EXPECT_EQ(body, expected);
    ExpectIdle();
}

// Each song done is counted once, by whether it was written and what was
// said about it; one left unwritten without a word gets a line in the log.
TEST_F(DocFolderTest, CountsEverySongOnceByWhatBecameOfIt)
{
    for (const char* name : {"a.mid", "b.mid", "c.mid", "d.mid"})
        Write(name, kSong);
    Write("e.mid", kGsSong);
    Write("f.mid", kSong + Text("after")); // one warning: bytes after the last chunk
    view.failChannelOf = "b.mid";
    view.leaveUnsaved = "c.mid";

    const ConvertFolderResult result = Run();
    EXPECT_EQ(result.songCount, 6);
    // The four outcomes add up to the six songs: 2 + 2 + 1 + 1. songsWithErrors counts b a second
    // time. The entry for c is logged as a warning, yet c counts as not converted and not among
    // those with warnings.
    EXPECT_EQ(result.songsConverted, 2);           // a, d
    EXPECT_EQ(result.songsWithWarnings, 2);        // e, f
    EXPECT_EQ(result.songsConvertedWithErrors, 1); // b
    EXPECT_EQ(result.songsNotConverted, 1);        // c
    EXPECT_EQ(result.songsWithErrors, 1);
    EXPECT_TRUE(Exists("b_lumo.mid"));
    EXPECT_FALSE(Exists("c_lumo.mid"));
    const std::vector<std::string> lines = LogLines(ReadText("Error.log"));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 8),
              (std::vector<std::string>{">>> " + Path("b.mid"),
                                        "    Error : Channel 2: the converted part could not be written into the song.",
                                        "", ">>> " + Path("c.mid"), "    Warning : The song was not converted.", ""}));
    EXPECT_EQ(std::count(app.boxes.begin(), app.boxes.end(), "The song was not converted."), 0)
        << "the log says it, no box";
    ExpectIdle();
}

// What is named as a song but is no file (a folder, a link to nothing,
// links round in a loop) is a song that cannot be opened: counted once as
// not converted and logged with why, where passing it over left the user
// to wonder what became of it. A link to a song converts as the song.
TEST_F(DocFolderTest, WhatIsNamedAsASongButIsNoFileCountsAsNotConvertedAndIsLoggedWithWhy)
{
    Write("a.mid", kSong);
    fs::create_directories(folder / "b.mid");
    // A relative target is looked up from the link's own folder, so this leads to no file, d and e
    // lead to each other, and f leads to the song a.mid.
    fs::create_symlink("gone.mid", folder / "c.mid");
    fs::create_symlink("e.mid", folder / "d.mid");
    fs::create_symlink("d.mid", folder / "e.mid");
    fs::create_symlink("a.mid", folder / "f.mid");

    const ConvertFolderResult result = Run();
    EXPECT_EQ(result.songCount, 6);
    EXPECT_EQ(result.songsDone, 6);
    // a and f are converted; b, c, d and e are not, and 2 + 4 gives the six found. Their log
    // entries read "Warning", but songsWithWarnings stays 0.
    EXPECT_EQ(result.songsConverted, 2);
    EXPECT_EQ(result.songsNotConverted, 4);
    EXPECT_EQ(result.songsWithWarnings + result.songsConvertedWithErrors, 0);
    // A link goes by its own name and not by its target's, so f.mid gets the output f_lumo.mid.
    EXPECT_EQ(view.converted, (std::vector<std::string>{"a.mid", "f.mid"}));
    EXPECT_TRUE(Exists("f_lumo.mid"));
    const std::vector<std::string> lines = LogLines(ReadText("Error.log"));
    ASSERT_GE(lines.size(), 2u);
    const std::string loop = "' is a link that leads round in a loop and never to a file.";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{
                  ">>> " + Path("b.mid"), "    Warning : '" + Path("b.mid") + "' is a folder, not a file.", "",
                  ">>> " + Path("c.mid"), "    Warning : '" + Path("c.mid") + "' is a link to a file that does not exist.",
                  "", ">>> " + Path("d.mid"), "    Warning : '" + Path("d.mid") + loop, "", ">>> " + Path("e.mid"),
                  "    Warning : '" + Path("e.mid") + loop, ""}));
    ExpectIdle();
}

TEST_F(DocFolderTest, AFolderWithoutSongsWritesNoLog)
{
    Write("x_lumo.mid", Text("hello"));
    // The ending that marks an output is matched in any case, and for the folder below as well,
    // which would otherwise count as a song that cannot be opened.
    Write("Y_LUMO.MID", Text("hello"));
    Write("readme.txt", Text("hello"));
    fs::create_directories(folder / "songs_lumo.mid");

    const ConvertFolderResult result = Run();
    // A run that finds no song still counts as run; only the count tells that there was nothing to
    // do.
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.songCount, 0);
    EXPECT_EQ(view.initialUpdates, 0);
    EXPECT_FALSE(Exists("Error.log"));
    EXPECT_TRUE(app.boxes.empty());
    ExpectIdle();
}

TEST_F(DocFolderTest, CancellingDuringTheSecondOfThreeSongs)
{
    for (const char* name : {"one.mid", "three.mid", "two.mid"})
        Write(name, kSong);
    // In name order the second song is three.mid, so two.mid is the one the run never reaches.
    view.cancelAt = 2;

    const ConvertFolderResult result = Run();
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.songsDone, 2);
    EXPECT_EQ(view.converted, (std::vector<std::string>{"one.mid", "three.mid"}));
    EXPECT_TRUE(Exists("three_lumo.mid")) << "the song in work is finished";
    EXPECT_FALSE(Exists("two_lumo.mid"));

    // The cancel alone is enough for a log, although no song left a message.
    const std::vector<std::string> lines = LogLines(ReadText("Error.log"));
    ASSERT_EQ(lines.size(), 3u);
    ExpectHeader(lines[0]);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], ">>> Canceled.");
    EXPECT_TRUE(app.boxes.empty()) << "no error, so nothing points to the log";
    ExpectIdle();

    // The next run starts afresh; without a message it writes no log.
    fs::remove(folder / "Error.log");
    view.cancelAt = 0;
    view.converted.clear();
    EXPECT_FALSE(Run().cancelled);
    EXPECT_EQ(view.converted.size(), 3u);
    EXPECT_FALSE(Exists("Error.log"));
    EXPECT_TRUE(app.boxes.empty());
}

// Skipping errors shows no warning, no GS question and no invalid-format
// prompt (a file that is no MIDI file, or a chunked song file); every one
// is logged. Other errors still show their box.
TEST_F(DocFolderTest, SkipErrorsDecidesWhatIsShown)
{
    Write("a.mid", kGsSong);
    Write("b.mid", Text("hello"));
    // The name ends in .mid, but the content is recognised as another kind of file, which has a
    // message of its own.
    Write("c.mid", Chunk("S4WH", Be16(1) + Be16(0) + Be32(0) + Bytes{0, 0}));
    Bytes truncated = kSong;
    truncated.resize(truncated.size() - 6);
    Write("d.mid", truncated);
    const std::string notMidi =
        "Unexpected file format: '" + Path("b.mid") + "' is not a Standard MIDI File of format 0 or 1.";
    const std::string chunked = "'" + Path("c.mid") + "' is a chunked song file; such files are recognised but not opened.";
    // Both passes use the same folder. The a_lumo.mid written by the first is not taken as a song
    // by the second, so both see the same four files.
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipping errors" : "showing everything");
        app.skipErrors = skip;
        app.boxes.clear();
        app.questions.clear();
        Run();
        EXPECT_EQ(app.questions.size(), skip ? 0u : 1u) << "the GS question";
        // True only when the text was shown exactly once, so a box shown twice fails the pass that
        // shows everything.
        const auto shown = [&](const std::string& text) {
            return std::count(app.boxes.begin(), app.boxes.end(), text) == 1;
        };
        EXPECT_EQ(shown(notMidi), !skip);
        EXPECT_EQ(shown(chunked), !skip);
        EXPECT_TRUE(std::any_of(app.boxes.begin(), app.boxes.end(),
                                [&](const std::string& box) { return box.find(Path("d.mid")) != std::string::npos; }))
            << "a damaged song's error is shown";
        EXPECT_EQ(app.boxes.back(), "Some error occurred. Please confirm in Error.log file.");
        if (skip)
            EXPECT_EQ(app.boxes.size(), 2u);
        const std::string log = ReadText("Error.log");
        EXPECT_NE(log.find(kGsQuestion), std::string::npos);
        // The search text spans the path's line and the next, so the error must stand directly
        // under the file it belongs to.
        EXPECT_NE(log.find(">>> " + Path("b.mid") + "\r\n    Error : " + notMidi + "\r\n"), std::string::npos) << log;
        EXPECT_NE(log.find(">>> " + Path("c.mid") + "\r\n    Error : " + chunked + "\r\n"), std::string::npos) << log;
        ExpectIdle();
    }
}

TEST_F(DocFolderTest, NothingHappensWithoutConfirmationFolderOrView)
{
    // This file is no MIDI file, so a run that started in spite of the missing part would leave an
    // Error.log and fail the check below.
    Write("b.mid", Text("hello"));
    struct Case {
        const char* name;
        bool confirm;
        bool withView;
        bool withApp;
        std::string folder;
    };
    const Case cases[] = {
        {"the dialog is cancelled", false, true, true, folder.string()},
        {"no folder", true, true, true, ""},
        {"no view", true, false, true, folder.string()},
        {"no application", true, true, false, folder.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doctest::TestApp caseApp;
        caseApp.confirmFolder = c.confirm;
        // Each case has its own application, document and view, since the document gets its
        // application when it is built. The view always exists but is added only where the case
        // asks for it.
        CVolantrixDoc caseDoc(c.withApp ? &caseApp : nullptr);
        FolderView caseView(caseDoc);
        if (c.withView)
            caseDoc.AddView(&caseView);
        EXPECT_FALSE(caseDoc.ConvertFolder(c.folder).ran);
        EXPECT_EQ(caseView.initialUpdates, 0);
        EXPECT_TRUE(caseApp.boxes.empty());
        EXPECT_FALSE(Exists("Error.log"));
    }
}

TEST_F(DocFolderTest, AFolderThatCannotBeSearchedIsReported)
{
    const fs::path missing = folder / "missing";
    // Unlike a folder without songs, which counts as run, one that is not there ends with ran
    // FALSE and a box naming the path.
    EXPECT_FALSE(doc.ConvertFolder(missing.string()).ran);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_NE(app.boxes[0].find("'" + missing.string() + "' was not found"), std::string::npos) << app.boxes[0];
    EXPECT_EQ(view.initialUpdates, 0);
    ExpectIdle();
}

TEST_F(DocFolderTest, ALogThatCannotBeWrittenIsReported)
{
    Write("b.mid", Text("hello"));
    // A folder in the log's place: the log cannot take it.
    fs::create_directories(folder / "Error.log");

    const ConvertFolderResult result = Run();
    EXPECT_NE(result.logCause, FileCause::None);
    // Errors skipped: b.mid's invalid format is only logged, so the one box
    // says that the log is lost.
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_NE(app.boxes[0].find("Some error occurred, and its log could not be written."), std::string::npos)
        << app.boxes[0];
    EXPECT_NE(app.boxes[0].find(Path("Error.log")), std::string::npos) << app.boxes[0];
    EXPECT_TRUE(fs::is_directory(folder / "Error.log"));
    // The two entries are b.mid and the folder Error.log; a temporary file left by the failed
    // write would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no partial file";
    ExpectIdle();
}

} // namespace
