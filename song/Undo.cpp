/*
 * Collects the records of one undo step and keeps them naming the right event when an event's
 * handle changes. AddRecord and AddInsertedEvent append records and index the events they name;
 * RepointEvent uses the indexes to rewrite the handles inside the records. Runs of inserted events
 * go into RunSlots, a hash table of slot numbers, and other records into a multimap. Both indexes
 * hold plain pointers to records that the list owns, so a record must not leave the list while it
 * is still indexed.
 */
#include "song/Undo.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <new>

BOOL CUndo::AddRecord(std::unique_ptr<CUndoObj> record)
{
    // Taken before the move, which leaves the unique_ptr empty.
    CUndoObj* added = record.get();
    POSITION pos = nullptr;
    try {
        pos = m_records.AddTail(std::move(record));
        if (added->IsEventRecord())
            m_eventRecords.emplace(added->Words().Pos(3), Naming{added, Naming::kWord});
        // Tested before HasPositions, which is also true for a run; otherwise its events would
        // land in the multimap.
        if (added->GetType() == UndoType::InsertEvents) {
            m_runSlots.AddRun(added);
        } else if (added->HasPositions()) {
            const std::vector<POSITION>& events = added->Positions();
            for (size_t i = 0; i < events.size(); ++i)
                m_eventRecords.emplace(events[i], Naming{added, i});
        }
    } catch (const std::bad_alloc&) {
        // An unindexed event record could not follow its event: drop it.
        if (pos) {
            // Some entries may already be in, so those of this record are erased before RemoveAt
            // lets the record go.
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
    // Only the last record can grow, because slot numbers of a run must stay consecutive.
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
        // Comes after the append, since Add places the new slot by the handle it already holds.
        m_runSlots.Add(last);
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
    // Done before the early return below, as an event may be named by runs alone.
    m_runSlots.Repoint(oldEvent, newEvent);
    const auto [first, last] = m_eventRecords.equal_range(oldEvent);
    if (first == last)
        return;
    // Copied out first, because erasing the range ends the iterators into it.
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

// --- The slots of the runs of inserted events ---

void CUndo::RunSlots::AddRun(CUndoObj* run)
{
    const size_t count = run->Positions().size();
    // The table stores the number plus 1 in 32 bits, so the numbers must stop short of the
    // maximum.
    if (count >= std::numeric_limits<uint32_t>::max() - m_slots)
        throw std::bad_alloc();
    // Whatever can throw is done before the run is recorded. With an empty table, a run of 20
    // events needs 40 places, so the table grows to 16, 32 and then 64.
    m_runs.reserve(m_runs.size() + 1);
    while ((m_slots + count) * 2 > m_table.size())
        Reserve();
    // The run must be listed before its slots are placed, because Place finds each handle through
    // SlotOf.
    m_runs.push_back(Run{m_slots, run});
    for (size_t i = 0; i < count; ++i)
        Place(static_cast<uint32_t>(m_slots + i));
    m_slots += count;
}

void CUndo::RunSlots::Add(CUndoObj* run)
{
    assert(!m_runs.empty() && m_runs.back().record == run);
    assert(m_runs.back().first + run->Positions().size() == m_slots + 1);
    if (m_slots + 1 >= std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();
    if ((m_slots + 1) * 2 > m_table.size())
        Reserve();
    Place(static_cast<uint32_t>(m_slots));
    ++m_slots;
}

void CUndo::RunSlots::Repoint(POSITION oldEvent, POSITION newEvent)
{
    // An empty table has no valid mask to probe with.
    if (m_table.empty() || oldEvent == newEvent)
        return;
    const size_t mask = m_table.size() - 1;
    for (size_t i = Home(oldEvent); m_table[i] != 0;) {
        const uint32_t number = m_table[i] - 1;
        POSITION& slot = SlotOf(number);
        if (slot != oldEvent) {
            i = (i + 1) & mask;
            continue;
        }
        // Out under the old handle, in under the new; what moved back into
        // its place is looked at next.
        Erase(i);
        // The slot takes the new handle before Place, which works out the home from it.
        slot = newEvent;
        Place(number);
    }
}

POSITION& CUndo::RunSlots::SlotOf(uint32_t number)
{
    // Finds the last run that starts at or before the number: with runs starting at 0 and 3,
    // number 4 is position 1 of the second run.
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), size_t(number),
                                        [](size_t n, const Run& run) { return n < run.first; });
    const Run& run = *std::prev(after);
    return run.record->Positions()[number - run.first];
}

size_t CUndo::RunSlots::Home(POSITION event) const
{
    // Handles are node addresses, eight bytes apart at least: the bits
    // above those are spread over the table.
    const uint64_t h = (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(event)) >> 3) * 0x9E3779B97F4A7C15ull;
    // The mask works as a remainder only because the table's length is a power of two.
    return static_cast<size_t>(h >> 32) & (m_table.size() - 1);
}

void CUndo::RunSlots::Place(uint32_t number)
{
    const size_t mask = m_table.size() - 1;
    size_t i = Home(SlotOf(number));
    // Ends because the table is kept at most half full, so an empty place turns up.
    while (m_table[i] != 0)
        i = (i + 1) & mask;
    m_table[i] = number + 1;
}

void CUndo::RunSlots::Erase(size_t at)
{
    // Each entry after the hole in the same cluster moves back into it
    // when the hole lies between its home and where it stands, so that no
    // entry is cut off from its home by an empty place.
    const size_t mask = m_table.size() - 1;
    size_t hole = at;
    for (size_t j = (hole + 1) & mask; m_table[j] != 0; j = (j + 1) & mask) {
        const size_t home = Home(SlotOf(m_table[j] - 1));
        // Distances are masked so that clusters may wrap past the table's end. With the hole at 5,
        // an entry at 7 whose home is 4 moves (3 >= 2), while one whose home is 6 stays (1 < 2).
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            m_table[hole] = m_table[j];
            hole = j;
        }
    }
    m_table[hole] = 0;
}

void CUndo::RunSlots::Reserve()
{
    // Allocated before the swap, so a failure leaves the old table in use. Homes depend on the
    // length, so the numbers are placed again rather than copied.
    std::vector<uint32_t> table(std::max<size_t>(16, 2 * m_table.size()));
    table.swap(m_table);
    for (const uint32_t entry : table)
        if (entry != 0)
            Place(entry - 1);
}
