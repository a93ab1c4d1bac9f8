// Attack and release envelopes of a laid-out template list: the values fade
// in from zero (centre for pan) and out to it before the list is merged.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkShapeKit.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace QuarnShapeKit;

namespace {

// Fades the events of one kind (a status, plus the controller number for 0xB0) inside a list, in
// place. EgSmfEvntList works out where the attack ends and the release begins, then runs Attack
// before ReleaseEvntList, or zeroes the kind when the release fills the whole range. Both
// stretches first call CreateWrkEvnt so that an event stands at each of their ends, then scale
// what lies between through ScaleStretch and ScaleValue. The scans rely on the list being in time
// order. A result of 0 means success.
bool OfKind(const CQuarnWrkEvnt* e, BYTE status, BYTE ctrl)
{
    return e->GetStatus() == status && (status != 0xB0 || e->GetPost1() == ctrl);
}

// Pan (controller 10) shrinks towards 64, the rest towards 0. At a ratio of 0.5 a pan of 100
// becomes 64 + 18 = 82, while another controller at 100 becomes 50.
void ScaleValue(CQuarnWrkEvnt* e, BYTE status, BYTE ctrl, double r)
{
    if (status == 0xE0) {
        Kind::Pb().Put(e, RoundAway(Kind::Pb().Get(e) * r));
    } else if (ctrl == 10) {
        e->SetPost2(static_cast<BYTE>(64 + Clamp(RoundAway((e->GetPost2() - 64) * r), -64, 63)));
    } else {
        e->SetPost2(static_cast<BYTE>(Clamp(static_cast<LONG>(std::floor(e->GetPost2() * r + 0.5)), 0, 127)));
    }
}

// Scales the events of the kind in from..to (to itself only when asked).
template <class Ratio>
void ScaleStretch(Own* pList, BYTE status, BYTE ctrl, LONGLONG from, LONGLONG to, bool withTo, Ratio ratio)
{
    for (CQuarnWrkEvnt* e : *pList) {
        if (e->GetTime() > to || (!withTo && e->GetTime() == to))
            break;
        if (e->GetTime() >= from && OfKind(e, status, ctrl))
            ScaleValue(e, status, ctrl, ratio(e->GetTime()));
    }
}

int Attack(Own* pList, BYTE status, BYTE ctrl, LONGLONG start, LONGLONG atkEnd, LONGLONG limit, bool withLimit)
{
    if (!pList || atkEnd <= start)
        return 1;
    // Both ends are created before the scaling, so they take the unscaled level and then fade with
    // the rest. The ratio divides by the full attack length even when limit cuts it short: start
    // 0, atkEnd 480 and limit 240 reach 0.5.
    int r = CQuarnWrkUtilShape::CreateWrkEvnt(pList, status, ctrl, start);
    r = CQuarnWrkUtilShape::CreateWrkEvnt(pList, status, ctrl, limit) | r;
    const double len = static_cast<double>(atkEnd - start);
    ScaleStretch(pList, status, ctrl, start, limit, withLimit, [&](LONGLONG t) { return (t - start) / len; });
    return r;
}

} // namespace

int CQuarnWrkUtilShape::EgSmfEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG start, LONGLONG end, LONGLONG /*tail*/,
                                      LONGLONG atkTime, LONGLONG rlsTime, BYTE status, BYTE ctrl)
{
    if (!pList)
        return 1;
    if (atkTime == 0 && rlsTime == 0)
        return 0;
    if (end <= start)
        return 1;
    const LONGLONG atkEnd = start + atkTime;
    const LONGLONG rlsStart = NonNegative(end - rlsTime);
    // A release at least as long as the range leaves nothing audible, and the zeroing covers the
    // whole list, not just start..end.
    if (rlsStart <= start)
        return Calc0SmgEvntList(pList, status, ctrl);
    double factor = 1.0;
    int r = 1;
    if (atkTime > 0) {
        // When the release begins inside the attack, the release scales the
        // event at its start from the level the attack has reached; the
        // attack leaves that event alone so that it is not scaled twice.
        const bool overlap = rlsStart < atkEnd && rlsTime > 0;
        if ((r = Attack(pList, status, ctrl, start, atkEnd, std::min(atkEnd, rlsStart), !overlap)))
            return r;
        // With start 0, end 960, attack 720 and release 480, the release starts at 480 and falls
        // from 480 / 720 = 0.67 instead of from 1.
        if (rlsStart < atkEnd)
            factor = static_cast<double>(rlsStart - start) / static_cast<double>(atkTime);
    }
    if (rlsTime > 0)
        return ReleaseEvntList(pList, status, ctrl, rlsStart, end, factor);
    return r;
}

int CQuarnWrkUtilShape::AttackEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG start,
                                       LONGLONG atkEnd, LONGLONG limit)
{
    return Attack(pList, status, ctrl, start, atkEnd, limit, true);
}

int CQuarnWrkUtilShape::ReleaseEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG rlsStart,
                                        LONGLONG end, double factor)
{
    if (!pList || end <= rlsStart)
        return 1;
    int r = CreateWrkEvnt(pList, status, ctrl, rlsStart);
    r = CreateWrkEvnt(pList, status, ctrl, end) | r;
    const double len = static_cast<double>(end - rlsStart);
    // The ratio is factor at rlsStart and 0 at end; events after end keep their values.
    ScaleStretch(pList, status, ctrl, rlsStart, end, true,
                 [&](LONGLONG t) { return (1.0 - (t - rlsStart) / len) * factor; });
    return r;
}

int CQuarnWrkUtilShape::Calc0SmgEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl)
{
    if (!pList)
        return 1;
    for (CQuarnWrkEvnt* e : *pList)
        if (OfKind(e, status, ctrl))
            ScaleValue(e, status, ctrl, 0.0);
    return 0;
}

int CQuarnWrkUtilShape::CreateWrkEvnt(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG time)
{
    if (!pList)
        return 1;
    const Kind kind = status == 0xE0 ? Kind::Pb() : Kind::Cc(ctrl);
    // The new event repeats the level in force at its time, that of the last earlier event of the
    // kind, so adding it does not change the curve. With no earlier event the default holds.
    LONG value = status == 0xE0 ? 0 : CQuarnUtil::GetDefaultContVal(ctrl);
    POSITION after = nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos; pos = Own::Next(pos)) {
        const CQuarnWrkEvnt* e = pList->GetAt(pos);
        if (!OfKind(e, status, ctrl))
            continue;
        // An event already at this time serves as the end point; a second one would be scaled as
        // well.
        if (e->GetTime() == time)
            return 0;
        if (e->GetTime() > time) {
            after = pos;
            break;
        }
        value = kind.Get(e);
    }
    std::unique_ptr<CQuarnWrkEvnt> e(new (std::nothrow) CQuarnWrkEvnt);
    if (!e)
        return 1;
    e->SetStatus(status);
    if (status == 0xB0)
        e->SetPost1(ctrl);
    e->SetTime(time, 0);
    kind.Put(e.get(), value);
    if (after)
        pList->InsertBefore(after, std::move(e));
    else
        pList->AddTail(std::move(e));
    return 0;
}
