/*
 * Keeps a track's blocks in an owning list and copies, adds, finds and removes them. Every copy
 * takes the same three steps: the track's fields are taken over and the old blocks cleared, a new
 * block is appended and filled for each source block, and the selection and sequence number
 * follow. The add and insert methods tell a block its position and owner. The work may point to
 * one of these blocks as its measure block, so copying can set that pointer, and removing or
 * clearing resets it. Counts, times and listings are gathered block by block.
 */
#include "engine/work/QuarnWrkTrk.h"

#include "engine/work/QuarnHandOut.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <new>

CQuarnWrkTrk::CQuarnWrkTrk(CQuarnWrk* pOwner, DWORD trkNo, DWORD ch, DWORD port)
    : m_pOwner(pOwner), m_ulTrkNo(trkNo), m_ulOrigTrkNo(trkNo), m_ulCh(ch), m_ulOrigCh(ch), m_ulPort(port),
      m_ulOrigPort(port), m_ulMidiTrkNo(trkNo)
{
}

CQuarnWrkTrk::~CQuarnWrkTrk()
{
    // Blocks first, while the track and its owner are whole.
    ClearBlkList();
}

CQuarnWrkTrk& CQuarnWrkTrk::operator=(const CQuarnWrkTrk& other)
{
    CopyFrom(other, CopyMode::Assign, 0);
    return *this;
}

void CQuarnWrkTrk::CopyTrkByNewEvntNo(const CQuarnWrkTrk* pOther, int bSetSeq)
{
    if (pOther)
        CopyFrom(*pOther, CopyMode::NewEvntNo, bSetSeq);
}

void CQuarnWrkTrk::CopyForCore(const CQuarnWrkTrk* pOther)
{
    if (pOther)
        CopyFrom(*pOther, CopyMode::ForCore, 0);
}

// Takes a non-const source because each of its blocks is handed to the new block's own
// TakeForCore. A track given itself is left alone, since the head step would clear the very blocks
// to be taken.
void CQuarnWrkTrk::TakeForCore(CQuarnWrkTrk* pOther)
{
    if (!pOther || pOther == this)
        return;
    CopyHeadFrom(*pOther);
    AppendBlksLike(pOther->m_lstBlk, [](CQuarnWrkBlk* b, CQuarnWrkBlk* pSrc) { b->TakeForCore(pSrc); });
    CopyTailFrom(*pOther);
}

void CQuarnWrkTrk::CopyFrom(const CQuarnWrkTrk& other, CopyMode mode, int bSetSeq)
{
    // Copying onto itself would clear the source list before it is read.
    if (this == &other)
        return;
    CopyHeadFrom(other);
    AppendBlksLike(other.m_lstBlk, [&](CQuarnWrkBlk* b, const CQuarnWrkBlk* pSrc) {
        switch (mode) {
        case CopyMode::Assign: *b = *pSrc; break;
        case CopyMode::ForCore: b->CopyForCore(pSrc); break;
        case CopyMode::NewEvntNo: b->CopyBlkByNewEvntNo(pSrc, bSetSeq); break;
        }
    });
    CopyTailFrom(other);
}

// The owner and the track's own numbers are not taken over, so the copy stays the same track of
// the same work. Clearing comes here, ahead of AppendBlksLike, which only adds to what the list
// holds.
void CQuarnWrkTrk::CopyHeadFrom(const CQuarnWrkTrk& other)
{
    m_strTrkName = other.m_strTrkName;
    m_ulCh = other.m_ulCh;
    m_ulOrigCh = other.m_ulOrigCh;
    m_ulPort = other.m_ulPort;
    m_ulOrigPort = other.m_ulOrigPort;
    m_iSelTrk = other.m_iSelTrk;
    m_iTrkAttr = other.m_iTrkAttr;
    m_ulOrgTrkID = other.m_ulOrgTrkID;
    m_ulOrgBlkID = other.m_ulOrgBlkID;
    m_bContext = other.m_bContext;
    Clear();
}

