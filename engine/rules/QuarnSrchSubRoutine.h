#pragma once
// The search-list entry of a "#sub" call: the called subroutine's number,
// the call's input and output operands, and an optional condition value of
// the calling set (the call is skipped while it reads 0).

#include "engine/rules/QuarnSrchEvnt.h"

class CQuarnRulDataVal;

class CQuarnSrchSubRoutine : public CQuarnSrchEvnt {
public:
    CQuarnSrchSubRoutine(CQuarnRulSet* set, UINT callIndex) : CQuarnSrchEvnt(set, callIndex) {}
    VX_SRCH_NAME(CQuarnSrchSubRoutine)
    // Copies the subroutine number, both element lists and the condition.
    void CopyFrom(const CQuarnSrchSubRoutine& other);

    int Search() override;

    int GetSubNo() const { return m_iSubNo; }
    void SetSubNo(int no) { m_iSubNo = no; }
    CQuarnRulElmList& GetRulElmInList() { return m_in; }
    CQuarnRulElmList& GetRulElmOutList() { return m_out; }
    const CQuarnRulElmList& GetRulElmInList() const { return m_in; }
    const CQuarnRulElmList& GetRulElmOutList() const { return m_out; }
    CQuarnRulDataVal* GetCondition() const { return m_pCondition; }
    void SetCondition(CQuarnRulDataVal* cond) { m_pCondition = cond; }

private:
    int m_iSubNo = -1;
    CQuarnRulElmList m_in;
    CQuarnRulElmList m_out;
    CQuarnRulDataVal* m_pCondition = nullptr;
};
