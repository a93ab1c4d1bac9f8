#pragma once
// The song's time signatures in ascending time, built from the master block,
// and the conversion between ticks and measure, beat and tick. Owns its
// entries.

#include "platform/WinTypes.h"
#include "song/Meter.h"

#include <memory>
#include <vector>

class CBlock;

class CMeterList {
public:
    CMeterList() = default;
    virtual ~CMeterList() = default;
    CMeterList(const CMeterList&) = delete;
    CMeterList& operator=(const CMeterList&) = delete;

    // Rebuilds the entries from the time-signature events of the block and
    // numbers their measures. FALSE without a block or when memory runs out
    // (the entries built so far stay).
    BOOL BuildMeterList(const CBlock* masterBlock);
    void DeleteAll() { m_entries.clear(); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

    // Measure and beat count from 1, the tick within the beat from 0. A tick
    // before the first entry is measured from that entry (signed, truncating).
    void TickToMeasure(LONG tick, LONG& measure, LONG& beat, LONG& tickInBeat, MeterRecord* entry = nullptr) const;
    LONG MeasureToTick(LONG measure, LONG beat, LONG tick) const;

    // Index of the entry in effect at the tick; 0 when there is none.
    int GetMeterIndex(LONG tick) const;
    BOOL GetMeter(int index, MeterRecord& out) const;

private:
    std::vector<std::unique_ptr<CMeter>> m_entries;
};
