// The text of every analysis set and subroutine, statement by statement,
// as the group writes it with the Common group at its defaults: comment
// lines and trailing comments are free and left out of the comparison.
// "@<n>" starts the statements of set n, "@sub<n>" those of subroutine n;
// "@22derived" is set 22 while the group time is derived from meter and
// tempo, "@25SyncoBeat" and "@34PreIsSameTime" the two sets no number reaches.

#pragma once

namespace analysis_test {

// Returns one string literal that holds the expected statements as sections, in the layout
// ReadGoldenSections splits: a line starting with '@' opens a section, and the lines up to the
// next such line belong to it. Statements cuts a generated text into lines of the same form, so
// the two can be compared entry by entry. Spacing inside a line is kept on both sides, so the
// double space in "_val8 *  0.48" counts, and so does the order of lines. The literal has static
// storage: callers share it and free nothing.
inline const char* GoldenAnalysisText()
{
    // The first '@' line must come before any statement, because ReadGoldenSections appends
    // statements to out.back(), which needs an open section. It skips only empty lines, so a ';'
    // comment or an indented '@' inside the literal would become an expected statement. For
    // @22derived, 4/4 at tempo 100 gives _val6 = 1920 / 4 = 480 and _val10 = 100, which is above
    // 60 but not 120, so _val13 = 240*0 + 480*1 + 480*0 = 480, the same number the fixed @22
    // section has as its prob.
    return R"golden(@22
#set:22
#name:GetGrpTime
#prob:480
@22derived
#set:22
#name:GetGrpTime
#val1: 1.00
#val19:1
#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val3, &_val4)
#func2:CQuarnSrchPow( 2, _val4, &_val5)
#val6:1920 / _val5
#func3:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val7)
#func4:CQuarnSrchRem( _val3, 3, &_val8)
#func5:CQuarnSrchValCmp( _val8, 0, 0, &_val20)
#val9:_val20 * _val19
#val10:_val7 * _val1
#func6:CQuarnSrchValMore( _val10, 60, &_val11)
#func7:CQuarnSrchValMore( _val10, 120, &_val12)
#val13:((_val6/2)*(1-_val11))+(_val6*_val11)+(_val6*_val12)
#val16:_val13*1.5
#func10:CQuarnSrchSelSw( _val9, _val13, _val16, &_val2)
#prob:_val2
@21
#set:21
#name:syncoOnBeatChordFirst
#dir:0
#val9:_thisEvnt.Prob127
#func14:CQuarnSrchBreak( _val9)
#val8:_thisEvnt.Prob22
#val14:_val8 *  0.48
#val2:_val8 *  0.02
#val3:_thisEvnt.Time + _val2
#func1:CQuarnSrchTimeToMeas( _val3, &_str1)
#func2:CQuarnSrchMeasToBeat( str1, &_val1)
#func15:CQuarnSrchMstrMeter( _val3, &_val18, &_val19)
#func16:CQuarnSrchPow( 2, _val19, &_val20)
#val21:1920 / _val20
#func4:CQuarnSrchMeasToTick( str1, &_val4)
#val5:_val3 - _val4 + _val21
#func17:CQuarnSrchTimeToMeas( _val5, &_str2)
#func18:CQuarnSrchMeasToBeat( str2, &_val22)
#func3:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val10)
#func5:CQuarnSrchOnTimeMore( _evnt1, _val5, &_val6)
#val17:_val6 + (1-_val10)
#prob:_val17 * _val22
@23
#set:23
#name:NotFirstInBeatChordFirst
#dir:0
#val12:_thisEvnt.Prob127
#func10:CQuarnSrchBreak( _val12)
#val9:_thisEvnt.Prob22
#val8:_val9 *  0.02
#val10:_thisEvnt.Time + _val8
#func1:CQuarnSrchTimeToMeas( _val10, &_str1)
#func2:CQuarnSrchMeasToBeat( str1, &_val1)
#func13:CQuarnSrchMeasToMeas( str1, &_val40)
#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val2)
#val11:_evnt1.Time + _val8
#func14:CQuarnSrchTimeToMeas( _val11, &_str2)
#func15:CQuarnSrchMeasToBeat( str2, &_val13)
#func16:CQuarnSrchMeasToMeas( str2, &_val41)
#func12:CQuarnSrchValCmp( _val13, _val1, 0, &_val14)
#func80:CQuarnSrchBreak( _val14)
#func42:CQuarnSrchValCmp( _val40, _val41, 0, &_val42)
#func81:CQuarnSrchBreak( _val42)
#prob:1
@26
#set:26
#name:NotFirstInSecoHalfBeatChordFirst
#dir:0
#val10:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val10)
#val3:_thisEvnt.Prob31
#func4:CQuarnSrchBreak( _val3)
#val7:_thisEvnt.Prob22
#val6:_val7 *  0.02
#val8:_thisEvnt.Time + _val6
#func1:CQuarnSrchTimeToMeas( _val8, &_str1)
#func2:CQuarnSrchMeasToBeat( str1, &_val1)
#func8:CQuarnSrchMeasToMeas( str1, &_val13)
#func3:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)
#val5:_evnt1.Prob31
#func5:CQuarnSrchBreak( _val5)
#val9:_evnt1.Time + _val6
#func9:CQuarnSrchTimeToMeas( _val9, &_str2)
#func10:CQuarnSrchMeasToBeat( str2, &_val11)
#func11:CQuarnSrchMeasToMeas( str2, &_val14)
#func7:CQuarnSrchValCmp( _val11, _val1, 0, &_val12)
#func13:CQuarnSrchBreak( _val12)
#func12:CQuarnSrchValCmp( _val13, _val14, 0, &_val15)
#func14:CQuarnSrchBreak( _val15)
#prob:1
@27
#set:27
#name:isNextBeatChordFirst
#dir:0
#val11:_thisEvnt.Prob127
#func5:CQuarnSrchBreak( _val11)
#val2:_thisEvnt.Prob22
#val3:_val2 *  0.02
#val4:_thisEvnt.Time + _val3
#func1:CQuarnSrchTimeToMeas( _val4, &_str1)
#func2:CQuarnSrchMeasToTick( str1, &_val1)
#func3:CQuarnSrchMstrMeter( _val4, &_val6, &_val7)
#func4:CQuarnSrchPow( 2, _val7, &_val8)
#val9:1920 / _val8
#val5:_val4 - _val1 + _val9
#val10:_val5 + _val9
#val12:val5 - _val3
#val13:val10 - _val3
#func6:CQuarnSrchWrkTime( _val12, _val13, &_val14)
#func7:CQuarnSrchGetBit( _val14, 0, &_val15)
#prob:_val15
@28
#set:28
#name:OnBeatChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val7)
#val1:_thisEvnt.Prob30
#val13:_thisEvnt.Prob23
#val4:_val1*(1-_val13)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val14)
#val12:_evnt1.Prob21
#val9:_evnt1.Prob27
#func2:CQuarnSrchLim( _val12, 0, 1, &_val11)
#val10:1 - (_val11*_val9)
#val5:_val4 * _val10
#prob:_val5
@29
#set:29
#name:OffBeatChordFirst
#dir:0
#val3:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val3)
#val1:_thisEvnt.Prob31
#func2:CQuarnSrchLim( _val1, 0, 1, &_val5)
#val4:_thisEvnt.Prob26
#prob:_val1 * (1-_val4)
@30
#set:30
#name:whichBeatChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val7)
#val8:_thisEvnt.Prob22
#val6:_val8 *  0.02
#val3:_thisEvnt.Time + _val6
#func1:CQuarnSrchTimeToMeas( _val3, &_str1)
#func2:CQuarnSrchMeasToBeat( str1, &_val1)
#prob:_val1
@31
#set:31
#name:secondHalfBeat
#dir:0
#val3:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val3)
#val4:_thisEvnt.Prob22
#val2:_val4 *  0.02
#val5:_thisEvnt.Time + _val2
#func2:CQuarnSrchMstrMeter( _val5, &_val6, &_val7)
#func3:CQuarnSrchPow( 2, _val7, &_val8)
#val9:1920 / _val8
#func4:CQuarnSrchTimeToMeas( _val5, &_str1)
#func5:CQuarnSrchMeasToTick( _str1, &_val10)
#val11:_val9 / 2
#func6:CQuarnSrchValMore( _val10, _val11, &_val12)
#val1:_thisEvnt.Prob30
#prob:_val12 * _val1
@25SyncoBeat
#set:25
#name:syncoBeat
#dir:0
#val1:_thisEvnt.Prob21
#val2:_thisEvnt.Prob127
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)
#val5:_evnt1.Prob21
#val3:(_val2 * _val1) + ((1-_val2) * _val4 * _val5)
#prob:_val3
@19
#set:19
#name:RestLengthMulChordFirst
#dir:0
#val4:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)
#val5:_thisEvnt.Prob22
#func8:CQuarnSrchClrAllArrayEvnt()
#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val1)
#func7:CQuarnSrchPutArrayEvntAry( _ary1, &_val9)
#func9:CQuarnSrchSortArrayEvntType( 9, &_val10)
#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#val2:_evnt1.Time - (_evnt2.Time + _evnt2.Dur)
#val14:_val2 / _val5
#prob:_val14
@34
#set:34
#name:NoteIntervalChordFirst
#dir:0
#val4:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)
#func6:CQuarnSrchBreak( _val6)
#val5:_thisEvnt.Prob22
#val1:_val5 *  2.00
#val2:_evnt1.Time - _thisEvnt.Time
#func3:CQuarnSrchValLess( _val2, _val1, &_val3)
#prob:_val3
@35
#set:35
#name:GapLengthChordFirst
#dir:0
#val4:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)
#func11:CQuarnSrchBreak( _val6)
#val5:_thisEvnt.Prob22
#val1:_val5 *  0.13
#func8:CQuarnSrchClrAllArrayEvnt()
#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val11)
#func7:CQuarnSrchPutArrayEvntAry( _ary1, &_val9)
#func9:CQuarnSrchSortArrayEvntType( 9, &_val10)
#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)
#val2:_evnt1.Time - (_evnt2.Time + _evnt2.Dur)
#func3:CQuarnSrchValLess( _val2, _val1, &_val3)
#prob:_val3
@36
#set:36
#name:RestLengthChordFirst
#dir:0
#val1: 0.25
#val2:_thisEvnt.Prob19
#func1:CQuarnSrchValLess( _val2, _val1, &_val3)
#val4:1 - _val3
#prob:_val4
@38
#set:38
#name:NotFastChordFirst
#dir:0
#val4:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val6)
#func6:CQuarnSrchBreak( _val6)
#val5:_thisEvnt.Prob22
#val1:_val5 *  0.33
#val2:_evnt1.Time - _thisEvnt.Time
#func3:CQuarnSrchValMore( _val2, _val1, &_val3)
#prob:_val3
@20
#set:20
#name:17halfNote1
#dir:1
#evnt1:_thisEvnt.WrkNext
#val7:_thisEvnt.Key + 17
#val8:_thisEvnt.Key - 17
#func7:CQuarnSrchKeyLess( _evnt1, _val7, &_val9)
#func8:CQuarnSrchKeyMore( _evnt1, _val8, &_val10)
#prob:(_val9 * _val10)
@24
#set:24
#name:isSameTime
#dir:0
#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val1)
#func2:CQuarnSrchValMore(_val1, 1, &_val2)
#prob:_val2
@32
#set:32
#name:PreIsStresTick
#dir:1
#evnt4:_thisEvnt.Pre
#func51:CQuarnSrchTimeToMeas( _evnt4.Time, &_str51)
#func52:CQuarnSrchMeasToTick( str51, &_val51)
#func53:CQuarnSrchValMore( _val51, 460, &_val92)
#func54:CQuarnSrchValLess( _val51, 20, &_val93)
#val52:_val92 + _val93
#prob:_val52
@98
#set:98
#name:OnTimeAve
#dir:1
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 8, &_val2)
#func3:CQuarnSrchClrAllArrayEvnt()
#func4:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, _val2, &_val3)
#func22:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val18)
#func23:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val19)
#func5:CQuarnSrchValMore( _val2, 1, &_val4)
#func6:CQuarnSrchValMore( _val2, 2, &_val5)
#func7:CQuarnSrchValMore( _val2, 3, &_val6)
#func8:CQuarnSrchValMore( _val2, 4, &_val7)
#func9:CQuarnSrchValMore( _val2, 5, &_val8)
#func10:CQuarnSrchGetArrayEvnt( 1, &_evnt1)
#func11:CQuarnSrchGetArrayEvnt( 2, &_evnt2)
#func12:CQuarnSrchGetArrayEvnt( 3, &_evnt3)
#func13:CQuarnSrchGetArrayEvnt( 4, &_evnt4)
#func14:CQuarnSrchGetArrayEvnt( 5, &_evnt5)
#func15:CQuarnSrchGetNoteInfo(         _thisEvnt, 0, &_val9 )
#func16:CQuarnSrchGetNoteInfoType( _val4, _evnt1, 0, &_val10)
#func17:CQuarnSrchGetNoteInfoType( _val5, _evnt2, 0, &_val11)
#func18:CQuarnSrchGetNoteInfoType( _val6, _evnt3, 0, &_val12)
#func19:CQuarnSrchGetNoteInfoType( _val7, _evnt4, 0, &_val13)
#func20:CQuarnSrchGetNoteInfoType( _val8, _evnt5, 0, &_val14)
#val15:_val9+(_val10*_val4)+(_val11*_val5)+(_val12*_val6)+(_val13*_val7)+(_val14*_val8)
#val16:_val15 / _val19
#func21:CQuarnSrchInt( _val16, &_val17)
#prob:_val17
@34PreIsSameTime
#set:34
#name:PreIsSameTime
#dir:1
#val20:20
#evnt1:_thisEvnt.Pre
#evnt2:_evnt1.WrkPre
#evnt3:_evnt1.WrkNext
#val1:_evnt1.Time
#func13:CQuarnSrchOnTimeCmp( _evnt2, _val1, _val20, &_val2)
#func14:CQuarnSrchOnTimeCmp( _evnt3, _val1, _val20, &_val3)
#val4:_val2 + _val3
#func15:CQuarnSrchLim( _val4, 0, 1, &_val5)
#prob:_val5
@72
#set:72
#name:getTimeInMeasChordFirst
#dir:0
#val10:_thisEvnt.Prob127
#func5:CQuarnSrchBreak( _val10)
#val8:_thisEvnt.Prob22
#val7:_val8 *  0.02
#val9:_thisEvnt.Time + _val7
#func7:CQuarnSrchInt( _val9, &_val12)
#func3:CQuarnSrchMstrMeter( _val12, &_val4, &_val5)
#func4:CQuarnSrchPow( 2, _val5, &_val3)
#val6:1920 / _val3
#func1:CQuarnSrchTimeToMeas( _val9, &_str1)
#func2:CQuarnSrchMeasToBeat( str1, &_val1)
#func6:CQuarnSrchMeasToTick( str1, &_val11)
#val2:((_val1-1)*_val6) + _val11
#prob:_val2
@67
#set:67
#name:whichGrpTimeChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val7)
#val8:_thisEvnt.Prob22
#val6:_val8 *  0.02
#val4:_thisEvnt.Prob72
#val2:_val4 / _val8
#func3:CQuarnSrchInt( _val2, &_val9)
#val5:_val9 + 1
#prob:_val5
@64
#set:64
#name:NotFirstInGrpTimeChordFirst
#dir:0
#val10:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val10)
#val8:_thisEvnt.Prob22
#val7:_val8 *  0.02
#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val1)
#val2:_thisEvnt.Time - _evnt1.Time
#func4:CQuarnSrchValLess( _val2, _val8, &_val3)
#func7:CQuarnSrchBreak( _val3)
#val4:_thisEvnt.Prob72
#val12:_val4 / _val8
#func1:CQuarnSrchInt( _val12, &_val6)
#val5:_evnt1.Prob72
#val13:_val5 / _val8
#func2:CQuarnSrchInt( _val13, &_val9)
#func5:CQuarnSrchValCmp( _val6, _val9, 0, &_val11)
#prob:_val11
@65
#set:65
#name:isNextGrpTimeChordFirst
#dir:0
#val6:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val6)
#val1:_thisEvnt.Prob22
#val2:_val1 *  0.02
#val3:_thisEvnt.Prob72
#func4:CQuarnSrchRem( _val3, _val1, &_val12)
#val13:_thisEvnt.Time + _val2 - _val12
#val4:_val13 + _val1
#val5:_val4 + _val1
#val7:_val4 - _val2
#val8:_val5 - _val2
#func2:CQuarnSrchWrkTime( _val7, _val8, &_val9)
#func3:CQuarnSrchGetBit( _val9, 0, &_val10)
#prob:_val10
@66
#set:66
#name:syncoGrpTimeChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val7)
#val6:_thisEvnt.Prob22
#val2:_val6 *  0.02
#val3:_thisEvnt.Prob72
#func4:CQuarnSrchRem( _val3, _val6, &_val11)
#val12:_thisEvnt.Time + _val2 - _val11
#val4:_val12 + _val6 + _val2
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val8)
#func2:CQuarnSrchOnTimeMore( _evnt1, _val4, &_val5)
#val9:_val5 + (1-_val8)
#val14:_thisEvnt.Time + _val2
#func6:CQuarnSrchMstrMeter(_val14,&_val15,&_val16)
#func7:CQuarnSrchPow(2,_val16,&_val17)
#val18:1920/_val17
#val19:_val18*_val15
#val20:_val19/_val6
#val1:(_val3 / _val6) + 1
#func5:CQuarnSrchInt( _val1, &_val10)
#func8:CQuarnSrchRem(_val10,_val20,&_val21)
#val13:_val21 + 1
#prob:_val9 * _val13
@68
#set:68
#name:OnGrpTimeChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val7)
#val1:_thisEvnt.Prob67
#val13:_thisEvnt.Prob64
#val4:_val1*(1-_val13)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val14)
#val12:_evnt1.Prob66
#val9:_evnt1.Prob65
#func2:CQuarnSrchLim( _val12, 0, 1, &_val11)
#val10:1 - (_val11*_val9)
#val5:_val4 * _val10
#prob:_val5
@69
#set:69
#name:secondHalfGrpTime
#dir:0
#val3:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val3)
#val4:_thisEvnt.Prob22
#val2:_val4 *  0.02
#val6:_thisEvnt.Prob72
#func2:CQuarnSrchRem( _val6, _val4, &_val8)
#val9:(_val4 / 2) - 1
#func3:CQuarnSrchValMore( _val8, _val9, &_val10)
#val1:_thisEvnt.Prob67
#prob:_val10 * _val1
@70
#set:70
#name:NotFirstInSecoHalfGrpTimeChordFirst
#dir:0
#val10:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val10)
#val3:_thisEvnt.Prob69
#func4:CQuarnSrchBreak( _val3)
#val5:_thisEvnt.Prob22
#func1:CQuarnSrchProbWrkPre2( 69, _thisEvnt, &_evnt1, &_val1)
#val2:_thisEvnt.Time - _evnt1.Time
#val4:_val5 / 2
#func2:CQuarnSrchValLess( _val2, _val4, &_val6)
#prob:_val6*_val1
@71
#set:71
#name:OffGrpTimeChordFirst
#dir:0
#val3:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val3)
#val1:_thisEvnt.Prob69
#func2:CQuarnSrchLim( _val1, 0, 1, &_val5)
#val4:_thisEvnt.Prob70
#prob:_val1 * (1-_val4)
@55
#set:55
#name:justGrpTimeChordFirst
#dir:0
#val5:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val5)
#val6:_thisEvnt.Prob22
#val4:_val6 *  0.02
#val3:_thisEvnt.Prob72
#val2:_thisEvnt.Prob67
#func4:CQuarnSrchRem( _val3, _val6, &_val7)
#func1:CQuarnSrchValCmp( _val7, _val4, _val4, &_val1)
#func2:CQuarnSrchBreak( _val1)
#prob:_val2
@56
#set:56
#name:on2qtrGrpTimeChordFirst
#dir:0
#val5:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val5)
#val6:_thisEvnt.Prob22
#val4:_val6 *  0.02
#val3:_thisEvnt.Prob72
#val2:_thisEvnt.Prob67
#func4:CQuarnSrchRem( _val3, _val6, &_val10)
#val7:(_val6 / 4) + _val4
#func1:CQuarnSrchValCmp( _val10, _val7, _val4, &_val1)
#func2:CQuarnSrchBreak( _val1)
#prob:_val2
@57
#set:57
#name:on3qtrGrpTimeChordFirst
#dir:0
#val5:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val5)
#val6:_thisEvnt.Prob22
#val4:_val6 *  0.02
#val3:_thisEvnt.Prob72
#val2:_thisEvnt.Prob67
#func4:CQuarnSrchRem( _val3, _val6, &_val10)
#val7:(_val6 / 2) + _val4
#func1:CQuarnSrchValCmp( _val10, _val7, _val4, &_val1)
#func2:CQuarnSrchBreak( _val1)
#prob:_val2
@58
#set:58
#name:on4qtrGrpTimeChordFirst
#dir:0
#val5:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val5)
#val6:_thisEvnt.Prob22
#val4:_val6 *  0.02
#val3:_thisEvnt.Prob72
#val2:_thisEvnt.Prob67
#func4:CQuarnSrchRem( _val3, _val6, &_val10)
#val7:(_val6 * 3 / 4) + _val4
#func1:CQuarnSrchValCmp( _val10, _val7, _val4, &_val1)
#func2:CQuarnSrchBreak( _val1)
#prob:_val2
@113
#set:113
#name:init_global
#dir:1
#val1:0
#func1:CQuarnSrchPutGlobal( 1, _val1)
@114
#set:114
#name:init_NoteInfo
#dir:1
#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _thisEvnt.Time)
#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _thisEvnt.Dur)
#func3:CQuarnSrchPutNoteInfo( _thisEvnt, 2, _thisEvnt.Key)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _thisEvnt.Velo)
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 4, 0)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 5, 0)
#func7:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 0)
#func8:CQuarnSrchPutNoteInfo( _thisEvnt, 7, 0)
#func9:CQuarnSrchPutNoteInfo( _thisEvnt, 8, 0)
#func10:CQuarnSrchPutNoteInfo( _thisEvnt, 9, 0)
#prob:1
#exp1:CQuarnExpDebug_i2(1{_thisEvnt}, "Key", _thisEvnt.Key)
@119
#set:119
#name:InitNoteInfoAftFng
#dir:1
#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 4, 0)
#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 5, 0)
@121
#set:121
#name:init_cc
#dir:1
#func1:CQuarnSrchIsPre( _thisEvnt, &_val1)
#prob:1-_val1
#exp128:CQuarnExpInitPbRange3( 1{_thisEvnt}, -200, 12)
@126
#set:126
#name:set_NoteInfoToWrkEvnt
#dir:0
#prob:1.00
#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val2)
#func12:CQuarnSrchDurCmp( _thisEvnt, _val2, 0, &_val12)
#func22:CQuarnSrchValMore( _val2, 0, &_val32)
#val22:(1 - _val12)*_val32
#val42:1-_val32
#exp2:_val22:CQuarnExpDurAbs( 1{_thisEvnt}, _val2)
#exp12:_val42:CQuarnExpDebug_i2( 1{_thisEvnt}, "DurError", _val2)
#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val3)
#func13:CQuarnSrchLim( _val3, 0, 127, &_val13)
#val23:_val13 - _thisEvnt.Key
#func23:CQuarnSrchValCmp( _val23, 0, 0, &_val33)
#val43:1 - _val33
#exp3:_val43:CQuarnExpKeySft( 1{_thisEvnt}, _val23)
#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)
#func14:CQuarnSrchLim( _val4, 1, 127, &_val14)
#func24:CQuarnSrchVeloCmp( _thisEvnt, _val14, 0, &_val24)
#val34:1 - _val24
#exp4:_val34:CQuarnExpStresVeloNoteAbs( 1{_thisEvnt}, _val14)
@139
#set:139
#name:set_NoteInfoToTime
#dir:0
#prob:1.00
#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val1)
#val11:_val1 - _thisEvnt.Time
#func11:CQuarnSrchValCmp( _val11, 0, 0, &_val21)
#val31:1 - _val21
#exp1:_val31:CQuarnExpTimeSft( 1{_thisEvnt}, _val11)
@201
#set:201
#name:isHarmony
#dir:1
#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val6, &_val7)
#func2:CQuarnSrchPow( 2, _val7, &_val8)
#val1:1920 / _val8
#val20: 0.41 * _val1
#evnt1:_thisEvnt.WrkPre
#evnt2:_thisEvnt.WrkNext
#func13:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val20, &_val2)
#func14:CQuarnSrchIsChord( _thisEvnt, _evnt2, _val20, &_val3)
#func15:CQuarnSrchSelType( 0, _val2, _val3, &_val5)
#func21:CQuarnSrchSetSearched( _val5, _thisEvnt, 4)
#func22:CQuarnSrchSetSearched( _val5, _thisEvnt, 15)
#func23:CQuarnSrchSetSearched( _val5, _thisEvnt, 14)
#func24:CQuarnSrchSetSearched( _val5, _thisEvnt, 16)
#func25:CQuarnSrchSetSearched( _val5, _thisEvnt, 8)
#func26:CQuarnSrchSetSearched( _val5, _thisEvnt, 5)
#func27:CQuarnSrchSetSearched( _val5, _thisEvnt, 6)
#func28:CQuarnSrchSetSearched( _val5, _thisEvnt, 7)
#func29:CQuarnSrchSetSearched( _val5, _thisEvnt, 10)
#func30:CQuarnSrchSetSearched( _val5, _thisEvnt, 11)
#func31:CQuarnSrchSetSearched( _val5, _thisEvnt, 115)
#func32:CQuarnSrchSetSearched( _val5, _thisEvnt, 116)
#func33:CQuarnSrchSetSearched( _val5, _thisEvnt, 117)
#func34:CQuarnSrchSetSearched( _val5, _thisEvnt, 118)
#func35:CQuarnSrchSetSearched( _val5, _thisEvnt, 100)
#func40:CQuarnSrchSetSearched( _val5, _thisEvnt, 13)
#func41:CQuarnSrchSetSearched( _val5, _thisEvnt, 112)
#func42:CQuarnSrchSetSearched( _val5, _thisEvnt, 200)
#prob:_val5
@168
#set:168
#name:isHarmoTop
#dir:0
#val11:_thisEvnt.Prob22
#val12:_val11 *  0.48
#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)
#val2:1 - _val1
#func2:CQuarnSrchClrAllArrayEvntType( _val2)
#func13:CQuarnSrchGetArrayEvntAry( &_ary2, &_val10)
#func3:CQuarnSrchPutArrayEvntChord( _thisEvnt, _val12, &_val3)
#func10:CQuarnSrchClrDupArrayEvnt( &_val8)
#func4:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary1, &_val4)
#func5:CQuarnSrchClrAllArrayEvnt()
#func6:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)
#func11:CQuarnSrchValMore( _val5, 1, &_val9)
#func12:CQuarnSrchBreak( _val9)
#func7:CQuarnSrchSortArrayEvntType( 1, &_val6)
#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func9:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt1, &_val7)
#prob:_val7
@169
#set:169
#name:isHarmoBtm
#dir:0
#val9:_thisEvnt.Prob22
#val11:_val9 *  0.48
#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)
#val2:1 - _val1
#func2:CQuarnSrchClrAllArrayEvntType( _val2)
#func3:CQuarnSrchPutArrayEvntChord( _thisEvnt, _val11, &_val3)
#func10:CQuarnSrchClrDupArrayEvnt( &_val8)
#func4:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary1, &_val4)
#func5:CQuarnSrchClrAllArrayEvnt()
#func6:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)
#func11:CQuarnSrchValMore( _val5, 1, &_val10)
#func12:CQuarnSrchBreak( _val10)
#func7:CQuarnSrchSortArrayEvntType( 0, &_val6)
#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func9:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt1, &_val7)
#prob:_val7
@170
#set:170
#name:isChordTop
#dir:0
#val4:_thisEvnt.Prob22
#val5:_val4 *  0.48
#val1:_thisEvnt.Prob127
#func1:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val2)
#func2:CQuarnSrchSelEvntSw( _val1, _evnt1, _thisEvnt, &_evnt2)
#func3:CQuarnSrchClrAllArrayEvnt()
#func4:CQuarnSrchPutArrayEvntChord( _evnt2, _val5, &_val3)
#func5:CQuarnSrchSortArrayEvntType( 1, &_val6)
#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt3)
#func7:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt3, &_val7)
#prob:_val7
@166
#set:166
#name:thisIsHarmoTop
#dir:0
#func7:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val1)
#func5:CQuarnSrchValMore( _val1, 1, &_val9)
#func1:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val11)
#func8:CQuarnSrchValMore( _val11, 1, &_val12)
#func6:CQuarnSrchSelType( 0, _val9, _val12, &_val2)
#func2:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)
#func3:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val4)
#val5:(_evnt1.Key + _evnt2.Key) / 2
#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)
#val7:(1 - _val6) * _val3 * _val4
#val8:(_val2*_thisEvnt.Prob168) + ((1-_val2)*_val7)
#prob:_val8
@167
#set:167
#name:thisIsHarmoBtm
#dir:0
#sub19( _thisEvnt, &_val1)
#func5:CQuarnSrchValMore( _val1, 1, &_val9)
#func1:CQuarnSrchHarmoPre( _thisEvnt, 20, &_val10)
#func6:CQuarnSrchSelType( 0, _val9, _val10, &_val2)
#func2:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)
#func3:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val4)
#val5:(_evnt1.Key + _evnt2.Key) / 2
#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)
#val7:_val6 * _val3 * _val4
#val8:(_val2*_thisEvnt.Prob169) + ((1-_val2)*_val7)
#prob:_val8
@175
#set:175
#name:thisIsHarmoTopMono
#dir:1
#func1:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)
#val7:1 - _val3
#func11:CQuarnSrchBreak( _val7)
#func12:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val14)
#val8:1 - _val14
#func13:CQuarnSrchBreak( _val8)
#val11:_thisEvnt.Prob127
#func8:CQuarnSrchBreak( _val11)
#sub19( _thisEvnt, &_val12)
#func9:CQuarnSrchValLess( _val12, 2, &_val13)
#func10:CQuarnSrchBreak( _val13)
#func7:CQuarnSrchHarmoPre( _thisEvnt, 20, &_val10)
#val1:1 - _val10
#func5:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchProbWrkNext2( 168, _thisEvnt, &_evnt3, &_val2)
#func6:CQuarnSrchProbWrkNext2( 175, _thisEvnt, &_evnt4, &_val9)
#func15:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchPutArrayEvnt( 0, _evnt3)
#func17:CQuarnSrchPutArrayEvnt( 1, _evnt4)
#func18:CQuarnSrchSortArrayEvntType( 4, &_val17)
#func25:CQuarnSrchValMore( _val17, 0, &_val18)
#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt7)
#func3:CQuarnSrchProbWrkNext2( 169, _thisEvnt, &_evnt5, &_val4)
#func14:CQuarnSrchProbWrkNext2( 176, _thisEvnt, &_evnt6, &_val15)
#func20:CQuarnSrchClrAllArrayEvnt()
#func21:CQuarnSrchPutArrayEvnt( 0, _evnt5)
#func22:CQuarnSrchPutArrayEvnt( 1, _evnt6)
#func23:CQuarnSrchSortArrayEvntType( 4, &_val16)
#func26:CQuarnSrchValMore( _val16, 0, &_val19)
#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt8)
#val5:(_evnt7.Key + _evnt8.Key) / 2
#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)
#prob:(1-_val6) * _val18 * _val19
@176
#set:176
#name:thisIsHarmoBtmMono
#dir:1
#func1:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)
#val7:1 - _val3
#func11:CQuarnSrchBreak( _val7)
#func12:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val14)
#val8:1 - _val14
#func13:CQuarnSrchBreak( _val8)
#val11:_thisEvnt.Prob127
#func8:CQuarnSrchBreak( _val11)
#sub19( _thisEvnt, &_val12)
#func9:CQuarnSrchValLess( _val12, 2, &_val13)
#func10:CQuarnSrchBreak( _val13)
#func7:CQuarnSrchHarmoPre( _thisEvnt, 20, &_val10)
#val1:1 - _val10
#func5:CQuarnSrchBreak( _val1)
#func2:CQuarnSrchProbWrkNext2( 168, _thisEvnt, &_evnt3, &_val2)
#func6:CQuarnSrchProbWrkNext2( 175, _thisEvnt, &_evnt4, &_val9)
#func15:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchPutArrayEvnt( 0, _evnt3)
#func17:CQuarnSrchPutArrayEvnt( 1, _evnt4)
#func18:CQuarnSrchSortArrayEvntType( 4, &_val17)
#func25:CQuarnSrchValMore( _val17, 0, &_val18)
#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt7)
#func3:CQuarnSrchProbWrkNext2( 169, _thisEvnt, &_evnt5, &_val4)
#func14:CQuarnSrchProbWrkNext2( 176, _thisEvnt, &_evnt6, &_val15)
#func20:CQuarnSrchClrAllArrayEvnt()
#func21:CQuarnSrchPutArrayEvnt( 0, _evnt5)
#func22:CQuarnSrchPutArrayEvnt( 1, _evnt6)
#func23:CQuarnSrchSortArrayEvntType( 4, &_val16)
#func26:CQuarnSrchValMore( _val16, 0, &_val19)
#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt8)
#val5:(_evnt7.Key + _evnt8.Key) / 2
#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)
#prob:1
@171
#set:171
#name:thisIsMeloTop
#dir:1
#val1:_thisEvnt.Prob22
#val2:_val1 *  0.48
#val16:_val1 * 2.00
#val10:1 - _thisEvnt.Prob167
#func9:CQuarnSrchBreak( _val10)
#val12:1 - _thisEvnt.Prob166
#func12:CQuarnSrchBreak( _val12)
#val3:_thisEvnt.Prob170
#func13:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt6, &_val13)
#val14:_evnt6.Prob171
#func1:CQuarnSrchProbWrkNext2( 171, _evnt6, &_evnt7, &_val4)
#func14:CQuarnSrchSelEvntSw( _val14, _evnt7, _evnt6, &_evnt1)
#sub11( _evnt1, _thisEvnt, _val16, &_val17)
#val5:_thisEvnt.Prob127
#func2:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val6)
#func3:CQuarnSrchSelEvntSw( _val5, _evnt2, _thisEvnt, &_evnt3)
#func4:CQuarnSrchClrAllArrayEvnt()
#func5:CQuarnSrchPutArrayEvntChord( _evnt3, _val2, &_val7)
#func6:CQuarnSrchSortArrayEvntType( 1, &_val8)
#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt4)
#func8:CQuarnSrchIsChord( _evnt4, _evnt1, 0, &_val9)
#func17:CQuarnSrchIsChord( _thisEvnt, _evnt1, 0, &_val18)
#func10:CQuarnSrchGetArrayEvnt( 1, &_evnt5)
#func11:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt5, &_val11)
#val15:_val3 + ((1-_val3)*_val9*_val11*(1-_val18)*_val17*2)
#prob:_val15
@sub10
#sub:10
#name:NoteTimeInterval
#in1:_evnt1
#in2:_evnt2
#in3:_val1
#func1:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val2)
#func2:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val3)
#val4:_val3 - _val2
#func3:CQuarnSrchValLess( _val4, _val1, &_val5)
#out1:_val5
@sub11
#sub:11
#name:RestLength
#in1:_evnt1
#in2:_evnt2
#in3:_val1
#func1:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val2)
#func2:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val3)
#func3:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val4)
#val5:_val4 - (_val2 + _val3)
#func4:CQuarnSrchValLess( _val5, _val1, &_val6)
#out1:_val6
@sub9
#sub:9
#name:GetHarmoPre
#in1:_evnt1
#func1:CQuarnSrchGetArrayEvntAry(&_ary2, &_val3)
#func2:CQuarnSrchClrAllArrayEvnt()
#func3:CQuarnSrchGetHarmo(_thisEvnt, &_ary3, &_val2)
#func4:CQuarnSrchPutArrayEvntAry(_ary3, &_val6)
#val4:_thisEvnt.Time - 1
#func5:CQuarnSrchRmvArrayEvntType( 0, _val4, &_val5)
#func6:CQuarnSrchGetArrayEvntAry(&_ary1, &_val1)
#func10:CQuarnSrchGetChord(_thisEvnt, &_ary4, &_val8)
#func9:CQuarnSrchClrExvArrayEvnt( _ary4, &_val9)
#func7:CQuarnSrchClrAllArrayEvnt()
#func8:CQuarnSrchPutArrayEvntAry(_ary2 ,&_val7)
#out1:_ary1
#out2:_val1
@73
#set:73
#name:nextIsSameGrpTimeChordFirst
#dir:0
#val6:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val6)
#val1:_thisEvnt.Prob22
#val2:_val1 *  0.02
#val3:_thisEvnt.Prob72
#func4:CQuarnSrchRem( _val3, _val1, &_val12)
#val13:_thisEvnt.Time + _val2 - _val12
#val4:_val13 + _val1
#val7:_thisEvnt.Time + _val2
#val8:_val4 - _val2
#func2:CQuarnSrchWrkTime( _val7, _val8, &_val9)
#func3:CQuarnSrchGetBit( _val9, 0, &_val10)
#prob:_val10
@77
#set:77
#name:whichHalfGrpTimeChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val7)
#val8:(_thisEvnt.Prob22) / 2
#val6:(_val8 * 2) *  0.02
#val4:_thisEvnt.Prob72
#val2:_val4 / _val8
#func3:CQuarnSrchInt( _val2, &_val9)
#val5:_val9 + 1
#prob:_val5
@74
#set:74
#name:NotFirstInHalfGrpTimeChordFirst
#dir:0
#val10:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val10)
#val8:(_thisEvnt.Prob22) / 2
#val7:(_val8 * 2) *  0.02
#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val1)
#val2:_thisEvnt.Time - _evnt1.Time
#func4:CQuarnSrchValLess( _val2, _val8, &_val3)
#func7:CQuarnSrchBreak( _val3)
#val4:_thisEvnt.Prob72
#val12:_val4 / _val8
#func1:CQuarnSrchInt( _val12, &_val6)
#val5:_evnt1.Prob72
#val13:_val5 / _val8
#func2:CQuarnSrchInt( _val13, &_val9)
#func5:CQuarnSrchValCmp( _val6, _val9, 0, &_val11)
#prob:_val11
@75
#set:75
#name:isNextHalfGrpTimeChordFirst
#dir:0
#val6:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val6)
#val1:(_thisEvnt.Prob22) / 2
#val2:(_val1 * 2) *  0.02
#val3:_thisEvnt.Prob72
#func4:CQuarnSrchRem( _val3, _val1, &_val12)
#val13:_thisEvnt.Time + _val2 - _val12
#val4:_val13 + _val1
#val5:_val4 + _val1
#val7:_val4 - _val2
#val8:_val5 - _val2
#func2:CQuarnSrchWrkTime( _val7, _val8, &_val9)
#func3:CQuarnSrchGetBit( _val9, 0, &_val10)
#prob:_val10
@76
#set:76
#name:syncoHalfGrpTimeChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func3:CQuarnSrchBreak( _val7)
#val6:(_thisEvnt.Prob22) / 2
#val2:(_val6 * 2) *  0.02
#val3:_thisEvnt.Prob72
#func4:CQuarnSrchRem( _val3, _val6, &_val11)
#val12:_thisEvnt.Time + _val2 - _val11
#val4:_val12 + _val6
#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val8)
#func2:CQuarnSrchOnTimeMore( _evnt1, _val4, &_val5)
#val9:_val5 + (1-_val8)
#val14:_thisEvnt.Time + _val2
#func6:CQuarnSrchMstrMeter(_val14,&_val15,&_val16)
#func7:CQuarnSrchPow(2,_val16,&_val17)
#val18:1920/_val17
#val19:_val18*_val15
#val20:_val19/_val6
#val1:(_val3 / _val6) + 1
#func5:CQuarnSrchInt( _val1, &_val10)
#func8:CQuarnSrchRem(_val10,_val20,&_val21)
#val13:_val21 + 1
#prob:_val9 * _val13
@78
#set:78
#name:OnHalfGrpTimeChordFirst
#dir:0
#val7:_thisEvnt.Prob127
#func4:CQuarnSrchBreak( _val7)
#val1:_thisEvnt.Prob77
#val13:_thisEvnt.Prob74
#val4:_val1*(1-_val13)
#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val14)
#val12:_evnt1.Prob76
#val9:_evnt1.Prob75
#func2:CQuarnSrchLim( _val12, 0, 1, &_val11)
#val10:1 - (_val11*_val9)
#val5:_val4 * _val10
#prob:_val5
@79
#set:79
#name:nextIsSameHalfGrpTimeChordFirst
#dir:0
#val6:_thisEvnt.Prob127
#func1:CQuarnSrchBreak( _val6)
#val1:(_thisEvnt.Prob22) / 2
#val2:(_val1 * 2) *  0.02
#val3:_thisEvnt.Prob72
#func4:CQuarnSrchRem( _val3, _val1, &_val12)
#val13:_thisEvnt.Time + _val2 - _val12
#val4:_val13 + _val1
#val7:_thisEvnt.Time + _val2
#val8:_val4 - _val2
#func2:CQuarnSrchWrkTime( _val7, _val8, &_val9)
#func3:CQuarnSrchGetBit( _val9, 0, &_val10)
#prob:_val10
)golden";
}

} // namespace analysis_test
