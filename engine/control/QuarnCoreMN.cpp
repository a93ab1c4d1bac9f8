/*
 * Turns one channel's work and expressions into song parts by passing them through a conversion
 * core held for the object's lifetime. ConvertRep drives the rest: CopyWrkExp fills the core,
 * Separate2 may replace its contents with a separated work, the core's steps run on what it then
 * holds, and SetLayer assigns ports and channels before the transfer. The source members and
 * m_bExpOfSource carry ownership between these stages, so CopyWrkExp, Separate2 and the resets in
 * ConvertRep have to keep their order. The smaller methods read the host's ports and the core's
 * tracks into parallel lists that the core takes as preferences.
 */
#include "engine/control/QuarnCoreMN.h"

#include "engine/control/QuarnChSettingDlg.h"
#include "engine/control/QuarnExpMirror.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/work/QuarnArrayCh.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnInteraction.h"
#include "engine/work/QuarnUtil.h"

#include <cassert>
#include <fstream>

namespace {

// The same value as -1 cast to a 32-bit DWORD, the mark GetPortChNo tests for on a track.
constexpr DWORD kNoPortID = 4294967295u;

// Joins with a slash only where the folder does not end in one: "app" gives "app/Lib" and "app/"
// gives "app/Lib". An empty folder gives the relative "Lib"; it is handled first because back()
// needs at least one character.
CExString LibFolder(const CExString& programFolder)
{
    if (programFolder.empty())
        return "Lib";
    const char last = programFolder.back();
    return CExString(programFolder + (last == '/' || last == '\\' ? "Lib" : "/Lib"));
}

} // namespace

CQuarnCoreMN::CQuarnCoreMN(CPLIXManager* host, const CExString& programFolder)
    : m_pHost(host), m_pCore(std::make_unique<CQuarnCore>(host))
{
    CQuarnPrefSetting* s = m_pCore->GetPref()->GetSetting();
    // With renumbering off, CopyWrkExp may let the core adopt handed-over expressions instead of
    // copying them.
    s->SetWrkReNum(0);
    s->SetWrkMerge(1);
    s->SetWrkMstr(0);
    s->SetWrkTempo(1);
    s->SetInitSep(1);
    s->SetExiFile(0);
    s->SetTAD(0);
    s->SetWrkPath("");
    s->SetExiPath("");
    s->SetDefBlkName(kDefBlkName);
    s->SetExiFileName("");
    s->SetRulPath("");
    s->SetLibPath(LibFolder(programFolder));
}

// Defined here because deleting through the unique_ptr members needs complete types, and the
// header only forward-declares the work and expression classes.
CQuarnCoreMN::~CQuarnCoreMN() = default;

int CQuarnCoreMN::ConvertRep(CQuarnWrk* wrk, CQuarnExp* exp, POSITION* trkPos, POSITION blkPos, int* trkNos,
                             char transMode, char selMode, ULONG firstNoteTime, const CQuarnArrayCh* tableA,
                             const CQuarnArrayCh* tableB, const CQuarnArrayCh* tableC)
{
    CQuarnCore* core = m_pCore.get();
    // Cleared before the early return, so a call with nothing to convert does not leave the pass
    // result of the previous one.
    m_iPassResult = 0;
    if (CQuarnEditorMgr* mgr = core->GetEditorMgr()) {
        mgr->SetTransMode(transMode);
        mgr->SetSelMode(selMode);
        mgr->SetFirstNoteOnTime(static_cast<LONGLONG>(firstNoteTime));
    }
    core->SetProcDialog(m_pProc);
    const CQuarnPrefSetting* setting = GetPrefSetting();
    if (!setting || !wrk || !exp)
        return 1;
    const bool sortFile = setting->GetExiFile() != 0;
    // Pointer identity tells whether the owning overload made this call. Only then may the
    // expressions be moved on; otherwise they still belong to the caller and are copied.
    if (exp == m_pSourceExp.get())
        CopyWrkExp(wrk, exp, std::move(m_pSourceExp));
    else
        CopyWrkExp(wrk, exp);
    // Expressions first: they refer to the work's events. Expressions the
    // core took refer to the source work until the separation copies them.
    m_pSourceExp.reset();
    // While the flag is set, the core's expressions point at events of the source work, so that
    // work has to live until Separate2 has run.
    if (!m_bExpOfSource)
        m_pSourceWrk.reset();
    Separate2(transMode, tableA, tableC);
    assert(!m_bExpOfSource && "the separation copies the expressions the core took");
    m_pSourceWrk.reset();
    core->GetWrk()->GetEvntNum();

    // Every step runs whatever the ones before answered. A failing
    // expression of the passes leaves the rest of the part converted: it is
    // posted as a warning and kept apart (GetPassResult), and the part is
    // still written into the song. A failure in copying, ordering or the
    // transfer into the song is the answer, so that the caller can keep the
    // song as it was.
    int result = 0;
    // Keeps the first nonzero code and ignores later ones: the codes 0, 3, 5 leave 3.
    const auto step = [](int& first, int code) {
        if (code && !first)
            first = code;
    };
    step(result, core->Copy());
    if (sortFile) {
        CExStringList classNames;
        // The answer is not checked: a file that cannot be read leaves the list empty, and Sort
        // still runs with it.
        ResetStrList(setting->GetExiFileName(), &classNames);
        step(result, core->Sort(classNames));
    } else {
        step(result, core->ReLink());
    }
    step(m_iPassResult, core->Convert());
    step(m_iPassResult, core->ConvertCombine());
    step(m_iPassResult, core->Convert2());
    step(m_iPassResult, core->Convert3());
    // Its result stays out of the answer, since SetLayer itself reports a failed assignment. It
    // has to come before the transfer, which writes the parts with the ports and channels they
    // have by then.
    SetLayer(tableA, tableB, tableC);
    step(result, core->TransferRep(trkPos, blkPos, trkNos));
    return result;
}

