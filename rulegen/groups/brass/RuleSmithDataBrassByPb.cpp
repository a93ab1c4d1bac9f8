// Bends written into a song that the Lumo voice plays as layers of its own:
// a shake on the top two notes (set 485), a scoop into a chord whose bend
// rises back to the unbent pitch (486), and a fall, gliss-down or wow at a
// chord's tail that bends deep (488). The chord takes the layer and loses
// the bend, so the layer is not bent a second time.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// Expects the shared array to hold the chord already, and reorders it, so a caller that wants the
// longest note has to fetch it first. _val32 to _val38 tell whether the second to eighth notes
// exist: a triad fills _evnt3 to _evnt5 and leaves _val34 to _val38 at 0. Function numbers 23 to
// 38 and _val12 are taken here, so a calling set must number its own statements around them.
void CRuleSmithDataBrass::PutChordByKey()
{
    Put("; the first eight notes of the chord, highest first");
    Put("#func23:CQuarnSrchSortArrayEvntType( 1, &_val12)");
    Put("#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#func27:CQuarnSrchGetArrayEvnt( 1, &_evnt4)");
    Put("#func25:CQuarnSrchGetArrayEvnt( 2, &_evnt5)");
    Put("#func29:CQuarnSrchGetArrayEvnt( 3, &_evnt6)");
    Put("#func32:CQuarnSrchGetArrayEvnt( 4, &_evnt7)");
    Put("#func31:CQuarnSrchGetArrayEvnt( 5, &_evnt8)");
    Put("#func33:CQuarnSrchGetArrayEvnt( 6, &_evnt9)");
    Put("#func34:CQuarnSrchGetArrayEvnt( 7, &_evnt10)");
    Put("#func28:CQuarnSrchIsEvnt( _evnt4, &_val32)");
    Put("#func26:CQuarnSrchIsEvnt( _evnt5, &_val33)");
    Put("#func30:CQuarnSrchIsEvnt( _evnt6, &_val34)");
    Put("#func36:CQuarnSrchIsEvnt( _evnt7, &_val35)");
    Put("#func35:CQuarnSrchIsEvnt( _evnt8, &_val36)");
    Put("#func37:CQuarnSrchIsEvnt( _evnt9, &_val37)");
    Put("#func38:CQuarnSrchIsEvnt( _evnt10, &_val38)");
}

// Needs the events and flags of PutChordByKey written before it. The layer is passed as text, so
// it may be a number such as 4 or the name of a value worked out by the rule, such as _val23.
// Notes after the eighth are not given the layer.
void CRuleSmithDataBrass::PutChordLayer(const char* layer)
{
    PutF("#func5:CQuarnSrchPutNoteInfo( _evnt3, 6, %s)", layer);
    // k = 0 writes #func39 with _val32 and _evnt4, k = 6 writes #func45 with _val38 and _evnt10;
    // the offsets have to move together with the numbering in PutChordByKey.
    for (int k = 0; k < 7; ++k)
        PutF("#func%d:CQuarnSrchPutNoteInfoType( _val%d, _evnt%d, 6, %s)", 39 + k, 32 + k, 4 + k, layer);
}

// Sets 488 and 489 read the same chord the same way: its longest note, a
// bend that starts unbent and reaches past the preset's pitch, and the bend
// removed once the chord takes its layer.
void CRuleSmithDataBrass::PutLongestNote()
{
    // Leaves the longest note in _evnt1, its length in _val17 and the whole chord in the array for
    // PutChordByKey. The array is shared, so it is cleared first; otherwise notes of an earlier
    // search would be sorted in with the chord.
    Put("; the longest note, about the given length");
    Put("#func6:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val2)");
    Put("#func17:CQuarnSrchClrAllArrayEvnt()");
    Put("#func19:CQuarnSrchPutArrayEvntAry( _ary1, &_val28)");
    Put("#func16:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val25)");
    Put("#func22:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#val17:_evnt1.Dur");
}

