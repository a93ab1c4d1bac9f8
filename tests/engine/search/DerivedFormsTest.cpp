// The forms derived from the compiled rule objects give the answers the
// objects give: each rule text runs through the whole driver once with the
// derived forms and once without, and everything the run leaves (each set's
// listing of the work with its probabilities, outputs and error values, the
// search marks, exv flags, note registers, stored texts and records, the
// expressions made with their numbers, the rule's globals and event array,
// each set's break, error text and data) must read the same.

#include "SearchFixture.h"

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/QuarnPrmExp.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace search_test;

namespace derived_test {
namespace {

// Twelve notes: keys rising and falling, a chord of three at measure 3, a
// long note and two short ones, so that sets fire on some and not others.
const char* const kNotes = "w1:1/1/0, Note, 60, 240\n"
                           "w2:1/2/0, Note, 64, 240\n"
                           "w3:1/3/0, Note, 67, 120\n"
                           "w4:1/4/0, Note, 72, 480\n"
                           "w5:2/1/0, Note, 71, 240\n"
                           "w6:2/3/0, Note, 65, 60\n"
                           "w7:3/1/0, Note, 60, 240\n"
                           "w8:3/1/0, Note, 64, 240\n"
                           "w9:3/1/0, Note, 67, 240\n"
                           "w10:4/1/0, Note, 55, 960\n"
                           "w11:5/1/0, Note, 57, 120\n"
                           "w12:5/2/0, Note, 59, 120\n";

// Writes what a run left in an engine as one text, so that two runs can be compared with a single
// string comparison and a failure shows the differing lines. Order counts: the same events or
// expressions in another order give another text. Floating-point values go out with the stream's
// default six significant digits, so two runs agree when they agree that far. The data values,
// numbers 0 to 15 of each set, must stay at the end, because reading them can alter notes printed
// earlier.
std::string Snapshot(SearchEngine& eng)
{
    // One stream collects the sets first, then the note registers, the created expressions, the
    // globals, the event array and finally the data values.
    std::ostringstream out;
    // Going through std::as_const makes the call use a const accessor, so taking the size cannot
    // go through a non-const overload. The size bounds the position indexes used in both loops
    // over the notes below.
    const DWORD size = static_cast<DWORD>(std::as_const(eng.wrk).GetEvntPosArray()->size());
    for (const auto& set : eng.rul.GetRulSetList()) {
        const int n = set->GetSetNo();
        out << "set " << n << " break " << set->GetBreak() << " error '" << std::string(set->GetErrInfo()) << "'";
        // A set may have no current note. The text then ends at the error text, so a run that
        // leaves a note set and one that leaves none do not read alike.
        if (const CQuarnWrkEvnt* e = set->GetWrkEvnt())
            out << " at w" << e->GetEvntNo();
        out << "\n";
        // A new list for each set keeps the lines of one set from being printed again under the
        // next.
        CExStringList listing;
        eng.wrk.GetStrList(listing, static_cast<UINT>(n), 1);
        for (const CExString& line : listing)
            out << "  " << std::string(line) << "\n";
        // Positions count from 0 and some may hold no event; those are skipped instead of printed.
        // The label is the position, whereas the "at w" above is the event's own number.
        for (DWORD no = 0; no < size; ++no) {
            const CQuarnWrkEvnt* e = eng.wrk.GetEvntInEvntPosArray(no, 1);
            if (!e)
                continue;
            const UINT s = static_cast<UINT>(n);
            // Search marks and exv flags are kept on the note per set number, so the same note is
            // visited again for each set.
            out << "  w" << no << " search " << e->GetSearch(s) << " exv " << e->GetExv(s);
            // A note without a text list gives a null pointer, which prints the same as an empty
            // list: nothing after the flags.
            if (const CExStringList* texts = e->GetExpEvntList(s))
                for (const CExString& t : *texts)
                    out << " text '" << std::string(t) << "'";
            // The record is walked through a callback, since its texts are handed out one at a
            // time as string views. The callback writes them at once and keeps none.
            if (const CQuarnPrmExp* rec = e->GetPrmExpArray(s))
                rec->ForEachExpStr([&](std::string_view t) { out << " record '" << t << "'"; });
            out << "\n";
        }
    }
    // The registers belong to the note and not to a set, so they are read in a loop of their own,
    // once per note. All kNoteInfoCount registers are printed, so a write that lands in the wrong
    // one shows too.
    for (DWORD no = 0; no < size; ++no)
        if (const CQuarnWrkEvnt* e = eng.wrk.GetEvntInEvntPosArray(no, 1)) {
            out << "w" << no << " info";
            for (int k = 0; k < CQuarnWrkEvnt::kNoteInfoCount; ++k)
                out << " " << e->GetNoteInfo(k);
            out << "\n";
        }
    // Number, master and text are printed in the order of creation, so an expression made earlier
    // or later than in the other run is a difference even if the same ones exist.
    for (const auto& c : eng.exp.created)
        out << "created " << c.no << " " << c.master << " '" << c.text << "'\n";
    for (UINT k = 0; k < eng.rul.GetGlobalSize(); ++k)
        out << "global " << k << " " << eng.rul.GetGlobal(k) << "\n";
    // The array is printed as event numbers, with -1 for an empty entry. Pointers would not do:
    // the two runs being compared use separate engines, so the same note has a different address
    // in each.
    std::vector<CQuarnWrkEvnt*> array;
    eng.rul.GetRulDataEvntAll(array);
    for (const CQuarnWrkEvnt* e : array)
        out << "array w" << (e ? static_cast<long long>(e->GetEvntNo()) : -1) << "\n";
    // Last: reading a formula may mark the current note.
    for (const auto& set : eng.rul.GetRulSetList())
        for (UINT k = 0; k < 16; ++k)
            if (const CQuarnRulDataVal* v = set->GetDataVal(k))
                out << "set " << set->GetSetNo() << " val" << k << " " << v->GetData() << "\n";
    // The text owns everything it reports, so it can outlive the engine, which RunRule relies on.
    return out.str();
}

// What one run gives back. The starting values differ from a good load, which the tests take to be
// 0, so a result that was never filled in does not pass for one.
struct RuleRun {
    int loaded = 1;
    int created = -1;
    std::string state;
};

// edit, where given, changes the compiled rule before it runs.
RuleRun RunRule(const std::string& rule, bool derived, const std::function<void(SearchEngine&)>& edit = {})
{
    // The switch is shared by all engines in the process, so the setting found here is put back at
    // the end. Without that, one run without the derived forms would turn them off for the tests
    // that follow.
    const bool was = CQuarnRulDerived::On();
    // Switched before the engine is made, so loading and compiling the rule happen under the
    // chosen setting as well as the run.
    CQuarnRulDerived::Switch(derived);
    RuleRun run;
    {
        // The engine lives in this inner block so that it is also destroyed under the chosen
        // setting, before the switch is put back. Each call makes its own engine, so no notes,
        // marks or globals pass from one run to another.
        SearchEngine eng;
        run.loaded = eng.Load(Work(kNotes), rule);
        // An empty std::function tests false, so leaving out the argument means a plain run. The
        // edit comes after loading, when there are compiled objects to change.
        if (edit)
            edit(eng);
        // Seeded after the edit and right before the run. An edit may itself run the driver and
        // draw random numbers; seeding here makes the run that is reported start from the same
        // point whatever was drawn before.
        CQuarnUtil::SeedRand(11);
        run.created = eng.driver.Create();
        // Taken while the engine is still alive, since the sets and notes it reads go with it.
        run.state = Snapshot(eng);
    }
    CQuarnRulDerived::Switch(was);
    return run;
}

// Runs rule once, applies edit and runs it again, once with the derived
// forms and once without: both must leave the same, and the edit must change
// what the second run leaves.
void ExpectEditAfterARunFollowed(const std::string& rule, const std::function<void(SearchEngine&)>& edit)
{
    // RunRule runs the driver again after this, so the edited rule meets an engine that has
    // already run: anything a set worked out and kept in the first run is still there, and so are
    // the notes' stored results.
    const auto apply = [&](SearchEngine& eng) {
        eng.driver.Create();
        edit(eng);
    };
    const RuleRun objects = RunRule(rule, false, apply);
    const RuleRun derived = RunRule(rule, true, apply);
    EXPECT_EQ(objects.loaded, 0);
    EXPECT_EQ(derived.created, objects.created);
    EXPECT_EQ(derived.state, objects.state);
    // The reference also runs twice, with nothing edited between. Any difference is therefore due
    // to the edit and not to the second run. Without this check an edit that changed nothing would
    // let a stale derived form pass unnoticed.
    EXPECT_NE(derived.state, RunRule(rule, true, [](SearchEngine& eng) { eng.driver.Create(); }).state)
        << "the edit changes the run";
}

// Set 1 fires on the notes above middle E with a probability that grows
// with the key; the later sets read what it stored.
const char* const kFirstSet = "#init:\n#procNest:1\n"
                              "#set:1\n"
                              "#func1:CQuarnSrchValMore(_thisEvnt.Key,64,&_val1)\n"
                              "#prob:_val1*_thisEvnt.Key/100\n"
                              "#exp1:nSrch:CQuarnExpVal(_thisEvnt.Key)\n";

// One entry of a test table: a name shown when it fails, and a piece of rule text. The tests put
// kFirstSet in front of it, so the text may read Prob1 and Cre1, the stored results of set 1.
struct Case {
    const char* name;
    const char* sets;
};

// A subroutine of four inputs (numbers and an event) and two outputs (a
// number and an event through a relation).
#define VX_PASSING_SUB                                                                                   \
    "#sub:1\n#in1:_val1\n#in2:_val2\n#in3:_evnt1\n#in4:_val4\n#val3:_val1*2+_evnt1.Key-_val2+_val4\n" \
    "#evnt2:_evnt1.Next\n#out1:_val3\n#out2:_evnt2\n"

// Set 1 computes 1*67/100 = 0.67 for a key of 67 when its test gives 1, and 0 when it gives 0, so
// a Break on Prob1 meets both outcomes. The subroutine case can be traced on w2, whose key is 64
// and whose predecessor w1 has key 60: the first call computes 64*2+60-(-64)-3 = 249, which gives
// a probability of 249/400 = 0.6225. The second call takes that 249 as its own input:
// 7*2+64-249+64 = -107. A mix-up of parameters or signs changes these numbers.
const Case kCases[] = {
    {"a Break on the stored probability",
     "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n"
     "#func2:CQuarnSrchCopy(_thisEvnt.Velo,&_val2)\n#prob:_val1*0.5\n#exp1:CQuarnExpVal(_val2)\n"},
    {"a Break on a number less the stored probability",
     "#set:2\n#val1:1 - _thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n#prob:0.75\n"
     "#exp1:nSrch:CQuarnExpVal(_thisEvnt.Key)\n"},
    {"a negated Break operand",
     "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(-_val1)\n#prob:1\n"},
    {"a Break on the stored output of the set itself",
     "#set:2\n#val1:_thisEvnt.Cre2\n#func1:CQuarnSrchBreak(_val1)\n#prob:0.5\n#exp1:nSrch:CQuarnExpVal(1)\n"},
    {"a Break on a product of formulas of stored results",
     "#set:2\n#val1:1 - _thisEvnt.Prob1\n#val2:_thisEvnt.Cre1+1\n#val3:(_val1*_val2)-1\n"
     "#func1:CQuarnSrchBreak(_val3)\n#func2:CQuarnSrchValMore(_thisEvnt.Key,62,&_val4)\n"
     "#prob:_val4\n#exp1:nSrch:CQuarnExpVal(_val3)\n"},
    {"a Break on a quotient of stored probabilities, some by 0",
     "#set:2\n#val1:_thisEvnt.Prob1/_thisEvnt.Prob3\n#func1:CQuarnSrchBreak(_val1)\n#prob:0.5\n"
     "#exp1:nSrch:CQuarnExpVal(_thisEvnt.Key)\n"
     "#set:3\n#func1:CQuarnSrchValMore(_thisEvnt.Key,66,&_val1)\n#prob:_val1/2\n"},
    {"a Break on a lone constant 0",
     "#set:2\n#val1:0\n#func1:CQuarnSrchBreak(_val1)\n#prob:1\n#exp1:nSrch:CQuarnExpVal(1)\n"},
    {"a Break that never breaks, the probability plus a half",
     "#set:2\n#val1:_thisEvnt.Prob1*2+0.5\n#func1:CQuarnSrchBreak(_val1)\n#prob:_val1/4\n"
     "#exp1:nSrch:CQuarnExpVal(_val1)\n"},
    {"a Break on the key, which is not read from stored results",
     "#set:2\n#val1:_thisEvnt.Key-64\n#func1:CQuarnSrchBreak(_val1)\n#prob:0.5\n#exp1:nSrch:CQuarnExpVal(1)\n"},
    {"a Break on a neighbour's probability, which may mark the note",
     "#set:2\n#evnt1:_thisEvnt.Next\n#val1:_evnt1.Prob1\n#func1:CQuarnSrchBreak(_val1)\n#prob:1\n"},
    {"a Break on more terms than are read from the note",
     "#set:2\n#val1:_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*"
     "_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*"
     "_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1*_thisEvnt.Prob1\n"
     "#func1:CQuarnSrchBreak(_val1)\n#prob:1\n"},
    {"a Break after a statement that changes the note",
     "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchPutNoteInfo(_thisEvnt,2,7)\n#func2:CQuarnSrchBreak(_val1)\n"
     "#prob:1\n"},
    {"a chain of sets each breaking on the one before",
     "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n#prob:_val1+0.1\n"
     "#set:3\n#val1:_thisEvnt.Prob2\n#func1:CQuarnSrchBreak(_val1)\n"
     "#func2:CQuarnSrchPutGlobal(3,_thisEvnt.Key)\n#prob:1\n#exp1:CQuarnExpVal(_val1)\n"
     "#set:4\n#val1:1-_thisEvnt.Prob3\n#func1:CQuarnSrchBreak(_val1)\n#prob:0.3\n"},
    {"a Break before a sort of the rule's array",
     "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n#func2:CQuarnSrchClrAllArrayEvnt()\n"
     "#func3:CQuarnSrchPutArrayEvntChord(_thisEvnt,0,&_val4)\n#func4:CQuarnSrchSortArrayEvntType(1,&_val5)\n"
     "#func5:CQuarnSrchGetArrayEvntAry(&_ary1,&_val2)\n#prob:_val2/4\n"},
    {"formulas read through formulas of one term, negated, as a constant and nested",
     "#set:2\n#val1:_thisEvnt.Prob1\n#val2:-_val1\n#val3:5\n#val4:_val2*_val3-_val1\n#val5:-_val4\n"
     "#val6:_thisEvnt.Key\n#val7:-_val6/_val3\n#func1:CQuarnSrchBreak(_val2)\n#func2:CQuarnSrchCopy(_val5,&_val8)\n"
     "#prob:_val7+_val8\n#exp1:CQuarnExpVal(_val4)\n#exp2:nSrch:CQuarnExpVal(_val7)\n"},
    {"a formula of one term over a neighbour that is missing on the last note",
     "#set:2\n#evnt1:_thisEvnt.Next\n#val1:_evnt1.Key\n#val2:_val1+1\n#val3:-_val1\n"
     "#func1:CQuarnSrchCopy(_val2,&_val4)\n#func2:CQuarnSrchCopy(_val3,&_val5)\n#prob:1\n"
     "#exp1:CQuarnExpVal(_val4)\n#exp2:CQuarnExpVal(_val5)\n"},
    {"a formula of one term over the fingering, which the notes lack",
     "#set:2\n#val1:_thisEvnt.Fng\n#val2:_val1*2\n#func1:CQuarnSrchCopy(_val2,&_val3)\n#prob:1\n"
     "#exp1:CQuarnExpVal(_val3)\n"},
    {"formulas over a neighbour read in line in groups, the neighbour missing on the last note",
     "#set:2\n#evnt1:_thisEvnt.Next\n#val1:_evnt1.Key-_thisEvnt.Key\n#val2:(_val1*2)+_evnt1.Velo\n"
     "#val3:_val2-(_val1/(_val2+1))\n#func1:CQuarnSrchCopy(_val3,&_val4)\n"
     "#func2:CQuarnSrchValMore(_val2,100,&_val5)\n#prob:_val5*0.5\n#exp1:CQuarnExpVal(_val4)\n"},
    {"a subroutine that opens with a Break",
     "#sub:1\n#in1:_val1\n#func1:CQuarnSrchBreak(_val1)\n#func2:CQuarnSrchCopy(5,&_val2)\n#out1:_val2\n"
     "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n#sub1(_val1,&_val3)\n#prob:_val3/10\n"},
    {"registers read and written through neighbours, numbers and values",
     "#set:2\n#evnt1:_thisEvnt.Next\n#val1:_thisEvnt.Key-58.5\n#val2:1-_thisEvnt.Prob1\n"
     "#func1:CQuarnSrchPutNoteInfo(_thisEvnt,3,_thisEvnt.Velo)\n#func2:CQuarnSrchPutNoteInfo(_evnt1,_val1,-_val1)\n"
     "#func3:CQuarnSrchPutNoteInfoType(_val2,_thisEvnt,4,_val1)\n#func4:CQuarnSrchPutNoteInfoBit(_thisEvnt,5,_val1,1)\n"
     "#val9:_thisEvnt.Key-64\n#func5:CQuarnSrchPutNoteInfoBitType(_val2,_evnt1,6,2,_val9)\n"
     "#func6:CQuarnSrchGetNoteInfo(_evnt1,_val1,&_val3)\n#func7:CQuarnSrchGetNoteInfoType(_val9,_thisEvnt.Pre,4,&_val4)\n"
     "#func8:CQuarnSrchGetNoteInfoBit(_thisEvnt,5,_val1,&_val5)\n"
     "#func9:CQuarnSrchGetNoteInfoBitType(_val2,_evnt1,6,-2,&_val6)\n#func10:CQuarnSrchGetNoteInfo(_thisEvnt,12,&_val7)\n"
     "#func11:CQuarnSrchGetNoteInfoType(0,_thisEvnt,-1,&_val8)\n"
     "#prob:_val3/100\n#exp1:CQuarnExpVal(_val4)\n#exp2:nSrch:CQuarnExpVal(_val5)\n"
     "#exp3:nSrch:CQuarnExpVal(_val6)\n#exp4:nSrch:CQuarnExpVal(_val7)\n#exp5:nSrch:CQuarnExpVal(_val8)\n"},
    {"a subroutine passed values, negated values, numbers and events both ways",
     VX_PASSING_SUB
     "#set:2\n#val1:_thisEvnt.Key\n#sub1(_val1,-_val1,_thisEvnt.Pre,-3,&_val2,&_evnt1)\n#val3:_evnt1.Velo\n"
     "#func1:CQuarnSrchCopy(_val3,&_val4)\n#sub1(7,_val2,_thisEvnt,_val1,&_val5,&_evnt2)\n"
     "#func2:CQuarnSrchIsEvnt(_evnt2,&_val6)\n#prob:_val2/400\n#exp1:CQuarnExpVal(_val4)\n"
     "#exp2:nSrch:CQuarnExpVal(_val5)\n#exp3:nSrch:CQuarnExpVal(_val6)\n"},
    {"a subroutine passed a member, a text and an array",
     "#sub:2\n#in1:_val1\n#in2:_str1\n#in3:_ary1\n#func1:CQuarnSrchGetArrayEvnt(0,&_evnt1)\n"
     "#val2:_val1+_evnt1.Key\n#out1:_val2\n#out2:_str1\n#out3:_ary1\n"
     "#set:2\n#func1:CQuarnSrchGetChord(_thisEvnt,&_ary1,&_val5)\n"
     "#sub2(_thisEvnt.Key,\"abc\",_ary1,&_val2,&_str2,&_ary2)\n#prob:_val2/200\n#exp1:CQuarnExpVal(_val5)\n"},
    {"a subroutine called under a condition and from another subroutine",
     VX_PASSING_SUB
     "#sub:3\n#in1:_val1\n#in2:_evnt1\n#sub1(_val1,2,_evnt1,_val1,&_val2,&_evnt2)\n#out1:_val2\n#out2:_evnt2\n"
     "#set:2\n#func1:CQuarnSrchValMore(_thisEvnt.Key,62,&_val1)\n#sub3:_val1(_thisEvnt.Velo,_thisEvnt.Next,"
     "&_val2,&_evnt1)\n#val3:_evnt1.Key\n#func2:CQuarnSrchCopy(_val3,&_val4)\n#prob:_val2/300\n"
     "#exp1:CQuarnExpVal(_val4)\n"},
};

#undef VX_PASSING_SUB

} // namespace
} // namespace derived_test

