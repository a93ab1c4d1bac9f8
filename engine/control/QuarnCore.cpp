/*
 * Runs the conversion from rule output to song data as separate steps on buffers held by one
 * object. Text is loaded or finished data adopted, the work's events move into the mid work, the
 * passes of the expression manager convert them there, and the transfer manager writes the result
 * to the song. The managers work on raw pointers to the buffers, so replacing or freeing a buffer
 * has to follow a fixed order. Most steps return 0 on success and leave it to the caller to stop
 * the sequence.
 */
#include "engine/control/QuarnCore.h"

#include "engine/control/QuarnArrayChTable.h"
#include "engine/control/QuarnCheckExp.h"
#include "engine/control/QuarnListMessages.h"
#include "engine/control/QuarnPrefPortMap.h"
#include "engine/control/QuarnStep.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnUtil.h"

namespace {

constexpr const char* kMidListFailed = "音符ﾃﾞｰﾀ（MIDI出力用）を文字列ﾘｽﾄに変換する際にｴﾗｰが発生しました。";
// The core's work listings take no rule set.
constexpr UINT kAnySet = CQuarnWrkEvnt::kNoSetNo;
constexpr int kOutputs = CQuarnPrefSep::kOutputs;

} // namespace

CQuarnCore::CQuarnCore() : m_cKind(0), m_pHost(nullptr) { Construct(); }

CQuarnCore::CQuarnCore(CPLIXManager* host) : m_cKind(1), m_pHost(host) { Construct(); }

// Shared by both constructors. The message list and CQuarnCash are static, so leftovers of earlier
// use are cleared first. The managers come after the buffers because they are handed raw pointers
// to them.
void CQuarnCore::Construct()
{
    CQuarnCash::Clear();
    CQuarnErr::Clear();
    m_pWrk = std::make_unique<CQuarnWrk>();
    m_pBackupWrk = std::make_unique<CQuarnWrk>();
    m_pExp = std::make_unique<CQuarnExp>();
    m_pSortBlk = std::make_unique<CQuarnExpBlk>(nullptr, 0);
    m_pMidWrk = std::make_unique<CQuarnWrk>();
    m_pPasn = std::make_unique<CQuarnPasn>(m_pHost);
    m_pPref = std::make_unique<CQuarnPref>();
    CreateManager();
    CQuarnUtil::InitRand();
}

// The editor manager is looked up once, here. One registered later is not picked up, and the
// pointer can be null, which is why its users test it.
void CQuarnCore::CreateManager()
{
    m_pLoadMgr = std::make_unique<CQuarnLoadMgrExp>(m_pWrk.get(), m_pExp.get(), nullptr);
    m_pExpMgr =
        std::make_unique<CQuarnExpMgr>(m_pWrk.get(), m_pExp.get(), m_pSortBlk.get(), m_pPasn.get(), m_pMidWrk.get());
    m_pTransMgr = std::make_unique<CQuarnTransMgr>(m_pMidWrk.get(), m_pHost, m_pPref.get());
    // The facade made the engine's editor manager; the core only uses it.
    m_pEditorMgr = CQuarnEditorUtil::GetEditorMgr();
}

CQuarnCore::~CQuarnCore()
{
    // Members are destroyed in reverse order of declaration, which would free the mid work before
    // the expressions that refer to its events. Emptying the buffers explicitly keeps the order
    // ClearBuffers needs.
    ClearBuffers();
    m_pTransMgr.reset();
    m_pExpMgr.reset();
    m_pLoadMgr.reset();
    CQuarnCash::Delete();
    CQuarnErr::Clear();
    CQuarnErr::Delete();
}

// --- Host and selection ---

void CQuarnCore::SetCEditor(CPLIXManager* host)
{
    // The transfer manager and the part assignment got their host at construction and keep their
    // own pointer, so each has to be told of the change. The load and expression managers were
    // given none.
    m_pHost = host;
    m_pTransMgr->SetCEditor(host);
    if (m_pEditorMgr)
        m_pEditorMgr->SetCEditor(host);
    m_pPasn->SetCEditor(host);
}

void CQuarnCore::SetPosList(const CQuarnPosList* list)
{
    m_pTransMgr->CopyPosList(list);
    if (m_pEditorMgr)
        m_pEditorMgr->SetSelectBlkPosList(list);
}

