// The rule-parameter presets of the data folder, read back the way the
// conversion reads them: through the preset loader and the layer table's
// queries.

#include "BuiltPresets.h"
#include "FolderFiles.h"
#include "SelectionRows.h"
#include "app/core/LumoVoiceTable.h"
#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleTextChecks.h"
#include "rulegen/groups/tempo/TempoRule.h"
#include "tools/datagen/presets/PresetMembers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace fs = std::filesystem;
using foldertest::FilesIn;
using presettest::BuiltSet;
using presettest::StandardPresets;

namespace {

// Every test passes a name of its own ("standard", "again", "refused", "taken"), so that no test
// finds another's files in its folder. Removing the folder is left to the caller.
fs::path PresetsFolder(const std::string& name) { return foldertest::FreshFolder("vx_presets", name); }

// The key is the m_iCategory a loaded preset must report, the values are file names without
// ".pr5". The 57 names match voice types 1 to 57. The category check walks this map and not the
// folder, so a new preset has to be entered here as well, or its category, notices and stored
// bytes go unchecked.
const std::map<int, std::vector<std::string>> kFilesByCategory = {
    {0,
     {"01", "01_1", "02", "03", "04", "04_1", "04_2", "04_3", "04_4", "04_5", "04_6", "04_7", "04_8", "05", "06", "07",
      "17", "18", "18_1", "18_2", "18_3", "19", "19_1", "20"}},
    {2, {"49_1", "49_2", "50_1", "50_2", "49_1_1", "49_1_2", "49_1_3", "50_1_1", "50_1_2", "50_1_3"}},
    {3, {"57", "57_1", "65"}},
    {4, {"83_1", "83_2"}},
    {5,
     {"55_1", "55_2", "55_3", "55_4", "55_5", "55_6", "L96_01", "L96_02", "L96_03", "L96_04", "L96_05", "L96_06",
      "L96_07", "L96_08", "L96_09", "L96_10", "L96_11", "L96_12"}},
};

// The presets written once into a folder, and each loaded from there into a
// set of its own.
class PresetsTest : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, so the tests share one written
    // folder and one loaded set per file.
    static void SetUpTestSuite()
    {
        s_folder = PresetsFolder("standard");
        const GenResult written = WritePresets(s_folder);
        // ASSERT leaves only this function. After a failed write the maps below stay empty.
        ASSERT_TRUE(written.ok) << written.message;
        s_files = FilesIn(s_folder);
        for (const auto& [name, bytes] : s_files) {
            auto set = std::make_unique<CRuleSmithParamSet>();
            // The outcome is kept and not asserted here, so that a preset that fails to load is
            // reported by name in the first test and the remaining files are still loaded.
            s_loads[name] = set->Load(bytes, name);
            // The notices have to be read before the next line, which moves the set into the map
            // and leaves the local pointer null.
            s_notices[name] = set->HeadlessPrompt().Texts();
            s_loaded[name] = std::move(set);
        }
    }
    static void TearDownTestSuite()
    {
        // The sets are static, so without this they would live until the program ends.
        s_loaded.clear();
        fs::remove_all(s_folder);
    }

    // Hands out the shared set itself, not a copy: a change made through the reference is seen by
    // every later test. A test that has to alter a set, or assemble rule text from it, loads one
    // of its own.
    static CRuleSmithParamSet& Loaded(const std::string& name)
    {
        static CRuleSmithParamSet none;
        const auto it = s_loaded.find(name);
        EXPECT_NE(it, s_loaded.end()) << name;
        return it == s_loaded.end() ? none : *it->second;
    }

    static inline fs::path s_folder;
    // The bytes as read back from the folder, keyed by full file name such as "01.pr5". The three
    // maps below take their keys from this one.
    static inline std::map<std::string, std::vector<uint8_t>> s_files;
    static inline std::map<std::string, RuleSmithLoadResult> s_loads;
    static inline std::map<std::string, std::vector<std::string>> s_notices;
    static inline std::map<std::string, std::unique_ptr<CRuleSmithParamSet>> s_loaded;
};

// A slot as "kind:min-max", with the other variants where they narrow and
// the layer's own program where it has one.
std::string SlotText(const CRuleSmithDataLumo& l, int s)
{
    // For example, "43:17-32/1-16/49-64/33-48@8/0/100" is kind 43 with variant 0 at 17-32,
    // variants 1 to 3 behind the slashes, and the layer's own program 8/0/100.
    std::string text = std::to_string(l.GetCmbLumo(s)) + ":" + std::to_string(l.GetVeloMin(s, 0)) + "-" +
                       std::to_string(l.GetVeloMax(s, 0));
    // A variant left at 1-127 adds nothing, so a slot with a single window reads simply "1:1-20".
    for (int v = 1; v < CRuleSmithDataLumo::kVariants; ++v)
        if (l.GetVeloMin(s, v) != 1 || l.GetVeloMax(s, v) != 127)
            text += "/" + std::to_string(l.GetVeloMin(s, v)) + "-" + std::to_string(l.GetVeloMax(s, v));
    // One number other than 0 is enough to write all three, so 8/0/54 keeps its middle 0. All
    // three at 0 means that the layer has no program of its own and plays the table's target.
    if (l.GetVocalBnkM(s) || l.GetVocalBnkL(s) || l.GetVocalPG(s))
        text += "@" + std::to_string(l.GetVocalBnkM(s)) + "/" + std::to_string(l.GetVocalBnkL(s)) + "/" +
                std::to_string(l.GetVocalPG(s));
    return text;
}

// The slots in use, in slot order.
std::string LayoutText(const CRuleSmithDataLumo& l)
{
    // The text does not carry slot numbers, so a gap between used slots would not show here. The
    // test of unused slots checks for gaps on its own.
    std::string text;
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s)
        if (l.GetChkLumo(s)) {
            // The blank goes in front of every entry but the first, so the text has no blank at
            // its end and compares equal to the literals in the tests.
            if (!text.empty())
                text += ' ';
            text += SlotText(l, s);
        }
    return text;
}

std::string TargetText(const CRuleSmithDataLumo& l)
{
    // The same msb/lsb/program order as the "@" part of SlotText, for instance "8/0/3". The text
    // also serves as the key that groups presets by target.
    return std::to_string(l.GetBSelMsb()) + "/" + std::to_string(l.GetBSelLsb()) + "/" + std::to_string(l.GetProNum());
}

TEST_F(PresetsTest, EveryVoiceTypeHasItsPresetWhichLoadsWithoutANoticeAndStoresBackByteForByte)
{
    // A std::set, so a name returned for two voice types counts once.
    std::set<std::string> expected;
    // The upper bound is inclusive and lies one past LumoVoice::Other, so the names asked for
    // include the one given for that last number.
    for (int type = 0; type <= LumoVoice::Other + 1; ++type)
        expected.insert(LumoVoice::PrmFileName(type));
    std::set<std::string> written;
    for (const auto& [name, bytes] : s_files)
        written.insert(name);
    // Comparing whole sets catches both a missing preset and a file that no voice type asks for.
    EXPECT_EQ(written, expected);

    for (const auto& [category, names] : kFilesByCategory)
        for (const std::string& stem : names) {
            const std::string name = stem + ".pr5";
            SCOPED_TRACE(name);
            // Stops before the operator[] lookups below, which would quietly insert an empty entry
            // for a missing file.
            ASSERT_TRUE(s_files.count(name));
            EXPECT_TRUE(s_loads[name].ok) << s_loads[name].error;
            // A load may succeed and still raise notices, so ok alone is not enough. Comparing
            // with an empty list prints the texts when there are any.
            EXPECT_EQ(s_notices[name], std::vector<std::string>());
            CRuleSmithParamSet& set = Loaded(name);
            EXPECT_EQ(set.m_iCategory, category);
            EXPECT_EQ(set.m_iVoiceKind, 2);
            // Storing the loaded set must give the file back exactly, so a field that loading
            // drops, rounds or changes shows up as a differing byte.
            EXPECT_EQ(set.Store(), s_files[name]);
        }
}

