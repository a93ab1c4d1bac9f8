// Writing the song as SMF format 0, format 1, XF and one chunk per port.

#include "platform/Random15.h"
#include "song/ChannelVoiceSettings.h"
#include "song/EventSortList.h"
#include "song/SmfWriteState.h"
#include "SmfTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace smftest;

namespace {

// The length field of the chunk whose head starts at `at`.
size_t ChunkLength(const Bytes& file, size_t at)
{
    return (size_t(file[at + 4]) << 24) | (size_t(file[at + 5]) << 16) | (size_t(file[at + 6]) << 8) | file[at + 7];
}

// The events of one chunk of a written file as "time:hex" texts, with
// absolute times. Our files use no running status.
std::vector<std::string> DecodeChunk(const Bytes& file, size_t chunkIndex, std::string* tag = nullptr)
{
    size_t at = 14;
    for (size_t i = 0; i < chunkIndex; ++i)
        at += 8 + ChunkLength(file, at);
    if (tag)
        *tag = std::string(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at + 4));
    const size_t length = ChunkLength(file, at);
    size_t p = at + 8;
    const size_t end = p + length;
    EXPECT_LE(end, file.size());
    auto vlq = [&]() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = file[p++];
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                break;
        }
        return v;
    };
    std::vector<std::string> out;
    uint64_t time = 0;
    while (p < end) {
        time += vlq();
        const size_t start = p;
        const uint8_t status = file[p++];
        EXPECT_TRUE(status & 0x80) << "running status at byte " << start;
        if (status == 0xFF) {
            ++p;
            p += vlq();
        } else if (status == 0xF0 || status == 0xF7) {
            p += vlq();
        } else {
            p += ((status & 0xE0) == 0xC0) ? 1 : 2;
        }
        out.push_back(std::to_string(time) + ":" + Hex(file.data() + start, DWORD(p - start)));
    }
    EXPECT_EQ(p, end);
    return out;
}

// The number of chunks after the header, walking their lengths to the end
// of the file; 0 when a length runs past the end.
size_t ChunkCount(const Bytes& file)
{
    size_t count = 0;
    for (size_t at = 14; at < file.size(); ++count) {
        if (at + 8 > file.size())
            return 0;
        at += 8 + ChunkLength(file, at);
        if (at > file.size())
            return 0;
    }
    return count;
}

std::string Join(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

std::unique_ptr<CSongEvent> NoteEvent(LONG time, BYTE key, BYTE velocity, LONG length, BYTE offVelocity = 64)
{
    return Short(EventType::Note, time, 0, {key, velocity, offVelocity}, length);
}

std::unique_ptr<CSongEvent> MetaEvent(LONG time, std::vector<BYTE> bytes) { return Data(EventType::Meta, time, std::move(bytes)); }

TEST(SmfWriterTest, WritesFormatZeroAt960WithoutRunningStatus)
{
    TestDoc t;
    ASSERT_TRUE(t.Read(Smf0(Meta(0, 0x51, {0x07, 0xA1, 0x20}) + Ev(0, {0xC0, 5}) + Ev(0, {0x90, 60, 100}) +
                                Ev(480, {0x80, 60, 0}) + Ev(0, {0xB1, 7, 99}) + Ev(0, {0xB1, 10, 64}),
                            480)));
    const Bytes out = t.Write(SongFileType::Smf0);
    const Bytes expected = Header(0, 1, 960) +
                           Track(Bytes{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20} + Bytes{0x00, 0xC0, 0x05} +
                                 Bytes{0x00, 0x90, 0x3C, 0x64} + Bytes{0x87, 0x40, 0x80, 0x3C, 0x40} +
                                 Bytes{0x00, 0xB1, 0x07, 0x63} + Bytes{0x00, 0xB1, 0x0A, 0x40} + Eot());
    EXPECT_EQ(out, expected);
}

TEST(SmfWriterTest, AppliesTrackChannelAndTransposition)
{
    TestDoc t;
    SongBuilder song;
    song.Add(1, NoteEvent(0, 120, 100, 10)).Add(10, NoteEvent(0, 120, 100, 10)).Add(4, Short(EventType::PitchBend, 20, 9, {0, 64}));
    song.TrackAt(1).SetInfo([&] { TrackRecord r = song.TrackAt(1).GetRecord(); r.transpose = 12; return r; }(), TRUE);
    song.TrackAt(10).SetInfo([&] { TrackRecord r = song.TrackAt(10).GetRecord(); r.transpose = 12; return r; }(), TRUE);
    song.AdoptInto(t.doc);
    EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)),
              "0:907F64 0:997864 10:897840 10:807F40 20:E30040 20:FF2F00");
}

