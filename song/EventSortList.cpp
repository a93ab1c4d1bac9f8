/*
 * Finds places by a linear walk, backwards from the tail or forwards from a caller's cursor, so
 * that a batch fed in ascending time need not restart at the head.
 */
#include "song/EventSortList.h"

POSITION CEventSortList::AddAtTimeFromTail(std::unique_ptr<CSongEvent> event)
{
    const LONG time = event->GetTime();
    POSITION at = GetTailPosition();
    while (at && GetAt(at)->GetTime() > time)
        at = Prev(at);
    return at ? InsertAfter(at, std::move(event)) : AddHead(std::move(event));
}

POSITION CEventSortList::InsertBeforeFirst(std::unique_ptr<CSongEvent> event, POSITION& from, bool beforeEqual)
{
    const LONG time = event->GetTime();
    for (POSITION at = from; at; at = Next(at)) {
        const LONG t = GetAt(at)->GetTime();
        if (beforeEqual ? t >= time : t > time) {
            // The cursor becomes the new event's successor: with times 5 and 10 in the list, two
            // events at 10 given to InsertAtTimeFirst both go before the old 10, in the order
            // given.
            from = at;
            return InsertBefore(at, std::move(event));
        }
    }
    return AddTail(std::move(event));
}

POSITION CEventSortList::InsertAtTimeFirst(std::unique_ptr<CSongEvent> event, POSITION& from)
{
    return InsertBeforeFirst(std::move(event), from, true);
}

POSITION CEventSortList::InsertAtTimeLast(std::unique_ptr<CSongEvent> event, POSITION& from)
{
    return InsertBeforeFirst(std::move(event), from, false);
}
