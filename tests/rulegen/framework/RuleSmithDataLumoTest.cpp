/*
 * Checks the table's lookups in memory, with no archive involved: velocity windows by kind, layer
 * programs, kind conversion and bounds. Most tests build a small table with Table, pass a query to
 * Query and compare the returned code and both limits with ExpectWindow. A result of 0 means found
 * and 1 means not found, but what happens to the outputs on a miss differs between the queries,
 * and the tests fix this for each.
 */
#include "rulegen/framework/RuleSmithDataLumo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// Return code and both limits of one query, widened to int so that failures print numbers instead
// of characters.
struct Window {
    int result;
    int min;
    int max;
};

// The outputs start at 99 unless the caller chooses otherwise, which makes an output that the
// query never wrote visible in the result.
Window Query(std::function<int(signed char*, signed char*)> query, signed char startMin = 99, signed char startMax = 99)
{
    signed char lo = startMin, hi = startMax;
    const int r = query(&lo, &hi);
    return {r, lo, hi};
}

void ExpectWindow(const Window& w, int result, int min, int max)
{
    EXPECT_EQ(w.result, result);
    EXPECT_EQ(w.min, min);
    EXPECT_EQ(w.max, max);
}

// A table with the given slots in use and all others off.
std::unique_ptr<CRuleSmithDataLumo> Table(std::initializer_list<std::tuple<int, int, int>> slots)
{
    // Entries fill the slots from 0 upwards in list order, and only the window of variant 0 is
    // set. A new table has slots in use, so all are switched off first; otherwise the default
    // kinds would answer queries too. An empty list gives a table with nothing enabled.
    auto table = std::make_unique<CRuleSmithDataLumo>();
    CRuleSmithDataLumo& t = *table;
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s)
        t.SetChkLumo(s, 0);
    int s = 0;
    for (const auto& [kind, min, max] : slots) {
        t.SetChkLumo(s, 1);
        t.SetCmbLumo(s, kind);
        t.SetVeloMin(s, 0, static_cast<signed char>(min));
        t.SetVeloMax(s, 0, static_cast<signed char>(max));
        ++s;
    }
    return table;
}

TEST(RuleSmithDataLumo, TheDefaultTableIsAGuitarVoice)
{
    const CRuleSmithDataLumo t;
    using T = CRuleSmithDataLumo;
    // The six windows found here follow each other without a gap from 1 to 127, so each velocity
    // in that range selects one playing style.
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloNorm(a, b); }), 0, 1, 60);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloDead(a, b); }), 0, 61, 75);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloMute(a, b); }), 0, 76, 90);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloHammer(a, b); }), 0, 91, 105);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloSlide(a, b); }), 0, 106, 120);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloHarmo(a, b); }), 0, 121, 127);
    // Slap is absent from the default voice: the result is 1, yet the outputs are overwritten with
    // the full range.
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloSlap(a, b); }), 1, 1, 127);
    EXPECT_TRUE(t.IsNormal());
    EXPECT_TRUE(t.IsDead());
    EXPECT_TRUE(t.IsHarmo());
    EXPECT_FALSE(t.IsSlap());
    EXPECT_FALSE(t.IsKind(0));
    // Variants 1 to 3 of every slot and every window of the unused slots are 1 to 127.
    for (int s = 0; s < T::kSlots; ++s) {
        // Used slots skip variant 0, whose window is specific to the slot; unused slots are
        // checked from variant 0.
        for (int v = s < 8 ? 1 : 0; v < T::kVariants; ++v) {
            EXPECT_EQ(t.GetVeloMin(s, v), 1);
            EXPECT_EQ(t.GetVeloMax(s, v), 127);
        }
        EXPECT_EQ(t.GetChkLumo(s), s < 8 ? 1 : 0);
    }
    EXPECT_EQ(t.GetProNum(), 1);
    EXPECT_EQ(t.GetBSelMsb(), 8);
    EXPECT_EQ(t.GetKeySngl(), 106);
    EXPECT_EQ(t.GetVeloCalib(), 2.0);
}

TEST(RuleSmithDataLumo, WindowQueriesJoinTheEnabledSlotsOfAKind)
{
    const auto t_ = Table({{15, 10, 30}, {15, 20, 50}, {15, 5, 60}});
    CRuleSmithDataLumo& t = *t_;
    // With this slot off, the joined window is the lowest minimum and highest maximum of the other
    // two, 10 to 50. If it still counted, the answer would be 5 to 60.
    t.SetChkLumo(2, 0);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloF(a, b); }), 0, 10, 50);
    // A slot that is off counts for no query, whatever its kind.
    t.SetCmbLumo(3, 14);
    EXPECT_FALSE(t.IsMF());
    // Variants run from 0 to 3, so 4 and -1 are refused like a missing kind: result 1 and the full
    // range.
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloKindVar(15, 4, a, b); }), 1, 1, 127);
    ExpectWindow(Query([&](auto* a, auto* b) { return t.GetVeloKindVar(15, -1, a, b); }), 1, 1, 127);
}

