#pragma once
// What the functions of the rule's global event array and of the
// note-information registers share beyond the navigation readers: the rule
// of the calling set, the operands of a register access, and the three
// ways of writing event lists (appending to the global array, repacking it,
// filling an event-array output). Holds nothing of its own and cannot be
// named in rule text.

#include "engine/search/SrchNavIO.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <functional>
#include <vector>

class CQuarnRul;

using SrchElm = const CQuarnRulElm*;

// Declares a class of these families: its rule-text name, the constructor
// of its argument layout (the elements in argument order, inputs first, as
// the factory passes them) and its Search. Classes derived from it pass
// their own, longer layout on through the inherited constructors.
#define VX_SRCH_GA(Name, Base, Ins, Outs, ...)                                                       \
    class Name : public Base {                                                                       \
    public:                                                                                          \
        Name(CQuarnRulSet* s, UINT no __VA_OPT__(, ) __VA_ARGS__) : Base(s, no, Ins, Outs) {}        \
        VX_SRCH_NAME(Name)                                                                           \
        int Search() override;                                                                       \
                                                                                                     \
    protected:                                                                                       \
        using Base::Base;                                                                            \
    };
#define VX_ELMS(...) {__VA_ARGS__}

class CQuarnSrchGlobalAry : public CQuarnSrchNavIO {
protected:
    using CQuarnSrchNavIO::CQuarnSrchNavIO;

    // Upper bound of an input that only has to be 0 or more.
    static constexpr LONG kNoLimit = 0x7FFFFFFF;

    // Input k truncated toward zero to 32 bits; outside lo..hi records the
    // operand when record is set, and fails the call either way.
    LONG InIntIn(int k, LONG lo, LONG hi, bool record, int& result) const;

    // The operands of a note-information access: [switch,] event,
    // register[, bit], read from input 1 on.
    struct NoteReg {
        CQuarnWrkEvnt* e = nullptr;
        double on = 1.0;
        LONG reg = 0;
        LONG bit = 0;
    };
    // In line: the register reads and writes of every set go through it,
    // and each caller passes its form as constants.
    [[gnu::always_inline]] NoteReg InNoteReg(bool typed, bool withBit, int& result) const
    {
        NoteReg r;
        int k = 1;
        if (typed)
            r.on = InNum(k++, result);
        r.e = InEvnt(k++, result);
        r.reg = InInt(k++, result);
        if (withBit)
            r.bit = InInt(k, result);
        return r;
    }
    // The operands of a register access as its run reads them, where the
    // switch, register, bit and value are each a value datum read whole or
    // a number written in the statement, the event is read through an event
    // datum and the output, where there is one, is a value datum: worked out
    // from the elements at the first run and again after an edit of any
    // element or definition (CQuarnRulEpoch::Edits). With any other operand,
    // or while derived forms are off, the access reads through its elements.
    // The rule texts read and write registers for nearly every note.
    class NoteRegForm {
    public:
        // Whether f's operands are read from here until the next edit: the
        // inputs [switch,] event, register[, bit][, value] from input 1 on
        // and, with out, number output 1.
        bool Stand(const CQuarnSrchEvnt& f, bool typed, bool withBit, bool value, bool out)
        {
            if (m_at != CQuarnRulEpoch::Edits())
                Make(f, typed, withBit, value, out);
            return m_direct;
        }
        // What InNoteReg reads, in its order.
        [[gnu::always_inline]] NoteReg Read(bool typed, bool withBit, int& result) const
        {
            NoteReg r;
            int k = 0;
            if (typed)
                r.on = Num(k++);
            r.e = m_evnt->Navigate(m_code, 1);
            if (!r.e)
                result = 1;
            r.reg = Trunc(Num(k++));
            if (withBit)
                r.bit = Trunc(Num(k));
            return r;
        }
        // The value input, after the register operands.
        double Value(bool typed, bool withBit) const { return Num((typed ? 2 : 1) + (withBit ? 1 : 0)); }
        CQuarnRulDataVal* Out() const { return m_out; }

    private:
        void Make(const CQuarnSrchEvnt& f, bool typed, bool withBit, bool value, bool out);
        double Num(int k) const { return m_val[k] ? m_val[k]->GetData() * m_k[k] : m_k[k]; }
        // As InInt keeps a number.
        static LONG Trunc(double x)
        {
            return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(SaturateToInt64(x))));
        }

        std::uint64_t m_at = 0;
        bool m_direct = false;
        // The number inputs in argument order; null for a number.
        const CQuarnRulDataVal* m_val[4] = {};
        double m_k[4] = {};
        const CQuarnRulDataEvnt* m_evnt = nullptr;
        BYTE m_code = 0;
        CQuarnRulDataVal* m_out = nullptr;
    };
    // After every read: -1 when the access is to run, else the result of a
    // call that does nothing (a switch of 0, or a register or bit out of
    // range, which only the plain classes count as a failure).
    static int NoteRegGate(const NoteReg& r, bool typed, bool withBit, int result);

    CQuarnRul* Rul() const;
    // Resolves output 1 and, unless the call failed or the set has no rule,
    // runs op on the rule and writes its answer (0 on failure). A template:
    // the array's sorts and filters run through it for every note.
    template <class Op>
    int PutRulCount(int result, const Op& op) const
    {
        CQuarnRulDataVal* out = OutNum(1, result);
        CQuarnRul* rul = Rul();
        if (result || !rul) {
            Put(out, 0.0);
            return 1;
        }
        Put(out, static_cast<double>(op(*rul)));
        return 0;
    }

    // Writes the events at tail + 1, tail + 2, ... of the global array in
    // list order (nulls skipped); false when a write failed. count receives
    // the number written.
    static bool Append(CQuarnRul* rul, const std::vector<CQuarnWrkEvnt*>& events, int& count);
    static bool Append(CQuarnRul* rul, const CQuarnWrkEvntList& events, int& count);
    // Empties the global array and writes the events at 0, 1, 2, ...;
    // answers their number.
    static int Repack(CQuarnRul* rul, const std::vector<CQuarnWrkEvnt*>& events);
    // The events of the global array in position order (entries without an
    // event passed over).
    static std::vector<CQuarnWrkEvnt*> ArrayEvnts(const CQuarnRul* rul);
    // Empties an event-array output and stores the events at 0, 1, 2, ...
    static void PutEvntList(CQuarnRulDataAry* out, const std::vector<CQuarnWrkEvnt*>& events);
    // The events of an event-array datum in its order.
    static std::vector<CQuarnWrkEvnt*> EvntsOf(const CQuarnRulDataAry* ary);
};
