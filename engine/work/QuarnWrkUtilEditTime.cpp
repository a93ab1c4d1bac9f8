// Times that expressions place things at: the nearest note-on or note-off
// to a time, the grid points of the work's measures and beats, the start
// of a group, and the linear maps that move division points of a span
// (swing and waltz timing).

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkCond.h"
#include "platform/CRuntime.h"

#include <climits>
#include <cmath>
#include <optional>

namespace {

using Util = CQuarnWrkUtil;

// The nearest counting note's on (or off) time by the selector; none when
// no note counts. Among equal distances the note nearest the tail wins.
template <class L>
std::optional<LONGLONG> NearestTime(const L* pList, LONGLONG time, BYTE selector, bool bOff)
{
    bool found = false;
    LONGLONG best = 0, bestDist = 0;
    for (POSITION pos = pList->GetTailPosition(); pos; pos = L::Prev(pos)) {
        const CQuarnWrkEvnt* e = pList->GetAt(pos);
        if (e->GetStatus() != 0x90)
            continue;
        // A note carries its own length, so its end is worked out from the start and the gate time
        // instead of being looked up as an event.
        const LONGLONG at = bOff ? e->GetTime() + e->GetGateTime() : e->GetTime();
        const LONGLONG d = at - time;
        bool counts = false;
        LONGLONG dist = 0;
        // The units digit picks the side of the time: 0 both, 1 at or before it, 2 and 3 at or
        // after it. Selectors 10 to 13 do the same but leave out a hit exactly at the time. 3 and
        // 13 count note-ons only and differ from 2 and 12 in the fallback that Near takes. An
        // unlisted selector counts nothing.
        switch (selector) {
        case 0: counts = true; dist = d < 0 ? -d : d; break;
        case 1: counts = d <= 0; dist = -d; break;
        case 2: counts = d >= 0; dist = d; break;
        case 3: counts = !bOff && d >= 0; dist = d; break;
        case 10: counts = d != 0; dist = d < 0 ? -d : d; break;
        case 11: counts = d < 0; dist = -d; break;
        case 12: counts = d > 0; dist = d; break;
        case 13: counts = !bOff && d > 0; dist = d; break;
        default: break;
        }
        // The strict comparison keeps the first hit of the backward walk. With time 100 and
        // note-ons at 90 and 110, 110 is met first and 90, also 10 away, does not replace it.
        if (counts && (!found || dist < bestDist)) {
            found = true;
            best = at;
            bestDist = dist;
        }
    }
    return found ? std::optional<LONGLONG>(best) : std::nullopt;
}

// The note-on time NearestTime finds, for a block in time order: the last
// note-on at (or before) the time and the first at (or after) it are found
// by walks from the block's seek, so a search at every note of a long block
// stays linear. Equal distances go to the later note, as in NearestTime.
std::optional<LONGLONG> NearestOn(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE selector)
{
    using List = CQuarnWrkEvntOwnList;
    const List* pList = pBlk->GetEvntList();
    const bool bStrict = selector >= 10;
    const BYTE side = selector % 10;
    std::optional<LONGLONG> early, late;
    if (side == 0 || side == 1) {
        // Asking one tick earlier turns "before" into "at or before". At LLONG_MIN nothing can lie
        // earlier, and the subtraction would overflow, so no seek is made.
        const POSITION from = bStrict && time == LLONG_MIN ? nullptr : pBlk->SeekTime(bStrict ? time - 1 : time);
        for (POSITION pos = from; pos && !early; pos = List::Prev(pos))
            if (pList->GetAt(pos)->GetStatus() == 0x90)
                early = pList->GetAt(pos)->GetTime();
    }
    if (side != 1) {
        // Mirror of the search above: the walk starts behind the sought position, so an inclusive
        // search seeks one tick short and a strict one seeks the time itself, which skips the
        // events on it.
        const POSITION ahead = !bStrict && time == LLONG_MIN ? nullptr : pBlk->SeekTime(bStrict ? time : time - 1);
        // A null seek means no event lies that early, so the walk has to begin at the head.
        for (POSITION pos = ahead ? List::Next(ahead) : pList->GetHeadPosition(); pos && !late; pos = List::Next(pos))
            if (pList->GetAt(pos)->GetStatus() == 0x90)
                late = pList->GetAt(pos)->GetTime();
    }
    // With time 100, early 90 and late 110, 10 < 10 fails and the later note is taken.
    if (early && late)
        return time - *early < *late - time ? early : late;
    // One-sided searches fill only one of the two; when both are empty the caller gets none and
    // goes to its fallback.
    return late ? late : early;
}

// The nearest note-on (note-off with bOff) time with the selector's
// fallbacks when no note counts; pBlk, when given, is the block that owns
// the list and answers note-on searches from its seek.
template <class L>
LONGLONG Near(const L* pList, LONGLONG time, BYTE selector, bool bOff, int* pFound,
              const CQuarnWrkBlk* pBlk = nullptr)
{
    // Cleared first, so a time that comes from a fallback is never reported as found.
    if (pFound)
        *pFound = 0;
    if (!pList)
        return time;
    // Note-off searches scan the whole list even for a block, because ends do not follow the order
    // of starts: a note at 0 with gate 960 ends after one at 480 with gate 120.
    if (const auto t = pBlk && !bOff ? NearestOn(pBlk, time, selector) : NearestTime(pList, time, selector, bOff)) {
        if (pFound)
            *pFound = 1;
        return *t;
    }
    // Without a later note-on, the first note-off at or after the time stands in. The null flag
    // pointer leaves the caller's flag at 0, and the recursion stops after one level, since a
    // note-off search with selector 2 has no further fallback.
    if (selector == 12 || (!bOff && selector == 2))
        return Near(pList, time, 2, true, nullptr);
    // These selectors do not accept a note-off as a substitute, so a miss becomes kNoTime instead
    // of the time asked for.
    if (!bOff && (selector == 3 || selector == 13))
        return Util::kNoTime;
    return time;
}

// Translates the block selector into a list selector and a note-on or note-off search. pTime is
// both the time to search from and the result; it stays untouched when an argument is missing.
int NearInBlock(const CQuarnWrkBlk* pBlk, BYTE selector, LONGLONG* pTime, int* pFound)
{
    if (pFound)
        *pFound = 0;
    if (!pBlk || !pTime)
        return 1;
    const CQuarnWrkEvntOwnList* pList = pBlk->GetEvntList();
    const LONGLONG t = *pTime;
    LONGLONG found = t;
    // The last two digits choose the note search, and 10 to 14 are the strict forms of 0 to 4. For
    // example, 114 takes the first note-off after the time and then moves on to the next
    // expression condition. An unlisted value keeps the time as it came in.
    switch (selector % 100) {
    case 0: found = Near(pList, t, 0, false, pFound, pBlk); break;
    case 1: found = Near(pList, t, 2, false, pFound, pBlk); break;
    case 2: found = Near(pList, t, 0, true, pFound); break;
    case 3: found = Near(pList, t, 3, false, pFound, pBlk); break;
    case 4: found = Near(pList, t, 2, true, pFound); break;
    case 10: found = Near(pList, t, 10, false, pFound, pBlk); break;
    case 11: found = Near(pList, t, 12, false, pFound, pBlk); break;
    case 12: found = Near(pList, t, 10, true, pFound); break;
    case 13: found = Near(pList, t, 13, false, pFound, pBlk); break;
    case 14: found = Near(pList, t, 12, true, pFound); break;
    default: break;
    }
    if (selector >= 100) {
        // On to where the next expression condition begins.
        const CQuarnWrkCond* pCond = pBlk->GetCond();
        CQuarnWrkEvnt* next = nullptr;
        const bool bNext = pCond && pCond->GetNextEvntExpr(found, &next) == 0 && next;
        found = bNext ? (next->GetTime() < 0 ? 0 : next->GetTime()) : Util::kNoTime;
        // The flag now tells whether a condition was found and replaces the answer of the note
        // search.
        if (pFound)
            *pFound = bNext ? 1 : 0;
    }
    *pTime = found;
    return 0;
}

// Returns 1 so that callers can fail in one statement. The output is zeroed, so where it also held
// the input, that time is lost.
int FailTime(LONGLONG* pTime)
{
    if (pTime)
        *pTime = 0;
    Util::DispErrMsg(Util::kEditErrTitle1, "ﾃﾞｰﾀを返すことができません。", "CQuarnWrkUtil::GetTime", "");
    return 1;
}

// Snaps a measure, beat and tick position to the grid and turns it back into a time: 0 keeps it, 1
// and 2 go to the start of its measure or beat, 3 and 4 to the start of the next one. Callers have
// already checked pWrk and pTime.
int GridTime(const CQuarnWrk* pWrk, BYTE selector, ULONG m, ULONG b, ULONG k, LONGLONG* pTime)
{
    switch (selector) {
    case 0: break;
    case 1: b = 1; k = 0; break;
    case 2: k = 0; break;
    case 3: ++m; b = 1; k = 0; break;
    case 4: ++b; k = 0; break;
    default: return FailTime(pTime);
    }
    LONGLONG t = 0;
    if (pWrk->GetEvntTime(m, b, k, &t) != 0)
        return FailTime(pTime);
    *pTime = t;
    return 0;
}

constexpr const char* kCopyFigMsg = "演算（写像時刻）処理が実行できません。";
constexpr const char* kMappedBeforeStart = "写像時刻が開始時刻より小さくなってしまった。";

// bClearOut is false when the caller should still receive the mapped time along with the error.
int FailFig(const char* func, const char* detail, LONGLONG* pOut, bool bClearOut = true)
{
    if (pOut && bClearOut)
        *pOut = 0;
    Util::DispErrMsg(Util::kEditErrTitle1, kCopyFigMsg, func, detail);
    return 1;
}

// One stretch of a piecewise linear map: r in a segment of width w
// starting at p maps onto a width v starting at q. A zero-width segment has
// no map.
std::optional<LONGLONG> MapSegment(double r, double p, double w, double q, double v)
{
    // Tested before the division below; a division point on the start or end of the span gives
    // such a segment.
    if (w == 0)
        return std::nullopt;
    // In a span of 480 with the point at 240 moved to 320, r = 120 gives 320 / 240 * 120 = 160,
    // and r = 360 gives 160 / 240 * 120 + 320 = 400.
    const double u = (v / w) * (r - p) + q + 0.5;
    if (!std::isfinite(u))
        return std::nullopt;
    return SaturateToInt64(u);
}

// Turns the offset from the start into a time. A result before the start, as a negative target can
// give, is an error, yet pOut keeps it; a missing offset sets pOut to 0.
int PutMapped(const char* func, LONGLONG start, std::optional<LONGLONG> u, LONGLONG* pOut)
{
    if (!u)
        return FailFig(func, kMappedBeforeStart, pOut);
    const LONGLONG out = start + *u;
    if (pOut)
        *pOut = out;
    if (out < start)
        return FailFig(func, kMappedBeforeStart, pOut, false);
    return 0;
}

// The offset of a division point from the start of the span, computed in double because the length
// need not divide evenly: for length 100 in 3 parts, point 2 is 66.67 and becomes 67.
LONGLONG DivisionPoint(LONGLONG len, BYTE divisions, BYTE index)
{
    return SaturateToInt64(double(len) / divisions * index + 0.5);
}

} // namespace

