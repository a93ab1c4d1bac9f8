#pragma once
// An event datum: one work event (not owned), or a relation to another event
// datum (its event itself, or the next or previous note in one of three
// senses) evaluated afresh at every read, so it follows the set's current
// event. Also the entry of the event arrays and of the rule's global array.

#include "engine/rules/QuarnRulData.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CQuarnRulDataEvnt : public CQuarnRulData {
public:
    CQuarnRulDataEvnt(CQuarnRulSet* set, UINT no, CQuarnWrkEvnt* evnt = nullptr);
    CQuarnRulDataEvnt(CQuarnRulSet* set, UINT no, CQuarnRulDataEvnt* related, BYTE code);
    // Entries come from a pool (see the .cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Copies the contents only: the event (note-ons only), relation and code.
    void CopyFrom(const CQuarnRulDataEvnt& other);

    // Holds e; with test set, an event that is not a note-on leaves none.
    // Inline: the arrays store an event this way for every entry they fill.
    void SetEvnt(CQuarnWrkEvnt* e, int test)
    {
        m_pEvnt = (test && e && !IsNoteOn(e)) ? nullptr : e;
        m_pRel = nullptr;
        m_byType = 0;
    }
    void SetDataEvnt(CQuarnRulDataEvnt* related)
    {
        m_pEvnt = nullptr;
        m_byType = 0;
        m_pRel = related;
        m_foundStill = 0;
    }
    void SetDataEvnt(CQuarnRulDataEvnt* related, BYTE code) { SetDataEvnt(related); m_byType = code; }
    void SetDataType(BYTE code)
    {
        m_byType = code;
        m_foundStill = 0;
    }
    BYTE GetDataType() const { return m_byType; }
    int GetDataEvnt(CQuarnRulDataEvnt** out) const { *out = m_pRel; return m_pRel ? 1 : 0; }
    CQuarnRulDataEvnt* GetDataEvnt() const { return m_pRel; }

    // The datum's event: its own, or its relation applied to the related datum.
    CQuarnWrkEvnt* GetEvnt(int report = 1) const { return m_pEvnt ? m_pEvnt : Resolve(report); }
    // The event it holds itself; null for a relation or an empty datum.
    CQuarnWrkEvnt* HeldEvnt() const { return m_pEvnt; }
    int GetEvnt(CQuarnWrkEvnt** out) const { *out = GetEvnt(1); return *out ? 1 : 0; }
    // Code 1 gives the event, 2 to 7 the navigation forms (Next ... AllPre).
    CQuarnWrkEvnt* Navigate(BYTE code, int report) const;
    CQuarnWrkEvnt* GetNext(int report = 1) const { return Navigate(2, report); }
    CQuarnWrkEvnt* GetPrev(int report = 1) const { return Navigate(3, report); }
    CQuarnWrkEvnt* GetWrkNext(int report = 1) const { return Navigate(4, report); }
    CQuarnWrkEvnt* GetWrkPrev(int report = 1) const { return Navigate(5, report); }
    CQuarnWrkEvnt* GetAllNext(int report = 1) const { return Navigate(6, report); }
    CQuarnWrkEvnt* GetAllPrev(int report = 1) const { return Navigate(7, report); }
    // Event number of the navigated note, 0x7FFFFFFF when there is none.
    UINT GetNavEvntNo(BYTE code, int report = 1) const;
    UINT GetWrkEvntNo(int report = 1) const { return GetNavEvntNo(1, report); }

    // A data member (codes 11 to 32); n is the set number of Prob and Cre.
    // False for any other code. A missing event reads 0 and marks the error.
    // Inline: value arithmetic reads members for most of its terms.
    bool GetMember(BYTE code, double n, double& out) const
    {
        if (!IsMemberCode(code))
            return false;
        out = 0.0;
        CQuarnWrkEvnt* e = GetEvnt(1);
        return e ? ReadMember(e, code, n, out) : true;
    }
    static bool IsMemberCode(BYTE code)
    {
        constexpr uint64_t kMembers = 1ull << kElmTime | 1ull << kElmDur | 1ull << kElmKey | 1ull << kElmVelo |
                                      1ull << kElmGen | 1ull << kElmFng | 1ull << kElmPos | 1ull << kElmCho |
                                      1ull << kElmProb | 1ull << kElmCre;
        return code < 64 && (kMembers >> code & 1u) != 0;
    }
    // The event datum an operand names through a relation (codes 1 to 7:
    // the event itself, Next ... AllPre), null for any other operand.
    static CQuarnRulDataEvnt* RelationOf(const CQuarnRulElm& e)
    {
        CQuarnRulData* d = e.GetRulData();
        const BYTE code = e.GetDataType();
        if (!d || d->Kind() != RulDataKind::Evnt || code < kElmEvnt || code > kElmAllPre)
            return nullptr;
        return static_cast<CQuarnRulDataEvnt*>(d);
    }
    // The same member of a given event (non-null). The event's own numbers
    // are read inline; the rest out of line.
    bool ReadMember(CQuarnWrkEvnt* e, BYTE code, double n, double& out) const
    {
        switch (code) {
        case kElmTime: out = static_cast<double>(e->GetTime()); return true;
        case kElmDur: out = static_cast<double>(e->GetGateTime()); return true;
        case kElmKey: out = e->GetPost1(); return true;
        case kElmVelo: out = e->GetPost2(); return true;
        default: return ReadOtherMember(e, code, n, out);
        }
    }

    int GetErrInfo() const { return ReadErr(); }
    void SetErrInfo(int value) const { MarkErr(value); }
    // Names this datum in its set's error text and marks the error.
    void SetErrStrInfo() const;

    // The neighbour of e for a relation code (1 gives e itself).
    static CQuarnWrkEvnt* Step(CQuarnWrkEvnt* e, BYTE code);
    static bool IsNoteOn(const CQuarnWrkEvnt* e) { return e && (e->GetStatus() & 0xF0) == 0x90; }

