#pragma once
// One event of the engine's working copy of a channel: a MIDI, meta or
// system-exclusive message placed in time (480 ticks per quarter note),
// together with what the rule sets learn about it. The event owns its
// measure position, its meta/system-exclusive bytes, its per-rule-set result
// arrays, its fingering record and the nodes of its chord and harmony lists.
//
// A song or phrase file read makes one event per message, and the rule run
// revisits every note-on once per rule set: the event itself holds only what
// every event has and what those walks read. Its results live in a store of
// their own, made on the first value (CQuarnWrkEvntRes), and the rarely used
// rest (registers, host flags, key and time shift, chord and sequence links,
// holders past the second) in a second part, made on the first value or
// link. A controller of the part is copied into every copy of the channel's
// work, onto every string of its own, with its position entry and the copy
// made from it as its holders: the event holds that much itself, so that a
// long controller run costs the event and its entry per copy and no more.
// Events come from a pool that hands out memory in address order.
//
// The event never owns the events it points at (sequence copy, processing
// source, chord members). Every holder of such a pointer registers with the
// event it points at, so that deleting an event lets go of every pointer to
// it: links between events and position entries never dangle.

#include "engine/work/ExString.h"
#include "engine/work/ExTextPack.h"
#include "engine/work/QuarnFngrInfo.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnPlaceChanges.h"
#include "engine/work/QuarnWrkEvntChanges.h"
#include "engine/work/QuarnWrkEvntRes.h"
#include "engine/work/QuarnSetHeld.h"
#include "engine/work/QuarnSlotArray.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

class CQuarnPrmExp;
class CQuarnWrk;
class CQuarnWrkEvntMembers;
class CQuarnWrkEvntRes;
class CQuarnWrkBlk;
class CQuarnWrkTrk;
class CQuarnWrkEvnt;

// The whole-event record, read by Get and written by Set in one piece. Data
// is not owned by the record: it points into the event's bytes.
struct _WRK_EVNT {
    BYTE Status = 0;
    BYTE Post1 = 0;
    BYTE Post2 = 0;
    BYTE Post3 = 0;
    BYTE Post4 = 0;
    ULONG Meas = 1;
    ULONG Beat = 1;
    ULONG Tick = 0;
    LONGLONG Time = 0;
    LONGLONG GateTime = 0;
    BYTE MetaType = 0;
    DWORD DataLen = 0;
    BYTE* Data = nullptr;
};

// Event lists. A list that refers leaves its events to their blocks; a list
// that owns deletes them when it is emptied.
using CQuarnWrkEvntList = RefPtrList<CQuarnWrkEvnt>;
using CQuarnWrkEvntOwnList = OwnedPtrList<CQuarnWrkEvnt>;

// Implemented by whatever keeps a non-owning pointer to a work event that
// must be let go of when that event is deleted.
class CQuarnWrkEvntLink {
public:
    // The event is being deleted: drop every pointer to it. The event has
    // already forgotten this holder, so the call must not detach from it.
    virtual void ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt) = 0;

protected:
    ~CQuarnWrkEvntLink() = default;
    // Points the field at the event, letting go of the one it held.
    void Hold(CQuarnWrkEvnt*& field, CQuarnWrkEvnt* pEvnt);
};

// Sparse result arrays of an event, indexed by rule-set number, as handed out.
using CQuarnLongSlots = CQuarnSlotArray<LONG>;
using CQuarnDoubleSlots = CQuarnSlotArray<double>;
using CQuarnStrListSlots = CQuarnSlotArray<CExStringList>;
using CQuarnPrmExpSlots = CQuarnSlotArray<CQuarnPrmExp>;

class CQuarnWrkEvnt : public CQuarnWrkEvntLink {
public:
    static constexpr DWORD kNoSeqEvntNo = 0xFFFFFFFF;
    // Rule-set number that asks GetStrList for no per-set values.
    static constexpr UINT kNoSetNo = 0x7FFFFFFF;
    static constexpr int kNoteInfoCount = 10;

