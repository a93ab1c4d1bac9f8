// Figures that bend up and come back: a rise that returns to the note
// before it (11 / 84), a repeated note followed by one a small step lower
// (14 / 81), and a note played from the string bent at the note before it
// (15 / 87), and the pre-search that finds the last figure before set 15
// runs (37).

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

// Writes rule text for figures whose pitch falls again, so that two or three notes behave like one
// pull of the string. The writers take their times from ScaledLickTimes, test marks, strings and
// keys, and work out a time window on this note and, depending on the figure, on a neighbour. In
// bend form WriteSameDn and WriteDown finish through PutPitchBendTie, which reads value slots they
// must have filled beforehand. The pre-search works apart from them: it takes limits from the
// Common group, judges three earlier notes and passes on a score.
int CRuleSmithDataChoking::MakeChoUpUpDn() { return WriteUpUpDn(false); }

int CRuleSmithDataChoking::MakeSlideUpUpDn() { return WriteUpUpDn(true); }

int CRuleSmithDataChoking::MakeChoSameDn() { return WriteSameDn(false); }

int CRuleSmithDataChoking::MakeSlideSameDn() { return WriteSameDn(true); }

int CRuleSmithDataChoking::MakeChoDown() { return WriteDown(false); }

int CRuleSmithDataChoking::MakeSlideDown() { return WriteDown(true); }

// Picks the four time factors of one form. The curve pair shapes the move into a note, the bend
// pair the move from one note to the next, and each value has its own scaling member and base.
// Callers differ in how they read curveLength: WriteSameRest and WriteUpSame treat it as an end
// counted from the note-on, while WriteSameDn and WriteDown add the onset to it. A change of
// meaning here reaches both files.
CRuleSmithDataChoking::LickTimes CRuleSmithDataChoking::ScaledLickTimes(bool slide) const
{
    LickTimes t;
    if (slide) {
        t.curveOnset = Scaled(m_dChoLick1SldOnTime, "m_dChoLick1SldOnTime", m_dQedSlideDelay, m_dQedSlideDelayBase);
        t.curveLength = Scaled(m_dChoLick1SldOfTime, "m_dChoLick1SldOfTime", m_dQedSlideTime, m_dQedSlideTimeBase);
        t.bendOnset = Scaled(m_dChoLick1SldBendOnTime, "m_dChoLick1SldBendOnTime", m_dQedSlideContDelay,
                             m_dQedSlideContDelayBase);
        t.bendLength = Scaled(m_dChoLick1SldBendOffTime, "m_dChoLick1SldBendOffTime", m_dQedSlideContTime,
                              m_dQedSlideContTimeBase);
    } else {
        t.curveOnset = Scaled(m_dChoLick1OnTime, "m_dChoLick1OnTime", m_dQedChoDelay, m_dQedChoDelayBase);
        t.curveLength = Scaled(m_dChoLick1OfTime, "m_dChoLick1OfTime", m_dQedChoTime, m_dQedChoTimeBase);
        t.bendOnset =
            Scaled(m_dChoLick1BendOnTime, "m_dChoLick1BendOnTime", m_dQedChoContDelay, m_dQedChoContDelayBase);
        t.bendLength =
            Scaled(m_dChoLick1BendOffTime, "m_dChoLick1BendOffTime", m_dQedChoContTime, m_dQedChoContTimeBase);
    }
    return t;
}

// Relies on slots of the calling set: _val21 is the bend height in cents and _val36 its negative,
// _val35 the step down in semitones, _val50 and _val51 the window on this note. It writes
// expressions 1, 3, 5 and 7, which the callers keep free by using 2 and 6 themselves.
void CRuleSmithDataChoking::PutPitchBendTie(int setNo)
{
    // The lick family's form member picks how the bent note returns: tied
    // by pitch bend and released (0), a guitar slide (1), or nothing.
    if (m_sChoLick1Type == 0) {
        // For keys 64 then 62, _val35 is -2 and the note before is fingered at 62. Its curve of
        // about 200 cents, written by the caller, brings it back to the sound of 64.
        Put("#exp1:CQuarnExpKeySft( 1{_evnt1}, _val35)");
        Put("#exp7:CQuarnExpArraySlurPb( 2{_evnt1 , _thisEvnt}, 3)");
        // This note has to begin at the height the note before ended on, so _val21 stands as both
        // start and end value from 0 to 20. The next line then takes it down by the same amount:
        // with 200 held and -200 added it lands on its own key.
        Put("#exp5:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, 0, 20, _val21, _val21, 0, 100)");
        PutF("#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, %d, 10)", m_sChoLick3Crv);
    } else if (m_sChoLick1Type == 1) {
        PutF("#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, %d, %d, 10)", m_sChoLick3SldCrv,
             m_sChoLick3SldCrv2);
    } else {
        // The leading semicolon makes this a remark in the rule text, so the set still gets its
        // tests and marks. The set number serves this message alone.
        PutF(";   set %d: no expression for this lick form", setNo);
    }
}

