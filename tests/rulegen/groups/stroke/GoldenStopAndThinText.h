/*
 * Holds the expected texts of eight rules that hand results to one another. A rule's #prob value
 * is read elsewhere as ProbN, where N is its set number, so set 262 must run before 261, 155
 * before 280, and 173 before 174. Two channels lie outside that scheme: globals 4 and 5 carry the
 * loudest and softest chord mean from set 155 to set 280, and note bits 9,23 and 9,26 record tied
 * notes and notes due for erasure. The event array is shared as well, so rules clear it before
 * filling it and copy its slots out before reuse.
 */
#pragma once
// The statements of the stop-point, thinned-note, chord-thinning and
// bass-line sets with the initial parameters (set 280 sorting by key, on a
// voice that is not a Lumo voice).

namespace stroke_test {

// Compares a chord with the preceding 127 event in two ways: by the lowest position of its notes
// and by the master chord in force. Positions of absent notes are replaced by 127 so that they
// cannot win the running minimum; the first slot needs no such guard. The difference is made
// positive by picking _val61 or its negative, so moving from 2 to 7 and from 7 to 2 both give 5,
// which is more than 3 and sets _val25.
inline constexpr const char* kChordChangeByForm = R"(#set:262
#name:ChordChangeByForm
#dir:0
#val66:_thisEvnt.Prob22 * 0.25
#val2:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val2)
#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val1)
#func2:CQuarnSrchBreak( _val1)
#sub19( _thisEvnt, &_val3)
#func5:CQuarnSrchValMore( _val3, 1, &_val5)
#func19:CQuarnSrchValMore( _val3, 2, &_val13)
#func72:CQuarnSrchValMore( _val3, 3, &_val55)
#func73:CQuarnSrchValMore( _val3, 4, &_val75)
#func74:CQuarnSrchValMore( _val3, 5, &_val76)
#sub20( _thisEvnt, &_evnt8, &_evnt9)
#func6:CQuarnSrchClrAllArrayEvnt()
#func7:CQuarnSrchPutArrayEvntAreaEvnt( _evnt8, _evnt9, &_val6)
#func12:CQuarnSrchSortArrayEvntType( 10, &_val7)
#func13:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#func14:CQuarnSrchGetArrayEvnt( 1, &_evnt3)
#func15:CQuarnSrchGetArrayEvnt( 2, &_evnt4)
#func16:CQuarnSrchGetArrayEvnt( 3, &_evnt5)
#func17:CQuarnSrchGetArrayEvnt( 4, &_evnt6)
#func18:CQuarnSrchGetArrayEvnt( 5, &_evnt7)
#func8:CQuarnSrchGetPos( _evnt2, &_val8)
#func9:CQuarnSrchGetPos( _evnt3, &_val9)
#func10:CQuarnSrchGetPos( _evnt4, &_val10)
#func11:CQuarnSrchGetPos( _evnt5, &_val11)
#func20:CQuarnSrchGetPos( _evnt6, &_val12)
#func21:CQuarnSrchGetPos( _evnt7, &_val14)
#func65:CQuarnSrchSelSw( _val5, 127, _val9, &_val4)
#func66:CQuarnSrchSelSw( _val13, 127, _val10, &_val15)
#func67:CQuarnSrchSelSw( _val55, 127, _val11, &_val16)
#func68:CQuarnSrchSelSw( _val75, 127, _val12, &_val17)
#func69:CQuarnSrchSelSw( _val76, 127, _val14, &_val18)
#func4:CQuarnSrchSelType( 1, _val8, _val4, &_val19)
#func22:CQuarnSrchSelType( 1, _val19, _val15, &_val20)
#func23:CQuarnSrchSelType( 1, _val20, _val16, &_val21)
#func24:CQuarnSrchSelType( 1, _val21, _val17, &_val22)
#func25:CQuarnSrchSelType( 1, _val22, _val18, &_val23)
#val24:_thisEvnt.Time + _val66
#func26:CQuarnSrchMstrChord( _val24, &_val26, &_val27, &_val28, &_val29)
#sub19( _evnt1, &_val71)
#func28:CQuarnSrchValMore( _val71, 1, &_val31)
#func42:CQuarnSrchValMore( _val71, 2, &_val39)
#func55:CQuarnSrchValMore( _val71, 3, &_val56)
#func56:CQuarnSrchValMore( _val71, 4, &_val57)
#func57:CQuarnSrchValMore( _val71, 5, &_val58)
#sub20( _evnt1, &_evnt16, &_evnt17)
#func29:CQuarnSrchClrAllArrayEvnt()
#func30:CQuarnSrchPutArrayEvntAreaEvnt( _evnt16, _evnt17, &_val32)
#func35:CQuarnSrchSortArrayEvntType( 10, &_val33)
#func36:CQuarnSrchGetArrayEvnt( 0, &_evnt10)
#func37:CQuarnSrchGetArrayEvnt( 1, &_evnt11)
#func38:CQuarnSrchGetArrayEvnt( 2, &_evnt12)
#func39:CQuarnSrchGetArrayEvnt( 3, &_evnt13)
#func40:CQuarnSrchGetArrayEvnt( 4, &_evnt14)
#func41:CQuarnSrchGetArrayEvnt( 5, &_evnt15)
#func31:CQuarnSrchGetPos( _evnt10, &_val34)
#func32:CQuarnSrchGetPos( _evnt11, &_val35)
#func33:CQuarnSrchGetPos( _evnt12, &_val36)
#func34:CQuarnSrchGetPos( _evnt13, &_val37)
#func43:CQuarnSrchGetPos( _evnt14, &_val38)
#func44:CQuarnSrchGetPos( _evnt15, &_val40)
#func50:CQuarnSrchSelSw( _val31, 127, _val35, &_val30)
#func51:CQuarnSrchSelSw( _val39, 127, _val36, &_val41)
#func52:CQuarnSrchSelSw( _val56, 127, _val37, &_val42)
#func53:CQuarnSrchSelSw( _val57, 127, _val38, &_val43)
#func54:CQuarnSrchSelSw( _val58, 127, _val40, &_val44)
#func27:CQuarnSrchSelType( 1, _val34, _val30, &_val45)
#func45:CQuarnSrchSelType( 1, _val45, _val41, &_val46)
#func46:CQuarnSrchSelType( 1, _val46, _val42, &_val47)
#func47:CQuarnSrchSelType( 1, _val47, _val43, &_val48)
#func48:CQuarnSrchSelType( 1, _val48, _val44, &_val49)
#val50:_evnt1.Time + _val66
#func49:CQuarnSrchMstrChord( _val50, &_val51, &_val52, &_val53, &_val54)
#val61:_val23-_val49
#val62:_val49-_val23
#func58:CQuarnSrchValMore( _val61, 0, &_val63)
#func61:CQuarnSrchSelSw( _val63,_val62, _val61, &_val64)
#func62:CQuarnSrchValMore( _val64, 3, &_val25)
#func59:CQuarnSrchValCmp( _val26, _val51, 0, &_val65)
#val59:1-_val65
#func60:CQuarnSrchSelType( 0, _val25, _val59, &_val60)
#prob:_val60
)";