TEST(SmfWriterTest, ExpandsCompositeEvents)
{
    TestDoc t;
    SongBuilder song;
    song.Add(1, Short(EventType::BankProgram, 0, 0, {0, 112, 5}))
        .Add(1, Short(EventType::Rpn, 20, 0, {0, 0, 2, 0}))
        .Add(1, Short(EventType::Nrpn, 30, 0, {1, 8, 64, 0}))
        .Add(1, Data(EventType::CompoundNote, 40, {0, 62, 90, 70, 7, 0, 0, 0, 0x43, 0x10, 0xF7}))
        .Add(1, NoteEvent(50, 64, 80, 0)) // a note of no length still ends after it begins
        .Add(1, Short(EventType::Short10, 60, 0, {1}))
        .Add(1, Data(EventType::CompoundNote, 60, {1, 2, 3, 4, 5, 6, 7, 8, 9})); // not a compound note: dropped
    song.AdoptInto(t.doc);
    EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)),
              "0:B00000 5:B02070 10:C005 "
              "20:B06500 20:B06400 20:B00602 20:B02600 "
              "30:B06301 30:B06208 30:B00640 30:B02600 "
              "40:F0034310F7 45:903E5A 50:904050 50:804040 52:803E46 52:FF2F00");
}

TEST(SmfWriterTest, PutsNoteOffsBeforeEventsOfTheirTick)
{
    TestDoc t;
    SongBuilder song;
    song.Add(1, NoteEvent(0, 60, 100, 480)).Add(1, NoteEvent(480, 60, 90, 480)).Add(2, NoteEvent(0, 61, 1, 480, 30));
    song.AdoptInto(t.doc);
    // At 480 the later-made note off goes first, then the note of that tick.
    EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)),
              "0:903C64 0:913D01 480:813D1E 480:803C40 480:903C5A 960:803C40 960:FF2F00");
}

// A block whose events were moved out of time order after they were placed
// is written in time order all the same, the events of one time in list
// order, in every layout and whether its track has one block or two.
TEST(SmfWriterTest, WritesABlockOutOfTimeOrderInTimeOrder)
{
    for (const bool twoBlocks : {false, true}) {
        SCOPED_TRACE(twoBlocks ? "two blocks" : "one block");
        TestDoc t;
        SongBuilder song(3);
        song.Add(1, Short(EventType::ControlChange, 10, 0, {7, 1}))
            .Add(1, Short(EventType::ControlChange, 20, 0, {7, 2}))
            .Add(1, NoteEvent(30, 60, 100, 10))
            .Add(1, Short(EventType::ControlChange, 40, 0, {7, 3}))
            .Add(2, Short(EventType::ControlChange, 5, 0, {7, 4}));
        if (twoBlocks) {
            auto block = std::make_unique<CBlock>();
            BlockRecord b;
            b.start = 100;
            b.end = 960;
            block->SetInfo(b, TRUE);
            CBlock* second = block.get();
            ASSERT_NE(song.TrackAt(1).InsertBlock(block), nullptr);
            auto late = Short(EventType::ControlChange, 0, 0, {7, 5});
            ASSERT_NE(second->InsertEvent(late), nullptr);
        }
        // Moved in place: the second event of the list now comes first in time.
        CBlock& first = *song.TrackAt(1).GetFirstBlock();
        first.GetEventList().GetAt(OwnedPtrList<CSongEvent>::Next(first.GetEventList().GetHeadPosition()))->SetTime(10);
        first.GetEventList().GetAt(first.GetEventList().GetHeadPosition())->SetTime(35);
        song.AdoptInto(t.doc);
        const std::string late = twoBlocks ? " 100:B00705" : "";
        EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf1), 0)),
                  "0:FF7F04430001FF 10:B00702 30:903C64 35:B00701 40:803C40 40:B00703" + late + " " +
                      (twoBlocks ? "100" : "40") + ":FF2F00");
        EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)),
                  "5:B10704 10:B00702 30:903C64 35:B00701 40:803C40 40:B00703" + late + " " +
                      (twoBlocks ? "100" : "40") + ":FF2F00");
    }
}

TEST(SmfWriterTest, LeavesOutOwnSequencerEventsAndDroppedPartParameters)
{
    struct Channels : IChannelVoiceSettings {
        int GetCount() const override { return 16; }
        BYTE GetChannel(int i) const override { return BYTE(i); }
        LONG GetEnabled(int i) const override { return i == 2; }
        std::string GetVoiceName(int) const override { return "Trumpet"; }
        LONG GetResult(int) const override { return 0; }
    } channels;
    TestDoc t;
    t.doc.SetChannelVoiceSettings(&channels);
    SongBuilder song;
    song.Add(0, MetaEvent(0, {0x7F, 0x43, 0x00, 0x02, 0, 0, 0, 0}))
        .Add(0, MetaEvent(0, {0x7F, 0x41, 0x01}))
        .Add(1, Data(EventType::SysEx, 0, {0x43, 0x10, 0x4C, 0x08, 0x02, 0x05, 0x01, 0xF7}))
        .Add(1, Data(EventType::SysEx, 0, {0x43, 0x10, 0x4C, 0x08, 0x03, 0x05, 0x01, 0xF7}))
        .Add(1, Data(EventType::SysExEscape, 0, {0x01, 0xF7}))
        .Add(1, Data(EventType::DataOther, 0, {1, 2}));
    song.AdoptInto(t.doc);
    EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)),
              "0:FF7F024101 0:F00843104C08030501F7 0:F70201F7 0:FF2F00");
    t.doc.SetChannelVoiceSettings(nullptr);
}

