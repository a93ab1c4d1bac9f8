/*
 * Checks the ornaments built from short note patterns: trills, mordents and tremolos. A pattern
 * gives timing, velocity differences and key roles, and the functions map these onto a real key,
 * velocity, start and length. InsNoteTrill fits a given pattern range into the length,
 * InsertNoteTrill loops at real speed, InsertNoteMord plays once, and the tremolo forms repeat
 * strokes a given number of times. Successful calls are compared as dumped notes, while refused
 * ones must leave the block as it was, since a half-written ornament would remain among the song's
 * notes.
 */
#include "QuarnWrkUtilShapeFixture.h"

#include <cstdlib>

using namespace vxedit;
using namespace vxshape;

namespace {

// A part whose only note is the target (64, E: the diatonic neighbours in C
// are 65 above and 62 below); the master track may set the song tempo.
std::unique_ptr<CQuarnWrk> TargetWork(DWORD songTempo = 500000)
{
    // The song tempo matters to the forms that play at real speed: 500000 keeps the pattern's
    // ticks as they are, and other values scale them.
    return vxtest::WorkBuilder().Master({T(0, songTempo)}).Part({N(1000, 64, 100, 960)}).Build();
}

// The notes the ornament added (all but the target at 1000 of key 64).
std::string Added(const CQuarnWrkBlk* blk)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetCreate() || e->GetTime() != 1000 || e->GetGateTime() != 960)
            s += (s.empty() ? "" : "; ") + Line(e);
    return s;
}

// 60 and 62 alternating every 60 ticks, looping at 120.
CQuarnWrkEvntOwnList TrillLoop()
{
    // One pass lasts 120 ticks, so a length of 300 does not hold a whole number of passes, which
    // the trill test relies on.
    auto p = Pattern({{0, 60, 80, 60}, {60, 62, 80, 60}});
    p.AddTail(FreeMarker(120, "EOD"));
    return p;
}

} // namespace

TEST(ShapePattern, RangeComesFromNotesOrMarkers)
{
    LONGLONG start = -1, end = -1;
    auto notes = Pattern({{0, 60, 80, 120}, {240, 62, 80, 120}});
    // Without markers the range runs from the first start to the last note end, 240 + 120 = 360.
    EXPECT_EQ(CQuarnWrkUtil::GetNoteTimeRange(&notes, &start, &end), 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 360);
    // Markers win over the notes: "SOD" moves the start and "EOD" the end, even though a note
    // starts before 60.
    notes.AddTail(FreeMarker(480, "EOD"));
    notes.AddHead(FreeMarker(60, "SOD"));
    EXPECT_EQ(CQuarnWrkUtil::GetNoteTimeRange(&notes, &start, &end), 0);
    EXPECT_EQ(start, 60);
    EXPECT_EQ(end, 480);

    CQuarnWrkEvntOwnList markerOnly;
    // A marker alone gives no range, as there has to be a note in the list.
    markerOnly.AddTail(FreeMarker(480, "SOD"));
    EXPECT_EQ(CQuarnWrkUtil::GetNoteTimeRange(&markerOnly, &start, &end), 1);
    EXPECT_EQ(CQuarnWrkUtil::GetNoteTimeRange(nullptr, &start, &end), 1);
}

