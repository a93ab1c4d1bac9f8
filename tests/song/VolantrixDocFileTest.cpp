/*
 * Runs CVolantrixDoc against real files: a test builds MIDI bytes, writes them to a temporary
 * folder, opens them with OpenSmf and compares the document's dump, its messages and the bytes it
 * saves. TestApp stands for the user, with dialog answers and save choices set before the call and
 * boxes, questions and requests recorded for the checks after it. TestView records what opening
 * tells the view. Saving is checked to leave the source file as it was, and the last test opens a
 * song with a virtual MIDI port as the output.
 */
#include "song/DocTestDoubles.h"
#include "song/SmfTestSupport.h"
#include "song/VolantrixDoc.h"

#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

using namespace smftest;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class DocFileTest : public ::testing::Test {
protected:
    // The test's name and the process number keep tests that run at the same time apart, and a
    // folder left by an earlier run is removed first. The view is added here because opening a
    // song reports to it.
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("vx-docfile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        doc.AddView(&view);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A failure is noted with EXPECT because gtest's ASSERT macros return without a value and
    // cannot stand in a function that returns one. The same holds for ReadBack.
    std::string WriteSource(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = folder / name;
        EXPECT_TRUE(WriteFileAtomically(path, bytes).ok());
        return path.string();
    }
    Bytes ReadBack(const std::string& path)
    {
        Bytes bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes).ok()) << path;
        return bytes;
    }

    fs::path folder;
    // Declared before doc, which holds its address, so that it is built first and destroyed last.
    doctest::TestApp app;
    CVolantrixDoc doc{&app};
    doctest::TestView view;
};

TEST_F(DocFileTest, OpeningPreparesXgAndScansTheChannels)
{
    // A song whose first note is at tick 0: no room for the set-up before it.
    const Bytes song = Smf0(kTempo120 + Ev(0, {0xC0, 24}) + Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0}) +
                            Ev(480, {0x90, 62, 90}) + Ev(480, {0x80, 62, 0}));
    // In file ticks the second note starts at 480 + 480 = 960. Moved by one measure of 4 * 960 =
    // 3840 ticks, the notes stand at 3840 and 4800, while the tempo stays at 0.
    const std::string path = WriteSource("tune.mid", song);
    ASSERT_TRUE(doc.OpenSmf(path)) << (app.boxes.empty() ? "" : app.boxes.back());

    // The XG System On stands at tick 0 and the music moved one measure later.
    EXPECT_EQ(Dump(doc, 1), "0:X43104C00007E00F7 3840:P24/0 3840:N60,100,64+480/0 4800:N62,90,64+480/0");
    EXPECT_EQ(Dump(doc, 0), "0:M5107A120");
    EXPECT_FALSE(doc.IsModified()) << "the set-up belongs to opening";
    EXPECT_EQ(doc.GetUndoCount(), 0);
    EXPECT_EQ(doc.GetSongType(), SongType::Smf0);
    EXPECT_EQ(doc.GetTitle(), "tune.mid");
    ASSERT_EQ(app.recent.size(), 1u);

    // The channel scan and the grid estimate reached the settings and the view.
    const doctest::TestChannels& channels = app.lastModels->channels;
    EXPECT_EQ(channels.at(0).program, 24);
    EXPECT_EQ(channels.at(0).enabled, 1);
    EXPECT_EQ(channels.at(1).enabled, 0) << "a channel without notes";
    // The two notes start 960 ticks apart, though each lasts only 480.
    EXPECT_EQ(view.noteValue, 960);
    EXPECT_EQ(view.noteValueShown, 1);
    EXPECT_EQ(view.channelsRebuilt, 1);
    EXPECT_EQ(doc.GetBankProgText(0), "0-0-24");
}

TEST_F(DocFileTest, AGsSongAsksFirstAndReportsWhatWasRemoved)
{
    const Bytes song =
        Smf0(kTempo120 + kGsReset + Ev(0, {0xB0, 0, 1}) + Ev(1920, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0}));
    const std::string path = WriteSource("gs.mid", song);

    // A cancelled question ends the open with FALSE, yet the view's state must still reach Done.
    // The same file can then be opened with the other answer.
    app.continueAnswer = DialogAnswer::Cancel;
    EXPECT_FALSE(doc.OpenSmf(path));
    EXPECT_EQ(view.state, ConvertState::Done);
    ASSERT_EQ(app.questions.size(), 1u);
    EXPECT_EQ(app.questions[0], LoadDocString(DocString::MaybeGsSong));

    app.continueAnswer = DialogAnswer::Ok;
    app.boxes.clear();
    ASSERT_TRUE(doc.OpenSmf(path));
    // At 120 beats a minute the note's 1920 ticks are two quarters, or one second, so it keeps its
    // place.
    EXPECT_EQ(Dump(doc, 1), "0:X43104C00007E00F7 1920:N60,100,64+480/0")
        << "GS reset and bank select gone; one second of room needs no shift";
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_NE(app.boxes[0].find("1 GS reset message(s)"), std::string::npos) << app.boxes[0];
    EXPECT_NE(app.boxes[0].find("1 bank select(s)"), std::string::npos) << app.boxes[0];
}

