#include "song/Undo.h"

#include <new>

BOOL CUndo::AddRecord(std::unique_ptr<CUndoObj> record)
{
    CUndoObj* added = record.get();
    POSITION pos = nullptr;
    try {
        pos = m_records.AddTail(std::move(record));
        if (added->IsEventRecord())
            m_eventRecords.emplace(added->Words().Pos(3), Naming{added, Naming::kWord});
        if (added->HasPositions()) {
            const std::vector<POSITION>& events = added->Positions();
            for (size_t i = 0; i < events.size(); ++i)
                m_eventRecords.emplace(events[i], Naming{added, i});
        }
    } catch (const std::bad_alloc&) {
        // An unindexed event record could not follow its event: drop it.
        if (pos) {
            for (auto it = m_eventRecords.begin(); it != m_eventRecords.end();)
                it = it->second.record == added ? m_eventRecords.erase(it) : std::next(it);
            m_records.RemoveAt(pos);
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CUndo::AddInsertedEvent(POSITION track, POSITION block, POSITION event)
{
    CUndoObj* last = m_records.IsEmpty() ? nullptr : m_records.GetTail();
    if (!last || last->GetType() != UndoType::InsertEvents || last->Words().Pos(1) != track ||
        last->Words().Pos(2) != block) {
        UndoWords words;
        words.Set(1, track);
        words.Set(2, block);
        std::unique_ptr<CUndoObj> run;
        try {
            run = std::make_unique<CUndoObj>(UndoType::InsertEvents, words, nullptr);
            run->Positions().push_back(event);
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        return AddRecord(std::move(run));
    }
    std::vector<POSITION>& events = last->Positions();
    try {
        events.push_back(event);
        m_eventRecords.emplace(event, Naming{last, events.size() - 1});
    } catch (const std::bad_alloc&) {
        if (!events.empty() && events.back() == event)
            events.pop_back();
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
    std::vector<Naming> namings;
    for (auto it = first; it != last; ++it)
        namings.push_back(it->second);
    m_eventRecords.erase(first, last);
    for (const Naming& naming : namings) {
        if (naming.slot == Naming::kWord)
            naming.record->Words().Set(3, newEvent);
        else
            naming.record->Positions()[naming.slot] = newEvent;
        m_eventRecords.emplace(newEvent, naming);
    }
}
