#include "BridgeFixture.h"

#include "engine/work/PgBsel.h"
#include "engine/work/QuarnHostWalk.h"

#include <gtest/gtest.h>

using namespace bridgetest;

namespace {

const QuarnLumoVoice kVceSetTarget{8, 2, 3};

std::vector<BYTE> Text(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }

// The events of a work track's block, one line each.
std::string Block(const CQuarnWrk& wrk, DWORD trkNo)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *wrk.Get(trkNo)->Get(0)->GetEvntList())
        s += EventLine(*e) + "\n";
    return s;
}

TEST(VoiceSet, TheConvertedChannelGetsItsSetUpWithTheTargetVoice)
{
    Bridge b({MasterTrack(),
              Trk(0, {Sel(Blk({Program(0, 5), Cc(10, 0, 1), Bend(20, 4096), Bend(30, 0), Cc(40, 126, 1),
                               Cc(100, 7, 90), Note(100, 60, 100, 10)}))}),
              Trk(0, {Blk({Cc(0, 10, 64)})})});
    b.pref.GetSetting()->SetKeepCont(0);
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
    // Walking back from the first note: the volume at its very time is
    // taken, mono mode is not; the bank select before the program was met
    // first, so it is not copied and the target bank is appended instead;
    // the program becomes the target's; the bends keep their part below a
    // semitone of range 2; the other block's pan is marked as such.
    EXPECT_EQ(Block(wrk, 1), "w3:1/1/0, Cc, 0, 8 {v}\n"
                             "w2:1/1/0, Cc, 32, 2 {v}\n"
                             "w1:1/1/0, PrgChng, 3 {v}\n"
                             "w0:1/1/0, Cc, 10, 64 {vo}\n"
                             "w5:1/1/10, Pb, 0 {v}\n"
                             "w6:1/1/15, Pb, 0 {v}\n"
                             "w8:1/1/50, Note, C3, 5, 100 {#0}\n"
                             "w7:1/1/50, Cc, 7, 90\n");
}

TEST(VoiceSet, KeepContKeepsTheBendsAndTheAppendedBankLeadsTheBlock)
{
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Bend(100, 4096), Note(200, 60, 100, 10)}))})});
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
    // The block's first event is at host tick 100: the bank goes 60 and 40
    // ticks before it, the program 20.
    EXPECT_EQ(Block(wrk, 1), "w1:1/1/20, Cc, 0, 8 {v}\n"
                             "w2:1/1/30, Cc, 32, 2 {v}\n"
                             "w3:1/1/40, PrgChng, 3 {v}\n"
                             "w4:1/1/50, Pb, 4096 {v}\n"
                             "w5:1/1/100, Note, C3, 5, 100 {#0}\n");
}

// The set-up messages of blocks that are not converted: the first channel
// takes those of its own channel and, of the kinds it takes without looking
// at the channel, those of every track; a further channel takes those of its
// own channel only. Bank and program take the target voice.
TEST(VoiceSet, EachKindOfSetUpMessageComesFromTheTracksOfItsChannel)
{
    struct Case {
        const char* name;
        SongEventRecord ev;
        const char* first;   // the events of the first channel copied from other blocks
        const char* further; // the same of the further channel
    };
    const Case cases[] = {
        {"NRPN", Short(EventType::Nrpn, 0, 0, 1, 2, 3), "w0:1/1/0, NRPN, 1, 2, 3, 0 {vo}\n",
         "w2:1/1/1, NRPN, 1, 2, 3, 0 {vo}\n"},
        {"RPN", Rpn(0, 0, 1, 64), "w0:1/1/0, RPN, 0, 1, 64, 0 {vo}\n", "w2:1/1/1, RPN, 0, 1, 64, 0 {vo}\n"},
        {"bank and program", Short(EventType::BankProgram, 0, 0, 1, 2, 3), "w0:1/1/0, VCE, 8, 2, 3 {vo}\n",
         "w2:1/1/1, VCE, 8, 2, 3 {vo}\n"},
        {"program", Program(0, 5), "w0:1/1/0, PrgChng, 3 {vo}\n", "w2:1/1/1, VCE, 8, 2, 3 {vo}\n"},
        {"channel pressure", Short(EventType::ChannelPressure, 0, 0, 33), "w0:1/1/0, AfterTouch, 33 {vo}\n",
         "w2:1/1/1, AfterTouch, 33 {vo}\n"},
        {"pitch bend", Bend(0, 100), "w0:1/1/0, Pb, 100 {vo}\n", "w2:1/1/1, Pb, 100 {vo}\n"},
        {"control", Cc(0, 7, 90), "w0:1/1/0, Cc, 7, 90 {vo}\n", "w2:1/1/1, Cc, 7, 90 {vo}\n"},
        {"key pressure", Short(EventType::KeyPressure, 0, 0, 60, 33),
         "w0:1/1/0, PolyAfter, C3, 33 {vo}\nw2:1/1/1, PolyAfter, C3, 33 {vo}\nw3:1/1/2, PolyAfter, C3, 33 {vo}\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each track's copy at a time of its own, to tell where a copy came from.
        SongEventRecord other = c.ev;
        other.channel = 1;
        other.time = 2;
        SongEventRecord third = c.ev;
        third.channel = 2;
        third.time = 4;
        Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(100, 60, 100, 10)}))}),
                  Trk(1, {Sel(Blk({Note(100, 62, 100, 10, 1)}))}), Trk(0, {Blk({c.ev})}), Trk(1, {Blk({other})}),
                  Trk(2, {Blk({third})})});
        b.view.voice = kVceSetTarget;
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
        const auto copied = [&](DWORD trkNo) {
            std::string s;
            for (const CQuarnWrkEvnt* e : *wrk.Get(trkNo)->Get(0)->GetEvntList())
                if (e->GetVceOtherBlk())
                    s += EventLine(*e) + "\n";
            return s;
        };
        EXPECT_EQ(copied(1), c.first);
        EXPECT_EQ(copied(2), c.further);
    }
}

