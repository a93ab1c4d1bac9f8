#pragma once
// The base of the owner-drawn pop-up dialogs: a borderless dialog that draws
// a picture of the store at its top-left corner, or, without a picture, a
// white area with a raised frame.

#include <QColor>
#include <QDialog>

class CPictureStore;
class QPainter;

class CPictDialog : public QDialog {
    Q_OBJECT
public:
    CPictDialog(QWidget* parent, CPictureStore& pictures, int pictureId);

    CPictureStore& Pictures() const { return m_pictures; }
    int PictureId() const { return m_pictureId; }

protected:
    // The picture, or the framed area when the picture id is 0.
    virtual void DrawPicture(QPainter& painter);
    void DrawFrame(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

private:
    CPictureStore& m_pictures;
    int m_pictureId;
    QColor m_background = Qt::white;
};
