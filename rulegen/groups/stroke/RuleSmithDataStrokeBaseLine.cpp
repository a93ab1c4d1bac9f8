// The bass line of a guitar accompaniment. Set 173 marks as bass-line notes
// the bottom voices of harmonies (sets 167 and 176) that lie on the given
// string or a lower one and do not belong to a chord the strum set 146
// treated. Set 174 lets each bass-line note ring up to the constant gap
// before the next one, unless a phrase break (a gap of the given share of
// the group time or more) lies between them.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

constexpr Lines kBassLine = {
    "; bottom voices of harmonies only",
    "#val1:_thisEvnt.Prob167",
    "#val2:_thisEvnt.Prob176",
    "#val3:_val1 + _val2",
    "#func1:CQuarnSrchBreak( _val3)",
    "; on the given string or a lower one (a higher number)",
    "#func9:CQuarnSrchGetGen( _thisEvnt, &_val14)",
    "#func10:CQuarnSrchValLess( _val14, _val13, &_val15)",
    "#val16:1 - _val15",
    "#func11:CQuarnSrchBreak( _val16)",
    "; not a chord head the strum treated, nor a note of such a chord",
    "#val4:_thisEvnt.Prob127",
    "#val5:_thisEvnt.Prob146",
    "#val9:1 - (_val4*_val5)",
    "#func6:CQuarnSrchBreak( _val9)",
    "#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val10)",
    "#val11:_evnt2.Prob146",
    "#val12:1 - ((1-_val4)*_val11)",
    "#func8:CQuarnSrchBreak( _val12)",
    "#prob:1",
};

constexpr Lines kBassStretch = {
    "; bass-line notes with a later bass-line note",
    "#val1:_thisEvnt.Prob173",
    "#func1:CQuarnSrchBreak( _val1)",
    "#func2:CQuarnSrchProbWrkNext2( 173, _thisEvnt, &_evnt1, &_val2)",
    "#func3:CQuarnSrchBreak( _val2)",
    "; no phrase break between this note's end and the next onset",
    "#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val3)",
    "#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val9)",
    "#func5:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val5)",
    "#val10:_val5 - _val3 - _val9",
    "#func10:CQuarnSrchValLess( _val10, _val8, &_val11)",
    "#func11:CQuarnSrchBreak( _val11)",
    "; up to the gap before the next onset, when that leaves a length",
    "#val6:_val5 - _val3 - _val4",
    "#func7:CQuarnSrchValMore( _val6, 0, &_val7)",
    "#func8:CQuarnSrchBreak( _val7)",
    "#prob:1",
    "#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val6)",
};

} // namespace

int CRuleSmithDataStroke::MakeEvaBaseGen()
{
    PutSet(173, "evaBaseGen");
    PutName("evaBaseGen");
    PutDir();
    Put(";");
    Put("; Marks the bass line of an accompaniment.");
    Put(";");
    Put("; the lowest string number of a bass-line note");
    PutF("#val13:%d", m_cBaseLineGen);
    PutLines(kBassLine);
    return 1;
}

// The constant gap is taken as ticks here, cut toward zero.
int CRuleSmithDataStroke::MakeStretchBaseGen()
{
    if (!m_pCommon)
        return 0;
    PutSet(174, "stretchBaseGen");
    PutName("stretchBaseGen");
    PutDir();
    Put(";");
    Put("; Lets each bass-line note ring up to the next one.");
    Put(";");
    Put("; the gap before the next bass-line note and the phrase-break limit");
    PutF("#val4:%d", ToInt(m_pCommon->m_dCommonCnstGap, "m_dCommonCnstGap"));
    PutF("#val8:_thisEvnt.Prob22 * %5.2lf", Finite(m_dBaseLinePhs, "m_dBaseLinePhs"));
    PutLines(kBassStretch);
    return 1;
}
