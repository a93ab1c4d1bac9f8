/*
 * Small songs are built in memory, one static CQuarnWrkUtil search or check runs on them, and the
 * return value and outputs are compared, with event lists turned into text by Dump. Searches start
 * from an event or a block and walk by time or by event number; the Wrk forms cover selected
 * tracks and the All forms cover unselected ones too. A return of 0 means the request was met, and
 * 1 a null input or too few events, though what was found may still be in the list. Most searches
 * append to the caller's list, so it is emptied between calls. The note checks answer with bits
 * for a time window: 1 a note starts in it, 2 one ends in it, 4 one spans it.
 */
#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vxedit;

namespace {

// Two parts; the second one's selection flag as given.
std::unique_ptr<CQuarnWrk> TwoParts(std::vector<SongEvent> a, std::vector<SongEvent> b, LONG bSelected)
{
    // Only the second part carries an explicit selection flag. The first keeps the builder's
    // default, which the Wrk searches treat as selected.
    vxtest::SongPart second{std::move(b), 1, 0, 0, bSelected};
    return vxtest::WorkBuilder().Part(std::move(a)).Part(std::move(second)).Build();
}

} // namespace

TEST(ToolboxAreaSearch, NotesOfARangeInTheBlock)
{
    auto wrk = PartWork({N(0, 60, 100, 240), N(240, 62, 100, 240), N(240, 64, 100, 240), C(240, 7, 1),
                         N(480, 62, 100, 240)});
    const CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvntList list;
    // Both window ends are inclusive, so a window of one tick still finds the two notes at 240.
    // The controller at the same tick is passed over.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaNote(blk, 240, 240, &list), 0);
    // A dumped event reads as time, status in hex, data bytes, then the length after g.
    EXPECT_EQ(Dump(list), "240 90 62 100 g240; 240 90 64 100 g240");
    list.RemoveAll();
    // This overload starts at an event and takes notes of one key only. The note 62 at 240 lies
    // within 0..480 but is not returned, because the search looks only past its starting event.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaNote(blk, At(blk, 240, 0x90), 0, 480, BYTE(62), &list), 0);
    EXPECT_EQ(Dump(list), "480 90 62 100 g240");
    EXPECT_EQ(CQuarnWrkUtil::GetAreaNote(nullptr, 0, 1, &list), 1);

    // Same measure (4/4: 1920 ticks) from the block and from the work.
    auto wrk2 = PartWork({N(0, 60, 100, 240), N(1900, 62, 100, 10), N(1920, 64, 100, 10)});
    const CQuarnWrkBlk* blk2 = Blk(*wrk2, 1);
    list.RemoveAll();
    // The first measure covers 0..1919, so the note at 1900 belongs with the one at 0, while 1920
    // already opens the next measure.
    EXPECT_EQ(CQuarnWrkUtil::GetSameMeasNote(At(blk2, 1900, 0x90), &list), 0);
    EXPECT_EQ(Dump(list), "0 90 60 100 g240; 1900 90 62 100 g10");
    list.RemoveAll();
    EXPECT_EQ(CQuarnWrkUtil::GetSameWrkMeasNote(At(blk2, 1920, 0x90), &list), 0);
    EXPECT_EQ(Dump(list), "1920 90 64 100 g10");
    EXPECT_EQ(CQuarnWrkUtil::GetSameWrkMeasNote(nullptr, &list), 1);

    // From a later measure: neither the earlier measure's note nor the controller.
    auto wrk3 = PartWork({N(0, 60, 100, 240), N(1920, 62, 100, 10), C(1930, 7, 1), N(2000, 64, 100, 10)});
    list.RemoveAll();
    EXPECT_EQ(CQuarnWrkUtil::GetSameMeasNote(At(Blk(*wrk3, 1), 2000, 0x90), &list), 0);
    // The search starts at the later note, so it has to look back to 1920 as well, and the result
    // still comes out in time order.
    EXPECT_EQ(Dump(list), "1920 90 62 100 g10; 2000 90 64 100 g10");
}

