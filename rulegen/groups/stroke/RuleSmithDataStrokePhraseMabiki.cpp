// Phrase thinning (set 281): turns a fully strummed backing part into a
// pattern, string by string. Each of the six strings has a rhythm pattern
// of up to 24 positions on a grid of the thinning unit; on a chord that lies
// on a position where a string's pattern bit is 0, that string's note is not
// struck again: it is tied to the previous note on the string when that has
// the same key (the later half gets bit 23 of register 9), and otherwise,
// with the mute switch on, marked to be erased (bit 26, which set 266
// performs). With the lowest-string switch the fifth or fourth string
// follows the sixth string's pattern when the lower strings are missing. A
// safeguard keeps a chord from losing every note unless the patterns ask
// for it. A chord head that set 261 marks as a stop point ties nothing.
//
// Set 261 can give a head probability 2 (a cut mute and a chord change on
// one head); a flagged string whose other tie conditions hold then gets the
// thinnable value -1 there: no tie is made, bit 23 is still set and the mute
// value is twice the switch. That is kept as it is, on purpose.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

// CQuarnSrchBreak leaves the chord when its value is 0. CQuarnSrchValMore is a strict more-than:
// three notes give 3 > 2, so val196 is 1 and the rule goes on, while two notes stop here.
// CQuarnSrchSelSw takes its second argument on 0 and its third on 1, so on the last chord val201
// is val199 = 0 with the switch off and the constant 1 with it on. val37 works the same way in
// func270: at 0 the rest test val76 counts, at 1 it would be passed over.
constexpr Lines kMabikiGate = {
    "; notes are not joined across a rest here: set 265 does that",
    "#val37:0",
    "; chord heads of three notes or more",
    "#val273:_thisEvnt.Prob127",
    "#func118:CQuarnSrchBreak( _val273)",
    "#sub19( _thisEvnt, &_val195)",
    "#func33:CQuarnSrchValMore( _val195, 2, &_val196)",
    "#func34:CQuarnSrchBreak( _val196)",
    "; the last chord of the part only with its switch",
    "#func15:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt9, &_val199)",
    "#func158:CQuarnSrchSelSw( _val197, _val199, 1, &_val201)",
    "#func35:CQuarnSrchBreak( _val201)",
};

// The gate has let through three notes or more, so entries 0 to 2 are used without a size test and
// func182 to func187 cover entries 3 to 5. A four-note chord gives 4 > 3, so entry 3 keeps its
// string in val343, while val341 and val342 are 0 and val344 and val345 become 127. That number
// equals none of the strings 0 to 5, so the chains cannot pick an entry past the end. Because
// strings count from 0, three notes on different strings cannot add up to 0 in val422.
constexpr Lines kMabikiChord = {
    "; the chord's notes by string; entries past its size read string 127",
    "#sub20( _thisEvnt, &_evnt10, &_evnt11)",
    "#func119:CQuarnSrchClrAllArrayEvnt()",
    "#func120:CQuarnSrchPutArrayEvntAreaEvnt( _evnt10, _evnt11, &_val202)",
    "#func121:CQuarnSrchSortArrayEvntType( 10, &_val277)",
    "#func182:CQuarnSrchValMore( _val277, 3, &_val340)",
    "#func183:CQuarnSrchValMore( _val277, 4, &_val341)",
    "#func184:CQuarnSrchValMore( _val277, 5, &_val342)",
    "#func122:CQuarnSrchGetArrayEvnt( 0, &_evnt15)",
    "#func123:CQuarnSrchGetArrayEvnt( 1, &_evnt16)",
    "#func124:CQuarnSrchGetArrayEvnt( 2, &_evnt17)",
    "#func125:CQuarnSrchGetArrayEvnt( 3, &_evnt18)",
    "#func126:CQuarnSrchGetArrayEvnt( 4, &_evnt19)",
    "#func127:CQuarnSrchGetArrayEvnt( 5, &_evnt20)",
    "#func164:CQuarnSrchGetGen( _evnt15, &_val203)",
    "#func165:CQuarnSrchGetGen( _evnt16, &_val204)",
    "#func166:CQuarnSrchGetGen( _evnt17, &_val274)",
    "#func167:CQuarnSrchGetGen( _evnt18, &_val275)",
    "#func185:CQuarnSrchSelSw( _val340,127, _val275, &_val343)",
    "#func168:CQuarnSrchGetGen( _evnt19, &_val332)",
    "#func186:CQuarnSrchSelSw( _val341,127, _val332, &_val344)",
    "#func169:CQuarnSrchGetGen( _evnt20, &_val333)",
    "#func187:CQuarnSrchSelSw( _val342,127, _val333, &_val345)",
    "; a chord without string information is left",
    "#val422:_val203+_val204+_val274+_val275+_val332+_val333",
    "#func271:CQuarnSrchBreak( _val422)",
};

