#include "engine/work/QuarnPos.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

TEST(EventPositionEntry, KeysFollowTheWorkEventButAssignmentKeepsStoredKeys)
{
    CQuarnWrkEvnt note, cc;
    note.SetStatus(0x93);
    note.SetPost1(61);
    cc.SetStatus(0xB0);
    cc.SetPost1(7);

    CQuarnPos entry;
    EXPECT_EQ(entry.GetKeyHead(), 255);
    entry.SetWrkEvnt(&note);
    EXPECT_EQ(entry.GetKeyHead(), 61);
    EXPECT_EQ(entry.GetKeyTail(), 61);
    entry.SetWrkEvnt(&cc);
    EXPECT_EQ(entry.GetKeyHead(), 255);

    entry.SetWrkEvnt(&note);
    entry.SetKeyTail(63);
    CQuarnPos copy;
    copy = entry;
    EXPECT_EQ(copy.GetWrkEvnt(), &note);
    EXPECT_EQ(copy.GetKeyTail(), 63) << "assignment copies the stored keys, not the event's";

    // Storing positions and events together leaves the keys alone.
    copy.Set(nullptr, nullptr, nullptr, &cc, &cc);
    EXPECT_EQ(copy.GetKeyHead(), 61);
}

TEST(EventPositionEntry, HostEventCopies)
{
    CQuarnPos none;
    CQuarnPos target;
    target = none;
    EXPECT_EQ(target.Get(), nullptr) << "no copy is made from an entry without one";

    tagMPEVENT cc;
    cc.type = MP_EVENT_CONTROL;
    cc.flags = 4;
    cc.reserved = 7;
    cc.channel = 3;
    cc.time = 960;
    cc.timeFormat = MP_TIMEFORMAT_REFTIME;
    cc.length = 3;
    cc.data[0] = 0xB3;
    cc.data[1] = 11;
    cc.data[2] = 90;
    target.Set(&cc);
    ASSERT_NE(target.Get(), nullptr);
    EXPECT_EQ(target.Get()->channel, 3u);
    EXPECT_EQ(target.Get()->time, 960);
    EXPECT_EQ(target.Get()->timeFormat, MP_TIMEFORMAT_TICK);
    EXPECT_EQ(target.Get()->flags, 0u);
    EXPECT_EQ(target.Get()->reserved, 0u);
    EXPECT_EQ(target.Get()->data[2], 90);

    std::vector<uint8_t> bytes = {0xF0, 0x43, 0x10, 0xF7};
    tagMPEVENT sys;
    sys.type = MP_EVENT_SYSEX;
    sys.length = 4;
    sys.block = bytes.data();
    CQuarnPos source;
    source.Set(&sys);
    CQuarnPos copy(source);
    source.Set(&cc); // releases the source's data block
    bytes.assign(4, 0);
    ASSERT_NE(copy.Get(), nullptr);
    ASSERT_EQ(copy.Get()->length, 4u);
    ASSERT_NE(copy.Get()->block, nullptr);
    EXPECT_NE(copy.Get()->block, sys.block);
    EXPECT_EQ(copy.Get()->block[1], 0x43) << "each copy owns its own data block";

    // A record taken from an entry that already holds one, its own among
    // them: the bytes are those of the record given, whatever it replaces.
    std::vector<uint8_t> longer = {0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7};
    tagMPEVENT roland = sys;
    roland.length = 6;
    roland.block = longer.data();
    copy.Set(&roland);
    ASSERT_EQ(copy.Get()->length, 6u);
    EXPECT_EQ(copy.Get()->block[1], 0x41);
    EXPECT_EQ(copy.Get()->block[5], 0xF7);
    copy.Set(copy.Get());
    ASSERT_EQ(copy.Get()->length, 6u);
    EXPECT_EQ(copy.Get()->block[3], 0x42) << "an entry's own record is kept as it is";
    CQuarnPos other;
    other.Set(copy.Get());
    copy = source; // the control record, over the data block
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_EQ(copy.Get()->block, nullptr) << "a channel message carries no data block";
    EXPECT_EQ(copy.Get()->length, 3u);
    EXPECT_EQ(copy.Get()->data[1], 11);
    ASSERT_EQ(other.Get()->length, 6u);
    EXPECT_EQ(other.Get()->block[4], 0x12) << "the entry copied from keeps bytes of its own";
    EXPECT_EQ(source.Get()->block, nullptr);
}

// An entry names the event it stands for and the one it refers to, in the
// work's own array the same event under both names. Whatever it names and
// renames, deleting an event empties exactly the names that held it, and an
// entry deleted first leaves nothing behind in the events (the sanitizer
// build sees a dangling holder).
TEST(EventPositionEntry, DeletedEventsEmptyTheNamesThatHeldThem)
{
    enum Event { A, B, None };
    struct Case {
        const char* name;
        std::vector<std::pair<Event, Event>> named; // (event, reference) in turn
        Event deleted;
        Event wrkAfter, refAfter;
    };
    const Case cases[] = {
        {"one event under both names", {{A, A}}, A, None, None},
        {"both names, the other deleted", {{A, A}}, B, A, A},
        {"the reference renamed", {{A, A}, {A, B}}, A, None, B},
        {"the event renamed", {{A, A}, {B, A}}, A, B, None},
        {"two events, then one under both", {{A, B}, {B, B}}, A, B, B},
        {"two events, then one under both, it deleted", {{A, B}, {B, B}}, B, None, None},
        {"both names let go", {{A, A}, {None, None}}, A, None, None},
        {"named, let go, named again", {{A, A}, {None, None}, {A, B}}, A, None, B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_unique<CQuarnWrkEvnt>();
        auto b = std::make_unique<CQuarnWrkEvnt>();
        const auto at = [&](Event e) { return e == A ? a.get() : e == B ? b.get() : nullptr; };
        CQuarnPos entry;
        for (const auto& [wrk, ref] : c.named)
            entry.Set(nullptr, nullptr, nullptr, at(wrk), at(ref));
        const CQuarnWrkEvnt* kept[] = {a.get(), b.get(), nullptr};
        (c.deleted == A ? a : b).reset();
        EXPECT_EQ(entry.GetWrkEvnt(), kept[c.wrkAfter]);
        EXPECT_EQ(entry.GetRefWrkEvnt(), kept[c.refAfter]);
    }
}

namespace {

// A holder that counts the times it is told its event went.
struct CountForgets : CQuarnWrkEvntLink {
    void ForgetWrkEvnt(CQuarnWrkEvnt*) override { ++told; }
    int told = 0;
};

} // namespace

// Deleted before its event, an entry holding it under both names is no
// holder of it any more, and a holder that came after it moves up.
TEST(EventPositionEntry, AnEntryDeletedFirstLeavesItsEventsOtherHolders)
{
    CountForgets before, after;
    auto e = std::make_unique<CQuarnWrkEvnt>();
    e->AttachLink(&before);
    auto entry = std::make_unique<CQuarnPos>(e.get(), e.get());
    e->AttachLink(&after);
    entry.reset();
    e->DetachLink(&before);
    e.reset();
    EXPECT_EQ(before.told, 0);
    EXPECT_EQ(after.told, 1);
}