int CQuarnCore::SetBlkPosList()
{
    if (!m_pEditorMgr)
        return 1;
    const int r = m_pEditorMgr->SetBlkPosList();
    // The voice state changes only after the positions were set; on failure it is left as it was.
    if (r == 0)
        m_pEditorMgr->SetVoiceState(1);
    return r;
}

LONG CQuarnCore::GetVoiceState() const { return m_pEditorMgr ? m_pEditorMgr->GetVoiceState() : 0; }

void CQuarnCore::SetVoiceState(LONG state)
{
    if (m_pEditorMgr)
        m_pEditorMgr->SetVoiceState(state);
}

// --- Queries ---

int CQuarnCore::GetWrkTrkCount() const { return m_pWrk->GetCount(); }

int CQuarnCore::GetWrkBlkCount(int trk) const
{
    const CQuarnWrkTrk* t = m_pWrk->Get(trk);
    return t ? t->GetCount() : 0;
}

DWORD CQuarnCore::GetWrkTrkNo(int trk) const { return m_pWrk->GetTrkNo(trk); }

DWORD CQuarnCore::GetWrkBlkNo(int trk, int blk) const { return m_pWrk->GetBlkNo(trk, blk); }

int CQuarnCore::GetExpTrkCount() const { return m_pExp->GetCount(); }

int CQuarnCore::GetExpBlkCount(int trk) const
{
    const CQuarnExpTrk* t = m_pExp->Get(trk);
    return t ? t->GetCount() : 0;
}

DWORD CQuarnCore::GetExpTrkNo(int trk) const { return m_pExp->GetTrkNo(trk); }

DWORD CQuarnCore::GetExpBlkNo(int trk, int blk) const { return m_pExp->GetBlkNo(trk, blk); }

// The result is nulled before the lookup, so a caller can test it alone to learn whether the block
// exists. Negative indexes count as absent and never reach the lookup.
void CQuarnCore::GetMidBlk(int trk, int blk, CQuarnWrkBlk** out) const
{
    if (!out)
        return;
    *out = nullptr;
    const CQuarnWrkTrk* t = trk >= 0 ? m_pMidWrk->Get(trk) : nullptr;
    if (t && blk >= 0)
        *out = t->Get(blk);
}

int CQuarnCore::GetMidEvntTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* out) const
{
    return m_pMidWrk->GetEvntTime(meas, beat, tick, out);
}

int CQuarnCore::GetMidTrkBlkPos(int trk, int blk, std::vector<POSITION>* trkPos, std::vector<POSITION>* blkPos) const
{
    return m_pExpMgr->GetMidTrkBlkPos(trk, blk, trkPos, blkPos);
}

int CQuarnCore::IsError() const { return CQuarnErr::IsError(); }

// --- Text listings ---

int CQuarnCore::GetWrkStrList(int trk, int blk, CExStringList& list, int, int flag) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetWrkStrList(trk, blk, list, kAnySet, flag), kWrkListFailed);
}

int CQuarnCore::GetWrkStrList(CExStringList& list, int, int flag) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetWrkStrList(list, kAnySet, flag), kWrkListFailed);
}

int CQuarnCore::GetMidStrList(int trk, int blk, CExStringList& list) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetMidStrList(trk, blk, list), kMidListFailed);
}

int CQuarnCore::GetMidStrList(CExStringList& list) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetMidStrList(list), kMidListFailed);
}

int CQuarnCore::GetExpStrList(int trk, int blk, CExStringList& list) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetExpStrList(trk, blk, list), kExpListFailed);
}

int CQuarnCore::GetExpStrList(CExStringList& list) const
{
    return CQuarnStep::Listed(m_pExpMgr->GetExpStrList(list), kExpListFailed);
}

int CQuarnCore::GetErrStrList(CExStringList& list) const
{
    return CQuarnStep::Listed(CQuarnErr::GetMsgStrList(&list), kErrListFailed, false);
}

// --- Buffers ---

int CQuarnCore::MergeWrkBlk() { return m_pWrk->MergeBlk(); }

int CQuarnCore::RenumberWrk() { return m_pWrk->Renumber(); }

