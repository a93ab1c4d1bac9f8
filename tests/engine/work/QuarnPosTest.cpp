#include "engine/work/QuarnPos.h"

#include <gtest/gtest.h>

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
}
