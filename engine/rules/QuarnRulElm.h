#pragma once
// One compiled operand of a rule statement: a constant, a group of terms, or
// a reference to a rule datum with the member or relation through which it
// is used. It computes nothing itself; the datum it names belongs to a rule
// set and is never owned here. It owns its string and its sub-element list.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CQuarnRulData;
class CQuarnRulElm;

// Whether the forms derived from the compiled rule objects run in their
// place (the pre-test of a set's first Break, results held while the notes
// hold still, ...). They give the answers the objects give, only in fewer
// steps; switched off, the objects run as compiled, which is what the tests
// compare them with.
class CQuarnRulDerived {
public:
    static bool On() { return s_on; }
    // Counts as an edit of every definition: what was derived from them is
    // derived again, or not at all.
    static void Switch(bool on);

private:
    static inline bool s_on = true;
};

// Counts the changes of compiled definitions. A value datum that reads only
// constants and other such data keeps its last result while the count stands
// and no value it reads is written: formulas read each other many times over
// within one note and across notes, and every read evaluated them afresh.
class CQuarnRulEpoch {
public:
    static std::uint64_t Now() { return s_now; }
    static void Bump() { ++s_now; }
    // Counts the changes of the definitions themselves, the elements and
    // their lists; each is a change of the count above too.
    static std::uint64_t Edits() { return s_edits; }
    static void Edited()
    {
        ++s_now;
        ++s_edits;
    }

    // A stretch of a set's search in which only value arithmetic runs, so
    // no event and no event datum changes: a formula that reads the current
    // note may keep its result for as long as the stretch lasts and the
    // count stands. A set's conditions read the same such formulas several
    // times over, one statement after another. 0 outside any stretch, and
    // always while derived forms are off: every read is then worked out.
    static std::uint64_t Still() { return s_still; }
    static void HoldStill()
    {
        if (!s_still && CQuarnRulDerived::On())
            s_still = ++s_stills;
    }
    static void EndStill() { s_still = 0; }

private:
    static inline std::uint64_t s_now = 1;
    static inline std::uint64_t s_edits = 1;
    static inline std::uint64_t s_still = 0;
    static inline std::uint64_t s_stills = 0;
};

inline void CQuarnRulDerived::Switch(bool on)
{
    s_on = on;
    CQuarnRulEpoch::Edited();
}

// Ends the still stretch around it on both sides, however it is left; with
// hold, it is one stretch itself.
class CQuarnRulStill {
public:
    explicit CQuarnRulStill(bool hold)
    {
        CQuarnRulEpoch::EndStill();
        if (hold)
            CQuarnRulEpoch::HoldStill();
    }
    ~CQuarnRulStill() { CQuarnRulEpoch::EndStill(); }
    CQuarnRulStill(const CQuarnRulStill&) = delete;
    CQuarnRulStill& operator=(const CQuarnRulStill&) = delete;
};

// An owning list of elements in operand order.
using CQuarnRulElmList = std::vector<std::unique_ptr<CQuarnRulElm>>;

// Member and relation codes an element records for its datum.
enum : BYTE {
    kElmWhole = 0,
    kElmEvnt = 1,
    kElmNext = 2,
    kElmPre = 3,
    kElmWrkNext = 4,
    kElmWrkPre = 5,
    kElmAllNext = 6,
    kElmAllPre = 7,
    kElmTime = 11,
    kElmDur = 12,
    kElmKey = 13,
    kElmVelo = 14,
    kElmGen = 21,
    kElmFng = 22,
    kElmPos = 23,
    kElmCho = 24,
    kElmProb = 31,
    kElmCre = 32,
    kElmVAryRead = 41,
    kElmVAryWrite = 42,
};

// Operators that follow a term in a formula.
enum : BYTE { kOpNone = 0, kOpAdd = 1, kOpSub = 2, kOpMul = 3, kOpDiv = 4 };

class CQuarnRulElm {
public:
    // Every operand of every statement is an element, made and freed some
    // ten thousand times over for each channel's rules: elements come from
    // a pool of their own rather than the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    CQuarnRulElm() = default;
    CQuarnRulElm(const CQuarnRulElm& other) { *this = other; }
    CQuarnRulElm& operator=(const CQuarnRulElm& other);
    virtual ~CQuarnRulElm() = default;

