// The groove sets: how far the chord heads of a part sit off the grid of
// the group-time unit (96, 97 on a grid of whole and half units, 99 the
// shift of the grid at each chord, 250 whether that shift can be trusted)
// and where the second note of a swing pair falls inside the unit (94 the
// position in percent, 251 whether any such position exists around, 95
// the swing rate to use). They change no note: the Lumo bass sets and the
// sax key noise read their Prob values. All walk the part backwards.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

// The ticks of the bar in force at the note, in _val14.
constexpr Lines kBarLength = {
    "#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val10, &_val11)",
    "#func2:CQuarnSrchPow( 2, _val11, &_val12)",
    "#val13:1920 / _val12",
    "#val14:_val13 * _val10",
};

// Sets 96 and 97 after their unit and tolerance: the chord's mean onset
// must lie within the tolerance of a unit head; the Prob is its offset
// from that head plus the unit, so that it stays positive.
constexpr Lines kNearGridHead = {
    "#val48:_thisEvnt.Prob127",
    "#func3:CQuarnSrchBreak( _val48)",
    "; the mean onset of the chord against this note's onset",
    "#val3:_thisEvnt.Prob98",
    "#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val4)",
    "#val5:_val3 - _val4",
    "; the position in the unit, shifted by the tolerance",
    "#func5:CQuarnSrchInt( _val39, &_val40)",
    "#func6:CQuarnSrchMstrGetTimeFromMeter( _thisEvnt, &_val15)",
    "#val41:_val15 + _val40 + _val5",
    "#func7:CQuarnSrchRem( _val41, _val14, &_val42)",
    "#func8:CQuarnSrchRem( _val42, _val23, &_val43)",
    "#func9:CQuarnSrchValCmp( _val43, _val40, _val40, &_val52)",
    "#func10:CQuarnSrchBreak( _val52)",
    "#val2:_val43 - _val40 + _val23",
};

constexpr Lines kTimeShift = {
    "#val1:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val1)",
    "#val50:_thisEvnt.Prob22",
};
constexpr Lines kTimeShiftMean = {
    "; the two nearest chords on the whole-unit grid before and after",
    "#func2:CQuarnSrchProbWrkPre2( 96, _thisEvnt, &_evnt1, &_val2)",
    "#func3:CQuarnSrchProbWrkPre2( 96, _evnt1, &_evnt2, &_val3)",
    "#func4:CQuarnSrchProbWrkNext2( 96, _thisEvnt, &_evnt3, &_val4)",
    "#func5:CQuarnSrchProbWrkNext2( 96, _evnt3, &_evnt4, &_val5)",
    "#val6:_thisEvnt.Prob96",
    "#val7:_thisEvnt.Prob97",
    "#val10:_evnt1.Prob96",
    "#val11:_evnt1.Prob97",
    "#val12:_evnt2.Prob96",
    "#val13:_evnt2.Prob97",
    "#val14:_evnt3.Prob96",
    "#val15:_evnt3.Prob97",
    "#val16:_evnt4.Prob96",
    "#val17:_evnt4.Prob97",
    "; on both grids: this chord, and each neighbour on the half-unit grid",
    "#func6:CQuarnSrchValMore( _val6, 0, &_val8)",
    "#func7:CQuarnSrchValMore( _val7, 0, &_val9)",
    "#val18:_val8 * _val9",
    "#func8:CQuarnSrchValMore( _val11, 0, &_val19)",
    "#func9:CQuarnSrchValMore( _val13, 0, &_val20)",
    "#func10:CQuarnSrchValMore( _val15, 0, &_val21)",
    "#func11:CQuarnSrchValMore( _val17, 0, &_val22)",
    "; the weighted mean: the nearest counting neighbour weighs 2, the second",
    "; weighs 2 when the nearest does not count, else 1",
    "#val30:(_val10 * _val19 * 2) + (_val12 * _val20 * (1 + (1 - _val19)))",
    "#val31:(_val14 * _val21 * 2) + (_val16 * _val22 * (1 + (1 - _val21)))",
    "#val23:_val30 + _val31",
    "#val24:(_val19 * 2) + (_val20 * (1 + (1 - _val19))) + (_val21 * 2) + (_val22 * (1 + (1 - _val21)))",
    "#func12:CQuarnSrchValCmp( _val24, 0, 0, &_val25)",
    "; without weight the mean is 0; the added flag keeps the divisor from 0",
    "#val26:(_val23 / (_val24 + _val25)) * (1 - _val25)",
    "#val28:_val25 + _val18",
    "#func13:CQuarnSrchValCmp( _val28, 0, 0, &_val29)",
    "; the counting shifts before and after must agree within the tolerance",
    "#val33:(_val10 * _val19) + (_val12 * _val20 * (1 - _val19))",
    "#val34:(_val14 * _val21) + (_val16 * _val22 * (1 - _val21))",
    "#func14:CQuarnSrchValCmp( _val33, _val34, _val51, &_val35)",
    "#func15:CQuarnSrchValMore( _val33, 0, &_val36)",
    "#func16:CQuarnSrchValMore( _val34, 0, &_val37)",
    "#val38:1 - ((1 - _val35) * _val36 * _val37)",
    "; where they do not, set 250 leaves this chord at 0",
    "#val32:(1 - _val38) * (1 - _val29)",
    "#func17:CQuarnSrchSetSearched( _val32, _thisEvnt, 250)",
    "#func18:CQuarnSrchSelSw( _val18, _val26, _val6, &_val27)",
    "#prob:_val27",
};

