/*
 * Appends events to the rule's global event array and turns one note register of the events there
 * into a running sum. A collecting Search reads its inputs into one result flag, then passes flag
 * and lambda to PutCollected or PutGathered, which run the lambda only while the flag is 0, hand
 * the gathered events to Append and write the count or the new length. The lambdas use the input
 * values without testing them, so the flag must cover each input first. Puts at a position and the
 * register sum work on the rule directly.
 */
#include "engine/search/SrchGlobalArrayPut.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

// One test after both reads covers a failure of either input. A negative position becomes tail +
// 1, so with the last event at position 4 the new one goes to 5. A position of 0 or more is passed
// on as given, even when it lies beyond the tail.
int CQuarnSrchPutArrayEvnt::PutAt(int k) const
{
    int result = 0;
    const LONG pos = InInt(k, result);
    CQuarnWrkEvnt* e = InEvntQuiet(k + 1, result);
    CQuarnRul* rul = Rul();
    if (result || !rul)
        return 1;
    const LONG at = pos >= 0 ? pos : rul->GetTailElmNoRulDataEvnt() + 1;
    return rul->SetRulDataEvnt(static_cast<UINT>(at), e) ? 0 : 1;
}

namespace {

// Runs collect on an empty collection and put on what it gathered: true
// when both did their part. A vector is kept from call to call (every
// note's sets gather into one); a list is made afresh.
template <class Found, class Collect, class Put>
bool GatherAndPut(const Collect& collect, const Put& put)
{
    // The static vector belongs to one instantiation, thus to one pair of lambda types, and keeps
    // its capacity between calls. It must be cleared first, or the events of the previous call
    // would be appended again.
    if constexpr (std::is_same_v<Found, std::vector<CQuarnWrkEvnt*>>) {
        static std::vector<CQuarnWrkEvnt*> kept;
        kept.clear();
        // Collect reports success with 0 but put with true. The && stops after a failed collect,
        // so a partly filled collection is not appended.
        return collect(kept) == 0 && put(kept);
    } else {
        Found found;
        return collect(found) == 0 && put(found);
    }
}

} // namespace

// The template's body stands in this source file, so a caller in another file could not
// instantiate it. On entry result tells whether the caller's inputs were read; on return it also
// covers the output, the rule, the collecting and the appending.
template <class Found, class Gather>
int CQuarnSrchPutArrayEvnt::PutGathered(int result, bool length, const Gather& collect) const
{
    // Remembered before OutNum can change result: an output that does not resolve makes the call
    // fail, yet the events are still gathered and appended.
    const bool inputsOk = result == 0;
    CQuarnRulDataVal* out = OutNum(1, result);
    LONG value = 0;
    if (!inputsOk) {
        result = 1;
    } else if (CQuarnRul* rul = Rul()) {
        // Append reports through count how many events went in, and the tail is read only after it
        // has run. With positions 0 to 4 filled and 3 events appended, the length is 8 and the
        // count 3.
        int count = 0;
        if (!GatherAndPut<Found>(collect, [&](const Found& found) { return Append(rul, found, count); }))
            result = 1;
        else
            value = length ? rul->GetTailElmNoRulDataEvnt() + 1 : count;
    } else {
        result = 1;
    }
    // Failure writes 0, so the output does not keep the number of an earlier call.
    Put(out, result ? 0.0 : static_cast<double>(value));
    return result;
}

template <class Gather>
int CQuarnSrchPutArrayEvnt::PutCollected(int result, bool length, const Gather& collect) const
{
    return PutGathered<CQuarnWrkEvntList>(result, length, collect);
}

int CQuarnSrchPutArrayEvnt::Search() { return PutAt(1); }

int CQuarnSrchPutArrayEvntType::Search()
{
    int result = 0;
    const double on = InNum(1, result);
    if (result)
        return 1;
    // With the switch at 0 the call succeeds before position and event are read, so a bad value in
    // either cannot make it fail.
    return on == 0.0 ? 0 : PutAt(2);
}

// --- The event and its neighbours ---

