#include "song/Block.h"

#include "platform/Archive.h"
#include "song/SongTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace songtest;

namespace {

// Each event carries its insertion number in data byte 0.
std::vector<std::pair<LONG, int>> TimesAndTags(const CBlock& block)
{
    std::vector<std::pair<LONG, int>> out;
    for (const CSongEvent* e : block.GetEventList())
        out.emplace_back(e->GetTime(), e->GetDataByte(0));
    return out;
}

TEST(Block, InsertKeepsTimeOrderAndEqualTimesInInsertionOrder)
{
    CBlock block;
    const LONG times[] = {100, 50, 100, 0, 100, 200, 50};
    int tag = 1;
    for (LONG t : times)
        Insert(block, MakeShort(EventType::ControlChange, t, BYTE(tag++)));
    const std::vector<std::pair<LONG, int>> expected = {{0, 4},   {50, 2},  {50, 7}, {100, 1},
                                                        {100, 3}, {100, 5}, {200, 6}};
    EXPECT_EQ(TimesAndTags(block), expected);
}

TEST(Block, LinkBlockRefusesEventsAndLeavesThemWithTheCaller)
{
    CBlock block;
    BlockRecord rec;
    rec.kind = BlockKind::Link;
    block.SetInfo(rec, FALSE);
    auto event = MakeShort(EventType::Note, 10, 60, 100, 20);
    EXPECT_EQ(block.InsertEvent(event), nullptr);
    EXPECT_TRUE(block.GetEventList().IsEmpty());
    ASSERT_NE(event, nullptr) << "the refused event stays with the caller";
    EXPECT_EQ(event->GetTime(), 10);
}

TEST(Block, EndTimeCoversNotesAndCompoundNotes)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<DWORD, LONG, LONG>> events; // type, time, length
        LONG end;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"note at 100 of 50", {{EventType::Note, 100, 50}}, 150},
        {"controller after the note", {{EventType::Note, 100, 50}, {EventType::ControlChange, 400, 0}}, 400},
        {"long early note", {{EventType::Note, 0, 1000}, {EventType::Note, 500, 10}}, 1000},
        {"note off length ignored", {{EventType::NoteOff, 10, 500}}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBlock block;
        for (auto [type, time, length] : c.events)
            Insert(block, MakeShort(type, time, 60, 100, length));
        EXPECT_EQ(block.GetEndTime(), c.end);
    }

    CBlock block;
    // Compound note: note bytes 1-3, length 700 in bytes 4-7, then SysEx data.
    Insert(block, MakeData(EventType::CompoundNote, 20, {0, 60, 100, 64, 0xBC, 0x02, 0, 0, 0x43, 0xF7}));
    EXPECT_EQ(block.GetEndTime(), 720);
}

TEST(Block, RemoveHandsTheEventBackAndSetInfoKeepsColourUnlessAsked)
{
    CBlock block;
    POSITION first = Insert(block, MakeShort(EventType::Note, 0, 60));
    Insert(block, MakeShort(EventType::Note, 10, 62));
    std::unique_ptr<CSongEvent> removed = block.RemoveEvent(first);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetDataByte(0), 60);
    EXPECT_EQ(block.GetEventList().GetCount(), 1);
    EXPECT_EQ(block.RemoveEvent(nullptr), nullptr);

    BlockRecord rec;
    rec.name = "Verse";
    rec.start = 960;
    rec.end = 1920;
    rec.colour = 0x123456;
    block.SetInfo(rec, FALSE);
    EXPECT_EQ(block.GetInfo().name, "Verse");
    EXPECT_EQ(block.GetInfo().start, 960);
    EXPECT_EQ(block.GetInfo().colour, DefaultBlockColour);
    block.SetInfo(rec, TRUE);
    EXPECT_EQ(block.GetInfo().colour, 0x123456u);

    block.DeleteAllEvents();
    EXPECT_TRUE(block.GetEventList().IsEmpty());
}

// An event kind made from the song event, of the same size, whose
// destructor has to run when its block lets it go.
int g_counted = 0;
struct CountedEvent : CSongEvent {
    ~CountedEvent() override { ++g_counted; }
};
static_assert(sizeof(CountedEvent) == sizeof(CSongEvent));

