/*
 * Builds small songs in a simulated host, selects blocks or events in them and checks the work
 * data that a channel read makes of them. In most tests a Bridge gets its song, then view and
 * preference switches, then Prepare fills the channel tables and Read fills a CQuarnWrk, which is
 * compared as a text listing or note by note. Prepare has to come before Read, since a read
 * without channel tables returns 1. Some helpers are called directly: the event filter, the
 * velocity sense list, stroke patterns and port numbers. The current context, the error list, the
 * registered manager and the port names are reached through static calls, so a test that depends
 * on them sets or clears them itself.
 */
#include "BridgeFixture.h"

#include "engine/work/PgBsel.h"
#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/VeloSens.h"

#include <gtest/gtest.h>

using namespace bridgetest;

namespace {

// A conductor track in raw meta events. 0x58 with 4, 2 is 4/4, the denominator being a power of
// two. The tempo bytes are microseconds per quarter, high byte first: 07 A1 20 is 500000 and 06 1A
// 80 is 400000. Host tick 3840 is one 4/4 measure, so the second tempo is listed at 2/1/0.
std::vector<DataEvent> Conductor()
{
    return Evs({Meta(0, 0x58, {4, 2, 24, 8}), Meta(0, 0x51, {0x07, 0xA1, 0x20}), Meta(3840, 0x51, {0x06, 0x1A, 0x80})});
}

// Bank select MSB 8, LSB 2 and program 3, as the listings show them in Cc 0, Cc 32 and PrgChng.
const QuarnLumoVoice kReadTarget{8, 2, 3};

TEST(ChannelRead, TheSelectedChannelWithItsVoiceSetAndTheMasterTrack)
{
    // The odd values test the halving: the note at 1921 with length 961 becomes tick 960 (1/3/0)
    // with length 480. The second track is not selected and the all-work setting is left alone, so
    // its program and note must appear nowhere in the listing.
    Bridge b({MasterTrack(Conductor()),
              Trk(0, {Sel(Blk({Program(0, 24), Cc(0, 7, 100), Note(960, 60, 100, 480), Cc(1000, 1, 20),
                                    Bend(1200, 500), Program(1500, 30), Cc(1500, 0, 1), Note(1921, 62, 90, 961),
                                    Cc(2000, 11, 80)}))}),
              Trk(1, {Blk({Program(0, 40, 1), Note(0, 40, 100, 100, 1)})})});
    // Read works from the channel tables that Prepare makes. The return value is 0 on success for
    // both.
    ASSERT_EQ(b.Prepare(), 0);
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kReadTarget), 0) << CQuarnEditorUtil::GetErrPos();
    // Engine ticks are host ticks halved (an odd time or length loses its
    // last tick). The selected block's events before its first note are
    // left to the voice set; the voice set takes the target program in
    // place of 24 and gets the target bank appended; the program and bank
    // after the first note are dropped; KeepCont drops the modulation.
    // The master track (channel 0 like the part) carries the part's string.
    EXPECT_EQ(Listing(wrk), "TRK:0\n"
                            "BLK:0\n"
                            "  w5:1/1/0, Beat, 480, 4 {v#0}\n"
                            "  w4:1/1/0, Tempo, 500000 {v#0}\n"
                            "  w10:2/1/0, Tempo, 400000 {#0}\n"
                            "TRK:1, ch1, port0\n"
                            "BLK:0\n"
                            "  w3:1/1/0, Cc, 0, 8 {v}\n"
                            "  w2:1/1/0, Cc, 32, 2 {v}\n"
                            "  w1:1/1/0, Cc, 7, 100 {v}\n"
                            "  w0:1/1/0, PrgChng, 3 {v}\n"
                            "  w6:1/2/0, Note, C3, 240, 100 {#0}\n"
                            "  w7:1/2/120, Pb, 500 {#0}\n"
                            "  w8:1/3/0, Note, D3, 480, 90 {#0}\n"
                            "  w9:1/3/40, Cc, 11, 80 {#0}\n");
}

