/*
 * Writes one packed parameter value at each matched note and settles what happens to that
 * parameter up to the next note. EachNote opens a scan on the note's block, works out the time and
 * the value, and passes both to CreWrkPack, which erases, shifts, writes and restores through the
 * scan. For the bend range, each such change is repeated on the block's condition list, so both
 * must be edited together.
 */
#include "engine/expressions/ExpPack.h"

#include "engine/expressions/QuarnExpBlkScan.h"
#include "engine/expressions/QuarnExpTick.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"

#include <algorithm>

using QuarnExpTick::kNoTime;

namespace {

// The record that names the bend-range condition list.
_WRK_EVNT BendRangeRec()
{
    _WRK_EVNT rec;
    rec.Status = CQuarnExpPack::kRpn;
    return rec;
}

} // namespace

BYTE CQuarnExpPack::ValueAt(const CQuarnExpBlkScan& scan, LONGLONG t) const
{
    const BYTE kind = Kind();
    const CQuarnWrkEvnt* e = scan.LastAtOrBefore(t, [&](const CQuarnWrkEvnt* ev) {
        return ev->GetStatus() == kind && ev->GetPost1() == m_byMsb && ev->GetPost2() == m_byLsb;
    });
    return e ? e->GetPost3() : static_cast<BYTE>(CQuarnUtil::GetDefaultPackedVal(kind, m_byMsb, m_byLsb));
}

void CQuarnExpPack::Erase(CQuarnExpBlkScan& scan, LONGLONG from, LONGLONG to) const
{
    const BYTE kind = Kind();
    scan.Erase(from, to, [&](const CQuarnWrkEvnt* ev) {
        return ev->GetStatus() == kind && ev->GetPost1() == m_byMsb && ev->GetPost2() == m_byLsb;
    });
    // The condition list is touched only for an ordered range; callers can pass t + 1 up to a
    // point before it.
    if (IsBendRange() && from <= to)
        scan.Blk()->DelCondPos(BendRangeRec(), from, to);
}

int CQuarnExpPack::Create(CQuarnExpBlkScan& scan, LONGLONG t, BYTE value) const
{
    if (t == kNoTime)
        return 0;
    int r = 0;
    const CQuarnWrkEvnt* e = scan.Insert(t, Kind(), m_byMsb, m_byLsb, value, false, &r);
    if (!e)
        return r;
    return IsBendRange() ? scan.Blk()->SetCondPos(e) : 0;
}

int CQuarnExpPack::CreWrkPack(CQuarnExpBlkScan& scan, LONGLONG t, LONGLONG start, BYTE value, signed char add)
{
    const bool restore = !(m_byType & 1), clear = !(m_byType & 2);
    int found = 0;
    // The search starts at the note, not at t, so Time does not move the restore point. A next
    // note at 480 gives e = 475; one below 6 gives 0.
    const LONGLONG next = scan.NextNoteOn(start, false, &found);
    // Values return 5 ticks before the next note.
    const LONGLONG e = next >= 6 ? next - 5 : 0;
    // Read before anything is erased or written, or the new value could come back as the old one.
    const BYTE old = restore ? ValueAt(scan, e) : 0;
    Erase(scan, t, t);
    if (const int r = Create(scan, t, value))
        return r;
    const BYTE kind = Kind();
    const auto shift = [&](LONGLONG from, LONGLONG to) {
        scan.Each(
            from, to,
            [&](const CQuarnWrkEvnt* ev) {
                return ev->GetStatus() == kind && ev->GetPost1() == m_byMsb && ev->GetPost2() == m_byLsb;
            },
            [add](CQuarnWrkEvnt* ev) { ev->SetPost3(static_cast<BYTE>(std::clamp(ev->GetPost3() + add, 0, 127))); });
        if (IsBendRange() && from <= to)
            scan.Blk()->ShiftCondPos(BendRangeRec(), from, to, add);
    };
    if (!restore) {
        if (clear)
            Erase(scan, t + 1, e - 1);
        else if (add)
            shift(t + 1, e - 1);
        return 0;
    }
    if (clear) {
        Erase(scan, t + 1, e);
    } else {
        // The shift stops before e because the old value, unraised, replaces whatever stands
        // there.
        if (add)
            shift(t + 1, e - 1);
        Erase(scan, e, e);
    }
    // With no next note found nothing is written back, and the new value stays in force.
    return found ? Create(scan, e, old) : 0;
}

template <class ValueFn>
int CQuarnExpPack::EachNote(LONG time, signed char add, ValueFn value)
{
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list)
        return 1;
    // Stays 1 if the list is empty or no note has a block.
    int result = 1;
    for (CQuarnWrkEvnt* note : *list) {
        CQuarnWrkBlk* blk = note ? note->GetOwner() : nullptr;
        if (!blk)
            continue;
        if (!blk->GetWrk())
            return 1;
        CQuarnExpBlkScan scan(blk->GetWrk(), blk, note);
        const LONGLONG t = QuarnExpTick::SumAt0(note->GetTime(), time);
        if ((result = CreWrkPack(scan, t, note->GetTime(), value(scan, t), add)) != 0)
            return result;
    }
    return result;
}

int CQuarnExpPackAbs::ConvToWrk()
{
    return EachNote(m_iTime, 0, [this](const CQuarnExpBlkScan&, LONGLONG) { return GetVal(); });
}

int CQuarnExpPackRel::ConvToWrk()
{
    // Shifting the kept events is bit 2's to refuse.
    const signed char shift = (GetType() & 4) ? 0 : m_cAdd;
    // The value is read at t before CreWrkPack erases the event there, so an event exactly at t
    // counts as the base.
    return EachNote(m_iTime, shift, [this](const CQuarnExpBlkScan& scan, LONGLONG t) {
        return static_cast<BYTE>(std::clamp(ValueAt(scan, t) + m_cAdd, 0, 127));
    });
}
