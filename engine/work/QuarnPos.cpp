#include "engine/work/QuarnPos.h"

#include "platform/SlotPool.h"

#include <cstring>
#include <new>

namespace {

SlotPool& PosPool() { return PoolOf<CQuarnPos>(); }

// The work makes an entry for every event of every copy of a channel's
// work, 2.7 for every controller of a fingered part's run: the host record
// and its bytes, which the work's own entries never carry, are one pointer.
static_assert(sizeof(CQuarnPos) <= 96, "an entry of the work's array is 96 bytes");

} // namespace

void* CQuarnPos::operator new(std::size_t size) { return PosPool().AllocateSized(size); }

void* CQuarnPos::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CQuarnPos::operator delete(void* p, std::size_t size) noexcept { PosPool().FreeSized(p, size); }

void CQuarnPos::GiveBackUnused() { PosPool().GiveBackEmptyRuns(); }

namespace {

// Channel messages: the length word and the four data bytes are copied.
bool IsShortMessageType(uint32_t type)
{
    return MPIsValidEventType(type) && !MPIsDataEventType(type) && type != MP_EVENT_NAMED;
}

// Events whose bytes live in a data block.
bool IsDataEventType(uint32_t type)
{
    return MPIsDataEventType(type) || type == MP_EVENT_NAMED;
}

} // namespace

CQuarnPos::CQuarnPos(POSITION posTrk, POSITION posBlk, POSITION posEvnt)
    : m_posTrk(posTrk), m_posBlk(posBlk), m_posEvnt(posEvnt)
{
    CQuarnPlaceChanges::Note();
}

CQuarnPos::CQuarnPos(CQuarnWrkEvnt* pWrkEvnt, CQuarnWrkEvnt* pRefWrkEvnt)
{
    CQuarnPlaceChanges::Note();
    SetWrkEvnt(pWrkEvnt);
    SetRefWrkEvnt(pRefWrkEvnt);
}

CQuarnPos::CQuarnPos(POSITION posTrk, POSITION posBlk, POSITION posEvnt, CQuarnWrkEvnt* pWrkEvnt,
                     CQuarnWrkEvnt* pRefWrkEvnt)
    : m_posTrk(posTrk), m_posBlk(posBlk), m_posEvnt(posEvnt)
{
    CQuarnPlaceChanges::Note();
    SetWrkEvnt(pWrkEvnt);
    SetRefWrkEvnt(pRefWrkEvnt);
}

CQuarnPos::~CQuarnPos()
{
    CQuarnPlaceChanges::Note();
    StoreWrkEvnt(nullptr);
    SetRefWrkEvnt(nullptr);
    DeleteGmem();
}

CQuarnPos::CQuarnPos(const CQuarnPos& other)
{
    *this = other;
}

CQuarnPos& CQuarnPos::operator=(const CQuarnPos& other)
{
    if (this == &other)
        return *this;
    Set(other.m_posTrk, other.m_posBlk, other.m_posEvnt);
    StoreWrkEvnt(other.m_pWrkEvnt);
    SetRefWrkEvnt(other.m_pRefWrkEvnt);
    m_byKeyHead = other.m_byKeyHead;
    m_byKeyTail = other.m_byKeyTail;
    CopyMPEvnt(other.Get());
    return *this;
}

void CQuarnPos::Get(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt, CQuarnWrkEvnt** ppWrkEvnt,
                    CQuarnWrkEvnt** ppRefWrkEvnt) const
{
    Get(pTrk, pBlk, pEvnt);
    if (ppWrkEvnt)
        *ppWrkEvnt = m_pWrkEvnt;
    if (ppRefWrkEvnt)
        *ppRefWrkEvnt = m_pRefWrkEvnt;
}

void CQuarnPos::Get(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt) const
{
    if (pTrk)
        *pTrk = m_posTrk;
    if (pBlk)
        *pBlk = m_posBlk;
    if (pEvnt)
        *pEvnt = m_posEvnt;
}

int CQuarnPos::GetWrkEvnt(CQuarnWrkEvnt** ppEvnt) const
{
    if (ppEvnt)
        *ppEvnt = m_pWrkEvnt;
    return 1;
}

int CQuarnPos::GetRefWrkEvnt(CQuarnWrkEvnt** ppEvnt) const
{
    if (ppEvnt)
        *ppEvnt = m_pRefWrkEvnt;
    return 1;
}

void CQuarnPos::Set(const tagMPEVENT* pEvnt)
{
    if (pEvnt)
        CopyMPEvnt(pEvnt);
}

void CQuarnPos::Set(POSITION posTrk, POSITION posBlk, POSITION posEvnt, CQuarnWrkEvnt* pWrkEvnt,
                    CQuarnWrkEvnt* pRefWrkEvnt)
{
    Set(posTrk, posBlk, posEvnt);
    StoreWrkEvnt(pWrkEvnt);
    SetRefWrkEvnt(pRefWrkEvnt);
}

void CQuarnPos::Set(POSITION posTrk, POSITION posBlk, POSITION posEvnt)
{
    m_posTrk = posTrk;
    m_posBlk = posBlk;
    m_posEvnt = posEvnt;
    m_resolved.stamp = 0;
    CQuarnPlaceChanges::Note();
}