TEST(VoiceSet, EachSelectedBlockOfTheChannelGetsTheTargetVoice)
{
    // The second block's first event that counts is its note at 200: the
    // time signature before it is no set-up of the part.
    Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Note(0, 60, 100, 10)})),
                                     Sel(Blk(Evs({Meta(0, 0x58, {4, 2, 24, 8}), E(Note(200, 62, 100, 10))}), 1920))})});
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
    std::string voice;
    for (const CQuarnWrkEvnt* e : *wrk.Get(static_cast<DWORD>(1))->Get(0)->GetEvntList())
        if (e->GetStatus() == 0xB0 || e->GetStatus() == 0xC0)
            voice += std::to_string(e->GetTime()) + " ";
    EXPECT_EQ(voice, "0 0 0 1030 1040 1050 ");
}

TEST(VoiceSet, FurtherChannelsAndMetaEventsFollowTheSelectionOrder)
{
    Bridge b({MasterTrack(),
              Trk(0, {Sel(Blk(Evs({XgPart(0, 0x00, 0x03, 40), XgPart(0, 0x01, 0x03, 41),
                                   SysEx(0, {0x43, 0x10, 0x4C, 0x0A, 0x00, 0x05, 7, 0xF7}), Meta(0, 0x01, Text("T1")),
                                   E(Note(100, 60, 100, 10))})))}),
              Trk(1, {Sel(Blk(Evs({XgPart(0, 0x01, 0x03, 41), E(Cc(0, 126, 1, 1)), E(Program(0, 9, 1)),
                                   Meta(0, 0x01, Text("T2")), E(Note(100, 62, 100, 10, 1))})))}),
              Trk(2, {Blk(Evs({Meta(0, 0x01, Text("T3")), E(Cc(0, 7, 80, 2)), E(Note(100, 64, 100, 10, 2))}))})});
    b.view.voice = kVceSetTarget;
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
    // Channel 1: its own XG program is dropped for the target voice, the
    // part of channel 2 is not its own, its second parameter block is; the
    // text of the first selected track; the target bank and program are
    // appended.
    EXPECT_EQ(Block(wrk, 1), "w9:1/1/0, Cc, 0, 8 {v}\n"
                             "w8:1/1/0, Cc, 32, 2 {v}\n"
                             "w7:1/1/0, PrgChng, 3 {v}\n"
                             "w6:1/1/0, Text, \"T1\" {v}\n"
                             "w5:1/1/0, SysEx {v} [43104C0A000507F7]\n"
                             "w11:1/1/50, Note, C3, 5, 100 {#0}\n");
    // Channel 2: its XG program (the one on track 1 too) and its program
    // take the target voice, mono mode is copied, the text of the later
    // selected track.
    EXPECT_EQ(Block(wrk, 2), "w4:1/1/0, SysEx {v} [43104C08010303F7]\n"
                             "w3:1/1/0, SysEx {v} [43104C08010303F7]\n"
                             "w2:1/1/0, Cc, 126, 1 {v}\n"
                             "w1:1/1/0, VCE, 8, 2, 3 {v}\n"
                             "w0:1/1/0, Text, \"T2\" {v}\n"
                             "w12:1/1/50, Note, D3, 5, 100 {#1}\n");
}

