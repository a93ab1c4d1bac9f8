/*
 * Lays arpeggio patterns over chords with CQuarnWrkUtil and checks the notes that result.
 * MakeChord builds a work with a chord at 1000 and collects pointers to its notes; InsertNoteArpg
 * then adds new notes to the same block, and MadeArpeggio picks these out by their created mark.
 * An inner step, the choice of direction and the refusals are tested separately.
 */
#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

namespace {

// A chord at 1000 and the list of its notes.
struct Chord {
    // Owns the events that the list below points to, so it must live as long as the list is used.
    std::unique_ptr<CQuarnWrk> wrk;
    CQuarnWrkEvntList notes;
};

Chord MakeChord(std::initializer_list<BYTE> keys)
{
    std::vector<SongEvent> events;
    for (BYTE k : keys)
        events.push_back(N(1000, k, 100, 480));
    Chord c;
    c.wrk = vxtest::WorkBuilder().Part(events).Build();
    for (CQuarnWrkEvnt* e : *Blk(*c.wrk, 1)->GetEvntList())
        c.notes.AddTail(e);
    return c;
}

std::string MadeArpeggio(const CQuarnWrkBlk* blk)
{
    std::string s;
    // The chord's original notes have no created mark and are skipped. A made note that still
    // carried attached data would show as +data and fail the comparison.
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetCreate())
            s += (s.empty() ? "" : "; ") + Line(e) + (e->GetDataLen() ? " +data" : "");
    return s;
}

} // namespace

TEST(ShapeArpeggio, TargetsTakeOnsetAndReleaseOfThePatternNoteOfTheirRank)
{
    struct Case {
        const char* name;
        CQuarnWrkEvntOwnList (*pattern)();
        const char* made;
    };
    // Ranks go by key: target 60 pairs with pattern note 48, 64 with 52 and 67 with 55. In the
    // common end case the releases are 360 and 300 ticks early, which shrinks to 240 and 200. The
    // last note then ends at 480 - 200 = 280, and with onsets 0, 60 and 120 the gates are 280, 220
    // and 160.
    const Case cases[] = {
        {"rising",
         [] {
             return Pattern({{0, 48, 80, 480}, {60, 52, 80, 420}, {120, 55, 80, 360}});
         },
         "1000 90 60 100 g480; 1060 90 64 100 g420; 1120 90 67 100 g360"},
        // The earliest pattern note is the highest: the highest target starts.
        {"falling",
         [] {
             return Pattern({{0, 55, 80, 480}, {60, 52, 80, 420}, {120, 48, 80, 360}});
         },
         "1000 90 67 100 g480; 1060 90 64 100 g420; 1120 90 60 100 g360"},
        // Spread over more than half the length: the last onset moves to
        // T + L/2 and the ends stay.
        {"compressed",
         [] {
             return Pattern({{0, 48, 80, 480}, {200, 52, 80, 280}, {400, 55, 80, 80}});
         },
         "1000 90 60 100 g480; 1120 90 64 100 g360; 1240 90 67 100 g240"},
        // Releases more than half the length early are pressed towards the
        // end; the first note still sounds when the last starts, so all end
        // with the last.
        {"common end",
         [] {
             return Pattern({{0, 48, 80, 480}, {60, 52, 80, 60}, {120, 55, 80, 60}});
         },
         "1000 90 60 100 g280; 1060 90 64 100 g220; 1120 90 67 100 g160"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chord chord = MakeChord({60, 64, 67});
        CQuarnWrkBlk* blk = Blk(*chord.wrk, 1);
        const auto ptn = c.pattern();
        EXPECT_EQ(CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), blk, &chord.notes, &ptn, 1000, 480, 0, 0), 0);
        EXPECT_EQ(MadeArpeggio(blk), c.made);
        ExpectRegistered(*chord.wrk, blk);
    }
}