// --- NearestTime note times ---

template <class L>
LONGLONG CQuarnWrkUtilEdit::GetNearNoteOnTime(const L* pList, LONGLONG time, BYTE selector)
{
    // No block is passed, so the list is scanned in full and need not be in time order.
    return Near(pList, time, selector, false, nullptr);
}

template <class L>
LONGLONG CQuarnWrkUtilEdit::GetNearNoteOnTime2(const L* pList, LONGLONG time, BYTE selector, int* pFound)
{
    // The flag lets the caller tell a real hit from a fallback, which can return the very time
    // that was asked for.
    return Near(pList, time, selector, false, pFound);
}

template <class L>
LONGLONG CQuarnWrkUtilEdit::GetNearNoteOffTime(const L* pList, LONGLONG time, BYTE selector)
{
    return Near(pList, time, selector, true, nullptr);
}

template <class L>
LONGLONG CQuarnWrkUtilEdit::GetNearNoteOffTime2(const L* pList, LONGLONG time, BYTE selector, int* pFound)
{
    return Near(pList, time, selector, true, pFound);
}

int CQuarnWrkUtilEdit::GetNearNoteTime(const CQuarnWrkBlk* pBlk, BYTE selector, LONGLONG* pTime)
{
    return NearInBlock(pBlk, selector, pTime, nullptr);
}