    CQuarnWrkEvnt();
    CQuarnWrkEvnt(CQuarnWrkBlk* pOwner, DWORD dwEvntNo);
    // Resets the work's position entry when it is this event's own, then
    // frees everything the event owns and lets go of every link.
    virtual ~CQuarnWrkEvnt();
    CQuarnWrkEvnt(const CQuarnWrkEvnt&) = delete;
    // Events come from a pool (see the .cpp).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t size) noexcept;
    // The pools of events, of what few carry and of the nodes of their
    // owning lists give back the memory they hold with nothing in it.
    static void GiveBackUnused();
    // Deep copy of the content; owner, list position, error kind, event
    // number and sequence event number stay.
    CQuarnWrkEvnt& operator=(const CQuarnWrkEvnt& other);

    void Init();
    // The copy made for the conversion core (no rule results, no chord links).
    void CopyForCore(const CQuarnWrkEvnt* pSrc);
    // The event made in place what its copy for the core would be, for a
    // work that takes the event over where it would copy it: the rule
    // results but the errors, the registers, the chord links, the key and
    // time shift and the error kind go. The event it came from stays, where
    // it has one (a copy would come from this one).
    void KeepForCore();
    // Prob, Out and Err from the source; 1 for no source.
    int RestoreProb(const CQuarnWrkEvnt* pSrc);
    // Add a delta; a result at or below 0 becomes 0.
    void AddTime(LONG delta);
    void AddGateTime(LONG delta);

    // Meta and system-exclusive bytes.
    int CreateGmem(DWORD len);
    int CopyGmem(const BYTE* pData, DWORD len);
    void DeleteGmem();
    // Hands out the type and a pointer to the bytes (kept by the event);
    // answers the byte count.
    DWORD GetMeta(BYTE* pType, BYTE** ppData) const;
    int SetMeta(BYTE type, const BYTE* pData, DWORD len);
    DWORD GetSys(BYTE** ppData) const;
    int SetSys(const BYTE* pData, DWORD len);

    // Whole record. Set neither allocates nor frees the bytes: it stores the
    // record's DataLen and Data as they stand, so pass back what Get gave.
    void Get(_WRK_EVNT* pRec) const;
    _WRK_EVNT Get() const;
    void Set(const _WRK_EVNT& rec);

