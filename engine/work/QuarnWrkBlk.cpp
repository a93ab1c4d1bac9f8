/*
 * Owns the events of one block of a track and answers questions about them by time. Adding and
 * sorting methods link an event, give it its position and owner and, on request, register it with
 * the work; Unlink takes it out again for moves and removals. Knowledge of time order and note
 * spans is stamped with the list's change count, so a change makes it stale unless the changing
 * method renews it. Condition lists stand beside the events, are filled by separate calls and tell
 * which tempo, bend range or voice holds at a time.
 */
#include "engine/work/QuarnWrkBlk.h"

#include "engine/work/QuarnHandOut.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkTrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Which condition list a record belongs to.
enum class CondKind { None, Beat, Meter, Tempo, PbRange, Expr, Note, Voice };

// An XG multi-part parameter change of the given parameter (any part).
bool IsXgPartParam(const _WRK_EVNT& rec, BYTE param)
{
    // Data[4], the part number, is left unchecked. The length of 7 covers the parameter in Data[5]
    // and also its value in Data[6], which GetCondPos reads later.
    return rec.Status == 0xF0 && rec.Data && rec.DataLen >= 7 && rec.Data[0] == 0x43 && rec.Data[1] == 0x10 &&
           rec.Data[2] == 0x4C && rec.Data[3] == 0x08 && rec.Data[5] == param;
}

// The list a record is filed in: the plain kinds, and with bMulti also the
// kinds a raw song stream carries (rpnSelected: RPN 0/0 is selected).
CondKind KindOf(const _WRK_EVNT& rec, bool bMulti, bool rpnSelected)
{
    // In MIDI terms Beat is the time signature (0x58) and Meter the key signature (0x59).
    if (rec.Status == 0xFF) {
        switch (rec.MetaType) {
        case 0x58: return CondKind::Beat;
        case 0x59: return CondKind::Meter;
        case 0x51: return CondKind::Tempo;
        default: return CondKind::None;
        }
    }
    // 0x20 here and 0x30 below lie under 0x80, so they cannot clash with a MIDI status byte.
    if (rec.Status == 0x20 && rec.Post1 == 0 && rec.Post2 == 0)
        return CondKind::PbRange;
    if (rec.Status == 0xB0 && rec.Post1 == 11)
        return CondKind::Expr;
    if (rec.Status == 0x90)
        return CondKind::Note;
    if (rec.Status == 0x30)
        return CondKind::Voice;
    if (!bMulti)
        return CondKind::None;
    // Controller 6 is data entry and sets whatever parameter is selected, so it means a bend range
    // only while RPN 0/0 is selected.
    if (rec.Status == 0xB0 && rec.Post1 == 6 && rpnSelected)
        return CondKind::PbRange;
    if (IsXgPartParam(rec, 0x23))
        return CondKind::PbRange;
    if (rec.Status == 0xC0 || IsXgPartParam(rec, 0x03))
        return CondKind::Voice;
    return CondKind::None;
}

void Put(LONG* p, LONG v)
{
    if (p)
        *p = v;
}

} // namespace

// The block starts with two empty host position slots. A block made without an owner gets no
// condition lists, which is why the condition methods test m_pCond.
CQuarnWrkBlk::CQuarnWrkBlk(CQuarnWrkTrk* pOwner, DWORD blkNo)
    : m_pOwner(pOwner), m_ulBlkNo(blkNo), m_aPos(2), m_ulMidiBlkNo(blkNo)
{
    if (pOwner)
        m_pCond = std::make_unique<CQuarnWrkCond>(pOwner->GetOwner(), this);
}

CQuarnWrkBlk::~CQuarnWrkBlk()
{
    // Events first, while the block and its owner chain are whole: each one
    // resets its entry in the work as it goes.
    ClearEvntList();
    ClearPosArray();
    m_pCond.reset();
}

// The stamp joins two counters: one moves when the list itself changes, the other when
// EvntTimesChanged reports an event. If either has moved, the spans are built anew before they are
// handed out.
const CQuarnWrkNoteSpans& CQuarnWrkBlk::GetNoteSpans() const
{
    const CQuarnWrkNoteSpans::Stamp now{m_lstEvnt.GetChangeCount(), m_ullEvntChanges};
    if (!m_noteSpans.IsFor(now))
        m_noteSpans.Build(m_lstEvnt, now);
    return m_noteSpans;
}

// Gives null while the spans are stale and the steps counted by GetWalked are still fewer than the
// events. A caller must then walk the list itself; the build waits until walking has cost about as
// much as one pass.
const CQuarnWrkNoteSpans* CQuarnWrkBlk::GetNoteSpansForWalk() const
{
    const CQuarnWrkNoteSpans::Stamp now{m_lstEvnt.GetChangeCount(), m_ullEvntChanges};
    if (!m_noteSpans.IsFor(now)) {
        if (m_noteSpans.GetWalked() < static_cast<size_t>(m_lstEvnt.GetCount()))
            return nullptr;
        m_noteSpans.Build(m_lstEvnt, now);
    }
    return &m_noteSpans;
}

CQuarnWrkBlk& CQuarnWrkBlk::operator=(const CQuarnWrkBlk& other)
{
    CopyFrom(other, CopyMode::Assign, 0);
    return *this;
}

void CQuarnWrkBlk::CopyForCore(const CQuarnWrkBlk* pOther)
{
    if (pOther)
        CopyFrom(*pOther, CopyMode::ForCore, 0);
}

void CQuarnWrkBlk::CopyBlkByNewEvntNo(const CQuarnWrkBlk* pOther, int bSetSeq)
{
    if (pOther)
        CopyFrom(*pOther, CopyMode::NewEvntNo, bSetSeq);
}

