#pragma once
// The engine's one view of the song while a channel is converted: position
// lists of every block of the song and of the user's selection, the first
// note-on, first event and end of the last event of the selection (engine
// ticks, 480 per quarter), the modes that steer reading and writing back,
// the three channel tables, the places of the master track's time-signature
// and tempo events the write-back found, the host items the last write-back
// created, and the scoped edit of the song. It also copies the voice set of
// the converted channels (the set-up events before the first note-on) into
// work blocks.
//
// Owns its lists, tables and edit lock; the host interface is not owned.

#include "engine/work/ExString.h"
#include "engine/work/QuarnArrayCh.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnEvntID.h"
#include "engine/work/QuarnMpLock.h"
#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnView.h"
#include "host/PLIXManager.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>
#include <unordered_set>
#include <vector>

class CQuarnPrefSep;
class CQuarnWrk;
class CQuarnWrkBlk;

using CQuarnEvntIDList = OwnedPtrList<CQuarnEvntID>;

class CQuarnEditorMgr {
public:
    static constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;
    // Codes of IsSelectBlk.
    enum { kSelNone = 0, kSelOne = 1, kSelOneTrk = 2, kSelTrks = 3, kSelTrksRepeat = 4 };

    explicit CQuarnEditorMgr(CPLIXManager* host = nullptr);
    virtual ~CQuarnEditorMgr();
    CQuarnEditorMgr(const CQuarnEditorMgr&) = delete;
    CQuarnEditorMgr& operator=(const CQuarnEditorMgr&) = delete;

    // Empties the block and selection lists; first note-on and voice state 0.
    int Clear();
    int PostQuarnSuite(void*) { return 1; }

    // --- Host ---
    void SetCEditor(CPLIXManager* host) { m_pHost = host; }
    int GetCEditor(CPLIXManager** out) const;
    CPLIXManager* GetCEditor() const { return m_pHost; }
    // Host time base of the tick format; 1 on success, 0 without host or on failure.
    int GetTimeBase(DWORD* out) const;

    // --- Position lists ---
    // Every block of every track but the master track, in song order.
    int SetBlkPosList();
    const CQuarnPosList* GetBlkPosList() const { return &m_blkPosList; }
    const CQuarnPosList* GetSelPosList() const { return &m_selPosList; }
    // Copies the selection and computes the first note-on time.
    int SetSelectBlkPosList(const CQuarnPosList* list);
    // Copies a block selection (or an event selection), computes the three
    // selection times and the channel tables; the OR of their results.
    int SetSelectBlkPosList(CPLIXManager* host, const CQuarnPosList* list);
    int SetSelectEvntPosList(CPLIXManager* host, const CQuarnPosList* list);

    // --- Times (engine ticks) ---
    LONGLONG GetFirstNoteOnTime() const { return m_llFirstNoteOnTime; }
    void SetFirstNoteOnTime(LONGLONG time) { m_llFirstNoteOnTime = time; }
    LONGLONG GetFirstEventTime() const { return m_llFirstEventTime; }
    void SetFirstEventTime(LONGLONG time) { m_llFirstEventTime = time; }
    LONGLONG GetLastEventTime() const { return m_llLastEventTime; }
    void SetLastEventTime(LONGLONG time) { m_llLastEventTime = time; }
    // The engine-tick start of a block; 1 when it cannot be read.
    int GetBlkTimeStart(POSITION trk, POSITION blk, LONGLONG* out) const;

    // --- Selection queries ---
    int IsSelectBlk() const;
    int IsSelectTrk(POSITION trk) const;
    // 1 when an entry before the node has the track.
    int IsSelectTrk(POSITION node, POSITION trk) const;
    int GetFirstSelectBlk(POSITION* trk, POSITION* blk) const;
    // 0 with the block of the track's first entry; 1 when the track has none.
    int GetSelBlkID(POSITION trk, POSITION* blk) const;
    // The selected tracks in ascending host track number, at most capacity;
    // answers the count written.
    int GetSelTrk(POSITION* trks, int* numbers, int capacity) const;
    int GetTrkCh(POSITION trk, DWORD* ch) const;
    // 1 when the track's first entry is the first with a block, 2 when a
    // block entry of another track came first; 0 and the answer 1 when the
    // track has no entry.
    int EstimateTrkNo(POSITION trk, int* out) const;

