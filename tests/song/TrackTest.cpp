/*
 * Tests how a track orders and releases its blocks, which fields SetInfo copies, and what a track
 * writes to an archive. Tracks are filled through SetInfo and InsertBlock, stored to bytes, and
 * either loaded into a second track or inspected at a fixed offset. What is stored as the port
 * depends on the track's kind and on the output port map of the document it was made with. The
 * last test covers lists of stored objects.
 */
#include "song/Track.h"

#include "platform/Archive.h"
#include "song/ObjectListArchive.h"
#include "song/SongTestHelpers.h"
#include "song/TempList.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace songtest;

namespace {

// Blocks are 960 ticks long; the name serves to recognise them after sorting.
std::unique_ptr<CBlock> BlockAt(LONG start, const char* name)
{
    auto block = std::make_unique<CBlock>();
    BlockRecord rec;
    rec.start = start;
    rec.end = start + 960;
    rec.name = name;
    block->SetInfo(rec, FALSE);
    return block;
}

std::vector<std::string> BlockNames(const CTrack& track)
{
    std::vector<std::string> names;
    for (const CBlock* b : track.GetBlockList())
        names.push_back(b->GetInfo().name);
    return names;
}

std::vector<uint8_t> StoreTrack(CTrack& track)
{
    Archive out;
    track.Serialize(out);
    return out.takeBytes();
}

// Reads the port straight from the stored bytes, where it follows the first four-byte field. This
// shows what was written without passing through the loading code.
LONG StoredPort(const std::vector<uint8_t>& bytes)
{
    LONG port = 0;
    std::memcpy(&port, bytes.data() + 4, 4);
    return port;
}

TEST(Track, BlocksStayInStartOrderWithEqualStartsInInsertionOrder)
{
    CTrack track;
    // The first element spells out std::pair so that the type of the whole list can be deduced.
    // The equal starts matter: "e" arrives last but goes behind "b" at 0 and ahead of "a" at 960.
    for (auto [start, name] : {std::pair{960, "a"}, {0, "b"}, {960, "c"}, {3840, "d"}, {0, "e"}}) {
        auto block = BlockAt(start, name);
        EXPECT_NE(track.InsertBlock(block), nullptr);
    }
    EXPECT_EQ(BlockNames(track), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    EXPECT_EQ(track.GetFirstBlock()->GetInfo().name, "b");

    // RemoveBlock unlinks the block and gives ownership back to the caller, so its name can still
    // be read. A null position gives null.
    std::unique_ptr<CBlock> removed = track.RemoveBlock(track.GetBlockList().GetHeadPosition());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetInfo().name, "b");
    EXPECT_EQ(track.RemoveBlock(nullptr), nullptr);
    track.DeleteAllBlocks();
    EXPECT_TRUE(track.GetBlockList().IsEmpty());
}

TEST(Track, SetInfoCopiesLaterFieldsOnlyWhenFull)
{
    CTrack track;
    TrackRecord rec;
    rec.kind = TrackKind::Other;
    rec.port = 3;
    rec.channel = 5;
    rec.transpose = -2;
    rec.mute = 1;
    rec.number = 7;
    rec.name = "Lead";
    // Differs from the 1 that a new track holds, so the check after the first SetInfo can tell a
    // skipped field from a copied one.
    rec.melodic = 0;
    rec.text = "second";
    rec.code = 42;
    track.SetInfo(rec, FALSE);
    EXPECT_EQ(track.GetInfo().kind, TrackKind::Other);
    EXPECT_EQ(track.GetInfo().port, 3);
    EXPECT_EQ(track.GetInfo().transpose, -2);
    EXPECT_EQ(track.GetInfo().mute, 1);
    EXPECT_EQ(track.GetInfo().number, 7);
    EXPECT_EQ(track.GetInfo().name, "Lead");
    EXPECT_EQ(track.GetInfo().melodic, 1);
    EXPECT_EQ(track.GetInfo().text, "");
    EXPECT_EQ(track.GetInfo().code, DefaultTrackCode);

    // With TRUE the fields that the first call left alone, melodic, text and code, are taken as
    // well.
    track.SetInfo(rec, TRUE);
    EXPECT_EQ(track.GetInfo().melodic, 0);
    EXPECT_EQ(track.GetInfo().text, "second");
    EXPECT_EQ(track.GetInfo().code, 42);
}

TEST(TrackArchive, TrackRoundTripsEveryFieldAndItsBlocks)
{
    CTrack source;
    TrackRecord rec;
    rec.kind = TrackKind::Other; // keeps its port whatever the maps hold
    rec.port = 2;
    rec.channel = 9;
    rec.reserved = 0;
    rec.transpose = 12;
    rec.flag = 1;
    rec.mute = 1;
    rec.number = 4;
    rec.name = "Drums";
    rec.melodic = 0;
    // Only the last element of this array is set, as with bytes and spare4 below, so a copy that
    // stops early is noticed.
    rec.spare1[4] = 5;
    rec.text = "text";
    rec.spare2 = 6;
    rec.bytes[15] = 0x7F;
    rec.code = 0x100;
    rec.spare3 = 8;
    rec.spare4[3] = 9;
    // TRUE is needed here, or melodic and the fields after it would be stored with their defaults.
    source.SetInfo(rec, TRUE);
    auto block = BlockAt(0, "Block0");
    Insert(*block, MakeShort(EventType::Note, 0, 36, 100, 240));
    ASSERT_NE(source.InsertBlock(block), nullptr);

    std::vector<uint8_t> bytes = StoreTrack(source);
    Archive in(bytes);
    CTrack loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.atEnd());
    const TrackRecord& got = loaded.GetInfo();
    EXPECT_EQ(got.kind, TrackKind::Other);
    EXPECT_EQ(got.port, 2);
    EXPECT_EQ(got.channel, 9);
    EXPECT_EQ(got.transpose, 12);
    EXPECT_EQ(got.flag, 1);
    EXPECT_EQ(got.mute, 1);
    EXPECT_EQ(got.number, 4);
    EXPECT_EQ(got.name, "Drums");
    EXPECT_EQ(got.melodic, 0);
    EXPECT_EQ(got.spare1[4], 5);
    EXPECT_EQ(got.text, "text");
    EXPECT_EQ(got.spare2, 6);
    EXPECT_EQ(got.bytes[15], 0x7F);
    EXPECT_EQ(got.code, 0x100);
    EXPECT_EQ(got.spare3, 8);
    EXPECT_EQ(got.spare4[3], 9);
    ASSERT_EQ(loaded.GetBlockList().GetCount(), 1);
    // The note's length shows that the events inside the block were loaded too, not just the block
    // itself.
    EXPECT_EQ(loaded.GetFirstBlock()->GetEventList().GetHead()->GetLength(), 240);
}

