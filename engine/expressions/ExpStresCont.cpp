/*
 * Writes control-change events into work blocks, setting, shifting, scaling or curving the value
 * of one controller. One family of classes walks the matched notes through EachNote and changes
 * the stretch around each note, mostly through Apply. The other finds its block and start tick
 * through GetPlace, moves them to nearby notes where the Type bits ask for it, and leaves most of
 * the writing to CQuarnWrkUtil. Where a former value has to come back at the end of a stretch, it
 * is read before the first write, since afterwards the lookup would find the new value.
 * Conversions answer 0 on success and a nonzero code otherwise.
 */
#include "engine/expressions/ExpStresCont.h"

#include "engine/expressions/QuarnExpBlkScan.h"
#include "engine/expressions/QuarnExpTick.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkCond.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>

using QuarnExpTick::kNoTime;

namespace {

// The control-change status with a channel nibble of 0. IsCc compares the whole status byte, so an
// event matches only when it carries exactly this value.
constexpr BYTE kCc = 0xB0;

// Post1 holds the controller number and Post2 its value, so a scan with this filter leaves the
// block's other controllers alone.
struct IsCc {
    BYTE cc;
    bool operator()(const CQuarnWrkEvnt* e) const { return e->GetStatus() == kCc && e->GetPost1() == cc; }
};

// Takes an int so that a sum can leave the 7-bit range before it is cut: 120 + 20 gives 127, and
// 10 - 30 gives 0.
BYTE ClampCcValue(int v)
{
    return static_cast<BYTE>(std::clamp(v, 0, 127));
}

} // namespace

// --- Around the matched notes ---

template <class Fn>
int CQuarnExpStresContCcNote::EachNote(Fn fn) const
{
    // Calls fn for the matched events in list order, passing over those without a block, and stops
    // at the first nonzero answer. Changes made for earlier notes stay when a later one fails.
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list)
        return 1;
    // Starting from 1 makes a list without a usable event count as a failure; the first note that
    // succeeds turns it to 0.
    int result = 1;
    for (CQuarnWrkEvnt* e : *list) {
        if (!e || !e->GetOwner())
            continue;
        if (!GetOwner() || !e->GetOwner()->GetWrk())
            return 1;
        if ((result = fn(e)) != 0)
            return result;
    }
    return result;
}

// An event exactly at t counts. With none up to t, the controller's default value stands in, so
// relative changes have a base even at the start of a block.
BYTE CQuarnExpStresContCcNote::ValueAt(const CQuarnExpBlkScan& scan, LONGLONG t) const
{
    const CQuarnWrkEvnt* e = scan.LastAtOrBefore(t, IsCc{GetContNo()});
    return e ? e->GetPost2() : static_cast<BYTE>(CQuarnUtil::GetDefaultContVal(GetContNo()));
}

int CQuarnExpStresContCcNote::SetAt(CQuarnExpBlkScan& scan, LONGLONG t, BYTE value) const
{
    // A time that does not exist is no failure: nothing is written and the caller goes on.
    if (t == kNoTime)
        return 0;
    // Clearing this controller at t first keeps two values from meeting on the same tick.
    scan.Erase(t, t, IsCc{GetContNo()});
    int r = 0;
    const CQuarnWrkEvnt* e = scan.Insert(t, kCc, GetContNo(), value, 0, false, &r);
    // A new event still has to be entered in the block's conditions; when Insert gives none, the
    // code it left in r is the answer.
    return e ? scan.Blk()->SetCondPos(e) : r;
}

