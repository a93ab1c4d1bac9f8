// The inert-switch check. First the check itself, on a preset and a song
// made here: it tells a set that acts from one that is not even written and
// from one that is written but changes nothing, whatever random numbers the
// sets draw. Then every preset of the tables on its family's song, against
// the sets recorded in tests/tools/inertsets/InertSets.txt: a line
// "<preset> inert|unwritten|failing <set> ..." per kind that holds sets, no
// line for a kind that holds none (the goal: an empty file).
//
// A change that makes a set act, switches it off or changes a figure song
// records the file anew on purpose:
//
//     VOLANTRIX_RECORD_INERT_SETS=1 build/tests/tools/inertsets/inertsets_tests --gtest_filter='*Guitar*'
//
// rewrites the lines of the presets it ran (here the guitar family's) and
// keeps the others; review its diff and commit it with the change.

#include "app/core/LumoVoiceTable.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "tools/datagen/MidiFileBytes.h"
#include "tools/music/InertSets.h"
#include "tools/music/SongNotes.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kRecordFile = VOLANTRIX_INERT_SETS;

fs::path Scratch(const std::string& name)
{
    return fs::temp_directory_path() / ("vx_inertsets_test_" + std::to_string(::getpid()) + "_" + name);
}

// --- The recorded file ----------------------------------------------------------

using Recorded = std::map<std::string, std::vector<std::string>>; // preset -> its lines

Recorded ReadRecorded(std::istream& in)
{
    Recorded recorded;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        recorded[line.substr(0, line.find(' '))].push_back(line);
    }
    return recorded;
}

std::string WriteRecorded(const Recorded& recorded)
{
    std::string text = "# Switched-on sets of each preset that change nothing in its family's figure song\n"
                       "# (tests/tools/inertsets/InertSetsTest.cpp says how to record them anew).\n";
    for (const auto& [preset, lines] : recorded)
        for (const std::string& line : lines)
            text += line + "\n";
    return text;
}