// Every group of the set stores a section of its own, and loading reads
// each in the file order through the group's newest loader.
TEST_F(PresetsTest, EveryGroupReadsItsOwnSectionOfEveryPreset)
{
    // The order is the order of the sections in the file, so moving a group in the format means
    // moving it here too. The comparison also fails on a section that is read twice or not at all.
    const std::vector<std::string> groups = {"Common",   "Velocity", "Timing", "Hammering", "Choking", "Vibrato",
                                             "Timbre",   "Stroke",   "Timbre2", "FreeSet",  "Fingering", "Tempo",
                                             "Pedal",    "Strings",  "FreeSet2", "Brass",   "Lumo"};
    for (const auto& [name, bytes] : s_files) {
        SCOPED_TRACE(name);
        // Declared before the set, which holds a pointer to it, so that it is destroyed after the
        // set.
        std::vector<std::string> trace;
        CRuleSmithParamSet set;
        // Has to come before Load, which fills the trace. The shared sets were loaded without one,
        // which is why this test loads each file again.
        set.SetLoadTrace(&trace);
        ASSERT_TRUE(set.Load(bytes, name).ok);
        std::vector<std::string> read;
        // The group is the part of the step before its first dot, so a step that begins
        // "Stroke.Serialize" gives "Stroke". Steps of other kinds, such as "Category", are passed
        // over.
        for (const std::string& step : trace)
            if (step.find(".Serialize") != std::string::npos)
                read.push_back(step.substr(0, step.find('.')));
        EXPECT_EQ(read, groups);
        // The header comes before the first group's section.
        EXPECT_EQ(trace.front(), "Category");
    }
}

TEST_F(PresetsTest, TwoRunsWriteTheSameBytesAndTheBuildWroteThemIntoTheDataFolder)
{
    const fs::path again = PresetsFolder("again");
    ASSERT_TRUE(WritePresets(again).ok);
    // Compares names and bytes together, so output that depended on an address, the time or
    // uninitialized memory would be likely to show as a difference between the runs.
    EXPECT_EQ(FilesIn(again), s_files);
    fs::remove_all(again);

    for (const auto& [name, bytes] : s_files) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> built;
        // The data folder holds what the build wrote, so after a change to the tables it must be
        // rebuilt before this comparison can hold. The loop walks the freshly written files; other
        // files in the data folder are not looked at.
        ASSERT_TRUE(ReadWholeFile(fs::path(VOLANTRIX_DATA_DIR) / name, built).ok());
        EXPECT_EQ(built, bytes);
    }
}

