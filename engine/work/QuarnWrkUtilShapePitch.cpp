// Pitch-bend curves laid over a range of a block, and the pitch slides that
// quantise such a curve to semitone levels or guitar fret steps before it
// is merged.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;

// Reported by PitchEntry and CrePitchGtrSlide; the forms beneath them just hand back a non-zero
// code.
const char* const kPbCrvMsg = "指定した時間にPBｶｰﾌﾞを作成するための情報に誤りがある。";

// Checked before a replace form clears anything, so that a failing curve
// leaves the block as it was.
bool CurveUsable(const CQuarnWrk* pWrk, const CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE status, WORD devide)
{
    // The status has to be exactly 0xE0, without channel bits, and an empty or reversed range
    // fails. RunCurve repeats part of this test because the add forms can reach it without passing
    // here.
    return pWrk && pBlk && from < to && status == 0xE0 && devide > 0;
}

// Cents can only be turned into bend units under a range other than 0.
bool CentsUsable(const CQuarnWrkBlk* pBlk, BYTE bCent, LONGLONG t1, LONGLONG t2)
{
    // Offsets already in bend units need no range, so any bCent other than 1 passes, even with a
    // null block. For cents both times are tested, since the range in force may differ between
    // them.
    return bCent != 1 || (pBlk && U::GetPbRange(pBlk, t1) != 0 && U::GetPbRange(pBlk, t2) != 0);
}

// The entries of curves and slides: the offsets taken at the two times
// (from cents when asked), replace (type 0) or add (type 1), any failure
// reported under the entry's name.
template <class Replace, class Add>
int PitchEntry(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE bCent, LONGLONG at1, LONGLONG at2, short startAdd,
               short endAdd, const char* function, Replace replace, Add add)
{
    // Preset to failure, so that unusable cents are reported without either form being called.
    int r = 1;
    if (CentsUsable(pBlk, bCent, at1, at2)) {
        const short s = U::GetPitchAdd(pWrk, pBlk, bCent, at1, startAdd);
        const short e = U::GetPitchAdd(pWrk, pBlk, bCent, at2, endAdd);
        // A type other than 0 or 1 calls neither form and ends as an error.
        r = type == 0 ? replace(s, e) : type == 1 ? add(s, e) : 1;
    }
    if (r)
        Report(kPbCrvMsg, function);
    return r;
}

// One add form: the base list over baseFrom..max(to, rangeEnd), the curve
// over from..to, an optional quantiser, then the merge.
struct CurveRun {
    CQuarnWrk* pWrk;
    CQuarnWrkBlk* pBlk;
    LONGLONG baseFrom, from, to, rangeEnd;
    BYTE keepEnd, magnify, bI, status;
    short start, end;
    signed char curve;
    WORD devide;
};

// The order matters: the base list is gathered first because the new curve is aligned to it, the
// quantiser then reworks the aligned curve, and the merge comes last. The quantiser must return 0
// for the merge to run.
template <class Quantise>
int RunCurve(const CurveRun& j, Quantise quantise)
{
    // The add forms come here without CurveUsable, so range and spacing are tested again. A wrong
    // status is caught by CrePitchOrigEvntList and a null pWrk by AppendPitchCrvPoints.
    if (!j.pBlk || j.from >= j.to || j.devide == 0)
        return 1;
    Ref base;
    Own crv;
    // From here r carries the first failure along, and the steps after it are skipped.
    int r = U::CrePitchOrigEvntList(j.pWrk, j.pBlk, &base, j.baseFrom, j.to, j.rangeEnd, j.status);
    r = r ? r
          : U::CrePitchCrvEvntList(j.pWrk, j.pBlk, j.magnify, j.bI, &base, &crv, j.from, j.to, j.rangeEnd, j.status,
                                   j.start, j.end, j.curve, j.devide);
    r = r ? r : quantise(&crv);
    return r ? r : U::AddPitchCrvEvnt(j.pBlk, &base, &crv, j.keepEnd, j.to, j.rangeEnd);
}

// Stands in for a quantiser in the plain curves, which keep their sampled levels.
int NoQuantise(Own*)
{
    return 0;
}

