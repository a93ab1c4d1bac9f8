// The dynamic layers of brass notes between phrase heads. Set 480 tells a
// vibrato, a wobble around another pitch and a shake apart in the bend a
// chord carries. Set 481 softens a phrase the longer it lasts, keeps the
// end of a fast passage and a standing-out velocity loud; 492 finds a top
// key repeated too quickly to tongue loudly and 493 gives it the layer of
// the chord before; 494 scales the velocity of the two softer layers and
// 495 lifts the top note of a chord that ended all soft.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// Writes rule texts that work together through set results and note info, where info 6 is the
// layer and info 3 the velocity. Set 481 gives layer 1, 2 or 3, 492 only marks chord heads, 493
// turns that mark into a layer, 494 scales the velocity by the layer it finds, and 495 may raise
// the top note of a chord. With 494 ahead of 481 or 493, velocities would be scaled for a layer
// that is still to change. Set 480 stands apart and stores a type of bend. m_cLumoBrass is read
// while the texts are built, so the trumpet and the section get different texts.
int CRuleSmithDataBrass::MakeEvaShake()
{
    Head(480, "evaShake", 0);
    Put("; chord heads whose bend set 274 accepted");
    Put("#val3:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val3)");
    Put("#val36:_thisEvnt.Prob274");
    // Only a result of exactly 1 from set 274 passes; another non-zero result ends the rule.
    Put("#func19:CQuarnSrchValCmp( _val36, 1, 0, &_val35)");
    Put("#func20:CQuarnSrchBreak( _val35)");
    Put("; the longest note of the chord");
    Put("#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val10)");
    Put("#func6:CQuarnSrchClrAllArrayEvnt()");
    Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val12)");
    // Sorts by info 1, the length, with the longest note first. Its length, not that of the head,
    // sets the window for the search below.
    Put("#func9:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val11)");
    Put("#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#val1:_thisEvnt.Time + 5");
    // The window leaves out the first 5 and the last 20 ticks, so a bend set at the onset or reset
    // at the end does not disturb the search for a period.
    Put("#val2:_thisEvnt.Time + _evnt1.Dur - 20");
    Put("; a periodic bend");
    Put("#func1:CQuarnSrchPbCyclic( _evnt1, 1, _val1, _val2, 0.7, 50, 30, &_val4, &_val5, &_val6, &_val7, &_val8, "
        "&_val9, &_val13, &_val14)");
    Put("#func2:CQuarnSrchBreak( _val4)");
    Put("; around a pitch a key away");
    Put("#func3:CQuarnSrchValMore( _val9, 50, &_val17)");
    Put("#func7:CQuarnSrchValLess( _val8, -50, &_val18)");
    // A shift to either side counts, so the flags are added and the next test turns a sum above 0
    // into 1.
    Put("#val24:_val17 + _val18");
    Put("#func17:CQuarnSrchValMore( _val24, 0, &_val30)");
    Put("; a shake: wide, from about the unbent pitch");
    // Measures only the periodic stretch from _val13 to _val14, so a slide elsewhere in the note
    // does not widen the range.
    Put("#func8:CQuarnSrchPbMaxMin( _evnt1, _val13, _val14, &_val19, &_val20, &_val21)");
    Put("#val22:_val20 - _val21");
    Put("#func12:CQuarnSrchValMore( _val22, 1.51, &_val23)");
    Put("#func13:CQuarnSrchValMore( _val21, -1, &_val25)");
    Put("#func14:CQuarnSrchValLess( _val21, 0.5, &_val26)");
    // A bend from 0 to 2 is 2 wide and its low end lies between -1 and 0.5, which makes a shake. A
    // bend from -0.5 to 0.5 is only 1 wide and does not.
    Put("#val27:_val23 * _val25 * _val26");
    Put("#func15:CQuarnSrchSelSw( _val30, 1, 2, &_val28)");
    // The shake wins: type 3 replaces whatever _val28 holds. Otherwise 1 is a vibrato around the
    // note's own pitch and 2 a wobble around another one.
    Put("#func16:CQuarnSrchSelSw( _val27, _val28, 3, &_val29)");
    Put("#prob:_val29");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"周期pair数\", _val5)");
    Put("#val15:_val13 - _val1");
    Put("#val16:_val14 - _val1");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"始点\", _val15)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"終点\", _val16)");
    Put("#val31:_val21 * 1000");
    Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"min\", _val31)");
    Put("#val34:_val22 * 1000");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"音程差\", _val34)");
    Put("#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Type\", _val29)");
    return 1;
}