#define VX_PUT_NUM(Name, Walk)                                                               \
    int Name::Search()                                                                       \
    {                                                                                        \
        int result = 0;                                                                      \
        CQuarnWrkEvnt* e = InEvntQuiet(1, result);                                           \
        int bad = 0;                                                                         \
        const LONG n = InInt(2, result);                                                     \
        if (result == 0 && n < 1)                                                            \
            bad = 1;                                                                         \
        return PutCollected(result | bad, true, [&](CQuarnWrkEvntList& list) {               \
            list.AddTail(e);                                                                 \
            if (n > 1)                                                                       \
                Walk(e, n - 1, &list);                                                       \
            return 0;                                                                        \
        });                                                                                  \
    }

// In these four functions n includes the event itself: n = 1 appends just the event, n = 4 asks
// the walk for 3 neighbours. An n below 1 fails through bad, which makes PutCollected skip the
// lambda but still write 0. The walk's return value is dropped, so finding fewer neighbours than
// asked for is no failure.
VX_PUT_NUM(CQuarnSrchPutArrayEvntNumNext, CQuarnWrkUtil::GetNextNote)
VX_PUT_NUM(CQuarnSrchPutArrayEvntNumPre, CQuarnWrkUtil::GetPrevNote)
VX_PUT_NUM(CQuarnSrchPutArrayEvntNumWrkNext, CQuarnWrkUtil::GetWrkNextNote)
VX_PUT_NUM(CQuarnSrchPutArrayEvntNumWrkPre, CQuarnWrkUtil::GetWrkPrevNote)

#undef VX_PUT_NUM

// --- Time areas ---

void CQuarnSrchPutArrayEvnt::ReadArea(LONG& start, LONG& end, int& result) const
{
    // Each bound has its own flag, so a bad start does not hide a bad end and both can be recorded
    // in one call.
    int r1 = 0, r2 = 0;
    start = InInt(1, r1);
    end = InInt(2, r2);
    if (!r1 && start < 0) {
        SetErrInfo(GetRulElmI(1));
        r1 = 1;
    }
    if (!r2 && end < 0) {
        SetErrInfo(GetRulElmI(2));
        r2 = 1;
    }
    // The order is compared only when both bounds are good by themselves. A start of 480 with an
    // end of 240 records both inputs, since either could be the wrong one; equal bounds pass.
    if (!r1 && !r2 && end < start) {
        SetErrInfo(GetRulElmI(1));
        SetErrInfo(GetRulElmI(2));
        r1 = 1;
    }
    // Or-ing keeps a failure the caller already had.
    result |= r1 | r2;
}

int CQuarnSrchPutArrayEvntArea::Search()
{
    int result = 0;
    LONG start = 0, end = 0;
    ReadArea(start, end, result);
    return PutCollected(result, false, [&](CQuarnWrkEvntList& list) {
        // The area is searched in the block that owns the rule set's current event. Without a rule
        // set, a current event or an owner the lambda answers 1, and the call fails with 0
        // written.
        const CQuarnWrkEvnt* cur = GetRulSet() ? GetRulSet()->GetWrkEvnt() : nullptr;
        const CQuarnWrkBlk* blk = cur ? cur->GetOwner() : nullptr;
        return blk ? CQuarnWrkUtil::GetAreaNote(blk, start, end, &list) : 1;
    });
}

int CQuarnSrchPutArrayEvntAreaWrk::Search()
{
    int result = 0;
    LONG start = 0, end = 0;
    ReadArea(start, end, result);
    return PutCollected(result, false, [&](CQuarnWrkEvntList& list) {
        // Unlike the block search above, this one needs no current event, only the work.
        const CQuarnWrk* wrk = Wrk();
        return wrk ? wrk->GetAreaWrkEvntInEvntPosArray(start, end, 1, &list) : 1;
    });
}