// Moves the events over instead of copying them, so the other block loses the events, and its
// condition lists are taken too. Name, times, positions and voice numbers are copied.
void CQuarnWrkBlk::TakeForCore(CQuarnWrkBlk* pOther)
{
    if (!pOther || pOther == this)
        return;
    CopyHeadFrom(*pOther, CopyMode::ForCore);
    CQuarnWrk* from = pOther->GetWrk();
    int progress = 0;
    for (POSITION pos = pOther->m_lstEvnt.GetHeadPosition(); pos;) {
        // The position has to be stepped on before Remove takes its node out of the list.
        const POSITION here = pos;
        pOther->m_lstEvnt.GetNext(pos);
        std::unique_ptr<CQuarnWrkEvnt> e = pOther->Remove(here);
        if (!e)
            continue;
        // The old work lets go of the event while it is between the two lists; AddTail then
        // registers it with the work of this block.
        if (from)
            from->DeleteEvntPos(e.get());
        e->KeepForCore();
        AddTail(std::move(e), 1);
        Progress(progress);
    }
    // The other block's list kept the nodes its events were taken from for
    // events to come, and none come: the work taken from stays to the
    // channel's end with its lists empty (the core's, once its mid work has
    // taken its events: a node for each of the 2.7 million events of 10^6
    // controllers on a fingered part).
    if (pOther->m_lstEvnt.IsEmpty())
        pOther->m_lstEvnt.RemoveAll();
    CopyTailFrom(*pOther);
    // The condition lists go along with the events, where a copy of them
    // stayed behind in the other block, read no more: a long run of
    // expression controllers stood in memory once more for it until the
    // other work went.
    if (pOther->m_pCond && m_pCond)
        m_pCond->Take(*pOther->m_pCond);
}

// Copies in three steps: the head empties this block, the events are appended in their order, and
// the tail and the conditions follow. Copying a block to itself has to stop at once, as the first
// step would clear the source.
void CQuarnWrkBlk::CopyFrom(const CQuarnWrkBlk& other, CopyMode mode, int bSetSeq)
{
    if (this == &other)
        return;
    CopyHeadFrom(other, mode);
    int progress = 0;
    for (const CQuarnWrkEvnt* e : other.m_lstEvnt)
        CopyOneEvnt(e, mode, bSetSeq, progress);
    CopyTailFrom(other);
    if (other.m_pCond && m_pCond)
        *m_pCond = *other.m_pCond;
}

void CQuarnWrkBlk::CopyHeadFrom(const CQuarnWrkBlk& other, CopyMode mode)
{
    m_strBlkName = other.m_strBlkName;
    Clear();
    // With new event numbers the minimum and maximum time of this block stay as they were; the
    // other modes take them from the source.
    if (mode != CopyMode::NewEvntNo) {
        m_llMinTime = other.m_llMinTime;
        m_llMaxTime = other.m_llMaxTime;
    }
}

void CQuarnWrkBlk::CopyTailFrom(const CQuarnWrkBlk& other)
{
    CopyPosArray(&other.m_aPos);
    m_byPartMode = other.m_byPartMode;
    m_byProNo = other.m_byProNo;
    m_byBSelMsb = other.m_byBSelMsb;
    m_byBSelLsb = other.m_byBSelLsb;
}

// Builds one copy according to the mode and appends it. A null source, a missing work when a new
// number is needed, or a failed allocation skips the event silently, so a copied block can hold
// fewer events than its source.
void CQuarnWrkBlk::CopyOneEvnt(const CQuarnWrkEvnt* pSrc, CopyMode mode, int bSetSeq, int& progress)
{
    if (!pSrc)
        return;
    DWORD no = pSrc->GetEvntNo();
    if (mode == CopyMode::NewEvntNo) {
        CQuarnWrk* pWrk = GetWrk();
        if (!pWrk)
            return;
        // The work chooses the number, with the source's own number passed in as the starting
        // point.
        no = pWrk->GetFreeEvntNo(no);
    }
    std::unique_ptr<CQuarnWrkEvnt> pEvnt(new (std::nothrow) CQuarnWrkEvnt(this, no));
    if (!pEvnt)
        return;
    if (mode == CopyMode::ForCore)
        pEvnt->CopyForCore(pSrc);
    else
        *pEvnt = *pSrc;
    // This writes to the source event, const or not: it is given a pointer to its copy. The
    // pointer has to be taken before the copy is moved into the list.
    if (mode == CopyMode::NewEvntNo && bSetSeq)
        const_cast<CQuarnWrkEvnt*>(pSrc)->SetSeqWrkEvnt(pEvnt.get());
    AddTail(std::move(pEvnt), 1);
    Progress(progress);
}

void CQuarnWrkBlk::Progress(int& progress)
{
    // The display is updated on the 51st event and the count starts again from 0, so the next
    // update comes 51 events later. The caller keeps the count between calls.
    if (++progress > 50) {
        CQuarnEditorUtil::UpdateProgress(0);
        progress = 0;
    }
}

// Appends to what the block already holds; nothing is cleared first.
void CQuarnWrkBlk::CopyEvntList(const CQuarnWrkEvntOwnList& src)
{
    int progress = 0;
    for (const CQuarnWrkEvnt* e : src)
        CopyOneEvnt(e, CopyMode::Assign, 0, progress);
}

void CQuarnWrkBlk::CopyEvntListForCore(const CQuarnWrkEvntOwnList& src)
{
    int progress = 0;
    for (const CQuarnWrkEvnt* e : src)
        CopyOneEvnt(e, CopyMode::ForCore, 0, progress);
}

void CQuarnWrkBlk::CopyEvntListByNewEvntNo(const CQuarnWrkEvntOwnList& src, int bSetSeq)
{
    int progress = 0;
    for (const CQuarnWrkEvnt* e : src)
        CopyOneEvnt(e, CopyMode::NewEvntNo, bSetSeq, progress);
}

void CQuarnWrkBlk::CopyPosArray(const CQuarnPosArray* pSrc)
{
    // Copying the array onto itself would clear it before it is read.
    if (!pSrc || pSrc == &m_aPos)
        return;
    m_aPos.clear();
    m_aPos.resize(pSrc->size());
    // Empty slots are carried over as empty, so each entry keeps its index.
    for (size_t i = 0; i < pSrc->size(); ++i)
        if ((*pSrc)[i])
            m_aPos[i] = std::make_unique<CQuarnPos>(*(*pSrc)[i]);
}

