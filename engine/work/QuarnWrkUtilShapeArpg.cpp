// Arpeggios from phrase patterns: the notes of a chord spread along the
// pattern's rhythm, each target note taking the onset and release of the
// pattern note of the same rank by key.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnWrkShapeKit.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <cstring>

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;

// What the arpeggio keeps on a pattern-note copy: a 40-byte block of meta
// type 0, little-endian (velocity; current onset and release offsets; the
// offsets as first computed).
struct ArpgInfo {
    BYTE velo = 0;
    // Onsets count from the reference start and releases from the reference end, so a release is
    // negative when the note stops early. The shifts rewrite the first pair; the second stays as
    // measured, so rescaling starts from unrounded, unclamped offsets.
    LONGLONG onset = 0, release = 0, firstOnset = 0, firstRelease = 0;
};

// One velocity byte, seven zero bytes, then four 8-byte values from byte 8 on: 8 + 4 * 8 = 40.
// ReadInfo also uses the size to recognise a block.
constexpr DWORD kInfoSize = 40;

void PutI64(BYTE* p, LONGLONG v)
{
    const auto u = static_cast<ULONGLONG>(v);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<BYTE>(u >> (8 * i));
}

LONGLONG GetI64(const BYTE* p)
{
    ULONGLONG u = 0;
    // Each byte is widened before the shift; promoted to int only, it could not be shifted by 32
    // or more.
    for (int i = 0; i < 8; ++i)
        u |= ULONGLONG{p[i]} << (8 * i);
    return static_cast<LONGLONG>(u);
}

// Answers false and leaves *pInfo alone unless the event is a note with a block of exactly this
// type and size.
bool ReadInfo(const CQuarnWrkEvnt* e, ArpgInfo* pInfo)
{
    if (!IsNote(e) || e->GetMetaType() != 0 || e->GetDataLen() != kInfoSize || !e->GetData())
        return false;
    const BYTE* d = e->GetData();
    *pInfo = {d[0], GetI64(d + 8), GetI64(d + 16), GetI64(d + 24), GetI64(d + 32)};
    return true;
}

void WriteInfo(CQuarnWrkEvnt* e, const ArpgInfo& info)
{
    BYTE d[kInfoSize] = {};
    d[0] = info.velo;
    PutI64(d + 8, info.onset);
    PutI64(d + 16, info.release);
    PutI64(d + 24, info.firstOnset);
    PutI64(d + 32, info.firstRelease);
    e->SetMeta(0, d, kInfoSize);
}

// A fresh block measured against the reference start and end.
void AttachInfo(CQuarnWrkEvnt* e, LONGLONG start, LONGLONG end)
{
    const LONGLONG onset = e->GetTime() - start;
    // With a reference of 0 to 1920, a note at 480 with gate 240 gets onset 480 and release 480 +
    // 240 - 1920 = -1200.
    const LONGLONG release = e->GetTime() + e->GetGateTime() - end;
    WriteInfo(e, {e->GetPost2(), onset, release, onset, release});
}

LONGLONG RoundAway64(double x)
{
    return SaturateToInt64(x >= 0 ? x + 0.5 : x - 0.5);
}

// Visits the notes that carry a block; answers whether any did.
template <class L, class Fn>
bool ForEachInfo(L* pList, Fn fn)
{
    bool any = false;
    if (!pList)
        return false;
    for (CQuarnWrkEvnt* e : *pList) {
        ArpgInfo info;
        if (!ReadInfo(e, &info))
            continue;
        // The callback works on decoded values; a change reaches the note only if the callback
        // calls WriteInfo.
        fn(e, info);
        any = true;
    }
    return any;
}

// Callers take selector 2 as the lowest key and 3 as the highest. The answer is 0 when no event is
// found.
BYTE KeyOf(const CQuarnWrkEvntList* pList, int selector)
{
    CQuarnWrkEvnt* e = nullptr;
    U::GetEvnt(pList, selector, &e);
    return e ? e->GetPost1() : 0;
}

} // namespace

