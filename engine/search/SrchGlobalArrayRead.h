#pragma once
// The search functions that read the rule's global event array into event
// and event-array data (an entry by position, a note by key, time or
// string, the whole array, its repeated events, the notes sounding at a
// time), the bounds of the time range the rule serves, and the functions
// that compare, intersect, subtract and select event-array data.

#include "engine/search/SrchGlobalAry.h"

// The event at a position of the array (no event for an empty position).
VX_SRCH_GA(CQuarnSrchGetArrayEvnt, CQuarnSrchGlobalAry, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
// The first or last note of the array with a key, a time or a string.
VX_SRCH_GA(CQuarnSrchGetArrayEvntType, CQuarnSrchGetArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)

// The events of the array into an event-array datum, and their number.
class CQuarnSrchGetArrayEvntAry : public CQuarnSrchGlobalAry {
public:
    CQuarnSrchGetArrayEvntAry(CQuarnRulSet* s, UINT no, SrchElm o1, SrchElm o2)
        : CQuarnSrchGlobalAry(s, no, {}, {o1, o2}) {}
    VX_SRCH_NAME(CQuarnSrchGetArrayEvntAry)
    int Search() override;

protected:
    using CQuarnSrchGlobalAry::CQuarnSrchGlobalAry;
    // Resolves both outputs, runs pick on the array's events unless the
    // rule or the list output is missing, and writes the list and its
    // number (0 on failure, the list then untouched).
    // pick(all, scratch) answers the events to write: all itself, or
    // scratch (empty) filled with them.
    template <class Pick>
    int PutPicked(int result, const Pick& pick) const;
};

// Every event standing at more than one position, each once.
VX_SRCH_GA(CQuarnSrchGetDupArrayEvnt, CQuarnSrchGetArrayEvntAry, VX_ELMS(), VX_ELMS(o1, o2), SrchElm o1, SrchElm o2)
// The notes of the array sounding at a note's time.
VX_SRCH_GA(CQuarnSrchGetHarmoArrayEvntAry, CQuarnSrchGetArrayEvntAry, VX_ELMS(i1), VX_ELMS(o1, o2), SrchElm i1,
           SrchElm o1, SrchElm o2)
// Start and end tick of the time range the rule belongs to.
VX_SRCH_GA(CQuarnSrchProcArea, CQuarnSrchGetArrayEvntAry, VX_ELMS(), VX_ELMS(o1, o2), SrchElm o1, SrchElm o2)

// 1.0 when two event arrays hold the same events (order and repeats aside).
class CQuarnSrchCmpAry : public CQuarnSrchGlobalAry {
public:
    CQuarnSrchCmpAry(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)
        : CQuarnSrchGlobalAry(s, no, {i1, i2}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchCmpAry)
    int Search() override;

protected:
    using CQuarnSrchGlobalAry::CQuarnSrchGlobalAry;
    // Empties the list output first, then writes keep(A, B) and its number.
    int PutOfTwo(std::vector<CQuarnWrkEvnt*> (*keep)(const std::vector<CQuarnWrkEvnt*>&,
                                                     const std::vector<CQuarnWrkEvnt*>&)) const;
};

// The events of A that stand in B, each once; those that do not, with A's repetitions.
VX_SRCH_GA(CQuarnSrchGetDupAry, CQuarnSrchCmpAry, VX_ELMS(i1, i2), VX_ELMS(o1, o2), SrchElm i1, SrchElm i2,
           SrchElm o1, SrchElm o2)
VX_SRCH_GA(CQuarnSrchGetExvAry, CQuarnSrchGetDupAry, VX_ELMS(i1, i2), VX_ELMS(o1, o2), SrchElm i1, SrchElm i2,
           SrchElm o1, SrchElm o2)
// A copy of B when the switch is not 0, else of A.
VX_SRCH_GA(CQuarnSrchSelAry, CQuarnSrchGlobalAry, VX_ELMS(i1, i2, i3), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm i3, SrchElm o1)

// Enters the family into the search-function factory.
void RegisterSrchGlobalArrayRead();
