/*
 * Feeds rule text and work text to an Engine's loader and checks the returned code, 0 for success
 * and 1 for failure, along with what the engine then holds. Rule loads fill eng.rul with sets,
 * subs and init scripts; work loads fill tracks and blocks whose events eng.Evnt finds by number.
 * The case tables build a new Engine per load, so no earlier load can influence a result.
 */
#include "engine/rules/QuarnLoadMgr.h"

#include "RulFixture.h"

using namespace rules_test;

TEST(QuarnLoadMgrRul, AnswersWithTheLoadCodes)
{
    // Sets are listed in index order, and sets and subs are compared after failed loads too,
    // because code 1 does not imply an empty rule.
    struct Case {
        const char* text;
        int code;
        std::vector<int> sets;
        int subs;
    };
    // Lines before the first #set: form a set numbered -1. A repeated #set:7 returns 1 yet leaves
    // {7, 8}, and #bad inside a set returns 1 while the following set 2 is kept; #bogus under
    // #init: is tolerated. An #init: after a set, or a failing #include:, leaves no sets, not even
    // the one already read.
    const Case cases[] = {
        {"#init:\n#procNest:1\n#sub:1\n#in1:_val1", 1, {}, 1},
        {"#val1:1\n#prob:1\n#set:2\n#prob:1", 0, {-1, 2}, 0},
        {"#set :3\n#prob:1", 0, {3}, 0},
        {"#set:7\n#prob:1\n#set:7\n#prob:1\n#set:8\n#prob:1", 1, {7, 8}, 0},
        {"#set:1\n#bad\n#set:2\n#prob:1", 1, {2}, 0},
        {"#init:\n#procNest:1\n#init2:\n#procNest:0\n#set:1\n#prob:1", 1, {}, 0},
        {"#sub:1\n#dir:1\n#set:1\n#prob:1", 1, {}, 0},
        {"#sub:1\n#prob:1\n#set:1\n#prob:1", 1, {}, 0},
        {"#init:\n#bogus\n#set:1\n#prob:1", 0, {1}, 0},
        {"; only a comment\n", 1, {}, 0},
        {"#set:1\n#prob:1\n#init:\n#procNest:1", 1, {}, 0},
        {"#include:", 1, {}, 0},
        {"#sub:1\n#in1:_val1\n#sub:1\n#in1:_val2\n#set:1\n#prob:1", 0, {1}, 2},
        {"; a header\n;\n#init:\n#procNest:1\n\n#sub:1\n; the sub\n#in1:_val1\n#set:2\n; the set\n#prob:1\n\n"
         "#set:3\n#prob:1\n;",
         0, {2, 3}, 1},
        {"#set:1\n#prob:1\n#include:none.rul", 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Copied from lines the loader may not touch, and lent: the lent
        // lines are the expansion, given back as they were.
        for (const bool lent : {false, true}) {
            SCOPED_TRACE(lent ? "lent" : "copied");
            Engine eng;
            CExStringList lines = Lines(c.text);
            EXPECT_EQ(lent ? eng.loader.LoadRul(lines) : eng.LoadRule(c.text), c.code);
            // Only the lent pass hands this list to the loader, so it is there that the comparison
            // proves the lines came back, after code 1 as well.
            EXPECT_EQ(lines, Lines(c.text));
            std::vector<int> sets;
            for (int i = 0; i < eng.rul.GetCount(); ++i)
                sets.push_back(eng.rul.GetSetNo(i));
            EXPECT_EQ(sets, c.sets);
            EXPECT_EQ(eng.rul.GetSubCount(), c.subs);
        }
    }
    CQuarnLoadMgr noRule(nullptr, nullptr);
    EXPECT_EQ(noRule.LoadRul(Lines("#set:1\n#prob:1")), 1) << "nothing to load into is a failure";
    CExStringList lines = Lines("#set:1\n#prob:1");
    EXPECT_EQ(noRule.LoadRul(lines), 1);
}

TEST(QuarnLoadMgrRul, TakesTheProcessingNestFromTheInitScripts)
{
    Engine eng;
    ASSERT_EQ(eng.LoadRule("#init:\n#procNest:1:dir1\n#init1:\n#trk1:\n#set:1\n#prob:1"), 0);
    EXPECT_EQ(eng.rul.GetProcNestFlag(), 1);
    EXPECT_EQ(eng.rul.GetProcNest(), 1);
    EXPECT_EQ(eng.rul.GetDirection(), 1);
    // The unnumbered #init: is stored first and reports number 2, while #init1: keeps its own 1,
    // so index and number are independent.
    EXPECT_EQ(eng.rul.GetInit(0)->GetInitNo(), 2u);
    EXPECT_EQ(eng.rul.GetInit(1)->GetInitNo(), 1u);
    ASSERT_EQ(eng.LoadRule("#set:1\n#prob:1"), 0);
    EXPECT_EQ(eng.rul.GetProcNest(), 0) << "a new load starts from a cleared rule";
}

TEST(QuarnLoadMgrRul, CallsTheProgressHostOncePer51Lines)
{
    struct Counter : IQuarnProgress {
        int calls = 0;
        int UpdateProgress(int) override { return ++calls; }
    } host;
    std::string text = "#set:1\n";
    // With the #set line this makes 152 lines: two runs of 51 end at 102, and a third call would
    // need 153.
    for (int i = 1; i < 152; ++i)
        text += "#val" + std::to_string(i) + ":1\n";
    Engine eng;
    eng.loader.SetProcDialog(&host);
    ASSERT_EQ(eng.LoadRule(text), 0);
    EXPECT_EQ(host.calls, 2);
}

TEST(QuarnLoadMgrWrk, ReadsTracksBlocksNotesAndSignatures)
{
    Engine eng;
    ASSERT_EQ(eng.loader.LoadWrk(Lines("TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nw1:1/1/0, Meter, -2\n"
                                       "TRK:1, ch1, port0\nBLK:0, Normal, name=\"x\"\nw2:1/2/0, Note, 60, 240, 100\n"
                                       "TRK:2, ch17, port3, more\nBLK:1, Drum\nw3:2/1/0, Note, C3, 120\n")),
              0);
    const CQuarnWrkEvnt* beat = eng.Evnt(0);
    ASSERT_NE(beat, nullptr);
    ASSERT_EQ(beat->GetDataLen(), 4u);
    // These are the bytes of a MIDI time signature: 4 beats, the denominator as a power of two (2
    // means a quarter note), 24 clocks per click and 8 thirty-seconds per quarter.
    EXPECT_EQ(std::vector<BYTE>(beat->GetData(), beat->GetData() + 4), (std::vector<BYTE>{4, 2, 24, 8}));
    EXPECT_EQ(eng.Evnt(1)->GetData()[0], static_cast<BYTE>(-2));
    EXPECT_EQ(beat->GetFngrInfo(), nullptr) << "the master track counts no string";

    const CQuarnWrkEvnt* n2 = eng.Evnt(2);
    ASSERT_NE(n2, nullptr);
    EXPECT_EQ(n2->GetStatus(), 0x90);
    EXPECT_EQ(n2->GetPost1(), 60);
    // The trailing 100 of the note line does not become the velocity.
    EXPECT_EQ(n2->GetPost2(), 64);
    EXPECT_EQ(n2->GetGateTime(), 240);
    EXPECT_EQ(n2->GetTime(), 480);
    EXPECT_EQ(n2->GetFngrInfo()->GetGen(), 0);
    EXPECT_EQ(n2->GetOwner()->GetBlkName(), "x");
    EXPECT_EQ(n2->GetOwner()->GetOwner()->GetCh(), 0u);
    EXPECT_EQ(n2->GetOwner()->GetOwner()->GetPort(), 0u);

    const CQuarnWrkEvnt* n3 = eng.Evnt(3);
    ASSERT_NE(n3, nullptr);
    EXPECT_EQ(n3->GetPost1(), 60);
    // Bar 2 starts after 4 beats of 480 ticks, hence 1920.
    EXPECT_EQ(n3->GetTime(), 1920);
    // Strings count from 0 at the first track after the master, so track 2 is string 1.
    EXPECT_EQ(n3->GetFngrInfo()->GetGen(), 1);
    EXPECT_EQ(n3->GetOwner()->GetPartMode(), 1);
    EXPECT_EQ(n3->GetOwner()->GetOwner()->GetCh(), 16u);
}

TEST(QuarnLoadMgrWrk, RefusesLinesItCannotRead)
{
    struct Case {
        const char* text;
        int code;
    };
    // Channels count from 1 in the text, so ch0 is refused; a hex position needs digits after 0x;
    // a time needs all three of its parts.
    const Case cases[] = {
        {"w1:1/1/0, Note, 60, 240", 1},
        {"TRK:1, ch0", 1},
        {"TRK:1, ch1\nBLK:0\nw1:1/1/0, Cc, 7, 100", 1},
        {"TRK:1, ch1\nBLK:0\nw1:1/1/0, PrgChng, 7", 1},
        {"TRK:1, ch1\nBLK:0\nw1:1/1/0", 1},
        {"TRK:1, ch1\nBLK:0\nw1:1/1, Note, 60, 240", 1},
        {"TRK:1, ch1\nBLK:0\nw1:1/1/0, Note, H3, 240", 1},
        {"TRK:1, ch1\nBLK:0\nw1:1/1/0, Note, 60, -5", 1},
        {"TRK:1, ch1\nBLK:0\nw1x:1/1/0, Note, 60, 240", 1},
        {"BLK:0", 1},
        {"TRK:1\nBLK:0, posTrk0=0x", 1},
        {"TRK:1\nBLK:0, posTrk0=0x1F, posBlk=0xA", 0},
        {"TRK:1\nBLK:0x", 1},
        {"TRK:0\n;w1 a comment\nBLK:0", 0},
        {"XYZ:1", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine eng;
        EXPECT_EQ(eng.loader.LoadWrk(Lines(c.text)), c.code);
    }
    Engine eng;
    EXPECT_EQ(eng.loader.LoadWrk(CExStringList{}), 1);
}