int CQuarnWrkUtilShape::InsertNoteArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pTargets,
                                       const CQuarnWrkEvntOwnList* pPtn, LONGLONG time, LONGLONG length,
                                       LONGLONG /*unused1*/, LONGLONG /*unused2*/)
{
    // Without a length every note would start and end at once.
    if (!pWrk || !pBlk || !pTargets || !pPtn || length <= 0)
        return 1;
    // A tempo of 0 on either side would put the whole pattern on one tick.
    if (PatternTempoRatio(pWrk, pPtn, time, time) <= 0)
        return 1;
    // Owns the pattern notes that notes and result merely point to, so it has to outlive both. The
    // stages below rewrite times, keys and gates on these copies.
    Own copies;
    U::CopyEvntListByTempo(pWrk, time, pPtn, &copies);
    if (copies.IsEmpty())
        return 1;

    Ref notes;
    LONGLONG refStart = 0, refEnd = 0;
    U::CopyEvntList(&copies, &notes, 0x90, 0, -kNoTime - 1, kNoTime, &refStart, &refEnd);
    U::SortByKey(&notes, 1);
    CQuarnWrkEvnt* earliest = nullptr;
    U::GetEvnt(&notes, 0, &earliest);
    const int falling = CheckNoteArpg(&notes, earliest);
    // Notes and targets are later paired by position, so both lists must run in the same key
    // direction.
    if (falling)
        U::SortByKey(&notes, 0);
    // Has to come before CorrectNoteArpg, which may copy a note and rely on the block already
    // attached to it.
    AddWrkArpgInfo(&notes, refStart, refEnd);

    Ref targets;
    U::CopyEvntList(pTargets, &targets, 0x90, 0, -kNoTime - 1, kNoTime);
    U::SortByKey(&targets, falling ? 0 : 1);
    if (notes.IsEmpty() || targets.IsEmpty())
        return 1;

    // More targets than pattern notes: pattern notes are made in between.
    Own more;
    Ref moreRef;
    const Ref* pNotes = &notes;
    if (notes.GetCount() < targets.GetCount()) {
        // Fails when the pattern has only one key or its reference span is empty, since nothing
        // can then be interpolated.
        if (int r = CorrectNoteArpg(&notes, refStart, refEnd, &more, targets.GetCount(), falling))
            return r;
        U::CopyEvntList(&more, &moreRef);
        pNotes = &moreRef;
    }
    Ref result;
    // Onsets go first, because the second call derives each gate time from the start that the
    // first one has set.
    if (NoteOnShiftAOfArpg(&targets, pNotes, &result, time) || NoteOffShiftAOfArpg(&result, time, length))
        return 1;

    // A spread over more than half the length is pressed into it.
    const LONGLONG maxOnset = GetEvntNoteOnMaxInterval(&result);
    const LONGLONG minRelease = GetEvntNoteOffMinInterval(&result);
    if (maxOnset > length / 2)
        NoteOnShiftCOfArpg(&result, maxOnset, length / 2, time);
    // Integer division truncates toward zero, so a length of 961 gives limits of 480 and -480.
    // This follows the onset step because gates depend on the final starts.
    if (minRelease < length / -2)
        NoteOffShiftDOfArpg(&result, minRelease, length / -2, time, length);

    LONGLONG end = 0;
    if (NoteOffCheckOfArpg(&result, &end))
        NoteOffResetOfArpg(&result, end);

    CQuarnWrkEvnt* firstTarget = nullptr;
    U::GetEvnt(&targets, 0, &firstTarget);
    return firstTarget ? StoreEvntOfArpg(pWrk, pBlk, &result, firstTarget->GetPost2()) : 1;
}

int CQuarnWrkUtilShape::CheckNoteArpg(const CQuarnWrkEvntList* pNotes, const CQuarnWrkEvnt* pFirst)
{
    if (!pNotes || pNotes->IsEmpty() || !pFirst)
        return 0;
    const BYTE lo = KeyOf(pNotes, 2);
    const BYTE hi = KeyOf(pNotes, 3);
    // Keys 60 to 67 give 60 + 4 = 64: a pattern opening on 67 counts as falling, one opening on 64
    // or below as rising.
    const auto mid = static_cast<BYTE>(lo + static_cast<int>((hi - lo + 1) * 0.5));
    return mid < pFirst->GetPost1() ? 1 : 0;
}

int CQuarnWrkUtilShape::AddWrkArpgInfo(CQuarnWrkEvntList* pNotes, LONGLONG start, LONGLONG end)
{
    if (pNotes)
        for (CQuarnWrkEvnt* e : *pNotes)
            AttachInfo(e, start, end);
    return 1;
}

