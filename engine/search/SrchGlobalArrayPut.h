#pragma once
// The search functions that fill the rule's global event array: one event
// at a position, or the notes a query collects around an event (the next
// few notes, a time area, a chord, the notes sounding with a note, a
// measure, an event-array datum) appended behind the last entry with an
// event; and the running sum over a register of every event in the array.
// Each writes how many events it appended (count) or the array's length
// after the call (tail + 1).

#include "engine/search/SrchGlobalAry.h"

// Writes an event at a position, or appends it when the position is negative.
class CQuarnSrchPutArrayEvnt : public CQuarnSrchGlobalAry {
public:
    CQuarnSrchPutArrayEvnt(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2)
        : CQuarnSrchGlobalAry(s, no, {i1, i2}, {}) {}
    VX_SRCH_NAME(CQuarnSrchPutArrayEvnt)
    int Search() override;

protected:
    using CQuarnSrchGlobalAry::CQuarnSrchGlobalAry;
    // The write of position input k and event input k + 1.
    int PutAt(int k) const;
    // Steps shared by the collecting puts once their inputs are read:
    // resolve the output, append what collect (called with a
    // CQuarnWrkEvntList&) gathers unless an input failed, and write the
    // length (or the count) or 0 on failure; defined beside its callers.
    template <class Gather>
    int PutCollected(int result, bool length, const Gather& collect) const;
    // The same for any collection Found that collect fills (a vector for
    // ranges that can span a whole part); defined beside its callers.
    template <class Found, class Gather>
    int PutGathered(int result, bool length, const Gather& collect) const;
    // Start and end of a time area from inputs 1 and 2: both at least 0 and
    // the end not before the start; every bad bound is recorded.
    void ReadArea(LONG& start, LONG& end, int& result) const;
};

VX_SRCH_GA(CQuarnSrchPutArrayEvntType, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2, i3), VX_ELMS(), SrchElm i1,
           SrchElm i2, SrchElm i3)

// The event and up to n - 1 neighbours, nearest first; write the length.
VX_SRCH_GA(CQuarnSrchPutArrayEvntNumNext, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntNumPre, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntNumWrkNext, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntNumWrkPre, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
// Time areas (count), a chord window and the notes sounding with a note (length).
VX_SRCH_GA(CQuarnSrchPutArrayEvntArea, CQuarnSrchPutArrayEvntNumNext, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntAreaWrk, CQuarnSrchPutArrayEvntNumWrkNext, VX_ELMS(i1, i2), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntAreaEvnt, CQuarnSrchPutArrayEvntNumWrkNext, VX_ELMS(i1, i2), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntChord, CQuarnSrchPutArrayEvntNumWrkNext, VX_ELMS(i1, i2), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntHarmo, CQuarnSrchPutArrayEvntNumWrkNext, VX_ELMS(i1, i2), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm o1)
// The notes of all tracks in an area, found outward from an event (count).
VX_SRCH_GA(CQuarnSrchPutArrayEvntAreaWrkByEvnt, CQuarnSrchPutArrayEvntNumWrkNext, VX_ELMS(i1, i2, i3, i4),
           VX_ELMS(o1), SrchElm i1, SrchElm i2, SrchElm i3, SrchElm i4, SrchElm o1)

// Chords by spread, overlap ratio and length (length).
class CQuarnSrchPutArrayEvntChord2 : public CQuarnSrchPutArrayEvntNumWrkNext {
public:
    CQuarnSrchPutArrayEvntChord2(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3, SrchElm i4, SrchElm o1)
        : CQuarnSrchPutArrayEvntNumWrkNext(s, no, {i1, i2, i3, i4}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchPutArrayEvntChord2)
    int Search() override;

protected:
    using CQuarnSrchPutArrayEvntNumWrkNext::CQuarnSrchPutArrayEvntNumWrkNext;
    using ChordWalk = int (*)(const CQuarnWrk*, CQuarnWrkEvntList*, CQuarnWrkEvnt*, double, double, double);
    int PutChord(ChordWalk walk) const;
};

VX_SRCH_GA(CQuarnSrchPutArrayEvntChord3, CQuarnSrchPutArrayEvntChord2, VX_ELMS(i1, i2, i3, i4), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm i3, SrchElm i4, SrchElm o1)

// The notes of an event's measure (count) and the events of an array datum (length).
VX_SRCH_GA(CQuarnSrchPutArrayEvntMeas, CQuarnSrchPutArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntMeasWrk, CQuarnSrchPutArrayEvntMeas, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1,
           SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutArrayEvntAry, CQuarnSrchPutArrayEvntMeas, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)

// Layout of one input; cannot be named in rule text.
class CQuarnSrchAddArrayEvnt : public CQuarnSrchGlobalAry {
public:
    CQuarnSrchAddArrayEvnt(CQuarnRulSet* s, UINT no, SrchElm i1) : CQuarnSrchGlobalAry(s, no, {i1}, {}) {}
    VX_SRCH_NAME(CQuarnSrchAddArrayEvnt)

protected:
    using CQuarnSrchGlobalAry::CQuarnSrchGlobalAry;
};

// Running sum over register r of every event in the array, from an addend.
VX_SRCH_GA(CQuarnSrchAddArrayEvntNoteInfo, CQuarnSrchAddArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(), SrchElm i1,
           SrchElm i2)

// Enters the family into the search-function factory.
void RegisterSrchGlobalArrayPut();
