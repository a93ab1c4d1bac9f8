/*
 * Exercises CXgSetupCheck on songs built in memory. The tests build a one-track MIDI file from
 * delta-timed events, or take one from hex, and read it into a TestDoc. They run CheckXgSetup on
 * the document and compare text dumps of its tracks with the expected ones. Track 0 holds the
 * tempo, later tracks the channels. Two further tests call the searches and the static recognisers
 * directly, without changing a song. The last test checks that a song which cannot be shifted is
 * refused and left as it was read.
 */
#include "song/XgSetupCheck.h"

#include "song/SmfTestSupport.h"

#include <gtest/gtest.h>

using namespace smftest;

namespace {

// As stored in a file: 0xF0, then the count of the bytes that follow (8 here, 5 and 10 below),
// then the payload with its closing 0xF7. A changed payload needs a changed count.
const Bytes kXgOn = {0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
const Bytes kGmOn = {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
const Bytes kGs = {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
// The dump of kXgOn at tick 0: time, X, then the payload without 0xF0 and the count. Expected
// channel-one dumps start with it even where the input has no XG System On, so the check must have
// inserted one.
const char* const kXgText = "0:X43104C00007E00F7";

TEST(XgSetupCheck, PreparesTheSongForXg)
{
    struct Case {
        const char* name;
        Bytes events;
        std::string channelOne;
        // Events the check dropped. A note with its note-off counts once, and an XG System On that
        // only moves forward adds nothing: the song with note 50 before it gives 1.
        int removed;
    };
    // Ev takes delta times, the dumps absolute ones. At 120 a second is 1920 ticks, so 156 ticks
    // last 156 / 1920 s = 81.25 ms. In the fourth case the deltas 0, 10, 470 and 490 put the XG
    // System On at 480 and note 60 at 970; the note keeps that time when the message comes forward
    // to 0.
    const Case cases[] = {
        {"an XG System On with a second of room stays as it is",
         Ev(0, kXgOn) + Ev(1920, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}), std::string(kXgText) + " 1920:N60,90,64+10/0",
         0},
        {"leading events move 156 ticks (81.25 ms at 120)",
         Ev(0, {0xB0, 7, 100}) + Ev(0, {0xC0, 5}) + Ev(1920, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 156:C7,100/0 156:P5/0 1920:N60,90,64+10/0", 0},
        {"a first note at tick 0 moves the music a measure later",
         Ev(0, {0xC0, 5}) + Ev(0, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 3840:P5/0 3840:N60,90,64+10/0", 0},
        {"an XG System On after the first notes comes forward; what stood before it goes",
         Ev(0, {0x90, 50, 90}) + Ev(10, {0x80, 50, 0}) + Ev(470, kXgOn) + Ev(490, {0x90, 60, 90}) +
             Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 970:N60,90,64+10/0", 1},
        {"a GM System On and the bank selects it governed go",
         Ev(0, kGmOn) + Ev(0, {0xB0, 0, 1}) + Ev(1920, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 1920:N60,90,64+10/0", 2},
        {"bank selects under an XG System On stay",
         Ev(0, kXgOn) + Ev(0, kGmOn) + Ev(1000, {0xB0, 0, 1}) + Ev(920, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 1000:C0,1/0 1920:N60,90,64+10/0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(kTempo120 + c.events)));
        // Set beforehand so that the IsModified check below shows the flag being cleared, not
        // merely never raised.
        t.doc.SetModifiedFlag(TRUE);
        CXgSetupCheck check(&t.doc);
        ASSERT_TRUE(check.CheckXgSetup());
        EXPECT_EQ(Dump(t.doc, 1), c.channelOne);
        // Holds also for the case that shifts the music by 3840: the tempo must not travel with
        // the notes. 07A120 is 500000 microseconds per quarter note, which is 120 beats a minute.
        EXPECT_EQ(Dump(t.doc, 0), "0:M5107A120") << "the tempo at tick 0 stays";
        EXPECT_FALSE(t.doc.IsModified());
        EXPECT_EQ(t.doc.GetUndoCount(), 0);
        EXPECT_EQ(t.doc.GetEditDepth(), 0);
        EXPECT_EQ(check.GetRemoved().Total(), c.removed);
        // The message must appear exactly when something was dropped; inserting or moving events
        // alone stays silent.
        if (c.removed) {
            EXPECT_EQ(t.LastMessage(), check.RemovalReport()) << "removals are reported";
        } else {
            EXPECT_TRUE(t.messages.empty());
        }
    }
}

// Each channel's first note counts, read from each channel's own start: a
// note on channel two before the lead-in's end leaves no room, though
// channel one's first note stands a second later.
TEST(XgSetupCheck, TakesTheEarliestFirstNoteOfEveryChannel)
{
    struct Case {
        const char* name;
        Bytes events;
        std::string channelOne, channelTwo;
    };
    // The bound is the 156-tick lead-in. A note at 100 falls inside it, so both channels shift
    // together: 100 becomes 3940 and 1920 becomes 5760, while the program and volume ahead of the
    // first note go to 156. A note at 200 lies beyond it and nothing but those leading events
    // moves.
    const Case cases[] = {
        {"a note on channel two at tick 100 moves the music a measure later",
         Ev(0, {0xC0, 5}) + Ev(0, {0xB1, 7, 90}) + Ev(100, {0x91, 62, 90}) + Ev(10, {0x81, 62, 0}) +
             Ev(1810, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 156:P5/0 5760:N60,90,64+10/0", "156:C7,90/1 3940:N62,90,64+10/1"},
        {"a note on channel two at tick 200 leaves the room; its leading volume moves",
         Ev(0, {0xC0, 5}) + Ev(0, {0xB1, 7, 90}) + Ev(200, {0x91, 62, 90}) + Ev(10, {0x81, 62, 0}) +
             Ev(1710, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}),
         std::string(kXgText) + " 156:P5/0 1920:N60,90,64+10/0", "156:C7,90/1 200:N62,90,64+10/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(kTempo120 + c.events)));
        CXgSetupCheck check(&t.doc);
        ASSERT_TRUE(check.CheckXgSetup());
        EXPECT_EQ(Dump(t.doc, 1), c.channelOne);
        EXPECT_EQ(Dump(t.doc, 2), c.channelTwo);
    }
}

// The walk that finds all three stops only once each has its first match.
TEST(XgSetupCheck, FindsTheFirstOfEachSetUpMessageInOneWalk)
{
    constexpr LONG none = CXgSetupCheck::NoTime;
    struct Case {
        const char* name;
        Bytes events;
        LONG xg, gs, gm;
    };
    // Expected times are in the order XG, GS, GM, not in song order. In the last case GM stands at
    // 0 and again at 20, XG at 10 and GS at 30: the repeated GM must neither replace the first nor
    // end the walk before GS is found.
    const Case cases[] = {
        {"none", Ev(0, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0}), none, none, none},
        {"each once, GS first", Ev(0, kGs) + Ev(10, kGmOn) + Ev(460, kXgOn), 470, 0, 10},
        {"the second of a kind is passed over", Ev(5, kXgOn) + Ev(5, kXgOn) + Ev(5, kGmOn) + Ev(5, kGmOn), 5, none, 15},
        {"the last found ends the walk", Ev(0, kGmOn) + Ev(10, kXgOn) + Ev(10, kGmOn) + Ev(10, kGs), 10, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(kTempo120 + c.events)));
        const CXgSetupCheck check(&t.doc);
        const CXgSetupCheck::SetUpMessages found = check.FindSetUpMessages();
        EXPECT_EQ(found.xgSystemOn.time, c.xg);
        EXPECT_EQ(found.gsReset.time, c.gs);
        EXPECT_EQ(found.gmSystemOn.time, c.gm);
        // Equal times could still hide a different event at the same tick, so the combined walk
        // must also return the very event that each single search finds.
        EXPECT_EQ(found.xgSystemOn.event, check.FindXgSystemOn().event);
        EXPECT_EQ(found.gsReset.event, check.FindGsReset().event);
        EXPECT_EQ(found.gmSystemOn.event, check.FindGmSystemOn().event);
    }
}

TEST(XgSetupCheck, RecognisesTheSetUpMessages)
{
    struct Case {
        Bytes data;
        bool xg, gm, gs;
    };
    // Payloads as a record holds them, without 0xF0 and the count. GM counts with device byte 0x10
    // here and 0x7F in kGmOn, and a GS reset is accepted at either of two addresses.
    const Case cases[] = {
        {{0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, true, false, false},
        {{0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E}, false, false, false}, // too short
        {{0x7E, 0x10, 0x09, 0x01, 0xF7}, false, true, false},
        {{0x7E, 0x7F, 0x09, 0x02, 0xF7}, false, false, false}, // GM off
        {{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}, false, false, true},
        {{0x41, 0x10, 0x42, 0x12, 0x00, 0x00, 0x7F, 0x00, 0x01, 0xF7}, false, false, true},
        {{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x01, 0x41, 0xF7}, false, false, false},
    };
    for (const Case& c : cases) {
        Bytes data = c.data;
        SongEventRecord rec;
        rec.type = EventType::SysEx;
        rec.size = DWORD(data.size());
        // The record points into data, which therefore has to outlive the three calls below.
        rec.block = data.data();
        SCOPED_TRACE(Hex(rec.block, rec.size));
        EXPECT_EQ(CXgSetupCheck::IsXgSystemOn(rec), c.xg);
        EXPECT_EQ(CXgSetupCheck::IsGmSystemOn(rec), c.gm);
        EXPECT_EQ(CXgSetupCheck::IsGsReset(rec), c.gs);
    }
}

// A song whose first note stands at tick 0 moves a measure later for its
// lead-in; events within that measure of the last tick a song can hold
// would wrap to its start. The song is refused instead, as it was read.
TEST(XgSetupCheck, RefusesASongWhoseLeadInWouldMoveEventsPastTheLastTick)
{
    // Notes from tick 0, then seven empty texts 0x0FFFFFFF ticks apart, a
    // volume and a marker "LATE" at tick 2147481567 (96 per quarter note).
    const Bytes late = FromHex(
        "4d546864000000060000000103c04d54726b0000009300c01900903c648310803c4050903d648310803d4050903e6483108"
        "03e4050903f648310803f40509040648310804040509041648310804140509042648310804240509043648310804340ffffff"
        "7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffd236ff01"
        "0000b0075000ff06044c41544500ff2f00");
    TestDoc t;
    ASSERT_TRUE(t.Read(late)) << t.LastMessage();
    t.doc.SetPathName("/songs/late.mid", FALSE);
    const std::string master = Dump(t.doc, 0), channelOne = Dump(t.doc, 1);
    // Makes sure the late volume was read at the expected tick; otherwise a refusal would prove
    // nothing about it. Moved by 3840 it would stand at 2147485407, beyond what 32 signed bits
    // hold.
    ASSERT_NE(channelOne.find("2147481567:C7,80/0"), std::string::npos) << channelOne;
    CXgSetupCheck check(&t.doc);
    EXPECT_FALSE(check.CheckXgSetup());
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_NE(t.messages[0].find("'/songs/late.mid'"), std::string::npos) << t.messages[0];
    EXPECT_NE(t.messages[0].find("tick 2147481567"), std::string::npos) << t.messages[0];
    // Both tracks must equal the dumps taken before the check, so a refusal may not leave a
    // half-moved song or an open edit.
    EXPECT_EQ(Dump(t.doc, 0), master);
    EXPECT_EQ(Dump(t.doc, 1), channelOne);
    EXPECT_EQ(t.doc.GetEditDepth(), 0);

    // At the edge: the last event may land on the last tick, not past it.
    auto lastEventAt = [](LONG time) {
        Bytes events = kTempo120 + Ev(0, {0x90, 60, 90}) + Ev(10, {0x80, 60, 0});
        // The note-off already stands at tick 10. A delta time in a MIDI file holds at most
        // 0x0FFFFFFF, so longer gaps are bridged by empty texts. For 2147479806, seven of them
        // leave 268431611 for the volume.
        LONG left = time - 10;
        for (; left > 0x0FFFFFFF; left -= 0x0FFFFFFF)
            events = events + Meta(0x0FFFFFFF, 0x01, {});
        return Smf0(events + Ev(uint32_t(left), {0xB0, 7, 80}));
    };
    for (const LONG time : {CXgSetupCheck::LastTick - 3840, CXgSetupCheck::LastTick - 3839}) {
        SCOPED_TRACE(time);
        TestDoc edge;
        ASSERT_TRUE(edge.Read(lastEventAt(time))) << edge.LastMessage();
        CXgSetupCheck edgeCheck(&edge.doc);
        // LastTick is 2147483646, so the two times land on 2147483646, which fits, and on
        // 2147483647, which does not. The sum itself stays within 32 signed bits in both cases.
        const bool fits = time + 3840 <= CXgSetupCheck::LastTick;
        EXPECT_EQ(edgeCheck.CheckXgSetup(), fits) << edge.LastMessage();
        EXPECT_EQ(Dump(edge.doc, 1), fits ? std::string(kXgText) + " 3840:N60,90,64+10/0 2147483646:C7,80/0"
                                          : "0:N60,90,64+10/0 " + std::to_string(time) + ":C7,80/0");
    }
}

} // namespace
