// The in-memory format 1 writer the generator makes its songs with.

#include "tools/datagen/MidiFileBytes.h"

#include <gtest/gtest.h>

namespace {

using MidiBytes = std::vector<uint8_t>;

TEST(MidiFileBytesTest, OrdersEventsOfOneTickNoteOffsFirstAndNoteOnsLast)
{
    MidiFileBytes file(96);
    const int t = file.AddTrack();
    file.Note(t, 0, 0, 60, 100, 10);
    file.Note(t, 10, 0, 60, 90, 200); // the same key again where the first ends
    file.Channel(t, 10, 0xB5, 0, 7, 99); // the channel argument wins over the status bits
    file.Text(t, 10, 0x01, "hi");
    file.Channel(t, 10, 0xC0, 3, 5, 77); // a program change has one data byte
    file.EndAt(t, 100); // before the last event: the track ends at that event

    const MidiBytes expected = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96, //
        'M', 'T', 'r', 'k', 0, 0, 0, 34, //
        0x00, 0x90, 60, 100, //
        0x0A, 0x80, 60, 64, // the first note ends before the second starts
        0x00, 0xFF, 0x01, 2, 'h', 'i', //
        0x00, 0xB0, 7, 99, //
        0x00, 0xC3, 5, //
        0x00, 0x90, 60, 90, //
        0x81, 0x48, 0x80, 60, 64, // 200 ticks later
        0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(file.Bytes(), expected);
}

TEST(MidiFileBytesTest, EndsEachTrackWhereAskedWithLongDeltas)
{
    MidiFileBytes file(480);
    const int a = file.AddTrack();
    const int b = file.AddTrack();
    file.EndAt(a, 0x200000);
    file.Meta(b, 0x0FFFFFFF, 0x51, {0x07, 0xA1, 0x20});
    const MidiBytes expected = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0, //
        'M', 'T', 'r', 'k', 0, 0, 0, 7, 0x81, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00, //
        'M', 'T', 'r', 'k', 0, 0, 0, 14, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20, //
        0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(file.Bytes(), expected);
}

} // namespace
