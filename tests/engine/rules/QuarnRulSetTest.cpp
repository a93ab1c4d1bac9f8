#include "engine/rules/QuarnRulSet.h"

#include "RulFixture.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

using namespace rules_test;

namespace {

// Compiles one group; stage receives the stage of the last failing line.
int Compile(Engine& eng, const std::string& text, std::string* stage = nullptr, int* dup = nullptr)
{
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    std::string last;
    set.SetReport([&](const CExString&, const CExString&, const CExString& op, const CExString&) { last = op; });
    int d = 0;
    const int r = set.Load(Lines(text), &d);
    if (stage)
        *stage = last;
    if (dup)
        *dup = d;
    return r;
}

// One group loaded into a set of an engine of its own.
struct LoadedSet {
    explicit LoadedSet(const std::string& text) { result = set.Load(Lines(text), &dup); }
    Engine eng;
    CQuarnRulSet set{&eng.rul, &eng.wrk};
    int dup = 0;
    int result = -1;
};

std::string Chain(int n)
{
    std::string text = "#set:1\n#val1:1\n";
    for (int i = 2; i <= n; ++i)
        text += "#val" + std::to_string(i) + ":_val" + std::to_string(i - 1) + "\n";
    return text;
}

} // namespace

TEST(QuarnRulSetCompile, AcceptsAndRefusesStatements)
{
    struct Case {
        std::string text;
        int code;
        const char* failingStage;
    };
    const Case cases[] = {
        {"#set:1\n; a comment\n\n#prob:1", 0, ""},
        {"#set:1\nval1:1", 1, "Load (Phase-1)"},
        {"#set:1\n#foo1:1", 1, "Load (Phase-1)"},
        {"#set:1\n#val1.Time:1", 1, "Load (Phase-1)"},
        {"#set:1\n#val1:_val5\n#val5:1", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchCopy(_val5,&_val6)\n#val5:1", 0, ""},
        {"#set:1\n#val4:1\n#val4:2", 1, "Load (Phase-1)"},
        {"#set:1\n#val0:1\n#prob:_val0", 0, ""},
        // Datum 0 is a datum as any other, wherever a statement names one:
        // a search function's argument, an expression call's argument, an
        // output onto a datum declared before (refused as for any number).
        {"#set:1\n#val0:1\n#func1:CQuarnSrchCopy(_val0,&_val6)", 0, ""},
        {"#set:1\n#val0:1\n#exp1:CQuarnExpVal(_val0)", 0, ""},
        {"#set:1\n#val0:1\n#func1:CQuarnSrchCopy(5,&_val0)", 1, "Load (Phase-1)"},
        {"#set:1\n#val1:1\n#func1:CQuarnSrchCopy(5,&_val1)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchCopy(1,&_val4)\n#val4:1", 1, "Load (Phase-1)"},
        {"#set:1\n#val5:_val5+1", 1, "Load (Phase-1)"},
        {"#set:1\n#val3:1\n#val5:2\n#val12:val5 - _val3", 0, ""},
        {"#set:1\n#val3:1\n#val12:_val3 - val3", 1, "Load (Phase-1)"},
        {"#set:1\n#val3:1\n#val12:val4 - _val3", 1, "Load (Phase-1)"},
        {"#set:1\n#val3:1\n#val5:val5 - _val3", 1, "Load (Phase-1)"},
        {"#set:1\n#dir:3", 0, ""},
        {"#set:1\n#dir:4", 1, "Load (Phase-1)"},
        {"#set:1\n#prob:exv3", 1, "Load (Phase-1)"},
        {"#set:1\n#prob:exv3,inv2:1", 0, ""},
        {"#set:1\n#prob:exv3x:1", 1, "Load (Phase-1)"},
        {"#set:1\n#prob:exv3x", 1, "Load (Phase-1)"},
        {"#set:1\n#exv:010,0x1F", 0, ""},
        {"#set:1\n#exv:12a", 1, "Load (Phase-1)"},
        {"#set:1\n#exv:", 1, "Load (Phase-1)"},
        {"#set:1\n#evnt1:_thisEvnt.Pre", 0, ""},
        {"#set:1\n#evnt1:_evnt1.Pre", 1, "Load (Phase-1)"},
        {"#set:1\n#evnt2:_evnt1.Next", 1, "Load (Phase-1)"},
        {"#set:1\n#evnt1:_thisEvnt.Key", 1, "Load (Phase-1)"},
        {"#set:1\n#str1:ShakePb.MID", 0, ""},
        {"#set:1\n#func1:CQuarnSrchLim(1,2,&_val1)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchLim(1,2,3)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchLim(1,2,3,&_val1,4)", 1, "Load (Phase-2)"},
        {"#set:1\n#func1:CQuarnSrchLim(1,2,3,&_val1,_val-5)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchLim(1,2,3,_val1)", 1, "Load (Phase-2)"},
        {"#set:1\n#val1:1\n#func1:CQuarnSrchLim(1,2,3,_val1)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchCopy(-5,&_val1)", 0, ""},
        {"#set:1\n#func1:CQuarnSrchCopy(\"s\",&_val1)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchCopy(1,&_val1)\n#func1:CQuarnSrchCopy(1,&_val2)", 1, "Load (Phase-2)"},
        {"#set:1\n#func1:cquarnsrchcopy(1,&_val1)", 1, "Load (Phase-1)"},
        {"#set:1\n#func1:CQuarnSrchKeyMore(_thisEvnt,60,&_val1)", 1, "Load (Phase-2)"},
        {"#set:1\n#func1:CQuarnSrchClrAllArrayEvnt()", 1, "Load (Phase-2)"},
        {"#set:1\n#sub5(1)", 1, "Load (Phase-1)"},
        {"#set:1\n#val1:1\n#sub5:_val1(1)", 0, ""},
        {"#set:1\n#sub5:_val1(1)", 1, "Load (Phase-1)"},
        {"#set:1\n#sub(1)", 0, ""},
        {"#set:99999999999", 1, "Load (Phase-1)"},
        {"#set:1\n#val100000:1", 1, "Load (Phase-1)"},
        {"#set:1\n#val99999:1", 0, ""},
        {"#set:1\n#func100000:CQuarnSrchCopy(1,&_val1)", 1, "Load (Phase-1)"},
        {"#set:1\n#prob:exv100000:1", 1, "Load (Phase-1)"},
        {"#set:1\n#searched:_thisEvnt.AllNext", 0, ""},
        {"#set:1\n#searched:_val1", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpVal(5)", 0, ""},
        {"#set:1\n#exp1:CQuarnExpUnknown(5)", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpNote(1{_thisEvnt},5)", 0, ""},
        {"#set:1\n#exp1:CQuarnExpNote(2{_thisEvnt},5)", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpNote(0{},5)", 0, ""},
        {"#set:1\n#exp1:CQuarnExpNote(1{_thisEvnt.Time},5)", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpVal(_thisEvnt)", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpVal(5,6)", 0, ""},
        {"#set:1\n#exp1:CQuarnExpNote(1{_thisEvnt})", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpVal(1{_thisEvnt},5)", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:_val2:CQuarnExpVal(5)", 1, "Load (Phase-1)"},
        {"#set:1\n#exp1:CQuarnExpVal(5)\n#exp1:CQuarnExpVal(6)", 1, "Load (Phase-2)"},
        // Phase 2 reads the class name up to a bracket or comma only.
        {"#set:1\n#exp1:nSrch:CQuarnExpVal-1(5)", 1, "Load (Phase-2)"},
        {"#set:1\n#exp1:+CQuarnExpVal(5)", 1, "Load (Phase-2)"},
        {"#set:1\n#exp1:CQuarnExpOut(1,&_vary2)", 0, ""},
        {"#set:1\n#init:", 1, "Load (Phase-1)"},
        // Formulas the check lets through whose terms cannot be built: a
        // refused term ends the build, but the check reads on to the end.
        {"#set:1\n#val1:exv2+1", 1, "Load (Phase-2)"},
        {"#set:1\n#val1:(2*(\"s\"))+1", 1, "Load (Phase-2)"},
        {"#set:1\n#val2:1\n#prob:exv3:_val2.Time*(4-_val2)", 1, "Load (Phase-2)"},
        {"#set:1\n#val1:exv2+_val9", 1, "Load (Phase-1)"},
        {"#set:1\n#val1:(exv2)+_val1", 1, "Load (Phase-1)"},
        {"#set:1\n#val1:" + std::string(250, '(') + "_val9" + std::string(250, ')') + "+1", 1, "Load (Phase-1)"},
        {"#set:1\n#val1:" + std::string(250, '(') + "2" + std::string(250, ')') + "+1", 1, "Load (Phase-2)"},
        {"#set:1\n#val2:1\n#val1:(_val2*(3-_thisEvnt.Key", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine eng;
        std::string stage;
        EXPECT_EQ(Compile(eng, c.text, &stage), c.code);
        EXPECT_EQ(stage, c.failingStage);
    }
}

TEST(QuarnRulSetCompile, RefusesFormulasTooDeepToEvaluate)
{
    Engine eng;
    EXPECT_EQ(Compile(eng, Chain(150)), 0);
    EXPECT_EQ(Compile(eng, Chain(400)), 1);
    EXPECT_EQ(Compile(eng, "#set:1\n#val1:" + std::string(300, '(') + "1" + std::string(300, ')')), 1);
}

namespace {
// A formula's terms as text, the data they name by kind and number.
std::string RenderTerms(const CQuarnRulSet& set, const CQuarnRulElmList& list)
{
    std::string out;
    for (const auto& e : list) {
        out += e->GetPlus() ? "+" : "-";
        const CQuarnRulData* d = e->GetRulData();
        if (!d)
            out += "n";
        else if (d == set.GetDataEvnt())
            out += "this";
        for (UINT k = 0; k < 10; ++k) {
            if (d && d == set.GetDataVal(k))
                out += "val" + std::to_string(k);
            if (d && d == set.GetDataEvnt(k))
                out += "evnt" + std::to_string(k);
        }
        out += "." + std::to_string(e->GetDataType()) + "=" + std::to_string(e->GetData());
        if (e->GetRulElmList())
            out += "(" + RenderTerms(set, *e->GetRulElmList()) + ")";
        out += "op" + std::to_string(e->GetSign()) + " ";
    }
    return out;
}
} // namespace

// Loaded as a whole set, a formula is checked and built in one walk; loaded
// a line at a time, each phase reads the text on its own. Both refuse the
// same formulas at the same stage and build the same terms, over formulas
// pieced together from terms of every kind, brackets and operators.
TEST(QuarnRulSetCompile, AFormulaCheckedAndBuiltInOneWalkIsTheOneEachPhaseReads)
{
    struct LineLoader : CQuarnRulSet {
        using CQuarnRulSet::CQuarnRulSet;
        using CQuarnRulSet::LoadLine;
    };
    const char* const terms[] = {"_val1",      "val2",       "_val2",     "_val5",         "_val9",
                                 "_thisEvnt.Key", "_thisEvnt.Prob3", "_evnt1.Time", "_evnt1.Pre", "_evnt4.Dur",
                                 "exv1",       "_exv1",      "\"s\"",       "3",             "2.5",
                                 "$1F",        "_val2.Time", "x"};
    const char* const marks[] = {"(", "(", ")", "+", "-", "*", "/", ":", " ", "-", "+-", "*("};
    std::uint32_t seed = 12345;
    auto next = [&seed](size_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % static_cast<std::uint32_t>(n);
    };
    int built = 0, refused[2] = {0, 0};
    for (int i = 0; i < 3000; ++i) {
        // Terms and marks at random; two terms in a row have an operator between.
        std::string formula;
        bool afterTerm = false;
        for (std::uint32_t k = 1 + next(9); k > 0; --k) {
            const bool term = next(2) == 0;
            if (term && afterTerm)
                formula += "+-*/"[next(4)];
            formula += term ? terms[next(std::size(terms))] : marks[next(std::size(marks))];
            afterTerm = term;
        }
        const bool prob = i % 3 == 0;
        const std::vector<std::string> lines = {"#set:1", "#val1:1", "#val2:2", "#evnt1:_thisEvnt.Pre",
                                                (prob ? "#prob:exv2:" : "#val5:") + formula};
        SCOPED_TRACE(lines.back());
        Engine eng;
        LineLoader single(&eng.rul, &eng.wrk);
        int dup = 0, expected = 0;
        std::string expectedStage;
        for (int phase = 1; phase <= 2 && !expected; ++phase)
            for (const std::string& line : lines)
                if (single.LoadLine(CQuarnRulUtil::PrepareLine(CExString(line)), phase, &dup)) {
                    expected = 1;
                    expectedStage = phase == 1 ? "Load (Phase-1)" : "Load (Phase-2)";
                }
        CQuarnRulSet whole(&eng.rul, &eng.wrk);
        std::string stage;
        whole.SetReport([&](const CExString&, const CExString&, const CExString& op, const CExString&) { stage = op; });
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        ASSERT_EQ(whole.Load(Lines(text), &dup), expected);
        EXPECT_EQ(stage, expectedStage);
        if (expected) {
            ++refused[expectedStage == "Load (Phase-2)"];
            continue;
        }
        ++built;
        const CQuarnRulDataVal* a = prob ? whole.GetDataVal() : whole.GetDataVal(5);
        const CQuarnRulDataVal* b = prob ? single.GetDataVal() : single.GetDataVal(5);
        EXPECT_EQ(RenderTerms(whole, a->GetRulElmList()), RenderTerms(single, b->GetRulElmList()));
        EXPECT_EQ(a->GetDepth(), b->GetDepth());
    }
    // The pieces make formulas of all three outcomes.
    EXPECT_GT(built, 100);
    EXPECT_GT(refused[0], 100);
    EXPECT_GT(refused[1], 100);
}

// A formula of one word after its sign, the commonest, is built as any
// other: the sign, the one term, no operator after it (an operator that
// ends the formula is dropped), and its room; a word the build cannot end
// a formula with, or cannot take, fails its line at the stage that finds it.
TEST(QuarnRulSetCompile, BuildsAFormulaOfOneWord)
{
    struct Case {
        const char* formula;
        const char* failingStage;
        const char* terms;
    };
    const Case cases[] = {
        {"127", "", "+n.0=127.000000op0 "},
        {"-8", "", "-n.0=8.000000op0 "},
        {"+8", "", "+n.0=8.000000op0 "},
        {"::-8", "", "-n.0=8.000000op0 "},
        {"- 8", "", "-n.0=8.000000op0 "},
        {"2.5", "", "+n.0=2.500000op0 "},
        {"$1F", "", "+n.0=31.000000op0 "},
        {"007", "", "+n.0=7.000000op0 "},
        {"5-", "", "+n.0=5.000000op0 "},
        {"_val2", "", "+val2.0=0.000000op0 "},
        {"-_val2", "", "-val2.0=0.000000op0 "},
        {"_val2*", "", "+val2.0=0.000000op0 "},
        {"_thisEvnt.Prob22", "", "+this.31=22.000000op0 "},
        {"-_evnt1.Time", "", "-evnt1.11=0.000000op0 "},
        {"(127)", "", "+n.0=0.000000(+n.0=127.000000op0 )op0 "},
        {"((-_val2))", "", "+n.0=0.000000(+n.0=0.000000(-val2.0=0.000000op0 )op0 )op0 "},
        {"0x10", "Load (Phase-1)", ""},
        {"1e3", "Load (Phase-1)", ""},
        {"val2", "Load (Phase-1)", ""},
        {"_val9", "Load (Phase-1)", ""},
        {"_val5", "Load (Phase-1)", ""},
        {"_thisEvnt", "Load (Phase-1)", ""},
        {"exv1", "Load (Phase-1)", ""},
        {"\"s\"", "Load (Phase-1)", ""},
        {"_val2.Time", "Load (Phase-1)", ""},
        {"-", "Load (Phase-1)", ""},
        {"::", "Load (Phase-1)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        Engine eng;
        CQuarnRulSet set(&eng.rul, &eng.wrk);
        std::string stage;
        set.SetReport([&](const CExString&, const CExString&, const CExString& op, const CExString&) { stage = op; });
        int dup = 0;
        const int r = set.Load(Lines(std::string("#set:1\n#val2:2\n#evnt1:_thisEvnt.Pre\n#val5:") + c.formula), &dup);
        EXPECT_EQ(r, *c.failingStage ? 1 : 0);
        EXPECT_EQ(stage, c.failingStage);
        if (!r) {
            const CQuarnRulElmList& terms = set.GetDataVal(5)->GetRulElmList();
            EXPECT_EQ(RenderTerms(set, terms), c.terms);
            EXPECT_EQ(terms.capacity(), 1u);
        }
    }
}

TEST(QuarnRulSetCompile, ReadsHeadLines)
{
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    int dup = 0;
    ASSERT_EQ(set.Load(Lines("#set:7\n#set:8\n#name:abc\n#name:def\n#dir:2"), &dup), 0);
    EXPECT_EQ(set.GetSetNo(), 7);
    EXPECT_EQ(set.GetName(), "abc");
    EXPECT_EQ(set.GetDirection(), 2);
    ASSERT_EQ(set.Load(Lines("#set:x\n#prob:1"), &dup), 0);
    EXPECT_EQ(set.GetSetNo(), 0);
    EXPECT_EQ(dup, 0);
    auto other = std::make_unique<CQuarnRulSet>(&eng.rul, &eng.wrk);
    other->Load(Lines("#set:0"), &dup);
    eng.rul.AddTail(std::move(other));
    set.Load(Lines("#set:0"), &dup);
    EXPECT_EQ(dup, 1);
}

// Header lines written with blanks, tabs, quotes, leading delimiters and
// comments, some read where they lie and some prepared whole, compile as
// they read: each line's header and the text after it.
TEST(QuarnRulSetCompile, ReadsEveryHeadLineAsItsPreparedTextReads)
{
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    int dup = 0;
    ASSERT_EQ(set.Load(Lines("  #se t : 4 ; a blank in the word\n"
                             "::#name:\"a b\";cut\n"
                             "\t#val1:3\n"
                             "#val2 : _val1 *\t2\n"
                             "#val3:(_val2-1)\n"
                             "#str1 : \"x y\" , z\n"
                             "; #val4:1\n"
                             "#dir:1"),
                       &dup),
              0);
    EXPECT_EQ(set.GetSetNo(), 4);
    EXPECT_EQ(set.GetName(), "\"a b\"");
    EXPECT_EQ(set.GetDirection(), 1);
    EXPECT_DOUBLE_EQ(set.GetDataVal(2)->GetData(), 6.0);
    EXPECT_DOUBLE_EQ(set.GetDataVal(3)->GetData(), 5.0);
    EXPECT_EQ(set.GetDataStr(1)->GetData(), "\"x y\",z");
    EXPECT_EQ(set.GetDataVal(4), nullptr);
    // A header that is no "#" word fails its line in phase 1.
    std::string stage;
    set.SetReport([&](const CExString&, const CExString&, const CExString& op, const CExString&) { stage = op; });
    EXPECT_NE(set.Load(Lines("#set:1\n::val1:2"), &dup), 0);
    EXPECT_EQ(stage, "Load (Phase-1)");
}

// The lines of a set are prepared one after another into one text, and a
// function's arguments read in phase 1 are built in phase 2 from there:
// each is built from its own line, among many lines of every length, lines
// prepared whole among them.
TEST(QuarnRulSetCompile, EachStatementIsBuiltFromItsOwnLineAmongMany)
{
    std::string text = "#set:1\n";
    for (int i = 1; i <= 150; ++i) {
        const std::string n = std::to_string(i);
        text += i % 7 ? "#func" + n + ": CQuarnSrchCopy( " + std::string(i % 5, ' ') + n + " ,\t&_val" + n + " ) ; " + n
                      : "#func" + n + " :CQuarnSrchCopy(" + n + ",&_val" + n + ")";
        text += "\n";
    }
    text += "#str1: \"" + std::string(40, ' ') + "\"";
    LoadedSet loaded(text);
    ASSERT_EQ(loaded.result, 0);
    CQuarnRulSet& set = loaded.set;
    for (UINT i = 1; i <= 150; ++i) {
        SCOPED_TRACE(i);
        const CQuarnSrchEvnt* f = set.GetSrchEvnt(i);
        ASSERT_NE(f, nullptr);
        EXPECT_DOUBLE_EQ(f->GetRulElmI(1)->GetData(), static_cast<double>(i));
        EXPECT_EQ(f->GetRulElmO(1)->GetRulData(), set.GetDataVal(i));
    }
    EXPECT_EQ(set.GetDataStr(1)->GetData(), "\"" + std::string(40, ' ') + "\"");
}

// Lines prepared whole (a blank in the header word), short texts and long
// among them and among lines read in place: phase 2 reads each string
// datum from what follows its own line's header.
TEST(QuarnRulSetCompile, EachLinePreparedWholeKeepsItsOwnText)
{
    std::string text = "#set:1\n";
    auto datum = [](int i) { return "\"s " + std::to_string(i) + (i % 2 ? "\"" : std::string(30, 'x') + "\""); };
    for (int i = 1; i <= 40; ++i) {
        const std::string n = std::to_string(i);
        text += "#str" + n + " : " + datum(i) + "\n#val" + n + ":" + n + "\n";
    }
    LoadedSet loaded(text);
    ASSERT_EQ(loaded.result, 0);
    CQuarnRulSet& set = loaded.set;
    for (int i = 1; i <= 40; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(set.GetDataStr(static_cast<UINT>(i)), nullptr);
        EXPECT_EQ(set.GetDataStr(static_cast<UINT>(i))->GetData(), datum(i));
        EXPECT_DOUBLE_EQ(set.GetDataVal(static_cast<UINT>(i))->GetData(), static_cast<double>(i));
    }
}

// Statements of two and four arguments, in turn and among formulas, read
// in place or prepared whole (those are not counted in the room asked for
// the arguments at first): each function is built from its own arguments,
// however many the statements before it took.
TEST(QuarnRulSetCompile, EachSearchFunctionTakesItsOwnArguments)
{
    std::string text = "#set:1\n";
    for (int i = 1; i <= 60; ++i) {
        const std::string n = std::to_string(i);
        const std::string more = "," + std::to_string(i + 1000) + "," + std::to_string(i + 2000) + ",&_val" + n + ")\n";
        if (i % 3 == 0)
            text += "#func" + n + ":CQuarnSrchCopy(" + n + ",&_val" + n + ")\n";
        else if (i % 3 == 1)
            text += "#func" + n + ":CQuarnSrchLim(" + n + more;
        else
            text += "#func" + n + " :CQuarnSrchValCmp( -" + n + more;
        text += "#val" + std::to_string(i + 300) + ":_val" + n + "+" + n + "\n";
    }
    LoadedSet loaded(text);
    ASSERT_EQ(loaded.result, 0);
    CQuarnRulSet& set = loaded.set;
    for (UINT i = 1; i <= 60; ++i) {
        SCOPED_TRACE(i);
        const CQuarnSrchEvnt* f = set.GetSrchEvnt(i);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->GetInNum(), i % 3 == 0 ? 1 : 3);
        ASSERT_EQ(f->GetOutNum(), 1);
        EXPECT_DOUBLE_EQ(f->GetRulElmI(1)->GetData(), i % 3 == 2 ? -static_cast<double>(i) : i);
        if (i % 3 != 0) {
            EXPECT_DOUBLE_EQ(f->GetRulElmI(2)->GetData(), i + 1000);
            EXPECT_DOUBLE_EQ(f->GetRulElmI(3)->GetData(), i + 2000);
        }
        EXPECT_EQ(f->GetRulElmO(1)->GetRulData(), set.GetDataVal(i));
        ASSERT_NE(set.GetDataVal(i + 300), nullptr);
        EXPECT_EQ(set.GetDataVal(i + 300)->GetRulElmList().size(), 2u);
    }
}

// A line that fails is reported as it was written, blanks and comment and
// all, under the set's number, whether its header was read in place or the
// line was prepared whole; the lines that read well report nothing.
TEST(QuarnRulSetCompile, ReportsEachFailingLineAsWritten)
{
    const std::string lines[] = {
        "#set:3",
        "#func1: CQuarnSrchLim( 1, 2 , &_val1) ; three of five",
        "#val2 : _val9",
        "#val3:\t1 ; fine",
        "::#val4:_val8+1",
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    std::vector<std::vector<std::string>> reports;
    set.SetReport([&](const CExString& title, const CExString& msg, const CExString& op, const CExString& detail) {
        reports.push_back({title, msg, op, detail});
    });
    int dup = 0;
    EXPECT_EQ(set.Load(Lines(text), &dup), 1);
    ASSERT_EQ(reports.size(), 3u);
    const std::string label = "ｾｯﾄ番号 = 3   行内容 = ";
    const size_t failing[] = {1, 2, 4};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i][0], "表現ﾙｰﾙの読込み中にｴﾗｰが発生しました。");
        EXPECT_EQ(reports[i][1], "指定した行の内容に誤りがあります。");
        EXPECT_EQ(reports[i][2], "Load (Phase-1)");
        EXPECT_EQ(reports[i][3], label + lines[failing[i]]);
    }
}

// A search function's statement loaded a line at a time, each phase on its
// own, is built as one loaded with its whole set: phase 2 reads the line
// again where no reading of phase 1 was kept.
TEST(QuarnRulSetCompile, AStatementLoadedLineByLineIsBuiltAsInItsSet)
{
    struct LineLoader : CQuarnRulSet {
        using CQuarnRulSet::CQuarnRulSet;
        using CQuarnRulSet::LoadLine;
    };
    const char* lines[] = {"#set:1", "#val2:3", "#func1:CQuarnSrchCopy(-_val2,&_val1)"};
    Engine eng;
    CQuarnRulSet whole(&eng.rul, &eng.wrk);
    int dup = 0;
    ASSERT_EQ(whole.Load(Lines("#set:1\n#val2:3\n#func1:CQuarnSrchCopy(-_val2,&_val1)"), &dup), 0);
    LineLoader single(&eng.rul, &eng.wrk);
    for (int phase = 1; phase <= 2; ++phase)
        for (const char* line : lines)
            ASSERT_EQ(single.LoadLine(CExString(line), phase, &dup), 0) << phase << " " << line;
    for (const CQuarnRulSet* set : {static_cast<const CQuarnRulSet*>(&whole), static_cast<const CQuarnRulSet*>(&single)}) {
        const CQuarnSrchEvnt* f = set->GetSrchEvnt(1);
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->GetClassNameA(), "CQuarnSrchCopy");
        EXPECT_EQ(f->GetRulElmI(1)->GetPlus(), 0);
        EXPECT_EQ(f->GetRulElmI(1)->GetRulData(), set->GetDataVal(2));
        EXPECT_EQ(f->GetRulElmO(1)->GetRulData(), set->GetDataVal(1));
    }
}

TEST(QuarnRulSetCompile, BuildsFormulaElementsLeftToRight)
{
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    int dup = 0;
    ASSERT_EQ(set.Load(Lines("#set:1\n#val17:2\n#evnt1:_thisEvnt.Pre\n#val13:-_val17*100\n"
                             "#val30:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)\n#val31:(-4*_val17)"),
                       &dup),
              0);
    const CQuarnRulElmList& v13 = set.GetDataVal(13)->GetRulElmList();
    ASSERT_EQ(v13.size(), 2u);
    EXPECT_EQ(v13[0]->GetPlus(), 0);
    EXPECT_EQ(v13[0]->GetRulData(), set.GetDataVal(17));
    EXPECT_EQ(v13[0]->GetSign(), kOpMul);
    EXPECT_EQ(v13[1]->GetPlus(), 1);
    EXPECT_EQ(v13[1]->GetData(), 100.0);

    const CQuarnRulElmList& v30 = set.GetDataVal(30)->GetRulElmList();
    ASSERT_EQ(v30.size(), 2u);
    EXPECT_EQ(v30[0]->GetSign(), kOpMul);
    ASSERT_NE(v30[1]->GetRulElmList(), nullptr);
    const CQuarnRulElm& inner = *(*v30[1]->GetRulElmList())[1];
    EXPECT_EQ(inner.GetRulData(), set.GetDataEvnt(1));
    EXPECT_EQ(inner.GetDataType(), kElmProb);
    EXPECT_EQ(inner.GetData(), 274.0);

    const CQuarnRulElm& g = *(*set.GetDataVal(31)->GetRulElmList()[0]->GetRulElmList())[0];
    EXPECT_EQ(g.GetPlus(), 0);
    EXPECT_EQ(g.GetData(), 4.0);
    EXPECT_EQ(g.GetSign(), kOpMul);
}

TEST(QuarnRulSetCompile, ReadsExpressionPrefixesInAnyOrder)
{
    for (const char* line : {"#exp3:nSrch:Mstr:_val1:CQuarnExpVal(5)", "#exp3:_val1:Mstr:nSrch:CQuarnExpVal(5)"}) {
        SCOPED_TRACE(line);
        Engine eng;
        CQuarnRulSet set(&eng.rul, &eng.wrk);
        int dup = 0;
        ASSERT_EQ(set.Load(Lines(std::string("#set:1\n#val1:1\n") + line), &dup), 0);
        const CQuarnRulExpEvnt* call = set.GetRulExpEvnt(3);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->GetSearched(), 0);
        EXPECT_EQ(call->GetMstr(), 1);
        EXPECT_EQ(call->GetRulDataVal(), set.GetDataVal(1));
        EXPECT_EQ(call->GetExpEvntName(), "CQuarnExpVal");
        EXPECT_EQ(set.GetHasExp(), 1);
    }
}

// An expression call built from what phase 1 read of its line, in a whole
// set, is the one built from the line read again in phase 2, a line at a
// time: its name, prefixes, condition and every argument element.
TEST(QuarnRulSetCompile, AnExpressionCallIsBuiltAsItsLineReadAgainBuildsIt)
{
    struct LineLoader : CQuarnRulSet {
        using CQuarnRulSet::CQuarnRulSet;
        using CQuarnRulSet::LoadLine;
    };
    const std::string calls[] = {
        "#exp2:nSrch:_val1:CQuarnExpNote(2{_thisEvnt,_evnt1},-_val1)",
        "#exp2:Mstr:CQuarnExpDebug_i2(1{_thisEvnt}, \"Chord\", _thisEvnt.Key)",
        "#exp2:CQuarnExpOut(\"a/b\",&_vary2)",
        "#exp2:CQuarnExpAny(-3, _str1, 0{})",
    };
    const std::string head[] = {"#set:1", "#val1:4", "#str1:x", "#evnt1:_thisEvnt.Next"};
    for (const std::string& call : calls) {
        SCOPED_TRACE(call);
        Engine eng;
        std::string text;
        for (const std::string& line : head)
            text += line + "\n";
        CQuarnRulSet whole(&eng.rul, &eng.wrk);
        int dup = 0;
        ASSERT_EQ(whole.Load(Lines(text + call), &dup), 0);
        LineLoader single(&eng.rul, &eng.wrk);
        for (int phase = 1; phase <= 2; ++phase) {
            for (const std::string& line : head)
                ASSERT_EQ(single.LoadLine(CQuarnRulUtil::PrepareLine(CExString(line)), phase, &dup), 0) << line;
            ASSERT_EQ(single.LoadLine(CQuarnRulUtil::PrepareLine(CExString(call)), phase, &dup), 0) << phase;
        }
        const CQuarnRulExpEvnt* a = whole.GetRulExpEvnt(2);
        const CQuarnRulExpEvnt* b = single.GetRulExpEvnt(2);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->GetExpEvntName(), b->GetExpEvntName());
        EXPECT_EQ(a->GetSearched(), b->GetSearched());
        EXPECT_EQ(a->GetMstr(), b->GetMstr());
        EXPECT_EQ(a->GetRulDataVal() == whole.GetDataVal(1), b->GetRulDataVal() == single.GetDataVal(1));
        EXPECT_EQ(a->GetRulDataVal() == nullptr, b->GetRulDataVal() == nullptr);
        const CQuarnRulElmList& x = a->GetRulElmList();
        const CQuarnRulElmList& y = b->GetRulElmList();
        ASSERT_EQ(x.size(), y.size());
        ASSERT_FALSE(x.empty());
        for (size_t i = 0; i < x.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(x[i]->GetPlus(), y[i]->GetPlus());
            EXPECT_EQ(x[i]->GetData(), y[i]->GetData());
            EXPECT_EQ(x[i]->GetStrData(), y[i]->GetStrData());
            EXPECT_EQ(x[i]->GetDataType(), y[i]->GetDataType());
            EXPECT_EQ(x[i]->GetRulData() == nullptr, y[i]->GetRulData() == nullptr);
            EXPECT_EQ(x[i]->GetRulElmList() ? x[i]->GetRulElmList()->size() : 99u,
                      y[i]->GetRulElmList() ? y[i]->GetRulElmList()->size() : 99u);
        }
    }
}

