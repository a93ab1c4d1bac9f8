/*
 * Runs single search statements on a note of a small work and checks the number left in _val1, the
 * result and the error text. CheckAttributes turns each table row into rule text and hands it to
 * CallOnce, so a row holds just a call and its expected outcome. Values that a test wants to write
 * into the loaded events go through a prepare function. The test of bad measure positions drives a
 * SearchEngine directly, because it needs two calls in the same engine.
 */
#include "engine/search/SrchAttribute.h"

#include "SearchFixture.h"

using namespace search_test;

namespace {

struct AttributeCase {
    const char* call;   // the "#func1" line without its head
    double val;         // _val1 afterwards
    int result;
    // A case that gives no text expects the call to leave the error text empty, whether its result
    // is 0 or 1.
    const char* err = "";
};

// Calls each case on note cur of the work, after prepare.
void CheckAttributes(const std::string& work, DWORD cur, std::initializer_list<AttributeCase> cases,
                     const std::function<void(SearchEngine&)>& prepare = {}, const std::string& head = "")
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The head goes in front of the statement and must end with its own line break, as in
        // "#str1:2/1/0\n", or it would run into "#func1:".
        const CallResult r = CallOnce(work, head + "#func1:" + c.call, cur, prepare);
        // A failed ASSERT leaves this helper at once, so the cases after a text that doesn't load
        // are not run, while the calling test goes on.
        ASSERT_EQ(r.loaded, 0);
        EXPECT_EQ(r.result, c.result);
        EXPECT_DOUBLE_EQ(r.data.Val(1), c.val);
        EXPECT_EQ(r.err, c.err);
        // The mark has to stay 0 for the failing cases too: a result of 1 does not imply a mark.
        EXPECT_EQ(r.data.errMark, 0);
    }
}

// One note of the given gate time at the start of the song.
std::string OneNote(int gate) { return Work("w1:1/1/0, Note, 60, " + std::to_string(gate) + "\n"); }

// Writes key and velocity straight into event 1, so it suits works whose tested note comes first.
// The numbers are captured by value because the function runs after SetNote has returned.
std::function<void(SearchEngine&)> SetNote(BYTE key, BYTE velo)
{
    return [=](SearchEngine& eng) {
        eng.Evnt(1)->SetPost1(key);
        eng.Evnt(1)->SetPost2(velo);
    };
}

} // namespace

TEST(SrchAttribute, KeyTestsTakeTheNumberAsAByte)
{
    // The fraction is dropped and the rest taken modulo 256: 60.9 gives 60, 316 gives 316 - 256 =
    // 60, and -1 gives 255. That is why key 60 counts as less than -1 and not as more than 316.
    CheckAttributes(OneNote(240), 1,
                    {{"CQuarnSrchKeyCmp(_thisEvnt,60.9,&_val1)", 1.0, 0},
                     {"CQuarnSrchKeyCmp(_thisEvnt,316,&_val1)", 1.0, 0},
                     {"CQuarnSrchKeyCmp(_thisEvnt,-1,&_val1)", 0.0, 0},
                     {"CQuarnSrchKeyCmp(_thisEvnt,61,&_val1)", 0.0, 0},
                     {"CQuarnSrchKeyLess(_thisEvnt,61,&_val1)", 1.0, 0},
                     {"CQuarnSrchKeyLess(_thisEvnt,60,&_val1)", 0.0, 0},
                     {"CQuarnSrchKeyLess(_thisEvnt,-1,&_val1)", 1.0, 0},
                     {"CQuarnSrchKeyMore(_thisEvnt,59,&_val1)", 1.0, 0},
                     {"CQuarnSrchKeyMore(_thisEvnt,316,&_val1)", 0.0, 0}});
    // With key 255 in the event, -1 finds an equal, which shows that it is compared as 255 and not
    // refused.
    CheckAttributes(OneNote(240), 1, {{"CQuarnSrchKeyCmp(_thisEvnt,-1,&_val1)", 1.0, 0}}, SetNote(255, 64));
}

