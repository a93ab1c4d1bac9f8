/*
 * Drives a document's plug-in interface against a fixed five-track song and checks that reads,
 * time conversion, properties, ports and edits agree with the song model. The fixture builds the
 * song directly in the model, keeps the positions of its tracks and blocks, and takes the
 * interface from the document. Tests address an item by its track, block and event positions and
 * step through lists with a separate iterator. Changes need BeginEdit with the write flag first;
 * EndEdit closes the undo step, and later undo or redo is compared with a text of the song taken
 * earlier.
 */
#include "song/DocPluginManager.h"

#include "host/PLIXManager.h"
#include "platform/TaskMem.h"
#include "platform/TextCodec.h"
#include "song/DocumentApp.h"
#include "song/MidiPortMap.h"
#include "song/SongTestHelpers.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace songtest;

namespace {

// Stands for the end of a walk in loops that stop once the iterator is empty.
constexpr HRESULT S_FALSE_END = 1;

// Supplies the document with port maps. The port tests add an input port straight to `input` and
// expect the interface to list it, while they change the output side through the document's own
// GetOutputPortMap.
class PluginHostApp : public IDocumentApp {
public:
    const CMidiPortMap* GetInputPortMap() const override { return &input; }
    const CMidiPortMap* GetOutputPortMap() const override { return &output; }
    CMidiPortMap input;
    CMidiPortMap output;
};


// Builds a loose track that belongs to no document yet. The port is fixed at 1, which the track
// record test reads back. The number is not set here: once the tracks are adopted it reads as the
// track's place in the list, 2 for the bass.
std::unique_ptr<CTrack> MakeTrack(LONG kind, LONG channel, const std::string& name)
{
    auto track = std::make_unique<CTrack>();
    TrackRecord rec;
    rec.kind = kind;
    rec.channel = channel;
    rec.port = 1;
    rec.name = name;
    track->SetInfo(rec, FALSE);
    return track;
}

// Puts a new block into the track and returns a reference to it. The raw pointer is taken before
// the insert because the owning pointer is given to the track there. The reference stays good
// while SetUp moves the track's unique_ptr about, since that does not move the track or its block.
CBlock& AddBlock(CTrack& track, LONG start, LONG end, const std::string& name, DWORD kind = BlockKind::Ordinary)
{
    auto block = std::make_unique<CBlock>();
    BlockRecord rec;
    rec.kind = kind;
    rec.start = start;
    rec.end = end;
    rec.name = name;
    block->SetInfo(rec, FALSE);
    CBlock* raw = block.get();
    EXPECT_NE(track.InsertBlock(block), nullptr);
    return *raw;
}

// A song of five tracks:
//   master: tempo 500000 at 0 and 250000 at 960, 4/4 at 0, 3/4 at 7680
//           (measure 3), two sharps minor at 3840;
//   piano (MIDI, channel 0): "Intro" 0-3840 with notes, a controller and a
//           system-exclusive message; "Verse" 3840-7680 with one note and a
//           named item;
//   bass (MIDI, channel 1, muted): one link block playing "Intro" at 7680;
//   text (kind 4): one block with a text meta event;
//   empty (MIDI, channel 2): no blocks.
struct DocPluginManagerSong : ::testing::Test {
    // Fills the tracks while they are still loose, adopts them in one go and reads the positions
    // afterwards, because those belong to the document's own list. A failed ASSERT in here keeps
    // the test body from running, so tests can use the positions without checking them.
    void SetUp() override
    {
        std::vector<std::unique_ptr<CTrack>> tracks;
        auto master = MakeTrack(TrackKind::Other, 0, "Master");
        // The master's block runs from 0 to 0 and still holds events up to 7680. As it starts at
        // 0, the times of its events are also song times.
        CBlock& mb = AddBlock(*master, 0, 0, "");
        Insert(mb, TimeSignature(0, 4, 2));
        Insert(mb, Tempo(0, 500000));
        Insert(mb, Tempo(960, 250000));
        Insert(mb, MakeMeta(3840, {0x59, 2, 1}));
        Insert(mb, TimeSignature(7680, 3, 2));
        tracks.push_back(std::move(master));

        auto piano = MakeTrack(TrackKind::Midi, 0, "Piano");
        CBlock& intro = AddBlock(*piano, 0, 3840, "Intro");
        Insert(intro, MakeShort(EventType::Note, 0, 60, 100, 480));
        Insert(intro, MakeShort(EventType::ControlChange, 240, 7, 90));
        Insert(intro, MakeShort(EventType::Note, 480, 62, 80, 240));
        Insert(intro, MakeData(EventType::SysEx, 960, {0x43, 0x10, 0x4C, 0xF7}));
        CBlock& verse = AddBlock(*piano, 3840, 7680, "Verse");
        // The note at 120 goes in before the named item at 0, yet walks are expected to return the
        // item first. The order in a block therefore comes from the event times and not from the
        // order of insertion.
        Insert(verse, MakeShort(EventType::Note, 120, 64, 70, 960));
        Insert(verse, NamedItemAt(0, u"Take 1", 1000, 250000));
        tracks.push_back(std::move(piano));

        auto bass = MakeTrack(TrackKind::Midi, 1, "");
        // MakeTrack has no parameters for these fields, so the record is copied, changed and set
        // again. The interface later reports mute and flag as two bits of one flags word and the
        // transposition as -12.
        TrackRecord bassRec = bass->GetRecord();
        bassRec.mute = 1;
        bassRec.flag = 1;
        bassRec.transpose = -12;
        bass->SetInfo(bassRec, FALSE);
        tracks.push_back(std::move(bass));

        auto text = MakeTrack(TrackKind::Other, 3, "Text");
        CBlock& tb = AddBlock(*text, 0, 960, "Words");
        Insert(tb, MakeMeta(0, {0x01, 'h', 'i'}));
        tracks.push_back(std::move(text));

        tracks.push_back(MakeTrack(TrackKind::Midi, 2, "Empty"));
        ASSERT_TRUE(doc.AdoptTracks(tracks));

        const OwnedPtrList<CTrack>& list = doc.GetTrackList();
        masterPos = list.FindIndex(0);
        pianoPos = list.FindIndex(1);
        bassPos = list.FindIndex(2);
        textPos = list.FindIndex(3);
        emptyPos = list.FindIndex(4);
        introPos = list.GetAt(pianoPos)->GetBlockList().GetHeadPosition();
        versePos = list.GetAt(pianoPos)->GetBlockList().GetTailPosition();

        // The link block needs the positions of its source.
        auto link = std::make_unique<CBlock>(&doc);
        // The link spans 7680-11520, the same 3840 ticks as its source, and gets neither a name
        // nor events. Walks by name therefore show it as "/:4": an empty track name, an empty
        // block name and the four events of "Intro".
        BlockRecord rec;
        rec.kind = BlockKind::Link;
        rec.start = 7680;
        rec.end = 11520;
        rec.linkTrack = pianoPos;
        rec.linkBlock = introPos;
        link->SetInfo(rec, FALSE);
        linkPos = list.GetAt(bassPos)->InsertBlock(link);
        ASSERT_NE(linkPos, nullptr);

        // The interface the document made for itself at initialisation.
        plix = doc.GetPLIXManager();
        ASSERT_NE(plix, nullptr);
    }

    // Looks the block up in the model, past the interface under test. Nothing is checked here, so
    // both positions must be live ones, and the block must stand in that very track.
    CBlock* Block(POSITION track, POSITION block)
    {
        return doc.GetTrackList().GetAt(track)->GetBlockList().GetAt(block);
    }

    // One line per event of a walk over (track, block): type, time and the
    // fields the type carries.
    std::vector<std::string> WalkEvents(POSITION track, POSITION block, DWORD mask, bool backwards = false)
    {
        std::vector<std::string> out;
        // Track and block name the list to walk, and each call fills in the event position. `iter`
        // runs one step ahead of it: it names the place where the next call goes on, so an empty
        // `iter` beside a filled event position means that this event was the last in the list.
        MPPOS pos{track, block, nullptr};
        POSITION iter = nullptr;
        tagMPEVENT ev;
        HRESULT hr = backwards ? plix->GetLast(&pos, 3, &ev, &iter, mask) : plix->GetFirst(&pos, 3, &ev, &iter, mask);
        // The walk ends with a cleared position, or after an item that left
        // the iterator empty.
        while (hr == S_OK && pos.event) {
            out.push_back(Describe(ev));
            MPFreeEvent(ev);
            // One more call with an empty iterator would answer MP_E_NOITEM, which is not the S_OK
            // expected after the loop.
            if (!iter)
                break;
            hr = backwards ? plix->GetPrev(&pos, 3, &ev, &iter, mask) : plix->GetNext(&pos, 3, &ev, &iter, mask);
        }
        // Both regular ways out of the loop leave S_OK and an empty iterator. An error code in the
        // middle of a walk also ends the loop and is caught here, so a cut-off walk cannot pass as
        // a short one.
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(iter, nullptr);
        return out;
    }

    // Turns a record into text by its type. A named item gives its name and two numbers, an event
    // with data gives its bytes, and the rest give two data bytes and a length. A note of key 62
    // at tick 480 becomes "40@480 62/80 len 240".
    static std::string Describe(const tagMPEVENT& ev)
    {
        std::string s = FormatHex(ev.type) + "@" + std::to_string(ev.time);
        if (ev.type == MP_EVENT_NAMED)
            return s + " " + Utf16ToUtf8(ev.name) + " " + std::to_string(ev.item[0]) + "-" + std::to_string(ev.item[1]);
        if (MPIsDataEventType(ev.type)) {
            for (uint32_t i = 0; i < ev.length; ++i)
                s += " " + FormatHex(ev.block[i]);
            return s;
        }
        return s + " " + std::to_string(ev.data[0]) + "/" + std::to_string(ev.data[1]) + " len " +
               std::to_string(ev.length);
    }
    // Writes no leading zeros, so a data byte of 0x07 appears as "7" in the expected lines.
    static std::string FormatHex(uint32_t v)
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%X", v);
        return buf;
    }