// Replaces the lines of one preset in the file; other test processes may do
// the same at the same time (ctest runs a process per preset), so the file
// is rewritten under a lock, on a file that stays where it is.
void RecordPreset(const std::string& preset, const std::vector<std::string>& lines)
{
    const std::string lockName = (fs::temp_directory_path() / "vx_inertsets_record.lock").string();
    const int lock = ::open(lockName.c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(lock, 0) << lockName;
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    Recorded recorded;
    {
        std::ifstream in(kRecordFile);
        recorded = ReadRecorded(in);
    }
    recorded.erase(preset);
    if (!lines.empty())
        recorded[preset] = lines;
    const std::string temporary = std::string(kRecordFile) + ".new";
    std::ofstream(temporary) << WriteRecorded(recorded);
    fs::rename(temporary, kRecordFile);
    ::flock(lock, LOCK_UN);
    ::close(lock);
}

TEST(InertSetLines, TheLinesGoThroughTheFileUnchanged)
{
    InertSetReport r;
    r.preset = "04_8.pr5";
    r.inert = {2, 233};
    r.unwritten = {160};
    r.failing = {104};
    const std::vector<std::string> lines = InertSetLines(r);
    EXPECT_EQ(lines, std::vector<std::string>({"04_8.pr5 inert 2 233", "04_8.pr5 unwritten 160", "04_8.pr5 failing 104"}));
    const Recorded recorded = {{"04_8.pr5", lines}, {"83_1.pr5", {"83_1.pr5 inert 1"}}};
    std::istringstream in(WriteRecorded(recorded));
    EXPECT_EQ(ReadRecorded(in), recorded);

    // A preset with nothing inert has no line; one that could not be checked
    // says why.
    r.inert = r.unwritten = r.failing = {};
    EXPECT_TRUE(InertSetLines(r).empty());
    r.error = "no song";
    EXPECT_EQ(InertSetLines(r), std::vector<std::string>({"04_8.pr5 error no song"}));
}

// --- The check on a fixture --------------------------------------------------------

// Two bars of a clean guitar ending on a held chord: a few chords and single
// notes; bent, its first single note is bent up a tone and back.
ArticulationSong SmallGuitarSong(bool bent = false)
{
    MidiFileBytes song(480);
    const int conductor = song.AddTrack(), part = song.AddTrack();
    song.Meta(conductor, 0, 0x58, {4, 2, 24, 8});
    song.Meta(conductor, 0, 0x51, {0x07, 0xA1, 0x20});
    song.Channel(part, 0, 0xC0, 0, 27);
    const uint8_t chord[] = {48, 52, 55, 60, 64};
    for (uint32_t beat = 0; beat < 4; ++beat)
        for (uint8_t key : chord)
            song.Note(part, beat * 480, 0, key, uint8_t(beat % 2 ? 70 : 110), 400);
    song.Note(part, 1920, 0, 67, 96, 460);
    if (bent) {
        song.Channel(part, 2000, 0xE0, 0, 0, 0x7F);
        song.Channel(part, 2300, 0xE0, 0, 0, 0x40);
    }
    song.Note(part, 2400, 0, 69, 90, 900);
    for (uint8_t key : chord)
        song.Note(part, 3840, 0, key, 100, 1920);
    song.EndAt(conductor, 5760);
    song.EndAt(part, 5760);
    return {bent ? "small_guitar_bent.mid" : "small_guitar.mid", "chords and notes", 27, song.Bytes()};
}

// A clean-guitar preset with the sets the test looks at switched on and most
// others off: the ritardando (161), which slows the song's end, the Pedal
// group's set (184), which only keyboards write, the Lumo cutting mute on the
// dead layer (233), whose rhythm pattern is empty unless a preset fills it,
// so that it draws its random flips and marks nothing, and the random
// velocity (51), which acts through the numbers it draws: with the sequence
// moving, switching 233 off would change the velocities 51 gives.
std::vector<uint8_t> SmallGuitarPreset()
{
    CRuleSmithParamSet set;
    set.m_iCategory = 0;
    set.m_iVoiceKind = 2;
    const int type = 5;
    const LumoVoice::Record& voice = LumoVoice::GetRecord(LumoVoice::RecordOfType(type));
    CRuleSmithDataLumo& lumo = set.Lumo();
    lumo.SetProName(LumoVoice::TypeName(type, false));
    lumo.SetProNum(static_cast<signed char>(voice.program));
    lumo.SetBSelMsb(static_cast<signed char>(voice.msb));
    lumo.SetBSelLsb(static_cast<signed char>(voice.lsb));
    const int kinds[] = {1, 2, 3, 6, 7, 8, 9, 10};
    for (int slot = 0; slot < CRuleSmithDataLumo::kSlots; ++slot) {
        const bool used = slot < 8;
        lumo.SetChkLumo(slot, used ? 1 : 0);
        lumo.SetCmbLumo(slot, used ? kinds[slot] : 0);
        lumo.SetVeloMin(slot, 0, static_cast<signed char>(used ? 1 + 16 * slot : 1));
        lumo.SetVeloMax(slot, 0, static_cast<signed char>(used ? 16 + 16 * slot - (slot == 7 ? 1 : 0) : 127));
    }
    set.SetAllSetOn(0);
    for (int setNo : {161, 184, 233, 51, 13})
        set.SetSetOn(setNo, 1);
    // The vibrato (13) is written only for a channel without pitch bend: the
    // check must assemble the texts with the channel's own flag.
    set.Common().m_bPbProc = 0;
    return set.Store();
}

TEST(InertSetCheckTest, TellsASetThatActsFromOneNotWrittenAndOneThatChangesNothing)
{
    const fs::path scratch = Scratch("fixture");
    {
        InertSetCheck check(VOLANTRIX_DATA_DIR, scratch);
        const InertSetFamily family{"small guitar", {"04.pr5"}, {SmallGuitarSong()}};
        const InertSetReport r = check.Check({"04.pr5", 5, SmallGuitarPreset()}, family);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.family, "small guitar");
        const auto holds = [](const std::vector<int>& sets, int setNo) {
            return std::find(sets.begin(), sets.end(), setNo) != sets.end();
        };
        for (int setNo : {161, 184, 233, 51})
            EXPECT_TRUE(holds(r.switchedOn, setNo)) << setNo;
        EXPECT_TRUE(holds(r.unwritten, 184));
        EXPECT_TRUE(holds(r.inert, 233));
        for (const std::vector<int>* kind : {&r.unwritten, &r.inert, &r.failing})
            for (int acting : {161, 51})
                EXPECT_FALSE(holds(*kind, acting)) << acting;
        EXPECT_TRUE(r.failing.empty());
        // The unwritten set was found by its rule text, not converted: the
        // preset converts in both draws and once more, each written set in
        // one draw or both.
        EXPECT_TRUE(r.textAssembledHere);
        EXPECT_LE(r.conversions, 3 + 2 * int(r.switchedOn.size() - r.unwritten.size()));
    }
    fs::remove_all(scratch);
}