// The controllers the clean-up deletes from a selected track wherever they
// stand are not read into it at all, so that a long run of the modulation
// wheel on a guitar costs no memory: the work read is the one the clean-up
// leaves. The master track and a read without the clean-up keep them, and
// a part whose voice bends keeps its modulation.
TEST(ChannelRead, ControllersTheCleanUpDeletesWhereverTheyStandAreNotRead)
{
    // One song is read under three settings; just the tail of the listing differs, so a case holds
    // that part alone.
    struct Case {
        const char* name;
        int skipCleanups;
        BOOL pbExist;
        const char* played; // the part's events after its set-up
    };
    // The song has modulation (Cc 1) at host tick 40 and Cc 65 at 50. With the clean-up both are
    // missing. A voice that bends brings back Cc 1 but not Cc 65. Without the clean-up both are
    // there, at engine ticks 20 and 25.
    const Case cases[] = {
        {"the clean-up after the read", 0, 0,
         "  w5:1/1/0, Note, C3, 240, 100 {#0}\n  w6:1/1/10, Cc, 7, 90 {#0}\n  w7:1/1/30, Cc, 64, 127 {#0}\n"},
        {"a voice that bends keeps its modulation", 0, 1,
         "  w5:1/1/0, Note, C3, 240, 100 {#0}\n  w6:1/1/10, Cc, 7, 90 {#0}\n  w7:1/1/20, Cc, 1, 40 {#0}\n"
         "  w8:1/1/30, Cc, 64, 127 {#0}\n"},
        {"no clean-up", 1, 0,
         "  w5:1/1/0, Note, C3, 240, 100 {#0}\n  w6:1/1/10, Cc, 7, 90 {#0}\n  w7:1/1/20, Cc, 1, 40 {#0}\n"
         "  w8:1/1/25, Cc, 65, 127 {#0}\n  w9:1/1/30, Cc, 64, 127 {#0}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The master track has a modulation of its own at tick 0. It is expected in all three
        // cases, which shows that the rule is applied to the selected track and not to the master
        // track.
        Bridge b({MasterTrack(Evs({Meta(0, 0x58, {4, 2, 24, 8}), E(Cc(0, 1, 5))})),
                  Trk(0, {Sel(Blk({Note(0, 60, 100, 480), Cc(20, 7, 90), Cc(40, 1, 40), Cc(50, 65, 127),
                                   Cc(60, 64, 127)}))})});
        b.view.pbExist = c.pbExist;
        ASSERT_EQ(b.Prepare(), 0);
        CQuarnWrk wrk;
        // With no target voice the set-up still has a bank and a program, but as 0, 0 and 0. The
        // last argument turns the clean-up off.
        ASSERT_EQ(b.Read(wrk, nullptr, 0, 0, 0, c.skipCleanups), 0) << CQuarnEditorUtil::GetErrPos();
        EXPECT_EQ(Listing(wrk), std::string("TRK:0\n"
                                            "BLK:0\n"
                                            "  w4:1/1/0, Beat, 480, 4 {v#0}\n"
                                            "  w3:1/1/0, Cc, 1, 5 {v#0}\n"
                                            "TRK:1, ch1, port0\n"
                                            "BLK:0\n"
                                            "  w2:1/1/0, Cc, 0, 0 {v}\n"
                                            "  w1:1/1/0, Cc, 32, 0 {v}\n"
                                            "  w0:1/1/0, PrgChng, 0 {v}\n") +
                                    c.played);
    }
}

// --- The filter ---

tagMPEVENT Host(DWORD type, LONGLONG time, BYTE d0 = 0, BYTE d1 = 0, std::vector<BYTE>* bytes = nullptr)
{
    // A host event for calling the filter without a song. Times are host ticks, twice the
    // engine's.
    tagMPEVENT ev;
    ev.type = type;
    ev.time = time;
    ev.data[0] = d0;
    ev.data[1] = d1;
    if (bytes) {
        // The event borrows the bytes and does not copy them. The vector must outlive the event
        // and must not be resized meanwhile, so the byte vectors of the filter test are named
        // locals declared ahead of its case table.
        ev.block = bytes->data();
        ev.length = static_cast<uint32_t>(bytes->size());
    }
    return ev;
}

// The filter answers 1 for an event to take and 0 for one to leave. With keepAll 1 it lets
// controllers and tempos through but no note-off. With keepAll 0 it takes notes and note-offs,
// pitch bends, whatever can set a bend range, and time and key signatures.
TEST(ChannelRead, TheFilterTakesWhatTheRulesMaySee)
{
    Bridge b({MasterTrack()});
    // The bound is in engine ticks and includes its own tick: the note at host tick 198 is engine
    // tick 99 and is left out, the one at 200 is exactly 100 and is taken.
    b.mgr.SetFirstNoteOnTime(100); // host tick 200
    // The variants differ from this message in one respect each: the device byte 11 in place of
    // 10, the end cut off after the parameter 23, or parameter 0B in place of 23. Each of these
    // changes alone makes the filter refuse the message.
    std::vector<BYTE> xgBend = {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 66, 0xF7};
    std::vector<BYTE> xgBendOtherDevice = {0x43, 0x11, 0x4C, 0x08, 0x00, 0x23, 66, 0xF7};
    std::vector<BYTE> xgBendShort = {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23};
    std::vector<BYTE> xgVolume = {0x43, 0x10, 0x4C, 0x08, 0x00, 0x0B, 66, 0xF7};
    // A meta event's bytes begin with its type, with no FF and no length byte in front, so the
    // filter can tell time signature, key signature and tempo apart by the first byte.
    std::vector<BYTE> timeSig = {0x58, 4, 2, 24, 8}, keySig = {0x59, 0, 0}, tempo = {0x51, 7, 0xA1, 0x20};
    struct Case {
        const char* name;
        tagMPEVENT ev;
        int keepAll;
        int taken;
    };
    // RPN 0/0 is the pitch bend range in the MIDI standard, which is why 0/0 is taken and 0/1 is
    // not. Data entry and the two RPN selection controllers are taken on their own, since together
    // they can set the same range.
    const Case cases[] = {
        {"a note before the first note-on", Host(MP_EVENT_NOTE, 198, 60, 90), 1, 0},
        {"a note at it", Host(MP_EVENT_NOTE, 200, 60, 90), 1, 1},
        {"keep all: a note-off", Host(MP_EVENT_NOTEOFF, 300, 60), 1, 0},
        {"keep all: a controller", Host(MP_EVENT_CONTROL, 300, 7, 90), 1, 1},
        {"keep all: a tempo", Host(MP_EVENT_META, 300, 0, 0, &tempo), 1, 1},
        {"a note-off", Host(MP_EVENT_NOTEOFF, 300, 60), 0, 1},
        {"RPN 0/0", Host(0x4, 300, 0, 0), 0, 1},
        {"RPN 0/1", Host(0x4, 300, 0, 1), 0, 0},
        {"data entry", Host(MP_EVENT_CONTROL, 300, 6, 2), 0, 1},
        {"RPN LSB", Host(MP_EVENT_CONTROL, 300, 100, 0), 0, 1},
        {"RPN MSB", Host(MP_EVENT_CONTROL, 300, 101, 0), 0, 1},
        {"volume", Host(MP_EVENT_CONTROL, 300, 7, 90), 0, 0},
        {"pitch bend", Host(MP_EVENT_PITCHBEND, 300, 0, 64), 0, 1},
        {"XG bend range", Host(MP_EVENT_SYSEX, 300, 0, 0, &xgBend), 0, 1},
        {"XG bend range of device 1", Host(MP_EVENT_SYSEX, 300, 0, 0, &xgBendOtherDevice), 0, 0},
        {"XG bend range without value", Host(MP_EVENT_SYSEX, 300, 0, 0, &xgBendShort), 0, 0},
        {"XG volume", Host(MP_EVENT_SYSEX, 300, 0, 0, &xgVolume), 0, 0},
        {"time signature", Host(MP_EVENT_META, 300, 0, 0, &timeSig), 0, 1},
        {"key signature", Host(MP_EVENT_META, 300, 0, 0, &keySig), 0, 1},
        {"tempo", Host(MP_EVENT_META, 300, 0, 0, &tempo), 0, 0},
        {"program", Host(MP_EVENT_PROGRAM, 300, 5), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter may write into the event it is given, as the velocity option below shows, so
        // it gets a copy of the constant case.
        tagMPEVENT ev = c.ev;
        EXPECT_EQ(CQuarnEditorUtil::IsConvWrkEvnt(ev, 0, c.keepAll), c.taken);
    }

    // The velocity options of a read: a limit drops notes at or below it,
    // the other option makes every taken note 64.
    CQuarnContext& ctx = CQuarnContext::Current();
    // The limit needs both the switch and the value. With 10 as the limit, velocity 10 is dropped
    // and 11 is the lowest that passes.
    ctx.m_bVeloLimit = 1;
    ctx.m_nVelo = 10;
    tagMPEVENT soft = Host(MP_EVENT_NOTE, 300, 60, 10), louder = Host(MP_EVENT_NOTE, 300, 60, 11);
    EXPECT_EQ(CQuarnEditorUtil::IsConvWrkEvnt(soft, 0, 1), 0);
    EXPECT_EQ(CQuarnEditorUtil::IsConvWrkEvnt(louder, 0, 1), 1);
    // The limit is still on, so the note first has to pass it with 11. Its velocity is then
    // changed in place, in data[1], and the caller sees 64 after the call.
    ctx.m_bVeloMusi = 1;
    EXPECT_EQ(CQuarnEditorUtil::IsConvWrkEvnt(louder, 0, 0), 1);
    EXPECT_EQ(louder.data[1], 64);
}

// Lists the notes of a track's first block as time:key/velocity in engine ticks, in list order.
// Events of other kinds are skipped, so set-up messages do not disturb a comparison. The track and
// its block 0 must exist, as neither is checked for null.
std::string NotesOf(const CQuarnWrk& wrk, DWORD trkNo = 1)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *wrk.Get(trkNo)->Get(0)->GetEvntList())
        if (e->GetStatus() == 0x90)
            s += std::to_string(e->GetTime()) + ":" + std::to_string(e->GetPost1()) + "/" +
                 std::to_string(e->GetPost2()) + " ";
    return s;
}

