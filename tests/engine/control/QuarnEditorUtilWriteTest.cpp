#include "BridgeFixture.h"

#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/work/QuarnEngine.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

using namespace bridgetest;

namespace {

// The facade as the write-back asks it.
class EngineDouble : public IQuarnEngine {
public:
    int GetIsFirst() const override { return first; }
    void DeleteSelectEvent() override { deleted += "events "; }
    void DeleteSelectBlock() override { deleted += "blocks "; }
    int first = 1;
    std::string deleted;
};

CQuarnWrkEvnt* Add(CQuarnWrk& wrk, CQuarnWrkBlk* blk, BYTE status, LONGLONG time, std::vector<BYTE> bytes = {})
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&wrk, blk, &e), 0);
    e->SetStatus(status);
    e->SetPost1(60);
    e->SetPost2(100);
    e->SetGateTime(240);
    if (!bytes.empty())
        e->SetSys(bytes.data(), static_cast<DWORD>(bytes.size()));
    e->SetTime(time, 1);
    CQuarnWrkEvnt* raw = e.get();
    blk->AddTail(std::move(e), 1);
    return raw;
}

// A part on the host track of the selection holding one event.
void AddPart(CQuarnWrk& wrk, Bridge& b, DWORD trkNo, DWORD ch, BYTE status, LONGLONG time)
{
    CQuarnWrkTrk* trk = CQuarnLoadMgrSep::AppendTrk(&wrk, trkNo, ch, 0);
    trk->SetOrgTrkID(reinterpret_cast<ULONG_PTR>(b.Track(1)));
    Add(wrk, CQuarnLoadMgrSep::AppendBlk(trk, 0), status, time);
}

// The write-back in its undo step, the facade a double; what the facade
// was asked to delete.
std::string WriteBack(Bridge& b, CQuarnWrk& wrk, CQuarnPosList& out, CQuarnPosList& master)
{
    EngineDouble engine;
    CQuarnEditorUtil::SetEngine(&engine);
    EXPECT_TRUE(b.doc.OpenUndoStep("Auto Articulation"));
    EXPECT_EQ(CQuarnEditorUtil::ConvAllEvntRep(&wrk, b.host, &b.pref, &out, &master, nullptr, nullptr), 0);
    b.doc.CloseUndoStep();
    CQuarnEditorUtil::SetEngine(nullptr);
    return engine.deleted;
}

TEST(WriteBack, AnXgPartMessageFollowsItsPartToTheNewChannelAndPort)
{
    // One device of nine ports, addresses 0 to 8.
    std::vector<std::string> ports;
    CExStringList names;
    std::vector<DWORD> ids;
    for (int i = 0; i < 9; ++i) {
        ports.push_back("ORVELT TARSK " + std::to_string(i + 1));
        names.push_back(ports.back());
        ids.push_back(static_cast<DWORD>(i + 1));
    }
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})}, ports);
    ASSERT_EQ(CQuarnEditorUtil::ResetPortName(&names, ids.data(), 9), 0);

    struct Case {
        const char* name;
        DWORD trkNo;
        std::vector<BYTE> bytes;
        DWORD ch;
        DWORD port;
        BYTE part;
    };
    const Case cases[] = {
        {"the part's own message", 1, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 2, 0xF7}, 4, 0, 0x04},
        {"a drum setup address likewise", 1, {0x43, 0x10, 0x4C, 0x0A, 0x00, 0x23, 2, 0xF7}, 4, 0, 0x04},
        {"onto a port of address 2", 1, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 2, 0xF7}, 4, 2, 0x24},
        {"another part's message stays", 1, {0x43, 0x10, 0x4C, 0x08, 0x01, 0x23, 2, 0xF7}, 4, 0, 0x01},
        {"a part number past the byte stays", 1, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 2, 0xF7}, 0, 8, 0x00},
        {"the master track's stays", 0, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23, 2, 0xF7}, 4, 0, 0x00},
        {"a message of six bytes stays", 1, {0x43, 0x10, 0x4C, 0x08, 0x00, 0x23}, 4, 0, 0x00},
        {"a system message stays", 1, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0, 0xF7}, 4, 0, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrk wrk;
        CQuarnWrkTrk* trk = CQuarnLoadMgrSep::AppendTrk(&wrk, c.trkNo, c.ch, c.port);
        trk->SetOrigCh(0);
        trk->SetOrigPort(0);
        CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(trk, 0);
        const CQuarnWrkEvnt* e = Add(wrk, blk, 0xF0, 50, c.bytes);
        tagMPEVENT ev;
        int output = 0;
        ASSERT_EQ(CQuarnEditorUtil::preproConvEvnt(blk, e, b.Track(1), b.Block(1), &ev, 0, 0, &output), 0);
        EXPECT_EQ(output, 1);
        EXPECT_EQ(ev.type, MP_EVENT_SYSEX);
        EXPECT_EQ(ev.time, 100) << "host ticks";
        ASSERT_EQ(ev.length, c.bytes.size());
        EXPECT_EQ(ev.block[4], c.part);
        MPFreeEvent(ev);
    }
}

