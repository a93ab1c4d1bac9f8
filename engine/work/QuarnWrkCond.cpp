/*
 * Answers which event copy of a kind is in effect at a time, comes next after it or came last
 * before it. The per-kind methods only pair a list with its slot in m_posSeek; the static list
 * methods do the work, and lookup, filing and range deletion all find their spot through Seek.
 * Filing overwrites an entry of equal time, which keeps times unique and ascending, and Seek
 * relies on that order. Entries come in as copies from MakeEntry or are taken whole by Take, and
 * they are deleted through DeleteEntry, which cuts the owner link first.
 */
#include "engine/work/QuarnWrkCond.h"

#include "engine/work/QuarnWrkUtil.h"

#include <new>

namespace {

// A new entry: a copy of the filed event with its owner block and number.
std::unique_ptr<CQuarnWrkEvnt> MakeEntry(const CQuarnWrkEvnt& src, CQuarnWrkBlk* pOwner)
{
    std::unique_ptr<CQuarnWrkEvnt> entry(new (std::nothrow) CQuarnWrkEvnt);
    // A failed allocation comes back as null instead of an exception, so callers must test the
    // result before placing it.
    if (!entry)
        return nullptr;
    *entry = src;
    entry->SetOwner(pOwner);
    entry->SetEvntNo(src.GetEvntNo());
    return entry;
}

// Deleting an entry must not reach through its owner block, which may be
// gone by then; the entry is never the registered event, so nothing in the
// work needs resetting for it.
void DeleteEntry(std::unique_ptr<CQuarnWrkEvnt> entry)
{
    // The entry is held by value and destroyed on return, when its owner has already been cleared.
    if (entry)
        entry->SetOwner(nullptr);
}

using List = CQuarnWrkEvntOwnList;

// The first entry at the time or later (after: strictly later); none past
// the tail. The walk starts at the remembered place when it still names an
// entry of the list (any entry will do: the list is in time order), else at
// the tail, and the place found is remembered.
POSITION Seek(const List& list, LONGLONG time, bool after, POSITION* pSeek)
{
    // True for entries the search must pass over. With entries at 0, 480 and 960 and time 480, the
    // first one not passed over is 960 when after is set, else 480.
    const auto before = [&](POSITION p) {
        const LONGLONG t = list.GetAt(p)->GetTime();
        return after ? t <= time : t < time;
    };
    POSITION pos = pSeek && list.IsLivePosition(*pSeek) ? *pSeek : list.GetTailPosition();
    if (!pos)
        return nullptr;
    // The start entry decides the direction: if it is still too early the walk goes forward to the
    // first match or off the end.
    if (before(pos)) {
        do
            pos = List::Next(pos);
        while (pos && before(pos));
    } else {
        // The start entry already qualifies, but earlier ones may too, so the walk goes back until
        // the predecessor is too early and pos is the first match.
        for (POSITION p = List::Prev(pos); p && !before(p); p = List::Prev(p))
            pos = p;
    }
    // When the walk ran off the end, the tail is remembered in place of null, so the next search
    // has an entry to start from.
    if (pSeek)
        *pSeek = pos ? pos : list.GetTailPosition();
    return pos;
}

// 0 with the entry at pos, or 1 when there is none.
int Found(const List& list, POSITION pos, CQuarnWrkEvnt** ppEvnt)
{
    // On 1 the caller's pointer is left untouched. On 0 it receives the list's own entry, not a
    // copy, and a null ppEvnt just asks whether there is one.
    if (!pos)
        return 1;
    if (ppEvnt)
        *ppEvnt = list.GetAt(pos);
    return 0;
}

} // namespace

CQuarnWrkCond::CQuarnWrkCond(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk) : m_pWrk(pWrk), m_pBlk(pBlk) {}

CQuarnWrkCond::~CQuarnWrkCond()
{
    // Emptying the lists here sends every entry through DeleteEntry; left to the destruction of
    // the list members, entries would go with their owner still set.
    Clear();
}

CQuarnWrkCond& CQuarnWrkCond::operator=(const CQuarnWrkCond& other)
{
    // Without this test, clearing the target list would empty the source before it is copied.
    if (this == &other)
        return *this;
    m_pWrk = other.m_pWrk;
    const auto src = other.Lists();
    const auto dst = Lists();
    for (size_t i = 0; i < dst.size(); ++i) {
        // The remembered places are not copied. Those of the deleted entries go stale, which Seek
        // notices by its live check before using one.
        ClearEvntList(dst[i]);
        CopyEvntList(src[i], dst[i], m_pBlk);
    }
    return *this;
}

void CQuarnWrkCond::Take(CQuarnWrkCond& other)
{
    if (this == &other)
        return;
    m_pWrk = other.m_pWrk;
    const auto src = other.Lists();
    const auto dst = Lists();
    for (size_t i = 0; i < dst.size(); ++i) {
        ClearEvntList(dst[i]);
        *dst[i] = std::move(*src[i]);
        // Without a block of its own, this object leaves the taken entries with the owner they
        // had.
        if (m_pBlk)
            for (CQuarnWrkEvnt* e : *dst[i])
                e->SetOwner(m_pBlk);
        // The places the other's walks ended name entries of these lists now.
        m_posSeek[i] = other.m_posSeek[i];
        // The other's lists are empty now, so its slot must not go on naming an entry that lives
        // here.
        other.m_posSeek[i] = nullptr;
    }
}

