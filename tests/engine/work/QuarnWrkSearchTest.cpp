/*
 * Checks the searches that find a work's events by number, count, time and measure, each test on a
 * fresh copy of the same small work. The builder halves what it is given, so a note put in at 960
 * with gate 480 is expected at 480 with gate 240. In the searches the kind argument is 1 for notes
 * only and 0 for events of any kind. Found events are compared by number, which keeps the
 * expectations readable and lets -1 stand for nothing found.
 */
#include "engine/work/QuarnWrk.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <string>

using namespace vxtest;

namespace {

// Numbers after building (time order across tracks):
//   0 n60 @0 gate 600, 1 n62 @480 gate 240, 2 cc @960, 3 n48 @960 (unselected track), 4 n64 @1920.
// The array has six entries; entry 5 is empty.
std::unique_ptr<CQuarnWrk> SearchWork()
{
    // This note shares time 960 with the controller and is numbered after it. Being unselected, it
    // separates searches over every track from those that skip unselected ones.
    SongPart other;
    other.events = {Note(1920, 48, 100, 960)};
    other.ch = 1;
    other.selected = 0;
    return WorkBuilder()
        .Part({Note(0, 60, 100, 1200), Note(960, 62, 100, 480), Cc(1920, 7, 100), Note(3840, 64, 100, 480)})
        .Part(other)
        .Build();
}

// The numbers of the events, -1 for none.
LONG No(const CQuarnWrkEvnt* e)
{
    return e ? static_cast<LONG>(e->GetEvntNo()) : -1;
}

std::string Numbers(const CQuarnWrkEvntList& list)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : list)
        s += (s.empty() ? "" : ",") + std::to_string(e->GetEvntNo());
    return s;
}

} // namespace

