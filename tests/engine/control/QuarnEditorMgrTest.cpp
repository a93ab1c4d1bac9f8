/*
 * Builds small songs in memory, selects blocks or events in them and checks what the editor
 * manager derives: times, selection codes, voice tables, free port and channel pairs, and edits
 * with their undo steps. Where a test reads times or tables, Prepare has to run after the
 * selection is made and before the getters; its argument is 1 for selected events, otherwise
 * blocks count. Song times are host ticks and the manager's times are half of them. View, port
 * names and messages are reached through static functions, so a test that depends on them sets
 * them first.
 */
#include "BridgeFixture.h"

#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnPrefSep.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace bridgetest;

namespace {

const std::vector<SongEventRecord> kMasterEvents = {};

SongTrack Master() { return Trk(0, {Blk(kMasterEvents)}); }

// Track 1 (channel 0): a controller at 100 and a note at 480 for 960 ticks.
// Track 2 (channel 1), block from 1920: a note at 0 for 100, a program at 200.
std::vector<SongTrack> TwoTracks()
{
    return {Master(), Trk(0, {Blk({Cc(100, 7, 90), Note(480, 60, 100, 960)})}),
            Trk(1, {Blk({Note(0, 62, 100, 100), Program(200, 5, 1)}, 1920)})};
}

// In host ticks, the controller at 100 is the first event (50) and the note at 480 the first
// note-on (240). That note ends at 480 + 960 = 1440 (720), but the program change at 1920 + 200 =
// 2120 is later and gives 1060, so events without a length count for the end too.
TEST(EditorMgrSelection, TimesOfABlockSelectionComeFromEveryEventOfItsBlocks)
{
    Bridge b(TwoTracks());
    b.SelectBlock(1);
    b.SelectBlock(2);
    EXPECT_EQ(b.Prepare(), 0);
    EXPECT_EQ(b.mgr.GetFirstNoteOnTime(), 240);
    EXPECT_EQ(b.mgr.GetFirstEventTime(), 50);
    EXPECT_EQ(b.mgr.GetLastEventTime(), 1060) << "the program change at 960 + 100";
    EXPECT_EQ(b.mgr.GetBlkPosList()->GetCount(), 2) << "every block but the master track's";
}

// The controller at 100 is not selected, so first event and first note-on are both 240. The end is
// the second note's, (1920 + 100) / 2 = 1010; the unselected program change behind it does not
// push it to 1060.
TEST(EditorMgrSelection, TimesOfAnEventSelectionComeFromTheSelectedEventsOnly)
{
    Bridge b(TwoTracks());
    b.SelectEvent(1, 0, 1); // the note at 480
    b.SelectEvent(2, 0, 0); // the note at 1920
    EXPECT_EQ(b.Prepare(1), 0);
    EXPECT_EQ(b.mgr.GetFirstNoteOnTime(), 240);
    EXPECT_EQ(b.mgr.GetFirstEventTime(), 240);
    EXPECT_EQ(b.mgr.GetLastEventTime(), 1010);
}

// The starting values tell a caller that nothing was found: kNoTime for the first note-on, and as
// the end -1 for blocks but 0 for events. An empty selection is no failure, since Prepare still
// returns 0.
TEST(EditorMgrSelection, EmptySelectionsKeepTheirStartingTimes)
{
    Bridge b(TwoTracks());
    EXPECT_EQ(b.Prepare(), 0);
    EXPECT_EQ(b.mgr.IsSelectBlk(), 0);
    EXPECT_EQ(b.mgr.GetFirstNoteOnTime(), CQuarnEditorMgr::kNoTime);
    EXPECT_EQ(b.mgr.GetLastEventTime(), -1);
    EXPECT_EQ(b.Prepare(1), 0);
    EXPECT_EQ(b.mgr.GetLastEventTime(), 0) << "an event selection starts its end at 0";

    Bridge onlyMaster({Master()});
    EXPECT_EQ(onlyMaster.mgr.SetBlkPosList(), 0);
    EXPECT_EQ(onlyMaster.mgr.GetBlkPosList()->GetCount(), 0);

    // A selection without notes: nothing is after the first note-on.
    Bridge noNotes({Master(), Trk(0, {Sel(Blk({Cc(0, 7, 90)}))})});
    EXPECT_EQ(noNotes.Prepare(), 0);
    EXPECT_EQ(noNotes.mgr.GetFirstNoteOnTime(), CQuarnEditorMgr::kNoTime);
}

// Converts every time but one value, as a host that cannot place it.
class TimeFailingView : public vxtest::QuarnViewDouble {
public:
    TimeFailingView(CPLIXManager* host, LONGLONG bad) : QuarnViewDouble(host), m_bad(bad) {}
    HRESULT TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                        DWORD toOption) override
    {
        // Compares the bare number whatever it stands for, so the same value fails as a start time
        // and as a length, while the other times of the song convert as usual.
        return time == m_bad ? E_FAIL : QuarnViewDouble::TimeConvert(time, fromFormat, fromOption, out, toFormat, toOption);
    }

private:
    LONGLONG m_bad;
};

