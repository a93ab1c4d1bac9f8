/*
 * Exercises the engine's message log and the error dialog that goes with it. Messages are posted
 * with a kind and four texts into a static list, and are read back either as the last message or
 * as a list of lines. The dialog receives a text, splits it into lines and picks an icon, and here
 * writes the result to a string instead of opening a window. List, dialog and display switch are
 * shared static state: Clear() starts them afresh and Delete() ends them, so the fixture brackets
 * each of its tests with the two.
 */
#include "engine/work/QuarnErr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Expected text for Set("C", "K", "F", "D"): one leading \r, then each labelled field closed by
// its own \r.
const char kLabelled[] = "\r内容 : C\rｸﾗｽ名 : K\rﾒﾝﾊﾞ関数名 : F\r詳細情報 : D\r";

TEST(QuarnErrMsgTest, KeepsKindAndTextsAndFormatsThemLabelled)
{
    CQuarnErrMsg msg;
    EXPECT_EQ(msg.GetKind(), 0);
    // The form without a kind files the message as kError.
    msg.Set("C", "K", "F", "D");
    EXPECT_EQ(msg.GetKind(), CQuarnErrMsg::kError);
    CExString text;
    msg.Get(&text);
    EXPECT_EQ(text, kLabelled);

    // The same object is reused, so all four old texts must be replaced along with the kind.
    // Joining the fields below shows in one comparison that none is swapped or left over.
    msg.Set(CQuarnErrMsg::kStatus, "c", "k", "f", "d");
    BYTE kind = 0;
    CExString c, k, f, d;
    msg.Get(&kind, &c, &k, &f, &d);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(c + k + f + d, "ckfd");

    msg.Clear();
    msg.Get(&text);
    EXPECT_EQ(msg.GetKind(), 0);
    EXPECT_EQ(text, "\r内容 : \rｸﾗｽ名 : \rﾒﾝﾊﾞ関数名 : \r詳細情報 : \r");
}

// Each test starts with a fresh message list whose dialog writes its text
// into `shown`; `tick` makes the user tick the check box before OK.
class QuarnErrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQuarnErr::SetDlgFactory([this] {
            return std::make_unique<CQuarnErrDlgText>([this](const std::string& text) { shown.push_back(text); },
                                                      [this](CQuarnErrDlg& dlg) {
                                                          if (tick)
                                                              dlg.OnChkDisp(TRUE);
                                                      });
        });
        CQuarnErr::Clear();
    }
    void TearDown() override
    {
        CQuarnErr::Delete();
        // The factory's lambdas capture this fixture, so it must be dropped before the fixture is
        // destroyed. Otherwise a later test could call into a dead object.
        CQuarnErr::SetDlgFactory({});
    }

    std::vector<std::string> shown;
    bool tick = false;
};

TEST_F(QuarnErrTest, NothingIsKeptBeforeClearOrAfterDelete)
{
    // Undoes the Clear() of SetUp, leaving no list. From here Set() loses its message,
    // GetMsgStrList() answers 1 and leaves the caller's list alone, Get() writes nothing and the
    // dialog stays closed.
    CQuarnErr::Delete();
    CQuarnErr::Set("lost", "", "", "");
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 0);
    EXPECT_EQ(CQuarnErr::IsError(), 0);
    CExStringList list{"x"};
    EXPECT_EQ(CQuarnErr::GetMsgStrList(&list), 1);
    EXPECT_EQ(list, CExStringList{"x"});
    CExString content("unchanged");
    CQuarnErr::Get(&content, nullptr, nullptr, nullptr);
    EXPECT_EQ(content, "unchanged");
    CQuarnErr::DoModalErrDlg("text", 0x30);
    EXPECT_TRUE(shown.empty());
}

