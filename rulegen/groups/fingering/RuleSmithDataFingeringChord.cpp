// Single notes and chords onto strings. Set 402 gives each fingering section
// one hand position and every single note of it a string and a fret; sets
// 416 and 412 find where a stretch of notes sounding together ends, and set
// 405 lays that chord onto free strings from its top note down, leaving
// notes that already hold a string where they are.
//
// The sets compute in six string slots, 0 the highest string; an
// instrument of n strings uses the lowest n, so a note's string register is
// its slot - 6 + n.

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

int CRuleSmithDataFingering::MakeFngrMono1()
{
    BeginSet(402, "FngrMono1", 0, "string and fret of every single note, one hand position per fingering section");
    PutF("#val25:%d", GenNum());
    Put("#val61:1 - _thisEvnt.Prob404");
    Put("#func40:CQuarnSrchBreak(_val61)");
    // The section's lowest and highest key: taken on a section start,
    // carried in globals 2 and 3 to the notes after it.
    Put("#val1:_thisEvnt.Prob401");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 4, &_val2)");
    Put("#func2:CQuarnSrchGetGlobal( 2, &_val3)");
    Put("#func3:CQuarnSrchSelSw( _val1, _val3, _val2, &_val4)");
    Put("#func4:CQuarnSrchPutGlobal( 2, _val4)");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 5, &_val28)");
    Put("#func6:CQuarnSrchGetGlobal( 3, &_val29)");
    Put("#func7:CQuarnSrchSelSw( _val1, _val29, _val28, &_val30)");
    Put("#func8:CQuarnSrchPutGlobal( 3, _val30)");
    Put("#val27:_val4");
    Put("#val31:_val30");
    Put("#sub8( &_val12, &_val13, &_val14, &_val15, &_val16, &_val17 )");
    // The intervals of slots 4 to 0 above slot 5.
    Put("#val40:_val16 - _val17");
    Put("#val41:_val15 - _val17");
    Put("#val42:_val14 - _val17");
    Put("#val43:_val13 - _val17");
    Put("#val44:_val12 - _val17");
    // The slot and fret of the highest key when the lowest lies on slot 5.
    Put("#val33:_val31 - _val27");
    Put("#func15:CQuarnSrchValLess( _val33, _val40, &_val34)");
    Put("#func16:CQuarnSrchValLess( _val33, _val41, &_val35)");
    Put("#func17:CQuarnSrchValLess( _val33, _val42, &_val36)");
    Put("#func18:CQuarnSrchValLess( _val33, _val43, &_val37)");
    Put("#func19:CQuarnSrchValLess( _val33, _val44, &_val38)");
    Put("#val39:(5*_val34) + (4*(1-_val34)*_val35) + (3*(1-_val35)*_val36) + (2*(1-_val36)*_val37) + "
        "((1-_val37)*_val38)");
    Put("#val32:(val33*_val34)+((val33-_val40)*(1-_val34)*_val35)+((val33-_val41)*(1-_val35)*_val36)+"
        "((val33-_val42)*(1-_val36)*_val37)+((val33-_val43)*(1-_val37)*_val38)+((val33-_val44)*(1-_val38))");
    // The slot that takes the highest key at that fret.
    Put("#val18:_val12 + _val32");
    Put("#val19:_val13 + _val32");
    Put("#val20:_val14 + _val32");
    Put("#val21:_val15 + _val32");
    Put("#val22:_val16 + _val32");
    Put("#val23:_val17 + _val32");
    Put("#func20:CQuarnSrchValLess( _val31, _val18, &_val45)");
    Put("#func21:CQuarnSrchValLess( _val31, _val19, &_val46)");
    Put("#func22:CQuarnSrchValLess( _val31, _val20, &_val47)");
    Put("#func23:CQuarnSrchValLess( _val31, _val21, &_val48)");
    Put("#func24:CQuarnSrchValLess( _val31, _val22, &_val49)");
    Put("#val50:_val45*(1-_val46)+(2*_val46*(1-_val47))+(3*_val47*(1-_val48))+(4*_val48*(1-_val49))+(5*_val49)");
    Put("#val51:_val50 - _val39");
    // The note's slot, shifted with the section, and its fret there.
    Put("#val5:_thisEvnt.Key - _val27");
    Put("#func25:CQuarnSrchValLess( _val5, _val40, &_val6)");
    Put("#func26:CQuarnSrchValLess( _val5, _val41, &_val7)");
    Put("#func27:CQuarnSrchValLess( _val5, _val42, &_val8)");
    Put("#func28:CQuarnSrchValLess( _val5, _val43, &_val9)");
    Put("#func29:CQuarnSrchValLess( _val5, _val44, &_val10)");
    Put("#val11:(5*_val6) + (4*(1-_val6)*_val7) + (3*(1-_val7)*_val8) + (2*(1-_val8)*_val9) + ((1-_val9)*_val10) + "
        "_val51");
    Put("#sub7( _thisEvnt, _val11, 1, &_val24)");
    Put("#val26:_val11 - 6 + _val25");
    Put("#func13:CQuarnSrchPutGen( _thisEvnt, _val26)");
    Put("#func14:CQuarnSrchPutPos( _thisEvnt, _val24)");
    Put("#prob:1");
    Put("#exp1:_val1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"SecStart\", _val1)");
    Put("#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"SecLow\", _val27)");
    Put("#exp3:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"SecHigh\", _val31)");
    Put("#exp4:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"HighSlot\", _val39)");
    Put("#exp5:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LowestSlot\", _val50)");
    Put("#exp6:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Key\", _thisEvnt.Key)");
    Put("#exp7:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Gen\", _val26)");
    Put("#exp8:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pos\", _val24)");
    return 1;
}

