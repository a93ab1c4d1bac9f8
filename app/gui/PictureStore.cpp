/*
 * Loads numbered bitmaps from the data folder on first use, keeps them in memory and draws them
 * whole or in part. Load checks each file against the size that ExpectedSize gives for its number.
 * A picture of known size that is missing or unusable becomes a plain fill of that size, with a
 * warning, so the window keeps its layout.
 */
#include "app/gui/PictureStore.h"

#include "app/core/LumoVoiceTable.h"
#include "app/gui/Dib.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtGlobal>

namespace {

// A run of picture numbers with one size; both ends are included, and step skips the numbers
// between that do not belong.
struct SizeRow {
    int first, last, step, width, height;
};

// Every picture number the window draws, with its size.
constexpr SizeRow kSizes[] = {
    {128, 128, 1, 32, 32}, // application icon
    {5268, 5268, 1, 136, 97}, // note-value chooser
    {5269, 5269, 1, 26, 465}, // its highlight strip
    {5271, 5272, 1, 67, 34}, // Exit button
    {5273, 5273, 1, 718, 535}, // view background
    {5274, 5275, 1, 95, 43}, // Convert button
    {5276, 5276, 1, 67, 645}, // note-value film strip
    {5277, 5278, 1, 95, 43}, // Stop button
    {5279, 5279, 1, 94, 13}, // note-value label
    {5281, 5281, 1, 116, 16}, // status label
    {6000, 6031, 1, 48, 25}, // reset buttons
    {6040, 6103, 1, 30, 25}, // check boxes
    {6110, 6126, 1, 171, 25}, // strip backgrounds, normal and highlighted
    {6159, 6159, 1, 133, 196}, // default voice picture
    {6160, 6190, 1, 133, 51}, // busy animation
    {6217, 6232, 1, 171, 25}, // strip backgrounds of a channel that offers a choice
};

} // namespace

CPictureStore::CPictureStore(QString dataFolder) : m_folder(std::move(dataFolder)) {}

// The fixed table is searched before the voice records, so it wins if a number is in both. Number
// 6005 lies in 6000 to 6031 and gives 48 x 25.
QSize CPictureStore::ExpectedSize(int id)
{
    for (const SizeRow& row : kSizes)
        if (id >= row.first && id <= row.last && (id - row.first) % row.step == 0)
            return {row.width, row.height};
    for (int i = 0; i < LumoVoice::RecordCount; ++i) {
        const LumoVoice::Record& record = LumoVoice::GetRecord(i);
        if (id == record.pictSmall || id == record.pictSmall2)
            return {39, 25};
        if (id == record.pictLarge)
            return {133, 196};
    }
    // An invalid size marks a number the program has no expectation for; Load tests for exactly
    // this.
    return {};
}

const QImage& CPictureStore::Picture(int id)
{
    auto found = m_pictures.find(id);
    // The result of Load is stored even when it is a null image or a fill, so a bad file is read
    // and reported once, not at each repaint. Number 0 stands for no picture and does not touch
    // the disk.
    if (found == m_pictures.end())
        found = m_pictures.emplace(id, id == 0 ? QImage() : Load(id)).first;
    return found->second;
}

QImage CPictureStore::Load(int id)
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("pictures/%1.bmp").arg(id));
    const QSize expected = ExpectedSize(id);
    QString problem;
    QImage image;
    QFile file(path);
    if (!file.exists()) {
        // A missing file with an unknown number is no problem to report: the caller gets a null
        // image.
        if (!expected.isValid())
            return {};
        problem = QStringLiteral("is missing");
    } else if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
    } else {
        const QByteArray bytes = file.readAll();
        const auto* data = reinterpret_cast<const BYTE*>(bytes.constData());
        // A bitmap file starts with a 14-byte file header; the bytes after it are what CDib takes.
        const size_t fileHeader = 14;
        CDib dib;
        // The length test comes first, so the two signature bytes are read only when they exist.
        // In the next test, ToImage runs only if Attach succeeded.
        if (bytes.size() < static_cast<qsizetype>(fileHeader) || data[0] != 'B' || data[1] != 'M')
            problem = QStringLiteral("is not a bitmap file");
        else if (!dib.Attach(data + fileHeader, static_cast<size_t>(bytes.size()) - fileHeader) ||
                 (image = dib.ToImage()).isNull())
            problem = QStringLiteral("is a bitmap this program cannot draw or ends early");
        else if (expected.isValid() && image.size() != expected)
            problem = QStringLiteral("is %1 x %2 pixels, not %3 x %4")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(expected.width())
                          .arg(expected.height());
    }
    if (problem.isEmpty())
        return image;
    const QString line = QStringLiteral("Picture %1 %2; it is drawn as a plain fill.").arg(path, problem);
    qWarning("%s", qPrintable(line));
    m_problems << line;
    // A faulty file with an unknown number is still reported above, but there is no size to make a
    // fill from.
    if (!expected.isValid())
        return {};
    // This also replaces an image that loaded well but has the wrong size, so source offsets
    // computed for the expected size stay within the picture.
    QImage fill(expected, QImage::Format_RGB32);
    fill.fill(MissingFill);
    return fill;
}

// A null image is skipped, so picture 0 or an unknown number leaves what is already painted.
void CPictureStore::Draw(QPainter& painter, int id, int x, int y)
{
    const QImage& image = Picture(id);
    if (!image.isNull())
        painter.drawImage(x, y, image);
}

// Copies the part of the picture that starts at (sx, sy), which is how film strips and highlight
// strips show a single frame.
void CPictureStore::Draw(QPainter& painter, int id, int x, int y, int sx, int sy, int width, int height)
{
    const QImage& image = Picture(id);
    if (!image.isNull())
        painter.drawImage(x, y, image, sx, sy, width, height);
}
