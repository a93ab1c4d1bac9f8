#include "ConversionTestSupport.h"

#include "app/core/ConversionInteraction.h"
#include "support/ChSettingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace convtest;
using apptest::ScratchFolder;

namespace {

// Stands in for the window: writes down the dialogs it is given.
class WindowDouble : public IQuarnInteraction {
public:
    int MessageBox(UINT, const CExString&, const CExString&, UINT) override { return kIdOk; }
    void ChannelSetting(CQuarnChSettingDlg& dlg) override { shown.push_back(&dlg); }
    std::vector<const CQuarnChSettingDlg*> shown;
};

class ConversionInteractionTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    Session session;
    WindowDouble window;
    std::vector<std::string> logged;
    vxtest::ChSettingFixture dialog{2};

    void SetUp() override
    {
        ASSERT_EQ(session.Start(folder.path, Song({{1, SteelGuitar, 52}})), AppStart::Running);
    }
};

} // namespace

TEST_F(ConversionInteractionTest, TheChannelSettingDialogGoesToTheWindowOnlyOutsideAFolderRun)
{
    struct Case {
        const char* name;
        bool window;
        bool folderRunning;
        bool shownInWindow;
    };
    for (const Case& c : {Case{"window, single song", true, false, true},
                          Case{"window, folder run", true, true, false},
                          Case{"no window", false, false, false}}) {
        SCOPED_TRACE(c.name);
        window.shown.clear();
        logged.clear();
        CConversionInteraction interaction(session.app);
        interaction.SetWindow(c.window ? &window : nullptr);
        interaction.SetLog([&](const std::string& line) { logged.push_back(line); });
        session.Doc().GetBatchState().running = c.folderRunning ? 1 : 0;

        interaction.ChannelSetting(*dialog.dlg);

        EXPECT_EQ(window.shown.size(), c.shownInWindow ? 1u : 0u);
        if (c.shownInWindow)
            EXPECT_EQ(window.shown[0], dialog.dlg.get());
        // The automatic answer keeps the assignment and writes one line per part.
        EXPECT_EQ(logged.size(), c.shownInWindow ? 0u : 2u);
    }
    session.Doc().GetBatchState().running = 0;
}

// The engine's advice points to the window's Channel Setting screen; where
// no window is (the command line, alone or converting a folder) the part
// was converted on the channels it could get, and the advice says where the
// rest is assigned. The failure and its reason stay the engine's own, and
// every other message goes as the engine gave it.
TEST_F(ConversionInteractionTest, AFailedAssignmentAdvisesTheWindowsScreenWhereNoWindowIs)
{
    const std::string withoutWindow =
        "Channel assignment failed.\nRequired channel space is not available.\nThe part was converted on the "
        "channels it could get; the window's Channel Setting screen (volantrix-gui '" +
        session.songPath.string() + "') assigns the rest.";
    struct Case {
        const char* name;
        bool window;
        bool folderRunning;
        UINT id;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"window", true, false, IQuarnInteraction::kAssignFailedId, IQuarnInteraction::kAssignFailed,
         IQuarnInteraction::kAssignFailed},
        {"window, folder run", true, true, IQuarnInteraction::kAssignFailedId, IQuarnInteraction::kAssignFailed,
         IQuarnInteraction::kAssignFailed},
        {"no window", false, false, IQuarnInteraction::kAssignFailedId, IQuarnInteraction::kAssignFailed,
         withoutWindow},
        {"no window, folder run", false, true, IQuarnInteraction::kAssignFailedId, IQuarnInteraction::kAssignFailed,
         withoutWindow},
        {"another message, no window", false, false, IQuarnInteraction::kLockRefusedId,
         IQuarnInteraction::kLockRefused, IQuarnInteraction::kLockRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConversionInteraction interaction(session.app);
        interaction.SetWindow(c.window ? &window : nullptr);
        session.Doc().GetBatchState().running = c.folderRunning ? 1 : 0;
        session.Doc().ClearRecentMessages();

        EXPECT_EQ(interaction.MessageBox(c.id, c.text, IQuarnInteraction::kCaption, IQuarnInteraction::kIconExclamation),
                  IQuarnInteraction::kIdOk);

        ASSERT_EQ(session.Doc().GetRecentMessages().size(), 1u);
        EXPECT_EQ(session.Doc().GetRecentMessages().back().text, c.shown);
    }
    session.Doc().GetBatchState().running = 0;
}
