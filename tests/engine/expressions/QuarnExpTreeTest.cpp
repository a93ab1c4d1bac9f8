/*
 * Exercises the expression tree of tracks, blocks and expressions: registration by number, text
 * output, the four conversion passes, sorting, part assignment, copying and loading. Blocks own
 * their expressions, while the tree keeps an array that finds them by event number, so tests check
 * both sides after each change. Probe classes defined here log what the tree does to them during a
 * pass. Gathering, re-linking and class sorting are checked through a separate block that first
 * borrows the tree's expressions and then holds copies linked to another work.
 */
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/QuarnExpReader.h"
#include "engine/work/QuarnCurExp.h"
#include "engine/work/QuarnErr.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace exp_test;

namespace {

const char* const kTreeNotes = "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n";

// Answers the codes it is given for the four passes and records what it
// saw of itself while each ran.
class ProbeExp : public CQuarnExpEvnt {
public:
    // The codes are indexed by pass, so four are needed. The log is borrowed and must outlive the
    // passes; the tests share one among several probes to see the order of calls across blocks.
    ProbeExp(CQuarnExpBlk* blk, DWORD no, std::vector<int> codes, std::vector<std::string>* log)
        : CQuarnExpEvnt(blk, no), m_codes(std::move(codes)), m_log(log)
    {
    }
    const char* ClassName() const override { return "CQuarnExpProbe"; }
    int ConvToWrk() override { return Ran(0); }
    int ConvToWrkCombine() override { return Ran(1); }
    int ConvToWrk2() override { return Ran(2); }
    int ConvToWrk3() override { return Ran(3); }

private:
    // The entry is written before the code is returned, so an error shown in it was stored by an
    // earlier pass. Expression 4 returning 2 in pass 0 therefore appears as "1:4 error2" in pass
    // 1.
    int Ran(int pass)
    {
        // The caller must make this expression the current one before the call; otherwise the
        // entry gains "not current" and the log comparison fails.
        m_log->push_back(std::to_string(pass) + ":" + std::to_string(GetEvntNo()) +
                         (CQuarnCurExp::Get() == this ? "" : " not current") +
                         (GetError() ? " error" + std::to_string(GetError()) : ""));
        return m_codes[static_cast<size_t>(pass)];
    }
    std::vector<int> m_codes;
    std::vector<std::string>* m_log;
};

// Records, at each call, what the given function reports.
class ProgressAt : public IQuarnProgress {
public:
    explicit ProgressAt(std::function<int()> where) : m_where(std::move(where)) {}
    int UpdateProgress(int) override
    {
        // The position is evaluated at the moment of the call, which shows how far the loop had
        // got when it reported progress.
        calls.push_back(m_where());
        return 0;
    }
    std::vector<int> calls;

private:
    std::function<int()> m_where;
};

// Cuts the nine characters of "CQuarnExp" from each class name and appends the number, so
// CQuarnExpKeySft number 1 reads "KeySft1". Names shorter than that prefix would throw.
std::vector<std::string> Names(const CQuarnExpBlk& blk)
{
    std::vector<std::string> out;
    for (const CQuarnExpEvnt* e : *blk.GetEvntList())
        out.push_back(std::string(e->ClassName()).substr(9) + std::to_string(e->GetEvntNo()));
    return out;
}

} // namespace

