#pragma once
// The bases of the expressions that act on a group of notes the rule names
// together (slurs, ties, stops, trills, turns, deletion and the set-up forms
// with their own note list): CQuarnExpArray keeps the matched events, and
// CQuarnExpArraySlur adds the processing-mode byte and the tests the slur
// and tie forms share. The note-group links the merging forms keep are
// CQuarnExpNoteGroup's.

#include "engine/expressions/QuarnExpMatched.h"

class CQuarnWrkBlk;

class CQuarnExpArray : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpArray";
    using CQuarnExpMatched::CQuarnExpMatched;
    const char* ClassName() const override { return kClassName; }

protected:
    // The second pass of the figures that replace their first matched note
    // (trills, turns): the note is deleted, or kept with 0 when the first
    // pass failed; 1 without own work block, its work or a first note-on.
    int DelFirstNote();
};

class CQuarnExpArraySlur : public CQuarnExpArray {
public:
    static constexpr const char* kClassName = "CQuarnExpArraySlur";

    CQuarnExpArraySlur(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0)
        : CQuarnExpArray(pOwner, evntNo, pSrc), m_byType(type)
    {
    }
    CQuarnExpArraySlur& operator=(const CQuarnExpArraySlur& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    // 1 when there are two events or more and all lie in one block, judged
    // from the first event forward (Type0) or from the last backward (Type1).
    int IsSameWrkBlkType0() const;
    int IsSameWrkBlkType1() const;
    // The block of the first matched event that the own work block's work
    // registers; none with fewer than two events.
    CQuarnWrkBlk* GetEvntWrkBlk() const;

private:
    BYTE m_byType = 0;
};
