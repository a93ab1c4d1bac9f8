// The noises of a wind player as extra notes on the noise keys of the Lumo
// voice: a valve click before a trumpet note that moves by six semitones or
// less (set 429), a breath at the start of a long note that fades in (446),
// and a breath in a rest before a phrase, on the beat and with the
// expression the noise needs (447).

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// Writes rule texts that end in CQuarnExpCreNote, which adds a noise beside the played note with
// the offset, length, key and velocity worked out above it. A negative offset puts the noise
// before the onset. The gates in front of #prob decide whether there is a noise at all, and many
// limits and noise settings are members that PutF formats into the text. The texts load chords
// into one work array, so a note has to be fetched before the next clear. Only set 447 also edits
// the expression controller.
int CRuleSmithDataBrass::MakeTrpValve()
{
    Head(429, "TrpValve", 0);
    Put("; chord heads outside the upper range after a chord with little rest");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func2:CQuarnSrchBreak( _val1)");
    Put("#val18:_thisEvnt.Prob299");
    Put("#func17:CQuarnSrchBreak( _val18)");
    Put("#func8:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val10)");
    Put("#func10:CQuarnSrchBreak( _val10)");
    // Set 19 holds the rest after a chord in group times, so less than 4.1 of them still counts as
    // little rest.
    Put("#val17:_evnt2.Prob19");
    Put("#func9:CQuarnSrchValLess( _val17, 4.1, &_val11)");
    Put("#func11:CQuarnSrchBreak( _val11)");
    Put("; the longest notes of both chords lie at most six semitones apart, not on one key");
    Put("#func1:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val4)");
    Put("#func6:CQuarnSrchSortArrayEvntType( 7, &_val6)");
    Put("#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#val2:_evnt1.Key");
    Put("#func12:CQuarnSrchGetChord(_evnt2, &_ary2, &_val13)");
    // The second chord replaces the first in the array, so the key in _val2 has to be taken before
    // this clear.
    Put("#func13:CQuarnSrchClrAllArrayEvnt()");
    Put("#func14:CQuarnSrchPutArrayEvntAry( _ary2, &_val14)");
    Put("#func15:CQuarnSrchSortArrayEvntType( 7, &_val15)");
    Put("#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#val12:_evnt3.Key");
    // The tolerance is inclusive: a move from key 60 to 66 passes, to 67 it does not. The second
    // comparison, with tolerance 0, then refuses a repeated key.
    Put("#func18:CQuarnSrchValCmp( _val2, _val12, 6, &_val16)");
    Put("#func19:CQuarnSrchBreak( _val16)");
    Put("#func20:CQuarnSrchValCmp( _val2, _val12, 0, &_val19)");
    Put("#val20:1 - _val19");
    Put("#func21:CQuarnSrchBreak( _val20)");
    Put("; the noise key, from the lowest key up to twice the spread above it");
    PutF("#func3:CQuarnSrchRnd( %d, &_val7)", m_cTrpValveKeyRng);
    // The random value runs from minus to plus the spread, and adding the spread keeps the key
    // from falling below the lowest one. With a lowest key of 100 and a spread of 3 the click lies
    // on 100 to 106.
    PutF("#val5:%d + _val7 + %d", m_cTrpValveKeyMin, m_cTrpValveKeyRng);
    PutF("#val8:%d  ; velocity", m_cTrpValveVelo);
    PutF("#val22:%d  ; length, at most up to the next chord", Signed(m_ulTrpValveDur));
    Put("#func22:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val21)");
    Put("#val23:_evnt4.Time - _thisEvnt.Time");
    // A length of 60 before a chord 40 ticks away becomes 40, so the click does not reach into
    // that chord. The lower bound keeps at least one tick.
    Put("#func23:CQuarnSrchLim( _val22, 1, _val23, &_val9)");
    Put("#prob:1");
    // The click starts 5 ticks ahead of the chord head.
    Put("#exp2:CQuarnExpCreNote( 1{_thisEvnt}, 0, -5, _val9, _val5, _val8)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Key\", _val5)");
    return 1;
}

