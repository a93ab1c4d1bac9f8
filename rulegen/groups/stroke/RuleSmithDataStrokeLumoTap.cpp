// The body tap of a Lumo guitar on beats 2 and 4: set 255 finds the chord
// heads in the first half of beat 1 or 3 of a 4/4 bar that end inside
// their beat and are followed by a chord in the second half of the next
// beat, and leaves the tap key as their Prob (the keys cycle through K,
// K + 1, K + 2, K - 1); set 239 creates the tap note on the head of that
// next beat unless expression or pitch bend interferes.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

namespace {

using Lines = const char* const[];

// With 60 ticks added, an onset slightly early counts in the beat it leads into: 10 ticks before
// beat 3 reads as beat 3, tick 50. A tick below 240 then means less than 180 ticks after the beat.
// The end has 20 ticks taken off instead, so a note of 480 from the beat reads as 460, still
// inside, and one of 500 does not. A next chord 240 ticks into its beat reads as 300 and passes.
// Function numbers 29 to 31 are skipped because the builder uses them for the key.
constexpr Lines kTapPlace = {
    "#val36:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val36)",
    "; not in the range handled above C6",
    "#val40:_thisEvnt.Prob299",
    "#func2:CQuarnSrchBreak( _val40)",
    "; no tap where the half-group body tap put one before the next chord",
    "#func3:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val35)",
    "#val19:_evnt4.Prob225",
    "#val27:1 - (_val19 * _val35)",
    "#func4:CQuarnSrchBreak( _val27)",
    "; 4/4 only; every position with 60 ticks of allowance for played timing",
    "#val1:_thisEvnt.Time + 60",
    "#func5:CQuarnSrchMstrMeter( _val1, &_val5, &_val6)",
    "#func6:CQuarnSrchValCmp( _val5, 4, 0, &_val7)",
    "#func7:CQuarnSrchValCmp( _val6, 2, 0, &_val8)",
    "#val9:_val7 * _val8",
    "#func8:CQuarnSrchBreak( _val9)",
    "; the first half of an odd beat",
    "#func9:CQuarnSrchTimeToMeas( _val1, &_str1)",
    "#func10:CQuarnSrchMeasToBeat( _str1, &_val3)",
    "#func11:CQuarnSrchMeasToTick( _str1, &_val4)",
    "#func12:CQuarnSrchRem( _val3, 2, &_val15)",
    "#func13:CQuarnSrchValCmp( _val15, 1, 0, &_val16)",
    "#func14:CQuarnSrchBreak( _val16)",
    "#func15:CQuarnSrchValLess( _val4, 240, &_val17)",
    "#func16:CQuarnSrchBreak( _val17)",
    "; the next chord head starts after this note, which ends in its own beat",
    "#func17:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val10)",
    "#func18:CQuarnSrchBreak( _val10)",
    "#val21:_thisEvnt.Time + _thisEvnt.Dur - 20",
    "#func19:CQuarnSrchOnTimeMore( _evnt1, _val21, &_val18)",
    "#func20:CQuarnSrchBreak( _val18)",
    "#func21:CQuarnSrchTimeToMeas( _val21, &_str3)",
    "#func22:CQuarnSrchMeasToBeat( _str3, &_val2)",
    "#func23:CQuarnSrchValCmp( _val2, _val3, 0, &_val12)",
    "#func24:CQuarnSrchBreak( _val12)",
    "; and lies in the second half of the following beat",
    "#val11:_evnt1.Time + 60",
    "#func25:CQuarnSrchTimeToMeas( _val11, &_str2)",
    "#func26:CQuarnSrchMeasToBeat( _str2, &_val13)",
    "#func27:CQuarnSrchMeasToTick( _str2, &_val14)",
    "#val22:_val3 + 1",
    "#func28:CQuarnSrchValCmp( _val13, _val22, 0, &_val23)",
    "#func32:CQuarnSrchBreak( _val23)",
    "#func33:CQuarnSrchValMore( _val14, 240, &_val24)",
    "#func34:CQuarnSrchBreak( _val24)",
    "; no tap after a soft chord: its loudest note against the part's mean velocity",
    "#func35:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val44)",
    "#func36:CQuarnSrchClrAllArrayEvnt()",
    "#func37:CQuarnSrchPutArrayEvntAry( _ary1, &_val39)",
    "#func38:CQuarnSrchEvaArrayEvntRng( 6, &_val46)",
    "#func39:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt5)",
    "#val28:_evnt5.Prob108",
};

// _val10 takes the allowance out again: an onset 10 ticks late reads as tick 70, and 480 - (70 -
// 60) = 470 lands on the beat; one 10 ticks early reads as 50 and gives 490. The tap spans _val14
// to _val13. Each interference result is multiplied by the switch _val31, so with 0 the term is 1
// and the test cannot stop the tap. Prob255 serves both as the gate and as the key of the new
// note. Registers of 100 and 80 scaled by 0.80 give a velocity of 72.
constexpr Lines kLumoTapNote = {
    "#val16:_thisEvnt.Prob255",
    "#func1:CQuarnSrchBreak( _val16)",
    "#val1:_thisEvnt.Time + 60",
    "#func2:CQuarnSrchTimeToMeas( _val1, &_str1)",
    "#func3:CQuarnSrchMeasToTick( _str1, &_val3)",
    "#func4:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val6)",
    "#func5:CQuarnSrchBreak( _val6)",
    "#val18:_thisEvnt.Prob255",
    "; the mean velocity of the two chord heads, scaled",
    "#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)",
    "#func7:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val8)",
    "#val9:(_val7 + _val8) / 2 * _val11",
    "; from this onset to the head of the next beat",
    "#val10:480 - (_val3 - 60)",
    "#val12:_thisEvnt.Time",
    "#val13:_val12 + _val19 + _val10",
    "#val14:_val12 + _val10",
    "; with the switch on: no control change 11 in the tap's span",
    "#func8:CQuarnSrchCcExist( _thisEvnt, _val14, _val13, 11, &_val15)",
    "#val17:1 - (_val15 * _val31)",
    "#func9:CQuarnSrchBreak( _val17)",
    "; no expression rising during the next chord",
    "#func10:CQuarnSrchGetAfctCc( _evnt1, 11, _evnt1.Time, &_val24)",
    "#val25:_evnt1.Time + _evnt1.Dur",
    "#func11:CQuarnSrchCcMaxMin( _evnt1, _evnt1.Time, _val25, 11, &_val26, &_val27, &_val28)",
    "#func12:CQuarnSrchValLess( _val24, _val27, &_val29)",
    "#val30:1 - (_val29 * _val31)",
    "#func13:CQuarnSrchBreak( _val30)",
    "; no pitch bend in the tap's span",
    "#func14:CQuarnSrchPbExist( _thisEvnt, _val14, _val13, &_val22)",
    "#val23:1 - (_val22 * _val31)",
    "#func15:CQuarnSrchBreak( _val23)",
    "#prob:1",
    "#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val10, _val19, _val18, _val9)",
    "#func16:CQuarnSrchProbWrkPre2( 239, _thisEvnt, &_evnt7, &_val20)",
    "#val21:1 - _val20",
    "#exp2:_val21:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoTap2_4_***\", 239)",
};

} // namespace

