#pragma once
// The calculation and selection search functions: arithmetic, comparison
// and selection on numbers the rule already holds, the rule's global
// values, and the early end of a set's search list.

#include "engine/rules/QuarnSrchEvnt.h"

using SrchElm = const CQuarnRulElm*;

// Layout of one input and one output; cannot be named in rule text.
class CQuarnSrchCalc : public CQuarnSrchEvnt {
public:
    CQuarnSrchCalc(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1) : CQuarnSrchEvnt(s, no, {i1}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchCalc)

protected:
    using CQuarnSrchEvnt::CQuarnSrchEvnt;
};

// Layout of two inputs and one output; cannot be named in rule text.
class CQuarnSrchVal : public CQuarnSrchEvnt {
public:
    CQuarnSrchVal(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)
        : CQuarnSrchEvnt(s, no, {i1, i2}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchVal)

protected:
    using CQuarnSrchEvnt::CQuarnSrchEvnt;
};

#define VX_SRCH_1_1(Name, Base)                                                                  \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        Name(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1) : Base(s, no, {i1}, {o1}) {}     \
        VX_SRCH_NAME(Name)                                                                       \
        int Search() override;                                                                   \
    };
#define VX_SRCH_2_1(Name, Base)                                                                  \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        Name(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)                       \
            : Base(s, no, {i1, i2}, {o1}) {}                                                     \
        VX_SRCH_NAME(Name)                                                                       \
        int Search() override;                                                                   \
    };
#define VX_SRCH_3_1(Name, Base)                                                                  \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        Name(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3, SrchElm o1)           \
            : Base(s, no, {i1, i2, i3}, {o1}) {}                                                 \
        VX_SRCH_NAME(Name)                                                                       \
        int Search() override;                                                                   \
    };

VX_SRCH_1_1(CQuarnSrchCopy, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchInt, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchFrac, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchRnd, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchGetGlobal, CQuarnSrchEvnt)
VX_SRCH_2_1(CQuarnSrchRem, CQuarnSrchCalc)
VX_SRCH_2_1(CQuarnSrchPow, CQuarnSrchCalc)
VX_SRCH_2_1(CQuarnSrchGetBit, CQuarnSrchCalc)
VX_SRCH_2_1(CQuarnSrchValLess, CQuarnSrchVal)
VX_SRCH_2_1(CQuarnSrchValMore, CQuarnSrchVal)
VX_SRCH_2_1(CQuarnSrchValToHexStr, CQuarnSrchVal)
VX_SRCH_3_1(CQuarnSrchPutBit, CQuarnSrchCalc)
VX_SRCH_3_1(CQuarnSrchLim, CQuarnSrchEvnt)
VX_SRCH_3_1(CQuarnSrchValCmp, CQuarnSrchVal)
VX_SRCH_3_1(CQuarnSrchSelSw, CQuarnSrchCalc)
VX_SRCH_3_1(CQuarnSrchSelType, CQuarnSrchCalc)
VX_SRCH_3_1(CQuarnSrchSelEvntSw, CQuarnSrchCalc)

class CQuarnSrchBreak : public CQuarnSrchEvnt {
public:
    CQuarnSrchBreak(CQuarnRulSet* s, UINT no, SrchElm i1) : CQuarnSrchEvnt(s, no, {i1}, {}) {}
    VX_SRCH_NAME(CQuarnSrchBreak)
    int Search() override;
};

class CQuarnSrchPutGlobal : public CQuarnSrchEvnt {
public:
    CQuarnSrchPutGlobal(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2) : CQuarnSrchEvnt(s, no, {i1, i2}, {}) {}
    VX_SRCH_NAME(CQuarnSrchPutGlobal)
    int Search() override;
};

#undef VX_SRCH_1_1
#undef VX_SRCH_2_1
#undef VX_SRCH_3_1

// Enters the family into the search-function factory.
void RegisterSrchCalc();

// A number truncated toward zero, kept to its low 32 bits (saturating first).
LONG SrchTrunc32(double x);
