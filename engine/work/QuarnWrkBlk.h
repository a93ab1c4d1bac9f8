#pragma once
// One block of a work track: the time-ordered list of the block's work events
// with the condition lists that answer what time signature, key signature,
// tempo, pitch-bend range, expression, note and voice are in effect at a
// time. Carries the block's numbers, name, time range, part mode, program and
// bank, and the host positions of the song blocks it was read from.
// Owns its events, its condition lists and its host-position entries.

#include "engine/work/ExString.h"
#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnWrkCond.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkNoteSpans.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CQuarnWrk;
class CQuarnWrkTrk;

class CQuarnWrkBlk {
public:
    static constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;

    // The condition lists exist only for a block made with an owner track.
    CQuarnWrkBlk(CQuarnWrkTrk* pOwner, DWORD blkNo);
    virtual ~CQuarnWrkBlk();
    CQuarnWrkBlk(const CQuarnWrkBlk&) = delete;
    // Name, time range, copies of the events (same numbers), host positions,
    // condition lists, part mode and voice; numbers, owner and PosBlk stay.
    CQuarnWrkBlk& operator=(const CQuarnWrkBlk& other);
    // As the assignment with the events' core copies.
    void CopyForCore(const CQuarnWrkBlk* pOther);
    // The same, the other block's own events taken over as their core
    // copies would be (CQuarnWrkEvnt::KeepForCore) where copies were made:
    // the other keeps no event, and its work no entry of one. Its condition
    // lists are taken as well and leave it empty.
    void TakeForCore(CQuarnWrkBlk* pOther);
    // As the assignment with fresh event numbers from the work and without the
    // time range; with bSetSeq each source event points at its copy.
    void CopyBlkByNewEvntNo(const CQuarnWrkBlk* pOther, int bSetSeq);
    void CopyEvntList(const CQuarnWrkEvntOwnList& src);
    void CopyEvntListForCore(const CQuarnWrkEvntOwnList& src);
    void CopyEvntListByNewEvntNo(const CQuarnWrkEvntOwnList& src, int bSetSeq);
    void CopyPosArray(const CQuarnPosArray* pSrc);

    // Deletes events, host positions and condition entries.
    void Clear();
    void ClearEvntList();
    void ClearPosArray();

