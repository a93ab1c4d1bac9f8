#include "engine/rules/RulSlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// An owned object that logs its free; the objects alive are known by
// address, so that a look at one freed is told without reading it.
struct Logged {
    Logged(int id, std::vector<int>& freed, std::set<const Logged*>& live) : id(id), freed(freed), live(live)
    {
        live.insert(this);
    }
    ~Logged()
    {
        live.erase(this);
        freed.push_back(id);
    }
    int id;
    std::vector<int>& freed;
    std::set<const Logged*>& live;
};

// A list of slots, an 'x' for each object and a '.' for each empty slot.
struct Layout {
    explicit Layout(const std::string& text) : slots(text.size())
    {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == 'x') {
                slots[i] = std::make_unique<Logged>(static_cast<int>(i), freed, live);
                made.push_back(static_cast<int>(i));
            }
    }
    std::vector<int> freed;
    std::vector<int> made;
    std::set<const Logged*> live;
    std::vector<std::unique_ptr<Logged>> slots;
};

} // namespace

// The objects go front to back, as clearing frees them, whatever the
// length against the distance the memory is asked for ahead and wherever
// slots are empty; what an object owns is looked at only while it lives,
// and for every object that owns something but the first few.
TEST(RulSlots, ReleasingFreesEverySlotFrontToBackAndLooksOnlyAtLiveObjects)
{
    const char* const layouts[] = {
        "", "x", ".", "xx", "x.x", "xxx", "xxxx", "xxxxx", "....x", "x...x..x", "xxxxxxxxxxx", ".xx.xx.xx.xx.", "xxxxxxxxx.",
    };
    for (const char* text : layouts) {
        SCOPED_TRACE(text);
        Layout l(text);
        l.slots.reserve(32);
        std::vector<int> looked;
        bool lookedAtFreed = false;
        ReleaseSlots(l.slots, [&](const Logged& o) {
            lookedAtFreed |= l.live.count(&o) == 0;
            if (!lookedAtFreed)
                looked.push_back(o.id);
        });
        EXPECT_EQ(l.freed, l.made);
        EXPECT_TRUE(l.live.empty());
        EXPECT_TRUE(l.slots.empty());
        EXPECT_EQ(l.slots.capacity(), 32u);
        EXPECT_FALSE(lookedAtFreed);
        // Each object from the third slot on is looked at once, in order.
        std::vector<int> ahead;
        for (int id : l.made)
            if (id >= 2)
                ahead.push_back(id);
        EXPECT_EQ(looked, ahead);
    }
}

TEST(RulSlots, GivingBackFreesTheObjectsAndTheRoom)
{
    Layout l("x.xx");
    l.slots.reserve(40);
    GiveBack(l.slots);
    EXPECT_EQ(l.freed, l.made);
    EXPECT_TRUE(l.slots.empty());
    EXPECT_EQ(l.slots.capacity(), 0u);
}