    // Must stand before `doc`, which is built with its address. Members are destroyed in reverse
    // order, so the application object outlives the document.
    PluginHostApp app;
    CVolantrixDoc doc{&app};
    CPLIXManager* plix = nullptr;
    POSITION masterPos = nullptr, pianoPos = nullptr, bassPos = nullptr, textPos = nullptr, emptyPos = nullptr;
    POSITION introPos = nullptr, versePos = nullptr, linkPos = nullptr;
};

// The events of "Intro" in list order. Tests pick lines by index: 0 and 2 are the notes, 1 is the
// controller and 3 the system-exclusive message.
const std::vector<std::string> IntroEvents = {
    "40@0 60/100 len 480",
    "100@240 7/90 len 0",
    "40@480 62/80 len 240",
    "10000@960 43 10 4C F7",
};

// --- Walks ------------------------------------------------------------------------

TEST_F(DocPluginManagerSong, NestedWalksVisitTracksBlocksAndEventsByMask)
{
    struct Case {
        const char* name;
        DWORD trackMask, blockMask;
        std::vector<std::string> expected; // "track/block:events" in walk order
    };
    const Case cases[] = {
        {"every track, ordinary and link blocks", 0x1F, 0x6,
         {"Master/:5", "Piano/Intro:4", "Piano/Verse:2", "/:4", "Text/Words:1"}},
        {"MIDI tracks only", 0x2, 0x1F, {"Piano/Intro:4", "Piano/Verse:2", "/:4"}},
        {"link blocks only", 0x1F, 0x4, {"/:4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        MPPOS pos;
        POSITION trackIter = nullptr;
        _MPTRACKINFO track;
        // The three nested walks share one `pos`: the track and block found by the outer loops are
        // the parents of the loop inside. Each walk goes on from its own iterator, so an inner
        // walk may clear the lower positions without disturbing the outer ones. The track and
        // block loops end when the call after the last item fails on the empty iterator.
        for (HRESULT hr = plix->GetFirst(&pos, 1, &track, &trackIter, c.trackMask | MP_MASK_NAME);
             hr == S_OK && pos.track; hr = plix->GetNext(&pos, 1, &track, &trackIter, c.trackMask | MP_MASK_NAME)) {
            // The name comes with the record because MP_MASK_NAME asked for it, and the caller has
            // to free it. It is copied into a string first, as the record is freed before the
            // blocks are walked.
            const std::string trackName = Utf16ToUtf8(track.name);
            MPFreeTrackInfo(track);
            POSITION blockIter = nullptr;
            _MPBLOCKINFO block;
            for (HRESULT hb = plix->GetFirst(&pos, 2, &block, &blockIter, c.blockMask | MP_MASK_NAME);
                 hb == S_OK && pos.block; hb = plix->GetNext(&pos, 2, &block, &blockIter, c.blockMask | MP_MASK_NAME)) {
                int events = 0;
                POSITION eventIter = nullptr;
                tagMPEVENT ev;
                // S_FALSE_END differs from S_OK, so it ends this loop without another call once
                // the last event has left the iterator empty.
                for (HRESULT he = plix->GetFirst(&pos, 3, &ev, &eventIter, MP_MASK_ALL_EVENTS); he == S_OK && pos.event;
                     he = eventIter ? plix->GetNext(&pos, 3, &ev, &eventIter, MP_MASK_ALL_EVENTS) : S_FALSE_END) {
                    MPFreeEvent(ev);
                    ++events;
                }
                seen.push_back(trackName + "/" + Utf16ToUtf8(block.name) + ":" + std::to_string(events));
                MPFreeBlockInfo(block);
            }
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(DocPluginManagerSong, EventWalksReadEveryTypeForwardAndBackward)
{
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS), IntroEvents);
    std::vector<std::string> reversed(IntroEvents.rbegin(), IntroEvents.rend());
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS, true), reversed);
    EXPECT_EQ(WalkEvents(pianoPos, introPos, EventType::Note),
              (std::vector<std::string>{IntroEvents[0], IntroEvents[2]}));
    EXPECT_EQ(WalkEvents(pianoPos, versePos, MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{"200000@0 Take 1 1000-250000", "40@120 64/70 len 960"}));
    // The first byte is the meta type of standard MIDI files. 7 A1 20 is 0x07A120, or 500000
    // microseconds per quarter, and 3 D0 90 is 250000. At tick 0 the time signature comes before
    // the tempo because events of equal time keep the order in which they were inserted.
    EXPECT_EQ(WalkEvents(masterPos, doc.GetMasterTrack()->GetBlockList().GetHeadPosition(), EventType::Meta),
              (std::vector<std::string>{"100000@0 58 4 2 18 8", "100000@0 51 7 A1 20", "100000@960 51 3 D0 90",
                                        "100000@3840 59 2 1", "100000@7680 58 3 2 18 8"}));
}

// Events of a link come from its source with times relative to the block, so the lines equal those
// of "Intro" although the link starts at 7680. The block record, in contrast, describes the link
// itself: its own start, its kind and the positions of its source.
TEST_F(DocPluginManagerSong, LinkBlockIsReadThroughItsSource)
{
    EXPECT_EQ(WalkEvents(bassPos, linkPos, MP_MASK_ALL_EVENTS), IntroEvents);
    MPPOS pos{bassPos, linkPos, nullptr};
    _MPBLOCKINFO block;
    ASSERT_EQ(plix->GetData(&pos, 2, &block, 0x1F), S_OK);
    EXPECT_EQ(block.kind, 4u);
    EXPECT_EQ(block.linkTrack, pianoPos);
    EXPECT_EQ(block.linkBlock, introPos);
    EXPECT_EQ(block.start, 7680);
    // The mask 0x1F does not ask for the name, so the pointer is null here. An empty name that was
    // asked for would come back as an empty string.
    EXPECT_EQ(block.name, nullptr);
}

TEST_F(DocPluginManagerSong, WalkEndsAndEmptyListsClearThePositions)
{
    // Both words start with a made-up value, so the test can tell that the call cleared them. An
    // empty list is no error: GetFirst answers S_OK with a null position, and going on from the
    // empty iterator is what fails.
    MPPOS pos{emptyPos, reinterpret_cast<POSITION>(1), nullptr};
    POSITION iter = reinterpret_cast<POSITION>(1);
    _MPBLOCKINFO block;
    EXPECT_EQ(plix->GetFirst(&pos, 2, &block, &iter, 0x1F), S_OK);
    EXPECT_EQ(pos.block, nullptr);
    EXPECT_EQ(iter, nullptr);
    EXPECT_EQ(plix->GetNext(&pos, 2, &block, &iter, 0x1F), MP_E_NOITEM);

    // A walk whose last items do not match ends with S_OK and cleared words.
    pos = MPPOS{pianoPos, introPos, nullptr};
    tagMPEVENT ev;
    ASSERT_EQ(plix->GetFirst(&pos, 3, &ev, &iter, EventType::ControlChange), S_OK);
    EXPECT_EQ(ev.time, 240);
    // The iterator is not empty, because the note at 480 still follows the controller in the list.
    // Whether a later event matches the mask is found out by the next call, which searches to the
    // end, finds none and answers S_OK with both words cleared.
    EXPECT_NE(iter, nullptr);
    EXPECT_EQ(plix->GetNext(&pos, 3, &ev, &iter, EventType::ControlChange), S_OK);
    EXPECT_EQ(pos.event, nullptr);
    EXPECT_EQ(iter, nullptr);
    EXPECT_EQ(plix->GetNext(&pos, 3, &ev, &iter, EventType::ControlChange), MP_E_NOITEM);
}

// The selected bit narrows a track walk to the current track. This song has none, so even a mask
// that admits the tracks of the fixture yields nothing, and the walk ends at once with S_OK.
TEST_F(DocPluginManagerSong, SelectedOnlyTrackWalkFindsNoCurrentTrack)
{
    MPPOS pos;
    POSITION iter = nullptr;
    _MPTRACKINFO track;
    EXPECT_EQ(plix->GetFirst(&pos, 1, &track, &iter, 0x1F | MP_MASK_SELECTED), S_OK);
    EXPECT_EQ(pos.track, nullptr);
    EXPECT_EQ(iter, nullptr);
}

TEST_F(DocPluginManagerSong, BadKindsAndMissingParentsAreRefused)
{
    _MPTRACKINFO untouched;
    // A marker value: it must still be there after the refused calls, which shows that a bad kind
    // leaves the caller's record as it was.
    untouched.port = 77;
    MPPOS pos{pianoPos, introPos, nullptr};
    POSITION iter = nullptr;
    for (DWORD kind : {0u, 4u, 100u}) {
        EXPECT_EQ(plix->GetFirst(&pos, kind, &untouched, &iter, 0x1F), E_INVALIDARG);
        EXPECT_EQ(plix->GetData(&pos, kind, &untouched, 0x1F), E_INVALIDARG);
    }
    EXPECT_EQ(untouched.port, 77u);
    EXPECT_EQ(plix->GetFirst(&pos, 1, nullptr, &iter, 0x1F), E_INVALIDARG);
    EXPECT_EQ(plix->GetFirst(&pos, 1, &untouched, nullptr, 0x1F), E_INVALIDARG);

    tagMPEVENT ev;
    // A missing or wrong parent is answered with MP_E_NOITEM, unlike a bad argument, which gives
    // E_INVALIDARG. A block position alone is not enough; it has to stand in the list of the track
    // named with it.
    MPPOS noTrack{nullptr, introPos, nullptr};
    EXPECT_EQ(plix->GetFirst(&noTrack, 2, &ev, &iter, 0x1F), MP_E_NOITEM);
    EXPECT_EQ(plix->GetFirst(&noTrack, 3, &ev, &iter, 0x3F0FFF), MP_E_NOITEM);
    MPPOS wrongTrack{bassPos, introPos, nullptr};
    EXPECT_EQ(plix->GetFirst(&wrongTrack, 3, &ev, &iter, 0x3F0FFF), MP_E_NOITEM)
        << "a block position checked against another track's list";
}

// --- Reading records --------------------------------------------------------------

TEST_F(DocPluginManagerSong, TrackRecordCarriesTheTrackFieldsAndNameOnRequest)
{
    // Mute and flag arrive as bits of `flags`, and `number` is the place in the track list,
    // counted from the master as 0. The name is left null unless the mask asks for it, which
    // spares the caller from freeing anything after a plain read.
    MPPOS pos{bassPos, nullptr, nullptr};
    _MPTRACKINFO track;
    ASSERT_EQ(plix->GetData(&pos, 1, &track, 0x2), S_OK);
    EXPECT_EQ(track.type, 2u);
    EXPECT_EQ(track.flags, MP_TRACK_FLAG | MP_TRACK_MUTE);
    EXPECT_EQ(track.port, 1u);
    EXPECT_EQ(track.channel, 1u);
    EXPECT_EQ(track.transpose, -12);
    EXPECT_EQ(track.number, 2u);
    EXPECT_EQ(track.name, nullptr);

    ASSERT_EQ(plix->GetData(&pos, 1, &track, MP_MASK_NAME), S_OK);
    ASSERT_NE(track.name, nullptr) << "an empty name is still handed out";
    EXPECT_EQ(track.name[0], u'\0');
    MPFreeTrackInfo(track);
}

TEST_F(DocPluginManagerSong, EventTimeIsRelativeToItsBlock)
{
    // The tail of "Verse" is the note at 120, as the named item at 0 sorts before it. The block
    // starts at 3840, so the note sounds at 3840 + 120 = 3960. Format 2 means that both times are
    // in ticks.
    const CBlock* verse = Block(pianoPos, versePos);
    MPPOS pos{pianoPos, versePos, verse->GetEventList().GetTailPosition()};
    tagMPEVENT ev;
    ASSERT_EQ(plix->GetData(&pos, 3, &ev, 0x3F0FFF), S_OK);
    _MPBLOCKINFO block;
    ASSERT_EQ(plix->GetData(&pos, 2, &block, 0x1F), S_OK);
    EXPECT_EQ(ev.time, 120);
    EXPECT_EQ(block.start + ev.time, 3960);
    EXPECT_EQ(ev.timeFormat, 2u);
    EXPECT_EQ(block.timeFormat, 2u);
}

TEST_F(DocPluginManagerSong, StalePositionsAnswerNoItem)
{
    CBlock* intro = Block(pianoPos, introPos);
    POSITION first = intro->GetEventList().GetHeadPosition();
    POSITION second = intro->GetEventList().Next(first);
    // `gone` keeps the removed event alive to the end of the test, yet its old position must be
    // refused. What counts is whether the position still stands in the list named by its parents,
    // so the second event is refused under "Verse" and accepted under "Intro".
    std::unique_ptr<CSongEvent> gone = intro->RemoveEvent(first);

    tagMPEVENT ev;
    MPPOS stale{pianoPos, introPos, first};
    EXPECT_EQ(plix->GetData(&stale, 3, &ev, 0x3F0FFF), MP_E_NOITEM);
    POSITION iter = first;
    EXPECT_EQ(plix->GetNext(&stale, 3, &ev, &iter, 0x3F0FFF), MP_E_NOITEM);
    MPPOS otherBlock{pianoPos, versePos, second};
    EXPECT_EQ(plix->GetData(&otherBlock, 3, &ev, 0x3F0FFF), MP_E_NOITEM);
    MPPOS live{pianoPos, introPos, second};
    EXPECT_EQ(plix->GetData(&live, 3, &ev, 0x3F0FFF), S_OK);
    // The address of a local variable was never a position in the track list, and it has to come
    // back as a missing item like the stale ones.
    MPPOS foreignTrack{reinterpret_cast<POSITION>(&ev), nullptr, nullptr};
    _MPTRACKINFO track;
    EXPECT_EQ(plix->GetData(&foreignTrack, 1, &track, 0x2), MP_E_NOITEM);
}

// A walk goes on from the iterator it handed out without finding it in the
// list again only while that list is the one walked and no list of its kind
// has changed; otherwise the iterator is checked as any other.
TEST_F(DocPluginManagerSong, WalkIteratorsAreCheckedAgainAfterChangesAndInOtherLists)
{
    tagMPEVENT ev;
    CBlock* intro = Block(pianoPos, introPos);
    MPPOS pos{pianoPos, introPos, nullptr};
    POSITION iter = nullptr;
    ASSERT_EQ(plix->GetFirst(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS), S_OK);
    MPFreeEvent(ev);
    ASSERT_NE(iter, nullptr);
    const POSITION handedOut = iter;

    // The same iterator in another block's walk.
    MPPOS verse{pianoPos, versePos, nullptr};
    // A copy goes into the refused call, so that `iter` is still the one handed out when the walk
    // of the "Intro" goes on below.
    POSITION elsewhere = handedOut;
    EXPECT_EQ(plix->GetNext(&verse, 3, &ev, &elsewhere, MP_MASK_ALL_EVENTS), MP_E_NOITEM);

    // Another list of events changed: the iterator is still good, and the
    // walk reads on from it.
    std::unique_ptr<CSongEvent> verseHead = Block(pianoPos, versePos)->RemoveEvent(
        Block(pianoPos, versePos)->GetEventList().GetHeadPosition());
    ASSERT_EQ(plix->GetNext(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS), S_OK);
    MPFreeEvent(ev);
    // What the iterator named has now become the current event, and `iter` has moved on to the one
    // after it.
    EXPECT_EQ(pos.event, handedOut);

    // The event the iterator names went after it was handed out.
    ASSERT_NE(iter, nullptr);
    // The walk's next place is taken away directly in the model. The following call must notice
    // that and answer MP_E_NOITEM rather than read from the removed event. `gone` owns that event
    // meanwhile.
    std::unique_ptr<CSongEvent> gone = intro->RemoveEvent(iter);
    EXPECT_EQ(plix->GetNext(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS), MP_E_NOITEM);

    // Blocks are walked the same way: a track's block iterator means nothing
    // to another track.
    MPPOS track{pianoPos, nullptr, nullptr};
    _MPBLOCKINFO block;
    POSITION blockIter = nullptr;
    ASSERT_EQ(plix->GetFirst(&track, 2, &block, &blockIter, 0x1F), S_OK);
    MPFreeBlockInfo(block);
    ASSERT_NE(blockIter, nullptr);
    MPPOS bass{bassPos, nullptr, nullptr};
    EXPECT_EQ(plix->GetNext(&bass, 2, &block, &blockIter, 0x1F), MP_E_NOITEM);
}

// --- Time ------------------------------------------------------------------------------

TEST_F(DocPluginManagerSong, TimeConversionFollowsTheTempoAndMeterMaps)
{
    struct Case {
        LONGLONG tick;
        LONGLONG refTime;
    };
    // 500000 until tick 960, then 250000: 5000000 units per quarter, then 2500000.
    const Case cases[] = {{0, 0}, {1, 5208}, {960, 5000000}, {1920, 7500000}, {3840, 12500000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        LONGLONG out = -1;
        ASSERT_EQ(plix->TimeConvert(c.tick, 2, 0, &out, 1, 0), S_OK);
        EXPECT_EQ(out, c.refTime);
        // The document's own conversion must give the same number, so that plug-ins and the rest
        // of the program place an event at the same time.
        EXPECT_EQ(out, doc.TickToRefTime(static_cast<LONG>(c.tick)));
        ASSERT_EQ(plix->TimeConvert(c.refTime, 1, 0, &out, 2, 0), S_OK);
        // One tick at the first tempo is 5000000 / 960 = 5208.33 units, cut to 5208. On the way
        // back 5208 units are 0.9999 of a tick, which is cut to 0. The other cases fall on whole
        // units and survive the round trip.
        EXPECT_EQ(out, c.tick == 1 ? 0 : c.tick) << "5208 units fall short of a whole tick";
    }

    DWORD m = 0, b = 0, t = 0;
    // Measures and beats count from 1, ticks from 0. A 4/4 measure has 3840 ticks, so 4800 lies
    // 960 ticks, or one beat, into measure 2: measure 2, beat 2, tick 0.
    ASSERT_EQ(plix->TimeToMeas(4800, 2, 0, &m, &b, &t), S_OK);
    EXPECT_EQ((std::vector<DWORD>{m, b, t}), (std::vector<DWORD>{2, 2, 0}));
    // Measure 3 starts at 7680 and has three beats, or 2880 ticks. Measure 4 therefore starts at
    // 10560, and 10 ticks later is measure 4, beat 1, tick 10.
    ASSERT_EQ(plix->TimeToMeas(7680 + 2880 + 10, 2, 0, &m, &b, &t), S_OK);
    EXPECT_EQ((std::vector<DWORD>{m, b, t}), (std::vector<DWORD>{4, 1, 10})) << "3/4 from measure 3";
    // Reference time goes through the tempo map first: 7500000 units are tick 1920, two beats into
    // measure 1, hence beat 3.
    ASSERT_EQ(plix->TimeToMeas(7500000, 1, 0, &m, &b, &t), S_OK);
    EXPECT_EQ((std::vector<DWORD>{m, b, t}), (std::vector<DWORD>{1, 3, 0}));

    LONGLONG out = -1;
    ASSERT_EQ(plix->MeasToTime(1, 1, 0, &out, 2, 0), S_OK);
    EXPECT_EQ(out, 0);
    // The way back from measure 4, beat 2, tick 5: two 4/4 measures give 7680, one 3/4 measure
    // adds 2880, one beat adds 960 and the rest is 5, together 11525.
    ASSERT_EQ(plix->MeasToTime(4, 2, 5, &out, 2, 0), S_OK);
    EXPECT_EQ(out, 7680 + 2880 + 960 + 5);
    ASSERT_EQ(plix->MeasToTime(1, 3, 0, &out, 1, 0), S_OK);
    EXPECT_EQ(out, 7500000);

    DWORD base = 0;
    ASSERT_EQ(plix->GetTimeBase(2, &base), S_OK);
    EXPECT_EQ(base, 960u);
}

TEST_F(DocPluginManagerSong, TimeConversionRefusesFormatsAndOptions)
{
    LONGLONG out = 0;
    DWORD m, b, t;
    // With the same format on both sides the value passes through unchanged. Format 1 is reference
    // time and 2 is ticks; 4 is refused on either side.
    EXPECT_EQ(plix->TimeConvert(1000, 2, 0, &out, 2, 0), S_OK);
    EXPECT_EQ(out, 1000);
    EXPECT_EQ(plix->TimeConvert(1000, 4, 0, &out, 2, 0), MP_E_TIMEFORMAT);
    EXPECT_EQ(plix->TimeConvert(1000, 2, 0, &out, 4, 0), MP_E_TIMEFORMAT);
    EXPECT_EQ(plix->TimeConvert(1000, 2, 1, &out, 1, 0), MP_E_TIMEOPTION);
    EXPECT_EQ(plix->TimeConvert(1000, 2, 0, nullptr, 1, 0), E_INVALIDARG);
    EXPECT_EQ(plix->TimeToMeas(0, 2, 1, &m, &b, &t), MP_E_TIMEOPTION);
    // TimeToMeas reports a format it does not take with MP_E_TIMEOPTION, the code for a bad
    // option, whereas TimeConvert has MP_E_TIMEFORMAT for it.
    EXPECT_EQ(plix->TimeToMeas(0, 4, 0, &m, &b, &t), MP_E_TIMEOPTION);
    EXPECT_EQ(plix->TimeToMeas(0, 2, 0, &m, nullptr, &t), E_INVALIDARG);
    EXPECT_EQ(plix->MeasToTime(1, 1, 0, &out, 2, 1), MP_E_TIMEOPTION);
    EXPECT_EQ(plix->MeasToTime(1, 1, 0, nullptr, 2, 0), E_INVALIDARG);
    EXPECT_EQ(plix->GetTimeBase(1, &m), MP_E_TIMEBASE);
    EXPECT_EQ(plix->GetTimeBase(2, nullptr), E_INVALIDARG);
}

// --- Properties and information ---------------------------------------------------------

TEST_F(DocPluginManagerSong, TempoMeterAndKeyPropertiesReadTheEntryInForce)
{
    // A property answers with the entry in force at the given tick and writes that entry's own
    // tick to `at`. Tick 959 is still under the tempo set at 0, 60000000 / 500000 = 120 beats per
    // minute; from 960 on it is 240.
    MPTEMPOPROP tempo;
    LONGLONG at = -1;
    ASSERT_EQ(plix->GetProperty(MPProperty::Tempo, 959, &at, sizeof tempo, &tempo), S_OK);
    EXPECT_EQ(tempo.bpm, 120);
    EXPECT_EQ(at, 0);
    ASSERT_EQ(plix->GetProperty(MPProperty::Tempo, 5000, &at, sizeof tempo, &tempo), S_OK);
    EXPECT_EQ(tempo.bpm, 240);
    EXPECT_EQ(tempo.tick, 960);
    EXPECT_EQ(at, 960);

    MPMETERPROP meter;
    ASSERT_EQ(plix->GetProperty(MPProperty::Meter, 8000, &at, sizeof meter, &meter), S_OK);
    EXPECT_EQ(meter.measure, 3);
    EXPECT_EQ(meter.numerator, 3);
    // The denominator is a power of two, as in MIDI files: 2 stands for quarters, so the entry
    // reads 3/4. Its measure is 3, because two measures of 3840 ticks come before 7680.
    EXPECT_EQ(meter.denominator, 2);
    EXPECT_EQ(at, 7680);

    MPKEYPROP key;
    ASSERT_EQ(plix->GetProperty(MPProperty::Key, 4000, &at, sizeof key, &key), S_OK);
    EXPECT_EQ(key.measure, 2);
    EXPECT_EQ(key.key, 2);
    EXPECT_EQ(key.major, 0);
    EXPECT_EQ(at, 3840);

    uint8_t bytes[16];
    // The fill shows whether a refused read has touched the buffer. A byte count that does not fit
    // the property must be turned down before anything is written.
    std::memset(bytes, 0x5A, sizeof bytes);
    EXPECT_EQ(plix->GetProperty(MPProperty::Tempo, 0, nullptr, 12, bytes), E_INVALIDARG);
    EXPECT_EQ(plix->GetProperty(MPProperty::Key, 0, nullptr, 16, bytes), E_INVALIDARG);
    for (uint8_t byte : bytes)
        EXPECT_EQ(byte, 0x5A);
    // Tempo and meter can be read as properties but not set: a record of the right size is refused
    // as well.
    EXPECT_EQ(plix->SetProperty(MPProperty::Tempo, 0, sizeof tempo, &tempo), E_INVALIDARG);
    EXPECT_EQ(plix->SetProperty(MPProperty::Meter, 0, sizeof meter, &meter), E_INVALIDARG);
}

TEST_F(DocPluginManagerSong, HostInfoNamesTheApplication)
{
    // The name is allocated for the caller, who frees it with TaskMemFree.
    char16_t* name = nullptr;
    DWORD version = 0;
    ASSERT_EQ(plix->GetHostInfo(&name, &version), S_OK);
    EXPECT_EQ(std::u16string(name), CDocPluginManager::AppName);
    EXPECT_EQ(version, 0x00010002u);
    TaskMemFree(name);
}

// --- Ports ----------------------------------------------------------------------------------

struct DocPluginManagerPorts : DocPluginManagerSong {
    // Runs after the song is built and replaces the document's output ports. The map is emptied
    // first, so that the new ports get the numbers 1 to 3 in the order they are added. The channel
    // record 1, 2, 3, 4 goes to channel 5 of port 1.
    void SetUp() override
    {
        DocPluginManagerSong::SetUp();
        CMidiPortMap& out = *doc.GetOutputPortMap();
        out.DeleteAll();
        out.AddPort(Port(PortKind::Device, "Port0")); // 1
        out.AddPort(Port(PortKind::Device, "Port1", 1, 0)); // 2, not selected
        out.AddPort(Port(PortKind::Virtual, "Synth")); // 3
        out.GetPort(1)->SetChData(5, 1, 2, 3, 4);
        app.input.AddPort(Port(PortKind::Device, "In0"));
    }
};

// Gives each port as number and name, so one comparison covers both the choice of ports and their
// order. The list stays the caller's to free.
std::vector<std::string> PortNames(const MPPORTLIST& list)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < list.count; ++i)
        names.push_back(std::to_string(list.ports[i].port) + " " + Utf16ToUtf8(list.ports[i].name));
    return names;
}