// kTapPlace leaves the chord's loudest velocity in _val46 and the part's mean in _val28 for the
// lines that follow it. The Prob line must come after the key selection, since _val38 is its
// value, and set 239 reads that value back as Prob255.
int CRuleSmithDataStroke::MakeEvaLumoTap2_4()
{
    // The key cycle is written as numbers: K - 1 starts it and follows K + 2.
    const int key = m_cLumoTap24Key;
    Head(255, "evaLumoTap2_4", 0);
    Put(";");
    Put("; Chord heads after which a body tap belongs on beat 2 or 4; the Prob is the tap key.");
    Put(";");
    PutLines(kTapPlace);
    // A mean of 80 and a factor of 0.90 give a limit of 72: a loudest note of 73 goes on, one of
    // 72 stops.
    PutF("#val34:_val28 * %6.2lf", Finite(m_dLumoTap24VeloMin, "m_dLumoTap24VeloMin"));
    Put("#func40:CQuarnSrchValMore( _val46, _val34, &_val37)");
    Put("#func41:CQuarnSrchBreak( _val37)");
    Put("; the key: the one after the latest earlier tap's");
    Put("#func42:CQuarnSrchProbWrkPre2( 255, _thisEvnt, &_evnt2, &_val29)");
    Put("#val30:_evnt2.Prob255");
    // Without an earlier tap _val29 is 0 and K - 1 stands in, so adding 1 makes the first key K.
    // With K = 60 the keys run 60, 61, 62; the next sum, 63, equals K + 3 and is replaced by 59,
    // after which 60 follows again.
    PutF("#func29:CQuarnSrchSelSw( _val29, %d, _val30, &_val31)", key - 1);
    Put("#val32:_val31 + 1");
    PutF("#func30:CQuarnSrchValCmp( _val32, %d, 0, &_val33)", key + 3);
    PutF("#func31:CQuarnSrchSelSw( _val33, _val32, %d, &_val38)", key - 1);
    Put("#prob:_val38 ; BodyTappingKey");
    Put("; no further tap on the notes of the exclusion span, for this set and set 232");
    Put("#func43:CQuarnSrchClrAllArrayEvnt()");
    // The setting counts quarter notes of 480 ticks, so 4 gives a span of 1920 ticks, one 4/4 bar
    // from this onset.
    PutF("#val42:_thisEvnt.Time + (480 * %d)", static_cast<int>(m_ulLumoTap24ExcArea));
    Put("#func44:CQuarnSrchPutArrayEvntAreaWrk( _thisEvnt.Time, _val42, &_val43)");
    Put("#func45:CQuarnSrchGetArrayEvntAry( &_ary2, &_val41)");
    Put("#func46:CQuarnSrchSetSearchedAryThis( _val38, _ary2)");
    Put("#func47:CQuarnSrchSetSearchedAry( _val38, 232, _ary2)");
    Put("#func48:CQuarnSrchProbWrkPre2( 255, _thisEvnt, &_evnt3, &_val25)");
    Put("#val26:1 - _val25");
    Put("#exp1:_val26:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでevaLumoTap2_4_***\", 255)");
    return 1;
}

// Depends on set 255 having left a key on the note; without one the first break ends the rule. The
// three settings go out before kLumoTapNote, which reads _val31 in its interference tests, _val19
// as the tap's length and _val11 as the velocity scale.
int CRuleSmithDataStroke::MakeLumoTap2_4()
{
    Head(239, "LumoTap2_4", 0);
    Put(";");
    Put("; The body tap on the head of the beat after a chord head that set 255 chose.");
    Put(";");
    PutF("#val31:%d", m_bLumoTap24ExvCc);
    PutF("#val19:%d", static_cast<int>(m_ulLumoTap24Dur));
    PutF("#val11:%5.2lf", Finite(m_dLumoTap24VeloMul, "m_dLumoTap24VeloMul"));
    PutLines(kLumoTapNote);
    return 1;
}
