#pragma once
// The confirmation before Convert Folder, with its "Skip Errors" option
// (ticked when the dialog opens).

#include <QDialog>

class QCheckBox;

class CConvFolderDlg : public QDialog {
    Q_OBJECT
public:
    explicit CConvFolderDlg(QWidget* parent);

    // The state of the box when "Convert" was pressed.
    bool GetSkipErrors() const { return m_skipErrors; }
    QCheckBox* SkipErrorsBox() const { return m_box; }

    void accept() override;

private:
    QCheckBox* m_box;
    bool m_skipErrors = true;
};
