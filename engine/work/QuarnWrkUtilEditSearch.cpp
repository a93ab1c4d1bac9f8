// Searches around a note: the notes of a measure or a time range, the
// controller and pitch-bend events of a range and how they move, the
// neighbours on the same string, in the selected tracks or in all tracks,
// rests, chords, harmonies and the note checks over a range.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"

#include <algorithm>

namespace {

using Util = CQuarnWrkUtil;

// Accepts null, so the walks below can pass on whatever a position yields.
bool IsNoteEvnt(const CQuarnWrkEvnt* e)
{
    return e && e->IsNoteOn();
}

LONGLONG EndOf(const CQuarnWrkEvnt* e)
{
    return e->GetTime() + e->GetGateTime();
}

// A note without fingering counts as string 0, so all such notes are neighbours of one another in
// the string searches.
BYTE StringOf(const CQuarnWrkEvnt* e)
{
    const CQuarnFngrInfo* f = e->GetFngrInfo();
    return f ? f->GetGen() : 0;
}

ULONG MeasOfEvnt(const CQuarnWrkEvnt* e)
{
    // Measure 1 is the answer when GetMeas writes nothing.
    ULONG m = 1;
    e->GetMeas(&m, nullptr, nullptr);
    return m;
}

// The event's work when the event has a block and the block a work.
CQuarnWrk* WrkOf(const CQuarnWrkEvnt* e)
{
    return e && e->GetOwner() ? e->GetOwner()->GetWrk() : nullptr;
}

// --- Walks out from an event through the event-position array ---

// Calls found(e, bBackward) for the event itself, then for every matching
// event forward until one after `to`, then backward until one before
// `from`. found answers true to stop. bNoteOnly lets the walk step over
// everything but notes, so the stop tests only look at notes.
template <class MatchFn, class FoundFn>
void WalkOut(CQuarnWrk* pWrk, CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int bNoteOnly, MatchFn match,
             FoundFn found)
{
    auto take = [&](CQuarnWrkEvnt* e, bool bBackward) {
        // The range is tested here for each event as well, because pEvnt may lie outside it. If it
        // starts before `from`, the forward walk passes over the events in between until the range
        // begins.
        return match(e) && e->GetTime() >= from && e->GetTime() <= to && found(e, bBackward);
    };
    if (take(pEvnt, false))
        return;
    for (CQuarnWrkEvnt* e = pEvnt; (e = pWrk->GetNextEvntInEvntPosArray(e->GetEvntNo(), bNoteOnly)) != nullptr;) {
        // Only the far end stops a direction. With a range of 100 to 500 and the event at 300, the
        // first event after 500 ends this loop and the first before 100 ends the next.
        if (e->GetTime() > to)
            break;
        if (take(e, false))
            return;
    }
    // Starts from pEvnt again and steps back before testing, so the event itself is not reported
    // twice.
    for (CQuarnWrkEvnt* e = pEvnt; (e = pWrk->GetPrevEvntInEvntPosArray(e->GetEvntNo(), bNoteOnly)) != nullptr;) {
        if (e->GetTime() < from)
            break;
        if (take(e, true))
            return;
    }
}

// Status 0xE0 is the MIDI pitch bend.
auto PbMatch()
{
    return [](const CQuarnWrkEvnt* e) { return e->GetStatus() == 0xE0; };
}

// Status 0xB0 is the MIDI control change, whose first data byte is the controller number.
auto CcMatch(BYTE cc)
{
    return [cc](const CQuarnWrkEvnt* e) { return e->GetStatus() == 0xB0 && e->GetPost1() == cc; };
}

// Gathers the matching events of the range in number order.
template <class MatchFn>
int CollectArea(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int bNoteOnly, MatchFn match,
                CQuarnWrkEvntList* pList)
{
    if (!pEvnt || !pList)
        return 1;
    // An event without a work leaves the list as it is and still counts as success.
    if (CQuarnWrk* pWrk = WrkOf(pEvnt))
        WalkOut(pWrk, pEvnt, from, to, bNoteOnly, match, [&](CQuarnWrkEvnt* e, bool bBackward) {
            // Backward hits arrive in falling order, so each goes in front. Starting at number 5,
            // the forward walk gives 5, 6, 7 and the backward walk puts 4 and then 3 before them:
            // 3, 4, 5, 6, 7.
            if (bBackward)
                pList->AddHead(e);
            else
                pList->AddTail(e);
            return false;
        });
    return 0;
}

// Tells the answer through *pExist and only the validity of the call through the return code. An
// event without a work is an error here, while CollectArea lets it pass.
template <class MatchFn>
int AreaExist(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, MatchFn match, int* pExist)
{
    if (pExist)
        *pExist = 0;
    CQuarnWrk* pWrk = WrkOf(pEvnt);
    if (!pWrk)
        return 1;
    WalkOut(pWrk, pEvnt, from, to, 0, match, [&](CQuarnWrkEvnt*, bool) {
        if (pExist)
            *pExist = 1;
        // The first hit settles the question, so the walk ends.
        return true;
    });
    return 0;
}

// A bend of 8192 is the full range: 4096 with a range of 2 semitones gives 4096 * 2 / 8192 = 1.0.
double PbSemitones(const CQuarnWrkEvnt* e, LONG range)
{
    return Util::GetPitchBend(e->Get()) * static_cast<double>(range) / 8192.0;
}

// Highest and lowest of the level at `from` and the values in the range.
template <class MatchFn, class ValueFn>
int AreaMaxMin(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, MatchFn match, double startLevel, ValueFn value,
               double limit0, double limit1, int* pFound, double* pMax, double* pMin)
{
    int found = 0;
    // Both begin beyond the opposite limit, for pitch bend at -25 and 25, so the first permitted
    // value replaces both. If nothing is taken they stay outside, and the check further down
    // fails.
    double hi = limit0 - 1.0, lo = limit1 + 1.0;
    int result = 1;
    auto take = [&](double v) {
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    };
    if (CQuarnWrk* pWrk = WrkOf(pEvnt)) {
        result = 0;
        // The level already in effect at `from` counts too, even when no event lies in the range;
        // found then stays 0 although the maximum and minimum are valid.
        take(startLevel);
        WalkOut(pWrk, pEvnt, from, to, 0, match, [&](CQuarnWrkEvnt* e, bool) {
            found = 1;
            take(value(e));
            return false;
        });
    }
    // Values outside the limits make the call fail, but the outputs are written all the same.
    if (hi > limit1 || hi < limit0 || lo > limit1 || lo < limit0)
        result = 1;
    if (pFound)
        *pFound = found;
    if (pMax)
        *pMax = hi;
    if (pMin)
        *pMin = lo;
    return result;
}

// 1 only rising, 2 only falling, 0 both, 3 still.
template <class ValueFn>
int Direction(const CQuarnWrkEvntList& sorted, double level, ValueFn value)
{
    // From level 0, the values 0, 2, 2, 5 give 3, 1, 1, 1: equal neighbours change nothing. A
    // following 4 would turn the rise into 0 and end the loop. The list must be in time order,
    // since each value is compared with the one before it.
    int dir = 3;
    for (const CQuarnWrkEvnt* e : sorted) {
        const double u = value(e);
        if (dir == 3) {
            if (u > level)
                dir = 1;
            else if (u < level)
                dir = 2;
        } else if ((dir == 1 && u < level) || (dir == 2 && u > level)) {
            return 0;
        }
        level = u;
    }
    return dir;
}

// --- Neighbours in the block ---

// Steps from the event through its block and calls take(e) for every note
// on the event's string until take answers true.
template <class TakeFn>
bool StepInBlock(const CQuarnWrkEvnt* pEvnt, bool bForward, TakeFn take)
{
    const CQuarnWrkBlk* pBlk = pEvnt ? pEvnt->GetOwner() : nullptr;
    POSITION pos = pEvnt ? pEvnt->GetPosEvnt() : nullptr;
    if (!pBlk || !pos)
        return false;
    const BYTE gen = StringOf(pEvnt);
    // GetNext and GetPrev hand out the element at pos and then move pos, so this first call only
    // steps past the event itself.
    bForward ? pBlk->GetNext(pos) : pBlk->GetPrev(pos);
    while (pos) {
        CQuarnWrkEvnt* e = bForward ? pBlk->GetNext(pos) : pBlk->GetPrev(pos);
        // Notes on another string are passed over without ending the walk.
        if (IsNoteEvnt(e) && StringOf(e) == gen && take(e))
            return true;
    }
    return false;
}

// Gathers up to n notes, nearest first in both directions. When the block has fewer, the result is
// 1, but those found stay in the list.
int NotesInBlock(const CQuarnWrkEvnt* pEvnt, int n, bool bForward, CQuarnWrkEvntList* pList)
{
    if (!pList || n < 1)
        return 1;
    int count = 0;
    StepInBlock(pEvnt, bForward, [&](CQuarnWrkEvnt* e) {
        pList->AddTail(e);
        return ++count >= n;
    });
    return count >= n ? 0 : 1;
}

// The first note on the string; with a rule-set index (0 or above) only one
// whose probability for that set is above 0.
CQuarnWrkEvnt* FirstInBlock(const CQuarnWrkEvnt* pEvnt, bool bForward, int setIndex = -1)
{
    CQuarnWrkEvnt* found = nullptr;
    StepInBlock(pEvnt, bForward, [&](CQuarnWrkEvnt* e) {
        // A rejected note does not end the walk; the search goes on to the next one on the string.
        if (setIndex >= 0 && e->GetProb(static_cast<UINT>(setIndex)) <= 0)
            return false;
        found = e;
        return true;
    });
    return found;
}

// --- Neighbours by event number ---

enum class Scope { Selected, All };

// Works from the event number through the arrays of the work, so the search can leave the block,
// and no string is asked for. Scope decides between the variants for the selected tracks and those
// for all tracks.
int NotesByNumber(const CQuarnWrkEvnt* pEvnt, int n, bool bForward, Scope scope, CQuarnWrkEvntList* pList)
{
    const CQuarnWrk* pWrk = WrkOf(pEvnt);
    if (!pWrk || !pList || n < 1)
        return 1;
    const DWORD no = pEvnt->GetEvntNo();
    if (scope == Scope::Selected)
        return bForward ? pWrk->GetWrkNextEvntInEvntPosArray(no, n, 1, pList)
                        : pWrk->GetWrkPrevEvntInEvntPosArray(no, n, 1, pList);
    return bForward ? pWrk->GetNextEvntInEvntPosArray(no, n, 1, pList)
                    : pWrk->GetPrevEvntInEvntPosArray(no, n, 1, pList);
}

// Counts from 1 for the nearest note. n is tested before the cast, as a negative value would turn
// into a huge UINT.
CQuarnWrkEvnt* NthByNumber(const CQuarnWrkEvnt* pEvnt, int n, bool bForward, Scope scope)
{
    const CQuarnWrk* pWrk = WrkOf(pEvnt);
    if (!pWrk || n < 1)
        return nullptr;
    const DWORD no = pEvnt->GetEvntNo();
    const auto nth = static_cast<UINT>(n);
    if (scope == Scope::Selected)
        return bForward ? pWrk->GetWrkNextEvntInEvntPosArray(no, nth, 1)
                        : pWrk->GetWrkPrevEvntInEvntPosArray(no, nth, 1);
    return bForward ? pWrk->GetNextEvntInEvntPosArray(no, nth, 1) : pWrk->GetPrevEvntInEvntPosArray(no, nth, 1);
}

// For the selected tracks the work has a search of its own; for all tracks the notes are tried one
// by one. A negative set index has no meaning here and gives null, unlike in FirstInBlock, where
// it switches the filter off.
CQuarnWrkEvnt* ProbByNumber(const CQuarnWrkEvnt* pEvnt, int setIndex, bool bForward, Scope scope)
{
    if (setIndex < 0)
        return nullptr;
    if (scope == Scope::Selected) {
        const CQuarnWrk* pWrk = WrkOf(pEvnt);
        return pWrk ? pWrk->GetWrkProbNoteInEvntPosArray(pEvnt->GetEvntNo(), static_cast<UINT>(setIndex), bForward)
                    : nullptr;
    }
    // Each step starts from the note just rejected, so the loop ends at a hit or when no note is
    // left. A null pEvnt ends it at once.
    for (CQuarnWrkEvnt* e = NthByNumber(pEvnt, 1, bForward, scope); e; e = NthByNumber(e, 1, bForward, scope))
        if (e->GetProb(static_cast<UINT>(setIndex)) > 0)
            return e;
    return nullptr;
}

// --- Chords in the block ---

CQuarnWrkEvnt* ChordInBlock(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, bool bForward)
{
    const CQuarnWrkBlk* pBlk = pNote ? pNote->GetOwner() : nullptr;
    POSITION pos = pNote ? pNote->GetPosEvnt() : nullptr;
    if (!pBlk || !pos)
        return nullptr;
    const LONGLONG s = pNote->GetTime();
    const LONGLONG end = EndOf(pNote);
    // Backward, with a tolerance of 0 or more, an earlier note is a chord
    // note when it ends more than the tolerance after the onset and the
    // note itself lasts more than the tolerance.
    if (!bForward && tolerance >= 0 && end - s <= tolerance)
        return nullptr;
    // May be null; the walk below then does the work without it.
    const CQuarnWrkNoteSpans* spans = pBlk->GetNoteSpansForWalk();
    if (!bForward && tolerance >= 0 && spans) {
        const CQuarnWrkEvnt* found = nullptr;
        // A true result means the question is settled, and found may still be null for "no such
        // note". Only a false result leads on to the walk.
        if (spans->LastSoundingBefore(pNote, s + tolerance, found))
            return const_cast<CQuarnWrkEvnt*>(found);
    }
    // In a block in time order no later note starts within the note once
    // one starts after it.
    const bool inOrder = spans && spans->IsUsable();
    // Counts the events visited, so the block can be told how much walking this search cost.
    size_t steps = 0;
    bForward ? pBlk->GetNext(pos) : pBlk->GetPrev(pos);
    CQuarnWrkEvnt* found = nullptr;
    while (pos && !found) {
        CQuarnWrkEvnt* c = bForward ? pBlk->GetNext(pos) : pBlk->GetPrev(pos);
        ++steps;
        if (!IsNoteEvnt(c))
            continue;
        LONGLONG overlap = 0;
        if (bForward) {
            // Ending early is allowed only in time order; otherwise a later entry may still start
            // within the note and must be looked at.
            if (c->GetTime() > end && inOrder)
                break;
            // Forward, a candidate must start within the note, both ends included.
            if (c->GetTime() < s || c->GetTime() > end)
                continue;
            // For a note from 0 to 480 and a candidate from 240 to 600 the overlap is 480 - 240 =
            // 240.
            overlap = std::min(EndOf(c), end) - c->GetTime();
        } else {
            if (c->GetTime() > s)
                continue;
            // Backward, the overlap counts from the onset: for a note from 480 to 960, one from 0
            // to 600 gives 120. One that ended before the onset gives 0, which still passes a
            // negative tolerance; this is why the shortcuts above are limited to tolerances of 0
            // or more.
            overlap = EndOf(c) >= s ? std::min(EndOf(c), end) - s : 0;
        }
        if (overlap > tolerance)
            found = c;
    }
    pBlk->NoteSpansWalked(steps);
    return found;
}

// Always writes the output, null included, and turns it into the return code: 0 for found, 1 for
// nothing.
int PutFound(CQuarnWrkEvnt* e, CQuarnWrkEvnt** ppEvnt)
{
    if (ppEvnt)
        *ppEvnt = e;
    return e ? 0 : 1;
}

// Here 0 only means that the note was valid. Unlike the block versions, a search without a hit
// also returns 0, so the caller must look at *ppEvnt.
int WrkChord(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, bool bForward, CQuarnWrkEvnt** ppEvnt)
{
    const CQuarnWrk* pWrk = WrkOf(pNote);
    if (!pWrk || !IsNoteEvnt(pNote)) {
        PutFound(nullptr, ppEvnt);
        return 1;
    }
    const DWORD no = pNote->GetEvntNo();
    PutFound(bForward ? pWrk->GetWrkNextOverlapInEvntPosArray(no, tolerance)
                      : pWrk->GetWrkPrevOverlapInEvntPosArray(no, tolerance),
             ppEvnt);
    return 0;
}

// An event must start after this time to be outside the chord. A note from 480 to 960 with
// tolerance 120 gives 840. With tolerance 1000 the end falls below the onset, so 480 holds. The
// result never drops below 0.
LONGLONG NonChordLimit(const CQuarnWrkEvnt* pNote, LONGLONG tolerance)
{
    const LONGLONG limit = std::max(pNote->GetTime(), EndOf(pNote) - tolerance);
    return limit < 0 ? 0 : limit;
}

// Does not test for null; the callers do this first.
bool IsRegisteredNote(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0x90 && pWrk->IsEvntPos(e);
}

// The list's first element and whether every later non-null one passes.
template <class L, class TestFn>
int CheckRest(const CQuarnWrk* pWrk, const L* pList, TestFn test)
{
    if (!pWrk || !pList || pList->IsEmpty())
        return 1;
    const CQuarnWrkEvnt* first = pList->GetHead();
    // The first element sets the standard for the others, so it must be a registered note.
    if (!first || !IsRegisteredNote(pWrk, first))
        return 1;
    // Starts at the second element. Null entries are skipped, and a list with only its first
    // element passes.
    for (POSITION pos = L::Next(pList->GetHeadPosition()); pos; pos = L::Next(pos)) {
        const CQuarnWrkEvnt* e = pList->GetAt(pos);
        if (e && !test(first, e))
            return 1;
    }
    return 0;
}

} // namespace

