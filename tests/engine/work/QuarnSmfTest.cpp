/*
 * Tests the reader and writer of standard MIDI files in CQuarnSmf. Reading turns file bytes into
 * numbered event lists with times at 480 ticks a quarter and notes that carry their gate, and a
 * refused file leaves an offset, a message and empty lists. Writing turns one event list into a
 * format 0 file, splits packed events into their messages and creates the note-offs from the
 * gates. The tests compare event lists as text and written tracks as hex, and a final round trip
 * joins both directions.
 */
#include "engine/work/QuarnSmf.h"

#include "EngineSmfFixture.h"
#include "QuarnWrkUtilShapeFixture.h"

using smftest::Be16;
using smftest::Be32;
using smftest::Bytes;
using smftest::Chunk;
using smftest::Data;
using smftest::Eot;
using smftest::Ev;
using smftest::Header;
using smftest::Hex;
using smftest::Meta;
using smftest::Smf0;
using smftest::Text;
using smftest::Track;
using smftest::operator+;
using vxsmf::Listing;
using vxsmf::ReadBytes;
using vxsmf::WriteBytes;
using vxshape::FreeEv;

namespace {

// Reads the file with a reader of its own and gives one list as text; the text is made before the
// reader and its lists go away. List 1 is the one that holds the channel events.
std::string Read(const Bytes& file, int list = 1)
{
    CQuarnSmf smf;
    EXPECT_EQ(smf.LoadSmf(file), 1) << smf.GetErrMsg();
    return Listing(*smf.GetEvntListPtr(list));
}

// The track bytes of the file the writer made from the list, in hex, after
// checking the header and the track length.
std::string WrittenTrack(const CQuarnWrkEvntOwnList& list)
{
    CQuarnSmf smf;
    std::vector<uint8_t> out;
    EXPECT_EQ(smf.SaveSmf(&list, &out), 1) << smf.GetErrMsg();
    // 22 bytes are the 14 of the header, the 4 of "MTrk" and the 4 of the track length. A shorter
    // result must leave here, as the iterators below would run past its end.
    if (out.size() < 22)
        return "short";
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 18), Header(0, 1, 480) + Text("MTrk"));
    EXPECT_EQ(Bytes(out.begin() + 18, out.begin() + 22), Be32(uint32_t(out.size() - 22)));
    return Hex(out.data() + 22, DWORD(out.size() - 22));
}

// Builds a list that owns its events. They arrive as unique pointers and cannot be copied, hence
// the moves; the fold adds them in the order of the arguments.
template <class... Events>
CQuarnWrkEvntOwnList List(Events... events)
{
    CQuarnWrkEvntOwnList list;
    (list.AddTail(std::move(events)), ...);
    return list;
}

// Makes an event with a byte payload. Only status 0xFF uses metaType; the other kinds store the
// bytes as system-exclusive data.
std::unique_ptr<CQuarnWrkEvnt> Data(LONGLONG time, BYTE status, BYTE metaType, const Bytes& data)
{
    auto e = FreeEv(status, 0, 0, time);
    if (status == 0xFF)
        e->SetMeta(metaType, data.data(), DWORD(data.size()));
    else
        e->SetSys(data.data(), DWORD(data.size()));
    return e;
}

} // namespace

// --- Reading ---

