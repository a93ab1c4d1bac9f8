// The Strings group's preset section: the bytes of the current layout, the
// older layouts with the upgrade steps after them, and sections cut short.

#include "StringsLayout.h"

#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace strings_test;

namespace {

// A member's value by name (element 0 of an array).
double Value(const G& g, const std::string& name)
{
    const CRuleSmithStringsPrm& p = g;
    if (name == "m_bTransRangeVocal")
        return p.m_bTransRangeVocal;
    for (const G::Field& f : G::FileFields()) {
        if (name != f.name)
            continue;
        switch (f.kind) {
        case RuleSmithFieldKind::Bool:
        case RuleSmithFieldKind::Int: return p.*f.i32;
        case RuleSmithFieldKind::Char: return p.*f.c;
        case RuleSmithFieldKind::Byte: return p.*f.by;
        case RuleSmithFieldKind::ULong: return p.*f.ul;
        case RuleSmithFieldKind::Double: return p.*f.d;
        case RuleSmithFieldKind::Chars9: return (p.*f.c9)[0];
        }
    }
    ADD_FAILURE() << "no member " << name;
    return 0;
}

// A value of the row's type that no default and no step gives: 1-byte rows
// 100 minus the row's index, 4-byte rows 5000 plus it, doubles 0.375 plus it.
double Pattern(const Row& row, size_t index)
{
    if (row.isDouble)
        return 0.375 + double(index);
    if (row.width == 1 || row.width == 9)
        return 100.0 - double(index);
    return 5000.0 + double(index);
}

TEST(RuleSmithDataStringsFile, StoresTheCurrentLayoutFieldByField)
{
    ASSERT_EQ(CurrentLayout().size(), 139u);
    G group;
    Archive out;
    group.Serialize(out);
    const std::vector<uint8_t> expected = DefaultBytes(CurrentLayout());
    ASSERT_EQ(expected.size(), 477u);
    EXPECT_EQ(out.bytes(), expected);
    // The first switches and velocities, and the last switch at 473.
    const std::vector<uint8_t> head = {1, 0, 0, 0, 1, 0, 0, 0, 0x00, 0xFA, 0xF7, 0xF4};
    EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin(), out.bytes().begin() + 12), head);
    EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin() + 473, out.bytes().end()), (std::vector<uint8_t>{1, 0, 0, 0}));

    // A value of every member is written where its row lies.
    const std::vector<Row>& rows = CurrentLayout();
    std::vector<uint8_t> patterned;
    G changed;
    for (size_t i = 0; i < rows.size(); ++i) {
        Write(patterned, rows[i], Pattern(rows[i], i));
    }
    Archive in(patterned);
    changed.Serialize3070(in);
    Archive again;
    changed.Serialize(again);
    EXPECT_EQ(again.bytes(), patterned);
}

TEST(RuleSmithDataStringsFile, StoringAndLoadingGivesBackEveryMember)
{
    G source;
    const std::vector<Row>& rows = CurrentLayout();
    std::vector<uint8_t> patterned;
    for (size_t i = 0; i < rows.size(); ++i)
        Write(patterned, rows[i], Pattern(rows[i], i));
    Archive in(patterned);
    source.Serialize3070(in);
    source.m_cPopVocalLumoNo1[8] = -3;
    source.m_bTransRangeVocal = 0;

    Archive out;
    source.Serialize(out);
    G loaded;
    loaded.m_bTransRangeVocal = 7;
    Archive back(out.bytes());
    loaded.Serialize3070(back);
    EXPECT_TRUE(back.atEnd());
    // The current layout leaves out the earlier boys' switch.
    EXPECT_EQ(loaded.m_bTransRangeVocal, 7);
    loaded.m_bTransRangeVocal = 0;
    EXPECT_TRUE(static_cast<const CRuleSmithStringsPrm&>(loaded) == source);

    // Storing on a loading archive and loading on a storing one do nothing.
    Archive loading(out.bytes());
    G untouched;
    untouched.Serialize(loading);
    EXPECT_EQ(loading.offset(), 0u);
    Archive storing;
    untouched.Serialize3069(storing);
    untouched.Serialize1100(storing);
    EXPECT_TRUE(storing.bytes().empty());
    EXPECT_EQ(untouched.m_bStrTimeShift, 1);
}

using Loader = void (G::*)(Archive&);

struct LayoutCase {
    const char* loader;
    Loader load;
    size_t size;
};

