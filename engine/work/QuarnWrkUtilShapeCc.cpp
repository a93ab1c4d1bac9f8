// Controller curves laid over the block's control changes, relative changes
// of a controller by percentage, addend or curve of addends, and the
// thinning of dense pitch bends and control changes to a resolution.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;

bool IsCc(const CQuarnWrkEvnt* e, BYTE status, BYTE ctrl)
{
    return e->GetStatus() == status && e->GetPost1() == ctrl;
}

// The final controller value: data byte 2, with the working level's low
// byte cleared.
void PutValue(CQuarnWrkEvnt* e, LONG v)
{
    // Clamped before the cast, because a negative sum would otherwise wrap: -3 would turn into
    // 253.
    e->SetPost2(static_cast<BYTE>(Clamp(v, 0, 127)));
    e->SetPost3(0);
}

LONG LevelOf(const CQuarnWrkEvnt* e)
{
    return CQuarnWrkUtil::GetEvntLevel(e->Get());
}

// Events still holding a working level get their value back.
void RestoreValues(CQuarnWrkEvntList* pOrig, int from)
{
    // Counts list positions. Events before from already hold their final value and must not be
    // converted a second time.
    int i = 0;
    for (CQuarnWrkEvnt* e : *pOrig)
        if (i++ >= from)
            PutValue(e, LevelOf(e));
}

// A controller curve before anything in the block is touched.
bool CcCurveUsable(const CQuarnWrk* pWrk, const CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE status,
                   WORD devide)
{
    // The replace forms ask this before they clear the range, so a refused curve leaves the
    // existing control changes as they were.
    return pWrk && pBlk && start < end && status == 0xB0 && devide > 0;
}

// The add forms: existing events from `from` to max(end, end2) in level
// form, the curve over start..end, the merge.
int RunCcCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG from, BYTE bI, BYTE tail, BYTE trim, BYTE centred,
               LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl, short startAdd, short endAdd,
               signed char curve, WORD devide)
{
    if (!pBlk || start >= end || devide == 0)
        return 1;
    // Orig only points at events that belong to the block, while crv owns the new points until the
    // merge hands them over.
    Ref orig;
    Own crv;
    int r = U::CreContCcOrigEvntList(pWrk, pBlk, &orig, centred, from, end, end2, status, ctrl);
    if (r)
        return r;
    r = U::CreContCcCrvEvntList(pWrk, pBlk, trim, bI, centred, &orig, &crv, start, end, end2, status, ctrl, startAdd,
                                endAdd, curve, devide);
    r = r ? r : U::AddContCcCrvEvnt(pBlk, &orig, &crv, tail, centred, end, end2);
    // The gathered events are the block's own and were put in level form above, so a failure must
    // not leave them that way.
    if (r)
        RestoreValues(&orig, 0);
    return r;
}

template <class Replace, class Add>
int ByMode(BYTE mode, Replace replace, Add add)
{
    // Mode 0 replaces and mode 1 adds; another mode gives 1 without running either, so the block
    // stays untouched.
    return mode == 0 ? replace() : mode == 1 ? add() : 1;
}

// Says that the data for making a Cc curve over the given time is wrong.
const char* const kCcCrvMsg = "指定した時間にCcｶｰﾌﾞを作成するための情報に誤りがある。";

} // namespace

// --- Controller curves ---

int CQuarnWrkUtilShape::CreContCcCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim, BYTE centred,
                                     LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl,
                                     short startAdd, short endAdd, signed char curve, WORD devide)
{
    const int r = ByMode(
        mode,
        [&] {
            return ConvToWrkForContCcReplace(pWrk, pBlk, mode, tail, trim, centred, start, end, end2, status, ctrl,
                                             startAdd, endAdd, curve, devide);
        },
        [&] {
            return ConvToWrkForContCcAdd(pWrk, pBlk, mode, tail, trim, centred, start, end, end2, status, ctrl,
                                         startAdd, endAdd, curve, devide);
        });
    // Reported here, at the entry point, while the inner steps only return their code; the caller
    // still receives that code.
    if (r)
        Report(kCcCrvMsg, "CQuarnWrkUtil::CreContCcCrv");
    return r;
}

