// The strum judgement: which chords a guitarist strikes down and which up.
// Set 164 first pulls the notes of a chord played almost together onto one
// onset; set 148 pairs runs of very close chords at random; set 145 judges
// the other chords from their places in the beat and their distances; set
// 147 folds the random pairs in and marks down-after-down; set 149 strikes
// every chord down instead of 145 to 148. They leave their verdicts as bits
// of register 4 on the first note of each chord, for the strum set 146 and
// the cutting-mute sets:
//   bit 0  the back (second) chord of an alternate pair
//   bit 1  struck downward
//   bit 2  the last chord of a triplet
//   bit 3  the interval from the previous or to the next chord is a rush
//   bit 4  the back chord of a random pair
//   bit 5  down, and the next chord is down less than 3/8 of the group later

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

// Set 145 from the chord filter on.
constexpr Lines kAlt1Chords = {
    "; the chords: this one, the next and the previous; only chords of three notes",
    "; or more are judged, the neighbours may have any size",
    "#sub19( _thisEvnt, &_val26)",
    "#evnt1:_thisEvnt",
    "#func2:CQuarnSrchValMore( _val26, 2, &_val8)",
    "#func5:CQuarnSrchBreak( _val8)",
    "#func43:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt3, &_val5)",
    "#sub19( _evnt3, &_val59)",
    "#func11:CQuarnSrchValMore( _val59, 2, &_val14)",
    "#func44:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt6, &_val25)",
    "#sub19( _evnt6, &_val60)",
    "#func12:CQuarnSrchValMore( _val60, 2, &_val18)",
    "; _val7: the group time that makes triplets alternate",
    "#val7:_val4*2/3",
    "#func7:CQuarnSrchSelSw( _val6, _val4, _val7, &_val10)",
    "; where this chord lies in its group: start, half, two thirds, one third",
    "#func13:CQuarnSrchMstrGetTimeFromMeter(_evnt1,&_val36)",
    "#val37:_val36+_val1",
    "#func14:CQuarnSrchRem(_val37,_val10,&_val38)",
    "#func15:CQuarnSrchValCmp(_val38,_val1,_val1,&_val39)",
    "#val28:(_val10/2)+_val1",
    "#func32:CQuarnSrchValCmp(_val38,_val28,_val1,&_val33)",
    "#val35:(_val10*2/3)+_val1",
    "#func26:CQuarnSrchValCmp(_val38,_val35,_val1,&_val48)",
    "#val49:(_val10/3)+_val1",
    "#func35:CQuarnSrchValCmp(_val38,_val49,_val1,&_val34)",
    "; the previous chord: start, two thirds, one third",
    "#func16:CQuarnSrchMstrGetTimeFromMeter(_evnt6,&_val40)",
    "#val41:_val40+_val1",
    "#func17:CQuarnSrchRem(_val41,_val10,&_val42)",
    "#func18:CQuarnSrchValCmp(_val42,_val1,_val1,&_val43)",
    "#func37:CQuarnSrchValCmp(_val42,_val35,_val1,&_val50)",
    "#func27:CQuarnSrchValCmp(_val42,_val49,_val1,&_val32)",
    "; the next chord: start, half, one third",
    "#func19:CQuarnSrchMstrGetTimeFromMeter(_evnt3,&_val44)",
    "#val45:_val44+_val1",
    "#func20:CQuarnSrchRem(_val45,_val10,&_val46)",
    "#func21:CQuarnSrchValCmp(_val46,_val1,_val1,&_val47)",
    "#func38:CQuarnSrchValCmp(_val46,_val28,_val1,&_val51)",
    "#func42:CQuarnSrchValCmp(_val46,_val49,_val1,&_val62)",
    "; the intervals: this to next, previous to this",
    "#val16:_evnt6.Time",
    "#val17:_evnt1.Time",
    "#val15:_evnt3.Time",
    "#val19:_val15 - _val17",
    "#val23:_val17 - _val16",
    "#func28:CQuarnSrchValLess(_val23,_val10,&_val24)",
    "#val63:_val10*_val20",
    "#func8:CQuarnSrchValLess(_val23,_val63,&_val64)",
    "#func39:CQuarnSrchValLess(_val19,_val10,&_val52)",
    "#func36:CQuarnSrchValLess(_val19,_val63,&_val54)",
    "; a rush: shorter than 3/8 of the group",
    "#val30:_val10*3/8",
    "#func22:CQuarnSrchValLess(_val23,_val30,&_val31)",
    "#func23:CQuarnSrchValLess(_val19,_val30,&_val2)",
    "; only where a next chord exists, or the last chord would get a rush",
    "#val22:_val2*_val5",
    "; what the previous chord already carries: back of a pair, down, last of a triplet",
    "#func9:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 0, &_val29)",
    "#func34:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 1, &_val61)",
    "#func40:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 2, &_val53)",
    "; the last of a triplet: at two thirds, after a chord at one third that is not down",
    "#val3:_val48*_val18*_val32*_val24*(1-_val61)",
    "#func41:CQuarnSrchPutNoteInfoBitType(_val3,_evnt1,4,2, 1)",
    "; pairs are found first; this set only writes what it found, it settles no pair",
    "; previous-to-this pair (a): alternate pairs continued through consecutive triplets;",
    "; the next chord is then down",
    "#val65:_val14*_val24*_val52*_val53*_val39*_val62",
    "#func3:CQuarnSrchPutNoteInfoBitType(_val65,_evnt3,4,1, 1)",
    "; this-to-next pair (a): this chord at a group start, the next one less than a group",
    "; later and neither at a start nor at the half; the two-beat triplet played all down",
    "; is taken out later, where the chord is judged down by rule (a)",
    "#val66:_val14*_val52*_val39*(1-_val65)*(1-_val47)*(1-_val51)",
    "; this-to-next pair (b): at the half, and the next chord a rush later",
    "#val21:_val14*_val33*_val22",
    "; previous-to-this pair (b): the previous chord at a start, this one at the half",
    "#val55:_val18*_val24*_val43*_val33*(1-_val21)",
    "; previous-to-this pair (c): the previous chord down at one third, this one at two thirds",
    "#val69:_val18*_val24*_val32*_val48*_val61",
    "#val67:_val65 + _val55 + _val69",
    "#val68:_val66 + _val21",
    "; down (a): the first chord of a two-beat triplet played down; no back of a pair",
    "#val70:_val48*_val14*_val62*_val52",
    "#func1:CQuarnSrchPutNoteInfoBitType(_val70,_evnt1,4,0, 0)",
    "; down (b): the second chord of such a phrase",
    "#val71:_val34*_val18*_val50*_val24*_val61",
    "; down (c): at a group start, and not the back of a pair (a)",
    "#val72:_val39*(1-_val65)",
    "; down (d): at the half, a rush after a chord of three notes or more",
    "#val73:_val33*_val18*_val31",
    "; the rules (a) to (d) do not overlap",
    "#val74:_val70 + _val71 + _val72 + _val73",
    "#func4:CQuarnSrchSelType( 0, _val74, _val68, &_val75)",
    "#func10:CQuarnSrchSelType( 0, _val75, _val3, &_val76)",
    "; write the result",
    "#func29:CQuarnSrchPutNoteInfoBitType(_val67,_evnt1,4,0, 1)",
    "#func30:CQuarnSrchPutNoteInfoBitType(_val68,_evnt3,4,0, 1)",
    "#func31:CQuarnSrchPutNoteInfoBitType(_val76,_evnt1,4,1, 1)",
    "#func24:CQuarnSrchPutNoteInfoBitType(_val31,_evnt1,4,3, 1)",
    "#func25:CQuarnSrchPutNoteInfoBitType(_val22,_evnt1,4,3, 1)",
    "#prob:_val8",
};