TEST(ShapeArpeggio, MoreTargetsThanPatternNotesMakeNotesInBetween)
{
    // Three targets divide the way between the two pattern notes into thirds: key 60 + 12 / 3 =
    // 64, onset 240 / 3 = 80, velocity 80 + 40 / 3, rounded to 93. The ends stay at 480, so the
    // gates shrink to 400 and 320.
    CQuarnWrkEvntOwnList ptn = Pattern({{0, 60, 80, 480}, {240, 72, 120, 240}});
    CQuarnWrkEvntList notes;
    for (CQuarnWrkEvnt* e : ptn)
        notes.AddTail(e);
    CQuarnWrkUtil::AddWrkArpgInfo(&notes, 0, 480);
    CQuarnWrkEvntOwnList out;
    EXPECT_EQ(CQuarnWrkUtil::CorrectNoteArpg(&notes, 0, 480, &out, 3, 0), 0);
    // Keys 60, 64 and 68, never 72; what lies between moves with the key.
    EXPECT_EQ(Dump(out), "0 90 60 80 g480; 80 90 64 93 g400; 160 90 68 107 g320");
    EXPECT_EQ(CQuarnWrkUtil::GetEvntNoteOnMaxInterval(&notes), 240);
    EXPECT_EQ(CQuarnWrkUtil::GetEvntNoteOffMinInterval(&notes), 0);

    // With the last argument 1 the same three notes are made but listed from the highest key
    // downward.
    CQuarnWrkEvntOwnList falling;
    EXPECT_EQ(CQuarnWrkUtil::CorrectNoteArpg(&notes, 0, 480, &falling, 3, 1), 0);
    EXPECT_EQ(Dump(falling), "160 90 68 107 g320; 80 90 64 93 g400; 0 90 60 80 g480");

    // The chord keeps its own keys, and its velocity 100 takes on the difference from the first
    // pattern note: 100 + 13 = 113 and 100 + 27 = 127.
    Chord chord = MakeChord({60, 62, 64});
    EXPECT_EQ(CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), Blk(*chord.wrk, 1), &chord.notes, &ptn, 1000, 480, 0, 0),
              0);
    EXPECT_EQ(MadeArpeggio(Blk(*chord.wrk, 1)), "1000 90 60 100 g480; 1080 90 62 113 g400; 1160 90 64 127 g320");
}

TEST(ShapeArpeggio, DirectionFromTheEarliestNote)
{
    CQuarnWrkEvntOwnList ptn = Pattern({{0, 48, 80, 1}, {10, 60, 80, 1}, {20, 55, 80, 1}});
    CQuarnWrkEvntList notes;
    for (CQuarnWrkEvnt* e : ptn)
        notes.AddTail(e);
    // Centre key 54: 48 and 54 rise, 55 and 60 fall.
    const std::pair<BYTE, int> cases[] = {{48, 0}, {54, 0}, {55, 1}, {60, 1}};
    // The probe event is not a member of the list; its key varies while the list keeps the centre
    // fixed.
    for (auto [key, falling] : cases) {
        auto first = FreeEv(0x90, key, 80, 0, 1);
        EXPECT_EQ(CQuarnWrkUtil::CheckNoteArpg(&notes, first.get()), falling) << int(key);
    }
    EXPECT_EQ(CQuarnWrkUtil::CheckNoteArpg(nullptr, nullptr), 0);
}

TEST(ShapeArpeggio, UnusableArpeggiosFailAndAddNothing)
{
    // One chord serves all the refusals, which works because a refused call must leave the block
    // unchanged.
    Chord chord = MakeChord({60, 64, 67});
    CQuarnWrkBlk* blk = Blk(*chord.wrk, 1);
    // Two pattern notes on the same key leave no key distance over which three targets could be
    // spread.
    const auto sameKey = Pattern({{0, 60, 80, 100}, {100, 60, 80, 100}});
    const CQuarnWrkEvntOwnList empty;
    const auto ptn = Pattern({{0, 60, 80, 100}, {100, 64, 80, 100}, {200, 67, 80, 100}});
    CQuarnWrkEvntList none;
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), blk, &chord.notes, &sameKey, 1000, 480, 0, 0);
    });
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), blk, &chord.notes, &empty, 1000, 480, 0, 0);
    });
    ExpectRefused(blk,
                  [&] { return CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), blk, &none, &ptn, 1000, 480, 0, 0); });
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), blk, &chord.notes, &ptn, 1000, 0, 0, 0); });
    // The two notes alone would make a usable pattern, so the refusal has to come from the tempo
    // of 0 placed at the head.
    auto stopped = Pattern({{0, 60, 80, 100}, {100, 64, 80, 100}});
    stopped.AddHead(FreeTempo(0, 0));
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::InsertNoteArpg(chord.wrk.get(), blk, &chord.notes, &stopped, 1000, 480, 0, 0);
    });
    EXPECT_EQ(CQuarnWrkUtil::StoreEvntOfArpg(chord.wrk.get(), blk, &none, 100), 1);
    EXPECT_EQ(CQuarnWrkUtil::NoteOffShiftAOfArpg(&none, 1000, 0), 1);
}
