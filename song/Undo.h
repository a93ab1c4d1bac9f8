#pragma once
// One named undo step: its records in the order they were made, and an
// index from event handle to the records of this step that name that event,
// so that an event's handle can be re-pointed without a walk over every
// record. The step owns its records.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "song/UndoObj.h"

#include <cstdint>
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
    // event handle, the records that list events (204, 205, 304, 305)
    // under each event they list. FALSE when memory runs out (nothing is
    // kept).
    BOOL AddRecord(std::unique_ptr<CUndoObj> record);
    // An event just inserted into the block: it joins the run of inserted
    // events (305) the step's last record holds when that run is the
    // block's, else a new run starts. FALSE when memory runs out (nothing
    // is kept).
    BOOL AddInsertedEvent(POSITION track, POSITION block, POSITION event);
    // The records of this step that name the event.
    void RepointEvent(POSITION oldEvent, POSITION newEvent);

private:
    // Where a record names an event: its third word, or a slot of its list.
    struct Naming {
        static constexpr size_t kWord = SIZE_MAX;
        CUndoObj* record;
        size_t slot;
    };
    std::string m_name;
    OwnedPtrList<CUndoObj> m_records{10};
    // One entry per record and event it names: most events are named by one
    // record, and an entry of its own costs less than a list per event. An
    // entry knows the slot of a list that names its event, so that a long
    // run re-points an event without a walk over the run.
    std::unordered_multimap<POSITION, Naming> m_eventRecords;
};
