// The conversion controller: the note values, the Convert road over the
// enabled channels in channel order with one save at the end, what it says
// when there is nothing to convert or a library file is missing, the undo
// step of every channel, and the commands it refuses while converting.

#include "ConversionTestSupport.h"
#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"
#include "song/DocEditSupport.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace convtest;
using apptest::ScratchFolder;

TEST(ConversionControllerNoteValueTest, IndexesAndTicksOfTheFifteenValues)
{
    struct Case {
        int index;
        LONG ticks;
    };
    const Case cases[] = {{0, 80},   {1, 120},  {2, 180},   {3, 160},   {4, 240},   {5, 360},   {6, 320}, {7, 480},
                          {8, 720},  {9, 640},  {10, 960},  {11, 1440}, {12, 1280}, {13, 1920}, {14, 2880}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CConversionController::IndexToNoteValue(c.index), c.ticks);
        EXPECT_EQ(CConversionController::NoteValueToIndex(c.ticks), c.index);
    }
    EXPECT_EQ(CConversionController::IndexToNoteValue(-1), 240);
    EXPECT_EQ(CConversionController::IndexToNoteValue(15), 240);
    EXPECT_EQ(CConversionController::NoteValueToIndex(200), -1);
    EXPECT_EQ(CConversionController::NoteValueToIndex(0), -1);
}

class ConversionControllerTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // Guitar on channel 2, bass 5, strings 11, brass 12.
    const Bytes song = Song({{1, SteelGuitar, 52}, {4, FingerBass, 40}, {10, Strings, 60}, {11, BrassSection, 60}});
};

TEST_F(ConversionControllerTest, ConvertsTheEnabledChannelsInChannelOrderAndSavesOnce)
{
    Session s;
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({10, 1, 4});
    std::vector<int> order;
    ProcessorSetup setup;
    setup.ruleText = [&](const CLumoChInfo& ch, const std::vector<std::string>&) { order.push_back(ch.m_byCh); };
    // Once its rules ran, each channel's listings, which the engine's text
    // loaders read back whole.
    std::vector<int> listed;
    setup.listings = [&](const CLumoChInfo& ch, const std::vector<std::string>& work,
                         const std::vector<std::string>& expressions) {
        listed.push_back(ch.m_byCh);
        CQuarnExpUtil::Register();
        CQuarnWrk wrk;
        CQuarnExp exp;
        CQuarnRul rul(&wrk, nullptr);
        CQuarnLoadMgrExp loader(&wrk, &exp, &rul);
        loader.LoadWrk(CExStringList(work.begin(), work.end()));
        ASSERT_GE(expressions.size(), 2u);
        EXPECT_EQ(expressions[0], "TRK:0");
        EXPECT_EQ(loader.LoadExp(CExStringList(expressions.begin(), expressions.end())), 0);
        EXPECT_EQ(exp.GetEvntNum(), int(std::count_if(expressions.begin(), expressions.end(),
                                                       [](const std::string& line) { return line[0] == 'e'; })));
    };
    s.control.SetProcessorSetup(setup);
    s.control.CreateProcessor();
    s.view.calls.clear();

    s.control.OnConvert();
    EXPECT_EQ(order, (std::vector<int>{1, 4, 10}));
    EXPECT_EQ(listed, order);
    EXPECT_EQ(s.control.GetConvertState(), ConvertState::Done);
    ASSERT_EQ(s.control.GetRuns().size(), 1u);
    EXPECT_TRUE(s.control.GetRuns()[0].Complete());
    EXPECT_EQ(s.control.GetRuns()[0].converted, 3);
    EXPECT_EQ(s.ui.saveQuestions, 1);
    EXPECT_TRUE(fs::exists(folder / "song_lumo.mid"));
    // The window: converting, input off around each channel, done (saved
    // between the two halves).
    std::vector<std::string> shown;
    for (const std::string& c : s.view.calls)
        if (c != "note")
            shown.push_back(c);
    EXPECT_EQ(shown, (std::vector<std::string>{"state1", "shown1", "noinput", "input", "noinput", "input", "noinput",
                                               "input", "state2", "shown2"}));
    EXPECT_GE(s.view.steps, 3 * 6);
}

