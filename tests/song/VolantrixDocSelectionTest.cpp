/*
 * Checks the two selections of the document, blocks and events, each a map keyed by position whose
 * event entries also name the track and block. SelectData selects by kind, scope and mask and
 * tells the views, while SelectBlock, SelectEvent and SelectTrack work directly. Edits have to
 * keep the maps in step: moved items are entered under their new places and deleted ones leave.
 * SelectionSong adds a link block to the common song, because links are treated apart from
 * ordinary blocks.
 */
#include "song/DocEditSupport.h"
#include "song/DocTestDoubles.h"

#include <gtest/gtest.h>

using namespace docedit;

namespace {

struct SelectionSong {
    CVolantrixDoc doc;
    SongPos p;
    POSITION link = nullptr;
    SelectionSong()
    {
        p = BuildSong(doc);
        doc.OpenUndoStep("Link");
        BlockRecord r;
        r.kind = BlockKind::Link;
        r.start = 3840;
        r.end = 7680;
        r.linkTrack = p.piano;
        r.linkBlock = p.pianoBlock;
        link = doc.InsertBlock(p.bass, r, FALSE, 0);
        doc.CloseUndoStep();
    }
};

TEST(VolantrixDocSelection, SelectDataByKindAndScope)
{
    struct Case {
        const char* name;
        // kind is 1 for tracks, 2 for blocks and 3 for events; scope 0 means the item itself and 1
        // what it contains. The sign bit of mask selects, and the lower bits filter what is taken.
        DWORD kind, scope, mask;
        bool withPos; // pos names the piano track, block and first note
        HRESULT answer;
        size_t blocks, events;
    };
    // Bit 2 of the mask takes link blocks and bit 1 the ordinary ones, so 6 gives 3 + 1 = 4 blocks
    // over the whole song. Without a position, scope 0 covers the song, but scope 1 has no parent
    // to start from and is refused.
    const Case cases[] = {
        {"tracks themselves are not selectable", 1, 0, 0x80000006, true, S_OK, 0, 0},
        {"every block of a track", 1, 1, 0x80000006, true, S_OK, 1, 0},
        {"a track's blocks need the track", 1, 1, 0x80000006, false, E_INVALIDARG, 0, 0},
        {"one block", 2, 0, 0x80000000, true, S_OK, 1, 0},
        {"the link blocks of the song", 2, 0, 0x80000004, false, S_OK, 1, 0},
        {"every block, the master block too", 2, 0, 0x80000006, false, S_OK, 4, 0},
        {"the notes of a block", 2, 1, 0x80000040, true, S_OK, 0, 3},
        {"one event", 3, 0, 0x80000000, true, S_OK, 0, 1},
        {"every event but in link blocks", 3, 0, 0x803F0FFF, false, S_OK, 0, 9},
        {"events have no children", 3, 1, 0x80000040, true, E_NOTIMPL, 0, 0},
        {"no such kind", 4, 0, 0x80000040, true, E_NOTIMPL, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionSong s;
        doctest::TestView view;
        s.doc.AddView(&view);
        MPPOS pos{s.p.piano, s.p.pianoBlock, s.p.firstNote};
        EXPECT_EQ(s.doc.SelectData(c.kind, c.scope, c.mask, c.withPos ? &pos : nullptr), c.answer);
        EXPECT_EQ(s.doc.GetBlockSelection().size(), c.blocks);
        EXPECT_EQ(s.doc.GetEventSelection().size(), c.events);
        // One request sends one hint however many items it takes, even when it selects nothing, as
        // with the tracks.
        if (c.answer == S_OK) {
            ASSERT_EQ(view.hints.size(), 1u);
            EXPECT_EQ(view.hints[0].id, MPNotify::SelectionChanged);
            EXPECT_EQ(view.hints[0].flags, c.mask);
            EXPECT_EQ(view.hints[0].kind, c.kind);
        }
        // The same request with the sign bit clear takes the selection back.
        if (c.answer == S_OK) {
            s.doc.SelectData(c.kind, c.scope, c.mask & 0x7FFFFFFF, c.withPos ? &pos : nullptr);
            EXPECT_TRUE(s.doc.GetBlockSelection().empty());
            EXPECT_TRUE(s.doc.GetEventSelection().empty());
        }
    }
}

TEST(VolantrixDocSelection, StaleOrMissingPositionsAreRefused)
{
    SelectionSong s;
    // A position lacking the part that the kind needs is an invalid argument; a complete one that
    // does not match the song is a missing item.
    MPPOS half{s.p.piano, nullptr, nullptr};
    EXPECT_EQ(s.doc.SelectData(2, 0, 0x80000000, &half), E_INVALIDARG);
    MPPOS stale{s.p.piano, s.p.bassBlock, nullptr};
    EXPECT_EQ(s.doc.SelectData(2, 0, 0x80000000, &stale), MP_E_NOITEM) << "a block of another track";
    MPPOS event{s.p.piano, s.p.pianoBlock, s.p.firstNote};
    s.doc.OpenUndoStep("Delete");
    s.doc.DeleteEvent(s.p.piano, s.p.pianoBlock, s.p.firstNote);
    s.doc.CloseUndoStep();
    EXPECT_EQ(s.doc.SelectData(3, 0, 0x80000000, &event), MP_E_NOITEM) << "a deleted event";
}

TEST(VolantrixDocSelection, SelectionFollowsItemsAndLeavesWithThem)
{
    SelectionSong s;
    s.doc.SelectBlock(s.p.piano, s.p.pianoBlock);
    s.doc.SelectBlock(s.p.piano, s.p.pianoBlock);
    EXPECT_EQ(s.doc.GetBlockSelection().size(), 1u) << "selecting twice keeps one entry";
    s.doc.SelectEvent(s.p.piano, s.p.pianoBlock, s.p.firstNote);

    // A moved event and block are re-keyed.
    s.doc.OpenUndoStep("Move");
    const POSITION moved = s.doc.SetEvent(s.p.piano, s.p.pianoBlock, s.p.firstNote, NoteRec(2000, 60, 100, 480), FALSE);
    // The block moves after its event was changed, so the event's entry must follow twice: first
    // to its new position, then to the new track and block.
    const POSITION block = s.doc.MoveBlock(s.p.piano, s.p.pianoBlock, s.p.bass, 9600);
    s.doc.CloseUndoStep();
    ASSERT_TRUE(moved && block);
    EXPECT_TRUE(s.doc.IsBlockSelected(block));
    ASSERT_TRUE(s.doc.IsEventSelected(moved));
    EXPECT_EQ(s.doc.GetEventSelection().at(moved).m_posTrack, s.p.bass);
    EXPECT_EQ(s.doc.GetEventSelection().at(moved).m_posBlock, block);

    // Undo takes the moved block out of the selection with the step.
    ASSERT_TRUE(s.doc.Undo());
    s.doc.OpenUndoStep("Delete");
    ASSERT_TRUE(s.doc.DeleteBlock(s.p.bass, s.doc.GetFirstBlockPos(s.p.bass)));
    s.doc.CloseUndoStep();
    // The first event is read afresh, since the move and its undo may have given it another
    // position.
    s.doc.SelectEvent(s.p.piano, s.p.pianoBlock, s.doc.GetFirstEventPos(s.p.piano, s.p.pianoBlock));
    s.doc.OpenUndoStep("Delete track");
    // Deleting the track must also clear the entry of an event two levels below it.
    ASSERT_TRUE(s.doc.DeleteTrack(s.p.piano));
    s.doc.CloseUndoStep();
    EXPECT_TRUE(s.doc.GetBlockSelection().empty());
    EXPECT_TRUE(s.doc.GetEventSelection().empty());
}

TEST(VolantrixDocSelection, SelectTrackTakesTheChannelsBlocks)
{
    SelectionSong s;
    s.doc.SelectBlock(s.p.piano, s.p.pianoBlock);
    ASSERT_TRUE(s.doc.SelectTrack(10));
    // The piano block chosen before is gone too: SelectTrack replaces the selection instead of
    // adding to it.
    ASSERT_EQ(s.doc.GetBlockSelection().size(), 1u) << "the link block is left out";
    EXPECT_TRUE(s.doc.IsBlockSelected(s.p.bassBlock));
    EXPECT_TRUE(s.doc.SelectTrack(0));
    EXPECT_TRUE(s.doc.IsBlockSelected(s.p.masterBlock));
    // A refused index still drops the earlier selection, so a caller cannot count on it after a
    // FALSE.
    EXPECT_FALSE(s.doc.SelectTrack(25));
    EXPECT_TRUE(s.doc.GetBlockSelection().empty());
    EXPECT_FALSE(s.doc.SelectTrack(-1));
}

} // namespace
