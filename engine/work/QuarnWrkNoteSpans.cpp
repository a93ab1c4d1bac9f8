#include "engine/work/QuarnWrkNoteSpans.h"

#include <algorithm>

void CQuarnWrkNoteSpans::Build(const CQuarnWrkEvntOwnList& list, Stamp stamp)
{
    m_bBuilt = true;
    m_stamp = stamp;
    m_bUsable = false;
    m_starts.clear();
    m_latestEnd.clear();
    m_ends.clear();
    LONGLONG last = 0;
    bool first = true;
    for (const CQuarnWrkEvnt* e : list) {
        const LONGLONG time = e->GetTime();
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
    }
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
    if (notesBefore > 0 && m_latestEnd[static_cast<size_t>(notesBefore - 1)] > to)
        flags |= 4;
    return flags;
}