TEST_F(DocFileTest, FilesThatCannotBeOpenedAreReported)
{
    EXPECT_FALSE(doc.OpenSmf((folder / "missing.mid").string()));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_NE(app.boxes[0].find("missing.mid"), std::string::npos);

    const std::string path = WriteSource("text.mid", Text("not a song"));
    EXPECT_FALSE(doc.OpenSmf(path));
    EXPECT_EQ(doc.GetPathName(), "") << "nothing of a failed open sticks";
}

TEST_F(DocFileTest, SavingWritesBesideTheSourceInTheTypeRead)
{
    const Bytes song =
        Header(1, 2, 480) + Track(kTempo120 + Eot()) + Track(Ev(0, {0x91, 64, 100}) + Ev(480, {0x81, 64, 0}) + Eot());
    const std::string path = WriteSource("two.mid", song);
    ASSERT_TRUE(doc.OpenSmf(path));
    EXPECT_EQ(doc.GetSongType(), SongType::Smf1);
    EXPECT_EQ(doc.GetConvertedPath(), (folder / "two_lumo.mid").string());

    ASSERT_TRUE(doc.SaveConverted());
    // A MIDI file's header is 14 bytes: the format ends at byte 9 and the ticks per quarter fill
    // bytes 12 and 13, high byte first. The source counts 480 a quarter and the saved file 960.
    const Bytes written = ReadBack((folder / "two_lumo.mid").string());
    ASSERT_GE(written.size(), 14u);
    EXPECT_EQ(written[9], 1) << "format 1, as read";
    EXPECT_EQ((written[12] << 8) | written[13], 960);
    EXPECT_EQ(doc.GetTitle(), "two_lumo.mid");
    EXPECT_EQ(ReadBack(path), song) << "the source is untouched";

    // The source itself is never the target, under any spelling of its path.
    app.boxes.clear();
    // The second path names the same file through a "." folder, so comparing the two paths as
    // plain text would miss it. Each refusal shows its own box.
    EXPECT_FALSE(doc.SaveAs(path, SongType::Smf0));
    EXPECT_FALSE(doc.SaveAs((folder / "." / "two.mid").string(), SongType::Smf0));
    EXPECT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(ReadBack(path), song);
    EXPECT_FALSE(doc.SaveAs((folder / "x.mid").string(), 6)) << "only the three song types";
}

TEST_F(DocFileTest, TheSaveAsDialogProposesTheConvertedNameAndType)
{
    const std::string path = WriteSource("solo.mid", Smf0(kTempo120 + Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0})));
    ASSERT_TRUE(doc.OpenSmf(path));

    // The choices are taken in order. The .txt name brings a message and the dialog again;
    // "renamed.MID" passes, so the case of the extension does not matter.
    app.saveChoices.push_back({(folder / "renamed.txt").string(), 1});
    app.saveChoices.push_back({(folder / "renamed.MID").string(), 2});
    app.boxes.clear();
    ASSERT_TRUE(doc.OnFileSaveAs());
    ASSERT_EQ(app.saveRequests.size(), 2u) << "asked again after the wrong extension";
    EXPECT_EQ(app.saveRequests[0].fileName, "solo_lumo.mid");
    EXPECT_EQ(app.saveRequests[0].folder, folder.string());
    EXPECT_EQ(app.saveRequests[0].filterIndex, SongType::Smf0);
    EXPECT_EQ(app.saveRequests[0].filter, LoadDocString(DocString::SaveFilter));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0], LoadDocString(DocString::NeedMidExtension));
    const Bytes written = ReadBack((folder / "renamed.MID").string());
    EXPECT_EQ(written[9], 1) << "the second filter writes format 1";
    EXPECT_EQ(doc.GetSongType(), SongType::Smf1);

    // Both queued choices are used up, so this dialog ends without a file.
    EXPECT_FALSE(doc.SaveAsDialog()) << "cancelled";
}

