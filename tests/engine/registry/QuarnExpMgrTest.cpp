/*
 * Tests the manager that carries expressions from a parsed tree into the core's copy of a work. A
 * fixture object loads three notes and an expression text, copies the work and assigns the parts.
 * A test then has the manager relink or sort the expressions into the conversion block, runs the
 * passes over that block and reads the outcome from the copied work. The passes work on what the
 * block holds, so one of those two calls has to come first. The remaining tests look up mid places
 * and list contents by index.
 */
#include "engine/registry/QuarnExpMgr.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// A part work, its expressions read from text, the core's copy of the work
// ("mid") and the manager between them.
struct Conversion {
    rules_test::Engine eng;
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};
    CQuarnWrk mid;
    CQuarnExpBlk conv{nullptr, 0};
    FakePasn pasn;
    // Declared last because it takes the addresses of members above it: members are built in
    // declaration order and destroyed in reverse, so the manager goes before what it points to.
    CQuarnExpMgr mgr{&eng.wrk, &exp, &conv, &pasn, &mid};

    explicit Conversion(const std::string& expText)
    {
        // The work comes before the expressions, whose texts such as 1{:w1} name its events, and
        // the mid copy is taken after it so that it holds the same three notes.
        EXPECT_EQ(eng.LoadWork(Work("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\nw3:2/1/0, Note, 64, 480\n")), 0);
        EXPECT_EQ(loader.LoadExp(Lines(expText)), 0);
        mid.CopyForCore(eng.wrk);
        exp.PasnExp(&pasn);
    }
    int Passes()
    {
        int r = 0;
        // The braced list runs all four passes, left to right, before the loop looks at a code, so
        // a failing pass does not stop the later ones. The last nonzero code is returned.
        for (int code : {mgr.ConvToWrk(), mgr.ConvToWrkCombine(), mgr.ConvToWrk2(), mgr.ConvToWrk3()})
            if (code)
                r = code;
        return r;
    }
    CQuarnWrkEvnt* Mid(DWORD no) { return mid.GetEvntInEvntPosArray(no, 1); }
};

const char* const kText = "TRK:1, ch1, port0\nBLK:0\ne0:CQuarnExpDurRel( 1{:w1}, 80 )\n"
                          "e1:CQuarnExpKeySft( 1{:w2}, 2 )\ne2:CQuarnExpDurAll( 2/1/0, 2/1/0, 240, 50 )";

} // namespace

TEST(QuarnExpMgr, PassesChangeTheMidWorkThroughRelinkedCopies)
{
    Conversion c(kText);
    ProgressLog log;
    c.mgr.SetProcDialog(&log);
    ASSERT_EQ(c.mgr.ReLinkExp(), 0);
    EXPECT_EQ(c.mgr.GetSortExpEvntNum(), 3);
    // The block gets the progress target with the first pass.
    EXPECT_EQ(c.mgr.ConvToWrk2(), 0);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(c.Passes(), 0);
    EXPECT_EQ(log.calls.size(), 4u) << "each pass at its first expression";
    // 480 at 80 percent is 384, and the gate comes out one below that. Key 62 shifted by 2 gives
    // 64. The third gate is 360 and not 240, so its 50 does not simply halve the 480.
    EXPECT_EQ(c.Mid(1)->GetGateTime(), 383);
    EXPECT_EQ(c.Mid(2)->GetPost1(), 64);
    EXPECT_EQ(c.Mid(3)->GetGateTime(), 360) << "the beat-unit rule in the mid work's block";
    // The work read from the song and the tree's own expressions are untouched.
    EXPECT_EQ(c.eng.Evnt(1)->GetGateTime(), 480);
    EXPECT_EQ(c.eng.Evnt(2)->GetPost1(), 62);
    EXPECT_EQ(c.eng.Evnt(3)->GetGateTime(), 480);
    EXPECT_EQ(c.mid.IsChangeEvntNo(), 1);
}