// The "exv" and "inv" words before a probability's formula go to their
// lists in the order written, the formula after them is the one built, and
// a word of the two that is no number refuses the line.
TEST(QuarnRulSetCompile, ReadsProbabilityPrefixesIntoTheirLists)
{
    struct Case {
        const char* prob;
        int result;
        std::vector<int> exv, inv;
        size_t terms;
    };
    const Case cases[] = {
        {"1", 0, {}, {}, 1},
        {"exv3,inv2:1", 0, {3}, {2}, 1},
        {"inv12:exv0:inv7:_val1*2", 0, {0}, {12, 7}, 2},
        {"exv5:exv5:(1+_val1)-3", 0, {5, 5}, {}, 2},
        {"exva:1", 1, {}, {}, 0},
        {"inv7", 1, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prob);
        Engine eng;
        CQuarnRulSet set(&eng.rul, &eng.wrk);
        int dup = 0;
        ASSERT_EQ(set.Load(Lines(std::string("#set:1\n#val1:2\n#prob:") + c.prob), &dup), c.result);
        if (c.result)
            continue;
        EXPECT_EQ(set.GetDataVal()->GetExvNoList(), c.exv);
        EXPECT_EQ(set.GetDataVal()->GetInvNoList(), c.inv);
        EXPECT_EQ(set.GetDataVal()->GetRulElmList().size(), c.terms);
    }
}