// reach is a whole statement that must leave its verdict in _val40. The onset in _val15 and the
// length in _val17 have to be set before. The last 20 ticks stay out of the search: a note at 960
// with 480 ticks is searched up to 1420.
void CRuleSmithDataBrass::PutUnbentStart(const char* reach)
{
    Put("#val19:_val15 + _val17 - 20");
    Put("#func48:CQuarnSrchPbMaxMin( _evnt1, _val15, _val19, &_val42, &_val43, &_val44)");
    Put("#func52:CQuarnSrchGetAfctPb( _evnt1, 1, _val15, &_val20)");
    Put("#func49:CQuarnSrchValCmp( _val20, 0, 20, &_val27)");
    Put(reach);
    // The product is 1 only when both tests hold.
    Put("#val45:_val27 * _val40");
    Put("#func51:CQuarnSrchBreak( _val45)");
}

void CRuleSmithDataBrass::PutBendRemoved()
{
    Put("; the bend goes");
    // Runs to the very end of the longest note, 20 ticks past the judged range, so that the last
    // events of the bend go too.
    Put("#val30:_thisEvnt.Time");
    Put("#val31:_evnt1.Time + _evnt1.Dur");
    Put("#func21:CQuarnSrchGetPb( _thisEvnt, _val30, _val31, &_ary2)");
    Put("#exp1:CQuarnExpDel( _ary2)");
    // A flat curve from 0 to 0 puts the pitch back to unbent at the chord head; deleting alone
    // would let a bend set before the chord go on sounding.
    Put("#exp2:CQuarnExpPitchCrv2( 1{_thisEvnt}, 30, 0, 1, 0, 0, 3, 20)");
}

