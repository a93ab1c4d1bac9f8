/*
 * Checks how compiled rule statements read their operands, find notes around the current one and
 * record errors. Most tests build an operand or statement over a small loaded work, call the code
 * under test and compare both the return code and the value written. The operand tests run tables
 * of cases, two of them editing a single element step by step, so that each step starts from what
 * the earlier ones left. Statement tests run the whole set for one note and read the result back
 * from _val2.
 */
#include "engine/rules/QuarnSrchEvnt.h"

#include "RulFixture.h"

using namespace rules_test;

namespace {

// The current note is w3 of a part with notes across two measures; the
// master track holds notes without fingering.
struct Ctx {
    // Owns the work and the rules. The set pointer below only points into it, so it is usable just
    // as long as this engine lives.
    Engine eng;
    CQuarnRulSet* set = nullptr;
    Ctx()
    {
        // Positions are measure/beat/tick. With 480 ticks a beat and 4 beats a measure, a bar is
        // 1920 ticks: w2 starts at 3 * 480 + 420 = 1860, w3 at 1920, w4 at 2880 and w5 at 5760.
        // Measure 3 (3840 to 5759) is left empty, which the search by time relies on.
        eng.LoadWork("TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nw10:1/1/0, Note, 40, 100\nw11:1/2/0, Note, 41, 100\n"
                     "TRK:1\nBLK:0\nw1:1/1/0, Note, 60, 240\nw2:1/4/420, Note, 62, 240\nw3:2/1/0, Note, 64, 240\n"
                     "w4:2/3/0, Note, 65, 240\nw5:4/1/0, Note, 67, 240\n");
        EXPECT_EQ(eng.LoadRule("#set:1\n#val12:7\n#str1:abc\n#searched:_thisEvnt\n#prob:1"), 0);
        set = eng.rul.Get(0);
        // These tests read operands without running the set, so the current note has to be bound
        // by hand before an event operand can resolve to w3.
        set->SetWrkEvnt(eng.Evnt(3));
        set->SetSetNo(2);
    }
    // Builds one operand. A plus of 0 negates the number read, and a null datum makes the element
    // a constant taken from value, or from str when that is not empty.
    CQuarnRulElm Elm(CQuarnRulData* d, BYTE type = 0, int plus = 1, double value = 0, const char* str = "")
    {
        CQuarnRulElm e;
        e.SetRulData(d);
        e.SetDataType(type);
        e.SetPlus(plus);
        e.SetData(value);
        e.SetStrData(str);
        return e;
    }
};

// One note and a set whose first statement writes _val2.
struct SrchOneStatement {
    Engine eng;
    CQuarnRulSet* set = nullptr;
    CQuarnSrchEvnt* f = nullptr;
    explicit SrchOneStatement(const char* rule)
    {
        eng.LoadWork("TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nTRK:1\nBLK:0\nw1:1/1/0, Note, 60, 240\n");
        EXPECT_EQ(eng.LoadRule(rule), 0);
        set = eng.rul.Get(0);
        // Stays null when the rule gave no set, so a test asserts f before it calls Run, which
        // uses set unchecked.
        f = set ? set->GetSrchEvnt(1) : nullptr;
    }
    // _val2 after a run of the set for the note.
    double Run()
    {
        set->Search(eng.Evnt(1));
        return set->GetDataVal(2)->GetData();
    }
};

} // namespace

