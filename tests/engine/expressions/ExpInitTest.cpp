/*
 * Tests the expressions that write set-up events: bank and program, pitch bend range, and system
 * exclusive parameter changes. Some forms take a list of matched notes and write relative to each
 * of them, others take a time or measure position, and the numbered ones also name a track and
 * block. A test builds an ExpWork from a few notes, adds expressions, calls Run() and compares the
 * block with short texts in which a star marks the events an expression made. The order of events
 * at one tick is part of what is checked, since a receiver has to get a selection before the value
 * that belongs to it.
 */
#include "engine/expressions/ExpInit.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace exp_test;

namespace {

// The time no set-up event is written at.
constexpr LONGLONG kUnset = CQuarnExpInit::kUnsetTime;

// The expression lines of the listing.
Strs ExpLines(const ExpWork& w)
{
    // The listing mixes lines for notes and expressions; the ones wanted here start with an "e".
    Strs out;
    for (const std::string& line : w.Listing())
        if (line.rfind("e", 0) == 0)
            out.push_back(line);
    return out;
}

} // namespace

TEST(ExpInitPro3, BankSelectsATickAheadAndTheProgramAfterTheNote)
{
    struct Case {
        const char* name;
        const char* notes;
        LONG time;
        bool ccAt0;
        Strs want;
    };
    // The program stands at note time plus offset and the selects one tick earlier, with both held
    // at 0. In the second row 10 - 30 gives -20, so the three events share tick 0, and the order
    // of insertion has to keep the selects in front.
    const Case cases[] = {
        {"note at 960", "w1:1/3/0, Note, 60, 240\n", 0, false, {"959:CC0=1*", "959:CC32=2*", "960:N60", "960:PC200*"}},
        {"time before the song start", "w1:1/1/10, Note, 60, 240\n", -30, false,
         {"0:CC0=1*", "0:CC32=2*", "0:PC200*", "10:N60"}},
        {"a note at 0: the selects still come first", "w1:1/1/0, Note, 60, 240\n", 0, true,
         {"0:CC0=1*", "0:CC32=2*", "0:N60", "0:CC7=90", "0:PC200*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w(c.notes);
        if (c.ccAt0)
            w.AddCc(0, 7, 90);
        w.Add<CQuarnExpInitPro3>(w.List({1}), c.time, BYTE{1}, BYTE{2}, BYTE{200});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Evnts(w.PartBlk()), c.want);
        CQuarnWrkEvnt* voice = nullptr;
        // Asking for the voice at 960 works for each row, because the program is written at 960 in
        // the first and at 0 in the others.
        ASSERT_EQ(w.PartBlk()->GetCond()->GetEvntVoice(960, &voice), 0) << "the program is in the voice list";
        EXPECT_EQ(voice->GetStatus(), 0xC0);
        EXPECT_EQ(voice->GetPost1(), 200) << "written unchanged above 127";
    }
}

TEST(ExpInitEach, TheListDecidesWhetherAnythingRan)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n");
    // These three expressions cover a list that holds one event to be deleted, a list with that
    // event in the middle, and an empty list.
    auto* gone = w.Add<CQuarnExpInitPro3>(w.List({3}), LONG{0}, BYTE{0}, BYTE{0}, BYTE{5});
    auto* two = w.Add<CQuarnExpInitPrmChange3>(w.List({1, 3, 2}), LONG{0}, "4C", "000000", "01");
    auto* empty = w.Add<CQuarnExpInitPbRange3>(CQuarnWrkEvntList{}, LONG{0}, BYTE{12});
    // The deletion comes after the lists were made, so they still hold the entry. Deleting first
    // would test a different situation.
    CQuarnWrkUtil::DelEvnt(w.Evnt(3));
    // One failing expression is enough for a result of 1, even though the parameter change
    // succeeds and writes its two events.
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(gone->GetError(), 1) << "only a deleted event: nothing ran";
    EXPECT_EQ(empty->GetError(), 1);
    EXPECT_EQ(two->GetError(), 0) << "the deleted entry is passed over";
    EXPECT_EQ(Evnts(w.PartBlk(), NotNote), (Strs{"0:SX43 10 4C 00 00 00 01 F7*", "480:SX43 10 4C 00 00 00 01 F7*"}));
}

