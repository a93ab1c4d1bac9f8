/*
 * Tests how a block keeps its events in order and how a work finds events by their number. The
 * ordering cases start from OneBlock, create events through Make and hand them over to the block,
 * which owns them from then on; raw pointers kept aside serve to check the list and the number
 * array. An event's time may change while it stands in the list, but it takes its new place only
 * when Move is called afterwards. Further cases cover condition values, block copies, host
 * position slots and the header text. The progress view is shared state, so the case that sets it
 * also resets it.
 */
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/Random15.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <utility>

using namespace vxtest;

namespace {

// The event is created for blk but is not in its list yet: the caller owns it until it passes it
// to Sort, SortBefore or AddTail, and some cases never insert it. The status is the full byte,
// such as 0x90 for a note, and p1 is then the key, or the controller number for 0xB0.
std::unique_ptr<CQuarnWrkEvnt> Make(CQuarnWrkBlk* blk, BYTE status, BYTE p1, LONGLONG time)
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    CQuarnWrkUtil::CreateWrkEvnt(blk, &e);
    e->SetStatus(status);
    e->SetPost1(p1);
    e->SetTime(time, 0);
    return e;
}

// "status:key@time" for every event of the block in list order.
std::string Order(const CQuarnWrkBlk* blk)
{
    // The shift drops the low four bits of the status, so 0x90 prints as 9 and 0xB0 as 11; a note
    // of key 60 at time 480 reads 9:60@480.
    std::string s;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        s += (s.empty() ? "" : " ") + std::to_string(e->GetStatus() >> 4) + ":" + std::to_string(e->GetPost1()) + "@" +
             std::to_string(e->GetTime());
    return s;
}

// Member order matters: the initializers run from top to bottom, so the work exists before its
// track and the track before its block. trk and blk are plain pointers that must not be used once
// wrk is gone.
struct OneBlock {
    CQuarnWrk wrk;
    CQuarnWrkTrk* trk = wrk.NewTrk(0);
    CQuarnWrkBlk* blk = trk->NewBlk();
};

} // namespace

TEST(WorkBlockOrder, SortKeepsArrivalOrderButNotesOfOneTimeByKey)
{
    // The keys arrive as 64, 60, 67 at one time and must come out as 60, 64, 67. The controller
    // arrives after them and stays behind the notes, and the note at time 0 arrives last but goes
    // to the front because time decides first.
    OneBlock f;
    for (BYTE key : {64, 60, 67})
        f.blk->Sort(Make(f.blk, 0x90, key, 480), 1);
    f.blk->Sort(Make(f.blk, 0xB0, 7, 480), 1);
    f.blk->Sort(Make(f.blk, 0x90, 50, 0), 1);
    EXPECT_EQ(Order(f.blk), "9:50@0 9:60@480 9:64@480 9:67@480 11:7@480");
    // SortBefore puts the event ahead of everything at its own time but still behind earlier
    // times: controller 10 lands between the note at 0 and the first note at 480.
    f.blk->SortBefore(Make(f.blk, 0xB0, 10, 480), 1);
    EXPECT_EQ(Order(f.blk), "9:50@0 11:10@480 9:60@480 9:64@480 9:67@480 11:7@480");
    for (const CQuarnWrkEvnt* e : *f.blk->GetEvntList())
        EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e) << "each insert registered its event";
}

