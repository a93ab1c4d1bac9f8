#pragma once
// The static host bridge between the song's host interface and the engine's
// work data: the registrations of what the owner set up for a conversion
// (editor manager, preferences, the conversion driver and its progress
// hook), time conversion between host and engine ticks, queries of the
// song's master track, port mapping, solo and mute, host ids, position and
// time-range lists, and the reading of one channel of the song into work
// data with the clean-ups that prepare it for the rules. One class, defined
// by family in several sources (QuarnEditorUtil.cpp, QuarnEditorUtilRead.cpp,
// ...).
//
// Its state lives in the current engine context (CQuarnContext). Without an
// editor manager every operation that needs one fails (1) or does nothing;
// nothing registered is owned. Operations answer 0 for success and 1 for
// failure unless said otherwise.

#include "engine/work/ExString.h"
#include "engine/work/QuarnArrayCh.h"
#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnProgress.h"
#include "engine/work/QuarnView.h"
#include "host/PLIXManager.h"
#include "platform/WinTypes.h"

#include <bitset>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class CQuarnEditorMgr;
class IQuarnEngine;
class IQuarnInteraction;
class CQuarnPref;
class CQuarnPrefSep;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;
class CQuarnWrkTrk;

// A time range of the stroke-pattern step, in engine ticks.
struct _TIME_RANGE {
    LONGLONG start = 0;
    LONGLONG end = 0;
};
using CQuarnTimeRangeList = std::vector<_TIME_RANGE>;

// One meta event of the master track as the master walk hands it out.
struct QuarnMstrMeta {
    LONGLONG time = 0;    // engine ticks from the start of the song
    LONGLONG blkTime = 0; // engine ticks from the start of the master block
    BYTE type = 0;
    const BYTE* data = nullptr; // the bytes after the meta type
    DWORD len = 0;
};

// The master track's events in order as a walk reads them: each event's
// time, and a meta event's type and bytes. A walk over the copy visits what
// a walk of the track up to the same time visits and answers what it would.
class QuarnMstrTrack {
public:
    int Walk(LONGLONG upto, const std::function<void(const QuarnMstrMeta&)>& visit) const;

private:
    friend class CQuarnEditorUtil;
    struct Item {
        LONGLONG time = 0;
        LONGLONG blkTime = 0;
        bool meta = false;
        BYTE type = 0;
        size_t at = 0; // where the bytes after the type start in m_bytes
        DWORD len = 0;
    };
    bool m_read = false;       // the track and its block could be read
    std::vector<Item> m_items; // up to the first later than the time read to
    std::vector<BYTE> m_bytes;
    int m_end = 0;             // the answer of a walk past every item
};

class CQuarnEditorUtil {
public:
    CQuarnEditorUtil() = delete;

    // Location texts of the read's failing steps (GetErrPos).
    static constexpr const char* kErrCreateWrkEvnt = "\n : CQuarnWrkUtil::CreateWrkEvnt()";
    static constexpr const char* kErrDelGrace = "\n : CQuarnEditorUtil::DelGrace()";
    static constexpr const char* kErrProcWhiten = "\n : CQuarnEditorUtil::ProcWhiten()";
    static constexpr const char* kErrDelWrkMod = "\n : CQuarnEditorUtil::DelWrkMod()";
    static constexpr const char* kErrDelWrkPB = "\n : CQuarnEditorUtil::DelWrkPB()";
    static constexpr const char* kErrProcVceSet = "\n : CQuarnEditorUtil::ProcVceSet()";
    // Most channel tracks a read fills (the used channel table's first twelve).
    static constexpr int kMaxChTrk = 12;

    // --- Registrations ---
    // The conversion driver, which is also the progress hook; a plain
    // progress hook without driver; or neither.
    static void SetView(IQuarnView* view);
    static void SetView(IQuarnProgress* progress);
    static void SetView(std::nullptr_t);
    // The progress hook stored last (the driver when one is set).
    static IQuarnProgress* GetView();
    static IQuarnView* GetConvView();
    // Calls the progress hook with the value; nothing without one.
    static void UpdateProgress(int value);
    static void SetEditorMgr(CQuarnEditorMgr* mgr);
    // Writes the manager (null when none); answers 1.
    static int GetEditorMgr(CQuarnEditorMgr** out);
    static CQuarnEditorMgr* GetEditorMgr();
    static void SetPref(CQuarnPref* pref);
    static CQuarnPref* GetPref();
    // The facade that runs the conversion (the write-back asks it whether
    // this is the channel's first write); none when no facade exists.
    static void SetEngine(IQuarnEngine* engine);
    static IQuarnEngine* GetEngine();
    // Who answers the engine's message boxes and the Channel Setting dialog.
    static void SetInteraction(IQuarnInteraction* interaction);
    static IQuarnInteraction* GetInteraction();
    // Shows a message box through the registered answerer and answers its
    // button; without one the text becomes a status line of the engine
    // message list and the answer is OK.
    static int ShowMessage(UINT id, const CExString& text, const CExString& caption, UINT type);
    // Where the last read failed (one of the kErr texts), empty after success.
    static CExString GetErrPos();