    // --- Modes and flags ---
    LONG GetVoiceState() const { return m_lVoiceState; }
    void SetVoiceState(LONG v) { m_lVoiceState = v; }
    char GetSelMode() const { return m_cSelMode; }
    void SetSelMode(char mode) { m_cSelMode = mode; }
    char GetTransMode() const { return m_cTransMode; }
    void SetTransMode(char mode) { m_cTransMode = mode; }
    LONG GetInitSep() const { return m_lInitSep; }
    void SetInitSep(LONG mode) { m_lInitSep = mode; }
    BOOL GetPbExist() const { return m_bPbExist; }
    void SetPbExist(BOOL b) { m_bPbExist = b; }
    int GetClientBeatMul() const { return m_iClientBeatMul; }
    void SetClientBeatMul(int mul) { m_iClientBeatMul = mul; }
    LONG GetSeqTrkNo() const { return m_lSeqTrkNo; }
    void SetSeqTrkNo(LONG no) { m_lSeqTrkNo = no; }
    const CExString& GetOrgFileName() const { return m_strOrgFileName; }
    void SetOrgFileName(const CExString& name) { m_strOrgFileName = name; }
    BOOL GetIsMaster() const { return m_bIsMaster; }
    void SetIsMaster(BOOL b) { m_bIsMaster = b; }

    // --- The places of the master track's time signature and tempo at 0 ---
    BOOL GetIsMeas() const { return m_bIsMeas; }
    POSITION GetMeasTrk() const { return m_posMeasTrk; }
    POSITION GetMeasBlk() const { return m_posMeasBlk; }
    POSITION GetMeasEvnt() const { return m_posMeasEvnt; }
    void SetIsMeas(BOOL b) { m_bIsMeas = b; }
    void SetMeasTrk(POSITION p) { m_posMeasTrk = p; }
    void SetMeasBlk(POSITION p) { m_posMeasBlk = p; }
    void SetMeasEvnt(POSITION p) { m_posMeasEvnt = p; }
    BOOL GetIsTempo() const { return m_bIsTempo; }
    POSITION GetTempoTrk() const { return m_posTempoTrk; }
    POSITION GetTempoBlk() const { return m_posTempoBlk; }
    POSITION GetTempoEvnt() const { return m_posTempoEvnt; }
    void SetIsTempo(BOOL b) { m_bIsTempo = b; }
    void SetTempoTrk(POSITION p) { m_posTempoTrk = p; }
    void SetTempoBlk(POSITION p) { m_posTempoBlk = p; }
    void SetTempoEvnt(POSITION p) { m_posTempoEvnt = p; }

    // --- Ports and channels ---
    DWORD GetPortFromPortID(DWORD portID) const;
    // A free port and channel for an extra part (never channel index 9):
    // first on the given port, then on the others from 0 up. 1 and both
    // written when found, 0 otherwise. The second form passes over pairs
    // only muted tracks use.
    int GetEmptyPortCh(const CQuarnPrefSep* sep, DWORD portCount, DWORD* port, DWORD* ch) const;
    int GetEmptyPortCh2(const CQuarnPrefSep* sep, DWORD portCount, DWORD* port, DWORD* ch) const;

    // --- Channel tables (null before the first CalcArrayCh) ---
    int CalcArrayCh();
    CQuarnArrayCh* GetOrigiArrayCh() const { return m_pTrkCh.get(); }
    CQuarnArrayCh* GetUsedArrayCh() const { return m_pUsedCh.get(); }
    CQuarnArrayCh* GetClientArrayCh() const { return m_pClientCh.get(); }

    // --- Editing the song (need the edit lock) ---
    int DeleteSelectEvent();
    int DeleteSelectBlock();
    int SetEvntChBlkSel();
    int SetEvntChEvntSel();

    // --- Host items the last write-back created ---
    CQuarnEvntIDList* GetOutEvntList() const { return m_pOutEvntList.get(); }
    void SetOutEvntList(std::unique_ptr<CQuarnEvntIDList> list) { m_pOutEvntList = std::move(list); }
    void ClearOutEvntList() { m_pOutEvntList.reset(); }
    void AddOutEvnt(POSITION trk, POSITION blk, POSITION evnt);
    // The block of the track's first whole-block entry; null when none.
    POSITION IsOutTrkID(POSITION trk) const;
    // Deletes the recorded items, last first; 1 at the first failed deletion.
    int DeleteOutEvnt(CPLIXManager* host);
    CQuarnPosList* GetOutSeqList() const { return m_pOutSeqList.get(); }
    void SetOutSeqList(std::unique_ptr<CQuarnPosList> list) { m_pOutSeqList = std::move(list); }
    CQuarnPosList* GetPatternPosList() { return &m_patternPosList; }
    CQuarnTimeRangeList* GetTimeRangeList() { return &m_timeRangeList; }

