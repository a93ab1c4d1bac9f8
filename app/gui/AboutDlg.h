#pragma once
// The About box of the Help menu.

#include <QDialog>

class CPictureStore;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Caption = "About VOLANTRIX ver.1.3";
    static constexpr const char* VersionText = "VOLANTRIX Version 1.3.0";

    CAboutDlg(QWidget* parent, CPictureStore& pictures);
};