TEST_F(QuarnErrTest, ErrorsAreErrorMessagesAndEventLines)
{
    // Status messages do not make IsError() answer 1, however many there are; the event line
    // posted afterwards does.
    CQuarnErr::Set(CQuarnErrMsg::kStatus, "step 1", "", "", "");
    CQuarnErr::Set(CQuarnErrMsg::kStatus, "step 2", "", "", "");
    EXPECT_EQ(CQuarnErr::IsError(), 0);
    CQuarnErr::Set(CQuarnErrMsg::kEvntLine, "w12, 1/1/0, Note", "", "", "");
    EXPECT_EQ(CQuarnErr::IsError(), 1);
}

TEST_F(QuarnErrTest, ListsStatusAndEventLinesInPostingOrder)
{
    CQuarnErr::Set("error 1", "K", "F", "D");
    CQuarnErr::Set(CQuarnErrMsg::kStatus, "status", "", "", "");
    CQuarnErr::Set(CQuarnErrMsg::kEvntLine, "event", "", "", "");
    CQuarnErr::Set("error 2", "K", "F", "D");
    // The old entry shows that a successful call, which answers 0, replaces the list's content
    // rather than adding to it. The two errors are left out of the lines.
    CExStringList list{"stale"};
    EXPECT_EQ(CQuarnErr::GetMsgStrList(&list), 0);
    EXPECT_EQ(list, (CExStringList{"status", "event"}));

    // The getters read the last message.
    BYTE kind = 0;
    CExString content;
    CQuarnErr::Get(&kind, &content, nullptr, nullptr, nullptr);
    EXPECT_EQ(kind, CQuarnErrMsg::kError);
    EXPECT_EQ(content, "error 2");
    CExString text;
    CQuarnErr::Get(&text);
    EXPECT_EQ(text, "\r内容 : error 2\rｸﾗｽ名 : K\rﾒﾝﾊﾞ関数名 : F\r詳細情報 : D\r");
}

TEST_F(QuarnErrTest, AWarningRepeatedAtOnceIsKeptOnce)
{
    // A warning is compared with the last message alone, by kind as well as by texts. Of the six
    // posts just the second is dropped: the fifth follows an error, and the last equals the first
    // but does not come right after it. That leaves five messages, four of them status lines, as
    // the error is not listed.
    CQuarnErr::SetWarning("file a missing", "K", "F", "a");
    CQuarnErr::SetWarning("file a missing", "K", "F", "a");
    CQuarnErr::SetWarning("file a missing", "K", "F", "other name"); // another detail is another warning
    CQuarnErr::Set(CQuarnErrMsg::kError, "file a missing", "K", "F", "other name");
    CQuarnErr::SetWarning("file a missing", "K", "F", "other name"); // not the same as an error
    CQuarnErr::SetWarning("file a missing", "K", "F", "a");
    CExStringList list;
    CQuarnErr::GetMsgStrList(&list);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 5);
    BYTE kind = 0;
    CQuarnErr::Get(&kind, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(kind, CQuarnErrMsg::kStatus);
}

TEST_F(QuarnErrTest, DialogShowsTheLabelledMessageOnFourLines)
{
    CQuarnErr::Set("C", "K", "F", "D");
    CExString text;
    CQuarnErr::Get(&text);
    CQuarnErr::DoModalErrDlg(text, CQuarnErrDlg::kIconError);
    ASSERT_EQ(shown.size(), 1u);
    // The leading \r of the text gives no empty line. The blank line before the check box is the
    // dialog's fifth line, which four fields leave unfilled.
    EXPECT_EQ(shown[0], "[QUARN Engine Error Message]\n"
                        "icon: error\n"
                        "内容 : C\n"
                        "ｸﾗｽ名 : K\n"
                        "ﾒﾝﾊﾞ関数名 : F\n"
                        "詳細情報 : D\n"
                        "\n"
                        "[ ] Even if an error occurs, a dialog is not displayed from the next.\n");
}

