#pragma once
// The probability and searched-flag functions: a rule looks at what a rule
// set decided for the neighbouring notes (the nearest one it accepted, with
// a probability above 0), and takes notes away from a rule set before that
// set reaches them by marking them as searched for it.

#include "engine/search/SrchNavigation.h"

// Layout of a set number and an event and a value output; cannot be named
// in rule text.
class CQuarnSrchProb : public CQuarnSrchIs {
public:
    CQuarnSrchProb(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1, SrchElm o2) : CQuarnSrchIs(s, no, {i1}, {o1, o2}) {}
    VX_SRCH_NAME(CQuarnSrchProb)

protected:
    using CQuarnSrchIs::CQuarnSrchIs;
    // The walk from a start note to the nearest note accepted by set k.
    using Walk = CQuarnWrkEvnt* (*)(const CQuarnWrkEvnt*, int);
    // Reads k (and the start event from I2 with fromI2, else the current
    // note), walks, and writes the note found and whether one was found.
    int FindAccepted(bool fromI2, Walk walk) const;
};

// Layout of a set number, a start event and the two outputs; cannot be named
// in rule text.
class CQuarnSrchProb2 : public CQuarnSrchProb {
public:
    CQuarnSrchProb2(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1, SrchElm o2)
        : CQuarnSrchProb(s, no, {i1, i2}, {o1, o2})
    {
    }
    VX_SRCH_NAME(CQuarnSrchProb2)

protected:
    using CQuarnSrchProb::CQuarnSrchProb;
};

#define VX_SRCH_PROB(Name, Base)                  \
    class Name : public Base {                         \
    public:                                            \
        using Base::Base;                              \
        VX_SRCH_NAME(Name)                             \
        int Search() override;                         \
    };
VX_SRCH_PROB(CQuarnSrchProbPre, CQuarnSrchProb)
VX_SRCH_PROB(CQuarnSrchProbNext, CQuarnSrchProb)
VX_SRCH_PROB(CQuarnSrchProbWrkPre, CQuarnSrchProb)
VX_SRCH_PROB(CQuarnSrchProbWrkNext, CQuarnSrchProb)
VX_SRCH_PROB(CQuarnSrchProbPre2, CQuarnSrchProb2)
VX_SRCH_PROB(CQuarnSrchProbNext2, CQuarnSrchProb2)
VX_SRCH_PROB(CQuarnSrchProbWrkPre2, CQuarnSrchProb2)
VX_SRCH_PROB(CQuarnSrchProbWrkNext2, CQuarnSrchProb2)
#undef VX_SRCH_PROB

// What the marking functions share; cannot be named in rule text.
class CQuarnSrchSearched : public CQuarnSrchNavIO {
protected:
    using CQuarnSrchNavIO::CQuarnSrchNavIO;
    // The set number from input k; a number that is unreadable or below 0
    // is recorded and fails.
    UINT InSetNo(int k, int& result) const;
    // The owning rule set's own number; with test, a negative one fails.
    UINT OwnSetNo(bool test, int& result) const;
    // Marks a note-on as searched for set k (other events stay unmarked).
    static void Mark(CQuarnWrkEvnt* e, UINT k);
    // The marking itself; with own the set number is the rule set's own
    // instead of an input. The flag f (I1) and a note (I2) with k (I3) ...
    int MarkOne(bool own) const;
    // ... the note-ons numbered from one event's number to another's (I2,
    // I3), both included, with k (I4) ...
    int MarkRange(bool own) const;
    // ... every note-on of an event array, whatever the flag (k I2, array I3;
    // the array is I2 with own).
    int MarkAry(bool own) const;
};

VX_SRCH_DECL(CQuarnSrchSetSearched, CQuarnSrchSearched, VX_ELMS(i1, i2, i3), VX_ELMS(), SrchElm i1, SrchElm i2,
             SrchElm i3)
VX_SRCH_DECL(CQuarnSrchSetSearchedThis, CQuarnSrchSearched, VX_ELMS(i1, i2), VX_ELMS(), SrchElm i1, SrchElm i2)
VX_SRCH_DECL(CQuarnSrchSetSearchedArea, CQuarnSrchSearched, VX_ELMS(i1, i2, i3, i4), VX_ELMS(), SrchElm i1,
             SrchElm i2, SrchElm i3, SrchElm i4)
VX_SRCH_DECL(CQuarnSrchSetSearchedAreaThis, CQuarnSrchSearched, VX_ELMS(i1, i2, i3), VX_ELMS(), SrchElm i1,
             SrchElm i2, SrchElm i3)
VX_SRCH_DECL(CQuarnSrchSetSearchedAry, CQuarnSrchSearched, VX_ELMS(i1, i2, i3), VX_ELMS(), SrchElm i1, SrchElm i2,
             SrchElm i3)
VX_SRCH_DECL(CQuarnSrchSetSearchedAryThis, CQuarnSrchSearched, VX_ELMS(i1, i2), VX_ELMS(), SrchElm i1, SrchElm i2)

// Enters the family into the search-function factory.
void RegisterSrchProb();