    // Event list.
    int GetCount() const { return m_lstEvnt.GetCount(); }
    int GetEvntNum() const { return m_lstEvnt.GetCount(); }
    POSITION GetHeadPos() const { return m_lstEvnt.GetHeadPosition(); }
    POSITION GetTailPos() const { return m_lstEvnt.GetTailPosition(); }
    // The list position of the index, none outside 0..count-1.
    POSITION GetPos(int index) const { return m_lstEvnt.FindIndex(index); }
    // The position of the last event at or before the time; none when every
    // event is later. The walk starts where the last one ended, so work that
    // goes through a long block in time order walks only the events between
    // its steps instead of the whole list each time.
    POSITION SeekTime(LONGLONG time) const;
    // Hands out the event at pos and moves pos on; 1 when there was one.
    int GetNext(POSITION& pos, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetNext(POSITION& pos) const;
    int GetPrev(POSITION& pos, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetPrev(POSITION& pos) const;
    int Get(int index, CQuarnWrkEvnt** ppEvnt) const;
    int Get(POSITION pos, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* Get(int index) const;
    CQuarnWrkEvnt* Get(POSITION pos) const;
    CQuarnWrkEvnt* GetByEvntNo(DWORD no) const;

    // Inserts take the event over, make this block its owner and set its list
    // position; with bReg nonzero they register it in the work. Each answers
    // the new position (none for no event).
    POSITION AddHead(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg);
    POSITION AddTail(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg);
    POSITION InsertAfter(POSITION pos, std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg);
    POSITION InsertBefore(POSITION pos, std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg);
    // In time order after the events of its time; notes of one time in
    // ascending key order.
    POSITION Sort(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg);
    // In front of all events of its time.
    POSITION SortBefore(std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bReg);
    // Moves one of this block's events; bReset refreshes its work entry.
    POSITION MoveAfter(POSITION pos, CQuarnWrkEvnt* pEvnt, int bReset);
    POSITION MoveBefore(POSITION pos, CQuarnWrkEvnt* pEvnt, int bReset);
    // Re-places one of this block's events after all events of its time and
    // refreshes its work entry. While the block knows its other events to
    // stand in time order, the event is carried from where it stood past
    // the events between, instead of being sought from the tail.
    POSITION Move(CQuarnWrkEvnt* pEvnt);

    POSITION Find(const CQuarnWrkEvnt* pEvnt) const;
    // Unlinking hands the event to the caller; its list position is cleared
    // and its work entry no longer leads into this list.
    std::unique_ptr<CQuarnWrkEvnt> Remove(POSITION pos);
    std::unique_ptr<CQuarnWrkEvnt> Remove(CQuarnWrkEvnt* pEvnt, POSITION start);
    CQuarnWrkEvntOwnList RemoveAll();

    int GetEvntList(CQuarnWrkEvntOwnList** ppList);
    CQuarnWrkEvntOwnList* GetEvntList() { return &m_lstEvnt; }
    const CQuarnWrkEvntOwnList* GetEvntList() const { return &m_lstEvnt; }
    // 1 when some event has status exactly 0x90.
    int HaveNote() const;
    // Smallest time (kNoTime for no events); largest end, never below 0.
    LONGLONG GetStartTime() const;
    LONGLONG GetEndTime() const;

    // The onsets and ends of the block's notes, sorted; rebuilt here when the
    // event list or an event's time, gate time or status has changed.
    const CQuarnWrkNoteSpans& GetNoteSpans() const;
    // The same for a search that can walk the block instead: current spans,
    // or spans built anew once the walks reported to them have visited as
    // many events as the block holds; else none, and the caller walks.
    const CQuarnWrkNoteSpans* GetNoteSpansForWalk() const;
    void NoteSpansWalked(size_t steps) const { m_noteSpans.Walked(steps); }
    // The block's events report every change of their time, gate time or
    // status here.
    void EvntTimesChanged(const CQuarnWrkEvnt* pEvnt);
    // ... and every change of their message bytes.
    void EvntBytesChanged() { ++m_ullEvntBytes; }

    // What a walk over the list from the head leaves at a time, kept by the
    // toolbox: the bend range in force, or the value of a kind of event
    // (CQuarnWrk::Kind), as the times where it changes and the value from
    // each on. The tables serve while the list, the times and the bytes of
    // its events stand as they were made from, and one is made once the
    // walks counted in `walked` have visited as many events as the block
    // holds, for a block that knows its time order.
    struct Levels {
        struct Stamp {
            uint64_t list = 0;
            uint64_t evnts = 0;
            uint64_t bytes = 0;
            bool operator==(const Stamp&) const = default;
        };
        struct Table {
            std::vector<LONGLONG> times;  // ascending
            std::vector<short> values;
        };
        Stamp stamp;
        std::unordered_map<uint32_t, Table> tables;
        size_t walked = 0;
    };
    Levels::Stamp LevelsStamp() const { return {m_lstEvnt.GetChangeCount(), m_ullEvntChanges, m_ullEvntBytes}; }
    Levels& GetLevels() const { return m_levels; }

    // Whether the block knows its events to stand in time order, so that a
    // search may start from SeekTime instead of the head. The block keeps
    // that through its own inserts, removes and moves and through the time
    // changes its events report; after any other change of the list it
    // looks over the list again once the walks reported to WalkedInstead
    // have visited as many events as it holds.
    bool KnowsTimeOrder() const;
    void WalkedInstead(size_t steps) const { m_order.walked += steps; }

    // Puts every event (or, into an owning list, a copy with the same number
    // and this block as owner) into the list in time order; 0 when all went in.
    int MakeWrkEvntList(CQuarnWrkEvntList& list) const;
    int MakeWrkEvntList(CQuarnWrkEvntOwnList& list) const;

    // Registration with the work; 1 without work.
    int SetEvntPos(CQuarnWrkEvnt* pEvnt);
    int ResetEvntPos(CQuarnWrkEvnt* pEvnt);

    // Numbers, name and attributes.
    DWORD GetBlkNo() const { return m_ulBlkNo; }
    void SetBlkNo(DWORD no) { m_ulBlkNo = no; }
    DWORD GetMidiBlkNo() const { return m_ulMidiBlkNo; }
    void SetMidiBlkNo(DWORD no) { m_ulMidiBlkNo = no; }
    LONGLONG GetMinTime() const { return m_llMinTime; }
    void SetMinTime(LONGLONG t) { m_llMinTime = t; }
    LONGLONG GetMaxTime() const { return m_llMaxTime; }
    void SetMaxTime(LONGLONG t) { m_llMaxTime = t; }
    int GetBlkName(CExString* pName) const;
    const CExString& GetBlkName() const { return m_strBlkName; }
    void SetBlkName(const CExString& name) { m_strBlkName = name; }
    BYTE GetPartMode() const { return m_byPartMode; }
    void SetPartMode(BYTE mode) { m_byPartMode = mode; }
    BYTE GetProNo() const { return m_byProNo; }
    void SetProNo(BYTE v) { m_byProNo = v; }
    BYTE GetBSelMsb() const { return m_byBSelMsb; }
    void SetBSelMsb(BYTE v) { m_byBSelMsb = v; }
    BYTE GetBSelLsb() const { return m_byBSelLsb; }
    void SetBSelLsb(BYTE v) { m_byBSelLsb = v; }
    LONG GetOutVceSet() const { return m_iOutVceSet; }
    void SetOutVceSet(LONG v) { m_iOutVceSet = v; }
    POSITION GetPosBlk() const { return m_posBlk; }
    void SetPosBlk(POSITION pos)
    {
        m_posBlk = pos;
        CQuarnPlaceChanges::Note();
    }
    // 0 with the owner track's number and the block number; 1 without owner.
    int GetTrkNoBlkNo(DWORD* pTrkNo, DWORD* pBlkNo) const;
    int GetOwner(CQuarnWrkTrk** ppTrk) const;
    CQuarnWrkTrk* GetOwner() const { return m_pOwner; }
    void SetOwner(CQuarnWrkTrk* pTrk) { m_pOwner = pTrk; }
    int GetWrk(CQuarnWrk** ppWrk) const;
    CQuarnWrk* GetWrk() const;
    int GetCond(CQuarnWrkCond** ppCond) const;
    CQuarnWrkCond* GetCond() const { return m_pCond.get(); }

    // Host positions of the song blocks merged into this one.
    void SetPos(int index, POSITION posTrk, POSITION posBlk);
    void SetPos(POSITION posTrk, POSITION posBlk);
    void GetPos(int index, POSITION* pTrk, POSITION* pBlk) const;
    int IsPos(POSITION posTrk, POSITION posBlk) const;
    CQuarnPosArray* GetPosArray() { return &m_aPos; }
    const CQuarnPosArray* GetPosArray() const { return &m_aPos; }

    // Condition lists. The filing forms answer 1 without work or condition
    // lists, 0 for an event of a kind without a list.
    int SetCondPos(const CQuarnWrkEvnt* pEvnt);
    // Also the kinds of a raw song stream; rpnMsb/rpnLsb name the RPN
    // parameter selected in the stream.
    int SetCondPosMulti(const CQuarnWrkEvnt* pEvnt, BYTE rpnMsb, BYTE rpnLsb);
    int DelCondPos(const _WRK_EVNT& rec, LONGLONG from, LONGLONG to);
    int DelCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to);
    int ShiftCondPos(const _WRK_EVNT& rec, LONGLONG from, LONGLONG to, short shift);
    int ShiftCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, short shift);
    // Values in effect at the time for the kind the record names (time
    // signature: numerator, beat length; key signature: sharps/flats, minor;
    // tempo: beats per minute; RPN 0/0: range; expression: value; note:
    // velocity, time; voice: three bytes). Only the voice writes pV3.
    int GetCondPos(const _WRK_EVNT& rec, LONGLONG time, LONG* pV1, LONG* pV2, LONG* pV3 = nullptr) const;
    int GetCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG time, LONG* pV1, LONG* pV2,
                   LONG* pV3 = nullptr) const;
    // The first expression or note after the time: value and time.
    int GetNextCondPos(const _WRK_EVNT& rec, LONGLONG time, LONG* pV1, LONG* pV2) const;
    int GetNextCondPos(const CQuarnWrkEvnt* pEvnt, LONGLONG time, LONG* pV1, LONG* pV2) const;

