#pragma once
// Base of every search function, the vocabulary of "#func" lines. A search
// function owns copies of its operand elements (inputs first, then outputs),
// reads its inputs through the rules below, computes, and writes every
// output it could resolve. It reports through its set's error text and the
// current event's error mark only; its result code is not looked at by the
// set that runs it.

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <cassert>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

class CQuarnRulData;
class CQuarnRulDataAry;
class CQuarnRulDataEvnt;
class CQuarnRulDataStr;
class CQuarnRulDataVAry;
class CQuarnRulDataVal;
class CQuarnRulSet;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

// The elements a caller building a search function gives up to it: while
// one stands, a function built takes those of its elements the list holds,
// leaving null in their place, and copies any other. Every statement of a
// rule text and every copied function is built from elements made for it
// alone, which were copied and freed again.
class CQuarnSrchElmHandOver {
public:
    explicit CQuarnSrchElmHandOver(CQuarnRulElmList& elms) : m_elms(elms), m_outer(s_open) { s_open = this; }
    ~CQuarnSrchElmHandOver() { s_open = m_outer; }
    CQuarnSrchElmHandOver(const CQuarnSrchElmHandOver&) = delete;
    CQuarnSrchElmHandOver& operator=(const CQuarnSrchElmHandOver&) = delete;
    // e itself, out of the list standing; null where it holds no e.
    static std::unique_ptr<CQuarnRulElm> Take(const CQuarnRulElm* e);

private:
    CQuarnRulElmList& m_elms;
    CQuarnSrchElmHandOver* m_outer;
    static inline CQuarnSrchElmHandOver* s_open = nullptr;
};

class CQuarnSrchEvnt {
public:
    CQuarnSrchEvnt(CQuarnRulSet* set, UINT no) : m_pRulSet(set), m_ulEvntNo(no) {}
    // Keeps its own copies of the given elements (a null one gives an empty
    // element), or the elements themselves that a hand-over gives up.
    CQuarnSrchEvnt(CQuarnRulSet* set, UINT no, std::initializer_list<const CQuarnRulElm*> in,
                   std::initializer_list<const CQuarnRulElm*> out);
    CQuarnSrchEvnt(const CQuarnSrchEvnt&) = delete;
    CQuarnSrchEvnt& operator=(const CQuarnSrchEvnt&) = delete;
    virtual ~CQuarnSrchEvnt();
    // Asks for the element list ahead of the function's free (see ReleaseSlots).
    void PrefetchOwned() const { __builtin_prefetch(m_elm.data()); }

    // The class name by which rule text calls the function.
    virtual const char* GetClassNameA() const { return "CQuarnSrchEvnt"; }
    // Runs the function for the set's current event; 0 on success.
    virtual int Search() { return 0; }
    // True when the function changes nothing value arithmetic reads: no
    // event datum, and of the events neither times, keys, velocities,
    // fingering, probabilities, outputs, exv flags nor their order. It may
    // write values, texts, note registers, search flags and error marks.
    bool KeepsEvents() const
    {
        if (m_keepsEvents < 0)
            m_keepsEvents = ClassKeepsEvents() ? 1 : 0;
        return m_keepsEvents != 0;
    }
    // KeepsEvents where it has been asked once: a set asks every function
    // it lists as it lists it (see CQuarnRulSet::List).
    bool KeepsEventsAsked() const
    {
        assert(m_keepsEvents >= 0);
        return m_keepsEvents > 0;
    }
    static bool KeepsEvents(const char* className);
    // KeepsEvents of the class's name, looked up once for every class that
    // names itself (VX_SRCH_NAME): a rule text compiles thousands of
    // statements of a few dozen classes.
    virtual bool ClassKeepsEvents() const { return KeepsEvents(GetClassNameA()); }
    // Whether this is the function that ends a set's run on a 0.
    bool IsBreak() const
    {
        if (m_isBreak < 0)
            m_isBreak = std::string_view(GetClassNameA()) == "CQuarnSrchBreak" ? 1 : 0;
        return m_isBreak != 0;
    }

    CQuarnRulSet* GetRulSet() const { return m_pRulSet; }
    void SetRulSet(CQuarnRulSet* set) { m_pRulSet = set; }
    UINT GetEvntNo() const { return m_ulEvntNo; }
    void SetEvntNo(UINT no) { m_ulEvntNo = no; }
    int GetInNum() const { return m_iInNum; }
    int GetOutNum() const { return m_iOutNum; }

    // Inputs and outputs counted from 1, in argument order.
    CQuarnRulElm* GetRulElmI(int k) const
    {
        return k >= 1 && k <= m_iInNum ? m_elm[static_cast<size_t>(k - 1)].get() : nullptr;
    }
    CQuarnRulElm* GetRulElmO(int k) const
    {
        return k >= 1 && k <= m_iOutNum ? m_elm[static_cast<size_t>(m_iInNum + k - 1)].get() : nullptr;
    }
    void GetInRulElmList(std::vector<const CQuarnRulElm*>& list) const;
    void GetOutRulElmList(std::vector<const CQuarnRulElm*>& list) const;
    // All inputs, then all outputs: what the factory needs to rebuild the function.
    void GetRulElmList(std::vector<const CQuarnRulElm*>& list) const;

