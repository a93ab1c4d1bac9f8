#pragma once
// The window's pictures by number, read once each from the data folder's
// "pictures/<number>.bmp" through CDib and kept. Each number the window
// draws has a fixed size; a picture that is missing, unreadable or of
// another size is reported once (the log and Problems()) and drawn as a
// plain fill of its size, so a damaged data folder never stops the program.
// Numbers the window does not know and that have no file draw nothing.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>

class QPainter;

class CPictureStore {
public:
    // The colour a picture that could not be read is drawn in.
    static constexpr QRgb MissingFill = 0xFF404040;

    explicit CPictureStore(QString dataFolder);

    // The size a picture of that number must have; invalid for a number the
    // window does not draw.
    static QSize ExpectedSize(int id);

    // The picture; a null image for 0 and for an unknown number without file.
    const QImage& Picture(int id);
    QSize SizeOf(int id) { return Picture(id).size(); }
    // Draws the picture with its top-left corner at x, y in its own size.
    void Draw(QPainter& painter, int id, int x, int y);
    // Draws a part of it.
    void Draw(QPainter& painter, int id, int x, int y, int sx, int sy, int width, int height);

    const QString& Folder() const { return m_folder; }
    // One line per picture that could not be used.
    const QStringList& Problems() const { return m_problems; }

private:
    QImage Load(int id);

    QString m_folder;
    std::map<int, QImage> m_pictures;
    QStringList m_problems;
};
