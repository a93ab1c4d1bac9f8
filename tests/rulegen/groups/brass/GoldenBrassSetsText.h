// The text of the Brass sets, statement by statement with the group's
// defaults, compared as the rule loader reads them (blanks outside double
// quotes left out); comment lines and trailing comments are free. "@<n>"
// starts set n written for the brass category and the brass-section voice;
// "c<k>" names another category, "m<k>" another voice mode and "n" a group
// without owner set and Common group.

#pragma once

namespace brass_test {

// Hands back one constant text holding twenty rule sets, from 213 to 448, which a comparison can
// take apart at the "@" lines. Within a set, control data runs downward: settings and event values
// go into numbered slots, calls write further slots through their "&" arguments, "#prob" gives the
// set's value, and the "#exp" lines use what was gathered. Sets also lean on each other through
// that value: 214 reads Prob213, 418 reads Prob413, and 419 reads Prob413 and Prob418. The text
// has static storage, so a caller keeps the pointer freely and must not release it.
inline const char* GoldenBrassSetsText()
{
    // The raw literal ends at the first closing parenthesis followed by golden and a double quote,
    // so that sequence must not appear in a rule. Quotes and parentheses inside need no escaping,
    // and a backslash would stay a plain character. The text starts with a line break, because the
    // opening delimiter is followed by one, and it ends with a line break too. A reader therefore
    // has to accept an empty first line. Some sets are also parted by an empty line and others are
    // not.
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
#func11:CQuarnSrchValMore( _val11, 0, &_val33)
#func12:CQuarnSrchBreak( _val33)
#evnt1:_thisEvnt.WrkNext
#sub11( _thisEvnt, _evnt1, _val11, &_val15)
#val16:1 - _val15
#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val17)
#val18:1 - _val17
#val19:_val16 - _val18
#func4:CQuarnSrchBreak( _val19)
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val25)
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)
#func8:CQuarnSrchGetNoteInfoType( _val17, _evnt1, 0, &_val27)
#val28:_val27 - (_val25 + _val20)
#val24:  0.40
#val29:_val28 * _val24
#func14:CQuarnSrchSelType( 1, _val11, _val29, &_val30)
#func15:CQuarnSrchSelSw( _val17, _val11, _val30, &_val31)
#val32:_val31 / _val11
#val35 :_val5 * _val32
#val36 :_val6 * _val32
#val37 :_val7 * _val32
#prob:1
#val21:_val20 + _val31
#val22:_val20 + (_val31 * _val2)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1,  _val21)
#val23:10.00 * (_val13/125)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val20, _val21, 0, _val35, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, _val20, _val22, 0, _val36, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, _val20, _val22, 0, _val37, _val4, _val23)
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
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)
#val14:(_val13/125)
#val23:10.00 * (_val13/125)
#val11 :_val1 * _val14
#evnt1:_thisEvnt.WrkNext
#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val17)
#func5:CQuarnSrchBreak( _val17)
#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val25)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)
#func9:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val27)
#val28:_val27 - (_val25 + _val20)
#func13:CQuarnSrchValLess( _val28, _val11, &_val15)
#func4:CQuarnSrchBreak( _val15)
#val24:  0.40
#val29:_val28 * _val24
#func14:CQuarnSrchSelType( 1, _val11, _val29, &_val30)
#func15:CQuarnSrchSelSw( _val17, _val11, _val30, &_val31)
#val32:_val31 / _val11
#val35 :_val5 * _val32
#val36 :_val6 * _val32
#val37 :_val7 * _val32
#func11:CQuarnSrchValMore( _val31, _val23, &_val33)
#func12:CQuarnSrchBreak( _val33)
#prob:1
#val21:_val20 + _val31
#val22:_val20 + (_val31 * _val2)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1,  _val21)
#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val20, _val21, 0, _val35, _val3, _val23)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, _val20, _val22, 0, _val36, _val4, _val23)
#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, _val20, _val22, 0, _val37, _val4, _val23)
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
@476
#set:476
#name:evaGraceHeadUp
#dir:0
#val7:240
#val9:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val9)
#val86:_thisEvnt.Prob274
#func38:CQuarnSrchBreak( _val86)
#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val16)
#func6:CQuarnSrchClrAllArrayEvnt()
#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val18)
#func9:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val17)
#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#val3:_evnt1.Dur
#func12:CQuarnSrchMstrTempo( _evnt1.Time, &_val11)
#val12:_val7 * (_val11 / 120)
#func2:CQuarnSrchSelType(1, _val3, _val12, &_val41)
#val2:_thisEvnt.Time + 20
#val20:_thisEvnt.Time + _evnt1.Dur - 20
#func24:CQuarnSrchPbCyclic( _evnt1, 1, _val2, _val20, 0.7, 50, 30, &_val47, &_val48, &_val49, &_val50, &_val51, &_val52, &_val53, &_val54)
#val42:(_val53 - (_val49 / 2)) - _val2 - 30
#func25:CQuarnSrchSelSw( _val47, _val41, _val42, &_val43)
#func26:CQuarnSrchSelType(1, _val43, _val41, &_val1)
#func32:CQuarnSrchValMore( _val1, 60, &_val79)
#func33:CQuarnSrchBreak( _val79)
#val78:_val2 + _val1
#func3:CQuarnSrchPbExist( _evnt1, _val2, _val78, &_val21)
#func8:CQuarnSrchBreak( _val21)
#val4:_val1 / 4
#val5:_val2 + _val4 - 1
#val6:_val5 + 1
#val14:_val6 + _val4 - 1
#val15:_val14 + 1
#val19:_val15 + _val4 - 1
#val22:_val19 + 1
#func1:CQuarnSrchPbMaxMin( _thisEvnt, _val2, _val5, &_val8, &_val10, &_val13)
#func7:CQuarnSrchPbMaxMin( _thisEvnt, _val6, _val14, &_val26, &_val33, &_val34)
#func13:CQuarnSrchPbMaxMin( _thisEvnt, _val15, _val19, &_val35, &_val36, &_val37)
#func14:CQuarnSrchPbMaxMin( _thisEvnt, _val22, _val78, &_val38, &_val39, &_val40)
#func23:CQuarnSrchBreak( _val8)
#val23:_val10 + _val13
#val24:_val33 + _val34
#val25:_val36 + _val37
#val27:_val39 + _val40
#val44:_val35 * _val38
#val45:_val27 - _val25
#func27:CQuarnSrchValMore( _val45, 0, &_val46)
#func18:CQuarnSrchValLess( _val39, 0, &_val28)
#func34:CQuarnSrchValCmp( _val39, 0, 0.3, &_val76)
#val77:_val28 + _val76
#val55:_val26 * _val35 * (1 - _val38)
#val56:_val25 - _val24
#func28:CQuarnSrchValMore( _val56, 0, &_val57)
#func17:CQuarnSrchValLess( _val36, 0, &_val29)
#func35:CQuarnSrchValCmp( _val36, 0, 0.3, &_val80)
#val81:_val29 + _val80
#val58:_val8 * _val26 * (1 - _val35) * (1 - _val38)
#val59:_val24 - _val23
#func29:CQuarnSrchValMore( _val59, 0, &_val60)
#func16:CQuarnSrchValLess( _val33, 0, &_val30)
#func36:CQuarnSrchValCmp( _val33, 0, 0.3, &_val82)
#val83:_val30 + _val82
#val61:(1 - _val26)*(1 - _val35)*(1 - _val38)
#func30:CQuarnSrchPbNonCycle( _evnt1, _val2, _val5, &_val62)
#func31:CQuarnSrchValCmp( _val62, 1, 0, &_val75)
#func15:CQuarnSrchValLess( _val10, 0,  &_val31)
#func37:CQuarnSrchValCmp( _val10, 0, 0.3, &_val84)
#val85:_val31 + _val84
#val32:_val44 * _val46
#val63:_val32 * 2
#func19:CQuarnSrchSelSw( _val77, _val63, _val32, &_val64)
#val65:_val55 * _val57
#val66:_val65 * 2
#func20:CQuarnSrchSelSw( _val81, _val66, _val65, &_val67)
#val68:_val58 * _val60
#val69:_val68 * 2
#func21:CQuarnSrchSelSw( _val83, _val69, _val68, &_val70)
#val71:_val61 * _val75
#val72:_val71 * 2
#func22:CQuarnSrchSelSw( _val85, _val72, _val71, &_val73)
#val74:_val64 + _val67 + _val70 + _val73
#prob:_val74
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "判定範囲", _val1)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "HeadUpType", _val74)

