// Glissandi from phrase patterns: the pattern's rhythm laid over the white or
// the black keys from one note towards another.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkShapeKit.h"

#include <algorithm>
#include <new>

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;
using KeyStep = int (*)(int, int*);

// Lays the rhythm of a pattern over a run of keys that share the start note's colour.
// InsertNoteGlis has GetGlisNoteNum list the keys, compares their number with the pattern's notes,
// and lets MagNoteGlis stretch the pattern to the wanted length and place the notes. A pattern
// with fewer notes than keys first goes through CorrectNoteGlis, which resamples it and closes it
// with an "EOD" marker that MagNoteGlis reads as the pattern's end. GetNoteLH stands apart and
// reports the lowest and highest note of a list.
int CountNotes(const Own* pPtn)
{
    int n = 0;
    for (const CQuarnWrkEvnt* e : *pPtn)
        n += IsNote(e) ? 1 : 0;
    return n;
}

template <class L>
int LowHigh(const L* pList, BYTE* pLow, BYTE* pHigh)
{
    if (!pList)
        return 1;
    // The limits start crossed, so the first note replaces both. The found flag tells an empty
    // result apart, and the outputs stay untouched in that case.
    BYTE low = 127, high = 0;
    bool found = false;
    for (const CQuarnWrkEvnt* e : *pList) {
        if (!IsNote(e))
            continue;
        low = std::min(low, e->GetPost1());
        high = std::max(high, e->GetPost1());
        found = true;
    }
    if (!found)
        return 1;
    if (pLow)
        *pLow = low;
    if (pHigh)
        *pHigh = high;
    return 0;
}

// The pattern event made for a resampled point: a copy of the note at the time.
std::unique_ptr<CQuarnWrkEvnt> CopyAt(const CQuarnWrkEvnt* e, LONGLONG time)
{
    auto copy = FreeCopy(e);
    if (copy)
        copy->SetTime(time, 0);
    return copy;
}

} // namespace

int CQuarnWrkUtilShape::InsertNoteGlis(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                       BYTE start, BYTE target, BYTE velo, LONGLONG time, LONGLONG length,
                                       LONGLONG /*unused1*/, LONGLONG /*unused2*/)
{
    // Equal start and target give no direction to run in, and a length of 0 would leave nothing to
    // stretch the pattern to.
    if (!pWrk || !pBlk || !pPtn || start == target || length <= 0)
        return 1;
    CQuarnNoteList notes;
    if (int r = GetGlisNoteNum(start, target, CQuarnUtil::IsWhiteNote(start), CQuarnUtil::IsWhiteNote(target),
                               start < target, &notes))
        return r;
    const int m = CountNotes(pPtn);
    const int n = notes.GetCount();
    // A single note has no rhythm to lay out.
    if (m < 2)
        return 1;
    // With enough notes the pattern is used as it is and its surplus notes are not played: for 8
    // notes and 5 keys, the sixth note only marks where the pattern ends.
    if (m >= n)
        return MagNoteGlis(pWrk, pBlk, pPtn, start, velo, time, length, &notes, n);
    Own resampled;
    if (int r = CorrectNoteGlis(pPtn, &resampled, n))
        return r;
    return MagNoteGlis(pWrk, pBlk, &resampled, start, velo, time, length, &notes, n);
}

int CQuarnWrkUtilShape::GetGlisNoteNum(BYTE start, BYTE target, int bStartWhite, int bTargetWhite, int bRising,
                                       CQuarnNoteList* pList)
{
    if (!pList)
        return 1;
    // The start's colour decides the colour of the whole run. The function in last is applied
    // once, to the target, and gives the key the run ends on; step then walks from the start
    // towards that key.
    KeyStep last = nullptr;
    KeyStep step = nullptr;
    if (bRising) {
        last = bStartWhite ? (bTargetWhite ? CQuarnUtil::GetPrevWhiteNote : CQuarnUtil::GetPrevWhiteNoteByBlackNote)
                           : (bTargetWhite ? CQuarnUtil::GetPrevBlackNoteByWhiteNote : CQuarnUtil::GetPrevBlackNote);
        step = bStartWhite ? CQuarnUtil::GetNextWhiteNote : CQuarnUtil::GetNextBlackNote;
    } else {
        last = bStartWhite ? (bTargetWhite ? CQuarnUtil::GetNextWhiteNote : CQuarnUtil::GetNextWhiteNoteByBlackNote)
                           : (bTargetWhite ? CQuarnUtil::GetNextBlackNoteByWhiteNote : CQuarnUtil::GetNextBlackNote);
        step = bStartWhite ? CQuarnUtil::GetPrevWhiteNote : CQuarnUtil::GetPrevBlackNote;
    }
    int end = 0;
    if (!last(target, &end))
        return 1;
    int note = start;
    // The end key is added after the loop, not in it, so a start that already equals the end gives
    // a list of one key.
    while (bRising ? note < end : note > end) {
        if (AddNoteList(pList, static_cast<BYTE>(note)))
            return 1;
        int next = 0;
        // Running out of keys is no failure: the run keeps what it has, without the end key.
        if (!step(note, &next))
            return 0;
        note = next;
    }
    return AddNoteList(pList, static_cast<BYTE>(end));
}

int CQuarnWrkUtilShape::AddNoteList(CQuarnNoteList* pList, BYTE note)
{
    if (!pList)
        return 1;
    std::unique_ptr<BYTE> item(new (std::nothrow) BYTE(note));
    if (!item)
        return 1;
    pList->AddTail(std::move(item));
    return 0;
}

