// The sets of a Lumo bass line: set 240 mutes every picked note but the
// plain ones on unit heads, set 241 makes a short note after a note dead,
// set 242 marks the pulls of a slap line, set 243 cuts a running note at
// the swung back of its unit and fills the rest with a dead note after a
// leap, set 245 repeats the slap stop's Prob where it shortened nothing,
// set 246 would stop the string after notes on strong beats (its text ends
// before any Prob), and set 248 stops the string with a soft dead note
// after every note not followed closely on its string or key. Created
// stops follow the tempo: milliseconds times tempo over 125.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

namespace {

using Lines = const char* const[];

// Expects the bar length in _val14, the unit in _val50 and _val53 and the tolerance in _val51, all
// written first by MakeLumoPickBassMuteSrch. With a unit of 240 and a tolerance of 24 the length
// limits are 199 and 265 ticks. The tolerance is added before the remainders so that an early note
// does not wrap to the end of the unit before: 470 gives 494, then 14, which is within 24 of 24,
// where 470 alone would leave 230. A break on 0 ends the set, so the plain notes keep their
// register 6.
constexpr Lines kPickMute = {
    "; the previous chord head's key repeated",
    "#func13:CQuarnSrchProbWrkPre2( 127, _thisEvnt , &_evnt2, &_val9)",
    "#val4:_thisEvnt.Key",
    "#val5:_evnt2.Key",
    "#func12:CQuarnSrchValCmp(_val4,_val5,0,&_val6)",
    "; the note lasts about one unit",
    "#val27:(_val53 * 5 / 6) - 1",
    "#val29:_val53 + _val51 + 1",
    "#func3:CQuarnSrchDurMore( _thisEvnt, _val27, &_val28)",
    "#func4:CQuarnSrchDurLess( _thisEvnt, _val29, &_val30)",
    "#val31:_val28 * _val30",
    "; on a unit head",
    "#func5:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val15)",
    "#val16:_val15 + _val51",
    "#func6:CQuarnSrchRem( _val16, _val14, &_val17)",
    "#func7:CQuarnSrchRem( _val17, _val50, &_val18)",
    "#func8:CQuarnSrchValCmp( _val18, _val51, _val51, &_val21)",
    "; a new key on a unit head lasting a unit stays plain",
    "#val7:1 - (_val21 * _val31 * (1 - _val6))",
    "#func16:CQuarnSrchBreak( _val7)",
    "#prob:1",
    "#func15:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 2)",
};

// Ends the set where bit 8 of register 9 is set on the note, as the inverted bit gives the break a
// 0.
constexpr Lines kNotJoinedFirst = {
    "#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val12)",
    "#val13:1 - _val12",
    "#func11:CQuarnSrchBreak( _val13)",
};
// Judges from the current note but writes to the one after it, _evnt1. The exception needs both
// halves: keys 40, 47, 43 rise by 7 and fall by 4, so _val9 is 0 and the set ends; in 40, 44, 40
// the rise is not more than 4 and the short note goes dead. The length threshold _val4 and the
// tolerance _val51 must be set beforehand. Marking _evnt1 as searched for 248, 247 and 246 keeps
// those sets from judging a note that is already dead.
constexpr Lines kDeadShort = {
    "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )",
    "#func14:CQuarnSrchBreak( _val90)",
    "#sub17( _evnt1,_val51, &_evnt2, &_val91 )",
    "; a leap up of more than four semitones that falls back after it stays",
    "#val6:_evnt1.Key - _thisEvnt.Key",
    "#func15:CQuarnSrchValMore( _val6, 4, &_val7)",
    "#val10:_evnt1.Key - _evnt2.Key",
    "#func16:CQuarnSrchValMore( _val10, 0, &_val8)",
    "#val9:1 - (_val7 * _val8)",
    "#func1:CQuarnSrchValLess( _evnt1.Dur, _val4, &_val5)",
    "#func2:CQuarnSrchBreak( _val5)",
    "#func4:CQuarnSrchBreak( _val9)",
    "#val11:_val9 * _val5",
    "#prob:_val11",
    "; the dead note gets no stop or dump of its own",
    "#func7:CQuarnSrchSetSearched( _val11, _evnt1, 248)",
    "#func9:CQuarnSrchSetSearched( _val11, _evnt1, 247)",
    "#func8:CQuarnSrchSetSearched( _val11, _evnt1, 246)",
    "#func3:CQuarnSrchPutNoteInfoType( _val11, _evnt1, 6, 1)",
};

// The constant gap _val8 and the longest stop _val10, in milliseconds, as
// ticks at the tempo: _val20 and _val11.
constexpr Lines kStopTimes = {
    "#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)",
    "#val20:_val8 * (_val9 / 125)",
    "#val11:_val10 * (_val9 / 125)",
};
// With the gap _val12 to the following note (_val90 found): the stop
// length _val15 (the longest stop without a following note or past it,
// the gap between the constant gap and it, else 0), and _val17, 0 where
// a note follows within the constant gap.
constexpr Lines kStopLength = {
    "#func30:CQuarnSrchValMore( _val12, _val20, &_val13)",
    "#func31:CQuarnSrchValMore( _val12, _val11, &_val14)",
    "#val15:((1 - _val90) * _val11) + (_val90 * (_val13 * (1 - _val14)) * _val12) + (_val90 * _val14 * _val11)",
    "#val16:_val90 * (1 - _val13)",
    "#val17:1 - _val16",
};

// The form 1 - (1 - a) * (1 - b) is an OR on flags of 0 and 1. With _val29 at 1 the selection
// takes its third argument, _val28, so Prob78 and Prob76 decide: numbers 3 and 2 give flags 1 and
// 0, hence 1, and the set goes on, while 4 and 2 give 0 and end it. kBackBeatRest reads _val29
// again for its gap limit.
constexpr Lines kBackBeat = {
    "#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val1)",
    "#val2:1 - _val1",
    "#func2:CQuarnSrchBreak( _val2)",
    "; an odd group-time or half-group-time number, plain or syncopated",
    "#val18:_thisEvnt.Prob68",
    "#val19:_thisEvnt.Prob66",
    "#func3:CQuarnSrchRem( _val18, 2, &_val21)",
    "#func4:CQuarnSrchRem( _val19, 2, &_val22)",
    "#val23:1 - ((1 - _val21) * (1 - _val22))",
    "#val24:_thisEvnt.Prob78",
    "#val25:_thisEvnt.Prob76",
    "#func5:CQuarnSrchRem( _val24, 2, &_val26)",
    "#func6:CQuarnSrchRem( _val25, 2, &_val27)",
    "#val28:1 - ((1 - _val26) * (1 - _val27))",
    "#val29:1",
    "#func11:CQuarnSrchSelSw( _val29, _val23, _val28, &_val30)",
    "#func7:CQuarnSrchBreak( _val30)",
};
// _val12 is the following note's start less the end of this one, from registers 0 (start) and 1
// (length): a start of 480 after a note at 0 lasting 400 leaves 80. The following start is read on
// condition of _val90, so kStopLength weighs _val12 by that same flag.
constexpr Lines kBackBeatGap = {
    "#sub18( _thisEvnt,_val51,_val5, &_evnt1, &_val90 )",
    "#func8:CQuarnSrchGetNoteInfoType( _val90, _evnt1, 0, &_val35)",
    "#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val36)",
    "#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val37)",
    "#val12:_val35 - (_val36 + _val37)",
};
// With _val29 at 1, a unit of 240 and a tolerance ratio of 0.16, the limit _val31 is 60 - 38.4 =
// 21.6 ticks. It needs _val29 from kBackBeat and _val12 from kBackBeatGap, so both are written
// earlier in the set.
constexpr Lines kBackBeatRest = {
    "#func12:CQuarnSrchGetGen( _thisEvnt, &_val61)",
    "; the gap must be longer than a quarter of the group time less the tolerance",
    "#val31:((((1 - _val29) * _val50) + (_val29 * _val50 / 2)) / 2) - _val51",
    "#func13:CQuarnSrchValMore( _val12, _val31, &_val32)",
    "#func14:CQuarnSrchBreak( _val32)",
    "; the stop is switched off here: the set never gives a Prob",
    "#func15:CQuarnSrchBreak( 0)",
    "#val7:_val17",
    "#prob:_val7",
    "#func16:CQuarnSrchSetSearched( _val7, _thisEvnt, 248)",
    "#func18:CQuarnSrchSetSearched( _val7, _thisEvnt, 247)",
};

// The same bit test as kNotJoinedFirst, but its flag is kept in _val5, which MakeBassFngrDmp
// multiplies into the Prob.
constexpr Lines kDumpGap = {
    "#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val4)",
    "#val5:1 - _val4",
    "#func2:CQuarnSrchBreak( _val5)",
};
// Shrinks the gap by the next chord head's Prob22 times its Prob244. A gap of 80 before a head
// with a unit of 240 and a Prob244 of 0.25 becomes 20; a Prob244 of 0 leaves it whole. kStopLength
// then works on the reduced _val12, so the two stops do not overlap. _val21, the note's length,
// later serves as the start offset of the created note.
constexpr Lines kDumpNext = {
    "#sub18( _thisEvnt,_val51,_val24, &_evnt1, &_val90 )",
    "#func3:CQuarnSrchGetNoteInfoType( _val90, _evnt1, 0, &_val18)",
    "#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val19)",
    "#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val21)",
    "; the room the slap stop before the next chord head takes",
    "#func7:CQuarnSrchProbWrkNext2( 127, _thisEvnt , &_evnt2, &_val1)",
    "#val2:_evnt2.Prob244",
    "#val3:_evnt2.Prob22",
    "#val31:_val3 * _val2",
    "#val12:_val18 - (_val19 + _val21) - _val31",
    "#func6:CQuarnSrchGetGen( _thisEvnt, &_val61)",
};

} // namespace

