// Event lists of the toolbox: empty, delete, copy, filter, search, relink,
// scale, repeat, shift, extend, sort and pick, and store a list into a block.
// Lists that own their events take new copies and lose deleted events;
// lists that refer only gather pointers.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"
#include "engine/work/QuarnWrkTrk.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

using Own = CQuarnWrkEvntOwnList;
using Ref = CQuarnWrkEvntList;

// The controller number counts only for status 0xB0; with any other status ctrl is ignored and the
// status alone decides.
bool Matches(const CQuarnWrkEvnt* e, BYTE status, BYTE ctrl)
{
    return e->GetStatus() == status && (status != 0xB0 || e->GetPost1() == ctrl);
}

// Both ends belong to the range, so from equal to to still catches events at exactly that time,
// and from above to catches nothing.
bool InRange(const CQuarnWrkEvnt* e, LONGLONG from, LONGLONG to)
{
    return e->GetTime() >= from && e->GetTime() <= to;
}

// A free copy of the event's record, with its own copy of the bytes.
std::unique_ptr<CQuarnWrkEvnt> NewCopy(const CQuarnWrkEvnt* e)
{
    // The nothrow form yields null instead of throwing when memory runs out, so every user of
    // NewCopy has to test the result.
    std::unique_ptr<CQuarnWrkEvnt> copy(new (std::nothrow) CQuarnWrkEvnt);
    if (copy)
        copy->Set(e->Get());
    return copy;
}

// Puts an event into a list: owning lists get a copy, referring lists the event.
void Append(Own* pDst, const CQuarnWrkEvnt* e)
{
    // Without memory for the copy the event is simply left out, and the caller's loop goes on with
    // the next one.
    if (auto copy = NewCopy(e))
        pDst->AddTail(std::move(copy));
}

void Append(Ref* pDst, CQuarnWrkEvnt* e)
{
    pDst->AddTail(e);
}

// The scaled (and shifted) value of a controller or pitch bend; false for
// events that are not scaled.
bool ScaleRecord(_WRK_EVNT& rec, double factor, int bCentred, LONG add)
{
    if (rec.Status == 0xB0) {
        LONG x = 0;
        if (bCentred == 1) {
            // Rounded away from the centre on the side the value lies.
            const double d = factor * (rec.Post2 - 64);
            x = SaturateToInt32(rec.Post2 < 64 ? d - 0.5 : d + 0.5) + add;
            // x is the distance from 64, so the ends need their own cases: 70 would give 134 and
            // becomes 127, -70 becomes 0, and -48 is stored as 16.
            rec.Post2 = static_cast<BYTE>(x >= 64 ? 127 : (x < -64 ? 0 : x + 64));
        } else {
            x = SaturateToInt32(factor * rec.Post2 + 0.5) + add;
            // The clamp has to come before the narrowing to BYTE: 300 would otherwise wrap to 44
            // instead of stopping at 127.
            rec.Post2 = static_cast<BYTE>(std::clamp<LONG>(x, 0, 127));
        }
        return true;
    }
    if (rec.Status == 0xE0) {
        // Pitch bend is a signed value around 0, so bCentred plays no part here. The shift is
        // added after scaling, and the sum is held in -8192..8191: 6000 with factor 2 ends at
        // 8191.
        const LONG x = QuarnShapeKit::RoundAway(factor * CQuarnWrkUtil::GetPitchBend(rec)) + add;
        CQuarnWrkUtil::SetPitchBend(rec, static_cast<short>(std::clamp<LONG>(x, -8192, 8191)));
        return true;
    }
    return false;
}

void ScaleEvnt(CQuarnWrkEvnt* e, double factor, int bCentred, LONG add)
{
    // Works on a copy of the record and writes it back only when ScaleRecord changed it, so notes
    // and meta events in a mixed list stay as they were.
    _WRK_EVNT rec = e->Get();
    if (ScaleRecord(rec, factor, bCentred, add))
        e->Set(rec);
}

// Where an event goes into a list: after pos, or before it (a null position
// is the tail for "after" and the head for "before").
struct Place {
    POSITION pos;
    bool after;
};

// Holder is what the list stores: a unique_ptr for owning lists, a plain pointer for referring
// ones. Moving it in hands over ownership where there is any, and the new node's position comes
// back.
template <class L>
POSITION PutAt(L* pList, Place at, typename L::Holder item)
{
    return at.after ? pList->InsertAfter(at.pos, std::move(item)) : pList->InsertBefore(at.pos, std::move(item));
}

// Finds the place for one event in a list already sorted by key. Ascending, it searches from the
// tail and goes after the last key that is not higher, so equal keys keep their order of arrival.
// Descending, it searches from the head and goes before the first key that is not higher: 64 put
// into 67, 64, 60 lands in front of the old 64.
template <class L>
Place KeyPlace(const L* pList, const CQuarnWrkEvnt* e, int bAscending)
{
    const BYTE key = e->GetPost1();
    if (bAscending) {
        for (POSITION pos = pList->GetTailPosition(); pos; pos = L::Prev(pos))
            if (pList->GetAt(pos)->GetPost1() <= key)
                return {pos, true};
        return {nullptr, false};
    }
    for (POSITION pos = pList->GetHeadPosition(); pos; pos = L::Next(pos))
        if (pList->GetAt(pos)->GetPost1() <= key)
            return {pos, false};
    return {nullptr, true};
}

