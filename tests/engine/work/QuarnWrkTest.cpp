/*
 * Checks how a work keeps its tracks, blocks and events in step with the array that finds events
 * by number. Tests register, empty, release and renumber entries, then sort, merge, delete and
 * hand over events, and look at both the lists and the array afterwards. An event in a block
 * belongs to that block's list, while a detached event belongs to its entry, so the two are
 * released in different ways. Measure conversion, condition lists and fingering lines are tested
 * on the same structure. Most works come from the builder, which halves times and gates.
 */
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vxtest;

namespace {

// Gives a note a number of the test's choosing, which the builder would assign itself. The event
// is not in the array yet: that happens when AddTail is called with 1, or through SetEvntPos.
std::unique_ptr<CQuarnWrkEvnt> NumberedNote(CQuarnWrkBlk* blk, DWORD no, BYTE key, LONGLONG time)
{
    auto e = std::make_unique<CQuarnWrkEvnt>(blk, no);
    e->SetStatus(0x90);
    e->SetPost1(key);
    e->SetTime(time, 0);
    return e;
}

// Every event of the work resolves through its own entry, and its stored
// list position is its node.
void ExpectEntriesTrue(const CQuarnWrk& wrk)
{
    for (const CQuarnWrkTrk* t : *wrk.GetTrkList())
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (POSITION pos = b->GetHeadPos(); pos;) {
                // GetNext moves pos on to the following node, so the event's own position has to
                // be kept before the call.
                const POSITION at = pos;
                const CQuarnWrkEvnt* e = b->GetNext(pos);
                EXPECT_EQ(e->GetPosEvnt(), at);
                EXPECT_EQ(wrk.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e) << "event " << e->GetEvntNo();
            }
}

} // namespace

TEST(EventPositionArray, FreeNumbersAndGrowth)
{
    CQuarnWrk wrk;
    EXPECT_EQ(wrk.GetFreeEvntNo(), 1u) << "two empty entries, highest registered 0";
    CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();

    struct Step {
        DWORD no;
        size_t size;
        LONG highest;
    };
    // The array grows from 2 to 4 for number 2 and from 4 to 6 for number 5. Number 3 then fills a
    // gap, so neither the size nor the highest number changes.
    const Step steps[] = {{0, 2, 0}, {2, 4, 2}, {5, 6, 5}, {3, 6, 5}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.no);
        EXPECT_NE(blk->AddTail(NumberedNote(blk, s.no, 60, 0), 1), nullptr);
        EXPECT_EQ(wrk.GetEvntPosArray()->size(), s.size);
        EXPECT_EQ(wrk.GetMaxEvntNo(), s.highest);
    }
    EXPECT_EQ(wrk.GetFreeEvntNo(), 6u) << "no empty entry above 5: one past the end";
    // Entry 1 is empty, so a search starting there returns it at once. Starting at 2, which is
    // taken, gives 6 and not the empty entry 4: a taken start leads past the highest number. A
    // start beyond the array, such as 40, is returned as it is.
    EXPECT_EQ(wrk.GetFreeEvntNo(1), 1u);
    EXPECT_EQ(wrk.GetFreeEvntNo(2), 6u);
    EXPECT_EQ(wrk.GetFreeEvntNo(40), 40u);

    wrk.Clear();
    // A cleared work offers 0 first, whereas a newly made one offered 1.
    EXPECT_EQ(wrk.GetFreeEvntNo(), 0u);
}

TEST(EventPositionArray, TakenNumbers)
{
    CQuarnWrk wrk;
    CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();
    blk->AddTail(NumberedNote(blk, 1, 60, 0), 1);
    CQuarnWrkEvnt* first = blk->Get(0);
    EXPECT_EQ(wrk.SetEvntPos(first), 0) << "registering an event again only refreshes its entry";

    // With 0 as the last argument the event joins the list without being registered, so two events
    // of the block can carry number 1 for a while.
    blk->AddTail(NumberedNote(blk, 1, 62, 0), 0);
    CQuarnWrkEvnt* second = blk->Get(1);
    // By default a clash is refused and the event keeps its number. Only after ChangeEvntNo(1)
    // does SetEvntPos give it another one.
    EXPECT_EQ(wrk.SetEvntPos(second), 1);
    EXPECT_EQ(second->GetEvntNo(), 1u);
    EXPECT_EQ(wrk.ResetEvntPos(second), 1) << "another event's entry is not taken over";
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(1, 1), first);

    wrk.ChangeEvntNo(1);
    EXPECT_EQ(wrk.SetEvntPos(second), 0);
    EXPECT_EQ(second->GetEvntNo(), 2u) << "the first free number above the highest registered";
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(2, 1), second);
}

