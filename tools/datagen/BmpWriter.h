#pragma once
// The generator's drawing kit: an RGB canvas with the few shapes our window
// pictures are made of (flat fills, rectangles, bevels, lines, rings and a
// small pixel font for button and label texts), and the encoder that turns a
// canvas into an uncompressed 24-bit BMP file. Coordinates are top-down, as
// the windows use them; the encoder writes the rows bottom-up as the format
// wants. Drawing outside the canvas is clipped, never an error.

#include <cstdint>
#include <string_view>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Half way between two colours, rounded down: our lighter and darker shades.
Rgb Mix(Rgb a, Rgb b);

class RgbCanvas {
public:
    RgbCanvas(int width, int height, Rgb fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The colour at x, y; black outside the canvas.
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb colour);

    void Fill(Rgb colour);
    // Rectangles are left, top inclusive and right, bottom exclusive, as the
    // windows give them.
    void FillRect(int left, int top, int right, int bottom, Rgb colour);
    // A one-pixel outline just inside the rectangle.
    void FrameRect(int left, int top, int right, int bottom, Rgb colour);
    // `depth` pixels of light on the top and left edges and shade on the
    // bottom and right ones: raised; swap the colours for a pressed look.
    void Bevel(int left, int top, int right, int bottom, int depth, Rgb light, Rgb shade);
    // Both end points included.
    void Line(int x0, int y0, int x1, int y1, Rgb colour);
    // Every pixel whose centre lies at a distance from (cx, cy) of at least
    // `inner` and below `outer`, and whose direction, in degrees clockwise
    // from straight up, lies in [from, from + sweep) modulo 360. A sweep of
    // 360 or more draws the whole ring.
    void Ring(double cx, double cy, double inner, double outer, double from, double sweep, Rgb colour);
    // Copies the whole of `source` with its top-left corner at x, y.
    void Paste(const RgbCanvas& source, int x, int y);

    // Text in the pixel font, each glyph scaled by `scale`, top-left corner
    // at x, y. Lower-case letters are drawn as capitals. False when a
    // character has no glyph; the others are drawn.
    bool Text(int x, int y, std::string_view text, Rgb colour, int scale = 1);
    // The same, centred on the rectangle.
    bool TextCentred(int left, int top, int right, int bottom, std::string_view text, Rgb colour, int scale = 1);

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

namespace PixelFont {
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
constexpr int Advance = 6;
bool Covers(std::string_view text);
// Pixels from the first glyph's left edge to the last glyph's right edge.
int TextWidth(std::string_view text, int scale = 1);
} // namespace PixelFont

// The bytes of a BMP file: 14-byte file header, 40-byte info header, then
// the rows bottom-up, pixels as blue, green, red, each row padded with zero
// bytes to a multiple of four.
std::vector<uint8_t> EncodeBmp(const RgbCanvas& canvas);
