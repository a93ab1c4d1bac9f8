// Pitch movement of long single brass notes, drawn from phrase-library
// bends: a shake of whole cycles from one beat in on a loud high note (set
// 210: the ornament a lead player puts on the top of a climb), else a delayed
// slow vibrato with its envelope over a half-depth fast one (211), else the
// fast one alone as a fine wavering (212). Bit 4 of note word 9 keeps the
// three, and the pitch-bend sets of other groups, off each other's notes.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// Nothing is computed here: the method writes a script that is run on one note, _thisEvnt. Each
// test ends in a value that is 1 for a note to keep, and that value goes to CQuarnSrchBreak. A
// test that finds a reason to drop the note is therefore turned round with 1 - x first.
int CRuleSmithDataBrass::MakeShake()
{
    Head(210, "Shake", 0);
    // The index line shows the set by this name.
    m_strSetName = "shake";
    Put("; single notes");
    Put("#val8:1 - _thisEvnt.Prob24");
    Put("#val9:1 - _thisEvnt.Prob404");
    Put("#val10:_val8 * _val9");
    Put("#func1:CQuarnSrchBreak( _val10)");
    PutF("#val1:%d  ; interval, cents", m_iShakeInterval);
    PutF("#val2:%5.2lf  ; shortest note, beats", m_dShakeDur);
    PutF("#val25:%5.2lf  ; time of a cycle, times", m_dShakeTimeMul);
    Put("; not a note another bend took");
    Put("#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val28)");
    Put("#val27:1 - _val28");
    Put("#func10:CQuarnSrchBreak( _val27)");
    Put("; a loud note high in the range: a lead player shakes the top of a climb, not every held note");
    Put("#val40:100  ; velocity, from this");
    Put("#val41:77  ; key, from this");
    Put("#val42:_thisEvnt.Velo");
    Put("#func13:CQuarnSrchValLess( _val42, _val40, &_val43)");
    Put("#val44:_thisEvnt.Key");
    Put("#func14:CQuarnSrchValLess( _val44, _val41, &_val45)");
    // The product works as an "and": velocity 100 with key 77 gives 1 * 1 = 1, while velocity 99
    // gives 0 at any key.
    Put("#val46:(1 - _val43) * (1 - _val45)");
    Put("#func15:CQuarnSrchBreak( _val46)");
    // A depth of 100 percent stands for 600 cents, so an interval of 200 gives 33.3.
    Put("#val12:(_val1 / 600) * 100");
    Put("; long enough");
    Put("#val3:_thisEvnt.Prob22");
    Put("#val4:_val3 * _val2");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val5)");
    Put("#func3:CQuarnSrchValLess( _val5, _val4, &_val6)");
    Put("#val7:1 - _val6");
    Put("#func4:CQuarnSrchBreak( _val7)");
    Put("#val11:1.00");
    Put("#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)");
    // The phrase is stretched with the tempo to keep its speed in seconds: at tempo 150 the ratio
    // is 1.25, and a cycle covers 1.25 times the beats it covers at 120.
    Put("#val15:(_val14/120)");
    Put("#val13:_val15 * 100");
    Put("#val26:_val13 * _val25");
    Put("; one cycle of the phrase, and more than one after the start");
    Put("#str1:ShakePb.MID");
    Put("#func6:CQuarnSrchGetSmfSize( _str1, &_val17)");
    Put("#val18:_val17  * _val15 * _val25");
    Put("#val16:_val3  * _val11");
    Put("#val21:_val5 -_val16");
    Put("#func7:CQuarnSrchValMore( _val21, _val18, &_val22)");
    Put("#func8:CQuarnSrchBreak( _val22)");
    Put("; whole cycles only");
    // The end is pulled back by the remainder. With a length of 1920, a start at 480 and a cycle
    // of 400, 1440 are left, the remainder is 240 and the shake ends at 1680, after three cycles.
    Put("#func9:CQuarnSrchRem( _val21, _val18, &_val23)");
    Put("#val24:_val5 -_val23");
    // A beat lasts 480 ms at tempo 125, so this factor turns milliseconds into 480ths of a beat;
    // at tempo 150 the 4.00 becomes 4.80.
    Put("#val19:4.00 * (_val14/125)");
    // The bit is set after the last break, so a note that fails a test stays free for the other
    // sets.
    Put("#func12:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 4, 1)");
    Put("#prob:1");
    Put("#exp3:CQuarnExpFileSmfContPb4( 1{_thisEvnt}, _str1, 22, _val16, _val24, _val12, _val26, _val19)");
    return 1;
}

// The head both vibrato sets share: exclusive with each other, not on a
// note another bend took, single notes only.
void CRuleSmithDataBrass::PutVibratoHead(int setNo, const char* name)
{
    // Values 10, 12 and 101 and functions 1, 23 and 50 are used up by this head; the calling sets
    // number their own lines around them.
    Head(setNo, name, 0);
    Put("#exv:4");
    Put("#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val101)");
    Put("#val12:1 - _val101");
    Put("#func23:CQuarnSrchBreak( _val12)");
    Put("#val10:(1-_thisEvnt.Prob24)*(1-_thisEvnt.Prob404)");
    Put("#func1:CQuarnSrchBreak( _val10)");
}