TEST_F(PresetsTest, LayerTablesHoldTheLayoutOfTheirTargetProgram)
{
    // The target is in the form of TargetText and the layout in the form of LayoutText.
    struct Case {
        const char* file;
        const char* proName;
        const char* target;
        const char* layout;
    };
    // The entries stand in slot order, not in order of velocity: in 65.pr5 kind 30 at 97-112 comes
    // before kind 26 at 81-96. The pop-vocal layers of L96_09.pr5 can repeat the same windows
    // because each has its own program, from 8/0/100 to 8/12/100.
    const Case cases[] = {
        {"04.pr5", "CleanGuitar", "8/0/3", "1:1-20 2:21-40 3:41-60 6:61-75 7:76-90 8:91-105 9:106-120 10:121-127"},
        {"04_7.pr5", "VintageSlapGtr", "8/7/3",
         "1:1-20 2:21-40 3:41-60 6:61-75 7:76-90 8:91-100 9:101-110 11:111-120 10:121-127"},
        {"18_2.pr5", "VintageRound", "8/1/17", "1:1-35 3:36-70 8:71-80 9:81-90 6:91-120 10:121-127"},
        {"18_1.pr5", "ElectricBass(Slap)", "8/0/17", "1:1-30 3:31-55 11:56-70 8:71-80 9:81-90 6:91-120 10:121-127"},
        {"19_1.pr5", "VintagePick", "8/1/18", "1:1-30 3:31-60 7:61-70 8:71-80 9:81-90 6:91-120 10:121-127"},
        {"50_1_2.pr5", "RealStr(Active)", "8/1/49",
         "16:1-16 13:17-32 14:33-48 15:49-64 17:65-80 18:81-96 19:97-112 20:113-127"},
        {"57_1.pr5", "Brass(Hot)", "8/0/56",
         "21:1-14 13:15-28 14:29-42 15:43-56 22:57-70 24:71-84 25:99-112 26:85-98 23:113-127"},
        {"65.pr5", "Trumpet", "8/0/64", "16:1-16 14:17-32 15:33-48 28:49-64 29:65-80 30:97-112 26:81-96 23:113-127"},
        {"83_2.pr5", "TenorSax(Hot)", "8/0/82", "16:1-21 27:22-42 14:43-63 15:64-84 31:85-105 30:106-127"},
        {"55_4.pr5", "GospelChoir(Wow)", "8/0/54",
         "36:1-16@8/0/54 35:17-32@8/0/54 37:33-48@8/0/54 38:49-64@8/0/54 39:65-80@8/0/54 40:81-96@8/0/54 "
         "41:97-112@8/0/54 42:113-127@8/0/54"},
        {"L96_09.pr5", "Boys/DoBeDoBe", "8/0/100",
         "43:17-32/1-16/49-64/33-48@8/0/100 44:17-32/1-16/49-64/33-48@8/1/100 45:17-32/1-16/49-64/33-48@8/2/100 "
         "48:17-32/1-16/49-64/33-48@8/3/100 49:17-32/1-16/49-64/33-48@8/4/100 39:17-32/1-16/49-64/33-48@8/5/100 "
         "52:17-32/1-16/49-64/33-48@8/6/100 46:17-32/1-16/49-64/33-48@8/7/100 47:17-32/1-16/49-64/33-48@8/8/100 "
         "51:17-32/1-16/49-64/33-48@8/9/100 53:17-32/1-16/49-64/33-48@8/10/100 "
         "16:81-96/65-80/113-127/97-112@8/11/100 50:17-32/1-16/49-64/33-48@8/12/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CRuleSmithDataLumo& l = Loaded(c.file).Lumo();
        EXPECT_EQ(l.GetProName(), c.proName);
        EXPECT_EQ(TargetText(l), c.target);
        EXPECT_EQ(LayoutText(l), c.layout);
    }
}

// The rows of a preset's families, then its own.
std::vector<PresetRow> RecipeRows(const PresetFileRow& file)
{
    // Rows that set the same thing twice are all kept. Whoever applies them in order lets the last
    // one win, and whoever checks them has to skip the earlier ones.
    std::vector<PresetRow> rows;
    // The families are taken in the order the file names them, not in the order of the family
    // table, since a later family overrides an earlier one. A name without a family adds no rows
    // here; BuildPresets is what refuses it.
    for (const std::string& name : file.families)
        for (const PresetFamily& family : StandardPresetTables().families)
            if (family.name == name)
                rows.insert(rows.end(), family.rows.begin(), family.rows.end());
    rows.insert(rows.end(), file.rows.begin(), file.rows.end());
    return rows;
}

// The switch and member rows of a preset's recipe given to `set` in their
// order, as the builder gives them: a switch updates its group's quick-edit
// values from the members the group holds then.
void ApplyRecipe(CRuleSmithParamSet& set, const PresetFileRow& file)
{
    // Cycle rows are passed over, so the caller has to bring the pop-vocal cycles itself. The test
    // below does so by copying the whole Strings group. A failed ASSERT leaves only this function,
    // and the caller goes on with a partly filled set.
    for (const PresetRow& r : RecipeRows(file)) {
        if (r.kind == PresetRow::Kind::Switch)
            for (int setNo : r.sets)
                set.SetSetOn(setNo, r.values[0]);
        if (r.kind == PresetRow::Kind::Member) {
            const PresetMember* member = FindPresetMember(StandardPresetTables(), r.name);
            ASSERT_NE(member, nullptr) << r.name;
            // Reading values[i] without a size check relies on the tables having been built
            // before: BuildPresets refuses a row whose number of values differs from the member's
            // count.
            for (int i = 0; i < member->count; ++i)
                ASSERT_TRUE(member->assign(set, i, r.values[size_t(i)])) << r.Text();
        }
    }
}

TEST_F(PresetsTest, EveryPresetNamesItsVoiceSwitchesUnusedSlotsOffAndKeepsTheRestOfTheTableAtItsDefaults)
{
    const CRuleSmithDataLumo fresh;
    for (const auto& [name, bytes] : s_files) {
        SCOPED_TRACE(name);
        CRuleSmithParamSet& set = Loaded(name);
        const CRuleSmithDataLumo& l = set.Lumo();
        const PresetFileRow& row = presettest::FileRow(name);
        EXPECT_EQ(l.GetProName(), LumoVoice::TypeName(row.type, false));
        // The expected target comes from the voice table and not from the preset's row, so the
        // layer table is held to what the voice really plays. Voice type 23, for instance, plays
        // 8/1/18, which is the target of 19_1.pr5.
        const LumoVoice::Record& record = LumoVoice::GetRecord(LumoVoice::RecordOfType(row.type));
        EXPECT_EQ(TargetText(l), std::to_string(record.msb) + "/" + std::to_string(record.lsb) + "/" +
                                     std::to_string(record.program));

        // Turns true at the first unused slot and stays so; a used slot after that is a gap in the
        // table.
        bool unusedSeen = false;
        for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
            if (l.GetChkLumo(s)) {
                EXPECT_FALSE(unusedSeen) << "slot " << s << " in use after an unused one";
                continue;
            }
            unusedSeen = true;
            // This one text covers the whole slot: kind 0, each variant at 1-127 and no program. A
            // value left behind in a switched-off slot would lengthen or change it.
            EXPECT_EQ(SlotText(l, s), "0:1-127") << "slot " << s;
        }

        // Keys, curve (as the recipe bends it), hammer model and the
        // switches of sets 445 and 451.
        CRuleSmithParamSet recipe;
        // Only the curve is taken from this set, because recipe rows may bend it. The other
        // expected values are written out as numbers, so a changed default is noticed.
        ApplyRecipe(recipe, row);
        const CRuleSmithDataLumo& curve = recipe.Lumo();
        // Both lists must keep the same order, as the values are matched by position: GetKeyDnn
        // with 98, m_ulOtherTime with 230, m_cHamVeloOfs with -10, GetVocalMode with 0. A value
        // added to one list has to be added at the same place in the other.
        EXPECT_EQ(std::vector<int>({l.GetKeyDnn(), l.GetKeyDnt(), l.GetKeyUp(), l.GetKeyRst(), l.GetKeyFns(),
                                    l.GetKeySngl(), l.m_cKeyStrumDn, l.m_cKeyStrumUp, l.m_cVeloCrvBrkIn,
                                    l.m_cVeloCrvBrkOut, l.m_bVeloCrvLinear, int(l.m_ulOtherTime), l.m_cHamVeloOfs,
                                    l.GetVocalMode()}),
                  std::vector<int>({98, 99, 106, 103, 120, 106, 104, 110, curve.m_cVeloCrvBrkIn, curve.m_cVeloCrvBrkOut,
                                    curve.m_bVeloCrvLinear, 230, -10, 0}));
        // Compared exactly, without a tolerance, so the file has to keep these values to the last
        // bit.
        EXPECT_EQ(std::vector<double>({l.m_dHamKeyScale, l.m_dHamTimeDecay, l.GetVeloCalib()}),
                  std::vector<double>({5.0, 0.12, 2.0}));
        EXPECT_EQ(std::vector<int>(std::begin(l.m_cKeyFretNoise), std::end(l.m_cKeyFretNoise)),
                  std::vector<int>({124, 122, 121, 121, 120, 124}));
        EXPECT_EQ(std::vector<int>({l.GetExecFlag(), l.GetExecVal(), l.GetEvaLumo()}), std::vector<int>({0, 0, 0}));

        // Everything else the file stores is a fresh set's: the same header,
        // layer table, switches and members of the recipe and the groups
        // whose recipe rows reach the file (checked row by row below) on a
        // fresh set store the same bytes.
        CRuleSmithParamSet plain;
        plain.m_iCategory = set.m_iCategory;
        plain.m_iVoiceKind = set.m_iVoiceKind;
        // The seven groups copied from here on are compared with themselves and cannot show a
        // difference of their own. What the byte comparison proves is that the other ten groups
        // hold nothing beyond the defaults and the recipe's switches and members.
        plain.Lumo().CopyFrom(l);
        plain.Stroke() = set.Stroke();
        plain.Timbre() = set.Timbre();
        plain.Fingering() = set.Fingering();
        plain.Strings() = set.Strings();
        plain.Brass() = set.Brass();
        plain.Tempo() = set.Tempo();
        // Runs on top of the copies, so the rows of all groups are given again. For the ten groups
        // not copied this is the only source of values other than the defaults.
        ApplyRecipe(plain, row);
        EXPECT_EQ(plain.Store(), bytes);
    }
}

// The windows that pick a layer on one program: variant 0 of every slot in
// use and any other variant that narrows (the pop-vocal zones).
TEST_F(PresetsTest, WindowsOfOneProgramAreDisjointWithin1To127)
{
    for (const auto& [name, bytes] : s_files) {
        SCOPED_TRACE(name);
        const CRuleSmithDataLumo& l = Loaded(name).Lumo();
        // Keyed by msb, lsb and program: equal velocities on two programs do not clash, because
        // the program already tells the layers apart.
        std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> zones;
        for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
            if (!l.GetChkLumo(s))
                continue;
            std::tuple<int, int, int> program{l.GetVocalBnkM(s), l.GetVocalBnkL(s), l.GetVocalPG(s)};
            // A layer without a program of its own sounds on the table's target, so all such
            // layers share one zone list and must not overlap one another.
            if (program == std::make_tuple(0, 0, 0))
                program = {l.GetBSelMsb(), l.GetBSelLsb(), l.GetProNum()};
            for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
                const int min = l.GetVeloMin(s, v), max = l.GetVeloMax(s, v);
                // An untouched variant spans the full range and would overlap everything. In
                // 04.pr5, variant 0 of the first slot is 1-20 while its variants 1 to 3 stay at
                // 1-127. Variant 0 itself is checked whatever its range.
                if (v > 0 && min == 1 && max == 127)
                    continue;
                EXPECT_LE(1, min) << "slot " << s << " variant " << v;
                EXPECT_LE(min, max) << "slot " << s << " variant " << v;
                EXPECT_LE(max, 127) << "slot " << s << " variant " << v;
                // Both ends belong to a window, so the comparison is strict: 1-20 and 21-40 are
                // apart because 20 < 21, while 61-70 and 70-80 share velocity 70 and fail.
                for (const auto& [otherMin, otherMax] : zones[program])
                    EXPECT_TRUE(max < otherMin || otherMax < min)
                        << "slot " << s << " variant " << v << " " << min << "-" << max << " overlaps " << otherMin
                        << "-" << otherMax;
                // Added only after the check, so a window is not compared with itself, but later
                // variants of the same slot are compared with it.
                zones[program].push_back({min, max});
            }
        }
    }
}