// Finds the place for one event in a list already sorted by time, searching from the tail. At
// equal times an event that is no note-on goes before all those present, and a note-on goes after
// non-notes and lower keys. With a controller and keys 60 and 67 at one time, a note-on of key 64
// passes 67 and lands behind 60.
template <class L>
Place TimePlace(const L* pList, const CQuarnWrkEvnt* e)
{
    for (POSITION pos = pList->GetTailPosition(); pos; pos = L::Prev(pos)) {
        const CQuarnWrkEvnt* m = pList->GetAt(pos);
        if (m->GetTime() < e->GetTime())
            return {pos, true};
        if (m->GetTime() == e->GetTime() && e->IsNoteOn() && (!m->IsNoteOn() || m->GetPost1() < e->GetPost1()))
            return {pos, true};
    }
    return {nullptr, false};
}

// Takes every element out and puts it back one by one in the old order.
template <class L, class PlaceFn>
int Reinsert(L* pList, PlaceFn place)
{
    if (!pList)
        return 1;
    // Holds the elements while the list is empty; for an owning list this vector is then the
    // owner, so no event is deleted between removal and reinsertion.
    std::vector<typename L::Holder> items;
    while (!pList->IsEmpty())
        items.push_back(pList->RemoveHead());
    for (auto& item : items) {
        // The plain pointer is taken before the move because the arguments of PutAt may be
        // evaluated in any order; it stays valid even if item has already been emptied. The &*
        // form suits both kinds of holder.
        const CQuarnWrkEvnt* e = &*item;
        PutAt(pList, place(pList, e), std::move(item));
    }
    return 0;
}

} // namespace

// --- Emptying and deleting ---

void CQuarnWrkUtil::ClearEvntList(CQuarnWrkEvntList* pList)
{
    if (pList)
        pList->RemoveAll();
}

void CQuarnWrkUtil::DelEvntList(CQuarnWrkEvntOwnList* pList)
{
    if (pList)
        pList->RemoveAll();
}

// Cuts the list behind pos: nodes go from the tail until pos itself is the tail, so the event at
// pos stays. A position that is not in the list would never be met, and the list would end up
// empty.
void CQuarnWrkUtil::DelEvntList(CQuarnWrkEvntOwnList* pList, POSITION pos)
{
    if (!pList || !pos)
        return;
    while (pList->GetTailPosition() && pList->GetTailPosition() != pos)
        pList->RemoveTail();
}

int CQuarnWrkUtil::DelEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG from, LONGLONG to, BYTE status, BYTE ctrl)
{
    if (!pList)
        return 1;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        // GetNext moves pos on before the node may be removed; afterwards there would be no valid
        // node left to step from.
        const CQuarnWrkEvnt* e = pList->GetNext(pos);
        if (Matches(e, status, ctrl) && InRange(e, from, to))
            pList->RemoveAt(at);
    }
    return 0;
}

// --- Copies ---

template <class L>
void CQuarnWrkUtil::CopyEvntList(const L* pSrc, CQuarnWrkEvntList* pDst)
{
    if (!pSrc || !pDst)
        return;
    // Only pointers are gathered, so pDst must not be used after the source's events are deleted.
    // Events already in pDst stay in front.
    for (CQuarnWrkEvnt* e : *pSrc)
        pDst->AddTail(e);
}

template <class L>
void CQuarnWrkUtil::CopyEvntList(const L* pSrc, CQuarnWrkEvntOwnList* pDst, BYTE status, BYTE ctrl)
{
    if (!pSrc || !pDst)
        return;
    for (const CQuarnWrkEvnt* e : *pSrc)
        if (Matches(e, status, ctrl))
            Append(pDst, e);
}

// Meta events are told apart by their meta type, which Matches does not look at, so this form
// compares status and type itself.
template <class L>
void CQuarnWrkUtil::CopyMetaEvntList(const L* pSrc, CQuarnWrkEvntList* pDst, BYTE status, BYTE metaType, LONGLONG from,
                                     LONGLONG to)
{
    if (!pSrc || !pDst)
        return;
    for (CQuarnWrkEvnt* e : *pSrc)
        if (e->GetStatus() == status && e->GetMetaType() == metaType && InRange(e, from, to))
            pDst->AddTail(e);
}