TEST(WriteBack, VoiceSetEventsAreWrittenWhereTheirBlockAsksForThem)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})});
    struct Case {
        const char* name;
        LONG vceSet;
        LONG outVceSet;
        char selMode;
        LONG selVce;
        LONG otherBlk;
        int output;
    };
    const Case cases[] = {
        {"not a voice-set event", 0, 0, 0, 0, 1, 1},
        {"the block writes its voice set", 1, 1, 1, 0, 1, 1},
        {"event selection: a selected voice", 1, 0, 1, 1, 1, 1},
        {"event selection: not selected", 1, 0, 1, 0, 0, 0},
        {"block selection: of this block", 1, 0, 0, 0, 0, 1},
        {"block selection: of another block", 1, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrk wrk;
        CQuarnWrkTrk* trk = CQuarnLoadMgrSep::AppendTrk(&wrk, 1, 0, 0);
        CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(trk, 0);
        blk->SetOutVceSet(c.outVceSet);
        CQuarnWrkEvnt* e = Add(wrk, blk, 0xC0, 0);
        e->SetVceSet(c.vceSet);
        e->SetSelVce(c.selVce);
        e->SetVceOtherBlk(c.otherBlk);
        b.mgr.SetSelMode(c.selMode);
        tagMPEVENT ev;
        int output = -1;
        ASSERT_EQ(CQuarnEditorUtil::preproConvEvnt(blk, e, b.Track(1), b.Block(1), &ev, 0, 0, &output), 0);
        EXPECT_EQ(output, c.output);
        MPFreeEvent(ev);
    }
}

TEST(WriteBack, EveryKindOfWorkEventBecomesItsHostRecord)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)}, 960)})});
    CQuarnWrk wrk;
    CQuarnWrkTrk* trk = CQuarnLoadMgrSep::AppendTrk(&wrk, 1, 3, 0);
    CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(trk, 0);
    struct Case {
        BYTE status;
        DWORD type;
        std::string data;
    };
    const Case cases[] = {
        {0x10, 0x2, "3C640000"},  {0x20, 0x4, "3C640000"},     {0x30, 0x8, "3C640000"},
        {0x90, MP_EVENT_NOTE, "3C644000"}, {0xA0, MP_EVENT_KEYAFTERTOUCH, "3C640000"},
        {0xB0, MP_EVENT_CONTROL, "3C640000"}, {0xC0, MP_EVENT_PROGRAM, "3C000000"},
        {0xD0, MP_EVENT_CHANAFTERTOUCH, "3C000000"}, {0xE0, MP_EVENT_PITCHBEND, "3C640000"},
        {0x00, 0, "00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CQuarnWrkEvnt* e = Add(wrk, blk, c.status, 500);
        e->SetPost3(7);
        e->SetPost4(9);
        tagMPEVENT ev;
        int output = -1;
        ASSERT_EQ(CQuarnEditorUtil::preproConvEvnt(blk, e, b.Track(1), b.Block(1), &ev, 0, 0, &output), 0);
        EXPECT_EQ(ev.type, c.type);
        if (c.type == 0x2 || c.type == 0x4)
            EXPECT_EQ(Hex(ev.data, 4), "3C640709");
        else if (c.type == 0x8)
            EXPECT_EQ(Hex(ev.data, 4), "3C640700");
        else
            EXPECT_EQ(Hex(ev.data, 4), c.data);
        EXPECT_EQ(output, c.type ? 1 : 0);
        if (c.type) {
            EXPECT_EQ(ev.time, 40) << "within the block that starts at host tick 960";
            EXPECT_EQ(ev.channel, 3u);
        }
        if (c.type == MP_EVENT_NOTE)
            EXPECT_EQ(ev.length, 480u);
        MPFreeEvent(ev);
    }
}

