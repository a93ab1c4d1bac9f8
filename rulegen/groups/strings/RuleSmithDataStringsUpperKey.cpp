// The upper-key range: chords reaching up to the upper key are handed to the
// track's own voice by a programme change before the first of them and the
// Lumo voice's programme change after the last; set 299 tells every other
// set whether a note lies outside such a stretch (1) or inside (0).

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

int CRuleSmithDataStrings::MakeUpperKeyC6()
{
    // Set 296 answers 1 for a chord head whose top key passes the test below; sets 297, 298 and
    // 299 all read that answer as Prob296, so a change to its condition moves both programme
    // changes and the range check together.
    Head(296, "UpperKeyC6", 0);
    Put("; chord heads whose highest key reaches the upper key");
    Put("#val2:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val2)");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)");
    Put("#func2:CQuarnSrchPutArrayEvntAry( _ary1, &_val1)");
    Put("#func3:CQuarnSrchSortArrayEvntType( 1, &_val3)  ; highest key first");
    Put("#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#func9:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val4)  ; its key");
    // "More than the key less one": a top note exactly on the key counts.
    PutF("#func5:CQuarnSrchValMore( _val4, %d, &_val5)", m_cUpperKeyC6Key - 1);
    Put("#func7:CQuarnSrchBreak( _val5)");
    Put("#prob:1");
    return 1;
}

int CRuleSmithDataStrings::MakeUpperKeyC6Start()
{
    Head(297, "UpperKeyC6Start", 0);
    Put("; first chord of a stretch: back to the track's own voice");
    Put("#val1:_thisEvnt.Prob296");
    Put("#func6:CQuarnSrchBreak( _val1)");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)");
    Put("#val3:_evnt1.Prob296");
    // Gives 1 when the chord head before lies outside the range or when none is found. With _val2
    // at 1, a _val3 of 0 gives 1 and a _val3 of 1 gives 0; with _val2 at 0 the result is 1
    // whatever _val3 holds, so a stretch that opens the track still gets its change.
    Put("#val4:((1 - _val3) * _val2) + (1 - _val2)");
    Put("#func2:CQuarnSrchBreak( _val4)");
    Put("#func3:CQuarnSrchProNum(_thisEvnt, &_val7, &_val5, &_val6)  ; programme, bank MSB and LSB");
    PutF("#val8:%d  ; margin after the note", m_iUpperKeyC6CreMrgn);
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OriginalProNo\", _val7)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MSB\", _val5)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LSB\", _val6)");
    // The programme number comes first out of the search above but goes last here, after bank MSB
    // and LSB.
    Put("#exp1:CQuarnExpInitPro3( 1{_thisEvnt}, _val8, _val5, _val6, _val7)");
    Put("#prob:1");
    return 1;
}

int CRuleSmithDataStrings::MakeUpperKeyC6End()
{
    Head(298, "UpperKeyC6End", 0);
    Put("; last chord of a stretch: back to the Lumo voice after it");
    Put("#val1:_thisEvnt.Prob296");
    Put("#func6:CQuarnSrchBreak( _val1)");
    Put("#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)");
    Put("#val3:_evnt1.Prob296");
    // Unlike the start test, this needs a next chord head: with _val2 at 0 the product is 0, so a
    // stretch that runs to the end of the track gets no change back.
    Put("#val4:(1 - _val3) * _val2");
    Put("#func2:CQuarnSrchBreak( _val4)");
    Put("#func3:CQuarnSrchProNumOfLumo(&_val7, &_val5, &_val6)");
    PutF("#val8:%d * -1", m_iUpperKeyC6CreMrgn);
    Put("#evnt2:_evnt1.WrkPre  ; the note just before the next chord");
    Put("#func14:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val10)");
    // The offset counts from _evnt2, the note the change hangs on, so that note's own time is
    // taken off. With a margin of 10, a _val10 of 500 and a time of 480, it is 500 - 10 - 480 =
    // 10.
    Put("#val9:_val10 + _val8 - _evnt2.Time");
    Put("#exp2:CQuarnExpDebug_i2(1{_evnt2}, \"LumoProNo\", _val7)");
    Put("#exp3:CQuarnExpDebug_i2(1{_evnt2}, \"MSB\", _val5)");
    Put("#exp4:CQuarnExpDebug_i2(1{_evnt2}, \"LSB\", _val6)");
    Put("#exp1:CQuarnExpInitPro3( 1{_evnt2}, _val9, _val5, _val6, _val7)");
    Put("#prob:1");
    Put("#exp5:CQuarnExpDebug_i2(1{_evnt2}, \"PG生成時刻\", _val10)");
    Put("#exp6:CQuarnExpDebug_i2(1{_evnt2}, \"PG生成時間差\", _val9)");
    return 1;
}

int CRuleSmithDataStrings::MakeCheckRangeUpperKeyC6()
{
    Head(299, "CheckRangeUpperKeyC6", 0);
    Put("; 1 outside a stretch of the upper range, 0 inside; no break");
    Put("#val3:_thisEvnt.Prob127");
    Put("#val4:_thisEvnt.Prob296");
    Put("#func2:CQuarnSrchProbWrkPre2( 127,_thisEvnt, &_evnt1, &_val2) ;");
    Put("#val1:_evnt1.Prob296");
    // Only chord heads carry an answer of set 296, so a head (_val3 is 1) uses its own and another
    // note uses that of the head found before it. A head with _val4 at 1 gives 0; a later note of
    // the same chord has _val3 at 0 and _val1 at 1 and gives 0 as well.
    Put("#val5:((1 - _val4) * _val3) + ((1 - _val1)*(1 - _val3))");
    Put("#prob:_val5");
    return 1;
}
