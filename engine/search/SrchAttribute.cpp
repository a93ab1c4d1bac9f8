/*
 * Answers one yes-or-no question about a note per class, from operands the rule text supplies.
 * Most tests hand AnswerFrom a small predicate that gets the event and the numbers after it, v[0]
 * being I2 and v[1] I3. The run test reads its own operands, because it has limits to check before
 * Answer runs its predicate. The start and end time tests share CompareTime, since their I2 may be
 * a number or a position text. Operand failures gather in one result, so a test reads its operands
 * before it compares anything.
 */
#include "engine/search/SrchAttribute.h"

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

// |v| as the 32-bit value the comparisons use (the most negative value stays).
uint32_t Magnitude(LONG v) { return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v); }

// Keeps the low eight bits, so an operand outside 0 to 255 wraps: 300 compares as 44 and -1 as
// 255.
BYTE AsByte(LONG v) { return static_cast<BYTE>(static_cast<uint32_t>(v)); }

} // namespace

bool SrchInTickBand(LONGLONG ticks, LONG centre, LONG width)
{
    const uint32_t c = static_cast<uint32_t>(centre), w = Magnitude(width);
    // The band stops at 0 instead of wrapping: centre 100 with width 240 gives 0 to 340, and width
    // -240 gives the same band.
    const uint32_t low = c > w ? c - w : 0u;
    const uint32_t high = c + w;
    const uint64_t u = static_cast<uint64_t>(ticks);
    // A negative tick count has high bits set too, so it is refused here, before the cut to 32
    // bits could make it look like a valid small or large count.
    if ((u >> 32) != 0)
        return false;
    const uint32_t t = static_cast<uint32_t>(u);
    return t >= low && t <= high;
}

// --- Key, velocity and gate time ---

int CQuarnSrchKeyCmp::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetPost1() == AsByte(v[0]); });
}

int CQuarnSrchKeyLess::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetPost1() < AsByte(v[0]); });
}

int CQuarnSrchKeyMore::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetPost1() > AsByte(v[0]); });
}

int CQuarnSrchKeySummit::Search()
{
    // A note at either end of its string lacks a neighbour and is no summit, and an equal
    // neighbour also fails: in 60, 64, 62 the 64 passes, in 64, 64, 62 neither 64 does.
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG*) {
        const CQuarnWrkEvnt* next = CQuarnWrkUtil::GetNextNoteEvnt(e);
        const CQuarnWrkEvnt* prev = CQuarnWrkUtil::GetPrevNoteEvnt(e);
        return next && prev && next->GetPost1() < e->GetPost1() && prev->GetPost1() < e->GetPost1();
    });
}

int CQuarnSrchVeloCmp::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) {
        // Signed centre and width; the band is cut at 0 and at 127.
        const uint32_t c = static_cast<uint32_t>(v[0]), w = Magnitude(v[1]);
        // The cut at 0 has to come before AsByte, which would turn a low of -10 into 246. Centre
        // 20 with width 30 gives 0 to 50; centre 120 with width 10 gives 110 to 127.
        const LONG low = v[0] > static_cast<LONG>(w) ? static_cast<LONG>(c - w) : 0;
        const LONG sum = static_cast<LONG>(c + w);
        const LONG high = sum > 127 ? 127 : sum;
        return e->GetPost2() >= AsByte(low) && e->GetPost2() <= AsByte(high);
    });
}

int CQuarnSrchVeloLess::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetPost2() < AsByte(v[0]); });
}

int CQuarnSrchVeloMore::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetPost2() > AsByte(v[0]); });
}

int CQuarnSrchDurCmp::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return SrchInTickBand(e->GetGateTime(), v[0], v[1]); });
}

int CQuarnSrchDurLess::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetGateTime() < Ticks(v[0]); });
}

int CQuarnSrchDurMore::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return e->GetGateTime() > Ticks(v[0]); });
}

int CQuarnSrchDurCont::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    const LONG c = InInt(2, result);
    // A run shorter than two notes and a negative width are argument errors.
    const LONG n = InInt(3, result);
    if (n < 2) {
        SetErrInfo(GetRulElmI(3));
        result = 1;
    }
    const LONG w = InInt(4, result);
    if (w < 0) {
        SetErrInfo(GetRulElmI(4));
        result = 1;
    }
    return Answer(result, [&] {
        // The bounds are signed and may go below 0, as centre 5 with width 10 gives -5 to 15. The
        // sums are done unsigned so that an overflow wraps instead of being undefined.
        const LONG low = static_cast<LONG>(static_cast<uint32_t>(c) - static_cast<uint32_t>(w));
        const LONG high = static_cast<LONG>(static_cast<uint32_t>(c) + static_cast<uint32_t>(w));
        LONG matched = 0;
        // The note itself is the first of the run. With centre 480, width 10 and n = 3, gate times
        // 480, 475, 490 pass at the third note, while 480, 500 stops at the second. A string that
        // ends before n notes gives false.
        for (const CQuarnWrkEvnt* cur = e; cur; cur = CQuarnWrkUtil::GetNextNoteEvnt(cur)) {
            const LONG gate = static_cast<LONG>(static_cast<uint32_t>(cur->GetGateTime()));
            if (gate < low || gate > high)
                return false;
            if (++matched == n)
                return true;
        }
        return false;
    });
}

