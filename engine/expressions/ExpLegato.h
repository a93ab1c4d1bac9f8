#pragma once
// Legato by pitch bend and ties: a run of matched notes becomes one
// sounding note. The legato holds one note across the run and moves the
// pitch from key to key with pitch-bend steps; the tie joins the notes
// into one longer note. Both keep the first note of the run (Type bit 0
// clear) or the last (set); bit 1 chooses the velocity (keep-first: 1
// gives the kept note the last note's velocity; keep-last: 0 gives it the
// first note's). They merge pair by pair in the combine pass, recording
// each merge in the work's note groups so later merges (also by other
// expressions) find the group's root, and delete the absorbed notes in the
// second pass unless the combine pass failed.

#include "engine/expressions/ExpArray.h"
#include "engine/expressions/QuarnExpMerge.h"

class CQuarnExpArraySlurPb : public CQuarnExpArraySlur {
public:
    static constexpr const char* kClassName = "CQuarnExpArraySlurPb";

    CQuarnExpArraySlurPb(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0)
        : CQuarnExpArraySlur(pOwner, evntNo, pSrc, type)
    {
    }
    CQuarnExpArraySlurPb& operator=(const CQuarnExpArraySlurPb& other) = default;
    const char* ClassName() const override { return kClassName; }

    CQuarnExpPbMerge& GetMerge() { return m_merge; }
    const CQuarnExpPbMerge& GetMerge() const { return m_merge; }

    int ConvToWrk() override { return 0; }
    // The run must lie in one block (a run of one note does not).
    int ConvToWrkCombine() override;
    int ConvToWrk2() override;

private:
    CQuarnExpPbMerge m_merge;
};

// Type bit 2: the keys may differ; bit 3: the notes may lie in several
// blocks (clear: each must hold).
class CQuarnExpArrayTie : public CQuarnExpArraySlur {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTie";

    CQuarnExpArrayTie(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0)
        : CQuarnExpArraySlur(pOwner, evntNo, pSrc, type)
    {
    }
    CQuarnExpArrayTie& operator=(const CQuarnExpArrayTie& other) = default;
    const char* ClassName() const override { return kClassName; }

    CQuarnExpMerge& GetMerge() { return m_merge; }
    const CQuarnExpMerge& GetMerge() const { return m_merge; }

    int ConvToWrk() override { return 0; }
    int ConvToWrkCombine() override;
    int ConvToWrk2() override;
    int CreWrkTieType0Twin(const CQuarnWrk* pWrk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);
    int CreWrkTieType1Twin(const CQuarnWrk* pWrk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);

private:
    CQuarnExpMerge m_merge;
};
