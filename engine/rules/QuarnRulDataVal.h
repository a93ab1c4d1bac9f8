#pragma once
// A value datum (`_val<n>`, and a set's probability): it stores no number but
// a definition, a list of terms evaluated strictly left to right at every
// read. The probability's exv and inv numbers decide whether the driver
// keeps the set's output on a note-on.

#include "engine/rules/QuarnRulData.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class CQuarnRulDataEvnt;
class CQuarnWrkEvnt;

class CQuarnRulDataVal : public CQuarnRulData {
public:
    CQuarnRulDataVal(CQuarnRulSet* set, UINT no) : CQuarnRulDataVal(RulDataKind::Val, set, no) {}
    ~CQuarnRulDataVal() override;
    // Asks for the definition's list ahead of the datum's free (see ReleaseSlots).
    void PrefetchOwned() const { __builtin_prefetch(m_def.data()); }
    // Data come from a pool (see the .cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    void CopyFrom(const CQuarnRulDataVal& other);

    // The definition evaluated now (0.0 for an empty one).
    double GetData() const
    {
        bool steady = true;
        return Read(steady);
    }
    // The same, clearing steady when the result depends on the current
    // event (an event member or exv flag is read on the way).
    // Most reads find a constant, a kept result or a held one: those are
    // read in line, the evaluation is called.
    [[gnu::always_inline]] double Read(bool& steady) const
    {
        if (s_reader && s_reader != m_lastReader)
            NoteReader();
        if (m_bConst)
            return m_dConst;
        const std::uint64_t now = CQuarnRulEpoch::Now();
        if (m_steadyAt == now)
            return m_dSteady;
        if (m_unsteadyAt == now) {
            steady = false;
            if (IsHeld(now))
                return m_dHeld;
            return ReadUnsteady();
        }
        return ReadAfresh(steady);
    }
    // Arithmetic of a term list: no precedence, unreadable terms passed over.
    static double Evaluate(const CQuarnRulElmList* list);

    // A definition of a few terms, each a number, a lone constant, the
    // probability or output stored on the note an event datum holds, or a
    // group of such terms (a formula of the same kind read as a term is one),
    // joined strictly left to right: the formula a set's opening Break reads
    // most often. Read from the note, it gives what a read of the datum
    // gives while the definitions stand; it marks nothing and keeps nothing.
    class Shape {
    public:
        double Read(const CQuarnWrkEvnt& e) const;

    private:
        friend class CQuarnRulDataVal;
        enum class Kind : BYTE { Number, Const, Prob, Out, Group };
        struct Part {
            const CQuarnRulDataVal* val;
            double number;
            double factor;
            // The set number a probability or output is read for, or how
            // many parts after a group's are its own.
            UINT slot;
            Kind kind;
            // The operator written before the part; none for the first of
            // its group.
            BYTE op;
        };
        static double Read(const Part* p, const Part* end, const CQuarnWrkEvnt& e);
        static constexpr int kMaxParts = 16;
        Part m_parts[kMaxParts];
        int m_count = 0;
    };
    // The definition's shape where it has one, its members read from the
    // event cur holds: false for any other definition. The shape stands
    // until a definition is next edited (CQuarnRulEpoch::Edits).
    bool ShapeOf(const CQuarnRulDataEvnt& cur, Shape& out) const;
    // Replaces the definition by the constant v. Outputs rewrite their value
    // on every note: a lone constant already there takes the new value, and
    // the same value written again changes nothing that was read from it.
    void SetData(double v)
    {
        if (m_bConst) {
            if (SameBits(m_dConst, v))
                return;
            m_dConst = v;
            m_def[0]->StoreData(v);
            Changed();
        } else {
            SetNewConst(v);
        }
    }

    // The definition for changing: it is evaluated afresh from then on.
    CQuarnRulElmList& GetRulElmList()
    {
        CQuarnRulEpoch::Edited();
        m_bConst = false;
        return m_def;
    }
    const CQuarnRulElmList& GetRulElmList() const { return m_def; }
    void SetRulElmList(CQuarnRulElmList list)
    {
        CQuarnRulEpoch::Edited();
        m_def = std::move(list);
        m_bConst = false;
    }
    void ClearRulElmList()
    {
        CQuarnRulEpoch::Edited();
        m_def.clear();
        m_bConst = false;
    }

    const std::vector<int>& GetExvNoList() const { return m_exv; }
    const std::vector<int>& GetInvNoList() const { return m_inv; }
    int AddExvNo(int n) { m_exv.push_back(n); return 0; }
    int AddInvNo(int n) { m_inv.push_back(n); return 0; }
    // How many formulas deep its evaluation reads (set by the compiler).
    int GetDepth() const { return m_iDepth; }
    void SetDepth(int depth) { m_iDepth = depth; }