int CRuleSmithDataBrass::MakeBrassVib()
{
    PutVibratoHead(211, "BrassVib");
    Put("#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)");
    Put("#val15:(_val14/120)");
    Put("#val13:_val15 * 100");
    PutF("#val8:%d  ; the length follows the tempo", m_cTrpVibTempoDurSw);
    PutF("#val9:%d  ; delay and attack follow the tempo", m_cTrpVibTempoDelaySw);
    PutF("#val2:%5.2lf  ; shortest note, beats", m_dTrpVibDur);
    PutF("#val1:%3.0lf  ; depth, percent", m_dTrpVibMl);
    PutF("#val25:%5.2lf  ; time, times", m_dTrpVibTs);
    PutF("#val11:%5.2lf  ; delay, beats", m_dTrpVibSt);
    PutF("#val21:%3.0lf  ; random depth, percent", m_dTrpVibRnd);
    PutF("#val23:%5.2lf  ; attack, beats", m_dTrpVibAt);
    PutF("#val41:%3.0lf  ; release, ms", m_dTrpVibRt);
    PutF("#val24:%3.0lf  ; left plain at the end, ms", m_dTrpVibEt);
    PutF("#val27:%d  ; key scaling from this key", m_byTrpVibKsc);
    PutF("#val28:%7.4lf  ; per semitone", m_dTrpVibKsd);
    Put("#val29:  6.00  ; resolution, ms");
    Put("#val26:_val13 * _val25");
    // The switches choose between 1 and the tempo ratio. With the length switch on, a shortest
    // note of 2 beats becomes 3 at tempo 180, the same time in seconds.
    Put("#func6:CQuarnSrchSelSw( _val8, 1, _val15, &_val17)");
    Put("#func7:CQuarnSrchSelSw( _val9, 1, _val15, &_val18)");
    Put("; long enough");
    Put("#val3:_thisEvnt.Prob22");
    Put("#val4:_val3 * _val2 * _val17");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val5)");
    Put("#func3:CQuarnSrchValLess( _val5, _val4, &_val6)");
    Put("#val7:1 - _val6");
    Put("#func4:CQuarnSrchBreak( _val7)");
    Put("#val16:_val3  * _val11 * _val18");
    Put("#val30:_val3  * _val23 * _val18");
    Put("#val42:_val41 * (_val14/125)");
    Put("#val31:_val24 * (_val14/125)");
    Put("#val40:_val5  -  _val31");
    Put("#val19:_val29 * (_val14/125)");
    Put("#val20:_val19 * 2");
    Put("#val22:_val19 / _val25");
    Put("; room for the slow vibrato after delay and attack");
    Put("#val32:_val5 - _val16 - _val30");
    // This test is no break: a note without the room still gets the fast vibrato, since only the
    // slow export hangs on _val33.
    Put("#func8:CQuarnSrchValMore( _val32, _val20, &_val33)");
    Put("; deeper up the keys, by half at most, and a little at random");
    Put("#val34:_thisEvnt.Key - _val27");
    Put("#val35:_val34 *  _val28");
    Put("#func9:CQuarnSrchLim( _val35, -0.5, 0.5, &_val36)");
    Put("#val37:_val1 * _val21 * 0.01");
    Put("#func10:CQuarnSrchRnd( _val37 , &_val38)");
    // With depth 40, a key 12 above _val27 and 0.02 per semitone, _val36 is 0.24 and the depth
    // 49.6 before the random part; 40 semitones above, the limit holds it at 60.
    Put("#val39:( 1 + _val36 ) * _val1 + _val38");
    Put("#str1:TpFstVib.mid");
    Put("#str2:TpSlwVib.mid");
    Put("#prob:exv4:1");
    Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 4, 1)");
    Put("#exp1:_val33:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str2, 22, _val16, _val40, _val39, _val30, _val42, "
        "_val26, _val21, _val22)");
    // The fast vibrato covers the whole note and takes the plain tempo ratio, so m_dTrpVibTs does
    // not change its speed.
    Put("#exp3:CQuarnExpFileSmfContPb4( 1{_thisEvnt}, _str1, 22, 0, _val5,  50 , _val13, _val20)");
    return 1;
}

int CRuleSmithDataBrass::MakeBrassUnstab()
{
    PutVibratoHead(212, "BrassUnstab");
    Put("; not a note the vibrato took");
    // The number is the one MakeBrassVib gives its set, so the two must change together. No
    // shortest length is asked for below, so short notes pass too.
    Put("#val43:_thisEvnt.Prob211");
    Put("#val44:1 - _val43");
    Put("#func12:CQuarnSrchBreak( _val44)");
    Put("#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)");
    Put("#val15:(_val14/120)");
    Put("#val13:_val15 * 100");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val5)");
    Put("#val29:  6.00  ; resolution, ms");
    Put("#val19:_val29 * (_val14/125)");
    Put("#val20:_val19 * 2");
    Put("#str1:TpFstVib.mid");
    Put("#prob:exv4:1");
    Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 4, 1)");
    Put("#exp3:CQuarnExpFileSmfContPb4( 1{_thisEvnt}, _str1, 22, 0, _val5,  50 , _val13, _val20)");
    return 1;
}
