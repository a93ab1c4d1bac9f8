/*
 * Checks how expression records hold the events they were matched to: whether those events share a
 * block, what copying, relinking and deleting do to the list, and that debug records leave the
 * music as it was. Each test builds a small work from kThree, adds records through the fixture,
 * then queries them directly or after a pass over the work.
 */
#include "engine/expressions/ExpArray.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/ExpTestKit.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// w1 to w3 get event numbers 1 to 3. Number 0 lies in the master block, which the {1, 0} case
// relies on.
const char* const kThree = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";

// 9999 marks an entry whose event was deleted, so gaps show in the comparison. The record must
// still have a list, because the pointer is dereferenced.
std::vector<DWORD> Numbers(const CQuarnExpMatched& e)
{
    std::vector<DWORD> out;
    for (const CQuarnWrkEvnt* ev : *e.GetWrkEvntList())
        out.push_back(ev ? ev->GetEvntNo() : 9999);
    return out;
}

} // namespace

TEST(ExpArray, BlockTestsNeedTwoEventsInOneBlock)
{
    ExpWork w(kThree);
    struct Case {
        const char* name;
        std::vector<DWORD> evnts;
        int same;
    };
    const Case cases[] = {
        {"one event", {1}, 0},
        {"two of the part", {1, 3}, 1},
        {"one of the master", {1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvntList list;
        for (DWORD n : c.evnts)
            list.AddTail(w.Evnt(n));
        auto* e = w.Add<CQuarnExpArraySlur>(list, BYTE{1});
        EXPECT_EQ(e->IsSameWrkBlkType0(), c.same);
        EXPECT_EQ(e->IsSameWrkBlkType1(), c.same);
    }
    auto* one = w.Add<CQuarnExpArraySlur>(w.List({1}), BYTE{0});
    auto* two = w.Add<CQuarnExpArraySlur>(w.List({2, 3}), BYTE{0});
    // The block is read after this pass: the single-event record has none, while the pair {2, 3}
    // yields the part's block.
    w.exp.PasnExp(&w.pasn);
    EXPECT_EQ(one->GetEvntWrkBlk(), nullptr);
    EXPECT_EQ(two->GetEvntWrkBlk(), w.PartBlk());
}

TEST(ExpArray, MatchedEventsFollowTheWorkTheyAreRelinkedTo)
{
    ExpWork w(kThree);
    auto* src = w.Add<CQuarnExpDebug_i>(w.List({3, 1, 2}), LONG{7});
    CQuarnExpDebug_i copy(nullptr, 0);
    copy = *src;
    EXPECT_EQ(copy.GetFirstEvnt(), w.Evnt(3)) << "a copy refers to the same events until relinked";

    CQuarnWrk other;
    other.CopyForCore(w.eng.wrk);
    CQuarnWrkUtil::DelEvnt(other.GetEvntInEvntPosArray(1, 1));
    // Relinking to null fails with 1 and must leave the old list intact, as the next line checks.
    EXPECT_EQ(copy.ReLinkWrkEvntList(nullptr), 1);
    EXPECT_EQ(copy.GetFirstEvnt(), w.Evnt(3));
    ASSERT_EQ(copy.ReLinkWrkEvntList(&other), 0);
    EXPECT_EQ(Numbers(copy), (std::vector<DWORD>{3, 2})) << "order kept, the missing number dropped";
    EXPECT_EQ(copy.GetFirstEvnt()->GetWrk(), &other);

    // Deleting a referred event leaves an empty entry in every list holding it.
    CQuarnWrkUtil::DelEvnt(w.Evnt(1));
    EXPECT_EQ(Numbers(*src), (std::vector<DWORD>{3, 9999, 2}));
    // The copy now points into the other work, so deleting from the first one leaves no gap here.
    EXPECT_EQ(Numbers(copy), (std::vector<DWORD>{3, 2}));
    src->DeleteEvntList();
    EXPECT_EQ(src->GetWrkEvntList(), nullptr);
    EXPECT_EQ(src->ReLinkWrkEvntList(&other), 0);
}

TEST(ExpDebug, DebugRecordsChangeNothingInAnyPass)
{
    ExpWork w(kThree);
    const std::string before = vxtest::WorkText(w.eng.wrk);
    w.Add<CQuarnExpDebug_i>(w.List({1}), LONG{-3});
    w.Add<CQuarnExpDebug_i2>(w.List({2}), "a:b", LONG{4});
    w.Add<CQuarnExpDebug_d>(w.List({3}), 2.5);
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(vxtest::WorkText(w.eng.wrk), before);
    // The 1 before each brace is the same for w1, w2 and w3, so it is not the event number.
    EXPECT_EQ(w.Listing(), (std::vector<std::string>{
                               "TRK:0", "BLK:0", "TRK:1, ch1, port0", "BLK:0", "e0:CQuarnExpDebug_i( 1{:w1}, -3 )",
                               "e1:CQuarnExpDebug_i2( 1{:w2}, \"a:b\", 4 )", "e2:CQuarnExpDebug_d( 1{:w3}, 2.5 )"}));
}