// --- Start and end times ---

int CQuarnSrchOnTime::GetTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* time) const
{
    return Wrk() ? Wrk()->GetEvntTime(meas, beat, tick, time) : 1;
}

int CQuarnSrchOnTime::CompareTime(bool ofEnd, Test test) const
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    // I2 is a number of ticks, or else a measure position text.
    double number = 0.0;
    CExString text;
    // The number is tried first and the text only when that fails, so I2 is an argument error only
    // if it reads as neither.
    const bool isNumber = GetData(GetRulElmI(2), number) == 0;
    if (!isNumber && GetData(GetRulElmI(2), text) != 0) {
        SetErrInfo(GetRulElmI(2));
        result = 1;
    }
    // Only the band tests are built with a third input, so the others must not ask for one.
    const LONG width = test == Test::Band ? InInt(3, result) : 0;
    // Fetched before result is checked, so that a failed operand still leads to a false answer
    // being put out below.
    CQuarnRulDataVal* out = OutNum(1, result);
    bool pass = false;
    if (result == 0) {
        const LONGLONG t = ofEnd ? e->GetTime() + e->GetGateTime() : e->GetTime();
        if (isNumber) {
            const LONG v = SrchTrunc32(number);
            // Less and More are strict: a note starting at tick 480 is neither before nor after
            // 480.
            pass = test == Test::Band ? SrchInTickBand(t, v, width) : (test == Test::Less ? t < Ticks(v) : t > Ticks(v));
        } else {
            // A position that does not parse or convert leaves the output as it was.
            ULONG m = 0, b = 0, k = 0;
            if (const int r = CQuarnUtil::GetMeas(&text, &m, &b, &k))
                return r;
            LONGLONG at = 0;
            if (const int r = GetTime(m, b, k, &at))
                return r;
            const LONGLONG w = static_cast<LONGLONG>(Magnitude(width));
            // Worked in 64 bits, unlike the band for a plain number. A position at tick 1920 with
            // width 10 takes 1910 to 1930; one at tick 5 takes 0 to 15.
            if (test == Test::Band)
                pass = t >= (at > w ? at - w : 0) && t <= at + w;
            else
                pass = test == Test::Less ? t < at : t > at;
        }
    }
    Put(out, Flag(pass));
    return result;
}

// The flag picks the moment compared: false the start, true the start plus the gate time.
int CQuarnSrchOnTimeCmp::Search() { return CompareTime(false, Test::Band); }
int CQuarnSrchOnTimeLess::Search() { return CompareTime(false, Test::Less); }
int CQuarnSrchOnTimeMore::Search() { return CompareTime(false, Test::More); }
int CQuarnSrchOffTimeCmp::Search() { return CompareTime(true, Test::Band); }
int CQuarnSrchOffTimeLess::Search() { return CompareTime(true, Test::Less); }
int CQuarnSrchOffTimeMore::Search() { return CompareTime(true, Test::More); }

void RegisterSrchAttribute()
{
    // The number counts inputs and outputs together: a band test has 4, for event, centre, width
    // and answer. It has to change along with the constructor's operands.
    VX_SRCH_REGISTER(CQuarnSrchKeyCmp, 3);
    VX_SRCH_REGISTER(CQuarnSrchKeyLess, 3);
    VX_SRCH_REGISTER(CQuarnSrchKeyMore, 3);
    VX_SRCH_REGISTER(CQuarnSrchKeySummit, 2);
    VX_SRCH_REGISTER(CQuarnSrchVeloCmp, 4);
    VX_SRCH_REGISTER(CQuarnSrchVeloLess, 3);
    VX_SRCH_REGISTER(CQuarnSrchVeloMore, 3);
    VX_SRCH_REGISTER(CQuarnSrchDurCmp, 4);
    VX_SRCH_REGISTER(CQuarnSrchDurLess, 3);
    VX_SRCH_REGISTER(CQuarnSrchDurMore, 3);
    VX_SRCH_REGISTER(CQuarnSrchDurCont, 5);
    VX_SRCH_REGISTER(CQuarnSrchOnTimeCmp, 4);
    VX_SRCH_REGISTER(CQuarnSrchOnTimeLess, 3);
    VX_SRCH_REGISTER(CQuarnSrchOnTimeMore, 3);
    VX_SRCH_REGISTER(CQuarnSrchOffTimeCmp, 4);
    VX_SRCH_REGISTER(CQuarnSrchOffTimeLess, 3);
    VX_SRCH_REGISTER(CQuarnSrchOffTimeMore, 3);
}
