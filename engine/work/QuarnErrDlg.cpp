/*
 * Keeps an error dialog's icon, lines and check box in step with a stored type, message and
 * display flag. The setters store first and then refresh the matching control, which takes effect
 * only while the dialog is open. DoModal fills the controls from the stored values and hands over
 * to ShowModal, which the text subclass answers by rendering them to a sink.
 */
#include "engine/work/QuarnErrDlg.h"

void CQuarnErrDlg::SetType(UINT type)
{
    m_uType = type;
    ResetIcnType();
}

void CQuarnErrDlg::SetDisp(int disp)
{
    m_iDisp = disp;
    ResetChkDisp();
}

void CQuarnErrDlg::GetAllMsg(CExString* out) const
{
    if (out)
        *out = m_strAllMsg;
}

void CQuarnErrDlg::SetAllMsg(const CExString& text)
{
    m_strAllMsg = text;
    SeparateAllMsg();
}

void CQuarnErrDlg::Set(UINT type, const CExString& text, int disp)
{
    SetType(type);
    SetAllMsg(text);
    SetDisp(disp);
}

void CQuarnErrDlg::Get(UINT* type, CExString* text, int* disp) const
{
    if (type)
        *type = m_uType;
    GetAllMsg(text);
    if (disp)
        *disp = m_iDisp;
}

int CQuarnErrDlg::DoModal()
{
    if (!m_iDisp)
        return kIdOk;
    OnInitDialog();
    const int result = ShowModal();
    // From here on the setters change only the stored values; the lines, icon and tick keep what
    // was last shown.
    m_bOpen = false;
    return result;
}

void CQuarnErrDlg::OnChkDisp(BOOL ticked)
{
    // The flag is the inverse of the tick: ticking sets it to 0, so the next DoModal answers OK at
    // once.
    m_bChecked = ticked ? TRUE : FALSE;
    m_iDisp = ticked ? 0 : 1;
}

void CQuarnErrDlg::OnInitDialog()
{
    // Must come first: the three resets below do nothing while the dialog counts as closed.
    m_bOpen = true;
    ResetIcnType();
    ResetChkDisp();
    SeparateAllMsg();
}

void CQuarnErrDlg::ResetChkDisp()
{
    if (HasControls())
        m_bChecked = m_iDisp == 0;
}

void CQuarnErrDlg::ResetIcnType()
{
    if (!HasControls())
        return;
    // Only the high nibble picks the icon: 0x31 gives 0x30, the exclamation icon, and 0 falls to
    // the application icon.
    switch (m_uType & 0xF0) {
    case kIconError: m_icon = Icon::Error; break;
    case kIconQuestion: m_icon = Icon::Question; break;
    case kIconExclamation: m_icon = Icon::Exclamation; break;
    case kIconInformation: m_icon = Icon::Information; break;
    default: m_icon = Icon::Application; break;
    }
}

void CQuarnErrDlg::SeparateAllMsg()
{
    if (!HasControls())
        return;
    for (CExString& line : m_lines)
        line.clear();
    // Lines 3 and 4 are filled together, as the message's class and function.
    static const int kTokensPerStep[] = {1, 1, 2, 1};
    CExString text = m_strAllMsg;
    int line = 0;
    for (const int tokens : kTokensPerStep) {
        // Tested per step, not per token: the fourth line is still cut when the third used up the
        // text.
        if (text.empty())
            break;
        for (int t = 0; t < tokens; ++t) {
            CExString rest;
            m_lines[line++] = text.GetTokenMB(&rest, "\r\n");
            text = rest;
        }
    }
}

namespace {

const char* IconName(CQuarnErrDlg::Icon icon)
{
    switch (icon) {
    case CQuarnErrDlg::Icon::Error: return "error";
    case CQuarnErrDlg::Icon::Question: return "question";
    case CQuarnErrDlg::Icon::Exclamation: return "exclamation";
    case CQuarnErrDlg::Icon::Information: return "information";
    case CQuarnErrDlg::Icon::Application: break;
    }
    return "application";
}

} // namespace

std::string CQuarnErrDlgText::Render() const
{
    std::string out = std::string("[") + kCaption + "]\n";
    out += std::string("icon: ") + IconName(GetIcon()) + "\n";
    for (int i = 0; i < kLineCount; ++i)
        out += GetLine(i) + "\n";
    out += std::string(IsChecked() ? "[x] " : "[ ] ") + kCheckText + "\n";
    return out;
}

int CQuarnErrDlgText::ShowModal()
{
    // The hook runs before Render, so a tick it makes appears in the text as [x].
    if (m_user)
        m_user(*this);
    if (m_sink)
        m_sink(Render());
    return kIdOk;
}