TEST(VoiceSet, SetUpOfChannelsThatAreNotConvertedComesAlong)
{
    // A track without fixed channel whose block selection converts channel
    // 0 only: the XG part of channel 5 comes into the block unchanged.
    Bridge b({MasterTrack(), Trk(kNoCh, {Sel(Blk(Evs({XgPart(0, 0x05, 0x03, 9), E(Note(100, 60, 100, 10, 0))})))})});
    b.view.voice = kVceSetTarget;
    b.Prepare();
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
    EXPECT_EQ(Block(wrk, 1), "w3:1/1/0, Cc, 0, 8 {v}\n"
                             "w2:1/1/0, Cc, 32, 2 {v}\n"
                             "w1:1/1/0, PrgChng, 3 {v}\n"
                             "w0:1/1/0, SysEx {v} [43104C08050309F7]\n"
                             "w5:1/1/50, Note, C3, 5, 100 {#0}\n");

    // An event selection selects no block: the set-up of channel 5 stays out
    // even where its events are selected.
    Bridge e({MasterTrack(), Trk(kNoCh, {Blk({Program(0, 7, 5), Cc(0, 7, 80, 5), Cc(0, 10, 20, 5), Note(100, 60, 100, 10, 0)})})});
    e.view.voice = kVceSetTarget;
    e.SelectEvent(1, 0, 0);
    e.SelectEvent(1, 0, 1);
    e.SelectEvent(1, 0, 3);
    e.Prepare(1);
    CQuarnWrk ewrk;
    ASSERT_EQ(e.Read(ewrk, &kVceSetTarget), 0);
    EXPECT_EQ(Block(ewrk, 1), "w1:1/1/50, Note, C3, 5, 100 {#0}\n");
}

