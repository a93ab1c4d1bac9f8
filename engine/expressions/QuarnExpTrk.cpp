/*
 * Holds one track's blocks and passes work on to them in list order. Every insert goes through one
 * function that ties the block to this track and its list position, and single removals go through
 * one that undoes the position. Copying builds fresh blocks rather than sharing them. The text
 * passes stop at the first failing block, while the conversion passes visit every block and report
 * afterwards.
 */
#include "engine/expressions/QuarnExpTrk.h"

#include "platform/CRuntime.h"

namespace Ops = QuarnExpListOps;

CQuarnExpTrk& CQuarnExpTrk::operator=(const CQuarnExpTrk& other)
{
    // Without this test, Clear would delete the very blocks that are to be copied.
    if (this == &other)
        return *this;
    m_strTrkName = other.m_strTrkName;
    m_iCh = other.m_iCh;
    m_iPort = other.m_iPort;
    m_pWrkTrk = other.m_pWrkTrk;
    // CopyBlkList appends, so the old blocks have to go first.
    Clear();
    CopyBlkList(other.m_lstBlk);
    return *this;
}

// --- Text ---

void CQuarnExpTrk::ClearEvntStrList()
{
    for (CQuarnExpBlk* blk : m_lstBlk)
        blk->ClearEvntStrList();
}

CExString CQuarnExpTrk::GetTrkLine() const
{
    // The stored channel counts from 0 and the text from 1, while the port is written as stored:
    // track 3, channel 0, port 1 gives "TRK:3, ch1, port1". Negative values are left out.
    CExString line = FormatC("TRK:%u", m_ulTrkNo);
    if (m_iCh >= 0)
        line += FormatC(", ch%d", m_iCh + 1);
    if (m_iPort >= 0)
        line += FormatC(", port%d", m_iPort);
    return line;
}

int CQuarnExpTrk::GetStrList(CExStringList& list) const
{
    // The track line goes in before any block is asked, so a failure leaves it and the lines
    // written so far in the list.
    list.push_back(GetTrkLine());
    for (const CQuarnExpBlk* blk : m_lstBlk)
        if (const int r = blk->GetStrList(list))
            return r;
    return 0;
}

int CQuarnExpTrk::OutStrList(int& counter, CExStringList& list) const
{
    list.push_back(GetTrkLine());
    for (const CQuarnExpBlk* blk : m_lstBlk)
        if (const int r = blk->OutStrList(counter, list))
            return r;
    return 0;
}

// --- Block list ---

int CQuarnExpTrk::GetNext(POSITION& pos, CQuarnExpBlk** ppBlk) const
{
    return Ops::Out(Ops::Step(m_lstBlk, pos, false), ppBlk);
}

int CQuarnExpTrk::GetPrev(POSITION& pos, CQuarnExpBlk** ppBlk) const
{
    return Ops::Out(Ops::Step(m_lstBlk, pos, true), ppBlk);
}

CQuarnExpBlk* CQuarnExpTrk::Get(DWORD blkNo) const
{
    for (CQuarnExpBlk* blk : m_lstBlk)
        if (blk->GetBlkNo() == blkNo)
            return blk;
    return nullptr;
}

// The argument's type picks the meaning: a DWORD 2 seeks the block numbered 2, an int 2 the block
// at index 2.
int CQuarnExpTrk::Get(DWORD blkNo, CQuarnExpBlk** ppBlk) const { return Ops::Out(Get(blkNo), ppBlk); }
int CQuarnExpTrk::Get(int index, CQuarnExpBlk** ppBlk) const { return Ops::Out(Get(index), ppBlk); }
int CQuarnExpTrk::Get(POSITION pos, CQuarnExpBlk** ppBlk) const { return Ops::Out(Get(pos), ppBlk); }

POSITION CQuarnExpTrk::Insert(Where where, POSITION at, std::unique_ptr<CQuarnExpBlk> pBlk)
{
    return Ops::Insert(m_lstBlk, where, at, std::move(pBlk), [this](CQuarnExpBlk* blk, POSITION pos) {
        blk->SetOwner(this);
        blk->SetPosBlk(pos);
    });
}