// A channel's rule text is written over the last channel's lines: each is
// the same as the channel's alone, whether the text before it was longer or
// shorter.
TEST_F(ConversionControllerTest, EachChannelsRuleTextIsTheSameAfterAnothersAsAlone)
{
    const auto ruleTexts = [&](std::initializer_list<int> channels) {
        ScratchFolder own;
        Session s;
        EXPECT_EQ(s.Start(own.path, song), AppStart::Running);
        s.EnableOnly(channels);
        std::map<int, std::vector<std::string>> texts;
        ProcessorSetup setup;
        setup.seed = 3;
        setup.ruleText = [&](const CLumoChInfo& ch, const std::vector<std::string>& lines) {
            texts[ch.m_byCh] = lines;
        };
        s.control.SetProcessorSetup(setup);
        s.control.CreateProcessor();
        s.control.OnConvert();
        return texts;
    };
    const auto together = ruleTexts({1, 4, 10, 11});
    ASSERT_EQ(together.size(), 4u);
    std::set<size_t> sizes;
    for (const auto& [ch, lines] : together) {
        SCOPED_TRACE(ch);
        sizes.insert(lines.size());
        const auto alone = ruleTexts({ch});
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(lines, alone.begin()->second);
    }
    EXPECT_GT(sizes.size(), 2u) << "texts of different lengths follow one another";
}

// Undo takes each channel's step back whole, the settings of every track it
// wrote among it (a conversion leaves its track on channel -1 and the
// channels it added on theirs), redo brings every step back, and a channel
// undone converts again as the first time.
TEST_F(ConversionControllerTest, UndoOfEachChannelsStepRestoresTheExampleSongExactly)
{
    Session s;
    s.FixSeed(5);
    ASSERT_EQ(s.Start(folder.path, ReadFile(DataDir() / "examples" / "demo_band.mid"), "demo_band.mid"),
              AppStart::Running);
    // Guitar, bass, strings, brass and sax; choir and drums stay off.
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(s.Channel(ch).m_bEnable != FALSE, ch < 5) << ch;
    const Bytes before = s.Written();
    const std::string read = docedit::Snapshot(s.Doc());
    const auto convertEach = [&] {
        int converted = 0;
        for (int n = 1, ch = s.control.SelectChannel(n); ch >= 0; ch = s.control.SelectChannel(++n)) {
            s.control.GetProcessor()->SetNewConversion(TRUE);
            converted += s.control.GetProcessor()->Convert(&s.Channel(ch)) ? 1 : 0;
        }
        return converted;
    };
    EXPECT_EQ(convertEach(), 5);
    ASSERT_EQ(s.Doc().GetUndoCount(), 5);
    std::string name;
    ASSERT_TRUE(s.Doc().GetUndoName(name));
    EXPECT_EQ(name, "Auto Articulation");
    const Bytes after = s.Written();
    const std::string converted = docedit::Snapshot(s.Doc());
    EXPECT_NE(after, before);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.Doc().Undo()) << i;
    EXPECT_EQ(s.Written(), before);
    EXPECT_EQ(docedit::Snapshot(s.Doc()), read);
    EXPECT_FALSE(s.Doc().IsModified());

    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.Doc().Redo()) << i;
    EXPECT_EQ(docedit::Snapshot(s.Doc()), converted);
    EXPECT_EQ(s.Written(), after);

    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.Doc().Undo()) << i;
    EXPECT_EQ(convertEach(), 5) << "every channel undone is found and converted again";
    EXPECT_TRUE(s.Messages().empty()) << testing::PrintToString(s.Messages());
}