TEST(EventPositionArray, DetachedEntriesAndFallback)
{
    CQuarnWrk wrk;
    // An event without a block is in no list, so it is made with plain new and handed to its
    // entry. The test must not delete it.
    auto detached = new CQuarnWrkEvnt(nullptr, 1);
    ASSERT_EQ(wrk.SetEvntPos(detached), 0);
    // The last argument decides whether detached events are found: 0 returns them, 1 accepts only
    // events that are in a block.
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(1, 0), detached);
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(1, 1), nullptr);
    EXPECT_EQ(wrk.IsEvntPos(detached), 1);
    CQuarnWrkEvnt* e = nullptr;
    EXPECT_EQ(wrk.GetEvntPos(1, &e), 0);
    EXPECT_EQ(e, detached);
    // A number past the end of the array gives null and does not make the array grow a usable
    // entry.
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(7, 0), nullptr);
    // The entry owns the detached event: ResetAllEvntPos deletes both.
    wrk.ResetAllEvntPos();
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(1, 0), nullptr);
}

TEST(EventPositionArray, ResetByNumberKeepsTheEntryButForgetsTheEvent)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkEvnt* note = wrk->Get(1)->Get(0)->Get(0);
    const DWORD no = note->GetEvntNo();
    // The raw pointer is kept to show that resetting by number empties this same entry object and
    // does not replace it. An entry without an event reports 255 as its key.
    CQuarnPos* entry = (*wrk->GetEvntPosArray())[no].get();
    EXPECT_EQ(entry->GetKeyHead(), 60);
    EXPECT_EQ(wrk->ResetEvntPos(no), 0);
    EXPECT_EQ((*wrk->GetEvntPosArray())[no].get(), entry);
    EXPECT_EQ(entry->GetWrkEvnt(), nullptr);
    EXPECT_EQ(entry->GetKeyHead(), 255);
    // The event stayed in its block with its number all along, so it can be registered again
    // without being added anew.
    EXPECT_EQ(wrk->ResetEvntPos(note), 0) << "an emptied entry can take its event back";
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(no, 1), note);
}

