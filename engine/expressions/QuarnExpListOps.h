#pragma once
// The list operations the three levels of the expression tree (tree, track,
// block) share over their owning lists: the out-parameter form of a getter,
// inserting with the level's own bookkeeping, and removing by element.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>
#include <utility>

namespace QuarnExpListOps {

// Stores what was found; 1 when it is something.
template <class T>
int Out(T* found, T** out)
{
    if (out)
        *out = found;
    return found ? 1 : 0;
}

// The element at pos, moving pos on (back with bBack); none for no position.
template <class T>
T* Step(const OwnedPtrList<T>& list, POSITION& pos, bool bBack)
{
    if (!pos)
        return nullptr;
    return bBack ? list.GetPrev(pos) : list.GetNext(pos);
}

enum class Where { Head, Tail, After, Before };

// Inserts the element and lets place(element, position) do the level's
// bookkeeping; none for no element.
template <class T, class Place>
POSITION Insert(OwnedPtrList<T>& list, Where where, POSITION at, std::unique_ptr<T> item, Place place)
{
    T* raw = item.get();
    if (!raw)
        return nullptr;
    POSITION pos = nullptr;
    switch (where) {
    case Where::Head: pos = list.AddHead(std::move(item)); break;
    case Where::Tail: pos = list.AddTail(std::move(item)); break;
    case Where::After: pos = list.InsertAfter(at, std::move(item)); break;
    case Where::Before: pos = list.InsertBefore(at, std::move(item)); break;
    }
    place(raw, pos);
    return pos;
}

// The position of the element: start itself when it holds it, else the
// first after start that does.
template <class T>
POSITION Locate(const OwnedPtrList<T>& list, const T* item, POSITION start)
{
    if (start && list.GetAt(start) == item)
        return start;
    return list.Find(item, start);
}

} // namespace QuarnExpListOps
