#pragma once
// The parameters of a rule subroutine: each "#in" or "#out" parameter is
// bound to one datum of the subroutine (not owned). A call binds the
// caller's input operands into the bound data before the subroutine runs
// and copies the bound output data into the caller's data afterwards.

#include "engine/rules/QuarnRulData.h"

class CQuarnRulDataIn : public CQuarnRulData {
public:
    CQuarnRulDataIn(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::In, set, no) {}
    CQuarnRulData* GetData() const { return m_pBound; }
    void SetData(CQuarnRulData* bound) { m_pBound = bound; }
    // Binds the caller's element into the bound datum; 0 on success.
    int SetData(const CQuarnRulElm& callerElm) const;

private:
    CQuarnRulData* m_pBound = nullptr;
};

class CQuarnRulDataOut : public CQuarnRulData {
public:
    CQuarnRulDataOut(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::Out, set, no) {}
    CQuarnRulData* GetData() const { return m_pBound; }
    void SetData(CQuarnRulData* bound) { m_pBound = bound; }
    // Copies the bound datum into the datum the caller's element names; 0 on success.
    int SetData(const CQuarnRulElm& callerElm) const;

private:
    CQuarnRulData* m_pBound = nullptr;
};
