/*
 * Builds a fixed-size window around one read-only text, laid out in dialog units, which OK closes.
 */
#include "app/gui/HelpDlg.h"

#include "app/gui/DialogUnits.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DialogUnits;

// The text box, frame and button are children of the dialog, so Qt deletes them with it and no
// destructor is needed.
CHelpDlg::CHelpDlg(QWidget* parent, const QString& text) : QDialog(parent), m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(Size(307, 173));
    auto* frame = new QGroupBox(this);
    frame->setGeometry(Rect(7, 4, 293, 140));
    m_text->setGeometry(Rect(14, 14, 279, 124));
    m_text->setReadOnly(true);
    m_text->setPlainText(text);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(Rect(128, 152, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString CHelpDlg::GetText() const { return m_text->toPlainText(); }