// Makes its own search for the longest note, because it uses the function and value numbers of
// PutLongestNote and PutChordByKey for other things. Numbers only name a statement; what counts is
// that a value is written above the lines that read it.
int CRuleSmithDataBrass::MakeChangeShakeByPb()
{
    const bool section = m_cLumoBrass == 1;
    Head(485, "ChangeShakeByPb", 0);
    if (section)
        PutF("#val4:%d  ; shorter than this, ticks at tempo 120", Signed(m_ulChangeShakeByPbMaxDur));
    PutF("#val32:%d  ; longer than this, ticks as written", Signed(m_ulChangeShakeByPbMinDur));
    Put("; chord heads outside the upper range that set 480 took for a shake");
    Put("#val6:_thisEvnt.Prob127");
    // Break goes on when its value is not zero and otherwise ends the rule for this chord, so
    // tests written in a row must all hold.
    Put("#func4:CQuarnSrchBreak( _val6)");
    Put("#val27:_thisEvnt.Prob299");
    Put("#func27:CQuarnSrchBreak( _val27)");
    Put("#val5:_thisEvnt.Prob480");
    Put("#func17:CQuarnSrchValCmp( _val5, 3, 0, &_val22)");
    Put("#func7:CQuarnSrchBreak( _val22)");
    Put("; and that bend neither at the head nor at the tail");
    Put("#val10:_thisEvnt.Prob476");
    Put("#func22:CQuarnSrchValLess( _val10, 1, &_val29)");
    Put("#func8:CQuarnSrchBreak( _val29)");
    Put("#val12:_thisEvnt.Prob477");
    Put("#func31:CQuarnSrchValLess( _val12, 1, &_val34)");
    Put("#func18:CQuarnSrchBreak( _val34)");
    Put("#val23:_thisEvnt.Prob478");
    Put("#func36:CQuarnSrchValLess( _val23, 1, &_val35)");
    Put("#func28:CQuarnSrchBreak( _val35)");
    Put("#val28:_thisEvnt.Prob479");
    Put("#func38:CQuarnSrchValLess( _val28, 1, &_val36)");
    Put("#func30:CQuarnSrchBreak( _val36)");
    Put("; the longest note of the chord");
    Put("#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val13)");
    Put("#func6:CQuarnSrchClrAllArrayEvnt()");
    Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val15)");
    Put("#func9:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val14)");
    Put("#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#val2:_evnt1.Dur");
    if (section) {
        // The trumpet's shake layer loops, so only the section has a limit.
        Put("#func12:CQuarnSrchMstrTempo( _evnt1.Time, &_val8)");
        // Scaling by tempo / 120 keeps the limit the same in time: 240 ticks become 480 at tempo
        // 240. _val32 is not scaled.
        Put("#val9:_val4 * (_val8 / 120)");
        Put("#func1:CQuarnSrchValLess( _val2, _val9, &_val1)");
        Put("#func29:CQuarnSrchBreak( _val1)");
    }
    Put("#func34:CQuarnSrchValMore( _val2, _val32, &_val33)");
    Put("#func35:CQuarnSrchBreak( _val33)");
    Put("; the top two notes of those at least half as long");
    // With a longest note of 480 ticks, one of 200 falls out. The longest itself stays, so _evnt3
    // is found; _evnt4 may be missing, and its flag _val26 then holds back the second write.
    Put("#val16:_evnt1.Dur / 2");
    Put("#func13:CQuarnSrchRmvArrayEvntType( 2, _val16, &_val17)");
    Put("#func14:CQuarnSrchSortArrayEvntType( 1, &_val18)");
    Put("#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt4)");
    Put("#func23:CQuarnSrchIsEvnt( _evnt4, &_val26)");
    Put("#func24:CQuarnSrchPutNoteInfo( _evnt3, 6, 8)");
    Put("#func25:CQuarnSrchPutNoteInfoType(_val26, _evnt4, 6, 8)");
    Put("#prob:1");
    Put("; the bend goes");
    Put("#func32:CQuarnSrchSortArrayEvntType( 2, &_val30)");
    Put("#func33:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    // Starts one tick early, at 959 for an onset of 960, so that a bend event placed just ahead of
    // the note goes too.
    Put("#val31:_evnt5.Time - 1");
    Put("#val3:_evnt1.Time + _val2");
    Put("#func26:CQuarnSrchGetPb( _evnt5, _val31, _val3, &_ary2)");
    Put("#exp1:CQuarnExpDel( _ary2)");
    Put("#exp2:CQuarnExpPitchCrv2( 1{_thisEvnt}, 26 ,0, 1, 0, 0, 3, 20)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"evnt5.Time\",_evnt5.Time)");
    Put(";;#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"longest\", _val2)");
    Put(";;#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"shake\", _val5)");
    Put(";;#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"second\", _val26)");
    return 1;
}

