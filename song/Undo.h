#pragma once
// One named undo step: its records in the order they were made, and an
// index from event handle to the records of this step that name that event,
// so that an event's handle can be re-pointed without a walk over every
// record. The step owns its records. The events of its runs of inserted
// events (305) have an index of their own, four bytes a slot: a converted
// channel's step names millions of them.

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
    // event handle, the records that list events (204, 205, 304) under
    // each event they list, a run of inserted events (305) in the index of
    // runs. FALSE when memory runs out (nothing is kept).
    BOOL AddRecord(std::unique_ptr<CUndoObj> record);
    // An event just inserted into the block: it joins the run of inserted
    // events (305) the step's last record holds when that run is the
    // block's, else a new run starts. FALSE when memory runs out (nothing
    // is kept).
    BOOL AddInsertedEvent(POSITION track, POSITION block, POSITION event);
    // The records of this step that name the event.
    void RepointEvent(POSITION oldEvent, POSITION newEvent);

private:
    // The slots of the step's runs of inserted events by the event each
    // names. The slots are numbered in the order they were added, a run's
    // one after the other (a run grows only while it is the step's last
    // record); a table of slot numbers, open and probed in turn, finds them
    // by the handle the slot holds, where an entry of the index above took
    // some 40 bytes an event. Re-pointing takes no memory.
    class RunSlots {
    public:
        // The run's last slot, newly filled; throws std::bad_alloc with
        // nothing kept.
        void Add(CUndoObj* run);
        // A run whose slots are added with it; throws std::bad_alloc with
        // nothing kept.
        void AddRun(CUndoObj* run);
        // The slots that name the event name newEvent.
        void Repoint(POSITION oldEvent, POSITION newEvent);

    private:
        struct Run {
            size_t first; // its first slot's number
            CUndoObj* record;
        };
        POSITION& SlotOf(uint32_t number);
        size_t Home(POSITION event) const;
        void Place(uint32_t number);
        void Erase(size_t at);
        // Twice the table (16 places at first), every number placed anew;
        // throws std::bad_alloc with the table as it was.
        void Reserve();
        std::vector<Run> m_runs;
        size_t m_slots = 0;
        // Slot number + 1, or 0 where empty; a power of two long, at most
        // half full.
        std::vector<uint32_t> m_table;
    };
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
    // list re-points an event without a walk over it.
    std::unordered_multimap<POSITION, Naming> m_eventRecords;
    RunSlots m_runSlots;
};
