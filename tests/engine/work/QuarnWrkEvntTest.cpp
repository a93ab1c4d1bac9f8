/*
 * Exercises a work event: the results it holds per set number, its data bytes, its copies, its
 * links to other events, its times and its text line. The results are sparse: an unwritten slot
 * reads as 0 or null, writing a 0 may only grow an array's size, and a clear must hide old values
 * even when the array later grows over them again. Many tests therefore store, clear, grow with a
 * 0 and read back. The link tests rest on a two-way registration: a holder registers with its
 * target, so that whichever of the two is deleted first, the other keeps no pointer to it. Set
 * numbers around 63 and 64 recur because storage differs on the two sides.
 */
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkEvntRel.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace vxtest;

TEST(WorkEventResults, FreshEventReadsZeroEverywhere)
{
    CQuarnWrkEvnt e;
    // Nothing was stored, so each of these numbers lies past the arrays' size; reading there must
    // give 0 or null instead of failing or growing the array.
    for (UINT set : {0u, 3u, 99u}) {
        EXPECT_EQ(e.GetExv(set), 0);
        EXPECT_EQ(e.GetSearch(set), 0);
        EXPECT_EQ(e.GetOut(set), 0);
        EXPECT_EQ(e.GetErr(set), 0);
        EXPECT_EQ(e.GetProb(set), 0.0);
        EXPECT_EQ(e.GetExpEvntList(set), nullptr);
        EXPECT_EQ(e.GetPrmExpArray(set), nullptr);
    }
    // The starting values 0, 0 and 9 all differ from the expected 1, 1 and 0, so a getter that
    // left its arguments untouched would be noticed.
    ULONG m = 0, b = 0, k = 9;
    e.GetMeas(&m, &b, &k);
    EXPECT_EQ(m, 1u);
    EXPECT_EQ(b, 1u);
    EXPECT_EQ(k, 0u);
    // A missing sequence number reads as all bits set, not as 0, unlike the results above.
    EXPECT_EQ(e.GetSeqEvntNo(), 0xFFFFFFFFu);
    EXPECT_EQ(e.GetFngrInfo(), nullptr);
}

TEST(WorkEventResults, SparseSlotsGrowInFivesAndAllocateOnlyForValues)
{
    CQuarnWrkEvnt e;
    // Set 7 needs eight slots, which is rounded up to the next multiple of five, 10. Writing 0
    // counts as success and grows the size, but puts no value in the slot, so the count of filled
    // slots stays 0.
    EXPECT_EQ(e.SetExv(7, 0), 1);
    EXPECT_EQ(e.GetExvArray()->GetSize(), 10);
    EXPECT_EQ(e.GetExvArray()->GetExist(), 0);
    EXPECT_EQ(e.GetExv(7), 0);

    EXPECT_EQ(e.SetExv(7, 3), 1);
    EXPECT_EQ(e.SetExv(7, 0), 1);
    EXPECT_EQ(e.GetExvArray()->GetExist(), 1) << "a filled slot keeps its holder for a later 0";
    EXPECT_EQ(e.GetExv(7), 0);

    EXPECT_EQ(e.SetProb(0, 0.0), 1);
    EXPECT_EQ(e.GetProbArray()->GetExist(), 0);
    // Set 12 needs 13 slots, rounded up to 15. The 0.0 written to set 0 just before left its slot
    // unfilled, as with the whole-number kinds.
    EXPECT_EQ(e.SetProb(12, 0.25), 1);
    EXPECT_EQ(e.GetProbArray()->GetSize(), 15);
    EXPECT_EQ(e.GetProb(12), 0.25);
}

TEST(WorkEventResults, MissingArraysAndHugeSetNumbersStoreNothing)
{
    CQuarnWrkEvnt e;
    e.DeleteOutArray();
    // This setter returns 1 when it accepted the value and 0 when it did not. With the array
    // deleted, a write does not bring it back, and the clear reports 0 as well.
    EXPECT_EQ(e.SetOut(1, 1), 0);
    EXPECT_EQ(e.GetOut(1), 0);
    EXPECT_EQ(e.ClearOutArray(), 0);
    EXPECT_EQ(e.SetErr(0xFFFFFFF0u, 1), 0) << "a stray set number must not allocate without bound";
}

TEST(WorkEventResults, ExpressionLinesKeepOnlyNonEmptyLines)
{
    CQuarnWrkEvnt e;
    const CExStringList lines = {"a", "", "b"};
    EXPECT_EQ(e.SetExpEvntList(2, &lines), 1);
    ASSERT_NE(e.GetExpEvntList(2), nullptr);
    EXPECT_EQ(*e.GetExpEvntList(2), (CExStringList{"a", "b"}));
    const CExStringList none;
    // An empty list is accepted but leaves the set without texts, so the getter gives null and not
    // an empty list. Only a null list is refused with 0.
    EXPECT_EQ(e.SetExpEvntList(4, &none), 1);
    EXPECT_EQ(e.GetExpEvntList(4), nullptr);
    EXPECT_EQ(e.SetExpEvntList(4, nullptr), 0);
}

TEST(WorkEventResults, ParameterRecordReplacesAndDeletesTheOldOne)
{
    CQuarnWrkEvnt e;
    EXPECT_EQ(e.GetPrmExpArraySize(), 0);
    auto first = std::make_unique<CQuarnPrmExp>();
    first->GetExpStrList().push_back("one");
    // The return value runs the other way round from the setters of the other kinds: 0 means the
    // record was taken. Ownership passes to the event with the move.
    EXPECT_EQ(e.SetPrmExpArray(3, std::move(first)), 0);
    auto second = std::make_unique<CQuarnPrmExp>();
    second->GetExpStrList().push_back("two");
    EXPECT_EQ(e.SetPrmExpArray(3, std::move(second)), 0);
    // Set 3 rounds the size up to 5. The count of held records is still 1, because the second
    // record took the slot of the first instead of adding to it.
    EXPECT_EQ(e.GetPrmExpArraySize(), 5);
    EXPECT_EQ(e.GetPrmExpArrayExist(), 1);
    EXPECT_EQ(e.GetPrmExpArray(3)->GetExpStrList(), (CExStringList{"two"}));
}

TEST(WorkEventResults, RecordsCountOnlyWhileHeldAndClearingEmptiesEveryKind)
{
    CQuarnWrkEvnt e;
    EXPECT_EQ(e.GetPrmExpSlots(), nullptr) << "no record array before the first record";
    e.SetExpEvntList(1, CExStringList{"line"});
    EXPECT_EQ(e.SetPrmExpArray(1, std::make_unique<CQuarnPrmExp>()), 0);
    EXPECT_EQ(e.SetPrmExpArray(2, std::make_unique<CQuarnPrmExp>()), 0);
    // Storing null is how a record is taken off its set. The size may stay, but the slot no longer
    // counts, so both ways of counting below must give 1 for the record left on set 1.
    EXPECT_EQ(e.SetPrmExpArray(2, nullptr), 0);
    EXPECT_EQ(e.GetPrmExpArray(2), nullptr);
    EXPECT_EQ(e.GetPrmExpArrayExist(), 1);
    EXPECT_EQ(e.GetPrmExpSlots()->GetExist(), 1);

    // Texts and records of one set are separate kinds: clearing the records brings their size to 0
    // and must leave the texts of set 1 readable until their own clear.
    EXPECT_EQ(e.ClearPrmExpArray(), 1);
    EXPECT_EQ(e.GetPrmExpArray(1), nullptr);
    EXPECT_EQ(e.GetPrmExpArraySize(), 0);
    EXPECT_EQ(*e.GetExpEvntList(1), (CExStringList{"line"})) << "the texts of the set stay";
    EXPECT_EQ(e.ClearExpEvntListArray(), 1);
    EXPECT_EQ(e.GetExpEvntList(1), nullptr);
    EXPECT_EQ(e.GetExpEvntListArray()->GetSize(), 0);
}

// A clear hides every set's texts and record at once; a record cleared goes
// when its set takes a record again or has its record taken off, or with the
// event, and never shows again in between.
TEST(WorkEventResults, ClearedRecordsGoWhenTheirSlotIsFilledAgainOrWithTheEvent)
{
    // Counts destructions in an int that lives outside the event, so the count can still be read
    // after the event is gone. The event deletes records through the base class, which works
    // because the base destructor is virtual; the override would not compile otherwise.
    struct Counted : CQuarnPrmExp {
        explicit Counted(int* gone) : gone(gone) {}
        ~Counted() override { ++*gone; }
        int* gone;
    };
    int gone = 0;
    {
        // The event lives in an inner block so that the check after it sees what its destructor
        // freed.
        CQuarnWrkEvnt e;
        for (UINT set : {2u, 5u, 70u})
            ASSERT_EQ(e.SetPrmExpArray(set, std::make_unique<Counted>(&gone)), 0);
        e.SetExpEvntList(5, CExStringList{"old"});
        // The clear hides the records without destroying them yet. The next check shows this:
        // after one set is filled again the count is 1, where a clear that freed at once would
        // have given 3.
        e.ClearResults();
        EXPECT_EQ(e.GetPrmExpArrayExist(), 0);
        for (UINT set : {2u, 5u, 70u}) {
            SCOPED_TRACE(set);
            EXPECT_EQ(e.GetPrmExpArray(set), nullptr);
            EXPECT_EQ(e.GetExpEvntList(set), nullptr);
        }

        ASSERT_EQ(e.SetPrmExpArray(2, std::make_unique<Counted>(&gone)), 0);
        EXPECT_EQ(gone, 1) << "the cleared record the new one replaces";
        // Taking the record off set 5 finds none readable there, yet still has to free the one
        // hidden by the clear, which brings the count to 2.
        ASSERT_EQ(e.SetPrmExpArray(5, nullptr), 0);
        EXPECT_EQ(gone, 2);
        e.SetExpEvntList(5, CExStringList{"new"});
        EXPECT_EQ(*e.GetExpEvntList(5), (CExStringList{"new"}));
        EXPECT_EQ(e.GetPrmExpArray(5), nullptr);
        EXPECT_NE(e.GetPrmExpArray(2), nullptr);
        // Only the new record on set 2 counts. The one cleared on set 70 is still in memory at
        // this point but must not be reported.
        EXPECT_EQ(e.GetPrmExpArrayExist(), 1);
    }
    // Four records were made in all, three before the clear and one after, so a count of 4 also
    // shows that none was freed twice or left behind.
    EXPECT_EQ(gone, 4) << "the event frees the record it holds and the one it cleared";
}