    void Get(CQuarnRulData** data, BYTE* type, BYTE* sign, int* plus, double* value, CExString* str,
             CQuarnRulElmList** list) const;
    void Set(CQuarnRulData* data, BYTE type, BYTE sign, int plus, double value, CExString str,
             std::unique_ptr<CQuarnRulElmList> list);

    int GetRulData(CQuarnRulData** out) const { *out = m_pData; return 1; }
    CQuarnRulData* GetRulData() const { return m_pData; }
    BYTE GetDataType() const { return m_byType; }
    BYTE GetSign() const { return m_bySign; }
    int GetPlus() const { return m_iPlus; }
    // +1.0, or -1.0 for an operand written with a leading minus.
    double GetSignFactor() const { return m_iPlus ? 1.0 : -1.0; }
    double GetData() const { return m_dValue; }
    const CExString& GetStrData() const { return m_str; }
    const CQuarnRulElmList* GetRulElmList() const { return m_pList.get(); }
    // The group for changing: kept results are read afresh from here on.
    CQuarnRulElmList* EditRulElmList()
    {
        CQuarnRulEpoch::Edited();
        return m_pList.get();
    }

    void SetRulData(CQuarnRulData* data)
    {
        CQuarnRulEpoch::Edited();
        m_pData = data;
        Classify();
    }
    void SetDataType(BYTE type)
    {
        CQuarnRulEpoch::Edited();
        m_byType = type;
        Classify();
    }
    void SetSign(BYTE sign) { CQuarnRulEpoch::Edited(); m_bySign = sign; }
    void SetPlus(int plus) { CQuarnRulEpoch::Edited(); m_iPlus = plus; }
    void SetData(double value) { CQuarnRulEpoch::Edited(); m_dValue = value; }
    // The number written without telling kept results: a value datum whose
    // definition this is tells the results that read it itself.
    void StoreData(double value) { m_dValue = value; }
    void SetStrData(const CExString& str)
    {
        CQuarnRulEpoch::Edited();
        m_str = str;
        Classify();
    }
    void SetRulElmList(std::unique_ptr<CQuarnRulElmList> list)
    {
        CQuarnRulEpoch::Edited();
        m_pList = std::move(list);
        Classify();
    }

    CExString GetClassNameA() const { return CExString("CQuarnRulElm"); }

    void NewRulElmList()
    {
        CQuarnRulEpoch::Edited();
        m_pList = std::make_unique<CQuarnRulElmList>();
        Classify();
    }
    void DeleteRulElmList()
    {
        CQuarnRulEpoch::Edited();
        m_pList.reset();
        Classify();
    }
    void ClearRulElmList()
    {
        CQuarnRulEpoch::Edited();
        if (m_pList)
            m_pList->clear();
    }
    // Replaces the held list's contents by copies of the given elements.
    void CopyRulElmList(const CQuarnRulElmList* list);

    // True for an element that only holds a number: no datum, group, member or text.
    bool IsNumberConst() const { return !m_pData && !m_pList && m_byType == 0 && m_str.empty(); }

    // How a statement reads the element as a number: a value datum read
    // whole, a number of its own, or any other way (an event member, or
    // none). Kept by every change of the fields it depends on, so that a
    // statement's read takes one test where it took a test of each field.
    enum class NumberRead : BYTE { Other, Val, Number };
    NumberRead GetNumberRead() const { return m_numberRead; }

private:
    void Classify();

    CQuarnRulData* m_pData = nullptr;
    BYTE m_byType = 0;
    BYTE m_bySign = 0;
    int m_iPlus = 1;
    double m_dValue = 0.0;
    CExString m_str;
    std::unique_ptr<CQuarnRulElmList> m_pList;
    NumberRead m_numberRead = NumberRead::Number;
};

// Asks for the memory of a list's elements ahead of their frees (the
// fields a destructor reads lie on the first and second line of an element).
inline void PrefetchRulElms(const CQuarnRulElmList& list)
{
    for (const auto& e : list) {
        __builtin_prefetch(e.get());
        __builtin_prefetch(reinterpret_cast<const char*>(e.get()) + 64);
    }
}

// Deep copy of an element list (null entries are passed over).
void CopyRulElmList(const CQuarnRulElmList& from, CQuarnRulElmList& to);