TEST(EditorMgrSelection, ATimeThatCannotBeWorkedOutLeavesOnlyItselfAtItsStart)
{
    constexpr LONGLONG kBad = 777;
    struct Case {
        const char* name;
        std::vector<SongEventRecord> events;
        bool eventForm;
        LONGLONG firstNoteOn, firstEvent, lastEvent;
    };
    // In the first case the later note would end at (1000 + 100) / 2 = 550, yet the end stays at
    // -1: one bad length gives up the end of the whole selection. In the second the controller at
    // 100 would convert, but one bad start gives up both first times as well.
    const Case cases[] = {
        {"a note whose length cannot be converted: the end alone",
         {Cc(100, 7, 90), Note(480, 60, 100, kBad), Note(1000, 62, 100, 100)}, false, 240, 50, -1},
        {"an event whose time cannot be converted: every time",
         {Cc(100, 7, 90), Note(kBad, 60, 100, 10)}, false, CQuarnEditorMgr::kNoTime, CQuarnEditorMgr::kNoTime, -1},
        {"the same note selected as an event: the end starts at 0",
         {Cc(100, 7, 90), Note(480, 60, 100, kBad), Note(1000, 62, 100, 100)}, true, 240, 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({Master(), Trk(0, {Blk(c.events)})});
        if (c.eventForm)
            b.SelectEvent(1, 0, 1);
        else
            b.SelectBlock(1);
        // This view is handed over by address and is destroyed before b when the turn ends, so the
        // fixture's own view has to be put back before then.
        TimeFailingView view(b.host, kBad);
        view.setting = b.view.setting;
        CQuarnEditorUtil::SetView(&view);
        EXPECT_EQ(b.Prepare(c.eventForm ? 1 : 0), 1);
        EXPECT_EQ(b.mgr.GetFirstNoteOnTime(), c.firstNoteOn);
        EXPECT_EQ(b.mgr.GetFirstEventTime(), c.firstEvent);
        EXPECT_EQ(b.mgr.GetLastEventTime(), c.lastEvent);
        CQuarnEditorUtil::SetView(&b.view);
    }
}

// Codes 3 and 4 both stand for two tracks; 4 shows that the first track has a further block in the
// selection, which a count of tracks alone would not tell.
TEST(EditorMgrSelection, SelectionCodesTellOneTrackFromSeveral)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> blocks; // track, block
        int code;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one block", {{1, 0}}, 1},
        {"two blocks of one track", {{1, 0}, {1, 1}}, 2},
        {"A then B", {{1, 0}, {2, 0}}, 3},
        {"A, B, A", {{1, 0}, {2, 0}, {1, 1}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({Master(), Trk(0, {Blk({Note(0, 60, 90, 10)}), Blk({Note(0, 62, 90, 10)}, 960)}),
                  Trk(1, {Blk({Note(0, 64, 90, 10, 1)})})});
        for (auto [t, blk] : c.blocks)
            b.SelectBlock(t, blk);
        b.Prepare();
        EXPECT_EQ(b.mgr.IsSelectBlk(), c.code);
    }
}

TEST(EditorMgrSelection, TrackQueriesFollowTheSelectionOrder)
{
    Bridge b({Master(), Trk(0, {Blk({Note(0, 60, 90, 10)})}), Trk(1, {Blk({Note(0, 62, 90, 10, 1)})}),
              Trk(2, {Blk({Note(0, 64, 90, 10, 2)})})});
    // Track 2 is selected first so that selection order and track order differ. Estimates are
    // places in the selection counted from 1, so track 2 gets 1 and track 1 gets 2, while 0 is
    // left for a track that is not selected.
    b.SelectBlock(2);
    b.SelectBlock(1);
    b.Prepare();
    int estimate = -1;
    EXPECT_EQ(b.mgr.EstimateTrkNo(b.Track(2), &estimate), 0);
    EXPECT_EQ(estimate, 1) << "the first entry of the selection";
    EXPECT_EQ(b.mgr.EstimateTrkNo(b.Track(1), &estimate), 0);
    EXPECT_EQ(estimate, 2);
    EXPECT_EQ(b.mgr.EstimateTrkNo(b.Track(3), &estimate), 1);
    EXPECT_EQ(estimate, 0);
    POSITION blk = nullptr;
    EXPECT_EQ(b.mgr.GetSelBlkID(b.Track(1), &blk), 0);
    EXPECT_EQ(blk, b.Block(1));
    EXPECT_EQ(b.mgr.GetSelBlkID(b.Track(3), &blk), 1);

    // Ascending host track number, never past the caller's room.
    POSITION trks[2] = {};
    int numbers[2] = {};
    EXPECT_EQ(b.mgr.GetSelTrk(trks, numbers, 2), 2);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], 2);
    EXPECT_EQ(b.mgr.GetSelTrk(trks, numbers, 1), 1);
}

