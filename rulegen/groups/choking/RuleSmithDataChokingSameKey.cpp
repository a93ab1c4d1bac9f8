// Bends and slides into a note whose key repeats: a long note after one of
// the same key (100 / 82), and a note that the next one repeats on another
// string, the line going on upward there (4 / 80).

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

// Emits the rule text of four sets, in two pairs where a bend and its slide twin share one writer
// and a flag picks the set number, the mark bits and the timing settings. No note is examined in
// C++: the lines written here become tests that the rule text runs on a note, and a
// CQuarnSrchBreak gives the note up when its value is 0. Both writers put the tests first, then
// the claims, then the curve. That order matters, since a note marked before a failing test would
// stay closed to other sets without getting a curve.
int CRuleSmithDataChoking::MakeChoSameLong() { return WriteSameLong(false); }

int CRuleSmithDataChoking::MakeSlideSameLong() { return WriteSameLong(true); }

int CRuleSmithDataChoking::MakeChoSameUp() { return WriteSameUp(false); }

int CRuleSmithDataChoking::MakeSlideSameUp() { return WriteSameUp(true); }

// The times are scaled here and written as factors of _thisEvnt.Prob22 with two decimals, so a
// very small change to a setting may not reach the text. The numbers after #val and #func belong
// to the whole set, so a new line needs one that its form does not use yet.
int CRuleSmithDataChoking::WriteSameLong(bool slide)
{
    const double gTime = Num(m_dChoLongNoteGTime, "m_dChoLongNoteGTime");
    const double onset = slide ? Scaled(m_dChoLongNoteSldOnTime, "m_dChoLongNoteSldOnTime", m_dQedSlideDelay,
                                        m_dQedSlideDelayBase)
                               : Scaled(m_dChoLongNoteOnTime, "m_dChoLongNoteOnTime", m_dQedChoDelay,
                                        m_dQedChoDelayBase);
    const double end = slide ? Scaled(m_dChoLongNoteSldOfTime, "m_dChoLongNoteSldOfTime", m_dQedSlideTime,
                                      m_dQedSlideTimeBase)
                             : Scaled(m_dChoLongNoteOfTime, "m_dChoLongNoteOfTime", m_dQedChoTime, m_dQedChoTimeBase);
    const int setNo = slide ? 82 : 100;
    const char* name = slide ? "slideSameLong" : "choSameLong";
    // The mark this set claims its notes with: slide head or choking.
    const int mark = slide ? 11 : 3;

    Begin(setNo, name,
          slide ? "slide into a long note that repeats the key before it"
                : "bend a long note that repeats the key before it");
    Put("#dir:1");
    PutF("#exv:%d", mark);
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#val15:_thisEvnt.Prob22");
    Put(";   no chord, no overlap, no pitch bend already there");
    // A product of (1 - flag) terms is 1 only while all the flags are 0, so one flag set on either
    // of the two notes stops the set.
    Put("#val13:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)");
    Put("#val14:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)");
    if (slide) {
        // The slide form needs _val29 for its bit 11 test further down, so its product goes to
        // _val34.
        Put("#val35:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
        Put("#val34:_val13 * _val14 * _val35");
        Put("#func2:CQuarnSrchBreak( _val34)");
    } else {
        Put("#val30:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
        Put("#val29:_val13 * _val14 * _val30");
        Put("#func2:CQuarnSrchBreak( _val29)");
    }
    Put("#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val19)");
    // A slide needs both bit 3 and bit 11 free on this note, while a bend looks at bit 3 alone.
    if (slide) {
        Put("#func29:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val29)");
        Put("#val22:(1 - _val19) * (1 - _val29)");
    } else {
        Put("#val22:1 - _val19");
    }
    Put("#func13:CQuarnSrchBreak( _val22)");
    // Keeps a run of equal notes from chaining: once the second of three has been claimed it
    // carries the mark, so the third finds it on the note before and stops.
    PutF("#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, %d, &_val23)", mark);
    Put("#val24:1 - _val23");
    Put("#func19:CQuarnSrchBreak( _val24)");
    Put("#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val20)");
    Put("#val21:1 - _val20");
    Put("#func10:CQuarnSrchBreak( _val21)");
    Put("#val25:_evnt1.Prob35");
    Put("#func20:CQuarnSrchBreak( _val25)");
    Put("#val26:_evnt1.Prob34");
    Put("#func21:CQuarnSrchBreak( _val26)");
    Put(";   the same key, and a long note");
    Put("#val2:_thisEvnt.Key");
    Put("#func7:CQuarnSrchKeyCmp( _evnt1, _val2, &_val4)");
    Put("#func8:CQuarnSrchBreak( _val4)");
    // The gate is a lower bound: with Prob22 at 480 and a factor of 0.50, the note must be longer
    // than 240.
    PutF("#val7:_val15 * %5.2lf", gTime);
    Put("#func3:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val7, &_val8)");
    Put("#func84:CQuarnSrchBreak( _val8)");
    Put(";   the curve's span after the note-on, which must fit into the note");
    Put("#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val1)");
    PutF("#val27:_val15 * %5.2lf", onset);
    PutF("#val6:_val15 * %5.2lf", end);
    // Keeps 20 free at the end of the note. With a length of 480, an onset of 48 and an end of
    // 120, _val9 is 412, the end stays 120 and passes as more than 48.
    Put("#val9:_val1 - _val27 - 20");
    Put("#func1:CQuarnSrchValMore( _val9, 0, &_val3)");
    Put("#func25:CQuarnSrchBreak( _val3)");
    Put("#func16:CQuarnSrchLim( _val6, 0, _val9, &_val16)");
    Put("#func23:CQuarnSrchValMore( _val16, _val27, &_val28)");
    Put("#func24:CQuarnSrchBreak( _val28)");
    if (slide)
        PutSlideMinDur(28, 30, 30, 31, 32, 31, 33, 32);
    PutF("#prob:exv%d,exv24:1", mark);
    PutF("#func14:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    // The note before gets the mark but not bit 24, because the curve lies on this note alone.
    PutF("#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, %d, 1)", mark);
    Put("#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)");
    Put(";   the velocity grows unless a stress set has set it");
    Put("#func26:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val5)");
    // The factor becomes 0 when bit 1 is set and 1 when it is clear. With a velocity of 90 and a
    // setting of 10, the result is 90 or 100.
    PutF("#val12:(_val5*%5.2lf) + (1-_val5)", 0.0);
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val11)");
    PutF("#val10:_val11 + (%d * _val12)", m_sChoLongNoteVelo);
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val10)");
    // This set passes its curve member as the end offset and 0 as the curve.
    if (slide) {
        // A start offset of 0 drops only the curve: the claims and the velocity change are already
        // in the text by now and still apply.
        const int startAdd = SlideStartAdd(m_iChoLongNoteOnAdd, onset);
        if (startAdd == 0) {
            PutNoSlideComment();
        } else if (SlideKind() == 2) {
            // The leading ;; turns the curve into a comment of the rule text, so for this kind the
            // line after it does the work.
            PutF(";; #exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, %d, %d, 0, 1)", startAdd,
                 m_sChoLongNoteSldCrv);
            Put("#func27:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)  ; the voice's slide layer");
        } else {
            PutF("#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, %d, %d, 0, 1)", startAdd,
                 m_sChoLongNoteSldCrv);
        }
    } else if (VoiceKind() == 1) {
        Put(";; #exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val27, _val16, -150, -5, 0, 10)");
        Put("#func27:CQuarnSrchPutGenType( 1, _thisEvnt, 7)  ; the choking channel of the tune");
    } else {
        PutF("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val27, _val16, %d, %d, 0, 10)", m_iChoLongNoteOnAdd,
             m_sChoLongNoteCrv);
    }
    // The numbers handed over must be free in both forms; 17 and 18 are not used by the lines
    // above.
    PutFirstHit(17, "_evnt2", 17, 18, 2);
    return 1;
}

// Looks at four notes in a row: the one before, this one and the two after it. The curve goes on
// this note, and the one before is marked only if it is close and has the same key.
int CRuleSmithDataChoking::WriteSameUp(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    const double onset = t.curveOnset, end = t.curveLength;
    const int setNo = slide ? 80 : 4;
    const int mark = slide ? 11 : 3;

    Begin(setNo, slide ? "slideSameUp" : "choSameUp",
          slide ? "slide into a note that the next one repeats on another string"
                : "bend into a note that the next one repeats on another string");
    Put("#dir:1");
    Put(slide ? "#exv:3,11,24" : "#exv:3,24");
    // _evnt3 is left out because PutFirstHit takes it at the end.
    Put("#evnt1:_thisEvnt.WrkNext");
    Put("#evnt2:_evnt1.WrkNext");
    Put("#evnt4:_thisEvnt.WrkPre");
    // Only the bend reads its start offset from _val3. The slide form uses _val3 for the bit 11
    // test and passes its offset to PutOneNoteSlide.
    if (!slide)
        PutF("#val3:%d", m_iChoLick1OnAdd);
    Put("#val16:1 - _thisEvnt.Prob24");
    Put("#val19:1 - _thisEvnt.Prob409");
    if (slide) {
        Put("#val11:1 - _thisEvnt.Prob274");
        Put("#val27:_val16 * _val19 * _val11");
    } else {
        Put("#val5:1- _thisEvnt.Prob274");
        Put("#val27:_val16 * _val19 * _val5");
    }
    Put("#func11:CQuarnSrchBreak( _val27)");
    Put("#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val101)");
    Put("#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val28)");
    if (slide) {
        Put("#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val3)");
        Put("#val102:(1-_val101)*(1-_val28)*(1-_val3)");
    } else {
        Put("#val102:(1-_val101)*(1-_val28)");
    }
    Put("#func60:CQuarnSrchBreak( _val102)");
    Put("#val4:_thisEvnt.Prob35");
    Put("#func80:CQuarnSrchBreak( _val4)");
    Put("#val44:_evnt1.Prob35");
    Put("#func81:CQuarnSrchBreak( _val44)");
    Put("#val6:_thisEvnt.Prob34");
    Put("#func82:CQuarnSrchBreak( _val6)");
    Put("#val46:_evnt1.Prob34");
    Put("#func83:CQuarnSrchBreak( _val46)");
    Put(";   the next note repeats the key on another string; the one after stays on that string, not lower");
    Put("#val7:_thisEvnt.Key");
    Put("#func3:CQuarnSrchKeyCmp( _evnt1, _val7, &_val8)");
    Put("#func84:CQuarnSrchBreak( _val8)");
    Put("#val1:_thisEvnt.Gen");
    Put("#val2:_evnt1.Gen");
    Put("#func13:CQuarnSrchValCmp( _val1, _val2, 0, &_val29)");
    // Inverted, so equal strings fail here, while the same comparison of the next two notes
    // further down is used as it is and demands equal strings.
    Put("#val30:1 - _val29");
    Put("#func14:CQuarnSrchBreak( _val30)");
    Put("#val9:_evnt1.Key");
    Put("#func4:CQuarnSrchKeyLess( _evnt2, _val9, &_val10)");
    // Not lower includes equal: after a next note of key 62, a key of 62 or 64 passes and 60 stops
    // the set.
    Put("#val31:1 - _val10");
    Put("#func7:CQuarnSrchBreak( _val31)");
    Put("#val12:_evnt1.Gen");
    Put("#val13:_evnt2.Gen");
    Put("#func5:CQuarnSrchValCmp( _val12, _val13, 0, &_val14)");
    Put("#func6:CQuarnSrchBreak( _val14)");
    Put(";   a close note of the same key before it that is already claimed stops the set");
    Put("#func8:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val24)");
    Put("#func15:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val24, 0, &_val25)");
    PutF("#func16:CQuarnSrchGetNoteInfoBit( _evnt4, 9, %d, &_val26)", mark);
    Put("#val33:_evnt4.Prob35");
    Put("#val34:_evnt4.Prob34");
    Put("#val35:_val25 * _val33 * _val34");
    // Gives 0 only when the key matches, both Prob flags hold and the mark is set. An unmarked
    // note before lets the set go on.
    Put("#val32:1 - (_val35 * _val26)");
    Put("#func17:CQuarnSrchBreak( _val32)");
    Put("#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val17)");
    Put("#val23:_thisEvnt.Prob22");
    PutF("#val36:_val23 * %5.2lf", onset);
    PutF("#val20:_val23 * %5.2lf", end);
    // A short note fails here: with a length of 100 and an onset of 60 only 20 remains, the span
    // is cut to 20, and 20 is not more than 60.
    Put("#val21:_val17 - _val36 -20");
    Put("#func22:CQuarnSrchValMore( _val21, 0, &_val38)");
    Put("#func23:CQuarnSrchBreak( _val38)");
    Put("#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)");
    Put("#func19:CQuarnSrchValMore( _val22, _val36, &_val37)");
    Put("#func21:CQuarnSrchBreak( _val37)");
    if (slide)
        PutSlideMinDur(26, 5, 27, 39, 40, 28, 41, 29);
    Put(slide ? "#prob:exv3,exv11,exv24:1" : "#prob:exv3,exv24:1");
    Put("#func52:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)");
    Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)");
    if (slide) {
        Put("#func24:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)");
        // _val35 takes the place of the constant 1 in the other claims, so a note before that is
        // of another key or not close stays unmarked.
        Put("#func25:CQuarnSrchPutNoteInfoBitType( _val35, _evnt4, 9, 11, 1)");
        PutOneNoteSlide("_val36, _val22", SlideStartAdd(m_iChoLick1OnAdd, onset), m_sChoLick1SldCrv, 18);
    } else {
        Put("#func18:CQuarnSrchPutNoteInfoBitType( _val35, _evnt4, 9, 3, 1)");
        if (VoiceKind() == 1) {
            Put(";; #exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val36, _val22, _val3, 0, 0, 10)");
            Put("#func1:CQuarnSrchPutGenType( 1, _thisEvnt, 7)  ; the choking channel of the tune");
        } else {
            PutF("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val36, _val22, _val3, 0, %d, 10)", m_sChoLick1Crv);
        }
    }
    PutFirstHit(2, "_evnt3", 15, 18, 2);
    return 1;
}