int CQuarnWrkUtilShape::CorrectNoteGlis(const CQuarnWrkEvntOwnList* pPtn, CQuarnWrkEvntOwnList* pOut, int count)
{
    if (!pPtn || !pOut)
        return 1;
    Ref notes;
    LONGLONG first = 0, last = 0;
    U::CopyEvntList(pPtn, &notes, 0x90, 0, -kNoTime - 1, kNoTime, &first, &last);
    // Only a pattern with fewer notes than asked for is resampled, and a span of 0 would put all
    // the points at the same time.
    if (notes.GetCount() >= count || last <= first)
        return 1;
    const double span = static_cast<double>(last - first);
    for (int i = 0; i < count; ++i) {
        // The points divide the span into count equal steps and leave out its end: a span of 960
        // with count 4 gives 0, 240, 480 and 720 after first.
        const LONGLONG t = first + Nearest(i * span / count);
        CQuarnWrkEvnt* at = nullptr;
        CQuarnWrkEvnt* after = nullptr;
        U::SearchWrkEvntList(&notes, t, &at, &after);
        std::unique_ptr<CQuarnWrkEvnt> copy;
        if (at && after) {
            // Between two notes: gate and velocity move linearly towards the later one.
            const double f =
                static_cast<double>(t - at->GetTime()) / static_cast<double>(after->GetTime() - at->GetTime());
            copy = CopyAt(at, t);
            if (copy) {
                copy->SetGateTime(
                    NonNegative(Nearest(at->GetGateTime() + f * (after->GetGateTime() - at->GetGateTime()))));
                copy->SetPost2(static_cast<BYTE>(Clamp(
                    static_cast<LONG>(Nearest(at->GetPost2() + f * (after->GetPost2() - at->GetPost2()))), 0, 127)));
            }
        } else if (at) {
            copy = FreeCopy(at);
        } else if (after) {
            copy = CopyAt(after, t);
        }
        if (copy)
            pOut->AddTail(std::move(copy));
    }
    // The marker keeps the length of the original span. Without it MagNoteGlis would take the end
    // from the gate times of the notes.
    std::unique_ptr<CQuarnWrkEvnt> marker(new (std::nothrow) CQuarnWrkEvnt);
    if (!marker)
        return 1;
    marker->SetStatus(0xFF);
    marker->SetMeta(0x01, reinterpret_cast<const BYTE*>("EOD"), 3);
    marker->SetTime(last, 0);
    pOut->AddTail(std::move(marker));
    return 0;
}

int CQuarnWrkUtilShape::MagNoteGlis(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                    BYTE /*start*/, BYTE velo, LONGLONG time, LONGLONG length, CQuarnNoteList* pNotes,
                                    int count)
{
    if (!pWrk || !pBlk || !pPtn || !pNotes || count <= 0 || length <= 0)
        return 1;
    Ref copies;
    LONGLONG ptnStart = 0, ptnEnd = 0;
    bool haveEnd = false;
    for (CQuarnWrkEvnt* e : *pPtn) {
        // The end is the marker, or the first note beyond the count wanted, whichever comes first,
        // so the gap after the last used note counts towards the pattern's length.
        if (IsMarker(e, "EOD") || (IsNote(e) && copies.GetCount() == count)) {
            ptnEnd = e->GetTime();
            haveEnd = true;
            break;
        }
        if (!IsNote(e))
            continue;
        if (copies.IsEmpty())
            ptnStart = e->GetTime();
        copies.AddTail(e);
    }
    if (copies.IsEmpty())
        return 1;
    // Without a following note or marker the pattern ends with its notes.
    if (!haveEnd)
        for (const CQuarnWrkEvnt* c : copies)
            ptnEnd = std::max(ptnEnd, c->GetTime() + c->GetGateTime());
    if (ptnEnd < ptnStart)
        return 1;
    // A pattern of 960 laid over a length of 1920 stretches by 2: a note 240 after the first lands
    // 480 after time, and a gate of 120 becomes 240. A pattern without extent keeps its gates and
    // avoids a division by 0.
    const double stretch =
        ptnEnd == ptnStart ? 1.0 : static_cast<double>(length) / static_cast<double>(ptnEnd - ptnStart);
    // The first note gets velo and the others keep their distance from it: with velo 90 and a
    // first note of 100, a note of 80 is placed at 70.
    const LONG veloOffset = LONG{velo} - copies.GetHead()->GetPost2();
    int r = 1;
    POSITION pn = pNotes->GetHeadPosition();
    for (const CQuarnWrkEvnt* c : copies) {
        // Notes and keys are paired in order, and the shorter of the two lists ends the run.
        if (!pn)
            break;
        const BYTE note = *pNotes->GetNext(pn);
        if ((r = PlaceNote(pWrk, pBlk, c->Get(), time + Nearest((c->GetTime() - ptnStart) * stretch),
                           Nearest(c->GetGateTime() * stretch), note, c->GetPost2() + veloOffset, 1)))
            break;
    }
    // A failed placement also comes through here, because the loop breaks instead of returning.
    // Notes placed before the failure stay in the block.
    U::DelObList(pNotes);
    return r;
}

// Both list types share LowHigh, and either output pointer may be null when only one limit is
// wanted.
int CQuarnWrkUtilShape::GetNoteLH(const CQuarnWrkEvntList* pList, BYTE* pLow, BYTE* pHigh)
{
    return LowHigh(pList, pLow, pHigh);
}

int CQuarnWrkUtilShape::GetNoteLH(const CQuarnWrkEvntOwnList* pList, BYTE* pLow, BYTE* pHigh)
{
    return LowHigh(pList, pLow, pHigh);
}
