// The slides and the bend that have no twin form: two-note chords that
// slide in parallel onto the next two-note chord on the same strings (3),
// and the first long note after a rest, slid into (200) or bent into (2).

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

// Emits the rule text of three sets: one pairs up the notes of two neighbouring chords and slides
// each pair, the other two shape a single note after a rest. The chord set fetches both chords
// through one shared event array, then tests strings, marks and steps before it claims four notes.
// The two start sets draw their common tests and velocity lines from PutStartTests and
// PutStartVelocity. They must write _val21, the least length, before the tests, and they read the
// note's length from _val8 afterwards, so these two names tie the callers to the helper.
int CRuleSmithDataChoking::MakeDoubleSlide()
{
    // Scaled by the SlideCont settings, not by the SlideDelay and SlideTime ones that the start
    // slide uses, so tuning one kind of slide leaves the other alone.
    const double start = Scaled(m_dSlide1Ont, "m_dSlide1Ont", m_dQedSlideContDelay, m_dQedSlideContDelayBase);
    const double time = Scaled(m_dSlide1Oft, "m_dSlide1Oft", m_dQedSlideContTime, m_dQedSlideContTimeBase);

    Begin(3, "doubleSlide", "slide a two-note chord in parallel onto the next two-note chord, each note on its own string");
    Put("#dir:1");
    Put("#exv:7,23,24");
    Put(";   no pitch bend on the note yet");
    Put("#val65:1 - _thisEvnt.Prob274");
    Put("#func65:CQuarnSrchBreak( _val65)");
    Put(";   w2/w3 the high and low note of this chord, w4/w5 those of the chord before");
    // Prob127 picks out the head of a chord, so the set works once per chord and not once for each
    // of its notes.
    Put("#val7:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val7)");
    Put("#sub19( _thisEvnt, &_val18)");
    // A tolerance of 0 demands exactly two notes. A chord of three is left alone, and the same
    // holds for the chord before.
    Put("#func61:CQuarnSrchValCmp( _val18, 2, 0, &_val60)");
    Put("#func34:CQuarnSrchBreak( _val60)");
    Put("#func35:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt5, &_val20)");
    Put("#val19:_evnt5.Prob127");
    Put("#func5:CQuarnSrchBreak( _val19)");
    Put("#sub19( _evnt5, &_val21)");
    Put("#func62:CQuarnSrchValCmp( _val21, 2, 0, &_val61)");
    Put("#func37:CQuarnSrchBreak( _val61)");
    Put(";   each chord sorted by key, lowest first");
    // The array is used twice, so it is emptied before each filling, and the events of this chord
    // are taken out before the second clearing. After the sort, index 0 is the low note: _evnt1
    // and _evnt3 are the low pair, _evnt2 and _evnt4 the high pair. Later lines rely on this
    // pairing.
    Put("#func31:CQuarnSrchClrAllArrayEvnt()");
    Put("#func6:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 2, &_val9)");
    Put("#func29:CQuarnSrchSortArrayEvntType( 0, &_val17)");
    Put("#func30:CQuarnSrchGetArrayEvnt( 0, &_evnt1)  ; w3");
    Put("#func32:CQuarnSrchGetArrayEvnt( 1, &_evnt2)  ; w2");
    Put("#func41:CQuarnSrchClrAllArrayEvnt()");
    Put("#func38:CQuarnSrchPutArrayEvntNumWrkNext( _evnt5, 2, &_val23)");
    Put("#func39:CQuarnSrchSortArrayEvntType( 0, &_val24)");
    Put("#func40:CQuarnSrchGetArrayEvnt( 0, &_evnt3)  ; w5");
    Put("#func42:CQuarnSrchGetArrayEvnt( 1, &_evnt4)  ; w4");
    Put(";   high notes on one string, low notes on one string, the chord on two strings");
    Put("#val25:_evnt2.Gen");
    Put("#val26:_evnt1.Gen");
    Put("#val27:_evnt4.Gen");
    Put("#val28:_evnt3.Gen");
    // High is compared with high and low with low. Notes on strings 2 and 3 may follow notes on 2
    // and 3, but not notes on 3 and 2.
    Put("#func43:CQuarnSrchValCmp( _val25, _val27, 0, &_val29)");
    Put("#func44:CQuarnSrchValCmp( _val26, _val28, 0, &_val30)");
    Put("#val31:_val29 * _val30");
    Put("#func45:CQuarnSrchBreak( _val31)");
    Put("#func63:CQuarnSrchValCmp( _val25, _val26, 0, &_val62)");
    Put("#val63:1- _val62");
    Put("#func64:CQuarnSrchBreak( _val63)");
    Put(";   not the second (23) or first (8) half of a join, no pitch curve (24)");
    // The claims below put 23 on both notes of the later chord and 8 on both of the earlier one,
    // so looking at one note of each pair is enough to find them. In a run of chords A, B, C, a
    // slide from A to B leaves 23 on B, and C then stops because the chord before it is already
    // taken.
    Put("#func4:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 23, &_val1)");
    Put("#func3:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 23, &_val8)");
    Put("#val6:(1-_val1)*(1-_val8)");
    Put("#func2:CQuarnSrchBreak( _val6)");
    Put("#func48:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val32)");
    Put("#func47:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 8, &_val34)");
    Put("#val33:(1-_val32)*(1-_val34)");
    Put("#func46:CQuarnSrchBreak( _val33)");
    Put("#func51:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 24, &_val35)");
    Put("#func50:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 24, &_val37)");
    Put("#val36:(1-_val35)*(1-_val37)");
    Put("#func49:CQuarnSrchBreak( _val36)");
    Put("#val2:_evnt5.Prob35");
    Put("#func53:CQuarnSrchBreak( _val2)");
    Put("#val3:_evnt5.Prob34");
    Put("#func7:CQuarnSrchBreak( _val3)");
    Put(";   each note less than the widest step from its note before");
    Put("#func12:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val4)");
    Put("#func15:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val5)");
    // Both bounds are exclusive. With a setting of 5 and a high note of 64 before, keys 60 to 68
    // pass, while 59 and 69 stop the set. The low pair gets the same window around its own earlier
    // note.
    PutF("#val38:_val4 + %d", m_sSlide1Key);
    Put("#func23:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val38, &_val39)");
    Put("#func24:CQuarnSrchBreak( _val39)");
    PutF("#val40:_val4 - %d", m_sSlide1Key);
    Put("#func25:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val40, &_val41)");
    Put("#func26:CQuarnSrchBreak( _val41)");
    PutF("#val43:_val5 + %d", m_sSlide1Key);
    Put("#func27:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val43, &_val44)");
    Put("#func28:CQuarnSrchBreak( _val44)");
    PutF("#val42:_val5 - %d", m_sSlide1Key);
    Put("#func33:CQuarnSrchNoteInfoValMore( _evnt1, 2, _val42, &_val45)");
    Put("#func36:CQuarnSrchBreak( _val45)");
    Put(";   both notes move the same way, their steps at most two semitones apart");
    Put("#func8:CQuarnSrchGetNoteInfo( _evnt2, 2, &_val11)");
    Put("#func9:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val13)");
    Put("#val14:_val11 - _val4");
    Put("#val15:_val13 - _val5");
    // The product is positive only if both steps have the same sign. Steps of 2 and 4 give 8 and
    // pass, 3 and -1 give -3 and stop, and a note that stays in place gives 0 and stops as well.
    Put("#val10:_val14 * _val15");
    Put("#func17:CQuarnSrchValMore( _val10, 0, &_val12)");
    Put("#func18:CQuarnSrchBreak( _val12)");
    // The steps may differ by the tolerance of 2, so 2 and 4 still go together but 2 and 5 do not.
    Put("#func20:CQuarnSrchValCmp( _val14, _val15, 2, &_val16)");
    Put("#func52:CQuarnSrchBreak( _val16)");
    Put("#prob:exv23,exv24:1");
    // Bit 7 goes on all four notes, while 23 and 8 tell the arriving chord from the leaving one.
    // These lines must stay below the last break, or a rejected pair would keep its marks.
    Put("#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 7, 1)");
    Put("#func14:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
    Put("#func16:CQuarnSrchPutNoteInfoBitType( 1, _evnt4, 9, 7, 1)");
    Put("#func19:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 7, 1)");
    Put("#func21:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 23, 1)");
    Put("#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 23, 1)");
    Put("#func10:CQuarnSrchPutNoteInfoBitType( 1, _evnt4, 9, 8, 1)");
    Put("#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 8, 1)");
    Put(";   the slides");
    Put("#val51:_thisEvnt.Prob22");
    PutF("#val52:_val51 * %5.2lf", start);
    PutF("#val53:_val51 * %5.2lf", time);
    PutF("#val54:%d", m_sSlide1Crv);
    PutF("#val55:%d", m_sSlide1Crv2);
    // The earlier note stands first in the list and the later one second. Both calls share the
    // same four values, which keeps the two strings moving in parallel.
    Put("#exp1:CQuarnExpPitchGtrSlide( 2{_evnt4, _evnt2}, 3, _val52, _val53, _val54, _val55, 1)");
    Put("#exp2:CQuarnExpPitchGtrSlide( 2{_evnt3, _evnt1}, 3, _val52, _val53, _val54, _val55, 1)");
    Put(";   velocity");
    Put(";  #exp3:CQuarnExpStresVeloNoteRel( 2{_evnt1,_evnt2}, 16)");
    // Each note has its own factor from its own bit 1, so one note of the chord can keep its
    // velocity while the other changes. The chord before is not touched.
    Put("#func59:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 1, &_val56)");
    PutF("#val57:(_val56*%5.2lf) + (1-_val56)", 0.0);
    Put("#func60:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 1, &_val58)");
    PutF("#val59:(_val58*%5.2lf) + (1-_val58)", 0.0);
    Put("#func55:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val47)");
    PutF("#val48:_val47 + (%d * _val57)", m_sSlide1Velo);
    Put("#func56:CQuarnSrchPutNoteInfo( _evnt1, 3, _val48)");
    Put("#func57:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val49)");
    PutF("#val50:_val49 + (%d * _val59)", m_sSlide1Velo);
    Put("#func58:CQuarnSrchPutNoteInfo( _evnt2, 3, _val50)");
    PutFirstHit(54, "_evnt6", 22, 46, 3);
    return 1;
}

// The tests that sets 2 and 200 share, from the exclusions to the length of
// the note (_val8 above _val21).
void CRuleSmithDataChoking::PutStartTests(const char* pbVal)
{
    // Callers must leave the numbers used here free: #func 1, 2, 6 to 12 and 17, and _val3, 8, 9,
    // 11 to 14, 18 to 20 and 22, besides the name they pass in.
    Put("#val11:1 - _thisEvnt.Prob24");
    Put("#val12:1 - _thisEvnt.Prob409");
    // The name is a parameter because set 200 needs _val6 for the end of its curve and so passes
    // val34, while set 2 can pass val6.
    PutF("#%s:1 - _thisEvnt.Prob274", pbVal);
    PutF("#val13:_val11 * _val12 * _%s", pbVal);
    Put("#func6:CQuarnSrchBreak( _val13)");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val14)");
    Put("#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val9)");
    Put("#val18:(1-_val14)*(1-_val9)");
    Put("#func9:CQuarnSrchBreak( _val18)");
    Put(";   a long enough rest after the nearest chord head before, if there is one");
    Put("#func10:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val20)");
    Put("#val19:_evnt2.Prob36");
    // Without an earlier chord head the switch yields 1 and the note passes, so the very first
    // note of a part can qualify. Otherwise Prob36 of that head decides.
    Put("#func17:CQuarnSrchSelSw( _val20, 1, _val19, &_val22)");
    Put("#func2:CQuarnSrchBreak( _val22)");
    Put(";   a long enough note");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val8)");
    Put("#func11:CQuarnSrchValMore( _val8, _val21, &_val3)");
    Put("#func12:CQuarnSrchBreak( _val3)");
}