// The note of a chord on one string: six comparisons of the entries' string
// numbers with the string's, then a chain of selections from a default
// entry that takes each entry on the string, so the last one wins.
struct StringChain {
    // Counted from 0 for the first string to 5 for the sixth, as are the strings in the other
    // tables.
    int string;
    // First of six consecutive function numbers, one per entry. String 0 takes 170 to 175, and its
    // selections follow directly at 176.
    int compareFunc;
    // First of six values that are 1 where the entry lies on the string. The comparisons write
    // compareVal + m and the selections read the same number, so both loops must count the entries
    // alike.
    int compareVal;
    int selectFunc;
    // The result when no entry is on the string. kPresence recognises this case by the entry's
    // string number, so the default must be an entry expected on another string: entry 5 (event
    // 20) for strings 0 to 4, and entry 4 (event 19) for string 5.
    int defaultEvnt;
    // The running result after each entry. The last one, chain[5], is the string's note and must
    // equal note in the same row of kPresence, such as 23 for string 0.
    int chain[6];
};
// With only entry 1 on string 1, the comparisons give 0, 1, 0, 0, 0, 0: event 24 is still the
// default event 20, event 25 becomes event 16, and events 26 to 29 carry it on. The number ranges
// interlock with the fixed lines: val340 to val345 of the size tests lie between string 0's 334 to
// 339 and string 1's 346 to 351, so a range can only be moved after checking those lines too.
constexpr StringChain kChains[6] = {
    {0, 170, 334, 176, 20, {12, 13, 14, 21, 22, 23}}, {1, 188, 346, 194, 20, {24, 25, 26, 27, 28, 29}},
    {2, 200, 352, 206, 20, {30, 31, 32, 33, 34, 35}}, {3, 212, 358, 218, 20, {36, 37, 38, 39, 40, 41}},
    {4, 224, 364, 230, 20, {42, 43, 44, 45, 46, 47}}, {5, 236, 370, 242, 19, {48, 49, 50, 51, 52, 53}},
};
// The string numbers of entries 0 to 5, 127 past the chord's size.
constexpr int kEntryStrings[6] = {203, 204, 274, 343, 344, 345};

// Whether a string has a note: the chain yields an event that is not on
// the default entry's string.
struct Presence {
    int note;
    // isVal covers a chain that ended on no event at all, which the comparison of string numbers
    // alone would not catch.
    int isFunc, isVal;
    int genFunc, genVal;
    // defaultString is where the default entry lies when the chord fills the strings in order. If
    // the note found is on that string, cmpVal is 1 and the chain has found nothing of its own.
    int cmpFunc, defaultString, cmpVal;
    // The flags and the tie conditions multiply by this value, so a missing string drops out as 0;
    // the safeguard uses 1 minus it to look for gaps.
    int present;
};
// Take a chord on strings 0 to 4. For string 5 no entry matches, so event 53 stays entry 4 on
// string 4, val401 is 1 and val73 is 0. For string 0, event 23 is entry 0 on string 0, which is
// not 5, so val384 is 0 and val68 is 1. kMabikiDecide names val68 to val73 and the six note events
// by number, so these cells cannot be renumbered here alone.
constexpr Presence kPresence[6] = {
    {23, 2, 378, 30, 282, 31, 5, 384, 68},     {29, 248, 388, 37, 387, 46, 5, 389, 69},
    {35, 249, 391, 139, 390, 140, 5, 392, 70}, {41, 250, 394, 142, 393, 144, 5, 395, 71},
    {47, 251, 397, 146, 396, 159, 5, 398, 72}, {53, 252, 400, 160, 399, 161, 4, 401, 73},
};

// The value number of each string's pattern value at positions 0 to 23.
constexpr int kPatternVals[6][24] = {
    {106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 426, 427, 428, 429, 430, 431, 432, 433},
    {158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 434, 435, 436, 437, 438, 439, 440, 441},
    {17, 18, 19, 20, 33, 40, 43, 44, 45, 46, 49, 50, 51, 52, 54, 55, 442, 443, 444, 445, 446, 447, 448, 449},
    {56, 57, 58, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 450, 451, 452, 453, 454, 455, 456, 457},
    {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 458, 459, 460, 461, 462, 463, 464, 465},
    {122, 123, 124, 125, 126, 127, 128, 129, 132, 133, 134, 135, 136, 137, 138, 139, 466, 467, 468, 469, 470, 471, 472, 473},
};