// Set 164 from the chord's notes on.
constexpr Lines kQuantize = {
    "; the chord's notes, without joined, silenced and grace notes",
    "#sub20( _thisEvnt, &_evnt1, &_evnt2)",
    "#func1:CQuarnSrchClrAllArrayEvnt()",
    "#func2:CQuarnSrchPutArrayEvntAreaEvnt( _evnt1, _evnt2, &_val5)",
    "#func9:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val23)",
    "#func8:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val22)",
    "#func7:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 27, 1, &_val9)",
    "#func13:CQuarnSrchValMore( _val9, 1, &_val12)",
    "#func14:CQuarnSrchBreak( _val12)",
    "; the six longest, then by key from the highest; this set always sorts by key",
    "#func66:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val6)",
    "#func67:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val65)",
    "#func4:CQuarnSrchSortArrayEvntType( 1, &_val13)",
    "; which of the six places hold a note",
    "#func10:CQuarnSrchValMore( _val65, 1, &_val17)",
    "#func11:CQuarnSrchValMore( _val65, 2, &_val11)",
    "#func12:CQuarnSrchValMore( _val65, 3, &_val14)",
    "#func15:CQuarnSrchValMore( _val65, 4, &_val15)",
    "#func16:CQuarnSrchValMore( _val65, 5, &_val16)",
    "#func17:CQuarnSrchGetArrayEvnt( 0, &_evnt11)",
    "#func18:CQuarnSrchGetArrayEvnt( 1, &_evnt12)",
    "#func19:CQuarnSrchGetArrayEvnt( 2, &_evnt13)",
    "#func20:CQuarnSrchGetArrayEvnt( 3, &_evnt14)",
    "#func21:CQuarnSrchGetArrayEvnt( 4, &_evnt15)",
    "#func22:CQuarnSrchGetArrayEvnt( 5, &_evnt16)",
    "; the allowed spread follows the tempo",
    "#func23:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)",
    "#val18:_val8 * _val1 * (_val10/120)",
    "#func24:CQuarnSrchGetNoteInfo(             _evnt11, 0, &_val19)",
    "#func25:CQuarnSrchGetNoteInfoType( _val17, _evnt12, 0, &_val20)",
    "#func26:CQuarnSrchGetNoteInfoType( _val11, _evnt13, 0, &_val21)",
    "#func27:CQuarnSrchGetNoteInfoType( _val14, _evnt14, 0, &_val24)",
    "#func28:CQuarnSrchGetNoteInfoType( _val15, _evnt15, 0, &_val25)",
    "#func29:CQuarnSrchGetNoteInfoType( _val16, _evnt16, 0, &_val26)",
    "; an empty place takes the highest note's onset: it moves neither the earliest",
    "; nor the latest onset",
    "#func35:CQuarnSrchSelSw( _val17, _val19, _val20, &_val32)",
    "#func36:CQuarnSrchSelSw( _val11, _val19, _val21, &_val33)",
    "#func37:CQuarnSrchSelSw( _val14, _val19, _val24, &_val34)",
    "#func38:CQuarnSrchSelSw( _val15, _val19, _val25, &_val35)",
    "#func39:CQuarnSrchSelSw( _val16, _val19, _val26, &_val36)",
    "; the earliest onset",
    "#func30:CQuarnSrchSelType( 1, _val19, _val32, &_val27)",
    "#func31:CQuarnSrchSelType( 1, _val27, _val33, &_val28)",
    "#func32:CQuarnSrchSelType( 1, _val28, _val34, &_val29)",
    "#func33:CQuarnSrchSelType( 1, _val29, _val35, &_val30)",
    "#func34:CQuarnSrchSelType( 1, _val30, _val36, &_val31)",
    "; the latest onset",
    "#func40:CQuarnSrchSelType( 0, _val19, _val32, &_val37)",
    "#func41:CQuarnSrchSelType( 0, _val37, _val33, &_val38)",
    "#func42:CQuarnSrchSelType( 0, _val38, _val34, &_val39)",
    "#func43:CQuarnSrchSelType( 0, _val39, _val35, &_val40)",
    "#func44:CQuarnSrchSelType( 0, _val40, _val36, &_val41)",
    "; a spread of the allowed spread or more leaves the chord as played",
    "#val42:_val41 -_val31",
    "#func45:CQuarnSrchValLess( _val42, _val18, &_val43)",
    "#func46:CQuarnSrchBreak( _val43)",
    "; every note to the mean onset, its end where it was",
    "#val44:(_val19+(_val17*_val20)+(_val11*_val21)+(_val14*_val24)+(_val15*_val25)+(_val16*_val26))/_val65",
    "#func47:CQuarnSrchInt( _val44, &_val45)",
    "#func48:CQuarnSrchPutNoteInfo(             _evnt11, 0, _val45)",
    "#func49:CQuarnSrchPutNoteInfoType( _val17, _evnt12, 0, _val45)",
    "#func50:CQuarnSrchPutNoteInfoType( _val11, _evnt13, 0, _val45)",
    "#func51:CQuarnSrchPutNoteInfoType( _val14, _evnt14, 0, _val45)",
    "#func52:CQuarnSrchPutNoteInfoType( _val15, _evnt15, 0, _val45)",
    "#func53:CQuarnSrchPutNoteInfoType( _val16, _evnt16, 0, _val45)",
    "#func54:CQuarnSrchGetNoteInfo(             _evnt11, 1, &_val46)",
    "#func55:CQuarnSrchGetNoteInfoType( _val17 ,_evnt12, 1, &_val47)",
    "#func56:CQuarnSrchGetNoteInfoType( _val11 ,_evnt13, 1, &_val48)",
    "#func57:CQuarnSrchGetNoteInfoType( _val14 ,_evnt14, 1, &_val49)",
    "#func58:CQuarnSrchGetNoteInfoType( _val15 ,_evnt15, 1, &_val50)",
    "#func59:CQuarnSrchGetNoteInfoType( _val16 ,_evnt16, 1, &_val51)",
    "; how far each onset moves",
    "#val52:_val45 - _val19",
    "#val53:_val45 - _val20",
    "#val54:_val45 - _val21",
    "#val55:_val45 - _val24",
    "#val56:_val45 - _val25",
    "#val57:_val45 - _val26",
    "; the lengths that keep the ends",
    "#val58:_val46 - _val52",
    "#val59:_val47 - _val53",
    "#val60:_val48 - _val54",
    "#val61:_val49 - _val55",
    "#val62:_val50 - _val56",
    "#val63:_val51 - _val57",
    "#func60:CQuarnSrchPutNoteInfo(             _evnt11, 1, _val58)",
    "#func61:CQuarnSrchPutNoteInfoType( _val17, _evnt12, 1, _val59)",
    "#func62:CQuarnSrchPutNoteInfoType( _val11, _evnt13, 1, _val60)",
    "#func63:CQuarnSrchPutNoteInfoType( _val14, _evnt14, 1, _val61)",
    "#func64:CQuarnSrchPutNoteInfoType( _val15, _evnt15, 1, _val62)",
    "#func65:CQuarnSrchPutNoteInfoType( _val16, _evnt16, 1, _val63)",
    "#prob:1",
};