TEST_F(DocPluginManagerPorts, PortListHoldsTheUsablePortsOfTheChosenMap)
{
    MPPORTLIST list;
    // The first argument chooses the map: 1 for output, 0 for input. Port 2 is left out because it
    // is not selected, and the others keep their numbers, so a place in the list is not a port
    // number.
    ASSERT_EQ(plix->GetPortList(1, &list), S_OK);
    EXPECT_EQ(PortNames(list), (std::vector<std::string>{"1 Port0", "3 Synth"}));
    MPFreePortList(list);
    ASSERT_EQ(plix->GetPortList(0, &list), S_OK);
    EXPECT_EQ(PortNames(list), (std::vector<std::string>{"1 In0"}));
    MPFreePortList(list);

    // Without a document the list is empty but the call succeeds. The count is set to 9 beforehand
    // to show that it is really cleared, along with the pointer.
    CDocPluginManager unbound(nullptr);
    list.count = 9;
    EXPECT_EQ(unbound.GetPortList(1, &list), S_OK);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.ports, nullptr);
}

TEST_F(DocPluginManagerPorts, PortChannelPropertyReadsTheOutputPortsChannelRecord)
{
    // Port and channel are input fields of the same record that receives the answer. Port 9 is not
    // in the map, so the second read fails.
    MPPORTCHANNELPROP rec{1, 5, {}};
    ASSERT_EQ(plix->GetProperty(MPProperty::PortChannel, 0, nullptr, sizeof rec, &rec), S_OK);
    EXPECT_EQ((std::vector<uint32_t>(rec.record, rec.record + 4)), (std::vector<uint32_t>{1, 2, 3, 4}));
    rec.port = 9;
    EXPECT_EQ(plix->GetProperty(MPProperty::PortChannel, 0, nullptr, sizeof rec, &rec), E_FAIL);
}

