// The layer sets statement by statement. "@<n>" is set n in its pop-vocal
// form for a layer table whose slot of articulation kind K has, in variant
// v, the window K + v to K + 64 + v, bank K + 50 / K % 10 and program K + 1;
// "@lumo<n>" is set n in its Lumo form for a table whose slot of kind K has
// the window K + 1 to K + 64 (set 283 for a guitar, 282 for strings, 287 for
// a guitar with the harmonics velocity factor 0.5).

#pragma once

namespace analysis_test {

// Returns one fixed text that holds the expected statements of every layer set, cut into sections
// by lines that start with "@", while statement lines start with "#". The pop-vocal sections come
// first, and three Lumo sections close the text. Sets 282, 283 and 287 occur in both forms, so the
// label after "@" identifies a section and the "#set:" number alone does not. The pointer refers
// to a string literal, so it stays valid for the whole run, needs no release and must not be
// written through.
inline const char* GoldenTuneText()
{
    // The raw literal keeps quotes, spacing and line breaks exactly, so indenting it or
    // renumbering statements changes the expected text; the custom delimiter lets it hold
    // parentheses and quotes. It starts at "@282" without a blank line and ends with a newline. In
    // pop-vocal set 282, K is 43: compare values 0, 50, 100 and 150 pick variants 0 to 3, windows
    // run from 43-107 to 46-110, and the program line carries 93, 3 and 44. An input of 64 in
    // variant 0 gives (64 - 1) * (107 - 43) / (127 - 1) + 43 = 75. Sets 287, 288 and 292 have one
    // variant; 293 has no "#exp" lines.
    return R"golden(@282
#set:282
#name:LUMO_tune_Haa_popVocal
#dir:0
#val10:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val10)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 0, 0, &_val17)
#func3:CQuarnSrchValCmp( _val1, 50, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 100, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 150, 0, &_val16)
#val2: _val17 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:43
#val9:107
#val13:44
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfoType( _val17, _thisEvnt, 3, _val5)
#val21:44
#val22:108
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val6) * (_val22 - _val21) / (_val7 - _val6) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val27:45
#val28:109
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val24)
#val25:(_val24 - _val6) * (_val28 - _val27) / (_val7 - _val6) + _val27
#func15:CQuarnSrchLim( _val25, _val27, _val28, &_val26)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val26)
#val36:46
#val37:110
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val31)
#val32:(_val31 - _val6) * (_val37 - _val36) / (_val7 - _val6) + _val36
#func18:CQuarnSrchLim( _val32, _val36, _val37, &_val33)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val33)
#val11:_thisEvnt.Prob127
#val12: -1
#exp1:_val11:CQuarnExpInitPro3( 1{_thisEvnt}, _val12, 93, 3, _val13)
#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val13)
@283
#set:283
#name:LUMO_tune_Daa_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func3:CQuarnSrchValCmp( _val1, 1, 0, &_val6)
#func4:CQuarnSrchValCmp( _val1, 51, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 101, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 151, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:44
#val13:108
#val5:45
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func6:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func7:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:45
#val22:109
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:46
#val27:110
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func15:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:47
#val32:111
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func18:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 94, 4, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@284
#set:284
#name:LUMO_tune_Baa_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func3:CQuarnSrchValCmp( _val1, 2, 0, &_val6)
#func4:CQuarnSrchValCmp( _val1, 52, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 102, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 152, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:45
#val13:109
#val5:46
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func6:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func7:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:46
#val22:110
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:47
#val27:111
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func15:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:48
#val32:112
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func18:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 95, 5, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@285
#set:285
#name:LUMO_tune_Hoo_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func8:CQuarnSrchValCmp( _val1, 3, 0, &_val6)
#func9:CQuarnSrchValCmp( _val1, 53, 0, &_val14)
#func13:CQuarnSrchValCmp( _val1, 103, 0, &_val15)
#func14:CQuarnSrchValCmp( _val1, 153, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func15:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:48
#val13:112
#val5:49
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func11:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func12:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:49
#val22:113
#func16:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func17:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func18:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:50
#val27:114
#func19:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func20:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func21:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:51
#val32:115
#func22:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func23:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func24:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 98, 8, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@286
#set:286
#name:LUMO_tune_Doo_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func3:CQuarnSrchValCmp( _val1, 4, 0, &_val6)
#func4:CQuarnSrchValCmp( _val1, 54, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 104, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 154, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:49
#val13:113
#val5:50
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func6:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func7:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:50
#val22:114
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:51
#val27:115
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func15:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:52
#val32:116
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func18:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 99, 9, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@287
#set:287
#name:LUMO_tune_Hee_popVocal
#dir:0
#val10:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val10)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 5, 0, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:39
#val9:103
#val13:40
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
#val11:_thisEvnt.Prob127
#val12: -1
#exp1:_val11:CQuarnExpInitPro3( 1{_thisEvnt}, _val12, 89, 9, _val13)
#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val13)
@288
#set:288
#name:LUMO_tune_Bee_popVocal
#dir:0
#val10:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val10)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 6, 0, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:52
#val9:116
#val13:53
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
#val11:_thisEvnt.Prob127
#val12: -1
#exp1:_val11:CQuarnExpInitPro3( 1{_thisEvnt}, _val12, 102, 2, _val13)
#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val13)
@289
#set:289
#name:LUMO_tune_Waa_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func3:CQuarnSrchValCmp( _val1, 7, 0, &_val6)
#func4:CQuarnSrchValCmp( _val1, 57, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 107, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 157, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:46
#val13:110
#val5:47
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func6:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func7:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:47
#val22:111
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:48
#val27:112
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func15:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:49
#val32:113
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func18:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 96, 6, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@290
#set:290
#name:LUMO_tune_Yaa_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func3:CQuarnSrchValCmp( _val1, 8, 0, &_val6)
#func4:CQuarnSrchValCmp( _val1, 58, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 108, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 158, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:47
#val13:111
#val5:48
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func6:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func7:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:48
#val22:112
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:49
#val27:113
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func15:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:50
#val32:114
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func18:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 97, 7, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@291
#set:291
#name:LUMO_tune_Yoo_popVocal
#dir:0
#val2:_thisEvnt.Prob299
#func2:CQuarnSrchBreak( _val2)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func3:CQuarnSrchValCmp( _val1, 9, 0, &_val6)
#func4:CQuarnSrchValCmp( _val1, 59, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 109, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 159, 0, &_val16)
#val17: _val6 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val10:1
#val11:127
#val12:51
#val13:115
#val5:52
#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func6:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func7:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val9)
#val21:52
#val22:116
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val10) * (_val22 - _val21) / (_val11 - _val10) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val26:53
#val27:117
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val23)
#val24:(_val23 - _val10) * (_val27 - _val26) / (_val11 - _val10) + _val26
#func15:CQuarnSrchLim( _val24, _val26, _val27, &_val25)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val25)
#val31:54
#val32:118
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)
#val29:(_val28 - _val10) * (_val32 - _val31) / (_val11 - _val10) + _val31
#func18:CQuarnSrchLim( _val29, _val31, _val32, &_val30)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val30)
#val3:_thisEvnt.Prob127
#val4: -1
#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 101, 1, _val5)
#exp2:_val3:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val5)
@292
#set:292
#name:LUMO_tune_Wee_popVocal
#dir:0
#val10:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val10)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 10, 0, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:53
#val9:117
#val13:54
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
#val11:_thisEvnt.Prob127
#val12: -1
#exp1:_val11:CQuarnExpInitPro3( 1{_thisEvnt}, _val12, 103, 3, _val13)
#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val13)
@293
#set:293
#name:LUMO_tune_Legato_popVocal
#dir:0
#val3:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val3)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 11, 0, &_val2)
#func8:CQuarnSrchValCmp( _val1, 61, 0, &_val4)
#func9:CQuarnSrchValCmp( _val1, 111, 0, &_val5)
#func10:CQuarnSrchValCmp( _val1, 161, 0, &_val6)
#val14: _val2 + _val4 + _val5 + _val6
#func14:CQuarnSrchBreak( _val14)
#prob:1
#val10:1
#val11:127
#val12:16
#val13:80
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val7)
#val8:(_val7 - _val10) * (_val13 - _val12) / (_val11 - _val10) + _val12
#func12:CQuarnSrchLim( _val8, _val12, _val13, &_val9)
#func13:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 3, _val9)
#val18:17
#val19:81
#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val15)
#val16:(_val15 - _val10) * (_val19 - _val18) / (_val11 - _val10) + _val18
#func16:CQuarnSrchLim( _val16, _val18, _val19, &_val17)
#func17:CQuarnSrchPutNoteInfoType( _val4, _thisEvnt, 3, _val17)
#val23:18
#val24:82
#func18:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val20)
#val21:(_val20 - _val10) * (_val24 - _val23) / (_val11 - _val10) + _val23
#func19:CQuarnSrchLim( _val21, _val23, _val24, &_val22)
#func20:CQuarnSrchPutNoteInfoType( _val5, _thisEvnt, 3, _val22)
#val28:19
#val29:83
#func21:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val25)
#val26:(_val25 - _val10) * (_val29 - _val28) / (_val11 - _val10) + _val28
#func22:CQuarnSrchLim( _val26, _val28, _val29, &_val27)
#func23:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 3, _val27)
@307
#set:307
#name:LUMO_tune_Shoo_popVocal
#dir:0
#val10:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val10)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 12, 0, &_val2)
#func3:CQuarnSrchValCmp( _val1, 62, 0, &_val14)
#func8:CQuarnSrchValCmp( _val1, 112, 0, &_val15)
#func9:CQuarnSrchValCmp( _val1, 162, 0, &_val16)
#val17: _val2 + _val14 + _val15 + _val16
#func10:CQuarnSrchBreak( _val17)
#prob:1
#val6:1
#val7:127
#val8:50
#val9:114
#val13:51
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 3, _val5)
#val21:51
#val22:115
#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val18)
#val19:(_val18 - _val6) * (_val22 - _val21) / (_val7 - _val6) + _val21
#func12:CQuarnSrchLim( _val19, _val21, _val22, &_val20)
#func13:CQuarnSrchPutNoteInfoType( _val14, _thisEvnt, 3, _val20)
#val27:52
#val28:116
#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val24)
#val25:(_val24 - _val6) * (_val28 - _val27) / (_val7 - _val6) + _val27
#func15:CQuarnSrchLim( _val25, _val27, _val28, &_val26)
#func16:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 3, _val26)
#val36:53
#val37:117
#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val31)
#val32:(_val31 - _val6) * (_val37 - _val36) / (_val7 - _val6) + _val36
#func18:CQuarnSrchLim( _val32, _val36, _val37, &_val33)
#func19:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 3, _val33)
#val11:_thisEvnt.Prob127
#val12: -1
#exp1:_val11:CQuarnExpInitPro3( 1{_thisEvnt}, _val12, 100, 0, _val13)
#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, "Pg", _val13)
@lumo283
#set:283
#name:LUMO_tune_DEAD
#dir:0
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 1, 0, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:7
#val9:70
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
@lumo282
#set:282
#name:LUMO_tune_Str_Legarto
#dir:0
#val10:_thisEvnt.Prob299
#func7:CQuarnSrchBreak( _val10)
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 0, 0, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:17
#val9:80
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
@lumo287
#set:287
#name:LUMO_tune_HARMO
#dir:0
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)
#func2:CQuarnSrchValCmp( _val1, 5, 0, &_val2)
#func3:CQuarnSrchBreak( _val2)
#prob:1
#val6:1
#val7:127
#val8:11
#val9:74
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val10:_thisEvnt.Prob127
#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val11)
#val12:_thisEvnt.Prob235
#val13:_evnt1.Prob235
#val14:(_val10*_val12)+((1-_val10)*_val11*_val13)
#val15: 0.50
#func8:CQuarnSrchSelSw( _val14,  1,_val15, &_val16)
#val17:_val3*_val16
#val4:(_val17 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8
#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
)golden";
}

} // namespace analysis_test
