/*
 * Reads and writes the pattern table as a count followed by its records. LoadPatternTableFile
 * finds the file, reads it whole and passes the bytes on to ReadPatternTable, which has CPtnTable
 * parse them. Callers can tell three outcomes apart: a table, an error text, or neither.
 */
#include "app/core/PatternTable.h"

#include "app/core/ArchivedFile.h"
#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"

#include <algorithm>

namespace {
constexpr uint64_t MaxTableBytes = uint64_t(64) << 20;
}

void CPtnTable::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    // Taken before the count is read, so the error points at the count itself and not at the byte
    // after it.
    const size_t at = ar.offset();
    LONG count = 0;
    ar >> count;
    if (count < 0)
        throw ArchiveError(at, FormatC("the record count %d is negative", count));
    // A count that promises more records than the file has room for fails
    // where the records run out, which is where a cut file ends or a
    // damaged record stands; the room bounds what is reserved.
    std::vector<std::unique_ptr<CPtnRecord>> records;
    // A record takes at least 1 + 12 * 4 + 2 = 51 bytes, so a count of 1000000 with 510 bytes left
    // reserves room for only 10.
    records.reserve(std::min(static_cast<size_t>(count), ar.remaining() / CPtnRecord::MinStoredSize));
    for (LONG i = 0; i < count; ++i) {
        if (ar.remaining() < CPtnRecord::MinStoredSize)
            throw ArchiveError(ar.offset(), FormatC("the table ends after %d of its %d records", i, count));
        auto record = std::make_unique<CPtnRecord>();
        record->Serialize(ar);
        records.push_back(std::move(record));
    }
    // Replaced only after the last record was read; an exception in the loop leaves the old
    // records in place.
    m_records = std::move(records);
}

void CPtnTable::Store(Archive& ar) const
{
    ar << static_cast<LONG>(m_records.size());
    for (const auto& record : m_records)
        record->Store(ar);
}

std::vector<uint8_t> CPtnTable::StoreBytes() const
{
    Archive ar;
    Store(ar);
    return ar.takeBytes();
}

PatternTableLoad ReadPatternTable(std::span<const uint8_t> bytes, const std::string& fileName)
{
    PatternTableLoad result;
    result.table = LoadArchived<CPtnTable>(bytes, "the pattern table", fileName, result.error);
    return result;
}

PatternTableLoad LoadPatternTableFile(const std::filesystem::path& folder)
{
    const std::optional<std::filesystem::path> path = ResolveInFolder(folder, CPtnTable::FileName);
    if (!path)
        return {};
    std::vector<uint8_t> bytes;
    const FileResult read = ReadWholeFile(*path, bytes, MaxTableBytes);
    if (!read) {
        PatternTableLoad result;
        result.error = FileErrorMessage(path->string(), read.cause);
        return result;
    }
    if (bytes.empty())
        return {};
    return ReadPatternTable(bytes, path->string());
}