// The range 81 to 120 stands unless an owner set exists and its Lumo group returns 0. The pair is
// read into locals first, so a failing call leaves both defaults in place.
void CRuleSmithDataStroke::DeadWindow(int& low, int& high) const
{
    low = 81;
    high = 120;
    CRuleSmithParamSet* owner = OwnerSet(*this);
    if (!owner)
        return;
    signed char min = 0, max = 0;
    if (owner->Lumo().GetVeloDead(&min, &max) != 0)
        return;
    low = min;
    high = max;
}

// Falls back to 5 strings without an owner set; set 242 writes the number into _val88.
int CRuleSmithDataStroke::BassGenNum() const
{
    CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->Fingering().GenNum() : 5;
}

// reg, velo and top are register numbers, while low and high are plain velocities. The text maps 1
// to low and 127 to the value held in the top register; high appears in the text's comment alone.
// With low 81 and 114 in the top register, velocity 64 becomes 63 * 33 / 126 + 81 = 97.5.
void CRuleSmithDataStroke::PutDeadVelo(int reg, int velo, int top, int low, int high)
{
    PutF("; Norm:1-127 DEAD:%d-%d", low, high);
    PutF("#val%d:((_val%d - 1) * (_val%d - %d) / 126) + %d", reg, velo, top, low, low);
}