// Reduces the phrase to flags of 0 or 1: late in the phrase (_val10), last note of a fast passage
// (_val19) and standing-out velocity (_val33). They are combined at the end so that exactly one of
// the three layer writes takes effect. The phrase begins at the nearest set 198 note before and
// ends ahead of the next set 199 note.
int CRuleSmithDataBrass::MakeChangeBrassNormal()
{
    Head(481, "ChangeBrassNormal", 0);
    Put("; not the phrase heads set 199 chose a layer for");
    Put("#val1:_thisEvnt.Prob199");
    Put("#val2:1 - _val1");
    Put("#func1:CQuarnSrchBreak( _val2)");
    // Decided when the text is built. The section's text lacks these lines, so a note's present
    // layer does not matter there; a trumpet note that has already left layer 0 keeps its layer.
    if (m_cLumoBrass == 0) {
        Put("; the trumpet: only notes still on the legato layer");
        Put("#func23:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val36)");
        Put("#func24:CQuarnSrchValCmp( _val36, 0, 0, &_val37)");
        Put("#func25:CQuarnSrchBreak( _val37)");
    }
    PutF("#val5:%d  ; softest layer from this long after the phrase start, ticks at tempo 120",
         Signed(m_ulChangeBrass_fDur));
    Put("#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)");
    Put("#val7: _val5 * ( _val6 / 120)");
    Put("#func6:CQuarnSrchProbWrkPre( 198, &_evnt1, &_val8)");
    Put("#val9:_thisEvnt.Time - _evnt1.Time");
    Put("#func7:CQuarnSrchValMore( _val9, _val7, &_val10)");
    Put("#val11:1 - _val10");
    Put("; a fast passage: chords since the phrase start closer than 121 ticks");
    Put("#func12:CQuarnSrchClrAllArrayEvnt()");
    Put("#func11:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _evnt1.Time, _thisEvnt.Time, &_val12)");
    // Drops the notes that are no chord heads, so _val14 counts chords and a thick chord does not
    // look like a fast passage.
    Put("#func10:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val14)");
    // The mean spacing since the phrase start. 960 ticks over 8 chords give 120, which is just
    // fast enough; over 7 chords they give about 137, which is not.
    Put("#val13: _val9 / _val14");
    Put("#func13:CQuarnSrchValLess( _val13, 121, &_val15)");
    Put("; its short last note before the next phrase");
    Put("#func14:CQuarnSrchProbWrkNext( 127, &_evnt2, &_val16)");
    Put("#val17:_evnt2.Prob199");
    Put("#val18:_thisEvnt.Dur");
    Put("#func15:CQuarnSrchValLess( _val18, 121, &_val20)");
    // All three must hold: a fast passage, a phrase head as the next chord, and a length below 121
    // ticks.
    Put("#val19:_val15 * _val17 * _val20");
    Put("; a velocity that stands out of its phrase");
    PutF("#val4:%5.2lf", 0.5);
    PutF("#val29:%d", 4);
    Put("#func3:CQuarnSrchProbWrkNext( 199, &_evnt3, &_val3)");
    // The phrase ends on the event before the next phrase head. If no phrase head follows, _val3
    // is 0 and the last event of all is taken instead.
    Put("#evnt4:_evnt3.WrkPre");
    Put("#func21:CQuarnSrchWrkLastEvnt( &_evnt5)");
    Put("#func22:CQuarnSrchSelEvntSw( _val3, _evnt5, _evnt4, &_evnt6)");
    // The array still holds the chord heads counted above, so it is emptied before the whole
    // phrase is loaded.
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#val34:_evnt1.Time");
    Put("#val35:_evnt6.Time");
    Put("#func16:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt,0, _val34, _val35, &_val24)");
    Put("#func17:CQuarnSrchEvaArrayEvntRng( 6, &_val25)");
    Put("#func18:CQuarnSrchEvaArrayEvntRng( 8, &_val26)");
    // Half the distance from the top velocity to the figure of type 8 is used twice: it must
    // exceed 4, and taken off the top it gives the threshold. With 110 and 90 it is 10, and a
    // velocity above 100 stands out. With 110 and 104 it is 3, and no note of the phrase does.
    Put("#val27:(_val25 - _val26) * _val4");
    Put("#func19:CQuarnSrchValMore( _val27, _val29, &_val30)");
    Put("#val28:_val25 - _val27");
    Put("#val31:_thisEvnt.Velo");
    Put("#func20:CQuarnSrchValMore( _val31, _val28, &_val32)");
    Put("#val33:_val30 * _val32");
    Put("; layers 1, 2 and 3");
    // A standing-out velocity clears the first two flags and leaves 1 for layer 3. Otherwise a
    // late note gets layer 1, and an early note or a fast ending gets layer 2. For example, _val10
    // = 1, _val19 = 1 and _val33 = 0 give 0, 1 and 0, so a late fast ending stays on layer 2.
    Put("#val21:_val10 * (1 - _val19) * (1-_val33)");
    Put("#val22:(_val11 + (_val10 * _val19)) * (1-_val33)");
    Put("#val23:1 - (_val21 + _val22)");
    Put("#prob:1");
    Put("#func8:CQuarnSrchPutNoteInfoType( _val21, _thisEvnt, 6, 1)");
    Put("#func9:CQuarnSrchPutNoteInfoType( _val22, _thisEvnt, 6, 2)");
    Put("#func2:CQuarnSrchPutNoteInfoType( _val23, _thisEvnt, 6, 3)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ff\", _val33)");
    Put(";;#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"since phrase\", _val9)");
    Put(";;#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"per chord\", _val13)");
    Put(";;#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"fast end\", _val19)");
    Put(";;#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"top velocity\", _val25)");
    return 1;
}

