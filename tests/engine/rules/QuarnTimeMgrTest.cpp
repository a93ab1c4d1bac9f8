/*
 * Checks time ranges over a song: the stretch from a start tick up to an end tick is copied into a
 * work of the range's own, rules run there, and the results are merged back. Song ties the pieces
 * together, with a main work and rule from the shared Engine, a fake expression side, and a
 * manager that points at them. Most tests set a range, divide it, change the range's copy and
 * merge, in that order, because merging needs a divided copy to read from. The remaining tests
 * cover editing the list of ranges, the display lines and the failures. Events are compared by
 * number, so a copied event can be matched to its source.
 */
#include "engine/rules/QuarnTimeMgr.h"

#include "engine/rules/QuarnTimeExp.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"

#include "RulFixture.h"

#include <string>
#include <vector>

using namespace rules_test;

namespace {

// Expression data reduced to what the ranges use: a skeleton of numbered
// tracks and blocks with their work links and texts.
class FakeTimeExp : public IQuarnTimeExp {
public:
    // The work pointer is a link that the fake does not own; the division test compares its
    // address with the range's own blocks.
    struct Blk {
        UINT no;
        CQuarnWrkBlk* wrk;
        std::vector<std::string> texts;
    };
    struct Trk {
        TrkShape shape;
        CQuarnWrkTrk* wrk;
        std::vector<Blk> blks;
    };

    void Clear() override { trks.clear(); }
    void ClearEvntStrList() override
    {
        ++textClears;
        for (auto& t : trks)
            for (auto& b : t.blks)
                b.texts.clear();
    }
    int AddInitText(UINT, UINT, const CExString&) override { return 0; }
    // The fake accepts skeleton and expression requests without recording them, since these tests
    // look at tracks, blocks and clears.
    int MakeSkeleton(CQuarnWrkTrk*, CQuarnWrkBlk*, CQuarnWrkTrk*, CQuarnWrkBlk*) override { return 0; }
    int LoadExpEvnt(const CExString&, int, int, CQuarnPrmExp*) override { return 0; }
    // A range gets its own expression side through this call, which is why the division test can
    // cast that side back to FakeTimeExp and look at its tracks.
    std::unique_ptr<IQuarnTimeExp> NewEmpty() const override { return std::make_unique<FakeTimeExp>(); }
    // Appends to the output without clearing it, so the tracks come out in the order they were
    // added, after whatever the caller already had there.
    void GetShape(std::vector<TrkShape>& out) const override
    {
        for (const auto& t : trks)
            out.push_back(t.shape);
    }
    int AddTrk(UINT trkNo, LONG ch, LONG port, CQuarnWrkTrk* wrkTrk) override
    {
        trks.push_back({{trkNo, ch, port, {}}, wrkTrk, {}});
        return 0;
    }
    // A block goes to the track added last, so AddTrk has to come first; with no track yet the
    // call answers 1 and stores nothing.
    int AddBlk(UINT blkNo, CQuarnWrkBlk* wrkBlk) override
    {
        if (trks.empty())
            return 1;
        trks.back().shape.blkNos.push_back(blkNo);
        trks.back().blks.push_back({blkNo, wrkBlk, {}});
        return 0;
    }
    int GetStrList(CExStringList& out) const override
    {
        for (const auto& t : trks) {
            out.emplace_back(FormatC("TRK:%u, ch%d, port%d", t.shape.trkNo, t.shape.ch, t.shape.port));
            for (const auto& b : t.blks)
                out.emplace_back(FormatC("BLK:%u", b.no));
        }
        return 0;
    }

    std::vector<Trk> trks;
    // AddInitText drops its text, so the block texts stay empty in any case; this counter is what
    // shows that a clear took place.
    int textClears = 0;
};

// A 4/4 song: track 1 with notes at beats 1 to 4, track 2 with a note on
// beat 3; the expression data has tracks 0, 1 and 5.
struct Song {
    Engine eng;
    FakeTimeExp exp;
    // Declared after the engine and the expression data because it takes their addresses: members
    // are built in this order and destroyed in reverse, so the manager goes first.
    CQuarnTimeMgr mgr{&eng.wrk, &exp, &eng.rul};

