// The pedal sets. Six judge notes and leave their verdict as the note's
// probability: 180 the number of harmony notes grows, 181 a note within a
// major second of the pitch classes held since the last change, 182 a short
// low note, 183 the last note before a rest (which also writes its own
// release), 186 a chord whose lowest note is low, 187 a note shortened by
// more than the constant gap. 184 presses the pedal again and 185 releases
// it by those verdicts.

#include "rulegen/groups/pedal/RuleSmithDataPedal.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextWriter.h"

using W = CRuleTextWriter;

// Global 5 keeps the harmony count of the previous note.
int CRuleSmithDataPedal::MakePedalIncChordNum()
{
    // Leaves before BeginSet, so no half-written set remains in the text.
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(180, "pedalIncChordNum", "PedalIncChordNum");
    w.Put("#dir:0");
    w.Put("#val1:_thisEvnt.Prob22");
    // The factor enters the text with two decimals, so finer steps are lost in the rule though the
    // member keeps them.
    w.PutF("#val2:_val1 * %5.2lf", W::Num(m_pCommon->m_dCommonDivHarmo));
    // Global 5 is read by func5 before func8 overwrites it; the other way round the new count
    // would be compared with itself. The verdict in #prob is what sets 184 and 185 read as
    // Prob180.
    w.Lines({
        "#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val3)",
        "#val4:1 - _val3",
        "#func2:CQuarnSrchClrAllArrayEvntType( _val4)",
        "#func3:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 1, &_val5)",
        "#func4:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary1, &_val6)",
        "#func5:CQuarnSrchGetGlobal( 5, &_val7)",
        "#func6:CQuarnSrchSelSw( _val4, _val7, 0, &_val8)",
        "#func7:CQuarnSrchValMore( _val6, _val8, &_val9)",
        "#func8:CQuarnSrchPutGlobal( 5, _val6)",
        "#prob:_val9",
    });
    return 1;
}

// Global 4 keeps the pitch classes sounding since the last change, one bit
// each (bit 0 for C).
int CRuleSmithDataPedal::MakePedalOff2deg()
{
    CRuleTextWriter w = BeginSet(181, "PedalOff2deg");
    w.Put("#dir:0");
    w.PutF("#val14:%d", m_cPedalKey2Deg);
    w.Lines({
        "#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)",
        "#func2:CQuarnSrchGetGlobal( 4, &_val2)",
        "#func3:CQuarnSrchSelSw( _val1, 0, _val2, &_val24)",
        "#func4:CQuarnSrchPutGlobal( 4, _val24)",
        "#func21:CQuarnSrchValLess( _thisEvnt.Key, _val14, &_val19)",
        "#func5:CQuarnSrchRem( _thisEvnt.Key, 12, &_val4)",
    });
    // Spreads the mask over twelve values, func22 to func33 filling _val28 to _val39. The sums
    // below rely on these numbers, so the block cannot be moved alone.
    for (int bit = 0; bit < 12; ++bit)
        w.PutF("#func%d:CQuarnSrchGetBit( _val24, %d, &_val%d)", 22 + bit, bit, 28 + bit);
    // For pitch class p the bits of p-2, p-1, p+1 and p+2, each kept in
    // _val28 + class.
    static const int kSums[] = {5, 8, 11, 13, 16, 18, 21, 23, 69, 71, 73, 75};
    for (int p = 0; p < 12; ++p) {
        w.PutF("#func%d:CQuarnSrchValCmp( _val4, %d, 0, &_val%d)", 6 + p, p, 40 + p);
        // Adding 10 and 11 stands for minus 2 and minus 1 without going below zero. For p = 0 the
        // line reads _val5 = _val40 * (_val38+_val39+_val29+_val30), so C looks at A sharp, B, C
        // sharp and D.
        w.PutF("#val%d:_val%d * (_val%d+_val%d+_val%d+_val%d)", kSums[p], 40 + p, 28 + (p + 10) % 12,
               28 + (p + 11) % 12, 28 + (p + 1) % 12, 28 + (p + 2) % 12);
    }
    // A note has one pitch class, so at most one of the twelve terms can be other than zero. The
    // limit brings several held neighbours down to 1, and the product with _val19 adds the key
    // limit as a second condition.
    w.Lines({
        "#val25:_val5+_val8+_val11+_val13+_val16+_val18+_val21+_val23+_val69+_val71+_val73+_val75",
        "#func18:CQuarnSrchLim( _val25, 1, 0, &_val27)",
        "#val26:_val19 * _val27",
        "#func34:CQuarnSrchSelSw( _val24, 0, _val40, &_val52)",
    });
    for (int p = 1; p < 12; ++p)
        w.PutF("#func%d:CQuarnSrchSelSw( _val%d, %d, _val%d, &_val%d)", 34 + p, 51 + p, p, 40 + p, 52 + p);
    w.Lines({
        "#func46:CQuarnSrchPutGlobal( 4, _val63)",
        "#val9:1 - _val1",
        "#func20:CQuarnSrchSelType( 0, _val9, _val26, &_val3)",
        "#prob:_val3",
    });
    return 1;
}

