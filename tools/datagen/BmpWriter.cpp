/*
 * Keeps a picture as one row-major array of colours and turns it into file bytes. Lines, rings and
 * pasted pictures go pixel by pixel through Set, which drops what falls outside, while FillRect
 * clips its ranges first and writes the array directly. Text looks each character up in the glyph
 * table and paints its set bits as small filled rectangles. EncodeBmp reads the finished canvas
 * back through At and changes nothing in it.
 */
#include "tools/datagen/BmpWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Glyphs of the pixel font: seven rows of five pixels, bit 4 the leftmost.
struct Glyph {
    char c;
    uint8_t rows[PixelFont::GlyphHeight];
};

// Both Text and Covers search this table, so a new entry is at once drawable and reported as
// covered. Letters belong here as capitals only, because the lookup folds lower case before it
// compares.
constexpr Glyph kGlyphs[] = {
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
};

// Returns null for a character without an entry, which callers must test before they read the
// rows.
const Glyph* FindGlyph(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return &g;
    return nullptr;
}

void PutLe16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// Low half first, so 0x01020304 comes out as 04 03 02 01.
void PutLe32(std::vector<uint8_t>& out, uint32_t v)
{
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

} // namespace

// The sums are made in int, so two bright channels do not wrap: 255 and 254 give 509, halved to
// 254.
Rgb Mix(Rgb a, Rgb b)
{
    return {uint8_t((a.r + b.r) / 2), uint8_t((a.g + b.g) / 2), uint8_t((a.b + b.b) / 2)};
}

// Negative sizes become zero and give an empty canvas. The pixel count reads m_width and m_height,
// so those two must stay declared before m_pixels.
RgbCanvas::RgbCanvas(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(size_t(m_width) * size_t(m_height), fill)
{
}

Rgb RgbCanvas::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

void RgbCanvas::Set(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = colour;
}

void RgbCanvas::Fill(Rgb colour) { std::fill(m_pixels.begin(), m_pixels.end(), colour); }

void RgbCanvas::FillRect(int left, int top, int right, int bottom, Rgb colour)
{
    // Clipping the loop bounds here is what makes the unchecked array write legal. A rectangle
    // with right <= left or bottom <= top paints nothing.
    for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, m_width); ++x)
            m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = colour;
}

void RgbCanvas::FrameRect(int left, int top, int right, int bottom, Rgb colour)
{
    Bevel(left, top, right, bottom, 1, colour, colour);
}

void RgbCanvas::Bevel(int left, int top, int right, int bottom, int depth, Rgb light, Rgb shade)
{
    for (int i = 0; i < depth; ++i) {
        // Each pass draws a one-pixel frame, one step further in. The extra -1 turns the exclusive
        // right and bottom into the inclusive end points Line expects.
        const int l = left + i, t = top + i, r = right - 1 - i, b = bottom - 1 - i;
        // Ends the bevel when the frames meet in the middle: at width 4 the passes span 0 to 3 and
        // 1 to 2, and the third would span 2 to 1.
        if (l > r || t > b)
            break;
        // Shade first, so that the light edges own the top-right and
        // bottom-left corners, as a lit frame shows them.
        Line(l, b, r, b, shade);
        Line(r, t, r, b, shade);
        Line(l, t, r, t, light);
        Line(l, t, l, b, light);
    }
}

// Bresenham's algorithm for all directions, in integers only. From (0,0) to (2,1) the error starts
// at 2 - 1 = 1, and the pixels set are (0,0), (1,1) and (2,1). Parts outside the canvas are still
// walked, but Set ignores them.
void RgbCanvas::Line(int x0, int y0, int x1, int y1, Rgb colour)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests below must use this value from before either update, so that one pass can
        // step in x and y together.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void RgbCanvas::Ring(double cx, double cy, double inner, double outer, double from, double sweep, Rgb colour)
{
    // The box is rounded outwards so that no pixel of the ring is missed; the tests inside decide
    // which ones are painted.
    const int x0 = int(std::floor(cx - outer)), x1 = int(std::ceil(cx + outer));
    const int y0 = int(std::floor(cy - outer)), y1 = int(std::ceil(cy + outer));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d2 = dx * dx + dy * dy;
            // Comparing squares saves a root. With the inner edge included and the outer one left
            // out, two rings that share a radius never paint the same pixel.
            if (d2 < inner * inner || d2 >= outer * outer)
                continue;
            if (sweep < 360.0) {
                // Swapping the usual arguments and negating dy, as y grows downwards, puts 0 at
                // the top and 90 at the right.
                double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
                // fmod keeps the sign of its first argument, hence the correction below. With from
                // 350 and an angle of 10 the offset is -340, which becomes 20 and lies inside a
                // sweep of 30.
                double offset = std::fmod(angle - from, 360.0);
                if (offset < 0)
                    offset += 360.0;
                if (offset >= sweep)
                    continue;
            }
            Set(x, y, colour);
        }
}

