/*
 * Holds the work, expression and rule data of a conversion with the managers that load, create and
 * list them, and passes requests on to those managers. Data usually goes from text through a
 * loading step into m_pWrk, m_pExp and m_pRul, then through a creation run, and comes out as
 * listings. The managers keep plain pointers to these objects, so replacing one means pointing the
 * managers at the new one, as Replace does. Some steps lend a manager other pointers for a while
 * and put the old ones back. CQuarnEditorUtil is given the engine, its preferences and its editor
 * manager, and the destructor withdraws them.
 */
#include "engine/control/QuarnProc.h"

#include "engine/control/QuarnCheckExp.h"
#include "engine/control/QuarnListMessages.h"
#include "engine/control/QuarnStep.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnRulCache.h"
#include "engine/search/QuarnSrchHost.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnUtil.h"
#include "platform/CRuntime.h"

namespace {

constexpr const char* kOutExpFailed = "表現ﾙｰﾙから作成された表現ﾃﾞｰﾀ（文字列）を出力する際にｴﾗｰが発生した。";

// The search functions' song host for one run, removed afterwards (also
// when the run fails).
class SrchHostScope {
public:
    // Notes the host that was current before, so nested scopes unwind to the outer one.
    SrchHostScope(CPLIXManager* host, const CQuarnEditorMgr* mgr)
        : m_bridge(host, mgr), m_pPrev(IQuarnSrchHost::GetCurrent())
    {
        IQuarnSrchHost::SetCurrent(&m_bridge);
    }
    // The body runs before m_bridge is destroyed, so the current host never points at a dead
    // bridge.
    ~SrchHostScope() { IQuarnSrchHost::SetCurrent(m_pPrev); }
    SrchHostScope(const SrchHostScope&) = delete;
    SrchHostScope& operator=(const SrchHostScope&) = delete;

private:
    CQuarnSrchHostBridge m_bridge;
    IQuarnSrchHost* m_pPrev;
};

// The creation manager's pointers, given back when the scope ends.
class CreMgrScope {
public:
    // Notes all four pointers so that a step may set its own; the manager must outlive the scope.
    explicit CreMgrScope(CQuarnCreExpMgr* mgr) : m_pMgr(mgr) { m_pMgr->Get(&m_pWrk, &m_pExp, &m_pRul, &m_pInfo); }
    ~CreMgrScope() { m_pMgr->Set(m_pWrk, m_pExp, m_pRul, m_pInfo); }
    CreMgrScope(const CreMgrScope&) = delete;
    CreMgrScope& operator=(const CreMgrScope&) = delete;

private:
    CQuarnCreExpMgr* m_pMgr;
    CQuarnWrk* m_pWrk = nullptr;
    IQuarnCreExpTarget* m_pExp = nullptr;
    CQuarnRul* m_pRul = nullptr;
    CQuarnTimeInfo* m_pInfo = nullptr;
};

} // namespace

// The order matters: CreateManager hands on the raw pointers that CreateBuffer made, and the
// engine is made known only when its members exist.
CQuarnProc::CQuarnProc(CPLIXManager* host, IQuarnView* owner) : m_pHost(host), m_pOwner(owner)
{
    m_pStrWrk = std::make_unique<CExStringList>();
    m_pStrExp = std::make_unique<CExStringList>();
    m_pStrRul = std::make_unique<CExStringList>();
    CQuarnCash::Clear();
    CQuarnErr::Clear();
    // Rule text names expression and search classes: both factories must
    // know them before the first rule text is loaded.
    CQuarnExpUtil::Register();
    RegisterAllSearchFunctions();
    CreateBuffer();
    CreatePreference();
    CreateManager();
    CQuarnEditorUtil::SetEngine(this);
    CQuarnUtil::InitRand();
}

CQuarnProc::~CQuarnProc()
{
    // Expressions refer to the work's events: they go first.
    m_pCreExpMgr.reset();
    m_pExpMgr.reset();
    m_pTimeMgr.reset();
    m_pLoadMgr.reset();
    m_pExp.reset();
    m_pRul.reset();
    m_pBackupWrk.reset();
    m_pWrk.reset();
    // The pointer held by CQuarnEditorUtil is cleared before the object goes, so it is never left
    // dangling. The same holds for the preferences below.
    CQuarnEditorUtil::SetEditorMgr(nullptr);
    m_pEditorMgr.reset();
    CQuarnEditorUtil::SetPref(nullptr);
    m_pPref.reset();
    CQuarnEditorUtil::SetEngine(nullptr);
    CQuarnCash::Delete();
    CQuarnErr::Delete();
}

