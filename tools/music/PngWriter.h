#pragma once
// The PNG encoder of the picture tools: an RGB canvas as an 8-bit truecolour
// PNG file (signature, IHDR, one IDAT, IEND), each row behind filter byte 0.
// The image data is compressed with zlib where the build found it, else
// kept in stored deflate blocks, which every PNG reader takes as well.

#include "tools/datagen/BmpWriter.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Png {

// CRC-32 as PNG chunks carry it (polynomial 0xEDB88320, reflected).
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
uint32_t Adler32(std::span<const uint8_t> bytes);

// A zlib stream of the bytes in stored (uncompressed) deflate blocks.
std::vector<uint8_t> ZlibStored(std::span<const uint8_t> bytes);

enum class Deflate { Stored, Compressed };
// Compressed falls back to stored blocks without zlib.
std::vector<uint8_t> Encode(const RgbCanvas& canvas, Deflate deflate = Deflate::Compressed);

} // namespace Png