int CQuarnCore::SetFngrInfo(const CExStringList& lines) { return m_pWrk->SetFngrInfo(lines); }

void CQuarnCore::DelOutPos(POSITION trk, POSITION blk) { m_pTransMgr->DelOutPos(trk, blk); }

void CQuarnCore::ClearBuffers()
{
    // Expressions first: they refer to the parts and to events of both works.
    m_pSortBlk->Clear();
    m_pExp->Clear();
    m_pPasn->Clear();
    m_pMidWrk->Clear();
    m_pBackupWrk->Clear();
    m_pWrk->Clear();
}

void CQuarnCore::Clear()
{
    ClearBuffers();
    m_pTransMgr->Clear();
    CQuarnCash::Clear();
}

// Unlike Clear, this empties the message list and keeps what CQuarnCash holds.
void CQuarnCore::Clear2nd()
{
    ClearBuffers();
    CQuarnErr::Clear();
}

// --- Steps ---

int CQuarnCore::Load(const CExStringList& wrkText, const CExStringList& expText)
{
    CQuarnStep::Begin(kTitleLoad);
    // A braced list is evaluated left to right, so the work is loaded first, then the expressions,
    // and the check sees both. Every step runs even when an earlier one failed.
    return CQuarnStep::LastFailure(
        {m_pLoadMgr->LoadWrk(wrkText), m_pLoadMgr->LoadExp(expText), CQuarnCheckExp::Of(*m_pLoadMgr)});
}

// Unlike Load, this does not run the check afterwards, so the expression tree is not completed
// from the work here.
int CQuarnCore::LoadExp(const CExStringList& expText)
{
    CQuarnErr::DispErrDlg(1);
    return m_pLoadMgr->LoadExp(expText);
}

int CQuarnCore::Replace(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp)
{
    // Both arguments are taken by value, so a refused call still deletes whichever one was passed,
    // while the core's own data stays untouched.
    if (!wrk || !exp)
        return 1;
    // The old expressions go first: they refer to the old work's events.
    m_pSortBlk->Clear();
    // The load manager lets go of the old tree before the next assignment deletes it. That
    // assignment must also come before the one for the work, so the old expressions die while
    // their events still exist.
    m_pLoadMgr->SetExp(nullptr);
    m_pExp = std::move(exp);
    m_pWrk = std::move(wrk);
    m_pLoadMgr->SetWrk(m_pWrk.get());
    m_pLoadMgr->SetExp(m_pExp.get());
    // The expression manager keeps its own pointers, which would otherwise still name the deleted
    // objects.
    m_pExpMgr->SetWrk(m_pWrk.get());
    m_pExpMgr->SetExp(m_pExp.get());
    return CQuarnCheckExp::Of(*m_pLoadMgr);
}

int CQuarnCore::BackupWrk(CQuarnWrk* target) const
{
    if (!target)
        return 1;
    *target = *m_pWrk;
    return 0;
}

int CQuarnCore::RestoreProb(const CQuarnWrk* source)
{
    if (!source)
        return 1;
    // The work's own probabilities are where they belong already.
    return source == m_pWrk.get() ? 0 : m_pWrk->RestoreProb(source);
}

int CQuarnCore::RestoreProb()
{
    // The backup is used up by the restore: a second call without a new BackupWrk reads an empty
    // work.
    const int r = m_pWrk->RestoreProb(m_pBackupWrk.get());
    m_pBackupWrk->Clear();
    return r;
}

int CQuarnCore::PasnExp() { return m_pExp->PasnExp(m_pPasn.get()); }

// The passes convert the mid work, the expressions are copied onto its
// events, and the work copied is read no more: the mid work takes its
// events rather than copies of them, which held every event of the part
// twice while the converted part was written into the song (a run of
// controllers copied onto every string four or seven times over).
int CQuarnCore::Copy()
{
    CQuarnStep::Begin(kTitleCopy);
    // The list's order matters: the mid work can be assigned only after it has taken the events.
    return CQuarnStep::LastFailure({PasnExp(), CQuarnLoadMgrSep::TakeWrk(m_pWrk.get(), m_pMidWrk.get()),
                                    CQuarnLoadMgrSep::AssignWrk(m_pMidWrk.get())});
}

