#pragma once
// The transfer of the conversion core's mid work into the song. It first
// leaves out the separation's copies of the part's controllers on a string
// that shares a channel with the part, then tidies every part block so
// that what sounds at a note's tick comes in a playable order (pitch bends
// and controllers at a note's tick move a few ticks earlier; program
// changes before notes, bank selects before program changes, RPN/NRPN
// numbers before their data entries), so that a part's
// voice comes before its first note, so that no channel holds two sounding
// notes of one key, and so that every channel the parts bend has its wheel
// back at the centre after its last note, and before the notes the
// conversion left on it that follow; then it hands the work to the host
// bridge's write-back.
//
// Owns three position lists: the selection handed in by the core, the host
// blocks the write-back created, and copies of the master track's events
// taken when it started. The work, host interface and preferences are not
// owned.

#include "engine/work/QuarnArrayCh.h"
#include "engine/work/QuarnPos.h"
#include "host/PLIXManager.h"
#include "platform/WinTypes.h"

#include <map>

class CQuarnPref;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;
class CQuarnWrkTrk;

class CQuarnTransMgr {
public:
    CQuarnTransMgr(CQuarnWrk* wrk, CPLIXManager* host, CQuarnPref* pref) : m_pWrk(wrk), m_pHost(host), m_pPref(pref)
    {
    }
    virtual ~CQuarnTransMgr() = default;
    CQuarnTransMgr(const CQuarnTransMgr&) = delete;
    CQuarnTransMgr& operator=(const CQuarnTransMgr&) = delete;

    void SetCEditor(CPLIXManager* host) { m_pHost = host; }
    int GetCEditor(CPLIXManager** out) const;
    CPLIXManager* GetCEditor() const { return m_pHost; }
    void SetPref(CQuarnPref* pref) { m_pPref = pref; }
    int GetPref(CQuarnPref** out) const;
    CQuarnPref* GetPref() const { return m_pPref; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }

    // Solo and mute of the host track with that number; 1 without host.
    int SetTrkSolo(DWORD trkNo, int on);
    int SetTrkMute(DWORD trkNo, int on);

    // Deletes every entry of a list.
    static void ClearPosList(CQuarnPosList* list);
    // Appends copies of the list's entries to the position list.
    void CopyPosList(const CQuarnPosList* list);
    int GetPosList(CQuarnPosList** out);
    CQuarnPosList* GetPosList() { return &m_posList; }
    int GetOutPosList(CQuarnPosList** out);
    CQuarnPosList* GetOutPosList() { return &m_outPosList; }
    const CQuarnPosList* GetMstrList() const { return &m_mstrList; }
    // Drops the first output entry with these positions; 1 when a position is null.
    int DelOutPos(POSITION trk, POSITION blk);

    // The start time of the part's first note as the song had it: the voice
    // set at or before it is what the part's notes are to sound with. Until
    // it is given, any first voice of a block counts.
    void SetFirstNoteOnTime(LONGLONG time) { m_llFirstNoteOnTime = time; }

    // Tidies every block of every part track; the first failing code.
    int EditToWrk();
    // The write-back of the work into the song (default host track for
    // parts read from nowhere, host block in event selection); 0 or 1.
    int ConvToCEditorRep(POSITION* defTrk, POSITION hostBlk, int* reserved);
    // Empties the position and output lists, and the master list.
    void Clear();

protected:
    int EditToWrkTrk(CQuarnWrkTrk* trk);
    int EditToWrkBlk(CQuarnWrkBlk* blk);
    int SortProgChng(CQuarnWrkBlk* blk);
    int SortBankSel(CQuarnWrkBlk* blk);
    int SortRpnNrpn(CQuarnWrkBlk* blk);
    int VoiceBeforeNotes(CQuarnWrkBlk* blk);
    // Each bank select of the block with the voice it selects the bank for:
    // the next program change or layer voice after it, null where another
    // bank select of its number comes first or no voice follows.
    static std::map<const CQuarnWrkEvnt*, CQuarnWrkEvnt*> VoicesOfBankSelects(CQuarnWrkBlk* blk);
    // A string on a channel that an earlier written part track has leaves
    // out its copies of the part's controllers, keeping its voice.
    int DropCopiesOnSharedChannels();
    // A block's bank selects and program changes at a tick that repeat those
    // the block written before it on the channel has there go.
    int DropRepeatedVoices();
    // A note still sounding where the next note of its key on its channel
    // begins ends there; one left without length is dropped.
    int EndOverlappingNotes();
    int CentreWheels();

private:
    CQuarnWrk* m_pWrk;
    CPLIXManager* m_pHost;
    CQuarnPref* m_pPref;
    CQuarnPosList m_posList{10};
    CQuarnPosList m_outPosList{10};
    CQuarnPosList m_mstrList{10};
    LONGLONG m_llFirstNoteOnTime = 0x7FFFFFFFFFFFFFFF;
};
