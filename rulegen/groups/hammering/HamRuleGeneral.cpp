// The hammer-on sets that join a note with the note before it: the general
// hammer-on or pull-off (set 12) and the executed hammer-on (set 442).
//
// Every hammer-on set keeps its exclusion marks in NoteInfo register 9: bit
// 7 a note of a joined figure, bit 8 the first and bit 23 the second half of
// a joined pair, bit 24 a note that a bend or slide set curves. The marks
// repeat the sets' exclusive-expression numbers so that the sets after it
// in the same pass see them at once.

#include "rulegen/groups/hammering/HamRule.h"

#include "platform/CRuntime.h"

// Each guard leaves 1 in a value when the note may be joined and 0 when it may not, and
// CQuarnSrchBreak ends the match on 0. Facts that speak against a join are therefore turned round
// with 1 - x before the break. The guards come before the marks, so register 9 changes only for a
// pair that got through them. The caller must pass a text that is not null.
int CHamGeneral::Generate(std::string* text)
{
    Begin(text, "HamGeneral", 1, "hammer-on or pull-off between a note and the note before it on one string");
    CHamText w(*text);
    w.Put("#exv:7,23,24");
    w.PutF("#val1:%d  ; chance of a hammer-on, percent", SaturateToInt32(m_dPro));
    w.Put("#evnt1:_thisEvnt.WrkPre");
    w.Put("; a note of a chord is picked");
    w.Put("#val2:1 - _thisEvnt.Prob24");
    w.Put("#func1:CQuarnSrchBreak( _val2)");
    w.Put("; a bend on the note's chord (1) stops it; a bend into the next chord (2) does not");
    w.Put("#val3:1 - _thisEvnt.Prob274");
    w.Put("#func2:CQuarnSrchBreak( _val3)");
    w.Put("; a note that sounds with another is not hammered, nor is the note after it");
    w.Put("#val4:1 - _thisEvnt.Prob409");
    w.Put("#func3:CQuarnSrchBreak( _val4)");
    w.Put("#val6:1 - _evnt1.Prob409");
    w.Put("#func4:CQuarnSrchBreak( _val6)");
    w.Put("; with the switch on, a chord head on a group-time beat or a syncopation is picked");
    w.PutF("#val37:%d", m_bProhibitOnBeat);
    w.Put("#val39:_thisEvnt.Prob68");
    w.Put("#val38:_thisEvnt.Prob66");
    // Both values are limited to 0..1 so that the product is 1 only when both are 0. A value of 3
    // becomes 1 and gives 1 - 1 = 0; two unlimited 3s would give (-2) * (-2) = 4. The selection
    // then yields 1 with the switch off and the product with it on.
    w.Put("#func5:CQuarnSrchLim( _val39, 0, 1, &_val42)");
    w.Put("#func6:CQuarnSrchLim( _val38, 0, 1, &_val44)");
    w.Put("#val40:(1 - _val42) * (1 - _val44)");
    w.Put("#func7:CQuarnSrchSelSw( _val37, 1, _val40, &_val41)");
    w.Put("#func8:CQuarnSrchBreak( _val41)");
    w.Put("; a note 15 or more louder than the note before is picked");
    // The comparison is strict: after a velocity of 80 the limit is 95, so 94 may be joined and 95
    // is picked.
    w.Put("#val27:_evnt1.Velo + 15");
    w.Put("#val29:_thisEvnt.Velo");
    w.Put("#func9:CQuarnSrchValMore( _val27, _val29, &_val28)");
    w.Put("#func10:CQuarnSrchBreak( _val28)");
    w.Put("; notes that earlier sets joined stay as they are");
    w.Put("#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val7)");
    w.Put("#val8:1 - _val7");
    w.Put("#func12:CQuarnSrchBreak( _val8)");
    w.Put("#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val10)");
    w.Put("#val12:1 - _val10");
    w.Put("#func14:CQuarnSrchBreak( _val12)");
    w.Put("#func19:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val13)");
    w.Put("#val14:1 - _val13");
    w.Put("#func20:CQuarnSrchBreak( _val14)");
    // Bit 8 is the one mark tested on the note before, so a note that ended one pair may begin the
    // next. With A and B joined, B carries 7 and 23 but not 8, and C can still be hammered from B.
    w.Put("#func21:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val15)");
    w.Put("#val16:1 - _val15");
    w.Put("#func22:CQuarnSrchBreak( _val16)");
    w.Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val18)");
    w.Put("#val19:1 - _val18");
    w.Put("#func25:CQuarnSrchBreak( _val19)");
    w.Put("; close to the note before: short gap, short onset interval");
    w.Put("#val20:_evnt1.Prob35");
    w.Put("#func26:CQuarnSrchBreak( _val20)");
    w.Put("#val21:_evnt1.Prob34");
    w.Put("#func27:CQuarnSrchBreak( _val21)");
    w.Put("; and less than a second after it");
    w.Put("#val33:_thisEvnt.Time");
    w.Put("#func28:CQuarnSrchMstrTempo( _val33, &_val34)");
    // Two quarter notes of 480 ticks last one second at tempo 120, and the factor scales that: at
    // tempo 90 the limit is 480 * 2 * 0.75 = 720 ticks.
    w.Put("#val35: 480 * 2.00 * (_val34 / 120)");
    w.Put("#sub10( _evnt1, _thisEvnt, _val35, &_val36)");
    w.Put("#func29:CQuarnSrchBreak( _val36)");
    w.Put("; on one string");
    w.Put("#val23:_thisEvnt.Gen");
    w.Put("#val24:_evnt1.Gen");
    w.Put("#func30:CQuarnSrchValCmp( _val23, _val24, 0, &_val25)");
    w.Put("#func31:CQuarnSrchBreak( _val25)");
    w.Put("; a step up or down, smaller than the largest key step");
    w.Put("#func32:CQuarnSrchKeyCmp( _thisEvnt, _evnt1.Key, &_val26)");
    w.Put("#val30:1 - _val26");
    w.Put("#func33:CQuarnSrchBreak( _val30)");
    // Both limits are exclusive. With m_sKey 4 and the note before on key 60 they are 64 and 56,
    // so 57 to 59 and 61 to 63 pass; 60 itself was ruled out just above.
    w.PutF("#val9:_evnt1.Key + %d", m_sKey);
    w.Put("#func34:CQuarnSrchKeyLess( _thisEvnt, _val9, &_val31)");
    w.Put("#func35:CQuarnSrchBreak( _val31)");
    w.PutF("#val11:_evnt1.Key - %d", m_sKey);
    w.Put("#func36:CQuarnSrchKeyMore( _thisEvnt, _val11, &_val32)");
    w.Put("#func37:CQuarnSrchBreak( _val32)");
    w.Put("; the chance decides");
    w.Put("#func38:CQuarnSrchRnd( 50, &_val5)");
    // The chance must be above the draw plus 50: a draw of 10 makes 60, which a chance of 61 beats
    // and a chance of 60 does not. The result goes to the mark writers as well, so a pair that
    // loses the draw stays open to later sets.
    w.Put("#val17:_val5 + 50");
    w.Put("#func39:CQuarnSrchValMore( _val1, _val17, &_val100)");
    w.Put("#prob:exv7,exv23:_val100");
    w.Put("#func15:CQuarnSrchPutNoteInfoBitType( _val100, _evnt1, 9, 7, 1)");
    w.Put("#func16:CQuarnSrchPutNoteInfoBitType( _val100, _thisEvnt, 9, 7, 1)");
    w.Put("#func17:CQuarnSrchPutNoteInfoBitType( _val100, _thisEvnt, 9, 23, 1)");
    w.Put("#func18:CQuarnSrchPutNoteInfoBitType( _val100, _evnt1, 9, 8, 1)");
    // Variants 1 and 2 write this line behind ;; as a comment, because there the channel or the
    // layer makes the joined sound instead of the slur.
    const char* slur = "#exp1:CQuarnExpArraySlurPb( 2{_evnt1, _thisEvnt}, 3)";
    switch (Variant()) {
    case 1:
        w.PutF(";; %s", slur);
        w.Put("; the tune's hammer channel on a rise, its pull-off channel on a fall");
        w.Put("#val45:_evnt1.Key");
        w.Put("#func40:CQuarnSrchKeyMore( _thisEvnt, _val45, &_val46)");
        w.Put("#val47:1 - _val46");
        w.Put("#func41:CQuarnSrchPutGenType( _val46, _thisEvnt, 3)");
        w.Put("#func42:CQuarnSrchPutGenType( _val47, _thisEvnt, 4)");
        break;
    case 2:
        w.PutF(";; %s", slur);
        w.Put("; the voice's hammer layer");
        w.Put("#func24:CQuarnSrchPutNoteInfoType(_val100, _thisEvnt, 6, 3)");
        break;
    default:
        w.Put(slur);
        break;
    }
    // These are labels the text leaves free in each variant: func 43, event 2, values 48 and 49,
    // exp 2. A new step above that takes one of them means moving the numbers here.
    PutDebug(w, 43, 2, 48, 49, 2);
    return 0;
}

