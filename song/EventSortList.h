#pragma once
// A scratch list of song events kept in ascending event time; the reader,
// the writer and the document use it while they rearrange events. It owns
// its events and deletes those still in it when it goes.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "song/SongEvent.h"

#include <memory>

class CEventSortList : public OwnedPtrList<CSongEvent> {
public:
    static constexpr const char* ClassName = "CEventSortList";

    CEventSortList() : OwnedPtrList<CSongEvent>(10) {}

    // After the last event whose time is not greater, searching from the
    // tail; at the head when every event is later.
    POSITION AddAtTimeFromTail(std::unique_ptr<CSongEvent> event);
    // Walks from `from` towards the tail to the first event whose time is not
    // less (InsertAtTimeFirst) or greater (InsertAtTimeLast) than the new
    // event's, inserts before it and moves `from` there. Appends at the tail,
    // leaving `from` as it is, when there is no such event or `from` is null.
    // So the new event comes before (First) or after (Last) events of equal time.
    POSITION InsertAtTimeFirst(std::unique_ptr<CSongEvent> event, POSITION& from);
    POSITION InsertAtTimeLast(std::unique_ptr<CSongEvent> event, POSITION& from);
    void DeleteAll() { RemoveAll(); }

private:
    POSITION InsertBeforeFirst(std::unique_ptr<CSongEvent> event, POSITION& from, bool beforeEqual);
};