namespace {

// Common body of the four range copies; the type of pDst picks the Append overload, and with it
// copies or pointers. A non-null pFirst also switches on the reading of the SOD and EOD markers.
template <class L, class D>
void CopyRange(const L* pSrc, D* pDst, BYTE status, BYTE ctrl, LONGLONG from, LONGLONG to, LONGLONG* pFirst,
               LONGLONG* pLast)
{
    // Leaves before the outputs are written, so with a missing list the caller's first and last
    // keep their old values.
    if (!pSrc || !pDst)
        return;
    LONGLONG first = 0, last = 0;
    bool firstSet = false, lastFrozen = false;
    for (CQuarnWrkEvnt* e : *pSrc) {
        // The span markers only report; they are not copied.
        if (pFirst && QuarnShapeKit::IsMarker(e, "SOD")) {
            // Markers are tested before the filter, so they count even outside from..to. SOD
            // overrides a start already taken from a copied event.
            first = e->GetTime();
            firstSet = true;
            continue;
        }
        if (pFirst && QuarnShapeKit::IsMarker(e, "EOD")) {
            // EOD gives the start only when nothing has set it yet, but it always sets the end and
            // freezes it against later events.
            if (!firstSet)
                first = e->GetTime();
            firstSet = true;
            last = e->GetTime();
            lastFrozen = true;
            continue;
        }
        if (!Matches(e, status, ctrl) || !InRange(e, from, to))
            continue;
        Append(pDst, e);
        if (!firstSet)
            first = e->GetTime();
        firstSet = true;
        // A note counts up to its end: one at 960 with gate time 240 raises last to 1200. Other
        // events count with their own time.
        if (!lastFrozen)
            last = std::max(last, e->GetTime() + (e->IsNoteOn() ? e->GetGateTime() : 0));
    }
    // When nothing was copied and no marker was met, both results are 0.
    if (pFirst)
        *pFirst = first;
    if (pLast)
        *pLast = last;
}

} // namespace

template <class L>
void CQuarnWrkUtil::CopyEvntList(const L* pSrc, CQuarnWrkEvntOwnList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                                 LONGLONG to)
{
    // Null outputs turn the marker handling off, so SOD and EOD events go through the ordinary
    // filter like any other event.
    CopyRange(pSrc, pDst, status, ctrl, from, to, nullptr, nullptr);
}

template <class L>
void CQuarnWrkUtil::CopyEvntList(const L* pSrc, CQuarnWrkEvntList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                                 LONGLONG to)
{
    CopyRange(pSrc, pDst, status, ctrl, from, to, nullptr, nullptr);
}

template <class L>
void CQuarnWrkUtil::CopyEvntList(const L* pSrc, CQuarnWrkEvntOwnList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                                 LONGLONG to, LONGLONG* pFirst, LONGLONG* pLast)
{
    // Locals take the place of outputs the caller did not ask for, because CopyRange reads the
    // markers only with a non-null pFirst. Passing null on would change which events are copied.
    LONGLONG first = 0, last = 0;
    CopyRange(pSrc, pDst, status, ctrl, from, to, pFirst ? pFirst : &first, pLast ? pLast : &last);
}

template <class L>
void CQuarnWrkUtil::CopyEvntList(const L* pSrc, CQuarnWrkEvntList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                                 LONGLONG to, LONGLONG* pFirst, LONGLONG* pLast)
{
    LONGLONG first = 0, last = 0;
    CopyRange(pSrc, pDst, status, ctrl, from, to, pFirst ? pFirst : &first, pLast ? pLast : &last);
}

// Copies the list with its times converted from the list's own tempo to the tempo of the song.
// Both tempos are looked up once at the given time, so one ratio serves the whole list and tempo
// changes further on have no influence.
template <class L>
int CQuarnWrkUtil::CopyEvntListByTempo(CQuarnWrk* pWrk, LONGLONG time, const L* pSrc, CQuarnWrkEvntOwnList* pDst)
{
    const CQuarnWrkTrk* pTrk = pWrk ? pWrk->Get(0) : nullptr;
    if (!pTrk || !pSrc || !pDst)
        return 0;
    const CQuarnWrkBlk* pBlk = pTrk->Get(0);
    // The song's tempo is read from the first block of track 0; if that track has no block, the
    // default tempo is used.
    const DWORD songTempo = pBlk ? GetCurrentTempo(pBlk->GetEvntList(), time) : CQuarnUtil::GetDefaultTempo();
    const DWORD listTempo = GetCurrentTempo(pSrc, time);
    // With 600000 for the list and 500000 for the song the ratio is 1.2, and time 480 becomes 576.
    // The test for 0 avoids a division by zero.
    const double ratio = songTempo ? static_cast<double>(listTempo) / songTempo : 1.0;
    for (const CQuarnWrkEvnt* e : *pSrc) {
        auto copy = NewCopy(e);
        if (!copy)
            continue;
        copy->SetTime(QuarnShapeKit::NonNegative(SaturateToInt64(e->GetTime() * ratio + 0.5)), 0);
        // Gate times are stretched by the same ratio, so that notes keep their length in relation
        // to the distances between them.
        if (e->IsNoteOn())
            copy->SetGateTime(SaturateToInt64(e->GetGateTime() * ratio + 0.5));
        pDst->AddTail(std::move(copy));
    }
    return 0;
}