// Follows the number array as it grows, meets a duplicate, loses an entry and is cleared. An
// expression can sit in a block without being registered, so block counts and array lookups are
// checked separately.
TEST(QuarnExpTree, RegistersExpressionsByEventNumber)
{
    ExpWork w(kTreeNotes);
    EXPECT_EQ(w.exp.GetEvntPosArray()->size(), 2u);
    auto first = std::make_unique<CQuarnExpDurAbs>(w.blk, 5);
    CQuarnExpDurAbs* firstRaw = first.get();
    w.blk->AddTail(std::move(first));
    // Number 5 needs slots 0 to 5, which is already an even count. Number 6 below needs seven and
    // gets eight.
    EXPECT_EQ(w.exp.GetEvntPosArray()->size(), 6u);
    EXPECT_EQ(w.exp.GetEvntInEvntPosArray(5), firstRaw);
    w.blk->AddTail(std::make_unique<CQuarnExpDurAbs>(w.blk, 6));
    EXPECT_EQ(w.exp.GetEvntPosArray()->size(), 8u) << "always by an even count";

    // A second expression of number 5 stays in its block, unregistered.
    auto second = std::make_unique<CQuarnExpDurAbs>(w.blk, 5);
    CQuarnExpDurAbs* secondRaw = second.get();
    w.blk->AddTail(std::move(second));
    // The slot is taken by another expression, so registering answers 1 and leaves the first one
    // in place.
    EXPECT_EQ(w.exp.SetEvntPos(secondRaw), 1);
    EXPECT_EQ(w.blk->GetCount(), 3);
    EXPECT_EQ(w.exp.GetEvntInEvntPosArray(5), firstRaw);

    // Once the first has left the tree, the number is free again.
    w.blk->Remove(firstRaw);
    // Removal empties the slot but does not promote the waiting duplicate; it has to be registered
    // by an explicit call.
    EXPECT_EQ(w.exp.GetEvntInEvntPosArray(5), nullptr);
    EXPECT_EQ(w.exp.SetEvntPos(secondRaw), 0);
    EXPECT_EQ(w.exp.GetEvntInEvntPosArray(5), secondRaw);
    EXPECT_EQ(w.exp.GetEvntNum(), 2);

    // Two numbers on at once, in the room the array has kept.
    auto ninth = std::make_unique<CQuarnExpDurAbs>(w.blk, 9);
    CQuarnExpDurAbs* ninthRaw = ninth.get();
    w.blk->AddTail(std::move(ninth));
    EXPECT_EQ(w.exp.GetEvntPosArray()->size(), 10u);
    EXPECT_EQ(w.exp.GetEvntInEvntPosArray(9), ninthRaw);
    // Number 8 was skipped on the way from 7 to 9, and its new slot must read as null.
    EXPECT_EQ(w.exp.GetEvntInEvntPosArray(8), nullptr);

    w.exp.Clear();
    EXPECT_EQ(w.exp.GetCount(), 0);
    // Clearing returns the array to the two slots an empty tree starts with, not to none.
    EXPECT_EQ(w.exp.GetEvntPosArray()->size(), 2u);
}

