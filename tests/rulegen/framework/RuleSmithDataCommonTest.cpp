/*
 * Checks that settings stored in each older binary layout load into the current object, with
 * missing values filled in or converted. Layout builds the bytes of a layout from a short piece
 * list, and a table pairs each list with its loader, its size and the fields expected afterwards.
 * The remaining tests cover the gap conversion alone, the loader that gets no data, a round trip
 * through the newest layout, and the text dump that marks changed values.
 */
#include "rulegen/framework/RuleSmithDataCommon.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// The stored values of a test: each double distinct, so that a field read
// from the wrong place shows.
const double kDoubles[11] = {0.51, 0.42, 0.03, 0.08, 2.5, 0.14, 0.26, 0.6, 0.11, 1.5, 0.34};

// Writes the pieces of a stored layout in order: "switch" (0), "gap<n>"
// (the old constant gap), "doubles<n>" (the first n doubles), "mode" (0),
// "mode2" (1), "time<n>", "cnstgap" (5.0), "pb" (0), "skip" (4 bytes).
std::vector<uint8_t> Layout(const char* pieces)
{
    // Each value is cast to the exact width stored, because the type passed to the archive decides
    // how many bytes are written.
    Archive out;
    std::istringstream in(pieces);
    std::string p;
    while (in >> p) {
        if (p == "switch") {
            // rfind with position 0 matches only at the start, so "cnstgap" doesn't fall into the
            // "gap" branch.
            out << int32_t(0);
        } else if (p.rfind("gap", 0) == 0) {
            out << static_cast<uint32_t>(std::stoul(p.substr(3)));
        } else if (p.rfind("doubles", 0) == 0) {
            // The count may be at most 11, the length of kDoubles.
            for (int i = 0; i < std::stoi(p.substr(7)); ++i)
                out << kDoubles[i];
        } else if (p == "mode") {
            out << int8_t(0);
        } else if (p == "mode2") {
            out << int8_t(1);
        } else if (p.rfind("time", 0) == 0) {
            out << static_cast<uint32_t>(std::stoul(p.substr(4)));
        } else if (p == "cnstgap") {
            out << 5.0;
        } else if (p == "pb" || p == "skip") {
            out << int32_t(0);
        } else {
            ADD_FAILURE() << "unknown piece " << p;
        }
    }
    return out.takeBytes();
}

// The loader is held as a member pointer, so one loop can run every layout's own function.
struct CommonLayoutCase {
    const char* name;
    const char* pieces;
    size_t size;
    void (CRuleSmithDataCommon::*load)(Archive&);
    std::function<void(const CRuleSmithDataCommon&)> check;
};

void ExpectDoubles(const CRuleSmithDataCommon& c, int count)
{
    // Listed in stored order, so index i here matches the i-th double that Layout wrote.
    // Comparison is exact, since loading copies the values without arithmetic.
    const double got[11] = {c.m_dCommonDivChord, c.m_dCommonDivHarmo, c.m_dCommonDivBeat, c.m_dCommonDivArp,
                            c.m_dCommonMulIntvl, c.m_dCommonMulGap,   c.m_dCommonMulRest, c.m_dCommonMulPhs,
                            c.m_dCommonDivSame,  c.m_dCommonMulTime,  c.m_dCommonMulNFast};
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(got[i], kDoubles[i]) << "double " << i;
}