// Only marks the chord head; layers and velocities stay as they are until set 493 reads the mark.
// The chords are compared by their top keys but the length is that of the longest note, so this
// chord is sorted twice.
int CRuleSmithDataBrass::MakeEvaTopKeyTonguing()
{
    Head(492, "EvaTopKeyTonguing", 0);
    PutF("#val22:%5.2lf  ; longest rest, as a multiple, that counts as none", 0.13);
    PutF("#val8:%d  ; longest note hard to tongue again, ticks at tempo 120", Signed(m_ulChangeBrassNormaTongDur));
    Put("; chord heads right after the chord before");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)");
    Put("#func23:CQuarnSrchBreak( _val3)");
    Put("#val2:_evnt1.Prob19");
    // Set 19 counts the rest in group times: at a group time of 480 it must stay below 62.4 ticks.
    Put("#func3:CQuarnSrchValLess( _val2, _val22, &_val4)");
    Put("#func4:CQuarnSrchSelSw( _val3, 0, _val4, &_val5)");
    Put("#func5:CQuarnSrchBreak( _val5)");
    Put("; the same top key in both chords");
    Put("#func20:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)");
    Put("#func21:CQuarnSrchGetChord( _evnt1, &_ary2, &_val7)");
    Put("#func7:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchPutArrayEvntAry( _ary1, &_val10)");
    Put("#func9:CQuarnSrchSortArrayEvntType( 1, &_val11)");
    Put("#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    Put("#val14:_evnt4.Key");
    // Sorts the same chord again, now by length, before the clear below drops it.
    Put("#func16:CQuarnSrchSortArrayEvntType( 7, &_val19)");
    Put("#func17:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func11:CQuarnSrchClrAllArrayEvnt()");
    Put("#func12:CQuarnSrchPutArrayEvntAry( _ary2, &_val12)");
    Put("#func13:CQuarnSrchSortArrayEvntType( 1, &_val13)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt7)");
    Put("#val15:_evnt7.Key");
    Put("#val16:_val14 - _val15");
    Put("#func19:CQuarnSrchValCmp( _val16, 0,0, &_val24)");
    Put("#func6:CQuarnSrchBreak( _val24)");
    Put("; a short chord");
    Put("#func15:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val17)");
    // A limit of 240 ticks becomes 120 at tempo 60, and the longest note must be shorter than
    // that.
    Put("#val9:_val8 * (_val17 / 120)");
    Put("#val18:_evnt2.Dur");
    Put("#func18:CQuarnSrchValLess( _val18, _val9, &_val20)");
    Put("#func22:CQuarnSrchBreak( _val20)");
    Put("#prob:1.00");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MaxDur?\", _val18)");
    return 1;
}

