#include "engine/work/QuarnWrkEvnt.h"

#include "engine/work/QuarnAddrIndex.h"
#include "engine/work/QuarnHandOut.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvntRes.h"
#include "engine/work/QuarnWrkTrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "engine/work/RulRunPool.h"
#include "platform/CRuntime.h"
#include "platform/SlotPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Res = CQuarnWrkEvntRes;

// A time signature with its two leading data bytes present.
bool IsUsableBeatEvnt(const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0xFF && e->GetMetaType() == 0x58 && e->GetData() && e->GetDataLen() >= 2;
}

SlotPool& EvntPool()
{
    static SlotPool* const pool = NewRulRunPool(sizeof(CQuarnWrkEvnt));
    return *pool;
}

} // namespace

// What few events carry: registers, host flags, key shift, links, and the
// array windows once asked for.
struct CQuarnWrkEvnt::Views {
    explicit Views(const CQuarnWrkEvnt* p)
        : exv(p, Res::kExv), search(p, Res::kSearch), out(p, Res::kOut), err(p, Res::kErr), prob(p, Res::kProb),
          text(p, Res::kText), prm(p, Res::kPrm)
    {
    }
    CQuarnLongSlots exv, search, out, err;
    CQuarnDoubleSlots prob;
    CQuarnStrListSlots text;
    CQuarnPrmExpSlots prm;
};

// The holders of pointers to an event past its own two, in the order they
// came. A note of a dense passage is held by every note whose chord or
// harmony list names it, hundreds where many notes sound together, and each
// of them lets go of it when its lists are cleared: past kIndexFrom holders
// an index leads from each holder to its entries, so that letting go takes
// no walk over the others and moves none of them up. A holder let go of then
// leaves an empty entry, which goes once the empty ones outnumber the rest;
// the index keeps the places of empty entries until then, but an empty
// entry names no holder, so no search finds it. Letting go asks for no
// memory (an event lets go of its members as it is deleted), and where the
// index cannot be had the holders are walked as a few are.
class CQuarnWrkEvntMoreHolders {
    struct Key {
        const std::vector<CQuarnWrkEvntLink*>& more;
        const void* operator()(uint32_t place) const { return more[place - 1]; }
    };

public:
    bool IsEmpty() const { return m_more.empty(); }

    void Add(CQuarnWrkEvntLink* pHolder)
    {
        m_more.push_back(pHolder);
        if (m_pIndex || m_more.size() > kIndexFrom)
            IndexLast();
    }

    // The first holder, taken out; there must be one.
    CQuarnWrkEvntLink* TakeFirst()
    {
        if (!m_pIndex) {
            CQuarnWrkEvntLink* pHolder = m_more.front();
            m_more.erase(m_more.begin());
            return pHolder;
        }
        while (!m_more[m_pIndex->uFirst])
            ++m_pIndex->uFirst;
        CQuarnWrkEvntLink* pHolder = m_more[m_pIndex->uFirst];
        Empty(m_pIndex->uFirst);
        return pHolder;
    }

    // Removes the first entry of the holder, if any; the order of the rest stays.
    void Remove(CQuarnWrkEvntLink* pHolder)
    {
        if (m_pIndex)
            RemoveIndexed(pHolder);
        else if (const auto it = std::find(m_more.begin(), m_more.end(), pHolder); it != m_more.end())
            m_more.erase(it);
    }

    // The holders in order, taken out.
    std::vector<CQuarnWrkEvntLink*> TakeAll()
    {
        std::vector<CQuarnWrkEvntLink*> more;
        more.swap(m_more);
        if (m_pIndex) {
            std::erase(more, nullptr);
            m_pIndex.reset();
        }
        return more;
    }

private:
    static constexpr size_t kIndexFrom = 16;

    // The holders' place numbers, from 1, by holder.
    struct Index {
        CQuarnAddrIndex<uint32_t> places;
        size_t uFirst = 0; // no holder before it
        size_t uLive = 0;
    };

    // Most events have a few holders: what the index needs stays out of
    // the way of their steps.
    [[gnu::noinline]] void IndexLast()
    {
        try {
            if (!m_pIndex) {
                m_pIndex = std::make_unique<Index>();
                m_pIndex->places.Reset(m_more.size());
                Build();
                return;
            }
            m_pIndex->places.Insert(static_cast<uint32_t>(m_more.size()), Key{m_more});
            ++m_pIndex->uLive;
        } catch (const std::bad_alloc&) {
            std::erase(m_more, nullptr);
            m_pIndex.reset();
        }
    }

    [[gnu::noinline]] void RemoveIndexed(CQuarnWrkEvntLink* pHolder)
    {
        size_t at = SIZE_MAX;
        m_pIndex->places.ForEachOf(pHolder, Key{m_more}, [&](uint32_t place) {
            at = std::min(at, size_t(place) - 1);
            return true;
        });
        if (at != SIZE_MAX)
            Empty(at);
    }

    void Empty(size_t at)
    {
        m_more[at] = nullptr;
        if (--m_pIndex->uLive == 0) {
            m_more.clear();
            m_pIndex.reset();
        } else if (m_more.size() >= 2 * m_pIndex->uLive + kIndexFrom) {
            std::erase(m_more, nullptr);
            Build();
        }
    }

    // Numbers the holders in a table large enough for them.
    void Build()
    {
        Index& index = *m_pIndex;
        index.places.Empty();
        index.uFirst = 0;
        index.uLive = 0;
        for (size_t i = 0; i < m_more.size(); ++i)
            if (m_more[i]) {
                index.places.Insert(static_cast<uint32_t>(i + 1), Key{m_more});
                ++index.uLive;
            }
    }

    std::vector<CQuarnWrkEvntLink*> m_more;
    std::unique_ptr<Index> m_pIndex;
};

// The chord or the harmony list of an event: its members in the order they
// joined, a chord member as often as it joined. A note of a dense passage
// sounds with hundreds of others: its harmony list is asked whether it holds
// an event before each event joins, and loses a member to every deleted
// event. Past kIndexFrom entries an index from each member to its places
// answers both without a walk. Taking a member out asks for no memory (a
// deleted note is taken out of the lists that hold it as it goes), and
// where the index cannot be had the list is walked as a short one is.
class CQuarnWrkEvntMembers {
    struct Key {
        const CQuarnWrkEvntList& list;
        const void* operator()(POSITION pos) const { return list.GetAt(pos); }
    };

public:
    const CQuarnWrkEvntList& List() const { return m_list; }

    bool Contains(const CQuarnWrkEvnt* pEvnt) const
    {
        return m_bIndexed ? m_index.Contains(pEvnt, KeyOf()) : m_list.Find(pEvnt) != nullptr;
    }

    void Add(CQuarnWrkEvnt* pEvnt)
    {
        const POSITION pos = m_list.AddTail(pEvnt);
        if (m_bIndexed || m_list.GetCount() > kIndexFrom)
            Index(pos);
    }

    // Takes out every place of the event; whether it had one.
    bool RemoveEvery(const CQuarnWrkEvnt* pEvnt)
    {
        if (!m_bIndexed) {
            bool had = false;
            for (POSITION pos = m_list.GetHeadPosition(); pos;) {
                const POSITION at = pos;
                if (m_list.GetNext(pos) == pEvnt) {
                    m_list.RemoveAt(at);
                    had = true;
                }
            }
            return had;
        }
        bool had = false;
        for (;;) {
            POSITION place = nullptr;
            m_index.ForEachOf(pEvnt, KeyOf(), [&](POSITION pos) {
                place = pos;
                return false;
            });
            if (!place)
                return had;
            m_index.Erase(place, KeyOf());
            m_list.RemoveAt(place);
            had = true;
        }
    }

private:
    static constexpr int kIndexFrom = 16;

