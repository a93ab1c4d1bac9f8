// The bends and slides placed by hand rather than found by analysis: a
// grace movement into the head and out of the tail of a note (430 / 431),
// and a note joined to the note before it in one gesture (443 / 444). Each
// scores only through its hand flag.

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

// Bend and slide share one writer and the argument picks the form: false writes set 430, true set
// 431. A change in WriteExecGrace therefore reaches both sets.
int CRuleSmithDataChoking::MakeExecGraceCho() { return WriteExecGrace(false); }

int CRuleSmithDataChoking::MakeExecGraceSlide() { return WriteExecGrace(true); }

int CRuleSmithDataChoking::MakeExecCombiCho() { return WriteExecCombi(false); }

int CRuleSmithDataChoking::MakeExecCombiSlide() { return WriteExecCombi(true); }

// Writes the set as text; the registers get their values when the set runs, not here. The two
// forms number their chord registers and labels differently because the slide form needs _val34
// and #func16 for its limited hand sum, which moves the others up by one. The loader refuses a set
// that repeats a label or an output register, so check both branches before adding a statement.
int CRuleSmithDataChoking::WriteExecGrace(bool slide)
{
    Begin(slide ? 431 : 430, slide ? "ExecGraceSlide" : "ExecGraceCho",
          slide ? "slide into the head and out of the tail of a chord note, placed by hand"
                : "bend into the head and out of the tail of a chord note, placed by hand");
    Put("#dir:0");
    Put(slide ? "#exv:11,24" : "#exv:3,24");
    Put(";   only notes of chords of two or more notes");
    if (slide) {
        Put("#val37:0");
        Put("#func17:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val35)");
        Put("#func18:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val36)");
        Put("#val40:_val35 - _val36");
        Put("#func19:CQuarnSrchSelSw(_val37, _val35, _val40, &_val38)");
        Put("#val39:1 - _val38");
        // A break stops the set on 0 and lets other values pass. A chord count of 1 gives 1 - 1 =
        // 0 and stops; a count of 2 gives -1 and goes on. The switch in _val37 stays 0, which
        // selects the plain chord count rather than the count less the harmony notes.
        Put("#func24:CQuarnSrchBreak( _val39)");
    } else {
        Put("#val36:0");
        Put("#func16:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val34)");
        Put("#func17:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val35)");
        Put("#val37:_val34 - _val35");
        Put("#func18:CQuarnSrchSelSw(_val36, _val34, _val37, &_val39)");
        Put("#val38:1 - _val39");
        Put("#func23:CQuarnSrchBreak( _val38)");
    }
    PutF("#val1:%d", slide ? m_iExecGraceSlideOnAdd : m_iExecGraceChoOnAdd);
    PutF("#val13:%d", slide ? m_iExecGraceSlideOffAdd : m_iExecGraceChoOffAdd);
    // The times are shares of the group time and are written with two decimals, so 0.254 reaches
    // the set as 0.25.
    PutF("#val14:%5.2lf", slide ? Num(m_dExecGraceSlideOnt, "m_dExecGraceSlideOnt")
                                : Num(m_dExecGraceChoOnt, "m_dExecGraceChoOnt"));
    PutF("#val15:%5.2lf", slide ? Num(m_dExecGraceSlideOft, "m_dExecGraceSlideOft")
                                : Num(m_dExecGraceChoOft, "m_dExecGraceChoOft"));
    PutF("#val27:%d", slide ? m_sExecGraceSlideCrv : m_sExecGraceChoCrv);
    PutF("#val28:%d", slide ? m_sExecGraceSlideCrv2 : m_sExecGraceChoCrv2);
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)");
    Put("#val9:_thisEvnt.Prob22");
    Put(";   the head movement");
    Put("#val10:_val9 *  0.02");
    // The head runs from _val10 to _val8. With a group time of 480, an onset share of 0.25 and a
    // note of 480 ticks, it starts at 9.6 and ends at 480 * 0.27 = 129.6, well under the limit of
    // 480 - 9.6 - 20 = 450.4.
    Put("#val6:_val9 * (0.02+_val14)");
    Put("#val7:_val4 - _val10 -20");
    Put("#func6:CQuarnSrchValMore( _val7, 0, &_val12)");
    Put("#func5:CQuarnSrchLim( _val6, 0, _val7, &_val8)");
    Put("#func4:CQuarnSrchValMore( _val8, _val10, &_val11)");
    // A start offset of 0 means no head movement: _val26 becomes 1 and cancels _val2. The tail
    // does the same with _val13 and _val21.
    Put("#func11:CQuarnSrchValCmp( _val1, 0, 0, &_val26)");
    Put("#val2:_val12 * _val11*(1-_val26)");
    Put(";   the tail movement");
    Put("#val18:_val9 * ( 0.02+_val15)");
    Put("#val22:_val9 * 0.02");
    Put("#val19:_val4 - _val22 -20");
    Put("#func10:CQuarnSrchValMore( _val19, 0, &_val24)");
    Put("#func9:CQuarnSrchLim( _val18, 0, _val19, &_val20)");
    Put("#func8:CQuarnSrchValMore( _val20, _val22, &_val23)");
    // The tail is counted back from the end of the note. In the same example, with a tail share of
    // 0.25, it runs from 480 - 129.6 = 350.4 to 480 - 9.6 = 470.4. It uses the unlimited _val18,
    // so it relies on the minimum length test below to stay inside the note.
    Put("#val29:_val4-_val18");
    Put("#val30:_val4-_val22");
    Put("#func12:CQuarnSrchValCmp( _val13, 0, 0, &_val21)");
    Put("#val16:_val24 * _val23*(1-_val21)");
    Put(";   the hand flag");
    PutF("#val25:%d", slide ? m_bExecGraceSlideHandFlg : m_bExecGraceChoHandFlg);
    if (slide) {
        // With both movements on, the sum is 2, so the slide form limits it to 1 before it serves
        // as score and as condition for the marks.
        Put("#val34:(_val2+_val16)*_val25");
        Put("#func16:CQuarnSrchLim( _val34, 0, 1, &_val17)");
    } else {
        Put("#val17:(_val2+_val16)*_val25");
    }
    Put(";   the note must hold both movements");
    // A movement that is switched off adds nothing to the required length. Both on in the example
    // need 2 * (129.6 + 9.6) + 20 = 298.4 ticks, the head alone 159.2. The note must be longer
    // than this, or the two curves could overlap.
    Put("#val31:((1-_val26)*(_val6+_val10))+((1-_val21)*(_val18+_val22))+20");
    Put("#func13:CQuarnSrchValMore( _val4, _val31, &_val32)");
    Put("#func14:CQuarnSrchBreak( _val32)");
    Put("#func15:CQuarnSrchInt( _val31, &_val33)");
    if (slide) {
        Put("#prob:exv11,exv24:_val17");
        Put("#func1:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 11, 1)");
        Put("#func3:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 24, 1)");
        // The head goes from the start offset back to 0 and the tail from 0 out to the end offset.
        // Each is tied to its own condition, so either can be written without the other.
        Put("#exp1:_val2:CQuarnExpPitchSlide2( 1{_thisEvnt},5,_val10,_val8,_val1,0,_val27,1)");
        Put("#exp3:_val16:CQuarnExpPitchSlide2( 1{_thisEvnt},5,_val29,_val30,0,_val13,_val28,1)");
        Put("#func7:CQuarnSrchProbWrkPre2( 431, _thisEvnt, &_evnt1, &_val3)");
        Put("#val5:1 - _val3");
        Put("#exp2:_val5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでExecGraceSlide_***\", 431)");
        Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MinimumTime\", _val33)");
    } else {
        Put("#prob:exv3,exv24:_val17");
        Put("#func7:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 3, 1)");
        Put("#func3:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 24, 1)");
        Put("#exp1:_val2:CQuarnExpPitchCrv2( 1{_thisEvnt},5,_val10,_val8,_val1,0,_val27,10)");
        Put("#exp3:_val16:CQuarnExpPitchCrv2( 1{_thisEvnt},5,_val29,_val30,0,_val13,_val28,10)");
        Put("#func1:CQuarnSrchProbWrkPre2( 430, _thisEvnt, &_evnt1, &_val3)");
        Put("#val5:1 - _val3");
        Put("#exp2:_val5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでExecGraceCho_***\", 430)");
    }
    return 1;
}

