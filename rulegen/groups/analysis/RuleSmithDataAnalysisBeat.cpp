// The group time of every note and the sets that place each chord against
// the beats of its measure.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

using C = CRuleSmithDataCommon;

// Writes the script text of the rule sets that measure chords against the beats of their measure,
// one method per set. Set 22 gives the group time, and the sets that look up a position take their
// margin from it, so a chord struck slightly early still counts for the beat it leads into. Set 30
// numbers the beat and set 31 keeps that number for the second half only; sets 28 and 29 combine
// these numbers with the repeat, syncopation and next-beat results. Methods that read Common
// values check m_pCommon first and return 0 before writing anything.
int CRuleSmithDataAnalysis::MakeGetGrpTime()
{
    if (!m_pCommon)
        return 0;
    Head(22, "GetGrpTime", "the group time of each note, in ticks at 480 per quarter note", -1);
    // Mode 0 writes the stored tick count as a constant, so tempo and meter play no part in set
    // 22.
    if (m_pCommon->m_cCommonGrpTimeMode2 == 0) {
        // %d of the original: the unsigned member printed as a signed int.
        PutF("#prob:%d", static_cast<int>(m_pCommon->m_ulCommonGrpTime));
        return 1;
    }
    Put("; from the beat length, the tempo and the meter at the note");
    PutF("#val1:%5.2lf  ; tempo multiplier", Common(&C::m_dCommonMulTime, "m_dCommonMulTime"));
    PutF("#val19:%d  ; 1.5 times in meters of three", m_pCommon->m_cCommonGrpTimeMode);
    Put("#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val3, &_val4)");
    Put("#func2:CQuarnSrchPow( 2, _val4, &_val5)");
    // 1920 ticks are a whole note, and _val4 is the meter's lower number as a power of two. In 6/8
    // it is 3, so the beat is 1920 / 8 = 240 ticks.
    Put("#val6:1920 / _val5");
    Put("#func3:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val7)");
    Put("#func4:CQuarnSrchRem( _val3, 3, &_val8)");
    Put("#func5:CQuarnSrchValCmp( _val8, 0, 0, &_val20)");
    Put("#val9:_val20 * _val19");
    Put("#val10:_val7 * _val1");
    Put("#func6:CQuarnSrchValMore( _val10, 60, &_val11)");
    Put("#func7:CQuarnSrchValMore( _val10, 120, &_val12)");
    // The two tempo switches choose half a beat, one beat or two beats. With a beat of 480 and a
    // scaled tempo of 50 this gives 240, at 100 it gives 480, and at 130 both switches are 1 and
    // it gives 960.
    Put("#val13:((_val6/2)*(1-_val11))+(_val6*_val11)+(_val6*_val12)");
    Put("#val16:_val13*1.5");
    // _val9 is nonzero only when the upper number of the meter divides by three and the mode is
    // not 0; then the 1.5 times value is taken, such as 720 instead of 480.
    Put("#func10:CQuarnSrchSelSw( _val9, _val13, _val16, &_val2)");
    Put("#prob:_val2");
    return 1;
}

// Finds the start of the next beat, then asks whether the following chord comes later than that.
// The result is a beat number, not a plain 1, so readers that need a switch must limit it first.
int CRuleSmithDataAnalysis::MakeSyncoOnBeatChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(21, "syncoOnBeatChordFirst", "the number of the next beat when the chord is held or rests across its start",
         0);
    Put("#val9:_thisEvnt.Prob127");
    Put("#func14:CQuarnSrchBreak( _val9)");
    Put("#val8:_thisEvnt.Prob22");
    PutF("#val14:_val8 * %5.2lf  ; chord window", Common(&C::m_dCommonDivChord, "m_dCommonDivChord"));
    PutF("#val2:_val8 * %5.2lf  ; onBeat margin", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("#val3:_thisEvnt.Time + _val2");
    Put("#func1:CQuarnSrchTimeToMeas( _val3, &_str1)");
    Put("#func2:CQuarnSrchMeasToBeat( str1, &_val1)");
    Put("#func15:CQuarnSrchMstrMeter( _val3, &_val18, &_val19)");
    Put("#func16:CQuarnSrchPow( 2, _val19, &_val20)");
    Put("#val21:1920 / _val20");
    Put("#func4:CQuarnSrchMeasToTick( str1, &_val4)");
    // Taking off the ticks already spent in the beat and adding one beat gives the next beat's
    // start. With a margin of 10 in 4/4, a chord at tick 710 gives 720 - 240 + 480 = 960.
    Put("#val5:_val3 - _val4 + _val21");
    Put("#func17:CQuarnSrchTimeToMeas( _val5, &_str2)");
    // The number is looked up at the new position instead of adding 1 to the old one, so the last
    // beat of a measure leads to beat 1.
    Put("#func18:CQuarnSrchMeasToBeat( str2, &_val22)");
    Put("#func3:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val10)");
    Put("#func5:CQuarnSrchOnTimeMore( _evnt1, _val5, &_val6)");
    // The second term counts a chord with no chord after it as held across the beat.
    Put("#val17:_val6 + (1-_val10)");
    Put("#prob:_val17 * _val22");
    return 1;
}