    Key KeyOf() const { return {m_list}; }

    // Indexes the entry at pos, or every entry once the list grows past
    // kIndexFrom; where the index cannot be had, the list is walked as a
    // short one is.
    void Index(POSITION pos)
    {
        try {
            if (m_bIndexed) {
                m_index.Insert(pos, KeyOf());
                return;
            }
            for (POSITION at = m_list.GetHeadPosition(); at; at = CQuarnWrkEvntList::Next(at))
                m_index.Insert(at, KeyOf());
            m_bIndexed = true;
        } catch (const std::bad_alloc&) {
            m_index.Clear();
            m_bIndexed = false;
        }
    }

    CQuarnWrkEvntList m_list;
    CQuarnAddrIndex<POSITION> m_index;
    bool m_bIndexed = false;
};

struct CQuarnWrkEvnt::Extra {
    LONG noteInfo[kNoteInfoCount] = {};
    LONG vceSet = 0;
    LONG vceOtherBlk = 0;
    LONG selVce = 0;
    LONG graced = 0;
    LONG pbWhiten = 0;
    signed char keyShift = 0;
    DWORD seqEvntNo = kNoSeqEvntNo;
    LONGLONG timeShift = 0;
    CQuarnWrkEvnt* pSeqWrkEvnt = nullptr;
    CQuarnWrkEvnt* pChordFirstEvnt = nullptr;
    std::unique_ptr<CQuarnWrkEvntMembers> pChordList;
    std::unique_ptr<CQuarnWrkEvntMembers> pHarmoList;
    // The first whole array joined to the harmony list (CQuarnWrkHarmoJoin)
    // since it was made or last lost a member.
    uint64_t harmoJoinFrom = 0;
    // The holders past the event's own two, in the order they came: the
    // notes an expression, a chord and the sets' current note hold.
    CQuarnWrkEvntMoreHolders moreHolders;
    std::unique_ptr<Views> pViews;

    // Made and freed with the notes of every copy of a channel's work.
    static SlotPool& Pool()
    {
        static SlotPool* const pool = new SlotPool(sizeof(Extra));
        return *pool;
    }
    static void* operator new(std::size_t size) { return Pool().AllocateSized(size); }
    static void operator delete(void* p, std::size_t size) noexcept { Pool().FreeSized(p, size); }
};

void* CQuarnWrkEvnt::operator new(std::size_t size)
{
    return EvntPool().AllocateSized(size);
}

// The constructors make nothing that can run out, so the event never has
// to be given back unconstructed.
void* CQuarnWrkEvnt::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CQuarnWrkEvnt::operator delete(void* p, std::size_t size) noexcept
{
    EvntPool().FreeSized(p, size);
}

void CQuarnWrkEvnt::GiveBackUnused()
{
    EvntPool().GiveBackEmptyRuns();
    Extra::Pool().GiveBackEmptyRuns();
    CQuarnWrkEvntOwnList::GiveBackEmptyBlocks();
}

CQuarnWrkEvnt::CQuarnWrkEvnt()
{
    Init();
}

CQuarnWrkEvnt::CQuarnWrkEvnt(CQuarnWrkBlk* pOwner, DWORD dwEvntNo)
{
    Init();
    m_ulEvntNo = dwEvntNo;
    m_pOwner = pOwner;
}

CQuarnWrkEvnt::~CQuarnWrkEvnt()
{
    // The work's entry is reset only when it stands for this very event: a
    // copy of an event (a condition entry) carries the same number and must
    // leave the original's entry alone.
    if (CQuarnWrk* pWrk = GetWrk()) {
        CQuarnWrkEvnt* pRegistered = nullptr;
        if (pWrk->GetEvntPos(m_ulEvntNo, &pRegistered) == 0 && pRegistered == this)
            pWrk->ResetEvntPos(m_ulEvntNo);
    }
    TakeHolders([this](CQuarnWrkEvntLink* pHolder) { pHolder->ForgetWrkEvnt(this); });
    ReleaseLinks();
}

CQuarnWrkEvnt::Extra& CQuarnWrkEvnt::Ext()
{
    if (!m_pExtra)
        m_pExtra = std::make_unique<Extra>();
    return *m_pExtra;
}

namespace {

// Out of the line of Res: a store is made once per event and run, and read
// several times per set and note.
[[gnu::noinline]] CQuarnWrkEvntRes& MakeRes(std::unique_ptr<CQuarnWrkEvntRes>& res)
{
    res = std::make_unique<CQuarnWrkEvntRes>();
    return *res;
}

} // namespace

CQuarnWrkEvntRes& CQuarnWrkEvnt::Res()
{
    return m_pRes ? *m_pRes : MakeRes(m_pRes);
}

const CQuarnWrkEvnt::Views& CQuarnWrkEvnt::GetViews() const
{
    if (!m_pExtra)
        m_pExtra = std::make_unique<Extra>();
    if (!m_pExtra->pViews)
        m_pExtra->pViews = std::make_unique<Views>(this);
    return *m_pExtra->pViews;
}

void CQuarnWrkEvnt::Init()
{
    ReleaseLinks();
    m_pOwner = nullptr;
    m_posEvnt = nullptr;
    m_byErrKind = 0;
    m_ulEvntNo = 0;
    StoreMeas(1, 1, 0);
    m_llTime = 0;
    m_llGateTime = 0;
    m_byStatus = m_byPost1 = m_byPost2 = m_byPost3 = m_byPost4 = 0;
    m_byMetaType = 0;
    CQuarnWrkEvntChanges::NoteBytes();
    m_pData.reset();
    m_dwDataLen = 0;
    // Every array but the records' exists, empty.
    m_pRes.reset();
    m_byArrays = static_cast<BYTE>(((1u << Res::kKindCount) - 1) & ~(1u << Res::kPrm));
    if (m_pExtra) {
        std::fill(std::begin(m_pExtra->noteInfo), std::end(m_pExtra->noteInfo), 0);
        m_pExtra->vceSet = m_pExtra->vceOtherBlk = m_pExtra->selVce = m_pExtra->graced = m_pExtra->pbWhiten = 0;
        m_pExtra->keyShift = 0;
        m_pExtra->seqEvntNo = kNoSeqEvntNo;
        m_pExtra->timeShift = 0;
    }
    m_bPartCopy = 0;
    m_pFngrInfo.reset();
    m_iCreate = 0;
}

void CQuarnWrkEvnt::CopyBytes(const CQuarnWrkEvnt& other)
{
    if (other.m_pData && other.m_dwDataLen > 0) {
        // Copied before our own bytes go, in case both are the same block.
        std::unique_ptr<BYTE[]> copy(new (std::nothrow) BYTE[other.m_dwDataLen]);
        DeleteGmem();
        if (copy) {
            std::memcpy(copy.get(), other.m_pData.get(), other.m_dwDataLen);
            m_pData = std::move(copy);
            m_dwDataLen = other.m_dwDataLen;
        }
    }
    m_byMetaType = other.m_byMetaType;
}

void CQuarnWrkEvnt::CopyFngr(const CQuarnWrkEvnt& other)
{
    if (other.m_pFngrInfo)
        SetFngrInfo(other.m_pFngrInfo.get());
    else
        DeleteFngrInfo();
}