@480
#set:480
#name:evaShake
#dir:0
#val3:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val3)
#val36:_thisEvnt.Prob274
#func19:CQuarnSrchValCmp( _val36, 1, 0, &_val35)
#func20:CQuarnSrchBreak( _val35)
#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val10)
#func6:CQuarnSrchClrAllArrayEvnt()
#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val12)
#func9:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val11)
#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#val1:_thisEvnt.Time + 5
#val2:_thisEvnt.Time + _evnt1.Dur - 20
#func1:CQuarnSrchPbCyclic( _evnt1, 1, _val1, _val2, 0.7, 50, 30, &_val4, &_val5, &_val6, &_val7, &_val8, &_val9, &_val13, &_val14)
#func2:CQuarnSrchBreak( _val4)
#func3:CQuarnSrchValMore( _val9, 50, &_val17)
#func7:CQuarnSrchValLess( _val8, -50, &_val18)
#val24:_val17 + _val18
#func17:CQuarnSrchValMore( _val24, 0, &_val30)
#func8:CQuarnSrchPbMaxMin( _evnt1, _val13, _val14, &_val19, &_val20, &_val21)
#val22:_val20 - _val21
#func12:CQuarnSrchValMore( _val22, 1.51, &_val23)
#func13:CQuarnSrchValMore( _val21, -1, &_val25)
#func14:CQuarnSrchValLess( _val21, 0.5, &_val26)
#val27:_val23 * _val25 * _val26
#func15:CQuarnSrchSelSw( _val30, 1, 2, &_val28)
#func16:CQuarnSrchSelSw( _val27, _val28, 3, &_val29)
#prob:_val29
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "周期pair数", _val5)
#val15:_val13 - _val1
#val16:_val14 - _val1
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "始点", _val15)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "終点", _val16)
#val31:_val21 * 1000
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "min", _val31)
#val34:_val22 * 1000
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "音程差", _val34)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "Type", _val29)

