// The conversion processor: the library check, the pattern table, one
// channel's road from the preset to the song (its rules really run), the
// XG part set-up messages it removes, refused selections and failures that
// leave the song as it was, the undo step per channel and the progress it
// reports.

#include "ConversionTestSupport.h"

#include "engine/control/QuarnProc.h"
#include "engine/work/QuarnUtil.h"
#include "rulegen/framework/RuleSmithDataFreeSet.h"
#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"
#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"
#include "rulegen/groups/vibrato/VibRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

namespace {

using namespace convtest;
using apptest::ScratchFolder;

// A preset of the data folder with a free rule text switched on, written
// into the program folder under its own name.
void WritePresetWithFreeText(const fs::path& folder, const std::string& name, const std::string& ruleText)
{
    CRuleSmithParamSet set;
    const RuleSmithLoadResult load = set.LoadFile(folder / name);
    ASSERT_TRUE(load.ok) << load.error;
    set.FreeSet().SetOn(TRUE);
    set.FreeSet().SetText(ruleText);
    set.FreeSet().SetPosition(0);
    const std::vector<uint8_t> bytes = set.Store();
    ASSERT_TRUE(WriteFileAtomically(folder / name, bytes).ok());
}

// Calls fn with every event record of the song, in song order.
template <class Fn>
void ForEachRecord(const CVolantrixDoc& doc, Fn fn)
{
    for (const CTrack* track : doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList())
            for (const CSongEvent* e : block->GetEventList())
                fn(e->Record());
}

// Every XG part message of the song as "part/address=value", in song order.
std::string XgMessages(const CVolantrixDoc& doc)
{
    std::string s;
    ForEachRecord(doc, [&](const SongEventRecord& r) {
        if (r.type != EventType::SysEx || r.size <= 6 || r.block[0] != 0x43 || r.block[3] != 0x08)
            return;
        if (!s.empty())
            s += ' ';
        s += std::to_string(r.block[4]) + "/" + std::to_string(r.block[5]) + "=" + std::to_string(r.block[6]);
    });
    return s;
}

// How many XG System On messages the song holds.
int XgSystemOnCount(const CVolantrixDoc& doc)
{
    int n = 0;
    ForEachRecord(doc, [&](const SongEventRecord& r) {
        n += r.type == EventType::SysEx && r.size > 5 && r.block[0] == 0x43 && r.block[3] == 0x00 &&
             r.block[4] == 0x00 && r.block[5] == 0x7E;
    });
    return n;
}

const std::string KeyUpRule = "#set:900\n#name:KeyUp\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)\n";

TEST(VolantrixProcLibraryTest, FindsEveryPresetAndPhraseFileAndNamesTheFirstMissing)
{
    struct Case {
        const char* name;
        std::vector<std::string> removed;
        std::vector<std::pair<std::string, std::string>> renamed;
        bool complete;
        std::string missing;
    };
    const Case cases[] = {
        {"everything there", {}, {}, true, ""},
        {"a phrase file", {"Lib/vib4-g02.mid"}, {}, false, "Lib/vib4-g02.mid"},
        {"the first phrase file", {"Lib/GlisDn.mid"}, {}, false, "Lib/GlisDn.mid"},
        {"the last preset", {"L96_12.pr5"}, {}, false, "L96_12.pr5"},
        {"a preset in the middle", {"04_3.pr5"}, {}, false, "04_3.pr5"},
        // The phrase files are tested before any preset.
        {"a preset and a phrase file", {"02.pr5", "Lib/vib4-g02.mid"}, {}, false, "Lib/vib4-g02.mid"},
        {"names in another case", {}, {{"57.pr5", "57.PR5"}, {"Lib/Sdn5nt.mid", "Lib/SDN5NT.MID"}}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        CopyProgramFiles(folder.path);
        for (const std::string& name : c.removed)
            fs::remove(folder / name);
        for (const auto& [from, to] : c.renamed)
            fs::rename(folder / from, folder / to);
        CVolantrixProc proc(folder.path);
        proc.CreateEngine();
        std::string missing;
        EXPECT_EQ(proc.CheckLibraryFiles(&missing), c.complete ? TRUE : FALSE);
        EXPECT_EQ(missing, c.complete ? std::string() : (folder / c.missing).string());
    }
}

// The phrase files the data check loads are those the generators write into
// rule texts with the presets of the folder: a preset that gives its
// hand-set vibrato a template of its own makes the check look for that one.
TEST(VolantrixProcLibraryTest, TheDataCheckLoadsThePhraseFilesThePresetsMakeTheRulesName)
{
    ScratchFolder folder;
    CopyProgramFiles(folder.path);
    EXPECT_EQ(CVolantrixProc::CheckDataFiles(folder.path), std::vector<std::string>{});

    CRuleSmithParamSet set;
    ASSERT_TRUE(set.LoadFile(folder / "04.pr5").ok);
    ASSERT_NE(set.Vibrato().Item(450), nullptr);
    set.Vibrato().Item(450)->SetSmfName("OwnVib.mid");
    const std::vector<uint8_t> stored = set.Store();
    ASSERT_TRUE(WriteFileAtomically(folder / "04.pr5", stored).ok());
    EXPECT_EQ(CVolantrixProc::CheckDataFiles(folder.path),
              std::vector<std::string>{"The phrase-library file \"OwnVib.mid\" is missing from '" +
                                       (folder / "Lib").string() + "'. The preset '" + (folder / "04.pr5").string() +
                                       "' names it as the LibName of its Vibrato set 450 \"VibConv\"."});
    // A template that is there but does not read names the preset too.
    folder.Write("Lib/OwnVib.mid", {'M', 'T'});
    const std::vector<std::string> unreadable = CVolantrixProc::CheckDataFiles(folder.path);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_NE(unreadable[0].find("OwnVib.mid"), std::string::npos) << unreadable[0];
    EXPECT_NE(unreadable[0].find("The preset '" + (folder / "04.pr5").string() + "' names it"), std::string::npos)
        << unreadable[0];
    fs::remove(folder / "Lib" / "OwnVib.mid");

    fs::copy_file(folder / "Lib" / "vibfree.mid", folder / "Lib" / "ownvib.MID");
    EXPECT_EQ(CVolantrixProc::CheckDataFiles(folder.path), std::vector<std::string>{});
}

TEST(VolantrixProcLibraryTest, WithoutAnEngineNothingIsChecked)
{
    CVolantrixProc proc(DataDir());
    EXPECT_FALSE(proc.CheckLibraryFiles());
    EXPECT_EQ(CVolantrixProc::PresetFileNames().size(), 58u); // one name is tested twice
    EXPECT_EQ(CVolantrixProc::LibraryFileNames().size(), 5u);
}

TEST(VolantrixProcPatternTableTest, AnEmptyFileGivesNoTableAndADamagedOneIsReported)
{
    struct Case {
        const char* name;
        Bytes bytes;
        bool table;
        bool reported;
    };
    const Case cases[] = {
        {"the data folder's", ReadFile(DataDir() / "Ptn.rtb"), true, false},
        {"empty", {}, false, false},
        {"a count past the end", {5, 0, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        CopyProgramFiles(folder.path);
        fs::remove(folder / "Ptn.rtb");
        std::ofstream(folder / "Ptn.rtb", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        Session s(folder.path);
        ASSERT_EQ(s.Start(folder.path, Song({{0, SteelGuitar}})), AppStart::Running);
        EXPECT_EQ(s.control.GetProcessor()->GetPatternTable() != nullptr, c.table);
        EXPECT_EQ(s.Said("Ptn.rtb"), c.reported);
    }
}

// The conversion core seeds the random generator from the clock as it is
// made; a conversion given a seed must still draw the seeded sequence, or
// "--seed" would not make two conversions alike.
TEST(VolantrixProcSeedTest, TheEnginesSeedHoldsPastTheCreationOfTheConversionCore)
{
    CQuarnUtil::SeedRand(4242);
    std::vector<int> seeded;
    for (int i = 0; i < 8; ++i)
        seeded.push_back(CQuarnUtil::Rand());

    CVolantrixProc proc(DataDir());
    proc.CreateEngine(nullptr, {}, 4242);
    proc.CreateCore(1);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(CQuarnUtil::Rand());
    EXPECT_EQ(drawn, seeded);
    proc.CreateCore(0);
}

TEST(VolantrixProcReadTest, ThePhraseThinningGridIsCutTowardZeroAndHeldToTheIntRange)
{
    struct Case {
        double time;
        ULONG ticks;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case c : {Case{479.9, 479}, Case{-0.5, 0}, Case{-2.5, ULONG(-2)}, Case{1e30, 0x7FFFFFFFu},
                         Case{-1e30, 0x80000000u}, Case{std::numeric_limits<double>::infinity(), 0x7FFFFFFFu},
                         Case{nan, 0}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(CVolantrixProc::PhraseThinningTicks(c.time), c.ticks);
    }
}

class VolantrixProcConvertTest : public ::testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(VolantrixProcConvertTest, TheChannelsPresetRulesRunAndTheResultIsWrittenBack)
{
    CopyProgramFiles(folder.path);
    Session probe(folder.path);
    ASSERT_EQ(probe.Start(folder.path, Song({{3, BrassSection}})), AppStart::Running);
    const std::string preset = probe.Channel(3).GetPrmFileName();
    WritePresetWithFreeText(folder.path, preset, KeyUpRule);

    Session s(folder.path);
    const Bytes song = Song({{0, SteelGuitar, 52}, {3, BrassSection, 60}});
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({3});
    const FileNotes before = ReadNotes(song);
    CVolantrixProc& proc = *s.control.GetProcessor();
    std::vector<std::string> handed;
    proc.SetRuleTextSink([&](const CLumoChInfo&, const std::vector<std::string>& lines) { handed = lines; });
    ASSERT_EQ(s.control.SelectChannel(1), 3);
    ASSERT_TRUE(proc.Convert(&s.Channel(3)));

    // The loader got the lines the sink saw, the free text among them.
    const CExStringList& loaded = *proc.GetEngine()->GetStrRulList();
    ASSERT_EQ(loaded.size(), handed.size());
    EXPECT_TRUE(std::equal(handed.begin(), handed.end(), loaded.begin()));
    EXPECT_NE(std::find(handed.begin(), handed.end(), "#exp1:CQuarnExpKeySft(1{_thisEvnt},2)"), handed.end());

    FileNotes after = ReadNotes(s.Written());
    std::vector<NoteAt> brass, guitar, guitarBefore, brassBefore;
    for (const NoteAt& n : after.notes)
        (n.channel == 3 ? brass : guitar).push_back(n);
    for (const NoteAt& n : before.notes)
        (n.channel == 3 ? brassBefore : guitarBefore).push_back(n);
    ASSERT_EQ(brass.size(), brassBefore.size());
    for (size_t i = 0; i < brass.size(); ++i) {
        EXPECT_EQ(brass[i].key, brassBefore[i].key + 2);
        EXPECT_NE(brass[i].velocity, 0);
    }
    ASSERT_EQ(guitar.size(), guitarBefore.size());
    for (size_t i = 0; i < guitar.size(); ++i)
        EXPECT_EQ(guitar[i].key, guitarBefore[i].key);
    // The part plays its target voice.
    ASSERT_FALSE(after.programs[3].empty());
    EXPECT_EQ(after.programs[3].front(), std::make_pair(int(s.Channel(3).m_byMsb), int(s.Channel(3).m_byPro)));
    EXPECT_EQ(s.Channel(3).m_bPitchBend, FALSE);
}

// Of the eight notes of a channel's track, those given (counted from 0) are
// the song's only selection.
void SelectNotes(CVolantrixDoc& d, int channel, std::initializer_list<size_t> which)
{
    d.ClearSelections();
    const POSITION track = d.GetChannelTrack(channel);
    const POSITION block = d.GetFirstBlockPos(track);
    std::vector<POSITION> notes;
    for (int i = 0; i < d.GetEventCount(track, block); ++i) {
        const POSITION at = d.GetEventAt(track, block, i);
        SongEventRecord rec;
        ASSERT_TRUE(d.GetEvent(track, block, at, rec));
        if (rec.type == EventType::Note)
            notes.push_back(at);
    }
    ASSERT_EQ(notes.size(), 8u);
    for (size_t n : which)
        d.SelectEvent(track, block, notes[n]);
}

// Selected notes, with no block selected: the part's notes from the first
// selected note to the end of the last are converted and replaced; the rules
// read the notes around them too, which stay in the song once, as they were.
TEST_F(VolantrixProcConvertTest, SelectedNotesAreConvertedAndTheNotesAroundThemStayOnce)
{
    CopyProgramFiles(folder.path);
    Session probe(folder.path);
    ASSERT_EQ(probe.Start(folder.path, Song({{3, BrassSection}})), AppStart::Running);
    WritePresetWithFreeText(folder.path, probe.Channel(3).GetPrmFileName(), KeyUpRule);

    Session s(folder.path);
    const Bytes song = Song({{0, SteelGuitar, 52}, {3, BrassSection, 60}});
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    SelectNotes(s.Doc(), 3, {2, 4});
    ASSERT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(3)));

    const auto brassOf = [](const Bytes& file) {
        std::vector<NoteAt> out;
        for (const NoteAt& n : ReadNotes(file).notes)
            if (n.channel == 3)
                out.push_back(n);
        std::sort(out.begin(), out.end(), [](const NoteAt& a, const NoteAt& b) { return a.onset < b.onset; });
        return out;
    };
    const std::vector<NoteAt> brass = brassOf(s.Written()), before = brassOf(song);
    ASSERT_EQ(brass.size(), before.size());
    for (size_t i = 0; i < brass.size(); ++i) {
        SCOPED_TRACE(i);
        if (i >= 2 && i <= 4) {
            EXPECT_EQ(brass[i].key, before[i].key + 2);
        } else {
            EXPECT_EQ(brass[i], before[i]);
        }
    }
}

// A brass section's selected notes get the release that lifts or drops the
// end of each note, their last one too; the notes after the selection stay
// as the song had them and sound with the wheel as the song had it, at the
// centre from their first start to the end, where the centre a beat after
// the last converted note came after the first of them had begun.
TEST_F(VolantrixProcConvertTest, TheNotesAfterSelectedNotesSoundWithTheWheelAtTheCentre)
{
    Session s(DataDir());
    s.FixSeed(1);
    s.control.CreateProcessor();
    // Eight notes a beat apart, each 300 ticks long: the next begins 180
    // ticks after one ends.
    const Bytes song = Song({{3, BrassSection, 60, 8, 480, 300}});
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    SelectNotes(s.Doc(), 3, {2, 3, 4});
    ASSERT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(3)));

    // The written song's notes and bends of the part's channel, in time order.
    smftest::TestDoc written;
    ASSERT_TRUE(written.Read(s.Written())) << written.LastMessage();
    std::vector<std::pair<long, long>> played; // onset, end
    std::vector<std::pair<long, int>> bends;   // time, value
    for (const CTrack* t : written.doc.GetTrackList())
        for (const CBlock* b : t->GetBlockList())
            for (const CSongEvent* e : b->GetEventList()) {
                const SongEventRecord& r = e->Record();
                if (r.channel != 3)
                    continue;
                const long at = b->GetStart() + r.time;
                if (r.type == EventType::Note)
                    played.push_back({at, at + r.length});
                else if (r.type == EventType::PitchBend)
                    bends.push_back({at, (int(r.data[1]) << 7 | r.data[0]) - 8192});
            }
    std::sort(played.begin(), played.end());
    std::stable_sort(bends.begin(), bends.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(played.size(), 8u);
    ASSERT_FALSE(bends.empty()) << "the converted notes are bent";
    const auto wheelAt = [&](long tick) {
        int value = 0;
        for (const auto& [time, v] : bends)
            if (time <= tick)
                value = v;
        return value;
    };
    EXPECT_NE(wheelAt(played[4].second), 0) << "the last converted note's release is bent to its end";
    for (size_t i = 5; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wheelAt(played[i].first), 0);
        EXPECT_EQ(wheelAt(played[i].second), 0);
    }
    EXPECT_EQ(bends.back().second, 0);
    EXPECT_GT(bends.back().first, played[4].second) << "the centre comes after the last converted note";
}

TEST_F(VolantrixProcConvertTest, AFailingExpressionIsAWarningAndThePartIsStillWrittenBack)
{
    // Every note is raised a tone and the notes but those at key 62 (which
    // break the second set) are deleted twice: the second deletions find
    // their notes gone.
    CopyProgramFiles(folder.path);
    Session probe(folder.path);
    ASSERT_EQ(probe.Start(folder.path, Song({{3, BrassSection}})), AppStart::Running);
    WritePresetWithFreeText(folder.path, probe.Channel(3).GetPrmFileName(),
                            KeyUpRule + "#set:901\n#name:DropTop\n#val1:_thisEvnt.Key - 62\n"
                                        "#func1:CQuarnSrchBreak(_val1)\n#prob:1\n#exp1:CQuarnExpDel(1{_thisEvnt})\n"
                                        "#exp2:CQuarnExpDel(1{_thisEvnt})\n");

    Session s(folder.path);
    const Bytes song = Song({{3, BrassSection, 60}});
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    const FileNotes before = ReadNotes(song);
    ASSERT_EQ(s.control.SelectChannel(1), 3);
    ASSERT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(3)));

