/*
 * Builds a pitch-bend slide between two cent offsets and merges it into a block's events.
 * CrePitchSlide turns the cents into bend units and picks the form; the replace form clears the
 * old bend and then runs the add form, so both share one path. That path collects the existing
 * events in a base list, draws the curve into an owning list, snaps it to semitone levels,
 * stretches it over the slide when keepEnd is 0, and merges the two lists. An int result of 0
 * means success, and the first failure ends the chain.
 */
#include "engine/work/QuarnWrkCrvUtil.h"

#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cmath>

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;

// A slide needs a whole range to find its semitones in.
bool SlideUsable(const CQuarnWrk* pWrk, const CQuarnWrkBlk* pBlk, LONGLONG t2, LONGLONG t3, WORD devide)
{
    return pWrk && pBlk && t2 < t3 && devide > 0 && U::GetPbRange(pBlk, t2) != 0;
}

} // namespace

double CQuarnWrkCrvUtil::ConvToPBFromCent(CQuarnWrk* /*pWrk*/, CQuarnWrkBlk* pBlk, LONGLONG time, LONG cents)
{
    if (!pBlk)
        return 0.0;
    const LONG range = U::GetPbRange(pBlk, time);
    // A semitone is 8192 / range units: 100 cents give 4096 under a range of 2 and about 682.67
    // under a range of 12.
    return range == 0 ? 0.0 : cents * 4096 * 0.01 * (2.0 / range);
}

double CQuarnWrkCrvUtil::GetPitchAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, short cents)
{
    // The upper limit is one unit nearer the centre: under a range of 2, 200 cents come to 8192
    // and are cut to 8191, while -200 cents keep -8192.
    return std::clamp(ConvToPBFromCent(pWrk, pBlk, time, cents), -8192.0, 8191.0);
}

short CQuarnWrkCrvUtil::CalcPitchCrvLevel(LONGLONG pos, LONGLONG len, LONG delta, LONG base, signed char curve)
{
    return U::CalcPitchCrvLevel(pos, len, delta, base, curve);
}

int CQuarnWrkCrvUtil::CrePitchSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1,
                                    LONGLONG t2, LONGLONG t3, LONGLONG t4, short startCents, short endCents,
                                    signed char curve, WORD devide)
{
    // Stays 1 for a missing block, a zero range or a type other than 0 and 1, so these are
    // reported as failures too.
    int r = 1;
    // Cents under a range of 0 have no bend units to become.
    if (pBlk && U::GetPbRange(pBlk, t2) != 0 && U::GetPbRange(pBlk, t3) != 0) {
        // Each end is converted under the range in force at its own time, which is why both ranges
        // are tested.
        const double start = GetPitchAdd(pWrk, pBlk, t2, startCents);
        const double end = GetPitchAdd(pWrk, pBlk, t3, endCents);
        if (type == 0)
            r = PitchSlideReplace(pWrk, pBlk, type, keepEnd, t1, t2, t3, t4, start, end, curve, devide);
        else if (type == 1)
            r = PitchSlideAdd(pWrk, pBlk, type, keepEnd, t1, t2, t3, t4, start, end, curve, devide);
    }
    if (r)
        Report("指定した時間にPBｶｰﾌﾞを作成するための情報に誤りがある。", "CQuarnWrkCrvUtil::CrePitchSlide");
    return r;
}

int CQuarnWrkCrvUtil::PitchSlideReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1,
                                        LONGLONG t2, LONGLONG t3, LONGLONG t4, double start, double end,
                                        signed char curve, WORD devide)
{
    // PitchSlideAdd tests this again, but here it must come before the clearing: a slide refused
    // for these values leaves the old bend in place.
    if (!SlideUsable(pWrk, pBlk, t2, t3, devide))
        return 1;
    if (int r = ClearPbToCentre(pWrk, pBlk, t1, std::max(t3, t4), 0xE0))
        return r;
    return PitchSlideAdd(pWrk, pBlk, type, keepEnd, t1, t2, t3, t4, start, end, curve, devide);
}

int CQuarnWrkCrvUtil::PitchSlideAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*type*/, BYTE keepEnd, LONGLONG t1,
                                    LONGLONG t2, LONGLONG t3, LONGLONG t4, double start, double end, signed char curve,
                                    WORD devide)
{
    if (!SlideUsable(pWrk, pBlk, t2, t3, devide))
        return 1;
    const LONG range = U::GetPbRange(pBlk, t2);
    // One semitone in bend units, signed by the slide's direction; the range at t2 serves the
    // whole slide.
    const double step = end > start ? 8192.0 / range : end < start ? -8192.0 / range : 0.0;
    Ref base;
    Own crv;
    int r = CrePitchOrigEvntList(pWrk, pBlk, &base, t1, t3, t4);
    r = r ? r : CrePitchCrvEvntList(pWrk, pBlk, &crv, t1, t2, t3, t4, start, end, curve, devide);
    r = r ? r : ModPitchSlideEvntList(&crv, start, end, step, t2);
    // Reads as (r || keepEnd) ? r : ..., so an earlier failure or a non-zero keepEnd skips the
    // stretching.
    r = r || keepEnd ? r : MagTimeEvntList(&crv, start, end, t2, t3);
    return r ? r : AddPitchCrvEvnt(pBlk, &base, &crv, keepEnd, t3, t4);
}