TEST(WriteBack, APartsEventsLandAtTheirTimesWithinEachHostBlockWrittenInto)
{
    // Two host blocks of one track, at host ticks 960 and 3840 (engine ticks
    // 480 and 1920); each holds a note at its start before the write.
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}),
              Trk(0, {Blk({Note(0, 60, 100, 10)}, 960), Blk({Note(0, 60, 100, 10)}, 3840)})});
    struct Case {
        const char* name;
        int hostBlk;
        std::vector<LONGLONG> times;
        std::string written;
    };
    const Case cases[] = {
        {"the first block", 0, {480, 500, 1000, 490}, "N0 C0 C20 C40 C1040"},
        {"the second block, after the first was written", 1, {1920, 2000, 2400}, "N0 C0 C160 C960"},
        {"the first block again", 0, {600}, "N0 C0 C20 C40 C240 C1040"},
    };
    EXPECT_TRUE(b.doc.OpenUndoStep("Auto Articulation"));
    ASSERT_TRUE(SUCCEEDED(b.mgr.CreateMpLock(1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrk wrk;
        CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(CQuarnLoadMgrSep::AppendTrk(&wrk, 1, 0, 0), 0);
        for (LONGLONG t : c.times)
            Add(wrk, blk, 0xB0, t);
        ASSERT_EQ(CQuarnEditorUtil::ConvEvnt(blk, b.host, b.Track(1), b.Block(1, c.hostBlk), 0), 0);
        std::string written;
        SongEventRecord ev;
        for (POSITION e = b.doc.GetFirstEventPos(b.Track(1), b.Block(1, c.hostBlk)); e;) {
            ASSERT_TRUE(b.doc.GetNextEvent(b.Track(1), b.Block(1, c.hostBlk), e, ev));
            written += std::string(written.empty() ? "" : " ") + (ev.type == EventType::Note ? "N" : "C") +
                       std::to_string(ev.time);
        }
        EXPECT_EQ(written, c.written);
    }
    b.mgr.DeleteMpLock();
    b.doc.CloseUndoStep();
}

TEST(WriteBack, SeveralPartsShareTheirHostTrackWhichThenCarriesNoChannel)
{
    Bridge b({Trk(0, {Blk(Evs({Meta(0, 0x58, {4, 2, 24, 8})}))}), Trk(2, {Sel(Blk({Note(960, 60, 100, 480)}))})});
    ASSERT_EQ(b.Prepare(), 0);
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk), 0);
    // A layer part on the same host track, and one without notes.
    AddPart(wrk, b, 2, 5, 0x90, 240);
    AddPart(wrk, b, 3, 6, 0xB0, 0);

    CQuarnPosList out{10}, master{10};
    EXPECT_EQ(WriteBack(b, wrk, out, master), "blocks ") << "the first write replaces the selection";
    EXPECT_EQ(master.GetCount(), 1) << "a copy of the master track's event";
    TrackRecord rec;
    ASSERT_TRUE(b.doc.ReadTrackRecord(b.Track(1), rec));
    EXPECT_EQ(rec.channel, -1);
    // One new block for the host track (beside the selected one, which the
    // double left), spanning the work's material, with both parts' notes;
    // the part without notes wrote nothing.
    ASSERT_EQ(out.GetCount(), 1);
    ASSERT_EQ(b.doc.GetBlockCount(b.Track(1)), 2);
    const POSITION made = out.GetHead()->GetBlk();
    BlockRecord block;
    ASSERT_TRUE(b.doc.GetBlockInfo(b.Track(1), made, block));
    EXPECT_EQ(block.start, 0);
    EXPECT_GE(block.end, 1440);
    int notes = 0, controllers = 0;
    SongEventRecord ev;
    for (POSITION e = b.doc.GetFirstEventPos(b.Track(1), made); e;) {
        ASSERT_TRUE(b.doc.GetNextEvent(b.Track(1), made, e, ev));
        notes += ev.type == EventType::Note;
        controllers += ev.type == EventType::ControlChange && ev.channel == 6;
    }
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(controllers, 0);
}

