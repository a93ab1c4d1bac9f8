/*
 * Tests the expression text loader from whole texts down to single tokens. LoadExp takes lines for
 * tracks, blocks and events and goes on after a failing one; LoadExpEvnt reads one event into a
 * given block and leaves a message when it skips it; below them lie the event list readers, the
 * token splitter and the measure reader. Messages go through CQuarnErr, whose state the loaders
 * share, so tests that look at one use MessageLog to clear it first.
 */
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/expressions/QuarnExpMatched.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace exp_test;

namespace {

// A part work with notes w1 and w2 and an expression loader over it.
struct LoadedWork {
    rules_test::Engine eng;
    CQuarnExp exp;
    // Declared last, since it is given the addresses of the two members above, which must be built
    // first and outlive it.
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};

    LoadedWork() { EXPECT_EQ(eng.LoadWork(Work("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n")), 0); }
    CExStringList Listing() const
    {
        CExStringList out;
        exp.GetStrList(out);
        return out;
    }
};

// Clears the shared message when a test begins and deletes it at the end. Last joins the message
// and its detail with '|', so a test can cut there and compare the message alone.
struct MessageLog {
    MessageLog() { CQuarnErr::Clear(); }
    ~MessageLog() { CQuarnErr::Delete(); }
    std::string Last() const
    {
        CExString content, cls, func, detail;
        CQuarnErr::Get(&content, &cls, &func, &detail);
        return content + "|" + detail;
    }
};

} // namespace

TEST(QuarnLoadMgrExp, EveryClassWithAReaderReadsBackWhatItWrites)
{
    LoadedWork l;
    // There is no e11, and the numbers must survive this gap: if they were given anew, e12 would
    // become 11 and the lookup of 12 below would find the DurRel2 of e13.
    const CExStringList text = Lines(
        "TRK:0\nBLK:0\ne0:CQuarnExpStresVeloTimeAbs( 0, 2/1/0, 100 )\nTRK:1, ch1, port0\nBLK:0\n"
        "e1:CQuarnExpDurRel( 1{:w1}, 80 )\ne2:CQuarnExpDurRel2( 2{:w1,:w2}, -30 )\ne3:CQuarnExpDurAbs( 1{:w2}, 120 )\n"
        "e4:CQuarnExpDurBp( 1{:w1}, 240, 84 )\ne5:CQuarnExpDurAll( 3/1/0, 4/1/0, 480, 80 )\n"
        "e6:CQuarnExpKeySft( 1{:w2}, -2 )\ne7:CQuarnExpStresVeloNoteAbs( 1{:w1}, 255 )\n"
        "e8:CQuarnExpStresVeloNoteRel( 1{:w2}, -128 )\ne9:CQuarnExpStresVeloTimeRel( 1, 3/2/120, 127 )\n"
        "e10:CQuarnExpStresVeloTimeRelCrv( 3, 1{:w1}, 1/1/0, 2/1/0, -5, 10, 16 )\n"
        "e12:CQuarnExpStresVeloTimeRelCrv( 0, 1{:w2}, 1/1/0, 960, 0, -128, -16 )\n"
        "e13:CQuarnExpDurRel2( 1{:w1}, -2147483648 )");
    ASSERT_EQ(l.loader.LoadExp(text), 0);
    ASSERT_EQ(l.Listing(), text);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(12)->ClassName(), std::string("CQuarnExpStresVeloTimeRelCrv"));
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(12)->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(10)->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    // The tracks and blocks are linked to the work's.
    EXPECT_EQ(l.exp.Get(1)->Get(0)->GetWrkBlk(), l.eng.wrk.Get(1)->Get(0));
}