int CRuleSmithDataPedal::MakePedalOffLowShort()
{
    CRuleTextWriter w = BeginSet(182, "PedalOffLowShort");
    w.Put("#dir:1");
    w.Put("#val5:_thisEvnt.Prob22");
    w.PutF("#val1:%d", m_cPedalKeyLowShort);
    // The length limit scales with the note's Prob22: at 480 the default 0.25 gives 120.
    w.PutF("#val2:_val5 * %5.2lf", W::Num(m_dPedalDurLowShort));
    // Key and length are tested one after the other, each with its own break, so the probability
    // of 1 is left to notes that pass both.
    w.Lines({
        "#func1:CQuarnSrchNoteInfoValLess( _thisEvnt, 2, _val1, &_val3)",
        "#func2:CQuarnSrchBreak( _val3)",
        "#func3:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val2, &_val4)",
        "#func4:CQuarnSrchBreak( _val4)",
        "#prob:1",
    });
    return 1;
}

int CRuleSmithDataPedal::MakePedalOffLastEvnt()
{
    // The Common group supplies the harmony factor that sets the window _val12.
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(183, "PedalOffLastEvnt");
    w.Put("#dir:0");
    w.PutF("#val7:%5.2lf", W::Num(m_dPedalDivLastEvnt));
    w.Put("#val6:_thisEvnt.Prob22");
    w.PutF("#val1:_val6 * %5.2lf", W::Num(m_dPedalTimeLastEvnt));
    w.PutF("#val11:%5.2lf", W::Num(m_pCommon->m_dCommonDivHarmo));
    // _val8 is 0 only when both _val10 and _val2 are 1, and one failing condition is enough to
    // raise it. _val15 is what remains of the longest note from this note's start: begun 480
    // earlier with a length of 960, it has 960 - 480 = 480 left. The release time _val1 is added
    // to the chosen remainder.
    w.Lines({
        "#val12:_val6*_val11",
        "#val9:_thisEvnt.Prob19",
        "#func4:CQuarnSrchValLess( _val9, _val7, &_val10)",
        "#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val2)",
        "#val8:(1-_val10) + (1-_val2)",
        "#func2:CQuarnSrchBreak( _val8)",
        "; the release follows the longest note sounding with this one",
        "#func7:CQuarnSrchClrAllArrayEvnt()",
        "#func5:CQuarnSrchPutArrayEvntHarmo( thisEvnt,_val12, &_val3)",
        "#func6:CQuarnSrchSortArrayEvntType( 9, &_val14)",
        "#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
        "#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)",
        "#func9:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val13)",
        "#val15:_val13-(_thisEvnt.Time-_evnt2.Time)",
        "#func10:CQuarnSrchSelSw( _val14, _val4, _val15, &_val16)",
        "#val5:_val16 + _val1",
        "#prob:1",
        "#exp1:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 3, 64, _val5, 0, 0)",
        "#exp2:_val8:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val14\", _val14)",
        "#exp3:_val8:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val15\", _val15)",
    });
    return 1;
}

