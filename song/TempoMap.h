#pragma once
// The song's tempo changes in ascending time, each with its start in
// reference time (100-nanosecond units from the song start), and the
// conversion between ticks and reference time. Owns its entries.

#include "platform/WinTypes.h"
#include "song/Tempo.h"

#include <memory>
#include <vector>

class CBlock;

class CTempoMap {
public:
    CTempoMap() = default;
    virtual ~CTempoMap() = default;
    CTempoMap(const CTempoMap&) = delete;
    CTempoMap& operator=(const CTempoMap&) = delete;

    // Rebuilds the entries from the tempo events of the master block. FALSE
    // without a block or when memory runs out (entries so far stay).
    BOOL RebuildTempoMap(const CBlock* masterBlock);
    void DeleteAll() { m_entries.clear(); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

    LONGLONG TickToRefTime(LONG tick) const;
    // Saturates at the int32 range for times far outside the song.
    LONG RefTimeToTick(LONGLONG refTime) const;

    // Index of the tempo entry in effect at the tick; 0 when there is none.
    int GetTempoIndex(LONG tick) const;
    BOOL GetTempo(int index, TempoRecord& out) const;
    // The tempo in effect at the tick (500000 without entries).
    DWORD GetTempoAt(LONG tick) const;

private:
    const TempoRecord& EntryAt(int index) const;
    const TempoRecord& EntryForTick(LONG tick) const;
    const TempoRecord& EntryForRefTime(LONGLONG refTime) const;

    std::vector<std::unique_ptr<CTempo>> m_entries;
};

// An SMPTE offset (hour byte with the rate code in bits 5-6, minute, second,
// frame byte, subframe) in reference time. FALSE only without an output.
BOOL SmpteToRefTime(BYTE hourByte, BYTE minute, BYTE second, BYTE frameByte, BYTE subframe, LONGLONG* out);
