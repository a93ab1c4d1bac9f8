#pragma once
// The parameters of a rule subroutine: each "#in" or "#out" parameter is
// bound to one datum of the subroutine (not owned). A call binds the
// caller's input operands into the bound data before the subroutine runs
// and copies the bound output data into the caller's data afterwards.

#include "engine/rules/QuarnRulData.h"

// A parameter made, bound or gone counts as an edit of the definitions
// (CQuarnRulEpoch::Edits): a call keeps the form of its parameters that it
// worked out from them until the next edit.
class CQuarnRulDataIn : public CQuarnRulData {
public:
    CQuarnRulDataIn(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::In, set, no) { CQuarnRulEpoch::Edited(); }
    ~CQuarnRulDataIn() override { CQuarnRulEpoch::Edited(); }
    CQuarnRulData* GetData() const { return m_pBound; }
    void SetData(CQuarnRulData* bound)
    {
        CQuarnRulEpoch::Edited();
        m_pBound = bound;
    }
    // Binds the caller's element into the bound datum; 0 on success.
    int SetData(const CQuarnRulElm& callerElm) const;

private:
    CQuarnRulData* m_pBound = nullptr;
};

class CQuarnRulDataOut : public CQuarnRulData {
public:
    CQuarnRulDataOut(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::Out, set, no)
    {
        CQuarnRulEpoch::Edited();
    }
    ~CQuarnRulDataOut() override { CQuarnRulEpoch::Edited(); }
    CQuarnRulData* GetData() const { return m_pBound; }
    void SetData(CQuarnRulData* bound)
    {
        CQuarnRulEpoch::Edited();
        m_pBound = bound;
    }
    // Copies the bound datum into the datum the caller's element names; 0 on success.
    int SetData(const CQuarnRulElm& callerElm) const;

private:
    CQuarnRulData* m_pBound = nullptr;
};