void CQuarnWrkTrk::CopyTailFrom(const CQuarnWrkTrk& other)
{
    // The selection goes through its setter again now that the new blocks are in the list.
    SetSelTrk(other.m_iSelTrk);
    m_iSeqTrkNo = other.m_iSeqTrkNo;
}

// New blocks keep their source's number and order. One that cannot be allocated is passed over and
// the copy goes on without it.
template <class List, class Fill>
void CQuarnWrkTrk::AppendBlksLike(List& src, Fill fill)
{
    for (auto* pSrc : src) {
        std::unique_ptr<CQuarnWrkBlk> pBlk(new (std::nothrow) CQuarnWrkBlk(this, pSrc->GetBlkNo()));
        if (!pBlk)
            continue;
        CQuarnWrkBlk* b = pBlk.get();
        // The block joins the list before it is filled, so it already has its owner and place
        // while fill runs; b stays valid because the list now owns the block.
        const POSITION pos = AddTail(std::move(pBlk));
        fill(b, pSrc);
        // Set once more after the fill, so that the block holds its place in this list whatever
        // the fill wrote.
        b->SetPosBlk(pos);
        // Block 0 of track 0 becomes the measure block only if the work has none. Clear has
        // already dropped one that was in this track, so the copy can take its place.
        if (m_ulTrkNo == 0 && b->GetBlkNo() == 0 && m_pOwner && !m_pOwner->GetMeasBlk())
            m_pOwner->SetMeasBlk(b);
    }
}

void CQuarnWrkTrk::Clear()
{
    ClearBlkList();
}

void CQuarnWrkTrk::ClearBlkList()
{
    // A work must not keep pointing at a measure block that goes.
    if (m_pOwner)
        for (const CQuarnWrkBlk* b : m_lstBlk)
            if (m_pOwner->GetMeasBlk() == b)
                m_pOwner->SetMeasBlk(nullptr);
    m_lstBlk.RemoveAll();
}

// The lowest unused number, so blocks 0, 1 and 3 give 2. kNoBlkNo means that all are taken; blocks
// numbered from there up are ignored, which keeps the index inside the table.
DWORD CQuarnWrkTrk::GetFreeBlkNo() const
{
    bool used[kNoBlkNo] = {};
    for (const CQuarnWrkBlk* b : m_lstBlk)
        if (b->GetBlkNo() < kNoBlkNo)
            used[b->GetBlkNo()] = true;
    for (DWORD n = 0; n < kNoBlkNo; ++n)
        if (!used[n])
            return n;
    return kNoBlkNo;
}

int CQuarnWrkTrk::NewBlk(CQuarnWrkBlk** ppBlk)
{
    return HandOut(NewBlk(), ppBlk);
}

// Null means either no free number or no memory. The block goes to the tail even when its number
// fills a gap, so list order need not be number order.
CQuarnWrkBlk* CQuarnWrkTrk::NewBlk()
{
    const DWORD no = GetFreeBlkNo();
    if (no >= kNoBlkNo)
        return nullptr;
    std::unique_ptr<CQuarnWrkBlk> pBlk(new (std::nothrow) CQuarnWrkBlk(this, no));
    if (!pBlk)
        return nullptr;
    CQuarnWrkBlk* b = pBlk.get();
    AddTail(std::move(pBlk));
    return b;
}

int CQuarnWrkTrk::GetNext(POSITION& pos, CQuarnWrkBlk** ppBlk) const
{
    return HandOut(GetNext(pos), ppBlk);
}

// Returns the block at pos and moves pos on to the following one; a null pos gives null.
CQuarnWrkBlk* CQuarnWrkTrk::GetNext(POSITION& pos) const
{
    return pos ? m_lstBlk.GetNext(pos) : nullptr;
}

int CQuarnWrkTrk::GetPrev(POSITION& pos, CQuarnWrkBlk** ppBlk) const
{
    return HandOut(GetPrev(pos), ppBlk);
}

