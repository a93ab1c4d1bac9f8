/*
 * Holds the expected text of one rule that thins a repeated chord note by note. The rule admits a
 * chord, files its notes by gen, maps its place in the measure to a step, and reads a 0/1 thinning
 * flag for each gen at that step. A flagged note is then either tied to its predecessor or marked
 * for erasure. Data passes between statements through numbered _val and _evnt slots, so a slot has
 * to be written above the line that reads it; the numbers themselves are labels and do not run in
 * order.
 */
#pragma once
// The statements of the phrase thinning (set 281) with the initial
// parameters and a Common group time of 480.

namespace stroke_test {

// Everything between the raw-string delimiters is part of the value, including uneven spacing such
// as "_val10* 0.02" and the newline before the closing delimiter. The text starts directly at
// "#set:281" with no newline in front. A note for maintainers therefore cannot go between the
// statements without changing the string, and a statement must not contain a closing parenthesis
// directly followed by a double quote, because that would end the literal. The inline constexpr
// definition lets several translation units include the header without duplicate definitions.
inline constexpr const char* kPhraseMabiki = R"(#set:281
#name:PhraseMabiki
#dir:0
#val200:1
#val206:1
#val197:0
#val10:480
#val150:_val10* 0.02
#val37:0
#val273:_thisEvnt.Prob127
#func118:CQuarnSrchBreak( _val273)
#sub19( _thisEvnt, &_val195)
#func33:CQuarnSrchValMore( _val195, 2, &_val196)
#func34:CQuarnSrchBreak( _val196)
#func15:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt9, &_val199)
#func158:CQuarnSrchSelSw( _val197, _val199, 1, &_val201)
#func35:CQuarnSrchBreak( _val201)
#sub20( _thisEvnt, &_evnt10, &_evnt11)
#func119:CQuarnSrchClrAllArrayEvnt()
#func120:CQuarnSrchPutArrayEvntAreaEvnt( _evnt10, _evnt11, &_val202)
#func121:CQuarnSrchSortArrayEvntType( 10, &_val277)
#func182:CQuarnSrchValMore( _val277, 3, &_val340)
#func183:CQuarnSrchValMore( _val277, 4, &_val341)
#func184:CQuarnSrchValMore( _val277, 5, &_val342)
#func122:CQuarnSrchGetArrayEvnt( 0, &_evnt15)
#func123:CQuarnSrchGetArrayEvnt( 1, &_evnt16)
#func124:CQuarnSrchGetArrayEvnt( 2, &_evnt17)
#func125:CQuarnSrchGetArrayEvnt( 3, &_evnt18)
#func126:CQuarnSrchGetArrayEvnt( 4, &_evnt19)
#func127:CQuarnSrchGetArrayEvnt( 5, &_evnt20)
#func164:CQuarnSrchGetGen( _evnt15, &_val203)
#func165:CQuarnSrchGetGen( _evnt16, &_val204)
#func166:CQuarnSrchGetGen( _evnt17, &_val274)
#func167:CQuarnSrchGetGen( _evnt18, &_val275)
#func185:CQuarnSrchSelSw( _val340,127, _val275, &_val343)
#func168:CQuarnSrchGetGen( _evnt19, &_val332)
#func186:CQuarnSrchSelSw( _val341,127, _val332, &_val344)
#func169:CQuarnSrchGetGen( _evnt20, &_val333)
#func187:CQuarnSrchSelSw( _val342,127, _val333, &_val345)
#val422:_val203+_val204+_val274+_val275+_val332+_val333
#func271:CQuarnSrchBreak( _val422)
#func170:CQuarnSrchValCmp( _val203, 0,0, &_val334)
#func171:CQuarnSrchValCmp( _val204, 0,0, &_val335)
#func172:CQuarnSrchValCmp( _val274, 0,0, &_val336)
#func173:CQuarnSrchValCmp( _val343, 0,0, &_val337)
#func174:CQuarnSrchValCmp( _val344, 0,0, &_val338)
#func175:CQuarnSrchValCmp( _val345, 0,0, &_val339)
#func176:CQuarnSrchSelEvntSw( _val334, _evnt20, _evnt15, &_evnt12)
#func177:CQuarnSrchSelEvntSw( _val335, _evnt12, _evnt16, &_evnt13)
#func178:CQuarnSrchSelEvntSw( _val336, _evnt13, _evnt17, &_evnt14)
#func179:CQuarnSrchSelEvntSw( _val337, _evnt14, _evnt18, &_evnt21)
#func180:CQuarnSrchSelEvntSw( _val338, _evnt21, _evnt19, &_evnt22)
#func181:CQuarnSrchSelEvntSw( _val339, _evnt22, _evnt20, &_evnt23)
#func188:CQuarnSrchValCmp( _val203, 1,0, &_val346)
#func189:CQuarnSrchValCmp( _val204, 1,0, &_val347)
#func190:CQuarnSrchValCmp( _val274, 1,0, &_val348)
#func191:CQuarnSrchValCmp( _val343, 1,0, &_val349)
#func192:CQuarnSrchValCmp( _val344, 1,0, &_val350)
#func193:CQuarnSrchValCmp( _val345, 1,0, &_val351)
#func194:CQuarnSrchSelEvntSw( _val346, _evnt20, _evnt15, &_evnt24)
#func195:CQuarnSrchSelEvntSw( _val347, _evnt24, _evnt16, &_evnt25)
#func196:CQuarnSrchSelEvntSw( _val348, _evnt25, _evnt17, &_evnt26)
#func197:CQuarnSrchSelEvntSw( _val349, _evnt26, _evnt18, &_evnt27)
#func198:CQuarnSrchSelEvntSw( _val350, _evnt27, _evnt19, &_evnt28)
#func199:CQuarnSrchSelEvntSw( _val351, _evnt28, _evnt20, &_evnt29)
#func200:CQuarnSrchValCmp( _val203, 2,0, &_val352)
#func201:CQuarnSrchValCmp( _val204, 2,0, &_val353)
#func202:CQuarnSrchValCmp( _val274, 2,0, &_val354)
#func203:CQuarnSrchValCmp( _val343, 2,0, &_val355)
#func204:CQuarnSrchValCmp( _val344, 2,0, &_val356)
#func205:CQuarnSrchValCmp( _val345, 2,0, &_val357)
#func206:CQuarnSrchSelEvntSw( _val352, _evnt20, _evnt15, &_evnt30)
#func207:CQuarnSrchSelEvntSw( _val353, _evnt30, _evnt16, &_evnt31)
#func208:CQuarnSrchSelEvntSw( _val354, _evnt31, _evnt17, &_evnt32)
#func209:CQuarnSrchSelEvntSw( _val355, _evnt32, _evnt18, &_evnt33)
#func210:CQuarnSrchSelEvntSw( _val356, _evnt33, _evnt19, &_evnt34)
#func211:CQuarnSrchSelEvntSw( _val357, _evnt34, _evnt20, &_evnt35)
#func212:CQuarnSrchValCmp( _val203, 3,0, &_val358)
#func213:CQuarnSrchValCmp( _val204, 3,0, &_val359)
#func214:CQuarnSrchValCmp( _val274, 3,0, &_val360)
#func215:CQuarnSrchValCmp( _val343, 3,0, &_val361)
#func216:CQuarnSrchValCmp( _val344, 3,0, &_val362)
#func217:CQuarnSrchValCmp( _val345, 3,0, &_val363)
#func218:CQuarnSrchSelEvntSw( _val358, _evnt20, _evnt15, &_evnt36)
#func219:CQuarnSrchSelEvntSw( _val359, _evnt36, _evnt16, &_evnt37)
#func220:CQuarnSrchSelEvntSw( _val360, _evnt37, _evnt17, &_evnt38)
#func221:CQuarnSrchSelEvntSw( _val361, _evnt38, _evnt18, &_evnt39)
#func222:CQuarnSrchSelEvntSw( _val362, _evnt39, _evnt19, &_evnt40)
#func223:CQuarnSrchSelEvntSw( _val363, _evnt40, _evnt20, &_evnt41)
#func224:CQuarnSrchValCmp( _val203, 4,0, &_val364)
#func225:CQuarnSrchValCmp( _val204, 4,0, &_val365)
#func226:CQuarnSrchValCmp( _val274, 4,0, &_val366)
#func227:CQuarnSrchValCmp( _val343, 4,0, &_val367)
#func228:CQuarnSrchValCmp( _val344, 4,0, &_val368)
#func229:CQuarnSrchValCmp( _val345, 4,0, &_val369)
#func230:CQuarnSrchSelEvntSw( _val364, _evnt20, _evnt15, &_evnt42)
#func231:CQuarnSrchSelEvntSw( _val365, _evnt42, _evnt16, &_evnt43)
#func232:CQuarnSrchSelEvntSw( _val366, _evnt43, _evnt17, &_evnt44)
#func233:CQuarnSrchSelEvntSw( _val367, _evnt44, _evnt18, &_evnt45)
#func234:CQuarnSrchSelEvntSw( _val368, _evnt45, _evnt19, &_evnt46)
#func235:CQuarnSrchSelEvntSw( _val369, _evnt46, _evnt20, &_evnt47)
#func236:CQuarnSrchValCmp( _val203, 5,0, &_val370)
#func237:CQuarnSrchValCmp( _val204, 5,0, &_val371)
#func238:CQuarnSrchValCmp( _val274, 5,0, &_val372)
#func239:CQuarnSrchValCmp( _val343, 5,0, &_val373)
#func240:CQuarnSrchValCmp( _val344, 5,0, &_val374)
#func241:CQuarnSrchValCmp( _val345, 5,0, &_val375)
#func242:CQuarnSrchSelEvntSw( _val370, _evnt19, _evnt15, &_evnt48)
#func243:CQuarnSrchSelEvntSw( _val371, _evnt48, _evnt16, &_evnt49)
#func244:CQuarnSrchSelEvntSw( _val372, _evnt49, _evnt17, &_evnt50)
#func245:CQuarnSrchSelEvntSw( _val373, _evnt50, _evnt18, &_evnt51)
#func246:CQuarnSrchSelEvntSw( _val374, _evnt51, _evnt19, &_evnt52)
#func247:CQuarnSrchSelEvntSw( _val375, _evnt52, _evnt20, &_evnt53)
#func2:CQuarnSrchIsEvnt( _evnt23, &_val378)
#func30:CQuarnSrchGetGen( _evnt23, &_val282)
#func31:CQuarnSrchValCmp( _val282, 5,0, &_val384)
#val68:(1-_val384)*_val378
#func248:CQuarnSrchIsEvnt( _evnt29, &_val388)
#func37:CQuarnSrchGetGen( _evnt29, &_val387)
#func46:CQuarnSrchValCmp( _val387, 5,0, &_val389)
#val69:(1-_val389)*_val388
#func249:CQuarnSrchIsEvnt( _evnt35, &_val391)
#func139:CQuarnSrchGetGen( _evnt35, &_val390)
#func140:CQuarnSrchValCmp( _val390, 5,0, &_val392)
#val70:(1-_val392)*_val391
#func250:CQuarnSrchIsEvnt( _evnt41, &_val394)
#func142:CQuarnSrchGetGen( _evnt41, &_val393)
#func144:CQuarnSrchValCmp( _val393, 5,0, &_val395)
#val71:(1-_val395)*_val394
#func251:CQuarnSrchIsEvnt( _evnt47, &_val397)
#func146:CQuarnSrchGetGen( _evnt47, &_val396)
#func159:CQuarnSrchValCmp( _val396, 5,0, &_val398)
#val72:(1-_val398)*_val397
#func252:CQuarnSrchIsEvnt( _evnt53, &_val400)
#func160:CQuarnSrchGetGen( _evnt53, &_val399)
#func161:CQuarnSrchValCmp( _val399, 4,0, &_val401)
#val73:(1-_val401)*_val400
#func16:CQuarnSrchBreak( _val69)
#val130:0
#val131:5
#val106:1
#val107:1
#val108:1
#val109:1
#val110:1
#val111:1
#val112:1
#val113:1
#val114:0
#val115:0
#val116:0
#val117:0
#val118:1
#val119:0
#val120:0
#val121:0
#val426:1
#val427:1
#val428:0
#val429:0
#val430:0
#val431:0
#val432:0
#val433:0
#val158:1
#val159:1
#val160:1
#val161:1
#val162:1
#val163:1
#val164:1
#val165:1
#val166:0
#val167:0
#val168:0
#val169:0
#val170:0
#val171:0
#val172:1
#val173:0
#val434:0
#val435:0
#val436:0
#val437:0
#val438:1
#val439:1
#val440:0
#val441:0
#val17:1
#val18:1
#val19:1
#val20:1
#val33:1
#val40:1
#val43:1
#val44:1
#val45:0
#val46:0
#val49:0
#val50:1
#val51:0
#val52:1
#val54:0
#val55:1
#val442:0
#val443:0
#val444:0
#val445:0
#val446:1
#val447:1
#val448:0
#val449:0
#val56:1
#val57:1
#val58:1
#val77:1
#val78:1
#val79:1
#val80:1
#val81:1
#val82:0
#val83:0
#val84:1
#val85:0
#val86:0
#val87:0
#val88:0
#val89:0
#val450:0
#val451:1
#val452:1
#val453:0
#val454:0
#val455:0
#val456:0
#val457:0
#val90:1
#val91:1
#val92:1
#val93:1
#val94:1
#val95:1
#val96:1
#val97:1
#val98:0
#val99:1
#val100:0
#val101:0
#val102:0
#val103:0
#val104:0
#val105:0
#val458:0
#val459:0
#val460:0
#val461:0
#val462:0
#val463:0
#val464:1
#val465:1
#val122:1
#val123:1
#val124:1
#val125:1
#val126:1
#val127:1
#val128:1
#val129:1
#val132:1
#val133:0
#val134:0
#val135:0
#val136:0
#val137:0
#val138:0
#val139:0
#val466:0
#val467:0
#val468:0
#val469:0
#val470:0
#val471:0
#val472:0
#val473:0
#val207:1-_val73
#func53:CQuarnSrchSelSw( _val207,_val90, _val122, &_val209)
#func54:CQuarnSrchSelSw( _val206,_val90, _val209, &_val210)
#func55:CQuarnSrchSelSw( _val207,_val91, _val123, &_val211)
#func56:CQuarnSrchSelSw( _val206,_val91, _val211, &_val212)
#func57:CQuarnSrchSelSw( _val207,_val92, _val124, &_val213)
#func58:CQuarnSrchSelSw( _val206,_val92, _val213, &_val214)
#func59:CQuarnSrchSelSw( _val207,_val93, _val125, &_val215)
#func60:CQuarnSrchSelSw( _val206,_val93, _val215, &_val216)
#func61:CQuarnSrchSelSw( _val207,_val94, _val126, &_val217)
#func62:CQuarnSrchSelSw( _val206,_val94, _val217, &_val218)
#func63:CQuarnSrchSelSw( _val207,_val95, _val127, &_val219)
#func64:CQuarnSrchSelSw( _val206,_val95, _val219, &_val220)
#func65:CQuarnSrchSelSw( _val207,_val96, _val128, &_val221)
#func66:CQuarnSrchSelSw( _val206,_val96, _val221, &_val222)
#func67:CQuarnSrchSelSw( _val207,_val97, _val129, &_val223)
#func68:CQuarnSrchSelSw( _val206,_val97, _val223, &_val224)
#func69:CQuarnSrchSelSw( _val207,_val98, _val132, &_val225)
#func70:CQuarnSrchSelSw( _val206,_val98, _val225, &_val226)
#func71:CQuarnSrchSelSw( _val207,_val99, _val133, &_val227)
#func72:CQuarnSrchSelSw( _val206,_val99, _val227, &_val228)
#func73:CQuarnSrchSelSw( _val207,_val100, _val134, &_val229)
#func74:CQuarnSrchSelSw( _val206,_val100, _val229, &_val230)
#func75:CQuarnSrchSelSw( _val207,_val101, _val135, &_val231)
#func76:CQuarnSrchSelSw( _val206,_val101, _val231, &_val232)
#func77:CQuarnSrchSelSw( _val207,_val102, _val136, &_val233)
#func78:CQuarnSrchSelSw( _val206,_val102, _val233, &_val234)
#func79:CQuarnSrchSelSw( _val207,_val103, _val137, &_val235)
#func80:CQuarnSrchSelSw( _val206,_val103, _val235, &_val236)
#func81:CQuarnSrchSelSw( _val207,_val104, _val138, &_val237)
#func82:CQuarnSrchSelSw( _val206,_val104, _val237, &_val238)
#func83:CQuarnSrchSelSw( _val207,_val105, _val139, &_val239)
#func84:CQuarnSrchSelSw( _val206,_val105, _val239, &_val240)
#func274:CQuarnSrchSelSw( _val207,_val458, _val466, &_val478)
#func275:CQuarnSrchSelSw( _val206,_val458, _val478, &_val479)
#func276:CQuarnSrchSelSw( _val207,_val459, _val467, &_val480)
#func277:CQuarnSrchSelSw( _val206,_val459, _val480, &_val481)
#func278:CQuarnSrchSelSw( _val207,_val460, _val468, &_val482)
#func279:CQuarnSrchSelSw( _val206,_val460, _val482, &_val483)
#func280:CQuarnSrchSelSw( _val207,_val461, _val469, &_val484)
#func281:CQuarnSrchSelSw( _val206,_val461, _val484, &_val485)
#func282:CQuarnSrchSelSw( _val207,_val462, _val470, &_val486)
#func283:CQuarnSrchSelSw( _val206,_val462, _val486, &_val487)
#func284:CQuarnSrchSelSw( _val207,_val463, _val471, &_val488)
#func285:CQuarnSrchSelSw( _val206,_val463, _val488, &_val489)
#func286:CQuarnSrchSelSw( _val207,_val464, _val472, &_val490)
#func287:CQuarnSrchSelSw( _val206,_val464, _val490, &_val491)
#func288:CQuarnSrchSelSw( _val207,_val465, _val473, &_val492)
#func289:CQuarnSrchSelSw( _val206,_val465, _val492, &_val493)
#val198:1-_val72
#func29:CQuarnSrchSelSw( _val73,_val198, 0, &_val208)
#func85:CQuarnSrchSelSw( _val208,_val56, _val122, &_val241)
#func86:CQuarnSrchSelSw( _val206,_val56, _val241, &_val242)
#func87:CQuarnSrchSelSw( _val208,_val57, _val123, &_val243)
#func88:CQuarnSrchSelSw( _val206,_val57, _val243, &_val244)
#func89:CQuarnSrchSelSw( _val208,_val58, _val124, &_val245)
#func90:CQuarnSrchSelSw( _val206,_val58, _val245, &_val246)
#func91:CQuarnSrchSelSw( _val208,_val77, _val125, &_val247)
#func92:CQuarnSrchSelSw( _val206,_val77, _val247, &_val248)
#func93:CQuarnSrchSelSw( _val208,_val78, _val126, &_val249)
#func94:CQuarnSrchSelSw( _val206,_val78, _val249, &_val250)
#func95:CQuarnSrchSelSw( _val208,_val79, _val127, &_val251)
#func96:CQuarnSrchSelSw( _val206,_val79, _val251, &_val252)
#func97:CQuarnSrchSelSw( _val208,_val80, _val128, &_val253)
#func98:CQuarnSrchSelSw( _val206,_val80, _val253, &_val254)
#func99:CQuarnSrchSelSw( _val208,_val81, _val129, &_val255)
#func100:CQuarnSrchSelSw( _val206,_val81, _val255, &_val256)
#func101:CQuarnSrchSelSw( _val208,_val82, _val132, &_val257)
#func102:CQuarnSrchSelSw( _val206,_val82, _val257, &_val258)
#func103:CQuarnSrchSelSw( _val208,_val83, _val133, &_val259)
#func104:CQuarnSrchSelSw( _val206,_val83, _val259, &_val260)
#func105:CQuarnSrchSelSw( _val208,_val84, _val134, &_val261)
#func106:CQuarnSrchSelSw( _val206,_val84, _val261, &_val262)
#func107:CQuarnSrchSelSw( _val208,_val85, _val135, &_val263)
#func108:CQuarnSrchSelSw( _val206,_val85, _val263, &_val264)
#func109:CQuarnSrchSelSw( _val208,_val86, _val136, &_val265)
#func110:CQuarnSrchSelSw( _val206,_val86, _val265, &_val266)
#func111:CQuarnSrchSelSw( _val208,_val87, _val137, &_val267)
#func112:CQuarnSrchSelSw( _val206,_val87, _val267, &_val268)
#func113:CQuarnSrchSelSw( _val208,_val88, _val138, &_val269)
#func114:CQuarnSrchSelSw( _val206,_val88, _val269, &_val270)
#func115:CQuarnSrchSelSw( _val208,_val89, _val139, &_val271)
#func116:CQuarnSrchSelSw( _val206,_val89, _val271, &_val272)
#func290:CQuarnSrchSelSw( _val208,_val450, _val466, &_val494)
#func291:CQuarnSrchSelSw( _val206,_val450, _val494, &_val495)
#func292:CQuarnSrchSelSw( _val208,_val451, _val467, &_val496)
#func293:CQuarnSrchSelSw( _val206,_val451, _val496, &_val497)
#func294:CQuarnSrchSelSw( _val208,_val452, _val468, &_val498)
#func295:CQuarnSrchSelSw( _val206,_val452, _val498, &_val499)
#func296:CQuarnSrchSelSw( _val208,_val453, _val469, &_val500)
#func297:CQuarnSrchSelSw( _val206,_val453, _val500, &_val501)
#func298:CQuarnSrchSelSw( _val208,_val454, _val470, &_val502)
#func299:CQuarnSrchSelSw( _val206,_val454, _val502, &_val503)
#func300:CQuarnSrchSelSw( _val208,_val455, _val471, &_val504)
#func301:CQuarnSrchSelSw( _val206,_val455, _val504, &_val505)
#func302:CQuarnSrchSelSw( _val208,_val456, _val472, &_val506)
#func303:CQuarnSrchSelSw( _val206,_val456, _val506, &_val507)
#func304:CQuarnSrchSelSw( _val208,_val457, _val473, &_val508)
#func305:CQuarnSrchSelSw( _val206,_val457, _val508, &_val509)
#val13:_evnt23.Key
#val276:_evnt29.Key
#val278:_evnt35.Key
#val279:_evnt41.Key
#val280:_evnt47.Key
#val281:_evnt53.Key
#evnt1:_evnt23.Pre
#func40:CQuarnSrchIsEvnt( _evnt1, &_val62)
#evnt2:_evnt29.Pre
#func41:CQuarnSrchIsEvnt( _evnt2, &_val63)
#evnt3:_evnt35.Pre
#func42:CQuarnSrchIsEvnt( _evnt3, &_val64)
#evnt4:_evnt41.Pre
#func43:CQuarnSrchIsEvnt( _evnt4, &_val65)
#evnt5:_evnt47.Pre
#func44:CQuarnSrchIsEvnt( _evnt5, &_val66)
#evnt6:_evnt53.Pre
#func45:CQuarnSrchIsEvnt( _evnt6, &_val67)
#val294:_val68*_val62
#val295:_val69*_val63
#val296:_val70*_val64
#val297:_val71*_val65
#val298:_val72*_val66
#val299:_val73*_val67
#val15:_evnt1.Key
#val16:_evnt2.Key
#val30:_evnt3.Key
#val48:_evnt4.Key
#val283:_evnt5.Key
#val285:_evnt6.Key
#func9:CQuarnSrchValCmp( _val13, _val15, 0, &_val21)
#func50:CQuarnSrchValCmp( _val276, _val16, 0, &_val286)
#func128:CQuarnSrchValCmp( _val278, _val30, 0, &_val287)
#func129:CQuarnSrchValCmp( _val279, _val48, 0, &_val288)
#func130:CQuarnSrchValCmp( _val280, _val283, 0, &_val289)
#func131:CQuarnSrchValCmp( _val281, _val285, 0, &_val291)
#func38:CQuarnSrchGetNoteInfoBit( _evnt23, 9, 23, &_val41)
#func51:CQuarnSrchGetNoteInfoBit( _evnt29, 9, 23, &_val312)
#func133:CQuarnSrchGetNoteInfoBit( _evnt35, 9, 23, &_val313)
#func134:CQuarnSrchGetNoteInfoBit( _evnt41, 9, 23, &_val314)
#func135:CQuarnSrchGetNoteInfoBit( _evnt47, 9, 23, &_val315)
#func136:CQuarnSrchGetNoteInfoBit( _evnt53, 9, 23, &_val316)
#func264:CQuarnSrchGetNoteInfoBit(_evnt1, 4, 10, &_val60)
#func265:CQuarnSrchGetNoteInfoBit(_evnt2, 4, 10, &_val301)
#func266:CQuarnSrchGetNoteInfoBit(_evnt3, 4, 10, &_val302)
#func267:CQuarnSrchGetNoteInfoBit(_evnt4, 4, 10, &_val303)
#func268:CQuarnSrchGetNoteInfoBit(_evnt5, 4, 10, &_val304)
#func269:CQuarnSrchGetNoteInfoBit(_evnt6, 4, 10, &_val305)
#val190:_thisEvnt.Prob261
#val194:1-_val190
#func132:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt8, &_val290)
#val39:_evnt8.Prob36
#val421:1-_val39
#func117:CQuarnSrchSelSw( _val290,1, _val421, &_val76)
#func270:CQuarnSrchSelSw( _val37, _val76,1, &_val38)
#val205:_val194*_val38
#func257:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 26, &_val407)
#func258:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 26, &_val408)
#func259:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 26, &_val409)
#func260:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 26, &_val410)
#func261:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 26, &_val411)
#func262:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 26, &_val412)
#func1:CQuarnSrchTimeFromMeas( _thisEvnt, &_val11)
#val34:(_val11 + _val150)/_val10
#func4:CQuarnSrchInt( _val34, &_val2)
#val26:(_val11-(_val10*_val2))
#val23:_val150 * 2
#func17:CQuarnSrchValLess( _val26, _val23, &_val24)
#func18:CQuarnSrchBreak( _val24)
#func11:CQuarnSrchValMore( _val2, _val131, &_val3)
#val5:_val2 - _val130
#val6:_val131-_val130+1
#func13:CQuarnSrchRem( _val5, _val6, &_val7)
#val9:_val7 + _val130
#func12:CQuarnSrchSelSw( _val3, _val2, _val9, &_val35)
#func5:CQuarnSrchValCmp( _val35, 0, 0, &_val4)
#func6:CQuarnSrchValCmp( _val35, 1, 0, &_val8)
#func7:CQuarnSrchValCmp( _val35, 2, 0, &_val27)
#func8:CQuarnSrchValCmp( _val35, 3, 0, &_val28)
#func10:CQuarnSrchValCmp( _val35, 4, 0, &_val29)
#func14:CQuarnSrchValCmp( _val35, 5, 0, &_val32)
#func19:CQuarnSrchValCmp( _val35, 6, 0, &_val140)
#func20:CQuarnSrchValCmp( _val35, 7, 0, &_val141)
#func21:CQuarnSrchValCmp( _val35, 8, 0, &_val142)
#func22:CQuarnSrchValCmp( _val35, 9, 0, &_val143)
#func23:CQuarnSrchValCmp( _val35, 10, 0, &_val144)
#func24:CQuarnSrchValCmp( _val35, 11, 0, &_val145)
#func25:CQuarnSrchValCmp( _val35, 12, 0, &_val146)
#func26:CQuarnSrchValCmp( _val35, 13, 0, &_val147)
#func27:CQuarnSrchValCmp( _val35, 14, 0, &_val148)
#func28:CQuarnSrchValCmp( _val35, 15, 0, &_val149)
#func306:CQuarnSrchValCmp( _val35, 16, 0, &_val474)
#func307:CQuarnSrchValCmp( _val35, 17, 0, &_val475)
#func308:CQuarnSrchValCmp( _val35, 18, 0, &_val476)
#func309:CQuarnSrchValCmp( _val35, 19, 0, &_val477)
#func310:CQuarnSrchValCmp( _val35, 20, 0, &_val510)
#func311:CQuarnSrchValCmp( _val35, 21, 0, &_val511)
#func312:CQuarnSrchValCmp( _val35, 22, 0, &_val512)
#func313:CQuarnSrchValCmp( _val35, 23, 0, &_val513)
#val1:(_val4*_val106)+(_val8*_val107)+(_val27*_val108)+(_val28*_val109)
#val151:(_val29*_val110)+(_val32*_val111)+(_val140*_val112)+(_val141*_val113)
#val152:(_val142*_val114)+(_val143*_val115)+(_val144*_val116)+(_val145*_val117)
#val153:(_val146*_val118)+(_val147*_val119)+(_val148*_val120)+(_val149*_val121)
#val514:(_val474*_val426)+(_val475*_val427)+(_val476*_val428)+(_val477*_val429)
#val515:(_val510*_val430)+(_val511*_val431)+(_val512*_val432)+(_val513*_val433)
#val191:_val1+_val151+_val152+_val153+_val514+_val515
#val22:_val68*_val191
#val306:_val22*_val294*_val21*(1-_val41)*(1-_val60)*_val205*(1-_val407)
#val154:(_val4*_val158)+(_val8*_val159)+(_val27*_val160)+(_val28*_val161)
#val155:(_val29*_val162)+(_val32*_val163)+(_val140*_val164)+(_val141*_val165)
#val156:(_val142*_val166)+(_val143*_val167)+(_val144*_val168)+(_val145*_val169)
#val157:(_val146*_val170)+(_val147*_val171)+(_val148*_val172)+(_val149*_val173)
#val516:(_val474*_val434)+(_val475*_val435)+(_val476*_val436)+(_val477*_val437)
#val517:(_val510*_val438)+(_val511*_val439)+(_val512*_val440)+(_val513*_val441)
#val192:_val154+_val155+_val156+_val157+_val516+_val517
#val31:_val69*_val192
#val307:_val31*_val295*_val286*(1-_val312)*(1-_val301)*_val205*(1-_val408)
#val174:(_val4*_val17)+(_val8*_val18)+(_val27*_val19)+(_val28*_val20)
#val175:(_val29*_val33)+(_val32*_val40)+(_val140*_val43)+(_val141*_val44)
#val176:(_val142*_val45)+(_val143*_val46)+(_val144*_val49)+(_val145*_val50)
#val177:(_val146*_val51)+(_val147*_val52)+(_val148*_val54)+(_val149*_val55)
#val518:(_val474*_val442)+(_val475*_val443)+(_val476*_val444)+(_val477*_val445)
#val519:(_val510*_val446)+(_val511*_val447)+(_val512*_val448)+(_val513*_val449)
#val193:_val174+_val175+_val176+_val177+_val518+_val519
#val36:_val70*_val193
#val308:_val36*_val296*_val287*(1-_val313)*(1-_val302)*_val205*(1-_val409)
#val178:(_val4*_val242)+(_val8*_val244)+(_val27*_val246)+(_val28*_val248)
#val179:(_val29*_val250)+(_val32*_val252)+(_val140*_val254)+(_val141*_val256)
#val180:(_val142*_val258)+(_val143*_val260)+(_val144*_val262)+(_val145*_val264)
#val181:(_val146*_val266)+(_val147*_val268)+(_val148*_val270)+(_val149*_val272)
#val520:(_val474*_val495)+(_val475*_val497)+(_val476*_val499)+(_val477*_val501)
#val521:(_val510*_val503)+(_val511*_val505)+(_val512*_val507)+(_val513*_val509)
#val284:_val178+_val179+_val180+_val181+_val520+_val521
#val47:_val71*_val284
#val309:_val47*_val297*_val288*(1-_val314)*(1-_val303)*_val205*(1-_val410)
#val526:(_val4*_val56)+(_val8*_val57)+(_val27*_val58)+(_val28*_val77)
#val527:(_val29*_val78)+(_val32*_val79)+(_val140*_val80)+(_val141*_val81)
#val528:(_val142*_val82)+(_val143*_val83)+(_val144*_val84)+(_val145*_val85)
#val529:(_val146*_val86)+(_val147*_val87)+(_val148*_val88)+(_val149*_val89)
#val530:(_val474*_val450)+(_val475*_val451)+(_val476*_val452)+(_val477*_val453)
#val531:(_val510*_val454)+(_val511*_val455)+(_val512*_val456)+(_val513*_val457)
#val532:_val526+_val527+_val528+_val529+_val530+_val531
#val182:(_val4*_val210)+(_val8*_val212)+(_val27*_val214)+(_val28*_val216)
#val183:(_val29*_val218)+(_val32*_val220)+(_val140*_val222)+(_val141*_val224)
#val184:(_val142*_val226)+(_val143*_val228)+(_val144*_val230)+(_val145*_val232)
#val185:(_val146*_val234)+(_val147*_val236)+(_val148*_val238)+(_val149*_val240)
#val522:(_val474*_val479)+(_val475*_val481)+(_val476*_val483)+(_val477*_val485)
#val523:(_val510*_val487)+(_val511*_val489)+(_val512*_val491)+(_val513*_val493)
#val292:_val182+_val183+_val184+_val185+_val522+_val523
#val53:_val72*_val292
#val310:_val53*_val298*_val289*(1-_val315)*(1-_val304)*_val205*(1-_val411)
#val533:(_val4*_val90)+(_val8*_val91)+(_val27*_val92)+(_val28*_val93)
#val534:(_val29*_val94)+(_val32*_val95)+(_val140*_val96)+(_val141*_val97)
#val535:(_val142*_val98)+(_val143*_val99)+(_val144*_val100)+(_val145*_val101)
#val536:(_val146*_val102)+(_val147*_val103)+(_val148*_val104)+(_val149*_val105)
#val537:(_val474*_val458)+(_val475*_val459)+(_val476*_val460)+(_val477*_val461)
#val538:(_val510*_val462)+(_val511*_val463)+(_val512*_val464)+(_val513*_val465)
#val539:_val533+_val534+_val535+_val536+_val537+_val538
#val186:(_val4*_val122)+(_val8*_val123)+(_val27*_val124)+(_val28*_val125)
#val187:(_val29*_val126)+(_val32*_val127)+(_val140*_val128)+(_val141*_val129)
#val188:(_val142*_val132)+(_val143*_val133)+(_val144*_val134)+(_val145*_val135)
#val189:(_val146*_val136)+(_val147*_val137)+(_val148*_val138)+(_val149*_val139)
#val524:(_val474*_val466)+(_val475*_val467)+(_val476*_val468)+(_val477*_val469)
#val525:(_val510*_val470)+(_val511*_val471)+(_val512*_val472)+(_val513*_val473)
#val324:_val186+_val187+_val188+_val189+_val524+_val525
#val59:_val73*_val324
#val311:_val59*_val299*_val291*(1-_val316)*(1-_val305)*_val205*(1-_val412)
#val61:_val22+_val31+_val36+_val47+_val53+_val59
#val75:_val306+_val307+_val308+_val309+_val310+_val311
#func138:CQuarnSrchValCmp( _val61,_val195, 0, &_val424)
#val425:_val191+_val192+_val193+_val284+_val532+_val539
#func272:CQuarnSrchValCmp( _val425,6, 0, &_val423)
#func273:CQuarnSrchSelSw( _val423,_val424,0, &_val293)
#val326:(1-_val69)*_val293
#func32:CQuarnSrchSelSw( _val326,_val22,0, &_val317)
#func47:CQuarnSrchSelSw( _val326,_val306,0, &_val12)
#val331:(_val317-_val12)*_val200
#val330:1-_val326
#val376:(1-_val68)*_val330*_val293
#val300:(1-_val70)*_val330*_val293
#val385:_val376+_val300
#func3:CQuarnSrchLim( _val385,0,1, &_val42)
#func141:CQuarnSrchSelSw( _val42,_val31,0, &_val318)
#func48:CQuarnSrchSelSw( _val42,_val307,0, &_val14)
#val379:(_val318-_val14)*_val200
#val322:(1-_val42)*_val330
#val325:(1-_val71)*_val322*_val293
#func143:CQuarnSrchSelSw( _val325,_val36,0, &_val319)
#func49:CQuarnSrchSelSw( _val325,_val308,0, &_val25)
#val380:(_val319-_val25)*_val200
#val328:(1-_val325)*_val322
#val327:(1-_val72)*_val328*_val293
#func145:CQuarnSrchSelSw( _val327,_val47,0, &_val320)
#func52:CQuarnSrchSelSw( _val327,_val309,0, &_val323)
#val381:(_val320-_val323)*_val200
#val377:(1-_val327)*_val328
#val74:(1-_val73)*_val377*_val293
#func147:CQuarnSrchSelSw( _val74,_val53,0, &_val321)
#func137:CQuarnSrchSelSw( _val74,_val310,0, &_val329)
#val382:(_val321-_val329)*_val200
#val383:(_val59-_val311)*_val200
#prob:1
#val413:1-_val331
#val414:1-_val379
#val415:1-_val380
#val416:1-_val381
#val417:1-_val382
#val418:1-_val383
#func148:CQuarnSrchSelSw( _val413,0,_val12, &_val386)
#func149:CQuarnSrchSelSw( _val414,0,_val14, &_val402)
#func150:CQuarnSrchSelSw( _val415,0,_val25, &_val403)
#func151:CQuarnSrchSelSw( _val416,0,_val323, &_val404)
#func152:CQuarnSrchSelSw( _val417,0,_val329, &_val405)
#func153:CQuarnSrchSelSw( _val418,0,_val311, &_val406)
#func39:CQuarnSrchPutNoteInfoBitType( _val386,_evnt23, 9, 23, 1)
#func36:CQuarnSrchPutNoteInfoBitType( _val402,_evnt29, 9, 23, 1)
#func154:CQuarnSrchPutNoteInfoBitType( _val403,_evnt35, 9, 23, 1)
#func155:CQuarnSrchPutNoteInfoBitType( _val404,_evnt41, 9, 23, 1)
#func156:CQuarnSrchPutNoteInfoBitType( _val405,_evnt47, 9, 23, 1)
#func157:CQuarnSrchPutNoteInfoBitType( _val406,_evnt53, 9, 23, 1)
#exp1:_val386:CQuarnExpArrayTie(2{_evnt1,_evnt23},1)
#exp2:_val402:CQuarnExpArrayTie(2{_evnt2,_evnt29},1)
#exp3:_val403:CQuarnExpArrayTie(2{_evnt3,_evnt35},1)
#exp4:_val404:CQuarnExpArrayTie(2{_evnt4,_evnt41},1)
#exp5:_val405:CQuarnExpArrayTie(2{_evnt5,_evnt47},1)
#exp6:_val406:CQuarnExpArrayTie(2{_evnt6,_evnt53},1)
#func162:CQuarnSrchPutNoteInfoBitType( _val331, _evnt23, 9, 26, 1)
#func163:CQuarnSrchPutNoteInfoBitType( _val379, _evnt29, 9, 26, 1)
#func253:CQuarnSrchPutNoteInfoBitType( _val380, _evnt35, 9, 26, 1)
#func254:CQuarnSrchPutNoteInfoBitType( _val381, _evnt41, 9, 26, 1)
#func255:CQuarnSrchPutNoteInfoBitType( _val382, _evnt47, 9, 26, 1)
#func256:CQuarnSrchPutNoteInfoBitType( _val383, _evnt53, 9, 26, 1)
#func263:CQuarnSrchProbWrkPre2( 281, _thisEvnt, &_evnt7, &_val419)
#val420:1 - _val419
#exp13:_val420:CQuarnExpDebug_i2( 1{_thisEvnt}, "***upto PhraseMabiki_***", 281)
#exp8:CQuarnExpDebug_i2( 1{_thisEvnt}, "flag", _val317)
#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, "Mabiki", _val12)
#exp9:CQuarnExpDebug_i2( 1{_thisEvnt}, "erase", _val331)
)";

} // namespace stroke_test