// Runs each text in two separate engines and compares the load result, the value the driver
// returns and the whole snapshot. The objects' run is the reference, so a new derived form is
// covered by adding a case whose text uses it.
TEST(DerivedForms, EveryRunLeavesWhatTheCompiledObjectsLeave)
{
    for (const derived_test::Case& c : derived_test::kCases) {
        // Adds the case name to any failure below, which would otherwise show the same line for
        // all cases.
        SCOPED_TRACE(c.name);
        const std::string rule = std::string(derived_test::kFirstSet) + c.sets;
        const derived_test::RuleRun objects = derived_test::RunRule(rule, false);
        const derived_test::RuleRun derived = derived_test::RunRule(rule, true);
        // A text that failed to load in both runs could leave two equal, empty-handed states and
        // pass. This makes sure the reference really compiled.
        EXPECT_EQ(objects.loaded, 0);
        // Loading is compared as well, because the switch is already set when the rule is
        // compiled.
        EXPECT_EQ(derived.loaded, objects.loaded);
        EXPECT_EQ(derived.created, objects.created);
        EXPECT_EQ(derived.state, objects.state);
    }
}

// The pre-test reads the opening Break from the note where it can, and only
// there: a wrong shape would leave runs out or run them twice.
TEST(DerivedForms, ASetsOpeningBreakIsTestedFromTheNoteWhereItReadsOnlyStoredResults)
{
    // set is the body of set 4, note the number of the note to test, and first the expected
    // answer. With 0.5 stored on w2, Prob1*2-1 gives 0.5*2-1 = 0 and breaks, while (1-Prob1)*2
    // gives 1 and passes. On w1, which stores 0, (1-0)*0 gives 0 and breaks.
    struct Test {
        const char* name;
        const char* set;
        DWORD note;
        CQuarnRulSet::FirstEntry first;
    };
    constexpr auto breaks = CQuarnRulSet::FirstEntry::Breaks;
    constexpr auto passes = CQuarnRulSet::FirstEntry::Passes;
    // Unknown means the pre-test gives no verdict. Key-60 on w1 would come to 60-60 = 0, yet the
    // expected answer is still Unknown, because the key is not a stored result.
    constexpr auto unknown = CQuarnRulSet::FirstEntry::Unknown;
    // Set 1 stored 0.5 on w2 and nothing on w1; set 3's output is 1 on w2.
    const Test tests[] = {
        {"stored probability 0", "#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)", 1, breaks},
        {"stored probability 0.5", "#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)", 2, passes},
        {"one less the probability 0.5", "#val1:1 - _thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)", 2, passes},
        {"a half less the probability 0.5", "#val1:0.5-_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)", 2, breaks},
        {"the probability times two, less one", "#val1:_thisEvnt.Prob1*2-1\n#func1:CQuarnSrchBreak(_val1)", 2,
         breaks},
        {"negated operand", "#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(-_val1)", 1, breaks},
        {"output 1", "#val1:_thisEvnt.Cre3\n#func1:CQuarnSrchBreak(_val1)", 2, passes},
        {"output 0", "#val1:_thisEvnt.Cre3\n#func1:CQuarnSrchBreak(_val1)", 1, breaks},
        {"a constant 0", "#val1:0\n#func1:CQuarnSrchBreak(_val1)", 2, breaks},
        {"a group", "#val1:(1-_thisEvnt.Prob1)*2\n#func1:CQuarnSrchBreak(_val1)", 2, passes},
        {"a group reading 0", "#val1:2*(0.5-_thisEvnt.Prob1)\n#func1:CQuarnSrchBreak(_val1)", 2, breaks},
        {"formulas read as terms", "#val2:1-_thisEvnt.Prob1\n#val3:_thisEvnt.Prob1\n#val1:_val2*_val3\n"
                                   "#func1:CQuarnSrchBreak(_val1)",
         1, breaks},
        {"formulas read as terms, none 0", "#val2:1-_thisEvnt.Prob1\n#val3:_thisEvnt.Prob1\n#val1:_val2+_val3\n"
                                           "#func1:CQuarnSrchBreak(_val1)",
         2, passes},
        {"the key is not read so", "#val1:_thisEvnt.Key-60\n#func1:CQuarnSrchBreak(_val1)", 1, unknown},
        {"a neighbour is not read so", "#evnt1:_thisEvnt.Next\n#val1:_evnt1.Prob1\n#func1:CQuarnSrchBreak(_val1)",
         1, unknown},
        {"a formula read through another that reads the key",
         "#val2:_thisEvnt.Key\n#val1:_val2*_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)", 1, unknown},
        {"a Break that is not first", "#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchCopy(1,&_val2)\n"
                                      "#func2:CQuarnSrchBreak(_val1)",
         1, unknown},
    };
    for (const Test& t : tests) {
        SCOPED_TRACE(t.name);
        // A new engine for each entry, since the rule text differs and the stored results are
        // written into the notes by hand.
        SearchEngine eng;
        // The set under test is number 4 and stands between sets 1 and 3, so Prob1 and Cre3 name
        // results of other sets. ASSERT is used because the lines after it need a compiled set; a
        // failure ends the whole test.
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n"),
                           std::string("#set:1\n#prob:1\n#set:4\n") + t.set + "\n#prob:1\n#set:3\n#prob:1\n"),
                  0);
        // The results are written directly and the driver is not run, so the pre-test sees exactly
        // these values. The first argument is the number of the set whose result it is, matching
        // Prob1 here and Cre3 on the next line.
        eng.Evnt(2)->SetProb(1, 0.5);
        eng.Evnt(2)->SetOut(3, 1);
        CQuarnRulSet* set = eng.Set(4);
        // The pre-test takes the note from the set, so the note must be set before TestFirstEntry
        // is called.
        set->SetWrkEvnt(eng.Evnt(t.note));
        EXPECT_EQ(set->TestFirstEntry(), t.first);
        // Asked again on the same set after an answer was already worked out: with the forms off,
        // the set must not fall back on what it found before.
        CQuarnRulDerived::Switch(false);
        EXPECT_EQ(set->TestFirstEntry(), CQuarnRulSet::FirstEntry::Unknown) << "derived forms off";
        // Turned on again for the next entry and for later tests, since the setting is shared. The
        // EXPECT above does not leave the loop, so this line is reached even when it fails.
        CQuarnRulDerived::Switch(true);
    }
}