TEST_F(PresetsTest, PresetsSharingATargetProgramCarryOneSlotTable)
{
    std::map<std::string, std::vector<std::string>> byTarget;
    std::map<std::string, std::string> tableOf;
    for (const auto& [name, bytes] : s_files) {
        const CRuleSmithDataLumo& l = Loaded(name).Lumo();
        std::string table;
        // Switched-off slots are included with their 0, so the tables must agree in unused slots
        // as well.
        for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s)
            table += std::to_string(l.GetChkLumo(s)) + ":" + SlotText(l, s) + " ";
        const std::string target = TargetText(l);
        // Filled before the comparison, so that front() in the failure text always has an entry.
        // It names the first preset met with this target.
        byTarget[target].push_back(name);
        // emplace leaves an existing entry alone, so the first preset of a target sets the table
        // that the later ones are held to.
        const auto [it, first] = tableOf.emplace(target, table);
        EXPECT_EQ(table, it->second) << name << " against " << byTarget[target].front();
    }
    // Without these lists the test could pass even if no two presets shared a target. The names
    // come in the order of the map, where "18.pr5" sorts before "18_1.pr5" because '.' precedes
    // '_'.
    EXPECT_EQ(byTarget["8/0/17"], std::vector<std::string>({"18.pr5", "18_1.pr5"}));
    EXPECT_EQ(byTarget["8/1/48"], std::vector<std::string>({"49_1_1.pr5", "49_1_2.pr5", "49_1_3.pr5"}));
    EXPECT_EQ(byTarget["8/0/100"].size(), 12u);
}

// Notes that the rules create rather than move carry their own velocity,
// which must fall inside the window of their layer: the dead note of set
// 227 (velocity 61) and the dead notes of the bass rules (94 to 116).
TEST(PresetLayersTest, CreatedNotesLandInTheirLayer)
{
    // In 04.pr5 the window that holds 61 is 61-75, so the velocity sits on its lowest value:
    // starting that layer at 62 would hand the note to the layer below.
    const int singleDead = 61;
    // All four have to fit into one window. In 18_2.pr5 that is 91-120, which leaves 3 below the
    // lowest and 4 above the highest.
    const int bassDeadNotes[] = {94, 100, 108, 116};
    std::set<std::string> singleDeadPresets, lumoBassPresets;
    for (const PresetOut& p : StandardPresets()) {
        SCOPED_TRACE(p.fileName);
        CRuleSmithParamSet& set = *p.set;
        signed char min = 0, max = 0;
        // The query returns 0 when it finds a window. It is made for every preset, but the result
        // is judged only where a rule that creates dead notes is switched on.
        const int found = set.Lumo().GetVeloDead(&min, &max);
        if (set.m_iCategory == 0 && set.IsSetOn(227)) {
            singleDeadPresets.insert(p.fileName);
            EXPECT_EQ(found, 0);
            // The casts make the message print numbers; a signed char would be streamed as a
            // character.
            EXPECT_TRUE(min <= singleDead && singleDead <= max) << int(min) << "-" << int(max);
        }
        // The category is not asked here, so a preset of another family with m_bLumoBass set would
        // turn up in the list below and fail.
        if (set.Stroke().m_bLumoBass) {
            lumoBassPresets.insert(p.fileName);
            EXPECT_EQ(found, 0);
            for (int velocity : bassDeadNotes)
                EXPECT_TRUE(min <= velocity && velocity <= max) << velocity << " in " << int(min) << "-" << int(max);
        }
    }
    // Pinning the names keeps the checks above from passing because no preset reached them, and
    // makes a preset that gains or loses the switch show up.
    EXPECT_EQ(singleDeadPresets,
              std::set<std::string>({"01.pr5", "01_1.pr5", "02.pr5", "03.pr5", "04.pr5", "04_1.pr5", "04_2.pr5",
                                     "04_3.pr5", "04_4.pr5", "04_5.pr5", "04_6.pr5", "04_7.pr5", "04_8.pr5", "05.pr5",
                                     "06.pr5", "07.pr5"}));
    EXPECT_EQ(lumoBassPresets, std::set<std::string>({"17.pr5", "18.pr5", "18_1.pr5", "18_2.pr5", "18_3.pr5", "19.pr5",
                                                      "19_1.pr5", "20.pr5"}));
}

// --- The recipe rows -------------------------------------------------------------

