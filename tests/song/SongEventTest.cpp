/*
 * Checks the plain helpers that classify and decode event records, and CSongEvent as the owner of
 * a record's data. The tests fill a SongEventRecord, pass it to a helper or to SetData, and read
 * the result back through Record, GetRecord or the single getters. A record only borrows its block
 * from a local buffer while an event keeps a copy, so pointers are compared as well as bytes. The
 * archive tests store one event, load another from the bytes, and rely on fixed offsets in the
 * stored layout.
 */
#include "song/SongEvent.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The record borrows the vector's storage: the vector must outlive it and must not be resized
// while it is in use. Taking a non-const reference keeps temporaries from being passed.
SongEventRecord MetaRecord(std::vector<BYTE>& bytes, LONG time = 0)
{
    SongEventRecord rec;
    rec.time = time;
    rec.type = EventType::Meta;
    rec.size = static_cast<DWORD>(bytes.size());
    rec.block = bytes.data();
    return rec;
}

// A default-made Archive stores, and one made from bytes loads. Serialize serves both directions,
// which is why the event is not const here.
std::vector<uint8_t> StoreEvent(CSongEvent& event)
{
    Archive out;
    event.Serialize(out);
    return out.takeBytes();
}

TEST(SongEventTypes, StatusAndTypeMapBothWays)
{
    struct Case {
        BYTE status;
        DWORD type;
    };
    // Channel statuses are matched by their high nibble, so 0x90 and 0x9F both give Note. The two
    // mappings are not inverses at the top: 0xFF gives Other here, although Meta gives 0xFF in the
    // table below.
    const Case cases[] = {
        {0x85, EventType::NoteOff},        {0x90, EventType::Note},          {0x9F, EventType::Note},
        {0xA3, EventType::KeyPressure},    {0xB0, EventType::ControlChange}, {0xC1, EventType::ProgramChange},
        {0xD2, EventType::ChannelPressure}, {0xEF, EventType::PitchBend},    {0xF0, EventType::SysEx},
        {0xF7, EventType::SysExEscape},    {0xF8, EventType::Other},         {0xFF, EventType::Other},
        {0xF1, EventType::Other},          {0x7F, EventType::Other},         {0x00, EventType::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.status));
        EXPECT_EQ(StatusToType(c.status), c.type);
    }

    struct Back {
        DWORD type;
        BYTE status;
    };
    // Channel kinds come back with channel bits 0, as in 0x90 for Note. Types with no status byte
    // of their own, and the unknown value 0x1000, give 0.
    const Back backs[] = {
        {EventType::NoteOff, 0x80},  {EventType::Note, 0x90},          {EventType::PitchBend, 0xE0},
        {EventType::SysEx, 0xF0},    {EventType::SysExEscape, 0xF7},   {EventType::Meta, 0xFF},
        {EventType::DataOther, 0},   {EventType::CompoundNote, 0},     {EventType::NamedItem, 0},
        {EventType::Other, 0},       {EventType::BankProgram, 0},      {0x1000, 0},
    };
    for (const auto& b : backs) {
        SCOPED_TRACE(b.type);
        EXPECT_EQ(TypeToStatus(b.type), b.status);
    }
}