// A work about to be written lets go of its entries and of the indexes made
// from them: its lists keep every event with its number, nothing is found
// by number any more, a holder of its own keeps its names, and entries made
// after it fill the array anew. The detached event goes with its entry (the
// sanitizer build sees a dangling holder).
TEST(EventPositionArray, ReleasedTheListsStayAndEntriesComeAnew)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480), Cc(240, 7, 90), Note(960, 62, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    ASSERT_EQ(blk->GetCount(), 3);
    // Pointers and numbers are noted before the release, since afterwards the array can no longer
    // supply them.
    std::vector<CQuarnWrkEvnt*> events;
    std::vector<DWORD> numbers;
    for (CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        events.push_back(e);
        numbers.push_back(e->GetEvntNo());
    }
    auto* detached = new CQuarnWrkEvnt(nullptr, 40);
    ASSERT_EQ(wrk->SetEvntPos(detached), 0);
    // This holder lies outside the array and does not own the event. It shows the deletion by
    // turning null, so the test never has to touch the deleted event itself.
    CQuarnPos watch(detached, nullptr);
    wrk->RememberEvntsByNo();
    CQuarnWrkEvntList area;
    // The search makes the work build its indexes, so the release below has something to drop. If
    // they outlived the entries, the same search would still find the two notes.
    ASSERT_EQ(wrk->GetAreaWrkEvntInEvntPosArray(0, 2000, 1, &area), 0);
    ASSERT_EQ(area.GetCount(), 2) << "the indexes were made";
    // Holds two events that stay in the block, one as event and one as reference, so that each
    // side can be followed through the release and the later deletions.
    CQuarnPos outside(events[2], events[0]);

    wrk->ReleaseEvntPosArray();
    EXPECT_TRUE(wrk->GetEvntPosArray()->empty());
    ASSERT_EQ(blk->GetCount(), 3);
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blk->Get(static_cast<int>(i)), events[i]);
        EXPECT_EQ(events[i]->GetEvntNo(), numbers[i]);
        EXPECT_EQ(wrk->IsEvntPos(events[i]), 0);
        EXPECT_EQ(wrk->GetEvntInEvntPosArray(numbers[i], 0), nullptr);
    }
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(40, 0), nullptr);
    EXPECT_EQ(watch.GetWrkEvnt(), nullptr) << "the detached event went with its entry";
    EXPECT_EQ(wrk->GetRememberedEvnts(), nullptr);
    CQuarnWrkEvntList none;
    // An empty array is no error for an area search: it returns 0 and adds nothing to the list.
    EXPECT_EQ(wrk->GetAreaWrkEvntInEvntPosArray(0, 2000, 1, &none), 0);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(outside.GetWrkEvnt(), events[2]);
    EXPECT_EQ(outside.GetRefWrkEvnt(), events[0]);

    // Registering brings back only this event, under its old number. The first event stays without
    // an entry, which the two deletions below rely on.
    ASSERT_EQ(wrk->SetEvntPos(events[2]), 0);
    EXPECT_EQ(events[2]->GetEvntNo(), numbers[2]);
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(numbers[2], 1), events[2]);
    // The result 1 reports the absent entry, not a failed deletion. After both calls one event of
    // three is left, the controller.
    EXPECT_EQ(wrk->DeleteEvnt(events[0]), 1) << "deleted, with no entry to let go of";
    EXPECT_EQ(outside.GetRefWrkEvnt(), nullptr) << "the holder is still told of a deletion";
    EXPECT_EQ(wrk->DeleteEvnt(events[2]), 0);
    EXPECT_EQ(outside.GetWrkEvnt(), nullptr);
    EXPECT_EQ(blk->GetCount(), 1);
}

TEST(WorkRenumber, NumbersFollowTracksInTimeOrderThenDetachedEvents)
{
    auto wrk = WorkBuilder()
                   .Part({Note(0, 60, 100, 480), Note(960, 62, 100, 480)})
                   .Part({Note(3840, 64, 100, 480)})
                   .Build();
    // The detached event starts far above the rest at 40. Renumbering closes the gap: the three
    // notes take 0 to 2 and it takes 3.
    wrk->SetEvntPos(new CQuarnWrkEvnt(nullptr, 40));
    ASSERT_EQ(wrk->Renumber(), 0);
    EXPECT_EQ(WorkText(*wrk), "TRK:0\nBLK:0\nTRK:1, ch1, port0\nBLK:0\nw0:1/1/0, Note, C3, 240, 100\n"
                              "w1:1/2/0, Note, D3, 240, 100\nTRK:2, ch1, port0\nBLK:0\nw2:2/1/0, Note, E3, 240, 100");
    EXPECT_NE(wrk->GetEvntInEvntPosArray(3, 0), nullptr) << "the detached event comes last";
    ExpectEntriesTrue(*wrk);
}

