// The text of every Strings set and subroutine this group writes, statement
// by statement, with the group's defaults: comment lines and trailing
// comments are free and left out of the comparison. "@<n>" starts set n
// written for the strings category, "@<n>c<k>" set n for category k,
// "@sub<n>" subroutine n. Set 199 of the sax category holds its two sums of
// the fall wave's sustain with their closing parentheses.

#pragma once

namespace strings_test {

// Returns one string literal that holds the expected text of the Strings sets and subroutines, cut
// into blocks by their "@" marks. Inside a block, lines fill numbered value, event and array slots
// that later lines read, so their order is part of what is expected. Sets call subroutines by
// number and position: "#sub25(1, 1, &_val1, &_val27)" fills the two "#in" slots of block sub25
// and takes back its two "#out" values. A category block repeats the whole set, so a change common
// to all categories has to be made in each variant.
inline const char* GoldenStringsText()
{
    // The raw literal runs to the closing delimiter, so quotes need no escape and the text starts
    // with a line break. Category variants can renumber arguments: 197c3 lacks the lines for 137,
    // so 197 and 496 move from types 5 and 6 to 4 and 5. Key curves are straight lines between
    // points. In sub25, key 34 lies between 24 and 49, giving 340 + 10 * (125 - 340) / 25 = 254,
    // which the tempo factor halves to 127 at tempo 60. Moving a point therefore changes both
    // neighbouring segments.
    return R"golden(
@9
#set:9
#name:EvaNoteWrap
#dir:1
#val9:60
#val10:72
#val33:95
#val34:36
#func11:CQuarnSrchIsWrkPre( _thisEvnt, &_val16)
#val17:1 - _val16
#func12:CQuarnSrchBreak( _val17)
#val1:_thisEvnt.Prob400
#func2:CQuarnSrchGetGlobal( 0, &_val2)
#func3:CQuarnSrchGetGlobal( 1, &_val3)
#func4:CQuarnSrchValMore( _val1, _val10, &_val4)
#func5:CQuarnSrchValLess( _val1, _val9, &_val5)
#val6: _val4 + _val5
#func6:CQuarnSrchBreak( _val6)
#func7:CQuarnSrchValMore( _val2, _val33, &_val7)
#func8:CQuarnSrchValLess( _val3, _val34, &_val8)
#val23: (_val9 - _val1)/12
#func15:CQuarnSrchInt( _val23, &_val24) 
#val43: _val24 +1
#func17:CQuarnSrchLim( _val43, 0, 4, &_val26)
#val21: (_val1 - _val10)/12
#func14:CQuarnSrchInt( _val21, &_val22) 
#val44: _val22 +1
#func16:CQuarnSrchLim( _val44, 0, 4, &_val25)
#val11: _val2 + ( 12 * _val26)
#val27: (_val11 - _val33)/12
#func26:CQuarnSrchValMore( _val27, 0, &_val50)
#func18:CQuarnSrchInt( _val27, &_val28) 
#func27:CQuarnSrchSelSw( _val50, -1, _val28, &_val51)
#val45: _val51 +1
#func19:CQuarnSrchLim( _val45, 0, 4, &_val29)
#val30: _val26 - _val29
#func24:CQuarnSrchValMore( _val30, 0, &_val47)
#val31: _val2 + ( 12 * _val30)
#func9:CQuarnSrchValLess( _val31, _val33, &_val12)
#val13: (_val5 + _val8) * (1 - _val7) * _val12 * _val47
#val14: _val3 - ( 12 * _val25)
#val32: ( _val34 - _val14)/12
#func28:CQuarnSrchValMore( _val32, 0, &_val52)
#func20:CQuarnSrchInt( _val32, &_val35)
#func29:CQuarnSrchSelSw( _val52, -1, _val35, &_val53)
#val46: _val53 +1
#func21:CQuarnSrchLim( _val46, 0, 4, &_val36)
#val37: _val25 - _val36
#func25:CQuarnSrchValMore( _val37, 0, &_val48)
#val38: _val3 - ( 12 * _val37)
#func10:CQuarnSrchValMore( _val38, _val34, &_val15)
#val18: ( _val4 + _val7 ) * ( 1- _val8) * _val15 * _val48
#func1:CQuarnSrchSelSw( _val13, 0, 1, &_val19)
#func13:CQuarnSrchSelSw( _val18, _val19, 2, &_val20)
#func22:CQuarnSrchSelSw( _val13, 0, _val30, &_val39)
#func23:CQuarnSrchSelSw( _val18, _val39, _val37, &_val40)
#val41: _val40 * 10
#val42: _val41 + _val20
#prob:_val42
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "UpDown?", _val20)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "OctNum", _val41)
@10
#set:10
#name:ChangeAaaChord
#dir:0
#val28:6
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func26:CQuarnSrchValCmp( _val1, _val28, 0, &_val6)
#val22: 1 - _val6
#func30:CQuarnSrchBreak( _val22) 
#val13:1940
#val8:60
#val2: 1.20
#val24:240
#func1:CQuarnSrchClrAllArrayEvnt()
#func4:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val7)
#func9:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)
#func2:CQuarnSrchRmvArrayEvntNoteInfoType( 6, 3, _val28, &_val19)
#func6:CQuarnSrchValCmp( _val7, _val19,0, &_val20)
#func7:CQuarnSrchClrAllArrayEvnt()
#func8:CQuarnSrchValCmp( _val19, 0,0, &_val21)
#val4:(1 - _val20) * (1 - _val21)
#func3:CQuarnSrchBreak(_val4)
#func23:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#val14:_thisEvnt.Dur
#val15:( _val13 * ( _val5 / 120)) * _val2
#func22:CQuarnSrchValLess( _val14, _val15, &_val16)
#val26: _val24 * ( _val5 / 120)
#func17:CQuarnSrchProbWrkNext( 127, &_evnt2, &_val9)
#val29: _evnt2.Time - _thisEvnt.Time
#func11:CQuarnSrchSelSw( _val9, 1, _val29, & _val25)
#func10:CQuarnSrchValMore( _val25, _val26, &_val27)
#func12:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val23)
#val11:_evnt4.Time - (_thisEvnt.Time + _val14)
#val12:(_val8 * ( _val5 /120)) / _val2
#func21:CQuarnSrchValMore( _val11, _val12, &_val18)
#val17:_val16 * _val18 * _val27
#func32:CQuarnSrchBreak( _val17)
#prob:1
#func5:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val28)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Dur", _val16)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pitch", _val18)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pitch2", _val27)
@18
#set:18
#name:TuneGateTimeChoir
#dir:0
#val3:_thisEvnt.Prob299
#func4:CQuarnSrchBreak( _val3)
#sub28(_thisEvnt, &_val2, &_val4, &_val20)
#func3:CQuarnSrchBreak(_val2)
#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#val6:480 * _val4 * (_val5 / 120)
#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val8)
#val21:_val20 * (_val5 / 120)
#func16:CQuarnSrchValMore(_val8, _val21 , &_val19)
#func17:CQuarnSrchBreak(_val19)
#func6:CQuarnSrchValMore( _val8, _val6, &_val9)
#val7:1 - _val9
#func7:CQuarnSrchBreak( _val7)
#val11:_val6 + 20
#func11:CQuarnSrchAreaType(0, _thisEvnt, 1, _val11, _thisEvnt.Key, &_evnt1, &_val10)
#func8:CQuarnSrchGetNoteInfo(_thisEvnt, 0, &_val17)
#func9:CQuarnSrchGetNoteInfo(_evnt1, 0, &_val18)
#val13:_val18 - _val17
#func12:CQuarnSrchSelSw(_val10, _val6, _val13, &_val14)
#func13:CQuarnSrchValMore(_val6, _val14, &_val15)
#func14:CQuarnSrchSelSw(_val15, _val6, _val14, &_val16)
#prob:1
#func10:CQuarnSrchPutNoteInfo(_thisEvnt, 1, _val16)
#exp1:CQuarnExpDebug_i2(1{_thisEvnt}, "補正Dur2", _val16)
#exp2:CQuarnExpDebug_i2(1{_thisEvnt}, "同一音程あり？", _val10)
#exp3:CQuarnExpDebug_i2(1{_thisEvnt}, "ごみ？", _val21)
#func1:CQuarnSrchGetNoteInfo(_thisEvnt, 6, &_val1)
#exp4:CQuarnExpDebug_i2(1{_thisEvnt}, "set18**LumoTune", _val1)
@25
#set:25
#name:NoteWrap
#dir:1
#func7:CQuarnSrchWrkFirstEvnt( &_evnt1)
#val1:_evnt1.Prob9
#func6:CQuarnSrchBreak( _val1)
#val9: _val1 /10
#func9:CQuarnSrchInt( _val9, &_val10)
#func10:CQuarnSrchRem( _val1, 10, &_val11)
#func1:CQuarnSrchValCmp(_val11, 1, 0, &_val2)
#func2:CQuarnSrchValCmp(_val11, 2, 0, &_val3)
#val12: 12 * _val10 
#val13: -12 * _val10
#func3:CQuarnSrchSelSw(_val2, 0, _val12, &_val4)
#func4:CQuarnSrchSelSw(_val3, _val4, _val13, &_val8)
#val5:_val8
#func8:CQuarnSrchGetNoteInfo(_thisEvnt, 2, &_val7)
#val6:_val7 + _val5
#prob:1
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 2, _val6)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "加算値", _val5)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "UpDown", _val11)
@300
#set:300
#name:TransRangeVocal
#dir:0
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val1)
#func2:CQuarnSrchValLess( _val1, 53, &_val2)
#func3:CQuarnSrchBreak( _val2)
#val4: _val1 - 24
#prob:1
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 2, _val4)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Key", _val4)
@301
#set:301
#name:ChangeLegatoActive
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2) 
#func3:CQuarnSrchBreak( _val2)
#val3:_evnt1.Prob499
#func4:CQuarnSrchBreak( _val3)
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val4)
#func6:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val5)
#func7:CQuarnSrchValCmp( _val4, _val5, 0, &_val6)
#val7: 1 - _val6
#func8:CQuarnSrchBreak( _val7)
#val8:_evnt1.Prob35
#func11:CQuarnSrchBreak( _val8)
#prob:1
#func9:CQuarnSrchSetSearched( 1, _thisEvnt, 302)
#func10:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 11)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Key", _val4)
@302
#set:302
#name:AssgnCycleOrderChord
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchProbWrkPre(302, &_evnt1, &_val2)
#val3:_evnt1.Prob302
#val4: _val3 + 1
#func3:CQuarnSrchSelSw( _val2, 1, _val4, &_val5)
#func4:CQuarnSrchRem( _val5, 8, &_val6)
#func5:CQuarnSrchValCmp( _val6, 0, 0, &_val7)
#func6:CQuarnSrchSelSw( _val7, _val6, 8, &_val8)
#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val9)
#val10:_evnt2.Prob36
#func8:CQuarnSrchSelSw( _val10, _val8, 1, &_val11)
#prob:_val11
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "?/8", _val11)
@303
#set:303
#name:ChangeSyllableCyclePopVocal
#dir:0
#val5:85
#val1:_thisEvnt.Prob127
#val27:0
#val28:0
#val29:0
#val30:0
#val31:0
#val32:0
#val33:0
#val34:0
#val26:0
#val2:_thisEvnt.Prob302
#func5:CQuarnSrchValCmp( _val2, 1, 0, &_val10)
#func6:CQuarnSrchValCmp( _val2, 2, 0, &_val11)
#func7:CQuarnSrchValCmp( _val2, 3, 0, &_val12)
#func8:CQuarnSrchValCmp( _val2, 4, 0, &_val13)
#func9:CQuarnSrchValCmp( _val2, 5, 0, &_val14)
#func10:CQuarnSrchValCmp( _val2, 6, 0, &_val15)
#func11:CQuarnSrchValCmp( _val2, 7, 0, &_val16)
#func12:CQuarnSrchValCmp( _val2, 8, 0, &_val17)
#func13:CQuarnSrchSelSw( _val10, _val26, _val27, &_val18)
#func14:CQuarnSrchSelSw( _val11, _val18, _val28, &_val19)
#func15:CQuarnSrchSelSw( _val12, _val19, _val29, &_val20)
#func16:CQuarnSrchSelSw( _val13, _val20, _val30, &_val21)
#func17:CQuarnSrchSelSw( _val14, _val21, _val31, &_val22)
#func19:CQuarnSrchSelSw( _val15, _val22, _val32, &_val23)
#func20:CQuarnSrchSelSw( _val16, _val23, _val33, &_val24)
#func21:CQuarnSrchSelSw( _val17, _val24, _val34, &_val3)
#val51:0
#val52:0
#val53:0
#val54:0
#val55:0
#val56:0
#val57:0
#val58:0
#val25:0
#func31:CQuarnSrchSelSw( _val10, _val25, _val51, &_val42)
#func32:CQuarnSrchSelSw( _val11, _val42, _val52, &_val43)
#func33:CQuarnSrchSelSw( _val12, _val43, _val53, &_val44)
#func34:CQuarnSrchSelSw( _val13, _val44, _val54, &_val45)
#func35:CQuarnSrchSelSw( _val14, _val45, _val55, &_val46)
#func36:CQuarnSrchSelSw( _val15, _val46, _val56, &_val47)
#func37:CQuarnSrchSelSw( _val16, _val47, _val57, &_val48)
#func38:CQuarnSrchSelSw( _val17, _val48, _val58, &_val4)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)
#func3:CQuarnSrchValMore( _val6, _val5, &_val7)
#func4:CQuarnSrchSelSw( _val7, _val4, _val3, &_val59)
#func1:CQuarnSrchProbPre2( 127, _thisEvnt, &_evnt1, &_val9)
#func40:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val49)
#func41:CQuarnSrchSelSw( _val1, _val49, _val59, &_val8)
#func18:CQuarnSrchPutNoteInfo( _thisEvnt, 6, _val8)
#prob:1
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Tune_PopVocal", _val8)
@304
#set:304
#name:ChangeVibLong
#dir:0
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val6)
#func6:CQuarnSrchValCmp( _val6, 5, 0, &_val8)
#func7:CQuarnSrchValCmp( _val6, 6, 0, &_val9)
#func8:CQuarnSrchValCmp( _val6, 10, 0, &_val10)
#val11: _val8 + _val9 + _val10
#func9:CQuarnSrchValMore( _val11, 0, &_val12)
#val13: 1 - _val12
#func10:CQuarnSrchBreak( _val13)
#val1:1840
#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val2)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val3)
#val4: _val3 * ( _val2 / 120)
#func3:CQuarnSrchValMore( _val4, _val1, &_val5)
#prob:_val5
#val7: _val6 + 100
#func5:CQuarnSrchPutNoteInfoType(_val5 , _thisEvnt, 6, _val7)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "PutNoteInfo", _val7)
@305
#set:305
#name:Change_p_f_PopVocal
#dir:0
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val6)
#func6:CQuarnSrchValCmp( _val6, 5, 0, &_val8)
#func7:CQuarnSrchValCmp( _val6, 6, 0, &_val9)
#func8:CQuarnSrchValCmp( _val6, 10, 0, &_val10)
#val11: _val8 + _val9 + _val10
#func9:CQuarnSrchValMore( _val11, 0, &_val12)
#val13: 1 - _val12
#func10:CQuarnSrchBreak( _val13)
#val2:80
#val1:_thisEvnt.Velo
#func1:CQuarnSrchValLess( _val1, _val2, &_val3)
#prob:1
#val7: _val6 + 50
#func5:CQuarnSrchPutNoteInfoType(_val3 , _thisEvnt, 6, _val7)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "PutNoteInfo", _val7)
@306
#set:306
#name:BreathNoiseVocal
#dir:0
#val15:_thisEvnt.Prob299
#func10:CQuarnSrchBreak( _val15)
#val2:_thisEvnt.Prob302
#func2:CQuarnSrchBreak( _val2)
#func6:CQuarnSrchValLess( _val2, 9, &_val10)
#func7:CQuarnSrchBreak( _val10)
#val5: 0.5
#val13:60
#val14:480
#func8:CQuarnSrchClrAllArrayEvnt()
#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val3)
#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val1)
#func4:CQuarnSrchEvaArrayEvntRng( 6, &_val4)
#val6: _val4 * _val5
#func17:CQuarnSrchLim( _val6, 1, 127, &_val7)
#func5:CQuarnSrchEvaArrayEvntRng( 4, &_val8)
#func9:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val17)
#val18: _val13 * ( _val17 /120)
#val19: _val14 * ( _val17 /120)
#func12:CQuarnSrchLim( _val8, _val18, _val19, &_val9)
#func11:CQuarnSrchValCmp( _val2, 1, 0, &_val20) 
#func13:CQuarnSrchValCmp( _val2, 2, 0, &_val21) 
#func14:CQuarnSrchValCmp( _val2, 3, 0, &_val22) 
#func15:CQuarnSrchValCmp( _val2, 4, 0, &_val23) 
#func16:CQuarnSrchValCmp( _val2, 5, 0, &_val24) 
#func18:CQuarnSrchValCmp( _val2, 6, 0, &_val25) 
#func19:CQuarnSrchValCmp( _val2, 7, 0, &_val26) 
#func20:CQuarnSrchValCmp( _val2, 8, 0, &_val27) 
#val36:100
#val37:101
#val38:102
#val39:103
#val40:104
#val41:105
#val42:106
#val43:107
#func21:CQuarnSrchSelSw( _val20, 108, _val36, &_val28)
#func22:CQuarnSrchSelSw( _val21, _val28, _val37, &_val29)
#func23:CQuarnSrchSelSw( _val22, _val29, _val38, &_val30)
#func24:CQuarnSrchSelSw( _val23, _val30, _val39, &_val31)
#func25:CQuarnSrchSelSw( _val24, _val31, _val40, &_val32)
#func26:CQuarnSrchSelSw( _val25, _val32, _val41, &_val33)
#func27:CQuarnSrchSelSw( _val26, _val33, _val42, &_val34)
#func28:CQuarnSrchSelSw( _val27, _val34, _val43, &_val11)
#val45:1
#val46:30
#val47:1
#val48:30
#val49:1
#val50:30
#val51:1
#val52:30
#val53:1
#val54:30
#val55:1
#val56:30
#val57:1
#val58:30
#val59:1
#val60:30
#func29:CQuarnSrchSelSw( _val20, 1, _val45, &_val65)
#func31:CQuarnSrchSelSw( _val21, _val65, _val47, &_val66)
#func32:CQuarnSrchSelSw( _val22, _val66, _val49, &_val67)
#func33:CQuarnSrchSelSw( _val23, _val67, _val51, &_val68)
#func34:CQuarnSrchSelSw( _val24, _val68, _val53, &_val69)
#func35:CQuarnSrchSelSw( _val25, _val69, _val55, &_val70)
#func36:CQuarnSrchSelSw( _val26, _val70, _val57, &_val71)
#func37:CQuarnSrchSelSw( _val27, _val71, _val59, &_val72)
#func38:CQuarnSrchSelSw( _val20, 127, _val46, &_val73)
#func39:CQuarnSrchSelSw( _val21, _val73, _val48, &_val74)
#func40:CQuarnSrchSelSw( _val22, _val74, _val50, &_val75)
#func41:CQuarnSrchSelSw( _val23, _val75, _val52, &_val76)
#func42:CQuarnSrchSelSw( _val24, _val76, _val54, &_val77)
#func43:CQuarnSrchSelSw( _val25, _val77, _val56, &_val78)
#func44:CQuarnSrchSelSw( _val26, _val78, _val58, &_val79)
#func45:CQuarnSrchSelSw( _val27, _val79, _val60, &_val80)
#val63:1
#val64:127
#val61:(_val7 - _val63) * (_val80 - _val72) / (_val64 - _val63) + _val72
#func30:CQuarnSrchLim( _val61, _val72, _val80, &_val12)
#prob:1
#exp1:CQuarnExpCreNote( 1{_thisEvnt},0,0,_val9,_val11,_val12)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "生成Key", _val11)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "生成Velo", _val12)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "生成Dur", _val9)
@107
#set:107
#name:strVeloChordNum
#dir:0
#val1:0
#val5:-6
#val6:-9
#val7:-12
#val8:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val8)
#sub19( _thisEvnt, &_val9)
#sub20( _thisEvnt, &_evnt1, &_evnt2)
#func7:CQuarnSrchValCmp( _val9, 1, 0, &_val11)
#func8:CQuarnSrchValCmp( _val9, 2, 0, &_val12)
#func9:CQuarnSrchValCmp( _val9, 3, 0, &_val13)
#func10:CQuarnSrchValMore( _val9, 3, &_val14)
#func4:CQuarnSrchClrAllArrayEvnt()
#func5:CQuarnSrchPutArrayEvntAreaEvnt( _evnt1, _evnt2, &_val10)
#func6:CQuarnSrchGetArrayEvnt( 0 , &_evnt3)
#func1:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val2)
#val3:_val2 + (_val1*_val11) + (_val5*_val12) + (_val6*_val13) + (_val7*_val14)
#func2:CQuarnSrchPutNoteInfo( _evnt3, 3, _val3)
#func11:CQuarnSrchGetArrayEvnt( 1 , &_evnt4)
#func12:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val15)
#val16:_val15 + (_val5*_val12) + (_val6*_val13) + (_val7*_val14)
#func13:CQuarnSrchPutNoteInfo( _evnt4, 3, _val16)
#func14:CQuarnSrchGetArrayEvnt( 2 , &_evnt5)
#func15:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val4)
#val17:_val4 + (_val6*_val13) + (_val7*_val14)
#func16:CQuarnSrchPutNoteInfo( _evnt5, 3, _val17)
#func17:CQuarnSrchGetArrayEvnt( 3 , &_evnt6)
#func18:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val18)
#val19:_val18 + (_val6*_val13) + (_val7*_val14)
#func19:CQuarnSrchPutNoteInfo( _evnt6, 3, _val19)
#func20:CQuarnSrchGetArrayEvnt( 4 , &_evnt7)
#func21:CQuarnSrchGetNoteInfo( _evnt7, 3, &_val20)
#val21:_val20 + (_val6*_val13) + (_val7*_val14)
#func22:CQuarnSrchPutNoteInfo( _evnt7, 3, _val21)
#func23:CQuarnSrchGetArrayEvnt( 5 , &_evnt8)
#func24:CQuarnSrchGetNoteInfo( _evnt8, 3, &_val22)
#val23:_val22 + (_val6*_val13) + (_val7*_val14)
#func25:CQuarnSrchPutNoteInfo( _evnt8, 3, _val23)
#func26:CQuarnSrchGetArrayEvnt( 6 , &_evnt9)
#func27:CQuarnSrchGetNoteInfo( _evnt9, 3, &_val24)
#val25:_val24 + (_val6*_val13) + (_val7*_val14)
#func28:CQuarnSrchPutNoteInfo( _evnt9, 3, _val25)
#func29:CQuarnSrchGetArrayEvnt( 7 , &_evnt10)
#func30:CQuarnSrchGetNoteInfo( _evnt10, 3, &_val26)
#val27:_val26 + (_val6*_val13) + (_val7*_val14)
#func31:CQuarnSrchPutNoteInfo( _evnt10, 3, _val27)
#prob:1
@193
#set:193
#name:EvaPhraseStart1
#dir:0
#val22: 0.13
#val23:11
#val32:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val33:_thisEvnt.Time + 20
#func30:CQuarnSrchTimeToMeas( _val33, &_str1)
#func32:CQuarnSrchMeasToTick( _str1, &_val34)
#func34:CQuarnSrchValCmp( _val34, 0, 20, &_val35)
#val36:_val32 * _val35
#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)
#val2:_evnt1.Prob19
#func3:CQuarnSrchValMore( _val2, _val22, &_val4)
#func4:CQuarnSrchSelSw( _val3, 1, _val4, &_val5)
#func20:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)
#func21:CQuarnSrchGetChord( _evnt1, &_ary2, &_val7)
#func5:CQuarnSrchValMore( _val6, _val7, &_val8)
#func6:CQuarnSrchGetHarmo( _thisEvnt, &_ary3, &_val25)
#func22:CQuarnSrchGetExvAry( _ary3, _ary1, &_ary4, &_val26)
#func25:CQuarnSrchClrAllArrayEvnt()
#func26:CQuarnSrchPutArrayEvntAry( _ary4, &_val28)
#func23:CQuarnSrchRmvArrayEvntType( 1, _thisEvnt.Time, &_val27)
#func29:CQuarnSrchValMore( _val27, 0, &_val31)
#func24:CQuarnSrchSortArrayEvntType( 3, &_val30)
#func27:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#func28:CQuarnSrchValMore( _evnt2.Time, _evnt1.Time, &_val29)
#val9:_val31 * _val29
#func7:CQuarnSrchClrAllArrayEvnt()
#func8:CQuarnSrchPutArrayEvntAry( _ary1, &_val10)
#func9:CQuarnSrchSortArrayEvntType( 1, &_val11)
#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt4)
#val14:_evnt4.Key
#func11:CQuarnSrchClrAllArrayEvnt()
#func12:CQuarnSrchPutArrayEvntAry( _ary2, &_val12)
#func13:CQuarnSrchSortArrayEvntType( 1, &_val13)
#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt7)
#val15:_evnt7.Key
#val16:_val14 - _val15
#val17:_val15 - _val14
#func15:CQuarnSrchValMore( _val16, 0, &_val18)
#func16:CQuarnSrchSelSw( _val18, _val17, _val16, &_val19)
#func17:CQuarnSrchValMore( _val19, _val23, &_val20)
#func19:CQuarnSrchValCmp( _val16, 0,0, &_val24)
#val21:_val5 + _val8 + _val9 + _val20 + _val24 +_val36
#func18:CQuarnSrchBreak( _val21)
#prob:1.00
@194
#set:194
#name:EvaPhraseStart2
#dir:0
#val8: 1.40
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)
#func3:CQuarnSrchProbWrkNext( 127, &_evnt2, &_val6)
#func8:CQuarnSrchBreak( _val6)
#func15:CQuarnSrchProbWrkPre2( 127,_evnt1, &_evnt3, &_val17)
#func16:CQuarnSrchBreak( _val17)
#val12:_thisEvnt.Prob22 + 20
#sub10(  _thisEvnt,_evnt2, _val12, &_val13)
#sub10(  _evnt1,_thisEvnt, _val12, &_val14)
#val15:_val13 * _val14
#func6:CQuarnSrchBreak( _val15)
#val2:_evnt1.Prob19
#val4:_thisEvnt.Prob19
#val5:_evnt3.Prob19
#func9:CQuarnSrchLim( _val2, 0, 200, &_val20)
#func10:CQuarnSrchLim( _val4, 0, 200, &_val21)
#func11:CQuarnSrchLim( _val5, 0, 200, &_val22)
#func12:CQuarnSrchValMore( _val21, 0.1, &_val23)
#func13:CQuarnSrchValMore( _val22, 0.1, &_val24)
#val25:_val23 * _val24
#func14:CQuarnSrchBreak( _val25)
#val7:_val21 * _val8
#val9:_val22 * _val8
#func4:CQuarnSrchValMore( _val20, _val7, &_val10)
#func5:CQuarnSrchValMore( _val20, _val9, &_val11)
#val16:_val10 * _val11
#func7:CQuarnSrchBreak( _val16)
#prob:1.00
@195
#set:195
#name:EvaPhraseStart3
#dir:0
#val50:83
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#func26:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val7)
#func24:CQuarnSrchValLess( _val7, 2, &_val12)
#func6:CQuarnSrchBreak( _val12)
#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)
#func4:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val2)
#func3:CQuarnSrchProbWrkNext( 127, &_evnt3, &_val6)
#func5:CQuarnSrchProbWrkNext2( 127, _evnt3, &_evnt4, &_val4)
#val5:_val3 * _val2 * _val6 * _val4
#func8:CQuarnSrchBreak( _val5)
#func27:CQuarnSrchGetChord( _evnt1, &_ary2, &_val8)
#func28:CQuarnSrchGetChord( _evnt2, &_ary3, &_val9)
#func29:CQuarnSrchGetChord( _evnt3, &_ary4, &_val10)
#func30:CQuarnSrchGetChord( _evnt4, &_ary5, &_val11)
#func9:CQuarnSrchValLess( _val8, 2, &_val13)
#func10:CQuarnSrchValLess( _val9, 2, &_val14)
#func11:CQuarnSrchValLess( _val10, 2, &_val15)
#func7:CQuarnSrchValLess( _val11, 2, &_val16)
#val17:_val13 * _val14 * _val15 * _val16
#func12:CQuarnSrchBreak( _val17)
#sub10(  _evnt2, _evnt1, _val50, &_val18)
#sub10(  _evnt1, _thisEvnt, _val50, &_val19)
#sub10(  _thisEvnt, _evnt3, _val50, &_val20)
#sub10(  _evnt3, _evnt4, _val50, &_val21)
#func25:CQuarnSrchProbWrkNext2( 127, _evnt4, &_evnt5, &_val52)
#sub10(  _evnt4, _evnt5, _val50, &_val53)
#val22:_val18 * _val19 * _val20 * _val21 * _val53
#func13:CQuarnSrchBreak( _val22)
#val23:_thisEvnt.Prob193
#val24:_evnt1.Prob193
#val25:_evnt2.Prob193
#val26:_evnt3.Prob193
#val27:_evnt4.Prob193
#val28:_thisEvnt.Prob194
#val29:_evnt1.Prob194
#val30:_evnt2.Prob194
#val31:_evnt3.Prob194
#val32:_evnt4.Prob194
#val33:_val23 + _val24 + _val25 + _val26 + _val27 + _val28 + _val29 + _val30 + _val31 + _val32
#func14:CQuarnSrchValLess( _val33, 1, &_val34)
#func15:CQuarnSrchBreak( _val34)
#val35:_thisEvnt.Key
#val36:_evnt1.Key
#val37:_evnt2.Key
#val38:_evnt3.Key
#val39:_evnt4.Key
#func16:CQuarnSrchValMore( _val37,_val36, &_val40) 
#func17:CQuarnSrchValMore( _val36,_val35, &_val41) 
#func18:CQuarnSrchValMore( _val38,_val35, &_val42) 
#func19:CQuarnSrchValMore( _val39,_val38, &_val43) 
#val48:_val40 * _val41 * _val42 * _val43
#func20:CQuarnSrchValLess( _val37,_val36, &_val44) 
#func21:CQuarnSrchValLess( _val36,_val35, &_val45) 
#func22:CQuarnSrchValLess( _val38,_val35, &_val46) 
#func23:CQuarnSrchValLess( _val39,_val38, &_val47) 
#val49:_val44 * _val45 * _val46 * _val47
#val51:_val48 + _val49
#prob:_val51
@196
#set:196
#name:EvaPhraseStart4
#dir:0
#val26: 0.80
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val2:_thisEvnt.Time + 20
#func2:CQuarnSrchTimeToMeas( _val2, &_str1)
#func3:CQuarnSrchMeasToBeat( _str1, &_val3)
#func4:CQuarnSrchMeasToTick( _str1, &_val4)
#func5:CQuarnSrchValCmp( _val3, 1, 0, &_val5)
#func6:CQuarnSrchValCmp( _val4, 0, 20, &_val6)
#val7:_val5 * _val6
#func7:CQuarnSrchBreak( _val7)
#func8:CQuarnSrchMstrMeter( _val2, &_val8, &_val9)
#func9:CQuarnSrchPow( 2, _val9, &_val10)
#val11:1920 / _val10
#val12:_val8 * _val11
#val16:_val2 - (_val12 * _val26)
#val13:_val2 + (_val12 * (1 - _val26))
#func19:CQuarnSrchClrAllArrayEvnt()
#func11:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val16, _val13, &_val14)
#func10:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val15)
#func12:CQuarnSrchRmvArrayEvntProb( 1, 193, &_val17)
#func13:CQuarnSrchRmvArrayEvntProb( 1, 194, &_val18)
#func14:CQuarnSrchRmvArrayEvntProb( 1, 195, &_val19)
#func16:CQuarnSrchValLess( _val17, _val15, &_val22)
#func17:CQuarnSrchValLess( _val18, _val15, &_val23)
#func18:CQuarnSrchValLess( _val19, _val15, &_val24)
#val20:_val22 + _val23 + _val24
#func15:CQuarnSrchValLess( _val20, 1, &_val21)
#func22:CQuarnSrchBreak( _val21)
#func20:CQuarnSrchValMore( _val15, 23, &_val25)
#func21:CQuarnSrchBreak( _val25)
#prob:1
@197
#set:197
#name:EvaPhraseStart5
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val15: 2.00
#func2:CQuarnSrchProbWrkPre( 193, &_evnt1, &_val2)
#func3:CQuarnSrchProbWrkPre( 194, &_evnt2, &_val3)
#func4:CQuarnSrchProbWrkPre( 195, &_evnt3, &_val4)
#func5:CQuarnSrchProbWrkPre( 196, &_evnt4, &_val5)
#func22:CQuarnSrchProbWrkPre( 197, &_evnt6, &_val20)
#func27:CQuarnSrchProbWrkPre( 137, &_evnt7, &_val23)
#func29:CQuarnSrchProbWrkPre( 496, &_evnt8, &_val24)
#func6:CQuarnSrchClrAllArrayEvnt()
#func7:CQuarnSrchPutArrayEvntType( _val2, 0, _evnt1)
#func8:CQuarnSrchPutArrayEvntType( _val3, 1, _evnt2)
#func9:CQuarnSrchPutArrayEvntType( _val4, 2, _evnt3)
#func10:CQuarnSrchPutArrayEvntType( _val5, 3, _evnt4)
#func28:CQuarnSrchPutArrayEvntType( _val23, 4, _evnt7)
#func23:CQuarnSrchPutArrayEvntType( _val20, 5, _evnt6)
#func30:CQuarnSrchPutArrayEvntType( _val24, 6, _evnt8)
#func11:CQuarnSrchSortArrayEvntType( 3, &_val6)
#func25:CQuarnSrchBreak( _val6)
#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt5)
#val7:_thisEvnt.Time-_evnt5.Time
#func13:CQuarnSrchValMore( _val7, 959, &_val8)
#func26:CQuarnSrchBreak( _val8)
#func15:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _evnt5, 0, _evnt5.Time, _thisEvnt.Time, &_val9)
#func17:CQuarnSrchEvaArrayEvntRng( 8, &_val10)
#func18:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val11)
#val12:_val10 / 127
#func24:CQuarnSrchLim( _val12,  0.70,  1.00, &_val22)
#val13:_val11 / 16
#func14:CQuarnSrchLim( _val13,  0.70,  1.20, &_val21)
#val14:959 + (960 * _val22 / _val21 * _val15)
#func19:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val16)
#val17:_val16 / 120
#val18:_val14 * _val17
#func20:CQuarnSrchValMore( _val7, _val18, &_val19)
#func21:CQuarnSrchBreak( _val19)
#prob:1
@197c3
#set:197
#name:EvaPhraseStart5
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val15: 2.00
#func2:CQuarnSrchProbWrkPre( 193, &_evnt1, &_val2)
#func3:CQuarnSrchProbWrkPre( 194, &_evnt2, &_val3)
#func4:CQuarnSrchProbWrkPre( 195, &_evnt3, &_val4)
#func5:CQuarnSrchProbWrkPre( 196, &_evnt4, &_val5)
#func22:CQuarnSrchProbWrkPre( 197, &_evnt6, &_val20)
#func29:CQuarnSrchProbWrkPre( 496, &_evnt8, &_val24)
#func6:CQuarnSrchClrAllArrayEvnt()
#func7:CQuarnSrchPutArrayEvntType( _val2, 0, _evnt1)
#func8:CQuarnSrchPutArrayEvntType( _val3, 1, _evnt2)
#func9:CQuarnSrchPutArrayEvntType( _val4, 2, _evnt3)
#func10:CQuarnSrchPutArrayEvntType( _val5, 3, _evnt4)
#func23:CQuarnSrchPutArrayEvntType( _val20, 4, _evnt6)
#func30:CQuarnSrchPutArrayEvntType( _val24, 5, _evnt8)
#func11:CQuarnSrchSortArrayEvntType( 3, &_val6)
#func25:CQuarnSrchBreak( _val6)
#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt5)
#val7:_thisEvnt.Time-_evnt5.Time
#func13:CQuarnSrchValMore( _val7, 959, &_val8)
#func26:CQuarnSrchBreak( _val8)
#func15:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _evnt5, 0, _evnt5.Time, _thisEvnt.Time, &_val9)
#func17:CQuarnSrchEvaArrayEvntRng( 8, &_val10)
#func18:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val11)
#val12:_val10 / 127
#func24:CQuarnSrchLim( _val12,  0.70,  1.00, &_val22)
#val13:_val11 / 16
#func14:CQuarnSrchLim( _val13,  0.70,  1.20, &_val21)
#val14:959 + (960 * _val22 / _val21 * _val15)
#func19:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val16)
#val17:_val16 / 120
#val18:_val14 * _val17
#func20:CQuarnSrchValMore( _val7, _val18, &_val19)
#func21:CQuarnSrchBreak( _val19)
#prob:1
@198
#set:198
#name:PhraseStart
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val2:_thisEvnt.Prob193
#val3:_thisEvnt.Prob194
#val4:_thisEvnt.Prob195
#val5:_thisEvnt.Prob196
#val6:_thisEvnt.Prob197
#val10:_thisEvnt.Prob496
#val9:_thisEvnt.Prob137
#val7:_val2 + _val3 + _val4 + _val5 + _val6 + _val9 + _val10
#func2:CQuarnSrchValMore( _val7, 0, &_val8)
#prob:_val8
@198c3
#set:198
#name:PhraseStart
#dir:0
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#val2:_thisEvnt.Prob193
#val3:_thisEvnt.Prob194
#val4:_thisEvnt.Prob195
#val5:_thisEvnt.Prob196
#val6:_thisEvnt.Prob197
#val10:_thisEvnt.Prob496
#val7:_val2 + _val3 + _val4 + _val5 + _val6 + _val10
#func2:CQuarnSrchValMore( _val7, 0, &_val8)
#prob:_val8
@199
#set:199
#name:Change_p_mf_f
#dir:0
#val13:61
#val27:100
#val40:121
#val29:60
#val23:59
#val30:0
#val1:_thisEvnt.Prob198
#val17:_thisEvnt.Prob127
#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val14)
#val15:_evnt2.Prob198
#val22:(1 - _val17) * _val15 * _val14
#val16:(_val1 * _val17) + _val22
#func6:CQuarnSrchBreak( _val16)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#val6:_thisEvnt.Prob22
#val3:_val6 *  0.51 * (_val5 / 120)
#sub10(  _thisEvnt, _evnt1, _val3, &_val153)
#func38:CQuarnSrchSelSw( _val2, 0, _val153, &_val4)
#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)
#func4:CQuarnSrchPow( 2, _val10, &_val11)
#val12:1920 / _val11
#val7:_val9 * _val12
#sub10(  _thisEvnt, _evnt1, _val7, &_val8)
#val18:_thisEvnt.Velo
#func7:CQuarnSrchValLess( _val18, _val13, &_val25)
#func11:CQuarnSrchSelEvntSw( _val17, _evnt2, _thisEvnt, &_evnt3)
#val24:_evnt3.Prob137
#func12:CQuarnSrchSelSw( _val24, _val25, 0, &_val19)
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#func16:CQuarnSrchValMore( _val28, _val27, &_val39)
#val41:_thisEvnt.Dur
#val42: _val40 * ( _val5 / 120)
#func20:CQuarnSrchValLess( _val41, _val42, &_val43)
#func17:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val35)
#val36:_evnt4.Time
#val37:_val36 - (_thisEvnt.Time +_val41)
#val38: _val29 * ( _val5 /120)
#func18:CQuarnSrchValMore( _val37, _val38, &_val45)
#val44: _val39 * _val43 * _val45
#val31:_thisEvnt.Key
#func15:CQuarnSrchValMore( _val31, _val23,  &_val33)
#val32:_val30 * _val33 * (1 - _val19)
#val34:(_val4 * (1 - _val19)) + _val32 + _val44
#func8:CQuarnSrchPutNoteInfoType( _val34, _thisEvnt, 6, 3)
#val20:(1 - (_val4 * (1 - _val19))) * (1 - _val32) * (1- _val44)
#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 2)
#val21:(1 - _val8) * _val19 * (1 - _val32) * (1 - _val44)
#func10:CQuarnSrchPutNoteInfoType( _val21, _thisEvnt, 6, 1)
#prob:1
@199c0
#set:199
#name:Change_p_mf_f
#dir:0
#val13:61
#val23:59
#val30:0
#val1:_thisEvnt.Prob198
#val17:_thisEvnt.Prob127
#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val14)
#val15:_evnt2.Prob198
#val22:(1 - _val17) * _val15 * _val14
#val16:(_val1 * _val17) + _val22
#func6:CQuarnSrchBreak( _val16)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#val6:_thisEvnt.Prob22
#val3:_val6 *  0.51 * (_val5 / 120)
#sub10(  _thisEvnt, _evnt1, _val3, &_val153)
#func38:CQuarnSrchSelSw( _val2, 0, _val153, &_val4)
#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)
#func4:CQuarnSrchPow( 2, _val10, &_val11)
#val12:1920 / _val11
#val7:_val9 * _val12
#sub10(  _thisEvnt, _evnt1, _val7, &_val8)
#val18:_thisEvnt.Velo
#func7:CQuarnSrchValLess( _val18, _val13, &_val19)
#val31:_thisEvnt.Key
#func15:CQuarnSrchValMore( _val31, _val23,  &_val33)
#val32:_val30 * _val33 * (1 - _val19)
#val34:(_val4 * (1 - _val19)) + _val32
#func8:CQuarnSrchPutNoteInfoType( _val34, _thisEvnt, 6, 3)
#val20:(1 - (_val4 * (1 - _val19))) * (1 - _val32)
#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 2)
#val21:(1 - _val8) * _val19 * (1 - _val32)
#func10:CQuarnSrchPutNoteInfoType( _val21, _thisEvnt, 6, 1)
#prob:1
@199c3
#set:199
#name:Change_p_mf_f
#dir:0
#val13:41
#val23:59
#val30:1
#val1:_thisEvnt.Prob198
#val17:_thisEvnt.Prob127
#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val14)
#val15:_evnt2.Prob198
#val22:(1 - _val17) * _val15 * _val14
#val16:(_val1 * _val17) + _val22
#func6:CQuarnSrchBreak( _val16)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#val6:_thisEvnt.Prob22
#val3:_val6 *  0.51 * (_val5 / 120)
#sub10(  _thisEvnt, _evnt1, _val3, &_val153)
#func38:CQuarnSrchSelSw( _val2, 0, _val153, &_val4)
#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)
#func4:CQuarnSrchPow( 2, _val10, &_val11)
#val12:1920 / _val11
#val7:_val9 * _val12
#sub10(  _thisEvnt, _evnt1, _val7, &_val8)
#val18:_thisEvnt.Velo
#func7:CQuarnSrchValLess( _val18, _val13, &_val19)
#val31:_thisEvnt.Key
#func15:CQuarnSrchValMore( _val31, _val23,  &_val33)
#val32:_val30 * _val33 * (1 - _val19)
#val34:(_val4 * (1 - _val19)) + _val32
#func8:CQuarnSrchPutNoteInfoType( _val34, _thisEvnt, 6, 3)
#val20:(1 - (_val4 * (1 - _val19))) * (1 - _val32)
#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 2)
#val21:(1 - _val8) * _val19 * (1 - _val32)
#func10:CQuarnSrchPutNoteInfoType( _val21, _thisEvnt, 6, 1)
#prob:1
@199c4
#set:199
#name:Change_mp_mf_f
#dir:0
#val13:61
#val1:_thisEvnt.Prob198
#val17:_thisEvnt.Prob127
#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val14)
#val15:_evnt2.Prob198
#val22:(1 - _val17) * _val15 * _val14
#val16:(_val1 * _val17) + _val22
#func6:CQuarnSrchBreak( _val16)
#val150:_thisEvnt.Dur
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#val6:_thisEvnt.Prob22
#val3:_val6 * 7/6
#sub10(  _thisEvnt, _evnt1, _val3, &_val153)
#func38:CQuarnSrchSelSw( _val2, 0, _val153, &_val4)
#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)
#func4:CQuarnSrchPow( 2, _val10, &_val11)
#val12:1920 / _val11
#val7:_val9 * _val12
#sub10(  _thisEvnt, _evnt1, _val7, &_val8)
#val18:_thisEvnt.Velo
#func7:CQuarnSrchValLess( _val18, _val13, &_val19)
#val20:1-_val4
#val23:40
#val24:44
#val25:49
#val26:57
#val27:80
#val28:55
#val29:15
#val30:10
#val31:3
#val32:(_val23-_thisEvnt.Key)/12
#val33:(1+(_val32*_val32))*_val27
#val34:_val27 + ((_thisEvnt.Key - _val23)*(_val28 -_val27)/(_val24 -_val23))
#val35:_val28 + ((_thisEvnt.Key - _val24)*(_val29 -_val28)/(_val25 -_val24))
#val36:_val30
#val37:_val31
#func11:CQuarnSrchKeyMore( _thisEvnt, _val23, &_val38)
#func12:CQuarnSrchKeyMore( _thisEvnt, _val24, &_val39)
#func13:CQuarnSrchKeyMore( _thisEvnt, _val25, &_val40)
#func14:CQuarnSrchKeyMore( _thisEvnt, _val26, &_val41)
#val42:((1-_val38)*_val33)+(_val38*(1-_val39)*_val34)+(_val39*(1-_val40)*_val35)+(_val40*(1-_val41)*_val36)+(_val41*_val37)
#val43:4*_val42*_val5/120
#val145:_val150/2
#val146:_val150/5
#val147:_val150/3
#val148:_val6*3/2
#val149:_val6/4
#func36:CQuarnSrchValLess( _val150, _val149, &_val151)
#func37:CQuarnSrchValLess( _val150, _val148, &_val152)
#val134:(_val145*_val151) + (_val146*(1-_val151)*_val152) + (_val147*(1-_val152))
#func31:CQuarnSrchValLess( _val43, _val134, &_val135)
#val21:(1 - _val8) * _val19
#val139:_val21 * _val135
#func10:CQuarnSrchPutNoteInfoType( _val139, _thisEvnt, 6, 1)
#val44:40
#val45:49
#val46:55
#val47:40
#val48:20
#val49:10
#val50:5
#val51:(_val44-_thisEvnt.Key)/12
#val52:(1+(_val51*_val51))*_val47
#val53:_val47 + ((_thisEvnt.Key - _val44)*(_val48 -_val47)/(_val45 -_val44))
#val54:_val49
#val55:_val50
#func15:CQuarnSrchKeyMore( _thisEvnt, _val44, &_val56)
#func16:CQuarnSrchKeyMore( _thisEvnt, _val45, &_val57)
#func17:CQuarnSrchKeyMore( _thisEvnt, _val46, &_val58)
#val59:((1-_val56)*_val52)+(_val56*(1-_val57)*_val53)+(_val57*(1-_val58)*_val54)+(_val58*_val55)
#val60:4*_val59*_val5/120
#func32:CQuarnSrchValLess( _val60, _val134, &_val136)
#val140:((_val4*(1-_val21)) + (_val21*(1-_val135)))
#val141:_val140 * _val136
#func9:CQuarnSrchPutNoteInfoType( _val141, _thisEvnt, 6, 2)
#val61:50
#val62:52
#val63:95
#val64:15
#val65:14
#val66:8
#val67:2
#val68:(_val61-_thisEvnt.Key)/12
#val69:(1+(_val68*_val68))*_val64
#val70:_val65
#val71:_val66 + ((_thisEvnt.Key - (_val62 +1))*(_val67 -_val66)/(_val63 -(_val62 +1)))
#func18:CQuarnSrchKeyMore( _thisEvnt, _val61, &_val72)
#func19:CQuarnSrchKeyMore( _thisEvnt, _val62, &_val73)
#func20:CQuarnSrchKeyMore( _thisEvnt, _val63, &_val74)
#val75:((1-_val72)*_val69)+(_val72*(1-_val73)*_val70)+(_val73*_val71)
#val76:4*_val75*_val5/120
#func33:CQuarnSrchValLess( _val76, _val134, &_val137)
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
#func21:CQuarnSrchKeyMore( _thisEvnt, _val77, &_val120)
#func22:CQuarnSrchKeyMore( _thisEvnt, _val78, &_val121)
#func23:CQuarnSrchKeyMore( _thisEvnt, _val79, &_val122)
#func24:CQuarnSrchKeyMore( _thisEvnt, _val80, &_val123)
#func25:CQuarnSrchKeyMore( _thisEvnt, _val81, &_val124)
#func26:CQuarnSrchKeyMore( _thisEvnt, _val82, &_val125)
#func27:CQuarnSrchKeyMore( _thisEvnt, _val83, &_val126)
#func28:CQuarnSrchKeyMore( _thisEvnt, _val84, &_val127)
#func29:CQuarnSrchKeyMore( _thisEvnt, _val85, &_val128)
#func30:CQuarnSrchKeyMore( _thisEvnt, _val86, &_val129)
#val130:((1-_val120)*_val109)+(_val120*(1-_val121)*_val110)+(_val121*(1-_val122)*_val111)+(_val122*(1-_val123)*_val112)+(_val123*(1-_val124)*_val113)
#val131:((_val124*(1-_val125)*_val114)+(_val125*(1-_val126)*_val115)+(_val126*(1-_val127)*_val116)+(_val127*(1-_val128)*_val117))
#val132:(_val130+_val131+(_val128*(1-_val129)*_val118)+(_val129*_val119))
#val133:4*_val132*_val5/120
#func34:CQuarnSrchValLess( _val150, _val133, &_val138)
#val142:_val140 * (1-_val136)
#val143:((_val20*(1-_val21)) + _val142) * _val137 * _val138
#func35:CQuarnSrchPutNoteInfoType( _val143, _thisEvnt, 6, 5)
#val144:((_val20*(1-_val21)) + _val142)*(1-(_val137 * _val138))
#func8:CQuarnSrchPutNoteInfoType( _val144, _thisEvnt, 6, 3)
#prob:1
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "mpのAtckTime", _val43)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "mfのAtckTime", _val60)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "fallのAtckTime", _val76)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "fallのSusTime", _val133)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "mp条件の一つ", _val8)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "mf条件の一つ", _val4)
@199c5
#set:199
#name:ChangeHmmAaa
#dir:0
#val27:115
#val40:1940
#val29:60
#val46:1
#val26:480
#val1:_thisEvnt.Prob198
#val17:_thisEvnt.Prob127
#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val14)
#val15:_evnt2.Prob198
#val22:(1 - _val17) * _val15 * _val14
#val16:(_val1 * _val17) + _val22
#func6:CQuarnSrchBreak( _val16)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val2)
#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)
#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)
#func4:CQuarnSrchPow( 2, _val10, &_val11)
#val12:1920 / _val11
#val7:_val9 * _val12
#sub10(  _thisEvnt, _evnt4, _val7, &_val8)
#val18:_thisEvnt.Velo
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#func16:CQuarnSrchValMore( _val28, _val27, &_val39)
#val41:_thisEvnt.Dur
#val42: _val40 * ( _val5 / 120)
#func20:CQuarnSrchValLess( _val41, _val42, &_val43)
#val47: _val26 * ( _val5 / 120)
#val50: _evnt4.Time - _thisEvnt.Time
#func22:CQuarnSrchIsEvnt( _evnt4, &_val55)
#func21:CQuarnSrchSelSw( _val55, 1, _val50, &_val51)
#func13:CQuarnSrchValMore( _val51, _val47, &_val48)
#func19:CQuarnSrchSelSw( _val46, 1, _val48, &_val49)
#val36:_evnt4.Time
#val37:_val36 - (_thisEvnt.Time +_val41)
#val38: _val29 * ( _val5 /120)
#func18:CQuarnSrchValMore( _val37, _val38, &_val45)
#val44: _val39 * _val43 * _val45 * _val49
#func8:CQuarnSrchPutNoteInfoType( _val44, _thisEvnt, 6, 6)
#val20: 1- _val44
#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 1)
#prob:1
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "127", _val1)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "ToNext", _val51)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pitch1", _val45)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "閾値", _val38)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "sukima", _val37)
@296
#set:296
#name:UpperKeyC6
#dir:0
#val2:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchClrAllArrayEvnt()
#func8:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)
#func2:CQuarnSrchPutArrayEvntAry( _ary1, &_val1)
#func3:CQuarnSrchSortArrayEvntType( 1, &_val3)
#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#func9:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val4)
#func5:CQuarnSrchValMore( _val4, 95, &_val5)
#func7:CQuarnSrchBreak( _val5)
#prob:1
@297
#set:297
#name:UpperKeyC6Start
#dir:0
#val1:_thisEvnt.Prob296
#func6:CQuarnSrchBreak( _val1)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)
#val3:_evnt1.Prob296
#val4:((1 - _val3) * _val2) + (1 - _val2)
#func2:CQuarnSrchBreak( _val4)
#func3:CQuarnSrchProNum(_thisEvnt, &_val7, &_val5, &_val6)
#val8:-1
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "OriginalProNo", _val7)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "MSB", _val5)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "LSB", _val6)
#exp1:CQuarnExpInitPro3( 1{_thisEvnt}, _val8, _val5, _val6, _val7)
#prob:1
@298
#set:298
#name:UpperKeyC6End
#dir:0
#val1:_thisEvnt.Prob296
#func6:CQuarnSrchBreak( _val1)
#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#val3:_evnt1.Prob296
#val4:(1 - _val3) * _val2
#func2:CQuarnSrchBreak( _val4)
#func3:CQuarnSrchProNumOfLumo(&_val7, &_val5, &_val6)
#val8:-1 * -1
#evnt2:_evnt1.WrkPre
#func14:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val10)
#val9:_val10 + _val8 - _evnt2.Time
#exp2:CQuarnExpDebug_i2(1{_evnt2}, "LumoProNo", _val7)
#exp3:CQuarnExpDebug_i2(1{_evnt2}, "MSB", _val5)
#exp4:CQuarnExpDebug_i2(1{_evnt2}, "LSB", _val6)
#exp1:CQuarnExpInitPro3( 1{_evnt2}, _val9, _val5, _val6, _val7)
#prob:1
#exp5:CQuarnExpDebug_i2(1{_evnt2}, "PG生成時刻", _val10)
#exp6:CQuarnExpDebug_i2(1{_evnt2}, "PG生成時間差", _val9)
@299
#set:299
#name:CheckRangeUpperKeyC6
#dir:0
#val3:_thisEvnt.Prob127
#val4:_thisEvnt.Prob296
#func2:CQuarnSrchProbWrkPre2( 127,_thisEvnt, &_evnt1, &_val2) ;
#val1:_evnt1.Prob296
#val5:((1 - _val4) * _val3) + ((1 - _val1)*(1 - _val3))
#prob:_val5
@452
#set:452
#name:EvaSpicato
#dir:0
#val30:0
#val39:0
#val22:_thisEvnt.Prob299
#func20:CQuarnSrchBreak( _val22)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val35)
#val36:1 - _val35
#func25:CQuarnSrchBreak( _val36)
#val37:_thisEvnt.Prob458
#val38:1 - _val37
#func26:CQuarnSrchBreak( _val38)
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:650 * _val23 / 120
#val2:_thisEvnt.Dur
#func5:CQuarnSrchValLess( _val2, _val25, &_val4)
#func7:CQuarnSrchBreak( _val4)
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)
#val1:_evnt1.Time - _thisEvnt.Time
#val3:_val1 *  0.70
#func4:CQuarnSrchValLess( _val2, _val3, &_val5)
#val21:_val5 + (1 - _val19)
#val40:_thisEvnt.Prob198
#func8:CQuarnSrchProbWrkPre( 198, &_evnt5, &_val41)
#val46:_evnt5.Prob498
#val45:_thisEvnt.Prob498
#func28:CQuarnSrchSelSw( _val40, _val46, _val45, &_val42)
#val43: _val39 * _val42
#val44: _val21 + _val43
#func32:CQuarnSrchBreak( _val44)
#val8:_thisEvnt.Prob127
#func9:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)
#val10:_thisEvnt.Time - _evnt2.Time
#func10:CQuarnSrchProbWrkPre2( 127,_evnt2, &_evnt3, &_val11)
#val12:_thisEvnt.Time-_evnt3.Time
#func11:CQuarnSrchSelSw( _val8, _val12, _val10, &_val13)
#func6:CQuarnSrchValMore( _val13,460, &_val6)
#func13:CQuarnSrchValMore( _val1,460, &_val16)
#func22:CQuarnSrchSelEvntSw( _val8, _evnt3, _evnt2, &_evnt4)
#val27:_evnt4.Prob19
#val26: 0.40
#func19:CQuarnSrchValMore( _val27, _val26, & _val28)
#func24:CQuarnSrchValLess( _val27, 0.13, & _val31)
#val32:_val31 * (1 - _val30)
#func14:CQuarnSrchSelType( _val28, _val6, _val16, &_val17)
#val14:(_val9 * _val8)+(_val11 * (1 - _val8))
#func18:CQuarnSrchSelType( 1, _val14, _val19, &_val24)
#func12:CQuarnSrchSelSw( _val24, 1, _val17, &_val33)
#val34:1 - _val32
#val15:_val33 * _val34
#func15:CQuarnSrchValMore( _val1,940, &_val18)
#val20:(_val18+(1-_val19))*_val6
#val48:1-_val20
#func2:CQuarnSrchSetSearched( _val48, _thisEvnt, 454)
#val7:1-_val15
#func3:CQuarnSrchSetSearched( _val7, _thisEvnt, 455)
#prob:1
#func17:CQuarnSrchSetSearched( _val34, _thisEvnt, 453)
#exp1:_val20:CQuarnExpDebug_i2( 1{_thisEvnt}, "ChangeGlissDownから", _val20)
#exp2:_val15:CQuarnExpDebug_i2( 1{_thisEvnt}, "ChangeSpicato_ffから", _val15)
#exp3:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, "ChangeSpicato_fから", _val7)
@452c5
#set:452
#name:EvaWowHee
#dir:0
#val30:0
#val39:0
#val29:1
#val47:_thisEvnt.Dur
#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val50)
#val51: 130 * _val50 / 120
#func16:CQuarnSrchValMore( _val47, _val51, & _val52)
#func29:CQuarnSrchSelSw( _val29, 1, _val52, &_val53)
#func27:CQuarnSrchBreak( _val53)
#val22:_thisEvnt.Prob299
#func20:CQuarnSrchBreak( _val22)
#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val35)
#val36:1 - _val35
#func25:CQuarnSrchBreak( _val36)
#val37:_thisEvnt.Prob458
#val38:1 - _val37
#func26:CQuarnSrchBreak( _val38)
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:1940 * _val23 / 120
#val2:_thisEvnt.Dur
#func5:CQuarnSrchValLess( _val2, _val25, &_val4)
#func7:CQuarnSrchBreak( _val4)
#func30:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)
#val1:_evnt1.Time - _thisEvnt.Time
#val3:_val1 *  0.70
#func4:CQuarnSrchValLess( _val2, _val3, &_val5)
#val21:_val5 + (1 - _val19)
#val40:_thisEvnt.Prob198
#func8:CQuarnSrchProbWrkPre( 198, &_evnt5, &_val41)
#val46:_evnt5.Prob498
#val45:_thisEvnt.Prob498
#func28:CQuarnSrchSelSw( _val40, _val46, _val45, &_val42)
#val43: _val39 * _val42
#val44: _val21 + _val43
#func32:CQuarnSrchBreak( _val44)
#val8:_thisEvnt.Prob127
#func9:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)
#val10:_thisEvnt.Time - _evnt2.Time
#func10:CQuarnSrchProbWrkPre2( 127,_evnt2, &_evnt3, &_val11)
#val12:_thisEvnt.Time-_evnt3.Time
#func11:CQuarnSrchSelSw( _val8, _val12, _val10, &_val13)
#func6:CQuarnSrchValMore( _val13,460, &_val6)
#func13:CQuarnSrchValMore( _val1,460, &_val16)
#func22:CQuarnSrchSelEvntSw( _val8, _evnt3, _evnt2, &_evnt4)
#val27:_evnt4.Prob19
#val26: 0.40
#func19:CQuarnSrchValMore( _val27, _val26, & _val28)
#func24:CQuarnSrchValLess( _val27, 0.13, & _val31)
#val32:_val31 * (1 - _val30)
#func14:CQuarnSrchSelType( _val28, _val6, _val16, &_val17)
#val14:(_val9 * _val8)+(_val11 * (1 - _val8))
#func18:CQuarnSrchSelType( 1, _val14, _val19, &_val24)
#func12:CQuarnSrchSelSw( _val24, 1, _val17, &_val33)
#val34:1 - _val32
#val15:_val33 * _val34
#func15:CQuarnSrchValMore( _val1,940, &_val18)
#val20:(_val18+(1-_val19))*_val6
#val48:1-_val20
#func2:CQuarnSrchSetSearched( _val48, _thisEvnt, 454)
#val7:1-_val15
#func3:CQuarnSrchSetSearched( _val7, _thisEvnt, 455)
#prob:1
#func17:CQuarnSrchSetSearched( _val34, _thisEvnt, 453)
#exp1:_val20:CQuarnExpDebug_i2( 1{_thisEvnt}, "ChangeGlissDownから", _val20)
#exp2:_val15:CQuarnExpDebug_i2( 1{_thisEvnt}, "ChangeSpicato_ffから", _val15)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "隙間ある", _val21)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "速弾", _val43)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "速弾き代用使用許容範囲", _val42)
#exp6:nSrch:_val19:CQuarnExpDebug_i2( 1{_evnt1}, "NotHarmo", 1)
#func34:CQuarnSrchIsEvnt( _evnt6, &_val49)
#exp7:nSrch:_val19:CQuarnExpDebug_i2( 1{_evnt1}, "ha-moLast", _val49)
@453
#set:453
#name:SpicatoSearched
#dir:0
#prob:1
#func1:CQuarnSrchSetSearched( 1, _thisEvnt, 454)
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 455)
#func3:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
@454
#set:454
#name:ChangeGlissDown
#dir:0
#sub25(1, 1, &_val1, &_val27)
#func1:CQuarnSrchBreak( _val1)
#prob:1
#val3:7
#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 455)
#func7:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 54)
#func17:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val3)
#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)
#val2:_thisEvnt.Dur
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "454_Dur", _val2)
@454c3
#set:454
#name:Error
#dir:0
#sub25(1, 1, &_val1, &_val27)
#func1:CQuarnSrchBreak( _val1)
#prob:1
#val3:0
#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 455)
#func7:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 54)
#func17:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val3)
#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)
#val2:_thisEvnt.Dur
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "454_Dur", _val2)
@454c5
#set:454
#name:ChangeWow
#dir:0
#sub25(1, 1, &_val1, &_val27)
#func1:CQuarnSrchBreak( _val1)
#prob:1
#val3:2
#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 455)
#func7:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 54)
#func17:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val3)
#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)
#val2:_thisEvnt.Dur
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "454_Dur", _val2)
@54
#set:54
#name:ChangeGlissDownInChord
#dir:0
#val5: 1.2
#func10:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val11)
#func8:CQuarnSrchClrAllArrayEvnt()
#func14:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)
#func15:CQuarnSrchRmvArrayEvntProb( 1, 454, &_val9)
#func11:CQuarnSrchValCmp( _val11, _val9,0, &_val10)
#func12:CQuarnSrchClrAllArrayEvnt()
#func13:CQuarnSrchValCmp( _val9, 0,0, &_val16)
#val8:  ( 1 - _val10) * (1 - _val16)
#func9:CQuarnSrchBreak( _val8)
#sub25(_val5, 1, &_val1, &_val27)
#func1:CQuarnSrchBreak( _val1)
#prob:1
#val2:7
#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 455)
#func7:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
#func17:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)
#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)
@455
#set:455
#name:ChangeSpicato_ff
#dir:0
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:120 * _val23 / 120
#sub26(1, 1, &_val1, &_val27)
#func1:CQuarnSrchBreak(_val1)
#prob:1
#val2:5
#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 52)
#func24:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)
#func8:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Spicato_ff_Dur", _val27)
@52
#set:52
#name:ChangeSpicato_ff_InChord
#dir:0
#val4:_thisEvnt.Prob455
#val6: 1-_val4
#func4:CQuarnSrchBreak( _val6) 
#val5: 1.2
#func8:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val8)
#func1:CQuarnSrchClrAllArrayEvnt()
#func12:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)
#func5:CQuarnSrchRmvArrayEvntProb( 1, 455, &_val9)
#func9:CQuarnSrchValCmp( _val8, _val9,0, &_val10)
#func10:CQuarnSrchClrAllArrayEvnt()
#func11:CQuarnSrchValCmp( _val9, 0,0, &_val11)
#val7:  ( 1 - _val10) * (1 - _val11)
#func7:CQuarnSrchBreak( _val7)
#sub26(_val5, 1, &_val1, &_val20)
#func3:CQuarnSrchBreak(_val1)
#prob:1
#val2:5
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 456)
#func21:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val20)
#func6:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)
@456
#set:456
#name:ChangeSpicato_f
#dir:0
#sub27(1, 1, &_val1, &_val20)
#func1:CQuarnSrchBreak(_val1)
#prob:1
#val2:4
#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 39)
#func24:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val20)
#func7:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)
@39
#set:39
#name:ChangeSpicato_f_InChord
#dir:0
#val4:_thisEvnt.Prob456
#val6: 1-_val4
#func2:CQuarnSrchBreak( _val6) 
#val5: 1.2
#func7:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val8)
#func1:CQuarnSrchClrAllArrayEvnt()
#func11:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)
#func4:CQuarnSrchRmvArrayEvntProb( 1, 456, &_val9)
#func8:CQuarnSrchValCmp( _val8, _val9,0, &_val10)
#func9:CQuarnSrchClrAllArrayEvnt()
#func10:CQuarnSrchValCmp( _val9, 0,0, &_val11)
#val7:  ( 1 - _val10) * (1 - _val11)
#func6:CQuarnSrchBreak( _val7)
#sub27(_val5, 1, &_val1, &_val20)
#func3:CQuarnSrchBreak(_val1)
#prob:1
#val2:4
#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val20)
#func5:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)
@457
#set:457
#name:ChangeTremoloPg
#dir:0
#val1:_thisEvnt.Prob299
#func20:CQuarnSrchBreak( _val1)
#func1:CQuarnSrchProNum( _thisEvnt, &_val2, &_val3, &_val4)
#func9:CQuarnSrchValCmp( _val2, 44, 0, &_val11)
#func17:CQuarnSrchBreak( _val11)
#func10:CQuarnSrchValCmp( _val3, 0, 0, &_val12)
#func15:CQuarnSrchValCmp( _val3, 121, 0, &_val19)
#func11:CQuarnSrchValCmp( _val4, 0, 0, &_val13)
#func14:CQuarnSrchValCmp( _val4, 112, 0, &_val17)
#func16:CQuarnSrchValCmp( _val4, 113, 0, &_val18)
#val20: _val12 * _val13
#val21: _val12 * _val17
#val22: _val12 * _val18
#val23: _val19 * _val13
#val14:_val20 + _val21 + _val22 + _val23
#func12:CQuarnSrchBreak( _val14)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val5)
#func3:CQuarnSrchValLess( _val5, 4, &_val6)
#func5:CQuarnSrchBreak( _val6)
#val7:_thisEvnt.Prob22
#val8:_val7 *  3.8
#func13:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val15)
#val16:_val8 * (_val15 / 120)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val9)
#func6:CQuarnSrchValMore( _val9, _val16, &_val10) 
#func7:CQuarnSrchBreak( _val10)
#prob:1
#func8:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 6)
@458
#set:458
#name:ChangeTremolo2
#dir:1
#val1:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val1)
#func1:CQuarnSrchDurLess( _thisEvnt, 121, &_val2)
#func3:CQuarnSrchBreak( _val2)
#val3:90
#func4:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val4)
#val5: _val3 * (_val4 / 120)
#func9:CQuarnSrchProbWrkNext2(127, _thisEvnt, &_evnt2, &_val7)
#func7:CQuarnSrchClrAllArrayEvnt()
#val23:_evnt2.Time + _evnt2.Dur + _val5
#func11:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _evnt2, 0 , _evnt2.Time,  _val23, &_val22)
#func10:CQuarnSrchGetArrayEvntType( 0, _thisEvnt.Key, &_evnt1)
#func18:CQuarnSrchIsEvnt( _evnt1, &_val16)
#func19:CQuarnSrchBreak( _val16)
#val8:_evnt1.Prob458
#func21:CQuarnSrchSelSw( _val8, 1, 1.1, &_val18)
#val19: _val5 * _val18
#func5:CQuarnSrchDurLess( _thisEvnt, _val19, &_val6)
#func6:CQuarnSrchBreak( _val6)
#func12:CQuarnSrchDurLess( _evnt1, _val19, &_val11)
#func13:CQuarnSrchBreak( _val11)
#val10:_evnt1.Time - _thisEvnt.Time
#func14:CQuarnSrchValLess( _val10, _val19, &_val12)
#func15:CQuarnSrchBreak( _val12)
#val13:_val10 - _thisEvnt.Dur
#val14:_val19 *  0.30
#func16:CQuarnSrchValLess( _val13, _val14, &_val15)
#func17:CQuarnSrchBreak( _val15)
#prob:1
#func8:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 6)
#exp1:CQuarnExpArrayTie( 2{_thisEvnt, _evnt1}, 1)
#func20:CQuarnSrchPutNoteInfoBit( _evnt1, 9, 23, 1)
@163
#set:163
#name:Change_f
#dir:0
#val1:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val1)
#val10:_thisEvnt.Prob198
#val17:_thisEvnt.Prob127
#func7:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val11)
#val12:_evnt2.Prob198
#val13:(_val17 * _val10) + ((1 - _val17) * _val12 * _val11)
#val16:1 - _val13
#func4:CQuarnSrchBreak( _val16)
#val9: 1.00
#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val14)
#func13:CQuarnSrchValCmp( _val14, 3, 0, &_val15)
#val21:1 - _val15
#func14:CQuarnSrchBreak( _val21)
#func11:CQuarnSrchSelEvntSw( _val17, _evnt2, _thisEvnt, &_evnt3)
#func18:CQuarnSrchProbWrkPre2( 127, _evnt3, &_evnt4, &_val22)
#func15:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val19)
#func17:CQuarnSrchValCmp( _val19, 3,0, &_val20)
#func16:CQuarnSrchBreak( _val20)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#func8:CQuarnSrchGetGlobal( 4, &_val3)
#func9:CQuarnSrchGetGlobal( 5, &_val4)
#func10:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt1)
#val5:_evnt1.Prob108
#val6:_val3 - _val5
#val7:_val3 - ( _val9 * _val6)
#func3:CQuarnSrchValMore( _val2, _val7, &_val8)
#func6:CQuarnSrchBreak( _val8)
#prob:1
#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 6, 3)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Rasign_f_条件", _val7)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "val16", _val16)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "val21", _val21)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "val20", _val20)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "val8", _val8)
@177
#set:177
#name:ShiftSpic_ff
#dir:0
#val1:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val2)
#func3:CQuarnSrchValCmp( _val2, 5, 0, &_val3)
#func4:CQuarnSrchBreak( _val3)
#val4:41
#val5:127
#val8:30
#val6:_thisEvnt.Key
#func6:CQuarnSrchValLess( _val6, _val4, &_val7)
#val9:1 - _val7
#func7:CQuarnSrchBreak( _val9)
#func8:CQuarnSrchValMore( _val6, _val5, &_val10)
#val11:1 - _val10
#func9:CQuarnSrchBreak( _val11)
#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)
#val34:_val8 * ( _val14 / 120)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)
#func28:CQuarnSrchWrkFirstEvnt( &_evnt4)
#val32:(_val12-_evnt4.Time)
#func29:CQuarnSrchValLess( _val32, _val34, &_val33)
#func30:CQuarnSrchValMore( _val32, 0, &_val35)
#val15:(_val32*_val33*_val35)+(_val34*(1-_val33))
#val13:_val12 - _val15
#prob:1
#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 0, _val13)
#func26:CQuarnSrchGetChordFirst( _thisEvnt, &_evnt1)
#func14:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val18)
#func15:CQuarnSrchGetHarmo( _evnt2, &_ary1, &_val19)
#func16:CQuarnSrchClrAllArrayEvnt()
#func17:CQuarnSrchPutArrayEvntAry( _ary1, &_val20)
#func18:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val21)
#func19:CQuarnSrchGetArrayEvntType( 1, _val6, &_evnt3)
#func20:CQuarnSrchIsEvnt( _evnt3, &_val22)
#func21:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val23)
#func22:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val24)
#val25:_val23 + _val24
#func23:CQuarnSrchValMore( _val25, _val13, &_val26)
#val27:_val13 - _val23
#val28:_val22 * _val26
#func24:CQuarnSrchPutNoteInfoType(_val28, _evnt3, 1, _val27)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Tempo", _val14)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Dur補正確率", _val28)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "TimeShift", _val15)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "OnTime", _val12)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime", _val13)
#func25:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val29)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime2", _val29)
@178
#set:178
#name:ShiftSpic_f
#dir:0
#val1:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val2)
#func3:CQuarnSrchValCmp( _val2, 4, 0, &_val3)
#func4:CQuarnSrchBreak( _val3)
#val4:1
#val5:127
#val8:30
#val6:_thisEvnt.Key
#func6:CQuarnSrchValLess( _val6, _val4, &_val7)
#val9:1 - _val7
#func7:CQuarnSrchBreak( _val9)
#func8:CQuarnSrchValMore( _val6, _val5, &_val10)
#val11:1 - _val10
#func9:CQuarnSrchBreak( _val11)
#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)
#val34:_val8 * ( _val14 / 120)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)
#func28:CQuarnSrchWrkFirstEvnt( &_evnt4)
#val32:(_val12-_evnt4.Time)
#func29:CQuarnSrchValLess( _val32, _val34, &_val33)
#func30:CQuarnSrchValMore( _val32, 0, &_val35)
#val15:(_val32*_val33*_val35)+(_val34*(1-_val33))
#val13:_val12 - _val15
#prob:1
#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 0, _val13)
#func26:CQuarnSrchGetChordFirst( _thisEvnt, &_evnt1)
#func14:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val18)
#func15:CQuarnSrchGetHarmo( _evnt2, &_ary1, &_val19)
#func16:CQuarnSrchClrAllArrayEvnt()
#func17:CQuarnSrchPutArrayEvntAry( _ary1, &_val20)
#func18:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val21)
#func19:CQuarnSrchGetArrayEvntType( 1, _val6, &_evnt3)
#func20:CQuarnSrchIsEvnt( _evnt3, &_val22)
#func21:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val23)
#func22:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val24)
#val25:_val23 + _val24
#func23:CQuarnSrchValMore( _val25, _val13, &_val26)
#val27:_val13 - _val23
#val28:_val22 * _val26
#func24:CQuarnSrchPutNoteInfoType(_val28, _evnt3, 1, _val27)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Tempo", _val14)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Dur補正確率", _val28)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "TimeShift", _val15)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "OnTime", _val12)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime", _val13)
#func25:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val29)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime2", _val29)
@179
#set:179
#name:Shift_f
#dir:0
#val1:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val2)
#func3:CQuarnSrchValCmp( _val2, 3, 0, &_val3)
#func4:CQuarnSrchBreak( _val3)
#val4:42
#val5:74
#val8:30
#val6:_thisEvnt.Key
#func6:CQuarnSrchValLess( _val6, _val4, &_val7)
#val9:1 - _val7
#func7:CQuarnSrchBreak( _val9)
#func8:CQuarnSrchValMore( _val6, _val5, &_val10)
#val11:1 - _val10
#func9:CQuarnSrchBreak( _val11)
#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)
#val34:_val8 * ( _val14 / 120)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)
#func28:CQuarnSrchWrkFirstEvnt( &_evnt4)
#val32:(_val12-_evnt4.Time)
#func29:CQuarnSrchValLess( _val32, _val34, &_val33)
#func30:CQuarnSrchValMore( _val32, 0, &_val35)
#val15:(_val32*_val33*_val35)+(_val34*(1-_val33))
#val13:_val12 - _val15
#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val30)
#val31:_val30 + _val15
#prob:1
#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 0, _val13)
#func27:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 1, _val31)
#func26:CQuarnSrchGetChordFirst( _thisEvnt, &_evnt1)
#func14:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val18)
#func15:CQuarnSrchGetHarmo( _evnt2, &_ary1, &_val19)
#func16:CQuarnSrchClrAllArrayEvnt()
#func17:CQuarnSrchPutArrayEvntAry( _ary1, &_val20)
#func18:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val21)
#func19:CQuarnSrchGetArrayEvntType( 1, _val6, &_evnt3)
#func20:CQuarnSrchIsEvnt( _evnt3, &_val22)
#func21:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val23)
#func22:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val24)
#val25:_val23 + _val24
#func23:CQuarnSrchValMore( _val25, _val13, &_val26)
#val27:_val13 - _val23
#val28:_val22 * _val26
#func24:CQuarnSrchPutNoteInfoType(_val28, _evnt3, 1, _val27)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Tempo", _val14)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Dur補正確率", _val28)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "TimeShift", _val15)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "OnTime", _val12)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime", _val13)
#func25:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val29)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime2", _val29)
@179c5
#set:179
#name:ShiftChoir
#dir:0
#val1:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val1)
#sub29(_thisEvnt, &_val3, &_val8)
#func4:CQuarnSrchBreak( _val3)
#val4:42
#val5:74
#val6:_thisEvnt.Key
#func6:CQuarnSrchValLess( _val6, _val4, &_val7)
#val9:1 - _val7
#func7:CQuarnSrchBreak( _val9)
#func8:CQuarnSrchValMore( _val6, _val5, &_val10)
#val11:1 - _val10
#func9:CQuarnSrchBreak( _val11)
#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val14)
#val34:_val8 * ( _val14 / 120)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)
#func28:CQuarnSrchWrkFirstEvnt( &_evnt4)
#val32:(_val12-_evnt4.Time)
#func29:CQuarnSrchValLess( _val32, _val34, &_val33)
#func30:CQuarnSrchValMore( _val32, 0, &_val35)
#val15:(_val32*_val33*_val35)+(_val34*(1-_val33))
#val13:_val12 - _val15
#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val30)
#val31:_val30 + _val15
#prob:1
#func5:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 0, _val13)
#func27:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 1, _val31)
#func26:CQuarnSrchGetChordFirst( _thisEvnt, &_evnt1)
#func14:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val18)
#func15:CQuarnSrchGetHarmo( _evnt2, &_ary1, &_val19)
#func16:CQuarnSrchClrAllArrayEvnt()
#func17:CQuarnSrchPutArrayEvntAry( _ary1, &_val20)
#func18:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val21)
#func19:CQuarnSrchGetArrayEvntType( 1, _val6, &_evnt3)
#func20:CQuarnSrchIsEvnt( _evnt3, &_val22)
#func21:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val23)
#func22:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val24)
#val25:_val23 + _val24
#func23:CQuarnSrchValMore( _val25, _val13, &_val26)
#val27:_val13 - _val23
#val28:_val22 * _val26
#func24:CQuarnSrchPutNoteInfoType(_val28, _evnt3, 1, _val27)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "Tempo", _val14)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Dur補正確率", _val28)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "TimeShift", _val15)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "OnTime", _val12)
#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime", _val13)
#func25:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val29)
#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, "補正OnTime2", _val29)
@137
#set:137
#name:EvaPhraseStart6
#dir:0
#val4: 0.50
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#func20:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val2)
#func25:CQuarnSrchClrAllArrayEvnt()
#func26:CQuarnSrchPutArrayEvntAry( _ary1, &_val6)
#func2:CQuarnSrchSortArrayEvntNoteInfoType( 1, 3, &_val3)
#func3:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func4:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val5)
#func6:CQuarnSrchGetGlobal( 4, &_val7)
#func7:CQuarnSrchGetGlobal( 5, &_val8)
#func8:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt2)
#val9:_evnt2.Prob108
#val10:_val7 - _val9
#val11:_val7 - ( _val4 * _val10)
#func5:CQuarnSrchValMore( _val5, _val11, &_val12)
#func10:CQuarnSrchProbWrkNext( 127, &_evnt3, &_val14)
#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val17)
#val18:_thisEvnt.Prob22
#val15:_val18 *  0.51 * (_val17 / 120)
#sub10(  _thisEvnt, _evnt3, _val15, &_val19)
#func12:CQuarnSrchSelSw( _val14, 0, _val19, &_val16)
#val13:_val12 * _val16
#func13:CQuarnSrchProbWrkPre( 127, &_evnt4, &_val20)
#func17:CQuarnSrchGetChord( _evnt4, &_ary2, &_val21)
#func18:CQuarnSrchClrAllArrayEvnt()
#func19:CQuarnSrchPutArrayEvntAry( _ary2, &_val24)
#func14:CQuarnSrchSortArrayEvntNoteInfoType( 1, 3, &_val22)
#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt5)
#func16:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val23)
#func21:CQuarnSrchValMore( _val23, _val11, &_val25)
#val26:_val12 * (1 - _val25)
#val27:_val13 + _val26
#func9:CQuarnSrchBreak( _val27)
#prob:1.00
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "フレーズ切れVelo", _val11)
@496
#set:496
#name:evaPhraseStartCC11
#dir:0
#val10:10
#val1:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val1)
#func18:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)
#func11:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetHarmo( _evnt1, &_ary1, &_val4)
#func2:CQuarnSrchClrAllArrayEvnt()
#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)
#func4:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val6)
#func5:CQuarnSrchSortArrayEvntType( 9, &_val8)
#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#val7: _evnt2.Time + _evnt2.Dur
#func8:CQuarnSrchGetAfctCc( _evnt2, 11, _val7, &_val3)
#func9:CQuarnSrchGetAfctCc( _thisEvnt, 11, _thisEvnt.Time, &_val9)
#val11:_val3 + _val10
#func10:CQuarnSrchValMore( _val9, _val11, &_val12)
#func15:CQuarnSrchSelSw( _val6, 0, _val12, &_val23)
#prob:_val23
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "PreOffTime", _val7)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "ThisTime", _thisEvnt.Time)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "PreCC11", _val3)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "thisCC11", _val9)
@497
#set:497
#name:evaTril
#dir:1
#val1:_thisEvnt.Prob127  
#func1:CQuarnSrchBreak( _val1)
#val56:_thisEvnt.Prob458
#val70: 1 - _val56
#func54:CQuarnSrchBreak(_val70)
#val6: 0.112
#func6:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val4)
#val7: 480* (_val6/0.5) * ( _val4 /120)
#func3:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)
#func12:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val12)
#sub10(  _thisEvnt, _evnt1, _val7, &_val16)
#func17:CQuarnSrchBreak( _val16)
#sub10(  _evnt2, _thisEvnt, _val7, &_val17)
#func18:CQuarnSrchBreak( _val17)
#val71:_thisEvnt.Prob35
#func90:CQuarnSrchBreak( _val71)
#val72:_evnt2.Prob35
#func91:CQuarnSrchBreak( _val72)
#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val5)
#func7:CQuarnSrchClrAllArrayEvnt()
#func8:CQuarnSrchPutArrayEvntAry( _ary1, &_val8)
#func2:CQuarnSrchRmvArrayEvntProb( 0, 499, &_val3)
#func19:CQuarnSrchSortArrayEvntType( 1, &_val18)
#func20:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#func21:CQuarnSrchGetArrayEvnt( 1, &_evnt4)
#func22:CQuarnSrchGetArrayEvnt( 2, &_evnt5)
#func23:CQuarnSrchGetArrayEvnt( 3, &_evnt6)
#func24:CQuarnSrchGetArrayEvnt( 4, &_evnt7)
#func9:CQuarnSrchGetChord(_evnt1, &_ary2, &_val10)
#func10:CQuarnSrchClrAllArrayEvnt()
#func11:CQuarnSrchPutArrayEvntAry( _ary2, &_val11)
#func4:CQuarnSrchRmvArrayEvntProb( 0, 499, &_val9)
#func25:CQuarnSrchSortArrayEvntType( 1, &_val19)
#func26:CQuarnSrchGetArrayEvnt( 0, &_evnt8)
#func27:CQuarnSrchGetArrayEvnt( 1, &_evnt9)
#func28:CQuarnSrchGetArrayEvnt( 2, &_evnt10)
#func29:CQuarnSrchGetArrayEvnt( 3, &_evnt11)
#func30:CQuarnSrchGetArrayEvnt( 4, &_evnt12)
#func14:CQuarnSrchGetChord(_evnt2, &_ary3, &_val14)
#func15:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchPutArrayEvntAry( _ary3, &_val15)
#func13:CQuarnSrchRmvArrayEvntProb( 0, 499, &_val13)
#func31:CQuarnSrchSortArrayEvntType( 1, &_val20)
#func32:CQuarnSrchGetArrayEvnt( 0, &_evnt13)
#func33:CQuarnSrchGetArrayEvnt( 1, &_evnt14)
#func34:CQuarnSrchGetArrayEvnt( 2, &_evnt15)
#func35:CQuarnSrchGetArrayEvnt( 3, &_evnt16)
#func36:CQuarnSrchGetArrayEvnt( 4, &_evnt17)
#func37:CQuarnSrchValCmp( _val18, _val19,0, &_val21)
#func38:CQuarnSrchValCmp( _val19, _val20,0, &_val22)
#val23: _val21 * _val22
#func39:CQuarnSrchBreak( _val23)
#val24: _evnt8.Key
#val25: _evnt9.Key
#val26: _evnt10.Key
#val27: _evnt11.Key
#val28: _evnt12.Key
#val29: _evnt13.Key
#val30: _evnt14.Key
#val31: _evnt15.Key
#val32: _evnt16.Key
#val33: _evnt17.Key
#func40:CQuarnSrchValCmp( _val24, _val29, 0, &_val34)
#func41:CQuarnSrchValCmp( _val25, _val30, 0, &_val35)
#func42:CQuarnSrchValCmp( _val26, _val31, 0, &_val36)
#func43:CQuarnSrchValCmp( _val27, _val32, 0, &_val37)
#func44:CQuarnSrchValCmp( _val28, _val33, 0, &_val38)
#func45:CQuarnSrchValCmp( _val18, 2, 0, &_val39)
#func46:CQuarnSrchValCmp( _val18, 3, 0, &_val40)
#func47:CQuarnSrchValCmp( _val18, 4, 0, &_val41)
#func48:CQuarnSrchValCmp( _val18, 5, 0, &_val42)
#val43: _val34 * _val35
#val44: _val43 * _val36
#val45: _val44 * _val37
#val46: _val45 * _val38
#func49:CQuarnSrchSelSw( _val39, _val34, _val43, &_val47)
#func50:CQuarnSrchSelSw( _val40, _val47, _val44, &_val48)
#func51:CQuarnSrchSelSw( _val41, _val48, _val45, &_val49)
#func52:CQuarnSrchSelSw( _val42, _val49, _val46, &_val50)
#func53:CQuarnSrchBreak( _val50)
#val51: _evnt3.Key
#val52: _evnt4.Key
#val53: _evnt5.Key
#val54: _evnt6.Key
#val55: _evnt7.Key
#func55:CQuarnSrchValCmp( _val51, _val29, 6.5, &_val57)
#func56:CQuarnSrchValCmp( _val52, _val30, 6.5, &_val58)
#func57:CQuarnSrchValCmp( _val53, _val31, 6.5, &_val59)
#func58:CQuarnSrchValCmp( _val54, _val32, 6.5, &_val60)
#func59:CQuarnSrchValCmp( _val55, _val33, 6.5, &_val61)
#val66: _val57 * _val58
#val67: _val66 * _val59
#val68: _val67 * _val60
#val69: _val68 * _val61
#func60:CQuarnSrchSelSw( _val39, _val57, _val66, &_val62)
#func61:CQuarnSrchSelSw( _val40, _val62, _val67, &_val63)
#func62:CQuarnSrchSelSw( _val41, _val63, _val68, &_val64)
#func63:CQuarnSrchSelSw( _val42, _val64, _val69, &_val65)
#func64:CQuarnSrchBreak( _val65)
#prob:1
#func65:CQuarnSrchSetSearched( 1, _evnt3, 452)
#func66:CQuarnSrchSetSearched( 1, _evnt4, 452)
#func67:CQuarnSrchSetSearched( 1, _evnt5, 452)
#func68:CQuarnSrchSetSearched( 1, _evnt6, 452)
#func69:CQuarnSrchSetSearched( 1, _evnt7, 452)
#func70:CQuarnSrchSetSearched( 1, _evnt8, 452)
#func71:CQuarnSrchSetSearched( 1, _evnt9, 452)
#func72:CQuarnSrchSetSearched( 1, _evnt10, 452)
#func73:CQuarnSrchSetSearched( 1, _evnt11, 452)
#func74:CQuarnSrchSetSearched( 1, _evnt12, 452)
#func75:CQuarnSrchSetSearched( 1, _evnt13, 452)
#func76:CQuarnSrchSetSearched( 1, _evnt14, 452)
#func77:CQuarnSrchSetSearched( 1, _evnt15, 452)
#func78:CQuarnSrchSetSearched( 1, _evnt16, 452)
#func79:CQuarnSrchSetSearched( 1, _evnt17, 452)
#func80:CQuarnSrchSetSearched( 1, _evnt3, 199)
#func81:CQuarnSrchSetSearched( 1, _evnt4, 199)
#func82:CQuarnSrchSetSearched( 1, _evnt5, 199)
#func83:CQuarnSrchSetSearched( 1, _evnt6, 199)
#func84:CQuarnSrchSetSearched( 1, _evnt7, 199)
#func85:CQuarnSrchSetSearched( 1, _evnt8, 199)
#func86:CQuarnSrchSetSearched( 1, _evnt9, 199)
#func87:CQuarnSrchSetSearched( 1, _evnt10, 199)
#func88:CQuarnSrchSetSearched( 1, _evnt11, 199)
#func89:CQuarnSrchSetSearched( 1, _evnt12, 199)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "Tril評価和音数", _val18)
@498
#set:498
#name:EvaActivePhraseStart
#dir:0
#val1:_thisEvnt.Prob198
#func1:CQuarnSrchBreak( _val1)
#func3:CQuarnSrchProbWrkNext( 198, &_evnt1, &_val2)
#evnt3: _evnt1.WrkPre
#func4:CQuarnSrchWrkLastEvnt( &_evnt2)
#func5:CQuarnSrchSelEvntSw( _val2, _evnt2, _evnt3, &_evnt4)
#func6:CQuarnSrchClrAllArrayEvnt()
#func7:CQuarnSrchPutArrayEvntAreaEvnt( _thisEvnt, _evnt4, &_val3)
#val8: _evnt4.Time+ _evnt4.Dur +60
#func11:CQuarnSrchRmvArrayEvntType( 5, _val8 , &_val11)
#func2:CQuarnSrchRmvArrayEvntProb( 0, 499, &_val4)
#func8:CQuarnSrchValCmp( _val11, _val4,0, &_val5)
#func12:CQuarnSrchBreak( _val5)
#prob: 1
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "速弾音数", _val4)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "登録音数", _val11)
@499
#set:499
#name:EvaActivePhrase
#dir:0
#val8:  0.2500
#val5:_thisEvnt.Prob299
#func20:CQuarnSrchBreak( _val5)
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val11)
#val1:_evnt1.Time - _thisEvnt.Time
#val9: 480 * _val8 * ( _val6 /120)
#func8:CQuarnSrchValLess( _val1, _val9, &_val10)
#func4:CQuarnSrchClrAllArrayEvnt()
#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val4)
#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val2)
#func5:CQuarnSrchRmvArrayEvntType( 5, _evnt1.Time, &_val7)
#func6:CQuarnSrchEvaArrayEvntRng( 5, &_val12)
#val13:_val12 * 2
#func7:CQuarnSrchRmvArrayEvntType( 3, _val13, &_val14)
#func9:CQuarnSrchEvaArrayEvntRng( 5, &_val15)
#func10:CQuarnSrchValLess( _val15, _val9, &_val16)
#val3:_val16 * _val14
#prob: _val10 +_val3
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "許容範囲tick", _val9)
@sub25
#sub:25
#name:SubChangeGlissDown
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:1373 * _val23 / 120
#in1:_val5
#in2:_val8
#val30:24
#val31:49
#val32:86
#val33:95
#val34:340
#val35:125
#val36:110
#val37:90
#val38:_val34 + ((_thisEvnt.Key - _val30)*(_val35 - _val34)/(_val31 -_val30))
#val39:_val35 + ((_thisEvnt.Key - _val31)*(_val36 - _val35)/(_val32 -_val31))
#val40:_val36 + ((_thisEvnt.Key - _val32)*(_val37 - _val36)/(_val33 -_val32))
#func18:CQuarnSrchKeyMore( _thisEvnt, _val30, &_val41)
#func25:CQuarnSrchKeyMore( _thisEvnt, _val31, &_val42)
#func26:CQuarnSrchKeyMore( _thisEvnt, _val32, &_val43)
#val44:((1-_val41)*_val34)+(_val41*(1-_val42)*_val38)+(_val42*(1-_val43)*_val39)+(_val43*_val40)
#val45:_val44 * _val23 / 120
#val46:24
#val47:42
#val48:66
#val49:95
#val50:190
#val51:105
#val52:105
#val53:65
#val54:_val50 + ((_thisEvnt.Key - _val46)*(_val51 - _val50)/(_val47 - _val46))
#val55:_val51 + ((_thisEvnt.Key - _val47)*(_val52 - _val51)/(_val48 - _val47))
#val56:_val52 + ((_thisEvnt.Key - _val48)*(_val53 - _val52)/(_val49 - _val48))
#func27:CQuarnSrchKeyMore( _thisEvnt, _val46, &_val57)
#func28:CQuarnSrchKeyMore( _thisEvnt, _val47, &_val58)
#func29:CQuarnSrchKeyMore( _thisEvnt, _val48, &_val59)
#val60:((1-_val57)*_val50)+(_val57*(1-_val58)*_val54)+(_val58*(1-_val59)*_val55)+(_val59*_val56)
#val61:_val60 * _val23 / 120
#val2:_thisEvnt.Dur
#val6: _val45 * _val5
#func2:CQuarnSrchValLess( _val2, _val6, &_val4)
#val9:_val61 * _val8
#func3:CQuarnSrchValMore( _val2, _val9, &_val7)
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)
#val1:_evnt1.Time - _thisEvnt.Time
#func19:CQuarnSrchValMore( _val2, _val61, &_val24)
#val21:(_val24) + (1 - _val19)
#val3:_val4 * _val7 * _val21
#val62:_val1 - ((_val1 - _val2) / 3)
#func30:CQuarnSrchSelType( 1, _val1, _val62, &_val63)
#func22:CQuarnSrchSelType( 1, _val25, _val63, &_val26)
#func23:CQuarnSrchSelSw( _val19, _val25, _val26, &_val27)
#out1:_val3
#out2:_val27
@sub26
#sub:26
#name:SubChangeSpicato_ff
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:650 * _val23 / 120
#in1:_val5
#in2:_val8
#val30:24
#val31:37
#val32:58
#val33:95
#val34:300
#val35:230
#val36:140
#val37:60
#val38:_val34 + ((_thisEvnt.Key - _val30)*(_val35 - _val34)/(_val31 - _val30))
#val39:_val35 + ((_thisEvnt.Key - _val31)*(_val36 - _val35)/(_val32 - _val31))
#val40:_val36 + ((_thisEvnt.Key - _val32)*(_val37 - _val36)/(_val33 - _val32))
#func18:CQuarnSrchKeyMore( _thisEvnt, _val30, &_val41)
#func25:CQuarnSrchKeyMore( _thisEvnt, _val31, &_val42)
#func26:CQuarnSrchKeyMore( _thisEvnt, _val32, &_val43)
#val44:((1-_val41)*_val34)+(_val41*(1-_val42)*_val38)+(_val42*(1-_val43)*_val39)+(_val43*_val40)
#val45:_val44 * _val23 / 120
#val46:24
#val47:42
#val48:60
#val49:95
#val50:170
#val51:100
#val52:100
#val53:60
#val54:_val50 + ((_thisEvnt.Key - _val46)*(_val51 - _val50)/(_val47 - _val46))
#val55:_val51 + ((_thisEvnt.Key - _val47)*(_val52 - _val51)/(_val48 - _val47))
#val56:_val52 + ((_thisEvnt.Key - _val48)*(_val53 - _val52)/(_val49 - _val48))
#func27:CQuarnSrchKeyMore( _thisEvnt, _val46, &_val57)
#func28:CQuarnSrchKeyMore( _thisEvnt, _val47, &_val58)
#func29:CQuarnSrchKeyMore( _thisEvnt, _val48, &_val59)
#val60:((1-_val57)*_val50)+(_val57*(1-_val58)*_val54)+(_val58*(1-_val59)*_val55)+(_val59*_val56)
#val61:_val60 * _val23 / 120
#val2:_thisEvnt.Dur
#val6: _val45 * _val5
#func2:CQuarnSrchValLess( _val2, _val6, &_val4)
#val9:_val61 * _val8
#func3:CQuarnSrchValMore( _val2, _val9, &_val7)
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)
#val1:_evnt1.Time - _thisEvnt.Time
#func19:CQuarnSrchValMore( _val1, _val61, &_val24)
#val21:(_val24) + (1 - _val19)
#val3:_val4 * _val7 * _val21
#val62:_val1 - ((_val1 - _val2) / 3)
#func30:CQuarnSrchSelType( 1, _val1, _val62, &_val63)
#func22:CQuarnSrchSelType( 1, _val25, _val63, &_val26)
#func23:CQuarnSrchSelSw( _val19, _val25, _val26, &_val27)
#out1:_val3
#out2:_val27
@sub27
#sub:27
#name:SubChangeSpicato_f
#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)
#val25:650 * _val23 / 120
#in1:_val5
#in2:_val8
#val30:24
#val31:39
#val32:58
#val33:95
#val34:270
#val35:230
#val36:230
#val37:140
#val38:_val34 + ((_thisEvnt.Key - _val30)*(_val35 - _val34)/(_val31 - _val30))
#val39:_val35 + ((_thisEvnt.Key - _val31)*(_val36 - _val35)/(_val32 - _val31))
#val40:_val36 + ((_thisEvnt.Key - _val32)*(_val37 - _val36)/(_val33 - _val32))
#func18:CQuarnSrchKeyMore( _thisEvnt, _val30, &_val41)
#func25:CQuarnSrchKeyMore( _thisEvnt, _val31, &_val42)
#func26:CQuarnSrchKeyMore( _thisEvnt, _val32, &_val43)
#val44:((1-_val41)*_val34)+(_val41*(1-_val42)*_val38)+(_val42*(1-_val43)*_val39)+(_val43*_val40)
#val45:_val44 * _val23 / 120
#val46:24
#val47:42
#val48:66
#val49:95
#val50:190
#val51:105
#val52:105
#val53:65
#val54:_val50 + ((_thisEvnt.Key - _val46)*(_val51 - _val50)/(_val47 - _val46))
#val55:_val51 + ((_thisEvnt.Key - _val47)*(_val52 - _val51)/(_val48 - _val47))
#val56:_val52 + ((_thisEvnt.Key - _val48)*(_val53 - _val52)/(_val49 - _val48))
#func27:CQuarnSrchKeyMore( _thisEvnt, _val46, &_val57)
#func28:CQuarnSrchKeyMore( _thisEvnt, _val47, &_val58)
#func29:CQuarnSrchKeyMore( _thisEvnt, _val48, &_val59)
#val60:((1-_val57)*_val50)+(_val57*(1-_val58)*_val54)+(_val58*(1-_val59)*_val55)+(_val59*_val56)
#val61:_val60 * _val23 / 120
#val2:_thisEvnt.Dur
#val6:_val45 * _val5
#func2:CQuarnSrchValLess( _val2, _val6, &_val4)
#val9:_val61 * _val8
#func3:CQuarnSrchValMore( _val2, _val9, &_val7)
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)
#val1:_evnt1.Time - _thisEvnt.Time
#func19:CQuarnSrchValMore( _val1, _val61, &_val24)
#val21:(_val24)+(1-_val19)
#val3:_val4 * _val7 * _val21
#val62:_val1 - ((_val1 - _val2) / 3)
#func30:CQuarnSrchSelType( 1, _val1, _val62, &_val63)
#func22:CQuarnSrchSelType( 1, _val25, _val63, &_val26)
#func23:CQuarnSrchSelSw( _val19, _val25, _val26, &_val27)
#out1:_val3
#out2:_val27
@sub28
#sub:28
#name:GetChoirDurInfo
#in1:_evnt1
#val4:6
#val5:1
#val6:0
#val7:6
#val8: 0.2920
#val9: 0.2920
#val10: 0.2920
#val11: 0.2920
#val12:29
#val13:29
#val14:29
#val15:29
#func1:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val16)
#func2:CQuarnSrchValCmp( _val16, _val4, 0, &_val17)
#func3:CQuarnSrchValCmp( _val16, _val5, 0, &_val18)
#func4:CQuarnSrchValCmp( _val16, _val6, 0, &_val19)
#func5:CQuarnSrchValCmp( _val16, _val7, 0, &_val20)
#val21:_val17 + _val18 + _val19 + _val20
#func6::CQuarnSrchValMore(_val21, 0, &_val1)
#func7:CQuarnSrchSelSw( _val20, 0, _val11, &_val22)
#func8:CQuarnSrchSelSw( _val19, _val22, _val10, &_val23)
#func9:CQuarnSrchSelSw( _val18, _val23, _val9, &_val24)
#func10:CQuarnSrchSelSw( _val17, _val24, _val8, &_val2)
#func11:CQuarnSrchSelSw( _val20, 0, _val15, &_val25)
#func12:CQuarnSrchSelSw( _val19, _val25, _val14, &_val26)
#func13:CQuarnSrchSelSw( _val18, _val26, _val13, &_val27)
#func14:CQuarnSrchSelSw( _val17, _val27, _val12, &_val3)
#out1:_val1
#out2:_val2
#out3:_val3
@sub29
#sub:29
#name:GetChoirShiftInfo
#in1:_evnt1
#val3:12
#val4:62
#val5:112
#val6:162
#val7:30
#val8:30
#val9:30
#val10:30
#func1:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val11)
#func2:CQuarnSrchValCmp( _val11, _val3, 0, &_val12)
#func3:CQuarnSrchValCmp( _val11, _val4, 0, &_val13)
#func4:CQuarnSrchValCmp( _val11, _val5, 0, &_val14)
#func5:CQuarnSrchValCmp( _val11, _val6, 0, &_val15)
#val16:_val12 + _val13 + _val14 + _val15
#func6::CQuarnSrchValMore(_val16, 0, &_val1)
#func7:CQuarnSrchSelSw( _val15, 0, _val10, &_val17)
#func8:CQuarnSrchSelSw( _val14, _val17, _val9, &_val18)
#func9:CQuarnSrchSelSw( _val13, _val18, _val8, &_val19)
#func10:CQuarnSrchSelSw( _val12, _val19, _val7, &_val2)
#out1:_val1
#out2:_val2
@sub12
#sub:12
#name:GetTimeShiftLib
#in1:_evnt1
#func1:CQuarnSrchProNum( _evnt1, &_val6, &_val7, &_val8)
#func2:CQuarnSrchValCmp( _val7, 0, 0, &_val9)
#func10:CQuarnSrchValCmp( _val8, 0, 0, &_val10)
#func11:CQuarnSrchValCmp( _val8, 3, 0, &_val11)
#func12:CQuarnSrchValCmp( _val8, 8, 0, &_val12)
#func20:CQuarnSrchValCmp( _val6, 48, 0, &_val20)
#func21:CQuarnSrchValCmp( _val6, 49, 0, &_val21)
#func22:CQuarnSrchValCmp( _val6, 50, 0, &_val22)
#func23:CQuarnSrchValCmp( _val6, 51, 0, &_val23)
#func24:CQuarnSrchValCmp( _val6, 52, 0, &_val24)
#func25:CQuarnSrchValCmp( _val6, 53, 0, &_val25)
#func26:CQuarnSrchValCmp( _val6, 54, 0, &_val26)
#val2:_val10*(_val20+(2*_val21)+(3*_val22)+(4*_val23)+(5*_val24)+(6*_val25)+(7*_val26))
#val3:(_val11*((8*_val20)+(9*_val21)+(10*_val24)))+(_val12*((11*_val20)+(12*_val21)+(13*_val22)))
#val1:(_val2+_val3)*_val9
#out1:_val1
@sub13
#sub:13
#name:GetTimeShiftPrm1
#in1:_val1
#func1:CQuarnSrchValCmp( _val1, 1, 0, &_val11)
#func2:CQuarnSrchValCmp( _val1, 2, 0, &_val12)
#func3:CQuarnSrchValCmp( _val1, 3, 0, &_val13)
#func4:CQuarnSrchValCmp( _val1, 4, 0, &_val14)
#func5:CQuarnSrchValCmp( _val1, 5, 0, &_val15)
#func6:CQuarnSrchValCmp( _val1, 6, 0, &_val16)
#func7:CQuarnSrchValCmp( _val1, 7, 0, &_val17)
#func8:CQuarnSrchValCmp( _val1, 8, 0, &_val18)
#func9:CQuarnSrchValCmp( _val1, 9, 0, &_val19)
#func10:CQuarnSrchValCmp( _val1, 10, 0, &_val20)
#func11:CQuarnSrchValCmp( _val1, 11, 0, &_val21)
#func12:CQuarnSrchValCmp( _val1, 12, 0, &_val22)
#func13:CQuarnSrchValCmp( _val1, 13, 0, &_val23)
#val51:190
#val52:110
#val53:38
#val54:26
#val55:-5
#val56:84
#val57:26
#val58:0
#val59:0
#val61:206
#val62:124
#val63:44
#val64:32
#val65:-8
#val66:90
#val67:0
#val68:0
#val69:60
#val71:206
#val72:124
#val73:44
#val74:32
#val75:-8
#val76:90
#val77:0
#val78:0
#val79:60
#val81:206
#val82:124
#val83:44
#val84:32
#val85:-8
#val86:90
#val87:0
#val88:0
#val89:60
#val91:206
#val92:124
#val93:44
#val94:32
#val95:-8
#val96:90
#val97:0
#val98:0
#val99:60
#val101:206
#val102:124
#val103:44
#val104:32
#val105:-8
#val106:90
#val107:0
#val108:0
#val109:60
#val111:206
#val112:124
#val113:44
#val114:32
#val115:-8
#val116:90
#val117:0
#val118:0
#val119:60
#val121:190
#val122:110
#val123:38
#val124:26
#val125:-5
#val126:84
#val127:26
#val128:0
#val129:0
#val131:206
#val132:104
#val133:79
#val134:66
#val135:-9
#val136:180
#val137:-6
#val138:-12
#val139:108
#val141:206
#val142:124
#val143:44
#val144:32
#val145:-8
#val146:90
#val147:0
#val148:0
#val149:60
#val151:190
#val152:110
#val153:38
#val154:26
#val155:-5
#val156:84
#val157:26
#val158:0
#val159:0
#val161:206
#val162:104
#val163:79
#val164:66
#val165:-6
#val166:180
#val167:-4
#val168:-16
#val169:108
#val171:206
#val172:124
#val173:44
#val174:32
#val175:-8
#val176:90
#val177:0
#val178:0
#val179:60
#val2:(_val51*_val11)+(_val61*_val12)+(_val71*_val13)+(_val81*_val14)+(_val91*_val15)+(_val101*_val16)+(_val111*_val17)+(_val121*_val18)+(_val131*_val19)+(_val141*_val20)+(_val151*_val21)+(_val161*_val22)+(_val171*_val23)
#val3:(_val52*_val11)+(_val62*_val12)+(_val72*_val13)+(_val82*_val14)+(_val92*_val15)+(_val102*_val16)+(_val112*_val17)+(_val122*_val18)+(_val132*_val19)+(_val142*_val20)+(_val152*_val21)+(_val162*_val22)+(_val172*_val23)
#val4:(_val53*_val11)+(_val63*_val12)+(_val73*_val13)+(_val83*_val14)+(_val93*_val15)+(_val103*_val16)+(_val113*_val17)+(_val123*_val18)+(_val133*_val19)+(_val143*_val20)+(_val153*_val21)+(_val163*_val22)+(_val173*_val23)
#val5:(_val54*_val11)+(_val64*_val12)+(_val74*_val13)+(_val84*_val14)+(_val94*_val15)+(_val104*_val16)+(_val114*_val17)+(_val124*_val18)+(_val134*_val19)+(_val144*_val20)+(_val154*_val21)+(_val164*_val22)+(_val174*_val23)
#val6:(_val55*_val11)+(_val65*_val12)+(_val75*_val13)+(_val85*_val14)+(_val95*_val15)+(_val105*_val16)+(_val115*_val17)+(_val125*_val18)+(_val135*_val19)+(_val145*_val20)+(_val155*_val21)+(_val165*_val22)+(_val175*_val23)
#val7:(_val56*_val11)+(_val66*_val12)+(_val76*_val13)+(_val86*_val14)+(_val96*_val15)+(_val106*_val16)+(_val116*_val17)+(_val126*_val18)+(_val136*_val19)+(_val146*_val20)+(_val156*_val21)+(_val166*_val22)+(_val176*_val23)
#val8:(_val57*_val11)+(_val67*_val12)+(_val77*_val13)+(_val87*_val14)+(_val97*_val15)+(_val107*_val16)+(_val117*_val17)+(_val127*_val18)+(_val137*_val19)+(_val147*_val20)+(_val157*_val21)+(_val167*_val22)+(_val177*_val23)
#val9:(_val58*_val11)+(_val68*_val12)+(_val78*_val13)+(_val88*_val14)+(_val98*_val15)+(_val108*_val16)+(_val118*_val17)+(_val128*_val18)+(_val138*_val19)+(_val148*_val20)+(_val158*_val21)+(_val168*_val22)+(_val178*_val23)
#val10:(_val59*_val11)+(_val69*_val12)+(_val79*_val13)+(_val89*_val14)+(_val99*_val15)+(_val109*_val16)+(_val119*_val17)+(_val129*_val18)+(_val139*_val19)+(_val149*_val20)+(_val159*_val21)+(_val169*_val22)+(_val179*_val23)
#out1:_val2
#out2:_val3
#out3:_val4
#out4:_val5
#out5:_val6
#out6:_val7
#out7:_val8
#out8:_val9
#out9:_val10
@sub14
#sub:14
#name:GetTimeShiftPrm2
#in1:_val1
#func1:CQuarnSrchValCmp( _val1, 1, 0, &_val11)
#func2:CQuarnSrchValCmp( _val1, 2, 0, &_val12)
#func3:CQuarnSrchValCmp( _val1, 3, 0, &_val13)
#func4:CQuarnSrchValCmp( _val1, 4, 0, &_val14)
#func5:CQuarnSrchValCmp( _val1, 5, 0, &_val15)
#func6:CQuarnSrchValCmp( _val1, 6, 0, &_val16)
#func7:CQuarnSrchValCmp( _val1, 7, 0, &_val17)
#func8:CQuarnSrchValCmp( _val1, 8, 0, &_val18)
#func9:CQuarnSrchValCmp( _val1, 9, 0, &_val19)
#func10:CQuarnSrchValCmp( _val1, 10, 0, &_val20)
#func11:CQuarnSrchValCmp( _val1, 11, 0, &_val21)
#func12:CQuarnSrchValCmp( _val1, 12, 0, &_val22)
#func13:CQuarnSrchValCmp( _val1, 13, 0, &_val23)
#val51:220
#val52:120
#val53:49
#val54:40
#val55:28
#val56:90
#val57:30
#val58:7
#val59:0
#val61:360
#val62:124
#val63:100
#val64:78
#val65:2
#val66:260
#val67:22
#val68:14
#val69:62
#val71:360
#val72:124
#val73:100
#val74:78
#val75:2
#val76:260
#val77:22
#val78:14
#val79:62
#val81:360
#val82:124
#val83:100
#val84:78
#val85:2
#val86:260
#val87:22
#val88:14
#val89:62
#val91:360
#val92:124
#val93:100
#val94:78
#val95:2
#val96:260
#val97:22
#val98:14
#val99:62
#val101:360
#val102:124
#val103:100
#val104:78
#val105:2
#val106:260
#val107:22
#val108:14
#val109:62
#val111:360
#val112:124
#val113:100
#val114:78
#val115:2
#val116:260
#val117:22
#val118:14
#val119:62
#val121:220
#val122:120
#val123:49
#val124:40
#val125:28
#val126:90
#val127:30
#val128:7
#val129:0
#val131:380
#val132:200
#val133:96
#val134:80
#val135:-8
#val136:240
#val137:-2
#val138:-4
#val139:110
#val141:360
#val142:124
#val143:100
#val144:78
#val145:2
#val146:260
#val147:22
#val148:14
#val149:62
#val151:220
#val152:120
#val153:49
#val154:40
#val155:28
#val156:90
#val157:30
#val158:7
#val159:0
#val161:380
#val162:200
#val163:96
#val164:80
#val165:-8
#val166:240
#val167:-2
#val168:-4
#val169:110
#val171:360
#val172:124
#val173:100
#val174:78
#val175:2
#val176:260
#val177:22
#val178:14
#val179:62
#val2:(_val51*_val11)+(_val61*_val12)+(_val71*_val13)+(_val81*_val14)+(_val91*_val15)+(_val101*_val16)+(_val111*_val17)+(_val121*_val18)+(_val131*_val19)+(_val141*_val20)+(_val151*_val21)+(_val161*_val22)+(_val171*_val23)
#val3:(_val52*_val11)+(_val62*_val12)+(_val72*_val13)+(_val82*_val14)+(_val92*_val15)+(_val102*_val16)+(_val112*_val17)+(_val122*_val18)+(_val132*_val19)+(_val142*_val20)+(_val152*_val21)+(_val162*_val22)+(_val172*_val23)
#val4:(_val53*_val11)+(_val63*_val12)+(_val73*_val13)+(_val83*_val14)+(_val93*_val15)+(_val103*_val16)+(_val113*_val17)+(_val123*_val18)+(_val133*_val19)+(_val143*_val20)+(_val153*_val21)+(_val163*_val22)+(_val173*_val23)
#val5:(_val54*_val11)+(_val64*_val12)+(_val74*_val13)+(_val84*_val14)+(_val94*_val15)+(_val104*_val16)+(_val114*_val17)+(_val124*_val18)+(_val134*_val19)+(_val144*_val20)+(_val154*_val21)+(_val164*_val22)+(_val174*_val23)
#val6:(_val55*_val11)+(_val65*_val12)+(_val75*_val13)+(_val85*_val14)+(_val95*_val15)+(_val105*_val16)+(_val115*_val17)+(_val125*_val18)+(_val135*_val19)+(_val145*_val20)+(_val155*_val21)+(_val165*_val22)+(_val175*_val23)
#val7:(_val56*_val11)+(_val66*_val12)+(_val76*_val13)+(_val86*_val14)+(_val96*_val15)+(_val106*_val16)+(_val116*_val17)+(_val126*_val18)+(_val136*_val19)+(_val146*_val20)+(_val156*_val21)+(_val166*_val22)+(_val176*_val23)
#val8:(_val57*_val11)+(_val67*_val12)+(_val77*_val13)+(_val87*_val14)+(_val97*_val15)+(_val107*_val16)+(_val117*_val17)+(_val127*_val18)+(_val137*_val19)+(_val147*_val20)+(_val157*_val21)+(_val167*_val22)+(_val177*_val23)
#val9:(_val58*_val11)+(_val68*_val12)+(_val78*_val13)+(_val88*_val14)+(_val98*_val15)+(_val108*_val16)+(_val118*_val17)+(_val128*_val18)+(_val138*_val19)+(_val148*_val20)+(_val158*_val21)+(_val168*_val22)+(_val178*_val23)
#val10:(_val59*_val11)+(_val69*_val12)+(_val79*_val13)+(_val89*_val14)+(_val99*_val15)+(_val109*_val16)+(_val119*_val17)+(_val129*_val18)+(_val139*_val19)+(_val149*_val20)+(_val159*_val21)+(_val169*_val22)+(_val179*_val23)
#out1:_val2
#out2:_val3
#out3:_val4
#out4:_val5
#out5:_val6
#out6:_val7
#out7:_val8
#out8:_val9
#out9:_val10
@sub15
#sub:15
#name:GetTimeShiftPrm3
#in1:_val1
#func1:CQuarnSrchValCmp( _val1, 1, 0, &_val11)
#func2:CQuarnSrchValCmp( _val1, 2, 0, &_val12)
#func3:CQuarnSrchValCmp( _val1, 3, 0, &_val13)
#func4:CQuarnSrchValCmp( _val1, 4, 0, &_val14)
#func5:CQuarnSrchValCmp( _val1, 5, 0, &_val15)
#func6:CQuarnSrchValCmp( _val1, 6, 0, &_val16)
#func7:CQuarnSrchValCmp( _val1, 7, 0, &_val17)
#func8:CQuarnSrchValCmp( _val1, 8, 0, &_val18)
#func9:CQuarnSrchValCmp( _val1, 9, 0, &_val19)
#func10:CQuarnSrchValCmp( _val1, 10, 0, &_val20)
#func11:CQuarnSrchValCmp( _val1, 11, 0, &_val21)
#func12:CQuarnSrchValCmp( _val1, 12, 0, &_val22)
#func13:CQuarnSrchValCmp( _val1, 13, 0, &_val23)
#val51:220
#val52:160
#val53:89
#val54:82
#val55:32
#val56:160
#val57:36
#val58:10
#val59:0
#val61:1440
#val62:200
#val63:140
#val64:110
#val65:8
#val66:400
#val67:40
#val68:24
#val69:64
#val71:1440
#val72:200
#val73:140
#val74:110
#val75:8
#val76:400
#val77:40
#val78:24
#val79:64
#val81:1440
#val82:200
#val83:140
#val84:110
#val85:8
#val86:400
#val87:40
#val88:24
#val89:64
#val91:1440
#val92:200
#val93:140
#val94:110
#val95:8
#val96:400
#val97:40
#val98:24
#val99:64
#val101:1440
#val102:200
#val103:140
#val104:110
#val105:8
#val106:400
#val107:40
#val108:24
#val109:64
#val111:1440
#val112:200
#val113:140
#val114:110
#val115:8
#val116:400
#val117:40
#val118:24
#val119:64
#val121:220
#val122:160
#val123:89
#val124:82
#val125:32
#val126:160
#val127:36
#val128:10
#val129:0
#val131:720
#val132:255
#val133:130
#val134:90
#val135:-6
#val136:300
#val137:0
#val138:0
#val139:112
#val141:1440
#val142:200
#val143:140
#val144:110
#val145:8
#val146:400
#val147:40
#val148:24
#val149:64
#val151:220
#val152:160
#val153:89
#val154:82
#val155:32
#val156:160
#val157:36
#val158:10
#val159:0
#val161:720
#val162:255
#val163:130
#val164:90
#val165:-6
#val166:300
#val167:0
#val168:0
#val169:112
#val171:1440
#val172:200
#val173:140
#val174:110
#val175:8
#val176:400
#val177:40
#val178:24
#val179:64
#val2:(_val51*_val11)+(_val61*_val12)+(_val71*_val13)+(_val81*_val14)+(_val91*_val15)+(_val101*_val16)+(_val111*_val17)+(_val121*_val18)+(_val131*_val19)+(_val141*_val20)+(_val151*_val21)+(_val161*_val22)+(_val171*_val23)
#val3:(_val52*_val11)+(_val62*_val12)+(_val72*_val13)+(_val82*_val14)+(_val92*_val15)+(_val102*_val16)+(_val112*_val17)+(_val122*_val18)+(_val132*_val19)+(_val142*_val20)+(_val152*_val21)+(_val162*_val22)+(_val172*_val23)
#val4:(_val53*_val11)+(_val63*_val12)+(_val73*_val13)+(_val83*_val14)+(_val93*_val15)+(_val103*_val16)+(_val113*_val17)+(_val123*_val18)+(_val133*_val19)+(_val143*_val20)+(_val153*_val21)+(_val163*_val22)+(_val173*_val23)
#val5:(_val54*_val11)+(_val64*_val12)+(_val74*_val13)+(_val84*_val14)+(_val94*_val15)+(_val104*_val16)+(_val114*_val17)+(_val124*_val18)+(_val134*_val19)+(_val144*_val20)+(_val154*_val21)+(_val164*_val22)+(_val174*_val23)
#val6:(_val55*_val11)+(_val65*_val12)+(_val75*_val13)+(_val85*_val14)+(_val95*_val15)+(_val105*_val16)+(_val115*_val17)+(_val125*_val18)+(_val135*_val19)+(_val145*_val20)+(_val155*_val21)+(_val165*_val22)+(_val175*_val23)
#val7:(_val56*_val11)+(_val66*_val12)+(_val76*_val13)+(_val86*_val14)+(_val96*_val15)+(_val106*_val16)+(_val116*_val17)+(_val126*_val18)+(_val136*_val19)+(_val146*_val20)+(_val156*_val21)+(_val166*_val22)+(_val176*_val23)
#val8:(_val57*_val11)+(_val67*_val12)+(_val77*_val13)+(_val87*_val14)+(_val97*_val15)+(_val107*_val16)+(_val117*_val17)+(_val127*_val18)+(_val137*_val19)+(_val147*_val20)+(_val157*_val21)+(_val167*_val22)+(_val177*_val23)
#val9:(_val58*_val11)+(_val68*_val12)+(_val78*_val13)+(_val88*_val14)+(_val98*_val15)+(_val108*_val16)+(_val118*_val17)+(_val128*_val18)+(_val138*_val19)+(_val148*_val20)+(_val158*_val21)+(_val168*_val22)+(_val178*_val23)
#val10:(_val59*_val11)+(_val69*_val12)+(_val79*_val13)+(_val89*_val14)+(_val99*_val15)+(_val109*_val16)+(_val119*_val17)+(_val129*_val18)+(_val139*_val19)+(_val149*_val20)+(_val159*_val21)+(_val169*_val22)+(_val179*_val23)
#out1:_val2
#out2:_val3
#out3:_val4
#out4:_val5
#out5:_val6
#out6:_val7
#out7:_val8
#out8:_val9
#out9:_val10
@190
#set:190
#name:strTimeShift1
#dir:1
#sub12( _thisEvnt, &_val20 )
#func1:CQuarnSrchValCmp( _val20, 0, 0, &_val21)
#func2:CQuarnSrchSetSearched( _val21, _thisEvnt, 191)
#func3:CQuarnSrchSetSearched( _val21, _thisEvnt, 192)
#func4:CQuarnSrchBreak( _val20)
#val22:480
#val23:_thisEvnt.Time
#func5:CQuarnSrchMstrTempo( _val23, &_val24)
#val25:120/_val24
#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val26)
#val27:_val26*_val25
#func7:CQuarnSrchValLess( _val27, _val22, &_val28)
#func8:CQuarnSrchSetSearched( _val28, _thisEvnt, 191)
#func9:CQuarnSrchSetSearched( _val28, _thisEvnt, 192)
#func10:CQuarnSrchBreak( _val28)
#sub13( _val20, &_val1, &_val2, &_val3, &_val4, &_val5, &_val6, &_val7, &_val8, &_val9 )
#func11:CQuarnSrchValLess( _val27, _val1, &_val15)
#func12:CQuarnSrchValMore( _val27, _val2, &_val16)
#val17:(_val4*(1-_val16))+(_val3*(1-_val15))
#val18:(_val4+((_val3-_val4)*(_val27-_val2)/(_val1-_val2)))*(_val15*_val16)
#val46:_val17+_val18
#func19:CQuarnSrchWrkFirstEvnt( &_evnt1)
#val44:(_thisEvnt.Time-_evnt1.Time)*_val25
#func20:CQuarnSrchValLess( _val44, _val46, &_val45)
#func21:CQuarnSrchValMore( _val44, 0, &_val47)
#val19:(_val44*_val45*_val47)+(_val46*(1-_val45))
#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val30)
#val31:_val30-(_val19/_val25)
#func14:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val31)
#val33:((_val19*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+(_val19*(1-_val16))
#val34:_val26+(_val33/_val25)
#val35:_val6/_val25
#func15:CQuarnSrchSelType( 0, _val34, _val35, &_val32)
#func16:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val32)
#val36:(((_val7-_val5)*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+((_val7-_val5)*(1-_val16))
#val37:64+_val7-_val36
#val38:_val32-(_val19/_val25)-(5/_val25)
#val39:_val32-(_val19/_val25)+(15/_val25)
#val43:64+_val7
#val40:64+_val8
#val41:0-((_val19+5)/_val25)
#func17:CQuarnSrchValCmp( _val9, 0, 0, &_val50)
#val51:1-_val50
#func18:CQuarnSrchValCmp( _val8, 0, 0, &_val52)
#val53:1-_val52
#func31:CQuarnSrchValCmp( _val20, 4, 0, &_val60)
#func32:CQuarnSrchValMore( _val8, 0, &_val61)
#val62:_val60*_val61
#func30:CQuarnSrchPutGen( _thisEvnt, 0)
#prob:1
#exp1:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val37)
#exp2:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val39, 0, _val43)
#exp12:_val51:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 16, _val41, 0, _val9)
#exp13:_val53:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 73, _val41, 0, _val40)
#val42:1-_val15
#exp14:_val42:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val43)
#val63:64+((_val8*3)/4)
#exp15:_val62:CQuarnExpPackNrpnNoteCreAbs(1{_thisEvnt}, 1, 1, 100, _val41, _val63)
@191
#set:191
#name:strTimeShift2
#dir:1
#sub12( _thisEvnt, &_val20 )
#val22:960
#val23:_thisEvnt.Time
#func5:CQuarnSrchMstrTempo( _val23, &_val24)
#val25:120/_val24
#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val26)
#val27:_val26*_val25
#func7:CQuarnSrchValLess( _val27, _val22, &_val28)
#func9:CQuarnSrchSetSearched( _val28, _thisEvnt, 192)
#func10:CQuarnSrchBreak( _val28)
#sub14( _val20, &_val1, &_val2, &_val3, &_val4, &_val5, &_val6, &_val7, &_val8, &_val9 )
#func11:CQuarnSrchValLess( _val27, _val1, &_val15)
#func12:CQuarnSrchValMore( _val27, _val2, &_val16)
#val17:(_val4*(1-_val16))+(_val3*(1-_val15))
#val18:(_val4+((_val3-_val4)*(_val27-_val2)/(_val1-_val2)))*(_val15*_val16)
#val46:_val17+_val18
#func19:CQuarnSrchWrkFirstEvnt( &_evnt1)
#val44:(_thisEvnt.Time-_evnt1.Time)*_val25
#func20:CQuarnSrchValLess( _val44, _val46, &_val45)
#func21:CQuarnSrchValMore( _val44, 0, &_val47)
#val19:(_val44*_val45*_val47)+(_val46*(1-_val45))
#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val30)
#val31:_val30-(_val19/_val25)
#func14:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val31)
#val33:((_val19*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+(_val19*(1-_val16))
#val34:_val26+(_val33/_val25)
#val35:_val6/_val25
#func15:CQuarnSrchSelType( 0, _val34, _val35, &_val32)
#func16:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val32)
#val36:(((_val7-_val5)*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+((_val7-_val5)*(1-_val16))
#val37:64+_val7-_val36
#val38:_val32-(_val19/_val25)-(5/_val25)
#val39:_val32-(_val19/_val25)+(40/_val25)
#val43:64+_val7
#val40:64+_val8
#val41:0-((_val19+5)/_val25)
#func17:CQuarnSrchValCmp( _val9, 0, 0, &_val50)
#val51:1-_val50
#func18:CQuarnSrchValCmp( _val8, 0, 0, &_val52)
#val53:1-_val52
#func31:CQuarnSrchValCmp( _val20, 4, 0, &_val60)
#func32:CQuarnSrchValMore( _val8, 0, &_val61)
#val62:_val60*_val61
#func30:CQuarnSrchPutGen( _thisEvnt, 1)
#prob:1
#exp1:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val37)
#exp2:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val39, 0, _val43)
#exp12:_val51:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 16, _val41, 0, _val9)
#exp13:_val53:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 73, _val41, 0, _val40)
#val42:1-_val15
#exp14:_val42:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val43)
#val63:64+((_val8*3)/4)
#exp15:_val62:CQuarnExpPackNrpnNoteCreAbs(1{_thisEvnt}, 1, 1, 100, _val41, _val63)
@192
#set:192
#name:strTimeShift3
#dir:1
#sub12( _thisEvnt, &_val20 )
#val23:_thisEvnt.Time
#func5:CQuarnSrchMstrTempo( _val23, &_val24)
#val25:120/_val24
#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val26)
#val27:_val26*_val25
#sub15( _val20, &_val1, &_val2, &_val3, &_val4, &_val5, &_val6, &_val7, &_val8, &_val9 )
#func11:CQuarnSrchValLess( _val27, _val1, &_val15)
#func12:CQuarnSrchValMore( _val27, _val2, &_val16)
#val17:(_val4*(1-_val16))+(_val3*(1-_val15))
#val18:(_val4+((_val3-_val4)*(_val27-_val2)/(_val1-_val2)))*(_val15*_val16)
#val46:_val17+_val18
#func19:CQuarnSrchWrkFirstEvnt( &_evnt1)
#val44:(_thisEvnt.Time-_evnt1.Time)*_val25
#func20:CQuarnSrchValLess( _val44, _val46, &_val45)
#func21:CQuarnSrchValMore( _val44, 0, &_val47)
#val19:(_val44*_val45*_val47)+(_val46*(1-_val45))
#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val30)
#val31:_val30-(_val19/_val25)
#func14:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val31)
#val33:((_val19*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+(_val19*(1-_val16))
#val34:_val26+(_val33/_val25)
#val35:_val6/_val25
#func15:CQuarnSrchSelType( 0, _val34, _val35, &_val32)
#func16:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val32)
#val36:(((_val7-_val5)*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+((_val7-_val5)*(1-_val16))
#val37:64+_val7-_val36
#val38:_val32-(_val19/_val25)-(5/_val25)
#val39:_val32-(_val19/_val25)+(40/_val25)
#val43:64+_val7
#val40:64+_val8
#val41:0-((_val19+5)/_val25)
#func17:CQuarnSrchValCmp( _val9, 0, 0, &_val50)
#val51:1-_val50
#func18:CQuarnSrchValCmp( _val8, 0, 0, &_val52)
#val53:1-_val52
#func31:CQuarnSrchValCmp( _val20, 4, 0, &_val60)
#func32:CQuarnSrchValMore( _val8, 0, &_val61)
#val62:_val60*_val61
#func30:CQuarnSrchPutGen( _thisEvnt, 2)
#prob:1
#exp1:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val37)
#exp2:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val39, 0, _val43)
#exp12:_val51:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 16, _val41, 0, _val9)
#exp13:_val53:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 73, _val41, 0, _val40)
#val42:1-_val15
#exp14:_val42:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val43)
#val63:64+((_val8*3)/4)
#exp15:_val62:CQuarnExpPackNrpnNoteCreAbs(1{_thisEvnt}, 1, 1, 100, _val41, _val63)
)golden";
}

} // namespace strings_test