TEST(ShapeTrill, PatternMappedIntoTheLengthTakesTheRolesOfTheKeys)
{
    auto wrk = TargetWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Pattern key 60 stands for the main note, 62 for the upper neighbour and 59 for the lower
    // one, so on 64 they become 64, 65 and 62. The range 0 to 480 is laid on 960 ticks, which
    // doubles times and gates. Velocity 80 on the first note maps to the requested 100, so 70
    // becomes 90.
    const auto ptn = Pattern({{0, 60, 80, 120}, {120, 62, 70, 120}, {240, 59, 80, 120}, {360, 60, 70, 120}});
    CQuarnWrkEvnt* first = nullptr;
    EXPECT_EQ(CQuarnWrkUtil::InsNoteTrill(wrk.get(), blk, &ptn, 64, 100, 0, 0, 0, 1000, 960, 0, 480, 1, &first), 0);
    EXPECT_EQ(Added(blk), "1000 90 64 100 g240; 1240 90 65 90 g240; 1480 90 62 100 g240; 1720 90 64 90 g240");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTime(), 1000);
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeTrill, RealSpeedTrillStopsWhereANoteWouldStartAtTheEnd)
{
    struct Case {
        const char* name;
        BYTE prev, next; // 0: none
        const char* added;
    };
    // Alone, five notes of 60 fill the length of 300, and no note starts at 1300. After a 64 the
    // trill opens on 65, so that the main note is not struck twice in a row. Before a 64 it has to
    // close on 65, which takes an even number of notes: six are squeezed to 300 / 6 = 50 ticks
    // each.
    const Case cases[] = {
        {"alone", 0, 0,
         "1000 90 64 100 g60; 1060 90 65 100 g60; 1120 90 64 100 g60; 1180 90 65 100 g60; "
         "1240 90 64 100 g60"},
        {"after the main note", 64, 0,
         "1000 90 65 100 g60; 1060 90 64 100 g60; 1120 90 65 100 g60; 1180 90 64 100 g60; 1240 90 65 100 g60"},
        {"before the main note", 0, 64,
         "1000 90 64 100 g50; 1050 90 65 100 g50; 1100 90 64 100 g50; 1150 90 65 100 g50; 1200 90 64 100 g50; "
         "1250 90 65 100 g50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = TargetWork();
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        const auto ptn = TrillLoop();
        auto prev = FreeEv(0x90, c.prev, 100, 0, 100);
        auto next = FreeEv(0x90, c.next, 100, 2000, 100);
        CQuarnWrkEvnt* last = nullptr;
        // The neighbours are passed as null when the case has none; the events built above with
        // key 0 are then left unused.
        EXPECT_EQ(CQuarnWrkUtil::InsertNoteTrill(wrk.get(), blk, &ptn, 64, 100, 0, 0, 0, 1000, 300, 0, 0, 1,
                                                 c.prev ? prev.get() : nullptr, c.next ? next.get() : nullptr, &last),
                  0);
        EXPECT_EQ(Added(blk), c.added);
        ASSERT_NE(last, nullptr);
        // The output is the last note of the ornament, which also ends the block's list because
        // the trill runs on behind the target's start.
        EXPECT_EQ(Line(last), Line(blk->GetEvntList()->GetTail()));
    }
}

TEST(ShapeTrill, MordentKeepsItsSpeedOrIsSqueezedIntoTheLength)
{
    // The pattern lasts 180 ticks and returns to the main note. At equal tempo it ends at 1180, so
    // the last note is lengthened from 1120 to 1480, a gate of 360.
    const auto ptn = Pattern({{0, 60, 80, 60}, {60, 62, 80, 60}, {120, 60, 80, 60}});
    {
        // It fits: real speed, the last note held to the end.
        auto wrk = TargetWork();
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(CQuarnWrkUtil::InsertNoteMord(wrk.get(), blk, &ptn, 64, 100, 0, 0, 0, 1000, 480, 0, 180), 0);
        EXPECT_EQ(Added(blk), "1000 90 64 100 g60; 1060 90 65 100 g60; 1120 90 64 100 g360");
    }
    {
        // At a quarter of the pattern's tempo it needs 720 ticks: squeezed.
        auto wrk = TargetWork(125000);
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(CQuarnWrkUtil::InsertNoteMord(wrk.get(), blk, &ptn, 64, 100, 0, 0, 0, 1000, 480, 0, 180), 0);
        EXPECT_EQ(Added(blk), "1000 90 64 100 g160; 1160 90 65 100 g160; 1320 90 64 100 g160");
    }
}

TEST(ShapeTrill, UnusablePatternsFailAndAddNothing)
{
    // Key 61 has no role in a pattern, so no target key can be derived for it.
    const auto foreignKey = Pattern({{0, 60, 80, 60}, {60, 61, 80, 60}});
    const auto trill = TrillLoop();
    // Both the note and the "EOD" marker are at 0 with no gate time, so a pass of this loop takes
    // no time.
    auto standing = Pattern({{0, 60, 80, 0}});
    standing.AddTail(FreeMarker(0, "EOD"));
    auto wrk = TargetWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvnt* out = nullptr;
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsNoteTrill(wrk.get(), blk, &foreignKey, 64, 100, 0, 0, 0, 1000, 960, 0, 120, 0, &out);
    });
    // Here the trill pattern itself is usable; the range from 0 to 0 is what gets refused, as it
    // leaves nothing to scale by.
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsNoteTrill(wrk.get(), blk, &trill, 64, 100, 0, 0, 0, 1000, 960, 0, 0, 0, &out);
    });
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsertNoteTrill(wrk.get(), blk, &foreignKey, 64, 100, 0, 0, 0, 1000, 300, 0, 0, 0,
                                              nullptr, nullptr, &out);
    });
    // A loop without length would never reach the end; no length piles notes.
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsertNoteTrill(wrk.get(), blk, &standing, 64, 100, 0, 0, 0, 1000, 300, 0, 0, 1, nullptr,
                                              nullptr, &out);
    });
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsertNoteTrill(wrk.get(), blk, &trill, 64, 100, 0, 0, 0, 1000, 0, 0, 0, 1, nullptr,
                                              nullptr, &out);
    });
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::InsertNoteMord(wrk.get(), blk, &trill, 64, 100, 0, 0, 0, 1000, 0, 0, 120); });
    // The refused calls must not hand out a note either, so the pointer is still as it was set at
    // the start.
    EXPECT_EQ(out, nullptr);

    // A song tempo of 0 gives no speed to play the pattern at.
    auto stopped = TargetWork(0);
    CQuarnWrkBlk* still = Blk(*stopped, 1);
    ExpectRefused(still, [&] {
        return CQuarnWrkUtil::InsertNoteTrill(stopped.get(), still, &trill, 64, 100, 0, 0, 0, 1000, 300, 0, 0, 1,
                                              nullptr, nullptr, &out);
    });
    const auto mordent = Pattern({{0, 60, 80, 60}, {60, 62, 80, 60}});
    ExpectRefused(still, [&] {
        return CQuarnWrkUtil::InsertNoteMord(stopped.get(), still, &mordent, 64, 100, 0, 0, 0, 1000, 480, 0, 120);
    });
}