    Song()
    {
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor. One beat is 480 ticks, so w1 to w4 start at 0, 480, 960
        // and 1440, and w5 at 960.
        EXPECT_EQ(eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n"
                                    "w4:1/4/0, Note, 65, 240\nTRK:2, ch2, port0\nBLK:0, Normal\n"
                                    "w5:1/3/0, Note, 67, 240\n")),
                  0);
        // The track numbers differ from the work's on purpose: track 5 exists only here and track
        // 2 only in the work, so linking by number has a case without a partner.
        for (UINT t : {0u, 1u, 5u}) {
            exp.AddTrk(t, t == 0 ? -2 : 0, t == 0 ? -1 : 0, nullptr);
            exp.AddBlk(0, nullptr);
        }
    }
    CExStringList Listing(const CQuarnWrk& wrk, UINT setNo = CQuarnWrkEvnt::kNoSetNo) const
    {
        CExStringList out;
        wrk.GetStrList(out, setNo, setNo != CQuarnWrkEvnt::kNoSetNo);
        return out;
    }
    // Event numbers of a work, track by track.
    static std::vector<std::vector<DWORD>> Numbers(const CQuarnWrk& wrk)
    {
        std::vector<std::vector<DWORD>> out;
        for (const CQuarnWrkTrk* t : *wrk.GetTrkList()) {
            out.emplace_back();
            for (const CQuarnWrkBlk* b : *t->GetBlkList())
                for (const CQuarnWrkEvnt* e : *b->GetEvntList())
                    out.back().push_back(e->GetEvntNo());
        }
        return out;
    }
};

using Rows = std::vector<std::vector<DWORD>>;

} // namespace

TEST(QuarnTimeMgr, ANewManagerHoldsTheDefaultRange)
{
    Song s;
    ASSERT_EQ(s.mgr.GetCount(), 1);
    LONGLONG start = -1, end = -1;
    int type = -1;
    CExString name = "x";
    EXPECT_EQ(s.mgr.Get(0, &start, &end, &type, &name), 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0x7FFFFFFFFFFFFFFF);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(s.mgr.Get(1, &start, &end, &type, &name), 1);
    // The failed call still writes its outputs: the end read a moment ago is reset to 0 rather
    // than left at the old maximum.
    EXPECT_EQ(end, 0);
    EXPECT_EQ(s.mgr.Get(-1, &start, &end, &type, &name), 1);
    EXPECT_EQ(s.mgr.Get(0, &start, nullptr, &type, &name), 1);
    EXPECT_EQ(s.mgr.GetTimeInfo(-1), nullptr);

    // The range's rule runs over its own work, linked to the main rule.
    const CQuarnTimeInfo* info = s.mgr.GetTimeInfo(0);
    ASSERT_NE(info->GetRul(), nullptr);
    EXPECT_EQ(info->GetRul()->GetWrk(), info->GetWrk());
    EXPECT_EQ(info->GetRul()->GetRul(), &s.eng.rul);
    EXPECT_NE(info->GetExp(), nullptr);
}

TEST(QuarnTimeMgr, DivisionCopiesTheStretchWithTheMasterPart)
{
    Song s;
    // Ticks 480 to 1440 run from beat 2 up to beat 4. The start is included and the end is not, so
    // w2 at 480 is copied and w4 at 1440 is left out.
    ASSERT_EQ(s.mgr.Set(0, 480, 1440, 1, "gt.rul"), 0);
    CQuarnTimeInfo* range = s.mgr.GetTimeInfo(0);
    ASSERT_EQ(s.mgr.Devide(), 0);
    // Beat 2 (at the start) and beat 3 are in, beat 4 (at the end) is not;
    // every track and block is made, the master part is whole.
    EXPECT_EQ(Song::Numbers(*range->GetWrk()), (Rows{{0}, {2, 3}, {5}}));
    EXPECT_EQ(range->GetWrk()->GetMeasBlk(), range->GetWrk()->Get(static_cast<DWORD>(0))->Get(static_cast<DWORD>(0)));
    EXPECT_EQ(*range->GetStrWrkList(), s.Listing(*range->GetWrk()));
    // The expression skeleton follows the main one, linked to the range's tracks.
    const auto* own = dynamic_cast<const FakeTimeExp*>(range->GetExp());
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->trks.size(), 3u);
    EXPECT_EQ(own->trks[1].wrk, range->GetWrk()->Get(static_cast<DWORD>(1)));
    EXPECT_EQ(own->trks[1].blks[0].wrk, range->GetWrk()->Get(static_cast<DWORD>(1))->Get(static_cast<DWORD>(0)));
    // Expression track 5 has no track of that number in the work, so it is kept in the skeleton
    // with a null link instead of being dropped.
    EXPECT_EQ(own->trks[2].wrk, nullptr);
    // Three tracks with one block each give a TRK line and a BLK line apiece, six in all.
    EXPECT_EQ(range->GetStrExpList()->size(), 6u);
}

