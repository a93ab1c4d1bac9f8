// Rule text naming real expression classes, through the real registry,
// the expression-creation driver and the conversion passes.

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/registry/QuarnExpMgr.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnTimeInfo.h"
#include "engine/rules/QuarnTimeMgr.h"
#include "support/ExpTestKit.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// Runs rule text end to end: the text is loaded into a rule object, the driver evaluates it over
// three quarter-beat notes and fills an expression tree, and the tests read the tree back as a
// listing or convert it into a copy of the work. Two tests repeat this on a time range, which has
// its own work, tree and rules. The order is fixed: work first, then rule, then creation, and for
// a range the division before its parts are used.
const char* const kDriverNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";

// Set 1 keeps the note-ons above key 61 and shortens them; set 2 keeps the
// one above 63 and shifts it, addressed to the master track.
const char* const kRule = "#set:1\n#val1:_thisEvnt.Key-61\n#prob:_val1\n#exp1:CQuarnExpDurRel(1{_thisEvnt},80)\n"
                          "#set:2\n#val1:_thisEvnt.Key-63\n#prob:_val1\n#exp1:Mstr:CQuarnExpKeySft(1{_thisEvnt},2)";

struct Engine {
    rules_test::Engine eng;
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};
    // Declared after the members whose addresses it takes, so they are built before it and
    // destroyed after it.
    CQuarnCreExpMgr driver{&eng.wrk, &exp, &eng.rul};

    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    Engine() { EXPECT_EQ(eng.LoadWork(Work(kDriverNotes)), 0); }
    int Rule(const std::string& text) { return eng.LoadRule(text); }
    CExStringList Listing() const
    {
        CExStringList out;
        exp.GetStrList(out);
        return out;
    }
};

} // namespace

TEST(RuleDriver, TheKeptNoteOnsExpressionsAreMadeAndApplied)
{
    Engine e;
    ASSERT_EQ(e.Rule(kRule), 0);
    ASSERT_EQ(e.driver.Create(), 0);
    // Numbers follow creation, set 1 before set 2, while the listing goes by track: the master
    // track's expression is printed first yet is e2.
    EXPECT_EQ(e.Listing(), Lines("TRK:0\nBLK:0\ne2:CQuarnExpKeySft( 1{:w3}, 2 )\nTRK:1, ch1, port0\nBLK:0\n"
                                 "e0:CQuarnExpDurRel( 1{:w2}, 80 )\ne1:CQuarnExpDurRel( 1{:w3}, 80 )"));

    CQuarnWrk mid;
    mid.CopyForCore(e.eng.wrk);
    CQuarnExpBlk conv(nullptr, 0);
    FakePasn pasn;
    CQuarnExpMgr mgr(&e.eng.wrk, &e.exp, &conv, &pasn, &mid);
    e.exp.PasnExp(&pasn);
    ASSERT_EQ(mgr.ReLinkExp(), 0);
    // A braced list is evaluated left to right, so the four passes run in this order, and all of
    // them run even if one fails.
    for (int code : {mgr.ConvToWrk(), mgr.ConvToWrkCombine(), mgr.ConvToWrk2(), mgr.ConvToWrk3()})
        EXPECT_EQ(code, 0);
    // w1 has no expression and stays at 240 and 60. 80 percent of 240 is 192, which the passes
    // deliver as 191. w3 is kept by both sets, so it is shortened and also goes from 64 to 66.
    const LONGLONG gates[] = {240, 191, 191};
    const int keys[] = {60, 62, 66};
    for (DWORD n = 1; n <= 3; ++n) {
        EXPECT_EQ(mid.GetEvntInEvntPosArray(n, 1)->GetGateTime(), gates[n - 1]) << n;
        EXPECT_EQ(mid.GetEvntInEvntPosArray(n, 1)->GetPost1(), keys[n - 1]) << n;
    }
}