TEST(QuarnExpTree, TrackLinesWriteTheChannelOneBasedAndOnlyWhatIsGiven)
{
    struct Case {
        LONG ch, port;
        const char* line;
    };
    // Channels -2 and -1 both leave the channel out, and port -1 leaves the port out. Channel 0 is
    // a real channel and is written as ch1, while port 0 stays port0.
    const Case cases[] = {
        {-2, -1, "TRK:2"},       {-1, -1, "TRK:2"},     {2, 1, "TRK:2, ch3, port1"},
        {-2, 0, "TRK:2, port0"}, {0, -1, "TRK:2, ch1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CQuarnExp exp;
        exp.AddTrk(2, c.ch, c.port, nullptr);
        CExStringList objects, texts;
        EXPECT_EQ(exp.GetStrList(objects), 0);
        EXPECT_EQ(exp.OutStrList(texts), 0);
        EXPECT_EQ(objects, CExStringList{c.line});
        EXPECT_EQ(texts, CExStringList{c.line});
    }
}

TEST(QuarnExpTree, StoredTextsAreNumberedAcrossBlocks)
{
    CQuarnExp exp;
    exp.AddInitText(3, 0, "CQuarnExpA(1)");
    exp.AddInitText(3, 0, "");
    exp.AddInitText(3, 0, "CQuarnExpB(2)");
    exp.AddInitText(3, 4, "CQuarnExpC(3)");
    CExStringList lines;
    ASSERT_EQ(exp.OutStrList(lines), 0);
    // The empty text takes no number, so the second real text is e1, and block 4 carries on with
    // e2 instead of starting again.
    EXPECT_EQ(lines, Lines("TRK:3\nBLK:0\ne0:CQuarnExpA(1)\ne1:CQuarnExpB(2)\nBLK:4\ne2:CQuarnExpC(3)"));
    exp.ClearEvntStrList();
    lines.clear();
    exp.OutStrList(lines);
    // Dropping the texts leaves the track and block lines standing.
    EXPECT_EQ(lines, Lines("TRK:3\nBLK:0\nBLK:4"));
}

// Each probe returns one chosen code per pass. The return values show how codes combine over the
// tree, and the log shows which codes were kept on the expressions.
TEST(QuarnExpTree, PassesRunEveryExpressionAndStoreTheFirstTwoPassesErrors)
{
    ExpWork w(kTreeNotes);
    std::vector<std::string> log;
    w.blk->AddTail(std::make_unique<ProbeExp>(w.blk, 1, std::vector<int>{3, 0, 4, 5}, &log));
    w.blk->AddTail(std::make_unique<ProbeExp>(w.blk, 2, std::vector<int>{0, 6, 0, 0}, &log));
    w.blk->AddTail(std::make_unique<ProbeExp>(w.blk, 3, std::vector<int>{0, 0, 0, 0}, &log));
    // Track 0's block is filled last but runs first, because the passes go in tree order, not in
    // order of insertion.
    CQuarnExpBlk* other = w.exp.Get(0)->Get(0);
    other->AddTail(std::make_unique<ProbeExp>(other, 4, std::vector<int>{2, 0, 0, 0}, &log));

    EXPECT_EQ(w.exp.ConvToWrk(), 3) << "the last nonzero code: track 1 after track 0";
    EXPECT_EQ(w.exp.ConvToWrkCombine(), 6);
    EXPECT_EQ(w.exp.ConvToWrk2(), 4);
    EXPECT_EQ(w.exp.ConvToWrk3(), 5);
    // The current expression must be cleared once the passes end, so nothing keeps pointing at an
    // expression that may go away.
    EXPECT_EQ(CQuarnCurExp::Get(), nullptr);
    // Later passes see the codes the first two stored; the last two store none.
    EXPECT_EQ(log, (std::vector<std::string>{"0:4", "0:1", "0:2", "0:3", "1:4 error2", "1:1 error3", "1:2", "1:3",
                                             "2:4 error2", "2:1 error3", "2:2 error6", "2:3", "3:4 error2",
                                             "3:1 error3", "3:2 error6", "3:3"}));
}

// Failures are grouped by class name within one pass. Two classes fail alternately, which would
// give four messages in ConvToWrk2 if each failure were posted by itself.
TEST(QuarnExpTree, EachClassFailingInAPassIsPostedOnceWithItsCountAndFirstExpression)
{
    class OtherProbe : public ProbeExp {
    public:
        using ProbeExp::ProbeExp;
        // The different name alone gives this probe a message line of its own.
        const char* ClassName() const override { return "CQuarnExpOther"; }
    };
    ExpWork w(kTreeNotes);
    CQuarnErr::Clear();
    std::vector<std::string> log;
    w.blk->AddTail(std::make_unique<ProbeExp>(w.blk, 7, std::vector<int>{0, 0, 0, 0}, &log));
    w.blk->AddTail(std::make_unique<OtherProbe>(w.blk, 8, std::vector<int>{0, 0, 2, 0}, &log));
    w.blk->AddTail(std::make_unique<ProbeExp>(w.blk, 9, std::vector<int>{0, 0, 1, 0}, &log));
    w.blk->AddTail(std::make_unique<OtherProbe>(w.blk, 10, std::vector<int>{0, 0, 3, 0}, &log));
    w.blk->AddTail(std::make_unique<ProbeExp>(w.blk, 11, std::vector<int>{0, 0, 1, 4}, &log));

    // Reads the messages without clearing them, so the last check sees those of both failing
    // passes together.
    const auto posted = [] {
        CExStringList lines;
        CQuarnErr::GetMsgStrList(&lines);
        return std::vector<std::string>(lines.begin(), lines.end());
    };
    EXPECT_EQ(w.blk->ConvToWrk(), 0);
    EXPECT_TRUE(posted().empty()) << "nothing failed, nothing posted";
    EXPECT_EQ(w.blk->ConvToWrk2(), 1) << "the last failing code";
    EXPECT_EQ(w.blk->ConvToWrk3(), 4);
    // Groups stand in order of their first failure: e8 before e9. The code shown is that of the
    // first expression, 2 for e8, although e10 later returned 3.
    EXPECT_EQ(posted(), (std::vector<std::string>{"CQuarnExpOther failed in ConvToWrk2: 2 expressions (first e8, code 2)",
                                                  "CQuarnExpProbe failed in ConvToWrk2: 2 expressions (first e9, code 1)",
                                                  "CQuarnExpProbe failed in ConvToWrk3: 1 expression (first e11, code 4)"}));
    EXPECT_EQ(CQuarnErr::IsError(), 0) << "warnings only";
    CQuarnErr::Delete();
}

TEST(QuarnExpTree, LoopsCallProgressOncePer51Expressions)
{
    ExpWork w(kTreeNotes);
    int ran = 0;
    class Counting : public CQuarnExpDurAbs {
    public:
        Counting(CQuarnExpBlk* blk, DWORD no, int* ran) : CQuarnExpDurAbs(blk, no), m_ran(ran) {}
        // Counts before returning 0, so the progress hook can tell how many expressions have run.
        int ConvToWrk() override { return ++*m_ran, 0; }

    private:
        int* m_ran;
    };
    for (DWORD n = 0; n < 120; ++n)
        w.blk->AddTail(std::make_unique<Counting>(w.blk, n, &ran));
    ProgressAt pass([&] { return ran; });
    w.blk->SetProcDialog(&pass);
    w.blk->ConvToWrk();
    // The hook is called after the first expression and then every 51st one: 1, 1 + 51 = 52, 52 +
    // 51 = 103. The next would be 154, beyond the 120 here.
    EXPECT_EQ(pass.calls, (std::vector<int>{1, 52, 103}));

    // Re-linking copies: the hook sees how many copies are made.
    CQuarnExpBlk conv(nullptr, 0);
    ProgressAt relink([&] { return conv.GetCount(); });
    conv.SetProcDialog(&relink);
    w.exp.CopyExp(&conv);
    ASSERT_EQ(conv.ReLinkExp(&w.eng.wrk), 0);
    // This loop does not report at its start; the calls come with 51 and 102 copies in place.
    EXPECT_EQ(relink.calls, (std::vector<int>{51, 102}));
    EXPECT_EQ(conv.GetCount(), 120);
}

TEST(QuarnExpTree, GatheredExpressionsAreSortedByClassIntoRelinkedCopies)
{
    ExpWork w(kTreeNotes);
    w.Add<CQuarnExpDurAbs>(w.List({1}), DWORD{10});
    w.Add<CQuarnExpKeySft>(w.List({1}), static_cast<signed char>(2));
    auto* rel = w.Add<CQuarnExpDurRel>(w.List({2}), WORD{50});
    w.Add<CQuarnExpDurAbs>(w.List({2}), DWORD{20});
    w.Add<CQuarnExpKeySft>(w.List({2}), static_cast<signed char>(3));
    // Set beforehand so that the check after the sort can prove that sorting resets it on the
    // tree's own expression.
    rel->SetErrKind(1);

    CQuarnWrk mid;
    // The copies find their events in this second work, so it must hold counterparts of the notes
    // before the sort.
    mid.CopyForCore(w.eng.wrk);
    CQuarnExpBlk conv(nullptr, 0);
    w.exp.CopyExp(&conv);
    EXPECT_EQ(conv.GetGatherList().GetCount(), 5);
    EXPECT_EQ(conv.GetCount(), 0) << "gathering only borrows";
    ASSERT_EQ(conv.SortExp(Lines("CQuarnExpKeySft\nCQuarnExpDurAbs\nCQuarnExpKeySft"), &mid), 0);
    // KeySft is named twice, yet its expressions appear once. Within a class the tree order holds,
    // so 1 precedes 4, and DurRel, which the list does not name, goes last.
    EXPECT_EQ(Names(conv), (std::vector<std::string>{"KeySft1", "KeySft4", "DurAbs0", "DurAbs3", "DurRel2"}));
    EXPECT_EQ(conv.GetGatherList().GetCount(), 0);
    EXPECT_EQ(rel->GetErrKind(), 0) << "an unnamed class is reported and keeps its place at the end";
    // The copies point at the mid work; the tree's expressions are untouched.
    for (const CQuarnExpEvnt* e : *conv.GetEvntList()) {
        const auto* copy = dynamic_cast<const CQuarnExpMatched*>(e);
        EXPECT_EQ(copy->GetFirstEvnt()->GetWrk(), &mid);
    }
    EXPECT_EQ(Names(*w.blk), (std::vector<std::string>{"DurAbs0", "KeySft1", "DurRel2", "DurAbs3", "KeySft4"}));
    EXPECT_EQ(rel->GetFirstEvnt(), w.Evnt(2));

    // Without a class list the order stays, each still replaced by a copy.
    CQuarnExpBlk plain(nullptr, 0);
    w.exp.CopyExp(&plain);
    ASSERT_EQ(plain.SortExp(CExStringList{}, &mid), 0);
    EXPECT_EQ(Names(plain), Names(*w.blk));
    EXPECT_NE(plain.Get(0), w.blk->Get(0));
    // Copies cannot be linked to a null work, so the sort is refused.
    EXPECT_EQ(plain.SortExp(CExStringList{}, nullptr), 1);
}

TEST(QuarnExpTree, SortingInPlaceKeepsTheRegistrations)
{
    ExpWork w(kTreeNotes);
    w.Add<CQuarnExpDurAbs>(w.List({1}), DWORD{10});
    w.Add<CQuarnExpKeySft>(w.List({1}), static_cast<signed char>(2));
    w.Add<CQuarnExpDurAbs>(w.List({2}), DWORD{20});
    ASSERT_EQ(w.exp.SortExp(Lines("CQuarnExpKeySft")), 0);
    EXPECT_EQ(Names(*w.blk), (std::vector<std::string>{"KeySft1", "DurAbs0", "DurAbs2"}));
    // Sorting moves expressions within the block, so both the number lookup and the position each
    // expression remembers must still lead to it.
    for (DWORD n = 0; n < 3; ++n) {
        const CQuarnExpEvnt* e = w.exp.GetEvntInEvntPosArray(n);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetEvntNo(), n);
        EXPECT_EQ(w.blk->Find(e), e->GetPosEvnt());
    }
}

