#pragma once
// The navigation search functions: they find another note and bind it to an
// event datum of the rule set, so that later statements can test it or read
// its members. First and last notes of a block, of a measure, of a measure
// window or of the whole work sequence, the n-th note before or after an
// event, the first note that no longer sounds with an event, and the first
// or last note of a key in an area around an event. They change nothing but
// their outputs.

#include "engine/search/SrchNavIO.h"


// Layout of one event input and one output; cannot be named in rule text.
class CQuarnSrchIs : public CQuarnSrchNavIO {
public:
    CQuarnSrchIs(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1) : CQuarnSrchNavIO(s, no, {i1}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchIs)

protected:
    using CQuarnSrchNavIO::CQuarnSrchNavIO;
};

// Layout of an event, a number and one output; cannot be named in rule text.
class CQuarnSrchNum : public CQuarnSrchIs {
public:
    CQuarnSrchNum(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1) : CQuarnSrchIs(s, no, {i1, i2}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchNum)

protected:
    using CQuarnSrchIs::CQuarnSrchIs;
    // Navigation from the event I1 and the number I2 (truncated): find(e, n)
    // gives the note.
    template <class Find>
    int StepFrom(bool mark, Find find) const;
};

// Layout of one event output and no input; cannot be named in rule text.
class CQuarnSrchWrk : public CQuarnSrchNavIO {
public:
    CQuarnSrchWrk(CQuarnRulSet* s, UINT no, SrchElm o1) : CQuarnSrchNavIO(s, no, {}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchWrk)

protected:
    using CQuarnSrchNavIO::CQuarnSrchNavIO;
};

VX_SRCH_DECL_1_1(CQuarnSrchFirstEvnt, CQuarnSrchIs)
VX_SRCH_DECL_1_1(CQuarnSrchLastEvnt, CQuarnSrchIs)
VX_SRCH_DECL_1_1(CQuarnSrchFirstEvntMeas, CQuarnSrchIs)
VX_SRCH_DECL_1_1(CQuarnSrchLastEvntMeas, CQuarnSrchIs)
VX_SRCH_DECL_1_1(CQuarnSrchFirstEvntMeas2, CQuarnSrchIs)
VX_SRCH_DECL_1_1(CQuarnSrchLastEvntMeas2, CQuarnSrchIs)
VX_SRCH_DECL_2_1(CQuarnSrchFirstEvntMeas3, CQuarnSrchNavIO)
VX_SRCH_DECL_2_1(CQuarnSrchLastEvntMeas3, CQuarnSrchNavIO)
VX_SRCH_DECL_0_1(CQuarnSrchWrkFirstEvnt, CQuarnSrchWrk)
VX_SRCH_DECL_0_1(CQuarnSrchWrkLastEvnt, CQuarnSrchWrk)
VX_SRCH_DECL_1_1(CQuarnSrchWrkFirstEvntMeas, CQuarnSrchWrk)
VX_SRCH_DECL_1_1(CQuarnSrchWrkLastEvntMeas, CQuarnSrchWrk)
VX_SRCH_DECL_1_1(CQuarnSrchWrkFirstEvntMeas2, CQuarnSrchWrk)
VX_SRCH_DECL_1_1(CQuarnSrchWrkLastEvntMeas2, CQuarnSrchWrk)
VX_SRCH_DECL_2_1(CQuarnSrchWrkFirstEvntMeas3, CQuarnSrchNavIO)
VX_SRCH_DECL_2_1(CQuarnSrchWrkLastEvntMeas3, CQuarnSrchNavIO)
VX_SRCH_DECL_2_1(CQuarnSrchNextNum, CQuarnSrchNum)
VX_SRCH_DECL_2_1(CQuarnSrchPreNum, CQuarnSrchNum)
VX_SRCH_DECL_2_1(CQuarnSrchWrkNextNum, CQuarnSrchNum)
VX_SRCH_DECL_2_1(CQuarnSrchWrkPreNum, CQuarnSrchNum)
VX_SRCH_DECL_2_1(CQuarnSrchNonChord, CQuarnSrchNum)
VX_SRCH_DECL_2_1(CQuarnSrchWrkNonChord, CQuarnSrchNum)

// The earliest (mode 0) or latest (mode 1) other note of a key in an area
// around an event: in the event's block, or in the work sequence.
class CQuarnSrchAreaType : public CQuarnSrchNavIO {
public:
    CQuarnSrchAreaType(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3, SrchElm i4, SrchElm i5,
                       SrchElm o1, SrchElm o2)
        : CQuarnSrchNavIO(s, no, {i1, i2, i3, i4, i5}, {o1, o2})
    {
    }
    VX_SRCH_NAME(CQuarnSrchAreaType)
    int Search() override;

protected:
    // The note of that key in [from, to] other than e; result becomes 1 when
    // the area cannot be searched.
    virtual CQuarnWrkEvnt* Find(CQuarnWrkEvnt* e, LONGLONG from, LONGLONG to, BYTE key, bool last, int& result) const;
};

class CQuarnSrchAreaTypeWrk : public CQuarnSrchAreaType {
public:
    using CQuarnSrchAreaType::CQuarnSrchAreaType;
    VX_SRCH_NAME(CQuarnSrchAreaTypeWrk)

protected:
    CQuarnWrkEvnt* Find(CQuarnWrkEvnt* e, LONGLONG from, LONGLONG to, BYTE key, bool last, int& result) const override;
};

// Enters the family into the search-function factory.
void RegisterSrchNavigation();