// Judges the chord by its longest note and not by its head. Half of that note serves twice, as the
// length test and as the window for the expression: with a limit of 240 the note must be longer
// than 480 ticks. Short notes end the rule before the controller is searched.
int CRuleSmithDataBrass::MakeFadeinBreathNoise()
{
    Head(446, "FadeinBreathNoise", 0);
    PutF("#val23:%d  ; half the note must be longer", Signed(m_ulFadeinBreathNoiseArea));
    Put("; chord heads outside the upper range");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func2:CQuarnSrchBreak( _val1)");
    Put("#val22:_thisEvnt.Prob299");
    Put("#func17:CQuarnSrchBreak( _val22)");
    Put("; the chord's longest note");
    Put("#func1:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val4)");
    Put("#func6:CQuarnSrchSortArrayEvntType( 7, &_val5)");
    Put("#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#val2:_evnt1.Dur / 2");
    Put("#func12:CQuarnSrchValMore( _val2, _val23, &_val14)");
    Put("#func13:CQuarnSrchBreak( _val14)");
    Put("; over its first half the expression only rises, from below 64");
    Put("#val6:_evnt1.Time + _val2");
    // The rise is tested from 20 ticks after the onset, so an expression value set right at the
    // onset does not count against it. The range test two lines on does start at the onset.
    Put("#val21:_evnt1.Time + 20");
    Put("#func3:CQuarnSrchCcNonCycle( _evnt1, _val21, _val6, 11, &_val7)");
    Put("#func8:CQuarnSrchCcMaxMin( _evnt1, _evnt1.Time, _val6, 11, &_val8, &_val9, &_val10)");
    Put("#func9:CQuarnSrchValCmp( _val7, 1, 0, &_val11)");
    Put("#func10:CQuarnSrchValLess( _val10, 64, &_val12)");
    // The product is a logical and: an expression that rises but starts at 80 is refused.
    Put("#val13:_val11 * _val12");
    Put("#func11:CQuarnSrchBreak( _val13)");
    Put("; key 120 above key 59, else 122");
    Put("#val15:_evnt1.Key");
    Put("#func14:CQuarnSrchValMore( _val15, 59, &_val16)");
    // SelSw takes its first value on 0, so key 59 gives 122 and key 60 gives 120.
    Put("#func15:CQuarnSrchSelSw( _val16, 122, 120, &_val17)");
    PutF("#func16:CQuarnSrchSelType( 1, %d, _val2, &_val18)", Signed(m_ulFadeinBreathNoiseDur));
    PutF("#val19:%d  ; velocity", m_cFadeinBreathNoiseVelo);
    // Written with its sign; a negative value starts the noise before the note.
    PutF("#val20:%d  ; offset from the onset", m_iFadeinBreathNoiseTime);
    Put("#prob:1");
    Put("#exp2:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val20, _val18, _val17, _val19)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Key\", _val17)");
    return 1;
}