// --- Channel tables ---

std::vector<SongTrack> TableSong()
{
    // A table entry reads port/channel(program, bank MSB, bank LSB). Controllers 0 and 32 carry
    // the two bank halves and take effect with the next program change: channel 0 stays at (5,1,0)
    // because bank 2 at tick 20 meets no program before the note at 100. On channel 3 the LSB 4
    // comes before program 30, giving (30,0,4).
    return {
        Master(),
        // Fixed channel 0: bank 1 before the program 5, bank 2 after it.
        Trk(0, {Blk({Cc(0, 0, 1), Program(10, 5), Cc(20, 0, 2), Note(100, 60, 90, 10), Program(200, 9)})}),
        // No fixed channel: channels 2 and 3 with their own voices.
        Trk(kNoCh, {Blk({Program(0, 20, 2), Cc(0, 32, 4, 3), Program(10, 30, 3), Note(300, 60, 90, 10, 2),
                         Note(310, 62, 90, 10, 3), Program(400, 40, 2)})}),
        // Muted, channel 4.
        Trk(4, {Blk({Program(0, 7, 4), Note(100, 50, 90, 10, 4)})}, 0, true),
    };
}

TEST(EditorMgrTables, TheThreeTablesOfABlockSelection)
{
    Bridge b(TableSong());
    b.SelectBlock(1);
    b.SelectBlock(2);
    EXPECT_EQ(b.Prepare(), 0);
    // The first note-on is at 50: the voices set before it count, the
    // program changes after it do not; a muted track gives its pair only.
    EXPECT_EQ(Table(b.mgr.GetClientArrayCh()), "0/0(5,1,0) 0/2(20,0,0) 0/3(30,0,4) 0/4(0,0,0) ");
    EXPECT_EQ(Table(b.mgr.GetOrigiArrayCh()), "0/0(5,1,0) 0/2(20,0,0) 0/3(30,0,4) ");
    EXPECT_EQ(Table(b.mgr.GetUsedArrayCh()), "0/0(5,1,0) 0/2(20,0,0) 0/3(30,0,4) ");
}

TEST(EditorMgrTables, SeparationModesDecideAboutMutedTracksAndTheClientTable)
{
    Bridge b(TableSong());
    // Only track 1 has a selected block, yet the client table below also lists channels 2 and 3 of
    // the other track: it covers the song, while the used table covers the selection.
    b.SelectBlock(1);
    b.pref.GetSetting()->SetInitSep(2);
    EXPECT_EQ(b.Prepare(), 0);
    EXPECT_EQ(Table(b.mgr.GetClientArrayCh()), "0/0(5,1,0) 0/2(20,0,0) 0/3(30,0,4) ") << "muted track left out";

    b.pref.GetSetting()->SetInitSep(0);
    EXPECT_EQ(b.Prepare(), 1) << "no client table to take voices from";
    EXPECT_EQ(Table(b.mgr.GetClientArrayCh()), "");
    EXPECT_EQ(Table(b.mgr.GetUsedArrayCh()), "0/0(0,0,0) ");
}