// Merges two signs of a stop into one result: bit 4,10 on the event itself and the outcome of set
// 262. Set 281 subtracts this result from 1, so a value of 1 here prevents its ties at this chord.
inline constexpr const char* kStopStretchGen = R"(#set:261
#name:StopStretchGen
#dir:0
#val4:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val4)
#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val1)
#val2:_thisEvnt.Prob262
#prob:_val1+_val2
)";

// Counts how many notes of a chord have been thinned, adding those with bit 9,23 to those with bit
// 9,26. A four-note chord with three tied notes and one marked for erasure yields 4. Slots beyond
// the note count are filled with _thisEvnt, and the same count switch is passed as the first
// argument of the bit reads, so that padding is told apart from real notes. The marks have to be
// set before this runs and the marked notes must not have been deleted yet.
inline constexpr const char* kCheckPhraseMabiki = R"(#set:267
#name:CheckPhraseMabiki
#dir:0
#val1:_thisEvnt.Prob127
#func2:CQuarnSrchBreak( _val1)
#sub20( _thisEvnt, &_evnt7, &_evnt8)
#func1:CQuarnSrchClrAllArrayEvnt()
#func3:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val2)
#func4:CQuarnSrchBreak( _val2)
#func6:CQuarnSrchSortArrayEvntType( 1, &_val4)
#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func8:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func9:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func10:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func11:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func12:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#sub19( _thisEvnt, &_val11)
#func5:CQuarnSrchValMore( _val11, 0,  &_val12)
#func13:CQuarnSrchValMore( _val11, 1,  &_val13)
#func14:CQuarnSrchValMore( _val11, 2,  &_val14)
#func15:CQuarnSrchValMore( _val11, 3,  &_val15)
#func16:CQuarnSrchValMore( _val11, 4,  &_val16)
#func17:CQuarnSrchValMore( _val11, 5,  &_val17)
#func18:CQuarnSrchSelEvntSw( _val12,  _thisEvnt, _evnt1, &_evnt9)
#func19:CQuarnSrchSelEvntSw( _val13,  _thisEvnt, _evnt2, &_evnt10)
#func20:CQuarnSrchSelEvntSw( _val14,  _thisEvnt, _evnt3, &_evnt11)
#func21:CQuarnSrchSelEvntSw( _val15,  _thisEvnt, _evnt4, &_evnt12)
#func22:CQuarnSrchSelEvntSw( _val16,  _thisEvnt, _evnt5, &_evnt13)
#func23:CQuarnSrchSelEvntSw( _val17,  _thisEvnt, _evnt6, &_evnt14)
#func24:CQuarnSrchGetNoteInfoBitType(_val12,_evnt9,9,23, &_val24)
#func25:CQuarnSrchGetNoteInfoBitType(_val13,_evnt10,9,23, &_val25)
#func26:CQuarnSrchGetNoteInfoBitType(_val14,_evnt11,9,23, &_val26)
#func27:CQuarnSrchGetNoteInfoBitType(_val15,_evnt12,9,23, &_val27)
#func28:CQuarnSrchGetNoteInfoBitType(_val16,_evnt13,9,23, &_val28)
#func29:CQuarnSrchGetNoteInfoBitType(_val17,_evnt14,9,23, &_val29)
#val3:_val24+_val25+_val26+_val27+_val28+_val29
#func30:CQuarnSrchGetNoteInfoBitType(_val12,_evnt9,9,26, &_val30)
#func31:CQuarnSrchGetNoteInfoBitType(_val13,_evnt10,9,26, &_val31)
#func32:CQuarnSrchGetNoteInfoBitType(_val14,_evnt11,9,26, &_val32)
#func33:CQuarnSrchGetNoteInfoBitType(_val15,_evnt12,9,26, &_val33)
#func34:CQuarnSrchGetNoteInfoBitType(_val16,_evnt13,9,26, &_val34)
#func35:CQuarnSrchGetNoteInfoBitType(_val17,_evnt14,9,26, &_val35)
#val5:_val30+_val31+_val32+_val33+_val34+_val35
#val10:_val3+_val5
#prob:_val10
)";