    // 0 when the current event has the flag of a listed exv number, else 1.
    int GetExv() const;
    // 0 when inv numbers are listed and the current event has none of their
    // flags, else 1.
    int GetInv() const;

protected:
    CQuarnRulDataVal(RulDataKind kind, CQuarnRulSet* set, UINT no) : CQuarnRulData(kind, set, no) {}

private:
    void SetNewConst(double v);
    [[gnu::noinline]] double ReadAfresh(bool& steady) const;
    // A definition found to read the current event at this count: worked
    // out again, noting no readers, and held while the events hold still.
    // Most evaluations are these, one note after another.
    [[gnu::noinline]] double ReadUnsteady() const;
    struct Term;
    struct Step;
    // The terms of a list and its groups that can give a number, in a row,
    // each joined as the arithmetic joins it.
    static void AppendTerms(const CQuarnRulElmList& list, std::vector<Term>& out);
    // The steps of the terms from t to end. A formula read as a term that
    // reads the current note is laid out as a group of its own terms, up to
    // inlineLeft formulas deep, unless it is one of the aroundCount
    // formulas whose terms are being laid out around it.
    static void AppendSteps(const Term* t, const Term* end, std::vector<Step>& out, int inlineLeft,
                            const CQuarnRulDataVal* const* around, int aroundCount);
    // The steps of a definition worked out strictly left to right. Clears
    // steady when a step reads the current event (a member of an event
    // datum, an exv flag), itself or through another formula.
    static double Run(const Step* s, const Step* end, bool& steady);
    // The results worked out before the groups now open that a run holds;
    // a group opened deeper than these is run on its own.
    static constexpr int kOpen = 8;
    // The steps from from to to, as AppendSteps laid them out, with the
    // opens and closes a run can do without left out (see the .cpp), moved
    // to w on; depth groups are open around them. Answers where they end.
    static size_t FoldGroups(Step* steps, size_t from, size_t to, size_t w, int depth);
    template <int Kind>
    [[gnu::always_inline]] static inline double ReadStep(const Step& s, bool& steady);
    // Whether the terms read the current note, themselves or through the
    // formulas they read (up to depth formulas deep).
    static bool ReadsNote(const Term* t, const Term* end, int depth);
    // A row of terms or steps where the datum keeps them (see m_block).
    // Its ends are kept as they are run: a formula's read takes both.
    template <class T>
    struct Row {
        T* first = nullptr;
        T* last = nullptr;
        T* data() const { return first; }
        size_t size() const { return static_cast<size_t>(last - first); }
        T& front() const { return *first; }
        T* begin() const { return first; }
        T* end() const { return last; }
    };
    // The definition's terms, made again after an edit of any definition.
    Row<Term> Terms() const
    {
        if (m_termsAt != CQuarnRulEpoch::Edits())
            MakeTerms();
        return m_terms;
    }
    Row<Step> Steps() const
    {
        if (m_termsAt != CQuarnRulEpoch::Edits())
            MakeTerms();
        return m_steps;
    }
    [[gnu::noinline]] void MakeTerms() const;
    // Where a make lays out terms and steps before they are kept: one for
    // each make under way, as a make looks into the formulas it reads and
    // makes theirs on the way.
    struct MakeRoom {
        std::vector<Term> terms;
        std::vector<Step> steps;
    };
    static MakeRoom& RoomFor(int depth);
    static inline int s_makes = 0;
    // Keeps the terms and steps laid out in one block of the datum's own.
    void KeepMade(const std::vector<Term>& terms, const std::vector<Step>& steps) const;
    // Reads in place the formulas among the terms that are one plain term.
    void TakeInLoneTerms() const;
    // The terms are one that reads no other formula.
    static bool IsLoneTerm(Row<Term> terms)
    {
        return terms.size() == 1 && terms.front().kind != Term::Kind::Val && terms.front().kind != Term::Kind::Group;
    }
    // Appends the shape of the terms from t to end (see ShapeOf).
    static bool AppendShape(const Term* t, const Term* end, const CQuarnRulDataEvnt& cur, Shape& out, int depth);
    // Keeps v, read from the current note at count at, for the rest of the
    // still stretch, unless the count moved or an error was marked.
    void Hold(double v, std::uint64_t at, std::uint64_t still, std::uint64_t marks) const;
    // A result is held for count at in the still stretch now running.
    bool IsHeld(std::uint64_t at) const
    {
        const std::uint64_t still = CQuarnRulEpoch::Still();
        return still != 0 && m_heldStill == still && m_heldAt == at;
    }
    // The formula being evaluated for keeping reads this one.
    void NoteReader() const;
    // A written value: the kept results that read it, directly or through
    // others, are read afresh.
    void Changed() const;
    void Forget() const;
    // The formula being made (s_maker) looks into this definition.
    void NoteMaker() const;
    // The definition changed: the formulas made looking into it are made
    // again at their next read, and so are those made from theirs. False
    // when a form not listed looked into one of them (see m_makers): only
    // an edit tells that one.
    bool TellMakers() const;
    static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    CQuarnRulElmList m_def;
    // The definition's terms in a row, each with what its read needs, a
    // group's terms right after it: the elements lie apart on the heap, a
    // formula is read millions of times, and a term that can never be read
    // is left out here as the read would pass over it.
    struct Term {
        // A member read straight from the event has a kind of its own; the
        // fingering members are read through the event datum.
        enum class Kind : BYTE { Number, Val, Exv, Time, Dur, Key, Velo, Prob, Out, Member, Group };
        // How the term's number joins the result worked out so far: the
        // first of a list is taken, each later one with the operator written
        // after the term before it.
        enum class Join : BYTE { Take, Add, Sub, Mul, Div, Drop };
        const CQuarnRulData* data;
        double factor;
        // The constant times its factor, or the member's argument.
        double number;
        // How many terms after a group's are its own; the set number a
        // probability or output is read for.
        UINT span;
        Kind kind;
        BYTE type;
        BYTE op;
        Join join;
    };
    mutable Row<Term> m_terms;
    // The terms as they are run: a group (and a formula read in line) opens
    // and closes around its own steps, and each step carries its kind and
    // join as one code, so that a run does one dispatch a step and calls
    // nothing for a group.
    struct Step {
        // Scale multiplies the result so far by the factor.
        enum class Kind : BYTE { Number, Val, Exv, Time, Dur, Key, Velo, Prob, Out, Member, Open, Close, Scale };
        const CQuarnRulData* data;
        double factor;
        double number;
        // The set number a probability or output is read for; for an open,
        // how many steps on its close lies.
        UINT span;
        BYTE type;
        BYTE code;
    };
    mutable Row<Step> m_steps;
    // The terms, and the steps after them, in one block: made for some
    // seven thousand formulas of a short song's channel and freed with the
    // channel's rules, where each list had memory of its own. A make that
    // needs no more room than the block has lays out its rows there again.
    mutable std::unique_ptr<std::byte[]> m_block;
    mutable size_t m_blockBytes = 0;
    mutable std::uint64_t m_termsAt = 0;
    // The terms are one that reads no formula, made while derived forms are
    // on: it is read without an evaluation. The formulas among the terms
    // that are one term are then read in place too (see TakeInLoneTerms).
    mutable bool m_bLoneTerm = false;
    // Set while the definition is the lone constant SetData wrote, which is
    // then read without evaluating: outputs are read far more often than
    // they are written.
    bool m_bConst = false;
    double m_dConst = 0.0;
    // The last result of a definition that read no event, and the change
    // count it was read at.
    mutable double m_dSteady = 0.0;
    mutable std::uint64_t m_steadyAt = 0;
    // The change count at which the definition was found to read the
    // current event: its result is not kept, only held while the events
    // hold still, and its later reads at the count note no readers.
    mutable std::uint64_t m_unsteadyAt = 0;
    // The result held, the count and the still stretch it was read in.
    mutable double m_dHeld = 0.0;
    mutable std::uint64_t m_heldAt = 0;
    mutable std::uint64_t m_heldStill = 0;
    // The formulas of the same set whose kept results read this one. A
    // reader of another set (or of none) could go before this datum does,
    // so it is not listed: a value written then tells every kept result.
    mutable std::vector<const CQuarnRulDataVal*> m_readers;
    mutable bool m_bReadAcross = false;
    // The reader noted last: a formula reads its terms again and again, and
    // one already noted needs no search of the list. It is listed, or
    // m_bReadAcross is set for it, for as long as this datum lives.
    mutable const CQuarnRulDataVal* m_lastReader = nullptr;
    // The steps made last have been run for keeping: every datum they read
    // lists this formula (or is read across sets) already.
    mutable bool m_bNoted = false;
    // The formula whose result is being worked out for keeping, if any.
    static inline const CQuarnRulDataVal* s_reader = nullptr;
    // The formulas of the same set whose terms or steps were made looking
    // into this definition (its terms laid out in theirs or read in place,
    // or read for whether they read the note). A constant written in place
    // of the definition makes them again, with the formulas made from
    // theirs, where an edit of a definition makes every formula again: a
    // set's run writes its outputs, most of them read by other formulas of
    // the set. A formula of another set, or a set's pre-test shape, is not
    // listed (it could go first): m_bLookedAcross is set for it, and such a
    // write counts as an edit.
    mutable std::vector<const CQuarnRulDataVal*> m_makers;
    mutable bool m_bLookedAcross = false;
    // The formula whose terms and steps are being made, if any.
    static inline const CQuarnRulDataVal* s_maker = nullptr;
    std::vector<int> m_exv;
    std::vector<int> m_inv;
    int m_iDepth = 0;
};

// The searched datum of a set: event operands whose events the set marks as
// searched when it fires, so the driver does not run it again from them.
class CQuarnRulDataSrchd : public CQuarnRulDataVal {
public:
    CQuarnRulDataSrchd(CQuarnRulSet* set, UINT no) : CQuarnRulDataVal(RulDataKind::Srchd, set, no) {}
    double GetData() const { return 0.0; }
    void SetData(double) {}
    // The event an operand names, without leaving an error mark; 0 when found.
    int GetWrkEvnt(const CQuarnRulElm& elm, CQuarnWrkEvnt** out) const;
    int SetSearchFlag(int value) const;
};