int CQuarnWrkUtilEdit::GetNearNoteTime2(const CQuarnWrkBlk* pBlk, BYTE selector, LONGLONG* pTime, int* pFound)
{
    return NearInBlock(pBlk, selector, pTime, pFound);
}

// --- Grid times ---

int CQuarnWrkUtilEdit::GetTime(const CQuarnWrk* pWrk, BYTE selector, LONGLONG* pTime)
{
    // The null tests must come first, as the time is read through pTime to find its measure.
    ULONG m = 1, b = 1, k = 0;
    if (!pWrk || !pTime || pWrk->GetEvntMeas(*pTime, &m, &b, &k) != 0)
        return FailTime(pTime);
    return GridTime(pWrk, selector, m, b, k, pTime);
}

// Here the position comes from pMeas and pTime is output only. Selectors above 2 are refused, so
// the next measure or beat cannot be asked for.
int CQuarnWrkUtilEdit::GetTime(const CQuarnWrk* pWrk, BYTE selector, const CQuarnMeas* pMeas, LONGLONG* pTime)
{
    if (!pWrk || !pMeas || !pTime || selector > 2)
        return FailTime(pTime);
    ULONG m = 1, b = 1, k = 0;
    pMeas->Get(&m, &b, &k);
    return GridTime(pWrk, selector, m, b, k, pTime);
}