int CQuarnWrkUtilShape::CreContCcCrvI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim,
                                      BYTE centred, LONGLONG init, LONGLONG start, LONGLONG end, LONGLONG end2,
                                      BYTE status, BYTE ctrl, short startAdd, short endAdd, signed char curve,
                                      WORD devide)
{
    // With init equal to start the plain forms run, and these also pass bI as 0, which enters into
    // the choice of trimming.
    const bool plain = init == start;
    const int r = ByMode(
        mode,
        [&] {
            return plain ? ConvToWrkForContCcReplace(pWrk, pBlk, mode, tail, trim, centred, start, end, end2, status,
                                                     ctrl, startAdd, endAdd, curve, devide)
                         : ConvToWrkForContCcReplaceI(pWrk, pBlk, mode, tail, trim, centred, init, start, end, end2,
                                                      status, ctrl, startAdd, endAdd, curve, devide);
        },
        [&] {
            return plain ? ConvToWrkForContCcAdd(pWrk, pBlk, mode, tail, trim, centred, start, end, end2, status, ctrl,
                                                 startAdd, endAdd, curve, devide)
                         : ConvToWrkForContCcAddI(pWrk, pBlk, mode, tail, trim, centred, init, start, end, end2, status,
                                                  ctrl, startAdd, endAdd, curve, devide);
        });
    if (r)
        Report(kCcCrvMsg, "CQuarnWrkUtil::CreContCcCrvI");
    return r;
}

int CQuarnWrkUtilShape::ConvToWrkForContCcReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim,
                                                  BYTE centred, LONGLONG start, LONGLONG end, LONGLONG end2,
                                                  BYTE status, BYTE ctrl, short startAdd, short endAdd,
                                                  signed char curve, WORD devide)
{
    if (!CcCurveUsable(pWrk, pBlk, start, end, status, devide))
        return 1;
    // Covers start to the later of end and end2, the same range that the add form gathers next.
    // Replacing is thus the add form run over a cleared stretch.
    if (int r = ClearCcToZero(pWrk, pBlk, start, std::max(end, end2), ctrl))
        return r;
    return ConvToWrkForContCcAdd(pWrk, pBlk, mode, tail, trim, centred, start, end, end2, status, ctrl, startAdd,
                                 endAdd, curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForContCcAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*mode*/, BYTE tail, BYTE trim,
                                              BYTE centred, LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status,
                                              BYTE ctrl, short startAdd, short endAdd, signed char curve, WORD devide)
{
    return RunCcCurve(pWrk, pBlk, start, 0, tail, trim, centred, start, end, end2, status, ctrl, startAdd, endAdd,
                      curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForContCcReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim,
                                                   BYTE centred, LONGLONG init, LONGLONG start, LONGLONG end,
                                                   LONGLONG end2, BYTE status, BYTE ctrl, short startAdd, short endAdd,
                                                   signed char curve, WORD devide)
{
    if (!CcCurveUsable(pWrk, pBlk, start, end, status, devide))
        return 1;
    // Clearing begins at init rather than start, matching the point from which the add form
    // gathers its events.
    if (int r = ClearCcToZero(pWrk, pBlk, init, std::max(end, end2), ctrl))
        return r;
    return ConvToWrkForContCcAddI(pWrk, pBlk, mode, tail, trim, centred, init, start, end, end2, status, ctrl, startAdd,
                                  endAdd, curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForContCcAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*mode*/, BYTE tail, BYTE trim,
                                               BYTE centred, LONGLONG init, LONGLONG start, LONGLONG end, LONGLONG end2,
                                               BYTE status, BYTE ctrl, short startAdd, short endAdd, signed char curve,
                                               WORD devide)
{
    // Events are gathered from init, but the curve itself is still sampled from start to end. The
    // 1 is the bI flag handed on to ChooseTrim.
    return RunCcCurve(pWrk, pBlk, init, 1, tail, trim, centred, start, end, end2, status, ctrl, startAdd, endAdd, curve,
                      devide);
}

int CQuarnWrkUtilShape::CreContCcOrigEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList,
                                              BYTE /*centred*/, LONGLONG start, LONGLONG end, LONGLONG end2,
                                              BYTE status, BYTE ctrl)
{
    if (status != 0xB0)
        return 1;
    // The list may already hold events on entry. They are skipped in the loop below, so that only
    // the newly gathered ones are put in level form.
    const int first = pList ? pList->GetCount() : 0;
    // Gathers up to the later of the two ends, with the controller's default value handed along
    // for the range.
    if (int r = GatherRange(pWrk, pBlk, pList, start, std::max(end, end2), Kind::Cc(ctrl),
                            CQuarnUtil::GetDefaultContVal(ctrl)))
        return r;
    int i = 0;
    for (CQuarnWrkEvnt* e : *pList)
        if (i++ >= first)
            Kind::CcLevel(ctrl).Put(e, e->GetPost2());
    return 0;
}

// Samples the curve into new events owned by pCrv without touching the block's list here. The
// points are in level form, so LevelOf can read them in the later steps.
int CQuarnWrkUtilShape::CreateContCcCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE centred,
                                                CQuarnWrkEvntOwnList* pCrv, LONGLONG start, LONGLONG end,
                                                LONGLONG /*end2*/, BYTE status, BYTE ctrl, short startAdd, short endAdd,
                                                signed char curve, WORD devide)
{
    if (status != 0xB0 || !pWrk || !pBlk || !pCrv || devide == 0)
        return 1;
    // A centred controller has its addends stored around 64: an addend of -10 is held as level 54.
    // The trimming and alignment steps take the same offset off again.
    const LONG offset = centred ? 64 : 0;
    const LONGLONG len = end - start;
    return ForEachSample(start, end, devide, [&](LONGLONG t) {
        std::unique_ptr<CQuarnWrkEvnt> e;
        // The curve function gets the distance from start, the whole length and the total change,
        // so startAdd 10 and endAdd 30 go in as a change of 20 on a base of 10.
        const LONG level = CalcCrvLevel(t - start, len, endAdd - startAdd, startAdd, curve) + offset;
        if (int r = Kind::CcLevel(ctrl).New(pWrk, pBlk, t, level, &e))
            return r;
        e->SetCreate(1);
        pCrv->AddTail(std::move(e));
        return 0;
    });
}

// Samples the curve, trims its ends, then aligns it to the gathered events. The order matters:
// trimming works on the raw samples, and alignment needs the points that are left.
int CQuarnWrkUtilShape::CreContCcCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE trim, BYTE bI, BYTE centred,
                                             CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv, LONGLONG start,
                                             LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl, short startAdd,
                                             short endAdd, signed char curve, WORD devide)
{
    if (int r = CreateContCcCrvEvntList(pWrk, pBlk, centred, pCrv, start, end, end2, status, ctrl, startAdd, endAdd,
                                        curve, devide))
        return r;
    // Whether the curve is followed by a further stretch, that is end differs from end2, takes
    // part in deciding which ends are trimmed.
    const TrimEnds ends = ChooseTrim(trim, startAdd, curve, bI, end != end2);
    if (int r = MagContCcCrvEvntList(pCrv, centred, start, end, status, ctrl, startAdd, endAdd, ends.start, ends.end))
        return r;
    return ModContCcCrvEvntList(pWrk, pBlk, centred, pOrig, pCrv, status, ctrl, startAdd, endAdd);
}