    // --- Operand reading (0 on success) ---
    // A number written in the statement is read in line (see InNumber).
    static int GetData(const CQuarnRulElm* elm, double& out)
    {
        return InLineNumber(elm, out) ? 0 : GetDatumData(elm, out);
    }
    static int GetData(const CQuarnRulElm* elm, CExString& out);
    // The event an event operand designates; 1 when none came out.
    static int GetWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out);
    // The same without leaving an error mark for a missing event.
    int GetWrkEvntQuiet(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    // A number operand as a form worked out from the elements reads it: a
    // value datum read whole (val, and in k the factor of its sign) or a
    // number written in the statement (val null, k the number with its sign
    // applied); false for any other operand.
    static bool NumberForm(const CQuarnRulElm* elm, const CQuarnRulDataVal*& val, double& k);
    static int GetRulDataVal(const CQuarnRulElm* elm, CQuarnRulDataVal** out);
    static int GetRulDataStr(const CQuarnRulElm* elm, CQuarnRulDataStr** out);
    static int GetRulDataEvnt(const CQuarnRulElm* elm, CQuarnRulDataEvnt** out);
    static int GetRulDataAry(const CQuarnRulElm* elm, CQuarnRulDataAry** out);
    static int GetRulDataVAry(const CQuarnRulElm* elm, CQuarnRulDataVAry** out);

    // --- Block navigation over note-ons (0 when found) ---
    static int GetFirstWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out);
    static int GetLastWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out);
    static int GetNextWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out);
    static int GetPrevWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out);
    static int GetNextWrkEvnt(CQuarnWrkEvnt* e, UINT count, CQuarnWrkEvnt** out);
    static int GetPrevWrkEvnt(CQuarnWrkEvnt* e, UINT count, CQuarnWrkEvnt** out);
    int GetFirstWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    int GetLastWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    int GetNextWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    int GetPrevWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    int GetNextWrkEvnt(const CQuarnRulElm* elm, UINT count, CQuarnWrkEvnt** out) const;
    int GetPrevWrkEvnt(const CQuarnRulElm* elm, UINT count, CQuarnWrkEvnt** out) const;
    static int GetFirstMeasWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out);
    static int GetLastMeasWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out);
    int GetFirstMeasWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    int GetLastMeasWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const;
    int GetFirstMeasWrkEvnt(LONGLONG time, CQuarnWrkEvnt** out) const;
    int GetLastMeasWrkEvnt(LONGLONG time, CQuarnWrkEvnt** out) const;
    int GetFirstMeasWrkEvnt(LONGLONG time, LONGLONG offset, CQuarnWrkEvnt** out) const;
    int GetLastMeasWrkEvnt(LONGLONG time, LONGLONG offset, CQuarnWrkEvnt** out) const;

    // --- Error recording ---
    // Names the operand in the set's error text (event operands record nothing).
    void SetErrInfo(const CQuarnRulElm* elm) const;
    // Sets the current event's error mark to code for an event operand.
    void SetErrInfo(const CQuarnRulElm* elm, int code) const;
    void SetErrInfo(const CExString& text) const;
    void SetErrInfo(CQuarnWrkEvnt* e) const;
    void SetErrInfo() const;
    int GetErrInfo(const CQuarnRulElm* elm) const;

protected:
    // Resolves the output datum of a number output; records a failure.
    CQuarnRulDataVal* OutVal(const CQuarnRulElm* elm, int& result) const;
    // Reads a number input; records a failure and sets result to 1. A
    // number written in the statement, a third of the inputs read, is read
    // in line: a call cost more than the read.
    bool InNumber(const CQuarnRulElm* elm, double& v, int& result) const
    {
        return InLineNumber(elm, v) || InOtherNumber(elm, v, result);
    }

private:
    // v for a number written in the statement; false for any other operand.
    static bool InLineNumber(const CQuarnRulElm* elm, double& v)
    {
        if (!elm || elm->GetNumberRead() != CQuarnRulElm::NumberRead::Number)
            return false;
        v = elm->GetData() * elm->GetSignFactor();
        return true;
    }
    // GetData for any operand.
    static int GetDatumData(const CQuarnRulElm* elm, double& out);
    // GetData for every operand but a value datum and a constant: an event
    // member, or an operand that gives no number. Kept out of line (see
    // GetDatumData).
    [[gnu::noinline]] static int GetOtherData(const CQuarnRulElm* elm, double& out);
    // InNumber for every input but a number written in the statement.
    bool InOtherNumber(const CQuarnRulElm* elm, double& v, int& result) const;
    // The current event's block and the measure of a time in its work.
    int CurrentMeas(LONGLONG time, CQuarnWrkBlk** blk, ULONG* meas) const;
    // The measure forms over the current event's block.
    int MeasByTime(LONGLONG time, bool first, CQuarnWrkEvnt** out) const;
    int MeasWindow(LONGLONG time, LONGLONG offset, bool first, CQuarnWrkEvnt** out) const;

    CQuarnRulSet* m_pRulSet;
    UINT m_ulEvntNo;
    int m_iInNum = 0;
    int m_iOutNum = 0;
    std::vector<std::unique_ptr<CQuarnRulElm>> m_elm;
    mutable signed char m_keepsEvents = -1;
    mutable signed char m_isBreak = -1;
};

// Declares the rule-text name of a search-function class.
#define VX_SRCH_NAME(name)                                                                                  \
    const char* GetClassNameA() const override { return #name; }                                            \
    bool ClassKeepsEvents() const override                                                                  \
    {                                                                                                       \
        static const bool keeps = KeepsEvents(#name);                                                       \
        return keeps;                                                                                       \
    }
