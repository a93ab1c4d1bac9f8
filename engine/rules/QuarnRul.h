#pragma once
// The loaded rule: everything one rule text becomes. It owns the rule sets
// and subroutines in load order, the two init scripts, the global values
// every set can read and write, and the global event array. It carries the
// context the sets reach through it: the work data, the host song interface,
// the time range of the run, the expression registry and a linked rule that
// hands out virtual event numbers. Nothing here outlives one conversion.

#include "engine/rules/QuarnRulDataEvnt.h"
#include "engine/rules/QuarnRulEvntView.h"
#include "engine/rules/QuarnRulInit.h"
#include "engine/rules/QuarnRulList.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnRulSub.h"
#include "engine/work/QuarnHandOut.h"
#include "platform/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CPLIXManager;
class CQuarnTimeInfo;
class CQuarnWrk;
class CQuarnWrkEvnt;
class IQuarnExpRegistry;

// The rule's global event array: positions from 0, each slot empty (null)
// or holding an entry the rule owns.
using CQuarnRulDataEvntArray = std::vector<CQuarnRulDataEvnt*>;

class CQuarnRul {
public:
    CQuarnRul(CQuarnWrk* wrk, CPLIXManager* editor);
    CQuarnRul(const CQuarnRul&) = delete;
    CQuarnRul& operator=(const CQuarnRul&) = delete;
    virtual ~CQuarnRul();

    const char* GetClassNameA() const { return "CQuarnRul"; }
    // Empties everything a load fills; the containers stay.
    void Clear();
    // Deep copy of another rule's sets, subroutines, init scripts, global
    // values, global event array and settings; this rule's work, host
    // interface, linked rule and registry stay. 1 when a set did not copy whole.
    int CopyFrom(const CQuarnRul& other);