// One semitone in bend units under the range at the time, signed by the
// slide's direction (0 for a flat slide); false for a range of 0.
bool SlideStep(const CQuarnWrkBlk* pBlk, LONGLONG time, short start, short end, double* pStep)
{
    // A full bend is 8192 units, so a range of 12 gives 682.67 units per semitone and a range of 2
    // gives 4096, negative for a falling slide. The step stays a double because the quantisers
    // multiply it up, and a rounded step would drift from level to level.
    const LONG range = U::GetPbRange(pBlk, time);
    if (range == 0)
        return false;
    *pStep = start == end ? 0.0 : (start < end ? 8192.0 : -8192.0) / range;
    return true;
}

// With keepEnd the curve runs one step past the end level, so that the
// quantiser reaches the end level itself.
short SlideCurveEnd(short end, double step, BYTE keepEnd)
{
    // With a step of 4096 and an end of 2000 the curve is drawn to 6096. The quantisers are still
    // given the plain end, so the extra stretch shows up as points at or past their last level.
    return static_cast<short>(keepEnd == 1 ? end + RoundAway(step) : end);
}

// Cuts toward zero on both sides, so rounding to the nearest unit needs half a unit with the
// value's sign added first: 1365.33 + 0.5 gives 1365 and -1365.33 - 0.5 gives -1365.
LONG Trunc(double x)
{
    return static_cast<LONG>(x);
}

} // namespace

// --- Curve machinery ---

int CQuarnWrkUtilShape::AppendPitchCrvPoints(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntOwnList* pCrv,
                                             LONGLONG from, LONGLONG to, BYTE status, short start, short end,
                                             signed char curve, WORD devide, BYTE bCreate)
{
    if (!pWrk || !pBlk || !pCrv || devide == 0)
        return 1;
    // Levels are worked out from the time elapsed since from against this length, so the curve
    // does not depend on where in the block it lies.
    const LONGLONG len = to - from;
    return ForEachSample(from, to, devide, [&](LONGLONG t) {
        std::unique_ptr<CQuarnWrkEvnt> point;
        const short level = CalcPitchCrvLevel(t - from, len, end - start, start, curve);
        // The point belongs to the local pointer until AddTail takes it over, so a failure here
        // leaks nothing. Points appended earlier stay in pCrv for the caller to discard.
        if (int r = Kind::Pb().New(pWrk, pBlk, t, level, &point))
            return r;
        // The caller's status replaces whatever status New gave the point.
        point->SetStatus(status);
        point->SetCreate(bCreate);
        pCrv->AddTail(std::move(point));
        return 0;
    });
}

int CQuarnWrkUtilShape::CreatePitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntOwnList* pCrv,
                                               LONGLONG t1, LONGLONG t2, LONGLONG /*t3*/, BYTE status, short start,
                                               short end, signed char curve, WORD devide)
{
    // The range end t3 has no part in drawing: points stop with the curve, and what follows up to
    // t3 is handled by the merge. The last argument is the create flag put on the new points.
    return AppendPitchCrvPoints(pWrk, pBlk, pCrv, t1, t2, status, start, end, curve, devide, 1);
}

int CQuarnWrkUtilShape::CrePitchOrigEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, LONGLONG t1,
                                             LONGLONG t2, LONGLONG t3, BYTE status)
{
    // Refuses other statuses, which also guards the add forms that skip CurveUsable.
    if (status != 0xE0)
        return 1;
    // A t3 before t2 does not shorten the range. ClearPbToCentre is given the same upper limit in
    // the replace forms, so what was cleared is what is gathered here.
    return GatherRange(pWrk, pBlk, pBase, t1, std::max(t2, t3), Kind::Pb(), 0);
}