// A channel that fails after the write-back began (here its new block is
// taken away while the engine writes into it) is taken back by its step:
// the song saved at the end holds the channel converted before it and the
// failed channel exactly as it was read, the same song a run without that
// channel saves, and the failed channel's track keeps every setting.
TEST_F(ConversionControllerTest, AChannelThatFailsWhileWritingLeavesItsPartAsItWasRead)
{
    // The guitar's strings play on channels of their own: its write-back
    // puts its track on channel -1 before the notes go in.
    const Bytes bassThenGuitar = Song({{1, FingerBass, 40}, {4, SteelGuitar, 52}});
    const auto run = [&](ScratchFolder& own, std::initializer_list<int> channels, bool breakGuitar) {
        Session s;
        EXPECT_EQ(s.Start(own.path, bassThenGuitar), AppStart::Running);
        s.EnableOnly(channels);
        ProcessorSetup setup;
        setup.seed = 3;
        s.control.SetProcessorSetup(setup);
        s.control.CreateProcessor();
        CVolantrixDoc& doc = s.Doc();
        const POSITION guitar = doc.GetChannelTrack(4);
        EXPECT_NE(guitar, nullptr);
        const int guitarIndex = doc.GetTrackList().IndexOf(guitar);
        const auto trackText = [&] {
            const std::string all = docedit::Snapshot(doc);
            size_t at = 0;
            for (int i = 0; i <= guitarIndex; ++i)
                at = all.find("T kind", at + (i ? 1 : 0));
            return all.substr(at, all.find("\nT kind", at) - at);
        };
        const std::string guitarRead = trackText();
        BlockRecord readBlock;
        EXPECT_TRUE(doc.GetBlockInfo(guitar, doc.GetFirstBlockPos(guitar), readBlock));
        bool broken = false;
        s.view.onStep = [&] {
            if (!breakGuitar || broken || doc.GetEditDepth() == 0)
                return;
            const OwnedPtrList<CBlock>& blocks = doc.GetTrackList().GetAt(guitar)->GetBlockList();
            for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b)) {
                BlockRecord rec;
                if (doc.GetBlockInfo(guitar, b, rec) && rec.name != readBlock.name &&
                    doc.GetEventCount(guitar, b) > 0) {
                    broken = doc.DeleteBlock(guitar, b) != FALSE;
                    return;
                }
            }
        };
        s.control.OnConvert();
        EXPECT_EQ(broken, breakGuitar);
        EXPECT_EQ(s.control.GetRuns().back().converted, int(channels.size()) - (breakGuitar ? 1 : 0));
        EXPECT_EQ(s.Said("Channel 5: the converted part could not be written into the song."), breakGuitar);
        EXPECT_EQ(trackText(), guitarRead);
        return ReadFile(own.path / "song_lumo.mid");
    };
    ScratchFolder failing, without;
    const Bytes saved = run(failing, {1, 4}, true);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, run(without, {1}, false));
}

