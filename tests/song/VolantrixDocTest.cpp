/*
 * Checks CVolantrixDoc through its public methods: what a new song contains, how tracks are
 * adopted, linked, walked and freed, and how port numbers, part parameters, messages and times are
 * translated. The tests build events with small helpers, wrap them in a block and a track with
 * TrackWithBlock, and hand a vector of such tracks to AdoptTracks, which takes ownership and
 * leaves the vector empty. The results are then read back from the document's lists and the maps
 * derived from them. The tests share no state apart from the destructor counter g_released, which
 * its test sets to zero first.
 */
#include "song/VolantrixDoc.h"

#include "host/HostRecords.h"
#include "platform/Archive.h"
#include "song/ChannelVoiceSettings.h"
#include "song/DocumentApp.h"
#include "song/ObjectListArchive.h"
#include "song/DocTestDoubles.h"
#include "song/SongTestHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace songtest;

namespace {

using FakeApp = doctest::TestApp;

// One row of canned answers for FakeChannels. The defaults describe a channel that is not enabled,
// has no voice name and has a result of 0, so a test fills in just the rows it needs.
struct FakeChannel {
    BYTE channel = 0;
    LONG enabled = 0;
    std::string voice;
    LONG result = 0;
};

// Answers the settings interface from a public array, so a test can also set up rows that
// contradict each other. The getters use at(), so an index outside 0 to 15 throws
// std::out_of_range and fails the test of a caller that did not check GetCount first.
class FakeChannels : public IChannelVoiceSettings {
public:
    FakeChannels()
    {
        // Row i starts out describing channel i, so index and channel agree until a test
        // overwrites one of them.
        for (int i = 0; i < 16; ++i)
            settings[static_cast<size_t>(i)].channel = static_cast<BYTE>(i);
    }
    int GetCount() const override { return 16; }
    BYTE GetChannel(int i) const override { return settings.at(static_cast<size_t>(i)).channel; }
    LONG GetEnabled(int i) const override { return settings.at(static_cast<size_t>(i)).enabled; }
    std::string GetVoiceName(int i) const override { return settings.at(static_cast<size_t>(i)).voice; }
    LONG GetResult(int i) const override { return settings.at(static_cast<size_t>(i)).result; }
    std::array<FakeChannel, 16> settings;
};

// Fills the vector with a fold because a braced initializer list would have to copy its elements,
// and a unique_ptr cannot be copied. The pushes run from left to right, so the events keep the
// order of the arguments. Without arguments the fold is empty and so is the result.
template <class... E>
std::vector<std::unique_ptr<CSongEvent>> EventList(E... events)
{
    std::vector<std::unique_ptr<CSongEvent>> out;
    (out.push_back(std::move(events)), ...);
    return out;
}

// Puts the events into one block on a new track, which the caller owns until AdoptTracks takes it.
// The default number 99 matches no list position used in these tests, so a document that failed to
// renumber would be noticed.
std::unique_ptr<CTrack> TrackWithBlock(std::vector<std::unique_ptr<CSongEvent>> events, LONG number = 99)
{
    auto track = std::make_unique<CTrack>();
    TrackRecord rec;
    rec.number = number;
    track->SetInfo(rec, FALSE);
    auto block = std::make_unique<CBlock>();
    for (auto& e : events)
        Insert(*block, std::move(e));
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // has to return a track.
    EXPECT_NE(track->InsertBlock(block), nullptr);
    return track;
}

// The record borrows the vector's storage and does not copy it, so the vector has to outlive the
// record and must not be resized while the record is in use.
SongEventRecord SysEx(std::vector<BYTE>& bytes)
{
    SongEventRecord rec;
    rec.type = EventType::SysEx;
    rec.size = static_cast<DWORD>(bytes.size());
    rec.block = bytes.data();
    return rec;
}

// Port 1 is virtual and port 2 is not selected, so 3 is the first device port that counts as
// usable. The track list holds one master track, eight Other tracks and sixteen MIDI tracks: 1 + 8
// + 16 = 25.
TEST(VolantrixDoc, NewSongHasMasterOtherAndMidiTracks)
{
    FakeApp app;
    app.output.AddPort(Port(PortKind::Virtual, "Virtual1", 1, 1)); // 1
    app.output.AddPort(Port(PortKind::Device, "Port0", 1, 0)); // 2 not selected
    app.output.AddPort(Port(PortKind::Device, "Port1", 1, 1, 1)); // 3
    CVolantrixDoc doc(&app);
    EXPECT_EQ(doc.GetInitResult(), 0);

    const OwnedPtrList<CTrack>& tracks = doc.GetTrackList();
    ASSERT_EQ(tracks.GetCount(), 25);
    const CTrack* master = doc.GetMasterTrack();
    ASSERT_EQ(master->GetBlockList().GetCount(), 1);
    const OwnedPtrList<CSongEvent>& events = doc.GetMasterBlock()->GetEventList();
    ASSERT_EQ(events.GetCount(), 2);
    EXPECT_TRUE(IsMeterEvent(events.GetHead()->Record()));
    EXPECT_TRUE(IsTempoEvent(events.GetTail()->Record()));
    EXPECT_EQ(GetEventTempo(events.GetTail()->Record()), 500000u);

    // index follows the list, so the stored number is compared with the real position. Indexes 1
    // to 8 carry channels 0 to 7, and 9 to 24 carry channels 0 to 15.
    int index = 0;
    for (const CTrack* track : tracks) {
        SCOPED_TRACE(index);
        const TrackRecord& rec = track->GetInfo();
        EXPECT_EQ(rec.number, index);
        EXPECT_EQ(track->GetDocument(), &doc);
        if (index >= 1 && index <= 8) {
            EXPECT_EQ(rec.kind, TrackKind::Other);
            EXPECT_EQ(rec.channel, index - 1);
            EXPECT_TRUE(track->GetBlockList().IsEmpty());
        } else if (index >= 9) {
            EXPECT_EQ(rec.kind, TrackKind::Midi);
            EXPECT_EQ(rec.channel, index - 9);
            EXPECT_EQ(rec.port, 3) << "the lowest usable device port";
            // Channels count from zero, so 9 is MIDI channel 10, by convention the drum channel.
            // It sits at list index 18.
            EXPECT_EQ(rec.melodic, rec.channel == 9 ? 0 : 1);
        }
        ++index;
    }

    MeterRecord meter;
    ASSERT_TRUE(doc.GetMeterList().GetMeter(0, meter));
    // Four beats of 960 ticks each.
    EXPECT_EQ(meter.measureTicks, 3840);
    EXPECT_EQ(doc.GetTempoMap().GetCount(), 1);
    EXPECT_EQ(doc.GetKeyList().GetCount(), 0);
    // Reference time counts units of 100 nanoseconds: 960 ticks are one quarter note of 500000
    // microseconds, and times 10 that is 5000000.
    EXPECT_EQ(doc.TickToRefTime(960), 5000000);

    // Without a usable device port the MIDI tracks get port 0.
    CVolantrixDoc alone;
    EXPECT_EQ(alone.GetTrackList().GetTail()->GetInfo().port, 0);
    // A second new song replaces the first.
    ASSERT_TRUE(alone.NewSong());
    // The old tracks are gone before the new ones count, otherwise this would be 50.
    EXPECT_EQ(alone.GetTrackList().GetCount(), 25);
}

// Nine master events go in, with two tempos at tick 0 and three at tick 1920. Of the tempos at one
// tick the last in the list survives, so 400000, 600000 and 700000 drop out and six events remain.
// The text event standing between the tempos at 1920 must not hide that they share a tick.
TEST(VolantrixDoc, AdoptTracksKeepsTheLastTempoAtATickAndRenumbers)
{
    CVolantrixDoc doc;
    std::vector<std::unique_ptr<CSongEvent>> master;
    master.push_back(Tempo(0, 400000));
    master.push_back(TimeSignature(0, 3, 2));
    master.push_back(Tempo(0, 300000));
    master.push_back(MakeMeta(0, {0x59, 0x01, 0x00}));
    master.push_back(Tempo(960, 250000));
    master.push_back(Tempo(1920, 600000));
    master.push_back(MakeMeta(1920, {0x01, 't'}));
    master.push_back(Tempo(1920, 700000));
    master.push_back(Tempo(1920, 800000));
    std::vector<std::unique_ptr<CTrack>> tracks;
    // The stored numbers 7, 0 and 3 are neither in order nor without gaps. Adoption goes by the
    // place in the vector and numbers the tracks 0, 1 and 2.
    tracks.push_back(TrackWithBlock(std::move(master), 7));
    tracks.push_back(TrackWithBlock(EventList(MakeShort(EventType::Note, 0, 60, 100, 10)), 0));
    tracks.push_back(TrackWithBlock(EventList(), 3));

    ASSERT_TRUE(doc.AdoptTracks(tracks));
    EXPECT_TRUE(tracks.empty());
    ASSERT_EQ(doc.GetTrackList().GetCount(), 3);

    std::vector<std::pair<LONG, DWORD>> tempos;
    for (const CSongEvent* e : doc.GetMasterBlock()->GetEventList())
        if (IsTempoEvent(e->Record()))
            tempos.emplace_back(e->GetTime(), GetEventTempo(e->Record()));
    EXPECT_EQ(tempos, (std::vector<std::pair<LONG, DWORD>>{{0, 300000}, {960, 250000}, {1920, 800000}}));
    EXPECT_EQ(doc.GetMasterBlock()->GetEventList().GetCount(), 6);

    int index = 0;
    for (const CTrack* track : doc.GetTrackList()) {
        EXPECT_EQ(track->GetInfo().number, index++);
        EXPECT_EQ(track->GetDocument(), &doc);
        // The blocks were made without a document, so adoption has to pass the owner down to them
        // as well as to the tracks.
        for (const CBlock* block : track->GetBlockList())
            EXPECT_EQ(block->GetDocument(), &doc);
    }
    EXPECT_EQ(doc.GetTempoMap().GetCount(), 3);
    // The surviving tempo at tick 0 is 300000, which gives 3000000. The dropped 400000 would give
    // 4000000.
    EXPECT_EQ(doc.TickToRefTime(960), 960LL * 300000 * 10 / 960);
    MeterRecord meter;
    ASSERT_TRUE(doc.GetMeterList().GetMeter(0, meter));
    EXPECT_EQ(meter.numerator, 3);
    EXPECT_EQ(doc.GetKeyList().GetCount(), 1);
    LONG measure = 0, beat = 0, tick = 0;
    // The denominator is a power of two, so 3 and 2 mean 3/4 and a measure has 3 * 960 = 2880
    // ticks. Tick 2880 therefore opens measure 2, counted from one; in 4/4 it would still lie in
    // measure 1.
    doc.TickToMeasure(2880, measure, beat, tick);
    EXPECT_EQ(measure, 2);
}

// An event kind made from the song event whose destructor has to run when
// its song goes.
int g_released = 0;
// The counter rises when the virtual destructor runs. Memory given back in bulk without that call
// would leave the counter behind.
struct ReleasedEvent : CSongEvent {
    ~ReleasedEvent() override { ++g_released; }
};

// A song let go frees the events of all its blocks together: messages made
// one after the other for several short blocks share their memory, and the
// events among them that own something, or are of another kind, still have
// their destructors run (a leak or a double free shows under the sanitizer).
TEST(VolantrixDoc, ASongLetGoFreesTheEventsOfAllItsBlocks)
{
    // The counter is global and would carry over if the tests are repeated in one process.
    g_released = 0;
    CVolantrixDoc doc;
    // Two rounds are needed because adopting the second song is what frees the first.
    for (int song = 0; song < 2; ++song) {
        std::vector<std::unique_ptr<CSongEvent>> events[4];
        {
            // The inner scope ends the maker's life before the events are used, so the messages
            // have to stay valid without it.
            CSongEvent::MessageMaker maker;
            for (int i = 0; i < 400; ++i) {
                // Ready gets the number of messages still to come, from 400 down to 1. Dealing
                // them out by i % 4 puts neighbours into four different blocks, so no block can
                // free a stretch of them on its own.
                maker.Ready(size_t(400 - i));
                events[i % 4].push_back(maker.MakeReady(i, EventType::Note, 0, 60, 100, 64, 10));
            }
        }
        events[1].push_back(std::make_unique<ReleasedEvent>());
        events[2].push_back(MakeMeta(5, {0x01, 'a'}));
        ASSERT_TRUE(events[3][7]->AllocData(16)); // a made message that came to own a data block
        std::vector<std::unique_ptr<CTrack>> tracks;
        for (int b = 0; b < 4; ++b)
            tracks.push_back(TrackWithBlock(std::move(events[b]), b));
        ASSERT_TRUE(doc.AdoptTracks(tracks));
        int count = 0;
        for (const CTrack* track : doc.GetTrackList())
            for (const CBlock* block : track->GetBlockList())
                count += block->GetEventList().GetCount();
        // 400 messages, one ReleasedEvent and one meta event.
        EXPECT_EQ(count, 402);
        EXPECT_EQ(g_released, song); // the first song went when the second came
    }
    ASSERT_TRUE(doc.NewSong());
    EXPECT_EQ(g_released, 2);
}

// A link names its source by list positions, which mean nothing in another document. After storing
// and loading, the link carries a track index instead, and AdoptTracks turns that into positions
// of the target's own list.
TEST(VolantrixDoc, AdoptTracksResolvesStoredLinkBlocks)
{
    CVolantrixDoc source;
    std::vector<std::unique_ptr<CTrack>> tracks;
    tracks.push_back(TrackWithBlock(EventList(Tempo(0, 500000))));
    tracks.push_back(TrackWithBlock(EventList(MakeShort(EventType::Note, 0, 60, 100, 10))));
    // An empty third track receives the link, so the link and its source are on different tracks
    // and the source has index 1.
    tracks.push_back(std::make_unique<CTrack>());
    ASSERT_TRUE(source.AdoptTracks(tracks));
    POSITION sourceTrack = source.GetTrackList().FindIndex(1);
    CTrack* linkTrack = source.GetTrackList().GetTail();
    auto link = std::make_unique<CBlock>(&source);
    BlockRecord rec;
    rec.kind = BlockKind::Link;
    rec.start = 3840;
    rec.linkTrack = sourceTrack;
    rec.linkBlock = source.GetTrackList().GetAt(sourceTrack)->GetBlockList().GetHeadPosition();
    link->SetInfo(rec, FALSE);
    ASSERT_NE(linkTrack->InsertBlock(link), nullptr);

    Archive out;
    StoreObjectList(out, source.GetTrackList());
    std::vector<uint8_t> bytes = out.takeBytes();
    Archive in(bytes);
    OwnedPtrList<CTrack> loaded;
    LoadObjectList(in, loaded);
    // Bytes left over would mean that storing and loading disagree about the format.
    EXPECT_TRUE(in.atEnd());
    std::vector<std::unique_ptr<CTrack>> loadedTracks;
    // Taking the head each time keeps the track order, which matters because the loaded link knows
    // its source by index.
    while (!loaded.IsEmpty())
        loadedTracks.push_back(loaded.RemoveHead());
    EXPECT_EQ(loadedTracks[2]->GetFirstBlock()->GetLoadedLinkTrackIndex(), 1);

    CVolantrixDoc target;
    ASSERT_TRUE(target.AdoptTracks(loadedTracks));
    const CBlock* adoptedLink = target.GetTrackList().GetTail()->GetFirstBlock();
    ASSERT_TRUE(adoptedLink->IsLink());
    // The expected positions are looked up in target; those of source belong to another list.
    POSITION expectedTrack = target.GetTrackList().FindIndex(1);
    EXPECT_EQ(adoptedLink->GetInfo().linkTrack, expectedTrack);
    EXPECT_EQ(adoptedLink->GetInfo().linkBlock,
              target.GetTrackList().GetAt(expectedTrack)->GetBlockList().GetHeadPosition());
}

TEST(VolantrixDoc, TrackListPrimitivesAndRecordWalks)
{
    CVolantrixDoc doc;
    std::vector<std::unique_ptr<CTrack>> tracks;
    for (int i = 0; i < 3; ++i)
        tracks.push_back(TrackWithBlock(EventList(), 50 + i));
    ASSERT_TRUE(doc.AdoptTracks(tracks));

    auto extra = std::make_unique<CTrack>(&doc);
    TrackRecord rec;
    rec.name = "inserted";
    extra->SetInfo(rec, FALSE);
    POSITION second = doc.GetTrackList().FindIndex(1);
    // The list takes over the track on success, which is why extra is null afterwards. The
    // returned position stays usable as a handle for GetTrackIndex below.
    POSITION inserted = doc.InsertTrackBefore(second, extra);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(extra, nullptr);
    // Numbers follow the list order again: the inserted track becomes 1 and the two behind it
    // become 2 and 3.
    doc.RenumberTracks();

    std::vector<std::pair<LONG, std::string>> walked;
    POSITION iter = doc.GetTrackList().GetHeadPosition();
    TrackRecord out;
    // Each call reads the track at iter and moves iter on. Once past the last track it returns
    // false, and it does so again when called once more.
    while (doc.ReadNextTrackRecord(iter, out))
        walked.emplace_back(out.number, out.name);
    EXPECT_EQ(walked, (std::vector<std::pair<LONG, std::string>>{{0, ""}, {1, "inserted"}, {2, ""}, {3, ""}}));
    EXPECT_FALSE(doc.ReadNextTrackRecord(iter, out));

    iter = doc.GetTrackList().GetTailPosition();
    int count = 0;
    while (doc.ReadPrevTrackRecord(iter, out))
        ++count;
    // Three adopted tracks and the inserted one, counted from the tail back to the head.
    EXPECT_EQ(count, 4);

    int index = -1;
    ASSERT_TRUE(doc.GetTrackIndex(inserted, index));
    EXPECT_EQ(index, 1);
    // A null position and an empty pointer are refused with false or null, not followed.
    EXPECT_FALSE(doc.GetTrackIndex(nullptr, index));
    EXPECT_FALSE(doc.ReadTrackRecord(nullptr, out));
    std::unique_ptr<CTrack> none;
    EXPECT_EQ(doc.AppendTrack(none), nullptr);
}

// The document keeps port numbers of its own, which can differ from the application's once ports
// come and go. The last argument of Port is the device id that the number maps pair with a port
// number.
TEST(VolantrixDoc, PortMapsFollowTheApplication)
{
    FakeApp app;
    app.output.AddPort(Port(PortKind::Device, "Port0", 1, 1, 10)); // 1
    app.output.AddPort(Port(PortKind::Device, "Port1", 1, 1, 11)); // 2
    app.output.AddPort(Port(PortKind::Virtual, "Virtual", 1, 1)); // 3
    app.input.AddPort(Port(PortKind::Device, "In0", 1, 1, 20)); // 1
    app.input.AddPort(Port(PortKind::Device, "In1", 0, 1, 21)); // 2 not present
    CVolantrixDoc doc(&app);

    ASSERT_NE(doc.GetOutputPortMap(), nullptr);
    EXPECT_EQ(doc.GetOutputPortMap()->GetCount(), 3);
    // The output map leads from port number to device id and leaves out the virtual port 3. The
    // input map leads the other way and leaves out In1, which is not present.
    EXPECT_EQ(doc.GetOutputPortNumbers(), (std::map<UINT, LONG>{{1, 10}, {2, 11}}));
    EXPECT_EQ(doc.GetInputPortNumbers(), (std::map<LONG, UINT>{{20, 1}}));

    // A plug-in's port stays in the document's map across an update; a device
    // the application lost stays under its number but is no longer usable.
    doc.GetOutputPortMap()->AddPort(Port(PortKind::Virtual, "PlugOut", 1, 1));
    app.output.DeleteAll();
    // Port1 comes back as the application's number 1 with device id 12. The update matches it by
    // kind and name, so it keeps number 2 in the document and its id changes from 11 to 12.
    app.output.AddPort(Port(PortKind::Device, "Port1", 1, 1, 12));
    doc.UpdatePortMaps();
    EXPECT_FALSE(doc.GetOutputPortMap()->IsPortUsable(1, PortKind::Any));
    EXPECT_TRUE(doc.GetOutputPortMap()->IsPortUsable(2, PortKind::Device));
    EXPECT_TRUE(doc.GetOutputPortMap()->IsPortUsable(4, PortKind::Virtual));
    EXPECT_EQ(doc.GetOutputPortNumbers(), (std::map<UINT, LONG>{{2, 12}}));
    EXPECT_EQ(doc.GetFirstDevicePort(), 2u);

    app.output.AddPort(Port(PortKind::Virtual, "PLUGOUT", 1, 1));
    // No update follows the last AddPort, so PLUGOUT is 2 for the application while PlugOut is
    // still 4 in the document. FindOutputPort has to bridge the two by kind and name.
    const UINT appNumber = 2;
    EXPECT_EQ(doc.FindOutputPort(appNumber), 4u) << "same kind, name without regard to case";
    EXPECT_EQ(doc.FindOutputPort(1), 2u);
    // 0 is the answer for a number the application does not have.
    EXPECT_EQ(doc.FindOutputPort(9), 0u);
    // In1 is found although it is not present, so the lookup does not depend on the port being
    // usable.
    EXPECT_EQ(doc.FindInputPort(2), 2u);
}

// The byte at index 4 is the part and the byte at index 5 the parameter. For a parameter to be
// dropped, settings must be attached, the part must lie inside them, and its row must be enabled
// and name the same channel. For some parameters the voice name or the result decides as well.
TEST(VolantrixDoc, DroppedPartParametersOfEnabledChannels)
{
    CVolantrixDoc doc;
    FakeChannels channels;
    // Rows 2, 3 and 6 are usable and differ in voice and result. Rows 4 and 5 break one condition
    // each.
    channels.settings[2] = {2, 1, "Trumpet", 0};
    channels.settings[3] = {3, 1, "LargeStrings(Pop)", 1};
    channels.settings[4] = {4, 0, "Trumpet", 0}; // not enabled
    channels.settings[5] = {6, 1, "Trumpet", 0}; // channel does not match the part
    channels.settings[6] = {6, 1, "Guitar", 5};

    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        bool dropped;
    };
    // Several rows belong in pairs: 0x18 is dropped for Trumpet but not for the strings, 0x1A for
    // the strings but not for Guitar, and 0x23 while the result is 0 but not when it is 1. Part 16
    // is the first index past the sixteen rows, where reading a setting would throw.
    const Case cases[] = {
        {"mono/poly", {0x43, 0x10, 0x4C, 0x08, 2, 0x05, 0x01, 0xF7}, true},
        {"note shift", {0x43, 0x10, 0x4C, 0x08, 6, 0x0C, 0x40, 0xF7}, true},
        {"detune", {0x43, 0x10, 0x4C, 0x08, 6, 0x0D, 0x40, 0xF7}, true},
        {"0x67", {0x43, 0x10, 0x4C, 0x08, 6, 0x67, 0, 0xF7}, true},
        {"0x68 not listed", {0x43, 0x10, 0x4C, 0x08, 6, 0x68, 0, 0xF7}, false},
        {"0x69", {0x43, 0x10, 0x4C, 0x08, 6, 0x69, 0, 0xF7}, true},
        {"0x6C", {0x43, 0x10, 0x4C, 0x08, 6, 0x6C, 0, 0xF7}, true},
        {"0x6D not listed", {0x43, 0x10, 0x4C, 0x08, 6, 0x6D, 0, 0xF7}, false},
        {"0x18 trumpet", {0x43, 0x10, 0x4C, 0x08, 2, 0x18, 0, 0xF7}, true},
        {"0x18 strings", {0x43, 0x10, 0x4C, 0x08, 3, 0x18, 0, 0xF7}, false},
        {"0x1A strings", {0x43, 0x10, 0x4C, 0x08, 3, 0x1A, 0, 0xF7}, true},
        {"0x1A guitar", {0x43, 0x10, 0x4C, 0x08, 6, 0x1A, 0, 0xF7}, false},
        {"0x23 not yet converted", {0x43, 0x10, 0x4C, 0x08, 2, 0x23, 0, 0xF7}, true},
        {"0x23 converted", {0x43, 0x10, 0x4C, 0x08, 3, 0x23, 0, 0xF7}, false},
        {"other parameter", {0x43, 0x10, 0x4C, 0x08, 2, 0x01, 0, 0xF7}, false},
        {"channel not enabled", {0x43, 0x10, 0x4C, 0x08, 4, 0x05, 0, 0xF7}, false},
        {"setting of another channel", {0x43, 0x10, 0x4C, 0x08, 5, 0x05, 0, 0xF7}, false},
        {"part beyond the settings", {0x43, 0x10, 0x4C, 0x08, 16, 0x05, 0, 0xF7}, false},
        {"other model id", {0x43, 0x10, 0x4B, 0x08, 2, 0x05, 0, 0xF7}, false},
        {"too short", {0x43, 0x10, 0x4C, 0x08, 2}, false},
    };
    // c is a copy because SysEx needs writable bytes. The record points into that copy, which
    // lives until the end of the pass.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(doc.IsDroppedPartParameter(SysEx(c.bytes))) << "no settings, nothing dropped";
    }
    doc.SetChannelVoiceSettings(&channels);
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(doc.IsDroppedPartParameter(SysEx(c.bytes)), c.dropped);
    }

    std::vector<BYTE> bytes = {0x43, 0x10, 0x4C, 0x08, 2, 0x05, 0x01, 0xF7};
    // These are the bytes of the dropped mono/poly case, so the refusal below can only come from
    // the event type.
    SongEventRecord meta = SysEx(bytes);
    meta.type = EventType::Meta;
    EXPECT_FALSE(doc.IsDroppedPartParameter(meta));
}