    // Time and measure position.
    LONGLONG GetTime() const { return m_llTime; }
    void SetTime(LONGLONG time, int bCalcMeas = 1);
    LONGLONG GetGateTime() const { return m_llGateTime; }
    void SetGateTime(LONGLONG gate)
    {
        m_llGateTime = gate;
        TimesChanged();
    }
    void GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const;
    const CQuarnMeas* GetMeasObj() const { return &m_meas; }
    // Conversions of the owning work; 1 without owner block or work.
    int GetEvntMeas(LONGLONG time, ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const;
    int GetEvntTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* pTime) const;
    // Measure position from the time (meta events of the measure block other
    // than time signatures, and events of other blocks).
    void SetMeas(LONGLONG time);
    // New measure position; retimes this and the later events of the measure
    // block, or takes the time from the work for an event of another block.
    void SetMeas(ULONG meas, ULONG beat, ULONG tick);
    // Retimes the measure block's events from pos on (pos advances to the end).
    int CalcEvntTime(POSITION& pos);
    // The time signature before pos in the block, or none.
    CQuarnWrkEvnt* GetPrevBeatEvnt(CQuarnWrkBlk* pBlk, POSITION pos) const;
    int GetWrkMeasBlk(CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetWrkMeasBlk() const;

    // Message bytes.
    BYTE GetStatus() const { return m_byStatus; }
    BYTE GetPost1() const { return m_byPost1; }
    BYTE GetPost2() const { return m_byPost2; }
    BYTE GetPost3() const { return m_byPost3; }
    BYTE GetPost4() const { return m_byPost4; }
    BYTE GetMetaType() const { return m_byMetaType; }
    void SetStatus(BYTE v)
    {
        m_byStatus = v;
        TimesChanged();
    }
    void SetPost1(BYTE v) { SetByte(m_byPost1, v); }
    void SetPost2(BYTE v) { SetByte(m_byPost2, v); }
    void SetPost3(BYTE v) { SetByte(m_byPost3, v); }
    void SetPost4(BYTE v) { SetByte(m_byPost4, v); }
    void SetMetaType(BYTE v) { SetByte(m_byMetaType, v); }
    // Bytes held (meta or system exclusive), null when none.
    const BYTE* GetData() const { return m_pData.get(); }
    DWORD GetDataLen() const { return m_dwDataLen; }
    // True for a note-on (status 0x90-0x9F).
    bool IsNoteOn() const { return (m_byStatus & 0xF0) == 0x90; }

    // Per-rule-set results. Get reads 0 (0.0, none) for an empty slot or a
    // missing array. The value Set forms answer 1 when stored and 0 without
    // array; storing 0 into an empty slot allocates nothing. These and the
    // other Set, Copy and Recreate forms of the results throw
    // std::bad_alloc when memory runs out: a result lost would change what
    // the conversion writes, so the channel's conversion fails. The
    // reads are in line, with the row look-up they make: formulas, opening
    // Breaks, error marks and the walk's test whether a note was searched
    // make hundreds of thousands of them a song, each a few instructions
    // short of what the call around it cost.
    LONG GetExv(UINT setNo) const;
    LONG GetSearch(UINT setNo) const { return ReadLong(CQuarnWrkEvntRes::kSearch, setNo); }
    [[gnu::always_inline]] double GetProb(UINT setNo) const
    {
        const double* p = m_pRes ? m_pRes->GetProb(setNo) : nullptr;
        return p ? *p : 0.0;
    }
    LONG GetOut(UINT setNo) const { return ReadLong(CQuarnWrkEvntRes::kOut, setNo); }
    [[gnu::always_inline]] LONG GetErr(UINT setNo) const { return ReadLong(CQuarnWrkEvntRes::kErr, setNo); }
    int SetExv(UINT setNo, LONG value);
    int SetSearch(UINT setNo, LONG value);
    int SetProb(UINT setNo, double value);
    int SetOut(UINT setNo, LONG value);
    int SetErr(UINT setNo, LONG value);
    int GetExpEvntList(UINT setNo, CExStringList** ppList) const;
    CExStringList* GetExpEvntList(UINT setNo) const;
    // Whether the set's slot is filled, without making its list.
    bool HasExpEvntList(UINT setNo) const;
    // The set's lines moved out; the slot stays filled and empty. Nothing for
    // an empty slot.
    CExTextPack TakeExpEvntList(UINT setNo);
    // Fetches, in three stages an event or more apart, what a rule set's
    // step on this event reads: 0 the event, 1 what it points to (results,
    // fingering, list node), 2 the set's row. Each stage reads only what the
    // one before fetched. Changes nothing.
    void PrefetchStep(int stage, UINT setNo) const;
    // Stores a copy of the non-empty lines; 1 done, 0 without array or list.
    // Throws std::bad_alloc, as the value Set forms do.
    int SetExpEvntList(UINT setNo, const CExStringList* pList);
    // The same, emptying the list.
    int SetExpEvntList(UINT setNo, CExStringList&& list);
    CQuarnPrmExp* GetPrmExpArray(UINT setNo) const;
    // Takes the record, deleting the one it replaces; 0 done, 1 past the
    // slots a kind may have. Throws std::bad_alloc, as the value Set forms do.
    int SetPrmExpArray(UINT setNo, std::unique_ptr<CQuarnPrmExp> pPrm);
    int CreatePrmExpArray();
    int GetPrmExpArraySize() const;
    int GetPrmExpArrayExist() const;
    // The slots of the probability and output arrays, 0 without the array:
    // what GetProbArray()->GetSize() and GetOutArray()->GetSize() read,
    // without making the arrays' windows for the asking.
    UINT GetProbSize() const;
    UINT GetOutSize() const;
    // Appends, for every set holding a probability, an output or a record,
    // what it holds of the three, as GetProb, GetOut and GetPrmExpArray read
    // them; in no particular order of sets.
    void AppendSetHeld(std::vector<CQuarnSetHeld>& held) const;

    // The arrays themselves (none when deleted).
    const CQuarnLongSlots* GetExvArray() const;
    const CQuarnLongSlots* GetSearchArray() const;
    const CQuarnDoubleSlots* GetProbArray() const;
    int GetOutArray(const CQuarnLongSlots** ppArray) const;
    const CQuarnLongSlots* GetOutArray() const;
    const CQuarnLongSlots* GetErrArray() const;
    const CQuarnStrListSlots* GetExpEvntListArray() const;
    const CQuarnPrmExpSlots* GetPrmExpSlots() const;

    // New: (re)create empty. Clear: free every element, size 0 (1, or 0
    // without array). Delete: clear and free the array. Copy: without an own
    // array or a source nothing; else one new element per filled source slot.
    void NewExvArray();
    void NewSearchArray();
    void NewProbArray();
    void NewOutArray();
    void NewErrArray();
    void NewExpEvntListArray();
    int ClearExvArray();
    int ClearSearchArray();
    int ClearProbArray();
    int ClearOutArray();
    int ClearErrArray();
    int ClearExpEvntListArray();
    int ClearPrmExpArray();
    // Empties every kind of result at once, as the Clear calls above would
    // one after the other.
    void ClearResults();
    // The same, giving back the memory that held them instead of keeping it
    // for the next run.
    void DropResults();
    void DeleteExvArray();
    void DeleteSearchArray();
    void DeleteProbArray();
    void DeleteOutArray();
    void DeleteErrArray();
    void DeleteExpEvntListArray();
    void DeletePrmExpArray();
    void CopyExvArray(const CQuarnLongSlots* pSrc);
    void CopySearchArray(const CQuarnLongSlots* pSrc);
    void CopyProbArray(const CQuarnDoubleSlots* pSrc);
    void CopyOutArray(const CQuarnLongSlots* pSrc);
    void CopyErrArray(const CQuarnLongSlots* pSrc);
    void CopyExpEvntListArray(const CQuarnStrListSlots* pSrc);
    // Creates the own array when missing, then copies each record.
    void CopyPrmExpArray(const CQuarnPrmExpSlots* pSrc);

    // General registers 0-9 of the rule language; other indexes read 0 and
    // are not stored (SetNoteInfo then answers 1).
    LONG GetNoteInfo(int index) const;
    int SetNoteInfo(int index, LONG value);
    int ClearNoteInfo();

    // Flags of the host bridge's clean-up steps; only stored and copied here.
    LONG GetVceSet() const;
    LONG GetVceOtherBlk() const;
    LONG GetSelVce() const;
    LONG GetGraced() const;
    LONG GetPbWhiten() const;
    // 1 on the separation's copy of a controller the part plays, given to a
    // string of its own; the write-back leaves it out where that string
    // shares a channel with the part.
    LONG GetPartCopy() const { return m_bPartCopy; }
    LONG GetCreate() const { return m_iCreate; }
    void SetVceSet(LONG v);
    void SetVceOtherBlk(LONG v);
    void SetSelVce(LONG v);
    void SetGraced(LONG v);
    void SetPbWhiten(LONG v);
    void SetPartCopy(LONG v) { m_bPartCopy = v != 0; }
    void SetCreate(LONG v) { m_iCreate = v; }

    // Links to other events (not owned; cleared when the other is deleted).
    CQuarnWrkEvnt* GetSeqWrkEvnt() const;
    void SetSeqWrkEvnt(CQuarnWrkEvnt* pEvnt);
    DWORD GetSeqEvntNo() const;
    void SetSeqEvntNo(DWORD no);
    CQuarnWrkEvnt* GetChordFirstEvnt() const;
    void SetChordFirstEvnt(CQuarnWrkEvnt* pEvnt);
    CQuarnWrkEvnt* GetProcWrkEvnt() const { return m_pProcWrkEvnt; }
    void SetProcWrkEvnt(CQuarnWrkEvnt* pEvnt);
    // Appends (duplicates allowed); none is ignored.
    void AddChordEvnt(CQuarnWrkEvnt* pEvnt);
    // Appends unless already there; none is ignored.
    void AddHarmoEvnt(CQuarnWrkEvnt* pEvnt);
    // None when never created.
    const CQuarnWrkEvntList* GetChordEvntList() const;
    const CQuarnWrkEvntList* GetHarmoEvntList() const;
    // Whether the harmony list holds the event; no walk over a long list.
    bool HasHarmoEvnt(const CQuarnWrkEvnt* pEvnt) const;
    // The number of the first whole array of events joined to the harmony
    // list (CQuarnWrkHarmoJoin) since the list was made or last lost a
    // member: the list holds every event of each array joined to it from
    // that one on. 0 when none was joined since.
    uint64_t GetHarmoJoinFrom() const;
    void SetHarmoJoinFrom(uint64_t join);
    void ClearChordInfo();

    LONGLONG GetTimeShift() const;
    void SetTimeShift(LONGLONG v);
    void AddTimeShift(LONGLONG v) { SetTimeShift(GetTimeShift() + v); }
    signed char GetKeyShift() const;
    void SetKeyShift(signed char v);
    void AddKeyShift(signed char v) { SetKeyShift(static_cast<signed char>(GetKeyShift() + v)); }
    BYTE GetErrKind() const { return m_byErrKind; }
    void SetErrKind(BYTE v) { m_byErrKind = v; }

    // Fingering record.
    void NewFngrInfo();
    void DeleteFngrInfo();
    void ClearFngrInfo() { DeleteFngrInfo(); }
    CQuarnFngrInfo* GetFngrInfo() const { return m_pFngrInfo.get(); }
    void SetFngrInfo(LONG pos, BYTE gen, BYTE fng, signed char cho);
    void SetFngrInfo(const CQuarnFngrInfo* pInfo);
    void SetOrgTrkID(DWORD id);

    // Place in the work.
    DWORD GetEvntNo() const { return m_ulEvntNo; }
    void SetEvntNo(DWORD no)
    {
        m_ulEvntNo = no;
        CQuarnWrkEvntChanges::NoteEvnt();
    }
    int GetOwner(CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetOwner() const { return m_pOwner; }
    // Never reaches the old owner, which may be gone (condition entries).
    void SetOwner(CQuarnWrkBlk* pBlk)
    {
        m_pOwner = pBlk;
        CQuarnPlaceChanges::Note();
    }
    POSITION GetPosEvnt() const { return m_posEvnt; }
    void SetPosEvnt(POSITION pos)
    {
        m_posEvnt = pos;
        CQuarnPlaceChanges::Note();
    }
    // Positions of the owner's track, the owner block and the event itself.
    void GetPos(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt) const;
    // Resets the work's entry under the event's number; 1 without work.
    int DeleteEvntPos();
    int GetSelTrk() const;
    // The work through owner block and track, or none.
    CQuarnWrk* GetWrk() const;

    // Appends the event line ("w12:1/1/0, Note, C3, 240, 100"); with the
    // values flag and a set number other than kNoSetNo also that set's
    // probability, error and output values. 1 without measure position.
    int GetStrList(CExStringList& list, UINT setNo, int bValues) const;
    // Posts the event line to the engine message list as an event line.
    void SetErrMsgList() const;
    // Failure texts end here; only return codes reach the caller.
    void DispErrMsg(const CExString& title, const CExString& msg, const CExString& func,
                    const CExString& detail) const;

    // Registration of link holders (see CQuarnWrkEvntLink).
    void AttachLink(CQuarnWrkEvntLink* pHolder);
    void DetachLink(CQuarnWrkEvntLink* pHolder);
    void ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt) override;

private:
    // The owner block keeps sorted copies of its notes' times and hears of
    // every change to a time, a gate time or a status. An event that gets a
    // new owner or is reset leaves its old block's list on the way, which
    // the block notices by itself.
    void TimesChanged();
    // The owner block keeps the bend ranges its events set: it hears of
    // every change to the message bytes.
    void BytesChanged();
    void SetByte(BYTE& field, BYTE v)
    {
        field = v;
        BytesChanged();
    }
    // The work's note index keeps the notes' measures: a new measure number
    // is counted as a change of the event.
    void StoreMeas(ULONG meas, ULONG beat, ULONG tick);
    // Probabilities changed otherwise than by one store.
    void NoteBulkChange(int kind) const;

    struct Extra;
    struct Views;
    friend class CQuarnSlotArray<LONG>;
    friend class CQuarnSlotArray<double>;
    friend class CQuarnSlotArray<CExStringList>;
    friend class CQuarnSlotArray<CQuarnPrmExp>;

    // Which result arrays exist, by bit 1 << CQuarnWrkEvntRes::Kind.
    bool HasArray(int kind) const { return m_byArrays >> kind & 1; }
    // The result store, made when missing (throws std::bad_alloc).
    CQuarnWrkEvntRes& Res();
    template <class T>
    int StoreNumber(int kind, UINT setNo, T value);
    int ClearArray(int kind);
    void NewArray(int kind);
    void DeleteArray(int kind);
    template <class T>
    void CopyArray(int kind, const CQuarnSlotArray<T>* pSrc);
    template <class T>
    void RecreateArray(int kind, const CQuarnWrkEvnt& src);
    const Views& GetViews() const;
    Extra& Ext();

    void ReleaseLinks();
    // Appends the event to the chord or harmony list and holds it.
    void JoinList(CQuarnWrkEvntMembers& list, CQuarnWrkEvnt* pEvnt);
    // Empties the holders, then hands each to fn in the order they came.
    template <class Fn>
    void TakeHolders(Fn fn);
    void CopyBytes(const CQuarnWrkEvnt& other);
    void CopyFngr(const CQuarnWrkEvnt& other);
    void CopyExtra(const CQuarnWrkEvnt& other);
    void CopyPrmExpsOf(const CQuarnWrkEvnt& src);

    // A result kept as a long in the note's rows (not an exv value).
    [[gnu::always_inline]] LONG ReadLong(CQuarnWrkEvntRes::Kind kind, UINT setNo) const
    {
        const LONG* p = m_pRes ? m_pRes->GetLong(kind, setNo) : nullptr;
        return p ? *p : 0;
    }

    // Events lie on cache-line boundaries, two lines each. The first holds
    // what a rule run's step on a note-on reads of it and of the events
    // around it (owner, list place, times, results, fingering, number,
    // status and the first two data bytes): a run passes over every note-on
    // once per set, and the lines it passes over must stay in the
    // processor's last cache from one pass to the next. The second holds
    // what file reads, listings and the conversion core read.
    CQuarnWrkBlk* m_pOwner = nullptr;
    POSITION m_posEvnt = nullptr;
    LONGLONG m_llTime = 0;
    LONGLONG m_llGateTime = 0;
    std::unique_ptr<CQuarnWrkEvntRes> m_pRes;
    std::unique_ptr<CQuarnFngrInfo> m_pFngrInfo;
    DWORD m_ulEvntNo = 0;
    BYTE m_byStatus = 0;
    BYTE m_byPost1 = 0;
    BYTE m_byPost2 = 0;
    BYTE m_byArrays = 0;
    BYTE m_byPost3 = 0;
    BYTE m_byPost4 = 0;
    BYTE m_byMetaType = 0;
    BYTE m_byErrKind = 0;
    DWORD m_dwDataLen = 0;
    std::unique_ptr<BYTE[]> m_pData;
    CQuarnMeas m_meas;
    LONG m_iCreate : 31 = 0;
    ULONG m_bPartCopy : 1 = 0;
    // Made on demand, also by the const array getters.
    mutable std::unique_ptr<Extra> m_pExtra;
    // What every copy of a channel's work keeps of its events without the
    // rest: the first two holders of pointers to the event, in the order
    // they came (its position entry, the copy made from it), and the event
    // it was copied from. Holders past the second wait in the rest.
    CQuarnWrkEvntLink* m_apHolder[2] = {};
    CQuarnWrkEvnt* m_pProcWrkEvnt = nullptr;
};
