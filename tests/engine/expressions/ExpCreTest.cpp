/*
 * Runs the note-creating expressions on small songs written as text and compares the part's blocks
 * afterwards. A test builds an ExpWork, adds expressions that hold matched notes by number, and
 * calls Run, which does the work; a failure shows both in Run's result and in the expression's own
 * GetError. One class puts its note into the part's block, the other also takes a string number
 * that picks the track. Start offsets count in ticks from the matched note, with 480 ticks to a
 * beat. What a test does between adding and running, such as deleting a note, is met by the
 * expression when it runs.
 */
#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpLayer.h"
#include "support/ExpTestKit.h"
#include "engine/work/QuarnMeas.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// The notes of a block as "time:key" in list order.
std::vector<std::string> CreatedNotes(const CQuarnWrkBlk* blk)
{
    std::vector<std::string> out;
    // A star marks an event whose create flag is set, which tells a note made by an expression
    // from a written one at the same time and key.
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        out.push_back(std::to_string(e->GetTime()) + ":" + (e->IsNoteOn() ? std::to_string(e->GetPost1()) : "cc") +
                      (e->GetCreate() ? "*" : ""));
    return out;
}

} // namespace

TEST(ExpCre, NewNotesStartFromTheMatchedNotesAndLandInListOrder)
{
    struct Case {
        const char* name;
        bool withCc;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"between same-time notes by key", false, {"0:60", "0:64*", "0:67", "470:72*", "480:62"}},
        {"after a control change at its time", true, {"0:60", "0:67", "0:cc", "0:64*", "470:72*", "480:62"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 67, 240\nw3:1/2/0, Note, 62, 240\n");
        if (c.withCc)
            w.AddCc(0, 7, 100);
        // The new note starts at 0 + 0 and shares its tick with keys 60 and 67. Without a control
        // change it goes between them by key. AddCc puts its event behind both, and the new note
        // then follows that event instead of going back among the keys.
        w.Add<CQuarnExpCreNote>(w.List({1}), BYTE{0}, LONG{0}, DWORD{120}, BYTE{64}, BYTE{90});
        // Note 3 stands at 480, so the offset of -10 gives 470, ahead of the note it was matched
        // from. The block has to stay in time order although this note is made last.
        w.Add<CQuarnExpCreNote>(w.List({3}), BYTE{0}, LONG{-10}, DWORD{120}, BYTE{72}, BYTE{90});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(CreatedNotes(w.PartBlk()), c.want);
    }
}

TEST(ExpCre, TimesLengthsAndKeysAsGiven)
{
    ExpWork w("w1:1/1/5, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    // 5 - 10 would be -5, so the start is held at 0, the first tick of the song. Key 200 is above
    // the MIDI limit of 127 and is still stored as given.
    auto* early = w.Add<CQuarnExpCreNote>(w.List({1}), BYTE{0}, LONG{-10}, DWORD{30}, BYTE{200}, BYTE{1});
    auto* silent = w.Add<CQuarnExpCreNote>(w.List({2}), BYTE{0}, LONG{0}, DWORD{0}, BYTE{70}, BYTE{1});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(early->GetError(), 0);
    EXPECT_EQ(silent->GetError(), 0) << "a length of 0 creates nothing and succeeds";
    EXPECT_EQ(CreatedNotes(w.PartBlk()), (std::vector<std::string>{"0:200*", "5:60", "480:62"}));
    // The created note at 0 sorts before the written one at 5, hence index 0.
    const CQuarnWrkEvnt* made = w.PartBlk()->Get(0);
    EXPECT_EQ(made->GetGateTime(), 30);
    EXPECT_EQ(made->GetPost2(), 1);
    // The measure position must agree with the held time: tick 0 is 1/1/0.
    ULONG m = 0, b = 0, t = 0;
    made->GetMeas(&m, &b, &t);
    EXPECT_EQ(CQuarnMeas(m, b, t), CQuarnMeas(1, 1, 0));
}

TEST(ExpCre, ADeletedMatchedNoteStopsTheWalk)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    auto* e = w.Add<CQuarnExpCreNote>(w.List({1, 2}), BYTE{0}, LONG{5}, DWORD{30}, BYTE{70}, BYTE{1});
    // The list already has two entries when the note goes, so the expression meets the gap only as
    // it runs. Entry 1 has made its note at 0 + 5 by then, and that note stays: a failure rolls
    // nothing back.
    CQuarnWrkUtil::DelEvnt(w.Evnt(2));
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
    EXPECT_EQ(CreatedNotes(w.PartBlk()), (std::vector<std::string>{"0:60", "5:70*"}));
}

TEST(ExpCre, TheStringNumberPicksTheTrack)
{
    struct Case {
        BYTE gen;
        int track;
    };
    // String numbers count from 0 while track 0 is the master, so string 0 is track 1 and string 1
    // is track 2. Number 5 has no track of its own here and falls to the last one, track 2.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{5, 2}}) {
        SCOPED_TRACE(int{c.gen});
        ExpWork w("w1:1/1/0, Note, 60, 240\nTRK:2, ch2, port0\nBLK:0\n");
        w.Add<CQuarnExpCreNote2>(w.List({1}), BYTE{0}, LONG{0}, DWORD{30}, BYTE{70}, BYTE{1}, c.gen);
        EXPECT_EQ(w.Run(), 0);
        // Track 1 already holds the written note, so a hit there makes two events. Track 2 starts
        // empty and ends with one.
        EXPECT_EQ(w.eng.wrk.Get(c.track)->Get(0)->GetCount(), c.track == 1 ? 2 : 1);
        EXPECT_EQ(w.eng.wrk.Get(0)->Get(0)->GetCount(), 1) << "never the master block";
    }
}

