#include "platform/PtrList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct Item {
    explicit Item(int v, int* deaths = nullptr) : value(v), deaths(deaths) {}
    ~Item()
    {
        if (deaths)
            ++*deaths;
    }
    int value;
    int* deaths;
};

std::vector<int> values(const OwnedPtrList<Item>& list)
{
    std::vector<int> out;
    for (Item* item : list)
        out.push_back(item->value);
    return out;
}

// The list holds expected in order, linked both ways, its tail a live position.
void ExpectLinked(const OwnedPtrList<Item>& list, const std::vector<int>& expected)
{
    EXPECT_EQ(values(list), expected);
    ASSERT_EQ(list.GetCount(), static_cast<int>(expected.size()));
    // Backwards as well: every previous link is set.
    std::vector<int> backwards;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backwards.push_back(list.GetPrev(pos)->value);
    EXPECT_EQ(backwards, std::vector<int>(expected.rbegin(), expected.rend()));
    EXPECT_TRUE(list.IsLivePosition(list.GetTailPosition()));
}

TEST(PtrList, PositionsStayValidAcrossOtherInsertsAndRemovals)
{
    OwnedPtrList<Item> list;
    POSITION a = list.AddTail(std::make_unique<Item>(1));
    POSITION b = list.AddTail(std::make_unique<Item>(2));
    POSITION c = list.AddTail(std::make_unique<Item>(3));
    for (int i = 0; i < 100; ++i)
        list.InsertAfter(b, std::make_unique<Item>(100 + i));
    std::unique_ptr<Item> removed = list.RemoveAt(a);
    EXPECT_EQ(removed->value, 1);
    EXPECT_EQ(list.GetAt(b)->value, 2);
    EXPECT_EQ(list.GetAt(c)->value, 3);
    EXPECT_EQ(list.GetCount(), 102);
    EXPECT_EQ(list.GetHeadPosition(), b);
    EXPECT_EQ(list.GetTailPosition(), c);
    EXPECT_FALSE(list.Contains(a));
    EXPECT_TRUE(list.Contains(c));
}

TEST(PtrList, EveryChangeOfTheListIsCounted)
{
    OwnedPtrList<Item> list, other;
    uint64_t seen = list.GetChangeCount();
    // Each step must leave a count that was not seen before.
    auto changed = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_GT(list.GetChangeCount(), seen);
        seen = list.GetChangeCount();
    };
    POSITION a = list.AddTail(std::make_unique<Item>(1));
    changed("add at the tail");
    list.AddHead(std::make_unique<Item>(2));
    changed("add at the head");
    list.InsertAfter(a, std::make_unique<Item>(3));
    changed("insert");
    list.SetAt(a, std::make_unique<Item>(4));
    changed("replace");
    list.RemoveAt(a);
    changed("remove");
    list.swap(other);
    changed("swap");
    list = std::move(other);
    changed("move into");
    list.RemoveAll();
    changed("empty");

    // Reading changes nothing.
    for (Item* item : list)
        (void)item;
    list.Find(nullptr);
    EXPECT_EQ(list.GetChangeCount(), seen);
}

