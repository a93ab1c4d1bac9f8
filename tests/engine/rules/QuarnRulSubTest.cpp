/*
 * Tests a rule subroutine from the loading of its text to the handing back of its results. Several
 * tests load three notes and a rule text into an Engine, and some then run the driver and read an
 * event's probability or the data left in subroutine and caller. The order is notes, rules, run,
 * since the run works on what was loaded before it. Loading answers 0 for a text it accepts and 1
 * for one it refuses. Two tests use a CQuarnRulSub on its own, to check output copying and loading
 * without a run.
 */
#include "engine/rules/QuarnRulSub.h"

#include "RulFixture.h"

using namespace rules_test;

namespace {

const char* const kSubNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";
// The output is twice the first input plus the key of the second: 240 and a note of key 60 give
// 540. The data numbers here are the subroutine's own, so a caller may bind the result to another
// number, as the tests do with &_val1.
const char* const kSub = "#sub:1\n#in1:_val3\n#in2:_evnt1\n#val4:_val3*2+_evnt1.Key\n#out1:_val4\n";

double Prob(Engine& eng, DWORD note) { return eng.Evnt(note)->GetProb(1); }

} // namespace

TEST(QuarnRulSub, BindsInputsAndCopiesOutputsBack)
{
    struct Case {
        const char* call;
        double p1, p2;
    };
    // 240*2 plus keys 60 and 62 gives 540 and 542. With .Pre the first note has nothing before it,
    // so no key is added and 480 remains, while the second note reads key 60. A condition of 0
    // skips the call: _val1 stays 0 and the probability is 1. In the last case the key serves as
    // both inputs, 60*2+60 = 180.
    const Case cases[] = {
        {"#sub1(240,_thisEvnt,&_val1)\n#prob:_val1", 540, 542},
        {"#sub1(240,_thisEvnt.Pre,&_val1)\n#prob:_val1", 480, 540},
        {"#val2:0\n#sub1:_val2(240,_thisEvnt,&_val1)\n#prob:_val1+1", 1, 1},
        {"#val2:1\n#sub1:_val2(_thisEvnt.Key,_thisEvnt,&_val1)\n#prob:_val1", 180, 186},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Engine eng;
        eng.LoadWork(Work(kSubNotes));
        ASSERT_EQ(eng.LoadRule(std::string(kSub) + "#set:1\n" + c.call), 0);
        eng.driver.Create();
        EXPECT_EQ(Prob(eng, 1), c.p1);
        EXPECT_EQ(Prob(eng, 2), c.p2);
    }
}

TEST(QuarnRulSub, RefusesCallsThatDoNotMatchTheParameters)
{
    const char* calls[] = {
        "#sub1(240,&_val1)",              // an input short
        "#sub1(240,_thisEvnt,&_str1)",    // the output of another kind
        "#sub1(240,_thisEvnt,_val9,&_val1)", // an undeclared read
        "#sub1(240,_thisEvnt,7,&_val1)",  // an input beyond the parameters
        "#sub2(240,_thisEvnt,&_val1)",    // no such subroutine
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        Engine eng;
        eng.LoadWork(Work(kSubNotes));
        EXPECT_EQ(eng.LoadRule(std::string(kSub) + "#set:1\n" + call + "\n#prob:1"), 1);
    }
}