    // --- Host records ---
    static void FreeMemEvnt(tagMPEVENT* ev);
    static void FreeMemTrk(_MPTRACKINFO* trk);
    static void FreeMemBlk(_MPBLOCKINFO* blk);

    // --- Time conversion: 1 on success, 0 on failure ---
    // Through the driver, then divided by the editor manager's client beat
    // multiplier; fails without either or with a multiplier of 0.
    static int TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                           DWORD toOption);
    // Only the division by the multiplier.
    static int TimeConvert(LONGLONG ticks, LONGLONG* out);
    // A host time to measure, beat and tick and back through the driver,
    // without the engine's tick scaling; fail without driver.
    static int TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick);
    static int MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* out, DWORD format, DWORD option);
    // A host record's time in engine ticks (format 2 target).
    static int EvntTime(const tagMPEVENT& ev, LONGLONG* out);
    static int BlkStart(const _MPBLOCKINFO& blk, LONGLONG* out);

    // --- The master track (host track number 0) at a time (engine ticks) ---
    // Visits its first block's meta events in order while their time is at
    // or before upto. 0, or 1 when the track or block cannot be read or a
    // time cannot be converted.
    static int WalkMstrTrk(CPLIXManager* host, LONGLONG upto, const std::function<void(const QuarnMstrMeta&)>& visit);
    // Reads the master track's events up to the first later than upto (all
    // of them for LLONG_MAX) into a copy to walk.
    static void ReadMstrTrk(CPLIXManager* host, LONGLONG upto, QuarnMstrTrack& out);
    // Values of the last matching event at or before the time. Tempo: beats
    // per minute (120 when none; a tempo of 0 microseconds is passed over)
    // and, in the second form, the event's time within the master block.
    // Meter: numerator and denominator exponent, 4/4 when none.
    static int GetCurBeat(CPLIXManager* host, LONGLONG time, BYTE* num, BYTE* den);
    static int GetCurTempo(CPLIXManager* host, LONGLONG time, WORD* bpm);
    static int GetCurTempo(CPLIXManager* host, LONGLONG time, WORD* bpm, LONGLONG* tempoTime);
    static int GetCurKey(CPLIXManager* host, LONGLONG time, BYTE* sf, BYTE* mi);
    static int GetCurChord(CPLIXManager* host, LONGLONG time, BYTE* root, BYTE* type, BYTE* bassRoot,
                           BYTE* bassType);
    // The time since the last time (key) signature; the time itself when none.
    static int GetTimeFromMeter(CPLIXManager* host, LONGLONG time, LONGLONG* out);
    static int GetTimeFromKey(CPLIXManager* host, LONGLONG time, LONGLONG* out);

    // --- Ports: a port number is a position in the host's output-port list ---
    // 0 when the identifier is not listed or the list cannot be read.
    static DWORD GetPortFromPortID(CPLIXManager* host, DWORD portID);
    // The output-port list read once, for a walk that turns the port ID of
    // every track into its port number: each read of the list builds every
    // entry, names and all.
    class PortTable {
    public:
        explicit PortTable(CPLIXManager* host);
        // What GetPortFromPortID answers, the warning on an unlisted ID included.
        DWORD PortOf(DWORD portID) const;

    private:
        std::vector<DWORD> m_ids; // in list order
    };
    static DWORD GetPortIDFromPort(CPLIXManager* host, DWORD port);
    // The port address of a port number from the separation preferences' port
    // records; 1 when none or without preferences.
    static int GetPortAdrsFromPortNo(CPLIXManager* host, DWORD port, DWORD* address);
    // The port number of the port with that address on the device of the port
    // with the identifier; 1 when there is none.
    static int GetPortNoFromPortAdrs(CPLIXManager* host, DWORD address, DWORD portID, DWORD* port);
    // Hands port names and identifiers to the separation preferences.
    static int ResetPortName(const CExStringList* names, const DWORD* ids, int count);
    // The same into the given separation preferences.
    static int ResetPortName(CQuarnPrefSep* sep, const CExStringList* names, const DWORD* ids, int count);

    // --- Solo and mute of the track with that number (needs an open edit) ---
    static int SetTrkSolo(CPLIXManager* host, DWORD trkNo, int on);
    static int SetTrkMute(CPLIXManager* host, DWORD trkNo, int on);

    // --- Host ids ---
    // The first track with that number; null when none.
    static POSITION GetTrkID(CPLIXManager* host, DWORD trkNo);
    // The block at a 0-based index of the track; null when none.
    static POSITION GetBlkID(CPLIXManager* host, POSITION trk, int index);
    static int GetBlkNum(CPLIXManager* host, POSITION trk);
    static int GetSelTrkNum(CPLIXManager*) { return 0; }

    // --- Position and time-range lists ---
    static void ClearPosList(CQuarnPosList* list);
    static void CopyPosList(const CQuarnPosList* src, CQuarnPosList* dst);
    // Appends a copy unless that very entry is in the list.
    static void CopyMergePosList(CQuarnPosList* list, const CQuarnPos* pos);
    static void ClearTimeRangeList(CQuarnTimeRangeList* list);
    // Merges the range into the list as the stroke-pattern step needs it.
    static void SetTimeRangeList(CQuarnTimeRangeList* list, LONGLONG start, LONGLONG end);
    // 1 when the list holds an entry with exactly these positions (not all null).
    static int FindEvnt(const CQuarnPosList* list, POSITION trk, POSITION blk, POSITION evnt);
    // 1 when the list holds an entry of the track with a block.
    static int FindSelection(const CQuarnPosList* list, POSITION trk);

    // --- Whether the song uses a port and channel (a track other than the
    // master track with at least one block); a failed walk counts as used.
    // The second form passes over muted tracks. ---
    static int UsedPortCh(CPLIXManager* host, DWORD port, DWORD ch);
    static int UsedPortCh2(CPLIXManager* host, DWORD port, DWORD ch);
    // What those answer for every pair at once, from one walk of the tracks:
    // a search for a free channel asks about one pair after another.
    class UsedPairs {
    public:
        UsedPairs(CPLIXManager* host, bool skipMuted);
        bool Used(DWORD port, DWORD ch) const;

    private:
        // The walk failed: every pair counts as used.
        bool m_bAll = false;
        std::vector<std::pair<DWORD, DWORD>> m_pairs;
    };

    // --- The editor manager's output-event list and master memory ---
    static void ClearOutEvntList();
    static void AddOutEvnt(POSITION trk, POSITION blk, POSITION evnt);
    static int DeleteOutEvnt(CPLIXManager* host);
    // 3 master and tempo output, 1 master only, 2 tempo only, 0 neither.
    static int IsOutMstrTrk();
    static void InitMeasTempoInfo();

    // --- Writing the converted work back into the song ---
    // The whole write-back inside one open edit of the song (one undo step):
    // the master track by the master mode, then every part with notes into
    // new host blocks (block selection, hostBlk null) or into hostBlk (event
    // selection). 0, or 1 when something is missing, the driver is not
    // prepared, the edit is refused or a host change fails; the edit is
    // closed on every path. The preferences are the engine's while it runs.
    // Once the edit is open the work lets go of its entries and indexes
    // (ReleaseEvntPosArray): its events are written from its lists. Each
    // track lets go of its events once the write-back has passed it,
    // written or left out; its blocks stay, empty.
    static int ConvAllEvntRep(CQuarnWrk* wrk, CPLIXManager* host, CQuarnPref* pref, CQuarnPosList* outList,
                              CQuarnPosList* mstrList, POSITION defTrk, POSITION hostBlk);
    // The write-back's work inside the open edit; 0 or the failing code.
    static int ConvTrkRep(CQuarnWrk* wrk, CPLIXManager* host, CQuarnPosList* outList, POSITION defTrk,
                          POSITION hostBlk);
    // One host block per work block of the track, spanning start..end
    // (engine ticks), each appended to outList; *hostBlk ends on the last.
    static int CreateBlk(const CQuarnWrkTrk* trk, CPLIXManager* host, CQuarnPosList* outList, POSITION hostTrk,
                         POSITION* hostBlk, LONGLONG start, LONGLONG end);
    // The master track: remember its time signature and tempo at 0, clear
    // what the master mode replaces, write the work's master events.
    static int CheckBlk(const CQuarnWrkTrk* trk, CPLIXManager* host, POSITION hostTrk);
    static int CheckEvnt(CPLIXManager* host, POSITION hostTrk, POSITION hostBlk, LONGLONG blkStart);
    static int ClearBlk(CPLIXManager* host, POSITION hostTrk);
    static int DeleteEvnt(CPLIXManager* host, POSITION hostTrk, POSITION hostBlk);
    static int ConvBlk(CQuarnWrkTrk* trk, CPLIXManager* host, DWORD hostTrkNo);
    static int ConvEvnt(CQuarnWrkBlk* blk, CPLIXManager* host, DWORD hostTrkNo, int blkIndex);
    // A part's block into a host block; in event selection each new event
    // is recorded in the editor manager's output list.
    static int ConvEvnt(CQuarnWrkBlk* blk, CPLIXManager* host, POSITION hostTrk, POSITION hostBlk, int eventSel);
    // The host record of a work event in the host block; *output 0 for an
    // event that is not written. The record's data block is the caller's.
    static int preproConvEvnt(const CQuarnWrkBlk* blk, const CQuarnWrkEvnt* e, POSITION hostTrk, POSITION hostBlk,
                              tagMPEVENT* out, DWORD origCh, DWORD origPort, int* output);
    // The same with the host block's start (engine ticks) already read.
    static int preproConvEvnt(const CQuarnWrkBlk* blk, const CQuarnWrkEvnt* e, LONGLONG blkStart, tagMPEVENT* out,
                              DWORD origCh, DWORD origPort, int* output);
    // Copies of the events of the master track's first block.
    static int LoadMstrTrk(CPLIXManager* host, CQuarnPosList* list);
    // Earliest start and latest end of the work's material (engine ticks).
    static int GetWrkTimeRange(const CQuarnWrk* wrk, LONGLONG* start, LONGLONG* end);

    // --- Reading one channel of the song into work data ---
    // Velocity options and the work are the caller's; patternKind is the
    // instrument category, patternStep the pattern step in engine ticks.
    static int ConvWrk_ch(CPLIXManager* host, const CQuarnPosList* sel, int mstrConv, int vceOutput, int veloMusi,
                          int veloLimit, int velo, int allWrk, CQuarnWrk* wrk, int skipCleanups, int vceArg,
                          const QuarnLumoVoice* chInfo, int patternOn, int patternKind, ULONG patternStep);
    // Empties the work and makes the master track and one channel track per
    // used pair (at most twelve); 1 without work, editor manager or table.
    static int CreateWrkBlk(CQuarnWrk* wrk);
    // Whether the rules get to see the event (the read's filter). May set the
    // record's velocity to 64 when the velocity option says so.
    static int IsConvWrkEvnt(tagMPEVENT& ev, LONGLONG blockStart, int keepAll);
    // Fills a work event from a host event; 0, or 1 for a type that is not
    // converted (and on a failed time conversion). *skip is always set to 0.
    static int ConvWrkEvnt(tagMPEVENT* ev, CQuarnWrkEvnt* wrkEvnt, LONGLONG blockStart, int* skip = nullptr,
                           int reserved = 0);
    static BYTE CheckStatus(DWORD type);
    // Whether a work event can stand for the host type; the others are left
    // out rather than kept as empty events.
    static bool HasWrkForm(DWORD type);
    static void ResetLastMultiStatusEvnt();
    static void CheckLastMultiStatusEvnt(const CQuarnWrkEvnt* ev);
    // Writes at most capacity selected tracks (list order) and answers their
    // count; -1 (nothing written past) when there are more.
    static int GetSelTrk(CQuarnWrk* wrk, CQuarnWrkTrk** out, int capacity);
    static int MovePbEvnt(CQuarnWrk* wrk);
    static int ReassignPartPrmInWrkCond(CQuarnWrk* wrk);

    // --- Clean-ups before the rules run ---
    static int DelGrace(CQuarnWrk* wrk);
    static int ProcWhiten(CQuarnWrk* wrk);
    static int DelWrkMod(CQuarnWrk* wrk);
    // The controllers DelWrkMod deletes from a selected track wherever they
    // stand, by number: a read followed by it need not make them at all.
    static std::bitset<128> DelWrkModDropsAlways();
    static int DelWrkPB(CQuarnWrk* wrk);
    // The reduction of a pitch bend to its part below one semitone of the
    // range (range 0 leaves it unchanged); Post1 and Post2 as the event keeps them.
    static void ReducePitchBend(BYTE* post1, BYTE* post2, int range);

    // --- The voice set of the channel tracks ---
    static int ProcVceSet(CQuarnWrk* wrk, const QuarnLumoVoice* chInfo, int vceArg);

    // --- Automatic stroke patterns ---
    static int CreatePattern(CQuarnWrk* wrk, CPLIXManager* host, int kind, ULONG step);
    static int CreatePattern(CQuarnWrk* wrk, CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, CPLIXManager* host, int kind,
                             ULONG meas, ULONG step);
    static int IsEmptyMeas(CQuarnWrk* wrk, ULONG meas, const CQuarnTimeRangeList* list);
    // Patterns again in every block of the selected tracks for each measure
    // the editor manager's pattern list recorded. Answers 1.
    static int ResetPattern(CQuarnWrk* wrk, CPLIXManager* host, int kind, ULONG step);
    // Deletes from the selected tracks every event in a measure the pattern
    // list recorded: the measures that were empty before the patterns were
    // made. Answers 1.
    static int DeleteStrokePattern(CQuarnWrk* wrk);
    // Moves the times into the target in ascending order without duplicates.
    static void SortTimeList(std::vector<LONGLONG>* src, std::vector<LONGLONG>* dst);
};