constexpr Lines kIsOkTimeShift = {
    "#val1:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val1)",
    "#prob:_val1",
};

// Set 94 after its values: the position in the unit, 0 on a unit head, the
// triplet value on the second note of a triplet and 50 percent (shifted)
// on a double-tempo position, held to 35 to 80.
constexpr Lines kSwingPosition = {
    "#val23:_val50",
    "#val44:_thisEvnt.Prob99 - _val50",
    "#val48:_thisEvnt.Prob127",
    "#func3:CQuarnSrchBreak( _val48)",
    "#val26:_val51 / 2",
    "#func4:CQuarnSrchInt( _val26, &_val1)",
    "#func5:CQuarnSrchInt( _val39, &_val40)",
    "; the position in the unit plus a small margin, and whether it is a unit head",
    "#func6:CQuarnSrchMstrGetTimeFromMeter( _thisEvnt, &_val15)",
    "#val16:_val15 + _val1",
    "#func7:CQuarnSrchRem( _val16, _val14, &_val17)",
    "#func8:CQuarnSrchRem( _val17, _val23, &_val49)",
    "#val41:_val15 + _val40",
    "#func9:CQuarnSrchRem( _val41, _val14, &_val42)",
    "#func10:CQuarnSrchRem( _val42, _val23, &_val43)",
    "#func11:CQuarnSrchValCmp( _val43, _val40, _val40, &_val52)",
    "#val3:(_val49 - _val1) * 100 / _val23",
    "#func12:CQuarnSrchSelSw( _val52, _val3, 0, &_val5)",
    "; the second note of a triplet",
    "#val2:((_val50 * 2 / 3) + _val44) * 100 / _val50",
    "#val25:_val23 / 24",
    "#val27:_val49 - _val1 + _val25",
    "#val4:(_val23 / 3) + _val25 + _val44",
    "#func13:CQuarnSrchValCmp( _val27, _val4, _val25, &_val6)",
    "; a triplet unless the next chord follows within a third of the unit or",
    "; about one groove unit later",
    "#func14:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val28)",
    "#val29:_val23 / 3 - _val25",
    "#sub10( _thisEvnt, _evnt1,_val29, &_val30 )",
    "#val31:_val53 + _val25",
    "#val32:_val53 - _val25",
    "#sub10( _thisEvnt, _evnt1,_val31, &_val33 )",
    "#sub10( _thisEvnt, _evnt1,_val32, &_val34 )",
    "#val35:_val33 * (1 - _val34)",
    "#val36:1 - ((1 - _val30) * (1 - _val35))",
    "#val37:_val6 * (1 - _val36)",
    "#func15:CQuarnSrchSelSw( _val37, _val5, _val2, &_val7)",
    "; a quarter or three quarters into the unit: the double-tempo feel",
    "#val45:((_val50 * 0.5) + _val44) * 100 / _val50",
    "#val8:(_val23 / 4) + _val25 + _val44",
    "#val9:(_val23 * 3 / 4) + _val25 + _val44",
    "#func16:CQuarnSrchValCmp( _val27, _val8, _val25, &_val18)",
    "#func17:CQuarnSrchValCmp( _val27, _val9, _val25, &_val19)",
    "#val20:1 - ((1 - _val18) * (1 - _val19))",
    "#val38:1 - ((1 - _val20) * (1 - (_val6 * _val36)))",
    "#func18:CQuarnSrchSelSw( _val38, _val7, _val45, &_val21)",
    "#func19:CQuarnSrchLim( _val21, 35, 80, &_val22)",
    "#func20:CQuarnSrchSelSw( _val52, _val22, 0, &_val24)",
    "#prob:_val24",
};

constexpr Lines kIsOkSwingRate = {
    "#val48:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val48)",
    "; a swing position here, after or before",
    "#val3:_thisEvnt.Prob94",
    "#func2:CQuarnSrchProbWrkNext2( 94, _thisEvnt, &_evnt4, &_val4)",
    "#func3:CQuarnSrchProbWrkPre2( 94, _thisEvnt, &_evnt5, &_val5)",
    "#func4:CQuarnSrchValCmp( _val3, 0, 0, &_val2)",
    "#func5:CQuarnSrchValCmp( _val4, 0, 0, &_val8)",
    "#func6:CQuarnSrchValCmp( _val5, 0, 0, &_val9)",
    "#val1:1 - (_val2 * _val8 * _val9)",
    "#prob:_val1",
};

