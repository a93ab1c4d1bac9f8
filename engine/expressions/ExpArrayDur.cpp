/*
 * Rewrites start and gate times directly on the matched events for legato and chord stops, and
 * removes the matched notes for deletion. A chord stop sorts its notes by key when constructed,
 * and its step tables name notes by their place in that order, so the list must keep it until
 * conversion. Every step gets the same chord start and works on the times left by the steps before
 * it. A failure part-way leaves the earlier changes in place.
 */
#include "engine/expressions/ExpArrayDur.h"

#include "engine/expressions/QuarnExpMerge.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <cstdint>
#include <vector>

namespace {

// The difference of two times on their low 32 bits, as a signed value.
LONGLONG Low32Diff(LONGLONG a, LONGLONG b)
{
    // Right while the true difference fits a signed 32-bit value, even across a wrap of the low
    // half: 0x100000005 less 0xFFFFFFFF gives 6.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

} // namespace

// --- Legato by length ---

int CQuarnExpArraySlurDur::ConvToWrk()
{
    const CQuarnWrkBlk* own = GetMidWrkBlk(0);
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    if (!wrk)
        return 1;
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list || list->GetCount() < 2)
        return 0;
    // Tested before the walk, so a list that fails here is left unchanged.
    if (CQuarnWrkUtil::CheckAllNoteEvnt(wrk, &list->Get()))
        return 1;
    return CreWrkSlurDur();
}

int CQuarnExpArraySlurDur::CreWrkSlurDur()
{
    CQuarnWrkEvnt* before = nullptr;
    for (CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        if (!e)
            continue;
        if (before) {
            if (e->GetTime() <= before->GetTime())
                return 1;
            // Starts 480 and 960 with gap 10 give a gate of 470; a gap of 480 would leave 0 and
            // fail. A negative gap makes the notes overlap.
            const LONGLONG gate = Low32Diff(e->GetTime(), before->GetTime()) - m_iGap;
            if (gate <= 0)
                return 1;
            before->SetGateTime(gate);
        }
        // The last note never gets a new gate, since nothing follows it.
        before = e;
    }
    return 0;
}

// --- Chord stops ---

CQuarnExpArrayStop::CQuarnExpArrayStop(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc,
                                       signed char direction, DWORD directionTime, DWORD allowableTime)
    : CQuarnExpArray(pOwner, evntNo), m_cDirection(direction), m_ulDirectionTime(directionTime),
      m_ulAllowableTime(allowableTime)
{
    // The base gets no source list; sorting a local copy leaves the caller's list in its own
    // order.
    CQuarnWrkEvntList byKey;
    CQuarnWrkUtil::CopyEvntList(static_cast<const CQuarnWrkEvntList*>(pSrc), &byKey);
    CQuarnWrkUtil::SortByKey(&byKey, 1);
    CopyEvntList(&byKey);
}

CQuarnWrkEvnt* CQuarnExpArrayStop::At(int index) const
{
    // Null entries take up a place too; an index past the end gives null, which makes the calling
    // step fail.
    int i = 0;
    for (CQuarnWrkEvnt* e : *GetWrkEvntList())
        if (i++ == index)
            return e;
    return nullptr;
}

int CQuarnExpArrayStop::ConvToWrk()
{
    const int count = GetWrkEvntList() ? GetWrkEvntList()->GetCount() : 0;
    if (count == 3 || count == 4)
        return CreWrkNoteStop(count);
    return 0;
}