int CQuarnWrkCrvUtil::CrePitchOrigEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, LONGLONG t1,
                                           LONGLONG t3, LONGLONG t4)
{
    return U::CrePitchOrigEvntList(pWrk, pBlk, pBase, t1, t3, t4, 0xE0);
}

int CQuarnWrkCrvUtil::CrePitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntOwnList* pCrv, LONGLONG t1,
                                          LONGLONG t2, LONGLONG t3, LONGLONG /*t4*/, double start, double end,
                                          signed char curve, WORD devide)
{
    const auto s = static_cast<short>(Clamp(RoundAway(start), -32768, 32767));
    const auto e = static_cast<short>(Clamp(RoundAway(end), -32768, 32767));
    if (int r = CQuarnWrkUtilShape::AppendPitchCrvPoints(pWrk, pBlk, pCrv, t2, t3, 0xE0, s, e, curve, devide, 0))
        return r;
    // With a lead-in before the slide, a point at t1 sets the start level early; it goes to the
    // head because it precedes the curve's points.
    if (t1 < t2) {
        std::unique_ptr<CQuarnWrkEvnt> point;
        if (int r = Kind::Pb().New(pWrk, pBlk, t1, s, &point))
            return r;
        pCrv->AddHead(std::move(point));
    }
    return 0;
}

int CQuarnWrkCrvUtil::ModPitchSlideEvntList(CQuarnWrkEvntOwnList* pCrv, double start, double end, double step,
                                            LONGLONG from)
{
    const LONG s = RoundAway(start);
    const LONG e = RoundAway(end);
    bool rising = true;
    int result = 0;
    if (!QuantiseSetup(pCrv, s, e, &step, &rising, &result))
        return result;
    const Kind pb = Kind::Pb();
    LONG n = 0, level = s;
    ForPointsFrom(pCrv, from, [&](CQuarnWrkEvnt* point) {
        const LONG v = pb.Get(point);
        // Points at or beyond the end, and those between two levels, go.
        if (rising ? (v >= e || v < level) : (v <= e || v > level))
            return false;
        // With start 0, end 2048 and step 682.67, a point at 0 becomes 683, those up to 682 go,
        // and one at 700 becomes 1365. Computing each level from n keeps rounding errors from
        // adding up, and the loop passes several levels when the curve jumps.
        while (rising ? v >= level : v <= level)
            level = RoundAway(++n * step + start);
        pb.Put(point, level);
        return true;
    });
    return 0;
}

int CQuarnWrkCrvUtil::MagTimeEvntList(CQuarnWrkEvntOwnList* pCrv, double /*start*/, double end, LONGLONG t2,
                                      LONGLONG t3)
{
    if (!pCrv || pCrv->IsEmpty())
        return 0;
    LONGLONG a = kNoTime, b = 0;
    for (const CQuarnWrkEvnt* e : *pCrv) {
        if (e->GetTime() < t2 || e->GetTime() > t3)
            continue;
        a = std::min(a, e->GetTime());
        b = std::max(b, e->GetTime());
    }
    // Nothing to stretch when the points already fill the slide; fewer than two distinct times
    // would leave no span to divide by.
    if ((a == t2 && b == t3) || b <= a)
        return 0;
    // With t2 = 1000, t3 = 1480 and points from 1000 to 1360, the scale is 480 / 360, so 1180
    // moves to 1240 and 1360 to 1480.
    const double scale = static_cast<double>(t3 - t2) / static_cast<double>(b - a);
    for (CQuarnWrkEvnt* e : *pCrv)
        if (e->GetTime() >= t2 && e->GetTime() <= t3)
            e->SetTime(t2 + static_cast<LONGLONG>((e->GetTime() - t2) * scale + 0.5), 1);
    // Snapping dropped the points at the end level, so the last one left is given it here.
    Kind::Pb().Put(pCrv->GetTail(), RoundAway(end));
    return 0;
}

int CQuarnWrkCrvUtil::AddPitchCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, CQuarnWrkEvntOwnList* pCrv,
                                      BYTE keepEnd, LONGLONG t3, LONGLONG t4)
{
    return U::AddPitchCrvEvnt(pBlk, pBase, pCrv, keepEnd, t3, t4);
}