int CQuarnWrkUtilShape::MagContCcCrvEvntList(CQuarnWrkEvntOwnList* pCrv, BYTE centred, LONGLONG start, LONGLONG end,
                                             BYTE status, BYTE ctrl, short startAdd, short endAdd, BYTE bStart,
                                             BYTE bEnd)
{
    // With nothing to trim the call succeeds at once, even for a null list; the list is only
    // required below.
    if (!bStart && !bEnd)
        return 0;
    if (!pCrv)
        return 1;
    const LONG offset = centred ? 64 : 0;
    // The first callback picks out this controller's points, the second gives their addend with
    // the centre offset removed, so that it compares directly with startAdd and endAdd.
    TrimCurve(
        pCrv, start, end, startAdd, endAdd, bStart != 0, bEnd != 0,
        [&](const CQuarnWrkEvnt* e) { return IsCc(e, status, ctrl); },
        [&](const CQuarnWrkEvnt* e) { return LevelOf(e) - offset; });
    return 0;
}

int CQuarnWrkUtilShape::ModContCcCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE centred,
                                             CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv, BYTE /*status*/,
                                             BYTE ctrl, short startAdd, short /*endAdd*/)
{
    const LONG offset = centred ? 64 : 0;
    // Levels are compared without the centre offset, so a point created here has to get it back
    // before it joins the curve.
    return AlignToBase(
        pOrig, pCrv, startAdd, [&](const CQuarnWrkEvnt* e) { return LevelOf(e) - offset; },
        [&](LONGLONG t, LONG v, std::unique_ptr<CQuarnWrkEvnt>* out) {
            return Kind::CcLevel(ctrl).New(pWrk, pBlk, t, v + offset, out);
        });
}