int CRuleSmithDataFingering::MakePreIsHarmoDiviPoint()
{
    if (!m_pCommon)
        return 0;
    BeginSet(416, "PreIsHarmoDiviPoint", 0,
             "1 where a note of the stretch sounding together stops; the array carries the notes sounding now");
    Put("#val3:_thisEvnt.Prob22");
    // The notes the set left at the previous note, in part order.
    Put("#func1:CQuarnSrchSortArrayEvntType( 4, &_val7)");
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val7, %d, &_val%d)", 2 + i, i, 8 + i);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 8 + i, i, 1 + i);
    // A short note's tolerance stays below half its length, so that even
    // notes struck together count as sounding together.
    PutF("#val2:_val3 * %5.2lf", m_pCommon->m_dCommonDivHarmo);
    Put("#val5:(_thisEvnt.Dur / 2) - 1");
    Put("#func14:CQuarnSrchSelType( 0, 0, _val5, &_val4)");
    Put("#func15:CQuarnSrchSelType( 1, _val2, _val4, &_val1)");
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchIsChord( _thisEvnt, _evnt%d, _val1, &_val%d)", 20 + i, 1 + i, 14 + i);
    Put("#func26:CQuarnSrchClrAllArrayEvnt()");
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchPutArrayEvntType( _val%d, %d, _evnt%d)", 27 + i, 14 + i, i, 1 + i);
    Put("#func33:CQuarnSrchPutArrayEvnt(  6, _thisEvnt)");
    Put("#func34:CQuarnSrchSortArrayEvntType( 4, &_val20)");
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val20, %d, &_val%d)", 35 + i, i, 21 + i);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 41 + i, i, 11 + i);
    // Each carried note sounds with this one, or is absent.
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_val%d + (1-_val%d)", 33 + i, 14 + i, 8 + i);
    Put("#val39:_val33*_val34*_val35*_val36*_val37*_val38");
    Put("#val40:1-_val39");
    Put("#prob:_val40");
    Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Voices\", _val20)");
    Put("#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"DiviPoint\", _val40)");
    return 1;
}