TEST(SmfWriterTest, WritesTheSmpteOffsetOnlyWhenThereIsOne)
{
    TestDoc t;
    SongBuilder song;
    song.Add(0, MetaEvent(0, {0x51, 0x07, 0xA1, 0x20})).Add(1, Short(EventType::ControlChange, 0, 0, {7, 1}));
    song.AdoptInto(t.doc);
    EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)), "0:FF510307A120 0:B00701 0:FF2F00");
    t.doc.SetSmpte(0x01020304, 5);
    EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)),
              "0:FF510307A120 0:FF54050102030405 0:B00701 0:FF2F00");
}

// The SMPTE offset goes into the master track's chunk after the events of
// tick 0, also when that track has nothing after them, and into no other.
TEST(SmfWriterTest, WritesTheSmpteOffsetInTheMasterChunkAfterTickZero)
{
    struct Case {
        const char* name;
        std::vector<LONG> masterTimes; // control changes of the master track
        const char* master;
    };
    const Case cases[] = {
        {"events at 0 and later", {0, 0, 5}, "0:B00701 0:B00701 0:FF54050102030405 5:B00701 5:FF2F00"},
        {"events only at 0", {0}, "0:B00701 0:FF54050102030405 0:FF2F00"},
        {"first event later", {3, 4}, "0:FF54050102030405 3:B00701 4:B00701 4:FF2F00"},
        {"no events", {}, "0:FF54050102030405 0:FF2F00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        SongBuilder song(2);
        for (LONG time : c.masterTimes)
            song.Add(0, Short(EventType::ControlChange, time, 0, {7, 1}));
        song.Add(1, Short(EventType::ControlChange, 0, 0, {7, 2})).Add(1, Short(EventType::ControlChange, 2, 0, {7, 3}));
        song.AdoptInto(t.doc);
        t.doc.SetSmpte(0x01020304, 5);
        const Bytes out = t.Write(SongFileType::Smf1);
        EXPECT_EQ(Join(DecodeChunk(out, 0)), c.master);
        EXPECT_EQ(Join(DecodeChunk(out, 1)), "0:FF7F04430001FF 0:B00702 2:B00703 2:FF2F00");
    }
}

TEST(SmfWriterTest, WritesFormatOneOneChunkPerTrackMasterFirst)
{
    TestDoc t;
    SongBuilder song(4);
    song.Add(0, MetaEvent(0, {0x51, 0x07, 0xA1, 0x20})).Add(1, NoteEvent(0, 60, 1, 10)).Add(3, Short(EventType::ProgramChange, 5, 0, {9}));
    song.TrackAt(3).SetInfo([&] { TrackRecord r = song.TrackAt(3).GetRecord(); r.name = "Bass"; return r; }(), TRUE);
    song.AdoptInto(t.doc);
    const Bytes out = t.Write(SongFileType::Smf1);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 14), Header(1, 3, 960)); // track 2 is empty: no chunk
    EXPECT_EQ(Join(DecodeChunk(out, 0)), "0:FF510307A120 0:FF2F00");
    EXPECT_EQ(Join(DecodeChunk(out, 1)), "0:FF7F04430001FF 0:903C01 10:803C40 10:FF2F00");
    EXPECT_EQ(Join(DecodeChunk(out, 2)), "0:FF7F04430001FF 0:FF030442617373 5:C209 5:FF2F00");
}

TEST(SmfWriterTest, WritesXfWithKaraokeChunks)
{
    TestDoc t;
    SongBuilder song;
    song.Add(0, MetaEvent(0, {0x01, 'X', 'F', 'h', 'd', ':'}))
        .Add(0, MetaEvent(0, {0x01, 'X', 'F', 'l', 'n'}))
        .Add(0, MetaEvent(0, {0x01, 'X', 'F'}))
        .Add(0, MetaEvent(10, {0x07, 'c'}))
        .Add(1, MetaEvent(10, {0x05, 'l', 'a'}))
        .Add(1, NoteEvent(20, 60, 1, 5));
    song.AdoptInto(t.doc);
    const Bytes out = t.Write(SongFileType::Xf);
    std::string tag;
    EXPECT_EQ(Join(DecodeChunk(out, 0, &tag)), "0:FF01025846 20:903C01 25:803C40 25:FF2F00");
    EXPECT_EQ(tag, "MTrk");
    EXPECT_EQ(Join(DecodeChunk(out, 1, &tag)), "0:FF0105584668643A 0:FF010458466C6E 0:FF2F00");
    EXPECT_EQ(tag, "XFIH");
    EXPECT_EQ(Join(DecodeChunk(out, 2, &tag)), "10:FF070163 10:FF05026C61 10:FF2F00");
    EXPECT_EQ(tag, "XFKM");
}