// Writes text that shifts the open keys in _val1 to _val6 by the string count, which is known when
// the set is evaluated, not here. genNum, flags and keys are register numbers, and firstFunc
// starts a run of four function numbers.
void CRuleSmithDataStroke::PutOpenKeys(int genNum, const int (&flags)[4], const int (&keys)[6], int firstFunc)
{
    // One flag for each string count from 6 down to 3, so at most one is 1; with another count all
    // four are 0 and so is every key.
    for (int m = 0; m < 4; ++m)
        PutF("#func%d:CQuarnSrchValCmp( _val%d, %d, 0, &_val%d)", firstFunc + m, genNum, 6 - m, flags[m]);
    // With n strings the instrument's string g sits in slot g + 6 - n; a
    // slot past the sixth gives no key.
    for (int g = 0; g < 6; ++g) {
        std::string sum;
        // Term m reads the key m slots further on and counts for 6 - m strings. For slot 4, from
        // 0, the sum is _val5 times the first flag plus _val6 times the second, so five strings
        // give _val6; slot 5 has just the six-string term and gives 0 there.
        for (int m = 0; m < 4 && g + m < 6; ++m)
            sum += std::string(sum.empty() ? "" : " + ") + "(_val" + std::to_string(g + m + 1) + " * _val" +
                   std::to_string(flags[m]) + ")";
        PutF("#val%d:%s", keys[g], sum.c_str());
    }
}