// The used table holds only the selected note's channel, 3. Its voice (30,0,4) comes from a bank
// and a program message that are not selected themselves, so the voice search reaches beyond the
// selection.
TEST(EditorMgrTables, AnEventSelectionUsesTheChannelsOfItsNotes)
{
    Bridge b(TableSong());
    b.SelectEvent(2, 0, 0); // a program change: no channel used
    b.SelectEvent(2, 0, 4); // the note on channel 3
    EXPECT_EQ(b.Prepare(1), 0);
    EXPECT_EQ(Table(b.mgr.GetUsedArrayCh()), "0/3(30,0,4) ");
    EXPECT_EQ(Table(b.mgr.GetOrigiArrayCh()), "0/2(20,0,0) 0/3(30,0,4) ");
}

// The upper half of the part byte is the port address and the lower half the channel, so 0x11 is
// 1/1 although the track itself plays on the first port. Parameters 1, 2 and 3 are bank MSB, bank
// LSB and program: 8 and 3 sent to part 0x11 give (0,8,3). The message with 0x12 as its second
// byte counts like those with 0x10.
TEST(EditorMgrTables, XgPartMessagesSetTheVoiceOfTheirOwnPart)
{
    const std::vector<std::string> ports = {"Synth A", "Synth B"};
    auto xg8 = [](BYTE part, BYTE param, BYTE value) { return XgPart(0, part, param, value); };
    Bridge b({Master(),
              Trk(kNoCh,
                  {Blk(Evs({xg8(0x01, 0x03, 40), xg8(0x11, 0x01, 8), SysEx(0, {0x43, 0x12, 0x4C, 0x08, 0x11, 0x02, 3, 0xF7}),
                            // ignored: nine bytes, and eight without the end mark
                            SysEx(0, {0x43, 0x10, 0x4C, 0x08, 0x01, 0x03, 50, 0xF7, 0}),
                            SysEx(0, {0x43, 0x10, 0x4C, 0x08, 0x01, 0x03, 51, 0x00}), E(Note(100, 60, 90, 10, 1))}))},
                  1)},
             ports);
    // The port records give Synth A address 0 and Synth B address 1.
    const CExStringList names = {"Synth A", "Synth B"};
    const DWORD ids[] = {1, 2};
    ASSERT_EQ(CQuarnEditorUtil::ResetPortName(&names, ids, 2), 0);
    b.SelectBlock(1);
    EXPECT_EQ(b.Prepare(), 0);
    EXPECT_EQ(Table(b.mgr.GetClientArrayCh()), "0/1(40,0,0) 1/1(0,8,3) ");
}

// Channels 0 to 12 make 13 pairs. The 1 from Prepare is a report and not a sign of an empty table,
// as all 13 entries stay readable.
TEST(EditorMgrTables, MoreThanTwelveUsedPairsAreReportedAndKept)
{
    std::vector<SongEventRecord> notes;
    for (DWORD ch = 0; ch < 13; ++ch)
        notes.push_back(Note(0, 60, 90, 10, ch));
    Bridge b({Master(), Trk(kNoCh, {Sel(Blk(notes))})});
    EXPECT_EQ(b.Prepare(), 1);
    EXPECT_EQ(b.mgr.GetUsedArrayCh()->GetOrigiChNum(), 13);
}

// --- Free ports and channels ---