// The host flags, as both copies take them.
void CQuarnWrkEvnt::CopyExtra(const CQuarnWrkEvnt& other)
{
    SetVceSet(other.GetVceSet());
    SetVceOtherBlk(other.GetVceOtherBlk());
    SetSelVce(other.GetSelVce());
    SetGraced(other.GetGraced());
    SetPbWhiten(other.GetPbWhiten());
    SetPartCopy(other.GetPartCopy());
}

CQuarnWrkEvnt& CQuarnWrkEvnt::operator=(const CQuarnWrkEvnt& other)
{
    if (this == &other)
        return *this;
    m_meas = other.m_meas;
    m_llTime = other.m_llTime;
    m_llGateTime = other.m_llGateTime;
    m_byStatus = other.m_byStatus;
    TimesChanged();
    m_byPost1 = other.m_byPost1;
    m_byPost2 = other.m_byPost2;
    m_byPost3 = other.m_byPost3;
    m_byPost4 = other.m_byPost4;
    CopyBytes(other);
    BytesChanged();
    RecreateArray<LONG>(Res::kExv, other);
    RecreateArray<LONG>(Res::kSearch, other);
    RecreateArray<double>(Res::kProb, other);
    RecreateArray<LONG>(Res::kOut, other);
    RecreateArray<LONG>(Res::kErr, other);
    RecreateArray<CExStringList>(Res::kText, other);
    CopyFngr(other);
    for (int i = 0; i < kNoteInfoCount; ++i)
        SetNoteInfo(i, other.GetNoteInfo(i));
    CopyExtra(other);
    CopyPrmExpsOf(other);
    SetSeqWrkEvnt(other.GetSeqWrkEvnt());
    m_iCreate = other.m_iCreate;
    SetChordFirstEvnt(other.GetChordFirstEvnt());
    SetTimeShift(other.GetTimeShift());
    SetKeyShift(other.GetKeyShift());
    SetProcWrkEvnt(other.GetProcWrkEvnt());
    // Chord members are added only to lists this event already has.
    const CQuarnWrkEvntList* pChord = GetChordEvntList();
    if (pChord && other.GetChordEvntList())
        for (CQuarnWrkEvnt* e : *other.GetChordEvntList())
            AddChordEvnt(e);
    const CQuarnWrkEvntList* pHarmo = GetHarmoEvntList();
    if (pHarmo && other.GetHarmoEvntList())
        for (CQuarnWrkEvnt* e : *other.GetHarmoEvntList())
            AddHarmoEvnt(e);
    return *this;
}

void CQuarnWrkEvnt::CopyForCore(const CQuarnWrkEvnt* pSrc)
{
    if (!pSrc || pSrc == this)
        return;
    m_meas = pSrc->m_meas;
    m_llTime = pSrc->m_llTime;
    m_llGateTime = pSrc->m_llGateTime;
    m_byStatus = pSrc->m_byStatus;
    TimesChanged();
    m_byPost1 = pSrc->m_byPost1;
    m_byPost2 = pSrc->m_byPost2;
    m_byPost3 = pSrc->m_byPost3;
    m_byPost4 = pSrc->m_byPost4;
    CopyBytes(*pSrc);
    BytesChanged();
    RecreateArray<LONG>(Res::kErr, *pSrc);
    CopyFngr(*pSrc);
    if (pSrc->m_pFngrInfo && pSrc->m_pFngrInfo->GetGen() != 0)
        CQuarnWrkUtil::SetFng(1);
    CopyExtra(*pSrc);
    CopyPrmExpsOf(*pSrc);
    SetSeqWrkEvnt(pSrc->GetSeqWrkEvnt());
    m_iCreate = pSrc->m_iCreate;
    SetProcWrkEvnt(pSrc->GetProcWrkEvnt() ? pSrc->GetProcWrkEvnt() : const_cast<CQuarnWrkEvnt*>(pSrc));
}

void CQuarnWrkEvnt::KeepForCore()
{
    // A new event has every array but the records', empty; its copy fills
    // the errors and the records.
    for (const int kind : {Res::kExv, Res::kSearch, Res::kProb, Res::kOut, Res::kText})
        NewArray(kind);
    if (!HasArray(Res::kErr))
        NewArray(Res::kErr);
    CreatePrmExpArray();
    if (m_pFngrInfo && m_pFngrInfo->GetGen() != 0)
        CQuarnWrkUtil::SetFng(1);
    ClearNoteInfo();
    ClearChordInfo();
    SetKeyShift(0);
    SetTimeShift(0);
    SetSeqEvntNo(kNoSeqEvntNo);
    m_byErrKind = 0;
}

int CQuarnWrkEvnt::RestoreProb(const CQuarnWrkEvnt* pSrc)
{
    if (!pSrc)
        return 1;
    RecreateArray<double>(Res::kProb, *pSrc);
    RecreateArray<LONG>(Res::kOut, *pSrc);
    RecreateArray<LONG>(Res::kErr, *pSrc);
    return 0;
}

void CQuarnWrkEvnt::AddTime(LONG delta)
{
    m_llTime = std::max<LONGLONG>(m_llTime + delta, 0);
    TimesChanged();
}

void CQuarnWrkEvnt::AddGateTime(LONG delta)
{
    m_llGateTime = std::max<LONGLONG>(m_llGateTime + delta, 0);
    TimesChanged();
}

// --- Bytes ---

int CQuarnWrkEvnt::CreateGmem(DWORD len)
{
    DeleteGmem();
    if (len == 0)
        return 0;
    m_pData.reset(new (std::nothrow) BYTE[len]());
    if (!m_pData)
        return 1;
    m_dwDataLen = len;
    return 0;
}

int CQuarnWrkEvnt::CopyGmem(const BYTE* pData, DWORD len)
{
    BytesChanged();
    if (len == 0)
        return 0;
    if (!m_pData || !pData)
        return 1;
    // Never beyond the block that CreateGmem made.
    const DWORD n = std::min(len, m_dwDataLen);
    std::memcpy(m_pData.get(), pData, n);
    m_dwDataLen = n;
    return 0;
}

void CQuarnWrkEvnt::DeleteGmem()
{
    // Also where CreateGmem starts.
    BytesChanged();
    if (!m_pData)
        return;
    m_pData.reset();
    m_byMetaType = 0;
    m_dwDataLen = 0;
}

DWORD CQuarnWrkEvnt::GetMeta(BYTE* pType, BYTE** ppData) const
{
    if (pType)
        *pType = m_byMetaType;
    if (ppData)
        *ppData = m_pData.get();
    return m_dwDataLen;
}

int CQuarnWrkEvnt::SetMeta(BYTE type, const BYTE* pData, DWORD len)
{
    // The source may be our own bytes: keep them until they are copied.
    std::unique_ptr<BYTE[]> old = std::move(m_pData);
    m_dwDataLen = 0;
    const int result = CreateGmem(len);
    m_byMetaType = type;
    if (result == 0)
        CopyGmem(pData, len);
    return result;
}

int CQuarnWrkEvnt::SetSys(const BYTE* pData, DWORD len)
{
    const bool hadBlock = m_pData != nullptr;
    std::unique_ptr<BYTE[]> old = std::move(m_pData);
    m_dwDataLen = 0;
    if (hadBlock)
        m_byMetaType = 0;
    const int result = CreateGmem(len);
    if (result == 0)
        CopyGmem(pData, len);
    return result;
}

DWORD CQuarnWrkEvnt::GetSys(BYTE** ppData) const
{
    if (ppData)
        *ppData = m_pData.get();
    return m_dwDataLen;
}