// Creates a new event in the work for each event that is not a meta event, fills it from the
// source and sorts it into the block, which takes ownership. The source list is left unchanged.
template <class L>
int CQuarnWrkUtil::StoreEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const L* pList, LONGLONG offset)
{
    if (!pWrk || !pBlk || !pList)
        return 1;
    // A list that is empty or holds only meta events stores nothing and so reports 1.
    int result = 1;
    for (const CQuarnWrkEvnt* e : *pList) {
        if (e->GetStatus() == 0xFF)
            continue;
        std::unique_ptr<CQuarnWrkEvnt> pNew;
        // A failed creation ends the call at once with its code; events stored before it remain in
        // the block.
        if (int r = CreateWrkEvnt(pWrk, pBlk, &pNew))
            return r;
        pNew->Set(e->Get());
        // Times pushed below zero stop there: an event at 100 with offset -240 is stored at 0.
        pNew->SetTime(QuarnShapeKit::NonNegative(e->GetTime() + offset), 1);
        pNew->SetCreate(1);
        result = e->GetDataLen() > 0 && pNew->GetDataLen() != e->GetDataLen() ? 1 : 0;
        pBlk->Sort(std::move(pNew), 1);
    }
    return result;
}

// --- Searching and relinking ---

namespace {

// Walks the consecutive pairs (p, q): a pair where p or q hits gives that
// event; one where the probe lies between p and q gives p and q; the first
// such pair ends the walk. Without one, only the last event is given.
template <class L, class Hit, class Between>
void SearchPairs(const L* pList, Hit hit, Between between, CQuarnWrkEvnt** ppAt, CQuarnWrkEvnt** ppAfter)
{
    CQuarnWrkEvnt* at = nullptr;
    CQuarnWrkEvnt* after = nullptr;
    bool matched = false;
    if (pList) {
        // The condition needs a following node, so the walk stops at the last pair and a list of
        // one event has no pair at all.
        for (POSITION pos = pList->GetHeadPosition(); pos && L::Next(pos) && !matched; pos = L::Next(pos)) {
            CQuarnWrkEvnt* p = pList->GetAt(pos);
            CQuarnWrkEvnt* q = pList->GetAt(L::Next(pos));
            // Set in advance and taken back only in the last branch, so each of the three hits
            // ends the loop without saying so itself.
            matched = true;
            if (hit(p)) {
                at = p;
            } else if (hit(q)) {
                at = q;
            } else if (between(p, q)) {
                at = p;
                after = q;
            } else {
                matched = false;
            }
        }
        if (!matched)
            after = pList->GetTail();
    }
    // Both outputs are written on every call, with null where nothing was found, so callers need
    // not clear them. Either pointer may be null.
    if (ppAt)
        *ppAt = at;
    if (ppAfter)
        *ppAfter = after;
}

} // namespace

// Looks up a time in a list sorted by time. With events at 0, 480 and 960, time 480 gives only the
// event there, 500 gives the events at 480 and 960, and 2000 gives null and the event at 960.
template <class L>
void CQuarnWrkUtil::SearchWrkEvntList(const L* pList, LONGLONG time, CQuarnWrkEvnt** ppAt, CQuarnWrkEvnt** ppAfter)
{
    SearchPairs(
        pList, [&](const CQuarnWrkEvnt* e) { return e->GetTime() == time; },
        [&](const CQuarnWrkEvnt* p, const CQuarnWrkEvnt* q) { return p->GetTime() < time && q->GetTime() > time; },
        ppAt, ppAfter);
}

template <class L>
void CQuarnWrkUtil::SearchWrkEvntList(const L* pList, BYTE key, CQuarnWrkEvnt** ppAt, CQuarnWrkEvnt** ppAbove)
{
    // "Between" holds in either order of the two keys.
    SearchPairs(
        pList, [&](const CQuarnWrkEvnt* e) { return e->GetPost1() == key; },
        [&](const CQuarnWrkEvnt* p, const CQuarnWrkEvnt* q) {
            // Both comparisons are strict because equal keys were already caught as hits. With
            // neighbours 67 and 60 and key 64, ppAt gets 67 and ppAbove gets 60: the order in the
            // list decides, not the height.
            return std::min(p->GetPost1(), q->GetPost1()) < key && key < std::max(p->GetPost1(), q->GetPost1());
        },
        ppAt, ppAbove);
}

template <class L>
void CQuarnWrkUtil::ReLinkEvntList(CQuarnWrk* pWrk, const L* pSrc, CQuarnWrkEvntList* pDst)
{
    if (!pWrk || !pSrc || !pDst)
        return;
    // Matches by event number, so the result points to the work's own events and not to those of
    // pSrc. Numbers the work does not know are dropped.
    for (const CQuarnWrkEvnt* e : *pSrc)
        if (CQuarnWrkEvnt* found = pWrk->GetEvntInEvntPosArray(e->GetEvntNo(), 0))
            pDst->AddTail(found);
}

// Like ReLinkEvntList, but a number without an event in the work does not drop out: an event like
// the source is made and registered under that number. pDst itself owns nothing in either case.
template <class L>
void CQuarnWrkUtil::ReLinkEvntList2(CQuarnWrk* pWrk, const L* pSrc, CQuarnWrkEvntList* pDst)
{
    if (!pWrk || !pSrc || !pDst)
        return;
    for (const CQuarnWrkEvnt* e : *pSrc) {
        if (CQuarnWrkEvnt* found = pWrk->GetEvntInEvntPosArray(e->GetEvntNo(), 1)) {
            pDst->AddTail(found);
            continue;
        }
        // A new detached event like the source; its entry owns it. When it
        // cannot be registered nobody would own it, so it is not kept.
        std::unique_ptr<CQuarnWrkEvnt> pNew(new (std::nothrow) CQuarnWrkEvnt(nullptr, e->GetEvntNo()));
        if (!pNew)
            continue;
        *pNew = *e;
        // The pointer is released only once registration has succeeded and the work's entry is the
        // owner. On failure pNew still holds the event and deletes it at the end of this turn.
        if (pWrk->SetEvntPos(pNew.get()) == 0)
            pDst->AddTail(pNew.release());
        // The number already holds a detached event of this work (a copy
        // within one work): that one is the event meant.
        else if (CQuarnWrkEvnt* held = pWrk->GetEvntInEvntPosArray(e->GetEvntNo(), 0))
            pDst->AddTail(held);
    }
}