// --- Figure time maths ---

int CQuarnWrkUtilEdit::GetMathGroupTime(LONGLONG start, DWORD len, LONGLONG time, LONGLONG* pOut)
{
    if (pOut)
        *pOut = 0;
    // A null detail means the input is good. The length test also guards the division below.
    const char* detail = time < start ? "指定時刻が開始時刻より早い。" : len == 0 ? "" : nullptr;
    if (detail) {
        Util::DispErrMsg(Util::kEditErrTitle1, "演算（ｸﾞﾙｰﾌﾟ開始時刻の算出）処理が実行できません。",
                         "CQuarnWrkUtil::GetMathGroupTime", detail);
        return 1;
    }
    // Integer division drops the part of a group already begun: start 100, length 480 and time
    // 1100 give 100 + 2 * 480 = 1060.
    if (pOut)
        *pOut = start + (time - start) / len * len;
    return 0;
}

int CQuarnWrkUtilEdit::GetMathCopyFig(LONGLONG start, LONGLONG end, LONGLONG time, BYTE divisions, BYTE figure,
                                      LONGLONG target, LONGLONG* pOut)
{
    static constexpr const char* kFunc = "CQuarnWrkUtil::GetMathCopyFig";
    if (end <= start)
        return FailFig(kFunc, "開始時刻が終了時刻以上になっています。", pOut);
    // With fewer than two divisions the span has no inner point to move.
    if (divisions < 2)
        return FailFig(kFunc, "分割数が２より小さい。", pOut);
    if (time < start)
        return FailFig(kFunc, "指定時刻が開始時刻より小さい。", pOut);
    const LONGLONG len = end - start;
    const LONGLONG p = DivisionPoint(len, divisions, figure);
    const LONGLONG r = time - start;
    // Both stretches meet at the target, so the map has no jump at the point, and the end of the
    // span maps to itself. A time past the end is accepted and follows the slope of the second
    // stretch.
    const auto u = r <= p ? MapSegment(double(r), 0, double(p), 0, double(target))
                          : MapSegment(double(r), double(p), double(len - p), double(target), double(len - target));
    return PutMapped(kFunc, start, u, pOut);
}

