#pragma once
// The Help dialog: one help text of a Detail page row, read-only.

#include <QDialog>

class QPlainTextEdit;

class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    CHelpDlg(QWidget* parent, const QString& text);

    QString GetText() const;

private:
    QPlainTextEdit* m_text;
};