// What the pre-test found is found again once a definition changes: a
// constant written by a statement is read as it stands, an edited formula
// anew.
TEST(DerivedForms, TheOpeningBreakIsReadAfreshAfterItsDefinitionsChange)
{
    SearchEngine eng;
    // The Break operand is a plain constant 0, so the first answer is Breaks without reading any
    // stored result of the note. The later steps change this one value in place.
    ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\n"), "#set:1\n#val1:0\n#func1:CQuarnSrchBreak(_val1)\n#prob:1\n"),
              0);
    CQuarnRulSet* set = eng.Set(1);
    set->SetWrkEvnt(eng.Evnt(1));
    using First = CQuarnRulSet::FirstEntry;
    EXPECT_EQ(set->TestFirstEntry(), First::Breaks);
    // Writes to the value itself, as a statement with an output would, and leaves the element list
    // to the step further down.
    set->GetDataVal(1)->SetData(2.0);
    EXPECT_EQ(set->TestFirstEntry(), First::Passes) << "written 2";
    // Going back to the first number catches an answer that was refreshed once and then kept.
    set->GetDataVal(1)->SetData(0.0);
    EXPECT_EQ(set->TestFirstEntry(), First::Breaks) << "written 0 again";
    // Here the change is made one level down, in the element of the definition, without calling
    // the value. The pre-test must notice it although the value itself was not written.
    set->GetDataVal(1)->GetRulElmList()[0]->SetData(3.0);
    EXPECT_EQ(set->TestFirstEntry(), First::Passes) << "the definition's constant edited";
    // Two steps turn the constant into a member of an event: the element is first tied to an event
    // datum, then its type names the member to read. The old number 3 stays in the element, so
    // answering Passes here would mean it was still being used.
    set->GetDataVal(1)->GetRulElmList()[0]->SetRulData(set->GetDataEvnt());
    set->GetDataVal(1)->GetRulElmList()[0]->SetDataType(kElmKey);
    EXPECT_EQ(set->TestFirstEntry(), First::Unknown) << "the definition now reads the key";
}

