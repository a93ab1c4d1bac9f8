/*
 * Pins down rule text character for character: spacing such as the two blanks before 0.07, the
 * statement numbers and their order are all part of it. Each literal begins right after its
 * opening parenthesis and ends right before the closing one, so it has neither a leading nor a
 * trailing line break. The sets are linked through what they leave behind: set 136 reads the
 * result of 135, sets 138 and 144 read that of 143, and the four CutMute sets write bit 10 of a
 * note's item 4, which the execution set reads.
 */
#pragma once
// The statements of the arpeggio and cutting-mute sets as the Stroke group
// writes them with the initial parameters and Common group, one statement a
// line. The execution set comes in three forms: for the articulation-model
// voices of either kind and for the Lumo voices.

namespace stroke_test {

// The limits scale from _val233: with 480 there, _val2 is 33.6, _val3 230.4, _val88 144 and _val5
// 1872. Notes are handled in threes. _evnt1 to _evnt6 enter the break conditions, while _evnt7 to
// _evnt9 only shape _val83, the flag that gates the marks and item 3 writes of the second three.
// Bits 3 and 7 of item 9 are read on the first three before they are set, so a marked note turns
// _val174 or _val241 to 0. _val75 is 1 - _val74, which keeps a note that already got _val31 from
// also getting _val34.
constexpr const char* kArp3Note =
R"txt(#set:125
#name:3NoteArp
#exv:3,7
#dir:0
#val233:_thisEvnt.Prob22
#val2:_val233 *  0.07
#val3:_val233 *  0.48
#val1: 4.00
#val5:_val233 *  1.30 * 3
#val88:_val233 *  0.30
#val50:1
#val51:1
#val199:1
#val31:32
#val32:-8
#val33:-4
#val34:16
#func216:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val236)
#val4:_val1*(_val236/125)
#func1:CQuarnSrchClrAllArrayEvnt()
#func2:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 12, &_val10)
#func3:CQuarnSrchRmvArrayEvntChord( 0, _val3, &_val13)
#func4:CQuarnSrchValMore( _val13, 5, &_val30)
#func5:CQuarnSrchBreak( _val30)
#func63:CQuarnSrchSortArrayEvntNoteInfoType( 0, 0, &_val85)
#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func7:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func8:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func9:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func10:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func11:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func131:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val171)
#func132:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 3, &_val172)
#func133:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 3, &_val173)
#val174:(1-_val171)*(1-_val172)*(1-_val173)
#func134:CQuarnSrchBreak( _val174)
#func226:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 7, &_val242)
#func227:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 7, &_val243)
#func228:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 7, &_val244)
#val241:(1-_val242)*(1-_val243)*(1-_val244)
#func229:CQuarnSrchBreak( _val241)
#func181:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val88, &_val195)
#func182:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val88, &_val196)
#func188:CQuarnSrchNoteInfoValMore( _evnt3, 1, _val88, &_val198)
#func193:CQuarnSrchNoteInfoValMore( _evnt4, 1, _val88, &_val201)
#func207:CQuarnSrchNoteInfoValMore( _evnt5, 1, _val88, &_val202)
#func211:CQuarnSrchNoteInfoValMore( _evnt6, 1, _val88, &_val207)
#val208:_val195*_val196*_val198*_val201*_val202*_val207
#func218:CQuarnSrchBreak( _val208)
#sub19( _evnt1, &_val248)
#func40:CQuarnSrchValLess( _val248, 3, &_val40)
#sub19( _evnt2, &_val249)
#func42:CQuarnSrchValLess( _val249, 3, &_val44)
#sub19( _evnt3, &_val250)
#func47:CQuarnSrchValLess( _val250, 3, &_val45)
#sub19( _evnt4, &_val251)
#func48:CQuarnSrchValLess( _val251, 3, &_val46)
#sub19( _evnt5, &_val252)
#func49:CQuarnSrchValLess( _val252, 3, &_val47)
#sub19( _evnt6, &_val253)
#func55:CQuarnSrchValLess( _val253, 3, &_val48)
#val49:_val40*_val44*_val45*_val46*_val47*_val48
#func56:CQuarnSrchBreak( _val49)
#func57:CQuarnSrchValLess( _val249, 2, &_val54)
#func107:CQuarnSrchValLess( _val250, 2, &_val55)
#func111:CQuarnSrchValLess( _val252, 2, &_val56)
#func112:CQuarnSrchValLess( _val253, 2, &_val57)
#val58:_val54*_val55*_val56*_val57 + (1-_val50)
#func114:CQuarnSrchBreak( _val58)
#func145:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val151)
#func146:CQuarnSrchGetNoteInfo( _evnt2, 2, &_val152)
#func147:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val153)
#func148:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val154)
#func149:CQuarnSrchGetNoteInfo( _evnt5, 2, &_val155)
#func152:CQuarnSrchGetNoteInfo( _evnt6, 2, &_val156)
#func153:CQuarnSrchSelType( 1, _val151, _val152, &_val89)
#func154:CQuarnSrchSelType( 1, _val153, _val89, &_val90)
#func155:CQuarnSrchSelType( 0, _val151, _val152, &_val143)
#func156:CQuarnSrchSelType( 0, _val153, _val143, &_val149)
#func157:CQuarnSrchSelType( 1, _val154, _val155, &_val160)
#func158:CQuarnSrchSelType( 1, _val156, _val160, &_val162)
#func159:CQuarnSrchSelType( 0, _val154, _val155, &_val163)
#func160:CQuarnSrchSelType( 0, _val156, _val163, &_val164)
#func161:CQuarnSrchValLess( _val162, _val149, &_val165)
#func162:CQuarnSrchValLess( _val90, _val164, &_val166)
#val167:_val165 * _val166 + ( 1 - _val51 )
#func163:CQuarnSrchBreak( _val167)
#func178:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val187)
#func179:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val188)
#func223:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val227)
#val237:_val187 + _val2
#val238:_val188 + _val227 - _val2
#func185:CQuarnSrchTimeToMeas( _val237, &_str1)
#func186:CQuarnSrchMeasToMeas( _str1, &_val197)
#func187:CQuarnSrchTimeToMeas( _val238, &_str2)
#func189:CQuarnSrchMeasToMeas( _str2, &_val203)
#func190:CQuarnSrchValCmp( _val197, _val203, 0, &_val204)
#val200:_val204 + (1-_val199)
#func184:CQuarnSrchBreak( _val200)
#func180:CQuarnSrchGetNoteInfo( _evnt4, 0, &_val190)
#func192:CQuarnSrchGetNoteInfo( _evnt6, 0, &_val206)
#func224:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val239)
#val189:_val190 + _val2
#val193:_val206 + _val239 - _val2
#func183:CQuarnSrchTimeToMeas( _val189, &_str3)
#func191:CQuarnSrchMeasToMeas( _str3, &_val205)
#func194:CQuarnSrchTimeToMeas( _val193, &_str4)
#func195:CQuarnSrchMeasToMeas( _str4, &_val210)
#func196:CQuarnSrchValCmp( _val205, _val210, 0, &_val211)
#val212:_val211 + (1-_val199)
#func197:CQuarnSrchBreak( _val212)
#func12:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val102)
#func19:CQuarnSrchEvaArrayEvntArp( _val2, &_val11)
#func20:CQuarnSrchValCmp( _val11, 3, 0, &_val12)
#func21:CQuarnSrchBreak( _val12)
#func23:CQuarnSrchKeyCmp( _evnt2, _evnt5.Key, &_val26)
#func24:CQuarnSrchKeyCmp( _evnt3, _evnt6.Key, &_val27)
#func88:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val131)
#func89:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val132)
#func90:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val133)
#func91:CQuarnSrchGetNoteInfo( _evnt4, 0, &_val134)
#func92:CQuarnSrchGetNoteInfo( _evnt5, 0, &_val135)
#func93:CQuarnSrchGetNoteInfo( _evnt6, 0, &_val136)
#val41:_val134 - _val131 - _val4
#val42:_val135 - _val132 - _val4
#val43:_val136 - _val133 - _val4
#val141:_val134 - _val131
#func150:CQuarnSrchValLess( _val141, _val5, &_val142)
#func151:CQuarnSrchBreak( _val142)
#val52:_val134 - _val132 - _val4
#val53:_val134 - _val133 - _val4
#func74:CQuarnSrchSelSw( _val26, _val52, _val42, &_val113)
#func75:CQuarnSrchSelSw( _val27, _val53, _val43, &_val114)
#val104:_val134 - _val131
#val105:_val135 - _val132
#val106:_val136 - _val133
#func71:CQuarnSrchAreaTypeWrk( 0, _evnt1, 1, _val104, _evnt1.Key, &_evnt13, &_val107)
#func72:CQuarnSrchAreaTypeWrk( 0, _evnt2, 1, _val105, _evnt2.Key, &_evnt14, &_val108)
#func73:CQuarnSrchAreaTypeWrk( 0, _evnt3, 1, _val106, _evnt3.Key, &_evnt15, &_val109)
#func94:CQuarnSrchGetNoteInfo( _evnt13, 0, &_val137)
#func95:CQuarnSrchGetNoteInfo( _evnt14, 0, &_val138)
#func96:CQuarnSrchGetNoteInfo( _evnt15, 0, &_val139)
#val110:_val137 - _val131 - _val4
#val111:_val138 - _val132 - _val4
#val112:_val139 - _val133 - _val4
#func76:CQuarnSrchSelType( 1, _val41, _val110, &_val115)
#func77:CQuarnSrchSelType( 1, _val113, _val111, &_val116)
#func78:CQuarnSrchSelType( 1, _val114, _val112, &_val117)
#func79:CQuarnSrchSelType( _val107, _val41, _val115, &_val118)
#func80:CQuarnSrchSelType( _val108, _val113, _val116, &_val119)
#func81:CQuarnSrchSelType( _val109, _val114, _val117, &_val120)
#func25:CQuarnSrchClrAllArrayEvnt()
#func26:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 18, &_val20)
#func27:CQuarnSrchRmvArrayEvntChord( 0, _val3, &_val23)
#func64:CQuarnSrchSortArrayEvntType( 2, &_val86)
#func28:CQuarnSrchGetArrayEvnt( 6, &_evnt7)
#func29:CQuarnSrchGetArrayEvnt( 7, &_evnt8)
#func30:CQuarnSrchGetArrayEvnt( 8, &_evnt9)
#func135:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 3, &_val175)
#func136:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 3, &_val176)
#func137:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 3, &_val177)
#func219:CQuarnSrchNoteInfoValMore( _evnt7, 1, _val88, &_val221)
#func220:CQuarnSrchNoteInfoValMore( _evnt8, 1, _val88, &_val222)
#func221:CQuarnSrchNoteInfoValMore( _evnt9, 1, _val88, &_val225)
#val209:1 - (_val221*_val222*_val225)
#sub19( _evnt7, &_val254)
#func115:CQuarnSrchValLess( _val254, 3, &_val59)
#sub19( _evnt8, &_val255)
#func117:CQuarnSrchValLess( _val255, 3, &_val60)
#sub19( _evnt9, &_val256)
#func118:CQuarnSrchValLess( _val256, 3, &_val64)
#val65:_val59*_val60*_val64
#func127:CQuarnSrchValLess( _val255, 2, &_val66)
#func130:CQuarnSrchValLess( _val256, 2, &_val67)
#val69:_val66*_val67 + (1-_val50)
#func164:CQuarnSrchGetNoteInfo( _evnt7, 2, &_val168)
#func165:CQuarnSrchGetNoteInfo( _evnt8, 2, &_val169)
#func166:CQuarnSrchGetNoteInfo( _evnt9, 2, &_val170)
#func167:CQuarnSrchSelType( 1, _val168, _val169, &_val178)
#func168:CQuarnSrchSelType( 1, _val170, _val178, &_val179)
#func169:CQuarnSrchSelType( 0, _val168, _val169, &_val180)
#func170:CQuarnSrchSelType( 0, _val170, _val180, &_val181)
#func172:CQuarnSrchValLess( _val179, _val164, &_val182)
#func173:CQuarnSrchValLess( _val162, _val181, &_val183)
#val184:_val182 * _val183
#val185:1 - _val51
#func171:CQuarnSrchSelType( 0, _val184, _val185, &_val186)
#func206:CQuarnSrchGetNoteInfo( _evnt7, 0, &_val68)
#func210:CQuarnSrchGetNoteInfo( _evnt9, 0, &_val224)
#func225:CQuarnSrchGetNoteInfo( _evnt9, 1, &_val240)
#val191:_val68 + _val2
#val194:_val224 + _val240 - _val2
#func208:CQuarnSrchTimeToMeas( _val191, &_str5)
#func209:CQuarnSrchMeasToMeas( _str5, &_val223)
#func212:CQuarnSrchTimeToMeas( _val194, &_str6)
#func213:CQuarnSrchMeasToMeas( _str6, &_val228)
#func214:CQuarnSrchValCmp( _val223, _val228, 0, &_val229)
#val230:_val229 + (1-_val199)
#func31:CQuarnSrchClrNumArrayEvnt( 0, 9, &_val103)
#func62:CQuarnSrchSortArrayEvntNoteInfoType( 0, 0, &_val84)
#func41:CQuarnSrchValLess( _val84, 9, &_val39)
#func43:CQuarnSrchEvaArrayEvntArp( _val2, &_val21)
#func44:CQuarnSrchValCmp( _val21, 3, 0, &_val22)
#val24:1-(_val22*(1-_val175)*(1-_val176)*(1-_val177)*_val65*_val69*_val186)
#val231:1 - _val230
#func215:CQuarnSrchSelType( 0, _val39, _val24, &_val232)
#func222:CQuarnSrchSelType( 0, _val232, _val209, &_val226)
#func61:CQuarnSrchSelType( 0, _val231, _val226, &_val83)
#func65:CQuarnSrchIsWrkNext( _evnt6, &_val87)
#evnt12:_evnt6.WrkNext
#func97:CQuarnSrchGetNoteInfo( _evnt12, 0, &_val140)
#val61:_val140 - _val134 - _val4
#val62:_val140 - _val135 - _val4
#val63:_val140 - _val136 - _val4
#func98:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val144)
#func99:CQuarnSrchGetNoteInfo( _evnt5, 1, &_val145)
#func100:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val146)
#val94:_val134 + _val144
#val95:_val135 + _val145
#val96:_val136 + _val146
#func66:CQuarnSrchSelType( 0, _val94, _val95, &_val97)
#func67:CQuarnSrchSelType( 0, _val96, _val97, &_val98)
#val99:_val98 - _val134
#val100:_val98 - _val135
#val101:_val98 - _val136
#func68:CQuarnSrchSelSw( _val87, _val99, _val61, &_val91)
#func69:CQuarnSrchSelSw( _val87, _val100, _val62, &_val92)
#func70:CQuarnSrchSelSw( _val87, _val101, _val63, &_val93)
#val121:_val136 - _val134
#val122:_val136 - _val135
#func82:CQuarnSrchAreaTypeWrk( 0, _evnt4, 1, _val121, _evnt4.Key, &_evnt16, &_val123)
#func83:CQuarnSrchAreaTypeWrk( 0, _evnt5, 1, _val122, _evnt5.Key, &_evnt17, &_val124)
#func101:CQuarnSrchGetNoteInfo( _evnt16, 0, &_val147)
#func102:CQuarnSrchGetNoteInfo( _evnt17, 0, &_val148)
#val125:_val147 - _val134 - _val4
#val126:_val148 - _val135 - _val4
#func86:CQuarnSrchSelType( _val123, _val91, _val125, &_val129)
#func87:CQuarnSrchSelType( _val124, _val92, _val126, &_val130)
#func45:CQuarnSrchClrAllArrayEvnt()
#val70:_evnt1.Time - _val3
#val71:_evnt1.Time + _val3
#func46:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val70, _val71, &_val72)
#func50:CQuarnSrchRmvArrayEvntChord( 1, _val3, &_val73)
#func51:CQuarnSrchGetArrayEvnt( 0, &_evnt10)
#func52:CQuarnSrchKeyCmp( _evnt1, _evnt10.Key, &_val74)
#val75:1-_val74
#func53:CQuarnSrchClrAllArrayEvnt()
#val76:_evnt4.Time - _val3
#val77:_evnt4.Time + _val3
#func54:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val76, _val77, &_val78)
#func58:CQuarnSrchRmvArrayEvntChord( 1, _val3, &_val79)
#func59:CQuarnSrchGetArrayEvnt( 0, &_evnt11)
#func60:CQuarnSrchKeyCmp( _evnt4, _evnt11.Key, &_val80)
#val81:1-_val80
#val82:_val81 * _val83
#func138:CQuarnSrchPutNoteInfoBit( _evnt1, 9, 3, 1)
#func139:CQuarnSrchPutNoteInfoBit( _evnt2, 9, 3, 1)
#func140:CQuarnSrchPutNoteInfoBit( _evnt3, 9, 3, 1)
#func141:CQuarnSrchPutNoteInfoBitType( _val83, _evnt4, 9, 3, 1)
#func142:CQuarnSrchPutNoteInfoBitType( _val83, _evnt5, 9, 3, 1)
#func143:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 9, 3, 1)
#func233:CQuarnSrchPutNoteInfoBit( _evnt1, 9, 7, 1)
#func234:CQuarnSrchPutNoteInfoBit( _evnt2, 9, 7, 1)
#func235:CQuarnSrchPutNoteInfoBit( _evnt3, 9, 7, 1)
#func236:CQuarnSrchPutNoteInfoBitType( _val83, _evnt4, 9, 7, 1)
#func237:CQuarnSrchPutNoteInfoBitType( _val83, _evnt5, 9, 7, 1)
#func238:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 9, 7, 1)
#prob:exv3,exv7:1
#func13:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val9)
#func14:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val14)
#func15:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val15)
#func32:CQuarnSrchSetSearchedThis(1, _evnt1)
#func33:CQuarnSrchSetSearchedThis(1, _evnt2)
#func34:CQuarnSrchSetSearchedThis(1, _evnt3)
#val6:_val9 + _val31
#val7:_val14 + _val32
#val8:_val15 + _val33
#func103:CQuarnSrchPutNoteInfoType( 1, _evnt1, 3, _val6)
#func104:CQuarnSrchPutNoteInfoType( 1, _evnt2, 3, _val7)
#func105:CQuarnSrchPutNoteInfoType( 1, _evnt3, 3, _val8)
#func198:CQuarnSrchValMore( _val31, 0, &_val192)
#func174:CQuarnSrchPutNoteInfoBitType( _val192, _evnt1, 9, 10, 1)
#func200:CQuarnSrchValMore( _val32, 0, &_val217)
#func201:CQuarnSrchPutNoteInfoBitType( _val217, _evnt2, 9, 10, 1)
#func202:CQuarnSrchValMore( _val33, 0, &_val218)
#func203:CQuarnSrchPutNoteInfoBitType( _val218, _evnt3, 9, 10, 1)
#func106:CQuarnSrchPutNoteInfo( _evnt1, 1, _val118)
#func108:CQuarnSrchPutNoteInfo( _evnt2, 1, _val119)
#func109:CQuarnSrchPutNoteInfo( _evnt3, 1, _val120)
#func16:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val19)
#func17:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val35)
#func18:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val36)
#func35:CQuarnSrchSetSearchedThis(_val83, _evnt4)
#func36:CQuarnSrchSetSearchedThis(_val83, _evnt5)
#func37:CQuarnSrchSetSearchedThis(_val83, _evnt6)
#val16:_val19 + _val31
#val17:_val35 + _val32
#val18:_val36 + _val33
#func110:CQuarnSrchPutNoteInfoType( _val83, _evnt4, 3, _val16)
#func113:CQuarnSrchPutNoteInfoType( _val83, _evnt5, 3, _val17)
#func116:CQuarnSrchPutNoteInfoType( _val83, _evnt6, 3, _val18)
#val213:_val192 * _val83
#func175:CQuarnSrchPutNoteInfoBitType( _val213, _evnt4, 9, 10, 1)
#val219:_val217 * _val83
#func204:CQuarnSrchPutNoteInfoBitType( _val219, _evnt5, 9, 10, 1)
#val220:_val218 * _val83
#func205:CQuarnSrchPutNoteInfoBitType( _val220, _evnt6, 9, 10, 1)
#func120:CQuarnSrchSelSw( _val83, _val144, _val129, &_val150)
#func119:CQuarnSrchPutNoteInfo( _evnt4, 1, _val150)
#func122:CQuarnSrchSelSw( _val83, _val145, _val130, &_val157)
#func121:CQuarnSrchPutNoteInfo( _evnt5, 1, _val157)
#func124:CQuarnSrchSelSw( _val83, _val146, _val93, &_val158)
#func123:CQuarnSrchPutNoteInfo( _evnt6, 1, _val158)
#func126:CQuarnSrchGetNoteInfo( _evnt10, 3, &_val159)
#func129:CQuarnSrchGetNoteInfo( _evnt11, 3, &_val161)
#val37:_val159 + _val34
#val38:_val161 + _val34
#func38:CQuarnSrchSetSearchedThis(_val75, _evnt10)
#func39:CQuarnSrchSetSearchedThis(_val82, _evnt11)
#func125:CQuarnSrchPutNoteInfoType( _val75, _evnt10, 3, _val37)
#func128:CQuarnSrchPutNoteInfoType( _val82, _evnt11, 3, _val38)
#func199:CQuarnSrchValMore( _val34, 0, &_val214)
#val215:_val214 * _val75
#func176:CQuarnSrchPutNoteInfoBitType( _val215, _evnt10, 9, 10, 1)
#val216:_val214 * _val82
#func177:CQuarnSrchPutNoteInfoBitType( _val216, _evnt11, 9, 10, 1))txt";

// Same scheme in fours, but the event numbers no longer follow the notes: the second four are
// _evnt5, _evnt6, _evnt18 and _evnt19, the third four _evnt7, _evnt8, _evnt9 and _evnt21. The
// counts grow along: 16 and 24 notes are requested, more than 7 must remain, and the factor 4
// makes _val5 2496 when _val285 is 480. The limit 2 on subroutine 19's result skips the first note
// of each four; the limit 3 covers them all. One working array is cleared and refilled four times,
// so every _evntN must be fetched before the next clear.
constexpr const char* kArp4Note =
R"txt(#set:153
#name:4NoteArp
#exv:3,7
#dir:0
#val285:_thisEvnt.Prob22
#val2:_val285 *  0.07
#val3:_val285 *  0.48
#val1: 4.00
#val5:_val285 *  1.30 * 4
#val88:_val285 *  0.30
#val50:1
#val51:1
#val199:1
#val31:32
#val32:-8
#val33:-2
#val217:-4
#val34:16
#func264:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val286)
#val4:_val1*(_val286/125)
#func1:CQuarnSrchClrAllArrayEvnt()
#func2:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 16, &_val10)
#func3:CQuarnSrchRmvArrayEvntChord( 0, _val3, &_val13)
#func4:CQuarnSrchValMore( _val13, 7, &_val30)
#func5:CQuarnSrchBreak( _val30)
#func63:CQuarnSrchSortArrayEvntNoteInfoType( 0, 0, &_val85)
#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func7:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func8:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func9:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func10:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func11:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func252:CQuarnSrchGetArrayEvnt( 6, &_evnt18)
#func253:CQuarnSrchGetArrayEvnt( 7, &_evnt19)
#func131:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 3, &_val171)
#func132:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 3, &_val172)
#func133:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 3, &_val173)
#func200:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 3, &_val220)
#val174:(1-_val171)*(1-_val172)*(1-_val173)*(1-_val220)
#func134:CQuarnSrchBreak( _val174)
#func277:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 7, &_val295)
#func278:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 7, &_val296)
#func279:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 7, &_val297)
#func280:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 7, &_val298)
#val294:(1-_val295)*(1-_val296)*(1-_val297)*(1-_val298)
#func281:CQuarnSrchBreak( _val294)
#func191:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val88, &_val196)
#func193:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val88, &_val198)
#func194:CQuarnSrchNoteInfoValMore( _evnt3, 1, _val88, &_val201)
#func195:CQuarnSrchNoteInfoValMore( _evnt4, 1, _val88, &_val202)
#func255:CQuarnSrchNoteInfoValMore( _evnt5, 1, _val88, &_val207)
#func259:CQuarnSrchNoteInfoValMore( _evnt6, 1, _val88, &_val208)
#func266:CQuarnSrchNoteInfoValMore( _evnt18, 1, _val88, &_val209)
#func268:CQuarnSrchNoteInfoValMore( _evnt19, 1, _val88, &_val218)
#val195:_val196*_val198*_val201*_val202*_val207*_val208*_val209*_val218
#func267:CQuarnSrchBreak( _val195)
#sub19( _evnt1, &_val303)
#func40:CQuarnSrchValLess( _val303, 3, &_val40)
#sub19( _evnt2, &_val304)
#func42:CQuarnSrchValLess( _val304, 3, &_val44)
#sub19( _evnt3, &_val305)
#func47:CQuarnSrchValLess( _val305, 3, &_val45)
#sub19( _evnt4, &_val306)
#func48:CQuarnSrchValLess( _val306, 3, &_val46)
#sub19( _evnt5, &_val307)
#func49:CQuarnSrchValLess( _val307, 3, &_val47)
#sub19( _evnt6, &_val308)
#func55:CQuarnSrchValLess( _val308, 3, &_val48)
#sub19( _evnt18, &_val309)
#func201:CQuarnSrchValLess( _val309, 3, &_val221)
#sub19( _evnt19, &_val310)
#func202:CQuarnSrchValLess( _val310, 3, &_val222)
#val49:_val40*_val44*_val45*_val46*_val47*_val48*_val221*_val222
#func56:CQuarnSrchBreak( _val49)
#func57:CQuarnSrchValLess( _val304, 2, &_val54)
#func107:CQuarnSrchValLess( _val305, 2, &_val55)
#func111:CQuarnSrchValLess( _val306, 2, &_val56)
#func112:CQuarnSrchValLess( _val308, 2, &_val57)
#func203:CQuarnSrchValLess( _val309, 2, &_val223)
#func204:CQuarnSrchValLess( _val310, 2, &_val224)
#val58:_val54*_val55*_val56*_val57*_val223*_val224 + (1-_val50)
#func114:CQuarnSrchBreak( _val58)
#func145:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val151)
#func146:CQuarnSrchGetNoteInfo( _evnt2, 2, &_val152)
#func147:CQuarnSrchGetNoteInfo( _evnt3, 2, &_val153)
#func148:CQuarnSrchGetNoteInfo( _evnt4, 2, &_val154)
#func149:CQuarnSrchGetNoteInfo( _evnt5, 2, &_val155)
#func152:CQuarnSrchGetNoteInfo( _evnt6, 2, &_val156)
#func205:CQuarnSrchGetNoteInfo( _evnt18, 2, &_val225)
#func206:CQuarnSrchGetNoteInfo( _evnt19, 2, &_val226)
#func153:CQuarnSrchSelType( 1, _val151, _val152, &_val89)
#func207:CQuarnSrchSelType( 1, _val153, _val89, &_val227)
#func154:CQuarnSrchSelType( 1, _val154, _val227, &_val90)
#func155:CQuarnSrchSelType( 0, _val151, _val152, &_val143)
#func208:CQuarnSrchSelType( 0, _val153, _val143, &_val228)
#func156:CQuarnSrchSelType( 0, _val154, _val228, &_val149)
#func157:CQuarnSrchSelType( 1, _val155, _val156, &_val160)
#func209:CQuarnSrchSelType( 1, _val225, _val160, &_val229)
#func158:CQuarnSrchSelType( 1, _val226, _val229, &_val162)
#func159:CQuarnSrchSelType( 0, _val155, _val156, &_val163)
#func210:CQuarnSrchSelType( 0, _val225, _val163, &_val230)
#func160:CQuarnSrchSelType( 0, _val226, _val230, &_val164)
#func161:CQuarnSrchValLess( _val162, _val149, &_val165)
#func162:CQuarnSrchValLess( _val90, _val164, &_val166)
#val167:_val165 * _val166 + ( 1 - _val51 )
#func163:CQuarnSrchBreak( _val167)
#func178:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val187)
#func179:CQuarnSrchGetNoteInfo( _evnt4, 0, &_val188)
#func274:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val291)
#val283:_val187 + _val2
#val284:_val188 + _val291 - _val2
#func185:CQuarnSrchTimeToMeas( _val283, &_str1)
#func186:CQuarnSrchMeasToMeas( _str1, &_val197)
#func187:CQuarnSrchTimeToMeas( _val284, &_str2)
#func189:CQuarnSrchMeasToMeas( _str2, &_val203)
#func190:CQuarnSrchValCmp( _val197, _val203, 0, &_val204)
#val200:_val204 + (1-_val199)
#func184:CQuarnSrchBreak( _val200)
#func180:CQuarnSrchGetNoteInfo( _evnt5, 0, &_val190)
#func192:CQuarnSrchGetNoteInfo( _evnt19, 0, &_val206)
#func275:CQuarnSrchGetNoteInfo( _evnt19, 1, &_val292)
#val189:_val190 + _val2
#val193:_val206 + _val292 - _val2
#func181:CQuarnSrchTimeToMeas( _val189, &_str3)
#func182:CQuarnSrchMeasToMeas( _str3, &_val205)
#func183:CQuarnSrchTimeToMeas( _val193, &_str4)
#func188:CQuarnSrchMeasToMeas( _str4, &_val210)
#func196:CQuarnSrchValCmp( _val205, _val210, 0, &_val211)
#val212:_val211 + (1-_val199)
#func197:CQuarnSrchBreak( _val212)
#func12:CQuarnSrchClrNumArrayEvnt( 0, 8, &_val102)
#func19:CQuarnSrchEvaArrayEvntArp( _val2, &_val11)
#func20:CQuarnSrchValCmp( _val11, 4, 0, &_val12)
#func21:CQuarnSrchBreak( _val12)
#func23:CQuarnSrchKeyCmp( _evnt2, _evnt6.Key, &_val26)
#func24:CQuarnSrchKeyCmp( _evnt3, _evnt18.Key, &_val27)
#func211:CQuarnSrchKeyCmp( _evnt4, _evnt19.Key, &_val231)
#func88:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val131)
#func89:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val132)
#func90:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val133)
#func91:CQuarnSrchGetNoteInfo( _evnt4, 0, &_val134)
#func92:CQuarnSrchGetNoteInfo( _evnt5, 0, &_val135)
#func93:CQuarnSrchGetNoteInfo( _evnt6, 0, &_val136)
#func212:CQuarnSrchGetNoteInfo( _evnt18, 0, &_val233)
#func213:CQuarnSrchGetNoteInfo( _evnt19, 0, &_val234)
#val41:_val135 - _val131 - _val4
#val42:_val136 - _val132 - _val4
#val43:_val233 - _val133 - _val4
#val235:_val234 - _val134 - _val4
#val141:_val135 - _val131
#func150:CQuarnSrchValLess( _val141, _val5, &_val142)
#func151:CQuarnSrchBreak( _val142)
#val52:_val135 - _val132 - _val4
#val53:_val135 - _val133 - _val4
#val236:_val135 - _val134 - _val4
#func74:CQuarnSrchSelSw( _val26, _val52, _val42, &_val113)
#func75:CQuarnSrchSelSw( _val27, _val53, _val43, &_val114)
#func214:CQuarnSrchSelSw( _val231, _val236, _val235, &_val237)
#val104:_val135 - _val131
#val105:_val136 - _val132
#val106:_val233 - _val133
#val238:_val234 - _val134
#func71:CQuarnSrchAreaTypeWrk( 0, _evnt1, 1, _val104, _evnt1.Key, &_evnt13, &_val107)
#func72:CQuarnSrchAreaTypeWrk( 0, _evnt2, 1, _val105, _evnt2.Key, &_evnt14, &_val108)
#func73:CQuarnSrchAreaTypeWrk( 0, _evnt3, 1, _val106, _evnt3.Key, &_evnt15, &_val109)
#func215:CQuarnSrchAreaTypeWrk( 0, _evnt4, 1, _val238, _evnt4.Key, &_evnt20, &_val239)
#func94:CQuarnSrchGetNoteInfo( _evnt13, 0, &_val137)
#func95:CQuarnSrchGetNoteInfo( _evnt14, 0, &_val138)
#func96:CQuarnSrchGetNoteInfo( _evnt15, 0, &_val139)
#func216:CQuarnSrchGetNoteInfo( _evnt20, 0, &_val240)
#val110:_val137 - _val131 - _val4
#val111:_val138 - _val132 - _val4
#val112:_val139 - _val133 - _val4
#val241:_val240 - _val134 - _val4
#func76:CQuarnSrchSelType( 1, _val41, _val110, &_val115)
#func77:CQuarnSrchSelType( 1, _val113, _val111, &_val116)
#func78:CQuarnSrchSelType( 1, _val114, _val112, &_val117)
#func217:CQuarnSrchSelType( 1, _val237, _val241, &_val242)
#func79:CQuarnSrchSelType( _val107, _val41, _val115, &_val118)
#func80:CQuarnSrchSelType( _val108, _val113, _val116, &_val119)
#func81:CQuarnSrchSelType( _val109, _val114, _val117, &_val120)
#func218:CQuarnSrchSelType( _val239, _val237, _val242, &_val243)
#func25:CQuarnSrchClrAllArrayEvnt()
#func26:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 24, &_val20)
#func27:CQuarnSrchRmvArrayEvntChord( 0, _val3, &_val23)
#func64:CQuarnSrchSortArrayEvntType( 2, &_val86)
#func28:CQuarnSrchGetArrayEvnt( 8, &_evnt7)
#func29:CQuarnSrchGetArrayEvnt( 9, &_evnt8)
#func30:CQuarnSrchGetArrayEvnt( 10, &_evnt9)
#func219:CQuarnSrchGetArrayEvnt( 11, &_evnt21)
#func135:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 3, &_val175)
#func136:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 3, &_val176)
#func137:CQuarnSrchGetNoteInfoBit( _evnt18, 9, 3, &_val177)
#func220:CQuarnSrchGetNoteInfoBit( _evnt19, 9, 3, &_val244)
#func269:CQuarnSrchNoteInfoValMore( _evnt7, 1, _val88, &_val219)
#func270:CQuarnSrchNoteInfoValMore( _evnt8, 1, _val88, &_val275)
#func271:CQuarnSrchNoteInfoValMore( _evnt9, 1, _val88, &_val276)
#func272:CQuarnSrchNoteInfoValMore( _evnt21, 1, _val88, &_val277)
#val289:1 - (_val219*_val275*_val276*_val277)
#sub19( _evnt7, &_val317)
#func115:CQuarnSrchValLess( _val317, 3, &_val59)
#sub19( _evnt8, &_val318)
#func117:CQuarnSrchValLess( _val318, 3, &_val60)
#sub19( _evnt9, &_val319)
#func118:CQuarnSrchValLess( _val319, 3, &_val64)
#sub19( _evnt21, &_val320)
#func221:CQuarnSrchValLess( _val320, 3, &_val245)
#val65:_val59*_val60*_val64*_val245
#func127:CQuarnSrchValLess( _val318, 2, &_val66)
#func130:CQuarnSrchValLess( _val319, 2, &_val67)
#func222:CQuarnSrchValLess( _val320, 2, &_val246)
#val69:_val66*_val67*_val246 + (1-_val50)
#func164:CQuarnSrchGetNoteInfo( _evnt7, 2, &_val168)
#func165:CQuarnSrchGetNoteInfo( _evnt8, 2, &_val169)
#func166:CQuarnSrchGetNoteInfo( _evnt9, 2, &_val170)
#func223:CQuarnSrchGetNoteInfo( _evnt21, 2, &_val247)
#func167:CQuarnSrchSelType( 1, _val168, _val169, &_val178)
#func224:CQuarnSrchSelType( 1, _val170, _val178, &_val248)
#func168:CQuarnSrchSelType( 1, _val247, _val248, &_val179)
#func169:CQuarnSrchSelType( 0, _val168, _val169, &_val180)
#func225:CQuarnSrchSelType( 0, _val170, _val180, &_val249)
#func170:CQuarnSrchSelType( 0, _val247, _val249, &_val181)
#func172:CQuarnSrchValLess( _val179, _val164, &_val182)
#func173:CQuarnSrchValLess( _val162, _val181, &_val183)
#val184:_val182 * _val183
#val185:1 - _val51
#func171:CQuarnSrchSelType( 0, _val184, _val185, &_val186)
#func144:CQuarnSrchGetNoteInfo( _evnt7, 0, &_val68)
#func258:CQuarnSrchGetNoteInfo( _evnt21, 0, &_val274)
#func276:CQuarnSrchGetNoteInfo( _evnt21, 1, &_val293)
#val191:_val68 + _val2
#val194:_val274 + _val293 - _val2
#func256:CQuarnSrchTimeToMeas( _val191, &_str5)
#func257:CQuarnSrchMeasToMeas( _str5, &_val273)
#func260:CQuarnSrchTimeToMeas( _val194, &_str6)
#func261:CQuarnSrchMeasToMeas( _str6, &_val278)
#func262:CQuarnSrchValCmp( _val273, _val278, 0, &_val279)
#val280:_val279 + (1-_val199)
#func31:CQuarnSrchClrNumArrayEvnt( 0, 12, &_val103)
#func62:CQuarnSrchSortArrayEvntNoteInfoType( 0, 0, &_val84)
#func41:CQuarnSrchValLess( _val84, 12, &_val39)
#func43:CQuarnSrchEvaArrayEvntArp( _val2, &_val21)
#func44:CQuarnSrchValCmp( _val21, 4, 0, &_val22)
#val24:1-(_val22*(1-_val175)*(1-_val176)*(1-_val177)*(1-_val244)*_val65*_val69*_val186)
#val281:1 - _val280
#func263:CQuarnSrchSelType( 0, _val39, _val24, &_val282)
#func273:CQuarnSrchSelType( 0, _val282, _val289, &_val290)
#func61:CQuarnSrchSelType( 0, _val281, _val290, &_val83)
#func65:CQuarnSrchIsWrkNext( _evnt19, &_val87)
#evnt12:_evnt19.WrkNext
#func97:CQuarnSrchGetNoteInfo( _evnt12, 0, &_val140)
#val61:_val140 - _val135 - _val4
#val62:_val140 - _val136 - _val4
#val63:_val140 - _val233 - _val4
#val250:_val140 - _val234 - _val4
#func98:CQuarnSrchGetNoteInfo( _evnt5, 1, &_val144)
#func99:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val145)
#func100:CQuarnSrchGetNoteInfo( _evnt18, 1, &_val146)
#func226:CQuarnSrchGetNoteInfo( _evnt19, 1, &_val251)
#val94:_val135 + _val144
#val95:_val136 + _val145
#val96:_val233 + _val146
#val252:_val234 + _val251
#func66:CQuarnSrchSelType( 0, _val94, _val95, &_val97)
#func254:CQuarnSrchSelType( 0, _val96, _val97, &_val253)
#func67:CQuarnSrchSelType( 0, _val252, _val253, &_val98)
#val99:_val98 - _val135
#val100:_val98 - _val136
#val101:_val98 - _val233
#val254:_val98 - _val234
#func68:CQuarnSrchSelSw( _val87, _val99, _val61, &_val91)
#func69:CQuarnSrchSelSw( _val87, _val100, _val62, &_val92)
#func70:CQuarnSrchSelSw( _val87, _val101, _val63, &_val93)
#func227:CQuarnSrchSelSw( _val87, _val254, _val250, &_val255)
#val121:_val234 - _val135
#val122:_val234 - _val136
#val256:_val234 - _val233
#func82:CQuarnSrchAreaTypeWrk( 0, _evnt5, 1, _val121, _evnt5.Key, &_evnt16, &_val123)
#func83:CQuarnSrchAreaTypeWrk( 0, _evnt6, 1, _val122, _evnt6.Key, &_evnt17, &_val124)
#func229:CQuarnSrchAreaTypeWrk( 0, _evnt18, 1, _val256, _evnt18.Key, &_evnt22, &_val257)
#func101:CQuarnSrchGetNoteInfo( _evnt16, 0, &_val147)
#func102:CQuarnSrchGetNoteInfo( _evnt17, 0, &_val148)
#func228:CQuarnSrchGetNoteInfo( _evnt22, 0, &_val258)
#val125:_val147 - _val135 - _val4
#val126:_val148 - _val136 - _val4
#val259:_val258 - _val233 - _val4
#func86:CQuarnSrchSelType( _val123, _val91, _val125, &_val129)
#func87:CQuarnSrchSelType( _val124, _val92, _val126, &_val130)
#func231:CQuarnSrchSelType( _val257, _val93, _val259, &_val261)
#func45:CQuarnSrchClrAllArrayEvnt()
#val70:_evnt1.Time - _val3
#val71:_evnt1.Time + _val3
#func46:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val70, _val71, &_val72)
#func50:CQuarnSrchRmvArrayEvntChord( 1, _val3, &_val73)
#func51:CQuarnSrchGetArrayEvnt( 0, &_evnt10)
#func52:CQuarnSrchKeyCmp( _evnt1, _evnt10.Key, &_val74)
#val75:1-_val74
#func53:CQuarnSrchClrAllArrayEvnt()
#val76:_evnt5.Time - _val3
#val77:_evnt5.Time + _val3
#func54:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val76, _val77, &_val78)
#func58:CQuarnSrchRmvArrayEvntChord( 1, _val3, &_val79)
#func59:CQuarnSrchGetArrayEvnt( 0, &_evnt11)
#func60:CQuarnSrchKeyCmp( _evnt5, _evnt11.Key, &_val80)
#val81:1-_val80
#val82:_val81 * _val83
#func138:CQuarnSrchPutNoteInfoBit( _evnt1, 9, 3, 1)
#func139:CQuarnSrchPutNoteInfoBit( _evnt2, 9, 3, 1)
#func140:CQuarnSrchPutNoteInfoBit( _evnt3, 9, 3, 1)
#func232:CQuarnSrchPutNoteInfoBit( _evnt4, 9, 3, 1)
#func141:CQuarnSrchPutNoteInfoBitType( _val83, _evnt5, 9, 3, 1)
#func142:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 9, 3, 1)
#func143:CQuarnSrchPutNoteInfoBitType( _val83, _evnt18, 9, 3, 1)
#func233:CQuarnSrchPutNoteInfoBitType( _val83, _evnt19, 9, 3, 1)
#func286:CQuarnSrchPutNoteInfoBit( _evnt1, 9, 7, 1)
#func287:CQuarnSrchPutNoteInfoBit( _evnt2, 9, 7, 1)
#func288:CQuarnSrchPutNoteInfoBit( _evnt3, 9, 7, 1)
#func289:CQuarnSrchPutNoteInfoBit( _evnt4, 9, 7, 1)
#func290:CQuarnSrchPutNoteInfoBitType( _val83, _evnt5, 9, 7, 1)
#func291:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 9, 7, 1)
#func292:CQuarnSrchPutNoteInfoBitType( _val83, _evnt18, 9, 7, 1)
#func293:CQuarnSrchPutNoteInfoBitType( _val83, _evnt19, 9, 7, 1)
#prob:exv3,exv7:1
#func13:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val9)
#func14:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val14)
#func15:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val15)
#func234:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val262)
#func32:CQuarnSrchSetSearchedThis(1, _evnt1)
#func33:CQuarnSrchSetSearchedThis(1, _evnt2)
#func34:CQuarnSrchSetSearchedThis(1, _evnt3)
#func235:CQuarnSrchSetSearchedThis(1, _evnt4)
#val6:_val9 + _val31
#val7:_val14 + _val32
#val8:_val15 + _val33
#val263:_val262 + _val217
#func103:CQuarnSrchPutNoteInfoType( 1, _evnt1, 3, _val6)
#func104:CQuarnSrchPutNoteInfoType( 1, _evnt2, 3, _val7)
#func105:CQuarnSrchPutNoteInfoType( 1, _evnt3, 3, _val8)
#func236:CQuarnSrchPutNoteInfoType( 1, _evnt4, 3, _val263)
#func198:CQuarnSrchValMore( _val31, 0, &_val192)
#func174:CQuarnSrchPutNoteInfoBitType( _val192, _evnt1, 9, 10, 1)
#func237:CQuarnSrchValMore( _val32, 0, &_val264)
#func238:CQuarnSrchPutNoteInfoBitType( _val264, _evnt2, 9, 10, 1)
#func239:CQuarnSrchValMore( _val33, 0, &_val265)
#func240:CQuarnSrchPutNoteInfoBitType( _val265, _evnt3, 9, 10, 1)
#func241:CQuarnSrchValMore( _val217, 0, &_val266)
#func242:CQuarnSrchPutNoteInfoBitType( _val266, _evnt4, 9, 10, 1)
#func106:CQuarnSrchPutNoteInfo( _evnt1, 1, _val118)
#func108:CQuarnSrchPutNoteInfo( _evnt2, 1, _val119)
#func109:CQuarnSrchPutNoteInfo( _evnt3, 1, _val120)
#func243:CQuarnSrchPutNoteInfo( _evnt4, 1, _val243)
#func16:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val19)
#func17:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val35)
#func18:CQuarnSrchGetNoteInfo( _evnt18, 3, &_val36)
#func244:CQuarnSrchGetNoteInfo( _evnt19, 3, &_val267)
#func35:CQuarnSrchSetSearchedThis(_val83, _evnt5)
#func36:CQuarnSrchSetSearchedThis(_val83, _evnt6)
#func37:CQuarnSrchSetSearchedThis(_val83, _evnt18)
#func245:CQuarnSrchSetSearchedThis(_val83, _evnt19)
#val16:_val19 + _val31
#val17:_val35 + _val32
#val18:_val36 + _val33
#val268:_val267 + _val217
#func110:CQuarnSrchPutNoteInfoType( _val83, _evnt5, 3, _val16)
#func113:CQuarnSrchPutNoteInfoType( _val83, _evnt6, 3, _val17)
#func116:CQuarnSrchPutNoteInfoType( _val83, _evnt18, 3, _val18)
#func246:CQuarnSrchPutNoteInfoType( _val83, _evnt19, 3, _val268)
#val213:_val192 * _val83
#func175:CQuarnSrchPutNoteInfoBitType( _val213, _evnt5, 9, 10, 1)
#val269:_val264 * _val83
#func247:CQuarnSrchPutNoteInfoBitType( _val269, _evnt6, 9, 10, 1)
#val270:_val265 * _val83
#func248:CQuarnSrchPutNoteInfoBitType( _val270, _evnt18, 9, 10, 1)
#val271:_val266 * _val83
#func249:CQuarnSrchPutNoteInfoBitType( _val271, _evnt19, 9, 10, 1)
#func120:CQuarnSrchSelSw( _val83, _val144, _val129, &_val150)
#func119:CQuarnSrchPutNoteInfo( _evnt5, 1, _val150)
#func122:CQuarnSrchSelSw( _val83, _val145, _val130, &_val157)
#func121:CQuarnSrchPutNoteInfo( _evnt6, 1, _val157)
#func124:CQuarnSrchSelSw( _val83, _val146, _val261, &_val158)
#func123:CQuarnSrchPutNoteInfo( _evnt18, 1, _val158)
#func250:CQuarnSrchSelSw( _val83, _val251, _val255, &_val272)
#func251:CQuarnSrchPutNoteInfo( _evnt19, 1, _val272)
#func126:CQuarnSrchGetNoteInfo( _evnt10, 3, &_val159)
#func129:CQuarnSrchGetNoteInfo( _evnt11, 3, &_val161)
#val37:_val159 + _val34
#val38:_val161 + _val34
#func38:CQuarnSrchSetSearchedThis(_val75, _evnt10)
#func39:CQuarnSrchSetSearchedThis(_val82, _evnt11)
#func125:CQuarnSrchPutNoteInfoType( _val75, _evnt10, 3, _val37)
#func128:CQuarnSrchPutNoteInfoType( _val82, _evnt11, 3, _val38)
#func199:CQuarnSrchValMore( _val34, 0, &_val214)
#val215:_val214 * _val75
#func176:CQuarnSrchPutNoteInfoBitType( _val215, _evnt10, 9, 10, 1)
#val216:_val214 * _val82
#func177:CQuarnSrchPutNoteInfoBitType( _val216, _evnt11, 9, 10, 1))txt";

// With _val4 at 0 the product _val15 is always 0, and _val17 reduces to _val5 * (1-_val19): bit 0
// of this note's item 4 must be set and bit 4 clear, whatever the next chord holds. _val4 is also
// compared with bit 1. The result of subroutine 19 decides how many of the six fetched events are
// marked: _val9 covers the first three, then _val10, _val11 and _val12 one more each. A result of
// 4 marks _evnt1 to _evnt4 and leaves the other two alone, which matters because six are fetched
// whatever the chord's size.
constexpr const char* kCutMute1 =
R"txt(#set:133
#name:CutMute1
#dir:0
#val4:0
#val1:_thisEvnt.Prob127
#func2:CQuarnSrchBreak( _val1)
#sub19( _thisEvnt, &_val8)
#func5:CQuarnSrchValMore( _val8, 2, &_val3)
#func4:CQuarnSrchBreak( _val3)
#sub20( _thisEvnt, &_evnt19, &_evnt20)
#func1:CQuarnSrchClrAllArrayEvnt()
#func3:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val2)
#func18:CQuarnSrchSortArrayEvntType( 1, &_val7)
#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func21:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func22:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func23:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func24:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func6:CQuarnSrchValMore( _val8, 2, &_val9)
#func7:CQuarnSrchValMore( _val8, 3, &_val10)
#func8:CQuarnSrchValMore( _val8, 4, &_val11)
#func16:CQuarnSrchValMore( _val8, 5, &_val12)
#func28:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt7, &_val13)
#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 0, &_val5)
#func29:CQuarnSrchGetNoteInfoBit( _evnt7, 4, 0, &_val16)
#func31:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 4, &_val19)
#func32:CQuarnSrchGetNoteInfoBit( _evnt7, 4, 4, &_val20)
#val15:_val16 * _val13 * _val4 * (1-_val20)
#val17:_val5 * (1-_val4) * (1-_val19)
#func30:CQuarnSrchSelType( 0, _val15, _val17, &_val18)
#func12:CQuarnSrchBreak( _val18)
#func9:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4 ,1, &_val14)
#func13:CQuarnSrchValCmp( _val4, _val14, 0, &_val6)
#func10:CQuarnSrchBreak( _val6)
#prob: 1.00
#func17:CQuarnSrchPutNoteInfoBitType( _val9, _evnt1, 4, 10, 1)
#func25:CQuarnSrchPutNoteInfoBitType( _val9, _evnt2, 4, 10, 1)
#func26:CQuarnSrchPutNoteInfoBitType( _val9, _evnt3, 4, 10, 1)
#func27:CQuarnSrchPutNoteInfoBitType( _val10, _evnt4, 4, 10, 1)
#func14:CQuarnSrchPutNoteInfoBitType( _val11, _evnt5, 4, 10, 1)
#func15:CQuarnSrchPutNoteInfoBitType( _val12, _evnt6, 4, 10, 1))txt";

// Acts on notes whose bit 10 of item 4 was set by a CutMute set, so those must come first. All
// figures grow with _val2, the tempo over 100. At 100, with _val13 at 0, the new item 1 is 27 and
// the offsets are 5, -30, -12, -24 and 10; at 120 item 1 is 31.8 and _val7 is -35. _val13 is how
// far item 0 lies before .Time; taking it off makes .Time plus an offset equal to item 0 plus the
// plain figure, so the values follow a moved note. exp4 and exp6 use the following note and
// therefore carry the condition _val11.
constexpr const char* kExecCutMute =
R"txt(#set:134
#name:execCutMute
#dir:0
#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val4)
#func3:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchIsNext( _thisEvnt, &_val11)
#evnt1:_thisEvnt.Next
#prob:1
#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val1)
#val2:_val1/100
#val3:24
#val5:3+(_val2*_val3)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val5)
#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)
#val13:_thisEvnt.Time - _val12
#val6:1+(4*_val2) - _val13
#val7:0-5-(25*_val2) - _val13
#exp2:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val6,40)
#exp3:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val7,64)
#exp4:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,74,_val7,64)
#val8:0-2-(10*_val2) - _val13
#val9:0-4-(20*_val2) - _val13
#exp5:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,71,_val8,48)
#exp6:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,71,_val9,64)
#val10:2+(8*_val2) - _val13
#exp7:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},2,72,_val10,90))txt";

// Stops after the new item 1: no exp statements follow, and so neither the read of item 0 nor the
// correction by _val13 that only they need. The length formula is the same as in the full form, 3
// + 24 * tempo / 100, which gives 15 at tempo 50 and 51 at tempo 200. A change to that formula has
// to be made in all three forms of set 134.
constexpr const char* kExecCutMuteLumo =
R"txt(#set:134
#name:execCutMute
#dir:0
#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val4)
#func3:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchIsNext( _thisEvnt, &_val11)
#evnt1:_thisEvnt.Next
#prob:1
#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val1)
#val2:_val1/100
#val3:24
#val5:3+(_val2*_val3)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val5))txt";

// The full form with one more statement, func7, which calls CQuarnSrchPutGenType on this note. It
// stands directly after the prob line and before func1, although its number is higher; the numbers
// are labels and do not give the order. Everything after it matches kExecCutMute, so an edit to
// one belongs in the other too. At tempo 200 _val2 is 2, and with _val13 at 0 this gives 51 for
// item 1 and the offsets 9, -55, -22, -44 and 18.
constexpr const char* kExecCutMuteMuteChannel =
R"txt(#set:134
#name:execCutMute
#dir:0
#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val4)
#func3:CQuarnSrchBreak( _val4)
#func5:CQuarnSrchIsNext( _thisEvnt, &_val11)
#evnt1:_thisEvnt.Next
#prob:1
#func7:CQuarnSrchPutGenType( 1, _thisEvnt, 1)
#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val1)
#val2:_val1/100
#val3:24
#val5:3+(_val2*_val3)
#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val5)
#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)
#val13:_thisEvnt.Time - _val12
#val6:1+(4*_val2) - _val13
#val7:0-5-(25*_val2) - _val13
#exp2:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val6,40)
#exp3:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val7,64)
#exp4:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,74,_val7,64)
#val8:0-2-(10*_val2) - _val13
#val9:0-4-(20*_val2) - _val13
#exp5:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,71,_val8,48)
#exp6:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,71,_val9,64)
#val10:2+(8*_val2) - _val13
#exp7:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},2,72,_val10,90))txt";

// Numbers the chords of a measure from 1. Global 1 carries the count from one chord to the next:
// at the measure's first event _val6 makes _val4 0 instead of the stored count, and _val4 + 1 is
// both stored and given as the result. Three chords thus give 1, 2, 3, and the next measure starts
// at 1 again. The break on Prob127 stands before the global is touched, so a note turned down
// there does not advance the count. Another set that wrote global 1 between two chords would upset
// the numbering. Set 136 reads the result as Prob135.
constexpr const char* kCntChordInMeas =
R"txt(#set:135
#name:CntChordInMeas
#dir:0
#val18:_thisEvnt.Prob127
#func34:CQuarnSrchBreak( _val18)
#func32:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)
#func33:CQuarnSrchPow( 2, _val10, &_val17)
#val8:1920 / _val17
#func28:CQuarnSrchGetGlobal( 1, &_val7)
#func22:CQuarnSrchWrkFirstEvntMeas( _thisEvnt, &_evnt11)
#func30:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt11, &_val6)
#func31:CQuarnSrchSelSw( _val6, _val7, 0, &_val4)
#val5:_val4 + 1
#func29:CQuarnSrchPutGlobal( 1, _val5)
#prob:(_val4 + 1))txt";

// Maps the chord number from set 135 onto a cycle of _val6 = 2: number 3 gives _val19 = 2,
// remainder 0 and _val7 = 1. Since _val7 counts from 1, the value 0 in _val3, _val4, _val5 and
// _val25 matches no chord; with all four at 0, as here, _val12 stays 0. _val15 = 2 makes _val16 1,
// which lets either state of bit 1 through. In _val38 to _val41 the length test is multiplied by
// the flag for the chord's size, so an event beyond that size yields 1 and cannot spoil the
// product _val34.
constexpr const char* kCutMute2 =
R"txt(#set:136
#name:CutMute2
#dir:0
#val3:0
#val4:0
#val5:0
#val25:0
#val6:2
#val15:2
#val27:300
#val42:100
#val1:_thisEvnt.Prob127
#func2:CQuarnSrchBreak( _val1)
#sub19( _thisEvnt, &_val18)
#func21:CQuarnSrchValMore( _val18, 2, &_val11)
#func11:CQuarnSrchBreak( _val11)
#sub20( _thisEvnt, &_evnt7, &_evnt8)
#func1:CQuarnSrchClrAllArrayEvnt()
#func3:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val2)
#func37:CQuarnSrchSortArrayEvntType( 1, &_val13)
#func38:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func39:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func40:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func41:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func42:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func43:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func22:CQuarnSrchValMore( _val18, 2, &_val21)
#func23:CQuarnSrchValMore( _val18, 3, &_val22)
#func24:CQuarnSrchValMore( _val18, 4, &_val23)
#func25:CQuarnSrchValMore( _val18, 5, &_val24)
#val19:_thisEvnt.Prob135 - 1
#func5:CQuarnSrchRem( _val19, _val6, &_val35)
#val7:_val35 + 1
#func6:CQuarnSrchValCmp( _val7, _val3, 0, &_val8)
#func7:CQuarnSrchValCmp( _val7, _val4, 0, &_val9)
#func8:CQuarnSrchValCmp( _val7, _val5, 0, &_val10)
#func26:CQuarnSrchValCmp( _val7, _val25, 0, &_val26)
#val12:_val8 + _val9 + _val10  + _val26
#func4:CQuarnSrchBreak( _val12)
#func16:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 1,&_val14)
#func17:CQuarnSrchValMore( _val15, 1, &_val16)
#func18:CQuarnSrchValCmp( _val15, _val14, 0, &_val17)
#func19:CQuarnSrchSelType( 0, _val16, _val17, &_val20)
#func20:CQuarnSrchBreak( _val20)
#func34:CQuarnSrchRnd( 50, &_val43)
#val44:_val43 + 49
#func35:CQuarnSrchValMore( _val42, _val44, &_val45)
#func36:CQuarnSrchBreak( _val45)
#func27:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val27, &_val28)
#func28:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val27, &_val29)
#func29:CQuarnSrchNoteInfoValMore( _evnt3, 1, _val27, &_val30)
#func30:CQuarnSrchNoteInfoValMore( _evnt4, 1, _val27, &_val31)
#func31:CQuarnSrchNoteInfoValMore( _evnt5, 1, _val27, &_val32)
#func32:CQuarnSrchNoteInfoValMore( _evnt6, 1, _val27, &_val33)
#val36:1-_val28
#val37:1-(_val29*_val21)
#val38:1-(_val30*_val21)
#val39:1-(_val31*_val22)
#val40:1-(_val32*_val23)
#val41:1-(_val33*_val24)
#val34:_val36*_val37*_val38*_val39*_val40*_val41
#func33:CQuarnSrchBreak( _val34)
#prob:1
#func9:CQuarnSrchPutNoteInfoBitType( _val21, _evnt1, 4, 10, 1)
#func10:CQuarnSrchPutNoteInfoBitType( _val21, _evnt2, 4, 10, 1)
#func12:CQuarnSrchPutNoteInfoBitType( _val21, _evnt3, 4, 10, 1)
#func13:CQuarnSrchPutNoteInfoBitType( _val22, _evnt4, 4, 10, 1)
#func14:CQuarnSrchPutNoteInfoBitType( _val23, _evnt5, 4, 10, 1)
#func15:CQuarnSrchPutNoteInfoBitType( _val24, _evnt6, 4, 10, 1))txt";

// Finds the note's step of 120 in the measure. Item 0 is replaced by .Time plus a margin, measured
// and then put back, so func58, func59, func57 and func60 must keep this order. With _val92 = 480
// the margin is 9.6 and _val73 is 19.2: a note up to 9.6 early still falls into its own step.
// Position 370 gives remainder 10 and step 3; step 18 wraps to 2, as _val29 is 16. _val82 is the
// entry of that step. _val66 and _val67 are both 1 only when _val82 equals _val51, so an entry of
// 0 needs _val51 = 0.
constexpr const char* kCutMute3 =
R"txt(#set:138
#name:CutMute3
#dir:0
#val92:_thisEvnt.Prob22
#val78:120
#val89:2
#val30:_val78 * 1.250
#val61:_val78 * 0.250
#val45:100*(1 -  0.00)
#val52: 0.02
#val79:0
#val80:15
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
#func40:CQuarnSrchValMore( _val57, 2, &_val55)
#func39:CQuarnSrchBreak( _val55)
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
#val40:1-_val32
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
#func2:CQuarnSrchPutNoteInfoBit( _evnt1, 4, 10, 1)
#func7:CQuarnSrchPutNoteInfoBit( _evnt2, 4, 10, 1)
#func8:CQuarnSrchPutNoteInfoBitType( _val58, _evnt3, 4, 10, 1)
#func9:CQuarnSrchPutNoteInfoBitType( _val59, _evnt4, 4, 10, 1)
#func10:CQuarnSrchPutNoteInfoBitType( _val60, _evnt5, 4, 10, 1)
#func11:CQuarnSrchPutNoteInfoBitType( _val62, _evnt6, 4, 10, 1))txt";

// Compares three chords: _val5 is the measure for this one, _val7 for the previous and _val9 for
// the next. All three use the same working array, which is why it is cleared before each fill.
// This chord must be above 220 and the neighbours below 180; a figure between the two limits
// passes neither test. Prob55 asks for the next chord, Prob58 for the previous and Prob57 for
// both. With 240 here, 120 before and 200 after, only the Prob58 term can be 1. Sets 138 and 144
// take 1 - Prob143, so a result of 1 here gives them 0.
constexpr const char* kExvCutMute3 =
R"txt(#set:143
#name:exvCutMute3
#dir:0
#val1:_thisEvnt.Prob127
#func2:CQuarnSrchBreak( _val1)
#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val2)
#func4:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt2, &_val3)
#sub20( _thisEvnt, &_evnt3, &_evnt4)
#func5:CQuarnSrchClrAllArrayEvnt()
#func6:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _evnt4, &_val4)
#func7:CQuarnSrchEvaArrayEvntRng( 5, &_val5)
#sub20( _evnt1, &_evnt5, &_evnt6)
#func8:CQuarnSrchClrAllArrayEvnt()
#func9:CQuarnSrchPutArrayEvntAreaEvnt( _evnt5, _evnt6, &_val6)
#func10:CQuarnSrchEvaArrayEvntRng( 5, &_val7)
#sub20( _evnt2, &_evnt7, &_evnt8)
#func11:CQuarnSrchClrAllArrayEvnt()
#func12:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val8)
#func13:CQuarnSrchEvaArrayEvntRng( 5, &_val9)
#func14:CQuarnSrchValLess( _val7, 180, &_val11)
#func15:CQuarnSrchValLess( _val9, 180, &_val12)
#func16:CQuarnSrchValMore( _val5, 220, &_val13)
#val20:_thisEvnt.Prob55
#func17:CQuarnSrchValMore( _val20, 0, &_val21)
#val17:_val21*_val13*_val12
#val15:_thisEvnt.Prob57
#func18:CQuarnSrchValMore( _val15, 0, &_val22)
#val18:_val22*_val13*_val11*_val12
#val10:_thisEvnt.Prob58
#func19:CQuarnSrchValMore( _val10, 0, &_val16)
#val19:_val16*_val13*_val11
#val14:_val17 + _val18 + _val19
#func1:CQuarnSrchBreak( _val14)
#prob:1)txt";

// Works like set 138, but takes its sixteen steps from the bits of one of eight numbers: bit 15 is
// step 0 and bit 0 is step 15. The choice is drawn at the measure's first event and kept in global
// 8, so the whole measure shares one pattern. This happens before the first break, so a first note
// that is turned down later still renews it. A nonzero _val88 picks number _val88 - 1 instead, and
// _val87 sets the bound of the draw, 3 or 7. Lengths scale with _val109: 480 gives limits of 300
// and 60.
constexpr const char* kCutMute4 =
R"txt(#set:144
#name:CutMute4
#dir:0
#val109:_thisEvnt.Prob22
#val112:120
#val22:2
#val31:_val109 * 0.625
#val62:_val109 * 0.125
#val46:100*(1 -  0.00)
#val88:0
#val87:0
#val126: 0.02
#val135:0
#val136:15
#val79:13155
#val80:52444
#val81: 2827
#val82:54227
#val83:15677
#val84:52152
#val85:45883
#val86:48603
#func57:CQuarnSrchSelSw( _val87, 3, 7, &_val90)
#func58:CQuarnSrchWrkFirstEvntMeas( _thisEvnt, &_evnt7)
#func59:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt7, &_val89)
#func60:CQuarnSrchRnd( _val90, &_val91)
#func65:CQuarnSrchValLess( _val91, 0, &_val95)
#val96:_val91*-1
#func66:CQuarnSrchSelSw( _val95, _val91, _val96, &_val97)
#func61:CQuarnSrchInt( _val97, &_val92)
#func62:CQuarnSrchGetGlobal( 8, &_val93)
#func63:CQuarnSrchSelSw( _val89, _val93, _val92, &_val98)
#func64:CQuarnSrchPutGlobal( 8, _val98)
#val99:_val88 - 1
#func67:CQuarnSrchSelSw( _val88, _val98, _val99, &_val94)
#func68:CQuarnSrchValCmp( _val94, 0, 0, &_val100)
#func69:CQuarnSrchValCmp( _val94, 1, 0, &_val101)
#func70:CQuarnSrchValCmp( _val94, 2, 0, &_val102)
#func71:CQuarnSrchValCmp( _val94, 3, 0, &_val103)
#func72:CQuarnSrchValCmp( _val94, 4, 0, &_val104)
#func73:CQuarnSrchValCmp( _val94, 5, 0, &_val105)
#func74:CQuarnSrchValCmp( _val94, 6, 0, &_val106)
#func75:CQuarnSrchValCmp( _val94, 7, 0, &_val107)
#val108:(_val79*_val100)+(_val80*_val101)+(_val81*_val102)+(_val82*_val103)+(_val83*_val104)+(_val84*_val105)+(_val85*_val106)+(_val86*_val107)
#func76:CQuarnSrchGetBit( _val108, 15, &_val1)
#func77:CQuarnSrchGetBit( _val108, 14, &_val2)
#func78:CQuarnSrchGetBit( _val108, 13, &_val3)
#func79:CQuarnSrchGetBit( _val108, 12, &_val4)
#func80:CQuarnSrchGetBit( _val108, 11, &_val5)
#func81:CQuarnSrchGetBit( _val108, 10, &_val6)
#func82:CQuarnSrchGetBit( _val108, 9, &_val7)
#func83:CQuarnSrchGetBit( _val108, 8, &_val8)
#func84:CQuarnSrchGetBit( _val108, 7, &_val9)
#func85:CQuarnSrchGetBit( _val108, 6, &_val10)
#func86:CQuarnSrchGetBit( _val108, 5, &_val11)
#func87:CQuarnSrchGetBit( _val108, 4, &_val12)
#func88:CQuarnSrchGetBit( _val108, 3, &_val13)
#func89:CQuarnSrchGetBit( _val108, 2, &_val14)
#func90:CQuarnSrchGetBit( _val108, 1, &_val15)
#func91:CQuarnSrchGetBit( _val108, 0, &_val16)
#val48:1 - _thisEvnt.Prob143
#func56:CQuarnSrchBreak( _val48)
#val54:_thisEvnt.Prob127
#func37:CQuarnSrchBreak( _val54)
#sub19( _thisEvnt, &_val58)
#func40:CQuarnSrchValMore( _val58, 2, &_val56)
#func39:CQuarnSrchBreak( _val56)
#sub20( _thisEvnt, &_evnt19, &_evnt20)
#func12:CQuarnSrchClrAllArrayEvnt()
#func38:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val55)
#func45:CQuarnSrchSortArrayEvntType( 1, &_val57)
#func46:CQuarnSrchGetArrayEvnt( 0, &_evnt1)
#func47:CQuarnSrchGetArrayEvnt( 1, &_evnt2)
#func48:CQuarnSrchGetArrayEvnt( 2, &_evnt3)
#func49:CQuarnSrchGetArrayEvnt( 3, &_evnt4)
#func50:CQuarnSrchGetArrayEvnt( 4, &_evnt5)
#func51:CQuarnSrchGetArrayEvnt( 5, &_evnt6)
#func41:CQuarnSrchValMore( _val58, 2, &_val59)
#func42:CQuarnSrchValMore( _val58, 3, &_val60)
#func43:CQuarnSrchValMore( _val58, 4, &_val61)
#func44:CQuarnSrchValMore( _val58, 5, &_val63)
#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val139)
#val140:_thisEvnt.Time + (_val109 * _val126)
#func92:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val140)
#func52:CQuarnSrchNoteInfoTimeFromMeas( _thisEvnt, 0, &_val137)
#func93:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val139)
#val130:_val109 * _val126 * 2
#func18:CQuarnSrchRem( _val137, _val112, &_val133)
#func25:CQuarnSrchValLess( _val133, _val130, &_val131)
#func36:CQuarnSrchBreak( _val131)
#val124:_val137 / _val112
#func94:CQuarnSrchInt( _val124, &_val120)
#func1:CQuarnSrchValMore( _val120, _val136, &_val119)
#val121:_val120 - _val135
#val122:_val136 - _val135 + 1
#func6:CQuarnSrchRem( _val121, _val122, &_val123)
#val125:_val123 + _val135
#func5:CQuarnSrchSelSw( _val119, _val120, _val125, &_val141)
#func95:CQuarnSrchValCmp( _val141, 0, 0, &_val145)
#func96:CQuarnSrchValCmp( _val141, 1, 0, &_val146)
#func97:CQuarnSrchValCmp( _val141, 2, 0, &_val147)
#func98:CQuarnSrchValCmp( _val141, 3, 0, &_val148)
#func99:CQuarnSrchValCmp( _val141, 4, 0, &_val149)
#func100:CQuarnSrchValCmp( _val141, 5, 0, &_val150)
#func101:CQuarnSrchValCmp( _val141, 6, 0, &_val151)
#func102:CQuarnSrchValCmp( _val141, 7, 0, &_val152)
#func103:CQuarnSrchValCmp( _val141, 8, 0, &_val153)
#func104:CQuarnSrchValCmp( _val141, 9, 0, &_val154)
#func105:CQuarnSrchValCmp( _val141, 10, 0, &_val155)
#func106:CQuarnSrchValCmp( _val141, 11, 0, &_val156)
#func107:CQuarnSrchValCmp( _val141, 12, 0, &_val157)
#func108:CQuarnSrchValCmp( _val141, 13, 0, &_val158)
#func109:CQuarnSrchValCmp( _val141, 14, 0, &_val159)
#func110:CQuarnSrchValCmp( _val141, 15, 0, &_val160)
#val132:(_val1*_val145)+(_val2*_val146)+(_val3*_val147)+(_val4*_val148)
#val127:(_val5*_val149)+(_val6*_val150)+(_val7*_val151)+(_val8*_val152)
#val128:(_val9*_val153)+(_val10*_val154)+(_val11*_val155)+(_val12*_val156)
#val129:(_val13*_val157)+(_val14*_val158)+(_val15*_val159)+(_val16*_val160)
#val19:_val132+_val127+_val128+_val129
#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val21)
#func14:CQuarnSrchValMore( _val22, 1, &_val23)
#func15:CQuarnSrchValCmp( _val22, _val21, 0, &_val24)
#func16:CQuarnSrchSelType( 0, _val23, _val24, &_val26)
#func17:CQuarnSrchBreak( _val26)
#func26:CQuarnSrchRnd( 50, &_val50)
#val51:_val50 + 49
#func27:CQuarnSrchValMore( _val46, _val51, &_val52)
#val111:1 - (_val19 * (1-_val52))
#func3:CQuarnSrchBreak( _val111)
#val110:1 - ((1-_val19) * _val52)
#func28:CQuarnSrchBreak( _val110)
#func19:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val31, &_val32)
#func20:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val31, &_val33)
#func21:CQuarnSrchNoteInfoValMore( _evnt3, 1, _val31, &_val34)
#func22:CQuarnSrchNoteInfoValMore( _evnt4, 1, _val31, &_val35)
#func23:CQuarnSrchNoteInfoValMore( _evnt5, 1, _val31, &_val36)
#func24:CQuarnSrchNoteInfoValMore( _evnt6, 1, _val31, &_val37)
#val40:1-_val32
#val41:1-_val33
#val42:1-(_val34*_val59)
#val43:1-(_val35*_val60)
#val44:1-(_val36*_val61)
#val45:1-(_val37*_val63)
#val38:_val40*_val41*_val42*_val43*_val44*_val45
#func53:CQuarnSrchBreak( _val38)
#func29:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val67)
#func30:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val68)
#func31:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val69)
#func32:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val70)
#func33:CQuarnSrchGetNoteInfo( _evnt5, 1, &_val71)
#func34:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val72)
#val20:(_val67+_val68+_val69+_val70+_val71+_val72)/_val58
#func35:CQuarnSrchValLess( _val20, _val62, &_val73)
#val77:1 - _val73
#func54:CQuarnSrchBreak( _val77)
#prob:  1.00
#func2:CQuarnSrchPutNoteInfoBit( _evnt1, 4, 10, 1)
#func7:CQuarnSrchPutNoteInfoBit( _evnt2, 4, 10, 1)
#func8:CQuarnSrchPutNoteInfoBitType( _val59, _evnt3, 4, 10, 1)
#func9:CQuarnSrchPutNoteInfoBitType( _val60, _evnt4, 4, 10, 1)
#func10:CQuarnSrchPutNoteInfoBitType( _val61, _evnt5, 4, 10, 1)
#func11:CQuarnSrchPutNoteInfoBitType( _val63, _evnt6, 4, 10, 1))txt";

} // namespace stroke_test