void CQuarnWrkCond::Clear()
{
    for (CQuarnWrkEvntOwnList* pList : Lists())
        ClearEvntList(pList);
}

// The slot index must match the list's place in Lists(), because Take hands the slots over by that
// same index. Queries are const but still move the slot, which is why m_posSeek is mutable.
int CQuarnWrkCond::GetEvntBeat(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstBeat, t, pp, &m_posSeek[0]); }
int CQuarnWrkCond::GetEvntMeter(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstMeter, t, pp, &m_posSeek[1]); }
int CQuarnWrkCond::GetEvntTempo(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstTempo, t, pp, &m_posSeek[2]); }
int CQuarnWrkCond::GetEvntPbRange(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstPbRange, t, pp, &m_posSeek[3]); }
int CQuarnWrkCond::GetEvntExpr(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstExpr, t, pp, &m_posSeek[4]); }
int CQuarnWrkCond::GetEvntNote(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstNote, t, pp, &m_posSeek[5]); }
int CQuarnWrkCond::GetEvntVoice(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstVoice, t, pp, &m_posSeek[6]); }
int CQuarnWrkCond::GetNextEvntBeat(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstBeat, t, pp, &m_posSeek[0]); }
int CQuarnWrkCond::GetNextEvntMeter(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstMeter, t, pp, &m_posSeek[1]); }
int CQuarnWrkCond::GetNextEvntTempo(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstTempo, t, pp, &m_posSeek[2]); }
int CQuarnWrkCond::GetNextEvntPbRange(LONGLONG t, CQuarnWrkEvnt** pp) const
{
    return GetNextEvnt(&m_lstPbRange, t, pp, &m_posSeek[3]);
}
int CQuarnWrkCond::GetNextEvntExpr(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstExpr, t, pp, &m_posSeek[4]); }
int CQuarnWrkCond::GetNextEvntNote(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstNote, t, pp, &m_posSeek[5]); }
int CQuarnWrkCond::GetNextEvntVoice(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstVoice, t, pp, &m_posSeek[6]); }
int CQuarnWrkCond::GetPrevEvntBeat(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstBeat, t, pp, &m_posSeek[0]); }
int CQuarnWrkCond::GetPrevEvntMeter(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstMeter, t, pp, &m_posSeek[1]); }
int CQuarnWrkCond::GetPrevEvntTempo(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstTempo, t, pp, &m_posSeek[2]); }
int CQuarnWrkCond::GetPrevEvntPbRange(LONGLONG t, CQuarnWrkEvnt** pp) const
{
    return GetPrevEvnt(&m_lstPbRange, t, pp, &m_posSeek[3]);
}
int CQuarnWrkCond::GetPrevEvntExpr(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstExpr, t, pp, &m_posSeek[4]); }
int CQuarnWrkCond::GetPrevEvntNote(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstNote, t, pp, &m_posSeek[5]); }
int CQuarnWrkCond::GetPrevEvntVoice(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstVoice, t, pp, &m_posSeek[6]); }

int CQuarnWrkCond::SetEvntBeat(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstBeat, e, &m_posSeek[0]); }
int CQuarnWrkCond::SetEvntMeter(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstMeter, e, &m_posSeek[1]); }
int CQuarnWrkCond::SetEvntTempo(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstTempo, e, &m_posSeek[2]); }
int CQuarnWrkCond::SetEvntPbRange(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstPbRange, e, &m_posSeek[3]); }
int CQuarnWrkCond::SetEvntExpr(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstExpr, e, &m_posSeek[4]); }
int CQuarnWrkCond::SetEvntNote(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstNote, e, &m_posSeek[5]); }
int CQuarnWrkCond::SetEvntVoice(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstVoice, e, &m_posSeek[6]); }

int CQuarnWrkCond::DelEvntBeat(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstBeat, from, to, &m_posSeek[0]); }
int CQuarnWrkCond::DelEvntMeter(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstMeter, from, to, &m_posSeek[1]); }
int CQuarnWrkCond::DelEvntTempo(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstTempo, from, to, &m_posSeek[2]); }
int CQuarnWrkCond::DelEvntPbRange(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstPbRange, from, to, &m_posSeek[3]); }
int CQuarnWrkCond::DelEvntExpr(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstExpr, from, to, &m_posSeek[4]); }
int CQuarnWrkCond::DelEvntNote(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstNote, from, to, &m_posSeek[5]); }
int CQuarnWrkCond::DelEvntVoice(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstVoice, from, to, &m_posSeek[6]); }

