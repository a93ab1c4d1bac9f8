/*
 * Implements what expressions share: pooled allocation, text output, failure reporting and the
 * routes to work data. Two routes lead to a work: GetWrk goes through the owner block's linked
 * work block, and GetMidWrk through entry 0 of the part-assignment record. Common layer blocks lie
 * one step further, behind the record's part assignment. Each route tests its links, so an
 * expression without owner or record gets null from the getters, and its setters do nothing. A
 * record must therefore be attached before layer blocks can be registered.
 */
#include "engine/expressions/QuarnExpEvnt.h"

#include "engine/expressions/QuarnExpBlk.h"
#include "engine/expressions/QuarnExpClassTable.h"
#include "engine/expressions/QuarnExpTrk.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnCommon.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/SlotPool.h"

namespace {

// A channel's rule run makes its expressions by the tens of thousands, the
// conversion core copies each twice and every copy goes with the channel:
// pools by size, in steps of 16 bytes, take them from slots of their own and
// give them back without the general allocator. The rare larger class goes
// there as before. Never destroyed: expressions of static storage may go
// after this file's destructors ran.
constexpr std::size_t kPoolStep = 16;
constexpr std::size_t kMaxPooled = 1024;

// Picks the pool whose slots are the size rounded up to the next step, creating it on first use.
// 40 bytes give (40 - 1) / 16 = 2, the pool of 48-byte slots; 1024 gives 63, the last index. Null
// tells the caller to use the general allocator. Size 0 is turned away first because size - 1
// would wrap around.
SlotPool* PoolFor(std::size_t size)
{
    if (size == 0 || size > kMaxPooled)
        return nullptr;
    static SlotPool* pools[kMaxPooled / kPoolStep] = {};
    const std::size_t c = (size - 1) / kPoolStep;
    if (!pools[c])
        pools[c] = new SlotPool((c + 1) * kPoolStep);
    return pools[c];
}

} // namespace

void* CQuarnExpEvnt::operator new(std::size_t size)
{
    SlotPool* pool = PoolFor(size);
    return pool ? pool->Allocate() : ::operator new(size);
}

// The size must lead to the same pool that operator new used. The virtual destructor ensures this:
// deleting a derived expression through a base pointer passes the derived class's size. A class
// derived from this one without overriding these operators is pooled by its own size.
void CQuarnExpEvnt::operator delete(void* p, std::size_t size) noexcept
{
    if (!p)
        return;
    if (SlotPool* pool = PoolFor(size))
        pool->Free(p);
    else
        ::operator delete(p);
}

CQuarnExpEvnt& CQuarnExpEvnt::operator=(const CQuarnExpEvnt& other)
{
    if (this != &other) {
        m_byEvntType = other.m_byEvntType;
        m_wTgNeed = other.m_wTgNeed;
        // Only the pointer is copied, so both expressions now use one record, and a Set through
        // either is seen by both.
        m_pPasnData = other.m_pPasnData;
    }
    return *this;
}

void CQuarnExpEvnt::GetClassNameA(CExString* pName) const
{
    if (pName)
        *pName = ClassName();
}

void CQuarnExpEvnt::GetPos(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt) const
{
    // Written before the owner test, so an expression without an owner still gives its own list
    // position.
    if (pEvnt)
        *pEvnt = m_posEvnt;
    if (!m_pOwner)
        return;
    if (pBlk)
        *pBlk = m_pOwner->GetPosBlk();
    if (const CQuarnExpTrk* trk = m_pOwner->GetOwner())
        if (pTrk)
            *pTrk = trk->GetPosTrk();
}

int CQuarnExpEvnt::GetOwner(CQuarnExpBlk** ppBlk) const
{
    if (ppBlk)
        *ppBlk = m_pOwner;
    return m_pOwner ? 1 : 0;
}

int CQuarnExpEvnt::ReLinkWrkBlk(CQuarnWrk* pWrk)
{
    if (!m_pPasnData || !pWrk)
        return 1;
    const CQuarnWrkBlk* own = m_pPasnData->Get(0);
    const CQuarnWrkTrk* ownTrk = own ? own->GetOwner() : nullptr;
    const CQuarnWrk* ownWrk = ownTrk ? ownTrk->GetOwner() : nullptr;
    if (!ownWrk)
        return 1;
    // This also ends the call early for expressions sharing a record: the first one moves entry 0
    // into pWrk, and the others then find it already there.
    if (ownWrk == pWrk)
        return 0;
    // Track and block are matched by number, not by pointer, so the target work must carry the
    // same numbering as the work the entry comes from.
    const CQuarnWrkTrk* trk = pWrk->GetOrigTrk(ownTrk->GetTrkNo());
    CQuarnWrkBlk* blk = trk ? trk->Get(own->GetBlkNo()) : nullptr;
    if (!blk)
        return 1;
    m_pPasnData->Set(0, blk);
    return 0;
}

int CQuarnExpEvnt::GetStrList(CExStringList& list) const
{
    const IQuarnExpClassTable* table = IQuarnExpClassTable::Get();
    CExStringList params;
    if (!table)
        return 1;
    // The parameters go into a local list first, so a failure here leaves the caller's list
    // untouched.
    if (const int r = table->GetEvntParam(this, &params))
        return r;
    // Event 12 of class X with parameters 1 and 64 becomes "e12:X( 1, 64 )"; without parameters
    // both inner spaces remain.
    CExString line = "e";
    CExString no;
    no.SetULong(m_ulEvntNo, 10);
    line += no;
    line += ":";
    line += ClassName();
    line += "( ";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += params[i];
    }
    line += " )";
    list.push_back(std::move(line));
    return 0;
}