void CQuarnProc::CreateBuffer()
{
    m_pWrk = std::make_unique<CQuarnWrk>();
    m_pBackupWrk = std::make_unique<CQuarnWrk>();
    m_pExp = std::make_unique<CQuarnExp>();
    m_pRul = std::make_unique<CQuarnRul>(nullptr, m_pHost);
    // The rule keeps a pointer to the work, so Replace has to repeat this call for a new one.
    m_pRul->SetWrk(m_pWrk.get());
}

void CQuarnProc::CreatePreference()
{
    m_pPref = std::make_unique<CQuarnPref>();
    CQuarnEditorUtil::SetPref(m_pPref.get());
}

void CQuarnProc::CreateManager()
{
    m_pLoadMgr = std::make_unique<CQuarnLoadMgrExp>(m_pWrk.get(), m_pExp.get(), m_pRul.get());
    m_pLoadMgr->SetProcDialog(m_pOwner);
    m_pTimeMgr = std::make_unique<CQuarnTimeMgr>(m_pWrk.get(), m_pExp.get(), m_pRul.get());
    m_pExpMgr = std::make_unique<CQuarnExpMgr>(m_pWrk.get(), m_pExp.get(), nullptr, nullptr, nullptr);
    m_pCreExpMgr = std::make_unique<CQuarnCreExpMgr>(m_pWrk.get(), m_pExp.get(), m_pRul.get());
    m_pEditorMgr = std::make_unique<CQuarnEditorMgr>(m_pHost);
    CQuarnEditorUtil::SetEditorMgr(m_pEditorMgr.get());
}

// --- Host and selection ---

void CQuarnProc::SetCEditor(CPLIXManager* host)
{
    // The host is held here, in the editor manager and in the rule; changing only one would leave
    // them on different hosts.
    m_pHost = host;
    m_pEditorMgr->SetCEditor(host);
    m_pRul->SetCEditor(host);
}

void CQuarnProc::SetPosList(const CQuarnPosList* list) { m_pEditorMgr->SetSelectBlkPosList(list); }

// The separation setting reaches the manager before the selection does. A nonzero m_cSelMode
// selects events, 0 selects blocks. The host given here is not stored in m_pHost.
int CQuarnProc::SetPosList(CPLIXManager* host, const CQuarnPosList* list)
{
    if (const CQuarnPrefSetting* setting = m_pPref->GetSetting())
        m_pEditorMgr->SetInitSep(setting->GetInitSep());
    return m_cSelMode ? m_pEditorMgr->SetSelectEvntPosList(host, list) : m_pEditorMgr->SetSelectBlkPosList(host, list);
}

int CQuarnProc::SetBlkPosList()
{
    const int r = m_pEditorMgr->SetBlkPosList();
    // Set only after success; a failed call leaves this step out.
    if (r == 0)
        m_pEditorMgr->SetVoiceState(1);
    return r;
}

int CQuarnProc::GetSelTrk(POSITION* trks, int* numbers, int capacity) const
{
    return m_pEditorMgr->GetSelTrk(trks, numbers, capacity);
}

void CQuarnProc::DeleteSelectEvent() { m_pEditorMgr->DeleteSelectEvent(); }

void CQuarnProc::DeleteSelectBlock() { m_pEditorMgr->DeleteSelectBlock(); }

void CQuarnProc::SetInteraction(IQuarnInteraction* interaction) { CQuarnEditorUtil::SetInteraction(interaction); }

void CQuarnProc::SetProcDialog(IQuarnView* owner)
{
    m_pOwner = owner;
    m_pLoadMgr->SetProcDialog(owner);
}

// --- Queries ---

int CQuarnProc::GetWrkBlkCount(int trk) const
{
    // A track that does not exist counts as one without blocks.
    const CQuarnWrkTrk* t = m_pWrk->Get(trk);
    return t ? t->GetCount() : 0;
}

const CQuarnLongSlots* CQuarnProc::GetWrkOutArray(int set) const
{
    return m_pWrk->GetOutArray(static_cast<DWORD>(set));
}

int CQuarnProc::GetExpBlkCount(int trk) const
{
    const CQuarnExpTrk* t = m_pExp->Get(trk);
    return t ? t->GetCount() : 0;
}

