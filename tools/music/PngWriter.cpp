/*
 * Builds a PNG file in memory from an RGB canvas. Encode lays the pixels out as rows, has Zlib
 * pack them, and wraps header, image data and end mark with PutChunk, which adds each length and
 * checksum. Packing goes through the zlib library where it is built in, and through ZlibStored
 * when it is not, when stored blocks are asked for, or when compression fails. The CRC table,
 * built on first use, is the only state kept between calls.
 */
#include "tools/music/PngWriter.h"

#include <array>
#include <cstring>

#ifdef VOLANTRIX_HAVE_ZLIB
#include <zlib.h>
#endif

namespace Png {
namespace {

// A stored block gives its length in 16 bits.
constexpr size_t StoredBlockMax = 65535;

const std::array<uint32_t, 256>& CrcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, std::span<const uint8_t> data)
{
    PutBe32(out, uint32_t(data.size()));
    // An index rather than a pointer, since the inserts may move the buffer. The CRC runs from
    // here: over type and data, not over the length.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBe32(out, Crc32(std::span<const uint8_t>(out).subspan(typeAt)));
}

std::vector<uint8_t> Zlib(std::span<const uint8_t> bytes, Deflate deflate)
{
#ifdef VOLANTRIX_HAVE_ZLIB
    if (deflate == Deflate::Compressed) {
        // Room for the worst case; compress2 then sets size to the bytes really written, and the
        // buffer is cut to that.
        uLongf size = compressBound(uLong(bytes.size()));
        std::vector<uint8_t> out(size);
        if (compress2(out.data(), &size, bytes.data(), uLong(bytes.size()), Z_BEST_COMPRESSION) == Z_OK) {
            out.resize(size);
            return out;
        }
    }
#endif
    return ZlibStored(bytes);
}

} // namespace

// Passing the result of one call as crc to the next continues the sum, because the final inversion
// and the one at the start cancel out.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc)
{
    const std::array<uint32_t, 256>& table = CrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (uint8_t b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(std::span<const uint8_t> bytes)
{
    constexpr uint32_t Mod = 65521;
    uint32_t a = 1, b = 0;
    for (uint8_t byte : bytes) {
        a = (a + byte) % Mod;
        b = (b + a) % Mod;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> ZlibStored(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> out = {0x78, 0x01}; // deflate, 32 KB window, no dictionary
    size_t at = 0;
    // The body runs at least once, so empty input still gets its one final block, of length 0.
    do {
        // 70000 bytes become a block of 65535 and a final one of 4465.
        const size_t n = std::min(StoredBlockMax, bytes.size() - at);
        const bool last = at + n == bytes.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        // The length's complement follows the length, low byte first as well; a reader checks one
        // against the other.
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + n));
        at += n;
    } while (at < bytes.size());
    PutBe32(out, Adler32(bytes));
    return out;
}

std::vector<uint8_t> Encode(const RgbCanvas& canvas, Deflate deflate)
{
    const uint32_t width = uint32_t(canvas.Width()), height = uint32_t(canvas.Height());
    std::vector<uint8_t> rows;
    // One filter byte and three colour bytes per pixel: a 2 by 2 canvas takes 14 bytes.
    rows.reserve(size_t(height) * (1 + 3 * size_t(width)));
    for (uint32_t y = 0; y < height; ++y) {
        rows.push_back(0); // filter: none
        for (uint32_t x = 0; x < width; ++x) {
            const Rgb c = canvas.At(int(x), int(y));
            rows.insert(rows.end(), {c.r, c.g, c.b});
        }
    }
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, truecolour, deflate, filter 0, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Zlib(rows, deflate));
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace Png
