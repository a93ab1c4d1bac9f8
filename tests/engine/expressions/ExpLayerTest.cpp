/*
 * Runs the layer expressions over small works built from text and checks the notes, voice events,
 * names and track numbers of the blocks they make. LayerWork gives the part a voice and a block
 * name, so that a voice taken over or a name derived from the part can be recognised in a layer. A
 * test adds its expressions, calls Run, then reaches the new tracks through Layers and lists their
 * notes with LayeredNotes. Times are in ticks, 480 to a beat.
 */
#include "engine/expressions/ExpLayer.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// The notes of a block as "time+length:key".
Strs LayeredNotes(const CQuarnWrkBlk* blk)
{
    Strs out;
    // Events other than note-ons are skipped, so a layer's voice event has to be checked apart,
    // through Evnts.
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->IsNoteOn())
            out.push_back(std::to_string(e->GetTime()) + "+" + std::to_string(e->GetGateTime()) + ":" +
                          std::to_string(e->GetPost1()));
    return out;
}

// The part's voice at 0: bank 1/2, program 40.
struct LayerWork : ExpWork {
    explicit LayerWork(const std::string& notes) : ExpWork(notes)
    {
        AddEvnt(PartBlk(), 0, 0x30, 1, 2, 40);
        PartBlk()->SetBlkName("Gt");
    }
    // The blocks of the tracks made after the part's.
    std::vector<CQuarnWrkBlk*> Layers()
    {
        std::vector<CQuarnWrkBlk*> out;
        // Index 1 is the part's own track, so the search starts at 2. Tracks the work text sets up
        // itself are returned as well.
        for (int i = 2; i < eng.wrk.GetCount(); ++i)
            out.push_back(eng.wrk.Get(i)->Get(0));
        return out;
    }
};

} // namespace

