#pragma once
// The search functions that order the rule's global event array by a note
// attribute, and those that evaluate its notes as a whole: extremes and
// means of key, duration and velocity, whether they follow each other
// within a time or pitch step, and whether they form a repeated arpeggio.

#include "engine/search/SrchGlobalArrayRead.h"

// Layout of one output; cannot be named in rule text.
class CQuarnSrchSortArrayEvnt : public CQuarnSrchGlobalAry {
public:
    CQuarnSrchSortArrayEvnt(CQuarnRulSet* s, UINT no, SrchElm o1) : CQuarnSrchGlobalAry(s, no, {}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchSortArrayEvnt)

protected:
    using CQuarnSrchGlobalAry::CQuarnSrchGlobalAry;
};

VX_SRCH_GA(CQuarnSrchSortArrayEvntFwdKey, CQuarnSrchSortArrayEvnt, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
VX_SRCH_GA(CQuarnSrchSortArrayEvntRvsKey, CQuarnSrchSortArrayEvnt, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
VX_SRCH_GA(CQuarnSrchSortArrayEvntFwdTime, CQuarnSrchSortArrayEvnt, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
VX_SRCH_GA(CQuarnSrchSortArrayEvntRvsTime, CQuarnSrchSortArrayEvnt, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
// One of twelve sorts chosen by its first input.
VX_SRCH_GA(CQuarnSrchSortArrayEvntType, CQuarnSrchSortArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
// Sorts by a note-information register, rising or falling.
VX_SRCH_GA(CQuarnSrchSortArrayEvntNoteInfoType, CQuarnSrchSortArrayEvntType, VX_ELMS(i1, i2), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm o1)

// The size of one repeated arpeggio figure in the array, or 0.
class CQuarnSrchEvaArrayEvntArp : public CQuarnSrchGetArrayEvnt {
public:
    CQuarnSrchEvaArrayEvntArp(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1)
        : CQuarnSrchGetArrayEvnt(s, no, {i1}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchEvaArrayEvntArp)
    int Search() override;

protected:
    // The group size k (2 or more) of the figure, 0 when there is none.
    virtual int EvaArpg(const std::vector<CQuarnWrkEvnt*>& list, LONG tolerance) const;
    // Confirms a grouping in list order: every group but the last turns
    // at its boundary; k or 0.
    virtual int EvaInterval(const std::vector<CQuarnWrkEvnt*>& list, int k) const;
};

// Extremes and means of key, duration and velocity.
VX_SRCH_GA(CQuarnSrchEvaArrayEvntRng, CQuarnSrchGetArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
// Gaps, onset steps or key steps of the notes in time order, all below a limit.
VX_SRCH_GA(CQuarnSrchEvaArrayEvntType, CQuarnSrchGetArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)

// Enters the family into the search-function factory.
void RegisterSrchGlobalArraySort();
