#pragma once
// An event array datum (`_ary<n>`): numbered slots, each empty or holding an
// event entry of its own that belongs to no set (its number is its position).

#include "engine/rules/QuarnRulDataEvnt.h"

#include <memory>
#include <vector>

class CQuarnRulDataAry : public CQuarnRulData {
public:
    CQuarnRulDataAry(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::Ary, set, no) {}
    // Copies the entries (note-on events only, as an entry copy does).
    void CopyFrom(const CQuarnRulDataAry& other);

    // Stores any kind of event at n (null deletes the entry); 0 beyond the bound.
    int SetDataEvnt(UINT n, CQuarnWrkEvnt* e);
    // Empties the array and stores events[i] at i, as storing them one by
    // one from 0 leaves it (a null leaves its slot empty; positions past
    // the bound store nothing).
    void RefillEvnts(const std::vector<CQuarnWrkEvnt*>& events);
    // Takes d into the slot of its number when that slot is empty.
    int SetDataEvnt(std::unique_ptr<CQuarnRulDataEvnt>& d);
    int GetDataEvnt(UINT n, CQuarnRulDataEvnt** out) const;
    CQuarnRulDataEvnt* GetDataEvnt(UINT n) const;
    // Empties the list, then appends the event of each entry holding one.
    void GetEvntList(std::vector<CQuarnWrkEvnt*>& out) const;
    // Occupied slots, entries without an event included.
    int GetCount() const;
    // "k{:wA, :wB}" over the entries holding an event.
    CExString GetData() const;
    void ClearRulDataEvntArray();
    UINT GetSize() const { return static_cast<UINT>(m_slots.size()); }

private:
    // Null for an empty slot. A set's arrays are emptied before every note
    // it rates and filled again, some with a chord's notes.
    std::vector<CQuarnRulDataEvnt*> m_slots;
    CQuarnRulEntryStore m_entries;
};

// The text form of a list of event numbers shared by the array data.
CExString FormatEvntNoList(const std::vector<UINT>& numbers);
