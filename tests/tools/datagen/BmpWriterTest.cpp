// The drawing kit and the BMP encoding of the data generator.

#include "tools/datagen/BmpWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Rgb kL{200, 200, 200};
constexpr Rgb kS{50, 50, 50};
constexpr Rgb kInk{255, 0, 0};

// The canvas as rows of characters: 'L' and 'S' for the two test colours,
// '#' for ink, '.' for the untouched black.
std::vector<std::string> Picture(const RgbCanvas& c)
{
    std::vector<std::string> rows;
    for (int y = 0; y < c.Height(); ++y) {
        std::string row;
        for (int x = 0; x < c.Width(); ++x) {
            const Rgb p = c.At(x, y);
            row += p == kL ? 'L' : p == kS ? 'S' : p == kInk ? '#' : p == Rgb{} ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(BmpWriterTest, WritesRowsBottomUpAsBlueGreenRedPaddedToFourBytes)
{
    RgbCanvas c(3, 2);
    c.Set(0, 0, {1, 2, 3});
    c.Set(1, 0, {4, 5, 6});
    c.Set(2, 0, {7, 8, 9});
    c.Set(0, 1, {10, 11, 12});
    c.Set(1, 1, {13, 14, 15});
    c.Set(2, 1, {16, 17, 18});
    const std::vector<uint8_t> expected = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header: size 78, pixels at 54
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, // info header size, width 3, height 2 (bottom-up)
        1, 0, 24, 0, 0, 0, 0, 0, 24, 0, 0, 0, // 1 plane, 24 bits, no compression, 24 image bytes
        0x12, 0x0B, 0, 0, 0x12, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 2834 pixels a metre, no palette
        12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0, // the bottom row first, three pad bytes
        3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0,
    };
    EXPECT_EQ(EncodeBmp(c), expected);
}

TEST(BmpWriterTest, PadsEveryRowToAMultipleOfFourBytes)
{
    struct Case {
        int width;
        size_t fileSize; // 54 + padded row × 2 rows
    };
    const Case cases[] = {{1, 62}, {2, 70}, {3, 78}, {4, 78}, {5, 86}, {181, 54 + 544 * 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const std::vector<uint8_t> bytes = EncodeBmp(RgbCanvas(c.width, 2, {9, 9, 9}));
        ASSERT_EQ(bytes.size(), c.fileSize);
        EXPECT_EQ(bytes[2] | (bytes[3] << 8), int(c.fileSize));
        EXPECT_EQ(bytes[34] | (bytes[35] << 8), int(c.fileSize - 54));
        // The pad bytes of the first row are zero, the pixels are not.
        const size_t stride = (c.fileSize - 54) / 2;
        for (size_t i = 0; i < stride; ++i)
            EXPECT_EQ(bytes[54 + i], i < size_t(c.width) * 3 ? 9 : 0) << "byte " << i;
    }
}

TEST(BmpWriterTest, RectanglesIncludeTheirTopLeftAndExcludeTheirBottomRightAndClip)
{
    RgbCanvas c(5, 4);
    c.FillRect(1, 1, 3, 3, kInk);
    EXPECT_EQ(Picture(c), (Rows{".....", ".##..", ".##..", "....."}));

    RgbCanvas edge(5, 4);
    edge.FillRect(-10, -10, 2, 100, kInk);
    edge.FillRect(4, 3, 50, 50, kL);
    edge.Set(5, 0, kS); // outside: ignored
    EXPECT_EQ(Picture(edge), (Rows{"##...", "##...", "##...", "##..L"}));
    EXPECT_EQ(edge.At(-1, 0), Rgb{});
}

TEST(BmpWriterTest, BevelsLightTopAndLeftAndShadeBottomAndRight)
{
    RgbCanvas raised(5, 4);
    raised.Bevel(0, 0, 5, 4, 1, kL, kS);
    EXPECT_EQ(Picture(raised), (Rows{"LLLLL", "L...S", "L...S", "LSSSS"}));

    RgbCanvas deep(6, 6);
    deep.Bevel(0, 0, 6, 6, 2, kL, kS);
    EXPECT_EQ(Picture(deep), (Rows{"LLLLLL", "LLLLLS", "LL..SS", "LL..SS", "LLSSSS", "LSSSSS"}));

    // A bevel deeper than half the rectangle stops when it meets itself.
    RgbCanvas thin(3, 2);
    thin.Bevel(0, 0, 3, 2, 5, kL, kS);
    EXPECT_EQ(Picture(thin), (Rows{"LLL", "LSS"}));

    RgbCanvas frame(4, 3);
    frame.FrameRect(0, 0, 4, 3, kInk);
    EXPECT_EQ(Picture(frame), (Rows{"####", "#..#", "####"}));
}

TEST(BmpWriterTest, LinesIncludeBothEnds)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Rows expected;
    };
    const Case cases[] = {
        {"one point", 1, 1, 1, 1, {"....", ".#..", "....", "...."}},
        {"right to left", 3, 0, 0, 0, {"####", "....", "....", "...."}},
        {"diagonal", 0, 0, 3, 3, {"#...", ".#..", "..#.", "...#"}},
        {"steep", 1, 0, 2, 3, {".#..", ".#..", "..#.", "..#."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RgbCanvas canvas(4, 4);
        canvas.Line(c.x0, c.y0, c.x1, c.y1, kInk);
        EXPECT_EQ(Picture(canvas), c.expected);
    }
}

TEST(BmpWriterTest, RingsTakeThePixelsBetweenTheRadiiWithinTheSweep)
{
    // Centre 5, 5; pixel centres lie half a pixel in. Angles run clockwise
    // from straight up.
    struct Case {
        const char* name;
        double from, sweep;
        int x, y;
        bool lit;
    };
    const Case cases[] = {
        {"between the radii", 0, 360, 5, 1, true}, // distance 3.54
        {"at the outer radius or beyond", 0, 360, 5, 0, false}, // 4.53
        {"inside the inner radius", 0, 360, 5, 3, false}, // 1.58
        {"just right of the top, in the first quarter", 0, 90, 5, 1, true}, // 8 degrees
        {"just left of the top, outside the first quarter", 0, 90, 4, 1, false}, // 352 degrees
        {"a sweep across the top wraps", 300, 90, 4, 1, true},
        {"right, at the end of a quarter", 0, 90, 8, 5, false}, // 98 degrees
        {"right, in the second quarter", 90, 90, 8, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RgbCanvas canvas(10, 10);
        canvas.Ring(5, 5, 2, 4, c.from, c.sweep, kInk);
        EXPECT_EQ(canvas.At(c.x, c.y) == kInk, c.lit);
    }
}

TEST(BmpWriterTest, WritesTextInThePixelFont)
{
    RgbCanvas c(11, 7);
    EXPECT_TRUE(c.Text(0, 0, "1l", kInk)); // lower case as capitals
    EXPECT_EQ(Picture(c), (Rows{"..#...#....", ".##...#....", "..#...#....", "..#...#....", "..#...#....",
                                "..#...#....", ".###..#####"}));

    RgbCanvas big(10, 14);
    EXPECT_TRUE(big.Text(0, 0, "-", kInk, 2));
    for (int y = 0; y < 14; ++y)
        EXPECT_EQ(big.At(0, y) == kInk, y == 6 || y == 7) << y;

    // A character without a glyph is reported; the rest is still drawn in
    // its place.
    RgbCanvas missing(11, 7);
    EXPECT_FALSE(missing.Text(0, 0, "~-", kInk));
    EXPECT_EQ(Picture(missing)[3], "......#####");
    EXPECT_FALSE(PixelFont::Covers("A~"));
    EXPECT_TRUE(PixelFont::Covers("VOLANTRIX 1/16 (8-0-100) #2!"));
    EXPECT_TRUE(PixelFont::Covers("DEMO_BAND, 50% = 1"));
}

TEST(BmpWriterTest, MeasuresAndCentresText)
{
    EXPECT_EQ(PixelFont::TextWidth(""), 0);
    EXPECT_EQ(PixelFont::TextWidth("A"), 5);
    EXPECT_EQ(PixelFont::TextWidth("AB"), 11);
    EXPECT_EQ(PixelFont::TextWidth("AB", 2), 22);

    // "-" is 5 wide and sits on glyph row 3: centred in 9 × 9 it covers
    // x 2-6 of row 4.
    RgbCanvas c(9, 9);
    EXPECT_TRUE(c.TextCentred(0, 0, 9, 9, "-", kInk));
    EXPECT_EQ(Picture(c)[4], "..#####..");
    EXPECT_EQ(Picture(c)[3], ".........");
}

TEST(BmpWriterTest, PastesAWholeCanvasClipped)
{
    RgbCanvas part(2, 2, kInk);
    part.Set(1, 1, kL);
    RgbCanvas c(3, 3);
    c.Paste(part, 0, 0);
    c.Paste(part, 2, 2);
    EXPECT_EQ(Picture(c), (Rows{"##.", "#L.", "..#"}));
    EXPECT_EQ(Mix({255, 255, 255}, {0, 0, 1}), (Rgb{127, 127, 128}));
}

} // namespace
