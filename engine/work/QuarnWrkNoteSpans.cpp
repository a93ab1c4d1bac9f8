/*
 * Answers questions about a block's note-ons from copies of their onsets and ends. Build makes one
 * pass over the event list and fills arrays that run in step by a note's place in that pass,
 * except for the ends, which are also sorted on their own for Flags. Flags does not test whether
 * the arrays are complete, so IsUsable has to be asked first. LastSoundingBefore makes its address
 * table and end tree on demand, and until enough walking has been reported it leaves the answer to
 * the caller.
 */
#include "engine/work/QuarnWrkNoteSpans.h"

#include <algorithm>
#include <functional>

void CQuarnWrkNoteSpans::Build(const CQuarnWrkEvntOwnList& list, Stamp stamp)
{
    m_bBuilt = true;
    m_stamp = stamp;
    m_bUsable = false;
    m_starts.clear();
    m_latestEnd.clear();
    m_ends.clear();
    m_notes.clear();
    m_listEnds.clear();
    m_places.clear();
    m_bSounding = false;
    m_events = static_cast<size_t>(list.GetCount());
    LONGLONG last = 0;
    bool first = true;
    for (const CQuarnWrkEvnt* e : list) {
        const LONGLONG time = e->GetTime();
        // This early return leaves the spans built but unusable, so IsFor still holds and the same
        // list is not tried again.
        if (!first && time < last)
            return;
        first = false;
        last = time;
        if (!e->IsNoteOn())
            continue;
        if (e->GetGateTime() < 0)
            return;
        const LONGLONG end = time + e->GetGateTime();
        m_starts.push_back(time);
        m_latestEnd.push_back(m_latestEnd.empty() ? end : std::max(m_latestEnd.back(), end));
        m_ends.push_back(end);
        m_notes.push_back(e);
        m_listEnds.push_back(end);
    }
    // Ends need an order of their own: notes at 0 and 10 lasting 50 and 5 end at 50 and 15.
    std::sort(m_ends.begin(), m_ends.end());
    m_bUsable = true;
}

int CQuarnWrkNoteSpans::Flags(LONGLONG from, LONGLONG to) const
{
    int flags = 0;
    const auto startAt = std::lower_bound(m_starts.begin(), m_starts.end(), from);
    if (startAt != m_starts.end() && *startAt <= to)
        flags |= 1;
    const auto endAt = std::lower_bound(m_ends.begin(), m_ends.end(), from);
    if (endAt != m_ends.end() && *endAt <= to)
        flags |= 2;
    // Notes that start before the window and, as the walk sees them, no
    // later than its end (which matters only for a window given backwards).
    const LONGLONG before = to < from ? to + 1 : from;
    const auto notesBefore = std::lower_bound(m_starts.begin(), m_starts.end(), before) - m_starts.begin();
    // With notes 0..30 and 5..8 and the window 10..20, both start before 10 and the latest end,
    // 30, lies past 20.
    if (notesBefore > 0 && m_latestEnd[static_cast<size_t>(notesBefore - 1)] > to)
        flags |= 4;
    return flags;
}

bool CQuarnWrkNoteSpans::LastSoundingBefore(const CQuarnWrkEvnt* note, LONGLONG bound,
                                            const CQuarnWrkEvnt*& found) const
{
    if (!m_bUsable)
        return false;
    if (!m_bSounding) {
        if (m_walked < m_events)
            return false;
        m_places.resize(m_notes.size());
        for (size_t i = 0; i < m_notes.size(); ++i)
            m_places[i] = {m_notes[i], i};
        std::sort(m_places.begin(), m_places.end(), [](const auto& a, const auto& b) {
            return std::less<const CQuarnWrkEvnt*>()(a.first, b.first);
        });
        m_endTree.Assign(m_listEnds);
        m_bSounding = true;
        m_walked = 0;
    }
    const auto at = std::lower_bound(m_places.begin(), m_places.end(), note, [](const auto& place, const CQuarnWrkEvnt* e) {
        return std::less<const CQuarnWrkEvnt*>()(place.first, e);
    });
    // A note the build did not meet is left to the caller's walk.
    if (at == m_places.end() || at->first != note)
        return false;
    // In a list in time order every earlier note starts no later.
    const size_t place = m_endTree.LastAbove(at->second, bound);
    found = place == CQuarnMaxTree::kNone ? nullptr : m_notes[place];
    return true;
}