// A family of two songs: a set acts where it changes either song and is
// unwritten only where neither text holds it. The vibrato (13) is written
// only for the song without pitch bend, where it changes nothing: inert,
// not unwritten, over the two.
TEST(InertSetCheckTest, ASetActsWhereItChangesAnySongOfTheFamily)
{
    const fs::path scratch = Scratch("two");
    {
        InertSetCheck check(VOLANTRIX_DATA_DIR, scratch);
        const auto holds = [](const std::vector<int>& sets, int setNo) {
            return std::find(sets.begin(), sets.end(), setNo) != sets.end();
        };
        const InertSetSubject subject{"04.pr5", 5, SmallGuitarPreset()};
        const InertSetReport bentOnly = check.Check(subject, {"bent", {"04.pr5"}, {SmallGuitarSong(true)}});
        ASSERT_EQ(bentOnly.error, "");
        EXPECT_TRUE(holds(bentOnly.unwritten, 13));

        // In either order: neither the first song's verdict nor the last's
        // stands for the family's.
        for (const bool bentFirst : {true, false}) {
            SCOPED_TRACE(bentFirst ? "bent song first" : "bent song last");
            std::vector<ArticulationSong> songs = {SmallGuitarSong(true), SmallGuitarSong()};
            if (!bentFirst)
                std::swap(songs[0], songs[1]);
            const InertSetReport both = check.Check(subject, {"two", {"04.pr5"}, songs});
            ASSERT_EQ(both.error, "");
            EXPECT_EQ(both.family, "two");
            for (const std::vector<int>* kind : {&both.unwritten, &both.inert, &both.failing})
                for (int acting : {161, 51})
                    EXPECT_FALSE(holds(*kind, acting)) << acting;
            EXPECT_TRUE(holds(both.unwritten, 184));
            for (int inert : {13, 233})
                EXPECT_TRUE(holds(both.inert, inert)) << inert;
            EXPECT_GT(both.conversions, bentOnly.conversions);
        }
        const InertSetReport none = check.Check(subject, {"empty", {"04.pr5"}, {}});
        EXPECT_EQ(none.error, "no song for the family empty");
    }
    fs::remove_all(scratch);
}

// A choir part in sixteenth triplets: held chords, then a run. The program
// leaves a choir channel off when it opens the song, so the note value the
// song opens with leaves the run out; once the part converts as a pop vocal,
// that voice is remembered and switches the channel on when the song is
// opened again, and the note value read from it then follows the run.
ArticulationSong SmallTripletChoirSong()
{
    MidiFileBytes song(480);
    const int conductor = song.AddTrack(), part = song.AddTrack();
    song.Meta(conductor, 0, 0x58, {4, 2, 24, 8});
    song.Meta(conductor, 0, 0x51, {0x09, 0x27, 0xC0});
    song.Channel(part, 0, 0xC0, 0, 52);
    for (uint8_t key : {48, 55, 64, 67})
        song.Note(part, 0, 0, key, 70, 1800);
    const uint8_t run[] = {60, 62, 64, 65, 67, 69, 71, 69, 67, 65, 64, 62};
    for (size_t i = 0; i < std::size(run); ++i)
        song.Note(part, uint32_t(1920 + 80 * i), 0, run[i], 86, 80);
    song.Note(part, 2880, 0, 60, 94, 900);
    song.EndAt(conductor, 3840);
    song.EndAt(part, 3840);
    return {"small_triplet_choir.mid", "held chords and a run in triplets", 52, song.Bytes()};
}

// Every conversion of a check is made as the first one: the same preset
// converts the song the same way at the check's end as at its start.
TEST(InertSetCheckTest, ConvertsAtTheEndAsAtTheStart)
{
    std::vector<PresetOut> presets;
    ASSERT_TRUE(BuildPresets(StandardPresetTables(), presets).ok);
    const auto& files = StandardPresetTables().files;
    const auto row = std::find_if(files.begin(), files.end(), [](const PresetFileRow& r) { return r.fileName == "L96_01.pr5"; });
    const auto built = std::find_if(presets.begin(), presets.end(), [](const PresetOut& p) { return p.fileName == "L96_01.pr5"; });
    ASSERT_NE(row, files.end());
    ASSERT_NE(built, presets.end());
    const fs::path scratch = Scratch("again");
    {
        InertSetCheck check(VOLANTRIX_DATA_DIR, scratch);
        const InertSetReport r =
            check.Check({"L96_01.pr5", row->type, built->bytes}, {"triplets", {"L96_01.pr5"}, {SmallTripletChoirSong()}});
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(r.textAssembledHere);
    }
    fs::remove_all(scratch);
}