// Set 492 marks chord heads only, so a note that is no head reads the marks from its head, the
// previous set 127 note. It still writes to itself, and as each note of the chord does the same,
// the chord changes layer as a whole.
int CRuleSmithDataBrass::MakeReasignBrassNormal()
{
    Head(493, "ReasignBrassNormal", 0);
    Put("; notes of a chord at a phrase start");
    Put("#val1:_thisEvnt.Prob198");
    Put("#val5:_thisEvnt.Prob127");
    Put("#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val2)");
    Put("#val3:_evnt2.Prob198");
    // Counts only for a note that is no head. For a head the first factor is 0, so a phrase start
    // at the chord before is not taken for its own.
    Put("#val6:(1 - _val5) * _val3 * _val2");
    Put("#val4:_val1 + _val6");
    Put("#func6:CQuarnSrchBreak( _val4)");
    Put("#func11:CQuarnSrchSelEvntSw( _val5, _evnt2, _thisEvnt, &_evnt3)");
    Put("; that set 492 marked");
    Put("#val7:_evnt3.Prob492");
    Put("#func3:CQuarnSrchBreak( _val7)");
    Put("; the dynamic layer of the chord before");
    // Steps back from the head in _evnt3. A plain search back from a lower note would end at the
    // head of the same chord.
    Put("#func12:CQuarnSrchProbWrkPre2( 127, _evnt3, &_evnt4, &_val8)");
    Put("#func13:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val10)");
    // A tolerance of 1.1 around 2 lets layers 1, 2 and 3 pass. On 0, 4 or 5 the rule ends and the
    // note keeps its layer.
    Put("#func1:CQuarnSrchValCmp( _val10, 2, 1.1, &_val11)");
    Put("#func2:CQuarnSrchBreak( _val11)");
    Put("#func14:CQuarnSrchPutNoteInfo( _thisEvnt, 6, _val10)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"EvaTopKeyTonguing\", _val7)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PreNoteInfo6\", _val10)");
    return 1;
}

// Reads the velocity once and works out both products from it before writing. _val4 and _val5
// cannot both be 1, so a note is scaled once. The result replaces the velocity itself, so a second
// run over the same note would scale it again.
int CRuleSmithDataBrass::MakeReasignBrassVelo()
{
    Head(494, "ReasignBrassVelo", 0);
    PutF("#val1:%5.2lf  ; velocity factor, layer 2", m_dChangeBrass_fMul);
    PutF("#val2:%5.2lf  ; velocity factor, layer 1", m_dChangeBrass_mfMul1);
    PutF("#val14:%5.2lf  ; the same for long notes", m_dChangeBrass_mfMul2);
    PutF("#val16:%d  ; a long note, ticks at tempo 120", Signed(m_ulChangeBrass_mfDur));
    Put("; notes on layer 1 or 2");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val3)");
    Put("#func2:CQuarnSrchValCmp( _val3, 1, 0, &_val4)");
    Put("#func3:CQuarnSrchValCmp( _val3, 2, 0, &_val5)");
    Put("#val6:_val4 + _val5");
    Put("#func4:CQuarnSrchBreak( _val6)");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)");
    Put("#val8:_val7 * _val1");
    Put("#func6:CQuarnSrchPutNoteInfoType( _val5, _thisEvnt, 3, _val8)");
    Put("#val9:_val7 * _val2");
    Put("#func8:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)");
    Put("#val11:_val16 * (_val10 / 120)");
    Put("#func9:CQuarnSrchDurMore( _thisEvnt, _val11, &_val12)");
    Put("#val13:_val7 * _val14");
    // A long note takes the factor in _val14. At a velocity of 100, factors of 0.80 and 0.70 give
    // 80 for a shorter note on layer 1 and 70 for a long one.
    Put("#func10:CQuarnSrchSelSw( _val12, _val9, _val13, &_val15)");
    Put("#func7:CQuarnSrchPutNoteInfoType( _val4, _thisEvnt, 3, _val15)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"f\", _val5)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"mf\", _val4)");
    return 1;
}