// --- Same measure and areas ---

int CQuarnWrkUtilEdit::GetSameMeasNote(const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvntList* pList)
{
    const CQuarnWrkBlk* pBlk = pEvnt ? pEvnt->GetOwner() : nullptr;
    if (!pBlk || !pList)
        return 0;
    const ULONG meas = MeasOfEvnt(pEvnt);
    for (CQuarnWrkEvnt* e : *pBlk->GetEvntList()) {
        const ULONG m = MeasOfEvnt(e);
        // Relies on the block being in time order: nothing after the first later measure is looked
        // at.
        if (m > meas)
            break;
        if (m == meas && IsNoteEvnt(e))
            pList->AddTail(e);
    }
    return 0;
}

// Takes the measure number from the event and searches by it through the whole work instead of one
// block. A missing work or list is an error here, while GetSameMeasNote answers 0.
int CQuarnWrkUtilEdit::GetSameWrkMeasNote(const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvntList* pList)
{
    const CQuarnWrk* pWrk = WrkOf(pEvnt);
    if (!pWrk || !pList)
        return 1;
    pWrk->GetSameMeasWrkEvntInEvntPosArray(MeasOfEvnt(pEvnt), 1, pList);
    return 0;
}

namespace {

// Both ends of the range are included. The walk ends at the first event after `to`, so it depends
// on the time order of the block.
template <class MatchFn>
int AreaInBlock(const CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, MatchFn match, CQuarnWrkEvntList* pList)
{
    if (!pBlk || !pList)
        return 1;
    for (CQuarnWrkEvnt* e : *pBlk->GetEvntList()) {
        if (e->GetTime() > to)
            break;
        if (e->GetTime() >= from && match(e))
            pList->AddTail(e);
    }
    return 0;
}

} // namespace

