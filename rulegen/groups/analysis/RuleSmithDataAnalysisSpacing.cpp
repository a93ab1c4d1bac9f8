// How one chord follows the next (onset interval, gap and rest in group
// times) and how a note relates to its neighbours.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

using C = CRuleSmithDataCommon;

// Works on the chord's representative note only, since the break on Prob127 stops the others. The
// result is a quotient, not a flag, and RestLengthChordFirst reads it back as Prob19, so a change
// of number or unit here must be carried over there.
int CRuleSmithDataAnalysis::MakeRestLengthMulChordFirst()
{
    Head(19, "RestLengthMulChordFirst", "the silence after the chord's last end up to the next chord, in group times",
         0);
    Put("#val4:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val4)");
    Put("#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)");
    Put("#val5:_thisEvnt.Prob22");
    // The event array is shared working storage. Notes left in it from earlier use would be sorted
    // along with this chord and could pose as its latest end.
    Put("#func8:CQuarnSrchClrAllArrayEvnt()");
    Put("#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val1)");
    Put("#func7:CQuarnSrchPutArrayEvntAry( _ary1, &_val9)");
    Put("#func9:CQuarnSrchSortArrayEvntType( 9, &_val10)  ; latest end first");
    Put("#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    // The latest end counts, not the end of the current note: with ends at 480 and 960 and the
    // next chord at 1200 the silence is 240, which is 0.5 for a group time of 480.
    Put("#val2:_evnt1.Time - (_evnt2.Time + _evnt2.Dur)");
    Put("#val14:_val2 / _val5");
    Put("#prob:_val14");
    return 1;
}

// Sets 34 and 38 compare the onset interval to the next chord with a
// multiple of the group time: shorter (34) or longer (38).
int CRuleSmithDataAnalysis::WriteNextChordInterval(bool notFast)
{
    // The multipliers live in the common data, so without it no head or statement is written and 0
    // is returned.
    if (!m_pCommon)
        return 0;
    const int setNo = notFast ? 38 : 34;
    const char* name = notFast ? "NotFastChordFirst" : "NoteIntervalChordFirst";
    const double mul = notFast ? Common(&C::m_dCommonMulNFast, "m_dCommonMulNFast")
                               : Common(&C::m_dCommonMulIntvl, "m_dCommonMulIntvl");
    Head(setNo, name, notFast ? "1 when the next chord does not follow fast" : "1 when the next chord starts soon", 0);
    Put("#val4:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val4)");
    Put("#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)");
    // Stops when the search found no next chord; _evnt1 would otherwise be read below without a
    // chord behind it.
    Put("#func6:CQuarnSrchBreak( _val6)");
    Put("#val5:_thisEvnt.Prob22");
    PutF("#val1:_val5 * %5.2lf", mul);
    Put("#val2:_evnt1.Time - _thisEvnt.Time");
    // Both comparisons are strict. With a group time of 480 and a multiplier of 1.50 the bound is
    // 720, and an interval of exactly 720 yields 0 in either set. The sets use separate
    // multipliers, so they need not be complements of each other.
    Put(notFast ? "#func3:CQuarnSrchValMore( _val2, _val1, &_val3)"
                : "#func3:CQuarnSrchValLess( _val2, _val1, &_val3)");
    Put("#prob:_val3");
    return 1;
}

int CRuleSmithDataAnalysis::MakeNoteIntervalChordFirst() { return WriteNextChordInterval(false); }

int CRuleSmithDataAnalysis::MakeNotFastChordFirst() { return WriteNextChordInterval(true); }

// Unlike the interval sets, this one measures from the end of the chord, so a long held chord can
// have a short gap even when the next onset is far away.
int CRuleSmithDataAnalysis::MakeGapLengthChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(35, "GapLengthChordFirst", "1 when the gap from the chord's last end to the next chord is short", 0);
    Put("#val4:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val4)");
    Put("#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)");
    Put("#func11:CQuarnSrchBreak( _val6)");
    Put("#val5:_thisEvnt.Prob22");
    PutF("#val1:_val5 * %5.2lf", Common(&C::m_dCommonMulGap, "m_dCommonMulGap"));
    Put("#func8:CQuarnSrchClrAllArrayEvnt()");
    Put("#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val11)");
    Put("#func7:CQuarnSrchPutArrayEvntAry( _ary1, &_val9)");
    Put("#func9:CQuarnSrchSortArrayEvntType( 9, &_val10)  ; latest end first");
    Put("#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    // Overlapping chords make this negative: a last end at 1000 and a next onset at 960 give -40,
    // which lies below any positive limit and so counts as a short gap.
    Put("#val2:_evnt1.Time - (_evnt2.Time + _evnt2.Dur)");
    Put("#func3:CQuarnSrchValLess( _val2, _val1, &_val3)");
    Put("#prob:_val3");
    return 1;
}

int CRuleSmithDataAnalysis::MakeRestLengthChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(36, "RestLengthChordFirst", "1 when a rest of at least the set length follows the chord", 0);
    // The limit is not multiplied by the group time, because Prob19 is already expressed in group
    // times. RestLengthMulChordFirst must therefore have produced its value first.
    PutF("#val1:%5.2lf", Common(&C::m_dCommonMulRest, "m_dCommonMulRest"));
    Put("#val2:_thisEvnt.Prob19");
    Put("#func1:CQuarnSrchValLess( _val2, _val1, &_val3)");
    // Inverting the strict less-than makes the limit inclusive: with a limit of 2.00, a rest of
    // exactly 2.00 gives _val3 = 0 and a result of 1.
    Put("#val4:1 - _val3");
    Put("#prob:_val4");
    return 1;
}