TEST(QuarnExpTree, PartAssignmentGivesEachLinkedBlockOneRecord)
{
    ExpWork w(kTreeNotes);
    auto* a = w.Add<CQuarnExpDurAbs>(w.List({1}), DWORD{10});
    auto* b = w.Add<CQuarnExpDurAbs>(w.List({2}), DWORD{10});
    w.exp.AddTrk(7, -2, -1, nullptr);
    w.exp.AddBlk(0, nullptr);
    // The block called directly answers 1, but the tree's own pass below still answers 0, so one
    // unlinked block does not fail the whole assignment.
    EXPECT_EQ(w.exp.Get(2)->Get(0)->PasnExp(&w.pasn), 1) << "a block without work block";
    EXPECT_EQ(w.exp.PasnExp(&w.pasn), 0);
    ASSERT_EQ(w.pasn.recs.size(), 2u) << "the master's and the part's blocks";
    // Both expressions sit in the same block and share one record; records belong to blocks, not
    // expressions.
    EXPECT_EQ(a->GetPasnData(), b->GetPasnData());
    EXPECT_EQ(a->GetPasnData(), w.pasn.recs[1].get());
    EXPECT_EQ(a->GetPasnData()->Get(0), w.PartBlk());
    EXPECT_EQ(a->GetPasnData()->GetSize(), 8);
}