TEST(RuleSmithDataLumo, DeadAndMuteFallBackToTheirSecondKinds)
{
    // Kinds 33 and 34 alone must satisfy the dead and mute queries, and IsDead must agree with the
    // window query.
    const auto second_ = Table({{33, 40, 50}, {34, 51, 60}});
    const CRuleSmithDataLumo& second = *second_;
    ExpectWindow(Query([&](auto* a, auto* b) { return second.GetVeloDead(a, b); }), 0, 40, 50);
    ExpectWindow(Query([&](auto* a, auto* b) { return second.GetVeloMute(a, b); }), 0, 51, 60);
    EXPECT_TRUE(second.IsDead());
    const auto neither_ = Table({{1, 1, 127}});
    const CRuleSmithDataLumo& neither = *neither_;
    // When neither kind is there, the miss still writes the full range, unlike the normal and
    // harmonics queries.
    ExpectWindow(Query([&](auto* a, auto* b) { return neither.GetVeloDead(a, b); }), 1, 1, 127);
}

TEST(RuleSmithDataLumo, NormalAndHarmonicsLeaveTheOutputsWhenNoneIsPresent)
{
    const auto strings_ = Table({{16, 1, 16}, {13, 17, 32}});
    const CRuleSmithDataLumo& strings = *strings_;
    // The preset 7 and 9 must come back untouched, so a caller of these two queries has to give
    // its outputs a value first or check the result.
    ExpectWindow(Query([&](auto* a, auto* b) { return strings.GetVeloNorm(a, b); }, 7, 9), 1, 7, 9);
    ExpectWindow(Query([&](auto* a, auto* b) { return strings.GetVeloHarmo(a, b); }, 7, 9), 1, 7, 9);
    const auto harmo_ = Table({{12, 100, 110}, {10, 111, 127}, {5, 30, 40}, {0, 20, 25}});
    const CRuleSmithDataLumo& harmo = *harmo_;
    // Kinds 12 and 10 are joined into 100 to 127. The normal query below joins 5 and 0 into 20 to
    // 40, which also covers the unused velocities 26 to 29 between them.
    ExpectWindow(Query([&](auto* a, auto* b) { return harmo.GetVeloHarmo(a, b); }), 0, 100, 127);
    ExpectWindow(Query([&](auto* a, auto* b) { return harmo.GetVeloNorm(a, b); }), 0, 20, 40);
}

TEST(RuleSmithDataLumo, TheSpiccatoQueriesTestTheOtherKind)
{
    const auto spicF_ = Table({{17, 1, 10}});
    const CRuleSmithDataLumo& spicF = *spicF_;
    EXPECT_TRUE(spicF.IsSpicFF());
    EXPECT_FALSE(spicF.IsSpicF());
    ExpectWindow(Query([&](auto* a, auto* b) { return spicF.GetVeloSpicF(a, b); }), 0, 1, 10);
}

TEST(RuleSmithDataLumo, LayerProgramComesFromTheLowestSlotOfTheKind)
{
    // Two slots share kind 39 but carry programs 100 and 101, so the answer shows which slot won.
    const auto t_ = Table({{39, 1, 10}, {39, 11, 20}});
    CRuleSmithDataLumo& t = *t_;
    t.SetVocalBnkM(0, 8);
    t.SetVocalBnkL(0, 5);
    t.SetVocalPG(0, 100);
    t.SetVocalPG(1, 101);
    signed char m = 9, l = 9, p = 9;
    EXPECT_EQ(t.GetLumoPg(39, &m, &l, &p), 0);
    EXPECT_EQ(m, 8);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(p, 100);
    // A miss clears all three outputs; the values left from the call above must not remain.
    EXPECT_EQ(t.GetLumoPg(40, &m, &l, &p), 1);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(p, 0);
}

