// Velocity by length and by the end of a phrase: short notes, and the last
// chord of a phrase judged from time and pitch alone (no rest before it, a
// close predecessor, then a rest, a jump or nothing).

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

// Writes three sets that change velocity: one for notes shorter than a share of the base value,
// and two for the end of a phrase. Set 104 judges a chord once, on the first note that set 127
// marks, and leaves its change there as the probability. Set 172 then handles the chord's other
// notes by copying that number, so it has to run after set 104.
int CRuleSmithDataVelocity::MakeVeloShortNote()
{
    Head(103, "veloShortNote", "veloShortNote", 0);
    PutF("#val1:_thisEvnt.Prob22 * %5.2lf  ; shorter than this", m_dShort1Div);
    Put("#func1:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val1, &_val2)");
    Put("#prob:_val2");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)");
    PutF("#val3:_val4 + %d", m_sShort1Val);
    Put("#func3:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 3, _val3)");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloPhraseEndChordFirst()
{
    // The index line names the set by what it does; the text keeps its name.
    Head(104, "PhraseEndWeaken", "veloPhraseEndChordFirst", 0);
    PutF("#val13:%d  ; the change at a phrase end", m_sPhs1Val);
    Put("#val18:_thisEvnt.Prob127");
    Put("#func8:CQuarnSrchBreak( _val18)");
    Put("; no rest after the chord before");
    Put("#func2:CQuarnSrchProbPre2( 127, _thisEvnt, &_evnt2, &_val16)");
    Put("#val17:_evnt2.Prob36");
    Put("#val19:1 - _val17");
    Put("#func13:CQuarnSrchBreak( _val19)");
    Put("; the mean pitches of this chord and of the one before lie close");
    Put("#sub20( _thisEvnt, &_evnt3, &_evnt4)");
    // The array is emptied before each of the three gatherings, since leftover notes would mix two
    // chords in one mean.
    Put("#func3:CQuarnSrchClrAllArrayEvnt()");
    Put("#func14:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _evnt4, &_val2)");
    Put("#func15:CQuarnSrchEvaArrayEvntRng( 2, &_val4)");
    Put("#sub20( _evnt2, &_evnt5, &_evnt6)");
    Put("#func16:CQuarnSrchClrAllArrayEvnt()");
    Put("#func17:CQuarnSrchPutArrayEvntAreaEvnt( _evnt5, _evnt6, &_val21)");
    Put("#func18:CQuarnSrchEvaArrayEvntRng( 2, &_val22)");
    // The two bounds are themselves outside the range: with a mean of 60 and a range of 5, an
    // earlier mean of 64 passes as 55 < 64 < 65, and one of 65 does not.
    PutF("#val5:_val4 + %d", m_cPhs1Key);
    PutF("#val6:_val4 - %d", m_cPhs1Key);
    Put("#func4:CQuarnSrchValLess( _val22, _val5, &_val7)");
    Put("#func5:CQuarnSrchValMore( _val22, _val6, &_val8)");
    // A chord with none before it passes this test as well, through 1 - _val16.
    Put("#val30:(_val7 * _val8) + (1-_val16)");
    Put("#func6:CQuarnSrchBreak( _val30)");
    Put("; then a rest, a jump or nothing");
    Put("#val39:_thisEvnt.Prob36");
    Put("#func19:CQuarnSrchProbNext2( 127, _thisEvnt, &_evnt7, &_val23)");
    Put("#sub20( _evnt7, &_evnt8, &_evnt9)");
    Put("#func22:CQuarnSrchClrAllArrayEvnt()");
    Put("#func23:CQuarnSrchPutArrayEvntAreaEvnt( _evnt8, _evnt9, &_val28)");
    Put("#func24:CQuarnSrchEvaArrayEvntRng( 2, &_val29)");
    PutF("#val32:_val4 + %d", m_cPhs1Key);
    PutF("#val33:_val4 - %d", m_cPhs1Key);
    Put("#func7:CQuarnSrchValLess( _val29, _val32, &_val34)");
    Put("#func21:CQuarnSrchValMore( _val29, _val33, &_val35)");
    Put("#val38:1 - (_val34 * _val35)");
    // One of the three reasons is enough, so a sum of 0 to 3 is cut to 0 or 1. A next chord that
    // lies close and follows without a rest gives 0 and ends the set.
    Put("#val3:(1-_val23) + _val39 + _val38");
    Put("#func1:CQuarnSrchLim( _val3, 0, 1, &_val10)");
    Put("#func9:CQuarnSrchBreak( _val10)");
    Put("; the change is the probability, which set 172 passes to the chord");
    Put("#prob:_val13");
    Put("#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val15)");
    Put("#val14:_val15 + _val13");
    Put("#func11:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val14)");
    PutFirstChangeMark(104, 25, 1, 11, 12, "***from_here_veloPhraseEndChordFirst_***");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloPhraseEndNotFirst()
{
    Head(172, "veloPhraseEndNotFirst", "veloPhraseEndNotFirst", 0);
    Put("#val6:_thisEvnt.Prob127");
    Put("#val3:1 - _val6");
    Put("#func1:CQuarnSrchBreak( _val3)");
    Put("#func5:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val7)");
    // The nearest earlier note that set 127 marks is this chord's first; where set 104 left 0 on
    // it, the velocity gains nothing.
    Put("#val8:_evnt2.Prob104");
    Put("#prob:_val8");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val5)");
    Put("#val4:_val5 + _val8");
    Put("#func3:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val4)");
    PutFirstChangeMark(172, 4, 1, 1, 2, "***from_here_veloPhraseEndNotFirst_***");
    return 1;
}