// Clearing visits only the sets that hold texts or a record; sets from 63 on
// are tracked together, so both sides of that line are mixed here.
TEST(WorkEventResults, ClearingTextsAndRecordsReachesEverySetThatHoldsThem)
{
    CQuarnWrkEvnt e;
    const UINT textSets[] = {0, 1, 40, 62, 63, 70};
    for (UINT set : textSets)
        e.SetExpEvntList(set, CExStringList{"old " + std::to_string(set)});
    // Sets 40 and 62 hold texts as well, while 100 and 130 lie past the texts' size of 75 (highest
    // set 70). Clearing the texts must neither take the records from shared sets nor stumble over
    // sets the texts do not reach.
    const UINT recordSets[] = {40, 62, 100, 130};
    for (UINT set : recordSets)
        ASSERT_EQ(e.SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>()), 0);
    // Set 62 now has texts but no record, although it once held one, so the count after the texts
    // are cleared is 3: sets 40, 100 and 130.
    ASSERT_EQ(e.SetPrmExpArray(62, nullptr), 0);

    EXPECT_EQ(e.ClearExpEvntListArray(), 1);
    for (UINT set : textSets) {
        SCOPED_TRACE(set);
        EXPECT_EQ(e.GetExpEvntList(set), nullptr);
    }
    EXPECT_NE(e.GetPrmExpArray(40), nullptr) << "a set's record outlives its texts";
    EXPECT_NE(e.GetPrmExpArray(100), nullptr) << "records past the texts' size stay";
    EXPECT_NE(e.GetPrmExpArray(130), nullptr);
    EXPECT_EQ(e.GetPrmExpArrayExist(), 3);
    EXPECT_EQ(e.ClearPrmExpArray(), 1);

    // Filled again past the cleared sets, the arrays grow over them: none
    // reads a value from before the clears.
    ASSERT_EQ(e.SetPrmExpArray(140, std::make_unique<CQuarnPrmExp>()), 0);
    EXPECT_EQ(e.GetPrmExpArrayExist(), 1);
    for (UINT set : recordSets) {
        SCOPED_TRACE(set);
        EXPECT_EQ(e.GetPrmExpArray(set), nullptr);
    }
    // Filling set 70 raises the texts' size to 75 again, over all the lower sets that held texts
    // before. Those must read null through their cleared state, since the size no longer rules
    // them out.
    e.SetExpEvntList(70, CExStringList{"new 70"});
    EXPECT_EQ(*e.GetExpEvntList(70), (CExStringList{"new 70"}));
    for (UINT set : {0u, 1u, 40u, 62u, 63u}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(e.GetExpEvntList(set), nullptr);
    }

    EXPECT_EQ(e.ClearPrmExpArray(), 1);
    EXPECT_EQ(e.GetPrmExpArray(140), nullptr);
    EXPECT_EQ(*e.GetExpEvntList(70), (CExStringList{"new 70"})) << "the texts stay when the records go";
    EXPECT_EQ(e.ClearExpEvntListArray(), 1);
    EXPECT_EQ(e.GetExpEvntList(70), nullptr);
}

// Only sets that left something have a row, kept in set order: sets below
// 64 are found through a mask, the others by a search. Filled out of order,
// on both sides of 64 and past a few hundred rows, every set reads its own
// values and no other's.
TEST(WorkEventResults, SetsFilledInAnyOrderReadTheirOwnValues)
{
    struct Case {
        const char* name;
        std::vector<UINT> sets;
    };
    std::vector<UINT> many;
    // The comparison uses the value before the decrement, so the body sees 299 down to 0 and the
    // loop ends without an unsigned number wrapping round inside it.
    for (UINT set = 300; set-- > 0;)
        many.push_back(set);
    const Case cases[] = {
        {"one set", {5}},
        {"rising", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"falling", {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"both sides of 64", {63, 64, 0, 65, 200, 1, 127, 62, 1000, 66}},
        {"only from 64 on", {70, 64, 90000, 65, 300}},
        {"three hundred falling", many},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvnt e;
        // Each kind gets its own offset from the set number, so a value read from the wrong set or
        // the wrong kind differs from the expected one. None of the values is 0, so a lost value
        // cannot pass for a stored one either.
        for (UINT set : c.sets) {
            ASSERT_EQ(e.SetProb(set, 0.5 + set), 1);
            ASSERT_EQ(e.SetOut(set, static_cast<LONG>(set) + 1), 1);
            ASSERT_EQ(e.SetSearch(set, static_cast<LONG>(set) + 2), 1);
            ASSERT_EQ(e.SetErr(set, static_cast<LONG>(set) + 3), 1);
            e.SetExpEvntList(set, CExStringList{"text " + std::to_string(set)});
        }
        for (UINT set : c.sets) {
            SCOPED_TRACE(set);
            EXPECT_EQ(e.GetProb(set), 0.5 + set);
            EXPECT_EQ(e.GetOut(set), static_cast<LONG>(set) + 1);
            EXPECT_EQ(e.GetSearch(set), static_cast<LONG>(set) + 2);
            EXPECT_EQ(e.GetErr(set), static_cast<LONG>(set) + 3);
            ASSERT_NE(e.GetExpEvntList(set), nullptr);
            EXPECT_EQ(*e.GetExpEvntList(set), (CExStringList{"text " + std::to_string(set)}));
        }
        // Numbers beside the filled ones, such as 128 next to 127, or 999 and 1001 around 1000. A
        // search that settled for the nearest row instead of an exact match would return a
        // neighbour's value here. Those a case did fill are skipped.
        for (UINT set : {9u, 61u, 67u, 128u, 999u, 1001u}) {
            if (std::find(c.sets.begin(), c.sets.end(), set) != c.sets.end())
                continue;
            SCOPED_TRACE(set);
            EXPECT_EQ(e.GetProb(set), 0.0);
            EXPECT_EQ(e.GetOut(set), 0);
            EXPECT_EQ(e.GetExpEvntList(set), nullptr);
        }
        // The count must equal the number of sets written, so no set was given two rows and none
        // was lost, whatever the order of filling.
        EXPECT_EQ(e.GetOutArray()->GetExist(), static_cast<int>(c.sets.size()));
    }
}

// A run clears every kind and the next fills other sets: the second reads
// only what it stored, on both sides of 64.
TEST(WorkEventResults, ARunAfterClearingReadsNothingOfTheRunBefore)
{
    CQuarnWrkEvnt e;
    // Sets 3, 40 and 63 lie below 64, the others at or above it. Sets 3 and 64 come back in the
    // second run, where only an output is stored.
    const UINT first[] = {1, 3, 40, 63, 64, 100};
    for (UINT set : first) {
        e.SetProb(set, 0.25);
        e.SetOut(set, 7);
        e.SetExpEvntList(set, CExStringList{"first"});
        ASSERT_EQ(e.SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>()), 0);
    }
    // The kinds go one at a time, with the records last, so a set's row has to remain as long as
    // one of its kinds still holds something.
    e.ClearProbArray();
    EXPECT_EQ(e.GetOut(40), 7) << "clearing one kind leaves the others of the set";
    EXPECT_EQ(e.GetProb(40), 0.0);
    e.ClearOutArray();
    e.ClearExpEvntListArray();
    EXPECT_NE(e.GetPrmExpArray(64), nullptr) << "a record outlives the other kinds of its set";
    e.ClearPrmExpArray();

    const UINT second[] = {2, 3, 41, 64, 65};
    for (UINT set : second)
        e.SetOut(set, 9);
    for (UINT set : first) {
        SCOPED_TRACE(set);
        // This matters most for sets 3 and 64: they have an output again, so a row exists, but the
        // probability, texts and record of the first run must not show through it.
        EXPECT_EQ(e.GetProb(set), 0.0);
        EXPECT_EQ(e.GetExpEvntList(set), nullptr);
        EXPECT_EQ(e.GetPrmExpArray(set), nullptr);
    }
    for (UINT set : second) {
        SCOPED_TRACE(set);
        EXPECT_EQ(e.GetOut(set), 9);
        EXPECT_EQ(e.GetProb(set), 0.0);
    }
    // Sets 1 and 100 were filled only in the first run. Set 1 lies inside the size the second run
    // grew to, so its 0 has to come from the clear and not from the range check.
    EXPECT_EQ(e.GetOut(1), 0);
    EXPECT_EQ(e.GetOut(100), 0);
    EXPECT_EQ(e.GetOutArray()->GetExist(), 5);
}

// Clearing a kind keeps what the other kinds hold, over many rows; sets
// filled afterwards between those kept read their own values.
TEST(WorkEventResults, RowsKeptByAClearStayInOrder)
{
    CQuarnWrkEvnt e;
    for (UINT set = 0; set < 100; ++set) {
        ASSERT_EQ(e.SetOut(set, 1), 1);
        // Sets 0, 3, 6 and so on up to 99 also get a record, which keeps 34 of the 100 sets in use
        // when the outputs are cleared.
        if (set % 3 == 0) {
            ASSERT_EQ(e.SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>()), 0);
        }
    }
    e.ClearOutArray();
    // The sets 1, 4, 7 up to 97 fall directly behind the kept ones, so new rows have to be put
    // between old ones. If the order broke, later lookups would miss rows or read another set's.
    for (UINT set = 1; set < 100; set += 3)
        ASSERT_EQ(e.SetSearch(set, static_cast<LONG>(set) + 5), 1);
    for (UINT set = 0; set < 100; ++set) {
        SCOPED_TRACE(set);
        EXPECT_EQ(e.GetPrmExpArray(set) != nullptr, set % 3 == 0);
        EXPECT_EQ(e.GetSearch(set), set % 3 == 1 ? static_cast<LONG>(set) + 5 : 0);
        EXPECT_EQ(e.GetOut(set), 0);
    }
    // From 1 to 97 in steps of three makes 33 sets, which is what the count must show once the
    // outputs are gone.
    EXPECT_EQ(e.GetSearchArray()->GetExist(), 33);
}

// Records kept through a clear, and sets filled by many events after it,
// read their own values in every event.
TEST(WorkEventResults, RowsKeptThroughAClearAndAGrowthAfterItKeepTheirValues)
{
    std::vector<CQuarnWrkEvnt> events(40);
    // Each event starts with twelve sets that hold both an output and a record. After the outputs
    // are cleared, the records alone keep those twelve alive.
    for (CQuarnWrkEvnt& e : events)
        for (UINT set = 0; set < 12; ++set) {
            ASSERT_EQ(e.SetOut(set, static_cast<LONG>(set) + 1), 1);
            ASSERT_EQ(e.SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>()), 0);
        }
    for (CQuarnWrkEvnt& e : events)
        e.ClearOutArray();
    // Every event now grows from 12 sets in use to 90. The value is the set number plus the
    // event's index, so for a given set a value that strayed in from another event does not match.
    // The smallest value is 12, which keeps it apart from an empty 0.
    for (size_t k = 0; k < events.size(); ++k)
        for (UINT set = 12; set < 90; ++set)
            ASSERT_EQ(events[k].SetSearch(set, static_cast<LONG>(set + k)), 1);
    for (size_t k = 0; k < events.size(); ++k) {
        SCOPED_TRACE(k);
        for (UINT set = 0; set < 90; ++set) {
            EXPECT_EQ(events[k].GetPrmExpArray(set) != nullptr, set < 12) << set;
            EXPECT_EQ(events[k].GetSearch(set), set < 12 ? 0 : static_cast<LONG>(set + k)) << set;
            EXPECT_EQ(events[k].GetOut(set), 0) << set;
        }
    }
}