TEST(QuarnTimeMgr, ARangeThatIsNoStretchFailsDivision)
{
    Song s;
    s.mgr.AddTail(480, 480, 0, "");
    CQuarnTimeInfo* range = s.mgr.GetTimeInfo(1);
    // Puts a track into the range's work beforehand, so the count of 0 below shows that a failed
    // division also empties what was there.
    range->GetWrk()->NewTrk(0);
    EXPECT_EQ(range->Devide(0), 1);
    EXPECT_EQ(range->GetWrk()->GetCount(), 0);
    // Without ranges the manager's operations fail.
    ASSERT_EQ(s.mgr.Remove(1), 0);
    ASSERT_EQ(s.mgr.Remove(0), 0);
    EXPECT_EQ(s.mgr.Remove(0), 1);
    EXPECT_EQ(s.mgr.Devide(), 1);
    EXPECT_EQ(s.mgr.Merge(0), 1);
    EXPECT_EQ(s.mgr.MergeExp(), 1);
}

TEST(QuarnTimeMgr, ARangeDividesAWorkAndMergesItsEventsBackUnchangedWhenItsRulesChangeNothing)
{
    Song s;
    // Taken before anything runs. This plain listing does not show probabilities, which is why it
    // can still match after the merge although w2 and w5 have gained theirs.
    const CExStringList before = s.Listing(s.eng.wrk);
    ASSERT_EQ(s.mgr.Set(0, 480, 1440, 0, ""), 0);
    CQuarnTimeInfo* range = s.mgr.GetTimeInfo(0);
    ASSERT_EQ(range->Devide(0), 0);

    // The range's own rule: a probability from the key, no expressions.
    CQuarnLoadMgr loader(range->GetWrk(), range->GetRul());
    ASSERT_EQ(loader.LoadRul(Lines("#set:1\n#val1:_thisEvnt.Key\n#prob:_val1")), 0);
    CQuarnCreExpMgr driver(&s.eng.wrk, &s.eng.exp, &s.eng.rul);
    driver.Set(range->GetWrk(), range->GetExp(), range->GetRul(), range);
    EXPECT_EQ(range->GetRul()->GetTimeInfo(), range);
    // A rule without expression statements answers 1 by design; its
    // probabilities are stored all the same.
    driver.Create();
    // The key of w2 is 62, and the rule hands it on through _val1. Checking the range's copy
    // before the merge separates a rule that failed to run from a merge that lost its result.
    ASSERT_DOUBLE_EQ(range->GetWrk()->GetEvntInEvntPosArray(2, 1)->GetProb(1), 62.0);

    ASSERT_EQ(s.mgr.MergeExp(), 0);
    EXPECT_EQ(s.Listing(s.eng.wrk), before);
    EXPECT_EQ(Song::Numbers(s.eng.wrk), (Rows{{0}, {1, 2, 3, 4}, {5}}));
    // The rule's results came back with the events of the stretch only.
    EXPECT_DOUBLE_EQ(s.eng.Evnt(2)->GetProb(1), 62.0);
    EXPECT_DOUBLE_EQ(s.eng.Evnt(5)->GetProb(1), 67.0);
    // w4 starts at the end tick 1440, so it was not in the copy and its probability stays at 0.
    EXPECT_DOUBLE_EQ(s.eng.Evnt(4)->GetProb(1), 0.0);
    EXPECT_EQ(s.exp.textClears, 1);
}

TEST(QuarnTimeMgr, MergingCopiesWhatTheRangeChanged)
{
    Song s;
    ASSERT_EQ(s.mgr.Set(0, 480, 1440, 0, ""), 0);
    CQuarnTimeInfo* range = s.mgr.GetTimeInfo(0);
    ASSERT_EQ(range->Devide(0), 0);
    CQuarnWrk& own = *range->GetWrk();
    // w3 was loaded with 64, so 70 in the main work can only have come from the copy; w1 lies
    // outside the stretch and must keep its 60.
    own.GetEvntInEvntPosArray(3, 1)->SetPost1(70);
    own.GetEvntInEvntPosArray(0, 1)->SetPost2(9);
    ASSERT_EQ(s.mgr.MergeExp(), 0);
    EXPECT_EQ(s.eng.Evnt(3)->GetPost1(), 70);
    // The master track merges back too.
    EXPECT_EQ(s.eng.Evnt(0)->GetPost2(), 9);
    EXPECT_EQ(s.eng.Evnt(1)->GetPost1(), 60);
}