// Fills pOut with up to count notes at evenly spaced keys, in the direction of the arpeggio. A
// copy that cannot be made is left out without an error.
int CQuarnWrkUtilShape::CorrectNoteArpg(const CQuarnWrkEvntList* pNotes, LONGLONG start, LONGLONG end,
                                        CQuarnWrkEvntOwnList* pOut, int count, int bFalling)
{
    if (!pNotes || !pOut || pNotes->GetCount() >= count || start >= end)
        return 1;
    const int lo = KeyOf(pNotes, 2);
    const int hi = KeyOf(pNotes, 3);
    if (lo == hi)
        return 1;
    for (int n = 0; n < count; ++n) {
        const int i = bFalling ? count - 1 - n : n;
        // Keys 60 to 72 with count 4 give 60, 63, 66 and 69, reversed when falling. Dividing by
        // count keeps the last step short of hi before rounding.
        const auto key = static_cast<BYTE>(std::min<LONGLONG>(lo + Nearest(double(i) * (hi - lo) / count), 127));
        CQuarnWrkEvnt* a = nullptr;
        CQuarnWrkEvnt* b = nullptr;
        U::SearchWrkEvntList(pNotes, key, &a, &b);
        std::unique_ptr<CQuarnWrkEvnt> copy;
        if (a && b) {
            // Between two notes: everything moves with the key.
            const CQuarnWrkEvnt* lower = a->GetPost1() < b->GetPost1() ? a : b;
            const CQuarnWrkEvnt* upper = lower == a ? b : a;
            // Key 63 between 60 and 64 gives 0.75, so starts of 0 and 480 yield 360.
            const double f = double(key - lower->GetPost1()) / double(upper->GetPost1() - lower->GetPost1());
            auto lerp = [&](LONGLONG x, LONGLONG y) { return Nearest(x + f * (y - x)); };
            copy = FreeCopy(lower);
            if (copy) {
                copy->SetPost1(key);
                copy->SetPost2(
                    static_cast<BYTE>(Clamp(static_cast<LONG>(lerp(lower->GetPost2(), upper->GetPost2())), 0, 127)));
                copy->SetTime(NonNegative(lerp(lower->GetTime(), upper->GetTime())), 0);
                copy->SetGateTime(NonNegative(lerp(lower->GetGateTime(), upper->GetGateTime())));
                // The offsets are measured from the time and gate just set, so this must follow
                // the setters; the lower note's block would not fit.
                AttachInfo(copy.get(), start, end);
            }
        } else if (a) {
            // No block is attached here, so the one from AddWrkArpgInfo has to come along with the
            // copy. The key may differ from the computed one, as NoteOnShiftAOfArpg overwrites it.
            copy = FreeCopy(a);
        } else if (b) {
            copy = FreeCopy(b);
            if (copy)
                AttachInfo(copy.get(), start, end);
        }
        if (copy)
            pOut->AddTail(std::move(copy));
    }
    return 0;
}

// Walks both lists in step and stops at the shorter. A note without a block still uses up its
// target, which keeps the remaining ranks paired.
int CQuarnWrkUtilShape::NoteOnShiftAOfArpg(const CQuarnWrkEvntList* pTargets, const CQuarnWrkEvntList* pNotes,
                                           CQuarnWrkEvntList* pResult, LONGLONG time)
{
    if (!pTargets || !pNotes || !pResult)
        return 1;
    bool placed = false;
    POSITION pt = pTargets->GetHeadPosition();
    POSITION pn = pNotes->GetHeadPosition();
    while (pt && pn) {
        const CQuarnWrkEvnt* target = pTargets->GetNext(pt);
        CQuarnWrkEvnt* note = pNotes->GetNext(pn);
        ArpgInfo info;
        if (!ReadInfo(note, &info))
            continue;
        note->SetTime(NonNegative(time + info.onset), 0);
        note->SetPost1(target->GetPost1());
        // Taken from the time actually set, since keeping it from going negative may have moved
        // the note.
        info.onset = note->GetTime() - time;
        WriteInfo(note, info);
        pResult->AddTail(note);
        placed = true;
    }
    return placed ? 0 : 1;
}

int CQuarnWrkUtilShape::NoteOffShiftAOfArpg(CQuarnWrkEvntList* pResult, LONGLONG time, LONGLONG length)
{
    if (length <= 0)
        return 1;
    const LONGLONG end = time + length;
    return ForEachInfo(pResult,
                       [&](CQuarnWrkEvnt* e, ArpgInfo info) {
                           // For an end of 1440, a release of -120 and a start of 1080 the gate is
                           // 240.
                           e->SetGateTime(NonNegative(end + info.release - e->GetTime()));
                           info.release = e->GetTime() + e->GetGateTime() - end;
                           WriteInfo(e, info);
                       })
               ? 0
               : 1;
}

