#pragma once
// What rule evaluation leaves on a work event for one rule set: the set's
// packed parameter block, the expression texts the set applied, a list of
// objects (made empty, never filled), the binary records of the expressions
// made from the texts, and whether the texts were addressed to the master
// track. Owns all of them.

#include "engine/work/ExString.h"
#include "engine/work/ExTextPack.h"
#include "engine/work/QuarnDatExpEvnt.h"
#include "engine/work/QuarnExpErrSink.h"
#include "platform/PtrList.h"
#include "platform/RuleSmithPrm.h"

#include <cstddef>
#include <memory>

class CQuarnPrmExp {
public:
    // An empty parameter block and empty lists; master flag 0.
    CQuarnPrmExp() { Init(); }
    CQuarnPrmExp(const CQuarnPrmExp& other) : CQuarnPrmExp() { *this = other; }
    virtual ~CQuarnPrmExp() = default;
    // A rule run makes a record on every note-on it keeps and frees it in
    // the next run: records come from a pool that keeps their memory from
    // run to run, where the heap gave its top back after each run and took
    // it again, a page fault every few dozen records.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // A copy of the other's parameter block (when it has one), its texts and
    // new copies of its binary records; the object list is emptied and the
    // master flag stays the own (a copy starts at 0).
    CQuarnPrmExp& operator=(const CQuarnPrmExp& other);

    // A new empty parameter block in place of the old one.
    void Init();
    // Deletes the parameter block, the texts, the objects and the records.
    void Clear();

    // --- Parameter block (none after Clear or SetPrm(nullptr)) ---
    CRuleSmithPrm* GetPrm() { return Prm(); }
    const CRuleSmithPrm* GetPrm() const { return Prm(); }
    // Takes the block, deleting the old one.
    void SetPrm(std::unique_ptr<CRuleSmithPrm> pPrm)
    {
        m_bPrm = pPrm != nullptr;
        m_pPrm = std::move(pPrm);
    }

    // --- Texts ---
    // The texts are kept packed until they are first asked for as a list.
    CExStringList& GetExpStrList() { return m_texts.List(); }
    const CExStringList& GetExpStrList() const { return m_texts.List(); }
    // f(std::string_view) for each text in order, without making the list.
    template <class F>
    void ForEachExpStr(F&& f) const
    {
        m_texts.ForEach(f);
    }
    // Takes the texts over; the source is left with none.
    void TakeExpStrs(CExTextPack&& texts) { m_texts = std::move(texts); }
    int AddExpStr(const CExString& text);
    int GetExpStrCount() const { return static_cast<int>(m_texts.Count()); }
    // 0 with the text, 1 past the end.
    int GetExpStr(int index, CExString* pText) const;

    // --- Objects ---
    OwnedPtrList<CQuarnExpErrSink>& GetExpEvntList();

    // --- Binary records ---
    OwnedPtrList<CQuarnDatExpEvnt>& GetDatExpEvntList();
    const OwnedPtrList<CQuarnDatExpEvnt>& GetDatExpEvntList() const;
    // Appends the record, which the list then owns; 1 for none.
    int AddDatExpEvnt(std::unique_ptr<CQuarnDatExpEvnt> pRec);
    int GetDatExpEvntCount() const { return m_pDatExpEvntList ? m_pDatExpEvntList->GetCount() : 0; }
    // 0 with the record, 1 past the end.
    int GetDatExpEvnt(int index, const CQuarnDatExpEvnt** ppRec) const;
    void DeleteDatExpEvntList();

    // --- Master flag: 1 for texts addressed to the master track ---
    int GetMaster() const { return m_iMaster; }
    void SetMaster(int master) { m_iMaster = master ? 1 : 0; }

private:
    // The block, made when first asked for while the record has one.
    CRuleSmithPrm* Prm() const;

    // A kept note-on's record never has its block read during the run that
    // makes it: an empty one is owed (m_bPrm) rather than made.
    mutable std::unique_ptr<CRuleSmithPrm> m_pPrm;
    CExTextPack m_texts;
    // A rule run leaves a record on every note-on it keeps, and nearly all
    // of them only ever hold texts: each list is made when first asked for,
    // which keeps a record a fraction of the size of two empty lists.
    std::unique_ptr<OwnedPtrList<CQuarnExpErrSink>> m_pExpEvntList;
    std::unique_ptr<OwnedPtrList<CQuarnDatExpEvnt>> m_pDatExpEvntList;
    int m_iMaster = 0;
    bool m_bPrm = false;
};