@493
#set:493
#name:ReasignBrassNormal
#dir:0
#val1:_thisEvnt.Prob198
#val5:_thisEvnt.Prob127
#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val2)
#val3:_evnt2.Prob198
#val6:(1 - _val5) * _val3 * _val2
#val4:_val1 + _val6
#func6:CQuarnSrchBreak( _val4)
#func11:CQuarnSrchSelEvntSw( _val5, _evnt2, _thisEvnt, &_evnt3)
#val7:_evnt3.Prob492
#func3:CQuarnSrchBreak( _val7)
#func12:CQuarnSrchProbWrkPre2( 127, _evnt3, &_evnt4, &_val8)
#func13:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val10)
#func1:CQuarnSrchValCmp( _val10, 2, 1.1, &_val11)
#func2:CQuarnSrchBreak( _val11)
#func14:CQuarnSrchPutNoteInfo( _thisEvnt, 6, _val10)
#prob:1
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "EvaTopKeyTonguing", _val7)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "PreNoteInfo6", _val10)

@491
#set:491
#name:evaKeyDown
#dir:0
#val14:_thisEvnt.Prob127
#func16:CQuarnSrchBreak( _val14)
#val11:161
#val12:_thisEvnt.Dur
#func14:CQuarnSrchValLess( _val12, _val11, &_val13)
#func15:CQuarnSrchBreak( _val13)
#func3:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val4)
#func4:CQuarnSrchClrAllArrayEvnt()
#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)
#func6:CQuarnSrchSortArrayEvntType( 1, &_val6)
#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func13:CQuarnSrchProbWrkPre( 127, &_evnt3, &_val10)
#func8:CQuarnSrchGetChord(_evnt3, &_ary2, &_val7)
#func9:CQuarnSrchClrAllArrayEvnt()
#func10:CQuarnSrchPutArrayEvntAry( _ary2, &_val8)
#func11:CQuarnSrchSortArrayEvntType( 1, &_val9)
#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#val1:_evnt1.Key
#val2:_evnt2.Key
#func1:CQuarnSrchValMore( _val2, _val1, &_val3)
#func2:CQuarnSrchBreak( _val3)
#prob:1
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Dur", _val12)