TEST(WorkSort, SortsFullyAndKeepsPositionsAndEntriesTrue)
{
    CQuarnWrk wrk;
    CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();
    // Node order: times 3, 1, 2 and, at 10, notes 64, 60, a controller, 67, 62.
    const std::pair<LONGLONG, BYTE> events[] = {{3, 70}, {1, 71}, {2, 72}, {10, 64}, {10, 60}, {10, 0}, {10, 67}, {10, 62}};
    DWORD no = 0;
    for (auto [time, key] : events) {
        auto e = NumberedNote(blk, no++, key, time);
        // Key 0 marks the controller in the table. It is put among notes of the same time to see
        // whether sorting by key crosses it.
        if (key == 0)
            e->SetStatus(0xB0);
        blk->AddTail(std::move(e), 1);
    }
    // Sorting also hands out the numbers again. The event at time 3 entered as number 0 and leaves
    // as number 2, behind those at times 1 and 2.
    ASSERT_EQ(wrk.SortTrkList(), 0);
    std::string order;
    DWORD expectedNo = 0;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        order += std::to_string(e->GetTime()) + ":" + std::to_string(e->GetPost1()) + " ";
        EXPECT_EQ(e->GetEvntNo(), expectedNo++) << "numbers stay in node order";
    }
    // At time 10 the keys are ordered only within a run of notes: 64, 60 becomes 60, 64 and 67, 62
    // becomes 62, 67, while the controller between them keeps its place.
    EXPECT_EQ(order, "1:71 2:72 3:70 10:60 10:64 10:0 10:62 10:67 ");
    ExpectEntriesTrue(wrk);
}

TEST(WorkMerge, NotesAndTextsMoveIntoTheFirstSelectedBlock)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkTrk* trk = wrk->Get(1);
    CQuarnWrkBlk* second = trk->NewBlk();
    // The four events are numbered by time, so the controller at 0 becomes 1, the note 2 and the
    // text 3. The merge moves the last two with their numbers unchanged.
    WorkBuilder::Fill(*wrk, second, {Note(480, 62, 90, 240), Text(480, "t"), Tempo(480, 400000), Cc(0, 7, 1)});
    ASSERT_EQ(wrk->MergeBlk(), 0);
    const CQuarnWrkBlk* target = trk->Get(0);
    EXPECT_EQ(EvntText(*target->GetEvntList()), "w0:1/1/0, Note, C3, 240, 100\nw2:1/1/240, Note, D3, 120, 90\n"
                                                "w3:1/1/240, Text, \"t\"");
    EXPECT_EQ(second->GetCount(), 2) << "tempo and controller stay";
    ExpectEntriesTrue(*wrk);
}

TEST(WorkTracks, DeleteTrackAndTimes)
{
    auto wrk = WorkBuilder().Master({Tempo(0, 500000)}).Part({Note(960, 60, 100, 480)}).Build();
    // The note put in at 960 with gate 480 starts at 480 and ends at 480 + 240 = 720. The tempo at
    // 0 does not pull the start forward.
    EXPECT_EQ(wrk->GetStartTime(), 480);
    EXPECT_EQ(wrk->GetEndTime(), 720);
    CQuarnWrkTrk stranger(nullptr, 5, 0, 0);
    // A track that the work does not hold gives 0 and must be left alone, as this one lives on the
    // stack. Only null is answered with 1.
    EXPECT_EQ(wrk->DeleteTrk(&stranger), 0);
    EXPECT_EQ(wrk->DeleteTrk(nullptr), 1);
    // The number has to be read first, because the event is destroyed together with its track.
    const DWORD no = wrk->Get(1)->Get(0)->Get(0)->GetEvntNo();
    EXPECT_EQ(wrk->DeleteTrk(wrk->Get(1)), 0);
    EXPECT_EQ((*wrk->GetEvntPosArray())[no], nullptr);
    // With no part left, the start is the special value kNoTime, while the end is simply 0.
    EXPECT_EQ(wrk->GetStartTime(), CQuarnWrk::kNoTime) << "track 0 does not count";
    EXPECT_EQ(wrk->GetEndTime(), 0);
    ASSERT_EQ(wrk->DeleteTrk(wrk->Get(0)), 0);
    EXPECT_EQ(wrk->GetMeasBlk(), nullptr) << "the measure block went with its track";
}

