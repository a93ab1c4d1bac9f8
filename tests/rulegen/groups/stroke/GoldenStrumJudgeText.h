/*
 * Holds whole rule sets as raw strings, each opening with its #set, #name and #dir lines and
 * ending without a newline after the last statement. The full sets first break on Prob127, which
 * is 1 on the first note of a chord and 0 on its other notes, so three notes struck together are
 * judged once. Sets 145, 147, 148 and 149 then share bits of note info 4: 148 leaves bit 4 for 147
 * to read, and bits 0, 1 and 3 are written by more than one set. Spacing, statement numbers and
 * statement order are all part of the text.
 */
#pragma once
// The statements of the strum judgement sets as the Stroke group writes them
// with the initial parameters and Common group, one statement a line.

namespace stroke_test {

// Every register is written above its first use, and statement numbers are only labels, so
// reordering by number breaks the set. Meter times get _val1 added before the remainder by _val10,
// and the targets carry the same shift, so a note slightly early does not wrap to the far end.
// With _val10 at 480 and _val1 at 9.6, the targets are 9.6, 249.6, 329.6 and 169.6. Products of
// 0/1 flags act as AND and 1-x as NOT: _val55 holds (1-_val21), so both cannot be 1. Bit 0 of
// _evnt1 is written by func1, then func29, and that order matters.
constexpr const char* kEvaCutAlt1 =
R"txt(#set:145
#name:evaCutAlt1
#dir:0
#val57:_thisEvnt.Prob127
#func33:CQuarnSrchBreak( _val57)
#val58:_thisEvnt.Prob22
#val4:_val58 *  1.00
#val1:_val4 *  0.02
#val6:0
#val20:_val4 *  0.21
#sub19( _thisEvnt, &_val26)
#evnt1:_thisEvnt
#func2:CQuarnSrchValMore( _val26, 2, &_val8)
#func5:CQuarnSrchBreak( _val8)
#func43:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt3, &_val5)
#sub19( _evnt3, &_val59)
#func11:CQuarnSrchValMore( _val59, 2, &_val14)
#func44:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt6, &_val25)
#sub19( _evnt6, &_val60)
#func12:CQuarnSrchValMore( _val60, 2, &_val18)
#val7:_val4*2/3
#func7:CQuarnSrchSelSw( _val6, _val4, _val7, &_val10)
#func13:CQuarnSrchMstrGetTimeFromMeter(_evnt1,&_val36)
#val37:_val36+_val1
#func14:CQuarnSrchRem(_val37,_val10,&_val38)
#func15:CQuarnSrchValCmp(_val38,_val1,_val1,&_val39)
#val28:(_val10/2)+_val1
#func32:CQuarnSrchValCmp(_val38,_val28,_val1,&_val33)
#val35:(_val10*2/3)+_val1
#func26:CQuarnSrchValCmp(_val38,_val35,_val1,&_val48)
#val49:(_val10/3)+_val1
#func35:CQuarnSrchValCmp(_val38,_val49,_val1,&_val34)
#func16:CQuarnSrchMstrGetTimeFromMeter(_evnt6,&_val40)
#val41:_val40+_val1
#func17:CQuarnSrchRem(_val41,_val10,&_val42)
#func18:CQuarnSrchValCmp(_val42,_val1,_val1,&_val43)
#func37:CQuarnSrchValCmp(_val42,_val35,_val1,&_val50)
#func27:CQuarnSrchValCmp(_val42,_val49,_val1,&_val32)
#func19:CQuarnSrchMstrGetTimeFromMeter(_evnt3,&_val44)
#val45:_val44+_val1
#func20:CQuarnSrchRem(_val45,_val10,&_val46)
#func21:CQuarnSrchValCmp(_val46,_val1,_val1,&_val47)
#func38:CQuarnSrchValCmp(_val46,_val28,_val1,&_val51)
#func42:CQuarnSrchValCmp(_val46,_val49,_val1,&_val62)
#val16:_evnt6.Time
#val17:_evnt1.Time
#val15:_evnt3.Time
#val19:_val15 - _val17
#val23:_val17 - _val16
#func28:CQuarnSrchValLess(_val23,_val10,&_val24)
#val63:_val10*_val20
#func8:CQuarnSrchValLess(_val23,_val63,&_val64)
#func39:CQuarnSrchValLess(_val19,_val10,&_val52)
#func36:CQuarnSrchValLess(_val19,_val63,&_val54)
#val30:_val10*3/8
#func22:CQuarnSrchValLess(_val23,_val30,&_val31)
#func23:CQuarnSrchValLess(_val19,_val30,&_val2)
#val22:_val2*_val5
#func9:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 0, &_val29)
#func34:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 1, &_val61)
#func40:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 2, &_val53)
#val3:_val48*_val18*_val32*_val24*(1-_val61)
#func41:CQuarnSrchPutNoteInfoBitType(_val3,_evnt1,4,2, 1)
#val65:_val14*_val24*_val52*_val53*_val39*_val62
#func3:CQuarnSrchPutNoteInfoBitType(_val65,_evnt3,4,1, 1)
#val66:_val14*_val52*_val39*(1-_val65)*(1-_val47)*(1-_val51)
#val21:_val14*_val33*_val22
#val55:_val18*_val24*_val43*_val33*(1-_val21)
#val69:_val18*_val24*_val32*_val48*_val61
#val67:_val65 + _val55 + _val69
#val68:_val66 + _val21
#val70:_val48*_val14*_val62*_val52
#func1:CQuarnSrchPutNoteInfoBitType(_val70,_evnt1,4,0, 0)
#val71:_val34*_val18*_val50*_val24*_val61
#val72:_val39*(1-_val65)
#val73:_val33*_val18*_val31
#val74:_val70 + _val71 + _val72 + _val73
#func4:CQuarnSrchSelType( 0, _val74, _val68, &_val75)
#func10:CQuarnSrchSelType( 0, _val75, _val3, &_val76)
#func29:CQuarnSrchPutNoteInfoBitType(_val67,_evnt1,4,0, 1)
#func30:CQuarnSrchPutNoteInfoBitType(_val68,_evnt3,4,0, 1)
#func31:CQuarnSrchPutNoteInfoBitType(_val76,_evnt1,4,1, 1)
#func24:CQuarnSrchPutNoteInfoBitType(_val31,_evnt1,4,3, 1)
#func25:CQuarnSrchPutNoteInfoBitType(_val22,_evnt1,4,3, 1)
#prob:_val8)txt";

// Evens out note info 0 over at most six events. Events after the first carry a flag testing the
// count against their index, and an absent one is replaced by _val19 so that it does not widen the
// spread. SelType 1 chains the minimum and 0 the maximum; their difference is held against _val18,
// which is 20 for a group time of 480 at tempo 100 (480 * 0.05 * 100/120). Info 1 then loses what
// info 0 gained, keeping their sum: info 0 of 10 and 20 become 15, and info 1 of 100 and 100
// become 95 and 105. The old info 0 values must therefore be read before func48 writes.
constexpr const char* kQtzCutAlt =
R"txt(#set:164
#name:qtzCutAlt
#dir:0
#val2:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val2)
#sub19( _thisEvnt, &_val3)
#func5:CQuarnSrchValMore( _val3, 2, &_val7)
#func6:CQuarnSrchBreak( _val7)
#val8:_thisEvnt.Prob22
#val1: 0.05
#sub20( _thisEvnt, &_evnt1, &_evnt2)
#func1:CQuarnSrchClrAllArrayEvnt()
#func2:CQuarnSrchPutArrayEvntAreaEvnt( _evnt1, _evnt2, &_val5)
#func9:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val23)
#func8:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val22)
#func7:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 27, 1, &_val9)
#func13:CQuarnSrchValMore( _val9, 1, &_val12)
#func14:CQuarnSrchBreak( _val12)
#func66:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val6)
#func67:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val65)
#func4:CQuarnSrchSortArrayEvntType( 1, &_val13)
#func10:CQuarnSrchValMore( _val65, 1, &_val17)
#func11:CQuarnSrchValMore( _val65, 2, &_val11)
#func12:CQuarnSrchValMore( _val65, 3, &_val14)
#func15:CQuarnSrchValMore( _val65, 4, &_val15)
#func16:CQuarnSrchValMore( _val65, 5, &_val16)
#func17:CQuarnSrchGetArrayEvnt( 0, &_evnt11)
#func18:CQuarnSrchGetArrayEvnt( 1, &_evnt12)
#func19:CQuarnSrchGetArrayEvnt( 2, &_evnt13)
#func20:CQuarnSrchGetArrayEvnt( 3, &_evnt14)
#func21:CQuarnSrchGetArrayEvnt( 4, &_evnt15)
#func22:CQuarnSrchGetArrayEvnt( 5, &_evnt16)
#func23:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)
#val18:_val8 * _val1 * (_val10/120)
#func24:CQuarnSrchGetNoteInfo(             _evnt11, 0, &_val19)
#func25:CQuarnSrchGetNoteInfoType( _val17, _evnt12, 0, &_val20)
#func26:CQuarnSrchGetNoteInfoType( _val11, _evnt13, 0, &_val21)
#func27:CQuarnSrchGetNoteInfoType( _val14, _evnt14, 0, &_val24)
#func28:CQuarnSrchGetNoteInfoType( _val15, _evnt15, 0, &_val25)
#func29:CQuarnSrchGetNoteInfoType( _val16, _evnt16, 0, &_val26)
#func35:CQuarnSrchSelSw( _val17, _val19, _val20, &_val32)
#func36:CQuarnSrchSelSw( _val11, _val19, _val21, &_val33)
#func37:CQuarnSrchSelSw( _val14, _val19, _val24, &_val34)
#func38:CQuarnSrchSelSw( _val15, _val19, _val25, &_val35)
#func39:CQuarnSrchSelSw( _val16, _val19, _val26, &_val36)
#func30:CQuarnSrchSelType( 1, _val19, _val32, &_val27)
#func31:CQuarnSrchSelType( 1, _val27, _val33, &_val28)
#func32:CQuarnSrchSelType( 1, _val28, _val34, &_val29)
#func33:CQuarnSrchSelType( 1, _val29, _val35, &_val30)
#func34:CQuarnSrchSelType( 1, _val30, _val36, &_val31)
#func40:CQuarnSrchSelType( 0, _val19, _val32, &_val37)
#func41:CQuarnSrchSelType( 0, _val37, _val33, &_val38)
#func42:CQuarnSrchSelType( 0, _val38, _val34, &_val39)
#func43:CQuarnSrchSelType( 0, _val39, _val35, &_val40)
#func44:CQuarnSrchSelType( 0, _val40, _val36, &_val41)
#val42:_val41 -_val31
#func45:CQuarnSrchValLess( _val42, _val18, &_val43)
#func46:CQuarnSrchBreak( _val43)
#val44:(_val19+(_val17*_val20)+(_val11*_val21)+(_val14*_val24)+(_val15*_val25)+(_val16*_val26))/_val65
#func47:CQuarnSrchInt( _val44, &_val45)
#func48:CQuarnSrchPutNoteInfo(             _evnt11, 0, _val45)
#func49:CQuarnSrchPutNoteInfoType( _val17, _evnt12, 0, _val45)
#func50:CQuarnSrchPutNoteInfoType( _val11, _evnt13, 0, _val45)
#func51:CQuarnSrchPutNoteInfoType( _val14, _evnt14, 0, _val45)
#func52:CQuarnSrchPutNoteInfoType( _val15, _evnt15, 0, _val45)
#func53:CQuarnSrchPutNoteInfoType( _val16, _evnt16, 0, _val45)
#func54:CQuarnSrchGetNoteInfo(             _evnt11, 1, &_val46)
#func55:CQuarnSrchGetNoteInfoType( _val17 ,_evnt12, 1, &_val47)
#func56:CQuarnSrchGetNoteInfoType( _val11 ,_evnt13, 1, &_val48)
#func57:CQuarnSrchGetNoteInfoType( _val14 ,_evnt14, 1, &_val49)
#func58:CQuarnSrchGetNoteInfoType( _val15 ,_evnt15, 1, &_val50)
#func59:CQuarnSrchGetNoteInfoType( _val16 ,_evnt16, 1, &_val51)
#val52:_val45 - _val19
#val53:_val45 - _val20
#val54:_val45 - _val21
#val55:_val45 - _val24
#val56:_val45 - _val25
#val57:_val45 - _val26
#val58:_val46 - _val52
#val59:_val47 - _val53
#val60:_val48 - _val54
#val61:_val49 - _val55
#val62:_val50 - _val56
#val63:_val51 - _val57
#func60:CQuarnSrchPutNoteInfo(             _evnt11, 1, _val58)
#func61:CQuarnSrchPutNoteInfoType( _val17, _evnt12, 1, _val59)
#func62:CQuarnSrchPutNoteInfoType( _val11, _evnt13, 1, _val60)
#func63:CQuarnSrchPutNoteInfoType( _val14, _evnt14, 1, _val61)
#func64:CQuarnSrchPutNoteInfoType( _val15, _evnt15, 1, _val62)
#func65:CQuarnSrchPutNoteInfoType( _val16, _evnt16, 1, _val63)
#prob:1)txt";

// Keeps the number, name and direction of the full set 164 but goes straight to the same closing
// #prob:1. With no break and no function call it gives a constant result on a note, whatever
// Prob127 is, and changes no note info. If the set is renumbered or renamed, both texts have to
// change together.
constexpr const char* kQtzCutAltOff =
R"txt(#set:164
#name:qtzCutAlt
#dir:0
#prob:1)txt";

// Both neighbours must pass the size test and lie closer than _val30, which is 100.8 ticks when
// _val10 is 480: a gap of 100 passes on either side, 101 does not. The factor (1-_val29) makes the
// mark alternate, because bit 4 on the previous event turns _val55 to 0; three close notes in a
// row that meet the other tests come out as 1, 0, 1 if the first follows an unmarked one. That
// relies on the previous note being judged first. The closing calls name set 145, so its number is
// repeated here. The first closing parenthesis at the end belongs to the statement, the second to
// the literal.
constexpr const char* kEvaCutAltRnd =
R"txt(#set:148
#name:evaCutAltRnd
#dir:0
#val57:_thisEvnt.Prob127
#func33:CQuarnSrchBreak( _val57)
#val58:_thisEvnt.Prob22
#val4:_val58 *  1.00
#val1:_val4 *  0.02
#val6:0
#val20: 0.21
#sub19( _thisEvnt, &_val26)
#evnt1:_thisEvnt
#func2:CQuarnSrchValMore( _val26, 2, &_val8)
#func5:CQuarnSrchBreak( _val8)
#func13:CQuarnSrchProbWrkNext( 127, &_evnt3, &_val2)
#sub19( _evnt3, &_val59)
#func11:CQuarnSrchValMore( _val59, 2, &_val14)
#func1:CQuarnSrchBreak( _val14)
#func14:CQuarnSrchProbWrkPre( 127, &_evnt6, &_val9)
#sub19( _evnt6, &_val60)
#func12:CQuarnSrchValMore( _val60, 2, &_val18)
#func3:CQuarnSrchBreak( _val18)
#val7:_val4*2/3
#func7:CQuarnSrchSelSw( _val6, _val4, _val7, &_val10)
#val16:_evnt6.Time
#val17:_evnt1.Time
#val15:_evnt3.Time
#val19:_val15 - _val17
#val23:_val17 - _val16
#val30:_val10*_val20
#func22:CQuarnSrchValLess(_val23,_val30,&_val31)
#func4:CQuarnSrchBreak( _val31)
#func23:CQuarnSrchValLess(_val19,_val30,&_val22)
#func6:CQuarnSrchBreak( _val22)
#func9:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 4, &_val29)
#val55:_val18*_val31*_val14*_val22*(1-_val29)
#prob:1
#func29:CQuarnSrchPutNoteInfoBitType(_val55,_evnt1,4,4, 1)
#func8:CQuarnSrchSetSearched( 1, _evnt6, 145)
#func10:CQuarnSrchSetSearched( 1, _evnt1, 145))txt";

// Combines flags as 1 - (1-a)*(1-b), an OR that stays at 1 when both are 1, where a sum would give
// 2. The bits are read back only after func29, func31 and func24 have written them, so the later
// values reflect the stored bits and not just this set's own conditions. _val27 needs bit 1 on
// this event and the next, with a gap under 3/8 of _val22, 180 ticks for 480. The debug number
// shows bits 0 and 1, _val27 and bit 3 as digits behind a leading 1 that preserves zeros: bits 1
// and 3 alone give 10101.
constexpr const char* kEvaCutAlt2 =
R"txt(#set:147
#name:evaCutAlt2
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val18:_thisEvnt.Prob22
#val19:_val18 *  1.00
#val20:0
#val21:_val19*2/3
#func9:CQuarnSrchSelSw( _val20, _val19, _val21, &_val22)
#evnt1:_thisEvnt
#sub19( _thisEvnt, &_val11)
#func4:CQuarnSrchValMore( _val11, 2, &_val12)
#func6:CQuarnSrchBreak( _val12)
#func13:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt5, &_val28)
#func14:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt6, &_val29)
#val2:_thisEvnt.Prob148
#func2:CQuarnSrchGetNoteInfoBit(_evnt1,4,4,&_val3)
#val4:_evnt6.Prob148
#func7:CQuarnSrchGetNoteInfoBit(_evnt6,4,4,&_val6)
#val9:_evnt5.Prob148
#func8:CQuarnSrchGetNoteInfoBit(_evnt5,4,4,&_val13)
#func29:CQuarnSrchPutNoteInfoBitType(_val3,_evnt1,4,0, 1)
#val14:1 - ((1-_val6)*(1-_val13))
#func31:CQuarnSrchPutNoteInfoBitType(_val14,_evnt1,4,1, 1)
#val15:1 - ((1-_val2)*(1-_val4)*(1-_val9))
#func24:CQuarnSrchPutNoteInfoBitType(_val15,_evnt1,4,3, 1)
#func3:CQuarnSrchGetNoteInfoBit(_evnt1,4,0,&_val57)
#val8:_val57
#func5:CQuarnSrchGetNoteInfoBit(_evnt1,4,1,&_val17)
#val16:_val17
#func17:CQuarnSrchGetNoteInfoBit(_evnt1,4,3,&_val47)
#val10:_val47
#val25:_evnt5.Time - _evnt1.Time
#val23:_val22*3/8
#func10:CQuarnSrchValLess(_val25,_val23,&_val24)
#func11:CQuarnSrchGetNoteInfoBit(_evnt5,4,1,&_val26)
#val27:_val16*_val26*_val24
#func12:CQuarnSrchPutNoteInfoBitType(_val27,_evnt1,4,5, 1)
#prob:_val1
#val5:10000 + (_val8*1000) + (_val16*100) + (_val27*10) + _val10
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pair_Down_D-D_Rush", _val5))txt";

// Looks at no neighbour and no timing: once both breaks are passed, bit 1 of info 4 is set on this
// event. CQuarnSrchPutNoteInfoBit takes no leading condition, unlike the Type form used in the
// other sets, so the breaks are the only thing that limits the write and must stay above func4.
// Sets 145 and 147 write the same bit, so the order in which the sets run matters to whoever reads
// it.
constexpr const char* kSetAllDownStrk =
R"txt(#set:149
#name:setAllDownStrk
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val5:_thisEvnt.Prob22
#val4:_val5 *  1.00
#val3:_val4 *  0.48
#sub19( _thisEvnt, &_val6)
#func2:CQuarnSrchValMore( _val6, 2, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#func4:CQuarnSrchPutNoteInfoBit( _thisEvnt, 4, 1, 1))txt";

} // namespace stroke_test