TEST(SmfWriterTest, WritesOneChunkPerPort)
{
    TestDoc t;
    MidiPortRecord port;
    port.present = port.selected = 1;
    port.name = "A";
    t.doc.GetOutputPortMap()->AddPort(std::make_unique<CMidiPort>(port));
    port.name = "B";
    const WORD second = t.doc.GetOutputPortMap()->AddPort(std::make_unique<CMidiPort>(port));
    SongBuilder song(3);
    song.Add(0, MetaEvent(0, {0x51, 0x07, 0xA1, 0x20})).Add(1, NoteEvent(0, 60, 1, 10)).Add(2, NoteEvent(0, 62, 1, 10));
    song.TrackAt(2).SetInfo([&] { TrackRecord r = song.TrackAt(2).GetRecord(); r.port = second; return r; }(), TRUE);
    song.AdoptInto(t.doc);
    const Bytes out = t.Write(SongFileType::PortSmf1);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 14), Header(1, 4, 960));
    // The first port's chunk takes the master track and the tracks on that port.
    EXPECT_EQ(Join(DecodeChunk(out, 0)), "0:FF7F0443000100 0:FF510307A120 0:903C01 10:803C40 10:FF2F00");
    EXPECT_EQ(Join(DecodeChunk(out, 1)), "0:FF7F0443000101 0:913E01 10:813E40 10:FF2F00");
    EXPECT_EQ(Join(DecodeChunk(out, 2)), "0:FF7F04430001FF 0:FF2F00");
    EXPECT_EQ(Join(DecodeChunk(out, 3)), "0:FF7F04430001FF 0:FF2F00");
    EXPECT_EQ(ChunkCount(out), 4u) << "the file ends after the chunks the header counts";
}

TEST(SmfWriterTest, WriteReadWriteGivesIdenticalBytes)
{
    const Bytes source =
        Header(1, 3, 96) +
        Track(Meta(0, 0x51, {0x07, 0xA1, 0x20}) + Meta(0, 0x58, {3, 2, 24, 8}) + Meta(0, 0x54, {1, 2, 3, 4, 0}) +
              Meta(7, 0x59, {0xFE, 1}) + Eot()) +
        Track(Meta(0, 0x03, Text("Piano")) + Ev(0, {0xC0, 1}) + Ev(0, {0x90, 60, 100}) + Ev(3, {0x90, 64, 90}) +
              Ev(1, {0x80, 60, 0}) + Ev(0, {0xE0, 0, 0x40}) + Ev(2, {0xF0, 0x02, 0x43, 0x10}) + Ev(0, {0xF7, 0x01, 0xF7}) +
              Ev(0, {0x80, 64, 0}) + Meta(1, 0x05, Text("ly")) + Eot()) +
        Track(Ev(0, {0x99, 36, 100}) + Ev(5, {0x99, 36, 0}) + Ev(0, {0xA9, 36, 10}) + Ev(0, {0xD9, 3}) + Eot());
    for (DWORD type : {SongFileType::Smf0, SongFileType::Smf1, SongFileType::Xf}) {
        SCOPED_TRACE(type);
        TestDoc first;
        ASSERT_TRUE(first.Read(source)) << first.LastMessage();
        const Bytes once = first.Write(LONG(type));
        TestDoc second;
        LONG readType = 0;
        ASSERT_TRUE(second.Read(once, &readType)) << second.LastMessage();
        EXPECT_EQ(readType, LONG(type));
        EXPECT_EQ(second.Write(LONG(type)), once);
        for (int track = 0; track < 16; ++track)
            EXPECT_EQ(Dump(second.doc, track), Dump(first.doc, track)) << "track " << track;
    }
}

