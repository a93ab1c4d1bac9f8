/*
 * Builds a master and a part track out of song events, turns them into a work and checks that
 * times and lengths are halved. The two helpers must run in order: a block is first put into its
 * track, then events are added to that block.
 */
#include "tests/support/SongWorkBuilder.h"

#include <gtest/gtest.h>

namespace {

void add(CBlock& block, DWORD type, LONG time, std::vector<BYTE> data, LONG length = 0, DWORD channel = 0)
{
    SongEventRecord r;
    r.time = time;
    r.type = type;
    r.channel = channel;
    // Meta and SysEx events carry their bytes through a pointer into data, which stays valid until
    // this function returns; the length argument is ignored for them. Other types hold at most
    // four bytes, and further ones are dropped.
    if (type == EventType::Meta || type == EventType::SysEx) {
        r.size = static_cast<DWORD>(data.size());
        r.block = data.data();
    } else {
        for (size_t i = 0; i < data.size() && i < 4; ++i)
            r.data[i] = data[i];
        r.length = length;
    }
    std::unique_ptr<CSongEvent> ev;
    ASSERT_TRUE(block.NewEvent(ev));
    ASSERT_TRUE(ev->SetData(r));
    ASSERT_NE(block.InsertEvent(ev), nullptr);
}

CBlock& blockOf(CTrack& track)
{
    std::unique_ptr<CBlock> block;
    EXPECT_TRUE(track.NewBlock(block));
    // The plain pointer is taken before the insert, which may empty the unique_ptr.
    CBlock* raw = block.get();
    track.InsertBlock(block);
    return *raw;
}

TEST(SongWorkBuilder, MakesAWorkFromSongTracksAtHalfTheTicks)
{
    CTrack master, part;
    CBlock& m = blockOf(master);
    add(m, EventType::Meta, 0, {0x58, 3, 2, 24, 8}); // 3/4
    add(m, EventType::Meta, 0, {0x51, 0x07, 0xA1, 0x20});
    CBlock& p = blockOf(part);
    add(p, EventType::Note, 0, {60, 100}, 960, 2);
    add(p, EventType::ControlChange, 960, {7, 90}, 0, 2);
    add(p, EventType::Note, 2880, {64, 80}, 480, 2);
    TrackRecord rec = part.GetRecord();
    rec.channel = 2;
    part.SetInfo(rec, FALSE);

    auto wrk = vxtest::WorkFromSongTracks(master, part);
    ASSERT_TRUE(wrk);
    std::vector<std::pair<LONGLONG, LONGLONG>> notes;
    CQuarnWrkEvnt* second = nullptr;
    for (CQuarnWrkEvnt* e = wrk->GetFirstEvntInEvntPosArray(1); e; e = wrk->GetNextEvntInEvntPosArray(e->GetEvntNo(), 1)) {
        // The mask removes the channel digit, so the controller on the same track is visited but
        // not collected.
        if ((e->GetStatus() & 0xF0) == 0x90) {
            notes.push_back({e->GetTime(), e->GetGateTime()});
            if (e->GetTime() == 1440)
                second = e;
        }
    }
    EXPECT_EQ(notes, (std::vector<std::pair<LONGLONG, LONGLONG>>{{0, 480}, {1440, 240}}));
    // 2880 song ticks in 3/4 are the second measure's first beat.
    ASSERT_TRUE(second);
    ULONG meas = 0, beat = 0, tick = 0;
    second->GetMeas(&meas, &beat, &tick);
    // A 3/4 measure has 3 * 480 = 1440 work ticks, so time 1440 opens measure 2. Measures and
    // beats count from 1, ticks from 0.
    EXPECT_EQ(meas, 2u);
    EXPECT_EQ(beat, 1u);
    EXPECT_EQ(tick, 0u);
}

} // namespace
