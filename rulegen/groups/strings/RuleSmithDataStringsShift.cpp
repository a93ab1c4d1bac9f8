// Refinements after the layers are chosen: runs of short repeated notes
// tied into tremolo notes (set 458), strong notes inside a phrase moved to
// the f layer after an f chord (set 163), and the notes of slow-speaking
// layers moved earlier so they sound on time (sets 177-179).

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

// Writes set 458 as rule text. The numbers after #val and #func are names that tie the lines
// together, not an order: func9 stands before func7 on purpose. A new line needs a number not yet
// used in this rule, and a result must be named the same where it is read.
int CRuleSmithDataStrings::MakeChangeTremolo2()
{
    Head(458, "ChangeTremolo2", 1);
    Put("; two short notes of one key close together become one tremolo note");
    Put("#val1:_thisEvnt.Prob299");
    Put("#func2:CQuarnSrchBreak( _val1)");
    Put("#func1:CQuarnSrchDurLess( _thisEvnt, 121, &_val2)");
    Put("#func3:CQuarnSrchBreak( _val2)");
    // The member is a length at tempo 120, and val5 scales it so that it lasts equally long at any
    // tempo: 100 ticks stay 100 at 120, become 50 at 60 and 150 at 180.
    PutF("#val3:%d  ; length limit, ticks at tempo 120", static_cast<int>(m_ulChangeTremolo2Dur));
    Put("#func4:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val4)");
    Put("#val5: _val3 * (_val4 / 120)");
    Put("; the note of the same key from the next chord on");
    Put("#func9:CQuarnSrchProbWrkNext2(127, _thisEvnt, &_evnt2, &_val7)");
    Put("#func7:CQuarnSrchClrAllArrayEvnt()");
    // The search area runs from the start of the next chord to its end plus the limit. The array
    // is cleared first so that no notes of an earlier search remain in it.
    Put("#val23:_evnt2.Time + _evnt2.Dur + _val5");
    Put("#func11:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _evnt2, 0 , _evnt2.Time,  _val23, &_val22)");
    Put("#func10:CQuarnSrchGetArrayEvntType( 0, _thisEvnt.Key, &_evnt1)");
    Put("#func18:CQuarnSrchIsEvnt( _evnt1, &_val16)");
    Put("#func19:CQuarnSrchBreak( _val16)");
    Put("; a later note already in a tremolo widens the limit by a tenth");
    // Prob458 is this very set on the later note, so the wider limit depends on that note having
    // been treated first. A limit of 100 ticks then becomes 110, which lets a run of repeats hold
    // together.
    Put("#val8:_evnt1.Prob458");
    Put("#func21:CQuarnSrchSelSw( _val8, 1, 1.1, &_val18)");
    Put("#val19: _val5 * _val18");
    Put("#func5:CQuarnSrchDurLess( _thisEvnt, _val19, &_val6)");
    Put("#func6:CQuarnSrchBreak( _val6)");
    Put("#func12:CQuarnSrchDurLess( _evnt1, _val19, &_val11)");
    Put("#func13:CQuarnSrchBreak( _val11)");
    // First the distance between the two starts must be below the limit, then the silence between
    // them below a share of it. With limit 100 and gap 0.25, a note of 60 ticks followed by one 80
    // ticks after its start passes: 80 is under 100, and 80 - 60 = 20 is under 25. The share is
    // written with two decimals.
    Put("#val10:_evnt1.Time - _thisEvnt.Time");
    Put("#func14:CQuarnSrchValLess( _val10, _val19, &_val12)");
    Put("#func15:CQuarnSrchBreak( _val12)");
    Put("#val13:_val10 - _thisEvnt.Dur");
    PutF("#val14:_val19 * %5.2lf", m_dChangeTremolo2Gap);
    Put("#func16:CQuarnSrchValLess( _val13, _val14, &_val15)");
    Put("#func17:CQuarnSrchBreak( _val15)");
    Put("#prob:1");
    // Item 6 is the note's layer, the one that MakeChange_f and WriteShift read. A note set to 6
    // here matches none of the layers 5, 4 and 3 that the shift rules look for.
    Put("#func8:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 6)");
    Put("#exp1:CQuarnExpArrayTie( 2{_thisEvnt, _evnt1}, 1)");
    Put("#func20:CQuarnSrchPutNoteInfoBit( _evnt1, 9, 23, 1)  ; the second half of a tie");
    return 1;
}