// Turns a list index into the set's own number. The work listings pass their set argument through
// here, so a negative or unknown index reaches them as kNoSetNo.
DWORD CQuarnProc::GetRulSetNo(int i) const
{
    const CQuarnRulSet* set = i >= 0 ? m_pRul->Get(i) : nullptr;
    return set ? static_cast<DWORD>(set->GetSetNo()) : kNoSetNo;
}

CExString CQuarnProc::GetRulSetName(int i) const
{
    const CQuarnRulSet* set = i >= 0 ? m_pRul->Get(i) : nullptr;
    return set ? set->GetName() : CExString();
}

CExString CQuarnProc::GetRulSubName(int i) const
{
    const CQuarnRulSub* sub = i >= 0 ? m_pRul->GetSub(i) : nullptr;
    return sub ? sub->GetName() : CExString();
}

DWORD CQuarnProc::GetRulInitNo(int i) const
{
    const CQuarnRulInit* init = i >= 0 ? m_pRul->GetInit(i) : nullptr;
    return init ? static_cast<DWORD>(init->GetInitNo()) : kNoInitNo;
}

CExString CQuarnProc::GetRulInitName(int i) const
{
    const DWORD no = GetRulInitNo(i);
    // Number 1 gives init1 and number 2 gives init2; any other number gives an empty text.
    return no == 1 || no == 2 ? CExString(FormatC("init%d", static_cast<int>(no))) : CExString();
}

int CQuarnProc::IsError() const { return CQuarnErr::IsError(); }

// --- Text listings ---

int CQuarnProc::GetWrkStrList(CExStringList& list, int set, int flag) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetWrkStrList(list, GetRulSetNo(set), flag), kWrkListFailed);
}

int CQuarnProc::GetWrkStrList(int trk, int blk, CExStringList& list, int set, int flag) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetWrkStrList(trk, blk, list, GetRulSetNo(set), flag), kWrkListFailed);
}

int CQuarnProc::GetWrkStrListOfWrk(CExStringList& list, int set, int flag) const
{
    return CQuarnStep::Listed(m_pWrk->GetStrList(list, GetRulSetNo(set), flag), kWrkListFailed);
}

int CQuarnProc::GetWrkStrListOfWrk(int trk, int blk, CExStringList& list, int set, int flag) const
{
    // Cleared first, so a missing track or block does not leave old lines behind.
    list.clear();
    const CQuarnWrkTrk* t = trk >= 0 ? m_pWrk->Get(trk) : nullptr;
    const CQuarnWrkBlk* b = t && blk >= 0 ? t->Get(blk) : nullptr;
    int r = 1;
    // A negative blk asks for the whole track. When the track or block is missing, r stays 1 and
    // is passed on as a failure.
    if (t && blk < 0)
        r = t->GetStrList(list, GetRulSetNo(set), flag);
    else if (b)
        r = b->GetStrList(list, GetRulSetNo(set), flag);
    return CQuarnStep::Listed(r, kWrkListFailed);
}

int CQuarnProc::GetExpStrList(int trk, int blk, CExStringList& list) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetExpStrList(trk, blk, list), kExpListFailed);
}

int CQuarnProc::GetExpStrList(CExStringList& list) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetExpStrList(list), kExpListFailed);
}

int CQuarnProc::OutExpStrList(CExStringList& list)
{
    int r = 1;
    {
        // The inner braces end the loan, so the manager has its former pointers back before the
        // result goes to Listed.
        CreMgrScope saved(m_pCreExpMgr.get());
        m_pCreExpMgr->Set(m_pWrk.get(), m_pExp.get(), m_pRul.get(), nullptr);
        r = m_pCreExpMgr->OutExpStrList(list);
    }
    return CQuarnStep::Listed(r, kOutExpFailed);
}

int CQuarnProc::GetErrStrList(CExStringList& list) const
{
    return CQuarnStep::Listed(CQuarnErr::GetMsgStrList(&list), kErrListFailed, false);
}

// --- Steps ---

void CQuarnProc::Clear()
{
    // Expressions go before the work whose events they refer to. The rule cache is left alone, so
    // kept rules can still be found by the next LoadRul.
    m_pExp->Clear();
    m_pBackupWrk->Clear();
    m_pWrk->Clear();
    m_pRul->Clear();
    m_pTimeMgr->Clear();
    ClearStrList();
    m_pEditorMgr->Clear();
    CQuarnCash::Clear();
    CQuarnErr::Clear();
}

