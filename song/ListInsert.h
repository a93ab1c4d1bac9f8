#pragma once
// Insertions into the song's owning lists that answer a null position instead
// of raising when memory runs out. The list takes the element on success; on
// a memory failure the element is deleted, as a partly built object would be.

#include "platform/PtrList.h"

#include <cstdint>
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

// Where the last insert into a list went, for the next insert into it: while
// the list has not changed since, every element after that one has a greater
// key, and those elements stand in key order (seen on the walk that placed
// it). The keys of elements in a list change only with a change of the list
// or all by one shift, which keeps both.
struct OrderedInsertHint {
    POSITION pos = nullptr;
    uint64_t listChanges = 0;
};

// As InsertOrderedFromTail, with the same answer. An insert whose key is not
// below the last one's walks forward from where that one went, instead of
// back from the tail: filling a list in key order from the head, or merging
// a second run in key order into a filled list, costs steps for the
// elements passed over once, not once per insert.
template <class T, class KeyOf>
POSITION InsertOrderedFromTail(OwnedPtrList<T>& list, std::unique_ptr<T>& item, KeyOf keyOf,
                               OrderedInsertHint& hint)
{
    const auto key = keyOf(*item);
    POSITION at = nullptr;
    // Whether the elements after the new one are known to stand in key order.
    bool ordered = true;
    if (hint.pos && hint.listChanges == list.GetChangeCount() && !(keyOf(*list.GetAt(hint.pos)) > key)) {
        at = hint.pos;
        for (POSITION next = list.Next(at); next && !(keyOf(*list.GetAt(next)) > key); next = list.Next(next))
            at = next;
    } else {
        at = list.GetTailPosition();
        while (at && keyOf(*list.GetAt(at)) > key) {
            const POSITION prev = list.Prev(at);
            if (prev && keyOf(*list.GetAt(prev)) > keyOf(*list.GetAt(at)))
                ordered = false;
            at = prev;
        }
    }
    const POSITION pos = at ? TryInsertAfter(list, at, item) : TryInsertBefore(list, nullptr, item);
    hint.pos = pos && ordered ? pos : nullptr;
    hint.listChanges = list.GetChangeCount();
    return pos;
}