int CRuleSmithDataFingering::MakeHasChordHarmo()
{
    if (!m_pCommon)
        return 0;
    BeginSet(412, "hasChordHarmo", 1, "1 when two or more notes of the chord and harmony sound at the note's start");
    Put("#val10:_thisEvnt.Prob22");
    PutF("#val1:_val10 * %5.2lf", m_pCommon->m_dCommonDivHarmo);
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func2:CQuarnSrchGetHarmo( _thisEvnt, &_ary1, &_val2)");
    Put("#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)");
    Put("#func4:CQuarnSrchGetChord( _thisEvnt, &_ary2, &_val6)");
    Put("#func5:CQuarnSrchPutArrayEvntAry( _ary2, &_val7)");
    Put("#func15:CQuarnSrchClrDupArrayEvnt( &_val5)");
    Put("#func9:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary3, &_val11)");
    Put("#func10:CQuarnSrchClrAllArrayEvnt()");
    Put("#func11:CQuarnSrchPutArrayEvntAry( _ary3, &_val8)");
    Put("#func16:CQuarnSrchSortArrayEvntType( 1, &_val9)");
    Put("#func17:CQuarnSrchValMore( _val9, 1, &_val4)");
    Put("#func18:CQuarnSrchBreak(_val4)");
    Put("#prob:_val4");
    Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Voices\", _val9)");
    return 1;
}

namespace {

// The registers of one chord note after the top note in set 405: the note,
// the mask and position it starts from, its rewritable flag and stored
// register, and what it leaves (free slot, slot or register, fret, bit of
// the slot, mask, position; 0 where the last note leaves nothing).
struct ChordVoice {
    int evnt, mask, pos, flag, stored;
    int slot, reg, fret, bit, newMask, newPos;
};
constexpr ChordVoice kLowerVoices[] = {
    {2, 63, 64, 32, 26, 65, 66, 67, 97, 68, 69},  {3, 68, 69, 33, 27, 70, 71, 72, 99, 73, 74},
    {4, 73, 74, 34, 28, 75, 76, 77, 113, 78, 79}, {5, 78, 79, 35, 29, 80, 81, 82, 115, 83, 84},
    {6, 83, 84, 36, 30, 85, 86, 87, 0, 0, 0},
};

} // namespace

