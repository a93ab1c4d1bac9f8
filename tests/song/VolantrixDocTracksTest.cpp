/*
 * Checks the track operations of CVolantrixDoc: changing settings and numbers through SetTrack,
 * inserting and deleting tracks, and the port given to the tracks of a new song. Most tests open
 * an undo step, edit, close it and compare text snapshots of the song before and after Undo and
 * Redo. The modified flag and the hints that a test view collects show whether the rest of the
 * program would learn of the change.
 */
#include "song/DocEditSupport.h"
#include "song/DocTestDoubles.h"
#include "song/SongTestHelpers.h"

#include <gtest/gtest.h>

using namespace docedit;
using songtest::Port;

namespace {

// Track names in list order from index 1 to 4.
std::string TrackOrder(const CVolantrixDoc& doc)
{
    std::string s;
    // Index 0 is the master track and is left out. The indexes 1 to 4 have to exist, as they do in
    // a new document.
    for (int i = 1; i <= 4; ++i)
        s += doc.GetTrackList().GetAt(doc.GetTrackList().FindIndex(i))->GetInfo().name + " ";
    return s;
}

// Writes the name straight into the track, outside any undo step. The song does not count as
// modified by this, which the move test relies on when it expects a cleared flag after Undo.
void Name(CVolantrixDoc& doc, int index, const char* name)
{
    CTrack* t = doc.GetTrackList().GetAt(doc.GetTrackList().FindIndex(index));
    TrackRecord r = t->GetInfo();
    r.name = name;
    t->SetInfo(r, FALSE);
}

// Asking for number n puts the track behind the one now at n. Moving T1 to 2 gives T2 T1, while
// moving T3 to 1 gives T1 T3, so T3 ends at index 2. Asking for the track's own number leaves the
// order alone.
TEST(VolantrixDocTracks, ChangingTheNumberMovesTheTrack)
{
    struct Case {
        const char* name;
        int from, number;
        const char* order;
    };
    const Case cases[] = {
        {"down", 1, 2, "T2 T1 T3 T4 "},
        {"up lands one below the asked index", 3, 1, "T1 T3 T2 T4 "},
        {"to the same place", 2, 2, "T1 T2 T3 T4 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVolantrixDoc doc;
        Name(doc, 1, "T1");
        Name(doc, 2, "T2");
        Name(doc, 3, "T3");
        Name(doc, 4, "T4");
        const std::string before = Snapshot(doc);
        ASSERT_TRUE(doc.OpenUndoStep("Set Track"));
        const POSITION track = doc.GetTrackList().FindIndex(c.from);
        TrackRecord r = doc.GetTrackList().GetAt(track)->GetInfo();
        r.number = c.number;
        ASSERT_TRUE(doc.SetTrack(track, r, TRUE));
        doc.CloseUndoStep();
        EXPECT_EQ(TrackOrder(doc), c.order);
        for (int i = 0; i < doc.GetTrackList().GetCount(); ++i)
            ASSERT_EQ(doc.GetTrackList().GetAt(doc.GetTrackList().FindIndex(i))->GetInfo().number, i);
        // A case that changes nothing leaves no step, and Undo would then return false.
        if (doc.GetUndoCount() > 0) {
            ASSERT_TRUE(doc.Undo());
            EXPECT_EQ(Snapshot(doc), before);
            EXPECT_FALSE(doc.IsModified()) << "a move alone is undone completely";
        }
    }
}

// What a conversion's write-back does to its track (the channel the part
// now plays on, its port, the mute flag), a name and the fields only the
// all-fields comparison stores, with a move and an event in the same step:
// one undo gives the track every setting back, a redo the new ones.
TEST(VolantrixDocTracks, SettingsChangedInsideAStepAreUndoneAndRedone)
{
    CVolantrixDoc doc;
    doctest::TestView view;
    doc.AddView(&view);
    const SongPos p = BuildSong(doc);
    const std::string before = Snapshot(doc);
    ASSERT_FALSE(doc.IsModified());

    ASSERT_TRUE(doc.OpenUndoStep("Auto Articulation"));
    TrackRecord r = doc.GetTrackList().GetAt(p.piano)->GetInfo();
    r.channel = -1;
    r.port = 3;
    r.mute = 1;
    r.name = "Piano";
    r.melodic = 0;
    r.text = "comment";
    r.code = 0x105;
    r.spare4[0] = 7;
    // The number is unchanged, so the track stays where it is and its position remains valid.
    EXPECT_EQ(doc.SetTrack(p.piano, r, TRUE), p.piano);
    ASSERT_TRUE(doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(5, 1, 1, 1), FALSE, 0));
    TrackRecord moved = doc.GetTrackList().GetAt(p.bass)->GetInfo();
    moved.number = 3;
    moved.channel = 6;
    // The new number moves the track as its channel changes, and SetTrack returns the position it
    // has now. Later code should go on with that and not with p.bass.
    const POSITION bassNow = doc.SetTrack(p.bass, moved, TRUE);
    ASSERT_NE(bassNow, nullptr);
    doc.CloseUndoStep();
    const std::string converted = Snapshot(doc);
    ASSERT_NE(converted, before);

    // Drops the hints of the edits, so the loop below sees those of the undo alone.
    view.hints.clear();
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_FALSE(doc.IsModified()) << "every change of the step was undone";
    bool channelHint = false;
    // Both bits of 0x10020 have to be in one hint. Other bits may be set as well, since several
    // settings go back together.
    for (const SongChangeHint& h : view.hints)
        channelHint |= h.kind == MP_KIND_TRACK && (h.flags & 0x10020) == 0x10020;
    EXPECT_TRUE(channelHint) << "the window hears of the channel going back";

    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(Snapshot(doc), converted);
    // A second undo shows that the redo left the records of the step usable.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Snapshot(doc), before);
}

// A change through the host interface outside any step (a plug-in's, not
// the conversion's) has no step to join: it stays, and the song stays
// changed when every step is undone.
TEST(VolantrixDocTracks, SettingsChangedOutsideAStepAreKeptWithoutUndo)
{
    CVolantrixDoc doc;
    doctest::TestView view;
    doc.AddView(&view);
    const SongPos p = BuildSong(doc);
    TrackRecord r = doc.GetTrackList().GetAt(p.piano)->GetInfo();
    r.name = "Piano";
    // SetTrack works without an open step, unlike InsertEvent, but then records nothing, so the
    // undo count stays 0.
    EXPECT_EQ(doc.SetTrack(p.piano, r, TRUE), p.piano);
    bool renamed = false;
    // The name is the one setting that changed, so the flags are compared as a whole and not by
    // mask.
    for (const SongChangeHint& h : view.hints)
        renamed |= h.kind == MP_KIND_TRACK && h.flags == 0x10200;
    EXPECT_TRUE(renamed);
    EXPECT_EQ(doc.GetUndoCount(), 0);

    ASSERT_TRUE(doc.OpenUndoStep("Note"));
    ASSERT_TRUE(doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(5, 1, 1, 1), FALSE, 0));
    doc.CloseUndoStep();
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.GetTrackList().GetAt(p.piano)->GetInfo().name, "Piano");
    EXPECT_TRUE(doc.IsModified()) << "the name change is not undone, so the song stays changed";
}