// The order of what the writer expands must be that of inserting each
// expanded event into a time-ordered list as the collection and expansion
// steps say. This reference does exactly that, slowly, on random songs.
std::vector<std::string> ReferenceOrder(const CVolantrixDoc& doc)
{
    CEventSortList list;
    for (const CTrack* track : doc.GetTrackList()) {
        for (const CBlock* block : track->GetBlockList()) {
            POSITION from = list.GetHeadPosition();
            for (const CSongEvent* e : block->GetEventList()) {
                auto copy = e->Clone();
                copy->SetTime(block->GetStart() + e->GetTime());
                copy->SetChannel(DWORD(track->GetInfo().channel));
                from = list.InsertAtTimeLast(std::move(copy), from);
            }
        }
    }
    auto make = [](const SongEventRecord& rec) {
        auto e = std::make_unique<CSongEvent>();
        EXPECT_TRUE(e->SetData(rec));
        if (rec.type == EventType::Note)
            e->SetLengthField(rec.length);
        return e;
    };
    auto cc = [](const CSongEvent& from, LONG time, BYTE controller, BYTE value) {
        return Short(EventType::ControlChange, time, from.GetChannel(), {controller, value});
    };
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const CSongEvent* e = list.GetNext(pos);
        SongEventRecord note, sysEx;
        if (e->GetType() != EventType::CompoundNote || !SplitCompoundNote(e->Record(), note, sysEx))
            continue;
        POSITION from = at;
        list.InsertAtTimeFirst(make(sysEx), from);
        note.time += 5;
        from = at;
        list.InsertAtTimeFirst(make(note), from);
        list.RemoveAt(at);
    }
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const CSongEvent* e = list.GetNext(pos);
        if (e->GetType() != EventType::Note)
            continue;
        auto off = Short(EventType::NoteOff, e->GetTime() + std::max<LONG>(0, e->Record().length), e->GetChannel(),
                         {e->GetDataByte(0), e->GetDataByte(2)});
        POSITION from = e->Record().length > 0 ? at : CEventSortList::Next(at);
        list.InsertAtTimeFirst(std::move(off), from);
    }
    for (DWORD kind : {EventType::BankProgram, EventType::Rpn, EventType::Nrpn}) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const POSITION at = pos;
            const CSongEvent* e = list.GetNext(pos);
            if (e->GetType() != kind)
                continue;
            const LONG t0 = e->GetTime();
            std::vector<std::unique_ptr<CSongEvent>> parts;
            if (kind == EventType::BankProgram) {
                parts.push_back(cc(*e, t0, 0, e->GetDataByte(0)));
                parts.push_back(cc(*e, t0 + 5, 32, e->GetDataByte(1)));
                parts.push_back(Short(EventType::ProgramChange, t0 + 10, e->GetChannel(), {e->GetDataByte(2)}));
            } else {
                const bool rpn = kind == EventType::Rpn;
                parts.push_back(cc(*e, t0, rpn ? 101 : 99, e->GetDataByte(0)));
                parts.push_back(cc(*e, t0, rpn ? 100 : 98, e->GetDataByte(1)));
                parts.push_back(cc(*e, t0, 6, e->GetDataByte(2)));
                parts.push_back(cc(*e, t0, 38, e->GetDataByte(3)));
            }
            for (auto& part : parts) {
                POSITION from = at;
                list.InsertAtTimeFirst(std::move(part), from);
            }
            list.RemoveAt(at);
        }
    }
    std::vector<std::string> out;
    for (const CSongEvent* e : list) {
        const SongEventRecord& r = e->Record();
        const BYTE status = TypeToStatus(r.type);
        if (status == 0xFF)
            out.push_back(std::to_string(r.time) + ":FF" + FormatC("%02X%02X", r.block[0], r.size - 1) +
                          Hex(r.block + 1, r.size - 1));
        else if (status == 0xF0)
            out.push_back(std::to_string(r.time) + ":F0" + FormatC("%02X", r.size) + Hex(r.block, r.size));
        else if (status >= 0x80 && status < 0xF0)
            out.push_back(std::to_string(r.time) + ":" +
                          FormatC("%02X%02X", status | r.channel, r.data[0]) +
                          ((status & 0xE0) == 0xC0 ? std::string() : FormatC("%02X", r.data[1])));
    }
    return out;
}

// A random song of every composite kind on three tracks over a short span.
// Dense songs have many long notes sounding at once, so that their note
// offs come due far out of the order the notes began in. With a split, each
// track holds the same events in two blocks, the second from tick 20 on.
struct RandomSong {
    bool dense = false;
    bool split = false;