    CQuarnWrk* GetWrk() const { return m_pWrk; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    CQuarnRul* GetRul() const { return m_pLinked; }
    void SetRul(CQuarnRul* linked) { m_pLinked = linked; }
    CQuarnTimeInfo* GetTimeInfo() const { return m_pTimeInfo; }
    void SetTimeInfo(CQuarnTimeInfo* info) { m_pTimeInfo = info; }
    CPLIXManager* GetCEditor() const { return m_pEditor; }
    void SetCEditor(CPLIXManager* editor) { m_pEditor = editor; }
    const IQuarnExpRegistry* GetExpRegistry() const { return m_pExpReg; }
    void SetExpRegistry(const IQuarnExpRegistry* reg) { m_pExpReg = reg; }

    int GetProcNestFlag() const { return m_iProcNestFlag; }
    int GetProcNest() const { return m_iProcNest; }
    int GetDirection() const { return m_iDirection; }
    void SetProcNestFlag(int v) { m_iProcNestFlag = v; }
    void SetProcNest(int v) { m_iProcNest = v; }
    void SetDirection(int v) { m_iDirection = v; }
    UINT GetEvntCount() const { return m_ulEvntCount; }
    void SetEvntCount(UINT n) { m_ulEvntCount = n; }
    // Consecutive numbers above every event number of the work data.
    UINT GetFreeEvntNo();

    // --- Rule sets, in load order ---
    int GetCount() const { return m_sets.GetCount(); }
    POSITION GetHeadPos() const { return m_sets.HeadPos(); }
    POSITION GetTailPos() const { return m_sets.TailPos(); }
    // The position of the index-th set, null past the end.
    POSITION GetPos(int index) const { return m_sets.Pos(index); }
    // The set at pos; pos moves to the next (previous) set, null past the end.
    int GetNext(POSITION& pos, CQuarnRulSet** out) const { return Deliver(m_sets.Next(pos), out); }
    CQuarnRulSet* GetNext(POSITION& pos) const { return m_sets.Next(pos); }
    int GetPrev(POSITION& pos, CQuarnRulSet** out) const { return Deliver(m_sets.Prev(pos), out); }
    CQuarnRulSet* GetPrev(POSITION& pos) const { return m_sets.Prev(pos); }
    // Without moving; 0 and out untouched when there is no such set.
    int Get(POSITION pos, CQuarnRulSet** out) const { return Deliver(m_sets.At(pos), out); }
    CQuarnRulSet* Get(POSITION pos) const { return m_sets.At(pos); }
    int Get(int index, CQuarnRulSet** out) const { return Deliver(m_sets.At(index), out); }
    CQuarnRulSet* Get(int index) const { return m_sets.At(index); }
    const std::vector<std::unique_ptr<CQuarnRulSet>>& GetRulSetList() const { return m_sets.Items(); }
    // The first set of that number, in list order.
    int GetBySetNo(int no, CQuarnRulSet** out) const { return HandOut(GetBySetNo(no), out); }
    CQuarnRulSet* GetBySetNo(int no) const { return m_sets.ByNo(no); }
    int GetSetNo(int index) const;
    POSITION AddTail(std::unique_ptr<CQuarnRulSet> set);
    POSITION AddHead(std::unique_ptr<CQuarnRulSet> set);
    // Removes the first set of that number (none found is no failure).
    int RemoveRulSetNo(int no);
    // A held set's number changed: the look-up by number is rebuilt.
    void RenumberedSet() const { m_sets.MarkStale(); }

    // --- Subroutines, in load order ---
    int GetSubCount() const { return m_subs.GetCount(); }
    POSITION GetSubHeadPos() const { return m_subs.HeadPos(); }
    POSITION GetSubTailPos() const { return m_subs.TailPos(); }
    POSITION GetSubPos(int index) const { return m_subs.Pos(index); }
    int GetSubNext(POSITION& pos, CQuarnRulSub** out) const { return Deliver(m_subs.Next(pos), out); }
    CQuarnRulSub* GetSubNext(POSITION& pos) const { return m_subs.Next(pos); }
    int GetSubPrev(POSITION& pos, CQuarnRulSub** out) const { return Deliver(m_subs.Prev(pos), out); }
    CQuarnRulSub* GetSubPrev(POSITION& pos) const { return m_subs.Prev(pos); }
    int GetSub(POSITION pos, CQuarnRulSub** out) const { return Deliver(m_subs.At(pos), out); }
    CQuarnRulSub* GetSub(POSITION pos) const { return m_subs.At(pos); }
    int GetSub(int index, CQuarnRulSub** out) const { return Deliver(m_subs.At(index), out); }
    CQuarnRulSub* GetSub(int index) const { return m_subs.At(index); }
    const std::vector<std::unique_ptr<CQuarnRulSub>>& GetRulSubList() const { return m_subs.Items(); }
    int GetBySubNo(int no, CQuarnRulSub** out) const { return HandOut(GetBySubNo(no), out); }
    CQuarnRulSub* GetBySubNo(int no) const { return m_subs.ByNo(no); }
    int GetSubNo(int index) const;
    POSITION AddSubTail(std::unique_ptr<CQuarnRulSub> sub);
    POSITION AddSubHead(std::unique_ptr<CQuarnRulSub> sub);
    void RenumberedSub() const { m_subs.MarkStale(); }

    // --- Init scripts 0 and 1 ---
    int GetInit(int index, CQuarnRulInit** out) const;
    CQuarnRulInit* GetInit(int index) const;
    // Clears both init scripts.
    void ClearRulInit();

    // --- Global values ---
    double GetGlobal(UINT n) const;
    // 1 when stored; 0 beyond the bound (nothing changes then).
    int SetGlobal(UINT n, double v);
    void ClearGlobalArray() { m_globals.clear(); }
    UINT GetGlobalSize() const { return static_cast<UINT>(m_globals.size()); }

    // --- Global event array ---
    int SetRulDataEvnt(UINT n, CQuarnWrkEvnt* e);
    int SetRulDataEvnt(UINT n, const CQuarnRulDataEvnt* d);
    // Stores the events at tail + 1, tail + 2, ... in their order (nulls
    // passed over), the tail being the last entry with an event before the
    // call, as storing them one by one there leaves the array; false when
    // a store failed (past the bound), those before it stored. count
    // receives the number stored.
    bool AppendRulDataEvnts(const std::vector<CQuarnWrkEvnt*>& events, int& count);
    bool AppendRulDataEvnts(const CQuarnWrkEvntList& events, int& count);
    CQuarnRulDataEvnt* GetRulDataEvnt(UINT n) const;
    // The event of the entry at n; none for an empty or missing entry.
    CQuarnWrkEvnt* GetRulDataEvntEvnt(UINT n) const;
    int GetRulDataEvntArray(const CQuarnRulDataEvntArray** out) const;
    const CQuarnRulDataEvntArray* GetRulDataEvntArray() const;
    UINT GetRulDataEvntSize() const;
    int GetTailElmNoRulDataEvnt() const;
    int GetRulDataEvntAll(std::vector<CQuarnWrkEvnt*>& out) const;
    void ClearRulDataEvntArray();
    // Clears the array and stores events[i] at i (a null leaves its slot
    // empty). Answers how many were stored.
    int RefillRulDataEvntArray(const std::vector<CQuarnWrkEvnt*>& events);
    // Leaves the array as refilling it with the events of its entries that
    // pass `keep` leaves it, without listing them first: the filters thin
    // arrays that can span a whole part for every note. Answers how many
    // were kept.
    // When the array stands sorted by sort type `cutOrder` (see
    // CQuarnRulEvntView), the notes `keep` drops are all before the ones it
    // keeps; -1 says nothing of the kind.
    // A bound of RmvArrayEvntType (`boundType` 0, 1, 4 or 5 at `bound`, the
    // same test as keep) may be held without thinning a list (see
    // CQuarnRulEvntView::KeepBound).
    int KeepRulDataEvnts(const std::function<bool(const CQuarnWrkEvnt*)>& keep, int cutOrder = -1, int boundType = -1,
                         LONGLONG bound = 0);
    // Puts the notes of the work numbered lo to hi into an empty array at
    // 0, 1, 2 ..., as storing them one by one would; false, and nothing
    // put, where it cannot do so (the array is not empty, the notes are
    // too many or not all note-ons, none at all): the caller stores them.
    bool PutWrkNotes(const CQuarnWrk& wrk, DWORD lo, DWORD hi);
    // Carries out a sort asked for, and lists bounds taken, in the set that
    // has just run: a set's searches change no note, what runs between
    // sets may.
    void SettlePending() const;
    // Count, sums, lowest and highest key, gate time and velocity of the
    // note-ons the array holds, for the range evaluations. Kept while only
    // entries behind the last note change, so that an array that gathers
    // a section's notes one per note is not read whole for every note.
    struct EvntStats {
        size_t count = 0;
        LONGLONG maxKey = 0, minKey = 127, maxGate = 0, minGate = 2147483647, maxVelo = 0, minVelo = 127;
        // Summed on their low 32 bits.
        uint32_t sumKey = 0, sumGate = 0, sumVelo = 0;
        void Add(const CQuarnWrkEvnt* e);
    };
    const EvntStats& GetRulDataEvntStats() const;
    // Whether the array stands as a list of notes with no entries made yet.
    bool HoldsNoteList() const { return m_view.IsActive(); }
    int ClearDupRulDataEvntArray();
    int ClearExvRulDataEvntArray(const std::vector<CQuarnWrkEvnt*>* list);
    int SortFwdKeyRulDataEvntArray();
    int SortRvsKeyRulDataEvntArray();
    int SortFwdTimeRulDataEvntArray();
    int SortRvsTimeRulDataEvntArray();
    int SortFwdNoRulDataEvntArray();
    int SortRvsNoRulDataEvntArray();
    int SortFwdDurRulDataEvntArray();
    int SortRvsDurRulDataEvntArray();
    int SortFwdOffRulDataEvntArray();
    int SortRvsOffRulDataEvntArray();
    int SortFwdGenRulDataEvntArray();
    int SortRvsGenRulDataEvntArray();
    // The sorts above by their type (0 to 11, in that order).
    int SortRulDataEvntArray(int type);
    int SortFwdNoteInfoRulDataEvntArray(int reg);
    int SortRvsNoteInfoRulDataEvntArray(int reg);
    // Note-ons in time (then note) order into new entries the caller owns.
    int SortFwdTimeRulDataEvntArray(std::vector<std::unique_ptr<CQuarnRulDataEvnt>>* list) const;
    int RmvTimeCmpRulDataEvntArray(UINT range);
    int RmvAttriRulDataEvntArray(int type, int attr);
    int SearchFwdKeyRulDataEvntArray(BYTE key, CQuarnWrkEvnt** out) const;
    int SearchRvsKeyRulDataEvntArray(BYTE key, CQuarnWrkEvnt** out) const;
    int SearchFwdTimeRulDataEvntArray(UINT time, CQuarnWrkEvnt** out) const;
    int SearchRvsTimeRulDataEvntArray(UINT time, CQuarnWrkEvnt** out) const;
    int SearchFwdGenRulDataEvntArray(BYTE gen, CQuarnWrkEvnt** out) const;
    int SearchRvsGenRulDataEvntArray(BYTE gen, CQuarnWrkEvnt** out) const;
    int GapTimeRulDataEvntArray(UINT gap) const;
    int IntervalTimeRulDataEvntArray(UINT d) const;
    int IntervalKeyRulDataEvntArray(BYTE w) const;

private:
    // Hands an item to an out-parameter; 0 and out untouched when there is none.
    template <class T>
    static int Deliver(T* item, T** out)
    {
        if (!item)
            return 0;
        *out = item;
        return 1;
    }
    // Empties the array and writes one entry per event at 0, 1, 2 ...
    int Pack(const std::vector<CQuarnWrkEvnt*>& events);
    // Keeps the entries whose event keep(event, count kept so far) answers
    // true for, in order, at positions 0 .. k-1.
    template <class Keep>
    int KeepInPlace(const Keep& keep);
    // A stable sort of the note-ons by a key (ascending or descending), packed.
    template <class Key>
    int SortBy(Key key, bool ascending);
    template <class Key>
    bool NotesInOrder(Key key, bool ascending) const;
    // Makes the entries the view stands for (see m_view).
    void Settle() const;
    template <class Events>
    bool AppendAll(const Events& events, int& count);
    // Makes an entry for e at the empty slot n, as storing e there afresh
    // would (see Renumber).
    void NewEntry(UINT n, CQuarnWrkEvnt* e, int test) const;
    // The note-ons of the array ordered by time, then note.
    std::vector<CQuarnWrkEvnt*> TimeOrdered() const;

    CQuarnWrk* m_pWrk;
    CQuarnRul* m_pLinked = nullptr;
    CQuarnTimeInfo* m_pTimeInfo = nullptr;
    CPLIXManager* m_pEditor;
    const IQuarnExpRegistry* m_pExpReg = nullptr;
    std::unique_ptr<CQuarnRulInit> m_init[2];
    CQuarnRulList<CQuarnRulSet, &CQuarnRulSet::GetSetNo> m_sets;
    CQuarnRulList<CQuarnRulSub, &CQuarnRulSub::GetSubNo> m_subs;
    int m_iProcNestFlag = 0;
    int m_iProcNest = 0;
    int m_iDirection = 0;
    UINT m_ulEvntCount = 0;
    std::vector<double> m_globals;
    // The array, or while m_view is active nothing: the entries are made
    // (Settle) when the array is asked what the view does not answer, the
    // reading calls included, hence mutable.
    mutable CQuarnRulDataEvntArray m_evnts;
    mutable CQuarnRulEvntView m_view;
    // The entries the slots hold.
    mutable CQuarnRulEntryStore m_entries;
    // Counts every change to the array but stores behind the last note
    // the kept statistics have read.
    mutable uint64_t m_evntsEdits = 0;
    struct KeptStats {
        bool valid = false;
        uint64_t edits = 0;
        CQuarnWrk::EvntsStamp stamp;
        LONGLONG tail = -1;  // the last position read that held an event
        EvntStats stats;
    };
    mutable KeptStats m_stats;
    void Edited() const { ++m_evntsEdits; }
    // The array a sort fills, swapped with it.
    CQuarnRulDataEvntArray m_sorted;
    // Lets go of the entries of array from position `from` on and cuts the
    // array there.
    void LetGoRulDataEvnts(CQuarnRulDataEvntArray& array, size_t from) const;
    // Lets go of the entry at n (there must be such a slot).
    void LetGoRulDataEvnt(UINT n) const;
    // Empties the array, letting go of every entry.
    void LetGoAll() const;
};