namespace derived_test {
namespace {

// Set 2 reads a formula over the current note and its neighbour before and
// after the statements of a case, which also read formulas of their own. A
// result kept from a read before must be read afresh wherever the
// statements changed what it reads.
std::string AroundStatements(const char* statements)
{
    // Reads _val1 into _val5 before the statements and into _val7 after them, and both go out as
    // expressions. A case has to keep clear of _evnt1, _val1, _val5, _val7 and of #exp1 and #exp2.
    // The closing statement is numbered 50 to leave room for the statement numbers a case uses
    // between the two reads.
    return std::string("#set:2\n#evnt1:_thisEvnt.Next\n#val1:_thisEvnt.Velo*2+_thisEvnt.Key-_evnt1.Key\n"
                       "#func1:CQuarnSrchCopy(_val1,&_val5)\n") +
           statements + "#func50:CQuarnSrchCopy(_val1,&_val7)\n#prob:1\n#exp1:CQuarnExpVal(_val5)\n"
                        "#exp2:CQuarnExpVal(_val7)\n";
}

// Reads of a formula over an event datum a statement binds, and over the
// note after it.
#define VX_READ_BOUND                                                                                  \
    "#evnt3:_evnt2.Next\n#val2:_evnt2.Key*100+_evnt3.Velo\n#func20:CQuarnSrchCopy(_val2,&_val6)\n" \
    "#exp3:CQuarnExpVal(_val6)\n"

// With keys 60 and 64 and velocity V, the framing formula gives 2V+60-64 = 2V-4. Putting the key
// in register 0 and swapping it with the velocity makes the second read 2*60+60-64 = 116; swapping
// the neighbour's key with 40 makes it 2V+60-40 = 2V+20. A kept first result would show as _val7
// equal to _val5. The cases that bind _evnt2 also read _evnt3, the note after it, so a step taken
// from the old event shows too.
const Case kStatementCases[] = {
    {"a test of the next note", "#func10:CQuarnSrchIsNext(_thisEvnt,&_val3)\n"},
    {"a chord test with the neighbour", "#func10:CQuarnSrchIsChord(_thisEvnt,_evnt1,10,&_val3)\n"},
    {"the time since the meter", "#func10:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val3)\n"},
    {"the string position", "#func10:CQuarnSrchGetPos(_thisEvnt,&_val3)\n"},
    {"a rest before the note", "#func10:CQuarnSrchWrkPreRest(_thisEvnt,100,&_val3)\n"},
    {"a value a formula reads, written between two reads",
     "#func10:CQuarnSrchValMore(_thisEvnt.Key,64,&_val10)\n#val11:_val10*_thisEvnt.Velo+_thisEvnt.Key\n"
     "#func11:CQuarnSrchCopy(_val11,&_val12)\n#func12:CQuarnSrchValMore(_thisEvnt.Velo,_val12,&_val13)\n"
     "#val14:_val13+_val11\n#func13:CQuarnSrchCopy(_val14,&_val15)\n#exp5:CQuarnExpVal(_val15)\n"},
    {"the note's velocity swapped with a register",
     "#func10:CQuarnSrchPutNoteInfo(_thisEvnt,0,_thisEvnt.Key)\n"
     "#func11:CQuarnSrchNoteInfoSwapVelo(_thisEvnt,0,&_val3)\n"},
    {"the neighbour's key swapped with a register",
     "#func10:CQuarnSrchPutNoteInfo(_evnt1,0,40)\n#func11:CQuarnSrchNoteInfoSwapKey(_evnt1,0,&_val3)\n"},
    {"an event bound to an accepted neighbour", "#func10:CQuarnSrchProbWrkPre2(1,_evnt1,&_evnt2,&_val3)\n" VX_READ_BOUND},
    {"an event bound to the first note", "#func10:CQuarnSrchFirstEvnt(_thisEvnt,&_evnt2)\n" VX_READ_BOUND},
    {"an event chosen by a switch",
     "#func10:CQuarnSrchValMore(_thisEvnt.Key,64,&_val9)\n#func11:CQuarnSrchSelEvntSw(_val9,_thisEvnt,_evnt1,&_evnt2)\n"
     VX_READ_BOUND},
    {"the rule's array filled, sorted and read",
     "#func10:CQuarnSrchClrAllArrayEvnt()\n#func11:CQuarnSrchPutArrayEvntChord(_thisEvnt,0,&_val3)\n"
     "#func12:CQuarnSrchSortArrayEvntType(1,&_val4)\n#func13:CQuarnSrchGetArrayEvnt(0,&_evnt2)\n" VX_READ_BOUND},
};

#undef VX_READ_BOUND

} // namespace
} // namespace derived_test