int CQuarnCoreMN::ConvertRep(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp, POSITION* trkPos,
                             POSITION blkPos, int* trkNos, char transMode, char selMode, ULONG firstNoteTime,
                             const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableB, const CQuarnArrayCh* tableC)
{
    // Stored in the members first, because the other overload recognises handed-over data by
    // comparing its arguments with them.
    m_pSourceWrk = std::move(wrk);
    m_pSourceExp = std::move(exp);
    const int r = ConvertRep(m_pSourceWrk.get(), m_pSourceExp.get(), trkPos, blkPos, trkNos, transMode, selMode,
                             firstNoteTime, tableA, tableB, tableC);
    // Still held where the conversion stopped before copying.
    m_pSourceExp.reset();
    m_pSourceWrk.reset();
    return r;
}

// --- Pieces of the conversion ---

void CQuarnCoreMN::BackupWrkExp(std::unique_ptr<CQuarnWrk>* wrk, std::unique_ptr<CQuarnExp>* exp) const
{
    if (!wrk || !exp)
        return;
    // Both copies are completed in locals before the caller's pointers are touched. The expression
    // copy is given the new work, so that it belongs with that one and not with the core's.
    auto newWrk = std::make_unique<CQuarnWrk>();
    auto newExp = std::make_unique<CQuarnExp>();
    m_pCore->BackupWrk(newWrk.get());
    CQuarnExpUtil::CopyExp(m_pCore->GetExp(), newExp.get(), newWrk.get());
    *wrk = std::move(newWrk);
    *exp = std::move(newExp);
}

void CQuarnCoreMN::RestoreWrkExp(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp)
{
    if (!wrk || !exp)
        return;
    // The argument is empty after the move, so the adopted work is fetched from the core again.
    // With either argument null the core keeps what it had, and the other argument is deleted on
    // return.
    m_pCore->Replace(std::move(wrk), std::move(exp));
    m_pCore->RestoreProb(m_pCore->GetWrk());
}

// Fills the core by one of two routes and then applies the merge and renumber settings. If the
// given expressions are not adopted, they are deleted when this call ends, after the copy has been
// made from them.
void CQuarnCoreMN::CopyWrkExp(const CQuarnWrk* wrk, const CQuarnExp* exp, std::unique_ptr<CQuarnExp> given)
{
    if (!wrk || !exp)
        return;
    auto newWrk = std::make_unique<CQuarnWrk>();
    // A work handed over is the core's own until the conversion ends, and
    // nothing reads its events but through this copy: they become the
    // copy's, where the part stood in memory twice while the copy was made.
    if (wrk == m_pSourceWrk.get())
        newWrk->TakeForCore(*m_pSourceWrk);
    else
        newWrk->CopyForCore(*wrk);
    // A fingered part's expressions are copied again for the separated work
    // at once, and the copy for this work would only be copied and thrown
    // away: the core takes the given ones until then, still on the source
    // work's events, and the separation copies them as this work's copy
    // would be copied. Renumbering the work would part its numbers from the
    // source's, which the copies are looked up by.
    if (given && SeparatesFingers(newWrk.get()) && !GetWrkReNum()) {
        // Tells ConvertRep to keep the source work alive and Separate2 to make the conversion copy
        // that is skipped here.
        m_bExpOfSource = true;
        RestoreWrkExp(std::move(newWrk), std::move(given));
    } else {
        auto newExp = std::make_unique<CQuarnExp>();
        CQuarnExpUtil::CopyExpForCore(exp, newExp.get(), newWrk.get());
        RestoreWrkExp(std::move(newWrk), std::move(newExp));
    }
    // Both settings act on the work the core holds, so they are applied after the handover.
    if (GetWrkMerge())
        m_pCore->MergeWrkBlk();
    if (GetWrkReNum())
        m_pCore->RenumberWrk();
}