TEST(PresetRecipeTest, SwitchesAndMembersFollowTheFamilyAndThenTheFile)
{
    struct SwitchCase {
        const char* file;
        int setNo;
        int on;
    };
    // Many entries come in pairs that show where presets part: set 239 is on in 01.pr5 and off in
    // 02.pr5, set 484 is off in 57.pr5 and on in 57_1.pr5.
    const SwitchCase switches[] = {
        {"01.pr5", 239, 1},   {"02.pr5", 239, 0},    {"01.pr5", 93, 1},     {"01_1.pr5", 223, 0},
        {"01_1.pr5", 224, 0}, {"01_1.pr5", 225, 0},  {"01_1.pr5", 228, 0},  {"01_1.pr5", 227, 1},
        {"04_3.pr5", 238, 1}, {"04.pr5", 238, 0},    {"04_4.pr5", 145, 0},  {"04_4.pr5", 230, 0},
        {"04_4.pr5", 231, 0}, {"04_5.pr5", 145, 0},  {"04_5.pr5", 258, 1},  {"04_6.pr5", 258, 0},
        {"04_7.pr5", 145, 1}, {"04_8.pr5", 258, 1},  {"05.pr5", 259, 1},    {"06.pr5", 259, 1},
        {"07.pr5", 226, 0},   {"04.pr5", 226, 1},    {"17.pr5", 93, 1},     {"17.pr5", 402, 1},
        {"04.pr5", 402, 0},   {"17.pr5", 125, 0},    {"17.pr5", 280, 0},    {"17.pr5", 205, 0},
        {"17.pr5", 231, 0},   {"17.pr5", 2, 0},      {"17.pr5", 263, 0},    {"17.pr5", 248, 1},
        {"20.pr5", 248, 1},   {"18_1.pr5", 258, 1},  {"18.pr5", 258, 0},    {"49_1_1.pr5", 455, 0},
        {"49_1_1.pr5", 456, 0}, {"49_1_2.pr5", 455, 1}, {"57.pr5", 210, 0}, {"57.pr5", 483, 0},
        {"57.pr5", 484, 0},   {"57.pr5", 490, 0},    {"57_1.pr5", 484, 1},  {"83_1.pr5", 221, 1},
        {"83_1.pr5", 484, 0}, {"83_2.pr5", 221, 0},  {"55_1.pr5", 301, 0},  {"55_1.pr5", 306, 0},
        {"55_1.pr5", 10, 0},  {"55_3.pr5", 10, 0},   {"55_3.pr5", 454, 0},  {"55_4.pr5", 454, 0},
        {"55_4.pr5", 455, 0}, {"55_5.pr5", 454, 0},  {"55_5.pr5", 456, 1},  {"55_6.pr5", 10, 0},
        {"55_6.pr5", 456, 0}, {"L96_01.pr5", 199, 0}, {"L96_01.pr5", 18, 0}, {"L96_12.pr5", 488, 0},
        {"L96_01.pr5", 303, 1}, {"49_1.pr5", 296, 0}, {"55_1.pr5", 299, 0}, {"L96_01.pr5", 445, 0},
        {"L96_01.pr5", 451, 0}, {"04.pr5", 451, 0},  {"50_2.pr5", 109, 0},  {"55_1.pr5", 109, 0},
    };
    // This reads the switch, not whether the set gets written. Set 445 is off here for L96_01.pr5,
    // while the selection test expects MarkNeededSets to mark it for every preset.
    for (const SwitchCase& c : switches)
        EXPECT_EQ(BuiltSet(c.file).IsSetOn(c.setNo), c.on) << c.file << " set " << c.setNo;

    struct MemberCase {
        const char* file;
        // The name as the tables declare it: group and member, or group, item and member as in
        // "Tempo.Rit1.m_dRit1Time".
        const char* member;
        double value;
    };
    // Entries with 0 matter as much as the others: they show that a member set for one preset does
    // not spread to its neighbours, such as m_bLumoBass from 17.pr5 to 01.pr5.
    const MemberCase members[] = {
        {"17.pr5", "Stroke.m_bLumoBass", 1},
        {"01.pr5", "Stroke.m_bLumoBass", 0},
        {"49_2.pr5", "Strings.m_bEvaPhraseStartCC11", 1},
        {"49_1.pr5", "Strings.m_bEvaPhraseStartCC11", 0},
        {"50_1_1.pr5", "Strings.m_dChangeTremoloPgDur", 1.9},
        {"55_1.pr5", "Strings.m_dChangeTremoloPgDur", 3.8},
        {"50_1_3.pr5", "Strings.m_bEvaPhraseStartCC11", 1},
        {"50_1_2.pr5", "Strings.m_bChangeSpicatoActiveDetache", 1},
        {"50_1_2.pr5", "Strings.m_bChangeSpicatoEvaTril", 1},
        {"50_1_1.pr5", "Strings.m_bChangeSpicatoEvaTril", 0},
        {"55_1.pr5", "Strings.m_bChange_p_f_PopVocal", 0},
        {"L96_07.pr5", "Strings.m_bChange_p_f_PopVocal", 1},
        {"55_2.pr5", "Strings.m_bChangeGlissDownInChordSw", 1},
        {"55_1.pr5", "Strings.m_bChangeGlissDownInChordSw", 0},
        {"55_5.pr5", "Strings.m_cChoirDefaultLumoNo", 5},
        {"55_6.pr5", "Strings.m_cChoirDefaultLumoNo", 7},
        {"55_1.pr5", "Strings.m_cChoirDefaultLumoNo", 0},
        {"57.pr5", "Brass.m_cLumoBrass", 1},
        {"57_1.pr5", "Brass.m_cLumoBrass", 1},
        {"65.pr5", "Brass.m_cLumoBrass", 0},
        {"49_1_1.pr5", "Tempo.m_bDispRit1", 1},
        {"49_1_1.pr5", "Tempo.Rit1.m_dRit1Time", 2},
        {"49_1_1.pr5", "Tempo.Rit1.m_dRit1Tempo", 0.65},
        {"49_1_1.pr5", "Tempo.Rit1.m_cRit1Crv", 8},
        {"50_1_1.pr5", "Tempo.Rit1.m_dRit1Tempo", 0.5},
    };
    for (const MemberCase& c : members) {
        // Only members declared in the tables can be found by name, so a case for a further member
        // needs its declaration there first.
        const PresetMember* member = FindPresetMember(StandardPresetTables(), c.member);
        ASSERT_NE(member, nullptr) << c.member;
        ASSERT_NE(member->read, nullptr) << c.member;
        // The read function gives every type back as a double, which lets one comparison serve
        // switches, chars and doubles. Index 0 is the value itself for a member that is no array.
        EXPECT_EQ(member->read(BuiltSet(c.file), 0), c.value) << c.file << " " << c.member;
    }
}

// Classical strings played legato close by broadening into the last chord;
// every other preset keeps time to the end.
TEST(PresetRecipeTest, OnePresetOffersTheRitardandoTheOthersKeepItOff)
{
    std::vector<std::string> on;
    for (const PresetOut& p : presettest::StandardPresets())
        if (p.set->IsSetOn(161))
            on.push_back(p.fileName);
    // The list is gathered over all presets, so a further preset with set 161 on fails until it is
    // named here.
    EXPECT_EQ(on, std::vector<std::string>({"49_1_1.pr5"}));
}

TEST(PresetRecipeTest, AFileRowOverridesItsFamilyAndALaterFamilyAnEarlierOne)
{
    // A copy, because the rows added below must not reach the standard tables that other tests
    // build from.
    PresetTables tables = StandardPresetTables();
    for (PresetFileRow& row : tables.files) {
        if (row.fileName == "01.pr5")
            row.rows.push_back({PresetRow::Kind::Switch, {93}, "", {0}});
        // With S now after S-Pop, the 0 added to S below comes later than the 1 of S-Pop and wins.
        // 49_2.pr5 keeps its order and therefore still ends at 1.
        if (row.fileName == "49_1.pr5")
            row.families = {"S-Pop", "S", "S-Classic"};
    }
    for (PresetFamily& family : tables.families)
        if (family.name == "S")
            family.rows.push_back({PresetRow::Kind::Member, {}, "Strings.m_bEvaPhraseStartCC11", {0}});
    std::vector<PresetOut> out;
    ASSERT_TRUE(BuildPresets(tables, out).ok);
    // Returns a reference into `out`, valid as long as that list is left alone.
    const auto built = [&](const std::string& name) -> CRuleSmithParamSet& {
        for (PresetOut& p : out)
            if (p.fileName == name)
                return *p.set;
        ADD_FAILURE() << name;
        return *out.front().set;
    };
    EXPECT_EQ(built("01.pr5").IsSetOn(93), 0);
    // The counterpart without a row of its own: it shows that the 0 above came from the row of
    // 01.pr5 and that the family was not changed.
    EXPECT_EQ(built("01_1.pr5").IsSetOn(93), 1);
    EXPECT_EQ(built("49_1.pr5").Strings().m_bEvaPhraseStartCC11, 0);
    EXPECT_EQ(built("49_2.pr5").Strings().m_bEvaPhraseStartCC11, 1);
}

