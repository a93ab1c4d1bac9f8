/*
 * Runs one modal CPromptDlg for a question and writes number only after OK, so a cancel leaves it
 * alone.
 */
#include "app/gui/PromptWindow.h"

#include "app/gui/PromptDlg.h"

bool CPromptWindow::Ask(const std::string& text, int show, int max, int min, int start, int& number)
{
    CPromptDlg dialog(m_parent, QString::fromStdString(text), show != 0, max, min, start);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    number = dialog.GetValue();
    return true;
}
