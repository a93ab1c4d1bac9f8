/*
 * Supplies two complete rule texts as string constants for tests in the stroke_test namespace.
 * Both rules run the same chain: guard values go through CQuarnSrchBreak, up to six events are
 * fetched from a sorted array, a time is reduced to a step number, that number picks one of 24
 * step values, and durations are checked before anything is written. The literals are raw, so
 * every space and line break is part of the value, including the double spaces in "1 -  0.00" and
 * "#prob:  1.00". Each text starts directly at "#set:" and ends with a newline after its last
 * statement.
 */
#pragma once
// The statements of the Lumo cut-mute layer sets with the initial
// parameters: set 233 (dead notes) and set 236 (body taps). Sets 234 and 235
// differ from set 233 only in the lines their tests list.

namespace stroke_test {

// Initial values give a duration limit _val30 of 240 * 8 = 1920 and a mean-duration limit _val61
// of 240 * 0.25 = 60. The event's time is saved in _val84, shifted by _val92 * 0.02, converted,
// then put back, so func60 must stay after func57. Step number 9 folds to ((9 - 3) rem 5) + 3 = 4
// in _val48. For 0/1 inputs, _val66 and _val67 are both 1 only when _val82 equals _val51; with all
// step values 0, _val67 reduces to 1 - _val51. _val55, _val58, _val59, _val60 and _val62 mask
// absent events in both the duration product and the writes.
inline constexpr const char* kCutMuteDead = R"(#set:233
#name:CutMuteDead
#dir:0
#val92:_thisEvnt.Prob22
#val78:240
#val89:2
#val30:_val78 * 8.000
#val61:_val78 * 0.250
#val45:100*(1 -  0.00)
#val52:  0.02
#val95:1
#val79:3
#val80:7
#val1:0
#val2:0
#val3:0
#val4:0
#val5:0
#val6:0
#val7:0
#val8:0
#val9:0
#val10:0
#val11:0
#val12:0
#val13:0
#val14:0
#val15:0
#val16:0
#val17:0
#val18:0
#val19:0
#val20:0
#val21:0
#val22:0
#val23:0
#val24:0
#val47:1 - _thisEvnt.Prob143
#func56:CQuarnSrchBreak( _val47)
#val53:_thisEvnt.Prob127
#func37:CQuarnSrchBreak( _val53)
#sub19( _thisEvnt, &_val57)
#func40:CQuarnSrchValMore( _val57, 1, &_val55)
#func29:CQuarnSrchSelSw( _val95, _val55, 1, &_val96)
#func39:CQuarnSrchBreak( _val96)
#sub20( _thisEvnt, &_evnt19, &_evnt20)
#func12:CQuarnSrchClrAllArrayEvnt()
#func38:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val54)
#func45:CQuarnSrchSortArrayEvntType( 1, &_val56)
#func46:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func47:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func48:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func49:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func50:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func51:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func41:CQuarnSrchValMore( _val57, 2, &_val58)
#func42:CQuarnSrchValMore( _val57, 3, &_val59)
#func43:CQuarnSrchValMore( _val57, 4, &_val60)
#func44:CQuarnSrchValMore( _val57, 5, &_val62)
#func58:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val84)
#val85:_thisEvnt.Time + (_val92 * _val52)
#func59:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val85)
#func57:CQuarnSrchNoteInfoTimeFromMeas( _thisEvnt, 0, &_val81)
#func60:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val84)
#val73:_val92 * _val52 * 2
#func6:CQuarnSrchRem( _val81, _val78, &_val77)
#func18:CQuarnSrchValLess( _val77, _val73, &_val74)
#func25:CQuarnSrchBreak( _val74)
#val46:_val81 / _val78
#func61:CQuarnSrchInt( _val46, &_val27)
#func1:CQuarnSrchValMore( _val27, _val80, &_val26)
#val28:_val27 - _val79
#val29:_val80 - _val79 + 1
#func5:CQuarnSrchRem( _val28, _val29, &_val38)
#val48:_val38 + _val79
#func4:CQuarnSrchSelSw( _val26, _val27, _val48, &_val87)
#func101:CQuarnSrchValCmp( _val87, 0, 0, &_val101)
#func102:CQuarnSrchValCmp( _val87, 1, 0, &_val102)
#func103:CQuarnSrchValCmp( _val87, 2, 0, &_val103)
#func104:CQuarnSrchValCmp( _val87, 3, 0, &_val104)
#func105:CQuarnSrchValCmp( _val87, 4, 0, &_val105)
#func106:CQuarnSrchValCmp( _val87, 5, 0, &_val106)
#func107:CQuarnSrchValCmp( _val87, 6, 0, &_val107)
#func108:CQuarnSrchValCmp( _val87, 7, 0, &_val108)
#func109:CQuarnSrchValCmp( _val87, 8, 0, &_val109)
#func110:CQuarnSrchValCmp( _val87, 9, 0, &_val110)
#func111:CQuarnSrchValCmp( _val87, 10, 0, &_val111)
#func112:CQuarnSrchValCmp( _val87, 11, 0, &_val112)
#func113:CQuarnSrchValCmp( _val87, 12, 0, &_val113)
#func114:CQuarnSrchValCmp( _val87, 13, 0, &_val114)
#func115:CQuarnSrchValCmp( _val87, 14, 0, &_val115)
#func116:CQuarnSrchValCmp( _val87, 15, 0, &_val116)
#func117:CQuarnSrchValCmp( _val87, 16, 0, &_val117)
#func118:CQuarnSrchValCmp( _val87, 17, 0, &_val118)
#func119:CQuarnSrchValCmp( _val87, 18, 0, &_val119)
#func120:CQuarnSrchValCmp( _val87, 19, 0, &_val120)
#func121:CQuarnSrchValCmp( _val87, 20, 0, &_val121)
#func122:CQuarnSrchValCmp( _val87, 21, 0, &_val122)
#func123:CQuarnSrchValCmp( _val87, 22, 0, &_val123)
#func124:CQuarnSrchValCmp( _val87, 23, 0, &_val124)
#val75:(_val1*_val101)+(_val2*_val102)+(_val3*_val103)+(_val4*_val104)
#val63:(_val5*_val105)+(_val6*_val106)+(_val7*_val107)+(_val8*_val108)
#val64:(_val9*_val109)+(_val10*_val110)+(_val11*_val111)+(_val12*_val112)
#val65:(_val13*_val113)+(_val14*_val114)+(_val15*_val115)+(_val16*_val116)
#val93:(_val17*_val117)+(_val18*_val118)+(_val19*_val119)+(_val20*_val120)
#val94:(_val21*_val121)+(_val22*_val122)+(_val23*_val123)+(_val24*_val124)
#val82:_val75+_val63+_val64+_val65+_val93+_val94
#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val88)
#func14:CQuarnSrchValMore( _val89, 1, &_val90)
#func15:CQuarnSrchValCmp( _val89, _val88, 0, &_val91)
#func16:CQuarnSrchSelType( 0, _val90, _val91, &_val25)
#func17:CQuarnSrchBreak( _val25)
#func26:CQuarnSrchRnd( 50, &_val49)
#val50:_val49 + 49
#func27:CQuarnSrchValMore( _val45, _val50, &_val51)
#val66:1 - (_val82 * (1-_val51))
#func3:CQuarnSrchBreak( _val66)
#val67:1 - ((1-_val82) * _val51)
#func28:CQuarnSrchBreak( _val67)
#func19:CQuarnSrchDurMore( _evnt1, _val30, &_val31)
#func20:CQuarnSrchDurMore( _evnt2, _val30, &_val32)
#func21:CQuarnSrchDurMore( _evnt3, _val30, &_val33)
#func22:CQuarnSrchDurMore( _evnt4, _val30, &_val34)
#func23:CQuarnSrchDurMore( _evnt5, _val30, &_val35)
#func24:CQuarnSrchDurMore( _evnt6, _val30, &_val36)
#val39:1-_val31
#val40:1-(_val32*_val55)
#val41:1-(_val33*_val58)
#val42:1-(_val34*_val59)
#val43:1-(_val35*_val60)
#val44:1-(_val36*_val62)
#val37:_val39*_val40*_val41*_val42*_val43*_val44
#func53:CQuarnSrchBreak( _val37)
#val86:(_evnt1.Dur+_evnt2.Dur+_evnt3.Dur+_evnt4.Dur+_evnt5.Dur+_evnt6.Dur)/_val57
#func35:CQuarnSrchValLess( _val86, _val61, &_val72)
#val76:1 - _val72
#func54:CQuarnSrchBreak( _val76)
#prob:  1.00
#val68:_val47*_val53*_val96*_val74*_val66*_val67*_val37*_val76
#val97:_val55*_val68
#val69:_val58*_val68
#val70:_val59*_val68
#val71:_val60*_val68
#val83:_val62*_val68
#func2:CQuarnSrchPutNoteInfoType(_val68, _evnt1, 6,  1)
#func7:CQuarnSrchPutNoteInfoType(_val97, _evnt2, 6,  1)
#func8:CQuarnSrchPutNoteInfoType( _val69, _evnt3, 6, 1)
#func9:CQuarnSrchPutNoteInfoType( _val70, _evnt4, 6, 1)
#func10:CQuarnSrchPutNoteInfoType( _val71, _evnt5, 6, 1)
#func11:CQuarnSrchPutNoteInfoType( _val83, _evnt6, 6, 1)
#func30:CQuarnSrchProbWrkPre2( 233, _thisEvnt, &_evnt7, &_val98)
#val99:1 - _val98
#exp1:_val99:CQuarnExpDebug_i2( 1{_thisEvnt}, "***upto CutMuteDead_***", 233)
)";

