#pragma once
// Base of the numbered data of a rule set (values, texts, events, arrays, the
// searched, exv and parameter data). A datum belongs to one rule set (none
// for array entries) and carries its number within its kind. Its kind is
// fixed by its class and told exactly: a derived kind never counts as its base.

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <cstdint>

class CQuarnRulSet;
class CQuarnWrkEvnt;

enum class RulDataKind { Evnt, Ary, VAry, VEvnt, Str, Val, Srchd, Exv, In, Out };

class CQuarnRulData {
public:
    CQuarnRulData(RulDataKind kind, CQuarnRulSet* set, UINT no) : m_kind(kind), m_pRulSet(set), m_ulNo(no) {}
    CQuarnRulData(const CQuarnRulData&) = delete;
    CQuarnRulData& operator=(const CQuarnRulData&) = delete;
    virtual ~CQuarnRulData() = default;

    RulDataKind Kind() const { return m_kind; }
    const char* GetClassNameA() const;
    static const char* ClassNameOf(RulDataKind kind);

    int GetRulSet(CQuarnRulSet** out) const { *out = m_pRulSet; return 1; }
    CQuarnRulSet* GetRulSet() const { return m_pRulSet; }
    UINT GetDataNo() const { return m_ulNo; }
    void SetRulSet(CQuarnRulSet* set) { m_pRulSet = set; }
    void SetDataNo(UINT no) { m_ulNo = no; }

    // The event the datum's set is being run for, or null.
    CQuarnWrkEvnt* GetCurEvnt() const;
    // The datum's set number, -1 without a set.
    int GetCurSetNo() const;
    // Sets the current event's error mark for the datum's set (when all exist).
    void MarkErr(int value = 1) const;
    // The current event's error mark for the datum's set, 0 when unreadable.
    int ReadErr() const;
    // How many error marks have been set so far: a result read with a mark
    // on the way is not kept, so that every read marks again.
    static std::uint64_t MarkCount() { return s_marks; }

    // How an operand element is read by value arithmetic and parameter binding.
    // A group is evaluated only when groups are allowed (value arithmetic).
    static bool ReadNumber(const CQuarnRulElm& elm, double& out, bool groups = true);
    static bool ReadString(const CQuarnRulElm& elm, CExString& out);
    // The event an event operand names (member codes 1 to 7), null when it
    // names none; false when the operand is not an event operand.
    static bool ReadEvnt(const CQuarnRulElm& elm, CQuarnWrkEvnt*& out);

private:
    static inline std::uint64_t s_marks = 0;
    RulDataKind m_kind;
    CQuarnRulSet* m_pRulSet;
    UINT m_ulNo;
};