const LayoutCase kLayouts[] = {
    {"Serialize3070", &G::Serialize3070, 477}, {"Serialize3069", &G::Serialize3069, 455},
    {"Serialize3068", &G::Serialize3068, 379}, {"Serialize3067", &G::Serialize3067, 368},
    {"Serialize3066", &G::Serialize3066, 344}, {"Serialize3065", &G::Serialize3065, 328},
    {"Serialize3058", &G::Serialize3058, 312}, {"Serialize3057", &G::Serialize3057, 308},
    {"Serialize3054", &G::Serialize3054, 308}, {"Serialize3053", &G::Serialize3053, 304},
    {"Serialize3050", &G::Serialize3050, 286}, {"Serialize3049", &G::Serialize3049, 270},
    {"Serialize303", &G::Serialize303, 12},    {"Serialize2001", &G::Serialize2001, 12},
};

// Loads the layout's rows written with their patterns, followed by a
// sentinel byte, into the group.
void LoadPatterned(G& group, const LayoutCase& c, size_t* offset, uint8_t* next)
{
    const std::vector<Row> rows = RowsOf(LayoutOf(c.loader));
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < rows.size(); ++i)
        Write(bytes, rows[i], Pattern(rows[i], i));
    ASSERT_EQ(bytes.size(), c.size);
    bytes.push_back(0xA5);
    Archive in(bytes);
    (group.*c.load)(in);
    *offset = in.offset();
    uint8_t sentinel = 0;
    in >> sentinel;
    *next = sentinel;
}

TEST(RuleSmithDataStringsFile, EveryOlderLayoutReadsItsRowsAndKeepsTheirValues)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.loader);
        G group;
        size_t offset = 0;
        uint8_t next = 0;
        LoadPatterned(group, c, &offset, &next);
        EXPECT_EQ(offset, c.size);
        EXPECT_EQ(next, 0xA5);
        // The steps set only what the layout lacks.
        const std::vector<Row> rows = RowsOf(LayoutOf(c.loader));
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Value(group, rows[i].name), Pattern(rows[i], i)) << rows[i].name;
    }
}

TEST(RuleSmithDataStringsFile, UpgradeStepsFillWhatEachLayoutLacks)
{
    size_t offset = 0;
    uint8_t next = 0;
    const auto layout = [](const char* name) {
        for (const LayoutCase& c : kLayouts)
            if (std::string(c.loader) == name)
                return c;
        ADD_FAILURE() << name;
        return kLayouts[0];
    };

    // 3.069: the boys' switch comes from its earlier form, and the two fixed
    // syllable cycles and the tempo threshold arrive.
    for (const BOOL boys : {1, 0}) {
        SCOPED_TRACE(boys);
        G group;
        group.m_bPopVocalBoys = 1 - boys;
        const std::vector<Row> rows = RowsOf(LayoutOf("Serialize3069"));
        std::vector<uint8_t> bytes;
        for (const Row& r : rows)
            Write(bytes, r, std::string(r.name) == "m_bTransRangeVocal" ? boys : r.value);
        Archive in(bytes);
        group.Serialize3069(in);
        EXPECT_EQ(group.m_bTransRangeVocal, boys);
        EXPECT_EQ(group.m_bPopVocalBoys, boys);
        const signed char fast[9] = {1, 2, 4, 6, 4, 6, 4, 2, 11};
        const signed char slow[9] = {7, 5, 10, 5, 8, 3, 9, 3, 11};
        EXPECT_TRUE(std::equal(fast, fast + 9, group.m_cPopVocalLumoNo1));
        EXPECT_TRUE(std::equal(slow, slow + 9, group.m_cPopVocalLumoNo2));
        EXPECT_EQ(group.m_ulPopVocalTempoThre, 85u);
    }
    // 3.050 lacks the shift rows: the nine values of their first layout.
    {
        G group;
        group.m_cShiftSpic_ffKeyMin = 0;
        group.m_iShift_fTimeShift = 0;
        LoadPatterned(group, layout("Serialize3050"), &offset, &next);
        const std::vector<double> shifts = {Value(group, "m_cShiftSpic_ffKeyMin"),  Value(group, "m_cShiftSpic_ffKeyMax"),
                                            Value(group, "m_iShiftSpic_ffTimeShift"), Value(group, "m_cShiftSpic_fKeyMin"),
                                            Value(group, "m_cShiftSpic_fKeyMax"),   Value(group, "m_iShiftSpic_fTimeShift"),
                                            Value(group, "m_cShift_fKeyMin"),       Value(group, "m_cShift_fKeyMax"),
                                            Value(group, "m_iShift_fTimeShift")};
        EXPECT_EQ(shifts, (std::vector<double>{41, 127, -30, 1, 127, -30, 42, 74, -30}));
        EXPECT_EQ(group.m_bChangeSpicatoPhraseEnd, 1) << "files before 3.054 kept the spiccato at phrase ends";
        EXPECT_EQ(group.m_bTransRangeVocal, 0);
    }
    // 3.054 and 3.057 hold the same rows and end in the same state.
    {
        G a, b;
        LoadPatterned(a, layout("Serialize3054"), &offset, &next);
        LoadPatterned(b, layout("Serialize3057"), &offset, &next);
        EXPECT_TRUE(static_cast<const CRuleSmithStringsPrm&>(a) == b);
        EXPECT_EQ(a.m_bEvaPhraseStartCC11, 0);
    }
    // 3.066 never set the glissando's longest wave: the group keeps its own.
    {
        G group;
        group.m_ulChangeGlissDownMaxWaveSize = 1000;
        group.m_ulChangeSpicato_ffMaxWaveSize = 900;
        LoadPatterned(group, layout("Serialize3066"), &offset, &next);
        EXPECT_EQ(group.m_ulChangeGlissDownMaxWaveSize, 1000u);
        EXPECT_NE(group.m_ulChangeSpicato_ffMaxWaveSize, 900u);
        EXPECT_EQ(group.m_ulWowHeeReleaseLen, 1940u);
    }
}