TEST(VolantrixDocTracks, InsertAndDelete)
{
    CVolantrixDoc doc;
    const SongPos p = BuildSong(doc);
    const int count = doc.GetTrackList().GetCount();
    ASSERT_TRUE(doc.OpenUndoStep("Tracks"));
    EXPECT_FALSE(doc.DeleteTrack(p.master)) << "the master track stays";
    EXPECT_EQ(doc.MoveTrack(p.master, p.bass), nullptr) << "and stays first";

    TrackRecord r;
    r.number = 0;
    const POSITION first = doc.InsertTrack(r, TRUE);
    int index = -1;
    ASSERT_TRUE(doc.GetTrackIndex(first, index));
    EXPECT_EQ(index, 1) << "never before the master track";
    // Far past the end, so the track is appended. One track was added before it, which makes the
    // last index count + 1.
    r.number = 999;
    const POSITION last = doc.InsertTrack(r, TRUE);
    ASSERT_TRUE(doc.GetTrackIndex(last, index));
    EXPECT_EQ(index, count + 1);

    // A track whose block other tracks play takes those links with it.
    BlockRecord link;
    link.kind = BlockKind::Link;
    link.start = 7680;
    link.end = 9000;
    link.linkTrack = p.piano;
    link.linkBlock = p.pianoBlock;
    ASSERT_TRUE(doc.InsertBlock(p.bass, link, FALSE, 0));
    ASSERT_TRUE(doc.DeleteTrack(p.piano));
    EXPECT_EQ(doc.GetBlockCount(p.bass), 1);
    // The deleted track is kept for undo, yet its position no longer counts as one in the song.
    EXPECT_FALSE(doc.IsTrackPosition(p.piano));
    doc.CloseUndoStep();
    // Two tracks came in and one went: count + 2 - 1.
    EXPECT_EQ(doc.GetTrackList().GetCount(), count + 1);
    EXPECT_EQ(doc.GetDeletedTracks().GetCount(), 1) << "kept for undo";
}

// A usable device port wins even over a virtual port with a lower number, so with both usable the
// answer is 2 and not 1. The virtual port is the second choice, and 0 stands for no port.
TEST(VolantrixDocTracks, NewSongTracksTakeTheFirstUsablePort)
{
    struct Case {
        const char* name;
        bool device, virtualPort;
        LONG port;
    };
    const Case cases[] = {
        {"a device port", true, true, 2},
        {"only the application's virtual ports", false, true, 1},
        {"no usable port", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doctest::TestApp app;
        app.output.AddPort(Port(PortKind::Virtual, "Virtual1", c.virtualPort ? 1 : 0, 1));
        app.output.AddPort(Port(PortKind::Device, "Port0", c.device ? 1 : 0, 1));
        CVolantrixDoc doc(&app);
        // Index 9 is the first MIDI track, behind the master track and the eight Other tracks.
        const CTrack* midi = doc.GetTrackList().GetAt(doc.GetTrackList().FindIndex(9));
        EXPECT_EQ(midi->GetInfo().port, c.port);
    }
}

} // namespace
