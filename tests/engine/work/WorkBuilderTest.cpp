#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

using namespace vxtest;

TEST(WorkBuilder, TinySongBecomesWorkData)
{
    // Song ticks at 960 per quarter: 3/4 from the start, a note in measure 2.
    auto wrk = WorkBuilder()
                   .Master({TimeSig(0, 3, 4), Tempo(0, 600000)})
                   .Part({Note(2880, 67, 80, 960), Cc(0, 11, 90)}, 2, 1)
                   .Build();
    // Numbers run in time order over all tracks; an event that is not a note
    // goes before the events already numbered at its time.
    EXPECT_EQ(WorkText(*wrk), "TRK:0\nBLK:0\nw2:1/1/0, Beat, 480, 3\nw1:1/1/0, Tempo, 600000\n"
                              "TRK:1, ch3, port1\nBLK:0\nw0:1/1/0, Cc, 11, 90\nw3:2/1/0, Note, G3, 480, 80");
    EXPECT_EQ(wrk->GetMeasBlk(), wrk->Get(0)->Get(0));
    LONG bpm = 0, unused = 0;
    _WRK_EVNT tempo;
    tempo.Status = 0xFF;
    tempo.MetaType = 0x51;
    EXPECT_EQ(wrk->GetMeasBlk()->GetCondPos(tempo, 0, &bpm, &unused), 0);
    EXPECT_EQ(bpm, 100) << "the master's events are filed in its condition lists";
}
