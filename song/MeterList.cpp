/*
 * Numbers the measures of a song from its time signatures and converts between ticks and measure
 * positions. Building carries the start, number and measure length of the previous signature from
 * event to event. Each conversion then picks one entry and counts from its time and measure number
 * alone, so those must agree with the entries before it. Without entries, both directions count in
 * 4/4 from tick 0.
 */
#include "song/MeterList.h"

#include "song/Block.h"
#include "song/IndexScan.h"

#include <new>

BOOL CMeterList::BuildMeterList(const CBlock* masterBlock)
{
    DeleteAll();
    if (!masterBlock)
        return FALSE;
    // Until the first signature the song counts as 4/4 from tick 0, so a first signature at tick
    // 3840 begins measure 2.
    LONG previousTime = 0;
    LONG measure = 1;
    LONG previousMeasureTicks = WholeNoteTicks;
    for (const CSongEvent* event : masterBlock->GetEventList()) {
        const SongEventRecord& rec = event->Record();
        if (!IsMeterEvent(rec))
            continue;
        try {
            auto entry = std::make_unique<CMeter>();
            // A signature without a usable measure (numerator 0, or a beat of
            // no ticks) counts as 4/4 from its tick on.
            if (!entry->SetFromEvent(rec))
                entry->SetTime(rec.time);
            m_entries.push_back(std::move(entry));
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        CMeter& entry = *m_entries.back();
        // Only whole measures since the previous signature are added. With 4/4 at tick 0 and 3/4
        // at 7680, the second entry gets 1 + 7680 / 3840 = 3.
        measure = static_cast<LONG>(measure + (int64_t(rec.time) - previousTime) / previousMeasureTicks);
        entry.SetMeasure(measure);
        previousTime = rec.time;
        previousMeasureTicks = entry.GetRecord().measureTicks;
    }
    return TRUE;
}

void CMeterList::TickToMeasure(LONG tick, LONG& measure, LONG& beat, LONG& tickInBeat, MeterRecord* entry) const
{
    static const MeterRecord defaults;
    // Before the first entry that entry applies; without entries, 4/4.
    const MeterRecord* e = m_entries.empty() ? &defaults : &m_entries[size_t(GetMeterIndex(tick))]->GetRecord();
    // Signed division truncating toward zero: a tick before the first entry
    // can give beat 0 or a negative tick.
    const int64_t d = int64_t(tick) - e->time;
    measure = static_cast<LONG>(e->measure + d / e->measureTicks);
    beat = static_cast<LONG>((d % e->measureTicks) / e->beatTicks + 1);
    tickInBeat = static_cast<LONG>(d % e->beatTicks);
    if (entry)
        *entry = *e;
}

LONG CMeterList::MeasureToTick(LONG measure, LONG beat, LONG tick) const
{
    // Signatures less than a measure apart share a measure number; the scan from the end then
    // picks the latest of them.
    const int i = LastIndexNotAfter(m_entries, measure, [](const CMeter& m) { return m.GetRecord().measure; });
    if (i >= 0) {
        const MeterRecord& e = m_entries[size_t(i)]->GetRecord();
        // With 3/4 at tick 7680 as measure 3, measure 4, beat 2, tick 10 gives 7680 + 2880 + 960 +
        // 10 = 11530.
        const int64_t ticks = int64_t(e.time) + (int64_t(measure) - e.measure) * e.measureTicks +
                              (int64_t(beat) - 1) * e.beatTicks + tick;
        return static_cast<LONG>(ticks);
    }
    const int64_t ticks = (int64_t(measure) - 1) * WholeNoteTicks + (int64_t(beat) - 1) * QuarterTicks + tick;
    return static_cast<LONG>(ticks);
}

int CMeterList::GetMeterIndex(LONG tick) const
{
    return IndexInEffect(m_entries, tick, [](const CMeter& m) { return m.GetRecord().time; });
}

BOOL CMeterList::GetMeter(int index, MeterRecord& out) const
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    out = m_entries[static_cast<size_t>(index)]->GetRecord();
    return TRUE;
}
