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

std::string Describe(int64_t time, LONG length, uint32_t message)
{
    return std::to_string(time) + "/" + std::to_string(length) + "/" + std::to_string(message);
}

// Both queues side by side: the reference finds the first in writing order
// by a search.
struct Queues {
    PendingParts parts;
    std::vector<PendingPart> reference;
    // Stacked parts taken out a tick at a time, as the writer does.
    bool wholeTicks = false;

    void AddStacked(int64_t now, int64_t time, uint64_t rank, uint32_t message)
    {
        parts.AddStacked(now, time, rank, message);
        reference.push_back({time, rank, 0, message});
    }
    void Add(int64_t time, uint64_t rank, LONG length, uint32_t message)
    {
        parts.Add(time, rank, length, message);
        reference.push_back({time, rank, length, message});
    }
    // Takes out what is due up to upTo from both and compares; after each
    // part taken, added(time) may add more, as a compound note's note adds
    // its note off.
    template <class F>
    void TakeDue(int64_t upTo, F&& added)
    {
        while (!parts.Empty() && parts.NextTime() <= upTo) {
            std::vector<std::string> got;
            int64_t time = 0;
            if (wholeTicks && parts.StackedFirst()) {
                ASSERT_TRUE(parts.TakeStackedTick([&](int64_t at, uint32_t message) {
                    time = at;
                    got.push_back(Describe(at, 0, message));
                    return true;
                }));
            } else {
                LONG length = 0;
                uint32_t message = 0;
                parts.Take(time, length, message);
                got.push_back(Describe(time, length, message));
            }
            for (const std::string& part : got) {
                ASSERT_FALSE(reference.empty());
                auto first = std::min_element(reference.begin(), reference.end(),
                                              [](const PendingPart& a, const PendingPart& b) { return Later(b, a); });
                ASSERT_EQ(part, Describe(first->time, first->length, first->message));
                reference.erase(first);
            }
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
        for (const bool wholeTicks : {false, true}) {
            SCOPED_TRACE(wholeTicks ? "whole ticks" : "one by one");
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE(seed);
                Random15 random(seed);
                Queues q;
                q.wholeTicks = wholeTicks;
                int64_t now = 0;
                uint64_t stackedRank = uint64_t(3) << 56;
                uint64_t otherRank = 0;
                auto stackedTime = [&](int64_t from) { return from + 1 + int64_t(random.Next() * 7 % mix.maxLength); };
                // Now and then a part taken out adds a note off of its own,
                // while parts of its tick may still wait.
                auto added = [&](int64_t time) {
                    if (random.Next() % 8 == 0)
                        q.AddStacked(time, stackedTime(time), stackedRank++, random.Next());
                };
                for (int i = 0; i < 600; ++i) {
                    now += random.Next() % 4 == 0 ? int64_t(random.Next() % 200) : int64_t(random.Next() % 3);
                    q.TakeDue(now, added);
                    const uint32_t message = uint32_t(random.Next()) << 16 | random.Next();
                    if (int(random.Next() % 100) < mix.otherPercent) {
                        // Ranks of other parts fall on either side of the stacked ones.
                        const uint64_t rank = (uint64_t(random.Next() % 2 ? 4 : 2) << 56) | otherRank++;
                        q.Add(now + int64_t(random.Next() % 12), rank, LONG(random.Next() % 50), message);
                    } else {
                        q.AddStacked(now, stackedTime(now), stackedRank++, message);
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
        parts.AddStacked(0, 10, 1, 0x3C80);
        parts.AddStacked(0, 10, 2, 0x3D80);
        std::vector<std::string> got;
        auto take = [&] {
            int64_t time = 0;
            LONG length = 0;
            uint32_t message = 0;
            parts.Take(time, length, message);
            got.push_back(Describe(time, length, message));
        };
        take();
        parts.AddStacked(10, 10 + on, 3, 0x3E80);
        take();
        take();
        EXPECT_TRUE(parts.Empty());
        EXPECT_EQ(got, (std::vector<std::string>{"10/0/15744", "10/0/15488", std::to_string(10 + on) + "/0/16000"}));
    }
}

// A tick taken whole stops at the first part that cannot be written, and the
// next write starts from an empty queue all the same.
TEST(SmfWriteStateTest, ATickTakenWholeStopsWhereWritingFails)
{
    PendingParts parts;
    for (uint64_t rank = 1; rank <= 3; ++rank)
        parts.AddStacked(0, 10, rank, uint32_t(0x3C80 + rank));
    parts.AddStacked(0, 12, 4, 0x4080);
    std::vector<uint32_t> written;
    EXPECT_FALSE(parts.TakeStackedTick([&](int64_t time, uint32_t message) {
        EXPECT_EQ(time, 10);
        written.push_back(message);
        return written.size() < 2;
    }));
    EXPECT_EQ(written, (std::vector<uint32_t>{0x3C83, 0x3C82}));
    parts.Clear();
    EXPECT_TRUE(parts.Empty());
    parts.AddStacked(20, 30, 5, 0x3E80);
    parts.AddStacked(20, 30, 6, 0x3F80);
    written.clear();
    EXPECT_TRUE(parts.TakeStackedTick([&](int64_t, uint32_t message) {
        written.push_back(message);
        return true;
    }));
    EXPECT_EQ(written, (std::vector<uint32_t>{0x3F80, 0x3E80}));
    EXPECT_TRUE(parts.Empty());
    EXPECT_EQ(parts.NextTime(), INT64_MAX);
}

// A part of the heap ranked between the stacked parts of its tick goes
// between them: the tick is then not taken whole.
TEST(SmfWriteStateTest, APartOfTheHeapRankedBetweenATicksStackedPartsGoesBetween)
{
    PendingParts parts;
    parts.AddStacked(0, 10, 1, 0x3C80);
    parts.AddStacked(0, 10, 3, 0x3E80);
    parts.Add(10, 2, 0, 0x0120B0);
    std::vector<uint32_t> written;
    while (!parts.Empty()) {
        if (parts.StackedFirst()) {
            ASSERT_TRUE(parts.TakeStackedTick([&](int64_t, uint32_t message) {
                written.push_back(message);
                return true;
            }));
        } else {
            int64_t time = 0;
            LONG length = 0;
            uint32_t message = 0;
            parts.Take(time, length, message);
            written.push_back(message);
        }
    }
    EXPECT_EQ(written, (std::vector<uint32_t>{0x3E80, 0x0120B0, 0x3C80}));
}

// A write that stops with parts waiting leaves them behind; the next write
// starts from an empty queue.
TEST(SmfWriteStateTest, ClearForgetsWhatWaited)
{
    PendingParts parts;
    parts.AddStacked(0, 10, 1, 0x3C80);
    parts.AddStacked(0, 5000, 2, 0x3D80);
    parts.Add(3, 3, 0, 0x0120B0);
    parts.Clear();
    EXPECT_TRUE(parts.Empty());
    EXPECT_EQ(parts.NextTime(), INT64_MAX);
    parts.AddStacked(20, 30, 1, 0x3E80);
    int64_t time = 0;
    LONG length = 0;
    uint32_t message = 0;
    parts.Take(time, length, message);
    EXPECT_EQ(time, 30);
    EXPECT_EQ(message, 0x3E80u);
    EXPECT_TRUE(parts.Empty());
}

} // namespace
