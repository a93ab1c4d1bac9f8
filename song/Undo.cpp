#include "song/Undo.h"

#include <new>

BOOL CUndo::AddRecord(std::unique_ptr<CUndoObj> record)
{
    CUndoObj* added = record.get();
    POSITION pos = nullptr;
    try {
        pos = m_records.AddTail(std::move(record));
        if (added->IsEventRecord())
            m_eventRecords.emplace(added->Words().Pos(3), added);
        if (added->HasPositions())
            for (POSITION event : added->Positions())
                m_eventRecords.emplace(event, added);
    } catch (const std::bad_alloc&) {
        // An unindexed event record could not follow its event: drop it.
        if (pos)
            m_records.RemoveAt(pos);
        return FALSE;
    }
    return TRUE;
}

void CUndo::RepointEvent(POSITION oldEvent, POSITION newEvent)
{
    if (oldEvent == newEvent)
        return;
    const auto [first, last] = m_eventRecords.equal_range(oldEvent);
    if (first == last)
        return;
    std::vector<CUndoObj*> records;
    for (auto it = first; it != last; ++it)
        records.push_back(it->second);
    m_eventRecords.erase(first, last);
    for (CUndoObj* record : records) {
        if (record->IsEventRecord())
            record->Words().Set(3, newEvent);
        if (record->HasPositions())
            for (POSITION& listed : record->Positions())
                if (listed == oldEvent)
                    listed = newEvent;
        m_eventRecords.emplace(newEvent, record);
    }
}