CQuarnWrkBlk* CQuarnWrkTrk::GetPrev(POSITION& pos) const
{
    return pos ? m_lstBlk.GetPrev(pos) : nullptr;
}

int CQuarnWrkTrk::Get(DWORD blkNo, CQuarnWrkBlk** ppBlk) const
{
    return HandOut(Get(blkNo), ppBlk);
}

int CQuarnWrkTrk::Get(int index, CQuarnWrkBlk** ppBlk) const
{
    return HandOut(Get(index), ppBlk);
}

int CQuarnWrkTrk::Get(POSITION pos, CQuarnWrkBlk** ppBlk) const
{
    return HandOut(Get(pos), ppBlk);
}

// Searches by block number, while the int overload counts places in the list. The argument's type
// decides, so a literal 0 asks for the first block, not for number 0.
CQuarnWrkBlk* CQuarnWrkTrk::Get(DWORD blkNo) const
{
    for (CQuarnWrkBlk* b : m_lstBlk)
        if (b->GetBlkNo() == blkNo)
            return b;
    return nullptr;
}

CQuarnWrkBlk* CQuarnWrkTrk::Get(int index) const
{
    return Get(m_lstBlk.FindIndex(index));
}

CQuarnWrkBlk* CQuarnWrkTrk::Get(POSITION pos) const
{
    return pos ? m_lstBlk.GetAt(pos) : nullptr;
}

int CQuarnWrkTrk::GetIndex(const CQuarnWrkBlk* pBlk) const
{
    return pBlk ? m_lstBlk.IndexOf(m_lstBlk.Find(pBlk)) : -1;
}

// The block must not be null; the add and insert methods test that first and leave the list
// unchanged for a null block.
POSITION CQuarnWrkTrk::Placed(POSITION pos, CQuarnWrkBlk* pBlk)
{
    pBlk->SetPosBlk(pos);
    pBlk->SetOwner(this);
    return pos;
}

POSITION CQuarnWrkTrk::AddHead(std::unique_ptr<CQuarnWrkBlk> pBlk)
{
    CQuarnWrkBlk* b = pBlk.get();
    return b ? Placed(m_lstBlk.AddHead(std::move(pBlk)), b) : nullptr;
}

POSITION CQuarnWrkTrk::AddTail(std::unique_ptr<CQuarnWrkBlk> pBlk)
{
    CQuarnWrkBlk* b = pBlk.get();
    return b ? Placed(m_lstBlk.AddTail(std::move(pBlk)), b) : nullptr;
}

POSITION CQuarnWrkTrk::InsertAfter(POSITION pos, std::unique_ptr<CQuarnWrkBlk> pBlk)
{
    CQuarnWrkBlk* b = pBlk.get();
    return b ? Placed(m_lstBlk.InsertAfter(pos, std::move(pBlk)), b) : nullptr;
}

POSITION CQuarnWrkTrk::InsertBefore(POSITION pos, std::unique_ptr<CQuarnWrkBlk> pBlk)
{
    CQuarnWrkBlk* b = pBlk.get();
    return b ? Placed(m_lstBlk.InsertBefore(pos, std::move(pBlk)), b) : nullptr;
}

POSITION CQuarnWrkTrk::Find(const CQuarnWrkBlk* pBlk) const
{
    return pBlk ? m_lstBlk.Find(pBlk) : nullptr;
}

// The search begins at start; a block that is not found gives a null position, for which the
// overload below returns null.
std::unique_ptr<CQuarnWrkBlk> CQuarnWrkTrk::Remove(const CQuarnWrkBlk* pBlk, POSITION start)
{
    if (!pBlk)
        return nullptr;
    POSITION pos = m_lstBlk.Find(pBlk, start);
    return Remove(pos);
}