// Follows four notes, _evnt2, _evnt1, this one and _evnt3, with this note at the top. The move up
// lies between _evnt1 and this note, the return between this note and _evnt3, so marks and
// expressions cover those three while _evnt2 is only tested.
int CRuleSmithDataChoking::WriteUpUpDn(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    Begin(slide ? 84 : 11, slide ? "slideUpUpDn" : "choUpUpDn",
          slide ? "slide up a step on one string and slur back to the note before"
                : "bend up a step on one string and release back to the note before");
    Put("#dir:1");
    Put(slide ? "#exv:11,8,23" : "#exv:3,8,23");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_evnt1.WrkPre");
    Put("#evnt3:_thisEvnt.WrkNext");
    if (slide) {
        // Reached by Next, while _evnt3 is reached by WrkNext. Mark 7 is written through this one
        // and mark 11 through the other, so the two names should not be merged.
        Put("#evnt5:_thisEvnt.Next");
        Put("#val4:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24) * (1 - _evnt3.Prob24)");
        Put("#val5:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409) * (1 - _evnt3.Prob409)");
        Put("#val2:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274) * (1 - _evnt3.Prob274)");
        Put("#val6:_val4 * _val5 * _val2");
        Put("#func4:CQuarnSrchBreak( _val6)");
        Put("#func5:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 24, &_val34)");
        Put("#val8:(1-_val34)");
    } else {
        Put("#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)");
        Put("#val6:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)");
        Put("#val4:(1 - _thisEvnt.Prob274)  * (1 - _evnt1.Prob274)");
        // Kept as the bend form has always been written: the pitch-bend
        // factor is worked out but left out of the break.
        Put("#val7:_val5 * _val6");
        Put("#func6:CQuarnSrchBreak( _val7)");
        // The bend ties three notes together, so mark 3 must be clear on each of them; the same
        // three receive it further down.
        Put("#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val2)");
        Put("#func10:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val16)");
        Put("#func5:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 3, &_val34)");
        Put("#val8:(1-_val2)*(1-_val16)*(1-_val34)");
    }
    Put("#func28:CQuarnSrchBreak( _val8)");
    // Mark 8 goes on a note that leads on to the next and mark 23 on a note that is led to. The
    // top note does both, so it must be free of both; _evnt1 must be free of 8 and _evnt3 of 23.
    Put("#func19:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val3)");
    Put("#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)");
    Put("#val10:(1-_val3)*(1-_val14)");
    Put("#func20:CQuarnSrchBreak( _val10)");
    Put("#func22:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val38)");
    if (slide) {
        Put("#func24:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 23, &_val35)");
        Put("#val39:(1-_val38)*(1-_val35)");
        Put("#func23:CQuarnSrchBreak( _val39)");
        Put("#func54:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 7, &_val7)");
        Put("#func55:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val20)");
        Put("#func2:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val1)");
        Put("#val36:(1-_val7)*(1-_val20)*(1-_val1)");
    } else {
        Put("#val39:1-_val38");
        Put("#func23:CQuarnSrchBreak( _val39)");
        Put("#func24:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 23, &_val35)");
        Put("#val36:1-_val35");
    }
    Put("#func26:CQuarnSrchBreak( _val36)");
    Put("#val40:_evnt1.Prob35");
    Put("#func21:CQuarnSrchBreak( _val40)");
    Put("#val37:_evnt2.Prob35");
    Put("#func29:CQuarnSrchBreak( _val37)");
    Put("#val42:_thisEvnt.Prob35");
    Put("#func30:CQuarnSrchBreak( _val42)");
    Put("#val41:_evnt1.Prob34");
    Put("#func25:CQuarnSrchBreak( _val41)");
    Put("#val46:_evnt2.Prob34");
    Put("#func31:CQuarnSrchBreak( _val46)");
    Put("#val47:_thisEvnt.Prob34");
    Put("#func32:CQuarnSrchBreak( _val47)");
    Put("#val24:_evnt1.Prob38");
    Put("#func50:CQuarnSrchBreak( _val24)");
    Put("#val25:_thisEvnt.Prob38");
    Put("#func51:CQuarnSrchBreak( _val25)");
    Put(";   four notes on one string: rising, then back to the second");
    Put("#val48:_evnt2.Gen");
    Put("#val49:_evnt1.Gen");
    Put("#val50:_thisEvnt.Gen");
    Put("#val51:_evnt3.Gen");
    // Compares the string of this note with the three others. One different Gen makes the product
    // 0, so 2, 2, 2, 3 fails.
    Put("#func33:CQuarnSrchValCmp( _val50, _val48, 0, &_val52)");
    Put("#func47:CQuarnSrchValCmp( _val50, _val49, 0, &_val53)");
    Put("#func48:CQuarnSrchValCmp( _val50, _val51, 0, &_val54)");
    Put("#val55:_val52*_val53*_val54");
    Put("#func34:CQuarnSrchBreak( _val55)");
    // The second note's key is the reference for the others. Keys 60, 62, 64, 62 pass: 60 is
    // lower, 64 is higher and the last equals 62. With 60, 62, 64, 60 the return test fails.
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val56)");
    Put("#func35:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val56, &_val57)");
    Put("#func36:CQuarnSrchBreak( _val57)");
    Put("#func37:CQuarnSrchNoteInfoValMore( _thisEvnt, 2, _val56, &_val58)");
    Put("#func38:CQuarnSrchBreak( _val58)");
    Put("#func39:CQuarnSrchNoteInfoValCmp( _evnt3, 2, _val56, 0, &_val59)");
    Put("#func40:CQuarnSrchBreak( _val59)");
    // The widest step up: two semitones bent (one when the form member is
    // not 0), three slid.
    Put(slide ? "#val60:_val56 + 4" : m_sChoLick1Type == 0 ? "#val60:_val56 + 3" : "#val60:_val56 + 2");
    // The comparison is strict, so the limit is one more than the widest step. From 62 with + 3
    // the limit is 65: a top note of 64 passes and 65 does not.
    Put("#func41:CQuarnSrchNoteInfoValLess( _thisEvnt, 2, _val60, &_val61)");
    Put("#func42:CQuarnSrchBreak( _val61)");
    if (slide) {
        Put("#prob:exv11,exv8,exv23:1");
        Put("#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)");
        Put("#func8:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _evnt5, 9, 7, 1)");
        Put("#func43:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)");
        Put("#func3:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 11, 1)");
    } else {
        Put("#prob:exv3,exv8,exv23:1");
        Put("#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)");
        Put("#func8:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)");
        Put("#func43:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 3, 1)");
    }
    // The middle note receives both marks, since it ends the first move and begins the second.
    // They match the tests on 8 and 23 above and keep these notes from being linked again.
    Put("#func9:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 8, 1)");
    Put("#func44:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
    Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
    Put("#func12:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 23, 1)");
    Put("#val33:_thisEvnt.Prob22");
    PutF("#val43:_val33 * %5.2lf", t.bendOnset);
    PutF("#val11:_val33 * %5.2lf", t.bendLength);
    Put("#func27:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val45)");
    // The length is cut to note info 1 less 20, then the onset is added and the end is cut to Dur.
    // With both at 80, an onset of 40 and a length of 90, the length becomes 60, the sum 100 and
    // the end 80.
    Put("#val12:_val45 - 20");
    Put("#func14:CQuarnSrchLim( _val11, 0, _val12, &_val13)");
    Put("#val27:_val13 + _val43");
    Put("#func52:CQuarnSrchLim( _val27, 0, _thisEvnt.Dur, &_val44)");
    if (slide) {
        PutF("#exp2:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val43, _val44, %d, %d, 1)", m_sChoLick3SldCrv,
             m_sChoLick3SldCrv2);
        Put("#exp3:CQuarnExpArraySlurPb(2{_thisEvnt , _evnt3}, 3)");
    } else {
        // The return takes place on the next note, so its end is limited by that note's own
        // length. Onset and wanted length are the ones already worked out for this note.
        Put("#func46:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val67)");
        Put("#val63:_val67 - 20");
        Put("#func45:CQuarnSrchLim( _val11, 0, _val63, &_val64)");
        Put("#val29:_val64 + _val43");
        Put("#func53:CQuarnSrchLim( _val29, 0, _evnt3.Dur, &_val66)");
        Put(";   the bend height: the step, a random detune and a fixed offset, in cents");
        Put("#func16:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val1)");
        Put("#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val9)");
        // The step is positive because this note is the higher one. A step of 2 with a detune of 3
        // and an offset of -5 gives 198 cents. The negative is taken from this sum, not drawn
        // afresh, so that the way down cancels the way up exactly.
        Put("#val28:_val9 - _val1");
        PutF("#func3:CQuarnSrchRnd( %d, &_val17)", m_sChoLick3PchRnd);
        PutF("#val15:_val28 * 100 + _val17 + %d", m_sChoLick3PchOfst);
        Put("#val30:-_val15");
        // The order over the tied notes is: rise on this note, hold on _evnt3 from 0 to 20 at the
        // height reached, then fall on _evnt3. Without the hold, the last note would not start
        // where the rise ended.
        Put("#exp2:CQuarnExpArrayTie( 3{_evnt1, _thisEvnt, _evnt3}, 7)");
        PutF("#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val43, _val44, 0, _val15, %d, 10)", m_sChoLick3Crv);
        Put("#exp4:CQuarnExpPitchCrv2( 1{_evnt3}, 1, 0, 20, _val15, _val15, 0, 100)");
        PutF("#exp5:CQuarnExpPitchCrv2( 1{_evnt3}, 1, _val43, _val66, 0, _val30, %d, 10)", m_sChoLick3Crv);
    }
    // Here _evnt3 already names the next note, so the helper is given _evnt4, unlike in the other
    // writers.
    PutFirstHit(49, "_evnt4", 22, 23, 1);
    return 1;
}