TEST(VoiceSet, SoundControllersOfTheTargetInstrumentAreLeftToIt)
{
    struct Case {
        const char* name;
        int category;
        char lumoBrass;
        std::string kept; // of 71, 72, 73, 74
    };
    const Case cases[] = {
        {"guitar", 0, 0, "71 72 73 74 "},
        {"strings", 2, 0, "71 72 74 "},
        {"brass", 3, 0, "71 72 74 "},
        {"layered brass", 3, 1, "71 72 "},
        {"vocal", 5, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({MasterTrack(), Trk(0, {Sel(Blk({Cc(0, 71, 1), Cc(0, 72, 1), Cc(0, 73, 1), Cc(0, 74, 1),
                                                   Note(100, 60, 100, 10)}))})});
        b.view.category = c.category;
        b.view.lumoBrass = c.lumoBrass;
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
        std::string kept;
        for (const CQuarnWrkEvnt* e : *wrk.Get(static_cast<DWORD>(1))->Get(0)->GetEvntList())
            if (e->GetStatus() == 0xB0 && e->GetPost1() >= 71 && e->GetPost1() <= 74)
                kept = std::to_string(e->GetPost1()) + " " + kept;
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(VoiceSet, DataEntryNeedsTheSelectionThatFollowsIt)
{
    // Walking back, a data entry sees the RPN or NRPN selection that comes
    // after it in time: RPN 0/0 drops it while the part has no bends, an
    // NRPN selection keeps it.
    const auto song = std::vector<SongTrack>{
        MasterTrack(), Trk(0, {Sel(Blk({Cc(0, 6, 5), Cc(1, 98, 0), Cc(2, 101, 0), Cc(2, 100, 0), Cc(4, 6, 9),
                                        Cc(6, 101, 0), Cc(6, 100, 0), Note(100, 60, 100, 10)}))})};
    for (BOOL pbExist : {0, 1}) {
        SCOPED_TRACE(pbExist);
        Bridge b(song);
        b.view.pbExist = pbExist;
        b.Prepare();
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
        std::string entries;
        for (const CQuarnWrkEvnt* e : *wrk.Get(static_cast<DWORD>(1))->Get(0)->GetEvntList())
            if (e->GetStatus() == 0xB0 && e->GetPost1() == 6)
                entries += std::to_string(e->GetPost2()) + " ";
        EXPECT_EQ(entries, pbExist ? "5 9 " : "5 ");
    }
}

TEST(VoiceSet, PitchBendRangesOfTheChannelAndPort)
{
    Bridge b({MasterTrack(), Trk(0, {Blk(Evs({E(Rpn(0, 0, 0, 12)), E(Rpn(10, 0, 1, 5)), E(Cc(20, 101, 0)),
                                              E(Cc(20, 100, 0)), E(Cc(30, 6, 7)), E(Cc(40, 98, 0)), E(Cc(50, 6, 3)),
                                              XgPart(60, 0x00, 0x23, 66), XgPart(70, 0x01, 0x23, 70),
                                              E(Rpn(80, 0, 0, 0))}))}),
              Trk(1, {Blk({Rpn(5, 0, 0, 24, 1)})})});
    CQuarnPosList list;
    ASSERT_EQ(b.mgr.SetPBRangeList(&list, 0, 0), 0);
    std::string ranges;
    for (const CQuarnPos* p : list)
        ranges += std::to_string(p->Get()->time) + ":" + std::to_string(static_cast<signed char>(p->Get()->data[2])) + " ";
    EXPECT_EQ(ranges, "0:12 15:7 30:2 40:0 ");

    // The range in force before a bend: the list's last entry earlier than it.
    struct Case {
        LONGLONG time;
        int value;
        int reduced;
    };
    for (const Case c : {Case{0, 4096, 0}, Case{1, 2000, 635}, Case{16, 1500, 330}, Case{31, 5000, 904},
                         Case{31, -8192, 0}, Case{41, 5000, 5000}}) {
        SCOPED_TRACE(c.time);
        tagMPEVENT ev;
        const int raw = c.value + 8192;
        ev.data[0] = static_cast<BYTE>(raw & 0x7F);
        ev.data[1] = static_cast<BYTE>(raw >> 7);
        CQuarnEditorMgr::RectifyPitchBend(&list, &ev, c.time);
        EXPECT_EQ((ev.data[1] - 64) * 128 + ev.data[0], c.reduced);
    }
}

TEST(VoiceSet, SelectedEventsAreMarkedAndOtherBlocksToo)
{
    Bridge b({MasterTrack(), Trk(0, {Blk({Cc(0, 7, 90), Cc(2, 10, 30), Note(100, 60, 100, 10)}),
                                     Blk({Cc(0, 11, 100)}, 960)})});
    b.SelectEvent(1, 0, 0);
    b.SelectEvent(1, 0, 2);
    b.Prepare(1);
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk, &kVceSetTarget), 0);
    // Event selection: a selected event is of the voice and of no other
    // block; an event beside it is of another block; no bank is appended.
    EXPECT_EQ(Block(wrk, 1), "w0:1/1/0, Cc, 7, 90 {vs}\n"
                             "w2:1/1/1, Cc, 10, 30 {vo}\n"
                             "w3:1/1/50, Note, C3, 5, 100 {#0}\n");
}

// --- The song's own bank and program messages of the converted channel ---

struct WithList {
    Bridge b;
    CPgBsel list;
    WithList(std::vector<SongTrack> tracks) : b(std::move(tracks)), list(b.host) { b.view.pgBsel = &list; }
    void Record(int track, int index, char kind, BYTE value)
    {
        auto e = std::make_unique<CPgBselEvnt>();
        e->SetKind(kind);
        e->SetVal(value);
        e->SetEventIDs(b.Track(track), b.Block(track), b.Event(track, 0, index));
        list.InsertEvnt(std::move(e));
    }
};

std::vector<SongTrack> XgProgramSong()
{
    return {MasterTrack(), Trk(0, {Sel(Blk(Evs({XgPart(0, 0x00, 0x01, 0), XgPart(0, 0x00, 0x03, 40),
                                                  E(Note(100, 60, 100, 10))})))})};
}

TEST(VoiceSet, ASuccessfulReadTakesTheChannelsOwnVoiceMessagesOutOfTheSongAsOneStep)
{
    WithList w(XgProgramSong());
    w.Record(1, 1, CPgBselEvnt::kProNo, 40);
    w.Record(1, 0, CPgBselEvnt::kBSelMsb, 1); // the message says 0 now: kept
    w.b.Prepare();
    const int steps = w.b.doc.GetUndoCount();
    CQuarnWrk wrk;
    ASSERT_EQ(w.b.Read(wrk, &kVceSetTarget), 0);
    EXPECT_EQ(w.b.doc.GetEventCount(w.b.Track(1), w.b.Block(1)), 2);
    EXPECT_EQ(w.b.doc.GetUndoCount(), steps + 1);
    std::string name;
    EXPECT_TRUE(w.b.doc.GetUndoName(name));
    EXPECT_EQ(name, "Auto Articulation");
    for (const CPgBselEvnt* e : *w.list.GetPgBselList()) {
        POSITION t = nullptr, blk = nullptr, ev = nullptr;
        e->GetEventIDs(&t, &blk, &ev);
        EXPECT_TRUE(!t && !blk && !ev) << "each position is used once";
    }
    EXPECT_EQ(w.list.GetPgBselList()->GetCount(), 2);
}

TEST(VoiceSet, AFailedReadLeavesTheSongAsItWas)
{
    WithList w(XgProgramSong());
    w.Record(1, 1, CPgBselEvnt::kProNo, 40);
    w.b.Prepare();
    w.b.view.failTimes = true;
    CQuarnWrk wrk;
    EXPECT_EQ(w.b.Read(wrk, &kVceSetTarget), 1);
    EXPECT_EQ(w.b.doc.GetEventCount(w.b.Track(1), w.b.Block(1)), 3);
    EXPECT_EQ(w.b.mgr.GetMpLock(), nullptr);
}


TEST(VoiceSet, XgPartMessagesOfOneChannelAreCopiedToAnother)
{
    // Engine limit 480 is host tick 960 of the block.
    Bridge b({MasterTrack(), Trk(kNoCh, {Blk(Evs({XgPart(0, 0x01, 0x03, 7), XgPart(0, 0x01, 0x23, 5),
                                                   XgPart(0, 0x02, 0x03, 9),
                                                   SysEx(10, {0x43, 0x10, 0x4C, 0x0A, 0x01, 0x05, 3, 0xF7}),
                                                   XgPart(959, 0x01, 0x01, 8), XgPart(960, 0x01, 0x03, 6),
                                                   E(Note(1000, 60, 100, 10, 1))}))})});
    b.Prepare();
    CQuarnWrk wrk;
    CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();
    ASSERT_EQ(b.mgr.SetEvntOtherCh(&wrk, blk, b.Track(1), b.Block(1), 480, 0, 1, 5), 0);
    std::string s;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        s += std::to_string(e->GetTime()) + " " + EventLine(*e) + "\n";
    // Parameter 23 of the multi-part block, another part and the message at
    // the limit stay behind.
    EXPECT_EQ(s, "0 w1:1/1/0, SysEx [43104C08050307F7]\n"
                 "5 w2:1/1/0, SysEx [43104C0A050503F7]\n"
                 "479 w3:1/1/0, SysEx [43104C08050108F7]\n");
    EXPECT_EQ(b.mgr.SetEvntOtherCh(&wrk, blk, b.Track(1), nullptr, 480, 0, 1, 5), 1) << "no such block";
}


TEST(VoiceSet, XgPartMessagesOfOneChannelAreCopiedIntoAnotherSongBlock)
{
    // The source block starts one quarter (host 960) into the song, the
    // target at its start; limit 960 is host tick 1920 of the song.
    SongBlock source = Blk(Evs({XgPart(0, 0x01, 0x03, 7), XgPart(0, 0x01, 0x23, 5), XgPart(10, 0x02, 0x03, 9),
                                XgPart(958, 0x01, 0x01, 8), XgPart(960, 0x01, 0x03, 6)}));
    source.start = 960;
    Bridge b({MasterTrack(), Trk(kNoCh, {source}), Trk(kNoCh, {Blk({Note(0, 64, 100, 10)})})});
    b.Prepare();
    ASSERT_EQ(b.host->BeginEdit(1, u"copy"), S_OK);
    EXPECT_EQ(b.mgr.SetEvntOtherCh(b.Track(2), b.Block(2), b.Track(1), b.Block(1), 960, 0, 1, 5), 0);
    EXPECT_EQ(b.mgr.SetEvntOtherCh(b.Track(2), nullptr, b.Track(1), b.Block(1), 960, 0, 1, 5), 1)
        << "no target block";
    b.host->EndEdit(1);
    std::string s;
    QuarnHostWalk::Events(b.host, b.Track(2), b.Block(2), false, [&](const MPPOS&, tagMPEVENT& ev) {
        s += std::to_string(ev.time);
        if (ev.type == MP_EVENT_SYSEX && ev.length > 6)
            s += " part " + std::to_string(ev.block[4]) + " param " + std::to_string(ev.block[5]) + " value " +
                 std::to_string(ev.block[6]);
        s += "\n";
        return true;
    });
    EXPECT_EQ(s, "0\n960 part 5 param 3 value 7\n1918 part 5 param 1 value 8\n");
}

} // namespace
