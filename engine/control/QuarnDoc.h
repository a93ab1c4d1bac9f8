#pragma once
// An engine document for hosts that keep their own sequence work data
// besides the song: it owns that work data and offers the list helpers such
// a host needs. Nothing in this program creates one.

#include "engine/work/QuarnWrk.h"
#include "platform/PtrList.h"

#include <memory>

class CQuarnDoc {
public:
    CQuarnDoc() = default;
    virtual ~CQuarnDoc() = default;
    CQuarnDoc(const CQuarnDoc&) = delete;
    CQuarnDoc& operator=(const CQuarnDoc&) = delete;

    // 0 when the sequence work data exists afterwards.
    int CreateSeqWrk();
    void DeleteSeqWrk() { m_pSeqWrk.reset(); }
    // Writes the number of its events; 1 (and 0 written) without work data.
    int GetSeqWrkCount(int* out);
    CQuarnWrk* GetSeqWrk() const { return m_pSeqWrk.get(); }

protected:
    // Deletes every element.
    template <class T>
    static void RemoveObList(OwnedPtrList<T>* list)
    {
        if (list)
            list->RemoveAll();
    }
    // Deletes every element and the list.
    template <class T>
    static void ClearObList(std::unique_ptr<OwnedPtrList<T>>* list)
    {
        if (list)
            list->reset();
    }
    // Makes the destination refer to the source's elements (after emptying it).
    template <class T>
    static void CopyObList(const RefPtrList<T>* src, RefPtrList<T>* dst)
    {
        if (!src || !dst)
            return;
        dst->RemoveAll();
        for (T* item : *src)
            dst->AddTail(item);
    }

private:
    std::unique_ptr<CQuarnWrk> m_pSeqWrk;
};