void CQuarnWrkEvnt::Get(_WRK_EVNT* pRec) const
{
    if (!pRec)
        return;
    pRec->Status = m_byStatus;
    pRec->Post1 = m_byPost1;
    pRec->Post2 = m_byPost2;
    pRec->Post3 = m_byPost3;
    pRec->Post4 = m_byPost4;
    m_meas.Get(&pRec->Meas, &pRec->Beat, &pRec->Tick);
    pRec->Time = m_llTime;
    pRec->GateTime = m_llGateTime;
    pRec->MetaType = m_byMetaType;
    pRec->DataLen = m_dwDataLen;
    pRec->Data = m_pData.get();
}

_WRK_EVNT CQuarnWrkEvnt::Get() const
{
    _WRK_EVNT rec;
    Get(&rec);
    return rec;
}

void CQuarnWrkEvnt::Set(const _WRK_EVNT& rec)
{
    StoreMeas(rec.Meas, rec.Beat, rec.Tick);
    m_llTime = rec.Time;
    m_llGateTime = rec.GateTime;
    m_byStatus = rec.Status;
    TimesChanged();
    m_byPost1 = rec.Post1;
    m_byPost2 = rec.Post2;
    m_byPost3 = rec.Post3;
    m_byPost4 = rec.Post4;
    m_byMetaType = rec.MetaType;
    BytesChanged();
    // The bytes are the event's own block: a record can hand back the block
    // and its length as Get gave them, but cannot make the event take over
    // a foreign pointer, which it would later free.
    if (rec.Data != m_pData.get()) {
        SetSys(rec.Data, rec.Data ? rec.DataLen : 0);
        m_byMetaType = rec.MetaType;
    } else if (m_pData) {
        m_dwDataLen = std::min(rec.DataLen, m_dwDataLen);
    }
}

// --- Time and measure ---

void CQuarnWrkEvnt::SetTime(LONGLONG time, int bCalcMeas)
{
    m_llTime = time;
    TimesChanged();
    if (bCalcMeas)
        SetMeas(time);
}

void CQuarnWrkEvnt::BytesChanged()
{
    CQuarnWrkEvntChanges::NoteBytes();
    if (m_pOwner)
        m_pOwner->EvntBytesChanged();
}

void CQuarnWrkEvnt::TimesChanged()
{
    CQuarnWrkEvntChanges::NoteEvnt();
    if (m_pOwner)
        m_pOwner->EvntTimesChanged(this);
}

void CQuarnWrkEvnt::GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const
{
    m_meas.Get(pMeas, pBeat, pTick);
}

CQuarnWrk* CQuarnWrkEvnt::GetWrk() const
{
    if (!m_pOwner || !m_pOwner->GetOwner())
        return nullptr;
    return m_pOwner->GetOwner()->GetOwner();
}

int CQuarnWrkEvnt::GetEvntMeas(LONGLONG time, ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const
{
    CQuarnWrk* pWrk = GetWrk();
    return pWrk ? pWrk->GetEvntMeas(time, pMeas, pBeat, pTick) : 1;
}

int CQuarnWrkEvnt::GetEvntTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* pTime) const
{
    CQuarnWrk* pWrk = GetWrk();
    return pWrk ? pWrk->GetEvntTime(meas, beat, tick, pTime) : 1;
}

int CQuarnWrkEvnt::GetWrkMeasBlk(CQuarnWrkBlk** ppBlk) const
{
    if (ppBlk)
        *ppBlk = GetWrkMeasBlk();
    return 1;
}

CQuarnWrkBlk* CQuarnWrkEvnt::GetWrkMeasBlk() const
{
    CQuarnWrk* pWrk = GetWrk();
    return pWrk ? pWrk->GetMeasBlk() : nullptr;
}

void CQuarnWrkEvnt::SetMeas(LONGLONG time)
{
    CQuarnWrkBlk* pMeasBlk = GetWrkMeasBlk();
    if (!pMeasBlk)
        return;
    if (m_pOwner == pMeasBlk && !(m_byStatus == 0xFF && m_byMetaType != 0x58))
        return;
    ULONG meas = 1, beat = 1, tick = 0;
    if (GetEvntMeas(time, &meas, &beat, &tick) == 0)
        StoreMeas(meas, beat, tick);
}

void CQuarnWrkEvnt::StoreMeas(ULONG meas, ULONG beat, ULONG tick)
{
    if (m_meas.GetMeas() != meas)
        CQuarnWrkEvntChanges::NoteEvnt();
    m_meas.Set(meas, beat, tick);
}

void CQuarnWrkEvnt::SetMeas(ULONG meas, ULONG beat, ULONG tick)
{
    StoreMeas(meas, beat, tick);
    CQuarnWrkBlk* pMeasBlk = GetWrkMeasBlk();
    if (!pMeasBlk)
        return;
    if (m_pOwner == pMeasBlk) {
        POSITION pos = pMeasBlk->Find(this);
        if (pos)
            CalcEvntTime(pos);
        return;
    }
    LONGLONG time = 0;
    if (GetEvntTime(meas, beat, tick, &time) != 0)
        time = 0;
    m_llTime = time;
    TimesChanged();
}

CQuarnWrkEvnt* CQuarnWrkEvnt::GetPrevBeatEvnt(CQuarnWrkBlk* pBlk, POSITION pos) const
{
    if (!pBlk || !pos)
        return nullptr;
    // Only a usable time signature governs; without one the 4/4 defaults do.
    pos = CQuarnWrkEvntOwnList::Prev(pos);
    while (pos) {
        CQuarnWrkEvnt* e = pBlk->GetPrev(pos);
        if (e && IsUsableBeatEvnt(e))
            return e;
    }
    return nullptr;
}

int CQuarnWrkEvnt::CalcEvntTime(POSITION& pos)
{
    CQuarnWrkBlk* pMeasBlk = GetWrkMeasBlk();
    if (!pMeasBlk)
        return 1;
    if (!pos)
        pos = pMeasBlk->GetHeadPos();
    if (!pos)
        return 1;
    int result = 1;
    while (pos) {
        CQuarnWrkEvnt* e = pMeasBlk->Get(pos);
        LONGLONG numerator = 4, beatLen = 480, refMeas = 1, refBeat = 1, refTick = 0, refTime = 0;
        if (const CQuarnWrkEvnt* pBeat = GetPrevBeatEvnt(pMeasBlk, pos)) {
            refTime = pBeat->GetTime();
            numerator = pBeat->GetData()[0];
            beatLen = QuarnMeasMath::TicksPerBeat(pBeat->GetData()[1]);
            ULONG m = 1, b = 1, k = 0;
            pBeat->GetMeas(&m, &b, &k);
            refMeas = m;
            refBeat = b;
            refTick = k;
        }
        result = 1;
        if (e) {
            ULONG m = 1, b = 1, k = 0;
            e->GetMeas(&m, &b, &k);
            const LONGLONG time = refTime + ((LONGLONG(m) - refMeas) * numerator + LONGLONG(b) - refBeat) * beatLen +
                                  LONGLONG(k) - refTick;
            e->SetTime(time, 1);
            result = 0;
        }
        pos = CQuarnWrkEvntOwnList::Next(pos);
    }
    return result;
}

// --- Per-rule-set results ---

// Array windows: they read the owner's store as it stands.
template <class T>
int CQuarnSlotArray<T>::GetSize() const
{
    const CQuarnWrkEvntRes* pRes = m_pOwner->m_pRes.get();
    return pRes ? static_cast<int>(pRes->GetSize(static_cast<Res::Kind>(m_byKind))) : 0;
}

