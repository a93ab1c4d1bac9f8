#pragma once
// The engine error dialog: an icon, five text lines cut from one message
// text, and a check box that stops the dialog from showing again. This class
// keeps the dialog's state and logic; how it is shown is left to a subclass
// (a window in the application, text for tools and tests).

#include "engine/work/ExString.h"

#include <functional>
#include <string>

class CQuarnErrDlg {
public:
    // Message-box icon types (the high nibble of Type).
    enum : UINT { kIconError = 0x10, kIconQuestion = 0x20, kIconExclamation = 0x30, kIconInformation = 0x40 };
    // What the icon control shows.
    enum class Icon { Application, Error, Question, Exclamation, Information };

    static constexpr int kResourceId = 30068;
    static constexpr int kIdOk = 1;
    static constexpr const char* kCaption = "QUARN Engine Error Message";
    static constexpr const char* kCheckText = "Even if an error occurs, a dialog is not displayed from the next.";
    static constexpr int kLineCount = 5;

    CQuarnErrDlg() = default;
    CQuarnErrDlg(UINT type, const CExString& allMsg, int disp) : m_uType(type), m_strAllMsg(allMsg), m_iDisp(disp) {}
    virtual ~CQuarnErrDlg() = default;

    UINT GetType() const { return m_uType; }
    void SetType(UINT type);
    int GetDisp() const { return m_iDisp; }
    void SetDisp(int disp);
    void GetAllMsg(CExString* out) const;
    CExString GetAllMsg() const { return m_strAllMsg; }
    void SetAllMsg(const CExString& text);
    void Set(UINT type, const CExString& text, int disp);
    void Get(UINT* type, CExString* text, int* disp) const;

    // Shows the dialog when Disp is nonzero and answers its result; with Disp
    // 0 answers OK (1) without showing anything.
    int DoModal();

    // What the controls show (valid once the dialog was opened).
    const CExString& GetLine(int index) const { return m_lines[index]; }
    Icon GetIcon() const { return m_icon; }
    BOOL IsChecked() const { return m_bChecked; }

    // The check box was ticked (TRUE) or cleared (FALSE) by the user.
    void OnChkDisp(BOOL ticked);

protected:
    // Runs the dialog modally; the controls are set up before this is called.
    virtual int ShowModal() = 0;
    // Whether the controls exist (between opening and closing).
    bool HasControls() const { return m_bOpen; }

private:
    void OnInitDialog();
    void ResetChkDisp();
    void ResetIcnType();
    void SeparateAllMsg();

    UINT m_uType = kIconExclamation;
    CExString m_strAllMsg;
    int m_iDisp = 1;
    bool m_bOpen = false;
    Icon m_icon = Icon::Application;
    BOOL m_bChecked = FALSE;
    CExString m_lines[kLineCount];
};

// The dialog as text: each showing writes the caption, the icon, the five
// lines and the check box to a sink and answers OK. An optional answer hook
// lets the caller act as the user (tick the box) before OK is pressed.
class CQuarnErrDlgText : public CQuarnErrDlg {
public:
    using Sink = std::function<void(const std::string&)>;
    using UserHook = std::function<void(CQuarnErrDlg&)>;

    explicit CQuarnErrDlgText(Sink sink, UserHook user = {}) : m_sink(std::move(sink)), m_user(std::move(user)) {}

    // The text one showing writes.
    std::string Render() const;

protected:
    int ShowModal() override;

private:
    Sink m_sink;
    UserHook m_user;
};