// A formula read again after a statement gives what a fresh evaluation
// gives, whatever the statement changed: values, the notes, or the events
// event data name.
TEST(DerivedForms, FormulasReadAroundAStatementGiveWhatAFreshEvaluationGives)
{
    for (const derived_test::Case& c : derived_test::kStatementCases) {
        SCOPED_TRACE(c.name);
        // kFirstSet goes in front here as well, although the framing set does not read its
        // results; set 2 then runs on notes that another set has already worked on.
        const std::string rule = std::string(derived_test::kFirstSet) + derived_test::AroundStatements(c.sets);
        const derived_test::RuleRun objects = derived_test::RunRule(rule, false);
        const derived_test::RuleRun derived = derived_test::RunRule(rule, true);
        EXPECT_EQ(objects.loaded, 0);
        EXPECT_EQ(derived.created, objects.created);
        EXPECT_EQ(derived.state, objects.state);
    }
}

// A formula read as a term of another is read in its place where it is one
// term; edited after compiling into a constant, a longer formula or one
// over another event, the term that reads it must follow the edit.
TEST(DerivedForms, AFormulaOfOneTermEditedAfterCompilingIsReadAsEdited)
{
    // Unlike the edits of the later tests, these take the set alone, because all the changes are
    // made inside set 2.
    struct Edit {
        const char* name;
        std::function<void(CQuarnRulSet&)> apply;
    };
    // The edits act on _val1, which _val2 reads as -_val1*2. On w1, with key 60, the unedited
    // result is -120. A constant 3 gives -6, the second write of -2 gives 4, a minus on the term
    // gives 120, the number 4 gives -8, and the neighbour's key 64 gives -128.
    const Edit edits[] = {
        {"written as a constant", [](CQuarnRulSet& set) { set.GetDataVal(1)->SetData(3.0); }},
        {"written as a constant, then written again",
         [](CQuarnRulSet& set) {
             // The first write turns the formula into a constant and the second changes a value
             // that is already one, so the reading term has to follow both kinds of change.
             set.GetDataVal(1)->SetData(3.0);
             set.GetDataVal(1)->SetData(-2.0);
         }},
        {"its term read with a minus", [](CQuarnRulSet& set) { set.GetDataVal(1)->GetRulElmList()[0]->SetPlus(0); }},
        {"its term made a number", [](CQuarnRulSet& set) {
             // The element is released from its event before it becomes a number, so nothing of
             // the event read remains: no datum, a number type, and then the number.
             CQuarnRulElm& e = *set.GetDataVal(1)->GetRulElmList()[0];
             e.SetRulData(nullptr);
             e.SetDataType(kElmWhole);
             e.SetData(4.0);
         }},
        {"a second term added", [](CQuarnRulSet& set) {
             // An element's sign is the operator that joins it to the one after it, so it is set
             // on the first element before the second is added. The value becomes Key*2; with key
             // 60 that is 120, and _val2 becomes -(120)*2 = -240. It is no longer one term, so it
             // cannot stand in place as a single read.
             CQuarnRulElmList& def = set.GetDataVal(1)->GetRulElmList();
             def[0]->SetSign(kOpMul);
             // The list owns its elements through unique_ptr, hence the move; two must not be used
             // after it.
             auto two = std::make_unique<CQuarnRulElm>();
             two->SetData(2.0);
             def.push_back(std::move(two));
         }},
        {"its event changed to the neighbour",
         [](CQuarnRulSet& set) { set.GetDataVal(1)->GetRulElmList()[0]->SetRulData(set.GetDataEvnt(1)); }},
    };
    // _val1 is used in two ways: as a term inside _val2, and directly as an operand of the second
    // statement. Both uses must follow the edit, and they come out through different results, the
    // expression and the probability.
    const std::string rule = std::string(derived_test::kFirstSet) +
                             "#set:2\n#evnt1:_thisEvnt.Next\n#val1:_thisEvnt.Key\n#val2:-_val1*2\n"
                             "#func1:CQuarnSrchCopy(_val2,&_val3)\n#func2:CQuarnSrchValMore(_val1,64,&_val4)\n"
                             "#prob:_val4\n#exp1:CQuarnExpVal(_val3)\n";
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const auto apply = [&](search_test::SearchEngine& eng) {
            CQuarnRulSet* set = eng.Set(2);
            // ASSERT leaves this lambda only, not the test, so on a missing set the run goes on
            // without the edit and the failure is reported.
            ASSERT_NE(set, nullptr);
            // The terms are laid out once before the edit, as a run would.
            set->SetWrkEvnt(eng.Evnt(1));
            // Called for its effect; the number is dropped. Without this read the terms could be
            // laid out for the first time after the edit, and a stale layout would never be put to
            // the test.
            set->GetDataVal(2)->GetData();
            edit.apply(*set);
        };
        const derived_test::RuleRun objects = derived_test::RunRule(rule, false, apply);
        const derived_test::RuleRun derived = derived_test::RunRule(rule, true, apply);
        EXPECT_EQ(objects.loaded, 0);
        EXPECT_EQ(derived.created, objects.created);
        EXPECT_EQ(derived.state, objects.state);
        // Guards against an edit that has no effect, which would make the equal states above prove
        // nothing.
        EXPECT_NE(derived.state, derived_test::RunRule(rule, true).state) << "the edit changes the run";
    }
}

