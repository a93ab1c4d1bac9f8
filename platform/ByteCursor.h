#pragma once
// Bounded reader over a span of bytes: the one way outside input is read.
// Every read says whether it succeeded and never moves past the end.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class ByteCursor {
public:
    ByteCursor() = default;
    explicit ByteCursor(std::span<const uint8_t> bytes) : m_data(bytes.data()), m_size(bytes.size()) {}
    ByteCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    size_t offset() const { return m_pos; }
    size_t size() const { return m_size; }
    size_t remaining() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    const uint8_t* data() const { return m_data; }
    const uint8_t* here() const { return m_data + m_pos; }

    bool seek(size_t offset)
    {
        if (offset > m_size)
            return false;
        m_pos = offset;
        return true;
    }
    bool skip(uint64_t count)
    {
        if (count > remaining())
            return false;
        m_pos += static_cast<size_t>(count);
        return true;
    }

    bool peekU8(uint8_t& v) const
    {
        if (atEnd())
            return false;
        v = m_data[m_pos];
        return true;
    }
    bool readU8(uint8_t& v)
    {
        if (!peekU8(v))
            return false;
        ++m_pos;
        return true;
    }
    bool readBytes(void* out, size_t count)
    {
        if (count > remaining())
            return false;
        if (count)
            std::memcpy(out, m_data + m_pos, count);
        m_pos += count;
        return true;
    }
    // Hands out a view of the next count bytes without copying.
    bool readSpan(size_t count, std::span<const uint8_t>& out)
    {
        if (count > remaining())
            return false;
        out = std::span<const uint8_t>(m_data + m_pos, count);
        m_pos += count;
        return true;
    }
    bool matchTag(const char tag[4]) const { return remaining() >= 4 && std::memcmp(m_data + m_pos, tag, 4) == 0; }

    bool readU16BE(uint16_t& v) { return readBE(v, 2); }
    bool readU32BE(uint32_t& v) { return readBE(v, 4); }
    bool readU16LE(uint16_t& v) { return readLE(v, 2); }
    bool readU32LE(uint32_t& v) { return readLE(v, 4); }
    bool readU64LE(uint64_t& v) { return readLE(v, 8); }

    // A MIDI variable-length quantity of at most four bytes (28 bits).
    bool readVarLen(uint32_t& v)
    {
        const uint8_t* p = m_data + m_pos;
        if (!ReadVarLen(p, m_data + m_size, v))
            return false;
        m_pos = static_cast<size_t>(p - m_data);
        return true;
    }
    // The same from p, before end, moving p past it; p stays where it was
    // when the quantity is longer than four bytes or runs past end. For a
    // parser that keeps its place in a pointer of its own.
    static bool ReadVarLen(const uint8_t*& p, const uint8_t* end, uint32_t& v)
    {
        uint32_t value = 0;
        const uint8_t* q = p;
        for (int i = 0; i < 4; ++i) {
            if (q >= end)
                return false;
            const uint8_t b = *q++;
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) {
                p = q;
                v = value;
                return true;
            }
        }
        return false;
    }

private:
    template <class U>
    bool readBE(U& v, int n)
    {
        if (remaining() < static_cast<size_t>(n))
            return false;
        U r = 0;
        for (int i = 0; i < n; ++i)
            r = static_cast<U>((r << 8) | m_data[m_pos + i]);
        m_pos += n;
        v = r;
        return true;
    }
    template <class U>
    bool readLE(U& v, int n)
    {
        if (remaining() < static_cast<size_t>(n))
            return false;
        U r = 0;
        for (int i = n - 1; i >= 0; --i)
            r = static_cast<U>((r << 8) | m_data[m_pos + i]);
        m_pos += n;
        v = r;
        return true;
    }

    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
};