TEST(ExpInitPbRange3, SelectsOnlyWhatIsNeededAndRestoresTheSelection)
{
    // The matched note is at 1000 and Time is -200: t = 800.
    struct Cc {
        LONGLONG time;
        BYTE ctrl, value;
    };
    struct Case {
        const char* name;
        std::vector<Cc> before;
        Strs want;
    };
    // Usually the selects (controllers 101 and 100) stand at t - 10 = 790, the data entry (6) at
    // 795, and an earlier selection is restored at 800 ahead of what is already there. A
    // controller closer than that squeezes the steps into the gap: the two rows fit thirds rounded
    // down, so a gap of 6 gives 4 and 2 ticks before t, and a gap of 8 gives 5 and 2. A select
    // that was never sent is restored as 127, the value for no parameter.
    const Case cases[] = {
        {"nothing selected", {{100, 7, 90}}, {"100:CC7=90", "790:CC101=0*", "790:CC100=0*", "795:CC6=12*"}},
        {"0/0 selected, another range",
         {{100, 101, 0}, {110, 100, 0}, {120, 6, 2}},
         {"100:CC101=0", "110:CC100=0", "120:CC6=2", "795:CC6=12*"}},
        {"0/0 selected, the same range", {{100, 101, 0}, {110, 100, 0}, {120, 6, 12}},
         {"100:CC101=0", "110:CC100=0", "120:CC6=12"}},
        {"another registered parameter",
         {{100, 101, 1}, {100, 100, 2}, {800, 7, 90}},
         {"100:CC101=1", "100:CC100=2", "790:CC101=0*", "790:CC100=0*", "795:CC6=12*", "800:CC100=2*",
          "800:CC101=1*", "800:CC7=90"}},
        {"a non-registered parameter selected last",
         {{100, 101, 0}, {100, 100, 0}, {200, 99, 5}, {200, 98, 6}, {800, 7, 90}},
         {"100:CC101=0", "100:CC100=0", "200:CC99=5", "200:CC98=6", "790:CC101=0*", "790:CC100=0*", "795:CC6=12*",
          "800:CC98=6*", "800:CC99=5*", "800:CC7=90"}},
        {"only the second select", {{300, 100, 4}},
         {"300:CC100=4", "790:CC101=0*", "790:CC100=0*", "795:CC6=12*", "800:CC100=4*", "800:CC101=127*"}},
        {"a controller 6 ticks before", {{794, 6, 2}},
         {"794:CC6=2", "796:CC101=0*", "796:CC100=0*", "798:CC6=12*"}},
        {"a controller 8 ticks before", {{792, 6, 2}},
         {"792:CC6=2", "795:CC101=0*", "795:CC100=0*", "798:CC6=12*"}},
        {"both selections at one time",
         {{100, 101, 1}, {100, 100, 2}, {100, 99, 5}, {100, 98, 6}},
         {"100:CC101=1", "100:CC100=2", "100:CC99=5", "100:CC98=6", "790:CC101=0*", "790:CC100=0*", "795:CC6=12*",
          "800:CC98=6*", "800:CC99=5*", "800:CC100=2*", "800:CC101=1*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/3/40, Note, 60, 240\n");
        for (const Cc& cc : c.before)
            w.AddCc(cc.time, cc.ctrl, cc.value);
        w.Add<CQuarnExpInitPbRange3>(w.List({1}), LONG{-200}, BYTE{12});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Evnts(w.PartBlk(), NotNote), c.want);
        // These two texts are the places where a data entry appears in the table. A new row that
        // puts it at another tick needs its text added here, or the expected range will be wrong.
        const bool written = std::find(c.want.begin(), c.want.end(), "795:CC6=12*") != c.want.end() ||
                             std::find(c.want.begin(), c.want.end(), "798:CC6=12*") != c.want.end();
        EXPECT_EQ(CQuarnWrkUtil::GetPbRange(w.PartBlk(), 1000), written ? 12 : 2) << "the data entry sets the range";
    }
}

TEST(ExpInitPbRange3, AtTheSongStartTheSelectsStandAtZeroAheadOfTheNote)
{
    ExpWork w("w1:1/1/0, Note, 55, 240\nw2:1/1/100, Note, 60, 240\n");
    w.AddCc(0, 7, 90);
    // 100 - 200 is below 0, so the usual distances of 10 and 5 ticks collapse and the three events
    // share tick 0. They must go in ahead of the events already there and in this order, because
    // the data entry applies to whatever is selected when it arrives.
    w.Add<CQuarnExpInitPbRange3>(w.List({2}), LONG{-200}, BYTE{12});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:CC101=0*", "0:CC100=0*", "0:CC6=12*", "0:N55", "0:CC7=90", "100:N60"}));
}