TEST(WorkBlockOrder, MoveReplacesAfterEventsOfTheNewTime)
{
    OneBlock f;
    CQuarnWrkEvnt* a = nullptr;
    for (LONGLONG t : {0, 240, 480}) {
        // Dividing by 240 gives the events the controller numbers 0, 1 and 2, so they can be told
        // apart in the order string even after two of them share a time.
        auto e = Make(f.blk, 0xB0, static_cast<BYTE>(t / 240), t);
        // The raw pointer has to be taken before the move below hands the event to the block.
        if (t == 480)
            a = e.get();
        f.blk->Sort(std::move(e), 1);
    }
    // SetTime alone leaves the event where it stands. Move then goes by the new time and puts it
    // behind the event already at 240, hence 1 before 2 in the expected order.
    a->SetTime(240, 0);
    const POSITION pos = f.blk->Move(a);
    EXPECT_EQ(Order(f.blk), "11:0@0 11:1@240 11:2@240");
    EXPECT_EQ(a->GetPosEvnt(), pos);
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(a->GetEvntNo(), 1), a) << "the entry follows the move";

    CQuarnWrkEvnt stranger;
    EXPECT_EQ(f.blk->Move(&stranger), nullptr) << "an event of no block is not moved";
}

// Move carries an event from where it stood while the block knows the
// others to be in time order, and seeks from the tail otherwise: either way
// the place must be the one the walk from the tail finds (after the last
// other event at or before the new time). Many moves, mostly small ones of
// a block in order, some far, some of an event whose neighbour was moved
// without being re-placed (the block then out of order), checked against
// that walk on a copy of the order.
TEST(WorkBlockOrder, MoveFindsThePlaceTheWalkFromTheTailFinds)
{
    OneBlock f;
    // The model keeps its own copy of each time, so the expected place is worked out without
    // reading the block's list.
    struct Model {
        const CQuarnWrkEvnt* e;
        LONGLONG time;
    };
    std::vector<Model> model;
    std::vector<CQuarnWrkEvnt*> events;
    for (int i = 0; i < 300; ++i) {
        // Three events share each time: events 0 to 2 stand at 0, events 3 to 5 at 40, and the
        // last three at 3960. They are made in rising time order, so appending at the tail leaves
        // the block sorted.
        auto e = Make(f.blk, 0x90, static_cast<BYTE>(i % 128), (i / 3) * 40);
        events.push_back(e.get());
        model.push_back({e.get(), e->GetTime()});
        f.blk->AddTail(std::move(e), 1);
    }
    // The fixed seed gives the same moves on each run, so a failing round can be repeated.
    Random15 random(7);
    // The entry is taken out first, so that the event is not compared with itself, and the end is
    // read only after that because erasing invalidates it. The walk stops behind the last entry at
    // or before t: with times 0, 40, 40, 80 and t = 40 the event goes between the second 40 and
    // the 80.
    auto place = [&](CQuarnWrkEvnt* e, LONGLONG t) {
        auto it = std::find_if(model.begin(), model.end(), [&](const Model& m) { return m.e == e; });
        model.erase(it);
        auto at = model.end();
        while (at != model.begin() && std::prev(at)->time > t)
            --at;
        model.insert(at, {e, t});
    };
    auto listed = [&] {
        std::vector<const CQuarnWrkEvnt*> order;
        for (const CQuarnWrkEvnt* e : *f.blk->GetEvntList())
            order.push_back(e);
        return order;
    };
    // A failed ASSERT leaves only this lambda, not the test, so later rounds still run. The phase
    // and round in the message tell where the orders first parted.
    auto check = [&](const char* phase, int round) {
        std::vector<const CQuarnWrkEvnt*> expected;
        for (const Model& m : model)
            expected.push_back(m.e);
        ASSERT_EQ(listed(), expected) << phase << ", round " << round;
    };
    auto pick = [&] { return events[static_cast<size_t>(random.Next()) % events.size()]; };
    // Re-places the event at its time, which is set first when given.
    auto move = [&](CQuarnWrkEvnt* e, LONGLONG t) {
        // The time may have been set already by the caller, as in the two-out-of-place rounds;
        // then only the placing is left to do.
        if (e->GetTime() != t)
            e->SetTime(t, 0);
        // Move answers null only for a failure here, since the picked events all belong to the
        // block. The model follows after the block has moved, and the number must still lead to
        // the same event.
        ASSERT_NE(f.blk->Move(e), nullptr);
        place(e, t);
        ASSERT_EQ(f.wrk.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e);
    };
    // In order: moves by little, onto the times of other events, and far.
    for (int round = 0; round < 2000; ++round) {
        CQuarnWrkEvnt* e = pick();
        // Every tenth round jumps anywhere from 0 to 3999. The others shift by -40 to 40 and stop
        // at 0; as the times start out 40 apart, such shifts cross few neighbours and can land on
        // a time already in use.
        const LONGLONG t =
            round % 10 == 0 ? random.Next() % 4000 : std::max<LONGLONG>(e->GetTime() + random.Next() % 81 - 40, 0);
        // A new gate time must not influence the place: the model knows nothing of it and goes by
        // time alone.
        if (round % 7 == 0)
            e->SetGateTime(random.Next() % 100);
        if (round % 13 == 0) {
            // Its neighbour's time changes too, after its own, before it
            // moves: two events out of place at once.
            POSITION next = CQuarnWrkEvntOwnList::Next(e->GetPosEvnt());
            CQuarnWrkEvnt* n = next ? f.blk->GetEvntList()->GetAt(next) : nullptr;
            if (n) {
                const LONGLONG u = random.Next() % 4000;
                e->SetTime(t, 0);
                n->SetTime(u, 0);
                // The model must learn n's new time before e is placed, while n still stands at
                // its old place. The walk from the tail compares that time too, and could
                // otherwise stop at a different entry than the block does.
                std::find_if(model.begin(), model.end(), [&](const Model& m) { return m.e == n; })->time = u;
                move(e, t);
                check("two out of place", round);
                move(n, u);
                check("both re-placed", round);
                // Both events are placed by now; going on would place e a second time.
                continue;
            }
        }
        move(e, t);
        check("in order", round);
    }
    // Out of order: an event moved without being re-placed, then others
    // moved around it; then it is re-placed.
    for (int round = 0; round < 300; ++round) {
        CQuarnWrkEvnt* stray = pick();
        const LONGLONG u = random.Next() % 4000;
        // The time changes in the block and in the model, but neither moves the event, so the list
        // may be out of order for the next five picks.
        stray->SetTime(u, 0);
        std::find_if(model.begin(), model.end(), [&](const Model& m) { return m.e == stray; })->time = u;
        for (int k = 0; k < 5; ++k) {
            CQuarnWrkEvnt* e = pick();
            // Moving the stray would re-place it and end the disorder this phase is about.
            if (e == stray)
                continue;
            move(e, std::max<LONGLONG>(e->GetTime() + random.Next() % 81 - 40, 0));
            check("out of order", round);
        }
        // The stray's time is already u, so this calls Move without setting the time again.
        move(stray, u);
        check("re-placed", round);
    }
}

