// Sets that work on the layers other sets chose: the growl layer for long
// tenor-sax notes (set 221), and a short dip of the filter controller where
// a long soft single note of a brass voice runs straight into a loud one
// (set 459). Both write fixed texts.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// Writes two rule texts, one Put for each text line, and returns 1; the logic lives in the texts.
// In a text, results of #val and #func lines feed later lines, and CQuarnSrchBreak ends the rule
// on a zero, so the tests form a chain of gates in front of #prob. The numbers after #val and
// #func are labels and run out of sequence, so a line must stay below the lines whose results it
// reads. Note info 6 is the layer: set 221 overwrites it with 4, while set 459 only reads it and
// adds a controller curve.
int CRuleSmithDataBrass::MakeChangeGrowl()
{
    Head(221, "ChangeGrowl", 0);
    Put("; long notes growl, unless they fall, start a phrase softly, follow closely or hold a harmony");
    Put("#val1:_thisEvnt.Prob484");
    Put("#val2:1-_val1");
    Put("#func1:CQuarnSrchBreak( _val2)");
    Put("#val3:_thisEvnt.Prob488");
    Put("#val4:_thisEvnt.Prob127");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val5)");
    Put("#val6:_evnt2.Prob488");
    // A note that is no chord head takes the mark of set 488 from its own head, the previous set
    // 127 note, so the chord is refused as a whole. With _val3 and _val4 at 0 and _val5 and _val6
    // at 1 the result is 0 and the rule ends.
    Put("#val7:1-(_val3+((1-_val4)*_val5*_val6))");
    Put("#func3:CQuarnSrchBreak( _val7)");
    Put("#val8:_thisEvnt.Prob199");
    Put("#func4:CQuarnSrchGetNoteInfo(_thisEvnt, 6, &_val9)");
    Put("#func5:CQuarnSrchValCmp( _val9, 1, 0, &_val10)");
    Put("#val11:1-(_val8*_val10)");
    Put("#func6:CQuarnSrchBreak( _val11)");
    Put("#func7:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val12)");
    Put("#val13:_thisEvnt.Prob22");
    Put("; the next chord at least 0.63 group times on");
    Put("#func8:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val14)");
    Put("#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val15)");
    Put("#func10:CQuarnSrchGetNoteInfoType(_val14 , _evnt1, 0, &_val16)");
    Put("#val17:_val16 - _val15");
    Put("#val18:_val13 * 0.63");
    Put("#func11:CQuarnSrchValLess( _val17, _val18, &_val19)");
    // Without a next chord _val14 is 0 and the spacing cannot refuse the note. A group time of 480
    // gives a limit of 302.4 ticks, so a next chord 240 ticks on ends the rule.
    Put("#val20:1-(_val19*_val14)");
    Put("#func12:CQuarnSrchBreak( _val20)");
    Put("; longer than 190 ticks at tempo 120");
    Put("#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val21)");
    // Scaling by the tempo keeps the limit constant in real time: 95 ticks at tempo 60, 285 at
    // tempo 180.
    Put("#val22:190 * _val12 / 120");
    Put("#func14:CQuarnSrchValMore( _val21, _val22, &_val23)");
    Put("#func15:CQuarnSrchBreak( _val23)");
    Put("; shorter than the measure's beats less 0.09, or 1.91 group times");
    Put("#func18:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val26, &_val27)");
    Put("#func19:CQuarnSrchPow( 2, _val27, &_val28)");
    // One beat in ticks, as _val27 is the exponent of the meter's lower number: 2 gives 480, 3
    // gives 240.
    Put("#val29:1920/_val28");
    Put("#val31:_val26/2");
    Put("#func20:CQuarnSrchInt( _val31, &_val32)");
    Put("#func21:CQuarnSrchValMore( _val26, 3, &_val33)");
    // Above three beats only half the measure counts. In 4/4 the limit is (2 - 0.09) * 480 = 916.8
    // ticks, in 3/4 it is (3 - 0.09) * 480 = 1396.8.
    Put("#func22:CQuarnSrchSelSw( _val33, _val26, _val32, &_val34)");
    Put("#val24:(_val34 - 0.09)*_val29");
    Put("#val35:_val13 * 1.91");
    Put("#func23:CQuarnSrchSelType( 0, _val24, _val35, &_val36)");
    Put("#func16:CQuarnSrchValLess( _val21, _val36, &_val25)");
    Put("#func17:CQuarnSrchBreak( _val25)");
    Put("; a line inside a held harmony only below 1.91 group times");
    Put("#func24:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val37)");
    Put("#func25:CQuarnSrchGetHarmo( _thisEvnt, &_ary2, &_val38)");
    Put("#func26:CQuarnSrchValMore( _val38, _val37, &_val39)");
    Put("#func27:CQuarnSrchValLess( _val21, _val35, &_val40)");
    Put("#val41:1-(_val39*(1-_val40))");
    Put("#func28:CQuarnSrchBreak( _val41)");
    Put("#prob:1");
    Put("#func50:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)  ; growl");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"growl対象\", _val8)");
    return 1;
}