void CQuarnWrkBlk::Clear()
{
    ClearEvntList();
    ClearPosArray();
    if (m_pCond)
        m_pCond->Clear();
}

void CQuarnWrkBlk::ClearEvntList()
{
    m_lstEvnt.RemoveAll();
}

void CQuarnWrkBlk::ClearPosArray()
{
    m_aPos.clear();
}

// --- Event list ---

int CQuarnWrkBlk::GetNext(POSITION& pos, CQuarnWrkEvnt** ppEvnt) const
{
    return HandOut(GetNext(pos), ppEvnt);
}

// A null position gives a null event and does not reach the list.
CQuarnWrkEvnt* CQuarnWrkBlk::GetNext(POSITION& pos) const
{
    return pos ? m_lstEvnt.GetNext(pos) : nullptr;
}

int CQuarnWrkBlk::GetPrev(POSITION& pos, CQuarnWrkEvnt** ppEvnt) const
{
    return HandOut(GetPrev(pos), ppEvnt);
}

CQuarnWrkEvnt* CQuarnWrkBlk::GetPrev(POSITION& pos) const
{
    return pos ? m_lstEvnt.GetPrev(pos) : nullptr;
}

int CQuarnWrkBlk::Get(int index, CQuarnWrkEvnt** ppEvnt) const
{
    return HandOut(Get(index), ppEvnt);
}

int CQuarnWrkBlk::Get(POSITION pos, CQuarnWrkEvnt** ppEvnt) const
{
    return HandOut(Get(pos), ppEvnt);
}

CQuarnWrkEvnt* CQuarnWrkBlk::Get(int index) const
{
    return Get(m_lstEvnt.FindIndex(index));
}

CQuarnWrkEvnt* CQuarnWrkBlk::Get(POSITION pos) const
{
    return pos ? m_lstEvnt.GetAt(pos) : nullptr;
}

// Walks the list from the head and returns the first event with the number, so the cost grows with
// the block.
CQuarnWrkEvnt* CQuarnWrkBlk::GetByEvntNo(DWORD no) const
{
    for (CQuarnWrkEvnt* e : m_lstEvnt)
        if (e->GetEvntNo() == no)
            return e;
    return nullptr;
}

// Gives a linked event its position and owner, which Unlink and CheckOrder rely on. Both are set
// before the event is registered, so the work sees it in its final place.
POSITION CQuarnWrkBlk::Placed(POSITION pos, CQuarnWrkEvnt* pEvnt, int bReg)
{
    pEvnt->SetPosEvnt(pos);
    pEvnt->SetOwner(this);
    if (bReg)
        SetEvntPos(pEvnt);
    return pos;
}

// Keeps the known time order alive across an insertion. bWasInOrder must be read before the event
// is linked, because linking changes the count that the order is stamped with. If the event does
// not fit between its neighbours the old stamp simply no longer matches, and the order counts as
// unknown.
POSITION CQuarnWrkBlk::Inserted(bool bWasInOrder, POSITION pos, CQuarnWrkEvnt* pEvnt, int bReg)
{
    Placed(pos, pEvnt, bReg);
    if (bWasInOrder && BetweenNeighbours(pos))
        m_order.Set(m_lstEvnt.GetChangeCount());
    return pos;
}

POSITION CQuarnWrkBlk::AddHead(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg)
{
    CQuarnWrkEvnt* e = pEvnt.get();
    const bool inOrder = InOrderBut(nullptr);
    return e ? Inserted(inOrder, m_lstEvnt.AddHead(std::move(pEvnt)), e, bReg) : nullptr;
}

POSITION CQuarnWrkBlk::AddTail(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg)
{
    CQuarnWrkEvnt* e = pEvnt.get();
    const bool inOrder = InOrderBut(nullptr);
    return e ? Inserted(inOrder, m_lstEvnt.AddTail(std::move(pEvnt)), e, bReg) : nullptr;
}

POSITION CQuarnWrkBlk::InsertAfter(POSITION pos, std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg)
{
    CQuarnWrkEvnt* e = pEvnt.get();
    const bool inOrder = InOrderBut(nullptr);
    return e ? Inserted(inOrder, m_lstEvnt.InsertAfter(pos, std::move(pEvnt)), e, bReg) : nullptr;
}

POSITION CQuarnWrkBlk::InsertBefore(POSITION pos, std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg)
{
    CQuarnWrkEvnt* e = pEvnt.get();
    const bool inOrder = InOrderBut(nullptr);
    return e ? Inserted(inOrder, m_lstEvnt.InsertBefore(pos, std::move(pEvnt)), e, bReg) : nullptr;
}

// Finds the last event at or before the time in a time-ordered list, or null when every event is
// later. It starts from the place found last time, so nearby lookups take few steps. With events
// at 0, 480, 480 and 960, a search for 480 steps back from a mark at 960, or forward from one at
// 0, and ends at the second 480.
POSITION CQuarnWrkBlk::SeekTime(LONGLONG time) const
{
    // The mark counts only while its event still stands in this list.
    CQuarnWrkEvnt* mark = m_seek.Get();
    POSITION pos = mark && mark->GetOwner() == this && mark->GetPosEvnt() &&
                           m_lstEvnt.GetAt(mark->GetPosEvnt()) == mark
                       ? mark->GetPosEvnt()
                       : m_lstEvnt.GetTailPosition();
    while (pos && m_lstEvnt.GetAt(pos)->GetTime() > time)
        pos = CQuarnWrkEvntOwnList::Prev(pos);
    POSITION next = pos ? CQuarnWrkEvntOwnList::Next(pos) : m_lstEvnt.GetHeadPosition();
    while (next && m_lstEvnt.GetAt(next)->GetTime() <= time) {
        pos = next;
        next = CQuarnWrkEvntOwnList::Next(next);
    }
    m_seek.Set(pos ? m_lstEvnt.GetAt(pos) : nullptr);
    return pos;
}