@490
#set:490
#name:ChangeFallsByNote
#dir:0
#val27:_thisEvnt.Prob127
#func24:CQuarnSrchBreak( _val27)
#val11:80
#val29:960
#val23:70
#val1:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val1)
#func4:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val9)
#val107:_evnt1.Prob19
#func86:CQuarnSrchValLess( _val107, 0.6, &_val108)
#func85:CQuarnSrchBreak( _val108)
#val5:_thisEvnt.Time
#func3:CQuarnSrchMstrTempo(_val5, &_val7)
#val10:_val11 *(_val7 /120)
#val6:_val29 *(_val7 /120)
#func14:CQuarnSrchClrAllArrayEvnt()
#val8:_val5 + _val6
#func6:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val5, _val8, &_val13)
#func10:CQuarnSrchValMore( _val13, 4, &_val15)
#func11:CQuarnSrchBreak( _val15)
#func7:CQuarnSrchRmvArrayEvntType( 3, _val10, &_val2)
#func8:CQuarnSrchValCmp( _val13, _val2, 0, &_val14)
#func63:CQuarnSrchBreak( _val14)
#func30:CQuarnSrchGetArrayEvntAry( &_ary5, &_val12)
#func84:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val3)
#val4:_val23 *(_val7 /120)
#func12:CQuarnSrchEvaArrayEvntType( 1, _val4, &_val16)
#func64:CQuarnSrchBreak( _val16)
#func22:CQuarnSrchGetArrayEvntAry( &_ary3, &_val21)
#func15:CQuarnSrchRmvArrayEvntProb( 0, 491, &_val17)
#func35:CQuarnSrchGetArrayEvntAry( &_ary1, &_val54)
#func25:CQuarnSrchSortArrayEvntType( 3, &_val28)
#func27:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#val26:_evnt3.Prob19
#func28:CQuarnSrchValMore( _val26, 1, &_val30)
#func17:CQuarnSrchProbWrkNext2( 127, _evnt3, &_evnt4, &_val31)
#func31:CQuarnSrchSelSw( _val31, 1, _val30, &_val32)
#func29:CQuarnSrchBreak( _val32)
#func55:CQuarnSrchGetExvAry( _ary3, _ary1, &_ary4, &_val58)
#func18:CQuarnSrchClrAllArrayEvnt()
#func56:CQuarnSrchPutArrayEvntAry( _ary4, &_val20)
#func57:CQuarnSrchSortArrayEvntType( 2, &_val63)
#func5:CQuarnSrchValCmp( _val63, 1, 0, &_val79)
#func58:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#func59:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt2, &_val71)
#func16:CQuarnSrchValCmp( _val17, _val3, 0, &_val19)
#val80:_val79*_val71
#func60:CQuarnSrchSelSw( _val80, _val19, 1, &_val78)
#func61:CQuarnSrchBreak( _val78)
#prob:1
#func19:CQuarnSrchGetChord(_evnt1, &_ary2, &_val18)
#func36:CQuarnSrchClrAllArrayEvnt()
#func37:CQuarnSrchPutArrayEvntAry( _ary2, &_val46)
#func13:CQuarnSrchSortArrayEvntType( 2, &_val81)
#func62:CQuarnSrchGetArrayEvnt( 0, &_evnt9)
#val82:(_evnt3.Time + _evnt3.Dur) - _evnt9.Time
#val40:650 * _val7 / 120
#func65:CQuarnSrchValMore( _val82, _val40, &_val102)
#val103:(_evnt3.Time - _thisEvnt.Time) * 0.3
#val104:_val82 - _val103
#func9:CQuarnSrchRmvArrayEvntType( 3, _val104, &_val105)
#func23:CQuarnSrchEvaArrayEvntRng( 3, &_val22)
#func87:CQuarnSrchValMore( _val22, 120, &_val109)
#func39:CQuarnSrchSortArrayEvntType( 1, &_val25)
#func40:CQuarnSrchGetArrayEvnt( 0, &_evnt5)
#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt6)
#func38:CQuarnSrchGetArrayEvnt( 2, &_evnt7)
#func41:CQuarnSrchGetArrayEvnt( 3, &_evnt8)
#func42:CQuarnSrchValMore( _val25, 1, &_val35)
#func43:CQuarnSrchValMore( _val25, 2, &_val36)
#func44:CQuarnSrchValMore( _val25, 3, &_val38)
#func82:CQuarnSrchGetNoteInfo( _evnt5, 6, &_val100)
#func83:CQuarnSrchValCmp( _val100, 8, 0, &_val101)
#func2:CQuarnSrchSelSw( _val101,_ val102 ,1, &_val83)
#val110:_thisEvnt.Prob22
#func88:CQuarnSrchLim( _val110, 120, 480, &_val111)
#val24:_val22 -_val111
#val41:_evnt5.Dur
#val42:_evnt6.Dur
#val43:_evnt7.Dur
#val44:_evnt8.Dur
#func32:CQuarnSrchValMore( _val41, _val24, &_val45)
#func45:CQuarnSrchValMore( _val42, _val24, &_val47)
#func46:CQuarnSrchValMore( _val43, _val24, &_val48)
#func47:CQuarnSrchValMore( _val44, _val24, &_val49)
#val50:_val45 * _val83
#val51:_val47 * _val35 * _val83
#val52:_val48 * _val36 * _val83
#val53:_val49 * _val38 * _val83
#val84:_val45 * (1- _val83)
#val85:_val47 * _val35 * (1-_val83) * _val109
#val86:_val48 * _val36 * (1-_val83) * _val109
#val87:_val49 * _val38 * (1-_val83) * _val109
#val34:_evnt4.Time - (_evnt5.Time + _evnt5.Dur)
#func34:CQuarnSrchSelSw( _val31, _val40, _val34, &_val39)
#func21:CQuarnSrchSelType( 1, _val39, _val40, &_val37)
#val55:_evnt4.Time - (_evnt6.Time + _evnt6.Dur)
#func49:CQuarnSrchSelSw( _val31, _val40, _val55, &_val57)
#func48:CQuarnSrchSelType( 1, _val57, _val40, &_val56)
#val59:_evnt4.Time - (_evnt7.Time + _evnt7.Dur)
#func51:CQuarnSrchSelSw( _val31, _val40, _val59, &_val61)
#func50:CQuarnSrchSelType( 1, _val61, _val40, &_val60)
#val64:_evnt4.Time - (_evnt8.Time + _evnt8.Dur)
#func53:CQuarnSrchSelSw( _val31, _val40, _val64, &_val66)
#func52:CQuarnSrchSelType( 1, _val66, _val40, &_val65)
#val106:_thisEvnt.Velo
#val33:_evnt5.Velo * 0.6
#func33:CQuarnSrchLim( _val106, 1, _val33, &_val62)
#val74:1
#val75:127
#val76:101
#val77:110
#val72:(_val62 - _val74) * (_val77 - _val76) / (_val75 - _val74) + _val76
#func54:CQuarnSrchLim( _val72, _val76, _val77, &_val73)
#val67:_evnt5.Dur
#val68:_evnt6.Dur
#val69:_evnt7.Dur
#val70:_evnt8.Dur
#exp2:_val50:CQuarnExpCreNote( 1{_evnt5}, 0, _val67, _val37, _evnt5.Key, _val73)
#exp3:_val51:CQuarnExpCreNote( 1{_evnt6}, 0, _val68, _val56, _evnt6.Key, _val73)
#exp4:_val52:CQuarnExpCreNote( 1{_evnt7}, 0, _val69, _val60, _evnt7.Key, _val73)
#exp5:_val53:CQuarnExpCreNote( 1{_evnt8}, 0, _val70, _val65, _evnt8.Key, _val73)
#val88:_evnt4.Time - _evnt5.Time
#func75:CQuarnSrchSelSw( _val31, _val40, _val88, &_val90)
#func74:CQuarnSrchSelType( 1, _val90, _val40, &_val89)
#val91:_evnt4.Time - _evnt6.Time
#func77:CQuarnSrchSelSw( _val31, _val40, _val91, &_val93)
#func76:CQuarnSrchSelType( 1, _val93, _val40, &_val92)
#val94:_evnt4.Time - _evnt7.Time
#func79:CQuarnSrchSelSw( _val31, _val40, _val94, &_val96)
#func78:CQuarnSrchSelType( 1, _val96, _val40, &_val95)
#val97:_evnt4.Time - _evnt8.Time
#func81:CQuarnSrchSelSw( _val31, _val40, _val97, &_val99)
#func80:CQuarnSrchSelType( 1, _val99, _val40, &_val98)
#func66:CQuarnSrchPutNoteInfoType( _val84, _evnt5, 6, 6)
#func67:CQuarnSrchPutNoteInfoType( _val85, _evnt6, 6, 6)
#func68:CQuarnSrchPutNoteInfoType( _val86, _evnt7, 6, 6)
#func69:CQuarnSrchPutNoteInfoType( _val87, _evnt8, 6, 6)
#func70:CQuarnSrchPutNoteInfoType( _val84, _evnt5, 1, _val89)
#func71:CQuarnSrchPutNoteInfoType( _val85, _evnt6, 1, _val92)
#func72:CQuarnSrchPutNoteInfoType( _val86, _evnt7, 1, _val95)
#func73:CQuarnSrchPutNoteInfoType( _val87, _evnt8, 1, _val98)
#func26:CQuarnSrchSetSearchedAryThis( 1, _ary5)
#exp1:CQuarnExpDel( _ary5)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "置換？", _val83)
#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, "評価範囲", _val6)