int CQuarnWrkUtilShape::CrePitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE magnify, BYTE bI,
                                            CQuarnWrkEvntList* pBase, CQuarnWrkEvntOwnList* pCrv, LONGLONG t1,
                                            LONGLONG t2, LONGLONG t3, BYTE status, short start, short end,
                                            signed char curve, WORD devide)
{
    if (int r = CreatePitchCrvEvntList(pWrk, pBlk, pCrv, t1, t2, t3, status, start, end, curve, devide))
        return r;
    // The final argument tells whether the range goes on after the curve, which is the case when
    // t2 and t3 differ.
    const TrimEnds trim = ChooseTrim(magnify, start, curve, bI, t2 != t3);
    if (int r = MagPitchCrvEvntList(pCrv, t1, t2, start, end, trim.start, trim.end))
        return r;
    // Alignment follows trimming, so it works on the points that are left.
    return ModPitchCrvEvntList(pWrk, pBlk, pBase, pCrv, start, end);
}

int CQuarnWrkUtilShape::MagPitchCrvEvntList(CQuarnWrkEvntOwnList* pCrv, LONGLONG t1, LONGLONG t2, short start,
                                            short end, BYTE bStart, BYTE bEnd)
{
    // Nothing to trim counts as success, and this is decided before the list pointer is looked at.
    if (!bStart && !bEnd)
        return 0;
    if (!pCrv)
        return 1;
    const Kind pb = Kind::Pb();
    // The status test masks the low four bits, so bends on any channel count. The start and end
    // levels go along with the times because trimming is judged by level too.
    TrimCurve(
        pCrv, t1, t2, start, end, bStart != 0, bEnd != 0,
        [](const CQuarnWrkEvnt* e) { return (e->GetStatus() & 0xF0) == 0xE0; },
        [&](const CQuarnWrkEvnt* e) { return pb.Get(e); });
    return 0;
}

int CQuarnWrkUtilShape::ModPitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                                            CQuarnWrkEvntOwnList* pCrv, short start, short /*end*/)
{
    const Kind pb = Kind::Pb();
    // AlignToBase gets a reader for levels and a maker for points, so this method decides only
    // that both work on pitch bends. The end level is unused.
    return AlignToBase(
        pBase, pCrv, start, [&](const CQuarnWrkEvnt* e) { return pb.Get(e); },
        [&](LONGLONG t, LONG v, std::unique_ptr<CQuarnWrkEvnt>* out) { return pb.New(pWrk, pBlk, t, v, out); });
}

int CQuarnWrkUtilShape::AddPitchCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, CQuarnWrkEvntOwnList* pCrv,
                                        BYTE keepEnd, LONGLONG t2, LONGLONG t3)
{
    // The same upper limit as in CrePitchOrigEvntList, so keepEnd refers to the last time that was
    // gathered.
    const LONGLONG end = std::max(t2, t3);
    const Kind pb = Kind::Pb();
    // o is the block's level in force and k the curve's. Both outlive the single callbacks, since
    // an event present on one side needs the latest value of the other. Block levels 1000 and
    // later 500, with a curve point of 200 between them, give 1000, 1200 and 700.
    LONG o = 0, k = 0;
    return MergeCurve(
        pBlk, pBase, pCrv,
        [&](CQuarnWrkEvnt* base, const CQuarnWrkEvnt* point) {
            // With keepEnd an existing event at the very end keeps its level, so whatever follows
            // the range starts from the old value. The test covers an event matched by a curve
            // point; the other two callbacks do not look at the time.
            if (keepEnd == 1 && base->GetTime() == end)
                return;
            o = pb.Get(base);
            k = pb.Get(point);
            pb.Put(base, o + k);
        },
        [&](CQuarnWrkEvnt* base) {
            // No curve point here: the event is raised by the curve level last seen.
            o = pb.Get(base);
            pb.Put(base, o + k);
        },
        [&](CQuarnWrkEvnt* point) {
            // No block event here: the point is lifted by the block level in force and becomes an
            // event of its own.
            k = pb.Get(point);
            pb.Put(point, k + o);
        });
}

// --- Curves ---