// Takes a null event as nothing to do and returns null. With note-ons of keys 60 and 67 at one
// time, a new key 64 starts at 67, steps back past it and is inserted after 60. Any other kind of
// event at that time ends the stepping back, so a note-on is not moved ahead of a controller
// standing there.
POSITION CQuarnWrkBlk::Sort(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg)
{
    const CQuarnWrkEvnt* e = pEvnt.get();
    if (!e)
        return nullptr;
    // After the events at its time, except that a note-on goes before the
    // note-ons at its time with a higher key.
    POSITION pos = SeekTime(e->GetTime());
    while (pos) {
        const CQuarnWrkEvnt* m = m_lstEvnt.GetAt(pos);
        if (!(m->GetTime() == e->GetTime() && e->IsNoteOn() && m->IsNoteOn() && e->GetPost1() < m->GetPost1()))
            return InsertAfter(pos, std::move(pEvnt), bReg);
        pos = CQuarnWrkEvntOwnList::Prev(pos);
    }
    // Reached when no event stands before the new one, including when the list is empty.
    return AddHead(std::move(pEvnt), bReg);
}

// Unlike Sort, this puts the event ahead of the others at its time, and it searches from the head
// without using the mark. For times 0, 480 and 480, a new event at 480 goes in right after 0.
POSITION CQuarnWrkBlk::SortBefore(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg)
{
    const CQuarnWrkEvnt* e = pEvnt.get();
    if (!e)
        return nullptr;
    for (POSITION pos = m_lstEvnt.GetHeadPosition(); pos; pos = CQuarnWrkEvntOwnList::Next(pos))
        if (m_lstEvnt.GetAt(pos)->GetTime() >= e->GetTime())
            return InsertBefore(pos, std::move(pEvnt), bReg);
    return AddTail(std::move(pEvnt), bReg);
}

// Takes an event out of the list and passes its ownership to holder. Null means it was refused and
// holder is left as it was. The event's position is cleared, so a second call for the same event
// is refused.
CQuarnWrkEvnt* CQuarnWrkBlk::Unlink(CQuarnWrkEvnt* pEvnt, std::unique_ptr<CQuarnWrkEvnt>& holder)
{
    // Only an event of this block carries a position of this list.
    if (!pEvnt || pEvnt->GetOwner() != this || !pEvnt->GetPosEvnt())
        return nullptr;
    // Taking an event out leaves the others in the order they stood in.
    const bool known = m_order.known && m_order.list == m_lstEvnt.GetChangeCount();
    holder = m_lstEvnt.RemoveAt(pEvnt->GetPosEvnt());
    pEvnt->SetPosEvnt(nullptr);
    if (known) {
        m_order.list = m_lstEvnt.GetChangeCount();
        // If the event taken out was the one out of place, the rest are in order, and the record
        // must not go on pointing at an event that may soon be destroyed.
        if (m_order.changed == pEvnt)
            m_order.changed = nullptr;
    }
    return pEvnt;
}

POSITION CQuarnWrkBlk::MoveAfter(POSITION pos, CQuarnWrkEvnt* pEvnt, int bReset)
{
    // An event asked to stand next to itself stays put. Once it was unlinked, the position would
    // no longer name a node of the list.
    if (pEvnt && pos && pos == pEvnt->GetPosEvnt())
        return pos;
    std::unique_ptr<CQuarnWrkEvnt> holder;
    if (!Unlink(pEvnt, holder))
        return nullptr;
    // Asked after Unlink, which has carried the order over to the new change count.
    const bool inOrder = InOrderBut(nullptr);
    // Registration is left out, since the work already knows the event; ResetEvntPos refreshes its
    // entry if bReset asks for it.
    const POSITION at = Inserted(inOrder, m_lstEvnt.InsertAfter(pos, std::move(holder)), pEvnt, 0);
    if (bReset)
        ResetEvntPos(pEvnt);
    return at;
}

POSITION CQuarnWrkBlk::MoveBefore(POSITION pos, CQuarnWrkEvnt* pEvnt, int bReset)
{
    // As in MoveAfter, pos must not be the node that is about to be unlinked.
    if (pEvnt && pos && pos == pEvnt->GetPosEvnt())
        return pos;
    std::unique_ptr<CQuarnWrkEvnt> holder;
    if (!Unlink(pEvnt, holder))
        return nullptr;
    const bool inOrder = InOrderBut(nullptr);
    const POSITION at = Inserted(inOrder, m_lstEvnt.InsertBefore(pos, std::move(holder)), pEvnt, 0);
    if (bReset)
        ResetEvntPos(pEvnt);
    return at;
}

// Tells whether the list is known to be in time order, leaving pEvnt out of account. With null the
// order has to hold for the whole list. A stamp that differs from the list's change count makes
// the answer false.
bool CQuarnWrkBlk::InOrderBut(const CQuarnWrkEvnt* pEvnt) const
{
    return m_order.known && m_order.list == m_lstEvnt.GetChangeCount() &&
           (!m_order.changed || m_order.changed == pEvnt);
}

// Walks the whole list once and records the order if it holds; events at equal times count as in
// order. The step count is reset first, even if the check fails, so the next check has to be
// earned by further walking.
void CQuarnWrkBlk::CheckOrder() const
{
    m_order.walked = 0;
    LONGLONG last = 0;
    bool first = true;
    for (POSITION pos = m_lstEvnt.GetHeadPosition(); pos; pos = CQuarnWrkEvntOwnList::Next(pos)) {
        const CQuarnWrkEvnt* e = m_lstEvnt.GetAt(pos);
        // An event that reports its changes elsewhere, or that does not
        // know where it stands, cannot be followed.
        if (e->GetOwner() != this || e->GetPosEvnt() != pos || (!first && e->GetTime() < last))
            return;
        first = false;
        last = e->GetTime();
    }
    m_order.Set(m_lstEvnt.GetChangeCount());
}

