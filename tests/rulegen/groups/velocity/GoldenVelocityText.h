/*
 * Supplies the expected rule text as one constant string, so a comparison needs no data file at
 * run time. The header holds no state and has no call order; the order that matters is inside the
 * text, where the sets are not sorted by number (102 comes first, 45 follows 132, and 229 is
 * last). Several later sets use what earlier ones produce: 109 reads Prob108, 172 reads Prob104,
 * 165 reads Prob158, 159 reads Prob130, Prob131, Prob142 and Prob158, and 45 reads globals 4 and
 * 5, which 108 and 132 write. Renumbering or moving a set therefore touches more than its own
 * block.
 */
#pragma once
// The statements of every set the Velocity group writes, with the group and
// the Common group at their defaults and a Lumo voice (voice kind 2) with the
// layer table's defaults: comment lines and trailing comments are free and
// left out. "@<n>" starts the statements of set n.

namespace velocity_test {

// The returned pointer refers to a string literal, so it is never null, stays valid until the
// program ends, and must be neither freed nor written to. The text is null-terminated, and a
// caller that wants to split it at the "@" lines has to work on its own copy or by offsets. Being
// inline, the function can be defined in this header and included by several source files without
// a duplicate definition at link time.
inline const char* GoldenVelocityText()
{
    // A raw literal lets the quotes in the debug statements stand unescaped, but anything typed
    // before the closing delimiter becomes expected text, C++ comments included. The text starts
    // directly with "@102", without a blank line, and ends with a newline. Spacing varies and
    // belongs to the string: set 103 has two spaces before 0.47, set 165 one before 0.33. Defaults
    // appear as plain numbers, so a changed default changes lines here. In set 129, with _val3 -8
    // and _val4 8, a _val5 of 0.25 gives _val9 = -8*0.75 + 8*0.25 = -4, which is added to the
    // note's value.
    return R"golden(@102
#set:102
#name:offsetVelo
#dir:1
#val1:0
#val4:1.00
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val3:_val2 + _val1
#func2:CQuarnSrchPutNoteInfoType( _val4, _thisEvnt, 3, _val3)
#prob:_val4
@40
#set:40
#name:StresBeat1
#dir:0
#exv:1
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val12:_thisEvnt.Prob22
#val16:0
#val11:1
#val20:0
#val21:8
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob27
#val14:_thisEvnt.Prob21
#val13:_thisEvnt.Prob30
#func8:CQuarnSrchValCmp( _val13, _val11, 0, &_val2)
#func9:CQuarnSrchValCmp( _val14, _val11, 0, &_val3)
#func10:CQuarnSrchValMore( _val14, 0, &_val19)
#val18:_val2 + (_val3*(_val16+((1-_val16)*_val17)))
#val22:_thisEvnt.Prob23
#func12:CQuarnSrchValMore( _val21, 0, &_val24)
#val23:1 - (_val1*_val22*_val24) + _val20 + (_val3*(_val16+((1-_val16)*_val17)))
#func11:CQuarnSrchBreak( _val23)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val15:_evnt1.Prob40
#val7:(_val1*_val18) + ((1-_val1)*_val15)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func7:CQuarnSrchPutNoteInfoBitType( _val8, _thisEvnt, 9, 1, 1)
#prob:exv1:_val8
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + _val21
#func4:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val5)
@41
#set:41
#name:StresBeat2
#dir:0
#exv:1
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val12:_thisEvnt.Prob22
#val16:0
#val11:3
#val20:0
#val21:2
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob27
#val14:_thisEvnt.Prob21
#val13:_thisEvnt.Prob30
#func8:CQuarnSrchValCmp( _val13, _val11, 0, &_val2)
#func9:CQuarnSrchValCmp( _val14, _val11, 0, &_val3)
#func10:CQuarnSrchValMore( _val14, 0, &_val19)
#val18:_val2 + (_val3*(_val16+((1-_val16)*_val17)))
#val22:_thisEvnt.Prob23
#func12:CQuarnSrchValMore( _val21, 0, &_val24)
#val23:1 - (_val1*_val22*_val24) + _val20 + (_val3*(_val16+((1-_val16)*_val17)))
#func11:CQuarnSrchBreak( _val23)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val15:_evnt1.Prob41
#val7:(_val1*_val18) + ((1-_val1)*_val15)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func7:CQuarnSrchPutNoteInfoBitType( _val8, _thisEvnt, 9, 1, 1)
#prob:exv1:_val8
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + _val21
#func4:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val5)
@42
#set:42
#name:OffStresBeat
#dir:0
#exv:1
#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val101)
#val102:1 - _val101
#func51:CQuarnSrchBreak( _val102)
#func53:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 1, 1)
#prob:exv1:1
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val1:_val2 + -8
#func2:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 3, _val1)
@43
#set:43
#name:StresOnBeat
#dir:0
#exv:2
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val21:0
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob28
#val2:_thisEvnt.Prob21
#val3:_thisEvnt.Prob27
#val11:_val2*(_val21 + ((1-_val21)*_val3))
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val20:_evnt1.Prob43
#val7:(_val1*(_val17+_val11)) + ((1-_val1)*_val20)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func8:CQuarnSrchBreak( _val8)
#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)
#prob:exv2:_val8
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + 16
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
@49
#set:49
#name:StresOffBeat
#dir:0
#exv:2
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob29
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val20:_evnt1.Prob49
#val7:(_val1*_val17) + ((1-_val1)*_val20)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func8:CQuarnSrchBreak( _val8)
#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)
#prob:exv2:1
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + 0
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
@44
#set:44
#name:OffStresTick
#dir:0
#exv:2
#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val101)
#val102:1 - _val101
#func51:CQuarnSrchBreak( _val102)
#func53:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)
#prob:exv2:1
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val1:_val2 + -8
#func2:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 3, _val1)
@46
#set:46
#name:OnStresQuarn
#dir:1
#val1:4
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#func3:CQuarnSrchVeloLess( _thisEvnt, _val4, &_val8)
#func4:CQuarnSrchBreak( _val8)
#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val6)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val7)
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val9)
#func9:CQuarnSrchSelType( 0, _val6, _val7, &_val5)
#func6:CQuarnSrchSelType( 0, _val5, _val9, &_val10)
#func10:CQuarnSrchBreak( _val10)
#prob:_val1
#val3:_val4 + _val1
#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)
@103
#set:103
#name:veloShortNote
#dir:0
#val1:_thisEvnt.Prob22 *  0.47
#func1:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val1, &_val2)
#prob:_val2
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#val3:_val4 + -12
#func3:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 3, _val3)
@104
#set:104
#name:veloPhraseEndChordFirst
#dir:0
#val13:-16
#val18:_thisEvnt.Prob127
#func8:CQuarnSrchBreak( _val18)
#func2:CQuarnSrchProbPre2( 127, _thisEvnt, &_evnt2, &_val16)
#val17:_evnt2.Prob36
#val19:1 - _val17
#func13:CQuarnSrchBreak( _val19)
#sub20( _thisEvnt, &_evnt3, &_evnt4)
#func3:CQuarnSrchClrAllArrayEvnt()
#func14:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _evnt4, &_val2)
#func15:CQuarnSrchEvaArrayEvntRng( 2, &_val4)
#sub20( _evnt2, &_evnt5, &_evnt6)
#func16:CQuarnSrchClrAllArrayEvnt()
#func17:CQuarnSrchPutArrayEvntAreaEvnt( _evnt5, _evnt6, &_val21)
#func18:CQuarnSrchEvaArrayEvntRng( 2, &_val22)
#val5:_val4 + 17
#val6:_val4 - 17
#func4:CQuarnSrchValLess( _val22, _val5, &_val7)
#func5:CQuarnSrchValMore( _val22, _val6, &_val8)
#val30:(_val7 * _val8) + (1-_val16)
#func6:CQuarnSrchBreak( _val30)
#val39:_thisEvnt.Prob36
#func19:CQuarnSrchProbNext2( 127, _thisEvnt, &_evnt7, &_val23)
#sub20( _evnt7, &_evnt8, &_evnt9)
#func22:CQuarnSrchClrAllArrayEvnt()
#func23:CQuarnSrchPutArrayEvntAreaEvnt( _evnt8, _evnt9, &_val28)
#func24:CQuarnSrchEvaArrayEvntRng( 2, &_val29)
#val32:_val4 + 17
#val33:_val4 - 17
#func7:CQuarnSrchValLess( _val29, _val32, &_val34)
#func21:CQuarnSrchValMore( _val29, _val33, &_val35)
#val38:1 - (_val34 * _val35)
#val3:(1-_val23) + _val39 + _val38
#func1:CQuarnSrchLim( _val3, 0, 1, &_val10)
#func9:CQuarnSrchBreak( _val10)
#prob:_val13
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val15)
#val14:_val15 + _val13
#func11:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val14)
#func25:CQuarnSrchProbWrkPre2( 104, _thisEvnt, &_evnt1, &_val11)
#val12:1 - _val11
#exp1:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_veloPhraseEndChordFirst_***", 104)
@172
#set:172
#name:veloPhraseEndNotFirst
#dir:0
#val6:_thisEvnt.Prob127
#val3:1 - _val6
#func1:CQuarnSrchBreak( _val3)
#func5:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val7)
#val8:_evnt2.Prob104
#prob:_val8
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val5)
#val4:_val5 + _val8
#func3:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val4)
#func4:CQuarnSrchProbWrkPre2( 172, _thisEvnt, &_evnt1, &_val1)
#val2:1 - _val1
#exp1:_val2:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_veloPhraseEndNotFirst_***", 172)
@123
#set:123
#name:CreDim
#dir:1
#val3:-16
#val4:16
#val1:0
#val11:_thisEvnt.Time
#func1:CQuarnSrchMstrMeter( _val11, &_val12, &_val13)
#func2:CQuarnSrchPow( 2, _val13, &_val15)
#val14:1920 / _val15
#val26:_val14 * _val12
#val2:_val26 * 16
#func3:CQuarnSrchWrkFirstEvnt( &_evnt1)
#func4:CQuarnSrchTimeFromMeas( _evnt1, &_val16)
#val18:_thisEvnt.Prob22
#val22:(_val26 / 4) + (_val18 *  0.02)
#func5:CQuarnSrchValMore( _val16, _val22, &_val23)
#val24:_evnt1.Time - _val16
#val25:_val24 + _val26
#func11:CQuarnSrchSelSw( _val23, _val24, _val25, &_val27)
#val17:_thisEvnt.Time - _val27 - _val1 + _val2
#val5:_val17 / _val2
#func6:CQuarnSrchFrac( _val5, &_val6)
#func7:CQuarnSrchValMore( _val6, 0.5, &_val7)
#val8:1 - _val7
#val9:_val4*2*_val6 + (_val3*(1-(2*_val6)))
#val10:_val4*2*(1-_val6) + (_val3*(2*_val6-1))
#prob:1.00
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val19)
#val20:_val19 + _val9
#func9:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val20)
#val21:_val19 + _val10
#func10:CQuarnSrchPutNoteInfoType( _val7, _thisEvnt, 3, _val21)
@124
#set:124
#name:CreDim2
#dir:1
#val3:0
#val4:-32
#val1:0
#val11:_thisEvnt.Time
#func1:CQuarnSrchMstrMeter( _val11, &_val12, &_val13)
#func2:CQuarnSrchPow( 2, _val13, &_val15)
#val14:1920 / _val15
#val26:_val14 * _val12
#val2:_val26 * 4
#func3:CQuarnSrchWrkFirstEvnt( &_evnt1)
#func4:CQuarnSrchTimeFromMeas( _evnt1, &_val16)
#val18:_thisEvnt.Prob22
#val22:(_val26 / 4) + (_val18 *  0.02)
#func5:CQuarnSrchValMore( _val16, _val22, &_val23)
#val24:_evnt1.Time - _val16
#val25:_val24 + _val26
#func11:CQuarnSrchSelSw( _val23, _val24, _val25, &_val27)
#val17:_thisEvnt.Time - _val27 - _val1 + _val2
#val5:_val17 / _val2
#func6:CQuarnSrchFrac( _val5, &_val6)
#func7:CQuarnSrchValMore( _val6, 0.5, &_val7)
#val8:1 - _val7
#val9:_val4*2*_val6 + (_val3*(1-(2*_val6)))
#val10:_val4*2*(1-_val6) + (_val3*(2*_val6-1))
#prob:1.00
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val19)
#val20:_val19 + _val9
#func9:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val20)
#val21:_val19 + _val10
#func10:CQuarnSrchPutNoteInfoType( _val7, _thisEvnt, 3, _val21)
@129
#set:129
#name:CreArea
#dir:1
#val3:-8
#val4:8
#func3:CQuarnSrchWrkFirstEvnt( &_evnt1)
#func4:CQuarnSrchWrkLastEvnt( &_evnt2)
#val1:_evnt2.Time - _evnt1.Time
#func1:CQuarnSrchValMore( _val1, 0, &_val2)
#func2:CQuarnSrchSelSw( _val2, 1, _val1, &_val6)
#val5:(_thisEvnt.Time - _evnt1.Time) / _val6
#val9:_val3*(1-_val5) + (_val4*_val5)
#prob:1
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val19)
#val20:_val19 + _val9
#func9:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val20)
@270
#set:270
#name:VeloFilter
#dir:0
#val1: 0.25
#val8: 0.25
#val10:127
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#func2:CQuarnSrchValLess( _val2, _val10, &_val3)
#func4:CQuarnSrchBreak( _val3)
#val4:_val10 - _val2
#val7:_val4*_val1
#func3:CQuarnSrchInt( _val7, &_val6)
#val11:_val4*_val8
#func5:CQuarnSrchInt( _val11, &_val9)
#prob:1
#exp1:CQuarnExpStresContCcNoteCreRel2( 1{_thisEvnt},12, 74,-5,-5, _val6)
#exp2:CQuarnExpPackNrpnNoteCreRel( 1{_thisEvnt},12, 0,36,-5, _val9)
@50
#set:50
#name:VeloCombi
#dir:1
#val7:_thisEvnt.Prob229
#val8:1 - _val7
#func10:CQuarnSrchBreak( _val8)
#func3:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val2)
#func4:CQuarnSrchBreak( _val2)
#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 25, &_val5)
#evnt1:_thisEvnt.Pre
#func1:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val1)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#func6:CQuarnSrchSelType( 0, _val1, _val4, &_val3)
#func9:CQuarnSrchSelSw( _val5, _val3, _val1, &_val6)
#func7:CQuarnSrchPutNoteInfo( _evnt1, 3, _val6)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val6)
#prob:1
@260
#set:260
#name:Bibiri
#dir:0
#val1:120
#val2:50
#func2:CQuarnSrchNoteInfoValMore( _thisEvnt, 3, _val1, &_val3)
#prob:_val3
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val5)
#func5:CQuarnSrchLim( _val6, 0, 127, &_val7)
#exp1:CQuarnExpLayerNote2( 1{_thisEvnt}, 1, 1, 0, _val4, _val5, _val7, 0, 96, 28, &_vary1)
#exp2:CQuarnExpPitchCrv2( _vary1, 13, 1, 20, 0, _val2, 0, 10)
@51
#set:51
#name:VeloRndm
#dir:1
#val7:10
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#func2:CQuarnSrchRnd(_val7, &_val3)
#val4:_val2+_val3
#val5:_val2-_val3
#func3:CQuarnSrchValMore( _val4, 0, &_val6)
#func4:CQuarnSrchSelSw( _val6, _val5, _val4, &_val8)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)
#prob:1
@130
#set:130
#name:veloHarmoTop
#dir:0
#val14:_thisEvnt.Prob22
#val4:16
#val5:0
#val6:0
#val15:_val14 * 2.00
#val1:_thisEvnt.Prob166
#val23:_thisEvnt.Prob175
#val24:_val1 + _val23
#func1:CQuarnSrchBreak( _val24)
#val13:_thisEvnt.Prob127
#val18:_thisEvnt.Prob146
#val19:1 - (_val13*_val18)
#func9:CQuarnSrchBreak( _val19)
#func10:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt3, &_val20)
#val21:_evnt3.Prob146
#val22:1 - ((1-_val13)*_val21)
#func11:CQuarnSrchBreak( _val22)
#func5:CQuarnSrchProbWrkPre2( 166, _thisEvnt, &_evnt1, &_val17)
#func6:CQuarnSrchKeyMore( _thisEvnt, _evnt1.Key, &_val8)
#func7:CQuarnSrchKeyLess( _thisEvnt, _evnt1.Key, &_val9)
#sub10( _evnt1, _thisEvnt, _val15, &_val16)
#val7:_val17 * _val16
#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)
#val10:_val4 + (_val5*_val8*_val7) + (_val6*_val9*_val7)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val3:_val2 + _val10
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)
#prob:_val10
#func8:CQuarnSrchProbWrkPre2( 130, _thisEvnt, &_evnt2, &_val11)
#val12:1 - _val11
#exp1:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_HarmoTop_***", 130)
@131
#set:131
#name:veloHarmoMelo
#dir:0
#val4:_thisEvnt.Prob22
#val5:_val4 *  0.48
#val12:0
#val13:16
#val14:8
#val1:_thisEvnt.Prob171
#val24:_thisEvnt.Prob175
#val25:1 - ((1-_val1)*(1-_val24))
#func1:CQuarnSrchBreak( _val25)
#val18:_thisEvnt.Prob127
#val19:_thisEvnt.Prob146
#val20:1 - (_val18*_val19)
#func11:CQuarnSrchBreak( _val20)
#func12:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val21)
#val22:_evnt2.Prob146
#val23:1 - ((1-_val18)*_val22)
#func13:CQuarnSrchBreak( _val23)
#func5:CQuarnSrchClrAllArrayEvnt()
#func6:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val5, &_val6)
#func7:CQuarnSrchEvaArrayEvntRng( 5, &_val7)
#val8:_val7 *  0.50
#func8:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val8, &_val9)
#val10:_val7 *  0.20
#func10:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val10, &_val11)
#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val3:_val12 + (_val13*_val9) + (_val14*_val11)
#val17:_val2 + _val3
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val17)
#prob:_val3
#func9:CQuarnSrchProbWrkPre2( 131, _thisEvnt, &_evnt1, &_val15)
#val16:1 - _val15
#exp1:_val16:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_HarmoMelo_***", 131)
@142
#set:142
#name:veloHarmoBase
#dir:0
#val6:2
#val1:_thisEvnt.Prob167
#val13:_thisEvnt.Prob176
#val14:_val1 + _val13
#func1:CQuarnSrchBreak( _val14)
#val4:_thisEvnt.Prob127
#val5:_thisEvnt.Prob146
#val9:1 - (_val4*_val5)
#func6:CQuarnSrchBreak( _val9)
#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val10)
#val11:_evnt2.Prob146
#val12:1 - ((1-_val4)*_val11)
#func8:CQuarnSrchBreak( _val12)
#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val3:_val2 + _val6
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)
#prob:_val6
#func5:CQuarnSrchProbWrkPre2( 142, _thisEvnt, &_evnt1, &_val7)
#val8:1 - _val7
#exp1:_val8:CQuarnExpDebug_i2( 1{_thisEvnt}, "***up_to_here_HarmoBase_***", 142)
@158
#set:158
#name:veloHarmoBaseMelo
#dir:0
#val4:_thisEvnt.Prob22
#val5:_val4 *  0.48
#val13:16
#val14:8
#val1:_thisEvnt.Prob167
#val23:_thisEvnt.Prob176
#func1:CQuarnSrchBreak( _val1)
#val12:_thisEvnt.Prob127
#val18:_thisEvnt.Prob146
#val19:1 - (_val12*_val18)
#func11:CQuarnSrchBreak( _val19)
#func12:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val20)
#val21:_evnt2.Prob146
#val22:1 - ((1-_val12)*_val21)
#func13:CQuarnSrchBreak( _val22)
#func5:CQuarnSrchClrAllArrayEvnt()
#func6:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val5, &_val6)
#func7:CQuarnSrchEvaArrayEvntRng( 5, &_val7)
#val8:_val7 *  0.20
#func8:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val8, &_val9)
#val10:_val7 *  0.50
#func10:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val10, &_val11)
#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val3:(_val13*_val9) + (_val14*_val11)
#val17:_val2 + _val3
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val17)
#prob:_val3
#func9:CQuarnSrchProbWrkPre2( 158, _thisEvnt, &_evnt1, &_val15)
#val16:1 - _val15
#exp1:_val16:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_HarmoBaseMelo_***", 158)
@165
#set:165
#name:contHarmoBaseMelo
#dir:0
#val22:_thisEvnt.Prob22
#val19:_val22 * 0.33
#val1:_thisEvnt.Prob167
#func1:CQuarnSrchBreak( _val1)
#val23:_thisEvnt.Prob158
#func14:CQuarnSrchBreak( _val23)
#val6:_thisEvnt.Prob127
#val9:_thisEvnt.Prob146
#val10:1 - (_val6*_val9)
#func6:CQuarnSrchBreak( _val10)
#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val11)
#val12:_evnt2.Prob146
#val13:1 - ((1-_val6)*_val12)
#func8:CQuarnSrchBreak( _val13)
#func9:CQuarnSrchProbWrkPre2( 158, _thisEvnt, &_evnt3, &_val14)
#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val15)
#func11:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val16)
#func12:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val17)
#val18:_val15 - _val16 - _val17
#func13:CQuarnSrchValLess( _val18, _val19, &_val20)
#val21:_val14 * _val20
#val4:_evnt3.Prob158
#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val3:_val4 * _val21
#val5:_val2 + _val3
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
#prob:_val3
#func5:CQuarnSrchProbWrkPre2( 165, _thisEvnt, &_evnt1, &_val7)
#val8:1 - _val7
#exp1:_val8:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_contHarmoBaseMelo_***", 165)
@159
#set:159
#name:veloHarmoBalance
#dir:0
#val12:_thisEvnt.Prob22
#val13:_val12 *  0.48
#val31:_thisEvnt.Prob127
#val32:_thisEvnt.Prob146
#val33:1 - (_val31*_val32)
#func27:CQuarnSrchBreak( _val33)
#func28:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt6, &_val34)
#val35:_evnt6.Prob146
#val36:1 - ((1-_val31)*_val35)
#func29:CQuarnSrchBreak( _val36)
#val1:_thisEvnt.Prob130
#val4:_thisEvnt.Prob131
#val5:_thisEvnt.Prob142
#val6:_thisEvnt.Prob158
#func5:CQuarnSrchValCmp( _val1, 0, 0, &_val8)
#func6:CQuarnSrchValCmp( _val4, 0, 0, &_val10)
#func7:CQuarnSrchValCmp( _val5, 0, 0, &_val17)
#func8:CQuarnSrchValCmp( _val6, 0, 0, &_val18)
#val7:_val8 * _val10 * _val17 * _val18
#func1:CQuarnSrchBreak( _val7)
#func10:CQuarnSrchClrAllArrayEvnt()
#func11:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val13, &_val11)
#func21:CQuarnSrchRmvArrayEvntProb( 0, 130, &_val3)
#func22:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#val26:_evnt2.Prob130
#func30:CQuarnSrchValMore( _val26, 0, &_val37)
#func13:CQuarnSrchClrAllArrayEvnt()
#func14:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val13, &_val14)
#func12:CQuarnSrchRmvArrayEvntProb( 0, 131, &_val9)
#func23:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#val27:_evnt3.Prob131
#func31:CQuarnSrchValMore( _val27, 0, &_val38)
#func16:CQuarnSrchClrAllArrayEvnt()
#func17:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val13, &_val22)
#func15:CQuarnSrchRmvArrayEvntProb( 0, 142, &_val21)
#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt4)
#val28:_evnt4.Prob142
#func32:CQuarnSrchValMore( _val28, 0, &_val39)
#func19:CQuarnSrchClrAllArrayEvnt()
#func20:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val13, &_val25)
#func18:CQuarnSrchRmvArrayEvntProb( 0, 158, &_val24)
#func25:CQuarnSrchGetArrayEvnt( 0, &_evnt5)
#val29:_evnt5.Prob158
#func33:CQuarnSrchValMore( _val29, 0, &_val40)
#val20:(_val3*_val26*_val37)+(_val9*_val27*_val38)+(_val21*_val28*_val39)+(_val24*_val29*_val40)
#val30:_val3+_val9+_val21+_val24
#func26:CQuarnSrchBreak( _val30)
#val23:_val20 / _val30
#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val19:_val2 - _val23
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val19)
#prob:-_val23
#func9:CQuarnSrchProbWrkPre2( 159, _thisEvnt, &_evnt1, &_val15)
#val16:1 - _val15
#exp1:_val16:CQuarnExpDebug_i2( 1{_thisEvnt}, "***from_here_HarmoBalance_***", 159)
@108
#set:108
#name:getVeloMaxMin
#dir:1
#func1:CQuarnSrchIsWrkNext( _thisEvnt, &_val1)
#val2:1 - _val1
#func2:CQuarnSrchGetGlobal( 6, &_val11)
#func3:CQuarnSrchGetGlobal( 7, &_val12)
#func4:CQuarnSrchSelSw( _val2, _val11, 0, &_val4)
#func5:CQuarnSrchSelSw( _val2, _val12, 0, &_val5)
#val6:_val4 + 1
#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)
#val7:_val5 + _val3
#func7:CQuarnSrchPutGlobal( 6, _val6)
#func8:CQuarnSrchPutGlobal( 7, _val7)
#func11:CQuarnSrchGetGlobal( 4, &_val16)
#func12:CQuarnSrchGetGlobal( 5, &_val17)
#func13:CQuarnSrchSelSw( _val2, _val16, 0, &_val13)
#func14:CQuarnSrchSelSw( _val2, _val17, 127, &_val14)
#func17:CQuarnSrchSelType(0, _val3, _val13, &_val15)
#func18:CQuarnSrchSelType(1, _val3, _val14, &_val18)
#func15:CQuarnSrchPutGlobal( 4, _val15)
#func16:CQuarnSrchPutGlobal( 5, _val18)
#func9:CQuarnSrchIsWrkPre( _thisEvnt, &_val8)
#val9:1 - _val8
#func10:CQuarnSrchBreak( _val9)
#val10:_val7 / _val6
#prob:_val10
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "VeloSum", _val7)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "NoteCount", _val6)
#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, "VeloMax", _val15)
#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, "VeloMin", _val18)
@109
#set:109
#name:setVeloMean
#dir:0
#func1:CQuarnSrchWrkFirstEvnt( &_evnt1)
#val1:_evnt1.Prob108
#prob:1
#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val1)
@132
#set:132
#name:checkVeloRng
#dir:0
#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)
#func2:CQuarnSrchGetGlobal( 4, &_val2)
#func3:CQuarnSrchGetGlobal( 5, &_val3)
#func4:CQuarnSrchSelSw( _val1, 0, _val2, &_val4)
#func5:CQuarnSrchSelSw( _val1, 127, _val3, &_val5)
#func6:CQuarnSrchPutGlobal( 4, _val4)
#func7:CQuarnSrchPutGlobal( 5, _val5)
#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val8)
#func9:CQuarnSrchValMore( _val8, _val4, &_val6)
#func11:CQuarnSrchSelSw( _val6, _val4, _val8, &_val9)
#func13:CQuarnSrchPutGlobal( 4, _val9)
#func10:CQuarnSrchValLess( _val8, _val5, &_val7)
#func12:CQuarnSrchSelSw( _val7, _val5, _val8, &_val10)
#func14:CQuarnSrchPutGlobal( 5, _val10)
#func15:CQuarnSrchIsWrkNext( _thisEvnt, &_val11)
#val12:1 - _val11
#prob:_val12
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "VeloMax", _val9)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "VeloMin", _val10)
@45
#set:45
#name:normVelo
#dir:0
#val12:0
#val15:127
#val16:1
#val31:1
#val32:33
#func1:CQuarnSrchGetGlobal( 4, &_val5)
#func2:CQuarnSrchGetGlobal( 5, &_val34)
#func25:CQuarnSrchValLess( _val34, _val32, &_val33)
#func26:CQuarnSrchSelSw( _val31, 0, _val33, &_val35)
#func27:CQuarnSrchSelSw( _val35, _val34, 2, &_val6)
#func17:CQuarnSrchValLess( _val5, _val16, &_val19)
#func18:CQuarnSrchValLess( _val6, _val16, &_val20)
#val21:_val19 * _val20
#val22:_val5 + _val16 - _val6
#func19:CQuarnSrchSelSw( _val21, _val5, _val22, &_val23)
#func20:CQuarnSrchSelSw( _val21, _val6, _val16, &_val24)
#func21:CQuarnSrchValMore( _val23, _val15, &_val25)
#func22:CQuarnSrchValMore( _val24, _val15, &_val26)
#val27:_val25 * _val26
#val28:_val24 + _val15 - _val23
#func23:CQuarnSrchSelSw( _val27, _val23, _val15, &_val29)
#func24:CQuarnSrchSelSw( _val27, _val24, _val28, &_val30)
#func13:CQuarnSrchValMore( _val29, _val15, &_val14)
#func14:CQuarnSrchSelSw( _val14, _val29, _val15, &_val3)
#func15:CQuarnSrchValLess( _val30, _val16, &_val17)
#func16:CQuarnSrchSelSw( _val17, _val30, _val16, &_val4)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val1)
#prob:1.00
#val7:_val4 + ((_val1 - _val34) * (_val3 - _val4) / (_val5 - _val34))
#func7:CQuarnSrchInt( _val7, &_val8)
#func12:CQuarnSrchSelSw( _val12, _val8, _val1, &_val13)
#func8:CQuarnSrchLim( _val13, _val4, _val3, &_val2)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val2)
#func9:CQuarnSrchIsWrkNext( _thisEvnt, &_val9)
#func10:CQuarnSrchSelSw( _val9, _val3, _val5, &_val10)
#func11:CQuarnSrchSelSw( _val9, _val4, _val34, &_val11)
#func5:CQuarnSrchPutGlobal( 4, _val10)
#func6:CQuarnSrchPutGlobal( 5, _val11)
#val18:1 - _val9
#exp1:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "normVeloMax", _val10)
#exp2:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "normVeloMin", _val11)
#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, "val8", _val8)
#val36:_val3-_val4
#val37:_val5-_val34
#exp3:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "val36", _val36)
#exp4:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, "val37", _val37)
@60
#set:60
#name:StresGrpTime1
#dir:0
#exv:1
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val12:_thisEvnt.Prob22
#val16:0
#val11:1
#val20:0
#val21:8
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob65
#val14:_thisEvnt.Prob66
#val13:_thisEvnt.Prob67
#func8:CQuarnSrchValCmp( _val13, _val11, 0, &_val2)
#func9:CQuarnSrchValCmp( _val14, _val11, 0, &_val3)
#func10:CQuarnSrchValMore( _val14, 0, &_val19)
#val18:_val2 + (_val3*(_val16+((1-_val16)*_val17)))
#val22:_thisEvnt.Prob64
#func12:CQuarnSrchValMore( _val21, 0, &_val24)
#val23:1 - (_val1*_val22*_val24) + _val20 + (_val3*(_val16+((1-_val16)*_val17)))
#func11:CQuarnSrchBreak( _val23)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val15:_evnt1.Prob60
#val7:(_val1*_val18) + ((1-_val1)*_val15)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func7:CQuarnSrchPutNoteInfoBitType( _val8, _thisEvnt, 9, 1, 1)
#prob:exv1:_val8
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + _val21
#func4:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val5)
@61
#set:61
#name:StresGrpTime2
#dir:0
#exv:1
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val12:_thisEvnt.Prob22
#val16:0
#val11:3
#val20:0
#val21:2
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob65
#val14:_thisEvnt.Prob66
#val13:_thisEvnt.Prob67
#func8:CQuarnSrchValCmp( _val13, _val11, 0, &_val2)
#func9:CQuarnSrchValCmp( _val14, _val11, 0, &_val3)
#func10:CQuarnSrchValMore( _val14, 0, &_val19)
#val18:_val2 + (_val3*(_val16+((1-_val16)*_val17)))
#val22:_thisEvnt.Prob64
#func12:CQuarnSrchValMore( _val21, 0, &_val24)
#val23:1 - (_val1*_val22*_val24) + _val20 + (_val3*(_val16+((1-_val16)*_val17)))
#func11:CQuarnSrchBreak( _val23)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val15:_evnt1.Prob61
#val7:(_val1*_val18) + ((1-_val1)*_val15)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func7:CQuarnSrchPutNoteInfoBitType( _val8, _thisEvnt, 9, 1, 1)
#prob:exv1:_val8
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + _val21
#func4:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val5)
@62
#set:62
#name:StresOnGrpTime
#dir:0
#exv:2
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val21:0
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob68
#val2:_thisEvnt.Prob66
#val3:_thisEvnt.Prob65
#val11:_val2*(_val21 + ((1-_val21)*_val3))
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val20:_evnt1.Prob62
#val7:(_val1*(_val17+_val11)) + ((1-_val1)*_val20)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func8:CQuarnSrchBreak( _val8)
#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)
#prob:exv2:_val8
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + 16
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
@63
#set:63
#name:StresOffGrpTime
#dir:0
#exv:2
#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val9)
#val10:1 - _val9
#func6:CQuarnSrchBreak( _val10)
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob71
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val20:_evnt1.Prob63
#val7:(_val1*_val17) + ((1-_val1)*_val20)
#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)
#func8:CQuarnSrchBreak( _val8)
#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)
#prob:exv2:1
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + 0
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
@59
#set:59
#name:StresMeas
#dir:0
#exv:2
#val12:_thisEvnt.Prob22
#val16:0
#val20:0
#val48:1
#val49:4
#val26:8
#val27:0
#val28:4
#val29:0
#val30:8
#val31:16
#val32:4
#val33:16
#val34:0
#val35:0
#val36:0
#val37:0
#val25:-8
#val1:_thisEvnt.Prob127
#val17:_thisEvnt.Prob65
#val14:_thisEvnt.Prob66
#val11:_thisEvnt.Prob67
#val71:_thisEvnt.Prob68
#val77:_thisEvnt.Prob71
#val22:_thisEvnt.Prob64
#val100:_thisEvnt.Prob69
#val82:_thisEvnt.Prob70
#val125:_thisEvnt.Prob73
#val126:_thisEvnt.Prob74
#val127:_thisEvnt.Prob75
#val128:_thisEvnt.Prob76
#val129:_thisEvnt.Prob77
#val130:_thisEvnt.Prob78
#val131:_thisEvnt.Prob79
#func37:CQuarnSrchLim( _val100, 0, 1, &_val119)
#val120:_val129
#func29:CQuarnSrchValMore( _val120, _val49, &_val72)
#val73:_val120 - _val49 - 1
#val74:_val49  - _val48 + 1
#func30:CQuarnSrchRem( _val73, _val74, &_val75)
#val76:_val75 + _val48
#func31:CQuarnSrchSelSw( _val72, _val120, _val76, &_val38)
#func33:CQuarnSrchLim( _val71, 0, 1, &_val78)
#func34:CQuarnSrchLim( _val14, 0, 1, &_val79)
#val80:_val78
#val81:((1-_val22) + (_val20*_val22))
#func42:CQuarnSrchLim( _val130, 0, 1, &_val148)
#func43:CQuarnSrchLim( _val128, 0, 1, &_val132)
#val133:_val148
#val134:((1-_val126) + (_val20*_val126))
#func10:CQuarnSrchValCmp( _val38, 1, 0, &_val40)
#func11:CQuarnSrchValCmp( _val38, 2, 0, &_val50)
#func15:CQuarnSrchValCmp( _val38, 3, 0, &_val47)
#func12:CQuarnSrchValCmp( _val38, 4, 0, &_val53)
#func17:CQuarnSrchValCmp( _val38, 5, 0, &_val54)
#func25:CQuarnSrchValCmp( _val38, 6, 0, &_val59)
#func19:CQuarnSrchValCmp( _val38, 7, 0, &_val56)
#func26:CQuarnSrchValCmp( _val38, 8, 0, &_val61)
#func21:CQuarnSrchValCmp( _val38, 9, 0, &_val62)
#func27:CQuarnSrchValCmp( _val38,10, 0, &_val65)
#func23:CQuarnSrchValCmp( _val38,11, 0, &_val66)
#func32:CQuarnSrchValCmp( _val38,12, 0, &_val69)
#val41:(_val26*_val40)+(_val28*_val47)+(_val30*_val54)+(_val32*_val56)+(_val34*_val62)+(_val36*_val66)
#val51:(_val27*_val50)+(_val29*_val53)+(_val31*_val59)+(_val33*_val61)+(_val35*_val65)+(_val37*_val69)
#val55:(_val41+_val51)*_val134
#func55:CQuarnSrchValCmp( _val128, 1, 0, &_val141)
#func2:CQuarnSrchValMore( _val128, _val49, &_val57)
#val63:_val128 - _val49 - 1
#func13:CQuarnSrchRem( _val63, _val74, &_val67)
#val95:_val67 + _val48
#func14:CQuarnSrchSelSw( _val57, _val128, _val95, &_val96)
#func16:CQuarnSrchValCmp( _val96, 1, 0, &_val122)
#func18:CQuarnSrchValCmp( _val96, 2, 0, &_val123)
#func20:CQuarnSrchValCmp( _val96, 3, 0, &_val124)
#func22:CQuarnSrchValCmp( _val96, 4, 0, &_val135)
#func24:CQuarnSrchValCmp( _val96, 5, 0, &_val136)
#func38:CQuarnSrchValCmp( _val96, 6, 0, &_val137)
#func39:CQuarnSrchValCmp( _val96, 7, 0, &_val138)
#func41:CQuarnSrchValCmp( _val96, 8, 0, &_val139)
#func56:CQuarnSrchValCmp( _val96, 9, 0, &_val140)
#func57:CQuarnSrchValCmp( _val96,10, 0, &_val142)
#func58:CQuarnSrchValCmp( _val96,11, 0, &_val143)
#func59:CQuarnSrchValCmp( _val96,12, 0, &_val144)
#func40:CQuarnSrchValCmp( _val14, 1, 0, &_val94)
#val45:_val40+_val50+_val47+_val53+_val54+_val59+_val56+_val61+_val62+_val65+_val66+_val69
#val46:_val122+_val123+_val124+_val135+_val136+_val137+_val138+_val139+_val140+_val142+_val143+_val144
#val97:(_val26*_val122)+(_val28*_val124)+(_val30*_val136)+(_val32*_val138)+(_val34*_val140)+(_val36*_val143)
#val98:(_val27*_val123)+(_val29*_val135)+(_val31*_val137)+(_val33*_val139)+(_val35*_val142)+(_val37*_val144)
#val121:(_val97+_val98)
#val145:(_val41+_val51)*_val133
#func60:CQuarnSrchSelType( 0, _val121, _val145, &_val2)
#val7:_val45*_val46*_val133
#val146:(_val2*_val7)+(((_val121*_val46)+(_val145*_val45*_val133))*(1-_val7))
#val147:((1-_val16)*_val55)+(_val16*_val146)
#val39:(_val45*_val134*(1-_val16)) + ((_val46+(_val45*_val133))*_val16)
#func35:CQuarnSrchLim( _val39, 0, 1, &_val52)
#val18:_val40+_val50
#val102:(_val18 * _val81 * (1 - _val40))
#val21:_val47+_val53
#val103:(_val21 * _val81 * (1 - _val47))
#val43:_val54+_val59
#val104:(_val43 * _val81 * (1 - _val54))
#val70:_val56+_val61
#val105:(_val70 * _val81 * (1 - _val56))
#val108:_val62+_val65
#val106:(_val108 * _val81 * (1 - _val62))
#val109:_val66+_val69
#val107:(_val109 * _val81 * (1 - _val66))
#val93:(_val18*1)+(_val21*2)+(_val43*3)+(_val71*4)+(_val108*5)+(_val109*6)
#val23:_val50 + _val53 + _val59 + _val61 + _val65 + _val69
#func28:CQuarnSrchValMore( _val23, 0, &_val8)
#val3:(_val27*_val50) + (_val29*_val53) + (_val31*_val59) + (_val33*_val61) + (_val35*_val65) + (_val37*_val69)
#val83:1 - _val52
#val19:(_val147*_val52) + (_val25*_val83)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val15:_evnt1.Prob59
#func8:CQuarnSrchSelSw( _val1, _val15, _val19, &_val24)
#func9:CQuarnSrchValMore( _val24, 0, &_val42)
#func7:CQuarnSrchPutNoteInfoBitType( _val42, _thisEvnt, 9, 2, 1)
#prob:_val24
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)
#val5:_val6 + _val24
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)
#exp9:CQuarnExpDebug_i2( 1{_thisEvnt}, "BeatPosition", _val38)
@154
#set:154
#name:veloLongNote
#dir:0
#val1:_thisEvnt.Prob22 *  2.10
#func1:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val1, &_val2)
#prob:_val2
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#val3:_val4 + 5
#func3:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 3, _val3)
@433
#set:433
#name:ExecVeloAdd
#dir:0
#val1:0
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#val4:_val2+_val1
#val3:0
#prob:_val3
#func3:CQuarnSrchPutNoteInfoType(_val3, _thisEvnt, 3, _val4)
@295
#set:295
#name:LumoVeloCurve
#dir:0
#prob:1
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)
#sub24( _val2, &_val1)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val1)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "OriginVelo_val2", _val2)
#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, "LumoVelo_val1", _val1)
@229
#set:229
#name:VeloLumoHam
#dir:1
#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val1)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val2)
#func3:CQuarnSrchValCmp( _val2, 3, 0, &_val3)
#val4:_val1*_val3
#func4:CQuarnSrchBreak( _val4)
#val14: 5.00
#val15: 0.12
#val24:-10
#evnt3:_thisEvnt.Pre
#func5:CQuarnSrchGetNoteInfo( _evnt3, 6, &_val5)
#func6:CQuarnSrchValCmp( _val5, 3, 0, &_val6)
#evnt4:_evnt3.Pre
#func7:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val7)
#func8:CQuarnSrchValCmp( _val7, 3, 0, &_val8)
#evnt5:_evnt4.Pre
#func9:CQuarnSrchGetNoteInfo( _evnt5, 6, &_val9)
#func10:CQuarnSrchValCmp( _val9, 3, 0, &_val29)
#evnt6:_evnt5.Pre
#func11:CQuarnSrchGetNoteInfo( _evnt6, 6, &_val30)
#func19:CQuarnSrchValCmp( _val30, 3, 0, &_val31)
#evnt7:_evnt6.Pre
#func20:CQuarnSrchSelEvntSw( _val31, _evnt6, _evnt7, &_evnt8)
#func21:CQuarnSrchSelEvntSw( _val29, _evnt5, _evnt8, &_evnt9)
#func22:CQuarnSrchSelEvntSw( _val8, _evnt4, _evnt9, &_evnt10)
#func23:CQuarnSrchSelEvntSw( _val6, _evnt3, _evnt10, &_evnt2)
#func12:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val10)
#val11:_evnt2.Time
#val12:_thisEvnt.Time
#val13:_val12-_val11
#func13:CQuarnSrchMstrTempo( _evnt2.Time, &_val18)
#val19:240
#val16:_thisEvnt.Key
#val17:_val16-40
#val20:(_val19 - (_val14 * _val17)) * (_val18 / 120)
#val21:_val13*(120/_val18)
#val22:_val21-_val20
#func14:CQuarnSrchValMore( _val22, 0, &_val23)
#val25:_val10-(_val15*_val22)+_val24
#val26:_val10+_val24
#func15:CQuarnSrchSelSw( _val23, _val26, _val25, &_val27)
#func18:CQuarnSrchLim( _val27, 1, 127, &_val32)
#func16:CQuarnSrchInt( _val32, &_val28)
#prob:1
#func17:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val28)
)golden";
}

} // namespace velocity_test
