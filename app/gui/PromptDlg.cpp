/*
 * Runs a modal prompt whose number lives in m_value, while the edit field holds text that may run
 * ahead of it. Typed text reaches m_value through TakeEdit and spin steps through OnSpin; both
 * hold the number to m_min..m_max and rewrite the field with ShowValue. accept() takes the field a
 * last time before closing, so GetValue is final once OK ends the dialog.
 */
#include "app/gui/PromptDlg.h"

#include "app/gui/DialogUnits.h"
#include "app/gui/SpinButton.h"
#include "platform/CRuntime.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace DialogUnits;

CPromptDlg::CPromptDlg(QWidget* parent, const QString& message, bool showNumber, int max, int min, int start)
    : QDialog(parent), m_message(new QLabel(message, this)), m_edit(new QLineEdit(this)), m_spin(new CSpinButton(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_value(start), m_max(max), m_min(min)
{
    setWindowTitle(QStringLiteral("Confirmation"));
    setFixedSize(Size(187, 93));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setGeometry(Rect(13, 13, 153, 34));
    m_edit->setGeometry(Rect(14, 54, 27, 12));
    m_spin->setGeometry(Rect(45, 54, 9, 12));
    m_ok->setGeometry(Rect(67, 72, 50, 14));
    m_cancel->setGeometry(Rect(130, 72, 50, 14));
    m_ok->setDefault(true);
    // Without a number the two controls are only hidden: m_value still gets the start value
    // brought into range, and GetValue returns it.
    m_edit->setVisible(showNumber);
    m_spin->setVisible(showNumber);
    // A start value outside the range starts at its minimum.
    if (m_value < m_min || m_value > m_max)
        m_value = m_min;
    ShowValue();
    FitTexts(*this);
    connect(m_ok, &QPushButton::clicked, this, &CPromptDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::editingFinished, this, &CPromptDlg::TakeEdit);
    connect(m_spin, &CSpinButton::DeltaPos, this, &CPromptDlg::OnSpin);
    // A key press goes to the focused widget first, so the filter sits on the controls as well as
    // the dialog. Without it Enter would pass on to the default OK button and close the prompt.
    for (QWidget* w : std::initializer_list<QWidget*>{this, m_edit, m_spin, m_ok, m_cancel})
        w->installEventFilter(this);
}

bool CPromptDlg::ReadWholeNumber(const QString& text, int& number)
{
    const std::string s = text.toStdString();
    // Blank text is 0 here, and TakeEdit then moves it into range: with a minimum of 1, an emptied
    // field becomes 1.
    if (s.find_first_not_of(" \t") == std::string::npos) {
        number = 0;
        return true;
    }
    const char* end = nullptr;
    const int32_t value = StrToLong32(s.c_str(), &end, 10);
    // Parsing must stop at the terminating zero, so the left-over "a" of "12a" makes the text fail
    // and number keeps its old value.
    if (!end || *end != '\0' || end == s.c_str())
        return false;
    // A sign or white space alone is no number.
    if (s.find_first_of("0123456789") == std::string::npos)
        return false;
    number = value;
    return true;
}

void CPromptDlg::ShowValue() { m_edit->setText(QString::number(m_value)); }

void CPromptDlg::TakeEdit()
{
    int number = 0;
    if (ReadWholeNumber(m_edit->text(), number)) {
        if (number < m_min)
            number = m_min;
        if (number > m_max)
            number = m_max;
        m_value = number;
    }
    ShowValue();
}

void CPromptDlg::OnSpin(int delta)
{
    // The leading digits of the field, as the spin button reads it.
    const int32_t number = AtoI32(m_edit->text().toStdString().c_str());
    // The delta counts downwards: field 5 with delta -1 gives 6. In a range of 1 to 10, field 10
    // with delta -1 gives 11, is held to 10, equals the number read, and nothing changes.
    int next = number - delta;
    if (next <= m_min)
        next = m_min;
    if (next >= m_max)
        next = m_max;
    if (next == number)
        return;
    m_value = next;
    ShowValue();
    m_edit->setFocus();
    m_edit->selectAll();
}

void CPromptDlg::accept()
{
    if (m_edit->isVisible())
        TakeEdit();
    QDialog::accept();
}

bool CPromptDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    if (focusWidget() == m_edit) {
        TakeEdit();
        m_edit->selectAll();
    }
    return true;
}
