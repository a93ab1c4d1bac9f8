/*
 * Tests the lists in which a block keeps conditions such as tempo, notes and bend range by time.
 * Filing an event stores a copy, so the caller may delete or reuse its event right away, and
 * look-ups return the list's own entry. Each look-up answers 0 when it finds an entry and 1 when
 * not. The cases check the time limits of look-ups and deletions, and that entries stay
 * independent of the events, blocks and works they came from.
 */
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkCond.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

namespace {

// The marker is the lowest byte of the tempo value, so entries differ by a few microseconds only
// and can be told apart through GetData()[2]. The event belongs to no block.
std::unique_ptr<CQuarnWrkEvnt> MarkedTempo(LONGLONG time, BYTE marker)
{
    auto e = std::make_unique<CQuarnWrkEvnt>();
    e->SetStatus(0xFF);
    e->SetTime(time, 0);
    const BYTE bytes[] = {0x07, 0xA1, marker};
    e->SetMeta(0x51, bytes, 3);
    return e;
}

// The time of the entry a lookup finds, -1 when it finds none.
template <class Lookup>
LONGLONG TimeOf(Lookup lookup)
{
    // The pointer is read only after a result of 0. The cases file no event at a negative time, so
    // -1 cannot be mistaken for a found one.
    CQuarnWrkEvnt* e = nullptr;
    return lookup(&e) == 0 ? e->GetTime() : -1;
}

} // namespace

TEST(ConditionLists, LookupsInEffectNextAndPrevious)
{
    CQuarnWrkCond cond(nullptr);
    CQuarnWrkEvnt* e = nullptr;
    EXPECT_EQ(cond.GetEvntTempo(0, &e), 1);
    EXPECT_EQ(cond.GetNextEvntTempo(0, &e), 1);
    EXPECT_EQ(cond.GetPrevEvntTempo(0, &e), 1);
    // The temporary event is gone after this statement, so later look-ups work only on a stored
    // copy. The later time is filed first to show that the list orders by time, not by arrival.
    cond.SetEvntTempo(MarkedTempo(1920, 2).get());
    cond.SetEvntTempo(MarkedTempo(0, 1).get());

    struct Case {
        LONGLONG time;
        LONGLONG inEffect, next, prev;
    };
    // The entry in effect is the last at or before the time, next is strictly after and previous
    // strictly before. At 1920 that gives 1920, none and 0.
    const Case cases[] = {
        {-1, -1, 0, -1}, {0, 0, 1920, -1}, {100, 0, 1920, 0}, {1920, 1920, -1, 0}, {5000, 1920, -1, 1920},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(TimeOf([&](CQuarnWrkEvnt** pp) { return cond.GetEvntTempo(c.time, pp); }), c.inEffect);
        EXPECT_EQ(TimeOf([&](CQuarnWrkEvnt** pp) { return cond.GetNextEvntTempo(c.time, pp); }), c.next);
        EXPECT_EQ(TimeOf([&](CQuarnWrkEvnt** pp) { return cond.GetPrevEvntTempo(c.time, pp); }), c.prev);
    }
}

TEST(ConditionLists, OneEntryPerTimeHoldingTheLastFiled)
{
    CQuarnWrkCond cond(nullptr);
    cond.SetEvntTempo(MarkedTempo(480, 1).get());
    cond.SetEvntTempo(MarkedTempo(480, 2).get());
    CQuarnWrkEvnt* e = nullptr;
    ASSERT_EQ(cond.GetEvntTempo(480, &e), 0);
    // The second event at 480 took the place of the first, so the marker read is 2 and no earlier
    // entry is left to find.
    EXPECT_EQ(e->GetData()[2], 2);
    EXPECT_EQ(cond.GetPrevEvntTempo(480, &e), 1);
    EXPECT_EQ(cond.SetEvntTempo(nullptr), 1);
}

TEST(ConditionLists, DeleteByRangeIncludesBothEnds)
{
    CQuarnWrkCond cond(nullptr);
    for (LONGLONG t : {479, 480, 700, 960, 961}) {
        CQuarnWrkEvnt note;
        note.SetStatus(0x90);
        note.SetTime(t, 0);
        cond.SetEvntNote(&note);
    }
    // Entries at 480, 700 and 960 go. The neighbours one tick outside, 479 and 961, must remain,
    // which the two look-ups below confirm.
    cond.DelEvntNote(480, 960);
    EXPECT_EQ(TimeOf([&](CQuarnWrkEvnt** pp) { return cond.GetEvntNote(960, pp); }), 479);
    EXPECT_EQ(TimeOf([&](CQuarnWrkEvnt** pp) { return cond.GetNextEvntNote(479, pp); }), 961);
}