    // Appends the block line ("BLK:3, Drum, name=\"Kit\"") and every event's
    // line; the first failing event's code, 1 when an event line failed.
    int GetStrList(CExStringList& list, UINT setNo, int bValues) const;

private:
    enum class CopyMode { Assign, ForCore, NewEvntNo };
    void CopyFrom(const CQuarnWrkBlk& other, CopyMode mode, int bSetSeq);
    // What a copy takes of the other block before its events and after them,
    // but for the condition lists, which a copy copies and a taking takes.
    void CopyHeadFrom(const CQuarnWrkBlk& other, CopyMode mode);
    void CopyTailFrom(const CQuarnWrkBlk& other);
    void CopyOneEvnt(const CQuarnWrkEvnt* pSrc, CopyMode mode, int bSetSeq, int& progress);
    // The progress hook every 51 events copied or taken.
    static void Progress(int& progress);
    POSITION Placed(POSITION pos, CQuarnWrkEvnt* pEvnt, int bReg);
    CQuarnWrkEvnt* Unlink(CQuarnWrkEvnt* pEvnt, std::unique_ptr<CQuarnWrkEvnt>& holder);
    int FileCond(const CQuarnWrkEvnt* pEvnt, bool bMulti, BYTE rpnMsb, BYTE rpnLsb);