// The velocity change that sets 2 and 200 share: none on a note whose
// velocity a stress set already placed.
void CRuleSmithDataChoking::PutStartVelocity(int velo)
{
    Put(";  #exp3:CQuarnExpStresVeloNoteRel( 1{_thisEvnt}, 16 )");
    // Takes #func 3, 4 and 18 and _val4, 5, 23 and 26, so both callers must keep clear of these.
    Put("#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val23)");
    PutF("#val26:(_val23*%5.2lf) + (1-_val23)", 0.0);
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val5)");
    PutF("#val4:_val5 + (%d * _val26)", velo);
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val4)");
}

int CRuleSmithDataChoking::MakeStartSlide()
{
    const double start = Scaled(m_dSlideStartOnt, "m_dSlideStartOnt", m_dQedSlideDelay, m_dQedSlideDelayBase);
    const double length = Scaled(m_dSlideStartOft, "m_dSlideStartOft", m_dQedSlideTime, m_dQedSlideTimeBase);
    // The offset is first scaled by the start slide setting and then adapted to the start time by
    // SlideStartAdd.
    const int startAdd = SlideStartAdd(
        ScaledStartAdd(m_iSlideStartOnAdd, m_dQedStartSlideStart, m_dQedStartSlideStartBase, "m_iSlideStartOnAdd"),
        start);

    Begin(200, "StartSlide", "start with slide: slide from below into a long note after a rest");
    Put("#dir:1");
    Put("#exv:3");
    Put("#val10:_thisEvnt.Prob22");
    PutF("#val21:_val10 * %5.2lf", Num(m_dSlideStartGate, "m_dSlideStartGate"));
    PutF("#val29:%d", startAdd);
    Put(";   no slide from an offset of 0");
    // Stops before any claim, so with an offset of 0 the note stays open to other sets. The long
    // note slide differs: it claims the note and leaves out only the curve.
    Put("#func20:CQuarnSrchBreak( _val29)");
    PutStartTests("val34");
    Put(";   the length measured at tempo 120");
    PutSlideMinDur(21, 7, 22, 30, 31, 23, 32, 24);
    Put("#prob:exv3:1");
    // Sets 3 and 24, the same bits as set 2, and PutStartTests refuses a note with either of them.
    // Whichever start set claims a note first therefore shuts out the other.
    Put("#func14:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 3, 1)");
    Put("#func16:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 24, 1)");
    PutF("#val1:_val10 * %5.2lf", start);
    PutF("#val15:_val10 * %5.2lf", length);
    Put(";; #val27:_val1 - 20");
    Put("#val27:_val1");
    // Start and slide are limited in turn so that the curve ends at least 20 before the note does.
    // With a length of 480, a start of 100 and a slide of 400, the start stays 100, the slide is
    // cut to 360 and the end in _val6 is 460.
    Put("#val28:_val8 - 20");
    Put("#func19:CQuarnSrchLim( _val27, 0, _val28, &_val2)");
    Put("#val16:_val8 - _val2 - 20");
    Put("#func13:CQuarnSrchLim( _val15, 0, _val16, &_val17)");
    Put("#val6:_val17 + _val2");
    if (SlideKind() == 2) {
        PutF(";; #exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val2, _val6, _val29, 0, %d, 1)", m_sSlideStartCrv);
        Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)  ; the voice's slide layer");
    } else {
        PutF("#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val2, _val6, _val29, 0, %d, 1)", m_sSlideStartCrv);
    }
    PutStartVelocity(m_sSlideStartVelo);
    Put("#func15:CQuarnSrchProbWrkNext2( 200, _thisEvnt, &_evnt1, &_val24)");
    // The debug line depends on this value, which is 1 only when the search ahead finds no further
    // note of set 200, so a series of hits gives one line.
    Put("#val25:1 - _val24");
    // The label is spelled with a small s, unlike the set's name.
    Put("#exp2:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでstartSlide_***\", 200)");
    return 1;
}

