// Recipe rows that set members of every kind a group keeps: doubles, shorts,
// unsigned longs, one element of an array, a rule item's member, a member of
// the layer table; each reaches the preset file and reads back as the row
// gave it.

#include "BuiltPresets.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/tempo/TempoRule.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PresetRows::Set;

PresetFileRow& FileNamed(PresetTables& t, const std::string& name)
{
    for (PresetFileRow& row : t.files)
        if (row.fileName == name)
            return row;
    ADD_FAILURE() << name;
    return t.files.front();
}

TEST(PresetMembersTest, RowsSetMembersOfEveryKindAndTheFileKeepsThem)
{
    struct Case {
        const char* file;
        PresetMember member;
        std::vector<double> values;
        const char* text;  // the row as its messages name it
        int element;       // the element read back
        double stored;
    };
    const Case cases[] = {
        {"04.pr5", PRESET_MEMBER(Stroke, m_dCut1DnStrk), {-26.5}, "Stroke.m_dCut1DnStrk -26.5", 0, -26.5},
        {"04.pr5", PRESET_MEMBER(Stroke, m_dCut1Strech), {0.1}, "Stroke.m_dCut1Strech 0.1", 0, 0.1},
        {"04.pr5", PRESET_MEMBER(Stroke, m_sCut1DnSft), {-300}, "Stroke.m_sCut1DnSft -300", 0, -300},
        {"04.pr5", PRESET_MEMBER(Stroke, m_ulArp3Rng), {4294967295.0}, "Stroke.m_ulArp3Rng 4294967295", 0,
         4294967295.0},
        {"04.pr5", PRESET_MEMBER(Lumo, m_dHamKeyScale), {4.25}, "Lumo.m_dHamKeyScale 4.25", 0, 4.25},
        {"49_1_1.pr5", PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_dRit1Tempo), {0.75}, "Tempo.Rit1.m_dRit1Tempo 0.75", 0,
         0.75},
        {"49_1_1.pr5", PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_cRit1Crv), {-16}, "Tempo.Rit1.m_cRit1Crv -16", 0, -16},
        {"04.pr5", PRESET_MEMBER(Lumo, m_cKeyFretNoise), {110, 111, 112, 113, 114, 115},
         "Lumo.m_cKeyFretNoise 110 111 112 113 114 115", 5, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PresetTables tables = StandardPresetTables();
        tables.members.push_back(c.member);
        const PresetRow row = Set(c.member.name, c.values);
        EXPECT_EQ(row.Text(), c.text);
        FileNamed(tables, c.file).rows.push_back(row);
        std::vector<PresetOut> out;
        const GenResult r = BuildPresets(tables, out);
        ASSERT_TRUE(r.ok) << r.message;
        for (const PresetOut& p : out)
            if (p.fileName == c.file) {
                CRuleSmithParamSet loaded;
                ASSERT_TRUE(loaded.Load(p.bytes, p.fileName).ok);
                EXPECT_EQ(c.member.read(loaded, c.element), c.stored);
            }
    }
}

TEST(PresetMembersTest, AnElementRowSetsThatElementAloneAfterTheRowsBefore)
{
    PresetTables tables = StandardPresetTables();
    FileNamed(tables, "L96_01.pr5").rows.push_back(Set("Strings.m_cPopVocalLumoNo1[3]", {7}));
    std::vector<PresetOut> out;
    ASSERT_TRUE(BuildPresets(tables, out).ok);
    for (const PresetOut& p : out)
        if (p.fileName == "L96_01.pr5") {
            const signed char* fast = p.set->Strings().m_cPopVocalLumoNo1;
            // The DaBaDoBe cycle, its fourth position sung on layer 7.
            EXPECT_EQ(std::vector<int>(fast, fast + 9), std::vector<int>({1, 2, 4, 7, 4, 6, 4, 2, 11}));
        }
}

// Two families may declare the member both set; the tables build as before.
TEST(PresetMembersTest, AMemberDeclaredTwiceIsOneMember)
{
    PresetTables tables = StandardPresetTables();
    tables.members.push_back(PRESET_MEMBER(Brass, m_cLumoBrass));
    std::vector<PresetOut> twice;
    ASSERT_TRUE(BuildPresets(tables, twice).ok);
    ASSERT_EQ(twice.size(), presettest::StandardPresets().size());
    for (size_t i = 0; i < twice.size(); ++i)
        EXPECT_EQ(twice[i].bytes, presettest::StandardPresets()[i].bytes) << twice[i].fileName;
}

} // namespace