int CRuleSmithDataStrings::MakeChange_f()
{
    Head(163, "Change_f", 0);
    // The category changes this comment line of the rule and nothing else in it.
    Put(Category() == 3 ? "; a strong brass note inside a phrase after an f chord plays f"
                        : "; a strong note inside a phrase after an f chord plays f");
    Put("#val1:_thisEvnt.Prob299");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val10:_thisEvnt.Prob198");
    Put("#val17:_thisEvnt.Prob127");
    Put("#func7:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val11)");
    Put("#val12:_evnt2.Prob198");
    // The sum chooses between two sources. If val17 is 1 the note's own Prob198 counts; if it is
    // 0, that of the note found before counts, multiplied by the search result val11. The value is
    // then turned round for Break, so val13 = 1 gives 0 and keeps the rule from applying.
    Put("#val13:(_val17 * _val10) + ((1 - _val17) * _val12 * _val11)");
    Put("#val16:1 - _val13");
    Put("#func4:CQuarnSrchBreak( _val16)");
    PutF("#val9:%5.2lf", 1.0);
    Put("#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val14)");
    // Layer 3 is f. The comparison is turned round because a note already on that layer needs no
    // change.
    Put("#func13:CQuarnSrchValCmp( _val14, 3, 0, &_val15)");
    Put("#val21:1 - _val15");
    Put("#func14:CQuarnSrchBreak( _val21)");
    Put("; the chord head before must play f");
    // The backward search starts from the head of the note's own chord: the note itself if val17
    // is 1, otherwise the one found earlier. It therefore reaches the chord before and not the
    // current one.
    Put("#func11:CQuarnSrchSelEvntSw( _val17, _evnt2, _thisEvnt, &_evnt3)");
    Put("#func18:CQuarnSrchProbWrkPre2( 127, _evnt3, &_evnt4, &_val22)");
    Put("#func15:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val19)");
    Put("#func17:CQuarnSrchValCmp( _val19, 3,0, &_val20)");
    Put("#func16:CQuarnSrchBreak( _val20)");
    Put("; louder than the part's mean");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#func8:CQuarnSrchGetGlobal( 4, &_val3)");
    Put("#func9:CQuarnSrchGetGlobal( 5, &_val4)");
    Put("#func10:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt1)");
    Put("#val5:_evnt1.Prob108");
    // With the factor val9 fixed at 1.00 the threshold comes out as val5 itself: for val3 = 100
    // and val5 = 80, val6 is 20 and val7 is 100 - 20 = 80. A smaller factor would move it towards
    // val3.
    Put("#val6:_val3 - _val5");
    Put("#val7:_val3 - ( _val9 * _val6)");
    Put("#func3:CQuarnSrchValMore( _val2, _val7, &_val8)");
    Put("#func6:CQuarnSrchBreak( _val8)");
    Put("#prob:1");
    Put("#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 6, 3)");
    // The debug lines show the threshold and the four values given to Break above. Their numbers
    // must follow if one of those tests is renumbered.
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Rasign_f_条件\", _val7)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val16\", _val16)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val21\", _val21)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val20\", _val20)");
    Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val8\", _val8)");
    return 1;
}

// Takes layer 5. The length is not adjusted, so the end moves with the start: a note at 480
// lasting 60, shifted by 30, runs from 450 to 510.
int CRuleSmithDataStrings::MakeShiftSpic_ff()
{
    return WriteShift(177, "ShiftSpic_ff", 5, m_cShiftSpic_ffKeyMin, m_cShiftSpic_ffKeyMax, m_iShiftSpic_ffTimeShift,
                      false, false);
}

// The same for layer 4, with its own key range and shift.
int CRuleSmithDataStrings::MakeShiftSpic_f()
{
    return WriteShift(178, "ShiftSpic_f", 4, m_cShiftSpic_fKeyMin, m_cShiftSpic_fKeyMax, m_iShiftSpic_fTimeShift,
                      false, false);
}

// A choir takes the shift of its syllable from subroutine 29.
int CRuleSmithDataStrings::MakeShift_f()
{
    // For a choir the layer number 3 and the shift member passed below go unused, but the key
    // range still applies. The end is kept in both cases: a note at 480 lasting 240, shifted by
    // 30, starts at 450 and lasts 270, so it still ends at 720.
    const bool choir = Category() == 5;
    return WriteShift(179, choir ? "ShiftChoir" : "Shift_f", 3, m_cShift_fKeyMin, m_cShift_fKeyMax,
                      m_iShift_fTimeShift, choir, true);
}

