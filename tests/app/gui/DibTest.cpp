// Bitmaps of the packed layout and the picture store over the data folder.

#include "GuiTestSupport.h"

#include "app/gui/Dib.h"
#include "app/gui/PictureStore.h"

#include <QPainter>

using namespace guitest;

namespace {

// Builds packed bitmaps byte by byte, a header, then the colour table, then the rows in one block,
// and checks how CDib measures, converts and refuses them. Header supplies the first 40 bytes; the
// tests append to the block, cut it or patch it, then hand it to Attach with its length. The
// picture store tests ask for pictures by number, first from the real data folder and then from a
// scratch folder with faulty files, and read Problems() for what was reported.
std::vector<BYTE> Header(int width, int height, int bits, uint32_t imageSize = 0, uint32_t colorsUsed = 0)
{
    std::vector<BYTE> h(40, 0);
    // Stores a 32-bit field low byte first, the order a bitmap header uses whatever machine runs
    // the test.
    auto put = [&h](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h[at + i] = static_cast<BYTE>(v >> (8 * i));
    };
    put(0, 40);
    put(4, static_cast<uint32_t>(width));
    put(8, static_cast<uint32_t>(height));
    // Planes and bit count are 16-bit fields, so their high bytes stay zero. The compression field
    // at 16 also stays zero, meaning plain rows.
    h[12] = 1;
    h[14] = static_cast<BYTE>(bits);
    put(20, imageSize);
    put(32, colorsUsed);
    return h;
}

TEST(DibTest, ReadsSizesColourTablesAndImageSizesFromTheHeader)
{
    struct Case {
        const char* name;
        std::vector<BYTE> header;
        int colours;
        size_t imageSize;
        size_t bitsOffset;
    };
    // Rows are padded to 4 bytes: 181 pixels take 543 bytes, stored as 544, and 36 rows make
    // 19584. A size given in the header wins over that, hence 19586. Colours take 4 bytes each, so
    // 256 of them put the bits at 40 + 1024 = 1064. At 1 bit, 33 pixels need 5 bytes, padded to 8.
    const Case cases[] = {
        {"24 bits: no colour table", Header(181, 36, 24), 0, 36 * 544, 40},
        {"24 bits with the image size given", Header(181, 36, 24, 19586), 0, 19586, 40},
        {"8 bits, colours used 0", Header(4, 2, 8), 256, 8, 1064},
        {"8 bits, colours used 3", Header(4, 2, 8, 0, 3), 3, 8, 52},
        {"1 bit", Header(33, 1, 1), 2, 8, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> block = c.header;
        block.resize(block.size() + 4 * c.colours + c.imageSize, 0);
        CDib dib;
        ASSERT_TRUE(dib.Attach(block.data(), block.size()));
        EXPECT_EQ(dib.GetColorCount(), c.colours);
        EXPECT_EQ(dib.GetImageSize(), c.imageSize);
        EXPECT_EQ(dib.GetBitsOffset(), c.bitsOffset);
    }
    EXPECT_EQ(CDib().GetSize(), QSize(0, 0));
}

TEST(DibTest, DrawsRowsBottomUpAndRefusesWhatItCannotHold)
{
    // 2 x 2 at 24 bits: bottom row blue, red; top row green, white.
    std::vector<BYTE> block = Header(2, 2, 24);
    // Each pixel is blue, green, red, and each row of 6 bytes ends in 2 bytes of padding. The
    // first row in memory is the bottom one, so its blue pixel must appear at y = 1.
    const BYTE bits[] = {255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0};
    block.insert(block.end(), std::begin(bits), std::end(bits));
    CDib dib;
    ASSERT_TRUE(dib.Attach(block.data(), block.size()));
    const QImage image = dib.ToImage();
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));

    // 8 bits through the colour table.
    std::vector<BYTE> indexed = Header(2, 1, 8, 0, 2);
    // Table entries are also stored blue first: entry 1 holds 10, 20, 30 and comes out as red 30,
    // green 20, blue 10.
    const BYTE table[] = {0, 0, 0, 0, 10, 20, 30, 0};
    indexed.insert(indexed.end(), std::begin(table), std::end(table));
    const BYTE row[] = {1, 0, 0, 0};
    indexed.insert(indexed.end(), std::begin(row), std::end(row));
    // The same object is attached a second time, so the new block must replace the old one
    // completely.
    ASSERT_TRUE(dib.Attach(indexed.data(), indexed.size()));
    EXPECT_EQ(dib.ToImage().pixel(0, 0), qRgb(30, 20, 10));

