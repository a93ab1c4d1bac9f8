#pragma once
// Operand access shared by the area, chord and swing search functions: one
// call per input or output by its argument number, each recording a bad
// operand the way every search function must (the operand's name in the
// set's error text, result 1) so that reading can go on and visit every bad
// operand. Holds nothing of its own and cannot be named in rule text.

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataEvnt.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnSrchEvnt.h"
#include "platform/CRuntime.h"

#include <cstdint>

using SrchArg = const CQuarnRulElm*;

class CQuarnSrchInOut : public CQuarnSrchEvnt {
public:
    // Writes a resolved number output (none: nothing).
    static void Put(CQuarnRulDataVal* out, double v)
    {
        if (out)
            out->SetData(v);
    }

protected:
    using CQuarnSrchEvnt::CQuarnSrchEvnt;

    // Input k as the event it designates (a missing one leaves its error mark).
    CQuarnWrkEvnt* InEvnt(int k, int& result) const
    {
        CQuarnWrkEvnt* e = nullptr;
        if (GetWrkEvnt(GetRulElmI(k), &e) != 0)
            Fail(GetRulElmI(k), result);
        return e;
    }
    double InNum(int k, int& result) const
    {
        double v = 0.0;
        InNumber(GetRulElmI(k), v, result);
        return v;
    }
    // Ticks: truncated toward zero to 64 bits.
    LONGLONG InTime(int k, int& result) const { return SaturateToInt64(InNum(k, result)); }
    // Counts, modes and register numbers: truncated, kept to the low 32 bits.
    LONG InInt(int k, int& result) const
    {
        return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(SaturateToInt64(InNum(k, result)))));
    }
    // Input k as a text.
    CExString InText(int k, int& result) const
    {
        CExString text;
        if (GetData(GetRulElmI(k), text) != 0)
            Fail(GetRulElmI(k), result);
        return text;
    }
    CQuarnRulDataAry* InAry(int k, int& result) const { return Typed(GetRulElmI(k), &GetRulDataAry, result); }

    CQuarnRulDataVal* OutNum(int k, int& result) const { return OutVal(GetRulElmO(k), result); }
    CQuarnRulDataAry* OutAry(int k, int& result) const { return Typed(GetRulElmO(k), &GetRulDataAry, result); }
    CQuarnRulDataEvnt* OutEvnt(int k, int& result) const { return Typed(GetRulElmO(k), &GetRulDataEvnt, result); }

private:
    void Fail(const CQuarnRulElm* elm, int& result) const
    {
        SetErrInfo(elm);
        result = 1;
    }
    template <class T>
    T* Typed(const CQuarnRulElm* elm, int (*get)(const CQuarnRulElm*, T**), int& result) const
    {
        T* d = nullptr;
        if (get(elm, &d) != 0) {
            Fail(elm, result);
            return nullptr;
        }
        return d;
    }
};