// Returns text for the key argument of a created note, a number or the expression passed in. The
// callers use c_str() within the same PutF call, while the returned temporary is still alive.
std::string CRuleSmithDataStroke::DeadKey(const char* key) const
{
    return m_bLumoSlapDeadKey ? std::to_string(m_cLumoSlapDeadKey) : std::string(key);
}

int CRuleSmithDataStroke::MakeLumoPickBassMuteSrch()
{
    // Tested before Head, so that a missing Common group leaves no half-written set; the chord
    // tolerance has no fallback here.
    if (!m_pCommon)
        return 0;
    Head(240, "LumoPickBassMuteSrch", 0);
    Put(";");
    Put("; Pick bass: every note mutes but a new key on a unit head that lasts about one unit.");
    Put(";");
    // The denominator comes as a power of two: 6/8 gives 6 and 3, so _val12 is 8, a beat is 1920 /
    // 8 = 240 ticks and the bar in _val14 is 1440.
    Put("#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)");
    Put("#func2:CQuarnSrchPow(2,_val11,&_val12)");
    Put("#val13:1920 / _val12");
    Put("#val14:_val13 * _val10");
    Put("#val50:_thisEvnt.Prob22");
    PutF("#val51:_val50 * %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    Put("#val53:_val50");
    PutLines(kPickMute);
    return 1;
}

int CRuleSmithDataStroke::MakeBassFngrDmpShort()
{
    Head(241, "BassFngrDmpShort", 0);
    Put(";");
    Put("; Finger bass: a short note after this one becomes a dead note.");
    Put(";");
    PutLines(kNotJoinedFirst);
    Put("#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)");
    Put("#val15:1 - _val14");
    Put("#func13:CQuarnSrchBreak( _val15)");
    Put("; the threshold: swing ratio times stop ratio of the group time");
    Put("#val1:_thisEvnt.Prob22");
    PutF("#val2:%5.2lf", Finite(m_dLumoBassSwingRatio, "m_dLumoBassSwingRatio"));
    PutF("#val3:%5.2lf", Finite(m_dLumoBassStopRatio, "m_dLumoBassStopRatio"));
    // A unit of 240 with a swing ratio of 0.66 and a stop ratio of 0.5 gives 79.2 ticks; a
    // following note shorter than this can go dead.
    Put("#val4:_val1 * _val2 * _val3");
    // Unlike set 240, this set is still written without a Common group, with 0.16 as the ratio.
    PutF("#val51:_val1 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.16));
    PutLines(kDeadShort);
    return 1;
}

int CRuleSmithDataStroke::MakeBassFngrStopBackBeat()
{
    Head(246, "BassFngrStopBackBeat", 0);
    Put(";");
    Put("; Finger bass stop after notes on strong beats, kept switched off.");
    Put(";");
    // The set ends every evaluation before its Prob (see kBackBeatRest), so
    // it never adds a stop; the statements after that stay as they are.
    Put("#val5:1");
    PutF("#val8:%5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonCnstGap, "m_dCommonCnstGap", 20.0));
    PutF("#val10:%d", static_cast<int>(m_ulLumoBassMaxMuteLen));
    PutLines(kBackBeat);
    // At 1920 ticks to the whole note a millisecond is tempo / 125 ticks: at tempo 120 a gap of 20
    // ms becomes 19.2 ticks and a stop of 100 ms becomes 96. _val8 and _val10 must already hold
    // the milliseconds.
    PutLines(kStopTimes);
    Put("#val50:_thisEvnt.Prob22");
    PutF("#val51:_val50 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.16));
    PutLines(kBackBeatGap);
    // With a constant gap of 19.2 and a longest stop of 96, a gap of 60 gives a stop of 60, a gap
    // of 300 gives 96, and a gap of 10 gives 0 with _val17 at 0. Without a following note the stop
    // is 96.
    PutLines(kStopLength);
    PutLines(kBackBeatRest);
    PutF("#exp1:_val7:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val37, _val15, %s, 116, _val61)",
         DeadKey("_thisEvnt.Key").c_str());
    return 1;
}

int CRuleSmithDataStroke::MakeBassFngrDmp()
{
    int low = 0, high = 0;
    DeadWindow(low, high);
    Head(248, "BassFngrDmp", 0);
    Put(";");
    Put("; Finger bass dump: a soft dead note stops the string after a note that nothing");
    Put("; follows closely on its string or key.");
    Put(";");
    PutF("#val8:%5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonCnstGap, "m_dCommonCnstGap", 20.0));
    PutF("#val10:%d", static_cast<int>(m_ulLumoBassMaxMuteLen));
    Put("#val24:1");
    // The velocity a dump reaches after a note at 127; PutDeadVelo below is given this register,
    // 6, as its top.
    PutF("#val6:%d", m_cLumoFngrDumpVelo);
    PutLines(kDumpGap);
    PutLines(kStopTimes);
    Put("#val50:_thisEvnt.Prob22");
    PutF("#val51:_val50 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.16));
    PutLines(kDumpNext);
    // Must follow both kStopTimes, which supplies the limits in ticks, and kDumpNext, which
    // supplies _val12 and _val90.
    PutLines(kStopLength);
    Put("#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val22)");
    PutDeadVelo(23, 22, 6, low, high);
    // Becomes 0 where another note follows within the constant gap; the same value switches the
    // created note.
    Put("#val7:_val17 * _val5");
    Put("#prob:_val7");
    // The dead note starts _val21 after the played one, which is where that note ends, lasts
    // _val15 and stays on its string, _val61.
    PutF("#exp1:_val7:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val21, _val15, %s, _val23, _val61)",
         DeadKey("_thisEvnt.Key").c_str());
    return 1;
}

namespace {

// Leaves the unit in _val50 for the caller, which scales it into _val51 before kPullChord needs
// the tolerance.
constexpr Lines kPull = {
    "#func43:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val89)",
    "#val96:1 - _val89",
    "#func44:CQuarnSrchBreak( _val96)",
    "#val50:_thisEvnt.Prob22",
};
// Both ways to a pull require one of the two highest strings (_val43). A rise from key 43 to 50 is
// not less than 6, so _val103 is 1 and the Prob is 1. A next note at key 52 within four frets
// rises by just 2, but the set's own Prob on the note before makes _val102 1, and _val45 + _val102
// gives 2. A leap that also follows a pull closely gives 2 as well.
constexpr Lines kPullChord = {
    "#val48:_thisEvnt.Prob127",
    "#func18:CQuarnSrchBreak( _val48)",
    "; the swing rate, the open strings and the next onset, kept for reference",
    "#val115:_thisEvnt.Prob95",
    "#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )",
    "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )",
    "#sub10( _thisEvnt, _evnt1,_val50, &_val92 )",
    "#evnt3:_thisEvnt.WrkPre",
    "#func20:CQuarnSrchGetGen( _thisEvnt, &_val61)",
    "#func21:CQuarnSrchGetPos( _thisEvnt, &_val62)",
    "#func22:CQuarnSrchGetGen( _evnt3, &_val32)",
    "#func23:CQuarnSrchGetPos( _evnt3, &_val33)",
    "; on one of the two highest strings",
    "#func26:CQuarnSrchValLess( _val61, 2, &_val43)",
    "; reached by a leap of six semitones or more",
    "#val26:6",
    "#val40:_thisEvnt.Key - _evnt3.Key",
    "#func27:CQuarnSrchValLess( _val40, _val26, &_val41)",
    "; or after a pull within four frets",
    "#val99:_evnt3.Prob242",
    "#func28:CQuarnSrchValMore( _val99, 0, &_val100)",
    "#func53:CQuarnSrchValCmp(_val62,_val33, 4,&_val101)",
    "#val102:_val100 * _val101 * _val43",
    "#val103:_val43 * (1 - _val41)",
    "#val45:1 - ((1 - _val103) * (1 - _val102))",
    "#val60:_val45 + _val102",
    "#prob:_val60",
};

constexpr Lines kRunningHead = {
    "#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)",
    "#func2:CQuarnSrchPow(2,_val11,&_val12)",
    "#val13:1920 / _val12",
    "#val14:_val13 * _val10",
    "#val50:_thisEvnt.Prob22",
};
// With a unit of 240, a Prob95 of 66 and a Prob99 equal to the unit, the swung back _val22 lies at
// 158.4. A constant gap of 19.2 cuts the note to 139.2 (_val23), and the dead note lasts half the
// remainder, 40.8 (_val25). Multiplying the leaps by _val90 makes them 0 when no note follows.
// _val8, _val14, _val50 and _val51 must be set before.
constexpr Lines kRunning = {
    "#val53:_val50",
    "#sub17( _thisEvnt,_val51, &_evnt2, &_val90 )",
    "#val39:_thisEvnt.Prob99 - _val50",
    "; on a unit head, lasting about one unit",
    "#val27:(_val53 * 5 / 6) - 1",
    "#val29:_val53 + _val51 + 1",
    "#func3:CQuarnSrchDurMore( _thisEvnt, _val27, &_val28)",
    "#func4:CQuarnSrchDurLess( _thisEvnt, _val29, &_val30)",
    "#val31:_val28 * _val30",
    "#func5:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val15)",
    "#val16:_val15 + _val51",
    "#func6:CQuarnSrchRem( _val16, _val14, &_val17)",
    "#func7:CQuarnSrchRem( _val17, _val50, &_val18)",
    "#func8:CQuarnSrchValCmp( _val18, _val51, _val51, &_val21)",
    "#val7:_val21 * _val31",
    "#func9:CQuarnSrchBreak( _val7)",
    "#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)",
    "#val20:_val8 * (_val9 / 125)",
    "; a pull-off to the open string",
    "#func10:CQuarnSrchGetGen( _thisEvnt, &_val61)",
    "#func11:CQuarnSrchGetPos( _thisEvnt, &_val62)",
    "#func12:CQuarnSrchGetGen( _evnt2, &_val63)",
    "#func13:CQuarnSrchGetPos( _evnt2, &_val64)",
    "#func14:CQuarnSrchValMore( _val62, _val64, &_val67)",
    "#func15:CQuarnSrchValCmp( _val61, _val63, 0, &_val68)",
    "#func16:CQuarnSrchValCmp( _val64, 0, 0, &_val69)",
    "#val70:_val67 * _val68 * _val69",
    "; the note ends at the swung back of its unit; the dead note fills half the rest",
    "#val19:_thisEvnt.Prob95 / 100",
    "#val22:(_val53 * _val19) - _val39",
    "#val23:_val22 - _val20",
    "#val25:(_val53 - _val22) / 2",
    "; leaps up and down",
    "#val26:(_evnt2.Key - _thisEvnt.Key) * _val90",
    "#val32:(_thisEvnt.Key - _evnt2.Key) * _val90",
};
// Taking the pull-off out of the downward leaps keeps one note from getting two dead notes. The
// cut note must stay longer than 0.54 of the unit: for 240 the limit is 129.6, so a length of
// 139.2 passes and 124.8 ends the set.
constexpr Lines kRunningTail = {
    "#val35:_val34 * (1 - _val70)",
    "#val40:_val53 *  0.54",
    "#func23:CQuarnSrchValMore( _val23, _val40, &_val41)",
    "#func24:CQuarnSrchBreak( _val41)",
    "#func25:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val43)",
};
// The three cases exclude each other, so their sum works as one flag. A pull-off puts the dead
// note on the following note's key and string, a leap on the note's own. Marking the note as
// searched for 248 and 247 keeps the dump from stopping it a second time.
constexpr Lines kRunningNotes = {
    "#val36:_val70 + _val33 + _val35",
    "#prob:_val36",
    "#func18:CQuarnSrchPutNoteInfoType( _val36, _thisEvnt, 1, _val23)",
    "#exp1:_val70:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val22, _val25, _evnt2.Key, _val44, _val63)",
    "#exp2:_val33:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val22, _val25, _thisEvnt.Key, _val44, _val61)",
    "#exp3:_val35:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val22, _val25, _thisEvnt.Key, _val44, _val61)",
    "#func21:CQuarnSrchSetSearched( _val36, _thisEvnt, 248)",
    "#func22:CQuarnSrchSetSearched( _val36, _thisEvnt, 247)",
};

} // namespace

int CRuleSmithDataStroke::MakeIsSlapBassPull()
{
    if (!m_pCommon)
        return 0;
    Head(242, "isSlapBassPull", 0);
    Put(";");
    Put("; Slap bass pulls: 1 for a pull by a leap to a high string, 2 for one in a run.");
    Put(";");
    PutF("#val88: %d", BassGenNum());
    PutLines(kPull);
    PutF("#val51:_val50 * %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    PutLines(kPullChord);
    return 1;
}

int CRuleSmithDataStroke::MakeGroovRunningBass()
{
    int low = 0, high = 0;
    DeadWindow(low, high);
    Head(243, "groovRunningBass", 0);
    Put(";");
    Put("; Running bass: a note a unit long ends at the swung back of its unit, and a dead");
    Put("; note fills the rest after a leap or before a pull-off to the open string.");
    Put(";");
    PutF("#val8:%5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonCnstGap, "m_dCommonCnstGap", 20.0));
    Put("#val42:114");
    PutLines(kRunningHead);
    PutF("#val51:_val50 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.16));
    PutLines(kRunning);
    // The comparison is strict: with a condition of 4 a leap of 5 semitones counts and one of 4
    // does not. kRunningTail reads _val34 and so has to come after.
    PutF("#func19:CQuarnSrchValMore( _val26, %d, &_val33)", m_cLumoJumpKeyCond);
    PutF("#func20:CQuarnSrchValMore( _val32, %d, &_val34)", m_cLumoJumpKeyCond);
    PutLines(kRunningTail);
    PutDeadVelo(44, 43, 42, low, high);
    PutLines(kRunningNotes);
    return 1;
}

int CRuleSmithDataStroke::MakePreDurIsNoChangeGroovSlapBass()
{
    Head(245, "PreDurIsNoChangeGroovSlapBass", 0);
    Put(";");
    Put("; Set 244's Prob where it shortened no earlier note for its stop.");
    Put(";");
    // Set 244's Prob passes through unchanged, so a note with 0 there gets 0 here.
    Put("#val1:_thisEvnt.Prob244");
    Put("#prob:_val1");
    return 1;
}
