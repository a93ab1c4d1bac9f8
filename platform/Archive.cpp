/*
 * Turns values into a little-endian byte stream and back, with the direction fixed by the
 * constructor. Every value ends up in Write or Read, apart from strings and class names, which are
 * taken straight from the input after a bounds check. Storing and loading each keep a class table
 * and advance the same index counter, so objects must be read in the order they were written. Any
 * failure throws ArchiveError with the current offset.
 */
#include "platform/Archive.h"

#include "platform/TextCodec.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the byte layout is written for little-endian hosts");

namespace {
constexpr uint16_t kNullTag = 0;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint32_t kMaxShortIndex = 0x7FFE;
} // namespace

ArchiveError::ArchiveError(size_t offset, const std::string& what)
    : std::runtime_error(what + " at byte " + std::to_string(offset)), m_offset(offset)
{
}

Archive::Archive() : m_storing(true) {}

Archive::Archive(std::span<const uint8_t> bytes) : m_storing(false), m_in(bytes) {}

void Archive::Fail(const std::string& what) const { throw ArchiveError(offset(), what); }

void Archive::Need(size_t n) const
{
    if (m_storing)
        Fail("archive is not loading");
    // The position never passes the end, so this subtraction cannot wrap, whereas adding n to the
    // position could.
    if (n > m_in.size() - m_pos)
        Fail("unexpected end of file");
}

void Archive::Write(const void* data, size_t count)
{
    if (!m_storing)
        Fail("archive is not storing");
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + count);
}

void Archive::Read(void* data, size_t count)
{
    Need(count);
    // An empty input may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count)
        std::memcpy(data, m_in.data() + m_pos, count);
    m_pos += count;
}

void Archive::WriteLE(const void* v, size_t n) { Write(v, n); }
void Archive::ReadLE(void* v, size_t n) { Read(v, n); }

void Archive::WriteString(const std::string& s)
{
    const size_t len = s.size();
    // Each shorter form gives up its top values as marks for the longer ones: length 254 is the
    // single byte FE, while 300 becomes FF 2C 01.
    if (len < 0xFF) {
        *this << static_cast<uint8_t>(len);
    } else if (len < 0xFFFE) {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(len);
    } else {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(0xFFFF) << static_cast<uint32_t>(len);
    }
    Write(s.data(), len);
}

std::string Archive::ReadString()
{
    bool wide = false;
    uint32_t len = 0;
    for (;;) {
        uint8_t b = 0;
        *this >> b;
        if (b < 0xFF) {
            len = b;
            break;
        }
        uint16_t w = 0;
        *this >> w;
        if (w == 0xFFFE) {
            if (wide)
                Fail("string has two wide-character marks");
            wide = true;
            // The mark only sets the character width; the length after it starts again from the
            // one-byte form.
            continue;
        }
        if (w == 0xFFFF) {
            *this >> len;
        } else {
            len = w;
        }
        break;
    }
    // Widened to 64 bits first, since a length of 0x80000000 doubled in 32 bits would wrap to 0
    // and pass the check. Checking before the string is built also keeps a bad length from causing
    // a huge allocation.
    const uint64_t bytes = wide ? uint64_t(len) * 2 : len;
    if (bytes > remaining())
        Fail("string length runs past the end of the file");
    if (!wide) {
        std::string s(reinterpret_cast<const char*>(m_in.data() + m_pos), len);
        m_pos += len;
        return s;
    }
    std::u16string w(len, u'\0');
    for (uint32_t i = 0; i < len; ++i) {
        uint16_t c = 0;
        *this >> c;
        w[i] = static_cast<char16_t>(c);
    }
    return Utf16ToUtf8(w);
}

void Archive::WriteCount(uint32_t count)
{
    // 0xFFFF itself needs the long form, because its short form would be read as the mark.
    if (count < 0xFFFF) {
        *this << static_cast<uint16_t>(count);
    } else {
        *this << static_cast<uint16_t>(0xFFFF) << count;
    }
}

uint32_t Archive::ReadCount()
{
    uint16_t w = 0;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    uint32_t d = 0;
    *this >> d;
    return d;
}

void Archive::WriteNullObject() { *this << kNullTag; }

void Archive::WriteObjectHeader(const std::string& className, uint16_t schema)
{
    auto it = m_storedClasses.find(className);
    if (it != m_storedClasses.end()) {
        *this << static_cast<uint16_t>(kClassTag | it->second);
    } else {
        // A class index is combined with 0x8000, so 0x7FFF would produce 0xFFFF, the new-class
        // tag.
        if (m_mapCount > kMaxShortIndex)
            Fail("too many objects in one archive");
        *this << kNewClassTag << schema << static_cast<uint16_t>(className.size());
        Write(className.data(), className.size());
        m_storedClasses.emplace(className, m_mapCount++);
    }
    // The object itself takes the next index.
    if (m_mapCount > kMaxShortIndex)
        Fail("too many objects in one archive");
    // With two objects of one class, the class takes 1, the first object 2, and the second is
    // tagged 0x8001 and takes 3. Null objects take no index.
    ++m_mapCount;
}

Archive::ObjectHeader Archive::ReadObjectHeader()
{
    ObjectHeader h;
    uint16_t tag = 0;
    *this >> tag;
    if (tag == kNullTag) {
        h.isNull = true;
        return h;
    }
    // Must be tested before the class bit, which 0xFFFF also contains.
    if (tag == kNewClassTag) {
        uint16_t schema = 0, nameLen = 0;
        *this >> schema >> nameLen;
        Need(nameLen);
        h.className.assign(reinterpret_cast<const char*>(m_in.data() + m_pos), nameLen);
        m_pos += nameLen;
        h.schema = schema;
        m_loadedClasses[m_mapCount++] = {h.className, schema};
    } else if (tag & kClassTag) {
        auto it = m_loadedClasses.find(tag & ~kClassTag);
        if (it == m_loadedClasses.end())
            Fail("object refers to an unknown class");
        h.className = it->second.name;
        h.schema = it->second.schema;
    } else {
        Fail("object refers back to an earlier object, which this file layout does not use");
    }
    // Counts the object itself, as the writer does; otherwise later class references would miss
    // their entries.
    ++m_mapCount;
    return h;
}
