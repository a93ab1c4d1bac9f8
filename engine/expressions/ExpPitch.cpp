#include "engine/expressions/ExpPitch.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkCrvUtil.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <climits>

CQuarnExpPitch::CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas,
                               const CQuarnMeas* pEndMeas)
    : CQuarnExpMatched(pOwner, evntNo), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
    if (pEndMeas)
        m_endMeas = *pEndMeas;
    SetEvntType(kTypeMeas);
}

CQuarnExpPitch::CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, DWORD timeW)
    : CQuarnExpMatched(pOwner, evntNo), m_byType(type), m_ulTimeW(timeW)
{
    if (pMeas)
        m_meas = *pMeas;
    SetEvntType(kTypeTime);
}

CQuarnExpPitch::CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc, BYTE type)
    : CQuarnExpMatched(pOwner, evntNo, pSrc), m_byType(type)
{
    SetEvntType(kTypeList);
}

namespace {

constexpr BYTE kPb = 0xE0;

// The pitch bends of one block and the steps that end a curve there.
struct PbBlock {
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;

    bool Valid() const { return wrk && blk; }
    // The pitch bend in force at t: the last one at or before it, 0 when
    // none. Both walks start from the block's seek, not from its head, so
    // a curve at every note stays linear in the block's length.
    short Level(LONGLONG t) const
    {
        const CQuarnWrkEvntOwnList* list = blk->GetEvntList();
        for (POSITION p = blk->SeekTime(t); p; p = CQuarnWrkEvntOwnList::Prev(p))
            if (list->GetAt(p)->GetStatus() == kPb)
                return CQuarnWrkUtil::GetPitchBend(list->GetAt(p)->Get());
        return 0;
    }
    // Deletes the pitch bends of from..to.
    void Remove(LONGLONG from, LONGLONG to) const
    {
        const CQuarnWrkEvntOwnList* list = blk->GetEvntList();
        const POSITION ahead = from == LLONG_MIN ? nullptr : blk->SeekTime(from - 1);
        POSITION p = ahead ? CQuarnWrkEvntOwnList::Next(ahead) : list->GetHeadPosition();
        while (p) {
            const POSITION at = p;
            const CQuarnWrkEvnt* e = list->GetAt(at);
            p = CQuarnWrkEvntOwnList::Next(p);
            if (e->GetTime() > to)
                break;
            if (e->GetTime() >= from && e->GetStatus() == kPb)
                blk->Remove(at);
        }
    }
    // The note time of the kind from t (see CQuarnWrkUtil::GetNearNoteTime2).
    LONGLONG Near(BYTE kind, LONGLONG t, int* pFound) const
    {
        CQuarnWrkUtil::GetNearNoteTime2(blk, kind, &t, pFound);
        return t;
    }
};

// How a curve ends: the level in force at levelAt is read before the
// curve is laid up to areaEnd; then (with keep) the pitch bends from
// removeFrom to removeTo go and, with restore, the level is written again
// at restoreAt. A failing curve ends the steps unless it is ignored.
struct CurveEnd {
    LONGLONG levelAt = 0, areaEnd = 0, removeFrom = 0, removeTo = 0, restoreAt = 0;
    bool restore = true;
    bool keep = true;
    bool ignoreCurve = false;

    // The former level returns at the end itself.
    static CurveEnd At(LONGLONG end, bool bFound = true)
    {
        return {end, end, end, end, end, bFound};
    }
    // The curve's last value holds until the first note-on at or after
    // from, where the former level returns.
    static CurveEnd NextNote(const PbBlock& b, LONGLONG from)
    {
        int found = 0;
        const LONGLONG n = b.Near(1, from, &found);
        const LONGLONG a = QuarnExpTick::AtLeast0(n);
        return {n, a, a, n, a, found != 0};
    }

    template <class Lay>
    int Run(const PbBlock& b, Lay lay) const
    {
        const short level = b.Level(levelAt);
        if (const int r = lay(areaEnd); r && !ignoreCurve)
            return r;
        if (!keep)
            return 0;
        b.Remove(removeFrom, removeTo);
        return restore ? CQuarnWrkUtil::CrePbTime(b.wrk, b.blk, restoreAt, 0, level) : 0;
    }
};

} // namespace

// --- Over a measure range ---

struct CQuarnExpPitchCrv::Range {
    PbBlock b;
    LONGLONG meas = 0;
};

bool CQuarnExpPitchCrv::GetRange(Range* pOut) const
{
    pOut->b.blk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    pOut->b.wrk = pOut->b.blk ? pOut->b.blk->GetWrk() : nullptr;
    return pOut->b.Valid() && CQuarnWrkUtil::GetTime(pOut->b.wrk, 0, &GetMeas(), &pOut->meas) == 0;
}