// --- Scaling ---

template <class L>
void CQuarnWrkUtil::MagEvntList(L* pList, WORD percent, int bCentred)
{
    // 100 percent returns early, so the values are not even rounded or clamped.
    if (!pList || percent == 100)
        return;
    for (CQuarnWrkEvnt* e : *pList)
        ScaleEvnt(e, percent * 0.01, bCentred, 0);
}

template <class L>
void CQuarnWrkUtil::MagEvntList(L* pList, WORD percent, WORD randPercent, int bCentred)
{
    if (!pList || (percent == 100 && randPercent == 0))
        return;
    // The random part is drawn once per call, so the whole list is scaled alike and its shape is
    // kept. A draw of 0.5 with randPercent 20 and percent 150 gives 1.1 * 1.5 = 1.65.
    const double factor = (CQuarnUtil::Rand1() * randPercent * 0.01 + 1) * percent * 0.01;
    for (CQuarnWrkEvnt* e : *pList)
        ScaleEvnt(e, factor, bCentred, 0);
}

void CQuarnWrkUtil::MagEvnt(CQuarnWrkEvnt* pEvnt, double factor, int bCentred)
{
    if (pEvnt && factor != 1.0)
        ScaleEvnt(pEvnt, factor, bCentred, 0);
}

// Scales and shifts only the events inside from..to. The shift comes after the scaling: with 50
// percent and add 10, an uncentred value of 100 goes to 50 and then to 60.
template <class L>
void CQuarnWrkUtil::MagAddEvntList(L* pList, LONGLONG from, LONGLONG to, WORD percent, short add, int bCentred)
{
    if (!pList || (percent == 100 && add == 0))
        return;
    for (CQuarnWrkEvnt* e : *pList)
        if (InRange(e, from, to))
            ScaleEvnt(e, percent * 0.01, bCentred, add);
}

namespace {

template <class L>
void TimeMag(L* pList, WORD percent, LONGLONG from, LONGLONG to)
{
    if (!pList || pList->IsEmpty())
        return;
    // The first event is the fixed point of the stretch, so it is never moved or removed; the loop
    // starts with the second.
    const LONGLONG base = pList->GetHead()->GetTime();
    POSITION pos = L::Next(pList->GetHeadPosition());
    while (pos) {
        const POSITION at = pos;
        CQuarnWrkEvnt* e = pList->GetNext(pos);
        // With the first event at 480 and 150 percent, one at 960 has its distance of 480
        // stretched to 720 and moves to 1200. If to - from were 700, it would be taken out
        // instead.
        const LONGLONG offset = SaturateToInt64((e->GetTime() - base) * percent * 0.01 + 0.5);
        if (offset <= to - from)
            e->SetTime(base + offset, 0);
        else
            pList->RemoveAt(at); // an owning list deletes the event with its node
    }
}

} // namespace

void CQuarnWrkUtil::TimeMagEvntList(CQuarnWrkEvntOwnList* pList, WORD percent, LONGLONG from, LONGLONG to)
{
    TimeMag(pList, percent, from, to);
}

void CQuarnWrkUtil::TimeMagEvntList(CQuarnWrkEvntList* pList, WORD percent, LONGLONG from, LONGLONG to)
{
    TimeMag(pList, percent, from, to);
}

// Stretches or squeezes the list so that its last event falls on to - from, counted from 0. It
// relies on the tail being the latest event; from is not added to the new times.
template <class L>
void CQuarnWrkUtil::ExpsEvntList(L* pList, LONGLONG from, LONGLONG to)
{
    if (!pList || pList->IsEmpty())
        return;
    const LONGLONG last = pList->GetTail()->GetTime();
    if (last < 0)
        return;
    for (CQuarnWrkEvnt* e : *pList) {
        // With the tail at 960 and a span of 1920 the factor is 2, so 240 becomes 480. A tail at 0
        // has no factor, and all events go to 0.
        const LONGLONG t = last == 0 ? 0 : SaturateToInt64(e->GetTime() * (double(to - from) / last) + 0.5);
        e->SetTime(QuarnShapeKit::NonNegative(t), 1);
    }
}

// --- Repetition, shifts and extension ---