TEST(WorkBlockOrder, RemovedEventsBelongToTheCallerAndNoLongerResolve)
{
    OneBlock f;
    f.blk->Sort(Make(f.blk, 0x90, 60, 0), 1);
    CQuarnWrkEvnt* e = f.blk->Get(0);
    // The number is read before the event leaves the block, since the look-ups below go by it.
    const DWORD no = e->GetEvntNo();
    std::unique_ptr<CQuarnWrkEvnt> taken = f.blk->Remove(e->GetPosEvnt());
    ASSERT_EQ(taken.get(), e);
    EXPECT_EQ(f.blk->GetCount(), 0);
    EXPECT_EQ(taken->GetPosEvnt(), nullptr);
    // With 1 as the second argument the look-up wants an event that still stands in a block, so a
    // removed one is not found. With 0 it still gives the event, as the array entry stays until
    // the event is deleted.
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no, 1), nullptr);
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no, 0), e);
    // The work must still be alive here, because deleting the event changes the work's number
    // array.
    taken.reset();
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no, 0), nullptr) << "deleting it empties its entry";
}

// A look-up by number remembers what it found; every change after it that
// the full check would see must still be seen.
TEST(WorkBlockOrder, ALookUpByNumberSeesChangesMadeAfterAnEarlierOne)
{
    using Taken = std::unique_ptr<CQuarnWrkEvnt>;
    // Each change runs on a fresh OneBlock, so the cases do not affect each other. The lambdas
    // capture nothing and can therefore be kept as plain function pointers.
    struct Case {
        const char* name;
        // Answers the event it takes out of the work, if any.
        Taken (*change)(OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt* other);
        int finds; // 0 nothing, 1 the event, 2 the other event
    };
    const Case cases[] = {
        {"nothing", [](OneBlock&, CQuarnWrkEvnt*, CQuarnWrkEvnt*) { return Taken(); }, 1},
        {"another event inserted",
         [](OneBlock& f, CQuarnWrkEvnt*, CQuarnWrkEvnt*) {
             f.blk->Sort(Make(f.blk, 0x90, 70, 960), 1);
             return Taken();
         },
         1},
        {"event's own position cleared",
         [](OneBlock&, CQuarnWrkEvnt* e, CQuarnWrkEvnt*) {
             // The event remains in the block's list, yet a look-up that wants a placed event must
             // reject it once its own position is gone.
             e->SetPosEvnt(nullptr);
             return Taken();
         },
         0},
        {"event's owner cleared",
         [](OneBlock&, CQuarnWrkEvnt* e, CQuarnWrkEvnt*) {
             e->SetOwner(nullptr);
             return Taken();
         },
         0},
        {"block's position cleared",
         [](OneBlock& f, CQuarnWrkEvnt*, CQuarnWrkEvnt*) {
             // The event itself is untouched here: the look-up depends on the whole chain of
             // track, block and event, so a cleared link higher up hides it as well.
             f.blk->SetPosBlk(nullptr);
             return Taken();
         },
         0},
        {"track's position cleared",
         [](OneBlock& f, CQuarnWrkEvnt*, CQuarnWrkEvnt*) {
             f.trk->SetPosTrk(nullptr);
             return Taken();
         },
         0},
        {"entry pointed at the other event",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt* other) {
             (*f.wrk.GetEvntPosArray())[e->GetEvntNo()]->SetEvnt(other->GetPosEvnt());
             return Taken();
         },
         2},
        {"entry's block position cleared",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt*) {
             (*f.wrk.GetEvntPosArray())[e->GetEvntNo()]->SetBlk(nullptr);
             return Taken();
         },
         0},
        {"event removed from its block",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt*) { return f.blk->Remove(e->GetPosEvnt()); }, 0},
        // The entry reached without asking for the array to change it.
        {"entry's event position set to the other event's",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt* other) {
             CQuarnPos* entry = nullptr;
             // GetEvntPos hands out the entry itself, so the writes that follow change the array's
             // content without going through the array.
             f.wrk.GetEvntPos(e, &entry);
             entry->SetEvnt(other->GetPosEvnt());
             return Taken();
         },
         2},
        {"entry's track position cleared",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt*) {
             CQuarnPos* entry = nullptr;
             f.wrk.GetEvntPos(e, &entry);
             entry->SetTrk(nullptr);
             return Taken();
         },
         0},
        {"entry's positions set at once to the other event's",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt* other) {
             CQuarnPos* entry = nullptr;
             f.wrk.GetEvntPos(e, &entry);
             POSITION pt = nullptr, pb = nullptr, pe = nullptr;
             // Both events share one track and block, so in effect only the event position
             // differs, but here all three are written in one call.
             other->GetPos(&pt, &pb, &pe);
             entry->Set(pt, pb, pe);
             return Taken();
         },
         2},
        {"entry deleted",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt*) {
             f.wrk.DeleteEvntPos(e);
             return Taken();
         },
         0},
        {"entries of the two events swapped in the array",
         [](OneBlock& f, CQuarnWrkEvnt* e, CQuarnWrkEvnt* other) {
             CQuarnPosArray& array = *f.wrk.GetEvntPosArray();
             // The entries trade places while the events keep their numbers. The look-up follows
             // the entry it finds under the number and so returns the other event.
             std::swap(array[e->GetEvntNo()], array[other->GetEvntNo()]);
             return Taken();
         },
         2},
    };
    // Remembered: the work looked every number up before the change, as
    // the rule run does before its walks.
    for (const bool remembered : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (remembered ? ", after every number was remembered" : ""));
        OneBlock f;
        f.blk->Sort(Make(f.blk, 0x90, 60, 0), 1);
        f.blk->Sort(Make(f.blk, 0x90, 62, 480), 1);
        CQuarnWrkEvnt* e = f.blk->Get(0);
        CQuarnWrkEvnt* other = f.blk->Get(1);
        const DWORD no = e->GetEvntNo();
        // This look-up must come before the change, since it is the earlier answer that could
        // wrongly be repeated afterwards.
        ASSERT_EQ(f.wrk.GetEvntInEvntPosArray(no, 1), e);
        if (remembered) {
            f.wrk.RememberEvntsByNo();
            ASSERT_EQ(f.wrk.GetEvntInEvntPosArray(no, 1), e);
            ASSERT_EQ(f.wrk.GetEvntInEvntPosArray(other->GetEvntNo(), 1), other);
            // The kept events are indexed by event number, so no leads straight to e.
            const std::vector<CQuarnWrkEvnt*>* byNo = f.wrk.GetRememberedEvnts();
            ASSERT_NE(byNo, nullptr);
            ASSERT_EQ(byNo->at(no), e);
        }
        // The result is held to the end of the round. If a removed event were deleted at once, its
        // entry would be emptied and the look-up would find nothing for that reason alone. Being
        // declared after f, it is also destroyed before the work.
        const Taken taken = c.change(f, e, other);
        // Indexed by finds: 0 gives null, 1 the event and 2 the other event.
        CQuarnWrkEvnt* const want[] = {nullptr, e, other};
        EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no, 1), want[c.finds]);
        // The first look-up after the change may itself be remembered, so the same question has to
        // give the same answer again.
        EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no, 1), want[c.finds]) << "asked a second time";
        if (remembered) {
            // If number 0 held an event, a scan that finds nothing under no would go on down to it
            // and not answer null. The const access reads the array without asking to change it.
            ASSERT_EQ(std::as_const(f.wrk).GetEvntPosArray()->at(0), nullptr) << "no event below the first one to scan past";
            EXPECT_EQ(f.wrk.GetPrevEvntInEvntPosArray(no + 1, 1u, 0), want[c.finds]) << "a scan down from the number";
            // A walk's step reads the kept events only while they serve.
            if (const std::vector<CQuarnWrkEvnt*>* byNo = f.wrk.GetRememberedEvnts())
                EXPECT_EQ(byNo->at(no), want[c.finds]) << "the kept events once the change is made";
        }
    }
}

