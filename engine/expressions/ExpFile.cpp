#include "engine/expressions/ExpFile.h"

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

// --- Library file ---

CQuarnExpFile::CQuarnExpFile(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnWrkEvntList* pSrc, const char* fileName)
    : CQuarnExpMatched(pOwner, evntNo, pSrc), m_strFileName(fileName)
{
}

int CQuarnExpFile::GetFileName(CExString* pName) const
{
    if (pName)
        *pName = m_strFileName;
    return 1;
}

CExString CQuarnExpFile::GetPathName() const { return CQuarnUtil::GetLibFullPath(m_strFileName); }

int CQuarnExpFile::LoadLibFile(const CExString& fileName, CQuarnFileIO* pIO, const CQuarnWrkEvntOwnList** ppList)
{
    const CExString path = CQuarnUtil::GetLibFullPath(fileName);
    // The resolver has said why when it finds nothing; the reader says why
    // when it cannot read what was found.
    if (!pIO || !ppList || !CQuarnUtil::ResolveLibFile(path))
        return 1;
    CQuarnWrkEvntOwnList* list = nullptr;
    if (CQuarnWrkUtil::LoadFileSmf(pIO, path, &list))
        return 1;
    *ppList = list;
    return 0;
}

int CQuarnExpFile::LoadForMidWrkBlk(CQuarnFileIO* pIO, CQuarnWrkBlk** ppBlk, CQuarnWrk** ppWrk,
                                    const CQuarnWrkEvntOwnList** ppList) const
{
    *ppBlk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    *ppWrk = *ppBlk ? (*ppBlk)->GetWrk() : nullptr;
    return *ppWrk ? LoadLibFile(pIO, ppList) : 1;
}

int CQuarnExpFile::Reported(int code, const char* function)
{
    if (code)
        ReportStage1("音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集中にｴﾗｰが発生しました。", function);
    return code;
}

// --- Range on the song ---

CQuarnExpFileSmf::CQuarnExpFileSmf(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnWrkEvntList* pSrc,
                                   const char* fileName, BYTE type, const CQuarnMeas* pMeas, const CQuarnMeas* pEndMeas)
    : CQuarnExpFile(pOwner, evntNo, pSrc, fileName), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
    if (pEndMeas)
        m_endMeas = *pEndMeas;
    SetEvntType(kTypeMeas);
}

CQuarnExpFileSmf::CQuarnExpFileSmf(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnWrkEvntList* pSrc,
                                   const char* fileName, BYTE type, const CQuarnMeas* pMeas, DWORD timeW)
    : CQuarnExpFile(pOwner, evntNo, pSrc, fileName), m_byType(type), m_ulTimeW(timeW)
{
    if (pMeas)
        m_meas = *pMeas;
    SetEvntType(kTypeTime);
}

int CQuarnExpFileSmf::BeginMeasRange(CQuarnFileIO* pIO, MeasStart* pOut) const
{
    if (GetEvntType() != kTypeMeas && GetEvntType() != kTypeTime)
        return 1;
    if (LoadForMidWrkBlk(pIO, &pOut->blk, &pOut->wrk, &pOut->file))
        return 1;
    return CQuarnWrkUtil::GetTime(pOut->wrk, 0, &m_meas, &pOut->time);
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