namespace {

// Fills 0..to - from with repetitions of the figure, CQuarnWrkUtil::
// kMaxRepeats at the most; scale gives the factor of each repetition (1.0
// leaves the values alone).
template <class ScaleFn>
void Repeat(Own* pList, BYTE status, BYTE ctrl, LONGLONG from, LONGLONG to, int bCentred, ScaleFn scale)
{
    if (!pList || to <= from)
        return;
    // The figure takes the list's events of the kind; the others go.
    Own figure;
    // The list is emptied here and refilled below. Events of another kind are deleted when e goes
    // out of scope, so without a match the list stays empty.
    while (!pList->IsEmpty())
        if (std::unique_ptr<CQuarnWrkEvnt> e = pList->RemoveHead(); Matches(e.get(), status, ctrl))
            figure.AddTail(std::move(e));
    if (figure.IsEmpty())
        return;
    // The time of the figure's last event is the length of one repetition, which presumes that the
    // figure is in time order and counted from 0.
    const LONGLONG period = figure.GetTail()->GetTime();
    const LONGLONG limit = to - from;
    // Without a positive length the offset would not advance and the repetitions would pile up on
    // the same times.
    if (period <= 0)
        return;
    // A figure at 0, 240 and 480 with a limit of 1200 gives 0, 240, 480, 720, 960 and 1200: each
    // new start takes the place of the end before it, and 1440 ends the filling.
    for (LONGLONG n = 0, offset = 0; n < CQuarnWrkUtil::kMaxRepeats; ++n, offset += period) {
        // Drawn once per repetition, so all events of one repetition are scaled by the same
        // factor.
        const double factor = scale();
        bool first = true;
        for (const CQuarnWrkEvnt* e : figure) {
            // The repetition's start replaces the previous one's end.
            if (first && e->GetTime() == 0 && !pList->IsEmpty())
                pList->RemoveTail();
            first = false;
            const LONGLONG t = e->GetTime() + offset;
            // Leaves the whole function, not just this repetition: in time order everything that
            // follows would lie beyond the limit too.
            if (t > limit)
                return;
            auto copy = NewCopy(e);
            if (!copy)
                continue;
            copy->SetTime(t, 0);
            CQuarnWrkUtil::MagEvnt(copy.get(), factor, bCentred);
            pList->AddTail(std::move(copy));
        }
    }
}

} // namespace

void CQuarnWrkUtil::RepEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG from, LONGLONG to)
{
    // A factor of 1.0 makes MagEvnt do nothing, so the value given for bCentred has no effect
    // here.
    Repeat(pList, status, ctrl, from, to, 0, [] { return 1.0; });
}

void CQuarnWrkUtil::RepEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, int bCentred, WORD percent,
                                WORD randPercent, LONGLONG from, LONGLONG to)
{
    Repeat(pList, status, ctrl, from, to, bCentred,
           [&] { return (CQuarnUtil::Rand1() * randPercent * 0.01 + 1) * percent * 0.01; });
}

template <class L>
void CQuarnWrkUtil::ShiftTimeEvntList(L* pList, LONGLONG offset)
{
    if (!pList)
        return;
    // Times stop at 0 when shifted back too far, so events closer to the start than the offset all
    // end up together at 0.
    for (CQuarnWrkEvnt* e : *pList)
        e->SetTime(QuarnShapeKit::NonNegative(e->GetTime() + offset), 0);
}

// Appends a copy of the last event at the given time. With bReset a controller returns to 64 or 0
// and a pitch bend to 0, while other kinds keep their values. Nothing is sorted, so time must not
// lie before the tail if the list is to stay in order.
void CQuarnWrkUtil::DupLastEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG time, int bReset, int bCentre)
{
    if (!pList || pList->IsEmpty())
        return;
    auto copy = NewCopy(pList->GetTail());
    if (!copy)
        return;
    copy->SetTime(time, 0);
    copy->SetCreate(1);
    if (bReset && copy->GetStatus() == 0xB0)
        copy->SetPost2(bCentre ? 64 : 0);
    if (bReset && copy->GetStatus() == 0xE0) {
        _WRK_EVNT rec = copy->Get();
        SetPitchBend(rec, 0);
        copy->Set(rec);
    }
    pList->AddTail(std::move(copy));
}

// Puts a copy of the first event in front of the list, so its value already holds from the given
// time. The time must not lie after the old head, since the list is not sorted again.
void CQuarnWrkUtil::AddInitEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG time)
{
    if (!pList || pList->IsEmpty())
        return;
    auto copy = NewCopy(pList->GetHead());
    if (!copy)
        return;
    copy->SetTime(time, 0);
    pList->AddHead(std::move(copy));
}

// --- Sorting ---

int CQuarnWrkUtil::SortByKey(CQuarnWrkEvntList* pList, int bAscending)
{
    return Reinsert(pList, [&](const Ref* l, const CQuarnWrkEvnt* e) { return KeyPlace(l, e, bAscending); });
}

int CQuarnWrkUtil::SortByKey(CQuarnWrkEvntOwnList* pList, int bAscending)
{
    return Reinsert(pList, [&](const Own* l, const CQuarnWrkEvnt* e) { return KeyPlace(l, e, bAscending); });
}

// Inserts a single event and expects the list to be in the same key order already; it does not
// sort the rest. The result is the new position, or null when list or event is missing.
POSITION CQuarnWrkUtil::SortByKey(CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt, int bAscending)
{
    if (!pList || !pEvnt)
        return nullptr;
    return PutAt(pList, KeyPlace(pList, pEvnt, bAscending), pEvnt);
}

