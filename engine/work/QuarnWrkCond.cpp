#include "engine/work/QuarnWrkCond.h"

#include "engine/work/QuarnWrkUtil.h"

#include <new>

namespace {

// A new entry: a copy of the filed event with its owner block and number.
std::unique_ptr<CQuarnWrkEvnt> MakeEntry(const CQuarnWrkEvnt& src, CQuarnWrkBlk* pOwner)
{
    std::unique_ptr<CQuarnWrkEvnt> entry(new (std::nothrow) CQuarnWrkEvnt);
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
    if (entry)
        entry->SetOwner(nullptr);
}

} // namespace

CQuarnWrkCond::CQuarnWrkCond(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk) : m_pWrk(pWrk), m_pBlk(pBlk) {}

CQuarnWrkCond::~CQuarnWrkCond()
{
    Clear();
}

CQuarnWrkCond& CQuarnWrkCond::operator=(const CQuarnWrkCond& other)
{
    if (this == &other)
        return *this;
    m_pWrk = other.m_pWrk;
    const CQuarnWrkEvntOwnList* src[] = {&other.m_lstBeat, &other.m_lstMeter, &other.m_lstTempo, &other.m_lstPbRange,
                                         &other.m_lstExpr, &other.m_lstNote,  &other.m_lstVoice};
    CQuarnWrkEvntOwnList* dst[] = {&m_lstBeat, &m_lstMeter, &m_lstTempo, &m_lstPbRange,
                                   &m_lstExpr, &m_lstNote,  &m_lstVoice};
    for (int i = 0; i < 7; ++i) {
        ClearEvntList(dst[i]);
        CopyEvntList(src[i], dst[i], m_pBlk);
    }
    return *this;
}

void CQuarnWrkCond::Clear()
{
    for (auto* pList : {&m_lstBeat, &m_lstMeter, &m_lstTempo, &m_lstPbRange, &m_lstExpr, &m_lstNote, &m_lstVoice})
        ClearEvntList(pList);
}

int CQuarnWrkCond::GetEvntBeat(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstBeat, t, pp); }
int CQuarnWrkCond::GetEvntMeter(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstMeter, t, pp); }
int CQuarnWrkCond::GetEvntTempo(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstTempo, t, pp); }
int CQuarnWrkCond::GetEvntPbRange(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstPbRange, t, pp); }
int CQuarnWrkCond::GetEvntExpr(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstExpr, t, pp); }
int CQuarnWrkCond::GetEvntNote(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstNote, t, pp); }
int CQuarnWrkCond::GetEvntVoice(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetEvnt(&m_lstVoice, t, pp); }
int CQuarnWrkCond::GetNextEvntBeat(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstBeat, t, pp); }
int CQuarnWrkCond::GetNextEvntMeter(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstMeter, t, pp); }
int CQuarnWrkCond::GetNextEvntTempo(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstTempo, t, pp); }
int CQuarnWrkCond::GetNextEvntPbRange(LONGLONG t, CQuarnWrkEvnt** pp) const
{
    return GetNextEvnt(&m_lstPbRange, t, pp);
}
int CQuarnWrkCond::GetNextEvntExpr(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstExpr, t, pp); }
int CQuarnWrkCond::GetNextEvntNote(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstNote, t, pp); }
int CQuarnWrkCond::GetNextEvntVoice(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetNextEvnt(&m_lstVoice, t, pp); }
int CQuarnWrkCond::GetPrevEvntBeat(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstBeat, t, pp); }
int CQuarnWrkCond::GetPrevEvntMeter(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstMeter, t, pp); }
int CQuarnWrkCond::GetPrevEvntTempo(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstTempo, t, pp); }
int CQuarnWrkCond::GetPrevEvntPbRange(LONGLONG t, CQuarnWrkEvnt** pp) const
{
    return GetPrevEvnt(&m_lstPbRange, t, pp);
}
int CQuarnWrkCond::GetPrevEvntExpr(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstExpr, t, pp); }
int CQuarnWrkCond::GetPrevEvntNote(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstNote, t, pp); }
int CQuarnWrkCond::GetPrevEvntVoice(LONGLONG t, CQuarnWrkEvnt** pp) const { return GetPrevEvnt(&m_lstVoice, t, pp); }

int CQuarnWrkCond::SetEvntBeat(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstBeat, e); }
int CQuarnWrkCond::SetEvntMeter(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstMeter, e); }
int CQuarnWrkCond::SetEvntTempo(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstTempo, e); }
int CQuarnWrkCond::SetEvntPbRange(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstPbRange, e); }
int CQuarnWrkCond::SetEvntExpr(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstExpr, e); }
int CQuarnWrkCond::SetEvntNote(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstNote, e); }
int CQuarnWrkCond::SetEvntVoice(const CQuarnWrkEvnt* e) { return AddEvnt(&m_lstVoice, e); }