int CRuleSmithDataPedal::MakeExecPedalOn()
{
    CRuleTextWriter w = BeginSet(184, "execPedalOn");
    // The verdicts must already stand on the note when this set runs, those of 186 and 187
    // included despite their higher numbers. Notes marked by 182 or 187 are released by 185 but
    // not pressed again here. Controller 64 is the MIDI sustain pedal, and 127 presses it.
    w.Lines({
        "; not at a note judged by 182 or 187",
        "#val6:_thisEvnt.Prob182",
        "#val7:_thisEvnt.Prob187",
        "#val8:_val6 + _val7",
        "#func2:CQuarnSrchValCmp( _val8, 0, 0, &_val9)",
        "#func3:CQuarnSrchBreak( _val9)",
        "#val2:_thisEvnt.Prob181",
        "#val3:_thisEvnt.Prob180",
        "#val4:_thisEvnt.Prob186",
        "#val5:_val2 + _val3 + _val4",
        "#func1:CQuarnSrchLim( _val5, 1, 0, &_val1)",
        "#prob:_val1",
        "#exp1:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 3, 64, 40, 0, 127)",
    });
    return 1;
}

int CRuleSmithDataPedal::MakeExecPedalOff()
{
    CRuleTextWriter w = BeginSet(185, "execPedalOff");
    // Adds up five verdicts and limits the sum to 1, so a note marked by both 180 and 181 gives 1
    // and not 2. Set 183 is absent because it writes its own release. The value 0 lifts the pedal.
    w.Lines({
        "#val2:_thisEvnt.Prob181",
        "#val3:_thisEvnt.Prob182",
        "#val4:_thisEvnt.Prob180",
        "#val7:_thisEvnt.Prob186",
        "#val5:_thisEvnt.Prob187",
        "#val6:_val2 + _val3 + _val4 + _val7 + _val5",
        "#func1:CQuarnSrchLim( _val6, 1, 0, &_val1)",
        "#prob:_val1",
        "#exp1:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 3, 64, -10, 0, 0)",
    });
    return 1;
}

// The key is fixed: the stored low-chord key takes no part.
int CRuleSmithDataPedal::MakePedalLowOnOff()
{
    CRuleTextWriter w = BeginSet(186, "PedalLowOnOff");
    // The test looks at _evnt1, the first note after sorting, and not at the current one, so the
    // whole chord shares the verdict of one note. Clearing the array first keeps notes gathered
    // earlier out of the chord. With Prob22 at 480 the chord window is 19.2.
    w.Lines({
        "#dir:0",
        "#val5:_thisEvnt.Prob22",
        "#val1:49",
        "#val4:_val5 * 0.04  ; the chord window",
        "#val6:_thisEvnt.Prob127",
        "#val7:1-_val6",
        "#func3:CQuarnSrchClrAllArrayEvnt()",
        "#func4:CQuarnSrchPutArrayEvntChord( _thisEvnt, _val4, &_val8)",
        "#func5:CQuarnSrchSortArrayEvntType( 0, &_val9)",
        "#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
        "#func1:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val1, &_val3)",
        "#func2:CQuarnSrchBreak( _val3)",
        "#prob:1",
    });
    return 1;
}

// The constant gap is milliseconds; by the tempo it becomes ticks.
int CRuleSmithDataPedal::MakePedalOffShorten()
{
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(187, "PedalOffShorten");
    w.Put("#dir:0");
    // The gap is written as a whole number, so a fraction of a millisecond is dropped before the
    // conversion.
    w.PutF("#val4:%d", W::Trunc(m_pCommon->m_dCommonCnstGap));
    // At 480 ticks a quarter, tempo/125 is the number of ticks in a millisecond: at tempo 120 that
    // is 0.96, so a gap of 20 becomes 19.2 ticks. A _thisEvnt.Dur of 480 then gives 460.8, cut to
    // 460, as the length to compare with. There is no break here; the comparison's result is
    // itself the verdict.
    w.Lines({
        "#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)",
        "#val3:_val4*(_val5/125)",
        "#val7:_thisEvnt.Dur - _val3",
        "#func4:CQuarnSrchInt( _val7, &_val1)",
        "#func1:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val1, &_val2)",
        "#prob:_val2",
    });
    return 1;
}