// What a work remembers by number serves every number the array has when it
// is asked, and a walk that remembers again after changes finds the events
// then under each number.
TEST(WorkBlockOrder, RememberedLookUpsFollowNewNumbersAndARenumbering)
{
    OneBlock f;
    // The events are created in falling time order, so their numbers run against the times and the
    // renumbering below has something to change.
    for (LONGLONG t : {960, 480, 0})
        f.blk->Sort(Make(f.blk, 0x90, 60, t), 1);
    f.wrk.RememberEvntsByNo();
    const size_t size = f.wrk.GetEvntPosArray()->size();
    std::unique_ptr<CQuarnWrkEvnt> late;
    CQuarnWrkUtil::CreateWrkEvnt(f.blk, &late);
    // The number lies past the end with a gap before it: for a size of 4 it would be 7. Inserting
    // the event must make the array long enough to hold it.
    late->SetEvntNo(static_cast<DWORD>(size + 3));
    late->SetStatus(0x90);
    late->SetTime(1440, 0);
    CQuarnWrkEvnt* pLate = late.get();
    f.blk->Sort(std::move(late), 1);
    ASSERT_GT(f.wrk.GetEvntPosArray()->size(), size + 3);
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(static_cast<DWORD>(size + 3), 1), pLate) << "beyond the remembered numbers";
    EXPECT_EQ(f.wrk.GetRememberedEvnts(), nullptr) << "the kept events no longer serve a longer array";

    // Remembering just before Renumber leaves kept events that belong to the old numbers, and the
    // call after it must replace them.
    f.wrk.RememberEvntsByNo();
    ASSERT_EQ(f.wrk.Renumber(), 0);
    f.wrk.RememberEvntsByNo();
    DWORD no = 0;
    for (CQuarnWrkEvnt* e : *f.blk->GetEvntList()) {
        EXPECT_EQ(e->GetEvntNo(), no) << "renumbered in time order";
        EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no++, 1), e);
    }
    // The loop has counted the events, so no is now 4, one past the last number in use: the
    // numbers given are 0 to 3.
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(no, 1), nullptr) << "no event under the old numbers beyond the last";
    EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(static_cast<DWORD>(size + 3), 1), nullptr);
}

