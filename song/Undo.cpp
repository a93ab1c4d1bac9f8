#include "song/Undo.h"

#include <new>

BOOL CUndo::AddRecord(std::unique_ptr<CUndoObj> record)
{
    CUndoObj* added = record.get();
    POSITION pos = nullptr;
    try {
        pos = m_records.AddTail(std::move(record));
        if (added->IsEventRecord())
            m_eventRecords[added->Words().Pos(3)].push_back(added);
        if (added->HasPositions())
            for (POSITION event : added->Positions())
                m_eventRecords[event].push_back(added);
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
    auto found = m_eventRecords.find(oldEvent);
    if (found == m_eventRecords.end())
        return;
    std::vector<CUndoObj*> records = std::move(found->second);
    m_eventRecords.erase(found);
    for (CUndoObj* record : records) {
        if (record->IsEventRecord())
            record->Words().Set(3, newEvent);
        for (POSITION& listed : record->Positions())
            if (listed == oldEvent)
                listed = newEvent;
    }
    std::vector<CUndoObj*>& target = m_eventRecords[newEvent];
    target.insert(target.end(), records.begin(), records.end());
}