TEST(WriteBack, TheChannelsOwnPartIsWrittenWithoutNotesAndOtherPartsWithoutNotesAreNot)
{
    // The selection is deleted before the write: whatever its own part holds
    // besides notes (the song's set-up, a pedal) must come back, also when a
    // separation laid every note on another part.
    struct Case {
        const char* name;
        bool notesMoved;
        int notes;
    };
    const Case cases[] = {
        {"the own part keeps its note", false, 2},
        {"its note went to another part", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({Trk(0, {Blk(Evs({Meta(0, 0x58, {4, 2, 24, 8})}))}),
                  Trk(2, {Sel(Blk(Evs({SysEx(0, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}),
                                       E(Note(960, 60, 100, 480)), E(Cc(1200, 64, 127))})))})});
        ASSERT_EQ(b.Prepare(), 0);
        CQuarnWrk wrk;
        ASSERT_EQ(b.Read(wrk), 0);
        CQuarnWrkBlk* own = wrk.Get(1)->Get(0);
        ASSERT_NE(own, nullptr);
        AddPart(wrk, b, 2, 5, 0x90, 240);
        if (c.notesMoved) {
            for (POSITION pos = own->GetEvntList()->GetHeadPosition(); pos;) {
                const POSITION at = pos;
                if (own->GetEvntList()->GetNext(pos)->GetStatus() == 0x90)
                    own->Remove(at);
            }
        }
        ASSERT_EQ(own->HaveNote(), c.notesMoved ? 0 : 1);
        // A later part with nothing but a controller stays out.
        AddPart(wrk, b, 3, 6, 0xB0, 0);

        CQuarnPosList out{10}, master{10};
        WriteBack(b, wrk, out, master);
        ASSERT_EQ(out.GetCount(), 1);
        const POSITION made = out.GetHead()->GetBlk();
        int notes = 0, systemOn = 0, pedal = 0, silentCc = 0;
        SongEventRecord ev;
        for (POSITION e = b.doc.GetFirstEventPos(b.Track(1), made); e;) {
            ASSERT_TRUE(b.doc.GetNextEvent(b.Track(1), made, e, ev));
            notes += ev.type == EventType::Note;
            systemOn += ev.type == EventType::SysEx && ev.size > 6 && ev.block[3] == 0x00 && ev.block[5] == 0x7E;
            pedal += ev.type == EventType::ControlChange && ev.channel == 2 && ev.data[0] == 64 && ev.data[1] == 127;
            silentCc += ev.type == EventType::ControlChange && ev.channel == 6;
        }
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(systemOn, 1);
        EXPECT_EQ(pedal, 1);
        EXPECT_EQ(silentCc, 0);
    }
}