// A lower string following the sixth: per position the functions and
// values of the two selections (missing strings, then the switch).
struct Follow {
    // val1 holds the choice made on the missing strings alone and val2 the choice after the
    // switch. The thinning reads val2; val1 is only an input to the second selection.
    int func1, val1, func2, val2;
};
// Positions 0 to 15 use functions 53 to 84 and values 209 to 240, and positions 16 to 23 go on at
// function 274 and value 478, so one formula cannot replace the table. The val2 numbers, 210 for
// position 0 up to 493 for position 23, are written out in val182 to val185, val522 and val523 and
// must agree with them.
constexpr Follow kFifthFollows[24] = {
    {53, 209, 54, 210},   {55, 211, 56, 212},   {57, 213, 58, 214},   {59, 215, 60, 216},   {61, 217, 62, 218},
    {63, 219, 64, 220},   {65, 221, 66, 222},   {67, 223, 68, 224},   {69, 225, 70, 226},   {71, 227, 72, 228},
    {73, 229, 74, 230},   {75, 231, 76, 232},   {77, 233, 78, 234},   {79, 235, 80, 236},   {81, 237, 82, 238},
    {83, 239, 84, 240},   {274, 478, 275, 479}, {276, 480, 277, 481}, {278, 482, 279, 483}, {280, 484, 281, 485},
    {282, 486, 283, 487}, {284, 488, 285, 489}, {286, 490, 287, 491}, {288, 492, 289, 493},
};
// The val2 numbers here, 242 for position 0 up to 509 for position 23, are the ones multiplied in
// val178 to val181, val520 and val521. A changed cell has to be changed there as well.
constexpr Follow kFourthFollows[24] = {
    {85, 241, 86, 242},   {87, 243, 88, 244},   {89, 245, 90, 246},   {91, 247, 92, 248},   {93, 249, 94, 250},
    {95, 251, 96, 252},   {97, 253, 98, 254},   {99, 255, 100, 256},  {101, 257, 102, 258}, {103, 259, 104, 260},
    {105, 261, 106, 262}, {107, 263, 108, 264}, {109, 265, 110, 266}, {111, 267, 112, 268}, {113, 269, 114, 270},
    {115, 271, 116, 272}, {290, 494, 291, 495}, {292, 496, 293, 497}, {294, 498, 295, 499}, {296, 500, 297, 501},
    {298, 502, 299, 503}, {300, 504, 301, 505}, {302, 506, 303, 507}, {304, 508, 305, 509},
};