TEST(WorkBlockTimes, StartAndEndTimes)
{
    OneBlock f;
    // An empty block has no earliest time and answers a marker value, while its end is plainly 0.
    EXPECT_EQ(f.blk->GetStartTime(), CQuarnWrkBlk::kNoTime);
    EXPECT_EQ(f.blk->GetEndTime(), 0);
    auto e = Make(f.blk, 0x90, 60, -500);
    // The note ends at -500 + 100 = -400, which is below the lowest end the block reports.
    e->SetGateTime(100);
    f.blk->Sort(std::move(e), 1);
    EXPECT_EQ(f.blk->GetStartTime(), -500);
    EXPECT_EQ(f.blk->GetEndTime(), 0) << "an end before 0 counts as 0";
}

TEST(WorkBlockHostPositions, SlotsGrowInTwosAndPairsAreStoredOnce)
{
    OneBlock f;
    // These are made-up addresses, fit only to be stored and compared, never followed.
    auto pos = [](uintptr_t v) { return reinterpret_cast<POSITION>(v); };
    // Slot 2 needs at least three slots, and growing in twos makes that four. Slots 0 and 1 stay
    // empty, which is why the later pair can go into slot 0.
    f.blk->SetPos(2, pos(0x10), pos(0x20));
    EXPECT_EQ(f.blk->GetPosArray()->size(), 4u);
    // This overload picks the slot itself; the pair is already in slot 2, so the array does not
    // grow.
    f.blk->SetPos(pos(0x10), pos(0x20));
    EXPECT_EQ(f.blk->GetPosArray()->size(), 4u);
    f.blk->SetPos(pos(0x30), pos(0x40));
    POSITION t = nullptr, b = nullptr;
    f.blk->GetPos(0, &t, &b);
    EXPECT_EQ(t, pos(0x30)) << "a new pair takes the first empty slot";
    EXPECT_EQ(f.blk->IsPos(pos(0x10), pos(0x20)), 1);
    // Both values are stored, but in different slots; a pair counts only when its two halves stand
    // together.
    EXPECT_EQ(f.blk->IsPos(pos(0x10), pos(0x40)), 0);
}

