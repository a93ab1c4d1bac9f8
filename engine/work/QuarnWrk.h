#pragma once
// The root of the engine's working copy of a channel (the "work"): it owns
// the work tracks, which own the blocks, which own the events; beside that
// tree it keeps the event-position array, indexed by event number, whose
// entries tie every registered number to its event's place in the tree.
// Rule evaluation, searches and expressions address events by number through
// the array; the tree gives the musical order. Times are ticks at 480 per
// quarter note.
//
// Owns its tracks and the array's entries. An entry whose track and block
// positions are both empty is detached: its event lies in no block and
// belongs to the entry, so it is deleted with the entry when the array is
// cleared or rebuilt.

#include "engine/work/ExString.h"
#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkNoteIndex.h"
#include "engine/work/QuarnWrkTimeIndex.h"
#include "engine/work/QuarnWrkTrk.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CQuarnPref;

using CQuarnWrkTrkList = OwnedPtrList<CQuarnWrkTrk>;

class CQuarnWrk {
public:
    static constexpr DWORD kNoTrkNo = 16;
    static constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;

    CQuarnWrk();
    virtual ~CQuarnWrk();
    CQuarnWrk(const CQuarnWrk&) = delete;
    // Clear, then deep copies of the other's tracks (same event numbers).
    CQuarnWrk& operator=(const CQuarnWrk& other);
    // The copy for the conversion core; also takes over whether any copied
    // event carries fingering.
    void CopyForCore(const CQuarnWrk& other);
    // The same, made of the other's own events where copies of them were
    // made (CQuarnWrkTrk::TakeForCore): the other keeps its tracks and
    // blocks, and the events no block holds, and no other event. A copy
    // for the core of a work nothing reads again after it was copied,
    // without the copy beside it.
    void TakeForCore(CQuarnWrk& other);
    // Deletes every track and every entry (with detached events).
    void Clear();

