/*
 * Shows a message in a fixed-size dialog that Continue ends as accepted and Cancel as rejected.
 */
#include "app/gui/ContinueDlg.h"

#include "app/gui/DialogUnits.h"

#include <QLabel>
#include <QPushButton>

using namespace DialogUnits;

CContinueDlg::CContinueDlg(QWidget* parent, const QString& message) : QDialog(parent), m_message(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Confirmation"));
    setFixedSize(Size(169, 59));
    // Plain text keeps Qt from treating angle brackets in a message as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The message comes with Windows line ends.
    m_message->setText(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_message->setGeometry(Rect(7, 9, 155, 23));
    auto* go = new QPushButton(QStringLiteral("Continue"), this);
    go->setGeometry(Rect(30, 37, 50, 14));
    go->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(Rect(86, 37, 50, 14));
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitTexts(*this);
}

// Reads the label, so the line ends are already converted: a message passed as A\r\nB comes back
// as A\nB.
QString CContinueDlg::GetMessage() const { return m_message->text(); }
