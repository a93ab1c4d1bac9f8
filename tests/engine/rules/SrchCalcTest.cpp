/*
 * Checks the calculating, selecting and flow statements of the rule language by running them in a
 * real rule set. SetRun loads a three-note work and a one-set rule around the statement under
 * test, runs the set on one note and lets the test read the set's numbered values. Data in the set
 * outlives a run, and several tests depend on this: they change an operand, a value or an output
 * between two runs and compare the results. Others call a statement directly to see its return
 * code, or look at the error mark on the note.
 */
#include "engine/rules/SrchCalc.h"

#include "RulFixture.h"

#include <functional>

using namespace rules_test;

namespace {

// Runs one set for one note of a three-note work.
struct SetRun {
    Engine eng;
    CQuarnRulSet* set = nullptr;
    // Runs the set once as part of construction, so results can be read at once. Note 2 is the
    // default because it has a neighbour on both sides; its key is 62.
    explicit SetRun(const std::string& body, DWORD note = 2)
    {
        eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n"));
        EXPECT_EQ(eng.LoadRule("#set:1\n" + body + "\n#prob:1"), 0) << body;
        set = eng.rul.Get(0);
        // A rule that fails to load may leave no set. The guard avoids running through a null
        // pointer, and the tests check the set before using it.
        if (set)
            RunOn(note);
    }
    void RunOn(DWORD note) { set->Search(eng.Evnt(note)); }
    double Val(UINT n) const { return set->GetDataVal(n)->GetData(); }
};

} // namespace

