/*
 * Fills every setting with its default and, when the library path is set, hands the same path on
 * to CQuarnUtil.
 */
#include "engine/work/QuarnPrefSetting.h"

#include "engine/work/QuarnUtil.h"

void CQuarnPrefSetting::Initialize()
{
    m_iWrkReNum = 1;
    m_iWrkMerge = 1;
    m_iWrkMstr = 0;
    m_iWrkTempo = 1;
    m_iWrkMstrConv = 1;
    m_iWrkVceOutput = 1;
    m_iInitSep = 1;
    m_iBlkEvntPriority = 0;
    m_iExiFile = 0;
    m_iTAD = 0;
    m_iVeloMusi = 0;
    m_iVeloLimit = 0;
    m_iVelo = 10;
    m_strDefBlkName = "GtrPlayer";
    m_strWrkPath.clear();
    m_strExiPath.clear();
    m_strExiFileName.clear();
    m_strRulPath.clear();
    m_strLibPath.clear();
    m_iAllWrk = 0;
    m_iVupDlg = 0;
    m_iDelGrace = 1;
    m_iPbWhiten = 0;
    m_iInitCc = 0;
    m_iKeepCont = 1;
    m_iConvPg = 0;
    m_iQuarnSuite = 0;
}

CExString CQuarnPrefSetting::SetLibPath(const CExString& v)
{
    // Stored first, then handed on; the answer is read back from the member, not from CQuarnUtil.
    m_strLibPath = v;
    CQuarnUtil::SetLibPath(v);
    return m_strLibPath;
}