int CQuarnCore::Sort(const CExStringList& classNames)
{
    CQuarnStep::Begin(kTitleSort);
    return m_pExpMgr->SortExp(classNames);
}

int CQuarnCore::ReLink()
{
    CQuarnStep::Begin(kTitleReLink);
    return m_pExpMgr->ReLinkExp();
}

int CQuarnCore::Convert()
{
    // The progress target is passed on at each call because SetProcDialog only stores it. The
    // later passes do not pass it on again.
    m_pExpMgr->SetProcDialog(m_pProc);
    CQuarnStep::Begin(kTitleConvert);
    return m_pExpMgr->ConvToWrk();
}

int CQuarnCore::ConvertCombine()
{
    CQuarnStep::Begin(kTitleCombine);
    return m_pExpMgr->ConvToWrkCombine();
}

int CQuarnCore::Convert2()
{
    CQuarnStep::Begin(kTitleConvert2);
    return m_pExpMgr->ConvToWrk2();
}

int CQuarnCore::Convert3()
{
    CQuarnStep::Begin(kTitleConvert3);
    return m_pExpMgr->ConvToWrk3();
}

int CQuarnCore::TransferRep(POSITION* trkPos, POSITION blkPos, int* trkNos)
{
    CQuarnStep::Begin(kTitleTransfer);
    if (m_pEditorMgr)
        m_pTransMgr->SetFirstNoteOnTime(m_pEditorMgr->GetFirstNoteOnTime());
    // A failure here ends the transfer before anything is converted for the song, and no dialog is
    // shown from this method; only the conversion below reports one.
    if (const int r = m_pTransMgr->EditToWrk())
        return r;
    const int r = m_pTransMgr->ConvToCEditorRep(trkPos, blkPos, trkNos);
    if (r)
        DispErrMsg(kTransferFailed, "TransferRep", "m_pTransMgr->ConvToCEditorRep()", 1);
    return r;
}

int CQuarnCore::Separate2(CQuarnWrk* target, char, const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableC)
{
    CQuarnPrefSetting* setting = m_pPref->GetSetting();
    CQuarnPrefSep* sep = m_pPref->GetSep();
    if (!target || !setting || !sep)
        return 1;
    // The port map, the tables and the name are locals passed by address, so they serve this one
    // call only.
    const CQuarnPrefPortMap ports(m_pHost);
    const CQuarnArrayChTable a(tableA);
    const CQuarnArrayChTable c(tableC);
    const CExString name = setting->GetDefBlkName();
    // The separated work replaces the core's, whose events are read no more.
    return CQuarnLoadMgrSep::Separate(*m_pLoadMgr, &ports, sep, &name, target, &a, &c,
                                      CQuarnLoadMgrSep::MainEvnts::Taken);
}

// --- Ports, separation outputs and the part assignment ---

int CQuarnCore::ResetPortName(const CExStringList* names, const DWORD* ids, int count)
{
    return CQuarnEditorUtil::ResetPortName(m_pPref->GetSep(), names, ids, count);
}

