#pragma once
// The pattern table ("Ptn.rtb" in the program folder): a count, then that
// many records, nothing else. The conversion processor reads it once and
// keeps it; the program never writes it (the data-folder generator does,
// through Store). Owns its records.

#include "app/core/PtnRecord.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Archive;

class CPtnTable {
public:
    static constexpr const char* FileName = "Ptn.rtb";

    // Loading replaces the records; it throws ArchiveError for a negative
    // count, one the bytes left cannot hold, or a record cut short, and then
    // keeps the records it had.
    void Serialize(Archive& ar);
    void Store(Archive& ar) const;
    std::vector<uint8_t> StoreBytes() const;

    std::vector<std::unique_ptr<CPtnRecord>>& Records() { return m_records; }
    const std::vector<std::unique_ptr<CPtnRecord>>& Records() const { return m_records; }

private:
    std::vector<std::unique_ptr<CPtnRecord>> m_records;
};

struct PatternTableLoad {
    std::unique_ptr<CPtnTable> table; // null when there is none
    std::string error; // set when a file was there but damaged
};

// The table from its bytes; `fileName` is used only in the error text.
PatternTableLoad ReadPatternTable(std::span<const uint8_t> bytes, const std::string& fileName);
// The folder's "Ptn.rtb" (name matched without regard to case). A missing or
// empty file gives no table and no error.
PatternTableLoad LoadPatternTableFile(const std::filesystem::path& folder);