TEST(EventPositionSearch, NextAndPreviousByNumber)
{
    auto wrk = SearchWork();
    ASSERT_EQ(wrk->GetEvntPosArray()->size(), 6u);
    struct Case {
        const char* name;
        CQuarnWrkEvnt* found;
        LONG expected;
    };
    // A count is written unsigned (2u) and is followed by the kind. From 4, the second previous
    // event of a selected track passes over 3, counts 2 first and ends at 1.
    const Case cases[] = {
        {"next", wrk->GetNextEvntInEvntPosArray(0, 0), 1},
        {"next note of any track", wrk->GetNextEvntInEvntPosArray(1, 1), 3},
        {"next note of a selected track", wrk->GetWrkNextEvntInEvntPosArray(1, 1), 4},
        {"next event of a selected track", wrk->GetWrkNextEvntInEvntPosArray(1, 0), 2},
        {"previous note", wrk->GetPrevEvntInEvntPosArray(4, 1), 3},
        {"previous note of a selected track", wrk->GetWrkPrevEvntInEvntPosArray(4, 1), 1},
        {"next from the last event", wrk->GetNextEvntInEvntPosArray(4, 0), -1},
        {"previous from the count starts at the last entry", wrk->GetPrevEvntInEvntPosArray(6, 0), 4},
        {"previous from beyond the count", wrk->GetPrevEvntInEvntPosArray(7, 0), -1},
        {"previous from 0", wrk->GetPrevEvntInEvntPosArray(0, 0), -1},
        {"second next", wrk->GetNextEvntInEvntPosArray(0, 2u, 0), 2},
        {"n-th next at the array's count", wrk->GetNextEvntInEvntPosArray(0, 6u, 0), -1},
        {"0-th previous", wrk->GetPrevEvntInEvntPosArray(4, 0u, 0), -1},
        {"second previous of a selected track", wrk->GetWrkPrevEvntInEvntPosArray(4, 2u, 0), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(No(c.found), c.expected);
    }
    CQuarnWrkEvnt* out = nullptr;
    // The form with an out pointer returns 1 for a find and 0 for none, while the list forms
    // tested below return 0 for success.
    EXPECT_EQ(wrk->GetNextEvntInEvntPosArray(0, 1, &out), 1);
    EXPECT_EQ(No(out), 1);
    EXPECT_EQ(wrk->GetWrkNextEvntInEvntPosArray(4, 0, &out), 0);
}

TEST(EventPositionSearch, ListForms)
{
    auto wrk = SearchWork();
    CQuarnWrkEvntList list;
    EXPECT_EQ(wrk->GetNextEvntInEvntPosArray(0, 2, 1, &list), 0);
    EXPECT_EQ(Numbers(list), "1,3");
    list.RemoveAll();
    EXPECT_EQ(wrk->GetNextEvntInEvntPosArray(0, 5, 1, &list), 1) << "fewer than asked";
    // Asking for zero events is refused with 1, just like asking for more than there are.
    EXPECT_EQ(wrk->GetNextEvntInEvntPosArray(0, 0, 1, &list), 1);
    list.RemoveAll();
    EXPECT_EQ(wrk->GetLastEvntInEvntPosArray(2, 1, &list), 0);
    EXPECT_EQ(Numbers(list), "4,3") << "count forms of first/last take every track";
    list.RemoveAll();
    EXPECT_EQ(wrk->GetFirstEvntInEvntPosArray(3, 0, &list), 0);
    EXPECT_EQ(Numbers(list), "0,1,2");
    EXPECT_EQ(No(wrk->GetFirstEvntInEvntPosArray(1)), 0);
    EXPECT_EQ(No(wrk->GetLastEvntInEvntPosArray(1)), 4);

    list.RemoveAll();
    EXPECT_EQ(wrk->GetAreaWrkEvntInEvntPosArray(480, 960, 0, &list), 0);
    EXPECT_EQ(Numbers(list), "1,2") << "both bounds count; the unselected track does not";
    // Bounds in the wrong order are refused with 1, not swapped.
    EXPECT_EQ(wrk->GetAreaWrkEvntInEvntPosArray(960, 480, 0, &list), 1);
    list.RemoveAll();
    EXPECT_EQ(wrk->GetSameMeasWrkEvntInEvntPosArray(1, 1, &list), 0);
    EXPECT_EQ(Numbers(list), "0,1");
    // Event 3 is a note in measure 1 too, but its track is not selected, so it cannot serve as the
    // starting event.
    EXPECT_EQ(wrk->GetSameMeasWrkEvntInEvntPosArray(3, 1, &list), 1);
}

TEST(EventPositionSearch, MeasureWindows)
{
    auto wrk = SearchWork();
    EXPECT_EQ(No(wrk->GetFirstMeasEvntInEvntPosArray(LONGLONG{1920}, 1)), 4);
    EXPECT_EQ(No(wrk->GetFirstMeasEvntInEvntPosArray(LONGLONG{0}, 1)), 0);
    // Note 3 at 960 is later in the measure, yet note 1 is the answer because the unselected track
    // is skipped.
    EXPECT_EQ(No(wrk->GetLastMeasEvntInEvntPosArray(LONGLONG{100}, 1)), 1);
    EXPECT_EQ(No(wrk->GetLastMeasEvntInEvntPosArray(wrk->GetEvntInEvntPosArray(4, 1), 0)), 4);
    // Measure 1 shifted by 240 keeps its start at 0 and ends at 1679.
    EXPECT_EQ(No(wrk->GetFirstMeasEvntInEvntPosArray(0, 240, 1)), 0);
    EXPECT_EQ(No(wrk->GetLastMeasEvntInEvntPosArray(0, 240, 1)), 1);
    // Measure 2 shifted by 240 runs from 1680 to 3599.
    EXPECT_EQ(No(wrk->GetFirstMeasEvntInEvntPosArray(1920, 240, 1)), 4);
    EXPECT_EQ(No(wrk->GetLastMeasEvntInEvntPosArray(1920, 240, 0)), 4);
}

TEST(EventPositionSearch, RestsOverlapsAndTimes)
{
    auto wrk = SearchWork();
    LONGLONG rest = -1;
    // Note 1 ends at 480 + 240 = 720 and note 0 at 600, so the gaps to 1920 are 1200 and 1320.
    // Note 3 ends at 1440 and would give 480, but it is unselected.
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(4, &rest), 0);
    EXPECT_EQ(rest, 1200) << "the smallest gap to any earlier note of a selected track";
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(1, &rest), 0);
    EXPECT_EQ(rest, 0) << "the note before still sounds";
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(0, &rest), 0);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(2, &rest), 1) << "not a note";

    // Note 0 sounds until 600 and note 1 starts at 480, an overlap of 120, which must exceed the
    // minimum given.
    EXPECT_EQ(No(wrk->GetWrkPrevOverlapInEvntPosArray(1, 100)), 0);
    EXPECT_EQ(No(wrk->GetWrkPrevOverlapInEvntPosArray(1, 120)), -1) << "an overlap equal to the minimum does not count";
    EXPECT_EQ(No(wrk->GetWrkNextOverlapInEvntPosArray(0, 100)), 1);
    // A minimum of 0 finds nothing, although the two notes overlap by 120.
    EXPECT_EQ(No(wrk->GetWrkNextOverlapInEvntPosArray(0, 0)), -1);

    EXPECT_EQ(No(wrk->GetNextTimeInEvntPosArray(LONGLONG{480}, 0)), 2) << "an event at the time itself is passed";
    // Note 3 is on the unselected track and is still the answer expected here, so this time search
    // does not filter by selection.
    EXPECT_EQ(No(wrk->GetWrkNextTimeInEvntPosArray(LONGLONG{500}, 1)), 3);
    CQuarnWrkEvnt* out = nullptr;
    // Nothing lies later than 1920, so 0 comes back, as in the number search from the last event.
    EXPECT_EQ(wrk->GetNextTimeInEvntPosArray(ULONG{1920}, 0, &out), 0);
}
