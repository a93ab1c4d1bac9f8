/*
 * Checks what the engine learns about the song from its host: tempo, meter, key, chord, voices,
 * ports and measure times. A Bridge fixture is built from song tracks, Prepare readies it where
 * channel tables or times are needed, and a CQuarnSrchHostBridge is laid over its host and
 * manager. Several tests ask CQuarnEditorUtil's own walk over the host the same question, so that
 * the two ways of reading cannot drift apart. Song events are written in host ticks, twice as fine
 * as the engine ticks of most queries: an event at 3840 is found at 1920.
 */
#include "BridgeFixture.h"

#include "engine/control/QuarnArrayChTable.h"
#include "engine/control/QuarnPrefPortMap.h"
#include "engine/control/QuarnSrchHostBridge.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/search/SearchFixture.h"
#include "engine/work/QuarnHostWalk.h"

#include <gtest/gtest.h>

#include <string>

using namespace bridgetest;

namespace {

// A master track of 4/4 at 120, then at measure 2 3/4, 130 beats per
// minute, D major and an XF chord G7 (root 0x35, type 0x13).
std::vector<SongTrack> ConductorSong()
{
    // A tempo is given in microseconds a beat: 0x07A120 is 500000, or 120 beats per minute, and
    // 0x070AE2 is 461538, or 130. The last tempo, 0 at host tick 5000, has no such count and is
    // there to be passed over.
    return {Trk(0, {Blk(Evs({Meta(0, 0x58, {4, 2, 24, 8}), Meta(0, 0x51, {0x07, 0xA1, 0x20}),
                             Meta(3840, 0x58, {3, 2, 24, 8}), Meta(3840, 0x51, {0x07, 0x0A, 0xE2}),
                             Meta(3840, 0x59, {2, 0}), Meta(3840, 0x7F, {0x43, 0x7B, 0x01, 0x35, 0x13, 0x35, 0x13}),
                             Meta(5000, 0x51, {0, 0, 0})}))}),
            Trk(0, {Sel(Blk({Cc(0, 0, 1), Program(0, 24), Note(0, 60, 100, 10)}))})};
}

TEST(SrchHostBridge, MasterTrackQueriesAnswerFromTheSong)
{
    Bridge b(ConductorSong());
    b.Prepare();
    CQuarnSrchHostBridge host(b.host, &b.mgr);
    struct Case {
        LONGLONG time; // engine ticks
        WORD bpm;
        // den is the power of two that the time signature event carries, so 2 stands for a
        // quarter.
        BYTE num, den, sf;
        BYTE root;
        // Engine ticks since the time signature in force: 2600 - 1920 = 680 in the last case.
        LONGLONG sinceMeter;
    };
    const Case cases[] = {
        {0, 120, 4, 2, 0, 0, 0},
        {1919, 120, 4, 2, 0, 0, 1919},
        {1920, 130, 3, 2, 2, 0x35, 0}, // an event at the query time is seen
        {2600, 130, 3, 2, 2, 0x35, 680}, // the tempo of 0 at 2500 is passed over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        WORD bpm = 0;
        DWORD blkTime = 0;
        // The values that start at 9 match no expected answer, so a 0 for key or chord root shows
        // that the query wrote it.
        BYTE num = 0, den = 0, sf = 9, mi = 9, root = 9, type = 9, bassRoot = 9, bassType = 9;
        LONGLONG since = 0;
        EXPECT_EQ(host.GetCurTempo(static_cast<DWORD>(c.time), &bpm, &blkTime), 0);
        EXPECT_EQ(host.GetCurBeat(static_cast<DWORD>(c.time), &num, &den), 0);
        EXPECT_EQ(host.GetCurKey(static_cast<DWORD>(c.time), &sf, &mi), 0);
        EXPECT_EQ(host.GetCurChord(static_cast<DWORD>(c.time), &root, &type, &bassRoot, &bassType), 0);
        EXPECT_EQ(host.GetTimeFromMeter(c.time, &since), 0);
        EXPECT_EQ(bpm, c.bpm);
        EXPECT_EQ(num, c.num);
        EXPECT_EQ(den, c.den);
        EXPECT_EQ(sf, c.sf);
        EXPECT_EQ(root, c.root);
        EXPECT_EQ(since, c.sinceMeter);
    }
    // The bridge's own tempo query passes over a tempo of 0 microseconds.
    WORD bpm = 0;
    LONGLONG tempoTime = 0;
    EXPECT_EQ(CQuarnEditorUtil::GetCurTempo(b.host, 2600, &bpm, &tempoTime), 0);
    EXPECT_EQ(bpm, 130);
    EXPECT_EQ(tempoTime, 1920);

    // Without a master track the query fails but still writes its default: bpm held 130 from above
    // and must now be 120.
    Bridge empty({});
    EXPECT_EQ(CQuarnEditorUtil::GetCurTempo(empty.host, 0, &bpm), 1) << "no master track";
    EXPECT_EQ(bpm, 120);
}

// The bridge and the engine's own walk count the fastest tempos alike: at
// most 65535 beats a minute.
TEST(SrchHostBridge, TempoCountsAreHeldAtTheFastest)
{
    // The count is 60000000 / microseconds, rounded down: 916 gives 65502. From 915 on it would be
    // 65573 or more, past what a WORD holds, and would wrap round to a slow tempo if it were not
    // held at 65535.
    const std::pair<DWORD, WORD> cases[] = {{150000, 400}, {916, 65502}, {915, 65535}, {1, 65535}};
    for (const auto& [us, expected] : cases) {
        SCOPED_TRACE(us);
        // Splits the count into the event's three bytes, highest first: 916 becomes 0x00, 0x03,
        // 0x94.
        Bridge b({Trk(0, {Blk(Evs({Meta(0, 0x51, {BYTE(us >> 16), BYTE(us >> 8), BYTE(us)})}))}),
                  Trk(0, {Sel(Blk({Note(0, 60, 100, 10)}))})});
        b.Prepare();
        CQuarnSrchHostBridge host(b.host, &b.mgr);
        WORD bpm = 0, walked = 0;
        LONGLONG tempoTime = 0;
        EXPECT_EQ(host.GetCurTempo(100, &bpm, nullptr), 0);
        EXPECT_EQ(CQuarnEditorUtil::GetCurTempo(b.host, 100, &walked, &tempoTime), 0);
        EXPECT_EQ(bpm, expected);
        EXPECT_EQ(walked, expected);
    }
}

// Before the first time signature, and in a song without one, both the
// bridge and the walk over the host answer 4/4.
TEST(SrchHostBridge, BeforeTheFirstTimeSignatureTheSongIsInFourFour)
{
    struct Case {
        const char* name;
        std::vector<DataEvent> master;
        LONGLONG time; // engine ticks; the song's are twice as fine
        BYTE num, den;
    };
    const std::vector<DataEvent> later = {Meta(0, 0x51, {0x07, 0xA1, 0x20}), Meta(3840, 0x58, {3, 2, 24, 8})};
    const Case cases[] = {
        {"no time signature", Evs({Meta(0, 0x51, {0x07, 0xA1, 0x20})}), 100000, 4, 2},
        {"at the start of a song whose signature comes later", later, 0, 4, 2},
        {"the tick before it", later, 1919, 4, 2},
        {"at it", later, 1920, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({Trk(0, {Blk(c.master)}), Trk(0, {Sel(Blk({Program(0, 24), Note(0, 60, 100, 10)}))})});
        b.Prepare();
        CQuarnSrchHostBridge host(b.host, &b.mgr);
        // All start at 0, so 4 and 2 must have been written even where there is no event to take
        // them from.
        BYTE num = 0, den = 0, walkedNum = 0, walkedDen = 0;
        EXPECT_EQ(host.GetCurBeat(static_cast<DWORD>(c.time), &num, &den), 0);
        EXPECT_EQ(CQuarnEditorUtil::GetCurBeat(b.host, c.time, &walkedNum, &walkedDen), 0);
        EXPECT_EQ(num, c.num);
        EXPECT_EQ(den, c.den);
        EXPECT_EQ(walkedNum, c.num);
        EXPECT_EQ(walkedDen, c.den);
    }
}

// The bridge keeps the master track it read for the run: each answer is a
// fresh walk's, and a change made through the host is read again.
TEST(SrchHostBridge, TheMasterTrackIsReadAgainAfterAChangeThroughTheHost)
{
    Bridge b(ConductorSong());
    b.Prepare();
    CQuarnSrchHostBridge host(b.host, &b.mgr);
    const auto expectWalks = [&](const char* when) {
        // The times stand on both sides of the change at 1920 and of the tempo of 0 at 2500, and
        // one lies far behind the last event.
        for (LONGLONG t : {0LL, 1919LL, 1920LL, 2499LL, 2500LL, 2600LL, 1000000LL}) {
            SCOPED_TRACE(std::string(when) + " at " + std::to_string(t));
            WORD bpm = 0, walkedBpm = 0;
            LONGLONG tempoTime = 0;
            DWORD blkTime = 0;
            BYTE num = 0, den = 0, walkedNum = 0, walkedDen = 0;
            EXPECT_EQ(host.GetCurTempo(static_cast<DWORD>(t), &bpm, &blkTime), 0);
            EXPECT_EQ(CQuarnEditorUtil::GetCurTempo(b.host, t, &walkedBpm, &tempoTime), 0);
            EXPECT_EQ(bpm, walkedBpm);
            // The time the tempo began has to agree as well, not only its value.
            EXPECT_EQ(LONGLONG(blkTime), tempoTime);
            EXPECT_EQ(host.GetCurBeat(static_cast<DWORD>(t), &num, &den), 0);
            EXPECT_EQ(CQuarnEditorUtil::GetCurBeat(b.host, t, &walkedNum, &walkedDen), 0);
            EXPECT_EQ(num, walkedNum);
            EXPECT_EQ(den, walkedDen);
        }
    };
    expectWalks("as read");
    WORD bpm = 0;
    // Makes sure that the bridge has read the tempo about to be deleted; without this the check
    // after the edit would prove nothing about reading again.
    ASSERT_EQ(host.GetCurTempo(2600, &bpm, nullptr), 0);
    ASSERT_EQ(bpm, 130);
    MPPOS tempo{};
    // Finds the host's position of the tempo at host tick 3840. The time in the condition keeps
    // the tempos at 0 and 5000 out, and returning true lets the walk go on.
    QuarnHostWalk::Events(b.host, b.Track(0), b.Block(0), false, [&](const MPPOS& pos, tagMPEVENT& ev) {
        if (ev.type == MP_EVENT_META && ev.length >= 1 && ev.block[0] == 0x51 && ev.time == 3840)
            tempo = pos;
        return true;
    });
    // If the walk found nothing, tempo is still all null and there would be no event to delete.
    ASSERT_NE(tempo.event, nullptr);
    ASSERT_EQ(b.host->BeginEdit(1, u"tempo"), S_OK);
    ASSERT_EQ(b.host->DeleteData(MP_KIND_EVENT, &tempo), S_OK);
    b.host->EndEdit(1);
    // The same bridge object is asked again, not a new one. With the tempo of 3840 gone and the 0
    // at 5000 passed over, the one at the song's start holds.
    ASSERT_EQ(host.GetCurTempo(2600, &bpm, nullptr), 0);
    EXPECT_EQ(bpm, 120) << "the tempo of measure 2 was taken out";
    expectWalks("after the change");
}

TEST(SrchHostBridge, SearchFunctionsReadTheSongThroughTheBridge)
{
    Bridge b(ConductorSong());
    b.Prepare();
    CQuarnSrchHostBridge host(b.host, &b.mgr);
    // The search functions find their host through this one shared pointer, so it has to be set
    // before a rule is run.
    IQuarnSrchHost::SetCurrent(&host);
    const std::string work = rules_test::Work("w1:2/1/100, Note, 60, 240\n");
    const search_test::CallResult tempo = search_test::CallOnce(work, "#func1:CQuarnSrchMstrTempo(2000,&_val1)", 1);
    ASSERT_EQ(tempo.loaded, 0);
    EXPECT_EQ(tempo.result, 0);
    // Time 2000 is in engine ticks and lies after the change at 1920, hence the second tempo.
    EXPECT_DOUBLE_EQ(tempo.data.Val(1), 130);
    const search_test::CallResult program =
        search_test::CallOnce(work, "#func1:CQuarnSrchProNum(_thisEvnt,&_val1,&_val2,&_val3)", 1);
    EXPECT_EQ(program.result, 0);
    EXPECT_DOUBLE_EQ(program.data.Val(1), 24) << "the client table's program of channel 1";
    EXPECT_DOUBLE_EQ(program.data.Val(2), 1);
    // host is a local, so the shared pointer must be cleared before the test ends, or later tests
    // would find a host that no longer exists.
    IQuarnSrchHost::SetCurrent(nullptr);
}

TEST(SrchHostBridge, TheChosenVoiceComesFromTheDriver)
{
    // Prepare is left out on purpose: the channel tables are not built, which the check of
    // GetOrigiCh below needs.
    Bridge b(ConductorSong());
    CQuarnSrchHostBridge host(b.host, &b.mgr);
    BYTE program = 0, msb = 0, lsb = 0;
    EXPECT_EQ(host.GetLumoVoice(&program, &msb, &lsb), 1) << "before a conversion";
    // The order here is bank MSB, bank LSB, program, while GetLumoVoice takes the program first.
    b.view.voice = QuarnLumoVoice{8, 1, 33};
    EXPECT_EQ(host.GetLumoVoice(&program, &msb, &lsb), 0);
    EXPECT_EQ(program, 33);
    EXPECT_EQ(msb, 8);
    EXPECT_EQ(lsb, 1);
    EXPECT_EQ(host.GetOrigiCh(0, &program, &msb, &lsb), 1) << "no client table yet";
    EXPECT_NE(host.GetFileIO(), nullptr);
}

TEST(SrchHostBridge, SeparationReadsTheChannelTablesAndPortsOfTheSong)
{
    // Two ports of one device; the part plays on the second (address 1).
    Bridge b({Trk(0, {Blk(Evs({Meta(0, 0x58, {4, 2, 24, 8})}))}),
              Trk(3, {Sel(Blk(Evs({E(Cc(0, 0, 2)), E(Program(0, 24)),
                                   SysEx(0, {0x43, 0x10, 0x4C, 0x08, 0x13, 0x07, 0x50, 0xF7}),
                                   E(Note(100, 60, 100, 10)), E(Note(200, 62, 100, 10))})))},
                  2)},
             {"Synth A", "Synth B"});
    const CExStringList names = {"Synth A", "Synth B"};
    const DWORD ids[] = {1, 2};
    ASSERT_EQ(CQuarnEditorUtil::ResetPortName(&names, ids, 2), 0);
    ASSERT_EQ(b.Prepare(), 0);
    CQuarnWrk wrk;
    // Differs from the song's own voice in bank and program, so the checks on the layer can tell
    // which of the two it was given.
    const QuarnLumoVoice target{8, 0, 5};
    ASSERT_EQ(b.Read(wrk, &target), 0);
    // Port address 1, channel 3, then program 24 with bank 2 and 0, as the song's track sets them.
    EXPECT_EQ(Table(b.mgr.GetClientArrayCh()), "1/3(24,2,0) ");

    CQuarnLoadMgr loader(&wrk, nullptr);
    CQuarnArrayChTable trkTable(b.mgr.GetOrigiArrayCh());
    CQuarnArrayChTable clientTable(b.mgr.GetClientArrayCh());
    CQuarnPrefPortMap ports(b.host);
    CQuarnPrefSep& sep = *b.pref.GetSep();
    // One layer is asked for, and its entry 0 points at port 1 and channel 3, the place where the
    // song's part plays.
    sep.SetGen(1);
    sep.SetPort(0, 1);
    sep.SetCh(0, 3);
    const CExString name = "Layer";
    CQuarnWrk target2;
    ASSERT_EQ(CQuarnLoadMgrSep::Separate(loader, &ports, &sep, &name, &target2, &trkTable, &clientTable), 0);
    const CQuarnWrkBlk* layer = target2.Get(static_cast<DWORD>(1))->Get(0);
    EXPECT_EQ(layer->GetProNo(), 24) << "the voice of the song channel from the client table";
    EXPECT_EQ(layer->GetBSelMsb(), 2);
    // Starts at a value no port has, so the 1 below must come from the lookup.
    DWORD address = 9;
    EXPECT_EQ(ports.GetPortAdrsFromPortNo(1, &address), 0);
    EXPECT_EQ(address, 1u);
    EXPECT_EQ(ports.GetPortAdrsFromPortNo(5, &address), 1) << "a port the list does not have";
    // A channel is looked up by port address * 256 + channel: 1 * 256 + 3 = 259 is the table's
    // first entry, index 0.
    EXPECT_EQ(trkTable.SearchOrigiCh(256 + 3), 0);
    // A wrapper without a table behaves as an empty one: it counts no channels and answers -1 for
    // the first.
    trkTable.SetTable(nullptr);
    EXPECT_EQ(trkTable.GetOrigiChNum(), 0);
    EXPECT_EQ(trkTable.GetOrigiCh(0), -1);
}


TEST(SrchHostBridge, MeasuresAndHostTimesConvertThroughTheDriver)
{
    // 4/4 up to host tick 3840 (measure 2), 3/4 from there.
    Bridge b(ConductorSong());
    b.Prepare();
    struct Case {
        LONGLONG hostTime;
        DWORD meas, beat, tick;
    };
    // A beat is 960 host ticks. Tick 3839 is 3 * 960 + 959, the end of beat 4. Measure 2 has three
    // beats, so it ends after 3840 + 2880 = 6720, where measure 3 begins. Measures and beats count
    // from 1, ticks from 0.
    const Case cases[] = {
        {0, 1, 1, 0}, {3839, 1, 4, 959}, {3840, 2, 1, 0}, {4800, 2, 2, 0}, {6719, 2, 3, 959}, {6720, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostTime);
        DWORD meas = 0, beat = 0, tick = 0;
        // These two conversions return 1 for success and 0 for failure, the reverse of the queries
        // above.
        ASSERT_EQ(CQuarnEditorUtil::TimeToMeas(c.hostTime, 2, 0, &meas, &beat, &tick), 1);
        EXPECT_EQ(meas, c.meas);
        EXPECT_EQ(beat, c.beat);
        EXPECT_EQ(tick, c.tick);
        // Starts at -1 so that the first case, whose answer is 0, shows that the value was
        // written.
        LONGLONG back = -1;
        ASSERT_EQ(CQuarnEditorUtil::MeasToTime(c.meas, c.beat, c.tick, &back, 2, 0), 1);
        EXPECT_EQ(back, c.hostTime) << "host ticks, not scaled to engine ticks";
    }
    DWORD meas = 0, beat = 0, tick = 0;
    LONGLONG back = 0;
    EXPECT_EQ(CQuarnEditorUtil::TimeToMeas(0, 2, 1, &meas, &beat, &tick), 0) << "the host refuses option 1";
    // The same kind of conversion worked in the loop above, so the failure comes from the driver
    // alone and has to be passed on.
    b.view.failTimes = true;
    EXPECT_EQ(CQuarnEditorUtil::MeasToTime(1, 1, 0, &back, 2, 0), 0);
    // Comes last, because from here on no conversion has a driver to ask.
    CQuarnEditorUtil::SetView(nullptr);
    EXPECT_EQ(CQuarnEditorUtil::TimeToMeas(0, 2, 0, &meas, &beat, &tick), 0) << "no driver";
}

} // namespace
