/*
 * Keeps each preference in a private field behind a getter and a setter, with no check or link
 * between fields. The constructor runs Initialize, so a new object already holds the defaults, and
 * a later call puts them back. The setters touch this object alone, save SetLibPath, which also
 * passes its path outside it, so the stored path and the engine-wide one can differ after
 * Initialize.
 */
#pragma once
// The settings part of the engine preferences: switches, numbers, names and
// paths that steer reading a channel, converting it and writing it back.
// Some are read by nobody in the engine (WrkPath, ExiPath, InitCc, ConvPg);
// they are kept so that every owner fills the same tree.

#include "engine/work/ExString.h"
#include "engine/work/QuarnPrefPart.h"

class CQuarnPrefSetting : public CQuarnPrefPart {
public:
    // The numbers pass through two values: the zeros of their declarations, then those of
    // Initialize. m_iVelo goes from 0 to 10 here.
    CQuarnPrefSetting() { Initialize(); }

    // The defaults. The library path is emptied here without touching the
    // engine-wide library path.
    void Initialize();

    int GetWrkReNum() const { return m_iWrkReNum; }
    int GetWrkMerge() const { return m_iWrkMerge; }
    int GetWrkMstr() const { return m_iWrkMstr; }
    int GetWrkTempo() const { return m_iWrkTempo; }
    int GetWrkMstrConv() const { return m_iWrkMstrConv; }
    int GetWrkVceOutput() const { return m_iWrkVceOutput; }
    int GetInitSep() const { return m_iInitSep; }
    int GetBlkEvntPriority() const { return m_iBlkEvntPriority; }
    int GetExiFile() const { return m_iExiFile; }
    int GetTAD() const { return m_iTAD; }
    int GetVeloMusi() const { return m_iVeloMusi; }
    int GetVeloLimit() const { return m_iVeloLimit; }
    int GetVelo() const { return m_iVelo; }
    // Text getters answer by value, so changing the result does not change the setting.
    CExString GetDefBlkName() const { return m_strDefBlkName; }
    CExString GetWrkPath() const { return m_strWrkPath; }
    CExString GetExiPath() const { return m_strExiPath; }
    CExString GetExiFileName() const { return m_strExiFileName; }
    CExString GetRulPath() const { return m_strRulPath; }
    CExString GetLibPath() const { return m_strLibPath; }
    int GetAllWrk() const { return m_iAllWrk; }
    int GetVupDlg() const { return m_iVupDlg; }
    int GetDelGrace() const { return m_iDelGrace; }
    int GetPbWhiten() const { return m_iPbWhiten; }
    int GetInitCc() const { return m_iInitCc; }
    int GetKeepCont() const { return m_iKeepCont; }
    int GetConvPg() const { return m_iConvPg; }
    int GetQuarnSuite() const { return m_iQuarnSuite; }

    // Numbers are stored as given, without a range check, and the switches are not folded to 0 or
    // 1: after SetWrkMerge(5), GetWrkMerge answers 5.
    void SetWrkReNum(int v) { m_iWrkReNum = v; }
    void SetWrkMerge(int v) { m_iWrkMerge = v; }
    void SetWrkMstr(int v) { m_iWrkMstr = v; }
    void SetWrkTempo(int v) { m_iWrkTempo = v; }
    void SetWrkMstrConv(int v) { m_iWrkMstrConv = v; }
    void SetWrkVceOutput(int v) { m_iWrkVceOutput = v; }
    void SetInitSep(int v) { m_iInitSep = v; }
    void SetBlkEvntPriority(int v) { m_iBlkEvntPriority = v; }
    void SetExiFile(int v) { m_iExiFile = v; }
    void SetTAD(int v) { m_iTAD = v; }
    void SetVeloMusi(int v) { m_iVeloMusi = v; }
    void SetVeloLimit(int v) { m_iVeloLimit = v; }
    void SetVelo(int v) { m_iVelo = v; }
    // The assignment's result is returned by value, so the caller gets a copy of what is now
    // stored, not a reference to the field.
    CExString SetDefBlkName(const CExString& v) { return m_strDefBlkName = v; }
    CExString SetWrkPath(const CExString& v) { return m_strWrkPath = v; }
    CExString SetExiPath(const CExString& v) { return m_strExiPath = v; }
    CExString SetExiFileName(const CExString& v) { return m_strExiFileName = v; }
    CExString SetRulPath(const CExString& v) { return m_strRulPath = v; }
    // Also becomes the engine-wide phrase-library path.
    CExString SetLibPath(const CExString& v);
    void SetAllWrk(int v) { m_iAllWrk = v; }
    void SetVupDlg(int v) { m_iVupDlg = v; }
    void SetDelGrace(int v) { m_iDelGrace = v; }
    void SetPbWhiten(int v) { m_iPbWhiten = v; }
    void SetInitCc(int v) { m_iInitCc = v; }
    void SetKeepCont(int v) { m_iKeepCont = v; }
    void SetConvPg(int v) { m_iConvPg = v; }
    void SetQuarnSuite(int v) { m_iQuarnSuite = v; }

private:
    // These zeros last only until the constructor's call to Initialize. A changed default belongs
    // there, and a new field needs a line there too, or a second Initialize would leave its old
    // value standing.
    int m_iWrkReNum = 0;
    int m_iWrkMerge = 0;
    int m_iWrkMstr = 0;
    int m_iWrkTempo = 0;
    int m_iWrkMstrConv = 0;
    int m_iWrkVceOutput = 0;
    int m_iInitSep = 0;
    int m_iBlkEvntPriority = 0;
    int m_iExiFile = 0;
    int m_iTAD = 0;
    int m_iVeloMusi = 0;
    int m_iVeloLimit = 0;
    int m_iVelo = 0;
    CExString m_strDefBlkName;
    CExString m_strWrkPath;
    CExString m_strExiPath;
    CExString m_strExiFileName;
    CExString m_strRulPath;
    CExString m_strLibPath;
    int m_iAllWrk = 0;
    int m_iVupDlg = 0;
    int m_iDelGrace = 0;
    int m_iPbWhiten = 0;
    int m_iInitCc = 0;
    int m_iKeepCont = 0;
    int m_iConvPg = 0;
    int m_iQuarnSuite = 0;
};