// Sets value at t and treats the events between t and the return point r. Here r is a tick, not a
// result code. With keep the new value stays and nothing is written at r; otherwise the value
// formerly in force at r is put back there. For the events between, clear wins over shift.
int CQuarnExpStresContCcNote::Apply(CQuarnExpBlkScan& scan, LONGLONG t, LONGLONG r, int found, BYTE value, bool keep,
                                    bool clear, bool shift, signed char add) const
{
    const IsCc cc{GetContNo()};
    // Each event is clamped on its own, so steps can flatten near the limits: with add 10, both
    // 120 and 125 end at 127.
    const auto raise = [add](CQuarnWrkEvnt* e) { e->SetPost2(ClampCcValue(e->GetPost2() + add)); };
    // The value that returns is the one in force there before the change.
    const BYTE old = keep ? 0 : ValueAt(scan, r);
    if (const int code = SetAt(scan, t, value))
        return code;
    // With keep, an event at r itself is left as it stands; the range ends at r - 1.
    if (keep) {
        if (clear)
            scan.Erase(t + 1, r - 1, cc);
        else if (shift)
            scan.Each(t + 1, r - 1, cc, raise);
        return 0;
    }
    // Here the range includes r, because old takes that tick over. In the shift branch the event
    // at r is erased rather than raised, as old already holds its unshifted value.
    if (clear) {
        scan.Erase(t + 1, r, cc);
    } else {
        if (shift)
            scan.Each(t + 1, r - 1, cc, raise);
        scan.Erase(r, r, cc);
    }
    // Without a following note there is no place for the former value, so none is written back.
    if (!found || r == kNoTime)
        return 0;
    int code = 0;
    const CQuarnWrkEvnt* e = scan.Insert(r, kCc, GetContNo(), old, 0, false, &code);
    return e ? scan.Blk()->SetCondPos(e) : code;
}

int CQuarnExpStresContCcNoteCreAbs::ConvToWrk()
{
    // Bit 0 lets the new value stay, and bit 1 spares the events between. With Type 0, a note at
    // 480, m_iTime -10 and the next note at 960, the value is set at 470, ticks 471 to 960 are
    // cleared, and the former value returns at 960.
    const bool keep = GetType() & 1, clear = !(GetType() & 2);
    return EachNote([&](CQuarnWrkEvnt* note) {
        CQuarnExpBlkScan scan(note->GetOwner()->GetWrk(), note->GetOwner(), note);
        int found = 0;
        const LONGLONG n = scan.NextNoteOn(note->GetTime(), false, &found);
        return Apply(scan, QuarnExpTick::Low32SumAt0(note->GetTime(), m_iTime), n, found, m_byVal, keep, clear, false,
                     0);
    });
}

namespace {

// The return point TimeR ticks after the note that follows the note's start
// (or end), on the low 32 bits: without a following note these read -1.
LONGLONG ReturnPoint(const CQuarnExpBlkScan& scan, const CQuarnWrkEvnt* note, bool bFromEnd, LONG timeR, int* pFound)
{
    // Counting from the note's end passes over notes that start while this one still sounds.
    const LONGLONG from = note->GetTime() + (bFromEnd ? note->GetGateTime() : 0);
    return QuarnExpTick::Low32SumAt0(scan.NextNoteOn(from, false, pFound), timeR);
}

} // namespace

int CQuarnExpStresContCcNoteCreAbs2::ConvToWrk()
{
    // Bit 2 searches the following note from this note's end instead of its start; bits 0 and 1
    // read as in CQuarnExpStresContCcNoteCreAbs.
    const bool keep = GetType() & 1, clear = !(GetType() & 2), fromEnd = GetType() & 4;
    return EachNote([&](CQuarnWrkEvnt* note) {
        CQuarnExpBlkScan scan(note->GetOwner()->GetWrk(), note->GetOwner(), note);
        int found = 0;
        const LONGLONG r = ReturnPoint(scan, note, fromEnd, m_iTimeR, &found);
        return Apply(scan, QuarnExpTick::SumAt0(note->GetTime(), GetTime()), r, found, GetVal(), keep, clear, false,
                     0);
    });
}

// Without TimeR the return point is the next note-on itself.
int CQuarnExpStresContCcNoteCreRel::ConvToWrk()
{
    return Walk(false, 0, false);
}

