/*
 * Turns the tempo events of the master block into entries with accumulated start times, then
 * converts between ticks and reference time from the entry in effect. RebuildTempoMap must run
 * again after a tempo event changes, since the lookups read only the stored entries. Both
 * conversions and GetTempoAt go through EntryAt, which also covers an empty map, and count time
 * within an entry as linear at its clamped tempo. SmpteToRefTime stands apart and uses no entry.
 */
#include "song/TempoMap.h"

#include "song/Block.h"
#include "song/IndexScan.h"

#include <limits>
#include <new>

namespace {
// Reference time runs in 100-nanosecond units: a tick at tempo T lasts
// T * 10 / 960 units.
constexpr int64_t RefUnitsPerMicrosecond = 10;
constexpr int64_t TicksPerQuarter = 960;

// Lets EntryAt return a reference when the map is empty: tick 0, start 0, tempo 500000.
const TempoRecord DefaultEntry{};
} // namespace

BOOL CTempoMap::RebuildTempoMap(const CBlock* masterBlock)
{
    DeleteAll();
    if (!masterBlock)
        return FALSE;
    int64_t previousTick = 0;
    int64_t previousTempo = DefaultTempo;
    int64_t refTime = 0;
    int64_t remainder = 0;
    // The list must run in ascending time, because each start is built on the one before.
    for (const CSongEvent* event : masterBlock->GetEventList()) {
        const SongEventRecord& rec = event->Record();
        if (!IsTempoEvent(rec))
            continue;
        CTempo* entry = nullptr;
        try {
            auto made = std::make_unique<CTempo>();
            made->SetFromEvent(rec);
            entry = made.get();
            m_entries.push_back(std::move(made));
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        // The remainder carries into the next segment so that long songs
        // collect no truncation error.
        const int64_t x = (rec.time - previousTick) * (previousTempo * RefUnitsPerMicrosecond) + remainder;
        // At tempo 500000 one tick gives 5000000 / 960 = 5208, remainder 320. Three such entries
        // at ticks 1, 2 and 3 start at 5208, 10416 and 15625, the last gaining the unit that the
        // remainders add up to.
        const int64_t start = refTime + x / TicksPerQuarter;
        remainder = x % TicksPerQuarter;
        entry->SetStart(start);
        refTime = start;
        previousTick = rec.time;
        previousTempo = entry->GetTempoInEffect();
    }
    return TRUE;
}

// Before the first entry that entry applies; without entries, the default.
const TempoRecord& CTempoMap::EntryAt(int index) const
{
    // Tested first because even index 0 is out of range in an empty vector.
    if (m_entries.empty())
        return DefaultEntry;
    return m_entries[size_t(index < 0 ? 0 : index)]->GetRecord();
}

const TempoRecord& CTempoMap::EntryForTick(LONG tick) const
{
    return EntryAt(GetTempoIndex(tick));
}

const TempoRecord& CTempoMap::EntryForRefTime(LONGLONG refTime) const
{
    return EntryAt(LastIndexNotAfter(m_entries, refTime, [](const CTempo& t) { return t.GetRecord().start; }));
}

LONGLONG CTempoMap::TickToRefTime(LONG tick) const
{
    const TempoRecord& e = EntryForTick(tick);
    const int64_t tempo = ClampTempo(e.tempo);
    // Tick 480 at tempo 500000, from an entry at tick 0, gives 480 * 5000000 / 960 = 2500000, a
    // quarter of a second.
    return e.start + (int64_t(tick) - e.time) * tempo * RefUnitsPerMicrosecond / TicksPerQuarter;
}

LONG CTempoMap::RefTimeToTick(LONGLONG refTime) const
{
    const TempoRecord& e = EntryForRefTime(refTime);
    const __int128 tempo = ClampTempo(e.tempo);
    // Times from outside may lie far beyond the song; 128-bit arithmetic
    // keeps the quotient exact and the answer saturates at the int32 range.
    const __int128 ticks = e.time + (__int128(refTime) - e.start) * TicksPerQuarter / (tempo * RefUnitsPerMicrosecond);
    if (ticks > std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    if (ticks < std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(ticks);
}

int CTempoMap::GetTempoIndex(LONG tick) const
{
    return IndexInEffect(m_entries, tick, [](const CTempo& t) { return t.GetRecord().time; });
}

BOOL CTempoMap::GetTempo(int index, TempoRecord& out) const
{
    // Unlike EntryAt, this refuses an index outside the entries and then leaves the output as it
    // was.
    if (index < 0 || index >= GetCount())
        return FALSE;
    out = m_entries[static_cast<size_t>(index)]->GetRecord();
    return TRUE;
}

DWORD CTempoMap::GetTempoAt(LONG tick) const { return ClampTempo(EntryForTick(tick).tempo); }

BOOL SmpteToRefTime(BYTE hourByte, BYTE minute, BYTE second, BYTE frameByte, BYTE subframe, LONGLONG* out)
{
    if (!out)
        return FALSE;
    static constexpr int64_t rates[4] = {24, 25, 30, 30};
    // Hour byte 0x61 gives rate code 3 and hour 1.
    const int code = (hourByte >> 5) & 3;
    const int64_t rate = rates[code];
    const int64_t hours = hourByte & 0x1F;
    const int64_t minutes = minute & 0x3F;
    const int64_t seconds = (second & 0x40) ? 0 : (second & 0x3F);
    int64_t frames = frameByte & 0x1F;
    // Bit 5 of the frame byte makes the subframe count as 0, as bit 6 does for the seconds.
    // Subframes are hundredths of a frame, hence the 100000 units in the sum below.
    const int64_t subframes = (frameByte & 0x20) ? 0 : (subframe & 0x1F);
    const int64_t whole = ((hours * 60 + minutes) * 60 + seconds) * 10000000;
    if (code == 2 && minutes % 10 != 0) {
        // Drop-frame time skips frames 0 and 1 at the start of such a minute.
        if (frames < 2) {
            *out = whole;
            return TRUE;
        }
        frames -= 2;
    }
    *out = whole + frames * 10000000 / rate + subframes * 100000 / rate;
    return TRUE;
}
