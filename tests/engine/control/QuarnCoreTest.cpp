/*
 * Checks how the conversion core and the CQuarnCoreMN around it report errors, hand out port and
 * channel pairs and read names, using a small song or a null host where no song is needed. The
 * assignment tests set the separation mode on the core's preferences, call the reset, then read
 * the pairs back from those preferences or from the tracks of the mid work. The error messages,
 * the dialog factory and the interaction object are static state that outlives one core, so a test
 * sets or clears them before it relies on them. For the assignment calls 0 means success, while
 * ResetStrList answers 1 for a file it could read.
 */
#include "BridgeFixture.h"

#include "engine/control/QuarnCoreMN.h"
#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/work/QuarnErr.h"
#include "support/ChSettingFixture.h"
#include "support/QuarnInteractionDouble.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

using namespace bridgetest;

namespace {

namespace fs = std::filesystem;

// Gives the message list in a form that compares directly with a vector of strings. The list is
// narrower than GetMsgCount: after two reports the count is 3, yet the list holds just the one
// detail line.
std::vector<std::string> DetailMessages()
{
    CExStringList lines;
    CQuarnErr::GetMsgStrList(&lines);
    return {lines.begin(), lines.end()};
}

TEST(QuarnCore, TheErrorReportPostsItsLinesAndTheBoxSilencesTheDialogForOneStep)
{
    CQuarnCore core(nullptr);
    std::vector<std::string> shown;
    bool tick = false;
    // The factory runs for each dialog that is really shown, so the size of shown counts dialogs
    // and not calls to DispErrMsg. The second callback plays the user, who ticks the box once tick
    // is set.
    CQuarnErr::SetDlgFactory([&] {
        return std::make_unique<CQuarnErrDlgText>([&](const std::string& t) { shown.push_back(t); },
                                                  [&](CQuarnErrDlg& dlg) {
                                                      if (tick)
                                                          dlg.OnChkDisp(TRUE);
                                                  });
    });
    // The counts below are absolute, so messages left by earlier work in the same process have to
    // go first.
    CQuarnErr::Clear();

    core.DispErrMsg("content", "Func", "", 1);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 1) << "no detail, no event line";
    // A report with a detail adds two messages, its own and the event line, which takes the count
    // from 1 to 3.
    core.DispErrMsg("content", "Func", "detail", 1);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 3);
    EXPECT_EQ(DetailMessages(), (std::vector<std::string>{"detail"})) << "the event line";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("ｸﾗｽ名 : CQuarnCore"), std::string::npos) << shown[1];

    // The first of these two calls still opens its dialog, and the box is ticked while it is open.
    // The second is held back, so shown grows from 2 to 3, and ReLink then lifts the silence.
    tick = true;
    core.DispErrMsg("content", "Func", "detail", 0);
    core.DispErrMsg("content", "Func", "detail", 0);
    EXPECT_EQ(shown.size(), 3u) << "the ticked box hides the next one";
    core.ReLink();
    core.DispErrMsg("content", "Func", "detail", 0);
    EXPECT_EQ(shown.size(), 4u) << "a new step shows it again";
}

TEST(QuarnCore, TheSeparationOutputsFollowTheSeparationMode)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})}, {"Port A", "Port B"});
    CQuarnCore core(b.host);
    const CExStringList names = {"Port A", "Port B"};
    const DWORD ids[] = {1, 2};
    DWORD ports[12], chs[12];
    for (int i = 0; i < 12; ++i) {
        // Ports are passed as identifiers and stored as port numbers. Identifier 2 stands second
        // in ids, so it is stored as 1, while channels go through unchanged: output 11 gets 11 + 3
        // = 14.
        ports[i] = 2;
        chs[i] = static_cast<DWORD>(i + 3);
    }
    CQuarnPrefSep* sep = core.GetPref()->GetSep();
    core.GetPref()->GetSetting()->SetInitSep(0);
    ASSERT_EQ(core.ResetPrefSep(&names, ids, 2, ports, chs), 0);
    EXPECT_EQ(sep->GetGen(), 12);
    EXPECT_EQ(sep->GetPort(11), 1u) << "the port number of identifier 2";
    EXPECT_EQ(sep->GetCh(11), 14u);

    // A mode that gives no assignment answers 1 and also wipes the pairs of the mode 0 run, so
    // port 1 and channel 14 must not survive in output 11.
    core.GetPref()->GetSetting()->SetInitSep(3);
    EXPECT_EQ(core.ResetPrefSep(&names, ids, 2, ports, chs), 1);
    for (BYTE i = 0; i < 12; ++i) {
        EXPECT_EQ(sep->GetPort(i), 0u);
        EXPECT_EQ(sep->GetCh(i), 0u);
    }
    EXPECT_EQ(core.ResetPrefSep(nullptr, ids, 2, ports, chs), 1);
}