int CQuarnWrkUtilShape::CrePitchCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify,
                                    BYTE bCent, LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short startAdd,
                                    short endAdd, signed char curve, WORD devide)
{
    // The offsets are taken at the curve's ends t1 and t2; t3 just extends the range.
    return PitchEntry(
        pWrk, pBlk, type, bCent, t1, t2, startAdd, endAdd, "CQuarnWrkUtil::CrePitchCrv",
        [&](short s, short e) {
            return ConvToWrkForReplace(pWrk, pBlk, type, keepEnd, magnify, t1, t2, t3, status, s, e, curve, devide);
        },
        [&](short s, short e) {
            return ConvToWrkForAdd(pWrk, pBlk, type, keepEnd, magnify, t1, t2, t3, status, s, e, curve, devide);
        });
}

int CQuarnWrkUtilShape::CrePitchCrvI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify,
                                     BYTE bCent, LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status,
                                     short startAdd, short endAdd, signed char curve, WORD devide)
{
    // An initial time at the curve start is the plain form over t2..t4.
    const bool plain = t1 == t2;
    // The offsets belong to the curve, so they are taken at t2 and t3 and not at the initial time
    // t1.
    return PitchEntry(
        pWrk, pBlk, type, bCent, t2, t3, startAdd, endAdd, "CQuarnWrkUtil::CrePitchCrvI",
        [&](short s, short e) {
            return plain ? ConvToWrkForReplace(pWrk, pBlk, type, keepEnd, magnify, t2, t3, t4, status, s, e, curve,
                                               devide)
                         : ConvToWrkForReplaceI(pWrk, pBlk, type, keepEnd, magnify, t1, t2, t3, t4, status, s, e, curve,
                                                devide);
        },
        [&](short s, short e) {
            return plain ? ConvToWrkForAdd(pWrk, pBlk, type, keepEnd, magnify, t2, t3, t4, status, s, e, curve, devide)
                         : ConvToWrkForAddI(pWrk, pBlk, type, keepEnd, magnify, t1, t2, t3, t4, status, s, e, curve,
                                            devide);
        });
}

int CQuarnWrkUtilShape::ConvToWrkForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify,
                                            LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short start, short end,
                                            signed char curve, WORD devide)
{
    // Tested before clearing, because RunCurve would find the same faults too late, with the old
    // bends already gone.
    if (!CurveUsable(pWrk, pBlk, t1, t2, status, devide))
        return 1;
    if (int r = ClearPbToCentre(pWrk, pBlk, t1, std::max(t2, t3), status))
        return r;
    // Replacing is adding onto a cleared range: the block then contributes the centre level and
    // the curve comes out at its own levels.
    return ConvToWrkForAdd(pWrk, pBlk, type, keepEnd, magnify, t1, t2, t3, status, start, end, curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*type*/, BYTE keepEnd, BYTE magnify,
                                        LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short start, short end,
                                        signed char curve, WORD devide)
{
    // t1 appears twice because base range and curve start together; the 0 after magnify marks the
    // form without an initial time. The braces fill CurveRun by position, so its field order must
    // not change alone.
    return RunCurve({pWrk, pBlk, t1, t1, t2, t3, keepEnd, magnify, 0, status, start, end, curve, devide}, NoQuantise);
}

int CQuarnWrkUtilShape::ConvToWrkForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify,
                                             LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status,
                                             short start, short end, signed char curve, WORD devide)
{
    if (!CurveUsable(pWrk, pBlk, t2, t3, status, devide))
        return 1;
    // Clearing starts at the initial time t1, ahead of the curve, to match the base range that
    // ConvToWrkForAddI gathers.
    if (int r = ClearPbToCentre(pWrk, pBlk, t1, std::max(t3, t4), status))
        return r;
    return ConvToWrkForAddI(pWrk, pBlk, type, keepEnd, magnify, t1, t2, t3, t4, status, start, end, curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*type*/, BYTE keepEnd, BYTE magnify,
                                         LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short start,
                                         short end, signed char curve, WORD devide)
{
    // The base list starts at t1 and the curve at t2, and the 1 after magnify marks the form with
    // an initial time.
    return RunCurve({pWrk, pBlk, t1, t2, t3, t4, keepEnd, magnify, 1, status, start, end, curve, devide}, NoQuantise);
}

// --- Slides ---

int CQuarnWrkUtilShape::CrePitchSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE bCent,
                                      LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short startAdd, short endAdd,
                                      signed char curve, WORD devide)
{
    return PitchEntry(
        pWrk, pBlk, type, bCent, t1, t2, startAdd, endAdd, "CQuarnWrkUtil::CrePitchSlide",
        [&](short s, short e) {
            return ConvToWrkForSlideReplace(pWrk, pBlk, type, keepEnd, t1, t2, t3, status, s, e, curve, devide);
        },
        [&](short s, short e) {
            return ConvToWrkForSlideAdd(pWrk, pBlk, type, keepEnd, t1, t2, t3, status, s, e, curve, devide);
        });
}