TEST(SongEventTypes, MetaOfTypeChecksTheExpectedSize)
{
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        BYTE metaType;
        bool match;
    };
    // Sizes count the leading meta type byte: a tempo is 1 + 3 = 4 bytes and a time signature 1 +
    // 4 = 5. Text has no fixed size, so one byte is enough. The 0x80 row shows that equal bytes do
    // not match once the type is above 0x7F.
    const Case cases[] = {
        {"tempo of 4 bytes", {0x51, 0x07, 0xA1, 0x20}, 0x51, true},
        {"tempo of 5 bytes", {0x51, 0x07, 0xA1, 0x20, 0x00}, 0x51, false},
        {"time signature of 5", {0x58, 4, 2, 24, 8}, 0x58, true},
        {"time signature of 4", {0x58, 4, 2, 24}, 0x58, false},
        {"key signature of 3", {0x59, 0xFE, 1}, 0x59, true},
        {"key signature of 2", {0x59, 0xFE}, 0x59, false},
        {"SMPTE offset of 6", {0x54, 1, 2, 3, 4, 5}, 0x54, true},
        {"SMPTE offset of 5", {0x54, 1, 2, 3, 4}, 0x54, false},
        {"end of track of 1", {0x2F}, 0x2F, true},
        {"text of 1", {0x01}, 0x01, true},
        {"text of many", {0x01, 'a', 'b', 'c'}, 0x01, true},
        {"other first byte", {0x02, 'a'}, 0x01, false},
        {"type 0x80 never", {0x80}, 0x80, false},
    };
    // Copied by value because the table is const and MetaRecord needs a vector it can take a
    // writable pointer from.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsMetaOfType(MetaRecord(c.bytes), c.metaType), c.match);
    }

    std::vector<BYTE> tempo = {0x51, 0x07, 0xA1, 0x20};
    // The bytes form a valid tempo, so only the record's type can cause the refusal. The next
    // record keeps the right type and a valid pointer but has size 0, where the first byte must
    // not be read as a meta type.
    SongEventRecord sysEx = MetaRecord(tempo);
    sysEx.type = EventType::SysEx;
    EXPECT_FALSE(IsMetaOfType(sysEx, 0x51));
    SongEventRecord empty = MetaRecord(tempo);
    empty.size = 0;
    EXPECT_FALSE(IsMetaOfType(empty, 0x51));
}

TEST(SongEventTypes, OwnSequencerSpecificKindsAndValues)
{
    // The fourth byte is the kind. Kind 0 carries five bytes of seven bits each, kind 3 a
    // four-byte value starting at byte 8, and the last two vectors fail on a different second byte
    // and on being too short to hold a kind.
    std::vector<BYTE> kind0 = {0x7F, 0x43, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x7F};
    std::vector<BYTE> kind1 = {0x7F, 0x43, 0x00, 0x01, 0x02};
    std::vector<BYTE> kind3 = {0x7F, 0x43, 0x00, 0x03, 0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78};
    std::vector<BYTE> otherMaker = {0x7F, 0x41, 0x00, 0x01, 0x02};
    std::vector<BYTE> tooShort = {0x7F, 0x43};

    EXPECT_TRUE(IsOwnSeqSpecific(MetaRecord(kind0)));
    EXPECT_TRUE(IsOwnSeqSpecific(MetaRecord(kind1)));
    EXPECT_FALSE(IsOwnSeqSpecific(MetaRecord(otherMaker)));
    EXPECT_FALSE(IsOwnSeqSpecific(MetaRecord(tooShort)));

    EXPECT_TRUE(IsOwnSeqSpecificOfKind(MetaRecord(kind0), 0));
    EXPECT_FALSE(IsOwnSeqSpecificOfKind(MetaRecord(kind0), 1));
    EXPECT_TRUE(IsOwnSeqSpecificOfKind(MetaRecord(kind1), 1));
    EXPECT_TRUE(IsOwnSeqSpecificOfKind(MetaRecord(kind3), 3));
    EXPECT_FALSE(IsOwnSeqSpecificOfKind(MetaRecord(kind3), 4));
    EXPECT_FALSE(IsOwnSeqSpecificOfKind(MetaRecord(kind3), -1));

    // The value is read most significant byte first: 0x12, 0x34, 0x56, 0x78 give 0x12345678. Kind
    // 1 has no such value and is refused.
    DWORD value = 0;
    EXPECT_TRUE(GetOwnSeqSpecificValue(MetaRecord(kind3), value));
    EXPECT_EQ(value, 0x12345678u);
    EXPECT_FALSE(GetOwnSeqSpecificValue(MetaRecord(kind1), value));

    // Five groups of seven bits make 35 bits, too many for a DWORD. The bytes 1, 2, 3, 4, 0x7F are
    // joined from the top down and give 272679551. The output pointer may be left out when only
    // the check is wanted.
    ULONGLONG packed = 0;
    EXPECT_TRUE(GetOwnSeqSpecific35(MetaRecord(kind0), &packed));
    EXPECT_EQ(packed, (1ull << 28) | (2ull << 21) | (3ull << 14) | (4ull << 7) | 0x7Full);
    EXPECT_TRUE(GetOwnSeqSpecific35(MetaRecord(kind0)));
    EXPECT_FALSE(GetOwnSeqSpecific35(MetaRecord(kind3)));
}