TEST_F(DocPluginManagerPorts, OpenPortCreatesOneVirtualPortPerIdentifier)
{
    // The number is output, while identifier and name work both ways. An empty identifier asks for
    // a new port and is filled in; a null name asks for the port's name, here the default one.
    // Ports 1 to 3 are taken, so the new port gets 4.
    DWORD number = 0;
    GUID id{};
    char16_t* name = nullptr;
    ASSERT_EQ(plix->OpenPort(&number, &id, &name), S_OK);
    EXPECT_EQ(number, 4u) << "the lowest free number";
    EXPECT_EQ(Utf16ToUtf8(name), "Virtual Port");
    EXPECT_FALSE(id.IsNull());
    TaskMemFree(name);
    const CMidiPort* port = doc.GetOutputPortMap()->GetPort(4);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetRecord().kind, PortKind::Virtual);
    EXPECT_EQ(port->GetRecord().id, id);

    const int count = doc.GetOutputPortMap()->GetCount();
    // The identifier filled in by the first call now finds that port again: the same number comes
    // back and the map does not grow. A plug-in can thus return to its port by keeping the
    // identifier. `name` is reset to null, since a text in it would be taken as a new name.
    DWORD again = 0;
    name = nullptr;
    ASSERT_EQ(plix->OpenPort(&again, &id, &name), S_OK);
    EXPECT_EQ(again, 4u);
    EXPECT_EQ(Utf16ToUtf8(name), "Virtual Port");
    TaskMemFree(name);
    EXPECT_EQ(doc.GetOutputPortMap()->GetCount(), count);

    // A caller's name renames the port found, and names a new one.
    char16_t* rename = TaskMemWideDup(u"Renamed");
    // `port` was fetched before the call and shows the new name, so the port is renamed in place
    // and not replaced.
    ASSERT_EQ(plix->OpenPort(&again, &id, &rename), S_OK);
    EXPECT_EQ(port->GetName(), "Renamed");
    TaskMemFree(rename);
    GUID fresh{};
    char16_t* given = TaskMemWideDup(u"Strings");
    ASSERT_EQ(plix->OpenPort(&number, &fresh, &given), S_OK);
    EXPECT_EQ(Utf16ToUtf8(given), "Strings");
    EXPECT_NE(fresh, id);
    TaskMemFree(given);
}