int CQuarnWrkCond::DelEvntBeat(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstBeat, from, to); }
int CQuarnWrkCond::DelEvntMeter(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstMeter, from, to); }
int CQuarnWrkCond::DelEvntTempo(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstTempo, from, to); }
int CQuarnWrkCond::DelEvntPbRange(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstPbRange, from, to); }
int CQuarnWrkCond::DelEvntExpr(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstExpr, from, to); }
int CQuarnWrkCond::DelEvntNote(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstNote, from, to); }
int CQuarnWrkCond::DelEvntVoice(LONGLONG from, LONGLONG to) { return DelEvnt(&m_lstVoice, from, to); }

int CQuarnWrkCond::ShiftEvntPbRange(LONGLONG from, LONGLONG to, short shift)
{
    // The packed RPN 0/0 entries carry the range in semitones in data byte 3.
    for (CQuarnWrkEvnt* e : m_lstPbRange) {
        if (e->GetStatus() != 0x20 || e->GetPost1() != 0 || e->GetPost2() != 0)
            continue;
        if (e->GetTime() < from || e->GetTime() > to)
            continue;
        const int v = e->GetPost3() + shift;
        e->SetPost3(static_cast<BYTE>(v < 0 ? 0 : (v > 127 ? 127 : v)));
    }
    return 0;
}

int CQuarnWrkCond::GetEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt)
{
    if (!pList)
        return 1;
    CQuarnWrkEvnt* pFound = nullptr;
    for (CQuarnWrkEvnt* e : *pList) {
        if (e->GetTime() > time)
            break;
        pFound = e;
        if (e->GetTime() == time)
            break;
    }
    if (!pFound)
        return 1;
    if (ppEvnt)
        *ppEvnt = pFound;
    return 0;
}

int CQuarnWrkCond::GetNextEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt)
{
    if (!pList)
        return 1;
    for (CQuarnWrkEvnt* e : *pList) {
        if (e->GetTime() > time) {
            if (ppEvnt)
                *ppEvnt = e;
            return 0;
        }
    }
    return 1;
}

int CQuarnWrkCond::GetPrevEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt)
{
    if (!pList)
        return 1;
    POSITION pos = pList->GetTailPosition();
    while (pos) {
        CQuarnWrkEvnt* e = pList->GetPrev(pos);
        if (e->GetTime() < time) {
            if (ppEvnt)
                *ppEvnt = e;
            return 0;
        }
    }
    return 1;
}

int CQuarnWrkCond::AddEvnt(CQuarnWrkEvntOwnList* pList, const CQuarnWrkEvnt* pEvnt)
{
    if (!pList || !pEvnt)
        return 1;
    const LONGLONG t = pEvnt->GetTime();
    POSITION pos = pList->GetTailPosition();
    while (pos) {
        const POSITION at = pos;
        CQuarnWrkEvnt* e = pList->GetPrev(pos);
        if (e->GetTime() == t) {
            // The new owner first: the copy tells its owner of the new
            // times, and the old one may be gone.
            e->SetOwner(pEvnt->GetOwner());
            *e = *pEvnt;
            e->SetEvntNo(pEvnt->GetEvntNo());
            return 0;
        }
        if (e->GetTime() < t) {
            auto entry = MakeEntry(*pEvnt, pEvnt->GetOwner());
            if (!entry)
                return 1;
            pList->InsertAfter(at, std::move(entry));
            return 0;
        }
    }
    auto entry = MakeEntry(*pEvnt, pEvnt->GetOwner());
    if (!entry)
        return 1;
    pList->AddHead(std::move(entry));
    return 0;
}

int CQuarnWrkCond::DelEvnt(CQuarnWrkEvntOwnList* pList, LONGLONG from, LONGLONG to)
{
    if (!pList)
        return 1;
    POSITION pos = pList->GetHeadPosition();
    while (pos) {
        const POSITION at = pos;
        CQuarnWrkEvnt* e = pList->GetNext(pos);
        if (e->GetTime() > to)
            break;
        if (e->GetTime() >= from)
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
    for (const CQuarnWrkEvnt* e : *pSrc)
        if (auto entry = MakeEntry(*e, pOwner ? pOwner : e->GetOwner()))
            pDst->AddTail(std::move(entry));
}