int CQuarnWrkUtilEdit::GetMathCopyFig2(LONGLONG start, LONGLONG end, LONGLONG time, BYTE divisions, BYTE figure1,
                                       LONGLONG target1, BYTE figure2, LONGLONG target2, LONGLONG* pOut)
{
    static constexpr const char* kFunc = "CQuarnWrkUtil::GetMathCopyFig2";
    // Collects the faults of both range checks, so one message can report the two together.
    CExString detail;
    if (end <= start)
        detail += "終了時刻が開始時刻以下になっている。";
    if (target2 <= target1)
        detail += "第二写像ﾎﾟｲﾝﾄ時刻が第一写像ﾎﾟｲﾝﾄ時刻以下になっている。";
    if (!detail.empty())
        return FailFig(kFunc, detail.c_str(), pOut);
    // Two inner points need at least three divisions.
    if (divisions < 3)
        return FailFig(kFunc, "分割数が３より小さい。", pOut);
    if (time < start)
        return FailFig(kFunc, "指定時刻が開始時刻より小さい。", pOut);
    const LONGLONG len = end - start;
    const LONGLONG p1 = DivisionPoint(len, divisions, figure1);
    const LONGLONG p2 = DivisionPoint(len, divisions, figure2);
    const LONGLONG r = time - start;
    std::optional<LONGLONG> u;
    // Three stretches joined at the targets. With length 480, three divisions, points 1 and 2 and
    // targets 120 and 360, the points lie at 160 and 320, and r = 240 gives 240 / 160 * 80 + 120 =
    // 240.
    if (r <= p1)
        u = MapSegment(double(r), 0, double(p1), 0, double(target1));
    else if (r <= p2)
        u = MapSegment(double(r), double(p1), double(p2 - p1), double(target1), double(target2 - target1));
    else
        u = MapSegment(double(r), double(p2), double(len - p2), double(target2), double(len - target2));
    return PutMapped(kFunc, start, u, pOut);
}

#define VX_WRKUTIL_EDIT_TIME_FORMS(L)                                                                                \
    template LONGLONG CQuarnWrkUtilEdit::GetNearNoteOnTime<L>(const L*, LONGLONG, BYTE);                             \
    template LONGLONG CQuarnWrkUtilEdit::GetNearNoteOnTime2<L>(const L*, LONGLONG, BYTE, int*);                      \
    template LONGLONG CQuarnWrkUtilEdit::GetNearNoteOffTime<L>(const L*, LONGLONG, BYTE);                            \
    template LONGLONG CQuarnWrkUtilEdit::GetNearNoteOffTime2<L>(const L*, LONGLONG, BYTE, int*);

// The templates are defined in this source file, so each list type that other sources use must be
// instantiated here or linking fails.
VX_WRKUTIL_EDIT_TIME_FORMS(CQuarnWrkEvntList)
VX_WRKUTIL_EDIT_TIME_FORMS(CQuarnWrkEvntOwnList)
#undef VX_WRKUTIL_EDIT_TIME_FORMS
