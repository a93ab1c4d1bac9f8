// The Hammering section of presets of every layout, written field by field:
// each loader reads exactly its section and its upgrade chain leaves the
// items as the current layout holds them.

#include "HammeringFixture.h"

#include "rulegen/groups/PresetFiles.h"
#include "rulegen/framework/RuleSmithDataCommon.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace hammering_test;

namespace {

using Loader = void (CRuleSmithDataHammering::*)(Archive&);
using G = CRuleSmithDataHammering;

// The item values after a load, in one line for readable failures.
struct Items {
    // The number in each field name is the set number of the item it comes from. The expected
    // values in the load table are filled in by position, so a field added or moved here must be
    // moved in ItemsOf and in every row of that table.
    BOOL on12;
    double pro;
    short key12;
    double div12;
    BOOL onBeat12;
    BOOL on17;
    short key17;
    double div17;
    BOOL on18;
    double div18;
    BOOL on33;
    short key33;
    double div33;
    BOOL onBeat33;
    BOOL on53;
    short key53;
    BOOL on442;
    // Kept apart from the item's own switch because the layouts gain the two at different points:
    // a 3.03 section stores only the first.
    BOOL exec;
};

std::string Text(const Items& i)
{
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart, so a ratio wrong in its
    // last bit still fails. The stream's default of six digits would hide it.
    out.precision(17);
    out << "12{" << i.on12 << " " << i.pro << " " << i.key12 << " " << i.div12 << " " << i.onBeat12 << "} 17{"
        << i.on17 << " " << i.key17 << " " << i.div17 << "} 18{" << i.on18 << " " << i.div18 << "} 33{" << i.on33
        << " " << i.key33 << " " << i.div33 << " " << i.onBeat33 << "} 53{" << i.on53 << " " << i.key53 << "} 442{"
        << i.on442 << " " << i.exec << "}";
    return out.str();
}

Items ItemsOf(CRuleSmithDataHammering& g)
{
    // The order must be that of the fields of Items. Many neighbours convert into each other, so a
    // swap would compile and show only as wrong values.
    return {General(g).m_bOn,  General(g).m_dPro,  General(g).m_sKey,    General(g).m_dDiv,
            General(g).m_bProhibitOnBeat, OnTril(g).m_bOn, OnTril(g).m_sKey, OnTril(g).m_dDiv,
            OffTril(g).m_bOn,  OffTril(g).m_dDiv,  Croma(g).m_bOn,       Croma(g).m_sKey,
            Croma(g).m_dDiv,   Croma(g).m_bProhibitOnBeat, DoubleHam(g).m_bOn, DoubleHam(g).m_sKey,
            ExecHam(g).m_bOn,  ExecHam(g).GetExec()};
}

// The file's values: every item off, keys and ratios of their own.
Section& General2(Section& s) { return s.Bool(0).F64(33.0).I16(5).F64(1.25).Bool(1); }
// Without the closing on-beat switch this takes 4 + 8 + 2 + 8 = 22 bytes, against 26 for General2.
Section& General1(Section& s) { return s.Bool(0).F64(33.0).I16(5).F64(1.25); }
Section& OnTril1(Section& s) { return s.Bool(0).I16(6).F64(0.75); }
// The switch is 1 here, and Loaded sets it to 1 as well, so it is the ratio that tells a loader
// that reads this item, leaving 0.375, from one whose layout lacks it, leaving 0.9.
Section& OffTril1(Section& s) { return s.Bool(1).F64(0.375); }
Section& Croma2(Section& s) { return s.Bool(0).I16(2).F64(0.625).Bool(1); }
Section& Croma1(Section& s) { return s.Bool(0).I16(2).F64(0.625); }
Section& Double1(Section& s) { return s.Bool(0).I16(7); }
// The flat layout of 1.363 to 3.01, and the switch that 3.02 adds.
Section& Flat1363(Section& s)
{
    // Byte for byte this equals General1, OnTril1, Croma1 and Double1 in a row, 22 + 14 + 14 + 6 =
    // 56 bytes, with nothing for item 18.
    return s.Bool(0).F64(33.0).I16(5).F64(1.25).Bool(0).I16(6).F64(0.75).Bool(0).I16(2).F64(0.625).Bool(0).I16(7);
}
// The layouts with tick counts: trill 121, chromatic 240.
Section& Flat1327(Section& s, bool withPro)
{
    s.Bool(0);
    // Without the probability the section is 8 bytes shorter, 68 instead of 76, and item 12 is
    // expected at 100.
    if (withPro)
        s.F64(33.0);
    // The fields holding -1 must be read to keep the position right, but no -1 may turn up in the
    // items.
    s.I16(5).I32(-1).I32(-1);
    s.Bool(0).I16(6).I32(-1).I32(-1).U32(121);
    s.Bool(0).I16(2).I32(-1).I32(-1).U32(240);
    return s.Bool(0).I16(7).I32(-1).I32(-1).I32(-1);
}
Section& Flat1245(Section& s, bool withDouble)
{
    // The 33.0 is in the file, yet the items are expected to end at 100 for this layout. The -9.0
    // of the other items is read over in the same way.
    s.Bool(0).F64(33.0).I16(5).I32(-1).I32(-1);
    s.Bool(0).F64(-9.0).I16(6).I32(-1).I32(-1).U32(121);
    s.Bool(0).F64(-9.0).I16(2).I32(-1).I32(-1).U32(240);
    // Sections without this part are 26 bytes shorter, and the upgrade then gives item 53 the key
    // 3 and leaves it off.
    if (withDouble)
        s.Bool(0).F64(-9.0).I16(7).I32(-1).I32(-1).I32(-1);
    return s;
}

// Written in hexadecimal so that the expected value is one exact double, about 0.252083.
constexpr double kTicks121 = 0x1.0222222222222p-2;  // 121 × (1/480)
constexpr double kTicks240 = 0.5;
// Expected as the ratio of item 12 for the layouts up to 1.362, whose sections store no ratio for
// it.
constexpr double kCommonIntvl = 1.75;

// A set whose Common group holds 1.75 and whose items hold values no
// loader writes, so that every value the chain leaves shows.
struct Loaded {
    CRuleSmithParamSet set;
    Loaded()
    {
        set.Common().m_dCommonMulIntvl = kCommonIntvl;
        CRuleSmithDataHammering& g = set.Hammering();
        // These switches start at 1 because layouts that lack them must leave them at 0; an
        // upgrade that forgot to clear one would show.
        General(g).m_bProhibitOnBeat = 1;
        Croma(g).m_bProhibitOnBeat = 1;
        ExecHam(g).SetExec(1);
        ExecHam(g).m_bOn = 1;
        // No layout without item 18 may change these two, so 1 and 0.9 are expected back after
        // such a load.
        OffTril(g).m_bOn = 1;
        OffTril(g).m_dDiv = 0.9;
        g.m_dHam01Pro = 55.0;
    }
};

// Each row writes a section, loads it into a freshly filled set and compares both the bytes
// consumed and the resulting items. As the older layouts pass through the upgrade steps, a changed
// step can fail several rows at once.
TEST(RuleSmithDataHammeringLoad, EachLoaderReadsItsSectionAndUpgradesItIntoTheItems)
{
    struct Case {
        const char* versions;
        Loader load;
        std::function<void(Section&)> write;
        size_t size;
        Items items;
    };
    // Values in the expected items that their section does not hold come from the upgrade. The
    // oldest row shows most of them: from 18 bytes it gets probability 100, key 4 for items 17 and
    // 33, the ratio of 121 ticks for both, and key 3 for item 53.
    const Case cases[] = {
        {"3.073/3.067", &G::Serialize3067,
         [](Section& s) { Double1(Croma2(OnTril1(General2(s)))).Bool(1).Bool(1); }, 72,
         {0, 33.0, 5, 1.25, 1, 0, 6, 0.75, 1, 0.9, 0, 2, 0.625, 1, 0, 7, 1, 1}},
        {"3.066/3.041", &G::Serialize3041,
         [](Section& s) { Double1(Croma2(OffTril1(OnTril1(General2(s))))).Bool(1).Bool(1); }, 84,
         {0, 33.0, 5, 1.25, 1, 0, 6, 0.75, 1, 0.375, 0, 2, 0.625, 1, 0, 7, 1, 1}},
        {"3.040/3.010/3.04", &G::Serialize304,
         [](Section& s) { Double1(Croma1(OffTril1(OnTril1(General1(s))))).Bool(1).Bool(1); }, 76,
         {0, 33.0, 5, 1.25, 0, 0, 6, 0.75, 1, 0.375, 0, 2, 0.625, 0, 0, 7, 1, 1}},
        {"3.03", &G::Serialize303, [](Section& s) { Double1(Croma1(OffTril1(OnTril1(General1(s))))).Bool(1); },
         72, {0, 33.0, 5, 1.25, 0, 0, 6, 0.75, 1, 0.375, 0, 2, 0.625, 0, 0, 7, 1, 0}},
        {"3.02", &G::Serialize302, [](Section& s) { Flat1363(s).Bool(1); }, 60,
         {0, 33.0, 5, 1.25, 0, 0, 6, 0.75, 1, 0.9, 0, 2, 0.625, 0, 0, 7, 1, 0}},
        {"3.01/1.363", &G::Serialize1363, [](Section& s) { Flat1363(s); }, 56,
         {0, 33.0, 5, 1.25, 0, 0, 6, 0.75, 1, 0.9, 0, 2, 0.625, 0, 0, 7, 0, 0}},
        {"1.362/1.346", &G::Serialize1346,
         [](Section& s) {
             // This layout is mixed: items 17 and 33 already store ratios, while items 12 and 53
             // still have the -1 fields.
             s.Bool(0).F64(33.0).I16(5).I32(-1).I32(-1).Bool(0).I16(6).F64(0.75).Bool(0).I16(2).F64(0.625);
             s.Bool(0).I16(7).I32(-1).I32(-1).I32(-1);
         },
         68, {0, 33.0, 5, kCommonIntvl, 0, 0, 6, 0.75, 1, 0.9, 0, 2, 0.625, 0, 0, 7, 0, 0}},
        {"1.345/1.327", &G::Serialize1327, [](Section& s) { Flat1327(s, true); }, 76,
         {0, 33.0, 5, kCommonIntvl, 0, 0, 6, kTicks121, 1, 0.9, 0, 2, kTicks240, 0, 0, 7, 0, 0}},
        {"1.326/1.320", &G::Serialize1320, [](Section& s) { Flat1327(s, false); }, 68,
         {0, 100.0, 5, kCommonIntvl, 0, 0, 6, kTicks121, 1, 0.9, 0, 2, kTicks240, 0, 0, 7, 0, 0}},
        {"1.319/1.245", &G::Serialize1245, [](Section& s) { Flat1245(s, true); }, 100,
         {0, 100.0, 5, kCommonIntvl, 0, 0, 6, kTicks121, 1, 0.9, 0, 2, kTicks240, 0, 0, 7, 0, 0}},
        {"1.244/1.200", &G::Serialize1200, [](Section& s) { Flat1245(s, false); }, 74,
         {0, 100.0, 5, kCommonIntvl, 0, 0, 6, kTicks121, 1, 0.9, 0, 2, kTicks240, 0, 0, 3, 0, 0}},
        {"1.115/1.100", &G::Serialize1100, [](Section& s) { s.Bool(0).F64(33.0).I16(5).I32(-1); }, 18,
         {0, 100.0, 5, kCommonIntvl, 0, 0, 4, kTicks121, 1, 0.9, 0, 4, kTicks121, 0, 0, 3, 0, 0}},
    };
    // The extra byte lets a loader that reads too far go on without an error, so that the offset
    // check reports it.
    constexpr uint8_t kSentinel = 0xA5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versions);
        Section section;
        c.write(section);
        // A mistake in the test's own writer stops here and is not taken for a fault of the
        // loader.
        ASSERT_EQ(section.Size(), c.size) << "the section as the test writes it";
        std::vector<uint8_t> bytes = section.Bytes();
        bytes.push_back(kSentinel);
        Loaded l;
        Archive in(bytes);
        (l.set.Hammering().*c.load)(in);
        EXPECT_EQ(in.offset(), c.size);
        EXPECT_EQ(bytes[in.offset()], kSentinel);
        EXPECT_EQ(Text(ItemsOf(l.set.Hammering())), Text(c.items));
    }
}

