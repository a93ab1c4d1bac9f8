/*
 * Checks that an ordered insert helped by a hint builds the same list as one that walks from the
 * tail every time. Two lists take the same steps, one with a hint and one without, and are
 * compared after each step, so the plain insert is the reference and no expected contents are
 * written down. Some steps change the list without telling the hint, which must then not lead to a
 * wrong place.
 */
#include "song/ListInsert.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Item {
    int key;
    int tag;
};

int KeyOf(const Item& item) { return item.key; }

// One step on a list: an insert in key order, or a change the hint does not
// see: an element added at the tail whatever its key, the element at an
// index removed, or every key shifted by one amount.
struct Step {
    enum Kind { Insert, AddTail, Remove, Shift } kind;
    int value;
};

// The tag is listed with the key because it alone shows the order among equal keys.
std::vector<std::pair<int, int>> Contents(const OwnedPtrList<Item>& list)
{
    std::vector<std::pair<int, int>> out;
    for (const Item* item : list)
        out.emplace_back(item->key, item->tag);
    return out;
}

// A null hint selects the plain walk. The element is made anew on each call, since each list owns
// its elements.
void Apply(OwnedPtrList<Item>& list, const Step& step, int tag, OrderedInsertHint* hint)
{
    switch (step.kind) {
    case Step::Insert: {
        auto item = std::make_unique<Item>(Item{step.value, tag});
        if (hint)
            InsertOrderedFromTail(list, item, KeyOf, *hint);
        else
            InsertOrderedFromTail(list, item, KeyOf);
        break;
    }
    case Step::AddTail:
        list.AddTail(std::make_unique<Item>(Item{step.value, tag}));
        break;
    case Step::Remove:
        // The value is an index here, not a key, and has to exist in the list at that step.
        list.RemoveAt(list.FindIndex(step.value));
        break;
    case Step::Shift:
        // Adding one amount to every key keeps the order but makes any key remembered earlier
        // wrong.
        for (Item* item : list)
            item->key += step.value;
        break;
    }
}

TEST(ListInsert, TheHintedInsertPlacesEveryElementWhereTheWalkFromTheTailDoes)
{
    using S = Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the fifth row the list is 10 15 20 30 when 12 is added at its tail. A walk from the tail
    // then meets 12 before 30, so 16 belongs at the very end, and a hint still pointing near 15
    // would misplace it.
    const Case cases[] = {
        {"rising keys", {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 2}, {S::Insert, 5}, {S::Insert, 9}}},
        {"falling keys", {{S::Insert, 9}, {S::Insert, 5}, {S::Insert, 5}, {S::Insert, 1}, {S::Insert, 0}}},
        {"a second run merged into a first",
         {{S::Insert, 0}, {S::Insert, 10}, {S::Insert, 20}, {S::Insert, 30}, {S::Insert, 40}, {S::Insert, 5},
          {S::Insert, 10}, {S::Insert, 10}, {S::Insert, 25}, {S::Insert, 40}, {S::Insert, 45}, {S::Insert, 3}}},
        {"equal keys keep their order", {{S::Insert, 7}, {S::Insert, 7}, {S::Insert, 3}, {S::Insert, 7}, {S::Insert, 7}}},
        {"an element added behind the hint's back below the keys after it",
         {{S::Insert, 10}, {S::Insert, 20}, {S::Insert, 30}, {S::Insert, 15}, {S::AddTail, 12}, {S::Insert, 16},
          {S::Insert, 40}}},
        {"the hint's own element removed",
         {{S::Insert, 10}, {S::Insert, 30}, {S::Insert, 20}, {S::Remove, 1}, {S::Insert, 25}, {S::Insert, 26}}},
        {"an element after the hint removed",
         {{S::Insert, 10}, {S::Insert, 30}, {S::Insert, 40}, {S::Insert, 20}, {S::Remove, 2}, {S::Insert, 35}}},
        {"every key shifted between inserts",
         {{S::Insert, 10}, {S::Insert, 30}, {S::Insert, 20}, {S::Shift, 5}, {S::Insert, 26}, {S::Insert, 40}}},
        {"a list out of order: the elements walked over fall",
         {{S::AddTail, 1}, {S::AddTail, 9}, {S::AddTail, 5}, {S::Insert, 3}, {S::Insert, 6}, {S::Insert, 7}}},
        {"a list out of order before the place",
         {{S::AddTail, 8}, {S::AddTail, 2}, {S::Insert, 9}, {S::Insert, 9}, {S::Insert, 10}, {S::Insert, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedPtrList<Item> walked, hinted;
        OrderedInsertHint hint;
        int tag = 0;
        for (const Step& step : c.steps) {
            // Both lists get the same tag for a step, so their contents can be compared directly.
            ++tag;
            Apply(walked, step, tag, nullptr);
            Apply(hinted, step, tag, &hint);
            ASSERT_EQ(Contents(hinted), Contents(walked)) << "after step " << tag;
        }
    }
}

} // namespace