TEST(SongEventTypes, CompoundNoteSplitsIntoNoteAndSysEx)
{
    // Layout of a compound block: a 0 byte, three note data bytes, a four-byte length with the low
    // byte first, then the SysEx bytes. 0xE0, 0x01, 0, 0 is 0x1E0 = 480, and 11 - 8 leaves 3 bytes
    // for the SysEx.
    std::vector<BYTE> bytes = {0x00, 60, 100, 70, 0xE0, 0x01, 0, 0, 0x43, 0x10, 0xF7};
    SongEventRecord compound;
    compound.time = 1234;
    compound.type = EventType::CompoundNote;
    compound.channel = 3;
    compound.size = static_cast<DWORD>(bytes.size());
    compound.block = bytes.data();
    // The length comes out of the block; the record's own length field is not set by this test.
    EXPECT_EQ(GetEventLength(compound), 480);

    SongEventRecord note, sysEx;
    // Fatal on failure because the lines below dereference the outputs. Both halves take the
    // compound's time, while the note carries its length in the field and has no block.
    ASSERT_TRUE(SplitCompoundNote(compound, note, sysEx));
    EXPECT_EQ(note.type, EventType::Note);
    EXPECT_EQ(note.time, 1234);
    EXPECT_EQ(note.data[0], 60);
    EXPECT_EQ(note.data[1], 100);
    EXPECT_EQ(note.data[2], 70);
    EXPECT_EQ(note.length, 480);
    EXPECT_EQ(note.block, nullptr);
    EXPECT_EQ(sysEx.type, EventType::SysEx);
    EXPECT_EQ(sysEx.time, 1234);
    ASSERT_EQ(sysEx.size, 3u);
    EXPECT_EQ(std::vector<BYTE>(sysEx.block, sysEx.block + 3), (std::vector<BYTE>{0x43, 0x10, 0xF7}));

    // Exactly 8 bytes, or a first byte other than 0, is not a compound note.
    compound.size = 8;
    EXPECT_FALSE(SplitCompoundNote(compound, note, sysEx));
    compound.size = static_cast<DWORD>(bytes.size());
    bytes[0] = 1;
    EXPECT_FALSE(SplitCompoundNote(compound, note, sysEx));
    compound.type = EventType::Note;
    EXPECT_FALSE(SplitCompoundNote(compound, note, sysEx));
}

TEST(SongEvent, SetDataCopiesShortKindsWithoutBlock)
{
    // The event first gets a block, so that the note stored next must also drop what was there
    // before, not merely leave an empty event empty.
    CSongEvent event;
    std::vector<BYTE> meta = {0x01, 'x'};
    ASSERT_TRUE(event.SetData(MetaRecord(meta, 5)));
    ASSERT_NE(event.GetBlock(), nullptr);

    SongEventRecord note;
    note.time = 100;
    note.type = EventType::Note;
    note.channel = 2;
    note.data[0] = 60;
    note.data[1] = 90;
    note.length = 50;
    note.tailWord1 = 7;
    // A foreign pointer in a short record must not become the event's.
    note.size = 2;
    note.block = meta.data();
    ASSERT_TRUE(event.SetData(note));
    // For a short kind the size and block of the incoming record are ignored: size 2 with a valid
    // pointer comes back as 0 and null. The channel, data and length are copied.
    const SongEventRecord got = event.GetRecord();
    EXPECT_EQ(got.time, 100);
    EXPECT_EQ(got.type, EventType::Note);
    EXPECT_EQ(got.channel, 2u);
    EXPECT_EQ(got.data[1], 90);
    EXPECT_EQ(got.length, 50);
    EXPECT_EQ(got.size, 0u);
    EXPECT_EQ(got.block, nullptr);
    EXPECT_EQ(got.tailWord1, -1) << "the tail is copied only on request";
    EXPECT_EQ(event.GetLength(), 50);

    ASSERT_TRUE(event.SetData(note, TRUE));
    EXPECT_EQ(event.GetRecord().tailWord1, 7);
}