TEST_F(DocFileTest, SaveModifiedAsksBeforeTheSongGoes)
{
    const std::string path = WriteSource("m.mid", Smf0(kTempo120 + Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0})));
    ASSERT_TRUE(doc.OpenSmf(path));
    EXPECT_TRUE(doc.SaveModified()) << "unmodified: nothing to ask";
    EXPECT_TRUE(app.boxes.empty());

    doc.SetModifiedFlag(TRUE);
    struct Case {
        int answer;
        BOOL closing;
        BOOL result;
        UINT question;
    };
    // The closing flag picks the question and the answer picks the result. No lets the song go
    // unsaved but keeps it marked as modified, or the third case would have nothing to ask. Yes
    // leads to the save dialog, where no choice is queued, so the song must stay.
    const Case cases[] = {
        {DialogAnswer::Cancel, FALSE, FALSE, DocString::SaveBeforeOpen},
        {DialogAnswer::No, TRUE, TRUE, DocString::SaveBeforeExit},
        {DialogAnswer::Yes, FALSE, FALSE, DocString::SaveBeforeOpen}, // the dialog is cancelled
    };
    for (const Case& c : cases) {
        app.boxes.clear();
        app.answers = {c.answer};
        doc.SetClosing(c.closing);
        EXPECT_EQ(doc.SaveModified(), c.result);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0], LoadDocString(c.question));
    }
}

TEST_F(DocFileTest, TheWindowsDocumentHooksNeverLoseTheSong)
{
    const Bytes song = Smf0(kTempo120 + Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0}));
    const std::string path = WriteSource("hook.mid", song);
    ASSERT_TRUE(doc.OpenSmf(path));

    // Closing the frame asks as SaveModified does and clears the closing flag
    // whatever the answer.
    doc.SetModifiedFlag(TRUE);
    doc.SetClosing(TRUE);
    app.boxes.clear();
    app.answers = {DialogAnswer::Cancel};
    EXPECT_FALSE(doc.CanCloseFrame());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0], LoadDocString(DocString::SaveBeforeExit));
    EXPECT_FALSE(doc.IsClosing());
    app.answers = {DialogAnswer::No};
    EXPECT_TRUE(doc.CanCloseFrame());

    // Opening only checks the file; the song stays until OpenSmf reads one.
    app.boxes.clear();
    EXPECT_FALSE(doc.OnOpenDocument((folder / "gone.mid").string()));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_NE(app.boxes[0].find("gone.mid"), std::string::npos);
    // Only the file is checked, so the path is still that of the song read by OpenSmf above.
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);

    // Saving writes the song as a MIDI file of its type, never over the source.
    EXPECT_TRUE(doc.OnSaveDocument((folder / "copy.mid").string()));
    EXPECT_EQ(ReadBack((folder / "copy.mid").string())[9], 0) << "format 0, as read";
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBack(path), song);

    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
}

} // namespace

namespace {

TEST(DocReadPorts, TracksOfAReadSongPlayOnAVirtualPortWhenThereIsNoDevicePort)
{
    doctest::TestApp app;
    MidiPortRecord rec;
    rec.kind = PortKind::Virtual;
    rec.name = "Virtual 1";
    rec.present = 1;
    rec.selected = 1;
    // The port must be in the output before the song is opened, since the tracks get their port
    // while it is read.
    const WORD number = app.output.AddPort(std::make_unique<CMidiPort>(rec));
    ASSERT_NE(number, 0);
    CVolantrixDoc doc{&app};
    doctest::TestView view;
    doc.AddView(&view);

    const fs::path path = fs::temp_directory_path() / ("vx-docports-" + std::to_string(::getpid()) + ".mid");
    ASSERT_TRUE(WriteFileAtomically(path, Smf0(Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0}))).ok());
    const BOOL opened = doc.OpenSmf(path.string());
    // Removed before the result is checked, because a failed ASSERT leaves the test at once and
    // the file would stay behind.
    fs::remove(path);
    ASSERT_TRUE(opened) << (app.boxes.empty() ? "" : app.boxes.back());
    int tracks = 0;
    for (const CTrack* track : doc.GetTrackList()) {
        if (track->GetRecord().number == 0)
            continue;
        EXPECT_EQ(track->GetRecord().port, number);
        ++tracks;
    }
    // The song uses one channel, yet 16 tracks besides number 0 are there. The count also keeps
    // the loop from passing with no track checked.
    EXPECT_EQ(tracks, 16);
}

} // namespace
