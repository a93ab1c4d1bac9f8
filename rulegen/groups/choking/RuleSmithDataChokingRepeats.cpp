// Bends and slides into one note of a repeated key: a repeat before a rest
// (16 / 89), a repeat after a rise on another string (8 / 86), and the
// middle one of three repeats (118 / 88).

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

// Each Make pair runs one writer with a flag, so the bend and the slide form of a figure share
// their tests, timing and order, and part in marks, slot numbers and the closing expression. The
// C++ only emits text; the arithmetic inside the strings is worked out later, when a note is
// searched. A set names the neighbour notes, tests marks, keys and timing, then sets marks and
// writes the curve. Tests are flags of 0 or 1, and CQuarnSrchBreak ends the search at a zero, so
// the breaks must stand before the marks and the curve they guard.
int CRuleSmithDataChoking::MakeChoSameRest() { return WriteSameRest(false); }

int CRuleSmithDataChoking::MakeSlideSameRest() { return WriteSameRest(true); }

int CRuleSmithDataChoking::MakeChoUpSame() { return WriteUpSame(false); }

int CRuleSmithDataChoking::MakeSlideUpSame() { return WriteUpSame(true); }

int CRuleSmithDataChoking::MakeChoSameSame() { return WriteSameSame(false); }

int CRuleSmithDataChoking::MakeSlideSameSame() { return WriteSameSame(true); }