TEST(EditorMgrPorts, AFreeChannelIsNeverTheDrumChannel)
{
    // Port numbers 1 and 2 are port indexes 0 and 1. On index 1 every
    // channel but index 9 is used; on index 0 channel 0 only by a muted track.
    std::vector<SongTrack> tracks = {Master(), Trk(0, {Blk({Note(0, 60, 90, 10)})}, 1, true)};
    // Leaving out index 9 keeps one channel of this port unused, so a search that accepted the
    // drum channel would stop at 1/9 instead of going on to port 0.
    for (LONG ch = 0; ch < 16; ++ch)
        if (ch != 9)
            tracks.push_back(Trk(ch, {Blk({Note(0, 60, 90, 10, static_cast<DWORD>(ch))})}, 2));
    Bridge b(tracks, {"Out A", "Out B"});
    CQuarnPrefSep sep;
    // The port is read as the start of the search and overwritten with the result, which is why it
    // is set to 1 again before each further call. The 99 shows that the channel is really written.
    DWORD port = 1, ch = 99;
    EXPECT_EQ(b.mgr.GetEmptyPortCh(&sep, 2, &port, &ch), 1);
    EXPECT_EQ(port, 0u);
    EXPECT_EQ(ch, 1u) << "channel 0 of port 0 is a muted track's";
    port = 1;
    EXPECT_EQ(b.mgr.GetEmptyPortCh2(&sep, 2, &port, &ch), 1);
    EXPECT_EQ(ch, 0u) << "the second form passes over muted tracks";

    // What the separation already gives out is taken too.
    sep.SetGen(1);
    sep.SetPort(0, 0);
    sep.SetCh(0, 0);
    port = 1;
    EXPECT_EQ(b.mgr.GetEmptyPortCh2(&sep, 2, &port, &ch), 1);
    EXPECT_EQ(ch, 1u);

    port = 1;
    ch = 99;
    EXPECT_EQ(b.mgr.GetEmptyPortCh(&sep, 1, &port, &ch), 1) << "port 0 is still looked at";
    port = 1;
    // With 0 as the second argument the search does not get to port 0, where channel 1 is free. In
    // these calls 1 means found and 0 means nothing found, the reverse of the calls that return 0
    // for success.
    EXPECT_EQ(b.mgr.GetEmptyPortCh(&sep, 0, &port, &ch), 0) << "only the full port";
}

TEST(EditorMgrPorts, AWalkThatFailsCountsAsUsed)
{
    // Without a host nothing can be looked up, and answering used keeps a caller from giving out a
    // pair that may be taken.
    EXPECT_EQ(CQuarnEditorUtil::UsedPortCh(nullptr, 0, 0), 1);
    EXPECT_EQ(CQuarnEditorUtil::UsedPortCh2(nullptr, 0, 0), 1);
    Bridge b({Master(), Trk(3, {Blk({Note(0, 60, 90, 10, 3)})}, 0, true), Trk(4, {})});
    EXPECT_EQ(CQuarnEditorUtil::UsedPortCh(b.host, 0, 3), 1);
    EXPECT_EQ(CQuarnEditorUtil::UsedPortCh2(b.host, 0, 3), 0) << "muted";
    EXPECT_EQ(CQuarnEditorUtil::UsedPortCh(b.host, 0, 4), 0) << "a track without blocks";
    EXPECT_EQ(CQuarnEditorUtil::UsedPortCh(b.host, 0, 0), 0) << "the master track does not count";
}

TEST(EditorMgrPorts, TheSongsPairsReadInOneWalkAnswerAsEachPairDoesAlone)
{
    // On port numbers 1 and 2: a muted track; a track without blocks before
    // one with a block on the same pair; a track without blocks alone; a
    // track whose events carry their own channel; a track on channel 0.
    const auto notes = [](DWORD ch) { return std::vector<SongBlock>{Blk({Note(0, 60, 90, 10, ch)})}; };
    Bridge b({Master(), Trk(3, notes(3), 1, true), Trk(4, {}, 2), Trk(4, notes(4), 2), Trk(5, {}, 1),
              Trk(kNoCh, notes(6), 1), Trk(0, notes(0), 2)},
             {"Out A", "Out B"});
    // The functions that ask for one pair are the yardstick, with and without muted tracks. The
    // loops go on to port 3 and channel 16, beyond the song's two ports and the sixteen channels,
    // so questions out of range have to agree as well.
    for (const bool skipMuted : {false, true}) {
        const CQuarnEditorUtil::UsedPairs pairs(b.host, skipMuted);
        int used = 0;
        for (DWORD port = 0; port < 4; ++port)
            for (DWORD ch = 0; ch < 17; ++ch) {
                SCOPED_TRACE(std::to_string(skipMuted) + " " + std::to_string(port) + "/" + std::to_string(ch));
                const int alone = skipMuted ? CQuarnEditorUtil::UsedPortCh2(b.host, port, ch)
                                            : CQuarnEditorUtil::UsedPortCh(b.host, port, ch);
                EXPECT_EQ(pairs.Used(port, ch), alone == 1);
                // Each single answer is 0 or 1, so the sum counts the used pairs: 0/3, 1/4 and 1/0
                // make three, and skipping muted tracks drops 0/3. The track without a fixed
                // channel adds nothing for its events on channel 6.
                used += alone;
            }
        EXPECT_EQ(used, skipMuted ? 2 : 3) << "the muted track's pair, the pair with a block, channel 0";
    }
    const CQuarnEditorUtil::UsedPairs none(nullptr, false);
    EXPECT_TRUE(none.Used(0, 0)) << "a walk that fails";
    EXPECT_TRUE(none.Used(7, 15));
}