// False means that the order is not known, not that the list is out of order. The check runs only
// when the steps walked so far have reached the number of events, so that repeated calls do not
// each cost a full pass.
bool CQuarnWrkBlk::KnowsTimeOrder() const
{
    if (!InOrderBut(nullptr) && m_order.walked >= static_cast<size_t>(m_lstEvnt.GetCount()))
        CheckOrder();
    return InOrderBut(nullptr);
}

// The position must be live. A missing neighbour sets no bound, so the only event of a list always
// fits.
bool CQuarnWrkBlk::BetweenNeighbours(POSITION pos) const
{
    const LONGLONG t = m_lstEvnt.GetAt(pos)->GetTime();
    const POSITION prev = CQuarnWrkEvntOwnList::Prev(pos);
    const POSITION next = CQuarnWrkEvntOwnList::Next(pos);
    return (!prev || m_lstEvnt.GetAt(prev)->GetTime() <= t) && (!next || t <= m_lstEvnt.GetAt(next)->GetTime());
}

// Has to be called when the time of an event changes. The counter goes up even for an event
// outside the list, which makes the note spans stale; the order record is touched only where the
// change can matter.
void CQuarnWrkBlk::EvntTimesChanged(const CQuarnWrkEvnt* pEvnt)
{
    ++m_ullEvntChanges;
    if (m_order.known && m_order.list == m_lstEvnt.GetChangeCount()) {
        // An event outside the list (one being made for it, say) orders
        // nothing in it.
        const POSITION pos = pEvnt->GetPosEvnt();
        // The position is tested for life before it is read, as it may not belong to this list.
        if (!m_lstEvnt.IsLivePosition(pos) || m_lstEvnt.GetAt(pos) != pEvnt)
            return;
        // One that still lies between its neighbours leaves the order whole,
        // and sets it right when it was the one out of place.
        if ((!m_order.changed || m_order.changed == pEvnt) && BetweenNeighbours(pos)) {
            m_order.changed = nullptr;
            return;
        }
    }
    m_order.Changed(pEvnt);
}

// Puts an event back in its place after its time has changed, and returns the new position or null
// if it was refused. With the order known it searches outward from the old place; otherwise it
// searches back from the tail.
POSITION CQuarnWrkBlk::Move(CQuarnWrkEvnt* pEvnt)
{
    // The order and both neighbours must be read before Unlink, which clears the event's position
    // and can forget that it was the one out of place.
    const bool inOrder = pEvnt && pEvnt->GetOwner() == this && InOrderBut(pEvnt);
    const POSITION before = pEvnt && pEvnt->GetPosEvnt() ? CQuarnWrkEvntOwnList::Prev(pEvnt->GetPosEvnt()) : nullptr;
    const POSITION after = pEvnt && pEvnt->GetPosEvnt() ? CQuarnWrkEvntOwnList::Next(pEvnt->GetPosEvnt()) : nullptr;
    std::unique_ptr<CQuarnWrkEvnt> holder;
    if (!Unlink(pEvnt, holder))
        return nullptr;
    const LONGLONG t = pEvnt->GetTime();
    // The place is after the last other event at or before the time: in a
    // list in time order, the end of the run of such events, which lies
    // next to where the event stood when its time moved by little.
    POSITION pos = nullptr;
    if (inOrder) {
        // With events at 0, 240, 480 and 960, the one at 240 moved to 600 passes 480, stops before
        // 960 and lands after 480. Moved to 100 it takes the other branch, where the event at 0 is
        // already early enough, and lands after that.
        if (after && m_lstEvnt.GetAt(after)->GetTime() <= t) {
            pos = after;
            for (POSITION next = CQuarnWrkEvntOwnList::Next(pos); next && m_lstEvnt.GetAt(next)->GetTime() <= t;
                 next = CQuarnWrkEvntOwnList::Next(next))
                pos = next;
        } else {
            pos = before;
            while (pos && m_lstEvnt.GetAt(pos)->GetTime() > t)
                pos = CQuarnWrkEvntOwnList::Prev(pos);
        }
    } else {
        pos = m_lstEvnt.GetTailPosition();
        while (pos && m_lstEvnt.GetAt(pos)->GetTime() > t) {
            pos = CQuarnWrkEvntOwnList::Prev(pos);
            // Each step back is counted, so that enough blind searching pays for one check of the
            // order.
            ++m_order.walked;
        }
    }
    const POSITION at = pos ? m_lstEvnt.InsertAfter(pos, std::move(holder)) : m_lstEvnt.AddHead(std::move(holder));
    Placed(at, pEvnt, 0);
    // The event now stands where its time belongs, so the whole list is in order if the others
    // were. Without that knowledge the list is checked once the steps counted reach its length.
    if (inOrder)
        m_order.Set(m_lstEvnt.GetChangeCount());
    else if (m_order.walked >= static_cast<size_t>(m_lstEvnt.GetCount()))
        CheckOrder();
    ResetEvntPos(pEvnt);
    return at;
}

POSITION CQuarnWrkBlk::Find(const CQuarnWrkEvnt* pEvnt) const
{
    return pEvnt ? m_lstEvnt.Find(pEvnt) : nullptr;
}

// Hands the event to the caller, who then owns it. Null comes back for a null position or when
// Unlink refuses, and in the second case the event stays in the list.
std::unique_ptr<CQuarnWrkEvnt> CQuarnWrkBlk::Remove(POSITION pos)
{
    if (!pos)
        return nullptr;
    std::unique_ptr<CQuarnWrkEvnt> holder;
    Unlink(m_lstEvnt.GetAt(pos), holder);
    if (holder) {
        // The entry keeps its track and block but no longer leads into this list.
        CQuarnWrk* pWrk = GetWrk();
        const CQuarnPosArray* pArray = pWrk ? pWrk->GetEvntPosArray() : nullptr;
        const DWORD no = holder->GetEvntNo();
        // The entry is cut only if it still leads to this very event, because the entry under that
        // number may lead to another one.
        if (pArray && no < pArray->size() && (*pArray)[no] && (*pArray)[no]->GetWrkEvnt() == holder.get())
            (*pArray)[no]->SetEvnt(nullptr);
    }
    return holder;
}

