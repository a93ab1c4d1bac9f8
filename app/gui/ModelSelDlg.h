#pragma once
// "Which Model?": the choice of an instrument model when the one asked for
// is not loaded. Only a change of the list's selection sets the chosen
// name, so OK without a choice answers an empty name and the document falls
// back to its first model.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;

class CModelSelDlg : public QDialog {
    Q_OBJECT
public:
    CModelSelDlg(QWidget* parent, const std::vector<std::string>& modelNames);

    const std::string& GetChosenName() const { return m_chosen; }
    QComboBox* ModelList() const { return m_list; }

private:
    QComboBox* m_list;
    std::string m_chosen;
};