TEST(SongEvent, SetDataCopiesDataBlocksAndRefusesUnknownTypes)
{
    CSongEvent event;
    std::vector<BYTE> sysEx = {0x43, 0x10, 0x4C, 0xF7};
    SongEventRecord rec;
    rec.time = 9;
    rec.type = EventType::SysEx;
    rec.channel = 0;
    rec.size = 4;
    rec.block = sysEx.data();
    ASSERT_TRUE(event.SetData(rec));
    ASSERT_NE(event.GetBlock(), sysEx.data()) << "the event owns a copy";
    EXPECT_EQ(std::vector<BYTE>(event.GetBlock(), event.GetBlock() + 4), sysEx);
    EXPECT_EQ(event.GetTime(), 9);
    EXPECT_EQ(event.GetLength(), 0);

    // Replacing the block by a record that points into the event's own block.
    SongEventRecord self = event.GetRecord();
    self.block += 1;
    self.size = 2;
    ASSERT_TRUE(event.SetData(self));
    EXPECT_EQ(std::vector<BYTE>(event.GetBlock(), event.GetBlock() + 2), (std::vector<BYTE>{0x10, 0x4C}));

    // A refused type does not leave the old content in place: the block held from the step above
    // is gone after the first pass, and the size is 0. Callers cannot count on a failed SetData to
    // keep the event as it was.
    for (DWORD bad : {DWORD(0), DWORD(0x1000), DWORD(0x3), DWORD(0x400000)}) {
        SCOPED_TRACE(bad);
        SongEventRecord wrong = rec;
        wrong.type = bad;
        EXPECT_FALSE(event.SetData(wrong));
        EXPECT_EQ(event.GetBlock(), nullptr);
        EXPECT_EQ(event.GetSize(), 0u);
    }

    // A data kind with size 4 but no block is refused, unlike a short kind, whose block is
    // ignored.
    SongEventRecord missing = rec;
    missing.block = nullptr;
    EXPECT_FALSE(event.SetData(missing));
}

TEST(SongEvent, NamedItemTakesItsOwnNameAndKeepsTimeAndChannel)
{
    const std::u16string name = u"Intro";
    // The block begins with a pointer to the name, followed by the two 64-bit values, so the name
    // must stay alive until SetData has copied it.
    BYTE block[NamedItemBlockSize];
    MakeNamedItemBlock(block, name.c_str(), 1000, 5000);
    SongEventRecord rec;
    rec.time = 777;
    rec.channel = 4;
    rec.type = EventType::NamedItem;
    rec.size = NamedItemBlockSize;
    rec.block = block;

    CSongEvent event;
    ASSERT_TRUE(event.SetData(rec));
    const char16_t* stored = GetNamedItemName(event.Record());
    ASSERT_NE(stored, nullptr);
    // A different address with equal text shows that the event has a name of its own and does not
    // depend on the caller's string.
    EXPECT_NE(stored, name.c_str());
    EXPECT_EQ(std::u16string(stored), name);
    LONGLONG first = 0, second = 0;
    ASSERT_TRUE(GetNamedItemValues(event.Record(), first, second));
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(second, 5000);
    // A named item does not take the time 777 or channel 4 from the record; the new event keeps
    // its own zeros. Code that wants a time on such an event has to call SetTime afterwards.
    EXPECT_EQ(event.GetTime(), 0);
    EXPECT_EQ(event.GetChannel(), 0u);

    // Eight bytes cannot hold a whole named item block, so the record is refused although its
    // pointer is valid.
    SongEventRecord shortBlock = rec;
    shortBlock.size = 8;
    EXPECT_FALSE(event.SetData(shortBlock));
}