int CQuarnSrchPutArrayEvntAreaEvnt::Search()
{
    // A missing end of the range is ordinary: the one that exists stands
    // for both.
    int ra = 0, rb = 0;
    // The flags ra and rb are not looked at again; the pointers alone decide. Only when both
    // events are missing does the call fail.
    CQuarnWrkEvnt* a = InEvntQuiet(1, ra);
    CQuarnWrkEvnt* b = InEvntQuiet(2, rb);
    if (!a)
        a = b;
    if (!b)
        b = a;
    // The two events may come in either order: numbers 12 and 7 give the range 7 to 12. The zeros
    // merely fill in when there is no event, and then neither path below uses them.
    const DWORD lo = a ? std::min(a->GetEvntNo(), b->GetEvntNo()) : 0;
    const DWORD hi = a ? std::max(a->GetEvntNo(), b->GetEvntNo()) : 0;
    // Sets put the same part's notes in for note after note: an empty array
    // takes them as a list (see CQuarnRul::PutWrkNotes).
    if (CQuarnRul* rul = Rul(); a && rul && Wrk() && rul->PutWrkNotes(*Wrk(), lo, hi)) {
        // The notes are already in the array here, so only the output can still fail. The array
        // was empty before, which makes tail + 1 equal to the number of notes put in.
        int result = 0;
        CQuarnRulDataVal* out = OutNum(1, result);
        Put(out, result ? 0.0 : static_cast<double>(rul->GetTailElmNoRulDataEvnt() + 1));
        return result;
    }
    // Spanning a whole part, the notes go straight into a vector.
    return PutGathered<std::vector<CQuarnWrkEvnt*>>(a ? 0 : 1, false, [&](std::vector<CQuarnWrkEvnt*>& notes) {
        const CQuarnWrk* wrk = Wrk();
        if (!wrk)
            return 1;
        wrk->GetWrkNotesInEvntPosArray(lo, hi, notes);
        return 0;
    });
}

int CQuarnSrchPutArrayEvntAreaWrkByEvnt::Search()
{
    int result = 0, bad = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    const LONG zero = InInt(2, result);
    const LONGLONG start = Ticks(InInt(3, result));
    const LONGLONG end = Ticks(InInt(4, result));
    // The second input must be 0. Any other value is treated like an unreadable input: nothing is
    // collected and 0 is written.
    if (result == 0 && zero != 0)
        bad = 1;
    return PutCollected(result | bad, false, [&](CQuarnWrkEvntList& list) {
        return CQuarnWrkUtil::GetAreaNoteByEvnt(e, start, end, &list);
    });
}

// --- Chords and harmonies ---

int CQuarnSrchPutArrayEvntChord::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    const LONG width = InInt(2, result);
    return PutCollected(result, true, [&](CQuarnWrkEvntList& list) {
        const CQuarnWrk* wrk = Wrk();
        if (!wrk)
            return 1;
        // A negative width opens the window before the event, and min and max put the bounds in
        // order. Time 100 with width -30 gives 70 to 100; time 20 with width -50 is cut at 0 and
        // gives 0 to 20.
        const LONGLONG t = std::max<LONGLONG>(e->GetTime(), 0);
        const LONGLONG u = std::max<LONGLONG>(t + width, 0);
        return wrk->GetAreaWrkEvntInEvntPosArray(std::min(t, u), std::max(t, u), 1, &list);
    });
}

int CQuarnSrchPutArrayEvntChord2::PutChord(ChordWalk walk) const
{
    // Both chord searches read the same four inputs and differ only in the walk they pass, so a
    // change to the inputs here affects both.
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    const double spread = InNum(2, result);
    const double ratio = InNum(3, result);
    const double length = InNum(4, result);
    return PutCollected(result, true, [&](CQuarnWrkEvntList& list) {
        const CQuarnWrk* wrk = Wrk();
        return wrk ? walk(wrk, &list, e, spread, ratio, length) : 1;
    });
}

int CQuarnSrchPutArrayEvntChord2::Search() { return PutChord(&CQuarnWrkUtil::GetChordEvnt); }

int CQuarnSrchPutArrayEvntChord3::Search() { return PutChord(&CQuarnWrkUtil::GetChordEvnt3); }

int CQuarnSrchPutArrayEvntHarmo::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    // The lower limit of 0 is there to refuse a negative margin.
    const LONG margin = InIntIn(2, 0, kNoLimit, true, result);
    return PutCollected(result, true, [&](CQuarnWrkEvntList& list) {
        return CQuarnWrkUtil::GetWrkHarmoNote(e, margin, &list);
    });
}

// --- Measures and event arrays ---

