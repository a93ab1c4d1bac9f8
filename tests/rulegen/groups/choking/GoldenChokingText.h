// The statements of every set the Choking group writes, as the group of a
// fresh set writes them (category 0, voice kind 0, every parameter at its
// default): comment lines and trailing comments are free and left out.
// "@<n>" starts the statements of set n.

#pragma once

namespace choking_test {

inline const char* GoldenChokingText()
{
    // The raw literal lets the quotes of the debug statements stand unescaped and ends only at the
    // closing parenthesis followed by the word golden and a quote. The line break right after the
    // opening parenthesis belongs to the text and gives an empty first line, which Golden() skips,
    // as it does blank lines between blocks. Spaces are kept as typed: "#val7:_val15 *  0.48" in
    // set 100 has two spaces before the number, and an Edit written with one space would match no
    // line and report a failure. Indenting the lines would break parsing too, since "@" is
    // recognised only as a line's first character.
    return R"golden(
@100
#set:100
#name:choSameLong
#dir:1
#exv:3
#evnt1:_thisEvnt.WrkPre
#val15:_thisEvnt.Prob22
#val13:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val14:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val30:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val29:_val13 * _val14 * _val30
#func2:CQuarnSrchBreak( _val29)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val19)
#val22:1 - _val19
#func13:CQuarnSrchBreak( _val22)
#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val23)
#val24:1 - _val23
#func19:CQuarnSrchBreak( _val24)
#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val20)
#val21:1 - _val20
#func10:CQuarnSrchBreak( _val21)
#val25:_evnt1.Prob35
#func20:CQuarnSrchBreak( _val25)
#val26:_evnt1.Prob34
#func21:CQuarnSrchBreak( _val26)
#val2:_thisEvnt.Key
#func7:CQuarnSrchKeyCmp( _evnt1, _val2, &_val4)
#func8:CQuarnSrchBreak( _val4)
#val7:_val15 *  0.48
#func3:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val7, &_val8)
#func84:CQuarnSrchBreak( _val8)
#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val1)
#val27:_val15 *  0.02
#val6:_val15 *  0.21
#val9:_val1 - _val27 - 20
#func1:CQuarnSrchValMore( _val9, 0, &_val3)
#func25:CQuarnSrchBreak( _val3)
#func16:CQuarnSrchLim( _val6, 0, _val9, &_val16)
#func23:CQuarnSrchValMore( _val16, _val27, &_val28)
#func24:CQuarnSrchBreak( _val28)
#prob:exv3,exv24:1
#func14:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func26:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val5)
#val12:(_val5* 0.00) + (1-_val5)
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val11)
#val10:_val11 + (16 * _val12)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val10)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val27, _val16, -150, 3, 0, 10)
#func17:CQuarnSrchProbWrkNext2( 100, _thisEvnt, &_evnt2, &_val17)
#val18:1 - _val17
#exp2:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoSameLong_***", 100)
@82
#set:82
#name:slideSameLong
#dir:1
#exv:11
#evnt1:_thisEvnt.WrkPre
#val15:_thisEvnt.Prob22
#val13:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val14:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val35:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val34:_val13 * _val14 * _val35
#func2:CQuarnSrchBreak( _val34)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val19)
#func29:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val29)
#val22:(1 - _val19) * (1 - _val29)
#func13:CQuarnSrchBreak( _val22)
#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val23)
#val24:1 - _val23
#func19:CQuarnSrchBreak( _val24)
#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val20)
#val21:1 - _val20
#func10:CQuarnSrchBreak( _val21)
#val25:_evnt1.Prob35
#func20:CQuarnSrchBreak( _val25)
#val26:_evnt1.Prob34
#func21:CQuarnSrchBreak( _val26)
#val2:_thisEvnt.Key
#func7:CQuarnSrchKeyCmp( _evnt1, _val2, &_val4)
#func8:CQuarnSrchBreak( _val4)
#val7:_val15 *  0.48
#func3:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val7, &_val8)
#func84:CQuarnSrchBreak( _val8)
#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val1)
#val27:_val15 *  0.00
#val6:_val15 *  0.16
#val9:_val1 - _val27 - 20
#func1:CQuarnSrchValMore( _val9, 0, &_val3)
#func25:CQuarnSrchBreak( _val3)
#func16:CQuarnSrchLim( _val6, 0, _val9, &_val16)
#func23:CQuarnSrchValMore( _val16, _val27, &_val28)
#func24:CQuarnSrchBreak( _val28)
#func28:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val30)
#func30:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val31)
#val32:_val31*(120/_val30)
#func31:CQuarnSrchValMore( _val32, 230, &_val33)
#func32:CQuarnSrchBreak( _val33)
#prob:exv11,exv24:1
#func14:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func26:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val5)
#val12:(_val5* 0.00) + (1-_val5)
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val11)
#val10:_val11 + (16 * _val12)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val10)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, -250, 1, 0, 1)
#func17:CQuarnSrchProbWrkNext2( 82, _thisEvnt, &_evnt2, &_val17)
#val18:1 - _val17
#exp2:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideSameLong_***", 82)
@4
#set:4
#name:choSameUp
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkNext
#evnt2:_evnt1.WrkNext
#evnt4:_thisEvnt.WrkPre
#val3:-200
#val16:1 - _thisEvnt.Prob24
#val19:1 - _thisEvnt.Prob409
#val5:1- _thisEvnt.Prob274
#val27:_val16 * _val19 * _val5
#func11:CQuarnSrchBreak( _val27)
#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val101)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val28)
#val102:(1-_val101)*(1-_val28)
#func60:CQuarnSrchBreak( _val102)
#val4:_thisEvnt.Prob35
#func80:CQuarnSrchBreak( _val4)
#val44:_evnt1.Prob35
#func81:CQuarnSrchBreak( _val44)
#val6:_thisEvnt.Prob34
#func82:CQuarnSrchBreak( _val6)
#val46:_evnt1.Prob34
#func83:CQuarnSrchBreak( _val46)
#val7:_thisEvnt.Key
#func3:CQuarnSrchKeyCmp( _evnt1, _val7, &_val8)
#func84:CQuarnSrchBreak( _val8)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func13:CQuarnSrchValCmp( _val1, _val2, 0, &_val29)
#val30:1 - _val29
#func14:CQuarnSrchBreak( _val30)
#val9:_evnt1.Key
#func4:CQuarnSrchKeyLess( _evnt2, _val9, &_val10)
#val31:1 - _val10
#func7:CQuarnSrchBreak( _val31)
#val12:_evnt1.Gen
#val13:_evnt2.Gen
#func5:CQuarnSrchValCmp( _val12, _val13, 0, &_val14)
#func6:CQuarnSrchBreak( _val14)
#func8:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val24)
#func15:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val24, 0, &_val25)
#func16:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 3, &_val26)
#val33:_evnt4.Prob35
#val34:_evnt4.Prob34
#val35:_val25 * _val33 * _val34
#val32:1 - (_val35 * _val26)
#func17:CQuarnSrchBreak( _val32)
#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val17)
#val23:_thisEvnt.Prob22
#val36:_val23 *  0.02
#val20:_val23 *  0.33
#val21:_val17 - _val36 -20
#func22:CQuarnSrchValMore( _val21, 0, &_val38)
#func23:CQuarnSrchBreak( _val38)
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#func19:CQuarnSrchValMore( _val22, _val36, &_val37)
#func21:CQuarnSrchBreak( _val37)
#prob:exv3,exv24:1
#func52:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func18:CQuarnSrchPutNoteInfoBitType( _val35, _evnt4, 9, 3, 1)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val36, _val22, _val3, 0, -5, 10)
#func2:CQuarnSrchProbWrkNext2( 4, _thisEvnt, &_evnt3, &_val15)
#val18:1 - _val15
#exp2:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoSameUp_***", 4)
@80
#set:80
#name:slideSameUp
#dir:1
#exv:3,11,24
#evnt1:_thisEvnt.WrkNext
#evnt2:_evnt1.WrkNext
#evnt4:_thisEvnt.WrkPre
#val16:1 - _thisEvnt.Prob24
#val19:1 - _thisEvnt.Prob409
#val11:1 - _thisEvnt.Prob274
#val27:_val16 * _val19 * _val11
#func11:CQuarnSrchBreak( _val27)
#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val101)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val28)
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val3)
#val102:(1-_val101)*(1-_val28)*(1-_val3)
#func60:CQuarnSrchBreak( _val102)
#val4:_thisEvnt.Prob35
#func80:CQuarnSrchBreak( _val4)
#val44:_evnt1.Prob35
#func81:CQuarnSrchBreak( _val44)
#val6:_thisEvnt.Prob34
#func82:CQuarnSrchBreak( _val6)
#val46:_evnt1.Prob34
#func83:CQuarnSrchBreak( _val46)
#val7:_thisEvnt.Key
#func3:CQuarnSrchKeyCmp( _evnt1, _val7, &_val8)
#func84:CQuarnSrchBreak( _val8)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func13:CQuarnSrchValCmp( _val1, _val2, 0, &_val29)
#val30:1 - _val29
#func14:CQuarnSrchBreak( _val30)
#val9:_evnt1.Key
#func4:CQuarnSrchKeyLess( _evnt2, _val9, &_val10)
#val31:1 - _val10
#func7:CQuarnSrchBreak( _val31)
#val12:_evnt1.Gen
#val13:_evnt2.Gen
#func5:CQuarnSrchValCmp( _val12, _val13, 0, &_val14)
#func6:CQuarnSrchBreak( _val14)
#func8:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val24)
#func15:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val24, 0, &_val25)
#func16:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 11, &_val26)
#val33:_evnt4.Prob35
#val34:_evnt4.Prob34
#val35:_val25 * _val33 * _val34
#val32:1 - (_val35 * _val26)
#func17:CQuarnSrchBreak( _val32)
#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val17)
#val23:_thisEvnt.Prob22
#val36:_val23 *  0.00
#val20:_val23 *  0.13
#val21:_val17 - _val36 -20
#func22:CQuarnSrchValMore( _val21, 0, &_val38)
#func23:CQuarnSrchBreak( _val38)
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#func19:CQuarnSrchValMore( _val22, _val36, &_val37)
#func21:CQuarnSrchBreak( _val37)
#func26:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#func27:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val39)
#val40:_val39*(120/_val5)
#func28:CQuarnSrchValMore( _val40, 230, &_val41)
#func29:CQuarnSrchBreak( _val41)
#prob:exv3,exv11,exv24:1
#func52:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func24:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func25:CQuarnSrchPutNoteInfoBitType( _val35, _evnt4, 9, 11, 1)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val36, _val22, -300, 0, 1, 1)
#func2:CQuarnSrchProbWrkNext2( 80, _thisEvnt, &_evnt3, &_val15)
#val18:1 - _val15
#exp2:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideSameUp_***", 80)
@5
#set:5
#name:choDnDn
#dir:1
#exv:3,23
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#evnt4:_evnt1.WrkPre
#evnt6:_evnt2.WrkNext
#val10:1 - _evnt6.Prob5
#val12:1 - _evnt6.Prob14
#val30:1 - _evnt6.Prob15
#val31:_val10 * _val12 * _val30
#func4:CQuarnSrchBreak( _val31)
#val37:(1-_thisEvnt.Prob24) * (1-_evnt1.Prob24)
#val38:(1-_thisEvnt.Prob409) * (1-_evnt1.Prob409)
#val32:(1- _thisEvnt.Prob274)  * (1-_evnt1.Prob274)
#val43:_val37 * _val38
#func9:CQuarnSrchBreak( _val43)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)
#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val22)
#val13:(1-_val7)*(1-_val22)
#func33:CQuarnSrchBreak( _val13)
#func27:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val44)
#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val19)
#val45:(1-_val44)*(1-_val19)
#func28:CQuarnSrchBreak( _val45)
#func17:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val8)
#val15:1-_val8
#func25:CQuarnSrchBreak( _val15)
#val46:_thisEvnt.Prob35
#func26:CQuarnSrchBreak( _val46)
#val40:_evnt1.Prob35
#func8:CQuarnSrchBreak( _val40)
#val41:_thisEvnt.Prob34
#func24:CQuarnSrchBreak( _val41)
#val47:_evnt1.Prob34
#func30:CQuarnSrchBreak( _val47)
#val65:_evnt1.Prob38
#func41:CQuarnSrchBreak( _val65)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)
#func12:CQuarnSrchBreak( _val20)
#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)
#val5:_val3 - 3
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)
#func2:CQuarnSrchValMore( _val14, _val5, &_val6)
#func1:CQuarnSrchValLess( _val14, _val3, &_val4)
#val48:_val6 * _val4
#func35:CQuarnSrchBreak( _val48)
#func34:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val14, &_val54)
#func36:CQuarnSrchBreak( _val54)
#func29:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val42)
#func31:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val42, 0, &_val49)
#func38:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 3, &_val56)
#val58:_evnt4.Prob35
#val59:_evnt4.Prob34
#val60:_val49 * _val58 * _val59
#val57:1 - (_val60 * _val56)
#func39:CQuarnSrchBreak( _val57)
#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)
#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)
#val39:_thisEvnt.Prob22
#val16:_val39 *  0.00
#val50:_val39 *  0.17
#val17:_val52 - _val50 - 20
#func49:CQuarnSrchValMore( _val17, 0, &_val66)
#func50:CQuarnSrchBreak( _val66)
#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)
#val62:_val18 + _val50
#func42:CQuarnSrchLim( _val62, 0, _thisEvnt.Dur, &_val51)
#func45:CQuarnSrchValMore( _val51, _val50, &_val33)
#func48:CQuarnSrchBreak( _val33)
#val24:_val39 *  0.33
#val28:_val39 *  0.02
#val26:_val25 - _val28 - 20
#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)
#val63:_val27 + _val28
#func43:CQuarnSrchLim( _val63, 0, _evnt1.Dur, &_val29)
#func51:CQuarnSrchValMore( _val26, 0, &_val67)
#func52:CQuarnSrchValMore( _val29, _val28, &_val68)
#val11:_val67*_val68
#val9:1 - _val11
#val34:_val3 - _val14
#val35: - _val34
#func6:CQuarnSrchRnd( 20, &_val23)
#val21:_val34 * 100 + _val23 + -40
#val61:_val35 * 100
#val36:-_val21
#prob:exv3,exv23:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func16:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 24, 1)
#func40:CQuarnSrchPutNoteInfoBitType( _val60, _evnt4, 9, 3, 1)
#exp2:_val11:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, -5, 10)
#exp6:_val9:CQuarnExpPitchCrv2( 1{_evnt1}, 1, 0, 20, _val21, _val21, 0, 100)
#exp1:CQuarnExpKeySft( 1{_evnt1}, _val35)
#exp7:CQuarnExpArraySlurPb( 2{_evnt1 , _thisEvnt}, 3)
#exp5:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, 0, 20, _val21, _val21, 0, 100)
#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, 3, 10)
#func37:CQuarnSrchProbWrkNext2( 5, _thisEvnt, &_evnt3, &_val53)
#val55:1 - _val53
#exp4:_val55:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoDnDn_***", 5)
@83
#set:83
#name:slideDnDn
#dir:1
#exv:7,23,24
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#evnt4:_evnt1.WrkPre
#evnt6:_evnt2.WrkNext
#evnt5:_thisEvnt.Next
#val10:1 - _evnt6.Prob83
#val12:1 - _evnt6.Prob81
#val30:1 - _evnt6.Prob87
#val31:_val10 * _val12 * _val30
#func4:CQuarnSrchBreak( _val31)
#val37:(1-_thisEvnt.Prob24)*(1-_evnt1.Prob24)
#val38:(1-_thisEvnt.Prob409)*(1-_evnt1.Prob409)
#val21:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val43:_val37 * _val38 * _val21
#func9:CQuarnSrchBreak( _val43)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val7)
#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val22)
#val13:(1-_val7)*(1-_val22)
#func33:CQuarnSrchBreak( _val13)
#func27:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val44)
#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val19)
#func44:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val64)
#func21:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val32)
#val45:(1-_val44)*(1-_val19)*(1-_val64)*(1-_val32)
#func28:CQuarnSrchBreak( _val45)
#func17:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val8)
#val15:1-_val8
#func25:CQuarnSrchBreak( _val15)
#val46:_thisEvnt.Prob35
#func26:CQuarnSrchBreak( _val46)
#val40:_evnt1.Prob35
#func8:CQuarnSrchBreak( _val40)
#val41:_thisEvnt.Prob34
#func24:CQuarnSrchBreak( _val41)
#val47:_evnt1.Prob34
#func30:CQuarnSrchBreak( _val47)
#val65:_evnt1.Prob38
#func41:CQuarnSrchBreak( _val65)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)
#func12:CQuarnSrchBreak( _val20)
#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)
#val5:_val3 - 4
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)
#func2:CQuarnSrchValMore( _val14, _val5, &_val6)
#func1:CQuarnSrchValLess( _val14, _val3, &_val4)
#val48:_val6 * _val4
#func35:CQuarnSrchBreak( _val48)
#func34:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val14, &_val54)
#func36:CQuarnSrchBreak( _val54)
#func29:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val42)
#func31:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val42, 0, &_val49)
#func38:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 11, &_val56)
#val58:_evnt4.Prob35
#val59:_evnt4.Prob34
#val60:_val49 * _val58 * _val59
#val57:1 - (_val60 * _val56)
#func39:CQuarnSrchBreak( _val57)
#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)
#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)
#val39:_thisEvnt.Prob22
#val16:_val39 *  0.00
#val50:_val39 *  0.17
#val17:_val52 - _val50 - 20
#func49:CQuarnSrchValMore( _val17, 0, &_val66)
#func50:CQuarnSrchBreak( _val66)
#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)
#val62:_val18 + _val50
#func42:CQuarnSrchLim( _val62, 0, _thisEvnt.Dur, &_val51)
#func45:CQuarnSrchValMore( _val51, _val50, &_val33)
#func48:CQuarnSrchBreak( _val33)
#val24:_val39 *  0.13
#val28:_val39 *  0.00
#val26:_val25 - _val28 - 20
#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)
#val63:_val27 + _val28
#func43:CQuarnSrchLim( _val63, 0, _evnt1.Dur, &_val29)
#func51:CQuarnSrchValMore( _val26, 0, &_val67)
#func52:CQuarnSrchValMore( _val29, _val28, &_val68)
#val11:_val67*_val68
#val9:1 - _val11
#val34:_val3 - _val14
#val35: - _val34
#val61:(_val35 -1) * 100
#prob:exv7,exv23,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)
#func53:CQuarnSrchPutNoteInfoBitType( 1, _evnt5, 9, 7, 1)
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func47:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func16:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 24, 1)
#func46:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 11, 1)
#func40:CQuarnSrchPutNoteInfoBitType( _val60, _evnt4, 9, 11, 1)
#exp2:_val11:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val61, 0, 1, 1)
#exp1:CQuarnExpArraySlurPb(2{_evnt1 , _thisEvnt}, 3)
#func37:CQuarnSrchProbWrkNext2( 83, _thisEvnt, &_evnt3, &_val53)
#val55:1 - _val53
#exp4:_val55:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideDnDn_***", 83)
@7
#set:7
#name:choUpUp
#dir:1
#exv:3,23
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#val16:_thisEvnt.Prob22
#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val19:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val27:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val23:_val5 * _val19 * _val27
#func3:CQuarnSrchBreak( _val23)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val11)
#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val12)
#func8:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val13)
#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)
#val25:(1-_val11)*(1-_val12)*(1-_val13)*(1-_val14)
#func10:CQuarnSrchBreak( _val25)
#val17:_evnt1.Prob35
#func1:CQuarnSrchBreak( _val17)
#val18:_evnt2.Prob35
#func2:CQuarnSrchBreak( _val18)
#val24:_evnt1.Prob34
#func11:CQuarnSrchBreak( _val24)
#val32:_evnt2.Prob34
#func12:CQuarnSrchBreak( _val32)
#val8:_evnt1.Prob38
#func25:CQuarnSrchBreak( _val8)
#val2:_thisEvnt.Gen
#val4:_evnt1.Gen
#val6:_evnt2.Gen
#func13:CQuarnSrchValCmp( _val2, _val4, 0, &_val33)
#func14:CQuarnSrchBreak( _val33)
#func15:CQuarnSrchValCmp( _val2, _val6, 0, &_val34)
#func16:CQuarnSrchBreak( _val34)
#func17:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val35)
#func18:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val35, &_val36)
#func19:CQuarnSrchBreak( _val36)
#func26:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val3)
#val9:_val3 - 3
#func27:CQuarnSrchValMore( _val35, _val9, &_val10)
#func28:CQuarnSrchValLess( _val35, _val3, &_val15)
#val26:_val10 * _val15
#func35:CQuarnSrchBreak( _val26)
#prob:exv3,exv23:1
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func21:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func5:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func56:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#val20:_val16 *  0.17
#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)
#val21:_val128-20
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#val105:_val16 *  0.00
#val106:_val22 + _val105
#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 3, 3, 10)
#func24:CQuarnSrchProbWrkNext2( 7, _thisEvnt, &_evnt3, &_val1)
#val7:1 - _val1
#exp2:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoUpUp_***", 7)
@85
#set:85
#name:slideUpUp
#dir:1
#exv:11,23
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#val16:_thisEvnt.Prob22
#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val19:(1 - _thisEvnt.Prob409) * (1  -_evnt1.Prob409)
#val27:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val23:_val5 * _val19 * _val27
#func3:CQuarnSrchBreak( _val23)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val11)
#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val12)
#func8:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val13)
#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)
#val25:(1-_val11)*(1-_val12)*(1-_val13)*(1-_val14)
#func10:CQuarnSrchBreak( _val25)
#val17:_evnt1.Prob35
#func1:CQuarnSrchBreak( _val17)
#val18:_evnt2.Prob35
#func2:CQuarnSrchBreak( _val18)
#val24:_evnt1.Prob34
#func11:CQuarnSrchBreak( _val24)
#val32:_evnt2.Prob34
#func12:CQuarnSrchBreak( _val32)
#val8:_evnt1.Prob38
#func25:CQuarnSrchBreak( _val8)
#val2:_thisEvnt.Gen
#val4:_evnt1.Gen
#val6:_evnt2.Gen
#func13:CQuarnSrchValCmp( _val2, _val4, 0, &_val33)
#func14:CQuarnSrchBreak( _val33)
#func15:CQuarnSrchValCmp( _val2, _val6, 0, &_val34)
#func16:CQuarnSrchBreak( _val34)
#func17:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val35)
#func18:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val35, &_val36)
#func19:CQuarnSrchBreak( _val36)
#func26:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val3)
#val9:_val3 - 6
#func27:CQuarnSrchValMore( _val35, _val9, &_val10)
#func28:CQuarnSrchValLess( _val35, _val3, &_val15)
#val26:_val10 * _val15
#func35:CQuarnSrchBreak( _val26)
#prob:exv3,exv23:1
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func21:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)
#func5:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func56:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#val20:_val16 *  0.17
#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)
#val21:_val128-20
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#val105:_val16 *  0.00
#val106:_val22 + _val105
#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val105, _val106, 1, -1, 1)
#func24:CQuarnSrchProbWrkNext2( 85, _thisEvnt, &_evnt3, &_val1)
#val7:1 - _val1
#exp2:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideUpUp_***", 85)
@11
#set:11
#name:choUpUpDn
#dir:1
#exv:3,8,23
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#evnt3:_thisEvnt.WrkNext
#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val6:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val4:(1 - _thisEvnt.Prob274)  * (1 - _evnt1.Prob274)
#val7:_val5 * _val6
#func6:CQuarnSrchBreak( _val7)
#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val2)
#func10:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val16)
#func5:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 3, &_val34)
#val8:(1-_val2)*(1-_val16)*(1-_val34)
#func28:CQuarnSrchBreak( _val8)
#func19:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val3)
#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)
#val10:(1-_val3)*(1-_val14)
#func20:CQuarnSrchBreak( _val10)
#func22:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val38)
#val39:1-_val38
#func23:CQuarnSrchBreak( _val39)
#func24:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 23, &_val35)
#val36:1-_val35
#func26:CQuarnSrchBreak( _val36)
#val40:_evnt1.Prob35
#func21:CQuarnSrchBreak( _val40)
#val37:_evnt2.Prob35
#func29:CQuarnSrchBreak( _val37)
#val42:_thisEvnt.Prob35
#func30:CQuarnSrchBreak( _val42)
#val41:_evnt1.Prob34
#func25:CQuarnSrchBreak( _val41)
#val46:_evnt2.Prob34
#func31:CQuarnSrchBreak( _val46)
#val47:_thisEvnt.Prob34
#func32:CQuarnSrchBreak( _val47)
#val24:_evnt1.Prob38
#func50:CQuarnSrchBreak( _val24)
#val25:_thisEvnt.Prob38
#func51:CQuarnSrchBreak( _val25)
#val48:_evnt2.Gen
#val49:_evnt1.Gen
#val50:_thisEvnt.Gen
#val51:_evnt3.Gen
#func33:CQuarnSrchValCmp( _val50, _val48, 0, &_val52)
#func47:CQuarnSrchValCmp( _val50, _val49, 0, &_val53)
#func48:CQuarnSrchValCmp( _val50, _val51, 0, &_val54)
#val55:_val52*_val53*_val54
#func34:CQuarnSrchBreak( _val55)
#func1:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val56)
#func35:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val56, &_val57)
#func36:CQuarnSrchBreak( _val57)
#func37:CQuarnSrchNoteInfoValMore( _thisEvnt, 2, _val56, &_val58)
#func38:CQuarnSrchBreak( _val58)
#func39:CQuarnSrchNoteInfoValCmp( _evnt3, 2, _val56, 0, &_val59)
#func40:CQuarnSrchBreak( _val59)
#val60:_val56 + 3
#func41:CQuarnSrchNoteInfoValLess( _thisEvnt, 2, _val60, &_val61)
#func42:CQuarnSrchBreak( _val61)
#prob:exv3,exv8,exv23:1
#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func8:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func43:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 3, 1)
#func9:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 8, 1)
#func44:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func12:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 23, 1)
#val33:_thisEvnt.Prob22
#val43:_val33 *  0.00
#val11:_val33 *  0.17
#func27:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val45)
#val12:_val45 - 20
#func14:CQuarnSrchLim( _val11, 0, _val12, &_val13)
#val27:_val13 + _val43
#func52:CQuarnSrchLim( _val27, 0, _thisEvnt.Dur, &_val44)
#func46:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val67)
#val63:_val67 - 20
#func45:CQuarnSrchLim( _val11, 0, _val63, &_val64)
#val29:_val64 + _val43
#func53:CQuarnSrchLim( _val29, 0, _evnt3.Dur, &_val66)
#func16:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val1)
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val9)
#val28:_val9 - _val1
#func3:CQuarnSrchRnd( 20, &_val17)
#val15:_val28 * 100 + _val17 + -40
#val30:-_val15
#exp2:CQuarnExpArrayTie( 3{_evnt1, _thisEvnt, _evnt3}, 7)
#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val43, _val44, 0, _val15, 3, 10)
#exp4:CQuarnExpPitchCrv2( 1{_evnt3}, 1, 0, 20, _val15, _val15, 0, 100)
#exp5:CQuarnExpPitchCrv2( 1{_evnt3}, 1, _val43, _val66, 0, _val30, 3, 10)
#func49:CQuarnSrchProbWrkNext2( 11, _thisEvnt, &_evnt4, &_val22)
#val23:1 - _val22
#exp1:_val23:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoUpUpDn_***", 11)
@84
#set:84
#name:slideUpUpDn
#dir:1
#exv:11,8,23
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#evnt3:_thisEvnt.WrkNext
#evnt5:_thisEvnt.Next
#val4:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24) * (1 - _evnt3.Prob24)
#val5:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409) * (1 - _evnt3.Prob409)
#val2:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274) * (1 - _evnt3.Prob274)
#val6:_val4 * _val5 * _val2
#func4:CQuarnSrchBreak( _val6)
#func5:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 24, &_val34)
#val8:(1-_val34)
#func28:CQuarnSrchBreak( _val8)
#func19:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val3)
#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)
#val10:(1-_val3)*(1-_val14)
#func20:CQuarnSrchBreak( _val10)
#func22:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val38)
#func24:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 23, &_val35)
#val39:(1-_val38)*(1-_val35)
#func23:CQuarnSrchBreak( _val39)
#func54:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 7, &_val7)
#func55:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val20)
#func2:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val1)
#val36:(1-_val7)*(1-_val20)*(1-_val1)
#func26:CQuarnSrchBreak( _val36)
#val40:_evnt1.Prob35
#func21:CQuarnSrchBreak( _val40)
#val37:_evnt2.Prob35
#func29:CQuarnSrchBreak( _val37)
#val42:_thisEvnt.Prob35
#func30:CQuarnSrchBreak( _val42)
#val41:_evnt1.Prob34
#func25:CQuarnSrchBreak( _val41)
#val46:_evnt2.Prob34
#func31:CQuarnSrchBreak( _val46)
#val47:_thisEvnt.Prob34
#func32:CQuarnSrchBreak( _val47)
#val24:_evnt1.Prob38
#func50:CQuarnSrchBreak( _val24)
#val25:_thisEvnt.Prob38
#func51:CQuarnSrchBreak( _val25)
#val48:_evnt2.Gen
#val49:_evnt1.Gen
#val50:_thisEvnt.Gen
#val51:_evnt3.Gen
#func33:CQuarnSrchValCmp( _val50, _val48, 0, &_val52)
#func47:CQuarnSrchValCmp( _val50, _val49, 0, &_val53)
#func48:CQuarnSrchValCmp( _val50, _val51, 0, &_val54)
#val55:_val52*_val53*_val54
#func34:CQuarnSrchBreak( _val55)
#func1:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val56)
#func35:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val56, &_val57)
#func36:CQuarnSrchBreak( _val57)
#func37:CQuarnSrchNoteInfoValMore( _thisEvnt, 2, _val56, &_val58)
#func38:CQuarnSrchBreak( _val58)
#func39:CQuarnSrchNoteInfoValCmp( _evnt3, 2, _val56, 0, &_val59)
#func40:CQuarnSrchBreak( _val59)
#val60:_val56 + 4
#func41:CQuarnSrchNoteInfoValLess( _thisEvnt, 2, _val60, &_val61)
#func42:CQuarnSrchBreak( _val61)
#prob:exv11,exv8,exv23:1
#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)
#func8:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)
#func10:CQuarnSrchPutNoteInfoBitType( 1, _evnt5, 9, 7, 1)
#func43:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func3:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 11, 1)
#func9:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 8, 1)
#func44:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func12:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 23, 1)
#val33:_thisEvnt.Prob22
#val43:_val33 *  0.00
#val11:_val33 *  0.17
#func27:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val45)
#val12:_val45 - 20
#func14:CQuarnSrchLim( _val11, 0, _val12, &_val13)
#val27:_val13 + _val43
#func52:CQuarnSrchLim( _val27, 0, _thisEvnt.Dur, &_val44)
#exp2:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val43, _val44, 1, -1, 1)
#exp3:CQuarnExpArraySlurPb(2{_thisEvnt , _evnt3}, 3)
#func49:CQuarnSrchProbWrkNext2( 84, _thisEvnt, &_evnt4, &_val22)
#val23:1 - _val22
#exp1:_val23:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideUpUpDn_***", 84)
@14
#set:14
#name:choSameDn
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#evnt4:_thisEvnt.WrkNext
#evnt5:_evnt4.WrkNext
#val10:1 - _evnt5.Prob5
#val30:1 - _evnt5.Prob14
#val31:1 - _evnt5.Prob15
#val54:_val10 * _val30 * _val31
#func21:CQuarnSrchBreak( _val54)
#val37:(1-_thisEvnt.Prob24) * (1-_evnt1.Prob24)
#val38:(1-_thisEvnt.Prob409) * (1-_evnt1.Prob409)
#val56:(1- _thisEvnt.Prob274) * (1-_evnt1.Prob274)
#val43:_val37 * _val38 * _val56
#func9:CQuarnSrchBreak( _val43)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)
#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val22)
#func39:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 3, &_val60)
#val13:(1-_val7)*(1-_val22)*(1-_val60)
#func33:CQuarnSrchBreak( _val13)
#func24:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val8)
#func17:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val19)
#val15:(1-_val8)*(1-_val19)
#func25:CQuarnSrchBreak( _val15)
#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val44)
#val45:1-_val44
#func28:CQuarnSrchBreak( _val45)
#val46:_evnt1.Prob35
#func26:CQuarnSrchBreak( _val46)
#val58:_evnt2.Prob35
#func37:CQuarnSrchBreak( _val58)
#val47:_evnt1.Prob34
#func30:CQuarnSrchBreak( _val47)
#val59:_evnt2.Prob34
#func38:CQuarnSrchBreak( _val59)
#val42:_evnt1.Prob38
#func8:CQuarnSrchBreak( _val42)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)
#func12:CQuarnSrchBreak( _val20)
#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)
#func40:CQuarnSrchNoteInfoValCmp( _evnt2, 2, _val3, 0, &_val62)
#func41:CQuarnSrchBreak( _val62)
#val5:_val3 - 3
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)
#func2:CQuarnSrchValMore( _val14, _val5, &_val6)
#func1:CQuarnSrchValLess( _val14, _val3, &_val4)
#val48:_val6 * _val4
#func35:CQuarnSrchBreak( _val48)
#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)
#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)
#val39:_thisEvnt.Prob22
#val16:_val39 *  0.17
#val50:_val39 *  0.00
#val17:_val52 - _val50 - 20
#func46:CQuarnSrchValMore( _val17, 0, &_val57)
#func47:CQuarnSrchBreak( _val57)
#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)
#val53:_val18 + _val50
#func31:CQuarnSrchLim( _val53, 0, _thisEvnt.Dur, &_val51)
#func42:CQuarnSrchValMore( _val51, _val50, &_val12)
#func43:CQuarnSrchBreak( _val12)
#val24:_val39 *  0.33
#val28:_val39 *  0.02
#val26:_val25 - _val28 - 20
#func44:CQuarnSrchValMore( _val26, 0, &_val33)
#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)
#val49:_val27 + _val28
#func29:CQuarnSrchLim( _val49, 0, _evnt1.Dur, &_val29)
#func4:CQuarnSrchValMore( _val29, _val28, &_val9)
#val32:_val33*_val9
#val11:1 - _val32
#val34:_val3 - _val14
#val35: - _val34
#func6:CQuarnSrchRnd( 20, &_val23)
#val21:_val34 * 100 + _val23 + -40
#val55:_val35 * 100
#prob:exv3,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func36:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 3, 1)
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func16:CQuarnSrchPutNoteInfoBitType( _val32, _evnt1, 9, 24, 1)
#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, -5, 10)
#exp6:_val11:CQuarnExpPitchCrv2( 1{_evnt1}, 1, 0, 20, _val21, _val21, 0, 100)
#val36:-_val21
#exp1:CQuarnExpKeySft( 1{_evnt1}, _val35)
#exp7:CQuarnExpArraySlurPb( 2{_evnt1 , _thisEvnt}, 3)
#exp5:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, 0, 20, _val21, _val21, 0, 100)
#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, 3, 10)
#func7:CQuarnSrchProbWrkNext2( 14, _thisEvnt, &_evnt3, &_val40)
#val41:1 - _val40
#exp4:_val41:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoSameDn_***", 14)
@81
#set:81
#name:slideSameDn
#dir:1
#exv:7,23,24
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#evnt4:_thisEvnt.WrkNext
#evnt5:_evnt4.WrkNext
#evnt6:_thisEvnt.Next
#val10:1 - _evnt5.Prob83
#val30:1 - _evnt5.Prob81
#val31:1 - _evnt5.Prob87
#val54:_val10 * _val30 * _val31
#func21:CQuarnSrchBreak( _val54)
#val37:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val38:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val13:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val43:_val37 * _val38 * _val13
#func9:CQuarnSrchBreak( _val43)
#func24:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val8)
#func17:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val19)
#func23:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val7)
#func39:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val60)
#val15:(1-_val8)*(1-_val19)*(1-_val7)*(1-_val60)
#func25:CQuarnSrchBreak( _val15)
#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9,  7, &_val22)
#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val44)
#func34:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val56)
#val45:(1-_val22)*(1-_val44)*(1-_val56)
#func28:CQuarnSrchBreak( _val45)
#val46:_evnt1.Prob35
#func26:CQuarnSrchBreak( _val46)
#val58:_evnt2.Prob35
#func37:CQuarnSrchBreak( _val58)
#val47:_evnt1.Prob34
#func30:CQuarnSrchBreak( _val47)
#val59:_evnt2.Prob34
#func38:CQuarnSrchBreak( _val59)
#val42:_evnt1.Prob38
#func8:CQuarnSrchBreak( _val42)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)
#func12:CQuarnSrchBreak( _val20)
#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)
#func40:CQuarnSrchNoteInfoValCmp( _evnt2, 2, _val3, 0, &_val62)
#func41:CQuarnSrchBreak( _val62)
#val5:_val3 - 4
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)
#func2:CQuarnSrchValMore( _val14, _val5, &_val6)
#func1:CQuarnSrchValLess( _val14, _val3, &_val4)
#val48:_val6 * _val4
#func35:CQuarnSrchBreak( _val48)
#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)
#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)
#val39:_thisEvnt.Prob22
#val16:_val39 *  0.17
#val50:_val39 *  0.00
#val17:_val52 - _val50 - 20
#func46:CQuarnSrchValMore( _val17, 0, &_val57)
#func47:CQuarnSrchBreak( _val57)
#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)
#val53:_val18 + _val50
#func31:CQuarnSrchLim( _val53, 0, _thisEvnt.Dur, &_val51)
#func42:CQuarnSrchValMore( _val51, _val50, &_val12)
#func43:CQuarnSrchBreak( _val12)
#val24:_val39 *  0.13
#val28:_val39 *  0.00
#val26:_val25 - _val28 - 20
#func44:CQuarnSrchValMore( _val26, 0, &_val33)
#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)
#val49:_val27 + _val28
#func29:CQuarnSrchLim( _val49, 0, _evnt1.Dur, &_val29)
#func4:CQuarnSrchValMore( _val29, _val28, &_val9)
#val32:_val33*_val9
#val11:1 - _val32
#val34:_val3 - _val14
#val35: - _val34
#val55:(_val35 + -1) * 100
#prob:exv7,exv23,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 7, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)
#func48:CQuarnSrchPutNoteInfoBitType( 1, _evnt6, 9, 7, 1)
#func33:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func36:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 24, 1)
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func16:CQuarnSrchPutNoteInfoBitType( _val32, _evnt1, 9, 11, 1)
#exp2:_val32:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val55, 0, 1, 1)
#exp1:CQuarnExpArraySlurPb( 2{_evnt1, _thisEvnt}, 3)
#func7:CQuarnSrchProbWrkNext2( 81, _thisEvnt, &_evnt3, &_val40)
#val41:1 - _val40
#exp4:_val41:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideSameDn_***", 81)
@15
#set:15
#name:choDown
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#evnt4:_evnt1.WrkPre
#evnt2:_thisEvnt.WrkNext
#evnt5:_evnt2.WrkNext
#val30:1 - _evnt5.Prob5
#val31:1 - _evnt5.Prob14
#val59:1 - _evnt5.Prob15
#val63:_val30 * _val31 * _val59
#val37:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val38:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val64:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val43:_val37 * _val38 * _val64
#func9:CQuarnSrchBreak( _val43)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)
#func14:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val22)
#val13:(1-_val7)*(1-_val22)
#func33:CQuarnSrchBreak( _val13)
#func24:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val8)
#func17:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 24, &_val19)
#val15:(1-_val8)*(1-_val19)
#func25:CQuarnSrchBreak( _val15)
#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val44)
#val45:1-_val44
#func28:CQuarnSrchBreak( _val45)
#val46:_evnt1.Prob35
#func26:CQuarnSrchBreak( _val46)
#val47:_evnt1.Prob34
#func30:CQuarnSrchBreak( _val47)
#val58:_evnt1.Prob38
#func37:CQuarnSrchBreak( _val58)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)
#func12:CQuarnSrchBreak( _val20)
#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)
#val5:_val3 - 3
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)
#func2:CQuarnSrchValMore( _val14, _val5, &_val6)
#func1:CQuarnSrchValLess( _val14, _val3, &_val4)
#val48:_val6 * _val4
#func35:CQuarnSrchBreak( _val48)
#func8:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val42)
#func29:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val42, 0, &_val49)
#func31:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 3, &_val53)
#val55:_evnt4.Prob35
#val56:_evnt4.Prob34
#val57:_val49 * _val55 * _val56
#val54:1 - (_val57 * _val53)
#func34:CQuarnSrchBreak( _val54)
#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)
#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)
#val39:_thisEvnt.Prob22
#val16:_val39 *  0.17
#val50:_val39 *  0.00
#val17:_val52 - _val50 - 20
#func4:CQuarnSrchValMore( _val17, 0, &_val9)
#func21:CQuarnSrchBreak( _val9)
#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)
#val60:_val18 + _val50
#func38:CQuarnSrchLim( _val60, 0, _thisEvnt.Dur, &_val51)
#func42:CQuarnSrchValMore( _val51, _val50, &_val33)
#func43:CQuarnSrchBreak( _val33)
#val24:_val39 *  0.33
#val28:_val39 *  0.02
#val26:_val25 - _val28 - 20
#func41:CQuarnSrchValMore( _val26, 0, &_val10)
#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)
#val62:_val27 + _val28
#func39:CQuarnSrchLim( _val62, 0, _evnt1.Dur, &_val29)
#func40:CQuarnSrchValMore( _val29, _val28, &_val32)
#val11:_val10 * _val32
#val12:1 - _val11
#val34:_val3 - _val14
#val35: - _val34
#func6:CQuarnSrchRnd( 20, &_val23)
#val21:_val34 * 100 + _val23 + -40
#val61:_val35 * 100
#val36:-_val21
#prob:exv3,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func16:CQuarnSrchPutNoteInfoBitType( _val11, _evnt1, 9, 24, 1)
#func36:CQuarnSrchPutNoteInfoBitType( _val57, _evnt4, 9, 3, 1)
#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, -5, 10)
#exp6:_val12:CQuarnExpPitchCrv2( 1{_evnt1}, 1, 0, 20, _val21, _val21, 0, 100)
#exp1:CQuarnExpKeySft( 1{_evnt1}, _val35)
#exp7:CQuarnExpArraySlurPb( 2{_evnt1 , _thisEvnt}, 3)
#exp5:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, 0, 20, _val21, _val21, 0, 100)
#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, 3, 10)
#func7:CQuarnSrchProbWrkNext2( 15, _thisEvnt, &_evnt3, &_val40)
#val41:1 - _val40
#exp4:_val41:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoDown_***", 15)
@87
#set:87
#name:slideDown
#dir:1
#exv:11,24
#evnt1:_thisEvnt.WrkPre
#evnt4:_evnt1.WrkPre
#evnt2:_thisEvnt.WrkNext
#evnt5:_evnt2.WrkNext
#val30:1 - _evnt5.Prob83
#val31:1 - _evnt5.Prob81
#val59:1 - _evnt5.Prob87
#val63:_val30 * _val31 * _val59
#val37:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24)
#val38:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409)
#val61:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274)
#val43:_val37 * _val38 * _val61
#func9:CQuarnSrchBreak( _val43)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val7)
#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val22)
#val13:(1-_val7)*(1-_val22)
#func33:CQuarnSrchBreak( _val13)
#func24:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val8)
#func16:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val64)
#val15:(1-_val8)*(1-_val64)
#func25:CQuarnSrchBreak( _val15)
#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val44)
#func17:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)
#val45:(1-_val44)*(1-_val19)
#func28:CQuarnSrchBreak( _val45)
#val46:_evnt1.Prob35
#func26:CQuarnSrchBreak( _val46)
#val47:_evnt1.Prob34
#func30:CQuarnSrchBreak( _val47)
#val58:_evnt1.Prob38
#func37:CQuarnSrchBreak( _val58)
#val1:_thisEvnt.Gen
#val2:_evnt1.Gen
#func3:CQuarnSrchValCmp( _val1, _val2, 0, &_val20)
#func12:CQuarnSrchBreak( _val20)
#func19:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val3)
#val5:_val3 - 3
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val14)
#func2:CQuarnSrchValMore( _val14, _val5, &_val6)
#func1:CQuarnSrchValLess( _val14, _val3, &_val4)
#val48:_val6 * _val4
#func35:CQuarnSrchBreak( _val48)
#func8:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val42)
#func29:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val42, 0, &_val49)
#func31:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 11, &_val53)
#val55:_evnt4.Prob35
#val56:_evnt4.Prob34
#val57:_val49 * _val55 * _val56
#val54:1 - (_val57 * _val53)
#func34:CQuarnSrchBreak( _val54)
#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)
#func22:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val25)
#val39:_thisEvnt.Prob22
#val16:_val39 *  0.17
#val50:_val39 *  0.00
#val17:_val52 - _val50 - 20
#func4:CQuarnSrchValMore( _val17, 0, &_val9)
#func21:CQuarnSrchBreak( _val9)
#func18:CQuarnSrchLim( _val16, 0, _val17, &_val18)
#val60:_val18 + _val50
#func38:CQuarnSrchLim( _val60, 0, _thisEvnt.Dur, &_val51)
#func42:CQuarnSrchValMore( _val51, _val50, &_val33)
#func43:CQuarnSrchBreak( _val33)
#val24:_val39 *  0.13
#val28:_val39 *  0.00
#val26:_val25 - _val28 - 20
#func41:CQuarnSrchValMore( _val26, 0, &_val10)
#func20:CQuarnSrchLim( _val24, 0, _val26, &_val27)
#val62:_val27 + _val28
#func39:CQuarnSrchLim( _val62, 0, _evnt1.Dur, &_val29)
#func40:CQuarnSrchValMore( _val29, _val28, &_val32)
#val11:_val10 * _val32
#val12:1 - _val11
#val34:_val3 - _val14
#val35: - _val34
#prob:exv11,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)
#func15:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 23, 1)
#func36:CQuarnSrchPutNoteInfoBitType( _val57, _evnt4, 9, 11, 1)
#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, 1, -1, 1)
#func7:CQuarnSrchProbWrkNext2( 87, _thisEvnt, &_evnt3, &_val40)
#val41:1 - _val40
#exp4:_val41:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideDown_***", 87)
@16
#set:16
#name:choSameRest
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val4:1 - _thisEvnt.Prob274
#val14:_val11 * _val12 * _val4
#func2:CQuarnSrchBreak( _val14)
#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val24)
#val26:1-_val24
#func60:CQuarnSrchBreak( _val26)
#func5:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val18)
#val25:1-_val18
#func11:CQuarnSrchBreak( _val25)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)
#val23:1 - _val19
#func9:CQuarnSrchBreak( _val23)
#val27:_evnt1.Prob35
#func12:CQuarnSrchBreak( _val27)
#val28:_evnt1.Prob34
#func13:CQuarnSrchBreak( _val28)
#val29:_thisEvnt.Prob36
#func26:CQuarnSrchValLess( _val29, 1, &_val5)
#val1:1 - _val5
#func16:CQuarnSrchBreak( _val1)
#val2:_evnt1.Key
#func3:CQuarnSrchKeyCmp( _thisEvnt, _val2, &_val6)
#func17:CQuarnSrchBreak( _val6)
#val7:_evnt1.Gen
#val10:_thisEvnt.Gen
#func18:CQuarnSrchValCmp( _val7, _val10, 0, &_val8)
#val30:1 - _val8
#func19:CQuarnSrchBreak( _val30)
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val13)
#val15:_thisEvnt.Prob22
#val31:_val15 *  0.02
#val20:_val15 *  0.33
#val21:_val13 - _val31 - 20
#func1:CQuarnSrchValMore( _val21, 0, &_val3)
#func25:CQuarnSrchBreak( _val3)
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#func23:CQuarnSrchValMore( _val22, _val31, &_val34)
#func24:CQuarnSrchBreak( _val34)
#prob:exv3,exv24:1
#func8:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func21:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val31, _val22, -200, 0, -5, 10)
#func4:CQuarnSrchProbWrkNext2( 16, _thisEvnt, &_evnt3, &_val16)
#val17:1 - _val16
#exp2:_val17:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoSameRest_***", 16)
@89
#set:89
#name:slideSameRest
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val36:1 - _thisEvnt.Prob274
#val14:_val11 * _val12 * _val36
#func2:CQuarnSrchBreak( _val14)
#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val24)
#func27:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val9)
#val26:(1-_val24) * (1-_val9)
#func60:CQuarnSrchBreak( _val26)
#func5:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val18)
#val25:1-_val18
#func11:CQuarnSrchBreak( _val25)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val19)
#val23:1 - _val19
#func9:CQuarnSrchBreak( _val23)
#val27:_evnt1.Prob35
#func12:CQuarnSrchBreak( _val27)
#val28:_evnt1.Prob34
#func13:CQuarnSrchBreak( _val28)
#val29:_thisEvnt.Prob36
#func26:CQuarnSrchValLess( _val29, 1, &_val5)
#val1:1-_val5
#func16:CQuarnSrchBreak( _val1)
#val2:_evnt1.Key
#func3:CQuarnSrchKeyCmp( _thisEvnt, _val2, &_val6)
#func17:CQuarnSrchBreak( _val6)
#val7:_evnt1.Gen
#val10:_thisEvnt.Gen
#func18:CQuarnSrchValCmp( _val7, _val10, 0, &_val8)
#val30:1 - _val8
#func19:CQuarnSrchBreak( _val30)
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val13)
#val15:_thisEvnt.Prob22
#val31:_val15 *  0.00
#val20:_val15 *  0.13
#val21:_val13 - _val31 - 20
#func1:CQuarnSrchValMore( _val21, 0, &_val3)
#func25:CQuarnSrchBreak( _val3)
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#func23:CQuarnSrchValMore( _val22, _val31, &_val34)
#func24:CQuarnSrchBreak( _val34)
#func14:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val4)
#func15:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val32)
#val33:_val32*(120/_val4)
#func29:CQuarnSrchValMore( _val33, 230, &_val35)
#func30:CQuarnSrchBreak( _val35)
#prob:exv11,exv24:1
#func8:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)
#func21:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val31, _val22, -300, 0, 1, 1)
#func4:CQuarnSrchProbWrkNext2( 89, _thisEvnt, &_evnt3, &_val16)
#val17:1 - _val16
#exp2:_val17:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideSameRest_***", 89)
@8
#set:8
#name:choUpSame
#dir:1
#exv:3
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#val10:1 - _thisEvnt.Prob24
#val11:1 - _thisEvnt.Prob409
#val5:1 - _thisEvnt.Prob274
#val19:_val10 * _val11 * _val5
#func2:CQuarnSrchBreak( _val19)
#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val22)
#func23:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val30)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val20)
#val23:(1-_val22)*(1-_val20)
#func12:CQuarnSrchBreak( _val23)
#val1:_evnt1.Prob35
#func9:CQuarnSrchBreak( _val1)
#val21:_evnt2.Prob35
#func13:CQuarnSrchBreak( _val21)
#val4:_evnt1.Prob34
#func5:CQuarnSrchBreak( _val4)
#val13:_evnt2.Prob34
#func6:CQuarnSrchBreak( _val13)
#val7:_evnt1.Key
#func3:CQuarnSrchKeyCmp( _thisEvnt, _val7, &_val8)
#func14:CQuarnSrchBreak( _val8)
#func15:CQuarnSrchKeyLess( _evnt2, _val7, &_val2)
#func16:CQuarnSrchBreak( _val2)
#val18:_thisEvnt.Gen
#val6:_evnt1.Gen
#func17:CQuarnSrchValCmp( _val18, _val6, 0, &_val14)
#val24:1 - _val14
#func18:CQuarnSrchBreak( _val24)
#val25:_evnt2.Gen
#func19:CQuarnSrchValCmp( _val6, _val25, 0, &_val26)
#func21:CQuarnSrchBreak( _val26)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val27)
#val12:_thisEvnt.Prob22
#val32:_val12 *  0.02
#val15:_val12 *  0.33
#val16:_val27 - _val32 -20
#func27:CQuarnSrchValMore( _val16, 0, &_val3)
#func28:CQuarnSrchBreak( _val3)
#func20:CQuarnSrchLim( _val15, 0, _val16, &_val17)
#func25:CQuarnSrchValMore( _val17, _val32, &_val34)
#func26:CQuarnSrchBreak( _val34)
#prob:exv3,exv24:1
#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func24:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val32, _val17, -200, 0, -5, 10)
#func22:CQuarnSrchProbWrkNext2( 8, _thisEvnt, &_evnt3, &_val28)
#val29:1 - _val28
#exp2:_val29:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoUpSame_***", 8)
@86
#set:86
#name:slideUpSame
#dir:1
#exv:11
#evnt1:_thisEvnt.WrkPre
#evnt2:_evnt1.WrkPre
#val10:1 - _thisEvnt.Prob24
#val11:1 - _thisEvnt.Prob409
#val35:1 - _thisEvnt.Prob274
#val19:_val10 * _val11 * _val35
#func2:CQuarnSrchBreak( _val19)
#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val22)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val30)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val20)
#val23:(1-_val22)*(1-_val20)
#func12:CQuarnSrchBreak( _val23)
#val1:_evnt1.Prob35
#func9:CQuarnSrchBreak( _val1)
#val21:_evnt2.Prob35
#func13:CQuarnSrchBreak( _val21)
#val4:_evnt1.Prob34
#func5:CQuarnSrchBreak( _val4)
#val13:_evnt2.Prob34
#func6:CQuarnSrchBreak( _val13)
#val7:_evnt1.Key
#func3:CQuarnSrchKeyCmp( _thisEvnt, _val7, &_val8)
#func14:CQuarnSrchBreak( _val8)
#func15:CQuarnSrchKeyLess( _evnt2, _val7, &_val2)
#func16:CQuarnSrchBreak( _val2)
#val18:_thisEvnt.Gen
#val6:_evnt1.Gen
#func17:CQuarnSrchValCmp( _val18, _val6, 0, &_val14)
#val24:1 - _val14
#func18:CQuarnSrchBreak( _val24)
#val25:_evnt2.Gen
#func19:CQuarnSrchValCmp( _val6, _val25, 0, &_val26)
#func21:CQuarnSrchBreak( _val26)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val27)
#val12:_thisEvnt.Prob22
#val32:_val12 *  0.00
#val15:_val12 *  0.13
#val16:_val27 - _val32 -20
#func27:CQuarnSrchValMore( _val16, 0, &_val3)
#func28:CQuarnSrchBreak( _val3)
#func20:CQuarnSrchLim( _val15, 0, _val16, &_val17)
#func25:CQuarnSrchValMore( _val17, _val32, &_val34)
#func26:CQuarnSrchBreak( _val34)
#func29:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#func30:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val9)
#val31:_val9*(120/_val5)
#func31:CQuarnSrchValMore( _val31, 230, &_val33)
#func32:CQuarnSrchBreak( _val33)
#prob:exv11,exv24:1
#func7:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func24:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val32, _val17, -300, 0, 1, 1)
#func22:CQuarnSrchProbWrkNext2( 86, _thisEvnt, &_evnt3, &_val28)
#val29:1 - _val28
#exp2:_val29:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideUpSame_***", 86)
@115
#set:115
#name:choOctUp
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val10:1 - _thisEvnt.Prob274
#val13:_val11 * _val12 * _val10
#func2:CQuarnSrchBreak( _val13)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val21)
#val22:1 - _val21
#func13:CQuarnSrchBreak( _val22)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val14)
#val15:1 - _val14
#func7:CQuarnSrchBreak( _val15)
#val16:_thisEvnt.Prob22
#val1:_val16 *  4.00
#val3:_evnt1.Prob35
#func9:CQuarnSrchBreak( _val3)
#sub10( _evnt1, _thisEvnt, _val1, &_val5)
#func14:CQuarnSrchBreak( _val5)
#func16:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val24)
#val6:_val24 - 11
#func3:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val6, &_val7)
#func15:CQuarnSrchBreak( _val7)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val23)
#val27:_val16 *  0.02
#val17:_val16 *  0.33
#val18:_val23 - _val27 -20
#func11:CQuarnSrchLim( _val17, 0, _val18, &_val19)
#func19:CQuarnSrchValMore( _val19, _val27, &_val29)
#func20:CQuarnSrchBreak( _val29)
#prob:exv3,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func17:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)
#val4:(_val2* 0.00) + (1-_val2)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val9)
#val8:_val9 + (16 * _val4)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val27, _val19, -500, 0, -3, 10)
#func18:CQuarnSrchProbWrkNext2( 115, _thisEvnt, &_evnt2, &_val20)
#val25:1 - _val20
#exp2:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoOctUp_***", 115)
@90
#set:90
#name:slideOctUp
#dir:1
#exv:11,24
#evnt1:_thisEvnt.WrkPre
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val33:1 - _thisEvnt.Prob274
#val13:_val11 * _val12 * _val33
#func2:CQuarnSrchBreak( _val13)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val21)
#val22:1 - _val21
#func13:CQuarnSrchBreak( _val22)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val14)
#val15:1 - _val14
#func7:CQuarnSrchBreak( _val15)
#func21:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val10)
#val26:1 - _val10
#func22:CQuarnSrchBreak( _val26)
#val16:_thisEvnt.Prob22
#val1:_val16 *  4.00
#val3:_evnt1.Prob35
#func9:CQuarnSrchBreak( _val3)
#sub10( _evnt1, _thisEvnt, _val1, &_val5)
#func14:CQuarnSrchBreak( _val5)
#func16:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val24)
#val6:_val24 - 11
#func3:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val6, &_val7)
#func15:CQuarnSrchBreak( _val7)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val23)
#val27:_val16 *  0.00
#val17:_val16 *  0.13
#val18:_val23 - _val27 -20
#func11:CQuarnSrchLim( _val17, 0, _val18, &_val19)
#func19:CQuarnSrchValMore( _val19, _val27, &_val29)
#func20:CQuarnSrchBreak( _val29)
#func24:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val28)
#func25:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val30)
#val31:_val30*(120/_val28)
#func26:CQuarnSrchValMore( _val31, 230, &_val32)
#func27:CQuarnSrchBreak( _val32)
#prob:exv11,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func17:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)
#val4:(_val2* 0.00) + (1-_val2)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val9)
#val8:_val9 + (16 * _val4)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val27, _val19, -600, 0, 1, 1)
#func18:CQuarnSrchProbWrkNext2( 90, _thisEvnt, &_evnt2, &_val20)
#val25:1 - _val20
#exp2:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideOctUp_***", 90)
@116
#set:116
#name:cho4Up
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val10:1 - _thisEvnt.Prob274
#val13:_val11 * _val12 * _val10
#func2:CQuarnSrchBreak( _val13)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val21)
#val22:1 - _val21
#func13:CQuarnSrchBreak( _val22)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val14)
#val15:1 - _val14
#func7:CQuarnSrchBreak( _val15)
#val16:_thisEvnt.Prob22
#val1:_val16 *  4.00
#val3:_evnt1.Prob35
#func9:CQuarnSrchBreak( _val3)
#sub10( _evnt1, _thisEvnt, _val1, &_val5)
#func14:CQuarnSrchBreak( _val5)
#func18:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val26)
#val6:_val26 - 3
#func3:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val6, &_val7)
#func15:CQuarnSrchBreak( _val7)
#val24:_val16 *  1.50
#func16:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val24, &_val25)
#func17:CQuarnSrchBreak( _val25)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val23)
#val28:_val16 *  0.02
#val17:_val16 *  0.67
#val18:_val23 - _val28 -20
#func11:CQuarnSrchLim( _val17, 0, _val18, &_val19)
#func21:CQuarnSrchValMore( _val19, _val28, &_val31)
#func22:CQuarnSrchBreak( _val31)
#prob:exv3,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func19:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)
#val4:(_val2* 0.00) + (1-_val2)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val9)
#val8:_val9 + (8 * _val4)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val28, _val19, -400, 0, -3, 10)
#func20:CQuarnSrchProbWrkNext2( 116, _thisEvnt, &_evnt2, &_val20)
#val27:1 - _val20
#exp2:_val27:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでcho4Up_***", 116)
@91
#set:91
#name:slide4Up
#dir:1
#exv:11,24
#evnt1:_thisEvnt.WrkPre
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val35:1 - _thisEvnt.Prob274
#val13:_val11 * _val12 * _val35
#func2:CQuarnSrchBreak( _val13)
#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val21)
#val22:1 - _val21
#func13:CQuarnSrchBreak( _val22)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val14)
#val15:1 - _val14
#func7:CQuarnSrchBreak( _val15)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val10)
#val29:1 - _val10
#func24:CQuarnSrchBreak( _val29)
#val16:_thisEvnt.Prob22
#val1:_val16 *  4.00
#val3:_evnt1.Prob35
#func9:CQuarnSrchBreak( _val3)
#sub10( _evnt1, _thisEvnt, _val1, &_val5)
#func14:CQuarnSrchBreak( _val5)
#func18:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val26)
#val6:_val26 - 3
#func3:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val6, &_val7)
#func15:CQuarnSrchBreak( _val7)
#val24:_val16 *  1.50
#func16:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val24, &_val25)
#func17:CQuarnSrchBreak( _val25)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val23)
#val28:_val16 *  0.00
#val17:_val16 *  0.13
#val18:_val23 - _val28 -20
#func11:CQuarnSrchLim( _val17, 0, _val18, &_val19)
#func21:CQuarnSrchValMore( _val19, _val28, &_val31)
#func22:CQuarnSrchBreak( _val31)
#func26:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val30)
#func27:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val32)
#val33:_val32*(120/_val30)
#func28:CQuarnSrchValMore( _val33, 230, &_val34)
#func29:CQuarnSrchBreak( _val34)
#prob:exv11,exv24:1
#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func19:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)
#val4:(_val2* 0.00) + (1-_val2)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val9)
#val8:_val9 + (8 * _val4)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val28, _val19, -500, 0, 1, 1)
#func20:CQuarnSrchProbWrkNext2( 91, _thisEvnt, &_evnt2, &_val20)
#val27:1 - _val20
#exp2:_val27:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslide4Up_***", 91)
@117
#set:117
#name:choLong
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#val6:1 - _thisEvnt.Prob24
#val7:1 - _thisEvnt.Prob409
#val31:1 - _thisEvnt.Prob274
#val8:_val6 * _val7 * _val31
#func2:CQuarnSrchBreak( _val8)
#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val16)
#val17:1 - _val16
#func11:CQuarnSrchBreak( _val17)
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val11:_thisEvnt.Prob22
#val19:_val11 *  4.00
#func12:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val19, &_val20)
#func13:CQuarnSrchBreak( _val20)
#func16:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val22)
#func17:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val22, 0, &_val23)
#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val24)
#val26:_evnt1.Prob35
#val27:_evnt1.Prob34
#val28:_val23 * _val26 * _val27
#val25:1 - (_val28 * _val24)
#func19:CQuarnSrchBreak( _val25)
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val18)
#val29:_val11 *  0.02
#val12:_val11 *  0.67
#val13:_val18 - _val29 - 20
#func1:CQuarnSrchValMore( _val13, 0, &_val1)
#func23:CQuarnSrchBreak( _val1)
#func9:CQuarnSrchLim( _val12, 0, _val13, &_val14)
#func21:CQuarnSrchValMore( _val14, _val29, &_val30)
#func22:CQuarnSrchBreak( _val30)
#prob:exv3,exv24:1
#func8:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func14:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func20:CQuarnSrchPutNoteInfoBitType( _val28, _evnt1, 9, 3, 1)
#func24:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)
#val5:(_val2* 0.00) + (1-_val2)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#val3:_val4 + (16 * _val5)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, -3, 10)
#func15:CQuarnSrchProbWrkNext2( 117, _thisEvnt, &_evnt2, &_val15)
#val21:1 - _val15
#exp2:_val21:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoLong_***", 117)
@92
#set:92
#name:slideLong
#dir:1
#exv:11,24
#evnt1:_thisEvnt.WrkPre
#val6:1 - _thisEvnt.Prob24
#val7:1 - _thisEvnt.Prob409
#val37:1 - _thisEvnt.Prob274
#val8:_val6 * _val7 * _val37
#func2:CQuarnSrchBreak( _val8)
#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val16)
#val17:1 - _val16
#func11:CQuarnSrchBreak( _val17)
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#func25:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val31)
#val32:1 - _val31
#func26:CQuarnSrchBreak( _val32)
#val11:_thisEvnt.Prob22
#val19:_val11 *  4.00
#func12:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val19, &_val20)
#func13:CQuarnSrchBreak( _val20)
#func16:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val22)
#func17:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val22, 0, &_val23)
#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val24)
#val26:_evnt1.Prob35
#val27:_evnt1.Prob34
#val28:_val23 * _val26 * _val27
#val25:1 - (_val28 * _val24)
#func19:CQuarnSrchBreak( _val25)
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val18)
#val29:_val11 *  0.02
#val12:_val11 *  0.67
#val13:_val18 - _val29 - 20
#func1:CQuarnSrchValMore( _val13, 0, &_val1)
#func23:CQuarnSrchBreak( _val1)
#func9:CQuarnSrchLim( _val12, 0, _val13, &_val14)
#func21:CQuarnSrchValMore( _val14, _val29, &_val30)
#func22:CQuarnSrchBreak( _val30)
#func28:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val33)
#func29:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val34)
#val35:_val34*(120/_val33)
#func30:CQuarnSrchValMore( _val35, 230, &_val36)
#func31:CQuarnSrchBreak( _val36)
#prob:exv11,exv24:1
#func8:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func14:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#func20:CQuarnSrchPutNoteInfoBitType( _val28, _evnt1, 9, 11, 1)
#func24:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)
#val5:(_val2* 0.00) + (1-_val2)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#val3:_val4 + (16 * _val5)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, 1, 1)
#func15:CQuarnSrchProbWrkNext2( 92, _thisEvnt, &_evnt2, &_val15)
#val21:1 - _val15
#exp2:_val21:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideLong_***", 92)
@118
#set:118
#name:choSameSame
#dir:1
#exv:3,24
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#val5:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24) * (1 - _evnt2.Prob24)
#val9:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409) * (1 - _evnt2.Prob409)
#val11:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274) * (1 - _evnt2.Prob274)
#val10:_val5 * _val9 * _val11
#func2:CQuarnSrchBreak( _val10)
#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val17)
#val23:1 - _val17
#func12:CQuarnSrchBreak( _val23)
#func22:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val8)
#val24:1 - _val8
#func23:CQuarnSrchBreak( _val24)
#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val18)
#val19:1 - _val18
#func9:CQuarnSrchBreak( _val19)
#val13:_thisEvnt.Prob22
#val4:_thisEvnt.Prob35
#func5:CQuarnSrchBreak( _val4)
#val14:_evnt1.Prob35
#func6:CQuarnSrchBreak( _val14)
#val15:_thisEvnt.Prob34
#func13:CQuarnSrchBreak( _val15)
#val16:_evnt1.Prob34
#func14:CQuarnSrchBreak( _val16)
#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val2)
#func16:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val2, 0, &_val6)
#func17:CQuarnSrchBreak( _val6)
#func18:CQuarnSrchNoteInfoValCmp( _evnt2, 2, _val2, 0, &_val25)
#func19:CQuarnSrchBreak( _val25)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val12)
#val26:_val13 *  0.02
#val20:_val13 *  0.08
#val21:_val12 - _val26 - 20
#func1:CQuarnSrchValMore( _val21, 0, &_val3)
#func27:CQuarnSrchBreak( _val3)
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#func25:CQuarnSrchValMore( _val22, _val26, &_val27)
#func26:CQuarnSrchBreak( _val27)
#prob:exv3,exv24:1
#func3:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 3, 1)
#func24:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 3, 1)
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val26, _val22, -200, 0, -3, 10)
#func21:CQuarnSrchProbWrkNext2( 118, _thisEvnt, &_evnt3, &_val1)
#val7:1 - _val1
#exp2:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoSameSame_***", 118)
@88
#set:88
#name:slideSameSame
#dir:1
#exv:11,24
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#val10:(1 - _thisEvnt.Prob24) * (1 - _evnt1.Prob24) * (1 - _evnt2.Prob24)
#val11:(1 - _thisEvnt.Prob409) * (1 - _evnt1.Prob409) * (1 - _evnt2.Prob409)
#val32:(1 - _thisEvnt.Prob274) * (1 - _evnt1.Prob274) * (1 - _evnt2.Prob274)
#val31:_val10 * _val11 * _val32
#func2:CQuarnSrchBreak( _val31)
#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val17)
#func28:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val5)
#val23:(1 - _val17) * (1 - _val5)
#func12:CQuarnSrchBreak( _val23)
#func22:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 11, &_val8)
#val24:1 - _val8
#func23:CQuarnSrchBreak( _val24)
#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val18)
#val19:1 - _val18
#func9:CQuarnSrchBreak( _val19)
#val13:_thisEvnt.Prob22
#val4:_thisEvnt.Prob35
#func5:CQuarnSrchBreak( _val4)
#val14:_evnt1.Prob35
#func6:CQuarnSrchBreak( _val14)
#val15:_thisEvnt.Prob34
#func13:CQuarnSrchBreak( _val15)
#val16:_evnt1.Prob34
#func14:CQuarnSrchBreak( _val16)
#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val2)
#func16:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val2, 0, &_val6)
#func17:CQuarnSrchBreak( _val6)
#func18:CQuarnSrchNoteInfoValCmp( _evnt2, 2, _val2, 0, &_val25)
#func19:CQuarnSrchBreak( _val25)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val12)
#val26:_val13 *  0.00
#val20:_val13 *  0.11
#val21:_val12 - _val26 - 20
#func1:CQuarnSrchValMore( _val21, 0, &_val3)
#func27:CQuarnSrchBreak( _val3)
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#func25:CQuarnSrchValMore( _val22, _val26, &_val27)
#func26:CQuarnSrchBreak( _val27)
#func30:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)
#func31:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val28)
#val29:_val28*(120/_val9)
#func32:CQuarnSrchValMore( _val29, 230, &_val30)
#func33:CQuarnSrchBreak( _val30)
#prob:exv11,exv24:1
#func3:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 11, 1)
#func24:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 11, 1)
#func4:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val26, _val22, -300, 0, 1, 1)
#func21:CQuarnSrchProbWrkNext2( 88, _thisEvnt, &_evnt3, &_val1)
#val7:1 - _val1
#exp2:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでslideSameSame_***", 88)
@263
#set:263
#name:choQtr
#dir:1
#exv:3,4
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#val51:1
#val1:1 - _thisEvnt.Prob24
#val60:1 - _thisEvnt.Prob409
#val12:1 - _thisEvnt.Prob274
#val61:_val1 * _val60 * _val12
#func14:CQuarnSrchBreak( _val61)
#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val13)
#val14:1 - _val13
#func16:CQuarnSrchBreak( _val14)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val5)
#val6:1 - _val5
#func9:CQuarnSrchBreak( _val6)
#val2:_thisEvnt.Prob22
#val3:_val2 * 1.96
#func1:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val3, &_val16)
#func2:CQuarnSrchBreak( _val16)
#val4:_val2 *  0.20
#func3:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val4, &_val17)
#func4:CQuarnSrchBreak( _val17)
#func17:CQuarnSrchMstrKey(_thisEvnt.Time,&_val20,&_val21)
#func200:CQuarnSrchValLess( _val20, 200, &_val32)
#val22:(_val20*7)
#func18:CQuarnSrchRem(_val22,12,&_val23)
#func19:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val24)
#val25:_val24-_val23-3 +(3*_val21 )
#func20:CQuarnSrchRem(_val25,12,&_val26)
#val27:_val24-_val23-10 +(3*_val21 )
#func21:CQuarnSrchRem(_val27,12,&_val28)
#val29:_val26*_val28
#func22:CQuarnSrchValCmp( _val29, 0, 0, &_val30)
#val31:_val32*_val30
#func27:CQuarnSrchValMore( _val20, 200, &_val33)
#val34:60-((256-_val20)*7)
#func23:CQuarnSrchRem(_val34,12,&_val35)
#val36:_val24-_val35-3 +(3*_val21 )
#func24:CQuarnSrchRem(_val36,12,&_val37)
#val38:_val24-_val35-10 +(3*_val21 )
#func25:CQuarnSrchRem(_val38,12,&_val39)
#val40:_val37*_val39
#func26:CQuarnSrchValCmp( _val40, 0, 0, &_val41)
#val42:_val33*_val41
#func28:CQuarnSrchSelType( 0, _val31, _val42, &_val47)
#func29:CQuarnSrchBreak( _val47)
#val9:_val2 *  0.20
#func32:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val52)
#val10:_val52 - 20
#func12:CQuarnSrchLim( _val9, 0, _val10, &_val11)
#val56:_val52 - _val9
#val59:_val52/2
#func35:CQuarnSrchSelType( 0, _val56, _val59, &_val53)
#func37:CQuarnSrchValMore( _val10, _val53, &_val62)
#func38:CQuarnSrchBreak( _val62)
#func15:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 3, 1)
#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 4, 1)
#prob:exv3,exv4:1
#func5:CQuarnSrchRnd( 5, &_val43)
#func6:CQuarnSrchInt(_val43,&_val44)
#val45:_val44 + 50
#func33:CQuarnSrchSelSw( _val51, 0, _val53, &_val54)
#func34:CQuarnSrchSelSw( _val51, _val11, _val10, &_val55)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 9, _val54, _val55, 0, _val45, -3, 10)
#func36:CQuarnSrchProbWrkNext2( 263, _thisEvnt, &_evnt3, &_val57)
#val58:1 - _val57
#exp2:_val58:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoQtr_***", 263)
@3
#set:3
#name:doubleSlide
#dir:1
#exv:7,23,24
#val65:1 - _thisEvnt.Prob274
#func65:CQuarnSrchBreak( _val65)
#val7:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val7)
#sub19( _thisEvnt, &_val18)
#func61:CQuarnSrchValCmp( _val18, 2, 0, &_val60)
#func34:CQuarnSrchBreak( _val60)
#func35:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt5, &_val20)
#val19:_evnt5.Prob127
#func5:CQuarnSrchBreak( _val19)
#sub19( _evnt5, &_val21)
#func62:CQuarnSrchValCmp( _val21, 2, 0, &_val61)
#func37:CQuarnSrchBreak( _val61)
#func31:CQuarnSrchClrAllArrayEvnt()
#func6:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 2, &_val9)
#func29:CQuarnSrchSortArrayEvntType( 0, &_val17)
#func30:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func32:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func41:CQuarnSrchClrAllArrayEvnt()
#func38:CQuarnSrchPutArrayEvntNumWrkNext( _evnt5, 2, &_val23)
#func39:CQuarnSrchSortArrayEvntType( 0, &_val24)
#func40:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#func42:CQuarnSrchGetArrayEvnt( 1, &_evnt4)
#val25:_evnt2.Gen
#val26:_evnt1.Gen
#val27:_evnt4.Gen
#val28:_evnt3.Gen
#func43:CQuarnSrchValCmp( _val25, _val27, 0, &_val29)
#func44:CQuarnSrchValCmp( _val26, _val28, 0, &_val30)
#val31:_val29 * _val30
#func45:CQuarnSrchBreak( _val31)
#func63:CQuarnSrchValCmp( _val25, _val26, 0, &_val62)
#val63:1- _val62
#func64:CQuarnSrchBreak( _val63)
#func4:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 23, &_val1)
#func3:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 23, &_val8)
#val6:(1-_val1)*(1-_val8)
#func2:CQuarnSrchBreak( _val6)
#func48:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val32)
#func47:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 8, &_val34)
#val33:(1-_val32)*(1-_val34)
#func46:CQuarnSrchBreak( _val33)
#func51:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 24, &_val35)
#func50:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 24, &_val37)
#val36:(1-_val35)*(1-_val37)
#func49:CQuarnSrchBreak( _val36)
#val2:_evnt5.Prob35
#func53:CQuarnSrchBreak( _val2)
#val3:_evnt5.Prob34
#func7:CQuarnSrchBreak( _val3)
#func12:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val4)
#func15:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val5)
#val38:_val4 + 12
#func23:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val38, &_val39)
#func24:CQuarnSrchBreak( _val39)
#val40:_val4 - 12
#func25:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val40, &_val41)
#func26:CQuarnSrchBreak( _val41)
#val43:_val5 + 12
#func27:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val43, &_val44)
#func28:CQuarnSrchBreak( _val44)
#val42:_val5 - 12
#func33:CQuarnSrchNoteInfoValMore( _evnt1, 2, _val42, &_val45)
#func36:CQuarnSrchBreak( _val45)
#func8:CQuarnSrchGetNoteInfo( _evnt2, 2, &_val11)
#func9:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val13)
#val14:_val11 - _val4
#val15:_val13 - _val5
#val10:_val14 * _val15
#func17:CQuarnSrchValMore( _val10, 0, &_val12)
#func18:CQuarnSrchBreak( _val12)
#func20:CQuarnSrchValCmp( _val14, _val15, 2, &_val16)
#func52:CQuarnSrchBreak( _val16)
#prob:exv23,exv24:1
#func13:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 7, 1)
#func14:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 7, 1)
#func16:CQuarnSrchPutNoteInfoBitType( 1, _evnt4, 9, 7, 1)
#func19:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 7, 1)
#func21:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 23, 1)
#func22:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 23, 1)
#func10:CQuarnSrchPutNoteInfoBitType( 1, _evnt4, 9, 8, 1)
#func11:CQuarnSrchPutNoteInfoBitType( 1, _evnt3, 9, 8, 1)
#val51:_thisEvnt.Prob22
#val52:_val51 *  0.00
#val53:_val51 *  0.02
#val54:3
#val55:-3
#exp1:CQuarnExpPitchGtrSlide( 2{_evnt4, _evnt2}, 3, _val52, _val53, _val54, _val55, 1)
#exp2:CQuarnExpPitchGtrSlide( 2{_evnt3, _evnt1}, 3, _val52, _val53, _val54, _val55, 1)
#func59:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 1, &_val56)
#val57:(_val56* 0.00) + (1-_val56)
#func60:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 1, &_val58)
#val59:(_val58* 0.00) + (1-_val58)
#func55:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val47)
#val48:_val47 + (16 * _val57)
#func56:CQuarnSrchPutNoteInfo( _evnt1, 3, _val48)
#func57:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val49)
#val50:_val49 + (16 * _val59)
#func58:CQuarnSrchPutNoteInfo( _evnt2, 3, _val50)
#func54:CQuarnSrchProbWrkNext2( 3, _thisEvnt, &_evnt6, &_val22)
#val46:1 - _val22
#exp3:_val46:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでdoubleSlide_***", 3)
@200
#set:200
#name:StartSlide
#dir:1
#exv:3
#val10:_thisEvnt.Prob22
#val21:_val10 *  0.55
#val29:-500
#func20:CQuarnSrchBreak( _val29)
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val34:1 - _thisEvnt.Prob274
#val13:_val11 * _val12 * _val34
#func6:CQuarnSrchBreak( _val13)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val14)
#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val9)
#val18:(1-_val14)*(1-_val9)
#func9:CQuarnSrchBreak( _val18)
#func10:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val20)
#val19:_evnt2.Prob36
#func17:CQuarnSrchSelSw( _val20, 1, _val19, &_val22)
#func2:CQuarnSrchBreak( _val22)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val8)
#func11:CQuarnSrchValMore( _val8, _val21, &_val3)
#func12:CQuarnSrchBreak( _val3)
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val7)
#func22:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val30)
#val31:_val30*(120/_val7)
#func23:CQuarnSrchValMore( _val31, 230, &_val32)
#func24:CQuarnSrchBreak( _val32)
#prob:exv3:1
#func14:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 3, 1)
#func16:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 24, 1)
#val1:_val10 *  0.02
#val15:_val10 *  0.33
#val27:_val1
#val28:_val8 - 20
#func19:CQuarnSrchLim( _val27, 0, _val28, &_val2)
#val16:_val8 - _val2 - 20
#func13:CQuarnSrchLim( _val15, 0, _val16, &_val17)
#val6:_val17 + _val2
#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val2, _val6, _val29, 0, -3, 1)
#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val23)
#val26:(_val23* 0.00) + (1-_val23)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val5)
#val4:_val5 + (16 * _val26)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val4)
#func15:CQuarnSrchProbWrkNext2( 200, _thisEvnt, &_evnt1, &_val24)
#val25:1 - _val24
#exp2:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでstartSlide_***", 200)
@2
#set:2
#name:choStart
#dir:1
#exv:3
#evnt3:_thisEvnt.WrkNext
#val10:_thisEvnt.Prob22
#val21:_val10 *  0.55
#val27:-200
#val11:1 - _thisEvnt.Prob24
#val12:1 - _thisEvnt.Prob409
#val6:1 - _thisEvnt.Prob274
#val13:_val11 * _val12 * _val6
#func6:CQuarnSrchBreak( _val13)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val14)
#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val9)
#val18:(1-_val14)*(1-_val9)
#func9:CQuarnSrchBreak( _val18)
#func10:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val20)
#val19:_evnt2.Prob36
#func17:CQuarnSrchSelSw( _val20, 1, _val19, &_val22)
#func2:CQuarnSrchBreak( _val22)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val8)
#func11:CQuarnSrchValMore( _val8, _val21, &_val3)
#func12:CQuarnSrchBreak( _val3)
#prob:exv3:1
#func14:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 3, 1)
#func16:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 24, 1)
#val1:_val10 *  0.02
#val15:_val10 *  0.33
#val16:_val8 - _val1 - 20
#func13:CQuarnSrchLim( _val15, 0, _val16, &_val17)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val1, _val17, _val27, 0, -3, 10)
#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val23)
#val26:(_val23* 0.00) + (1-_val23)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val5)
#val4:_val5 + (16 * _val26)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val4)
#func15:CQuarnSrchProbWrkNext2( 2, _thisEvnt, &_evnt1, &_val24)
#val25:1 - _val24
#exp2:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでchoStart_***", 2)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "val1", _val1)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "val10", _val10)
@430
#set:430
#name:ExecGraceCho
#dir:0
#exv:3,24
#val36:0
#func16:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val34)
#func17:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val35)
#val37:_val34 - _val35
#func18:CQuarnSrchSelSw(_val36, _val34, _val37, &_val39)
#val38:1 - _val39
#func23:CQuarnSrchBreak( _val38)
#val1:-200
#val13:-200
#val14: 0.10
#val15: 0.20
#val27:-5
#val28:3
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)
#val9:_thisEvnt.Prob22
#val10:_val9 *  0.02
#val6:_val9 * (0.02+_val14)
#val7:_val4 - _val10 -20
#func6:CQuarnSrchValMore( _val7, 0, &_val12)
#func5:CQuarnSrchLim( _val6, 0, _val7, &_val8)
#func4:CQuarnSrchValMore( _val8, _val10, &_val11)
#func11:CQuarnSrchValCmp( _val1, 0, 0, &_val26)
#val2:_val12 * _val11*(1-_val26)
#val18:_val9 * ( 0.02+_val15)
#val22:_val9 * 0.02
#val19:_val4 - _val22 -20
#func10:CQuarnSrchValMore( _val19, 0, &_val24)
#func9:CQuarnSrchLim( _val18, 0, _val19, &_val20)
#func8:CQuarnSrchValMore( _val20, _val22, &_val23)
#val29:_val4-_val18
#val30:_val4-_val22
#func12:CQuarnSrchValCmp( _val13, 0, 0, &_val21)
#val16:_val24 * _val23*(1-_val21)
#val25:0
#val17:(_val2+_val16)*_val25
#val31:((1-_val26)*(_val6+_val10))+((1-_val21)*(_val18+_val22))+20
#func13:CQuarnSrchValMore( _val4, _val31, &_val32)
#func14:CQuarnSrchBreak( _val32)
#func15:CQuarnSrchInt( _val31, &_val33)
#prob:exv3,exv24:_val17
#func7:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 3, 1)
#func3:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 24, 1)
#exp1:_val2:CQuarnExpPitchCrv2( 1{_thisEvnt},5,_val10,_val8,_val1,0,_val27,10)
#exp3:_val16:CQuarnExpPitchCrv2( 1{_thisEvnt},5,_val29,_val30,0,_val13,_val28,10)
#func1:CQuarnSrchProbWrkPre2( 430, _thisEvnt, &_evnt1, &_val3)
#val5:1 - _val3
#exp2:_val5:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでExecGraceCho_***", 430)
@431
#set:431
#name:ExecGraceSlide
#dir:0
#exv:11,24
#val37:0
#func17:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val35)
#func18:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val36)
#val40:_val35 - _val36
#func19:CQuarnSrchSelSw(_val37, _val35, _val40, &_val38)
#val39:1 - _val38
#func24:CQuarnSrchBreak( _val39)
#val1:-600
#val13:-600
#val14: 0.20
#val15: 0.10
#val27:5
#val28:3
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)
#val9:_thisEvnt.Prob22
#val10:_val9 *  0.02
#val6:_val9 * (0.02+_val14)
#val7:_val4 - _val10 -20
#func6:CQuarnSrchValMore( _val7, 0, &_val12)
#func5:CQuarnSrchLim( _val6, 0, _val7, &_val8)
#func4:CQuarnSrchValMore( _val8, _val10, &_val11)
#func11:CQuarnSrchValCmp( _val1, 0, 0, &_val26)
#val2:_val12 * _val11*(1-_val26)
#val18:_val9 * ( 0.02+_val15)
#val22:_val9 * 0.02
#val19:_val4 - _val22 -20
#func10:CQuarnSrchValMore( _val19, 0, &_val24)
#func9:CQuarnSrchLim( _val18, 0, _val19, &_val20)
#func8:CQuarnSrchValMore( _val20, _val22, &_val23)
#val29:_val4-_val18
#val30:_val4-_val22
#func12:CQuarnSrchValCmp( _val13, 0, 0, &_val21)
#val16:_val24 * _val23*(1-_val21)
#val25:0
#val34:(_val2+_val16)*_val25
#func16:CQuarnSrchLim( _val34, 0, 1, &_val17)
#val31:((1-_val26)*(_val6+_val10))+((1-_val21)*(_val18+_val22))+20
#func13:CQuarnSrchValMore( _val4, _val31, &_val32)
#func14:CQuarnSrchBreak( _val32)
#func15:CQuarnSrchInt( _val31, &_val33)
#prob:exv11,exv24:_val17
#func1:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 11, 1)
#func3:CQuarnSrchPutNoteInfoBitType( _val17, _thisEvnt, 9, 24, 1)
#exp1:_val2:CQuarnExpPitchSlide2( 1{_thisEvnt},5,_val10,_val8,_val1,0,_val27,1)
#exp3:_val16:CQuarnExpPitchSlide2( 1{_thisEvnt},5,_val29,_val30,0,_val13,_val28,1)
#func7:CQuarnSrchProbWrkPre2( 431, _thisEvnt, &_evnt1, &_val3)
#val5:1 - _val3
#exp2:_val5:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでExecGraceSlide_***", 431)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "MinimumTime", _val33)
@443
#set:443
#name:ExecCombiCho
#dir:0
#exv:3,23
#val1: 0.50
#val16:_thisEvnt.Prob22
#evnt1:_thisEvnt.Pre
#func22:CQuarnSrchIsEvnt(_evnt1,&_val27)
#func23:CQuarnSrchBreak( _val27)
#sub11( _evnt1,_thisEvnt, 60, &_val5)
#func2:CQuarnSrchBreak( _val5)
#func11:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val10)
#func13:CQuarnSrchClrAllArrayEvnt()
#func15:CQuarnSrchPutArrayEvntAry( _ary1, &_val12)
#func25:CQuarnSrchRmvArrayEvntType( 1, _thisEvnt.Time, &_val15)
#val19:1 - _val15
#func16:CQuarnSrchBreak( _val19)
#func26:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val40)
#func12:CQuarnSrchValLess(_val10, 2, &_val17)
#func14:CQuarnSrchBreak( _val17)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val11)
#func8:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val13)
#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)
#val25:(1-_val11)*(1-_val13)*(1-_val14)
#func10:CQuarnSrchBreak( _val25)
#val3:_thisEvnt.Key
#val4:_evnt1.Key
#func1:CQuarnSrchValCmp( _val3,_val4,0,&_val6)
#val7:1-_val6
#func3:CQuarnSrchBreak( _val7)
#val23:_val3-_val4
#func17:CQuarnSrchValMore( _val23,0,&_val29)
#func18:CQuarnSrchValLess( _val23,12,&_val26)
#func24:CQuarnSrchValMore( _val23,-12,&_val30)
#val31:(_val29*_val26)+((1-_val29)*_val30)
#func19:CQuarnSrchBreak( _val31)
#val2:0
#prob:exv3,exv23:_val2
#func4:CQuarnSrchPutNoteInfoBitType( _val2, _thisEvnt, 9, 3, 1)
#func21:CQuarnSrchPutNoteInfoBitType( _val2, _evnt1, 9, 3, 1)
#func5:CQuarnSrchPutNoteInfoBitType( _val2, _evnt1, 9, 8, 1)
#func56:CQuarnSrchPutNoteInfoBitType( _val2, _thisEvnt, 9, 23, 1)
#val20:_val16 * _val1
#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)
#val21:_val128-20
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#val105:_val16 *  0.00
#val106:_val22 + _val105
#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 3, 3, 10)
#func7:CQuarnSrchProbWrkPre2( 443, _thisEvnt, &_evnt2, &_val8)
#val9:1 - _val8
#exp2:_val9:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでExecCombiCho_***", 443)
@444
#set:444
#name:ExecCombiSlide
#dir:0
#exv:3,23
#val1: 0.50
#val16:_thisEvnt.Prob22
#evnt1:_thisEvnt.Pre
#func22:CQuarnSrchIsEvnt(_evnt1,&_val27)
#func23:CQuarnSrchBreak( _val27)
#func15:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val18)
#func25:CQuarnSrchClrAllArrayEvnt()
#func26:CQuarnSrchPutArrayEvntAry( _ary1, &_val24)
#func27:CQuarnSrchRmvArrayEvntType( 1, _thisEvnt.Time, &_val28)
#val19:1 - _val28
#func16:CQuarnSrchBreak( _val19)
#func11:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val10)
#func12:CQuarnSrchValLess(_val10, 2, &_val17)
#func14:CQuarnSrchBreak( _val17)
#sub11( _evnt1,_thisEvnt, 60, &_val5)
#func2:CQuarnSrchBreak( _val5)
#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val11)
#func8:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val13)
#func9:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)
#val25:(1-_val11)*(1-_val13)*(1-_val14)
#func10:CQuarnSrchBreak( _val25)
#val3:_thisEvnt.Key
#val4:_evnt1.Key
#func1:CQuarnSrchValCmp( _val3,_val4,0,&_val6)
#val7:1-_val6
#func3:CQuarnSrchBreak( _val7)
#val23:_val3-_val4
#func17:CQuarnSrchValMore( _val23,0,&_val29)
#func18:CQuarnSrchValLess( _val23,12,&_val26)
#func24:CQuarnSrchValMore( _val23,-12,&_val30)
#val31:(_val29*_val26)+((1-_val29)*_val30)
#func19:CQuarnSrchBreak( _val31)
#val2:0
#prob:exv3,exv23:_val2
#func4:CQuarnSrchPutNoteInfoBitType( _val2, _thisEvnt, 9, 3, 1)
#func21:CQuarnSrchPutNoteInfoBitType( _val2, _evnt1, 9, 3, 1)
#func5:CQuarnSrchPutNoteInfoBitType( _val2, _evnt1, 9, 8, 1)
#func56:CQuarnSrchPutNoteInfoBitType( _val2, _thisEvnt, 9, 23, 1)
#val20:_val16 * _val1
#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)
#val21:_val128-20
#func20:CQuarnSrchLim( _val20, 0, _val21, &_val22)
#val105:_val16 *  0.00
#val106:_val22 + _val105
#exp1:CQuarnExpPitchGtrSlide(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 3, 3, 10)
#func7:CQuarnSrchProbWrkPre2( 444, _thisEvnt, &_evnt2, &_val8)
#val9:1 - _val8
#exp2:_val9:CQuarnExpDebug_i2( 1{_thisEvnt}, "***ここまでExecCombiSlide_***", 444)
@93
#set:93
#name:ChangeLumoSlide
#dir:0
#val43:160
#val44:230
#val45:100
#val7:1
#val2:_thisEvnt.Prob127
#func8:CQuarnSrchBreak( _val2)
#val47:1 - _thisEvnt.Prob274
#func40:CQuarnSrchBreak( _val47)
#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val11)
#func14:CQuarnSrchValLess( _val11, 4, &_val13)
#func11:CQuarnSrchBreak( _val13)
#func10:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)
#func12:CQuarnSrchSelSw( _val7, 120, _val6, &_val8)
#func59:CQuarnSrchClrAllArrayEvnt()
#func2:CQuarnSrchPutArrayEvntAry( _ary1, &_val9)
#func13:CQuarnSrchValMore( _val11, 1, &_val12)
#func7:CQuarnSrchValMore( _val11, 2, &_val1)
#func3:CQuarnSrchSortArrayEvntType( 0, &_val10)
#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#func5:CQuarnSrchGetArrayEvnt( 1, &_evnt4)
#func6:CQuarnSrchGetArrayEvnt( 2, &_evnt5)
#func9:CQuarnSrchSelEvntSw( _val1, _evnt4, _evnt5, &_evnt6)
#func15:CQuarnSrchSelEvntSw( _val12, _evnt3, _evnt6, &_evnt7)
#func16:CQuarnSrchGetNoteInfo( _evnt7, 1, &_val3)
#val4:_val3*(120/_val8)
#func17:CQuarnSrchValMore( _val4, _val44, &_val5)
#func18:CQuarnSrchBreak( _val5)
#val15:_evnt7.Time
#val23:_evnt7.Key
#evnt8:_evnt7.WrkPre
#evnt9:_evnt8.WrkPre
#evnt10:_evnt9.WrkPre
#val16:_val15 - _evnt10.Time
#func19:CQuarnSrchValMore( _val16, _val45, &_val17)
#func20:CQuarnSrchBreak( _val17)
#val19:_val15 - _evnt9.Time
#func21:CQuarnSrchValLess( _val19, _val45, &_val20)
#func22:CQuarnSrchValCmp( _val19, 0, 0, &_val26)
#func23:CQuarnSrchDurLess( _evnt9, _val43, &_val21)
#val24:_val23 - _evnt9.Key
#func24:CQuarnSrchValCmp( _val24, 2, 0, &_val25)
#val28:_val15 - _evnt8.Time
#func25:CQuarnSrchValLess( _val28, _val45, &_val29)
#func26:CQuarnSrchValCmp( _val28, 0, 0, &_val32)
#func27:CQuarnSrchDurLess( _evnt8, _val43, &_val30)
#val33:_val23 - _evnt8.Key
#func28:CQuarnSrchValCmp( _val33, 2, 0, &_val34)
#func29:CQuarnSrchValCmp( _val33, 1, 0, &_val35)
#val36:_val20 * _val21 * _val25 * _val29 * _val30 * _val35
#val37:(1 - _val36) * _val29 * _val30 * (_val34 + _val35)
#val38:_val37*(1-_val32)
#func30:CQuarnSrchPutNoteInfoBitType( _val38, _evnt7, 9, 23, 1)
#func31:CQuarnSrchPutNoteInfoBitType( _val38, _evnt8, 9, 8, 1)
#func32:CQuarnSrchPutNoteInfoType( _val38, _evnt7, 6, 4)
#exp1:_val38:CQuarnExpArrayTie( 2{_evnt8, _evnt7}, 15)
#func51:CQuarnSrchClrAllArrayEvnt()
#func52:CQuarnSrchPutArrayEvntHarmo( _evnt8, 1, &_val56)
#func58:CQuarnSrchRmvArrayEvntType( 1, evnt8.Time, &_val57)
#func53:CQuarnSrchGetArrayEvntType(1, _val23, &_evnt11)
#func54:CQuarnSrchIsEvnt( _evnt11, &_val48)
#func42:CQuarnSrchGetNoteInfo( _evnt11, 0, &_val49)
#func43:CQuarnSrchGetNoteInfo( _evnt11, 1, &_val50)
#val51:_val49 + _val50
#func44:CQuarnSrchValMore( _val51, _evnt8.Time, &_val52)
#val53:_evnt8.Time - _val49
#val54: _val38 * _val48 * _val52
#func45:CQuarnSrchPutNoteInfoType( _val54, _evnt11, 1, _val53)
#val41:_val36 * (1 - _val26)
#func33:CQuarnSrchPutNoteInfoBitType( _val41, _evnt7, 9, 23, 1)
#func34:CQuarnSrchPutNoteInfoBitType( _val41, _evnt9, 9, 8, 1)
#func35:CQuarnSrchPutNoteInfoType( _val41, _evnt7, 6, 4)
#exp2:_val41:CQuarnExpArrayTie( 2{_evnt9, _evnt7}, 15)
#func36:CQuarnSrchPutNoteInfoBitType(_val36, _evnt8, 9, 26, 1)
#func41:CQuarnSrchClrAllArrayEvnt()
#func55:CQuarnSrchPutArrayEvntHarmo( _evnt9, 1, &_val66)
#func46:CQuarnSrchRmvArrayEvntType( 1, evnt9.Time, &_val55)
#func56:CQuarnSrchGetArrayEvntType(1, _val23, &_evnt12)
#func57:CQuarnSrchIsEvnt( _evnt12, &_val58)
#func47:CQuarnSrchGetNoteInfo( _evnt12, 0, &_val59)
#func48:CQuarnSrchGetNoteInfo( _evnt12, 1, &_val60)
#val61:_val59 + _val60
#func49:CQuarnSrchValMore( _val61, _evnt9.Time, &_val62)
#val63:_evnt9.Time - _val59
#val64: _val41 * _val58 * _val62
#func50:CQuarnSrchPutNoteInfoType( _val64, _evnt12, 1, _val63)
#val39:_val37 * _val32
#func37:CQuarnSrchPutNoteInfoBitType(_val39, _evnt8, 9, 26, 1)
#val40:_val36 * _val26
#func38:CQuarnSrchPutNoteInfoBitType(_val40, _evnt9, 9, 26, 1)
#val42:_val39 + _val40
#func39:CQuarnSrchPutNoteInfoType( _val42, _evnt7, 6, 4)
#val46:_val38 + _val41 + _val42
#prob:_val46
#exp3:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, "val38", _val38)
#exp4:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, "val41", _val41)
#exp5:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, "val42", _val42)
#exp8:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, "evnt11Time", _val49)
#exp9:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, "evnt11Dur", _val50)
#exp10:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, "変更後Dur", _val53)
@37
#set:37
#name:preIsChokingLick3
#dir:1
#func12:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val12, &_val13)
#func13:CQuarnSrchPow( 2, _val13, &_val14)
#val11:1920 / _val14
#val1:  0.00
#val2:_val11 *  2.00
#val42:_val11 *  0.13
#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val101)
#val102:1 - _val101
#func60:CQuarnSrchBreak( _val102)
#evnt11:_thisEvnt.Pre
#evnt1:_evnt11.Pre
#evnt2:_evnt1.WrkPre
#sub11( _evnt2, _evnt1, _val42, &_val4)
#func7:CQuarnSrchBreak( _val4)
#sub11( _evnt1, _evnt11, _val42, &_val44)
#func8:CQuarnSrchBreak( _val44)
#sub10( _evnt2, _evnt1, _val2, &_val6)
#func1:CQuarnSrchBreak( _val6)
#sub10( _evnt1, _evnt11, _val2, &_val46)
#func2:CQuarnSrchBreak( _val46)
#val7:_evnt1.Key
#func3:CQuarnSrchKeyCmp( _evnt2, _val7, &_val8)
#func9:CQuarnSrchBreak( _val8)
#evnt7:_evnt1.Pre
#val70:_evnt7.Key
#val71:_evnt7.Time
#func70:CQuarnSrchKeyCmp( _evnt2, _val70, &_val80)
#func71:CQuarnSrchOnTimeCmp( _evnt2, _val71,0, &_val81)
#val85:1-(_val80 * _val81)
#func11:CQuarnSrchBreak( _val85)
#val9:(_evnt1.Key-2)
#func4:CQuarnSrchKeyCmp( _evnt11, _val9, &_val10)
#func10:CQuarnSrchBreak( _val10)
#val100:_val1
#func5:CQuarnSrchSetSearched( _val100, _thisEvnt, 11)
#func6:CQuarnSrchSetSearched( _val100, _thisEvnt, 5)
#prob:exv3:_val100
)golden";
}

} // namespace choking_test