int CQuarnExpPitchCrv::Curve(const Range& r, BYTE bAdd, BYTE bCent, LONGLONG start, LONGLONG end,
                             LONGLONG areaEnd) const
{
    return CQuarnWrkUtil::CrePitchCrv(r.b.wrk, r.b.blk, bAdd, 1, 0, bCent, start, end, areaEnd, kPb, GetStartAdd(),
                                      GetEndAdd(), GetCurve(), GetDevide());
}

int CQuarnExpPitchCrv::ConvToWrk()
{
    if (GetDevide() == 0)
        return 1;
    const BYTE type = GetType();
    const BYTE bAdd = (type & 8) ? 0 : 1;
    const BYTE bHold = (type & 4) ? 0 : 1;
    const BYTE bCent = (type & 16) ? 1 : 0;
    switch (type & 3) {
    case 1: return CreWrkPitchType1(bAdd, bHold, bCent);
    case 3: return CreWrkPitchType3(bAdd, bHold, bCent);
    default: return CreWrkPitchType0(bAdd, bHold, bCent);
    }
}

int CQuarnExpPitchCrv::CreWrkPitchType0(BYTE bAdd, BYTE bHold, BYTE bCent)
{
    Range r;
    if (!GetRange(&r))
        return 1;
    LONGLONG end = 0;
    if (GetEvntType() == kTypeMeas) {
        if (const int code = CQuarnWrkUtil::GetTime(r.b.wrk, 0, &GetEndMeas(), &end))
            return code;
    } else if (GetEvntType() == kTypeTime) {
        end = r.meas + GetTimeW();
    } else {
        return 0;
    }
    const CurveEnd plan = bHold ? CurveEnd::NextNote(r.b, end) : CurveEnd::At(end);
    return plan.Run(r.b, [&](LONGLONG area) { return Curve(r, bAdd, bCent, r.meas, end, area); });
}

int CQuarnExpPitchCrv::CreWrkPitchType1(BYTE bAdd, BYTE, BYTE bCent)
{
    Range r;
    if (!GetRange(&r))
        return 1;
    int found = 0;
    const LONGLONG s = r.b.Near(0, r.meas, &found);
    LONGLONG n = 0;
    if (GetEvntType() == kTypeMeas)
        n = r.b.Near(11, s, &found);
    else if (GetEvntType() == kTypeTime)
        n = r.b.Near(1, r.meas + GetTimeW(), &found);
    else
        return 0;
    const LONGLONG e = QuarnExpTick::AtLeast0(n);
    const CurveEnd plan{e, e, e, n, e, found != 0};
    return plan.Run(r.b, [&](LONGLONG area) { return Curve(r, bAdd, bCent, QuarnExpTick::AtLeast0(s), e, area); });
}

int CQuarnExpPitchCrv::CreWrkPitchType3(BYTE bAdd, BYTE bHold, BYTE bCent)
{
    Range r;
    if (!GetRange(&r))
        return 1;
    int found = 0;
    const LONGLONG s = r.b.Near(0, r.meas, &found);
    const LONGLONG start = QuarnExpTick::AtLeast0(s);
    // To a note-off: after the nearest note (form 1) or nearest to the end
    // of the width (form 2).
    LONGLONG off = 0;
    if (GetEvntType() == kTypeMeas)
        off = r.b.Near(14, s, &found);
    else if (GetEvntType() == kTypeTime)
        off = r.b.Near(2, r.meas + GetTimeW(), &found);
    else
        return 0;
    CurveEnd plan = CurveEnd::At(off, found != 0);
    LONGLONG curveEnd = off;
    if (bHold) {
        plan = CurveEnd::NextNote(r.b, QuarnExpTick::AtLeast0(off));
        if (GetEvntType() == kTypeTime)
            curveEnd = QuarnExpTick::AtLeast0(off);
    }
    // A curve that cannot be laid still leaves the end as the rule says.
    plan.ignoreCurve = true;
    return plan.Run(r.b, [&](LONGLONG area) { return Curve(r, bAdd, bCent, start, curveEnd, area); });
}

// --- Around each note ---

int CQuarnExpPitchNote::ConvToWrk()
{
    if (GetDevide() == 0)
        return 1;
    return EachWindow(m_iStart, m_iEnd, [this](const Window& w) {
        if (!GetOwner() || !w.blk->GetWrk())
            return 1;
        return CreWrkPitch(w);
    });
}