// Emptying a block frees events without a data block in bulk: the events
// that own something (a data block, a name) or are of another kind still
// have their destructors run (a leak shows under the sanitizer).
TEST(Block, EmptyingFreesEveryKindOfEvent)
{
    g_counted = 0;
    {
        CBlock block;
        for (int i = 0; i < 200; ++i) {
            Insert(block, MakeShort(EventType::Note, i, 60, 100, 10));
            if (i % 10 == 0) {
                Insert(block, MakeMeta(i, {0x01, 'a', 'b'}));
                Insert(block, std::make_unique<CountedEvent>());
            }
        }
        Insert(block, NamedItemAt(0, u"item", 1, 2));
        auto last = std::make_unique<CountedEvent>(); // the list's tail
        last->SetTime(1000);
        Insert(block, std::move(last));
        block.DeleteAllEvents();
        EXPECT_EQ(g_counted, 21);
        EXPECT_EQ(block.GetEventList().GetCount(), 0);
        Insert(block, std::make_unique<CountedEvent>());
        Insert(block, MakeShort(EventType::ControlChange, 5, 7, 100));
    }
    EXPECT_EQ(g_counted, 22); // with the block
}

// A long list of MIDI messages made one after the other by a reader goes
// back a slab at a time; messages that came to own a data block or a name
// after they were made, and events of other kinds among them, are still
// freed one by one (a leak or a missed destructor shows under the
// sanitizer and in the count).
TEST(Block, EmptyingALongListOfMadeMessagesFreesWhatTheyCameToOwn)
{
    g_counted = 0;
    CBlock block;
    OwnedPtrList<CSongEvent>& list = block.GetEventList();
    {
        CSongEvent::MessageMaker maker;
        const int count = 3000;
        list.AppendEach(count, [&](int i, std::unique_ptr<CSongEvent>& event) {
            if (i == 1500)
                event = std::make_unique<CountedEvent>();
            else {
                maker.Ready(size_t(count - i));
                event = maker.MakeReady(i, EventType::Note, 0, 60, 100, 64, 10);
            }
            return true;
        });
    }
    ASSERT_EQ(list.GetCount(), 3000);
    POSITION pos = list.FindIndex(100);
    ASSERT_TRUE(list.GetAt(pos)->SetData(MakeData(EventType::SysEx, 100, {0x43, 0x10, 0xF7})->GetRecord()));
    pos = list.FindIndex(2000);
    ASSERT_TRUE(list.GetAt(pos)->SetData(NamedItemAt(2000, u"item", 1, 2)->GetRecord()));
    ASSERT_TRUE(list.GetAt(list.FindIndex(2500))->AllocData(16));
    EXPECT_EQ(list.GetAt(list.FindIndex(2999))->GetTime(), 2999);
    EXPECT_EQ(list.GetAt(list.FindIndex(100))->GetSize(), 3u);
    block.DeleteAllEvents();
    EXPECT_EQ(g_counted, 1);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(BlockArchive, BlockRoundTripsWithItsEvents)
{
    CBlock source;
    BlockRecord rec;
    rec.start = 1920;
    rec.end = 3840;
    rec.flag = 1;
    rec.name = "Block3";
    rec.colour = 0xABCDEF;
    source.SetInfo(rec, TRUE);
    Insert(source, MakeShort(EventType::Note, 0, 60, 100, 480));
    Insert(source, MakeData(EventType::SysEx, 10, {0x43, 0x10, 0xF7}));
    Insert(source, MakeShort(EventType::PitchBend, 20, 0, 64));

    Archive out;
    source.Serialize(out);
    std::vector<uint8_t> bytes = out.takeBytes();

    Archive in(bytes);
    CBlock loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(loaded.GetInfo().kind, BlockKind::Ordinary);
    EXPECT_EQ(loaded.GetInfo().start, 1920);
    EXPECT_EQ(loaded.GetInfo().end, 3840);
    EXPECT_EQ(loaded.GetInfo().flag, 1u);
    EXPECT_EQ(loaded.GetInfo().name, "Block3");
    EXPECT_EQ(loaded.GetInfo().colour, 0xABCDEFu);
    ASSERT_EQ(loaded.GetEventList().GetCount(), 3);
    const CSongEvent* sysEx = loaded.GetEventList().GetAt(loaded.GetEventList().FindIndex(1));
    EXPECT_EQ(sysEx->GetType(), EventType::SysEx);
    EXPECT_EQ(std::vector<BYTE>(sysEx->GetBlock(), sysEx->GetBlock() + sysEx->GetSize()),
              (std::vector<BYTE>{0x43, 0x10, 0xF7}));
    EXPECT_EQ(loaded.GetEventList().GetHead()->GetLength(), 480);
    EXPECT_EQ(loaded.GetLoadedLinkTrackIndex(), -1);
}

TEST(BlockArchive, RefusesAnotherClassInTheEventList)
{
    Archive out;
    out << DWORD(BlockKind::Ordinary) << LONG(0) << LONG(960) << DWORD(0) << LONG(0) << LONG(0);
    out.WriteString("B");
    out << DWORD(0);
    out.WriteCount(1);
    out.WriteObjectHeader("CTrack", 1);
    std::vector<uint8_t> bytes = out.takeBytes();
    Archive in(bytes);
    CBlock loaded;
    EXPECT_THROW(loaded.Serialize(in), ArchiveError);
}

} // namespace