TEST(WorkTracks, DeleteEventFromTheTree)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480), Note(960, 62, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    CQuarnWrkEvnt* first = blk->Get(0);
    CQuarnWrkEvnt* second = blk->Get(1);
    // The second note refers to the first as the start of its chord. Deleting the first must clear
    // this link, or it would point to a destroyed event.
    second->SetChordFirstEvnt(first);
    const DWORD no = first->GetEvntNo();
    EXPECT_EQ(wrk->DeleteEvnt(first), 0);
    EXPECT_EQ(blk->GetCount(), 1);
    EXPECT_EQ((*wrk->GetEvntPosArray())[no], nullptr);
    EXPECT_EQ(second->GetChordFirstEvnt(), nullptr);
    CQuarnWrkEvnt outside;
    // An event that is not in the work is refused with 1 and not destroyed, which matters since
    // this one is on the stack.
    EXPECT_EQ(wrk->DeleteEvnt(&outside), 1);
}

TEST(WorkMeasure, ConversionsAcrossSignatures)
{
    auto wrk = WorkBuilder().Master({TimeSig(0, 4, 4), TimeSig(7680, 3, 4)}).Build();
    struct Case {
        ULONG m, b, k;
        LONGLONG time;
    };
    // Measures and beats count from 1, ticks from 0. Measure 2, beat 4, tick 479 is 1920 + 3 * 480
    // + 479 = 3839. The 3/4 signature starts at 3840, so measure 4 comes 3 * 480 ticks later, at
    // 5280. Every case is checked in both directions.
    const Case cases[] = {{1, 1, 0, 0}, {2, 4, 479, 3839}, {3, 1, 0, 3840}, {4, 1, 0, 5280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        LONGLONG t = -1;
        EXPECT_EQ(wrk->GetEvntTime(c.m, c.b, c.k, &t), 0);
        EXPECT_EQ(t, c.time);
        ULONG m = 0, b = 0, k = 0;
        EXPECT_EQ(wrk->GetEvntMeas(c.time, &m, &b, &k), 0);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(k, c.k);
    }
    CQuarnWrk empty;
    LONGLONG t = 77;
    // Without any track there is no signature to count by: the call returns 1 and leaves the
    // caller's value untouched.
    EXPECT_EQ(empty.GetEvntTime(1, 1, 0, &t), 1);
    EXPECT_EQ(t, 77);
}

TEST(WorkCopies, CopyForCoreAndRestoreProb)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkEvnt* note = wrk->Get(1)->Get(0)->Get(0);
    note->SetProb(1, 0.75);
    note->SetFngrInfo(5, 2, 1, 0);
    CQuarnWrk core;
    core.CopyForCore(*wrk);
    EXPECT_EQ(core.GetFng(), 1);
    EXPECT_NE(core.GetMeasBlk(), nullptr);
    CQuarnWrkEvnt* copy = core.GetEvntInEvntPosArray(note->GetEvntNo(), 1);
    ASSERT_NE(copy, nullptr);
    // The copy starts with its probability at zero but keeps a link to the event it was made from.
    // RestoreProb brings the value over when it is given that event.
    EXPECT_EQ(copy->GetProcWrkEvnt(), note);
    EXPECT_EQ(copy->GetProb(1), 0.0);
    EXPECT_EQ(copy->RestoreProb(note), 0);
    EXPECT_EQ(copy->GetProb(1), 0.75);
    wrk.reset();
    // Destroying the source clears the link in the copy, so a core that outlives its source sees
    // null and no dangling pointer.
    EXPECT_EQ(copy->GetProcWrkEvnt(), nullptr) << "the source work is gone";
}

