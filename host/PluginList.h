#pragma once
// A list of plug-in records that owns them. Insertions pass the list's
// critical section first; the program has one thread, so passing it is only
// a marker of where the list changes.

#include "host/PluginTable.h"
#include "platform/PtrList.h"

#include <memory>

class Archive;

class CPluginList {
public:
    CPluginList() = default;
    virtual ~CPluginList() = default;
    CPluginList(const CPluginList&) = delete;
    CPluginList& operator=(const CPluginList&) = delete;

    // Each takes the record; when the list cannot grow the record is deleted
    // and AddHead/AddTail answer null.
    virtual POSITION AddHead(std::unique_ptr<CPluginTable> record);
    virtual POSITION AddTail(std::unique_ptr<CPluginTable> record);
    virtual void InsertBefore(POSITION pos, std::unique_ptr<CPluginTable> record);
    virtual void InsertAfter(POSITION pos, std::unique_ptr<CPluginTable> record);

    OwnedPtrList<CPluginTable>& GetRecords() { return m_records; }
    const OwnedPtrList<CPluginTable>& GetRecords() const { return m_records; }
    int GetCount() const { return m_records.GetCount(); }

    // The count, then each record as a tagged object. Loading appends;
    // throws ArchiveError on a truncated or foreign stored list.
    void Serialize(Archive& ar);

private:
    void PassLock() const {}

    OwnedPtrList<CPluginTable> m_records{10};
};
