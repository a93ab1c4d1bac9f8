/*
 * Finds the lowest-numbered entry whose event lies later than a time: Build sorts copies of the
 * events' times and fills one row of lowest numbers per filter from the back, and FirstLater
 * searches the times and reads that row once.
 */
#include "engine/work/QuarnWrkTimeIndex.h"

#include <algorithm>

namespace {

struct Stored {
    LONGLONG time;
    DWORD no;
    bool selected;
    bool noteOn;
};

} // namespace

void CQuarnWrkTimeIndex::Build(const CQuarnPosArray& entries, CQuarnWrkNoteIndex::Stamp stamp)
{
    m_bBuilt = true;
    m_stamp = stamp;
    std::vector<Stored> stored;
    stored.reserve(entries.size());
    for (size_t no = 0; no < entries.size(); ++no)
        if (const CQuarnWrkEvnt* e = entries[no] ? entries[no]->GetWrkEvnt() : nullptr)
            stored.push_back({e->GetTime(), static_cast<DWORD>(no), e->GetSelTrk() != 0, e->IsNoteOn()});
    // The order within one time does not matter: a search never splits one.
    std::sort(stored.begin(), stored.end(), [](const Stored& a, const Stored& b) { return a.time < b.time; });
    m_times.resize(stored.size());
    for (size_t i = 0; i < stored.size(); ++i)
        m_times[i] = stored[i].time;
    for (size_t f = 0; f < m_firstFrom.size(); ++f) {
        const bool bSelected = (f & 2) != 0, bNoteOnly = (f & 1) != 0;
        std::vector<DWORD>& first = m_firstFrom[f];
        first.assign(stored.size() + 1, kNone);
        // Numbers 4, 1, 3 in time order, all passing, give the row 1, 1, 3, kNone. kNone is the
        // largest DWORD, so any real number wins the minimum.
        for (size_t i = stored.size(); i-- > 0;) {
            const Stored& s = stored[i];
            const bool passes = (!bSelected || s.selected) && (!bNoteOnly || s.noteOn);
            first[i] = passes ? std::min(s.no, first[i + 1]) : first[i + 1];
        }
    }
}

DWORD CQuarnWrkTimeIndex::FirstLater(LONGLONG time, bool bSelected, bool bNoteOnly) const
{
    // Events at exactly the given time are skipped. Past the last time, from is the extra place
    // holding kNone. Build must have run, as the rows are empty before it.
    const size_t from = size_t(std::upper_bound(m_times.begin(), m_times.end(), time) - m_times.begin());
    return m_firstFrom[Filter(bSelected, bNoteOnly)][from];
}
