/*
 * Keeps a port's channel records in a list that grows as they are set, and stores or loads them
 * through an archive.
 */
#include "app/core/ToneMapPort.h"

#include "platform/Archive.h"
#include "platform/TextCodec.h"

namespace {
constexpr size_t RecordBytes = sizeof(MidiChannelRecord::value);
}

BOOL CToneMapPort::IsPort(const std::string& name) const { return EqualsNoCase(name, m_strName); }

BOOL CToneMapPort::GetChData(size_t index, MidiChannelRecord& out) const
{
    if (index >= m_chData.size())
        return FALSE;
    out = m_chData[index];
    return TRUE;
}

void CToneMapPort::SetChData(size_t index, const MidiChannelRecord& record)
{
    // Setting index 15 in an empty entry makes 16 records.
    if (index >= m_chData.size())
        m_chData.resize(index + 1);
    m_chData[index] = record;
}

void CToneMapPort::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_strName);
        ar.WriteCount(static_cast<uint32_t>(m_chData.size()));
        for (const MidiChannelRecord& record : m_chData)
            for (LONG v : record.value)
                ar << v;
        return;
    }
    std::string name = ar.ReadString();
    const size_t at = ar.offset();
    const uint32_t count = ar.ReadCount();
    // Checked before the vector is made, so a damaged count cannot ask for huge memory. The
    // product is taken in 64 bits: 0x10000000 records of 16 bytes would wrap to 0 in 32.
    if (uint64_t(count) * RecordBytes > ar.remaining())
        throw ArchiveError(at, "the channel record count runs past the end of the file");
    std::vector<MidiChannelRecord> records(count);
    for (MidiChannelRecord& record : records)
        for (LONG& v : record.value)
            ar >> v;
    // The members change only after the last read, so an error thrown on the way leaves the entry
    // as it was.
    m_strName = std::move(name);
    m_chData = std::move(records);
}