TEST(WorkBlockConditions, ValuesInEffect)
{
    // The builder's times are twice the block's: the time signature written at 1920 is in effect
    // at 960, and the voice written at 960 is in effect at 480.
    auto wrk = WorkBuilder()
                   .Master({Tempo(0, 600000), TimeSig(1920, 6, 8), KeySig(0, -3, 1)})
                   .Part({Note(0, 60, 90, 480), Cc(0, 11, 70), Packed(960, 0x30, 1, 2, 3),
                          SysEx(1920, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 0x4C, 0xF7})})
                   .Build();
    const CQuarnWrkBlk* meas = wrk->GetMeasBlk();
    const CQuarnWrkBlk* part = wrk->Get(1)->Get(0);
    struct Case {
        const char* name;
        const CQuarnWrkBlk* blk;
        _WRK_EVNT rec;
        LONGLONG time;
        int result;
        LONG v1, v2, v3;
    };
    // Status, first data byte and meta type tell which kind of condition is asked for; the time is
    // passed to the look-up separately.
    auto rec = [](BYTE status, BYTE p1, BYTE p2, BYTE meta) {
        _WRK_EVNT r;
        r.Status = status;
        r.Post1 = p1;
        r.Post2 = p2;
        r.MetaType = meta;
        return r;
    };
    // A tempo of 600000 microseconds a quarter is 100 quarters a minute. In 6/8 the beat is an
    // eighth of 240 ticks, so the answer is 200. Before any time signature the tempo look-up
    // answers 120, although a tempo event stands at 0. The bend range of 12 comes from the
    // message's data byte 0x4C, which is 76, less the centre 64.
    const Case cases[] = {
        {"no time signature yet", meas, rec(0xFF, 0, 0, 0x58), 0, 0, 4, 480, -1},
        {"6/8 in effect", meas, rec(0xFF, 0, 0, 0x58), 960, 0, 6, 240, -1},
        {"tempo without time signature", meas, rec(0xFF, 0, 0, 0x51), 0, 0, 120, 0, -1},
        {"tempo at eighth beats", meas, rec(0xFF, 0, 0, 0x51), 960, 0, 200, 0, -1},
        {"key signature", meas, rec(0xFF, 0, 0, 0x59), 5, 0, -3, 1, -1},
        {"bend range default", part, rec(0x20, 0, 0, 0), 0, 0, 2, 0, -1},
        {"bend range from XG part message", part, rec(0x20, 0, 0, 0), 960, 0, 12, 0, -1},
        {"expression", part, rec(0xB0, 11, 0, 0), 0, 0, 70, 0, -1},
        {"expression default in an empty block", meas, rec(0xB0, 11, 0, 0), 0, 0, 127, 0, -1},
        {"note", part, rec(0x90, 0, 0, 0), 100, 0, 90, 0, -1},
        {"no note", meas, rec(0x90, 0, 0, 0), 100, 1, 0, 0, -1},
        {"voice", part, rec(0x30, 0, 0, 0), 480, 0, 1, 2, 3},
        {"no list for the kind", part, rec(0xC0, 0, 0, 0), 480, 1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from -1 shows which outputs are written: only the voice fills the third, and a
        // kind without a list leaves all three alone.
        LONG v1 = -1, v2 = -1, v3 = -1;
        EXPECT_EQ(c.blk->GetCondPos(c.rec, c.time, &v1, &v2, &v3), c.result);
        EXPECT_EQ(v1, c.v1);
        EXPECT_EQ(v2, c.v2);
        EXPECT_EQ(v3, c.v3);
    }
}