void CQuarnProc::ClearStrList()
{
    m_pStrWrk->clear();
    m_pStrExp->clear();
    // The rule text's lines go aside with their room for the next text's.
    m_pStrRul->swap(m_spareRul);
    // After the swap this list holds the lines set aside the time before; without the clear an old
    // rule text would come back.
    m_pStrRul->clear();
}

int CQuarnProc::Load(const CExStringList& wrkText, const CExStringList& expText)
{
    CQuarnStep::Begin(kTitleLoad);
    // A braced list is evaluated from left to right: the work is loaded before the expressions,
    // and the check comes after both. All three run even when an earlier one fails.
    return CQuarnStep::LastFailure(
        {m_pLoadMgr->LoadWrk(wrkText), m_pLoadMgr->LoadExp(expText), CQuarnCheckExp::Of(*m_pLoadMgr)});
}

int CQuarnProc::LoadExp(const CExStringList& expText)
{
    // This path makes neither the Begin call nor the expression check that Load makes.
    CQuarnErr::DispErrDlg(1);
    return m_pLoadMgr->LoadExp(expText);
}

// Fills m_pRul from m_pStrRul, by copying a kept rule or by compiling the text, then clears the
// creation manager for the new rules. An empty text returns 1 and leaves the rules as they are.
int CQuarnProc::LoadRul()
{
    CQuarnStep::Begin(kTitleLoadRul);
    if (m_pStrRul->empty())
        return 1;
    // The loader may be pointed at other objects. Its three pointers are noted, set to the members
    // for this load and put back before the result is tested, so a failure restores them too.
    CQuarnWrk* wrk = m_pLoadMgr->GetWrk();
    CQuarnExp* exp = m_pLoadMgr->GetExp();
    CQuarnRul* rul = m_pLoadMgr->GetRul();
    m_pLoadMgr->SetWrk(m_pWrk.get());
    m_pLoadMgr->SetExp(m_pExp.get());
    m_pLoadMgr->SetRul(m_pRul.get());
    // The text is hashed once for the look-up, the note and the keeping.
    const CQuarnRulCache::Text text(*m_pStrRul);
    // Null for an unknown text as well as without a cache; both lead to the compile below.
    const CQuarnRul* kept = m_pRulCache ? m_pRulCache->Find(text) : nullptr;
    // A kept rule that did not copy whole is compiled afresh.
    int loaded = kept ? m_pRul->CopyFrom(*kept) : 1;
    if (loaded) {
        // Sets of this text that other texts hold are kept and found there.
        CQuarnRulCache* sets = m_pLoadMgr->GetRulCache();
        // Lent for this one load; the loader's former cache is set again right after it.
        m_pLoadMgr->SetRulCache(m_pRulCache);
        // The lines are lent, and are as they were when the loader returns.
        loaded = m_pLoadMgr->LoadRul(*m_pStrRul);
        m_pLoadMgr->SetRulCache(sets);
        // Only a rule that loaded without error is kept. CompiledBefore stands first so that it is
        // called even when m_bKeepRul is set; in the other order that call would be skipped.
        if (loaded == 0 && m_pRulCache && (m_pRulCache->CompiledBefore(text) || m_bKeepRul))
            m_pRulCache->Keep(text, *m_pRul);
    }
    m_pLoadMgr->SetWrk(wrk);
    m_pLoadMgr->SetExp(exp);
    m_pLoadMgr->SetRul(rul);
    if (loaded)
        return loaded;
    // Clear has to work on the members just loaded. Its result is taken before the scope gives the
    // former pointers back.
    CreMgrScope saved(m_pCreExpMgr.get());
    m_pCreExpMgr->Set(m_pWrk.get(), m_pExp.get(), m_pRul.get(), nullptr);
    return m_pCreExpMgr->Clear();
}

// Loads through the objects the loader and the creation manager hold at the time; m_pStrRul and
// m_pRulCache are not consulted.
int CQuarnProc::LoadRul(const CExStringList& lines)
{
    CQuarnStep::Begin(kTitleLoadRul);
    if (const int r = m_pLoadMgr->LoadRul(lines))
        return r;
    return m_pCreExpMgr->Clear();
}

int CQuarnProc::LoadExpByDat()
{
    CQuarnStep::Begin(kTitleLoad);
    // This pointer stays set afterwards, unlike those that LoadRul lends.
    m_pLoadMgr->SetWrk(m_pWrk.get());
    return CQuarnCheckExp::LoadByDat(*m_pLoadMgr) | CQuarnCheckExp::Of(*m_pLoadMgr);
}

