#pragma once
// A virtual-event array datum (`_vary<n>`): numbered slots of event numbers
// handed out by the rule (or the rule it is linked to), for events that
// expressions will create.

#include "engine/rules/QuarnRulData.h"

#include <memory>
#include <vector>

// One entry: an event number, 0x7FFFFFFF for none.
class CQuarnRulDataVEvnt : public CQuarnRulData {
public:
    CQuarnRulDataVEvnt(CQuarnRulSet* set, UINT no, UINT evntNo = 0x7FFFFFFF)
        : CQuarnRulData(RulDataKind::VEvnt, set, no), m_ulEvntNo(evntNo) {}
    UINT GetEvntNo() const { return m_ulEvntNo; }
    void SetEvntNo(UINT no) { m_ulEvntNo = no; }

private:
    UINT m_ulEvntNo;
};

class CQuarnRulDataVAry : public CQuarnRulData {
public:
    CQuarnRulDataVAry(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::VAry, set, no) {}
    void CopyFrom(const CQuarnRulDataVAry& other);

    // The next virtual event number of the linked rule, else of the own
    // rule; 0x7FFFFFFF without a rule.
    UINT GetFreeEvntNo() const;
    // no = 0x7FFFFFFF deletes the entry at n.
    int SetDataEvnt(UINT n, UINT no);
    int SetDataEvnt(std::unique_ptr<CQuarnRulDataVEvnt>& d);
    int GetDataEvnt(UINT n, CQuarnRulDataVEvnt** out) const;
    CQuarnRulDataVEvnt* GetDataEvnt(UINT n) const;
    // Fills positions 0 .. count-1 with fresh numbers.
    void SetData(int count);
    CExString GetData() const;
    void ClearRulDataVEvntArray() { m_slots.clear(); }

private:
    std::vector<std::unique_ptr<CQuarnRulDataVEvnt>> m_slots;
};