TEST(ToolboxAreaSearch, EventsAroundAnEventInNumberOrder)
{
    // Bends and controllers share the times 200 and 300, so a search that mixed up the two kinds
    // would show in the dump.
    auto wrk = PartWork({P(0, 10), N(100, 60, 100, 200), P(200, 20), C(200, 7, 5), P(300, 30), C(300, 7, 6),
                         P(400, 40), N(500, 62, 100, 10)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvntList list;
    // Around a pitch bend that is itself in range: it stands in its number place.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPb(At(blk, 300, 0xE0), 100, 400, &list), 0);
    // The bend at 0 lies before the window; the one at 400 sits exactly on its end and counts.
    EXPECT_EQ(Dump(list), "200 E0 20; 300 E0 30; 400 E0 40");
    list.RemoveAll();
    // The starting event need not be of the kind searched for: here a note leads to the
    // controllers on both sides of the window.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaCc(At(blk, 100, 0x90), 0, 300, 7, &list), 0);
    EXPECT_EQ(Dump(list), "200 B0 7 5; 300 B0 7 6");
    list.RemoveAll();
    // Started from the last note, the walk must go back to reach the one at 100, yet the list is
    // in ascending order.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaNoteByEvnt(At(blk, 500, 0x90), 0, 500, &list), 0);
    EXPECT_EQ(Dump(list), "100 90 60 100 g200; 500 90 62 100 g10");
    list.RemoveAll();
    // Only a note starts the note walk.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaNoteByEvnt(At(blk, 200, 0xE0), 0, 500, &list), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPb(nullptr, 0, 1, &list), 1);

    // The start value -1 is no valid answer, so it shows that the call writes the output.
    int exist = -1;
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPbExist(At(blk, 100, 0x90), 101, 200, &exist), 0);
    EXPECT_EQ(exist, 1); // the bend exactly at `to`
    // The last controller 7 is at 300, one tick before this window. The bend at 400 is inside but
    // must not count as a controller.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaCcExist(At(blk, 100, 0x90), 301, 500, 7, &exist), 0);
    EXPECT_EQ(exist, 0);
    EXPECT_EQ(CQuarnWrkUtil::GetAreaCcExist(nullptr, 0, 500, 7, &exist), 1);
    EXPECT_EQ(exist, 0);
}

TEST(ToolboxAreaSearch, HighestAndLowestValues)
{
    // Range 2: a bend of 4096 is one semitone.
    auto wrk = PartWork({N(0, 60, 100, 960), P(100, 4096), P(200, -8192), C(100, 7, 30), C(200, 7, 90)});
    CQuarnWrkEvnt* note = At(Blk(*wrk, 1), 0, 0x90);
    int found = -1;
    double hi = 0, lo = 0;
    // Only the bend at 200 lies in 150..300. The highest value comes from the bend at 100, which
    // still holds when the window opens: 4096 / 8192 * 2 = 1 semitone, against -2 from 200 on.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPbMaxMin(note, 150, 300, &found, &hi, &lo), 0);
    EXPECT_EQ(found, 1);
    EXPECT_DOUBLE_EQ(hi, 1.0); // the level in effect at 150
    EXPECT_DOUBLE_EQ(lo, -2.0);
    // No bend in the range: both are the level at `from`.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPbMaxMin(note, 300, 400, &found, &hi, &lo), 0);
    // The found flag speaks only of events inside the window; the two levels are filled in either
    // way.
    EXPECT_EQ(found, 0);
    EXPECT_DOUBLE_EQ(hi, -2.0);
    EXPECT_DOUBLE_EQ(lo, -2.0);
    // Controllers: bends never count.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaCcMaxMin(note, 0, 300, 7, &found, &hi, &lo), 0);
    EXPECT_EQ(found, 1);
    // No controller event stands at 0, so the default 100 is in effect there and beats both 30 and
    // 90.
    EXPECT_DOUBLE_EQ(hi, 100.0); // the default of controller 7 at 0
    EXPECT_DOUBLE_EQ(lo, 30.0);
    EXPECT_EQ(CQuarnWrkUtil::GetAreaCcMaxMin(nullptr, 0, 300, 7, &found, &hi, &lo), 1);

    // A bend of 30 semitones lies outside what a bend can mean.
    auto wide = PartWork({R(0, 0x20, 0, 0, 30), N(0, 60, 100, 960), P(100, 8191)});
    // The call returns 1 for the wide bend but still fills in the levels: 8191 / 8192 * 30 is
    // about 29.996, which the tolerance of 0.02 allows for.
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPbMaxMin(At(Blk(*wide, 1), 0, 0x90), 200, 300, &found, &hi, &lo), 1);
    EXPECT_NEAR(hi, 30.0, 0.02);
}