TEST(QuarnRulSub, ASetHoldsCallsNumberedUpToTheHighestRuleNumber)
{
    // Calls are numbered 0, 1, ... in the order they stand: 100000 calls
    // reach number 99999, the highest a set may hold; one more is refused
    // rather than left out of the set.
    const std::string call = "#sub2(1)\n";
    std::string calls;
    for (int i = 0; i < 100000; ++i)
        calls += call;
    struct Case {
        const char* name;
        std::string extra;
        int code;
    };
    const Case cases[] = {{"as many calls as numbers", "", 0}, {"one call more", call, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng;
        eng.LoadWork(Work(kSubNotes));
        EXPECT_EQ(eng.LoadRule("#sub:2\n#in1:_val3\n#set:1\n" + calls + c.extra + "#prob:1"), c.code);
    }
}

TEST(QuarnRulSub, KeepsItsDataBetweenCallsAndPassesTexts)
{
    Engine eng;
    eng.LoadWork(Work(kSubNotes));
    ASSERT_EQ(eng.LoadRule("#sub:3\n#in1:_str1\n#in2:_val1\n#func1:CQuarnSrchCopy(_val1,&_val2)\n#out1:_str1\n"
                           "#out2:_val2\n#set:1\n#sub3(\"abc\",_thisEvnt.Key,&_str5,&_val5)\n#prob:_val5"),
              0);
    eng.driver.Create();
    CQuarnRulSub* sub = eng.rul.GetBySubNo(3);
    ASSERT_NE(sub, nullptr);
    // The text keeps its quotation marks on the way in and on the way out again. Both sides are
    // read after the run, which shows that the subroutine's data outlives the call.
    EXPECT_EQ(sub->GetDataStr(1)->GetData(), "\"abc\"");
    EXPECT_EQ(sub->GetDataVal(1)->GetData(), 64.0) << "bound by the last call";
    EXPECT_EQ(eng.rul.Get(0)->GetDataStr(5)->GetData(), "\"abc\"");
    EXPECT_EQ(Prob(eng, 1), 60);
}

TEST(QuarnRulSub, PassesVirtualEventArraysInAndOut)
{
    Engine eng;
    eng.LoadWork(Work(kSubNotes));
    ASSERT_EQ(eng.LoadRule("#sub:2\n#in1:_vary1\n#out1:_vary1\n#set:1\n#exp1:CQuarnExpOut(1,&_vary2)\n"
                           "#sub2(_vary2,&_vary3)\n#prob:1"),
              0);
    // Loading creates _vary2 and the run binds it, so the entries have to be put in between the
    // two.
    CQuarnRulSet* caller = eng.rul.Get(0);
    ASSERT_NE(caller->GetDataVAry(2), nullptr);
    // Slots 0 and 3 filled, 1, 2 and the rest of the grown array empty.
    caller->GetDataVAry(2)->SetDataEvnt(0, 500);
    caller->GetDataVAry(2)->SetDataEvnt(3, 503);
    eng.driver.Create();
    CQuarnRulSub* sub = eng.rul.GetBySubNo(2);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetDataVAry(1)->GetData(), "2{:w500, :w503}");
    const CQuarnRulDataVAry* back = caller->GetDataVAry(3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetData(), "2{:w500, :w503}");
    ASSERT_NE(back->GetDataEvnt(3), nullptr);
    EXPECT_EQ(back->GetDataEvnt(3)->GetEvntNo(), 503u) << "entries keep their places";
    EXPECT_EQ(back->GetDataEvnt(1), nullptr);
}

TEST(QuarnRulSub, CopiesOnlyIntoDataOfTheBoundKind)
{
    Engine eng;
    CQuarnRulSub sub(&eng.rul, &eng.wrk);
    // Nothing is run here: _val1 already holds its constant 3 after loading, while _evnt2 has not
    // been worked out and is still empty.
    ASSERT_EQ(sub.Load(Lines("#sub:1\n#val1:3\n#evnt2:_thisEvnt.Pre\n#out1:_val1\n#out2:_evnt2")), 0);
    CQuarnRulSet caller(&eng.rul, &eng.wrk);
    ASSERT_TRUE(caller.CreateData("str", 1) && caller.CreateData("val", 1) && caller.CreateData("evnt", 1));
    CQuarnRulElm toStr, toVal, toEvnt;
    toStr.SetRulData(caller.GetDataStr(1));
    toVal.SetRulData(caller.GetDataVal(1));
    toEvnt.SetRulData(caller.GetDataEvnt(1));
    // SetData answers 1 when the bound datum is of another kind and 0 when the value was copied.
    EXPECT_EQ(sub.GetDataOut(1)->SetData(toStr), 1);
    EXPECT_EQ(sub.GetDataOut(1)->SetData(toVal), 0);
    EXPECT_EQ(caller.GetDataVal(1)->GetData(), 3.0);
    caller.GetDataEvnt(1)->SetEvnt(nullptr, 0);
    EXPECT_EQ(sub.GetDataOut(2)->SetData(toEvnt), 0);
    EXPECT_EQ(caller.GetDataEvnt(1)->GetEvnt(0), nullptr) << "an empty event is copied as empty";
}

TEST(QuarnRulSub, RefusesStatementsASubroutineCannotHold)
{
    struct Case {
        const char* text;
        int code;
        int subNo;
    };
    // The number is taken before the later statements are checked, so a refused text still leaves
    // subroutine number 1, and a missing number leaves -1. One datum may serve as input and output
    // at once, and datum number 0 is accepted.
    const Case cases[] = {
        {"#sub:1\n#dir:1", 1, 1},
        {"#sub:1\n#prob:1", 1, 1},
        {"#sub:1\n#exp1:CQuarnExpNone()", 1, 1},
        {"#sub:1\n#in1:_val3\n#val3:1", 1, 1},
        {"#sub:1\n#out1:_val5", 1, 1},
        {"#sub:1\n#in1:_val3\n#in1:_val4", 1, 1},
        {"#sub:1\n#in:_val3", 1, 1},
        {"#sub:1\n#in1:_val3.Key", 1, 1},
        {"#sub:1\n#in1:_evnt2\n#out1:_evnt2\n#name:x", 0, 1},
        {"#sub:1\n#in1:_val0\n#out1:_val0", 0, 1},
        {"#sub:\n#in1:_val1", 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine eng;
        CQuarnRulSub sub(&eng.rul, &eng.wrk);
        EXPECT_EQ(sub.Load(Lines(c.text)), c.code);
        EXPECT_EQ(sub.GetSubNo(), c.subNo);
    }
}