// Taken for the core, a work is the core's copy of the other made of the
// other's own events: its listing, values and entries are the copy's, each
// event is the one the other held, and the other keeps its tracks and
// blocks without an event or an entry.
TEST(WorkCopies, TakenForTheCoreAWorkIsItsCopyMadeOfTheOthersEvents)
{
    // Two equal works are needed: taking empties its source, so the copy used for comparison has
    // to come from another one.
    const auto make = [] {
        auto wrk = WorkBuilder()
                       .Master({TimeSig(0, 3, 4), Tempo(0, 600000)})
                       .Part({Cc(0, 7, 100), Note(0, 60, 100, 480), Cc(240, 11, 90), Note(480, 62, 90, 240),
                              PitchBend(600, 100), SysEx(700, {0xF0, 0x43, 0x10, 0xF7})})
                       .Part({Note(0, 64, 80, 480), Text(10, "strum")}, 1)
                       .Build();
        CQuarnWrkEvnt* note = wrk->Get(1)->Get(0)->Get(1);
        note->SetProb(1, 0.75);
        note->SetErr(1, 2);
        note->SetNoteInfo(0, 3);
        note->SetFngrInfo(5, 2, 1, 0);
        return wrk;
    };
    auto copied = make();
    auto taken = make();
    // The addresses are collected before the hand-over. Finding the same ones under the same
    // numbers afterwards proves that the events were moved, not copied.
    std::vector<const CQuarnWrkEvnt*> own;
    for (const CQuarnWrkTrk* t : *taken->GetTrkList())
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (const CQuarnWrkEvnt* e : *b->GetEvntList())
                own.push_back(e);
    CQuarnWrk copy, take;
    copy.CopyForCore(*copied);
    take.TakeForCore(*taken);

    EXPECT_EQ(WorkText(take, 1, 1), WorkText(copy, 1, 1));
    EXPECT_EQ(take.GetFng(), 1);
    EXPECT_EQ(take.GetMeasBlk(), take.Get(static_cast<DWORD>(0))->Get(0));
    ExpectEntriesTrue(take);
    for (const CQuarnWrkEvnt* e : own)
        EXPECT_EQ(take.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e) << "event " << e->GetEvntNo();
    const CQuarnWrkEvnt* note = take.Get(1)->Get(0)->Get(1);
    // Probability and note info are reset in the taken event just as in a copy, while the error
    // value 2 stays.
    EXPECT_EQ(note->GetProb(1), 0.0);
    EXPECT_EQ(note->GetErr(1), 2);
    EXPECT_EQ(note->GetNoteInfo(0), 0);

    ASSERT_EQ(taken->GetCount(), 3);
    EXPECT_EQ(taken->Get(2)->GetCh(), 1u);
    EXPECT_EQ(taken->Get(2)->GetBlkList()->GetCount(), 1);
    EXPECT_EQ(taken->GetEvntNum(), 0);
    EXPECT_TRUE(taken->GetEvntPosArray()->empty());
    // If the source still owned any of the moved events, destroying it here would leave the taking
    // work with dangling pointers.
    taken.reset();
    EXPECT_EQ(WorkText(take, 1, 1), WorkText(copy, 1, 1)) << "the events are the taking work's own";
}

// The condition lists go with the events: the taking work's blocks hold
// the entries the copy's hold, theirs now, and the other's blocks none.
TEST(WorkCopies, TakenForTheCoreTheConditionListsGoWithTheEvents)
{
    const auto make = [] {
        return WorkBuilder()
            .Master({TimeSig(0, 3, 4), Tempo(0, 600000), Tempo(960, 500000)})
            .Part({Cc(0, 11, 100), Note(0, 60, 100, 480), Cc(240, 11, 90), Program(300, 5),
                   Note(480, 62, 90, 240)})
            .Build();
    };
    // Every entry of the block's lists, with whether it is the block's own.
    const auto conds = [](const CQuarnWrkBlk* blk) {
        using Next = int (CQuarnWrkCond::*)(LONGLONG, CQuarnWrkEvnt**) const;
        const Next lists[] = {&CQuarnWrkCond::GetNextEvntBeat,  &CQuarnWrkCond::GetNextEvntMeter,
                              &CQuarnWrkCond::GetNextEvntTempo, &CQuarnWrkCond::GetNextEvntPbRange,
                              &CQuarnWrkCond::GetNextEvntExpr,  &CQuarnWrkCond::GetNextEvntNote,
                              &CQuarnWrkCond::GetNextEvntVoice};
        std::vector<std::string> out;
        for (size_t k = 0; k < std::size(lists); ++k) {
            CQuarnWrkEvnt* e = nullptr;
            // Starting at -1 lets an entry at time 0 be found. Each find's time is the start for
            // the next, until the call fails or gives no event.
            for (LONGLONG t = -1; (blk->GetCond()->*lists[k])(t, &e) == 0 && e; t = e->GetTime())
                out.push_back(std::to_string(k) + ": " + std::to_string(e->GetTime()) + " w" +
                              std::to_string(e->GetEvntNo()) + " " + std::to_string(e->GetStatus()) + " " +
                              std::to_string(e->GetPost2()) + (e->GetOwner() == blk ? "" : " (not its own)"));
        }
        return out;
    };
    auto copied = make();
    auto taken = make();
    CQuarnWrk copy, take;
    copy.CopyForCore(*copied);
    take.TakeForCore(*taken);
    for (DWORD t : {0u, 1u}) {
        SCOPED_TRACE("track " + std::to_string(t));
        const auto expected = conds(copy.Get(t)->Get(0));
        EXPECT_EQ(conds(take.Get(t)->Get(0)), expected);
        // Track 0 has one time signature and two tempos, so at least 3 entries are due. Without
        // this check two empty results would pass as equal.
        EXPECT_GE(expected.size(), t == 0 ? 3u : 4u) << "the block had condition entries to take";
        EXPECT_TRUE(conds(taken->Get(t)->Get(0)).empty());
        EXPECT_EQ(conds(copied->Get(t)->Get(0)).size(), expected.size()) << "a copy leaves the other's entries";
    }
    taken.reset();
    EXPECT_EQ(conds(take.Get(1)->Get(0)), conds(copy.Get(1)->Get(0))) << "the entries are the taking work's own";
}