    std::vector<int> keys, keysBefore;
    for (const NoteAt& n : ReadNotes(s.Written()).notes)
        keys.push_back(n.key);
    for (const NoteAt& n : before.notes)
        if (n.key == 62)
            keysBefore.push_back(n.key + 2);
    EXPECT_EQ(keys, keysBefore) << "the rest of the part is converted";
    EXPECT_EQ(s.Doc().GetUndoCount(), 1);

    const std::vector<CAutoAppUi::Shown> shown = s.ui.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.rfind("Channel 4: some expressions could not be applied", 0), 0u) << shown[0].text;
    EXPECT_NE(shown[0].text.find("\nCQuarnExpDel failed in ConvToWrk2: 4 expressions"), std::string::npos)
        << shown[0].text;
    EXPECT_EQ(shown[0].type & 0xF0, UINT(MessageType::IconWarning));
}

TEST_F(VolantrixProcConvertTest, TheRandomPickingNoiseOfAGuitarPlaysOnAChannelOfItsOwn)
{
    // The guitar preset with the random picking noise on every note, its key
    // fixed at 65 and its level at 64.
    CopyProgramFiles(folder.path);
    Session probe(folder.path);
    ASSERT_EQ(probe.Start(folder.path, Song({{0, SteelGuitar, 64}})), AppStart::Running);
    const fs::path preset = folder.path / probe.Channel(0).GetPrmFileName();
    {
        CRuleSmithParamSet set;
        const RuleSmithLoadResult load = set.LoadFile(preset);
        ASSERT_TRUE(load.ok) << load.error;
        set.Timbre().m_bFNois2 = 1;
        set.Timbre().m_dFNois2Pro = 1.0;
        set.Timbre().m_cFNois2Rnd = 0;
        set.Timbre().m_sFNois2Vol = -4;
        ASSERT_TRUE(WriteFileAtomically(preset, set.Store()).ok());
    }

    // Keys 64 to 68 lie on the first string: the part keeps one channel.
    // The rate is drawn afresh for every note, and at 100 percent a draw at
    // the top of its range still lets a note go without noise: one fixed
    // sequence keeps the run the same every time.
    Session s(folder.path);
    s.FixSeed();
    const Bytes song = Song({{0, SteelGuitar, 64}, {3, BrassSection, 60}});
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({0});
    ASSERT_EQ(s.control.SelectChannel(1), 0);
    ASSERT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(0)));

    // One channel plays bank 0, program 120, beside the guitar's channels
    // (the Lumo voice, string by string) and the brass's: it holds a
    // 50-tick note on key 65 at velocity 60 for each guitar note, starting
    // 50 ticks before the converted note.
    const FileNotes before = ReadNotes(song);
    FileNotes after = ReadNotes(s.Written());
    const long tick = after.division / 480;
    std::set<int> layers;
    for (const auto& [ch, programs] : after.programs)
        if (!programs.empty() && programs.front() == std::make_pair(0, 120))
            layers.insert(ch);
    ASSERT_EQ(layers.size(), 1u);
    const int layer = *layers.begin();
    EXPECT_NE(layer, 3);
    std::vector<NoteAt> noise;
    std::multiset<long> guitarOnsets;
    for (const NoteAt& n : after.notes)
        if (n.channel == layer)
            noise.push_back(n);
        else if (n.channel != 3)
            guitarOnsets.insert(n.onset);
    const auto count = [](const FileNotes& f, int ch) {
        return size_t(std::count_if(f.notes.begin(), f.notes.end(), [ch](const NoteAt& n) { return n.channel == ch; }));
    };
    ASSERT_EQ(noise.size(), count(before, 0));
    for (const NoteAt& n : noise) {
        SCOPED_TRACE(n.onset);
        EXPECT_EQ(n.key, 65);
        EXPECT_EQ(n.velocity, 60);
        EXPECT_EQ(n.length, 50 * tick);
        EXPECT_EQ(guitarOnsets.count(n.onset + 50 * tick), 1u);
    }
    EXPECT_EQ(guitarOnsets.size(), count(before, 0));
    EXPECT_EQ(count(after, 3), count(before, 3));
}

