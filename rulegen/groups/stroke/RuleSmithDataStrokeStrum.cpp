// The strum performer, set 146: it turns each block chord of a guitar part
// into a strummed one. On the first note of every chord of three notes or
// more it spreads the onsets of up to six voices along a down or an up
// stroke (per-voice shift tables, a tempo coefficient, limits that keep the
// stroke inside the chord's shortest note, half the way to the next note and
// behind the previous chord), slopes the velocities across the voices, keeps
// each note's end a constant gap before where it was, and trims or fills the
// previous chord so that it ends just before this one. It works only on the
// note-information registers; later sets turn them into note changes.
//
// The shift tables and velocity values are computed here, once per text,
// from the strum section's parameters scaled by the quick-edit values over
// their bases, in plain IEEE double arithmetic (the library is built without
// contraction): some pinned values fall a tick short of the exact result.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataCommon.h"

#include <array>
#include <cstdint>

namespace {

using Lines = const char* const[];
using G = CRuleSmithDataStroke;

// Only chord heads of three notes or more that set 164 passed go on.
constexpr Lines kStrumGate = {
    "; only the first note of a chord of three notes or more that set 164 let through",
    "#val179:_thisEvnt.Prob127",
    "#func109:CQuarnSrchBreak( _val179)",
    "#sub19( _thisEvnt, &_val377)",
    "#func236:CQuarnSrchValMore( _val377, 2, &_val281)",
    "#func195:CQuarnSrchBreak( _val281)",
    "#val376:_thisEvnt.Prob164",
    "#func19:CQuarnSrchBreak( _val376)",
    "#val194:_thisEvnt.Prob22",
};

// The tempo, then this chord as played: its six longest notes and its loudest
// and softest.
constexpr Lines kThisChord = {
    "#evnt1:_thisEvnt",
    "; the tempo; the maximum time coefficient follows it when the tempo switch is on,",
    "; the constant gap always",
    "#func82:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val148)",
    "#func211:CQuarnSrchSelSw( _val149, 120, _val148, &_val150)",
    "#val67:_val5*(0.25+(_val4/640))*(_val150/125)",
    "#val21:_val6*(_val148/120)",
    ";",
    "; this chord: its notes as played (the six longest), by voice from the top",
    ";",
    "#sub20( _thisEvnt, &_evnt3, &_evnt4)",
    "#func1:CQuarnSrchClrAllArrayEvnt()",
    "#func2:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _evnt4, &_val180)",
    "#func264:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val373)",
    "#func265:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val217)",
    "#func235:CQuarnSrchValMore( _val217, 1, &_val276)",
    "#func237:CQuarnSrchValMore( _val217, 3, &_val290)",
    "#func238:CQuarnSrchValMore( _val217, 4, &_val291)",
    "#func239:CQuarnSrchValMore( _val217, 5, &_val348)",
    "; the notes with the highest and the lowest velocity",
    "#func303:CQuarnSrchSortArrayEvntNoteInfoType( 1, 3, &_val459)",
    "#func304:CQuarnSrchGetArrayEvnt( 0, &_evnt26)",
    "#func305:CQuarnSrchSortArrayEvntNoteInfoType( 0, 3, &_val460)",
    "#func306:CQuarnSrchGetArrayEvnt( 0, &_evnt27)",
};

// This chord by voice, its joined notes, the notes left to strum, and the
// previous chord.
constexpr Lines kThisChordVoices = {
    "#func21:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
    "#func22:CQuarnSrchGetArrayEvnt( 1, &_evnt6)",
    "#func23:CQuarnSrchGetArrayEvnt( 2, &_evnt7)",
    "#func24:CQuarnSrchGetArrayEvnt( 3, &_evnt8)",
    "#func25:CQuarnSrchGetArrayEvnt( 4, &_evnt9)",
    "#func26:CQuarnSrchGetArrayEvnt( 5, &_evnt19)",
    "; which of them are the later halves of joined notes",
    "#func259:CQuarnSrchIsEvnt( _evnt2, &_val375)",
    "#func107:CQuarnSrchGetNoteInfoBitType(_val375, _evnt2, 9, 23, &_val219)",
    "#func253:CQuarnSrchGetNoteInfoBitType(_val276, _evnt6, 9, 23, &_val220)",
    "#func254:CQuarnSrchGetNoteInfoBitType(_val281, _evnt7, 9, 23, &_val227)",
    "#func255:CQuarnSrchGetNoteInfoBitType(_val290, _evnt8, 9, 23, &_val228)",
    "#func256:CQuarnSrchGetNoteInfoBitType(_val291, _evnt9, 9, 23, &_val229)",
    "#func257:CQuarnSrchGetNoteInfoBitType(_val348, _evnt19, 9, 23, &_val230)",
    "; the notes left without silenced and joined notes; fewer than two: nothing to strum",
    "#func260:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val360)",
    "#func258:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val200)",
    "#func261:CQuarnSrchValMore( _val200, 1, &_val379)",
    "#func262:CQuarnSrchBreak( _val379)",
    "#func8:CQuarnSrchValMore( _val200, 1, &_val201)",
    "#func4:CQuarnSrchValMore( _val200, 2, &_val11)",
    "#func9:CQuarnSrchValMore( _val200, 3, &_val14)",
    "#func10:CQuarnSrchValMore( _val200, 4, &_val15)",
    "#func11:CQuarnSrchValMore( _val200, 5, &_val16)",
    "#val212:_val201*(1-_val11)",
    "#val207:_val11*(1-_val14)",
    "#val208:_val14*(1-_val15)",
    "#val54:_val15*(1-_val16)",
    "#func117:CQuarnSrchGetArrayEvnt( 0, &_evnt11)",
    "#func206:CQuarnSrchGetArrayEvnt( 1, &_evnt12)",
    "#func207:CQuarnSrchGetArrayEvnt( 2, &_evnt13)",
    "#func208:CQuarnSrchGetArrayEvnt( 3, &_evnt14)",
    "#func209:CQuarnSrchGetArrayEvnt( 4, &_evnt15)",
    "#func210:CQuarnSrchGetArrayEvnt( 5, &_evnt16)",
    ";",
    "; the previous chord, all its notes, by voice from the top",
    ";",
    "#func193:CQuarnSrchProbWrkPre2( 127, _evnt3, &_evnt18, &_val203)",
    "#sub19( _evnt18, &_val209)",
    "#sub20( _evnt18, &_evnt10, &_evnt17)",
    "#func7:CQuarnSrchClrAllArrayEvnt()",
    "#func15:CQuarnSrchPutArrayEvntAreaEvnt( _evnt10, _evnt17, &_val8)",
    "#func48:CQuarnSrchValMore( _val209, 5, &_val36)",
    "#func49:CQuarnSrchValMore( _val209, 4, &_val35)",
    "#func50:CQuarnSrchValMore( _val209, 3, &_val34)",
    "#func57:CQuarnSrchValMore( _val209, 2, &_val33)",
    "#func59:CQuarnSrchValLess( _val209, 2, &_val28)",
    "#func60:CQuarnSrchValMore( _val209, 0, &_val29)",
    "#val43:_val33*(1-_val34)",
    "#val44:_val34*(1-_val35)",
    "#val45:_val35*(1-_val36)",
    "#val46:_val36",
};

// The previous chord by voice, then how this chord is struck.
constexpr Lines kPreviousVoicesAndStroke = {
    "#func41:CQuarnSrchGetArrayEvnt( 0, &_evnt31)",
    "#func42:CQuarnSrchGetArrayEvnt( 1, &_evnt32)",
    "#func43:CQuarnSrchGetArrayEvnt( 2, &_evnt33)",
    "#func44:CQuarnSrchGetArrayEvnt( 3, &_evnt34)",
    "#func45:CQuarnSrchGetArrayEvnt( 4, &_evnt35)",
    "#func46:CQuarnSrchGetArrayEvnt( 5, &_evnt36)",
    ";",
    "; the stroke: down or up, long chords, rush and down after down",
    ";",
    "#val10:_val4*2/3",
    "#func16:CQuarnSrchSelSw( _val9, _val4, _val10, &_val18)",
    "; the next note after this chord, and the onsets and lengths as the registers hold them",
    "#func263:CQuarnSrchIsWrkNext( _evnt4, &_val19)",
    "#evnt5:_evnt4.WrkNext",
    "#func58:CQuarnSrchGetNoteInfo(_evnt3, 0, &_val26)",
    "#func102:CQuarnSrchGetNoteInfo(_evnt10, 0, &_val25)",
    "#func104:CQuarnSrchGetNoteInfo(_evnt10, 1, &_val37)",
    "#func101:CQuarnSrchGetNoteInfo(_evnt5 ,0, &_val24)",
    "#func17:CQuarnSrchGetNoteInfoBit(_evnt3,4,3,&_val47)",
    "#val68:_val47",
    "; a long chord: its first note lasts longer than the long length less the grace time,",
    "; and the next note is not closer than that",
    "#val240:_val4*_val89",
    "#val233:_val240-_val1",
    "#val38:_val24 - _val26",
    "#func90:CQuarnSrchValLess(_val38,_val233,&_val239)",
    "#val234:1-_val239",
    "#val48:_val26 - _val25",
    "#func98:CQuarnSrchValMore(_val48,_val233,&_val235)",
    "#func99:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val233, &_val236)",
    "#val237:(_val234+(1-_val19))*_val236",
    "; the pattern bits of sets 145 to 149; a long chord without any is struck down",
    "#func3:CQuarnSrchGetNoteInfoBit(_evnt3,4,0,&_val57)",
    "#func5:CQuarnSrchGetNoteInfoBit(_evnt3,4,1,&_val189)",
    "#func83:CQuarnSrchGetNoteInfoBit(_evnt3,4,2,&_val193)",
    "#func84:CQuarnSrchGetNoteInfoBit(_evnt3,4,3,&_val195)",
    "#func100:CQuarnSrchGetNoteInfoBit(_evnt3,4,4,&_val196)",
    "#func18:CQuarnSrchGetNoteInfoBit(_evnt3,4,5,&_val7)",
    "#val197:_val57 + _val193 + _val193 + _val195 + _val196 + _val7",
    "#func105:CQuarnSrchValMore( _val197, 0, &_val198)",
    "#func106:CQuarnSrchSelSw( _val198, _val237, 0, &_val199)",
    "#func69:CQuarnSrchSelType( 0, _val189, _val199, &_val17)",
    "#val58:1 - _val17",
    "; down after down within 3/8 of the group counts in the alternate mode only",
    "#val192:_val57*(1-_val237)",
    "#val52:_val58*(1-_val57)*(1-_val237)",
    "#val76:_val7*_val17",
    "#val187:_val76*_val22",
    "#val188:_val58*_val237",
    "#val190:_val17*_val237",
    "#val191:(1-_val57)*(1-_val237)*(1-_val187)",
};

// Bit 6, the notes that take part in the velocity work and their average.
constexpr Lines kVelocityShares = {
    "; register 4 bit 6: the top voice ends up at least as loud as the lowest",
    "#val2:64+_val60",
    "#val3:64+_val64",
    "#func13:CQuarnSrchValLess(_val2,_val3,&_val12)",
    "#val20:1 - _val12",
    "#func14:CQuarnSrchPutNoteInfoBit( _thisEvnt, 4, 6, _val20)",
    "; the notes that take part: as left, or as played when thinned notes count",
    "#func240:CQuarnSrchSelSw( _val213, _val276, _val201, &_val349)",
    "#func241:CQuarnSrchSelSw( _val213, _val281, _val11, &_val350)",
    "#func242:CQuarnSrchSelSw( _val213, _val290, _val14, &_val351)",
    "#func243:CQuarnSrchSelSw( _val213, _val291, _val15, &_val352)",
    "#func244:CQuarnSrchSelSw( _val213, _val348, _val16, &_val353)",
    "; the changes of positions 3 to 5 by the number of notes",
    "#val77:_val62*_val352 + (_val63*_val11*(1-_val352))",
    "#val78:_val62*_val353 + (_val63*_val352*(1-_val353)) + (_val64*_val351*(1-_val352))",
    "#val79:_val63*_val353 + (_val64*_val352*(1-_val353))",
    "#func229:CQuarnSrchSelEvntSw( _val213, _evnt2, _evnt11, &_evnt20)",
    "#func230:CQuarnSrchSelEvntSw( _val213, _evnt6, _evnt12, &_evnt21)",
    "#func231:CQuarnSrchSelEvntSw( _val213, _evnt7, _evnt13, &_evnt22)",
    "#func232:CQuarnSrchSelEvntSw( _val213, _evnt8, _evnt14, &_evnt23)",
    "#func233:CQuarnSrchSelEvntSw( _val213, _evnt9, _evnt15, &_evnt24)",
    "#func234:CQuarnSrchSelEvntSw( _val213, _evnt19, _evnt16, &_evnt25)",
    "; their average velocity",
    "#func6:CQuarnSrchGetNoteInfo( _evnt20, 3, &_val336)",
    "#func20:CQuarnSrchGetNoteInfo( _evnt21, 3, &_val337)",
    "#func27:CQuarnSrchGetNoteInfo( _evnt22, 3, &_val338)",
    "#func28:CQuarnSrchGetNoteInfo( _evnt23, 3, &_val339)",
    "#func29:CQuarnSrchGetNoteInfo( _evnt24, 3, &_val340)",
    "#func31:CQuarnSrchGetNoteInfo( _evnt25, 3, &_val341)",
    "#func245:CQuarnSrchSelSw( _val213, _val217, _val200, &_val361)",
    "#val354:(_val336+_val337+_val338+_val339+_val340+_val341)/_val361",
};

// The long-chord terms and the time the stroke may take.
constexpr Lines kStrokeTime = {
    "; a slowly struck long chord on a rush starts its lower voices later",
    "#val23:((_val93*_val14*(1-_val15))+(_val94*_val15*(1-_val16))+(_val95*_val16))*_val237*_val47",
    "#func103:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val27)",
    "#val241:((_val27-_val240)/_val240)*0.5",
    "; the time the stroke may take: half the way to the next note and the shortest note,",
    "; each less four constant gaps",
    "#val80:(_val38/2)-(_val21*4)",
    "#func161:CQuarnSrchGetNoteInfo(_evnt11,1, &_val269)",
    "#func162:CQuarnSrchGetNoteInfoType(_val201 ,_evnt12,1, &_val270)",
    "#func163:CQuarnSrchGetNoteInfoType(_val11 ,_evnt13,1, &_val271)",
    "#func164:CQuarnSrchGetNoteInfoType(_val14 ,_evnt14,1, &_val272)",
    "#func165:CQuarnSrchGetNoteInfoType(_val15 ,_evnt15,1, &_val273)",
    "#func166:CQuarnSrchGetNoteInfoType(_val16 ,_evnt16,1, &_val274)",
    "#func32:CQuarnSrchSelType( 1, _val269, _val270, &_val100)",
    "#func33:CQuarnSrchSelType( 1, _val100, _val271, &_val101)",
    "#func34:CQuarnSrchSelType( 1, _val101, _val272, &_val102)",
    "#func35:CQuarnSrchSelType( 1, _val102, _val273, &_val103)",
    "#func36:CQuarnSrchSelType( 1, _val103, _val274, &_val104)",
    "#func108:CQuarnSrchSelSw( _val201, _val269, _val100, &_val204)",
    "#func110:CQuarnSrchSelSw( _val11, _val204, _val101, &_val206)",
    "#func37:CQuarnSrchSelSw( _val14, _val206, _val102, &_val105)",
    "#func38:CQuarnSrchSelSw( _val15, _val105, _val103, &_val106)",
    "#func39:CQuarnSrchSelSw( _val16, _val106, _val104, &_val107)",
    "#val87:_val107-(_val21*4)",
    "#func40:CQuarnSrchSelType( 1, _val80, _val87, &_val108)",
    "#func61:CQuarnSrchSelSw( _val19, _val87, _val108, &_val109)",
};

// The limits of the stroke, its speed by velocity, the writing of this chord
// and the analysis of the previous chord.
constexpr Lines kLimitsAndWrites = {
    "; the planned stroke time, taken as at least one tick",
    "#val65:((_val59*_val16)+(_val55*_val54)+(_val50*_val208)+(_val49*_val207)+(_val40*_val212))-_val39",
    "#val66:0-_val65",
    "#func30:CQuarnSrchSelType( 0, _val65, _val66, &_val75)",
    "#func62:CQuarnSrchSelType( 0, 1, _val75, &_val110)",
    "#val111:_val109/_val110",
    "; the room after the previous chord's last onset, for notes that move earlier",
    "#func81:CQuarnSrchGetNoteInfoType(_val29 ,_evnt31,0, &_val312)",
    "#func127:CQuarnSrchGetNoteInfoType(_val98 ,_evnt32,0, &_val313)",
    "#func128:CQuarnSrchGetNoteInfoType(_val33 ,_evnt33,0, &_val314)",
    "#func129:CQuarnSrchGetNoteInfoType(_val34 ,_evnt34,0, &_val315)",
    "#func130:CQuarnSrchGetNoteInfoType(_val35 ,_evnt35,0, &_val316)",
    "#func131:CQuarnSrchGetNoteInfoType(_val36 ,_evnt36,0, &_val317)",
    "#func64:CQuarnSrchSelType( 0, _val312, _val313, &_val113)",
    "#func65:CQuarnSrchSelType( 0, _val113, _val314, &_val114)",
    "#func66:CQuarnSrchSelType( 0, _val114, _val315, &_val115)",
    "#func67:CQuarnSrchSelType( 0, _val115, _val316, &_val116)",
    "#func68:CQuarnSrchSelType( 0, _val116, _val317, &_val117)",
    "#func111:CQuarnSrchGetNoteInfo(_evnt11,0, &_val300)",
    "#func112:CQuarnSrchGetNoteInfoType(_val201,_evnt12,0, &_val301)",
    "#func113:CQuarnSrchGetNoteInfoType(_val11,_evnt13,0, &_val302)",
    "#func114:CQuarnSrchGetNoteInfoType(_val14,_evnt14,0, &_val303)",
    "#func115:CQuarnSrchGetNoteInfoType(_val15,_evnt15,0, &_val304)",
    "#func116:CQuarnSrchGetNoteInfoType(_val16,_evnt16,0, &_val305)",
    "#func71:CQuarnSrchSelType( 1, _val300, _val301, &_val124)",
    "#func72:CQuarnSrchSelType( 1, _val124, _val302, &_val125)",
    "#func73:CQuarnSrchSelType( 1, _val125, _val303, &_val126)",
    "#func74:CQuarnSrchSelType( 1, _val126, _val304, &_val147)",
    "#func75:CQuarnSrchSelType( 1, _val147, _val305, &_val157)",
    "#func118:CQuarnSrchSelSw( _val201, _val300, _val124, &_val211)",
    "#func119:CQuarnSrchSelSw( _val11, _val211, _val125, &_val214)",
    "#func76:CQuarnSrchSelSw( _val14, _val214, _val126, &_val158)",
    "#func77:CQuarnSrchSelSw( _val15, _val158, _val147, &_val159)",
    "#func78:CQuarnSrchSelSw( _val16, _val159, _val157, &_val160)",
    "#val167:(_val160-_val117)-(_val21*4)",
    "#val123:_val65+_val39",
    "#func70:CQuarnSrchSelType( 1, _val123, _val39, &_val177)",
    "#val178:0-_val177",
    "#func79:CQuarnSrchSelType( 0, 1, _val178, &_val168)",
    "#val169:_val167/_val168",
    "#func80:CQuarnSrchSelType( 1, _val169, _val111, &_val170)",
    "#func63:CQuarnSrchSelType( 1, 1, _val170, &_val362)",
    ";",
    "; loud chords are struck faster: a factor of 0.5 to 1 above an average of 64",
    ";",
    "#func246:CQuarnSrchValMore( _val354, 64, &_val356)",
    "#val374:_val354/10",
    "#func249:CQuarnSrchRnd( _val374, &_val367)",
    "#func250:CQuarnSrchSelSw( _val366, 0, _val367, &_val368)",
    "#val369:_val354+_val368",
    "#func251:CQuarnSrchLim( _val369, 0, 127, &_val370)",
    "#val358:_val355*((_val363-_val370)/_val363)",
    "#val371:_val355*((_val363-_val354)/_val363)",
    "#func252:CQuarnSrchLim( _val371, 0.5, 1, &_val372)",
    "#func248:CQuarnSrchLim( _val358, 0.5, 1, &_val359)",
    "#func247:CQuarnSrchSelSw( _val356 , 1, _val359, &_val357)",
    "#val112:val362*_val357",
    "; the shifts in whole ticks",
    "#val81:_val39*_val112",
    "#val82:_val40*_val112",
    "#val83:_val49*_val112",
    "#val84:_val50*_val112",
    "#val85:_val55*_val112",
    "#val86:_val59*_val112",
    "#val69:_val31*_val112",
    "#func91:CQuarnSrchInt(_val81,&_val131)",
    "#func92:CQuarnSrchInt(_val82,&_val132)",
    "#func93:CQuarnSrchInt(_val83,&_val133)",
    "#func94:CQuarnSrchInt(_val84,&_val134)",
    "#func95:CQuarnSrchInt(_val85,&_val135)",
    "#func96:CQuarnSrchInt(_val86,&_val136)",
    "#prob:1",
    ";",
    "; write this chord: velocities (unless they spread more than 12), onsets and ends",
    ";",
    "#val421:_evnt26.Velo",
    "#val422:_evnt27.Velo",
    "#val426:_val421-_val422",
    "#func290:CQuarnSrchValMore( _val426, _val456, &_val429)",
    "#val430:1-_val429",
    "; two candidates: the note's own velocity plus the change, the average plus the change;",
    "; a positive change takes the larger, any other the smaller",
    "#val378:_val336 + _val60",
    "#val380:_val337 + _val61",
    "#val381:_val338 + _val77",
    "#val382:_val339 + _val78",
    "#val383:_val340 + _val79",
    "#val384:_val341 + _val64",
    "#val385:_val378-_val354",
    "#val386:_val380-_val354",
    "#val387:_val381-_val354",
    "#val388:_val382-_val354",
    "#val389:_val383-_val354",
    "#val390:_val384-_val354",
    "#val342:_val354 + _val60",
    "#val343:_val354 + _val61",
    "#val344:_val354 + _val77",
    "#val345:_val354 + _val78",
    "#val346:_val354 + _val79",
    "#val347:_val354 + _val64",
    "#func273:CQuarnSrchValMore( _val60, 0, &_val397)",
    "#func274:CQuarnSrchValMore( _val61, 0, &_val398)",
    "#func275:CQuarnSrchValMore( _val77, 0, &_val399)",
    "#func276:CQuarnSrchValMore( _val78, 0, &_val400)",
    "#func277:CQuarnSrchValMore( _val79, 0, &_val401)",
    "#func278:CQuarnSrchValMore( _val64, 0, &_val402)",
    "#func266:CQuarnSrchValMore( _val385, _val60, &_val391)",
    "#func267:CQuarnSrchValMore( _val386, _val61, &_val392)",
    "#func268:CQuarnSrchValMore( _val387, _val77, &_val393)",
    "#func269:CQuarnSrchValMore( _val388, _val78, &_val394)",
    "#func270:CQuarnSrchValMore( _val389, _val79, &_val395)",
    "#func271:CQuarnSrchValMore( _val390, _val64, &_val396)",
    "#val403:1-_val391",
    "#val404:1-_val392",
    "#val405:1-_val393",
    "#val406:1-_val394",
    "#val407:1-_val395",
    "#val408:1-_val396",
    "#func272:CQuarnSrchSelSw( _val397, _val403, _val391, &_val409)",
    "#func279:CQuarnSrchSelSw( _val398, _val404, _val392, &_val410)",
    "#func280:CQuarnSrchSelSw( _val399, _val405, _val393, &_val411)",
    "#func281:CQuarnSrchSelSw( _val400, _val406, _val394, &_val412)",
    "#func282:CQuarnSrchSelSw( _val401, _val407, _val395, &_val413)",
    "#func283:CQuarnSrchSelSw( _val402, _val408, _val396, &_val414)",
    "#func284:CQuarnSrchSelSw( _val409, _val342, _val378, &_val415)",
    "#func285:CQuarnSrchSelSw( _val410, _val343, _val380, &_val416)",
    "#func286:CQuarnSrchSelSw( _val411, _val344, _val381, &_val417)",
    "#func287:CQuarnSrchSelSw( _val412, _val345, _val382, &_val418)",
    "#func288:CQuarnSrchSelSw( _val413, _val346, _val383, &_val419)",
    "#func289:CQuarnSrchSelSw( _val414, _val347, _val384, &_val420)",
    "; the choking and slide sets leave these notes alone",
    "#func212:CQuarnSrchPutNoteInfoBit( _evnt20, 9, 3, 1)",
    "#func213:CQuarnSrchPutNoteInfoBitType( _val349, _evnt21, 9, 3, 1)",
    "#func214:CQuarnSrchPutNoteInfoBitType( _val350, _evnt22, 9, 3, 1)",
    "#func215:CQuarnSrchPutNoteInfoBitType( _val351, _evnt23, 9, 3, 1)",
    "#func216:CQuarnSrchPutNoteInfoBitType( _val352, _evnt24, 9, 3, 1)",
    "#func217:CQuarnSrchPutNoteInfoBitType( _val353, _evnt25, 9, 3, 1)",
    "; the velocities",
    "#val435:_val349*_val430",
    "#val452:_val350*_val430",
    "#val453:_val351*_val430",
    "#val454:_val352*_val430",
    "#val455:_val353*_val430",
    "#func51:CQuarnSrchPutNoteInfoType( _val430,  _evnt20, 3, _val415)",
    "#func52:CQuarnSrchPutNoteInfoType( _val435, _evnt21, 3, _val416)",
    "#func53:CQuarnSrchPutNoteInfoType( _val452, _evnt22, 3, _val417)",
    "#func54:CQuarnSrchPutNoteInfoType( _val453, _evnt23, 3, _val418)",
    "#func55:CQuarnSrchPutNoteInfoType( _val454, _evnt24, 3, _val419)",
    "#func56:CQuarnSrchPutNoteInfoType( _val455, _evnt25, 3, _val420)",
    "; the onsets of the notes left",
    "#val306:_val300+(_val131*_val201)",
    "#func121:CQuarnSrchPutNoteInfo(_evnt11,0, _val306)",
    "#val307:_val301+(_val132*_val201)",
    "#func122:CQuarnSrchPutNoteInfoType(_val201,_evnt12,0, _val307)",
    "#val308:_val302+(_val133*_val11)",
    "#func123:CQuarnSrchPutNoteInfoType(_val11,_evnt13,0, _val308)",
    "#val309:_val303+(_val134*_val14)",
    "#func124:CQuarnSrchPutNoteInfoType(_val14,_evnt14,0, _val309)",
    "#val310:_val304+(_val135*_val15)",
    "#func125:CQuarnSrchPutNoteInfoType(_val15,_evnt15,0, _val310)",
    "#val311:_val305+(_val136*_val16)",
    "#func126:CQuarnSrchPutNoteInfoType(_val16,_evnt16,0, _val311)",
    "; the ends: each note ends a constant gap earlier than before",
    "#val161:_val269-(_val131*_val201)-_val21",
    "#func171:CQuarnSrchPutNoteInfo(_evnt11,1,  _val161)",
    "#val162:_val270-_val132-_val21",
    "#func172:CQuarnSrchPutNoteInfoType(_val201 ,_evnt12,1,  _val162)",
    "#val163:_val271-_val133-_val21",
    "#func173:CQuarnSrchPutNoteInfoType(_val11 ,_evnt13,1,  _val163)",
    "#val164:_val272-_val134-_val21",
    "#func174:CQuarnSrchPutNoteInfoType(_val14 ,_evnt14,1,  _val164)",
    "#val165:_val273-_val135-_val21",
    "#func175:CQuarnSrchPutNoteInfoType(_val15 ,_evnt15,1,  _val165)",
    "#val166:_val274-_val136-_val21",
    "#func176:CQuarnSrchPutNoteInfoType(_val16 ,_evnt16,1,  _val166)",
    ";",
    "; the previous chord: how far this chord reaches back, same notes, ends and rests",
    ";",
    "#val205:_val132*_val201",
    "#val215:_val133*_val11",
    "#val244:_val134*_val14",
    "#val245:_val135*_val15",
    "#val246:_val136*_val16",
    "#func85:CQuarnSrchSelType(1,_val131,_val205,&_val249)",
    "#func86:CQuarnSrchSelType(1,_val249,_val215,&_val218)",
    "#func87:CQuarnSrchSelType(1,_val218,_val244,&_val250)",
    "#func88:CQuarnSrchSelType(1,_val250,_val245,&_val251)",
    "#func89:CQuarnSrchSelType(1,_val251,_val246,&_val216)",
    "#func120:CQuarnSrchSelSw(_val201,0,_val216,&_val130)",
    "; the gap from the previous chord's first end to this chord lies within that reach",
    "#val137:_val26 - ( _val25 + _val37 )",
    "#val88:1-_val33",
    "#val138:-_val130+_val1",
    "#func97:CQuarnSrchValLess(_val137,_val138,&_val139)",
    "; same notes at the same positions, the previous notes' lengths and ends",
    "#val98:_val29*(1-_val28)",
    "#func141:CQuarnSrchKeyCmp(_evnt11,_evnt31.Key,&_val221)",
    "#func142:CQuarnSrchKeyCmp(_evnt12,_evnt32.Key,&_val222)",
    "#func143:CQuarnSrchKeyCmp(_evnt13,_evnt33.Key,&_val223)",
    "#func144:CQuarnSrchKeyCmp(_evnt14,_evnt34.Key,&_val224)",
    "#func145:CQuarnSrchKeyCmp(_evnt15,_evnt35.Key,&_val225)",
    "#func146:CQuarnSrchKeyCmp(_evnt16,_evnt36.Key,&_val226)",
    "#func151:CQuarnSrchGetNoteInfoType(_val29 ,_evnt31,1, &_val259)",
    "#func152:CQuarnSrchGetNoteInfoType(_val98 ,_evnt32,1, &_val260)",
    "#func153:CQuarnSrchGetNoteInfoType(_val33 ,_evnt33,1, &_val261)",
    "#func154:CQuarnSrchGetNoteInfoType(_val34 ,_evnt34,1, &_val262)",
    "#func155:CQuarnSrchGetNoteInfoType(_val35 ,_evnt35,1, &_val263)",
    "#func156:CQuarnSrchGetNoteInfoType(_val36 ,_evnt36,1, &_val264)",
    "#val141:_val312 + _val259",
    "#val142:_val313 + _val260",
    "#val143:_val314 + _val261",
    "#val144:_val315 + _val262",
    "#val145:_val316 + _val263",
    "#val146:_val317 + _val264",
    "#func168:CQuarnSrchValLess( _val141, _val300, &_val151)",
    "#func169:CQuarnSrchValLess( _val142, _val301, &_val152)",
    "#func170:CQuarnSrchValLess( _val143, _val302, &_val153)",
    "#func177:CQuarnSrchValLess( _val144, _val303, &_val154)",
    "#func178:CQuarnSrchValLess( _val145, _val304, &_val155)",
    "#func179:CQuarnSrchValLess( _val146, _val305, &_val156)",
    "; too short: not longer than the average length of the notes that end in time,",
    "; times the stretch factor",
    "#val121:_val151+_val152+_val153+_val154+_val155+_val156",
    "#val41:(_val259*_val151)+(_val260*_val152)+(_val261*_val153)",
    "#val42:(_val262*_val154)+(_val263*_val155)+(_val264*_val156)",
    "#val32:(_val41+_val42)/_val121",
};

// The ends of the previous chord.
constexpr Lines kPreviousEnds = {
    "#func180:CQuarnSrchValMore( _val259, _val51, &_val181)",
    "#func187:CQuarnSrchValMore( _val260, _val51, &_val182)",
    "#func188:CQuarnSrchValMore( _val261, _val51, &_val183)",
    "#func189:CQuarnSrchValMore( _val262, _val51, &_val184)",
    "#func190:CQuarnSrchValMore( _val263, _val51, &_val185)",
    "#func192:CQuarnSrchValMore( _val264, _val51, &_val186)",
    "; counts and averages that nothing written depends on",
    "#val122:_val181+_val182+_val183+_val184+_val185+_val186",
    "#val128:_val181*_val151+_val182*_val152+_val183*_val153",
    "#val129:_val184*_val154+_val185*_val155+_val186*_val156",
    "#val127:_val128 + _val129",
    "#val118:_val259*_val181*_val151+_val260*_val182*_val152+_val261*_val183*_val153",
    "#val119:_val262*_val184*_val154+_val263*_val185*_val155+_val264*_val186*_val156",
    "#val120:(_val118+_val119)/_val127",
    "#val53:(_val300+_val301+_val302+_val303+_val304+_val305)/_val200",
    "#val97:(_val312+_val313+_val314+_val315+_val316+_val317)/_val209",
    "; the rest after the previous chord is filled when it is shorter than 1 - stretch",
    "#val99:_evnt18.Prob19",
    "#func308:CQuarnSrchValLess( _val99, _val13, &_val424)",
    "#func309:CQuarnSrchHarmoWrkPre( _thisEvnt, 20, &_val423)",
    "#val427:0",
    "#func311:CQuarnSrchSelSw( _val427, _val424, 1, &_val425)",
    "#func310:CQuarnSrchSelSw( _val423, _val424, _val425, &_val140)",
    ";",
    "; the ends of the previous chord",
    ";",
    "; same-note flags moved past the joined notes above each position",
    "#func132:CQuarnSrchSelSw(_val219, _val221, 0, &_val231)",
    "#func133:CQuarnSrchSelSw(_val219, _val222, _val221, &_val232)",
    "#func157:CQuarnSrchSelSw(_val220, _val232, 0, &_val256)",
    "#val247:_val219+_val220",
    "#func134:CQuarnSrchValMore( _val247, 0, &_val238)",
    "#func135:CQuarnSrchValCmp( _val247, 2, 0, &_val243)",
    "#func136:CQuarnSrchSelSw(_val238, _val223, _val222, &_val248)",
    "#func137:CQuarnSrchSelSw(_val243, _val248, _val221, &_val252)",
    "#func150:CQuarnSrchSelSw(_val227, _val252, 0, &_val253)",
    "#val266:_val219+_val220+_val227",
    "#func158:CQuarnSrchValMore( _val266, 0, &_val258)",
    "#func194:CQuarnSrchValCmp( _val266, 2, 0, &_val254)",
    "#func159:CQuarnSrchValCmp( _val266, 3, 0, &_val265)",
    "#func160:CQuarnSrchSelSw(_val258, _val224, _val223, &_val267)",
    "#func167:CQuarnSrchSelSw(_val254, _val267, _val222, &_val268)",
    "#func196:CQuarnSrchSelSw(_val265, _val268, _val221, &_val277)",
    "#func191:CQuarnSrchSelSw(_val228, _val277, 0, &_val275)",
    "#val283:_val219+_val220+_val227+_val228",
    "#func197:CQuarnSrchValMore( _val283, 0, &_val280)",
    "#func202:CQuarnSrchValCmp( _val283, 2, 0, &_val279)",
    "#func198:CQuarnSrchValCmp( _val283, 3, 0, &_val282)",
    "#func204:CQuarnSrchValCmp( _val283, 4, 0, &_val257)",
    "#func199:CQuarnSrchSelSw(_val280, _val225, _val224, &_val284)",
    "#func200:CQuarnSrchSelSw(_val279, _val284, _val223, &_val285)",
    "#func203:CQuarnSrchSelSw(_val282, _val285, _val222, &_val287)",
    "#func205:CQuarnSrchSelSw(_val257, _val287, _val221, &_val255)",
    "#func201:CQuarnSrchSelSw(_val229, _val255, 0, &_val286)",
    "#val295:_val219+_val220+_val227+_val228+_val229",
    "#func218:CQuarnSrchValMore( _val295, 0, &_val293)",
    "#func223:CQuarnSrchValCmp( _val295, 2, 0, &_val292)",
    "#func219:CQuarnSrchValCmp( _val295, 3, 0, &_val294)",
    "#func225:CQuarnSrchValCmp( _val295, 4, 0, &_val289)",
    "#func227:CQuarnSrchValCmp( _val295, 5, 0, &_val278)",
    "#func220:CQuarnSrchSelSw(_val293, _val226, _val225, &_val296)",
    "#func221:CQuarnSrchSelSw(_val292, _val296, _val224, &_val297)",
    "#func224:CQuarnSrchSelSw(_val294, _val297, _val223, &_val299)",
    "#func226:CQuarnSrchSelSw(_val289, _val299, _val222, &_val288)",
    "#func228:CQuarnSrchSelSw(_val278, _val288, _val221, &_val242)",
    "#func222:CQuarnSrchSelSw(_val230, _val242, 0, &_val298)",
    "; lengthened to fill the rest up to this chord's note, less the constant gap",
    "#val324: _val29 * _val151 * _val181 * _val140",
    "#val325:_val201 * _val98 * _val152 * _val182 * _val140",
    "#val326:_val11 * _val33 * _val153 * _val183 * _val140",
    "#val327:_val14 * _val34 * _val154 * _val184 * _val140",
    "#val328:_val15 * _val35 * _val155 * _val185 * _val140",
    "#val329:_val16 * _val36 * _val156 * _val186 * _val140",
    "#val318:((_val306-_val312)*_val231)+((_val300-_val312+_val130)*(1-_val231))-_val21",
    "#val319:((_val307-_val313)*_val256)+((_val301-_val313+_val130)*(1-_val256))-_val21",
    "#val320:((_val308-_val314)*_val253)+((_val302-_val314+_val130)*(1-_val253))-_val21",
    "#val321:((_val309-_val315)*_val275)+((_val303-_val315+_val130)*(1-_val275))-_val21",
    "#val322:((_val310-_val316)*_val286)+((_val304-_val316+_val130)*(1-_val286))-_val21",
    "#val323:((_val311-_val317)*_val298)+((_val305-_val317+_val130)*(1-_val298))-_val21",
    "; otherwise shortened by this chord's reach when the gap lies within it",
    "#val330:_val259+(_val139*((_val131*_val231)+(_val130*(1-_val231))-_val21))",
    "#val331:_val260+(_val139*((_val132*_val256)+(_val130*(1-_val256))-_val21))",
    "#val332:_val261+(_val139*((_val133*_val253)+(_val130*(1-_val253))-_val21))",
    "#val333:_val262+(_val139*((_val134*_val275)+(_val130*(1-_val275))-_val21))",
    "#val334:_val263+(_val139*((_val135*_val286)+(_val130*(1-_val286))-_val21))",
    "#val335:_val264+(_val139*((_val136*_val298)+(_val130*(1-_val298))-_val21))",
    "#func138:CQuarnSrchSelSw(_val324, _val330, _val318, &_val171)",
    "#func139:CQuarnSrchSelSw(_val325, _val331, _val319, &_val172)",
    "#func140:CQuarnSrchSelSw(_val326, _val332, _val320, &_val173)",
    "#func147:CQuarnSrchSelSw(_val327, _val333, _val321, &_val174)",
    "#func148:CQuarnSrchSelSw(_val328, _val334, _val322, &_val175)",
    "#func149:CQuarnSrchSelSw(_val329, _val335, _val323, &_val176)",
    "; write the lengths",
    "#func181:CQuarnSrchPutNoteInfoType(_val29 ,_evnt31,1,  _val171)",
    "#func182:CQuarnSrchPutNoteInfoType(_val98 ,_evnt32,1,  _val172)",
    "#func183:CQuarnSrchPutNoteInfoType(_val33 ,_evnt33,1,  _val173)",
    "#func184:CQuarnSrchPutNoteInfoType(_val34 ,_evnt34,1,  _val174)",
    "#func185:CQuarnSrchPutNoteInfoType(_val35 ,_evnt35,1,  _val175)",
    "#func186:CQuarnSrchPutNoteInfoType(_val36 ,_evnt36,1,  _val176)",
};

// A parameter scaled by a quick-edit value over its base, the product taken
// first; 0 when the base is exactly 0.
double Scaled(double x, double value, double base) { return base == 0.0 ? 0.0 : x * value / base; }

// The onset shifts of a stroke's six voices, the top voice first: the top
// voice's shift, the spread over the other five in fifths (half a tick
// rounding toward zero), then the curve, which pulls the middle voices
// toward the top voice (above 0) or toward the lowest voice (below 0).
std::array<int, 6> StrokeTable(const G& g, short shift, double spread, double curve, const char* name)
{
    // All six shifts start at 0. With a speed base of 0 the block below is skipped and s stays 0
    // as well, so the fifths add only the half tick, which rounds to 0, and the curve then blends
    // zeros. The result is a table of six zeros, not a division by zero.
    std::array<int, 6> d{};
    double s = 0.0;
    // Scaled has its own test for a base of 0, but this one also keeps the speed and the spread
    // from being checked and converted when they cannot matter. The curve is checked in either
    // case.
    if (g.m_dQedStrokSpeedBase != 0.0) {
        const double speed = G::Finite(g.m_dQedStrokSpeed, "m_dQedStrokSpeed");
        // The shift is scaled before it is cut to a whole tick: a shift of 10 with speed 3 over
        // base 4 is 7.5 and becomes 7. The fraction is lost here for the whole table, because the
        // other voices are counted from this whole number.
        d[0] = G::ToInt(Scaled(shift, speed, g.m_dQedStrokSpeedBase), "m_dQedStrokSpeed");
        // The spread stays a double, so that each fifth is rounded on its own and the errors do
        // not add up from voice to voice.
        s = Scaled(G::Finite(spread, name), speed, g.m_dQedStrokSpeedBase);
    }
    const double fifths[] = {0.2, 0.4, 0.6, 0.8, 1.0};
    // Each voice is the top voice's shift plus its share of the spread. With a top shift of -10
    // and a spread of 50 the table becomes -10, 0, 10, 20, 30, 40. The half tick is added for
    // negative spreads too: -50 gives -9.5 for the first fifth, which is cut to -9, so such a
    // stroke comes out one tick narrower. The sum is taken in 64 bits and then wrapped to 32, so
    // it cannot overflow on the way.
    for (int k = 1; k <= 5; ++k)
        d[k] = WrapToInt32(int64_t(d[0]) + G::ToInt(s * fifths[k - 1] + 0.5, name));
    // The sign of the curve picks the voice that the middle ones are drawn to, and its size is the
    // share of the way. At 0 the first branch runs with a weight of 1 on the old value. The blends
    // are weighted means only for curves from -1 to 1; outside that range the old value gets a
    // negative weight.
    const double c = G::Finite(curve, name);
    if (c >= 0.0) {
        const double a = 1.0 - c;
        const double b = d[0] * c;
        // The voice next to the target takes the full pull. In the table -10, 0, 10, 20, 30, 40 a
        // curve of 0.5 gives 0 * 0.5 - 5 = -5 here and 10 * 0.5 - 5 = 0 for the next voice.
        d[1] = G::ToInt(d[1] * a + b, name);
        d[2] = G::ToInt(d[2] * a + b, name);
        // From here the pull weakens with the distance from the top voice: two thirds of the
        // curved value and one third of the old one. The constants are rounded thirds, and
        // together with the cut to a whole number the order of the operations can decide a tick,
        // so the expression should not be rearranged.
        d[3] = G::ToInt((d[3] * a + b) * 0.6666666666666666 + d[3] * 0.3333333333333333, name);
        // Only a quarter of the pull is left here. In the same example 30 becomes (30 * 0.5 - 5) *
        // 0.25 + 30 * 0.75 = 25. The lowest voice is not touched, so the curve leaves the width of
        // the stroke as it was.
        d[4] = G::ToInt((d[4] * a + b) * 0.25 + d[4] * 0.75, name);
    } else {
        // The mirrored case. As c is negative, 1 + c is the weight of the old value, and e has the
        // opposite sign of the pull, which is why it is subtracted below.
        const double a = 1.0 + c;
        const double e = d[5] * c;
        // The second voice is now the farthest from its target and gets a quarter of the pull.
        // With a curve of -0.5 and 40 for the lowest voice, e is -20, and 0 becomes (0 + 20) *
        // 0.25 = 5.
        d[1] = G::ToInt((d[1] * a - e) * 0.25 + d[1] * 0.75, name);
        d[2] = G::ToInt((d[2] * a - e) * 0.6666666666666666 + d[2] * 0.3333333333333333, name);
        // The two voices nearest the lowest one take the full pull: 20 becomes 20 * 0.5 + 20 = 30,
        // and 30 becomes 35.
        d[3] = G::ToInt(d[3] * a - e, name);
        d[4] = G::ToInt(d[4] * a - e, name);
    }
    // The first and last entries leave this function as the fifths set them. The caller may
    // therefore rely on them as the two ends of the stroke, whatever the curve.
    return d;
}

// The velocity changes of the five voices (top, second, middle, second
// lowest, lowest) of one stroke direction, in the 16-bit arithmetic the
// values are kept in: the outer voices take the lift and the tilt, the
// inner ones fixed steps below the lift (mode 0) or half the outer terms.
std::array<short, 5> StrokeVelocities(const G& g, short hi, short undu, short ofst, int up)
{
    // The lift is cut to a whole number and then to 16 bits before it is used, so the later steps
    // all work from the same short value. A strength base of 0 gives a lift of 0 through Scaled,
    // and the velocities then rest on the offset and the tilt.
    const short h = static_cast<short>(
        G::ToInt(Scaled(hi, g.m_dQedStrokStrength, g.m_dQedStrokStrengthBase), "m_dQedStrokStrength"));
    // The tilt has its own quick-edit value and base, so it can be switched off by a base of 0
    // while the lift stays.
    const short w =
        static_cast<short>(G::ToInt(Scaled(undu, g.m_dQedStrokUndu, g.m_dQedStrokUnduBase), "m_dQedStrokUndu"));
    const int o = ofst;
    // The tilt goes in with opposite signs at the two ends, so the top and the lowest voice differ
    // by twice its value. With offset 0, tilt 4 and lift 6 they get 10 and 2. The sums are kept in
    // int until the end, so that steps between do not wrap at 16 bits.
    std::array<int, 5> v{o + w + h, 0, 0, 0, o - w + h};
    if (g.m_cCut1VeloModeSw == 0) {
        // Whole-number division cuts toward zero, so a lift of 6 gives 4 and a lift of 5 gives 3.
        // The value is subtracted from the inner voices while the outer ones gain the full lift,
        // which widens the accent on the outer strings.
        const int lift = (2 * h) / 3;
        // The fixed steps run in opposite directions for the two strokes. With offset 0 and lift 6
        // the three inner voices get -6, -14 and -4 on a down stroke and 1, -4 and -9 on an up
        // stroke. The tilt plays no part in them.
        v[1] = o - lift + (up ? 5 : -2);
        v[2] = o - lift + (up ? 0 : -10);
        v[3] = o - lift + (up ? -5 : 0);
    } else {
        // The two halves are cut separately: tilt 3 and lift 3 give 1 + 1 = 2, not 3. The
        // direction flag is not used in this branch, so down and up strokes differ only through
        // the values passed in.
        v[1] = o + w / 2 + h / 2;
        // The middle voice moves against the lift by four times its size: a lift of 6 gives 24
        // below the offset, while its neighbours rise by 3 before their share of the tilt.
        v[2] = o - 4 * h;
        v[3] = o - w / 2 + h / 2;
    }
    std::array<short, 5> out{};
    // Only now are the sums narrowed to 16 bits, each value on its own. No velocity range is
    // applied here, because these are changes to be added to a note's velocity and may be
    // negative.
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = static_cast<short>(v[i]);
    return out;
}

} // namespace

