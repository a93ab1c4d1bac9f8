#pragma once
// The base of every expression that works on the list of work events its
// rule matched (the array, stress, note-length, note-creation, key, timing
// and debug families): it owns that list (CQuarnExpWrkEvntList, which refers
// to the events) and re-points it into another work after a copy. A family
// that keeps a second list owns another CQuarnExpWrkEvntList and overrides
// ReLinkWrkEvntList2.

#include "engine/expressions/QuarnExpEvnt.h"
#include "engine/expressions/QuarnExpWrkEvntList.h"


class CQuarnExpMatched : public CQuarnExpEvnt {
public:
    static constexpr const char* kClassName = "CQuarnExpMatched";

    // The events of the source list are entered in order (null entries
    // skipped); the caller keeps its list unless it hands it over to be
    // taken (CQuarnExpEvntsIn::Take).
    CQuarnExpMatched(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr);
    // The base part, then the list emptied and refilled with the other's
    // events: both refer to the same events until the copy is re-linked.
    CQuarnExpMatched& operator=(const CQuarnExpMatched& other);

    const char* ClassName() const override { return kClassName; }

    // The list; none after DeleteEvntList. The out-parameter form answers 1.
    int GetWrkEvntList(CQuarnExpWrkEvntList** ppList) const;
    const CQuarnExpWrkEvntList* GetWrkEvntList() const { return m_bList ? &m_evntList : nullptr; }
    CQuarnExpWrkEvntList* GetWrkEvntList() { return m_bList ? &m_evntList : nullptr; }
    // Takes the events of the given list in place of the own ones; the
    // given list is left empty.
    void SetWrkEvntList(CQuarnExpWrkEvntList* pList);
    void ClearEvntList() { m_evntList.Clear(); }
    // Appends the non-null events of a list (making the list again after
    // DeleteEvntList).
    void CopyEvntList(const CQuarnWrkEvntList* pList);
    void CopyEvntList(const CQuarnExpWrkEvntList* pList);
    void DeleteEvntList();

    // The events of the same numbers in the work, in order; numbers the work
    // does not hold are dropped. 1 without work (list unchanged). Final: a
    // copy made for another work (ReLinkingCopy) re-points this list while it
    // is assigned and never asks again.
    int ReLinkWrkEvntList(CQuarnWrk* pWrk) final;

    // While one lives, assigning another expression to the target fills the
    // target's list as ReLinkWrkEvntList into the work would leave it after
    // a plain assignment, without entering the other's events on the way.
    // Only this list: the second lists of the families that keep one are
    // assigned as always and re-pointed by ReLinkWrkEvntList2. The target
    // is most often a new expression, whose list has never held an entry.
    class ReLinkingCopy {
    public:
        ReLinkingCopy(CQuarnExpMatched& target, const CQuarnWrk* pWrk) : m_target(target)
        {
            m_target.m_pReLinkTo = pWrk;
        }
        ~ReLinkingCopy() { m_target.m_pReLinkTo = nullptr; }
        ReLinkingCopy(const ReLinkingCopy&) = delete;
        ReLinkingCopy& operator=(const ReLinkingCopy&) = delete;

    private:
        CQuarnExpMatched& m_target;
    };

    // The first entry, none for a missing or empty list.
    CQuarnWrkEvnt* GetFirstEvnt() const { return m_bList ? m_evntList.GetHead() : nullptr; }
    bool HasEvnts() const { return m_bList && !m_evntList.IsEmpty(); }

protected:
    // fn(event) for every matched event in order, stopping at the first
    // nonzero code, which is the result. A missing or empty list, or an
    // entry whose event was deleted, gives 1.
    template <class Fn>
    int EachEvnt(Fn fn) const
    {
        if (!HasEvnts())
            return 1;
        for (CQuarnWrkEvnt* e : m_evntList)
            if (const int r = e ? fn(e) : 1)
                return r;
        return 0;
    }

private:
    CQuarnExpWrkEvntList m_evntList;
    // The work the list is filled from while a ReLinkingCopy lives.
    const CQuarnWrk* m_pReLinkTo = nullptr;
    // False once the list was deleted.
    bool m_bList = true;
};