@217
#set:217
#name:EvaTnSxChangeFalls
#dir:0
#val6:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val6)
#func6:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val2)
#func17:CQuarnSrchClrAllArrayEvnt()
#func19:CQuarnSrchPutArrayEvntAry( _ary1, &_val28)
#val39:46
#val41:76
#func46:CQuarnSrchSortArrayEvntType( 0, &_val46)
#func47:CQuarnSrchGetArrayEvnt( 0, &_evnt11)
#func23:CQuarnSrchSortArrayEvntType( 1, &_val12)
#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#func53:CQuarnSrchValLess( _evnt11.Key, _val39, &_val47)
#func54:CQuarnSrchValMore( _evnt3.Key, _val41, &_val48)
#val49:(1 - _val47)*(1 - _val48)
#val1:1 - _val49
#func7:CQuarnSrchSortArrayEvntType( 5, &_val3)
#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#prob:_val1
#func9:CQuarnSrchSetSearchedArea( _val1, _thisEvnt, _evnt1, 484)
#func10:CQuarnSrchSetSearchedArea( _val1, _thisEvnt, _evnt1, 488)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "KeyNo.がTnSxFalls範囲外", _val49)
#exp2:CQuarnExpDebug_i2( _ary1, "Searchedされたｲﾍﾞﾝﾄ", _val49)