TEST(QuarnExpTree, ACopiedTreeListsTheSameAndRegistersItsOwnExpressions)
{
    ExpWork w(kTreeNotes);
    w.Add<CQuarnExpDurBp>(w.List({1, 2}), DWORD{240}, WORD{84});
    w.Add<CQuarnExpKeySft>(w.List({2}), static_cast<signed char>(-3));
    w.exp.AddInitText(1, 0, "CQuarnExpInitXginit(1/1/0)");
    CQuarnExp copy;
    copy = w.exp;
    EXPECT_EQ(copy.GetCount(), 2);
    // A copied block keeps no link of its own: the expressions' events are
    // named through the work it is given.
    EXPECT_EQ(copy.Get(1)->Get(0)->GetWrkBlk(), nullptr);
    // Needed before listing: without a linked block the copied expressions have no work through
    // which to name w1 and w2.
    copy.Get(1)->Get(0)->SetWrkBlk(w.PartBlk());
    CExStringList a, b;
    w.exp.GetStrList(a);
    copy.GetStrList(b);
    EXPECT_EQ(a, b);
    // The stored text is missing from this list, which covers expression objects. It is checked
    // separately at the end.
    EXPECT_EQ(a, Lines("TRK:0\nBLK:0\nTRK:1, ch1, port0\nBLK:0\ne0:CQuarnExpDurBp( 2{:w1,:w2}, 240, 84 )\n"
                       "e1:CQuarnExpKeySft( 1{:w2}, -3 )"));
    ASSERT_NE(copy.GetEvntInEvntPosArray(1), nullptr);
    EXPECT_NE(copy.GetEvntInEvntPosArray(1), w.exp.GetEvntInEvntPosArray(1));
    // The owner chain runs from block to track to tree and must end at the copy, not at the tree
    // copied from.
    EXPECT_EQ(copy.GetEvntInEvntPosArray(1)->GetOwner()->GetOwner()->GetOwner(), &copy);
    EXPECT_EQ(*copy.Get(1)->Get(0)->GetEvntStrList(), CExStringList{"CQuarnExpInitXginit(1/1/0)"});
}

