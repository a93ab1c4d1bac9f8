/*
 * Checks a bitmap header once, then decodes the pixel rows into a Qt image on request. Both attach
 * calls go through ReadHeader, whose checks the later size and table arithmetic relies on. Whether
 * the pixel block is long enough is tested in ToImage, so attaching can succeed and painting still
 * draw nothing. Paint decodes the bitmap anew at each call.
 */
#include "app/gui/Dib.h"

#include <QPainter>

#include <cstdlib>
#include <limits>

namespace {
// Assembled byte by byte, so neither alignment nor the host's byte order matters. The cast keeps a
// top byte of 128 or more from overflowing int.
uint32_t U32(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const BYTE* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The largest side we accept: far beyond any picture of the program, small
// enough that rows times height cannot overflow.
constexpr int MaxSide = 1 << 14;
} // namespace

// Starts by emptying the object and fills the fields after the last check, so a refused header
// leaves nothing attached.
bool CDib::ReadHeader(const BYTE* header, size_t headerSize)
{
    *this = CDib();
    if (!header || headerSize < HeaderSize || U32(header) != HeaderSize)
        return false;
    const int32_t width = static_cast<int32_t>(U32(header + 4));
    const int32_t height = static_cast<int32_t>(U32(header + 8));
    const int bitCount = U16(header + 14);
    const uint32_t compression = U32(header + 16);
    const uint32_t sizeImage = U32(header + 20);
    const uint32_t colorsUsed = U32(header + 32);
    if (width <= 0 || width > MaxSide || height == 0 || height < -MaxSide || height > MaxSide || compression != 0)
        return false;
    int colours = 0;
    switch (bitCount) {
    case 1: colours = 2; break;
    case 4: colours = 16; break;
    case 8: colours = 256; break;
    case 16:
    case 24:
    case 32: colours = 0; break;
    default: return false;
    }
    // A count in the header replaces the one implied by the depth, and it moves the bits: 16
    // colours at 8 bits put them at 40 + 64 = 104.
    if (colorsUsed != 0) {
        if (colorsUsed > 256)
            return false;
        colours = static_cast<int>(colorsUsed);
    }
    // Guarantees that the colour table lies inside the block, so ToImage can index it and Attach
    // can subtract the offset without wrapping.
    if (headerSize < HeaderSize + 4 * static_cast<size_t>(colours))
        return false;
    m_header = header;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    m_colorCount = colours;
    // RowBytes uses the width and bit count, so those must be set first.
    m_imageSize = sizeImage != 0 ? sizeImage : RowBytes() * static_cast<size_t>(std::abs(height));
    return true;
}

// Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 16 bytes.
size_t CDib::RowBytes() const { return (static_cast<size_t>(m_width) * m_bitCount + 31) / 32 * 4; }

bool CDib::Attach(const BYTE* block, size_t size)
{
    if (!ReadHeader(block, size))
        return false;
    const size_t offset = GetBitsOffset();
    m_bits = block + offset;
    m_bitsSize = size - offset;
    return true;
}

bool CDib::AttachSeparate(const BYTE* header, size_t headerSize, const BYTE* bits, size_t bitsSize)
{
    if (!ReadHeader(header, headerSize))
        return false;
    m_bits = bits;
    m_bitsSize = bits ? bitsSize : 0;
    return true;
}

QSize CDib::GetSize() const { return m_header ? QSize(m_width, std::abs(m_height)) : QSize(0, 0); }

QImage CDib::ToImage() const
{
    if (!m_header || !m_bits)
        return {};
    const int rows = std::abs(m_height);
    const size_t stride = RowBytes();
    // Uses the computed row size, not the size the header claims, since the loops below read by
    // it.
    if (m_bitsSize < stride * static_cast<size_t>(rows))
        return {};
    const BYTE* table = m_header + HeaderSize;
    QImage image(m_width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        // With a positive height the last stored row is the top one: of 3 rows, y = 0 reads row 2.
        const BYTE* row = m_bits + stride * static_cast<size_t>(m_height > 0 ? rows - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            switch (m_bitCount) {
            case 24: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            case 32: out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            case 16: {
                const uint16_t v = U16(row + 2 * x); // 5-5-5
                out[x] = qRgb((v >> 10 & 31) * 255 / 31, (v >> 5 & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            default: {
                const int perByte = 8 / m_bitCount;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 is in byte 1 with
                // shift 0, its low half.
                const int shift = 8 - m_bitCount * (x % perByte + 1);
                const int index = row[x / perByte] >> shift & ((1 << m_bitCount) - 1);
                // A shortened table may not cover every index the pixels can hold; those beyond it
                // turn black.
                if (index < m_colorCount) {
                    const BYTE* c = table + 4 * index;
                    out[x] = qRgb(c[2], c[1], c[0]);
                } else {
                    out[x] = qRgb(0, 0, 0);
                }
                break;
            }
            }
        }
    }
    return image;
}

int CDib::Paint(QPainter& painter, int x, int y, int sx, int sy, int width, int height) const
{
    const QImage image = ToImage();
    if (image.isNull())
        return 0;
    painter.drawImage(x, y, image, sx, sy, width, height);
    return 1;
}