int CRuleSmithDataAnalysis::Make17halfNote1()
{
    Head(20, "17halfNote1", "1 when the next note lies within 16 semitones", 1);
    Put("#evnt1:_thisEvnt.WrkNext");
    // The bounds are 17 away because the key tests are strict: for key 60 they are 77 and 43,
    // which admits 44 to 76.
    Put("#val7:_thisEvnt.Key + 17");
    // The key tests take their bound as an 8-bit number, so below key 17 the
    // lower bound wraps high and every next note counts as far away; the
    // sets that read this value were tuned with that.
    Put("#val8:_thisEvnt.Key - 17");
    Put("#func7:CQuarnSrchKeyLess( _evnt1, _val7, &_val9)");
    Put("#func8:CQuarnSrchKeyMore( _evnt1, _val8, &_val10)");
    // The product acts as a logical and: both key tests must give 1.
    Put("#prob:(_val9 * _val10)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeIsSameTime()
{
    Head(24, "isSameTime", "1 on every note of a chord of two or more notes", 0);
    Put("#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val1)");
    // The chord count includes the note itself, so a lone note gives 1, fails the strict test and
    // yields 0.
    Put("#func2:CQuarnSrchValMore(_val1, 1, &_val2)");
    Put("#prob:_val2");
    return 1;
}

int CRuleSmithDataAnalysis::MakePreIsStresTick()
{
    Head(32, "PreIsStresTick", "1 when the previous note starts close to a quarter-note position", 1);
    Put("#evnt4:_thisEvnt.Pre");
    Put("#func51:CQuarnSrchTimeToMeas( _evnt4.Time, &_str51)");
    Put("#func52:CQuarnSrchMeasToTick( str51, &_val51)");
    Put("#func53:CQuarnSrchValMore( _val51, 460, &_val92)");
    Put("#func54:CQuarnSrchValLess( _val51, 20, &_val93)");
    // The two windows lie on either side of the quarter-note boundary and cannot both match, so
    // the sum stays 0 or 1: tick 470 matches the first, tick 10 the second, tick 240 neither.
    Put("#val52:_val92 + _val93");
    Put("#prob:_val52");
    return 1;
}

int CRuleSmithDataAnalysis::MakeOnTimeAve()
{
    Head(98, "OnTimeAve", "the average onset of the chord's longest notes, in whole ticks", 1);
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    // init_NoteInfo leaves register 8 at 0, so the chord size has to be stored there before this
    // set runs.
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 8, &_val2)  ; notes of the chord");
    Put("#func3:CQuarnSrchClrAllArrayEvnt()");
    Put("#func4:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, _val2, &_val3)");
    Put("#func22:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val18)  ; longest first");
    Put("#func23:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val19)");
    // These five flags tell which further notes exist. For a chord of three, _val4 and _val5 are 1
    // and the rest 0, so the products in the sum below drop the array slots that have no note.
    Put("#func5:CQuarnSrchValMore( _val2, 1, &_val4)");
    Put("#func6:CQuarnSrchValMore( _val2, 2, &_val5)");
    Put("#func7:CQuarnSrchValMore( _val2, 3, &_val6)");
    Put("#func8:CQuarnSrchValMore( _val2, 4, &_val7)");
    Put("#func9:CQuarnSrchValMore( _val2, 5, &_val8)");
    Put("#func10:CQuarnSrchGetArrayEvnt( 1, &_evnt1)");
    Put("#func11:CQuarnSrchGetArrayEvnt( 2, &_evnt2)");
    Put("#func12:CQuarnSrchGetArrayEvnt( 3, &_evnt3)");
    Put("#func13:CQuarnSrchGetArrayEvnt( 4, &_evnt4)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 5, &_evnt5)");
    // Onsets come from register 0 rather than from the note's Time, so shifts planned by earlier
    // sets enter the average.
    Put("#func15:CQuarnSrchGetNoteInfo(         _thisEvnt, 0, &_val9 )");
    Put("#func16:CQuarnSrchGetNoteInfoType( _val4, _evnt1, 0, &_val10)");
    Put("#func17:CQuarnSrchGetNoteInfoType( _val5, _evnt2, 0, &_val11)");
    Put("#func18:CQuarnSrchGetNoteInfoType( _val6, _evnt3, 0, &_val12)");
    Put("#func19:CQuarnSrchGetNoteInfoType( _val7, _evnt4, 0, &_val13)");
    Put("#func20:CQuarnSrchGetNoteInfoType( _val8, _evnt5, 0, &_val14)");
    Put("#val15:_val9+(_val10*_val4)+(_val11*_val5)+(_val12*_val6)+(_val13*_val7)+(_val14*_val8)");
    Put("#val16:_val15 / _val19");
    Put("#func21:CQuarnSrchInt( _val16, &_val17)");
    Put("#prob:_val17");
    return 1;
}

int CRuleSmithDataAnalysis::MakePreIsSameTime()
{
    Head(34, "PreIsSameTime", "1 when the previous note starts close to one of its neighbours", 1);
    Put("#val20:20");
    Put("#evnt1:_thisEvnt.Pre");
    Put("#evnt2:_evnt1.WrkPre");
    Put("#evnt3:_evnt1.WrkNext");
    Put("#val1:_evnt1.Time");
    Put("#func13:CQuarnSrchOnTimeCmp( _evnt2, _val1, _val20, &_val2)");
    Put("#func14:CQuarnSrchOnTimeCmp( _evnt3, _val1, _val20, &_val3)");
    Put("#val4:_val2 + _val3");
    // A previous note in the middle of a chord matches on both sides: onsets 470, 480 and 490 give
    // a sum of 2, which must be cut to 1 to remain a flag.
    Put("#func15:CQuarnSrchLim( _val4, 0, 1, &_val5)");
    Put("#prob:_val5");
    return 1;
}