// The layer tracks that expressions made before the note are no strings: a
// string's note goes to the part's track of its string or to the last of the
// part's tracks, never onto a layer's track that stands at its place.
TEST(ExpCre, TheStringNumberPassesOverLayerTracksMadeBeforeIt)
{
    struct Case {
        const char* name;
        bool separated;  // a second string track beside the part's
        BYTE gen;
        int track;
    };
    const Case cases[] = {
        {"first string of one track", false, 0, 1}, {"second string of one track", false, 1, 1},
        {"sixth string of one track", false, 5, 1},  {"second of two strings", true, 1, 2},
        {"sixth of two strings", true, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w(std::string("w1:1/1/0, Note, 60, 240\n") + (c.separated ? "TRK:2, ch2, port0\nBLK:0\n" : ""));
        // A common layer and a layer of the part's own, each with one note,
        // made before the string's note.
        w.Add<CQuarnExpLayerNote1>(w.List({1}), BYTE{1}, BYTE{0}, LONG{-50}, DWORD{50}, BYTE{66}, BYTE{64}, BYTE{0},
                                   BYTE{0}, BYTE{120});
        w.Add<CQuarnExpLayerNote1>(w.List({1}), BYTE{0}, BYTE{1}, LONG{0}, DWORD{50}, BYTE{36}, BYTE{90}, BYTE{0},
                                   BYTE{96}, BYTE{28});
        // Added last, so both layer tracks exist when it runs. With one string track they stand at
        // 2 and 3, and string number 1 would land on track 2 if tracks were simply counted on from
        // the part's first.
        w.Add<CQuarnExpCreNote2>(w.List({1}), BYTE{0}, LONG{-8}, DWORD{8}, BYTE{60}, BYTE{92}, c.gen);
        EXPECT_EQ(w.Run(), 0);
        // One past the last string track, with the master at 0 counted in.
        const int strings = c.separated ? 3 : 2;
        ASSERT_EQ(w.eng.wrk.GetCount(), strings + 2) << "the two layer tracks follow the part's";
        for (int i = 1; i < w.eng.wrk.GetCount(); ++i) {
            SCOPED_TRACE(i);
            const CQuarnWrkBlk* blk = w.eng.wrk.Get(i)->Get(0);
            int notes = 0;
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
                notes += e->IsNoteOn();
            // With two strings, track 1 gives 1, track 2 gives 0 and the layer tracks 3 and 4 give
            // 1 each. A string's note gone astray would show as a 2 on a layer track.
            const int own = i == 1 ? 1 : i < strings ? 0 : 1;  // the written note, the layer notes
            EXPECT_EQ(notes, own + (i == c.track ? 1 : 0));
        }
    }
}