int CRuleSmithDataFingering::MakeFngrChord1()
{
    if (!m_pCommon)
        return 0;
    BeginSet(405, "FngrChord1", 1,
             "at the last note of a stretch sounding together, its chord onto free strings from the top note down");
    PutF("#val89:%d", GenNum());
    Put("#val88:_thisEvnt.Prob22");
    PutF("#val1:_val88 * %5.2lf", m_pCommon->m_dCommonDivHarmo);
    // Only the last note of the part, or a note before a division point.
    Put("#evnt7:_thisEvnt.WrkNext");
    Put("#func1:CQuarnSrchIsEvnt( _evnt7, &_val23)");
    Put("#val24:_evnt7.Prob416");
    Put("#val22:(_val24*_val23)+(1-_val23)");
    Put("#func2:CQuarnSrchBreak(_val22)");
    // The chord: struck with the note, then sounding with it; top note first.
    Put("#func3:CQuarnSrchClrAllArrayEvnt()");
    Put("#func4:CQuarnSrchGetHarmo( _thisEvnt, &_ary2, &_val2)");
    Put("#func5:CQuarnSrchClrAllArrayEvnt()");
    Put("#func6:CQuarnSrchGetChord( _thisEvnt, &_ary3, &_val3)");
    Put("#func7:CQuarnSrchPutArrayEvntAry( _ary3, &_val10)");
    Put("#func8:CQuarnSrchPutArrayEvntAry( _ary2, &_val11)");
    Put("#func9:CQuarnSrchClrDupArrayEvnt( &_val12)");
    Put("#func10:CQuarnSrchSortArrayEvntType( 1, &_val9)");
    Put("#func14:CQuarnSrchValMore( _val9, 1, &_val4)");
    Put("#func15:CQuarnSrchBreak(_val4)");
    for (int i = 0; i < 4; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val9, %d, &_val%d)", 16 + i, 2 + i, 5 + i);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 20 + i, i, 1 + i);
    // Stored register, rewritable flag and the bit of a fixed string.
    for (int i = 0; i < 6; ++i)
        PutF("#sub3( _evnt%d, &_val%d, &_val%d, &_val%d)", 1 + i, 25 + i, 31 + i, 37 + i);
    Put("#val43:63-(_val37+_val38+_val39+_val40+_val41+_val42)");
    Put("#sub4( _val43, &_val44, &_val45, &_val46, &_val47, &_val48, &_val49, &_val50)");
    Put("#val93:_val31+_val32+_val33+_val34+_val35+_val36");
    // The hand position of the fixed notes: slot 6 gives their stored
    // position, 0 for a rewritable note.
    for (int i = 0; i < 6; ++i)
        PutF("#sub7( _evnt%d, 6, _val%d, &_val%d)", 1 + i, 31 + i, 51 + i);
    Put("#sub6( _val51, _val52, _val53, _val54, _val55, _val56, &_val57, &_val58, &_val59)");
    Put("#sub8( &_val16, &_val17, &_val18, &_val19, &_val20, &_val21 )");
    // The top note: the highest free slot near the position.
    Put("#sub5( _evnt1,_val43 ,_val57, &_val60)");
    Put("#val61:(_val60*_val31)+(_val25*(1-_val31))");
    Put("#sub7( _evnt1, _val61, _val31, &_val62)");
    Put("#func40:CQuarnSrchPow( 2, _val60, &_val95)");
    Put("#val63:_val43-(_val95*_val31)");
    Put("#func26:CQuarnSrchSelType( 0, _val57, _val62, &_val64)");
    // Each lower note from the mask and position the one above left.
    int func = 41;
    for (const ChordVoice& v : kLowerVoices) {
        PutF("#sub5( _evnt%d, _val%d, _val%d, &_val%d)", v.evnt, v.mask, v.pos, v.slot);
        PutF("#val%d:(_val%d*_val%d)+(_val%d*(1-_val%d))", v.reg, v.slot, v.flag, v.stored, v.flag);
        PutF("#sub7( _evnt%d, _val%d, _val%d, &_val%d)", v.evnt, v.reg, v.flag, v.fret);
        if (v.bit == 0)
            break;
        PutF("#func%d:CQuarnSrchPow( 2, _val%d, &_val%d)", func++, v.slot, v.bit);
        PutF("#val%d:_val%d-(_val%d*_val%d)", v.newMask, v.mask, v.bit, v.flag);
        PutF("#func%d:CQuarnSrchSelType( 0, _val%d, _val%d, &_val%d)", func++, v.pos, v.fret, v.newPos);
    }
    Put("#sub6( _val62, _val67, _val72, _val77, _val82, _val87, &_val90, &_val91, &_val92)");
    Put("#prob:1");
    Put("#val96:_val61 - 6 + _val89");
    Put("#val98:_val66 - 6 + _val89");
    Put("#val100:_val71 - 6 + _val89");
    Put("#val101:_val76 - 6 + _val89");
    Put("#val102:_val81 - 6 + _val89");
    Put("#val103:_val86 - 6 + _val89");
    // The first two notes always exist; the others only with _val5 to _val8.
    Put("#func83:CQuarnSrchPutGen( _evnt1, _val96)");
    Put("#func84:CQuarnSrchPutGen( _evnt2, _val98)");
    Put("#func85:CQuarnSrchPutGenType( _val5, _evnt3, _val100)");
    Put("#func86:CQuarnSrchPutGenType( _val6, _evnt4, _val101)");
    Put("#func87:CQuarnSrchPutGenType( _val7, _evnt5, _val102)");
    Put("#func88:CQuarnSrchPutGenType( _val8, _evnt6, _val103)");
    Put("#func89:CQuarnSrchPutPos( _evnt1, _val62)");
    Put("#func90:CQuarnSrchPutPos( _evnt2, _val67)");
    Put("#func91:CQuarnSrchPutPosType( _val5, _evnt3, _val72)");
    Put("#func92:CQuarnSrchPutPosType( _val6, _evnt4, _val77)");
    Put("#func93:CQuarnSrchPutPosType( _val7, _evnt5, _val82)");
    Put("#func94:CQuarnSrchPutPosType( _val8, _evnt6, _val87)");
    return 1;
}