TEST(VolantrixDoc, MessagesReachTheHandlerAndStayReadable)
{
    CVolantrixDoc doc;
    // The message is recorded even without a handler, as the two recent messages further down
    // show.
    EXPECT_EQ(doc.ShowMessage("first", MessageType::IconError, 0), 0) << "no handler answers 0";
    std::vector<std::string> shown;
    // shown is captured by reference and has to live as long as messages are sent. Returning the
    // sum proves that both numbers arrive: 0x30 + 2 = 0x32.
    doc.SetMessageHandler([&](const std::string& text, UINT type, UINT helpId) {
        shown.push_back(text);
        return int(type + helpId);
    });
    EXPECT_EQ(doc.ShowMessage("second", MessageType::IconWarning, 2), 0x32);
    EXPECT_EQ(shown, (std::vector<std::string>{"second"}));
    ASSERT_EQ(doc.GetRecentMessages().size(), 2u);
    EXPECT_EQ(doc.GetRecentMessages().front().text, "first");
    EXPECT_EQ(doc.GetRecentMessages().back().type, MessageType::IconWarning);
    EXPECT_EQ(doc.GetRecentMessages().back().helpId, 2u);

    // Five messages more than the limit, on top of the two before. The list stays at its limit by
    // losing the oldest, and the newest text ends in the limit plus 4 because i starts at 0.
    for (size_t i = 0; i < CVolantrixDoc::RecentMessageLimit + 5; ++i)
        doc.ShowMessage("m" + std::to_string(i), 0, 0);
    EXPECT_EQ(doc.GetRecentMessages().size(), CVolantrixDoc::RecentMessageLimit);
    EXPECT_EQ(doc.GetRecentMessages().back().text, "m" + std::to_string(CVolantrixDoc::RecentMessageLimit + 4));
    doc.ClearRecentMessages();
    EXPECT_TRUE(doc.GetRecentMessages().empty());
}

