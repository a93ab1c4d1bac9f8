#pragma once
// One expression-function call written in a rule: the class name of the
// expression function and its arguments as elements. When its set fires for
// a note, the call renders itself as one line of expression text with every
// argument replaced by its current value, and marks the events it names as
// searched for its set. Calls of init scripts belong to no set.

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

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
    // The same text written over `text`, whose memory is used again.
    void GetExpEvnt(std::string& text) const;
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
    // An edit too: the name heads the text rendered once per edit.
    void SetExpEvntName(const CExString& name)
    {
        CQuarnRulEpoch::Edited();
        m_strName = name;
    }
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
    // One piece of a text as the call renders it: a piece of m_planText
    // (elm null), or an argument read as the text is made. sep tells what
    // goes before it: nothing, ", ", or ", " when its list has shown an
    // argument already (the list's flag at depth level).
    struct Step {
        const CQuarnRulElm* elm;
        std::uint32_t from;
        std::uint32_t size;
        std::uint8_t level;
        std::uint8_t sep;
        // An argument that may show nothing, where nothing of its list was
        // shown before it: it sets the list's flag either way.
        bool opens;
    };
    // Worked out again after any edit (the edit count it was worked out at).
    void Plan() const;

    // Whether what of the arguments never changes reads back quietly: no
    // variable array, every text constant a label the reader takes whole.
    mutable bool m_bQuietShape = false;
    mutable std::uint64_t m_shapeAt = 0;
    // The texts of a call mostly differ in a few numbers: what never changes
    // between edits (the name, numbers and labels written in the rule, the
    // separators and braces) is rendered once, the rest as each text is
    // made. None for a call with a variable array (its rendering writes the
    // count of the list before it) or with lists nested too deep.
    mutable bool m_bPlanned = false;
    mutable std::vector<Step> m_plan;
    mutable std::string m_planText;
    // What a quiet read must still look at, in order (events, text data),
    // and whether all the rest reads back quietly.
    mutable std::vector<const CQuarnRulElm*> m_quietReads;
    mutable bool m_bQuietRest = false;
    CExString m_strName;
    CQuarnRulElmList m_args;
};