template <class T>
T* CQuarnSlotArray<T>::GetAt(UINT n) const
{
    const CQuarnWrkEvntRes* pRes = m_pOwner->m_pRes.get();
    if (!pRes)
        return nullptr;
    if constexpr (std::is_same_v<T, double>)
        return pRes->GetProb(n);
    else if constexpr (std::is_same_v<T, CExStringList>)
        return pRes->GetText(n);
    else if constexpr (std::is_same_v<T, CQuarnPrmExp>)
        return pRes->GetPrm(n);
    else
        return pRes->GetLong(static_cast<Res::Kind>(m_byKind), n);
}

template <class T>
int CQuarnSlotArray<T>::GetExist() const
{
    const CQuarnWrkEvntRes* pRes = m_pOwner->m_pRes.get();
    return pRes ? pRes->GetExist(static_cast<Res::Kind>(m_byKind)) : 0;
}

template class CQuarnSlotArray<LONG>;
template class CQuarnSlotArray<double>;
template class CQuarnSlotArray<CExStringList>;
template class CQuarnSlotArray<CQuarnPrmExp>;

namespace {

template <class T>
T ReadValue(const CQuarnWrkEvntRes* pRes, Res::Kind kind, UINT n)
{
    if (!pRes)
        return T();
    if constexpr (std::is_same_v<T, double>) {
        const double* p = pRes->GetProb(n);
        return p ? *p : 0.0;
    } else {
        const LONG* p = pRes->GetLong(kind, n);
        return p ? *p : 0;
    }
}

} // namespace

// Stores a value into a sparse slot: a zero value leaves an empty slot
// empty; a slot once filled stays filled.
template <class T>
int CQuarnWrkEvnt::StoreNumber(int kind, UINT setNo, T value)
{
    if (!HasArray(kind))
        return 0;
    const auto k = static_cast<Res::Kind>(kind);
    CQuarnWrkEvntRes& res = Res();
    if (!res.GrowFor(k, setNo))
        return 0;
    if constexpr (std::is_same_v<T, double>) {
        const bool was = res.StoreProb(setNo, value);
        // The work's note index keeps which notes hold a probability
        // above 0.
        if (was != (value > 0))
            if (const CQuarnWrk* pWrk = GetWrk())
                pWrk->ProbChanged(this, setNo, value > 0);
    } else {
        if (value != 0 || res.GetLong(k, setNo))
            res.SetLong(k, setNo, value);
    }
    return 1;
}

LONG CQuarnWrkEvnt::GetExv(UINT setNo) const { return ReadValue<LONG>(m_pRes.get(), Res::kExv, setNo); }
int CQuarnWrkEvnt::SetExv(UINT setNo, LONG value) { return StoreNumber(Res::kExv, setNo, value); }
int CQuarnWrkEvnt::SetSearch(UINT setNo, LONG value) { return StoreNumber(Res::kSearch, setNo, value); }
int CQuarnWrkEvnt::SetProb(UINT setNo, double value) { return StoreNumber(Res::kProb, setNo, value); }
int CQuarnWrkEvnt::SetOut(UINT setNo, LONG value) { return StoreNumber(Res::kOut, setNo, value); }
int CQuarnWrkEvnt::SetErr(UINT setNo, LONG value) { return StoreNumber(Res::kErr, setNo, value); }

int CQuarnWrkEvnt::GetExpEvntList(UINT setNo, CExStringList** ppList) const
{
    return HandOut(GetExpEvntList(setNo), ppList);
}

CExStringList* CQuarnWrkEvnt::GetExpEvntList(UINT setNo) const
{
    return m_pRes ? m_pRes->GetText(setNo) : nullptr;
}

bool CQuarnWrkEvnt::HasExpEvntList(UINT setNo) const
{
    return m_pRes && m_pRes->HasText(setNo);
}

CExTextPack CQuarnWrkEvnt::TakeExpEvntList(UINT setNo)
{
    return m_pRes ? m_pRes->TakeText(setNo) : CExTextPack();
}

void CQuarnWrkEvnt::PrefetchStep(int stage, UINT setNo) const
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(CQuarnWrkEvnt, m_byArrays) < 64 && offsetof(CQuarnWrkEvnt, m_byPost3) == 64,
                  "a step's fields fill the event's first cache line");
    static_assert(sizeof(CQuarnWrkEvnt) == 128, "an event is two cache lines");
#pragma GCC diagnostic pop
    switch (stage) {
    case 0:
        // The first line only: a step reads nothing of the second.
        __builtin_prefetch(this);
        break;
    case 1:
        // Not for a null pointer: with no page behind it, the processor
        // walks the page tables again at every such fetch.
        if (m_pRes)
            __builtin_prefetch(m_pRes.get());
        if (m_pFngrInfo)
            __builtin_prefetch(m_pFngrInfo.get());
        if (m_posEvnt)
            __builtin_prefetch(m_posEvnt);
        break;
    default:
        if (m_pRes)
            m_pRes->PrefetchPlace(setNo);
        break;
    }
}

int CQuarnWrkEvnt::SetExpEvntList(UINT setNo, const CExStringList* pList)
{
    if (!pList)
        return 0;
    if (!HasArray(Res::kText))
        return 0;
    CQuarnWrkEvntRes& res = Res();
    if (!res.GrowFor(Res::kText, setNo))
        return 0;
    if (!res.HasText(setNo) && pList->empty())
        return 1;
    res.PutText(setNo, *pList);
    return 1;
}

int CQuarnWrkEvnt::SetExpEvntList(UINT setNo, CExStringList&& list)
{
    if (!HasArray(Res::kText))
        return 0;
    CQuarnWrkEvntRes& res = Res();
    if (!res.GrowFor(Res::kText, setNo))
        return 0;
    if (!res.HasText(setNo) && list.empty())
        return 1;
    res.PutText(setNo, list);
    list.clear();
    return 1;
}

CQuarnPrmExp* CQuarnWrkEvnt::GetPrmExpArray(UINT setNo) const
{
    return HasArray(Res::kPrm) && m_pRes ? m_pRes->GetPrm(setNo) : nullptr;
}

int CQuarnWrkEvnt::SetPrmExpArray(UINT setNo, std::unique_ptr<CQuarnPrmExp> pPrm)
{
    if (CreatePrmExpArray() != 0)
        return 1;
    CQuarnWrkEvntRes& res = Res();
    if (!res.GrowFor(Res::kPrm, setNo))
        return 1;
    res.SetPrm(setNo, std::move(pPrm));
    return 0;
}

int CQuarnWrkEvnt::CreatePrmExpArray()
{
    m_byArrays |= 1u << Res::kPrm;
    return 0;
}

int CQuarnWrkEvnt::GetPrmExpArraySize() const
{
    return HasArray(Res::kPrm) && m_pRes ? static_cast<int>(m_pRes->GetSize(Res::kPrm)) : 0;
}

// A missing array's kind has no slots, so each kind's size stands for its
// array as well.
void CQuarnWrkEvnt::AppendSetHeld(std::vector<CQuarnSetHeld>& held) const
{
    if (m_pRes)
        m_pRes->AppendHeld(held);
}

int CQuarnWrkEvnt::GetPrmExpArrayExist() const
{
    return HasArray(Res::kPrm) && m_pRes ? m_pRes->GetExist(Res::kPrm) : 0;
}

const CQuarnLongSlots* CQuarnWrkEvnt::GetExvArray() const
{
    return HasArray(Res::kExv) ? &GetViews().exv : nullptr;
}

