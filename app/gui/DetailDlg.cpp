/*
 * Builds the rows of a rule page as label, field, spin button and help button, and writes the
 * values back to that page. Typed text goes through TakeRow and spin presses through SpinRow; both
 * use DetailRow to turn text into a number of steps and back, then ShowRowValue shows the result
 * and remembers it. Row values reach the page in WriteBack, which runs at the end of construction
 * and again on OK. The check boxes and the file choice write to the page straight away.
 */
#include "app/gui/DetailDlg.h"

#include "app/gui/DetailRowText.h"
#include "app/gui/DialogUnits.h"
#include "app/gui/HelpDlg.h"
#include "app/gui/SpinButton.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DialogUnits;

namespace {
QString FromField(const char* text) { return QString::fromUtf8(text); }
} // namespace

CDetailDlg::CDetailDlg(QWidget* parent, CRuleSmithParamSet& set, CRuleSmithEditPage& page, QString libraryFolder)
    : QDialog(parent), m_set(set), m_page(page), m_libraryFolder(std::move(libraryFolder)),
      m_title(new QCheckBox(this)), m_qed(new QCheckBox(QStringLiteral("QED swtich"), this)),
      m_libEdit(new QLineEdit(this)), m_sel(new QPushButton(QStringLiteral("Sel"), this)),
      m_libHelp(new QPushButton(QStringLiteral("?"), this))
{
    setWindowTitle(QStringLiteral("Detail"));
    setFixedSize(Size(480, 277));

    auto* group = new QLabel(FromField(page.m_szGroupName.data()), this);
    group->setGeometry(Rect(7, 7, 120, 10));
    m_title->setText(FromField(page.m_szSetName.data()));
    m_title->setGeometry(Rect(130, 6, 200, 10));
    m_title->setChecked(page.m_iTitleFlag != 0);
    auto* description = new QPlainTextEdit(this);
    description->setGeometry(Rect(23, 20, 450, 21));
    description->setReadOnly(true);
    description->setPlainText(FromField(page.m_szDescription.data()));
    (new QGroupBox(QStringLiteral("Search Conditions"), this))->setGeometry(Rect(16, 61, 150, 189));
    (new QGroupBox(QStringLiteral("Expression Conditions"), this))->setGeometry(Rect(171, 61, 302, 189));

    // Expression rows come first, then search rows, the same numbering that PageValue uses.
    for (int row = 0; row < RowCount; ++row) {
        const bool exp = row < ExpRows;
        const int k = exp ? row : row - ExpRows;
        const CRuleSmithEditPage::Rows& source = exp ? page.m_exp[static_cast<size_t>(k)]
                                                     : page.m_srch[static_cast<size_t>(k)];
        Row& r = m_rows[static_cast<size_t>(row)];
        r.kind = source.kind;
        r.max = source.max;
        r.min = source.min;
        r.step = source.step;
        r.helpText = exp ? page.m_pExpDesc[static_cast<size_t>(k)] : page.m_pSrchDesc[static_cast<size_t>(k)];
        // Search rows share one left edge, while expression rows fill columns of ten. Expression
        // row 12 lands at left 326 and top 73 + 15 * 2 = 103.
        const int left = !exp ? 20 : k < 10 ? 175 : 326;
        const int top = 73 + 15 * (k % 10);
        r.label = new QLabel(FromField(source.label.data()), this);
        r.label->setGeometry(Rect(left, top + 2, 60, 10));
        r.edit = new QLineEdit(this);
        r.edit->setGeometry(Rect(left + 62, top, 45, 12));
        r.spin = new CSpinButton(this);
        r.spin->setGeometry(Rect(left + 108, top, 9, 12));
        r.help = new QPushButton(QStringLiteral("?"), this);
        r.help->setGeometry(Rect(left + 119, top, 12, 12));
        // Needs the edit field and the row's kind, step and min, so it comes after they are set.
        // It also fills the accepted text that TakeRow falls back on.
        ShowRowValue(row, source.value);
        // Zero for both limits marks an unused row. Its widgets are still made, so loops over all
        // rows, such as the one in WriteBack, find a field in each.
        const bool shown = r.max != 0 || r.min != 0;
        for (QWidget* w : std::initializer_list<QWidget*>{r.label, r.edit, r.spin, r.help})
            w->setVisible(shown);
        connect(r.edit, &QLineEdit::editingFinished, this, [this, row] { TakeRow(row); });
        connect(r.edit, &QLineEdit::returnPressed, this, [this, row] { RowEdit(row)->selectAll(); });
        connect(r.spin, &CSpinButton::DeltaPos, this, [this, row](int delta) { SpinRow(row, delta); });
        connect(r.help, &QPushButton::clicked, this, [this, row] { ShowHelp(row); });
    }

    auto* libLabel = new QLabel(QStringLiteral("LibName"), this);
    libLabel->setGeometry(Rect(175, 255, 28, 10));
    m_libEdit->setGeometry(Rect(205, 253, 110, 12));
    m_libEdit->setText(QString::fromStdString(page.GetLibName()));
    m_sel->setGeometry(Rect(317, 253, 22, 12));
    m_libHelp->setGeometry(Rect(341, 253, 12, 12));
    // The library row belongs to the pages that describe a library file.
    m_libShown = page.m_pExtDesc != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{libLabel, m_libEdit, m_sel, m_libHelp})
        w->setVisible(m_libShown);
    connect(m_sel, &QPushButton::clicked, this, &CDetailDlg::OnSel);
    connect(m_libHelp, &QPushButton::clicked, this, [this] { ShowHelp(-1); });

    m_qed->setGeometry(Rect(16, 255, 100, 10));
    m_qed->setVisible(page.m_iQedShown != 0);
    m_qed->setChecked(page.m_iQedState != 0);
    connect(m_title, &QCheckBox::toggled, this, [this](bool on) { m_page.m_iTitleFlag = on ? 1 : 0; });
    connect(m_qed, &QCheckBox::toggled, this, [this](bool on) {
        if (m_page.m_iQedShown)
            m_page.m_iQedState = on ? 1 : 0;
    });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(Rect(366, 256, 50, 14));
    ok->setDefault(true);
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(Rect(421, 256, 50, 14));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CDetailDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitTexts(*this);

    // The page takes what the dialog shows from the start.
    WriteBack();
}