TEST(TrackArchive, MidiTrackStoresPortZeroUnlessThePortIsUsable)
{
    CVolantrixDoc doc;
    CMidiPortMap& ports = *doc.GetOutputPortMap();
    // AddPort returns numbers counted from 1, which leaves 0 free to mean no port. The last two
    // ports each lack one condition: port 3 is not selected and port 4 is not present.
    ASSERT_EQ(ports.AddPort(Port(PortKind::Device, "Port0", 1, 1)), 1);
    ASSERT_EQ(ports.AddPort(Port(PortKind::Virtual, "Plug", 1, 1)), 2);
    ASSERT_EQ(ports.AddPort(Port(PortKind::Device, "Port1", 1, 0)), 3);
    ASSERT_EQ(ports.AddPort(Port(PortKind::Device, "Port2", 0, 1)), 4);

    struct Case {
        const char* name;
        bool bound;
        LONG kind;
        LONG port;
        LONG stored;
    };
    // A MIDI track needs a port that exists, is present and is selected; otherwise 0 is stored.
    // Numbers outside the map, such as 9 and -1, must be handled without a lookup failure, and
    // without a document there is no map to ask. Other kinds store their number unchecked.
    const Case cases[] = {
        {"usable device port", true, TrackKind::Midi, 1, 1},
        {"usable virtual port", true, TrackKind::Midi, 2, 2},
        {"port not selected", true, TrackKind::Midi, 3, 0},
        {"port not present", true, TrackKind::Midi, 4, 0},
        {"no such port", true, TrackKind::Midi, 9, 0},
        {"negative port", true, TrackKind::Midi, -1, 0},
        {"no document", false, TrackKind::Midi, 1, 0},
        {"other kind keeps its port", true, TrackKind::Other, 9, 9},
        {"other kind without document", false, TrackKind::Other, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTrack track(c.bound ? &doc : nullptr);
        TrackRecord rec;
        rec.kind = c.kind;
        rec.port = c.port;
        track.SetInfo(rec, FALSE);
        EXPECT_EQ(StoredPort(StoreTrack(track)), c.stored);
        // The 0 goes into the archive only. The track keeps its number in memory, so saving has no
        // side effect on it.
        EXPECT_EQ(track.GetInfo().port, c.port) << "storing leaves the track unchanged";
    }
}

TEST(TrackArchive, TempListStoresAndLoadsTaggedObjects)
{
    CTempList<CSongEvent> source;
    // One event without a block and one with a block, so the second is read correctly only if the
    // first was consumed to its exact end.
    source.AddTail(MakeShort(EventType::Note, 0, 60, 100, 10));
    source.AddTail(MakeMeta(5, {0x01, 'x'}));
    Archive out;
    source.Serialize(out);
    std::vector<uint8_t> bytes = out.takeBytes();

    Archive in(bytes);
    CTempList<CSongEvent> loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetTail()->GetType(), EventType::Meta);

    // A stored null element is refused.
    Archive nulls;
    // Writes by hand what a list of one null element would look like: the count 1, then the null
    // object.
    nulls.WriteCount(1);
    nulls.WriteNullObject();
    std::vector<uint8_t> nullBytes = nulls.takeBytes();
    Archive nullIn(nullBytes);
    CTempList<CSongEvent> none;
    EXPECT_THROW(none.Serialize(nullIn), ArchiveError);
}

} // namespace
