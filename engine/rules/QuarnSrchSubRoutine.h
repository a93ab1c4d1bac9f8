#pragma once
// The search-list entry of a "#sub" call: the called subroutine's number,
// the call's input and output operands, and an optional condition value of
// the calling set (the call is skipped while it reads 0).

#include "engine/rules/QuarnSrchEvnt.h"

#include <cstdint>
#include <vector>

class CQuarnRulData;
class CQuarnRulDataVal;
class CQuarnRulSub;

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
    // One parameter passed as a call passes it, where its kind leaves the
    // call nothing to look up: a number input read from a value datum (with
    // the factor of its sign) or written in the statement (its sign
    // applied), an event input through a relation, and a number or event
    // output read whole into a datum of its kind.
    struct Pass {
        enum class How : unsigned char { Val, Number, Evnt };
        How how = How::Number;
        CQuarnRulData* to = nullptr;
        const CQuarnRulData* from = nullptr;
        double k = 0.0;
        BYTE code = 0;
    };
    // Every parameter of a call to `sub` in that form, worked out at the
    // first call and again after an edit of any element, definition or
    // parameter (CQuarnRulEpoch::Edits), or when the number finds another
    // subroutine; `direct` is false where any parameter has another kind, or
    // while derived forms are off, and the call then passes through its
    // elements. A rule calls its subroutines for nearly every note.
    struct Form {
        std::uint64_t at = 0;
        const CQuarnRulSub* sub = nullptr;
        bool direct = false;
        std::vector<Pass> in;
        std::vector<Pass> out;
    };
    bool Stand(const CQuarnRulSub& sub)
    {
        if (m_form.at != CQuarnRulEpoch::Edits() || m_form.sub != &sub)
            Make(sub);
        return m_form.direct;
    }
    void Make(const CQuarnRulSub& sub);
    // Passes through the elements; 0, or the result of the first parameter
    // that did not pass.
    int PassIn(CQuarnRulSub& sub) const;
    int PassOut(CQuarnRulSub& sub) const;

    int m_iSubNo = -1;
    CQuarnRulElmList m_in;
    CQuarnRulElmList m_out;
    CQuarnRulDataVal* m_pCondition = nullptr;
    Form m_form;
};