// Set 148 from the chord filter on.
constexpr Lines kAltRndChords = {
    "#sub19( _thisEvnt, &_val26)",
    "#evnt1:_thisEvnt",
    "#func2:CQuarnSrchValMore( _val26, 2, &_val8)",
    "#func5:CQuarnSrchBreak( _val8)",
    "; this chord, the next and the previous each of three notes or more",
    "#func13:CQuarnSrchProbWrkNext( 127, &_evnt3, &_val2)",
    "#sub19( _evnt3, &_val59)",
    "#func11:CQuarnSrchValMore( _val59, 2, &_val14)",
    "#func1:CQuarnSrchBreak( _val14)",
    "#func14:CQuarnSrchProbWrkPre( 127, &_evnt6, &_val9)",
    "#sub19( _evnt6, &_val60)",
    "#func12:CQuarnSrchValMore( _val60, 2, &_val18)",
    "#func3:CQuarnSrchBreak( _val18)",
    "#val7:_val4*2/3",
    "#func7:CQuarnSrchSelSw( _val6, _val4, _val7, &_val10)",
    "#val16:_evnt6.Time",
    "#val17:_evnt1.Time",
    "#val15:_evnt3.Time",
    "#val19:_val15 - _val17",
    "#val23:_val17 - _val16",
    "; the distance of a random run; the ratio is meant to stay below 3/8",
    "#val30:_val10*_val20",
    "#func22:CQuarnSrchValLess(_val23,_val30,&_val31)",
    "#func4:CQuarnSrchBreak( _val31)",
    "#func23:CQuarnSrchValLess(_val19,_val30,&_val22)",
    "#func6:CQuarnSrchBreak( _val22)",
    "; the back of a random pair, unless the previous chord is one",
    "#func9:CQuarnSrchGetNoteInfoBit( _evnt6, 4, 4, &_val29)",
    "#val55:_val18*_val31*_val14*_val22*(1-_val29)",
    "#prob:1",
    "#func29:CQuarnSrchPutNoteInfoBitType(_val55,_evnt1,4,4, 1)",
    "; set 145 passes these chords by",
    "#func8:CQuarnSrchSetSearched( 1, _evnt6, 145)",
    "#func10:CQuarnSrchSetSearched( 1, _evnt1, 145)",
};