// A row reaches the file only through the group that stores its part of the
// preset: every switch, member and cycle row of the recipe comes back from
// the file, where a later row (a narrower family or the preset's own) gives
// the same switch or member anew, as the later one.
TEST_F(PresetsTest, EveryRecipeRowComesBackFromTheFile)
{
    const PresetTables& tables = StandardPresetTables();
    for (const PresetFileRow& file : tables.files) {
        SCOPED_TRACE(file.fileName);
        CRuleSmithParamSet& loaded = Loaded(file.fileName);
        const std::vector<PresetRow> rows = RecipeRows(file);
        std::set<int> laterSets;
        std::set<std::string> laterMembers;
        // Walked from the last row to the first, so the first row met for a switch or member is
        // the one that decides its value. insert().second is false for any row before it, and such
        // a row is skipped.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const PresetRow& row = *it;
            if (row.kind == PresetRow::Kind::Switch) {
                // Each set number is judged by itself: in a row that switches several sets, one
                // may be overridden later while the others still have to match.
                for (int setNo : row.sets)
                    if (laterSets.insert(setNo).second)
                        EXPECT_EQ(loaded.IsSetOn(setNo), row.values[0]) << row.Text();
            } else if (row.kind == PresetRow::Kind::Member) {
                // Members are told apart by name alone, which works because the tables refuse two
                // names for one member.
                if (!laterMembers.insert(row.name).second)
                    continue;
                const PresetMember* member = FindPresetMember(StandardPresetTables(), row.name);
                ASSERT_NE(member, nullptr) << row.name;
                for (int i = 0; i < member->count; ++i)
                    EXPECT_EQ(member->read(loaded, i), row.values[size_t(i)]) << row.Text();
            } else {
                // A cycle row: both syllable cycles of the pop vocal.
                const auto cycle = std::find_if(tables.cycles.begin(), tables.cycles.end(),
                                                [&](const PresetCycle& c) { return c.name == row.name; });
                ASSERT_NE(cycle, tables.cycles.end()) << row.name;
                // Nine is the length of both arrays. The fast cycle goes to m_cPopVocalLumoNo1 and
                // the slow one to m_cPopVocalLumoNo2; exchanging them in the builder would fail
                // here.
                for (size_t i = 0; i < 9; ++i) {
                    EXPECT_EQ(loaded.Strings().m_cPopVocalLumoNo1[i], cycle->fast[i]) << row.Text() << " " << i;
                    EXPECT_EQ(loaded.Strings().m_cPopVocalLumoNo2[i], cycle->slow[i]) << row.Text() << " " << i;
                }
            }
        }
    }
}

// The bass presets finger single notes too, on four strings tuned E A D G;
// every other preset stores the Fingering group's defaults with the switches
// its recipe gives.
TEST_F(PresetsTest, BassPresetsFingerFourStringsAndTheOthersKeepTheFingeringDefaults)
{
    const std::set<std::string> bass = {"17.pr5", "18.pr5", "18_1.pr5", "18_2.pr5",
                                        "18_3.pr5", "19.pr5", "19_1.pr5", "20.pr5"};
    // The whole section in stored order. The last seven bytes are the open strings and their
    // count: the first four strings differ from the defaults below, 45 and 40 stay as they are,
    // and the count is 4 in place of 6.
    const std::vector<uint8_t> bassSection = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 43, 38, 33, 28, 45, 40, 4};
    const std::vector<uint8_t> defaults = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 64, 59, 55, 50, 45, 40, 6};
    for (const auto& [name, bytes] : s_files) {
        SCOPED_TRACE(name);
        Archive out;
        Loaded(name).Fingering().Serialize(out);
        if (bass.count(name)) {
            // The basses are held to fixed bytes in full, switches included, so any new Fingering
            // row in their recipe means changing bassSection.
            EXPECT_EQ(out.bytes(), bassSection);
            continue;
        }
        CRuleSmithParamSet fresh;
        // Only switches that belong to the Fingering group are applied, found by asking the set
        // which group owns each number. Member rows are left out on purpose of the check: one that
        // changed a Fingering member of another preset would fail the comparison.
        for (const PresetRow& r : RecipeRows(presettest::FileRow(name)))
            if (r.kind == PresetRow::Kind::Switch)
                for (int setNo : r.sets)
                    if (fresh.SetGroup(setNo) == &fresh.Fingering())
                        fresh.SetSetOn(setNo, r.values[0]);
        Archive expected;
        fresh.Fingering().Serialize(expected);
        EXPECT_EQ(out.bytes(), expected.bytes());
        // The first 12 bytes may vary with the recipe's switches, so only the rest is held to
        // fixed numbers. This catches a changed default, which the comparison above would miss
        // because both sides would change together.
        EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin() + 12, out.bytes().end()),
                  std::vector<uint8_t>(defaults.begin() + 12, defaults.end()))
            << "the open strings and their count";
    }
}

// The rule text a conversion assembles from each preset loads into the
// engine with every set and subroutine it holds.
TEST_F(PresetsTest, TheRuleTextOfEveryPresetLoadsWithNothingLost)
{
    for (const auto& [name, bytes] : s_files) {
        SCOPED_TRACE(name);
        // A set of its own, since BuildRuleText sets fields of the set it works on and the shared
        // one must stay as loaded.
        CRuleSmithParamSet set;
        ASSERT_TRUE(set.Load(bytes, name).ok);
        // Marks the channel as having no pitch bend, so that the vibrato sets are written and
        // loaded too.
        set.SetPbFlags(1);
        std::string text;
        set.BuildRuleText(text);
        ruletext_test::ExpectLoadsWhole(text);
    }
    // Every voice the selection pins, with its preset's switches and with
    // every switch of every group on.
    for (const presettest::SelectionRow& row : presettest::SelectionRows()) {
        for (BOOL allOn : {0, 1}) {
            SCOPED_TRACE(row.Key() + (allOn ? ", every switch on" : ""));
            // Loaded anew in each round, so that switching everything on does not carry over into
            // another case.
            const std::unique_ptr<CRuleSmithParamSet> set = presettest::LoadRow(row);
            // Brings in sets together that a preset's own switches may never combine, which tests
            // the text beyond the standard selections.
            if (allOn)
                set->SetAllSetOn(1);
            std::string text;
            set->BuildRuleText(text);
            ruletext_test::ExpectLoadsWhole(text);
        }
    }
}

// --- Table checks -------------------------------------------------------------------

// The entry of a table with that name; a test fails without one.
template <class T>
T& Named(std::vector<T>& list, const std::string& name, std::string T::*key)
{
    // `key` is a pointer to the member that holds the name, so one function serves files, layouts
    // and families. The first match is returned, as a reference into the list that may dangle once
    // the list grows.
    for (T& entry : list)
        if (entry.*key == name)
            return entry;
    ADD_FAILURE() << name;
    // Reporting a failure does not stop the test, so something has to be returned. The list must
    // not be empty.
    return list.front();
}

PresetFileRow& Row(PresetTables& t, const std::string& name) { return Named(t.files, name, &PresetFileRow::fileName); }
PresetLayout& LayoutNamed(PresetTables& t, const std::string& name)
{
    return Named(t.layouts, name, &PresetLayout::name);
}
PresetFamily& FamilyNamed(PresetTables& t, const std::string& name)
{
    return Named(t.families, name, &PresetFamily::name);
}

// Nothing is checked here, so that the cases can build rows the tables must refuse, such as set
// 600 or the value 2. The value becomes a double because rows keep all their values as doubles.
PresetRow Switch(std::vector<int> sets, int value) { return {PresetRow::Kind::Switch, std::move(sets), "", {double(value)}}; }
PresetRow Member(std::string name, std::vector<double> values)
{
    return {PresetRow::Kind::Member, {}, std::move(name), std::move(values)};
}

