#pragma once
// Minimal reader of the compound-file (structured-storage) container: enough
// to tell whether a file is such a container and to read the start of a
// stream that lies directly under its root storage. It works on the file's
// bytes in memory and checks every sector number, chain and length against
// the file before use, so a damaged container is refused, never followed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CompoundFile {
public:
    // Parses the header and the directory; false when the bytes are not a
    // well-formed compound file of major version 3 or 4.
    bool Open(std::span<const uint8_t> bytes);

    // The directory index of a stream of that name under the root storage
    // (names compare without regard to ASCII case); -1 when there is none.
    int FindRootStream(std::u16string_view name) const;

    // Reads the first maxBytes of the stream (fewer when it is shorter).
    // False when the stream's sector chain is damaged.
    bool ReadStreamHead(int entry, size_t maxBytes, std::vector<uint8_t>& out) const;

    static bool HasSignature(std::span<const uint8_t> bytes);

private:
    struct Entry {
        std::u16string name;
        uint8_t type = 0; // 1 storage, 2 stream, 5 root
        uint32_t left = 0, right = 0, child = 0;
        uint32_t start = 0;
        uint64_t size = 0;
    };

    const uint8_t* sectorData(uint32_t sector) const;
    bool readFatChain(uint32_t start, const std::vector<uint32_t>& table, size_t sectorBytes, size_t maxBytes,
                      bool mini, std::vector<uint8_t>& out) const;
    bool loadFat();
    bool loadMiniFat();
    bool loadDirectory();

    std::span<const uint8_t> m_bytes;
    uint32_t m_sectorShift = 9;
    uint32_t m_miniShift = 6;
    uint32_t m_miniCutoff = 4096;
    uint32_t m_firstDirSector = 0;
    uint32_t m_firstMiniFatSector = 0;
    uint32_t m_miniFatCount = 0;
    uint32_t m_firstDifatSector = 0;
    uint32_t m_difatCount = 0;
    uint32_t m_fatCount = 0;
    uint32_t m_sectorCount = 0; // whole sectors present in the file after the header
    std::vector<uint32_t> m_fat;
    std::vector<uint32_t> m_miniFat;
    std::vector<uint8_t> m_miniStream;
    std::vector<Entry> m_entries;
};