// Follows two equal notes and this lower one. The pull up belongs to _evnt1 and the way down to
// this note, so two windows are needed: a bad one on this note drops the figure, a bad one on
// _evnt1 only changes how that note begins.
int CRuleSmithDataChoking::WriteSameDn(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    Begin(slide ? 81 : 14, slide ? "slideSameDn" : "choSameDn",
          slide ? "slide into a repeated note and slur it a small step down"
                : "bend a repeated note from the step below it and release it onto the next");
    Put("#dir:1");
    Put(slide ? "#exv:7,23,24" : "#exv:3,24");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_evnt1.WrkPre");
    Put("#evnt4:_thisEvnt.WrkNext");
    Put("#evnt5:_evnt4.WrkNext");
    // Looks two notes ahead. Set 14 or 81 placed there would reach back over two notes and so
    // begin on this one; a hit in one of the three results gives a zero product and this note
    // yields. Each form asks for its own set numbers.
    if (slide) {
        Put("#evnt6:_thisEvnt.Next");
        Put("#val10:1 - _evnt5.Prob83");
        Put("#val30:1 - _evnt5.Prob81");
        Put("#val31:1 - _evnt5.Prob87");
    } else {
        Put("#val10:1 - _evnt5.Prob5");
        Put("#val30:1 - _evnt5.Prob14");
        Put("#val31:1 - _evnt5.Prob15");
    }
    Put("#val54:_val10 * _val30 * _val31");
    Put("#func21:CQuarnSrchBreak( _val54)");
    if (slide) {
        Put("#val37:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)");
        Put("#val38:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)");
        Put("#val13:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
        Put("#val43:_val37 * _val38 * _val13");
        Put("#func9:CQuarnSrchBreak( _val43)");
    } else {
        Put("#val37:(1-_thisEvnt.Prob24) * (1-_evnt1.Prob24)");
        Put("#val38:(1-_thisEvnt.Prob409) * (1-_evnt1.Prob409)");
        Put("#val56:(1- _thisEvnt.Prob274) * (1-_evnt1.Prob274)");
        Put("#val43:_val37 * _val38 * _val56");
        Put("#func9:CQuarnSrchBreak( _val43)");
        Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)");
        Put("#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val22)");
        Put("#func39:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 3, &_val60)");
        // Three notes are to get mark 3, the first of the equal pair included, so one that already
        // has it is enough to refuse.
        Put("#val13:(1-_val7)*(1-_val22)*(1-_val60)");
        Put("#func33:CQuarnSrchBreak( _val13)");
    }
    Put("#func24:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val8)");
    Put("#func17:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val19)");
    if (slide) {
        Put("#func23:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val7)");
        Put("#func39:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val60)");
        // Mark 8 on the note before means it already leads on to another note, and 24 that it
        // already has a curve. The slide also turns away notes bent or slid before, through marks
        // 3 and 11.
        Put("#val15:(1-_val8)*(1-_val19)*(1-_val7)*(1-_val60)");
    } else {
        Put("#val15:(1-_val8)*(1-_val19)");
    }
    Put("#func25:CQuarnSrchBreak( _val15)");
    if (slide)
        Put("#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9,  7, &_val22)");
    Put("#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val44)");
    if (slide) {
        Put("#func34:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val56)");
        Put("#val45:(1-_val22)*(1-_val44)*(1-_val56)");
    } else {
        Put("#val45:1-_val44");
    }
    Put("#func28:CQuarnSrchBreak( _val45)");
    Put("#val46:_evnt1.Prob35");
    Put("#func26:CQuarnSrchBreak( _val46)");
    Put("#val58:_evnt2.Prob35");
    Put("#func37:CQuarnSrchBreak( _val58)");
    Put("#val47:_evnt1.Prob34");
    Put("#func30:CQuarnSrchBreak( _val47)");
    Put("#val59:_evnt2.Prob34");
    Put("#func38:CQuarnSrchBreak( _val59)");
    Put("#val42:_evnt1.Prob38");
    Put("#func8:CQuarnSrchBreak( _val42)");
    Put(";   a repeated note, then this one a small step lower on the same string");
    // Only this note and the one before are compared by string. The first of the equal pair is
    // tested by key alone.
    Put("#val1:_thisEvnt.Gen");
    Put("#val2:_evnt1.Gen");
    Put("#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)");
    Put("#func12:CQuarnSrchBreak( _val20)");
    Put("#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)");
    Put("#func40:CQuarnSrchNoteInfoValCmp( _evnt2, 2, _val3, 0, &_val62)");
    Put("#func41:CQuarnSrchBreak( _val62)");
    // An open lower bound. From a key of 64 the bend form gets 61 and admits 62 and 63; the slide
    // gets 60 and admits 61 as well. The second comparison shuts out 64 itself, which would be a
    // third repeat.
    Put(slide ? "#val5:_val3 - 4" : "#val5:_val3 - 3");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)");
    Put("#func2:CQuarnSrchValMore( _val14, _val5, &_val6)");
    Put("#func1:CQuarnSrchValLess( _val14, _val3, &_val4)");
    Put("#val48:_val6 * _val4");
    Put("#func35:CQuarnSrchBreak( _val48)");
    Put("#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)");
    Put("#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)");
    Put("#val39:_thisEvnt.Prob22");
    PutF("#val16:_val39 * %5.2lf", t.bendLength);
    PutF("#val50:_val39 * %5.2lf", t.bendOnset);
    // The window on this note is decisive. With an onset of 30, note info 1 of 50 leaves 0, which
    // is not more than 0, and the figure is dropped.
    Put("#val17:_val52 - _val50 - 20");
    Put("#func46:CQuarnSrchValMore( _val17, 0, &_val57)");
    Put("#func47:CQuarnSrchBreak( _val57)");
    Put("#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)");
    Put("#val53:_val18 + _val50");
    Put("#func31:CQuarnSrchLim( _val53, 0, _thisEvnt.Dur, &_val51)");
    Put("#func42:CQuarnSrchValMore( _val51, _val50, &_val12)");
    Put("#func43:CQuarnSrchBreak( _val12)");
    PutF("#val24:_val39 * %5.2lf", t.curveLength);
    PutF("#val28:_val39 * %5.2lf", t.curveOnset);
    // Same steps for the note before, but the outcomes are kept as flags and not sent to a break,
    // because a short first note can still be played without its curve.
    Put("#val26:_val25 - _val28 - 20");
    Put("#func44:CQuarnSrchValMore( _val26, 0, &_val33)");
    Put("#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)");
    Put("#val49:_val27 + _val28");
    Put("#func29:CQuarnSrchLim( _val49, 0, _evnt1.Dur, &_val29)");
    Put("#func4:CQuarnSrchValMore( _val29, _val28, &_val9)");
    // _val32 is 1 when there is room and the end lies after the start; _val11 is its opposite.
    // With an onset of 30 and note info 1 of 45 the room is -5, so _val32 is 0 and _val11 is 1.
    Put("#val32:_val33*_val9");
    Put("#val11:1 - _val32");
    Put("#val34:_val3 - _val14");
    Put("#val35: - _val34");
    // For a step of two semitones _val35 is -2, and (-2 + -1) * 100 gives -300 cents measured from
    // the repeated note.
    if (slide) {
        // The slide into the repeated note starts a semitone below this
        // note; the lick's start offset is in cents and has no place here.
        PutF("#val55:(_val35 + %d) * 100", -1);
        Put("#prob:exv7,exv23,exv24:1");
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)");
        Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
        Put("#func48:CQuarnSrchPutNoteInfoBitType( 1, _evnt6, 9, 7, 1)");
        Put("#func33:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)");
        Put("#func36:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 24, 1)");
        Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
        Put("#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
        // Mark 11 is weighted by _val32 just as the slide below it is, so the note before is not
        // marked as slid into when its window was too short.
        Put("#func16:CQuarnSrchPutNoteInfoBitType( _val32, _evnt1, 9, 11, 1)");
        PutF("#exp2:_val32:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val55, 0, %d, 1)", m_sChoLick1SldCrv);
        Put("#exp1:CQuarnExpArraySlurPb( 2{_evnt1, _thisEvnt}, 3)");
    } else {
        Put(";   the bend height: the step, a random detune and a fixed offset, in cents");
        PutF("#func6:CQuarnSrchRnd( %d, &_val23)", m_sChoLick3PchRnd);
        PutF("#val21:_val34 * 100 + _val23 + %d", m_sChoLick3PchOfst);
        Put("#val55:_val35 * 100");
        Put("#prob:exv3,exv24:1");
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)");
        Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)");
        Put("#func36:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 3, 1)");
        Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
        Put("#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
        Put("#func16:CQuarnSrchPutNoteInfoBitType( _val32, _evnt1, 9, 24, 1)");
        // This line and the next exclude each other through _val32 and _val11. Given time, the
        // note before is pulled up from 0 to the height; otherwise it stands at full height from
        // its start, so that this note can still be released from there.
        PutF("#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, %d, 10)", m_sChoLick1Crv);
        Put("#exp6:_val11:CQuarnExpPitchCrv2( 1{_evnt1}, 1, 0, 20, _val21, _val21, 0, 100)");
        // Has to come before the call, as PutPitchBendTie reads _val36 for the way down.
        Put("#val36:-_val21");
        PutPitchBendTie(14);
    }
    // The events above skip from _evnt2 to _evnt4, which leaves _evnt3 free to be named here.
    PutFirstHit(7, "_evnt3", 40, 41, 4);
    return 1;
}