TEST(QuarnExpTree, WhatTheRuleSideSeesOfTheTree)
{
    class Reader : public IQuarnExpReader {
    public:
        // Returns 0 whether or not it added anything, so the tree has to notice by itself that a
        // text made no expression.
        int LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpBlk* blk, bool bDebug) override
        {
            EXPECT_FALSE(bDebug);
            texts.push_back(text);
            if (text == "make")
                blk->AddTail(std::make_unique<CQuarnExpDurAbs>(blk, no));
            return 0;
        }
        std::vector<std::string> texts;
    } reader;
    CQuarnExp exp(&reader);
    CQuarnPrmExp* noRecord = nullptr;
    EXPECT_EQ(exp.LoadExpEvnt("make", 0, 1, noRecord), 1) << "no skeleton yet";
    ASSERT_EQ(exp.MakeSkeleton(nullptr, nullptr, nullptr, nullptr), 0);
    // The third argument picks the track: 1 puts the expression into track 0, and 0 on the next
    // line into track 1.
    EXPECT_EQ(exp.LoadExpEvnt("make", 3, 1, noRecord), 0);
    EXPECT_EQ(exp.LoadExpEvnt("make", 4, 0, noRecord), 0);
    EXPECT_EQ(exp.LoadExpEvnt("skip", 5, 0, noRecord), 1) << "the text made no expression";
    EXPECT_EQ(exp.Get(0)->Get(0)->GetCount(), 1);
    EXPECT_EQ(exp.Get(1)->Get(0)->GetCount(), 1);
    EXPECT_EQ(exp.Get(0)->Get(0)->Get(0)->GetEvntNo(), 3u);

    std::vector<IQuarnTimeExp::TrkShape> shape;
    exp.GetShape(shape);
    ASSERT_EQ(shape.size(), 2u);
    EXPECT_EQ(shape[1].trkNo, 1u);
    EXPECT_EQ(shape[1].blkNos, std::vector<UINT>{0});

    std::unique_ptr<IQuarnTimeExp> empty = exp.NewEmpty();
    auto* fresh = dynamic_cast<CQuarnExp*>(empty.get());
    ASSERT_NE(fresh, nullptr);
    // The new tree has no tracks but keeps the reader, so it can load texts once it has a
    // skeleton.
    EXPECT_EQ(fresh->GetReader(), &reader);
    EXPECT_EQ(fresh->GetCount(), 0);
    EXPECT_EQ(fresh->AddBlk(0, nullptr), 1) << "a block needs a track";
}