// Clearing every kind at once leaves an event as the seven clears one after
// the other do, also where a kind's array is missing (its values stay).
TEST(WorkEventResults, ClearingAllResultsAtOnceMatchesClearingKindByKind)
{
    for (const bool errArray : {true, false}) {
        SCOPED_TRACE(errArray);
        // Both events get the same contents; one is cleared by the single call, the other by the
        // seven separate ones, and every later check runs on both.
        CQuarnWrkEvnt once, byKind;
        for (CQuarnWrkEvnt* e : {&once, &byKind}) {
            // Deleting the array before the writes means the error values below are not stored in
            // this round, so a clear has to cope with a kind that does not exist.
            if (!errArray)
                e->DeleteErrArray();
            for (UINT set : {0u, 5u, 63u, 64u, 200u}) {
                // The exv values have an index of their own and are placed 100 higher, so their
                // slots do not coincide with the set numbers of the other kinds.
                e->SetExv(set + 100, 11);
                e->SetSearch(set, 1);
                e->SetProb(set, 0.5);
                e->SetOut(set, 2);
                e->SetErr(set, 3);
                e->SetExpEvntList(set, CExStringList{"text"});
                ASSERT_EQ(e->SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>()), 0);
            }
        }
        once.ClearResults();
        byKind.ClearProbArray();
        byKind.ClearExvArray();
        byKind.ClearSearchArray();
        byKind.ClearOutArray();
        byKind.ClearErrArray();
        byKind.ClearExpEvntListArray();
        byKind.ClearPrmExpArray();
        for (CQuarnWrkEvnt* e : {&once, &byKind}) {
            // Grown again, the kinds must not show what was cleared.
            e->SetExv(400, 1);
            // Set 300 lies past the highest set written before, 200, as index 400 lies past the
            // highest exv index, 300. The sizes therefore cover the cleared slots again, and a 0
            // read there cannot come from the range check alone.
            e->SetSearch(300, 1);
            e->SetProb(300, 0.5);
            e->SetOut(300, 1);
        }
        for (const CQuarnWrkEvnt* e : {&once, &byKind})
            for (UINT set : {0u, 5u, 63u, 64u, 200u}) {
                SCOPED_TRACE(set);
                EXPECT_EQ(e->GetExv(set + 100), 0);
                EXPECT_EQ(e->GetSearch(set), 0);
                EXPECT_EQ(e->GetProb(set), 0.0);
                EXPECT_EQ(e->GetOut(set), 0);
                EXPECT_EQ(e->GetErr(set), 0);
                EXPECT_EQ(e->GetExpEvntList(set), nullptr);
                EXPECT_EQ(e->GetPrmExpArray(set), nullptr);
            }
        // The sizes must match too, since a reader that loops up to the size would otherwise see a
        // difference between the two ways of clearing.
        EXPECT_EQ(once.GetProbArray()->GetSize(), byKind.GetProbArray()->GetSize());
        EXPECT_EQ(once.GetExvArray()->GetSize(), byKind.GetExvArray()->GetSize());
        EXPECT_EQ(once.GetPrmExpArraySize(), byKind.GetPrmExpArraySize());
    }
}

// Dropping the results gives back their store: every kind then reads as a
// fresh event's, the arrays that existed still exist (empty, of no size) and
// take values again, and a copy made from the event carries none of them.
TEST(WorkEventResults, DroppedResultsReadAsNoneAndTheArraysStay)
{
    for (const bool errArray : {true, false}) {
        SCOPED_TRACE(errArray);
        CQuarnWrkEvnt e;
        if (!errArray)
            e.DeleteErrArray();
        for (UINT set : {0u, 5u, 63u, 64u, 200u}) {
            e.SetExv(set, 11);
            e.SetSearch(set, 1);
            e.SetProb(set, 0.5);
            e.SetOut(set, 2);
            e.SetErr(set, 3);
            e.SetExpEvntList(set, CExStringList{"text"});
            ASSERT_EQ(e.SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>()), 0);
        }
        // The highest set, 200, needs 201 slots, and the next multiple of five is 205.
        ASSERT_EQ(e.GetProbSize(), 205u);
        e.DropResults();
        for (UINT set : {0u, 5u, 63u, 64u, 200u}) {
            SCOPED_TRACE(set);
            EXPECT_EQ(e.GetExv(set), 0);
            EXPECT_EQ(e.GetSearch(set), 0);
            EXPECT_EQ(e.GetProb(set), 0.0);
            EXPECT_EQ(e.GetOut(set), 0);
            EXPECT_EQ(e.GetErr(set), 0);
            EXPECT_EQ(e.GetExpEvntList(set), nullptr);
            EXPECT_EQ(e.GetPrmExpArray(set), nullptr);
        }
        ASSERT_NE(e.GetProbArray(), nullptr);
        EXPECT_EQ(e.GetProbArray()->GetSize(), 0);
        EXPECT_EQ(e.GetProbSize(), 0u);
        EXPECT_EQ(e.GetOutSize(), 0u);
        EXPECT_EQ(e.GetPrmExpArraySize(), 0);
        EXPECT_EQ(e.GetPrmExpArrayExist(), 0);
        // Dropping the results must not bring back an error array that was deleted, nor remove one
        // that was there.
        EXPECT_EQ(e.GetErrArray() != nullptr, errArray);

        // The core copy takes over the error values, so it would show any value left in the
        // dropped event.
        CQuarnWrkEvnt core;
        core.CopyForCore(&e);
        EXPECT_EQ(core.GetErr(5), 0);
        EXPECT_EQ(core.GetPrmExpArray(5), nullptr);

        // Writing works again without any preparation. Set 3 gives a size of 5, which shows that
        // the size started over from 0 and did not return to 205. The error value is refused with
        // 0 in the round without that array.
        EXPECT_EQ(e.SetProb(3, 0.25), 1);
        EXPECT_EQ(e.SetErr(3, 4), errArray ? 1 : 0);
        EXPECT_EQ(e.GetProb(3), 0.25);
        EXPECT_EQ(e.GetErr(3), errArray ? 4 : 0);
        EXPECT_EQ(e.GetProbSize(), 5u);
    }
}

// The sizes read without a window are the windows' sizes, for an event with
// or without the array, before and after the array grows.
TEST(WorkEventResults, ProbabilityAndOutputSizesAreTheArraysSizes)
{
    CQuarnWrkEvnt e;
    // Compares the size read directly with the size of the array object, counting a missing array
    // as 0. The event is captured by reference, so each call looks at its state at that moment.
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        const CQuarnDoubleSlots* probs = e.GetProbArray();
        const CQuarnLongSlots* outs = e.GetOutArray();
        EXPECT_EQ(e.GetProbSize(), probs ? static_cast<UINT>(probs->GetSize()) : 0u);
        EXPECT_EQ(e.GetOutSize(), outs ? static_cast<UINT>(outs->GetSize()) : 0u);
    };
    same("fresh");
    e.SetProb(12, 0.5);
    e.SetOut(3, 1);
    same("grown");
    EXPECT_EQ(e.GetProbSize(), 15u);
    // Only the probabilities are cleared; the outputs keep their size of 5 from set 3, so the two
    // sizes have to be tracked apart.
    e.ClearProbArray();
    same("cleared");
    e.DeleteProbArray();
    e.DeleteOutArray();
    same("deleted");
    EXPECT_EQ(e.GetProbSize(), 0u);
    EXPECT_EQ(e.GetOutSize(), 0u);
}

// A clear of every kind leaves what was stored before it unread, also when
// the same set is filled again with another kind, or the kind is grown past
// it without a value; a clear of one kind no row holds keeps the others.
TEST(WorkEventResults, ValuesStoredBeforeAClearOfEveryKindStayCleared)
{
    // Sets 3 and 63 are found through the mask and 64 and 5000 by a search, so both lookups are
    // put through the same steps.
    for (const UINT set : {3u, 63u, 64u, 5000u}) {
        SCOPED_TRACE(set);
        CQuarnWrkEvnt e;
        ASSERT_EQ(e.SetProb(set, 0.5), 1);
        ASSERT_EQ(e.SetSearch(set, 4), 1);
        e.SetExpEvntList(set, CExStringList{"before"});
        e.ClearResults();
        ASSERT_EQ(e.SetOut(set, 7), 1);
        // Writing 0 five sets further on stores nothing but raises the size past the set under
        // test. From here on, reading that set is within range, and only the clear can make its
        // probability, search value and texts read as empty.
        ASSERT_EQ(e.SetProb(set + 5, 0.0), 1);
        ASSERT_EQ(e.SetSearch(set + 5, 0), 1);
        ASSERT_EQ(e.SetExpEvntList(set + 5, CExStringList{}), 1);
        EXPECT_EQ(e.GetOut(set), 7);
        EXPECT_EQ(e.GetProb(set), 0.0);
        EXPECT_EQ(e.GetSearch(set), 0);
        EXPECT_EQ(e.GetExpEvntList(set), nullptr);
        // Two writes went to this kind, one cleared and one of 0.0, so the count of filled slots
        // is 0 although the size is not.
        EXPECT_EQ(e.GetProbArray()->GetExist(), 0);
        e.ClearProbArray();
        e.ClearExpEvntListArray();
        EXPECT_EQ(e.GetOut(set), 7) << "clearing kinds no row holds";
        // Now the output itself goes, and a 0 written further on grows the size over it once more,
        // so the 7 must not come back.
        e.ClearOutArray();
        ASSERT_EQ(e.SetOut(set + 5, 0), 1);
        EXPECT_EQ(e.GetOut(set), 0);
    }
}

// The clears of every kind are counted in 24 bits: a count come round again
// must not bring back what was stored before it.
TEST(WorkEventResults, ValuesStayClearedWhenTheCountOfClearsComesRound)
{
    CQuarnWrkEvnt e;
    ASSERT_EQ(e.SetOut(2, 9), 1);
    ASSERT_EQ(e.SetProb(70, 0.25), 1);
    // Calls the clear 16,777,216 times, exactly as often as a 24-bit count has values, so the
    // count is back where it stood when the two values were stored.
    for (UINT k = 0; k < (1u << 24); ++k)
        e.ClearResults();
    // The zeros go to sets 10 and 80, past the sets 2 and 70 that were filled before the clears,
    // so the old values lie within the size again and would show if the count alone decided.
    ASSERT_EQ(e.SetOut(10, 0), 1);
    ASSERT_EQ(e.SetProb(80, 0.0), 1);
    EXPECT_EQ(e.GetOut(2), 0);
    EXPECT_EQ(e.GetProb(70), 0.0);
    // One more store and clear just after the count came round checks that it goes on working from
    // its restarted value.
    ASSERT_EQ(e.SetOut(2, 5), 1);
    e.ClearResults();
    ASSERT_EQ(e.SetOut(10, 0), 1);
    EXPECT_EQ(e.GetOut(2), 0) << "a clear just after the count came round";
}