TEST(WorkBlockConditions, RawStreamKindsAndNextValues)
{
    OneBlock f;
    auto cc6 = Make(f.blk, 0xB0, 6, 100);
    cc6->SetPost2(24);
    // A result of 0 does not mean that something was filed: the bend range read below is still the
    // default 2.
    EXPECT_EQ(f.blk->SetCondPos(cc6.get()), 0) << "data entry is no plain condition";
    // The last two arguments are the RPN the data entry belongs to. RPN 0, 1 is not the bend
    // range; RPN 0, 0 further down is, and there the value 24 takes effect from time 100.
    EXPECT_EQ(f.blk->SetCondPosMulti(cc6.get(), 0, 1), 0);
    LONG v1 = 0, v2 = 0;
    // The temporary event lives until the end of the statement, so the record taken from it stays
    // valid during the call.
    f.blk->GetCondPos(Make(f.blk, 0x20, 0, 0)->Get(), 200, &v1, &v2);
    EXPECT_EQ(v1, 2) << "data entry under another RPN is not a bend range";
    EXPECT_EQ(f.blk->SetCondPosMulti(cc6.get(), 0, 0), 0);
    f.blk->GetCondPos(Make(f.blk, 0x20, 0, 0)->Get(), 200, &v1, &v2);
    EXPECT_EQ(v1, 24);

    auto expr = Make(f.blk, 0xB0, 11, 300);
    expr->SetPost2(55);
    f.blk->SetCondPos(expr.get());
    // The next value is sought strictly after the given time: from 0 it finds 55 at time 300, from
    // 300 it finds nothing, answers 1 and sets the value to 0.
    EXPECT_EQ(f.blk->GetNextCondPos(expr->Get(), 0, &v1, &v2), 0);
    EXPECT_EQ(v1, 55);
    EXPECT_EQ(v2, 300);
    EXPECT_EQ(f.blk->GetNextCondPos(expr->Get(), 300, &v1, &v2), 1);
    EXPECT_EQ(v1, 0);
}