// Carries out the erasure that set 281 only marks: func2 stops the rule unless bit 9,26 is set,
// and otherwise the event is deleted. It has to come after each rule that still wants to read that
// mark, such as set 267.
inline constexpr const char* kEraseNote = R"(#set:266
#name:EraseNote
#dir:0
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 26, &_val1)
#func2:CQuarnSrchBreak( _val1)
#prob:1
#exp1:CQuarnExpDel( 1{_thisEvnt})
)";

// Computes the mean velocity of each 146 chord as its result and keeps the running extremes in
// globals 4 and 5. At the first chord there is no earlier 146 event, so the globals are seeded
// with 0 and 127, values that a mean in between replaces at once. Means of 80 and then 60 leave a
// maximum of 80 and a minimum of 60. The extremes cover the whole piece only after the last chord,
// which is also when the debug lines print.
inline constexpr const char* kCheckVeloRngMean = R"(#set:155
#name:checkVeloRngMean
#dir:0
#val13:_thisEvnt.Prob146
#func16:CQuarnSrchBreak( _val13)
#func1:CQuarnSrchProbWrkPre( 146, &_evnt10, &_val1)
#func2:CQuarnSrchGetGlobal( 4, &_val2)
#func3:CQuarnSrchGetGlobal( 5, &_val3)
#func4:CQuarnSrchSelSw( _val1, 0, _val2, &_val4)
#func5:CQuarnSrchSelSw( _val1, 127, _val3, &_val5)
#func6:CQuarnSrchPutGlobal( 4, _val4)
#func7:CQuarnSrchPutGlobal( 5, _val5)
#sub19( _thisEvnt, &_val14)
#func17:CQuarnSrchClrAllArrayEvnt()
#func18:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, _val14, &_val15)
#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func21:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func22:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func23:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func24:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func25:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val16)
#func26:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val17)
#func27:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val18)
#func28:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val19)
#func29:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val20)
#func30:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val21)
#val8:(_val16+_val17+_val18+_val19+_val20+_val21)/_val14
#func9:CQuarnSrchValMore( _val8, _val4, &_val6)
#func11:CQuarnSrchSelSw( _val6, _val4, _val8, &_val9)
#func13:CQuarnSrchPutGlobal( 4, _val9)
#func10:CQuarnSrchValLess( _val8, _val5, &_val7)
#func12:CQuarnSrchSelSw( _val7, _val5, _val8, &_val10)
#func14:CQuarnSrchPutGlobal( 5, _val10)
#func15:CQuarnSrchProbWrkNext( 146, &_evnt11, &_val11)
#val12:1 - _val11
#prob:_val8
#exp1:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, "MaxVeloMean", _val9)
#exp2:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, "MinVeloMean", _val10)
)";