// The results of every event lie in tables shared by all of them: events
// made after others were let go, in any order, read only what they store,
// on both sides of 64 and over more events than one piece of a table holds.
TEST(WorkEventResults, EventsMadeAfterOthersWentReadOnlyTheirOwnResults)
{
    const UINT sets[] = {0, 7, 63, 64, 300};
    // Gives every event the same sets but a value of its own, base plus index, as a number and as
    // a text. A failed assertion in here leaves only the lambda, not the test.
    auto fill = [&](std::vector<std::unique_ptr<CQuarnWrkEvnt>>& events, LONG base) {
        for (size_t k = 0; k < events.size(); ++k)
            for (UINT set : sets) {
                ASSERT_EQ(events[k]->SetOut(set, base + static_cast<LONG>(k)), 1);
                events[k]->SetExpEvntList(set, CExStringList{std::to_string(base + static_cast<LONG>(k))});
            }
    };
    std::vector<std::unique_ptr<CQuarnWrkEvnt>> first(700);
    for (auto& e : first)
        e = std::make_unique<CQuarnWrkEvnt>();
    fill(first, 1000);
    // Let go of every third, then of the rest from the back.
    for (size_t k = 0; k < first.size(); k += 3)
        first[k].reset();
    // Every third of 700 events makes 234 let go, fewer than the 300 made now, so the new ones
    // cannot all fit into the room given back.
    std::vector<std::unique_ptr<CQuarnWrkEvnt>> second(300);
    for (auto& e : second) {
        e = std::make_unique<CQuarnWrkEvnt>();
        for (UINT set : sets) {
            SCOPED_TRACE(set);
            // A 0 written one set higher stores nothing but makes the size cover the set, so
            // anything left over from a deleted event would be readable in the checks that follow.
            ASSERT_EQ(e->SetOut(set + 1, 0), 1);
            EXPECT_EQ(e->GetOut(set), 0);
            EXPECT_EQ(e->GetExpEvntList(set), nullptr);
        }
    }
    // The second group counts from 5000 and the first from 1000 to 1699, so the two ranges do not
    // overlap and a mixed-up value tells which group it came from.
    fill(second, 5000);
    // The events of the first group that were kept must be untouched by the deletions around them
    // and by the second group filling up.
    for (size_t k = 0; k < first.size(); ++k) {
        if (!first[k])
            continue;
        for (UINT set : sets) {
            ASSERT_EQ(first[k]->GetOut(set), 1000 + static_cast<LONG>(k)) << k << " " << set;
            ASSERT_NE(first[k]->GetExpEvntList(set), nullptr) << k << " " << set;
            ASSERT_EQ(*first[k]->GetExpEvntList(set), CExStringList{std::to_string(1000 + k)});
        }
    }
    // Removes the rest from the last to the first, passing over the empty pointers left by the
    // earlier resets.
    while (!first.empty())
        first.pop_back();
    std::vector<std::unique_ptr<CQuarnWrkEvnt>> third(500);
    for (auto& e : third) {
        e = std::make_unique<CQuarnWrkEvnt>();
        for (UINT set : sets) {
            ASSERT_EQ(e->SetOut(set + 1, 0), 1);
            ASSERT_EQ(e->GetOut(set), 0) << set;
        }
    }
    // The second group outlives both the deletion of the first and the writes of the third, and
    // must still read its own numbers.
    for (size_t k = 0; k < second.size(); ++k)
        for (UINT set : sets)
            ASSERT_EQ(second[k]->GetOut(set), 5000 + static_cast<LONG>(k)) << k << " " << set;
}

// Fills the three kinds that the visit reports. A set filled this way has to come back as one
// entry carrying all three, not as an entry per kind.
static void HoldAllThree(CQuarnWrkEvnt& e, UINT set)
{
    e.SetProb(set, 0.75);
    e.SetOut(set, 4);
    e.SetPrmExpArray(set, std::make_unique<CQuarnPrmExp>());
}

// The draw and output steps read each note-on's sets in one visit: what it
// gives is what the getters read, set by set, for every set holding a
// probability, an output or a record, also after clears and with values
// stored before a clear of every kind.
TEST(WorkEventResults, HeldSetsReadAsTheGettersDo)
{
    struct Case {
        const char* name;
        void (*fill)(CQuarnWrkEvnt&);
    };
    const Case cases[] = {
        {"each kind alone, both sides of 64",
         [](CQuarnWrkEvnt& e) {
             e.SetProb(1, 0.25);
             e.SetOut(2, 3);
             e.SetPrmExpArray(3, std::make_unique<CQuarnPrmExp>());
             // A negative probability counts as held, since the test for holding is being
             // different from 0, not being above it.
             e.SetProb(70, -0.5);
             e.SetOut(71, 1);
             e.SetPrmExpArray(72, std::make_unique<CQuarnPrmExp>());
             // Search and error values are not among the kinds the visit reports, so sets 4 and 5
             // must not appear as holding anything.
             e.SetSearch(4, 9);
             e.SetErr(5, 9);
         }},
        {"all three on one set", [](CQuarnWrkEvnt& e) { HoldAllThree(e, 63); }},
        {"a clear of every kind, then other kinds on the same sets",
         [](CQuarnWrkEvnt& e) {
             HoldAllThree(e, 6);
             HoldAllThree(e, 80);
             e.ClearResults();
             // After the clear, set 6 has only a search value and set 80 only an output. Set 6
             // must therefore count as holding nothing, and set 80 must come with probability 0
             // and no record. The 0.0 on set 90 only grows the size.
             e.SetSearch(6, 1);
             e.SetOut(80, 2);
             e.SetProb(90, 0.0);
         }},
        {"one kind cleared",
         [](CQuarnWrkEvnt& e) {
             e.SetProb(7, 0.5);
             e.SetOut(7, 1);
             e.SetOut(8, 1);
             e.ClearOutArray();
             e.SetOut(9, 0);
         }},
        {"a filled slot set back to 0",
         [](CQuarnWrkEvnt& e) {
             e.SetProb(10, 0.5);
             e.SetProb(10, 0.0);
             e.SetOut(11, 1);
             e.SetOut(11, 0);
         }},
        {"nothing", [](CQuarnWrkEvnt&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvnt e;
        c.fill(e);
        std::vector<CQuarnSetHeld> held;
        e.AppendSetHeld(held);
        // The visit may give the sets in any order, so they are sorted before the comparison.
        // Sorting also brings two entries of one set side by side, where the next loop finds them.
        std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.setNo < b.setNo; });
        for (size_t k = 1; k < held.size(); ++k)
            EXPECT_NE(held[k - 1].setNo, held[k].setNo);
        std::vector<CQuarnSetHeld> expected;
        // The expected list is put together from the getters alone, in rising set order. The
        // highest set a case touches is 90, so a bound of 100 covers them all.
        for (UINT set = 0; set < 100; ++set)
            if (e.GetProb(set) != 0.0 || e.GetOut(set) != 0 || e.GetPrmExpArray(set))
                expected.push_back({set, e.GetProb(set), e.GetOut(set), e.GetPrmExpArray(set) != nullptr});
        // Sets whose slots were filled and read 0 may be given with nothing.
        std::erase_if(held, [](const auto& h) { return h.prob == 0.0 && h.out == 0 && !h.prm; });
        // Stops here when the counts differ, because the loop below indexes both lists with the
        // same number.
        ASSERT_EQ(held.size(), expected.size());
        for (size_t k = 0; k < held.size(); ++k) {
            SCOPED_TRACE(expected[k].setNo);
            EXPECT_EQ(held[k].setNo, expected[k].setNo);
            EXPECT_EQ(held[k].prob, expected[k].prob);
            EXPECT_EQ(held[k].out, expected[k].out);
            EXPECT_EQ(held[k].prm, expected[k].prm);
        }
    }
}

TEST(WorkEventResults, ArraysShowTheEventsCurrentValuesAndCopyWithTheirSize)
{
    CQuarnWrkEvnt src;
    // Fetched before anything is stored and used again after the writes, so it has to be a live
    // view of the event and not a snapshot.
    const CQuarnLongSlots* outs = src.GetOutArray();
    ASSERT_NE(outs, nullptr);
    EXPECT_EQ(outs->GetAt(6), nullptr);
    src.SetOut(6, 4);
    src.SetSearch(2, 9);
    // Writing 0 to set 71 stores nothing but brings the search kind's size to 75, which the copy
    // further down has to carry over.
    src.SetSearch(71, 0);
    ASSERT_NE(outs->GetAt(6), nullptr) << "an array handed out earlier shows later values";
    EXPECT_EQ(*outs->GetAt(6), 4);

    CQuarnWrkEvnt dst;
    dst.SetOut(1, 5);
    // Set 12 gives the target a size of 15, larger than the source's 10. The copy must bring the
    // size down as well, not only write over the slots both have.
    dst.SetOut(12, 5);
    dst.CopyOutArray(outs);
    EXPECT_EQ(dst.GetOutArray()->GetSize(), 10);
    EXPECT_EQ(dst.GetOut(1), 0) << "the copy replaces what was there";
    EXPECT_EQ(dst.GetOut(12), 0);
    EXPECT_EQ(dst.GetOut(6), 4);

    // Another kind of the same event.
    src.CopyOutArray(src.GetSearchArray());
    // Source and target are the same event here. The outputs take the size 75 and the single
    // filled slot of the search values: the 4 on set 6 is gone, set 2 reads 9, and the search
    // values themselves are unchanged.
    EXPECT_EQ(src.GetOutArray()->GetSize(), 75);
    EXPECT_EQ(src.GetOut(2), 9);
    EXPECT_EQ(src.GetOut(6), 0);
    EXPECT_EQ(src.GetOutArray()->GetExist(), 1);
    EXPECT_EQ(src.GetSearch(2), 9);

    CQuarnWrkEvnt restored;
    src.SetProb(3, 0.5);
    // Restoring brings over the outputs along with the probabilities, as the check of set 2 shows,
    // and returns 0 on success.
    EXPECT_EQ(restored.RestoreProb(&src), 0);
    EXPECT_EQ(restored.GetProb(3), 0.5);
    EXPECT_EQ(restored.GetOut(2), 9);
    src.DeleteProbArray();
    EXPECT_EQ(src.GetProbArray(), nullptr);
    EXPECT_EQ(src.GetProb(3), 0.0);
    EXPECT_EQ(restored.RestoreProb(&src), 0);
    EXPECT_EQ(restored.GetProb(3), 0.5) << "a source without the array leaves the own one";
}