TEST(EditorMgrPorts, EachTrackOfOneWalkGetsItsOwnPortAndEachUnknownPortItsWarning)
{
    // Port identifiers 1 to 3 are port numbers 0 to 2, listed out of the
    // tracks' order; identifier 9 is listed nowhere and stands for port 0,
    // with a warning each time a track asks for it.
    const auto notes = [](DWORD ch) { return std::vector<SongBlock>{Blk({Note(0, 60, 90, 10, ch)})}; };
    Bridge b({Master(), Trk(0, notes(0), 3), Trk(1, notes(1), 9), Trk(2, notes(2), 2), Trk(3, notes(3), 9),
              Trk(4, notes(4), 1)},
             {"Out A", "Out B", "Out C"});
    // Messages are kept outside the manager and the song, so older ones are cleared to make the
    // count below that of this one walk.
    CQuarnErr::Clear();
    const CQuarnEditorUtil::UsedPairs pairs(b.host, false);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 2) << "one warning for each track on the unknown port";
    EXPECT_EQ(CQuarnErr::IsError(), 0);
    // In track order, identifier 3 gives port 2, 9 falls back to 0, 2 gives 1, 9 gives 0 again and
    // 1 gives 0. A port carried over from the track before would show: channel 3 would then stand
    // on port 1.
    const std::vector<std::pair<DWORD, DWORD>> used = {{2, 0}, {0, 1}, {1, 2}, {0, 3}, {0, 4}};
    for (DWORD port = 0; port < 4; ++port)
        for (DWORD ch = 0; ch < 6; ++ch) {
            SCOPED_TRACE(std::to_string(port) + "/" + std::to_string(ch));
            const bool expected = std::find(used.begin(), used.end(), std::make_pair(port, ch)) != used.end();
            EXPECT_EQ(pairs.Used(port, ch), expected);
        }
}

// --- Edits of the song ---

TEST(EditorMgrLock, OneAutoArticulationStepAtATime)
{
    Bridge b(TwoTracks());
    b.SelectEvent(1, 0, 0);
    b.Prepare(1);
    const int steps = b.doc.GetUndoCount();
    EXPECT_EQ(b.mgr.CreateMpLock(1), S_OK);
    CQuarnMpLock* first = b.mgr.GetMpLock();
    // Locks do not nest: the refused call leaves the first one in force, so a single DeleteMpLock
    // closes the step and the next has nothing to close.
    EXPECT_EQ(b.mgr.CreateMpLock(1), E_UNEXPECTED);
    EXPECT_EQ(b.mgr.GetMpLock(), first) << "the first lock is kept";
    EXPECT_EQ(b.mgr.GetMpLockWR(), 1);
    EXPECT_EQ(b.mgr.DeleteSelectEvent(), 0);
    EXPECT_EQ(b.mgr.DeleteMpLock(), S_OK);
    EXPECT_EQ(b.mgr.DeleteMpLock(), E_UNEXPECTED);
    EXPECT_EQ(b.doc.GetUndoCount(), steps + 1);
    std::string name;
    EXPECT_TRUE(b.doc.GetUndoName(name));
    EXPECT_EQ(name, "Auto Articulation");
    EXPECT_EQ(b.doc.GetEventCount(b.Track(1), b.Block(1)), 1);

    // A plain edit opens no step.
    EXPECT_EQ(b.mgr.CreateMpLock(0), S_OK);
    EXPECT_EQ(b.mgr.GetMpLockWR(), 0);
    EXPECT_EQ(b.mgr.DeleteMpLock(), S_OK);
    EXPECT_EQ(b.doc.GetUndoCount(), steps + 1);

    CQuarnEditorMgr noHost;
    EXPECT_EQ(noHost.CreateMpLock(1), E_FAIL);
    EXPECT_EQ(noHost.DeleteMpLock(), E_FAIL);
}