TEST(QuarnLoadMgrExp, ALineThatFailsLeavesTheOthersToBeRead)
{
    struct Case {
        const char* name;
        const char* lines;
        int code;
        const char* listing;
    };
    // A failing line does not disturb the current block: after BLK:-1 the expression still goes
    // into BLK:0. The code stays 1 although later lines succeed. An unknown token after a track
    // number is only passed over, with code 0, and the listing puts the channel before the port
    // whatever the order read.
    const Case cases[] = {
        {"block before track", "BLK:0\nTRK:1\nBLK:0\ne0:CQuarnExpDurAbs(1{:w1},5)", 1,
         "TRK:1\nBLK:0\ne0:CQuarnExpDurAbs( 1{:w1}, 5 )"},
        {"expression before block", "TRK:1\ne0:CQuarnExpDurAbs(1{:w1},5)\nBLK:0", 1, "TRK:1\nBLK:0"},
        {"channel 0", "TRK:3, ch0\nTRK:3, ch2", 1, "TRK:3, ch2"},
        {"channel and port in either order", "TRK:3, port1, ch2\nTRK:4, ch2, port1", 0,
         "TRK:3, ch2, port1\nTRK:4, ch2, port1"},
        {"an unknown token", "TRK:3, foo", 0, "TRK:3"},
        {"a comment and an empty line", ";TRK:9\n\n   \nTRK:2", 1, "TRK:2"},
        {"no colon, an unknown line, a bad number", "TRK\nXYZ:1\nTRK:1\nBLK:x\nBLK:0\nex:CQuarnExpDurAbs(1{:w1},5)", 1,
         "TRK:1\nBLK:0"},
        {"the last failing line's code", "TRK:1\nBLK:0\nBLK:-1\ne0:CQuarnExpDurAbs(1{:w1},5)", 1,
         "TRK:1\nBLK:0\ne0:CQuarnExpDurAbs( 1{:w1}, 5 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedWork l;
        EXPECT_EQ(l.loader.LoadExp(Lines(c.lines)), c.code);
        EXPECT_EQ(l.Listing(), Lines(c.listing));
    }
    LoadedWork l;
    EXPECT_EQ(l.loader.LoadExp(CExStringList{}), 1);
}

TEST(QuarnLoadMgrExp, ArgumentsThatDoNotFitCreateNothingAndSayWhy)
{
    // The count before the braces, the braces themselves, the ':w' of an event and the number of
    // arguments are checked as well as the ranges. So 80,5 is refused for one argument too many,
    // and 70000, past 65535, is not cut down to fit a word.
    const char* const refused[] = {
        "CQuarnExpDurRel(1{:w1},70000)",
        "CQuarnExpDurRel(1{:w1},-1)",
        "CQuarnExpDurRel(1{:w1},8x)",
        "CQuarnExpDurRel(1{:w1})",
        "CQuarnExpDurRel(1{:w1},80,5)",
        "CQuarnExpDurRel(1{:w??},80)",
        "CQuarnExpDurRel(1{:w9},80)",
        "CQuarnExpDurRel(1{:w1",
        "CQuarnExpDurRel(-1{:w1},80)",
        "CQuarnExpDurRel(1,:w1,80)",
        "CQuarnExpDurRel(1{:x1},80)",
        "CQuarnExpDurAbs(1{:w1},-5)",
        "CQuarnExpDurRel2(1{:w1},abc)",
        "CQuarnExpDurAll(3/1/0,4/1,480,80)",
        "CQuarnExpDurAll(3/1/0,4/1/0,480,70000)",
        "CQuarnExpKeySft(1{:w1},128)",
        "CQuarnExpKeySft(1{:w1},-129)",
        "CQuarnExpStresVeloNoteAbs(1{:w1},256)",
        "CQuarnExpStresVeloNoteRel(1{:w1},128)",
        "CQuarnExpStresVeloTimeAbs(256,1/1/0,10)",
        "CQuarnExpStresVeloTimeRelCrv(0,1{:w1},1/1/0,-5,0,0,0)",
        "CQuarnExpStresVeloTimeRelCrv(0,1{:w1},1/1/0,2/1/0,0,0,200)",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        LoadedWork l;
        MessageLog log;
        ASSERT_EQ(l.loader.LoadExp(Lines("TRK:1\nBLK:0")), 0);
        // Index 0 is the first track read, here number 1; the tree holds only tracks that the text
        // names.
        CQuarnExpBlk* blk = l.exp.Get(0)->Get(0);
        EXPECT_EQ(l.loader.LoadExpEvnt(text, 4, blk), 0) << "the line is skipped, not failed";
        EXPECT_EQ(blk->GetCount(), 0);
        EXPECT_EQ(log.Last().substr(0, log.Last().find('|')), "ｲﾍﾞﾝﾄの引数に誤りがあります。");
    }
    LoadedWork l;
    MessageLog log;
    l.loader.LoadExp(Lines("TRK:1\nBLK:0"));
    CQuarnExpBlk* blk = l.exp.Get(0)->Get(0);
    EXPECT_EQ(l.loader.LoadExpEvnt("CQuarnExpDurRel(1{:w9},80)", 4, blk), 0);
    EXPECT_EQ(log.Last(), "ｲﾍﾞﾝﾄの引数に誤りがあります。|ｸﾗｽ名 = CQuarnExpDurRel, ｲﾍﾞﾝﾄ番号 = 4, 引数 = (1{:w9},80)");
}

TEST(QuarnLoadMgrExp, UnknownClassesAndUnsupportedPositionsAreSkippedWithAMessage)
{
    LoadedWork l;
    MessageLog log;
    ASSERT_EQ(l.loader.LoadExp(Lines("TRK:1\nBLK:0\ne3:CQuarnExpDurRell(1{:w1},80)")), 0);
    EXPECT_EQ(l.exp.GetEvntNum(), 0);
    EXPECT_EQ(log.Last(), "未対応のｲﾍﾞﾝﾄが存在します。|ｸﾗｽ名 = CQuarnExpDurRell, ｲﾍﾞﾝﾄ番号 = 3, 引数 = (1{:w1},80)");

    // An unknown name that starts like a known one is skipped as well.
    CQuarnExpBlk* blk = l.exp.Get(0)->Get(0);
    // Dell begins with the known name CQuarnExpDel, so a comparison of the beginning alone would
    // accept it.
    EXPECT_EQ(l.loader.LoadExpEvnt("CQuarnExpDell(1{:w1})", 5, blk), 0);
    EXPECT_EQ(blk->GetCount(), 0);
    // A time where the class takes a measure position only.
    EXPECT_EQ(l.loader.LoadExpEvnt("CQuarnExpStresVeloTimeAbs(0,960,10)", 6, blk), 0);
    EXPECT_EQ(blk->GetCount(), 0);
    EXPECT_EQ(log.Last().substr(0, log.Last().find('|')), "未対応の位置の形式が指定されています。");
    // An empty text counts as a failure, 1, whereas an unknown class is skipped with 0.
    EXPECT_EQ(l.loader.LoadExpEvnt("", 7, blk), 1);

    // A text addressed to the master track keeps its ending unread.
    EXPECT_EQ(l.loader.LoadExpEvnt("CQuarnExpKeySft(1{:w1},2),Mstr", 8, blk), 0);
    EXPECT_EQ(blk->GetCount(), 1);

    // So is a name of the length and ending of a class just read, between
    // two texts of that class.
    LoadedWork m;
    ASSERT_EQ(m.loader.LoadExp(Lines("TRK:1\nBLK:0\ne0:CQuarnExpDurAbs(1{:w1},5)\ne1:CQuarnExpXurAbs(1{:w1},5)\n"
                                     "e2:CQuarnExpDurAbs(1{:w2},6)")),
              0);
    EXPECT_EQ(m.Listing(), Lines("TRK:1\nBLK:0\ne0:CQuarnExpDurAbs( 1{:w1}, 5 )\ne2:CQuarnExpDurAbs( 1{:w2}, 6 )"));
    EXPECT_EQ(log.Last(), "未対応のｲﾍﾞﾝﾄが存在します。|ｸﾗｽ名 = CQuarnExpXurAbs, ｲﾍﾞﾝﾄ番号 = 1, 引数 = (1{:w1},5)");
}

TEST(QuarnLoadMgrExp, EventListItems)
{
    LoadedWork l;
    struct Case {
        const char* text;
        DWORD count;
        int code;
        std::vector<DWORD> evnts;
        const char* rest;
    };
    // Reading stops at the count or at the closing brace, whichever comes first: count 3 with one
    // event gives just that event, and count 1 leaves ,:w2},5 for the caller. On failure the list
    // stays empty even if earlier events were found, as with w1 before the missing w7. A last
    // event without any delimiter after it also fails.
    const Case cases[] = {
        {":w1,:w2},5", 2, 0, {1, 2}, "},5"},
        {":w2},5", 3, 0, {2}, "},5"},
        {":w1,:w2},5", 1, 0, {1}, ",:w2},5"},
        {"", 0, 0, {}, ""},
        {":w1", 1, 1, {}, ""},
        {":w??}", 1, 1, {}, "}"},
        {":w1,:w7}", 2, 1, {}, "}"},
        {":v1}", 1, 1, {}, "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CExString text = c.text;
        CQuarnWrkEvntList list;
        EXPECT_EQ(l.loader.LoadWrkEvntList(&text, c.count, &list), c.code);
        std::vector<DWORD> got;
        for (const CQuarnWrkEvnt* e : list)
            got.push_back(e->GetEvntNo());
        EXPECT_EQ(got, c.evnts);
        EXPECT_EQ(text, c.rest);
    }

    // New events for numbers no live event holds.
    CQuarnLoadArgs args(":w8,:w9},1");
    CQuarnWrkEvntList made;
    // Unlike LoadWrkEvntList, which needs existing events, this call creates 8 and 9 and enters
    // them where the work looks events up by number. They have no owner at this point.
    ASSERT_EQ(l.loader.LoadWrkEvntList2(args, 2, &made, &l.eng.wrk), 0);
    ASSERT_EQ(made.GetCount(), 2);
    EXPECT_EQ(l.eng.wrk.GetEvntInEvntPosArray(9, 0), made.GetTail());
    EXPECT_EQ(made.GetTail()->GetOwner(), nullptr);
    CQuarnLoadArgs taken(":w8,:w1}");
    CQuarnWrkEvntList none;
    // Both numbers are in use by now, w8 by the event made just above and w1 by a note, and the
    // call then hands back an empty list.
    EXPECT_EQ(l.loader.LoadWrkEvntList2(taken, 2, &none, &l.eng.wrk), 1);
    EXPECT_EQ(none.GetCount(), 0);
}

// Each token with the delimiter after it ('.' for the end of the text).
TEST(QuarnLoadMgrExp, ArgumentTokensEndAtEveryDelimiter)
{
    struct Case {
        const char* text;
        const char* tokens;
    };
    // Empty tokens are passed over, so ,,,7 gives only 7. Bytes above the ASCII range belong to
    // the token, and a minus sign is no delimiter, so (1,-2) gives 1 ended by a comma and -2 ended
    // by ')'.
    const Case cases[] = {
        {"", ""},
        {":,(){}", ""},
        {"abc", "abc."},
        {"(1,-2)", "1, -2)"},
        {":w8,:w9},1", "w8, w9} 1."},
        {"2{:w1,:w2}", "2{ w1, w2}"},
        {"a:b,c(d)e{f}g", "a: b, c( d) e{ f} g."},
        {"\xe9\x9f\xb3,x", "\xe9\x9f\xb3, x."},
        {",,,7", "7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CQuarnLoadArgs args(c.text);
        std::string got;
        std::string_view tok;
        while (args.Next(&tok)) {
            if (!got.empty())
                got += ' ';
            // After gives 0 when the text ended without a delimiter; the '.' makes that visible in
            // the expected string.
            got += std::string(tok) + (args.After() ? args.After() : '.');
        }
        EXPECT_EQ(got, c.tokens);
        EXPECT_TRUE(args.Rest().empty());
    }
}

TEST(QuarnLoadMgrExp, MeasurePositionsAreThreeWholeNumbers)
{
    struct Case {
        const char* text;
        int code;
        ULONG m, b, t;
        const char* rest;
    };
    // Success takes the three numbers off the front and leaves the comma in place; failure leaves
    // the text whole, so a caller can still try it as another form.
    const Case cases[] = {
        {"3/1/0,480", 0, 3, 1, 0, ",480"}, {"12/4/479", 0, 12, 4, 479, ""},  {"3/1", 1, 0, 0, 0, "3/1"},
        {"3/1/x", 1, 0, 0, 0, "3/1/x"},    {"-3/1/0", 1, 0, 0, 0, "-3/1/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CExString text = c.text;
        ULONG m = 0, b = 0, t = 0;
        EXPECT_EQ(CQuarnLoadMgrExp::GetMeas(&text, &m, &b, &t), c.code);
        EXPECT_EQ(CQuarnMeas(m, b, t), CQuarnMeas(c.m, c.b, c.t));
        EXPECT_EQ(text, c.rest);
    }
}

TEST(QuarnLoadMgrExp, AnExpressionReadFromATextHoldsTheEventsItNamesLinkedToThem)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<DWORD> events, second;
    };
    // The order in the text is kept, {2, 1} in the first row, except by the stop, which sorts. In
    // the last row each list keeps its own events, and w2 may be in both.
    const Case cases[] = {
        {"a reader of its own", "CQuarnExpDurAbs(2{:w2,:w1},120)", {2, 1}, {}},
        {"a reader from the argument table", "CQuarnExpTimeSft(2{:w1,:w2},-10)", {1, 2}, {}},
        {"a class that sorts the events", "CQuarnExpArrayStop(2{:w2,:w1},1,60,120)", {1, 2}, {}},
        {"a class with two lists", "CQuarnExpFileSmfNoteTrml2(1{:w2},2{:w1,:w2},\"r.mid\",480,8,10,20,10,-5)",
         {2},
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedWork l;
        ASSERT_EQ(l.loader.LoadExp(Lines(std::string("TRK:1\nBLK:0\ne0:") + c.text)), 0);
        auto* exp = dynamic_cast<CQuarnExpMatched*>(l.exp.GetEvntInEvntPosArray(0));
        ASSERT_NE(exp, nullptr);
        EXPECT_EQ(EvntNos(exp->GetWrkEvntList()), c.events);
        auto* trml = dynamic_cast<CQuarnExpFileSmfNoteTrml2*>(exp);
        if (trml)
            EXPECT_EQ(EvntNos(trml->GetWrkEvntList2()), c.second);
        // Every list holding the event lets go of it when it is deleted.
        ASSERT_EQ(CQuarnWrkUtil::DelEvnt(l.eng.wrk.GetEvntInEvntPosArray(1, 0)), 0);
        // A deleted event leaves its place in the list, which EvntNos shows as 0, so {2, 1} turns
        // into {2, 0} and does not get shorter. The vector is taken by value because the rows are
        // const.
        auto gone = [](std::vector<DWORD> nos) {
            std::replace(nos.begin(), nos.end(), DWORD{1}, DWORD{0});
            return nos;
        };
        EXPECT_EQ(EvntNos(exp->GetWrkEvntList()), gone(c.events));
        if (trml)
            EXPECT_EQ(EvntNos(trml->GetWrkEvntList2()), gone(c.second));
    }
}