// Set 147 from the chord filter on.
constexpr Lines kAlt2Chords = {
    "#evnt1:_thisEvnt",
    "#sub19( _thisEvnt, &_val11)",
    "#func4:CQuarnSrchValMore( _val11, 2, &_val12)",
    "#func6:CQuarnSrchBreak( _val12)",
    "#func13:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt5, &_val28)",
    "#func14:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt6, &_val29)",
    "; set 148's results: in a random run (a rush on both sides, the previous side or",
    "; the next side), and the back of a random pair; for this, the previous and the",
    "; next chord",
    "#val2:_thisEvnt.Prob148",
    "#func2:CQuarnSrchGetNoteInfoBit(_evnt1,4,4,&_val3)",
    "#val4:_evnt6.Prob148",
    "#func7:CQuarnSrchGetNoteInfoBit(_evnt6,4,4,&_val6)",
    "#val9:_evnt5.Prob148",
    "#func8:CQuarnSrchGetNoteInfoBit(_evnt5,4,4,&_val13)",
    "; the back of a random pair is the back of a pair",
    "#func29:CQuarnSrchPutNoteInfoBitType(_val3,_evnt1,4,0, 1)",
    "; next to the back of a random pair: down",
    "#val14:1 - ((1-_val6)*(1-_val13))",
    "#func31:CQuarnSrchPutNoteInfoBitType(_val14,_evnt1,4,1, 1)",
    "; in or next to a random run: a rush",
    "#val15:1 - ((1-_val2)*(1-_val4)*(1-_val9))",
    "#func24:CQuarnSrchPutNoteInfoBitType(_val15,_evnt1,4,3, 1)",
    "; what sets 145 and 147 judged for this chord",
    "#func3:CQuarnSrchGetNoteInfoBit(_evnt1,4,0,&_val57)",
    "#val8:_val57",
    "#func5:CQuarnSrchGetNoteInfoBit(_evnt1,4,1,&_val17)",
    "#val16:_val17",
    "#func17:CQuarnSrchGetNoteInfoBit(_evnt1,4,3,&_val47)",
    "#val10:_val47",
    "; down-down: the last-of-a-triplet mark used to steer the timing and velocity of",
    "; this down, next down, this-to-next shorter than 3/8 of the group; that case is now",
    "; searched directly and written as bit 5",
    "#val25:_evnt5.Time - _evnt1.Time",
    "#val23:_val22*3/8",
    "#func10:CQuarnSrchValLess(_val25,_val23,&_val24)",
    "; the next chord as set 145 left it: this set reaches it only later",
    "#func11:CQuarnSrchGetNoteInfoBit(_evnt5,4,1,&_val26)",
    "#val27:_val16*_val26*_val24",
    "#func12:CQuarnSrchPutNoteInfoBitType(_val27,_evnt1,4,5, 1)",
    "#prob:_val1",
    "; pair, down, down-down and rush as decimal digits after a leading 1",
    "#val5:10000 + (_val8*1000) + (_val16*100) + (_val27*10) + _val10",
    "#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pair_Down_D-D_Rush\", _val5)",
};

} // namespace