// Every track the write-back has passed lets go of its events, written or
// left out (the master, the parts with a second block, a part without
// notes, the context read around the selection): nothing after it reads
// them. What it takes from the work as a whole is read before the first: a
// later part's new block on a host track of its own still spans the own
// part's note, written and let go of by then, and a holder of an event
// let go of is told (the sanitizer build sees a dangling one).
TEST(WriteBack, EachTrackLetsGoOfItsEventsOncePassedAndLaterBlocksStillSpanTheWholeWork)
{
    Bridge b({MasterTrack(), Trk(2, {Sel(Blk({Note(960, 60, 100, 480)}))}), Trk(4, {Blk({Note(0, 40, 100, 100)})})});
    ASSERT_EQ(b.Prepare(), 0);
    CQuarnWrk wrk;
    ASSERT_EQ(b.Read(wrk), 0);
    ASSERT_EQ(wrk.GetCount(), 2);
    CQuarnWrkBlk* own = wrk.Get(1)->Get(0);
    ASSERT_NE(own, nullptr);
    ASSERT_GT(own->GetCount(), 0);
    CQuarnWrkEvnt* ownFirst = own->Get(0);
    // A block the write-back never writes, the work's last note (engine
    // ticks 2400 to 2640).
    Add(wrk, CQuarnLoadMgrSep::AppendBlk(wrk.Get(1), 1), 0x90, 2400);
    // A layer on the third host track, its note linked to the own part's.
    CQuarnWrkTrk* layer = CQuarnLoadMgrSep::AppendTrk(&wrk, 2, 5, 0);
    layer->SetOrgTrkID(reinterpret_cast<ULONG_PTR>(b.Track(2)));
    CQuarnWrkEvnt* layerNote = Add(wrk, CQuarnLoadMgrSep::AppendBlk(layer, 0), 0x90, 240);
    layerNote->SetSeqWrkEvnt(ownFirst);
    AddPart(wrk, b, 3, 6, 0xB0, 0);
    CQuarnWrkTrk* context = CQuarnLoadMgrSep::AppendTrk(&wrk, 4, 2, 0);
    context->SetContext(true);
    Add(wrk, CQuarnLoadMgrSep::AppendBlk(context, 0), 0x90, 0);
    CQuarnPos holder(ownFirst, layerNote);

    CQuarnPosList out{10}, master{10};
    WriteBack(b, wrk, out, master);
    const std::vector<int> blocks = {1, 2, 1, 1, 1};
    ASSERT_EQ(wrk.GetCount(), static_cast<int>(blocks.size()));
    for (int t = 0; t < wrk.GetCount(); ++t) {
        SCOPED_TRACE(t);
        const CQuarnWrkTrk* trk = wrk.Get(t);
        ASSERT_EQ(trk->GetCount(), blocks[static_cast<size_t>(t)]) << "the blocks stay";
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList())
            EXPECT_EQ(blk->GetCount(), 0);
    }
    EXPECT_EQ(holder.GetWrkEvnt(), nullptr);
    EXPECT_EQ(holder.GetRefWrkEvnt(), nullptr);

    // The own part's note on its host track, the layer's on the third, in a
    // block made to span the whole work, to the end of the own part's last
    // note (host ticks, twice the engine's). The own part's second block,
    // never written, has a host block of its own.
    ASSERT_EQ(out.GetCount(), 3);
    const auto written = [&](int track) {
        std::string s;
        for (const CQuarnPos* p : out)
            if (p->GetTrk() == b.Track(track)) {
                BlockRecord block;
                EXPECT_TRUE(b.doc.GetBlockInfo(b.Track(track), p->GetBlk(), block));
                s += std::to_string(block.start) + ".." + std::to_string(block.end) + ":";
                SongEventRecord ev;
                for (POSITION e = b.doc.GetFirstEventPos(b.Track(track), p->GetBlk()); e;) {
                    EXPECT_TRUE(b.doc.GetNextEvent(b.Track(track), p->GetBlk(), e, ev));
                    if (ev.type == EventType::Note)
                        s += " N" + std::to_string(ev.time);
                }
            }
        return s;
    };
    EXPECT_EQ(written(1), "0..5280:0..5280: N960");
    EXPECT_EQ(written(2), "0..5280: N480");
}

TEST(WriteBack, TheTimeRangeCoversNotesToTheirEndAndLeavesOutOtherBlocksVoiceSets)
{
    CQuarnWrk wrk;
    LONGLONG start = 0, end = 0;
    EXPECT_EQ(CQuarnEditorUtil::GetWrkTimeRange(&wrk, &start, &end), 0);
    EXPECT_EQ(start, CQuarnWrk::kNoTime);
    EXPECT_EQ(end, -1);
    CQuarnWrkTrk* trk = CQuarnLoadMgrSep::AppendTrk(&wrk, 1, 0, 0);
    CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(trk, 0);
    blk->SetOutVceSet(0);
    Add(wrk, blk, 0x90, 100);
    Add(wrk, blk, 0xB0, 300);
    CQuarnWrkEvnt* foreign = Add(wrk, blk, 0xC0, 10);
    foreign->SetVceSet(1);
    foreign->SetVceOtherBlk(1);
    Add(wrk, blk, 0xB0, 2000)->SetVceSet(1);
    EXPECT_EQ(CQuarnEditorUtil::GetWrkTimeRange(&wrk, &start, &end), 0);
    EXPECT_EQ(start, 100);
    EXPECT_EQ(end, 2000);
    blk->SetOutVceSet(1);
    EXPECT_EQ(CQuarnEditorUtil::GetWrkTimeRange(&wrk, &start, &end), 0);
    EXPECT_EQ(start, 10) << "a block writing its voice set counts it";
    EXPECT_EQ(CQuarnEditorUtil::GetWrkTimeRange(nullptr, &start, &end), 1);
}

} // namespace
