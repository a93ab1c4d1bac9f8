/*
 * Tests that CQuarnMpLock opens a host edit when it is built and closes it when it is destroyed.
 * The call passes from the lock through CPLIXManager and CPLIXSeq to a recording plug-in manager,
 * whose answer the test chooses. A refusal goes to the static error log and, if an interaction
 * object is set, to a message box as well.
 */
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnInteraction.h"
#include "engine/work/QuarnMpLock.h"
#include "host/PLIXSeq.h"
#include "host/PluginManager.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A host whose edits answer as the test says and are written down.
class EditRecorder : public CPluginManager {
public:
    HRESULT BeginEdit(DWORD mode, const char16_t* undoName) override
    {
        calls.push_back("begin " + std::to_string(mode) + " " + (undoName ? Utf16ToUtf8(undoName) : "-"));
        return answer;
    }
    HRESULT EndEdit(DWORD endMode) override
    {
        calls.push_back("end " + std::to_string(endMode));
        return S_OK;
    }
    // Set before the lock is built, since BeginEdit() is called from the lock's constructor.
    HRESULT answer = S_OK;
    std::vector<std::string> calls;
};

// The order of the members matters: each one takes the address of the one before, and members are
// built in the order they are declared.
struct Host {
    EditRecorder recorder;
    CPLIXSeq seq{&recorder};
    CPLIXManager plix{&seq, nullptr, nullptr, nullptr};
};

TEST(QuarnMpLock, AnEditLastsAsLongAsTheLock)
{
    struct Case {
        const char* name;
        int mode;
        HRESULT answer;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a named undo step", 1, S_OK, {"begin 1 Auto Articulation", "end 1"}},
        {"any mode but 0 asks for the step", 7, S_OK, {"begin 1 Auto Articulation", "end 1"}},
        {"a plain edit", 0, S_OK, {"begin 0 Auto Articulation", "end 1"}},
        // The host's lock may be a reader's that refused us: the close the
        // lock sends stops at the host interface and never releases it.
        {"a refused edit is not closed in the host", 1, E_FAIL, {"begin 1 Auto Articulation"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is static, so the refusal of one case would otherwise still count as an error in
        // the next.
        CQuarnErr::Clear();
        Host host;
        host.recorder.answer = c.answer;
        {
            // The inner block ends the lock's life before the calls are compared, so that the
            // closing call is among them.
            CQuarnMpLock lock(&host.plix, c.mode);
            EXPECT_EQ(lock.GetResult(), c.answer);
            // The lock keeps the mode as it was given: 7 stays 7 here, although the host is sent
            // 1.
            EXPECT_EQ(lock.GetMode(), c.mode);
            EXPECT_EQ(host.recorder.calls.size(), 1u) << "open while the lock lives";
        }
        EXPECT_EQ(host.recorder.calls, c.calls);
        EXPECT_EQ(CQuarnErr::IsError(), c.answer < 0 ? 1 : 0) << "a refusal is reported";
    }
}

// Writes down the message boxes it is shown.
class MessageLog : public IQuarnInteraction {
public:
    int MessageBox(UINT id, const CExString& text, const CExString& caption, UINT type) override
    {
        lines.push_back(std::to_string(id) + " " + caption + ": " + text + " " + std::to_string(type));
        return kIdOk;
    }
    void ChannelSetting(CQuarnChSettingDlg&) override {}
    std::vector<std::string> lines;
};

TEST(QuarnMpLock, ARefusalIsShownToTheUser)
{
    CQuarnErr::Clear();
    Host host;
    host.recorder.answer = E_FAIL;
    MessageLog log;
    CQuarnEditorUtil::SetInteraction(&log);
    { CQuarnMpLock lock(&host.plix, 1); }
    // The message log is a local object, so the static pointer to it must be emptied before the
    // test ends. It also prepares the second refusal, which has nobody to show it to.
    CQuarnEditorUtil::SetInteraction(nullptr);
    // The parts are the message's id, caption, text and box type; 48 is 0x30, the exclamation icon
    // with an OK button.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"30244 Error Message.: Failed to acquire client data.\nProblem may "
                                                   "be another plug-in application. 48"}));

    // Nobody to ask: the message stays in the engine's log.
    { CQuarnMpLock lock(&host.plix, 1); }
    // The refusal may log more than one message, so just the last line is compared.
    CExStringList status;
    CQuarnErr::GetMsgStrList(&status);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), IQuarnInteraction::kLockRefused);
}

} // namespace
