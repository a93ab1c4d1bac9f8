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