int CQuarnSrchPutArrayEvntMeas::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    // Passing false writes the number of notes appended, not the array's length as the chord
    // functions do.
    return PutCollected(result, false,
                        [&](CQuarnWrkEvntList& list) { return CQuarnWrkUtil::GetSameMeasNote(e, &list); });
}

int CQuarnSrchPutArrayEvntMeasWrk::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    return PutCollected(result, false,
                        [&](CQuarnWrkEvntList& list) { return CQuarnWrkUtil::GetSameWrkMeasNote(e, &list); });
}

int CQuarnSrchPutArrayEvntAry::Search()
{
    int result = 0;
    const CQuarnRulDataAry* ary = InAry(1, result);
    // A null array gathers nothing and still succeeds; the output then shows the length the array
    // already had.
    return PutGathered<std::vector<CQuarnWrkEvnt*>>(result, true, [&](std::vector<CQuarnWrkEvnt*>& events) {
        if (ary)
            ary->GetEvntList(events);
        return 0;
    });
}

// --- Sums over a register ---

int CQuarnSrchAddArrayEvntNoteInfo::Search()
{
    int result = 0;
    const LONG reg = InIntIn(1, 0, 9, true, result);
    const LONG addend = InInt(2, result);
    CQuarnRul* rul = Rul();
    if (result || !rul)
        return 1;
    // 32-bit registers wrap as the original platform's longs did.
    uint32_t sum = static_cast<uint32_t>(addend);
    // Every register is replaced by the sum so far: addend 10 with registers 1, 2, 3 leaves 11,
    // 13, 16. Positions without an event are skipped and the sum carries on behind them. An event
    // standing at two positions is added twice, the second time with its new value: addend 0 and
    // register 5 give 5, then 10.
    const int tail = rul->GetTailElmNoRulDataEvnt();
    for (int i = 0; i <= tail; ++i) {
        const CQuarnRulDataEvnt* d = rul->GetRulDataEvnt(static_cast<UINT>(i));
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        if (!e)
            continue;
        sum += static_cast<uint32_t>(e->GetNoteInfo(reg));
        e->SetNoteInfo(reg, static_cast<LONG>(sum));
    }
    return 0;
}

void RegisterSrchGlobalArrayPut()
{
    // The number given to MakeSrch is the count of SrchElm arguments of the constructor, inputs
    // and outputs together. CQuarnSrchPutArrayEvntChord2 has four inputs and one output, hence 5;
    // the two must change together.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvnt", &MakeSrch<CQuarnSrchPutArrayEvnt, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntType", &MakeSrch<CQuarnSrchPutArrayEvntType, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntNumNext", &MakeSrch<CQuarnSrchPutArrayEvntNumNext, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntNumPre", &MakeSrch<CQuarnSrchPutArrayEvntNumPre, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntNumWrkNext", &MakeSrch<CQuarnSrchPutArrayEvntNumWrkNext, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntNumWrkPre", &MakeSrch<CQuarnSrchPutArrayEvntNumWrkPre, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntArea", &MakeSrch<CQuarnSrchPutArrayEvntArea, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntAreaWrk", &MakeSrch<CQuarnSrchPutArrayEvntAreaWrk, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntAreaEvnt", &MakeSrch<CQuarnSrchPutArrayEvntAreaEvnt, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntAreaWrkByEvnt",
                                  &MakeSrch<CQuarnSrchPutArrayEvntAreaWrkByEvnt, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntChord", &MakeSrch<CQuarnSrchPutArrayEvntChord, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntChord2", &MakeSrch<CQuarnSrchPutArrayEvntChord2, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntChord3", &MakeSrch<CQuarnSrchPutArrayEvntChord3, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntHarmo", &MakeSrch<CQuarnSrchPutArrayEvntHarmo, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntMeas", &MakeSrch<CQuarnSrchPutArrayEvntMeas, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntMeasWrk", &MakeSrch<CQuarnSrchPutArrayEvntMeasWrk, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutArrayEvntAry", &MakeSrch<CQuarnSrchPutArrayEvntAry, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchAddArrayEvntNoteInfo", &MakeSrch<CQuarnSrchAddArrayEvntNoteInfo, 2>);
}
