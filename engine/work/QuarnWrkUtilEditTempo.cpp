// Tempo changes of a work block: set a tempo, scale the tempo from a time or
// over a range, go back to the previous tempo, and scale the tempo events
// of a list. A change always works on a tempo event at its time, made when
// none lies there, and reaches up to the next registered tempo.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkCond.h"

#include <algorithm>
#include <cmath>

namespace {

using Util = CQuarnWrkUtil;

constexpr DWORD kMaxTempo = 0xFFFFFF;

bool IsTempo(const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0xFF && e->GetMetaType() == 0x51 && e->GetData() && e->GetDataLen() >= 3;
}

DWORD TempoOf(const CQuarnWrkEvnt* e)
{
    if (!e || !IsTempo(e))
        return CQuarnUtil::GetDefaultTempo();
    DWORD t = 0;
    CQuarnUtil::GetTempo(e->GetData(), &t);
    return t;
}

// A tempo value from a double, rounded half up and held to what three
// bytes carry; a tempo never drops to 0 microseconds.
DWORD ToTempo(double v)
{
    if (!(v >= 1.0))
        return 1;
    const double r = std::floor(v + 0.5);
    return r >= kMaxTempo ? kMaxTempo : static_cast<DWORD>(r);
}

void WriteTempo(CQuarnWrkEvnt* e, DWORD tempo)
{
    BYTE b[3] = {};
    CQuarnUtil::SetTempo(b, tempo);
    e->SetMeta(0x51, b, 3);
}

// Makes sure a tempo event lies at the time; hands it out with the tempo it
// had (a new one carries the tempo in force before the time).
int TempoEvntAt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, CQuarnWrkEvnt** ppEvnt, DWORD* pOld)
{
    if (!pWrk || !pBlk || !pBlk->GetCond())
        return 1;
    CQuarnWrkEvnt* e = nullptr;
    if (Util::CheckSameTimeMetaEvnt(pBlk->GetEvntList(), time, 0xFF, 0x51, &e)) {
        *ppEvnt = e;
        *pOld = TempoOf(e);
        return 0;
    }
    *pOld = TempoOf(e);
    std::unique_ptr<CQuarnWrkEvnt> pNew;
    if (int r = Util::CreateWrkEvnt(pWrk, pBlk, &pNew); r || !pNew)
        return r ? r : 1;
    pNew->SetStatus(0xFF);
    pNew->SetMetaType(0x51);
    WriteTempo(pNew.get(), *pOld);
    pNew->SetTime(time, 1);
    pNew->SetCreate(1);
    *ppEvnt = pNew.get();
    pBlk->Sort(std::move(pNew), 1);
    return 0;
}

// The block's tempo events from the time up to one tick before the next
// registered tempo after it.
CQuarnWrkEvntList TempoRange(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    CQuarnWrkEvnt* next = nullptr;
    const LONGLONG end =
        pBlk->GetCond()->GetNextEvntTempo(time, &next) == 0 && next ? next->GetTime() - 1 : Util::kNoTime - 1;
    CQuarnWrkEvntList range;
    Util::CopyMetaEvntList(pBlk->GetEvntList(), &range, 0xFF, 0x51, time, end);
    return range;
}

// Makes sure of the tempo event at the time, then hands the tempo events up
// to the next registered tempo to change(range, event at the time, its old tempo).
template <class ChangeFn>
int ChangeFrom(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, ChangeFn change)
{
    CQuarnWrkEvnt* e = nullptr;
    DWORD old = 0;
    if (int r = TempoEvntAt(pWrk, pBlk, time, &e, &old))
        return r;
    CQuarnWrkEvntList range = TempoRange(pBlk, time);
    return change(range, e, old);
}

template <class L, class ScaleFn>
int ScaleTempos(L* pList, ScaleFn scale)
{
    if (!pList)
        return 1;
    int result = 1;
    for (CQuarnWrkEvnt* e : *pList) {
        if (!IsTempo(e))
            continue;
        WriteTempo(e, ToTempo(scale(double(TempoOf(e)))));
        result = 0;
    }
    return result;
}

} // namespace