// Keeps the longest note in _evnt2 and fills the array itself, so PutChordByKey can follow.
// PutBendRemoved does not fit here: it reads _evnt1 and would delete a vibrato along with the
// scoop.
int CRuleSmithDataBrass::MakeChangeScoopsByPb()
{
    Head(486, "ChangeScoopsByPb", 0);
    Put("#val45:160  ; shortest chord, ticks at tempo 120");
    Put("; chord heads outside the upper range that carry a bend");
    Put("#val6:_thisEvnt.Prob127");
    Put("#func3:CQuarnSrchBreak( _val6)");
    Put("#val1:_thisEvnt.Prob299");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val3:_thisEvnt.Prob274");
    Put("#func2:CQuarnSrchBreak( _val3)");
    Put("#val44:_thisEvnt.Dur");
    Put("#func47:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val50)");
    Put("#val51:_val45 * (_val50 / 120)");
    Put("#func46:CQuarnSrchValMore( _val44, _val51, &_val43)");
    Put("#func51:CQuarnSrchBreak( _val43)");
    Put("; rising into the head back to the unbent pitch, the tail not bending away");
    Put("#val4:_thisEvnt.Prob476");
    Put("#func7:CQuarnSrchValCmp( _val4, 1, 0, &_val5)");
    Put("#func4:CQuarnSrchBreak( _val5)");
    Put("#val7:_thisEvnt.Prob478");
    // A tail rise that ends bent (2) is refused and one that ends unbent (1) allowed; a tail fall
    // is refused in either form.
    Put("#func10:CQuarnSrchValCmp( _val7, 2, 0, &_val10)");
    Put("#val42:1 - _val10");
    Put("#func8:CQuarnSrchBreak( _val42)");
    Put("#val9:_thisEvnt.Prob479");
    Put("#func11:CQuarnSrchValLess( _val9, 1, &_val11)");
    Put("#func9:CQuarnSrchBreak( _val11)");
    Put("; no shake; a vibrato stays");
    Put("#val13:_thisEvnt.Prob480");
    Put("#func13:CQuarnSrchValCmp( _val13, 3, 0, &_val14)");
    Put("#val40:1 - _val14");
    Put("#func12:CQuarnSrchBreak( _val40)");
    // _val17 is 1 for the answers of set 480 between 0 and 3, the vibratos, and 0 when it found no
    // periodic bend.
    Put("#func14:CQuarnSrchValLess( _val13, 3, &_val15)");
    Put("#func15:CQuarnSrchValMore( _val13, 0, &_val16)");
    Put("#val17:_val15 * _val16");
    Put("#func6:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val2)");
    Put("#func17:CQuarnSrchClrAllArrayEvnt()");
    Put("#func19:CQuarnSrchPutArrayEvntAry( _ary1, &_val28)");
    Put("#func18:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val8)");
    Put("#func20:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#val18:_thisEvnt.Time + 20");
    Put("#val19:_thisEvnt.Time + _evnt2.Dur - 20");
    Put("#func16:CQuarnSrchPbCyclic( _thisEvnt, 1, _val18, _val19, 0.7, 50, 30, &_val20, &_val21, &_val22, &_val23, "
        "&_val24, &_val25, &_val26, &_val27)");
    Put("; not from two semitones down or deeper");
    Put("#func48:CQuarnSrchPbMaxMin( _thisEvnt, _thisEvnt.Time, _val19, &_val46, &_val47, &_val48)");
    // A scoop from -1.5 passes; one from -3 stops here and keeps its bend.
    Put("#func49:CQuarnSrchValMore( _val48, -2, &_val49)");
    Put("#func50:CQuarnSrchBreak( _val49)");
    Put("#prob:1");
    PutChordByKey();
    PutChordLayer("4");
    Put("; the bend goes, up to a vibrato");
    Put("#val30:_thisEvnt.Time");
    Put("#val31:_evnt2.Time + _evnt2.Dur");
    // SelSw takes its first choice at 0 and its second at 1. For a chord at 960 with 480 ticks the
    // range ends at 1440, but at 1200 if a vibrato begins there (_val26), so the vibrato keeps its
    // events.
    Put("#func22:CQuarnSrchSelSw( _val17, _val31, _val26, &_val29)");
    Put("#func21:CQuarnSrchGetPb( _thisEvnt, _val30, _val29, &_ary2)");
    Put("#exp1:CQuarnExpDel( _ary2)");
    Put("#exp2:CQuarnExpPitchCrv2( 1{_thisEvnt}, 30 ,0, 1, 0, 0, 3, 20)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Vib?\", _val13)");
    Put("#val39:_val29-_val30");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"消去範囲\", _val39)");
    Put("#val41:_val26-_val30");
    Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Vib開始\", _val41)");
    Put("#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val26\", _val26)");
    return 1;
}

