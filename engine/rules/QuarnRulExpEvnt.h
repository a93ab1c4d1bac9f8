#pragma once
// One expression-function call written in a rule: the class name of the
// expression function and its arguments as elements. When its set fires for
// a note, the call renders itself as one line of expression text with every
// argument replaced by its current value, and marks the events it names as
// searched for its set. Calls of init scripts belong to no set.

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnRulDataVal;
class CQuarnRulSet;
class CQuarnWrkEvnt;

class CQuarnRulExpEvnt {
public:
    CQuarnRulExpEvnt(CQuarnRulSet* set, UINT no) : m_pRulSet(set), m_ulNo(no) {}
    CQuarnRulExpEvnt(const CQuarnRulExpEvnt&) = delete;
    CQuarnRulExpEvnt& operator=(const CQuarnRulExpEvnt&) = delete;
    virtual ~CQuarnRulExpEvnt() = default;
    // Class name, argument copies, create-flag datum and both flags; the
    // set and number stay this call's own.
    void CopyFrom(const CQuarnRulExpEvnt& other);

    // "Class(arg, arg)", empty for an empty class name.
    CExString GetExpEvnt() const;
    // Goes through the arguments as GetExpEvnt does, without making the text
    // and without working out formulas (any number reads back), and tells
    // whether the expression-text reader would read the text back without a
    // notice and without an error: every argument rendered, each a number,
    // an event array, an event or a list of events that all rendered, or a
    // label without a delimiter of the reader. False, having read nothing,
    // for a call with a variable array or a text constant the reader cuts.
    bool ReadsQuietly() const;
    // The argument text of a list.
    static CExString GetArgument(const CQuarnRulElmList* list);

    const char* GetClassNameA() const { return "CQuarnRulExpEvnt"; }
    CQuarnRulSet* GetRulSet() const { return m_pRulSet; }
    void SetRulSet(CQuarnRulSet* set) { m_pRulSet = set; }
    UINT GetEvntNo() const { return m_ulNo; }
    void SetDataNo(UINT no) { m_ulNo = no; }
    const CExString& GetExpEvntName() const { return m_strName; }
    void SetExpEvntName(const CExString& name) { m_strName = name; }
    // The arguments for changing: an edit, as a formula's definition is.
    CQuarnRulElmList& GetRulElmList()
    {
        CQuarnRulEpoch::Edited();
        return m_args;
    }
    const CQuarnRulElmList& GetRulElmList() const { return m_args; }
    void SetRulElmList(CQuarnRulElmList list)
    {
        CQuarnRulEpoch::Edited();
        m_args = std::move(list);
    }
    CQuarnRulDataVal* GetRulDataVal() const { return m_pCreate; }
    void SetRulDataVal(CQuarnRulDataVal* v) { m_pCreate = v; }
    // The create-flag datum's value now, 1.0 without one.
    double GetCreateFlag() const;
    int GetSearched() const { return m_iSearched; }
    void SetSearched(int v) { m_iSearched = v; }
    int GetMstr() const { return m_iMstr; }
    void SetMstr(int v) { m_iMstr = v; }
    // Whether the class is a debug record (as the registry says).
    bool IsDebug() const { return m_bDebug; }
    void SetDebug(bool debug) { m_bDebug = debug; }

    // Marks the events the arguments name (never the current event itself).
    int SetSearchFlag(int value) const;
    int SetSearchFlag(CQuarnWrkEvnt* cur, const CQuarnRulElmList* list, int value) const;

private:
    CQuarnRulSet* m_pRulSet;
    UINT m_ulNo;
    CQuarnRulDataVal* m_pCreate = nullptr;
    int m_iSearched = 1;
    int m_iMstr = 0;
    bool m_bDebug = false;
    // Whether what of the arguments never changes reads back quietly: no
    // variable array, every text constant a label the reader takes whole.
    // Worked out again after any edit (the edit count it was worked out at).
    mutable bool m_bQuietShape = false;
    mutable std::uint64_t m_shapeAt = 0;
    CExString m_strName;
    CQuarnRulElmList m_args;
};