const CQuarnLongSlots* CQuarnWrkEvnt::GetSearchArray() const
{
    return HasArray(Res::kSearch) ? &GetViews().search : nullptr;
}

const CQuarnDoubleSlots* CQuarnWrkEvnt::GetProbArray() const
{
    return HasArray(Res::kProb) ? &GetViews().prob : nullptr;
}

const CQuarnLongSlots* CQuarnWrkEvnt::GetOutArray() const
{
    return HasArray(Res::kOut) ? &GetViews().out : nullptr;
}

const CQuarnLongSlots* CQuarnWrkEvnt::GetErrArray() const
{
    return HasArray(Res::kErr) ? &GetViews().err : nullptr;
}

const CQuarnStrListSlots* CQuarnWrkEvnt::GetExpEvntListArray() const
{
    return HasArray(Res::kText) ? &GetViews().text : nullptr;
}

UINT CQuarnWrkEvnt::GetProbSize() const
{
    return HasArray(Res::kProb) && m_pRes ? m_pRes->GetSize(Res::kProb) : 0;
}

UINT CQuarnWrkEvnt::GetOutSize() const
{
    return HasArray(Res::kOut) && m_pRes ? m_pRes->GetSize(Res::kOut) : 0;
}

const CQuarnPrmExpSlots* CQuarnWrkEvnt::GetPrmExpSlots() const
{
    return HasArray(Res::kPrm) ? &GetViews().prm : nullptr;
}

int CQuarnWrkEvnt::GetOutArray(const CQuarnLongSlots** ppArray) const
{
    if (ppArray)
        *ppArray = GetOutArray();
    return HasArray(Res::kOut) ? 1 : 0;
}

void CQuarnWrkEvnt::NoteBulkChange(int kind) const
{
    // An event outside every block is in no index until it is placed, which
    // makes the index anew in any case.
    if (kind == Res::kProb && m_pOwner)
        CQuarnWrkEvntChanges::NoteProbs();
}

// Frees the kind's values; the array stays as it was (there or not).
int CQuarnWrkEvnt::ClearArray(int kind)
{
    if (!HasArray(kind))
        return 0;
    NoteBulkChange(kind);
    if (m_pRes)
        m_pRes->Clear(static_cast<Res::Kind>(kind));
    return 1;
}

void CQuarnWrkEvnt::NewArray(int kind)
{
    NoteBulkChange(kind);
    if (m_pRes)
        m_pRes->Clear(static_cast<Res::Kind>(kind));
    m_byArrays |= 1u << kind;
}

void CQuarnWrkEvnt::DeleteArray(int kind)
{
    NoteBulkChange(kind);
    if (m_pRes)
        m_pRes->Clear(static_cast<Res::Kind>(kind));
    m_byArrays &= ~(1u << kind);
}

// Gives the array the source's size with one new copy per filled slot;
// nothing without an own array or a source, or when both are one.
template <class T>
void CQuarnWrkEvnt::CopyArray(int kind, const CQuarnSlotArray<T>* pSrc)
{
    if (!HasArray(kind) || !pSrc || (pSrc->GetOwner() == this && pSrc->GetKind() == kind))
        return;
    const auto k = static_cast<Res::Kind>(kind);
    NoteBulkChange(kind);
    // Kinds lie apart in the store: clearing this one leaves a source of
    // another kind of this event as it was.
    const int size = pSrc->GetSize();
    // The source's filled slots, listed once: most of an event's slots are
    // empty, and asking each looks its row up in a table of its own. Copies
    // do not nest, so one list serves every copy.
    static std::vector<UINT> filled;
    filled.clear();
    if (const CQuarnWrkEvntRes* src = pSrc->GetOwner()->m_pRes.get())
        src->AppendFilled(static_cast<Res::Kind>(pSrc->GetKind()), filled);
    // An event without a store reads every kind empty already: a copy of
    // nothing leaves the store to the first value, as it does for an event
    // never written. Most copies are of events whose results have gone, and
    // each would make a store only to hold nothing.
    if (!m_pRes && size <= 0 && filled.empty())
        return;
    CQuarnWrkEvntRes& res = Res();
    res.Clear(k);
    if (size > 0)
        res.GrowFor(k, static_cast<UINT>(size - 1));
    for (const UINT n : filled) {
        const T* p = pSrc->GetAt(n);
        if (!p)
            continue;
        if constexpr (std::is_same_v<T, double>) {
            res.SetProb(n, *p);
        } else if constexpr (std::is_same_v<T, CExStringList>) {
            res.PutText(n, *p);
        } else if constexpr (std::is_same_v<T, CQuarnPrmExp>) {
            auto copy = std::make_unique<CQuarnPrmExp>();
            *copy = *p;
            res.SetPrm(n, std::move(copy));
        } else {
            res.SetLong(k, n, *p);
        }
    }
}

// A new array holding copies of the source's slots, when the source has one.
template <class T>
void CQuarnWrkEvnt::RecreateArray(int kind, const CQuarnWrkEvnt& src)
{
    if (!src.HasArray(kind) || &src == this)
        return;
    NewArray(kind);
    const CQuarnSlotArray<T> view(&src, static_cast<BYTE>(kind));
    CopyArray(kind, &view);
}

void CQuarnWrkEvnt::NewExvArray() { NewArray(Res::kExv); }
void CQuarnWrkEvnt::NewSearchArray() { NewArray(Res::kSearch); }
void CQuarnWrkEvnt::NewProbArray() { NewArray(Res::kProb); }
void CQuarnWrkEvnt::NewOutArray() { NewArray(Res::kOut); }
void CQuarnWrkEvnt::NewErrArray() { NewArray(Res::kErr); }
void CQuarnWrkEvnt::NewExpEvntListArray() { NewArray(Res::kText); }
int CQuarnWrkEvnt::ClearExvArray() { return ClearArray(Res::kExv); }
int CQuarnWrkEvnt::ClearSearchArray() { return ClearArray(Res::kSearch); }
int CQuarnWrkEvnt::ClearProbArray() { return ClearArray(Res::kProb); }
int CQuarnWrkEvnt::ClearOutArray() { return ClearArray(Res::kOut); }
int CQuarnWrkEvnt::ClearErrArray() { return ClearArray(Res::kErr); }
int CQuarnWrkEvnt::ClearExpEvntListArray() { return ClearArray(Res::kText); }
int CQuarnWrkEvnt::ClearPrmExpArray() { return ClearArray(Res::kPrm); }

// A kind without its array is left as it is, as ClearArray leaves it.
void CQuarnWrkEvnt::ClearResults()
{
    NoteBulkChange(Res::kProb);
    if (m_pRes)
        m_pRes->ClearKinds(m_byArrays);
}

void CQuarnWrkEvnt::DropResults()
{
    NoteBulkChange(Res::kProb);
    // A store that is gone reads as every kind empty, with no slots.
    m_pRes.reset();
}