int CQuarnWrkUtilShape::AddContCcCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv,
                                         BYTE tail, BYTE /*centred*/, LONGLONG end, LONGLONG end2)
{
    const LONGLONG last = std::max(end, end2);
    // Running state of the merge: lo is the last level read from an existing event, lc the last
    // one from the curve. Both start at 0, so an existing event met before the first curve point
    // keeps its level.
    LONG lo = 0, lc = 0;
    // Counts the existing events that have been given their final value. Points found only on the
    // curve do not count, because they are not in pOrig.
    int reached = 0;
    const int r = MergeCurve(
        pBlk, pOrig, pCrv,
        [&](CQuarnWrkEvnt* orig, const CQuarnWrkEvnt* point) {
            ++reached;
            // With tail set, an existing event exactly at the last time keeps its own level
            // instead of taking the curve's. Neither running level changes here.
            if (tail && orig->GetTime() == last) {
                PutValue(orig, LevelOf(orig));
                return;
            }
            // The level is read before PutValue overwrites it, so lo holds the unchanged base:
            // base 80 with curve level -10 is written as 70, and a later point of -5 gives 75, not
            // 65.
            lo = LevelOf(orig);
            lc = LevelOf(point);
            PutValue(orig, lo + lc);
        },
        [&](CQuarnWrkEvnt* orig) {
            ++reached;
            lo = LevelOf(orig);
            PutValue(orig, lo + lc);
        },
        [&](CQuarnWrkEvnt* point) {
            lc = LevelOf(point);
            PutValue(point, lo + lc);
        });
    // If the merge stops early, the events it did not get to are still in level form and are
    // converted here.
    if (pOrig)
        RestoreValues(pOrig, reached);
    return r;
}

// --- Relative changes ---

short CQuarnWrkUtilShape::CalcMagLevel(BYTE centred, short value, WORD mag, signed char add)
{
    // A neutral change returns the value untouched, without rounding or clamping.
    if (mag == 100 && add == 0)
        return value;
    const double m = mag / 100.0;
    if (centred) {
        // Scaling works on the distance from 64: value 80 at 50 percent with add 3 gives 8 + 3 =
        // 11, hence 75.
        const LONG d = add + RoundAway((value - 64) * m);
        // Limits are applied before 64 is added back, so a distance of 64 gives 127 instead of
        // 128.
        return static_cast<short>(d < -64 ? 0 : d >= 64 ? 127 : d + 64);
    }
    // Here the scale starts from 0: value 90 at 50 percent with add 5 gives 50, and 100 at 150
    // percent is held at 127.
    return static_cast<short>(Clamp(add + static_cast<LONG>(std::floor(value * m + 0.5)), 0, 127));
}

int CQuarnWrkUtilShape::ContCcTimeRelFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                         BYTE endMode, BYTE centred, BYTE ctrl, WORD mag, signed char add)
{
    if (!pWrk || !pBlk)
        return 1;
    Own* pList = pBlk->GetEvntList();
    // In this mode the given end is replaced by the next note start after the note end found from
    // start. If there is no such note, the given end stays and the mode drops to 0, so no value is
    // fixed at the end.
    if (endMode == 1) {
        const LONGLONG noteEnd = U::GetNearNoteOffTime(pList, start, 2);
        const LONGLONG nextOn = U::GetNearNoteOnTime(pList, noteEnd, 3);
        if (nextOn != kNoTime)
            end = NonNegative(nextOn);
        else
            endMode = 0;
    }
    LONG startVal = 0, endVal = 0;
    CQuarnWrkEvnt* pAtEnd = nullptr;
    // Both values are read before anything is inserted or scaled, so the one written at the end is
    // the value from before the change.
    const int atStart = U::CheckSameTimeEvnt(pList, start, 0xB0, ctrl, &startVal, nullptr);
    const int atEnd = U::CheckSameTimeEvnt(pList, end, 0xB0, ctrl, &endVal, &pAtEnd);
    // Makes sure that an event stands at start; otherwise the change would only begin at the next
    // control change in the range.
    int r = atStart ? 0 : U::CreContCcTime(pWrk, pBlk, start, ctrl, static_cast<BYTE>(startVal));
    if (r)
        return r;
    // Writes the old value at the end, so the controller goes back to it there and the change does
    // not carry into what follows.
    if (endMode == 1) {
        if (atEnd)
            pAtEnd->SetPost2(static_cast<BYTE>(endVal));
        else if ((r = U::CreContCcTime(pWrk, pBlk, end, ctrl, static_cast<BYTE>(endVal))))
            return r;
    }
    // The end itself is left out, which spares the value written there: a range of 0 to 480
    // changes events from 0 to 479. Ends below 2 give 0.
    const LONGLONG last = end < 2 ? 0 : end - 1;
    // Collected only now, so that an event just created at start is scaled along with the others.
    Ref range;
    for (CQuarnWrkEvnt* e : *pList)
        if (IsCc(e, 0xB0, ctrl) && e->GetTime() >= start && e->GetTime() <= last)
            range.AddTail(e);
    U::MagAddEvntList(&range, start, last, mag, add, centred ? 1 : 0);
    return 0;
}

