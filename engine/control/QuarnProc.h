#pragma once
// The engine facade: the object through which the application's conversion
// processor drives the rule engine, one channel at a time. It loads the
// generated rule text, runs every rule set over the channel's work data to
// create the expressions, exchanges work and expression data with the
// application, keeps the host-side selection state (forwarded to its editor
// manager) and answers read-only queries and text listings. The conversion
// into the song is the conversion wrapper's (CQuarnCoreMN), which takes the
// facade's work and expressions.
//
// Owns the engine context of the conversion (current while the facade
// lives; every registration in it goes with the facade), the work data, its
// backup, the expression data, the rule, the three text lists, the engine
// preferences and five managers. The host interface and the processor (its
// view and progress target) are not owned. The facade registers its editor
// manager, its preferences and itself as the engine's.

#include "engine/control/QuarnSrchHostBridge.h"
#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnExpMgr.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnCreExpMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnTimeMgr.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEngine.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnView.h"
#include "engine/work/QuarnWrk.h"
#include "host/PLIXManager.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnRulCache;
class IQuarnInteraction;

class CQuarnProc : public IQuarnEngine {
public:
    static constexpr const char* kTitleLoadRul = "== ﾙｰﾙ ﾛｰﾄﾞｴﾗｰ";
    static constexpr const char* kTitleCreate = "== ｸﾘｴｲﾄｴﾗｰ";
    static constexpr const char* kTitleLoad = "== ﾛｰﾄﾞｴﾗｰ";
    static constexpr DWORD kNoSetNo = 2147483647;
    static constexpr DWORD kNoInitNo = 4294967295u;

    CQuarnProc(CPLIXManager* host, IQuarnView* owner);
    ~CQuarnProc() override;
    CQuarnProc(const CQuarnProc&) = delete;
    CQuarnProc& operator=(const CQuarnProc&) = delete;

    // --- Host and selection ---
    void SetCEditor(CPLIXManager* host);
    CPLIXManager* GetCEditor() const { return m_pHost; }
    void SetPosList(const CQuarnPosList* list);
    int SetPosList(CPLIXManager* host, const CQuarnPosList* list);
    int SetBlkPosList();
    LONG GetVoiceState() const { return m_pEditorMgr->GetVoiceState(); }
    void SetVoiceState(LONG state) { m_pEditorMgr->SetVoiceState(state); }
    char GetSelMode() const { return m_cSelMode; }
    void SetSelMode(char mode) { m_cSelMode = mode; }
    char GetTransMode() const { return m_cTransMode; }
    void SetTransMode(char mode) { m_cTransMode = mode; }
    // The selected host tracks in ascending track number; answers their count.
    int GetSelTrk(POSITION* trks, int* numbers, int capacity) const;
    void DeleteSelectEvent() override;
    void DeleteSelectBlock() override;
    int GetIsFirst() const override { return m_iIsFirst; }
    void SetIsFirst(int first) { m_iIsFirst = first; }
    // Who answers the conversion's message boxes and the Channel Setting
    // dialog (not owned; none: messages go to the engine message list and
    // the automatic assignment stands).
    void SetInteraction(IQuarnInteraction* interaction);

    // --- Queries ---
    int GetWrkTrkCount() const { return m_pWrk->GetCount(); }
    int GetWrkBlkCount(int trk) const;
    DWORD GetWrkTrkNo(int trk) const { return m_pWrk->GetTrkNo(trk); }
    DWORD GetWrkBlkNo(int trk, int blk) const { return m_pWrk->GetBlkNo(trk, blk); }
    const CQuarnLongSlots* GetWrkOutArray(int set) const;
    int GetExpTrkCount() const { return m_pExp->GetCount(); }
    int GetExpBlkCount(int trk) const;
    DWORD GetExpTrkNo(int trk) const { return m_pExp->GetTrkNo(trk); }
    DWORD GetExpBlkNo(int trk, int blk) const { return m_pExp->GetBlkNo(trk, blk); }
    int GetRulSetCount() const { return m_pRul->GetCount(); }
    // 2147483647 for a negative or missing index.
    DWORD GetRulSetNo(int i) const;
    CExString GetRulSetName(int i) const;
    CExString GetRulSubName(int i) const;
    // 4294967295 for a negative or missing index.
    DWORD GetRulInitNo(int i) const;
    // "init1" or "init2"; empty for any other number.
    CExString GetRulInitName(int i) const;
    int IsError() const;

    // --- Text listings (a failing callee shows the engine error dialog) ---
    // set is a rule-set index; out of range means no set.
    int GetWrkStrList(CExStringList& list, int set, int flag) const;
    int GetWrkStrList(int trk, int blk, CExStringList& list, int set, int flag) const;
    // The same from the work data itself rather than the expression manager.
    int GetWrkStrListOfWrk(CExStringList& list, int set, int flag) const;
    int GetWrkStrListOfWrk(int trk, int blk, CExStringList& list, int set, int flag) const;
    int GetExpStrList(int trk, int blk, CExStringList& list) const;
    int GetExpStrList(CExStringList& list) const;
    int OutExpStrList(CExStringList& list);
    int GetErrStrList(CExStringList& list) const;