void CQuarnWrkEvnt::DeleteExvArray() { DeleteArray(Res::kExv); }
void CQuarnWrkEvnt::DeleteSearchArray() { DeleteArray(Res::kSearch); }
void CQuarnWrkEvnt::DeleteProbArray() { DeleteArray(Res::kProb); }
void CQuarnWrkEvnt::DeleteOutArray() { DeleteArray(Res::kOut); }
void CQuarnWrkEvnt::DeleteErrArray() { DeleteArray(Res::kErr); }
void CQuarnWrkEvnt::DeleteExpEvntListArray() { DeleteArray(Res::kText); }
void CQuarnWrkEvnt::DeletePrmExpArray() { DeleteArray(Res::kPrm); }
void CQuarnWrkEvnt::CopyExvArray(const CQuarnLongSlots* pSrc) { CopyArray(Res::kExv, pSrc); }
void CQuarnWrkEvnt::CopySearchArray(const CQuarnLongSlots* pSrc) { CopyArray(Res::kSearch, pSrc); }
void CQuarnWrkEvnt::CopyProbArray(const CQuarnDoubleSlots* pSrc) { CopyArray(Res::kProb, pSrc); }
void CQuarnWrkEvnt::CopyOutArray(const CQuarnLongSlots* pSrc) { CopyArray(Res::kOut, pSrc); }
void CQuarnWrkEvnt::CopyErrArray(const CQuarnLongSlots* pSrc) { CopyArray(Res::kErr, pSrc); }
void CQuarnWrkEvnt::CopyExpEvntListArray(const CQuarnStrListSlots* pSrc) { CopyArray(Res::kText, pSrc); }

// The source's window is made here for the one copy: kept on the source,
// as GetPrmExpSlots keeps it, every event a copy reads would carry it on.
void CQuarnWrkEvnt::CopyPrmExpsOf(const CQuarnWrkEvnt& src)
{
    const CQuarnPrmExpSlots window(&src, Res::kPrm);
    CopyPrmExpArray(src.HasArray(Res::kPrm) ? &window : nullptr);
}

void CQuarnWrkEvnt::CopyPrmExpArray(const CQuarnPrmExpSlots* pSrc)
{
    CreatePrmExpArray();
    CopyArray(Res::kPrm, pSrc);
}

LONG CQuarnWrkEvnt::GetNoteInfo(int index) const
{
    return m_pExtra && index >= 0 && index < kNoteInfoCount ? m_pExtra->noteInfo[index] : 0;
}

int CQuarnWrkEvnt::SetNoteInfo(int index, LONG value)
{
    if (index < 0 || index >= kNoteInfoCount)
        return 1;
    if (m_pExtra || value != 0)
        Ext().noteInfo[index] = value;
    return 0;
}

int CQuarnWrkEvnt::ClearNoteInfo()
{
    if (m_pExtra)
        std::fill(std::begin(m_pExtra->noteInfo), std::end(m_pExtra->noteInfo), 0);
    return 1;
}

// --- Host flags and key shift (zero unless set) ---

#define VX_EXTRA_VALUE(Type, Get, Set, field)                                                                          \
    Type CQuarnWrkEvnt::Get() const { return m_pExtra ? m_pExtra->field : static_cast<Type>(0); }                     \
    void CQuarnWrkEvnt::Set(Type v)                                                                                    \
    {                                                                                                                  \
        if (m_pExtra || v != static_cast<Type>(0))                                                                     \
            Ext().field = v;                                                                                           \
    }
VX_EXTRA_VALUE(LONG, GetVceSet, SetVceSet, vceSet)
VX_EXTRA_VALUE(LONG, GetVceOtherBlk, SetVceOtherBlk, vceOtherBlk)
VX_EXTRA_VALUE(LONG, GetSelVce, SetSelVce, selVce)
VX_EXTRA_VALUE(LONG, GetGraced, SetGraced, graced)
VX_EXTRA_VALUE(LONG, GetPbWhiten, SetPbWhiten, pbWhiten)
VX_EXTRA_VALUE(signed char, GetKeyShift, SetKeyShift, keyShift)
#undef VX_EXTRA_VALUE

// --- Sequence number and time shift, kept in the rest ---

DWORD CQuarnWrkEvnt::GetSeqEvntNo() const { return m_pExtra ? m_pExtra->seqEvntNo : kNoSeqEvntNo; }

void CQuarnWrkEvnt::SetSeqEvntNo(DWORD no)
{
    if (m_pExtra || no != kNoSeqEvntNo)
        Ext().seqEvntNo = no;
}

LONGLONG CQuarnWrkEvnt::GetTimeShift() const { return m_pExtra ? m_pExtra->timeShift : 0; }

void CQuarnWrkEvnt::SetTimeShift(LONGLONG v)
{
    if (m_pExtra || v != 0)
        Ext().timeShift = v;
}

// --- Links ---

// The event's own two slots fill first; the rest only once both are taken,
// so that the order they came in is the order of the slots and the rest.
void CQuarnWrkEvnt::AttachLink(CQuarnWrkEvntLink* pHolder)
{
    if (!pHolder)
        return;
    for (CQuarnWrkEvntLink*& slot : m_apHolder)
        if (!slot) {
            slot = pHolder;
            return;
        }
    Ext().moreHolders.Add(pHolder);
}

// Removes the first entry of the holder, if any; the order of the rest stays.
void CQuarnWrkEvnt::DetachLink(CQuarnWrkEvntLink* pHolder)
{
    constexpr size_t kOwn = std::size(decltype(m_apHolder){});
    for (size_t i = 0; i < kOwn && m_apHolder[i]; ++i) {
        if (m_apHolder[i] != pHolder)
            continue;
        std::copy(m_apHolder + i + 1, m_apHolder + kOwn, m_apHolder + i);
        m_apHolder[kOwn - 1] = nullptr;
        if (m_pExtra && !m_pExtra->moreHolders.IsEmpty())
            m_apHolder[kOwn - 1] = m_pExtra->moreHolders.TakeFirst();
        return;
    }
    if (m_pExtra)
        m_pExtra->moreHolders.Remove(pHolder);
}

template <class Fn>
void CQuarnWrkEvnt::TakeHolders(Fn fn)
{
    CQuarnWrkEvntLink* own[std::size(decltype(m_apHolder){})];
    std::copy(std::begin(m_apHolder), std::end(m_apHolder), own);
    std::fill(std::begin(m_apHolder), std::end(m_apHolder), nullptr);
    std::vector<CQuarnWrkEvntLink*> more;
    if (m_pExtra)
        more = m_pExtra->moreHolders.TakeAll();
    for (CQuarnWrkEvntLink* pHolder : own)
        if (pHolder)
            fn(pHolder);
    for (CQuarnWrkEvntLink* pHolder : more)
        fn(pHolder);
}

void CQuarnWrkEvntLink::Hold(CQuarnWrkEvnt*& field, CQuarnWrkEvnt* pEvnt)
{
    if (field == pEvnt)
        return;
    // Held before it is pointed at: memory running out on the way leaves the
    // old pointer, which its event still knows of.
    if (pEvnt)
        pEvnt->AttachLink(this);
    if (field)
        field->DetachLink(this);
    field = pEvnt;
}

CQuarnWrkEvnt* CQuarnWrkEvnt::GetSeqWrkEvnt() const { return m_pExtra ? m_pExtra->pSeqWrkEvnt : nullptr; }
CQuarnWrkEvnt* CQuarnWrkEvnt::GetChordFirstEvnt() const { return m_pExtra ? m_pExtra->pChordFirstEvnt : nullptr; }

const CQuarnWrkEvntList* CQuarnWrkEvnt::GetChordEvntList() const
{
    return m_pExtra && m_pExtra->pChordList ? &m_pExtra->pChordList->List() : nullptr;
}

const CQuarnWrkEvntList* CQuarnWrkEvnt::GetHarmoEvntList() const
{
    return m_pExtra && m_pExtra->pHarmoList ? &m_pExtra->pHarmoList->List() : nullptr;
}

bool CQuarnWrkEvnt::HasHarmoEvnt(const CQuarnWrkEvnt* pEvnt) const
{
    return m_pExtra && m_pExtra->pHarmoList && m_pExtra->pHarmoList->Contains(pEvnt);
}