int CQuarnWrkUtilShape::CcTimeRelAreaFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                         LONGLONG end, BYTE status, BYTE ctrl, WORD mag, signed char add, BYTE bNegTime,
                                         BYTE centred, short startVal, short endVal)
{
    // Stays 1 for a null list, which is therefore reported as an error; an empty list is a valid
    // case with its own path.
    int r = 1;
    if (pList && pList->IsEmpty())
        r = ConvToWrkForNoEvnt(pWrk, pBlk, pList, start, end, status, ctrl, mag, add, bNegTime, centred, startVal);
    else if (pList)
        r = ConvToWrkForSomeEvnt(pWrk, pBlk, pList, start, end, status, ctrl, mag, add, bNegTime, centred, startVal,
                                 endVal);
    if (r)
        Report("指定した時間内のｲﾍﾞﾝﾄに対してCcの値を変更する際にｴﾗｰが発生した。", "CQuarnWrkUtil::CcTimeRelAreaFix");
    return r;
}

namespace {

// Range ends under the negative-time flag; no time stays no time.
LONGLONG RangeTime(LONGLONG t, BYTE bNegTime)
{
    return bNegTime == 1 ? NonNegative(t) : t;
}

// The control changes made where the range ends hold none.
int CreateEnds(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE ctrl, bool atStart,
               short startValue, bool atEnd, short endValue)
{
    int r = atStart ? 0 : U::CreContCcTime(pWrk, pBlk, start, ctrl, static_cast<BYTE>(Clamp(startValue, 0, 127)));
    // An end of kNoTime means an open range, so no closing event is made.
    if (r || atEnd || end == kNoTime)
        return r;
    return U::CreContCcTime(pWrk, pBlk, end, ctrl, static_cast<BYTE>(Clamp(endValue, 0, 127)));
}

} // namespace

int CQuarnWrkUtilShape::ConvToWrkForNoEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList,
                                           LONGLONG start, LONGLONG end, BYTE /*status*/, BYTE ctrl, WORD mag,
                                           signed char add, BYTE bNegTime, BYTE centred, short startVal)
{
    // Events in the list are the business of ConvToWrkForSomeEvnt, so this counts as success with
    // nothing done.
    if (pList && !pList->IsEmpty())
        return 0;
    if (!pWrk || !pBlk)
        return 1;
    // The start gets the changed value and the end the original one: 100 at 50 percent writes 50
    // at start and 100 at end, which confines the change to the range.
    return CreateEnds(pWrk, pBlk, RangeTime(start, bNegTime), RangeTime(end, bNegTime), ctrl, false,
                      CalcMagLevel(centred, startVal, mag, add), false, startVal);
}

