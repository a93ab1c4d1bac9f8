#pragma once
// The exv datum of a rule set: the exv numbers its "#exv" lines list. The
// driver raises these flags on the note-ons where the set keeps its output.

#include "engine/rules/QuarnRulData.h"

#include <vector>

class CQuarnRulDataExv : public CQuarnRulData {
public:
    CQuarnRulDataExv(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::Exv, set, no) {}
    void CopyFrom(const CQuarnRulDataExv& other) { m_list = other.m_list; }

    const std::vector<int>& GetElmList() const { return m_list; }
    void SetElmList(std::vector<int> list) { m_list = std::move(list); }
    void AddTailElm(int n) { m_list.push_back(n); }
    void ClearElmList() { m_list.clear(); }
    int IsExist() const { return m_list.empty() ? 0 : 1; }
    // 1.0 when the current event has a listed flag (numbers >= 0) set.
    double GetData() const;
    // Sets every listed flag (numbers >= 0) on the current event to value.
    void SetData(int value) const;

private:
    std::vector<int> m_list;
};
