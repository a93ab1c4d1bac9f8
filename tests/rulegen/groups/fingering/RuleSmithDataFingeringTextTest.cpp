// The texts of the Fingering sets and subroutines: the lines every set must
// hold as they stand, the parameters written into them, the open-string
// table for any string count, and every text loading into the engine with
// nothing lost.

#include "FingeringFixture.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace fingering_test;

namespace {

// These are the 30 numbers the load test generates, and it expects exactly 30 sets to succeed, so
// adding or removing a number here means changing that count too. 413, 418 and 419 are not in the
// run. 141, 151 and 424 to 427 have no entry in the table of fixed lines below, so in these tests
// they are covered by loading alone.
const int kAllSets[] = {140, 141, 151, 152, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410,
                        411, 412, 414, 415, 416, 417, 420, 421, 422, 423, 424, 425, 426, 427, 428};
// In the order of the rule text: the others call subroutine 8.
const int kAllSubs[] = {8, 1, 2, 3, 4, 5, 6, 7, 18};

// Each set is generated with default parameters and its lines are searched for the wanted ones in
// the given order. Other lines may stand between them, so a table entry needs to name just the
// lines that matter. Swapping two wanted lines fails the test just as dropping one does.
TEST(RuleSmithDataFingeringText, EverySetHoldsItsFixedLinesInOrder)
{
    // The long sums pick a number from a row of 0/1 flags, and a changed sign or index would still
    // load, so they are pinned as text. In set 402, with _val34 at 0 and _val35 to _val38 at 1,
    // the _val39 line gives 5*0 + 4*1*1 + 3*0*1 + 2*0*1 + 0*1 = 4: the first flag that is 1
    // decides. The figures 6, 0.25, 0.48 and 0.41 in the table are defaults of the parameter set
    // and change with it.
    const std::map<int, std::vector<std::string>> fixed = {
        {400, {"#func10:CQuarnSrchBreak( _val7)", "#prob:_val8"}},
        {401,
         {"#val27:_thisEvnt.Prob22", "#val1:_val27 *  0.25", "#val10:29",
          "#func1:CQuarnSrchWrkPreRest( _thisEvnt, _val1, &_val3)", "#func9:CQuarnSrchClrAllArrayEvntType( _val22)",
          "#func4:CQuarnSrchPutArrayEvntNumPre( _thisEvnt, 1, &_val7)",
          "#func7:CQuarnSrchValMore( _val9, _val11, &_val12)", "#val18:_evnt1.Prob404 * (1-_val14)",
          "#func10:CQuarnSrchClrAllArrayEvntType( _val17)",
          "#func11:CQuarnSrchPutNoteInfoType( _val17, _thisEvnt, 4, _val20)",
          "#func12:CQuarnSrchPutNoteInfoType( _val17, _thisEvnt, 5, _val21)", "#prob:_val17"}},
        {402,
         {"#val25:6", "#val61:1 - _thisEvnt.Prob404", "#func40:CQuarnSrchBreak(_val61)",
          "#func3:CQuarnSrchSelSw( _val1, _val3, _val2, &_val4)",
          "#sub8( &_val12, &_val13, &_val14, &_val15, &_val16, &_val17 )",
          "#val39:(5*_val34) + (4*(1-_val34)*_val35) + (3*(1-_val35)*_val36) + (2*(1-_val36)*_val37) + "
          "((1-_val37)*_val38)",
          "#val32:(val33*_val34)+((val33-_val40)*(1-_val34)*_val35)+((val33-_val41)*(1-_val35)*_val36)+"
          "((val33-_val42)*(1-_val36)*_val37)+((val33-_val43)*(1-_val37)*_val38)+((val33-_val44)*(1-_val38))",
          "#val50:_val45*(1-_val46)+(2*_val46*(1-_val47))+(3*_val47*(1-_val48))+(4*_val48*(1-_val49))+(5*_val49)",
          "#val51:_val50 - _val39",
          "#val11:(5*_val6) + (4*(1-_val6)*_val7) + (3*(1-_val7)*_val8) + (2*(1-_val8)*_val9) + ((1-_val9)*_val10) + "
          "_val51",
          "#sub7( _thisEvnt, _val11, 1, &_val24)", "#val26:_val11 - 6 + _val25",
          "#func13:CQuarnSrchPutGen( _thisEvnt, _val26)", "#func14:CQuarnSrchPutPos( _thisEvnt, _val24)",
          "#prob:1"}},
        {403,
         {"#val1:_val12 *  0.48", "#func36:CQuarnSrchBreak( _val11)",
          "#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val2)", "#func3:CQuarnSrchValMore( _val3, 1, &_val4)",
          "#func23:CQuarnSrchBreak( _val4)", "#prob:_val4", "#func24:CQuarnSrchPutNoteInfo( _thisEvnt, 4, _evnt6.Key)",
          "#func25:CQuarnSrchPutNoteInfo( _thisEvnt, 5, _evnt7.Key)"}},
        {404, {"#prob:_val5"}},
        {405,
         {"#val89:6", "#val88:_thisEvnt.Prob22", "#val1:_val88 *  0.41", "#val24:_evnt7.Prob416",
          "#val22:(_val24*_val23)+(1-_val23)", "#func2:CQuarnSrchBreak(_val22)",
          "#func14:CQuarnSrchValMore( _val9, 1, &_val4)", "#func15:CQuarnSrchBreak(_val4)",
          "#sub3( _evnt1, &_val25, &_val31, &_val37)", "#val43:63-(_val37+_val38+_val39+_val40+_val41+_val42)",
          "#sub4( _val43, &_val44, &_val45, &_val46, &_val47, &_val48, &_val49, &_val50)",
          "#val93:_val31+_val32+_val33+_val34+_val35+_val36", "#sub7( _evnt1, 6, _val31, &_val51)",
          "#sub6( _val51, _val52, _val53, _val54, _val55, _val56, &_val57, &_val58, &_val59)",
          "#sub8( &_val16, &_val17, &_val18, &_val19, &_val20, &_val21 )", "#sub5( _evnt1,_val43 ,_val57, &_val60)",
          "#val61:(_val60*_val31)+(_val25*(1-_val31))", "#sub7( _evnt1, _val61, _val31, &_val62)",
          "#func40:CQuarnSrchPow( 2, _val60, &_val95)", "#val63:_val43-(_val95*_val31)",
          "#func26:CQuarnSrchSelType( 0, _val57, _val62, &_val64)",
          "#sub6( _val62, _val67, _val72, _val77, _val82, _val87, &_val90, &_val91, &_val92)", "#prob:1",
          "#val96:_val61 - 6 + _val89", "#func83:CQuarnSrchPutGen( _evnt1, _val96)",
          "#func84:CQuarnSrchPutGen( _evnt2, _val98)", "#func85:CQuarnSrchPutGenType( _val5, _evnt3, _val100)",
          "#func88:CQuarnSrchPutGenType( _val8, _evnt6, _val103)"}},
        {406, {"#func1:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val1, &_val2)", "#prob:_val2"}},
        {407, {"#func1:CQuarnSrchBreak( _val7)", "#func5:CQuarnSrchValMore( _val2, 1, &_val3)", "#prob:_val3"}},
        {408,
         {"#val3:6", "#val4:_val3 - 1", "#func3:CQuarnSrchValMore( _val1, _val4, &_val5)", "#prob:1",
          "#val6:1 - _val5", "#exp1:_val5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"**Error_Gen**\", _val1)",
          "#exp2:_val6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Gen\", _val1)",
          "#exp3:_val6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pos\", _val2)"}},
        {409,
         {"#func1:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val1)", "#func2:CQuarnSrchValMore(_val1, 1, &_val10)",
          "#prob:_val10"}},
        {410,
         {"#val2:6", "#val3:6", "#val4:_val1 - _val3 + _val2", "#func2:CQuarnSrchLim(_val4, 0, _val3, &_val5)",
          "#func3:CQuarnSrchPutGen( _thisEvnt, _val5)", "#prob:_val3 - _val2"}},
        {411, {"#prob:1", "#func1:CQuarnSrchPutGen( _thisEvnt, 0)"}},
        {412,
         {"#func15:CQuarnSrchClrDupArrayEvnt( &_val5)", "#func9:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary3, &_val11)",
          "#func17:CQuarnSrchValMore( _val9, 1, &_val4)", "#func18:CQuarnSrchBreak(_val4)", "#prob:_val4"}},
        {414, {"#prob:1", "#func1:CQuarnSrchPutGen( _thisEvnt, 40)"}},
        {415, {"#val2:1-_val1", "#func3:CQuarnSrchBreak(_val2)", "#prob:1", "#func1:CQuarnSrchClrAllArrayEvnt()"}},
        {416,
         {"#func1:CQuarnSrchSortArrayEvntType( 4, &_val7)", "#val2:_val3 *  0.41", "#val5:(_thisEvnt.Dur / 2) - 1",
          "#func20:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val1, &_val14)",
          "#func27:CQuarnSrchPutArrayEvntType( _val14, 0, _evnt1)",
          "#func32:CQuarnSrchPutArrayEvntType( _val19, 5, _evnt6)", "#func33:CQuarnSrchPutArrayEvnt(  6, _thisEvnt)",
          "#func34:CQuarnSrchSortArrayEvntType( 4, &_val20)", "#val33:_val14 + (1-_val8)",
          "#val39:_val33*_val34*_val35*_val36*_val37*_val38", "#val40:1-_val39", "#prob:_val40"}},
        {417,
         {"#func2:CQuarnSrchValMore( _val1, 5, &_val2)", "#func3:CQuarnSrchValLess( _val1, 0, &_val3)",
          "#func5:CQuarnSrchBreak( _val2)", "#func7:CQuarnSrchSelSw( _val2, _val1, 5, &_val5)",
          "#func8:CQuarnSrchPutGen( _thisEvnt, _val5)", "#prob:1",
          "#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Gen\", _val5)"}},
        {420,
         {"#func2:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val1, 0, &_val2)",
          "#func4:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val1, &_val3)", "#val4:_val1 + 3",
          "#func6:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val4, &_val5)", "#func9:CQuarnSrchValMore( _val6, 0, &_val7)",
          "#func16:CQuarnSrchValCmp( _val10, _val11, 0, &_val12)", "#func18:CQuarnSrchValLess( _val10, 3, &_val13)",
          "#prob:1", "#val14:_val10 + 1", "#func20:CQuarnSrchPutGen( _thisEvnt, _val14)",
          "#func21:CQuarnSrchSetSearchedThis( 1, _evnt1)", "#func22:CQuarnSrchSetSearchedThis( 1, _evnt2)",
          "#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"FngChoLick1\", _val14)"}},
        {421,
         {"#func4:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val1, &_val3)", "#val4:_val1 - 3",
          "#func6:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val4, &_val5)",
          "#func9:CQuarnSrchValCmp( _val6, _val21, 0, &_val7)", "#func16:CQuarnSrchValLess( _val10, _val11, &_val12)",
          "#func18:CQuarnSrchValLess( _val10, 3, &_val13)", "#prob:1", "#val14:_val23 + 1",
          "#func20:CQuarnSrchPutGen( _evnt1, _val14)"}},
        {422,
         {"#func2:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val1, 0, &_val2)",
          "#func4:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val1, &_val3)", "#prob:1", "#val14:_val23 + 1",
          "#func20:CQuarnSrchPutGen( _thisEvnt, _val14)"}},
        {423,
         {"#func2:CQuarnSrchValCmp( _val1, 0, 0, &_val2)", "#func3:CQuarnSrchGetNoteInfoBit(_thisEvnt, 9, 26, &_val3)",
          "#prob:_val2*(1-_val3)"}},
        {428, {"#func2:CQuarnSrchValCmp( _val1, 5, 0, &_val2)", "#prob:_val2*(1-_val3)"}},
        {140, {"#func1:CQuarnSrchNoteInfoSwapDur( _thisEvnt, 1, &_val1 )", "#prob:_val1"}},
        {152, {"#func1:CQuarnSrchNoteInfoSwapDur( _thisEvnt, 1, &_val1 )", "#prob:_val1"}},
    };
    // The group is taken from a whole parameter set because some lines carry factors of the Common
    // group, such as the 0.25 in set 401 and the 0.48 in set 403.
    CRuleSmithParamSet set;
    for (const auto& [no, wanted] : fixed) {
        SCOPED_TRACE(no);
        const Text t = Of(set.Fingering(), no);
        // A set that does not generate ends the whole test here, so later numbers go unchecked; a
        // missing line is only recorded and the loop goes on.
        ASSERT_EQ(t.result, 0);
        EXPECT_EQ(FirstMissing(t.lines, wanted), "") << "missing or out of order";
    }
}

// The same search as for the sets, for subroutines 1 to 7 and 18. Subroutine 8 has no entry
// because the open-string test compares its lines in full.
TEST(RuleSmithDataFingeringText, EverySubroutineHoldsItsFixedLinesInOrder)
{
    // In subroutine 1 the _val7 sum counts leading flags: with _val11 to _val13 at 1 and _val14
    // and _val15 at 0 it gives 0 + 0 + 3*1*1 + 0 + 0 = 3. With all five at 1 only the last term is
    // left, which gives 5.
    const std::map<int, std::vector<std::string>> fixed = {
        {1,
         {"#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )",
          "#val7:(1-_val12)*_val11+(2*(1-_val13)*_val12)+(3*(1-_val14)*_val13)+(4*(1-_val15)*_val14)+(5*_val15)"}},
        {2, {"#val7:_val21+_val22+_val23+_val24+_val25+_val26"}},
        {3,
         {"#func1:CQuarnSrchGetGen( _evnt1, &_val1)", "#func2:CQuarnSrchValCmp( _val1, 40, 0, &_val2)",
          "#func4:CQuarnSrchPow( 2, _val1, &_val4)", "#val5:_val4*(1-_val2)*_val3"}},
        {4, {"#val9:6", "#val8:_val2+_val3+_val4+_val5+_val6+_val7", "#out1:_val2", "#out6:_val7", "#out7:_val8"}},
        {5,
         {"#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )", "#val9:_val8-4",
          "#func12:CQuarnSrchSelType( 0, 0, _val9, &_val44)", "#val16:(1-(_val10*(1-_val51)))*_val28 *6",
          "#val7:6-_val26"}},
        {6,
         {"#val18:(50-_val1)*_val12",
          "#val29:(50-_val28)*(1-((1-_val12)*(1-_val13)*(1-_val14)*(1-_val15)*(1-_val16)*(1-_val17)))",
          "#val30:_val11-_val29", "#func17:CQuarnSrchValLess( _val30, 5, &_val31)"}},
        {7,
         {"#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )",
          "#val26:_val20+_val21+_val22+_val23+_val24+_val25", "#func8:CQuarnSrchSelSw( _val28, _val29, _val26, &_val7)"}},
        {18,
         {"#func1:CQuarnSrchWrkNonChord( _evnt1, _val1, &_evnt3)",
          "#func5:CQuarnSrchRmvArrayEvntType( 0, _evnt3.Time, &_val4)", "#func6:CQuarnSrchSortArrayEvntType( 2, &_val5)",
          "#func7:CQuarnSrchGetArrayEvntType( 0, _evnt1.Key, &_evnt4)",
          "#func9:CQuarnSrchGetArrayEvntType( 4, _val7, &_evnt5)", "#func11:CQuarnSrchPutArrayEvnt( 0, _evnt4)",
          "#func12:CQuarnSrchPutArrayEvntType( _val2, 1, _evnt5)", "#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt2)"}},
    };
    // A group on its own is enough here, since none of the wanted lines holds a factor from the
    // Common group.
    CRuleSmithDataFingering g;
    for (const auto& [no, wanted] : fixed) {
        SCOPED_TRACE(no);
        // The last argument selects the subroutine numbering. Sets and subroutines are numbered
        // apart, so leaving it out would ask for a set with the same number.
        const Text t = Of(g, no, true);
        ASSERT_EQ(t.result, 0);
        EXPECT_EQ(FirstMissing(t.lines, wanted), "") << "missing or out of order";
    }
}

// The lines of subroutine 8 that hold the open keys and hand them out.
std::vector<std::string> OpenKeyLines(const CRuleSmithDataFingering& tuning)
{
    // The text is generated from a copy made by assignment, so the expected lines also depend on
    // the assignment carrying over the string count and all six open keys. The caller's group is
    // not touched by the generation.
    CRuleSmithDataFingering g;
    g = tuning;
    return Of(g, 8, true).lines;
}

// With n strings written, the first open key goes to slot 7 - n and the others follow it up to
// slot 6; the slots before it hold 127. For four strings that is slot 3, so _val1 and _val2 are
// 127 and _val3 to _val6 are 43, 38, 33 and 28.
TEST(RuleSmithDataFingeringText, TheOpenStringTableFillsTheLowestSlotsAndHoldsTheStringCount)
{
    const std::vector<std::string> outs = {"#out1:_val1", "#out2:_val2", "#out3:_val3",
                                           "#out4:_val4", "#out5:_val5", "#out6:_val6"};
    // The slots list the values of _val1 to _val6 in that order, and count is what the member is
    // given, which may lie outside the 1 to 6 strings that are written.
    struct Case {
        const char* name;
        int count;
        std::vector<int> slots;
    };
    // The last three rows hold the count at its limits: 9 is written as six strings, 0 and -3 as
    // one. With one string only the first open key, 43, appears, and it stands in slot 6.
    const Case cases[] = {
        {"six strings", 6, {64, 59, 55, 50, 45, 40}},     {"four strings", 4, {127, 127, 43, 38, 33, 28}},
        {"one string", 1, {127, 127, 127, 127, 127, 43}}, {"nine strings write six", 9, {43, 38, 33, 28, 1, -7}},
        {"no strings write one", 0, {127, 127, 127, 127, 127, 43}},
        {"a negative count writes one", -3, {127, 127, 127, 127, 127, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithDataFingering tuning;
        // The row with six strings keeps the keys the constructor gives, so it checks the default
        // tuning 64, 59, 55, 50, 45, 40 as well.
        if (c.count != 6) {
            tuning.m_cFngrOpenGenKey1 = 43;
            tuning.m_cFngrOpenGenKey2 = 38;
            tuning.m_cFngrOpenGenKey3 = 33;
            tuning.m_cFngrOpenGenKey4 = 28;
            // Keys five and six are set although four strings must not show them: a 1 or a -7 in
            // that row's text would mean that too many keys were written. The row for nine strings
            // does show both, and the negative key is written unchanged.
            tuning.m_cFngrOpenGenKey5 = 1;
            tuning.m_cFngrOpenGenKey6 = -7;
        }
        tuning.m_cFngrGenNum = static_cast<signed char>(c.count);
        // The expected text is built complete, from the two heading lines through the six values
        // to the six outputs.
        std::vector<std::string> expected = {"#sub:8", "#name:SetOpenGen"};
        for (int s = 0; s < 6; ++s)
            expected.push_back("#val" + std::to_string(s + 1) + ":" + std::to_string(c.slots[size_t(s)]));
        expected.insert(expected.end(), outs.begin(), outs.end());
        // The whole list is compared, so unlike the searches for fixed lines this one also fails
        // on an extra line.
        EXPECT_EQ(OpenKeyLines(tuning), expected);
        EXPECT_EQ(tuning.m_cFngrGenNum, c.count) << "the member keeps what it held";
    }
}

// Each parameter is set away from its default, so a line that still held a fixed number would
// show.
TEST(RuleSmithDataFingeringText, ParametersReachTheLinesThatWriteThem)
{
    CRuleSmithParamSet set;
    set.Fingering().m_cFngrGenNum = 4;
    // The three factors differ from one another, so a line that takes the wrong one fails too. The
    // rest factor is expected in set 401, the chord factor in 403, 406 and 407, and the harmony
    // factor in 405, 412 and 416.
    set.Common().m_dCommonMulRest = 0.3;
    set.Common().m_dCommonDivChord = 0.7;
    set.Common().m_dCommonDivHarmo = 1.5;
    struct Case {
        int no;
        bool sub;
        std::vector<std::string> lines;
    };
    // Factors are written with two decimals after two spaces, so 0.3 must appear as 0.30 and 1.5
    // as 1.50. The comparison is on text, so a change of number format fails here even when the
    // value is right.
    const Case cases[] = {
        {402, false, {"#val25:4"}},
        {405, false, {"#val89:4", "#val1:_val88 *  1.50"}},
        {410, false, {"#val2:4"}},
        {4, true, {"#val9:4"}},
        {401, false, {"#val1:_val27 *  0.30"}},
        {403, false, {"#val1:_val12 *  0.70"}},
        {406, false, {"#val1:_val4 *  0.70"}},
        {407, false, {"#val1:_val5 *  0.70"}},
        {412, false, {"#val1:_val10 *  1.50"}},
        {416, false, {"#val2:_val3 *  1.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const Text t = Of(set.Fingering(), c.no, c.sub);
        EXPECT_EQ(FirstMissing(t.lines, c.lines), "");
    }
    // A count out of range is held to six strings in every line that writes it.
    set.Fingering().m_cFngrGenNum = 9;
    // These are the same four places that held 4 above, now expected at 6. A line that wrote the
    // member directly would hold 9.
    const Case held[] = {{402, false, {"#val25:6"}}, {405, false, {"#val89:6"}}, {410, false, {"#val2:6"}},
                         {4, true, {"#val9:6"}}};
    for (const Case& c : held) {
        const Text t = Of(set.Fingering(), c.no, c.sub);
        EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), c.lines[0]), t.lines.end()) << c.no;
    }
}

// Every set and subroutine of the group for the set's parameters, together.
std::string AllTexts(CRuleSmithParamSet& set, int* sets, int* subs)
{
    // The text starts with two subroutines from the analysis fixture, then come this group's own
    // and last the sets. The two are counted by the 2 below, so a further text added to this line
    // needs that number raised.
    std::string text = analysis_test::ChordSizeSub(set) + analysis_test::Generate(set, 10, true).text;
    *subs = 2;
    for (int no : kAllSubs) {
        text += Of(set.Fingering(), no, true).text;
        // Subroutines are counted without looking at their result. One that wrote nothing would
        // still be counted here, and the comparison with the engine's own count in the load test
        // would then fail.
        ++*subs;
    }
    *sets = 0;
    for (int no : kAllSets) {
        const Text t = Of(set.Fingering(), no);
        // A set that does not generate is left out of both text and count, so it shows as a total
        // below 30 in the caller and not as a broken text.
        if (t.result != 0)
            continue;
        text += t.text;
        ++*sets;
    }
    return text;
}

// Three checks work together: the number of sets generated, the absence of repeated labels, and
// the engine's counts after loading against the counts taken while the text was put together.
TEST(RuleSmithDataFingeringText, EveryTextLoadsIntoTheEngineWithNothingLost)
{
    struct Case {
        const char* name;
        int count;
        double mulRest;
    };
    // The odd values bring a negative count and a negative factor into the text, to see that the
    // engine still takes every set and subroutine when parameters lie far from normal ones.
    for (const Case& c : {Case{"defaults", 6, 0.25}, Case{"a bass", 4, 0.25}, Case{"odd values", -1, -12.5}}) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.Fingering().m_cFngrGenNum = static_cast<signed char>(c.count);
        set.Common().m_dCommonMulRest = c.mulRest;
        int sets = 0, subs = 0;
        const std::string text = AllTexts(set, &sets, &subs);
        // Without this fixed number a set that failed to generate would go unnoticed, because the
        // comparison with the engine below uses the same reduced total.
        EXPECT_EQ(sets, 30);
        EXPECT_EQ(RepeatedLabels(text), std::set<std::string>{});
        // A new engine for each case keeps the counts of one load out of the next.
        analysis_test::AnalysisEngine eng;
        // The work is a single note, which is enough because the test loads the rules and does not
        // run a search.
        ASSERT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"), text), 0);
        // A return value of 0 alone does not show that everything arrived, so the counts are
        // compared as well: 30 sets, and 11 subroutines from the 2 of the analysis fixture and the
        // 9 listed above.
        EXPECT_EQ(static_cast<int>(eng.rul.GetCount()), sets);
        EXPECT_EQ(static_cast<int>(eng.rul.GetSubCount()), subs);
    }
    // The check above sees a repeated number, of every kind of label, and
    // takes neither a longer number nor a line that is no label for it.
    EXPECT_EQ(RepeatedLabels("#set:1\n#func1:A()\n#func1:B()\n#set:2\n#func1:A()\n"),
              std::set<std::string>{"#func1:"});
    // Here #str4: is the one true repeat. #evnt12: and #evnt1: are different labels, #val: has no
    // number, and the space before the colon keeps #exp2 from counting as a label.
    EXPECT_EQ(RepeatedLabels("#sub:1\n#str4:a\n#str4:b\n#evnt12:x\n#evnt1:y\n#val:z\n#val:z\n#exp2 :a\n#exp2 :b\n"),
              std::set<std::string>{"#str4:"});
}

} // namespace