TEST(RuleSmithDataStringsFile, OldFilesSwitchOffTheSetsTheyDidNotKnow)
{
    // A 2.100 file through the set's own version ladder: 12 Strings bytes.
    const std::vector<const char*> off = {
        "m_bUpperKeyC6",     "m_bChange_p_mf_f",        "m_bChangeGlissDown",
        "m_bChangeSpicato_ff", "m_bChangeSpicato_f",    "m_bChangeTremoloPg",
        "m_bChangeTremolo2", "m_bChangeAaaChord",       "m_bNoteWrap",
        "m_bTuneGateTimeChoir", "m_bShift_f",           "m_bChangeLegatoActive",
        "m_bChangeSyllableCyclePopVocal", "m_bChangeVibLong", "m_bChange_p_f_PopVocal",
        "m_bBreathNoiseVocal"};
    G group;
    group.m_dChange_f_Ratio = 2.0;
    std::vector<uint8_t> bytes = DefaultBytes(RowsOf(LayoutOf("Serialize2001")));
    bytes.push_back(0x5A);
    Archive in(bytes);
    group.Serialize2001(in);
    EXPECT_EQ(in.offset(), 12u);
    for (const char* name : off)
        EXPECT_EQ(Value(group, name), 0) << name;
    EXPECT_EQ(group.m_bChangeSpicatoPhraseEnd, 1);
    EXPECT_EQ(group.m_dChange_f_Ratio, 0.51);
    EXPECT_EQ(group.m_bStrTimeShift, 1) << "stored in the section";

    // Without a section: nothing read, the time shift off, the chord-size
    // velocity kept.
    G none;
    none.m_bStrVeloChordNum = 0;
    Archive empty(std::span<const uint8_t>{});
    none.Serialize1100(empty);
    EXPECT_EQ(none.m_bStrTimeShift, 0);
    EXPECT_EQ(none.m_bStrVeloChordNum, 0);
    EXPECT_EQ(none.m_bUpperKeyC6, 0);
}

// A preset whose Strings section ends early fails whole: the error names the
// file, the group and the byte, and the set keeps what it held.
TEST(RuleSmithDataStringsFile, ASectionCutShortFailsNamingTheFileTheGroupAndTheByte)
{
    CRuleSmithParamSet source;
    source.Strings().m_cUpperKeyC6Key = 90;
    const std::vector<uint8_t> whole = source.Store();
    // The Strings section is the 477 bytes before the FreeSet2 section (10),
    // the Brass section (698) and the layer table (310).
    const size_t end = whole.size() - 310 - 698 - 10;
    const size_t start = end - 477;
    // Where the section ends, and the byte of the field that does not fit.
    const std::pair<size_t, size_t> cuts[] = {{start + 1, start}, {start + 12, start + 12}, {end - 1, end - 4}};
    for (const auto& [cut, at] : cuts) {
        SCOPED_TRACE(cut);
        CRuleSmithParamSet set;
        set.Strings().m_cUpperKeyC6Key = 70;
        const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + long(cut));
        const RuleSmithLoadResult result = set.Load(bytes, "cut.pr5");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("cut.pr5"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("Strings part"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("at byte " + std::to_string(at)), std::string::npos) << result.error;
        EXPECT_EQ(set.Strings().m_cUpperKeyC6Key, 70);
    }
    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(whole, "whole.pr5").ok);
    EXPECT_EQ(set.Strings().m_cUpperKeyC6Key, 90);
}

} // namespace