TEST(SrchAttribute, VelocityBandIsCutAtZeroAnd127)
{
    struct Band {
        BYTE velo;
        const char* call;
        double val;
    };
    // 120 with width 20 reaches from 100 to 127 instead of 140, and 10 with width 20 from 0 to 30.
    // The sign of the width doesn't matter. The limits of Less and More are bytes: 320 becomes 64,
    // which 64 is not below, while 321 becomes 65.
    const Band bands[] = {
        {100, "CQuarnSrchVeloCmp(_thisEvnt,120,20,&_val1)", 1.0},
        {99, "CQuarnSrchVeloCmp(_thisEvnt,120,20,&_val1)", 0.0},
        {127, "CQuarnSrchVeloCmp(_thisEvnt,120,20,&_val1)", 1.0},
        {127, "CQuarnSrchVeloCmp(_thisEvnt,120,-20,&_val1)", 1.0},
        {0, "CQuarnSrchVeloCmp(_thisEvnt,10,20,&_val1)", 1.0},
        {30, "CQuarnSrchVeloCmp(_thisEvnt,10,20,&_val1)", 1.0},
        {31, "CQuarnSrchVeloCmp(_thisEvnt,10,20,&_val1)", 0.0},
        {64, "CQuarnSrchVeloLess(_thisEvnt,320,&_val1)", 0.0},
        {64, "CQuarnSrchVeloLess(_thisEvnt,321,&_val1)", 1.0},
        {64, "CQuarnSrchVeloMore(_thisEvnt,63,&_val1)", 1.0},
        {64, "CQuarnSrchVeloMore(_thisEvnt,64,&_val1)", 0.0},
    };
    for (const auto& b : bands) {
        // A BYTE would be printed as a character; the cast makes the trace show the number.
        SCOPED_TRACE(int(b.velo));
        CheckAttributes(OneNote(240), 1, {{b.call, b.val, 0}}, SetNote(60, b.velo));
    }
}

TEST(SrchAttribute, GateTimeBandsAndLimitsAreUnsigned32BitCounts)
{
    struct Gate {
        int gate;
        const char* call;
        double val;
    };
    // The width counts without its sign, so 240 with -60 spans 180 to 300. For 50 with 60 the
    // lower end stops at 0; if it wrapped round to a huge unsigned number, gate 0 would fall
    // outside. A limit of -1 is the largest 32-bit count, so 480 is less than it and not more.
    const Gate gates[] = {
        {240, "CQuarnSrchDurCmp(_thisEvnt,240,0,&_val1)", 1.0},
        {239, "CQuarnSrchDurCmp(_thisEvnt,240,0,&_val1)", 0.0},
        {180, "CQuarnSrchDurCmp(_thisEvnt,240,-60,&_val1)", 1.0},
        {300, "CQuarnSrchDurCmp(_thisEvnt,240,-60,&_val1)", 1.0},
        {301, "CQuarnSrchDurCmp(_thisEvnt,240,-60,&_val1)", 0.0},
        {0, "CQuarnSrchDurCmp(_thisEvnt,50,60,&_val1)", 1.0},
        {110, "CQuarnSrchDurCmp(_thisEvnt,50,60,&_val1)", 1.0},
        {111, "CQuarnSrchDurCmp(_thisEvnt,50,60,&_val1)", 0.0},
        {480, "CQuarnSrchDurLess(_thisEvnt,-1,&_val1)", 1.0},
        {480, "CQuarnSrchDurMore(_thisEvnt,-1,&_val1)", 0.0},
        {480, "CQuarnSrchDurMore(_thisEvnt,479,&_val1)", 1.0},
        {480, "CQuarnSrchDurLess(_thisEvnt,480,&_val1)", 0.0},
    };
    for (const auto& g : gates) {
        SCOPED_TRACE(g.gate);
        CheckAttributes(OneNote(g.gate), 1, {{g.call, g.val, 0}});
    }
}