TEST_F(DocPluginManagerPorts, ClosePortRemovesOnlyVirtualPorts)
{
    // A device port and a number that does not exist give the same code, so a caller cannot tell
    // the two apart by the result. Port 3 is virtual and goes.
    EXPECT_EQ(plix->ClosePort(1), MP_E_PORT) << "device port from the application's map";
    EXPECT_NE(doc.GetOutputPortMap()->GetPort(1), nullptr);
    EXPECT_EQ(plix->ClosePort(42), MP_E_PORT);
    EXPECT_EQ(plix->ClosePort(3), S_OK);
    EXPECT_EQ(doc.GetOutputPortMap()->GetPort(3), nullptr);
}

// --- Edits ----------------------------------------------------------------------------------

// The whole song as text, read from the model: tracks, blocks and events.
std::string SongText(const CVolantrixDoc& doc)
{
    // Links, transposition, selection and the bytes of data events are not part of the text; of
    // the data only the size is. A test that depends on those has to read them back through a walk
    // or GetData.
    std::string out;
    for (const CTrack* track : doc.GetTrackList()) {
        const TrackRecord& t = track->GetInfo();
        out += "T" + std::to_string(t.number) + " " + t.name + " k" + std::to_string(t.kind) + " c" +
               std::to_string(t.channel) + " p" + std::to_string(t.port) + " m" + std::to_string(t.mute) + " f" +
               std::to_string(t.flag) + "\n";
        for (const CBlock* block : track->GetBlockList()) {
            const BlockRecord& b = block->GetInfo();
            out += "  B " + b.name + " k" + std::to_string(b.kind) + " " + std::to_string(b.start) + "-" +
                   std::to_string(b.end) + "\n";
            for (const CSongEvent* event : block->GetEventList()) {
                const SongEventRecord& e = event->Record();
                out += "    " + std::to_string(e.type) + "@" + std::to_string(e.time) + " c" +
                       std::to_string(e.channel) + " " + std::to_string(e.data[0]) + "/" + std::to_string(e.data[1]) +
                       " l" + std::to_string(e.length) + " s" + std::to_string(e.size) + "\n";
            }
        }
    }
    return out;
}

// Builds the record of an event without a data block. Fields not set here, among them channel and
// flags, stay as a new tagMPEVENT has them.
tagMPEVENT ShortEvent(DWORD type, LONGLONG time, BYTE d1, BYTE d2, uint32_t length = 0)
{
    tagMPEVENT ev;
    ev.type = type;
    ev.time = time;
    ev.data[0] = d1;
    ev.data[1] = d2;
    ev.length = length;
    return ev;
}

std::string UndoName(CPLIXManager& plix, DWORD which)
{
    char16_t* name = nullptr;
    if (plix.GetUndoName(&name, which) != S_OK)
        return "<none>";
    std::string text = Utf16ToUtf8(name);
    TaskMemFree(name);
    return text;
}

using DocPluginManagerEdit = DocPluginManagerSong;

TEST_F(DocPluginManagerEdit, ChangesOutsideAWriteEditAreRefused)
{
    const std::string before = SongText(doc);
    // The same set of calls is made three times: before an edit, inside a read edit and after its
    // end. The positions are valid each time, so E_FAIL comes from the missing write mode and not
    // from a bad handle.
    auto tryEverything = [&] {
        MPPOS pos{pianoPos, introPos, Block(pianoPos, introPos)->GetEventList().GetHeadPosition()};
        tagMPEVENT ev = ShortEvent(EventType::Note, 0, 61, 100, 10);
        EXPECT_EQ(plix->SetData(&pos, 3, &ev, 0xFFFF), E_FAIL);
        EXPECT_EQ(plix->InsertData(&pos, 3, &ev), E_FAIL);
        MPPOS dest{pianoPos, versePos, nullptr};
        EXPECT_EQ(plix->MoveData(3, &pos, &dest, 0, 2), E_FAIL);
        EXPECT_EQ(plix->DeleteData(3, &pos), E_FAIL);
        EXPECT_EQ(plix->DeleteData(2, &pos), E_FAIL);
        _MPTRACKINFO track;
        EXPECT_EQ(plix->InsertData(&pos, 1, &track), E_FAIL);
    };
    tryEverything();
    // A first argument of 0 opens an edit for reading, which allows no changes and leaves no step
    // in the undo history.
    ASSERT_EQ(plix->BeginEdit(0, nullptr), S_OK);
    tryEverything();
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    tryEverything();
    EXPECT_EQ(SongText(doc), before);
    EXPECT_EQ(doc.GetUndoCount(), 0);
}

TEST_F(DocPluginManagerEdit, ConversionStepChangesTheSongAndUndoRestoresItExactly)
{
    const std::string original = SongText(doc);
    ASSERT_EQ(plix->BeginEdit(1, u"Auto Articulation"), S_OK);

    // The engine's pattern: walk the block, change notes and delete the
    // controller in place, then add what the conversion produced.
    MPPOS pos{pianoPos, introPos, nullptr};
    POSITION iter = nullptr;
    tagMPEVENT ev;
    int changed = 0;
    // The walk can change the list it runs over, because `iter` already names the following event
    // when the current one is altered or deleted. The notes keep key, time and length and get
    // velocity 127.
    for (HRESULT hr = plix->GetFirst(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS); hr == S_OK && pos.event;
         hr = iter ? plix->GetNext(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS) : S_FALSE_END) {
        if (ev.type == EventType::Note) {
            ev.data[1] = 127;
            ASSERT_EQ(plix->SetData(&pos, 3, &ev, 0xFFFF), S_OK);
            ++changed;
        } else if (ev.type == EventType::ControlChange) {
            ASSERT_EQ(plix->DeleteData(3, &pos), S_OK);
        }
        MPFreeEvent(ev);
    }
    EXPECT_EQ(changed, 2);

    tagMPEVENT bend = ShortEvent(EventType::PitchBend, 720, 0, 0x50);
    MPPOS at{pianoPos, introPos, nullptr};
    // InsertData needs just the parents in `at` and fills in the position of the new event. At 720
    // the bend lands between the note at 480 and the message at 960.
    ASSERT_EQ(plix->InsertData(&at, 3, &bend), S_OK);
    ASSERT_NE(at.event, nullptr);

    _MPBLOCKINFO part;
    part.kind = BlockKind::Ordinary;
    part.start = 960;
    part.end = 1920;
    part.name = const_cast<char16_t*>(u"Layer");
    MPPOS blockAt{emptyPos, nullptr, nullptr};
    // The call writes the new block's position into `blockAt`, which then serves as the parent for
    // the note inserted next. The note's time of 0 counts from the block's start at 960.
    ASSERT_EQ(plix->InsertData(&blockAt, 2, &part), S_OK);
    tagMPEVENT layerNote = ShortEvent(EventType::Note, 0, 48, 64, 480);
    ASSERT_EQ(plix->InsertData(&blockAt, 3, &layerNote), S_OK);

    ASSERT_EQ(plix->EndEdit(1), S_OK);
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{"40@0 60/127 len 480", "40@480 62/127 len 240", "800@720 0/80 len 0",
                                        "10000@960 43 10 4C F7"}));
    EXPECT_EQ(WalkEvents(emptyPos, blockAt.block, MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{"40@0 48/64 len 480"}));
    EXPECT_EQ(doc.GetUndoCount(), 1) << "one write edit, one step";
    EXPECT_EQ(UndoName(*plix, 0), "Auto Articulation");
    const std::string converted = SongText(doc);

    // Undo, redo and undo again: the second undo shows that redo has rebuilt the step as well as
    // the song.
    ASSERT_EQ(plix->ExecUndo(0), S_OK);
    EXPECT_EQ(SongText(doc), original);
    EXPECT_EQ(UndoName(*plix, 1), "Auto Articulation");
    EXPECT_EQ(UndoName(*plix, 0), "<none>");
    ASSERT_EQ(plix->ExecUndo(1), S_OK);
    EXPECT_EQ(SongText(doc), converted);
    ASSERT_EQ(plix->ExecUndo(0), S_OK);
    EXPECT_EQ(SongText(doc), original);
}