// Both chords pass the same steps: load the chord, drop what is under 60 ticks, require one note
// left, then test its layer and length. A short grace note therefore does not stop a chord from
// counting as a single note. The work array is shared, so the f note is fetched into _evnt1 before
// the second chord clears it.
int CRuleSmithDataBrass::MakeLumoBrass_p_f_Filter()
{
    Head(459, "LumoBrass_p_f_Filter", 0);
    Put("; a long p single note straight into an f single note: a short filter dip on the f note");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val1)");
    Put("#val2:_thisEvnt.Prob299");
    Put("#func1:CQuarnSrchBreak( _val2)");
    Put("#val14:120  ; least length of the p note");
    Put("#val20:120  ; least length of the f note");
    Put("; one note of 60 ticks or more in this chord");
    Put("#func2:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)");
    Put("#func7:CQuarnSrchRmvArrayEvntType( 2, 60, &_val6)");
    Put("#func8:CQuarnSrchValCmp( _val6, 1, 0, &_val7)");
    Put("#func9:CQuarnSrchBreak( _val7)");
    // Index 0 is read only after the count test, which guarantees that one note is there.
    Put("#func3:CQuarnSrchGetArrayEvnt(0, &_evnt1)");
    Put("#func10:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val4)");
    Put("#func11:CQuarnSrchValCmp( _val4, 3, 0, &_val8)");
    Put("#func12:CQuarnSrchBreak( _val8)");
    Put("#func27:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val21)");
    Put("#func28:CQuarnSrchValMore( _val21, _val20, &_val22)");
    Put("#func29:CQuarnSrchBreak( _val22)");
    Put("; and in the chord before");
    Put("#func13:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)");
    Put("#func14:CQuarnSrchGetChord(_evnt2, &_ary2, &_val10)");
    Put("#func15:CQuarnSrchClrAllArrayEvnt()");
    Put("#func16:CQuarnSrchPutArrayEvntAry( _ary2, &_val11)");
    Put("#func18:CQuarnSrchRmvArrayEvntType( 2, 60, &_val13)");
    Put("#func19:CQuarnSrchValCmp( _val13, 1, 0, &_val15)");
    Put("#func20:CQuarnSrchBreak( _val15)");
    Put("#func17:CQuarnSrchGetArrayEvnt(0, &_evnt3)");
    Put("#func21:CQuarnSrchGetNoteInfo( _evnt3, 6, &_val12)");
    Put("#func22:CQuarnSrchValCmp( _val12, 1, 0, &_val16)");
    Put("#func23:CQuarnSrchBreak( _val16)");
    Put("#func24:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val17)");
    // ValMore is strict, so taking one off lets a p note of exactly 120 ticks pass.
    Put("#val19:_val14 - 1");
    Put("#func25:CQuarnSrchValMore( _val17, _val19, &_val18)");
    Put("#func26:CQuarnSrchBreak( _val18)");
    // Read from the chord head _evnt2, which need not be the kept note _evnt3.
    Put("#val23:_evnt2.Prob35");
    Put("#func30:CQuarnSrchBreak( _val23)");
    Put("#prob:1");
    Put("#func31:CQuarnSrchSelType( 1, _val21, 240, &_val24)");
    // The curve hangs on the kept note, since the chord head may be a grace note.
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_evnt1}, 15, 74, 0, _val24, -25, 0, 3, 10)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"登録和音\", _val6)");
    return 1;
}