    struct Case {
        const char* name;
        std::vector<BYTE> block;
        bool attaches;
    };
    std::vector<BYTE> shortBits = Header(2, 2, 24);
    // Two rows of 8 bytes need 16. With 15 the header is still good and Attach succeeds, but
    // nothing may be drawn, so ToImage and Paint have to check the length themselves.
    shortBits.resize(shortBits.size() + 15);
    std::vector<BYTE> cut = Header(2, 2, 24);
    cut.pop_back();
    std::vector<BYTE> rle = Header(2, 2, 8);
    // Byte 16 is the low byte of the compression field; 1 means run-length coded rows.
    rle[16] = 1;
    const Case bad[] = {
        {"header cut", cut, false},
        {"bits one byte short", shortBits, true},
        {"compressed", rle, false},
        {"bit count 7", Header(2, 2, 7), false},
        {"colour table past the end", Header(2, 2, 8), false},
        {"zero width", Header(0, 2, 24), false},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        CDib d;
        EXPECT_EQ(d.Attach(c.block.data(), c.block.size()), c.attaches);
        EXPECT_TRUE(d.ToImage().isNull());
        QImage canvas(4, 4, QImage::Format_RGB32);
        QPainter painter(&canvas);
        EXPECT_EQ(d.Paint(painter, 0, 0, 0, 0, 2, 2), 0);
    }
}

TEST(PictureStoreTest, ReadsTheDataFolderPicturesInTheirSizes)
{
    CPictureStore store(DataDir());
    for (int id : {5273, 5268, 5269, 5276, 6159, 6160, 6190, 6000, 6103, 6126, 6232, 128}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(store.SizeOf(id), CPictureStore::ExpectedSize(id));
        // The fill colour stands in for a picture that could not be read, so a different first
        // pixel shows that the file itself was used.
        EXPECT_NE(store.Picture(id).pixel(0, 0), CPictureStore::MissingFill);
    }
    EXPECT_TRUE(store.Problems().isEmpty()) << store.Problems().join('\n').toStdString();
    EXPECT_EQ(CPictureStore::ExpectedSize(6217), QSize(171, 25));
    EXPECT_EQ(CPictureStore::ExpectedSize(6195), QSize(133, 196)); // a large voice picture
    EXPECT_FALSE(CPictureStore::ExpectedSize(5270).isValid());
}

TEST(PictureStoreTest, AMissingOrWrongPictureIsReportedOnceAndDrawnAsAFill)
{
    ScratchFolder folder;
    fs::create_directories(folder.path / "pictures");
    // 6159 of the wrong size, 5279 not a bitmap, 6160 missing.
    fs::copy_file(fs::path(DataDir().toStdString()) / "pictures" / "6160.bmp", folder.path / "pictures" / "6159.bmp");
    folder.Write("pictures/5279.bmp", {'B', 'M', 1, 2, 3});
    CPictureStore store(folder.Q());
    for (int id : {6159, 5279, 6160}) {
        SCOPED_TRACE(id);
        const QImage& image = store.Picture(id);
        EXPECT_EQ(image.size(), CPictureStore::ExpectedSize(id));
        EXPECT_EQ(image.pixel(3, 3), CPictureStore::MissingFill);
        // Asked for again on purpose: the three faults must give three reports, not six.
        store.Picture(id);
    }
    // An ASSERT, because the lines below index the list. Reports keep the order of asking, so 6159
    // is first and the missing 6160 last.
    ASSERT_EQ(store.Problems().size(), 3);
    EXPECT_TRUE(store.Problems()[0].contains("133 x 51")) << store.Problems()[0].toStdString();
    EXPECT_TRUE(store.Problems()[2].contains("missing"));
    // A number the window does not draw and that has no file: nothing.
    EXPECT_TRUE(store.Picture(4242).isNull());
    EXPECT_EQ(store.Problems().size(), 3);
}

} // namespace
