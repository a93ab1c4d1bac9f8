/*
 * Asks whether to go on and keeps the check box state in a member, so the caller can read it after
 * the dialog closes.
 */
#include "app/gui/ConvFolderDlg.h"

#include "app/gui/DialogUnits.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace DialogUnits;

CConvFolderDlg::CConvFolderDlg(QWidget* parent) : QDialog(parent), m_box(new QCheckBox(QStringLiteral("Skip Errors"), this))
{
    setWindowTitle(QStringLiteral("Confirmation"));
    setFixedSize(Size(169, 68));
    auto* text = new QLabel(QStringLiteral("Are you sure to convert all files in this folder ?"), this);
    text->setGeometry(Rect(7, 9, 155, 8));
    auto* convert = new QPushButton(QStringLiteral("Convert"), this);
    convert->setGeometry(Rect(30, 30, 50, 14));
    convert->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(Rect(86, 30, 50, 14));
    m_box->setGeometry(Rect(7, 51, 95, 10));
    m_box->setChecked(m_skipErrors);
    connect(convert, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitTexts(*this);
}

// The box is copied only on this path. After Cancel, GetSkipErrors still gives the earlier value,
// true on a first run, even if the user cleared the box.
void CConvFolderDlg::accept()
{
    m_skipErrors = m_box->isChecked();
    QDialog::accept();
}