TEST(InertSetCheckTest, AnUnknownPresetIsNamed)
{
    const fs::path scratch = Scratch("unknown");
    {
        InertSetCheck check(VOLANTRIX_DATA_DIR, scratch);
        const InertSetReport r = check.Check("99.pr5");
        EXPECT_EQ(r.error, "no preset 99.pr5 in the tables");
        EXPECT_EQ(r.conversions, 0);
    }
    fs::remove_all(scratch);
}

// Each preset is checked once, on the songs of its family: figure songs of
// one part on channel 1 in that family's programs.
TEST(InertSetFamilies, EveryPresetHasOneFamilyWithSongsOfItsFamilysPrograms)
{
    const std::map<std::string, std::set<int>> programs = {
        {"guitar", {24, 25, 26, 27, 28, 29, 30, 31}}, {"bass", {32, 33, 34, 35, 36, 37, 38, 39}},
        {"strings", {40, 41, 42, 43, 44, 45, 48, 49, 50, 51}}, {"brass", {56, 57, 58, 59, 60, 61, 62, 63}},
        {"sax", {64, 65, 66, 67}}, {"vocal", {52, 53, 54}}};
    std::map<std::string, int> families;
    for (const InertSetFamily& f : InertSetFamilies()) {
        SCOPED_TRACE(f.name);
        for (const std::string& preset : f.presets)
            ++families[preset];
        ASSERT_FALSE(f.songs.empty());
        for (const ArticulationSong& song : f.songs) {
            SCOPED_TRACE(song.fileName);
            const bool first = &song == &f.songs.front();
            SongNotes notes;
            const SongReadResult read = ReadSongNotesBytes(song.bytes, song.fileName, notes);
            ASSERT_TRUE(read.ok) << read.error;
            for (int ch = 1; ch < 16; ++ch)
                EXPECT_TRUE(notes.channels[size_t(ch)].notes.empty()) << "channel " << ch + 1;
            const ChannelPart& part = notes.channels[0];
            ASSERT_EQ(programs.count(f.name), 1u);
            EXPECT_EQ(programs.at(f.name).count(part.program), 1u) << part.program;
            // The first song holds the family's figures; a further one only
            // what the first cannot, as written bends.
            EXPECT_GE(part.notes.size(), first ? 20u : 8u);
        }
    }
    for (const PresetFileRow& row : StandardPresetTables().files)
        EXPECT_EQ(families[row.fileName], 1) << row.fileName;
    EXPECT_EQ(families.size(), StandardPresetTables().files.size());
}

// --- Every preset of the tables --------------------------------------------------

std::vector<std::string> AllPresets()
{
    std::vector<std::string> presets;
    for (const InertSetFamily& f : InertSetFamilies())
        presets.insert(presets.end(), f.presets.begin(), f.presets.end());
    return presets;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string family;
    for (const InertSetFamily& f : InertSetFamilies())
        if (std::find(f.presets.begin(), f.presets.end(), info.param) != f.presets.end())
            family = f.name;
    std::string name = family + "_" + info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

class PresetSets : public ::testing::TestWithParam<std::string> {};

TEST_P(PresetSets, TheSetsThatChangeNothingAreTheRecordedOnes)
{
    const std::string preset = GetParam();
    const fs::path scratch = Scratch(preset);
    InertSetReport report;
    {
        InertSetCheck check(VOLANTRIX_DATA_DIR, scratch);
        report = check.Check(preset);
    }
    fs::remove_all(scratch);
    ASSERT_EQ(report.error, "");
    EXPECT_TRUE(report.textAssembledHere);
    const std::vector<std::string> lines = InertSetLines(report);
    if (std::getenv("VOLANTRIX_RECORD_INERT_SETS")) {
        RecordPreset(preset, lines);
        return;
    }
    std::ifstream file(kRecordFile);
    ASSERT_TRUE(file) << "no recorded sets in " << kRecordFile << "; see the top of this file";
    const Recorded recorded = ReadRecorded(file);
    const auto it = recorded.find(preset);
    EXPECT_EQ(lines, it == recorded.end() ? std::vector<std::string>() : it->second)
        << "see the top of this file to record the sets anew";
}

INSTANTIATE_TEST_SUITE_P(Tables, PresetSets, ::testing::ValuesIn(AllPresets()), TestName);

TEST(InertSetsRecorded, NameOnlyPresetsOfTheTables)
{
    std::ifstream file(kRecordFile);
    ASSERT_TRUE(file) << kRecordFile;
    const std::vector<std::string> presets = AllPresets();
    for (const auto& [preset, lines] : ReadRecorded(file))
        EXPECT_NE(std::find(presets.begin(), presets.end(), preset), presets.end()) << preset << " is no preset";
}

} // namespace
