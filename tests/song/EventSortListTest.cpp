/*
 * Checks where a time-ordered list puts a new song event, searching forward from a given position
 * or back from the tail. Each test tags its events and compares the whole list as a string of
 * time/tag pairs, so a wrong place among equal times shows. The position handed to the forward
 * inserts is read back too, because a successful search moves it.
 */
#include "song/EventSortList.h"

#include "SmfTestSupport.h"

#include <gtest/gtest.h>

using namespace smftest;

namespace {

// Times with a tag in data byte 1 so that equal times can be told apart.
void Fill(CEventSortList& list, std::vector<std::pair<LONG, BYTE>> events)
{
    for (auto [time, tag] : events)
        list.AddTail(Short(EventType::ControlChange, time, 0, {0, tag}));
}

std::string SortOrder(const CEventSortList& list)
{
    std::string s;
    for (const CSongEvent* e : list)
        s += FormatC("%d/%d ", e->GetTime(), e->GetDataByte(1));
    return s;
}

TEST(EventSortListTest, InsertsBeforeOrAfterEventsOfEqualTime)
{
    CEventSortList list;
    Fill(list, {{0, 1}, {10, 2}, {10, 3}, {20, 4}});
    POSITION from = list.GetHeadPosition();
    list.InsertAtTimeLast(Short(EventType::ControlChange, 10, 0, {0, 9}), from);
    EXPECT_EQ(SortOrder(list), "0/1 10/2 10/3 10/9 20/4 ");
    EXPECT_EQ(list.GetAt(from)->GetDataByte(1), 4); // the event it went before

    // The last insert left from on the event at 20; without going back to the head the search
    // would start behind the events at 10.
    from = list.GetHeadPosition();
    const POSITION added = list.InsertAtTimeFirst(Short(EventType::ControlChange, 10, 0, {0, 8}), from);
    EXPECT_EQ(SortOrder(list), "0/1 10/8 10/2 10/3 10/9 20/4 ");
    EXPECT_EQ(list.GetAt(added)->GetDataByte(1), 8);
    EXPECT_EQ(list.GetAt(from)->GetDataByte(1), 2);
}

TEST(EventSortListTest, AppendsWhenNothingIsLaterOrNoStartIsGiven)
{
    CEventSortList list;
    Fill(list, {{0, 1}, {10, 2}});
    POSITION none = nullptr;
    // A null start puts time 0 behind time 10, so the list is out of order from here on.
    list.InsertAtTimeFirst(Short(EventType::ControlChange, 0, 0, {0, 7}), none);
    EXPECT_EQ(none, nullptr);
    POSITION from = list.GetHeadPosition();
    list.InsertAtTimeLast(Short(EventType::ControlChange, 30, 0, {0, 8}), from);
    EXPECT_EQ(list.GetAt(from)->GetDataByte(1), 1); // unchanged
    list.AddAtTimeFromTail(Short(EventType::ControlChange, 5, 0, {0, 9}));
    list.AddAtTimeFromTail(Short(EventType::ControlChange, -1, 0, {0, 6}));
    // The search from the tail stops at the first event not later.
    EXPECT_EQ(SortOrder(list), "-1/6 0/1 10/2 0/7 5/9 30/8 ");
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
