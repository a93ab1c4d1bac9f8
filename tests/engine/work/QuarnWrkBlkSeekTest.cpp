#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(b.Seek(25), 1);
    // ... taken out and kept.
    std::unique_ptr<CQuarnWrkEvnt> kept = b.blk->Remove(b.blk->SeekTime(25));
    EXPECT_EQ(b.Seek(30), 3);
    EXPECT_EQ(b.Seek(15), 0);
    // ... all of them taken out.
    ASSERT_EQ(b.Seek(30), 3);
    CQuarnWrkEvntOwnList all = b.blk->RemoveAll();
    EXPECT_EQ(b.Seek(30), -1);
    b.blk->AddTail(std::move(kept), 0);
    EXPECT_EQ(b.Seek(30), 1);
}