// --- Tremolo ---

namespace {

// Strokes every 120 ticks, looping from the second stroke at the "EOD" at 360.
CQuarnWrkEvntOwnList TremoloLoop()
{
    // The "EOD" marker sets where the next stroke falls: without a note at 360, the fourth stroke
    // starts there and takes the second stroke's values.
    auto p = Pattern({{0, 60, 80, 100}, {120, 60, 70, 100}, {240, 60, 80, 100}});
    p.AddTail(FreeMarker(360, "EOD"));
    return p;
}

} // namespace

TEST(ShapeTremolo, MakesTheNumberOfStrokesStretchedOverTheLength)
{
    auto wrk = TargetWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const auto ptn = TremoloLoop();
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &ptn, 50, 100, 4, 0, 0, 1000, 960), 0);
    // Four strokes at 0, 120, 240 and 360 span 480 pattern ticks. Laid on 960 they stand 240 apart
    // with gates of 200, and the velocities alternate between 100 and 90 as 80 and 70 do in the
    // pattern.
    EXPECT_EQ(Added(blk), "1000 90 50 100 g200; 1240 90 50 90 g200; 1480 90 50 100 g200; 1720 90 50 90 g200");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeTremolo, RandomOffsetsSpareTheFirstStroke)
{
    auto wrk = TargetWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const auto ptn = TremoloLoop();
    CQuarnUtil::SeedRand(11);
    // The 10 bounds the time offset and the 5 the velocity offset, in both directions.
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &ptn, 50, 100, 4, 10, 5, 1000, 960), 0);
    std::vector<const CQuarnWrkEvnt*> made;
    // Key 50 picks out the strokes, as the target note has key 64. They stay in stroke order
    // because offsets of up to 10 cannot swap notes that are 240 apart.
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetPost1() == 50)
            made.push_back(e);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0]->GetTime(), 1000);
    EXPECT_EQ(made[0]->GetPost2(), 100);
    const LONGLONG nominal[] = {1000, 1240, 1480, 1720};
    const int velo[] = {100, 90, 100, 90};
    // The bounds alone would also hold if no offset were applied, so at least one later stroke
    // must differ from its nominal time or velocity.
    bool moved = false;
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_LE(std::llabs(made[i]->GetTime() - nominal[i]), 10);
        EXPECT_LE(std::abs(made[i]->GetPost2() - velo[i]), 5);
        moved = moved || made[i]->GetTime() != nominal[i] || made[i]->GetPost2() != velo[i];
    }
    EXPECT_TRUE(moved);
}