// The list takes the event over. When the list is missing, the event is deleted with the
// parameter.
POSITION CQuarnWrkUtil::SortByKey(CQuarnWrkEvntOwnList* pList, std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bAscending)
{
    if (!pList || !pEvnt)
        return nullptr;
    // The place is found in a statement of its own: inside one call the move could come first and
    // leave pEvnt.get() null.
    const Place at = KeyPlace(pList, pEvnt.get(), bAscending);
    return PutAt(pList, at, std::move(pEvnt));
}

int CQuarnWrkUtil::SortByTime(CQuarnWrkEvntList* pList)
{
    return Reinsert(pList, [](const Ref* l, const CQuarnWrkEvnt* e) { return TimePlace(l, e); });
}

int CQuarnWrkUtil::SortByTime(CQuarnWrkEvntOwnList* pList)
{
    return Reinsert(pList, [](const Own* l, const CQuarnWrkEvnt* e) { return TimePlace(l, e); });
}

POSITION CQuarnWrkUtil::SortByTime(CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt)
{
    if (!pList || !pEvnt)
        return nullptr;
    return PutAt(pList, TimePlace(pList, pEvnt), pEvnt);
}

POSITION CQuarnWrkUtil::SortByTime(CQuarnWrkEvntOwnList* pList, std::unique_ptr<CQuarnWrkEvnt> pEvnt)
{
    if (!pList || !pEvnt)
        return nullptr;
    // Found before the move for the same reason as in SortByKey.
    const Place at = TimePlace(pList, pEvnt.get());
    return PutAt(pList, at, std::move(pEvnt));
}

// --- Picking and values ---

template <class L>
void CQuarnWrkUtil::GetEvnt(const L* pList, int selector, CQuarnWrkEvnt** ppEvnt)
{
    // Selectors: 0 earliest, 1 latest, 2 lowest key, 3 highest key. With any other number the
    // caller's pointer is left alone.
    if (!pList || selector < 0 || selector > 3)
        return;
    CQuarnWrkEvnt* best = nullptr;
    for (CQuarnWrkEvnt* e : *pList) {
        if (!best) {
            best = e;
            continue;
        }
        // All comparisons are strict, so among equals the first in the list wins.
        const bool better = selector == 0   ? e->GetTime() < best->GetTime()
                            : selector == 1 ? e->GetTime() > best->GetTime()
                            : selector == 2 ? e->GetPost1() < best->GetPost1()
                                            : e->GetPost1() > best->GetPost1();
        if (better)
            best = e;
    }
    // An empty list leaves *ppEvnt as it was, so callers should set it to null beforehand.
    if (best && ppEvnt)
        *ppEvnt = best;
}

// Tells whether an event of this status and key lies exactly at time, and gives the value in force
// just before it. The list must be in time order, since the search stops at the first later match.
// *ppEvnt is written only on a hit.
template <class L>
int CQuarnWrkUtil::CheckSameTimeEvnt(const L* pList, LONGLONG time, BYTE status, BYTE key, LONG* pValue,
                                     CQuarnWrkEvnt** ppEvnt)
{
    if (!pList)
        return 0;
    // This holds when no earlier event is found: the controller's default, or 0 for any other
    // status.
    LONG value = status == 0xB0 ? CQuarnUtil::GetDefaultContVal(key) : 0;
    int result = 0;
    for (CQuarnWrkEvnt* e : *pList) {
        if (e->GetStatus() != status || e->GetPost1() != key)
            continue;
        // Stops before value is updated, so the hit's own value is not reported. With 100 at 0 and
        // 80 at 480, asking for 480 returns 1 and 100, and asking for 500 returns 0 and 80.
        if (e->GetTime() == time) {
            if (ppEvnt)
                *ppEvnt = e;
            result = 1;
            break;
        }
        if (e->GetTime() > time)
            break;
        value = status == 0xE0 ? GetPitchBend(e->Get()) : e->GetPost2();
    }
    if (pValue)
        *pValue = value;
    return result;
}

template <class L>
LONGLONG CQuarnWrkUtil::GetFirstTime(const L* pList)
{
    // The starting value doubles as the answer for a missing or empty list. All events are looked
    // at, so the list need not be sorted.
    LONGLONG t = kNoTime;
    if (pList)
        for (const CQuarnWrkEvnt* e : *pList)
            t = std::min(t, e->GetTime());
    return t;
}

// --- Tempo in effect ---

template <class L>
int CQuarnWrkUtil::CheckSameTimeMetaEvnt(const L* pList, LONGLONG time, BYTE status, BYTE metaType,
                                         CQuarnWrkEvnt** ppEvnt)
{
    // Returns without touching *ppEvnt, so a caller that may pass a null list has to set its
    // pointer first, as GetCurrentTempo does.
    if (!pList)
        return 0;
    CQuarnWrkEvnt* before = nullptr;
    for (CQuarnWrkEvnt* e : *pList) {
        if (e->GetStatus() != status || e->GetMetaType() != metaType)
            continue;
        if (e->GetTime() == time) {
            if (ppEvnt)
                *ppEvnt = e;
            return 1;
        }
        if (e->GetTime() > time)
            break;
        before = e;
    }
    // No event at exactly this time: the result is 0, but the last one before it is handed out, or
    // null if there is none. This depends on the list being in time order.
    if (ppEvnt)
        *ppEvnt = before;
    return 0;
}

