#pragma once
// A picture label of the main view: a background picture with an optional
// text centred over it in cyan (the status texts of the view).

#include "app/gui/PictWnd.h"

#include <QFont>
#include <QString>

class CPictLabel : public CPictWnd {
    Q_OBJECT
public:
    CPictLabel(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect, int pictureId);

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }

protected:
    void Draw(QPainter& painter) override;

private:
    int m_pictureId;
    QFont m_font;
    QString m_text;
};
