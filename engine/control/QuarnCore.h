#pragma once
// The conversion core: it turns the rule output of one channel into MIDI
// data in the song. It holds its own copy of the work and expression data,
// a work laid out for MIDI output (the mid work: one work track per output
// part), the block the expressions are gathered into for the passes, the
// part assignment, its own engine preferences and three managers, and runs
// the conversion as steps the wrapper calls in order: copy, sort or relink,
// the four passes, separation, channel assignment and the transfer into the
// song. Each step posts its status line; the transfer's failure is the one
// error the core reports with the engine error dialog itself.
//
// Owns its buffers, the part assignment, the preferences and the load,
// expression and transfer managers. The editor manager is the engine's
// registered one (the facade's) and is never owned; the host interface and
// the progress target are not owned either.

#include "engine/control/QuarnPasn.h"
#include "engine/control/QuarnTransMgr.h"
#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnExpMgr.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnWrk.h"
#include "host/PLIXManager.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnArrayCh;
class CQuarnEditorMgr;
class IQuarnProgress;

class CQuarnCore {
public:
    static constexpr const char* kTitleLoad = "== ﾛｰﾄﾞｴﾗｰ";
    static constexpr const char* kTitleCopy = "== ｺﾋﾟｰｴﾗｰ";
    static constexpr const char* kTitleSort = "== ｿｰﾄｴﾗｰ";
    static constexpr const char* kTitleReLink = "== 再ﾘﾝｸｴﾗｰ";
    static constexpr const char* kTitleConvert = "== ｺﾝﾊﾞｰﾄ1ｴﾗｰ";
    static constexpr const char* kTitleCombine = "== ｺﾝﾊﾞｰﾄ1-2ｴﾗｰ";
    static constexpr const char* kTitleConvert2 = "== ｺﾝﾊﾞｰﾄ2ｴﾗｰ";
    static constexpr const char* kTitleConvert3 = "== ｺﾝﾊﾞｰﾄ3ｴﾗｰ";
    static constexpr const char* kTitleTransfer = "== ﾄﾗﾝｽﾚｰﾄｴﾗｰ";
    static constexpr const char* kTransferFailed =
        "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄをMIDIﾃﾞｰﾀに変換する際にｴﾗｰが発生しました。";

    // Without a host interface (kind 0) or with one (kind 1).
    CQuarnCore();
    explicit CQuarnCore(CPLIXManager* host);
    virtual ~CQuarnCore();
    CQuarnCore(const CQuarnCore&) = delete;
    CQuarnCore& operator=(const CQuarnCore&) = delete;

    // --- Host and selection ---
    void SetCEditor(CPLIXManager* host);
    CPLIXManager* GetCEditor() const { return m_pHost; }
    void SetPosList(const CQuarnPosList* list);
    CQuarnPosList* GetPosList() const { return m_pTransMgr ? m_pTransMgr->GetPosList() : nullptr; }
    int SetBlkPosList();
    LONG GetVoiceState() const;
    void SetVoiceState(LONG state);
    CQuarnEditorMgr* GetEditorMgr() const { return m_pEditorMgr; }
    CQuarnExpMgr* GetExpMgr() const { return m_pExpMgr.get(); }
    CQuarnTransMgr* GetTransMgr() const { return m_pTransMgr.get(); }
    CQuarnLoadMgrExp* GetLoadMgr() const { return m_pLoadMgr.get(); }
    void SetProcDialog(IQuarnProgress* proc) { m_pProc = proc; }
    IQuarnProgress* GetProcDialog() const { return m_pProc; }
    char GetKind() const { return m_cKind; }