    // --- Buffers and managers ---
    CQuarnWrk* GetWrk() const { return m_pWrk.get(); }
    CQuarnExp* GetExp() const { return m_pExp.get(); }
    CQuarnRul* GetRul() const { return m_pRul.get(); }
    CQuarnPref* GetPref() const { return m_pPref.get(); }
    CQuarnTimeMgr* GetTimeMgr() const { return m_pTimeMgr.get(); }
    CQuarnCreExpMgr* GetCreExpMgr() const { return m_pCreExpMgr.get(); }
    CQuarnLoadMgrExp* GetLoadMgr() const { return m_pLoadMgr.get(); }
    CQuarnExpMgr* GetExpMgr() const { return m_pExpMgr.get(); }
    CQuarnEditorMgr* GetEditorMgr() const { return m_pEditorMgr.get(); }
    CQuarnContext& GetContext() { return m_scope.Get(); }
    IQuarnView* GetProcDialog() const { return m_pOwner; }
    void SetProcDialog(IQuarnView* owner);
    CExStringList* GetStrWrkList() const { return m_pStrWrk.get(); }
    CExStringList* GetStrExpList() const { return m_pStrExp.get(); }
    CExStringList* GetStrRulList() const { return m_pStrRul.get(); }
    // The rule text's lines as they were before the last Clear, kept for
    // their room: the next text's lines are written over them (the list
    // swapped in where the rule list is empty).
    CExStringList* GetSpareRulList() { return &m_spareRul; }
    void SetStrWrkList(std::unique_ptr<CExStringList> list) { m_pStrWrk = std::move(list); }
    void SetStrExpList(std::unique_ptr<CExStringList> list) { m_pStrExp = std::move(list); }
    void SetStrRulList(std::unique_ptr<CExStringList> list) { m_pStrRul = std::move(list); }
    const CExString& GetRulFileName() const { return m_strRulFileName; }
    void SetRulFileName(const CExString& name) { m_strRulFileName = name; }
    int GetCreate() const { return m_iCreate; }
    void SetCreate(int create) { m_iCreate = create; }
    // Where LoadRul() finds a text compiled before and keeps one it compiles
    // (not owned; none: every text is compiled afresh).
    void SetRulCache(CQuarnRulCache* cache) { m_pRulCache = cache; }
    CQuarnRulCache* GetRulCache() const { return m_pRulCache; }
    // Whether LoadRul() keeps the next text it compiles (the default), as
    // it keeps a text it compiled before in any case: keeping costs near
    // half of compiling, and is lost where no other channel or song
    // assembles the text.
    void SetKeepRul(bool keep) { m_bKeepRul = keep; }

    // --- Steps (0 success) ---
    // Empties buffers, rule, time ranges, text lists and the editor manager,
    // the file cache and the message list; preferences, managers and
    // registrations stay.
    void Clear();
    void ClearStrList();
    int MergeWrkBlk() { return m_pWrk->MergeBlk(); }
    int RenumberWrk() { return m_pWrk->Renumber(); }
    int Load(const CExStringList& wrkText, const CExStringList& expText);
    int LoadExp(const CExStringList& expText);
    // The rule text list (the form the application uses), or given lines.
    // The list's rule is copied from the rule cache where it holds the same
    // text, as compiling it leaves it.
    int LoadRul();
    int LoadRul(const CExStringList& lines);
    int LoadExpByDat();
    int BackupWrk();
    int RestoreProb();
    // Runs every rule set over the work data and creates the expressions.
    int CreateAll();
    int Create();
    int Create(int range);
    // Adopts new work and expression data; the old ones are deleted.
    int Replace(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp);
    // Hands the work and expression data out (the caller owns them) and
    // adopts empty ones in their place, for a caller that is the last to
    // read them; 1 when either out-parameter is null.
    int ReleaseWrkExp(std::unique_ptr<CQuarnWrk>* wrk, std::unique_ptr<CQuarnExp>* exp);
    void ClearAfterMidiCreate();

private:
    void CreateBuffer();
    void CreatePreference();
    void CreateManager();
    // The creation manager pointed at the given data for one run, with the
    // search functions' song host installed; answers the run's code.
    int RunCreate(CQuarnWrk* wrk, IQuarnCreExpTarget* exp, CQuarnRul* rul, CQuarnTimeInfo* range);

    // Declared first: every member below lives in this context.
    CQuarnContextScope m_scope;
    CPLIXManager* m_pHost;
    IQuarnView* m_pOwner;
    std::unique_ptr<CQuarnWrk> m_pWrk;
    std::unique_ptr<CQuarnWrk> m_pBackupWrk;
    std::unique_ptr<CQuarnExp> m_pExp;
    std::unique_ptr<CQuarnRul> m_pRul;
    std::unique_ptr<CExStringList> m_pStrWrk;
    std::unique_ptr<CExStringList> m_pStrExp;
    std::unique_ptr<CExStringList> m_pStrRul;
    CExStringList m_spareRul;
    std::unique_ptr<CQuarnPref> m_pPref;
    std::unique_ptr<CQuarnLoadMgrExp> m_pLoadMgr;
    std::unique_ptr<CQuarnTimeMgr> m_pTimeMgr;
    std::unique_ptr<CQuarnExpMgr> m_pExpMgr;
    std::unique_ptr<CQuarnCreExpMgr> m_pCreExpMgr;
    std::unique_ptr<CQuarnEditorMgr> m_pEditorMgr;
    CQuarnRulCache* m_pRulCache = nullptr;
    bool m_bKeepRul = true;
    CExString m_strRulFileName;
    int m_iCreate = 0;
    char m_cSelMode = 0;
    char m_cTransMode = 0;
    int m_iIsFirst = 1;
};
