// The text of the Brass sets, statement by statement with the group's
// defaults, compared as the rule loader reads them (blanks outside double
// quotes left out); comment lines and trailing comments are free. "@<n>"
// starts set n written for the brass category and the brass-section voice;
// "c<k>" names another category, "m<k>" another voice mode and "n" a group
// without owner set and Common group.

#pragma once

namespace brass_test {

inline const char* GoldenBrassSetsText()
{
    return R"golden(
@213
#set:213
#name:BrassAtk
#dir:0
#evnt1:_thisEvnt.WrkPre
#val10:(1-_thisEvnt.Prob24)*(1-_thisEvnt.Prob404)+(1-_evnt1.Prob406)
#func1:CQuarnSrchBreak( _val10)
#val8:110
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:(_val13/125)
#val9 :_val8 * _val14
#sub11( _evnt1, _thisEvnt, _val9, &_val15)
#val16:1 - _val15
#func4:CQuarnSrchBreak( _val16)
#val23:14.00 * (_val13/125)
#val1:150
#val2: 0.40
#val3:-5
#val4:-6
#val5:-72
#val6:-26
#val7:-16
#val19:10
#val17:58
#val18:-0.0200
#val21:-0.0300
#val22:64
#val24:-0.0180
#val25:-0.0300
#val30:_val1 * _val19 * 0.01
#func7:CQuarnSrchRnd( _val30 , &_val31)
#val26:_thisEvnt.Key - _val17
#val27:_val26 *  _val18
#func9:CQuarnSrchLim( _val27, -0.5, 0, &_val28)
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val38)
#val39:_val38 - _val22
#val40:_val39 * _val24
#func12:CQuarnSrchLim( _val40, -0.9, 0.1, &_val41)
#val44 :((_val1 +_val31)*(1+_val28)*(1+_val41))*_val14
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)
#val45:_val20 - _val23
#func6:CQuarnSrchSelType( 1, _val44, _val45, &_val11)
#val33:(_val11 * _val2) * _val19 * 0.01
#func8:CQuarnSrchRnd( _val33 , &_val34)
#val12 :(_val11 * _val2 * (1 + _val28)) + _val34
#val35 :_val5 * (1 + _val28)
#val29:_val26 *  _val21
#func10:CQuarnSrchLim( _val29, -0.7, 0, &_val32)
#val42:_val39 * _val25
#func13:CQuarnSrchLim( _val42, -1, 0.1, &_val43)
#val36 :_val6*(1+_val32)*(1+_val43)
#val37 :_val7*(1+_val32)*(1+_val43)
#prob:1
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val12, _val11, _val35, 0, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, 0, _val11, _val36, 0, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, 0, _val11, _val37, 0, _val4, _val23)
@214
#set:214
#name:BrassAtk2
#dir:0
#evnt1:_thisEvnt.WrkPre
#val10:(1-_thisEvnt.Prob24)*(1-_thisEvnt.Prob404)+(1-_evnt1.Prob406)
#func1:CQuarnSrchBreak( _val10)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:(_val13/125)
#val9:_thisEvnt.Prob213
#val16:1 - _val9
#func4:CQuarnSrchBreak( _val16)
#val23:14.00 * (_val13/125)
#val1: 75
#val2: 0.14
#val3:   -5
#val4:-6
#val5:-36
#val6:-13
#val7:-8
#val19:10
#val17:58
#val18:-0.0150
#val21:-0.0200
#val22:64
#val24:-0.0125
#val25:-0.0200
#val30:_val1 * _val19 * 0.01
#func7:CQuarnSrchRnd( _val30 , &_val31)
#val26:_thisEvnt.Key - _val17
#val27:_val26 *  _val18
#func9:CQuarnSrchLim( _val27, -0.5, 0, &_val28)
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val38)
#val39:_val38 - _val22
#val40:_val39 * _val24
#func12:CQuarnSrchLim( _val40, -0.9, 0, &_val41)
#val44 :((_val1 +_val31)*(1+_val28)*(1+_val41))*_val14
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)
#val45:_val20 - _val23
#func6:CQuarnSrchSelType( 1, _val44, _val45, &_val11)
#val33:(_val11 * _val2) * _val19 * 0.01
#func8:CQuarnSrchRnd( _val33 , &_val34)
#val12 :(_val11 * _val2 * (1 + _val28)) + _val34
#val35 :_val5 * (1 + _val28)
#val29:_val26 *  _val21
#func10:CQuarnSrchLim( _val29, -0.7, 0, &_val32)
#val42:_val39 * _val25
#func13:CQuarnSrchLim( _val42, -1, 0, &_val43)
#val36 :_val6*(1+_val32)*(1+_val43)
#val37 :_val7*(1+_val32)*(1+_val43)
#prob:1
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val12, _val11, _val35, 0, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, 0, _val11, _val36, 0, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, 0, _val11, _val37, 0, _val4, _val23)
@216
#set:216
#name:BrassRls
#dir:0
#val8:1 - _thisEvnt.Prob24
#val9:1 - _thisEvnt.Prob404
#val10:(_val8 * _val9)+(1-_thisEvnt.Prob406)
#func1:CQuarnSrchBreak( _val10)
#val1:110
#val2: 0.70
#val3:-4
#val4:4
#val5:67
#val6:-72
#val7:-24
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:(_val13/125)
#val11 :_val1 * _val14
#val12 :_val11 * _val2
#evnt1:_thisEvnt.WrkNext
#sub11( _thisEvnt, _evnt1, _val11, &_val15)
#val16:1 - _val15
#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val17)
#val18:1 - _val17
#val19:_val16 - _val18
#func4:CQuarnSrchBreak( _val19)
#prob:1
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)
#val21:_val20 + _val11
#val22:_val20 + _val12
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1,  _val21)
#val23:10.00 * (_val13/125)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val20, _val21, 0, _val5, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, _val20, _val22, 0, _val6, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, _val20, _val22, 0, _val7, _val4, _val23)
@215
#set:215
#name:BrassRls2
#dir:0
#val8:1 - _thisEvnt.Prob24
#val9:1 - _thisEvnt.Prob404
#val10:(_val8 * _val9)+(1-_thisEvnt.Prob406)
#func1:CQuarnSrchBreak( _val10)
#val1:110
#val2: 0.70
#val3:-4
#val4:4
#val5:67
#val6:-72
#val7:-24
#val16:   4
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:(_val13/125)
#val23:10.00 * (_val13/125)
#val17 :_val1 * _val14
#evnt1:_thisEvnt.WrkNext
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val25)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val26)
#func9:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val27)
#val28:_val27 - (_val25 + _val26)
#func10:CQuarnSrchValLess( _val28, _val17, &_val15)
#func4:CQuarnSrchBreak( _val15)
#val18 :_val16 * _val14
#val19 :_val28 - _val18
#func11:CQuarnSrchValMore( _val19, _val23, &_val30)
#func12:CQuarnSrchBreak( _val30)
#val11 :_val19
#val12 :_val11 * _val2
#val29 :_val28 / _val1
#val35 :_val5 * _val29
#val36 :_val6 * _val29
#val37 :_val7 * _val29
#prob:1
#val21:_val26 + _val11
#val22:_val26 + _val12
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1,  _val21)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val26, _val21, 0, _val35, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, _val26, _val22, 0, _val36, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, _val26, _val22, 0, _val37, _val4, _val23)
@189
#set:189
#name:LumoBrassAtk
#dir:0
#val10: _thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val10)
#func3:CQuarnSrchHarmoWrkPre( _thisEvnt, 20, &_val46)
#val47:1 - _val46
#func14:CQuarnSrchBreak( _val47)
#func15:CQuarnSrchClrAllArrayEvnt()
#func21:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val57)
#func16:CQuarnSrchPutArrayEvntAry( _ary1, &_val48)
#func17:CQuarnSrchSortArrayEvntType( 6, &_val49)
#func18:CQuarnSrchGetArrayEvnt( 0, &_evnt4)
#val50: _thisEvnt.Prob22
#val51:_val50 * 3.8
#func19:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val52)
#func20:CQuarnSrchValMore( _val52, _val51, &_val53)
#func25:CQuarnSrchBreak( _val53)
#val8:110
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:(_val13 / 125)
#val9 :_val8 * _val14
#func22:CQuarnSrchWrkPreRest( _thisEvnt, _val9, &_val15)
#func4:CQuarnSrchBreak( _val15)
#val23:14.00 * (_val13 / 125)
#val1:880
#val2:  0.00
#val3:-16
#val4:0
#val5:0
#val6:-120
#val7:0
#val19:10
#val17:58
#val18:-0.0200
#val21: 0.0000
#val22:64
#val24:-0.0180
#val25:-0.0180
#val30:_val1 * _val19 * 0.01
#func7:CQuarnSrchRnd( _val30 , &_val31)
#val26:_evnt4.Key - _val17
#val27:_val26 *  _val18
#func9:CQuarnSrchLim( _val27, -0.5, 0, &_val28)
#func11:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val38)
#val39:_val38 - _val22
#val40:_val39 * _val24
#func12:CQuarnSrchLim( _val40, -0.9, 0.1, &_val41)
#val44 :((_val1 + _val31)*(1 + _val28)*(1 + _val41))* _val14
#func5:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val20)
#val45:_val20 - _val23
#func6:CQuarnSrchSelType( 1, _val44, _val45, &_val11)
#val33:(_val11 * _val2) * _val19 * 0.01
#func8:CQuarnSrchRnd( _val33 , &_val34)
#val12 :(_val11 * _val2 * (1 + _val28)) + _val34
#val35 :_val5 * (1 + _val28)
#val29:_val26 *  _val21
#func10:CQuarnSrchLim( _val29, -0.7, 0, &_val32)
#val42:_val39 * _val25
#func13:CQuarnSrchLim( _val42, -1, 0.1, &_val43)
#val36 :_val6 *(1 + _val32)*(1 + _val43)
#val37 :_val7 *(1 + _val32)*(1 + _val43)
#prob:1
#func23:CQuarnSrchValCmp( _val5, 0,0, &_val16)
#val54:1 - _val16
#exp1:_val54:CQuarnExpPitchCrv2( 1{_evnt4}, 1, _val12, _val11, _val35, 0, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 11, 0, _val11, _val36, 0, _val4, _val23)
#func24:CQuarnSrchValCmp( _val7, 0, 0, &_val55)
#val56:1 - _val55
#exp3:_val56:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 74, 0, _val11, _val37, 0, _val4, _val23)
@188
#set:188
#name:LumoBrassRls
#dir:0
#val8: _thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val8)
#func7:CQuarnSrchHarmoWrkPre( _thisEvnt, 20, &_val9)
#val10:1-_val9
#func8:CQuarnSrchBreak( _val10)
#func9:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val35)
#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val25)
#func11:CQuarnSrchSortArrayEvntType( 7, &_val26)
#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt4)
#val27: _thisEvnt.Prob22
#val28:_val27 *  3.8
#func13:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val29)
#func14:CQuarnSrchValMore( _val29, _val28, &_val30)
#func15:CQuarnSrchBreak( _val30)
#val1:110
#val2: 1.00
#val3:16
#val4:10
#val5:0
#val6:-72
#val7:0
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:_val13 / 125
#val11 :_val1 * _val14
#val12 :_val11 * _val2
#func18:CQuarnSrchProbWrkNext2( 127, _evnt4, &_evnt1, &_val17)
#val18:1 - _val17
#val34:_val11 * 2
#sub11( _evnt4, _evnt1, _val34, &_val15)
#val16:1 - _val15
#val19:(_val16*_val17) + _val18
#func4:CQuarnSrchBreak( _val19)
#prob:1
#func5:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val20)
#val33:_val20 -(_val11 * 2)
#val21:_val20 + _val11
#val22:_val20 + _val12
#func6:CQuarnSrchPutNoteInfo( _evnt4, 1,  _val21)
#val23:10.00 * (_val13 / 125)
#func3:CQuarnSrchValCmp( _val5, 0, 0, &_val31)
#val32:1 -_ val31
#exp1:_val32:CQuarnExpPitchCrv2( 1{_evnt4}, 1, _val20, _val21, 0, _val5, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 11, _val33, _val22, 0, _val6, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 74, _val20, _val22, 0, _val7, _val4, _val23)
@413
#set:413
#name:evaLegato
#dir:0
#val9:85
#val10:20
#val1:_thisEvnt.Prob199
#val4:1 - _val1
#func2:CQuarnSrchBreak( _val4)
#val5:_thisEvnt.Prob127
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)
#func3:CQuarnSrchProbWrkPre2( 127,_evnt1, &_evnt2, &_val3)
#func7:CQuarnSrchSelEvntSw( _val5, _evnt2, _evnt1, &_evnt3)
#func8:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val11)
#val12:_val10 * (_val11 / 120)
#val8:_thisEvnt.Time - (_evnt3.Time + _evnt3.Dur)
#func9:CQuarnSrchValLess( _val8, _val12, &_val13)
#func10:CQuarnSrchBreak( _val13)
#val14:_val9 * (_val11 / 120)
#sub10(  _evnt3,_thisEvnt, _val14, &_val15)
#func4:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val7)
#sub10( _thisEvnt, _evnt4, _val14, &_val16)
#val17:_val15+_val16
#func5:CQuarnSrchBreak( _val17)
#val19: _val16 * _val7
#func6:CQuarnSrchSelSw( _val19, 1, 2, &_val18)
#prob:_val18
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "LegatoDistance", _val14)
#val6:_thisEvnt.Time-_evnt3.Time
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Distance", _val6)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "LegatoGap", _val12)
@418
#set:418
#name:LegatoFrontKey
#dir:0
#val6:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val6)
#val3:_thisEvnt.Prob413
#val4:1 - _val3
#func3:CQuarnSrchBreak( _val4)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#val1:_evnt1.Prob413
#val7:_val1 * _val2
#func2:CQuarnSrchBreak( _val7)
#func6:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val11)
#func7:CQuarnSrchClrAllArrayEvnt()
#func9:CQuarnSrchPutArrayEvntAry( _ary1, &_val13)
#func13:CQuarnSrchSortArrayEvntType( 1, &_val17)
#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#val5:_evnt3.Key
#prob:_val5
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "LegatoFrontKey", _val5)
@419
#set:419
#name:ChangeLegato
#dir:0
#val8: 0.70
#val12: 0.60
#val1:_thisEvnt.Prob413
#func2:CQuarnSrchBreak( _val1)
#val7:_thisEvnt.Prob299
#func6:CQuarnSrchBreak( _val7)
#func1:CQuarnSrchProbWrkPre( 418, &_evnt1, &_val2)
#val3:_evnt1.Prob418
#val4:_thisEvnt.Key
#func3:CQuarnSrchValCmp( _val4, _val3, 6, &_val5)
#func4:CQuarnSrchBreak( _val5)
#func7:CQuarnSrchValCmp( _val1, 2, 0, &_val9)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val10)
#val15:_thisEvnt.Prob127
#func10:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val13)
#func11:CQuarnSrchProbWrkPre2( 127,_evnt2, &_evnt3, &_val14)
#func12:CQuarnSrchSelEvntSw( _val15, _evnt3, _evnt2, &_evnt4)
#func13:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val16)
#func14:CQuarnSrchValCmp( _val16, 1, 0, &_val17)
#func15:CQuarnSrchSelSw( _val17, _val8, _val12, &_val18)
#val11:_val10* _val18
#prob:1
#func5:CQuarnSrchPutNoteInfo(_thisEvnt, 6, 0)
#func9:CQuarnSrchPutNoteInfoType( _val9, _thisEvnt, 3, _val11)
#val6:_val3 - _val4
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "LegatoKey差", _val6)
#val19:_val18 * 100
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正値％", _val19)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "PreLumo", _val16)
@429
#set:429
#name:TrpValve
#dir:0
#val1:_thisEvnt.Prob127
#func2:CQuarnSrchBreak( _val1)
#val18:_thisEvnt.Prob299
#func17:CQuarnSrchBreak( _val18)
#func8:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val10)
#func10:CQuarnSrchBreak( _val10)
#val17:_evnt2.Prob19
#func9:CQuarnSrchValLess( _val17, 4.1, &_val11)
#func11:CQuarnSrchBreak( _val11)
#func1:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)
#func4:CQuarnSrchClrAllArrayEvnt()
#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val4)
#func6:CQuarnSrchSortArrayEvntType( 7, &_val6)
#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#val2:_evnt1.Key
#func12:CQuarnSrchGetChord(_evnt2, &_ary2, &_val13)
#func13:CQuarnSrchClrAllArrayEvnt()
#func14:CQuarnSrchPutArrayEvntAry( _ary2, &_val14)
#func15:CQuarnSrchSortArrayEvntType( 7, &_val15)
#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#val12:_evnt3.Key
#func18:CQuarnSrchValCmp( _val2, _val12, 6, &_val16)
#func19:CQuarnSrchBreak( _val16)
#func20:CQuarnSrchValCmp( _val2, _val12, 0, &_val19)
#val20:1 - _val19
#func21:CQuarnSrchBreak( _val20)
#func3:CQuarnSrchRnd( 5, &_val7)
#val5:96 + _val7 + 5
#val8:25
#val22:60
#func22:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val21)
#val23:_evnt4.Time - _thisEvnt.Time
#func23:CQuarnSrchLim( _val22, 1, _val23, &_val9)
#prob:1
#exp2:CQuarnExpCreNote( 1{_thisEvnt}, 0, -5, _val9, _val5, _val8)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Key", _val5)
@446
#set:446
#name:FadeinBreathNoise
#dir:0
#val23:220
#val1:_thisEvnt.Prob127
#func2:CQuarnSrchBreak( _val1)
#val22:_thisEvnt.Prob299
#func17:CQuarnSrchBreak( _val22)
#func1:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)
#func4:CQuarnSrchClrAllArrayEvnt()
#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val4)
#func6:CQuarnSrchSortArrayEvntType( 7, &_val5)
#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#val2:_evnt1.Dur / 2
#func12:CQuarnSrchValMore( _val2, _val23, &_val14)
#func13:CQuarnSrchBreak( _val14)
#val6:_evnt1.Time + _val2
#val21:_evnt1.Time + 20
#func3:CQuarnSrchCcNonCycle( _evnt1, _val21, _val6, 11, &_val7)
#func8:CQuarnSrchCcMaxMin( _evnt1, _evnt1.Time, _val6, 11, &_val8, &_val9, &_val10)
#func9:CQuarnSrchValCmp( _val7, 1, 0, &_val11)
#func10:CQuarnSrchValLess( _val10, 64, &_val12)
#val13:_val11 * _val12
#func11:CQuarnSrchBreak( _val13)
#val15:_evnt1.Key
#func14:CQuarnSrchValMore( _val15, 59, &_val16)
#func15:CQuarnSrchSelSw( _val16, 122, 120, &_val17)
#func16:CQuarnSrchSelType( 1, 480, _val2, &_val18)
#val19:20
#val20:-20
#prob:1
#exp2:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val20, _val18, _val17, _val19)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Key", _val17)
@447
#set:447
#name:TrpBreathNoise
#dir:0
#val7:960
#val8:360
#val26: 1.30
#val1:_thisEvnt.Prob198
#func2:CQuarnSrchBreak( _val1)
#func13:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val23)
#func39:CQuarnSrchValLess( _val23, 2, &_val63)
#func40:CQuarnSrchBreak( _val63)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)
#func3:CQuarnSrchBreak( _val3)
#func9:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val16)
#func10:CQuarnSrchValCmp( _val16, 5, 0, &_val17)
#val22:1 - _val17
#func11:CQuarnSrchBreak( _val22)
#val21:_evnt1.Prob299
#func12:CQuarnSrchBreak( _val21)
#val2:_evnt1.Prob19
#val4:_evnt1.Prob22
#val5:_val2 * _val4
#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)
#val9:_val7 * (_val10 / 120)
#val11:_val8 * (_val10 / 120)
#func4:CQuarnSrchValMore( _val5, _val11, &_val6)
#func6:CQuarnSrchValLess( _val5, _val9, &_val13)
#val15:_val6 * _val13
#func7:CQuarnSrchBreak( _val15)
#func14:CQuarnSrchClrAllArrayEvnt()
#func15:CQuarnSrchPutArrayEvntAry( _ary1, &_val24)
#func16:CQuarnSrchEvaArrayEvntRng( 6, &_val25)
#val28:_thisEvnt.Prob108
#val29: _val28* _val26
#func17:CQuarnSrchValMore( _val25, _val29, &_val27)
#func18:CQuarnSrchBreak( _val27)
#val14:121
#val18:20
#val19:_thisEvnt.Time - _val5
#func8:CQuarnSrchTimeToMeas( _val19, &_str1)
#func22:CQuarnSrchMeasToTick( _str1, &_val34)
#func23:CQuarnSrchMstrMeter( _val19, &_val35, &_val36)
#func24:CQuarnSrchPow( 2, _val36, &_val37)
#val38:1920 / _val37
#val39:_val38 - _val34
#val40:_val5 -_val39 - (_val38 / 2)
#func41:CQuarnSrchValMore( _val40, 60, &_val64)
#func42:CQuarnSrchBreak( _val64)
#val42:_val40 - _val38
#val43:_evnt1.Prob198
#func25:CQuarnSrchSelSw( _val43, _val42, _val40, &_val20)
#val61:_val38 * 0.75
#func36:CQuarnSrchValMore( _val20, _val61, &_val60)
#func37:CQuarnSrchSelSw( _val60, _val40, _val20, &_val44)
#val45:_thisEvnt.Time + 60
#func26:CQuarnSrchTimeToMeas( _val45, &_str2)
#func27:CQuarnSrchMeasToTick( _str2, &_val46)
#func28:CQuarnSrchRem( _val46, 60, &_val47)
#func32:CQuarnSrchValMore( _val47, 30, &_val51)
#val52:-1 * _val47
#func33:CQuarnSrchSelSw( _val51, _val47, _val52, &_val53)
#val48:_evnt1.Time + 60
#func29:CQuarnSrchTimeToMeas( _val48, &_str3)
#func30:CQuarnSrchMeasToTick( _str3, &_val49)
#func31:CQuarnSrchRem( _val49, 60, &_val50)
#func34:CQuarnSrchValMore( _val50, 30, &_val55)
#val56:-1 * _val50
#func35:CQuarnSrchSelSw( _val55, _val50, _val56, &_val57)
#val54:(_val53 + _val57)/2
#val58:_val44 + _val54
#val59:-1 * _val58
#val12:_val58 - (_val38/2)
#func38:CQuarnSrchLim( _val12, 160, 2000, &_val62)
#func19:CQuarnSrchGetAfctCc( _thisEvnt, 11, _thisEvnt.Time, &_val30)
#val31:_thisEvnt.Time - _val58
#val32:_thisEvnt.Time - 1
#func21:CQuarnSrchCcExist( _thisEvnt, _val31, _val32, 11, &_val33)
#func20:CQuarnSrchGetCc( _thisEvnt, _val31, _val32, 11, &_ary2)
#prob:1
#exp2:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val59, _val62, _val14, _val18)
#exp3:CQuarnExpStresContCcNoteCreAbs(1{_thisEvnt}, 3, 11, _val59, _val30)
#exp4:_val33:CQuarnExpDel( _ary2)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "offSet", _val58)
)golden";
}

} // namespace brass_test