TEST(ChannelRead, VelocityOptionsApplyToTheReadOnly)
{
    const auto song = std::vector<SongTrack>{
        MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10), Note(10, 62, 10, 10), Note(20, 64, 11, 10)}))})};
    {
        // Each option gets a Bridge of its own in its own scope, so the setting of one read does
        // not reach the next.
        Bridge b(song);
        b.pref.GetSetting()->SetVeloLimit(1);
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk), 0);
        // The test turns the limit on but does not set its value. The result needs a limit of 10
        // in the settings: velocity 10 is gone, 11 is still there.
        EXPECT_EQ(NotesOf(wrk), "0:60/100 10:64/11 ");
        // Checked while the Bridge is still alive, so it is the read itself that puts the options
        // back and not the end of the fixture.
        EXPECT_EQ(CQuarnContext::Current().m_nVelo, -1) << "the options end with the read";
        EXPECT_EQ(CQuarnContext::Current().m_bVeloLimit, 0);
    }
    {
        Bridge b(song);
        b.pref.GetSetting()->SetVeloMusi(1);
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk), 0);
        // Without the limit the soft note with velocity 10 is read too, and it is raised to 64
        // like the others.
        EXPECT_EQ(NotesOf(wrk), "0:60/64 5:62/64 10:64/64 ");
    }
}