TEST(SrchAttribute, DurContChecksARunOfNotesOnTheString)
{
    // The gates 240, 235, 250 and 100 put each outcome on one note: width 10 around 240 takes the
    // first three and fails at the fourth, width 5 already fails at 250. The later run from w3
    // uses 175 with width 75, which covers both 250 and 100, so just the lack of a third note can
    // make it fail.
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 235\nw3:1/3/0, Note, 64, 250\n"
                                  "w4:1/4/0, Note, 65, 100\n");
    // The run length loses its fraction before it is checked: 3.9 works as 3, and 1.5 becomes 1,
    // which is refused with "1" as the error text. A negative width is refused here, unlike in the
    // Cmp tests.
    CheckAttributes(work, 1,
                    {{"CQuarnSrchDurCont(_thisEvnt,240,3,10,&_val1)", 1.0, 0},
                     {"CQuarnSrchDurCont(_thisEvnt,240,3.9,10,&_val1)", 1.0, 0},
                     {"CQuarnSrchDurCont(_thisEvnt,240,4,10,&_val1)", 0.0, 0},
                     {"CQuarnSrchDurCont(_thisEvnt,240,3,5,&_val1)", 0.0, 0},
                     {"CQuarnSrchDurCont(_thisEvnt,240,1.5,10,&_val1)", 0.0, 1, "1"},
                     {"CQuarnSrchDurCont(_thisEvnt,240,3,-1,&_val1)", 0.0, 1, "-1"}});
    // From the second-to-last note a run of three runs out of notes.
    CheckAttributes(work, 3, {{"CQuarnSrchDurCont(_thisEvnt,175,3,75,&_val1)", 0.0, 0}});
    // A note on another string breaks the run of w1's string.
    CheckAttributes(work, 1, {{"CQuarnSrchDurCont(_thisEvnt,240,3,10,&_val1)", 0.0, 0}},
                    [](SearchEngine& eng) { eng.Evnt(3)->SetFngrInfo(0, 1, 0, 0); });
}

TEST(SrchAttribute, KeySummitNeedsTwoLowerNeighbours)
{
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 64, 240\nw3:1/3/0, Note, 62, 240\n"
                                  "w4:1/4/0, Note, 62, 240\n");
    struct Summit {
        DWORD note;
        double val;
    };
    // Just w2 has a lower key on both sides (60, 64, 62). w1 has no note before it, w3 follows a
    // higher one, and w4 follows an equal one and has no note after it.
    for (const Summit s : {Summit{1, 0.0}, Summit{2, 1.0}, Summit{3, 0.0}, Summit{4, 0.0}}) {
        SCOPED_TRACE(s.note);
        CheckAttributes(work, s.note, {{"CQuarnSrchKeySummit(_thisEvnt,&_val1)", s.val, 0}});
    }
}