// Here _val30 is 480 and _val61 is 12. Step values sit in _val133 to _val156 and are used twice:
// limited to 0..1 they feed _val82, and compared with 2 they feed _val126. A step of 1 therefore
// counts only in _val82, while a 2 counts in both. _val126 chooses between 113 and 115 for the
// CQuarnExpCreNote argument and multiplies each write condition, so without a 2 at the current
// step those conditions are 0. Numbers are local to a set: _val95 to _val99, func29 and func30
// mean something else in set 233, so lines copied between the sets need renumbering.
inline constexpr const char* kCutMuteTap = R"(#set:236
#name:CutMuteTap
#dir:0
#val92:_thisEvnt.Prob22
#val78:240
#val89:2
#val30:_val78 * 2.000
#val61:_val78 * 0.050
#val45:100*(1 -  0.00)
#val52:  0.02
#val181: 1
#val127:113
#val128:115
#val130:40
#val79:3
#val80:7
#val133:0
#val134:0
#val135:0
#val136:0
#val137:0
#val138:0
#val139:0
#val140:0
#val141:0
#val142:0
#val143:0
#val144:0
#val145:0
#val146:0
#val147:0
#val148:0
#val149:0
#val150:0
#val151:0
#val152:0
#val153:0
#val154:0
#val155:0
#val156:0
#func70:CQuarnSrchLim( _val133, 0, 1, &_val1)
#func71:CQuarnSrchLim( _val134, 0, 1, &_val2)
#func72:CQuarnSrchLim( _val135, 0, 1, &_val3)
#func73:CQuarnSrchLim( _val136, 0, 1, &_val4)
#func74:CQuarnSrchLim( _val137, 0, 1, &_val5)
#func75:CQuarnSrchLim( _val138, 0, 1, &_val6)
#func76:CQuarnSrchLim( _val139, 0, 1, &_val7)
#func77:CQuarnSrchLim( _val140, 0, 1, &_val8)
#func78:CQuarnSrchLim( _val141, 0, 1, &_val9)
#func79:CQuarnSrchLim( _val142, 0, 1, &_val10)
#func80:CQuarnSrchLim( _val143, 0, 1, &_val11)
#func81:CQuarnSrchLim( _val144, 0, 1, &_val12)
#func82:CQuarnSrchLim( _val145, 0, 1, &_val13)
#func83:CQuarnSrchLim( _val146, 0, 1, &_val14)
#func84:CQuarnSrchLim( _val147, 0, 1, &_val15)
#func85:CQuarnSrchLim( _val148, 0, 1, &_val16)
#func86:CQuarnSrchLim( _val149, 0, 1, &_val17)
#func87:CQuarnSrchLim( _val150, 0, 1, &_val18)
#func88:CQuarnSrchLim( _val151, 0, 1, &_val19)
#func89:CQuarnSrchLim( _val152, 0, 1, &_val20)
#func90:CQuarnSrchLim( _val153, 0, 1, &_val21)
#func91:CQuarnSrchLim( _val154, 0, 1, &_val22)
#func92:CQuarnSrchLim( _val155, 0, 1, &_val23)
#func93:CQuarnSrchLim( _val156, 0, 1, &_val24)
#func94:CQuarnSrchValCmp( _val133, 2, 0, &_val157)
#func95:CQuarnSrchValCmp( _val134, 2, 0, &_val158)
#func96:CQuarnSrchValCmp( _val135, 2, 0, &_val159)
#func97:CQuarnSrchValCmp( _val136, 2, 0, &_val160)
#func98:CQuarnSrchValCmp( _val137, 2, 0, &_val161)
#func99:CQuarnSrchValCmp( _val138, 2, 0, &_val162)
#func100:CQuarnSrchValCmp( _val139, 2, 0, &_val163)
#func125:CQuarnSrchValCmp( _val140, 2, 0, &_val164)
#func126:CQuarnSrchValCmp( _val141, 2, 0, &_val165)
#func127:CQuarnSrchValCmp( _val142, 2, 0, &_val166)
#func128:CQuarnSrchValCmp( _val143, 2, 0, &_val167)
#func129:CQuarnSrchValCmp( _val144, 2, 0, &_val168)
#func130:CQuarnSrchValCmp( _val145, 2, 0, &_val169)
#func131:CQuarnSrchValCmp( _val146, 2, 0, &_val170)
#func132:CQuarnSrchValCmp( _val147, 2, 0, &_val171)
#func133:CQuarnSrchValCmp( _val148, 2, 0, &_val172)
#func134:CQuarnSrchValCmp( _val149, 2, 0, &_val173)
#func135:CQuarnSrchValCmp( _val150, 2, 0, &_val174)
#func136:CQuarnSrchValCmp( _val151, 2, 0, &_val175)
#func137:CQuarnSrchValCmp( _val152, 2, 0, &_val176)
#func138:CQuarnSrchValCmp( _val153, 2, 0, &_val177)
#func139:CQuarnSrchValCmp( _val154, 2, 0, &_val178)
#func140:CQuarnSrchValCmp( _val155, 2, 0, &_val179)
#func141:CQuarnSrchValCmp( _val156, 2, 0, &_val180)
#val47:1 - _thisEvnt.Prob143
#func56:CQuarnSrchBreak( _val47)
#val53:_thisEvnt.Prob127
#func37:CQuarnSrchBreak( _val53)
#sub19( _thisEvnt, &_val57)
#func40:CQuarnSrchValMore( _val57, 1, &_val55)
#func31:CQuarnSrchSelSw( _val181, _val55, 1, &_val182)
#func32:CQuarnSrchBreak( _val182)
#sub20( _thisEvnt, &_evnt19, &_evnt20)
#func12:CQuarnSrchClrAllArrayEvnt()
#func38:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val54)
#func45:CQuarnSrchSortArrayEvntType( 1, &_val56)
#func46:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func47:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func48:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func49:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func50:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func51:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func41:CQuarnSrchValMore( _val57, 2, &_val58)
#func42:CQuarnSrchValMore( _val57, 3, &_val59)
#func43:CQuarnSrchValMore( _val57, 4, &_val60)
#func44:CQuarnSrchValMore( _val57, 5, &_val62)
#func58:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val84)
#val85:_thisEvnt.Time + (_val92 * _val52)
#func59:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val85)
#func57:CQuarnSrchNoteInfoTimeFromMeas( _thisEvnt, 0, &_val81)
#func60:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val84)
#val73:_val92 * _val52 * 2
#func6:CQuarnSrchRem( _val81, _val78, &_val77)
#func18:CQuarnSrchValLess( _val77, _val73, &_val74)
#func25:CQuarnSrchBreak( _val74)
#val46:_val81 / _val78
#func61:CQuarnSrchInt( _val46, &_val27)
#func1:CQuarnSrchValMore( _val27, _val80, &_val26)
#val28:_val27 - _val79
#val29:_val80 - _val79 + 1
#func5:CQuarnSrchRem( _val28, _val29, &_val38)
#val48:_val38 + _val79
#func4:CQuarnSrchSelSw( _val26, _val27, _val48, &_val87)
#func101:CQuarnSrchValCmp( _val87, 0, 0, &_val101)
#func102:CQuarnSrchValCmp( _val87, 1, 0, &_val102)
#func103:CQuarnSrchValCmp( _val87, 2, 0, &_val103)
#func104:CQuarnSrchValCmp( _val87, 3, 0, &_val104)
#func105:CQuarnSrchValCmp( _val87, 4, 0, &_val105)
#func106:CQuarnSrchValCmp( _val87, 5, 0, &_val106)
#func107:CQuarnSrchValCmp( _val87, 6, 0, &_val107)
#func108:CQuarnSrchValCmp( _val87, 7, 0, &_val108)
#func109:CQuarnSrchValCmp( _val87, 8, 0, &_val109)
#func110:CQuarnSrchValCmp( _val87, 9, 0, &_val110)
#func111:CQuarnSrchValCmp( _val87, 10, 0, &_val111)
#func112:CQuarnSrchValCmp( _val87, 11, 0, &_val112)
#func113:CQuarnSrchValCmp( _val87, 12, 0, &_val113)
#func114:CQuarnSrchValCmp( _val87, 13, 0, &_val114)
#func115:CQuarnSrchValCmp( _val87, 14, 0, &_val115)
#func116:CQuarnSrchValCmp( _val87, 15, 0, &_val116)
#func117:CQuarnSrchValCmp( _val87, 16, 0, &_val117)
#func118:CQuarnSrchValCmp( _val87, 17, 0, &_val118)
#func119:CQuarnSrchValCmp( _val87, 18, 0, &_val119)
#func120:CQuarnSrchValCmp( _val87, 19, 0, &_val120)
#func121:CQuarnSrchValCmp( _val87, 20, 0, &_val121)
#func122:CQuarnSrchValCmp( _val87, 21, 0, &_val122)
#func123:CQuarnSrchValCmp( _val87, 22, 0, &_val123)
#func124:CQuarnSrchValCmp( _val87, 23, 0, &_val124)
#val75:(_val1*_val101)+(_val2*_val102)+(_val3*_val103)+(_val4*_val104)
#val63:(_val5*_val105)+(_val6*_val106)+(_val7*_val107)+(_val8*_val108)
#val64:(_val9*_val109)+(_val10*_val110)+(_val11*_val111)+(_val12*_val112)
#val65:(_val13*_val113)+(_val14*_val114)+(_val15*_val115)+(_val16*_val116)
#val93:(_val17*_val117)+(_val18*_val118)+(_val19*_val119)+(_val20*_val120)
#val94:(_val21*_val121)+(_val22*_val122)+(_val23*_val123)+(_val24*_val124)
#val82:_val75+_val63+_val64+_val65+_val93+_val94
#val96:(_val157*_val101)+(_val158*_val102)+(_val159*_val103)+(_val160*_val104)
#val97:(_val161*_val105)+(_val162*_val106)+(_val163*_val107)+(_val164*_val108)
#val98:(_val165*_val109)+(_val166*_val110)+(_val167*_val111)+(_val168*_val112)
#val99:(_val169*_val113)+(_val170*_val114)+(_val171*_val115)+(_val172*_val116)
#val100:(_val173*_val117)+(_val174*_val118)+(_val175*_val119)+(_val176*_val120)
#val125:(_val177*_val121)+(_val178*_val122)+(_val179*_val123)+(_val180*_val124)
#val126:_val96+_val97+_val98+_val99+_val100+_val125
#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val88)
#func14:CQuarnSrchValMore( _val89, 1, &_val90)
#func15:CQuarnSrchValCmp( _val89, _val88, 0, &_val91)
#func16:CQuarnSrchSelType( 0, _val90, _val91, &_val25)
#func17:CQuarnSrchBreak( _val25)
#func26:CQuarnSrchRnd( 50, &_val49)
#val50:_val49 + 49
#func27:CQuarnSrchValMore( _val45, _val50, &_val51)
#val66:1 - (_val82 * (1-_val51))
#func3:CQuarnSrchBreak( _val66)
#val67:1 - ((1-_val82) * _val51)
#func28:CQuarnSrchBreak( _val67)
#func19:CQuarnSrchDurMore( _evnt1, _val30, &_val31)
#func20:CQuarnSrchDurMore( _evnt2, _val30, &_val32)
#func21:CQuarnSrchDurMore( _evnt3, _val30, &_val33)
#func22:CQuarnSrchDurMore( _evnt4, _val30, &_val34)
#func23:CQuarnSrchDurMore( _evnt5, _val30, &_val35)
#func24:CQuarnSrchDurMore( _evnt6, _val30, &_val36)
#val39:1-_val31
#val40:1-(_val32*_val55)
#val41:1-(_val33*_val58)
#val42:1-(_val34*_val59)
#val43:1-(_val35*_val60)
#val44:1-(_val36*_val62)
#val37:_val39*_val40*_val41*_val42*_val43*_val44
#func53:CQuarnSrchBreak( _val37)
#val86:(_evnt1.Dur+_evnt2.Dur+_evnt3.Dur+_evnt4.Dur+_evnt5.Dur+_evnt6.Dur)/_val57
#func35:CQuarnSrchValLess( _val86, _val61, &_val72)
#val76:1 - _val72
#func54:CQuarnSrchBreak( _val76)
#prob:  1.00
#func29:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val129)
#func30:CQuarnSrchSelSw( _val126, _val128, _val127, &_val131)
#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, 0, _val130, _val131, _val129)
#val68:_val47*_val53*_val74*_val66*_val67*_val37*_val76
#val132:_val68*_val126
#val95:_val55*_val68*_val126
#val69:_val58*_val68*_val126
#val70:_val59*_val68*_val126
#val71:_val60*_val68*_val126
#val83:_val62*_val68*_val126
#func2:CQuarnSrchPutNoteInfoBitType(_val132, _evnt1, 9,  26, 1)
#func7:CQuarnSrchPutNoteInfoBitType(_val95, _evnt2, 9,  26, 1)
#func8:CQuarnSrchPutNoteInfoBitType( _val69, _evnt3, 9, 26, 1)
#func9:CQuarnSrchPutNoteInfoBitType( _val70, _evnt4, 9, 26, 1)
#func10:CQuarnSrchPutNoteInfoBitType( _val71, _evnt5, 9, 26, 1)
#func11:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 9, 26, 1)
#func33:CQuarnSrchProbWrkPre2( 236, _thisEvnt, &_evnt7, &_val183)
#val184:1 - _val183
#exp2:_val184:CQuarnExpDebug_i2( 1{_thisEvnt}, "***upto CutMuteTap_***", 236)
)";

} // namespace stroke_test