TEST_F(DocPluginManagerEdit, HandlesLeftStaleByUndoAnswerNoItem)
{
    // The undo takes the inserted bend out of the list again, while `added` still holds its
    // position, as a plug-in might. Reading from that handle and walking on from it must both fail
    // cleanly.
    ASSERT_EQ(plix->BeginEdit(1, u"Auto Articulation"), S_OK);
    tagMPEVENT bend = ShortEvent(EventType::PitchBend, 100, 0, 0x40);
    MPPOS added{pianoPos, introPos, nullptr};
    ASSERT_EQ(plix->InsertData(&added, 3, &bend), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    ASSERT_EQ(plix->ExecUndo(0), S_OK);

    tagMPEVENT ev;
    EXPECT_EQ(plix->GetData(&added, 3, &ev, MP_MASK_ALL_EVENTS), MP_E_NOITEM);
    POSITION iter = added.event;
    EXPECT_EQ(plix->GetNext(&added, 3, &ev, &iter, MP_MASK_ALL_EVENTS), MP_E_NOITEM);
    // A write edit is opened for the next two calls, so that they reach the position check and
    // fail with MP_E_NOITEM instead of the E_FAIL given outside write mode.
    ASSERT_EQ(plix->BeginEdit(1, u"Again"), S_OK);
    EXPECT_EQ(plix->SetData(&added, 3, &bend, 0xFFFF), MP_E_NOITEM);
    EXPECT_EQ(plix->DeleteData(3, &added), MP_E_NOITEM);
    EXPECT_EQ(plix->EndEdit(1), S_OK);
}

// Reads of a block's events follow the block, its track and the lists
// they stand in as they change between reads.
TEST_F(DocPluginManagerEdit, ReadsFollowABlockTakenOutAndPutBack)
{
    // The event is read once before the block goes, so that the later calls name positions which
    // have already worked.
    const auto events = WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS);
    MPPOS live{pianoPos, introPos, Block(pianoPos, introPos)->GetEventList().GetHeadPosition()};
    tagMPEVENT ev;
    ASSERT_EQ(plix->GetData(&live, 3, &ev, MP_MASK_ALL_EVENTS), S_OK);
    MPFreeEvent(ev);
    ASSERT_EQ(plix->BeginEdit(1, u"Take out"), S_OK);
    MPPOS block{pianoPos, introPos, nullptr};
    ASSERT_EQ(plix->DeleteData(2, &block), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    EXPECT_EQ(plix->GetData(&live, 3, &ev, MP_MASK_ALL_EVENTS), MP_E_NOITEM);
    POSITION iter = live.event;
    EXPECT_EQ(plix->GetNext(&live, 3, &ev, &iter, MP_MASK_ALL_EVENTS), MP_E_NOITEM);
    // The event position plays no part in GetFirst; this call fails because the block itself no
    // longer stands in the track.
    EXPECT_EQ(plix->GetFirst(&live, 3, &ev, &iter, MP_MASK_ALL_EVENTS), MP_E_NOITEM);
    ASSERT_EQ(plix->ExecUndo(0), S_OK);
    // Put back, the block is read again wherever it now stands.
    const POSITION back = doc.GetTrackList().GetAt(pianoPos)->GetBlockList().GetHeadPosition();
    // The block is looked up afresh, as its old position is not relied on after undo. The "Intro"
    // starts at 0, so it is found at the head of the track.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(WalkEvents(pianoPos, back, MP_MASK_ALL_EVENTS), events);
}

TEST_F(DocPluginManagerEdit, WalkSurvivesDeletingEveryItemItReturns)
{
    ASSERT_EQ(plix->BeginEdit(1, u"Clear"), S_OK);
    // One block is emptied forward and the other backward, in the same edit. The current event is
    // deleted each time, so the walk has to live on the iterator alone, which names the next event
    // in the walk's direction.
    for (bool backwards : {false, true}) {
        POSITION block = backwards ? versePos : introPos;
        MPPOS pos{pianoPos, block, nullptr};
        POSITION iter = nullptr;
        tagMPEVENT ev;
        HRESULT hr = backwards ? plix->GetLast(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS)
                               : plix->GetFirst(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS);
        int deleted = 0;
        while (hr == S_OK && pos.event) {
            MPFreeEvent(ev);
            ASSERT_EQ(plix->DeleteData(3, &pos), S_OK);
            ++deleted;
            // After the last event the iterator is empty, and a further call would be refused.
            if (!iter)
                break;
            hr = backwards ? plix->GetPrev(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS)
                           : plix->GetNext(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS);
        }
        EXPECT_EQ(deleted, backwards ? 2 : 4);
        EXPECT_TRUE(Block(pianoPos, block)->GetEventList().IsEmpty());
    }
    ASSERT_EQ(plix->EndEdit(1), S_OK);
}

TEST_F(DocPluginManagerEdit, MovesEventsAndBlocksToOtherParents)
{
    ASSERT_EQ(plix->BeginEdit(1, u"Auto Articulation"), S_OK);
    CBlock* intro = Block(pianoPos, introPos);
    MPPOS from{pianoPos, introPos, intro->GetEventList().GetHeadPosition()};
    MPPOS sameBlock{pianoPos, introPos, nullptr};
    // An event cannot be moved within its own block by MoveData; for that its time is set with
    // SetData. Tracks cannot be moved with it at all.
    EXPECT_EQ(plix->MoveData(3, &from, &sameBlock, 100, 2), E_INVALIDARG);
    MPPOS trackDest{bassPos, nullptr, nullptr};
    EXPECT_EQ(plix->MoveData(1, &from, &trackDest, 0, 2), E_INVALIDARG);
    // The destination is the same block as above, yet the result is E_FAIL instead of
    // E_INVALIDARG: the time format is judged before the destination.
    EXPECT_EQ(plix->MoveData(3, &from, &sameBlock, 100, 4), E_FAIL) << "an unknown time format";

    MPPOS toVerse{pianoPos, versePos, nullptr};
    // The time is converted along the song's tempo map from its start, so 5000000 units become
    // tick 960. That tick then counts from the start of the destination block, and the event reads
    // 960 inside "Verse".
    ASSERT_EQ(plix->MoveData(3, &from, &toVerse, 5000000, 1), S_OK) << "reference time of tick 960";
    EXPECT_EQ(intro->GetEventList().GetCount(), 3);
    tagMPEVENT ev;
    // The move has written the event's new position into `toVerse`, so it can be read from there
    // at once. As a destination for the next moves, the same record is used for its track and
    // block.
    ASSERT_EQ(plix->GetData(&toVerse, 3, &ev, MP_MASK_ALL_EVENTS), S_OK);
    EXPECT_EQ(Describe(ev), "40@960 60/100 len 480");

    // Events with data take their bytes along, also to a block of another track.
    MPPOS sysEx{pianoPos, introPos, intro->GetEventList().GetTailPosition()};
    ASSERT_EQ(plix->MoveData(3, &sysEx, &toVerse, 1920, 2), S_OK);
    const POSITION words = doc.GetTrackList().GetAt(textPos)->GetBlockList().GetHeadPosition();
    MPPOS text{textPos, words, Block(textPos, words)->GetEventList().GetHeadPosition()};
    ASSERT_EQ(plix->MoveData(3, &text, &toVerse, 2880, 2), S_OK);
    EXPECT_EQ(WalkEvents(pianoPos, versePos, MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{"200000@0 Take 1 1000-250000", "40@120 64/70 len 960", "40@960 60/100 len 480",
                                        "10000@1920 43 10 4C F7", "100000@2880 1 68 69"}));
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{IntroEvents[1], IntroEvents[2]}));
    EXPECT_TRUE(Block(textPos, words)->GetEventList().IsEmpty());

    MPPOS verse{pianoPos, versePos, nullptr};
    MPPOS sameTrack{pianoPos, nullptr, nullptr};
    // A block moved to the track it already stands in is answered with MP_E_NOITEM, not with the
    // E_INVALIDARG that an event gets for its own block.
    EXPECT_EQ(plix->MoveData(2, &verse, &sameTrack, 0, 2), MP_E_NOITEM);
    MPPOS toEmpty{emptyPos, nullptr, nullptr};
    ASSERT_EQ(plix->MoveData(2, &verse, &toEmpty, 11520, 2), S_OK);
    ASSERT_NE(toEmpty.block, nullptr);
    _MPBLOCKINFO block;
    ASSERT_EQ(plix->GetData(&toEmpty, 2, &block, 0x1F), S_OK);
    EXPECT_EQ(block.start, 11520);
    // The end follows the block's named item: 249000 units at 250000 microseconds per quarter.
    EXPECT_EQ(block.end, 11615);
    EXPECT_EQ(doc.GetTrackList().GetAt(pianoPos)->GetBlockList().GetCount(), 1);
    // Ending the edit with 0 instead of 1 gives MP_S_ENDEDIT, a code of its own, where the other
    // tests expect S_OK.
    ASSERT_EQ(plix->EndEdit(0), MP_S_ENDEDIT);
}

// An event given another time through the interface takes its place among
// the block's events in time order, after those of its new time, whether it
// moves earlier or later and past one neighbour or more; undo puts it back
// where it stood.
TEST_F(DocPluginManagerEdit, EventsGivenAnotherTimeKeepTheBlockInTimeOrder)
{
    struct Case {
        const char* name;
        int event; // which of the Intro's events moves
        LONGLONG time;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"earlier past one", 2, 100,
         {"40@0 60/100 len 480", "40@100 62/80 len 240", "100@240 7/90 len 0", "10000@960 43 10 4C F7"}},
        {"earlier past two", 3, 200,
         {"40@0 60/100 len 480", "10000@200 43 10 4C F7", "100@240 7/90 len 0", "40@480 62/80 len 240"}},
        {"earlier to the time of the first, after it", 3, 0,
         {"40@0 60/100 len 480", "10000@0 43 10 4C F7", "100@240 7/90 len 0", "40@480 62/80 len 240"}},
        {"earlier, no neighbour passed", 2, 300,
         {"40@0 60/100 len 480", "100@240 7/90 len 0", "40@300 62/80 len 240", "10000@960 43 10 4C F7"}},
        {"later past two", 0, 600,
         {"100@240 7/90 len 0", "40@480 62/80 len 240", "40@600 60/100 len 480", "10000@960 43 10 4C F7"}},
        {"later to the time of the last, after it", 1, 960,
         {"40@0 60/100 len 480", "40@480 62/80 len 240", "10000@960 43 10 4C F7", "100@960 7/90 len 0"}},
        {"later past the last", 0, 2000,
         {"100@240 7/90 len 0", "40@480 62/80 len 240", "10000@960 43 10 4C F7", "40@2000 60/100 len 480"}},
        {"later, no neighbour passed", 1, 400,
         {"40@0 60/100 len 480", "100@400 7/90 len 0", "40@480 62/80 len 240", "10000@960 43 10 4C F7"}},
    };
    const std::string original = SongText(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(plix->BeginEdit(1, u"Auto Articulation"), S_OK);
        // The event is found by its index in each round, not by a position kept from the last one,
        // because the move and its undo may have given it another position. The undo at the end of
        // the round makes the indices valid again.
        MPPOS pos{pianoPos, introPos, Block(pianoPos, introPos)->GetEventList().FindIndex(c.event)};
        tagMPEVENT ev;
        ASSERT_EQ(plix->GetData(&pos, 3, &ev, MP_MASK_ALL_EVENTS), S_OK);
        ev.time = c.time;
        // The record read above goes back whole with only the time changed, so the data of the
        // system-exclusive message must come through the call as well.
        ASSERT_EQ(plix->SetData(&pos, 3, &ev, 0xFFFF), S_OK);
        MPFreeEvent(ev);
        ASSERT_EQ(plix->EndEdit(1), S_OK);
        EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS), c.after);
        ASSERT_EQ(plix->ExecUndo(0), S_OK);
        EXPECT_EQ(SongText(doc), original);
    }

    // A block given another start in its own track likewise keeps the
    // track's blocks in start order: later past the Verse, then earlier.
    auto blockNames = [&] {
        std::string names;
        for (const CBlock* b : doc.GetTrackList().GetAt(pianoPos)->GetBlockList())
            names += b->GetInfo().name + "@" + std::to_string(b->GetInfo().start) + " ";
        return names;
    };
    ASSERT_TRUE(doc.OpenUndoStep("Move"));
    for (const LONG start : {5000, 1000}) {
        BlockRecord rec = Block(pianoPos, introPos)->GetInfo();
        // The end is shifted by the same distance before the start is overwritten, which keeps the
        // length. From 0-3840 the block goes to 5000-8840 and then to 1000-4840. It overlaps the
        // "Verse" both times, which the track accepts.
        rec.end += start - rec.start;
        rec.start = start;
        // SetBlock returns the block's position after the move, and `introPos` has to follow it,
        // since the next round looks the block up by it.
        introPos = doc.SetBlock(pianoPos, introPos, rec, FALSE);
        ASSERT_NE(introPos, nullptr);
        EXPECT_EQ(blockNames(), start == 5000 ? "Verse@3840 Intro@5000 " : "Intro@1000 Verse@3840 ");
    }
    doc.CloseUndoStep();
}

