/*
 * Changes gate times through lists of events or a measure range and checks the resulting ticks.
 * The table test keeps small functions that each add one expression, so one loop can run the
 * percent, beat unit, additive and absolute forms on a single note. Expressions run in the order
 * they were added, and a later one starts from the gate time an earlier one left. An empty list or
 * a deleted event makes an expression fail without undoing what it has already changed.
 */
#include "engine/expressions/ExpDur.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace exp_test;

TEST(ExpDur, GateTimesOfOneNote)
{
    using Make = std::function<void(ExpWork&)>;
    struct Case {
        const char* name;
        LONGLONG gate;
        Make make;
        LONGLONG want;
    };
    // The percent is turned into whole 1024ths first: 80 % is 819, and 480 * 819 / 1024 = 383.9 is
    // cut to 383, where plain percent would give 384. 120 % is 1229 and gives 576.
    auto rel = [](WORD mag) { return [mag](ExpWork& w) { w.Add<CQuarnExpDurRel>(w.List({1}), mag); }; };
    // Up to the beat unit the whole gate time is scaled: 200 * 84 / 100 = 168. A longer note
    // changes only by what one unit would lose or gain: 240 * 16 / 100 is cut to 38, so 480
    // becomes 442. With unit 480 and 110 the change is +48, from 960 to 1008.
    auto bp = [](DWORD unit, WORD mag) {
        return [unit, mag](ExpWork& w) { w.Add<CQuarnExpDurBp>(w.List({1}), unit, mag); };
    };
    // 480 - 600 would be -120, which is held at 0.
    auto rel2 = [](LONG add) { return [add](ExpWork& w) { w.Add<CQuarnExpDurRel2>(w.List({1}), add); }; };
    const Case cases[] = {
        {"80 % in 1024ths", 480, rel(80), 383},
        {"120 %", 480, rel(120), 576},
        {"1 %", 480, rel(1), 4},
        {"100 %", 480, rel(100), 480},
        {"0 %", 480, rel(0), 0},
        {"beat unit 240, 84: longer", 480, bp(240, 84), 442},
        {"beat unit 240, 84: equal", 240, bp(240, 84), 201},
        {"beat unit 240, 84: shorter", 200, bp(240, 84), 168},
        {"beat unit 480, 90: longer", 960, bp(480, 90), 912},
        {"beat unit 480, 90: equal", 480, bp(480, 90), 432},
        {"above 100 lengthens long notes", 960, bp(480, 110), 1008},
        {"adds", 480, rel2(20), 500},
        {"never negative", 480, rel2(-600), 0},
        {"absolute", 480, [](ExpWork& w) { w.Add<CQuarnExpDurAbs>(w.List({1}), DWORD{100}); }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/0, Note, 60, " + std::to_string(c.gate) + "\n");
        c.make(w);
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Evnt(1)->GetGateTime(), c.want);
    }
}

TEST(ExpDur, ListedEventsChangeWhateverTheyAreAndADeletedOneFails)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n");
    CQuarnWrkEvnt* cc = w.AddCc(0, 7, 100);
    w.Add<CQuarnExpDurAbs>(w.List({1, cc->GetEvntNo()}), DWORD{100});
    // Runs after the expression above, so it finds note 1 at 100 and sets it to 50 before it
    // reaches the entry of note 2.
    auto* missing = w.Add<CQuarnExpDurAbs>(w.List({1, 2}), DWORD{50});
    // A deleted event leaves an empty entry behind, not a dangling one.
    CQuarnWrkUtil::DelEvnt(w.Evnt(2));
    ASSERT_EQ(missing->GetWrkEvntList()->GetCount(), 2);
    EXPECT_EQ(missing->GetWrkEvntList()->GetTail(), nullptr);
    auto* empty = w.Add<CQuarnExpDurRel>(CQuarnWrkEvntList{}, WORD{50});
    // Two expressions fail here and Run still gives 1, so its result is no count of failures.
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(cc->GetGateTime(), 100) << "a control change in the list is changed too";
    EXPECT_EQ(w.Evnt(1)->GetGateTime(), 50) << "entries before the missing one stay changed";
    EXPECT_EQ(missing->GetError(), 1);
    EXPECT_EQ(empty->GetError(), 1);
}

TEST(ExpDur, TheBeatUnitRuleOverAMeasureRangeTakesOnlyItsNoteOns)
{
    ExpWork w("w1:1/4/0, Note, 60, 480\nw2:2/1/0, Note, 62, 480\nw3:3/1/0, Note, 64, 480\nw4:3/1/1, Note, 65, 480\n");
    CQuarnWrkEvnt* cc = w.AddCc(1920, 7, 100);
    // The control change gets the gate time of the notes and stands inside the range, so wrongly
    // including it would show as 432.
    cc->SetGateTime(480);
    // Both ends belong to the range: w2 stands on the first and w3 on the last. w4, one tick
    // later, and w1, a beat before the start, keep their 480.
    CQuarnMeas from(2, 1, 0), to(3, 1, 0);
    auto* all = w.AddNoList<CQuarnExpDurAll>(&from, &to, DWORD{480}, WORD{90});
    EXPECT_EQ(all->GetWrkEvntList()->GetCount(), 0);
    EXPECT_EQ(all->ConvToWrk(), 1) << "no part assignment yet: no block to work in";
    EXPECT_EQ(w.Run(), 0);
    const LONGLONG want[] = {480, 432, 432, 480};
    for (DWORD n = 1; n <= 4; ++n)
        EXPECT_EQ(w.Evnt(n)->GetGateTime(), want[n - 1]) << "w" << n;
    EXPECT_EQ(cc->GetGateTime(), 480);
}
