/*
 * Checks the channel-setting page by calling its handlers directly (scrolling, leaving a field,
 * spin, port choice, keys) and reading back both sides: the rows the page shows and the channel or
 * port held for the tracks. Rows count from 0 at the scroll position, while tracks count from 1,
 * so unscrolled row 2 is track 3. Channels are stored from 0 and shown from 1. Tree selection
 * decides which entries fill the rows. The last test leaves the dialog out and exercises layer
 * entries on hand-built work data.
 */
#include "engine/control/QuarnAutoInteraction.h"
#include "engine/control/QuarnChSettingDlg.h"
#include "engine/control/QuarnCore.h"
#include "engine/control/QuarnLayerInfo.h"
#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/work/QuarnArrayCh.h"
#include "support/ChSettingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Page = CQuarnChSettingPage;

// The presenter over a core of `parts` parts; the song has two output
// ports.
struct Dialog : vxtest::ChSettingFixture {
    using ChSettingFixture::ChSettingFixture;
    // The labels of the shown rows.
    std::string Labels() const
    {
        std::string s;
        // Rows past the last entry are hidden rather than removed, so the visible flag has to be
        // tested; each label keeps a trailing space, which the expected strings include.
        for (int r = 0; r < Page::kRows; ++r)
            if (page().GetRow(r).label.visible)
                s += page().GetRow(r).label.text + " ";
        return s;
    }
};