void RgbCanvas::Paste(const RgbCanvas& source, int x, int y)
{
    for (int sy = 0; sy < source.m_height; ++sy)
        for (int sx = 0; sx < source.m_width; ++sx)
            Set(x + sx, y + sy, source.At(sx, sy));
}

bool RgbCanvas::Text(int x, int y, std::string_view text, Rgb colour, int scale)
{
    bool complete = true;
    for (char c : text) {
        const Glyph* glyph = FindGlyph(c);
        if (!glyph)
            complete = false;
        else
            for (int row = 0; row < PixelFont::GlyphHeight; ++row)
                for (int col = 0; col < PixelFont::GlyphWidth; ++col)
                    if (glyph->rows[row] & (0x10 >> col))
                        FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale,
                                 colour);
        // A character without a glyph still takes its space, so the text keeps the width TextWidth
        // gives.
        x += PixelFont::Advance * scale;
    }
    return complete;
}

bool RgbCanvas::TextCentred(int left, int top, int right, int bottom, std::string_view text, Rgb colour, int scale)
{
    // A text of two characters is 11 pixels wide at scale 1, so in a width of 40 it starts 14 in.
    // A text wider than the rectangle gets a negative offset and sticks out on both sides, since
    // only the canvas clips it.
    const int x = left + (right - left - PixelFont::TextWidth(text, scale)) / 2;
    const int y = top + (bottom - top - PixelFont::GlyphHeight * scale) / 2;
    return Text(x, y, text, colour, scale);
}

// True exactly when Text would return true for the same string, so a caller can check before
// drawing. An empty string counts as covered.
bool PixelFont::Covers(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return FindGlyph(c) != nullptr; });
}

int PixelFont::TextWidth(std::string_view text, int scale)
{
    // Without this an empty text would come out as minus one gap.
    if (text.empty())
        return 0;
    // The gap after the last glyph is not counted: three characters at scale 1 give 3 * 6 - 1 =
    // 17.
    return (int(text.size()) * Advance - (Advance - GlyphWidth)) * scale;
}

std::vector<uint8_t> EncodeBmp(const RgbCanvas& canvas)
{
    const uint32_t width = uint32_t(canvas.Width()), height = uint32_t(canvas.Height());
    // Rounds the row up to a multiple of four: width 5 needs 15 bytes and gets 16.
    const uint32_t stride = (width * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * height;
    constexpr uint32_t headerSize = 14 + 40;

    std::vector<uint8_t> out;
    out.reserve(headerSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, headerSize + imageSize);
    PutLe32(out, 0); // two reserved words
    // Where the pixels start: right behind the two headers, as there is no palette.
    PutLe32(out, headerSize);

    PutLe32(out, 40);
    PutLe32(out, width);
    PutLe32(out, height); // positive: the first row stored is the bottom one
    PutLe16(out, 1); // planes
    PutLe16(out, 24);
    PutLe32(out, 0); // no compression
    PutLe32(out, imageSize);
    PutLe32(out, 2834); // 72 dots per inch, in pixels per metre
    PutLe32(out, 2834);
    PutLe32(out, 0); // no palette
    PutLe32(out, 0);

    // y has to be signed, because the loop ends when it drops to -1.
    for (int y = int(height) - 1; y >= 0; --y) {
        for (int x = 0; x < int(width); ++x) {
            const Rgb c = canvas.At(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}
