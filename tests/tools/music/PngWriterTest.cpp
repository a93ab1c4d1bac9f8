/*
 * Checks the PNG encoder by taking its output apart again: Chunks splits the file and verifies
 * each CRC, and InflateStored unpacks stored zlib data and verifies its Adler-32. Both compare
 * against Png's own checksum functions, so a separate test holds those to known values. Where zlib
 * is built in, it also unpacks the image data, which is the only look inside the compressed form.
 */
#include "tools/music/PngWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#ifdef VOLANTRIX_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

uint32_t Be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The data of stored deflate blocks, read as a reader would; fails the test
// on a block of another kind or a length whose complement disagrees.
Bytes InflateStored(const Bytes& zlib)
{
    Bytes out;
    // Skips the two-byte zlib header.
    size_t at = 2;
    for (bool last = false; !last;) {
        EXPECT_LT(at + 5, zlib.size());
        // EXPECT_LT only records the failure, so this return is what keeps the block header reads
        // within the data.
        if (at + 5 >= zlib.size())
            return out;
        last = zlib[at] & 1;
        EXPECT_EQ(zlib[at] >> 1, 0) << "not a stored block";
        // Block lengths are stored low byte first, unlike the big-endian Adler-32 at the end.
        const size_t n = zlib[at + 1] | zlib[at + 2] << 8;
        EXPECT_EQ(n ^ 0xFFFF, size_t(zlib[at + 3] | zlib[at + 4] << 8));
        out.insert(out.end(), zlib.begin() + std::ptrdiff_t(at + 5), zlib.begin() + std::ptrdiff_t(at + 5 + n));
        at += 5 + n;
    }
    EXPECT_EQ(Be32(zlib, at), Png::Adler32(out));
    EXPECT_EQ(at + 4, zlib.size());
    return out;
}

struct Chunk {
    std::string type;
    Bytes data;
};

std::vector<Chunk> Chunks(const Bytes& png)
{
    std::vector<Chunk> chunks;
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t n = Be32(png, at);
        Chunk c{std::string(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8)),
                Bytes(png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + n))};
        // The CRC covers the type and the data but not the length field.
        const Bytes crcd(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8 + n));
        EXPECT_EQ(Be32(png, at + 8 + n), Png::Crc32(crcd)) << c.type;
        chunks.push_back(std::move(c));
        at += 12 + n;
    }
    return chunks;
}

TEST(PngWriter, ChecksumsAreThoseOfTheFormats)
{
    EXPECT_EQ(Png::Crc32(Of("IEND")), 0xAE426082u);
    EXPECT_EQ(Png::Crc32(Of("123456789")), 0xCBF43926u);
    EXPECT_EQ(Png::Crc32({}), 0u);
    EXPECT_EQ(Png::Adler32(Of("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(Png::Adler32({}), 1u);
}

TEST(PngWriter, StoredBlocksHoldAtMost65535BytesEach)
{
    // Empty input still needs one final block, of length 0 with complement FFFF, and its Adler-32
    // is 1.
    EXPECT_EQ(Png::ZlibStored({}), (Bytes{0x78, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01}));
    for (size_t size : {size_t(1), size_t(65535), size_t(65536), size_t(140000)}) {
        SCOPED_TRACE(size);
        Bytes data(size);
        for (size_t i = 0; i < size; ++i)
            data[i] = uint8_t(i * 7 + i / 251);
        const Bytes zlib = Png::ZlibStored(data);
        // Two header bytes, five for each block and four of Adler-32; the division rounds up, so
        // 65535 bytes take one block and 65536 take two.
        EXPECT_EQ(zlib.size(), 2 + 5 * ((size + 65534) / 65535) + size + 4);
        EXPECT_EQ(InflateStored(zlib), data);
    }
}

TEST(PngWriter, WritesTheCanvasRowByRow)
{
    RgbCanvas canvas(3, 2, {10, 20, 30});
    canvas.Set(2, 1, {200, 100, 50});
    // Each row begins with filter byte 0, and the pixel set at (2, 1) ends the second row.
    const Bytes rows = {0, 10, 20, 30, 10, 20, 30, 10, 20, 30, 0, 10, 20, 30, 10, 20, 30, 200, 100, 50};
    for (Png::Deflate deflate : {Png::Deflate::Stored, Png::Deflate::Compressed}) {
        SCOPED_TRACE(int(deflate));
        const std::vector<Chunk> chunks = Chunks(Png::Encode(canvas, deflate));
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        // Width 3 and height 2, then 8 bits a sample and colour type 2, which is RGB.
        EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        EXPECT_TRUE(chunks[2].data.empty());
#ifdef VOLANTRIX_HAVE_ZLIB
        // The spare 16 bytes let slightly overlong output unpack and show up as a difference from
        // rows.
        Bytes unpacked(rows.size() + 16);
        uLongf size = uLongf(unpacked.size());
        ASSERT_EQ(uncompress(unpacked.data(), &size, chunks[1].data.data(), uLong(chunks[1].data.size())), Z_OK);
        unpacked.resize(size);
        EXPECT_EQ(unpacked, rows);
#endif
        if (deflate == Png::Deflate::Stored) {
            EXPECT_EQ(InflateStored(chunks[1].data), rows);
        }
    }
}

} // namespace
