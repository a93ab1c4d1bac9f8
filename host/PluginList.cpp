/*
 * Adds records to the owning list and stores or loads it through an archive. The four insertions
 * turn a failed allocation into a null position or an unchanged list, whereas Serialize lets
 * exceptions through to its caller.
 */
#include "host/PluginList.h"

#include "platform/Archive.h"

#include <new>

POSITION CPluginList::AddHead(std::unique_ptr<CPluginTable> record)
{
    PassLock();
    try {
        return m_records.AddHead(std::move(record));
    } catch (const std::bad_alloc&) {
        // The record is held by a unique_ptr throughout, so it is freed on this path and the
        // caller must not keep a raw pointer to it.
        return nullptr;
    }
}

POSITION CPluginList::AddTail(std::unique_ptr<CPluginTable> record)
{
    PassLock();
    try {
        return m_records.AddTail(std::move(record));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Nothing is returned, so a caller that must know whether the record went in has to compare
// GetCount before and after.
void CPluginList::InsertBefore(POSITION pos, std::unique_ptr<CPluginTable> record)
{
    PassLock();
    try {
        m_records.InsertBefore(pos, std::move(record));
    } catch (const std::bad_alloc&) {
    }
}

void CPluginList::InsertAfter(POSITION pos, std::unique_ptr<CPluginTable> record)
{
    PassLock();
    try {
        m_records.InsertAfter(pos, std::move(record));
    } catch (const std::bad_alloc&) {
    }
}

void CPluginList::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(m_records.GetCount()));
        for (CPluginTable* record : m_records) {
            ar.WriteObjectHeader(CPluginTable::ClassName, CPluginTable::Schema);
            record->Serialize(ar);
        }
        return;
    }
    const uint32_t count = ar.ReadCount();
    for (uint32_t i = 0; i < count; ++i) {
        const Archive::ObjectHeader header = ar.ReadObjectHeader();
        // Name and schema must both match exactly, because the record's own Serialize reads its
        // fields without a tag to check them by.
        if (header.isNull || header.className != CPluginTable::ClassName ||
            header.schema != CPluginTable::Schema)
            ar.Fail("expected a stored plug-in record");
        auto record = std::make_unique<CPluginTable>();
        record->Serialize(ar);
        // Records read before a later failure stay in the list.
        m_records.AddTail(std::move(record));
    }
}
