/*
 * Answers the core's questions by running a modal dialog over m_parent for each call and turning
 * its outcome into an answer code, or into true with the choice in an out parameter. Out
 * parameters are written only on acceptance, except that BrowseForFolder clears its folder first.
 * The model submenu is lasting state: m_names and m_checked hold one flag per name, and
 * FillModelMenu rebuilds the QMenu from them, so the names may arrive before or after the menu.
 */
#include "app/gui/QtAppUi.h"

#include "app/gui/ContinueDlg.h"
#include "app/gui/ConvFolderDlg.h"
#include "app/gui/ModelSelDlg.h"
#include "song/DocumentApp.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Standard buttons paired with their answers, in the order they are added. ButtonsOf gives at
// least one pair, which MessageBox needs because it takes the first as the default.
struct ButtonSet {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
};

// The buttons of the low four bits of a message type with the answer each
// gives.
ButtonSet ButtonsOf(UINT type)
{
    using B = QMessageBox;
    switch (type & 0x0F) {
    case 1: return {{{B::Ok, DialogAnswer::Ok}, {B::Cancel, DialogAnswer::Cancel}}};
    case 2: return {{{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}}};
    case 3: return {{{B::Yes, DialogAnswer::Yes}, {B::No, DialogAnswer::No}, {B::Cancel, DialogAnswer::Cancel}}};
    case 4: return {{{B::Yes, DialogAnswer::Yes}, {B::No, DialogAnswer::No}}};
    case 5: return {{{B::Retry, 4}, {B::Cancel, DialogAnswer::Cancel}}};
    default: return {{{B::Ok, DialogAnswer::Ok}}};
    }
}

// The icon comes from bits 4 to 7, apart from the buttons: type 0x24 gives the question icon here,
// and Yes and No from its low four bits.
QMessageBox::Icon IconOf(UINT type)
{
    switch (type & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A pattern that matches either case: "*.MID" gives "*.MID *.mid".
QString BothCases(const QString& patterns)
{
    QStringList out;
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The pattern as written comes first, and forms that coincide are kept once:
        // "*.mid;*.Midi" gives "*.mid *.MID *.Midi *.midi *.MIDI", and "*.*" stays single.
        for (const QString& form : {p, p.toLower(), p.toUpper()})
            if (!out.contains(form))
                out << form;
    }
    return out.join(QLatin1Char(' '));
}

// Finds the selected filter by its text and counts from 1, as the requests do. A text not in the
// list gives 1, and of two equal filters the first is reported.
int FilterIndexOf(const QFileDialog& dialog, const QStringList& filters)
{
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return index < 0 ? 1 : index + 1;
}

} // namespace

QStringList CQtAppUi::NameFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in pairs: "MIDI (*.mid)|*.mid||" splits into a label, a pattern and two empty
    // parts, giving "MIDI (*.mid *.MID)" before the empty label ends the list. A last part without
    // a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i].trimmed();
        if (label.isEmpty())
            break;
        // The label's own "(*.mid)" gives way to the patterns Qt reads.
        const qsizetype open = label.lastIndexOf(QLatin1Char('('));
        // A label that is nothing but its parentheses is kept, since cutting at position 0 would
        // leave it empty.
        if (open > 0 && label.endsWith(QLatin1Char(')')))
            label = label.left(open).trimmed();
        // One arg call fills both places in a single pass, so a "%2" inside the label is not taken
        // for a placeholder.
        filters << QStringLiteral("%1 (%2)").arg(label, BothCases(parts[i + 1]));
    }
    return filters;
}

int CQtAppUi::MessageBox(const std::string& text, UINT type) { return MessageBox(text, Caption, type); }

int CQtAppUi::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::NoButton,
                    m_parent);
    // Message text is shown literally; otherwise Qt could take text with tags in it for rich text.
    box.setTextFormat(Qt::PlainText);
    const ButtonSet set = ButtonsOf(type);
    for (const auto& [button, answer] : set.buttons)
        box.addButton(button);
    box.setDefaultButton(set.buttons.front().first);
    // Esc and the window's close button need a button to stand for: the only one, or else Cancel.
    // For sets with neither, the choice is left to Qt.
    if (set.buttons.size() == 1)
        box.setEscapeButton(set.buttons.front().first);
    else if (auto* cancel = box.button(QMessageBox::Cancel))
        box.setEscapeButton(cancel);
    box.exec();
    // The answer comes from the button clicked, not from the result of exec(). If none of the set
    // matches, the answer is Cancel.
    for (const auto& [button, answer] : set.buttons)
        if (box.clickedButton() == box.button(button))
            return answer;
    return DialogAnswer::Cancel;
}

