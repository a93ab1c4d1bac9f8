#pragma once
// Insertion into a time-ordered owning list: after every entry whose time is
// not later than the new one, so entries of one time keep the order in which
// they came.

#include "platform/PtrList.h"

#include <memory>

template <class T>
void InsertByTime(OwnedPtrList<T>& list, std::unique_ptr<T> item)
{
    if (!item)
        return;
    for (POSITION pos = list.GetHeadPosition(); pos; pos = OwnedPtrList<T>::Next(pos)) {
        if (list.GetAt(pos)->GetTime() > item->GetTime()) {
            list.InsertBefore(pos, std::move(item));
            return;
        }
    }
    list.AddTail(std::move(item));
}
