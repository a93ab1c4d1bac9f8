/*
 * Checks that a list built from the time signatures in a block turns ticks into measure, beat and
 * tick and back, at 960 ticks to a quarter note. Events go into a master block, BuildMeterList or
 * BuildKeyList reads them, and the queries then pick the entry in force at a time. Signatures
 * without a usable measure become 4/4 entries, while events of the wrong size make no entry.
 */
#include "song/MeterList.h"

#include "song/KeyList.h"
#include "song/SongTestHelpers.h"

#include <gtest/gtest.h>

using namespace songtest;

namespace {

// The fields must be signed: a time before the first signature can give beat 0 and a negative
// tick.
struct Mbt {
    LONG measure, beat, tick;
    bool operator==(const Mbt&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Mbt;
// without it a failure would print raw bytes.
std::ostream& operator<<(std::ostream& os, const Mbt& m)
{
    return os << m.measure << ":" << m.beat << ":" << m.tick;
}

Mbt ToMeasure(const CMeterList& list, LONG tick)
{
    Mbt m{};
    list.TickToMeasure(tick, m.measure, m.beat, m.tick);
    return m;
}

TEST(Meter, SignatureGivesMeasureAndBeatTicks)
{
    struct Case {
        BYTE numerator, power;
        bool accepted;
        LONG measureTicks, beatTicks;
    };
    // A beat is 3840 / 2^power ticks, rounded down, and a measure is numerator beats: 7/2^4 gives
    // 240 and 7 * 240 = 1680. Power 11 is the last that leaves a tick (3840 / 2048 = 1); 12 gives
    // 0 and is refused, as is 44, past the width of a 32-bit shift.
    const Case cases[] = {
        {4, 2, true, 3840, 960},  {3, 2, true, 2880, 960}, {6, 8 - 5, true, 2880, 480},
        {2, 1, true, 3840, 1920}, {7, 4, true, 1680, 240}, {1, 11, true, 1, 1},
        // No usable measure: stays 4/4.
        {0, 2, false, 3840, 960}, {4, 12, false, 3840, 960}, {4, 44, false, 3840, 960},
    };
    for (const auto& c : cases) {
        // A BYTE would print as a character, hence the int.
        SCOPED_TRACE(testing::Message() << int(c.numerator) << "/2^" << int(c.power));
        auto event = TimeSignature(480, c.numerator, c.power);
        MeterRecord rec;
        EXPECT_EQ(MeterFromEvent(event->Record(), rec), c.accepted);
        EXPECT_EQ(rec.measureTicks, c.measureTicks);
        EXPECT_EQ(rec.beatTicks, c.beatTicks);
        EXPECT_EQ(rec.measure, 1);
        EXPECT_EQ(rec.time, c.accepted ? 480 : 0);

        CMeter entry;
        EXPECT_EQ(entry.SetFromEvent(event->Record()), c.accepted);
    }

    // A 4-byte time-signature meta is no meter event.
    auto shortMeta = MakeMeta(0, {0x58, 3, 2, 24});
    EXPECT_FALSE(IsMeterEvent(shortMeta->Record()));

    CMeter entry;
    MeterRecord zeroBeat;
    zeroBeat.beatTicks = 0;
    EXPECT_FALSE(entry.SetRecord(zeroBeat));
    MeterRecord zeroNumerator;
    zeroNumerator.numerator = 0;
    EXPECT_FALSE(entry.SetRecord(zeroNumerator));
}

TEST(MeterList, MeasuresCountAcrossChangesIncludingMidMeasure)
{
    CBlock master;
    Insert(master, TimeSignature(0, 4, 2));
    Insert(master, TimeSignature(7680, 3, 2)); // measure 3
    Insert(master, TimeSignature(7680 + 2880 + 960, 6, 3)); // one beat into measure 5
    Insert(master, MakeMeta(100, {0x58, 3, 2, 24})); // wrong size: skipped
    CMeterList list;
    ASSERT_TRUE(list.BuildMeterList(&master));
    ASSERT_EQ(list.GetCount(), 3);

    MeterRecord rec;
    ASSERT_TRUE(list.GetMeter(1, rec));
    // 7680 / 3840 = 2 whole measures go before this change, so 1 + 2 = 3. The next entry lies 3840
    // ticks on, which holds one whole 3/4 measure of 2880, so it gets 3 + 1 = 4.
    EXPECT_EQ(rec.measure, 3);
    ASSERT_TRUE(list.GetMeter(2, rec));
    EXPECT_EQ(rec.measure, 4) << "the partial measure is not counted as a whole one";
    EXPECT_FALSE(list.GetMeter(3, rec));
    EXPECT_FALSE(list.GetMeter(-1, rec));

    struct Case {
        LONG tick;
        Mbt mbt;
        bool roundTrip;
    };
    const Case cases[] = {
        {0, {1, 1, 0}, true},
        {959, {1, 1, 959}, true},
        {3840, {2, 1, 0}, true},
        {7679, {2, 4, 959}, true},
        {7680, {3, 1, 0}, true},
        {8640, {3, 2, 0}, true},
        {10559, {3, 3, 959}, true},
        // The partial measure before the 6/8 change is measure 4 as well.
        {10560, {4, 1, 0}, false},
        {11520, {4, 1, 0}, true},
        {11520 + 2880, {5, 1, 0}, true},
        {11520 + 2880 + 500, {5, 2, 20}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        // For example, 14900 is 3380 past the 6/8 change: one measure of 2880, one beat of 480 and
        // 20 ticks, so 5:2:20.
        EXPECT_EQ(ToMeasure(list, c.tick), c.mbt);
        // Ticks 10560 and 11520 both read 4:1:0; the way back starts from the later entry of
        // measure 4 and gives 11520.
        if (c.roundTrip) {
            EXPECT_EQ(list.MeasureToTick(c.mbt.measure, c.mbt.beat, c.mbt.tick), c.tick);
        }
    }
    EXPECT_EQ(list.MeasureToTick(4, 1, 0), 11520);
    EXPECT_EQ(list.GetMeterIndex(7679), 0);
    EXPECT_EQ(list.GetMeterIndex(7680), 1);
    EXPECT_EQ(list.GetMeterIndex(1 << 30), 2);
}

TEST(MeterList, DefaultsWithoutSignaturesAndTruncationBeforeTheFirst)
{
    CMeterList empty;
    EXPECT_FALSE(empty.BuildMeterList(nullptr));
    EXPECT_EQ(ToMeasure(empty, 4800), (Mbt{2, 2, 0}));
    EXPECT_EQ(ToMeasure(empty, 0), (Mbt{1, 1, 0}));
    EXPECT_EQ(empty.MeasureToTick(2, 2, 0), 4800);
    EXPECT_EQ(empty.MeasureToTick(1, 1, 0), 0);
    EXPECT_EQ(empty.GetMeterIndex(100), 0);

    // A first signature after tick 0 still applies before it, with signed,
    // truncating arithmetic.
    CBlock master;
    Insert(master, TimeSignature(1920, 3, 2));
    CMeterList list;
    ASSERT_TRUE(list.BuildMeterList(&master));
    MeterRecord rec;
    ASSERT_TRUE(list.GetMeter(0, rec));
    EXPECT_EQ(rec.measure, 1) << "1920 / 3840 adds no measure";
    // 900 - 1920 = -1020; dividing by 2880 cuts to 0 measures, by 960 to -1 beat with -60 left.
    EXPECT_EQ(ToMeasure(list, 900), (Mbt{1, 0, -60}));
    EXPECT_EQ(ToMeasure(list, 1920 + 2880), (Mbt{2, 1, 0}));
    EXPECT_EQ(list.MeasureToTick(2, 1, 0), 1920 + 2880);
    // This is (0 - 1) * 3840, counted from tick 0 and not from the signature at 1920.
    EXPECT_EQ(list.MeasureToTick(0, 1, 0), -3840) << "measures before the first entry use 4/4";
}

TEST(MeterList, UnusableSignaturesCountAsFourFour)
{
    CBlock master;
    Insert(master, TimeSignature(0, 3, 2));
    Insert(master, TimeSignature(2880, 0, 2)); // numerator 0
    Insert(master, TimeSignature(2880 + 3840, 5, 13)); // beat of no ticks
    CMeterList list;
    ASSERT_TRUE(list.BuildMeterList(&master));
    ASSERT_EQ(list.GetCount(), 3);
    for (int i = 1; i < 3; ++i) {
        MeterRecord rec;
        ASSERT_TRUE(list.GetMeter(i, rec));
        EXPECT_EQ(rec.measureTicks, 3840);
        EXPECT_EQ(rec.beatTicks, 960);
        EXPECT_EQ(rec.numerator, 4);
    }
    MeterRecord rec;
    list.GetMeter(2, rec);
    EXPECT_EQ(rec.time, 2880 + 3840);
    // The 3/4 measure of 2880 ticks and the substituted 4/4 measure of 3840 add one each.
    EXPECT_EQ(rec.measure, 3);
    EXPECT_EQ(ToMeasure(list, 2880 + 3840 + 1000), (Mbt{3, 2, 40}));
}

TEST(KeyList, KeysFromKeySignatureEvents)
{
    CBlock master;
    Insert(master, MakeMeta(0, {0x59, 0x00, 0x00}));
    Insert(master, MakeMeta(3840, {0x59, 0xFE, 0x01})); // two flats, minor
    Insert(master, MakeMeta(5000, {0x59, 0x02})); // wrong size
    CKeyList list;
    EXPECT_FALSE(list.BuildKeyList(nullptr));
    ASSERT_TRUE(list.BuildKeyList(&master));
    ASSERT_EQ(list.GetCount(), 2);
    LONG time = 0, key = 0;
    ASSERT_TRUE(list.GetKey(1, time, key));
    EXPECT_EQ(time, 3840);
    // The two data bytes are joined unsigned, 0xFE * 256 + 0x01, so flats do not make the key
    // negative.
    EXPECT_EQ(key, 0xFE01);
    EXPECT_FALSE(list.GetKey(2, time, key));
    EXPECT_EQ(list.GetKeyIndex(3839), 0);
    EXPECT_EQ(list.GetKeyIndex(3840), 1);
    EXPECT_EQ(list.GetKeyIndex(-5), 0);
}

} // namespace