// The order of the helpers is fixed: PutLongestNote gives _evnt1 and _val17, _val15 is then set
// for PutUnbentStart, and PutBendRemoved takes its range from the same _evnt1. Categories 2, 4 and
// 5 read their layer from _val3.
int CRuleSmithDataBrass::MakeChangeFallsByPb()
{
    const int category = Category();
    const bool own = category == 2 || category == 4 || category == 5;
    const bool section = !own && m_cLumoBrass == 1;
    const char* name = category == 2 ? "ChangeGlissDownByPb" : category == 5 ? "ChangeWowChord" : "ChangeFallsByPb";
    Head(488, name, 0);
    PutF("#val11:%d  ; length of the chord, ticks at tempo 120", Signed(m_ulChangeFallsByPbDur));
    PutF("#val29:%d  ; give or take, ticks as written", Signed(m_ulChangeFallsByPbDurMrgn));
    // Written with one decimal, so -2.96 reaches the rule as -3.0. It is compared with the lowest
    // bend, so a limit below the unbent pitch is negative.
    PutF("#val9:%4.1lf  ; the bend reaches below this, semitones", m_dChangeFallsByPbPitch);
    Put("; chord heads outside the upper range whose bend set 274 accepted");
    Put("#val6:_thisEvnt.Prob127");
    Put("#func3:CQuarnSrchBreak( _val6)");
    Put("#val1:_thisEvnt.Prob299");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val41:_thisEvnt.Prob274");
    Put("#func46:CQuarnSrchValCmp( _val41, 1, 0, &_val39)");
    Put("#func47:CQuarnSrchBreak( _val39)");
    Put("; the tail bends down and away, the head does not rise, no periodic bend");
    Put("#val4:_thisEvnt.Prob479");
    Put("#func7:CQuarnSrchValCmp( _val4, 2, 0, &_val5)");
    Put("#func4:CQuarnSrchBreak( _val5)");
    Put("#val7:_thisEvnt.Prob476");
    Put("#func10:CQuarnSrchValLess( _val7, 1, &_val10)");
    Put("#func8:CQuarnSrchBreak( _val10)");
    Put("#val13:_thisEvnt.Prob480");
    Put("#func13:CQuarnSrchValLess( _val13, 1, &_val14)");
    Put("#func12:CQuarnSrchBreak( _val14)");
    Put("#prob:1");
    const int layer = category == 2 ? 7 : category == 5 ? m_cChangeWowChordLumoNo : 5;
    PutF("#val3:%d  ; the layer", layer);
    PutLongestNote();
    Put("#val15:_evnt1.Time");
    Put("#func11:CQuarnSrchMstrTempo(_val15, &_val21)");
    // The target scales with tempo but the tolerance does not: 480 give or take 60 accepts 420 to
    // 540 at tempo 120 and 900 to 1020 at tempo 240.
    Put("#val22:_val11 * (_val21 /120)");
    Put("#func9:CQuarnSrchValCmp( _val17, _val22, _val29, &_val16)");
    Put("#func15:CQuarnSrchBreak( _val16)");
    if (category == 4) {
        PutSustainLimit("_evnt1");
        // PutSustainLimit has to come first, since no statement written here sets _val132. Both
        // bounds scale with tempo: with _val132 at 100 the length must lie between 472 and 602
        // ticks at tempo 120, and between 944 and 1204 at 240.
        Put("#val133:((4*_val132)+72)*_val21/120");
        Put("#func66:CQuarnSrchValMore( _val17, _val133, &_val138)");
        Put("#func67:CQuarnSrchBreak( _val138)");
        Put("#val50:((4*_val132)+72+130)*_val21/120");
        Put("#func68:CQuarnSrchValLess( _val17, _val50, &_val51)");
        Put("#func69:CQuarnSrchBreak( _val51)");
    }
    Put("; starting unbent and bending deep");
    PutUnbentStart("#func50:CQuarnSrchValLess( _val44, _val9, &_val40)");
    if (category == 4 || section) {
        Put("#func14:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val8)");
        Put("#val18:_evnt2.Prob35");
    }
    if (section) {
        Put("; at f (6) after no chord or a chord without a gap, else at mf (5)");
        Put("#func18:CQuarnSrchSelSw( _val18, 6, 5, &_val24)");
        // This choice overrules the one before: with no earlier chord _val8 is 0 and the layer is
        // 6, whatever was read from _evnt2.
        Put("#func20:CQuarnSrchSelSw( _val8, 6, _val24, &_val23)");
    }
    PutChordByKey();
    PutChordLayer(own ? "_val3" : section ? "_val23" : "5");
    PutBendRemoved();
    Put("#val26:_val44 * 100");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MinBend\", _val26)");
    Put(";;#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"start bend\", _val20)");
    return 1;
}