// The thinnable value is a product, so a single 0 among its conditions rules out the tie. At most
// one position comparison is 1, so the sums of products pick one pattern value: at position 2 only
// val27 is 1 and val191 becomes val108. Bit 23 is tested on the chord's own note and not on the
// previous one, so a tie can run on over several chords. Bit 26 is tested on the previous note,
// which keeps a tie from starting at a note that is to be erased.
constexpr Lines kMabikiDecide = {
    "; the keys of the six string notes",
    "#val13:_evnt23.Key",
    "#val276:_evnt29.Key",
    "#val278:_evnt35.Key",
    "#val279:_evnt41.Key",
    "#val280:_evnt47.Key",
    "#val281:_evnt53.Key",
    "; the previous note on each string, and whether a tie partner exists",
    "#evnt1:_evnt23.Pre",
    "#func40:CQuarnSrchIsEvnt( _evnt1, &_val62)",
    "#evnt2:_evnt29.Pre",
    "#func41:CQuarnSrchIsEvnt( _evnt2, &_val63)",
    "#evnt3:_evnt35.Pre",
    "#func42:CQuarnSrchIsEvnt( _evnt3, &_val64)",
    "#evnt4:_evnt41.Pre",
    "#func43:CQuarnSrchIsEvnt( _evnt4, &_val65)",
    "#evnt5:_evnt47.Pre",
    "#func44:CQuarnSrchIsEvnt( _evnt5, &_val66)",
    "#evnt6:_evnt53.Pre",
    "#func45:CQuarnSrchIsEvnt( _evnt6, &_val67)",
    "#val294:_val68*_val62",
    "#val295:_val69*_val63",
    "#val296:_val70*_val64",
    "#val297:_val71*_val65",
    "#val298:_val72*_val66",
    "#val299:_val73*_val67",
    "; the previous notes' keys, and whether each has the string note's key",
    "#val15:_evnt1.Key",
    "#val16:_evnt2.Key",
    "#val30:_evnt3.Key",
    "#val48:_evnt4.Key",
    "#val283:_evnt5.Key",
    "#val285:_evnt6.Key",
    "#func9:CQuarnSrchValCmp( _val13, _val15, 0, &_val21)",
    "#func50:CQuarnSrchValCmp( _val276, _val16, 0, &_val286)",
    "#func128:CQuarnSrchValCmp( _val278, _val30, 0, &_val287)",
    "#func129:CQuarnSrchValCmp( _val279, _val48, 0, &_val288)",
    "#func130:CQuarnSrchValCmp( _val280, _val283, 0, &_val289)",
    "#func131:CQuarnSrchValCmp( _val281, _val285, 0, &_val291)",
    "; the string note already the later half of a tie",
    "#func38:CQuarnSrchGetNoteInfoBit( _evnt23, 9, 23, &_val41)",
    "#func51:CQuarnSrchGetNoteInfoBit( _evnt29, 9, 23, &_val312)",
    "#func133:CQuarnSrchGetNoteInfoBit( _evnt35, 9, 23, &_val313)",
    "#func134:CQuarnSrchGetNoteInfoBit( _evnt41, 9, 23, &_val314)",
    "#func135:CQuarnSrchGetNoteInfoBit( _evnt47, 9, 23, &_val315)",
    "#func136:CQuarnSrchGetNoteInfoBit( _evnt53, 9, 23, &_val316)",
    "; a cut mute judged on the previous note",
    "#func264:CQuarnSrchGetNoteInfoBit(_evnt1, 4, 10, &_val60)",
    "#func265:CQuarnSrchGetNoteInfoBit(_evnt2, 4, 10, &_val301)",
    "#func266:CQuarnSrchGetNoteInfoBit(_evnt3, 4, 10, &_val302)",
    "#func267:CQuarnSrchGetNoteInfoBit(_evnt4, 4, 10, &_val303)",
    "#func268:CQuarnSrchGetNoteInfoBit(_evnt5, 4, 10, &_val304)",
    "#func269:CQuarnSrchGetNoteInfoBit(_evnt6, 4, 10, &_val305)",
    "; the chord: no stop point of set 261 and no rest after the previous chord",
    "#val190:_thisEvnt.Prob261",
    "#val194:1-_val190",
    "#func132:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt8, &_val290)",
    "#val39:_evnt8.Prob36",
    "#val421:1-_val39",
    "#func117:CQuarnSrchSelSw( _val290,1, _val421, &_val76)",
    "#func270:CQuarnSrchSelSw( _val37, _val76,1, &_val38)",
    "#val205:_val194*_val38",
    "; the previous note marked to be erased",
    "#func257:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 26, &_val407)",
    "#func258:CQuarnSrchGetNoteInfoBit( _evnt2, 9, 26, &_val408)",
    "#func259:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 26, &_val409)",
    "#func260:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 26, &_val410)",
    "#func261:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 26, &_val411)",
    "#func262:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 26, &_val412)",
    "; the position on the grid of the thinning unit: up to one tolerance before a",
    "; grid point, less than two after; past the loop end it wraps into the loop",
    "#func1:CQuarnSrchTimeFromMeas( _thisEvnt, &_val11)",
    "#val34:(_val11 + _val150)/_val10",
    "#func4:CQuarnSrchInt( _val34, &_val2)",
    "#val26:(_val11-(_val10*_val2))",
    "#val23:_val150 * 2",
    "#func17:CQuarnSrchValLess( _val26, _val23, &_val24)",
    "#func18:CQuarnSrchBreak( _val24)",
    "#func11:CQuarnSrchValMore( _val2, _val131, &_val3)",
    "#val5:_val2 - _val130",
    "#val6:_val131-_val130+1",
    "#func13:CQuarnSrchRem( _val5, _val6, &_val7)",
    "#val9:_val7 + _val130",
    "#func12:CQuarnSrchSelSw( _val3, _val2, _val9, &_val35)",
    "; which position the chord is on",
    "#func5:CQuarnSrchValCmp( _val35, 0, 0, &_val4)",
    "#func6:CQuarnSrchValCmp( _val35, 1, 0, &_val8)",
    "#func7:CQuarnSrchValCmp( _val35, 2, 0, &_val27)",
    "#func8:CQuarnSrchValCmp( _val35, 3, 0, &_val28)",
    "#func10:CQuarnSrchValCmp( _val35, 4, 0, &_val29)",
    "#func14:CQuarnSrchValCmp( _val35, 5, 0, &_val32)",
    "#func19:CQuarnSrchValCmp( _val35, 6, 0, &_val140)",
    "#func20:CQuarnSrchValCmp( _val35, 7, 0, &_val141)",
    "#func21:CQuarnSrchValCmp( _val35, 8, 0, &_val142)",
    "#func22:CQuarnSrchValCmp( _val35, 9, 0, &_val143)",
    "#func23:CQuarnSrchValCmp( _val35, 10, 0, &_val144)",
    "#func24:CQuarnSrchValCmp( _val35, 11, 0, &_val145)",
    "#func25:CQuarnSrchValCmp( _val35, 12, 0, &_val146)",
    "#func26:CQuarnSrchValCmp( _val35, 13, 0, &_val147)",
    "#func27:CQuarnSrchValCmp( _val35, 14, 0, &_val148)",
    "#func28:CQuarnSrchValCmp( _val35, 15, 0, &_val149)",
    "#func306:CQuarnSrchValCmp( _val35, 16, 0, &_val474)",
    "#func307:CQuarnSrchValCmp( _val35, 17, 0, &_val475)",
    "#func308:CQuarnSrchValCmp( _val35, 18, 0, &_val476)",
    "#func309:CQuarnSrchValCmp( _val35, 19, 0, &_val477)",
    "#func310:CQuarnSrchValCmp( _val35, 20, 0, &_val510)",
    "#func311:CQuarnSrchValCmp( _val35, 21, 0, &_val511)",
    "#func312:CQuarnSrchValCmp( _val35, 22, 0, &_val512)",
    "#func313:CQuarnSrchValCmp( _val35, 23, 0, &_val513)",
    "; per string: the pattern value at the position, the flag and the thinnable value",
    "#val1:(_val4*_val106)+(_val8*_val107)+(_val27*_val108)+(_val28*_val109)",
    "#val151:(_val29*_val110)+(_val32*_val111)+(_val140*_val112)+(_val141*_val113)",
    "#val152:(_val142*_val114)+(_val143*_val115)+(_val144*_val116)+(_val145*_val117)",
    "#val153:(_val146*_val118)+(_val147*_val119)+(_val148*_val120)+(_val149*_val121)",
    "#val514:(_val474*_val426)+(_val475*_val427)+(_val476*_val428)+(_val477*_val429)",
    "#val515:(_val510*_val430)+(_val511*_val431)+(_val512*_val432)+(_val513*_val433)",
    "#val191:_val1+_val151+_val152+_val153+_val514+_val515",
    "#val22:_val68*_val191",
    "#val306:_val22*_val294*_val21*(1-_val41)*(1-_val60)*_val205*(1-_val407)",
    "#val154:(_val4*_val158)+(_val8*_val159)+(_val27*_val160)+(_val28*_val161)",
    "#val155:(_val29*_val162)+(_val32*_val163)+(_val140*_val164)+(_val141*_val165)",
    "#val156:(_val142*_val166)+(_val143*_val167)+(_val144*_val168)+(_val145*_val169)",
    "#val157:(_val146*_val170)+(_val147*_val171)+(_val148*_val172)+(_val149*_val173)",
    "#val516:(_val474*_val434)+(_val475*_val435)+(_val476*_val436)+(_val477*_val437)",
    "#val517:(_val510*_val438)+(_val511*_val439)+(_val512*_val440)+(_val513*_val441)",
    "#val192:_val154+_val155+_val156+_val157+_val516+_val517",
    "#val31:_val69*_val192",
    "#val307:_val31*_val295*_val286*(1-_val312)*(1-_val301)*_val205*(1-_val408)",
    "#val174:(_val4*_val17)+(_val8*_val18)+(_val27*_val19)+(_val28*_val20)",
    "#val175:(_val29*_val33)+(_val32*_val40)+(_val140*_val43)+(_val141*_val44)",
    "#val176:(_val142*_val45)+(_val143*_val46)+(_val144*_val49)+(_val145*_val50)",
    "#val177:(_val146*_val51)+(_val147*_val52)+(_val148*_val54)+(_val149*_val55)",
    "#val518:(_val474*_val442)+(_val475*_val443)+(_val476*_val444)+(_val477*_val445)",
    "#val519:(_val510*_val446)+(_val511*_val447)+(_val512*_val448)+(_val513*_val449)",
    "#val193:_val174+_val175+_val176+_val177+_val518+_val519",
    "#val36:_val70*_val193",
    "#val308:_val36*_val296*_val287*(1-_val313)*(1-_val302)*_val205*(1-_val409)",
    "#val178:(_val4*_val242)+(_val8*_val244)+(_val27*_val246)+(_val28*_val248)",
    "#val179:(_val29*_val250)+(_val32*_val252)+(_val140*_val254)+(_val141*_val256)",
    "#val180:(_val142*_val258)+(_val143*_val260)+(_val144*_val262)+(_val145*_val264)",
    "#val181:(_val146*_val266)+(_val147*_val268)+(_val148*_val270)+(_val149*_val272)",
    "#val520:(_val474*_val495)+(_val475*_val497)+(_val476*_val499)+(_val477*_val501)",
    "#val521:(_val510*_val503)+(_val511*_val505)+(_val512*_val507)+(_val513*_val509)",
    "#val284:_val178+_val179+_val180+_val181+_val520+_val521",
    "#val47:_val71*_val284",
    "#val309:_val47*_val297*_val288*(1-_val314)*(1-_val303)*_val205*(1-_val410)",
    "#val526:(_val4*_val56)+(_val8*_val57)+(_val27*_val58)+(_val28*_val77)",
    "#val527:(_val29*_val78)+(_val32*_val79)+(_val140*_val80)+(_val141*_val81)",
    "#val528:(_val142*_val82)+(_val143*_val83)+(_val144*_val84)+(_val145*_val85)",
    "#val529:(_val146*_val86)+(_val147*_val87)+(_val148*_val88)+(_val149*_val89)",
    "#val530:(_val474*_val450)+(_val475*_val451)+(_val476*_val452)+(_val477*_val453)",
    "#val531:(_val510*_val454)+(_val511*_val455)+(_val512*_val456)+(_val513*_val457)",
    "#val532:_val526+_val527+_val528+_val529+_val530+_val531",
    "#val182:(_val4*_val210)+(_val8*_val212)+(_val27*_val214)+(_val28*_val216)",
    "#val183:(_val29*_val218)+(_val32*_val220)+(_val140*_val222)+(_val141*_val224)",
    "#val184:(_val142*_val226)+(_val143*_val228)+(_val144*_val230)+(_val145*_val232)",
    "#val185:(_val146*_val234)+(_val147*_val236)+(_val148*_val238)+(_val149*_val240)",
    "#val522:(_val474*_val479)+(_val475*_val481)+(_val476*_val483)+(_val477*_val485)",
    "#val523:(_val510*_val487)+(_val511*_val489)+(_val512*_val491)+(_val513*_val493)",
    "#val292:_val182+_val183+_val184+_val185+_val522+_val523",
    "#val53:_val72*_val292",
    "#val310:_val53*_val298*_val289*(1-_val315)*(1-_val304)*_val205*(1-_val411)",
    "#val533:(_val4*_val90)+(_val8*_val91)+(_val27*_val92)+(_val28*_val93)",
    "#val534:(_val29*_val94)+(_val32*_val95)+(_val140*_val96)+(_val141*_val97)",
    "#val535:(_val142*_val98)+(_val143*_val99)+(_val144*_val100)+(_val145*_val101)",
    "#val536:(_val146*_val102)+(_val147*_val103)+(_val148*_val104)+(_val149*_val105)",
    "#val537:(_val474*_val458)+(_val475*_val459)+(_val476*_val460)+(_val477*_val461)",
    "#val538:(_val510*_val462)+(_val511*_val463)+(_val512*_val464)+(_val513*_val465)",
    "#val539:_val533+_val534+_val535+_val536+_val537+_val538",
    "#val186:(_val4*_val122)+(_val8*_val123)+(_val27*_val124)+(_val28*_val125)",
    "#val187:(_val29*_val126)+(_val32*_val127)+(_val140*_val128)+(_val141*_val129)",
    "#val188:(_val142*_val132)+(_val143*_val133)+(_val144*_val134)+(_val145*_val135)",
    "#val189:(_val146*_val136)+(_val147*_val137)+(_val148*_val138)+(_val149*_val139)",
    "#val524:(_val474*_val466)+(_val475*_val467)+(_val476*_val468)+(_val477*_val469)",
    "#val525:(_val510*_val470)+(_val511*_val471)+(_val512*_val472)+(_val513*_val473)",
    "#val324:_val186+_val187+_val188+_val189+_val524+_val525",
    "#val59:_val73*_val324",
    "#val311:_val59*_val299*_val291*(1-_val316)*(1-_val305)*_val205*(1-_val412)",
    "; the safeguard: when every note would go and the patterns do not ask for it,",
    "; one string next to a missing string is spared",
    "#val61:_val22+_val31+_val36+_val47+_val53+_val59",
    "#val75:_val306+_val307+_val308+_val309+_val310+_val311",
    "#func138:CQuarnSrchValCmp( _val61,_val195, 0, &_val424)",
    "#val425:_val191+_val192+_val193+_val284+_val532+_val539",
    "#func272:CQuarnSrchValCmp( _val425,6, 0, &_val423)",
    "#func273:CQuarnSrchSelSw( _val423,_val424,0, &_val293)",
    "; the mute values: a flagged note that cannot be tied, with the mute switch",
    "#val326:(1-_val69)*_val293",
    "#func32:CQuarnSrchSelSw( _val326,_val22,0, &_val317)",
    "#func47:CQuarnSrchSelSw( _val326,_val306,0, &_val12)",
    "#val331:(_val317-_val12)*_val200",
    "#val330:1-_val326",
    "#val376:(1-_val68)*_val330*_val293",
    "#val300:(1-_val70)*_val330*_val293",
    "#val385:_val376+_val300",
    "#func3:CQuarnSrchLim( _val385,0,1, &_val42)",
    "#func141:CQuarnSrchSelSw( _val42,_val31,0, &_val318)",
    "#func48:CQuarnSrchSelSw( _val42,_val307,0, &_val14)",
    "#val379:(_val318-_val14)*_val200",
    "#val322:(1-_val42)*_val330",
    "#val325:(1-_val71)*_val322*_val293",
    "#func143:CQuarnSrchSelSw( _val325,_val36,0, &_val319)",
    "#func49:CQuarnSrchSelSw( _val325,_val308,0, &_val25)",
    "#val380:(_val319-_val25)*_val200",
    "#val328:(1-_val325)*_val322",
    "#val327:(1-_val72)*_val328*_val293",
    "#func145:CQuarnSrchSelSw( _val327,_val47,0, &_val320)",
    "#func52:CQuarnSrchSelSw( _val327,_val309,0, &_val323)",
    "#val381:(_val320-_val323)*_val200",
    "#val377:(1-_val327)*_val328",
    "#val74:(1-_val73)*_val377*_val293",
    "#func147:CQuarnSrchSelSw( _val74,_val53,0, &_val321)",
    "#func137:CQuarnSrchSelSw( _val74,_val310,0, &_val329)",
    "#val382:(_val321-_val329)*_val200",
    "#val383:(_val59-_val311)*_val200",
    "; no tie on a muted note",
    "#prob:1",
    "#val413:1-_val331",
    "#val414:1-_val379",
    "#val415:1-_val380",
    "#val416:1-_val381",
    "#val417:1-_val382",
    "#val418:1-_val383",
    "#func148:CQuarnSrchSelSw( _val413,0,_val12, &_val386)",
    "#func149:CQuarnSrchSelSw( _val414,0,_val14, &_val402)",
    "#func150:CQuarnSrchSelSw( _val415,0,_val25, &_val403)",
    "#func151:CQuarnSrchSelSw( _val416,0,_val323, &_val404)",
    "#func152:CQuarnSrchSelSw( _val417,0,_val329, &_val405)",
    "#func153:CQuarnSrchSelSw( _val418,0,_val311, &_val406)",
    "; the later halves of ties",
    "#func39:CQuarnSrchPutNoteInfoBitType( _val386,_evnt23, 9, 23, 1)",
    "#func36:CQuarnSrchPutNoteInfoBitType( _val402,_evnt29, 9, 23, 1)",
    "#func154:CQuarnSrchPutNoteInfoBitType( _val403,_evnt35, 9, 23, 1)",
    "#func155:CQuarnSrchPutNoteInfoBitType( _val404,_evnt41, 9, 23, 1)",
    "#func156:CQuarnSrchPutNoteInfoBitType( _val405,_evnt47, 9, 23, 1)",
    "#func157:CQuarnSrchPutNoteInfoBitType( _val406,_evnt53, 9, 23, 1)",
    "; the ties",
    "#exp1:_val386:CQuarnExpArrayTie(2{_evnt1,_evnt23},1)",
    "#exp2:_val402:CQuarnExpArrayTie(2{_evnt2,_evnt29},1)",
    "#exp3:_val403:CQuarnExpArrayTie(2{_evnt3,_evnt35},1)",
    "#exp4:_val404:CQuarnExpArrayTie(2{_evnt4,_evnt41},1)",
    "#exp5:_val405:CQuarnExpArrayTie(2{_evnt5,_evnt47},1)",
    "#exp6:_val406:CQuarnExpArrayTie(2{_evnt6,_evnt53},1)",
    "; the notes to be erased",
    "#func162:CQuarnSrchPutNoteInfoBitType( _val331, _evnt23, 9, 26, 1)",
    "#func163:CQuarnSrchPutNoteInfoBitType( _val379, _evnt29, 9, 26, 1)",
    "#func253:CQuarnSrchPutNoteInfoBitType( _val380, _evnt35, 9, 26, 1)",
    "#func254:CQuarnSrchPutNoteInfoBitType( _val381, _evnt41, 9, 26, 1)",
    "#func255:CQuarnSrchPutNoteInfoBitType( _val382, _evnt47, 9, 26, 1)",
    "#func256:CQuarnSrchPutNoteInfoBitType( _val383, _evnt53, 9, 26, 1)",
    "; a record on the first chord the set takes",
    "#func263:CQuarnSrchProbWrkPre2( 281, _thisEvnt, &_evnt7, &_val419)",
    "#val420:1 - _val419",
};