TEST(PresetTablesTest, RefusesInconsistentTablesNamingTheFileAndRowAndWritesNothing)
{
    struct Case {
        const char* name;
        // Gets a copy of the standard tables and spoils one thing in it, so that the message can
        // be traced to that one change.
        std::function<void(PresetTables&)> change;
        std::vector<std::string> message; // every part must appear
    };
    // File, family and recipe rows are counted from 1 in the messages, while slots, variants and
    // array elements are counted from 0. An appended row gets the number after the existing ones:
    // 04.pr5 has two rows, so its new one is row 3. Adding rows to the standard tables therefore
    // shifts the numbers expected here.
    const Case cases[] = {
        {"set number past the last", [](PresetTables& t) { FamilyNamed(t, "G").rows.push_back(Switch({600}, 1)); },
         {"file table row 1 (01.pr5), family G row 23 (on 600)", "set 600 is no rule set of any group"}},
        {"set number no group owns", [](PresetTables& t) { Row(t, "04.pr5").rows.push_back(Switch({93, 47}, 0)); },
         {"file table row 5 (04.pr5), row 3 (off 93, 47)", "set 47 is no rule set"}},
        {"set number 0", [](PresetTables& t) { Row(t, "04.pr5").rows.push_back(Switch({0}, 0)); },
         {"(off 0)", "set 0 is no rule set"}},
        {"set its group keeps no switch for",
         [](PresetTables& t) { Row(t, "57.pr5").rows.push_back(Switch({134}, 1)); },
         {"file table row 35 (57.pr5), row 5 (on 134)", "the group of set 134 keeps no switch for it"}},
        {"set 99, never switched", [](PresetTables& t) { Row(t, "57.pr5").rows.push_back(Switch({99}, 0)); },
         {"(off 99)", "the group of set 99 keeps no switch"}},
        {"switch value other than 0 and 1", [](PresetTables& t) { Row(t, "02.pr5").rows.push_back(Switch({93}, 2)); },
         {"file table row 3 (02.pr5), row 5", "a switch is set to 0 or 1, the row gives 2"}},
        {"unknown member", [](PresetTables& t) { Row(t, "65.pr5").rows.push_back(Member("Brass.m_cLumoBras", {0})); },
         {"file table row 37 (65.pr5), row 10 (Brass.m_cLumoBras 0)", "no member \"Brass.m_cLumoBras\""}},
        {"member named with another group",
         [](PresetTables& t) { Row(t, "65.pr5").rows.push_back(Member("Strings.m_cLumoBrass", {0})); },
         {"no member \"Strings.m_cLumoBrass\""}},
        {"char member past its type",
         [](PresetTables& t) { Row(t, "65.pr5").rows.push_back(Member("Brass.m_cLumoBrass", {128})); },
         {"(Brass.m_cLumoBrass 128)", "Brass.m_cLumoBrass takes -128 to 127, the row gives 128"}},
        {"char member below its type",
         [](PresetTables& t) { Row(t, "55_2.pr5").rows.push_back(Member("Strings.m_cChoirDefaultLumoNo", {-129})); },
         {"file table row 41 (55_2.pr5), row 3", "takes -128 to 127, the row gives -129"}},
        {"switch member outside 0 and 1",
         [](PresetTables& t) { FamilyNamed(t, "S-Pop").rows[0].values = {2}; },
         {"file table row 26 (49_2.pr5), family S-Pop row 1 (Strings.m_bEvaPhraseStartCC11 2)",
          "takes 0 to 1, the row gives 2"}},
        {"member of a family row",
         [](PresetTables& t) { FamilyNamed(t, "B").rows[2].values = {200}; },
         {"file table row 17 (17.pr5), family B row 3 (Fingering.m_cFngrGenNum 200)", "takes -128 to 127"}},
        {"fraction for a whole-number member",
         [](PresetTables& t) { Row(t, "65.pr5").rows.push_back(Member("Brass.m_cLumoBrass", {0.5})); },
         {"file table row 37 (65.pr5), row 10 (Brass.m_cLumoBrass 0.5)",
          "Brass.m_cLumoBrass takes whole numbers, the row gives 0.5"}},
        {"fraction for a switch member",
         [](PresetTables& t) { FamilyNamed(t, "S-Pop").rows[0].values = {0.999}; },
         {"(Strings.m_bEvaPhraseStartCC11 0.999)", "takes whole numbers, the row gives 0.999"}},
        {"double member given no number",
         [](PresetTables& t) {
             // Declared first, so that the row is refused for its value and not for an unknown
             // name.
             t.members.push_back(PRESET_MEMBER(Stroke, m_dCut1DnStrk));
             Row(t, "04.pr5").rows.push_back(Member("Stroke.m_dCut1DnStrk", {std::numeric_limits<double>::infinity()}));
         },
         {"file table row 5 (04.pr5), row 3 (Stroke.m_dCut1DnStrk inf)",
          "Stroke.m_dCut1DnStrk takes a number, the row gives inf"}},
        {"short member past its type",
         [](PresetTables& t) {
             // The row gives 32768, the first value past the range of a signed 16-bit number, so
             // an off-by-one in the limit would let it through.
             t.members.push_back(PRESET_MEMBER(Stroke, m_sCut1DnSft));
             Row(t, "04.pr5").rows.push_back(Member("Stroke.m_sCut1DnSft", {32768}));
         },
         {"Stroke.m_sCut1DnSft takes -32768 to 32767, the row gives 32768"}},
        {"unsigned member below 0",
         [](PresetTables& t) {
             // Converting a negative double to an unsigned type is undefined in C++, so the range
             // has to be checked on the row's double before the member is assigned.
             t.members.push_back(PRESET_MEMBER(Stroke, m_ulArp3Rng));
             Row(t, "04.pr5").rows.push_back(Member("Stroke.m_ulArp3Rng", {-1}));
         },
         {"Stroke.m_ulArp3Rng takes 0 to 4294967295, the row gives -1"}},
        {"element past the end of its array",
         [](PresetTables& t) { Row(t, "L96_02.pr5").rows.push_back(Member("Strings.m_cPopVocalLumoNo1[9]", {1})); },
         {"file table row 47 (L96_02.pr5), row 2 (Strings.m_cPopVocalLumoNo1[9] 1)",
          "Strings.m_cPopVocalLumoNo1 has 9 elements, the row sets element 9"}},
        {"element not named by its number",
         [](PresetTables& t) { Row(t, "L96_02.pr5").rows.push_back(Member("Strings.m_cPopVocalLumoNo1[x]", {1})); },
         {"\"Strings.m_cPopVocalLumoNo1[x]\" names no element by its number"}},
        {"element of a member that is no array",
         [](PresetTables& t) { Row(t, "65.pr5").rows.push_back(Member("Brass.m_cLumoBrass[0]", {0})); },
         {"(Brass.m_cLumoBrass[0] 0)", "Brass.m_cLumoBrass is no array"}},
        {"element given two values",
         [](PresetTables& t) { Row(t, "L96_02.pr5").rows.push_back(Member("Strings.m_cPopVocalLumoNo1[2]", {1, 2})); },
         {"Strings.m_cPopVocalLumoNo1[2] takes 1 values, the row gives 2"}},
        {"member of an item its group does not hold",
         [](PresetTables& t) {
             // The declaration makes the name known, so the lookup succeeds. What is lacking is
             // the item in the set, and the message names the row that asked for it.
             t.members.push_back(PRESET_ITEM_MEMBER(Tempo, Rit2, CRit1, m_dRit1Time));
             Row(t, "04.pr5").rows.push_back(Member("Tempo.Rit2.m_dRit1Time", {2}));
         },
         {"file table row 5 (04.pr5), row 3 (Tempo.Rit2.m_dRit1Time 2)", "the set keeps no Tempo.Rit2.m_dRit1Time"}},
        {"one name declared for two members",
         [](PresetTables& t) {
             // The same name for a different member is refused, unlike the same member declared
             // twice under one name, which the tables accept.
             PresetMember other = PRESET_MEMBER(Stroke, m_bLumoBassSlapSw);
             other.name = "Stroke.m_bLumoBass";
             t.members.push_back(other);
         },
         {"(Stroke.m_bLumoBass)", "declares the name for another member"}},
        {"one member declared under two names",
         [](PresetTables& t) {
             // Two names for one member would defeat the rule that a later row replaces an earlier
             // one, wherever rows are matched by name.
             PresetMember again = PRESET_MEMBER(Brass, m_cLumoBrass);
             again.name = "Brass.m_cBrassVoice";
             t.members.push_back(again);
         },
         {"(Brass.m_cBrassVoice)", "(Brass.m_cLumoBrass) declares the same member"}},
        {"member given too many values",
         [](PresetTables& t) { Row(t, "65.pr5").rows.push_back(Member("Brass.m_cLumoBrass", {0, 1})); },
         {"Brass.m_cLumoBrass takes 1 values, the row gives 2"}},
        {"cycle row one entry short", [](PresetTables& t) { t.cycles[2].slow.pop_back(); },
         {"file table row 48 (L96_03.pr5), row 1 (cycle DoBeDoBe) slow", "Strings.m_cPopVocalLumoNo2 takes 9 values, "
                                                                          "the row gives 8"}},
        {"cycle entry past its type", [](PresetTables& t) { t.cycles[0].fast[3] = 300; },
         {"(cycle DaBaDoBe) fast", "the row gives 300"}},
        {"unknown cycle row", [](PresetTables& t) { t.cycles[5].name = "ShooBaDoo"; },
         {"file table row 51 (L96_06.pr5), row 1 (cycle ShooBaDooBa)", "no cycle row \"ShooBaDooBa\""}},
        {"unknown family", [](PresetTables& t) { Row(t, "49_1_2.pr5").families[1] = "S-Activ"; },
         {"file table row 30 (49_1_2.pr5)", "no family \"S-Activ\""}},
        {"unknown layout", [](PresetTables& t) { Row(t, "83_1.pr5").layout = "SAX"; },
         {"file table row 38 (83_1.pr5)", "no layout \"SAX\""}},
        {"overlapping windows", [](PresetTables& t) { LayoutNamed(t, "BP").slots[3].windows[0].min = 70; },
         {"layout BP slot 3 variant 0", "window 70-80 overlaps layout BP slot 2 variant 0 (61-70)"}},
        {"overlapping pop-vocal zones", [](PresetTables& t) { LayoutNamed(t, "PV").slots[4].windows[3] = {30, 48}; },
         {"layout PV slot 4 variant 3", "window 30-48 overlaps layout PV slot 4 variant 0 (17-32)"}},
        {"narrowed variant outside the pop-vocal table",
         [](PresetTables& t) { LayoutNamed(t, "S").slots[2].windows[1] = {1, 64}; },
         {"layout S slot 2 variant 1", "only pop-vocal layers narrow their variants"}},
        {"window from 0", [](PresetTables& t) { LayoutNamed(t, "G").slots[0].windows[0].min = 0; },
         {"layout G slot 0 variant 0", "window 0-20 is not a range within 1-127"}},
        {"window past 127", [](PresetTables& t) { LayoutNamed(t, "SX").slots[5].windows[0].max = 128; },
         {"layout SX slot 5 variant 0", "window 106-128"}},
        {"window upside down", [](PresetTables& t) { LayoutNamed(t, "TP").slots[1].windows[0] = {32, 17}; },
         {"layout TP slot 1 variant 0", "window 32-17"}},
        {"kind past the last", [](PresetTables& t) { LayoutNamed(t, "BR").slots[0].kind = 62; },
         {"layout BR slot 0", "kind 62 is outside 0-61"}},
        {"layer program past 127", [](PresetTables& t) { LayoutNamed(t, "CH").slots[0].program = 128; },
         {"layout CH slot 0", "program 8/0/128 is outside 0-127"}},
        {"more slots than the table has",
         [](PresetTables& t) {
             PresetLayout& pv = LayoutNamed(t, "PV");
             // The standard library allows a vector to append a copy of its own element, even when
             // it has to grow for it.
             pv.slots.push_back(pv.slots.back());
             // The standard layers use bank lsb 0 to 12. With 13 the copied slot has a program to
             // itself, so its windows overlap nothing and the number of slots is the only thing
             // wrong.
             pv.slots.back().bankLsb = 13;
         },
         {"layout PV", "14 slots, but a layer table has 13"}},
        {"file of another voice type", [](PresetTables& t) { Row(t, "04_1.pr5").type = 7; },
         {"file table row 6 (04_1.pr5)", "voice type 7 converts with 04_2.pr5"}},
        {"voice type past the last", [](PresetTables& t) { Row(t, "L96_12.pr5").type = 58; },
         {"file table row 57 (L96_12.pr5)", "voice type 58 is outside 1-57"}},
        {"target other than the voice's program", [](PresetTables& t) { Row(t, "19_1.pr5").targetLsb = 0; },
         {"file table row 23 (19_1.pr5)", "target 8/0/18, but voice type 23 plays 8/1/18"}},
        {"category past the last", [](PresetTables& t) { Row(t, "83_2.pr5").category = 6; },
         {"file table row 39 (83_2.pr5)", "category 6 is outside 0-5"}},
        {"not a preset file name", [](PresetTables& t) { Row(t, "20.pr5").fileName = "../20.pr5"; },
         {"file table row 24 (../20.pr5)", "not the name of a preset file"}},
        {"one file written twice",
         [](PresetTables& t) { t.files.push_back(Row(t, "07.pr5")); },
         {"file table row 58 (07.pr5): file table row 16 (07.pr5) already writes this file"}},
        {"a voice type without its preset",
         [](PresetTables& t) {
             // With the row gone there is no row to point at, so the message names the missing
             // file and its voice. erase needs a valid position, so the name has to exist in the
             // standard tables.
             t.files.erase(std::find_if(t.files.begin(), t.files.end(),
                                        [](const PresetFileRow& r) { return r.fileName == "50_1_3.pr5"; }));
         },
         {"no row writes 50_1_3.pr5, the preset of RealStr(Pop)"}},
        {"one target program with two layouts", [](PresetTables& t) { Row(t, "18_1.pr5").layout = "BF"; },
         {"file table row 19 (18_1.pr5)", "layout BF, but file table row 18 (18.pr5) gives the same target layout BS"}},
    };
    const fs::path folder = PresetsFolder("refused");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps the changes from piling up, which would let an earlier
        // mistake answer for a later one.
        PresetTables tables = StandardPresetTables();
        c.change(tables);
        const GenResult r = WritePresets(folder, tables);
        EXPECT_FALSE(r.ok);
        // The parts are searched for separately, so their order and the words between them are
        // free to change.
        for (const std::string& part : c.message)
            EXPECT_NE(r.message.find(part), std::string::npos) << r.message;
        // All cases share the folder, so it must still be empty after each one: the tables have to
        // be checked in full before the first file is written. A file left by one case would fail
        // the following ones too.
        EXPECT_TRUE(FilesIn(folder).empty());
        std::vector<PresetOut> built;
        EXPECT_FALSE(BuildPresets(tables, built).ok);
        // Building without a folder has to refuse the same tables and hand out no partly built
        // list.
        EXPECT_TRUE(built.empty());
    }
    fs::remove_all(folder);
}

TEST(PresetTablesTest, AFileThatCannotBeWrittenIsNamed)
{
    const fs::path taken = PresetsFolder("taken");
    // A directory with the file's name stands in the way of the write. Unlike a read-only file, it
    // also works when the tests run with administrator rights.
    fs::create_directories(taken / "55_3.pr5");
    const GenResult r = WritePresets(taken);
    EXPECT_FALSE(r.ok);
    // The full path is expected, not just the name, so that the message tells which folder was
    // meant.
    EXPECT_NE(r.message.find((taken / "55_3.pr5").string()), std::string::npos) << r.message;
    fs::remove_all(taken);
}

} // namespace