TEST(QuarnTimeMgr, MergingRuleResultsLeavesTheMasterTrackAndFingeringAlone)
{
    Song s;
    ASSERT_EQ(s.mgr.Set(0, 480, 1440, 0, ""), 0);
    CQuarnTimeInfo* range = s.mgr.GetTimeInfo(0);
    ASSERT_EQ(range->Devide(0), 0);
    CQuarnLoadMgr loader(range->GetWrk(), range->GetRul());
    // The range's rule holds set 3 alone. That decides which results MergeWrk carries over: set
    // 3's values arrive, while the 0.5 stored under set 4 stays behind.
    ASSERT_EQ(loader.LoadRul(Lines("#set:3\n#prob:1")), 0);
    CQuarnWrk& own = *range->GetWrk();
    CQuarnWrkEvnt* note = own.GetEvntInEvntPosArray(3, 1);
    note->SetProb(3, 0.25);
    note->SetOut(3, 1);
    note->SetErr(3, 1);
    note->SetProb(4, 0.5); // no set 4 in the range's rule
    note->SetFngrInfo(7, 5, 2, 0);
    // A value on the master track's beat event. MergeExp brings changes to this event back, but
    // MergeWrk must leave it, so the main event still reads 0.
    own.GetEvntInEvntPosArray(0, 1)->SetProb(3, 0.75);

    ASSERT_EQ(s.mgr.MergeWrk(0), 0);
    const CQuarnWrkEvnt* main = s.eng.Evnt(3);
    EXPECT_DOUBLE_EQ(main->GetProb(3), 0.25);
    EXPECT_EQ(main->GetOut(3), 1);
    EXPECT_EQ(main->GetErr(3), 1);
    EXPECT_DOUBLE_EQ(main->GetProb(4), 0.0);
    EXPECT_EQ(main->GetFngrInfo()->GetGen(), 0);
    EXPECT_DOUBLE_EQ(s.eng.Evnt(0)->GetProb(3), 0.0);
    // With the flag the fingering follows.
    ASSERT_EQ(s.mgr.MergeWrk(1), 0);
    EXPECT_EQ(main->GetFngrInfo()->GetGen(), 5);
    EXPECT_EQ(main->GetFngrInfo()->GetPos(), 7);
}

