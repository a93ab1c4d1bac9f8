#include "engine/work/QuarnWrkEvnt.h"

#include "engine/work/QuarnHandOut.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Stores a value into a sparse slot: a zero value leaves an empty slot
// empty; a slot once filled stays filled.
template <class T>
int StoreSlot(CQuarnSlotArray<T>* pArray, UINT setNo, const T& value)
{
    if (!pArray || !pArray->GrowFor(setNo))
        return 0;
    if (value != T() || pArray->IsFilled(setNo))
        pArray->Fill(setNo, value);
    return 1;
}

template <class T>
T ReadSlot(const CQuarnSlotArray<T>* pArray, UINT setNo)
{
    const T* p = pArray ? pArray->GetAt(setNo) : nullptr;
    return p ? *p : T();
}

template <class T>
int ClearSlots(CQuarnSlotArray<T>* pArray)
{
    if (!pArray)
        return 0;
    pArray->Clear();
    return 1;
}

template <class T>
std::unique_ptr<T> CopyValue(const T& v)
{
    return std::make_unique<T>(v);
}

// Expression lines are copied without their empty lines.
std::unique_ptr<CExStringList> CopyValue(const CExStringList& v)
{
    auto lines = std::make_unique<CExStringList>();
    for (const auto& line : v)
        if (!line.empty())
            lines->push_back(line);
    return lines;
}

template <class T>
void CopySlots(CQuarnSlotArray<T>* pArray, const CQuarnSlotArray<T>* pSrc)
{
    if (pArray && pSrc && pArray != pSrc)
        pArray->CopyFrom(*pSrc, [](const T& v) { return CopyValue(v); });
}

// A new array holding copies of the source's slots, when the source has one.
template <class T>
void Recreate(std::optional<CQuarnSlotArray<T>>& mine, const std::optional<CQuarnSlotArray<T>>& theirs)
{
    if (!theirs || &mine == &theirs)
        return;
    mine.emplace();
    CopySlots(&*mine, &*theirs);
}

// A time signature with its two leading data bytes present.
bool IsUsableBeat(const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0xFF && e->GetMetaType() == 0x58 && e->GetData() && e->GetDataLen() >= 2;
}

} // namespace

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
    std::vector<CQuarnWrkEvntLink*> holders;
    holders.swap(m_links);
    for (CQuarnWrkEvntLink* pHolder : holders)
        pHolder->ForgetWrkEvnt(this);
    ReleaseLinks();
}