int CQuarnWrkUtilEdit::GetAreaNote(const CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList)
{
    return AreaInBlock(pBlk, from, to, IsNoteEvnt, pList);
}

// Finds other notes of the same pitch around a given one: pSkip is left out by comparing pointers,
// so a twin with equal values is still reported.
int CQuarnWrkUtilEdit::GetAreaNote(const CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pSkip, LONGLONG from, LONGLONG to,
                                   BYTE noteNo, CQuarnWrkEvntList* pList)
{
    return AreaInBlock(
        pBlk, from, to, [&](const CQuarnWrkEvnt* e) { return e != pSkip && IsNoteEvnt(e) && e->GetPost1() == noteNo; },
        pList);
}

// Starting from an event that is not a note leaves the list unchanged and counts as success,
// provided there is a list. A null event is refused by CollectArea.
int CQuarnWrkUtilEdit::GetAreaNoteByEvnt(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList)
{
    if (pEvnt && pEvnt->GetStatus() != 0x90)
        return pList ? 0 : 1;
    return CollectArea(pEvnt, from, to, 1, IsNoteEvnt, pList);
}

// The event is only the starting point and may be of another kind; it is collected itself only if
// it is a pitch bend within the range.
int CQuarnWrkUtilEdit::GetAreaPb(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList)
{
    return CollectArea(pEvnt, from, to, 0, PbMatch(), pList);
}

