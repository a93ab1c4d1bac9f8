#pragma once
// The relation tests: whether an operand names a note, whether a note has a
// neighbour, whether two operands name one note, whether two notes sound
// together, whether a later or earlier note overlaps a note, whether the
// rest before a note is long enough, and which note boundaries fall into a
// time window. Each writes its answer into a value datum.

#include "engine/search/SrchAttribute.h"
#include "engine/search/SrchNavigation.h"

#define VX_SRCH_REL(Name, Base)                            \
    class Name : public Base {                                   \
    public:                                                      \
        using Base::Base;                                        \
        VX_SRCH_NAME(Name)                                       \
        int Search() override;                                   \
    };

VX_SRCH_REL(CQuarnSrchIsEvnt, CQuarnSrchIs)
VX_SRCH_REL(CQuarnSrchIsNext, CQuarnSrchIs)
VX_SRCH_REL(CQuarnSrchIsPre, CQuarnSrchIs)
VX_SRCH_REL(CQuarnSrchIsWrkNext, CQuarnSrchIs)
VX_SRCH_REL(CQuarnSrchIsWrkPre, CQuarnSrchIs)
VX_SRCH_REL(CQuarnSrchIsSameEvnt, CQuarnSrchKey)
VX_SRCH_REL(CQuarnSrchIsChord, CQuarnSrchDurCmp)
VX_SRCH_REL(CQuarnSrchHarmoNext, CQuarnSrchOffTime)
VX_SRCH_REL(CQuarnSrchHarmoPre, CQuarnSrchOffTime)
VX_SRCH_REL(CQuarnSrchHarmoWrkNext, CQuarnSrchOffTime)
VX_SRCH_REL(CQuarnSrchHarmoWrkPre, CQuarnSrchOffTime)
VX_SRCH_REL(CQuarnSrchPreRest, CQuarnSrchDur)
VX_SRCH_REL(CQuarnSrchWrkPreRest, CQuarnSrchDur)

#undef VX_SRCH_REL

// The window flags of every block of the selected tracks: 1 a note starts
// in [from, to], 2 one ends in it, 4 one covers it.
class CQuarnSrchWrkTime : public CQuarnSrchNavIO {
public:
    CQuarnSrchWrkTime(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)
        : CQuarnSrchNavIO(s, no, {i1, i2}, {o1})
    {
    }
    VX_SRCH_NAME(CQuarnSrchWrkTime)
    int Search() override;

protected:
    using CQuarnSrchNavIO::CQuarnSrchNavIO;
    // Reads the window from inputs k and k + 1, computes the flags with
    // flags(from, to, out) (its result is the function's) and writes them.
    template <class Flags>
    int Window(int k, int result, Flags flags) const;
};

// The same window flags over the block of an event.
class CQuarnSrchTime : public CQuarnSrchWrkTime {
public:
    CQuarnSrchTime(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3, SrchElm o1)
        : CQuarnSrchWrkTime(s, no, {i1, i2, i3}, {o1})
    {
    }
    VX_SRCH_NAME(CQuarnSrchTime)
    int Search() override;
};

// Enters the family into the search-function factory.
void RegisterSrchRelation();