    void Build(uint32_t seed, CVolantrixDoc& doc) const
    {
        Random15 random(seed);
        SongBuilder song(4);
        auto time = [&] { return LONG(random.Next() % 40); };
        auto byte = [&] { return BYTE(random.Next() % 128); };
        constexpr LONG SplitAt = 20;
        if (split) {
            for (int track = 1; track < 4; ++track) {
                auto block = std::make_unique<CBlock>();
                BlockRecord b;
                b.start = SplitAt;
                b.end = 960;
                block->SetInfo(b, TRUE);
                ASSERT_NE(song.TrackAt(track).InsertBlock(block), nullptr);
            }
        }
        auto add = [&](int track, LONG at, std::unique_ptr<CSongEvent> e) {
            if (!split || at < SplitAt) {
                song.Add(track, std::move(e));
                return;
            }
            e->SetTime(at - SplitAt);
            CBlock* second = song.TrackAt(track).GetBlockList().GetAt(song.TrackAt(track).GetBlockList().GetTailPosition());
            ASSERT_NE(second->InsertEvent(e), nullptr);
        };
        for (int i = 0; i < 12; ++i)
            song.Add(0, MetaEvent(time(), {0x06, byte()}));
        for (int track = 1; track < 4; ++track) {
            for (int i = 0; i < (dense ? 60 : 25); ++i) {
                const LONG at = time();
                const unsigned kind = random.Next() % 7;
                if (kind <= (dense ? 3u : 1u)) {
                    const LONG length = dense ? LONG(random.Next() % 200) - 1 : LONG(random.Next() % 12) - 1;
                    add(track, at, NoteEvent(at, byte(), BYTE(1 + random.Next() % 127), length, byte()));
                    continue;
                }
                switch (kind) {
                case 2:
                    add(track, at, Short(EventType::ControlChange, at, 0, {byte(), byte()}));
                    break;
                case 3:
                    add(track, at, Data(EventType::CompoundNote, at,
                                        {0, byte(), 1, byte(), BYTE(random.Next() % 9), 0, 0, 0, 0x7E, byte()}));
                    break;
                case 4:
                    add(track, at, Short(EventType::BankProgram, at, 0, {byte(), byte(), byte()}));
                    break;
                case 5:
                    add(track, at, Short(EventType::Rpn, at, 0, {byte(), byte(), byte(), byte()}));
                    break;
                default:
                    add(track, at, Short(EventType::Nrpn, at, 0, {byte(), byte(), byte(), byte()}));
                    break;
                }
            }
        }
        song.AdoptInto(doc);
    }
};

TEST(SmfWriterTest, ExpansionOrderMatchesInsertingIntoATimeOrderedList)
{
    for (const bool dense : {false, true}) {
        for (uint32_t round = 0; round < 40; ++round) {
            TestDoc t;
            RandomSong{dense, false}.Build(11 + round, t.doc);
            std::vector<std::string> expected = ReferenceOrder(t.doc);
            expected.push_back(expected.empty() ? "0:FF2F00"
                                                : expected.back().substr(0, expected.back().find(':')) + ":FF2F00");
            EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)), Join(expected))
                << (dense ? "dense " : "") << "round " << round;
        }
    }
}

// A track of one block in time order is written straight from its events;
// the same events in two blocks go the general way. Both give the same bytes.
TEST(SmfWriterTest, ATrackWrittenFromOneBlockMatchesTheSameEventsInTwo)
{
    for (const bool dense : {false, true}) {
        for (uint32_t round = 0; round < 20; ++round) {
            TestDoc whole, split;
            RandomSong{dense, false}.Build(101 + round, whole.doc);
            RandomSong{dense, true}.Build(101 + round, split.doc);
            for (const LONG type : {SongFileType::Smf1, SongFileType::Xf, SongFileType::Smf0})
                EXPECT_EQ(whole.Write(type), split.Write(type))
                    << (dense ? "dense " : "") << "round " << round << " type " << type;
        }
    }
}

// Ends the blocks of the song's first count tracks at end.
void EndBlocksAt(SongBuilder& song, int count, LONG end)
{
    for (int track = 0; track < count; ++track) {
        BlockRecord b = song.TrackAt(track).GetFirstBlock()->GetRecord();
        b.end = end;
        song.TrackAt(track).GetFirstBlock()->SetInfo(b, TRUE);
    }
}