TEST(ChannelRead, VelocitySenseOfTheDriverShapesNoteVelocities)
{
    // The view gets only a pointer to this list. Declared before the Bridge, it is destroyed after
    // it.
    CVeloSens sens;
    const auto entry = [](char kind, LONGLONG time, BYTE value) {
        auto e = std::make_unique<CVeloSensEvnt>();
        e->SetKind(kind);
        e->SetTime(time);
        e->SetVal(value);
        return e;
    };
    sens.InsertEvnt(entry(CVeloSensEvnt::kDepth, 0, 32));
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10), Note(2, 62, 100, 10)}))})});
    b.view.veloSens = &sens;
    b.Prepare();
    CQuarnWrk wrk;
    // An entry counts for times later than its own. The second note is at host tick 2, which is
    // engine tick 1 and thus just late enough: 100 * 32 / 64 = 50.
    ASSERT_EQ(b.Read(wrk), 0);
    // The entry at 0 does not apply to the note at 0; at 1 it halves 100.
    EXPECT_EQ(NotesOf(wrk), "0:60/100 1:62/50 ");

    struct Case {
        const char* name;
        std::vector<std::pair<char, BYTE>> entries; // all at time 0
        BYTE velocity;
        BYTE converted;
    };
    // The depth cases fit velocity * depth / 64, so 64 would change nothing and 128 doubles 50 to
    // 100. Results are held between 1 and 127: depth 0 gives 1 and not 0, which would be a
    // note-off, and an offset that lifts 120 past the top gives 127.
    const Case cases[] = {
        {"no entry", {}, 100, 100},
        {"no entry, velocity 0", {}, 0, 1},
        {"depth 32", {{CVeloSensEvnt::kDepth, 32}}, 100, 50},
        {"offset 80", {{CVeloSensEvnt::kOffset, 80}}, 120, 127},
        {"depth 0", {{CVeloSensEvnt::kDepth, 0}}, 127, 1},
        {"the later of two at one time", {{CVeloSensEvnt::kDepth, 32}, {CVeloSensEvnt::kDepth, 128}}, 50, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVeloSens list;
        // The order of insertion matters for entries at one time. In the last case depth 128 goes
        // in second and wins; the first one would have given 50 * 32 / 64 = 25.
        for (auto [kind, value] : c.entries)
            list.InsertEvnt(entry(kind, 0, value));
        // The question is asked for time 1 because entries at 0 do not yet apply at 0.
        EXPECT_EQ(list.GetConvVal(1, c.velocity), c.converted);
    }
    CVeloSens none;
    // An absent list differs from an empty one: the empty list still lifts velocity 0 to 1, while
    // without a list the value comes back as it went in.
    none.SetVeloSensList(nullptr);
    EXPECT_EQ(none.GetConvVal(1, 0), 0) << "without a list nothing is held";
}

TEST(ChannelRead, OtherTracksGiveContextTracksWhenAllWorkIsOn)
{
    // The track on channel 1 has two blocks, the second starting at host tick 960, and becomes
    // work tracks 2 and 3. The last track is the muted one.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10)}))}),
              Trk(1, {Blk({Note(0, 50, 90, 10, 1), Cc(4, 7, 90, 1)}), Blk({Note(0, 52, 90, 10, 1)}, 960)}),
              Trk(2, {Blk({Note(0, 40, 90, 10, 2)})}, 0, true)});
    b.pref.GetSetting()->SetAllWrk(1);
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kReadTarget), 0);
    // One context track per host track and block; the muted track gives
    // none; outside the selection only notes survive the clean-up.
    EXPECT_EQ(Listing(wrk), "TRK:0\nBLK:0\n  w3:1/1/0, Beat, 480, 4 {v#0}\n"
                            "TRK:1, ch1, port0\nBLK:0\n  w2:1/1/0, Cc, 0, 8 {v}\n  w1:1/1/0, Cc, 32, 2 {v}\n"
                            "  w0:1/1/0, PrgChng, 3 {v}\n  w5:1/1/0, Note, C3, 5, 100 {#0}\n"
                            "TRK:2, ch2, port0\nBLK:0\n  w4:1/1/0, Note, D2, 5, 90\n"
                            "TRK:3, ch2, port0\nBLK:0\n  w6:1/2/0, Note, E2, 5, 90\n");
    // Work track numbers do not follow the host's once a track has several blocks. The original
    // IDs, which are the host positions as integers, are the way back: work track 3 is the second
    // block of host track 2.
    EXPECT_EQ(wrk.Get(static_cast<DWORD>(3))->GetOrgBlkID(), reinterpret_cast<ULONG_PTR>(b.Block(2, 1)));
    EXPECT_EQ(wrk.Get(static_cast<DWORD>(1))->GetOrgTrkID(), reinterpret_cast<ULONG_PTR>(b.Track(1)));
}

TEST(ChannelRead, EveryTrackReadKeepsItsOwnPortNumber)
{
    // Port identifiers 1 to 3 are port numbers 0 to 2; identifier 9 is not
    // listed and reads as port 0.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10)}))}, 3),
              Trk(1, {Blk({Note(0, 50, 90, 10, 1)})}, 9), Trk(2, {Blk({Note(0, 40, 90, 10, 2)})}, 2),
              Trk(3, {Blk({Note(0, 45, 90, 10, 3)})}, 1)},
             {"Out A", "Out B", "Out C"});
    b.pref.GetSetting()->SetAllWrk(1);
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kReadTarget), 0);
    // Pairs of channel and port in the order of the work tracks. Track 0 is the master track and
    // is passed over.
    std::vector<std::pair<DWORD, DWORD>> trks;
    for (const CQuarnWrkTrk* trk : *wrk.GetTrkList())
        if (trk->GetTrkNo() != 0)
            trks.emplace_back(trk->GetCh(), trk->GetPort());
    // Port 0 appears twice for different reasons: channel 1 has the unlisted identifier 9, channel
    // 3 has identifier 1, which really is port 0.
    const std::vector<std::pair<DWORD, DWORD>> expected = {{0, 2}, {1, 0}, {2, 1}, {3, 0}};
    EXPECT_EQ(trks, expected);
}