// Gives every separation output a port ID and a channel. Initial mode 0 copies the caller's arrays
// entry by entry; modes 1 and 2 copy entry 0 and search a free pair for the rest. Both arrays need
// kOutputs entries in every mode, since a failed search falls back to them.
int CQuarnCore::ResetPrefSep(const CExStringList* names, const DWORD* ids, int count, const DWORD* trkPorts,
                             const DWORD* trkChs)
{
    CQuarnPrefSep* sep = m_pPref->GetSep();
    const CQuarnPrefSetting* setting = m_pPref->GetSetting();
    if (!names || !ids || !m_pEditorMgr || !sep || !setting || !trkPorts || !trkChs)
        return 1;
    // The preferences are reset before the mode is checked, so an unknown mode returns 1 with the
    // old outputs already gone.
    sep->Initialize();
    if (ResetPortName(names, ids, count))
        return 1;
    sep->SetGen(kOutputs);
    const int mode = setting->GetInitSep();
    if (mode == 0) {
        for (int i = 0; i < kOutputs; ++i) {
            sep->SetPortID(static_cast<BYTE>(i), trkPorts[i]);
            sep->SetCh(static_cast<BYTE>(i), trkChs[i]);
        }
        return 0;
    }
    if (mode != 1 && mode != 2)
        return 1;
    sep->SetPortID(0, trkPorts[0]);
    sep->SetCh(0, trkChs[0]);
    DWORD prevID = trkPorts[0];
    DWORD prevCh = trkChs[0];
    const DWORD portCount = static_cast<DWORD>(names->size());
    for (int i = 1; i < sep->GetGen(); ++i) {
        // The search starts from the last pair it found, and works on ports while the preferences
        // store port IDs, hence the conversion both ways. If output 1 gets port 2, channel 5 and
        // the search for output 2 fails, output 2 takes trkPorts[2] and trkChs[2], and output 3
        // searches from port 2, channel 5 again.
        DWORD port = CQuarnEditorUtil::GetPortFromPortID(m_pHost, prevID);
        DWORD ch = prevCh;
        const int found = mode == 1 ? m_pEditorMgr->GetEmptyPortCh(sep, portCount, &port, &ch)
                                    : m_pEditorMgr->GetEmptyPortCh2(sep, portCount, &port, &ch);
        if (found) {
            prevID = CQuarnEditorUtil::GetPortIDFromPort(m_pHost, port);
            prevCh = ch;
            sep->SetPortID(static_cast<BYTE>(i), prevID);
            sep->SetCh(static_cast<BYTE>(i), prevCh);
        } else {
            sep->SetPortID(static_cast<BYTE>(i), trkPorts[i]);
            sep->SetCh(static_cast<BYTE>(i), trkChs[i]);
        }
    }
    return 0;
}

int CQuarnCore::ResetPasnData(DWORD portCount, DWORD port, DWORD ch, const CQuarnArrayCh* used,
                              const CQuarnArrayCh* track, const CQuarnArrayCh* client, CQuarnArrayCh* taken)
{
    const CQuarnPrefSetting* setting = m_pPref->GetSetting();
    if (!setting)
        return 1;
    // The parts are linked to the mid work's current blocks before any channel is assigned.
    m_pPasn->ReLinkWrkBlk(m_pMidWrk.get());
    switch (setting->GetInitSep()) {
    case 0:
        return m_pPasn->ResetAll(port, ch);
    case 1:
    case 2: {
        const int orig = used && track && taken ? m_pPasn->ResetSeqOrig(port, ch, used, track, client, taken)
                                                : m_pPasn->ResetSeqOrig(portCount, port, ch);
        const int layers = used && track ? m_pPasn->ResetSeqAll(port, ch, used, track, client, taken)
                                         : m_pPasn->ResetSeqAll(portCount, port, ch);
        // Both passes have run by now, whatever the first returned. The result is 0 only if both
        // gave 0: 0 and 1 make 1.
        return orig | layers;
    }
    default:
        return 1;
    }
}

// The part is found through its mid block, so a missing block and a block without a part both
// answer 1. A null out is allowed and makes this a plain test for existence.
int CQuarnCore::GetPasnData(int trk, int blk, CQuarnPasnData** out) const
{
    if (out)
        *out = nullptr;
    CQuarnWrkBlk* mid = nullptr;
    GetMidBlk(trk, blk, &mid);
    CQuarnPasnData* part = mid ? m_pPasn->Get(mid) : nullptr;
    if (out)
        *out = part;
    return part ? 0 : 1;
}

int CQuarnCore::GetPasnCommon(CQuarnPasnCommon** out) const
{
    if (out)
        *out = m_pPasn->GetCommon();
    return 0;
}

void CQuarnCore::DispErrMsg(const char* content, const char* func, const char* detail, int lineFlag) const
{
    CQuarnErr::Set(content, "CQuarnCore", func, detail);
    CExString latest;
    // The text is read back from the message list, so the dialog shows the line as CQuarnErr holds
    // it. The detail line is added only after the dialog and so does not appear in it.
    CQuarnErr::Get(&latest);
    CQuarnErr::DoModalErrDlg(CExString("\r") + latest, CQuarnStep::kIconError);
    if (lineFlag && detail && *detail)
        CQuarnErr::Set(5, detail, "CQuarnCore", func, "");
}