// Works on a pair: the note before and this one. The form's mark is asked for on both and later
// set on both, so a pair that has been used is refused when either note comes up in it again. Mark
// 24 and the curve go on this note alone.
int CRuleSmithDataChoking::WriteSameRest(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    Begin(slide ? 89 : 16, slide ? "slideSameRest" : "choSameRest",
          slide ? "slide into a repeated note before a rest, the repeat on another string"
                : "bend into a repeated note before a rest, the repeat on another string");
    Put("#dir:1");
    Put("#exv:3,24");
    Put("#evnt1:_thisEvnt.WrkPre");
    if (!slide)
        Put("#evnt2:_thisEvnt.WrkNext");
    // These results have to be zero, so each is turned round before the product. With Prob24 at 0,
    // Prob409 at 1 and Prob274 at 0 it gives 1 * 0 * 1 = 0, and that single hit stops the search.
    Put("#val11:1 - _thisEvnt.Prob24");
    Put("#val12:1 - _thisEvnt.Prob409");
    if (slide) {
        Put("#val36:1 - _thisEvnt.Prob274");
        Put("#val14:_val11 * _val12 * _val36");
    } else {
        Put("#val4:1 - _thisEvnt.Prob274");
        Put("#val14:_val11 * _val12 * _val4");
    }
    Put("#func2:CQuarnSrchBreak( _val14)");
    Put("#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val24)");
    // A slide is refused on a note that has the bend mark 3 or the slide mark 11. The bend form
    // asks about mark 3 alone.
    if (slide) {
        Put("#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val9)");
        Put("#val26:(1-_val24) * (1-_val9)");
    } else {
        Put("#val26:1-_val24");
    }
    Put("#func60:CQuarnSrchBreak( _val26)");
    PutF("#func5:CQuarnSrchGetNoteInfoBit( _evnt1, 9, %d, &_val18)", slide ? 11 : 3);
    Put("#val25:1-_val18");
    Put("#func11:CQuarnSrchBreak( _val25)");
    Put("#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)");
    Put("#val23:1 - _val19");
    Put("#func9:CQuarnSrchBreak( _val23)");
    // Prob35 and Prob34 reach the break without being turned round, unlike the results above: here
    // a zero on the note before is what stops the search.
    Put("#val27:_evnt1.Prob35");
    Put("#func12:CQuarnSrchBreak( _val27)");
    Put("#val28:_evnt1.Prob34");
    Put("#func13:CQuarnSrchBreak( _val28)");
    Put(";   a rest after it, the key of the note before, another string");
    Put("#val29:_thisEvnt.Prob36");
    // The comparison gives 1 for a Prob36 below 1 and the next line flips it. A Prob36 of 0 makes
    // _val5 1 and _val1 0 and stops; a value of 1 makes them 0 and 1 and goes on.
    Put("#func26:CQuarnSrchValLess( _val29, 1, &_val5)");
    Put(slide ? "#val1:1-_val5" : "#val1:1 - _val5");
    Put("#func16:CQuarnSrchBreak( _val1)");
    Put("#val2:_evnt1.Key");
    Put("#func3:CQuarnSrchKeyCmp( _thisEvnt, _val2, &_val6)");
    Put("#func17:CQuarnSrchBreak( _val6)");
    Put("#val7:_evnt1.Gen");
    Put("#val10:_thisEvnt.Gen");
    // Equal strings give 1 and are flipped to 0, the reverse of the key test just before. Keys 64
    // and 64 pass on Gen 2 and 3, but stop on Gen 2 and 2.
    Put("#func18:CQuarnSrchValCmp( _val7, _val10, 0, &_val8)");
    Put("#val30:1 - _val8");
    Put("#func19:CQuarnSrchBreak( _val30)");
    Put(";   the curve's end counts from the note-on, as its start does");
    Put("#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val13)");
    Put("#val15:_thisEvnt.Prob22");
    // The C++ factor is printed with two decimals, so a finer setting is lost here: 0.333 enters
    // the rule as 0.33. Prob22 is multiplied in only when the rule runs.
    PutF("#val31:_val15 * %5.2lf", t.curveOnset);
    PutF("#val20:_val15 * %5.2lf", t.curveLength);
    // The room left for the end of the curve is note info 1 less the onset and a margin of 20. It
    // must be above zero before it can serve as the upper limit for _val22.
    Put("#val21:_val13 - _val31 - 20");
    Put("#func1:CQuarnSrchValMore( _val21, 0, &_val3)");
    Put("#func25:CQuarnSrchBreak( _val3)");
    Put("#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)");
    Put("#func23:CQuarnSrchValMore( _val22, _val31, &_val34)");
    Put("#func24:CQuarnSrchBreak( _val34)");
    if (slide)
        PutSlideMinDur(14, 4, 15, 32, 33, 29, 35, 30);
    // This number has to agree with the one read into _val18 above. If the two differed, a later
    // search would not notice that the note before is already part of such a pair.
    const int mark = slide ? 11 : 3;
    PutF("#prob:exv%d,exv24:1", mark);
    PutF("#func8:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    PutF("#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, %d, 1)", mark);
    Put("#func21:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)");
    // The helpers receive the window as ready-made argument text, start first and end second, so
    // both slots must have been written by now. SlideStartAdd works in C++ on the onset factor,
    // not on the _val31 the rule computes.
    if (slide)
        PutOneNoteSlide("_val31, _val22", SlideStartAdd(m_iChoLick1OnAdd, t.curveOnset), m_sChoLick1SldCrv, 28);
    else
        PutOneNoteBend("_val31, _val22", m_iChoLick1OnAdd, m_sChoLick1Crv, 14);
    PutFirstHit(4, "_evnt3", 16, 17, 2);
    return 1;
}

// Looks at three notes: _evnt2 and _evnt1 form the rise and this note repeats its top. The curve
// goes on this note, the form's mark on this note and _evnt1, and _evnt2 is read without being
// marked.
int CRuleSmithDataChoking::WriteUpSame(bool slide)
{
    const LickTimes t = ScaledLickTimes(slide);
    Begin(slide ? 86 : 8, slide ? "slideUpSame" : "choUpSame",
          slide ? "slide into a note that repeats a rise on another string"
                : "bend into a note that repeats a rise on another string");
    Put("#dir:1");
    Put(slide ? "#exv:11" : "#exv:3");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_evnt1.WrkPre");
    Put("#val10:1 - _thisEvnt.Prob24");
    Put("#val11:1 - _thisEvnt.Prob409");
    // Both forms multiply the same three results. Only the slot of the third differs, because the
    // slide hands number 5 to PutSlideMinDur further down.
    if (slide) {
        Put("#val35:1 - _thisEvnt.Prob274");
        Put("#val19:_val10 * _val11 * _val35");
    } else {
        Put("#val5:1 - _thisEvnt.Prob274");
        Put("#val19:_val10 * _val11 * _val5");
    }
    Put("#func2:CQuarnSrchBreak( _val19)");
    Put("#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val22)");
    // Kept as the set has always been written: the mark read into _val30
    // takes no part in the break.
    Put(slide ? "#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val30)"
              : "#func23:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val30)");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val20)");
    // Either mark is enough to refuse the note: with 3 clear and 24 set, (1-0)*(1-1) is 0.
    Put("#val23:(1-_val22)*(1-_val20)");
    Put("#func12:CQuarnSrchBreak( _val23)");
    Put("#val1:_evnt1.Prob35");
    Put("#func9:CQuarnSrchBreak( _val1)");
    Put("#val21:_evnt2.Prob35");
    Put("#func13:CQuarnSrchBreak( _val21)");
    Put("#val4:_evnt1.Prob34");
    Put("#func5:CQuarnSrchBreak( _val4)");
    Put("#val13:_evnt2.Prob34");
    Put("#func6:CQuarnSrchBreak( _val13)");
    Put(";   w1.Key < w2.Key = w3.Key, w1.Gen = w2.Gen != w3.Gen");
    // Keys 60, 62, 62 on Gen 2, 2, 3 pass: the last two keys are equal, 60 is below 62, the
    // strings of the last two differ and those of the first two agree. On Gen 2, 2, 2 the flipped
    // test in _val24 is 0 and the search ends.
    Put("#val7:_evnt1.Key");
    Put("#func3:CQuarnSrchKeyCmp( _thisEvnt, _val7, &_val8)");
    Put("#func14:CQuarnSrchBreak( _val8)");
    Put("#func15:CQuarnSrchKeyLess( _evnt2, _val7, &_val2)");
    Put("#func16:CQuarnSrchBreak( _val2)");
    Put("#val18:_thisEvnt.Gen");
    Put("#val6:_evnt1.Gen");
    Put("#func17:CQuarnSrchValCmp( _val18, _val6, 0, &_val14)");
    Put("#val24:1 - _val14");
    Put("#func18:CQuarnSrchBreak( _val24)");
    Put("#val25:_evnt2.Gen");
    Put("#func19:CQuarnSrchValCmp( _val6, _val25, 0, &_val26)");
    Put("#func21:CQuarnSrchBreak( _val26)");
    Put("#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val27)");
    Put("#val12:_thisEvnt.Prob22");
    PutF("#val32:_val12 * %5.2lf", t.curveOnset);
    PutF("#val15:_val12 * %5.2lf", t.curveLength);
    // Take Prob22 as 1, an onset of 30 and an end of 60. Note info 1 of 100 leaves 50, so the end
    // is cut to 50 and still lies after 30. At 70 it leaves 20, the end would come before the
    // start, and the break on _val34 drops the figure.
    Put("#val16:_val27 - _val32 -20");
    Put("#func27:CQuarnSrchValMore( _val16, 0, &_val3)");
    Put("#func28:CQuarnSrchBreak( _val3)");
    Put("#func20:CQuarnSrchLim( _val15, 0, _val16, &_val17)");
    Put("#func25:CQuarnSrchValMore( _val17, _val32, &_val34)");
    Put("#func26:CQuarnSrchBreak( _val34)");
    if (slide)
        PutSlideMinDur(29, 5, 30, 9, 31, 31, 33, 32);
    const int mark = slide ? 11 : 3;
    PutF("#prob:exv%d,exv24:1", mark);
    PutF("#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    PutF("#func24:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, %d, 1)", mark);
    Put("#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)");
    if (slide)
        PutOneNoteSlide("_val32, _val17", SlideStartAdd(m_iChoLick1OnAdd, t.curveOnset), m_sChoLick1SldCrv, 1);
    else
        PutOneNoteBend("_val32, _val17", m_iChoLick1OnAdd, m_sChoLick1Crv, 1);
    PutFirstHit(22, "_evnt3", 28, 29, 2);
    return 1;
}

// Puts the curve on the middle note. Keys must agree across the three notes, but strings are not
// compared, unlike in the two writers above.
int CRuleSmithDataChoking::WriteSameSame(bool slide)
{
    // This figure has its own time members and does not use ScaledLickTimes. The second time is an
    // end counted from the note-on, so the rule never adds the onset to it.
    const double onset = slide ? Scaled(m_dChoSameSldOnTime, "m_dChoSameSldOnTime", m_dQedSlideDelay,
                                        m_dQedSlideDelayBase)
                               : Scaled(m_dChoSameOnTime, "m_dChoSameOnTime", m_dQedChoDelay, m_dQedChoDelayBase);
    const double end = slide ? Scaled(m_dChoSameSldOfTime, "m_dChoSameSldOfTime", m_dQedSlideTime, m_dQedSlideTimeBase)
                             : Scaled(m_dChoSameOfTime, "m_dChoSameOfTime", m_dQedChoTime, m_dQedChoTimeBase);
    Begin(slide ? 88 : 118, slide ? "slideSameSame" : "choSameSame",
          slide ? "slide into the middle one of three repeated notes" : "bend the middle one of three repeated notes");
    Put("#dir:1");
    Put(slide ? "#exv:11,24" : "#exv:3,24");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_thisEvnt.WrkNext");
    // The next note belongs to the figure as well, so each result must be zero on three notes. One
    // hit among the nine factors makes the product 0.
    if (slide) {
        Put("#val10:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24) * (1 - _evnt2.Prob24)");
        Put("#val11:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409) * (1 - _evnt2.Prob409)");
        Put("#val32:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274) * (1 - _evnt2.Prob274)");
        Put("#val31:_val10 * _val11 * _val32");
        Put("#func2:CQuarnSrchBreak( _val31)");
    } else {
        Put("#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24) * (1 - _evnt2.Prob24)");
        Put("#val9:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409) * (1 - _evnt2.Prob409)");
        Put("#val11:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274) * (1 - _evnt2.Prob274)");
        Put("#val10:_val5 * _val9 * _val11");
        Put("#func2:CQuarnSrchBreak( _val10)");
    }
    Put("#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val17)");
    if (slide) {
        Put("#func28:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val5)");
        Put("#val23:(1 - _val17) * (1 - _val5)");
    } else {
        Put("#val23:1 - _val17");
    }
    Put("#func12:CQuarnSrchBreak( _val23)");
    // Keeps neighbouring repeats from being bent in a row. If the second of four equal notes has
    // been bent, it carries the mark, and the third stops here because its note before is that
    // one.
    PutF("#func22:CQuarnSrchGetNoteInfoBit( _evnt1, 9, %d, &_val8)", slide ? 11 : 3);
    Put("#val24:1 - _val8");
    Put("#func23:CQuarnSrchBreak( _val24)");
    Put("#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val18)");
    Put("#val19:1 - _val18");
    Put("#func9:CQuarnSrchBreak( _val19)");
    Put("#val13:_thisEvnt.Prob22");
    // This note is asked for Prob35 and Prob34 too, where WriteSameRest asks only the note before:
    // there the figure ends on this note, here it goes on to the next.
    Put("#val4:_thisEvnt.Prob35");
    Put("#func5:CQuarnSrchBreak( _val4)");
    Put("#val14:_evnt1.Prob35");
    Put("#func6:CQuarnSrchBreak( _val14)");
    Put("#val15:_thisEvnt.Prob34");
    Put("#func13:CQuarnSrchBreak( _val15)");
    Put("#val16:_evnt1.Prob34");
    Put("#func14:CQuarnSrchBreak( _val16)");
    Put(";   w1.Key = w2.Key = w3.Key");
    // Note info 2 is the key. It is read once from the middle note and both neighbours are
    // compared with it at a tolerance of 0, so a semitone's difference already fails.
    Put("#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val2)");
    Put("#func16:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val2, 0, &_val6)");
    Put("#func17:CQuarnSrchBreak( _val6)");
    Put("#func18:CQuarnSrchNoteInfoValCmp( _evnt2, 2, _val2, 0, &_val25)");
    Put("#func19:CQuarnSrchBreak( _val25)");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val12)");
    PutF("#val26:_val13 * %5.2lf", onset);
    PutF("#val20:_val13 * %5.2lf", end);
    Put("#val21:_val12 - _val26 - 20");
    Put("#func1:CQuarnSrchValMore( _val21, 0, &_val3)");
    Put("#func27:CQuarnSrchBreak( _val3)");
    Put("#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)");
    Put("#func25:CQuarnSrchValMore( _val22, _val26, &_val27)");
    Put("#func26:CQuarnSrchBreak( _val27)");
    if (slide)
        PutSlideMinDur(30, 9, 31, 28, 29, 32, 30, 33);
    const int mark = slide ? 11 : 3;
    PutF("#prob:exv%d,exv24:1", mark);
    // The third note is left unmarked, though its key and results were tested. A later search
    // therefore refuses it through the mark on its note before, not through one of its own.
    PutF("#func3:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    PutF("#func24:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, %d, 1)", mark);
    Put("#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)");
    if (slide)
        PutOneNoteSlide("_val26, _val22", SlideStartAdd(m_iChoSameOnAdd, onset), m_sChoSameSldCrv, 29);
    else
        PutOneNoteBend("_val26, _val22", m_iChoSameOnAdd, m_sChoSameCrv, 28);
    PutFirstHit(21, "_evnt3", 1, 7, 2);
    return 1;
}
