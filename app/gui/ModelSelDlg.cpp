/*
 * Lays out a fixed-size dialog with an editable list of the given names and an OK button, and
 * copies the text of a newly selected item into m_chosen.
 */
#include "app/gui/ModelSelDlg.h"

#include "app/gui/DialogUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace DialogUnits;

CModelSelDlg::CModelSelDlg(QWidget* parent, const std::vector<std::string>& modelNames)
    : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Which Model?"));
    setFixedSize(Size(187, 93));
    auto* text = new QLabel(QStringLiteral("Select your instrument model !"), this);
    text->setGeometry(Rect(23, 13, 140, 15));
    m_list->setEditable(true);
    // Text typed into the editable box is not added to the list of models.
    m_list->setInsertPolicy(QComboBox::NoInsert);
    m_list->setGeometry(Rect(22, 35, 77, 14));
    for (const std::string& name : modelNames)
        m_list->addItem(QString::fromStdString(name));
    if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
    // Connected only after the list is filled and index 0 is set. Connected earlier, that first
    // selection would emit the signal and count as a choice.
    connect(m_list, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_chosen = m_list->itemText(index).toStdString();
    });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(Rect(130, 72, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FitTexts(*this);
}