int CQuarnWrkUtilShape::CrePitchSlideI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE bCent,
                                       LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short startAdd,
                                       short endAdd, signed char curve, WORD devide)
{
    // As in CrePitchCrvI, an initial time equal to the curve start means the plain form over
    // t2..t4.
    const bool plain = t1 == t2;
    return PitchEntry(
        pWrk, pBlk, type, bCent, t2, t3, startAdd, endAdd, "CQuarnWrkUtil::CrePitchSlideI",
        [&](short s, short e) {
            return plain ? ConvToWrkForSlideReplace(pWrk, pBlk, type, keepEnd, t2, t3, t4, status, s, e, curve, devide)
                         : ConvToWrkForSlideReplaceI(pWrk, pBlk, type, keepEnd, t1, t2, t3, t4, status, s, e, curve,
                                                     devide);
        },
        [&](short s, short e) {
            return plain
                       ? ConvToWrkForSlideAdd(pWrk, pBlk, type, keepEnd, t2, t3, t4, status, s, e, curve, devide)
                       : ConvToWrkForSlideAddI(pWrk, pBlk, type, keepEnd, t1, t2, t3, t4, status, s, e, curve, devide);
        });
}

int CQuarnWrkUtilShape::CrePitchGtrSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t1, LONGLONG t2, short start,
                                         short end, short steps, signed char curve, WORD devide)
{
    // The 0 says that start and end are not cents, so no bend range is needed. This entry has no
    // replace type: the slide is added to what the block holds.
    const short s = GetPitchAdd(pWrk, pBlk, 0, t1, start);
    const short e = GetPitchAdd(pWrk, pBlk, 0, t2, end);
    const int r = ConvToWrkForSlide(pWrk, pBlk, t1, t2, s, e, steps, curve, devide);
    if (r)
        Report(kPbCrvMsg, "CQuarnWrkUtil::CrePitchGtrSlide");
    return r;
}

int CQuarnWrkUtilShape::ConvToWrkForSlideReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd,
                                                 LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short start,
                                                 short end, signed char curve, WORD devide)
{
    double step = 0;
    // The step is worked out here just to learn whether the bend range is usable before anything
    // is cleared; ConvToWrkForSlideAdd works it out again for itself.
    if (!CurveUsable(pWrk, pBlk, t1, t2, status, devide) || !SlideStep(pBlk, t1, start, end, &step))
        return 1;
    if (int r = ClearPbToCentre(pWrk, pBlk, t1, std::max(t2, t3), status))
        return r;
    return ConvToWrkForSlideAdd(pWrk, pBlk, type, keepEnd, t1, t2, t3, status, start, end, curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForSlideAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*type*/, BYTE keepEnd,
                                             LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short start, short end,
                                             signed char curve, WORD devide)
{
    double step = 0;
    // The bend range at the slide's start sets the semitone size for the whole slide, even if the
    // range changes further on.
    if (!pBlk || !SlideStep(pBlk, t1, start, end, &step))
        return 1;
    const short curveEnd = SlideCurveEnd(end, step, keepEnd);
    return RunCurve({pWrk, pBlk, t1, t1, t2, t3, keepEnd, 0, 0, status, start, curveEnd, curve, devide},
                    [&](Own* pCrv) {
                        // A slide from 0 moves along whole semitone levels. One from another level
                        // goes through ModPitchSlideEvntList2, which keeps the first point at its
                        // own level and finishes on the exact end.
                        return start != 0 ? ModPitchSlideEvntList2(pCrv, start, end, step, t1)
                                          : ModPitchSlideEvntList(pCrv, start, end, step, t1);
                    });
}

int CQuarnWrkUtilShape::ConvToWrkForSlideReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd,
                                                  LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status,
                                                  short start, short end, signed char curve, WORD devide)
{
    double step = 0;
    // The bend range is read at t2, where the curve starts, and not at the initial time t1.
    if (!CurveUsable(pWrk, pBlk, t2, t3, status, devide) || !SlideStep(pBlk, t2, start, end, &step))
        return 1;
    if (int r = ClearPbToCentre(pWrk, pBlk, t1, std::max(t3, t4), status))
        return r;
    return ConvToWrkForSlideAddI(pWrk, pBlk, type, keepEnd, t1, t2, t3, t4, status, start, end, curve, devide);
}