// Has to agree with the early returns of Separate2. If this answered true where Separate2 returned
// early, the core would keep expressions on a source work that ConvertRep is about to delete.
bool CQuarnCoreMN::SeparatesFingers(const CQuarnWrk* coreWrk) const
{
    return m_pHost && coreWrk && coreWrk->GetFng() != 0 && GetPrefSep();
}

void CQuarnCoreMN::RemoveStrList(CExStringList* list)
{
    if (list)
        list->clear();
}

int CQuarnCoreMN::ResetStrList(const CExString& fileName, CExStringList* list)
{
    if (!list)
        return 0;
    list->clear();
    // Binary mode can leave the carriage return of a CR LF line end in place, so it is stripped
    // below: "a", CR, LF, "b" gives the two entries "a" and "b". Blank lines are kept as empty
    // entries. A missing or empty file gives an empty list and 0.
    std::ifstream in(std::string(fileName), std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        list->emplace_back(line);
    }
    return list->empty() ? 0 : 1;
}

// Fills two parallel lists, so that names[i] and ids[i] describe the same port. They are cleared
// only once the host has answered; without a host or after a failed query they keep their earlier
// contents.
void CQuarnCoreMN::GetPortName(CExStringList* names, std::vector<DWORD>* ids) const
{
    if (!m_pHost || !names || !ids)
        return;
    MPPORTLIST ports;
    if (FAILED(m_pHost->GetPortList(1, &ports))) {
        MPFreePortList(ports);
        return;
    }
    names->clear();
    ids->clear();
    for (uint32_t i = 0; i < ports.count; ++i) {
        CExString name = CQuarnUtil::GetMultiByteString(ports.ports[i].name);
        if (name == kNoPort)
            name = kNoPortShown;
        names->push_back(name);
        ids->push_back(ports.ports[i].port);
    }
    MPFreePortList(ports);
}

// Fills the slots in track list order. The master track takes no slot, so tracks 0, 1, 2 fill
// slots 0 and 1. Slots without a track are not written, which is why the callers zero both arrays
// first.
void CQuarnCoreMN::GetPortChNo(DWORD (&ports)[kOutputs], DWORD (&chs)[kOutputs]) const
{
    const CQuarnWrk* wrk = m_pCore->GetWrk();
    if (!m_pHost || !wrk)
        return;
    int n = 0;
    for (const CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        if (trk->GetTrkNo() == 0)
            continue;
        if (n == kOutputs)
            break;
        // The no-port mark is translated here and never reaches the identifier lookup.
        ports[n] = trk->GetPort() == static_cast<DWORD>(-1) ? kNoPortID
                                                            : CQuarnEditorUtil::GetPortIDFromPort(m_pHost, trk->GetPort());
        chs[n] = trk->GetCh();
        ++n;
    }
}

void CQuarnCoreMN::ResetPrefSep(CExStringList* names, std::vector<DWORD>* ids)
{
    if (!names || !ids)
        return;
    GetPortName(names, ids);
    DWORD ports[kOutputs] = {};
    DWORD chs[kOutputs] = {};
    GetPortChNo(ports, chs);
    m_pCore->ResetPrefSep(names, ids->data(), static_cast<int>(ids->size()), ports, chs);
}

// The lists start empty, so a missing host or a failed port query gives the core no ports and
// answers 0.
int CQuarnCoreMN::ResetPortName()
{
    CExStringList names;
    std::vector<DWORD> ids;
    GetPortName(&names, &ids);
    m_pCore->ResetPortName(&names, ids.data(), static_cast<int>(ids.size()));
    return static_cast<int>(names.size());
}