TEST(QuarnCore, SeparationModeOneCountsAMutedTracksPairAsUsedAndModeTwoDoesNot)
{
    // Output 0 takes the first track's pair (port 0, channel 5); each further
    // output the next free pair from channel 0 of that port up. Channel 0 is
    // held by the outputs not yet given (0/0); channel 1 only by a muted track.
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(1, {Blk({Note(0, 60, 90, 10, 1)})}, 1, true)},
             {"Port A", "Port B"});
    CQuarnCore core(b.host);
    const CExStringList names = {"Port A", "Port B"};
    const DWORD ids[] = {1, 2};
    std::array<DWORD, 12> ports, chs;
    ports.fill(1); // identifier 1: port 0
    chs.fill(5);
    struct Case {
        int mode;
        DWORD ch1, ch2;
    };
    // In mode 1 channels 0 and 1 are both taken, so outputs 1 and 2 get 2 and 3. In mode 2 the
    // muted track's channel 1 is free and they get 1 and 2. Both rounds share one core, so the
    // second also needs the outputs back at 0/0 before pairs are given out: otherwise channel 0
    // would be free for output 1.
    for (const Case c : {Case{1, 2, 3}, Case{2, 1, 2}}) {
        SCOPED_TRACE(c.mode);
        core.GetPref()->GetSetting()->SetInitSep(c.mode);
        ASSERT_EQ(core.ResetPrefSep(&names, ids, 2, ports.data(), chs.data()), 0);
        const CQuarnPrefSep* sep = core.GetPref()->GetSep();
        EXPECT_EQ(sep->GetCh(0), 5u);
        for (BYTE i = 0; i < 3; ++i)
            EXPECT_EQ(sep->GetPort(i), 0u) << int(i);
        EXPECT_EQ(sep->GetCh(1), c.ch1);
        EXPECT_EQ(sep->GetCh(2), c.ch2);
    }
}