inline constexpr const char* kCutMabiki = R"(#set:280
#name:cutMabiki
#dir:0
#val64:_thisEvnt.Prob146
#func10:CQuarnSrchBreak( _val64)
#val63:_thisEvnt.Prob22
#func68:CQuarnSrchGetGlobal( 4, &_val68)
#func69:CQuarnSrchGetGlobal( 5, &_val69)
#val1:_val68 *  0.48
#val102:_val68 - _val69
#val27:(_val102 *  ( 1.10)) + _val69
#val28:(_val102 *  ( 0.33)) + _val69
#val33:(_val102 *  ( 0.00)) + _val69
#val62:(_val102 *  (-0.10)) + _val69
#val16:_val63 *  1.40
#val77: 0.96
#val86:_val63 *  0.40
#val11:_thisEvnt.Prob155
#func17:CQuarnSrchValLess(_val11,_val27,&_val15)
#func18:CQuarnSrchBreak(_val15)
#func5:CQuarnSrchProbWrkPre( 127, &_evnt7, &_val49)
#sub19( _thisEvnt, &_val12)
#func3:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 6, &_val8)
#func4:CQuarnSrchSelSw(_val8, 1, 0, &_val13)
#func1:CQuarnSrchClrAllArrayEvnt()
#func2:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, _val12, &_val2)
#func28:CQuarnSrchSortArrayEvntType( _val13, &_val14)
#func29:CQuarnSrchGetArrayEvnt( 0, &_evnt6)
#func30:CQuarnSrchGetArrayEvnt( 1, &_evnt5)
#func31:CQuarnSrchGetArrayEvnt( 2, &_evnt4)
#func32:CQuarnSrchGetArrayEvnt( 3, &_evnt3)
#func33:CQuarnSrchGetArrayEvnt( 4, &_evnt2)
#func34:CQuarnSrchGetArrayEvnt( 5, &_evnt1)
#func11:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val26)
#func12:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val3)
#func13:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val4)
#func14:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val5)
#func15:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val6)
#func16:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val7)
#func20:CQuarnSrchClrAllArrayEvnt()
#sub19( _evnt7, &_val22)
#func24:CQuarnSrchPutArrayEvntNumWrkNext( _evnt7, _val22, &_val23)
#func25:CQuarnSrchSortArrayEvntType( _val13, &_val41)
#func88:CQuarnSrchGetArrayEvnt( 0, &_evnt26)
#func89:CQuarnSrchGetArrayEvnt( 1, &_evnt25)
#func90:CQuarnSrchGetArrayEvnt( 2, &_evnt24)
#func91:CQuarnSrchGetArrayEvnt( 3, &_evnt23)
#func92:CQuarnSrchGetArrayEvnt( 4, &_evnt22)
#func93:CQuarnSrchGetArrayEvnt( 5, &_evnt21)
#func83:CQuarnSrchClrAllArrayEvnt()
#func71:CQuarnSrchSelSw( _val8, 1, _val77, &_val78)
#val80:_val77 * _val78
#evnt16:_evnt26
#func77:CQuarnSrchNoteInfoValMore( _evnt16, 3, _val26, &_val79)
#func78:CQuarnSrchBreak( _val79)
#val82:_val26 / _val80
#func75:CQuarnSrchNoteInfoValMore( _evnt16, 3, _val82, &_val84)
#func26:CQuarnSrchGetNoteInfo( _evnt16, 1, &_val24)
#val87: _evnt6.Time - _evnt16.Time
#func59:CQuarnSrchValLess( _val87, _val16, &_val25)
#val93:_val25 + ((1 - _val25) * _val84)
#func60:CQuarnSrchBreak( _val93)
#func72:CQuarnSrchValCmp(_val12,4,0,&_val72)
#func73:CQuarnSrchValCmp(_val12,5,0,&_val73)
#func74:CQuarnSrchValCmp(_val12,6,0,&_val74)
#func61:CQuarnSrchValLess( _val11, _val28, &_val37)
#func41:CQuarnSrchValLess( _val11, _val33, &_val45)
#func70:CQuarnSrchValLess( _val11, _val62, &_val67)
#val9:_val87 - _val24
#func8:CQuarnSrchValLess( _val9, _val86, &_val10)
#func6:CQuarnSrchIsChord( _evnt7, _evnt16, _val1, &_val65)
#func21:CQuarnSrchGetNoteInfo( _evnt16, 2, &_val20)
#func23:CQuarnSrchNoteInfoValCmp( _evnt6, 2, _val20, 0, &_val21)
#func58:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 23, &_val34)
#val61:_evnt16.Prob134
#func94:CQuarnSrchGetNoteInfoBit( _evnt16, 9, 26, &_val104)
#func95:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 26, &_val105)
#val56:_val10*_val65*_val21*(1-_val34)*(1-_val61)*(1-_val104)*(1-_val105)
#func9:CQuarnSrchBreak( _val56)
#evnt15:_evnt25
#func38:CQuarnSrchGetNoteInfo( _evnt15, 1, &_val32)
#val88: _evnt5.Time - _evnt15.Time
#func85:CQuarnSrchValLess( _val88, _val16, &_val89)
#val29:_val88 - _val32
#func87:CQuarnSrchValLess( _val29, _val86, &_val17)
#func7:CQuarnSrchIsChord( _evnt7, _evnt15, _val1, &_val66)
#func22:CQuarnSrchGetNoteInfo( _evnt15, 2, &_val18)
#func39:CQuarnSrchNoteInfoValCmp( _evnt5, 2, _val18, 0, &_val19)
#func80:CQuarnSrchNoteInfoValMore( _evnt15, 3, _val3, &_val81)
#val94:_val3 / _val77
#func76:CQuarnSrchNoteInfoValMore( _evnt15, 3, _val94, &_val95)
#val75:(_val67*_val72)+(_val45*_val73)+(_val37*_val74)
#func63:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 23, &_val44)
#val100:_evnt15.Prob134
#func96:CQuarnSrchGetNoteInfoBit( _evnt15, 9, 26, &_val106)
#func97:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 26, &_val107)
#val57:_val17*_val66*_val19*(_val89+((1-_val89)*_val95))*_val81*_val75*(1-_val44)*(1-_val100)*(1-_val106)*(1-_val107)
#evnt14:_evnt24
#func45:CQuarnSrchGetNoteInfo( _evnt14, 1, &_val43)
#val90: _evnt4.Time - _evnt14.Time
#func86:CQuarnSrchValLess( _val90, _val16, &_val91)
#val35:_val90 - _val43
#func47:CQuarnSrchValLess( _val35, _val86, &_val36)
#func19:CQuarnSrchIsChord( _evnt7, _evnt14, _val1, &_val70)
#func35:CQuarnSrchGetNoteInfo( _evnt14, 2, &_val39)
#func48:CQuarnSrchNoteInfoValCmp( _evnt4, 2, _val39, 0, &_val40)
#func82:CQuarnSrchNoteInfoValMore( _evnt14, 3, _val4, &_val83)
#val96:_val4 / _val77
#func79:CQuarnSrchNoteInfoValMore( _evnt14, 3, _val96, &_val97)
#val76:(_val67*_val73)+(_val45*_val74)
#func64:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 23, &_val46)
#val101:_evnt14.Prob134
#func98:CQuarnSrchGetNoteInfoBit( _evnt14, 9, 26, &_val108)
#func99:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 26, &_val109)
#val58:_val36*_val70*_val40*(_val91+((1-_val91)*_val97))*_val83*_val57*_val76*(1-_val46)*(1-_val101)*(1-_val108)*(1-_val109)
#evnt13:_evnt23
#func54:CQuarnSrchGetNoteInfo( _evnt13, 1, &_val54)
#val55: _evnt3.Time - _evnt13.Time
#func56:CQuarnSrchValLess( _val55, _val16, &_val92)
#val47:_val55 - _val54
#func55:CQuarnSrchValLess( _val47, _val86, &_val48)
#func27:CQuarnSrchIsChord( _evnt7, _evnt13, _val1, &_val71)
#func40:CQuarnSrchGetNoteInfo( _evnt13, 2, &_val50)
#func57:CQuarnSrchNoteInfoValCmp( _evnt3, 2, _val50, 0, &_val51)
#func84:CQuarnSrchNoteInfoValMore( _evnt13, 3, _val5, &_val85)
#val98:_val5 / _val77
#func81:CQuarnSrchNoteInfoValMore( _evnt13, 3, _val98, &_val99)
#val38:_val67*_val74
#func65:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 23, &_val60)
#val103:_evnt13.Prob134
#func100:CQuarnSrchGetNoteInfoBit( _evnt13, 9, 26, &_val110)
#func101:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 26, &_val111)
#val59:_val48*_val71*_val51*(_val92+((1-_val92)*_val99))*_val85*_val58*_val38*(1-_val60)*(1-_val103)*(1-_val110)*(1-_val111)
#prob:1
#func42:CQuarnSrchPutNoteInfoBitType( _val56, _evnt6, 9, 23, 1)
#func46:CQuarnSrchPutNoteInfoBitType( _val57, _evnt5, 9, 23, 1)
#func49:CQuarnSrchPutNoteInfoBitType( _val58, _evnt4, 9, 23, 1)
#func51:CQuarnSrchPutNoteInfoBitType( _val59, _evnt3, 9, 23, 1)
#func50:CQuarnSrchPutNoteInfoBitType( _val56, _evnt6, 9, 25, 1)
#func62:CQuarnSrchPutNoteInfoBitType( _val57, _evnt5, 9, 25, 1)
#func66:CQuarnSrchPutNoteInfoBitType( _val58, _evnt4, 9, 25, 1)
#func67:CQuarnSrchPutNoteInfoBitType( _val59, _evnt3, 9, 25, 1)
#exp1:nSrch:_val56:CQuarnExpArrayTie(2{_evnt16,_evnt6},3)
#exp2:nSrch:_val57:CQuarnExpArrayTie(2{_evnt15,_evnt5},3)
#exp3:nSrch:_val58:CQuarnExpArrayTie(2{_evnt14,_evnt4},3)
#exp4:nSrch:_val59:CQuarnExpArrayTie(2{_evnt13,_evnt3},3)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "Weaken", _val37)
#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, "HighStringFirst", _val8)
)";