// Set 95 after its values: its own position, else the next swing note's,
// else the previous one's, else the default shifted by the grid; on a unit
// head between two swing notes with the next more than a unit away, the
// previous one's.
constexpr Lines kSwingRate = {
    "#val23:_val50",
    "#val33:_thisEvnt.Prob99 - _val50",
    "#val48:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val48)",
    "#val2:((_val50 * _val1) + _val33) * 100 / _val50",
    "#val3:_thisEvnt.Prob94",
    "#func2:CQuarnSrchProbWrkNext2( 94, _thisEvnt, &_evnt4, &_val4)",
    "#func3:CQuarnSrchProbWrkPre2( 94, _thisEvnt, &_evnt5, &_val5)",
    "#val6:_evnt4.Prob94",
    "#val7:_evnt5.Prob94",
    "; whether the next swing note lies within a unit",
    "#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val26)",
    "#func5:CQuarnSrchGetNoteInfo( _evnt4, 0, &_val27)",
    "#val28:_val23 + _val51 + 1",
    "#val29:_val27 - _val26",
    "#func6:CQuarnSrchValMore( _val28, _val29, &_val30)",
    "#func7:CQuarnSrchValCmp( _val3, 0, 0, &_val8)",
    "#func8:CQuarnSrchSelSw( _val8, _val3, _val6, &_val9)",
    "#func9:CQuarnSrchValCmp( _val9, 0, 0, &_val19)",
    "#func10:CQuarnSrchSelSw( _val19, _val9, _val7, &_val20)",
    "#func11:CQuarnSrchValCmp( _val20, 0, 0, &_val22)",
    "#func12:CQuarnSrchSelSw( _val22, _val20, _val2, &_val25)",
    "#val31:_val4 * _val5 * (1 - _val30) * _val8",
    "#func13:CQuarnSrchSelSw( _val31, _val25, _val7, &_val32)",
    "#prob:_val32",
};

} // namespace

int CRuleSmithDataStroke::WriteNearGridHead(int setNo, const char* name, const char* unitLine, const char* probLine)
{
    Head(setNo, name, 1);
    Put(";");
    Put("; A chord head near a unit head shows no groove: its offset from the grid plus one unit.");
    Put(";");
    PutLines(kBarLength);
    Put("#val50:_thisEvnt.Prob22");
    Put(unitLine);
    PutF("#val39:_val23 *  %5.2lf", Finite(m_dLumoBassSwingPairDiv, "m_dLumoBassSwingPairDiv"));
    PutLines(kNearGridHead);
    Put(probLine);
    return 1;
}

int CRuleSmithDataStroke::MakeIsNonGroovNoteBaseReso()
{
    return WriteNearGridHead(96, "isNonGroovNoteBaseReso", "#val23:_val50", "#prob:_val2  ; the offset plus one unit");
}

// The same on the grid of half units: the offset plus half a unit.
int CRuleSmithDataStroke::MakeIsNonGroovNoteDoubleReso()
{
    return WriteNearGridHead(97, "isNonGroovNoteDoubleReso", "#val23:_val50 * 0.50", "#prob:_val2 ; 仮");
}

int CRuleSmithDataStroke::MakeTimeShiftFromBaseReso()
{
    if (!m_pCommon)
        return 0;
    Head(99, "TimeShiftFromBaseReso", 1);
    Put(";");
    Put("; The shift of the grid at each chord head plus one unit: its own offset on both");
    Put("; grids, else the weighted mean of the nearest chords on them.");
    Put(";");
    PutLines(kTimeShift);
    PutF("#val51:_val50 *  %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    PutLines(kTimeShiftMean);
    return 1;
}

int CRuleSmithDataStroke::MakeIsOkTimeShift()
{
    Head(250, "isOkTimeShift", 1);
    Put(";");
    Put("; 1 on every chord head whose time shift set 99 did not mark as doubtful.");
    Put(";");
    PutLines(kIsOkTimeShift);
    return 1;
}

int CRuleSmithDataStroke::MakeInfoGroovSwingRate()
{
    if (!m_pCommon)
        return 0;
    Head(94, "infoGroovSwingRate", 1);
    Put(";");
    Put("; The position of a chord head in the swing-pair unit, in percent.");
    Put(";");
    PutLines(kBarLength);
    Put("#val50:_thisEvnt.Prob22");
    PutF("#val51:_val50 *   %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    Put("#val39:_val50 * 0.30");
    PutF("#val53:_val50 *   %5.2lf", Finite(m_dLumoBassSwingRatio, "m_dLumoBassSwingRatio"));
    PutLines(kSwingPosition);
    return 1;
}

int CRuleSmithDataStroke::MakeIsOkSwingRate()
{
    Head(251, "isOkSwingRate", 1);
    Put(";");
    Put("; 0 where no swing position lies here, before or after; else 1.");
    Put(";");
    PutLines(kIsOkSwingRate);
    return 1;
}

int CRuleSmithDataStroke::MakeSrchGroovSwingRate()
{
    if (!m_pCommon)
        return 0;
    Head(95, "srchGroovSwingRate", 1);
    Put(";");
    Put("; The swing rate in percent to play at each chord head.");
    Put(";");
    Put("#val1:0.5000");
    Put("#val50:_thisEvnt.Prob22");
    PutF("#val51:_val50 *  %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    PutLines(kSwingRate);
    return 1;
}