// NoteEvent offs due at one time while nothing else waits take a short way
// beside the queue; whatever breaks that state (a note ending elsewhere, a
// chord too large for it, an event that expands into waiting parts, a note
// beyond the queue's ring) hands them to the queue as they were made. The
// order stays that of inserting each expanded event into a time-ordered
// list, in a track written alone (format 1) and in one merged with others
// (format 0).
TEST(SmfWriterTest, NoteOffsDueAtOneTimeKeepTheirOrderWhateverComesBetween)
{
    using Add = std::function<void(SongBuilder&)>;
    auto chord = [](LONG at, int notes, LONG length, BYTE firstKey = 60) {
        return [=](SongBuilder& song) {
            for (int n = 0; n < notes; ++n)
                song.Add(1, NoteEvent(at, BYTE(firstKey + n), BYTE(100 + n), length, BYTE(n)));
        };
    };
    auto cc = [](LONG at, BYTE value) {
        return [=](SongBuilder& song) { song.Add(1, Short(EventType::ControlChange, at, 0, {7, value})); };
    };
    struct Case {
        const char* name;
        std::vector<Add> adds;
    };
    const Case cases[] = {
        {"a line of notes, each off due at the next note", {chord(0, 1, 5), chord(5, 1, 5, 70), chord(10, 1, 5, 72)}},
        {"a chord of eight, due at an event of its tick", {chord(0, 8, 10), cc(10, 1), chord(10, 1, 3)}},
        {"a chord of nine", {chord(0, 9, 10), cc(9, 1), cc(10, 2), cc(11, 3)}},
        {"a chord of seventeen", {chord(0, 17, 10), cc(9, 1), cc(10, 2), cc(11, 3)}},
        {"a chord of eight, then a longer note, then one more of the chord",
         {chord(0, 8, 10), chord(0, 1, 30, 90), chord(0, 1, 10, 95), cc(10, 2), cc(30, 3)}},
        {"notes ending at eight times, then at a ninth",
         {chord(0, 1, 20), chord(1, 1, 12, 61), chord(2, 1, 30, 62), chord(3, 1, 5, 63), chord(4, 1, 18, 64),
          chord(5, 1, 25, 65), chord(6, 1, 9, 66), chord(7, 1, 40, 67), chord(7, 1, 14, 68), cc(8, 1), cc(30, 2)}},
        {"notes ending before, between and after those waiting",
         {chord(0, 2, 20), chord(1, 1, 30, 70), chord(2, 1, 5, 71), chord(3, 1, 22, 72), chord(4, 1, 16, 73),
          chord(5, 1, 15, 74), cc(19, 1), chord(20, 2, 3, 80), cc(40, 2)}},
        {"two chords made apart, due at one tick", {chord(0, 2, 20), chord(10, 2, 10, 80), cc(20, 4)}},
        {"a shorter note while a chord waits", {chord(0, 3, 20), chord(5, 1, 5, 90), cc(10, 5), cc(20, 6)}},
        {"a longer note while a chord waits", {chord(0, 3, 20), chord(5, 1, 30, 90), cc(20, 6), cc(35, 7)}},
        {"a note of no length while a chord waits", {chord(0, 2, 10), chord(5, 1, 0, 90), cc(10, 8)}},
        {"a bank and program change while a chord waits",
         {chord(0, 2, 7), [](SongBuilder& song) { song.Add(1, Short(EventType::BankProgram, 3, 0, {0, 1, 2})); },
          cc(8, 9), chord(13, 2, 4)}},
        {"a compound note while a chord waits",
         {chord(0, 2, 6),
          [](SongBuilder& song) {
              song.Add(1, Data(EventType::CompoundNote, 1, {0, 64, 90, 70, 3, 0, 0, 0, 0x7E, 0x01}));
          },
          chord(2, 1, 5, 90), cc(6, 1), chord(8, 2, 4)}},
        {"a meta event while a chord waits", {chord(0, 2, 10), [](SongBuilder& song) { song.Add(1, MetaEvent(4, {0x06, 1})); }, cc(10, 1)}},
        {"a note beyond the ring's reach while a chord waits",
         {chord(0, 2, 10), chord(1, 1, LONG(smfwrite::PendingParts::Window) + 100, 90), chord(10, 2, 6000, 40), cc(4200, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        SongBuilder song(2);
        EndBlocksAt(song, 2, 10000);
        for (const Add& add : c.adds)
            add(song);
        song.AdoptInto(t.doc);
        std::vector<std::string> expected = ReferenceOrder(t.doc);
        const std::string end = expected.back().substr(0, expected.back().find(':')) + ":FF2F00";
        expected.push_back(end);
        EXPECT_EQ(Join(DecodeChunk(t.Write(SongFileType::Smf0), 0)), Join(expected)) << "format 0";
        std::vector<std::string> track = DecodeChunk(t.Write(SongFileType::Smf1), 0);
        ASSERT_GE(track.size(), 1u);
        EXPECT_EQ(track.front().substr(0, 6), "0:FF7F"); // the port of the track
        track.erase(track.begin());
        EXPECT_EQ(Join(track), Join(expected)) << "format 1";
    }
}

// Chords of 16 notes (more than wait beside the queue, ending within the
// queue's ring), one every 8,000 ticks: their deltas take two bytes.
constexpr int ChordNotes = 16;
void AddChords(TestDoc& t, int chords)
{
    SongBuilder song(2);
    EndBlocksAt(song, 2, 100000000);
    for (int c = 0; c < chords; ++c)
        for (int n = 0; n < ChordNotes; ++n)
            song.Add(1, NoteEvent(LONG(c) * 8000, BYTE(40 + n), BYTE(64 + n), 4000, BYTE(n)));
    song.AdoptInto(t.doc);
}

// The room made ahead of writing counts eight bytes an event; notes whose
// note ons and offs take longer deltas overrun it, and the room grows while
// the note offs of one tick go out (each after the first with a delta of 0).
// The bytes are those of a write into a buffer large enough from the start,
// whichever message the room runs out at.
TEST(SmfWriterTest, NoteOffsOfOneTickKeepTheirBytesWhereTheRoomGrows)
{
    for (int chords = 280; chords <= 320; chords += 2) {
        SCOPED_TRACE(chords);
        TestDoc t;
        AddChords(t, chords);
        const Bytes grown = t.Write(SongFileType::Smf1);
        ASSERT_GT(grown.size(), size_t(chords) * ChordNotes * 8 + 256); // the room did grow
        CFileManager fm(&t.doc);
        Bytes roomy(grown.size() * 2, 0x55);
        ASSERT_TRUE(fm.WriteSongBytes(SongFileType::Smf1, 0, 0, roomy));
        EXPECT_EQ(grown, roomy);
    }
}

// A buffer holding a file from before is written over up to its own size
// first: with sizes a byte apart the room runs out at every byte of a
// tick's note offs, one of them with exactly three bytes left before a
// four-byte store (caught by the sanitizer build where a check is off by
// one: the buffer ends where its bytes do).
TEST(SmfWriterTest, NoteOffsOfOneTickKeepTheirBytesWhateverRoomIsLeft)
{
    TestDoc t;
    AddChords(t, 300);
    const Bytes whole = t.Write(SongFileType::Smf1);
    CFileManager fm(&t.doc);
    for (size_t size = whole.size() - 160; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        Bytes stale(size, 0x55);
        ASSERT_EQ(stale.capacity(), size);
        ASSERT_TRUE(fm.WriteSongBytes(SongFileType::Smf1, 0, 0, stale));
        ASSERT_EQ(whole, stale);
    }
}

class SmfWriterFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("vx_smfwrite_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(SmfWriterFileTest, AFailedWriteLeavesTheTargetAsItWas)
{
    const auto target = dir / "out.mid";
    const Bytes old = {1, 2, 3};
    ASSERT_TRUE(WriteFileAtomically(target, old).ok());
    TestDoc t;
    SongBuilder song;
    song.Add(1, Short(EventType::ControlChange, 0x10000000, 0, {7, 1})); // further than one delta reaches
    song.AdoptInto(t.doc);
    CFileManager fm(&t.doc);
    EXPECT_FALSE(fm.WriteSong(target.string(), SongFileType::Smf0, 0, 0));
    EXPECT_NE(t.LastMessage().find(target.string()), std::string::npos) << t.LastMessage();
    EXPECT_NE(t.LastMessage().find("more than a MIDI file can hold"), std::string::npos);
    Bytes now;
    ASSERT_TRUE(ReadWholeFile(target, now).ok());
    EXPECT_EQ(now, old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    TestDoc good;
    SongBuilder fine;
    fine.Add(1, NoteEvent(0, 60, 1, 1));
    fine.AdoptInto(good.doc);
    const auto missing = dir / "no" / "out.mid";
    EXPECT_FALSE(CFileManager(&good.doc).WriteSong(missing.string(), SongFileType::Smf0, 0, 0));
    EXPECT_EQ(good.LastMessage(), FileErrorMessage(missing.string(), FileCause::FileNotFound));
    EXPECT_FALSE(CFileManager().WriteSong(target.string(), SongFileType::Smf0, 0, 0));
}

TEST_F(SmfWriterFileTest, WritesTheFileWhole)
{
    TestDoc t;
    SongBuilder song;
    song.Add(1, NoteEvent(0, 60, 100, 960));
    song.AdoptInto(t.doc);
    CFileManager fm(&t.doc);
    const auto target = dir / "song_lumo.mid";
    ASSERT_TRUE(fm.WriteSong(target.string(), SongFileType::Smf1, 0, 0)) << t.LastMessage();
    Bytes bytes;
    ASSERT_TRUE(ReadWholeFile(target, bytes).ok());
    // The in-memory form gives the same bytes, also into a buffer used before.
    Bytes reused(100000, 0x55);
    reused.clear();
    ASSERT_TRUE(fm.WriteSongBytes(SongFileType::Smf1, 0, 0, reused));
    EXPECT_EQ(bytes, reused);
    ASSERT_TRUE(fm.WriteSongBytes(SongFileType::Smf1, 0, 0, reused));
    EXPECT_EQ(bytes, reused);
    // A buffer that still holds bytes, more or fewer than the file takes:
    // they are written over and cut off.
    for (const size_t held : {size_t(100000), size_t(5)}) {
        SCOPED_TRACE(held);
        Bytes holding(held, 0x55);
        ASSERT_TRUE(fm.WriteSongBytes(SongFileType::Smf1, 0, 0, holding));
        EXPECT_EQ(bytes, holding);
        holding.assign(held, 0x55);
        EXPECT_FALSE(fm.WriteSongBytes(4, 0, 0, holding)); // no such layout
        EXPECT_TRUE(holding.empty());
    }
    EXPECT_FALSE(fm.WriteSong(target.string(), 4, 0, 0)); // no such layout
}

} // namespace