TEST(QuarnExpMgr, SortingPutsTheListedClassesFirst)
{
    Conversion c(kText);
    // Sorting fills the block without a ReLinkExp before it. e2 and e1 follow the order of the
    // class list, and e0, whose class is not listed, comes after them.
    ASSERT_EQ(c.mgr.SortExp(Lines("CQuarnExpDurAll\nCQuarnExpKeySft")), 0);
    std::vector<DWORD> order;
    for (const CQuarnExpEvnt* e : *c.conv.GetEvntList())
        order.push_back(e->GetEvntNo());
    EXPECT_EQ(order, (std::vector<DWORD>{2, 1, 0}));
    EXPECT_EQ(c.Passes(), 0);
    EXPECT_EQ(c.Mid(1)->GetGateTime(), 383);

    // This manager has neither a part assignment nor a mid work, so it can fill no block; the next
    // one has both works but no block to run its passes on.
    CQuarnExpMgr missing(&c.eng.wrk, &c.exp, &c.conv, nullptr, nullptr);
    EXPECT_EQ(missing.SortExp(CExStringList{}), 1);
    EXPECT_EQ(missing.ReLinkExp(), 1);
    CQuarnExpMgr noBlock(&c.eng.wrk, &c.exp, nullptr, nullptr, &c.mid);
    EXPECT_EQ(noBlock.ConvToWrk(), 1);
    EXPECT_EQ(noBlock.ConvToWrk3(), 1);
    EXPECT_EQ(noBlock.GetSortExpEvntNum(), 0);
}

TEST(QuarnExpMgr, MidPlacesOfABlockFollowThePartAssignment)
{
    Conversion c("TRK:1\nBLK:0");
    std::vector<int> trks, blks;
    ASSERT_EQ(c.mgr.GetMidTrkBlkNo(1, 0, &trks, &blks), 0);
    EXPECT_EQ(trks, std::vector<int>{1});
    EXPECT_EQ(blks, std::vector<int>{0});

    // The mid block's record names two layer blocks of new tracks.
    CQuarnWrkBlk* midBlk = c.mid.Get(1)->Get(0);
    auto rec = std::make_unique<CQuarnPasnData>(&c.pasn);
    rec->AddTail(midBlk);
    rec->AddTail(c.mid.NewTrk(0)->NewBlk());
    rec->AddTail(c.mid.NewTrk(0)->NewBlk());
    // The list takes over the record below, so a plain pointer is kept to go on filling it.
    CQuarnPasnData* raw = rec.get();
    c.pasn.AddTail(std::move(rec));
    ASSERT_EQ(c.mgr.GetMidTrkBlkNo(1, 0, &trks, &blks), 0);
    // The mid work had tracks 0 and 1, so the two new tracks stand at 2 and 3, each with its first
    // block at 0.
    EXPECT_EQ(trks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(blks, (std::vector<int>{0, 0, 0}));

    // More related blocks than the caller has room for are refused.
    while (raw->GetCount() < CQuarnExpMgr::kMaxRelated + 1)
        raw->AddTail(midBlk);
    EXPECT_EQ(c.mgr.GetMidTrkBlkNo(1, 0, &trks, &blks), 1);
    EXPECT_EQ(c.mgr.GetMidTrkBlkNo(-1, 0, &trks, &blks), 1);
    EXPECT_EQ(c.mgr.GetMidTrkBlkNo(7, 0, &trks, &blks), 1);
    // The vectors still held three places from the successful call; a refused one empties the
    // tracks.
    EXPECT_TRUE(trks.empty());
}

TEST(QuarnExpMgr, ListingsOfWorkMidWorkAndExpressionsByIndex)
{
    Conversion c(kText);
    CExStringList list{"stale"};
    // A block index of -1 asks for the whole track. The old entry must be gone, as the list is
    // compared in full with the track's own listing.
    ASSERT_EQ(c.mgr.GetWrkStrList(0, -1, list, CQuarnWrkEvnt::kNoSetNo, 0), 0);
    CExStringList track;
    c.eng.wrk.Get(0)->GetStrList(track, CQuarnWrkEvnt::kNoSetNo, 0);
    EXPECT_EQ(list, track);
    EXPECT_EQ(c.mgr.GetWrkStrList(0, 1, list, CQuarnWrkEvnt::kNoSetNo, 0), 1) << "past the last block";
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(c.mgr.GetWrkStrList(-1, 0, list, CQuarnWrkEvnt::kNoSetNo, 0), 1);
    ASSERT_EQ(c.mgr.GetMidStrList(1, 0, list), 0);
    EXPECT_EQ(list.size(), 4u);
    // Indexes count positions in each tree: track 1 is at index 1 in the works but at 0 here,
    // being the only track in the expression text.
    ASSERT_EQ(c.mgr.GetExpStrList(0, 0, list), 0);
    EXPECT_EQ(list, Lines("BLK:0\ne0:CQuarnExpDurRel( 1{:w1}, 80 )\ne1:CQuarnExpKeySft( 1{:w2}, 2 )\n"
                          "e2:CQuarnExpDurAll( 2/1/0, 2/1/0, 240, 50 )"));
    ASSERT_EQ(c.mgr.GetExpStrList(list), 0);
    EXPECT_EQ(list.front(), "TRK:1, ch1, port0");
}