// Compares the beat and the measure of this chord with those of the chord before; the 1 is reached
// only when both agree.
int CRuleSmithDataAnalysis::MakeNotFirstInBeatChordFirst()
{
    if (!m_pCommon)
        return 0;
    // The index line shows the short name; the text keeps the long one.
    Head(23, "NotFirstInBeat", "1 when the chord before lies in the same beat", 0, "NotFirstInBeatChordFirst");
    Put("#val12:_thisEvnt.Prob127");
    Put("#func10:CQuarnSrchBreak( _val12)");
    Put("#val9:_thisEvnt.Prob22");
    PutF("#val8:_val9 * %5.2lf  ; onBeat margin", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("#val10:_thisEvnt.Time + _val8");
    Put("#func1:CQuarnSrchTimeToMeas( _val10, &_str1)");
    Put("#func2:CQuarnSrchMeasToBeat( str1, &_val1)");
    Put("#func13:CQuarnSrchMeasToMeas( str1, &_val40)");
    Put("#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val2)");
    // The earlier chord is shifted by the same margin as this one, so both are placed by the same
    // rule.
    Put("#val11:_evnt1.Time + _val8");
    Put("#func14:CQuarnSrchTimeToMeas( _val11, &_str2)");
    Put("#func15:CQuarnSrchMeasToBeat( str2, &_val13)");
    Put("#func16:CQuarnSrchMeasToMeas( str2, &_val41)");
    Put("#func12:CQuarnSrchValCmp( _val13, _val1, 0, &_val14)");
    Put("#func80:CQuarnSrchBreak( _val14)");
    // Beat numbers start again in every measure, so beat 1 of two neighbouring measures would
    // match without this second test.
    Put("#func42:CQuarnSrchValCmp( _val40, _val41, 0, &_val42)");
    Put("#func81:CQuarnSrchBreak( _val42)");
    Put("#prob:1");
    return 1;
}

// Works like set 23, but both chords must also have a value in set 31. That value is a beat number
// from 1, which leaves 0 free to mean the first half.
int CRuleSmithDataAnalysis::MakeNotFirstInSecoHalfBeatChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(26, "NotFirstInSecoHalfBeatChordFirst",
         "1 when the chord before lies in the same second half of the same beat", 0);
    Put("#val10:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val10)");
    Put("#val3:_thisEvnt.Prob31");
    Put("#func4:CQuarnSrchBreak( _val3)");
    Put("#val7:_thisEvnt.Prob22");
    PutF("#val6:_val7 * %5.2lf  ; onBeat margin", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("#val8:_thisEvnt.Time + _val6");
    Put("#func1:CQuarnSrchTimeToMeas( _val8, &_str1)");
    Put("#func2:CQuarnSrchMeasToBeat( str1, &_val1)");
    Put("#func8:CQuarnSrchMeasToMeas( str1, &_val13)");
    Put("#func3:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)");
    Put("#val5:_evnt1.Prob31");
    Put("#func5:CQuarnSrchBreak( _val5)");
    Put("#val9:_evnt1.Time + _val6");
    Put("#func9:CQuarnSrchTimeToMeas( _val9, &_str2)");
    Put("#func10:CQuarnSrchMeasToBeat( str2, &_val11)");
    Put("#func11:CQuarnSrchMeasToMeas( str2, &_val14)");
    Put("#func7:CQuarnSrchValCmp( _val11, _val1, 0, &_val12)");
    Put("#func13:CQuarnSrchBreak( _val12)");
    Put("#func12:CQuarnSrchValCmp( _val13, _val14, 0, &_val15)");
    Put("#func14:CQuarnSrchBreak( _val15)");
    Put("#prob:1");
    return 1;
}

// Looks for notes in a window one beat long that opens at the next beat, not at the chord itself.
// Set 28 reads this result from the chord before.
int CRuleSmithDataAnalysis::MakeIsNextBeatChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(27, "isNextBeatChordFirst", "1 when some note starts within the next beat", 0);
    Put("#val11:_thisEvnt.Prob127");
    Put("#func5:CQuarnSrchBreak( _val11)");
    Put("#val2:_thisEvnt.Prob22");
    PutF("#val3:_val2 * %5.2lf  ; onBeat margin", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("#val4:_thisEvnt.Time + _val3");
    Put("#func1:CQuarnSrchTimeToMeas( _val4, &_str1)");
    Put("#func2:CQuarnSrchMeasToTick( str1, &_val1)");
    Put("#func3:CQuarnSrchMstrMeter( _val4, &_val6, &_val7)");
    Put("#func4:CQuarnSrchPow( 2, _val7, &_val8)");
    Put("#val9:1920 / _val8");
    Put("#val5:_val4 - _val1 + _val9");
    // The end of the window is one more beat on, using the beat length at the chord even if the
    // meter changes there.
    Put("#val10:_val5 + _val9");
    Put("#val12:val5 - _val3");
    Put("#val13:val10 - _val3");
    Put("#func6:CQuarnSrchWrkTime( _val12, _val13, &_val14)");
    Put("#func7:CQuarnSrchGetBit( _val14, 0, &_val15)");
    Put("#prob:_val15");
    return 1;
}

// Starts from the beat number of set 30, clears it when set 23 reports an earlier chord in the
// beat, and clears it again when the chord before was held into this beat. It reads no Common
// value and so needs no m_pCommon.
int CRuleSmithDataAnalysis::MakeOnBeatChordFirst()
{
    Head(28, "OnBeatChordFirst", "the beat number of the first chord of a beat not reached by a syncopation", 0);
    Put("#val7:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val7)");
    Put("#val1:_thisEvnt.Prob30");
    Put("#val13:_thisEvnt.Prob23");
    Put("#val4:_val1*(1-_val13)");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val14)");
    Put("#val12:_evnt1.Prob21");
    Put("#val9:_evnt1.Prob27");
    // Set 21 holds a beat number; without the limit a 3 would turn the factor below into -2.
    Put("#func2:CQuarnSrchLim( _val12, 0, 1, &_val11)");
    // Both conditions are needed. A chord held over beat 2 with the next at the middle of beat 2
    // gives 1 - 1 * 1 = 0. If the next chord waits until beat 3, set 27 is 0 and that chord keeps
    // its 3.
    Put("#val10:1 - (_val11*_val9)");
    Put("#val5:_val4 * _val10");
    Put("#prob:_val5");
    return 1;
}