TEST(EngineSmfRead, TimesAreConvertedTo480TicksWithoutDrift)
{
    struct Case {
        const char* name;
        Bytes file;
        const char* events;
    };
    // The running total is converted, not each delta. At division 960 two deltas of 1 make 0.5 and
    // 1.0 ticks, so 0 and 1; converting them singly would give 0 twice. At division 7 the totals
    // 1, 2 and 7 make 68.57, 137.14 and 480.
    const Case cases[] = {
        {"division 96, delta 24", Smf0(Ev(24, {0xB0, 7, 100}), 96), "120 B0 7 100; 120 FF 2F"},
        {"division 960, deltas 1 and 1: the half tick is carried",
         Smf0(Ev(1, {0xB0, 7, 1}) + Ev(1, {0xB0, 7, 2}), 960), "0 B0 7 1; 1 B0 7 2; 1 FF 2F"},
        {"division 480 as it stands", Smf0(Ev(0, {0xB0, 7, 1}) + Ev(481, {0xB0, 7, 2}), 480),
         "0 B0 7 1; 481 B0 7 2; 481 FF 2F"},
        {"division 7: sevenths of a tick add up",
         Smf0(Ev(1, {0xB0, 7, 1}) + Ev(1, {0xB0, 7, 2}) + Ev(5, {0xB0, 7, 3}), 7),
         "68 B0 7 1; 137 B0 7 2; 480 B0 7 3; 480 FF 2F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.file), c.events);
    }
}

TEST(EngineSmfRead, NotesLastToTheirOwnNoteOff)
{
    struct Case {
        const char* name;
        Bytes file;
        const char* events;
    };
    // In the first row the notes start at 0 and 240 and the note-offs come at 480 and 720, so
    // first in, first out gives a gate of 480 to both. In the last row the note runs from file
    // tick 1 to 4: its 3 ticks make 1.5, so gate 1, whereas the difference of the converted times,
    // 2 less 0, would give 2.
    const Case cases[] = {
        {"overlapping notes of one key pair first in, first out",
         Smf0(Ev(0, {0x90, 60, 100}) + Ev(240, {0x90, 60, 90}) + Ev(240, {0x80, 60, 0}) + Ev(240, {0x80, 60, 0}), 480),
         "0 90 60 100 g480; 240 90 60 90 g480; 720 FF 2F"},
        {"velocity 0 under running status ends a note",
         Smf0(Ev(0, {0x90, 64, 100}) + Ev(120, {64, 0}), 480), "0 90 64 100 g120; 120 FF 2F"},
        {"a note-off at delta 0 gives the shortest gate", Smf0(Ev(10, {0x90, 60, 100}) + Ev(0, {0x80, 60, 64}), 480),
         "10 90 60 100 g1; 10 FF 2F"},
        {"another channel's or key's note-off does not end it",
         Smf0(Ev(0, {0x90, 60, 100}) + Ev(100, {0x81, 60, 0}) + Ev(100, {0x80, 61, 0}) + Ev(100, {0x80, 60, 0}), 480),
         "0 90 60 100 g300; 300 FF 2F"},
        {"without a note-off a note lasts to the end of its track",
         Smf0(Ev(0, {0x90, 60, 100}) + Ev(300, {0xB0, 7, 1}) + Ev(60, {0xB0, 7, 2}), 480),
         "0 90 60 100 g360; 300 B0 7 1; 360 B0 7 2; 360 FF 2F"},
        {"the gate is converted on its own", Smf0(Ev(1, {0x90, 60, 100}) + Ev(3, {0x80, 60, 0}), 960),
         "0 90 60 100 g1; 2 FF 2F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.file), c.events);
    }
}

TEST(EngineSmfRead, KeepsEveryKindOfMessageWithoutItsChannel)
{
    // Channel 3 is used throughout, and the lists show the statuses with a low half of 0. The pair
    // 10, 90 has no status byte and runs on the control change before it.
    const Bytes file = Smf0(Ev(0, {0xA3, 60, 30}) + Ev(0, {0xB3, 7, 100}) + Ev(0, {10, 90}) + Ev(0, {0xC3, 5}) +
                                Ev(0, {0xD3, 9}) + Ev(0, {0xE3, 0x00, 0x40}) + Ev(0, {0xF0, 3, 0x43, 0x10, 0xF7}) +
                                Ev(0, {0xF7, 1, 0xF7}) + Meta(0, 0x01, Text("SOD")) + Ev(0, {0x7F, 0x7F}),
                            480);
    // The last message runs on the status of the pitch bend: system
    // exclusive and meta events leave the running status alone.
    EXPECT_EQ(Read(file), "0 A0 60 30; 0 B0 7 100; 0 B0 10 90; 0 C0 5; 0 D0 9; 0 E0 0 64; 0 F0 4310F7; 0 F7 F7; "
                          "0 FF 01 534F44; 0 E0 127 127; 0 FF 2F");
}

TEST(EngineSmfRead, FormatOneKeepsTracksApartAndDropsTheLaterTracksFrames)
{
    // The first track's name, tempo and end go to list 0 and its control changes to list 1. Of the
    // second track, the name, the text "x" at its start and its end are dropped, while the text
    // "late" at 240 stays.
    const Bytes file = Header(1, 2, 480) +
                       Track(Meta(0, 0x03, Text("Tempo")) + Meta(0, 0x51, {0x07, 0xA1, 0x20}) +
                             Ev(0, {0xB0, 7, 100}) + Ev(480, {0xB0, 7, 90}) + Eot()) +
                       Track(Meta(0, 0x03, Text("Part")) + Meta(0, 0x01, Text("x")) + Ev(0, {0x90, 60, 100}) +
                             Ev(240, {0x80, 60, 0}) + Meta(0, 0x01, Text("late")) + Eot());
    // The second track follows the first as a whole, so times in this list fall back from 480 to 0
    // where it begins.
    EXPECT_EQ(Read(file, 1), "0 B0 7 100; 480 B0 7 90; 0 90 60 100 g240; 240 FF 01 6C617465");
    EXPECT_EQ(Read(file, 0), "0 FF 03 54656D706F; 0 FF 51 07A120; 480 FF 2F");
    EXPECT_EQ(Read(file, 2), "");
    CQuarnSmf smf;
    // Lists 0 to 100 exist; an index on either side answers null.
    EXPECT_EQ(smf.GetEvntListPtr(100) != nullptr, true);
    EXPECT_EQ(smf.GetEvntListPtr(101), nullptr);
    EXPECT_EQ(smf.GetEvntListPtr(-1), nullptr);
}

TEST(EngineSmfRead, RefusesWhatItCannotReadWholeAndSaysWhere)
{
    // With these 8 bytes behind it, a short track is not at the end of the file. A reader that
    // watched only the file's end would read on into them; the chunk's own length has to stop it.
    const Bytes tail = Text("MTrk") + Be32(0); // bytes in the file after a short chunk
    struct Case {
        const char* name;
        Bytes file;
        uint64_t offset;
        const char* problem;
    };
    // The offsets follow from the layout: format at 8, track count at 10, division at 12, the
    // first track's length at 18, its first delta at 22 and, after a one-byte delta, its first
    // event at 23. A track holding nothing but its end takes 4 bytes, so whatever follows it
    // starts at 26. The bad status after one good event of 4 bytes is at 27, behind its own delta
    // at 26.
    const Case cases[] = {
        {"an empty file", {}, 0, "does not begin with an \"MThd\" header"},
        {"another container", Text("RIFF") + Be32(4) + Text("WAVE"), 0, "does not begin"},
        {"a cut header", Text("MThd") + Be32(6) + Be16(0), 10, "header is cut off"},
        {"format 2", Header(2, 1, 480) + Track(Eot()), 8, "format 2 is not read"},
        {"format 0 with two tracks", Header(0, 2, 480) + Track(Eot()) + Track(Eot()), 10, "2 tracks instead of one"},
        {"format 1 without tracks", Header(1, 0, 480), 10, "has no tracks"},
        {"division 0", Header(0, 1, 0) + Track(Eot()), 12, "division is 0"},
        {"time-code division", Header(0, 1, 0xE728) + Track(Eot()), 12, "time-code division"},
        {"a missing track chunk", Header(1, 2, 480) + Track(Eot()), 26, "track chunk 2 of 2 is missing"},
        {"a chunk length past the end", Header(0, 1, 480) + Text("MTrk") + Be32(100) + Eot(), 18,
         "length runs past the end of the file"},
        {"a delta longer than four bytes", Header(0, 1, 480) + Track({0x81, 0x81, 0x81, 0x81, 0x01, 0xB0, 7, 1}), 22,
         "delta time is longer than four bytes"},
        {"a delta cut by its chunk", Header(0, 1, 480) + Track({0x81}) + tail, 22,
         "delta time runs past the end of its chunk"},
        {"an event missing after its delta", Header(0, 1, 480) + Track({0x00}) + tail, 23, "event is missing"},
        {"a message cut by its chunk", Header(0, 1, 480) + Track({0x00, 0xB0, 7}) + tail, 23, "cut off"},
        {"system exclusive past its chunk", Header(0, 1, 480) + Track({0x00, 0xF0, 0x05, 1, 2}) + tail, 23,
         "system-exclusive message of 5 bytes runs past"},
        {"a meta length longer than four bytes",
         Header(0, 1, 480) + Track({0x00, 0xFF, 0x01, 0x81, 0x81, 0x81, 0x81, 0x01}), 23,
         "length of a meta event is longer than four bytes"},
        {"a meta event without type", Header(0, 1, 480) + Track({0x00, 0xFF}) + tail, 23, "has no type"},
        {"a data byte without running status", Header(0, 1, 480) + Track({0x00, 0x40, 0x40}), 23,
         "no running status"},
        {"a data byte with its high bit", Header(0, 1, 480) + Track({0x00, 0x90, 0x3C, 0x90}), 23, "high bit set"},
        {"a status that cannot stand, after good events", Smf0(Ev(0, {0x90, 60, 1}) + Ev(0, {0xF1, 0x00}), 480), 27,
         "status byte 0xF1 cannot stand"},
        {"an XF file", Smf0({}, 480) + Chunk("XFIH", {1, 2}) + Chunk("XFKM", {}), 26, "XF files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnSmf smf;
        EXPECT_EQ(smf.LoadSmf(c.file), 0);
        EXPECT_EQ(smf.GetErrOffset(), c.offset);
        EXPECT_NE(smf.GetErrMsg().find(c.problem), std::string::npos) << smf.GetErrMsg();
        // A refusal leaves nothing behind, not even the good events read before the bad byte.
        for (int i = 0; i < CQuarnSmf::kListCount; ++i)
            EXPECT_TRUE(smf.GetEvntListPtr(i)->IsEmpty()) << "list " << i;
    }
    // A chunk after the track that is not the XF pair is no reason to refuse.
    EXPECT_EQ(Read(Smf0({}, 480) + Chunk("XFIH", {1, 2})), "0 FF 2F");
}

TEST(EngineSmfRead, ASecondReadStartsFromEmptyLists)
{
    // The same reader loads two files that differ in one value, so an event left from the first
    // would show up beside the second's.
    CQuarnSmf smf;
    ASSERT_EQ(smf.LoadSmf(Smf0(Ev(0, {0xB0, 7, 1}), 480)), 1);
    ASSERT_EQ(smf.LoadSmf(Smf0(Ev(0, {0xB0, 7, 2}), 480)), 1);
    EXPECT_EQ(Listing(*smf.GetEvntListPtr(1)), "0 B0 7 2; 0 FF 2F");
    EXPECT_TRUE(smf.GetErrMsg().empty());
}

// --- Writing ---

TEST(EngineSmfWrite, AnEmptyListGivesTheShortestFile)
{
    CQuarnSmf smf;
    const CQuarnWrkEvntOwnList empty;
    // The bytes put in beforehand must be gone afterwards: the writer replaces the output and does
    // not append to it.
    std::vector<uint8_t> out{1, 2, 3};
    ASSERT_EQ(smf.SaveSmf(&empty, &out), 1);
    EXPECT_EQ(out, Header(0, 1, 480) + Text("MTrk") + Be32(4) + Eot());
    EXPECT_EQ(out.size(), 26u);
}

TEST(EngineSmfWrite, NoteOffsComeBeforeLaterEventsAtTheirTime)
{
    // The first note ends at 480, just where the second begins, so its note-off has to be written
    // first. The deltas are 480 as 83 60 (3 * 128 + 96) and 240 as 81 70 (128 + 112). A note-off
    // repeats the velocity of its note, 64 hex for 100.
    const auto list = List(FreeEv(0x90, 60, 100, 0, 480), FreeEv(0x90, 62, 90, 480, 240), FreeEv(0xB0, 7, 1, 720));
    EXPECT_EQ(WrittenTrack(list), "00903C64" "8360803C64" "00903E5A" "8170803E5A" "00B00701" "00FF2F00");
    EXPECT_EQ(Listing(list), "0 90 60 100 g480; 480 90 62 90 g240; 720 B0 7 1"); // the caller's list is not changed
}

TEST(EngineSmfWrite, EachKindHasItsBytes)
{
    struct Case {
        const char* name;
        std::unique_ptr<CQuarnWrkEvnt> event;
        const char* track;
    };
    // Packed kinds carry four data bytes in one event; the first two go in through FreeEv, the
    // other two need their own setters.
    auto packed = [](LONGLONG time, BYTE status, BYTE p1, BYTE p2, BYTE p3, BYTE p4) {
        auto e = FreeEv(status, p1, p2, time);
        e->SetPost3(p3);
        e->SetPost4(p4);
        return e;
    };
    // One event that carries a system-exclusive message and a note together. At time 100 with gate
    // 50 it is written as the message at 95 (delta 5F), the note-on at 100 (delta 05) and the
    // note-off at 150 (delta 32).
    auto noteSysEx = Data(100, 0x62, 0, {0x7E, 0x7F, 0xF7});
    noteSysEx->SetPost1(60);
    noteSysEx->SetPost2(100);
    noteSysEx->SetGateTime(50);
    // The low half of a packed status is the channel: 0x35 gives B5 and C5. That row spreads its
    // three messages 5 ticks apart, at 100, 105 and 110, while the NRPN and RPN messages share one
    // time. The last two rows write no event, and their time of 100 does not move the track's end,
    // which stays at delta 0.
    Case cases[] = {
        {"control change", FreeEv(0xB3, 7, 100, 0), "00B30764" "00FF2F00"},
        {"pitch bend", FreeEv(0xE0, 0, 64, 0), "00E00040" "00FF2F00"},
        {"poly pressure", FreeEv(0xA1, 60, 30, 0), "00A13C1E" "00FF2F00"},
        {"program change", FreeEv(0xC2, 5, 0, 0), "00C205" "00FF2F00"},
        {"channel pressure", FreeEv(0xD0, 9, 0, 0), "00D009" "00FF2F00"},
        {"NRPN", packed(0, 0x11, 1, 2, 3, 4), "00B16301" "00B16202" "00B10603" "00B12604" "00FF2F00"},
        {"RPN", packed(0, 0x20, 0, 0, 12, 0), "00B06500" "00B06400" "00B0060C" "00B02600" "00FF2F00"},
        {"bank and program", packed(100, 0x35, 8, 1, 20, 0), "64B50008" "05B52001" "05C514" "00FF2F00"},
        {"system exclusive", Data(0, 0xF0, 0, {0x43, 0x10, 0x4C, 0xF7}), "00F0044310" "4CF7" "00FF2F00"},
        {"system-exclusive packet", Data(0, 0xF7, 0, {0xF7}), "00F701F7" "00FF2F00"},
        {"meta text", Data(0, 0xFF, 0x01, Text("SOD")), "00FF0103534F44" "00FF2F00"},
        {"system exclusive with a note", std::move(noteSysEx), "5FF0037E7FF7" "05923C64" "32823C64" "00FF2F00"},
        {"an internal kind", FreeEv(0x40, 1, 2, 100), "00FF2F00"},
        {"a status that cannot stand", FreeEv(0xF1, 1, 2, 100), "00FF2F00"},
    };
    // The loop variable is not const because each event is moved out of the table into the list.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrittenTrack(List(std::move(c.event))), c.track);
    }
}

TEST(EngineSmfWrite, TheTrackEndsOnceAtTheLatestEnd)
{
    // An end event in the middle of the list is held back until the other events are written, and
    // only its time counts. Here the end falls at 960, which is 480 after the last event; in the
    // second list it asks for 0 and is moved to the last event at 480.
    const auto list = List(FreeEv(0xB0, 7, 1, 0), Data(960, 0xFF, 0x2F, {}), FreeEv(0xB0, 7, 2, 480));
    EXPECT_EQ(WrittenTrack(list), "00B00701" "8360B00702" "8360FF2F00");
    const auto early = List(FreeEv(0xB0, 7, 1, 480), Data(0, 0xFF, 0x2F, {}));
    EXPECT_EQ(WrittenTrack(early), "8360B00701" "00FF2F00");
}

TEST(EngineSmfWrite, RefusesListsThatNeedImpossibleDeltas)
{
    struct Case {
        const char* name;
        CQuarnWrkEvntOwnList list;
        const char* problem;
    };
    // A delta has four bytes of 7 bits each, so 0x0FFFFFFF is the largest, and the two long rows
    // lie one tick beyond it. The last row reaches it through the gate alone, since the note-off
    // needs a delta as well.
    Case cases[] = {
        {"out of time order", List(FreeEv(0xB0, 7, 1, 480), FreeEv(0xB0, 7, 2, 479)), "not in time order"},
        {"before the start", List(FreeEv(0xB0, 7, 1, -1)), "not in time order"},
        {"a gap beyond 28 bits", List(FreeEv(0xB0, 7, 1, 0), FreeEv(0xB0, 7, 2, 0x10000000)), "too long"},
        {"a note-off beyond 28 bits", List(FreeEv(0x90, 60, 1, 0, 0x10000000)), "too long"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnSmf smf;
        // Starts with one byte to show that a refusal also empties the output.
        std::vector<uint8_t> out{1};
        EXPECT_EQ(smf.SaveSmf(&c.list, &out), 0);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(smf.GetErrMsg().find(c.problem), std::string::npos) << smf.GetErrMsg();
    }
    // The largest delta a file can hold is written.
    const auto widest = List(FreeEv(0xB0, 7, 1, 0x0FFFFFFF));
    EXPECT_EQ(WrittenTrack(widest), "FFFFFF7FB00701" "00FF2F00");
    CQuarnSmf smf;
    std::vector<uint8_t> out;
    EXPECT_EQ(smf.SaveSmf(nullptr, &out), 0);
}

TEST(EngineSmfWrite, WhatItWritesReadsBackTheSame)
{
    // The second note on key 60 starts at 240, exactly where the first ends. The gates survive
    // only because the note-off is written before that note-on; in the other order, the first-in
    // pairing would end the first note at the wrong place. The events are on channel 0, as the
    // reader does not keep channels.
    const auto list = List(FreeEv(0x90, 60, 100, 0, 240), FreeEv(0xB0, 11, 64, 0), FreeEv(0xE0, 0x7F, 0x3F, 120),
                            Data(120, 0xF0, 0, {0x43, 0x10, 0xF7}), FreeEv(0x90, 60, 90, 240, 120),
                            Data(360, 0xFF, 0x01, Text("EOD")));
    CQuarnSmf smf;
    std::vector<uint8_t> out;
    ASSERT_EQ(smf.SaveSmf(&list, &out), 1);
    // The writer adds an end event at the latest time, 360, which the reader then lists, hence the
    // extra entry.
    EXPECT_EQ(Read(out), Listing(list) + "; 360 FF 2F");
}