    // --- The scoped edit of the song ---
    // The host's answer to opening the edit; E_FAIL without host,
    // E_UNEXPECTED while a lock is held (the held one stays).
    HRESULT CreateMpLock(int mode);
    // 0 after closing the edit; E_FAIL without host, E_UNEXPECTED without lock.
    HRESULT DeleteMpLock();
    CQuarnMpLock* GetMpLock() const { return m_pMpLock.get(); }
    // The held lock's mode; 1 when none is held.
    int GetMpLockWR(int* = nullptr) const { return m_pMpLock ? m_pMpLock->GetMode() : 1; }

    // --- The voice set: set-up events before the first note-on ---
    // Marks every event of every work block before its first note-on and not
    // later than the first note-on time; 1 without work.
    int SearchVceSet(CQuarnWrk* wrk);
    // Copies into the block the voice set of the converted channel (with the
    // target voice put in), of every further used channel, and of the
    // channels that are not converted.
    int OutEvntFirstBlk(CQuarnWrk* wrk, CQuarnWrkBlk* blk, DWORD ch, DWORD port, int setVoice, int keepCont,
                        const QuarnLumoVoice* chInfo);
    int OutEvntOtherBlk(CQuarnWrk* wrk, CQuarnWrkBlk* blk, DWORD ch, DWORD port, int setVoice);
    int OutEvntFirstBlkNonCh(CQuarnWrk* wrk, CQuarnWrkBlk* blk, int setVoice);
    // The pitch-bend ranges set on the channel and port up to a time:
    // synthetic RPN records (data: RPN MSB, 0, range) at engine times, time
    // ordered.
    int SetPBRangeList(CQuarnPosList* list, DWORD ch, DWORD port, LONGLONG upto = kNoTime) const;
    // Reduces a pitch bend to its part below one semitone of the range in
    // force before the time (2 without one).
    static void RectifyPitchBend(const CQuarnPosList* list, tagMPEVENT* ev, LONGLONG time);
    // A work event from a host event into the block in time order, with the
    // two voice-set marks. 0 also when nothing was to be done.
    static int InsWrkEvnt(CQuarnWrk* wrk, CQuarnWrkBlk* blk, tagMPEVENT* ev, LONGLONG blockStart, int otherBlk,
                          int selVce);
    // Copies into the work block the XG Multi Part messages of a host block
    // earlier than the limit (engine ticks) that address the source channel
    // on the port (not the bend pitch control), readdressed to the target
    // channel. 0, or 1 when the host block cannot be read.
    int SetEvntOtherCh(CQuarnWrk* wrk, CQuarnWrkBlk* blk, POSITION srcTrk, POSITION srcBlk, LONGLONG limit,
                       DWORD port, DWORD srcCh, DWORD dstCh);
    // The same into another host block at the same song times (engine ticks
    // scaled back, so an odd host tick loses one as in the read). Needs an
    // open edit; 1 when a block cannot be read or an insertion fails.
    int SetEvntOtherCh(POSITION dstTrk, POSITION dstBlk, POSITION srcTrk, POSITION srcBlk, LONGLONG limit,
                       DWORD port, DWORD srcCh, DWORD dstCh);
    // Copies the bytes into a task-allocated block; 1 for no bytes.
    static int AllocData(const BYTE* data, int length, BYTE** out);

protected:
    int CalcFirstNoteOnTime(LONGLONG* out) const;
    int CalcFirstEventTime(LONGLONG* out) const;
    int CalcLastEventTime(LONGLONG* out) const;
    int EvntSelCalcFirstNoteOnTime(LONGLONG* out) const;
    int EvntSelCalcFirstEventTime(LONGLONG* out) const;
    int EvntSelCalcLastEventTime(LONGLONG* out) const;
    void CheckFirstEvntInv(const tagMPEVENT& ev);
    void CheckFirstEvnt(const tagMPEVENT& ev);

private:
    enum class SelTime { FirstNoteOn, FirstEvent, LastEvent };
    enum class CopyKind { FirstBlk, OtherBlk, FirstBlkNonCh };
    struct HeldEvnt;
    struct CopyRun;
    int CalcSelTime(SelTime what, bool eventForm, LONGLONG* out) const;
    // The times asked for (a null pointer is a time not asked for) in one
    // pass over the selection, each what a pass of its own gives: a time
    // that cannot be worked out keeps its start value and the answer is 1.
    int CalcSelTimes(bool eventForm, LONGLONG* firstNoteOn, LONGLONG* firstEvent, LONGLONG* lastEvent) const;
    int SetSelection(CPLIXManager* host, const CQuarnPosList* list, bool eventForm);
    int EmptyPortCh(const CQuarnPrefSep* sep, DWORD portCount, bool skipMuted, DWORD* port, DWORD* ch) const;
    int SetEvntCh(bool eventSel);
    int CopyVceSet(CopyKind kind, CQuarnWrk* wrk, CQuarnWrkBlk* blk, DWORD ch, DWORD port, int setVoice,
                   int keepCont, const QuarnLumoVoice* chInfo);
    // Reads the block's events up to the first note-on into the run, the
    // block's first event time and the marks of its first event.
    int CollectVceSet(CopyRun& run, const MPPOS& blockPos);
    // The other-block mark of an event of the block being copied.
    int OtherBlkMark(const CopyRun& run, const tagMPEVENT& ev) const;
    // Whether an event can be the first of a block's voice set.
    static bool CountsAsFirstEvnt(const tagMPEVENT& ev);
    // Whether an event in the time window is copied; may put the target
    // voice into its data first.
    bool TakeVceEvnt(CopyRun& run, DWORD address, tagMPEVENT& ev, LONGLONG abs);
    bool TakeVceCc(CopyRun& run, tagMPEVENT& ev);
    bool TakeVceXg(CopyRun& run, DWORD address, tagMPEVENT& ev);
    void AppendTargetVoice(const CopyRun& run, CQuarnWrk* wrk, CQuarnWrkBlk* blk, LONGLONG offset);
    // InsWrkEvnt, placing the event in front of the events of its time when
    // before is set.
    int CollectOtherCh(POSITION srcTrk, POSITION srcBlk, LONGLONG limit, DWORD port, DWORD srcCh, DWORD dstCh,
                       std::vector<HeldEvnt>* out);
    static int InsertConverted(CQuarnWrk* wrk, CQuarnWrkBlk* blk, tagMPEVENT* ev, LONGLONG blockStart, int otherBlk,
                               int selVce, bool before);