    // --- Queries (missing data: 0 or empty) ---
    int GetWrkTrkCount() const;
    int GetWrkBlkCount(int trk) const;
    DWORD GetWrkTrkNo(int trk) const;
    DWORD GetWrkBlkNo(int trk, int blk) const;
    int GetExpTrkCount() const;
    int GetExpBlkCount(int trk) const;
    DWORD GetExpTrkNo(int trk) const;
    DWORD GetExpBlkNo(int trk, int blk) const;
    // The block at index blk of the mid work's track at index trk; null when absent.
    void GetMidBlk(int trk, int blk, CQuarnWrkBlk** out) const;
    int GetMidEvntTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* out) const;
    int GetMidTrkBlkPos(int trk, int blk, std::vector<POSITION>* trkPos, std::vector<POSITION>* blkPos) const;
    int IsError() const;
    int LayerDone() const { return m_pPasn ? m_pPasn->IsLayer() : 0; }

    // --- Text listings: a failure shows the engine error dialog ---
    int GetWrkStrList(int trk, int blk, CExStringList& list, int set, int flag) const;
    int GetWrkStrList(CExStringList& list, int set, int flag) const;
    int GetMidStrList(int trk, int blk, CExStringList& list) const;
    int GetMidStrList(CExStringList& list) const;
    int GetExpStrList(int trk, int blk, CExStringList& list) const;
    int GetExpStrList(CExStringList& list) const;
    int GetErrStrList(CExStringList& list) const;

    // --- Buffers ---
    CQuarnWrk* GetWrk() const { return m_pWrk.get(); }
    CQuarnExp* GetExp() const { return m_pExp.get(); }
    CQuarnWrk* GetMidWrk() const { return m_pMidWrk.get(); }
    CQuarnExpBlk* GetSortBlk() const { return m_pSortBlk.get(); }
    CQuarnPasn* GetPasn() const { return m_pPasn.get(); }
    CQuarnPref* GetPref() const { return m_pPref.get(); }
    int MergeWrkBlk();
    int RenumberWrk();
    int SetFngrInfo(const CExStringList& lines);
    int SetTrkSolo(DWORD trkNo, int on) { return m_pTransMgr ? m_pTransMgr->SetTrkSolo(trkNo, on) : 1; }
    void DelOutPos(POSITION trk, POSITION blk);

    // Empties the buffers and the part assignment (and the transfer lists);
    // Clear2nd leaves the transfer manager and starts a fresh message list.
    void Clear();
    void Clear2nd();

    // --- Steps (0 success) ---
    int Load(const CExStringList& wrkText, const CExStringList& expText);
    int LoadExp(const CExStringList& expText);
    // Adopts new work and expression data (the old ones are deleted).
    int Replace(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp);
    int BackupWrk(CQuarnWrk* target) const;
    int BackupWrk() { return BackupWrk(m_pBackupWrk.get()); }
    int RestoreProb(const CQuarnWrk* source);
    int RestoreProb();
    int Copy();
    int Sort(const CExStringList& classNames);
    int ReLink();
    int Convert();
    int ConvertCombine();
    int Convert2();
    int Convert3();
    int TransferRep(POSITION* trkPos, POSITION blkPos, int* trkNos);
    // Builds target from the work split onto the separation outputs.
    int Separate2(CQuarnWrk* target, char mode, const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableC);

    // --- Ports, separation outputs and the part assignment ---
    int ResetPortName(const CExStringList* names, const DWORD* ids, int count);
    int ResetPrefSep(const CExStringList* names, const DWORD* ids, int count, const DWORD* trkPorts,
                     const DWORD* trkChs);
    // The first pass over the parts' own blocks, then the layers; tables
    // are the used, track, client and taken channel tables (any may be null).
    int ResetPasnData(DWORD portCount, DWORD port, DWORD ch, const CQuarnArrayCh* used, const CQuarnArrayCh* track,
                      const CQuarnArrayCh* client, CQuarnArrayCh* taken);
    int PasnExp();
    // The part of the mid block at (trk, blk); 0 when found.
    int GetPasnData(int trk, int blk, CQuarnPasnData** out) const;
    int GetPasnCommon(CQuarnPasnCommon** out) const;

    // The engine's error report: an error line, the dialog with its text
    // and, with the line flag and a detail, an event line of the detail.
    void DispErrMsg(const char* content, const char* func, const char* detail, int lineFlag) const;

private:
    void Construct();
    void CreateManager();
    void ClearBuffers();

    char m_cKind;
    CPLIXManager* m_pHost;
    std::unique_ptr<CQuarnWrk> m_pWrk;
    std::unique_ptr<CQuarnWrk> m_pBackupWrk;
    std::unique_ptr<CQuarnExp> m_pExp;
    std::unique_ptr<CQuarnExpBlk> m_pSortBlk;
    std::unique_ptr<CQuarnWrk> m_pMidWrk;
    std::unique_ptr<CQuarnPasn> m_pPasn;
    std::unique_ptr<CQuarnPref> m_pPref;
    std::unique_ptr<CQuarnLoadMgrExp> m_pLoadMgr;
    std::unique_ptr<CQuarnExpMgr> m_pExpMgr;
    std::unique_ptr<CQuarnTransMgr> m_pTransMgr;
    CQuarnEditorMgr* m_pEditorMgr = nullptr;
    IQuarnProgress* m_pProc = nullptr;
};