TEST_F(QuarnErrTest, DialogSkipsEmptyLinesAndStopsAfterFive)
{
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"A\r\n\r\nB", {"A", "B", "", "", ""}},
        {"1\n2\n3\n4\n5\n6", {"1", "2", "3", "4", "5"}},
        {"", {"", "", "", "", ""}},
    };
    // One dialog serves all the cases, so each call must also empty the lines that the case before
    // had filled. The last case, an empty text after five full lines, shows this.
    CQuarnErrDlg* dlg = CQuarnErr::GetErrDlg();
    ASSERT_NE(dlg, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CQuarnErr::DoModalErrDlg(c.text, 0x30);
        for (int i = 0; i < CQuarnErrDlg::kLineCount; ++i)
            EXPECT_EQ(dlg->GetLine(i), c.lines[static_cast<size_t>(i)]);
    }
}

TEST_F(QuarnErrTest, IconFollowsTheTypesHighNibble)
{
    // Only bits 4 to 7 choose the icon: 0x21 counts as 0x20 and gives the question mark. Values
    // without an icon of their own, such as 0 and 0x50, fall back to Application.
    const struct {
        UINT type;
        CQuarnErrDlg::Icon icon;
    } cases[] = {
        {16, CQuarnErrDlg::Icon::Error},
        {0x21, CQuarnErrDlg::Icon::Question},
        {0x30, CQuarnErrDlg::Icon::Exclamation},
        {0x40, CQuarnErrDlg::Icon::Information},
        {0, CQuarnErrDlg::Icon::Application},
        {0x50, CQuarnErrDlg::Icon::Application},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CQuarnErr::DoModalErrDlg("x", c.type);
        EXPECT_EQ(CQuarnErr::GetErrDlg()->GetIcon(), c.icon);
    }
}

TEST_F(QuarnErrTest, TickedCheckBoxSilencesTheDialogUntilTheNextClear)
{
    EXPECT_EQ(CQuarnErr::IsDispErrDlg(), 1);
    tick = true;
    CQuarnErr::DoModalErrDlg("first", 0x30);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("[x] Even if"), std::string::npos);
    EXPECT_EQ(CQuarnErr::IsDispErrDlg(), 0);

    // The tick made in the first dialog still holds, so this call adds nothing to shown.
    CQuarnErr::DoModalErrDlg("second", 0x30);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(CQuarnErr::IsDispErrDlg(), 0);

    CQuarnErr::DispErrDlg(1); // a caller may switch it back on
    tick = false;
    CQuarnErr::DoModalErrDlg("third", 0x30);
    EXPECT_EQ(shown.size(), 2u);

    tick = true;
    CQuarnErr::DoModalErrDlg("fourth", 0x30);
    CQuarnErr::Clear();
    EXPECT_EQ(CQuarnErr::IsDispErrDlg(), 1);
    tick = false;
    CQuarnErr::DoModalErrDlg("after clear", 0x30);
    // Shown were "first", "third", "fourth" and "after clear"; "second" was silenced.
    EXPECT_EQ(shown.size(), 4u);
}

TEST(QuarnErrDlgTest, DoModalWithoutDisplayAnswersOkUnshown)
{
    int shows = 0;
    CQuarnErrDlgText dlg([&](const std::string&) { ++shows; });
    // The last argument is the display flag. With 0, DoModal() answers OK at once without calling
    // the writer, so callers get the same answer whether or not the dialog was seen.
    dlg.Set(0x30, "x", 0);
    EXPECT_EQ(dlg.DoModal(), CQuarnErrDlg::kIdOk);
    EXPECT_EQ(shows, 0);
    dlg.SetDisp(1);
    EXPECT_EQ(dlg.DoModal(), CQuarnErrDlg::kIdOk);
    EXPECT_EQ(shows, 1);
    // The check box means "do not show again", so its state is the reverse of the display flag.
    dlg.OnChkDisp(TRUE);
    EXPECT_EQ(dlg.GetDisp(), 0);
    dlg.OnChkDisp(FALSE);
    EXPECT_EQ(dlg.GetDisp(), 1);
}

} // namespace