    // Measure/beat/tick <-> time against the measure block's time signatures;
    // 1 without measure block (outputs untouched).
    int GetEvntTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* pTime) const;
    int GetEvntMeas(LONGLONG time, ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const;

    // Text of every track, block and event.
    int GetStrList(CExStringList& list, UINT setNo, int bValues) const;
    // Numbers the events 0 upward in tree order (detached events last) and
    // rebuilds the array.
    int Renumber();
    // Orders every block's events by time, notes of one time by key; the
    // event numbers stay in list order and every entry and stored list
    // position stays true.
    int SortTrkList();
    // Moves note-ons and text meta events of the selected tracks' blocks into
    // the first block of the first selected track that is not track 0.
    int MergeBlk();
    // Fingering from another work (same numbers) or from fingering lines.
    int SetFngrInfo(const CQuarnWrk* pOther);
    int SetFngrInfo(const CExStringList& lines);
    // Port and channel of the tracks after the first from the separation
    // preferences; always answers 1.
    int SetPortChNum(const CQuarnPref* pPref);
    // 1 when a track other than the first has this port and channel.
    int UsedPortCh(DWORD port, DWORD ch) const;
    // New track numbers for every track with a block, 10 kept for drums.
    int AssignWrk();
    void DispErrMsg(const CExString& title, const CExString& msg, const CExString& func,
                    const CExString& detail) const;

    // Track list.
    int NewTrk(BYTE kind, CQuarnWrkTrk** ppTrk);
    CQuarnWrkTrk* NewTrk(BYTE kind);
    int GetCount() const { return m_lstTrk.GetCount(); }
    POSITION GetHeadPos() const { return m_lstTrk.GetHeadPosition(); }
    POSITION GetTailPos() const { return m_lstTrk.GetTailPosition(); }
    POSITION GetPos(int index) const { return m_lstTrk.FindIndex(index); }
    int GetNext(POSITION& pos, CQuarnWrkTrk** ppTrk) const;
    CQuarnWrkTrk* GetNext(POSITION& pos) const;
    int GetPrev(POSITION& pos, CQuarnWrkTrk** ppTrk) const;
    CQuarnWrkTrk* GetPrev(POSITION& pos) const;
    // By track number (the first with it), by index, by position.
    int Get(DWORD trkNo, CQuarnWrkTrk** ppTrk) const;
    int Get(int index, CQuarnWrkTrk** ppTrk) const;
    int Get(POSITION pos, CQuarnWrkTrk** ppTrk) const;
    CQuarnWrkTrk* Get(DWORD trkNo) const;
    CQuarnWrkTrk* Get(int index) const;
    CQuarnWrkTrk* Get(POSITION pos) const;
    int GetOrigTrk(DWORD origTrkNo, CQuarnWrkTrk** ppTrk) const;
    CQuarnWrkTrk* GetOrigTrk(DWORD origTrkNo) const;
    CQuarnWrkTrk* GetOrgTrk(ULONG_PTR trkID, ULONG_PTR blkID, DWORD origPort, DWORD origCh) const;
    CQuarnWrkTrk* GetOrgTrk(ULONG_PTR trkID, DWORD origPort, DWORD origCh) const;
    int GetOrigTrkIndex(DWORD origTrkNo) const;
    DWORD GetTrkNo(int index) const;
    DWORD GetBlkNo(int trkIndex, int blkIndex) const;
    DWORD GetWorksTrkNo(int index) const;
    DWORD GetWorksBlkNo(int trkIndex, int blkIndex) const;
    CExString GetWorksBlkName(int trkIndex, int blkIndex) const;
    int GetIndex(const CQuarnWrkTrk* pTrk) const;
    // Inserts take the track over, make this work its owner and store the
    // position in it.
    POSITION AddHead(std::unique_ptr<CQuarnWrkTrk> pTrk);
    POSITION AddTail(std::unique_ptr<CQuarnWrkTrk> pTrk);
    // After the last track whose number is not greater.
    POSITION Sort(std::unique_ptr<CQuarnWrkTrk> pTrk);
    POSITION InsertAfter(POSITION& pos, std::unique_ptr<CQuarnWrkTrk> pTrk);
    POSITION InsertBefore(POSITION& pos, std::unique_ptr<CQuarnWrkTrk> pTrk);
    POSITION Find(const CQuarnWrkTrk* pTrk) const;
    // Unlinking hands the track to the caller.
    std::unique_ptr<CQuarnWrkTrk> Remove(const CQuarnWrkTrk* pTrk, POSITION start);
    std::unique_ptr<CQuarnWrkTrk> Remove(POSITION& pos);
    CQuarnWrkTrkList RemoveAll();
    int GetTrkList(CQuarnWrkTrkList** ppList);
    CQuarnWrkTrkList* GetTrkList() { return &m_lstTrk; }
    const CQuarnWrkTrkList* GetTrkList() const { return &m_lstTrk; }
    // Removes the entries of the track's events, then deletes the track.
    int DeleteTrk(CQuarnWrkTrk* pTrk);

    LONGLONG GetStartTime() const;
    LONGLONG GetEndTime() const;
    int GetEvntNum();
    int GetMeasBlk(CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetMeasBlk() const { return m_pMeasBlk; }
    void SetMeasBlk(CQuarnWrkBlk* pBlk) { m_pMeasBlk = pBlk; }

    // Event-position array.
    int GetEvntPosArray(CQuarnPosArray** ppArray);
    // Asking for the array to change it counts as a change of it.
    CQuarnPosArray* GetEvntPosArray()
    {
        CQuarnPlaceChanges::Note();
        return &m_aEvntPos;
    }
    const CQuarnPosArray* GetEvntPosArray() const { return &m_aEvntPos; }
    // Lets go of the entries and of every index made from them, with their
    // memory, and deletes the events only an entry held: what a work's
    // events are written from is its lists alone, and the entries (one for
    // every event) and the indexes are a third of a converted work. Events
    // keep their numbers; entries made after it fill the array anew.
    void ReleaseEvntPosArray();
    // Looks every number up once and keeps what it found, so that the rule
    // run's walks over the array, one per set, and its searches by number
    // read one pointer per event instead of its entry and the items its
    // positions name. What is kept serves until an entry, the array, a
    // list of tracks, blocks or events, or a position or owner kept by one
    // of their items changes; after that, numbers are looked up one by one
    // again until the next call.
    void RememberEvntsByNo() const;
    // The events kept by RememberEvntsByNo, by number, while they still
    // serve; else null. One check for a walk's step that looks up several
    // numbers.
    const std::vector<CQuarnWrkEvnt*>* GetRememberedEvnts() const;
    // The changes counted so far to the events by number, their numbers,
    // times, statuses and measures and the tracks' selection, in all works:
    // while it stands, what was read of them reads the same.
    CQuarnWrkNoteIndex::Stamp NoteIndexStamp() const;
    int GetOutArray(DWORD no, const CQuarnLongSlots** ppArray) const;
    const CQuarnLongSlots* GetOutArray(DWORD no) const;
    // Registers the event under its number: 0 done, 1 when the number is
    // taken by another event (unless free numbers are handed out).
    int SetEvntPos(CQuarnWrkEvnt* pEvnt);
    // Refreshes the entry from the event's current place.
    int ResetEvntPos(CQuarnWrkEvnt* pEvnt);
    // Empties the entry's positions and events, keeping the host event copy.
    int ResetEvntPos(DWORD no);
    int ResetAllEvntPos();
    // 0 when found.
    int GetEvntPos(DWORD no, CQuarnWrkEvnt** ppEvnt, CQuarnWrkEvnt** ppRefEvnt) const;
    int GetEvntPos(DWORD no, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntPos(const CQuarnWrkEvnt* pEvnt, CQuarnPos** ppPos) const;
    int IsEvntPos(const CQuarnWrkEvnt* pEvnt) const;
    int DeleteEvntPos(const CQuarnWrkEvnt* pEvnt);
    // Unlinks and deletes an event of the tree with its entry.
    int DeleteEvnt(CQuarnWrkEvnt* pEvnt);
    // The event the entry's positions lead to; with bStrict 0 the entry's
    // stored event when they lead nowhere (the way to detached events).
    int GetEvntInEvntPosArray(DWORD no, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetEvntInEvntPosArray(DWORD no, int bStrict) const;
    CQuarnWrkEvnt* GetEvntBySeqWrkEvnt(LONG no) const;
    CQuarnWrkEvnt* GetEvntByEvntNo(LONG no) const;

    // Searches over the array in number order. "Selected" forms pass over
    // tracks whose selection flag is 0; with bNoteOnly only note-ons count.
    // List forms append to a list that refers. A literal 0 as the last
    // argument of the three-argument next/previous forms is ambiguous: write
    // 0u for a count or nullptr for an out-parameter.
    int GetAreaWrkEvntInEvntPosArray(LONGLONG from, LONGLONG to, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    int GetSameMeasWrkEvntInEvntPosArray(ULONG meas, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetFirstEvntInEvntPosArray(int bNoteOnly) const;
    int GetFirstEvntInEvntPosArray(int count, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetFirstMeasEvntInEvntPosArray(LONGLONG time, LONGLONG offset, int bNoteOnly) const;
    CQuarnWrkEvnt* GetFirstMeasEvntInEvntPosArray(LONGLONG time, int bNoteOnly) const;
    CQuarnWrkEvnt* GetFirstMeasEvntInEvntPosArray(const CQuarnWrkEvnt* pEvnt, int bNoteOnly) const;
    CQuarnWrkEvnt* GetLastEvntInEvntPosArray(int bNoteOnly) const;
    int GetLastEvntInEvntPosArray(int count, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetLastMeasEvntInEvntPosArray(LONGLONG time, LONGLONG offset, int bNoteOnly) const;
    CQuarnWrkEvnt* GetLastMeasEvntInEvntPosArray(LONGLONG time, int bNoteOnly) const;
    CQuarnWrkEvnt* GetLastMeasEvntInEvntPosArray(const CQuarnWrkEvnt* pEvnt, int bNoteOnly) const;

    int GetNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const;
    CQuarnWrkEvnt* GetNextEvntInEvntPosArray(DWORD no, int bNoteOnly) const;
    int GetPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const;
    CQuarnWrkEvnt* GetPrevEvntInEvntPosArray(DWORD no, int bNoteOnly) const;
    // The kind of an event for GetPrevKindBeforeTime: its status, with the
    // controller number for a controller.
    static uint32_t Kind(BYTE status, BYTE post1) { return uint32_t(status) << 8 | (status == 0xB0 ? post1 : 0); }
    static uint32_t KindOf(const CQuarnWrkEvnt* pEvnt) { return Kind(pEvnt->GetStatus(), pEvnt->GetPost1()); }
    // The first event of a kind whose time lies before `time` that a walk
    // down from number no - 1 by GetPrevEvntInEvntPosArray (any event, any
    // track) meets. *pAnswered is false, and the caller walks, while the
    // work keeps no index that answers: one is made once the walks since
    // the last change have visited as many entries as the array holds.
    CQuarnWrkEvnt* GetPrevKindBeforeTime(DWORD no, uint32_t kind, LONGLONG time, bool* pAnswered) const;
    int GetWrkNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetWrkNextEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetWrkNextEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetWrkNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const;
    CQuarnWrkEvnt* GetWrkNextEvntInEvntPosArray(DWORD no, int bNoteOnly) const;
    int GetWrkPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetWrkPrevEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    int GetWrkPrevEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const;
    CQuarnWrkEvnt* GetWrkPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const;
    CQuarnWrkEvnt* GetWrkPrevEvntInEvntPosArray(DWORD no, int bNoteOnly) const;
    // The nearest note-on of a selected track after (bNext) or before the
    // number whose probability for the set is above 0, as a walk from note
    // to note by their numbers finds it.
    CQuarnWrkEvnt* GetWrkProbNoteInEvntPosArray(DWORD no, UINT setNo, int bNext) const;
    // A store on one of this work's events turned its probability for the
    // set from 0 or below to above 0, or back.
    void ProbChanged(const CQuarnWrkEvnt* pEvnt, UINT setNo, bool positive) const;

    // The note-ons of selected tracks in number order, from the first up to
    // the first that starts after `to`, that start or end at `from` or later.
    void GetWrkSoundingInEvntPosArray(LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList) const;
    // Appends the note-ons of the selected tracks numbered lo to hi (both
    // included), in number order.
    void GetWrkNotesInEvntPosArray(DWORD lo, DWORD hi, std::vector<CQuarnWrkEvnt*>& notes) const;

    // The first stored event later than the time (selected tracks, by owner).
    int GetNextTimeInEvntPosArray(ULONG time, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetNextTimeInEvntPosArray(LONGLONG time, int bNoteOnly) const;
    // The shortest gap before the note from any earlier note (0 when one
    // still sounds or there is none).
    int GetWrkPrevRestInEvntPosArray(DWORD no, LONGLONG* pRest) const;
    // The nearest earlier / first later note overlapping by more than the minimum.
    CQuarnWrkEvnt* GetWrkPrevOverlapInEvntPosArray(DWORD no, LONGLONG minOverlap) const;
    CQuarnWrkEvnt* GetWrkNextOverlapInEvntPosArray(DWORD no, LONGLONG minOverlap) const;

    // The first empty entry above the highest registered number, or the count.
    DWORD GetFreeEvntNo() const;
    // The number itself when it is beyond the array or free.
    DWORD GetFreeEvntNo(DWORD no) const;
    int IsChangeEvntNo() const { return m_iChangeEvntNo; }
    void ChangeEvntNo(int b) { m_iChangeEvntNo = b; }
    // As GetNextTimeInEvntPosArray without the track filter.
    int GetWrkNextTimeInEvntPosArray(ULONG time, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetWrkNextTimeInEvntPosArray(LONGLONG time, int bNoteOnly) const;
    // The event the three positions lead to.
    int GetEvnt(POSITION posTrk, POSITION posBlk, POSITION posEvnt, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetEvnt(POSITION posTrk, POSITION posBlk, POSITION posEvnt) const;
    int GetMaxPartNum() const { return m_iMaxPartNum; }
    void SetMaxPartNum(int n) { m_iMaxPartNum = n; }
    int GetFng() const { return m_iFng; }
    void SetFng(int b) { m_iFng = b; }
    // The highest registered number.
    LONG GetMaxEvntNo() const { return m_iMaxEvntNo; }

    // Rule results of every event.
    int RestoreProb(const CQuarnWrk* pOther);
    int ClearExv();
    int ClearExpStr();
    int ClearPrmExp();
    // Empties every event's results and gives back their memory (see
    // CQuarnWrkEvnt::DropResults).
    void DropResults();
    int ClearFngrInfo();

    // Changes counted so far to the events' places, numbers, times, gate
    // times, statuses and message bytes: what lists of events kept by
    // number, kind or key follow.
    struct EvntsStamp {
        uint64_t place = 0;
        uint64_t evnts = 0;
        uint64_t bytes = 0;
        bool operator==(const EvntsStamp&) const = default;
    };
    static EvntsStamp EvntsNow();

protected:
    void ClearTrkList();
    void CopyTrkList(const CQuarnWrkTrkList& src);
    void CopyTrkListForCore(const CQuarnWrkTrkList& src);
    // Deletes every entry (with bDelDetached also the detached events).
    void ClearEvntPosArray(int bDelDetached);
    // Lets go of the indexes made from the entries and lists, with their
    // memory; the next look-up that needs one makes it again.
    void ReleaseIndexes();
    int MakeWrkEvntList(CQuarnWrkEvntList& list) const;
    int MakeWrkEvntList(CQuarnWrkEvntOwnList& list) const;
    int RemakeEvntPosArray(const CQuarnWrkEvntList& list);

    int DivWrkTrkList(CQuarnWrkTrkList* pTrks, RefPtrList<CQuarnWrkTrk>* pNormal,
                      RefPtrList<CQuarnWrkTrk>* pDrum10, RefPtrList<CQuarnWrkTrk>* pDrumOther) const;
    int NormalAssign(int maxPart, RefPtrList<CQuarnWrkTrk>* pNormal, int bDrums, std::vector<int>* pUsed);
    int DrumAssign(int maxPart, RefPtrList<CQuarnWrkTrk>* pDrum, std::vector<int>* pUsed);
    int GetFreeDrumTrkNo(int maxPart, std::vector<int>* pUsed, DWORD& trkNo) const;
    DWORD GetFreeTrkNo(BYTE kind) const;


private:
    template <class Fn>
    void ForEachEvnt(Fn fn) const;
    CQuarnWrkEvnt* Resolve(DWORD no) const;
    // Changes counted so far to what a look-up by number follows; never 0.
    static uint64_t PlaceStamp();
    // The resolved event under the index when it passes the track and note filters.
    CQuarnWrkEvnt* Candidate(LONGLONG index, bool bSelected, int bNoteOnly) const;
    // Candidates from index upward / downward until fn answers true.
    template <class Fn>
    void ScanUp(LONGLONG from, bool bSelected, int bNoteOnly, Fn fn) const;
    template <class Fn>
    void ScanDown(LONGLONG from, bool bSelected, int bNoteOnly, Fn fn) const;
    // The n-th candidate from the start index on, upward or downward; none for n = 0.
    CQuarnWrkEvnt* NthCandidate(LONGLONG start, UINT nth, bool bUp, bool bSelected, int bNoteOnly) const;
    int CandidatesToList(LONGLONG start, int count, bool bUp, bool bSelected, int bNoteOnly,
                         CQuarnWrkEvntList* pList) const;
    // The measure of a time, and the time window of a measure shifted by an offset.
    bool MeasOfTime(LONGLONG time, ULONG* pMeas) const;
    bool MeasWindow(LONGLONG time, LONGLONG offset, LONGLONG* pStart, LONGLONG* pEnd) const;
    CQuarnWrkEvnt* FirstInMeas(ULONG meas, bool bUp, int bNoteOnly) const;
    CQuarnWrkEvnt* NextByTime(LONGLONG time, bool bSelected, int bNoteOnly) const;
    CQuarnWrkEvnt* Overlap(DWORD no, LONGLONG minOverlap, bool bUp) const;
    // The note index while it serves, or made anew once the walks it would
    // have saved since it was last made have visited as many entries as the
    // array holds (so that a work changed between every search never pays
    // more than twice the walks); else none. With bProbs the set's
    // probabilities are to be read as well: at once where the index read
    // another set's since probabilities last changed in bulk.
    CQuarnWrkNoteIndex* NoteIndex(bool bProbs = false, UINT setNo = 0) const;
    // The note index where its ranks are a walk's steps: only while every
    // event carries the number it is found under.
    CQuarnWrkNoteIndex* RankIndex(bool bProbs = false, UINT setNo = 0) const;
    // The time index while it serves, or made anew on the same terms as the
    // note index, counting the searches by time's own walks; else none.
    const CQuarnWrkTimeIndex* TimeIndex() const;
    CQuarnPos* EntryAt(DWORD no) const;
    bool GrowEvntPosArray(DWORD no);
    void CopyTrkListImpl(const CQuarnWrkTrkList& src, bool bForCore);
    // A track for each of the list's, numbered, on the channel and port and
    // with the flags and identifiers it has, filled by fill (new track,
    // source track) and appended.
    template <class List, class Fill>
    void AppendTrksLike(List& src, Fill fill);
    void ReserveEvntPosLike(const CQuarnWrk& other);
    POSITION Placed(POSITION pos, CQuarnWrkTrk* pTrk);
    void ForgetMeasBlkIn(const CQuarnWrkTrk* pTrk);

    CQuarnWrkTrkList m_lstTrk;
    CQuarnWrkBlk* m_pMeasBlk = nullptr;
    CQuarnPosArray m_aEvntPos;
    // The events RememberEvntsByNo found, by number, and the stamp then (0:
    // none kept). Not copied with the work: they are this work's.
    struct EvntsByNo {
        std::vector<CQuarnWrkEvnt*> evnts;
        uint64_t stamp = 0;
    };
    mutable EvntsByNo m_byNo;
    // For GetEvntByEvntNo, not copied either: by number, the first event of
    // the walk over tracks, blocks and events that carries it, made when a
    // second look-up finds nothing changed since the first (no list, no
    // event's number: the stamp). Numbers beyond the table are walked for.
    struct FirstByNo {
        std::vector<CQuarnWrkEvnt*> evnts;
        CQuarnWrkNoteIndex::Stamp stamp;
        bool built = false;
        bool seen = false; // a look-up walked at the stamp
    };
    mutable FirstByNo m_firstByNo;
    // Not copied with the work either. The entries the walks visited, and
    // their count when the index was last made (or read a set).
    mutable CQuarnWrkNoteIndex m_noteIndex;
    mutable uint64_t m_ullScanned = 0;
    mutable uint64_t m_ullScannedAtIndex = 0;
    mutable CQuarnWrkTimeIndex m_timeIndex;
    // For GetPrevKindBeforeTime, not copied: the events of each kind in
    // number order, while no place, time, status or message byte changed
    // and every event carries the number of its entry.
    struct KindIndex {
        EvntsStamp stamp;
        bool built = false;
        std::unordered_map<uint32_t, std::vector<CQuarnWrkEvnt*>> evnts;
        uint64_t scannedAt = 0;
    };
    mutable KindIndex m_kinds;
    mutable uint64_t m_ullTimeScanned = 0;
    mutable uint64_t m_ullTimeScannedAtIndex = 0;
    DWORD m_ulEvntNum = 0;
    int m_iChangeEvntNo = 0;
    int m_iMaxPartNum = 16;
    LONG m_iMaxEvntNo = 0;
    int m_iFng = 0;
};
