#pragma once
// Reads and writes the persistent byte layout of our stored objects:
// little-endian integers and doubles, length-prefixed strings, element
// counts and tagged objects. A file written by one version of an object is
// read back by the loader for that version; reading past the end throws
// ArchiveError with the byte offset, which loaders turn into a message
// naming the file.

#include "platform/WinTypes.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class ArchiveError : public std::runtime_error {
public:
    ArchiveError(size_t offset, const std::string& what);
    size_t offset() const { return m_offset; }

private:
    size_t m_offset;
};

class Archive {
public:
    // A storing archive that collects bytes.
    Archive();
    // A loading archive over bytes that the caller keeps alive.
    explicit Archive(std::span<const uint8_t> bytes);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // Bytes written so far (storing) or the whole input (loading).
    const std::vector<uint8_t>& bytes() const { return m_out; }
    std::vector<uint8_t> takeBytes() { return std::move(m_out); }
    size_t offset() const { return m_storing ? m_out.size() : m_pos; }
    size_t remaining() const { return m_storing ? 0 : m_in.size() - m_pos; }
    bool atEnd() const { return remaining() == 0; }

    void Write(const void* data, size_t count);
    void Read(void* data, size_t count);

    template <class T>
    Archive& operator<<(T v)
    {
        static_assert(std::is_arithmetic_v<T>);
        WriteLE(&v, sizeof v);
        return *this;
    }
    // A preset is thousands of single fields: the read of one that fits is
    // a plain load here, the rest goes through the checks of ReadLE.
    template <class T>
    Archive& operator>>(T& v)
    {
        static_assert(std::is_arithmetic_v<T>);
        if (!m_storing && sizeof v <= m_in.size() - m_pos) {
            std::memcpy(&v, m_in.data() + m_pos, sizeof v);
            m_pos += sizeof v;
        } else {
            ReadLE(&v, sizeof v);
        }
        return *this;
    }

    // Strings: one length byte below 0xFF; 0xFF and a 16-bit length below
    // 0xFFFE; 0xFF 0xFFFF and a 32-bit length. 0xFF 0xFFFE before the length
    // marks UTF-16 characters. Our strings are UTF-8 and are written as bytes;
    // wide strings read from a file are converted to UTF-8.
    void WriteString(const std::string& s);
    std::string ReadString();
    Archive& operator<<(const std::string& s)
    {
        WriteString(s);
        return *this;
    }
    Archive& operator>>(std::string& s)
    {
        s = ReadString();
        return *this;
    }

    // Element counts: 16 bits below 0xFFFF, else 0xFFFF and 32 bits.
    void WriteCount(uint32_t count);
    uint32_t ReadCount();

    // Tagged objects: the first object of a class writes the class name and
    // its schema; later ones refer back to the class by index. A null object
    // is a 0 tag.
    void WriteObjectHeader(const std::string& className, uint16_t schema);
    void WriteNullObject();
    struct ObjectHeader {
        bool isNull = false;
        std::string className;
        uint16_t schema = 0;
    };
    ObjectHeader ReadObjectHeader();

    [[noreturn]] void Fail(const std::string& what) const;

private:
    void WriteLE(const void* v, size_t n);
    void ReadLE(void* v, size_t n);
    void Need(size_t n) const;

    bool m_storing;
    std::vector<uint8_t> m_out;
    std::span<const uint8_t> m_in;
    size_t m_pos = 0;

    // Class and object indices share one numbering, starting at 1.
    uint32_t m_mapCount = 1;
    std::map<std::string, uint32_t> m_storedClasses;
    struct LoadedClass {
        std::string name;
        uint16_t schema;
    };
    std::map<uint32_t, LoadedClass> m_loadedClasses;
};