// Needs just the note before and this one, without a repeat in front. The note before that pair is
// examined only to settle whether it already belongs to a figure that returns to its key.
int CRuleSmithDataChoking::WriteDown(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    Begin(slide ? 87 : 15, slide ? "slideDown" : "choDown",
          slide ? "slide from the note before onto this one, a small step down on one string"
                : "play this note from the string bent at the note before it, a small step above");
    Put("#dir:1");
    Put(slide ? "#exv:11,24" : "#exv:3,24");
    Put("#evnt1:_thisEvnt.WrkPre");
    // Event numbers do not carry over from WriteSameDn: here _evnt4 is the note in front of the
    // pair and _evnt2 the one after this, there _evnt4 comes after and _evnt2 in front. Lines
    // copied between the two need renumbering.
    Put("#evnt4:_evnt1.WrkPre");
    Put("#evnt2:_thisEvnt.WrkNext");
    Put("#evnt5:_evnt2.WrkNext");
    // Kept as the set has always been written: the product of the figures
    // on the note after the next is formed and broken on nowhere.
    Put(slide ? "#val30:1 - _evnt5.Prob83" : "#val30:1 - _evnt5.Prob5");
    Put(slide ? "#val31:1 - _evnt5.Prob81" : "#val31:1 - _evnt5.Prob14");
    Put(slide ? "#val59:1 - _evnt5.Prob87" : "#val59:1 - _evnt5.Prob15");
    Put("#val63:_val30 * _val31 * _val59");
    Put("#val37:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)");
    Put("#val38:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)");
    if (slide) {
        Put("#val61:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
        Put("#val43:_val37 * _val38 * _val61");
    } else {
        Put("#val64:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
        Put("#val43:_val37 * _val38 * _val64");
    }
    Put("#func9:CQuarnSrchBreak( _val43)");
    Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)");
    Put(slide ? "#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val22)"
              : "#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val22)");
    Put("#val13:(1-_val7)*(1-_val22)");
    Put("#func33:CQuarnSrchBreak( _val13)");
    Put("#func24:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val8)");
    // The bend form refuses a note before that carries mark 24, since it will put a curve there
    // itself. The slide writes no curve on that note and asks for the bend mark 3 instead.
    if (slide) {
        Put("#func16:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val64)");
        Put("#val15:(1-_val8)*(1-_val64)");
    } else {
        Put("#func17:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val19)");
        Put("#val15:(1-_val8)*(1-_val19)");
    }
    Put("#func25:CQuarnSrchBreak( _val15)");
    Put("#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val44)");
    if (slide) {
        Put("#func17:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)");
        Put("#val45:(1-_val44)*(1-_val19)");
    } else {
        Put("#val45:1-_val44");
    }
    Put("#func28:CQuarnSrchBreak( _val45)");
    Put("#val46:_evnt1.Prob35");
    Put("#func26:CQuarnSrchBreak( _val46)");
    Put("#val47:_evnt1.Prob34");
    Put("#func30:CQuarnSrchBreak( _val47)");
    Put("#val58:_evnt1.Prob38");
    Put("#func37:CQuarnSrchBreak( _val58)");
    Put(";   this note a small step below the one before, on the same string");
    Put("#val1:_thisEvnt.Gen");
    Put("#val2:_evnt1.Gen");
    Put("#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)");
    Put("#func12:CQuarnSrchBreak( _val20)");
    Put("#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)");
    // Both forms stop at two semitones here, while the slide in WriteSameDn goes to three. From 64
    // the bound is 61, so 62 and 63 pass.
    Put("#val5:_val3 - 3");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)");
    Put("#func2:CQuarnSrchValMore( _val14, _val5, &_val6)");
    Put("#func1:CQuarnSrchValLess( _val14, _val3, &_val4)");
    Put("#val48:_val6 * _val4");
    Put("#func35:CQuarnSrchBreak( _val48)");
    // Catches a figure such as 62, 64, 62. _val57 is 1 when the note in front has this note's key
    // and its Prob35 and Prob34 are 1. If it also carries the form's mark, 1 - (1 * 1) is 0 and
    // the search ends; without the mark the figure goes ahead.
    Put("#func8:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val42)");
    Put("#func29:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val42, 0, &_val49)");
    PutF("#func31:CQuarnSrchGetNoteInfoBit( _evnt4, 9, %d, &_val53)", slide ? 11 : 3);
    Put("#val55:_evnt4.Prob35");
    Put("#val56:_evnt4.Prob34");
    Put("#val57:_val49 * _val55 * _val56");
    Put("#val54:1 - (_val57 * _val53)");
    Put("#func34:CQuarnSrchBreak( _val54)");
    Put("#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)");
    Put("#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)");
    Put("#val39:_thisEvnt.Prob22");
    PutF("#val16:_val39 * %5.2lf", t.bendLength);
    PutF("#val50:_val39 * %5.2lf", t.bendOnset);
    // As in WriteSameDn, a window on this note without room, or with an end not after its start,
    // drops the figure. The onset is taken off here and added back before the cut to Dur.
    Put("#val17:_val52 - _val50 - 20");
    Put("#func4:CQuarnSrchValMore( _val17, 0, &_val9)");
    Put("#func21:CQuarnSrchBreak( _val9)");
    Put("#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)");
    Put("#val60:_val18 + _val50");
    Put("#func38:CQuarnSrchLim( _val60, 0, _thisEvnt.Dur, &_val51)");
    Put("#func42:CQuarnSrchValMore( _val51, _val50, &_val33)");
    Put("#func43:CQuarnSrchBreak( _val33)");
    PutF("#val24:_val39 * %5.2lf", t.curveLength);
    PutF("#val28:_val39 * %5.2lf", t.curveOnset);
    Put("#val26:_val25 - _val28 - 20");
    Put("#func41:CQuarnSrchValMore( _val26, 0, &_val10)");
    Put("#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)");
    Put("#val62:_val27 + _val28");
    Put("#func39:CQuarnSrchLim( _val62, 0, _evnt1.Dur, &_val29)");
    Put("#func40:CQuarnSrchValMore( _val29, _val28, &_val32)");
    // The slots are not those of WriteSameDn: here _val11 is the combined flag for the note before
    // and _val12 its opposite, while there _val32 and _val11 hold them.
    Put("#val11:_val10 * _val32");
    Put("#val12:1 - _val11");
    // The step is positive for a falling pair: 64 to 62 gives 2, and _val35 is -2. In bend form
    // the helper uses the negative to shift the key of the note before.
    Put("#val34:_val3 - _val14");
    Put("#val35: - _val34");
    if (slide) {
        Put("#prob:exv11,exv24:1");
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)");
        Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)");
        Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
        Put("#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
        // Weighted by _val57, so the note in front is marked only when it shares this note's key
        // and passed its two tests. Otherwise it stays free for other figures.
        Put("#func36:CQuarnSrchPutNoteInfoBitType( _val57, _evnt4, 9, 11, 1)");
        // One expression spans both notes and uses the window of this note.
        PutF("#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, %d, %d, 1)", m_sChoLick3SldCrv,
             m_sChoLick3SldCrv2);
    } else {
        Put(";   the bend height: the step, a random detune and a fixed offset, in cents");
        PutF("#func6:CQuarnSrchRnd( %d, &_val23)", m_sChoLick3PchRnd);
        PutF("#val21:_val34 * 100 + _val23 + %d", m_sChoLick3PchOfst);
        Put("#val61:_val35 * 100");
        Put("#val36:-_val21");
        Put("#prob:exv3,exv24:1");
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)");
        Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)");
        Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
        Put("#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
        Put("#func16:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 24, 1)");
        Put("#func36:CQuarnSrchPutNoteInfoBitType( _val57, _evnt4, 9, 3, 1)");
        PutF("#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, %d, 10)", m_sChoLick1Crv);
        Put("#exp6:_val12:CQuarnExpPitchCrv2( 1{_evnt1}, 1, 0, 20, _val21, _val21, 0, 100)");
        // By now _val21, _val35, _val36, _val50 and _val51 are written, as the helper needs, and
        // its expression numbers are still unused.
        PutPitchBendTie(15);
    }
    PutFirstHit(7, "_evnt3", 40, 41, 4);
    return 1;
}