// The row for this layout in the table has the general switch at 0 and expects items 17 and 33
// off. With the switch at 1 both must come on, while item 53 stays off.
TEST(RuleSmithDataHammeringLoad, TheOldestLayoutSwitchesTrillAndRunWithTheGeneralHammerOn)
{
    Loaded l;
    Section s;
    s.Bool(1).F64(33.0).I16(5).I32(0);
    const std::vector<uint8_t> bytes = s.Bytes();
    Archive in(bytes);
    l.set.Hammering().Serialize1100(in);
    EXPECT_EQ(OnTril(l.set.Hammering()).m_bOn, 1);
    EXPECT_EQ(Croma(l.set.Hammering()).m_bOn, 1);
    EXPECT_EQ(DoubleHam(l.set.Hammering()).m_bOn, 0);
}

TEST(RuleSmithDataHammeringLoad, ThePullOffTrillOfA3050SectionIsKeptButNotStored)
{
    Section s;
    Double1(Croma2(OffTril1(OnTril1(General2(s))))).Bool(1).Bool(1);
    const std::vector<uint8_t> bytes = s.Bytes();
    CRuleSmithDataHammering g;
    Archive in(bytes);
    g.Serialize3041(in);
    EXPECT_EQ(OffTril(g).m_bOn, 1);
    EXPECT_EQ(OffTril(g).m_dDiv, 0.375);
    // Items 12 and 17 take 40 bytes, item 18 the next 12.
    std::vector<uint8_t> without(bytes);
    without.erase(without.begin() + 40, without.begin() + 52);
    // What remains is 84 - 12 = 72 bytes, the size of the current layout.
    EXPECT_EQ(Stored(g), without);
}