// Writes the whole text of set 146. Fixed line tables alternate with lines that carry numbers,
// because many formulas in the tables read a _val that one of the number lines defines just
// before, and some number lines read a _val from the table above them. The order of the calls
// below is therefore the order of the calculation. It returns 1 when the set was written and 0
// when the common section is missing.
int CRuleSmithDataStroke::MakeExecCutAlt()
{
    // The test comes before anything is put, so a missing common section leaves no half-written
    // set behind. The section supplies the sort order, the grace time and the constant gap.
    if (!m_pCommon)
        return 0;
    // Both tables are worked out before the first line goes out, as whole numbers. They reach the
    // text in different ways: the down table as _val91 to _val96, the up table as plain numbers
    // inside the six shift formulas. A change to the layout of StrokeTable has to be followed in
    // both places.
    const std::array<int, 6> down = StrokeTable(*this, m_sCut1DnSft, m_dCut1DnStrk, m_dCut1DnCrv, "m_dCut1DnStrk");
    const std::array<int, 6> up = StrokeTable(*this, m_sCut1UpSft, m_dCut1UpStrk, m_dCut1UpCrv, "m_dCut1UpStrk");
    // The last argument only chooses the fixed steps of the inner voices in mode 0. The direction
    // otherwise shows in the three parameters, which are separate for down and up.
    const std::array<short, 5> veloDown =
        StrokeVelocities(*this, m_sCut1SDnVeloHi, m_sCut1SDnVeloUndu, m_sCut1SDnVeloOfst, 0);
    const std::array<short, 5> veloUp =
        StrokeVelocities(*this, m_sCut1SUpVeloHi, m_sCut1SUpVeloUndu, m_sCut1SUpVeloOfst, 1);
    // One code sorts both this chord and the previous one. The set compares the two chords
    // position by position to find repeated notes, so they have to be sorted alike, or a note
    // would be compared with one from another place in the chord.
    const int sortCode = m_pCommon->m_bCommonFngr ? 10 : 1;

    PutSet(146, "execCutAlt");
    PutName("execCutAlt");
    PutDir();
    Put(";");
    Put("; Strums each chord: the onsets spread along a down or an up stroke, the velocities");
    Put("; slope across the strings, the ends stay a constant gap before where they were, and");
    Put("; the previous chord ends just before this one. Register 4 of the chord's first note");
    Put("; says how it is struck (bit 0 back of a pair, 1 down, 2 last of a triplet, 3 rush,");
    Put("; 4 back of a random pair, 5 down after down).");
    Put(";");
    // The gate comes first so that other notes leave the set before any search is made. Three
    // results are used again further down: the flag for more than two notes also serves as the
    // flag of the third voice, the note count feeds it, and _val194 is the group time that the
    // next line needs.
    PutLines(kStrumGate);
    Put("; the group time of the set");
    // The group time is scaled by the divisor parameter: 480 with 0.50 gives 240. As with the
    // other numbers written with this format, only two decimals reach the text, so 0.333 works as
    // 0.33.
    PutF("#val4:_val194 * %5.2lf", Finite(m_dCut1Div2, "m_dCut1Div2"));
    Put("; the interface: every value the parameters feed in");
    // Chooses the notes behind the velocity work. At 0 the average, the position changes and the
    // writes use the chord as played, up to six notes; at 1 they use the notes left after silenced
    // and joined ones are removed. The onsets and ends use the notes left in both cases.
    PutF("#val213:%d", m_bCut1DelNoteFlg);
    // The two scales shape the speed factor taken from the average velocity. With both at 1, an
    // average of 96 gives 2 * (128 - 96) / 128 = 0.5 and an average of 80 gives 0.75. The result
    // is held between 0.5 and 1, and at an average of 64 or less it is simply 1.
    PutF("#val365:%5.2lf", Finite(m_dCut1SpeedVeloScl1, "m_dCut1SpeedVeloScl1"));
    Put("#val355:2*_val365");
    // This scale sets the velocity at which the factor would reach 0. It ends up as a divisor in
    // the formula, so it must not print as 0.00.
    PutF("#val364:%5.2lf", Finite(m_dCut1SpeedVeloScl2, "m_dCut1SpeedVeloScl2"));
    Put("#val363:128*_val364");
    // At 1 a random part with a range of a tenth of the average is added to the average before the
    // speed factor is taken, and the sum is held to 0 to 127. It does not enter the velocities
    // that are written.
    PutF("#val366:%d", m_bCut1SpeedRnd);
    Put("; the largest velocity spread of a chord (highest less lowest) whose velocities change");
    // The limit is tested with more than, so a chord whose loudest and softest notes are exactly
    // 12 apart still gets new velocities. At 13 all its velocity writes are switched off together,
    // while onsets and ends are written as usual. The two notes are found among the six longest,
    // as played.
    Put("#val456:12");
    Put("; the grace time of the timing judgements");
    // The grace time is a share of the group time, so _val4 must be defined above. It is used
    // twice: it lowers the length from which a chord counts as long, and it widens the gap within
    // which the previous chord is shortened.
    PutF("#val1:_val4 * %5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    // Down after down has terms of its own in the velocity and shift formulas, all multiplied by
    // _val187. That value contains this switch, so in modes other than 2 those terms are 0 even
    // when bit 5 is set.
    PutF("#val22:%d", m_cCut1Mode == 2 ? 1 : 0);
    // At 0 the stroke time is worked out as if the tempo were 120, and at 1 with the real tempo.
    // The constant gap does not look at this switch.
    PutF("#val149:%d", m_cCut1TempoSw);
    PutF("#val9: %d", m_cCut1TriplSw);
    Put("; the stroke time multiplier");
    // The stroke time coefficient is this number times (0.25 + group time / 640) times tempo /
    // 125. With a group time of 240 at tempo 120 it is 0.92 * 0.625 * 0.96 = 0.552, so a table
    // shift of 20 is planned as about 11 ticks.
    Put("#val5: 0.92");
    Put("; the constant gap in ticks at tempo 120");
    // The gap grows with the tempo: 5 ticks at tempo 120 are 2.5 at tempo 60. Every end written by
    // this set lies that much earlier, and four gaps are held back from each room the stroke is
    // measured against.
    PutF("#val6:%5.2lf", Finite(m_pCommon->m_dCommonCnstGap, "m_dCommonCnstGap"));
    // Switches only the long-chord part of the tempo coefficient. The judgement of a long chord
    // goes on without it, and so does its other use, the down stroke for a long chord without
    // pattern bits.
    PutF("#val56:%d", m_cCut1LongSw);
    // The long length in group times: with 2.00 and a group time of 240 a chord is measured
    // against 480 ticks less the grace time. The quick-edit ratio is applied before the value is
    // rounded to two decimals.
    PutF("#val89:%5.2lf", Finite(Scaled(m_dCut1LongGrp, m_dQedStrokLong, m_dQedStrokLongBase), "m_dQedStrokLong"));
    // The base stretch of a long chord's stroke. It is added to half the share by which the chord
    // outlasts the long length, so longer chords are strummed more slowly; the coefficient below
    // shows the sum.
    PutF("#val90:%5.2lf",
         Finite(Scaled(m_dCut1LongStrk, m_dQedStrokSpeedL, m_dQedStrokSpeedLBase), "m_dQedStrokSpeedL"));
    Put("; a rest after the previous chord shorter than this many group times is filled");
    // The complement of the stretch factor: 0.80 gives 0.20 here, so a rest of 0.15 before this
    // chord is filled and one of 0.25 is kept. The same factor is used again near the end as the
    // least length a previous note must exceed, so one parameter moves both limits.
    PutF("#val13:%5.2lf", Finite(1.0 - m_dCut1Strech, "m_dCut1Strech"));
    // This table needs the tempo switch, the group time, the multiplier and the gap from the lines
    // above. It sorts by length to keep the six longest notes and only then looks for the loudest
    // and softest, so a shorter seventh note has no say in the velocity spread.
    PutLines(kThisChord);
    // The table above leaves the array sorted by velocity. The voices are about to be fetched by
    // position, so the array has to be sorted by voice again first; without this line the shifts
    // would go to the wrong strings.
    PutF("#func12:CQuarnSrchSortArrayEvntType( %d, &_val202)", sortCode);
    // The joined-note flags are read before the removals, since removing a note moves those below
    // it up. After the removals a chord with fewer than two notes is given up. The products such
    // as _val14*(1-_val15) mark an exact count: with four notes left only _val208 is 1. The array
    // is then refilled with the previous chord, so this chord's notes are held in their own _evnt
    // variables by that time.
    PutLines(kThisChordVoices);
    // Puts the previous chord in the same voice order as this one. It stands between the filling
    // of the array in the table above and the fetching by position in the table below.
    PutF("#func47:CQuarnSrchSortArrayEvntType( %d, &_val210)", sortCode);
    // The stroke is down when bit 1 is set, or when none of the pattern bits is set and the chord
    // is long. In any other case _val17 is 0 and the chord is struck up, so _val17 and _val58
    // always add up to 1 and can serve as weights in the formulas below. Onsets and lengths come
    // from the registers, so changes already stored there are taken into account.
    PutLines(kPreviousVoicesAndStroke);
    Put(";");
    Put("; the velocity change of each voice: top, second, middle, second lowest, lowest");
    Put(";");
    // The down values are the base to which the stroke-dependent parts are added. The conversion
    // to int is needed because the loop counter is a size_t while the format expects an int. The
    // names run from _val70 to _val74, in the order StrokeVelocities returns.
    for (size_t i = 0; i < veloDown.size(); ++i)
        PutF("#val%d:%d", int(70 + i), veloDown[i]);
    // Added to all five voices when bit 3 marks a rush, so it raises or lowers the whole chord and
    // leaves the slope as it is.
    PutF("#val30:%d", m_sCut1RashVelo);
    Put("; up strokes add the up-minus-down difference; down after down and a rush add theirs");
    // With _val58 at 1 the difference turns the down value into the up value: -6 for down and 1
    // for up give -6 + 7 * 1 = 1. The brackets are needed because the printed difference may be
    // negative and would otherwise follow the plus sign directly.
    PutF("#val60:_val70 + (%d*_val58)+ (-4*_val187)+ (_val30*_val47)", veloUp[0] - veloDown[0]);
    PutF("#val61:_val71 + (%d*_val58)+ ( 2*_val187)+ (_val30*_val47)", veloUp[1] - veloDown[1]);
    PutF("#val62:_val72 + (%d*_val58)+ ( 3*_val187)+ (_val30*_val47)", veloUp[2] - veloDown[2]);
    PutF("#val63:_val73 + (%d*_val58)+ ( 3*_val187)+ (_val30*_val47)", veloUp[3] - veloDown[3]);
    // Across the five lines the down-after-down terms are -4, 2, 3, 3 and -2. The outer voices
    // lose and the inner ones gain, so a repeated down stroke is more even across the strings than
    // the first one.
    PutF("#val64:_val74 + (%d*_val58)+ ( -2*_val187)+ (_val30*_val47)", veloUp[4] - veloDown[4]);
    // Turns the five changes into one for each note of the chord. Four notes take _val60, _val61,
    // _val63 and _val64, five take all in turn, and six use the middle value twice. The average
    // velocity is divided by the count that fits the choice made in _val213, so the sum and the
    // count come from the same notes.
    PutLines(kVelocityShares);
    Put(";");
    Put("; the onsets: the down table, and the limits of the stroke's time");
    Put(";");
    // Only the down table becomes variables, because the table that follows needs three of its
    // entries by name to work out the offset of a rushed long chord. It must therefore be written
    // before that table.
    for (size_t i = 0; i < down.size(); ++i)
        PutF("#val%d:%d", int(91 + i), down[i]);
    // For a long chord on a rush _val23 is the table entry of the last voice but one: the fourth
    // of five, the fifth of six. Subtracting it puts that voice at 0 and the ones above it before
    // the beat if the table rises. The room for the stroke is the smaller of two limits: with the
    // next note 480 ticks on, a shortest note of 400 and a gap of 5, they are 220 and 380, so 220
    // counts. Without a next note it is 380.
    PutLines(kStrokeTime);
    Put("; the tempo coefficient, shorter on a rush, longer for a long chord");
    // A rush with 0.20 leaves 0.8 of the coefficient. For a long chord with _val90 at 1.00 that
    // lasts twice the long length, _val241 is 0.5 and the bracket is 1; the coefficient doubles if
    // the previous chord is also far enough back, and otherwise grows by two thirds of it. The
    // term is 0 unless both the switch and the long-chord judgement are set.
    PutF("#val31:_val67*(1-(_val68*%5.2lf)+((_val90+_val241-0.5)*((2+_val235)/3)*_val56*_val237))",
         Finite(m_dCut1RashSpeed, "m_dCut1RashSpeed"));
    Put("; the planned shift of each position, an up stroke's from the up table");
    // Just one of the two tables counts, since one of the weights _val17 and _val58 is 0. The
    // offset _val23 sits inside the down part, so an up stroke is not moved by it. The result is
    // still a plan in fractions of a tick; whole ticks are made later.
    PutF("#val39:(((_val91-_val23)*_val17)+(_val58*(%d))+(_val187*(+3)))*_val31", up[0]);
    // For example a down entry of 10 with a coefficient of 0.5 plans 5 ticks. With the
    // down-after-down term it is (10 + 4) * 0.5 = 7.
    PutF("#val40:(((_val92-_val23)*_val17)+(_val58*(%d))+(_val187*(+4)))*_val31", up[1]);
    PutF("#val49:(((_val93-_val23)*_val17)+(_val58*(%d))+(_val187*(+6)))*_val31", up[2]);
    PutF("#val50:(((_val94-_val23)*_val17)+(_val58*(%d))+(_val187*(+6)))*_val31", up[3]);
    PutF("#val55:(((_val95-_val23)*_val17)+(_val58*(%d))+(_val187*(+7)))*_val31", up[4]);
    // The added terms for down after down rise from 3 at the top voice to 7 here. The repeated
    // stroke thus starts a little later and is also 4 table units wider before the coefficient is
    // applied.
    PutF("#val59:(((_val96-_val23)*_val17)+(_val58*(%d))+(_val187*(+7)))*_val31", up[5]);
    // The registers of this chord are read before they are written, so the old onsets stay
    // available for the previous chord's ends. Each velocity is chosen from two candidates: with
    // an average of 80 and a change of +5, a note of 90 gets 95 and one of 70 gets 85; with -5
    // they get 75 and 65. The length gives up the shift and the gap: length 200, shift 8 and gap 5
    // leave 187, so the note ends 5 ticks before its old end.
    PutLines(kLimitsAndWrites);
    // Has to stand between the two tables: _val32, the average length of the previous notes that
    // end before this chord, comes from the one above, and the one below tests against _val51.
    // With an average of 200 and a factor of 0.80, a previous note must be longer than 160 to be
    // lengthened.
    PutF("#val51:_val32 * %5.2lf", Finite(m_dCut1Strech, "m_dCut1Strech"));
    // A previous note is lengthened only if it exists, ends in time, is long enough and the rest
    // is short. It then reaches the new onset if the same note follows, or else the old onset
    // moved by this chord's earliest shift. From 0 to an onset of 480 strummed to 490, with a gap
    // of 5, a repeated note gets 485; another note with an earliest shift of -6 gets 469. Failing
    // that, its length changes only when the gap lies within the chord's reach, and is otherwise
    // written back as read.
    PutLines(kPreviousEnds);
    return 1;
}