template <class L>
DWORD CQuarnWrkUtil::GetCurrentTempo(const L* pList, LONGLONG time)
{
    CQuarnWrkEvnt* e = nullptr;
    // The return value is not needed, because a tempo event at the time and the last one before it
    // both count as the tempo in effect.
    CheckSameTimeMetaEvnt(pList, time, 0xFF, 0x51, &e);
    // A tempo meta event carries three data bytes; with fewer, or with no event at all, the
    // default tempo applies.
    if (!e || !e->GetData() || e->GetDataLen() < 3)
        return CQuarnUtil::GetDefaultTempo();
    DWORD tempo = 0;
    CQuarnUtil::GetTempo(e->GetData(), &tempo);
    return tempo;
}

// The list forms exist for both kinds of list.
#define VX_WRKUTIL_LIST_FORMS(L)                                                                                     \
    template void CQuarnWrkUtil::CopyEvntList<L>(const L*, CQuarnWrkEvntList*);                                      \
    template void CQuarnWrkUtil::CopyEvntList<L>(const L*, CQuarnWrkEvntOwnList*, BYTE, BYTE);                       \
    template void CQuarnWrkUtil::CopyMetaEvntList<L>(const L*, CQuarnWrkEvntList*, BYTE, BYTE, LONGLONG, LONGLONG);  \
    template void CQuarnWrkUtil::CopyEvntList<L>(const L*, CQuarnWrkEvntOwnList*, BYTE, BYTE, LONGLONG, LONGLONG);   \
    template void CQuarnWrkUtil::CopyEvntList<L>(const L*, CQuarnWrkEvntList*, BYTE, BYTE, LONGLONG, LONGLONG);      \
    template void CQuarnWrkUtil::CopyEvntList<L>(const L*, CQuarnWrkEvntOwnList*, BYTE, BYTE, LONGLONG, LONGLONG,    \
                                                 LONGLONG*, LONGLONG*);                                              \
    template void CQuarnWrkUtil::CopyEvntList<L>(const L*, CQuarnWrkEvntList*, BYTE, BYTE, LONGLONG, LONGLONG,       \
                                                 LONGLONG*, LONGLONG*);                                              \
    template int CQuarnWrkUtil::CopyEvntListByTempo<L>(CQuarnWrk*, LONGLONG, const L*, CQuarnWrkEvntOwnList*);       \
    template int CQuarnWrkUtil::StoreEvntList<L>(CQuarnWrk*, CQuarnWrkBlk*, const L*, LONGLONG);                     \
    template void CQuarnWrkUtil::SearchWrkEvntList<L>(const L*, LONGLONG, CQuarnWrkEvnt**, CQuarnWrkEvnt**);         \
    template void CQuarnWrkUtil::SearchWrkEvntList<L>(const L*, BYTE, CQuarnWrkEvnt**, CQuarnWrkEvnt**);             \
    template void CQuarnWrkUtil::ReLinkEvntList<L>(CQuarnWrk*, const L*, CQuarnWrkEvntList*);                        \
    template void CQuarnWrkUtil::ReLinkEvntList2<L>(CQuarnWrk*, const L*, CQuarnWrkEvntList*);                       \
    template void CQuarnWrkUtil::MagEvntList<L>(L*, WORD, int);                                                      \
    template void CQuarnWrkUtil::MagEvntList<L>(L*, WORD, WORD, int);                                                \
    template void CQuarnWrkUtil::MagAddEvntList<L>(L*, LONGLONG, LONGLONG, WORD, short, int);                        \
    template void CQuarnWrkUtil::ExpsEvntList<L>(L*, LONGLONG, LONGLONG);                                            \
    template void CQuarnWrkUtil::ShiftTimeEvntList<L>(L*, LONGLONG);                                                 \
    template void CQuarnWrkUtil::GetEvnt<L>(const L*, int, CQuarnWrkEvnt**);                                         \
    template int CQuarnWrkUtil::CheckSameTimeEvnt<L>(const L*, LONGLONG, BYTE, BYTE, LONG*, CQuarnWrkEvnt**);        \
    template LONGLONG CQuarnWrkUtil::GetFirstTime<L>(const L*);                                                      \
    template DWORD CQuarnWrkUtil::GetCurrentTempo<L>(const L*, LONGLONG);                                            \
    template int CQuarnWrkUtil::CheckSameTimeMetaEvnt<L>(const L*, LONGLONG, BYTE, BYTE, CQuarnWrkEvnt**);

// The template bodies exist only in this source file, so callers elsewhere link against these
// instantiations. A new list form must be added to the macro, or its users will not link.
VX_WRKUTIL_LIST_FORMS(CQuarnWrkEvntList)
VX_WRKUTIL_LIST_FORMS(CQuarnWrkEvntOwnList)
#undef VX_WRKUTIL_LIST_FORMS