int CQuarnWrkUtilShape::ConvToWrkForSomeEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList,
                                             LONGLONG start, LONGLONG end, BYTE status, BYTE ctrl, WORD mag,
                                             signed char add, BYTE bNegTime, BYTE centred, short startVal, short endVal)
{
    if (!pList || pList->IsEmpty() || !pWrk || !pBlk)
        return 1;
    start = RangeTime(start, bNegTime);
    end = RangeTime(end, bNegTime);
    bool atStart = false, atEnd = false;
    for (CQuarnWrkEvnt* e : *pList) {
        if (!IsCc(e, status, ctrl))
            continue;
        e->SetPost2(static_cast<BYTE>(CalcMagLevel(centred, e->GetPost2(), mag, add)));
        // Mapped the same way as the range ends, so an event with a negative time still matches a
        // start that was raised to zero.
        const LONGLONG t = RangeTime(e->GetTime(), bNegTime);
        atStart = atStart || t == start;
        atEnd = atEnd || t == end;
    }
    // Missing ends are filled in: the start with the changed startVal, the end with endVal as
    // given. An event already standing on an end is kept, with the value it got in the loop.
    return CreateEnds(pWrk, pBlk, start, end, ctrl, atStart, CalcMagLevel(centred, startVal, mag, add), atEnd, endVal);
}

int CQuarnWrkUtilShape::ContCcTimeRelCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE status,
                                         BYTE ctrl, signed char startAdd, signed char endAdd, signed char curve,
                                         WORD devide, CQuarnWrkEvntList* pAfter)
{
    if (pWrk && pBlk && (start >= end || devide == 0))
        return 1;
    Ref orig;
    Own crv;
    // Each step runs only if the one before gave 0. Only when the merge has succeeded do the
    // events in pAfter receive endAdd as well.
    int r = CreOrigWrkEvntList(pWrk, pBlk, &orig, start, end, status, ctrl);
    r = r ? r : CreCrvWrkEvntList(pWrk, pBlk, &orig, &crv, start, end, status, ctrl, startAdd, endAdd, curve, devide);
    r = r ? r : AddCrvEvnt(pBlk, &orig, &crv, end);
    if (r) {
        Report("加算値とｶｰﾌﾞを与えてCcｲﾍﾞﾝﾄを追加する際にｴﾗｰが発生した。", "CQuarnWrkUtil::ContCcTimeRelCrv");
        return r;
    }
    // The level reached at the end stays in force after the range.
    return MagAddEvntList(pAfter, ctrl, endAdd);
}

int CQuarnWrkUtilShape::CreOrigWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList,
                                           LONGLONG start, LONGLONG end, BYTE status, BYTE ctrl)
{
    if (status != 0xB0)
        return 1;
    return GatherRange(pWrk, pBlk, pList, start, end, Kind::Cc(ctrl), CQuarnUtil::GetDefaultContVal(ctrl));
}

// Makes a point at each sample time and also at the times of existing events between samples, so
// that such an event gets the curve's exact addend and not that of the sample before it.
int CQuarnWrkUtilShape::CreCrvWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig,
                                          CQuarnWrkEvntOwnList* pCrv, LONGLONG start, LONGLONG end, BYTE /*status*/,
                                          BYTE ctrl, signed char startAdd, signed char endAdd, signed char curve,
                                          WORD devide)
{
    if (!pWrk || !pBlk || !pOrig || !pCrv || devide == 0)
        return 1;
    const LONGLONG len = end - start;
    // A curve point holds its addend in data byte 2 as a signed byte until the merge.
    auto point = [&](LONGLONG t) {
        std::unique_ptr<CQuarnWrkEvnt> e;
        if (int r = U::CreateWrkEvnt(pWrk, pBlk, &e))
            return r;
        e->SetStatus(0xB0);
        e->SetPost1(ctrl);
        // An addend of -10 is stored as 246 and read back as -10 by AddCrvEvnt. Until then the
        // byte is not a valid controller value.
        e->SetPost2(static_cast<BYTE>(CalcCrvLevel(t - start, len, endAdd - startAdd, startAdd, curve)));
        e->SetTime(t, 1);
        e->SetCreate(1);
        pCrv->AddTail(std::move(e));
        return 0;
    };
    // Kept across samples, so the list is walked once; this relies on pOrig being in time order.
    POSITION cur = pOrig->GetHeadPosition();
    return ForEachSample(start, end, devide, [&](LONGLONG t) {
        // Points for events before t are added ahead of the one at t, which keeps the curve in
        // time order: between samples at 10 and 20, an event at 14 gets its point before 20. An
        // event exactly at t shares the sample.
        for (; cur && pOrig->GetAt(cur)->GetTime() < t; cur = Ref::Next(cur)) {
            const LONGLONG at = pOrig->GetAt(cur)->GetTime();
            // The range ends are left out because the sampling provides their points.
            if (at != start && at != end)
                if (int r = point(at))
                    return r;
        }
        return point(t);
    });
}