// Compiled, a formula can only read an event datum bound by a statement
// before it; edited after compiling, it reads one a later statement binds
// again, and its read after the binding must follow it.
TEST(DerivedForms, AFormulaEditedToReadAnEventALaterStatementBindsFollowsTheBinding)
{
    // Each text binds _evnt2 in its last statement: by a switch between two events, by a test of a
    // neighbour, and by a search for a first note. They differ so that more than one kind of
    // binding statement is covered.
    const char* const binders[] = {
        "#func2:CQuarnSrchValMore(_thisEvnt.Key,64,&_val9)\n#func3:CQuarnSrchSelEvntSw(_val9,_thisEvnt,_evnt1,&_evnt2)\n",
        "#func3:CQuarnSrchProbWrkPre2(1,_evnt1,&_evnt2,&_val9)\n",
        "#func3:CQuarnSrchFirstEvntMeas(_evnt1,&_evnt2)\n",
    };
    for (const char* binder : binders) {
        SCOPED_TRACE(binder);
        // As compiled, _val2 reads _evnt1, which gives 64*100 plus the velocity on w1. The
        // statements before and after the binder copy it to _val6 and _val7, so the reads on both
        // sides of the binding can be told apart in the snapshot.
        const std::string rule = std::string(derived_test::kFirstSet) +
                                 "#set:2\n#evnt1:_thisEvnt.Next\n#val2:_evnt1.Key*100+_thisEvnt.Velo\n"
                                 "#func1:CQuarnSrchCopy(_val2,&_val6)\n" +
                                 binder +
                                 "#func4:CQuarnSrchCopy(_val2,&_val7)\n#prob:1\n#exp1:CQuarnExpVal(_val6)\n"
                                 "#exp2:CQuarnExpVal(_val7)\n";
        const auto edit = [](search_test::SearchEngine& eng) {
            CQuarnRulSet* set = eng.Set(2);
            ASSERT_NE(set, nullptr);
            // The datum exists because the binder names _evnt2 as its output. It is checked first,
            // since a null here would detach the element instead of pointing it to the other
            // event.
            ASSERT_NE(set->GetDataEvnt(2), nullptr);
            // Moves the first term from _evnt1.Key to _evnt2.Key and leaves its type, the factor
            // 100 and the velocity as they are. The formula now depends on an event that is bound
            // between its two reads.
            set->GetDataVal(2)->GetRulElmList()[0]->SetRulData(set->GetDataEvnt(2));
        };
        const derived_test::RuleRun objects = derived_test::RunRule(rule, false, edit);
        const derived_test::RuleRun derived = derived_test::RunRule(rule, true, edit);
        EXPECT_EQ(objects.loaded, 0);
        EXPECT_EQ(derived.created, objects.created);
        EXPECT_EQ(derived.state, objects.state);
    }
}