TEST(EditorMgrLock, RecordedOutputIsDeletedLastFirst)
{
    Bridge b({Master(), Trk(0, {Blk({Note(0, 60, 90, 10), Note(10, 62, 90, 10)}), Blk({Note(0, 64, 90, 10)}, 960)})});
    const POSITION trk = b.Track(1);
    b.mgr.AddOutEvnt(trk, b.Block(1, 1), nullptr);
    b.mgr.AddOutEvnt(trk, b.Block(1, 0), b.Event(1, 0, 1));
    EXPECT_EQ(b.mgr.IsOutTrkID(trk), b.Block(1, 1));
    EXPECT_EQ(b.mgr.IsOutTrkID(b.Track(0)), nullptr);
    ASSERT_EQ(b.mgr.CreateMpLock(1), S_OK);
    // Going backwards takes the single event out first and the whole block at 960 after it. In
    // this order an event recorded after its own block would still be found, since the block is
    // not yet gone.
    EXPECT_EQ(b.mgr.DeleteOutEvnt(b.host), 0);
    b.mgr.DeleteMpLock();
    EXPECT_EQ(b.doc.GetBlockCount(trk), 1) << "a block entry takes its block with it";
    EXPECT_EQ(b.doc.GetEventCount(trk, b.Block(1, 0)), 1);
    EXPECT_EQ(b.mgr.GetOutEvntList()->GetCount(), 2) << "the list is not emptied";
}

TEST(EditorMgrLock, EventsGetTheirTracksChannelBack)
{
    Bridge b({Master(), Trk(3, {Sel(Blk({Note(0, 60, 90, 10, 0), Cc(5, 7, 90, 1)}))}),
              Trk(5, {Blk({Note(0, 60, 90, 10, 0)})})});
    ASSERT_EQ(b.mgr.CreateMpLock(1), S_OK);
    EXPECT_EQ(b.mgr.SetEvntChBlkSel(), 0);
    b.mgr.DeleteMpLock();
    SongEventRecord rec;
    ASSERT_TRUE(b.doc.GetEvent(b.Track(1), b.Block(1), b.Event(1, 0, 1), rec));
    EXPECT_EQ(rec.channel, 3u);
    ASSERT_TRUE(b.doc.GetEvent(b.Track(2), b.Block(2), b.Event(2, 0, 0), rec));
    EXPECT_EQ(rec.channel, 0u) << "a track without a selected block is left";
}

} // namespace