void CQuarnWrkEvnt::Init()
{
    ReleaseLinks();
    m_pOwner = nullptr;
    m_posEvnt = nullptr;
    m_byErrKind = 0;
    m_ulEvntNo = 0;
    m_pMeas.emplace(1, 1, 0);
    m_llTime = 0;
    m_llGateTime = 0;
    m_byStatus = m_byPost1 = m_byPost2 = m_byPost3 = m_byPost4 = 0;
    m_byMetaType = 0;
    m_pData.reset();
    m_dwDataLen = 0;
    NewExvArray();
    NewSearchArray();
    NewProbArray();
    NewOutArray();
    NewErrArray();
    NewExpEvntListArray();
    std::fill(std::begin(m_aNoteInfo), std::end(m_aNoteInfo), 0);
    m_pPrmExp.reset();
    m_pFngrInfo.reset();
    m_iVceSet = m_iVceOtherBlk = m_iSelVce = m_iGraced = m_iPbWhiten = 0;
    m_ulSeqEvntNo = kNoSeqEvntNo;
    m_iCreate = 0;
    m_llTimeShift = 0;
    m_cKeyShift = 0;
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

CQuarnWrkEvnt& CQuarnWrkEvnt::operator=(const CQuarnWrkEvnt& other)
{
    if (this == &other)
        return *this;
    if (other.m_pMeas && m_pMeas)
        *m_pMeas = *other.m_pMeas;
    m_llTime = other.m_llTime;
    m_llGateTime = other.m_llGateTime;
    m_byStatus = other.m_byStatus;
    m_byPost1 = other.m_byPost1;
    m_byPost2 = other.m_byPost2;
    m_byPost3 = other.m_byPost3;
    m_byPost4 = other.m_byPost4;
    CopyBytes(other);
    Recreate(m_pExv, other.m_pExv);
    Recreate(m_pSearch, other.m_pSearch);
    Recreate(m_pProb, other.m_pProb);
    Recreate(m_pOut, other.m_pOut);
    Recreate(m_pErr, other.m_pErr);
    Recreate(m_pExpEvntList, other.m_pExpEvntList);
    CopyFngr(other);
    std::copy(std::begin(other.m_aNoteInfo), std::end(other.m_aNoteInfo), std::begin(m_aNoteInfo));
    m_iVceSet = other.m_iVceSet;
    m_iVceOtherBlk = other.m_iVceOtherBlk;
    m_iSelVce = other.m_iSelVce;
    m_iGraced = other.m_iGraced;
    m_iPbWhiten = other.m_iPbWhiten;
    CopyPrmExpArray(other.m_pPrmExp.get());
    SetSeqWrkEvnt(other.m_pSeqWrkEvnt);
    m_iCreate = other.m_iCreate;
    SetChordFirstEvnt(other.m_pChordFirstEvnt);
    m_llTimeShift = other.m_llTimeShift;
    m_cKeyShift = other.m_cKeyShift;
    SetProcWrkEvnt(other.m_pProcWrkEvnt);
    if (m_pChordList && other.m_pChordList)
        for (CQuarnWrkEvnt* e : *other.m_pChordList)
            AddChordEvnt(e);
    if (m_pHarmoList && other.m_pHarmoList)
        for (CQuarnWrkEvnt* e : *other.m_pHarmoList)
            AddHarmoEvnt(e);
    return *this;
}

void CQuarnWrkEvnt::CopyForCore(const CQuarnWrkEvnt* pSrc)
{
    if (!pSrc || pSrc == this)
        return;
    if (pSrc->m_pMeas && m_pMeas)
        *m_pMeas = *pSrc->m_pMeas;
    m_llTime = pSrc->m_llTime;
    m_llGateTime = pSrc->m_llGateTime;
    m_byStatus = pSrc->m_byStatus;
    m_byPost1 = pSrc->m_byPost1;
    m_byPost2 = pSrc->m_byPost2;
    m_byPost3 = pSrc->m_byPost3;
    m_byPost4 = pSrc->m_byPost4;
    CopyBytes(*pSrc);
    Recreate(m_pErr, pSrc->m_pErr);
    CopyFngr(*pSrc);
    if (pSrc->m_pFngrInfo && pSrc->m_pFngrInfo->GetGen() != 0)
        CQuarnWrkUtil::SetFng(1);
    m_iVceSet = pSrc->m_iVceSet;
    m_iVceOtherBlk = pSrc->m_iVceOtherBlk;
    m_iSelVce = pSrc->m_iSelVce;
    m_iGraced = pSrc->m_iGraced;
    m_iPbWhiten = pSrc->m_iPbWhiten;
    CopyPrmExpArray(pSrc->m_pPrmExp.get());
    SetSeqWrkEvnt(pSrc->m_pSeqWrkEvnt);
    m_iCreate = pSrc->m_iCreate;
    SetProcWrkEvnt(pSrc->m_pProcWrkEvnt ? pSrc->m_pProcWrkEvnt : const_cast<CQuarnWrkEvnt*>(pSrc));
}

int CQuarnWrkEvnt::RestoreProb(const CQuarnWrkEvnt* pSrc)
{
    if (!pSrc)
        return 1;
    Recreate(m_pProb, pSrc->m_pProb);
    Recreate(m_pOut, pSrc->m_pOut);
    Recreate(m_pErr, pSrc->m_pErr);
    return 0;
}

void CQuarnWrkEvnt::AddTime(LONG delta)
{
    m_llTime = std::max<LONGLONG>(m_llTime + delta, 0);
}

void CQuarnWrkEvnt::AddGateTime(LONG delta)
{
    m_llGateTime = std::max<LONGLONG>(m_llGateTime + delta, 0);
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
    if (m_pMeas)
        m_pMeas->Get(&pRec->Meas, &pRec->Beat, &pRec->Tick);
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
    if (m_pMeas)
        m_pMeas->Set(rec.Meas, rec.Beat, rec.Tick);
    m_llTime = rec.Time;
    m_llGateTime = rec.GateTime;
    m_byStatus = rec.Status;
    m_byPost1 = rec.Post1;
    m_byPost2 = rec.Post2;
    m_byPost3 = rec.Post3;
    m_byPost4 = rec.Post4;
    m_byMetaType = rec.MetaType;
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
    if (bCalcMeas)
        SetMeas(time);
}

void CQuarnWrkEvnt::GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const
{
    if (m_pMeas)
        m_pMeas->Get(pMeas, pBeat, pTick);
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
    if (!m_pMeas || !pMeasBlk)
        return;
    if (m_pOwner == pMeasBlk && !(m_byStatus == 0xFF && m_byMetaType != 0x58))
        return;
    ULONG meas = 1, beat = 1, tick = 0;
    if (GetEvntMeas(time, &meas, &beat, &tick) == 0)
        m_pMeas->Set(meas, beat, tick);
}

void CQuarnWrkEvnt::SetMeas(ULONG meas, ULONG beat, ULONG tick)
{
    if (!m_pMeas)
        return;
    m_pMeas->Set(meas, beat, tick);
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
}

CQuarnWrkEvnt* CQuarnWrkEvnt::GetPrevBeatEvnt(CQuarnWrkBlk* pBlk, POSITION pos) const
{
    if (!pBlk || !pos)
        return nullptr;
    // Only a usable time signature governs; without one the 4/4 defaults do.
    pos = CQuarnWrkEvntOwnList::Prev(pos);
    while (pos) {
        CQuarnWrkEvnt* e = pBlk->GetPrev(pos);
        if (e && IsUsableBeat(e))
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

LONG CQuarnWrkEvnt::GetExv(UINT setNo) const { return ReadSlot(InPlace(m_pExv), setNo); }
LONG CQuarnWrkEvnt::GetSearch(UINT setNo) const { return ReadSlot(InPlace(m_pSearch), setNo); }
double CQuarnWrkEvnt::GetProb(UINT setNo) const { return ReadSlot(InPlace(m_pProb), setNo); }
LONG CQuarnWrkEvnt::GetOut(UINT setNo) const { return ReadSlot(InPlace(m_pOut), setNo); }
LONG CQuarnWrkEvnt::GetErr(UINT setNo) const { return ReadSlot(InPlace(m_pErr), setNo); }
int CQuarnWrkEvnt::SetExv(UINT setNo, LONG value) { return StoreSlot(InPlace(m_pExv), setNo, value); }
int CQuarnWrkEvnt::SetSearch(UINT setNo, LONG value) { return StoreSlot(InPlace(m_pSearch), setNo, value); }
int CQuarnWrkEvnt::SetProb(UINT setNo, double value) { return StoreSlot(InPlace(m_pProb), setNo, value); }
int CQuarnWrkEvnt::SetOut(UINT setNo, LONG value) { return StoreSlot(InPlace(m_pOut), setNo, value); }
int CQuarnWrkEvnt::SetErr(UINT setNo, LONG value) { return StoreSlot(InPlace(m_pErr), setNo, value); }

int CQuarnWrkEvnt::GetExpEvntList(UINT setNo, CExStringList** ppList) const
{
    return HandOut(GetExpEvntList(setNo), ppList);
}

CExStringList* CQuarnWrkEvnt::GetExpEvntList(UINT setNo) const
{
    return m_pExpEvntList ? m_pExpEvntList->GetAt(setNo) : nullptr;
}

int CQuarnWrkEvnt::SetExpEvntList(UINT setNo, const CExStringList* pList)
{
    if (!m_pExpEvntList || !pList || !m_pExpEvntList->GrowFor(setNo))
        return 0;
    auto& slot = m_pExpEvntList->Slot(setNo);
    if (!slot && pList->empty())
        return 1;
    slot = CopyValue(*pList);
    return 1;
}

int CQuarnWrkEvnt::SetExpEvntList(UINT setNo, CExStringList&& list)
{
    if (!m_pExpEvntList || !m_pExpEvntList->GrowFor(setNo))
        return 0;
    auto& slot = m_pExpEvntList->Slot(setNo);
    if (!slot && list.empty())
        return 1;
    std::erase_if(list, [](const CExString& line) { return line.empty(); });
    slot = std::make_unique<CExStringList>(std::move(list));
    return 1;
}

CQuarnPrmExp* CQuarnWrkEvnt::GetPrmExpArray(UINT setNo) const
{
    return m_pPrmExp ? m_pPrmExp->GetAt(setNo) : nullptr;
}

int CQuarnWrkEvnt::SetPrmExpArray(UINT setNo, std::unique_ptr<CQuarnPrmExp> pPrm)
{
    if (CreatePrmExpArray() != 0 || !m_pPrmExp->GrowFor(setNo))
        return 1;
    m_pPrmExp->Slot(setNo) = std::move(pPrm);
    return 0;
}

int CQuarnWrkEvnt::CreatePrmExpArray()
{
    if (!m_pPrmExp)
        m_pPrmExp.reset(new (std::nothrow) CQuarnPrmExpSlots);
    return m_pPrmExp ? 0 : 1;
}

int CQuarnWrkEvnt::GetPrmExpArraySize() const { return m_pPrmExp ? m_pPrmExp->GetSize() : 0; }
int CQuarnWrkEvnt::GetPrmExpArrayExist() const { return m_pPrmExp ? m_pPrmExp->GetExist() : 0; }

int CQuarnWrkEvnt::GetOutArray(const CQuarnLongSlots** ppArray) const
{
    if (ppArray)
        *ppArray = InPlace(m_pOut);
    return m_pOut ? 1 : 0;
}

void CQuarnWrkEvnt::NewExvArray() { m_pExv.emplace(); }
void CQuarnWrkEvnt::NewSearchArray() { m_pSearch.emplace(); }
void CQuarnWrkEvnt::NewProbArray() { m_pProb.emplace(); }
void CQuarnWrkEvnt::NewOutArray() { m_pOut.emplace(); }
void CQuarnWrkEvnt::NewErrArray() { m_pErr.emplace(); }
void CQuarnWrkEvnt::NewExpEvntListArray() { m_pExpEvntList.emplace(); }
int CQuarnWrkEvnt::ClearExvArray() { return ClearSlots(InPlace(m_pExv)); }
int CQuarnWrkEvnt::ClearSearchArray() { return ClearSlots(InPlace(m_pSearch)); }
int CQuarnWrkEvnt::ClearProbArray() { return ClearSlots(InPlace(m_pProb)); }
int CQuarnWrkEvnt::ClearOutArray() { return ClearSlots(InPlace(m_pOut)); }
int CQuarnWrkEvnt::ClearErrArray() { return ClearSlots(InPlace(m_pErr)); }
int CQuarnWrkEvnt::ClearExpEvntListArray() { return ClearSlots(InPlace(m_pExpEvntList)); }
int CQuarnWrkEvnt::ClearPrmExpArray() { return ClearSlots(m_pPrmExp.get()); }
void CQuarnWrkEvnt::DeleteExvArray() { m_pExv.reset(); }
void CQuarnWrkEvnt::DeleteSearchArray() { m_pSearch.reset(); }
void CQuarnWrkEvnt::DeleteProbArray() { m_pProb.reset(); }
void CQuarnWrkEvnt::DeleteOutArray() { m_pOut.reset(); }
void CQuarnWrkEvnt::DeleteErrArray() { m_pErr.reset(); }
void CQuarnWrkEvnt::DeleteExpEvntListArray() { m_pExpEvntList.reset(); }
void CQuarnWrkEvnt::DeletePrmExpArray() { m_pPrmExp.reset(); }
void CQuarnWrkEvnt::CopyExvArray(const CQuarnLongSlots* pSrc) { CopySlots(InPlace(m_pExv), pSrc); }
void CQuarnWrkEvnt::CopySearchArray(const CQuarnLongSlots* pSrc) { CopySlots(InPlace(m_pSearch), pSrc); }
void CQuarnWrkEvnt::CopyProbArray(const CQuarnDoubleSlots* pSrc) { CopySlots(InPlace(m_pProb), pSrc); }
void CQuarnWrkEvnt::CopyOutArray(const CQuarnLongSlots* pSrc) { CopySlots(InPlace(m_pOut), pSrc); }
void CQuarnWrkEvnt::CopyErrArray(const CQuarnLongSlots* pSrc) { CopySlots(InPlace(m_pErr), pSrc); }
void CQuarnWrkEvnt::CopyExpEvntListArray(const CQuarnStrListSlots* pSrc) { CopySlots(InPlace(m_pExpEvntList), pSrc); }

void CQuarnWrkEvnt::CopyPrmExpArray(const CQuarnPrmExpSlots* pSrc)
{
    if (CreatePrmExpArray() != 0 || !pSrc || pSrc == m_pPrmExp.get())
        return;
    m_pPrmExp->CopyFrom(*pSrc, [](const CQuarnPrmExp& v) {
        auto p = std::make_unique<CQuarnPrmExp>();
        *p = v;
        return p;
    });
}

LONG CQuarnWrkEvnt::GetNoteInfo(int index) const
{
    return index >= 0 && index < kNoteInfoCount ? m_aNoteInfo[index] : 0;
}

int CQuarnWrkEvnt::SetNoteInfo(int index, LONG value)
{
    if (index < 0 || index >= kNoteInfoCount)
        return 1;
    m_aNoteInfo[index] = value;
    return 0;
}

int CQuarnWrkEvnt::ClearNoteInfo()
{
    std::fill(std::begin(m_aNoteInfo), std::end(m_aNoteInfo), 0);
    return 1;
}

// --- Links ---

void CQuarnWrkEvnt::AttachLink(CQuarnWrkEvntLink* pHolder)
{
    if (pHolder)
        m_links.push_back(pHolder);
}

void CQuarnWrkEvnt::DetachLink(CQuarnWrkEvntLink* pHolder)
{
    auto it = std::find(m_links.begin(), m_links.end(), pHolder);
    if (it != m_links.end())
        m_links.erase(it);
}

void CQuarnWrkEvntLink::Hold(CQuarnWrkEvnt*& field, CQuarnWrkEvnt* pEvnt)
{
    if (field == pEvnt)
        return;
    if (field)
        field->DetachLink(this);
    field = pEvnt;
    if (pEvnt)
        pEvnt->AttachLink(this);
}

void CQuarnWrkEvnt::SetSeqWrkEvnt(CQuarnWrkEvnt* pEvnt) { Hold(m_pSeqWrkEvnt, pEvnt); }
void CQuarnWrkEvnt::SetChordFirstEvnt(CQuarnWrkEvnt* pEvnt) { Hold(m_pChordFirstEvnt, pEvnt); }
void CQuarnWrkEvnt::SetProcWrkEvnt(CQuarnWrkEvnt* pEvnt) { Hold(m_pProcWrkEvnt, pEvnt); }

void CQuarnWrkEvnt::AddChordEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return;
    if (!m_pChordList)
        m_pChordList = std::make_unique<CQuarnWrkEvntList>();
    m_pChordList->AddTail(pEvnt);
    pEvnt->AttachLink(this);
}

void CQuarnWrkEvnt::AddHarmoEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return;
    if (!m_pHarmoList)
        m_pHarmoList = std::make_unique<CQuarnWrkEvntList>();
    if (m_pHarmoList->Find(pEvnt))
        return;
    m_pHarmoList->AddTail(pEvnt);
    pEvnt->AttachLink(this);
}

void CQuarnWrkEvnt::ClearChordInfo()
{
    for (auto* pList : {m_pChordList.get(), m_pHarmoList.get()})
        if (pList)
            for (CQuarnWrkEvnt* e : *pList)
                e->DetachLink(this);
    m_pChordList.reset();
    m_pHarmoList.reset();
    SetChordFirstEvnt(nullptr);
}

void CQuarnWrkEvnt::ReleaseLinks()
{
    ClearChordInfo();
    SetSeqWrkEvnt(nullptr);
    SetProcWrkEvnt(nullptr);
}

void CQuarnWrkEvnt::ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (m_pSeqWrkEvnt == pEvnt)
        m_pSeqWrkEvnt = nullptr;
    if (m_pChordFirstEvnt == pEvnt)
        m_pChordFirstEvnt = nullptr;
    if (m_pProcWrkEvnt == pEvnt)
        m_pProcWrkEvnt = nullptr;
    for (auto* pList : {m_pChordList.get(), m_pHarmoList.get()}) {
        if (!pList)
            continue;
        POSITION pos = pList->GetHeadPosition();
        while (pos) {
            const POSITION at = pos;
            if (pList->GetNext(pos) == pEvnt)
                pList->RemoveAt(at);
        }
    }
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
    if (!m_pMeas)
        return 1;
    // Listing refreshes the measure position from the time, as the work sees it.
    const_cast<CQuarnWrkEvnt*>(this)->SetMeas(m_llTime);
    CExString line = FormatC("w%u:%u/%u/%u", m_ulEvntNo, m_pMeas->GetMeas(), m_pMeas->GetBeat(), m_pMeas->GetTick());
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