TEST(RuleSmithDataHammeringLoad, AStoringArchiveLoadsNothing)
{
    // An archive made without bytes is a storing one. All twelve loaders must leave it empty and
    // must not run their upgrade on the items either.
    for (Loader load : {&G::Serialize3067, &G::Serialize3041, &G::Serialize304, &G::Serialize303, &G::Serialize302,
                        &G::Serialize1363, &G::Serialize1346, &G::Serialize1327, &G::Serialize1320,
                        &G::Serialize1245, &G::Serialize1200, &G::Serialize1100}) {
        Loaded l;
        const std::vector<uint8_t> before = Stored(l.set.Hammering());
        Archive out;
        (l.set.Hammering().*load)(out);
        EXPECT_TRUE(out.bytes().empty());
        EXPECT_EQ(Stored(l.set.Hammering()), before);
        // This member of the group is compared on its own, beside the stored bytes.
        EXPECT_EQ(l.set.Hammering().m_dHam01Pro, 55.0);
    }
}

TEST(RuleSmithDataHammeringLoad, ASectionCutShortThrowsWhereTheFieldThatDoesNotFitStarts)
{
    // keep is how many bytes are left, field the offset the error must report. With 7 bytes kept,
    // the switch fills 0 to 3 and the double starting at 4 has only three of its eight bytes, so 4
    // is expected and not 7.
    struct Case {
        const char* name;
        Loader load;
        size_t keep;
        size_t field;
    };
    Section current;
    Double1(Croma2(OnTril1(General2(current)))).Bool(1).Bool(1);
    Section flat;
    Flat1245(flat, true);
    const Case cases[] = {
        {"empty", &G::Serialize3067, 0, 0},
        {"inside the probability", &G::Serialize3067, 7, 4},
        {"inside the last switch", &G::Serialize3067, 71, 68},
        {"inside an ignored double", &G::Serialize1245, 30, 26},
        {"inside the last ignored field", &G::Serialize1245, 99, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> whole = c.load == &G::Serialize3067 ? current.Bytes() : flat.Bytes();
        const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + long(c.keep));
        CRuleSmithDataHammering g;
        Archive in(bytes);
        try {
            (g.*c.load)(in);
            // Reached only when the load returns although its section is cut short.
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_EQ(e.offset(), c.field);
        }
    }
}

