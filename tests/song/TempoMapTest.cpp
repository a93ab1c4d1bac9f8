/*
 * Tests tempo entries, the conversion between ticks and reference time, and SMPTE offsets. Tempo
 * events go into a master block, RebuildTempoMap turns them into entries with start times, and the
 * conversions then work from those entries. Tempos are microseconds per beat of 960 ticks and
 * reference time counts 100 ns units, so a beat at 500000 lasts 5000000.
 */
#include "song/TempoMap.h"

#include "song/SongTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace songtest;

namespace {

TEST(Tempo, EntriesClampWhileEventsReadRaw)
{
    struct Case {
        DWORD raw;
        DWORD entered;
    };
    // Entries are held to 200000 through 15000000, while GetEventTempo returns the event's own
    // value. All raw values fit in three bytes, so the events carry them unchanged.
    const Case cases[] = {
        {100000, 200000}, {199999, 200000}, {200000, 200000},     {500000, 500000},
        {15000000, 15000000}, {15000001, 15000000}, {0xFFFFFF, 15000000}, {0, 200000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        auto event = Tempo(960, c.raw);
        ASSERT_TRUE(IsTempoEvent(event->Record()));
        EXPECT_EQ(GetEventTempo(event->Record()), c.raw);
        CTempo entry;
        entry.SetFromEvent(event->Record());
        EXPECT_EQ(entry.GetRecord().tempo, c.entered);
        EXPECT_EQ(entry.GetRecord().time, 960);
        TempoRecord rec;
        rec.tempo = c.raw;
        entry.SetRecord(rec);
        EXPECT_EQ(entry.GetRecord().tempo, c.entered);
    }

    // 20000000 does not fit three bytes: an entry made through a record clamps it.
    CTempo entry;
    TempoRecord big;
    big.tempo = 20000000;
    entry.SetRecord(big);
    EXPECT_EQ(entry.GetRecord().tempo, 15000000u);

    // Two tempo bytes instead of three do not make a tempo event, and reading one gives the
    // default instead of a partial value.
    auto notTempo = MakeMeta(0, {0x51, 1, 2});
    EXPECT_FALSE(IsTempoEvent(notTempo->Record()));
    EXPECT_EQ(GetEventTempo(notTempo->Record()), DefaultTempo);

    BYTE out[4] = {};
    MakeTempoData(500000, out);
    EXPECT_EQ(out[0], 0x51);
    EXPECT_EQ(out[1], 0x07);
    EXPECT_EQ(out[2], 0xA1);
    EXPECT_EQ(out[3], 0x20);
    MakeTempoData(500000, nullptr);
}

TEST(TempoMap, TicksAndReferenceTimeConvertBothWays)
{
    struct Case {
        const char* name;
        std::vector<std::pair<LONG, DWORD>> tempos;
        LONG tick;
        LONGLONG refTime;
        bool roundTrip;
    };
    // With 250000 from tick 960 on, the first beat still runs at 500000, so that entry starts at
    // 5000000. Tick 0 is computed back from there at the entry's own tempo: 5000000 - 2500000 =
    // 2500000. One tick is 5208.33 units and is cut to 5208, so that row is not converted back.
    const Case cases[] = {
        {"no tempo: one beat", {}, 960, 5000000, true},
        {"no tempo: one tick truncates", {}, 1, 5208, false},
        {"no tempo: start", {}, 0, 0, true},
        {"two tempos", {{0, 500000}, {960, 250000}}, 1920, 7500000, true},
        {"first tempo later: 500000 before it", {{960, 250000}}, 1920, 7500000, true},
        {"before the first entry extrapolates at its tempo", {{960, 250000}}, 0, 2500000, true},
        {"before the first entry, negative", {{960, 250000}}, -960, 0, true},
        {"clamped tempo", {{0, 100000}}, 960, 2000000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBlock master;
        for (auto [time, tempo] : c.tempos)
            Insert(master, Tempo(time, tempo));
        CTempoMap map;
        ASSERT_TRUE(map.RebuildTempoMap(&master));
        EXPECT_EQ(map.TickToRefTime(c.tick), c.refTime);
        if (c.roundTrip) {
            EXPECT_EQ(map.RefTimeToTick(c.refTime), c.tick);
        }
    }
}

TEST(TempoMap, RemainderCarriesAcrossShortSegments)
{
    // Each tick at 500000 lasts 5208.33 units: three one-tick segments must
    // end at 15625, not at 3 x 5208.
    CBlock master;
    for (LONG t = 1; t <= 3; ++t)
        Insert(master, Tempo(t, 500000));
    CTempoMap map;
    ASSERT_TRUE(map.RebuildTempoMap(&master));
    ASSERT_EQ(map.GetCount(), 3);
    TempoRecord rec;
    ASSERT_TRUE(map.GetTempo(2, rec));
    EXPECT_EQ(rec.start, 15625);
    EXPECT_EQ(map.TickToRefTime(3), 15625);
    EXPECT_FALSE(map.GetTempo(3, rec));
    // Tick 0 lies before the first entry at tick 1 and still gets index 0, so callers need no
    // special case there. Tick 2 gets index 1, the entry that starts on it.
    EXPECT_EQ(map.GetTempoIndex(0), 0);
    EXPECT_EQ(map.GetTempoIndex(2), 1);
    EXPECT_EQ(map.GetTempoAt(100), 500000u);
}

TEST(TempoMap, RefTimeFarOutsideTheSongSaturates)
{
    CTempoMap map;
    // Without a master block the rebuild reports false, yet the map still converts at the default
    // tempo. Times beyond the LONG range stop at its ends instead of wrapping round.
    EXPECT_FALSE(map.RebuildTempoMap(nullptr));
    EXPECT_EQ(map.RefTimeToTick(std::numeric_limits<LONGLONG>::max()), std::numeric_limits<LONG>::max());
    EXPECT_EQ(map.RefTimeToTick(std::numeric_limits<LONGLONG>::min()), std::numeric_limits<LONG>::min());
    EXPECT_EQ(map.TickToRefTime(std::numeric_limits<LONG>::max()), 11184810661458);
}

TEST(Smpte, OffsetsConvertToReferenceTime)
{
    struct Case {
        const char* name;
        BYTE hour, minute, second, frame, subframe;
        LONGLONG expected; // in 100 ns units; parts of a unit are dropped
    };
    // Bits 5 and 6 of the hour byte choose the rate and subframes are hundredths of a frame: 1 s +
    // 5/25 + 0.10/25 is 1.204 s. In the last row frames and subframes lose their fractions
    // separately: 12916666 + 129166 = 13045832, one less than a single division would give.
    const Case cases[] = {
        {"zero at 24", 0x00, 0, 0, 0, 0, 0},
        {"1h 2m 3s at 24, frame 12", 0x01, 2, 3, 12, 0, 37235000000},
        {"25 fps with subframes", 0x20, 0, 1, 5, 10, 12040000},
        {"30 fps", 0x60, 0, 0, 15, 0, 5000000},
        {"drop frame minute 1 drops two frames", 0x40, 1, 0, 4, 0, 600666666},
        {"drop frame minute 10 keeps them", 0x40, 10, 0, 4, 0, 6001333333},
        {"drop frame below two frames", 0x40, 1, 5, 1, 20, 650000000},
        {"second bit 6 counts as 0", 0x00, 0, 0x45, 0, 0, 0},
        {"frame bit 5 clears subframes", 0x00, 0, 0, 0x20 | 3, 10, 1250000},
        {"hour low five bits only", 0x1F, 0x3F, 0x3B, 0x1F, 0x1F, 1154403045832},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1 so that rows expecting 0 fail if nothing is written.
        LONGLONG out = -1;
        ASSERT_TRUE(SmpteToRefTime(c.hour, c.minute, c.second, c.frame, c.subframe, &out));
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_FALSE(SmpteToRefTime(0, 0, 0, 0, 0, nullptr));
}

} // namespace