int CQuarnWrkCond::ShiftEvntPbRange(LONGLONG from, LONGLONG to, short shift)
{
    // The packed RPN 0/0 entries carry the range in semitones in data byte 3.
    for (CQuarnWrkEvnt* e : m_lstPbRange) {
        // Entries in any other form in this list are left as they are.
        if (e->GetStatus() != 0x20 || e->GetPost1() != 0 || e->GetPost2() != 0)
            continue;
        // Both ends of the range count. Only the value changes and never the time, so the list
        // order holds.
        if (e->GetTime() < from || e->GetTime() > to)
            continue;
        // The sum is formed as int, so it can leave 0..127 before it is clamped: 2 shifted by -5
        // gives -3 and is stored as 0, while 120 shifted by 12 gives 132 and is stored as 127.
        const int v = e->GetPost3() + shift;
        e->SetPost3(static_cast<BYTE>(v < 0 ? 0 : (v > 127 ? 127 : v)));
    }
    return 0;
}

int CQuarnWrkCond::GetEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt, POSITION* pSeek)
{
    if (!pList)
        return 1;
    // Seeks the first entry later than the time and steps back one. With entries at 0, 480 and
    // 960, time 500 finds 960 and answers 480; a time before the first entry steps back to nothing
    // and answers 1.
    const POSITION after = Seek(*pList, time, true, pSeek);
    // No later entry means that the whole list lies at or before the time, so the tail is in
    // effect; an empty list has no tail and answers 1.
    return Found(*pList, after ? List::Prev(after) : pList->GetTailPosition(), ppEvnt);
}

int CQuarnWrkCond::GetNextEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt,
                               POSITION* pSeek)
{
    return pList ? Found(*pList, Seek(*pList, time, true, pSeek), ppEvnt) : 1;
}

int CQuarnWrkCond::GetPrevEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt,
                               POSITION* pSeek)
{
    if (!pList)
        return 1;
    // Unlike GetEvnt this seeks the first entry at or after the time, so an entry exactly at the
    // time is not the answer: with 0, 480 and 960, time 480 gives 0.
    const POSITION at = Seek(*pList, time, false, pSeek);
    return Found(*pList, at ? List::Prev(at) : pList->GetTailPosition(), ppEvnt);
}

int CQuarnWrkCond::AddEvnt(CQuarnWrkEvntOwnList* pList, const CQuarnWrkEvnt* pEvnt, POSITION* pSeek)
{
    if (!pList || !pEvnt)
        return 1;
    const POSITION at = Seek(*pList, pEvnt->GetTime(), false, pSeek);
    // Seek stops at the first entry not earlier than the event, so an entry of the same time can
    // only be this one.
    if (at && pList->GetAt(at)->GetTime() == pEvnt->GetTime()) {
        CQuarnWrkEvnt* e = pList->GetAt(at);
        // The new owner first: the copy tells its owner of the new
        // times, and the old one may be gone.
        e->SetOwner(pEvnt->GetOwner());
        *e = *pEvnt;
        e->SetEvntNo(pEvnt->GetEvntNo());
        return 0;
    }
    auto entry = MakeEntry(*pEvnt, pEvnt->GetOwner());
    if (!entry)
        return 1;
    // The entry found is strictly later here, so inserting in front of it keeps the times
    // ascending; with none found the new entry belongs at the end.
    const POSITION placed = at ? pList->InsertBefore(at, std::move(entry)) : pList->AddTail(std::move(entry));
    // Remembering the new entry keeps filing in ascending time cheap, as the next search starts
    // right beside its spot.
    if (pSeek)
        *pSeek = placed;
    return 0;
}

int CQuarnWrkCond::DelEvnt(CQuarnWrkEvntOwnList* pList, LONGLONG from, LONGLONG to, POSITION* pSeek)
{
    if (!pList)
        return 1;
    POSITION pos = Seek(*pList, from, false, pSeek);
    while (pos) {
        const POSITION at = pos;
        // GetNext moves pos on before the entry is removed, so the loop never steps from a deleted
        // one. The order allows stopping at the first time past the range, and with from greater
        // than to nothing is deleted.
        if (pList->GetNext(pos)->GetTime() > to)
            break;
        DeleteEntry(pList->RemoveAt(at));
    }
    return 0;
}

void CQuarnWrkCond::ClearEvntList(CQuarnWrkEvntOwnList* pList)
{
    if (!pList)
        return;
    while (!pList->IsEmpty())
        DeleteEntry(pList->RemoveHead());
}

void CQuarnWrkCond::CopyEvntList(const CQuarnWrkEvntOwnList* pSrc, CQuarnWrkEvntOwnList* pDst, CQuarnWrkBlk* pOwner)
{
    if (!pSrc || !pDst)
        return;
    // Copies are appended without comparing times, so the target must be empty or end before the
    // source begins if its order is to hold; the assignment clears it first.
    for (const CQuarnWrkEvnt* e : *pSrc)
        if (auto entry = MakeEntry(*e, pOwner ? pOwner : e->GetOwner()))
            pDst->AddTail(std::move(entry));
}