TEST(QuarnSrchEvnt, ReadsNumbersAndTextsFromOperands)
{
    Ctx c;
    c.eng.Evnt(3)->SetProb(2, 0.75);
    struct Case {
        const char* name;
        CQuarnRulElm elm;
        int result;
        double value;
    };
    // The order matters: the text reads after the loop pick cases 6, 7 and 8 by index. The
    // probability case finds 0.75 under 2, which is both the number in the element and the set
    // number of the fixture.
    const Case cases[] = {
        {"value", c.Elm(c.set->GetDataVal(12)), 0, 7},
        {"negated value", c.Elm(c.set->GetDataVal(12), 0, 0), 0, -7},
        {"value with a member", c.Elm(c.set->GetDataVal(12), kElmTime), 1, 0},
        {"event without member", c.Elm(c.set->GetDataEvnt(), kElmEvnt), 1, 0},
        {"probability member", c.Elm(c.set->GetDataEvnt(), kElmProb, 1, 2), 0, 0.75},
        {"searched datum", c.Elm(c.set->GetDataSrchd()), 1, 0},
        {"text datum", c.Elm(c.set->GetDataStr(1)), 1, 0},
        {"constant", c.Elm(nullptr, 0, 0, 3), 0, -3},
        {"string constant", c.Elm(nullptr, 0, 1, 3, "\"x\""), 1, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts at 0 because a refused read (result 1) is expected to leave 0 here.
        double v = 0;
        EXPECT_EQ(CQuarnSrchEvnt::GetData(&k.elm, v), k.result);
        EXPECT_EQ(v, k.value);
    }
    CExString text;
    // The type of the second argument selects the text read. This element also holds the number 3,
    // but its text wins, and the quotes remain part of it.
    EXPECT_EQ(CQuarnSrchEvnt::GetData(&cases[8].elm, text), 0);
    EXPECT_EQ(text, "\"x\"");
    EXPECT_EQ(CQuarnSrchEvnt::GetData(&cases[7].elm, text), 1) << "a number is no text";
    EXPECT_EQ(CQuarnSrchEvnt::GetData(&cases[6].elm, text), 0);
    EXPECT_EQ(text, "abc");
}

// A statement reads its operands by a form worked out when they were
// compiled: every later edit of an element must show in the next read, and
// a copied element reads as its source.
TEST(QuarnSrchEvnt, ReadsAnOperandAsItStandsAfterEachEdit)
{
    Ctx c;
    c.eng.Evnt(3)->SetProb(2, 0.75);
    // One element goes through all the steps, so their order is part of the test. For example,
    // "whole again" gives -7 and not 7 because the sign set two steps before still holds.
    CQuarnRulElm e = c.Elm(nullptr, 0, 1, 3);
    struct Step {
        const char* name;
        void (*edit)(CQuarnRulElm&, CQuarnRulSet&);
        int result;
        double value;
    };
    // A datum hides the number stored in the element, and so does a text or a group. The number
    // itself survives: 5 is set once and comes back when the text is cleared and again when the
    // group is deleted. A group that is merely emptied still counts as a group and is refused.
    const Step steps[] = {
        {"constant", [](CQuarnRulElm&, CQuarnRulSet&) {}, 0, 3},
        {"a value datum named", [](CQuarnRulElm& e, CQuarnRulSet& s) { e.SetRulData(s.GetDataVal(12)); }, 0, 7},
        {"negated", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetPlus(0); }, 0, -7},
        {"with a member", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetDataType(kElmTime); }, 1, 0},
        {"whole again", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetDataType(kElmWhole); }, 0, -7},
        {"an event member",
         [](CQuarnRulElm& e, CQuarnRulSet& s) {
             e.SetRulData(s.GetDataEvnt());
             e.SetDataType(kElmKey);
             // The element is still negated from the earlier step; without this the key of w3
             // would read as -64.
             e.SetPlus(1);
         },
         0, 64},
        {"a probability member", [](CQuarnRulElm& e, CQuarnRulSet&) { e.Set(e.GetRulData(), kElmProb, 0, 1, 2, CExString(), nullptr); }, 0, 0.75},
        {"a text datum", [](CQuarnRulElm& e, CQuarnRulSet& s) { e.Set(s.GetDataStr(1), 0, 0, 1, 0, CExString(), nullptr); }, 1, 0},
        {"no datum", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetRulData(nullptr); }, 0, 0},
        {"a number", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetData(5); }, 0, 5},
        {"a text", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetStrData("x"); }, 1, 0},
        {"the text gone", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetStrData(""); }, 0, 5},
        {"a group", [](CQuarnRulElm& e, CQuarnRulSet&) { e.NewRulElmList(); }, 1, 0},
        {"the group emptied", [](CQuarnRulElm& e, CQuarnRulSet&) { e.ClearRulElmList(); }, 1, 0},
        {"the group gone", [](CQuarnRulElm& e, CQuarnRulSet&) { e.DeleteRulElmList(); }, 0, 5},
        {"a group given", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetRulElmList(std::make_unique<CQuarnRulElmList>()); }, 1, 0},
        {"no group given", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetRulElmList(nullptr); }, 0, 5},
        {"a value assigned",
         [](CQuarnRulElm& e, CQuarnRulSet& s) {
             CQuarnRulElm from;
             from.SetRulData(s.GetDataVal(12));
             e = from;
         },
         0, 7},
        {"a group assigned",
         [](CQuarnRulElm& e, CQuarnRulSet&) {
             CQuarnRulElm from;
             from.NewRulElmList();
             e = from;
         },
         1, 0},
        {"a number assigned keeps the group",
         [](CQuarnRulElm& e, CQuarnRulSet&) {
             // The source has no group, and the assignment does not remove the one the element got
             // in the step before, so the read is still refused although a number was assigned.
             CQuarnRulElm from;
             from.SetData(2);
             e = from;
         },
         1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.edit(e, *c.set);
        double v = 0;
        EXPECT_EQ(CQuarnSrchEvnt::GetData(&e, v), step.result);
        EXPECT_EQ(v, step.value);
        // Copied anew after each edit, so that the copy has to carry over the form the element has
        // now, not the one it was built with.
        const CQuarnRulElm copy(e);
        double w = 0;
        EXPECT_EQ(CQuarnSrchEvnt::GetData(&copy, w), step.result) << "a copy reads as its source";
        EXPECT_EQ(w, step.value);
    }
}