int CQuarnExpStresContCcNoteCreRel::Walk(bool bTimeR, LONG timeR, bool bFromEnd) const
{
    // Bit 2, which leaves the events between unshifted, matters only with bit 1 set, because Apply
    // otherwise clears them.
    const bool keep = GetType() & 1, clear = !(GetType() & 2), shift = !(GetType() & 4);
    return EachNote([&](CQuarnWrkEvnt* note) {
        CQuarnExpBlkScan scan(note->GetOwner()->GetWrk(), note->GetOwner(), note);
        const LONGLONG t = QuarnExpTick::Low32SumAt0(note->GetTime(), m_iTime);
        // The base is looked up before Apply erases anything. With 90 in force at t and an add of
        // 20 the new value is 110, while an event of 115 further on is raised to 127.
        const BYTE value = ClampCcValue(ValueAt(scan, t) + m_cAdd);
        int found = 0;
        const LONGLONG r = bTimeR ? ReturnPoint(scan, note, bFromEnd, timeR, &found)
                                  : scan.NextNoteOn(note->GetTime(), false, &found);
        return Apply(scan, t, r, found, value, keep, clear, shift, m_cAdd);
    });
}

int CQuarnExpStresContCcNoteCrv::ConvToWrk()
{
    // A step of 0 is refused before any note is touched.
    if (m_wDevide == 0)
        return 1;
    const BYTE type = GetType();
    // Bits 0, 1 and 2 are inverted here: a clear bit switches mode, untilNext or fromNote on. Only
    // bit 3 is taken straight.
    const BYTE mode = (type & 1) ? 0 : 1;
    const bool untilNext = !(type & 2);
    // Only a window that opens after the note's start can refer back to it; with Start at 0 or
    // below the plain curve is used.
    const bool fromNote = !(type & 4) && m_iStart > 0;
    const BYTE bipolar = (type & 8) ? 1 : 0;
    return EachNote([&](CQuarnWrkEvnt* note) {
        const LONGLONG s = QuarnExpTick::Low32SumAt0(note->GetTime(), m_iStart);
        const LONGLONG e = QuarnExpTick::Low32SumAt0(note->GetTime(), m_iEnd);
        // An empty window (a brass attack on a note shorter than one step)
        // holds no curve: that note keeps its controller as it was, and
        // the other notes still get theirs.
        if (s >= e)
            return 0;
        return CreWrkContCc(note->GetOwner(), s, e, note->GetTime(), mode, untilNext, fromNote, bipolar);
    });
}

// Lays the curve of one note and brings the former value back, either at the next note found from
// the window's end or at that end itself.
int CQuarnExpStresContCcNoteCrv::CreWrkContCc(CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG note,
                                              BYTE mode, bool bUntilNext, bool bFromNote, BYTE bipolar) const
{
    CQuarnWrk* wrk = pBlk->GetWrk();
    CQuarnWrkEvntOwnList* list = pBlk->GetEvntList();
    const BYTE cc = GetContNo();
    // The two ends differ on purpose: curveEnd is where the curve stops, rangeEnd how far the
    // change reaches.
    const auto curve = [&](LONGLONG curveEnd, LONGLONG rangeEnd) {
        if (bFromNote)
            return CQuarnWrkUtil::CreContCcCrvI(wrk, pBlk, mode, 1, 1, bipolar, QuarnExpTick::AtLeast0(note), start,
                                                curveEnd, rangeEnd, kCc, cc, m_sStartAdd, m_sEndAdd, m_cCurve,
                                                m_wDevide);
        return CQuarnWrkUtil::CreContCcCrv(wrk, pBlk, mode, 1, 1, bipolar, start, curveEnd, rangeEnd, kCc, cc,
                                           m_sStartAdd, m_sEndAdd, m_cCurve, m_wDevide);
    };
    if (bUntilNext) {
        LONGLONG n = end;
        int found = 0;
        CQuarnWrkUtil::GetNearNoteTime2(pBlk, 1, &n, &found);
        const LONGLONG m = QuarnExpTick::AtLeast0(n);
        // Asking for the value before n + 1 makes an event exactly at n count. It has to happen
        // before the curve overwrites that stretch.
        const BYTE old = CQuarnWrkUtil::GetFrontContVal(list, n + 1, cc);
        if (const int r = curve(end, m))
            return r;
        // The return tick is emptied first, so that old is the only value there. Without a
        // following note nothing is put back.
        CQuarnWrkUtil::DelContCcTimeArea(list, m, n, cc);
        return found ? CQuarnWrkUtil::CreContCcTime(wrk, pBlk, m, cc, old) : 0;
    }
    // The curve stops a step short of the end unless it ends at 0; a window
    // no longer than one step leaves no curve to lay.
    const LONGLONG step = m_wDevide;
    // With a step of 10 and the window ending at 500, a nonzero EndAdd stops the curve at 490,
    // leaving 500 to the returning value, while an EndAdd of 0 runs to 500. A window ending at 8
    // gives 0 and is dropped by the next test.
    const LONGLONG curveEnd = end > step ? (m_sEndAdd != 0 ? end - step : end) : 0;
    if (curveEnd <= start)
        return 0;
    const BYTE old = CQuarnWrkUtil::GetFrontContVal(list, end + 1, cc);
    if (const int r = curve(curveEnd, end))
        return r;
    if (const int r = CQuarnWrkUtil::DelContCcTime(pBlk, end, cc))
        return r;
    return CQuarnWrkUtil::CreContCcTime(wrk, pBlk, end, cc, old);
}