uint64_t CQuarnWrkEvnt::GetHarmoJoinFrom() const { return m_pExtra ? m_pExtra->harmoJoinFrom : 0; }

void CQuarnWrkEvnt::SetHarmoJoinFrom(uint64_t join)
{
    if (m_pExtra || join != 0)
        Ext().harmoJoinFrom = join;
}

void CQuarnWrkEvnt::SetSeqWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (m_pExtra || pEvnt)
        Hold(Ext().pSeqWrkEvnt, pEvnt);
}

void CQuarnWrkEvnt::SetChordFirstEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (m_pExtra || pEvnt)
        Hold(Ext().pChordFirstEvnt, pEvnt);
}

void CQuarnWrkEvnt::SetProcWrkEvnt(CQuarnWrkEvnt* pEvnt) { Hold(m_pProcWrkEvnt, pEvnt); }

void CQuarnWrkEvnt::AddChordEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return;
    Extra& x = Ext();
    if (!x.pChordList)
        x.pChordList = std::make_unique<CQuarnWrkEvntMembers>();
    JoinList(*x.pChordList, pEvnt);
}

void CQuarnWrkEvnt::AddHarmoEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return;
    Extra& x = Ext();
    if (!x.pHarmoList)
        x.pHarmoList = std::make_unique<CQuarnWrkEvntMembers>();
    else if (x.pHarmoList->Contains(pEvnt))
        return;
    JoinList(*x.pHarmoList, pEvnt);
}

// The event is held before it is listed: memory running out on the way
// leaves no list naming an event that would not tell it of its deletion.
void CQuarnWrkEvnt::JoinList(CQuarnWrkEvntMembers& list, CQuarnWrkEvnt* pEvnt)
{
    pEvnt->AttachLink(this);
    try {
        list.Add(pEvnt);
    } catch (...) {
        pEvnt->DetachLink(this);
        throw;
    }
}

void CQuarnWrkEvnt::ClearChordInfo()
{
    if (!m_pExtra)
        return;
    for (auto* pList : {m_pExtra->pChordList.get(), m_pExtra->pHarmoList.get()})
        if (pList)
            for (CQuarnWrkEvnt* e : pList->List())
                e->DetachLink(this);
    m_pExtra->pChordList.reset();
    m_pExtra->pHarmoList.reset();
    m_pExtra->harmoJoinFrom = 0;
    SetChordFirstEvnt(nullptr);
}

// Most events link to none: each part is let go of only where it is held.
void CQuarnWrkEvnt::ReleaseLinks()
{
    if (m_pProcWrkEvnt)
        SetProcWrkEvnt(nullptr);
    if (!m_pExtra)
        return;
    const Extra& x = *m_pExtra;
    if (x.pChordList || x.pHarmoList || x.pChordFirstEvnt)
        ClearChordInfo();
    if (x.pSeqWrkEvnt)
        SetSeqWrkEvnt(nullptr);
}

void CQuarnWrkEvnt::ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (m_pProcWrkEvnt == pEvnt)
        m_pProcWrkEvnt = nullptr;
    if (!m_pExtra)
        return;
    Extra& x = *m_pExtra;
    if (x.pSeqWrkEvnt == pEvnt)
        x.pSeqWrkEvnt = nullptr;
    if (x.pChordFirstEvnt == pEvnt)
        x.pChordFirstEvnt = nullptr;
    if (x.pChordList)
        x.pChordList->RemoveEvery(pEvnt);
    if (x.pHarmoList && x.pHarmoList->RemoveEvery(pEvnt))
        x.harmoJoinFrom = 0;
}

// --- Fingering ---

void CQuarnWrkEvnt::NewFngrInfo()
{
    m_pFngrInfo = std::make_unique<CQuarnFngrInfo>(0, 0, 0, 0);
}

void CQuarnWrkEvnt::DeleteFngrInfo()
{
    m_pFngrInfo.reset();
}

void CQuarnWrkEvnt::SetFngrInfo(LONG pos, BYTE gen, BYTE fng, signed char cho)
{
    if (!m_pFngrInfo)
        m_pFngrInfo = std::make_unique<CQuarnFngrInfo>();
    m_pFngrInfo->SetPos(pos);
    m_pFngrInfo->SetGen(gen);
    m_pFngrInfo->SetFng(fng);
    m_pFngrInfo->SetCho(cho);
}

void CQuarnWrkEvnt::SetFngrInfo(const CQuarnFngrInfo* pInfo)
{
    if (!pInfo)
        return;
    if (!m_pFngrInfo)
        m_pFngrInfo = std::make_unique<CQuarnFngrInfo>();
    *m_pFngrInfo = *pInfo;
}

void CQuarnWrkEvnt::SetOrgTrkID(DWORD id)
{
    if (m_pFngrInfo)
        m_pFngrInfo->SetOrgTrkID(id);
}

// --- Place in the work ---

int CQuarnWrkEvnt::GetOwner(CQuarnWrkBlk** ppBlk) const
{
    if (ppBlk)
        *ppBlk = m_pOwner;
    return 1;
}

void CQuarnWrkEvnt::GetPos(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt) const
{
    CQuarnWrkTrk* pTrack = m_pOwner ? m_pOwner->GetOwner() : nullptr;
    if (pTrk)
        *pTrk = pTrack ? pTrack->GetPosTrk() : nullptr;
    if (pBlk)
        *pBlk = m_pOwner ? m_pOwner->GetPosBlk() : nullptr;
    if (pEvnt)
        *pEvnt = m_posEvnt;
}

int CQuarnWrkEvnt::DeleteEvntPos()
{
    CQuarnWrk* pWrk = GetWrk();
    return pWrk ? pWrk->ResetEvntPos(m_ulEvntNo) : 1;
}

int CQuarnWrkEvnt::GetSelTrk() const
{
    CQuarnWrkTrk* pTrack = m_pOwner ? m_pOwner->GetOwner() : nullptr;
    return pTrack ? pTrack->GetSelTrk() : 0;
}

// --- Text ---

int CQuarnWrkEvnt::GetStrList(CExStringList& list, UINT setNo, int bValues) const
{
    // Listing refreshes the measure position from the time, as the work sees it.
    const_cast<CQuarnWrkEvnt*>(this)->SetMeas(m_llTime);
    CExString line = FormatC("w%u:%u/%u/%u", m_ulEvntNo, m_meas.GetMeas(), m_meas.GetBeat(), m_meas.GetTick());
    CExString keyword;
    if (int r = CQuarnWrkUtil::GetEvntStatus(m_byStatus, m_byMetaType, &keyword))
        return r;
    if (keyword == "META")
        keyword = "SysEx";
    line += ", " + keyword;
    CExStringList params;
    if (int r = CQuarnWrkUtil::GetEvntParam(this, &params))
        return r;
    for (const auto& param : params)
        line += ", " + param;
    if (bValues && setNo != kNoSetNo) {
        line += FormatC(", prob = %.9f", GetProb(setNo));
        line += FormatC(", err = %d", static_cast<int>(GetErr(setNo)));
        line += GetOut(setNo) ? ", out = 1" : ", out = 0";
    }
    list.push_back(std::move(line));
    return 0;
}

void CQuarnWrkEvnt::SetErrMsgList() const
{
    CExStringList lines;
    if (GetStrList(lines, kNoSetNo, 0) == 0 && !lines.empty())
        CQuarnErr::Set(5, lines.back(), "", "", "");
}

void CQuarnWrkEvnt::DispErrMsg(const CExString&, const CExString&, const CExString&, const CExString&) const {}
