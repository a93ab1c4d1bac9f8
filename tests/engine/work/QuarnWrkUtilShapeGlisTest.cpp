/*
 * Checks how a glissando is built from a start key, a target key and a rhythm pattern. The key
 * list fixes how many notes are needed; a pattern with fewer is resampled to that number, then
 * stretched to the wanted length and placed in the block. The first tests take key choice and
 * resampling alone, the later ones the whole insertion and what it must refuse.
 */
#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

namespace {

std::string GlisKeys(const CQuarnNoteList& list)
{
    std::string s;
    for (const BYTE* key : list)
        s += (s.empty() ? "" : " ") + std::to_string(*key);
    return s;
}

// Lists only events whose create mark is set, so the controller that stood in the part beforehand
// stays out of the comparison.
std::string MadeGlis(const CQuarnWrkBlk* blk)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetCreate())
            s += (s.empty() ? "" : "; ") + Line(e);
    return s;
}

std::unique_ptr<CQuarnWrk> EmptyPart()
{
    return vxtest::WorkBuilder().Part({C(0, 7, 100)}).Build();
}

} // namespace

TEST(ShapeGlissando, KeysOfTheStartColourUpToTheTarget)
{
    struct Case {
        BYTE start, target;
        const char* keys;
    };
    // The target itself is left out: 60 to 67 ends on 65. The colour of the start key decides, so
    // 61 to 67 keeps to black keys although 67 is white.
    const Case cases[] = {
        {60, 67, "60 62 64 65"}, // white to white stops on the white key below
        {61, 68, "61 63 66"},    // black to black
        {60, 62, "60"},          // nothing between: only the last key
        {67, 60, "67 65 64 62"}, // falling
        {61, 67, "61 63 66"},    // black start, white target
        {60, 70, "60 62 64 65 67 69"},
        {66, 60, "66 63 61"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.start) << " -> " << int(c.target));
        CQuarnNoteList keys;
        EXPECT_EQ(CQuarnWrkUtil::GetGlisNoteNum(c.start, c.target, CQuarnUtil::IsWhiteNote(c.start),
                                                CQuarnUtil::IsWhiteNote(c.target), c.start < c.target, &keys),
                  0);
        EXPECT_EQ(GlisKeys(keys), c.keys);
    }
    EXPECT_EQ(CQuarnWrkUtil::GetGlisNoteNum(60, 67, 1, 1, 1, nullptr), 1);
}

TEST(ShapeGlissando, ShortPatternsAreResampledBetweenTheirNotes)
{
    // The pattern spans 480 ticks up to the end of its last note, so 8 notes fall 60 apart. The
    // one at 60 lies half way between velocities 40 and 60 and gets 50; the one at 420 is past the
    // last note and repeats its values.
    const auto ptn = Pattern({{0, 60, 40, 120}, {120, 60, 60, 120}, {240, 60, 80, 120}, {360, 60, 100, 120}});
    CQuarnWrkEvntOwnList out;
    EXPECT_EQ(CQuarnWrkUtil::CorrectNoteGlis(&ptn, &out, 8), 0);
    EXPECT_EQ(Dump(out), "0 90 60 40 g120; 60 90 60 50 g120; 120 90 60 60 g120; 180 90 60 70 g120; "
                         "240 90 60 80 g120; 300 90 60 90 g120; 360 90 60 100 g120; 420 90 60 100 g120; "
                         "480 FF meta 01");
    // Span 500 over 4 notes gives steps of 125. At 125, 5/8 of the way to 200, velocity is 40 + 40
    // * 5/8 = 65 and gate 100 + 200 * 5/8 = 225.
    const auto sparse = Pattern({{0, 60, 40, 100}, {200, 60, 80, 300}});
    CQuarnWrkEvntOwnList between;
    EXPECT_EQ(CQuarnWrkUtil::CorrectNoteGlis(&sparse, &between, 4), 0);
    EXPECT_EQ(Dump(between), "0 90 60 40 g100; 125 90 60 65 g225; 250 90 60 80 g300; 375 90 60 80 g300; "
                             "500 FF meta 01");
    // Enough notes, or no span, need no resampling.
    CQuarnWrkEvntOwnList unused;
    EXPECT_EQ(CQuarnWrkUtil::CorrectNoteGlis(&ptn, &unused, 4), 1);
    EXPECT_EQ(CQuarnWrkUtil::CorrectNoteGlis(nullptr, &unused, 8), 1);
    EXPECT_TRUE(unused.IsEmpty());
}

TEST(ShapeGlissando, PatternRhythmLaidOverTheKeys)
{
    auto wrk = EmptyPart();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The pattern's own keys have no effect. Its span of 480 is doubled to fill 960, and
    // velocities keep their difference, not their ratio: 70 against 80 turns 100 into 90.
    const auto ptn = Pattern({{0, 60, 80, 120}, {120, 61, 70, 120}, {240, 62, 80, 120}, {360, 63, 70, 120}});
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, &ptn, 60, 67, 100, 1000, 960, 0, 0), 0);
    EXPECT_EQ(MadeGlis(blk), "1000 90 60 100 g240; 1240 90 62 90 g240; 1480 90 64 100 g240; 1720 90 65 90 g240");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeGlissando, LongerGlissandoStretchesAShortPattern)
{
    auto wrk = EmptyPart();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Four keys need four notes, so the span of 360 is resampled in steps of 90, which double to
    // 180 for a length of 720. Gates double to 240 and overlap the next note.
    const auto ptn = Pattern({{0, 60, 80, 120}, {240, 60, 80, 120}});
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, &ptn, 60, 67, 100, 1000, 720, 0, 0), 0);
    EXPECT_EQ(MadeGlis(blk), "1000 90 60 100 g240; 1180 90 62 100 g240; 1360 90 64 100 g240; 1540 90 65 100 g240");
}

TEST(ShapeGlissando, UnusableGlissandiFailAndAddNothing)
{
    // A single note is refused even for 60 to 62, where one key is enough.
    const auto one = Pattern({{0, 60, 80, 120}});
    const auto ptn = Pattern({{0, 60, 80, 120}, {240, 60, 80, 120}});
    auto wrk = EmptyPart();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, &one, 60, 67, 100, 1000, 720, 0, 0); });
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, &one, 60, 62, 100, 1000, 720, 0, 0); });
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, &ptn, 60, 60, 100, 1000, 720, 0, 0); });
    ExpectRefused(blk, [&] { return CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, &ptn, 60, 67, 100, 1000, 0, 0, 0); });
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteGlis(wrk.get(), blk, nullptr, 60, 67, 100, 1000, 720, 0, 0); });
}

TEST(ShapeGlissando, LowestAndHighestNote)
{
    auto list = Pattern({{0, 64, 1, 1}, {0, 59, 1, 1}, {0, 71, 1, 1}});
    // Its first data byte, 7, would become the lowest key if controllers were counted.
    list.AddTail(FreeEv(0xB0, 7, 127, 0));
    BYTE lo = 0, hi = 0;
    EXPECT_EQ(CQuarnWrkUtil::GetNoteLH(&list, &lo, &hi), 0);
    EXPECT_EQ(lo, 59);
    EXPECT_EQ(hi, 71);
    const auto none = Controls(7, {{0, 1}});
    lo = hi = 9;
    EXPECT_EQ(CQuarnWrkUtil::GetNoteLH(&none, &lo, &hi), 1);
    EXPECT_EQ(lo, 9);
    EXPECT_EQ(hi, 9);
}
