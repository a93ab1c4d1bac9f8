#pragma once
// A rule subroutine: a rule set headed "#sub:" n with numbered input and
// output parameters, each bound to one of its own data. Rule sets call it
// with "#sub" lines; it runs under the caller's set number and current
// event, and its data keep their contents from one call to the next.

#include "engine/rules/QuarnRulDataParam.h"
#include "engine/rules/QuarnRulSet.h"

class CQuarnRulSub : public CQuarnRulSet {
public:
    CQuarnRulSub(CQuarnRul* rul, CQuarnWrk* wrk);
    CQuarnRulSub(CQuarnRul* rul, CQuarnWrk* wrk, ForLoad);
    ~CQuarnRulSub() override;

    const char* GetClassNameA() const override { return "CQuarnRulSub"; }
    // Compiles the block; a number the rule already holds is not reported.
    int Load(const CExStringList& lines);
    void Clear() override;
    int Search() override;
    using CQuarnRulSet::Search;

    int GetSubNo() const { return m_iSubNo; }
    void SetSubNo(int no);
    int GetInCount() const;
    int GetOutCount() const;
    CQuarnRulDataIn* GetDataIn(UINT n) const { return SlotAt(m_in, n); }
    CQuarnRulDataOut* GetDataOut(UINT n) const { return SlotAt(m_out, n); }
    int SetDataIn(std::unique_ptr<CQuarnRulDataIn>& p) { return p && StoreInSlot(m_in, p->GetDataNo(), p) ? 1 : 0; }
    int SetDataOut(std::unique_ptr<CQuarnRulDataOut>& p) { return p && StoreInSlot(m_out, p->GetDataNo(), p) ? 1 : 0; }
    // True while the subroutine's own list runs.
    bool IsRunning() const { return m_bRunning; }

protected:
    int CheckHeader(std::string_view head, std::string_view rest, Kind* kind, int* number, int phase,
                    int* dup) override;
    int Dispatch(Kind kind, int number, std::string_view rest, int phase, ReadLine* kept = nullptr) override;
    CExString NumberLabel(bool undefinedText) const override;
    void CopyDataFrom(const CQuarnRulSet& other) override;

private:
    // The datum a parameter line names; created for "#in" in phase 1.
    CQuarnRulData* ParamDatum(const CExString& rest, bool create);

    int m_iSubNo = -1;
    std::vector<std::unique_ptr<CQuarnRulDataIn>> m_in;
    std::vector<std::unique_ptr<CQuarnRulDataOut>> m_out;
    bool m_bRunning = false;
};