// The notes of one layer within a key range start earlier by the shift (a
// negative member moves earlier; the text's shift is positive for earlier);
// keepEnd lengthens them by as much. No note moves before the part's first
// written note (the room counted from where the note now starts, as the
// string time shift may have moved it already). A note of the same key that
// would now overlap is cut where the shifted note begins.
int CRuleSmithDataStrings::WriteShift(int setNo, const char* name, int tune, signed char keyMin, signed char keyMax,
                                      int shift, bool choir, bool keepEnd)
{
    Head(setNo, name, 0);
    Put("; slow-speaking notes start earlier");
    Put("#val1:_thisEvnt.Prob299");
    Put("#func1:CQuarnSrchBreak( _val1)");
    // Both branches must fill val3, the test for the note. The subroutine also fills val8, which
    // is why the shift is written below only when there is no choir.
    if (choir) {
        Put("#sub29(_thisEvnt, &_val3, &_val8)  ; a syllable to shift, and its shift");
    } else {
        Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val2)");
        PutF("#func3:CQuarnSrchValCmp( _val2, %d, 0, &_val3)", tune);
    }
    Put("#func4:CQuarnSrchBreak( _val3)");
    PutF("#val4:%d", keyMin);
    PutF("#val5:%d", keyMax);
    // Turns -30 into 30. The subtraction is done unsigned because negating the lowest int directly
    // would overflow.
    if (!choir)
        PutF("#val8:%d", static_cast<int>(0u - static_cast<unsigned>(shift)));
    Put("#val6:_thisEvnt.Key");
    Put("#func6:CQuarnSrchValLess( _val6, _val4, &_val7)");
    Put("#val9:1 - _val7");
    Put("#func7:CQuarnSrchBreak( _val9)");
    Put("#func8:CQuarnSrchValMore( _val6, _val5, &_val10)");
    Put("#val11:1 - _val10");
    Put("#func9:CQuarnSrchBreak( _val11)");
    Put("#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)");
    // The shift too is meant at tempo 120: 30 ticks become 15 at tempo 60 and 45 at 180.
    Put("#val34:_val8 * ( _val14 / 120)  ; the layer's shift");
    Put("#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)");
    // Takes the wanted shift val34 and leaves the permitted one in val15, which all later lines
    // use. The numbers 32, 33 and 35 occur nowhere else in this rule and should stay free.
    PutShiftBound({34, 15, 32, 33, 35, 28, 4, "_val12", "", "ticks",
                   "; with the band, the early start meets the layer's slow attack inside a line"});
    Put("#val13:_val12 - _val15");
    // The added length is val15, not val34, so the end stays in place even when the shift had to
    // be shortened.
    if (keepEnd) {
        Put("#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val30)");
        Put("#val31:_val30 + _val15");
    }
    Put("#prob:1");
    Put("#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 0, _val13)");
    if (keepEnd)
        Put("#func27:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 1, _val31)");
    Put("; the last earlier note of the same key ends where this one now starts");
    Put("#func26:CQuarnSrchGetChordFirst( _thisEvnt, &_evnt1)");
    Put("#func14:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val18)");
    Put("#func15:CQuarnSrchGetHarmo( _evnt2, &_ary1, &_val19)");
    Put("#func16:CQuarnSrchClrAllArrayEvnt()");
    Put("#func17:CQuarnSrchPutArrayEvntAry( _ary1, &_val20)");
    Put("#func18:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val21)");
    Put("#func19:CQuarnSrchGetArrayEvntType( 1, _val6, &_evnt3)");
    // No Break follows these tests, because a missing or shorter earlier note must not stop the
    // shift. Their product val28 instead decides whether the cut is written. With a new start of
    // 450, an earlier note at 240 lasting 240 ends at 480 and is cut to 210; one lasting 200 ends
    // at 440 and stays.
    Put("#func20:CQuarnSrchIsEvnt( _evnt3, &_val22)");
    Put("#func21:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val23)");
    Put("#func22:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val24)");
    Put("#val25:_val23 + _val24");
    Put("#func23:CQuarnSrchValMore( _val25, _val13, &_val26)");
    Put("#val27:_val13 - _val23");
    Put("#val28:_val22 * _val26");
    Put("#func24:CQuarnSrchPutNoteInfoType(_val28, _evnt3, 1, _val27)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Tempo\", _val14)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Dur補正確率\", _val28)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"TimeShift\", _val15)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OnTime\", _val12)");
    Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"補正OnTime\", _val13)");
    // The start is read again after it was written, so the last debug line shows the stored value
    // beside the computed val13.
    Put("#func25:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val29)");
    Put("#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"補正OnTime2\", _val29)");
    return 1;
}