std::unique_ptr<CQuarnWrkEvnt> CQuarnWrkBlk::Remove(CQuarnWrkEvnt* pEvnt, POSITION start)
{
    if (!pEvnt)
        return nullptr;
    return Remove(m_lstEvnt.Find(pEvnt, start));
}

// Goes through Remove for each event, so that the entries in the work are cut as well and the
// caller gets the events in their old order.
CQuarnWrkEvntOwnList CQuarnWrkBlk::RemoveAll()
{
    CQuarnWrkEvntOwnList removed;
    while (!m_lstEvnt.IsEmpty())
        removed.AddTail(Remove(m_lstEvnt.GetHeadPosition()));
    return removed;
}

// Hands out the block's own list, not a copy. Changes made through it bypass Placed, so positions,
// owners and entries are then up to the caller.
int CQuarnWrkBlk::GetEvntList(CQuarnWrkEvntOwnList** ppList)
{
    if (ppList)
        *ppList = &m_lstEvnt;
    return 1;
}

int CQuarnWrkBlk::HaveNote() const
{
    for (const CQuarnWrkEvnt* e : m_lstEvnt)
        if (e->GetStatus() == 0x90)
            return 1;
    return 0;
}

// An empty block gives kNoTime. The whole list is read, so the result does not depend on its
// order.
LONGLONG CQuarnWrkBlk::GetStartTime() const
{
    LONGLONG t = kNoTime;
    for (const CQuarnWrkEvnt* e : m_lstEvnt)
        t = std::min(t, e->GetTime());
    return t;
}

// The end counts the gate time, so the last event need not decide it: an event at 480 with gate
// 240 ends at 720, after one at 600 with no gate. An empty block gives 0.
LONGLONG CQuarnWrkBlk::GetEndTime() const
{
    LONGLONG t = 0;
    for (const CQuarnWrkEvnt* e : m_lstEvnt)
        t = std::max(t, e->GetTime() + e->GetGateTime());
    return t;
}

// Files pointers to the block's own events, which stay owned here, so the list must not outlive
// them. It adds to what the list holds, and on failure leaves what was already filed.
int CQuarnWrkBlk::MakeWrkEvntList(CQuarnWrkEvntList& list) const
{
    for (CQuarnWrkEvnt* e : m_lstEvnt)
        if (!CQuarnWrkUtil::SortByTime(&list, e))
            return 1;
    return 0;
}

// Files copies that the list owns. They carry the same numbers and this block as owner, but are
// neither linked into it nor registered with the work by this method.
int CQuarnWrkBlk::MakeWrkEvntList(CQuarnWrkEvntOwnList& list) const
{
    for (const CQuarnWrkEvnt* e : m_lstEvnt) {
        std::unique_ptr<CQuarnWrkEvnt> copy(
            new (std::nothrow) CQuarnWrkEvnt(const_cast<CQuarnWrkBlk*>(this), e->GetEvntNo()));
        if (!copy)
            return 1;
        *copy = *e;
        if (!CQuarnWrkUtil::SortByTime(&list, std::move(copy)))
            return 1;
    }
    return 0;
}

int CQuarnWrkBlk::SetEvntPos(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrk* pWrk = GetWrk();
    return pWrk ? pWrk->SetEvntPos(pEvnt) : 1;
}

int CQuarnWrkBlk::ResetEvntPos(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrk* pWrk = GetWrk();
    return pWrk ? pWrk->ResetEvntPos(pEvnt) : 1;
}

// --- Numbers and owner ---

int CQuarnWrkBlk::GetBlkName(CExString* pName) const
{
    if (pName)
        *pName = m_strBlkName;
    return 1;
}

// Without an owner the result is 1 and both outputs stay untouched; either pointer may be null.
int CQuarnWrkBlk::GetTrkNoBlkNo(DWORD* pTrkNo, DWORD* pBlkNo) const
{
    if (!m_pOwner)
        return 1;
    if (pTrkNo)
        *pTrkNo = m_pOwner->GetTrkNo();
    if (pBlkNo)
        *pBlkNo = m_ulBlkNo;
    return 0;
}

int CQuarnWrkBlk::GetOwner(CQuarnWrkTrk** ppTrk) const
{
    if (ppTrk)
        *ppTrk = m_pOwner;
    return 1;
}

int CQuarnWrkBlk::GetWrk(CQuarnWrk** ppWrk) const
{
    return HandOut(GetWrk(), ppWrk);
}

CQuarnWrk* CQuarnWrkBlk::GetWrk() const
{
    return m_pOwner ? m_pOwner->GetOwner() : nullptr;
}

// Here 1 means that there are condition lists, the reverse of GetCondPos, where 0 is success.
int CQuarnWrkBlk::GetCond(CQuarnWrkCond** ppCond) const
{
    if (ppCond)
        *ppCond = m_pCond.get();
    return m_pCond ? 1 : 0;
}

// --- Host positions ---

void CQuarnWrkBlk::SetPos(int index, POSITION posTrk, POSITION posBlk)
{
    if (index < 0)
        return;
    const size_t n = static_cast<size_t>(index);
    // Grows the array by whole pairs of slots. From size 2, index 2 gives 2 + 2 * 1 = 4 and index
    // 5 gives 2 + 2 * 2 = 6, so the index always fits.
    if (n >= m_aPos.size())
        m_aPos.resize(m_aPos.size() + 2 * ((n + 1 - m_aPos.size() + 1) / 2));
    if (m_aPos[n])
        m_aPos[n]->Set(posTrk, posBlk, nullptr);
    else
        m_aPos[n] = std::make_unique<CQuarnPos>(posTrk, posBlk, nullptr);
}