// Selects bass candidates for set 174: the event needs a result from set 167 or 176 and a gen that
// is not below 3. It is refused if it is itself both a 127 and a 146 event, or if it is not a 127
// event and the preceding 127 event has a 146 result, which covers the later notes of such a
// chord.
inline constexpr const char* kEvaBaseGen = R"(#set:173
#name:evaBaseGen
#dir:0
#val13:3
#val1:_thisEvnt.Prob167
#val2:_thisEvnt.Prob176
#val3:_val1 + _val2
#func1:CQuarnSrchBreak( _val3)
#func9:CQuarnSrchGetGen( _thisEvnt, &_val14)
#func10:CQuarnSrchValLess( _val14, _val13, &_val15)
#val16:1 - _val15
#func11:CQuarnSrchBreak( _val16)
#val4:_thisEvnt.Prob127
#val5:_thisEvnt.Prob146
#val9:1 - (_val4*_val5)
#func6:CQuarnSrchBreak( _val9)
#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val10)
#val11:_evnt2.Prob146
#val12:1 - ((1-_val4)*_val11)
#func8:CQuarnSrchBreak( _val12)
#prob:1
)";

// Lengthens a note chosen by set 173 until 4 units before the next chosen one. With Prob22 at 480
// the gap must be under 1008: a note at 0 with length 400 and a successor at 960 leaves 560, so
// its length becomes 956. The test on _val6 keeps a zero or negative length from being written
// when the two starts are 4 units or less apart. The last chosen note has no successor and keeps
// its length.
inline constexpr const char* kStretchBaseGen = R"(#set:174
#name:stretchBaseGen
#dir:0
#val4:4
#val8:_thisEvnt.Prob22 *  2.10
#val1:_thisEvnt.Prob173
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchProbWrkNext2( 173, _thisEvnt, &_evnt1, &_val2)
#func3:CQuarnSrchBreak( _val2)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val3)
#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val9)
#func5:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val5)
#val10:_val5 - _val3 - _val9
#func10:CQuarnSrchValLess( _val10, _val8, &_val11)
#func11:CQuarnSrchBreak( _val11)
#val6:_val5 - _val3 - _val4
#func7:CQuarnSrchValMore( _val6, 0, &_val7)
#func8:CQuarnSrchBreak( _val7)
#prob:1
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val6)
)";

} // namespace stroke_test
