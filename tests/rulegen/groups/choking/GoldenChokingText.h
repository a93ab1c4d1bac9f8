// The statements of every set the Choking group writes, as the group of a
// fresh set writes them (category 0, voice kind 0, every parameter at its
// default): comment lines and trailing comments are free and left out.
// "@<n>" starts the statements of set n.

#pragma once

namespace choking_test {

inline const char* GoldenChokingText()
{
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
)golden";
}

} // namespace choking_test