TEST(PtrList, WalksForwardAndBackwardByPosition)
{
    OwnedPtrList<Item> list;
    for (int v : {1, 2, 3})
        list.AddTail(std::make_unique<Item>(v));
    list.AddHead(std::make_unique<Item>(0));
    std::vector<int> backward;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backward.push_back(list.GetPrev(pos)->value);
    EXPECT_EQ(backward, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(list.GetAt(list.FindIndex(2))->value, 2);
    EXPECT_EQ(list.FindIndex(4), nullptr);
    EXPECT_EQ(list.IndexOf(list.GetTailPosition()), 3);
}

TEST(PtrList, NullPositionInsertsAtTheEnds)
{
    OwnedPtrList<Item> list;
    list.InsertBefore(nullptr, std::make_unique<Item>(2));
    list.InsertBefore(nullptr, std::make_unique<Item>(1));
    list.InsertAfter(nullptr, std::make_unique<Item>(3));
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
}

TEST(PtrList, OwningListDeletesWhatItHoldsButNotWhatWasRemoved)
{
    int deaths = 0;
    std::unique_ptr<Item> kept;
    {
        OwnedPtrList<Item> list;
        for (int i = 0; i < 25; ++i)
            list.AddTail(std::make_unique<Item>(i, &deaths));
        kept = list.RemoveHead();
        list.RemoveAt(list.GetHeadPosition()); // dropped: deleted now
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 24);
    EXPECT_EQ(kept->value, 0);
}

TEST(PtrList, ReferenceListLeavesElementsAlive)
{
    int deaths = 0;
    Item a(1, &deaths), b(2, &deaths);
    {
        RefPtrList<Item> refs;
        refs.AddTail(&a);
        refs.AddTail(&b);
        EXPECT_EQ(refs.Find(&b), refs.GetTailPosition());
        refs.RemoveAll();
        EXPECT_TRUE(refs.IsEmpty());
    }
    EXPECT_EQ(deaths, 0);
}

TEST(PtrList, RecycledNodesKeepTheListConsistent)
{
    OwnedPtrList<Item> list;
    std::vector<POSITION> pos;
    for (int i = 0; i < 1000; ++i)
        pos.push_back(list.AddTail(std::make_unique<Item>(i)));
    for (int i = 0; i < 1000; i += 2)
        list.RemoveAt(pos[i]);
    for (int i = 0; i < 500; ++i)
        list.AddHead(std::make_unique<Item>(-i));
    EXPECT_EQ(list.GetCount(), 1000);
    int forward = 0;
    for (POSITION p = list.GetHeadPosition(); p;) {
        list.GetNext(p);
        ++forward;
    }
    EXPECT_EQ(forward, 1000);
    EXPECT_EQ(list.GetAt(pos[999])->value, 999);
}

TEST(PtrList, LivePositionCheckAgreesWithContainsWithoutWalking)
{
    OwnedPtrList<Item> list;
    OwnedPtrList<Item> other;
    std::vector<POSITION> positions;
    for (int i = 0; i < 5000; ++i) // several node blocks
        positions.push_back(list.AddTail(std::make_unique<Item>(i)));
    POSITION foreign = other.AddTail(std::make_unique<Item>(-1));

    std::vector<POSITION> removed;
    for (size_t i = 0; i < positions.size(); i += 7) {
        list.RemoveAt(positions[i]);
        removed.push_back(positions[i]);
    }
    for (POSITION pos : positions)
        ASSERT_EQ(list.IsLivePosition(pos), list.Contains(pos));
    EXPECT_FALSE(list.IsLivePosition(removed.front()));
    EXPECT_FALSE(list.IsLivePosition(foreign)) << "linked, but in another list";
    EXPECT_FALSE(list.IsLivePosition(nullptr));
    auto* inside = reinterpret_cast<char*>(positions[1]) + 1;
    EXPECT_FALSE(list.IsLivePosition(reinterpret_cast<POSITION>(inside)));

    // A removed node handed out again names the new element.
    POSITION reused = list.AddTail(std::make_unique<Item>(9999));
    EXPECT_TRUE(list.IsLivePosition(reused));
    EXPECT_TRUE(list.IsLivePosition(list.GetHeadPosition()));
    EXPECT_TRUE(list.IsLivePosition(list.GetTailPosition()));

    list.RemoveAll();
    EXPECT_FALSE(list.IsLivePosition(positions[1]));

    // Short lists, whose few blocks are looked at one by one, and lists
    // just past that, whose blocks are indexed from then on.
    for (int count : {1, 9, 10, 11, 30, 70, 150, 151, 310}) {
        SCOPED_TRACE(count);
        OwnedPtrList<Item> shortList;
        std::vector<POSITION> at;
        for (int i = 0; i < count; ++i)
            at.push_back(shortList.AddTail(std::make_unique<Item>(i)));
        shortList.RemoveAt(at[0]);
        for (POSITION pos : at)
            EXPECT_EQ(shortList.IsLivePosition(pos), shortList.Contains(pos));
        EXPECT_FALSE(shortList.IsLivePosition(foreign));
        // The node after the tail was never handed out (or lies past its block).
        if (count >= 2) {
            const auto stride = reinterpret_cast<char*>(at[1]) - reinterpret_cast<char*>(at[0]);
            EXPECT_FALSE(shortList.IsLivePosition(reinterpret_cast<POSITION>(reinterpret_cast<char*>(at.back()) + stride)));
            // Nor is the place after the last node of any block.
            for (POSITION pos : at) {
                const auto after = reinterpret_cast<POSITION>(reinterpret_cast<char*>(pos) + stride);
                EXPECT_EQ(shortList.IsLivePosition(after), shortList.Contains(after));
            }
        }
        EXPECT_TRUE(shortList.IsLivePosition(shortList.AddTail(std::make_unique<Item>(-2))));
    }

    // Moving a list moves its blocks: the positions go with them.
    OwnedPtrList<Item> moved(std::move(other));
    EXPECT_TRUE(moved.IsLivePosition(foreign));
    EXPECT_FALSE(other.IsLivePosition(foreign));
}

// A list filled with a known number of elements takes their nodes one after
// the other from one block; the nodes of that block not yet taken are no
// live positions. Free nodes and nodes left over count as room and are
// taken first.
TEST(PtrList, ReservedNodesComeFromOneBlockInOrder)
{
    OwnedPtrList<Item> list;
    list.Reserve(100);
    std::vector<char*> nodes;
    for (int i = 0; i < 100; ++i)
        nodes.push_back(reinterpret_cast<char*>(list.AddTail(std::make_unique<Item>(i))));
    const std::ptrdiff_t step = nodes[1] - nodes[0];
    EXPECT_EQ(step, std::ptrdiff_t(3 * sizeof(void*)));
    for (size_t i = 1; i < nodes.size(); ++i)
        ASSERT_EQ(nodes[i] - nodes[i - 1], step) << "node " << i;
    list.Reserve(50);
    POSITION first = list.AddTail(std::make_unique<Item>(100));
    POSITION untaken = reinterpret_cast<POSITION>(reinterpret_cast<char*>(first) + step);
    EXPECT_TRUE(list.IsLivePosition(first));
    EXPECT_FALSE(list.IsLivePosition(untaken)) << "a node never taken";

    // Removed nodes and the ones left over are used before a new block.
    int deaths = 0;
    for (int i = 0; i < 10; ++i)
        list.RemoveHead();
    list.Reserve(60);
    for (int i = 101; i < 400; ++i)
        list.AddTail(std::make_unique<Item>(i, &deaths));
    int expected = 10;
    for (const Item* item : list)
        ASSERT_EQ(item->value, expected++);
    EXPECT_EQ(list.GetCount(), 390);
    list.RemoveAll();
    EXPECT_EQ(deaths, 299);
}

} // namespace

