/*
 * Draws two halves with the style's arrows and turns clicks and the Up and Down keys into
 * DeltaPos. It keeps no value and no range; both are up to the receiver of the signal.
 */
#include "app/gui/SpinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void CSpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 17 gives 8 and 9.
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}

void CSpinButton::mousePressEvent(QMouseEvent* event)
{
    // Split at the same line as the drawing: at height 17, y = 8 already belongs to the lower
    // arrow.
    if (event->button() == Qt::LeftButton)
        emit DeltaPos(event->position().y() < height() / 2 ? -1 : 1);
}

void CSpinButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        emit DeltaPos(-1);
    else if (event->key() == Qt::Key_Down)
        emit DeltaPos(1);
    else
        QWidget::keyPressEvent(event);
}