// The velocity test reads set 108 on the note itself; set 108 gives the
// part's mean velocity on the part's first note only, so elsewhere any
// chord passes it.
int CRuleSmithDataBrass::MakeTrpBreathNoise()
{
    // Works backward from the note. The rest before the phrase is turned into a lead, the distance
    // in ticks from the noise to the onset, and the lead then gives the offset and the length. The
    // expression is adapted last, over the span the noise covers.
    Head(447, "TrpBreathNoise", 0);
    PutF("#val7:%d  ; longest breathing rest, ticks at tempo 120", Signed(m_ulTrpBreathNoiseGapMax));
    PutF("#val8:%d  ; shortest breathing rest, ticks at tempo 120", Signed(m_ulTrpBreathNoiseGapMin));
    PutF("#val26:%5.2lf", m_dTrpBreathNoiseVeloMul);
    Put("; single notes that start a phrase");
    Put("#val1:_thisEvnt.Prob198");
    Put("#func2:CQuarnSrchBreak( _val1)");
    Put("#func13:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val23)");
    Put("#func39:CQuarnSrchValLess( _val23, 2, &_val63)");
    Put("#func40:CQuarnSrchBreak( _val63)");
    Put("; after a chord that does not fall, outside the upper range");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)");
    Put("#func3:CQuarnSrchBreak( _val3)");
    Put("#func9:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val16)");
    Put("#func10:CQuarnSrchValCmp( _val16, 5, 0, &_val17)");
    // Layer 5 is the fall. The match is inverted because the gate needs a non-zero value to go on.
    Put("#val22:1 - _val17");
    Put("#func11:CQuarnSrchBreak( _val22)");
    // The range test looks at the chord before, not at the note that starts the phrase.
    Put("#val21:_evnt1.Prob299");
    Put("#func12:CQuarnSrchBreak( _val21)");
    Put("; a rest between the shortest and the longest breathing rest");
    Put("#val2:_evnt1.Prob19");
    Put("#val4:_evnt1.Prob22");
    // Set 19 is a multiple of the group time in set 22, so the product is the rest in ticks: 1.5 *
    // 480 = 720.
    Put("#val5:_val2 * _val4");
    Put("#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)");
    // A limit of 960 ticks shrinks to 480 at tempo 60. Both comparisons below are strict, so a
    // rest exactly on a limit gets no breath.
    Put("#val9:_val7 * (_val10 / 120)");
    Put("#val11:_val8 * (_val10 / 120)");
    Put("#func4:CQuarnSrchValMore( _val5, _val11, &_val6)");
    Put("#func6:CQuarnSrchValLess( _val5, _val9, &_val13)");
    Put("#val15:_val6 * _val13");
    Put("#func7:CQuarnSrchBreak( _val15)");
    Put("; the velocity test against set 108");
    Put("#func14:CQuarnSrchClrAllArrayEvnt()");
    Put("#func15:CQuarnSrchPutArrayEvntAry( _ary1, &_val24)");
    Put("#func16:CQuarnSrchEvaArrayEvntRng( 6, &_val25)");
    Put("#val28:_thisEvnt.Prob108");
    Put("#val29: _val28* _val26");
    Put("#func17:CQuarnSrchValMore( _val25, _val29, &_val27)");
    Put("#func18:CQuarnSrchBreak( _val27)");
    PutF("#val14:%d  ; noise key", m_cTrpBreathNoiseKey);
    PutF("#val18:%d  ; noise velocity", m_cTrpBreathNoiseVelo);
    Put("; half a beat before the beat after the rest's start, with room of more than 60 ticks");
    Put("#val19:_thisEvnt.Time - _val5");
    Put("#func8:CQuarnSrchTimeToMeas( _val19, &_str1)");
    Put("#func22:CQuarnSrchMeasToTick( _str1, &_val34)");
    Put("#func23:CQuarnSrchMstrMeter( _val19, &_val35, &_val36)");
    Put("#func24:CQuarnSrchPow( 2, _val36, &_val37)");
    Put("#val38:1920 / _val37");
    // Ticks from the start of the rest to the next beat. A rest that starts exactly on a beat
    // gives a whole beat, not 0.
    Put("#val39:_val38 - _val34");
    // The lead, counted back from the note. With a rest of 960, a beat of 480 and a start 120
    // ticks into its beat, _val39 is 360 and the lead is 960 - 360 - 240 = 360. The noise then
    // starts 600 ticks into the rest, half a beat past the first beat in it.
    Put("#val40:_val5 -_val39 - (_val38 / 2)");
    Put("#func41:CQuarnSrchValMore( _val40, 60, &_val64)");
    Put("#func42:CQuarnSrchBreak( _val64)");
    Put("; a beat earlier after a phrase-start chord, unless that leaves three quarters of a beat or less");
    // Taking a beat off the lead moves the noise a beat nearer to the note. It is used only after
    // a chord with the mark of set 198, and only if more than three quarters of a beat remain.
    // With a beat of 480 a lead of 960 becomes 480, while 720 would leave 240 and so stays 720.
    Put("#val42:_val40 - _val38");
    Put("#val43:_evnt1.Prob198");
    Put("#func25:CQuarnSrchSelSw( _val43, _val42, _val40, &_val20)");
    Put("#val61:_val38 * 0.75");
    Put("#func36:CQuarnSrchValMore( _val20, _val61, &_val60)");
    Put("#func37:CQuarnSrchSelSw( _val60, _val40, _val20, &_val44)");
    Put("; how far the playing lies off the 60-tick grid, here and at the chord before");
    Put("#val45:_thisEvnt.Time + 60");
    Put("#func26:CQuarnSrchTimeToMeas( _val45, &_str2)");
    Put("#func27:CQuarnSrchMeasToTick( _str2, &_val46)");
    Put("#func28:CQuarnSrchRem( _val46, 60, &_val47)");
    Put("#func32:CQuarnSrchValMore( _val47, 30, &_val51)");
    Put("#val52:-1 * _val47");
    Put("#func33:CQuarnSrchSelSw( _val51, _val47, _val52, &_val53)");
    Put("#val48:_evnt1.Time + 60");
    Put("#func29:CQuarnSrchTimeToMeas( _val48, &_str3)");
    Put("#func30:CQuarnSrchMeasToTick( _str3, &_val49)");
    Put("#func31:CQuarnSrchRem( _val49, 60, &_val50)");
    Put("#func34:CQuarnSrchValMore( _val50, 30, &_val55)");
    Put("#val56:-1 * _val50");
    Put("#func35:CQuarnSrchSelSw( _val55, _val50, _val56, &_val57)");
    // The mean of the two shifts goes onto the lead, so a positive mean starts the noise earlier.
    // _val59 is the same distance with the sign an offset needs.
    Put("#val54:(_val53 + _val57)/2");
    Put("#val58:_val44 + _val54");
    Put("#val59:-1 * _val58");
    // Lets the noise end half a beat before the phrase. With a beat of 480 a lead of 720 gives 480
    // ticks; a lead of 360 gives 120, which the limit raises to 160.
    Put("#val12:_val58 - (_val38/2)");
    Put("#func38:CQuarnSrchLim( _val12, 160, 2000, &_val62)");
    Put("; the expression at the onset, and the expression events the noise covers");
    // This value is set again at the start of the noise, so the breath sounds with the level the
    // note begins on.
    Put("#func19:CQuarnSrchGetAfctCc( _thisEvnt, 11, _thisEvnt.Time, &_val30)");
    Put("#val31:_thisEvnt.Time - _val58");
    // The span ends one tick before the note, so an expression event on the onset itself is not
    // deleted.
    Put("#val32:_thisEvnt.Time - 1");
    Put("#func21:CQuarnSrchCcExist( _thisEvnt, _val31, _val32, 11, &_val33)");
    Put("#func20:CQuarnSrchGetCc( _thisEvnt, _val31, _val32, 11, &_ary2)");
    Put("#prob:1");
    Put("#exp2:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val59, _val62, _val14, _val18)");
    Put("#exp3:CQuarnExpStresContCcNoteCreAbs(1{_thisEvnt}, 3, 11, _val59, _val30)");
    // Runs only if _val33 found events in the span. Left in place, they would replace the level
    // just set while the noise still sounds.
    Put("#exp4:_val33:CQuarnExpDel( _ary2)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"offSet\", _val58)");
    return 1;
}
