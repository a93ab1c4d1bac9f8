#pragma once
// Operand access of the navigation, comparison, relation, probability and
// song-query search functions, on top of the shared per-argument readers:
// event inputs for which a missing event is an ordinary outcome (no error
// mark is left behind), tick numbers, the work data and current note of the
// owning rule set, and the two ways these functions end: binding a found
// note to an event output, or writing an answer to a value output. Holds
// nothing of its own and cannot be named in rule text.

#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/SrchCalc.h"
#include "engine/search/SrchInOut.h"
#include "engine/work/QuarnWrkEvnt.h"

class CQuarnWrk;

class CQuarnSrchNavIO : public CQuarnSrchInOut {
public:
    // Stores a found note (or none) in a resolved event output; a non-note
    // is stored as none, so event outputs only ever hold notes.
    static void PutEvnt(CQuarnRulDataEvnt* out, CQuarnWrkEvnt* e)
    {
        if (out)
            out->SetEvnt(e, 1);
    }
    static double Flag(bool b) { return b ? 1.0 : 0.0; }

protected:
    using CQuarnSrchInOut::CQuarnSrchInOut;

    // Resolves the event output O1, runs find when result is still 0 (it
    // gives the note or none; with mark, none marks the current event) and
    // writes the output always.
    template <class Find>
    int Navigate(int result, bool mark, Find find) const
    {
        CQuarnRulDataEvnt* out = OutEvnt(1, result);
        CQuarnWrkEvnt* found = nullptr;
        if (result == 0) {
            found = find();
            if (!found && mark)
                SetErrInfo();
        }
        PutEvnt(out, found);
        return result;
    }
    // Navigation from the event input I1: find(e) gives the note.
    template <class Find>
    int NavigateFrom(bool mark, Find find) const
    {
        int result = 0;
        CQuarnWrkEvnt* e = InEvntQuiet(1, result);
        return Navigate(result, mark, [&] { return find(e); });
    }
    // Navigation from a time I1 and a shift I2 (0 when there is no second
    // input), neither negative; a miss marks the current event.
    template <class Find>
    int NavigateAt(Find find) const
    {
        int result = 0;
        const LONGLONG t = InTickNonNeg(1, result);
        const LONGLONG shift = GetInNum() > 1 ? InTickNonNeg(2, result) : 0;
        return Navigate(result, true, [&] { return find(t, shift); });
    }
    // Resolves the value output O1, runs test when result is still 0 and
    // writes its answer (0.0 when it did not run) always.
    template <class Test>
    int Answer(int result, Test test) const
    {
        CQuarnRulDataVal* out = OutNum(1, result);
        bool pass = false;
        if (result == 0)
            pass = test();
        Put(out, Flag(pass));
        return result;
    }
    // A test of the event input I1 with the numbers I2 onwards (truncated):
    // test(e, v) answers with v[0] for I2, v[1] for I3 and so on.
    template <class Test>
    int AnswerFrom(Test test) const
    {
        int result = 0;
        CQuarnWrkEvnt* e = InEvntQuiet(1, result);
        LONG v[4] = {0, 0, 0, 0};
        for (int k = 2; k <= GetInNum() && k <= 5; ++k)
            v[k - 2] = InInt(k, result);
        return Answer(result, [&] { return test(e, v); });
    }

    // Input k as the event it designates, leaving the current event's error
    // mark as it was; a missing event still fails the read (result 1).
    CQuarnWrkEvnt* InEvntQuiet(int k, int& result) const
    {
        CQuarnWrkEvnt* e = nullptr;
        if (GetWrkEvntQuiet(GetRulElmI(k), &e) != 0) {
            SetErrInfo(GetRulElmI(k));
            result = 1;
        }
        return e;
    }
    // A tick count from a number: truncated, its low 32 bits taken unsigned.
    static LONGLONG Ticks(LONG v) { return static_cast<LONGLONG>(static_cast<uint32_t>(v)); }
    // A time or shift input that must not be negative; a negative one is
    // recorded like an unreadable one.
    LONGLONG InTickNonNeg(int k, int& result) const
    {
        const double v = InNum(k, result);
        if (v < 0.0) {
            SetErrInfo(GetRulElmI(k));
            result = 1;
        }
        return Ticks(SrchTrunc32(v));
    }

    CQuarnWrk* Wrk() const { return GetRulSet() ? GetRulSet()->GetWrk() : nullptr; }
    CQuarnWrkEvnt* Current() const { return GetRulSet() ? GetRulSet()->GetWrkEvnt() : nullptr; }
};

// A braced element list as one macro argument.
#define VX_ELMS(...) {__VA_ARGS__}
// A named class over a base: its inputs and outputs as element lists, then
// its constructor's element parameters in argument order.
#define VX_SRCH_DECL(Name, Base, Ins, Outs, ...)                                   \
    class Name : public Base {                                                     \
    public:                                                                        \
        Name(CQuarnRulSet* s, UINT no, __VA_ARGS__) : Base(s, no, Ins, Outs) {}    \
        VX_SRCH_NAME(Name)                                                         \
        int Search() override;                                                     \
    };
// A layout: a class of a shape that rule text cannot name; its Search does
// nothing, and classes of other meaning build on it.
#define VX_SRCH_LAYOUT(Name, Base, Ins, Outs, ...)                                 \
    class Name : public Base {                                                     \
    public:                                                                        \
        Name(CQuarnRulSet* s, UINT no, __VA_ARGS__) : Base(s, no, Ins, Outs) {}    \
        VX_SRCH_NAME(Name)                                                         \
                                                                                   \
    protected:                                                                     \
        using Base::Base;                                                          \
    };
// The common shapes.
#define VX_SRCH_DECL_0_1(Name, Base) VX_SRCH_DECL(Name, Base, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
#define VX_SRCH_DECL_1_1(Name, Base) VX_SRCH_DECL(Name, Base, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
#define VX_SRCH_DECL_2_1(Name, Base) \
    VX_SRCH_DECL(Name, Base, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2, SrchElm o1)
#define VX_SRCH_DECL_3_1(Name, Base) \
    VX_SRCH_DECL(Name, Base, VX_ELMS(i1, i2, i3), VX_ELMS(o1), SrchElm i1, SrchElm i2, SrchElm i3, SrchElm o1)
// Enters a class whose constructor takes n elements into the factory.
#define VX_SRCH_REGISTER(Name, n) CQuarnSrchUtil::RegisterMaker(#Name, &MakeSrch<Name, n>)