bool CDetailDlg::IsRowShown(int row) const
{
    const Row& r = m_rows[static_cast<size_t>(row)];
    return r.max != 0 || r.min != 0;
}

// A row equal to ExpRows gives the first search value. The result is a reference into the page, so
// assigning to it changes the page itself.
double& CDetailDlg::PageValue(int row) const
{
    return row < ExpRows ? m_page.m_exp[static_cast<size_t>(row)].value
                         : m_page.m_srch[static_cast<size_t>(row - ExpRows)].value;
}

void CDetailDlg::ShowRowValue(int row, double value)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    r.accepted = QString::fromStdString(DetailRow::Format(r.kind, value, r.step, r.min));
    r.edit->setText(r.accepted);
}

// Text that can't be read is replaced by the last accepted text. Readable input is turned into
// steps and back, so the field ends up showing the value that the step count stands for.
void CDetailDlg::TakeRow(int row)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    double number = 0;
    if (!DetailRow::Read(r.kind, r.edit->text().toStdString(), r.step, r.min, r.max, number)) {
        r.edit->setText(r.accepted);
        return;
    }
    const int steps = DetailRow::Steps(r.kind, number, r.step, r.min, r.max);
    ShowRowValue(row, DetailRow::Value(r.kind, steps, r.step));
}

// Looks for a used kind, starting with from itself. A negative delta searches upwards, matching
// SpinRow, which subtracts delta. With 3 and 8 in use, from 5 and delta -1 it passes 5, 6 and 7
// and returns 8. Leaving the range min to max, or 0 to 61, gives -1.
int CDetailDlg::NextLumoKind(int from, int delta, int min, int max) const
{
    // Only the kinds the set's layer table uses are offered.
    const CRuleSmithDataLumo& lumo = m_set.Lumo();
    const auto used = [&lumo](int kind) {
        for (int slot = 0; slot < CRuleSmithDataLumo::kSlots; ++slot)
            if (lumo.GetChkLumo(slot) && lumo.GetCmbLumo(slot) == kind)
                return true;
        return false;
    };
    const int direction = delta < 0 ? 1 : -1;
    for (int kind = from; kind >= min && kind <= max && kind >= 0 && kind <= 61; kind += direction)
        if (used(kind))
            return kind;
    return -1;
}

