#pragma once
// The engine loader's rule and work-text side: it turns a rule script (a
// list of lines) into the loaded rule, expanding includes and cutting out
// init scripts, subroutines and rule-set groups, and rebuilds work data from
// its text listing. It owns none of the objects it points to.

#include "engine/rules/QuarnRulSet.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnRul;
class CQuarnRulCache;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;
class CQuarnWrkTrk;
class IQuarnProgress;

class CQuarnLoadMgr {
public:
    CQuarnLoadMgr(CQuarnWrk* wrk, CQuarnRul* rul) : m_pWrk(wrk), m_pRul(rul) {}
    virtual ~CQuarnLoadMgr() = default;

    CQuarnWrk* GetWrk() const { return m_pWrk; }
    CQuarnRul* GetRul() const { return m_pRul; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    void SetRul(CQuarnRul* rul) { m_pRul = rul; }
    // The progress host called during long loops; none means no calls.
    void SetProcDialog(IQuarnProgress* host) { m_pProgress = host; }
    IQuarnProgress* GetProcDialog() const { return m_pProgress; }
    // Receives the four-part reports of failing steps (none: nothing is built).
    void SetReport(RulReport report) { m_report = std::move(report); }
    // Where rule sets compiled before are kept and found (none: every set
    // is compiled).
    void SetRulCache(CQuarnRulCache* cache) { m_pRulCache = cache; }
    CQuarnRulCache* GetRulCache() const { return m_pRulCache; }

    // --- Rule text ---
    int LoadRul(const CExStringList& lines);
    // The same with the lines lent: a text that expands to itself is loaded
    // from its own lines, each given back to its place when the load is done
    // with it, where the expansion copied every line. The lines are as they
    // were when it returns.
    int LoadRul(CExStringList& lines);
    int LoadRulSet(const CExStringList& group);
    int LoadRulSetUpdate(const CExStringList& group);
    int RemoveRulSet(int setNo);
    int LoadRulSub(const CExStringList& block);
    int LoadRulInit(int index, const CExStringList& block);
    int LoadRulSubAll(const CExStringList& blocks);
    int SetProcNest();

    // --- Work text ---
    // Rebuilds the work data from its listing; 0 when every line was read.
    int LoadWrk(const CExStringList& lines);

private:
    class LentLines;
    int LoadRulLines(CExStringList& work, LentLines* lent);
    int LoadWrkLine(const CExString& line);
    int LoadTrkLine(const CExString& rest);
    int LoadBlkLine(const CExString& rest);
    int LoadEvntLine(const CExString& token, const CExString& rest);
    int LoadEvntValues(CQuarnWrkEvnt* evnt, BYTE status, BYTE metaType, const CExString& rest);
    void Report(const char* title, const char* msg, const char* op, const CExString& detail) const;
    CExString SetLabel(int setNo) const;

    CQuarnWrk* m_pWrk;
    CQuarnRul* m_pRul;
    IQuarnProgress* m_pProgress = nullptr;
    RulReport m_report;
    CQuarnRulCache* m_pRulCache = nullptr;
    // State while one work text is read.
    CQuarnWrkTrk* m_pCurTrk = nullptr;
    CQuarnWrkBlk* m_pCurBlk = nullptr;
    int m_iGen = -1;
};