namespace {

// Appending a run: empty answers add nothing, a stop keeps what came
// before it, and the list links and counts exactly as with AddTail, across
// node blocks and after freed nodes are reused.
TEST(PtrList, AppendEachLinksTheElementsMadeAfterTheTail)
{
    OwnedPtrList<Item> list;
    list.AddTail(std::make_unique<Item>(-1));
    std::unique_ptr<Item> freed = list.RemoveAt(list.AddTail(std::make_unique<Item>(-2)));
    const uint64_t before = list.GetChangeCount();
    const int count = 5000; // more nodes than one block holds
    EXPECT_TRUE(list.AppendEach(count, [](int i, std::unique_ptr<Item>& item) {
        if (i % 3 != 2)
            item = std::make_unique<Item>(i);
        return true;
    }));
    EXPECT_GT(list.GetChangeCount(), before);
    std::vector<int> expected{-1};
    for (int i = 0; i < count; ++i)
        if (i % 3 != 2)
            expected.push_back(i);
    ExpectLinked(list, expected);

    int deaths = 0;
    OwnedPtrList<Item> stopped;
    EXPECT_FALSE(stopped.AppendEach(10, [&](int i, std::unique_ptr<Item>& item) {
        item = std::make_unique<Item>(i, &deaths);
        return i < 4;
    }));
    EXPECT_EQ(values(stopped), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(deaths, 1); // the element made by the answer that stopped
    stopped.AddTail(std::make_unique<Item>(9));
    EXPECT_EQ(values(stopped), (std::vector<int>{0, 1, 2, 3, 9}));
}

// An element kind that frees its elements in bulk: it is handed them
// through a cursor and records the order it was handed them in.
struct BulkItem {
    explicit BulkItem(int v) : value(v) {}
    int value;
    static inline std::vector<int> handed;
    static inline int walks = 0;
    template <class Cursor>
    static void DeleteAllOwned(Cursor cursor)
    {
        ++walks;
        for (; cursor; cursor.Advance()) {
            handed.push_back(cursor.Get()->value);
            delete cursor.Get();
        }
    }
};

// Several lists emptied at once are walked once, list after list in their
// order, each from head to tail without the nodes freed from it; every list
// is left empty and takes elements again. Below the bulk size each list is
// emptied on its own, its elements deleted one by one.
TEST(PtrList, ListsEmptiedTogetherHandTheirElementsOverInOneWalk)
{
    struct Case {
        std::vector<int> sizes;
        int walks;
    };
    for (const Case& c : {Case{{200, 0, 100, 3}, 1}, Case{{0, 300}, 1}, Case{{100, 100}, 0}, Case{{}, 0}}) {
        BulkItem::handed.clear();
        BulkItem::walks = 0;
        std::vector<std::unique_ptr<OwnedPtrList<BulkItem>>> lists;
        std::vector<OwnedPtrList<BulkItem>*> all;
        std::vector<int> expected;
        int next = 0;
        for (int size : c.sizes) {
            auto& list = *lists.emplace_back(std::make_unique<OwnedPtrList<BulkItem>>());
            all.push_back(&list);
            for (int i = 0; i < size; ++i) {
                const POSITION pos = list.AddTail(std::make_unique<BulkItem>(next));
                if (i % 7 == 3)
                    list.RemoveAt(pos).reset(); // a free node among the linked ones
                else
                    expected.push_back(next);
                ++next;
            }
        }
        OwnedPtrList<BulkItem>::RemoveAllOf(all);
        EXPECT_EQ(BulkItem::walks, c.walks);
        if (c.walks) {
            EXPECT_EQ(BulkItem::handed, expected);
        }
        for (OwnedPtrList<BulkItem>* list : all) {
            EXPECT_TRUE(list->IsEmpty());
            EXPECT_EQ(list->GetHeadPosition(), nullptr);
            list->AddTail(std::make_unique<BulkItem>(-1));
            EXPECT_EQ(list->GetCount(), 1);
            EXPECT_EQ(list->GetHead()->value, -1);
        }
    }
}

// Appending elements that are all made links them after the tail exactly
// as AddTail would: through fresh blocks as they fill (more than one block
// holds), through the room Reserve made, and through nodes freed before.
TEST(PtrList, AppendMadeLinksEveryElementAfterTheTail)
{
    struct Case {
        const char* name;
        int before; // elements already in the list
        bool freedNode; // one of them removed, its node on the free list
        int reserve;
        int count;
    };
    const Case cases[] = {
        {"empty list, several blocks", 0, false, 0, 7000},
        {"after elements, room reserved", 3, false, 500, 500},
        {"room reserved for fewer", 1, false, 100, 300},
        {"a freed node first", 4, true, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedPtrList<Item> list;
        std::vector<int> expected;
        for (int i = 0; i < c.before; ++i) {
            const POSITION pos = list.AddTail(std::make_unique<Item>(-1 - i));
            if (c.freedNode && i == 1)
                list.RemoveAt(pos);
            else
                expected.push_back(-1 - i);
        }
        list.Reserve(c.reserve);
        const uint64_t before = list.GetChangeCount();
        list.AppendMade(c.count, [](int i) { return std::make_unique<Item>(i); });
        EXPECT_GT(list.GetChangeCount(), before);
        for (int i = 0; i < c.count; ++i)
            expected.push_back(i);
        ExpectLinked(list, expected);
        EXPECT_TRUE(list.IsLivePosition(list.FindIndex(list.GetCount() / 2)));
        list.AddTail(std::make_unique<Item>(9999));
        EXPECT_EQ(list.GetTail()->value, 9999);
        EXPECT_EQ(list.GetAt(list.Prev(list.GetTailPosition()))->value, c.count - 1);
    }
}

TEST(PtrList, EveryChangeOfAListRaisesTheCountOfItsKind)
{
    // A cache over many lists of one kind trusts that count: appending in
    // one pass is a change like any other.
    OwnedPtrList<Item> list;
    const auto changes = [&](auto change) {
        const uint64_t before = OwnedPtrList<Item>::GetKindChangeCount();
        change();
        return OwnedPtrList<Item>::GetKindChangeCount() > before;
    };
    EXPECT_TRUE(changes([&] { list.AddTail(std::make_unique<Item>(1)); }));
    EXPECT_TRUE(changes([&] {
        list.AppendEach(2, [](int i, std::unique_ptr<Item>& item) {
            item = std::make_unique<Item>(i);
            return true;
        });
    }));
    EXPECT_TRUE(changes([&] { list.SetAt(list.GetHeadPosition(), std::make_unique<Item>(7)); }));
    EXPECT_TRUE(changes([&] { list.RemoveAt(list.GetTailPosition()); }));
    EXPECT_TRUE(changes([&] { list.RemoveAll(); }));
}

} // namespace

// A list's first node block is its own and the later ones are kept apart:
// swapping and moving lists of one block and of many takes every block
// along, the positions with them, and the blocks of each go with its list.
TEST(PtrList, SwappedAndMovedListsTakeAllTheirBlocksAlong)
{
    int deaths = 0;
    {
        OwnedPtrList<Item> small(2), large;
        std::vector<int> smallValues, largeValues;
        std::vector<POSITION> smallAt, largeAt;
        for (int i = 0; i < 2; ++i) {
            smallAt.push_back(small.AddTail(std::make_unique<Item>(i, &deaths)));
            smallValues.push_back(i);
        }
        for (int i = 0; i < 700; ++i) { // past the first block and into pooled ones
            largeAt.push_back(large.AddTail(std::make_unique<Item>(1000 + i, &deaths)));
            largeValues.push_back(1000 + i);
        }
        small.swap(large);
        ExpectLinked(small, largeValues);
        ExpectLinked(large, smallValues);
        for (POSITION pos : largeAt)
            ASSERT_TRUE(small.IsLivePosition(pos));
        for (POSITION pos : smallAt) {
            EXPECT_TRUE(large.IsLivePosition(pos));
            EXPECT_FALSE(small.IsLivePosition(pos));
        }

        // Each grows on from the blocks it took.
        for (int i = 0; i < 30; ++i) {
            largeAt.push_back(small.AddTail(std::make_unique<Item>(2000 + i, &deaths)));
            largeValues.push_back(2000 + i);
            smallAt.push_back(large.AddTail(std::make_unique<Item>(3000 + i, &deaths)));
            smallValues.push_back(3000 + i);
        }
        small.RemoveAt(largeAt[5]);
        largeValues.erase(largeValues.begin() + 5);
        large.RemoveAt(smallAt[0]);
        smallValues.erase(smallValues.begin());
        ExpectLinked(small, largeValues);
        ExpectLinked(large, smallValues);
        for (POSITION pos : largeAt)
            EXPECT_EQ(small.IsLivePosition(pos), small.Contains(pos));
        for (POSITION pos : smallAt)
            EXPECT_EQ(large.IsLivePosition(pos), large.Contains(pos));
        EXPECT_EQ(deaths, 2);

        // A move in place of a list of many blocks lets go of its elements.
        large = std::move(small);
        EXPECT_EQ(deaths, 2 + static_cast<int>(smallValues.size()));
        ExpectLinked(large, largeValues);
        EXPECT_TRUE(small.IsEmpty());
        EXPECT_FALSE(small.IsLivePosition(largeAt[0]));
        // An emptied list starts again from a first block of its own.
        POSITION again = small.AddTail(std::make_unique<Item>(7, &deaths));
        EXPECT_TRUE(small.IsLivePosition(again));
        EXPECT_FALSE(large.IsLivePosition(again));
        large.RemoveAll();
        EXPECT_EQ(deaths, 2 + static_cast<int>(smallValues.size() + largeValues.size()));
        EXPECT_TRUE(large.IsEmpty());
        ExpectLinked(small, {7});

        // Emptied, a list of many blocks lets go of all of them: filled
        // again past its first block, it holds only its new positions.
        std::vector<POSITION> refilled;
        for (int i = 0; i < 100; ++i)
            refilled.push_back(large.AddTail(std::make_unique<Item>(i, &deaths)));
        for (POSITION pos : largeAt)
            EXPECT_EQ(large.IsLivePosition(pos), large.Contains(pos));
        for (POSITION pos : refilled)
            EXPECT_TRUE(large.IsLivePosition(pos));
    }
    EXPECT_EQ(deaths, 2 + 700 + 30 + 30 + 1 + 100) << "every element deleted once";
}
