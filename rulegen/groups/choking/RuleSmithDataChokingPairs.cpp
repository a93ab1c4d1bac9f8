// Bends and slides that join two notes a small step apart on one string:
// a step down after which the line goes on falling, played as a bend and
// its release (5 / 83), and a step up in a rising line, played as one bend
// through both notes (7 / 85).

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

// Writes four rule sets from two shared bodies: one for a falling line, one for a rising line,
// each with a flag that picks bend or slide. Each set looks at the current note and its neighbours
// in the work chain, breaks off when another figure already claims them, checks string and step,
// and then writes marks and pitch curves. The marks are the state the sets share: a set tests the
// bits on a note that it or another set here writes, so a pair already joined is not joined again.
// Tests must therefore stand before the writes.
int CRuleSmithDataChoking::MakeChoDnDn() { return WriteDnDn(false); }

int CRuleSmithDataChoking::MakeSlideDnDn() { return WriteDnDn(true); }

int CRuleSmithDataChoking::MakeChoUpUp() { return WriteUpUp(false); }

int CRuleSmithDataChoking::MakeSlideUpUp() { return WriteUpUp(true); }

// Both forms run through the same lines and differ only in the branches. Each branch must define
// the values the common lines read next, such as _val43, _val7, _val22 and _val45. Some numbers
// mean different things in the two forms: _val21 is an exclusion factor in the slide form but the
// bend height in the bend form, and _val32 is a mark test in one and an exclusion factor in the
// other.
int CRuleSmithDataChoking::WriteDnDn(bool slide)
{
    // The release on this note takes the continuous times the other way
    // round from the other sets: its length from the delay, its start from
    // the time.
    const LickTimes t = ScaledLickTimes(slide);
    const double releaseLen = t.bendOnset, releaseStart = t.bendLength;
    // The curve times belong to the note before, the release times to this note. The two are
    // scaled and fitted separately below.
    const double curveLen = t.curveLength, curveStart = t.curveOnset;
    const int setNo = slide ? 83 : 5;

    Begin(setNo, slide ? "slideDnDn" : "choDnDn",
          slide ? "slide into the note before a step down on one string and slur it onto this note"
                : "bend the note before a step down on one string up and release it onto this note");
    Put("#dir:1");
    Put(slide ? "#exv:7,23,24" : "#exv:3,23");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_thisEvnt.WrkNext");
    Put("#evnt4:_evnt1.WrkPre");
    Put("#evnt6:_evnt2.WrkNext");
    // _evnt5 is defined for the slide form only, where func53 marks it. A common line must not
    // read it.
    if (slide)
        Put("#evnt5:_thisEvnt.Next");
    Put(";   no figure of the same kind right after this one");
    if (slide) {
        Put("#val10:1 - _evnt6.Prob83");
        Put("#val12:1 - _evnt6.Prob81");
        Put("#val30:1 - _evnt6.Prob87");
    } else {
        Put("#val10:1 - _evnt6.Prob5");
        Put("#val12:1 - _evnt6.Prob14");
        Put("#val30:1 - _evnt6.Prob15");
    }
    // _evnt6 is two work notes ahead. One non-zero result there turns its factor to 0 and with it
    // the product, which stops the set.
    Put("#val31:_val10 * _val12 * _val30");
    Put("#func4:CQuarnSrchBreak( _val31)");
    if (slide) {
        Put("#val37:(1-_thisEvnt.Prob24)*(1-_evnt1.Prob24)");
        Put("#val38:(1-_thisEvnt.Prob409)*(1-_evnt1.Prob409)");
        Put("#val21:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
        Put("#val43:_val37 * _val38 * _val21");
    } else {
        Put("#val37:(1-_thisEvnt.Prob24) * (1-_evnt1.Prob24)");
        Put("#val38:(1-_thisEvnt.Prob409) * (1-_evnt1.Prob409)");
        Put("#val32:(1- _thisEvnt.Prob274)  * (1-_evnt1.Prob274)");
        // Kept as the bend form has always been written: the pitch-bend
        // factor above is worked out but left out of the break.
        Put("#val43:_val37 * _val38");
    }
    Put("#func9:CQuarnSrchBreak( _val43)");
    // These are bits this set writes further down, so a note that already took part in a figure of
    // this form is turned away. The slide form looks at two bits of this note, the bend form at
    // the same bit on both notes.
    if (slide) {
        Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val7)");
        Put("#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val22)");
    } else {
        Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)");
        Put("#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val22)");
    }
    Put("#val13:(1-_val7)*(1-_val22)");
    Put("#func33:CQuarnSrchBreak( _val13)");
    // Bits 24 and 8 are written on the note before when it gets its curve and its join. Finding
    // either here means it already leads into another note, and a second curve would land on top
    // of the first.
    Put("#func27:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val44)");
    Put("#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val19)");
    if (slide) {
        Put("#func44:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val64)");
        Put("#func21:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val32)");
        Put("#val45:(1-_val44)*(1-_val19)*(1-_val64)*(1-_val32)");
    } else {
        Put("#val45:(1-_val44)*(1-_val19)");
    }
    Put("#func28:CQuarnSrchBreak( _val45)");
    // Bit 23 marks a note that is joined to the one before it. This note may be the target of one
    // join only.
    Put("#func17:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val8)");
    Put("#val15:1-_val8");
    Put("#func25:CQuarnSrchBreak( _val15)");
    // Unlike the exclusions above, these results go into the break unchanged, so they are
    // requirements: Prob35 and Prob34 must be non-zero on both notes, and Prob38 on the note
    // before.
    Put("#val46:_thisEvnt.Prob35");
    Put("#func26:CQuarnSrchBreak( _val46)");
    Put("#val40:_evnt1.Prob35");
    Put("#func8:CQuarnSrchBreak( _val40)");
    Put("#val41:_thisEvnt.Prob34");
    Put("#func24:CQuarnSrchBreak( _val41)");
    Put("#val47:_evnt1.Prob34");
    Put("#func30:CQuarnSrchBreak( _val47)");
    Put("#val65:_evnt1.Prob38");
    Put("#func41:CQuarnSrchBreak( _val65)");
    Put(";   one string; this key a small step below the one before, the next key lower still");
    Put("#val1:_thisEvnt.Gen");
    Put("#val2:_evnt1.Gen");
    Put("#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)");
    Put("#func12:CQuarnSrchBreak( _val20)");
    // With 67 as the key before, the bend form with form member 0 gets _val5 = 64 and accepts 65
    // and 66. The narrower form gets 65 and accepts only 66, while the slide form gets 63 and
    // accepts 64 to 66. Both comparisons are strict, so an equal or higher key fails at _val4.
    Put("#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)");
    // The widest step: one or two semitones bent (one only when the form
    // member is not 0), up to three slid.
    Put(slide ? "#val5:_val3 - 4" : m_sChoLick1Type == 0 ? "#val5:_val3 - 3" : "#val5:_val3 - 2");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)");
    Put("#func2:CQuarnSrchValMore( _val14, _val5, &_val6)");
    Put("#func1:CQuarnSrchValLess( _val14, _val3, &_val4)");
    Put("#val48:_val6 * _val4");
    Put("#func35:CQuarnSrchBreak( _val48)");
    Put("#func34:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val14, &_val54)");
    Put("#func36:CQuarnSrchBreak( _val54)");
    // _evnt4 is the note before the bent one. _val60 is 1 when it repeats that note's key and has
    // both results. The set then stops if that note already carries this form's mark; otherwise
    // func40 marks it along with the pair.
    Put("#func29:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val42)");
    Put("#func31:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val42, 0, &_val49)");
    PutF("#func38:CQuarnSrchGetNoteInfoBit( _evnt4, 9, %d, &_val56)", slide ? 11 : 3);
    Put("#val58:_evnt4.Prob35");
    Put("#val59:_evnt4.Prob34");
    Put("#val60:_val49 * _val58 * _val59");
    Put("#val57:1 - (_val60 * _val56)");
    Put("#func39:CQuarnSrchBreak( _val57)");
    Put(";   the release on this note must fit");
    Put("#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)");
    Put("#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)");
    // Prob22 of this note scales all four times of the set, those on the note before included.
    Put("#val39:_thisEvnt.Prob22");
    PutF("#val16:_val39 * %5.2lf", releaseLen);
    PutF("#val50:_val39 * %5.2lf", releaseStart);
    // At least 20 must remain after the release start. With factor 1, length 480, start 40 and
    // release length 100, _val17 is 420, _val18 is 100 and the release ends at _val51 = 140. A
    // note of length 50 gives _val17 = -10 and the set stops.
    Put("#val17:_val52 - _val50 - 20");
    Put("#func49:CQuarnSrchValMore( _val17, 0, &_val66)");
    Put("#func50:CQuarnSrchBreak( _val66)");
    Put("#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)");
    Put("#val62:_val18 + _val50");
    Put("#func42:CQuarnSrchLim( _val62, 0, _thisEvnt.Dur, &_val51)");
    // The end was clipped to the note's own duration, so it is compared with the start again; an
    // empty or reversed span stops the set.
    Put("#func45:CQuarnSrchValMore( _val51, _val50, &_val33)");
    Put("#func48:CQuarnSrchBreak( _val33)");
    Put(";   the curve on the note before: _val11 when it fits, else held from the start");
    PutF("#val24:_val39 * %5.2lf", curveLen);
    PutF("#val28:_val39 * %5.2lf", curveStart);
    // Same fitting as for the release, but a failure does not stop the set. With length 30 and
    // start 15, _val26 is -5, _val67 is 0 and so _val11 is 0.
    Put("#val26:_val25 - _val28 - 20");
    Put("#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)");
    Put("#val63:_val27 + _val28");
    Put("#func43:CQuarnSrchLim( _val63, 0, _evnt1.Dur, &_val29)");
    Put("#func51:CQuarnSrchValMore( _val26, 0, &_val67)");
    Put("#func52:CQuarnSrchValMore( _val29, _val28, &_val68)");
    Put("#val11:_val67*_val68");
    // _val9 is the complement of _val11, so the bend form writes exactly one of its two curves on
    // the note before. The slide form has no curve for _val9: the pair is then slurred without a
    // slide.
    Put("#val9:1 - _val11");
    Put("#val34:_val3 - _val14");
    // For the keys 67 then 65, _val34 is 2 and _val35 is -2. The slide start below becomes (-2 -
    // 1) * 100 = -300 cents from 67, which is 64.
    Put("#val35: - _val34");
    if (slide) {
        // The slide into the note before starts one semitone below this
        // note; the lick's start offset is in cents and has no place here.
        PutF("#val61:(_val35 %d) * 100", -1);
        Put("#prob:exv7,exv23,exv24:1");
        // The marks on this note and the one before are unconditional because all breaks lie
        // behind. Bits 24 and 11 on the note before depend on _val11, since they belong to a curve
        // that may not be written.
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)");
        Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
        Put("#func53:CQuarnSrchPutNoteInfoBitType( 1, _evnt5, 9, 7, 1)");
        Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
        Put("#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
        Put("#func47:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)");
        Put("#func16:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 24, 1)");
        Put("#func46:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 11, 1)");
        Put("#func40:CQuarnSrchPutNoteInfoBitType( _val60, _evnt4, 9, 11, 1)");
        PutF("#exp2:_val11:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val61, 0, %d, 1)", m_sChoLick1SldCrv);
        Put("#exp1:CQuarnExpArraySlurPb(2{_evnt1 , _thisEvnt}, 3)");
    } else {
        Put(";   the bend height: the step, a random detune and a fixed offset, in cents");
        PutF("#func6:CQuarnSrchRnd( %d, &_val23)", m_sChoLick3PchRnd);
        // A step of 2 with a random part of 5 and an offset of -10 gives 200 + 5 - 10 = 195 cents.
        // The value is worked out once and shared by the bend, the hold and the release, so all
        // three agree on the detune.
        PutF("#val21:_val34 * 100 + _val23 + %d", m_sChoLick3PchOfst);
        Put("#val61:_val35 * 100");
        // The release travels by exactly the negative bend height, random part included; a fresh
        // calculation from the step alone would leave this note out of tune at its end.
        Put("#val36:-_val21");
        Put("#prob:exv3,exv23:1");
        Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)");
        Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)");
        Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
        Put("#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
        Put("#func16:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 24, 1)");
        Put("#func40:CQuarnSrchPutNoteInfoBitType( _val60, _evnt4, 9, 3, 1)");
        PutF("#exp2:_val11:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, %d, 10)", m_sChoLick1Crv);
        Put("#exp6:_val9:CQuarnExpPitchCrv2( 1{_evnt1}, 1, 0, 20, _val21, _val21, 0, 100)");
        // These two lines start with a semicolon like the remarks, so they go into the text
        // without effect. The exp1 that counts is the key shift below.
        Put(";; #exp1:CQuarnExpPitchGtrBend(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, 3, -3, 10)");
        Put(";; #exp1:CQuarnExpArrayTie( 2{_evnt1 , _thisEvnt}, 7)");
        // The note before is moved down to this note's key and the bend brings it back up: 67
        // becomes 65 and is raised by about 200 cents. Without the shift the bend would sound
        // above the written note.
        Put("#exp1:CQuarnExpKeySft( 1{_evnt1}, _val35)");
        Put("#exp7:CQuarnExpArraySlurPb( 2{_evnt1 , _thisEvnt}, 3)");
        // This note starts at the full bend height, where the note before left off. The next curve
        // runs from 0 to -_val21, and the two together come to 0 at the end of the release.
        Put("#exp5:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, 0, 20, _val21, _val21, 0, 100)");
        PutF("#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, %d, 10)", m_sChoLick3Crv);
    }
    // The numbers passed here are ones the text above leaves free in both forms: func37, _evnt3,
    // _val53, _val55 and exp4. Keep them free when adding lines.
    PutFirstHit(37, "_evnt3", 53, 55, 4);
    return 1;
}