int CQuarnWrkUtilShape::ConvToWrkForSlideAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE /*type*/, BYTE keepEnd,
                                              LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status,
                                              short start, short end, signed char curve, WORD devide)
{
    double step = 0;
    if (!pBlk || !SlideStep(pBlk, t2, start, end, &step))
        return 1;
    const short curveEnd = SlideCurveEnd(end, step, keepEnd);
    // This form uses ModPitchSlideEvntList for any start level. The double step selects the
    // overload that takes a semitone size; a short would select the one that takes a number of
    // steps.
    return RunCurve({pWrk, pBlk, t1, t2, t3, t4, keepEnd, 0, 1, status, start, curveEnd, curve, devide},
                    [&](Own* pCrv) { return ModPitchSlideEvntList(pCrv, start, end, step, t2); });
}

int CQuarnWrkUtilShape::ConvToWrkForSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t1, LONGLONG t2, short start,
                                          short end, short steps, signed char curve, WORD devide)
{
    // The range ends with the curve, hence t2 twice. The short steps selects the overload that
    // divides the slide into that many equal parts, so no bend range is involved.
    return RunCurve({pWrk, pBlk, t1, t1, t2, t2, 0, 0, 0, 0xE0, start, end, curve, devide},
                    [&](Own* pCrv) { return ModPitchSlideEvntList(pCrv, start, end, steps, t1); });
}

// --- Quantisers ---

int CQuarnWrkUtilShape::ModPitchSlideEvntList(CQuarnWrkEvntOwnList* pCrv, short start, short end, double step,
                                              LONGLONG from)
{
    bool rising = true;
    int result = 0;
    // QuantiseSetup has to turn a flat slide away, because SlideStep gives it a step of 0 and
    // neither the divisions nor the climbing loop below could work with that.
    if (!QuantiseSetup(pCrv, start, end, &step, &rising, &result))
        return result;
    const double half = rising ? 0.5 : -0.5;
    // Finds the first level ahead of start in the slide's direction. Cutting toward zero already
    // gives it when the slide heads for zero; heading away needs one more. Rising from 1000 with a
    // step of 682.67 gives 1 + 1 = 2, level 1365.
    double o = std::trunc(start / step) + (rising ? start >= 1 : start < 0);
    LONG level = Trunc(o * step + half);
    // The end is cut to a whole number of steps, so an end of 3000 with a step of 682.67 stops at
    // four steps, level 2731.
    const LONG last = Trunc(std::trunc(end / step) * step + half);
    const Kind pb = Kind::Pb();
    bool lastPlaced = false, levelPlaced = false;
    ForPointsFrom(pCrv, from, [&](CQuarnWrkEvnt* e) {
        const LONG v = pb.Get(e);
        // Tested before the levels, so that no point goes beyond the last one. The answer is true
        // for the first point on the last level and false for its repeats.
        if (rising ? v >= last : v <= last) {
            pb.Put(e, last);
            return !std::exchange(lastPlaced, true);
        }
        // A point takes the next level ahead of it: with levels 683, 1365 and 2048, a value of 700
        // becomes 1365. It is a loop because a steep curve can pass several levels between two
        // points.
        while (rising ? v >= level : v <= level) {
            o += 1;
            level = Trunc(o * step + 0.5);
            levelPlaced = false;
        }
        pb.Put(e, level);
        return !std::exchange(levelPlaced, true);
    });
    return 0;
}

