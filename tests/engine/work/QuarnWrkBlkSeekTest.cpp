/*
 * Checks that a block's searches stay right while its events are added, retimed, moved and
 * removed. The seek tests compare with fixed event numbers; the later ones build a small block,
 * apply one edit from a table and compare with a reference function that reads the list from its
 * head. The edits go through the block, through an event already in it, or straight to the list,
 * since what the block remembers must survive or be dropped accordingly. Searches run before the
 * edit as well, so that there is something remembered to go stale.
 */
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Block {
    CQuarnWrk wrk;
    CQuarnWrkTrk* trk = wrk.NewTrk(0);
    CQuarnWrkBlk* blk = trk->NewBlk();

    // Control changes numbered by their controller, at the times.
    explicit Block(std::initializer_list<LONGLONG> times)
    {
        BYTE no = 0;
        for (LONGLONG t : times) {
            std::unique_ptr<CQuarnWrkEvnt> e;
            CQuarnWrkUtil::CreateWrkEvnt(blk, &e);
            e->SetStatus(0xB0);
            e->SetPost1(no++);
            e->SetTime(t, 0);
            // Sort places by time, so the time is set first. Of two events at one time the later
            // inserted goes behind: the times 0, 10, 10 give controllers 0, 1, 2, and a search for
            // 10 finds 2.
            blk->Sort(std::move(e), 1);
        }
    }
    // The controller of the event SeekTime finds, -1 for none.
    int Seek(LONGLONG t) const
    {
        const POSITION pos = blk->SeekTime(t);
        return pos ? blk->GetEvntList()->GetAt(pos)->GetPost1() : -1;
    }
};

} // namespace

