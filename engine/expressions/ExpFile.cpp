/*
 * Loads library files and finds the place in the song where their events go. The passes share one
 * chain: mid work block 0, then its work, then the file's events, then the time of a measure
 * position, and a failing step ends the chain with a nonzero code. The curve helpers look up or
 * delete the events of one kind around a time in a block. The free insertion runs the whole chain
 * itself and stores the loaded events at the time found.
 */
#include "engine/expressions/ExpFile.h"

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <vector>

// --- Library file ---

CQuarnExpFile::CQuarnExpFile(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc, const char* fileName)
    : CQuarnExpMatched(pOwner, evntNo, pSrc), m_strFileName(fileName)
{
}

// Answers 1 with or without a target, so the code does not tell whether a name was stored.
int CQuarnExpFile::GetFileName(CExString* pName) const
{
    if (pName)
        *pName = m_strFileName;
    return 1;
}

CExString CQuarnExpFile::GetPathName() const { return CQuarnUtil::GetLibFullPath(m_strFileName); }

int CQuarnExpFile::LoadLibFile(const CExString& fileName, CQuarnFileIO* pIO, const CQuarnWrkEvntOwnList** ppList)
{
    // The reader resolves the name; the resolver says why when it finds
    // nothing, the reader when it cannot read what was found.
    CQuarnWrkEvntOwnList* list = nullptr;
    // Loading goes into a local pointer, so the caller's list pointer is untouched when this
    // fails.
    if (!pIO || !ppList || CQuarnWrkUtil::LoadFileSmf(pIO, CQuarnUtil::GetLibFullPath(fileName), &list))
        return 1;
    *ppList = list;
    return 0;
}

int CQuarnExpFile::LoadForMidWrkBlk(CQuarnFileIO* pIO, CQuarnWrkBlk** ppBlk, CQuarnWrk** ppWrk,
                                    const CQuarnWrkEvntOwnList** ppList) const
{
    *ppBlk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    *ppWrk = *ppBlk ? (*ppBlk)->GetWrk() : nullptr;
    // The file is loaded only once there is a work to put it in. On failure the block and work
    // pointers have already been overwritten, the list pointer has not.
    return *ppWrk ? LoadLibFile(pIO, ppList) : 1;
}

int CQuarnExpFile::Reported(int code, const char* function)
{
    if (code)
        ReportStage1("音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集中にｴﾗｰが発生しました。", function);
    // The code passes through unchanged, so a pass can wrap its whole operation in one return
    // statement.
    return code;
}

// --- Range on the song ---

CQuarnExpFileSmf::CQuarnExpFileSmf(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc,
                                   const char* fileName, BYTE type, const CQuarnMeas* pMeas, const CQuarnMeas* pEndMeas)
    : CQuarnExpFile(pOwner, evntNo, pSrc, fileName), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
    if (pEndMeas)
        m_endMeas = *pEndMeas;
    // BeginMeasRange accepts only the event types set by the two constructors, and the type tells
    // a pass whether EndMeas or TimeW gives the end.
    SetEvntType(kTypeMeas);
}

CQuarnExpFileSmf::CQuarnExpFileSmf(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc,
                                   const char* fileName, BYTE type, const CQuarnMeas* pMeas, DWORD timeW)
    : CQuarnExpFile(pOwner, evntNo, pSrc, fileName), m_byType(type), m_ulTimeW(timeW)
{
    if (pMeas)
        m_meas = *pMeas;
    SetEvntType(kTypeTime);
}

int CQuarnExpFileSmf::BeginMeasRange(CQuarnFileIO* pIO, MeasStart* pOut) const
{
    // Tested before loading, so another event type costs no file access.
    if (GetEvntType() != kTypeMeas && GetEvntType() != kTypeTime)
        return 1;
    if (LoadForMidWrkBlk(pIO, &pOut->blk, &pOut->wrk, &pOut->file))
        return 1;
    return CQuarnWrkUtil::GetTime(pOut->wrk, 0, &m_meas, &pOut->time);
}

// --- Curves ---

namespace {

bool IsKind(const CQuarnWrkEvnt* e, BYTE status, BYTE cc)
{
    // The controller number counts only for control changes; for a pitch bend cc is ignored.
    return e->GetStatus() == status && (status != 0xB0 || e->GetPost1() == cc);
}

} // namespace

LONG CQuarnExpFileSmfCont::ValueAt(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE cc)
{
    const CQuarnWrkEvntOwnList* list = pBlk->GetEvntList();
    // The loop has no time test of its own: it relies on SeekTime to start no later than the time.
    // The first match going backward is the value in force, and among several at one time the last
    // in list order wins.
    for (POSITION pos = pBlk->SeekTime(time); pos; pos = CQuarnWrkEvntOwnList::Prev(pos))
        if (const CQuarnWrkEvnt* e = list->GetAt(pos); IsKind(e, status, cc))
            return status == 0xB0 ? LONG{e->GetPost2()} : CQuarnWrkUtil::GetPitchBend(e->Get());
    return status == 0xB0 ? CQuarnUtil::GetDefaultContVal(cc) : 0;
}

void CQuarnExpFileSmfCont::DelAt(CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE cc)
{
    // Matches are collected first and deleted afterwards, because the walk still needs the list
    // position of an event to step back from it.
    std::vector<CQuarnWrkEvnt*> at;
    const CQuarnWrkEvntOwnList* list = pBlk->GetEvntList();
    for (POSITION pos = pBlk->SeekTime(time); pos; pos = CQuarnWrkEvntOwnList::Prev(pos)) {
        CQuarnWrkEvnt* e = list->GetAt(pos);
        // Events of one time lie side by side, so the first other time ends the search.
        if (e->GetTime() != time)
            break;
        if (IsKind(e, status, cc))
            at.push_back(e);
    }
    for (CQuarnWrkEvnt* e : at)
        CQuarnWrkUtil::DelEvnt(e);
}

// --- Free insertion ---

CQuarnExpFileSmfFree::CQuarnExpFileSmfFree(CQuarnExpBlk* pOwner, DWORD evntNo, const char* fileName,
                                           const CQuarnMeas* pMeas)
    : CQuarnExpFile(pOwner, evntNo, nullptr, fileName)
{
    if (pMeas)
        m_meas = *pMeas;
}

int CQuarnExpFileSmfFree::ConvToWrk()
{
    const int r = CreWrkSmfFree();
    if (r)
        Report(CQuarnWrkUtil::kEditErrTitle1, "SMFを読込んでｲﾍﾞﾝﾄを挿入する際にｴﾗｰが発生した。",
               "ConvToWrk -> CreWrkSmfFree");
    return r;
}

int CQuarnExpFileSmfFree::CreWrkSmfFree()
{
    // Must outlive the use of the file's events, which belong to the accessor; it therefore stays
    // in scope until StoreEvntList has returned.
    CQuarnFileIO io;
    CQuarnWrkBlk* blk = nullptr;
    CQuarnWrk* wrk = nullptr;
    const CQuarnWrkEvntOwnList* file = nullptr;
    if (LoadForMidWrkBlk(&io, &blk, &wrk, &file))
        return 1;
    LONGLONG time = 0;
    if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_meas, &time))
        return r;
    return CQuarnWrkUtil::StoreEvntList(wrk, blk, file, time);
}