// A run that saves and closes the song (the command line) keeps no undo
// steps of the channels done while the next converts; the song it saves is
// the same.
TEST_F(ConversionControllerTest, WithoutUndoTheStepsOfEachChannelGoAndTheSameSongIsSaved)
{
    std::vector<Bytes> saved;
    std::vector<std::vector<int>> steps;
    for (const bool keepUndo : {true, false}) {
        SCOPED_TRACE(keepUndo);
        ScratchFolder own;
        Session s;
        ASSERT_EQ(s.Start(own.path, song), AppStart::Running);
        s.EnableOnly({10, 1, 4});
        ProcessorSetup setup;
        setup.seed = 11;
        setup.keepUndo = keepUndo;
        // The steps the song holds as each channel's rules load.
        steps.emplace_back();
        setup.ruleText = [&](const CLumoChInfo&, const std::vector<std::string>&) {
            steps.back().push_back(s.Doc().GetUndoCount());
        };
        s.control.SetProcessorSetup(setup);
        s.control.CreateProcessor();
        s.control.OnConvert();
        ASSERT_EQ(s.control.GetRuns().size(), 1u);
        EXPECT_EQ(s.control.GetRuns()[0].converted, 3);
        saved.push_back(ReadFile(own.path / "song_lumo.mid"));
    }
    ASSERT_EQ(steps[0].size(), 3u);
    EXPECT_EQ(steps[0][1], steps[0][0] + 1);
    EXPECT_EQ(steps[0][2], steps[0][0] + 2);
    EXPECT_EQ(steps[1], std::vector<int>(3, steps[1][0]));
    EXPECT_LE(steps[1][0], 1) << "at most the open step of the channel converting";
    ASSERT_FALSE(saved[0].empty());
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(ConversionControllerTest, WithoutAnEnabledChannelItSaysSoReturnsToIdleAndSavesNothing)
{
    Session s;
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({});
    s.control.OnConvert();
    EXPECT_TRUE(s.Said("There is no process channel"));
    EXPECT_EQ(s.control.GetConvertState(), ConvertState::Idle);
    EXPECT_EQ(s.ui.saveQuestions, 0);
    EXPECT_FALSE(fs::exists(folder / "song_lumo.mid"));
    ASSERT_EQ(s.control.GetRuns().size(), 1u);
    EXPECT_FALSE(s.control.GetRuns()[0].Complete());
}

TEST_F(ConversionControllerTest, WhenNoChannelConvertsNothingIsSavedOrCalledComplete)
{
    CopyProgramFiles(folder.path);
    Session s(folder.path);
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({1});
    const fs::path preset = folder / s.Channel(1).GetPrmFileName();
    const Bytes presetBytes = ReadFile(preset);
    fs::remove(preset);
    s.control.CreateProcessor(); // the library check ran at start-up; this one is not asked again
    s.view.calls.clear();
    // The check fails now: the command is refused before anything happens.
    s.control.OnConvert();
    EXPECT_TRUE(s.Said("Cannot find required file. \nMight not be correctly installed."));
    EXPECT_EQ(s.control.GetConvertState(), ConvertState::Idle);
    EXPECT_TRUE(s.view.calls.empty());
    ASSERT_EQ(s.control.GetRuns().size(), 1u);
    EXPECT_TRUE(s.control.GetRuns()[0].libraryMissing);

    // Past the check (the preset vanishes afterwards), the channel fails.
    ASSERT_TRUE(WriteFileAtomically(preset, presetBytes).ok());
    struct Remover : IConversionView {
        fs::path preset;
        void OnInitialUpdate() override {}
        void OnChannelsChanged() override {}
        void OnNoteValueChanged() override {}
        void OnConvertStateChanging(int state, bool silent) override
        {
            if (state == 1)
                fs::remove(preset);
            states.push_back(std::to_string(state) + (silent ? "s" : ""));
        }
        void OnConvertStateChanged(int) override {}
        void OnInputEnabled(bool) override {}
        void OnProgressStep() override {}
        std::vector<std::string> states;
    } remover;
    remover.preset = preset;
    s.control.SetConversionView(&remover);
    s.control.OnConvert();
    EXPECT_EQ(remover.states, (std::vector<std::string>{"1", "2s"}));
    EXPECT_EQ(s.ui.saveQuestions, 0);
    EXPECT_FALSE(fs::exists(folder / "song_lumo.mid"));
    ASSERT_EQ(s.control.GetRuns().size(), 2u);
    EXPECT_EQ(s.control.GetRuns()[1].channels, 1);
    EXPECT_EQ(s.control.GetRuns()[1].converted, 0);
}

// The check of the start stands for one command given after it with the
// same processor, and for no other: a preset removed after the start is
// found missing by any command that checks again, and the command that
// takes the start's check goes on to convert (the channel then fails).
TEST_F(ConversionControllerTest, TheStartsLibraryCheckStandsForTheNextCommandAlone)
{
    enum class Before { Nothing, OneCommand, NewProcessor, FailedCheck };
    struct Case {
        const char* name;
        Before before;
        bool afterCheck; // OnConvertAfterCheck, else OnConvert
        bool reportsMissing;
    };
    const Case cases[] = {
        {"straight after the start", Before::Nothing, true, false},
        {"a command that always checks", Before::Nothing, false, true},
        {"after a command took the check", Before::OneCommand, true, true},
        {"with a processor made since", Before::NewProcessor, true, true},
        {"after a check that failed", Before::FailedCheck, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder own;
        CopyProgramFiles(own.path);
        Session s(own.path);
        ASSERT_EQ(s.Start(own.path, song), AppStart::Running);
        s.EnableOnly({1});
        if (c.before == Before::OneCommand) {
            s.control.OnConvertAfterCheck();
            ASSERT_EQ(s.control.GetRuns().size(), 1u);
            EXPECT_TRUE(s.control.GetRuns()[0].Complete());
            s.control.SetConvertState(ConvertState::Idle, FALSE, TRUE);
        }
        const fs::path preset = own.path / s.Channel(1).GetPrmFileName();
        ASSERT_TRUE(fs::remove(preset));
        if (c.before == Before::NewProcessor)
            s.control.CreateProcessor();
        if (c.before == Before::FailedCheck) {
            EXPECT_FALSE(s.control.CheckLibraryFiles());
            ASSERT_TRUE(WriteFileAtomically(preset, ReadFile(DataDir() / preset.filename())).ok());
            EXPECT_TRUE(s.control.CheckLibraryFiles());
            EXPECT_TRUE(fs::remove(preset));
            EXPECT_FALSE(s.control.CheckLibraryFiles());
        }
        const size_t runs = s.control.GetRuns().size();
        if (c.afterCheck)
            s.control.OnConvertAfterCheck();
        else
            s.control.OnConvert();
        EXPECT_EQ(s.Said("Cannot find required file."), c.reportsMissing);
        ASSERT_EQ(s.control.GetRuns().size(), runs + 1);
        const ConvertRun& run = s.control.GetRuns().back();
        EXPECT_EQ(run.libraryMissing, c.reportsMissing);
        EXPECT_EQ(run.channels, c.reportsMissing ? 0 : 1);
        EXPECT_EQ(run.converted, 0);
    }
}

TEST_F(ConversionControllerTest, WhileConvertingOnlyStopIsTaken)
{
    Session s;
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({1});
    const std::string model = s.app.GetModelManager()->GetCurrentModelName();
    std::vector<std::string> names;
    s.app.GetModelManager()->GetModelNames(names);
    const std::string other = names.front() == model ? names.back() : names.front();
    ASSERT_NE(other, model);
    CVolantrixProc* proc = s.control.GetProcessor();
    const LONG noteValue = s.control.GetNoteValue();
    ASSERT_NE(noteValue, 80);
    bool probed = false;
    s.view.onStep = [&] {
        if (probed || s.control.GetConvertState() != ConvertState::Converting)
            return;
        probed = true;
        s.control.Convert();
        s.control.OnInitialUpdate();
        s.control.SetNoteValueIndex(0);
        EXPECT_EQ(s.app.SelectModel(other), 1);
        EXPECT_EQ(s.app.OpenDocumentFile(s.songPath.string()), nullptr);
        EXPECT_FALSE(s.control.CanClose());
        s.control.Stop();
    };
    s.control.OnConvert();
    ASSERT_TRUE(probed);
    EXPECT_EQ(s.control.GetProcessor(), proc);
    EXPECT_EQ(s.control.GetRuns().size(), 1u);
    EXPECT_EQ(s.control.GetNoteValue(), noteValue);
    EXPECT_EQ(s.app.GetModelManager()->GetCurrentModelName(), model);
    EXPECT_EQ(s.Doc().GetBatchState().cancelled, 1);
    EXPECT_TRUE(s.control.CanClose());
    EXPECT_EQ(s.control.GetConvertState(), ConvertState::Done);
}

TEST_F(ConversionControllerTest, TheChosenNoteValueIsTheGroupTimeOfTheConversion)
{
    Session s;
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({1});
    s.control.SetNoteValueIndex(8);
    EXPECT_EQ(s.control.GetNoteValue(), 720);
    EXPECT_EQ(s.control.GetNoteValueIndex(), 8);
    s.control.OnConvert();
    EXPECT_EQ(s.control.GetProcessor()->GetCommonGrpTime(), 720u);
}

// Three tenor saxes: two whose parts assemble one rule text and one whose
// pitch bends make its text another.
Bytes ThreeSaxes()
{
    Part bent{2, TenorSax, 62, 6, 480, 400};
    bent.extra = {convtest::Bend(1920 + 100, 2, 1200), convtest::Bend(1920 + 300, 2, 0)};
    return Song({{0, TenorSax, 60}, {1, TenorSax, 64, 10, 240, 200}, bent});
}

// Channels of one voice in a song, and the songs of a folder after the
// first, copy the rule that was compiled for the first of them: what they
// write is what compiling every channel's text afresh writes.
TEST_F(ConversionControllerTest, ChannelsAndSongsOfOneRuleTextWriteWhatAFreshCompileWrites)
{
    const Bytes saxes = ThreeSaxes();
    const auto convertAll = [&](Session& s, CQuarnRulCache* cache) {
        s.FixSeed(1);
        EXPECT_EQ(s.Start(folder.path, saxes, "saxes.mid"), AppStart::Running);
        s.EnableOnly({0, 1, 2});
        std::vector<std::vector<std::string>> texts;
        CVolantrixProc& proc = *s.control.GetProcessor();
        proc.SetRuleTextSink([&](const CLumoChInfo&, const std::vector<std::string>& lines) { texts.push_back(lines); });
        if (cache)
            proc.SetRuleCache(cache);
        s.control.OnConvert();
        EXPECT_EQ(s.control.GetRuns().back().converted, 3);
        EXPECT_EQ(texts.size(), 3u);
        if (texts.size() == 3) {
            EXPECT_EQ(texts[0], texts[1]);
            EXPECT_NE(texts[0], texts[2]);
        }
        return s.Written();
    };
    Bytes fresh;
    {
        Session s;
        CQuarnRulCache none(0);
        fresh = convertAll(s, &none);
    }
    {
        Session s;
        EXPECT_EQ(convertAll(s, nullptr), fresh);
        // The first sax's text is kept for the second, of the same preset;
        // the bent one, the last of it, keeps nothing.
        EXPECT_EQ(s.control.GetRuleCache().GetCount(), 1u);
        EXPECT_EQ(s.control.GetRuleCache().GetReuseCount(), 1u);
    }

    // A folder of the song and a second song of two saxes on other notes
    // (in the same note values, which the rule text holds), against each
    // song alone.
    const Bytes other = Song({{0, TenorSax, 57, 12}, {1, TenorSax, 69, 10, 240, 200}});
    std::vector<std::vector<std::string>> texts;
    const auto folderRun = [&](const fs::path& dir, const std::vector<std::pair<std::string, Bytes>>& songs) {
        fs::create_directories(dir);
        for (const auto& [name, bytes] : songs)
            std::ofstream(dir / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        Session s;
        ProcessorSetup setup;
        setup.seed = 1;
        setup.ruleText = [&](const CLumoChInfo&, const std::vector<std::string>& lines) { texts.push_back(lines); };
        s.control.SetProcessorSetup(setup);
        EXPECT_EQ(s.Start(folder.path, saxes, "start.mid"), AppStart::Running);
        const ConvertFolderResult result = s.Doc().ConvertFolder(dir.string());
        EXPECT_EQ(result.songsConverted, int(songs.size()));
        std::map<std::string, Bytes> written;
        for (const auto& [name, bytes] : songs)
            written[name] = ReadFile(dir / (fs::path(name).stem().string() + "_lumo.mid"));
        return std::make_pair(written, s.control.GetRuleCache().GetReuseCount());
    };
    const auto [both, bothReused] = folderRun(folder / "both", {{"a.mid", saxes}, {"b.mid", other}});
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3], texts[0]) << "the second song's sax assembles the first one's text";
    const auto [first, firstReused] = folderRun(folder / "first", {{"a.mid", saxes}});
    const auto [second, secondReused] = folderRun(folder / "second", {{"b.mid", other}});
    EXPECT_EQ(both.at("a.mid"), first.at("a.mid"));
    EXPECT_EQ(both.at("b.mid"), second.at("b.mid"));
    EXPECT_FALSE(both.at("b.mid").empty());
    EXPECT_EQ(bothReused, firstReused + secondReused + 1) << "the second song's first sax copies the first song's rule";
}

} // namespace