void CDetailDlg::SpinRow(int row, int delta)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    double number = 0;
    if (!DetailRow::Read(r.kind, r.edit->text().toStdString(), r.step, r.min, r.max, number))
        return;
    const int n = DetailRow::Steps(r.kind, number, r.step, r.min, r.max);
    // The limits are compared with step counts. With n 10 and max 11, delta -1 gives 11, and delta
    // -5 gives 15, which is cut to 11.
    int next = n - delta;
    if (next < r.min)
        next = r.min;
    if (next > r.max)
        next = r.max;
    if (r.kind == 7) {
        const int kind = NextLumoKind(next, delta, r.min, r.max);
        next = kind < 0 ? n : kind;
    }
    // An unchanged count leaves the text, selection and focus alone.
    if (next == n)
        return;
    ShowRowValue(row, DetailRow::Value(r.kind, next, r.step));
    r.edit->setFocus();
    r.edit->selectAll();
}

void CDetailDlg::ShowHelp(int row)
{
    // A negative row asks for the library description. A null text opens the help window empty.
    const std::string* text = row < 0 ? m_page.m_pExtDesc : m_rows[static_cast<size_t>(row)].helpText;
    CHelpDlg help(nullptr, text ? QString::fromStdString(*text) : QString());
    help.exec();
}

// Runs the same dialog until it is cancelled or the chosen file lies under the library folder. The
// name is stored relative to that folder: with /songs/lib, picking /songs/lib/pop/a.mid stores
// pop/a.mid.
void CDetailDlg::OnSel()
{
    QFileDialog dialog(this, QString(), m_libraryFolder,
                       QStringLiteral("Standard MIDI Files (*.mid *.MID);;All Files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("mid"));
    const QString folder = QDir::cleanPath(QDir(m_libraryFolder).absolutePath());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString path = QDir::cleanPath(dialog.selectedFiles().first());
        // The slash keeps out a sibling folder with a longer name: /songs/lib2/a.mid must not
        // count as lying in /songs/lib.
        const QString prefix = folder + QLatin1Char('/');
        if (!m_libraryFolder.isEmpty() && path.startsWith(prefix, Qt::CaseInsensitive)) {
            const QString name = path.mid(prefix.size());
            m_page.m_strLibName = name.toStdString();
            m_libEdit->setText(name);
            return;
        }
        dialog.setWindowTitle(QStringLiteral("Default Library Path 以下のﾌｫﾙﾀﾞのﾌｧｲﾙを指定してください"));
    }
}

// A row that can't be read keeps its page value. The others, hidden rows included, are stored as
// the value of their step count, not as typed.
void CDetailDlg::WriteBack()
{
    for (int row = 0; row < RowCount; ++row) {
        const Row& r = m_rows[static_cast<size_t>(row)];
        double number = 0;
        if (!DetailRow::Read(r.kind, r.edit->text().toStdString(), r.step, r.min, r.max, number))
            continue;
        PageValue(row) = DetailRow::Value(r.kind, DetailRow::Steps(r.kind, number, r.step, r.min, r.max), r.step);
    }
    m_page.m_strLibName = m_libEdit->text().toStdString();
    m_page.m_iTitleFlag = m_title->isChecked() ? 1 : 0;
    // The condition is the whole and-expression: a page that doesn't show the box ends up with 0,
    // whatever it held before.
    m_page.m_iQedState = m_page.m_iQedShown && m_qed->isChecked() ? 1 : 0;
}

// Settles the field that still has the focus before WriteBack reads it. WriteBack skips unreadable
// text, so without this step the page would miss the last accepted value, which TakeRow puts back.
void CDetailDlg::accept()
{
    if (QLineEdit* edit = qobject_cast<QLineEdit*>(focusWidget()))
        for (int row = 0; row < RowCount; ++row)
            if (RowEdit(row) == edit)
                TakeRow(row);
    WriteBack();
    QDialog::accept();
}