// Reads and inserts by a track and block follow the block when it moves
// to another track, and a block's record read afresh when it changes in
// place, between calls that name the same positions.
TEST_F(DocPluginManagerEdit, BlockLookupsFollowMovesAndRecordChanges)
{
    tagMPEVENT ev;
    _MPBLOCKINFO block;
    MPPOS verse{pianoPos, versePos, nullptr};
    // Reads the block once before anything changes, so that the later calls repeat a lookup which
    // has already succeeded.
    ASSERT_EQ(plix->GetData(&verse, 2, &block, 0x1F), S_OK);
    MPFreeBlockInfo(block);
    ASSERT_EQ(plix->BeginEdit(1, u"Auto Articulation"), S_OK);
    tagMPEVENT bend = ShortEvent(EventType::PitchBend, 100, 0, 0x40);
    // A copy takes the position of the inserted event, so `verse` keeps naming just the track and
    // block.
    MPPOS into = verse;
    ASSERT_EQ(plix->InsertData(&into, 3, &bend), S_OK);

    MPPOS moved = verse;
    MPPOS toEmpty{emptyPos, nullptr, nullptr};
    ASSERT_EQ(plix->MoveData(2, &moved, &toEmpty, 11520, 2), S_OK);
    // The block still exists, but under another track. The old pair of track and block must fail
    // for reading and for inserting alike, or an event could land in a block the caller no longer
    // names correctly.
    EXPECT_EQ(plix->GetData(&verse, 2, &block, 0x1F), MP_E_NOITEM);
    MPPOS stale = verse;
    EXPECT_EQ(plix->InsertData(&stale, 3, &bend), MP_E_NOITEM);
    ASSERT_EQ(plix->GetData(&toEmpty, 2, &block, 0x1F), S_OK);
    MPFreeBlockInfo(block);
    EXPECT_EQ(WalkEvents(emptyPos, toEmpty.block, MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{"200000@0 Take 1 1000-250000", "800@100 0/64 len 0",
                                        "40@120 64/70 len 960"}));
    ASSERT_EQ(plix->EndEdit(1), S_OK);

    // The intro turned into a link in place: its own list is the same, and
    // its events are now its source's.
    MPPOS intro{pianoPos, introPos, Block(pianoPos, introPos)->GetEventList().GetHeadPosition()};
    ASSERT_EQ(plix->GetData(&intro, 3, &ev, MP_MASK_ALL_EVENTS), S_OK);
    MPFreeEvent(ev);
    BlockRecord rec = Block(pianoPos, introPos)->GetInfo();
    rec.kind = BlockKind::Link;
    rec.linkTrack = emptyPos;
    rec.linkBlock = toEmpty.block;
    // The record is changed directly in the model, without the interface and without an undo step.
    // The next walk has to see the new kind and read through the link, even though the track, the
    // block position and the block's own events are unchanged.
    Block(pianoPos, introPos)->SetInfo(rec, FALSE);
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_ALL_EVENTS), WalkEvents(emptyPos, toEmpty.block, MP_MASK_ALL_EVENTS));
}