TEST(QuarnCore, ThePartAssignmentStartsByTheSeparationMode)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(6, {Blk({Note(0, 60, 100, 10, 6)})}, 2)}, {"A", "B"});
    CQuarnCore core(b.host);
    CQuarnWrk* mid = core.GetMidWrk();
    // AppendTrk takes the channel before the port, so each track starts with channel -2 and port
    // -1. Neither is a real value, which shows later whether a call has written the track.
    CQuarnLoadMgrSep::AppendBlk(CQuarnLoadMgrSep::AppendTrk(mid, 0, static_cast<DWORD>(-2), static_cast<DWORD>(-1)), 0);
    CQuarnWrkBlk* own = CQuarnLoadMgrSep::AppendBlk(
        CQuarnLoadMgrSep::AppendTrk(mid, 1, static_cast<DWORD>(-2), static_cast<DWORD>(-1)), 0);
    // Ties the block to the second song track, which is where mode 1 finds the pair it expects:
    // identifier 2 becomes port 1, with channel 6. The layer block has no such position and needs
    // a free pair.
    own->SetPos(0, b.Track(1), b.Block(1));
    CQuarnWrkBlk* layer = CQuarnLoadMgrSep::AppendBlk(
        CQuarnLoadMgrSep::AppendTrk(mid, 2, static_cast<DWORD>(-2), static_cast<DWORD>(-1)), 0);
    auto part = std::make_unique<CQuarnPasnData>(core.GetPasn());
    // Order matters here: the first block is the part's own and those after it are its layers,
    // which mode 0 treats differently.
    part->AddTail(own);
    part->AddTail(layer);
    core.GetPasn()->AddTail(std::move(part));
    CQuarnPrefSetting* s = core.GetPref()->GetSetting();

    s->SetInitSep(0);
    EXPECT_EQ(core.ResetPasnData(2, 1, 3, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(mid->Get(2)->GetCh(), 3u) << "every layer on the given pair";
    EXPECT_EQ(mid->Get(1)->GetCh(), static_cast<DWORD>(-2)) << "the part's own block stays";

    s->SetInitSep(1);
    EXPECT_EQ(core.ResetPasnData(2, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(mid->Get(1)->GetPort(), 1u) << "without tables: the song track's pair";
    EXPECT_EQ(mid->Get(1)->GetCh(), 6u);
    EXPECT_EQ(mid->Get(2)->GetPort(), 0u) << "and a free pair for the layer";
    EXPECT_EQ(mid->Get(2)->GetCh(), 0u);

    s->SetInitSep(4);
    EXPECT_EQ(core.ResetPasnData(2, 0, 0, nullptr, nullptr, nullptr, nullptr), 1);
    // The lookup goes by track and block index. Tracks 1 and 2 lead to the same part, while track
    // 0 is in no part, so the call answers 1 and resets found to null instead of leaving the
    // earlier result.
    CQuarnPasnData* found = nullptr;
    EXPECT_EQ(core.GetPasnData(1, 0, &found), 0);
    EXPECT_EQ(found, core.GetPasn()->Get(0));
    EXPECT_EQ(core.GetPasnData(2, 0, &found), 0) << "a layer block's part";
    EXPECT_EQ(core.GetPasnData(0, 0, &found), 1);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(core.LayerDone(), 1);
}

TEST(QuarnCore, RestoringProbabilitiesEmptiesTheBackup)
{
    CQuarnCore core(nullptr);
    CQuarnLoadMgrSep::AppendBlk(CQuarnLoadMgrSep::AppendTrk(core.GetWrk(), 0, 0, 0), 0);
    EXPECT_EQ(core.BackupWrk(), 0);
    // With a destination given, the caller's work receives the copy, including the one track
    // appended above.
    CQuarnWrk copy;
    EXPECT_EQ(core.BackupWrk(&copy), 0);
    EXPECT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(core.RestoreProb(), 0);
    std::unique_ptr<CQuarnWrk> wrk;
    std::unique_ptr<CQuarnExp> exp;
    CQuarnCoreMN mn(nullptr);
    // Both pointers start out null and must be filled even though nothing was loaded into this
    // core.
    mn.BackupWrkExp(&wrk, &exp);
    ASSERT_TRUE(wrk && exp);
    EXPECT_EQ(core.RestoreProb(nullptr), 1);
}

TEST(QuarnCoreMN, ThePortNamesAndTheTracksPairsComeFromTheSong)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})}, {"Port A", "NO PORT"});
    CQuarnCoreMN mn(b.host);
    CExStringList names;
    std::vector<DWORD> ids;
    mn.GetPortName(&names, &ids);
    // A port called "NO PORT" is listed as "---" but keeps its place and its identifier, so names
    // and identifiers stay parallel.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), (std::vector<std::string>{"Port A", "---"}));
    EXPECT_EQ(ids, (std::vector<DWORD>{1, 2}));
    EXPECT_EQ(mn.ResetPortName(), 2);
    EXPECT_EQ(mn.GetPrefSep()->GetPortList()->size(), 2u);

    // Fourteen tracks after the master: twelve entries, the others kept.
    CQuarnWrk* wrk = mn.GetCore()->GetWrk();
    CQuarnLoadMgrSep::AppendTrk(wrk, 0, 0, 0);
    // Track i gets channel i. Track 1 has port -1 and the others port number 1, so the first entry
    // shows the missing port and the next the way back from number to identifier.
    for (DWORD i = 1; i <= 14; ++i)
        CQuarnLoadMgrSep::AppendTrk(wrk, i, i, i == 1 ? static_cast<DWORD>(-1) : 1);
    DWORD ports[12], chs[12];
    for (int i = 0; i < 12; ++i)
        ports[i] = chs[i] = 77;
    // Entry i describes track i + 1, as the master is skipped. Entry 11 therefore holds channel
    // 12, and tracks 13 and 14 must not be written, since the arrays end at twelve.
    mn.GetPortChNo(ports, chs);
    EXPECT_EQ(ports[0], 4294967295u) << "no port";
    EXPECT_EQ(ports[1], 2u) << "the identifier of port number 1";
    EXPECT_EQ(chs[0], 1u);
    EXPECT_EQ(chs[11], 12u);
}