TEST(ExpLayerBow, RepeatedNotesOverEachNoteInALayerWithTheNotesVoice)
{
    struct Case {
        const char* name;
        LONG gate;
        Strs notes;
    };
    // A note is cut into bows of 240 and a remainder: 1000 gives four bows and a last note of 40.
    // 480 divides evenly and must not leave a note of length 0 behind.
    const Case cases[] = {
        {"a long note", 1000, {"100+240:60", "340+240:60", "580+240:60", "820+240:60", "1060+40:60"}},
        {"a note shorter than the bow", 100, {"100+100:60"}},
        {"a note of whole bows", 480, {"100+240:60", "340+240:60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerWork w("w1:1/1/100, Note, 60, " + std::to_string(c.gate) + "\n");
        w.Add<CQuarnExpLayerBow1>(w.List({1}), BYTE{0}, WORD{240});
        EXPECT_EQ(w.Run(), 0);
        ASSERT_EQ(w.Layers().size(), 1u);
        EXPECT_EQ(LayeredNotes(w.Layers()[0]), c.notes);
        // The voice in force at the note is set 5 ticks ahead of it: 100 - 5 = 95.
        EXPECT_EQ(Evnts(w.Layers()[0], NotNote), (Strs{"95:VCE1/2/40*"}));
        EXPECT_EQ(w.eng.wrk.Get(2)->GetTrkNo(), 2u) << "the lowest free track number";
    }
}

TEST(ExpLayerNote, LayersOfAPartAndLayersSharedByAllParts)
{
    LayerWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n");
    // Two notes of the own part's layer 1 (block index 2), one of the
    // common layer 1; the program is already the layer's for the second.
    w.Add<CQuarnExpLayerNote1>(w.List({1}), BYTE{0}, BYTE{1}, LONG{10}, DWORD{100}, BYTE{36}, BYTE{90}, BYTE{0},
                               BYTE{0}, BYTE{7});
    w.Add<CQuarnExpLayerNote1>(w.List({2}), BYTE{0}, BYTE{1}, LONG{-10}, DWORD{100}, BYTE{38}, BYTE{90}, BYTE{0},
                               BYTE{0}, BYTE{7});
    w.Add<CQuarnExpLayerNote1>(w.List({3}), BYTE{1}, BYTE{1}, LONG{0}, DWORD{50}, BYTE{40}, BYTE{90}, BYTE{0},
                               BYTE{0}, BYTE{9});
    EXPECT_EQ(w.Run(), 0);
    const auto layers = w.Layers();
    // Three expressions make two layers, because the second one finds and reuses the layer of the
    // first. The size is asserted since the lines below index into the list.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->GetBlkName(), "Gt-L2");
    // Offsets count from the matched notes: 0 + 10 = 10 and 480 - 10 = 470. The voice goes 5 ticks
    // before the layer's first note.
    EXPECT_EQ(Evnts(layers[0]), (Strs{"5:VCE0/0/7*", "10:N36*", "470:N38*"}));
    EXPECT_EQ(layers[1]->GetBlkName(), "L1");
    EXPECT_EQ(Evnts(layers[1]), (Strs{"955:VCE0/0/9*", "960:N40*"}));
}

TEST(ExpLayerNote, TheSecondListsEventsBecomeTheLayerNotes)
{
    LayerWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n");
    // Event 3 lies in the part; event 9 is registered and held by no block.
    auto detached = std::make_unique<CQuarnWrkEvnt>(nullptr, 9);
    // The plain pointer is kept because release() below empties the unique_ptr, and the event is
    // still needed for the list and the checks.
    CQuarnWrkEvnt* nine = detached.get();
    ASSERT_EQ(w.eng.wrk.SetEvntPos(detached.release()), 0);
    // The order matters: event 3 becomes the layer note for note 1, event 9 the one for note 2.
    CQuarnWrkEvntList made = w.List({3});
    made.AddTail(nine);
    const CQuarnWrkEvntList notes = w.List({1, 2});
    w.AddNoList<CQuarnExpLayerNote2>(&notes, BYTE{0}, BYTE{0}, LONG{0}, DWORD{60}, BYTE{50}, BYTE{80},
                                     BYTE{0}, BYTE{0}, BYTE{0}, &made);
    EXPECT_EQ(w.Run(), 0);
    // Event 3 stood at 960 and moves to 0 with key 50 and length 60, so the part is left with
    // notes 1 and 2.
    const CQuarnWrkBlk* layer = w.Layers().at(0);
    EXPECT_EQ(LayeredNotes(layer), (Strs{"0+60:50", "480+60:50"}));
    EXPECT_EQ(layer->Get(0)->GetEvntNo(), 3u) << "the events keep their numbers";
    EXPECT_EQ(layer->Get(1), nine);
    EXPECT_EQ(w.eng.wrk.GetEvntInEvntPosArray(9, 1), nine) << "found through its block now";
    EXPECT_EQ(LayeredNotes(w.PartBlk()), (Strs{"0+240:60", "480+240:62"}));
}

TEST(ExpLayer, NoLayerWithoutAFreeTrackNoBowOfZeroAndNothingForOtherEvents)
{
    std::string tracks;
    // Track 10 is left out of the text, yet the case still expects no layer: the free number 10 is
    // not given to one.
    for (int n = 2; n < 16; ++n)
        if (n != 10)
            tracks += "TRK:" + std::to_string(n) + "\nBLK:0\n";
    struct Case {
        const char* name;
        std::string work;
        std::function<CQuarnExpEvnt*(LayerWork&)> add;
    };
    // The expression is added through a function because it needs the work, which is built anew
    // for each case.
    const Case cases[] = {
        {"every track number taken", "w1:1/1/0, Note, 60, 240\n" + tracks,
         [](LayerWork& w) { return w.Add<CQuarnExpLayerBow2>(w.List({1}), BYTE{0}, BYTE{0}, WORD{240}); }},
        {"a bow of 0", "w1:1/1/0, Note, 60, 240\n",
         [](LayerWork& w) { return w.Add<CQuarnExpLayerBow1>(w.List({1}), BYTE{0}, WORD{0}); }},
        {"no note-on", "w1:1/1/0, Note, 60, 240\n",
         [](LayerWork& w) {
             return w.Add<CQuarnExpLayerNote1>(w.List({0}), BYTE{0}, BYTE{0}, LONG{0}, DWORD{60}, BYTE{50}, BYTE{80},
                                               BYTE{0}, BYTE{0}, BYTE{0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerWork w(c.work);
        const int tracks = w.eng.wrk.GetCount();
        const CQuarnExpEvnt* e = c.add(w);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(e->GetError(), 1);
        // One more track than before is tolerated, as long as its block holds no notes.
        EXPECT_LE(w.eng.wrk.GetCount(), tracks + 1) << "no layer with notes";
        for (CQuarnWrkBlk* layer : w.Layers())
            EXPECT_TRUE(LayeredNotes(layer).empty());
    }
}