// Ownership passes to the caller. The work's measure pointer is dropped here, as the caller may
// delete the block at once; the block's own stored position and owner are not changed.
std::unique_ptr<CQuarnWrkBlk> CQuarnWrkTrk::Remove(POSITION pos)
{
    if (!pos)
        return nullptr;
    std::unique_ptr<CQuarnWrkBlk> b = m_lstBlk.RemoveAt(pos);
    if (b && m_pOwner && m_pOwner->GetMeasBlk() == b.get())
        m_pOwner->SetMeasBlk(nullptr);
    return b;
}

CQuarnWrkBlkList CQuarnWrkTrk::RemoveAll()
{
    CQuarnWrkBlkList removed;
    // Blocks leave one at a time through Remove, so that the measure pointer is reset, and they
    // keep their order.
    while (!m_lstBlk.IsEmpty())
        removed.AddTail(Remove(m_lstBlk.GetHeadPosition()));
    return removed;
}

// Hands out the track's own list, not a copy. Blocks added or removed through it bypass Placed and
// the upkeep of the measure pointer. The result is 1 even for a null ppList.
int CQuarnWrkTrk::GetBlkList(CQuarnWrkBlkList** ppList)
{
    if (ppList)
        *ppList = &m_lstBlk;
    return 1;
}

int CQuarnWrkTrk::HaveNote() const
{
    for (const CQuarnWrkBlk* b : m_lstBlk)
        if (b->HaveNote())
            return 1;
    return 0;
}

int CQuarnWrkTrk::GetEvntNum() const
{
    int n = 0;
    for (const CQuarnWrkBlk* b : m_lstBlk)
        n += b->GetEvntNum();
    return n;
}

// A track without blocks gives kNoTime here and 0 from GetEndTime.
LONGLONG CQuarnWrkTrk::GetStartTime() const
{
    LONGLONG t = CQuarnWrkBlk::kNoTime;
    for (const CQuarnWrkBlk* b : m_lstBlk)
        t = std::min(t, b->GetStartTime());
    return t;
}

LONGLONG CQuarnWrkTrk::GetEndTime() const
{
    LONGLONG t = 0;
    for (const CQuarnWrkBlk* b : m_lstBlk)
        t = std::max(t, b->GetEndTime());
    return t;
}

// Returns 1 for a track without blocks and 0 when every block succeeded. The first nonzero result
// ends the walk, and events gathered up to then stay in the list.
int CQuarnWrkTrk::MakeWrkEvntList(CQuarnWrkEvntList& list) const
{
    int result = 1;
    for (const CQuarnWrkBlk* b : m_lstBlk)
        if ((result = b->MakeWrkEvntList(list)) != 0)
            break;
    return result;
}

int CQuarnWrkTrk::MakeWrkEvntList(CQuarnWrkEvntOwnList& list) const
{
    int result = 1;
    for (const CQuarnWrkBlk* b : m_lstBlk)
        if ((result = b->MakeWrkEvntList(list)) != 0)
            break;
    return result;
}

int CQuarnWrkTrk::GetStrList(CExStringList& list, UINT setNo, int bValues) const
{
    CExString line = FormatC("TRK:%u", m_ulTrkNo);
    // Channels are stored from 0 and shown from 1, so 9 prints as ch10; the port is shown as
    // stored.
    if (m_ulCh != kNoCh && m_ulCh != kNoChAlt)
        line += FormatC(", ch%u", m_ulCh + 1);
    if (m_ulPort != kNoPort)
        line += FormatC(", port%u", m_ulPort);
    list.push_back(std::move(line));
    for (const CQuarnWrkBlk* b : m_lstBlk)
        if (int r = b->GetStrList(list, setNo, bValues))
            return r;
    return 0;
}

// The result is 1 in every case, so a caller has to test the pointer itself for a track without an
// owner.
int CQuarnWrkTrk::GetOwner(CQuarnWrk** ppWrk) const
{
    if (ppWrk)
        *ppWrk = m_pOwner;
    return 1;
}

int CQuarnWrkTrk::GetTrkName(CExString* pName) const
{
    if (pName)
        *pName = m_strTrkName;
    return 1;
}