TEST(SrchAttribute, StartAndEndTimesAgainstTicksOrMeasurePositions)
{
    // A 3/4 bar from measure 2 on: position 3/1/0 is tick 1920 + 1440.
    const std::string work = "TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nw9:2/1/0, Beat, 480, 3\n"
                             "TRK:1, ch1, port0\nBLK:0, Normal\n"
                             "w1:1/1/0, Note, 60, 480\nw2:2/1/0, Note, 62, 240\nw3:3/1/0, Note, 64, 240\n";
    // w1 sounds from 0 to 480, so its end is inside 500 with width 20 (480 to 520) right at the
    // edge. A limit of -1 is above the start 0, so it is read as an unsigned count. The string
    // 2/1/0 stands for tick 1920.
    CheckAttributes(work, 1,
                    {{"CQuarnSrchOffTimeMore(_thisEvnt,479,&_val1)", 1.0, 0},
                     {"CQuarnSrchOffTimeMore(_thisEvnt,480,&_val1)", 0.0, 0},
                     {"CQuarnSrchOffTimeLess(_thisEvnt,481,&_val1)", 1.0, 0},
                     {"CQuarnSrchOffTimeCmp(_thisEvnt,500,20,&_val1)", 1.0, 0},
                     {"CQuarnSrchOnTimeLess(_thisEvnt,-1,&_val1)", 1.0, 0},
                     {"CQuarnSrchOnTimeLess(_thisEvnt,_str1,&_val1)", 1.0, 0}},
                    {}, "#str1:2/1/0\n");
    // w3 starts at 3360 and ends at 3600. Around 3360 a width of 239 reaches 3599 and misses the
    // end by one tick; -240 counts as 240 and reaches it.
    CheckAttributes(work, 3,
                    {{"CQuarnSrchOnTimeCmp(_thisEvnt,_str1,0,&_val1)", 1.0, 0},
                     {"CQuarnSrchOnTimeMore(_thisEvnt,_str1,&_val1)", 0.0, 0},
                     {"CQuarnSrchOnTimeMore(_thisEvnt,3359,&_val1)", 1.0, 0},
                     {"CQuarnSrchOffTimeCmp(_thisEvnt,_str1,239,&_val1)", 0.0, 0},
                     {"CQuarnSrchOffTimeCmp(_thisEvnt,_str1,-240,&_val1)", 1.0, 0}},
                    {}, "#str1:3/1/0\n");
    // Numbers in hexadecimal and octal are read as such.
    CheckAttributes(work, 2, {{"CQuarnSrchOnTimeCmp(_thisEvnt,_str1,0,&_val1)", 1.0, 0}}, {}, "#str1:0x2/01/0\n");
    // Before the measure window the band's lower end stays 0.
    CheckAttributes(work, 1, {{"CQuarnSrchOnTimeCmp(_thisEvnt,_str1,2000,&_val1)", 1.0, 0}}, {}, "#str1:1/2/0\n");
}

TEST(SrchAttribute, BadMeasurePositionEndsTheTestAndKeepsTheOutput)
{
    // One part that isn't a number, one position with too few parts and one with a negative part.
    for (const char* bad : {"2/x/0", "3/1", "1/-1/0"}) {
        SCOPED_TRACE(bad);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(Work("w1:1/2/0, Note, 60, 240\n"),
                           "#set:1\n#str1:1/1/0\n#func1:CQuarnSrchOnTimeMore(_thisEvnt,_str1,&_val1)\n#prob:1"),
                  0);
        ASSERT_EQ(eng.Call(1, 1, 1), 0);
        // The note at tick 480 lies after 1/1/0, so the good position gives 1. The test must stop
        // without it, since the later check for 1 shows a kept output only if this call wrote it.
        ASSERT_DOUBLE_EQ(eng.Read(1).Val(1), 1.0);
        // The text is replaced in the loaded rule, so the bad position is met by the call and not
        // by Load.
        eng.Set(1)->GetDataStr(1)->SetData(bad);
        EXPECT_NE(eng.Call(1, 1, 1), 0);
        EXPECT_DOUBLE_EQ(eng.Read(1).Val(1), 1.0);
        EXPECT_EQ(eng.ErrText(1), "");
    }
}

TEST(SrchAttribute, MissingEventGivesZeroWithoutMarkOrText)
{
    const std::string work = Work("w1:1/1/0, Note, 60, 240\n");
    // The work has a single note, so each of the four steps away from it finds no event. In
    // contrast to a bad position, the output is set to 0 here.
    CheckAttributes(work, 1,
                    {{"CQuarnSrchKeyCmp(_thisEvnt.Next,60,&_val1)", 0.0, 1},
                     {"CQuarnSrchDurCmp(_thisEvnt.Pre,240,0,&_val1)", 0.0, 1},
                     {"CQuarnSrchOnTimeLess(_thisEvnt.WrkNext,_str1,&_val1)", 0.0, 1},
                     {"CQuarnSrchKeySummit(_thisEvnt.AllNext,&_val1)", 0.0, 1}},
                    {}, "#str1:2/1/0\n");
}