// A pair already present is not stored twice. A new one goes into the first empty slot, or onto
// the end if there is none.
void CQuarnWrkBlk::SetPos(POSITION posTrk, POSITION posBlk)
{
    if (IsPos(posTrk, posBlk))
        return;
    auto entry = std::make_unique<CQuarnPos>(posTrk, posBlk, nullptr);
    for (auto& slot : m_aPos) {
        if (!slot) {
            slot = std::move(entry);
            return;
        }
    }
    m_aPos.push_back(std::move(entry));
}

// Both outputs are cleared first, so a bad index or an empty slot reads as null positions.
void CQuarnWrkBlk::GetPos(int index, POSITION* pTrk, POSITION* pBlk) const
{
    if (pTrk)
        *pTrk = nullptr;
    if (pBlk)
        *pBlk = nullptr;
    if (index < 0 || static_cast<size_t>(index) >= m_aPos.size() || !m_aPos[index])
        return;
    if (pTrk)
        *pTrk = m_aPos[index]->GetTrk();
    if (pBlk)
        *pBlk = m_aPos[index]->GetBlk();
}

int CQuarnWrkBlk::IsPos(POSITION posTrk, POSITION posBlk) const
{
    for (const auto& slot : m_aPos)
        if (slot && slot->GetTrk() == posTrk && slot->GetBlk() == posBlk)
            return 1;
    return 0;
}

// --- Condition lists ---

int CQuarnWrkBlk::FileCond(const CQuarnWrkEvnt* pEvnt, bool bMulti, BYTE rpnMsb, BYTE rpnLsb)
{
    if (!pEvnt || !m_pOwner || !GetWrk() || !m_pCond)
        return 1;
    switch (KindOf(pEvnt->Get(), bMulti, rpnMsb == 0 && rpnLsb == 0)) {
    case CondKind::Beat: return m_pCond->SetEvntBeat(pEvnt);
    case CondKind::Meter: return m_pCond->SetEvntMeter(pEvnt);
    case CondKind::Tempo: return m_pCond->SetEvntTempo(pEvnt);
    case CondKind::PbRange: return m_pCond->SetEvntPbRange(pEvnt);
    case CondKind::Expr: return m_pCond->SetEvntExpr(pEvnt);
    case CondKind::Note: return m_pCond->SetEvntNote(pEvnt);
    case CondKind::Voice: return m_pCond->SetEvntVoice(pEvnt);
    case CondKind::None: break;
    }
    return 0;
}

int CQuarnWrkBlk::SetCondPos(const CQuarnWrkEvnt* pEvnt)
{
    // The two 0x7F stand for no RPN selected. They have no effect here, because the selection is
    // looked at only with bMulti set.
    return FileCond(pEvnt, false, 0x7F, 0x7F);
}

// The caller has to keep track of the RPN selected at this point of the stream, as the event
// itself does not carry it.
int CQuarnWrkBlk::SetCondPosMulti(const CQuarnWrkEvnt* pEvnt, BYTE rpnMsb, BYTE rpnLsb)
{
    return FileCond(pEvnt, true, rpnMsb, rpnLsb);
}

// The record serves only to choose the list; its own time and values play no part. Just the plain
// kinds are recognised, so a program change, for instance, deletes nothing and gives 0.
int CQuarnWrkBlk::DelCondPos(const _WRK_EVNT& rec, LONGLONG from, LONGLONG to)
{
    if (!m_pCond)
        return 1;
    switch (KindOf(rec, false, false)) {
    case CondKind::Beat: return m_pCond->DelEvntBeat(from, to);
    case CondKind::Meter: return m_pCond->DelEvntMeter(from, to);
    case CondKind::Tempo: return m_pCond->DelEvntTempo(from, to);
    case CondKind::PbRange: return m_pCond->DelEvntPbRange(from, to);
    case CondKind::Expr: return m_pCond->DelEvntExpr(from, to);
    case CondKind::Note: return m_pCond->DelEvntNote(from, to);
    case CondKind::Voice: return m_pCond->DelEvntVoice(from, to);
    case CondKind::None: break;
    }
    return 0;
}

int CQuarnWrkBlk::DelCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to)
{
    if (!pEvnt || !m_pOwner)
        return 1;
    return DelCondPos(pEvnt->Get(), from, to);
}

// Shifting applies to bend ranges alone; for other records nothing happens and the result is 0.
int CQuarnWrkBlk::ShiftCondPos(const _WRK_EVNT& rec, LONGLONG from, LONGLONG to, short shift)
{
    if (!m_pCond)
        return 1;
    if (rec.Status == 0x20 && rec.Post1 == 0 && rec.Post2 == 0)
        return m_pCond->ShiftEvntPbRange(from, to, shift);
    return 0;
}

int CQuarnWrkBlk::ShiftCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, short shift)
{
    if (!pEvnt || !m_pOwner)
        return 1;
    return ShiftCondPos(pEvnt->Get(), from, to, shift);
}