TEST(RuleSmithDataCommon, EveryStoredLayoutLoadsExactlyItsSizeAndUpgrades)
{
    using C = CRuleSmithDataCommon;
    const CommonLayoutCase cases[] = {
        {"3.056", "switch doubles11 mode mode2 time240 cnstgap pb", 110, &C::Serialize3056,
         [](const C& c) {
             // A new object holds 1 here, so 0 shows that the stored switch was read.
             EXPECT_EQ(c.m_bCommon, 0);
             ExpectDoubles(c, 11);
             EXPECT_EQ(c.m_cCommonGrpTimeMode, 0);
             // Differs from the mode byte before it, so swapping the two adjacent bytes would
             // show.
             EXPECT_EQ(c.m_cCommonGrpTimeMode2, 1);
             EXPECT_EQ(c.m_ulCommonGrpTime, 240u);
             EXPECT_EQ(c.m_dCommonCnstGap, 5.0);
             EXPECT_EQ(c.m_bPbProc, 0);
         }},
        {"2.008 ends with pitch-bend processing off", "switch doubles11 mode mode time960 cnstgap", 106,
         &C::Serialize2008,
         [](const C& c) {
             ExpectDoubles(c, 11);
             EXPECT_EQ(c.m_ulCommonGrpTime, 960u);
             EXPECT_EQ(c.m_dCommonCnstGap, 5.0);
             EXPECT_EQ(c.m_bPbProc, 0);
         }},
        {"2.004 turns the old gap into the constant gap", "switch gap96 doubles11 mode mode time360", 102,
         &C::Serialize2004,
         [](const C& c) {
             ExpectDoubles(c, 11);
             EXPECT_EQ(c.m_cCommonGrpTimeMode2, 0);
             EXPECT_EQ(c.m_ulCommonGrpTime, 360u);
             // 96 * 100 / 96 = 100.
             EXPECT_DOUBLE_EQ(c.m_dCommonCnstGap, 100.0);
             EXPECT_EQ(c.m_bPbProc, 0);
         }},
        {"1.366 derives the group time", "switch gap6 doubles11 mode", 97, &C::Serialize1366,
         [](const C& c) {
             EXPECT_EQ(c.m_cCommonGrpTimeMode, 0);
             // Neither this mode nor the time is in the 1.366 layout; the loader supplies 1 and
             // 480.
             EXPECT_EQ(c.m_cCommonGrpTimeMode2, 1);
             EXPECT_EQ(c.m_ulCommonGrpTime, 480u);
             // 6 * 100 / 96 = 6.25, above the floor of 4.
             EXPECT_DOUBLE_EQ(c.m_dCommonCnstGap, 6.25);
         }},
        {"1.348 switches the triple-meter mode on", "switch gap3 doubles11", 96, &C::Serialize1348,
         [](const C& c) {
             ExpectDoubles(c, 11);
             EXPECT_EQ(c.m_cCommonGrpTimeMode, 1);
             EXPECT_EQ(c.m_cCommonGrpTimeMode2, 1);
             EXPECT_EQ(c.m_ulCommonGrpTime, 480u);
             // 3 * 100 / 96 = 3.125, which is raised to the floor.
             EXPECT_EQ(c.m_dCommonCnstGap, 4.0);
             EXPECT_EQ(c.m_bPbProc, 0);
         }},
        {"1.322 keeps the not-fast multiple it had", "switch gap0 doubles9", 80, &C::Serialize1322,
         [](const C& c) {
             ExpectDoubles(c, 9);
             // The layout stops after nine doubles. The time multiple is set to 1.0, while the
             // not-fast multiple keeps the 0.77 placed in the object before loading.
             EXPECT_EQ(c.m_dCommonMulTime, 1.0);
             EXPECT_EQ(c.m_dCommonMulNFast, 0.77);
         }},
        {"1.320 skips one value and starts from the defaults", "skip", 4, &C::Serialize1320,
         [](const C& c) {
             // The object held 9.0 before loading, so 0.48 shows that the defaults were put back
             // and not merely left alone.
             EXPECT_EQ(c.m_dCommonDivChord, 0.48);
             EXPECT_EQ(c.m_dCommonMulNFast, 0.33);
             EXPECT_EQ(c.m_cCommonGrpTimeMode2, 1);
             EXPECT_EQ(c.m_dCommonCnstGap, 4.0);
             EXPECT_EQ(c.m_bPbProc, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = Layout(c.pieces);
        // Checks the hand-counted size against the built bytes, for 3.056: 4 + 11 * 8 + 1 + 1 + 4
        // + 8 + 4 = 110.
        ASSERT_EQ(bytes.size(), c.size);
        // Four extra bytes follow the layout. A loader that reads too much leaves fewer than four,
        // one that reads too little leaves more.
        bytes.insert(bytes.end(), {0xA5, 0xA5, 0xA5, 0xA5});
        Archive in(bytes);
        CRuleSmithDataCommon common;
        // Values unlike the defaults, to tell a loader that resets a field from one that leaves it
        // untouched.
        common.m_dCommonDivChord = 9.0;
        common.m_dCommonMulNFast = 0.77;
        (common.*c.load)(in);
        EXPECT_EQ(in.remaining(), 4u);
        c.check(common);
    }
}

TEST(RuleSmithDataCommon, TheOldConstantGapHasAFloorOfFour)
{
    struct Case {
        uint32_t gap;
        double expected;
    };
    // The scale is 100 / 96, so 4 becomes 4.1667. A gap of 3 gives exactly 4.0, not 4.1667: the
    // floor holds for the converted value, and the old gap is not raised to 4 before scaling.
    for (const Case c : {Case{0, 4.0}, Case{3, 4.0}, Case{4, 4.1666666666666670}, Case{96, 100.0}}) {
        SCOPED_TRACE(c.gap);
        CRuleSmithDataCommon common;
        common.m_ulOldCnstGap = c.gap;
        common.DataConv2004();
        EXPECT_DOUBLE_EQ(common.m_dCommonCnstGap, c.expected);
    }
}

TEST(RuleSmithDataCommon, TheNoDataLoaderGivesTheSameResultWhenRunTwice)
{
    CRuleSmithDataCommon once;
    CRuleSmithDataCommon twice;
    Archive in(std::span<const uint8_t>{});
    once.SerializeOld(in);
    twice.SerializeOld(in);
    // A step that built on its own earlier result, such as scaling a value again, would make the
    // two objects differ.
    twice.SerializeOld(in);
    Archive a, b;
    // Compares the objects through their stored bytes, which covers the saved fields only.
    once.Serialize(a);
    twice.Serialize(b);
    EXPECT_EQ(a.bytes(), b.bytes());
    EXPECT_EQ(once.m_cCommonGrpTimeMode2, 1);
    EXPECT_EQ(once.m_bPbProc, 0);
}

TEST(RuleSmithDataCommon, StoresTheNewestLayoutAndReadsItBack)
{
    CRuleSmithDataCommon common;
    common.m_dCommonMulGap = 0.2;
    common.m_ulCommonGrpTime = 120;
    common.m_bCommonFngr = 1;
    Archive out;
    common.Serialize(out);
    // Asserted because the next check takes the first 12 bytes.
    ASSERT_EQ(out.bytes().size(), 110u);
    // m_bCommon, then the first double, 0.48.
    EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin(), out.bytes().begin() + 12),
              (std::vector<uint8_t>{1, 0, 0, 0, 0xB8, 0x1E, 0x85, 0xEB, 0x51, 0xB8, 0xDE, 0x3F}));
    Archive in(out.bytes());
    CRuleSmithDataCommon back;
    back.Serialize3056(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.m_dCommonMulGap, 0.2);
    EXPECT_EQ(back.m_ulCommonGrpTime, 120u);
    // The assembly's run-time flag is not stored.
    EXPECT_EQ(back.m_bCommonFngr, 0);
    // Loading through Serialize reads nothing.
    Archive again(out.bytes());
    // An archive built from bytes is in loading mode, where Serialize leaves all 110 bytes unread;
    // a versioned loader such as Serialize3056 has to be called for that.
    back.Serialize(again);
    EXPECT_EQ(again.remaining(), 110u);
}

TEST(RuleSmithDataCommon, DumpMarksOnlyWhatDiffersFromTheDefaultCopy)
{
    CRuleSmithDataCommon def;
    CRuleSmithDataCommon common;
    common.SetDefault(&def);
    std::string out;
    common.DumpPrm(out);
    // With every field equal to the default copy, no line carries the marker.
    EXPECT_EQ(out.find("[***]"), std::string::npos);
    EXPECT_EQ(out.rfind("Common\n\tCommon\tm_bCommon\t1\n", 0), 0u);
    common.m_ulCommonGrpTime = 240;
    out.clear();
    common.DumpPrm(out);
    EXPECT_NE(out.find("\t\tm_ulCommonGrpTime\t240\t[***]\n"), std::string::npos);
    // First and last occurrence coincide, so exactly one line is marked; the check above has
    // already ruled out none.
    EXPECT_EQ(out.find("[***]"), out.rfind("[***]"));
}

} // namespace
