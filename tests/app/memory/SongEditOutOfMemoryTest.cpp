// The song's undo step when memory runs out as a converted part is written
// into it: whichever allocation of an event's insertion fails, the song and
// the open step are as they were, and the step still takes back every
// change it held, so that the conversion meeting the failure gives the
// channel back as it was read.

#include "AllocationFailure.h"

#include "song/SmfTestSupport.h"
#include "song/VolantrixDoc.h"
#include "support/SongBytes.h"

#include <gtest/gtest.h>

#include <new>

namespace {

SongEventRecord Controller(LONG time, BYTE number, BYTE value)
{
    SongEventRecord r;
    r.type = EventType::ControlChange;
    r.time = time;
    r.data[0] = number;
    r.data[1] = value;
    return r;
}

// The events inserted into one block one after another share one record:
// an insertion either joins the run the step's last record holds (its
// slot, and the index of the step's runs where it grows) or starts a run
// of its own (the record, its list and its entry) where the step's last
// record is another change.
TEST(SongEditOutOfMemory, AnEventInsertedAsMemoryRunsOutLeavesTheStepWhole)
{
    struct Case {
        const char* name;
        int held; // insertions made before
        bool afterDeletion; // the held insertion is deleted again before the next
        uint64_t leastFailures;
    };
    const Case cases[] = {
        {"joins the run of the block's insertions", 1, false, 1},
        // The ninth slot: the run's list and the index both grow.
        {"joins a run whose list and index grow", 8, false, 2},
        {"starts a run after a deletion", 1, true, 3},
    };
    const smftest::Bytes song = songbytes::ControllerRunSong(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t failures = 0;
        for (uint64_t nth = 1;; ++nth) {
            SCOPED_TRACE("allocation " + std::to_string(nth));
            smftest::TestDoc t;
            LONG type = 0;
            ASSERT_TRUE(t.Read(song, &type));
            const smftest::Bytes asRead = t.Write(type);
            CVolantrixDoc& doc = t.doc;
            const OwnedPtrList<CTrack>& tracks = doc.GetTrackList();
            const POSITION track = tracks.Next(tracks.GetHeadPosition());
            ASSERT_NE(track, nullptr);
            const POSITION block = tracks.GetAt(track)->GetBlockList().GetHeadPosition();
            ASSERT_TRUE(doc.OpenUndoStep("Auto Articulation"));
            POSITION held = nullptr;
            for (int i = 0; i < c.held; ++i) {
                held = doc.InsertEvent(track, block, Controller(4000 + i, 11, 50), FALSE, 0);
                ASSERT_NE(held, nullptr) << "a change held";
            }
            if (c.afterDeletion)
                ASSERT_TRUE(doc.DeleteEvent(track, block, held));

            allocfail::FailAt(nth);
            POSITION inserted = nullptr;
            bool threw = false;
            try {
                inserted = doc.InsertEvent(track, block, Controller(4100, 11, 60), FALSE, 0);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            const bool failed = allocfail::Failed();
            allocfail::Reset();
            if (!failed) {
                EXPECT_NE(inserted, nullptr) << "past the insertion's allocations it succeeds";
                EXPECT_TRUE(doc.AbortUndoStep());
                EXPECT_EQ(t.Write(type), asRead) << "every change of the step taken back";
                break;
            }
            ++failures;
            EXPECT_EQ(inserted, nullptr);
            EXPECT_EQ(doc.GetEditDepth(), 1) << "the step is still open" << (threw ? " (thrown)" : "");
            EXPECT_TRUE(doc.AbortUndoStep());
            EXPECT_EQ(t.Write(type), asRead) << "the step takes back what it held, and the insertion left nothing";
        }
        EXPECT_GE(failures, c.leastFailures) << "the record's memory and its index are among the allocations";
    }
}

} // namespace