// A call passes its arguments as its elements and the subroutine's
// parameters stand when it runs: edited after a run, an argument, an output
// or the datum a parameter is bound to is passed as edited.
TEST(DerivedForms, ASubroutineCallEditedAfterARunPassesAsEdited)
{
    using Engine = search_test::SearchEngine;
    // Looks the call up anew in the engine it is given, because RunRule makes a new engine for
    // each run and a pointer kept from another would dangle. The index 0 is the first call in set
    // 2.
    const auto callOf = [](Engine& eng) { return eng.Set(2)->GetSubRoutine(0); };
    struct Edit {
        const char* name;
        std::function<void(Engine&)> apply;
    };
    // The element lists of the call count from 0, while GetDataIn and GetDataOut count from 1 like
    // #in1 and #out1. On w2 the unedited call gives 64*2+60+64-3 = 249. With a minus on the first
    // input it gives -128+60+64-3 = -7, and with the event stepping to w3, key 67, it gives
    // 128+67+64-3 = 256.
    const Edit edits[] = {
        {"an input read from another value",
         [&](Engine& eng) { callOf(eng)->GetRulElmInList()[0]->SetRulData(eng.Set(2)->GetDataVal(3)); }},
        {"a number input written anew", [&](Engine& eng) { callOf(eng)->GetRulElmInList()[3]->SetData(9.0); }},
        {"a number input negated", [&](Engine& eng) { callOf(eng)->GetRulElmInList()[3]->SetPlus(0); }},
        {"a value input read with a minus", [&](Engine& eng) { callOf(eng)->GetRulElmInList()[0]->SetPlus(0); }},
        {"an event input stepping the other way",
         [&](Engine& eng) { callOf(eng)->GetRulElmInList()[2]->SetDataType(kElmNext); }},
        {"an input made an event member",
         [&](Engine& eng) {
             // This input was a negated value. The datum and the type are replaced but the sign is
             // left alone, so the member is passed under whatever sign the element already had.
             CQuarnRulElm& e = *callOf(eng)->GetRulElmInList()[1];
             e.SetRulData(eng.Set(2)->GetDataEvnt());
             e.SetDataType(kElmVelo);
         }},
        {"the number output written elsewhere",
         [&](Engine& eng) { callOf(eng)->GetRulElmOutList()[0]->SetRulData(eng.Set(2)->GetDataVal(7)); }},
        {"an input bound to another datum of the subroutine",
         [&](Engine& eng) { eng.rul.GetBySubNo(1)->GetDataIn(1)->SetData(eng.rul.GetBySubNo(1)->GetDataVal(4)); }},
        {"an output bound to another datum of the subroutine",
         [&](Engine& eng) { eng.rul.GetBySubNo(1)->GetDataOut(1)->SetData(eng.rul.GetBySubNo(1)->GetDataVal(1)); }},
        {"an output bound to a text",
         [&](Engine& eng) {
             // The subroutine has no text datum of its own, so one is made first; GetDataStr(1)
             // relies on that. The caller still expects a number from this output, so the kind of
             // datum no longer matches what the first run passed.
             CQuarnRulSub* sub = eng.rul.GetBySubNo(1);
             ASSERT_TRUE(sub->CreateData("str", 1));
             sub->GetDataOut(1)->SetData(sub->GetDataStr(1));
         }},
    };
    // _val3 and _val7 are not used by the call as written. They are there as targets for the
    // edits: _val3 as another input, _val7 as another place for the output, which #exp1 then
    // shows. Starting at 0, _val7 reveals whether the output really moved.
    const std::string rule =
        std::string(derived_test::kFirstSet) +
        "#sub:1\n#in1:_val1\n#in2:_val2\n#in3:_evnt1\n#in4:_val4\n#val3:_val1*2+_evnt1.Key-_val2+_val4\n"
        "#out1:_val3\n#set:2\n#val1:_thisEvnt.Key\n#val3:_thisEvnt.Velo\n#val7:0\n"
        "#sub1(_val1,-_val1,_thisEvnt.Pre,-3,&_val2)\n#prob:_val2/400\n#exp1:nSrch:CQuarnExpVal(_val7)\n";
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // The call works out how it passes its parameters in the first run.
        derived_test::ExpectEditAfterARunFollowed(rule, [&](Engine& eng) {
            // Leaves the lambda before the edit when the call is missing, so the edits need not
            // check for null.
            ASSERT_NE(callOf(eng), nullptr);
            edit.apply(eng);
        });
    }
}

