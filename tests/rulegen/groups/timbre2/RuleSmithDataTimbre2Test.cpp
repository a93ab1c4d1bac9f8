// The second Timbre group: its two sets' statements, their switches, its
// block of the preset file in every layout, and both sets run through the
// engine on a small part.

#include "rulegen/groups/timbre2/RuleSmithDataTimbre2.h"

#include "../analysis/AnalysisFixture.h"
#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace analysis_test;

namespace {

using T2 = CRuleSmithDataTimbre2;

// What one GenerateSet call left in the group, copied by value so that a later call on the same
// group leaves the earlier result unchanged.
struct Text {
    int result;
    int no;
    std::string name;
    std::vector<std::string> lines;
};

Text Generate(T2& group, int setNo)
{
    // GenerateSet has to run first: the number, name and text read after it describe the set it
    // has just written.
    Text t;
    t.result = group.GenerateSet(setNo);
    t.no = group.GetSetNo();
    t.name = *group.GetSetName();
    t.lines = Statements(*group.GetRuleText());
    return t;
}

// A fresh group holds offset 0 in all four members, so each expression ends in the centre value
// 64. The Prob is 1-_val1, which ties the set to a note with no note before it.
TEST(RuleSmithDataTimbre2, TheFilterSetPutsTheDefaultsOnTheFirstNote)
{
    T2 group;
    const Text t = Generate(group, 122);
    EXPECT_EQ(t.result, 0);
    EXPECT_EQ(t.no, 122);
    EXPECT_EQ(t.name, "Filter_EG");
    // Checked on the raw text, because the statement list below starts at #set and does not show
    // the two blank lines that separate this set from the text before it.
    EXPECT_EQ(group.GetRuleText()->substr(0, 2), "\n\n");
    const std::vector<std::string> expected = {
        "#set:122",
        "#name:Filter_EG",
        "#dir:1",
        "#func1:CQuarnSrchIsPre( _thisEvnt, &_val1)",
        "#prob:1-_val1",
        "#exp1:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 1, 74, -50, -5, 64)",
        "#exp2:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 1, 71, -45, -5, 64)",
        "#exp3:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 1, 73, -40, -5, 64)",
        "#exp4:CQuarnExpPackNrpnNoteCreAbs( 1{_thisEvnt}, 1, 1, 100, -35, 64)",
    };
    EXPECT_EQ(t.lines, expected);
}

TEST(RuleSmithDataTimbre2, ControllerValuesAreTheOffsetFrom64HeldToAByte)
{
    // Each case changes one member of a fresh group and looks at the end of one statement. The
    // index counts from 0, so 5 to 8 are #exp1 to #exp4, after #set, #name, #dir, #func1 and
    // #prob.
    struct Case {
        short T2::*member;
        short offset;
        size_t line;  // of the statements
        const char* tail;
    };
    // The written value is 64 plus the offset, held to 0..127: -64 gives 0, 63 gives 127, 100
    // gives 164 and so 127, -65 gives -1 and so 0. The offset 32767 makes 32831, which no short
    // can hold. The sum must therefore be formed in a wider type, since a wrapped one would be
    // negative and come out as 0 instead of 127.
    const Case cases[] = {
        {&T2::m_sTimb1Lpf, -64, 5, "-50, -5, 0)"},  {&T2::m_sTimb1Lpf, 63, 5, "-50, -5, 127)"},
        {&T2::m_sTimb1Lpf, 100, 5, "-50, -5, 127)"}, {&T2::m_sTimb1Lpf, -65, 5, "-50, -5, 0)"},
        {&T2::m_sTimb1Lpf, -32768, 5, "-50, -5, 0)"}, {&T2::m_sTimb1Reso, 64, 6, "-45, -5, 127)"},
        {&T2::m_sTimb1Reso, -1, 6, "-45, -5, 63)"},  {&T2::m_sTimb1EgAt, 10, 7, "-40, -5, 74)"},
        {&T2::m_sTimb1EgDc, -20, 8, "-35, 44)"},     {&T2::m_sTimb1EgDc, 32767, 8, "-35, 127)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " line " << c.line);
        T2 group;
        group.*c.member = c.offset;
        const Text t = Generate(group, 122);
        // Stops the test before the index below could run past the end of a text that came out too
        // short.
        ASSERT_GT(t.lines.size(), c.line);
        const std::string& line = t.lines[c.line];
        // The tail starts at an argument before the value, so a wrong value such as 144 cannot
        // pass for 44.
        EXPECT_EQ(line.substr(line.size() - std::strlen(c.tail)), c.tail);
        // The stored member keeps what it held.
        EXPECT_EQ(group.*c.member, c.offset);
    }
}

// The Prob of this set is 1 for every note, so the limit to the first note has to come from _val6
// and the CQuarnSrchBreak it feeds. Each controller's amount is 64 plus its added value less the
// level in force, and _val13 and _val14 turn an expression off when its added value is 0.
TEST(RuleSmithDataTimbre2, TheCalibrationSetWritesItsValuesAsSignedNumbers)
{
    T2 group;
    Text t = Generate(group, 272);
    EXPECT_EQ(t.result, 0);
    EXPECT_EQ(t.no, 272);
    EXPECT_EQ(t.name, "CaribAttakReleaseTime");
    const std::vector<std::string> expected = {
        "#set:272",
        "#name:CaribAttakReleaseTime",
        "#dir:0",
        "#val2:-108",
        "#val3:-5",
        "#val4:10",
        "#val11:0",
        "#val5:72",
        "#val12:73",
        "#func1:CQuarnSrchIsPre( _thisEvnt, &_val1)",
        "#val6:1 - _val1",
        "#func2:CQuarnSrchBreak( _val6)",
        "#val7:64 + _val4",
        "#func3:CQuarnSrchGetAfctCc( _thisEvnt, _val5, _thisEvnt.Time, &_val8)",
        "#val9:_val7 - _val8",
        "#func5:CQuarnSrchValCmp( _val4, 0 , 0, &_val10)",
        "#val13:1 - _val10",
        "#val15:64 + _val11",
        "#func6:CQuarnSrchGetAfctCc( _thisEvnt, _val12, _thisEvnt.Time, &_val16)",
        "#val17:_val15 - _val16",
        "#func8:CQuarnSrchValCmp( _val11, 0 , 0, &_val18)",
        "#val14:1 - _val18",
        "#prob:1",
        "#exp1:_val13:CQuarnExpStresContCcNoteCreRel2( 1{_thisEvnt}, 1, _val5, _val2, _val3, _val9)",
        "#exp2:_val14:CQuarnExpStresContCcNoteCreRel2( 1{_thisEvnt}, 1, _val12, _val2, _val3, _val17)",
    };
    EXPECT_EQ(t.lines, expected);

    // Values at the ends of the ranges. The four char members must appear as numbers, not as
    // characters, and unlike the offsets of set 122 they are written as they are: -1 stays -1 as a
    // controller number.
    group.m_iCaribRtCreTime = 2000000000;
    group.m_iCaribRtRevTime = 0;
    group.m_cCaribRtAdd = -128;
    group.m_cCaribAtAdd = 127;
    group.m_cCaribRtPostByte = -1;
    group.m_cCaribAtPostByte = 11;
    t = Generate(group, 272);
    // The half-open range from 3 to 9 picks the six #val lines that carry members. The rest of the
    // text does not depend on them.
    EXPECT_EQ(std::vector<std::string>(t.lines.begin() + 3, t.lines.begin() + 9),
              (std::vector<std::string>{"#val2:2000000000", "#val3:0", "#val4:-128", "#val11:127", "#val5:-1",
                                        "#val12:11"}));
}

// The numbers tried include the direct neighbours of 122 and 272, zero and a negative number, so a
// range check or a dropped sign in the lookup would show.
TEST(RuleSmithDataTimbre2, OnlyItsTwoNumbersHaveASwitchOrAText)
{
    T2 group;
    for (int setNo : {0, 121, 123, 271, 273, 134, -122}) {
        SCOPED_TRACE(setNo);
        group.SetSetOn(setNo, 0);
        EXPECT_EQ(group.IsSetOn(setNo), 0);
        EXPECT_EQ(group.GenerateSet(setNo), 1);
    }
    // Both switches start at 1, so they would show a 0 that one of the foreign numbers had let
    // through.
    EXPECT_EQ(group.m_bTimb1, 1);
    EXPECT_EQ(group.m_bCaribReleaseTime, 1);

    // The two sets are switched one at a time, in opposite directions, to show that neither call
    // touches the other's switch.
    group.SetSetOn(122, 0);
    EXPECT_EQ(group.IsSetOn(122), 0);
    EXPECT_EQ(group.IsSetOn(272), 1);
    group.SetSetOn(272, 0);
    group.SetSetOn(122, 1);
    EXPECT_EQ(group.m_bTimb1, 1);
    EXPECT_EQ(group.m_bCaribReleaseTime, 0);
    // A switched-off set is still written when asked for; the set decides.
    EXPECT_EQ(group.GenerateSet(272), 0);
}

// --- Preset file ---------------------------------------------------------------

// Values distinct from the defaults and from each other.
void WriteSet122(Archive& out) { out << int32_t(0) << int16_t(-3) << int16_t(4) << int16_t(-5) << int16_t(6); }
// The switch, the two times and the two release bytes take 14 bytes; the attack pair adds 2.
// Together with the 12 bytes of set 122 this gives the 28 and 26 bytes the layouts are checked
// for.
void WriteSet272(Archive& out, bool attack)
{
    out << int32_t(1) << int32_t(-200) << int32_t(-7) << int8_t(12) << int8_t(74);
    if (attack)
        out << int8_t(9) << int8_t(70);
}
// Written after each block so that a loader which reads a byte too many has one to take, and the
// overrun shows in the offset.
constexpr uint8_t kSentinel = 0xA5;

// Matches the four shorts of WriteSet122. The switch is left to each case, because some layouts
// keep the stored one and others override it.
void ExpectSet122Loaded(const T2& g)
{
    EXPECT_EQ(g.m_sTimb1Lpf, -3);
    EXPECT_EQ(g.m_sTimb1Reso, 4);
    EXPECT_EQ(g.m_sTimb1EgAt, -5);
    EXPECT_EQ(g.m_sTimb1EgDc, 6);
}

// A group holding values no layout gives, so that a member a layout lacks shows.
void Hold(T2& g)
{
    // Both switches are on, so a load that turns one off can be seen. The four shorts of set 122
    // are not touched here and stay at their default 0.
    g.m_bTimb1 = 1;
    g.m_bCaribReleaseTime = 1;
    g.m_iCaribRtCreTime = 11;
    g.m_iCaribRtRevTime = 22;
    g.m_cCaribRtAdd = 33;
    g.m_cCaribRtPostByte = 44;
    g.m_cCaribAtAdd = 55;
    g.m_cCaribAtPostByte = 66;
}

TEST(RuleSmithDataTimbre2, EveryLayoutLoadsItsBytesAndUpgrades)
{
    // One layout: a writer for its bytes, the length they must have, the loader for that version,
    // and the members expected afterwards. A new layout needs a row here with its own loader.
    struct Case {
        const char* name;
        std::function<void(Archive&)> write;
        size_t size;
        void (T2::*load)(Archive&);
        std::function<void(const T2&)> check;
    };
    const Case cases[] = {
        {"3.067 holds every member", [](Archive& a) { WriteSet122(a), WriteSet272(a, true); }, 28, &T2::Serialize3067,
         [](const T2& g) {
             // WriteSet122 stores 0 and Hold left 1, so the 0 comes from the bytes.
             EXPECT_EQ(g.m_bTimb1, 0);
             ExpectSet122Loaded(g);
             EXPECT_EQ(g.m_bCaribReleaseTime, 1);
             EXPECT_EQ(g.m_iCaribRtCreTime, -200);
             EXPECT_EQ(g.m_iCaribRtRevTime, -7);
             EXPECT_EQ(g.m_cCaribRtAdd, 12);
             EXPECT_EQ(g.m_cCaribRtPostByte, 74);
             EXPECT_EQ(g.m_cCaribAtAdd, 9);
             EXPECT_EQ(g.m_cCaribAtPostByte, 70);
         }},
        {"3.057 gives the attack its defaults", [](Archive& a) { WriteSet122(a), WriteSet272(a, false); }, 26,
         &T2::Serialize3057,
         [](const T2& g) {
             ExpectSet122Loaded(g);
             EXPECT_EQ(g.m_iCaribRtCreTime, -200);
             EXPECT_EQ(g.m_cCaribRtPostByte, 74);
             // These bytes end before the attack pair, so 0 and 73 are set by the upgrade; without
             // it the 55 and 66 from Hold would remain.
             EXPECT_EQ(g.m_cCaribAtAdd, 0);
             EXPECT_EQ(g.m_cCaribAtPostByte, 73);
             EXPECT_EQ(g.m_bCaribReleaseTime, 1);
         }},
        {"3.046 the same", [](Archive& a) { WriteSet122(a), WriteSet272(a, false); }, 26, &T2::Serialize3046,
         [](const T2& g) {
             EXPECT_EQ(g.m_iCaribRtRevTime, -7);
             EXPECT_EQ(g.m_cCaribAtAdd, 0);
             EXPECT_EQ(g.m_cCaribAtPostByte, 73);
         }},
        {"1.320 switches both sets off", [](Archive& a) { a << int32_t(1) << int16_t(-3) << int16_t(4) << int16_t(-5)
                                                             << int16_t(6); },
         12, &T2::Serialize1320,
         [](const T2& g) {
             // The bytes store 1 for this switch and Hold left both at 1, so each 0 here is the
             // upgrade's doing and not a value that was read.
             EXPECT_EQ(g.m_bTimb1, 0);
             EXPECT_EQ(g.m_bCaribReleaseTime, 0);
             ExpectSet122Loaded(g);
             // The calibration values stay as held, the attack gets its defaults.
             EXPECT_EQ(g.m_iCaribRtCreTime, 11);
             EXPECT_EQ(g.m_iCaribRtRevTime, 22);
             EXPECT_EQ(g.m_cCaribRtAdd, 33);
             EXPECT_EQ(g.m_cCaribRtPostByte, 44);
             EXPECT_EQ(g.m_cCaribAtAdd, 0);
             EXPECT_EQ(g.m_cCaribAtPostByte, 73);
         }},
        {"1.206 skips eight bytes after its switch",
         [](Archive& a) {
             // The double fills the eight bytes to be skipped, which makes 4 + 8 + 8 = 20. A
             // loader that did not skip them would take the four shorts from the double and fail
             // the check of set 122.
             a << int32_t(1) << 99.5 << int16_t(-3) << int16_t(4) << int16_t(-5) << int16_t(6);
         },
         20, &T2::Serialize1206,
         [](const T2& g) {
             EXPECT_EQ(g.m_bTimb1, 0);
             EXPECT_EQ(g.m_bCaribReleaseTime, 0);
             ExpectSet122Loaded(g);
             EXPECT_EQ(g.m_iCaribRtCreTime, 11);
         }},
        {"before 1.206 nothing is read and only set 122 goes off", [](Archive&) {}, 0, &T2::Serialize1100,
         [](const T2& g) {
             EXPECT_EQ(g.m_bTimb1, 0);
             // Differs from the two layouts above, which switch this set off as well.
             EXPECT_EQ(g.m_bCaribReleaseTime, 1);
             EXPECT_EQ(g.m_sTimb1Lpf, 0);
             EXPECT_EQ(g.m_iCaribRtCreTime, 11);
             // This path does not give the attack pair its defaults either: 55 and 66 are still
             // the values from Hold.
             EXPECT_EQ(g.m_cCaribAtAdd, 55);
             EXPECT_EQ(g.m_cCaribAtPostByte, 66);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Archive out;
        c.write(out);
        // Measured before the sentinel goes in, so the size is that of the layout alone and can be
        // compared with the read offset later.
        ASSERT_EQ(out.bytes().size(), c.size);
        out << kSentinel;
        const std::vector<uint8_t> bytes = out.takeBytes();
        Archive in(bytes);
        T2 group;
        // Must come before the load, or a member the layout lacks would show its constructor
        // default and could not be told from one the upgrade has set.
        Hold(group);
        (group.*c.load)(in);
        // The sentinel is the next unread byte.
        EXPECT_EQ(in.offset(), c.size);
        c.check(group);
    }
}

// Fixes the stored form byte by byte: members in file order, low byte first. For example -300 is
// 0xFED4 and goes out as D4 FE, and 123456 is 0x0001E240 and goes out as 40 E2 01 00. A change of
// order or width breaks this test.
TEST(RuleSmithDataTimbre2, AStoreIs28BytesAndReloadsExactly)
{
    T2 group;
    group.m_bTimb1 = 0;
    group.m_sTimb1Lpf = -300;
    group.m_sTimb1Reso = 17;
    group.m_sTimb1EgAt = 32767;
    group.m_sTimb1EgDc = -1;
    // A switch value other than 0 and 1 is stored as it is, not reduced to 1.
    group.m_bCaribReleaseTime = 2;
    group.m_iCaribRtCreTime = -2;
    group.m_iCaribRtRevTime = 123456;
    group.m_cCaribRtAdd = -9;
    group.m_cCaribRtPostByte = 91;
    group.m_cCaribAtAdd = 3;
    group.m_cCaribAtPostByte = -128;
    Archive out;
    group.Serialize(out);
    const std::vector<uint8_t> bytes = out.takeBytes();
    const std::vector<uint8_t> expected = {0,    0,    0,    0,    0xD4, 0xFE, 17,   0,    0xFF, 0x7F,
                                           0xFF, 0xFF, 2,    0,    0,    0,    0xFE, 0xFF, 0xFF, 0xFF,
                                           0x40, 0xE2, 0x01, 0,    0xF7, 91,   3,    0x80};
    EXPECT_EQ(bytes, expected);

    Archive in(bytes);
    T2 back;
    // The store writes the same layout that the 3.067 loader reads, so the two have to change
    // together.
    back.Serialize3067(in);
    EXPECT_TRUE(in.atEnd());
    // Storing the reloaded group again compares all twelve members at once, since a member lost on
    // the way would change the bytes.
    Archive again;
    back.Serialize(again);
    EXPECT_EQ(again.bytes(), bytes);

    // Loading through Serialize reads nothing.
    Archive none(bytes);
    // The archive holds -300 for m_sTimb1Lpf, so the 0 found afterwards shows that the member was
    // left alone. Loading has to go through one of the versioned functions.
    T2 untouched;
    untouched.Serialize(none);
    EXPECT_EQ(none.offset(), 0u);
    EXPECT_EQ(untouched.m_sTimb1Lpf, 0);
}

TEST(RuleSmithDataTimbre2, ACopyTakesTheTwelveMembersAndKeepsItsLinks)
{
    T2 def, source, target;
    // Only the target gets a link. If the assignment copied the source's link too, the check at
    // the end would no longer find def.
    target.SetDefault(&def);
    source.m_bTimb1 = 0;
    source.m_sTimb1Reso = -7;
    source.m_iCaribRtRevTime = 9;
    source.m_cCaribAtPostByte = 5;
    target = source;
    Archive a, b;
    source.Serialize(a);
    target.Serialize(b);
    EXPECT_EQ(a.bytes(), b.bytes());
    EXPECT_EQ(target.GetDefault(), &def);
}

// --- Parameter editing ------------------------------------------------------------

TEST(RuleSmithDataTimbre2, EachSetHasItsByteBlockAndPageRows)
{
    // The sizes follow from the member widths: set 122 has a four-byte switch and four shorts, 4 +
    // 8 = 12; set 272 has a switch, two ints and four chars, 4 + 8 + 4 = 16.
    struct Case {
        int setNo;
        int size;
    };
    for (const Case c : {Case{122, 12}, Case{272, 16}}) {
        SCOPED_TRACE(c.setNo);
        T2 source;
        // Members of both sets are changed whichever set is packed, so a block that carried
        // something of the other set would show in the target.
        source.m_bTimb1 = 0;
        source.m_sTimb1Lpf = -7;
        source.m_sTimb1EgDc = 300;
        source.m_bCaribReleaseTime = 0;
        source.m_iCaribRtCreTime = -2000;
        source.m_cCaribRtAdd = -1;
        source.m_cCaribAtPostByte = 11;
        int size = 0;
        EXPECT_EQ(source.GetPrmBlockSize(c.setNo, &size), 0);
        EXPECT_EQ(size, c.size);
        std::vector<BYTE> bytes(static_cast<size_t>(size));
        BYTE* block = bytes.data();
        EXPECT_EQ(source.PutPrmBlock(c.setNo, size, &block), 0);
        // The size must be the set's own; a single byte less is refused with 1.
        EXPECT_EQ(source.PutPrmBlock(c.setNo, size - 1, &block), 1);
        T2 target;
        // Reads from the start of the vector rather than through block, so the result does not
        // depend on where PutPrmBlock left that pointer.
        EXPECT_EQ(target.GetPrmBlock(c.setNo, size, bytes.data()), 0);
        EXPECT_EQ(target.IsSetOn(c.setNo), 0);
        if (c.setNo == 122) {
            EXPECT_EQ(target.m_sTimb1Lpf, -7);
            EXPECT_EQ(target.m_sTimb1EgDc, 300);
            // The other set's members stay.
            EXPECT_EQ(target.m_iCaribRtCreTime, -108);
        } else {
            EXPECT_EQ(target.m_iCaribRtCreTime, -2000);
            EXPECT_EQ(target.m_cCaribRtAdd, -1);
            EXPECT_EQ(target.m_cCaribAtPostByte, 11);
            EXPECT_EQ(target.m_sTimb1Lpf, 0);
        }
    }
    T2 group;
    // Starts at 5 to show that a refused number sets the size to 0 instead of leaving it.
    int size = 5;
    EXPECT_EQ(group.GetPrmBlockSize(123, &size), 1);
    EXPECT_EQ(size, 0);
    std::vector<BYTE> bytes(16);
    BYTE* block = bytes.data();
    EXPECT_EQ(group.PutPrmBlock(123, 16, &block), 1);
    EXPECT_EQ(group.GetPrmBlock(123, 16, bytes.data()), 1);

    // The page's values, cut to the members' widths.
    CRuleSmithEditPage page;
    // The rows stand in member order, and the same page serves both sets: rows 0 to 3 are the
    // shorts of set 122, rows 0 to 5 the values of set 272. The title flag becomes the switch of
    // the set that is read.
    page.m_iTitleFlag = 0;
    page.m_exp[0].value = -12.7;
    page.m_exp[1].value = 70000;
    page.m_exp[2].value = 3;
    page.m_exp[3].value = 4;
    page.m_exp[4].value = 5;
    page.m_exp[5].value = 300;
    group.PageToPrm(122, &page, 0);
    EXPECT_EQ(group.m_bTimb1, 0);
    // The fraction is cut toward zero, so -12.7 gives -12 and not -13.
    EXPECT_EQ(group.m_sTimb1Lpf, -12);
    // 70000 does not fit a short and keeps its low 16 bits, 4464. There is no holding to a range
    // here; the int that takes the same row for set 272 keeps 70000.
    EXPECT_EQ(group.m_sTimb1Reso, short(70000 - 65536));
    EXPECT_EQ(group.m_sTimb1EgDc, 4);
    EXPECT_EQ(group.m_bCaribReleaseTime, 1);
    group.PageToPrm(272, &page, 0);
    EXPECT_EQ(group.m_bCaribReleaseTime, 0);
    EXPECT_EQ(group.m_iCaribRtCreTime, -12);
    EXPECT_EQ(group.m_iCaribRtRevTime, 70000);
    EXPECT_EQ(group.m_cCaribAtAdd, 5);
    // 300 keeps its low eight bits, 44.
    EXPECT_EQ(group.m_cCaribAtPostByte, static_cast<signed char>(300 - 256));
    // Both switches are 0 at this point, so the sum of 2 needs both to be turned on.
    group.SetAllSetOn(1);
    EXPECT_EQ(group.IsSetOn(122) + group.IsSetOn(272), 2);
}

TEST(RuleSmithDataTimbre2, TheDumpMarksWhatDiffersFromTheDefaults)
{
    // The marks come from comparing with the linked group, so the link is set before the dump.
    // Only 5 against 0 and 74 against 73 differ. The char members are printed as numbers.
    T2 def, group;
    group.SetDefault(&def);
    group.m_sTimb1Reso = 5;
    group.m_cCaribAtPostByte = 74;
    std::string out;
    group.DumpPrm(out);
    EXPECT_EQ(out, "Timbre\n"
                   "\tFilterEG\tm_bTimb1\t1\n"
                   "\t\tm_sTimb1Lpf\t0\n"
                   "\t\tm_sTimb1Reso\t5\t[***]\n"
                   "\t\tm_sTimb1EgAt\t0\n"
                   "\t\tm_sTimb1EgDc\t0\n"
                   "\tCaribReleaseTime\tm_bCaribReleaseTime\t1\n"
                   "\t\tm_iCaribRtCreTime\t-108\n"
                   "\t\tm_iCaribRtRevTime\t-5\n"
                   "\t\tm_cCaribRtAdd\t10\n"
                   "\t\tm_cCaribRtPostByte\t72\n"
                   "\t\tm_cCaribAtAdd\t0\n"
                   "\t\tm_cCaribAtPostByte\t74\t[***]\n");
}

// --- Through the engine --------------------------------------------------------

// The rule text of a conversion with the group's set after the analysis part.
std::string WithSet(CRuleSmithParamSet& set, int setNo)
{
    // The members must have their test values before this call, since the text is fixed here. It
    // is copied before RuleText works on the same parameter set.
    EXPECT_EQ(set.Timbre2().GenerateSet(setNo), 0);
    const std::string own = *set.Timbre2().GetRuleText();
    return RuleText(set, {}) + own;
}

// Three notes one beat of 480 ticks apart, each 240 long, so they neither overlap nor form a
// chord. Only w1 has no note before it.
const char* const kThreeNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";

TEST(RuleSmithDataTimbre2Run, OnlyThePartsFirstNoteGetsTheFilterValues)
{
    CRuleSmithParamSet set;
    // An offset of 10 makes the first controller value 64 + 10 = 74; the other three stay at 64.
    set.Timbre2().m_sTimb1Lpf = 10;
    SongRun r;
    ASSERT_EQ(r.Go(kThreeNotes, WithSet(set, 122)), 0);
    EXPECT_EQ(r.eng.Prob(1, 122), 1.0);
    EXPECT_EQ(r.eng.Prob(2, 122), 0.0);
    EXPECT_EQ(r.eng.Prob(3, 122), 0.0);
    EXPECT_EQ(r.eng.Expressions(), (std::vector<std::string>{
                                       "CQuarnExpStresContCcNoteCreAbs2(1{:w1},1,74,-50,-5,74)",
                                       "CQuarnExpStresContCcNoteCreAbs2(1{:w1},1,71,-45,-5,64)",
                                       "CQuarnExpStresContCcNoteCreAbs2(1{:w1},1,73,-40,-5,64)",
                                       "CQuarnExpPackNrpnNoteCreAbs(1{:w1},1,1,100,-35,64)",
                                   }));
}

// With no controller in force the level is the centre 64, so a controller
// moves by what is added to it; nothing added, nothing moved.
TEST(RuleSmithDataTimbre2Run, TheCalibrationMovesOnlyTheControllersSomethingIsAddedTo)
{
    // The two added values and the expressions they should lead to, which all belong to w1.
    struct Case {
        signed char release, attack;
        std::vector<std::string> made;
    };
    // With 10 added to the release, _val7 is 74, the level in force 64, and so _val9 is 10. With
    // -3 added to the attack, _val15 is 61 and _val17 is -3. An added 0 makes _val13 or _val14
    // zero, and that expression is not created at all.
    const Case cases[] = {
        {10, 0, {"CQuarnExpStresContCcNoteCreRel2(1{:w1},1,72,-108,-5,10)"}},
        {10, 5,
         {"CQuarnExpStresContCcNoteCreRel2(1{:w1},1,72,-108,-5,10)",
          "CQuarnExpStresContCcNoteCreRel2(1{:w1},1,73,-108,-5,5)"}},
        {0, -3, {"CQuarnExpStresContCcNoteCreRel2(1{:w1},1,73,-108,-5,-3)"}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.release) << " " << int(c.attack));
        // A new parameter set and a new run for each case, so the list of expressions holds
        // nothing from the case before.
        CRuleSmithParamSet set;
        set.Timbre2().m_cCaribRtAdd = c.release;
        set.Timbre2().m_cCaribAtAdd = c.attack;
        SongRun r;
        ASSERT_EQ(r.Go(kThreeNotes, WithSet(set, 272)), 0);
        EXPECT_EQ(r.eng.Expressions(), c.made);
    }
}

} // namespace