TEST(ChannelRead, ChannelTracksFollowTheUsedTable)
{
    // One track without fixed channel (as a format 0 song): channels 3 and 1
    // become work tracks 1 (channel 1) and 2 (channel 3); the system
    // exclusive of the selected block goes to work track 1.
    Bridge b({MasterTrack(), Trk(kNoCh, {Sel(Blk(Evs({E(Note(0, 60, 100, 10, 3)), E(Note(0, 50, 100, 10, 1)),
                                                       SysEx(4, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x07, 0x40, 0xF7}),
                                                       E(Cc(6, 10, 30, 3))})))})});
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kReadTarget), 0);
    // Work tracks are ordered by channel number, not by first appearance: the note of channel 3
    // comes first in the block, yet channel 1 gets track 1. The listing counts channels from 1, so
    // these are ch2 and ch4. The master track's event is on channel 0, which is no part here, so
    // it has no part mark as in the other listings.
    EXPECT_EQ(Listing(wrk), "TRK:0\nBLK:0\n  w3:1/1/0, Beat, 480, 4 {v}\n"
                            "TRK:1, ch2, port0\nBLK:0\n  w2:1/1/0, Cc, 0, 8 {v}\n  w1:1/1/0, Cc, 32, 2 {v}\n"
                            "  w0:1/1/0, PrgChng, 3 {v}\n  w4:1/1/0, Note, D2, 5, 100 {#0}\n"
                            "  w6:1/1/2, SysEx {#0} [43104C08000740F7]\n"
                            "TRK:2, ch4, port0\nBLK:0\n  w5:1/1/0, Note, C3, 5, 100 {#1}\n"
                            "  w7:1/1/3, Cc, 10, 30 {#1}\n");
}

TEST(ChannelRead, ASelectedEventOutsideTheUsedTableFailsTheRead)
{
    // Errors are collected in a static list. Without this, a message left by an earlier test could
    // satisfy the checks below.
    CQuarnErr::Clear();
    // Channel 5 has a controller but no note. Its event is selected and stands after the first
    // note, so the read has to place it and finds no entry for its channel.
    Bridge b({MasterTrack(), Trk(kNoCh, {Blk({Note(0, 60, 100, 10, 2), Cc(4, 7, 90, 5)})})});
    b.SelectEvent(1, 0, 0);
    b.SelectEvent(1, 0, 1);
    b.Prepare(1);
    CQuarnWrk wrk;
    EXPECT_EQ(b.Read(wrk), 1);
    EXPECT_TRUE(CQuarnErr::IsError());
    CExString content, cls, func, detail;
    CQuarnErr::Get(&content, &cls, &func, &detail);
    EXPECT_EQ(func, "ConvWrk_ch()");
    // The message mixes two ways of counting: the time is in engine ticks (host tick 4 is 2), and
    // the channel is counted from 1 (channel 5 is 6).
    EXPECT_EQ(detail, "track 1, time 2, port 0, channel 6, type 0x100");
}

TEST(ChannelRead, TextEventsNameTheTracksPart)
{
    struct Case {
        const char* text;
        LONG attr;
    };
    // The instrument word counts at the start of the text: "Bass Guitar" gives 4 but "The Bass"
    // gives 0. A piano needs its hand as well, so "Piano" alone stays 0.
    const Case cases[] = {{"Bass Guitar", 4}, {"Piano-Left", 2}, {"Piano-R", 1}, {"Piano", 0}, {"Melody", 3},
                          {"Drums", 5}, {"The Bass", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string t = c.text;
        Bridge b({MasterTrack(), Trk(0, {Sel(Blk(Evs({E(Note(0, 60, 100, 10)),
                                                       Meta(2, 0x01, std::vector<BYTE>(t.begin(), t.end()))})))})});
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk), 0);
        EXPECT_EQ(wrk.Get(static_cast<DWORD>(1))->GetTrkAttr(), c.attr);
    }
}

TEST(ChannelRead, TheRpnSelectionOfOneTrackIsNotAnothers)
{
    // Track 1 selects RPN 0/0 and sets a range; track 2's data entry comes
    // with no RPN of its own.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10), Cc(2, 101, 0), Cc(2, 100, 0), Cc(4, 6, 2)}))}),
              Trk(1, {Sel(Blk({Note(0, 50, 100, 10, 1), Cc(6, 6, 12, 1)}))})});
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk), 0);
    // The data entry of track 2 comes at host tick 6, after the selection on track 1 at tick 2. If
    // the selection were remembered across tracks, the second list would hold a range too.
    EXPECT_EQ(wrk.Get(static_cast<DWORD>(1))->Get(0)->GetCond()->GetPbRangeList()->GetCount(), 1);
    EXPECT_EQ(wrk.Get(static_cast<DWORD>(2))->Get(0)->GetCond()->GetPbRangeList()->GetCount(), 0);
}

