// The hammer-on sets that look beyond one pair of notes: the three-note
// trill (set 17), the chromatic run (set 33) and the double hammer-on of two
// voices (set 53), and the pull-off trill's placeholder (set 18), whose
// number the Strings group writes.
//
// The trill and the chromatic run judge their phrase by the Common group's
// onset-interval multiple; without a Common group they write nothing.

#include "rulegen/groups/hammering/HamRule.h"

// Takes _thisEvnt as the middle of three notes and looks one note back and one ahead. No chance is
// drawn, so a figure that passes the guards is joined, and the marks and channel writers get a
// constant 1 instead of a drawn value. Returns 0 with a text and 1 without one.
int CHamOnTril::Generate(std::string* text)
{
    // This test has to come before the multiple is fetched from the Common group. The text is
    // emptied so that a caller who reuses the string is not left with an older set in it.
    if (!m_pCommon) {
        text->clear();
        return 1;
    }
    const double mulIntvl = CommonMulIntvl();
    Begin(text, "hamTril", 1, "trill figure on one string: hammer-on to the middle note, pull-off from it");
    CHamText w(*text);
    w.Put("#exv:7,23");
    w.Put("#evnt1:_thisEvnt.WrkPre");
    w.Put("#evnt2:_thisEvnt.WrkNext");
    w.Put("; neither the middle nor the last note 15 or more louder than the note before");
    // Each note is measured against its own predecessor, not against the first: velocities 80, 90,
    // 104 pass, since 95 > 90 and 105 > 104, while a last note of 105 ends the match.
    w.Put("#val36:_thisEvnt.Velo + 15");
    w.Put("#func1:CQuarnSrchValMore( _val36, _evnt2.Velo, &_val38)");
    w.Put("#val37:_evnt1.Velo + 15");
    w.Put("#func2:CQuarnSrchValMore( _val37, _thisEvnt.Velo, &_val43)");
    w.Put("#val39:_val38 * _val43");
    w.Put("#func3:CQuarnSrchBreak( _val39)");
    w.Put("#val12:_thisEvnt.Prob22  ; group time");
    w.Put("; a note of a chord, a bent chord or a harmony is picked");
    w.Put("#val3:1 - _thisEvnt.Prob24");
    w.Put("#func4:CQuarnSrchBreak( _val3)");
    w.Put("#val4:1 - _thisEvnt.Prob274");
    w.Put("#func5:CQuarnSrchBreak( _val4)");
    w.Put("#val5:1 - _thisEvnt.Prob409");
    w.Put("#func6:CQuarnSrchBreak( _val5)");
    w.Put("#val6:1 - _evnt1.Prob409");
    w.Put("#func7:CQuarnSrchBreak( _val6)");
    w.Put("; notes that earlier sets joined stay as they are");
    // The middle note must be free of bits 7, 8, 23 and 24, the last of 23 and 24, the first of 8
    // alone. A note that ended an earlier pair can therefore still open a trill. Where two notes
    // are tested together, the product of the inverted marks is 0 as soon as one of them is
    // marked.
    w.Put("#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val7)");
    w.Put("#val9:1 - _val7");
    w.Put("#func9:CQuarnSrchBreak( _val9)");
    w.Put("#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val11)");
    w.Put("#func12:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 23, &_val13)");
    w.Put("#val14:(1 - _val11) * (1 - _val13)");
    w.Put("#func13:CQuarnSrchBreak( _val14)");
    w.Put("#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val15)");
    w.Put("#func16:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val17)");
    w.Put("#val18:(1 - _val15) * (1 - _val17)");
    w.Put("#func17:CQuarnSrchBreak( _val18)");
    w.Put("#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)");
    w.Put("#func19:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 24, &_val20)");
    w.Put("#val21:(1 - _val19) * (1 - _val20)");
    w.Put("#func20:CQuarnSrchBreak( _val21)");
    w.Put("; close to the notes around: short gaps, short onset intervals");
    // These properties are read on the earlier note of an interval: _evnt1 answers for the way to
    // the middle note, _thisEvnt for the way to the last.
    w.Put("#val29:_thisEvnt.Prob35");
    w.Put("#func21:CQuarnSrchBreak( _val29)");
    w.Put("#val30:_evnt1.Prob35");
    w.Put("#func22:CQuarnSrchBreak( _val30)");
    w.Put("#val31:_thisEvnt.Prob34");
    w.Put("#func23:CQuarnSrchBreak( _val31)");
    w.Put("#val32:_evnt1.Prob34");
    w.Put("#func24:CQuarnSrchBreak( _val32)");
    w.Put("; both onset intervals within the limit, scaled by the tempo");
    w.Put("#val46:_thisEvnt.Time");
    w.Put("#func25:CQuarnSrchMstrTempo( _val46, &_val47)");
    // The limit is a number of quarter notes at tempo 120, scaled so that it stays the same length
    // of time: a multiple of 1.50 at tempo 90 gives 480 * 1.50 * 0.75 = 540 ticks. The format
    // keeps two decimals, so finer differences in the multiple are lost in the text.
    w.PutF("#val48: 480 * %5.2lf * (_val47 / 120)", mulIntvl);
    w.Put("#sub10( _evnt1, _thisEvnt, _val48, &_val33)");
    w.Put("#sub10( _thisEvnt, _evnt2, _val48, &_val34)");
    w.Put("#func26:CQuarnSrchBreak( _val33)");
    w.Put("#func27:CQuarnSrchBreak( _val34)");
    w.Put("; all three on one string");
    // The third argument is the tolerance; 0 asks for equal strings.
    w.Put("#func28:CQuarnSrchValCmp( _thisEvnt.Gen, _evnt1.Gen, 0, &_val35)");
    w.Put("#func29:CQuarnSrchBreak( _val35)");
    w.Put("#func30:CQuarnSrchValCmp( _thisEvnt.Gen, _evnt2.Gen, 0, &_val40)");
    w.Put("#func31:CQuarnSrchBreak( _val40)");
    w.Put("; limits in group times");
    w.PutF("#val2:_val12 * %5.2lf", mulIntvl);
    w.PutF("#val22:_val12 * %5.2lf", Num(m_dDiv, "m_dDiv"));
    w.Put(";; #val26:_evnt2.Time - _evnt1.Time");
    w.Put("; from the first onset to the end of the third note");
    // Register 1 holds the note's length, which added to the onset gives the end of the note.
    w.Put("#func32:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val16)");
    w.Put("#val27:_evnt2.Time + _val16 - _evnt1.Time");
    // With a group time of 240, a multiple of 1.00 and m_dDiv 0.51, _val2 is 240 and _val22 is
    // 122.4, so the whole figure must stay under 240 + 489.6 = 729.6 ticks.
    w.Put("#val28:_val2 + (_val22 * 4)");
    w.Put("#func33:CQuarnSrchValLess( _val27, _val28, &_val41)");
    w.Put("#func34:CQuarnSrchBreak( _val41)");
    w.Put("; the second interval short, and the first interval or the last note too");
    // With a limit of 122.4, intervals of 200 and 110 pass if the last note is 100 long: _val24 is
    // 1, _val23 is 0, and _val25 is 1 and stands in for it. A last note of 130 leaves both at 0
    // and ends the match.
    w.Put("#sub10( _evnt1, _thisEvnt, _val22, &_val23)");
    w.Put("#sub10( _thisEvnt, _evnt2, _val22, &_val24)");
    w.Put("#func35:CQuarnSrchBreak( _val24)");
    w.Put("#func36:CQuarnSrchNoteInfoValLess( _evnt2, 1, _val22, &_val25)");
    w.Put("#func37:CQuarnSrchSelType( 0, _val23, _val25, &_val42)");
    w.Put("#func38:CQuarnSrchBreak( _val42)");
    w.Put("; the outer notes on one key, the middle note a little above them");
    w.Put("#func39:CQuarnSrchKeyCmp( _evnt2, _evnt1.Key, &_val44)");
    w.Put("#func40:CQuarnSrchBreak( _val44)");
    // Both bounds are exclusive: with m_sKey 4 and outer notes on key 60, the middle note may be
    // 61, 62 or 63. A figure that dips below its outer notes does not match.
    w.PutF("#val8:_evnt1.Key+%d", m_sKey);
    w.Put("#func41:CQuarnSrchKeyLess( _thisEvnt, _val8, &_val45)");
    w.Put("#func42:CQuarnSrchBreak( _val45)");
    w.Put("#val10:_evnt1.Key");
    w.Put("#func43:CQuarnSrchKeyMore( _thisEvnt, _val10, &_val49)");
    w.Put("#func44:CQuarnSrchBreak( _val49)");
    w.Put("#prob:exv7,exv23:1");
    // The middle note is the second half of the first pair and the first half of the second, so it
    // gets both 23 and 8. The last note does not get 8, which leaves it free to begin another
    // join.
    w.Put("#func45:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
    w.Put("#func46:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)");
    w.Put("#func47:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 7, 1)");
    w.Put("#func48:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
    w.Put("#func49:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 23, 1)");
    w.Put("#func50:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
    w.Put("#func51:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 8, 1)");
    w.Put(";; #func52:CQuarnSrchSetSearched( 1, _evnt2, 12)");
    const char* slur = "#exp1:CQuarnExpArraySlurPb( 3{_evnt1,_thisEvnt,_evnt2}, 3)";
    switch (Variant()) {
    case 1:
        w.PutF(";; %s", slur);
        w.Put("; the tune's hammer channel up to the middle note, its pull-off channel down from it");
        w.Put("#func53:CQuarnSrchPutGenType( 1, _thisEvnt, 3)");
        w.Put("#func54:CQuarnSrchPutGenType( 1, _evnt2, 4)");
        break;
    case 2:
        w.PutF(";; %s", slur);
        w.Put("; the voice's hammer layer for both joined notes");
        // The steps above leave labels func11 and func15 unused for these two lines; labels must
        // stay unique within a text.
        w.Put("#func11:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 3)");
        w.Put("#func15:CQuarnSrchPutNoteInfo( _evnt2, 6, 3)");
        break;
    default:
        w.Put(slur);
        break;
    }
    // The numbers follow the highest labels of the longest variant: func54 and _val49 are the last
    // ones used, and events 1 and 2 are taken.
    PutDebug(w, 55, 3, 50, 51, 2);
    return 0;
}

int CHamOffTril::Generate(std::string* text)
{
    // The rule-parameter set gives this number to the Strings group; a text
    // written here would never be asked for, so it holds a set that takes
    // no note.
    Begin(text, "HamOffTril", 1, "pull-off trill: written by the Strings group under this number");
    CHamText w(*text);
    // The return value is 0 as for a written set, so the placeholder does not look like a set that
    // lacks its Common group.
    w.Put("#prob:0");
    return 0;
}

// Needs three notes to recognise the run but joins only the first two; the last one serves the
// timing and key tests. The time limits are built as in the trill, with the group time in _val8
// and the short limit in _val40.
int CHamCroma::Generate(std::string* text)
{
    if (!m_pCommon) {
        text->clear();
        return 1;
    }
    const double mulIntvl = CommonMulIntvl();
    Begin(text, "HamCroma", 1, "chromatic run of three on one string: the middle note hammered from the first");
    CHamText w(*text);
    w.Put("#exv:7,23");
    w.Put("#evnt1:_thisEvnt.WrkPre");
    w.Put("#evnt2:_thisEvnt.WrkNext");
    w.Put("; a note of a chord, a bent chord or a harmony is picked");
    w.Put("#val1:1 - _thisEvnt.Prob24");
    w.Put("#func1:CQuarnSrchBreak( _val1)");
    w.Put("#val3:1 - _thisEvnt.Prob274");
    w.Put("#func2:CQuarnSrchBreak( _val3)");
    w.Put("#val4:1 - _thisEvnt.Prob409");
    w.Put("#func3:CQuarnSrchBreak( _val4)");
    w.Put("#val5:1 - _evnt1.Prob409");
    w.Put("#func4:CQuarnSrchBreak( _val5)");
    w.Put("; with the switch on, a chord head on a group-time beat or a syncopation is picked");
    w.PutF("#val37:%d", m_bProhibitOnBeat);
    w.Put("#val70:_thisEvnt.Prob68");
    w.Put("#val71:_thisEvnt.Prob66");
    w.Put("#func5:CQuarnSrchLim( _val70, 0, 1, &_val72)");
    w.Put("#func6:CQuarnSrchLim( _val71, 0, 1, &_val73)");
    // The product is 1 only when both limited values are 0; with the switch off the selection
    // ignores it and yields 1.
    w.Put("#val74:(1 - _val72) * (1 - _val73)");
    w.Put("#func8:CQuarnSrchSelSw( _val37, 1, _val74, &_val75)");
    w.Put("#func9:CQuarnSrchBreak( _val75)");
    w.Put("; a note 15 or more louder than the note before is picked");
    w.Put("#val7:_evnt1.Velo+15");
    w.Put("#val11:_thisEvnt.Velo");
    w.Put("#func10:CQuarnSrchValMore( _val7, _val11, &_val6)");
    w.Put("#func11:CQuarnSrchBreak( _val6)");
    w.Put("#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val9)");
    w.Put("#val10:1 - _val9");
    w.Put("#func13:CQuarnSrchBreak( _val10)");
    w.Put("#val8:_thisEvnt.Prob22  ; group time");
    w.Put("; notes that earlier sets joined stay as they are");
    w.Put("#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val13)");
    w.Put("#val14:1 - _val13");
    w.Put("#func15:CQuarnSrchBreak( _val14)");
    w.Put("#func16:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val15)");
    w.Put("#val16:1 - _val15");
    w.Put("#func17:CQuarnSrchBreak( _val16)");
    // The first note may carry 7 and 23 from an earlier pair, since bit 8 alone is tested on it;
    // that lets a longer run be joined pair by pair.
    w.Put("#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val17)");
    w.Put("#val18:1 - _val17");
    w.Put("#func19:CQuarnSrchBreak( _val18)");
    w.Put("#func20:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)");
    w.Put("#val20:1 - _val19");
    w.Put("#func21:CQuarnSrchBreak( _val20)");
    w.Put("; close to the note before: short gaps, short onset intervals");
    w.Put("#val21:_thisEvnt.Prob35");
    w.Put("#func22:CQuarnSrchBreak( _val21)");
    w.Put("#val22:_evnt1.Prob35");
    w.Put("#func23:CQuarnSrchBreak( _val22)");
    w.Put("#val23:_thisEvnt.Prob34");
    w.Put("#func24:CQuarnSrchBreak( _val23)");
    w.Put("#val24:_evnt1.Prob34");
    w.Put("#func25:CQuarnSrchBreak( _val24)");
    w.Put("; both onset intervals within the limit, scaled by the tempo");
    w.Put("#val27:_thisEvnt.Time");
    w.Put("#func26:CQuarnSrchMstrTempo( _val27, &_val28)");
    w.PutF("#val29: 480 * %5.2lf * (_val28 / 120)", mulIntvl);
    w.Put("#sub10( _evnt1, _thisEvnt, _val29, &_val25)");
    w.Put("#sub10( _thisEvnt, _evnt2, _val29, &_val26)");
    w.Put("#func27:CQuarnSrchBreak( _val25)");
    w.Put("#func28:CQuarnSrchBreak( _val26)");
    w.Put("; all three on one string");
    w.Put("#func29:CQuarnSrchValCmp( _thisEvnt.Gen, _evnt1.Gen, 0, &_val30)");
    w.Put("#func30:CQuarnSrchBreak( _val30)");
    w.Put("#func31:CQuarnSrchValCmp( _thisEvnt.Gen, _evnt2.Gen, 0, &_val31)");
    w.Put("#func32:CQuarnSrchBreak( _val31)");
    w.Put("; limits in group times");
    w.PutF("#val2:_val8 * %5.2lf", mulIntvl);
    w.PutF("#val40:_val8 * %5.2lf", Num(m_dDiv, "m_dDiv"));
    w.Put("; from the first onset to the end of the third note");
    w.Put("#func33:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val12)");
    w.Put("#val65:_evnt2.Time + _val12 - _evnt1.Time");
    w.Put("#val66:_val2 + (_val40 * 4)");
    w.Put("#func34:CQuarnSrchValLess( _val65, _val66, &_val67)");
    w.Put("#func35:CQuarnSrchBreak( _val67)");
    w.Put("; the second interval short, and the first interval or the last note too");
    w.Put("#sub10( _evnt1, _thisEvnt, _val40, &_val56)");
    w.Put("#sub10( _thisEvnt, _evnt2, _val40, &_val58)");
    w.Put("#func36:CQuarnSrchBreak( _val58)");
    w.Put("#func37:CQuarnSrchNoteInfoValLess( _evnt2, 1, _val40, &_val61)");
    w.Put("#func38:CQuarnSrchSelType( 0, _val56, _val61, &_val62)");
    w.Put("#func39:CQuarnSrchBreak( _val62)");
    w.Put("; one direction, steps of 1 and 1, 1 and 2 or 2 and 1 semitones");
    // The sign of the product gives the direction and its size the steps. Keys 60, 61, 63 give -1
    // * -2 = 2 and pass, as does the same run falling. 60, 62, 64 give 4, a turn such as 60, 61,
    // 60 gives -1, and a repeated key gives 0; all three end the match.
    w.Put("#val32:_evnt1.Key-_thisEvnt.Key");
    w.Put("#val33:_thisEvnt.Key-_evnt2.Key");
    w.Put("#val34:_val32*_val33");
    w.Put("#func40:CQuarnSrchValMore( _val34, 0, &_val35)");
    w.Put("#func41:CQuarnSrchBreak( _val35)");
    w.Put("#func42:CQuarnSrchValLess( _val34, 3, &_val36)");
    w.Put("#func43:CQuarnSrchBreak( _val36)");
    w.Put("#prob:exv7,exv23:1");
    // The last note gets no mark, and the middle note no bit 8, so the last note can still be
    // joined to the middle one by a later match.
    w.Put("#func44:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
    w.Put("#func45:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)");
    w.Put("#func46:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)");
    w.Put("#func47:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
    const char* slur = "#exp1:CQuarnExpArraySlurPb( 2{_evnt1,_thisEvnt}, 3)";
    switch (Variant()) {
    case 1:
        w.PutF(";; %s", slur);
        w.Put("; the tune's hammer channel on a rise, its pull-off channel on a fall");
        // A repeated key was ruled out by the product above, so a note that is not higher is
        // lower, and exactly one of the two channel writers gets a 1.
        w.Put("#func48:CQuarnSrchKeyMore( _thisEvnt, _evnt1.Key, &_val38)");
        w.Put("#val39:1 - _val38");
        w.Put("#func49:CQuarnSrchPutGenType( _val38, _thisEvnt, 3)");
        w.Put("#func50:CQuarnSrchPutGenType( _val39, _thisEvnt, 4)");
        break;
    case 2:
        w.PutF(";; %s", slur);
        w.Put("; the voice's hammer layer");
        w.Put("#func7:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 3)");
        break;
    default:
        w.Put(slur);
        break;
    }
    // Values 41 and 42 are free although higher ones are in use, because the labels above jump to
    // the fifties, sixties and seventies.
    PutDebug(w, 51, 3, 41, 42, 2);
    return 0;
}

// Works from the head of the later chord and sorts both chords by height, so that upper is
// compared with upper and lower with lower. The guards must all pass for both voices to be joined;
// one voice is never joined alone.
int CDoubleHam::Generate(std::string* text)
{
    Begin(text, "doubleHam", 1, "two-note chord hammered from the two-note chord before, both voices one way");
    CHamText w(*text);
    w.Put("#exv:7,23,24");
    w.Put("; a bent chord is picked");
    w.Put("#val1:1 - _thisEvnt.Prob274");
    w.Put("#func1:CQuarnSrchBreak( _val1)");
    w.Put("; the head of a chord of two notes after a chord of two notes");
    w.Put("#val2:_thisEvnt.Prob127");
    w.Put("#func2:CQuarnSrchBreak( _val2)");
    w.Put("#sub19( _thisEvnt, &_val18)");
    w.Put("#func3:CQuarnSrchValCmp( _val18, 2, 0, &_val3)");
    w.Put("#func4:CQuarnSrchBreak( _val3)");
    // Looks back for a note with the same property 127 that _val2 asked of this one, which makes
    // _evnt5 the head of the earlier chord. The array filling below counts on starting from a
    // head.
    w.Put("#func5:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt5, &_val6)");
    w.Put("#sub19( _evnt5, &_val7)");
    w.Put("#func6:CQuarnSrchValCmp( _val7, 2, 0, &_val8)");
    w.Put("#func7:CQuarnSrchBreak( _val8)");
    w.Put("; this chord: _evnt1 the lower, _evnt2 the higher note");
    // Both chords go through the same event array. It is cleared before each filling, and this
    // chord's notes are fetched into _evnt1 and _evnt2 before the second clearing removes them.
    w.Put("#func8:CQuarnSrchClrAllArrayEvnt()");
    w.Put("#func9:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 2, &_val9)");
    w.Put("#func10:CQuarnSrchSortArrayEvntType( 0, &_val12)");
    w.Put("#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    w.Put("#func12:CQuarnSrchGetArrayEvnt( 1, &_evnt2)");
    w.Put("; the chord before: _evnt3 the lower, _evnt4 the higher note");
    w.Put("#func13:CQuarnSrchClrAllArrayEvnt()");
    w.Put("#func14:CQuarnSrchPutArrayEvntNumWrkNext( _evnt5, 2, &_val16)");
    w.Put("#func15:CQuarnSrchSortArrayEvntType( 0, &_val17)");
    w.Put("#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    w.Put("#func17:CQuarnSrchGetArrayEvnt( 1, &_evnt4)");
    w.Put("; each voice stays on its string, the two voices on two strings");
    w.Put("#func18:CQuarnSrchValCmp( _evnt2.Gen, _evnt4.Gen, 0, &_val29)");
    w.Put("#func19:CQuarnSrchValCmp( _evnt1.Gen, _evnt3.Gen, 0, &_val30)");
    w.Put("#val19:_val29 * _val30");
    w.Put("#func20:CQuarnSrchBreak( _val19)");
    // One comparison is enough for both chords, because the test before it has tied each voice to
    // the string it had in the earlier chord.
    w.Put("#func21:CQuarnSrchValCmp( _evnt2.Gen, _evnt1.Gen, 0, &_val20)");
    w.Put("#val21:1 - _val20");
    w.Put("#func22:CQuarnSrchBreak( _val21)");
    w.Put("; notes that earlier sets joined stay as they are");
    // The earlier chord must be free of bit 7 here, so chords join in separate pairs rather than
    // in a chain: of A, B, C and D, A and B join, B and C then do not, and C and D can.
    w.Put("#func23:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 7, &_val22)");
    w.Put("#func24:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 7, &_val23)");
    w.Put("#val24:(1 - _val22) * (1 - _val23)");
    w.Put("#func25:CQuarnSrchBreak( _val24)");
    w.Put("#func26:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 23, &_val25)");
    w.Put("#func27:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 23, &_val26)");
    w.Put("#val27:(1 - _val25) * (1 - _val26)");
    w.Put("#func28:CQuarnSrchBreak( _val27)");
    w.Put("#func29:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val28)");
    w.Put("#func30:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 8, &_val31)");
    w.Put("#val32:(1 - _val28) * (1 - _val31)");
    w.Put("#func31:CQuarnSrchBreak( _val32)");
    w.Put("#func32:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 24, &_val33)");
    w.Put("#func33:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 24, &_val34)");
    w.Put("#val35:(1 - _val33) * (1 - _val34)");
    w.Put("#func34:CQuarnSrchBreak( _val35)");
    w.Put("; close to the chord before: short gap, short onset interval");
    w.Put("#val36:_evnt5.Prob35");
    w.Put("#func35:CQuarnSrchBreak( _val36)");
    w.Put("#val37:_evnt5.Prob34");
    w.Put("#func36:CQuarnSrchBreak( _val37)");
    w.Put("; each voice moves by less than the largest key step");
    // Register 2 holds the key. _val4 is the upper and _val5 the lower key of the chord before;
    // the limits around them are exclusive, so with m_sKey 3 an upper key of 64 may go to 62
    // through 66.
    w.Put("#func37:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val4)");
    w.Put("#func38:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val5)");
    w.PutF("#val38:_val4 + %d", m_sKey);
    w.Put("#func39:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val38, &_val39)");
    w.Put("#func40:CQuarnSrchBreak( _val39)");
    w.PutF("#val40:_val4 - %d", m_sKey);
    w.Put("#func41:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val40, &_val41)");
    w.Put("#func42:CQuarnSrchBreak( _val41)");
    w.PutF("#val43:_val5 + %d", m_sKey);
    w.Put("#func43:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val43, &_val44)");
    w.Put("#func44:CQuarnSrchBreak( _val44)");
    w.PutF("#val42:_val5 - %d", m_sKey);
    w.Put("#func45:CQuarnSrchNoteInfoValMore( _evnt1, 2, _val42, &_val45)");
    w.Put("#func46:CQuarnSrchBreak( _val45)");
    w.Put("; both voices move, one way, by steps at most a semitone apart");
    w.Put("#func47:CQuarnSrchGetNoteInfo( _evnt2, 2, &_val11)");
    w.Put("#func48:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val13)");
    // From 60 and 64 to 62 and 65 the voices move by 2 and 1: the product 2 is above 0 and the
    // moves differ by 1, so the pair passes. Moves of 2 and -1 give -2, and a voice that stays
    // gives 0; both end the match. The 1 in the comparison is the tolerance in semitones.
    w.Put("#val14:_val11 - _val4");
    w.Put("#val15:_val13 - _val5");
    w.Put("#val10:_val14 * _val15");
    w.Put("#func49:CQuarnSrchValMore( _val10, 0, &_val46)");
    w.Put("#func50:CQuarnSrchBreak( _val46)");
    w.Put("#func51:CQuarnSrchValCmp( _val14, _val15, 1, &_val47)");
    w.Put("#func52:CQuarnSrchBreak( _val47)");
    w.Put("#prob:exv23,exv24:1");
    w.Put("#func53:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 7, 1)");
    w.Put("#func54:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)");
    w.Put("#func55:CQuarnSrchPutNoteInfoBitType( 1, _evnt4, 9, 7, 1)");
    w.Put("#func56:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 7, 1)");
    w.Put("#func57:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 23, 1)");
    w.Put("#func58:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 23, 1)");
    w.Put("#func61:CQuarnSrchPutNoteInfoBitType( 1, _evnt4, 9, 8, 1)");
    w.Put("#func62:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 8, 1)");
    const char* upper = "#exp1:CQuarnExpArraySlurPb( 2{_evnt4, _evnt2}, 3)";
    const char* lower = "#exp2:CQuarnExpArraySlurPb( 2{_evnt3, _evnt1}, 3)";
    switch (Variant()) {
    case 1:
        w.PutF(";; %s", upper);
        w.PutF(";; %s", lower);
        w.Put("; the tune's hammer channels on a rise, its pull-off channels on a fall");
        // The upper voice's move decides for both, which holds because the product test let
        // through only voices that move the same way.
        w.Put("#func63:CQuarnSrchValMore( _val14, 0, &_val48)");
        w.Put("#val49:1 - _val48");
        w.Put("#func64:CQuarnSrchPutGenType( _val48, _evnt2, 3)");
        w.Put("#func65:CQuarnSrchPutGenType( _val48, _evnt1, 3)");
        w.Put("#func66:CQuarnSrchPutGenType( _val49, _evnt2, 4)");
        w.Put("#func67:CQuarnSrchPutGenType( _val49, _evnt1, 4)");
        break;
    case 2:
        w.PutF(";; %s", upper);
        w.PutF(";; %s", lower);
        w.Put("; the voice's hammer layer for both hammered notes");
        w.Put("#func59:CQuarnSrchPutNoteInfo( _evnt2, 6, 3)");
        w.Put("#func60:CQuarnSrchPutNoteInfo( _evnt1, 6, 3)");
        break;
    default:
        w.Put(upper);
        w.Put(lower);
        break;
    }
    // Five events and two slurs are in use here, hence event 6 and exp 3 where the single-voice
    // sets pass lower numbers.
    PutDebug(w, 68, 6, 50, 51, 3);
    return 0;
}