// Keeps the beat number of set 31 unless set 26 marks an earlier chord in the same second half.
int CRuleSmithDataAnalysis::MakeOffBeatChordFirst()
{
    Head(29, "OffBeatChordFirst", "the beat number of the first chord in the second half of a beat", 0);
    Put("#val3:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val3)");
    Put("#val1:_thisEvnt.Prob31");
    Put("#func2:CQuarnSrchLim( _val1, 0, 1, &_val5)");
    Put("#val4:_thisEvnt.Prob26");
    Put("#prob:_val1 * (1-_val4)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeWhichBeatChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(30, "whichBeatChordFirst", "the beat number, from 1", 0);
    Put("#val7:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val7)");
    Put("#val8:_thisEvnt.Prob22");
    PutF("#val6:_val8 * %5.2lf  ; onBeat margin", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"));
    // With a group time of 480 and a factor of 0.02 the margin is 9.6, so in 4/4 a chord at tick
    // 475 is looked up at 484.6 and belongs to beat 2.
    Put("#val3:_thisEvnt.Time + _val6");
    Put("#func1:CQuarnSrchTimeToMeas( _val3, &_str1)");
    Put("#func2:CQuarnSrchMeasToBeat( str1, &_val1)");
    Put("#prob:_val1");
    return 1;
}

// Halves the real beat length from the meter, not the group time, which may be half a beat or two
// beats long. Set 69 is the counterpart for group time.
int CRuleSmithDataAnalysis::MakeSecondHalfBeat()
{
    if (!m_pCommon)
        return 0;
    Head(31, "secondHalfBeat", "the beat number of a chord in the second half of its beat", 0);
    Put("#val3:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val3)");
    Put("#val4:_thisEvnt.Prob22");
    PutF("#val2:_val4 * %5.2lf  ; onBeat margin", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("#val5:_thisEvnt.Time + _val2");
    Put("#func2:CQuarnSrchMstrMeter( _val5, &_val6, &_val7)");
    Put("#func3:CQuarnSrchPow( 2, _val7, &_val8)");
    Put("#val9:1920 / _val8");
    Put("#func4:CQuarnSrchTimeToMeas( _val5, &_str1)");
    Put("#func5:CQuarnSrchMeasToTick( _str1, &_val10)");
    Put("#val11:_val9 / 2");
    Put("#func6:CQuarnSrchValMore( _val10, _val11, &_val12)");
    Put("#val1:_thisEvnt.Prob30");
    // The comparison acts as a switch on the beat number: a chord late in beat 3 gives 3, one
    // early in it gives 0.
    Put("#prob:_val12 * _val1");
    return 1;
}

int CRuleSmithDataAnalysis::MakeSyncoBeat()
{
    Head(25, "syncoBeat", "the syncopation of the chord's first note on every note of the chord", 0);
    Put("#val1:_thisEvnt.Prob21");
    Put("#val2:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)");
    Put("#val5:_evnt1.Prob21");
    // The two terms exclude each other: the first note of a chord, marked by set 127, takes its
    // own value, and the other notes take that of the marked note before them. The factor _val4
    // drops the second term when no such note was found.
    Put("#val3:(_val2 * _val1) + ((1-_val2) * _val4 * _val5)");
    Put("#prob:_val3");
    return 1;
}