std::unique_ptr<CQuarnExpBlk> CQuarnExpTrk::Remove(POSITION pos)
{
    if (!pos)
        return nullptr;
    std::unique_ptr<CQuarnExpBlk> blk = m_lstBlk.RemoveAt(pos);
    // The stored position belongs to a node that has left the list. The owner is not changed here;
    // the next insert into a track sets it.
    blk->SetPosBlk(nullptr);
    return blk;
}

std::unique_ptr<CQuarnExpBlk> CQuarnExpTrk::Remove(const CQuarnExpBlk* pBlk, POSITION start)
{
    return Remove(Ops::Locate(m_lstBlk, pBlk, start));
}

CQuarnExpBlkList CQuarnExpTrk::RemoveAll()
{
    CQuarnExpBlkList out;
    // Taking the head and adding at the tail keeps the order, and going through Remove clears each
    // block's stored position.
    while (!m_lstBlk.IsEmpty())
        out.AddTail(Remove(m_lstBlk.GetHeadPosition()));
    return out;
}

int CQuarnExpTrk::GetBlkList(CQuarnExpBlkList** ppList) { return Ops::Out(&m_lstBlk, ppList); }

// --- Fields ---

int CQuarnExpTrk::GetOwner(CQuarnExp** ppExp) const { return Ops::Out(m_pOwner, ppExp); }

int CQuarnExpTrk::GetTrkName(CExString* pName) const
{
    if (pName)
        *pName = m_strTrkName;
    return 1;
}

int CQuarnExpTrk::GetEvntNum() const
{
    int n = 0;
    for (const CQuarnExpBlk* blk : m_lstBlk)
        n += blk->GetEvntNum();
    return n;
}

int CQuarnExpTrk::GetWrkTrk(CQuarnWrkTrk** ppTrk) const { return Ops::Out(m_pWrkTrk, ppTrk); }

void CQuarnExpTrk::CopyBlkList(const CQuarnExpBlkList& src)
{
    // Appending to the list being walked would keep giving the loop new blocks to copy.
    if (&src == &m_lstBlk)
        return;
    for (const CQuarnExpBlk* from : src) {
        auto blk = std::make_unique<CQuarnExpBlk>(this, from->GetBlkNo());
        CQuarnExpBlk* raw = blk.get();
        // The block joins the track before its content is assigned, so its owner and position are
        // set by then. The raw pointer is needed because the move empties blk.
        AddTail(std::move(blk));
        *raw = *from;
    }
}

// --- Over every block ---

int CQuarnExpTrk::EachBlk(int (CQuarnExpBlk::*pass)())
{
    // A later success does not wipe out an earlier failure: blocks answering 0, 3, 0 give 3, and
    // 2, 5 give 5.
    int result = 0;
    for (CQuarnExpBlk* blk : m_lstBlk)
        if (const int r = (blk->*pass)())
            result = r;
    return result;
}

int CQuarnExpTrk::ConvToWrk() { return EachBlk(&CQuarnExpBlk::ConvToWrk); }
int CQuarnExpTrk::ConvToWrkCombine() { return EachBlk(&CQuarnExpBlk::ConvToWrkCombine); }
int CQuarnExpTrk::ConvToWrk2() { return EachBlk(&CQuarnExpBlk::ConvToWrk2); }
int CQuarnExpTrk::ConvToWrk3() { return EachBlk(&CQuarnExpBlk::ConvToWrk3); }

int CQuarnExpTrk::PasnExp(IQuarnPasn* pPasn)
{
    for (CQuarnExpBlk* blk : m_lstBlk)
        blk->PasnExp(pPasn);
    return 0;
}

int CQuarnExpTrk::CopyExp(CQuarnExpBlk* pTarget)
{
    for (CQuarnExpBlk* blk : m_lstBlk)
        blk->CopyExp(pTarget);
    return 0;
}

int CQuarnExpTrk::SortExp(const CExStringList& classNames)
{
    for (CQuarnExpBlk* blk : m_lstBlk)
        blk->SortExp(classNames);
    return 0;
}