@484c4
#set:484
#name:ChangeFalls
#dir:0
#val8:_thisEvnt.Prob127
#func9:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)
#func3:CQuarnSrchSelEvntSw( _val8, _evnt2, _thisEvnt, &_evnt7)
#val42:_evnt7.Prob479
#func16:CQuarnSrchValCmp( _val42, 2, 0, &_val43)
#val44:1-_val43
#func33:CQuarnSrchBreak( _val44)
#val45:_evnt7.Prob478
#func34:CQuarnSrchValCmp( _val45, 2, 0, &_val46)
#val47:1-_val46
#func35:CQuarnSrchBreak( _val47)
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:650 * _val23 / 120
#val2:_thisEvnt.Dur
#func2:CQuarnSrchValLess( _val2, 130, &_val4)
#val77:50
#val78:52
#val79:55
#val80:57
#val81:59
#val82:64
#val83:66
#val84:68
#val85:70
#val86:71
#val87:95
#val88:94
#val89:75
#val90:73
#val91:120
#val92:100
#val93:72
#val94:69
#val95:96
#val96:92
#val97:66
#val98:48
#val99:77
#val100:72
#val101:58
#val102:54
#val103:44
#val104:41
#val105:33
#val106:31
#val107:9
#val108:(_val77-_thisEvnt.Key)/12
#val109:(1+(_val108*_val108))*_val88
#val110:_val89 + ((_thisEvnt.Key - (_val77 +1))*(_val90 -_val89)/(_val78 -(_val77 +1)))
#val111:_val91 + ((_thisEvnt.Key - (_val78 +1))*(_val92 -_val91)/(_val79 -(_val78 +1)))
#val112:_val93 + ((_thisEvnt.Key - (_val79 +1))*(_val94 -_val93)/(_val80 -(_val79 +1)))
#val113:_val95 + ((_thisEvnt.Key - (_val80 +1))*(_val96 -_val95)/(_val81 -(_val80 +1)))
#val114:_val97 + ((_thisEvnt.Key - (_val81 +1))*(_val98 -_val97)/(_val82 -(_val81 +1)))
#val115:_val99 + ((_thisEvnt.Key - (_val82 +1))*(_val100 -_val99)/(_val83 -(_val82 +1)))
#val116:_val101 + ((_thisEvnt.Key - (_val83 +1))*(_val102 -_val101)/(_val84 -(_val83 +1)))
#val117:_val103 + ((_thisEvnt.Key - (_val84 +1))*(_val104 -_val103)/(_val85 -(_val84 +1)))
#val118:_val105
#val119:_val106 + ((_thisEvnt.Key - (_val86 +1))*(_val107 -_val106)/(_val87 -(_val86 +1)))
#func56:CQuarnSrchKeyMore( _thisEvnt, _val77, &_val120)
#func57:CQuarnSrchKeyMore( _thisEvnt, _val78, &_val121)
#func58:CQuarnSrchKeyMore( _thisEvnt, _val79, &_val122)
#func59:CQuarnSrchKeyMore( _thisEvnt, _val80, &_val123)
#func60:CQuarnSrchKeyMore( _thisEvnt, _val81, &_val124)
#func61:CQuarnSrchKeyMore( _thisEvnt, _val82, &_val125)
#func62:CQuarnSrchKeyMore( _thisEvnt, _val83, &_val126)
#func63:CQuarnSrchKeyMore( _thisEvnt, _val84, &_val127)
#func64:CQuarnSrchKeyMore( _thisEvnt, _val85, &_val128)
#func65:CQuarnSrchKeyMore( _thisEvnt, _val86, &_val129)
#val130:((1-_val120)*_val109)+(_val120*(1-_val121)*_val110)+(_val121*(1-_val122)*_val111)+(_val122*(1-_val123)*_val112)+(_val123*(1-_val124)*_val113)
#val131:((_val124*(1-_val125)*_val114)+(_val125*(1-_val126)*_val115)+(_val126*(1-_val127)*_val116)+(_val127*(1-_val128)*_val117))
#val132:(_val130+_val131+(_val128*(1-_val129)*_val118)+(_val129*_val119))
#val133:((4*_val132)*0.47)*_val23/120
#func66:CQuarnSrchValMore( _val2, _val133, &_val138)
#func67:CQuarnSrchBreak( _val138)
#val50:((4*_val132)+72+130)*_val23/120
#func68:CQuarnSrchValLess( _val2, _val50, &_val51)
#func69:CQuarnSrchBreak( _val51)
#val22:_thisEvnt.Prob299
#func20:CQuarnSrchBreak( _val22)
#val33:_thisEvnt.Key + 1
#val34:_thisEvnt.Key - 1
#val39:_thisEvnt.Prob22
#val40:_val39 *  0.48
#val41:_val39 * -0.13
#func29:CQuarnSrchAreaTypeWrk( 0, _thisEvnt, _val41, _val40, _val33, &_evnt5, &_val35)
#func30:CQuarnSrchAreaTypeWrk( 0, _thisEvnt, _val41, _val40, _val34, &_evnt6, &_val36)
#func31:CQuarnSrchSelType( 0, _val35, _val36, &_val37)
#val38:1 - _val37
#func32:CQuarnSrchBreak( _val38)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val19)
#val1:_evnt1.Time - _thisEvnt.Time
#val3:_val1 * 0.51
#func4:CQuarnSrchValLess( _val2, _val3, &_val5)
#func19:CQuarnSrchValMore( _val1, 250, &_val24)
#val21:(_val5 * _val24)+(1 - _val19)
#func5:CQuarnSrchBreak( _val21)
#val52:_val1 - ((_val1 - _val2) / 3)
#func22:CQuarnSrchSelType( 1, _val25, _val52, &_val26)
#func23:CQuarnSrchSelSw( _val19, _val25, _val26, &_val27)
#val10:_thisEvnt.Time - _evnt2.Time
#func10:CQuarnSrchProbWrkPre2( 127, _evnt2, &_evnt3, &_val11)
#val12:_thisEvnt.Time - _evnt3.Time
#func11:CQuarnSrchSelSw( _val8, _val12, _val10, &_val13)
#func28:CQuarnSrchSelEvntSw( _val8, _evnt3, _evnt2, &_evnt4)
#func13:CQuarnSrchClrAllArrayEvnt()
#func14:CQuarnSrchGetNoteInfo( _evnt4, 8, &_val29)
#func24:CQuarnSrchPutArrayEvntNumWrkNext( _evnt4, _val29, &_val31)
#func25:CQuarnSrchEvaArrayEvntRng( 3, &_val30)
#func26:CQuarnSrchValMore( _val30, 180, &_val32)
#func36:CQuarnSrchValMore( _val13, 180, &_val48)
#val49:(_val48 * _val32) + (1-_val48)
#func27:CQuarnSrchBreak( _val49)
#func6:CQuarnSrchValMore( _val13, 100, &_val17)
#val14:_val9 * _val11
#func12:CQuarnSrchSelSw( _val14, 1, _val17, &_val15)
#func15:CQuarnSrchValMore( _val1, 940, &_val18)
#func70:CQuarnSrchSelSw( _val8, _val11, _val9, &_val140)
#val141:_val13 - _val30
#func71:CQuarnSrchProbWrkPre2( 127, _evnt4, &_evnt8, &_val142)
#val143:_evnt4.Time - _evnt8.Time
#func72:CQuarnSrchClrAllArrayEvnt()
#func73:CQuarnSrchGetNoteInfo( _evnt8, 8, &_val144)
#func74:CQuarnSrchPutArrayEvntNumWrkNext( _evnt8, _val144, &_val145)
#func75:CQuarnSrchEvaArrayEvntRng( 3, &_val146)
#val147:_val143 - _val146
#func76:CQuarnSrchSelType( 0, _val141, _val147, &_val148)
#func77:CQuarnSrchSelSw( _val142, _val141, _val148, &_val149)
#val150:_val1 - _val2
#val151:3 * _val149
#func78:CQuarnSrchValLess( _val150, _val151, &_val152)
#val153:_val140 * (1 - _val152)
#func79:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val154, &_val155)
#func80:CQuarnSrchPow( 2, _val155, &_val156)
#val157:_val154 * (1920 / _val156)
#func81:CQuarnSrchValLess( _val150, _val157, &_val158)
#val159:1 - ((1 - _val153) * _val158)
#val20:((_val18 * _val159) + (1 - _val19)) * _val15
#prob:_val20
#func17:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 5)
#func18:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 1, _val27)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "装飾音？",_val37)
@448
#set:448
#name:LumoSaxKeyNoise
#dir:0
#val97:36
#val8:  4.00
#val115:_thisEvnt.Prob95
#val19: _val115/100
#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)
#func2:CQuarnSrchPow(2,_val11,&_val12)
#val13:1920/_val12
#val14:_val13*_val10
#val50:_thisEvnt.Prob22
#val51:_val50 *  0.16
#val53:_val50 *  0.50
#val23:_val50
#val119:_thisEvnt.Prob99 - _val50
#val177:_thisEvnt.Prob250
#val176:_thisEvnt.Prob251
#val48:_thisEvnt.Prob127
#func18:CQuarnSrchBreak( _val48)
#func62:CQuarnSrchProbWrkPre2( 127, _thisEvnt , &_evnt3, &_val24)
#func82:CQuarnSrchIsChord( _thisEvnt, _evnt3, _val51, &_val139)
#val140:1 - _val139
#func83:CQuarnSrchBreak( _val140)
#sub21( _thisEvnt,_val51, &_evnt10, &_val116 )
#sub22(_evnt10,_val51,5,&_evnt11,&_evnt12,&_evnt13,&_evnt14,&_evnt15,&_evnt16,&_val120)
#func64:CQuarnSrchValMore(_val120,0,&_val121)
#func70:CQuarnSrchGetNoteInfoType( _val121, _evnt11, 0, &_val127)
#func71:CQuarnSrchGetNoteInfoType( _val121, _evnt11, 1, &_val128)
#val27:((_val53*5/6)-1)/2
#val29:_val53+_val51+1
#val31:1
#func5:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val15)
#val16:_val15+_val51
#func6:CQuarnSrchRem(_val16,_val14,&_val17)
#func27:CQuarnSrchRem(_val17,_val23,&_val49)
#val18:_thisEvnt.Prob99
#val178:_val17 - _val51
#func7:CQuarnSrchRem(_val178,_val23,&_val179)
#val180:_val179 + _val50
#func30:CQuarnSrchValCmp(_val179,_val18,_val51,&_val181)
#func63:CQuarnSrchValCmp(_val180,_val18,_val51,&_val182)
#val52:(_val181 + _val182)*_val177
#val54:_val53 + _val51
#func8:CQuarnSrchValCmp(_val49,_val54,_val51,&_val21)
#val55:(_val23 * _val19) + _val51
#func29:CQuarnSrchValCmp(_val49,_val55,_val51,&_val56)
#val57:(1 - ((1 - _val21) * (1 - _val56))) * _val31
#val7:_val52 * _val31
#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)
#val20:_val8*(_val9/125)
#val47:_val53+_val29
#sub10( _evnt3, _thisEvnt,_val47, &_val95 )
#func46:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val83)
#val69:(1-_val95)
#val58:_val69
#val22:(0-1)*(_val53*2*(1-_val19)-(_thisEvnt.Time - _val83)+_val119)
#val65:(0-1)*((_val49 -_val51)-(_thisEvnt.Time - _val83)-_val119)
#val72:(_val127 + _val128)*_val121 +_val20
#val73:_val83 + _val22
#func32:CQuarnSrchValMore( _val72, _val73, &_val74)
#val76:_val83 + _val65
#func34:CQuarnSrchValMore( _val72, _val76, &_val77)
#val46:_val58 * _val7 * _val177*(1-_val74)
#val59:_val58 * _val57 * _val176*(1-_val77)
#val60:_val46 + _val59
#func114:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val184)
#func11:CQuarnSrchKeyMore( _thisEvnt, 43, &_val3)
#func12:CQuarnSrchBreak( _val3)
#func13:CQuarnSrchKeyMore( _thisEvnt, 58, &_val4)
#func14:CQuarnSrchKeyMore( _thisEvnt, 76, &_val6)
#func15:CQuarnSrchKeyMore( _thisEvnt, 82, &_val26)
#func19:CQuarnSrchKeyMore( _thisEvnt, 87, &_val32)
#val33:1-_val32
#func20:CQuarnSrchBreak( _val33)
#val38:_thisEvnt.Key
#val39:_val38 - ((_val4*(1-_val6)*12)+(_val6*(1-_val26)*19)+(_val26*24))
#func25:CQuarnSrchKeyMore( _evnt3, 43, &_val43)
#func26:CQuarnSrchKeyMore( _evnt3, 58, &_val44)
#func33:CQuarnSrchKeyMore( _evnt3, 76, &_val45)
#func35:CQuarnSrchKeyMore( _evnt3, 82, &_val61)
#func36:CQuarnSrchKeyMore( _evnt3, 87, &_val62)
#val63:_val43*(1-_val62)
#val64:_evnt3.Key
#val68:(_val64 - ((_val44*(1-_val45)*12)+(_val45*(1-_val61)*19)+(_val61*24)))*_val63
#func39:CQuarnSrchValMore( _val39, _val68, &_val96)
#func40:CQuarnSrchValMore( _val68, _val39, &_val98)
#val99:(1-_val96)*(1-_val98)*(1-_val60)
#val100:1-_val99
#func41:CQuarnSrchBreak( _val100)
#func23:CQuarnSrchValMore( _val39, 47, &_val40)
#func24:CQuarnSrchValMore( _val39, 58, &_val41)
#val42:(107*(1-_val40))+(106*_val41)+((_val39+48)*(_val40*(1-_val41)))
#func37:CQuarnSrchValMore( _val39, 46, &_val81)
#func38:CQuarnSrchValMore( _val39, 57, &_val88)
#val89:(118*(1-_val81))+(119*_val81*(1-_val40))+(117*_val88)+((_val39+60)*(_val40*(1-_val88)))
#func42:CQuarnSrchKeyMore( _thisEvnt, 70, &_val101)
#val102:_val101*(1-_val6)
#val70: (_val42*(1-_val102)) + (_val89*_val102)
#val103:(((_val98*_val42)+(_val96*_val89))*_val63)+(_val70*(1-_val63))
#val104:1-_val60
#val150:1-((1-_val60)*_val63)
#val105:(_val98*(1-_val150))+(_val150*(1-_val102))
#val106:(_val96*(1-_val150))+(_val150*_val102)
#val107:_val105 + (_val106*3/4)
#val185:(((_val184 - 1) * (_val97 - 20) / 126) + 20)*_val107
#func28:CQuarnSrchProbWrkNext2( 127, _thisEvnt , &_evnt4, &_val71)
#func31:CQuarnSrchProbWrkNext2( 127, _evnt4 , &_evnt5, &_val75)
#func44:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val110)
#val111:300*(_val110/120)
#val112:_evnt4.Time - _thisEvnt.Time
#val141:_evnt5.Time - _thisEvnt.Time
#val108:_evnt4.Time - (_thisEvnt.Time + _thisEvnt.Dur)
#val109:_evnt5.Time - (_evnt4.Time + _evnt4.Dur)
#func56:CQuarnSrchValLess( _val108, _val27, &_val122)
#func57:CQuarnSrchValLess( _val109, _val27, &_val123)
#func50:CQuarnSrchSelType( 1, _val23, _val108, &_val78)
#func55:CQuarnSrchSelType( 1, _val23, _val109, &_val79)
#val80:(_val112-(_val78*(1-_val122)))
#val87:(_val141-(_val79*(1-_val123)))
#func58:CQuarnSrchLim( _val112, 0, _val80, &_val124)
#func59:CQuarnSrchLim( _val141, 0, _val87, &_val125)
#val114:(_val124*_val71)+(_val111*(1-_val71))-(_val46*_val22)-(_val59*_val65)
#val142:(_val125*_val75)+(_val111*(1-_val75))-(_val46*_val22)-(_val59*_val65)
#val143:(_val60*_val70)+(_val104*_val103)
#func43:CQuarnSrchValCmp(_val143,106,0,&_val144)
#func52:CQuarnSrchValCmp(_val143,107,0,&_val145)
#func53:CQuarnSrchValCmp(_val143,117,0,&_val146)
#func54:CQuarnSrchValCmp(_val143,118,0,&_val147)
#val126:_val144+_val145+_val146+_val147
#val148:1-((1-_val126)*_val122)
#val149:(_val148*_val114)+((1-_val148)*_val142)
#func51:CQuarnSrchSelType( 1, _val111, _val149, &_val113)
#prob:1
#exp1:_val46:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val22,  _val113, _val70, _val185)
#exp2:_val59:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val65, _val113, _val70, _val185)
#val5:((_val46 * _val22) + (_val59 * _val65)) - _val20
#val129:_thisEvnt.Time + 1
#func9:CQuarnSrchGetAfctCc( _thisEvnt, 11, _val129, &_val1)
#val2:_thisEvnt.Time + _val5
#func10:CQuarnSrchGetCc( _thisEvnt, _val2, _thisEvnt.Time, 11, &_ary1)
#func115:CQuarnSrchCcExist( _thisEvnt, _val2, _thisEvnt.Time, 11, &_val186)
#val187:_val60 * _val186
#exp6:_val187:CQuarnExpDel( _ary1)
#exp7:_val60:CQuarnExpStresContCcNoteCreAbs(1{_thisEvnt}, 3, 11, _val5, _val1)
#exp8:_val104:CQuarnExpCreNote( 1{_thisEvnt}, 0, 0,  _val113, _val103, _val185)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "基本？", _val58)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "オモテの処理", _val46)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "ウラの処理", _val59)
#exp9:_val105:CQuarnExpDebug_i2( 1{_thisEvnt}, "Key ON", _val105)
#exp10:_val106:CQuarnExpDebug_i2( 1{_thisEvnt}, "Key Off", _val106)
#exp11:_val63:CQuarnExpDebug_i2( 1{_thisEvnt}, "前が分かる", _val63)
#exp12:_val63:CQuarnExpDebug_i2( 1{_thisEvnt}, "差し替え", _val102)
)golden";
}

} // namespace brass_test
