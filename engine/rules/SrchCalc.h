#pragma once
// The calculation and selection search functions: arithmetic, comparison
// and selection on numbers the rule already holds, the rule's global
// values, and the early end of a set's search list.

#include "engine/rules/QuarnSrchEvnt.h"

using SrchElm = const CQuarnRulElm*;

class CQuarnRulDataVal;

// The number inputs 1 to Ins (and with Out, number output 1) of a function
// whose every such operand is a value datum read whole or a number written
// in the statement, as its run reads them: the datum with the factor of its
// sign, the number with its sign applied, the output's datum. Worked out
// from the elements at the first run and again after an edit of any element
// or definition (CQuarnRulEpoch::Edits); with any other operand, or while
// derived forms are off, the function reads through its elements. A run
// reads these few operands millions of times, each through its element.
template <int Ins, bool Out = true>
class CQuarnSrchNumbers {
public:
    // Whether the inputs and output of f are read from here until the next edit.
    bool Stand(const CQuarnSrchEvnt& f)
    {
        if (m_at != CQuarnRulEpoch::Edits())
            Make(f);
        return m_direct;
    }
    // Input i + 1, as the element would give it.
    double In(int i) const;
    CQuarnRulDataVal* OutVal() const { return m_out; }

private:
    void Make(const CQuarnSrchEvnt& f);

    std::uint64_t m_at = 0;
    bool m_direct = false;
    // Null for a number.
    const CQuarnRulDataVal* m_val[Ins] = {};
    double m_k[Ins] = {};
    CQuarnRulDataVal* m_out = nullptr;
};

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

// A trailing argument declares members of the class.
#define VX_SRCH_1_1(Name, Base, ...)                                                             \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        Name(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1) : Base(s, no, {i1}, {o1}) {}     \
        VX_SRCH_NAME(Name)                                                                       \
        int Search() override;                                                                   \
                                                                                                 \
    private:                                                                                     \
        __VA_ARGS__                                                                              \
    };
#define VX_SRCH_2_1(Name, Base, ...)                                                             \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        Name(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)                       \
            : Base(s, no, {i1, i2}, {o1}) {}                                                     \
        VX_SRCH_NAME(Name)                                                                       \
        int Search() override;                                                                   \
                                                                                                 \
    private:                                                                                     \
        __VA_ARGS__                                                                              \
    };
#define VX_SRCH_3_1(Name, Base, ...)                                                             \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        Name(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3, SrchElm o1)           \
            : Base(s, no, {i1, i2, i3}, {o1}) {}                                                 \
        VX_SRCH_NAME(Name)                                                                       \
        int Search() override;                                                                   \
                                                                                                 \
    private:                                                                                     \
        __VA_ARGS__                                                                              \
    };

VX_SRCH_1_1(CQuarnSrchCopy, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchInt, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchFrac, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchRnd, CQuarnSrchCalc)
VX_SRCH_1_1(CQuarnSrchGetGlobal, CQuarnSrchEvnt)
VX_SRCH_2_1(CQuarnSrchRem, CQuarnSrchCalc)
VX_SRCH_2_1(CQuarnSrchPow, CQuarnSrchCalc)
VX_SRCH_2_1(CQuarnSrchGetBit, CQuarnSrchCalc)
VX_SRCH_2_1(CQuarnSrchValLess, CQuarnSrchVal, CQuarnSrchNumbers<2> m_numbers;)
VX_SRCH_2_1(CQuarnSrchValMore, CQuarnSrchVal, CQuarnSrchNumbers<2> m_numbers;)
VX_SRCH_2_1(CQuarnSrchValToHexStr, CQuarnSrchVal)
VX_SRCH_3_1(CQuarnSrchPutBit, CQuarnSrchCalc)
VX_SRCH_3_1(CQuarnSrchLim, CQuarnSrchEvnt, CQuarnSrchNumbers<3> m_numbers;)
VX_SRCH_3_1(CQuarnSrchValCmp, CQuarnSrchVal, CQuarnSrchNumbers<3> m_numbers;)
VX_SRCH_3_1(CQuarnSrchSelSw, CQuarnSrchCalc, CQuarnSrchNumbers<3> m_numbers;)
VX_SRCH_3_1(CQuarnSrchSelType, CQuarnSrchCalc, CQuarnSrchNumbers<3> m_numbers;)
VX_SRCH_3_1(CQuarnSrchSelEvntSw, CQuarnSrchCalc)

class CQuarnSrchBreak : public CQuarnSrchEvnt {
public:
    CQuarnSrchBreak(CQuarnRulSet* s, UINT no, SrchElm i1) : CQuarnSrchEvnt(s, no, {i1}, {}) {}
    VX_SRCH_NAME(CQuarnSrchBreak)
    int Search() override;

private:
    CQuarnSrchNumbers<1, false> m_numbers;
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
