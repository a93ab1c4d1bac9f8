#include "song/DocListMove.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Item {
    int key;
    int tag;
};

int KeyOf(const Item& item) { return item.key; }

std::vector<std::pair<int, int>> Contents(const OwnedPtrList<Item>& list)
{
    std::vector<std::pair<int, int>> out;
    for (const Item* item : list)
        out.emplace_back(item->key, item->tag);
    return out;
}

// One step of a run of moves into a list: an element of the given key
// moved in after `rank` equals, or a change the cursor does not see (an
// element added at the head or the tail whatever its key).
struct Step {
    enum Kind { Move, AddHead, AddTail } kind;
    int key;
    int rank;
};

// The list after the steps, each element moved in from a list of its own,
// with or without a cursor kept from one move to the next.
std::vector<std::pair<int, int>> Moved(const std::vector<int>& start, const std::vector<Step>& steps, bool cursor)
{
    OwnedPtrList<Item> list;
    int tag = 0;
    for (int key : start)
        list.AddTail(std::make_unique<Item>(Item{key, tag++}));
    RankCursor<int> at;
    for (const Step& step : steps) {
        if (step.kind == Step::AddHead) {
            list.AddHead(std::make_unique<Item>(Item{step.key, tag++}));
            continue;
        }
        if (step.kind == Step::AddTail) {
            list.AddTail(std::make_unique<Item>(Item{step.key, tag++}));
            continue;
        }
        OwnedPtrList<Item> from;
        const POSITION pos = from.AddTail(std::make_unique<Item>(Item{step.key, tag++}));
        EXPECT_NE(MoveToRank(from, pos, list, KeyOf, step.rank, cursor ? &at : nullptr), nullptr);
    }
    return Contents(list);
}

// The redo of a run of inserted events puts them back one after another
// with a cursor: each goes where the look from the head puts it, in a list
// in key order or not, among equals before, at or past its rank, and after
// a change between two moves.
TEST(DocListMove, AMoveToRankWithTheCursorGoesWhereTheLookFromTheHeadPutsIt)
{
    struct Case {
        const char* name;
        std::vector<int> start;
        std::vector<Step> steps;
    };
    using S = Step;
    const Case cases[] = {
        {"appends in key order", {1, 2, 3}, {{S::Move, 4, 0}, {S::Move, 5, 0}, {S::Move, 9, 0}, {S::Move, 9, 1}}},
        {"into an empty list", {}, {{S::Move, 2, 0}, {S::Move, 2, 1}, {S::Move, 3, 0}}},
        {"between the elements", {0, 10, 20, 30}, {{S::Move, 5, 0}, {S::Move, 15, 0}, {S::Move, 25, 0}}},
        {"equals past their rank", {5, 5, 5}, {{S::Move, 5, 3}, {S::Move, 5, 4}, {S::Move, 5, 1}, {S::Move, 5, 9}}},
        {"equals at a rank below the last one's", {5, 5}, {{S::Move, 5, 2}, {S::Move, 5, 0}, {S::Move, 5, 1}}},
        {"a key below the last one's", {1, 5, 9}, {{S::Move, 7, 0}, {S::Move, 3, 0}, {S::Move, 8, 0}}},
        {"a list out of key order", {9, 1, 7, 2}, {{S::Move, 3, 0}, {S::Move, 8, 0}, {S::Move, 9, 1}, {S::Move, 10, 0}}},
        {"an element added between two moves", {1, 2}, {{S::Move, 3, 0}, {S::AddTail, 0, 0}, {S::Move, 4, 0}}},
        {"an element added out of order between two moves",
         {1, 2},
         {{S::Move, 5, 0}, {S::AddTail, 9, 0}, {S::Move, 6, 0}, {S::Move, 6, 1}, {S::AddTail, 3, 0}, {S::Move, 7, 0}}},
        {"an element added at the head between two moves", {1, 2}, {{S::Move, 5, 0}, {S::AddHead, 9, 0}, {S::Move, 6, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Moved(c.start, c.steps, true), Moved(c.start, c.steps, false));
    }
}

} // namespace