// The verdict on a chord rests partly on bits already written to the chord before it, so the set
// has to meet the chords from left to right. Take a group time of 480 and chords of three notes at
// 0, 160, 320, 480, 640 and 800. The third finds the second not down and is marked last of a
// triplet and down; the fourth reads that mark, becomes the back of a pair and writes down on the
// fifth; the sixth sees the fifth down and is a back again. The six come out down, back, down,
// back, down, back.
int CRuleSmithDataStroke::MakeEvaCutAlt1()
{
    // m_dCommonDivBeat is read through this pointer further down. The test stands before PutSet,
    // so without the pointer the result is 0 and no half-written set is left behind.
    if (!m_pCommon)
        return 0;
    // The number is also spelled out in kAltRndChords, whose last lines mark chords as already
    // searched for set 145, so a renumbering has to change both places.
    PutSet(145, "evaCutAlt1");
    PutName("evaCutAlt1");
    PutDir();
    Put(";");
    Put("; The basic judgement of alternate strumming, from the chords' places in the beat");
    Put("; and their distances. It writes bits of register 4 on the first note of a chord:");
    Put(";   bit 0 back of an alternate pair, bit 1 down, bit 2 last of a triplet,");
    Put(";   bit 3 rush before or after. It works on the first notes of chords only.");
    Put(";");
    Put("#val57:_thisEvnt.Prob127");
    // Prob127 singles out the first note of a chord. The steps to the next and previous chord in
    // kAlt1Chords use the same 127, so this chord and its neighbours are found by one rule.
    Put("#func33:CQuarnSrchBreak( _val57)");
    Put("#val58:_thisEvnt.Prob22");
    // _val4 is the base group time. The factor enters the text with two decimals: 0.375 is written
    // as 0.38, and a positive factor below 0.005 becomes 0.00. Sets 148 and 147 start from the
    // same product; the three have to agree, or their distance limits would be measured against
    // different groups.
    PutF("#val4:_val58 * %5.2lf", Finite(m_dCut1Div2, "m_dCut1Div2"));
    Put("; interface");
    // _val1 serves as both shift and tolerance when a chord is placed in its group. With _val4 at
    // 480 and a factor of 0.05 it is 24. A chord played 10 early, at 470, becomes 494, leaves the
    // remainder 14 and is compared with 24: it is 10 off and counts as a group start. Without the
    // shift the remainder would be 470, far from the start. The value comes from _val4, so the
    // triplet switch does not narrow the tolerance.
    PutF("#val1:_val4 * %5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    // With 0 the group time _val10 stays at _val4, with 1 it becomes two thirds of it. At 480 the
    // switch gives 320, and triplet chords at 0, 160, 320 and 480 then fall on start, half, start,
    // half, which the ordinary rules for start and half turn into down, back, down, back. The
    // limit for a rush shrinks along with it, from 180 to 120.
    PutF("#val6:%d", m_cCut1TriplSw);
    Put("; the chord-interval ratio: the larger, the more readily irregular rhythms become");
    Put("; alternate");
    PutF("#val20:_val4 * %5.2lf", Finite(m_dCut1AltTime, "m_dCut1AltTime"));
    // The table takes _val1, _val4 and _val6 from the lines above by name, and a line added here
    // needs numbers the table does not use. For a group of 480 with chords at 0, 240 and 480, the
    // gap of 240 is no rush (limit 180), so the chord at the half is the back of the pair begun at
    // 0. With chords at 0, 240 and 360 the half is followed by a rush of 120: it starts a pair of
    // its own, is struck down, and the chord at 360 is its back. The factor (1-_val21) keeps it
    // from being a back as well.
    PutLines(kAlt1Chords);
    return 1;
}

// A chord of fewer than three notes, or one whose onsets spread too far, stops at a break before
// the closing #prob:1 and gets no probability from this set. Switching the quantising on therefore
// also narrows what the strum set lets through. The method needs no m_pCommon, since its settings
// are members of its own.
int CRuleSmithDataStroke::MakeQtzCutAlt()
{
    PutSet(164, "qtzCutAlt");
    PutName("qtzCutAlt");
    PutDir();
    // The test follows the set header, so set 164 exists whichever way the switch stands. The
    // short form changes no onset and no length.
    if (!m_bQtzCutAlt) {
        // The strum set lets through only the notes this set gives a
        // probability, so switched off it still passes every note.
        Put(";");
        Put("#prob:1");
        return 1;
    }
    Put(";");
    Put("; To play a chord as a guitar stroke, judge for each chord struck together whether");
    Put("; its onsets spread more than a certain amount: if so, leave it; if not, pull its");
    Put("; notes onto one onset and give the chord probability 1. Of more than six notes the");
    Put("; six longest are taken. Notes marked in register 9 with bit 23 (later half of a");
    Put("; joined note), 26 (silenced) or 27 (grace note) are left out.");
    Put(";");
    Put("#val2:_thisEvnt.Prob127");
    Put("#func3:CQuarnSrchBreak( _val2)");
    Put("#sub19( _thisEvnt, &_val3)");
    // The size is tested here and once more in kQuantize after the marked notes are taken out,
    // where two are enough: a chord counted as three here that keeps two there is still quantised.
    Put("#func5:CQuarnSrchValMore( _val3, 2, &_val7)");
    Put("#func6:CQuarnSrchBreak( _val7)");
    Put("#val8:_thisEvnt.Prob22");
    Put("; the factor of the group time (at tempo 120) that bounds the spread of the onsets");
    Put("; as played: a chord whose onsets spread more is not quantised");
    // This is a bare factor; kQuantize multiplies it by the group time _val8 and by the tempo over
    // 120. A group of 480 and a factor of 0.10 allow a spread of 48 at tempo 120 and of 72 at
    // tempo 180. Unlike the group time of the judging sets, _val8 is not scaled by m_dCut1Div2.
    PutF("#val1:%5.2lf", Finite(m_dQtzCutAltTime, "m_dQtzCutAltTime"));
    // Onsets of 100, 110 and 120 have the mean 110, the sum being divided by the number of notes
    // kept, with empty places adding nothing. The first note moves by +10, so a length of 200
    // becomes 190 and its end stays at 300; the last moves by -10 and grows to 210, ending at 320
    // as before. The old onsets must be held in variables before the new one is written, because
    // these shifts are worked out from them.
    PutLines(kQuantize);
    return 1;
}

// Take five chords A to E of three notes each, close together but with wide gaps before A and
// after E. A and E fail one of the two distance tests and stop. B is marked as a back; C finds
// that mark on B and gets none; D is marked again. Because each chord looks at the mark of the one
// before, the set has to go through them from left to right.
int CRuleSmithDataStroke::MakeEvaCutAltRnd()
{
    // Guards the read of m_dCommonDivBeat below; a result of 0 means that no line of set 148 was
    // put.
    if (!m_pCommon)
        return 0;
    // Set 147 reads this set's result under the name Prob148, so the number has to match there
    // too.
    PutSet(148, "evaCutAltRnd");
    PutName("evaCutAltRnd");
    PutDir();
    Put(";");
    Put("; Finds onset intervals within the given ratio and judges them alternate.");
    Put("; Register 4: bit 0 back of a pair, bit 1 down, bit 2 last of a triplet,");
    Put(";   bit 4 back of a random pair.");
    Put(";");
    Put("#val57:_thisEvnt.Prob127");
    Put("#func33:CQuarnSrchBreak( _val57)");
    Put("#val58:_thisEvnt.Prob22");
    PutF("#val4:_val58 * %5.2lf", Finite(m_dCut1Div2, "m_dCut1Div2"));
    PutF("#val1:_val4 * %5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    // This has to be the same switch as in set 145, so that both sets measure chord distances
    // against the same group time.
    PutF("#val6:%d", m_cCut1TriplSw);
    Put("; the chord-interval ratio against the group time: the larger, the more readily");
    Put("; irregular rhythms become alternate");
    // The ratio is multiplied by the group time _val10 in the table. With 480 and 0.25 the limit
    // is 120, and both the gap before the chord and the gap after it have to be shorter; a gap of
    // exactly 120 ends the search.
    PutF("#val20:%5.2lf", Finite(m_dCut1AltTime, "m_dCut1AltTime"));
    // The closing lines mark the previous chord as well as this one, because the first chord of a
    // run fails the distance test itself and would otherwise still be judged by set 145. The chord
    // that ends the run is not marked and stays with set 145. The marks can only take effect if
    // this set reaches the chords before set 145 does.
    PutLines(kAltRndChords);
    return 1;
}

// Runs on the results of sets 145 and 148, so both must have been over the chords first. In a
// random run A to E with B and D marked as backs, B and D get bit 0, while A, C and E each have
// such a back beside them and get bit 1: down, back, down, back, down. A and E lie outside the run
// proper but next to it, so they receive the rush bit too. No m_pCommon is needed here.
int CRuleSmithDataStroke::MakeEvaCutAlt2()
{
    PutSet(147, "evaCutAlt2");
    PutName("evaCutAlt2");
    PutDir();
    Put(";");
    Put("; The second judgement of alternate strumming, from what sets 145 and 148 recorded.");
    Put("; Register 4: bit 0 back of a pair, bit 1 down, bit 2 last of a triplet, bit 3 rush,");
    Put(";   bit 4 back of a random pair, bit 5 down followed closely by down.");
    Put("; It works on the first notes of chords only.");
    Put(";");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val18:_thisEvnt.Prob22");
    // Repeats the group time of sets 145 and 148 under other variable numbers; a change to the
    // factor or the switch in one of them belongs in all three.
    PutF("#val19:_val18 * %5.2lf", Finite(m_dCut1Div2, "m_dCut1Div2"));
    PutF("#val20:%d", m_cCut1TriplSw);
    Put("#val21:_val19*2/3");
    // Chooses _val19 when the switch is 0 and the two-thirds value when it is 1. The table expects
    // the outcome in _val22, where its limit for two close down strokes starts from.
    Put("#func9:CQuarnSrchSelSw( _val20, _val19, _val21, &_val22)");
    // With _val22 at 480 that limit is 180: two down chords 160 apart set bit 5 on the first, two
    // that are 240 apart do not. The bits are read back only after this set has added its own, so
    // the test sees random and ordinary verdicts together. In the debug number the leading 1 keeps
    // the zeros in front visible: no back, but down, close down and rush give 10111.
    PutLines(kAlt2Chords);
    return 1;
}

// Judges without looking at the neighbouring chords or at the place in the beat, so it depends on
// no earlier verdict. It writes bit 1 alone and leaves the other bits of register 4 as they are.
int CRuleSmithDataStroke::MakeSetAllDownStrk()
{
    // Needed here for m_dCommonDivChord, and placed before PutSet so that a return of 0 leaves
    // nothing written.
    if (!m_pCommon)
        return 0;
    PutSet(149, "setAllDownStrk");
    PutName("setAllDownStrk");
    PutDir();
    Put(";");
    Put("; Every chord is judged a down stroke and recorded in register 4:");
    Put(";   bit 0 back of a pair, bit 1 down, bit 2 last of a triplet, bit 3 rush,");
    Put(";   bit 4 back of a random pair, bit 5 down followed closely by down.");
    Put(";");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val5:_thisEvnt.Prob22");
    PutF("#val4:_val5 * %5.2lf", Finite(m_dCut1Div2, "m_dCut1Div2"));
    PutF("#val3:_val4 * %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    Put("#sub19( _thisEvnt, &_val6)");
    Put("#func2:CQuarnSrchValMore( _val6, 2, &_val2)");
    // Chords of one or two notes end here, before the probability and the down bit, which keeps
    // the lower limit of three notes that the other sets use.
    Put("#func3:CQuarnSrchBreak( _val2)");
    Put("#prob:1");
    // The arguments after the note are register 4, bit 1 and the value 1. This form takes no
    // leading condition, unlike the calls in the tables, because the two breaks above have already
    // sorted out the notes that must not be marked.
    Put("#func4:CQuarnSrchPutNoteInfoBit( _thisEvnt, 4, 1, 1)");
    return 1;
}