// Has two modes, chosen by _val23, which is 1 when the member flag is 1 and the top key lies above
// 59. With 0 the chord must be all on layer 1 and its top note goes to 2. With 1 the chord may mix
// layers 1 and 2, and its top note goes to 2 or 3 according to the top note of the chord before.
// The other notes keep their layers.
int CRuleSmithDataBrass::MakeChordReasignBrass()
{
    Head(495, "ChordReasignBrass", 0);
    PutF("#val14:%d  ; 1: the top note follows the top note before", m_cChangeBrassNormalTopF);
    PutF("#val20:%d  ; from above this key", 59);
    Put("; chord heads outside the upper range, not at a phrase start");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val1)");
    Put("#val2:_thisEvnt.Prob299");
    Put("#func1:CQuarnSrchBreak( _val2)");
    Put("#val11:_thisEvnt.Prob198");
    Put("#val25:1 - _val11");
    Put("#func25:CQuarnSrchBreak( _val25)");
    Put("; of two notes or more");
    Put("#func2:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)");
    Put("#func18:CQuarnSrchValMore( _val5, 1, &_val13)");
    Put("#func19:CQuarnSrchBreak( _val13)");
    Put("; the chord's highest and lowest layer");
    Put("#func3:CQuarnSrchSortArrayEvntNoteInfoType( 1, 6, &_val4)");
    Put("#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#func8:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val6)");
    Put("#func9:CQuarnSrchSortArrayEvntNoteInfoType( 0, 6, &_val8)");
    Put("#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func11:CQuarnSrchGetNoteInfo( _evnt2, 6, &_val9)");
    Put("#func12:CQuarnSrchValCmp( _val6, 1, 0, &_val7)");
    Put("#func13:CQuarnSrchValCmp( _val9, 1, 0, &_val10)");
    // With the highest and the lowest layer both at 1, all notes are on layer 1.
    Put("#val17:_val7 * _val10");
    Put("#func20:CQuarnSrchValLess( _val6, 3, &_val16)");
    Put("#func14:CQuarnSrchValMore( _val9, 0, &_val18)");
    // Below 3 at the top and above 0 at the bottom leaves layers 1 and 2 in any mix.
    Put("#val24:_val16 * _val18");
    Put("; the top note, and whether it follows the top note before");
    // The array still holds this chord. The top note has to be fetched now, because the chord
    // before is loaded into the same array further down.
    Put("#func15:CQuarnSrchSortArrayEvntType( 1, &_val12)");
    Put("#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#val21:_evnt3.Key");
    Put("#func24:CQuarnSrchValMore( _val21, _val20, &_val22)");
    Put("#val23:_val14 * _val22");
    Put("#func21:CQuarnSrchSelSw( _val23, _val17, _val24, &_val15)");
    Put("#func22:CQuarnSrchBreak( _val15)");
    Put("; the layer of the top note before");
    Put("#func26:CQuarnSrchProbWrkPre( 127, &_evnt4, &_val26)");
    Put("#func27:CQuarnSrchGetChord(_evnt4, &_ary2, &_val27)");
    Put("#func28:CQuarnSrchClrAllArrayEvnt()");
    Put("#func29:CQuarnSrchPutArrayEvntAry( _ary2, &_val28)");
    Put("#func30:CQuarnSrchSortArrayEvntType( 1, &_val30)");
    Put("#func31:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    Put("#func32:CQuarnSrchGetNoteInfo( _evnt5, 6, &_val29)");
    Put("#func33:CQuarnSrchValCmp( _val29, 1, 0, &_val31)");
    Put("#func34:CQuarnSrchValCmp( _val29, 2, 0, &_val32)");
    // The brass section attacks on layer 0; the trumpet plays straight on 4.
    PutF("#func35:CQuarnSrchValCmp( _val29, %d, 0, &_val33)", m_cLumoBrass == 1 ? 0 : 4);
    Put("#val34:_val31 + _val32 + _val33");
    Put("#func36:CQuarnSrchValMore( _val34, 0, &_val35)");
    // A previous top note on layer 1, 2 or the attack layer gives 2; another layer, such as 3,
    // gives 3.
    Put("#func37:CQuarnSrchSelSw( _val35, 3, 2, &_val36)");
    Put("#prob:1");
    Put("#func23:CQuarnSrchSelSw( _val23, 2, _val36, &_val19)");
    // Writes to the top note, not to the chord head the rule runs on. With the flag at 1, keys 60,
    // 64 and 72 on layers 1, 1 and 2 and a previous top note on layer 3, key 72 goes to 3. With
    // the flag at 0 the same chord has already ended the rule, since its highest layer is not 1.
    Put("#func17:CQuarnSrchPutNoteInfo( _evnt3, 6, _val19)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"登録和音\", _val5)");
    return 1;
}
