// The text of every Brass set the group writes, statement by statement:
// comment lines and trailing comments are free and left out of the
// comparison. "@<n>" starts set n; neither reads a member or the category.

#pragma once

namespace brass_test {

// Returns the expected text of sets 221 and 459 as one string literal, so the pointer stays good
// for the whole run, is the same data on each call and must not be freed. The text begins with a
// newline, because the literal opens at the end of its line, so a reader splitting it meets an
// empty line before the first "@" marker. Each set carries its number twice, in the marker and in
// its "#set:" line, and the two must agree.
inline const char* GoldenBrassText()
{
    // Statements stand in the order their values are needed, not in number order: func18 to func23
    // come before func16, because _val36 needs _val24, which in turn needs _val34 and _val29.
    // Renumbering or sorting them would put reads ahead of writes. Gates are plain arithmetic on
    // flags: with _val3 and _val4 at 0 and _val5 and _val6 at 1, _val7 is 1-(0+1*1*1) = 0, while
    // _val4 at 1 makes it 1. The "golden" delimiter lets quotes and brackets stand unescaped, and
    // nothing in the literal can be a C++ comment. The Japanese labels are compared as bytes, so
    // the file's encoding matters.
    return R"golden(
@221
#set:221
#name:ChangeGrowl
#dir:0
#val1:_thisEvnt.Prob484
#val2:1-_val1
#func1:CQuarnSrchBreak( _val2)
#val3:_thisEvnt.Prob488
#val4:_thisEvnt.Prob127
#func2:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val5)
#val6:_evnt2.Prob488
#val7:1-(_val3+((1-_val4)*_val5*_val6))
#func3:CQuarnSrchBreak( _val7)
#val8:_thisEvnt.Prob199
#func4:CQuarnSrchGetNoteInfo(_thisEvnt, 6, &_val9)
#func5:CQuarnSrchValCmp( _val9, 1, 0, &_val10)
#val11:1-(_val8*_val10)
#func6:CQuarnSrchBreak( _val11)
#func7:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val12)
#val13:_thisEvnt.Prob22
#func8:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val14)
#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val15)
#func10:CQuarnSrchGetNoteInfoType(_val14 , _evnt1, 0, &_val16)
#val17:_val16 - _val15
#val18:_val13 * 0.63
#func11:CQuarnSrchValLess( _val17, _val18, &_val19)
#val20:1-(_val19*_val14)
#func12:CQuarnSrchBreak( _val20)
#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val21)
#val22:190 * _val12 / 120
#func14:CQuarnSrchValMore( _val21, _val22, &_val23)
#func15:CQuarnSrchBreak( _val23)
#func18:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val26, &_val27)
#func19:CQuarnSrchPow( 2, _val27, &_val28)
#val29:1920/_val28
#val31:_val26/2
#func20:CQuarnSrchInt( _val31, &_val32)
#func21:CQuarnSrchValMore( _val26, 3, &_val33)
#func22:CQuarnSrchSelSw( _val33, _val26, _val32, &_val34)
#val24:(_val34 - 0.09)*_val29
#val35:_val13 * 1.91
#func23:CQuarnSrchSelType( 0, _val24, _val35, &_val36)
#func16:CQuarnSrchValLess( _val21, _val36, &_val25)
#func17:CQuarnSrchBreak( _val25)
#func24:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val37)
#func25:CQuarnSrchGetHarmo( _thisEvnt, &_ary2, &_val38)
#func26:CQuarnSrchValMore( _val38, _val37, &_val39)
#func27:CQuarnSrchValLess( _val21, _val35, &_val40)
#val41:1-(_val39*(1-_val40))
#func28:CQuarnSrchBreak( _val41)
#prob:1
#func50:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "growl対象", _val8)
@459
#set:459
#name:LumoBrass_p_f_Filter
#dir:0
#val1:_thisEvnt.Prob127
#func6:CQuarnSrchBreak( _val1)
#val2:_thisEvnt.Prob299
#func1:CQuarnSrchBreak( _val2)
#val14:120
#val20:120
#func2:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val3)
#func4:CQuarnSrchClrAllArrayEvnt()
#func5:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)
#func7:CQuarnSrchRmvArrayEvntType( 2, 60, &_val6)
#func8:CQuarnSrchValCmp( _val6, 1, 0, &_val7)
#func9:CQuarnSrchBreak( _val7)
#func3:CQuarnSrchGetArrayEvnt(0, &_evnt1)
#func10:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val4)
#func11:CQuarnSrchValCmp( _val4, 3, 0, &_val8)
#func12:CQuarnSrchBreak( _val8)
#func27:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val21)
#func28:CQuarnSrchValMore( _val21, _val20, &_val22)
#func29:CQuarnSrchBreak( _val22)
#func13:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)
#func14:CQuarnSrchGetChord(_evnt2, &_ary2, &_val10)
#func15:CQuarnSrchClrAllArrayEvnt()
#func16:CQuarnSrchPutArrayEvntAry( _ary2, &_val11)
#func18:CQuarnSrchRmvArrayEvntType( 2, 60, &_val13)
#func19:CQuarnSrchValCmp( _val13, 1, 0, &_val15)
#func20:CQuarnSrchBreak( _val15)
#func17:CQuarnSrchGetArrayEvnt(0, &_evnt3)
#func21:CQuarnSrchGetNoteInfo( _evnt3, 6, &_val12)
#func22:CQuarnSrchValCmp( _val12, 1, 0, &_val16)
#func23:CQuarnSrchBreak( _val16)
#func24:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val17)
#val19:_val14 - 1
#func25:CQuarnSrchValMore( _val17, _val19, &_val18)
#func26:CQuarnSrchBreak( _val18)
#val23:_evnt2.Prob35
#func30:CQuarnSrchBreak( _val23)
#prob:1
#func31:CQuarnSrchSelType( 1, _val21, 240, &_val24)
#exp2:CQuarnExpStresContCcNoteCrv( 1{_evnt1}, 15, 74, 0, _val24, -25, 0, 3, 10)
#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, "登録和音", _val6)
)golden";
}

} // namespace brass_test