TEST(RuleDriver, ExpressionLinesAreCheckedAgainstTheRealSignatures)
{
    struct Case {
        const char* exp;
        bool loads;
    };
    const Case cases[] = {
        {"#exp1:CQuarnExpDurRel(1{_thisEvnt},_thisEvnt.Velo)", true},
        {"#exp1:CQuarnExpStresVeloNoteRel(1{_thisEvnt},-20)", true},
        {"#exp1:CQuarnExpDurRel(_thisEvnt,80)", false},
        {"#exp1:CQuarnExpDurRel(1{_thisEvnt})", false},
        {"#exp1:CQuarnExpDurRell(1{_thisEvnt},80)", false},
        {"#exp1:CQuarnExpDur(1{_thisEvnt},80)", false},
        {"#exp1:CQuarnExpDurAll(\"3/1/0\",\"4/1/0\",480,80)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        // A fresh engine for each case, so a refused rule leaves nothing behind for the next one.
        Engine e;
        EXPECT_EQ(e.Rule(std::string("#set:1\n#prob:1\n") + c.exp) == 0, c.loads);
    }
}

TEST(RuleDriver, ATimeRangeLeavesARealTreeAsItWasWhenItsRulesChangeNothing)
{
    Engine e;
    ASSERT_EQ(e.Rule(kRule), 0);
    ASSERT_EQ(e.driver.Create(), 0);
    const CExStringList before = e.Listing();
    const std::string work = vxtest::WorkText(e.eng.wrk);

    CQuarnTimeMgr ranges(&e.eng.wrk, &e.exp, &e.eng.rul);
    // 480 to 1440 takes in the notes at 480 and 960, w2 and w3, and leaves out w1 at 0.
    ASSERT_EQ(ranges.Set(0, 480, 1440, 0, ""), 0);
    CQuarnTimeInfo* range = ranges.GetTimeInfo(0);
    ASSERT_EQ(range->Devide(0), 0);
    auto* own = dynamic_cast<CQuarnExp*>(range->GetExp());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetCount(), 2) << "the main tree's skeleton";

    // The range's own rule reads its texts into the range's tree, over the
    // range's own events.
    CQuarnLoadMgr rangeLoader(range->GetWrk(), range->GetRul());
    ASSERT_EQ(rangeLoader.LoadRul(Lines("#set:1\n#val1:_thisEvnt.Key\n#prob:_val1")), 0);
    CQuarnCreExpMgr driver(&e.eng.wrk, &e.exp, &e.eng.rul);
    // Redirects the driver from the main work, tree and rules to the range's own.
    driver.Set(range->GetWrk(), range->GetExp(), range->GetRul(), range);
    // The result is not checked: Create answers 1 when no set has an expression statement, as
    // here.
    driver.Create();

    ASSERT_EQ(ranges.MergeExp(), 0);
    EXPECT_EQ(e.Listing(), before);
    EXPECT_EQ(vxtest::WorkText(e.eng.wrk), work);
}

TEST(RuleDriver, ARangesExpressionsReferToTheRangesOwnEvents)
{
    Engine e;
    // Without expressions the main tree gets none, so those found below come from the range's
    // rule.
    ASSERT_EQ(e.Rule("#set:1\n#prob:0"), 0);
    e.driver.Create();
    CQuarnTimeMgr ranges(&e.eng.wrk, &e.exp, &e.eng.rul);
    ASSERT_EQ(ranges.Set(0, 480, 1440, 0, ""), 0);
    CQuarnTimeInfo* range = ranges.GetTimeInfo(0);
    ASSERT_EQ(range->Devide(0), 0);
    CQuarnLoadMgr rangeLoader(range->GetWrk(), range->GetRul());
    ASSERT_EQ(rangeLoader.LoadRul(Lines("#set:1\n#prob:1\n#exp1:CQuarnExpDurAbs(1{_thisEvnt},50)")), 0);
    CQuarnCreExpMgr driver(&e.eng.wrk, &e.exp, &e.eng.rul);
    driver.Set(range->GetWrk(), range->GetExp(), range->GetRul(), range);
    ASSERT_EQ(driver.Create(), 0);
    auto* own = dynamic_cast<CQuarnExp*>(range->GetExp());
    ASSERT_EQ(own->GetEvntNum(), 2) << "the notes of beats 2 and 3";
    // Track 1, block 0, first expression.
    const auto* first = dynamic_cast<const CQuarnExpMatched*>(own->Get(1)->Get(0)->Get(0));
    ASSERT_NE(first, nullptr);
    // Comparing the work pointer tells the range's note from its counterpart in the main work,
    // which a comparison of keys or times could not.
    EXPECT_EQ(first->GetFirstEvnt()->GetWrk(), range->GetWrk());
}