int CQtAppUi::AskContinue(const std::string& question)
{
    CContinueDlg dialog(m_parent, QString::fromStdString(question));
    return dialog.exec() == QDialog::Accepted ? DialogAnswer::Ok : DialogAnswer::Cancel;
}

bool CQtAppUi::ChooseModel(const std::vector<std::string>& modelNames, std::string& chosen)
{
    CModelSelDlg dialog(m_parent, modelNames);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.GetChosenName();
    return true;
}

bool CQtAppUi::AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice)
{
    const QStringList filters = NameFilters(request.filter);
    QFileDialog dialog(m_parent);
    // Set before the other properties, because Qt wants this option chosen before the dialog is
    // configured.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 2 selects filters[1]. An index outside the list leaves the
    // dialog's own selection.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setDirectory(QString::fromStdString(request.folder));
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    choice.path = QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
    choice.filterIndex = FilterIndexOf(dialog, filters);
    return true;
}

bool CQtAppUi::AskConvertFolder(bool& skipErrors)
{
    CConvFolderDlg dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    skipErrors = dialog.GetSkipErrors();
    return true;
}

bool CQtAppUi::AskOpenFile(const OpenFileRequest& request, SaveAsChoice& choice)
{
    const QStringList filters = NameFilters(request.filter);
    QFileDialog dialog(m_parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // Index 0 means the first filter.
    const int index = request.filterIndex <= 0 ? 1 : request.filterIndex;
    // Guards against an index past the end, and against index 1 when the filter text gave no
    // filters at all.
    if (index <= filters.size())
        dialog.selectNameFilter(filters[index - 1]);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // With no folder given, the dialog keeps its own starting directory.
    if (!request.folder.empty())
        dialog.setDirectory(QString::fromStdString(request.folder));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    choice.path = QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
    choice.filterIndex = FilterIndexOf(dialog, filters);
    return true;
}

bool CQtAppUi::BrowseForFolder(const QString& start, QString& folder)
{
    folder.clear();
    QFileDialog dialog(m_parent, FolderTitle, start.isEmpty() ? QDir::currentPath() : start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    // The same dialog runs again with its title changed. Only an existing directory or a cancel
    // ends the loop, and after a cancel folder is empty.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().first();
        if (QFileInfo(chosen).isDir()) {
            folder = QDir::toNativeSeparators(chosen);
            return true;
        }
        dialog.setWindowTitle(EffectiveFolderTitle);
    }
}

void CQtAppUi::SetModelMenu(QMenu* menu, ModelChosen onChosen)
{
    m_menu = menu;
    m_onChosen = std::move(onChosen);
    FillModelMenu();
}

void CQtAppUi::SetModelMenu(const std::vector<std::string>& names)
{
    // Names and flags must change together before the refill, which indexes m_checked by the
    // position in m_names. A new list starts with no ticks.
    m_names = names;
    m_checked.assign(names.size(), false);
    FillModelMenu();
}

void CQtAppUi::FillModelMenu()
{
    if (!m_menu)
        return;
    // Clearing deletes the items the menu owns, and their connections go with them, since each
    // item is the context of its own handler.
    m_menu->clear();
    for (size_t i = 0; i < m_names.size(); ++i) {
        QAction* item = m_menu->addAction(QString::fromStdString(m_names[i]));
        item->setCheckable(true);
        item->setChecked(m_checked[i]);
        const std::string name = m_names[i];
        // Setting a tick from code does not emit triggered, so CheckModelMenuItem never calls back
        // into m_onChosen. The handler keeps its own copy of the name.
        QObject::connect(item, &QAction::triggered, item, [this, name] {
            if (m_onChosen)
                m_onChosen(name);
        });
    }
    // The disabled placeholder has no entry in m_checked, so the range check in CheckModelMenuItem
    // keeps index 0 from ticking it.
    if (m_names.empty())
        m_menu->addAction(QStringLiteral("not selected"))->setEnabled(false);
}

void CQtAppUi::CheckModelMenuItem(int index, bool checked)
{
    if (index < 0 || static_cast<size_t>(index) >= m_checked.size())
        return;
    // The flag is stored even when there is no menu yet; FillModelMenu applies it once one is set.
    // Menu items stand in the order of m_names, so the same index serves both.
    m_checked[static_cast<size_t>(index)] = checked;
    if (m_menu && index < m_menu->actions().size())
        m_menu->actions()[index]->setChecked(checked);
}
