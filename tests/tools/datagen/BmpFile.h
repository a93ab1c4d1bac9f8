#pragma once
// Reads back the BMP files the generator writes, checking every header
// field a picture loader relies on, so that tests can look at pixels in the
// top-down coordinates the windows use.

#include "platform/ByteCursor.h"
#include "tools/datagen/BmpWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bmptest {

struct BmpFile {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
    std::string problem; // empty when the headers are those of our pictures

    bool Valid() const { return problem.empty(); }
    // The pixel at x, y counted from the top-left corner.
    Rgb At(int x, int y) const
    {
        const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
        const size_t at = 54 + size_t(height - 1 - y) * stride + size_t(x) * 3;
        return {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
};

inline BmpFile ReadBmp(std::vector<uint8_t> bytes)
{
    BmpFile f;
    f.bytes = std::move(bytes);
    ByteCursor in(f.bytes);
    uint8_t b = 0, m = 0;
    uint16_t planes = 0, bits = 0;
    uint32_t fileSize = 0, reserved = 0, offset = 0, infoSize = 0, compression = 0, imageSize = 0;
    uint32_t xppm = 0, yppm = 0, colours = 0, important = 0;
    uint32_t rawWidth = 0, rawHeight = 0;
    if (!in.readU8(b) || !in.readU8(m) || !in.readU32LE(fileSize) || !in.readU32LE(reserved) ||
        !in.readU32LE(offset) || !in.readU32LE(infoSize) || !in.readU32LE(rawWidth) || !in.readU32LE(rawHeight) ||
        !in.readU16LE(planes) || !in.readU16LE(bits) || !in.readU32LE(compression) || !in.readU32LE(imageSize) ||
        !in.readU32LE(xppm) || !in.readU32LE(yppm) || !in.readU32LE(colours) || !in.readU32LE(important)) {
        f.problem = "headers cut short";
        return f;
    }
    const int32_t width = int32_t(rawWidth), height = int32_t(rawHeight);
    const uint64_t stride = (uint64_t(width > 0 ? width : 0) * 3 + 3) & ~uint64_t(3);
    if (b != 'B' || m != 'M')
        f.problem = "no BM signature";
    else if (fileSize != f.bytes.size())
        f.problem = "file size field " + std::to_string(fileSize) + " for " + std::to_string(f.bytes.size());
    else if (reserved != 0 || offset != 54 || infoSize != 40)
        f.problem = "not a plain 40-byte info header at 54";
    else if (width <= 0 || height <= 0)
        f.problem = "not a bottom-up picture of positive size";
    else if (planes != 1 || bits != 24 || compression != 0 || colours != 0)
        f.problem = "not uncompressed 24-bit";
    else if (imageSize != stride * uint64_t(height) || 54 + uint64_t(imageSize) != f.bytes.size())
        f.problem = "image size does not match the padded rows";
    f.width = width;
    f.height = height;
    return f;
}

} // namespace bmptest