// A compiled statement whose operand is edited afterwards reads the edited
// operand on its next run.
TEST(QuarnSrchEvnt, RunsAnOperandEditedAfterCompiling)
{
    // The statement writes 1 to _val2 when its first input is greater than its second: 7 > 5 at
    // first. _val3 is there only to be swapped in as a smaller operand.
    SrchOneStatement c("#set:1\n#val1:7\n#val3:2\n#func1:CQuarnSrchValMore(_val1,5,&_val2)\n#prob:1");
    CQuarnRulSet* set = c.set;
    CQuarnSrchEvnt* f = c.f;
    ASSERT_TRUE(f);
    const auto run = [&] { return c.Run(); };
    EXPECT_EQ(run(), 1.0);
    // Inputs count from 1, and the element belongs to the compiled statement itself, so the edit
    // takes effect without loading the rule again.
    f->GetRulElmI(1)->SetRulData(set->GetDataVal(3));
    EXPECT_EQ(run(), 0.0) << "2 > 5";
    // The datum has to go first, since an element that names one reads it and ignores its own
    // number.
    f->GetRulElmI(1)->SetRulData(nullptr);
    f->GetRulElmI(1)->SetData(9);
    EXPECT_EQ(run(), 1.0) << "9 > 5";
    f->GetRulElmI(2)->SetRulData(set->GetDataVal(1));
    EXPECT_EQ(run(), 1.0) << "9 > 7";
    // The run before left 1 in _val2, so the 0 expected next cannot be a leftover.
    f->GetRulElmI(2)->SetDataType(kElmTime);
    EXPECT_EQ(run(), 0.0) << "a value with a member is no number: the comparison fails";
}

// A number input written in the statement is read in line, any other
// input through the general read: each edit of the element switches the
// read it takes.
TEST(QuarnSrchEvnt, ReadsANumberInputAsItStandsAfterEachEdit)
{
    SrchOneStatement c("#set:1\n#val1:7\n#func1:CQuarnSrchLim(3,-10,10,&_val2)\n#prob:1");
    ASSERT_TRUE(c.f);
    CQuarnRulElm* in = c.f->GetRulElmI(1);
    struct Step {
        const char* name;
        void (*edit)(CQuarnRulElm&, CQuarnRulSet&);
        double value;
    };
    // The steps build on each other, and the sign turned in the second step holds until the last.
    // So 12 is read as -12 and limited to -10, and _val1 gives -7. The text and group steps expect
    // 0, not the -10 of the run before them.
    const Step steps[] = {
        {"as compiled", [](CQuarnRulElm&, CQuarnRulSet&) {}, 3},
        {"negated", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetPlus(0); }, -3},
        {"another number", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetData(12); }, -10},
        {"a text", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetStrData("x"); }, 0},
        {"the text gone", [](CQuarnRulElm& e, CQuarnRulSet&) { e.SetStrData(""); }, -10},
        {"a group", [](CQuarnRulElm& e, CQuarnRulSet&) { e.NewRulElmList(); }, 0},
        {"the group gone", [](CQuarnRulElm& e, CQuarnRulSet&) { e.DeleteRulElmList(); }, -10},
        {"a value datum", [](CQuarnRulElm& e, CQuarnRulSet& s) { e.SetRulData(s.GetDataVal(1)); }, -7},
        {"a member of the note", [](CQuarnRulElm& e, CQuarnRulSet& s) {
             e.SetRulData(s.GetDataEvnt());
             // The note lasts 240 ticks, read as -240 because of the sign and limited to -10.
             e.SetDataType(kElmDur);
         }, -10},
        {"a number again", [](CQuarnRulElm& e, CQuarnRulSet&) {
             // Datum, member and sign are all left from earlier steps and must each be undone;
             // with the sign still turned the result would be -4.
             e.SetRulData(nullptr);
             e.SetDataType(kElmWhole);
             e.SetPlus(1);
             e.SetData(4);
         }, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.edit(*in, *c.set);
        EXPECT_EQ(c.Run(), step.value);
    }
}