int CQuarnWrkUtilEdit::GetAreaCc(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, CQuarnWrkEvntList* pList)
{
    return CollectArea(pEvnt, from, to, 0, CcMatch(cc), pList);
}

int CQuarnWrkUtilEdit::GetAreaPbExist(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int* pExist)
{
    return AreaExist(pEvnt, from, to, PbMatch(), pExist);
}

// With the walk ending at the first hit, this is cheaper than collecting the controller events and
// testing the list.
int CQuarnWrkUtilEdit::GetAreaCcExist(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, int* pExist)
{
    return AreaExist(pEvnt, from, to, CcMatch(cc), pExist);
}

int CQuarnWrkUtilEdit::GetAreaPbMaxMin(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int* pFound, double* pMax,
                                       double* pMin)
{
    // The level comes in hundredths of a semitone, and the factor 0.01 brings it to the unit of
    // PbSemitones, so that both can be compared.
    const double start = WrkOf(pEvnt) ? Util::GetPbLevel(pEvnt, from, 1) * 0.01 : 0.0;
    // The bend range is looked up at the time of each event, since it can change within the area.
    // A result beyond 24 semitones up or down makes the call fail.
    return AreaMaxMin(
        pEvnt, from, to, PbMatch(), start,
        [](const CQuarnWrkEvnt* e) { return PbSemitones(e, Util::GetPbRangeWrk(e, e->GetTime())); }, -24.0, 24.0,
        pFound, pMax, pMin);
}

