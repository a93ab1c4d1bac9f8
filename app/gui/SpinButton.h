#pragma once
// A spin button without a buddy field: two arrows, one above the other. A
// click on an arrow, or the Up and Down keys while it has the focus, reports
// the change it proposes: -1 for the upper arrow, +1 for the lower one (the
// value shown then moves the other way, so that the upper arrow raises it).

#include <QWidget>

class CSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButton(QWidget* parent);

signals:
    void DeltaPos(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