TEST_F(VolantrixProcConvertTest, TheSetUpMessagesOfTheConvertedPartGoAndBendRangeStaysWithABend)
{
    // Part 1 is converted, part 2 not; address 35 is the bend range, 5
    // mono/poly, 12 and 13 velocity sense, 7 the volume.
    const std::vector<At> setup = {XgSystemOn(0),        XgPart(100, 0, 35, 12), XgPart(110, 0, 5, 0),
                                   XgPart(120, 0, 12, 80), XgPart(130, 0, 13, 70), XgPart(140, 0, 7, 90),
                                   XgPart(150, 1, 35, 12), XgPart(160, 1, 5, 0)};
    // Keys 64 to 68 lie on the first string: the part stays one layer on its
    // own channel. Keys 52 to 56 lie on two other strings, which play on
    // channels 3 and 4 (1 is the bass's, 2 goes to the string between them):
    // each gets part 0's own messages addressed to it, and channel 0 keeps
    // everything else the track held, part 1's messages among it.
    struct Case {
        const char* name;
        int key;
        std::vector<At> bends;
        std::string kept;
        BOOL pitchBend;
    };
    const Case cases[] = {
        {"one string, no bend", 64, {}, "0/7=90 1/35=12 1/5=0", FALSE},
        {"one string, a bend away from the centre", 64, {Bend(2000, 0, 300), Bend(2100, 0, 0)},
         "0/35=12 0/7=90 1/35=12 1/5=0", TRUE},
        {"strings, no bend", 52, {}, "0/7=90 3/7=90 4/7=90 1/35=12 1/5=0", FALSE},
        {"strings, a bend at the centre", 52, {Bend(2000, 0, 0)}, "0/7=90 3/7=90 4/7=90 1/35=12 1/5=0", FALSE},
        {"strings, a bend away from the centre", 52, {Bend(2000, 0, 300), Bend(2100, 0, 0)},
         "0/35=12 3/35=12 4/35=12 0/7=90 3/7=90 4/7=90 1/35=12 1/5=0", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        Part guitar{0, SteelGuitar, c.key};
        guitar.extra = setup;
        guitar.extra.insert(guitar.extra.end(), c.bends.begin(), c.bends.end());
        ASSERT_EQ(s.Start(folder.path, Song({guitar, {1, FingerBass, 40}})), AppStart::Running);
        s.EnableOnly({0});
        const std::string before = XgMessages(s.Doc());
        ASSERT_EQ(s.control.SelectChannel(1), 0);
        ASSERT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(0)));
        EXPECT_EQ(XgMessages(s.Doc()), c.kept);
        EXPECT_EQ(XgSystemOnCount(s.Doc()), 1);
        EXPECT_EQ(s.Channel(0).m_bPitchBend, c.pitchBend);
        // The removal belongs to the channel's one step.
        EXPECT_EQ(s.Doc().GetUndoCount(), 1);
        ASSERT_TRUE(s.Doc().Undo());
        EXPECT_EQ(XgMessages(s.Doc()), before);
    }
}