// Looks up what holds at a time, with the record choosing the kind. Most kinds answer with a
// default when nothing is found and still return 0, so success does not prove that an event
// exists. Each output pointer may be null.
int CQuarnWrkBlk::GetCondPos(const _WRK_EVNT& rec, LONGLONG time, LONG* pV1, LONG* pV2, LONG* pV3) const
{
    if (!m_pCond)
        return 1;
    CQuarnWrkEvnt* e = nullptr;
    switch (KindOf(rec, false, false)) {
    case CondKind::Beat: {
        LONG numerator = 4, beatLen = 480;
        // The defaults of 4 beats of 480 ticks stay in force when there is no event or its data is
        // too short to read.
        if (m_pCond->GetEvntBeat(time, &e) == 0 && e->GetData() && e->GetDataLen() >= 2) {
            numerator = e->GetData()[0];
            beatLen = static_cast<LONG>(QuarnMeasMath::TicksPerBeat(e->GetData()[1]));
        }
        Put(pV1, numerator);
        Put(pV2, beatLen);
        return 0;
    }
    case CondKind::Meter: {
        int sf = 0, minor = 0;
        if (m_pCond->GetEvntMeter(time, &e) == 0 && e->GetData() && e->GetDataLen() >= 2)
            CQuarnUtil::GetMeter(e->GetData(), &sf, &minor);
        Put(pV1, sf);
        Put(pV2, minor);
        return 0;
    }
    case CondKind::Tempo: {
        LONG bpm = 120;
        CQuarnWrkEvnt* pBeat = nullptr;
        // Both a tempo and a beat event are needed, since the conversion takes the beat length; if
        // either is missing or too short the answer is 120.
        if (m_pCond->GetEvntTempo(time, &e) == 0 && e->GetData() && e->GetDataLen() >= 3 &&
            m_pCond->GetEvntBeat(time, &pBeat) == 0 && pBeat->GetData() && pBeat->GetDataLen() >= 2) {
            short value = 120;
            const auto beatLen = static_cast<short>(QuarnMeasMath::TicksPerBeat(pBeat->GetData()[1]));
            CQuarnUtil::GetTempo(e->GetData(), beatLen, &value);
            bpm = value;
        }
        Put(pV1, bpm);
        Put(pV2, 0);
        return 0;
    }
    case CondKind::PbRange: {
        // With nothing filed, the bend range is taken to be 2.
        if (m_pCond->GetEvntPbRange(time, &e) != 0) {
            Put(pV1, 2);
            Put(pV2, 0);
            return 0;
        }
        const _WRK_EVNT in = e->Get();
        // The list may hold three forms of event, because SetCondPosMulti files data entry and XG
        // messages as well. Each keeps its value in another place, and the XG one is offset by 64:
        // a byte of 66 gives a range of 2.
        if (in.Status == 0x20)
            Put(pV1, in.Post3);
        else if (in.Status == 0xB0)
            Put(pV1, in.Post2);
        else if (in.Status == 0xF0 && in.Data && in.DataLen >= 7)
            Put(pV1, in.Data[6] - 64);
        else
            return 1;
        Put(pV2, 0);
        return 0;
    }
    case CondKind::Expr: {
        const bool found = m_pCond->GetEvntExpr(time, &e) == 0;
        Put(pV1, found ? e->GetPost2() : CQuarnUtil::GetDefaultContVal(11));
        Put(pV2, 0);
        return 0;
    }
    case CondKind::Note: {
        // Unlike the other kinds, a note has no default: if none is found the values are 0 and the
        // result is 1.
        const bool found = m_pCond->GetEvntNote(time, &e) == 0;
        Put(pV1, found ? e->GetPost2() : 0);
        // The time is cut to its low 32 bits to go out through a LONG.
        Put(pV2, found ? static_cast<LONG>(static_cast<uint32_t>(e->GetTime())) : 0);
        return found ? 0 : 1;
    }
    case CondKind::Voice: {
        // With no voice filed the three values are 0 and the result is still 0.
        const bool found = m_pCond->GetEvntVoice(time, &e) == 0;
        Put(pV1, found ? e->GetPost1() : 0);
        Put(pV2, found ? e->GetPost2() : 0);
        Put(pV3, found ? e->GetPost3() : 0);
        return 0;
    }
    case CondKind::None: break;
    }
    return 1;
}

int CQuarnWrkBlk::GetCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG time, LONG* pV1, LONG* pV2, LONG* pV3) const
{
    if (!pEvnt || !m_pOwner)
        return 1;
    return GetCondPos(pEvnt->Get(), time, pV1, pV2, pV3);
}

// Looks ahead for expression and notes only. Other kinds return 1 and leave the outputs alone,
// while a search that finds nothing sets both to 0 and passes on the result of the lookup.
int CQuarnWrkBlk::GetNextCondPos(const _WRK_EVNT& rec, LONGLONG time, LONG* pV1, LONG* pV2) const
{
    if (!m_pCond)
        return 1;
    CQuarnWrkEvnt* e = nullptr;
    const CondKind kind = KindOf(rec, false, false);
    int found = 1;
    if (kind == CondKind::Expr)
        found = m_pCond->GetNextEvntExpr(time, &e);
    else if (kind == CondKind::Note)
        found = m_pCond->GetNextEvntNote(time, &e);
    else
        return 1;
    Put(pV1, found == 0 ? e->GetPost2() : 0);
    Put(pV2, found == 0 ? static_cast<LONG>(static_cast<uint32_t>(e->GetTime())) : 0);
    return found;
}

int CQuarnWrkBlk::GetNextCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG time, LONG* pV1, LONG* pV2) const
{
    if (!pEvnt || !m_pOwner)
        return 1;
    return GetNextCondPos(pEvnt->Get(), time, pV1, pV2);
}

// --- Text ---

int CQuarnWrkBlk::GetStrList(CExStringList& list, UINT setNo, int bValues) const
{
    static const char* const kModes[] = {nullptr, "Drum", "DrumS1", "DrumS2", "DrumS3", "DrumS4"};
    CExString line = FormatC("BLK:%u", m_ulBlkNo);
    // The range test keeps the index within the table and off its null entry, so a block with mode
    // 0 shows no mode.
    if (m_byPartMode >= 1 && m_byPartMode <= 5)
        line += CExString(", ") + kModes[m_byPartMode];
    if (!m_strBlkName.empty())
        line += ", name=\"" + m_strBlkName + "\"";
    for (size_t i = 0; i < m_aPos.size(); ++i) {
        if (!m_aPos[i])
            continue;
        // The slot index is part of the label, so the numbers shown match the slots even when
        // empty ones are left out.
        if (POSITION p = m_aPos[i]->GetTrk())
            line += FormatC(", posTrk%zu=0x%08llx", i, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
        if (POSITION p = m_aPos[i]->GetBlk())
            line += FormatC(", posBlk%zu=0x%08llx", i, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
    }
    list.push_back(std::move(line));
    for (const CQuarnWrkEvnt* e : m_lstEvnt)
        if (int r = e->GetStrList(list, setNo, bValues))
            return r;
    return 0;
}