    CPLIXManager* m_pHost;
    CQuarnPosList m_blkPosList{10};
    CQuarnPosList m_selPosList{10};
    LONGLONG m_llFirstNoteOnTime = 0;
    LONGLONG m_llFirstEventTime = 0;
    LONGLONG m_llLastEventTime = 0;
    LONG m_lVoiceState = 0;
    std::unique_ptr<CQuarnArrayCh> m_pTrkCh;
    std::unique_ptr<CQuarnArrayCh> m_pUsedCh;
    std::unique_ptr<CQuarnArrayCh> m_pClientCh;
    LONG m_lInitSep = 1;
    BOOL m_bPbExist = 0;
    char m_cSelMode = 0;
    char m_cTransMode = 0;
    std::unique_ptr<CQuarnEvntIDList> m_pOutEvntList;
    BOOL m_bIsMaster = 0;
    BOOL m_bIsMeas = 0;
    POSITION m_posMeasTrk = nullptr;
    POSITION m_posMeasBlk = nullptr;
    POSITION m_posMeasEvnt = nullptr;
    BOOL m_bIsTempo = 0;
    POSITION m_posTempoTrk = nullptr;
    POSITION m_posTempoBlk = nullptr;
    POSITION m_posTempoEvnt = nullptr;
    int m_iClientBeatMul = 2;
    LONG m_lSeqTrkNo = -1;
    CExString m_strOrgFileName;
    std::unique_ptr<CQuarnPosList> m_pOutSeqList;
    CQuarnPosList m_patternPosList{10};
    CQuarnTimeRangeList m_timeRangeList;
    std::unique_ptr<CQuarnMpLock> m_pMpLock;
    // Working fields of the voice-set copy.
    LONGLONG m_llBlkFirstEvntTime = 0;
    BOOL m_bFirstEvnt = 0;
    BOOL m_bBSelMsb = 0;
    BOOL m_bBSelLsb = 0;
    BOOL m_bProNo = 0;
};