int CQuarnWrkUtilEdit::GetAreaCcMaxMin(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, int* pFound,
                                       double* pMax, double* pMin)
{
    // Controller values are compared as they are, without scaling, and must lie between 0 and 127.
    const double start = WrkOf(pEvnt) ? Util::GetBlkCcLevel(pEvnt->GetOwner(), from, cc) : 0.0;
    return AreaMaxMin(
        pEvnt, from, to, CcMatch(cc), start, [](const CQuarnWrkEvnt* e) { return double(e->GetPost2()); }, 0.0,
        127.0, pFound, pMax, pMin);
}

int CQuarnWrkUtilEdit::GetAreaPbNonSycle(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int* pDir)
{
    // Set before anything can fail, so a failed call reports "still".
    if (pDir)
        *pDir = 3;
    CQuarnWrkEvntList found;
    // Direction needs the values in time order, which the collection by event number does not
    // itself ensure, so the list is sorted first.
    if (GetAreaPb(pEvnt, from, to, &found) || Util::SortByTime(&found))
        return 1;
    const CQuarnWrkBlk* pBlk = pEvnt->GetOwner();
    // The level at `from` is scaled like the events, by range / 8192. A bend of 4096 thus counts
    // as 1.0 under a range of 2 but as 6.0 under a range of 12, and a change of range alone can
    // make a movement.
    const double level = Util::GetBlkPbLevel(pBlk, from) * static_cast<double>(GetPbRange(pBlk, from)) / 8192.0;
    const int dir = Direction(found, level, [&](const CQuarnWrkEvnt* e) {
        return PbSemitones(e, GetPbRange(pBlk, e->GetTime()));
    });
    if (pDir)
        *pDir = dir;
    return 0;
}

// The counterpart for one controller: the raw second data bytes are compared with the level at
// `from`, as no range applies.
int CQuarnWrkUtilEdit::GetAreaCcNonSycle(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, int* pDir)
{
    if (pDir)
        *pDir = 3;
    CQuarnWrkEvntList found;
    if (GetAreaCc(pEvnt, from, to, cc, &found) || Util::SortByTime(&found))
        return 1;
    const CQuarnWrkBlk* pBlk = pEvnt->GetOwner();
    const double level = Util::GetBlkCcLevel(pBlk, from, cc);
    const int dir = Direction(found, level, [](const CQuarnWrkEvnt* e) { return double(e->GetPost2()); });
    if (pDir)
        *pDir = dir;
    return 0;
}

// --- Neighbours ---

int CQuarnWrkUtilEdit::GetNextNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList)
{
    return NotesInBlock(pEvnt, n, true, pList);
}

