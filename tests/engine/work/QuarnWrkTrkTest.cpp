/*
 * Checks the numbers, names and times a fresh track reports, how blocks are numbered within a
 * track, how copying track 0 affects the work's measure block, and the description line a track
 * gives. Blocks come from NewBlk and are read back by number or by index.
 */
#include "engine/work/QuarnWrk.h"

#include <gtest/gtest.h>

TEST(WorkTrack, NewTrackState)
{
    CQuarnWrkTrk trk(nullptr, 3, 9, 1);
    EXPECT_EQ(trk.GetTrkNo(), 3u);
    EXPECT_EQ(trk.GetOrigTrkNo(), 3u);
    EXPECT_EQ(trk.GetMidiTrkNo(), 3u);
    EXPECT_EQ(trk.GetOrigCh(), 9u);
    EXPECT_EQ(trk.GetOrigPort(), 1u);
    EXPECT_EQ(trk.GetSelTrk(), 0);
    EXPECT_EQ(trk.GetTrkAttr(), 0);
    EXPECT_EQ(trk.GetOrgTrkID(), 0u);
    EXPECT_EQ(trk.GetSeqTrkNo(), -1);
    EXPECT_TRUE(trk.GetTrkName().empty());
    EXPECT_EQ(trk.GetStartTime(), CQuarnWrkBlk::kNoTime);
    EXPECT_EQ(trk.GetEndTime(), 0);
}

TEST(WorkTrack, NewBlockTakesTheLowestFreeNumber)
{
    CQuarnWrk wrk;
    CQuarnWrkTrk* trk = wrk.NewTrk(0);
    for (int i = 0; i < 4; ++i)
        trk->NewBlk();
    // Leaves the numbers 0, 1 and 3 in use. A number taken from the count of three would collide
    // with block 3, so the gap at 2 has to be filled.
    trk->Remove(trk->Get(DWORD{2}), nullptr);
    EXPECT_EQ(trk->NewBlk()->GetBlkNo(), 2u);
    while (trk->GetCount() < 32)
        ASSERT_NE(trk->NewBlk(), nullptr);
    EXPECT_EQ(trk->NewBlk(), nullptr) << "32 blocks use every number";
    EXPECT_EQ(trk->Get(DWORD{31})->GetBlkNo(), 31u);
}

TEST(WorkTrack, CopyingTrackZeroSetsTheMeasureBlockOnlyOnce)
{
    CQuarnWrk src;
    src.NewTrk(0)->NewBlk();
    CQuarnWrk empty;
    empty = src;
    ASSERT_NE(empty.GetMeasBlk(), nullptr);
    EXPECT_EQ(empty.GetMeasBlk(), empty.Get(0)->Get(0));

    CQuarnWrk other;
    CQuarnWrkBlk* existing = other.NewTrk(0)->NewBlk();
    other.SetMeasBlk(existing);
    CQuarnWrkTrk* copy = other.NewTrk(0);
    // The copy must carry number 0 to meet the track-zero case.
    copy->SetTrkNo(0);
    *copy = *src.Get(0);
    EXPECT_EQ(other.GetMeasBlk(), existing);
}

TEST(WorkTrack, TrackLines)
{
    struct Case {
        DWORD no, ch, port;
        const char* line;
    };
    // Channels are stored from 0 and printed from 1, so 9 reads ch10, while ports print as stored.
    const Case cases[] = {
        {3, 9, 1, "TRK:3, ch10, port1"},
        {3, CQuarnWrkTrk::kNoCh, CQuarnWrkTrk::kNoPort, "TRK:3"},
        {0, 0, CQuarnWrkTrk::kNoPort, "TRK:0, ch1"},
        {5, 0xFFFFFFFF, 0, "TRK:5, port0"},
    };
    for (const auto& c : cases) {
        CQuarnWrkTrk trk(nullptr, c.no, c.ch, c.port);
        CExStringList lines;
        EXPECT_EQ(trk.GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0), 0);
        EXPECT_EQ(lines, (CExStringList{c.line}));
    }
}
