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
)golden";
}

} // namespace brass_test