TEST(ExpInitPbRange, TheRangeAtAPositionOrBeforeTheNearestNote)
{
    struct Case {
        const char* name;
        const char* notes;
        BYTE type;
        LONGLONG time;
        BYTE range;
        int code;
        Strs want;
    };
    // Type 0 writes at the given time, type 1 five ticks before the note nearest to it. Notes at
    // 900 and 1100 are both 100 away from 1000; the later wins, giving 1095. A note at 5 just
    // reaches 0, while one at 3 would go below, so the event takes the note's own time and follows
    // it. Range 12 is accepted and 13 refused.
    const Case cases[] = {
        {"at the position", "w1:1/2/420, Note, 60, 100\n", 0, 1000, 12, 0, {"900:N60", "1000:RPN0/0=12*"}},
        {"the later of two equally near notes", "w1:1/2/420, Note, 60, 100\nw2:1/3/140, Note, 62, 100\n", 1, 1000,
         12, 0, {"900:N60", "1095:RPN0/0=12*", "1100:N62"}},
        {"a note at 5 moves to 0", "w1:1/1/5, Note, 60, 100\n", 1, 1000, 2, 0, {"0:RPN0/0=2*", "5:N60"}},
        {"a note at 3 keeps its time", "w1:1/1/3, Note, 60, 100\n", 1, 1000, 2, 0, {"3:N60", "3:RPN0/0=2*"}},
        {"no note", "", 1, 1000, 12, 1, {}},
        {"range 13", "w1:1/1/3, Note, 60, 100\n", 0, 1000, 13, 1, {"3:N60"}},
        {"type 2", "w1:1/1/3, Note, 60, 100\n", 2, 1000, 12, 1, {"3:N60"}},
        {"an unset time is still a time", "", 0, kUnset, 12, 0, {std::to_string(kUnset) + ":RPN0/0=12*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w(c.notes);
        w.AddNoList<CQuarnExpInitPbRange>(c.type, c.time, c.range);
        EXPECT_EQ(w.Run(), c.code);
        EXPECT_EQ(Evnts(w.PartBlk()), c.want);
    }
}

TEST(ExpInit, MeasurePositionsTimesAndTheUnsetTime)
{
    // 2/1/0 is tick 1920 with four beats of 480 to the measure.
    const CQuarnMeas at2(2, 1, 0);
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    w.AddNoList<CQuarnExpInitPro>(&at2, BYTE{0}, BYTE{1}, BYTE{9});
    w.AddNoList<CQuarnExpInitPbRange>(BYTE{0}, &at2, BYTE{4});
    w.AddNoList<CQuarnExpInitXginit>(LONGLONG{0});
    // The model is given in small letters and comes out as the byte 4C, so hex digits are read in
    // either case.
    w.AddNoList<CQuarnExpInitPrmChange>(LONGLONG{0}, "4c", "080007", "01");
    w.AddNoList<CQuarnExpInitPrmChangeXg>(LONGLONG{480}, "080007", "7F00");
    // Same values as the first expression, but at the unset time. It must add no further voice
    // event to the list below, and still succeed. The pitch bend range form treats this time
    // differently and writes there.
    auto* unset = w.AddNoList<CQuarnExpInitPro>(kUnset, BYTE{0}, BYTE{1}, BYTE{9});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(unset->GetError(), 0) << "nothing is written for an unset time";
    // At tick 0 the reset message goes ahead of the note and the parameter change after it, which
    // keeps the reset from undoing the change.
    EXPECT_EQ(Evnts(w.PartBlk()),
              (Strs{"0:SX43 10 4C 00 00 7E 00 F7*", "0:N60", "0:SX43 10 4C 08 00 07 01 F7*",
                    "480:SX43 10 4C 08 00 07 7F 00 F7*", "1920:VCE0/1/9*", "1920:RPN0/0=4*"}));
    ULONG m = 0, b = 0, t = 0;
    // The last event is the pitch bend range, written through a measure position. Reading its
    // measure back shows that the way from measure to tick and back ends at the same place.
    w.PartBlk()->GetEvntList()->GetTail()->GetMeas(&m, &b, &t);
    EXPECT_EQ(CQuarnMeas(m, b, t), at2) << "the measure position follows the time";
    CQuarnWrkEvnt* voice = nullptr;
    ASSERT_EQ(w.PartBlk()->GetCond()->GetEvntVoice(1920, &voice), 0);
    // The voice event made here carries the program in its third value. The list form tested
    // further up writes a plain program change, with the program in the first.
    EXPECT_EQ(voice->GetPost3(), 9);
}

TEST(ExpInit, ParameterTextsThatAreNotHexOfTheirLengthWriteNothing)
{
    struct Case {
        const char* model;
        const char* adrs;
        const char* data;
    };
    // The model needs 2 hex digits, the address 6 and the data an even number. The rows break
    // these rules one at a time: odd data, an address one digit short and one too long, a short
    // model, and then a character that is no hex digit in each of the three texts.
    const Case cases[] = {
        {"4C", "080007", "0"}, {"4C", "080007", "01020"}, {"4C", "08000", "01"}, {"4C", "0800070", "01"},
        {"C", "080007", "01"}, {"4G", "080007", "01"},   {"4C", "08-007", "01"}, {"4C", "080007", "0x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.adrs + " " + c.data);
        ExpWork w("w1:1/1/0, Note, 60, 240\n");
        // The same bad texts go through a form with a time and a form with a note list.
        const auto* held = w.AddNoList<CQuarnExpInitPrmChange>(LONGLONG{0}, c.model, c.adrs, c.data);
        const auto* each = w.Add<CQuarnExpInitPrmChange3>(w.List({1}), LONG{0}, c.model, c.adrs, c.data);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(held->GetError(), 1);
        EXPECT_EQ(each->GetError(), 1) << "each form reports its own failure";
        EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:N60"}));
    }
}

TEST(ExpInit, TheNumberedFormsFindTheirBlockByTrackAndBlockNumber)
{
    struct Case {
        WORD trk, blk;
        int code;
    };
    // The first row names the existing block, the second a block that track 1 does not have, the
    // third a track that does not exist.
    for (const Case& c : {Case{1, 0, 0}, Case{1, 5, 1}, Case{7, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.trk) + "/" + std::to_string(c.blk));
        ExpWork w("");
        // Written from the master part's block into the part's block.
        w.blk = w.exp.Get(0)->Get(0);
        // Each of the five expressions gets its own time, from 10 to 50, so a successful run
        // leaves five separate events.
        const auto* e1 = w.AddNoList<CQuarnExpInitPro2>(c.trk, c.blk, LONGLONG{10}, BYTE{1}, BYTE{2}, BYTE{3});
        const auto* e2 = w.AddNoList<CQuarnExpInitPbRange2>(BYTE{0}, c.trk, c.blk, LONGLONG{20}, BYTE{12});
        const auto* e3 = w.AddNoList<CQuarnExpInitPrmChange2>(c.trk, c.blk, LONGLONG{30}, "4C", "000004", "40");
        const auto* e4 = w.AddNoList<CQuarnExpInitPrmChangeXg2>(c.trk, c.blk, LONGLONG{40}, "000004", "41");
        const auto* e5 = w.AddNoList<CQuarnExpInitXginit2>(c.trk, c.blk, LONGLONG{50});
        EXPECT_EQ(w.Run(), c.code);
        // The five pointers have different types, and an initializer list in a range loop needs
        // one; the casts give it the common base.
        for (const CQuarnExpEvnt* e : {static_cast<const CQuarnExpEvnt*>(e1), static_cast<const CQuarnExpEvnt*>(e2),
                                       static_cast<const CQuarnExpEvnt*>(e3), static_cast<const CQuarnExpEvnt*>(e4),
                                       static_cast<const CQuarnExpEvnt*>(e5)})
            EXPECT_EQ(e->GetError(), c.code) << e->ClassName();
        EXPECT_EQ(w.PartBlk()->GetCount(), c.code ? 0 : 5);
        // The expressions sit in the master's block, so writing to their own block instead of the
        // numbered one would show up here.
        EXPECT_EQ(w.eng.wrk.Get(0)->Get(0)->GetCount(), 1) << "the master keeps only its time signature";
    }
}

TEST(ExpInit, APositionTheWorkCannotConvertWritesNothing)
{
    const CQuarnMeas at(2, 1, 0);
    ExpWork w("");
    // Without the measure block there is nothing to turn 2/1/0 into a tick. The three forms have
    // to fail instead of falling back to some default time.
    w.eng.wrk.SetMeasBlk(nullptr);
    w.AddNoList<CQuarnExpInitPro>(&at, BYTE{0}, BYTE{1}, BYTE{9});
    w.AddNoList<CQuarnExpInitXginit>(&at);
    w.AddNoList<CQuarnExpInitPbRange>(BYTE{0}, &at, BYTE{2});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(w.PartBlk()->GetCount(), 0);

    // A measure form without a measure object has no position at all: it
    // fails rather than writing at tick 0.
    ExpWork lost("w1:1/1/0, Note, 60, 240\n");
    auto* pro = lost.AddNoList<CQuarnExpInitPro>(LONGLONG{0}, BYTE{0}, BYTE{1}, BYTE{9});
    // The expression is built with a time and switched to the measure type afterwards, which
    // leaves it without a measure object. The assertion below makes sure that this state was
    // really reached.
    pro->SetEvntType(CQuarnExpEvnt::kTypeMeas);
    ASSERT_EQ(pro->GetMeasObj(), nullptr);
    EXPECT_EQ(lost.Run(), 1);
    EXPECT_EQ(pro->GetError(), 1);
    EXPECT_EQ(Evnts(lost.PartBlk()), (Strs{"0:N60"}));
}

TEST(ExpInitPrmChange3, TheOffsetIsAddedOnTheLow32BitsAndHeldAtZero)
{
    ExpWork w("w1:1/1/100, Note, 60, 240\n");
    // 100 - 120 gives -20, which is held at 0. The second expression has offset 0 and therefore
    // shares the note's tick, where it goes in after the note.
    w.Add<CQuarnExpInitPrmChangeXg3>(w.List({1}), LONG{-120}, "000004", "40");
    w.Add<CQuarnExpInitPrmChange3>(w.List({1}), LONG{0}, "4C", "000004", "41");
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(Evnts(w.PartBlk()),
              (Strs{"0:SX43 10 4C 00 00 04 40 F7*", "100:N60", "100:SX43 10 4C 00 00 04 41 F7*"}));
}

TEST(ExpInit, CopiesKeepTheFormAndTheValues)
{
    const CQuarnMeas at(3, 2, 120);
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    // One original is built from a measure and one from a time, since the copy has to keep which
    // of the two decides the position. Run() is not called: the test is about the expressions
    // themselves.
    auto* byMeas = w.AddNoList<CQuarnExpInitPro2>(WORD{1}, WORD{0}, &at, BYTE{1}, BYTE{2}, BYTE{3});
    auto* byTime = w.AddNoList<CQuarnExpInitPrmChange>(LONGLONG{-1}, "4C", "000004", "40");
    std::unique_ptr<CQuarnExpEvnt> copy;
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(byMeas, &copy, w.blk, 9, nullptr), 0);
    auto* pro = static_cast<CQuarnExpInitPro2*>(copy.get());
    EXPECT_EQ(pro->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    EXPECT_EQ(*pro->GetMeasObj(), at);
    EXPECT_EQ(pro->GetTrkNo(), 1);
    EXPECT_EQ(pro->GetProgNo(), 3);
    // The same copy variable is filled again here, so the checks through pro have to be finished
    // by now.
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(byTime, &copy, w.blk, 9, nullptr), 0);
    auto* prm = static_cast<CQuarnExpInitPrmChange*>(copy.get());
    EXPECT_EQ(prm->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    EXPECT_EQ(prm->GetTime(), -1);
    EXPECT_NE(prm->GetMeasObj(), nullptr) << "a copy always has a measure object";
    EXPECT_EQ(prm->GetPrmData(), "40");
    // The listing still shows two expressions: a copy belongs to the caller and is not added to
    // the block it was made for.
    EXPECT_EQ(ExpLines(w), (Strs{"e0:CQuarnExpInitPro2( 1, 0, 3/2/120, 1, 2, 3 )",
                                 "e1:CQuarnExpInitPrmChange( -1, \"4C\", \"000004\", \"40\" )"}));
}
