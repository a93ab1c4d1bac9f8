// The let-ring stretch (set 265): a string rings until it is muted or struck
// again, so each note of the chosen strings is lengthened up to the next
// note on its string, less the constant gap, and ends earlier at a stop
// point of set 261, at the end of a chord that set 36 marks as followed by a
// rest, or at the end of the part's last note. A stretch never exceeds the
// maximum and is applied only when it adds more than 30 ticks. The new
// length goes into register 1, which set 126 applies.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

constexpr Lines kPhraseStretch = {
    "; the gap in ticks: at 480 ticks a quarter, one millisecond is tempo/125 ticks",
    "#func54:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val71)",
    "#val4:_val69*(_val71/125)",
    "; not the part's last note, not a string below the limit, not already as long",
    "; as the maximum, not cut-muted",
    "#func2:CQuarnSrchIsWrkNext( _thisEvnt, &_val12)",
    "#func3:CQuarnSrchBreak( _val12)",
    "#func19:CQuarnSrchGetGen( _thisEvnt, &_val23)",
    "#func20:CQuarnSrchValLess( _val23, _val22, &_val24)",
    "#val25:1 - _val24",
    "#func21:CQuarnSrchBreak( _val25)",
    "#func48:CQuarnSrchGetNoteInfo(_thisEvnt,1, &_val66)",
    "#func49:CQuarnSrchValLess( _val66, _val1, &_val64)",
    "#func50:CQuarnSrchBreak( _val64)",
    "#func53:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val2)",
    "#val21:1-_val2",
    "#func1:CQuarnSrchBreak( _val21)",
    "; not a note whose chord a rest follows",
    "#func8:CQuarnSrchWrkNonChord( _thisEvnt,40 , &_evnt1)",
    "#func11:CQuarnSrchWrkPreRest( _evnt1, 55, &_val17)",
    "#evnt2:_evnt1.WrkPre",
    "#val18:_evnt2.Time",
    "#val58:_thisEvnt.Time",
    "#func42:CQuarnSrchValCmp( _val18, _val58,20, &_val57)",
    "#val56:1-(_val57*_val17)",
    "#func43:CQuarnSrchBreak( _val56)",
    "; the note's string from the string sets; a note without one is left",
    "#val42:_thisEvnt.Prob423",
    "#val43:_thisEvnt.Prob424",
    "#val44:_thisEvnt.Prob425",
    "#val45:_thisEvnt.Prob426",
    "#val46:_thisEvnt.Prob427",
    "#val47:_thisEvnt.Prob428",
    "#val48:_val42+_val43+_val44+_val45+_val46+_val47",
    "#func26:CQuarnSrchBreak( _val48)",
    "; the next note on the same string, over all notes",
    "#func28:CQuarnSrchProbNext2( 423, _thisEvnt, &_evnt5, &_val36)",
    "#func29:CQuarnSrchProbNext2( 424, _thisEvnt, &_evnt6, &_val37)",
    "#func30:CQuarnSrchProbNext2( 425, _thisEvnt, &_evnt7, &_val38)",
    "#func31:CQuarnSrchProbNext2( 426, _thisEvnt, &_evnt8, &_val39)",
    "#func32:CQuarnSrchProbNext2( 427, _thisEvnt, &_evnt9, &_val40)",
    "#func33:CQuarnSrchProbNext2( 428, _thisEvnt, &_evnt10, &_val41)",
    "#func34:CQuarnSrchSelEvntSw( _val42, _evnt6, _evnt5, &_evnt12)",
    "#func35:CQuarnSrchSelEvntSw( _val43, _evnt12, _evnt6, &_evnt13)",
    "#func36:CQuarnSrchSelEvntSw( _val44, _evnt13, _evnt7, &_evnt14)",
    "#func37:CQuarnSrchSelEvntSw( _val45, _evnt14, _evnt8, &_evnt15)",
    "#func38:CQuarnSrchSelEvntSw( _val46, _evnt15, _evnt9, &_evnt11)",
    "#func27:CQuarnSrchSelEvntSw( _val47, _evnt11, _evnt10, &_evnt17)",
    "#val49:(_val42*_val36)+(val43*_val37)+(val44*_val38)+(_val45*_val39)+(_val46*_val40)+(val47*_val41)",
    "; the next stop point of set 261 and the normal end",
    "#func16:CQuarnSrchWrkLastEvnt( &_evnt4)",
    "#func14:CQuarnSrchProbWrkNext2( 261, _thisEvnt, &_evnt16, &_val20)",
    "#val50:_evnt16.Time",
    "#val51:_evnt17.Time",
    "#val53:_evnt4.Time",
    "#func23:CQuarnSrchSelSw( _val49, _val53, _val51, &_val54)",
    "#func46:CQuarnSrchSelSw( _val20, 1, _val50, &_val52)",
    "#func22:CQuarnSrchValLess( _val52, _val54, &_val63)",
    "#val65:_val20*_val63",
    "#func24:CQuarnSrchSelEvntSw( _val65, _evnt17, _evnt16, &_evnt3)",
    "; a chord set 36 marks as followed by a rest, before the normal end",
    "#func45:CQuarnSrchProbWrkNext2( 36, _thisEvnt, &_evnt19, &_val60)",
    "#val61:_evnt19.Time",
    "#func47:CQuarnSrchSelSw( _val60, 1, _val61, &_val14)",
    "#func12:CQuarnSrchValLess( _val14, _val54, &_val62)",
    "#val16:_val60*_val62",
    "#func7:CQuarnSrchSelEvntSw( _val16, _evnt4, _evnt19, &_evnt18)",
    "; which end: the rest or last event (to its end), else the stop point or the",
    "; next same-string note (to its start)",
    "#func15:CQuarnSrchValLess( _val61, _val50, &_val19)",
    "#func25:CQuarnSrchValLess( _val50, _val53, &_val26)",
    "#func44:CQuarnSrchSelSw( _val20, 0, _val26, &_val59)",
    "#func39:CQuarnSrchSelSw( _val65, 1, _val19, &_val28)",
    "#func40:CQuarnSrchSelSw( _val65, 0, _val59, &_val30)",
    "#val27:(_val49*(_val16*_val28))+(1-_val49)*(1-_val30)",
    "#func41:CQuarnSrchValMore( _val27,0, &_val55)",
    "#val7:1-_val55",
    "; the new length, less the gap, within 0 and the maximum; applied when it",
    "; adds more than 30 ticks",
    "#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val3)",
    "#func5:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val5)",
    "#func17:CQuarnSrchGetNoteInfo( _evnt18, 0, &_val13)",
    "#func18:CQuarnSrchGetNoteInfo( _evnt18, 1, &_val15)",
    "#val6:_val5 - _val3 - _val4",
    "#val8:(_val13+_val15)-_val3-_val4",
    "#func10:CQuarnSrchSelSw( _val7, _val8, _val6, &_val10)",
    "#func13:CQuarnSrchLim( _val10,0, _val1, &_val11)",
    "#val68:_val11-_val66",
    "#func51:CQuarnSrchValMore( _val68,30, &_val67)",
    "#func52:CQuarnSrchBreak( _val67)",
    "#prob:1",
    "#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val11)",
};

} // namespace

// The constant gap is written in whole milliseconds, cut toward zero.
// Without a Common group (no gap) nothing is written.
int CRuleSmithDataStroke::MakePhraseStretchGen()
{
    if (!m_pCommon)
        return 0;
    PutSet(265, "PhraseStretchGen");
    PutName("PhraseStretchGen");
    PutDir();
    Put(";");
    Put("; Lets the strings ring up to the next note on them.");
    Put(";");
    Put("; the lowest string stretched, the gap in milliseconds and the maximum length");
    PutF("#val22:%d", m_cPhraseStretchGenHiGen);
    PutF("#val69:%d", ToInt(m_pCommon->m_dCommonCnstGap, "m_dCommonCnstGap"));
    // Printed as the signed 32-bit value it would be in "%d".
    PutF("#val1:%d", static_cast<int>(m_ulPhraseStretchGenMaxDur));
    PutLines(kPhraseStretch);
    return 1;
}