TEST(RuleSmithDataHammeringLoad, WithoutACommonGroupTheIntervalStaysWhereItIs)
{
    CRuleSmithDataHammering g;
    // The 1.327 layout stores no ratio for item 12. In the table above the Common group supplies
    // 1.75; a group standing alone has nothing to take it from, so this 0.6 must reach the item.
    g.m_dHam01Div1 = 0.6;
    Section s;
    Flat1327(s, true);
    const std::vector<uint8_t> bytes = s.Bytes();
    Archive in(bytes);
    g.Serialize1327(in);
    EXPECT_EQ(g.m_dHam01Div1, 0.6);
    EXPECT_EQ(General(g).m_dDiv, 0.6);
    g.DataConv2046();
    EXPECT_EQ(g.m_dHam01Div1, 0.6);
}

// A whole 2.030 preset: the Hammering section (1.363 layout) comes before
// the Common group's, whose interval the file's then replaces.
TEST(RuleSmithDataHammeringLoad, APresetBefore2046HandsItsIntervalToTheCommonGroup)
{
    Archive out;
    out.WriteString("2.030");
    out << int32_t(0);
    // The Velocity and Timing groups before it, empty.
    for (const char* loader : {"Velocity.Serialize2029", "Timing.Serialize2027"})
        for (size_t i = 0; i < PresetFiles::SectionSize(loader); ++i)
            out << uint8_t(0);
    Section ham;
    // The one place in the file that holds 1.375. Every section around it is zero bytes, sized by
    // the table of the preset reader so that each loader finds its start.
    ham.Bool(1).F64(100.0).I16(4).F64(1.375).Bool(1).I16(4).F64(0.51).Bool(1).I16(3).F64(0.51).Bool(1).I16(3);
    for (uint8_t b : ham.Bytes())
        out << b;
    // The groups after it, empty, in the loaders of 2.030.
    for (const char* loader :
         {"Choking.Serialize2030", "Vibrato.Serialize2022", "Timbre.Serialize1200", "Stroke.Serialize2022",
          "Timbre2.Serialize1320", "FreeSet.Serialize1253", "Fingering.Serialize1345", "Common.Serialize2008",
          "Tempo.Serialize2020", "Pedal.Serialize2001", "Strings.Serialize2001"})
        for (size_t i = 0; i < PresetFiles::SectionSize(loader); ++i)
            out << uint8_t(0);
    CRuleSmithParamSet set;
    const RuleSmithLoadResult result = set.Load(out.bytes(), "h.pr5");
    ASSERT_TRUE(result.ok) << result.error;
    // The Common section is read after the Hammering one and is all zeros, so the value has to be
    // handed over once both are in.
    EXPECT_EQ(set.Common().m_dCommonMulIntvl, 1.375);
    EXPECT_EQ(General(set.Hammering()).m_dDiv, 1.375);
}

} // namespace
