#pragma once
// One named undo step: its records in the order they were made, and an
// index from event handle to the records of this step that name that event,
// so that an event's handle can be re-pointed without a walk over every
// record. The step owns its records.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "song/UndoObj.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CUndo {
public:
    explicit CUndo(std::string name) : m_name(std::move(name)) {}
    virtual ~CUndo() = default;
    CUndo(const CUndo&) = delete;
    CUndo& operator=(const CUndo&) = delete;

    const std::string& GetName() const { return m_name; }
    OwnedPtrList<CUndoObj>& Records() { return m_records; }
    const OwnedPtrList<CUndoObj>& Records() const { return m_records; }
    bool IsEmpty() const { return m_records.IsEmpty(); }

    // Appends a record; event records (300-303) are indexed under their
    // event handle, block-event records (204, 205) under each event they
    // list. FALSE when memory runs out (nothing is kept).
    BOOL AddRecord(std::unique_ptr<CUndoObj> record);
    // The records of this step that name the event.
    void RepointEvent(POSITION oldEvent, POSITION newEvent);

private:
    std::string m_name;
    OwnedPtrList<CUndoObj> m_records{10};
    // One entry per record and event it names: most events are named by one
    // record, and an entry of its own costs less than a list per event.
    std::unordered_multimap<POSITION, CUndoObj*> m_eventRecords;
};
