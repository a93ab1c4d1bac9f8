// Where each chord falls on the grid of group-time slots that divides every
// measure from its first tick, and on the grid of half slots; whether
// another note follows within the same slot or half slot.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

using C = CRuleSmithDataCommon;

namespace {
// Writes the script text of sets 55 to 58 and 64 to 79, which place chords on a grid of slots one
// group time long, or half that. Set 72 gives the chord's tick position in its measure with the
// margin already added; the other sets divide it by the slot length for a slot number, take the
// remainder for the place inside the slot, or build on such results. Sets that exist for both
// grids share one writer, whose half flag picks the set number, the texts and the slot length from
// PutSlot. Sets 68 and 78 come last in the chain, joining the number, repeat, syncopation and
// next-slot results of their own grid.
const char* const kMarginLine = "  ; onBeat margin";
}

// Rebuilds the position from beat number and tick within the beat. The margin stays in the result,
// so sets that need an absolute slot start must add the same margin to the note time before taking
// off the remainder.
int CRuleSmithDataAnalysis::MakeGetTimeInMeasChordFirst()
{
    if (!m_pCommon)
        return 0;
    Head(72, "getTimeInMeasChordFirst", "the time of the chord from the start of its measure", 0);
    Put("#val10:_thisEvnt.Prob127");
    Put("#func5:CQuarnSrchBreak( _val10)");
    Put("#val8:_thisEvnt.Prob22");
    PutF("#val7:_val8 * %5.2lf%s", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"), kMarginLine);
    Put("#val9:_thisEvnt.Time + _val7");
    Put("#func7:CQuarnSrchInt( _val9, &_val12)");
    Put("#func3:CQuarnSrchMstrMeter( _val12, &_val4, &_val5)");
    Put("#func4:CQuarnSrchPow( 2, _val5, &_val3)");
    Put("#val6:1920 / _val3");
    Put("#func1:CQuarnSrchTimeToMeas( _val9, &_str1)");
    Put("#func2:CQuarnSrchMeasToBeat( str1, &_val1)");
    Put("#func6:CQuarnSrchMeasToTick( str1, &_val11)");
    // Beats count from 1, hence the minus 1. In 4/4, tick 120 of beat 3 gives 2 * 480 + 120 =
    // 1080.
    Put("#val2:((_val1-1)*_val6) + _val11");
    Put("#prob:_val2");
    return 1;
}

// Uses the remainder of the position in the slot as a switch on the slot number of set 67.
int CRuleSmithDataAnalysis::MakeSecondHalfGrpTime()
{
    if (!m_pCommon)
        return 0;
    Head(69, "secondHalfGrpTime", "the slot number of a chord in the second half of its slot", 0);
    Put("#val3:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val3)");
    Put("#val4:_thisEvnt.Prob22");
    PutF("#val2:_val4 * %5.2lf%s", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"), kMarginLine);
    Put("#val6:_thisEvnt.Prob72");
    Put("#func2:CQuarnSrchRem( _val6, _val4, &_val8)");
    // The minus 1 lets a chord exactly on the middle count as second half: with a slot of 480 the
    // limit is 239, and a remainder of 240 is above it.
    Put("#val9:(_val4 / 2) - 1");
    Put("#func3:CQuarnSrchValMore( _val8, _val9, &_val10)");
    Put("#val1:_thisEvnt.Prob67");
    Put("#prob:_val10 * _val1");
    return 1;
}

// Searches back for the last chord with a value in set 69 and tests only the distance in time.
// Second halves of neighbouring slots lie at least half a slot apart, so no slot numbers need
// comparing while the group time stays the same.
int CRuleSmithDataAnalysis::MakeNotFirstInSecoHalfGrpTimeChordFirst()
{
    Head(70, "NotFirstInSecoHalfGrpTimeChordFirst",
         "1 when an earlier second-half chord started less than half a slot before", 0);
    Put("#val10:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val10)");
    Put("#val3:_thisEvnt.Prob69");
    Put("#func4:CQuarnSrchBreak( _val3)");
    Put("#val5:_thisEvnt.Prob22");
    Put("#func1:CQuarnSrchProbWrkPre2( 69, _thisEvnt, &_evnt1, &_val1)");
    Put("#val2:_thisEvnt.Time - _evnt1.Time");
    Put("#val4:_val5 / 2");
    Put("#func2:CQuarnSrchValLess( _val2, _val4, &_val6)");
    // The found flag clears the result when no earlier second-half chord exists. With a slot of
    // 480, chords at ticks 250 and 400 are 150 apart, less than 240, so the later one gets 1.
    Put("#prob:_val6*_val1");
    return 1;
}

// Passes on the slot number of set 69 for the first chord only; set 70 clears it for those that
// follow in the same half.
int CRuleSmithDataAnalysis::MakeOffGrpTimeChordFirst()
{
    Head(71, "OffGrpTimeChordFirst", "the slot number of the first chord in the second half of its slot", 0);
    Put("#val3:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val3)");
    Put("#val1:_thisEvnt.Prob69");
    Put("#func2:CQuarnSrchLim( _val1, 0, 1, &_val5)");
    Put("#val4:_thisEvnt.Prob70");
    Put("#prob:_val1 * (1-_val4)");
    return 1;
}

// The slot number when the chord lies within the margin of a point of its
// slot: the start (no centre line) or a quarter, half or three quarters.
int CRuleSmithDataAnalysis::WriteGrpTimePoint(int setNo, const char* name, const char* centre)
{
    if (!m_pCommon)
        return 0;
    Head(setNo, name, "the slot number when the chord lies on this point of its slot", 0);
    Put("#val5:_thisEvnt.Prob127");
    Put("#func3:CQuarnSrchBreak( _val5)");
    Put("#val6:_thisEvnt.Prob22");
    PutF("#val4:_val6 * %5.2lf%s", Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat"), kMarginLine);
    Put("#val3:_thisEvnt.Prob72");
    Put("#val2:_thisEvnt.Prob67");
    // The position already holds one margin, so a chord exactly on the slot start has a remainder
    // of one margin, not 0. Comparing with the margin as both centre and tolerance accepts
    // remainders from 0 to two margins, which means one margin early to one margin late.
    if (!centre) {
        Put("#func4:CQuarnSrchRem( _val3, _val6, &_val7)");
        Put("#func1:CQuarnSrchValCmp( _val7, _val4, _val4, &_val1)");
    } else {
        Put("#func4:CQuarnSrchRem( _val3, _val6, &_val10)");
        // The line passed in must set _val7 from the slot length in _val6 and the margin in _val4,
        // since the comparison below takes _val7 as its centre.
        Put(centre);
        Put("#func1:CQuarnSrchValCmp( _val10, _val7, _val4, &_val1)");
    }
    Put("#func2:CQuarnSrchBreak( _val1)");
    Put("#prob:_val2");
    return 1;
}

int CRuleSmithDataAnalysis::MakeJustGrpTimeChordFirst()
{
    return WriteGrpTimePoint(55, "justGrpTimeChordFirst", nullptr);
}

int CRuleSmithDataAnalysis::MakeOn2qtrGrpTimeChordFirst()
{
    // The second quarter begins one quarter into the slot: with a slot of 480 and a margin of 10
    // the centre is 130, and remainders from 120 to 140 match.
    return WriteGrpTimePoint(56, "on2qtrGrpTimeChordFirst", "#val7:(_val6 / 4) + _val4");
}

int CRuleSmithDataAnalysis::MakeOn3qtrGrpTimeChordFirst()
{
    return WriteGrpTimePoint(57, "on3qtrGrpTimeChordFirst", "#val7:(_val6 / 2) + _val4");
}

int CRuleSmithDataAnalysis::MakeOn4qtrGrpTimeChordFirst()
{
    // Three quarters of a 480 slot are 360; the margin is added because the remainder carries it
    // too.
    return WriteGrpTimePoint(58, "on4qtrGrpTimeChordFirst", "#val7:(_val6 * 3 / 4) + _val4");
}

// The slot of the sets that exist for slots and for half slots: the group
// time or half of it (kept with its fraction), and the margin, the same for
// both.
void CRuleSmithDataAnalysis::PutSlot(int slotVal, int marginVal, bool half)
{
    // Reads Common without a check of its own, so callers that reach this must have tested
    // m_pCommon. They also choose the two script value numbers, which must not clash with others
    // in their text.
    const double divBeat = Common(&C::m_dCommonDivBeat, "m_dCommonDivBeat");
    if (half) {
        PutF("#val%d:(_thisEvnt.Prob22) / 2", slotVal);
        // Multiplying by 2 undoes the halving, so the margin equals the one inside set 72. With a
        // different margin, the slot starts worked out from note time and remainder would be
        // shifted.
        PutF("#val%d:(_val%d * 2) * %5.2lf%s", marginVal, slotVal, divBeat, kMarginLine);
    } else {
        PutF("#val%d:_thisEvnt.Prob22", slotVal);
        PutF("#val%d:_val%d * %5.2lf%s", marginVal, slotVal, divBeat, kMarginLine);
    }
}

// Divides the position by the slot length, drops the fraction and adds 1. Position 1080 with a
// slot of 480 gives 2.25, then 2, then slot 3; with half slots of 240 it gives 4.5, then 4, then
// 5.
int CRuleSmithDataAnalysis::WriteWhichSlot(bool half)
{
    if (!m_pCommon)
        return 0;
    const char* name = half ? "whichHalfGrpTimeChordFirst" : "whichGrpTimeChordFirst";
    const int setNo = half ? 77 : 67;
    Head(setNo, name,
         half ? "the number of the chord's half slot in its measure, from 1"
              : "the number of the chord's slot in its measure, from 1",
         0);
    Put("#val7:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val7)");
    PutSlot(8, 6, half);
    Put("#val4:_thisEvnt.Prob72");
    Put("#val2:_val4 / _val8");
    Put("#func3:CQuarnSrchInt( _val2, &_val9)");
    Put("#val5:_val9 + 1");
    Put("#prob:_val5");
    return 1;
}

int CRuleSmithDataAnalysis::MakeWhichGrpTimeChordFirst() { return WriteWhichSlot(false); }

int CRuleSmithDataAnalysis::MakeWhichHalfGrpTimeChordFirst() { return WriteWhichSlot(true); }

int CRuleSmithDataAnalysis::WriteNotFirstInSlot(bool half)
{
    // Only the half form calls PutSlot and so reads Common; the full form can be written without
    // it.
    if (half && !m_pCommon)
        return 0;
    const char* name = half ? "NotFirstInHalfGrpTimeChordFirst" : "NotFirstInGrpTimeChordFirst";
    const int setNo = half ? 74 : 64;
    Head(setNo, name,
         half ? "1 when the chord before lies in the same half slot" : "1 when the chord before lies in the same slot",
         0);
    Put("#val10:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val10)");
    if (half) {
        PutSlot(8, 7, true);
    } else {
        // The two spaces before 0.02 match what %5.2lf prints for that number, so the line looks
        // like the margin lines of the other sets.
        Put("#val8:_thisEvnt.Prob22");
        // A fixed text, whatever the Common margin: nothing reads this value.
        Put("#val7:_val8 *  0.02");
    }
    Put("#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val1)");
    Put("#val2:_thisEvnt.Time - _evnt1.Time");
    // Slot numbers start again in every measure, so equal numbers alone could join slot 1 of two
    // measures. Requiring less than one slot between the chords rules that out for measures longer
    // than a slot.
    Put("#func4:CQuarnSrchValLess( _val2, _val8, &_val3)");
    Put("#func7:CQuarnSrchBreak( _val3)");
    Put("#val4:_thisEvnt.Prob72");
    Put("#val12:_val4 / _val8");
    Put("#func1:CQuarnSrchInt( _val12, &_val6)");
    Put("#val5:_evnt1.Prob72");
    // The earlier position is divided by this chord's slot length, not its own, so both numbers
    // refer to one grid even where the group time changes.
    Put("#val13:_val5 / _val8");
    Put("#func2:CQuarnSrchInt( _val13, &_val9)");
    Put("#func5:CQuarnSrchValCmp( _val6, _val9, 0, &_val11)");
    Put("#prob:_val11");
    return 1;
}

int CRuleSmithDataAnalysis::MakeNotFirstInGrpTimeChordFirst() { return WriteNotFirstInSlot(false); }

int CRuleSmithDataAnalysis::MakeNotFirstInHalfGrpTimeChordFirst() { return WriteNotFirstInSlot(true); }

// Works out the start of the chord's slot in absolute ticks, moves on by one and two slots, and
// asks for notes between those points.
int CRuleSmithDataAnalysis::WriteIsNextSlot(bool half)
{
    if (!m_pCommon)
        return 0;
    const char* name = half ? "isNextHalfGrpTimeChordFirst" : "isNextGrpTimeChordFirst";
    const int setNo = half ? 75 : 65;
    Head(setNo, name,
         half ? "1 when some note starts within the next half slot" : "1 when some note starts within the next slot",
         0);
    Put("#val6:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val6)");
    PutSlot(1, 2, half);
    Put("#val3:_thisEvnt.Prob72");
    Put("#func4:CQuarnSrchRem( _val3, _val1, &_val12)");
    // Adding the margin matches what set 72 holds, so taking off the remainder lands on the slot
    // start. In a measure starting at tick 0, a chord at 700 with margin 10 and slot 480 gives 700
    // + 10 - 230 = 480.
    Put("#val13:_thisEvnt.Time + _val2 - _val12");
    Put("#val4:_val13 + _val1");
    Put("#val5:_val4 + _val1");
    // Both ends move back by the margin so that a note struck slightly early belongs to the slot
    // it leads into. For the chord at 700 the window runs from 950 to 1430.
    Put("#val7:_val4 - _val2");
    Put("#val8:_val5 - _val2");
    Put("#func2:CQuarnSrchWrkTime( _val7, _val8, &_val9)");
    Put("#func3:CQuarnSrchGetBit( _val9, 0, &_val10)");
    Put("#prob:_val10");
    return 1;
}

int CRuleSmithDataAnalysis::MakeIsNextGrpTimeChordFirst() { return WriteIsNextSlot(false); }

int CRuleSmithDataAnalysis::MakeIsNextHalfGrpTimeChordFirst() { return WriteIsNextSlot(true); }

// Tests whether the following chord comes after the start of the next slot, then multiplies that
// switch by the next slot's number. The meter is needed only to let that number wrap at the end of
// the measure.
int CRuleSmithDataAnalysis::WriteSyncoSlot(bool half)
{
    if (!m_pCommon)
        return 0;
    const char* name = half ? "syncoHalfGrpTimeChordFirst" : "syncoGrpTimeChordFirst";
    const int setNo = half ? 76 : 66;
    Head(setNo, name,
         half ? "the number of the next half slot when the chord is held or rests across its start"
              : "the number of the next slot when the chord is held or rests across its start",
         0);
    Put("#val7:_thisEvnt.Prob127");
    Put("#func3:CQuarnSrchBreak( _val7)");
    PutSlot(6, 2, half);
    Put("#val3:_thisEvnt.Prob72");
    Put("#func4:CQuarnSrchRem( _val3, _val6, &_val11)");
    Put("#val12:_thisEvnt.Time + _val2 - _val11");
    // Slots compare the next chord with the next slot's start plus the
    // margin, half slots with the start itself.
    Put(half ? "#val4:_val12 + _val6" : "#val4:_val12 + _val6 + _val2");
    Put("#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val8)");
    Put("#func2:CQuarnSrchOnTimeMore( _evnt1, _val4, &_val5)");
    // A chord with no chord after it counts as held across the slot start.
    Put("#val9:_val5 + (1-_val8)");
    // The meter is looked up with the margin added, so a chord just before a meter change uses the
    // measure that set 72 placed it in.
    Put("#val14:_thisEvnt.Time + _val2");
    Put("#func6:CQuarnSrchMstrMeter(_val14,&_val15,&_val16)");
    Put("#func7:CQuarnSrchPow(2,_val16,&_val17)");
    Put("#val18:1920/_val17");
    Put("#val19:_val18*_val15");
    // This is the number of slots in the measure, from beat length times the upper number of the
    // meter: 480 * 4 / 480 = 4 in 4/4 with a slot of 480.
    Put("#val20:_val19/_val6");
    Put("#val1:(_val3 / _val6) + 1");
    Put("#func5:CQuarnSrchInt( _val1, &_val10)");
    Put("#func8:CQuarnSrchRem(_val10,_val20,&_val21)");
    // The remainder makes the last slot lead back to 1: with four slots, slot 2 gives 2 + 1 = 3
    // and slot 4 gives 0 + 1 = 1.
    Put("#val13:_val21 + 1");
    Put("#prob:_val9 * _val13");
    return 1;
}

int CRuleSmithDataAnalysis::MakeSyncoGrpTimeChordFirst() { return WriteSyncoSlot(false); }

int CRuleSmithDataAnalysis::MakeSyncoHalfGrpTimeChordFirst() { return WriteSyncoSlot(true); }

// The slot form of set 28, using only results of other sets and therefore no Common value. All
// four set numbers must come from the same grid, or the slot number and the switches would speak
// of different slots.
int CRuleSmithDataAnalysis::WriteOnSlot(bool half)
{
    const char* name = half ? "OnHalfGrpTimeChordFirst" : "OnGrpTimeChordFirst";
    const int setNo = half ? 78 : 68;
    // The slot number, first-in-slot, syncopation and next-slot sets of the
    // same grid.
    const int which = half ? 77 : 67, notFirst = half ? 74 : 64, synco = half ? 76 : 66, isNext = half ? 75 : 65;
    Head(setNo, name,
         half ? "the half-slot number of the first chord of a half slot not reached by a syncopation"
              : "the slot number of the first chord of a slot not reached by a syncopation",
         0);
    Put("#val7:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val7)");
    PutF("#val1:_thisEvnt.Prob%d", which);
    PutF("#val13:_thisEvnt.Prob%d", notFirst);
    // Clears the slot number for a chord that is not the first in its slot.
    Put("#val4:_val1*(1-_val13)");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val14)");
    PutF("#val12:_evnt1.Prob%d", synco);
    PutF("#val9:_evnt1.Prob%d", isNext);
    // The syncopation sets hold slot numbers, so they are limited to 0 or 1 before serving as a
    // factor.
    Put("#func2:CQuarnSrchLim( _val12, 0, 1, &_val11)");
    // Drops the chord only if the one before was held over a slot start and some note starts in
    // that next slot. When the next slot stays empty, this chord lies further on and keeps its
    // number.
    Put("#val10:1 - (_val11*_val9)");
    Put("#val5:_val4 * _val10");
    Put("#prob:_val5");
    return 1;
}

int CRuleSmithDataAnalysis::MakeOnGrpTimeChordFirst() { return WriteOnSlot(false); }

int CRuleSmithDataAnalysis::MakeOnHalfGrpTimeChordFirst() { return WriteOnSlot(true); }

// Sets 73 and 79 differ only in the slot length.
int CRuleSmithDataAnalysis::WriteNextIsSame(bool half)
{
    if (!m_pCommon)
        return 0;
    const char* name = half ? "nextIsSameHalfGrpTimeChordFirst" : "nextIsSameGrpTimeChordFirst";
    const int setNo = half ? 79 : 73;
    Head(setNo, name,
         half ? "1 when another note starts within the chord's half slot"
              : "1 when another note starts within the chord's slot",
         0);
    Put("#val6:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val6)");
    PutSlot(1, 2, half);
    Put("#val3:_thisEvnt.Prob72");
    Put("#func4:CQuarnSrchRem( _val3, _val1, &_val12)");
    Put("#val13:_thisEvnt.Time + _val2 - _val12");
    Put("#val4:_val13 + _val1");
    // The window opens one margin after the chord, which keeps its own notes and those struck
    // almost together with it from counting as another note.
    Put("#val7:_thisEvnt.Time + _val2");
    // The window closes one margin before the next slot, where early notes already belong to that
    // slot. A chord at 500 with margin 10 and slot 480 searches from 510 to 950.
    Put("#val8:_val4 - _val2");
    Put("#func2:CQuarnSrchWrkTime( _val7, _val8, &_val9)");
    Put("#func3:CQuarnSrchGetBit( _val9, 0, &_val10)");
    Put("#prob:_val10");
    return 1;
}

int CRuleSmithDataAnalysis::MakeNextIsSameGrpTimeChordFirst() { return WriteNextIsSame(false); }

int CRuleSmithDataAnalysis::MakeNextIsSameHalfGrpTimeChordFirst() { return WriteNextIsSame(true); }