TEST(ChSettingDlg, ElevenEntriesShowNineRowsAndScrollByLinesAndPages)
{
    Dialog d(11);
    // Held by reference, so the checks after each scroll see the page's current state.
    const Page& page = d.page();
    EXPECT_EQ(d.Labels(), "No.1 No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9 ");
    // 11 entries less 9 rows leaves 2 as the last top position.
    EXPECT_EQ(page.GetScrollMax(), 2);
    EXPECT_TRUE(page.IsScrollEnabled());
    // The extra parentheses keep the commas of the template and the initializer from being read as
    // macro argument separators.
    EXPECT_EQ((d.dlg->GetCaptions()), (std::array<CExString, 3>{"ﾊﾟｰﾄ", "ﾎﾟｰﾄ", "ﾁｬﾝﾈﾙ"}));

    struct Step {
        int code;
        int pos;
        int top;
        const char* first;
    };
    // The steps run on one dialog and build on each other, so their order matters. Line and page
    // moves stop at 0 and 2, thumb positions are clamped (7 gives 2, -4 gives 0), and the unknown
    // code 42 moves nothing although it carries position 1.
    const Step steps[] = {
        {Page::kLineDown, 0, 1, "No.2"},  {Page::kLineDown, 0, 2, "No.3"},  {Page::kLineDown, 0, 2, "No.3"},
        {Page::kLineUp, 0, 1, "No.2"},    {Page::kPageUp, 0, 0, "No.1"},    {Page::kLineUp, 0, 0, "No.1"},
        {Page::kPageDown, 0, 2, "No.3"},  {Page::kThumbTrack, 1, 1, "No.2"}, {Page::kThumbPosition, 7, 2, "No.3"},
        {Page::kThumbTrack, -4, 0, "No.1"}, {42, 1, 0, "No.1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.code) + "," + std::to_string(s.pos));
        d.page().OnVScroll(s.code, s.pos);
        EXPECT_EQ(page.GetTop(), s.top);
        EXPECT_EQ(page.GetScrollPos(), s.top);
        EXPECT_EQ(page.GetRow(0).label.text, s.first);
    }
    // The table ends with the top at 0, so two line steps reach 2 again.
    d.page().OnVScroll(Page::kLineDown, 0);
    d.page().OnVScroll(Page::kLineDown, 0);
    EXPECT_EQ(d.Labels(), "No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10 No.11 ") << "entries 2 to 10";
}

TEST(ChSettingDlg, TheChannelFieldTakesNumbersInThreeBasesAndClampsThem)
{
    struct Case {
        const char* typed;
        DWORD channel; // index of the entry's track afterwards
        const char* shown;
    };
    // Entry 3 starts at channel index 2. Text that is not wholly a number, such as "abc" or "4x",
    // therefore brings back 3; "4x" is not cut down to 4. An empty field counts as 0 and ends at
    // 1, whereas -3 ends at 16, not 1.
    const Case cases[] = {
        {"0x10", 15, "16"}, {"010", 7, "8"}, {"5", 4, "5"}, {"0", 0, "1"}, {"", 0, "1"},
        {"-3", 15, "16"},   {"17", 15, "16"}, {"abc", 2, "3"}, {"4x", 2, "3"}, {"  7", 6, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh dialog per case keeps the starting channel at 3, which the rejected texts rely
        // on.
        Dialog d(11);
        d.page().SetChannelText(2, c.typed);
        d.page().OnChannelKillFocus(2);
        EXPECT_EQ(d.ChannelOf(3), c.channel);
        EXPECT_EQ(d.page().GetRow(2).channel.text, c.shown);
    }
    // A committed change redraws from the first entry.
    Dialog d(11);
    d.page().OnVScroll(Page::kLineDown, 0);
    d.page().SetChannelText(0, "9");
    d.page().OnChannelKillFocus(0);
    EXPECT_EQ(d.ChannelOf(2), 8u) << "row 0 showed entry 1";
    EXPECT_EQ(d.page().GetTop(), 0);
    // The changed entry has moved from row 0 to row 1 because the top went back from 1 to 0.
    EXPECT_EQ(d.page().GetRow(1).channel.text, "9");
    EXPECT_EQ(d.page().GetRow(1).spinPos, 9);
}

TEST(ChSettingDlg, APortChosenInOneRowGoesToEveryEntry)
{
    Dialog d(11);
    // Scrolling to top 2 first hides entries 1 and 2, so the loop proves that entries out of view
    // are changed as well.
    d.page().OnVScroll(Page::kPageDown, 0);
    d.page().OnPortSelChange(4, 1);
    for (int trk = 1; trk <= 11; ++trk)
        EXPECT_EQ(d.PortOf(trk), 1u) << trk;
    EXPECT_EQ(d.page().GetTop(), 0) << "redrawn from the first entry";
    for (int r = 0; r < Page::kRows; ++r)
        EXPECT_EQ(d.page().GetRow(r).portSel, 1) << r;
    d.page().OnPortSelChange(4, -1);
    EXPECT_EQ(d.PortOf(1), 1u) << "no selection changes nothing";
}

TEST(ChSettingDlg, TheSpinStepsWithinOneToSixteen)
{
    Dialog d(3);
    // The step is applied to the shown number: row 1 goes from 2 to 3, stored as index 2.
    EXPECT_EQ(d.page().OnSpin(1, 1), 0);
    EXPECT_EQ(d.ChannelOf(2), 2u);
    EXPECT_EQ(d.page().GetFocusRow(), 1);
    EXPECT_TRUE(d.page().IsFocusTextSelected());
    EXPECT_EQ(d.page().GetRow(1).channel.text, "3");
    d.page().OnSpin(0, -1);
    EXPECT_EQ(d.ChannelOf(1), 0u) << "below 1 nothing changes";
    // Typing 16 puts the row at the upper limit, so the next step up must leave index 15 in place.
    d.page().SetChannelText(2, "16");
    d.page().OnChannelKillFocus(2);
    d.page().OnSpin(2, 1);
    EXPECT_EQ(d.ChannelOf(3), 15u);
    d.page().OnSpin(7, 1);
    EXPECT_EQ(d.Labels(), "No.1 No.2 No.3 ") << "a row without entry does nothing";
}

TEST(ChSettingDlg, TheVoiceShowsOnlyForAPortAndChannelTheSongHas)
{
    Dialog d(3);
    const Page::Row& known = d.page().GetRow(0);
    EXPECT_TRUE(known.program.visible);
    EXPECT_EQ(known.bankMsb.text, "8");
    EXPECT_EQ(known.bankLsb.text, "3");
    EXPECT_EQ(known.program.text, "25") << "programs count from 1";
    const Page::Row& unknown = d.page().GetRow(1);
    EXPECT_TRUE(unknown.channel.visible);
    EXPECT_FALSE(unknown.bankMsb.visible);
    EXPECT_FALSE(unknown.program.visible);
    // Typing 1 gives this row the same port and channel as row 0, whose voice the song knows.
    d.page().SetChannelText(1, "1");
    d.page().OnChannelKillFocus(1);
    EXPECT_TRUE(d.page().GetRow(1).program.visible) << "port 0, channel 0 now";
}

TEST(ChSettingDlg, EnterCommitsTheFieldAndEscapeNeverClosesThePage)
{
    Dialog d(3);
    d.page().SetChannelText(1, "12");
    EXPECT_TRUE(d.page().PreTranslateKey(Page::Key::Enter, 1));
    EXPECT_EQ(d.ChannelOf(2), 11u);
    EXPECT_EQ(d.page().GetFocusRow(), 1);
    // Enter is swallowed on the page's other controls too, but passes through when the focus is
    // outside; Escape is swallowed even there.
    EXPECT_TRUE(d.page().PreTranslateKey(Page::Key::Enter, Page::kFocusOtherControl));
    EXPECT_TRUE(d.page().PreTranslateKey(Page::Key::Escape, Page::kFocusOutside));
    EXPECT_FALSE(d.page().PreTranslateKey(Page::Key::Enter, Page::kFocusOutside));
    EXPECT_FALSE(d.page().PreTranslateKey(Page::Key::Other, 1));
}

TEST(ChSettingDlg, TheTreeAndTheViewsFollowTheParts)
{
    {
        Dialog d(2);
        CQuarnPartTreeCtrl& tree = d.dlg->GetTree();
        EXPECT_EQ(tree.GetChildren(CQuarnPartTreeCtrl::kNone).size(), 1u);
        const auto top = tree.GetChildren(tree.m_hRoot);
        // An ASSERT rather than an EXPECT, because the lines below index the vector.
        ASSERT_EQ(top.size(), 1u) << "without layers only the basic part";
        EXPECT_EQ(tree.GetItemText(top[0]), "基本ﾊﾟｰﾄ");
        EXPECT_EQ(tree.GetItemText(tree.m_hRoot), "出力ﾃﾞｰﾀ");
        EXPECT_TRUE(tree.IsExpanded(tree.m_hRoot));
        EXPECT_EQ(d.Labels(), "No.1 No.2 ");
    }
    Dialog d(2, 2);
    CQuarnPartTreeCtrl& tree = d.dlg->GetTree();
    const auto parts = tree.GetChildren(tree.m_hIndependent);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(tree.GetItemText(parts[0]), "Play Part1");
    ASSERT_EQ(tree.GetChildren(parts[0]).size(), 1u);
    EXPECT_EQ(tree.GetItemText(tree.GetChildren(parts[0])[0]), "Play Voice1");
    EXPECT_NE(tree.m_hCommon, CQuarnPartTreeCtrl::kNone);

    // The first part's view: its layers, numbered from 0.
    d.dlg->SelectTreeItem(tree.GetChildren(parts[0])[0]);
    EXPECT_EQ((d.dlg->GetCaptions()), (std::array<CExString, 3>{"ﾚｲﾔｰ", "ﾎﾟｰﾄ", "ﾁｬﾝﾈﾙ"}));
    // Layers are labelled from 0, unlike the parts, which start at No.1.
    EXPECT_EQ(d.Labels(), "No.0 No.1 ");
    d.dlg->SelectTreeItem(parts[1]);
    EXPECT_EQ((d.dlg->GetCaptions()), (std::array<CExString, 3>{"", "", ""}));
    EXPECT_EQ(d.Labels(), "") << "a Play Part item shows no rows";
    // Coming back to the basic part fills the rows again after the empty view.
    d.dlg->SelectTreeItem(tree.m_hBasic);
    EXPECT_EQ(d.Labels(), "No.1 No.2 No.3 No.4 ");
    tree.OnItemExpanded(parts[0], true);
    EXPECT_EQ(tree.GetItemImage(parts[0]), 1);
    tree.OnItemExpanded(parts[0], false);
    EXPECT_EQ(tree.GetItemImage(parts[0]), 0);
}

TEST(ChSettingDlg, TheAutomaticAnswerLogsTheAssignmentAndTheMessages)
{
    Dialog d(2);
    std::vector<std::string> log;
    CQuarnAutoInteraction answer([&](const std::string& line) { log.push_back(line); });
    answer.ChannelSetting(*d.dlg);
    // The line break in the message becomes a space, so that each answer stays one log line, with
    // the title in front.
    EXPECT_EQ(answer.MessageBox(30237, "Channel assignment failed.\nRetry.", "Error Message.", 0x30), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Channel Setting: No.1 port Port A channel 1",
                                             "Channel Setting: No.2 port Port A channel 2",
                                             "Error Message. Channel assignment failed. Retry."}));
}