// A part's velocity sense may be set on any track: here the bass's offset
// lies on the guitar's track, outside the converted block, and still shapes
// the bass's playing (the message itself goes, as a set-up message does).
// Selected along with the block, the message counts as well: blocks come
// first when both are selected.
TEST_F(VolantrixProcConvertTest, TheVelocityOffsetOfThePartIsReadFromAnotherChannelsTrack)
{
    const auto bassAfter = [&](int offset, bool selectMessage) {
        Session s;
        ProcessorSetup setup;
        setup.seed = 7; // every song draws the same numbers
        s.control.SetProcessorSetup(std::move(setup));
        Part guitar{0, SteelGuitar, 52};
        guitar.extra = {XgPart(100, 1, 13, offset)};
        EXPECT_EQ(s.Start(folder.path, Song({guitar, {1, FingerBass, 40}})), AppStart::Running);
        s.EnableOnly({1});
        EXPECT_EQ(s.control.SelectChannel(1), 1);
        if (selectMessage) {
            CVolantrixDoc& d = s.Doc();
            const POSITION track = d.GetChannelTrack(0);
            const POSITION block = d.GetFirstBlockPos(track);
            for (int i = 0; i < d.GetEventCount(track, block); ++i) {
                const POSITION at = d.GetEventAt(track, block, i);
                SongEventRecord rec;
                EXPECT_TRUE(d.GetEvent(track, block, at, rec));
                if (rec.type == EventType::SysEx && rec.size > 6 && rec.block[3] == 0x08)
                    d.SelectEvent(track, block, at);
            }
        }
        EXPECT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(1)));
        EXPECT_EQ(XgMessages(s.Doc()), "") << "the bass's offset went with its part's set-up";
        std::vector<NoteAt> out;
        for (const NoteAt& n : ReadNotes(s.Written()).notes)
            if (n.channel == 1)
                out.push_back(n);
        return out;
    };
    const std::vector<NoteAt> plain = bassAfter(64, false);
    const std::vector<NoteAt> offset = bassAfter(20, false);
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.size(), offset.size());
    EXPECT_NE(plain, offset);
    EXPECT_EQ(bassAfter(20, true), offset);
    EXPECT_EQ(bassAfter(64, true), plain);
}