TEST(QuarnRulSetEval, CombinesTermsStrictlyLeftToRight)
{
    struct Case {
        const char* formula;
        double value;
    };
    const Case cases[] = {
        {"2+3*4", 20},    {"2+(3*4)", 14}, {"-2*3", -6},     {"10-2-3", 5},  {"1-(2*3)", -5},
        {"-(2+3)", -5},   {"8/2/2", 2},    {"2*-3", -6},     {"+4", 4},      {"2.5", 2.5},
        {"_val9*_val9+1", 10}, {"_val9-_thisEvnt.Key", 3}, {"(1+(2*(3+1)))*2", 18}, {"_val0*_val9", 6},
        {"val9-_val0", 1}, {"(2*3)-(4/2)+1", 5}, {"((1+2)*(3+4))-1", 20}, {"2*(1+_val9)-(_val0)", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        Engine eng;
        CQuarnRulSet set(&eng.rul, &eng.wrk);
        int dup = 0;
        ASSERT_EQ(set.Load(Lines(std::string("#set:1\n#val0:2\n#val9:3\n#prob:") + c.formula), &dup), 0);
        double p = -1;
        set.GetDataVal(&p);
        EXPECT_DOUBLE_EQ(p, c.value);
    }
}

TEST(QuarnRulSetEval, FollowsFloatingPointOnDivisionByZero)
{
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    int dup = 0;
    ASSERT_EQ(set.Load(Lines("#set:1\n#val1:10/0\n#val2:0/0\n#val3:_val1-_val1"), &dup), 0);
    EXPECT_TRUE(std::isinf(set.GetDataVal(1)->GetData()));
    EXPECT_TRUE(std::isnan(set.GetDataVal(2)->GetData()));
    EXPECT_TRUE(std::isnan(set.GetDataVal(3)->GetData()));
}

TEST(QuarnRulSetEval, PassesOverTermsThatYieldNoValue)
{
    // The middle term names a text: it and its own operator drop out, so
    // the first operator applies to the third term.
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    int dup = 0;
    ASSERT_EQ(set.Load(Lines("#set:1\n#str1:x"), &dup), 0);
    CQuarnRulDataVal v(&set, 1);
    auto term = [](CQuarnRulData* d, double value, BYTE op) {
        auto e = std::make_unique<CQuarnRulElm>();
        e->SetRulData(d);
        e->SetData(value);
        e->SetSign(op);
        return e;
    };
    CQuarnRulElmList list;
    list.push_back(term(nullptr, 10, kOpSub));
    list.push_back(term(set.GetDataStr(1), 0, kOpMul));
    list.push_back(term(nullptr, 4, kOpNone));
    v.SetRulElmList(std::move(list));
    EXPECT_DOUBLE_EQ(v.GetData(), 6.0);
    v.SetData(2.5);
    EXPECT_DOUBLE_EQ(v.GetData(), 2.5);
    v.ClearRulElmList();
    EXPECT_DOUBLE_EQ(v.GetData(), 0.0);
}

TEST(QuarnRulSetRun, ReportsEachStatementThatLeavesAnErrorText)
{
    // SelType(3, ...) leaves "3", ValToHexStr(300, ...) leaves "str1", Lim
    // leaves none, Break(0) ends the run. A set whose errors are kept quiet
    // reports none: its text is cleared as the next statement starts, so
    // the last statement run leaves its own.
    const char* const kSel = "CQuarnSrchSelType(3,1,2,&_val1)";
    const char* const kHex = "CQuarnSrchValToHexStr(300,1,&_str1)";
    const char* const kLim = "CQuarnSrchLim(5,1,9,&_val2)";
    const char* const kBreak = "CQuarnSrchBreak(0)";
    struct Case {
        std::vector<const char*> calls;
        BYTE errKind;
        const char* reports;
        const char* left;
    };
    const Case cases[] = {
        {{kSel, kLim}, 0, "1:3 ", ""},
        {{kLim, kHex}, 0, "2:str1 ", ""},
        {{kSel, kHex, kLim}, 0, "1:3 2:str1 ", ""},
        {{kSel, kBreak, kHex}, 0, "1:3 ", ""},
        {{kSel, kLim}, 1, "", ""},
        {{kLim, kHex}, 1, "", "str1"},
        {{kHex, kSel}, 1, "", "3"},
        {{kSel, kBreak, kHex}, 1, "", ""},
        {{kLim, kHex, kBreak}, 1, "", ""},
    };
    for (const auto& c : cases) {
        std::string body = "#set:1\n";
        for (size_t k = 0; k < c.calls.size(); ++k)
            body += "#func" + std::to_string(k + 1) + ":" + c.calls[k] + "\n";
        SCOPED_TRACE(body + "err kind " + std::to_string(c.errKind));
        Engine eng;
        eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n"));
        ASSERT_EQ(eng.LoadRule(body + "#prob:1"), 0);
        CQuarnRulSet* set = eng.rul.Get(0);
        ASSERT_NE(set, nullptr);
        std::string reports;
        set->SetReport([&](const CExString&, const CExString&, const CExString&, const CExString& detail) {
            // "ｲﾍﾞﾝﾄ番号 = <no> ( ... ﾙｰﾙ・ﾃﾞｰﾀ = <text>  ..."
            const std::string d = detail, noKey = "ｲﾍﾞﾝﾄ番号 = ", dataKey = "ﾙｰﾙ・ﾃﾞｰﾀ = ";
            const size_t no = d.find(noKey) + noKey.size();
            const size_t data = d.find(dataKey) + dataKey.size();
            reports += d.substr(no, d.find(' ', no) - no) + ":" + d.substr(data, d.find("  ", data) - data) + " ";
        });
        set->SetErrKind(c.errKind);
        // A text left before the run is not the run's.
        set->SetErrInfo(CExString("old"));
        ASSERT_EQ(set->Search(eng.Evnt(2)), 0);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(std::string(set->GetErrInfo()), c.left);
    }
}

namespace {
// What a set compiled its lines to, through its four own data: its number,
// name and direction, its probability and searched formulas with their
// prefixes, its exv list and its expression calls, each datum its own; and
// the numbers its data, functions and calls hold.
std::string Compiled(const CQuarnRulSet& set)
{
    std::string out = std::to_string(set.GetSetNo()) + " " + std::string(set.GetName()) + " dir" +
                      std::to_string(set.GetDirection()) + " prob " +
                      RenderTerms(set, set.GetDataVal()->GetRulElmList()) + "exv";
    for (const int n : set.GetDataVal()->GetExvNoList())
        out += " " + std::to_string(n);
    out += " inv";
    for (const int n : set.GetDataVal()->GetInvNoList())
        out += " " + std::to_string(n);
    out += " searched " + RenderTerms(set, set.GetDataSrchd()->GetRulElmList()) + "exvs";
    for (const int n : set.GetDataExv()->GetElmList())
        out += " " + std::to_string(n);
    CExStringList calls;
    set.GetExpEvnt(calls);
    for (const CExString& call : calls)
        out += " | " + std::string(call);
    for (UINT n = 0; n < 40; ++n) {
        const std::pair<const char*, const void*> held[] = {{"val", set.GetDataVal(n)},
                                                           {"str", set.GetDataStr(n)},
                                                           {"evnt", set.GetDataEvnt(n)},
                                                           {"func", set.GetSrchEvnt(n)},
                                                           {"exp", set.GetRulExpEvnt(n)}};
        for (const auto& [kind, datum] : held)
            if (datum)
                out += " " + std::string(kind) + std::to_string(n);
    }
    const bool own = set.GetDataEvnt()->GetRulSet() == &set && set.GetDataVal()->GetRulSet() == &set &&
                     set.GetDataExv()->GetRulSet() == &set && set.GetDataSrchd()->GetRulSet() == &set;
    return out + (own ? "" : " (data of another set)");
}
} // namespace

// A set made for loading keeps the data its constructor made at the Clear
// that begins its load or copy, and at that one only: it compiles, and
// copies, what a set made plainly does, also loaded again over what it
// loaded before.
TEST(QuarnRulSetCompile, ASetMadeForLoadingCompilesAsAnyOther)
{
    struct Case {
        const char* name;
        std::string before; // loaded first, where given
        std::string text;
    };
    const Case cases[] = {
        {"a probability", "", "#set:3\n#val1:2\n#prob:exv3,inv2:_val1*2"},
        {"exv and searched", "", "#set:4\n#name:x\n#dir:2\n#exv:010,0x1F\n#searched:_thisEvnt.AllNext\n#prob:1"},
        {"an expression call", "", "#set:5\n#val1:1\n#exp1:_val1:Mstr:CQuarnExpVal(_val1)\n#prob:_val1"},
        {"nothing of the first load left", "#set:1\n#val1:2\n#prob:exv5:_val1+1\n#exv:7\n#searched:_thisEvnt.Next",
         "#set:2\n#val1:1"},
        {"a load that fails over one that loaded", "#set:1\n#prob:exv2:3", "#set:2\n#prob:exv3x:1"},
        // A set made for loading starts its slots without room.
        {"data and functions numbered past the first room", "",
         "#set:6\n#val24:2\n#val3:1\n#str31:x\n#evnt27:_thisEvnt.Next\n#func26:CQuarnSrchCopy(-_val24,&_val25)\n"
         "#exp22:_val3:Mstr:CQuarnExpVal(_val25)\n#prob:_val24*_val25+_val3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng;
        int dup = 0;
        CQuarnRulSet plain(&eng.rul, &eng.wrk);
        const int loaded = plain.Load(Lines(c.text), &dup);
        CQuarnRulSet made(&eng.rul, &eng.wrk, CQuarnRulSet::ForLoad::Made);
        if (!c.before.empty())
            ASSERT_EQ(made.Load(Lines(c.before), &dup), 0);
        EXPECT_EQ(made.Load(Lines(c.text), &dup), loaded);
        EXPECT_EQ(Compiled(made), Compiled(plain));
        if (loaded)
            continue;
        CQuarnRulSet copy(&eng.rul, &eng.wrk);
        CQuarnRulSet madeCopy(&eng.rul, &eng.wrk, CQuarnRulSet::ForLoad::Made);
        ASSERT_EQ(copy.CopyFrom(plain), 0);
        ASSERT_EQ(madeCopy.CopyFrom(plain), 0);
        EXPECT_EQ(Compiled(madeCopy), Compiled(copy));
        EXPECT_EQ(Compiled(madeCopy), Compiled(plain));
    }
}