void CQuarnPos::StoreWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    // The searches by time read the stored event.
    if (m_pWrkEvnt != pEvnt)
        CQuarnPlaceChanges::Note();
    Refer(pEvnt, m_pRefWrkEvnt);
}

// An entry holds the event it stands for under both names, the work's own
// entries always: it is one holder of that event, and the event's deletion
// empties both. The new events are held before the old ones are let go of,
// which asks for no memory: memory running out on the way leaves the entry
// naming the events it did, each of which knows of it.
void CQuarnPos::Refer(CQuarnWrkEvnt* pWrkEvnt, CQuarnWrkEvnt* pRefWrkEvnt)
{
    CQuarnWrkEvnt* const oldWrk = m_pWrkEvnt;
    CQuarnWrkEvnt* const oldRef = m_pRefWrkEvnt;
    const auto held = [](CQuarnWrkEvnt* e, CQuarnWrkEvnt* a, CQuarnWrkEvnt* b) { return e && (e == a || e == b); };
    const bool holdWrk = pWrkEvnt && !held(pWrkEvnt, oldWrk, oldRef);
    if (holdWrk)
        pWrkEvnt->AttachLink(this);
    if (pRefWrkEvnt && pRefWrkEvnt != pWrkEvnt && !held(pRefWrkEvnt, oldWrk, oldRef)) {
        try {
            pRefWrkEvnt->AttachLink(this);
        } catch (...) {
            if (holdWrk)
                pWrkEvnt->DetachLink(this);
            throw;
        }
    }
    if (oldWrk && !held(oldWrk, pWrkEvnt, pRefWrkEvnt))
        oldWrk->DetachLink(this);
    if (oldRef && oldRef != oldWrk && !held(oldRef, pWrkEvnt, pRefWrkEvnt))
        oldRef->DetachLink(this);
    m_pWrkEvnt = pWrkEvnt;
    m_pRefWrkEvnt = pRefWrkEvnt;
}

void CQuarnPos::SetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    StoreWrkEvnt(pEvnt);
    const BYTE key = pEvnt && pEvnt->IsNoteOn() ? pEvnt->GetPost1() : kNoKey;
    m_byKeyHead = key;
    m_byKeyTail = key;
}

void CQuarnPos::SetRefWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    Refer(m_pWrkEvnt, pEvnt);
}

void CQuarnPos::ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (m_pRefWrkEvnt == pEvnt)
        m_pRefWrkEvnt = nullptr;
    if (m_pWrkEvnt != pEvnt)
        return;
    m_pWrkEvnt = nullptr;
    CQuarnPlaceChanges::Note();
    m_byKeyHead = m_byKeyTail = kNoKey;
    // The positions led to the deleted event's list node.
    if (m_bFollowsWrkEvnt)
        Set(nullptr, nullptr, nullptr);
}

void CQuarnPos::CopyMPEvnt(const tagMPEVENT* pSrc)
{
    if (!pSrc || pSrc == Get())
        return;
    // The source may be a record of ours whose bytes go below: copy first.
    const tagMPEVENT src = *pSrc;
    std::unique_ptr<BYTE[]> srcBytes;
    if (IsDataEventType(src.type) && src.block && src.length > 0) {
        srcBytes.reset(new (std::nothrow) BYTE[src.length]);
        if (srcBytes)
            std::memcpy(srcBytes.get(), src.block, src.length);
    }
    DeleteGmem();
    if (!m_pHost)
        m_pHost = std::make_unique<HostEvnt>();
    tagMPEVENT& dst = m_pHost->evnt;
    dst = tagMPEVENT{};
    dst.type = src.type;
    dst.reserved1 = src.reserved1;
    dst.channel = src.channel;
    dst.reserved2 = src.reserved2;
    dst.time = src.time;
    dst.timeFormat = MP_TIMEFORMAT_TICK;
    if (IsShortMessageType(src.type)) {
        dst.length = src.length;
        std::memcpy(dst.data, src.data, sizeof dst.data);
    } else if (IsDataEventType(src.type) && srcBytes) {
        CreateGmem(src.length);
        CopyGmem(srcBytes.get(), src.length);
    }
}

void CQuarnPos::CreateGmem(DWORD len)
{
    DeleteGmem();
    if (!m_pHost || len == 0)
        return;
    m_pHost->gmem.reset(new (std::nothrow) BYTE[len]);
    if (!m_pHost->gmem)
        return;
    m_pHost->evnt.block = m_pHost->gmem.get();
    m_pHost->evnt.length = len;
}

void CQuarnPos::CopyGmem(const BYTE* pData, DWORD len)
{
    if (!m_pHost || !m_pHost->gmem || !pData)
        return;
    const DWORD n = len < m_pHost->evnt.length ? len : m_pHost->evnt.length;
    std::memcpy(m_pHost->gmem.get(), pData, n);
    m_pHost->evnt.length = n;
}

void CQuarnPos::DeleteGmem()
{
    if (m_pHost) {
        m_pHost->gmem.reset();
        m_pHost->evnt.block = nullptr;
        m_pHost->evnt.length = 0;
    }
}