TEST_F(VolantrixProcConvertTest, AFailureAfterTheSetUpMessagesWentLeavesTheSongAsItWas)
{
    CopyProgramFiles(folder.path);
    Session probe(folder.path);
    ASSERT_EQ(probe.Start(folder.path, Song({{0, SteelGuitar}})), AppStart::Running);
    // A rule set the loader refuses: the failure comes after the reading.
    WritePresetWithFreeText(folder.path, probe.Channel(0).GetPrmFileName(),
                            "#set:1\n#prob:1\n#exp1:CQuarnExpNoSuchThing(1{_thisEvnt},2)\n");

    Session s(folder.path);
    Part guitar{0, SteelGuitar, 52};
    guitar.extra = {XgPart(100, 0, 5, 0), XgPart(110, 0, 12, 80)};
    ASSERT_EQ(s.Start(folder.path, Song({guitar})), AppStart::Running);
    const Bytes before = s.Written();
    ASSERT_EQ(s.control.SelectChannel(1), 0);
    EXPECT_FALSE(s.control.GetProcessor()->Convert(&s.Channel(0)));
    EXPECT_TRUE(s.Said("Channel 1: the rule text could not be loaded."));
    EXPECT_EQ(s.Written(), before);
    EXPECT_EQ(s.Doc().GetUndoCount(), 0);
}