int CQuarnWrkUtilEdit::TempoAbs(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, WORD tickPerBeat, WORD tempo)
{
    if (tickPerBeat == 0 || tempo == 0)
        return 1;
    const DWORD target = ToTempo(480.0 / tickPerBeat * 120.0 / tempo * 500000.0);
    return ChangeFrom(pWrk, pBlk, time, [&](CQuarnWrkEvntList& range, CQuarnWrkEvnt* e, DWORD old) {
        if (target != old) {
            CalcTempoEvntList(&range, double(old) / target * 100.0);
            // Rounding must not leave the event at the time off the asked tempo.
            WriteTempo(e, target);
        }
        return pBlk->SetCondPos(e);
    });
}

int CQuarnWrkUtilEdit::TempoRelFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, WORD mag)
{
    if (mag == 100)
        return 0;
    if (mag == 0)
        return 1;
    return ChangeFrom(pWrk, pBlk, time,
                      [mag](CQuarnWrkEvntList& range, CQuarnWrkEvnt*, DWORD) { return CalcTempoEvntList(&range, mag); });
}

int CQuarnWrkUtilEdit::TempoRelAreaFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, WORD mag)
{
    if (mag == 100)
        return 0;
    if (mag == 0 || end <= start)
        return 1;
    CQuarnWrkEvnt* e = nullptr;
    DWORD old = 0;
    if (int r = TempoEvntAt(pWrk, pBlk, start, &e, &old))
        return r;
    if (int r = TempoEvntAt(pWrk, pBlk, end, &e, &old))
        return r;
    CQuarnWrkEvntList range;
    Util::CopyMetaEvntList(pBlk->GetEvntList(), &range, 0xFF, 0x51, start, end < 2 ? end : end - 1);
    return CalcTempoEvntList(&range, mag);
}

int CQuarnWrkUtilEdit::TempoAbsRel(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time)
{
    if (!pWrk || !pBlk || !pBlk->GetCond())
        return 1;
    CQuarnWrkEvnt* prev = nullptr;
    const DWORD previous = pBlk->GetCond()->GetPrevEvntTempo(time, &prev) == 0 ? TempoOf(prev)
                                                                                : CQuarnUtil::GetDefaultTempo();
    // Equal tempos leave the block as it is, without a new tempo event.
    if (GetCurrentTempo(pBlk, time) == previous)
        return 0;
    return ChangeFrom(pWrk, pBlk, time, [previous](CQuarnWrkEvntList& range, CQuarnWrkEvnt* e, DWORD current) {
        const int result = CalcTempoEvntList(&range, double(current) / previous * 100.0);
        WriteTempo(e, previous);
        return result;
    });
}

DWORD CQuarnWrkUtilEdit::GetCurrentTempo(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    return pBlk ? Util::GetCurrentTempo(pBlk->GetEvntList(), time) : CQuarnUtil::GetDefaultTempo();
}

template <class L>
int CQuarnWrkUtilEdit::CalcTempoEvntList(L* pList, WORD mag)
{
    if (mag == 0)
        return 1;
    return ScaleTempos(pList, [mag](double t) { return t * 100.0 / mag; });
}

template <class L>
int CQuarnWrkUtilEdit::CalcTempoEvntList(L* pList, double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return 1;
    return ScaleTempos(pList, [factor](double t) { return t * 100.0 / factor; });
}

#define VX_WRKUTIL_EDIT_TEMPO_FORMS(L)                                                                               \
    template int CQuarnWrkUtilEdit::CalcTempoEvntList<L>(L*, WORD);                                                  \
    template int CQuarnWrkUtilEdit::CalcTempoEvntList<L>(L*, double);

VX_WRKUTIL_EDIT_TEMPO_FORMS(CQuarnWrkEvntList)
VX_WRKUTIL_EDIT_TEMPO_FORMS(CQuarnWrkEvntOwnList)
#undef VX_WRKUTIL_EDIT_TEMPO_FORMS