TEST(ToolboxAreaSearch, DirectionOfMovement)
{
    // The direction codes are 0 for movement both ways, 1 for no fall, 2 for no rise and 3 for no
    // event in the window.
    struct Case {
        const char* name;
        std::vector<SongEvent> events;
        int expected;
    };
    // Equal neighbours do not break a direction: 10, 10, 20 still counts as rising. In the falling
    // case the event at 0 lies before the window 50..400, and the two inside it decide.
    const Case cases[] = {
        {"rises then falls", {C(100, 1, 10), C(200, 1, 50), C(300, 1, 20)}, 0},
        {"only rises", {C(100, 1, 10), C(200, 1, 10), C(300, 1, 20)}, 1},
        {"only falls", {C(0, 1, 90), C(100, 1, 80), C(300, 1, 20)}, 2},
        {"no event", {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SongEvent> events = c.events;
        // The search needs an event to start from, and without this note the last case would have
        // none.
        events.push_back(N(0, 60, 100, 960));
        auto wrk = PartWork(events);
        int dir = -1;
        EXPECT_EQ(CQuarnWrkUtil::GetAreaCcNonSycle(At(Blk(*wrk, 1), 0, 0x90), 50, 400, 1, &dir), 0);
        EXPECT_EQ(dir, c.expected);
    }
    auto wrk = PartWork({N(0, 60, 100, 960), P(100, 1000), P(200, -1000), P(300, 500)});
    int dir = -1;
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPbNonSycle(At(Blk(*wrk, 1), 0, 0x90), 50, 400, &dir), 0);
    // 1000, -1000, 500 falls and then rises, so the answer is 0, as for controllers.
    EXPECT_EQ(dir, 0);
    EXPECT_EQ(CQuarnWrkUtil::GetAreaPbNonSycle(nullptr, 50, 400, &dir), 1);
    // A null start also writes the code for no event, so the return value is what tells the two
    // apart.
    EXPECT_EQ(dir, 3);
}

TEST(ToolboxNeighbours, SameStringInTheBlock)
{
    auto wrk = PartWork({N(0, 60, 100, 100), N(100, 61, 100, 100), N(200, 62, 100, 100), N(300, 63, 100, 100)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The note at 200 lies on string 3, the others on no string (0).
    At(blk, 200, 0x90)->SetFngrInfo(0, 3, 0, 0);
    CQuarnWrkEvntList list;
    // Three notes are asked for on the string of the starting note. The one at 200 is on another
    // string and is skipped, which leaves two: the return is 1, but the list keeps both.
    EXPECT_EQ(CQuarnWrkUtil::GetNextNote(At(blk, 0, 0x90), 3, &list), 1);
    EXPECT_EQ(Dump(list), "100 90 61 100 g100; 300 90 63 100 g100");
    list.RemoveAll();
    // Going back from 300, one note is wanted and the nearest on the same string is at 100, so the
    // request is met.
    EXPECT_EQ(CQuarnWrkUtil::GetPrevNote(At(blk, 300, 0x90), 1, &list), 0);
    EXPECT_EQ(Dump(list), "100 90 61 100 g100");
    // A count of 0 is refused with 1, even though notes follow.
    EXPECT_EQ(CQuarnWrkUtil::GetNextNote(At(blk, 0, 0x90), 0, &list), 1);

    EXPECT_EQ(CQuarnWrkUtil::GetNextNoteEvnt(At(blk, 100, 0x90)), At(blk, 300, 0x90));
    EXPECT_EQ(CQuarnWrkUtil::GetPrevNoteEvnt(At(blk, 100, 0x90)), At(blk, 0, 0x90));
    // The note at 200 is alone on string 3, so it has no neighbour there in spite of two earlier
    // notes.
    EXPECT_EQ(CQuarnWrkUtil::GetPrevNoteEvnt(At(blk, 200, 0x90)), nullptr);

    At(blk, 300, 0x90)->SetProb(2, 0.5);
    // The walk passes the note at 100, which has no value at index 2, and stops at the first one
    // that has.
    EXPECT_EQ(CQuarnWrkUtil::GetProbNextNote(At(blk, 0, 0x90), 2), At(blk, 300, 0x90));
    EXPECT_EQ(CQuarnWrkUtil::GetProbNextNote(At(blk, 0, 0x90), 1), nullptr);
    // A negative index gives null.
    EXPECT_EQ(CQuarnWrkUtil::GetProbNextNote(At(blk, 0, 0x90), -1), nullptr);
    // The starting note carries the value itself but is not a candidate; the earlier notes have
    // none.
    EXPECT_EQ(CQuarnWrkUtil::GetProbPreNote(At(blk, 300, 0x90), 2), nullptr);
}

TEST(ToolboxNeighbours, ByNumberOverSelectedOrAllTracks)
{
    auto wrk = TwoParts({N(0, 60, 100, 100), N(100, 61, 100, 100)}, {N(0, 70, 100, 100), N(100, 71, 100, 100)}, 0);
    CQuarnWrkEvnt* first = At(Blk(*wrk, 1), 0, 0x90);
    CQuarnWrkEvnt* second = At(Blk(*wrk, 1), 100, 0x90);
    CQuarnWrkEvnt* other0 = At(Blk(*wrk, 2), 0, 0x90);
    CQuarnWrkEvnt* other1 = At(Blk(*wrk, 2), 100, 0x90);

    EXPECT_EQ(CQuarnWrkUtil::GetWrkNextNoteEvnt(second), nullptr); // the second part is not selected
    // The work numbers its events in time order across the tracks:
    // first 0, other0 1, second 2, other1 3.
    EXPECT_EQ(CQuarnWrkUtil::GetAllNextNoteEvnt(second), other1);
    // The second argument is a distance from the starting event, not an event number: three on
    // from 0 is 3, and below, two back from 3 is 1, which is other0.
    EXPECT_EQ(CQuarnWrkUtil::GetAllNextNumNote(first, 3), other1);
    // Only one selected note follows the first, so there is no third.
    EXPECT_EQ(CQuarnWrkUtil::GetWrkNextNumNote(first, 3), nullptr);
    EXPECT_EQ(CQuarnWrkUtil::GetAllPreNumNote(other1, 2), other0);
    EXPECT_EQ(CQuarnWrkUtil::GetWrkPrevNoteEvnt(second), first);
    EXPECT_EQ(CQuarnWrkUtil::GetAllPrevNoteEvnt(first), nullptr);
    // A distance of 0 gives null, not the starting note.
    EXPECT_EQ(CQuarnWrkUtil::GetAllNextNumNote(first, 0), nullptr);

    CQuarnWrkEvntList list;
    // The two nearest by number are 1 and 2, one from each part.
    EXPECT_EQ(CQuarnWrkUtil::GetAllNextNote(first, 2, &list), 0);
    EXPECT_EQ(Dump(list), "0 90 70 100 g100; 100 90 61 100 g100");
    list.RemoveAll();
    // With only the selected part in view one note is left of the two asked for, so the return is
    // 1 and the list still holds it.
    EXPECT_EQ(CQuarnWrkUtil::GetWrkNextNote(first, 2, &list), 1);
    EXPECT_EQ(Dump(list), "100 90 61 100 g100");
    EXPECT_EQ(CQuarnWrkUtil::GetWrkPrevNote(first, 0, &list), 1);

    // Only the last note of the unselected part gets a value, so the All search has to pass two
    // notes without one, and the Wrk search finds nothing.
    other1->SetProb(0, 1.0);
    EXPECT_EQ(CQuarnWrkUtil::GetProbAllNextNote(first, 0), other1);
    EXPECT_EQ(CQuarnWrkUtil::GetProbWrkNextNote(first, 0), nullptr);
    first->SetProb(0, 1.0);
    // Between the two ends lie other0 and second, both without a value, so the search back reaches
    // the first note.
    EXPECT_EQ(CQuarnWrkUtil::GetProbAllPreNote(other1, 0), first);
    EXPECT_EQ(CQuarnWrkUtil::GetProbWrkPreNote(second, 0), first);
    EXPECT_EQ(CQuarnWrkUtil::GetProbAllPreNote(other1, -1), nullptr);
}

TEST(ToolboxNeighbours, RestBeforeANote)
{
    struct Case {
        const char* name;
        std::vector<SongEvent> events;
        LONGLONG expected;
    };
    // The rest runs from the latest end of the earlier notes to the start of this one. In the
    // first case the ends are 240 and 200 + 160 = 360, so 480 - 360 = 120. In the second, the note
    // ending at 500 still sounds, so the rest is 0 although the nearer note ended at 210. With no
    // earlier note the answer is 0, not 480.
    const Case cases[] = {
        {"two earlier notes ending 240 and 120 before", {N(0, 60, 100, 240), N(200, 61, 100, 160), N(480, 62, 100, 10)},
         120},
        {"an earlier note still sounds", {N(0, 60, 100, 500), N(200, 61, 100, 10), N(480, 62, 100, 10)}, 0},
        {"no earlier note", {N(480, 62, 100, 10)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = PartWork(c.events);
        const CQuarnWrkEvnt* note = At(Blk(*wrk, 1), 480, 0x90);
        EXPECT_EQ(CQuarnWrkUtil::GetPrevRest(note), c.expected);
        // The work has a single part, so the search across tracks must agree with the one inside
        // the block.
        EXPECT_EQ(CQuarnWrkUtil::GetWrkPrevRest(note), c.expected);
    }
    EXPECT_EQ(CQuarnWrkUtil::GetPrevRest(nullptr), 0);
}

TEST(ToolboxChords, OverlapTests)
{
    // 0..480 and 240..720 overlap by 240.
    auto wrk = PartWork({N(0, 60, 100, 480), N(240, 64, 100, 480), N(600, 67, 100, 100), C(700, 1, 1)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvnt* a = At(blk, 0, 0x90);
    CQuarnWrkEvnt* b = At(blk, 240, 0x90);
    CQuarnWrkEvnt* c = At(blk, 600, 0x90);
    // Two notes form a chord only if they overlap by more than the tolerance: 240 passes against
    // 239 but not against 240.
    EXPECT_EQ(CQuarnWrkUtil::GetIsChordWrkEvnt(a, b, 239), 1);
    EXPECT_EQ(CQuarnWrkUtil::GetIsChordWrkEvnt(a, b, 240), 0); // exactly the tolerance
    EXPECT_EQ(CQuarnWrkUtil::GetIsChordWrkEvnt(a, nullptr, 0), 0);

    CQuarnWrkEvnt* out = nullptr;
    EXPECT_EQ(CQuarnWrkUtil::GetNextChordWrkEvnt(a, 100, &out), 0);
    EXPECT_EQ(out, b);
    EXPECT_EQ(CQuarnWrkUtil::GetNextChordWrkEvnt(a, 240, &out), 1);
    // A failed search clears the output, so the note from the call before does not linger.
    EXPECT_EQ(out, nullptr);
    // These two notes share 600..700, which is 100 ticks and more than 50.
    EXPECT_EQ(CQuarnWrkUtil::GetPrevChordWrkEvnt(c, 50, &out), 0);
    EXPECT_EQ(out, b);
    EXPECT_EQ(CQuarnWrkUtil::GetPrevChordWrkEvnt(b, 240, &out), 1);
    EXPECT_EQ(CQuarnWrkUtil::GetWrkNextChordWrkEvnt(a, 100, &out), 0);
    EXPECT_EQ(out, b);
    // A tolerance of 0 returns 0 with a null output, unlike a search that fails, which returns 1.
    // Callers must test the pointer as well.
    EXPECT_EQ(CQuarnWrkUtil::GetWrkPrevChordWrkEvnt(b, 0, &out), 0);
    EXPECT_EQ(out, nullptr); // a tolerance of 0 finds nothing
    // Starting from a controller is refused.
    EXPECT_EQ(CQuarnWrkUtil::GetWrkPrevChordWrkEvnt(At(blk, 700, 0xB0), 10, &out), 1);

    // First event after the note's end less the tolerance.
    EXPECT_EQ(CQuarnWrkUtil::GetNonChordWrkEvnt(a, 300, 1, &out), 0);
    // The note ends at 480; less 300 that is 180, and the first event after it is the note at 240.
    EXPECT_EQ(out, b);
    // This note ends at 700, exactly where the controller stands, and an event at the limit is not
    // after it.
    EXPECT_EQ(CQuarnWrkUtil::GetNonChordWrkEvnt(c, 0, 0, &out), 1);
    // The limit is 720 - 100 = 620, so the note at 600 is passed and the controller at 700 is
    // next. With 0 as third argument a controller counts.
    EXPECT_EQ(CQuarnWrkUtil::GetNonChordWrkEvnt(b, 100, 0, &out), 0);
    EXPECT_EQ(out, At(blk, 700, 0xB0));
    EXPECT_EQ(CQuarnWrkUtil::GetWrkNonChordWrkEvnt(a, 300, 1, &out), 0);
    EXPECT_EQ(out, b);
    EXPECT_EQ(CQuarnWrkUtil::GetWrkNonChordWrkEvnt(c, 0, 1, &out), 1);
}

TEST(ToolboxChords, HarmonyWindow)
{
    auto wrk = TwoParts({N(0, 60, 100, 480), N(100, 62, 100, 100)}, {N(0, 70, 100, 960), N(500, 64, 100, 100)}, 1);
    CQuarnWrkEvnt* note = At(Blk(*wrk, 1), 0, 0x90);
    CQuarnWrkEvntList list;
    // The note is put in beforehand to show that the call empties the list first: it appears once
    // in the result, not twice.
    list.AddTail(note);
    EXPECT_EQ(CQuarnWrkUtil::GetWrkHarmoNote(note, 50, &list), 0);
    // Window 50..430: the note itself, the one inside and the long note of
    // the other part; the walk ends at the note after the window.
    EXPECT_EQ(Dump(list), "0 90 60 100 g480; 0 90 70 100 g960; 100 90 62 100 g100");
    // Taking 241 from both ends of 480 ticks leaves the window 241..239, which is empty. The call
    // still succeeds, and the earlier result is gone.
    EXPECT_EQ(CQuarnWrkUtil::GetWrkHarmoNote(note, 241, &list), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(CQuarnWrkUtil::GetWrkHarmoNote(nullptr, 0, &list), 1);
}

TEST(ToolboxNoteChecks, NotesStartingEndingOrSpanning)
{
    auto wrk = TwoParts({N(0, 60, 100, 960)}, {N(300, 60, 100, 100), N(600, 60, 100, 10)}, 1);
    // Bit 8 is none the check sets, so it reveals whether the old flags were replaced or kept.
    int flags = 8;
    EXPECT_EQ(CQuarnWrkUtil::CheckNoteEvnt(Blk(*wrk, 1), 240, 480, 1, &flags), 0);
    EXPECT_EQ(flags, 4);
    flags = 8;
    // With 0 the new bits are added to what is there, 8 + 4 = 12; with 1, as above, they replace
    // it.
    EXPECT_EQ(CQuarnWrkUtil::CheckNoteEvnt(Blk(*wrk, 1), 240, 480, 0, &flags), 0);
    EXPECT_EQ(flags, 12);
    EXPECT_EQ(CQuarnWrkUtil::CheckNoteWrkEvnt(wrk.get(), 240, 480, &flags), 0);
    // All three bits come together across the parts: the note at 300 starts and ends in 240..480,
    // and the long one spans it. The earlier 12 is overwritten.
    EXPECT_EQ(flags, 7);
    EXPECT_EQ(CQuarnWrkUtil::CheckNoteEvnt(nullptr, 0, 1, 1, &flags), 1);

    CQuarnWrkBlk* blk2 = Blk(*wrk, 2);
    CQuarnWrkEvnt* a = At(Blk(*wrk, 1), 0, 0x90);
    CQuarnWrkEvnt* b = At(blk2, 300, 0x90);
    CQuarnWrkEvnt* c = At(blk2, 600, 0x90);
    // This note belongs to no block. It has a note status and the common key 60, so only the lack
    // of registration can make the checks fail.
    CQuarnWrkEvnt loose;
    loose.SetStatus(0x90);
    loose.SetPost1(60);
    struct Case {
        const char* name;
        std::vector<CQuarnWrkEvnt*> events;
        int sameBlk, sameNoteNo, sameBlkReg, allNotes;
    };
    // Here 0 means yes and 1 means no. A null entry fails only the first check; the other three
    // pass over it. An empty list is a no for all four.
    const Case cases[] = {
        {"one block, one key", {b, c}, 0, 0, 0, 0},
        {"two blocks", {a, b}, 1, 0, 1, 0},
        {"a null entry", {b, nullptr, c}, 1, 0, 0, 0},
        {"not registered", {b, &loose}, 1, 1, 1, 1},
        {"empty", {}, 1, 1, 1, 1},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        CQuarnWrkEvntList l;
        for (CQuarnWrkEvnt* e : cs.events)
            l.AddTail(e);
        EXPECT_EQ(CQuarnWrkUtil::CheckSameWrkBlk(&l, 1), cs.sameBlk);
        EXPECT_EQ(CQuarnWrkUtil::CheckSameNoteNo(wrk.get(), &l), cs.sameNoteNo);
        EXPECT_EQ(CQuarnWrkUtil::CheckSameBlk(wrk.get(), &l), cs.sameBlkReg);
        EXPECT_EQ(CQuarnWrkUtil::CheckAllNoteEvnt(wrk.get(), &l), cs.allNotes);
    }
}

namespace {

// A part of three notes and a controller: 100-200, 300 with no length,
// 500-900, and a controller at 250.
std::unique_ptr<CQuarnWrk> SpanWork()
{
    return PartWork({N(100, 60, 100, 100), C(250, 7, 1), N(300, 62, 100, 0), N(500, 64, 100, 400)});
}

int Flags(const CQuarnWrkBlk* blk, LONGLONG from, LONGLONG to)
{
    // The 8 must be gone afterwards, or the comparison with the wanted bits fails.
    int flags = 8;
    EXPECT_EQ(CQuarnWrkUtil::CheckNoteEvnt(blk, from, to, 1, &flags), 0);
    return flags;
}

} // namespace

TEST(ToolboxNoteChecks, WindowEdgesCountOnBothSides)
{
    auto wrk = SpanWork();
    const CQuarnWrkBlk* blk = Blk(*wrk, 1);
    struct Case {
        LONGLONG from, to;
        int flags;
    };
    // The note without length starts and ends at 300, hence 3. A note lying wholly inside the
    // window, as in 0..1000, sets 1 and 2 but not 4, which needs a start before the window and an
    // end after it.
    const Case cases[] = {
        {99, 99, 0},     {100, 100, 1},  {101, 150, 4},  {199, 199, 4}, {200, 250, 2},  {201, 299, 0},
        {300, 300, 3},   {150, 500, 3},  {0, 1000, 3},   {501, 899, 4}, {900, 900, 2},  {901, 2000, 0},
        // A window given backwards: the walk stops at the first event after
        // its end, so only the notes up to there can span it.
        {200, 100, 4},   {600, 550, 4},  {600, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        EXPECT_EQ(Flags(blk, c.from, c.to), c.flags);
    }
}

TEST(ToolboxNoteChecks, AnswersFollowEveryChangeOfTheBlock)
{
    auto wrk = SpanWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvnt* last = At(blk, 500, 0x90);
    CQuarnWrkEvnt* first = At(blk, 100, 0x90);
    ASSERT_EQ(Flags(blk, 600, 700), 4);
    // Filled by the step that adds a note and used by the one that removes it, so the order of the
    // steps matters.
    CQuarnWrkEvnt* added = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
        int flags; // over 600..700
    };
    // Each step changes the answer, so an answer kept from before shows.
    const Step steps[] = {
        {"shorter", [&] { last->SetGateTime(150); }, 2},
        {"later", [&] { last->SetTime(620, 1); }, 1},
        {"no note any more", [&] { last->SetStatus(0xB0); }, 0},
        {"a note again", [&] { last->SetStatus(0x90); }, 1},
        {"earlier by a record",
         [&] {
             // Only the time changes in the record; the length stays 150, so the note now ends at
             // 450 + 150 = 600, right on the edge of the window.
             _WRK_EVNT rec = last->Get();
             rec.Time = 450;
             last->Set(rec);
         },
         2},
        {"longer by a step", [&] { first->AddGateTime(550); }, 6},
        {"moved by a step", [&] { first->AddTime(-100); }, 2},
        {"copied over",
         [&] {
             // The model runs from 50 to 750 and so spans the window, while the last note still
             // ends in it: 4 + 2 = 6.
             CQuarnWrkEvnt model;
             model.SetStatus(0x90);
             model.SetTime(50, 0);
             model.SetGateTime(700);
             *first = model;
         },
         6},
        {"a new note",
         [&] {
             // The note covers 690..700, so it starts and ends in the window and adds bit 1 to the
             // 6 from before.
             auto e = std::make_unique<CQuarnWrkEvnt>(blk, 99);
             e->SetStatus(0x90);
             e->SetGateTime(10);
             e->SetTime(690, 1);
             // The block takes over ownership in the next line, so the plain pointer is kept for
             // the removal. That step drops the returned owner, after which the pointer must not
             // be used.
             added = e.get();
             blk->Sort(std::move(e), 0);
         },
         7},
        {"removed again", [&] { blk->Remove(added, nullptr); }, 6},
        {"taken out, moved and put back",
         [&] {
             // The same object goes back in, so the pointer to it stays valid. At 600 it is later
             // than the other events, so the tail is its proper place. It now runs 600..750: bit
             // 1, plus 4 from the first note.
             std::unique_ptr<CQuarnWrkEvnt> out = blk->Remove(last, nullptr);
             out->SetTime(600, 1);
             blk->AddTail(std::move(out), 0);
         },
         5},
        {"all gone", [&] { blk->RemoveAll(); }, 0},
    };
    // The steps build on each other, so each flag value holds only after all the changes before
    // it.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(Flags(blk, 600, 700), step.flags);
    }
}

TEST(ToolboxNoteChecks, ABlockOutOfOrderIsWalkedAsItStands)
{
    // The first note moved to 800 without being re-placed: the walk stops
    // at it and sees nothing of the window 300..400.
    auto wrk = SpanWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // In order, the note without length at 300 gives both the start and the end bit.
    ASSERT_EQ(Flags(blk, 300, 400), 3);
    At(blk, 100, 0x90)->SetTime(800, 1);
    EXPECT_EQ(Flags(blk, 300, 400), 0);

    // A note ending before it starts: the walk never reaches it.
    auto other = SpanWork();
    CQuarnWrkBlk* blk2 = Blk(*other, 1);
    // The note at 300 now ends at 240, inside 220..260, but the walk stops at its start, which
    // lies after 260.
    At(blk2, 300, 0x90)->SetGateTime(-60);
    EXPECT_EQ(Flags(blk2, 220, 260), 0);
}