TEST_F(VolantrixProcConvertTest, AMissingOrDamagedPresetConvertsNothing)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        std::string said;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }, "Cannot find selected rule type."},
        {"cut short",
         [](const fs::path& p) {
             Bytes b = ReadFile(p);
             b.resize(b.size() / 2);
             ASSERT_TRUE(WriteFileAtomically(p, b).ok());
         },
         ".pr5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        CopyProgramFiles(scratch.path);
        Session s(scratch.path);
        ASSERT_EQ(s.Start(scratch.path, Song({{4, TenorSax, 60}})), AppStart::Running);
        const Bytes before = s.Written();
        c.spoil(scratch / s.Channel(4).GetPrmFileName());
        ASSERT_EQ(s.control.SelectChannel(1), 4);
        EXPECT_FALSE(s.control.GetProcessor()->Convert(&s.Channel(4)));
        EXPECT_TRUE(s.Said("Channel 5: ")) << ::testing::PrintToString(s.Messages());
        EXPECT_TRUE(s.Said(c.said)) << ::testing::PrintToString(s.Messages());
        EXPECT_EQ(s.Written(), before);
    }
}

// Presets given in memory (the inert-set check's) take the place of the
// program folder's files for the names the source answers; for the others
// the folder's file is read.
TEST_F(VolantrixProcConvertTest, APresetGivenInMemoryTakesThePlaceOfTheFoldersFile)
{
    CopyProgramFiles(folder.path);
    const Bytes song = Song({{4, TenorSax, 60}});
    std::string name;
    Bytes withKeyUp;
    {
        Session probe(folder.path);
        ASSERT_EQ(probe.Start(folder.path, song, "probe.mid"), AppStart::Running);
        name = probe.Channel(4).GetPrmFileName();
        CRuleSmithParamSet set;
        ASSERT_TRUE(set.LoadFile(folder.path / name).ok);
        set.FreeSet().SetOn(TRUE);
        set.FreeSet().SetText(KeyUpRule);
        set.FreeSet().SetPosition(0);
        withKeyUp = set.Store();
    }
    Bytes cutShort = withKeyUp;
    cutShort.resize(cutShort.size() / 2);
    struct Case {
        const char* name;
        std::optional<Bytes> given;
        bool converted;
        bool keysUp;       // the given preset's rule text was loaded
        std::string said;  // a part of a message
    };
    const Case cases[] = {
        {"given", withKeyUp, true, true, ""},
        {"not given: the folder's", std::nullopt, true, false, ""},
        {"given cut short", cutShort, false, false, name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        CopyProgramFiles(scratch.path);
        Session s(scratch.path);
        ProcessorSetup setup;
        setup.presets = [&](const std::string& fileName) -> std::optional<Bytes> {
            return fileName == name ? c.given : std::nullopt;
        };
        s.control.SetProcessorSetup(std::move(setup));
        ASSERT_EQ(s.Start(scratch.path, song), AppStart::Running);
        const Bytes before = s.Written();
        s.EnableOnly({4});
        ASSERT_EQ(s.control.SelectChannel(1), 4);
        EXPECT_EQ(s.control.GetProcessor()->Convert(&s.Channel(4)), c.converted);
        if (!c.said.empty())
            EXPECT_TRUE(s.Said(c.said)) << ::testing::PrintToString(s.Messages());
        if (!c.converted) {
            EXPECT_EQ(s.Written(), before);
            continue;
        }
        // The loader got the given preset's rule text.
        const CExStringList& loaded = *s.control.GetProcessor()->GetEngine()->GetStrRulList();
        EXPECT_EQ(std::find(loaded.begin(), loaded.end(), "#name:KeyUp") != loaded.end(), c.keysUp);
    }
}

TEST_F(VolantrixProcConvertTest, RefusedSelectionsAreReportedAndChangeNothing)
{
    // Track indexes: 1 guitar (channel 1), 2 brass (channel 4), 3 brass
    // without notes (channel 5).
    Part empty{4, BrassSection, 60, 0};
    const Bytes song = Song({{0, SteelGuitar, 52}, {3, BrassSection, 60}, empty});
    struct Case {
        const char* name;
        std::function<void(CVolantrixDoc&)> select;
        int channel;
        std::string said;
    };
    const Case cases[] = {
        {"nothing selected", [](CVolantrixDoc& d) { d.ClearSelections(); }, 3, "nothing is selected"},
        {"blocks on two tracks",
         [](CVolantrixDoc& d) {
             d.SelectTrack(d.GetChannelTrackIndex(0));
             const POSITION t = d.GetChannelTrack(3);
             d.SelectBlock(t, d.GetFirstBlockPos(t));
         },
         3, "more than one track"},
        {"a block without notes on a brass channel",
         [](CVolantrixDoc& d) { d.SelectTrack(d.GetChannelTrackIndex(4)); }, 4, "holds no note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
        const Bytes before = s.Written();
        c.select(s.Doc());
        EXPECT_FALSE(s.control.GetProcessor()->Convert(&s.Channel(c.channel)));
        EXPECT_TRUE(s.Said(c.said)) << ::testing::PrintToString(s.Messages());
        EXPECT_EQ(s.Written(), before);
        EXPECT_EQ(s.Doc().GetUndoCount(), 0);
    }
}

TEST_F(VolantrixProcConvertTest, EachChannelReportsItsProgressInOrder)
{
    Session s;
    ASSERT_EQ(s.Start(folder.path, Song({{0, SteelGuitar, 52}})), AppStart::Running);
    struct Recorder : IProcView {
        int StepBusyAnimation(int value) override
        {
            if (value != 0)
                values.push_back(value);
            return 0;
        }
        LONG GetNoteValue() const override { return 720; }
        std::vector<int> values;
    } recorder;
    CVolantrixProc& proc = *s.control.GetProcessor();
    proc.SetView(&recorder);
    ASSERT_EQ(s.control.SelectChannel(1), 0);
    ASSERT_TRUE(proc.Convert(&s.Channel(0)));
    EXPECT_EQ(recorder.values, (std::vector<int>{10, 10, 20, 50, 90, 100}));
    // The view's note value became the group time of the conversion.
    EXPECT_EQ(proc.GetCommonGrpTime(), 720u);
}

TEST_F(VolantrixProcConvertTest, WithoutAnEngineTheChannelIsReportedAndKeepsItsPitchBendFlag)
{
    Session s;
    ASSERT_EQ(s.Start(folder.path, Song({{0, SteelGuitar, 52}})), AppStart::Running);
    CVolantrixProc proc(DataDir());
    proc.SetHost(&s.Doc());
    s.Channel(0).m_bPitchBend = TRUE;
    EXPECT_FALSE(proc.Convert(&s.Channel(0)));
    EXPECT_TRUE(s.Said("Cannot perform processing right now."));
    EXPECT_EQ(s.Channel(0).m_bPitchBend, FALSE);
}

} // namespace

