/*
 * Checks that progress values reach a hook while CQuarnEditorUtil holds one, and which values new
 * preference and manager objects give. The hook is static state shared by the whole test program,
 * so a test that stores one has to take it out again.
 */
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnPref.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingProgress : public IQuarnProgress {
public:
    int UpdateProgress(int value) override
    {
        values.push_back(value);
        return 0;
    }
    std::vector<int> values;
};

TEST(QuarnEditorUtilTest, ProgressReachesOnlyAStoredHook)
{
    ASSERT_EQ(CQuarnEditorUtil::GetView(), nullptr);
    CQuarnEditorUtil::UpdateProgress(0); // no hook: no call, no fault
    RecordingProgress hook;
    CQuarnEditorUtil::SetView(&hook);
    CQuarnEditorUtil::UpdateProgress(0);
    CQuarnEditorUtil::UpdateProgress(50);
    // The hook lives on this test's stack, so the static pointer must be emptied before the test
    // returns. The 90 sent next is missing from the expected values for that reason.
    CQuarnEditorUtil::SetView(nullptr);
    CQuarnEditorUtil::UpdateProgress(90);
    EXPECT_EQ(hook.values, (std::vector<int>{0, 50}));
}

TEST(QuarnEditorUtilTest, PreferencesAndEditorManagerDefaults)
{
    CQuarnPref pref;
    CQuarnPrefSep* sep = nullptr;
    EXPECT_EQ(pref.GetSep(&sep), 1);
    EXPECT_EQ(sep, pref.GetSep());
    auto owned = std::make_unique<CQuarnPrefSep>();
    owned->SetGen(2);
    owned->SetPort(1, 3);
    owned->SetCh(1, 9);
    // The separate object moves into pref here, so its values are read back through GetSep() from
    // now on.
    pref.SetSep(std::move(owned));
    ASSERT_NE(pref.GetSep(), nullptr);
    EXPECT_EQ(pref.GetSep()->GetGen(), 2);
    EXPECT_EQ(pref.GetSep()->GetPort(1), 3u);
    EXPECT_EQ(pref.GetSep()->GetCh(1), 9u);
    EXPECT_EQ(pref.GetSep()->GetCh(255), 0u);

    CQuarnEditorMgr mgr;
    EXPECT_EQ(mgr.GetClientBeatMul(), 2);
    EXPECT_EQ(mgr.GetFirstNoteOnTime(), 0);
}

} // namespace