int CQuarnWrkUtilShape::AddCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv,
                                   LONGLONG /*end*/)
{
    // The last unchanged value and the last addend, carried from one merge step to the next. An
    // event with no curve point on it uses the previous addend, a point with no event on it the
    // previous value.
    LONG lastValue = 0, lastAdd = 0;
    auto addend = [](const CQuarnWrkEvnt* e) { return LONG{static_cast<signed char>(e->GetPost2())}; };
    auto put = [](CQuarnWrkEvnt* e, LONG v) { e->SetPost2(static_cast<BYTE>(Clamp(v, 0, 127))); };
    return MergeCurve(
        pBlk, pOrig, pCrv,
        [&](CQuarnWrkEvnt* orig, const CQuarnWrkEvnt* point) {
            // Must be read before put overwrites the byte: value 90 with addend 5 becomes 95, and
            // a following point with addend 10 gives 100, not 105.
            lastValue = orig->GetPost2();
            lastAdd = addend(point);
            put(orig, lastValue + lastAdd);
        },
        [&](CQuarnWrkEvnt* orig) {
            lastValue = orig->GetPost2();
            put(orig, lastValue + lastAdd);
        },
        [&](CQuarnWrkEvnt* point) {
            lastAdd = addend(point);
            put(point, lastValue + lastAdd);
        });
}

int CQuarnWrkUtilShape::MagAddEvntList(CQuarnWrkEvntList* pList, BYTE ctrl, signed char add)
{
    // At 100 percent only the addend has an effect, and the bounds are the widest used here.
    // Controller 10 is pan, whose values lie around a centre, hence the flag.
    U::MagAddEvntList(pList, -kNoTime - 1, kNoTime, 100, add, ctrl == 10 ? 1 : 0);
    return 0;
}

// --- Resolution thinning ---

namespace {

// Collects the matching events first and removes afterwards, so that taking events out of the
// block cannot upset the walk through its list.
int Thin(CQuarnWrkBlk* pBlk, const Kind& kind, LONGLONG start, LONGLONG end, WORD reso)
{
    if (!pBlk)
        return 1;
    Ref range;
    const Own* pEvnts = pBlk->GetEvntList();
    // Looks for the place just before start, so the walk begins with the event after it, or at the
    // head when there is none. The check keeps start - 1 from overflowing.
    const POSITION ahead = start == LLONG_MIN ? nullptr : pBlk->SeekTime(start - 1);
    for (POSITION pos = ahead ? Own::Next(ahead) : pEvnts->GetHeadPosition(); pos; pos = Own::Next(pos)) {
        CQuarnWrkEvnt* e = pEvnts->GetAt(pos);
        // Ending the walk here relies on the block's list being in time order.
        if (e->GetTime() > end)
            break;
        if (kind.Is(e))
            range.AddTail(e);
    }
    if (range.IsEmpty())
        return 0;
    // The first event is kept as the reference, and the last is kept too, so the value reached at
    // the end of the range survives.
    LONGLONG ref = range.GetHead()->GetTime();
    const CQuarnWrkEvnt* last = range.GetTail();
    for (POSITION pos = Ref::Next(range.GetHeadPosition()); pos;) {
        CQuarnWrkEvnt* e = range.GetNext(pos);
        if (e == last)
            break;
        // Distance is measured from the last event kept, not from the one before. With reso 10 and
        // times 0, 4, 8, 12 and 15, the events at 4 and 8 go, 12 becomes the reference, and 15
        // stays as the last.
        if (e->GetTime() < ref + reso)
            pBlk->Remove(e->GetPosEvnt());
        else
            ref = e->GetTime();
    }
    return 0;
}

} // namespace

int CQuarnWrkUtilShape::ResoContPb(CQuarnWrk* /*pWrk*/, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, WORD reso)
{
    return Thin(pBlk, Kind::Pb(), start, end, reso);
}

int CQuarnWrkUtilShape::ResoContCc(CQuarnWrk* /*pWrk*/, CQuarnWrkBlk* pBlk, BYTE ctrl, LONGLONG start, LONGLONG end,
                                   WORD reso)
{
    return Thin(pBlk, Kind::Cc(ctrl), start, end, reso);
}