TEST(ChannelRead, VoiceChangesAfterTheFirstNoteOfASelectedBlockAreDropped)
{
    // Builds an XG multi-part message for part 0. The tail starts at the parameter number, so a
    // short or empty tail makes a message that ends before its value or even before its parameter.
    auto xg = [](LONG time, BYTE device, std::vector<BYTE> tail) {
        std::vector<BYTE> bytes = {0x43, device, 0x4C, 0x08, 0x00};
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return SysEx(time, bytes);
    };
    // The second selected block starts after the first note of the
    // selection: its program before its own first note is read and kept.
    Bridge b({MasterTrack(),
              Trk(0, {Sel(Blk({Note(0, 60, 100, 10)})),
                           Sel(Blk(Evs({E(Program(0, 5)), E(Note(10, 62, 100, 10)), E(Program(12, 6)), E(Cc(12, 0, 1)),
                                   E(Cc(12, 32, 1)), E(Cc(12, 7, 1)), xg(12, 0x10, {0x03, 9, 0xF7}),
                                   xg(12, 0x13, {0x01, 9, 0xF7}), xg(12, 0x10, {0x02}),
                                   xg(12, 0x10, {0x04, 9, 0xF7}), xg(12, 0x10, {})}),
                              1920))})});
    // With the output of the voice set turned off, no set-up is put in front of the notes, and
    // what remains of the voice changes can be seen in the listing alone.
    b.pref.GetSetting()->SetWrkVceOutput(0);
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk), 0);
    // Kept besides the notes: the program before the block's note, the
    // volume, XG parameter 04 and the five-byte message.
    EXPECT_EQ(Listing(wrk), "TRK:0\nBLK:0\n  w0:1/1/0, Beat, 480, 4 {v#0}\n"
                            "TRK:1, ch1, port0\nBLK:0\n"
                            "  w1:1/1/0, Note, C3, 5, 100 {#0}\n"
                            "  w2:1/3/0, PrgChng, 5 {#0}\n"
                            "  w3:1/3/5, Note, D3, 5, 100 {#0}\n"
                            "  w6:1/3/6, Cc, 7, 1 {#0}\n"
                            "  w5:1/3/6, SysEx {#0} [43104C08000409F7]\n"
                            "  w4:1/3/6, SysEx {#0} [43104C0800]\n");
}

// The counterpart of the test before: the same kind of program change after the first note stays,
// because here the events are selected one by one and not through their block. The count of 2 is
// the note and the program.
TEST(ChannelRead, AnEventSelectionKeepsTheVoiceChangesItSelects)
{
    Bridge b({MasterTrack(), Trk(0, {Blk({Note(0, 60, 100, 10), Program(2, 6)})})});
    b.SelectEvent(1, 0, 0);
    b.SelectEvent(1, 0, 1);
    b.pref.GetSetting()->SetWrkVceOutput(0);
    b.Prepare(1);
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk), 0);
    EXPECT_EQ(wrk.Get(static_cast<DWORD>(1))->Get(0)->GetEvntNum(), 2) << "no block is selected";
}

TEST(ChannelRead, BendMaterialOfTheChannelOutsideTheSelectionJoinsIt)
{
    // The track's second block is read as context; its bend and its data
    // entry move to the channel track, its volume stays.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10)})),
                                     Blk({Note(0, 62, 100, 10), Bend(4, 600), Cc(6, 6, 2), Cc(8, 7, 90)}, 960)})});
    b.Prepare();
    CQuarnWrk wrk;
    // The clean-up is skipped, since outside the selection it would leave nothing but notes, and
    // the volume that stays behind could not be checked.
    ASSERT_EQ(b.Read(wrk, &kReadTarget, 0, 0, 0, 1), 0);
    EXPECT_EQ(Listing(wrk), "TRK:0\nBLK:0\n  w3:1/1/0, Beat, 480, 4 {v#0}\n"
                            "TRK:1, ch1, port0\nBLK:0\n"
                            "  w2:1/1/0, Cc, 0, 8 {v}\n  w1:1/1/0, Cc, 32, 2 {v}\n  w0:1/1/0, PrgChng, 3 {v}\n"
                            "  w4:1/1/0, Note, C3, 5, 100 {#0}\n"
                            "  w6:1/2/2, Pb, 600 {#0}\n  w7:1/2/3, Cc, 6, 2 {#0}\n"
                            "TRK:2, ch1, port0\nBLK:0\n"
                            "  w5:1/2/0, Note, D3, 5, 100 {#0}\n  w8:1/2/4, Cc, 7, 90 {#0}\n");
}

TEST(ChannelRead, XgBendRangesGoToThePartTheyAddress)
{
    // Two parts on the second port, the first of its device (address 0,
    // port number 1); the bend ranges all sit in the first part's block.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk(Evs({E(Note(0, 60, 100, 10)), XgPart(2, 0x01, 0x23, 66),
                                                   XgPart(4, 0x00, 0x23, 67), XgPart(6, 0x11, 0x23, 68)})))},
                                   2),
              Trk(1, {Sel(Blk({Note(0, 62, 100, 10, 1)}))}, 2)},
             {"Synth A", "Piano 1"});
    // Names and identifiers belong together by index, and the count covers both. This registers
    // the ports with the static utility, which the part addresses are worked out from.
    const CExStringList names = {"Synth A", "Piano 1"};
    const DWORD ids[] = {1, 2};
    ASSERT_EQ(CQuarnEditorUtil::ResetPortName(&names, ids, 2), 0);
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kReadTarget, 0, 0, 0, 1), 0);
    const auto values = [&](DWORD trkNo) {
        std::string s;
        // In these messages the value is the byte at index 6, after the five header and address
        // bytes and the parameter 23.
        for (const CQuarnWrkEvnt* e : *wrk.Get(trkNo)->Get(0)->GetCond()->GetPbRangeList())
            s += std::to_string(e->GetData()[6]) + " ";
        return s;
    };
    // The high digit of the part number is the address and the low one the channel. 0x00 goes to
    // channel 0 and 0x01 to channel 1, though both stand in the first track; 0x11 is address 1 and
    // goes nowhere.
    EXPECT_EQ(values(1), "67 ");
    EXPECT_EQ(values(2), "66 ") << "channel 2 of address 0; address 1 is no part's";
}