// The work taken from stays with its tracks and blocks, and its lists keep
// no nodes for events that never come: a long part's lists took slab-sized
// blocks of them, one for every 2,728 events, which stayed to the
// channel's end.
TEST(WorkCopies, TakenForTheCoreTheOthersListsKeepNoNodes)
{
    // At 2,728 events to a block, 10000 events need four blocks, so nodes kept by the source would
    // show clearly in the count.
    std::vector<SongEvent> controllers;
    for (int i = 0; i < 10000; ++i)
        controllers.push_back(Cc(i, 7, i % 128));
    auto taken = WorkBuilder().Part(controllers).Build();
    ASSERT_EQ(taken->Get(1)->Get(0)->GetCount(), 10000);
    // HeldBlocks counts over all lists together, so the figure is taken before the hand-over and
    // compared, not tested against a fixed number.
    const size_t before = CQuarnWrkEvntOwnList::HeldBlocks();
    CQuarnWrk take;
    take.TakeForCore(*taken);
    ASSERT_EQ(take.Get(1)->Get(0)->GetCount(), 10000);
    ASSERT_EQ(taken->GetEvntNum(), 0);
    EXPECT_LE(CQuarnWrkEvntOwnList::HeldBlocks(), before) << "the taking list's blocks, the other's gone";
    const size_t held = CQuarnWrkEvntOwnList::HeldBlocks();
    taken.reset();
    EXPECT_EQ(CQuarnWrkEvntOwnList::HeldBlocks(), held) << "the work taken from held none";
}

TEST(WorkFingering, FromLines)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    EXPECT_EQ(wrk->SetFngrInfo(CExStringList{}), 1);
    // The number after w picks the event. The work has only event 0, so a well-formed line for
    // event 9 changes nothing and the call returns 1.
    EXPECT_EQ(wrk->SetFngrInfo(CExStringList{"w9:x[ﾎﾟｼﾞｼｮﾝ:5,弦:2,指:1,ﾌﾚｯﾄ:7,ﾁｮｰｷﾝｸﾞ:0]"}), 1);
    // One line that fits is enough for success, and the unreadable line before it is passed over.
    EXPECT_EQ(wrk->SetFngrInfo(CExStringList{"garbage", "w0:x[ﾎﾟｼﾞｼｮﾝ:5,弦:2,指:1,ﾌﾚｯﾄ:7,ﾁｮｰｷﾝｸﾞ:0]"}), 0);
    const CQuarnFngrInfo* info = wrk->GetEvntInEvntPosArray(0, 1)->GetFngrInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetPos(), 5);
    EXPECT_EQ(info->GetGen(), 2);
}