// Unlike the grace sets, this one works on a pair: the note before and this one are tested, marked
// and curved together. setNo must stay the same in Begin, the search for earlier hits and the
// debug text.
int CRuleSmithDataChoking::WriteExecCombi(bool slide)
{
    const int setNo = slide ? 444 : 443;
    Begin(setNo, slide ? "ExecCombiSlide" : "ExecCombiCho",
          slide ? "slide from the note before into this one as one gesture, placed by hand"
                : "bend from the note before into this one as one gesture, placed by hand");
    Put("#dir:0");
    Put("#exv:3,23");
    PutF("#val1:%5.2lf", slide ? Num(m_dExecCombiSlideOft, "m_dExecCombiSlideOft")
                               : Num(m_dExecCombiChoOft, "m_dExecCombiChoOft"));
    Put("#val16:_thisEvnt.Prob22");
    Put("#evnt1:_thisEvnt.Pre");
    // The first note has no note before it, so this test comes before anything reads _evnt1.
    Put("#func22:CQuarnSrchIsEvnt(_evnt1,&_val27)");
    Put("#func23:CQuarnSrchBreak( _val27)");
    if (!slide) {
        Put(";   less than 60 ticks of silence before this note");
        Put("#sub11( _evnt1,_thisEvnt, 60, &_val5)");
        Put("#func2:CQuarnSrchBreak( _val5)");
    }
    Put(";   no harmony note that starts with or before this one");
    if (slide) {
        Put("#func15:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val18)");
        Put("#func25:CQuarnSrchClrAllArrayEvnt()");
        Put("#func26:CQuarnSrchPutArrayEvntAry( _ary1, &_val24)");
        Put("#func27:CQuarnSrchRmvArrayEvntType( 1, _thisEvnt.Time, &_val28)");
        // The working array is cleared and refilled from the harmony list, then filtered by start
        // time. What remains is counted, and a count of 0 gives 1 and lets the note pass.
        Put("#val19:1 - _val28");
    } else {
        Put("#func11:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val10)");
        Put("#func13:CQuarnSrchClrAllArrayEvnt()");
        Put("#func15:CQuarnSrchPutArrayEvntAry( _ary1, &_val12)");
        Put("#func25:CQuarnSrchRmvArrayEvntType( 1, _thisEvnt.Time, &_val15)");
        Put("#val19:1 - _val15");
    }
    Put("#func16:CQuarnSrchBreak( _val19)");
    // The bend form has always written this statement as a second
    // "#func11 ... &_val10", and the loader refuses a set that repeats a
    // label or an output register, so the whole set was lost. It takes a
    // label and a count register of its own; the count it reads next is the
    // same harmony count, which the first query already left in _val10.
    Put(slide ? "#func11:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val10)"
              : "#func26:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val40)");
    Put("#func12:CQuarnSrchValLess(_val10, 2, &_val17)");
    Put("#func14:CQuarnSrchBreak( _val17)");
    if (slide) {
        Put(";   less than 60 ticks of silence before this note");
        Put("#sub11( _evnt1,_thisEvnt, 60, &_val5)");
        Put("#func2:CQuarnSrchBreak( _val5)");
    }
    Put(";   not bent yet, not joined yet");
    Put("#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val11)");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val13)");
    Put("#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)");
    // One set mark makes the product 0. The note before is tested for bit 8 but not for bit 3, so
    // a note that ended one join can still begin the next, and three notes can form a chain.
    Put("#val25:(1-_val11)*(1-_val13)*(1-_val14)");
    Put("#func10:CQuarnSrchBreak( _val25)");
    Put(";   a step of 1 to 11 semitones, up or down");
    Put("#val3:_thisEvnt.Key");
    Put("#val4:_evnt1.Key");
    // Equal keys must be stopped here: a difference of 0 would pass the range test below through
    // its downward half.
    Put("#func1:CQuarnSrchValCmp( _val3,_val4,0,&_val6)");
    Put("#val7:1-_val6");
    Put("#func3:CQuarnSrchBreak( _val7)");
    Put("#val23:_val3-_val4");
    Put("#func17:CQuarnSrchValMore( _val23,0,&_val29)");
    Put("#func18:CQuarnSrchValLess( _val23,12,&_val26)");
    Put("#func24:CQuarnSrchValMore( _val23,-12,&_val30)");
    // The first half covers steps up, the second steps down. A step of +7 gives 1 * 1 + 0 = 1; a
    // step of -14 gives 0 + 1 * 0 = 0 and stops.
    Put("#val31:(_val29*_val26)+((1-_val29)*_val30)");
    Put("#func19:CQuarnSrchBreak( _val31)");
    Put(";   the hand flag");
    PutF("#val2:%d", slide ? m_bExecCombiSlideHandFlg : m_bExecCombiChoHandFlg);
    Put("#prob:exv3,exv23:_val2");
    // These marks are what the tests above read on a later note: bit 8 says the earlier note
    // already leads into another, bit 23 that this note was already joined to its predecessor.
    Put("#func4:CQuarnSrchPutNoteInfoBitType( _val2, _thisEvnt, 9, 3, 1)");
    Put("#func21:CQuarnSrchPutNoteInfoBitType( _val2, _evnt1, 9, 3, 1)");
    Put("#func5:CQuarnSrchPutNoteInfoBitType( _val2, _evnt1, 9, 8, 1)");
    Put("#func56:CQuarnSrchPutNoteInfoBitType( _val2, _thisEvnt, 9, 23, 1)");
    Put("#val20:_val16 * _val1");
    Put("#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)");
    Put("#val21:_val128-20");
    Put("#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)");
    PutF("#val105:_val16 * %5.2lf", slide ? Num(m_dExecCombiSlideOnt, "m_dExecCombiSlideOnt")
                                         : Num(m_dExecCombiChoOnt, "m_dExecCombiChoOnt"));
    // The off time is a duration counted from the onset, not a position in the note. At a group
    // time of 480, shares of 0.10 and 0.25 give a movement from 48 to 48 + 120 = 168.
    Put("#val106:_val22 + _val105");
    if (slide)
        PutF("#exp1:CQuarnExpPitchGtrSlide(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, %d, %d, 10)",
             m_sExecCombiSlideCrv, m_sExecCombiSlideCrv);
    else
        PutF("#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, %d, %d, 10)",
             m_sExecCombiChoCrv, m_sExecCombiChoCrv);
    PutF("#func7:CQuarnSrchProbWrkPre2( %d, _thisEvnt, &_evnt2, &_val8)", setNo);
    Put("#val9:1 - _val8");
    PutF("#exp2:_val9:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまで%s_***\", %d)", m_strSetName.c_str(), setNo);
    return 1;
}