// --- At a measure position and over a stretch of time ---

namespace {

// The value of the controller in force before t, and at t.
BYTE ValueBefore(const CQuarnWrkBlk* pBlk, LONGLONG t, BYTE cc)
{
    return CQuarnWrkUtil::GetFrontContVal(pBlk->GetEvntList(), t, cc);
}

BYTE ValueAtTime(const CQuarnWrkBlk* pBlk, LONGLONG t, BYTE cc)
{
    // The extra tick makes an event at t itself count. kNoTime is passed on unchanged, since
    // adding 1 would turn the marker into some other time.
    return ValueBefore(pBlk, t == kNoTime ? t : t + 1, cc);
}

// The note time of the kind from t (CQuarnWrkUtil::GetNearNoteTime2).
LONGLONG Near(const CQuarnWrkBlk* pBlk, BYTE kind, LONGLONG t, int* pFound = nullptr)
{
    // GetNearNoteTime2 overwrites the time it is given; t is a copy here, so the caller's value
    // stays. Callers that ignore whether a note was found can leave pFound out.
    int found = 0;
    CQuarnWrkUtil::GetNearNoteTime2(pBlk, kind, &t, &found);
    if (pFound)
        *pFound = found;
    return t;
}

} // namespace

// Passes no matched events to the base, as the place comes from the measure. A null measure leaves
// m_meas at its default.
CQuarnExpStresContCcTime::CQuarnExpStresContCcTime(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type,
                                                   const CQuarnMeas* pMeas, BYTE contNo)
    : CQuarnExpStresContCc(pOwner, evntNo, nullptr, contNo), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
}

bool CQuarnExpStresContCcTime::GetPlace(CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk, LONGLONG* pTime) const
{
    *ppBlk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    *ppWrk = *ppBlk ? (*ppBlk)->GetWrk() : nullptr;
    // Block and work are handed out even when the answer is false, so callers may use them only
    // after true.
    return *ppWrk && CQuarnWrkUtil::GetTime(*ppWrk, 0, &m_meas, pTime) == 0;
}

int CQuarnExpStresContCcTimeAbs::ConvToWrk()
{
    // The Type is compared as a whole and not bit by bit, so values above 1 fail.
    switch (GetType()) {
    case 0: return CreWrkContCcType0();
    case 1: return CreWrkContCcType1();
    default: return 1;
    }
}

int CQuarnExpStresContCcTimeAbs::CreWrkContCc(bool bNearNote)
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    LONGLONG t = 0;
    if (!GetPlace(&wrk, &blk, &t))
        return 1;
    if (bNearNote) {
        int found = 0;
        t = Near(blk, 0, t, &found);
        // With no note to attach to, the expression fails instead of falling back on the measure
        // position.
        if (!found)
            return 1;
    }
    std::unique_ptr<CQuarnWrkEvnt> e;
    if (const int r = CQuarnWrkUtil::CreateWrkEvnt(wrk, blk, &e))
        return r;
    e->SetStatus(kCc);
    e->SetPost1(GetContNo());
    e->SetPost2(m_byContVal);
    e->SetTime(t, 1);
    e->SetCreate(1);
    // The block takes the event over in Sort, after which e is empty; the plain pointer is kept
    // for SetCondPos.
    CQuarnWrkEvnt* raw = e.get();
    blk->Sort(std::move(e), 1);
    return blk->SetCondPos(raw);
}