// Builds a separated work and matching expressions beside the core's own, then swaps both in
// together. An unfingered work, or a missing host or separation setting, leaves the core's work
// and expressions as they are.
void CQuarnCoreMN::Separate2(char mode, const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableC)
{
    CQuarnWrk* coreWrk = m_pCore->GetWrk();
    if (!m_pHost || !coreWrk || coreWrk->GetFng() == 0)
        return;
    auto newWrk = std::make_unique<CQuarnWrk>();
    newWrk->SetFng(coreWrk->GetFng());
    auto newExp = std::make_unique<CQuarnExp>();
    CExStringList names;
    std::vector<DWORD> ids;
    ResetPrefSep(&names, &ids);
    if (!GetPrefSep())
        return;
    // Read before the replacement, so the block position list is rebuilt according to the state
    // before the separation.
    const LONG voiceState = m_pCore->GetVoiceState();
    m_pCore->Separate2(newWrk.get(), mode, tableA, tableC);
    // Thins the core's own tree before it is copied, so the new expressions cover only the master
    // and selected tracks.
    CQuarnExpMirror::DeleteExpTrkNonSel(newWrk.get(), m_pCore->GetExp());
    // The given expressions still hold what the core's copy leaves out.
    if (m_bExpOfSource)
        CQuarnExpUtil::CopyExpForCore(m_pCore->GetExp(), newExp.get(), newWrk.get());
    else
        CQuarnExpUtil::CopyExp(m_pCore->GetExp(), newExp.get(), newWrk.get());
    // From here on nothing in the core needs the source work, and ConvertRep may delete it.
    m_bExpOfSource = false;
    // Has to precede Replace: coreWrk points at the work that Replace supersedes.
    newWrk->RestoreProb(coreWrk);
    m_pCore->Replace(std::move(newWrk), std::move(newExp));
    m_pCore->GetWrk()->ClearFngrInfo();
    if (voiceState)
        m_pCore->SetBlkPosList();
}

int CQuarnCoreMN::SetLayer(const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableB, const CQuarnArrayCh* tableC)
{
    CQuarnArrayCh taken;
    const DWORD portCount = static_cast<DWORD>(ResetPortName()) & 0xFF;
    // Without an entry in tableA these stay at -1 and -2, which lie outside the 0 to 255 that
    // unpacking an entry can give.
    DWORD port = static_cast<DWORD>(-1);
    DWORD ch = static_cast<DWORD>(-2);
    if (tableA && tableA->GetOrigiChNum() > 0) {
        // The first entry packs the port in bits 8 to 15 and the channel in the low byte: 515 is 2
        // x 256 + 3, so port 2 and channel 3.
        const DWORD value = static_cast<DWORD>(tableA->GetOrigiCh(0));
        port = (value >> 8) & 0xFF;
        ch = value & 0xFF;
    }
    const int r = m_pCore->ResetPasnData(portCount, port, ch, tableA, tableB, tableC, &taken);
    if (r)
        CQuarnEditorUtil::ShowMessage(IQuarnInteraction::kAssignFailedId, IQuarnInteraction::kAssignFailed,
                                      IQuarnInteraction::kCaption, IQuarnInteraction::kIconExclamation);
    if (CQuarnEditorMgr* mgr = m_pCore->GetEditorMgr())
        mgr->DeleteMpLock();
    const CQuarnPrefSetting* setting = GetPrefSetting();
    if ((setting && setting->GetTAD()) || r)
        RunChannelSetting(tableC);
    // The code of the automatic assignment, even when the dialog was opened after it.
    return r;
}

// Starts from the port and channel of the first track that is not the master, or from 0 and 0 when
// there is none, and passes no channel tables.
void CQuarnCoreMN::SetLayer()
{
    const DWORD portCount = static_cast<DWORD>(ResetPortName());
    DWORD ports[kOutputs] = {};
    DWORD chs[kOutputs] = {};
    GetPortChNo(ports, chs);
    m_pCore->ResetPasnData(portCount, ports[0], chs[0], nullptr, nullptr, nullptr, nullptr);
    RunChannelSetting(nullptr);
}

// Without an answerer no dialog is made and the assignment stays as it is. The client table is set
// before OnInitDialog so that it is there during initialisation. The dialog is a local object and
// must not be kept beyond the call.
void CQuarnCoreMN::RunChannelSetting(const CQuarnArrayCh* client)
{
    IQuarnInteraction* answerer = CQuarnEditorUtil::GetInteraction();
    if (!answerer)
        return;
    CQuarnChSettingDlg dlg(m_pCore.get());
    dlg.SetClientCh(client);
    dlg.OnInitDialog();
    answerer->ChannelSetting(dlg);
}

void CQuarnCoreMN::Clear() { m_pCore->Clear(); }

void CQuarnCoreMN::Clear2nd() { m_pCore->Clear2nd(); }

CQuarnPrefSetting* CQuarnCoreMN::GetPrefSetting() const { return m_pCore->GetPref()->GetSetting(); }

CQuarnPrefSep* CQuarnCoreMN::GetPrefSep() const { return m_pCore->GetPref()->GetSep(); }

// Missing settings count as renumbering on, which also makes CopyWrkExp copy expressions rather
// than adopt them.
int CQuarnCoreMN::GetWrkReNum() const
{
    const CQuarnPrefSetting* s = GetPrefSetting();
    return s ? s->GetWrkReNum() : 1;
}

int CQuarnCoreMN::GetWrkMerge() const
{
    const CQuarnPrefSetting* s = GetPrefSetting();
    return s ? s->GetWrkMerge() : 1;
}
