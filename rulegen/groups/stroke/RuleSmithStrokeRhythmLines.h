#pragma once
// The rhythm-step judgement that the pattern mute (set 138) and the Lumo
// layer sets (233 to 236) share: the chord's notes in the global array, the
// step the chord head lies on within the on-beat tolerance, folded into the
// repeated range, the pattern's value there, the stroke switch, the random
// flip and the long-note test. Each set then writes its own condition on the
// second note and the short-average test that follows it.

namespace stroke_rhythm {

using Lines = const char* const[];

// The chord's notes from its first to its last, into the global array.
constexpr Lines kChordNotes = {
    "#sub20( _thisEvnt, &_evnt19, &_evnt20)",
    "#func12:CQuarnSrchClrAllArrayEvnt()",
    "#func38:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val54)",
};

// After the sort: the step the chord head lies on and the pattern's value
// there.
constexpr Lines kStep = {
    "#func46:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func47:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func48:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func49:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func50:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func51:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "; _val58, _val59, _val60, _val62: at least three, four, five, six notes",
    "#func41:CQuarnSrchValMore( _val57, 2, &_val58)",
    "#func42:CQuarnSrchValMore( _val57, 3, &_val59)",
    "#func43:CQuarnSrchValMore( _val57, 4, &_val60)",
    "#func44:CQuarnSrchValMore( _val57, 5, &_val62)",
    "; the time from the start of the measure, measured one tolerance late; the",
    "; working onset is put back at once",
    "#func58:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val84)",
    "#val85:_thisEvnt.Time + (_val92 * _val52)",
    "#func59:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val85)",
    "#func57:CQuarnSrchNoteInfoTimeFromMeas( _thisEvnt, 0, &_val81)",
    "#func60:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val84)",
    "; only a chord within the tolerance of a step",
    "#val73:_val92 * _val52 * 2",
    "#func6:CQuarnSrchRem( _val81, _val78, &_val77)",
    "#func18:CQuarnSrchValLess( _val77, _val73, &_val74)",
    "#func25:CQuarnSrchBreak( _val74)",
    "; the step from 0; a step past the end folds back into the range from the start",
    "#val46:_val81 / _val78",
    "#func61:CQuarnSrchInt( _val46, &_val27)",
    "#func1:CQuarnSrchValMore( _val27, _val80, &_val26)",
    "#val28:_val27 - _val79",
    "#val29:_val80 - _val79 + 1",
    "#func5:CQuarnSrchRem( _val28, _val29, &_val38)",
    "#val48:_val38 + _val79",
    "#func4:CQuarnSrchSelSw( _val26, _val27, _val48, &_val87)",
    "; _val82: the pattern's value on this step",
    "#func101:CQuarnSrchValCmp( _val87, 0, 0, &_val101)",
    "#func102:CQuarnSrchValCmp( _val87, 1, 0, &_val102)",
    "#func103:CQuarnSrchValCmp( _val87, 2, 0, &_val103)",
    "#func104:CQuarnSrchValCmp( _val87, 3, 0, &_val104)",
    "#func105:CQuarnSrchValCmp( _val87, 4, 0, &_val105)",
    "#func106:CQuarnSrchValCmp( _val87, 5, 0, &_val106)",
    "#func107:CQuarnSrchValCmp( _val87, 6, 0, &_val107)",
    "#func108:CQuarnSrchValCmp( _val87, 7, 0, &_val108)",
    "#func109:CQuarnSrchValCmp( _val87, 8, 0, &_val109)",
    "#func110:CQuarnSrchValCmp( _val87, 9, 0, &_val110)",
    "#func111:CQuarnSrchValCmp( _val87, 10, 0, &_val111)",
    "#func112:CQuarnSrchValCmp( _val87, 11, 0, &_val112)",
    "#func113:CQuarnSrchValCmp( _val87, 12, 0, &_val113)",
    "#func114:CQuarnSrchValCmp( _val87, 13, 0, &_val114)",
    "#func115:CQuarnSrchValCmp( _val87, 14, 0, &_val115)",
    "#func116:CQuarnSrchValCmp( _val87, 15, 0, &_val116)",
    "#func117:CQuarnSrchValCmp( _val87, 16, 0, &_val117)",
    "#func118:CQuarnSrchValCmp( _val87, 17, 0, &_val118)",
    "#func119:CQuarnSrchValCmp( _val87, 18, 0, &_val119)",
    "#func120:CQuarnSrchValCmp( _val87, 19, 0, &_val120)",
    "#func121:CQuarnSrchValCmp( _val87, 20, 0, &_val121)",
    "#func122:CQuarnSrchValCmp( _val87, 21, 0, &_val122)",
    "#func123:CQuarnSrchValCmp( _val87, 22, 0, &_val123)",
    "#func124:CQuarnSrchValCmp( _val87, 23, 0, &_val124)",
    "#val75:(_val1*_val101)+(_val2*_val102)+(_val3*_val103)+(_val4*_val104)",
    "#val63:(_val5*_val105)+(_val6*_val106)+(_val7*_val107)+(_val8*_val108)",
    "#val64:(_val9*_val109)+(_val10*_val110)+(_val11*_val111)+(_val12*_val112)",
    "#val65:(_val13*_val113)+(_val14*_val114)+(_val15*_val115)+(_val16*_val116)",
    "#val93:(_val17*_val117)+(_val18*_val118)+(_val19*_val119)+(_val20*_val120)",
    "#val94:(_val21*_val121)+(_val22*_val122)+(_val23*_val123)+(_val24*_val124)",
    "#val82:_val75+_val63+_val64+_val65+_val93+_val94",
};

// The stroke switch, the random flip and the long-note conditions up to the
// first note's.
constexpr Lines kDecide = {
    "; the stroke: 0 up, 1 down, 2 either",
    "#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val88)",
    "#func14:CQuarnSrchValMore( _val89, 1, &_val90)",
    "#func15:CQuarnSrchValCmp( _val89, _val88, 0, &_val91)",
    "#func16:CQuarnSrchSelType( 0, _val90, _val91, &_val25)",
    "#func17:CQuarnSrchBreak( _val25)",
    "; the randomness flips the pattern's verdict, on and off the pattern alike",
    "#func26:CQuarnSrchRnd( 50, &_val49)",
    "#val50:_val49 + 49",
    "#func27:CQuarnSrchValMore( _val45, _val50, &_val51)",
    "#val66:1 - (_val82 * (1-_val51))",
    "#func3:CQuarnSrchBreak( _val66)",
    "#val67:1 - ((1-_val82) * _val51)",
    "#func28:CQuarnSrchBreak( _val67)",
    "; no note longer than the long-note limit",
    "#func19:CQuarnSrchDurMore( _evnt1, _val30, &_val31)",
    "#func20:CQuarnSrchDurMore( _evnt2, _val30, &_val32)",
    "#func21:CQuarnSrchDurMore( _evnt3, _val30, &_val33)",
    "#func22:CQuarnSrchDurMore( _evnt4, _val30, &_val34)",
    "#func23:CQuarnSrchDurMore( _evnt5, _val30, &_val35)",
    "#func24:CQuarnSrchDurMore( _evnt6, _val30, &_val36)",
    "#val39:1-_val31",
};

// After the second note's long-note condition: the other notes and the
// short-average test; the set's probability on the chord head.
constexpr Lines kLimits = {
    "#val41:1-(_val33*_val58)",
    "#val42:1-(_val34*_val59)",
    "#val43:1-(_val35*_val60)",
    "#val44:1-(_val36*_val62)",
    "#val37:_val39*_val40*_val41*_val42*_val43*_val44",
    "#func53:CQuarnSrchBreak( _val37)",
    "; an average length not below the short limit; a chord of more than six notes",
    "; sums six and divides by all",
    "#val86:(_evnt1.Dur+_evnt2.Dur+_evnt3.Dur+_evnt4.Dur+_evnt5.Dur+_evnt6.Dur)/_val57",
    "#func35:CQuarnSrchValLess( _val86, _val61, &_val72)",
    "#val76:1 - _val72",
    "#func54:CQuarnSrchBreak( _val76)",
    "#prob:  1.00",
};

} // namespace stroke_rhythm