// Format 2 is ticks and format 1 is reference time. The first quarter note lasts 500000
// microseconds and the later ones 250000, so tick 960 is at 5000000 and tick 1920 at 5000000 +
// 2500000 = 7500000.
TEST(VolantrixDoc, TimeConversionsOfTheHostInterface)
{
    CVolantrixDoc doc;
    std::vector<std::unique_ptr<CTrack>> tracks;
    tracks.push_back(TrackWithBlock(EventList(Tempo(0, 500000), Tempo(960, 250000), TimeSignature(0, 4, 2))));
    ASSERT_TRUE(doc.AdoptTracks(tracks));

    struct Case {
        const char* name;
        LONGLONG time;
        DWORD format, option, targetFormat, targetOption;
        HRESULT status;
        LONGLONG result;
    };
    // Option 1 passes when both sides have the same format and option, and is an error in the rows
    // where they differ. From ticks, target format 3 yields reference time just as 1 does. Source
    // format 3 reports success and writes nothing.
    const Case cases[] = {
        {"same format copies", 1000, 2, 0, 2, 0, S_OK, 1000},
        {"same format with option 1 copies", 1000, 2, 1, 2, 1, S_OK, 1000},
        {"ticks to reference time", 1920, 2, 0, 1, 0, S_OK, 7500000},
        {"reference time to ticks", 7500000, 1, 0, 2, 0, S_OK, 1920},
        {"target format not consulted", 960, 2, 0, 3, 0, S_OK, 5000000},
        {"option 1", 1000, 2, 1, 1, 0, MP_E_TIMEOPTION, -1},
        {"target option 1", 1000, 2, 0, 1, 1, MP_E_TIMEOPTION, -1},
        {"option 2", 1000, 2, 2, 1, 0, MP_E_TIMEFORMAT, -1},
        {"format 4", 1000, 4, 0, 2, 0, MP_E_TIMEFORMAT, -1},
        {"target format 4", 1000, 2, 0, 4, 0, MP_E_TIMEFORMAT, -1},
        {"other source format leaves the result", 1000, 3, 0, 2, 0, S_OK, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to -1 anew for each row, so an expected -1 means that the call left it alone.
        LONGLONG result = -1;
        EXPECT_EQ(doc.TimeConvert(c.time, c.format, c.option, &result, c.targetFormat, c.targetOption), c.status);
        EXPECT_EQ(result, c.result);
    }
    EXPECT_EQ(doc.TimeConvert(0, 2, 0, nullptr, 1, 0), E_INVALIDARG);
    // HRESULT is signed and failure codes are negative, so the cast is needed to compare with the
    // hexadecimal form.
    EXPECT_EQ(static_cast<uint32_t>(MP_E_TIMEOPTION), 0x80041103u);

    LONG m = 0, b = 0, t = 0;
    // Measure and beat count from 1, the tick within the beat from 0. Tick 4800 is 3840 + 960 and
    // so falls on measure 2, beat 2.
    ASSERT_EQ(doc.TimeToMeas(0, 2, 0, &m, &b, &t), S_OK);
    EXPECT_EQ((std::array<LONG, 3>{m, b, t}), (std::array<LONG, 3>{1, 1, 0}));
    ASSERT_EQ(doc.TimeToMeas(4800, 2, 0, &m, &b, &t), S_OK);
    EXPECT_EQ((std::array<LONG, 3>{m, b, t}), (std::array<LONG, 3>{2, 2, 0}));
    ASSERT_EQ(doc.TimeToMeas(7500000, 1, 0, &m, &b, &t), S_OK);
    EXPECT_EQ((std::array<LONG, 3>{m, b, t}), (std::array<LONG, 3>{1, 3, 0}));
    EXPECT_EQ(doc.TimeToMeas(0, 2, 1, &m, &b, &t), MP_E_TIMEOPTION);
    // Format 3 is refused here with the option error, although TimeConvert answers S_OK for it.
    EXPECT_EQ(doc.TimeToMeas(0, 3, 0, &m, &b, &t), MP_E_TIMEOPTION);
    EXPECT_EQ(doc.TimeToMeas(0, 2, 0, &m, nullptr, &t), E_INVALIDARG);

    LONGLONG result = -1;
    ASSERT_EQ(doc.MeasToTime(1, 1, 0, &result, 2, 0), S_OK);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(doc.MeasToTime(1, 3, 0, &result, 1, 0), S_OK);
    EXPECT_EQ(result, 7500000);
    // Measure 0 lies one measure of 4/4 before the start. Widened without its sign, the 32-bit
    // value would read 4294963456.
    ASSERT_EQ(doc.MeasToTime(0, 1, 0, &result, 2, 0), S_OK);
    EXPECT_EQ(result, -3840) << "ticks are sign-extended";
    EXPECT_EQ(doc.MeasToTime(1, 1, 0, &result, 2, 1), MP_E_TIMEOPTION);
    EXPECT_EQ(doc.MeasToTime(1, 1, 0, nullptr, 2, 0), E_INVALIDARG);

    LONG base = 0;
    ASSERT_EQ(doc.GetTimeBase(2, &base), S_OK);
    EXPECT_EQ(base, 960);
    // Ticks have a time base of 960; asking for that of reference time is an error.
    EXPECT_EQ(doc.GetTimeBase(1, &base), MP_E_TIMEBASE);
    EXPECT_EQ(static_cast<uint32_t>(doc.GetTimeBase(1, &base)), 0x80041100u);
}

} // namespace
