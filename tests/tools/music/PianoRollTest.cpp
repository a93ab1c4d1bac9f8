#include "tools/music/PianoRoll.h"

#include "tools/datagen/MidiFileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The leftmost and rightmost column holding the colour below the title,
// the legend (which shows every velocity) and the bar ruler; -1 when none
// does.
std::pair<int, int> Columns(const RgbCanvas& c, Rgb colour)
{
    constexpr int LanesTop = 42;
    int first = -1, last = -1;
    for (int x = 0; x < c.Width(); ++x)
        for (int y = LanesTop; y < c.Height(); ++y)
            if (c.At(x, y) == colour) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Four bars: a guitar note of velocity 100 from bar 2 to the middle of bar
// 3 and a bass note of velocity 20 on the first beat of bar 4. The
// conversion moves everything on by a bar and plays the guitar at velocity
// 30 on a channel it adds.
SongNotes Read(bool converted)
{
    MidiFileBytes f(960);
    const int conductor = f.AddTrack(), guitar = f.AddTrack(), bass = f.AddTrack();
    f.Meta(conductor, 0, 0x58, {4, 2, 24, 8});
    const uint32_t lead = converted ? 3840 : 0;
    if (converted) {
        f.Channel(guitar, 0, 0xB0, 0, 0, 8);
        f.Channel(guitar, 0, 0xC0, 0, 1);
        f.Channel(guitar, 0, 0xC0, 7, 1);
        f.Note(guitar, lead + 3840, 7, 64, 30, 5760);
        f.Channel(guitar, lead + 3840, 0xE0, 0, 0, 0x50);
    } else {
        f.Channel(guitar, 0, 0xC0, 0, 25);
        f.Note(guitar, 3840, 0, 64, 100, 5760);
    }
    f.Channel(bass, 0, 0xC0, 1, 33);
    f.Note(bass, lead + 11520, 1, 40, 20, 960);
    f.EndAt(conductor, lead + 15360);
    SongNotes song;
    const SongReadResult r = ReadSongNotesBytes(f.Bytes(), converted ? "song_lumo.mid" : "song.mid", song);
    EXPECT_TRUE(r.ok) << r.error;
    return song;
}

TEST(PianoRoll, NotesLieWhereTheirBarsAreAndOnlyInTheRange)
{
    const SongNotes song = Read(false);
    PianoRollRange range;
    range.width = 800; // 200 pixels a bar
    const RgbCanvas whole = DrawPianoRoll(song, nullptr, range);
    const auto [x0, x1] = Columns(whole, VelocityShade(100));
    const auto [b0, b1] = Columns(whole, VelocityShade(20));
    ASSERT_GE(x0, 0);
    ASSERT_GE(b0, 0);
    // The guitar spans bar 2 and half of bar 3 (the head drawn darker), the
    // bass a beat of bar 4.
    EXPECT_EQ(x1 - x0 + 2, 300);
    EXPECT_EQ(b0 - x0, 400);
    EXPECT_EQ(b1 - b0 + 2, 50);

    range.fromBar = 3;
    range.toBar = 3;
    const RgbCanvas bar3 = DrawPianoRoll(song, nullptr, range);
    EXPECT_EQ(Columns(bar3, VelocityShade(20)).first, -1);
    const auto [c0, c1] = Columns(bar3, VelocityShade(100));
    EXPECT_EQ(c1 - c0 + 1, 400); // the note's second half fills half the bar
}

TEST(PianoRoll, AConversionLinesUpUnderItsSourceWithoutItsLeadIn)
{
    const SongNotes source = Read(false), converted = Read(true);
    PianoRollRange range;
    range.width = 800;
    const RgbCanvas c = DrawPianoRoll(source, &converted, range);
    const auto src = Columns(c, VelocityShade(100)), out = Columns(c, VelocityShade(30));
    ASSERT_GE(out.first, 0) << "the note on the added channel is drawn";
    EXPECT_EQ(out.first, src.first);
    EXPECT_EQ(out.second, src.second);
    // The bass, measured on its own channel, lines up too.
    const auto bass = Columns(c, VelocityShade(20));
    EXPECT_EQ(bass.first - src.first, 400);
}

TEST(PianoRoll, RefusesBarsTheSongDoesNotHave)
{
    const SongNotes song = Read(false); // bars 1-4
    struct Case {
        LONG from, to;
        int width;
        bool fine;
    };
    const Case cases[] = {
        {1, 0, 1600, true}, {1, 4, 1600, true}, {4, 4, 1600, true}, {0, 0, 1600, false}, {5, 0, 1600, false},
        {2, 1, 1600, false}, {1, 5, 1600, false}, {1, 0, 99, false}, {1, 0, 20001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to) + " " + std::to_string(c.width));
        EXPECT_EQ(CheckPianoRollRange(song, {c.from, c.to, c.width}).empty(), c.fine);
    }
}

TEST(PianoRoll, NamesKeysAndShadesVelocities)
{
    const std::pair<int, const char*> keys[] = {{60, "C4"}, {61, "C#4"}, {0, "C-1"}, {127, "G9"}, {47, "B2"}};
    for (const auto& [key, name] : keys)
        EXPECT_EQ(KeyName(key), name);
    EXPECT_EQ(VelocityShade(1), (Rgb{185, 205, 235}));
    EXPECT_EQ(VelocityShade(64), (Rgb{235, 150, 40}));
    EXPECT_EQ(VelocityShade(127), (Rgb{150, 10, 20}));
    EXPECT_EQ(VelocityShade(0), VelocityShade(1));
}

} // namespace