// Here the times are used as named, and the first of the two notes needs a lower note before it,
// so the set looks at three notes where the falling one also looks ahead.
int CRuleSmithDataChoking::WriteUpUp(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    const double length = t.bendLength, start = t.bendOnset;
    const int setNo = slide ? 85 : 7;
    const int mark = slide ? 11 : 3;

    Begin(setNo, slide ? "slideUpUp" : "choUpUp",
          slide ? "slide from the note before into this one, a small step up in a rising line on one string"
                : "bend from the note before into this one, a small step up in a rising line on one string");
    Put("#dir:1");
    Put(slide ? "#exv:11,23" : "#exv:3,23");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_evnt1.WrkPre");
    Put("#val16:_thisEvnt.Prob22");
    Put("#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)");
    Put(slide ? "#val19:(1 - _thisEvnt.Prob409) * (1  -_evnt1.Prob409)"
              : "#val19:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)");
    Put("#val27:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)");
    Put("#val23:_val5 * _val19 * _val27");
    Put("#func3:CQuarnSrchBreak( _val23)");
    // In a run of three notes whose last two are already joined, the middle one carries the mark,
    // so joining the first two stops here. Bits 8 and 23 are the join marks this set and the
    // falling one both write.
    Put("#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val11)");
    Put(slide ? "#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val12)"
              : "#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val12)");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val13)");
    Put("#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)");
    Put("#val25:(1-_val11)*(1-_val12)*(1-_val13)*(1-_val14)");
    Put("#func10:CQuarnSrchBreak( _val25)");
    Put("#val17:_evnt1.Prob35");
    Put("#func1:CQuarnSrchBreak( _val17)");
    // The results are asked of the two earlier notes because both take part in the rising line,
    // although only the nearer one is joined.
    Put("#val18:_evnt2.Prob35");
    Put("#func2:CQuarnSrchBreak( _val18)");
    Put("#val24:_evnt1.Prob34");
    Put("#func11:CQuarnSrchBreak( _val24)");
    Put("#val32:_evnt2.Prob34");
    Put("#func12:CQuarnSrchBreak( _val32)");
    Put("#val8:_evnt1.Prob38");
    Put("#func25:CQuarnSrchBreak( _val8)");
    Put(";   three notes on one string, rising; the last step small");
    Put("#val2:_thisEvnt.Gen");
    Put("#val4:_evnt1.Gen");
    Put("#val6:_evnt2.Gen");
    // Comparing this note's string with each of the others is enough to put all three on one
    // string.
    Put("#func13:CQuarnSrchValCmp( _val2, _val4, 0, &_val33)");
    Put("#func14:CQuarnSrchBreak( _val33)");
    Put("#func15:CQuarnSrchValCmp( _val2, _val6, 0, &_val34)");
    Put("#func16:CQuarnSrchBreak( _val34)");
    Put("#func17:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val35)");
    // The first step may have any size as long as it rises; only the step into this note is
    // limited below.
    Put("#func18:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val35, &_val36)");
    Put("#func19:CQuarnSrchBreak( _val36)");
    Put("#func26:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val3)");
    // The widest step: one or two semitones bent (one only when the form
    // member is not 0), up to five slid.
    Put(slide ? "#val9:_val3 - 6" : m_sChoLick1Type == 0 ? "#val9:_val3 - 3" : "#val9:_val3 - 2");
    // With this key at 67 the bend form with form member 0 has _val9 = 64 and accepts 65 and 66
    // before it. The slide form has 61 and accepts 62 to 66.
    Put("#func27:CQuarnSrchValMore( _val35, _val9, &_val10)");
    Put("#func28:CQuarnSrchValLess( _val35, _val3, &_val15)");
    Put("#val26:_val10 * _val15");
    Put("#func35:CQuarnSrchBreak( _val26)");
    Put("#prob:exv3,exv23:1");
    PutF("#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    PutF("#func21:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, %d, 1)", mark);
    Put("#func5:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
    Put("#func56:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
    Put(";   the span after this note's onset, clipped to the note; nothing tests that it fits");
    PutF("#val20:_val16 * %5.2lf", length);
    Put("#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)");
    Put("#val21:_val128-20");
    // The length is limited first and the start added afterwards. With factor 1, note length 120,
    // span length 150 and start 10, _val21 is 100, _val22 is 100 and the end _val106 is 110.
    Put("#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)");
    PutF("#val105:_val16 * %5.2lf", start);
    Put("#val106:_val22 + _val105");
    if (slide)
        PutF("#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val105, _val106, %d, %d, 1)", m_sChoLick3SldCrv,
             m_sChoLick3SldCrv2);
    else
        PutF("#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, %d, %d, 10)", m_sChoLick3Crv,
             m_sChoLick3Crv);
    // func24, _evnt3, _val1, _val7 and exp2 are not used above, in either form, and must stay free
    // for this call.
    PutFirstHit(24, "_evnt3", 1, 7, 2);
    return 1;
}
