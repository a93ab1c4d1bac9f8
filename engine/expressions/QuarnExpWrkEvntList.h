#pragma once
// The work events an expression works on, in the order the rule gave them.
// Refers to the events without owning them, and registers with each one it
// holds: when an event is deleted (a pass that deletes notes), its entries
// become null instead of dangling, and the passes meet them as the missing
// entries they already handle. Null entries are never written as text and
// never relinked.

#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

class CQuarnWrk;

// The events an expression is made on: a list it copies, which its holder
// keeps, or a reader's own list, which the expression takes over and leaves
// empty (Take). Read as a list, either is the list it was made of.
class CQuarnExpEvntsIn {
public:
    CQuarnExpEvntsIn(const CQuarnWrkEvntList* pList = nullptr) : m_pList(pList) {}
    static CQuarnExpEvntsIn Take(CQuarnWrkEvntList* pList)
    {
        CQuarnExpEvntsIn in(pList);
        in.m_pTaken = pList;
        return in;
    }
    operator const CQuarnWrkEvntList*() const { return m_pList; }
    // The list to take over; none for one to copy.
    CQuarnWrkEvntList* Taken() const { return m_pTaken; }

private:
    const CQuarnWrkEvntList* m_pList;
    CQuarnWrkEvntList* m_pTaken = nullptr;
};

class CQuarnExpWrkEvntList : public CQuarnWrkEvntLink {
public:
    CQuarnExpWrkEvntList() = default;
    ~CQuarnExpWrkEvntList();
    CQuarnExpWrkEvntList(const CQuarnExpWrkEvntList&) = delete;
    CQuarnExpWrkEvntList& operator=(const CQuarnExpWrkEvntList&) = delete;

    int GetCount() const { return m_list.GetCount(); }
    bool IsEmpty() const { return m_list.IsEmpty(); }
    // The first and last entries (null for an empty list or a deleted event).
    CQuarnWrkEvnt* GetHead() const { return m_list.GetHead(); }
    CQuarnWrkEvnt* GetTail() const { return m_list.GetTail(); }
    // The entries as a plain list, for walking and for the toolbox.
    const CQuarnWrkEvntList& Get() const { return m_list; }
    CQuarnWrkEvntList::iterator begin() const { return m_list.begin(); }
    CQuarnWrkEvntList::iterator end() const { return m_list.end(); }

    void AddTail(CQuarnWrkEvnt* pEvnt);
    // Removes every entry; the events stay.
    void Clear();
    // Appends the non-null entries of a list.
    void Copy(const CQuarnWrkEvntList* pSrc);
    void Copy(const CQuarnExpWrkEvntList* pSrc);
    // Copy for a list to copy; a list to take over gives its nodes to an
    // empty list here and is left empty (its null entries dropped as Copy
    // drops them).
    void Copy(CQuarnExpEvntsIn src);
    // Points every entry at the event of the same number in the work (the
    // entry's stored event when its positions lead nowhere), in order; an
    // entry whose number the work does not hold is dropped. 1 without work.
    int ReLink(const CQuarnWrk* pWrk);
    // Copy and ReLink in one: appends, for each non-null entry of the source,
    // the event ReLink would put in its place, and drops the entry where
    // ReLink would. The source's events are never entered on the way.
    void CopyReLinked(const CQuarnExpWrkEvntList* pSrc, const CQuarnWrk* pWrk);

    void ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt) override;

private:
    // Most expressions name one note or a few: a small first node block.
    CQuarnWrkEvntList m_list{2};
};