int CQuarnExpPitchCrv2::CreWrkPitch(const Window& w)
{
    const BYTE type = GetType();
    const BYTE bAdd = (type & 2) ? 0 : 1;
    const bool bHold = !(type & 4);
    const BYTE bCent = (type & 1) ? 1 : 0;
    const bool bAnchored = !(type & 8) && GetStart() > 0;
    const BYTE bKeep = (type & 16) ? 0 : 1;
    const PbBlock b{w.blk->GetWrk(), w.blk};
    const LONGLONG t0 = QuarnExpTick::AtLeast0(w.note);
    const auto curve = [&](LONGLONG end, LONGLONG area) {
        if (bAnchored)
            return CQuarnWrkUtil::CrePitchCrvI(b.wrk, b.blk, bAdd, bKeep, 1, bCent, t0, w.start, end, area, kPb,
                                               GetStartAdd(), GetEndAdd(), GetCurve(), GetDevide());
        return CQuarnWrkUtil::CrePitchCrv(b.wrk, b.blk, bAdd, bKeep, 1, bCent, w.start, end, area, kPb, GetStartAdd(),
                                          GetEndAdd(), GetCurve(), GetDevide());
    };
    if (bHold) {
        CurveEnd plan = CurveEnd::NextNote(b, w.end);
        plan.keep = bKeep != 0;
        return plan.Run(b, [&](LONGLONG area) { return curve(w.end, area); });
    }
    // The curve stops a step short of the window end unless it ends at 0.
    // A window no longer than one step leaves no curve to lay: that note
    // keeps its bend as it was, and the other notes still get theirs.
    const LONGLONG devide = GetDevide();
    const LONGLONG end = w.end > devide ? (GetEndAdd() != 0 ? w.end - devide : w.end) : 0;
    if (end <= w.start)
        return 0;
    CurveEnd plan = CurveEnd::At(w.end);
    plan.keep = bKeep != 0;
    return plan.Run(b, [&](LONGLONG area) { return curve(end, area); });
}

int CQuarnExpPitchSlide::CreWrkPitch(const Window& w)
{
    const BYTE type = GetType();
    const BYTE bAdd = (type & 2) ? 0 : 1;
    const bool bHold = !(type & 4);
    const BYTE bCent = (type & 1) ? 1 : 0;
    const bool bAnchored = !(type & 8) && GetStart() > 0;
    const PbBlock b{w.blk->GetWrk(), w.blk};
    const LONGLONG t0 = QuarnExpTick::AtLeast0(w.note);
    const BYTE bKeepEnd = bHold ? 0 : 1;
    const auto slide = [&](LONGLONG area) {
        if (bAnchored)
            return CQuarnWrkUtil::CrePitchSlideI(b.wrk, b.blk, bAdd, bKeepEnd, bCent, t0, w.start, w.end, area, kPb,
                                                 GetStartAdd(), GetEndAdd(), GetCurve(), GetDevide());
        return CQuarnWrkUtil::CrePitchSlide(b.wrk, b.blk, bAdd, bKeepEnd, bCent, w.start, w.end, area, kPb,
                                            GetStartAdd(), GetEndAdd(), GetCurve(), GetDevide());
    };
    const CurveEnd plan = bHold ? CurveEnd::NextNote(b, w.end) : CurveEnd::At(w.end);
    return plan.Run(b, slide);
}

short CQuarnExpPitchSlide2::RoundToSemitone(short cents)
{
    const int whole = cents / 100 * 100;
    const int rest = cents % 100;
    return static_cast<short>(whole + (rest >= 50 ? 100 : rest <= -50 ? -100 : 0));
}

int CQuarnExpPitchSlide2::CreWrkPitch(const Window& w)
{
    const BYTE type = GetType();
    const BYTE bAdd = (type & 2) ? 0 : 1;
    const bool bHold = !(type & 4);
    const PbBlock b{w.blk->GetWrk(), w.blk};
    const LONGLONG t0 = std::clamp<LONGLONG>(w.note, 0, w.start);
    const BYTE bKeepEnd = bHold ? 0 : 1;
    const short startAdd = RoundToSemitone(GetStartAdd());
    const short endAdd = RoundToSemitone(GetEndAdd());
    const auto slide = [&](LONGLONG area) {
        return CQuarnWrkCrvUtil::CrePitchSlide(b.wrk, b.blk, bAdd, bKeepEnd, t0, w.start, w.end, area, startAdd,
                                               endAdd, GetCurve(), GetDevide());
    };
    const CurveEnd plan = bHold ? CurveEnd::NextNote(b, w.end) : CurveEnd::At(w.end);
    return plan.Run(b, slide);
}