TEST(QuarnCoreMN, TheSortConditionFileGivesOneClassNamePerLine)
{
    const fs::path path = fs::temp_directory_path() / ("vx_sortcond_" + std::to_string(::getpid()) + ".txt");
    {
        // Binary mode keeps the CR LF pairs exactly as written, so the reader has to strip the CR
        // itself.
        std::ofstream out(path, std::ios::binary);
        out << "CQuarnExpKeySft\r\n\r\nCQuarnExpDurRel";
    }
    CExStringList list = {"old"};
    // The old entry is dropped, the blank line stays as an empty name, and the last line counts
    // without a line end.
    EXPECT_EQ(CQuarnCoreMN::ResetStrList(path.string(), &list), 1);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()),
              (std::vector<std::string>{"CQuarnExpKeySft", "", "CQuarnExpDurRel"}));
    fs::remove(path);
    EXPECT_EQ(CQuarnCoreMN::ResetStrList(path.string(), &list), 0);
    EXPECT_TRUE(list.empty()) << "a file that cannot be opened gives no names";
}

TEST(QuarnCoreMN, AFailedAssignmentIsShownAndTheUserGetsTheChannelSettingDialog)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})});
    vxtest::QuarnInteractionDouble ui;
    CQuarnEditorUtil::SetInteraction(&ui);
    CQuarnCoreMN mn(b.host);
    CQuarnCore* core = mn.GetCore();
    CQuarnWrk* mid = core->GetMidWrk();
    vxtest::AddAssignedParts(*core, 1, 0, vxtest::TrackPlace::Unassigned);
    // Channel 0 plays another voice and the song has every channel of port 0.
    CQuarnArrayCh used, track, client;
    // Voice 40 already holds channel 0 while the track needs voice 41, so the two cannot share it.
    // With all sixteen channels in client as well, no free one is left and the assignment has to
    // fail.
    used.UpdateProNo(0, 40);
    track.UpdateProNo(0, 41);
    for (DWORD ch = 0; ch < 16; ++ch)
        client.UpdateOrigiCh(ch);
    // Runs each time the dialog opens, so these checks also cover the later opening caused by TAD.
    ui.user = [&](CQuarnChSettingDlg& dlg) {
        EXPECT_EQ(dlg.GetClientCh(), &client);
        ASSERT_NE(dlg.GetPage(), nullptr);
        EXPECT_EQ(dlg.GetPage()->GetRow(0).label.text, "No.1") << "the dialog was opened on the overall view";
    };
    EXPECT_EQ(mn.SetLayer(&used, &track, &client), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, IQuarnInteraction::kAssignFailedId);
    EXPECT_EQ(ui.messages[0].caption, "Error Message.");
    EXPECT_EQ(ui.messages[0].type, IQuarnInteraction::kIconExclamation);
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_EQ(mid->Get(1)->GetCh(), 0u) << "the source channel stands";

    // An empty used table starts from port -1, where nothing is taken.
    const CQuarnArrayCh none;
    EXPECT_EQ(mn.SetLayer(&none, &track, &client), 0);
    EXPECT_EQ(mid->Get(1)->GetPort(), static_cast<DWORD>(-1));
    EXPECT_EQ(mid->Get(1)->GetCh(), 0u);
    EXPECT_EQ(ui.dialogs, 1) << "no failure, no TAD: no dialog";

    mn.GetPrefSetting()->SetTAD(1);
    EXPECT_EQ(mn.SetLayer(&none, &track, &client), 0);
    EXPECT_EQ(ui.dialogs, 2) << "TAD opens it after a success too";
    EXPECT_EQ(ui.messages.size(), 1u);
    // The double is a local object, so the static pointer to it must be cleared before the test
    // ends.
    CQuarnEditorUtil::SetInteraction(nullptr);
}

} // namespace