TEST(RuleSmithDataLumo, KindsAndLayerCodesConvertBothWays)
{
    // The two directions are not exact inverses. Kinds 6 and 33 both give code 1, which converts
    // back to 6 only, and 10 and 12 share code 5, which goes back to 10. From kind 31 up the cases
    // that convert differ by 6, as 35 gives 29. Kinds without a code, and codes without a kind,
    // give 0.
    struct Case {
        int kind;
        int code;
    };
    for (const Case c : {Case{6, 1}, Case{33, 1}, Case{7, 2}, Case{34, 2}, Case{8, 3}, Case{9, 4}, Case{10, 5},
                         Case{12, 5}, Case{11, 6}, Case{13, 7}, Case{31, 25}, Case{32, 0}, Case{35, 29},
                         Case{42, 36}, Case{43, 0}, Case{5, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(CRuleSmithDataLumo::ConvNumToNoteInfo(c.kind), c.code);
    }
    struct Back {
        int code;
        int kind;
    };
    for (const Back c : {Back{1, 6}, Back{2, 7}, Back{5, 10}, Back{6, 11}, Back{7, 13}, Back{25, 31}, Back{26, 0},
                         Back{27, 0}, Back{28, 0}, Back{29, 35}, Back{36, 42}, Back{37, 0}, Back{0, 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CRuleSmithDataLumo::ConvNoteInfoToNum(c.code), c.kind);
    }
}

TEST(RuleSmithDataLumo, UpdateLumoSelMovesAKindOntoOneTheVoiceHas)
{
    const auto t_ = Table({{6, 1, 60}, {9, 61, 127}});
    const CRuleSmithDataLumo& t = *t_;
    struct Case {
        int kind;
        int result;
        int moved;
    };
    // A kind that the voice has is kept. Kind 8 moves down to 6 although 9 is nearer, 3 moves up
    // to 6 because nothing lower is enabled, and 61 moves down to 9. 62 and -1 are outside the
    // accepted range and are returned unchanged with result 1.
    for (const Case c : {Case{9, 0, 9}, Case{8, 0, 6}, Case{3, 0, 6}, Case{61, 0, 9}, Case{62, 1, 62},
                         Case{-1, 1, -1}}) {
        SCOPED_TRACE(c.kind);
        int kind = c.kind;
        EXPECT_EQ(t.UpdateLumoSel(&kind), c.result);
        EXPECT_EQ(kind, c.moved);
    }
    // With no slot enabled there is nothing to move to, so even a valid kind stays as it was and
    // the result is 1.
    const auto empty_ = Table({});
    const CRuleSmithDataLumo& empty = *empty_;
    int kind = 8;
    EXPECT_EQ(empty.UpdateLumoSel(&kind), 1);
    EXPECT_EQ(kind, 8);
}

TEST(RuleSmithDataLumo, AccessorsRefuseSlotsAndVariantsOutsideTheTable)
{
    CRuleSmithDataLumo t;
    // Slot 12 with variant 3 is the last cell of the table. Its neighbours are read back as well,
    // to catch a write that lands in the wrong place.
    t.SetVeloMin(12, 3, 55);
    EXPECT_EQ(t.GetVeloMin(12, 3), 55);
    EXPECT_EQ(t.GetVeloMin(12, 2), 1);
    EXPECT_EQ(t.GetVeloMax(12, 3), 127);
    const CRuleSmithDataLumo before;
    // Puts the cell back to its default, so that the comparison with the untouched table shows
    // only what the refused writes might have changed.
    t.SetVeloMin(12, 3, 1);
    t.SetVeloMin(13, 0, 5);
    t.SetVeloMax(0, 4, 5);
    t.SetChkLumo(-1, 5);
    t.SetCmbLumo(13, 5);
    t.SetVocalPG(13, 5);
    // Reading outside the table gives 0, which differs from the 1 and 127 of an open window.
    EXPECT_EQ(t.GetVeloMin(13, 0), 0);
    EXPECT_EQ(t.GetVeloMax(0, 4), 0);
    EXPECT_EQ(t.GetChkLumo(-1), 0);
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        EXPECT_EQ(t.GetChkLumo(s), before.GetChkLumo(s));
        EXPECT_EQ(t.GetCmbLumo(s), before.GetCmbLumo(s));
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            EXPECT_EQ(t.GetVeloMin(s, v), before.GetVeloMin(s, v));
            EXPECT_EQ(t.GetVeloMax(s, v), before.GetVeloMax(s, v));
        }
    }
}

TEST(RuleSmithDataLumo, TheVoiceNameIsCopiedInAndOut)
{
    CRuleSmithDataLumo t;
    std::string name = "Nylon";
    // Changing the caller's string after the call, and the returned string further down, must not
    // reach the table.
    t.SetProName(name);
    name = "Steel";
    EXPECT_EQ(t.GetProName(), "Nylon");
    std::string out = t.GetProName();
    out += "!";
    EXPECT_EQ(t.GetProName(), "Nylon");
}

} // namespace