namespace {

TEST(BlockNamedItem, LocatesTheItemAtTheStartAndTheNextEventDue)
{
    CBlock block; // no document: no tempo map, so the play position is the in-point
    BlockRecord rec;
    rec.start = 1920;
    rec.end = 9600;
    block.SetInfo(rec, FALSE);
    Insert(block, MakeShort(EventType::ControlChange, 0, 7, 100));
    const POSITION item = Insert(block, NamedItemAt(0, u"Take 1", 1000, 250000));
    Insert(block, NamedItemAt(0, u"Take 2", 5, 6));
    Insert(block, MakeShort(EventType::Note, 480, 60, 100, 240));
    const POSITION due = Insert(block, MakeShort(EventType::Note, 960, 62, 100, 240));

    block.LocateNamedItem(1920 + 700);
    const CBlock::NamedItemCache& cache = block.GetNamedItemCache();
    EXPECT_EQ(cache.item, item) << "the first item at time 0 wins";
    EXPECT_EQ(cache.name, u"Take 1");
    EXPECT_EQ(cache.first, 1000);
    EXPECT_EQ(cache.second, 250000);
    EXPECT_EQ(cache.nextEvent, due);
    // Inside the item the cached position holds.
    EXPECT_EQ(block.NamedItemPlayPosition(2000, 500000), 1000);
}

TEST(BlockNamedItem, OutsideTheItemThePositionFollowsTheTempo)
{
    CBlock block;
    BlockRecord rec;
    rec.start = 960;
    block.SetInfo(rec, FALSE);
    block.LocateNamedItem(0); // no item: the cache is empty
    EXPECT_EQ(block.GetNamedItemCache().item, nullptr);
    // (start - tick) x tempo x 10 / 960 from the in-point 0; the cached 0
    // lies inside [0, 0], so it holds.
    EXPECT_EQ(block.NamedItemPlayPosition(0, 500000), 0);
    Insert(block, NamedItemAt(0, u"Clip", 100, 50)); // an empty span: never inside
    block.LocateNamedItem(960);
    EXPECT_EQ(block.NamedItemPlayPosition(0, 500000), 100 + 960LL * 500000 * 10 / 960);
}

TEST(BlockNamedItem, ALinkBlockHasNoItem)
{
    CBlock block;
    BlockRecord rec;
    rec.kind = BlockKind::Link;
    block.SetInfo(rec, FALSE);
    block.LocateNamedItem(0);
    EXPECT_EQ(block.GetNamedItemCache().item, nullptr);
    EXPECT_EQ(block.GetNamedItemCache().nextEvent, nullptr);
}

} // namespace
