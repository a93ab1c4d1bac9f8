#pragma once
// One device-independent bitmap in the packed layout (a 40-byte header, a
// colour table, then the pixel rows, bottom-up and padded to four bytes) and
// its painting. It only refers to the bytes it is attached to; whoever owns
// them keeps them alive while the bitmap is used. Every read is checked
// against the bytes given: a header or a pixel block that is too short
// paints nothing.

#include "platform/WinTypes.h"

#include <QImage>
#include <QSize>

#include <cstddef>

class QPainter;

class CDib {
public:
    static constexpr size_t HeaderSize = 40;

    // A block holding header, colour table and bits one after another.
    // False (and empty) when the header is not one this class can paint.
    bool Attach(const BYTE* block, size_t size);
    // Header and colour table in one block, the bits in another.
    bool AttachSeparate(const BYTE* header, size_t headerSize, const BYTE* bits, size_t bitsSize);
    void Clear() { *this = CDib(); }

    // Width and height of the header; 0, 0 when nothing is attached.
    QSize GetSize() const;
    int GetColorCount() const { return m_colorCount; }
    // The header's image size when it gives one, else the rows' size.
    size_t GetImageSize() const { return m_imageSize; }
    // Offset of the bits from the header's start in a packed block.
    size_t GetBitsOffset() const { return HeaderSize + 4 * static_cast<size_t>(m_colorCount); }

    // The whole bitmap as an image; null when nothing is attached or the
    // bits do not hold every row.
    QImage ToImage() const;
    // Draws width x height pixels from (sx, sy) of the bitmap at (x, y).
    // 0 without a paintable bitmap, else 1.
    int Paint(QPainter& painter, int x, int y, int sx, int sy, int width, int height) const;

private:
    bool ReadHeader(const BYTE* header, size_t headerSize);
    size_t RowBytes() const;

    const BYTE* m_header = nullptr;
    const BYTE* m_bits = nullptr;
    size_t m_bitsSize = 0;
    int m_width = 0;
    int m_height = 0; // negative: rows top-down
    int m_bitCount = 0;
    int m_colorCount = 0;
    size_t m_imageSize = 0;
};
