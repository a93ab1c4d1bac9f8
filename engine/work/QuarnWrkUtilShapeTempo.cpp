// Tempo curves: the tempo in force over a range scaled by a magnification
// that follows a shaped curve.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"
#include "platform/CRuntime.h"

using namespace QuarnShapeKit;

// Rescales the tempo over t1 to t2 in three steps: gather the tempo events of the range, build a
// list of curve points, then merge the two. Until the merge, a curve point carries a magnification
// in percent in its tempo field, not a tempo. The first step to return nonzero ends the chain, and
// that code goes to the caller. A magnification of 0 at either end is refused because the merge
// divides by it.
int CQuarnWrkUtilShape::CreTempoRelCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t1, LONGLONG t2, WORD startMag,
                                       WORD endMag, signed char curve, WORD devide)
{
    if (!pWrk || !pBlk) {
        Report("倍率とｶｰﾌﾞを与えてﾃﾝﾎﾟを追加する際にｴﾗｰが発生した。", "CQuarnWrkUtil::CreTempoRelCrv");
        return 1;
    }
    // A magnification of 0 has no tempo to give.
    if (t1 >= t2 || devide == 0 || startMag == 0 || endMag == 0)
        return 1;
    Ref base;
    Own crv;
    int r = CreTempoOrigWrkEvntList(pWrk, pBlk, &base, t1, t2);
    r = r ? r : CreTempoCrvWrkEvntList(pWrk, pBlk, &base, &crv, t1, t2, startMag, endMag, curve, devide);
    return r ? r : AddTempoCrvEvnt(pWrk, pBlk, &base, &crv, t1);
}

int CQuarnWrkUtilShape::CreTempoOrigWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                                                LONGLONG t1, LONGLONG t2)
{
    return GatherRange(pWrk, pBlk, pBase, t1, t2, Kind::TempoEvnt(), static_cast<LONG>(CQuarnUtil::GetDefaultTempo()));
}

int CQuarnWrkUtilShape::CreTempoCrvWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                                               CQuarnWrkEvntOwnList* pCrv, LONGLONG t1, LONGLONG t2, WORD startMag,
                                               WORD endMag, signed char curve, WORD devide)
{
    if (!pWrk || !pBlk || !pBase || !pCrv || devide == 0)
        return 1;
    const LONGLONG len = t2 - t1;
    // Signed, so that a falling curve works: 200 down to 50 gives -150.
    const LONG delta = LONG{endMag} - LONG{startMag};
    const Kind tempo = Kind::TempoEvnt();
    auto point = [&](LONGLONG t, LONG bCreate) {
        std::unique_ptr<CQuarnWrkEvnt> e;
        if (int r = tempo.New(pWrk, pBlk, t, CalcTempoCrvMag(t - t1, len, delta, startMag, curve), &e))
            return r;
        e->SetCreate(bCreate);
        pCrv->AddTail(std::move(e));
        return 0;
    };
    // The cursor lives outside the sampling lambda and only moves forward, so a tempo change
    // passed at one sample is not looked at again at the next. With samples at 480 and 600, a
    // change at 500 gets its point just before the one at 600, which keeps the points in time
    // order.
    POSITION cur = pBase->GetHeadPosition();
    return ForEachSample(t1, t2, devide, [&](LONGLONG t) {
        // Every tempo change before the sample gets a point at its own time,
        // so that it is scaled by the magnification of its own moment.
        while (cur) {
            const CQuarnWrkEvnt* e = pBase->GetAt(cur);
            if (e->GetTime() != t1 && e->GetTime() != t2) {
                if (!e->GetData() || e->GetDataLen() == 0 || e->GetTime() >= t)
                    break;
                if (int r = point(e->GetTime(), 1))
                    return r;
            }
            cur = Ref::Next(cur);
        }
        return point(t, 0);
    });
}

int CQuarnWrkUtilShape::AddTempoCrvEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                                        CQuarnWrkEvntOwnList* pCrv, LONGLONG /*time*/)
{
    if (!pWrk)
        return 1;
    const Kind tempo = Kind::TempoEvnt();
    // inForce holds the unscaled tempo, starting from the default until a base event replaces it,
    // and 100 percent leaves a tempo as it is. Scaling from inForce rather than from the last
    // written value keeps magnifications from piling up: for a tempo value of 120, a point of 200
    // gives 60, and a following point of 50 gives 240, not 120.
    LONG inForce = static_cast<LONG>(CQuarnUtil::GetDefaultTempo());
    LONG mag = 100;
    auto scaled = [&] { return SaturateToInt32(inForce / (mag * 0.01) + 0.5); };
    return MergeCurve(
        pBlk, pBase, pCrv,
        [&](CQuarnWrkEvnt* base, const CQuarnWrkEvnt* point) {
            // Both values must be read before Put overwrites the base event with its scaled tempo.
            inForce = tempo.Get(base);
            mag = tempo.Get(point);
            tempo.Put(base, scaled());
        },
        // A tempo change met before its own point is scaled by the
        // magnification in force.
        [&](CQuarnWrkEvnt* base) {
            inForce = tempo.Get(base);
            tempo.Put(base, scaled());
        },
        [&](CQuarnWrkEvnt* point) {
            mag = tempo.Get(point);
            tempo.Put(point, scaled());
        });
}
