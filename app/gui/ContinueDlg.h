#pragma once
// The Continue/Cancel confirmation the document shows for a song that may
// not suit the program (a GS song).

#include <QDialog>

class QLabel;

class CContinueDlg : public QDialog {
    Q_OBJECT
public:
    CContinueDlg(QWidget* parent, const QString& message);

    QString GetMessage() const;

private:
    QLabel* m_message;
};