// A maker hands out the slots it holds one after the other, counts them
// down with Ready, and takes a new run only when none is left; each event
// has the fields it was made with and the record SetData would give.
TEST(SongEvent, MessageMakerMakesReadySlotsOneAfterTheOther)
{
    CSongEvent::MessageMaker maker;
    // The argument is an upper limit, not a promise: the maker may have fewer slots, but at least
    // one. The test therefore works with whatever count it gets.
    const size_t ready = maker.Ready(5000);
    ASSERT_GE(ready, 1u);
    ASSERT_LE(ready, 5000u);
    std::vector<std::unique_ptr<CSongEvent>> made;
    for (size_t i = 0; i < ready; ++i) {
        // Asking must not use up slots or start a new run while some are left. With 1000 slots,
        // the second pass asks for 4999 and gets 999; only MakeReady lowers the count.
        EXPECT_EQ(maker.Ready(5000 - i), ready - i);
        made.push_back(maker.MakeReady(LONG(i), EventType::Note, 3, 60, 100, 70, 480));
    }
    // Neighbours from one run lie exactly one CSongEvent apart. The event added after the loop
    // belongs to a new run and has no such guarantee, so it is made later.
    for (size_t i = 1; i < made.size(); ++i)
        EXPECT_EQ(reinterpret_cast<const char*>(made[i].get()) - reinterpret_cast<const char*>(made[i - 1].get()),
                  std::ptrdiff_t(sizeof(CSongEvent)));
    EXPECT_GE(maker.Ready(1), 1u); // a new run
    made.push_back(maker.MakeReady(7, EventType::ControlChange, 2, 11, 90, 0, 0));

    // Describes the last event of the first run, whose time is ready - 1 because the loop used its
    // index as the time. A record passed through SetData supplies the expected values, including
    // the defaults of the tail fields.
    SongEventRecord note;
    note.time = LONG(ready - 1);
    note.type = EventType::Note;
    note.channel = 3;
    note.data[0] = 60;
    note.data[1] = 100;
    note.data[2] = 70;
    note.length = 480;
    CSongEvent expected;
    ASSERT_TRUE(expected.SetData(note));
    const SongEventRecord got = made[ready - 1]->GetRecord();
    const SongEventRecord& want = expected.Record();
    EXPECT_EQ(got.time, want.time);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.channel, want.channel);
    EXPECT_EQ(std::memcmp(got.data, want.data, sizeof got.data), 0);
    EXPECT_EQ(got.length, want.length);
    EXPECT_EQ(got.size, 0u);
    EXPECT_EQ(got.block, nullptr);
    EXPECT_EQ(got.tailWord1, want.tailWord1);
    EXPECT_EQ(std::memcmp(got.tailBytes1, want.tailBytes1, sizeof got.tailBytes1), 0);
    EXPECT_EQ(got.tailWord2, want.tailWord2);
    EXPECT_EQ(std::memcmp(got.tailBytes2, want.tailBytes2, sizeof got.tailBytes2), 0);
    EXPECT_EQ(made.back()->GetTime(), 7);
    EXPECT_EQ(made.back()->GetType(), EventType::ControlChange);
    EXPECT_EQ(made.back()->GetDataByte(1), 90);
}

