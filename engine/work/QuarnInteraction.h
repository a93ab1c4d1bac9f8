#pragma once
// What a conversion shows the user while it runs: the message boxes of the
// edit lock, the write-back and the channel assignment, and the Channel
// Setting dialog. The engine opens no window itself; its owner registers one
// answerer for the conversion (CQuarnEditorUtil::SetInteraction): the
// application's windows, an automatic answerer that logs for the command
// line and folder mode, or a recording fake in tests. Not owned.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <string_view>

class CQuarnChSettingDlg;

class IQuarnInteraction {
public:
    // The messages, by the string id of their text; the two warnings of the
    // write-back have no id of their own.
    static constexpr UINT kCaptionId = 32800; // "Error Message."
    static constexpr UINT kLockRefusedId = 30244;
    static constexpr UINT kAssignFailedId = 30237;
    static constexpr UINT kWriteLockRefusedId = 0;
    static constexpr UINT kNotPreparedId = 1;

    static constexpr const char* kCaption = "Error Message.";
    static constexpr const char* kLockRefused =
        "Failed to acquire client data.\nProblem may be another plug-in application.";
    static constexpr const char* kAssignFailed = "Channel assignment failed.\nRequired channel space is not "
                                                 "available.\nMake the setting manually on the channel assignment "
                                                 "screen.";
    // The failure and its reason, the first two lines of kAssignFailed: an
    // answerer without the screen the last line points to gives its own
    // advice after them.
    static constexpr const char* kAssignFailedReason = "Channel assignment failed.\nRequired channel space is not "
                                                       "available.";
    static constexpr const char* kNotPrepared =
        "Cannot perform processing right now.\nAnother plug-in application may have changed data.";

    // Message-box type bits the engine uses.
    static constexpr UINT kIconExclamation = 0x30;
    static constexpr int kIdOk = 1;

    virtual ~IQuarnInteraction() = default;

    // A modal message box; answers the button pressed.
    virtual int MessageBox(UINT id, const CExString& text, const CExString& caption, UINT type) = 0;
    // Runs the Channel Setting dialog modally on a presenter that was
    // initialised (OnInitDialog ran: the rows show the overall view);
    // returns when the user closed it.
    // Every change was made to the work tracks while it ran.
    virtual void ChannelSetting(CQuarnChSettingDlg& dlg) = 0;
};

// The reason is the whole message's first lines, a line of its own.
static_assert(std::string_view(IQuarnInteraction::kAssignFailed).starts_with(IQuarnInteraction::kAssignFailedReason) &&
              std::string_view(IQuarnInteraction::kAssignFailed)
                      [std::string_view(IQuarnInteraction::kAssignFailedReason).size()] == '\n');
