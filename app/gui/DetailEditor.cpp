/*
 * Runs the dialog modally on one page; closing it without OK gives false.
 */
#include "app/gui/DetailEditor.h"

#include "app/gui/DetailDlg.h"

bool CDetailEditor::EditPage(CRuleSmithParamSet& set, CRuleSmithEditPage& page)
{
    CDetailDlg dialog(m_parent, set, page, m_libraryFolder);
    return dialog.exec() == QDialog::Accepted;
}