    CQuarnWrkTrk* m_pOwner;
    POSITION m_posBlk = nullptr;
    CQuarnWrkEvntOwnList m_lstEvnt;
    // Where the last SeekTime ended: an event of the list, let go of when it
    // is deleted; not copied with the block.
    class SeekMark : public CQuarnWrkEvntLink {
    public:
        SeekMark() = default;
        SeekMark(const SeekMark&) = delete;
        SeekMark& operator=(const SeekMark&) = delete;
        ~SeekMark() { Hold(m_pEvnt, nullptr); }
        CQuarnWrkEvnt* Get() const { return m_pEvnt; }
        void Set(CQuarnWrkEvnt* pEvnt) { Hold(m_pEvnt, pEvnt); }
        void ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt) override
        {
            if (m_pEvnt == pEvnt)
                m_pEvnt = nullptr;
        }

    private:
        CQuarnWrkEvnt* m_pEvnt = nullptr;
    };
    mutable SeekMark m_seek;
    // What the block knows of its list's time order: in order as of the
    // list's change count `list`, but for the one event whose time may
    // have changed since. The steps Move walked from the tail, which pay
    // for a look over the whole list.
    struct Order {
        bool known = false;
        uint64_t list = 0;
        const CQuarnWrkEvnt* changed = nullptr; // compared, never followed
        size_t walked = 0;
        void Changed(const CQuarnWrkEvnt* pEvnt)
        {
            if (!changed)
                changed = pEvnt;
            else if (changed != pEvnt)
                known = false;
        }
        void Set(uint64_t count)
        {
            known = true;
            list = count;
            changed = nullptr;
        }
    };
    mutable Order m_order;
    // Whether the list stands in time order, but for the event.
    bool InOrderBut(const CQuarnWrkEvnt* pEvnt) const;
    void CheckOrder() const;
    // Whether the event at pos lies between its neighbours in time.
    bool BetweenNeighbours(POSITION pos) const;
    // The order known before an insert holds on when the new event lies
    // between its neighbours; a removal keeps what was known.
    POSITION Inserted(bool bWasInOrder, POSITION pos, CQuarnWrkEvnt* pEvnt, int bReg);
    std::unique_ptr<CQuarnWrkCond> m_pCond;
    DWORD m_ulBlkNo;
    CExString m_strBlkName;
    LONGLONG m_llMinTime = kNoTime;
    LONGLONG m_llMaxTime = 0;
    BYTE m_byPartMode = 0;
    CQuarnPosArray m_aPos;
    DWORD m_ulMidiBlkNo;
    BYTE m_byProNo = 0;
    BYTE m_byBSelMsb = 0;
    BYTE m_byBSelLsb = 0;
    LONG m_iOutVceSet = 1;
    uint64_t m_ullEvntChanges = 0;
    uint64_t m_ullEvntBytes = 0;
    mutable Levels m_levels;
    mutable CQuarnWrkNoteSpans m_noteSpans;
};