int CQuarnWrkUtilShape::ModPitchSlideEvntList2(CQuarnWrkEvntOwnList* pCrv, short start, short end, double step,
                                               LONGLONG from)
{
    bool rising = true;
    int result = 0;
    if (!QuantiseSetup(pCrv, start, end, &step, &rising, &result))
        return result;
    // The first level ahead of start, found as in ModPitchSlideEvntList.
    double h = std::trunc(start / step) + (rising ? start >= 1 : start < 0);
    LONG level = Trunc(h * step + (rising ? 0.5 : -0.5));
    const Kind pb = Kind::Pb();
    bool endPlaced = false, startSeen = false;
    ForPointsFrom(pCrv, from, [&](CQuarnWrkEvnt* e) {
        const LONG v = pb.Get(e);
        // The end is written exactly as given, even when it is not a whole number of steps, and
        // just its first point is answered with true.
        if (rising ? v >= end : v <= end) {
            pb.Put(e, end);
            return !std::exchange(endPlaced, true);
        }
        // The first point short of the level keeps its own value, which preserves the slide's
        // start; later ones are answered with false.
        if (rising ? v < level : v > level)
            return !std::exchange(startSeen, true);
        // A point takes the level it has just reached, where ModPitchSlideEvntList gives the one
        // ahead. From 1000 with a step of 682.67, a value of 1400 becomes 1365 and the next target
        // is 2048.
        pb.Put(e, level);
        h += 1;
        level = Trunc(h * step + 0.5);
        return true;
    });
    return 0;
}

int CQuarnWrkUtilShape::ModPitchSlideEvntList(CQuarnWrkEvntOwnList* pCrv, short start, short end, short steps,
                                              LONGLONG /*time*/)
{
    // Without a positive number of steps the curve stays as drawn, which counts as success.
    if (steps <= 0)
        return 0;
    if (!pCrv)
        return 1;
    if (start == end)
        return 0;
    const bool rising = start < end;
    // The size carries the direction: 0 to 4096 in 4 steps gives 1024, the reverse -1024.
    const double size = static_cast<short>(end - start) == 0 ? 0.0 : double(end - start) / steps;
    // The start snaps to a multiple of the step size away from zero.
    LONG s = start;
    // Tries up to 11 multiples of the size on start's side of zero and takes the first that is at
    // least as far out. A start of 700 with size 500 skips 500 and takes 1000. If none fits, or
    // start is 0, s stays at start.
    for (int k = 1; k <= 11 && start != 0; ++k) {
        const LONG v = start > 0 ? Trunc(rising ? k * size + 0.5 : 0.5 - k * size)
                                 : Trunc(rising ? -(k * size) - 0.5 : k * size - 0.5);
        if (start > 0 ? v >= start : v <= start) {
            s = v;
            break;
        }
    }
    // Targets are computed from s and k each time and not by adding rounded sizes, so rounding
    // errors do not pile up.
    LONG next = s + Trunc(size + 0.5);
    int k = 1;
    bool placed = false;
    const Kind pb = Kind::Pb();
    const POSITION lastPos = pCrv->GetTailPosition();
    // The tail is left out, so the curve's final point keeps its level. An empty list has no head
    // and skips the loop.
    for (POSITION pos = pCrv->GetHeadPosition(); pos && pos != lastPos;) {
        const POSITION at = pos;
        // GetNext moves pos on before the event may be removed, so the walk survives RemoveAt.
        CQuarnWrkEvnt* e = pCrv->GetNext(pos);
        const LONG v = pb.Get(e);
        // A point that reaches the target keeps its value and only moves the target on; the next
        // point short of the new target takes that level, and those after it are removed.
        if (rising ? v >= next : v <= next) {
            ++k;
            next = s + Trunc(k * size + 0.5);
            placed = false;
        } else if (!placed) {
            pb.Put(e, next);
            placed = true;
        } else {
            pCrv->RemoveAt(at);
        }
    }
    return 0;
}
