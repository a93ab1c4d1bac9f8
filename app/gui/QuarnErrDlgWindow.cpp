/*
 * Builds a message box afresh for each ShowModal, fills it with the icon, lines and check state of
 * the base class and runs it modally. A change of the check box goes back through OnChkDisp at
 * once, so it counts however the box is closed.
 */
#include "app/gui/QuarnErrDlgWindow.h"

#include "app/gui/DialogUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace DialogUnits;

namespace {
QStyle::StandardPixmap IconOf(CQuarnErrDlg::Icon icon)
{
    switch (icon) {
    case CQuarnErrDlg::Icon::Error: return QStyle::SP_MessageBoxCritical;
    case CQuarnErrDlg::Icon::Question: return QStyle::SP_MessageBoxQuestion;
    case CQuarnErrDlg::Icon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case CQuarnErrDlg::Icon::Information: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_DesktopIcon;
    }
}
} // namespace

int CQuarnErrDlgWindow::ShowModal()
{
    // Without a parent the box belongs to the active window, and when there is none either it
    // stands alone.
    QDialog dialog(m_parent ? m_parent : QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("QuarnErrDlg"));
    dialog.setWindowTitle(kCaption);
    dialog.setFixedSize(Size(259, 175));
    auto* icon = new QLabel(&dialog);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(Rect(7, 7, 20, 20));
    icon->setPixmap(dialog.style()->standardIcon(IconOf(GetIcon())).pixmap(32, 32));
    // Top and height of each line in dialog units; they must not overlap: 101 + 28 = 129 ends just
    // above the check box at 131.
    static constexpr int Places[kLineCount][2] = {{15, 22}, {41, 23}, {68, 12}, {85, 12}, {101, 28}};
    for (int i = 0; i < kLineCount; ++i) {
        auto* line = new QLabel(QString::fromStdString(GetLine(i)), &dialog);
        line->setObjectName(QStringLiteral("line%1").arg(i + 1));
        // Otherwise a label guesses the format, and a message holding tags would lose them.
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line->setGeometry(Rect(33, Places[i][0], 218, Places[i][1]));
    }
    auto* box = new QCheckBox(kCheckText, &dialog);
    box->setGeometry(Rect(33, 131, 221, 13));
    // Set before the connection, so that showing the stored state does not call OnChkDisp.
    box->setChecked(IsChecked());
    QObject::connect(box, &QCheckBox::toggled, [this](bool ticked) { OnChkDisp(ticked ? TRUE : FALSE); });
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(Rect(201, 153, 50, 14));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    FitTexts(dialog);
    dialog.exec();
    return kIdOk;
}