// The lookups return 0 when they find a note and 1 when they do not. From w3, two steps forward
// reach w5 and two back reach w1, while a count of 0 is refused. Stepping past the last note also
// clears the out pointer, which still held w1.
TEST(QuarnSrchEvnt, NavigatesTheBlock)
{
    Ctx c;
    CQuarnWrkEvnt* out = nullptr;
    CQuarnWrkEvnt* w3 = c.eng.Evnt(3);
    EXPECT_EQ(CQuarnSrchEvnt::GetFirstWrkEvnt(w3, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(1));
    EXPECT_EQ(CQuarnSrchEvnt::GetLastWrkEvnt(w3, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(5));
    EXPECT_EQ(CQuarnSrchEvnt::GetNextWrkEvnt(w3, 2u, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(5));
    EXPECT_EQ(CQuarnSrchEvnt::GetNextWrkEvnt(w3, 0u, &out), 1);
    EXPECT_EQ(CQuarnSrchEvnt::GetPrevWrkEvnt(w3, 2u, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(1));
    EXPECT_EQ(CQuarnSrchEvnt::GetNextWrkEvnt(c.eng.Evnt(5), &out), 1);
    EXPECT_EQ(out, nullptr);
    // w11 follows w10 on the same track, so this refusal does not come from reaching the end.
    EXPECT_EQ(CQuarnSrchEvnt::GetNextWrkEvnt(c.eng.Evnt(10), 1u, &out), 1) << "no fingering, no string to count";
    EXPECT_EQ(CQuarnSrchEvnt::GetFirstMeasWrkEvnt(w3, &out), 0);
    EXPECT_EQ(out, w3);
    // The search stops at the bar line: w5 comes later in the block but lies in measure 4.
    EXPECT_EQ(CQuarnSrchEvnt::GetLastMeasWrkEvnt(w3, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(4));
}

TEST(QuarnSrchEvnt, FindsNotesOfAMeasureByTime)
{
    Ctx c;
    CQuarnSrchEvnt f(c.set, 0);
    CQuarnWrkEvnt* out = nullptr;
    // Tick 3850 lies inside the empty measure 3 and not on its bar line, so the time is first
    // resolved to its measure.
    EXPECT_NE(f.GetFirstMeasWrkEvnt(2 * 1920 + 10, 0, &out), 0) << "measure 3 has no note";
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(f.GetFirstMeasWrkEvnt(1920, 0, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(3));
    // w2 lies 60 ticks before the bar line of measure 2: an offset of 120
    // moves the window early enough to take it.
    EXPECT_EQ(f.GetFirstMeasWrkEvnt(1920, 120, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(2));
    EXPECT_EQ(f.GetLastMeasWrkEvnt(1920, 0, &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(4));
    // The cast keeps the call unambiguous, as a plain 0 could also convert to a null note pointer.
    // w10 starts at tick 0 too but lies on the other track, so w1 is expected.
    EXPECT_EQ(f.GetFirstMeasWrkEvnt(static_cast<LONGLONG>(0), &out), 0);
    EXPECT_EQ(out, c.eng.Evnt(1));
}

// Without a number, SetErrInfo writes a text naming the operand into the set; with one, it stores
// that number on the current note under the set number, here 2.
TEST(QuarnSrchEvnt, RecordsErrorsInTwoChannels)
{
    Ctx c;
    CQuarnSrchEvnt f(c.set, 0);
    auto val = c.Elm(c.set->GetDataVal(12));
    f.SetErrInfo(&val);
    EXPECT_EQ(c.set->GetErrInfo(), "val12");
    auto evnt = c.Elm(c.set->GetDataEvnt(), kElmEvnt);
    f.SetErrInfo(&evnt);
    EXPECT_EQ(c.set->GetErrInfo(), "val12") << "an event operand leaves the text";
    f.SetErrInfo(&evnt, 1);
    EXPECT_EQ(c.eng.Evnt(3)->GetErr(2), 1);
    EXPECT_EQ(f.GetErrInfo(&evnt), 1);
    // The sign is applied and the fraction cut off towards zero: 4.9 negated becomes -4, not -5.
    auto num = c.Elm(nullptr, 0, 0, 4.9);
    f.SetErrInfo(&num);
    EXPECT_EQ(c.set->GetErrInfo(), "-4");
}