TEST_F(DocPluginManagerEdit, SetTrackAppliesOnlyTheMaskedFields)
{
    const std::string before = SongText(doc);
    ASSERT_EQ(plix->BeginEdit(1, u"Tracks"), S_OK);
    // One record with a new value in each of these fields is used for all cases, and the mask
    // decides what is taken from it. The cases build on each other: a line shows the changes of
    // the earlier masks too.
    _MPTRACKINFO in;
    in.type = TrackKind::Other;
    in.flags = MP_TRACK_FLAG | MP_TRACK_MUTE;
    in.port = 7;
    in.channel = 9;
    in.transpose = 5;
    in.name = const_cast<char16_t*>(u"Renamed");
    MPPOS pos{pianoPos, nullptr, nullptr};
    struct Case {
        DWORD mask;
        const char* expected;
    };
    const Case cases[] = {
        {0x1000, "T1 Piano k2 c0 p1 m0 f1"},
        {0x2030, "T1 Piano k2 c9 p7 m1 f1"},
        {0x1, "T1 Piano k4 c9 p7 m1 f1"},
        {0x200, "T1 Renamed k4 c9 p7 m1 f1"},
        {MP_SET_SELECT, "T1 Renamed k4 c9 p7 m1 f1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        ASSERT_EQ(plix->SetData(&pos, 1, &in, c.mask), S_OK);
        EXPECT_EQ(pos.track, pianoPos);
        const std::string text = SongText(doc);
        // The line feed closes the search text, so a longer value at the end of the line cannot
        // match by its first digits.
        EXPECT_NE(text.find(std::string(c.expected) + "\n"), std::string::npos) << text;
    }
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    ASSERT_EQ(doc.GetUndoCount(), 1) << "the write edit's step holds the track's settings";
    // The changes of the masked calls above go back together, as they were made within one write
    // edit.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(SongText(doc), before);
}

TEST_F(DocPluginManagerEdit, ChangesAfterAClosedWriteEditOpenTheirOwnSteps)
{
    ASSERT_EQ(plix->BeginEdit(1, u"Auto Articulation"), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    EXPECT_EQ(doc.GetUndoCount(), 0) << "an edit without changes leaves no step";

    MPPOS pos{pianoPos, introPos, Block(pianoPos, introPos)->GetEventList().GetHeadPosition()};
    tagMPEVENT ev = ShortEvent(EventType::Note, 0, 60, 1, 480);
    // No edit is open now, but EndEdit leaves write mode on after a write edit. The change is
    // therefore accepted and records a step by itself, under a default name instead of the edit's.
    ASSERT_EQ(plix->SetData(&pos, 3, &ev, 0x10), S_OK);
    EXPECT_EQ(UndoName(*plix, 0), "Set Event");

    // Moving a track by its number records a step of its own; the name alone does not.
    _MPTRACKINFO track;
    MPPOS trackPos{textPos, nullptr, nullptr};
    ASSERT_EQ(plix->GetData(&trackPos, 1, &track, 0x2), S_OK);
    // The text track stands at index 3 and asks for 1. It ends at 2, behind the "Piano" and before
    // the nameless bass.
    track.number = 1;
    ASSERT_EQ(plix->SetData(&trackPos, 1, &track, MP_SET_TRACK_NUMBER), S_OK);
    EXPECT_EQ(UndoName(*plix, 0), "Set Track");
    std::vector<std::string> order;
    for (const CTrack* t : doc.GetTrackList())
        order.push_back(t->GetInfo().name);
    // Moving up lands the track one place below the index asked for.
    EXPECT_EQ(order, (std::vector<std::string>{"Master", "Piano", "Text", "", "Empty"}));
    const int steps = doc.GetUndoCount();
    track.name = const_cast<char16_t*>(u"Lyrics");
    // The name is changed without a step, so the number of steps stays as it was and undo would
    // not bring the old name back.
    ASSERT_EQ(plix->SetData(&trackPos, 1, &track, MP_SET_TRACK_NAME), S_OK);
    EXPECT_EQ(doc.GetUndoCount(), steps);

    // A read edit ends the write mode.
    ASSERT_EQ(plix->BeginEdit(0, nullptr), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    EXPECT_EQ(plix->SetData(&pos, 3, &ev, 0x10), E_FAIL);
}

TEST_F(DocPluginManagerEdit, InsertedTrackNeverGoesBeforeTheMaster)
{
    ASSERT_EQ(plix->BeginEdit(1, u"Tracks"), S_OK);
    _MPTRACKINFO in;
    in.type = TrackKind::Midi;
    in.channel = 5;
    // Number 0 is the master's place. The new track gets index 1 instead, and the record read back
    // shows that number, not the one asked for.
    in.number = 0;
    in.name = const_cast<char16_t*>(u"New");
    MPPOS pos;
    ASSERT_EQ(plix->InsertData(&pos, 1, &in), S_OK);
    EXPECT_EQ(doc.GetTrackList().IndexOf(pos.track), 1);
    EXPECT_EQ(doc.GetTrackList().GetHeadPosition(), masterPos);
    _MPTRACKINFO back;
    ASSERT_EQ(plix->GetData(&pos, 1, &back, MP_MASK_NAME), S_OK);
    EXPECT_EQ(back.number, 1u);
    EXPECT_EQ(Utf16ToUtf8(back.name), "New");
    MPFreeTrackInfo(back);
    ASSERT_EQ(plix->DeleteData(1, &pos), S_OK);
    MPPOS master{masterPos, nullptr, nullptr};
    EXPECT_EQ(plix->DeleteData(1, &master), E_FAIL) << "the master track stays";
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    // The inserted track was deleted within the same edit, but both changes were recorded, so the
    // step is there under the edit's name.
    EXPECT_EQ(UndoName(*plix, 0), "Tracks");
}

TEST_F(DocPluginManagerEdit, EventRecordsOfUnknownTypeOrWithoutTheirDataAreRefused)
{
    ASSERT_EQ(plix->BeginEdit(1, u"Events"), S_OK);
    const std::string before = SongText(doc);
    MPPOS pos{pianoPos, introPos, nullptr};
    // None of these values is the single bit of a known event type; 0x3 has two bits set and 0 has
    // none. They are valid as numbers in a mask but not as the type of an event.
    for (DWORD type : {0x1u, 0x400000u, 0x3u, 0u}) {
        tagMPEVENT ev = ShortEvent(type, 0, 1, 2);
        EXPECT_EQ(plix->InsertData(&pos, 3, &ev), E_FAIL) << type;
    }
    tagMPEVENT sysex = ShortEvent(EventType::SysEx, 0, 0, 0);
    // A length that promises eight bytes without a pointer to them must be refused before the
    // bytes are read.
    sysex.length = 8;
    EXPECT_EQ(plix->InsertData(&pos, 3, &sysex), E_INVALIDARG) << "a length without its block";
    EXPECT_EQ(SongText(doc), before);

    // Data and named items are copied in; the caller keeps its own block.
    uint8_t bytes[] = {0x7E, 0x7F, 0x09, 0x01, 0xF7};
    sysex.block = bytes;
    sysex.length = sizeof bytes;
    ASSERT_EQ(plix->InsertData(&pos, 3, &sysex), S_OK);
    // Changes the caller's bytes after the insert. The event read back below still begins with 7E,
    // which shows that the song holds its own copy.
    bytes[0] = 0;
    tagMPEVENT named;
    named.type = MP_EVENT_NAMED;
    named.time = 0;
    named.name = const_cast<char16_t*>(u"Take 2");
    named.item[0] = 5;
    named.item[1] = 900;
    // A second position record, because `pos` now names the inserted message and is needed for
    // reading it back.
    MPPOS namedPos{pianoPos, introPos, nullptr};
    ASSERT_EQ(plix->InsertData(&namedPos, 3, &named), S_OK);
    tagMPEVENT back;
    // With a mask of 0 the data still comes back, and so does the name of the named item below.
    // Both records have to be freed.
    ASSERT_EQ(plix->GetData(&pos, 3, &back, 0), S_OK);
    EXPECT_EQ(Describe(back), "10000@0 7E 7F 9 1 F7");
    MPFreeEvent(back);
    ASSERT_EQ(plix->GetData(&namedPos, 3, &back, 0), S_OK);
    EXPECT_EQ(Describe(back), "200000@0 Take 2 5-900");
    MPFreeEvent(back);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
}

TEST_F(DocPluginManagerEdit, SelectionDrivesSelectedOnlyWalks)
{
    ASSERT_EQ(plix->BeginEdit(1, u"Select"), S_OK);
    _MPBLOCKINFO in;
    in.flags = MP_BLOCK_SELECTED;
    in.start = 99999; // not applied: the mask asks for the selection only
    MPPOS verse{pianoPos, versePos, nullptr};
    ASSERT_EQ(plix->SetData(&verse, 2, &in, MP_SET_SELECT), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    // Selecting changes no song content, so it leaves no undo step even inside a write edit.
    EXPECT_EQ(doc.GetUndoCount(), 0);
    EXPECT_EQ(Block(pianoPos, versePos)->GetStart(), 3840);

    MPPOS link{bassPos, linkPos, nullptr};
    ASSERT_EQ(plix->SelectData(2, 0, MP_MASK_SELECTED, &link, 1, 2, 3, 4, 5), S_OK);
    std::vector<POSITION> seen;
    for (POSITION track : {pianoPos, bassPos}) {
        MPPOS pos{track, nullptr, nullptr};
        POSITION iter = nullptr;
        _MPBLOCKINFO block;
        // 0x6 admits ordinary and link blocks as in the nested walk, and the top bit limits the
        // walk to selected ones. The "Intro" is not selected and must not appear.
        for (HRESULT hr = plix->GetFirst(&pos, 2, &block, &iter, 0x80000006); hr == S_OK && pos.block;
             hr = iter ? plix->GetNext(&pos, 2, &block, &iter, 0x80000006) : S_FALSE_END) {
            EXPECT_EQ(block.flags & MP_BLOCK_SELECTED, MP_BLOCK_SELECTED);
            seen.push_back(pos.block);
        }
    }
    EXPECT_EQ(seen, (std::vector<POSITION>{versePos, linkPos}));

    // A whole-record change takes the selection from the record's flags.
    ASSERT_EQ(plix->BeginEdit(1, u"Select"), S_OK);
    MPPOS cc{pianoPos, introPos, Block(pianoPos, introPos)->GetEventList().Next(
                                     Block(pianoPos, introPos)->GetEventList().GetHeadPosition())};
    tagMPEVENT ev;
    ASSERT_EQ(plix->GetData(&cc, 3, &ev, MP_MASK_ALL_EVENTS), S_OK);
    ev.flags = MP_EVENT_SELECTED;
    ASSERT_EQ(plix->SetData(&cc, 3, &ev, 0xFFFF), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_SELECTED | MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{IntroEvents[1]}));

    // Selects by type without naming a position. This adds to what is selected already: the two
    // notes join the controller, while the system-exclusive message stays out.
    ASSERT_EQ(plix->SelectData(3, 0, MP_MASK_SELECTED | EventType::Note, nullptr), S_OK);
    EXPECT_EQ(WalkEvents(pianoPos, introPos, MP_MASK_SELECTED | MP_MASK_ALL_EVENTS),
              (std::vector<std::string>{IntroEvents[0], IntroEvents[1], IntroEvents[2]}));
    EXPECT_EQ(plix->SelectData(3, 1, MP_MASK_SELECTED, nullptr), E_NOTIMPL);
}

TEST_F(DocPluginManagerEdit, UndoThroughTheInterfaceIsRefusedWhileAStepIsOpen)
{
    // Starts with a made-up pointer to show that a refused call sets it to null, so a caller who
    // frees the name regardless does not free a wild address.
    char16_t* name = reinterpret_cast<char16_t*>(1);
    EXPECT_EQ(plix->GetUndoName(&name, 0), E_FAIL);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(plix->GetUndoName(nullptr, 0), E_INVALIDARG);
    EXPECT_EQ(plix->ExecUndo(0), E_FAIL);
    EXPECT_EQ(plix->ExecUndo(1), E_FAIL);

    ASSERT_EQ(plix->BeginEdit(1, u"Open"), S_OK);
    MPPOS pos{pianoPos, introPos, nullptr};
    tagMPEVENT ev = ShortEvent(EventType::Note, 10, 70, 70, 10);
    ASSERT_EQ(plix->InsertData(&pos, 3, &ev), S_OK);
    // The insert has made the open step worth undoing, yet it cannot be taken back until EndEdit
    // has closed it. The same call succeeds right after.
    EXPECT_EQ(plix->ExecUndo(0), E_FAIL);
    ASSERT_EQ(plix->EndEdit(1), S_OK);
    EXPECT_EQ(plix->ExecUndo(0), S_OK);
}

TEST_F(DocPluginManagerEdit, UndoStepPropertyGroupsChangesUnderItsName)
{
    // A first field of 1 opens a step under the given name and 0 closes it. Like an edit without
    // changes, a step that recorded nothing leaves no trace in the history.
    MPUNDOSTEPPROP open{1, u"Plug-in Step"};
    MPUNDOSTEPPROP close{0, nullptr};
    ASSERT_EQ(plix->SetProperty(MPProperty::UndoStep, 0, sizeof open, &open), S_OK);
    ASSERT_EQ(plix->SetProperty(MPProperty::UndoStep, 0, sizeof close, &close), S_OK);
    EXPECT_EQ(doc.GetUndoCount(), 0) << "nothing recorded, no step";

    // Setting the property groups changes but does not allow them. An empty write edit comes
    // first, because write mode stays on after its end.
    ASSERT_EQ(plix->BeginEdit(1, u"Edit"), S_OK);
    ASSERT_EQ(plix->EndEdit(1), S_OK); // leaves changes accepted
    ASSERT_EQ(plix->SetProperty(MPProperty::UndoStep, 0, sizeof open, &open), S_OK);
    MPPOS pos{pianoPos, introPos, nullptr};
    // Without the open step each insert would record its own. Here the two notes share one step,
    // which carries the property's name.
    for (LONGLONG t : {10, 20}) {
        tagMPEVENT ev = ShortEvent(EventType::Note, t, 70, 70, 10);
        ASSERT_EQ(plix->InsertData(&pos, 3, &ev), S_OK);
    }
    ASSERT_EQ(plix->SetProperty(MPProperty::UndoStep, 0, sizeof close, &close), S_OK);
    EXPECT_EQ(doc.GetUndoCount(), 1);
    EXPECT_EQ(UndoName(*plix, 0), "Plug-in Step");
}

TEST_F(DocPluginManagerEdit, DocumentInfoNamesTitleAndPath)
{
    char16_t* title = nullptr;
    char16_t* path = nullptr;
    // Title and path are both required; leaving out one pointer refuses the call as a whole. On
    // success both texts are allocated and freed by the caller.
    EXPECT_EQ(plix->GetDocInfo(&title, nullptr), E_INVALIDARG);
    ASSERT_EQ(plix->GetDocInfo(&title, &path), S_OK);
    EXPECT_EQ(Utf16ToUtf8(title), doc.GetTitle());
    EXPECT_EQ(Utf16ToUtf8(path), doc.GetPathName());
    TaskMemFree(title);
    TaskMemFree(path);
}

} // namespace
