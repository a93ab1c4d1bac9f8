#include "engine/work/QuarnAddrIndex.h"
#include "engine/work/QuarnAddrSet.h"
#include "platform/Random15.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Handles from 1 into a table of addresses, as a list's place numbers are;
// a handle whose address is cleared names nothing.
struct Places {
    std::vector<const void*> addrs{nullptr};
    const void* operator()(uint32_t place) const { return addrs[place]; }
};

std::vector<uint32_t> Found(const CQuarnAddrIndex<uint32_t>& index, const Places& places, const void* addr)
{
    std::vector<uint32_t> found;
    index.ForEachOf(addr, places, [&](uint32_t place) {
        found.push_back(place);
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// Many handles on few addresses, taken out in an order of their own: the
// index finds every handle of an address, and only those, after every step;
// the search that passes an entry moved back by a removal still finds it.
TEST(QuarnAddrIndex, FindsEveryHandleOfAnAddressThroughInsertsAndRemovals)
{
    // Addresses of aligned objects, as the events are.
    alignas(64) static char objects[40][64];
    struct Case {
        const char* name;
        int handles;
        int addresses;
    };
    const Case cases[] = {
        {"one address each", 300, 300},
        {"a few addresses many times", 300, 7},
        {"below the first table", 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Places places;
        CQuarnAddrIndex<uint32_t> index;
        Random15 random(7);
        std::vector<uint32_t> live;
        for (int i = 0; i < c.handles; ++i) {
            const int object = c.addresses >= 40 ? i % 40 : random.Next() % c.addresses;
            places.addrs.push_back(objects[object] + (c.addresses > 40 ? i / 40 : 0));
            const auto place = static_cast<uint32_t>(places.addrs.size() - 1);
            index.Insert(place, places);
            live.push_back(place);
            // Every third step takes out a handle drawn from those in.
            if (i % 3 == 2) {
                const size_t at = static_cast<size_t>(random.Next()) % live.size();
                ASSERT_TRUE(index.Erase(live[at], places));
                EXPECT_FALSE(index.Erase(live[at], places)) << "a handle is taken out once";
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        EXPECT_EQ(index.GetCount(), live.size());
        for (size_t p = 1; p < places.addrs.size(); ++p) {
            const void* addr = places.addrs[p];
            std::vector<uint32_t> want;
            for (uint32_t place : live)
                if (places.addrs[place] == addr)
                    want.push_back(place);
            std::sort(want.begin(), want.end());
            EXPECT_EQ(Found(index, places, addr), want) << "address of handle " << p;
            EXPECT_EQ(index.Contains(addr, places), !want.empty());
        }
        EXPECT_FALSE(index.Contains(objects[39] + 63, places));
    }
}

// The holders' index keeps the handles of entries let go of: an entry that
// names no address any more is passed over, and a handle filled anew after
// Reset is found alone.
TEST(QuarnAddrIndex, PassesOverHandlesThatNameNothingAndEmptiesOnReset)
{
    alignas(64) static char objects[3][64];
    Places places;
    CQuarnAddrIndex<uint32_t> index;
    for (int i = 0; i < 60; ++i) {
        places.addrs.push_back(objects[i % 3]);
        index.Insert(static_cast<uint32_t>(i + 1), places);
    }
    for (uint32_t place = 1; place <= 60; place += 2)
        places.addrs[place] = nullptr;
    std::vector<uint32_t> want;
    for (uint32_t place = 2; place <= 60; place += 2)
        if (place % 3 == 1)
            want.push_back(place);
    EXPECT_EQ(Found(index, places, objects[0]), want);

    index.Reset(2);
    EXPECT_EQ(index.GetCount(), 0u);
    EXPECT_TRUE(Found(index, places, objects[0]).empty());
    index.Insert(4, places);
    EXPECT_EQ(Found(index, places, objects[0]), (std::vector<uint32_t>{4}));
    EXPECT_FALSE(index.Contains(objects[1], places));
}

// A set filled anew for each note: what an earlier round held is gone,
// whether the table grew in between or not.
TEST(QuarnAddrSet, HoldsWhatThisRoundAddedOnly)
{
    alignas(64) static char objects[500][64];
    CQuarnAddrSet set;
    EXPECT_FALSE(set.Contains(objects[0]));
    for (const int count : {5, 400, 20, 500, 1}) {
        SCOPED_TRACE(std::to_string(count) + " addresses");
        set.Clear();
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(set.Insert(objects[i]));
            EXPECT_FALSE(set.Insert(objects[i])) << "the second time is a repeat";
        }
        for (int i = 0; i < 500; ++i)
            EXPECT_EQ(set.Contains(objects[i]), i < count) << "address " << i;
    }
}