TEST(LayerInfo, EntriesNeedPreferencesForPortsOnlyAndATableForVoices)
{
    CQuarnWrk wrk;
    CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(CQuarnLoadMgrSep::AppendTrk(&wrk, 1, 3, 1), 0);
    // With null preferences the port calls and the combined calls return 0 and change nothing: the
    // channel is still 3 after SetInfo(1, 1), and the port still 1 after SetPort(2). The channel
    // calls work on the block's track alone.
    CQuarnLayerInfoData bare(nullptr, 0, blk);
    DWORD port = 7, ch = 7;
    EXPECT_EQ(bare.GetInfo(&port, &ch), 0);
    EXPECT_EQ(bare.SetInfo(1, 1), 0);
    EXPECT_EQ(bare.GetPort(&port), 0);
    EXPECT_EQ(bare.SetPort(2), 0);
    EXPECT_EQ(bare.GetCh(&ch), 1);
    EXPECT_EQ(ch, 3u);
    EXPECT_EQ(bare.SetCh(5), 1);
    EXPECT_EQ(wrk.Get(0)->GetCh(), 5u);
    EXPECT_EQ(wrk.Get(0)->GetPort(), 1u);

    CQuarnArrayCh table;
    // The key is port * 256 + channel, so 256 + 5 means port 1, channel 5. The key 6 used below is
    // port 0, channel 6, which the table lacks.
    table.UpdateProNo(256 + 5, 40);
    bare.SetClientCh(&table);
    BYTE value = 99;
    EXPECT_EQ(bare.GetProNo(256 + 5, &value), 1);
    EXPECT_EQ(value, 40);
    value = 99;
    EXPECT_EQ(bare.GetBSelMsb(6, &value), 0);
    EXPECT_EQ(value, 99) << "an unknown key leaves the value";
    bare.Clear();
    EXPECT_EQ(bare.GetLayerNo(), CQuarnLayerInfoData::kCleared);
    EXPECT_EQ(bare.GetCh(&ch), 0);

    CQuarnLayerInfo list(nullptr);
    list.AddTail(std::make_unique<CQuarnLayerInfoData>(nullptr, 4, blk));
    CQuarnLayerInfoData* out = nullptr;
    EXPECT_EQ(list.Get(1, &out), 0);
    EXPECT_EQ(out, nullptr) << "past the end leaves the out-pointer";
    EXPECT_EQ(list.Get(0, &out), 1);
    EXPECT_EQ(out->GetLayerNo(), 4u);
    CQuarnLayerInfo copy(nullptr);
    copy.CopyLayerInfoDataList(list);
    ASSERT_EQ(copy.GetCount(), 1);
    // The copied entry points at the same block instead of duplicating it, so the work data must
    // outlive both lists.
    EXPECT_EQ(copy.Get(0)->GetWrkBlk(), blk);
}

} // namespace