// val317 and val12 are taken after the safeguard, so the records show what was decided and not the
// bare pattern. The matching values for the second string are val318, val14 and val379.
constexpr Lines kMabikiRecords = {
    "; string 1: flag, tie and erase",
    "#exp8:CQuarnExpDebug_i2( 1{_thisEvnt}, \"flag\", _val317)",
    "#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Mabiki\", _val12)",
    "#exp9:CQuarnExpDebug_i2( 1{_thisEvnt}, \"erase\", _val331)",
};

} // namespace

// Without a Common group (no group time) nothing is written.
int CRuleSmithDataStroke::MakePhraseMabiki()
{
    if (!m_pCommon)
        return 0;
    // The same number stands in func263, which looks for an earlier chord taken by this set, and
    // in the text of exp13. The three must change together, or the first-chord record goes wrong.
    PutSet(281, "PhraseMabiki");
    PutName("PhraseMabiki");
    Put(";");
    Put("; Thins a backing part string by string against six rhythm patterns.");
    Put(";");
    PutDir();
    Put("; the mute switch, the lowest-string switch and the last-chord switch");
    // The switch is a factor in the mute value, (flag - thinnable value) * val200, so it has to be
    // 0 or 1. A flagged note with thinnable value 0 gives 1 with the switch on and gets bit 26.
    // With the switch off val331 is 0, val413 is 1 and the tie value stays 0, so the note is
    // struck as before.
    PutF("#val200:%d", m_bPhraseMabikiDelNoteSw);
    PutF("#val206:%d", m_bPhraseMabikiLowstSw);
    PutF("#val197:%d", m_bPhraseMabikiLastChordSw);
    Put("; the thinning unit in ticks and the on-beat tolerance");
    // A group time of 960 and a share of 0.25 give a unit of 240 ticks. val34 divides by this
    // value, so it must not come out as 0.
    PutF("#val10:%d", ToInt(static_cast<double>(m_pCommon->m_ulCommonGrpTime) * m_dPhraseMabikiDiv, "m_dPhraseMabikiDiv"));
    // Only two decimals reach the script, so a share of 0.083 works as 0.08. With a unit of 240
    // and a share of 0.10 the tolerance is 24: a chord at 470 gives 494 / 240, whole part 2, and
    // an offset of -10, so it is on position 2. One at 520 has offset 40, below 48, and is on
    // position 2 as well; one at 530 has offset 50 and is left.
    PutF("#val150:_val10*%5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    PutLines(kMabikiGate);
    // This has to follow the gate, whose size test it relies on, and come before the chains, which
    // read events 15 to 20 and the strings found here.
    PutLines(kMabikiChord);
    Put("; the chord's note on each string: the last entry on the string");
    for (const StringChain& s : kChains) {
        // The six comparisons are written before the selections because each selection reads one
        // of them.
        for (int m = 0; m < 6; ++m)
            PutF("#func%d:CQuarnSrchValCmp( _val%d, %d,0, &_val%d)", s.compareFunc + m, kEntryStrings[m], s.string,
                 s.compareVal + m);
        // Entry m replaces the result so far only where its comparison is 1. When two notes share
        // a string, the earlier entry is neither tied nor erased; the flags then add up to less
        // than the chord size in val195, so the safeguard does not step in.
        for (int m = 0; m < 6; ++m)
            PutF("#func%d:CQuarnSrchSelEvntSw( _val%d, _evnt%d, _evnt%d, &_evnt%d)", s.selectFunc + m,
                 s.compareVal + m, m == 0 ? s.defaultEvnt : s.chain[m - 1], 15 + m, s.chain[m]);
    }
    Put("; whether each string has a note");
    for (const Presence& p : kPresence) {
        PutF("#func%d:CQuarnSrchIsEvnt( _evnt%d, &_val%d)", p.isFunc, p.note, p.isVal);
        PutF("#func%d:CQuarnSrchGetGen( _evnt%d, &_val%d)", p.genFunc, p.note, p.genVal);
        PutF("#func%d:CQuarnSrchValCmp( _val%d, %d,0, &_val%d)", p.cmpFunc, p.genVal, p.defaultString, p.cmpVal);
        PutF("#val%d:(1-_val%d)*_val%d", p.present, p.cmpVal, p.isVal);
    }
    Put("; a chord without a note on the second string is left");
    // Beyond this point val69 is 1, which makes val326 0: the first string is not spared by the
    // safeguard, and the second can be spared in the knowledge that it has a note.
    Put("#func16:CQuarnSrchBreak( _val69)");
    Put("; the first and last position of the pattern loop, from 0");
    // Positions before the start are used as they are; only those past the end are folded back.
    // With start 4 and end 7, position 10 gives 10 - 4 = 6, the remainder by the length 4 is 2,
    // and 2 + 4 makes it position 6, while position 2 stays 2.
    PutF("#val130:%d", m_cPhraseMabikiStart);
    // The loop length is end - start + 1, so the end must not lie before the start. Positions are
    // compared with 0 to 23 only: with a larger end, a chord on position 24 matches none of them,
    // its pattern values are 0 and nothing is thinned.
    PutF("#val131:%d", m_cPhraseMabikiEnd);
    Put("; the patterns: 1 thins the string at the position (its bit is 0)");
    for (int s = 0; s < 6; ++s) {
        // Bit 0 is position 0, and bits from 24 up are not read. A pattern of 5 has bits 0 and 2
        // set, so positions 0 and 2 get the value 0 and the string is struck there, while the
        // other 22 get 1. A pattern of 0 thins the string at all 24 positions.
        const ULONG pattern = GetPhraseMabikiRythmGen(static_cast<signed char>(s));
        for (int j = 0; j < 24; ++j)
            PutF("#val%d:%d", kPatternVals[s][j], (pattern >> j & 1u) ? 0 : 1);
    }
    // A lower string takes the sixth string's value where the strings below
    // it are missing (missing) and the lowest-string switch is on.
    const auto follow = [this](int missing, int string, const Follow(&follows)[24]) {
        for (int j = 0; j < 24; ++j) {
            const Follow& f = follows[j];
            // The sixth string's value is its bare pattern value, not multiplied by the string's
            // presence, so it can be followed although the chord has no note there.
            PutF("#func%d:CQuarnSrchSelSw( _val%d,_val%d, _val%d, &_val%d)", f.func1, missing, kPatternVals[string][j],
                 kPatternVals[5][j], f.val1);
            // With the switch at 0 the string's own value comes through, whatever the first
            // selection chose.
            PutF("#func%d:CQuarnSrchSelSw( _val206,_val%d, _val%d, &_val%d)", f.func2, kPatternVals[string][j],
                 f.val1, f.val2);
        }
    };
    Put("; the fifth string follows the sixth when the sixth is missing");
    Put("#val207:1-_val73");
    follow(207, 4, kFifthFollows);
    Put("; the fourth string follows the sixth when the fifth and sixth are missing");
    Put("#val198:1-_val72");
    // With a sixth string val73 is 1 and the constant 0 is taken; without one val198 decides.
    // val208 is therefore 1 only when both strings are missing, and a chord that lacks just the
    // fifth keeps the fourth string's own pattern.
    Put("#func29:CQuarnSrchSelSw( _val73,_val198, 0, &_val208)");
    // Must come before kMabikiDecide, which reads the results for strings 3 and 4 in place of
    // their own pattern values.
    follow(208, 3, kFourthFollows);
    // The safeguard acts when the flags equal the chord size and val423 is 0. It spares the second
    // string if the first or third is missing, else the third if the fourth is missing, then the
    // fourth for the fifth and the fifth for the sixth. Each step needs the earlier gaps to be
    // absent, so one string at most is spared and it has a note. With notes on strings 0 to 4, all
    // flagged, val74 is 1 and the fifth string loses both its flag and its tie.
    PutLines(kMabikiDecide);
    // val420 is 1 when func263 finds no earlier chord of this set, so it must be worked out in
    // kMabikiDecide before this line uses it as the condition.
    Put("#exp13:_val420:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto PhraseMabiki_***\", 281)");
    PutLines(kMabikiRecords);
    return 1;
}