void CQuarnExpEvnt::SetErrMsgList() const
{
    CExStringList lines;
    // The code is ignored because a failed call leaves the local list empty, and then nothing is
    // posted.
    GetStrList(lines);
    if (!lines.empty())
        CQuarnErr::Set(CQuarnErrMsg::kEvntLine, lines.front(), "", "", "");
}

int CQuarnExpEvnt::GetPasnData(CQuarnPasnData** ppData) const
{
    if (ppData)
        *ppData = m_pPasnData;
    return m_pPasnData ? 1 : 0;
}

namespace {

// A new track of the part mode with one block in the block's work.
CQuarnWrkBlk* NewLayerBlk(BYTE partMode, CQuarnWrkBlk* blk)
{
    // Null passes down the chain: no block, no work or no new track each end in a null result.
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    CQuarnWrkTrk* trk = wrk ? wrk->NewTrk(partMode) : nullptr;
    return trk ? trk->NewBlk() : nullptr;
}

} // namespace

CQuarnWrkBlk* CQuarnExpEvnt::NewMidWrkBlk(int index, BYTE partMode, CQuarnWrkBlk* blk)
{
    CQuarnWrkBlk* layer = NewLayerBlk(partMode, blk);
    // Without a record the setter does nothing, yet the new block is still returned to the caller.
    if (layer)
        SetMidWrkBlk(index, layer);
    return layer;
}

CQuarnWrkBlk* CQuarnExpEvnt::NewMidCommonWrkBlk(int index, BYTE partMode, CQuarnWrkBlk* blk)
{
    CQuarnWrkBlk* layer = NewLayerBlk(partMode, blk);
    // Unlike a mid block, a common one is registered together with blk, the block that uses it.
    if (layer)
        SetMidCommonWrkBlk(index, layer, blk);
    return layer;
}

int CQuarnExpEvnt::GetMidWrkBlk(int index, CQuarnWrkBlk** ppBlk) const
{
    if (ppBlk)
        *ppBlk = GetMidWrkBlk(index);
    return 1;
}

CQuarnWrkBlk* CQuarnExpEvnt::GetMidWrkBlk(int index) const { return m_pPasnData ? m_pPasnData->Get(index) : nullptr; }

void CQuarnExpEvnt::SetMidWrkBlk(int index, CQuarnWrkBlk* pBlk)
{
    if (m_pPasnData)
        m_pPasnData->Set(index, pBlk);
}

namespace {

// Goes from the record to its part assignment and on to the common record. A gap anywhere gives
// null, which the callers below treat as nothing to read or set.
CQuarnPasnCommon* CommonOf(const CQuarnPasnData* data)
{
    const IQuarnPasn* pasn = data ? data->GetOwner() : nullptr;
    return pasn ? pasn->GetCommon() : nullptr;
}

} // namespace

int CQuarnExpEvnt::GetMidCommonWrkBlk(int index, CQuarnWrkBlk** ppBlk) const
{
    if (ppBlk)
        *ppBlk = GetMidCommonWrkBlk(index);
    return 1;
}

CQuarnWrkBlk* CQuarnExpEvnt::GetMidCommonWrkBlk(int index) const
{
    const CQuarnPasnCommon* common = CommonOf(m_pPasnData);
    return common ? common->Get(index) : nullptr;
}

void CQuarnExpEvnt::SetMidCommonWrkBlk(int index, CQuarnWrkBlk* pLayer, CQuarnWrkBlk* pSrc)
{
    if (CQuarnPasnCommon* common = CommonOf(m_pPasnData))
        common->Set(index, pLayer, pSrc);
}

void CQuarnExpEvnt::EntryMidCommonWrkBlk(int index, CQuarnWrkBlk* pSrc)
{
    if (CQuarnPasnCommon* common = CommonOf(m_pPasnData))
        common->Entry(index, pSrc);
}

int CQuarnExpEvnt::GetMidWrk(CQuarnWrk** ppWrk) const
{
    CQuarnWrk* wrk = GetMidWrk();
    if (ppWrk)
        *ppWrk = wrk;
    return wrk ? 1 : 0;
}

CQuarnWrk* CQuarnExpEvnt::GetMidWrk() const
{
    // Follows entry 0, so after ReLinkWrkBlk has moved that entry the answer is the new work,
    // while GetWrk still follows the owner block's link.
    const CQuarnWrkBlk* blk = GetMidWrkBlk(0);
    return blk ? blk->GetWrk() : nullptr;
}

int CQuarnExpEvnt::GetWrk(CQuarnWrk** ppWrk) const
{
    CQuarnWrk* wrk = GetWrk();
    if (ppWrk)
        *ppWrk = wrk;
    return wrk ? 1 : 0;
}

CQuarnWrk* CQuarnExpEvnt::GetWrk() const
{
    const CQuarnWrkBlk* blk = m_pOwner ? m_pOwner->GetWrkBlk() : nullptr;
    return blk ? blk->GetWrk() : nullptr;
}

void CQuarnExpEvnt::Report(const char* title, const char* message, const char* function, const CExString& detail)
{
    // Only the message depends on the error kind. Nothing is returned, so a failing pass must
    // still answer a nonzero code itself for its block to count it.
    if (GetErrKind() == 0)
        DispErrMsg(title, message, function, detail);
}

void CQuarnExpEvnt::ReportStage1(const char* message, const char* function, const CExString& detail)
{
    Report(CQuarnWrkUtil::kEditErrTitle1, message, function, detail);
}