TEST(SrchCalc, ComputesValues)
{
    struct Case {
        const char* call;
        double value;
    };
    // Notable rows: Rem(-7,3) gives -1, taking the sign of the first operand. Lim(200,10,5) has
    // its bounds reversed and returns 200 unchanged. ValCmp uses the size of its third operand as
    // a tolerance: 56 is 8 away from 64 and passes with -8, while 55.9 is 8.1 away and fails.
    // PutBit(5,0,0) clears the lowest bit of 101 and leaves 4.
    const Case cases[] = {
        {"CQuarnSrchCopy(_thisEvnt.Key,&_val1)", 62},
        {"CQuarnSrchInt(-2.7,&_val1)", -2},
        {"CQuarnSrchFrac(-2.75,&_val1)", -0.75},
        {"CQuarnSrchRem(-7,3,&_val1)", -1},
        {"CQuarnSrchRem(5,0.5,&_val1)", 0},
        {"CQuarnSrchPow(2,10,&_val1)", 1024},
        {"CQuarnSrchGetBit(5,2,&_val1)", 1},
        {"CQuarnSrchGetBit(5,32,&_val1)", 0},
        {"CQuarnSrchPutBit(5,0,0,&_val1)", 4},
        {"CQuarnSrchPutBit(-1,40,0,&_val1)", 4294967295.0},
        {"CQuarnSrchLim(200,0,127,&_val1)", 127},
        {"CQuarnSrchLim(200,10,5,&_val1)", 200},
        {"CQuarnSrchValLess(1,2,&_val1)", 1},
        {"CQuarnSrchValMore(1,2,&_val1)", 0},
        {"CQuarnSrchValCmp(56,64,-8,&_val1)", 1},
        {"CQuarnSrchValCmp(55.9,64,-8,&_val1)", 0},
        {"CQuarnSrchSelSw(0,7,8,&_val1)", 7},
        {"CQuarnSrchSelSw(1,7,8,&_val1)", 8},
        {"CQuarnSrchSelType(0,3,5,&_val1)", 5},
        {"CQuarnSrchSelType(1,3,5,&_val1)", 3},
        {"CQuarnSrchSelType(2,0,5,&_val1)", 5},
        {"CQuarnSrchSelType(3,1,2,&_val1)", 0},
        {"CQuarnSrchGetGlobal(-1,&_val1)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SetRun run(std::string("#func1:") + c.call);
        ASSERT_NE(run.set, nullptr);
        EXPECT_DOUBLE_EQ(run.Val(1), c.value);
    }
}

TEST(SrchCalc, RecordsTheOperandThatFailed)
{
    struct Case {
        const char* call;
        int result;
        const char* errText;
    };
    // The text names what went wrong: the unknown type 3, the output str1 that cannot hold 300 in
    // one byte, or the byte count 0. A negative global index fails without a text.
    const Case cases[] = {
        {"CQuarnSrchSelType(3,1,2,&_val1)", 1, "3"},
        {"CQuarnSrchGetGlobal(-1,&_val1)", 1, ""},
        {"CQuarnSrchValToHexStr(300,1,&_str1)", 1, "str1"},
        {"CQuarnSrchValToHexStr(1,0,&_str1)", 1, "0"},
        {"CQuarnSrchLim(5,1,9,&_val1)", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SetRun run(std::string("#val2:1\n#func1:") + c.call);
        ASSERT_NE(run.set, nullptr);
        CQuarnSrchEvnt* f = run.set->GetSrchEvnt(1);
        // Construction already ran the statement and may have left an error text. Clearing it ties
        // the text checked below to the direct Search call, which also exposes the return code.
        run.set->ClearErrInfo();
        EXPECT_EQ(f->Search(), c.result);
        EXPECT_EQ(run.set->GetErrInfo(), c.errText);
    }
}

TEST(SrchCalc, WritesHexadecimalText)
{
    struct Case {
        const char* args;
        const char* text;
    };
    // The second number is the width in bytes. Too large a value is cut to the largest that fits:
    // 300 gives ff in one byte and 70000 gives ffff in two. A negative value or a width of 0
    // leaves the text empty.
    const Case cases[] = {{"10,1", "0a"}, {"4660,2", "1234"}, {"300,1", "ff"}, {"0,1", "00"},
                          {"0.5,1", "00"}, {"1,0", ""},       {"-1,1", ""},   {"70000,2", "ffff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        SetRun run(std::string("#func1:CQuarnSrchValToHexStr(") + c.args + ",&_str1)");
        ASSERT_NE(run.set, nullptr);
        EXPECT_EQ(run.set->GetDataStr(1)->GetData(), c.text);
    }
}

TEST(SrchCalc, LeavesOrResetsOutputsWhenAnInputIsUnreadable)
{
    // _evnt1 is the previous note: readable on the second note, not on the first.
    SetRun run("#evnt1:_thisEvnt.Pre\n#func1:CQuarnSrchCopy(_evnt1.Key,&_val1)\n"
            "#func2:CQuarnSrchFrac(_evnt1.Key,&_val2)\n#func3:CQuarnSrchLim(7,_evnt1.Key,100,&_val3)");
    ASSERT_NE(run.set, nullptr);
    EXPECT_EQ(run.Val(1), 60);
    // The same set runs again on the first note, where _evnt1 finds no event. The 60 from the
    // first run is still in _val1, which is how a kept output can be told from a rewritten one.
    run.RunOn(1);
    EXPECT_EQ(run.Val(1), 60) << "Copy keeps its output";
    EXPECT_EQ(run.Val(2), 0) << "Frac writes 0.0";
    EXPECT_EQ(run.Val(3), 7) << "Lim writes x after a failed bound";
    EXPECT_EQ(run.eng.Evnt(1)->GetErr(1), 1) << "the missing note is marked";
}

TEST(SrchCalc, ReadsOperandsAsTheyStandAfterAnEditOrAWrite)
{
    // _val1 is 5, _val2 is 9, _val4 reads the note's key (62 on w2); each
    // function runs once, one operand changes, and it runs again.
    const std::string data = "#val1:5\n#val2:9\n#val4:_thisEvnt.Key\n";
    struct Case {
        const char* call;
        std::function<void(CQuarnRulSet&, CQuarnSrchEvnt&)> change;
        double first, then;  // the output _val3 after each run
    };
    // The helpers change different things: pointInAt, negateIn and numberIn edit the statement's
    // operand, counted from 1, while write alters the datum that an operand refers to.
    const auto pointInAt = [](int k, UINT val) {
        return [k, val](CQuarnRulSet& s, CQuarnSrchEvnt& f) { f.GetRulElmI(k)->SetRulData(s.GetDataVal(val)); };
    };
    const auto negateIn = [](int k) { return [k](CQuarnRulSet&, CQuarnSrchEvnt& f) { f.GetRulElmI(k)->SetPlus(0); }; };
    // Used on operands that were written as numbers; one that refers to a datum would first have
    // to be detached from it.
    const auto numberIn = [](int k, double v) {
        return [k, v](CQuarnRulSet&, CQuarnSrchEvnt& f) { f.GetRulElmI(k)->SetData(v); };
    };
    const auto write = [](UINT val, double v) {
        return [val, v](CQuarnRulSet& s, CQuarnSrchEvnt&) { s.GetDataVal(val)->SetData(v); };
    };
    // Each change is chosen to alter the result. In the first row |5-6| is within 1 and gives 1;
    // pointed at _val2 it becomes |9-6|, which is 3, and gives 0. With Lim(_val4,0,_val2), 62 is
    // cut to 9 until _val2 becomes 100, and then passes as 62.
    const Case cases[] = {
        {"CQuarnSrchValCmp(_val1,6,1,&_val3)", pointInAt(1, 2), 1, 0},
        {"CQuarnSrchValCmp(_val1,6,1,&_val3)", numberIn(3, 0), 1, 0},
        {"CQuarnSrchValCmp(_val1,6,1,&_val3)", numberIn(2, 9), 1, 0},
        {"CQuarnSrchValCmp(_val1,6,1,&_val3)", negateIn(1), 1, 0},
        {"CQuarnSrchValCmp(_val1,6,1,&_val3)", write(1, 8), 1, 0},
        {"CQuarnSrchValMore(_val1,4,&_val3)", negateIn(1), 1, 0},
        {"CQuarnSrchValMore(_val1,4,&_val3)", pointInAt(2, 2), 1, 0},
        {"CQuarnSrchValLess(_val1,_val2,&_val3)", write(2, 1), 1, 0},
        {"CQuarnSrchValLess(_val1,_val2,&_val3)", pointInAt(1, 4), 1, 0},
        {"CQuarnSrchSelSw(0,_val1,_val2,&_val3)", numberIn(1, 2), 5, 9},
        {"CQuarnSrchSelSw(1,_val1,_val2,&_val3)", negateIn(3), 9, -9},
        {"CQuarnSrchSelSw(1,_val1,_val2,&_val3)", pointInAt(3, 4), 9, 62},
        {"CQuarnSrchSelSw(1,_val1,4,&_val3)", negateIn(3), 4, -4},
        {"CQuarnSrchSelType(0,_val1,_val2,&_val3)", numberIn(1, 1), 9, 5},
        {"CQuarnSrchSelType(0,_val1,_val2,&_val3)", write(2, -3), 9, 5},
        {"CQuarnSrchLim(_val4,0,_val2,&_val3)", write(2, 100), 9, 62},
        {"CQuarnSrchLim(_val4,0,_val2,&_val3)", negateIn(1), 9, 0},
        {"CQuarnSrchLim(_val2,_val1,20,&_val3)", pointInAt(1, 4), 9, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SetRun run(data + "#func1:" + c.call);
        ASSERT_NE(run.set, nullptr);
        EXPECT_DOUBLE_EQ(run.Val(3), c.first);
        c.change(*run.set, *run.set->GetSrchEvnt(1));
        // Runs on the same note, so a different result can only come from the change. A value
        // written into a constant such as _val1 has to survive this run.
        run.RunOn(2);
        EXPECT_DOUBLE_EQ(run.Val(3), c.then);
    }
}

TEST(SrchCalc, WritesTheOutputAnEditPointsTo)
{
    for (const char* call : {"CQuarnSrchValCmp(_val1,5,0,&_val3)", "CQuarnSrchValMore(_val1,4,&_val3)",
                             "CQuarnSrchSelSw(1,0,_val1,&_val3)", "CQuarnSrchSelType(0,_val1,1,&_val3)",
                             "CQuarnSrchLim(_val1,0,99,&_val3)"}) {
        SCOPED_TRACE(call);
        SetRun run(std::string("#val1:5\n#val6:7\n#func1:") + call);
        ASSERT_NE(run.set, nullptr);
        const double first = run.Val(3);
        // A first result of 0 could not be told from the output reset below, so the calls are
        // picked to give 1 or 5.
        EXPECT_NE(first, 0.0);
        // Reset before the output is redirected to _val6; a write that still went to the old place
        // would show up as a non-zero _val3.
        run.set->GetDataVal(3)->SetData(0.0);
        run.set->GetSrchEvnt(1)->GetRulElmO(1)->SetRulData(run.set->GetDataVal(6));
        run.RunOn(2);
        EXPECT_EQ(run.Val(3), 0.0) << "the output pointed away from is left";
        EXPECT_EQ(run.Val(6), first);
    }
}

TEST(SrchCalc, BreaksOnAnOperandAsItStands)
{
    // Not the set's first statement, so that the run itself reads it.
    SetRun run("#val1:0\n#func1:CQuarnSrchCopy(1,&_val9)\n#func2:CQuarnSrchBreak(_val1)\n"
               "#func3:CQuarnSrchCopy(5,&_val2)");
    ASSERT_NE(run.set, nullptr);
    // _val1 is 0, so the break stops the list before the third statement and _val2 keeps its 0.
    EXPECT_EQ(run.Val(2), 0);
    run.set->GetDataVal(1)->SetData(1.0);
    run.RunOn(2);
    EXPECT_EQ(run.Val(2), 5) << "a written value is read";
    run.set->GetDataVal(2)->SetData(0.0);
    CQuarnRulElm* in = run.set->GetSrchEvnt(2)->GetRulElmI(1);
    // _val2 is both the break's operand and the output of the statement after it. It was just set
    // to 0, so the break stops the list and nothing refills it.
    in->SetRulData(run.set->GetDataVal(2));
    run.RunOn(2);
    EXPECT_EQ(run.Val(2), 0) << "an edited operand is read";
    // Detaches the operand from its datum first, so that the number set next is what the break
    // reads.
    in->SetRulData(nullptr);
    in->SetData(3.0);
    run.set->GetDataVal(2)->SetData(0.0);
    run.RunOn(2);
    EXPECT_EQ(run.Val(2), 5) << "an operand edited into a number is read";
}

TEST(SrchCalc, BreaksTheSearchListOnZero)
{
    SetRun stop("#func1:CQuarnSrchBreak(0)\n#func2:CQuarnSrchCopy(5,&_val1)");
    EXPECT_EQ(stop.Val(1), 0);
    // Starts at -1 so that the 0 read back must have been written by the call; the rule's own
    // probability statement would have given 1.
    double p = -1;
    stop.set->GetDataVal(&p);
    EXPECT_EQ(p, 0.0) << "a break makes the probability 0";
    // The operand is not cut to a whole number: 0.5 is not zero, so the list goes on and _val1
    // becomes 5.
    SetRun go("#func1:CQuarnSrchBreak(0.5)\n#func2:CQuarnSrchCopy(5,&_val1)");
    EXPECT_EQ(go.Val(1), 5);
}

TEST(SrchCalc, SelectsEventsWithoutMarkingMissingOnes)
{
    SetRun run("#func1:CQuarnSrchSelEvntSw(1,_thisEvnt,_thisEvnt.Pre,&_evnt2)\n"
            "#func2:CQuarnSrchSelEvntSw(0,_thisEvnt,_thisEvnt.Pre,&_evnt3)",
            1);
    ASSERT_NE(run.set, nullptr);
    // On the first note .Pre finds nothing. Switch 1 picks that missing event and yields null,
    // while switch 0 picks the note itself. Unlike reading a value from a missing event, neither
    // sets the error mark.
    EXPECT_EQ(run.set->GetDataEvnt(2)->GetEvnt(0), nullptr);
    EXPECT_EQ(run.set->GetDataEvnt(3)->GetEvnt(0), run.eng.Evnt(1));
    EXPECT_EQ(run.eng.Evnt(1)->GetErr(1), 0);
    // A mark the note had before stays; a found event leaves the mark as it is.
    for (const LONG before : {0, 1}) {
        SCOPED_TRACE(before);
        for (const DWORD note : {DWORD(1), DWORD(2)}) {
            run.eng.Evnt(note)->SetErr(1, before);
            run.RunOn(note);
            EXPECT_EQ(run.eng.Evnt(note)->GetErr(1), before) << "note " << note;
        }
    }
}

TEST(SrchCalc, SelectsEventsOfEveryOperandFormAndKeepsTheMark)
{
    // _evnt1 steps from the note, _evnt2 from _evnt1 (a chain); a navigation
    // from a relation steps from the related datum's event, not from the
    // relation's own.
    const std::string data = "#evnt1:_thisEvnt.WrkPre\n#evnt2:_evnt1.Next\n";
    struct Case {
        const char* operand;
        DWORD note;
        int event;  // event number chosen, 0 for none
    };
    // A chain traced at w3: _evnt1 is w2, and _evnt2, the next after it, is w3. Then _evnt2.Next
    // steps from w2, the event of the datum _evnt2 relates to, and gives w3 again, while
    // _evnt2.Pre gives w1. At w1 there is no earlier note, so the whole chain yields none.
    const Case cases[] = {
        {"_thisEvnt", 2, 2},      {"_thisEvnt.Pre", 2, 1},  {"_thisEvnt.Next", 3, 0}, {"_thisEvnt.Pre", 1, 0},
        {"_evnt1", 2, 1},         {"_evnt1", 1, 0},         {"_evnt1.Next", 2, 3},    {"_evnt1.Next", 3, 0},
        {"_evnt1.WrkPre", 2, 1},  {"_evnt2", 3, 3},         {"_evnt2", 1, 0},         {"_evnt2.Next", 3, 3},
        {"_evnt2.Pre", 3, 1},     {"_evnt2.Next", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operand) + " at w" + std::to_string(c.note));
        SetRun run(data + "#func1:CQuarnSrchSelEvntSw(1,_thisEvnt," + c.operand + ",&_evnt5)", c.note);
        ASSERT_NE(run.set, nullptr);
        for (const LONG before : {0, 1}) {
            SCOPED_TRACE(before);
            run.eng.Evnt(c.note)->SetErr(1, before);
            run.RunOn(c.note);
            const CQuarnWrkEvnt* got = run.set->GetDataEvnt(5)->GetEvnt(0);
            EXPECT_EQ(got ? static_cast<int>(got->GetEvntNo()) : 0, c.event);
            EXPECT_EQ(run.eng.Evnt(c.note)->GetErr(1), before);
        }
    }
}

TEST(SrchCalc, KeepsGlobalValuesAcrossSetsAndNotes)
{
    SetRun ok("#func1:CQuarnSrchGetGlobal(3,&_val1)\n#val2:_val1+1\n#func2:CQuarnSrchPutGlobal(3,_val2)");
    ok.RunOn(1);
    ok.RunOn(3);
    // The global starts at 0 and each run adds 1. Construction ran on note 2 and two more runs
    // followed, so the result is 3.
    EXPECT_EQ(ok.eng.rul.GetGlobal(3), 3.0);
}

TEST(SrchCalc, DrawsRandomNumbersWithinTheRange)
{
    for (uint32_t seed : {1u, 2u, 77u}) {
        // Seeded before SetRun is built, because construction already draws a number; fixed seeds
        // keep the test repeatable.
        CQuarnUtil::SeedRand(seed);
        // A negative limit counts by its size, so the draws must lie from -3 to 3.
        SetRun run("#func1:CQuarnSrchRnd(-3,&_val1)");
        for (DWORD n = 1; n <= 3; ++n) {
            run.RunOn(n);
            EXPECT_GE(run.Val(1), -3.0);
            EXPECT_LE(run.Val(1), 3.0);
        }
    }
    SetRun zero("#func1:CQuarnSrchRnd(0,&_val1)");
    EXPECT_EQ(zero.Val(1), 0.0);
}