// Tests nothing but a mark on the current note. The figure lies entirely before it: _evnt2 and
// _evnt1 are the equal pair and _evnt11, directly before the current note, is the lower one. The
// result is then stored on the current note.
int CRuleSmithDataChoking::MakePreIsChokingLick3()
{
    // A group that was never linked reads the Common group's defaults.
    static const CRuleSmithDataCommon kUnlinked;
    // Bound by reference, so no copy is made. The fallback is static because the reference must
    // stay valid through the calls below; it is built once, on the first call.
    const CRuleSmithDataCommon& common = m_pCommon ? *m_pCommon : kUnlinked;

    Begin(37, "preIsChokingLick3", "pre-search of choDown: a unison pair, then a note two semitones below it");
    Put(";#exv:3,23,24");
    Put("#dir:1");
    Put(";   the beat in ticks, and the longest interval and silence in it");
    Put("#func12:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val12, &_val13)");
    // The meter's second value is an exponent of two: 2 gives 4 and a beat of 1920 / 4 = 480
    // ticks, 3 gives 8 and 240.
    Put("#func13:CQuarnSrchPow( 2, _val13, &_val14)");
    Put("#val11:1920 / _val14");
    PutF("#val1: %5.2lf", Num(m_dChoLick2Prob, "m_dChoLick2Prob"));
    // Both limits grow with the beat. At 480 ticks a factor of 0.50 allows 240, and in a meter
    // with a beat of 240 the same factor allows 120.
    PutF("#val2:_val11 * %5.2lf", Num(common.m_dCommonMulIntvl, "m_dCommonMulIntvl"));
    PutF("#val42:_val11 * %5.2lf", Num(common.m_dCommonMulGap, "m_dCommonMulGap"));
    Put("#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val101)");
    Put("#val102:1 - _val101");
    Put("#func60:CQuarnSrchBreak( _val102)");
    Put("#evnt11:_thisEvnt.Pre");
    Put("#evnt1:_evnt11.Pre");
    Put("#evnt2:_evnt1.WrkPre");
    Put(";   close together");
    // Each of the two neighbouring pairs is tested on its own, first against the silence limit and
    // then against the interval limit. One wide pair is enough to stop.
    Put("#sub11( _evnt2, _evnt1, _val42, &_val4)");
    Put("#func7:CQuarnSrchBreak( _val4)");
    Put("#sub11( _evnt1, _evnt11, _val42, &_val44)");
    Put("#func8:CQuarnSrchBreak( _val44)");
    Put("#sub10( _evnt2, _evnt1, _val2, &_val6)");
    Put("#func1:CQuarnSrchBreak( _val6)");
    Put("#sub10( _evnt1, _evnt11, _val2, &_val46)");
    Put("#func2:CQuarnSrchBreak( _val46)");
    Put(";   the unison pair");
    Put("#val7:_evnt1.Key");
    Put("#func3:CQuarnSrchKeyCmp( _evnt2, _val7, &_val8)");
    Put("#func9:CQuarnSrchBreak( _val8)");
    Put("#evnt7:_evnt1.Pre");
    Put("#val70:_evnt7.Key");
    Put("#val71:_evnt7.Time");
    Put("#func70:CQuarnSrchKeyCmp( _evnt2, _val70, &_val80)");
    Put("#func71:CQuarnSrchOnTimeCmp( _evnt2, _val71,0, &_val81)");
    // Stops when _evnt2 agrees with the note directly before _evnt1 in both key and time. One
    // agreement alone passes: 1-(1 * 0) is 1.
    Put("#val85:1-(_val80 * _val81)");
    Put("#func11:CQuarnSrchBreak( _val85)");
    Put(";   then two semitones below");
    // Exactly two semitones, not a range as in WriteSameDn: after 64, 64 a 62 passes and a 63 does
    // not.
    Put("#val9:(_evnt1.Key-2)");
    Put("#func4:CQuarnSrchKeyCmp( _evnt11, _val9, &_val10)");
    Put("#func10:CQuarnSrchBreak( _val10)");
    // The configured value is passed on in place of a fixed 1. Both stored results and the closing
    // #prob line read this one slot, so they cannot drift apart.
    Put("#val100:_val1");
    Put("#func5:CQuarnSrchSetSearched( _val100, _thisEvnt, 11)");
    Put("#func6:CQuarnSrchSetSearched( _val100, _thisEvnt, 5)");
    Put("#prob:exv3:_val100");
    return 1;
}
