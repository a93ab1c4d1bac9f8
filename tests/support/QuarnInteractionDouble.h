#pragma once
// Test-only: an answerer for the engine's message boxes and the Channel
// Setting dialog that writes down what it was shown and acts as the test
// scripts it (the button pressed, what the user does in the dialog).

#include "engine/control/QuarnChSettingDlg.h"
#include "engine/work/QuarnInteraction.h"

#include <functional>
#include <string>
#include <vector>

namespace vxtest {

class QuarnInteractionDouble : public IQuarnInteraction {
public:
    struct Message {
        UINT id = 0;
        std::string text;
        std::string caption;
        UINT type = 0;
    };

    int MessageBox(UINT id, const CExString& text, const CExString& caption, UINT type) override
    {
        messages.push_back({id, text, caption, type});
        return answer;
    }
    void ChannelSetting(CQuarnChSettingDlg& dlg) override
    {
        ++dialogs;
        if (user)
            user(dlg);
    }

    std::vector<Message> messages;
    int answer = kIdOk;
    int dialogs = 0;
    // What the user does while the dialog is open.
    std::function<void(CQuarnChSettingDlg&)> user;
};

} // namespace vxtest