namespace {

// If every event is on channel 3 already, no undo step may appear. Otherwise all four are on 3
// afterwards and exactly one step is added, so that a single undo brings back the old channels,
// such as 0, 3, 7, 3.
TEST(EditorMgrLock, OnlyEventsOffTheTracksChannelAreWrittenAndUndone)
{
    // Track 1 plays on channel 3; its selected block holds events on 3 and
    // off it in every order, so that one already on the channel, wherever
    // it stands, neither stops the others nor is changed itself.
    struct Case {
        const char* name;
        std::vector<DWORD> channels; // of a note at 0, a controller at 5, a note at 10, a program at 20
    };
    const Case cases[] = {
        {"every event on the channel", {3, 3, 3, 3}},
        {"every event off it", {0, 1, 15, 2}},
        {"the first on it, the others off", {3, 0, 1, 2}},
        {"the last off it", {3, 3, 3, 9}},
        {"on and off by turns", {0, 3, 7, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SongEventRecord> events = {Note(0, 60, 90, 10, c.channels[0]), Cc(5, 7, 90, c.channels[1]),
                                                     Note(10, 62, 80, 10, c.channels[2]),
                                                     Program(20, 5, c.channels[3])};
        Bridge b({Master(), Trk(3, {Sel(Blk(events, 480))})});
        // Positions are noted before the edit because deleting and inserting events anew could
        // give the right channels at new positions, and whoever holds an old position would lose
        // the event.
        std::vector<POSITION> before;
        for (int i = 0; i < 4; ++i)
            before.push_back(b.Event(1, 0, i));
        const int steps = b.doc.GetUndoCount();
        ASSERT_EQ(b.mgr.CreateMpLock(1), S_OK);
        EXPECT_EQ(b.mgr.SetEvntChBlkSel(), 0);
        b.mgr.DeleteMpLock();
        ASSERT_EQ(b.doc.GetEventCount(b.Track(1), b.Block(1)), 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b.Event(1, 0, i), before[i]) << "no event moves";
            SongEventRecord rec;
            ASSERT_TRUE(b.doc.GetEvent(b.Track(1), b.Block(1), b.Event(1, 0, i), rec));
            EXPECT_EQ(rec.channel, 3u);
            // Times are relative to the block: it starts at 480, yet the note at 10 still reads
            // 10.
            EXPECT_EQ(rec.time, events[i].time);
            EXPECT_EQ(rec.type, events[i].type);
            EXPECT_EQ(rec.data[0], events[i].data[0]);
            EXPECT_EQ(rec.data[1], events[i].data[1]);
            EXPECT_EQ(rec.length, events[i].length);
        }
        if (std::count(c.channels.begin(), c.channels.end(), 3u) == 4) {
            EXPECT_EQ(b.doc.GetUndoCount(), steps) << "nothing written, nothing to undo";
            continue;
        }
        // This has to hold before Undo is called, since without a step of its own the edit would
        // leave Undo to take back an older one or to find none.
        ASSERT_EQ(b.doc.GetUndoCount(), steps + 1);
        ASSERT_TRUE(b.doc.Undo());
        for (int i = 0; i < 4; ++i) {
            SongEventRecord rec;
            ASSERT_TRUE(b.doc.GetEvent(b.Track(1), b.Block(1), b.Event(1, 0, i), rec));
            EXPECT_EQ(rec.channel, c.channels[i]) << "undone, event " << i;
        }
    }
}

} // namespace

namespace {

TEST(EditorMgrLock, EventsOnTheChannelAreStillWrittenWhereWritingIsRefused)
{
    // Without an edit open for writing the song refuses every write: the
    // first event, on the channel or not, stops the walk with the refusal,
    // also where every event is on the channel.
    struct Case {
        const char* name;
        int lockMode; // -1 for no lock
        DWORD firstChannel;
    };
    const Case cases[] = {
        {"no edit, on the channel", -1, 3},
        {"no edit, off it", -1, 0},
        {"an edit for reading, on the channel", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b({Master(), Trk(3, {Sel(Blk({Note(0, 60, 90, 10, c.firstChannel), Cc(5, 7, 90, 3)}))})});
        if (c.lockMode >= 0)
            ASSERT_EQ(b.mgr.CreateMpLock(c.lockMode), S_OK);
        // An event already on the channel must not hide the refusal: if it were simply skipped,
        // the first and third cases would return 0 although the song cannot be written.
        EXPECT_EQ(b.mgr.SetEvntChBlkSel(), 1);
        if (c.lockMode >= 0)
            b.mgr.DeleteMpLock();
        SongEventRecord rec;
        ASSERT_TRUE(b.doc.GetEvent(b.Track(1), b.Block(1), b.Event(1, 0, 0), rec));
        EXPECT_EQ(rec.channel, c.firstChannel) << "refused";
    }

    // A link to the track's own block: its events are on the channel, yet
    // the song refuses a write through the link, as always.
    Bridge b({Master(), Trk(3, {Sel(Blk({Note(0, 60, 90, 10, 3)}))})});
    auto link = std::make_unique<CBlock>(&b.doc);
    BlockRecord rec;
    rec.kind = BlockKind::Link;
    rec.start = 960;
    rec.end = 1920;
    rec.linkTrack = b.Track(1);
    rec.linkBlock = b.Block(1);
    link->SetInfo(rec, FALSE);
    ASSERT_NE(b.doc.GetTrackList().GetAt(b.Track(1))->InsertBlock(link), nullptr);
    // This time an edit for writing is open and the note of the selected block is on channel 3
    // already, so the refusal can come only from the link.
    ASSERT_EQ(b.mgr.CreateMpLock(1), S_OK);
    EXPECT_EQ(b.mgr.SetEvntChBlkSel(), 1);
    b.mgr.DeleteMpLock();
}

} // namespace