TEST(WorkBlockCopies, NewNumbersAndSequenceLinks)
{
    OneBlock f;
    f.blk->Sort(Make(f.blk, 0x90, 60, 0), 1);
    f.blk->Sort(Make(f.blk, 0x90, 62, 480), 1);
    CQuarnWrkBlk* copy = f.trk->NewBlk();
    // The copies are registered in the same work as their sources, so they need numbers of their
    // own; each source is linked to its copy in turn.
    copy->CopyBlkByNewEvntNo(f.blk, 1);
    ASSERT_EQ(copy->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CQuarnWrkEvnt* src = f.blk->Get(i);
        CQuarnWrkEvnt* dst = copy->Get(i);
        EXPECT_EQ(src->GetSeqWrkEvnt(), dst);
        EXPECT_NE(src->GetEvntNo(), dst->GetEvntNo());
        EXPECT_EQ(f.wrk.GetEvntInEvntPosArray(dst->GetEvntNo(), 1), dst);
    }
    // Deleting the copies leaves no dangling sequence link.
    f.trk->Remove(copy->GetPosBlk());
    EXPECT_EQ(f.blk->Get(0)->GetSeqWrkEvnt(), nullptr);
}

TEST(WorkBlockText, HeaderLine)
{
    OneBlock f;
    CQuarnWrkBlk* blk = f.blk;
    blk->SetBlkNo(3);
    blk->SetPartMode(1);
    blk->SetBlkName("Kit");
    // Positions print as eight hex digits, so 0x1a becomes 0x0000001a. The null block position of
    // slot 1 is left out of the line.
    blk->SetPos(0, reinterpret_cast<POSITION>(0x1a), reinterpret_cast<POSITION>(0x2b));
    blk->SetPos(1, reinterpret_cast<POSITION>(0x3c), nullptr);
    CExStringList lines;
    EXPECT_EQ(blk->GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0), 0);
    EXPECT_EQ(lines, (CExStringList{R"(BLK:3, Drum, name="Kit", posTrk0=0x0000001a, posBlk0=0x0000002b, posTrk1=0x0000003c)"}));
}

TEST(WorkBlockCopies, ProgressHookAfterEvery51Events)
{
    struct Counter : IQuarnProgress {
        int UpdateProgress(int value) override
        {
            EXPECT_EQ(value, 0);
            return ++calls;
        }
        int calls = 0;
    } counter;
    OneBlock f;
    // With 103 events the hook runs after the 51st and the 102nd; the last one does not complete
    // another 51, so two calls are expected.
    for (int i = 0; i < 103; ++i)
        f.blk->AddTail(Make(f.blk, 0xB0, 7, i), 0);
    // The view is set after the block is filled, so only the copying is counted. It must be reset
    // before counter goes out of scope, or the shared pointer would dangle.
    CQuarnEditorUtil::SetView(&counter);
    f.trk->NewBlk()->CopyBlkByNewEvntNo(f.blk, 0);
    CQuarnEditorUtil::SetView(nullptr);
    EXPECT_EQ(counter.calls, 2);
}
