#pragma once
// One time range of the song: a stretch start <= t < end processed with
// rules of its own. It owns its work data, expression data and rule, built
// by division from the manager's main work (only the events of the stretch,
// plus the master part) and copied back by merging, and three text
// snapshots. It points to its manager without owning it.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnRul;
class CQuarnTimeMgr;
class CQuarnWrk;
class CQuarnWrkEvnt;
class IQuarnTimeExp;

class CQuarnTimeInfo {
public:
    static constexpr int kRulGeneral = 0;
    static constexpr int kRulGuitar = 1;

    // Times 0, a new empty work, expression data of the main kind (none when
    // the manager has none) and a rule over the own work, linked to the
    // manager's rule and sharing its host interface.
    explicit CQuarnTimeInfo(CQuarnTimeMgr* mgr);
    CQuarnTimeInfo(const CQuarnTimeInfo&) = delete;
    // Times and the non-empty lines of the three texts only.
    CQuarnTimeInfo& operator=(const CQuarnTimeInfo& other);
    virtual ~CQuarnTimeInfo();

    static void ClearStrList(CExStringList* list);
    // Appends the non-empty lines of the source.
    static void CopyStrList(const CExStringList* source, CExStringList* target);

    // Division: the events of the stretch into the own work, the expression
    // skeleton into the own expression data, both listings into the texts.
    int Devide(int flag);
    int DevideWrk(LONGLONG start, LONGLONG end);
    int DevideExp();
    int CopyWrkTrkMstr();
    // Merging back into the main work: events (MergeExp) or rule results
    // (MergeWrk, the fingering too when flag is set).
    int Merge(int flag);
    int MergeExp(int flag = 0);
    int MergeWrk(int flag, int unused = 0);
    int MergeWrkEvnt(const CQuarnWrkEvnt* src, CQuarnWrkEvnt* dst, int flag) const;

    void Clear();
    void ClearRul();
    void ClearExp();
    int IsCreate() const { return m_iCreate; }

    int GetTimeMgr(CQuarnTimeMgr** out) const { return Out(out, m_pMgr); }
    CQuarnTimeMgr* GetTimeMgr() const { return m_pMgr; }
    LONGLONG GetTimeS() const { return m_llTimeS; }
    LONGLONG GetTimeE() const { return m_llTimeE; }
    // The display line; empty without own work data.
    CExString GetString() const;
    int GetWrk(CQuarnWrk** out) const { return Out(out, m_pWrk.get()); }
    CQuarnWrk* GetWrk() const { return m_pWrk.get(); }
    int GetExp(IQuarnTimeExp** out) const { return Out(out, m_pExp.get()); }
    IQuarnTimeExp* GetExp() const { return m_pExp.get(); }
    int GetRul(CQuarnRul** out) const { return Out(out, m_pRul.get()); }
    CQuarnRul* GetRul() const { return m_pRul.get(); }
    CExStringList* GetStrWrkList() { return &m_strWrk; }
    CExStringList* GetStrExpList() { return &m_strExp; }
    CExStringList* GetStrRulList() { return &m_strRul; }
    const CExStringList* GetStrWrkList() const { return &m_strWrk; }
    const CExStringList* GetStrExpList() const { return &m_strExp; }
    const CExStringList* GetStrRulList() const { return &m_strRul; }
    int GetRulType() const { return m_iRulType; }
    const CExString& GetRulFileName() const { return m_strRulFileName; }

    void SetTimeS(LONGLONG t) { m_llTimeS = t; }
    void SetTimeE(LONGLONG t) { m_llTimeE = t; }
    // Replace the own object and hand the previous one to the caller.
    std::unique_ptr<CQuarnWrk> SetWrk(std::unique_ptr<CQuarnWrk> wrk);
    std::unique_ptr<IQuarnTimeExp> SetExp(std::unique_ptr<IQuarnTimeExp> exp);
    std::unique_ptr<CQuarnRul> SetRul(std::unique_ptr<CQuarnRul> rul);
    void SetStrWrkList(const CExStringList& list) { Replace(list, m_strWrk); }
    void SetStrExpList(const CExStringList& list) { Replace(list, m_strExp); }
    void SetStrRulList(const CExStringList& list) { Replace(list, m_strRul); }
    void SetRulType(int type) { m_iRulType = type; }
    void SetRulFileName(const CExString& name) { m_strRulFileName = name; }
    void SetCreate(int create) { m_iCreate = create; }

private:
    template <class T>
    static int Out(T** out, T* value)
    {
        if (!out)
            return 0;
        *out = value;
        return 1;
    }
    static void Replace(const CExStringList& source, CExStringList& target);
    CQuarnWrk* MainWrk() const;

    CQuarnTimeMgr* m_pMgr;
    LONGLONG m_llTimeS = 0;
    LONGLONG m_llTimeE = 0;
    std::unique_ptr<CQuarnWrk> m_pWrk;
    std::unique_ptr<IQuarnTimeExp> m_pExp;
    std::unique_ptr<CQuarnRul> m_pRul;
    CExStringList m_strWrk;
    CExStringList m_strExp;
    CExStringList m_strRul;
    int m_iRulType = kRulGeneral;
    CExString m_strRulFileName;
    int m_iCreate = 0;
};