// A copy of a kind takes exactly the source's filled slots, whichever order
// they were filled in, in set tables below and above 64 and across exv
// groups, and none of what a clear of the source emptied.
TEST(WorkEventResults, ACopyOfEveryKindTakesExactlyTheFilledSlots)
{
    // One row per kind, so that the same steps run on all seven. The entries are plain function
    // pointers, which is possible because lambdas without captures convert to them. The read entry
    // gives an empty string for a slot that holds nothing, which makes kinds with numbers, texts
    // and records comparable in the same way.
    struct Kind {
        const char* name;
        void (*make)(CQuarnWrkEvnt&);
        void (*set)(CQuarnWrkEvnt&, UINT, int);
        void (*clear)(CQuarnWrkEvnt&);
        void (*copy)(CQuarnWrkEvnt&, const CQuarnWrkEvnt&);
        std::string (*read)(const CQuarnWrkEvnt&, UINT);
        int (*exist)(const CQuarnWrkEvnt&);
    };
    // Static, so that the lambdas in the table can call it without a capture. The brackets keep a
    // list that is there but empty apart from no list at all: the first gives "[]", the second an
    // empty string.
    static const auto text = [](const CQuarnWrkEvnt& e, UINT n) {
        const CExStringList* l = e.HasExpEvntList(n) ? e.GetExpEvntList(n) : nullptr;
        return l ? "[" + (l->empty() ? std::string() : std::string(l->front())) + "]" : std::string();
    };
    // Taking the first line needs a record with at least one, which holds here because the table's
    // setter puts one line into each record.
    static const auto record = [](const CQuarnWrkEvnt& e, UINT n) {
        const CQuarnPrmExp* p = e.GetPrmExpArray(n);
        return p ? "{" + std::string(p->GetExpStrList().front()) + "}" : std::string();
    };
    const Kind kinds[] = {
        {"exv", [](CQuarnWrkEvnt& e) { e.NewExvArray(); }, [](CQuarnWrkEvnt& e, UINT n, int v) { e.SetExv(n, v); },
         [](CQuarnWrkEvnt& e) { e.ClearExvArray(); }, [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyExvArray(s.GetExvArray()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return e.GetExv(n) ? std::to_string(e.GetExv(n)) : std::string(); },
         [](const CQuarnWrkEvnt& e) { return e.GetExvArray()->GetExist(); }},
        {"search", [](CQuarnWrkEvnt& e) { e.NewSearchArray(); }, [](CQuarnWrkEvnt& e, UINT n, int v) { e.SetSearch(n, v); },
         [](CQuarnWrkEvnt& e) { e.ClearSearchArray(); }, [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopySearchArray(s.GetSearchArray()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return e.GetSearch(n) ? std::to_string(e.GetSearch(n)) : std::string(); },
         [](const CQuarnWrkEvnt& e) { return e.GetSearchArray()->GetExist(); }},
        {"prob", [](CQuarnWrkEvnt& e) { e.NewProbArray(); }, [](CQuarnWrkEvnt& e, UINT n, int v) { e.SetProb(n, v / 4.0); },
         [](CQuarnWrkEvnt& e) { e.ClearProbArray(); }, [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyProbArray(s.GetProbArray()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return e.GetProb(n) ? std::to_string(e.GetProb(n)) : std::string(); },
         [](const CQuarnWrkEvnt& e) { return e.GetProbArray()->GetExist(); }},
        {"out", [](CQuarnWrkEvnt& e) { e.NewOutArray(); }, [](CQuarnWrkEvnt& e, UINT n, int v) { e.SetOut(n, v); },
         [](CQuarnWrkEvnt& e) { e.ClearOutArray(); }, [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyOutArray(s.GetOutArray()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return e.GetOut(n) ? std::to_string(e.GetOut(n)) : std::string(); },
         [](const CQuarnWrkEvnt& e) { return e.GetOutArray()->GetExist(); }},
        {"err", [](CQuarnWrkEvnt& e) { e.NewErrArray(); }, [](CQuarnWrkEvnt& e, UINT n, int v) { e.SetErr(n, v); },
         [](CQuarnWrkEvnt& e) { e.ClearErrArray(); }, [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyErrArray(s.GetErrArray()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return e.GetErr(n) ? std::to_string(e.GetErr(n)) : std::string(); },
         [](const CQuarnWrkEvnt& e) { return e.GetErrArray()->GetExist(); }},
        {"text", [](CQuarnWrkEvnt& e) { e.NewExpEvntListArray(); },
         [](CQuarnWrkEvnt& e, UINT n, int v) {
             const CExStringList lines{"t" + std::to_string(v)};
             e.SetExpEvntList(n, &lines);
         },
         [](CQuarnWrkEvnt& e) { e.ClearExpEvntListArray(); },
         [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyExpEvntListArray(s.GetExpEvntListArray()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return text(e, n); },
         [](const CQuarnWrkEvnt& e) { return e.GetExpEvntListArray()->GetExist(); }},
        {"record", [](CQuarnWrkEvnt& e) { e.CreatePrmExpArray(); },
         [](CQuarnWrkEvnt& e, UINT n, int v) {
             auto p = std::make_unique<CQuarnPrmExp>();
             p->GetExpStrList().push_back("r" + std::to_string(v));
             e.SetPrmExpArray(n, std::move(p));
         },
         [](CQuarnWrkEvnt& e) { e.ClearPrmExpArray(); },
         [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyPrmExpArray(s.GetPrmExpSlots()); },
         [](const CQuarnWrkEvnt& e, UINT n) { return record(e, n); }, [](const CQuarnWrkEvnt& e) { return e.GetPrmExpArrayExist(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        CQuarnWrkEvnt src;
        CQuarnWrkEvnt dst;
        kind.make(src);
        kind.make(dst);
        // The order is neither rising nor falling and mixes both sides of 64. The value is the
        // number plus one, so that slot 0 does not get a 0, which would read as empty.
        for (const UINT n : {200u, 3u, 130u, 64u, 63u, 0u, 129u})
            kind.set(src, n, static_cast<int>(n) + 1);
        kind.clear(src);
        // After the clear, slots 130, 63 and 0 are filled a second time and 5 and 70 for the first
        // time. Slots 200, 3, 64 and 129 held something only before the clear and must not reach
        // the copy.
        for (const UINT n : {130u, 5u, 70u, 63u, 0u})
            kind.set(src, n, 1000 + static_cast<int>(n));
        // The target has something of its own: slot 7, which the source leaves empty, slot 130,
        // which both have, and slot 300, past everything the source filled. The first and last
        // must vanish and the middle one must be replaced.
        for (const UINT n : {7u, 130u, 300u})
            kind.set(dst, n, 7);
        kind.copy(dst, src);
        EXPECT_EQ(kind.exist(dst), 5);
        // Goes up to 319 so that the target's old slot 300 is checked too.
        for (UINT n = 0; n < 320; ++n)
            EXPECT_EQ(kind.read(dst, n), kind.read(src, n)) << "slot " << n;
        EXPECT_EQ(kind.read(dst, 130), kind.read(src, 130));
        // Guards against an empty agreement: the comparison above would also pass if both sides
        // had lost their values.
        EXPECT_NE(kind.read(dst, 130), "");
    }
}

// Each whole-event copy from a source that holds no values: a source never
// written, one whose results were dropped, and one whose arrays were only
// grown. The kinds a copy takes read as the source's (sizes included), what
// the target held of them is gone, the kinds it leaves keep their values, and
// values written after the copy read back.
TEST(WorkEventResults, CopiesOfEventsHoldingNoValuesReadAsTheirSources)
{
    // One bit per kind, so that a way of copying can name the kinds it takes in a single number.
    enum : unsigned { kExv = 1, kSearch = 2, kProb = 4, kOut = 8, kErr = 16 };
    struct Way {
        const char* name;
        void (*copy)(CQuarnWrkEvnt&, const CQuarnWrkEvnt&);
        // A kind whose bit is missing here must keep what the target had before the copy. The core
        // copy, for example, replaces only the error values of these five.
        unsigned takes;
    };
    const Way ways[] = {
        {"assignment", [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d = s; }, kExv | kSearch | kProb | kOut | kErr},
        {"core copy", [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.CopyForCore(&s); }, kErr},
        {"restore", [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) { d.RestoreProb(&s); }, kProb | kOut | kErr},
        {"array copies",
         [](CQuarnWrkEvnt& d, const CQuarnWrkEvnt& s) {
             d.CopyExvArray(s.GetExvArray());
             d.CopySearchArray(s.GetSearchArray());
             d.CopyProbArray(s.GetProbArray());
             d.CopyOutArray(s.GetOutArray());
             d.CopyErrArray(s.GetErrArray());
         },
         kExv | kSearch | kProb | kOut | kErr},
    };
    struct Source {
        const char* name;
        void (*make)(CQuarnWrkEvnt&);
        // The size the probabilities and outputs must have after a copy that takes them. Set 12
        // written with 0 gives 15; a source never written or dropped gives 0.
        UINT size;
    };
    const Source sources[] = {
        {"never written", [](CQuarnWrkEvnt&) {}, 0},
        {"dropped",
         [](CQuarnWrkEvnt& e) {
             e.SetProb(40, 0.5);
             e.SetOut(40, 2);
             e.SetErr(40, 3);
             e.DropResults();
         },
         0},
        {"grown only",
         [](CQuarnWrkEvnt& e) {
             e.SetProb(12, 0.0);
             e.SetOut(12, 0);
         },
         15},
    };
    for (const Way& way : ways)
        for (const Source& source : sources)
            for (const bool holding : {false, true}) {
                SCOPED_TRACE(std::string(way.name) + ", " + source.name + (holding ? ", target holding" : ""));
                CQuarnWrkEvnt src;
                source.make(src);
                CQuarnWrkEvnt dst;
                if (holding) {
                    dst.SetExv(3, 1);
                    dst.SetSearch(3, 1);
                    dst.SetProb(3, 0.25);
                    dst.SetOut(3, 1);
                    dst.SetErr(3, 1);
                }
                way.copy(dst, src);
                // An old value may survive only if the target held one and this way of copying
                // leaves the kind alone.
                const auto kept = [&](unsigned kind) { return holding && !(way.takes & kind); };
                EXPECT_EQ(dst.GetExv(3), kept(kExv) ? 1 : 0);
                EXPECT_EQ(dst.GetSearch(3), kept(kSearch) ? 1 : 0);
                EXPECT_EQ(dst.GetProb(3), kept(kProb) ? 0.25 : 0.0);
                EXPECT_EQ(dst.GetOut(3), kept(kOut) ? 1 : 0);
                EXPECT_EQ(dst.GetErr(3), kept(kErr) ? 1 : 0);
                // Set 40 is where the dropped source once had its values, so a copy that picked up
                // remains of them would show it here.
                EXPECT_EQ(dst.GetProb(40), 0.0);
                EXPECT_EQ(dst.GetErr(40), 0);
                // Checking one bit is enough for both sizes, since every way in the table that
                // takes the probabilities takes the outputs too.
                if (way.takes & kProb) {
                    EXPECT_EQ(dst.GetProbSize(), source.size);
                    EXPECT_EQ(dst.GetOutSize(), source.size);
                }

                // The target must take values of its own after the copy, also where the source had
                // no size at all. Set 20 needs at least 21 slots.
                EXPECT_EQ(dst.SetErr(70, 9), 1);
                EXPECT_EQ(dst.SetProb(20, 0.75), 1);
                EXPECT_EQ(dst.GetErr(70), 9);
                EXPECT_EQ(dst.GetProb(20), 0.75);
                EXPECT_GE(dst.GetProbSize(), 21u);
            }
}

TEST(WorkEventResults, InitClearsRegistersFlagsAndResults)
{
    CQuarnWrkEvnt other;
    CQuarnWrkEvnt e;
    e.SetNoteInfo(4, 8);
    e.SetVceSet(1);
    e.SetPbWhiten(2);
    e.AddKeyShift(-3);
    e.SetExv(120, 6);
    e.SetPrmExpArray(0, std::make_unique<CQuarnPrmExp>());
    e.SetSeqWrkEvnt(&other);
    e.DeleteErrArray();
    // Confirms that the values really arrived, so that the zeros after Init prove something.
    EXPECT_EQ(e.GetKeyShift(), -3);
    EXPECT_EQ(e.GetExv(120), 6);

    e.Init();
    EXPECT_EQ(e.GetNoteInfo(4), 0);
    EXPECT_EQ(e.GetVceSet(), 0);
    EXPECT_EQ(e.GetPbWhiten(), 0);
    EXPECT_EQ(e.GetKeyShift(), 0);
    EXPECT_EQ(e.GetExv(120), 0);
    // Init goes further than hiding values: the sizes return to 0, the array of records is missing
    // again as in a fresh event, and the error array deleted above is back.
    EXPECT_EQ(e.GetExvArray()->GetSize(), 0);
    EXPECT_EQ(e.GetPrmExpSlots(), nullptr);
    EXPECT_NE(e.GetErrArray(), nullptr);
    EXPECT_EQ(e.GetSeqWrkEvnt(), nullptr);
}

TEST(WorkEventBytes, RecordRoundTripKeepsTheBlockAndForeignBytesAreCopied)
{
    CQuarnWrkEvnt e;
    const BYTE text[] = {'a', 'b', 'c'};
    ASSERT_EQ(e.SetMeta(0x01, text, 3), 0);
    // Remembers where the bytes lie. Handing the event its own record back has to leave that block
    // in place; freeing it before copying would read memory already given up.
    const BYTE* before = e.GetData();
    e.Set(e.Get());
    EXPECT_EQ(e.GetData(), before);
    EXPECT_EQ(e.GetDataLen(), 3u);
    EXPECT_EQ(e.GetMetaType(), 0x01);

    std::vector<BYTE> foreign = {1, 2, 3, 4};
    // Starts from the event's own record and changes only the data pointer and length, so the
    // event now meets bytes that are not its own and has to copy them.
    _WRK_EVNT rec = e.Get();
    rec.Data = foreign.data();
    rec.DataLen = 4;
    e.Set(rec);
    // Overwrites the caller's bytes after the call. If the event had kept the pointer, its last
    // byte would now read 0 instead of 4.
    foreign.assign(4, 0);
    ASSERT_EQ(e.GetDataLen(), 4u);
    EXPECT_EQ(e.GetData()[3], 4) << "the event owns a copy, never the caller's buffer";
}

TEST(WorkEventBytes, SysExOverMetaBytesClearsTheMetaType)
{
    CQuarnWrkEvnt e;
    const BYTE text[] = {'x'};
    e.SetMeta(0x03, text, 1);
    const BYTE sys[] = {0x43, 0x10};
    // The event carried meta type 3 until now. Storing SysEx bytes must reset the type to 0, or
    // the event would still pass as a meta event with foreign bytes.
    EXPECT_EQ(e.SetSys(sys, 2), 0);
    EXPECT_EQ(e.GetMetaType(), 0);
    BYTE* data = nullptr;
    // The length is the return value, and the bytes come back through the pointer argument.
    EXPECT_EQ(e.GetSys(&data), 2u);
    EXPECT_EQ(data[0], 0x43);
}

TEST(WorkEventCopies, AssignmentCopiesContentButNotIdentity)
{
    CQuarnWrkEvnt src(nullptr, 12);
    src.SetStatus(0x90);
    src.SetPost1(60);
    src.SetTime(480, 0);
    src.SetSeqEvntNo(5);
    src.SetExv(1, 7);
    src.SetFngrInfo(3, 2, 1, 0);
    src.SetNoteInfo(9, 42);
    auto record = std::make_unique<CQuarnPrmExp>();
    record->GetExpStrList().push_back("r");
    src.SetPrmExpArray(4, std::move(record));
    // Has a number of its own, 30 against the source's 12, so that the check below can tell
    // whether the assignment left it alone.
    CQuarnWrkEvnt dst(nullptr, 30);
    dst = src;
    ASSERT_NE(dst.GetPrmExpArray(4), nullptr);
    EXPECT_NE(dst.GetPrmExpArray(4), src.GetPrmExpArray(4)) << "the record is copied, not shared";
    EXPECT_EQ(dst.GetPrmExpArray(4)->GetExpStrList().front(), "r");
    EXPECT_EQ(dst.GetEvntNo(), 30u);
    // The source had sequence number 5. It belongs to the source alone, so the target still reads
    // as having none, while time, results, registers and fingering come across.
    EXPECT_EQ(dst.GetSeqEvntNo(), 0xFFFFFFFFu);
    EXPECT_EQ(dst.GetTime(), 480);
    EXPECT_EQ(dst.GetExv(1), 7);
    ASSERT_NE(dst.GetFngrInfo(), nullptr);
    EXPECT_EQ(dst.GetFngrInfo()->GetGen(), 2);
    EXPECT_EQ(dst.GetNoteInfo(9), 42);
}

TEST(WorkEventCopies, CoreCopyPointsAtTheFirstSourceAndLeavesRuleResults)
{
    // The fingering mark belongs to the class, not to an event, so an earlier test may have left
    // it set; it has to start from 0 for the last check to mean anything.
    CQuarnWrkUtil::SetFng(0);
    CQuarnWrkEvnt orig;
    orig.SetExv(1, 5);
    orig.SetErr(2, 1);
    orig.SetFngrInfo(0, 3, 0, 0);
    CQuarnWrkEvnt first;
    first.CopyForCore(&orig);
    CQuarnWrkEvnt second;
    // Copying a copy must link to the event at the start of the chain, not to the copy in between,
    // so that one step back from either copy reaches the original.
    second.CopyForCore(&first);
    EXPECT_EQ(first.GetProcWrkEvnt(), &orig);
    EXPECT_EQ(second.GetProcWrkEvnt(), &orig);
    // Of the results set here the error value is taken along, while the exv value is left behind.
    EXPECT_EQ(first.GetExv(1), 0);
    EXPECT_EQ(first.GetErr(2), 1);
    EXPECT_EQ(CQuarnWrkUtil::GetFng(), 1) << "a copied string number marks fingering";
}

namespace {

// Everything of an event a reader can ask, but the event it was made from.
std::string Readable(const CQuarnWrkEvnt& e)
{
    // Puts the whole state into one string, so that two events are compared in a single check and
    // a failure shows where they differ.
    std::string s;
    CExStringList lines;
    // These are the sets the cases below write to; a value on another set would go unnoticed here.
    for (UINT set : {1u, 2u, 7u}) {
        lines.clear();
        e.GetStrList(lines, set, 1);
        for (const auto& line : lines)
            s += line + "|";
        s += std::to_string(e.GetExv(set)) + "," + std::to_string(e.GetSearch(set)) + "," +
             std::to_string(e.GetProb(set)) + "," + std::to_string(e.GetOut(set)) + "," +
             std::to_string(e.GetErr(set)) + "," + (e.HasExpEvntList(set) ? "t" : "-") + "," +
             (e.GetPrmExpArray(set) ? "r" : "-") + ";";
    }
    // The arrays differ in address from one event to the other, so only their presence is written,
    // as A or _.
    for (const void* array : {static_cast<const void*>(e.GetExvArray()), static_cast<const void*>(e.GetSearchArray()),
                              static_cast<const void*>(e.GetProbArray()), static_cast<const void*>(e.GetOutArray()),
                              static_cast<const void*>(e.GetErrArray()),
                              static_cast<const void*>(e.GetExpEvntListArray()),
                              static_cast<const void*>(e.GetPrmExpSlots())})
        s += array ? "A" : "_";
    s += std::to_string(e.GetPrmExpArraySize()) + " ";
    for (int i = 0; i < CQuarnWrkEvnt::kNoteInfoCount; ++i)
        s += std::to_string(e.GetNoteInfo(i)) + ",";
    // Links are written as addresses, so two events match only if both have none or both point at
    // the same object. Missing fingering is written as -1, because 0 is a value that existing
    // fingering can have.
    s += FormatC(" vce%d/%d/%d graced%d pb%d copy%d create%d key%d shift%lld err%d seq%u/%p chord%p/%p/%p fngr%d",
                 e.GetVceSet(), e.GetVceOtherBlk(), e.GetSelVce(), e.GetGraced(), e.GetPbWhiten(), e.GetPartCopy(),
                 e.GetCreate(), e.GetKeyShift(), static_cast<long long>(e.GetTimeShift()), e.GetErrKind(),
                 e.GetSeqEvntNo(), static_cast<const void*>(e.GetSeqWrkEvnt()),
                 static_cast<const void*>(e.GetChordFirstEvnt()), static_cast<const void*>(e.GetChordEvntList()),
                 static_cast<const void*>(e.GetHarmoEvntList()),
                 e.GetFngrInfo() ? e.GetFngrInfo()->GetGen() : -1);
    return s;
}

} // namespace

// An event kept for the core in place reads as the core's copy of it reads:
// a work that takes another's events where it would copy them converts the
// same. The event it was made from is the one thing apart: a copy comes
// from the event, the event kept from where it came.
TEST(WorkEventCopies, AnEventKeptForTheCoreReadsAsItsCoreCopy)
{
    struct Case {
        const char* name;
        // Receives a second event to serve as the target of links, which has to outlive the case's
        // own use of it.
        void (*make)(CQuarnWrkEvnt& e, CQuarnWrkEvnt& other);
    };
    const Case cases[] = {
        {"a controller never touched", [](CQuarnWrkEvnt&, CQuarnWrkEvnt&) {}},
        {"every result, register and link",
         [](CQuarnWrkEvnt& e, CQuarnWrkEvnt& other) {
             e.SetExv(1, 5);
             e.SetSearch(2, 1);
             e.SetProb(7, 0.5);
             e.SetOut(1, 3);
             e.SetErr(2, 4);
             const CExStringList text = {"#exp1:x"};
             e.SetExpEvntList(7, &text);
             auto record = std::make_unique<CQuarnPrmExp>();
             record->GetExpStrList().push_back("r");
             e.SetPrmExpArray(2, std::move(record));
             e.SetNoteInfo(3, 9);
             e.SetVceSet(1);
             e.SetSelVce(1);
             e.SetPbWhiten(1);
             e.SetPartCopy(1);
             e.SetCreate(1);
             e.SetKeyShift(-2);
             e.SetTimeShift(40);
             e.SetErrKind(2);
             e.SetSeqEvntNo(5);
             e.SetSeqWrkEvnt(&other);
             e.SetChordFirstEvnt(&other);
             e.AddChordEvnt(&other);
             e.AddHarmoEvnt(&other);
             e.SetFngrInfo(4, 2, 1, 0);
         }},
        {"arrays deleted, string 0",
         [](CQuarnWrkEvnt& e, CQuarnWrkEvnt&) {
             e.DeleteProbArray();
             e.DeleteErrArray();
             e.DeleteExpEvntListArray();
             // All four numbers are 0, yet the fingering itself now exists, which the string above
             // tells apart from having none.
             e.SetFngrInfo(0, 0, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvnt other, e;
        e.SetStatus(0xB0);
        e.SetPost1(11);
        e.SetPost2(90);
        e.SetTime(960, 0);
        c.make(e, other);
        // The mark is reset before each of the two operations and read after it, so that each
        // shows only its own effect on it.
        CQuarnWrkUtil::SetFng(0);
        // The copy has to be made first, because keeping the event for the core changes it in
        // place and would leave nothing to copy from.
        CQuarnWrkEvnt copy;
        copy.CopyForCore(&e);
        const int copyFng = CQuarnWrkUtil::GetFng();
        CQuarnWrkUtil::SetFng(0);
        e.KeepForCore();
        EXPECT_EQ(Readable(e), Readable(copy));
        EXPECT_EQ(CQuarnWrkUtil::GetFng(), copyFng) << "a kept string number marks fingering as a copied one";
        EXPECT_EQ(copy.GetProcWrkEvnt(), &e);
        EXPECT_EQ(e.GetProcWrkEvnt(), nullptr);
    }
}

TEST(WorkEventLinks, ChordAndHarmonyLists)
{
    CQuarnWrkEvnt e, a, b;
    e.AddChordEvnt(&a);
    e.AddChordEvnt(&a);
    e.AddHarmoEvnt(&b);
    e.AddHarmoEvnt(&b);
    e.AddHarmoEvnt(nullptr);
    // The chord list keeps an event as often as it was added. The harmony list keeps it once and
    // ignores null, hence 2 and 1.
    EXPECT_EQ(e.GetChordEvntList()->GetCount(), 2);
    EXPECT_EQ(e.GetHarmoEvntList()->GetCount(), 1);
    e.ClearChordInfo();
    EXPECT_EQ(e.GetChordEvntList(), nullptr);
}

TEST(WorkEventLinks, DeletingAnEventUnlinksEveryHolder)
{
    CQuarnWrkEvnt holder;
    CQuarnWrkEvntRel rel;
    auto target = std::make_unique<CQuarnWrkEvnt>();
    // From here the target is held in every way at once: three single links, both lists (the chord
    // list twice), a relation object, and a position entry that names it both as event and as
    // reference.
    holder.SetSeqWrkEvnt(target.get());
    holder.SetChordFirstEvnt(target.get());
    holder.SetProcWrkEvnt(target.get());
    holder.AddChordEvnt(target.get());
    holder.AddChordEvnt(target.get());
    holder.AddHarmoEvnt(target.get());
    rel.SetWrkEvnt(target.get());
    CQuarnPos entry(target.get(), target.get());
    target.reset();
    EXPECT_EQ(holder.GetSeqWrkEvnt(), nullptr);
    EXPECT_EQ(holder.GetChordFirstEvnt(), nullptr);
    EXPECT_EQ(holder.GetProcWrkEvnt(), nullptr);
    // Both chord places of the target have to go with it. The list itself stays, empty but not
    // null, unlike after ClearChordInfo.
    EXPECT_EQ(holder.GetChordEvntList()->GetCount(), 0);
    EXPECT_EQ(holder.GetHarmoEvntList()->GetCount(), 0);
    EXPECT_EQ(rel.GetWrkEvnt(), nullptr);
    EXPECT_EQ(entry.GetWrkEvnt(), nullptr);
    EXPECT_EQ(entry.GetRefWrkEvnt(), nullptr);
    // With its event gone, the entry can no longer take a key from it and reads 255.
    EXPECT_EQ(entry.GetKeyHead(), 255);
}

namespace {

// A holder that notes each time it is told its event went.
struct ForgetLog : CQuarnWrkEvntLink {
    ForgetLog(int id, std::vector<int>* log) : m_iId(id), m_pLog(log) {}
    // Only writes down its number. All holders of a case share one log, so the order of the
    // numbers is the order in which the target called them.
    void ForgetWrkEvnt(CQuarnWrkEvnt*) override { m_pLog->push_back(m_iId); }
    int m_iId;
    std::vector<int>* m_pLog;
};

} // namespace

// Holders registered and let go in any order and number: a deleted event
// tells those still registered, once per registration left, in the order
// they came, those that came after some went as well.
TEST(WorkEventLinks, ADeletedEventTellsTheHoldersLeftInTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<int> attach;
        // Each entry takes off one registration, the earliest of that holder. With 0, 1, 0, 2, 3,
        // 0 registered, letting go of 0 once leaves 1, 0, 2, 3, 0. A holder that was not
        // registered changes nothing.
        std::vector<int> detach;
        std::vector<int> told;
        std::vector<int> then = {}; // attached after the detaches
    };
    const Case cases[] = {
        {"few", {0, 1, 2}, {}, {0, 1, 2}},
        {"many", {0, 1, 2, 3, 4, 5, 6}, {}, {0, 1, 2, 3, 4, 5, 6}},
        {"one of the first goes", {0, 1, 2, 3, 4, 5}, {1}, {0, 2, 3, 4, 5}},
        {"one of the later goes", {0, 1, 2, 3, 4, 5}, {5}, {0, 1, 2, 3, 4}},
        {"the first four go", {0, 1, 2, 3, 4, 5, 6}, {2, 0, 3, 1}, {4, 5, 6}},
        {"all go", {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {}},
        {"a holder twice lets go once", {0, 1, 0, 2, 3, 0}, {0}, {1, 0, 2, 3, 0}},
        {"a holder never registered", {0, 1, 2}, {6}, {0, 1, 2}},
        {"one of the first goes, another comes", {0, 1, 2, 3}, {0}, {1, 2, 3, 4}, {4}},
        {"both of the first go, two come", {0, 1, 2, 3, 4}, {1, 0}, {2, 3, 4, 5, 6}, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> told;
        std::vector<ForgetLog> holders;
        // All holders are created before the first address is taken, since a growing vector moves
        // its elements and would leave registered pointers dangling.
        for (int id = 0; id < 8; ++id)
            holders.emplace_back(id, &told);
        auto target = std::make_unique<CQuarnWrkEvnt>();
        for (const int id : c.attach)
            target->AttachLink(&holders[static_cast<size_t>(id)]);
        for (const int id : c.detach)
            target->DetachLink(&holders[static_cast<size_t>(id)]);
        for (const int id : c.then)
            target->AttachLink(&holders[static_cast<size_t>(id)]);
        target.reset();
        EXPECT_EQ(told, c.told);
    }
}

// An event that holds another in one way only lets go of it when it is
// made anew (as when deleted): it holds nothing after, and the target,
// deleted after, tells only its other holders.
TEST(WorkEventLinks, AHolderOfOneKindLetsGoWhenMadeAnew)
{
    using Link = void (*)(CQuarnWrkEvnt& holder, CQuarnWrkEvnt* target);
    struct Case {
        const char* name;
        Link link;
    };
    const Case cases[] = {
        {"sequence", [](CQuarnWrkEvnt& h, CQuarnWrkEvnt* t) { h.SetSeqWrkEvnt(t); }},
        {"chord's first", [](CQuarnWrkEvnt& h, CQuarnWrkEvnt* t) { h.SetChordFirstEvnt(t); }},
        {"processed from", [](CQuarnWrkEvnt& h, CQuarnWrkEvnt* t) { h.SetProcWrkEvnt(t); }},
        {"chord member", [](CQuarnWrkEvnt& h, CQuarnWrkEvnt* t) { h.AddChordEvnt(t); }},
        {"harmony member", [](CQuarnWrkEvnt& h, CQuarnWrkEvnt* t) { h.AddHarmoEvnt(t); }},
    };
    const auto holdsNothing = [](const CQuarnWrkEvnt& h) {
        return !h.GetSeqWrkEvnt() && !h.GetChordFirstEvnt() && !h.GetProcWrkEvnt() && !h.GetChordEvntList() &&
               !h.GetHarmoEvntList();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> told;
        // One registered before the holder under test and one after it, so that the holder's
        // registration sits in the middle and has to be removed without disturbing the order of
        // the others.
        ForgetLog before(0, &told), after(1, &told);
        auto target = std::make_unique<CQuarnWrkEvnt>();
        target->AttachLink(&before);
        CQuarnWrkEvnt holder;
        c.link(holder, target.get());
        // Makes sure the link was made at all; otherwise the check after Init would pass for
        // nothing.
        ASSERT_FALSE(holdsNothing(holder));
        target->AttachLink(&after);
        holder.Init();
        EXPECT_TRUE(holdsNothing(holder));
        // The holder is still alive here but has let go, so only the two logging holders are to be
        // told, in the order they registered.
        target.reset();
        EXPECT_EQ(told, (std::vector<int>{0, 1}));
    }
}

namespace {

// The places of events in a list of them, -1 for one not among them;
// {-2} for a list never made.
std::vector<int> PlacesIn(const CQuarnWrkEvntList* list, const std::vector<CQuarnWrkEvnt*>& events)
{
    if (!list)
        return {-2};
    std::vector<int> out;
    for (const CQuarnWrkEvnt* e : *list) {
        const auto it = std::find(events.begin(), events.end(), e);
        out.push_back(it == events.end() ? -1 : static_cast<int>(it - events.begin()));
    }
    return out;
}

} // namespace

// A note of a dense passage holds hundreds of others in its chord and
// harmony lists: past a few members the lists look their members up
// instead of walking, and must keep them as a walk would. A chord member
// stays as often as it joined, a harmony member once; a deleted member goes
// from every place, and an event made after it in its memory is a member of
// its own.
TEST(WorkEventLinks, LongChordAndHarmonyListsKeepTheirMembersInOrder)
{
    struct Case {
        const char* name;
        int members;              // events 0 .. members-1 join, then each again in steps
        int step;                 // the second round: every step-th event joins again
        std::vector<int> deleted; // then these events are deleted
    };
    const Case cases[] = {
        {"a few", 5, 2, {1}},
        {"past the index", 40, 3, {0, 39, 21}},
        {"a repeated member deleted", 30, 1, {6}},
        {"every member deleted", 20, 4, {19, 3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"nothing deleted", 64, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CQuarnWrkEvnt>> owned;
        std::vector<CQuarnWrkEvnt*> events;
        for (int i = 0; i < c.members; ++i) {
            owned.push_back(std::make_unique<CQuarnWrkEvnt>());
            events.push_back(owned.back().get());
        }
        CQuarnWrkEvnt holder;
        std::vector<int> joined;
        for (int i = 0; i < c.members; ++i)
            joined.push_back(i);
        // The second round runs from the last event backwards. With 5 members and a step of 2 it
        // adds 4, 2, 0 after 0, 1, 2, 3, 4, so repeats come in an order other than the first.
        for (int i = c.members - 1; i >= 0; i -= c.step)
            joined.push_back(i);
        for (int i : joined) {
            holder.AddChordEvnt(events[static_cast<size_t>(i)]);
            holder.AddHarmoEvnt(events[static_cast<size_t>(i)]);
        }
        for (int i : c.deleted) {
            owned[static_cast<size_t>(i)].reset();
            events[static_cast<size_t>(i)] = nullptr; // its memory may come back
        }
        // What the lists hold after: each joining in turn, the chord list
        // every time, the harmony list the first time, less the deleted.
        std::vector<int> chord, harmo;
        // Works out the expected lists by plain walking. For the first case, with event 1 deleted,
        // the chord list is 0, 2, 3, 4, 4, 2, 0 and the harmony list 0, 2, 3, 4.
        for (int i : joined) {
            if (std::find(c.deleted.begin(), c.deleted.end(), i) != c.deleted.end())
                continue;
            chord.push_back(i);
            if (std::find(harmo.begin(), harmo.end(), i) == harmo.end())
                harmo.push_back(i);
        }
        EXPECT_EQ(PlacesIn(holder.GetChordEvntList(), events), chord);
        EXPECT_EQ(PlacesIn(holder.GetHarmoEvntList(), events), harmo);
        // Checks the lookup for each survivor as well as the list, because the two could disagree
        // after deletions moved members about.
        for (int i = 0; i < c.members; ++i)
            if (events[static_cast<size_t>(i)])
                EXPECT_TRUE(holder.HasHarmoEvnt(events[static_cast<size_t>(i)])) << "member " << i;

        // Events made now may take the memory of the deleted ones: they are
        // no members, join at the end, and a second join adds nothing.
        std::vector<std::unique_ptr<CQuarnWrkEvnt>> later;
        for (size_t k = 0; k < c.deleted.size(); ++k) {
            later.push_back(std::make_unique<CQuarnWrkEvnt>());
            // Tested before the event joins. A lookup still keyed on the address of a deleted
            // member would wrongly answer yes when the new event got the same memory.
            EXPECT_FALSE(holder.HasHarmoEvnt(later.back().get()));
            holder.AddHarmoEvnt(later.back().get());
            holder.AddHarmoEvnt(later.back().get());
            holder.AddChordEvnt(later.back().get());
        }
        // The later events follow the original ones here, so the k-th of them has place members +
        // k. The deleted ones stay as null and match no member.
        std::vector<CQuarnWrkEvnt*> all = events;
        for (const auto& e : later)
            all.push_back(e.get());
        for (int k = 0; k < static_cast<int>(later.size()); ++k) {
            chord.push_back(c.members + k);
            harmo.push_back(c.members + k);
        }
        EXPECT_EQ(PlacesIn(holder.GetChordEvntList(), all), chord);
        EXPECT_EQ(PlacesIn(holder.GetHarmoEvntList(), all), harmo);
        // Letting go of the lists leaves the members free of the holder:
        // deleting them now tells it nothing.
        holder.ClearChordInfo();
        EXPECT_EQ(holder.GetHarmoEvntList(), nullptr);
        // Without a list the lookup must simply answer no. The last pointer is not null in any
        // case: where events were deleted it is one made afterwards, and otherwise the last
        // original.
        EXPECT_FALSE(holder.HasHarmoEvnt(all.back()));
    }
}

// Many holders of one note, each more than once, registered and let go of
// in orders of their own: the note tells those left, in their order.
TEST(WorkEventLinks, ManyHoldersLetGoInAnyOrder)
{
    constexpr int kHolders = 40;
    std::vector<int> twice; // every holder, then every holder again
    for (int round = 0; round < 2; ++round)
        for (int id = 0; id < kHolders; ++id)
            twice.push_back(id);
    // Each of these lists names the holders to let go of, one registration per entry, while every
    // holder is registered twice.
    std::vector<int> everyThird, firstThirtyBackwards, holderFiveTwice, allButTheLast;
    for (int id = 0; id < kHolders; id += 3)
        everyThird.push_back(id);
    for (int id = 29; id >= 0; --id)
        firstThirtyBackwards.push_back(id);
    // Holder 5 is registered twice but lets go three times; the third time must do nothing, and
    // above all not take another holder's place.
    holderFiveTwice = {5, 5, 5};
    // Lets go of 79 of the 80 registrations in the order they came, which leaves only the second
    // one of holder 39.
    for (int k = 0; k < 2 * kHolders - 1; ++k)
        allButTheLast.push_back(twice[static_cast<size_t>(k)]);
    struct Case {
        const char* name;
        std::vector<int> detach;
    };
    const Case cases[] = {
        {"none", {}},
        {"every third once", everyThird},
        {"the first thirty, backwards", firstThirtyBackwards},
        {"one holder more often than it holds", holderFiveTwice},
        {"all but the last", allButTheLast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> told;
        std::vector<ForgetLog> holders;
        for (int id = 0; id < kHolders; ++id)
            holders.emplace_back(id, &told);
        auto target = std::make_unique<CQuarnWrkEvnt>();
        for (int id : twice)
            target->AttachLink(&holders[static_cast<size_t>(id)]);
        // A plain list that follows along: letting go erases the first match, or nothing if there
        // is none, which is the behaviour the target must show.
        std::vector<int> left = twice;
        for (int id : c.detach) {
            target->DetachLink(&holders[static_cast<size_t>(id)]);
            const auto it = std::find(left.begin(), left.end(), id);
            if (it != left.end())
                left.erase(it);
        }
        // Holders that come after some went join behind those left.
        for (int id : {7, 0, 7}) {
            target->AttachLink(&holders[static_cast<size_t>(id)]);
            left.push_back(id);
        }
        target.reset();
        EXPECT_EQ(told, left);
    }
}

TEST(WorkEventLinks, DeletingAHolderFirstLeavesTheTargetClean)
{
    // The holder is a copy carrying the target's number, as a condition entry
    // is, and the two point at each other.
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    CQuarnWrkEvnt* target = blk->Get(0);
    const DWORD no = target->GetEvntNo();
    // Same block and number as the target, but the block's list does not contain it; only the
    // target is registered there under that number.
    auto holder = std::make_unique<CQuarnWrkEvnt>(blk, no);
    holder->SetSeqWrkEvnt(target);
    holder->SetProcWrkEvnt(target);
    holder->AddChordEvnt(target);
    target->SetChordFirstEvnt(holder.get());
    target->AddHarmoEvnt(holder.get());
    // Deleting the holder has to undo both directions: its own links to the target, and the places
    // where the target points at it. It also must not clear the work's entry for the number, which
    // stands for the target and not for this copy.
    holder.reset();

    EXPECT_EQ(target->GetChordFirstEvnt(), nullptr);
    ASSERT_NE(target->GetHarmoEvntList(), nullptr);
    EXPECT_EQ(target->GetHarmoEvntList()->GetCount(), 0);
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(no, 1), target) << "the work's entry still stands for the target";
    // Deleting the target must not reach the holder that is gone: a holder
    // left registered is a use after free (the sanitizer build reports it).
    EXPECT_EQ(wrk->DeleteEvnt(target), 0);
    EXPECT_EQ(blk->GetCount(), 0);
    // Once the target itself is deleted through the work, the entry under its number remains in
    // the array but is empty.
    EXPECT_EQ((*wrk->GetEvntPosArray())[no], nullptr);
}

TEST(WorkEventTime, AddedDeltasStopAtZero)
{
    struct Case {
        const char* name;
        LONG delta;
        LONGLONG gate; // from 100
        LONGLONG time; // from 60
    };
    // Gate and time start at different values, 100 and 60, so the same delta can stop one and not
    // the other: -60 takes the time to exactly 0 and leaves a gate of 40, while -100 empties the
    // gate and would take the time to -40, held at 0.
    const Case cases[] = {
        {"later and longer", 20, 120, 80},
        {"earlier and shorter", -30, 70, 30},
        {"time down to zero", -60, 40, 0},
        {"gate down to zero", -100, 0, 0},
        {"past zero", -200, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvnt e;
        e.SetGateTime(100);
        e.SetTime(60, 0);
        e.AddGateTime(c.delta);
        EXPECT_EQ(e.GetGateTime(), c.gate);
        EXPECT_EQ(e.GetTime(), 60) << "the gate alone changes";
        e.AddTime(c.delta);
        EXPECT_EQ(e.GetTime(), c.time);
        EXPECT_EQ(e.GetGateTime(), c.gate) << "the time alone changes";
    }
}

TEST(WorkEventMeasure, ChangingAMeasurePositionRetimesTheMeasureBlock)
{
    // 4/4 at 1/1/0, 3/4 at 3/1/0, a text at 4/1/0 (song ticks 7680 = 3840 engine).
    auto wrk = WorkBuilder().Master({TimeSig(0, 4, 4), TimeSig(7680, 3, 4), Text(10560, "x")}).Build();
    CQuarnWrkBlk* meas = wrk->GetMeasBlk();
    CQuarnWrkEvnt* sig = meas->Get(1);
    CQuarnWrkEvnt* text = meas->Get(2);
    // The builder's ticks are halved: 10560 becomes 5280. That is two 4/4 measures of 1920 plus
    // one 3/4 measure of 1440, so measure 4, beat 1.
    ASSERT_EQ(text->GetTime(), 5280);
    sig->SetMeas(2, 1, 0);
    EXPECT_EQ(sig->GetTime(), 1920);
    ULONG m = 0, b = 0, k = 0;
    text->GetMeas(&m, &b, &k);
    // The text keeps its place in measures, and its time is worked out anew: one 4/4 measure
    // before the moved signature, then two of 3/4, gives 4800 instead of 5280.
    EXPECT_EQ(m, 4u);
    EXPECT_EQ(text->GetTime(), 1920 + 2 * 1440) << "later events follow the moved signature";
}

TEST(WorkEventMeasure, BeatLengthFollowsTheSignatureInEffect)
{
    struct Case {
        int num, den;
        LONGLONG expected; // time of 2/2/0
    };
    // A beat is 1920 divided by the denominator: 240 for 8, 960 for 2 and 480 for 4. Position
    // 2/2/0 is one full measure plus one beat, so 6/8 gives 1440 + 240 = 1680.
    const Case cases[] = {{6, 8, 6 * 240 + 240}, {3, 2, 3 * 960 + 960}, {4, 4, 1920 + 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.den);
        auto wrk = WorkBuilder().Master({TimeSig(0, c.num, c.den), Text(0, "t")}).Build();
        // Signature and text both lie at time 0. The signature comes first in the block, which is
        // what makes it the one in effect for the text.
        CQuarnWrkEvnt* text = wrk->GetMeasBlk()->Get(1);
        text->SetMeas(2, 2, 0);
        EXPECT_EQ(text->GetTime(), c.expected);
    }
}

TEST(WorkEventMeasure, EventsWithoutAnEarlierSignatureUseFourFour)
{
    // The first event and one preceded only by other kinds both use 4/4 from 0.
    auto wrk = WorkBuilder().Master({Tempo(0, 500000), Text(0, "t")}).Build();
    CQuarnWrkEvnt* text = wrk->GetMeasBlk()->Get(1);
    text->SetMeas(3, 2, 10);
    // Two full measures of 1920, one beat of 480 and 10 ticks make 4330. The tempo event in front
    // must not be taken for a signature.
    EXPECT_EQ(text->GetTime(), 2 * 1920 + 480 + 10);
}

TEST(WorkEventText, EventLines)
{
    auto wrk = WorkBuilder()
                   .Master({TimeSig(0, 6, 8)})
                   .Part({Note(0, 60, 100, 480), Cc(960, 11, 90), PitchBend(1920, 8191), Meta(1920, 0x21, {1})})
                   .Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    // Results are stored only on the note and only for set 2, the set asked for below, so the
    // other events print zeros for it.
    blk->Get(0)->SetProb(2, 0.5);
    blk->Get(0)->SetOut(2, 1);
    CExStringList lines;
    // Each call adds its line to the end of the same list, so the lines come out in the order of
    // the block's events.
    for (CQuarnWrkEvnt* e : *blk->GetEvntList())
        ASSERT_EQ(e->GetStrList(lines, 2, 1), 0);
    // Times are halved from the builder's, so the controller at 960 lies at 480, two beats of 240
    // into the 6/8 measure: beat 3. The two events at 1920 share beat 5, and the pitch bend, w4,
    // comes before w3, so the number of an event does not tell its place. The meta event prints as
    // SysEx.
    EXPECT_EQ(lines, (CExStringList{
                         "w1:1/1/0, Note, C3, 240, 100, prob = 0.500000000, err = 0, out = 1",
                         "w2:1/3/0, Cc, 11, 90, prob = 0.000000000, err = 0, out = 0",
                         "w4:1/5/0, Pb, 8191, prob = 0.000000000, err = 0, out = 0",
                         "w3:1/5/0, SysEx, prob = 0.000000000, err = 0, out = 0",
                     }));
}