int CQuarnExpArrayStop::CreWrkNoteStop(int count)
{
    const CQuarnWrkBlk* own = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    if (!own || !own->GetWrk())
        return 1;
    CQuarnWrkEvntList notes;
    for (CQuarnWrkEvnt* e : *GetWrkEvntList())
        if (e)
            notes.AddTail(e);
    // Taken once, before any step moves a note, so that all steps measure from the same start.
    LONGLONG t0 = 0;
    if (notes.IsEmpty() || CQuarnWrkUtil::GetFirstTime(&notes, &t0) || m_cDirection == 0)
        return 1;
    // The steps by index: the end that sounds first, then the other.
    struct Step {
        int (CQuarnExpArrayStop::*op)(int, LONGLONG);
        int index;
    };
    using S = CQuarnExpArrayStop;
    // ResetWrkTime must precede ContractWrkDuration on a note, as the cut is measured from the
    // note's new start. With three notes the middle one is only reset, so it starts with the first
    // end and holds on with the other.
    const std::vector<Step> lowFirst3 = {{&S::ResetWrkTime, 0}, {&S::ContractWrkDuration, 0},
                                         {&S::ResetWrkTime, 1}, {&S::ShiftWrkTime, 2}};
    const std::vector<Step> highFirst3 = {{&S::ResetWrkTime, 2}, {&S::ContractWrkDuration, 2},
                                          {&S::ResetWrkTime, 1}, {&S::ShiftWrkTime, 0}};
    const std::vector<Step> lowFirst4 = {{&S::ResetWrkTime, 0}, {&S::ContractWrkDuration, 0},
                                         {&S::ResetWrkTime, 1}, {&S::ContractWrkDuration, 1},
                                         {&S::ShiftWrkTime, 2}, {&S::ShiftWrkTime, 3}};
    const std::vector<Step> highFirst4 = {{&S::ResetWrkTime, 2}, {&S::ContractWrkDuration, 2},
                                          {&S::ResetWrkTime, 3}, {&S::ContractWrkDuration, 3},
                                          {&S::ShiftWrkTime, 0}, {&S::ShiftWrkTime, 1}};
    const std::vector<Step>& steps =
        count == 3 ? (m_cDirection > 0 ? lowFirst3 : highFirst3) : (m_cDirection > 0 ? lowFirst4 : highFirst4);
    for (const Step& s : steps)
        if (const int r = (this->*s.op)(s.index, t0))
            return r;
    return 0;
}

int CQuarnExpArrayStop::ResetWrkTime(int index, LONGLONG t0)
{
    CQuarnWrkEvnt* e = At(index);
    if (!e)
        return 1;
    // The end is worked out from the old start, so this must come before SetTime: start 965, gate
    // 475 and t0 960 give a gate of 480.
    const LONGLONG gate = Low32Diff(e->GetGateTime() + e->GetTime(), t0);
    e->SetGateTime(gate < 0 ? 0 : gate);
    e->SetTime(t0, 1);
    return 0;
}

int CQuarnExpArrayStop::ContractWrkDuration(int index, LONGLONG t0)
{
    CQuarnWrkEvnt* e = At(index);
    if (!e)
        return 1;
    // For a note already reset to t0 the gate is the sum of both times: 30 and 20 give 50.
    e->SetGateTime(Low32Diff(t0 + m_ulDirectionTime + m_ulAllowableTime, e->GetTime()));
    return CQuarnWrkUtil::LimitDuration(e, m_ulAllowableTime);
}

int CQuarnExpArrayStop::ShiftWrkTime(int index, LONGLONG t0)
{
    CQuarnWrkEvnt* e = At(index);
    if (!e)
        return 1;
    const LONGLONG start = t0 + m_ulDirectionTime;
    // Uses the old start, so it too must precede SetTime. With t0 960 and DirectionTime 30, a note
    // at 960 with gate 480 moves to 990 with gate 450; one at 1000 moves back to 990 and gains 10.
    e->SetGateTime(e->GetGateTime() - Low32Diff(start, e->GetTime()));
    e->SetTime(start, 1);
    return CQuarnWrkUtil::LimitDuration(e, m_ulAllowableTime);
}

// --- Deletion ---

CQuarnWrkBlk* CQuarnExpDel::GetEvntWrkBlk() const
{
    const CQuarnWrkBlk* own = GetMidWrkBlk(0);
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    if (!wrk || !GetWrkEvntList())
        return nullptr;
    // The owner is read only from an event the work still registers; others are passed over.
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList())
        if (e && wrk->IsEvntPos(e))
            return e->GetOwner();
    return nullptr;
}

int CQuarnExpDel::ConvToWrk2()
{
    if (GetError())
        return 0;
    return GetEvntWrkBlk() ? DelWrkNoteType() : 1;
}

int CQuarnExpDel::DelWrkNoteType()
{
    return CQuarnExpMerge::DelWrkNote(GetEvntWrkBlk(), GetWrkEvntList(), false, false);
}