CQuarnExpStresContCcTimeRel::CQuarnExpStresContCcTimeRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type,
                                                         const CQuarnMeas* pMeas, const CQuarnMeas* pEndMeas,
                                                         BYTE contNo)
    : CQuarnExpStresContCcTime(pOwner, evntNo, type, pMeas, contNo)
{
    if (pEndMeas)
        m_endMeas = *pEndMeas;
    // GetEnd and the conversions tell the two forms apart by this event type, so each constructor
    // has to set its own.
    SetEvntType(kTypeMeas);
}

CQuarnExpStresContCcTimeRel::CQuarnExpStresContCcTimeRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type,
                                                         const CQuarnMeas* pMeas, DWORD timeW, BYTE contNo)
    : CQuarnExpStresContCcTime(pOwner, evntNo, type, pMeas, contNo), m_ulTimeW(timeW)
{
    SetEvntType(kTypeTime);
}

// The measure form converts m_endMeas; the time form adds the width to s, so 480 with a width of
// 240 ends at 720. For another event type pEnd is still written, but the answer is false.
bool CQuarnExpStresContCcTimeRel::GetEnd(CQuarnWrk* pWrk, LONGLONG s, LONGLONG* pEnd) const
{
    if (GetEvntType() == kTypeMeas)
        return CQuarnWrkUtil::GetTime(pWrk, 0, &m_endMeas, pEnd) == 0;
    *pEnd = s + m_ulTimeW;
    return GetEvntType() == kTypeTime;
}

int CQuarnExpStresContCcTimeRelFix::ConvToWrk()
{
    // Bit 0 moves the start to a nearby note; bit 1 is handed on as untilNote.
    return CreWrkContCc(GetType() & 1, (GetType() & 2) ? 1 : 0);
}

int CQuarnExpStresContCcTimeRelFix::CreWrkContCc(bool bNearNote, BYTE untilNote)
{
    // Without its block or the block's lists the expression has nothing to
    // change, which it does not count as a failure.
    CQuarnWrkBlk* blk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    if (!wrk || !blk->GetCond())
        return 0;
    LONGLONG t = 0;
    if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &GetMeas(), &t))
        return r;
    if (bNearNote)
        t = QuarnExpTick::AtLeast0(Near(blk, 0, t));
    // The largest 32-bit tick, used as the end when no later condition limits the change.
    constexpr LONGLONG kFar = 4294967295;
    LONGLONG end = kFar;
    CQuarnWrkEvnt* next = nullptr;
    // The search for the next condition is skipped when untilNote is set; the end then stays at
    // kFar and untilNote goes to ContCcTimeRelFix.
    if (!untilNote && blk->GetCond()->GetNextEvntExpr(t, &next) == 0 && next)
        end = next->GetTime();
    return CQuarnWrkUtil::ContCcTimeRelFix(wrk, blk, t, end, untilNote, 0, GetContNo(), 100, m_cAdd);
}

int CQuarnExpStresContCcTimeRelAreaFix::ConvToWrk()
{
    const BYTE bipolar = (GetType() & 8) ? 1 : 0;
    return (GetType() & 1) ? CreWrkContCcType1(bipolar) : CreWrkContCcType0(bipolar);
}

int CQuarnExpStresContCcTimeRelAreaFix::Scale(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG s, LONGLONG e,
                                              BYTE bipolar) const
{
    const BYTE cc = GetContNo();
    CQuarnWrkEvntList area;
    for (CQuarnWrkEvnt* ev : *pBlk->GetEvntList()) {
        // Stopping here relies on the block's list being in time order.
        if (ev->GetTime() > e)
            break;
        if (ev->GetTime() >= s && IsCc{cc}(ev))
            area.AddTail(ev);
    }
    // The value before s and the one at e are read while the events are still unscaled.
    return CQuarnWrkUtil::CcTimeRelAreaFix(pWrk, pBlk, &area, s, e, kCc, cc, m_wMag, m_cAdd, 0, bipolar,
                                           ValueBefore(pBlk, s, cc), ValueAtTime(pBlk, e, cc));
}