TEST(SongEventArchive, EventsRoundTripWithTail)
{
    CSongEvent source;
    std::vector<BYTE> text = {0x03, 'B', 'a', 's', 's'};
    SongEventRecord rec = MetaRecord(text, 480);
    rec.tailWord1 = 11;
    // The last element of each tail array is set, here and below, so an array that is stored or
    // loaded too short shows up.
    rec.tailBytes1[4] = 0x55;
    rec.tailWord2 = -3;
    rec.tailBytes2[7] = 0xAA;
    // Without TRUE the tail values would not reach the event, and the round trip would only
    // compare defaults.
    ASSERT_TRUE(source.SetData(rec, TRUE));

    // Six four-byte fields take 24 bytes, the text 5 and the tail 4 + 5 + 4 + 8 = 21, so 50 bytes
    // are expected.
    std::vector<uint8_t> bytes = StoreEvent(source);
    // time, type, channel, data, length, size, block, tail
    EXPECT_EQ(bytes.size(), 4u + 4 + 4 + 4 + 4 + 4 + text.size() + 4 + 5 + 4 + 8);
    Archive in(bytes);
    CSongEvent loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.atEnd());
    const SongEventRecord got = loaded.GetRecord();
    EXPECT_EQ(got.time, 480);
    EXPECT_EQ(got.type, EventType::Meta);
    EXPECT_EQ(std::vector<BYTE>(got.block, got.block + got.size), text);
    EXPECT_EQ(got.tailWord1, 11);
    EXPECT_EQ(got.tailBytes1[4], 0x55);
    EXPECT_EQ(got.tailWord2, -3);
    EXPECT_EQ(got.tailBytes2[7], 0xAA);
}

TEST(SongEventArchive, NamedItemKeepsItsNameWhileThePointerIsReplaced)
{
    const std::u16string name = u"Verse \u00e9";
    BYTE block[NamedItemBlockSize];
    // A negative value and one beyond 32 bits check that both numbers are stored with their sign
    // and full width.
    MakeNamedItemBlock(block, name.c_str(), -20, 123456789012345LL);
    SongEventRecord rec;
    rec.type = EventType::NamedItem;
    rec.size = NamedItemBlockSize;
    rec.block = block;
    CSongEvent source;
    ASSERT_TRUE(source.SetData(rec));

    std::vector<uint8_t> bytes = StoreEvent(source);
    // The pointer bytes of the block are not written as an address.
    const size_t blockAt = 24;
    // The block follows six four-byte fields and so starts at byte 24. Its leading pointer bytes
    // are stored as zeros, since an address means nothing to the process that loads it; the name
    // has to travel separately.
    for (size_t i = 0; i < NamedItemFirstOffset; ++i)
        EXPECT_EQ(bytes[blockAt + i], 0) << i;

    Archive in(bytes);
    CSongEvent loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.atEnd());
    const char16_t* loadedName = GetNamedItemName(loaded.Record());
    ASSERT_NE(loadedName, nullptr);
    // Loading must make a new name and point the block at it, not reuse the source's string.
    EXPECT_NE(loadedName, GetNamedItemName(source.Record()));
    EXPECT_EQ(std::u16string(loadedName), name);
    LONGLONG first = 0, second = 0;
    ASSERT_TRUE(GetNamedItemValues(loaded.Record(), first, second));
    EXPECT_EQ(first, -20);
    EXPECT_EQ(second, 123456789012345LL);
}

TEST(SongEventArchive, RefusesTruncatedAndOversizedBlocks)
{
    CSongEvent source;
    std::vector<BYTE> text = {0x01, 'a', 'b'};
    ASSERT_TRUE(source.SetData(MetaRecord(text)));
    const std::vector<uint8_t> bytes = StoreEvent(source);

    // Tries each proper prefix, from no bytes up to one byte short, so cuts inside the fields, the
    // block and the tail all have to end in ArchiveError.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        Archive in(part);
        CSongEvent loaded;
        EXPECT_THROW(loaded.Serialize(in), ArchiveError);
    }

    // A size field far beyond the input must fail before anything is allocated.
    std::vector<uint8_t> huge = bytes;
    const uint32_t size = 0xFFFFFFF0u;
    // The size field sits at byte 20, after time, type, channel, data and length at four bytes
    // each.
    std::memcpy(huge.data() + 20, &size, 4);
    Archive in(huge);
    CSongEvent loaded;
    EXPECT_THROW(loaded.Serialize(in), ArchiveError);
}

} // namespace