private:
    CQuarnWrkEvnt* Resolve(int report) const;
    bool ReadOtherMember(CQuarnWrkEvnt* e, BYTE code, double n, double& out) const;
    // The walk of a chain of relations from the datum that holds an event.
    CQuarnWrkEvnt* ResolveChain(int report) const;

    CQuarnWrkEvnt* m_pEvnt = nullptr;
    BYTE m_byType = 0;
    CQuarnRulDataEvnt* m_pRel = nullptr;
    // The event the relation led to last, and the still stretch it was
    // found in (see CQuarnRulEpoch::Still): while the events and the event
    // data hold still, the relation leads there again. Only an event found
    // is kept: a read that finds none marks the error every time.
    mutable CQuarnWrkEvnt* m_pFound = nullptr;
    mutable std::uint64_t m_foundStill = 0;
};

// The entries of an array of entries that belong to no set (the event
// arrays and the rule's global array): every entry the array has made or
// taken in. The arrays are emptied and filled again for every note a set
// rates: the entries they let go of are made over for the next they store,
// and emptying an array lets go of them all at once.
class CQuarnRulEntryStore {
public:
    // An entry in no slot, made over as a new entry of slot n (no set,
    // numbered n); the caller gives it its event. Inline but for making a
    // new entry: the arrays take one for nearly every event they store.
    CQuarnRulDataEvnt* Take(UINT n)
    {
        CQuarnRulDataEvnt* d = nullptr;
        if (!m_free.empty()) {
            d = m_free.back();
            m_free.pop_back();
        } else if (m_fresh < m_entries.size()) {
            d = m_entries[m_fresh++].get();
        } else {
            d = Make(n);
        }
        d->SetRulSet(nullptr);
        d->SetDataNo(n);
        return d;
    }
    // d (null for none) stands in no slot any more.
    void LetGo(CQuarnRulDataEvnt* d)
    {
        if (d)
            m_free.push_back(d);
    }
    // No entry stands in a slot any more.
    void LetGoAll()
    {
        m_free.clear();
        m_fresh = 0;
    }
    // Takes d in, standing in a slot from now on.
    CQuarnRulDataEvnt* Adopt(std::unique_ptr<CQuarnRulDataEvnt> d);

private:
    // A new entry of slot n, standing in a slot from now on.
    CQuarnRulDataEvnt* Make(UINT n);

    std::vector<std::unique_ptr<CQuarnRulDataEvnt>> m_entries;
    // Those from m_fresh on stand in no slot, and so do those in m_free.
    size_t m_fresh = 0;
    std::vector<CQuarnRulDataEvnt*> m_free;
};