LONGLONG CQuarnWrkUtilShape::GetEvntNoteOnMaxInterval(const CQuarnWrkEvntList* pResult)
{
    // Any real onset replaces this starting value. If no note has a block it is returned as it is
    // and lies above no limit.
    LONGLONG best = -kNoTime - 1;
    ForEachInfo(pResult, [&](const CQuarnWrkEvnt*, const ArpgInfo& info) { best = std::max(best, info.firstOnset); });
    return best;
}

LONGLONG CQuarnWrkUtilShape::GetEvntNoteOffMinInterval(const CQuarnWrkEvntList* pResult)
{
    LONGLONG best = kNoTime;
    ForEachInfo(pResult, [&](const CQuarnWrkEvnt*, const ArpgInfo& info) { best = std::min(best, info.firstRelease); });
    return best;
}

int CQuarnWrkUtilShape::NoteOnShiftCOfArpg(CQuarnWrkEvntList* pResult, LONGLONG maxOnset, LONGLONG limit, LONGLONG time)
{
    if (maxOnset == 0)
        return 1;
    // A latest onset of 960 with a limit of 480 gives 0.5, so a first onset of 480 becomes 240.
    const double factor = static_cast<double>(limit) / static_cast<double>(maxOnset);
    return ForEachInfo(pResult,
                       [&](CQuarnWrkEvnt* e, ArpgInfo info) {
                           // Saved before the start moves, so that the gate can be rebuilt around
                           // the same release point.
                           const LONGLONG oldEnd = e->GetTime() + e->GetGateTime();
                           e->SetTime(NonNegative(time + RoundAway64(info.firstOnset * factor)), 0);
                           e->SetGateTime(NonNegative(oldEnd - e->GetTime()));
                           info.onset = e->GetTime() - time;
                           WriteInfo(e, info);
                       })
               ? 0
               : 1;
}

int CQuarnWrkUtilShape::NoteOffShiftDOfArpg(CQuarnWrkEvntList* pResult, LONGLONG minRelease, LONGLONG limit,
                                            LONGLONG time, LONGLONG length)
{
    if (minRelease == 0)
        return 1;
    const double factor = static_cast<double>(limit) / static_cast<double>(minRelease);
    return ForEachInfo(pResult,
                       [&](CQuarnWrkEvnt* e, ArpgInfo info) {
                           // Scaled like the onsets: with -960 pressed to -480, a first release of
                           // -600 becomes -300.
                           info.release = RoundAway64(info.firstRelease * factor);
                           e->SetGateTime(NonNegative(time + length + info.release - e->GetTime()));
                           WriteInfo(e, info);
                       })
               ? 0
               : 1;
}

// Answers 1 when the first note still sounds as the last one starts, as in a held chord; the notes
// are then given the last one's end. *pEnd is written only in that case.
int CQuarnWrkUtilShape::NoteOffCheckOfArpg(const CQuarnWrkEvntList* pResult, LONGLONG* pEnd)
{
    if (!pResult || pResult->IsEmpty())
        return 0;
    const CQuarnWrkEvnt* first = pResult->GetHead();
    const CQuarnWrkEvnt* last = pResult->GetTail();
    if (!IsNote(first) || !IsNote(last) || first->GetTime() + first->GetGateTime() <= last->GetTime())
        return 0;
    if (pEnd)
        *pEnd = last->GetTime() + last->GetGateTime();
    return 1;
}

int CQuarnWrkUtilShape::NoteOffResetOfArpg(CQuarnWrkEvntList* pResult, LONGLONG end)
{
    if (pResult)
        for (CQuarnWrkEvnt* e : *pResult)
            if (IsNote(e))
                e->SetGateTime(NonNegative(end - e->GetTime()));
    return 1;
}

int CQuarnWrkUtilShape::StoreEvntOfArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pResult,
                                        BYTE velo)
{
    if (!pWrk || !pBlk || !pResult || pResult->IsEmpty())
        return 1;
    // The first note takes the target's velocity and the others keep their distance from it: with
    // 100 wanted, pattern velocities 80 and 70 become 100 and 90.
    const LONG veloOffset = LONG{velo} - pResult->GetHead()->GetPost2();
    int r = 1;
    // Stops at the first note that cannot be placed; the ones placed before it are not taken back.
    for (const CQuarnWrkEvnt* e : *pResult)
        if ((r = PlaceNote(pWrk, pBlk, e->Get(), e->GetTime(), e->GetGateTime(), e->GetPost1(),
                           e->GetPost2() + veloOffset, 1)))
            return r;
    return r;
}