// The list runs backward in time, with the nearest earlier note first.
int CQuarnWrkUtilEdit::GetPrevNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList)
{
    return NotesInBlock(pEvnt, n, false, pList);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetNextNoteEvnt(const CQuarnWrkEvnt* pEvnt)
{
    return FirstInBlock(pEvnt, true);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetPrevNoteEvnt(const CQuarnWrkEvnt* pEvnt)
{
    return FirstInBlock(pEvnt, false);
}

// The index is tested here because FirstInBlock takes a negative one as "no filter" and would
// return a note of any probability.
CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetProbNextNote(const CQuarnWrkEvnt* pEvnt, int setIndex)
{
    return setIndex < 0 ? nullptr : FirstInBlock(pEvnt, true, setIndex);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetProbPreNote(const CQuarnWrkEvnt* pEvnt, int setIndex)
{
    return setIndex < 0 ? nullptr : FirstInBlock(pEvnt, false, setIndex);
}

// The Wrk forms search the selected tracks by event number, so unlike GetNextNote they can leave
// the block and the string.
int CQuarnWrkUtilEdit::GetWrkNextNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList)
{
    return NotesByNumber(pEvnt, n, true, Scope::Selected, pList);
}

int CQuarnWrkUtilEdit::GetWrkPrevNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList)
{
    return NotesByNumber(pEvnt, n, false, Scope::Selected, pList);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetWrkNextNoteEvnt(const CQuarnWrkEvnt* pEvnt)
{
    return NthByNumber(pEvnt, 1, true, Scope::Selected);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetWrkPrevNoteEvnt(const CQuarnWrkEvnt* pEvnt)
{
    return NthByNumber(pEvnt, 1, false, Scope::Selected);
}

// Returns the n-th note alone, where GetWrkNextNote lists all up to it; with n = 1 it equals
// GetWrkNextNoteEvnt.
CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetWrkNextNumNote(const CQuarnWrkEvnt* pEvnt, int n)
{
    return NthByNumber(pEvnt, n, true, Scope::Selected);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetWrkPreNumNote(const CQuarnWrkEvnt* pEvnt, int n)
{
    return NthByNumber(pEvnt, n, false, Scope::Selected);
}

// Only a probability above 0 for the given rule set counts; notes without one are passed over.
CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetProbWrkNextNote(const CQuarnWrkEvnt* pEvnt, int setIndex)
{
    return ProbByNumber(pEvnt, setIndex, true, Scope::Selected);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetProbWrkPreNote(const CQuarnWrkEvnt* pEvnt, int setIndex)
{
    return ProbByNumber(pEvnt, setIndex, false, Scope::Selected);
}

// The All forms differ from the Wrk forms only in scope: tracks that are not selected are searched
// as well.
int CQuarnWrkUtilEdit::GetAllNextNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList)
{
    return NotesByNumber(pEvnt, n, true, Scope::All, pList);
}

int CQuarnWrkUtilEdit::GetAllPrevNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList)
{
    return NotesByNumber(pEvnt, n, false, Scope::All, pList);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetAllNextNoteEvnt(const CQuarnWrkEvnt* pEvnt)
{
    return NthByNumber(pEvnt, 1, true, Scope::All);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetAllPrevNoteEvnt(const CQuarnWrkEvnt* pEvnt)
{
    return NthByNumber(pEvnt, 1, false, Scope::All);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetAllNextNumNote(const CQuarnWrkEvnt* pEvnt, int n)
{
    return NthByNumber(pEvnt, n, true, Scope::All);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetAllPreNumNote(const CQuarnWrkEvnt* pEvnt, int n)
{
    return NthByNumber(pEvnt, n, false, Scope::All);
}

// Tries the notes one at a time, so a long run without a probability for the set costs one lookup
// per note.
CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetProbAllNextNote(const CQuarnWrkEvnt* pEvnt, int setIndex)
{
    return ProbByNumber(pEvnt, setIndex, true, Scope::All);
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetProbAllPreNote(const CQuarnWrkEvnt* pEvnt, int setIndex)
{
    return ProbByNumber(pEvnt, setIndex, false, Scope::All);
}

// --- Rests ---

LONGLONG CQuarnWrkUtilEdit::GetPrevRest(const CQuarnWrkEvnt* pNote)
{
    const CQuarnWrkBlk* pBlk = pNote ? pNote->GetOwner() : nullptr;
    POSITION pos = pNote ? pNote->GetPosEvnt() : nullptr;
    if (!IsNoteEvnt(pNote) || !pBlk || !pos)
        return 0;
    const LONGLONG t = pNote->GetTime();
    LONGLONG best = -1;
    pBlk->GetPrev(pos);
    while (pos) {
        const CQuarnWrkEvnt* e = pBlk->GetPrev(pos);
        // Notes of the same onset belong to the same chord and say nothing about the rest before
        // it. The string is not looked at.
        if (!IsNoteEvnt(e) || e->GetTime() >= t)
            continue;
        const LONGLONG rest = t - EndOf(e);
        // An earlier note still sounding at the onset settles the matter: there is no rest,
        // whatever the others do.
        if (rest < 0)
            return 0;
        // The smallest gap wins, that is, the note that ended last. With the onset at 960 and
        // earlier ends at 700 and 900 the rest is 60.
        if (best < 0 || rest < best)
            best = rest;
    }
    // The result 0 covers two cases: the previous note ends exactly at the onset, or there is no
    // earlier note.
    return best < 0 ? 0 : best;
}

LONGLONG CQuarnWrkUtilEdit::GetWrkPrevRest(const CQuarnWrkEvnt* pNote)
{
    const CQuarnWrk* pWrk = WrkOf(pNote);
    if (!pWrk || !IsNoteEvnt(pNote))
        return 0;
    LONGLONG rest = 0;
    // The return code is not used: rest starts at 0, which is then also the answer when nothing is
    // written.
    pWrk->GetWrkPrevRestInEvntPosArray(pNote->GetEvntNo(), &rest);
    return rest;
}

// --- Chords and harmonies ---

int CQuarnWrkUtilEdit::GetIsChordWrkEvnt(const CQuarnWrkEvnt* pA, const CQuarnWrkEvnt* pB, LONGLONG tolerance)
{
    // The order of the two events does not matter. Notes from 0 to 480 and from 400 to 900 overlap
    // by 80 and are a chord for tolerance 79 but not for 80; with tolerance 0, notes that only
    // touch are none.
    if (!pA || !pB)
        return 0;
    const LONGLONG overlap = std::min(EndOf(pA), EndOf(pB)) - std::max(pA->GetTime(), pB->GetTime());
    return overlap > tolerance ? 1 : 0;
}

// Returns 1 when no chord note is found, where GetWrkPrevChordWrkEvnt returns 0 for every valid
// note.
int CQuarnWrkUtilEdit::GetPrevChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt)
{
    return PutFound(ChordInBlock(pNote, tolerance, false), ppEvnt);
}

int CQuarnWrkUtilEdit::GetNextChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt)
{
    return PutFound(ChordInBlock(pNote, tolerance, true), ppEvnt);
}

int CQuarnWrkUtilEdit::GetWrkPrevChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt)
{
    return WrkChord(pNote, tolerance, false, ppEvnt);
}

int CQuarnWrkUtilEdit::GetWrkNextChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt)
{
    return WrkChord(pNote, tolerance, true, ppEvnt);
}

int CQuarnWrkUtilEdit::GetNonChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, int bNoteOnly,
                                          CQuarnWrkEvnt** ppEvnt)
{
    const CQuarnWrkBlk* pBlk = pNote ? pNote->GetOwner() : nullptr;
    if (!IsNoteEvnt(pNote) || !pBlk)
        return PutFound(nullptr, ppEvnt);
    const LONGLONG limit = NonChordLimit(pNote, tolerance);
    // Takes the first match in list order. As the limit is never below the onset and the test is
    // strict, the note itself and those starting with it are left out.
    for (CQuarnWrkEvnt* e : *pBlk->GetEvntList())
        if ((!bNoteOnly || IsNoteEvnt(e)) && e->GetTime() > limit)
            return PutFound(e, ppEvnt);
    return PutFound(nullptr, ppEvnt);
}

int CQuarnWrkUtilEdit::GetWrkNonChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, int bNoteOnly,
                                             CQuarnWrkEvnt** ppEvnt)
{
    const CQuarnWrk* pWrk = WrkOf(pNote);
    if (!IsNoteEvnt(pNote) || !pWrk)
        return PutFound(nullptr, ppEvnt);
    // Uses the same limit, but lets the work find the next event by time, so other blocks count as
    // well.
    return PutFound(pWrk->GetNextTimeInEvntPosArray(NonChordLimit(pNote, tolerance), bNoteOnly), ppEvnt);
}

int CQuarnWrkUtilEdit::GetWrkHarmoNote(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvntList* pList)
{
    const CQuarnWrk* pWrk = WrkOf(pNote);
    if (!pWrk || !pList)
        return 1;
    // Emptied before the note is tested, so a call with an event that is not a note leaves no old
    // entries behind.
    pList->RemoveAll();
    if (!IsNoteEvnt(pNote))
        return 1;
    // The window is the note shortened by the tolerance at both ends: from 480 to 960 with
    // tolerance 60 it runs from 540 to 900.
    const LONGLONG ws = pNote->GetTime() + tolerance;
    const LONGLONG we = EndOf(pNote) > tolerance ? EndOf(pNote) - tolerance : 0;
    // A note shorter than twice the tolerance has no window left, as 480 to 560 with 60 gives 540
    // and 500. That is a success with an empty list.
    if (we < ws)
        return 0;
    // A note starting in the window, ending in it or lasting through it:
    // as the window ends no earlier than it starts, one starting or ending
    // at its start or later.
    pWrk->GetWrkSoundingInEvntPosArray(ws, we, pList);
    return 0;
}

// --- Note checks ---

int CQuarnWrkUtilEdit::CheckNoteEvnt(const CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, int bReset, int* pFlags)
{
    if (!pBlk || !pFlags)
        return 1;
    // Without the reset, new flags are added to the old ones, which lets CheckNoteWrkEvnt gather
    // several blocks into one answer.
    if (bReset)
        *pFlags = 0;
    // The rule sets ask this around every note: the block's sorted note
    // times answer without a walk. A block out of time order is walked.
    const CQuarnWrkNoteSpans& spans = pBlk->GetNoteSpans();
    if (spans.IsUsable()) {
        *pFlags |= spans.Flags(from, to);
        return 0;
    }
    for (const CQuarnWrkEvnt* e : *pBlk->GetEvntList()) {
        if (e->GetTime() > to)
            break;
        if (!IsNoteEvnt(e))
            continue;
        const LONGLONG s = e->GetTime();
        const LONGLONG end = EndOf(e);
        // Bit 1 stands for a note starting in the range, 2 for one ending in it and 4 for one
        // lasting through it. With a range of 480 to 960, a note from 600 to 700 sets 1 and 2, one
        // from 240 to 600 sets 2, and one from 0 to 1200 sets 4.
        if (s >= from && s <= to)
            *pFlags |= 1;
        if (end >= from && end <= to)
            *pFlags |= 2;
        // Strict on both sides: a note starting exactly at `from` already has bit 1 and is not
        // counted as lasting through.
        if (s < from && end > to)
            *pFlags |= 4;
    }
    return 0;
}

int CQuarnWrkUtilEdit::CheckNoteWrkEvnt(const CQuarnWrk* pWrk, LONGLONG from, LONGLONG to, int* pFlags)
{
    if (pFlags)
        *pFlags = 0;
    if (!pWrk)
        return 1;
    // Stays 1 when no selected track has a block, so that an empty selection is told apart from a
    // range without notes.
    int result = 1;
    for (const CQuarnWrkTrk* pTrk : *pWrk->GetTrkList()) {
        if (!pTrk->GetSelTrk())
            continue;
        // The reset is off because the flags were cleared once at the top; clearing them per block
        // would keep only the last block's flags.
        for (const CQuarnWrkBlk* pBlk : *pTrk->GetBlkList())
            result = CheckNoteEvnt(pBlk, from, to, 0, pFlags);
    }
    return result;
}

// Like the other list checks, answers 0 for yes and 1 for no. A null entry makes it fail here,
// whereas the checks built on CheckRest skip it.
template <class L>
int CQuarnWrkUtilEdit::CheckSameWrkBlk(const L* pList, int bNoteOnly)
{
    if (!pList || pList->IsEmpty() || !pList->GetHead())
        return 1;
    const CQuarnWrkBlk* pBlk = pList->GetHead()->GetOwner();
    for (const CQuarnWrkEvnt* e : *pList)
        if (!e || (bNoteOnly && !IsNoteEvnt(e)) || e->GetOwner() != pBlk)
            return 1;
    return 0;
}

template <class L>
int CQuarnWrkUtilEdit::CheckSameNoteNo(const CQuarnWrk* pWrk, const L* pList)
{
    return CheckRest(pWrk, pList, [&](const CQuarnWrkEvnt* first, const CQuarnWrkEvnt* e) {
        // Each later entry must itself be a registered note before its pitch is compared, since
        // the first data byte of other events means something else.
        return IsRegisteredNote(pWrk, e) && e->GetPost1() == first->GetPost1();
    });
}

template <class L>
int CQuarnWrkUtilEdit::CheckSameBlk(const CQuarnWrk* pWrk, const L* pList)
{
    return CheckRest(pWrk, pList, [&](const CQuarnWrkEvnt* first, const CQuarnWrkEvnt* e) {
        // Only the first entry has to be a note; the others may be events of any kind as long as
        // they are registered and share its block.
        return pWrk->IsEvntPos(e) && e->GetOwner() == first->GetOwner();
    });
}

// Null entries are skipped but not counted, so a list holding nothing else fails just like an
// empty one.
template <class L>
int CQuarnWrkUtilEdit::CheckAllNoteEvnt(const CQuarnWrk* pWrk, const L* pList)
{
    if (!pWrk || !pList)
        return 1;
    int count = 0;
    for (const CQuarnWrkEvnt* e : *pList) {
        if (!e)
            continue;
        if (!IsRegisteredNote(pWrk, e))
            return 1;
        ++count;
    }
    return count > 0 ? 0 : 1;
}

// Instantiates the list checks for both list types, as their bodies cannot be seen from other
// sources. A new check or list type must be added here to be usable there.
#define VX_WRKUTIL_EDIT_SEARCH_FORMS(L)                                                                              \
    template int CQuarnWrkUtilEdit::CheckSameWrkBlk<L>(const L*, int);                                               \
    template int CQuarnWrkUtilEdit::CheckSameNoteNo<L>(const CQuarnWrk*, const L*);                                  \
    template int CQuarnWrkUtilEdit::CheckSameBlk<L>(const CQuarnWrk*, const L*);                                     \
    template int CQuarnWrkUtilEdit::CheckAllNoteEvnt<L>(const CQuarnWrk*, const L*);

VX_WRKUTIL_EDIT_SEARCH_FORMS(CQuarnWrkEvntList)
VX_WRKUTIL_EDIT_SEARCH_FORMS(CQuarnWrkEvntOwnList)
#undef VX_WRKUTIL_EDIT_SEARCH_FORMS