// A register access reads its operands as its elements stand: edited after
// a run, its event, register, value or output is read as edited.
TEST(DerivedForms, ARegisterAccessEditedAfterARunReadsAsEdited)
{
    using Engine = search_test::SearchEngine;
    // Statements are asked for by their number in the text, so 1 is #func1. As with the call
    // lookup above, it is done afresh for each engine.
    const auto func = [](Engine& eng, UINT n) { return eng.Set(2)->GetSrchEvnt(n); };
    struct Edit {
        const char* name;
        std::function<void(Engine&)> apply;
    };
    // Operands count from 1 here, unlike the element lists of a subroutine call. For #func2 input
    // 1 is the event and input 2 the register; for #func3 the switch comes first. On w2, _val1 is
    // 64-62 = 2, so register 3 normally holds 2 and _val2 reads 2 back; with the written value
    // negated both are -2.
    const Edit edits[] = {
        {"the register read written anew", [&](Engine& eng) { func(eng, 2)->GetRulElmI(2)->SetData(4.0); }},
        {"the register read from a value",
         [&](Engine& eng) { func(eng, 2)->GetRulElmI(2)->SetRulData(eng.Set(2)->GetDataVal(1)); }},
        {"the event read stepping to the next note",
         [&](Engine& eng) { func(eng, 2)->GetRulElmI(1)->SetDataType(kElmNext); }},
        {"the value written negated", [&](Engine& eng) { func(eng, 1)->GetRulElmI(3)->SetPlus(0); }},
        {"the value written made a member",
         [&](Engine& eng) {
             // Replaces _val1 as the value to write by a member of an event. The datum is set
             // before the type that says which member of it is read.
             CQuarnRulElm& e = *func(eng, 1)->GetRulElmI(3);
             e.SetRulData(eng.Set(2)->GetDataEvnt());
             e.SetDataType(kElmVelo);
         }},
        {"the switch read from a value of 0",
         [&](Engine& eng) { func(eng, 3)->GetRulElmI(1)->SetRulData(eng.Set(2)->GetDataVal(7)); }},
        {"the output written elsewhere",
         [&](Engine& eng) { func(eng, 2)->GetRulElmO(1)->SetRulData(eng.Set(2)->GetDataVal(7)); }},
    };
    // The three statements form a chain through register 3: the first writes it and the other two
    // read it, so an edit of the write shows in both reads. _val7 stays 0 unless an edit directs
    // an output to it, and it also serves as the switch of value 0.
    const std::string rule = std::string(derived_test::kFirstSet) +
                             "#set:2\n#val1:_thisEvnt.Key-62\n#val7:0\n#func1:CQuarnSrchPutNoteInfo(_thisEvnt,3,_val1)\n"
                             "#func2:CQuarnSrchGetNoteInfo(_thisEvnt,3,&_val2)\n"
                             "#func3:CQuarnSrchGetNoteInfoType(1,_thisEvnt,3,&_val3)\n#prob:0.5\n"
                             "#exp1:nSrch:CQuarnExpVal(_val7)\n#exp2:nSrch:CQuarnExpVal(_val2)\n"
                             "#exp3:nSrch:CQuarnExpVal(_val3)\n";
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // The accesses work out how they read their operands in the first run.
        derived_test::ExpectEditAfterARunFollowed(rule, [&](Engine& eng) {
            // Checks the highest statement number an edit uses before any element is reached for.
            ASSERT_NE(func(eng, 3), nullptr);
            edit.apply(eng);
        });
    }
}