// Unlike the general set, this one tests no velocity, string, tempo or chance. Chord, mark, rest
// and key tests find the pair, and the execution switch alone decides whether it is joined.
int CExecHam::Generate(std::string* text)
{
    Begin(text, "ExecHam", 0, "joins every pair of single notes a step apart with little rest between");
    CHamText w(*text);
    w.Put("#exv:7,23,24");
    w.Put(";; #val1:1 - _thisEvnt.Prob24");
    w.Put(";; #func1:CQuarnSrchBreak( _val1)");
    w.Put("; notes that earlier sets joined stay as they are");
    w.Put("#func2:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val2)");
    w.Put("#val3:1 - _val2");
    w.Put("#func3:CQuarnSrchBreak( _val3)");
    w.Put("#func4:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val4)");
    w.Put("#val7:1 - _val4");
    w.Put("#func5:CQuarnSrchBreak( _val7)");
    w.Put("#evnt1:_thisEvnt.Pre");
    w.Put("; single notes only");
    w.Put("#func6:CQuarnSrchIsChord( _thisEvnt, _evnt1, 60, &_val8)");
    w.Put("#val9:1 - _val8");
    w.Put("#func7:CQuarnSrchBreak( _val9)");
    w.Put("#func8:CQuarnSrchHarmoPre( _evnt1, 60, &_val10)");
    w.Put("#val11:1 - _val10");
    w.Put("#func9:CQuarnSrchBreak( _val11)");
    w.Put("#evnt3:_thisEvnt.Next");
    w.Put("#func10:CQuarnSrchOnTimeCmp( _thisEvnt, _evnt3.Time, 40, &_val12)");
    w.Put("#val14:1 - _val12");
    w.Put("#func11:CQuarnSrchBreak( _val14)");
    w.Put("#func12:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val15)");
    w.Put("#val16:1 - _val15");
    w.Put("#func13:CQuarnSrchBreak( _val16)");
    w.Put("#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)");
    w.Put("#val20:1 - _val19");
    w.Put("#func15:CQuarnSrchBreak( _val20)");
    w.Put("; less than 60 ticks of rest between the two");
    w.Put("#sub11( _evnt1, _thisEvnt, 60, &_val23)");
    w.Put("#func16:CQuarnSrchBreak( _val23)");
    w.Put("; another key, less than an octave away");
    w.Put("#val5:_thisEvnt.Key");
    w.Put("#val6:_evnt1.Key");
    w.Put("#func17:CQuarnSrchValCmp( _val5, _val6, 0, &_val24)");
    w.Put("#val25:1 - _val24");
    w.Put("#func18:CQuarnSrchBreak( _val25)");
    // The direction picks the limit: a rise of 7 gives 1*1 + 0*1 = 1, a rise of 12 gives 1*0 + 0*1
    // = 0, a fall of 5 gives 0*1 + 1*1 = 1 and a fall of 12 gives 0*1 + 1*0 = 0. Equal keys were
    // stopped by _val25.
    w.Put("#val13:_val5 - _val6");
    w.Put("#func19:CQuarnSrchValMore( _val13, 0, &_val18)");
    w.Put("#func20:CQuarnSrchValLess( _val13, 12, &_val17)");
    w.Put("#func21:CQuarnSrchValMore( _val13, -12, &_val21)");
    w.Put("#val22:(_val18*_val17)+((1-_val18)*_val21)");
    w.Put("#func22:CQuarnSrchBreak( _val22)");
    // The switch takes the place of a chance, so the text is written in full even when the set is
    // off; a 0 then also keeps the marks from being set.
    w.PutF("#val100:%d  ; the execution switch", GetExec());
    w.Put("#prob:exv7,exv23:_val100");
    w.Put("#func23:CQuarnSrchPutNoteInfoBitType( _val100, _evnt1, 9, 7, 1)");
    w.Put("#func24:CQuarnSrchPutNoteInfoBitType( _val100, _thisEvnt, 9, 7, 1)");
    w.Put("#func25:CQuarnSrchPutNoteInfoBitType( _val100, _thisEvnt, 9, 23, 1)");
    w.Put("#func26:CQuarnSrchPutNoteInfoBitType( _val100, _evnt1, 9, 8, 1)");
    w.Put("#exp1:CQuarnExpArraySlurPb( 2{_evnt1, _thisEvnt}, 3)");
    PutDebug(w, 27, 2, 26, 27, 2);
    return 0;
}