TEST(WorkBlockSeek, FindsTheLastEventAtOrBeforeTheTimeWhereverTheLastSearchEnded)
{
    // The events are numbered 0 to 4 in list order. A search for 25 finds event 3 at time 20, 9
    // falls back to event 0, and -1 lies before the head and finds none.
    Block b({0, 10, 10, 20, 30});
    struct Step {
        LONGLONG time;
        int found;
    };
    // Forward, backward, past both ends, in one run.
    const Step steps[] = {{25, 3}, {10, 2}, {9, 0}, {30, 4}, {99, 4}, {-1, -1}, {0, 0}, {20, 3}, {5, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        EXPECT_EQ(b.Seek(s.time), s.found);
    }
    EXPECT_EQ(Block({}).Seek(0), -1);
}

TEST(WorkBlockSeek, EventsTakenOutOfTheBlockAreNotWhereASearchStarts)
{
    Block b({0, 10, 20, 30});
    ASSERT_EQ(b.Seek(20), 2);
    // The event the last search ended on is deleted.
    CQuarnWrkUtil::DelEvnt(b.blk->GetEvntList()->GetAt(b.blk->SeekTime(20)));
    // Controllers 0, 1 and 3 are left at 0, 10 and 30, so 25 falls back to 1.
    EXPECT_EQ(b.Seek(25), 1);
    // ... taken out and kept.
    std::unique_ptr<CQuarnWrkEvnt> kept = b.blk->Remove(b.blk->SeekTime(25));
    EXPECT_EQ(b.Seek(30), 3);
    EXPECT_EQ(b.Seek(15), 0);
    // ... all of them taken out.
    ASSERT_EQ(b.Seek(30), 3);
    CQuarnWrkEvntOwnList all = b.blk->RemoveAll();
    EXPECT_EQ(b.Seek(30), -1);
    // The kept event is controller 1 at time 10, now the block's only one.
    b.blk->AddTail(std::move(kept), 0);
    EXPECT_EQ(b.Seek(30), 1);
}

namespace {

// A block of controller events and notes made through the block, as the
// rule sets make them. Events are named by their time and controller.
struct OrderBlock {
    CQuarnWrk wrk;
    CQuarnWrkTrk* trk = wrk.NewTrk(0);
    CQuarnWrkBlk* blk = trk->NewBlk();
    CQuarnWrkEvntOwnList* list = blk->GetEvntList();

    OrderBlock()
    {
        for (auto [t, status, p1, p2] : std::initializer_list<std::array<int, 4>>{
                 {0, 0xB0, 7, 10}, {100, 0xB0, 11, 20}, {200, 0xB0, 7, 30}, {200, 0x90, 60, 90},
                 {300, 0xB0, 7, 40}, {400, 0xB0, 11, 50}, {500, 0x90, 62, 90}})
            blk->Sort(Make(t, BYTE(status), BYTE(p1), BYTE(p2)), 1);
    }
    std::unique_ptr<CQuarnWrkEvnt> Make(LONGLONG t, BYTE status, BYTE p1, BYTE p2)
    {
        std::unique_ptr<CQuarnWrkEvnt> e;
        CQuarnWrkUtil::CreateWrkEvnt(blk, &e);
        e->SetStatus(status);
        e->SetPost1(p1);
        e->SetPost2(p2);
        e->SetTime(t, 0);
        return e;
    }
    std::unique_ptr<CQuarnWrkEvnt> Cc(LONGLONG t, BYTE cc, BYTE value) { return Make(t, 0xB0, cc, value); }
    // Matches time and first data byte whatever the status, so At(200, 60) gives the note and
    // At(200, 7) the controller at the same time. The first match in list order wins, and null
    // means none.
    CQuarnWrkEvnt* At(LONGLONG t, BYTE p1) const
    {
        for (CQuarnWrkEvnt* e : *list)
            if (e->GetTime() == t && e->GetPost1() == p1)
                return e;
        return nullptr;
    }
    // A search that walks the whole list makes the block look its order
    // over; whether it now knows it.
    bool LookOver() const
    {
        CQuarnWrkUtil::GetFrontContVal(list, 10000, 7);
        return blk->KnowsTimeOrder();
    }
    // Equal times count as in order, and so does an empty list.
    bool Sorted() const
    {
        const CQuarnWrkEvnt* prev = nullptr;
        for (const CQuarnWrkEvnt* e : *list) {
            if (prev && e->GetTime() < prev->GetTime())
                return false;
            prev = e;
        }
        return true;
    }
    std::string Dump() const
    {
        std::string s;
        for (const CQuarnWrkEvnt* e : *list)
            s += std::to_string(e->GetTime()) + ":" + std::to_string(e->GetPost1()) + "=" +
                 std::to_string(e->GetPost2()) + " ";
        return s;
    }
};

// The controller's value as a walk from the head finds it: the last of its
// events before the first event at or after the time, else the default.
int WalkValue(const CQuarnWrkEvntOwnList& list, LONGLONG time, BYTE cc)
{
    int value = cc == 7 ? 100 : 127;
    for (const CQuarnWrkEvnt* e : list) {
        // Events at the time itself don't count: with controller 7 at 0 = 10 and at 200 = 30, time
        // 200 gives 10 and time 201 gives 30. The stop applies to events of any kind, so one out
        // of place hides what follows it.
        if (e->GetTime() >= time)
            break;
        if (e->GetStatus() == 0xB0 && e->GetPost1() == cc)
            value = e->GetPost2();
    }
    return value;
}

// The list's dump after a walk from the head deleted the controller's
// events of from..to, stopping at the first event after `to`.
std::string WalkDelete(const OrderBlock& b, LONGLONG from, LONGLONG to, BYTE cc)
{
    std::string s;
    // Stays set once an event after the range is met. In a reversed list the head at 500 ends a
    // range of 250..400 at once, so the event at 300 stays though its time lies in the range.
    bool past = false;
    for (const CQuarnWrkEvnt* e : *b.list) {
        past = past || e->GetTime() > to;
        if (!past && e->GetTime() >= from && e->GetStatus() == 0xB0 && e->GetPost1() == cc)
            continue;
        s += std::to_string(e->GetTime()) + ":" + std::to_string(e->GetPost1()) + "=" +
             std::to_string(e->GetPost2()) + " ";
    }
    return s;
}

} // namespace

TEST(WorkBlockOrder, SearchesFromTheSeekAnswerAsWalksFromTheHeadAfterEveryKindOfEdit)
{
    struct Case {
        const char* name;
        std::function<void(OrderBlock&)> edit;
        bool known; // whether the block still knows its order without a look over it
    };
    // False means only that the block can't vouch for the order, not that the order is wrong:
    // appending 900 straight to the list keeps it sorted, yet the block didn't see it happen.
    const Case cases[] = {
        {"insert in time order", [](OrderBlock& b) { b.blk->Sort(b.Cc(250, 7, 45), 1); }, true},
        {"insert before its time's events", [](OrderBlock& b) { b.blk->SortBefore(b.Cc(200, 7, 35), 1); }, true},
        {"insert out of place",
         [](OrderBlock& b) { b.blk->InsertAfter(b.blk->GetHeadPos(), b.Cc(350, 7, 99), 1); }, false},
        {"append in order", [](OrderBlock& b) { b.blk->AddTail(b.Cc(600, 11, 60), 1); }, true},
        {"append out of place", [](OrderBlock& b) { b.blk->AddTail(b.Cc(450, 7, 99), 1); }, false},
        {"put at the head out of place", [](OrderBlock& b) { b.blk->AddHead(b.Cc(250, 7, 99), 1); }, false},
        {"insert before a later event", [](OrderBlock& b) { b.blk->InsertBefore(b.At(400, 11)->GetPosEvnt(), b.Cc(350, 7, 45), 1); }, true},
        {"remove", [](OrderBlock& b) { b.blk->Remove(b.At(200, 7)->GetPosEvnt()); }, true},
        {"delete", [](OrderBlock& b) { CQuarnWrkUtil::DelEvnt(b.At(300, 7)); }, true},
        {"retime between its neighbours", [](OrderBlock& b) { b.At(300, 7)->SetTime(250, 0); }, true},
        {"retime past a neighbour", [](OrderBlock& b) { b.At(100, 11)->SetTime(350, 0); }, false},
        {"retime past a neighbour and move",
         [](OrderBlock& b) {
             CQuarnWrkEvnt* e = b.At(100, 11);
             e->SetTime(350, 0);
             b.blk->Move(e);
         },
         true},
        {"retime out of place and back",
         [](OrderBlock& b) {
             CQuarnWrkEvnt* e = b.At(100, 11);
             e->SetTime(350, 0);
             e->SetTime(150, 0);
         },
         true},
        {"two events retimed out of place, one put back",
         [](OrderBlock& b) {
             // After these steps the event from 300 stands at 50 between 200 and 400, so putting
             // the other one back to 100 doesn't restore the order. A block that took one repair
             // for a full one would fail here.
             b.At(100, 11)->SetTime(350, 0);
             b.At(300, 7)->SetTime(50, 0);
             b.At(350, 11)->SetTime(100, 0);
         },
         false},
        {"one event out of place, another retimed between its neighbours",
         [](OrderBlock& b) {
             b.At(100, 11)->SetTime(350, 0);
             // 420 fits between 300 and 500, but the event at 350 still stands before 200. One
             // good retiming must not clear that.
             b.At(400, 11)->SetTime(420, 0);
         },
         false},
        {"retime out of place and take out",
         [](OrderBlock& b) {
             CQuarnWrkEvnt* e = b.At(100, 11);
             e->SetTime(450, 0);
             b.blk->Remove(e->GetPosEvnt());
         },
         true},
        {"move after a wrong place",
         [](OrderBlock& b) { b.blk->MoveAfter(b.blk->GetTailPos(), b.At(0, 7), 1); }, false},
        {"move before a wrong place",
         [](OrderBlock& b) { b.blk->MoveBefore(b.blk->GetHeadPos(), b.At(400, 11), 1); }, false},
        {"retime and move after its right place",
         [](OrderBlock& b) {
             CQuarnWrkEvnt* e = b.At(300, 7);
             e->SetTime(450, 0);
             b.blk->MoveAfter(b.At(400, 11)->GetPosEvnt(), e, 1);
         },
         true},
        {"status change", [](OrderBlock& b) { b.At(200, 60)->SetStatus(0xB0); }, true},
        {"an event being made changes its time",
         [](OrderBlock& b) {
             std::unique_ptr<CQuarnWrkEvnt> e = b.Cc(50, 7, 1);
             e->SetTime(900, 0);
         },
         true},
        {"an event added behind the block's back",
         [](OrderBlock& b) { b.list->AddTail(b.Cc(900, 7, 99)); }, false},
        {"an event added behind the block's back, looked over and retimed",
         [](OrderBlock& b) {
             std::unique_ptr<CQuarnWrkEvnt> e = b.Cc(900, 7, 99);
             CQuarnWrkEvnt* added = e.get();
             b.list->AddTail(std::move(e));
             b.LookOver();
             // The search has just shown 900 at the tail to be in order. A time of 50 there is
             // not, so the block must notice a change to an event it didn't insert itself.
             added->SetTime(50, 0);
         },
         false},
        {"events reordered behind the block's back",
         [](OrderBlock& b) {
             std::vector<POSITION> order;
             for (POSITION p = b.list->GetTailPosition(); p; p = CQuarnWrkEvntOwnList::Prev(p))
                 order.push_back(p);
             b.list->Reorder(order);
         },
         false},
    };
    // Times such as 200 and 201 come in pairs because an event at the asked time and one just
    // before it are treated differently.
    const LONGLONG times[] = {LLONG_MIN, -1, 0, 1, 99, 100, 101, 150, 200, 201, 250, 251, 300, 301,
                              350, 351, 400, 401, 450, 451, 500, 501, 900, 901, 10000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderBlock b;
        ASSERT_TRUE(b.LookOver());
        c.edit(b);
        // Asked before the searches below, since a walk over the list can make the block learn its
        // order.
        EXPECT_EQ(b.blk->KnowsTimeOrder(), c.known);
        for (LONGLONG t : times)
            for (BYTE cc : {7, 11}) {
                SCOPED_TRACE(std::to_string(t) + " cc " + std::to_string(cc));
                EXPECT_EQ(CQuarnWrkUtil::GetFrontContVal(b.list, t, cc), WalkValue(*b.list, t, cc));
                // The block never takes a list out of order for one in order.
                if (b.blk->KnowsTimeOrder())
                    ASSERT_TRUE(b.Sorted()) << b.Dump();
            }
        // The ranges run on one block in turn, each on what the last one left, so the expected
        // text is made before the deletion. Of the fixture's own events 250..400 takes out the
        // value 40 at 300, and 0..0 the value 10 at 0, as both ends belong to the range.
        for (auto [from, to] : {std::pair<LONGLONG, LONGLONG>{250, 400}, {0, 0}, {350, 10000}}) {
            SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
            const std::string expected = WalkDelete(b, from, to, 7);
            EXPECT_EQ(CQuarnWrkUtil::DelContCcTimeArea(b.list, from, to, 7), 0);
            EXPECT_EQ(b.Dump(), expected);
        }
    }
}

namespace {

// A block that sets bend ranges every way a song can: data entry under RPN
// 0/0 (and under other parameters, which leave it), packed RPN 0/0 and the
// XG part's bend control, among notes and other controllers.
struct RangeBlock : OrderBlock {
    RangeBlock()
    {
        // These join the seven events of the base. The range is 2 until 20, then 12, then 5 from
        // 250. The data entries at 270 and 290 are ignored: the first follows parameter number 1,
        // the second an NRPN. Selecting 0/0 again at 320 lets 330 set 7, and the packed event then
        // gives 3 and the XG message 4.
        for (auto [t, cc, v] : std::initializer_list<std::array<int, 3>>{
                 {10, 101, 0}, {10, 100, 0}, {20, 6, 12}, {250, 6, 5}, {260, 100, 1}, {270, 6, 9},
                 {280, 99, 3}, {290, 6, 11}, {320, 101, 0}, {320, 100, 0}, {330, 6, 7}})
            blk->Sort(Cc(t, BYTE(cc), BYTE(v)), 1);
        blk->Sort(Packed(350, 3), 1);
        blk->Sort(Xg(450, 64 + 4), 1);
    }
    std::unique_ptr<CQuarnWrkEvnt> Packed(LONGLONG t, BYTE range)
    {
        std::unique_ptr<CQuarnWrkEvnt> e = Make(t, 0x20, 0, 0);
        e->SetPost3(range);
        return e;
    }
    std::unique_ptr<CQuarnWrkEvnt> Xg(LONGLONG t, BYTE value)
    {
        std::unique_ptr<CQuarnWrkEvnt> e = Make(t, 0xF0, 0, 0);
        // Byte 6 is the value offset by 64, so 68 means a range of 4.
        const BYTE bytes[] = {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, value, 0xF7};
        e->SetSys(bytes, sizeof bytes);
        return e;
    }
    CQuarnWrkEvnt* Of(BYTE status, LONGLONG t) const
    {
        for (CQuarnWrkEvnt* e : *list)
            if (e->GetTime() == t && e->GetStatus() == status)
                return e;
        return nullptr;
    }
};

// The range as the walk from the head finds it, written out.
short WalkRange(const CQuarnWrkEvntOwnList& list, LONGLONG time)
{
    short range = 2;
    // 127 stands for no parameter chosen, so a data entry ahead of its parameter number changes
    // nothing.
    int msb = 127, lsb = 127;
    bool nrpn = false;
    for (const CQuarnWrkEvnt* e : list) {
        // Events at the time itself count here, unlike in WalkValue: time 19 gives 2 and time 20
        // gives 12.
        if (e->GetTime() > time)
            break;
        if (e->GetStatus() == 0xB0) {
            // Either RPN number ends an NRPN, while an NRPN number leaves msb and lsb as they are
            // and only blocks data entry.
            const int cc = e->GetPost1(), v = e->GetPost2();
            if (cc == 101 || cc == 100)
                (cc == 101 ? msb : lsb) = v, nrpn = false;
            else if (cc == 99 || cc == 98)
                nrpn = true;
            else if (cc == 6 && msb == 0 && lsb == 0 && !nrpn)
                range = short(v);
        } else if (e->GetStatus() == 0x20 && e->GetPost1() == 0 && e->GetPost2() == 0) {
            range = e->GetPost3();
        } else if (e->GetStatus() == 0xF0 && e->GetDataLen() >= 7 && e->GetData()[5] == 0x23) {
            // Reached only with at least 7 bytes, so byte 6 exists even after the edit that drops
            // an event's data.
            range = short(e->GetData()[6] - 64);
        }
    }
    return range;
}

} // namespace

// The ranges are kept from one walk over the block; each answer must be a
// walk's from the head, after every kind of change to the block.
TEST(WorkBlockPbRange, AnswersAsAWalkFromTheHeadAfterEveryKindOfEdit)
{
    struct Case {
        const char* name;
        std::function<void(RangeBlock&)> edit;
    };
    // Where an event is left out of place, list order decides. The packed range of 100 added at
    // the tail is reached only from time 500 on, and the one of 400 at the head stops the walk at
    // once for earlier times, which gives 2.
    const Case cases[] = {
        {"nothing", [](RangeBlock&) {}},
        {"data entry inserted", [](RangeBlock& b) { b.blk->Sort(b.Cc(200, 6, 24), 1); }},
        {"data entry's value changed", [](RangeBlock& b) { b.At(250, 6)->SetPost2(17); }},
        {"parameter number changed", [](RangeBlock& b) { b.At(10, 100)->SetPost2(2); }},
        {"controller changed", [](RangeBlock& b) { b.At(280, 99)->SetPost1(7); }},
        {"status changed", [](RangeBlock& b) { b.At(330, 6)->SetStatus(0xA0); }},
        {"packed range changed", [](RangeBlock& b) { b.Of(0x20, 350)->SetPost3(8); }},
        {"packed parameter changed", [](RangeBlock& b) { b.Of(0x20, 350)->SetPost2(1); }},
        {"XG bytes changed",
         [](RangeBlock& b) {
             const BYTE bytes[] = {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 64 + 10, 0xF7};
             b.Of(0xF0, 450)->SetSys(bytes, sizeof bytes);
         }},
        {"XG bytes dropped", [](RangeBlock& b) { b.Of(0xF0, 450)->DeleteGmem(); }},
        {"data entry retimed before its parameter",
         [](RangeBlock& b) {
             CQuarnWrkEvnt* e = b.At(20, 6);
             // At 5 the entry comes ahead of the parameter numbers at 10, so the range stays 2
             // until 250.
             e->SetTime(5, 0);
             b.blk->Move(e);
         }},
        {"data entry retimed out of place", [](RangeBlock& b) { b.At(330, 6)->SetTime(100, 0); }},
        {"removed", [](RangeBlock& b) { b.blk->Remove(b.At(20, 6)->GetPosEvnt()); }},
        {"whole record set",
         [](RangeBlock& b) {
             CQuarnWrkEvnt* e = b.At(250, 6);
             // This is a copy; the change reaches the event only through Set.
             _WRK_EVNT rec = e->Get();
             rec.Post2 = 3;
             e->Set(rec);
         }},
        {"added behind the block's back", [](RangeBlock& b) { b.list->AddTail(b.Packed(100, 30)); }},
        {"packed range put at the head", [](RangeBlock& b) { b.blk->AddHead(b.Packed(400, 6), 1); }},
    };
    const LONGLONG times[] = {LLONG_MIN, 0, 9, 10, 19, 20, 100, 200, 249, 250, 265, 270, 285, 290,
                              320, 330, 349, 350, 449, 450, 500, 10000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RangeBlock b;
        // Enough walks to pay for the ranges, so that they are made before the edit.
        for (int i = 0; i < 3; ++i)
            for (LONGLONG t : times)
                ASSERT_EQ(CQuarnWrkUtil::GetPbRangeWrk(b.blk, t), WalkRange(*b.list, t)) << t;
        c.edit(b);
        // Repeated so that both the first answers after the edit and those from ranges made anew
        // are compared.
        for (int i = 0; i < 3; ++i)
            for (LONGLONG t : times)
                EXPECT_EQ(CQuarnWrkUtil::GetPbRangeWrk(b.blk, t), WalkRange(*b.list, t)) << "round " << i << " at " << t;
    }
}

namespace {

// A block of controllers 7 and 11 and of bends, between notes.
struct LevelBlock : OrderBlock {
    LevelBlock()
    {
        // Two bends share time 200; the later one in the list decides, so the level there is 700.
        for (auto [t, v] : std::initializer_list<std::array<int, 2>>{{50, 1000}, {200, -300}, {200, 700}, {450, 0}})
            blk->Sort(Bend(t, short(v)), 1);
    }
    std::unique_ptr<CQuarnWrkEvnt> Bend(LONGLONG t, short value)
    {
        std::unique_ptr<CQuarnWrkEvnt> e = Make(t, 0xE0, 0, 0);
        _WRK_EVNT rec = e->Get();
        CQuarnWrkUtil::SetPitchBend(rec, value);
        e->Set(rec);
        return e;
    }
    CQuarnWrkEvnt* BendAt(LONGLONG t) const
    {
        for (CQuarnWrkEvnt* e : *list)
            if (e->GetTime() == t && e->GetStatus() == 0xE0)
                return e;
        return nullptr;
    }
};

// The level as a walk from the head finds it: the last event of the kind
// before the first of the kind later than the time, else the start value.
int WalkLevel(const CQuarnWrkEvntOwnList& list, LONGLONG time, int cc)
{
    // A negative cc asks for bends, which start at 0; controller 7 starts at 100 and the others at
    // 127.
    int level = cc < 0 ? 0 : cc == 7 ? 100 : 127;
    for (const CQuarnWrkEvnt* e : list) {
        const bool kind = cc < 0 ? e->GetStatus() == 0xE0 : e->GetStatus() == 0xB0 && e->GetPost1() == cc;
        // Events of other kinds are skipped before the time test, so one of them out of place
        // can't end the walk, as it would in WalkValue.
        if (!kind)
            continue;
        // An event at the time counts: controller 7 at 200 gives 30 here but 10 from WalkValue.
        if (e->GetTime() > time)
            break;
        level = cc < 0 ? CQuarnWrkUtil::GetPitchBend(e->Get()) : e->GetPost2();
    }
    return level;
}

} // namespace

// The levels are kept from one walk over the block for each kind; each
// answer must be a walk's from the head, after every kind of change.
TEST(WorkBlockLevel, AnswersAsAWalkFromTheHeadAfterEveryKindOfEdit)
{
    struct Case {
        const char* name;
        std::function<void(LevelBlock&)> edit;
    };
    // One edit can touch two kinds: the controller at 200 turned from 7 to 11 makes 7 answer 10
    // there and 11 answer 30. The event retimed from 100 to 350 but not moved makes 11 answer 127
    // up to 349.
    const Case cases[] = {
        {"nothing", [](LevelBlock&) {}},
        {"controller inserted", [](LevelBlock& b) { b.blk->Sort(b.Cc(250, 7, 45), 1); }},
        {"controller appended", [](LevelBlock& b) { b.blk->AddTail(b.Cc(600, 11, 60), 1); }},
        {"value changed", [](LevelBlock& b) { b.At(300, 7)->SetPost2(99); }},
        {"controller number changed", [](LevelBlock& b) { b.At(200, 7)->SetPost1(11); }},
        {"status changed", [](LevelBlock& b) { b.At(300, 7)->SetStatus(0xA0); }},
        {"bend changed",
         [](LevelBlock& b) {
             CQuarnWrkEvnt* e = b.BendAt(450);
             _WRK_EVNT rec = e->Get();
             CQuarnWrkUtil::SetPitchBend(rec, -4000);
             e->Set(rec);
         }},
        {"retimed out of place", [](LevelBlock& b) { b.At(100, 11)->SetTime(350, 0); }},
        {"retimed and moved",
         [](LevelBlock& b) {
             CQuarnWrkEvnt* e = b.At(0, 7);
             e->SetTime(350, 0);
             b.blk->Move(e);
         }},
        {"removed", [](LevelBlock& b) { b.blk->Remove(b.At(300, 7)->GetPosEvnt()); }},
        {"bend added behind the block's back", [](LevelBlock& b) { b.list->AddTail(b.Bend(100, 2000)); }},
        {"controller put at the head out of place", [](LevelBlock& b) { b.blk->AddHead(b.Cc(250, 7, 5), 1); }},
    };
    const LONGLONG times[] = {LLONG_MIN, -1, 0, 49, 50, 99, 100, 199, 200, 201, 299, 300, 349, 350, 400, 450, 600, 10000};
    const auto check = [&](const LevelBlock& b, const char* when) {
        for (LONGLONG t : times) {
            SCOPED_TRACE(std::string(when) + " at " + std::to_string(t));
            // The three kinds are asked in turn at each time, so a table of one kind that answered
            // for another would show.
            EXPECT_EQ(CQuarnWrkUtil::GetBlkCcLevel(b.blk, t, 7), WalkLevel(*b.list, t, 7));
            EXPECT_EQ(CQuarnWrkUtil::GetBlkCcLevel(b.blk, t, 11), WalkLevel(*b.list, t, 11));
            EXPECT_EQ(CQuarnWrkUtil::GetBlkPbLevel(b.blk, t), WalkLevel(*b.list, t, -1));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelBlock b;
        ASSERT_TRUE(b.LookOver());
        // Enough walks to pay for the tables, so that they are made before the edit.
        for (int i = 0; i < 3; ++i)
            check(b, "before");
        c.edit(b);
        for (int i = 0; i < 3; ++i)
            check(b, "after");
    }
    // Without a block the start values come back, as from an empty list.
    EXPECT_EQ(CQuarnWrkUtil::GetBlkCcLevel(nullptr, 0, 7), 100);
    EXPECT_EQ(CQuarnWrkUtil::GetBlkPbLevel(nullptr, 0), 0);
}
