#pragma once
// Insertions into the song's owning lists that answer a null position instead
// of raising when memory runs out. The list takes the element on success; on
// a memory failure the element is deleted, as a partly built object would be.

#include "platform/PtrList.h"

#include <memory>
#include <new>

template <class T>
POSITION TryInsertAfter(OwnedPtrList<T>& list, POSITION pos, std::unique_ptr<T>& item)
{
    try {
        return list.InsertAfter(pos, std::move(item));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

template <class T>
POSITION TryInsertBefore(OwnedPtrList<T>& list, POSITION pos, std::unique_ptr<T>& item)
{
    try {
        return list.InsertBefore(pos, std::move(item));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Walks from the tail and inserts after the first element whose key is not
// greater than the new one's (at the head when there is none), so elements
// of equal key keep their order of insertion.
template <class T, class KeyOf>
POSITION InsertOrderedFromTail(OwnedPtrList<T>& list, std::unique_ptr<T>& item, KeyOf keyOf)
{
    const auto key = keyOf(*item);
    POSITION at = list.GetTailPosition();
    while (at && keyOf(*list.GetAt(at)) > key)
        at = list.Prev(at);
    return at ? TryInsertAfter(list, at, item) : TryInsertBefore(list, nullptr, item);
}
