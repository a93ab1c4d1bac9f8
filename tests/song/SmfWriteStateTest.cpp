// The writer's queue of parts waiting to be written: whatever the mix of
// stacked note offs (near and beyond the ring's reach) and other parts, they
// come out in writing order, the earliest time first and, at one time, the
// highest rank first.

#include "platform/Random15.h"
#include "song/SmfWriteState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using smfwrite::PendingPart;
using smfwrite::PendingParts;

std::string Describe(int64_t time, LONG length, BYTE status, BYTE d0, BYTE d1, BYTE d2)
{
    return std::to_string(time) + "/" + std::to_string(length) + "/" +
           std::to_string(status) + "." + std::to_string(d0) + "." + std::to_string(d1) + "." + std::to_string(d2);
}

// Both queues side by side: the reference finds the first in writing order
// by a search.
struct Queues {
    PendingParts parts;
    std::vector<PendingPart> reference;

    void AddStacked(int64_t now, int64_t time, uint64_t rank, BYTE key, BYTE velocity)
    {
        parts.AddStacked(now, time, rank, 0x82, key, velocity);
        reference.push_back({time, rank, 0, 0x82, {key, velocity, 0}});
    }
    void Add(int64_t time, uint64_t rank, LONG length, BYTE key, BYTE velocity)
    {
        parts.Add(time, rank, length, 0x91, key, velocity, 7);
        reference.push_back({time, rank, length, 0x91, {key, velocity, 7}});
    }
    // Takes out what is due up to upTo from both and compares; after each
    // part taken, added(time) may add more, as a compound note's note adds
    // its note off.
    template <class F>
    void TakeDue(int64_t upTo, F&& added)
    {
        while (!parts.Empty() && parts.NextTime() <= upTo) {
            ASSERT_FALSE(reference.empty());
            auto first = std::min_element(reference.begin(), reference.end(),
                                          [](const PendingPart& a, const PendingPart& b) { return Later(b, a); });
            const std::string expected = Describe(first->time, first->length, first->status, first->data[0],
                                                  first->data[1], first->data[2]);
            reference.erase(first);
            int64_t time = 0;
            LONG length = 0;
            BYTE status = 0, d0 = 0, d1 = 0, d2 = 0;
            parts.Take(time, length, status, d0, d1, d2);
            ASSERT_EQ(Describe(time, length, status, d0, d1, d2), expected);
            added(time);
        }
        for (const PendingPart& p : reference)
            ASSERT_GT(p.time, upTo);
    }
};

struct Mix {
    const char* name;
    int maxLength; // note offs up to this far on; beyond Window some go to the heap
    int otherPercent; // parts added in any order
};

TEST(SmfWriteStateTest, PartsComeOutInWritingOrder)
{
    const Mix mixes[] = {
        {"note offs near", 300, 0},
        {"note offs of many ticks at one", 4, 0},
        {"note offs near and far", 3 * int(PendingParts::Window), 0},
        {"note offs ending exactly at the ring's reach", int(PendingParts::Window) + 1, 0},
        {"with other parts", 40, 30},
        {"far with other parts", 2 * int(PendingParts::Window), 20},
    };
    for (const Mix& mix : mixes) {
        SCOPED_TRACE(mix.name);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(seed);
            Random15 random(seed);
            Queues q;
            int64_t now = 0;
            uint64_t stackedRank = uint64_t(3) << 56;
            uint64_t otherRank = 0;
            auto stackedTime = [&](int64_t from) { return from + 1 + int64_t(random.Next() * 7 % mix.maxLength); };
            // Now and then a part taken out adds a note off of its own,
            // while parts of its tick may still wait.
            auto added = [&](int64_t time) {
                if (random.Next() % 8 == 0)
                    q.AddStacked(time, stackedTime(time), stackedRank++, BYTE(random.Next() % 128), 1);
            };
            for (int i = 0; i < 600; ++i) {
                now += random.Next() % 4 == 0 ? int64_t(random.Next() % 200) : int64_t(random.Next() % 3);
                q.TakeDue(now, added);
                const BYTE key = BYTE(random.Next() % 128);
                const BYTE velocity = BYTE(random.Next() % 128);
                if (int(random.Next() % 100) < mix.otherPercent) {
                    // Ranks of other parts fall on either side of the stacked ones.
                    const uint64_t rank = (uint64_t(random.Next() % 2 ? 4 : 2) << 56) | otherRank++;
                    q.Add(now + int64_t(random.Next() % 12), rank, LONG(random.Next() % 50), key, velocity);
                } else {
                    q.AddStacked(now, stackedTime(now), stackedRank++, key, velocity);
                }
                int64_t earliest = INT64_MAX;
                for (const PendingPart& p : q.reference)
                    earliest = std::min(earliest, p.time);
                ASSERT_EQ(q.parts.NextTime(), earliest);
            }
            q.TakeDue(INT64_MAX, [](int64_t) {});
            EXPECT_TRUE(q.parts.Empty());
            EXPECT_TRUE(q.reference.empty());
        }
    }
}

// The tick the ring has just reached and the one a whole reach on share a
// place in it: a part added there while parts of the first still wait must
// not go before them.
TEST(SmfWriteStateTest, APartAWholeReachOnWaitsForThePartsOfTheTickBeingTaken)
{
    constexpr int64_t Window = int64_t(PendingParts::Window);
    for (const int64_t on : {Window - 1, Window, Window + 1}) {
        SCOPED_TRACE(on);
        PendingParts parts;
        parts.AddStacked(0, 10, 1, 0x80, 60, 0);
        parts.AddStacked(0, 10, 2, 0x80, 61, 0);
        std::vector<std::string> got;
        auto take = [&] {
            int64_t time = 0;
            LONG length = 0;
            BYTE status = 0, d0 = 0, d1 = 0, d2 = 0;
            parts.Take(time, length, status, d0, d1, d2);
            got.push_back(Describe(time, length, status, d0, d1, d2));
        };
        take();
        parts.AddStacked(10, 10 + on, 3, 0x80, 62, 0);
        take();
        take();
        EXPECT_TRUE(parts.Empty());
        EXPECT_EQ(got, (std::vector<std::string>{"10/0/128.61.0.0", "10/0/128.60.0.0",
                                                 std::to_string(10 + on) + "/0/128.62.0.0"}));
    }
}

// A write that stops with parts waiting leaves them behind; the next write
// starts from an empty queue.
TEST(SmfWriteStateTest, ClearForgetsWhatWaited)
{
    PendingParts parts;
    parts.AddStacked(0, 10, 1, 0x80, 60, 0);
    parts.AddStacked(0, 5000, 2, 0x80, 61, 0);
    parts.Add(3, 3, 0, 0xB0, 32, 1);
    parts.Clear();
    EXPECT_TRUE(parts.Empty());
    EXPECT_EQ(parts.NextTime(), INT64_MAX);
    parts.AddStacked(20, 30, 1, 0x80, 62, 0);
    int64_t time = 0;
    LONG length = 0;
    BYTE status = 0, d0 = 0, d1 = 0, d2 = 0;
    parts.Take(time, length, status, d0, d1, d2);
    EXPECT_EQ(time, 30);
    EXPECT_EQ(d0, 62);
    EXPECT_TRUE(parts.Empty());
}

} // namespace
