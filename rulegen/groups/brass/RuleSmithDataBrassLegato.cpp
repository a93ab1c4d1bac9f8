// Closely joined trumpet notes play the legato layer: set 413 judges each
// note's spacing (2 when the next chord follows closely, 1 when only the
// previous one is close), set 418 marks the front chord of each legato pair
// with its top key, and set 419 gives the legato layer to the accepted notes
// that stay within six semitones of that key (the player changes valves
// instead of tonguing), softening those that run into the next chord.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// Builds a chain of rule texts that hand results on through their #prob values. Set 413 grades a
// note 1 or 2 by its spacing, 418 reads the grades of a chord and its successor and stores a key
// number, and 419 reads both to change layer and velocity, note info 6 and 3. The sets must
// therefore be evaluated in the order 413, 418, 419. A note marked by set 199 gets no grade, which
// lets a phrase head serve as the front chord of a pair.
int CRuleSmithDataBrass::MakeEvaLegato()
{
    Head(413, "evaLegato", 0);
    PutF("#val9:%d  ; legato interval, ticks at tempo 120", Signed(m_ulLegatoGap));
    PutF("#val10:%d  ; gap limit, ticks at tempo 120", Signed(m_ulLegatoGapMrgn));
    Put("; not at a phrase start");
    Put("#val1:_thisEvnt.Prob199");
    Put("#val4:1 - _val1");
    Put("#func2:CQuarnSrchBreak( _val4)");
    Put("; the previous chord head: on a chord head the one before, else the one before its own");
    Put("#val5:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)");
    Put("#func3:CQuarnSrchProbWrkPre2( 127,_evnt1, &_evnt2, &_val3)");
    // A 0 in _val5 picks _evnt2, a 1 picks _evnt1. For a note that is no chord head _evnt1 is its
    // own head, and measuring from there would compare the chord with itself.
    Put("#func7:CQuarnSrchSelEvntSw( _val5, _evnt2, _evnt1, &_evnt3)");
    Put("; little silence since it");
    Put("#func8:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val11)");
    Put("#val12:_val10 * (_val11 / 120)");
    // Negative when the previous head still sounds, so an overlap passes the test below. The
    // length is that of the head alone, not of the longest note in its chord.
    Put("#val8:_thisEvnt.Time - (_evnt3.Time + _evnt3.Dur)");
    Put("#func9:CQuarnSrchValLess( _val8, _val12, &_val13)");
    Put("#func10:CQuarnSrchBreak( _val13)");
    Put("; the previous or the next chord starts close by");
    Put("#val14:_val9 * (_val11 / 120)");
    Put("#sub10(  _evnt3,_thisEvnt, _val14, &_val15)");
    Put("#func4:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val7)");
    Put("#sub10( _thisEvnt, _evnt4, _val14, &_val16)");
    Put("#val17:_val15+_val16");
    Put("#func5:CQuarnSrchBreak( _val17)");
    // The found flag _val7 cancels the closeness when no chord follows, so the last chord gets 1
    // at most. A close next chord gives 2 whether or not the previous one is close.
    Put("#val19: _val16 * _val7");
    Put("#func6:CQuarnSrchSelSw( _val19, 1, 2, &_val18)");
    Put("#prob:_val18");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LegatoDistance\", _val14)");
    Put("#val6:_thisEvnt.Time-_evnt3.Time");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Distance\", _val6)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LegatoGap\", _val12)");
    return 1;
}

// The result is a key number, not a yes or no: a front chord with top key 67 yields 67. Set 419
// searches back for this result and so gets the chord and its key in one step.
int CRuleSmithDataBrass::MakeLegatoFrontKey()
{
    Head(418, "LegatoFrontKey", 0);
    Put("; chord heads that are not joined to the chord before only");
    Put("#val6:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val6)");
    Put("#val3:_thisEvnt.Prob413");
    Put("#val4:1 - _val3");
    Put("#func3:CQuarnSrchBreak( _val4)");
    Put("; and whose next chord is legato");
    Put("#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)");
    Put("#val1:_evnt1.Prob413");
    // The found flag refuses the last chord, while grades 1 and 2 of the next chord both pass.
    Put("#val7:_val1 * _val2");
    Put("#func2:CQuarnSrchBreak( _val7)");
    Put("; the top key of the chord, grace notes included");
    Put("#func6:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val11)");
    Put("#func7:CQuarnSrchClrAllArrayEvnt()");
    Put("#func9:CQuarnSrchPutArrayEvntAry( _ary1, &_val13)");
    Put("#func13:CQuarnSrchSortArrayEvntType( 1, &_val17)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#val5:_evnt3.Key");
    Put("#prob:_val5");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LegatoFrontKey\", _val5)");
    return 1;
}

int CRuleSmithDataBrass::MakeChangeLegato()
{
    Head(419, "ChangeLegato", 0);
    // Two decimals reach the text, so a factor of 0.846 is written as 0.85.
    PutF("#val8:%5.2lf  ; velocity factor before a close chord", m_dLegatoVeloMul);
    PutF("#val12:%5.2lf  ; the same after an mf chord", m_dLegatoVeloMul2);
    Put("; notes set 413 accepted, outside the upper range");
    Put("#val1:_thisEvnt.Prob413");
    Put("#func2:CQuarnSrchBreak( _val1)");
    Put("#val7:_thisEvnt.Prob299");
    Put("#func6:CQuarnSrchBreak( _val7)");
    Put("; within six semitones of the front key of the last legato pair");
    Put("#func1:CQuarnSrchProbWrkPre( 418, &_evnt1, &_val2)");
    Put("#val3:_evnt1.Prob418");
    Put("#val4:_thisEvnt.Key");
    Put("#func3:CQuarnSrchValCmp( _val4, _val3, 6, &_val5)");
    Put("#func4:CQuarnSrchBreak( _val5)");
    Put("#func7:CQuarnSrchValCmp( _val1, 2, 0, &_val9)  ; the next chord is close");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val10)");
    Put("; the layer of the previous chord");
    Put("#val15:_thisEvnt.Prob127");
    Put("#func10:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val13)");
    Put("#func11:CQuarnSrchProbWrkPre2( 127,_evnt2, &_evnt3, &_val14)");
    Put("#func12:CQuarnSrchSelEvntSw( _val15, _evnt3, _evnt2, &_evnt4)");
    Put("#func13:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val16)");
    Put("#func14:CQuarnSrchValCmp( _val16, 1, 0, &_val17)");
    // A previous chord on layer 1 selects _val12, another layer selects _val8. A velocity of 100
    // with a factor of 0.90 becomes 90.
    Put("#func15:CQuarnSrchSelSw( _val17, _val8, _val12, &_val18)");
    Put("#val11:_val10* _val18");
    Put("#prob:1");
    Put("#func5:CQuarnSrchPutNoteInfo(_thisEvnt, 6, 0)  ; legato");
    // _val9 switches this write, so a note of grade 1 takes the legato layer but keeps its
    // velocity.
    Put("#func9:CQuarnSrchPutNoteInfoType( _val9, _thisEvnt, 3, _val11)");
    Put("#val6:_val3 - _val4");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LegatoKey差\", _val6)");
    Put("#val19:_val18 * 100");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"補正値％\", _val19)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PreLumo\", _val16)");
    return 1;
}
