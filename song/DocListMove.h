#pragma once
// Moves an element of one owning list to another without the risk of losing
// it: the target node is made first, so a memory failure leaves the element
// where it was.

#include "platform/PtrList.h"

#include <cstdint>
#include <new>
#include <utility>

// Moves the element at pos to a node made by `makeNode` (which answers the
// new node holding nothing, or throws); null when that fails.
template <class T, class MakeNode>
POSITION MoveToNode(OwnedPtrList<T>& from, POSITION pos, OwnedPtrList<T>& to, MakeNode makeNode)
{
    POSITION target = nullptr;
    try {
        target = makeNode(to);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    to.SetAt(target, from.RemoveAt(pos));
    return target;
}

// Moves the element at pos into `to` after the last element whose key is
// not greater than its own (at the head when there is none), as the song's
// ordered insertions place elements; null when memory runs out. The element
// itself is passed over when it is already in `to`: its new key is no
// place to stop, or an event given an earlier time would stay where it was.
// Within one list in key order that place lies between the element and
// where its new key goes, and is looked for from the element: a shift of a
// block's events one by one, later by a bar, passes over a bar's events for
// each, not over the rest of the block.
template <class T, class KeyOf>
POSITION MoveOrdered(OwnedPtrList<T>& from, POSITION pos, OwnedPtrList<T>& to, KeyOf keyOf)
{
    const auto key = keyOf(*from.GetAt(pos));
    POSITION at = to.GetTailPosition();
    if (&from == &to) {
        // Later: past the elements after it up to its new key; earlier:
        // back over those before it from its new key on.
        at = to.Prev(pos);
        for (POSITION next = to.Next(pos); next && !(keyOf(*to.GetAt(next)) > key); next = to.Next(next))
            at = next;
    }
    while (at && keyOf(*to.GetAt(at)) > key)
        at = to.Prev(at);
    return MoveToNode(from, pos, to, [at](OwnedPtrList<T>& list) {
        return at ? list.InsertAfter(at, nullptr) : list.AddHead(nullptr);
    });
}

// How many elements before pos share its key: its place among equals, so
// that an element taken out can go back exactly where it stood.
template <class T, class KeyOf>
int RankOf(const OwnedPtrList<T>& list, POSITION pos, KeyOf keyOf)
{
    const auto key = keyOf(*list.GetAt(pos));
    int rank = 0;
    for (POSITION at = list.Prev(pos); at && keyOf(*list.GetAt(at)) == key; at = list.Prev(at))
        ++rank;
    return rank;
}

// Where the last of a run of moves into one list (MoveToRank) went: the
// element, its key and how many elements before it share that key, and the
// list's change count just after. A move whose key is not below that one
// finds no place to stop before it, so it looks on from there: the redo of
// a conversion's write-back puts every event of a block back in time order,
// and from the head each put back passed over all the others.
template <class Key>
struct RankCursor {
    POSITION last = nullptr;
    Key key{};
    int equalBefore = 0;
    uint64_t changes = 0;
};

// Moves the element at pos into `to` in key order, after `rank` elements of
// equal key (after all of them when there are fewer); null when memory runs
// out. The element itself is not counted when it is already in `to`. With
// a cursor of the moves before it into the same list, the look starts after
// the last of them where the answer is the same: its key is greater, or
// equal with at least as many equals to pass as stand up to that one.
template <class T, class KeyOf, class Key = decltype(std::declval<KeyOf>()(std::declval<const T&>()))>
POSITION MoveToRank(OwnedPtrList<T>& from, POSITION pos, OwnedPtrList<T>& to, KeyOf keyOf, int rank,
                    RankCursor<Key>* cursor = nullptr)
{
    const auto key = keyOf(*from.GetAt(pos));
    POSITION start = to.GetHeadPosition();
    int equal = 0;
    if (cursor && cursor->last && &from != &to && cursor->changes == to.GetChangeCount() && !(key < cursor->key) &&
        (cursor->key < key || rank > cursor->equalBefore)) {
        start = to.Next(cursor->last);
        equal = cursor->key < key ? 0 : cursor->equalBefore + 1;
    }
    POSITION before = nullptr;
    for (POSITION at = start; at; at = to.Next(at)) {
        if (at == pos)
            continue;
        const auto k = keyOf(*to.GetAt(at));
        if (k > key || (k == key && equal == rank)) {
            before = at;
            break;
        }
        if (k == key)
            ++equal;
    }
    const POSITION moved = MoveToNode(from, pos, to, [before](OwnedPtrList<T>& list) {
        return before ? list.InsertBefore(before, nullptr) : list.AddTail(nullptr);
    });
    if (cursor)
        *cursor = moved ? RankCursor<Key>{moved, key, equal, to.GetChangeCount()} : RankCursor<Key>{};
    return moved;
}

// Appends the element at pos of `from` to `to`; the new position, or null
// (nothing moved) when memory runs out.
template <class T>
POSITION MoveToTail(OwnedPtrList<T>& from, POSITION pos, OwnedPtrList<T>& to)
{
    return MoveToNode(from, pos, to, [](OwnedPtrList<T>& list) { return list.AddTail(nullptr); });
}
