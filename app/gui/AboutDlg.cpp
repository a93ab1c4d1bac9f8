/*
 * Builds a fixed-size dialog entirely in its constructor: the labels and the button get the dialog
 * as parent, so Qt deletes them with it, and their texts are fitted last, when all of them exist.
 */
#include "app/gui/AboutDlg.h"

#include "app/gui/DialogUnits.h"
#include "app/gui/PictureStore.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace DialogUnits;

CAboutDlg::CAboutDlg(QWidget* parent, CPictureStore& pictures) : QDialog(parent)
{
    setWindowTitle(Caption);
    setFixedSize(Size(263, 62));
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(pictures.Picture(128)));
    icon->move(X(11), Y(17));
    auto* version = new QLabel(VersionText, this);
    version->setGeometry(Rect(40, 10, 153, 8));
    auto* notice1 = new QLabel(QStringLiteral("Copyright (C) ORVELT. All rights reserved."), this);
    notice1->setGeometry(Rect(40, 25, 160, 8));
    auto* notice2 = new QLabel(QStringLiteral("Rewrites MIDI songs for Lumo Voice keyboards."), this);
    notice2->setGeometry(Rect(39, 38, 160, 8));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(Rect(206, 7, 50, 14));
    // Enter presses OK; Escape closes the dialog through QDialog's own handling.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FitTexts(*this);
}
