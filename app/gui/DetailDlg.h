#pragma once
// The Detail dialog: the parameters of one rule set, row by row, from a
// Detail page. 20 expression rows and 10 search rows, each a label, a value
// field with a spin button and a "?" for its help text; a row with maximum
// and minimum 0 is hidden. Typed values are read by the row's kind, held to
// the row's step and limits and shown again; OK writes every row back into
// the page, Cancel leaves the page as it was once the dialog was open (the
// opening already reads the shown texts back, as OK would). The page and
// the set belong to the caller.

#include <QDialog>
#include <QString>

#include <array>
#include <string>

class CRuleSmithEditPage;
class CRuleSmithParamSet;
class CSpinButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CDetailDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ExpRows = 20;
    static constexpr int SrchRows = 10;
    static constexpr int RowCount = ExpRows + SrchRows;

    // libraryFolder: the folder "Sel" chooses phrase-library files in.
    CDetailDlg(QWidget* parent, CRuleSmithParamSet& set, CRuleSmithEditPage& page, QString libraryFolder = {});

    // Row r: expression rows 0-19, then search rows 20-29.
    QLineEdit* RowEdit(int row) const { return m_rows[static_cast<size_t>(row)].edit; }
    QLabel* RowLabel(int row) const { return m_rows[static_cast<size_t>(row)].label; }
    CSpinButton* RowSpin(int row) const { return m_rows[static_cast<size_t>(row)].spin; }
    QPushButton* RowHelp(int row) const { return m_rows[static_cast<size_t>(row)].help; }
    bool IsRowShown(int row) const;
    QLineEdit* LibraryEdit() const { return m_libEdit; }
    QPushButton* LibraryHelp() const { return m_libHelp; }
    QPushButton* SelButton() const { return m_sel; }
    QCheckBox* TitleBox() const { return m_title; }
    QCheckBox* QuickEditBox() const { return m_qed; }

    // Takes the typed text of a row (leaving its field, Enter).
    void TakeRow(int row);
    // A spin of a row: -1 raises the value one step, +1 lowers it.
    void SpinRow(int row, int delta);
    // "?" of a row, or -1 for the library row.
    void ShowHelp(int row);
    // "Sel": chooses a phrase-library file inside the library folder.
    void OnSel();

    void accept() override;

private:
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        CSpinButton* spin = nullptr;
        QPushButton* help = nullptr;
        QString accepted; // the text as last accepted
        int kind = 0;
        int max = 0;
        int min = 0;
        double step = 1.0;
        const std::string* helpText = nullptr;
    };

    double& PageValue(int row) const;
    void WriteBack();
    void ShowRowValue(int row, double value);
    int NextLumoKind(int from, int delta, int min, int max) const;

    CRuleSmithParamSet& m_set;
    CRuleSmithEditPage& m_page;
    QString m_libraryFolder;
    std::array<Row, RowCount> m_rows;
    QCheckBox* m_title;
    QCheckBox* m_qed;
    QLineEdit* m_libEdit;
    QPushButton* m_sel;
    QPushButton* m_libHelp;
    bool m_libShown;
};