// Copies the contents into the existing backup object, which RestoreProb reads later. It must
// therefore run before the work is changed; without it the backup is an empty work.
int CQuarnProc::BackupWrk()
{
    *m_pBackupWrk = *m_pWrk;
    return 0;
}

int CQuarnProc::RestoreProb() { return m_pWrk->RestoreProb(m_pBackupWrk.get()); }

// The scopes unwind in reverse, first the search host and then the manager's pointers, also when
// Create throws.
int CQuarnProc::RunCreate(CQuarnWrk* wrk, IQuarnCreExpTarget* exp, CQuarnRul* rul, CQuarnTimeInfo* range)
{
    CreMgrScope saved(m_pCreExpMgr.get());
    SrchHostScope host(m_pHost, m_pEditorMgr.get());
    m_pCreExpMgr->Set(wrk, exp, rul, range);
    const int r = m_pCreExpMgr->Create();
    // Set whatever the result, so it says that a run took place and not that it succeeded.
    m_iCreate = 1;
    return r;
}

int CQuarnProc::CreateAll()
{
    CQuarnStep::Begin(kTitleCreate);
    // The text only shows that there are rules. The run itself uses m_pRul, so LoadRul must have
    // been called for this text before.
    if (m_pStrRul->empty())
        return 1;
    return RunCreate(m_pWrk.get(), m_pExp.get(), m_pRul.get(), nullptr);
}

// Runs on the pointers the creation manager holds at the time and leaves m_iCreate unchanged.
int CQuarnProc::Create()
{
    CQuarnStep::Begin(kTitleCreate);
    SrchHostScope host(m_pHost, m_pEditorMgr.get());
    return m_pCreExpMgr->Create();
}

int CQuarnProc::Create(int range)
{
    CQuarnStep::Begin(kTitleCreate);
    CQuarnTimeInfo* info = m_pTimeMgr->GetTimeInfo(range);
    // A range that is missing or lacks its work, expressions or rules is skipped. The merge
    // follows in either case, and its result is the one returned.
    if (info && info->GetWrk() && info->GetExp() && info->GetRul())
        RunCreate(info->GetWrk(), info->GetExp(), info->GetRul(), info);
    return m_pTimeMgr->MergeExp();
}

// Takes over both objects. If either is null, the engine keeps its current data and whichever
// object was given is destroyed.
int CQuarnProc::Replace(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp)
{
    if (!wrk || !exp)
        return 1;
    // The old expressions refer to the old work's events: they go first.
    std::unique_ptr<CQuarnExp> oldExp = std::move(m_pExp);
    std::unique_ptr<CQuarnWrk> oldWrk = std::move(m_pWrk);
    m_pExp = std::move(exp);
    m_pWrk = std::move(wrk);
    // The old objects are still alive while the managers and the rule are pointed at the new ones.
    // A holder left out here would keep a pointer to freed memory after the resets below.
    m_pLoadMgr->SetWrk(m_pWrk.get());
    m_pLoadMgr->SetExp(m_pExp.get());
    m_pTimeMgr->SetWrk(m_pWrk.get());
    m_pTimeMgr->SetExp(m_pExp.get());
    m_pExpMgr->SetWrk(m_pWrk.get());
    m_pExpMgr->SetExp(m_pExp.get());
    m_pCreExpMgr->SetWrk(m_pWrk.get());
    m_pCreExpMgr->SetExp(m_pExp.get());
    m_pRul->SetWrk(m_pWrk.get());
    m_pRul->SetEvntCount(0);
    // Reset by hand because locals are destroyed in reverse order of declaration, which would free
    // oldWrk before the expressions that refer to it.
    oldExp.reset();
    oldWrk.reset();
    return CQuarnCheckExp::Of(*m_pLoadMgr);
}

// The caller becomes the owner of both objects and must destroy the expressions before the work.
int CQuarnProc::ReleaseWrkExp(std::unique_ptr<CQuarnWrk>* wrk, std::unique_ptr<CQuarnExp>* exp)
{
    if (!wrk || !exp)
        return 1;
    *exp = std::move(m_pExp);
    *wrk = std::move(m_pWrk);
    // The members are null at this point and the managers still point at the objects given away;
    // fresh empty ones put both right.
    return Replace(std::make_unique<CQuarnWrk>(), std::make_unique<CQuarnExp>());
}

// Clears CQuarnCash alone; work, expressions and rules stay available for listings.
void CQuarnProc::ClearAfterMidiCreate() { CQuarnCash::Clear(); }