TEST(ChannelRead, ReadsThatFindNothingToReadFail)
{
    // Nothing is selected, so Prepare finds no channel to use and the read stops at the voice set.
    Bridge b({MasterTrack(), Trk(0, {Blk({Note(0, 60, 100, 10)})})});
    b.Prepare();
    CQuarnWrk wrk;
    EXPECT_EQ(b.Read(wrk), 1) << "no used channel: no voice set to copy";
    EXPECT_EQ(CQuarnEditorUtil::GetErrPos(), CQuarnEditorUtil::kErrProcVceSet);

    // With no manager registered the read fails before any step is named, so the error position is
    // empty and does not keep the one of the failed read above.
    CQuarnEditorUtil::SetEditorMgr(nullptr);
    EXPECT_EQ(b.Read(wrk), 1);
    EXPECT_EQ(CQuarnEditorUtil::GetErrPos(), "");
    CQuarnEditorMgr fresh(b.host);
    CQuarnEditorUtil::SetEditorMgr(&fresh);
    EXPECT_EQ(b.Read(wrk), 1) << "no channel tables yet";
}

TEST(ChannelRead, ProgressIsReportedEvery51EventsWalked)
{
    // 103 is two times 51 plus 1. The first read walks 1 + 103 = 104 events, which is two full
    // runs of 51; with the second track it is 207, which is four.
    std::vector<SongEventRecord> events;
    for (LONG i = 0; i < 103; ++i)
        events.push_back(Cc(i, 7, 90));
    // The master track's event and the selected block's 103 are walked
    // (two calls); the unselected track's 103 cannot be taken and are not,
    // unless all work is asked for (two more). The work data's own long
    // loops call the hook too, the same number of times in both reads.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk(events))}), Trk(1, {Blk(events)})});
    b.Prepare();
    CQuarnWrk wrk;
    b.Read(wrk, &kReadTarget);
    const int selectedOnly = b.view.progressCalls;
    // Only a lower bound, because other loops of the work data report progress too. The exact
    // check is the difference below, where those calls cancel out.
    EXPECT_GE(selectedOnly, 2);
    b.pref.GetSetting()->SetAllWrk(1);
    // The counter adds up over reads and has to start again from 0 for the comparison.
    b.view.progressCalls = 0;
    b.Read(wrk, &kReadTarget);
    EXPECT_EQ(b.view.progressCalls - selectedOnly, 2);
}

TEST(ChannelRead, KindsTheWorkCannotHoldAreLeftOut)
{
    Bridge b({MasterTrack({E(Short(EventType::Short10, 0, 0, 1)), Meta(0, 0x58, {4, 2, 24, 8})}),
              Trk(0, {Sel(Blk({Note(0, 60, 100, 10)}))})});
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk), 0);
    // The time signature alone is left. The event that cannot be held is passed over without
    // making the read fail.
    EXPECT_EQ(wrk.Get(static_cast<DWORD>(0))->Get(0)->GetEvntNum(), 1);
}

TEST(ChannelRead, GraceMarksAndWhiteningInOneRead)
{
    // The bend comes 400 host ticks, or 200 engine ticks, into the last note. 4096 is half of the
    // full bend of 8192, which with a range of 2 semitones is one semitone. Whitening therefore
    // cuts E3 there and adds F3 for the rest: 200 + 760 = 960, the note's whole length.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 60), Note(80, 62, 100, 800), Note(1920, 64, 100, 1920),
                                               Bend(2320, 4096)}))})});
    b.pref.GetSetting()->SetPbWhiten(1);
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kReadTarget), 0);
    EXPECT_EQ(Listing(wrk), "TRK:0\nBLK:0\n  w3:1/1/0, Beat, 480, 4 {v#0}\n"
                            "TRK:1, ch1, port0\nBLK:0\n"
                            "  w2:1/1/0, Cc, 0, 8 {v}\n  w1:1/1/0, Cc, 32, 2 {v}\n  w0:1/1/0, PrgChng, 3 {v}\n"
                            "  w4:1/1/0, Note, C3, 30, 100 {g#0}\n"
                            "  w5:1/1/40, Note, D3, 400, 100 {g#0}\n"
                            "  w6:1/3/0, Note, E3, 200, 100 {#0}\n"
                            "  w7:1/3/200, Pb, 4096 {#0}\n"
                            "  w8:1/3/200, Note, F3, 760, 100 {w#0}\n");
}

TEST(ChannelRead, EmptyMeasuresOfTheSelectedRangeGetAStrokePattern)
{
    // Notes in measures 1 and 4 of a block that spans four measures.
    Bridge b({MasterTrack(Evs({Meta(0, 0x58, {4, 2, 24, 8})})),
              Trk(0, {Sel(Blk({Note(0, 60, 100, 10), Note(11520, 62, 100, 10)}))})});
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, nullptr, 1, 4, 480), 0);
    // A 4/4 measure is 1920 engine ticks, so the second note at host tick 11520 is at 5760, the
    // start of measure 4. Measures 2 and 3 are empty and get a note each 480 ticks, 1920 up to
    // 5280, which is four in each.
    EXPECT_EQ(NotesOf(wrk), "0:60/100 1920:54/64 2400:54/64 2880:54/64 3360:54/64 3840:54/64 4320:54/64 "
                            "4800:54/64 5280:54/64 5760:62/100 ");
    // One position is recorded for each measure that was filled.
    EXPECT_EQ(b.mgr.GetPatternPosList()->GetCount(), 2);

    CQuarnWrk none;
    ASSERT_EQ(b.Read(none, nullptr, 1, 4, 0), 0);
    EXPECT_EQ(NotesOf(none), "0:60/100 5760:62/100 ") << "a step of 0 makes no pattern";
}