TEST(QuarnTimeMgr, EditingKeepsUneditedRangesAndDropsTheRest)
{
    Song s;
    s.mgr.AddTail(480, 960, 0, "a");
    s.mgr.AddTail(960, 1440, 0, "b");
    CQuarnTimeInfo* kept = s.mgr.GetTimeInfo(1);
    CQuarnTimeInfo* edited = s.mgr.GetTimeInfo(2);
    ASSERT_EQ(kept->Devide(0), 0);
    const CExStringList keptText = *kept->GetStrWrkList();

    // Three kinds of record: one naming a range without the edit flag, one naming a range with it,
    // and one naming no range, which asks for a new one.
    CQuarnTimeData keep, edit, added;
    keep.SetTimeInfo(kept);
    keep.SetTimeS(0); // not applied: the edit flag is 0
    edit.SetTimeInfo(edited);
    edit.SetTimeS(1440);
    edit.SetTimeE(1920);
    edit.SetRulType(1);
    edit.SetRulFileName("g");
    edit.SetEdit(1);
    added.SetTimeS(0);
    added.SetTimeE(480);
    // The null entry is skipped and takes no place in the result, so the ranges end up as added,
    // edited, kept.
    const std::vector<CQuarnTimeData*> records = {&added, nullptr, &edit, &keep};
    int changed = -1;
    EXPECT_EQ(s.mgr.Edit(&records, &changed), 0);
    EXPECT_EQ(changed, 1);

    // The new order is the records' order; the default range is gone.
    ASSERT_EQ(s.mgr.GetCount(), 3);
    EXPECT_EQ(s.mgr.GetTimeInfo(1), edited);
    EXPECT_EQ(s.mgr.GetTimeInfo(2), kept);
    EXPECT_EQ(kept->GetTimeS(), 480);
    EXPECT_EQ(*kept->GetStrWrkList(), keptText);
    EXPECT_EQ(edited->GetTimeS(), 1440);
    EXPECT_EQ(edited->GetRulFileName(), "g");
    // Edit divides the changed and the new range itself, with no call to Devide here. Ticks 1440
    // to 1920 hold w4 alone, and track 2 stays empty because w5 is at 960.
    EXPECT_EQ(Song::Numbers(*edited->GetWrk()), (Rows{{0}, {4}, {}}));
    EXPECT_EQ(Song::Numbers(*s.mgr.GetTimeInfo(0)->GetWrk()), (Rows{{0}, {1}, {}}));

    // Unchanged records change nothing.
    CQuarnTimeData again[3];
    std::vector<CQuarnTimeData*> same;
    for (int i = 0; i < 3; ++i) {
        again[i].SetTimeInfo(s.mgr.GetTimeInfo(i));
        same.push_back(&again[i]);
    }
    EXPECT_EQ(s.mgr.Edit(&same, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(s.mgr.GetTimeInfo(2), kept);
}

TEST(QuarnTimeMgr, EditingTakesNoRangeItDoesNotOwn)
{
    Song s, other;
    CQuarnTimeData foreign, twice1, twice2;
    // This range belongs to the other manager. Taking over the pointer would give one object two
    // owners, so a new range is made from the record's times, and the other manager still has its
    // one range.
    foreign.SetTimeInfo(other.mgr.GetTimeInfo(0));
    foreign.SetTimeS(480);
    foreign.SetTimeE(960);
    twice1.SetTimeInfo(s.mgr.GetTimeInfo(0));
    twice2.SetTimeInfo(s.mgr.GetTimeInfo(0));
    const std::vector<CQuarnTimeData*> records = {&foreign, &twice1, &twice2};
    int changed = 0;
    EXPECT_EQ(s.mgr.Edit(&records, &changed), 0);
    // The foreign record becomes a range of its own; the default range is
    // taken once.
    ASSERT_EQ(s.mgr.GetCount(), 2);
    EXPECT_NE(s.mgr.GetTimeInfo(0), other.mgr.GetTimeInfo(0));
    EXPECT_EQ(s.mgr.GetTimeInfo(0)->GetTimeS(), 480);
    EXPECT_EQ(other.mgr.GetCount(), 1);
}

TEST(QuarnTimeMgr, DisplayLinesNumberTheRangesThatHaveOne)
{
    Song s;
    ASSERT_EQ(s.mgr.Set(0, 480, 1440, 1, "gt.rul"), 0);
    s.mgr.AddTail(0, 960, 0, "");
    s.mgr.AddTail(1920, 3840, 2, "x");
    ASSERT_EQ(s.mgr.GetTimeInfo(0)->Devide(0), 0);
    // A range without a work gets no line and uses up no number, so the third range is shown as
    // number 2.
    s.mgr.GetTimeInfo(1)->SetWrk(nullptr);
    s.mgr.GetTimeInfo(2)->SetCreate(1);
    CExStringList lines;
    ASSERT_EQ(s.mgr.GetInfoStrList(lines), 0);
    // A range never divided has no measures yet: it shows ticks.
    EXPECT_EQ(lines, (CExStringList{"時間範囲1     1/02/000 ～    1/04/000  ｷﾞﾀｰ  ﾌｧｲﾙ名 = gt.rul  create = 0",
                                    "時間範囲2         1920 ～        3840    ﾌｧｲﾙ名 = x  create = 1"}));

    Engine empty;
    CQuarnTimeMgr none(&empty.wrk, nullptr, &empty.rul);
    // The list still holds the two lines from above, so finding it empty shows that a failing call
    // clears it too.
    EXPECT_EQ(none.GetInfoStrList(lines), 1);
    EXPECT_TRUE(lines.empty());
}

TEST(QuarnTimeMgr, SettingARangeClearsItsOwnData)
{
    Song s;
    CQuarnTimeInfo* range = s.mgr.GetTimeInfo(0);
    ASSERT_EQ(range->Devide(0), 0);
    range->SetCreate(1);
    // Setting a range again drops its copied work, its listing and its create flag, since they
    // described the old stretch; it has to be divided anew.
    ASSERT_EQ(s.mgr.Set(0, 960, 1920, 1, "g"), 0);
    EXPECT_EQ(range->GetWrk()->GetCount(), 0);
    EXPECT_TRUE(range->GetStrWrkList()->empty());
    EXPECT_EQ(range->IsCreate(), 0);
    EXPECT_EQ(range->GetRulType(), 1);
    EXPECT_EQ(s.mgr.Set(1, 0, 1, 0, ""), 1);
    // A manager without expression data gives ranges none: they cannot divide.
    CQuarnTimeMgr bare(&s.eng.wrk, nullptr, &s.eng.rul);
    EXPECT_EQ(bare.Devide(), 1);
}
