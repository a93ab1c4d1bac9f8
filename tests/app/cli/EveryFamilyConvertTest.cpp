// Every instrument family converted by the program "volantrix" from the
// command line: the example song as it stands (guitar, bass, strings, brass
// section, sax), with the choir switched on and the brass channel played by
// the trumpet, with the choir channel played as the girls' and the boys'
// pop vocal, and with a data folder whose presets have every rule set on.
// Each output is read back with midicsv; each dumped rule text goes back
// through the rule loader; each converted note must lie in a window of its
// preset's layer table, each family must reach the windows of the
// articulations its rules write, every channel a part is written on has its
// voice before its first note, and no channel ends with its wheel off the
// centre.

#include "CliTestSupport.h"
#include "app/core/ConversionTestSupport.h"

#include "app/core/LumoVoiceTable.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <unistd.h>

#include <memory>

namespace {

using namespace clitest;

struct FamilyConversion {
    const char* name;
    std::vector<std::string> options;
    int converted;
    bool everySetOn;  // converted with a copy of the data folder
    bool stringsSong;  // a song of the test's own in place of the example
    // Channels (as the program counts them) converted with a warning that
    // some of their expressions could not be applied.
    std::set<int> warned = {};
};

const FamilyConversion kRuns[] = {
    {"plain", {}, 5, false, false},
    {"trumpet", {"--enable", "6", "--voice", "4=Trumpet"}, 6, false, false},
    {"girls", {"--enable", "6", "--voice", "6=Girls/DaBaDoBe"}, 6, false, false},
    {"boys", {"--enable", "6", "--voice", "6=Boys/DaBaDoBe"}, 6, false, false},
    // With every set on, sets that the presets keep apart meet, and every
    // expression still applies.
    {"every set on", {}, 5, true, false},
    // The example's strings play at one level; this part goes from soft to loud.
    {"strings", {}, 1, false, true},
};

// A converted channel of the source: its target voice and its preset's layer table.
struct Part {
    int channel;
    std::string preset;
    int msb, lsb, program;  // the target voice
    std::shared_ptr<CRuleSmithParamSet> set;
    std::set<int> channels;  // where its notes went