TEST(ConditionLists, EntriesNeverDisturbTheEventsTheyCopy)
{
    // The filed event stays registered whether its copy is cleared or
    // deleted by range.
    CQuarnWrk wrk;
    CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();
    std::unique_ptr<CQuarnWrkEvnt> owned;
    CQuarnWrkUtil::CreateWrkEvnt(blk, &owned);
    owned->SetStatus(0x90);
    CQuarnWrkEvnt* note = owned.get();
    blk->Sort(std::move(owned), 1);
    ASSERT_EQ(blk->SetCondPos(note), 0);
    // Deleting an event can empty its entry in the work's number array; deleting the copy must not
    // do that to the original.
    blk->GetCond()->Clear();
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(note->GetEvntNo(), 1), note);
    // The note is filed again because Clear left nothing for the deletion by range to remove.
    blk->SetCondPos(note);
    blk->DelCondPos(note, 0, 0);
    EXPECT_EQ(wrk.GetEvntInEvntPosArray(note->GetEvntNo(), 1), note);
    LONG v1 = 0, v2 = 0;
    EXPECT_EQ(blk->GetCondPos(note, 0, &v1, &v2), 1) << "the note entry is gone";
}

TEST(ConditionLists, CopiedBlocksOwnTheirConditionEntries)
{
    auto src = std::make_unique<CQuarnWrk>();
    CQuarnWrkBlk* blk = src->NewTrk(0)->NewBlk();
    blk->GetCond()->SetEvntTempo(MarkedTempo(0, 1).get());
    CQuarnWrk copy;
    copy = *src;
    // The source work is destroyed before the copy is read, so the entry and its owner must belong
    // to the copied block.
    src.reset();
    CQuarnWrkEvnt* e = nullptr;
    const CQuarnWrkBlk* copied = copy.Get(0)->Get(0);
    ASSERT_EQ(copied->GetCond()->GetEvntTempo(0, &e), 0);
    EXPECT_EQ(e->GetOwner(), copied);
}

TEST(ConditionLists, EntriesOutliveTheBlockOfTheEventTheyCopy)
{
    // A list of its own keeps copies owned by another work's block; that
    // work goes first. Updating, deleting and clearing the entries must not
    // reach the gone block (the sanitizer build sees it if they do).
    CQuarnWrkCond cond(nullptr);
    {
        CQuarnWrk wrk;
        CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();
        for (LONGLONG t : {0, 480, 960}) {
            std::unique_ptr<CQuarnWrkEvnt> owned;
            CQuarnWrkUtil::CreateWrkEvnt(blk, &owned);
            owned->SetStatus(0x90);
            owned->SetTime(t, 0);
            // The event is filed before it moves into the block, as owned is empty after the move.
            ASSERT_EQ(cond.SetEvntNote(owned.get()), 0);
            blk->Sort(std::move(owned), 1);
        }
    }
    CQuarnWrkEvnt replacement;
    replacement.SetStatus(0x90);
    replacement.SetTime(480, 0);
    replacement.SetPost2(99);
    ASSERT_EQ(cond.SetEvntNote(&replacement), 0);
    CQuarnWrkEvnt* e = nullptr;
    ASSERT_EQ(cond.GetEvntNote(480, &e), 0);
    EXPECT_EQ(e->GetPost2(), 99);
    // The replacement belongs to no block, so the entry must not keep the owner of the one it
    // replaced, whose block is gone.
    EXPECT_EQ(e->GetOwner(), nullptr);
    cond.DelEvntNote(900, 1000);
    EXPECT_EQ(TimeOf([&](CQuarnWrkEvnt** pp) { return cond.GetNextEvntNote(480, pp); }), -1);
    cond.Clear();
    EXPECT_EQ(cond.GetEvntNote(0, &e), 1);
}

TEST(ConditionLists, PitchBendRangeShift)
{
    CQuarnWrkCond cond(nullptr);
    CQuarnWrkEvnt rpn;
    rpn.SetStatus(0x20);
    rpn.SetPost3(12);
    cond.SetEvntPbRange(&rpn);
    // The same event can be changed and filed again, since the entry at time 0 is a copy and keeps
    // its 12.
    rpn.SetTime(960, 0);
    rpn.SetPost3(126);
    cond.SetEvntPbRange(&rpn);
    // Both ends of the range are shifted: 12 + 2 gives 14, while 126 + 2 would be 128 and is held
    // at 127, the highest value of a MIDI data byte.
    EXPECT_EQ(cond.ShiftEvntPbRange(0, 960, 2), 0);
    CQuarnWrkEvnt* e = nullptr;
    cond.GetEvntPbRange(0, &e);
    EXPECT_EQ(e->GetPost3(), 14);
    cond.GetEvntPbRange(960, &e);
    EXPECT_EQ(e->GetPost3(), 127);
}