int CRuleSmithDataChoking::MakeChoStart()
{
    const double start = Scaled(m_dChoStartOnt, "m_dChoStartOnt", m_dQedChoDelay, m_dQedChoDelayBase);
    const double end = Scaled(m_dChoStartOft, "m_dChoStartOft", m_dQedChoTime, m_dQedChoTimeBase);

    Begin(2, "choStart", "start with choking: a long note after a rest starts bent");
    Put("#dir:1");
    Put("#exv:3");
    Put("#evnt3:_thisEvnt.WrkNext");
    Put("#val10:_thisEvnt.Prob22");
    PutF("#val21:_val10 * %5.2lf", Num(m_dChoStartGate, "m_dChoStartGate"));
    // The bend takes its offset from the member unscaled, and no break follows for 0.
    PutF("#val27:%d", m_iChoStartOnAdd);
    PutStartTests("val6");
    Put("#prob:exv3:1");
    Put("#func14:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 3, 1)");
    Put("#func16:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 24, 1)");
    PutF("#val1:_val10 * %5.2lf", start);
    PutF("#val15:_val10 * %5.2lf", end);
    // Here _val17 goes into the curve without the start added, unlike the end offset of set 200.
    // With a length of 480 and a start of 60, a bend of 500 is cut to 400.
    Put("#val16:_val8 - _val1 - 20");
    Put("#func13:CQuarnSrchLim( _val15, 0, _val16, &_val17)");
    Put(";   the pitch curve");
    if (VoiceKind() == 1) {
        Put(";   a tune plays it on its choking channel");
        // The fixed curve numbers in this comment line have no effect; the general type set on the
        // next line is what this voice kind gets.
        Put(";; #exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val1, _val17, _val27, 0, -3, 10)");
        Put("#func5:CQuarnSrchPutGenType( 1, _thisEvnt, 7)  ; the choking channel of the tune");
    } else {
        PutF("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val1, _val17, _val27, 0, %d, 10)", m_sChoStartCrv);
    }
    PutStartVelocity(m_sChoStartVelo);
    PutFirstHit(15, "_evnt1", 24, 25, 2);
    // These two debug lines carry no condition, so they are written for each note the set accepts.
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val1\", _val1)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val10\", _val10)");
    return 1;
}