    const CRuleSmithDataLumo& layers() const { return set->Lumo(); }
};

struct Outcome {
    const CsvSong* source = nullptr;
    CliResult convert;
    std::vector<uint8_t> bytes, again;
    CsvSong song;
    std::map<std::string, std::string> rules;  // dumped texts by file name
    std::vector<Part> parts;
    std::set<int> kept;  // the source channels with notes that were not converted
};

std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    const std::string text = ReadText(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

class EveryFamilyConvertTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (FindOnPath("midicsv").empty())
            return;
        scratch = fs::temp_directory_path() / ("vx_families_" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        song = scratch / "demo_band.mid";
        fs::copy_file(DataDir() / "examples" / "demo_band.mid", song);
        source = ReadCsv(song, scratch);

        // A data folder whose presets were stored again with every set on.
        const fs::path allOn = scratch / "all_on";
        CopyDataFolder(allOn, [](CRuleSmithParamSet& set) { set.SetAllSetOn(1); });
        if (HasFatalFailure())
            return;

        // Strings from soft to loud, one bar a level.
        std::vector<convtest::At> levels;
        for (int i = 0; i < 24; ++i) {
            const uint32_t t = 1920 + uint32_t(i) * 480;
            const int velocity = 12 + (i / 4) * 22;
            levels.push_back(convtest::NoteOn(t, 2, 60 + (i % 4) * 4, velocity));
            levels.push_back(convtest::NoteOff(t + 440, 2, 60 + (i % 4) * 4));
        }
        const convtest::Bytes strings = convtest::Song({{2, convtest::Strings, 60, 0, 480, 400, levels}});
        stringsSong = scratch / "strings.mid";
        std::ofstream(stringsSong, std::ios::binary)
            .write(reinterpret_cast<const char*>(strings.data()), std::streamsize(strings.size()));
        stringsSource = ReadCsv(stringsSong, scratch);

        for (const FamilyConversion& run : kRuns) {
            Outcome& o = outcomes[run.name];
            const fs::path song = run.stringsSong ? stringsSong : EveryFamilyConvertTest::song;
            const CsvSong& source = run.stringsSong ? stringsSource : EveryFamilyConvertTest::source;
            o.source = &source;
            const fs::path folder = scratch / run.name;
            fs::create_directories(folder);
            const fs::path data = run.everySetOn ? allOn : DataDir();
            std::vector<std::string> options = run.options;
            options.insert(options.end(), {"--data-dir", data.string()});

            const CliResult listed = RunProgram(Program(), Args({"list", song.string()}, options), folder);
            ASSERT_EQ(listed.code, 0) << listed.err;
            ReadParts(listed.out, data, source, o);

            const fs::path output = folder / "out.mid";
            o.convert = RunProgram(Program(),
                                   Args({"convert", song.string(), "--seed", "1", "--dump-rules",
                                         (folder / "rules").string(), "--output", output.string()},
                                        options),
                                   folder);
            o.bytes = ReadBytes(output);
            o.song = ReadCsv(output, folder);
            if (fs::exists(folder / "rules"))
                for (const auto& e : fs::directory_iterator(folder / "rules"))
                    o.rules[e.path().filename().string()] = ReadText(e.path());
            const fs::path again = folder / "again.mid";
            RunProgram(Program(), Args({"convert", song.string(), "--seed", "1", "--output", again.string()}, options),
                       folder);
            o.again = ReadBytes(again);
            AssignChannels(source, o);
        }
    }

    static void TearDownTestSuite()
    {
        if (!scratch.empty())
            fs::remove_all(scratch);
    }

    void SetUp() override
    {
        if (FindOnPath("midicsv").empty())
            GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
    }

    static std::vector<std::string> Args(std::vector<std::string> args, const std::vector<std::string>& more)
    {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // The converted channels from the program's own listing: their voice
    // type gives the preset, whose layer table the notes must keep to.
    static void ReadParts(const std::string& listing, const fs::path& data, const CsvSong& source, Outcome& o)
    {
        std::istringstream lines(listing);
        std::string line;
        std::getline(lines, line);
        std::set<int> on;
        while (std::getline(lines, line)) {
            std::vector<std::string> f;
            std::stringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');)
                f.push_back(cell);
            if (f.size() < 7 || f[6] != "on")
                continue;
            Part part;
            part.channel = std::atoi(f[0].c_str()) - 1;
            part.preset = LumoVoice::PrmFileName(std::atoi(f[3].c_str()));
            std::sscanf(f[5].c_str(), "%d-%d-%d", &part.msb, &part.lsb, &part.program);
            --part.program; // listed from 1, written as the byte
            part.set = std::make_shared<CRuleSmithParamSet>();
            const RuleSmithLoadResult loaded = part.set->LoadFile(data / part.preset);
            EXPECT_TRUE(loaded.ok) << loaded.error;
            on.insert(part.channel);
            o.parts.push_back(std::move(part));
        }
        for (const CsvNote& n : source.notes)
            if (!on.count(n.channel))
                o.kept.insert(n.channel);
    }

    // A part keeps its own channel and takes the channels the song left
    // unused whose first program is its voice.
    static void AssignChannels(const CsvSong& source, Outcome& o)
    {
        for (Part& part : o.parts) {
            part.channels.insert(part.channel);
            for (const auto& [channel, programs] : o.song.programs) {
                if (source.channels.count(channel) || programs.empty())
                    continue;
                const CsvProgram& first = programs.front();
                if (first.msb == part.msb && first.lsb == part.lsb && first.program == part.program)
                    part.channels.insert(channel);
            }
        }
    }

    static const Outcome& Of(const FamilyConversion& run) { return outcomes.at(run.name); }

    static inline fs::path scratch, song, stringsSong;
    static inline CsvSong source, stringsSource;
    static inline std::map<std::string, Outcome> outcomes;
};

std::vector<const CsvNote*> NotesOf(const CsvSong& song, const std::set<int>& channels)
{
    std::vector<const CsvNote*> notes;
    for (const CsvNote& n : song.notes)
        if (channels.count(n.channel))
            notes.push_back(&n);
    std::stable_sort(notes.begin(), notes.end(), [](const CsvNote* a, const CsvNote* b) {
        return std::tie(a->on, a->key, a->off) < std::tie(b->on, b->key, b->off);
    });
    return notes;
}

// Whether a velocity lies in a window of an enabled layer, of any kind or
// of the kinds given.
bool InWindow(const CRuleSmithDataLumo& layers, int velocity, const std::set<int>& kinds = {})
{
    for (int slot = 0; slot < CRuleSmithDataLumo::kSlots; ++slot) {
        if (!layers.GetChkLumo(slot) || (!kinds.empty() && !kinds.count(layers.GetCmbLumo(slot))))
            continue;
        for (int var = 0; var < CRuleSmithDataLumo::kVariants; ++var)
            if (velocity >= layers.GetVeloMin(slot, var) && velocity <= layers.GetVeloMax(slot, var))
                return true;
    }
    return false;
}

TEST_F(EveryFamilyConvertTest, EachRunConvertsItsChannelsAndWritesTextsTheRuleLoaderTakes)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    for (const FamilyConversion& run : kRuns) {
        SCOPED_TRACE(run.name);
        const Outcome& o = Of(run);
        ASSERT_EQ(o.convert.code, 0) << o.convert.err;
        EXPECT_NE(o.convert.out.find("(" + std::to_string(run.converted) + " channels converted)"), std::string::npos)
            << o.convert.out;
        for (int channel = 1; channel <= 16; ++channel)
            EXPECT_EQ(o.convert.err.find("Channel " + std::to_string(channel) +
                                         ": some expressions could not be applied") != std::string::npos,
                      run.warned.count(channel) != 0)
                << channel << "\n"
                << o.convert.err;
        EXPECT_EQ(int(o.parts.size()), run.converted);
        ASSERT_EQ(int(o.rules.size()), run.converted);
        for (const auto& [name, text] : o.rules) {
            SCOPED_TRACE(name);
            const std::vector<std::string> lines = SplitRuleTextLines(text);
            const auto count = [&](const char* head) {
                return int(std::count_if(lines.begin(), lines.end(),
                                         [&](const std::string& l) { return l.rfind(head, 0) == 0; }));
            };
            CExStringList list(lines.begin(), lines.end());
            CQuarnWrk wrk;
            CQuarnRul rul(&wrk, nullptr);
            rul.SetExpRegistry(&CQuarnExpUtil::Registry());
            CQuarnLoadMgr loader(&wrk, &rul);
            EXPECT_EQ(loader.LoadRul(list), 0);
            EXPECT_GT(count("#set:"), 0);
            EXPECT_EQ(rul.GetCount(), count("#set:")) << "a set was discarded";
            EXPECT_EQ(rul.GetSubCount(), count("#sub:")) << "a subroutine was discarded";
        }
    }
}

TEST_F(EveryFamilyConvertTest, EveryNoteEndsWithinItsTrackAndUnconvertedChannelsKeepNotesAndPrograms)
{
    for (const FamilyConversion& run : kRuns) {
        SCOPED_TRACE(run.name);
        const Outcome& o = Of(run);
        ASSERT_TRUE(o.song.parsed) << o.song.complaint;
        EXPECT_EQ(o.song.complaint, "");
        EXPECT_EQ(OpenNotes(o.song), 0);
        EXPECT_EQ(o.song.unmatchedOffs, 0);
        EXPECT_TRUE(o.song.zeroVelocityOns.empty()) << ::testing::PrintToString(o.song.zeroVelocityOns);
        for (const CsvNote& n : o.song.notes)
            ASSERT_LE(n.off, o.song.trackEnds.at(n.track))
                << "channel " << n.channel + 1 << " key " << n.key << " at " << n.on;
        EXPECT_EQ(o.again, o.bytes) << "one seed, one byte stream";

        const CsvSong& source = *o.source;
        EXPECT_EQ(o.kept.empty(), run.stringsSong) << "the example keeps its drums";
        for (int channel : o.kept) {
            SCOPED_TRACE(channel + 1);
            const auto was = NotesOf(source, {channel});
            const auto is = NotesOf(o.song, {channel});
            ASSERT_EQ(is.size(), was.size());
            // At 960 ticks per quarter note, as the reader scales.
            const auto scale = [&](long t) { return long(int64_t(t) * 960 / source.division); };
            const long shift = is.front()->on - scale(was.front()->on);
            for (size_t i = 0; i < was.size(); ++i) {
                EXPECT_EQ(is[i]->key, was[i]->key) << i;
                EXPECT_EQ(is[i]->velocity, was[i]->velocity) << i;
                EXPECT_EQ(is[i]->on, scale(was[i]->on) + shift) << i;
                EXPECT_EQ(is[i]->off, scale(was[i]->off) + shift) << i;
            }
            std::vector<std::tuple<int, int, int>> before, after;
            if (source.programs.count(channel))
                for (const CsvProgram& p : source.programs.at(channel))
                    before.emplace_back(p.msb, p.lsb, p.program);
            if (o.song.programs.count(channel))
                for (const CsvProgram& p : o.song.programs.at(channel))
                    after.emplace_back(p.msb, p.lsb, p.program);
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(EveryFamilyConvertTest, EveryConvertedNoteLiesInAnEnabledWindowOfItsPreset)
{
    for (const FamilyConversion& run : kRuns) {
        SCOPED_TRACE(run.name);
        for (const Part& part : Of(run).parts) {
            SCOPED_TRACE(part.preset);
            int outside = 0;
            std::string first;
            for (const CsvNote* n : NotesOf(Of(run).song, part.channels))
                if (!InWindow(part.layers(), n->velocity) && outside++ == 0)
                    first = "channel " + std::to_string(n->channel + 1) + " key " + std::to_string(n->key) +
                            " velocity " + std::to_string(n->velocity) + " at " + std::to_string(n->on);
            EXPECT_EQ(outside, 0) << "first: " << first;
        }
    }
}

// The kinds of layer a family's notes must reach beyond its normal one: each
// row a list of kinds of which at least `least` must each hold a note.
struct Reach {
    const char* what;
    std::set<int> kinds;
    int least;
};

std::vector<Reach> ReachOf(const std::string& preset)
{
    const std::set<int> brassDynamics = {13, 27, 14, 15, 28};
    const std::set<int> brassEffects = {21, 22, 23, 24, 25, 30};
    if (preset == "02.pr5")
        return {{"dead", {6, 33}, 1}, {"hammer", {8}, 1}, {"slide", {9}, 1}};
    if (preset == "18.pr5")
        return {{"dead", {6, 33}, 1}, {"slide", {9}, 1}};
    if (preset == "50_2.pr5")
        return {{"p, mf and f", {13, 14, 15}, 3}};
    if (preset == "57.pr5" || preset == "65.pr5")
        return {{"two dynamics", brassDynamics, 2}, {"attack, scoop, fall or shake", brassEffects, 1}};
    if (preset == "83_2.pr5")
        return {{"two dynamics", {27, 14, 15}, 2}, {"growl or falls", {31, 30, 24, 25}, 1}};
    if (preset == "55_3.pr5")
        return {{"two vowels", {35, 36, 37, 38, 39, 40, 41, 42}, 2}};
    return {};
}

TEST_F(EveryFamilyConvertTest, EachFamilyReachesMoreThanItsNormalLayer)
{
    for (const FamilyConversion& run : kRuns) {
        SCOPED_TRACE(run.name);
        const Outcome& o = Of(run);
        for (const Part& part : o.parts) {
            SCOPED_TRACE(part.preset);
            const auto notes = NotesOf(o.song, part.channels);
            for (const Reach& r : ReachOf(part.preset)) {
                int reached = 0;
                for (int kind : r.kinds)
                    reached += std::any_of(notes.begin(), notes.end(), [&](const CsvNote* n) {
                        return InWindow(part.layers(), n->velocity, {kind});
                    });
                EXPECT_GE(reached, r.least) << r.what;
            }
        }
        // The guitar: noise notes on the keys its voice keeps for them, and
        // pitch bends, though the song has none.
        if (run.stringsSong)
            continue;
        const Part& guitar = o.parts.front();
        ASSERT_EQ(guitar.preset, "02.pr5");
        const auto notes = NotesOf(o.song, guitar.channels);
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const CsvNote* n) { return n->key >= 96; }));
        ASSERT_TRUE(source.bends.empty());
        int bends = 0;
        for (int channel : guitar.channels)
            bends += o.song.bends.count(channel) ? int(o.song.bends.at(channel).size()) : 0;
        EXPECT_GT(bends, 0);
    }
}

// Every channel a part is written on, its own and the ones the conversion
// adds for its strings, its layers and its string parts, has a voice before
// its first note: a part's, or a layer's own (a fret noise plays on a voice
// of its own).
TEST_F(EveryFamilyConvertTest, EveryChannelOfAPartHasItsVoiceBeforeItsFirstNote)
{
    for (const FamilyConversion& run : kRuns) {
        SCOPED_TRACE(run.name);
        const Outcome& o = Of(run);
        std::set<int> channels;
        for (const Part& part : o.parts)
            channels.insert(part.channel);
        for (const auto& [channel, note] : o.song.firstNoteOn)
            if (!o.source->channels.count(channel))
                channels.insert(channel);
        if (!run.stringsSong)
            EXPECT_GT(channels.size(), o.parts.size()) << "the example's guitar and bass add channels";
        EXPECT_EQ(NotesBeforeTheirVoice(o.song, channels), std::vector<std::string>{});
    }
}

// A release or a fall bends a part's last note too: no channel ends with
// its wheel off the centre.
TEST_F(EveryFamilyConvertTest, EveryChannelEndsWithItsWheelAtTheCentre)
{
    for (const FamilyConversion& run : kRuns) {
        SCOPED_TRACE(run.name);
        const Outcome& o = Of(run);
        EXPECT_EQ(WheelsLeftOffCentre(o.song, o.song.channels), std::vector<std::string>{});
    }
}

// The pop vocal sings each chord on the program of its syllable (bank 8,
// the syllable's slot, program 100), changed before the chord's first note;
// the boys sing other notes than the girls.
TEST_F(EveryFamilyConvertTest, ThePopVocalChangesToEachSyllablesProgramBeforeItsChord)
{
    for (const char* name : {"girls", "boys"}) {
        SCOPED_TRACE(name);
        const Outcome& o = outcomes.at(name);
        ASSERT_TRUE(o.song.programs.count(5));
        const auto notes = NotesOf(o.song, {5});
        int syllables = 0;
        for (const CsvProgram& p : o.song.programs.at(5)) {
            if (p.msb != 8 || p.program != 100)
                continue;
            ++syllables;
            EXPECT_LE(p.lsb, 12);
            EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const CsvNote* n) { return n->on >= p.time; }))
                << "a syllable at " << p.time << " with no chord after it";
        }
        EXPECT_GT(syllables, 1);
    }
    EXPECT_NE(outcomes.at("girls").bytes, outcomes.at("boys").bytes);
}

} // namespace