int CQuarnExpStresContCcTimeRelAreaFix::CreWrkContCcType0(BYTE bipolar)
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    LONGLONG s = 0, e = 0;
    if (!GetPlace(&wrk, &blk, &s) || !GetEnd(wrk, s, &e))
        return 1;
    // Bit 2 set keeps the end exactly as GetEnd gave it; clear lets Near move it to a note time.
    if (!(GetType() & 4))
        e = Near(blk, 120, e);
    return Scale(wrk, blk, s, e, bipolar);
}

int CQuarnExpStresContCcTimeRelAreaFix::CreWrkContCcType1(BYTE bipolar)
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    LONGLONG t = 0, e = 0;
    if (!GetPlace(&wrk, &blk, &t))
        return 1;
    // Bit 1 counts only in the measure form, which searches its end from t and does not read the
    // end measure.
    const bool toEnd = GetType() & 2, keepEnd = GetType() & 4;
    if (GetEvntType() == kTypeMeas)
        e = Near(blk, toEnd ? (keepEnd ? 14 : 114) : (keepEnd ? 11 : 111), t);
    else if (GetEvntType() == kTypeTime)
        e = keepEnd ? t + GetTimeW() : Near(blk, 120, t + GetTimeW());
    else
        return 1;
    // Only the start moves to the note. With t at 480, a near note at 500 and a width of 240, a
    // kept end is 720 and not 740.
    return Scale(wrk, blk, QuarnExpTick::AtLeast0(Near(blk, 0, t)), e, bipolar);
}

int CQuarnExpStresContCcTimeRelCrv::ConvToWrk()
{
    if (m_wDevide == 0)
        return 1;
    const BYTE keep = (GetType() & 4) ? 1 : 0;
    // The low two bits pick the form, and the value 2 has none; bit 2 is taken apart from them as
    // keep.
    switch (GetType() & 3) {
    case 0: return CreWrkContCcType0(keep);
    case 1: return CreWrkContCcType1(keep);
    case 3: return CreWrkContCcType3(keep);
    default: return 1;
    }
}

// In this method keep means that the former value returns at e, the reverse of keep in Apply. Form
// 0 uses the times as given; the others start at a nearby note but still count a width from t.
int CQuarnExpStresContCcTimeRelCrv::CreWrkContCc(int form, BYTE keep)
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    LONGLONG t = 0, s = 0, e = 0;
    if (!GetPlace(&wrk, &blk, &t) || (GetEvntType() != kTypeMeas && GetEvntType() != kTypeTime))
        return 1;
    if (form == 0) {
        s = t;
        if (!GetEnd(wrk, s, &e))
            return 1;
    } else {
        s = QuarnExpTick::AtLeast0(Near(blk, 0, t));
        e = GetEvntType() == kTypeMeas ? Near(blk, form == 3 ? 14 : 11, t) : t + GetTimeW();
    }
    const BYTE cc = GetContNo();
    CQuarnWrkEvntList later;
    if (!keep) {
        // What follows the range keeps the end's offset: up to the next
        // expression condition for controller 11, else to the block's end.
        const LONGLONG limit = CQuarnWrkUtil::GetEndTime(blk, e == kNoTime ? e : e + 1, kCc, cc);
        for (CQuarnWrkEvnt* ev : *blk->GetEvntList())
            if (ev->GetTime() > e && ev->GetTime() <= limit && IsCc{cc}(ev))
                later.AddTail(ev);
        return CQuarnWrkUtil::ContCcTimeRelCrv(wrk, blk, s, e, kCc, cc, m_cStartAdd, m_cEndAdd, m_cCurve, m_wDevide,
                                               &later);
    }
    // Here later stays empty, so no event after the range is handed to the curve, and the former
    // value is put back at e. It has to be read before the curve is laid.
    const BYTE old = ValueAtTime(blk, e, cc);
    if (const int r =
            CQuarnWrkUtil::ContCcTimeRelCrv(wrk, blk, s, e, kCc, cc, m_cStartAdd, m_cEndAdd, m_cCurve, m_wDevide, &later))
        return r;
    // The curve may have left an event at e; it goes first, so that old alone holds that tick.
    CQuarnWrkUtil::DelContCcTime(blk->GetEvntList(), e, cc);
    return CQuarnWrkUtil::CreContCcTime(wrk, blk, e, cc, old);
}