TEST(ShapeTremolo, TwoGroupsAccentTheirLowestAndMiddleNotes)
{
    auto wrk = vxtest::WorkBuilder()
                   .Part({N(1000, 60, 100, 480), N(1000, 64, 100, 480), N(1000, 67, 100, 480), N(1000, 72, 100, 480),
                          N(1000, 76, 100, 480)})
                   .Build();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvntList lower, upper;
    // Both lists point at notes that belong to the block, so the block has to outlive them.
    for (CQuarnWrkEvnt* e : *blk->GetEvntList())
        (e->GetPost1() < 70 ? lower : upper).AddTail(e);
    // Key 60 marks the stroke of the lower group and 67 that of the upper one, and each pair
    // shares its time. Two strokes 240 apart span 480, so the length of 480 leaves the times
    // unscaled.
    auto ptn = Pattern({{0, 60, 80, 100}, {0, 67, 70, 100}, {240, 60, 80, 100}, {240, 67, 70, 100}});
    ptn.AddTail(FreeMarker(480, "EOD"));
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteTrml2(wrk.get(), blk, &lower, &upper, &ptn, 2, 0, 0, 10, -5, 2000, 480), 0);
    std::string made;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetCreate())
            made += (made.empty() ? "" : "; ") + Line(e);
    // The 10 goes to the lowest note of a group and the -5 to the middle one. In the lower group
    // 60 gets 110, 64 gets 95 and 67 stays at 100. The upper group starts from 90 because of the
    // pattern's 70: 72 gets 100, and 76 stays at 90, since a group of two has no middle note.
    EXPECT_EQ(made, "2000 90 60 110 g100; 2000 90 64 95 g100; 2000 90 67 100 g100; 2000 90 72 100 g100; "
                    "2000 90 76 90 g100; 2240 90 60 110 g100; 2240 90 64 95 g100; 2240 90 67 100 g100; "
                    "2240 90 72 100 g100; 2240 90 76 90 g100");
    ExpectRegistered(*wrk, blk);

    // A stroke whose 60 is not followed by a 67 is refused.
    const std::string before = Dump(blk);
    // This pair is well formed but has no second stroke to take a distance from, so it is refused
    // even when one stroke is asked for.
    const auto oneStroke = Pattern({{0, 60, 80, 100}, {0, 67, 70, 100}});
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteTrml2(wrk.get(), blk, &lower, &upper, &oneStroke, 1, 0, 0, 0, 0, 3000, 480), 1);
    const auto broken = Pattern({{0, 60, 80, 100}, {0, 64, 70, 100}});
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteTrml2(wrk.get(), blk, &lower, &upper, &broken, 1, 0, 0, 0, 0, 3000, 480), 1);
    EXPECT_EQ(Dump(blk), before);
}

TEST(ShapeTremolo, PatternsWithoutARepeatableStrokeFail)
{
    // One stroke gives no distance to the next, and two strokes at the same time give a distance
    // of 0. Neither can be stretched over a length, not even for a count of 1.
    const auto single = Pattern({{0, 60, 80, 100}});
    const auto standing = Pattern({{0, 60, 80, 0}, {0, 60, 80, 0}});
    const auto ptn = TremoloLoop();
    auto wrk = TargetWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &single, 50, 100, 2, 0, 0, 1000, 960); });
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &single, 50, 100, 1, 0, 0, 1000, 960); });
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &standing, 50, 100, 4, 0, 0, 1000, 960); });
    // The pattern is usable from here on; a count of 0 and then a length of 0 are what get
    // refused.
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &ptn, 50, 100, 0, 0, 0, 1000, 960); });
    ExpectRefused(blk, [&] { return CQuarnWrkUtil::InsertNoteTrml(wrk.get(), blk, &ptn, 50, 100, 4, 0, 0, 1000, 0); });
}