TEST(ChannelRead, PatternsOfTheRecordedMeasuresAreDeletedAndMadeAgain)
{
    // Notes in measures 1 and 4; the read fills measures 2 and 3.
    const std::string kept = "0:60/100 5760:62/100 ";
    // A step of 0 means that the pattern is not made again, so the first case shows the deletion
    // alone.
    struct Case {
        const char* name;
        bool remove;
        int kind;
        ULONG step;
        std::string notes;
    };
    const Case cases[] = {
        {"deleted", true, 4, 0, kept},
        {"deleted and made again with another step", true, 4, 960,
         "0:60/100 1920:54/64 2880:54/64 3840:54/64 4800:54/64 5760:62/100 "},
        {"made again over the old ones", false, 4, 1920,
         "0:60/100 1920:54/64 1920:54/64 2400:54/64 2880:54/64 3360:54/64 3840:54/64 3840:54/64 4320:54/64 "
         "4800:54/64 5280:54/64 5760:62/100 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({MasterTrack(Evs({Meta(0, 0x58, {4, 2, 24, 8})})),
                  Trk(0, {Sel(Blk({Note(0, 60, 100, 10), Note(11520, 62, 100, 10)}))})});
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk, nullptr, 1, 4, 480), 0);
        // Both calls return 1 on success, where Read returns 0. Deleting must come first: in the
        // last case it is left out, and the new notes at 1920 and 3840 stand beside the old ones
        // at the same ticks.
        if (c.remove)
            EXPECT_EQ(CQuarnEditorUtil::DeleteStrokePattern(&wrk), 1);
        if (c.step)
            EXPECT_EQ(CQuarnEditorUtil::ResetPattern(&wrk, b.host, c.kind, c.step), 1);
        EXPECT_EQ(NotesOf(wrk), c.notes);
    }
}

TEST(ChannelRead, ChordPatternsPlayTheVoicingOfTheChordInForce)
{
    // An XF chord C major at 0; one step per half measure.
    Bridge b({MasterTrack(Evs({Meta(0, 0x58, {4, 2, 24, 8}), Meta(0, 0x7F, {0x43, 0x7B, 0x01, 0x31, 0x00, 0x31, 0x00})})),
              Trk(0, {Sel(Blk({Note(0, 60, 100, 10), Note(11520, 62, 100, 10)}))})});
    b.Prepare();
    CQuarnWrk wrk;
    // The pattern kind is 0 here and 4 in the tests before. Kind 4 repeats the single key 54,
    // while kind 0 takes its keys from the chord.
    ASSERT_EQ(b.Read(wrk, nullptr, 1, 0, 960), 0);
    std::string expected = "0:60/100 ";
    // Two empty measures with a step of 960 give four strokes. Each plays the keys C, E, G, C, E
    // together, since the chord set at tick 0 is still in force in both measures.
    for (int t : {1920, 2880, 3840, 4800})
        for (int key : {48, 52, 55, 60, 64})
            expected += std::to_string(t) + ":" + std::to_string(key) + "/64 ";
    EXPECT_EQ(NotesOf(wrk), expected + "5760:62/100 ");
}

TEST(ChannelRead, NoMoreThanTwelveChannelTracks)
{
    std::vector<SongEventRecord> notes;
    for (DWORD ch = 0; ch < 13; ++ch)
        notes.push_back(Note(0, 60, 100, 10, ch));
    Bridge b({MasterTrack(), Trk(kNoCh, {Sel(Blk(notes))})});
    // The limit already shows in Prepare, which reports 1. The read is tried all the same, to
    // check what it leaves in the work data when it fails.
    EXPECT_EQ(b.Prepare(), 1);
    CQuarnWrk wrk;
    EXPECT_EQ(b.Read(wrk, &kReadTarget), 1) << "the thirteenth channel has no work track";
    EXPECT_EQ(wrk.GetCount(), 13) << "the master track and twelve channel tracks";
    CQuarnWrkTrk* selected[12] = {};
    EXPECT_EQ(CQuarnEditorUtil::GetSelTrk(&wrk, selected, 12), 12);
    // With room for 11 the answer is -1 and not 11, so a caller can tell a list that did not fit
    // from a complete one.
    EXPECT_EQ(CQuarnEditorUtil::GetSelTrk(&wrk, selected, 11), -1) << "never past the caller's room";
}

TEST(ChannelRead, APortTheListDoesNotKnowIsPortZeroWithAWarning)
{
    // The checks below compare the number of messages with 0 and 1, so the static list has to be
    // empty at the start.
    CQuarnErr::Clear();
    Bridge b({MasterTrack(), Trk(0, {Blk({Note(0, 60, 100, 10)})}, 7)}, {"Out A", "Out B"});
    // Identifiers are counted from 1 and port numbers from 0, so identifier 2 is port 1. A known
    // port leaves no message.
    EXPECT_EQ(CQuarnEditorUtil::GetPortFromPortID(b.host, 2), 1u);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 0);
    EXPECT_EQ(CQuarnEditorUtil::GetPortFromPortID(b.host, 7), 0u);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 1);
    EXPECT_EQ(CQuarnErr::IsError(), 0) << "a warning, not an error";
    BYTE kind = 0;
    CExString content, cls, func, detail;
    CQuarnErr::Get(&kind, &content, &cls, &func, &detail);
    EXPECT_EQ(kind, CQuarnErrMsg::kWarning);
    EXPECT_EQ(detail, "port ID 7");
    EXPECT_EQ(CQuarnEditorUtil::GetPortIDFromPort(b.host, 1), 2u);
    // With two names the ports are 0 and 1. Port 2 has no identifier, and the answer is 0, which
    // is not the identifier of either port.
    EXPECT_EQ(CQuarnEditorUtil::GetPortIDFromPort(b.host, 2), 0u);
}

} // namespace
