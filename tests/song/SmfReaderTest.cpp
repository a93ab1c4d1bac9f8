// Reading SMF format 0, format 1 and XF files into the song.

#include "platform/Random15.h"
#include "SmfTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

using namespace smftest;

namespace {

// The control changes of channel 1 in a file where each comes one delta
// after the previous, as their times in the song.
std::string TimesOfDeltas(uint16_t division, std::vector<uint32_t> deltas)
{
    Bytes events;
    for (uint32_t d : deltas)
        events = events + Ev(d, {0xB0, 7, 100});
    TestDoc t;
    EXPECT_TRUE(t.Read(Smf0(events, division))) << t.LastMessage();
    std::string s;
    for (const CSongEvent* e : t.doc.GetTrackList().GetAt(t.doc.GetTrackList().FindIndex(1))->GetFirstBlock()->GetEventList())
        s += (s.empty() ? "" : " ") + std::to_string(e->GetTime());
    return s;
}

TEST(SmfReaderTest, ScalesTimesExactlyTo960WithTheRemainderCarried)
{
    EXPECT_EQ(TimesOfDeltas(480, {480, 0}), "960 960");
    EXPECT_EQ(TimesOfDeltas(480, {1}), "2");
    EXPECT_EQ(TimesOfDeltas(96, {1, 1, 1}), "10 20 30");
    EXPECT_EQ(TimesOfDeltas(7, {1, 1, 1, 1, 1, 1, 1}), "137 274 411 548 685 822 960");
    EXPECT_EQ(TimesOfDeltas(960, {0x0FFFFFFF}), "268435455");
    EXPECT_EQ(TimesOfDeltas(1, {0x0FFFFF}), std::to_string(0x0FFFFF * 960));
}

TEST(SmfReaderTest, BuildsSeventeenTracksAndSortsEventsIntoThem)
{
    TestDoc t;
    LONG type = 0;
    ASSERT_TRUE(t.Read(Smf0(Meta(0, 0x51, {0x07, 0xA1, 0x20}) + Meta(0, 0x05, Text("la")) +
                            Ev(0, {0xF0, 0x03, 0x43, 0x10, 0xF7}) + Ev(0, {0xC0, 5}) + Ev(0, {0x99, 36, 90}) +
                            Ev(2000, {0x89, 36, 0}) + Meta(0, 0x01, Text("text"))),
                       &type))
        << t.LastMessage();
    EXPECT_EQ(type, LONG(SongFileType::Smf0));
    const auto& tracks = t.doc.GetTrackList();
    ASSERT_EQ(tracks.GetCount(), 17);
    int i = 0;
    for (const CTrack* track : tracks) {
        SCOPED_TRACE(i);
        const TrackRecord& rec = track->GetInfo();
        EXPECT_EQ(rec.number, i);
        EXPECT_EQ(rec.channel, i == 0 ? 0 : i - 1);
        EXPECT_EQ(rec.melodic, i == 10 ? 0 : 1);
        ASSERT_EQ(track->GetBlockList().GetCount(), 1);
        const CBlock* block = track->GetFirstBlock();
        EXPECT_EQ(block->GetInfo().name, FormatC("Block%d", i));
        EXPECT_EQ(block->GetStart(), 0);
        EXPECT_EQ(block->GetEnd(), (i == 0 || i == 10) ? 2000 : 960); // the note off counts, the note's length not
        ++i;
    }
    EXPECT_EQ(Dump(t.doc, 0), "0:M5107A120 2000:M0174657874");
    EXPECT_EQ(Dump(t.doc, 1), "0:M056C61 0:X4310F7 0:P5/0");
    EXPECT_EQ(Dump(t.doc, 10), "0:N36,90,64+2000/9");
}

// Every field of a read MIDI message: its data bytes, a note's release
// velocity and length, and the defaults of an empty record for the rest.
TEST(SmfReaderTest, MakesEachMessageWithItsOwnFieldsOnly)
{
    TestDoc t;
    ASSERT_TRUE(t.Read(Smf0(Ev(0, {0x92, 60, 90}) + Ev(0, {0xB2, 7, 100}) + Ev(0, {0xC2, 5}) + Ev(0, {0xE2, 1, 64}) +
                            Ev(0, {0xA2, 60, 30}) + Ev(0, {0xD2, 40}) + Ev(0, {0x92, 62, 80}) + Ev(30, {0x82, 60, 0}) +
                            Ev(0, {0x82, 61, 0}))))
        << t.LastMessage();
    struct Expected {
        DWORD type;
        BYTE data[3];
        LONG time, length;
    };
    const Expected expected[] = {
        {EventType::Note, {60, 90, 64}, 0, 30},       {EventType::ControlChange, {7, 100, 0}, 0, 0},
        {EventType::ProgramChange, {5, 0, 0}, 0, 0},  {EventType::PitchBend, {1, 64, 0}, 0, 0},
        {EventType::KeyPressure, {60, 30, 0}, 0, 0},  {EventType::ChannelPressure, {40, 0, 0}, 0, 0},
        {EventType::Note, {62, 80, 64}, 0, 1},        {EventType::NoteOff, {61, 64, 0}, 30, 0},
    };
    const CBlock* block = t.doc.GetTrackList().GetAt(t.doc.GetTrackList().FindIndex(3))->GetFirstBlock();
    ASSERT_EQ(block->GetEventList().GetCount(), int(std::size(expected)));
    size_t i = 0;
    const SongEventRecord empty;
    for (const CSongEvent* e : block->GetEventList()) {
        SCOPED_TRACE(i);
        const SongEventRecord& r = e->Record();
        const Expected& x = expected[i++];
        EXPECT_EQ(r.type, x.type);
        EXPECT_EQ(r.time, x.time);
        EXPECT_EQ(r.channel, 2u);
        EXPECT_EQ(std::vector<BYTE>(r.data, r.data + 4), (std::vector<BYTE>{x.data[0], x.data[1], x.data[2], 0}));
        EXPECT_EQ(r.length, x.length);
        EXPECT_EQ(r.size, 0u);
        EXPECT_EQ(r.block, nullptr);
        EXPECT_EQ(r.tailWord1, empty.tailWord1);
        EXPECT_EQ(r.tailWord2, empty.tailWord2);
        EXPECT_EQ(std::memcmp(r.tailBytes1, empty.tailBytes1, sizeof r.tailBytes1), 0);
        EXPECT_EQ(std::memcmp(r.tailBytes2, empty.tailBytes2, sizeof r.tailBytes2), 0);
    }
}

TEST(SmfReaderTest, PairsNoteOffsWithTheirNotesFirstInFirstOut)
{
    struct Case {
        const char* name;
        Bytes events;
        std::string channel1;
    };
    const Case cases[] = {
        {"note on with velocity 0 ends a note", Ev(0, {0x90, 60, 100}) + Ev(10, {0x90, 60, 0}), "0:N60,100,64+10/0"},
        {"repeated key pairs in order", Ev(0, {0x90, 60, 100}) + Ev(10, {0x90, 60, 80}) + Ev(10, {0x80, 60, 9}) +
                                            Ev(10, {0x80, 60, 9}),
         "0:N60,100,64+20/0 10:N60,80,64+20/0"},
        {"a note without a note off lasts 1", Ev(0, {0x90, 61, 100}), "0:N61,100,64+1/0"},
        {"a note off before any note stays", Ev(0, {0x80, 62, 0}) + Ev(5, {0x90, 62, 1}) + Ev(5, {0x80, 62, 0}),
         "0:F62,64/0 5:N62,1,64+5/0"},
        {"keys pair apart", Ev(0, {0x90, 60, 1}) + Ev(0, {0x90, 64, 2}) + Ev(3, {0x80, 64, 0}) + Ev(3, {0x80, 60, 0}),
         "0:N60,1,64+6/0 0:N64,2,64+3/0"},
        {"a note ending at its own tick", Ev(7, {0x90, 60, 100}) + Ev(0, {0x80, 60, 0}), "7:N60,100,64+0/0"},
        // Strikes that no note off ends: each ends the note still sounding.
        {"a key struck four times with one note off", Ev(0, {0x90, 60, 100}) + Ev(10, {0x90, 60, 90}) +
                                                          Ev(10, {0x90, 60, 80}) + Ev(10, {0x90, 60, 70}) +
                                                          Ev(10, {0x80, 60, 0}),
         "0:N60,100,64+10/0 10:N60,90,64+10/0 20:N60,80,64+10/0 30:N60,70,64+10/0"},
        {"the note struck last is ended, not the first", Ev(0, {0x90, 60, 1}) + Ev(5, {0x90, 60, 2}) +
                                                             Ev(5, {0x90, 60, 3}) + Ev(10, {0x80, 60, 0}) +
                                                             Ev(10, {0x80, 60, 0}),
         "0:N60,1,64+20/0 5:N60,2,64+5/0 10:N60,3,64+20/0"},
        {"a strike after the note ended lasts 1", Ev(0, {0x90, 60, 1}) + Ev(5, {0x80, 60, 0}) + Ev(5, {0x90, 60, 2}),
         "0:N60,1,64+5/0 10:N60,2,64+1/0"},
        {"two strikes at one tick are no re-strike", Ev(0, {0x90, 60, 1}) + Ev(0, {0x90, 60, 2}) + Ev(10, {0x80, 60, 0}),
         "0:N60,1,64+10/0 0:N60,2,64+1/0"},
        {"another key's strike ends nothing", Ev(0, {0x90, 60, 1}) + Ev(5, {0x90, 61, 2}) + Ev(10, {0x80, 60, 0}),
         "0:N60,1,64+15/0 5:N61,2,64+1/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(c.events))) << t.LastMessage();
        EXPECT_EQ(Dump(t.doc, 1), c.channel1);
    }
}

// A plectrum figure: one key struck four times and one note off. The notes
// read are what a written file gives back, and a second write the same bytes.
TEST(SmfReaderTest, AKeyStruckAgainWithoutItsNoteOffsReadsBackAsWritten)
{
    const Bytes figure = Ev(0, {0xC0, 25}) + Ev(0, {0x90, 52, 100}) + Ev(120, {0x90, 52, 90}) +
                         Ev(120, {0x90, 52, 80}) + Ev(120, {0x90, 52, 70}) + Ev(120, {0x80, 52, 0});
    TestDoc first;
    LONG type = 0;
    ASSERT_TRUE(first.Read(Smf0(figure, 480), &type)) << first.LastMessage();
    const std::string notes = "0:P25/0 0:N52,100,64+240/0 240:N52,90,64+240/0 480:N52,80,64+240/0 720:N52,70,64+240/0";
    EXPECT_EQ(Dump(first.doc, 1), notes);
    const Bytes once = first.Write(type);
    TestDoc second;
    ASSERT_TRUE(second.Read(once, &type)) << second.LastMessage();
    EXPECT_EQ(Dump(second.doc, 1), notes);
    EXPECT_EQ(second.Write(type), once);
}

// A reader reads song after song with the same pairing state: a note that
// an earlier song's note off ended is no note of the next song to end.
TEST(SmfReaderTest, EachReadPairsAsIfItWereTheReadersFirst)
{
    // Key 60's note off ends the second event of channel 1.
    const Bytes first = Ev(0, {0x90, 61, 1}) + Ev(0, {0x90, 60, 2}) + Ev(100, {0x80, 60, 0}) + Ev(0, {0x80, 61, 0});
    // Key 60 is struck without a note off, inside key 63's note, the
    // second event of channel 1 here.
    const Bytes second = Ev(0, {0x90, 62, 1}) + Ev(0, {0x90, 63, 2}) + Ev(10, {0x90, 60, 3}) +
                         Ev(40, {0x80, 63, 0}) + Ev(0, {0x80, 62, 0});
    TestDoc t;
    CFileManager fm(&t.doc);
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    ASSERT_TRUE(fm.ReadSongBytes(Smf0(first), "first.mid", type, offset, fraction)) << t.LastMessage();
    ASSERT_TRUE(fm.ReadSongBytes(Smf0(second), "second.mid", type, offset, fraction)) << t.LastMessage();
    EXPECT_EQ(Dump(t.doc, 1), "0:N62,1,64+50/0 0:N63,2,64+50/0 10:N60,3,64+1/0");
}

// The pairing must give what a search from each note for the first note
// off not yet taken gives, on any mix of notes and note offs.
// A note on or off of channel 1 as the block holds it once in time order.
struct KeyEvent {
    LONG time;
    bool on;
    int key;
};

// What pairing by the literal search from each note gives: every note
// takes the first note off of its key after it that no earlier note took;
// one that finds none ends the note of its key struck before it, when that
// one still sounds at its start, and takes that note's end (else it lasts
// 1). Notes first, then the note offs left over, each in block order.
std::string PairedBySearch(const std::vector<KeyEvent>& seq)
{
    std::vector<bool> taken(seq.size(), false);
    std::vector<LONG> lengths(seq.size(), 0);
    std::map<int, size_t> struckBefore; // key -> the note struck last
    for (size_t i = 0; i < seq.size(); ++i) {
        if (!seq[i].on)
            continue;
        bool found = false;
        for (size_t j = i + 1; j < seq.size(); ++j)
            if (!seq[j].on && !taken[j] && seq[j].key == seq[i].key) {
                taken[j] = true;
                lengths[i] = seq[j].time - seq[i].time;
                found = true;
                break;
            }
        lengths[i] = found ? lengths[i] : 1;
        if (const auto b = struckBefore.find(seq[i].key); !found && b != struckBefore.end()) {
            const KeyEvent& before = seq[b->second];
            const LONG end = before.time + lengths[b->second];
            if (before.time < seq[i].time && seq[i].time < end) {
                lengths[b->second] = seq[i].time - before.time;
                lengths[i] = end - seq[i].time;
            }
        }
        struckBefore[seq[i].key] = i;
    }
    std::string expected;
    for (size_t i = 0; i < seq.size(); ++i)
        if (seq[i].on)
            expected += FormatC("%d:N%d,50,64+%d/0 ", seq[i].time, seq[i].key, lengths[i]);
    for (size_t i = 0; i < seq.size(); ++i)
        if (!seq[i].on && !taken[i])
            expected += FormatC("%d:F%d,64/0 ", seq[i].time, seq[i].key);
    return expected;
}

// Random note ons and offs of three keys on channel 1, close together,
// from tick `start` on; the times they get are appended to `seq`.
Bytes RandomKeyEvents(Random15& random, std::vector<KeyEvent>& seq, LONG start = 0)
{
    Bytes events;
    LONG now = 0;
    for (int i = 0; i < 60; ++i) {
        const bool on = random.Next() % 2 == 0;
        const int key = 60 + int(random.Next() % 3);
        const uint32_t delta = random.Next() % 3 + (i == 0 ? uint32_t(start) : 0);
        seq.push_back({now += LONG(delta), on, key});
        events = events + Ev(delta, {BYTE(on ? 0x90 : 0x80), BYTE(key), 50});
    }
    return events;
}

std::string NotesThenOffs(const TestDoc& t, int track)
{
    std::string notes, offs;
    for (const CSongEvent* e : t.doc.GetTrackList().GetAt(t.doc.GetTrackList().FindIndex(track))->GetFirstBlock()->GetEventList())
        (e->GetType() == EventType::Note ? notes : offs) += EventText(*e) + " ";
    return notes + offs;
}

TEST(SmfReaderTest, PairingMatchesTheSearchFromEachNote)
{
    Random15 random(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<KeyEvent> seq;
        const Bytes events = RandomKeyEvents(random, seq);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(events))) << t.LastMessage();
        EXPECT_EQ(NotesThenOffs(t, 1), PairedBySearch(seq)) << "round " << round;
    }
}

// A channel played in several chunks reaches its block out of time order
// once a chunk starts before the chunks before it end: notes paired while
// those were read must be paired again over the merged events (two to ten
// chunks; in every third round some chunks start after the ones before have
// ended, so the block stays in order across them).
TEST(SmfReaderTest, PairingOfAChannelInSeveralChunksMatchesTheSearchOverTheMergedEvents)
{
    Random15 random(11);
    for (int round = 0; round < 60; ++round) {
        const int chunks = 2 + round % 9;
        std::vector<KeyEvent> seq;
        Bytes tracks;
        for (int c = 0; c < chunks; ++c) {
            LONG start = 0;
            if (round % 3 == 2 && random.Next() % 2 == 0)
                for (const KeyEvent& e : seq)
                    start = std::max(start, e.time + 1);
            tracks = tracks + Track(RandomKeyEvents(random, seq, start) + Eot());
        }
        // The block holds the events of every chunk in time order, those of
        // one tick in file order.
        std::stable_sort(seq.begin(), seq.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });
        TestDoc t;
        const Bytes file = Header(1, chunks + 1, 960) + Track(Eot()) + tracks;
        ASSERT_TRUE(t.Read(file)) << t.LastMessage();
        EXPECT_EQ(NotesThenOffs(t, 1), PairedBySearch(seq)) << "round " << round;
    }
}

TEST(SmfReaderTest, JoinsSystemExclusivePackets)
{
    TestDoc t;
    ASSERT_TRUE(t.Read(Smf0(Ev(0, {0xF7, 0x01, 0x11}) + Ev(0, {0xF0, 0x02, 0x43, 0x10}) + Ev(5, {0x90, 60, 1}) +
                            Ev(5, {0xF7, 0x02, 0x4C, 0x00}) + Ev(0, {0xF7, 0x01, 0xF7}) + Ev(0, {0xF0, 0x01, 0x7E}) +
                            Ev(0, {0xF0, 0x01, 0x41}) + Ev(0, {0xF7, 0x01, 0xF7}))))
        << t.LastMessage();
    EXPECT_EQ(Dump(t.doc, 1), "0:X43104C00F7 5:N60,1,64+1/0 10:X7E 10:X41F7");
}

TEST(SmfReaderTest, RunningStatusOutlivesMetaAndSystemExclusiveEvents)
{
    TestDoc t;
    ASSERT_TRUE(t.Read(Smf0(Ev(0, {0x91, 60, 100}) + Meta(0, 0x06, Text("m")) + Ev(0, {0xF0, 0x01, 0xF7}) +
                            Ev(0, {62, 100}) + Ev(3, {62, 0}) + Ev(0, {0xC1, 4}) + Ev(0, {5}))))
        << t.LastMessage();
    EXPECT_EQ(Dump(t.doc, 2), "0:N60,100,64+1/1 0:N62,100,64+3/1 3:P4/1 3:P5/1");
}

TEST(SmfReaderTest, SetsTheSmpteOffsetAsideAndDropsOwnSequencerEvents)
{
    TestDoc t;
    CFileManager fm(&t.doc);
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    ASSERT_TRUE(fm.ReadSongBytes(Smf0(Meta(0, 0x54, {1, 2, 3, 4, 5}) + Meta(0, 0x7F, {0x43, 0x00, 0x02, 0, 0, 0, 0}) +
                                      Meta(0, 0x7F, {0x41, 0x00, 0x02}) + Meta(0, 0x54, {1, 2})),
                                 "s.mid", type, offset, fraction));
    EXPECT_EQ(offset, 0x01020304u);
    EXPECT_EQ(fraction, 5u);
    // Other makers' sequencer events stay; an SMPTE offset of two bytes,
    // which other readers refuse, is left out with a warning.
    EXPECT_EQ(Dump(t.doc, 0), "0:M7F410002");
    EXPECT_EQ(t.messages, std::vector<std::string>{"'s.mid' may be damaged: track 1 of 1 holds an SMPTE offset of 2 "
                                                   "byte(s), where an SMPTE offset takes 5 (at byte 50); the event "
                                                   "was left out."});
}

TEST(SmfReaderTest, ReadsFormatOneChunksIntoTheChannelTracks)
{
    TestDoc t;
    LONG type = 0;
    const Bytes file = Header(1, 3, 480) +
                       Track(Meta(0, 0x03, Text("Master")) + Meta(0, 0x51, {0x07, 0xA1, 0x20}) + Eot()) +
                       Track(Meta(0, 0x03, Text("Lead")) + Meta(0, 0x7F, {0x43, 0x00, 0x01, 0x00}) +
                             Ev(10, {0x91, 60, 100}) + Ev(480, {0x81, 60, 0}) + Eot() + Ev(5, {0xB1, 7, 1})) +
                       Bytes{0xAA, 0xBB} + // stray bytes before the next chunk
                       Track(Ev(0, {0x91, 64, 90}) + Ev(240, {0x81, 64, 0}) + Meta(0, 0x01, Text("late")) + Eot());
    ASSERT_TRUE(t.Read(file, &type)) << t.LastMessage();
    EXPECT_EQ(type, LONG(SongFileType::Smf1));
    // Channel 1 has nothing, so its track goes: sixteen tracks.
    ASSERT_EQ(t.doc.GetTrackList().GetCount(), 16);
    // A name in a later chunk names the master track; names at tick 0 do not stay.
    EXPECT_EQ(t.doc.GetMasterTrack()->GetInfo().name, "Lead");
    EXPECT_EQ(Dump(t.doc, 0), "0:M5107A120 480:M016C617465");
    // Each chunk's time starts at 0; events after an end of track are read.
    EXPECT_EQ(Dump(t.doc, 1), "0:N64,90,64+480/1 20:N60,100,64+960/1 990:C7,1/1");
    EXPECT_EQ(t.doc.GetTrackList().GetAt(t.doc.GetTrackList().FindIndex(1))->GetInfo().channel, 1);
}

TEST(SmfReaderTest, KeepsTimeZeroNamesInFormatZeroAndReadsXfChunks)
{
    TestDoc t;
    LONG type = 0;
    const Bytes file = Header(0, 1, 960) + Track(Meta(0, 0x03, Text("Song")) + Ev(100, {0x90, 60, 1}) + Eot()) +
                       Chunk("XFIH", Meta(0, 0x01, Text("XFhd:x")) + Eot()) +
                       Chunk("XFKM", Meta(50, 0x05, Text("ka")) + Meta(0, 0x07, Text("c")) + Eot());
    ASSERT_TRUE(t.Read(file, &type)) << t.LastMessage();
    EXPECT_EQ(type, LONG(SongFileType::Xf));
    EXPECT_EQ(Dump(t.doc, 0), "0:M03536F6E67 0:M01584668643A78 50:M0763");
    EXPECT_EQ(Dump(t.doc, 1), "50:M056B61 100:N60,1,64+1/0");
}

// Lyrics of an XF file go to channel 1's block after its notes were paired
// in the track chunk: earlier than those notes' note offs, they put the
// block out of order, and the notes are paired again with their note offs
// in their places. In a format 1 file the same holds for a channel played
// again, earlier, in the last chunk, even by a single tick; the block still
// ends at its latest event.
TEST(SmfReaderTest, PairsNotesAgainWhenALaterChunkReachesTheirBlockEarlier)
{
    const Bytes notes = Ev(0, {0x90, 60, 90}) + Ev(100, {0x80, 60, 0}) + Ev(0, {0x90, 60, 80}) + Ev(100, {0x90, 60, 0}) +
                        Ev(0, {0x90, 62, 70}) + Ev(50, {0x80, 62, 0});
    struct Case {
        const char* what;
        Bytes file;
        const char* channelOne;
        LONG end;
    };
    const Case cases[] = {
        {"XF lyrics", Header(0, 1, 960) + Track(notes + Eot()) + Chunk("XFIH", Eot()) +
                          Chunk("XFKM", Meta(50, 0x05, Text("a")) + Meta(50, 0x05, Text("b")) + Eot()),
         "0:N60,90,64+100/0 50:M0561 100:N60,80,64+100/0 100:M0562 200:N62,70,64+50/0", 960},
        {"a note in the last chunk",
         Header(1, 3, 960) + Track(Eot()) + Track(notes + Eot()) +
             Track(Ev(50, {0x90, 60, 2}) + Ev(200, {0x80, 60, 0}) + Eot()),
         "0:N60,90,64+100/0 50:N60,2,64+150/0 100:N60,80,64+150/0 200:N62,70,64+50/0", 960},
        {"a tick earlier in the last chunk",
         Header(1, 3, 960) + Track(Eot()) + Track(Ev(0, {0x90, 60, 90}) + Ev(2000, {0x80, 60, 0}) + Ev(0, {0xB0, 7, 1}) + Eot()) +
             Track(Ev(1999, {0xB0, 10, 1}) + Eot()),
         "0:N60,90,64+2000/0 1999:C10,1/0 2000:C7,1/0", 2000},
    };
    for (const Case& c : cases) {
        TestDoc t;
        ASSERT_TRUE(t.Read(c.file)) << c.what << ": " << t.LastMessage();
        EXPECT_EQ(Dump(t.doc, 1), c.channelOne) << c.what;
        const CTrack* track = t.doc.GetTrackList().GetAt(t.doc.GetTrackList().FindIndex(1));
        EXPECT_EQ(track->GetFirstBlock()->GetEnd(), c.end) << c.what;
    }
}

// A format 0 file at 960 ticks per quarter note whose one control change
// lies at the given tick, reached by deltas of at most 0x0FFFFFFF.
Bytes LastTick(uint32_t tick)
{
    Bytes events;
    for (; tick > 0x0FFFFFFF; tick -= 0x0FFFFFFF)
        events = events + Ev(0x0FFFFFFF, {0xFF, 0x01, 0x00});
    return Smf0(events + Ev(tick, {0xB0, 7, 1}));
}

// The last tick a song can write is one below the largest 32-bit time: an
// event there is read and written back, one a tick later is refused.
TEST(SmfReaderTest, ReadsEveryTickThatCanBeWrittenBack)
{
    TestDoc t;
    ASSERT_TRUE(t.Read(LastTick(2147483646))) << t.LastMessage();
    EXPECT_EQ(Dump(t.doc, 1), "2147483646:C7,1/0");
    TestDoc back;
    ASSERT_TRUE(back.Read(t.Write(SongFileType::Smf0))) << back.LastMessage();
    EXPECT_EQ(Dump(back.doc, 1), "2147483646:C7,1/0");
    EXPECT_FALSE(t.Read(LastTick(2147483647)));
}

// An empty track chunk that ends exactly at the end of the file is read like
// the same chunk anywhere else.
TEST(SmfReaderTest, ReadsAnEmptyChunkAtTheEndOfTheFile)
{
    const Bytes notes = Track(Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0}) + Eot());
    struct Case {
        const char* name;
        Bytes file;
        LONG type;
    };
    const Case cases[] = {
        {"format 1, empty chunk last", Header(1, 2, 960) + notes + Track({}), LONG(SongFileType::Smf1)},
        {"format 1, empty chunk first", Header(1, 2, 960) + Track({}) + notes, LONG(SongFileType::Smf1)},
        {"format 1, empty chunk in the middle", Header(1, 3, 960) + notes + Track({}) + Track(Eot()),
         LONG(SongFileType::Smf1)},
        {"XF, empty XFKM last", Header(0, 1, 960) + notes + Chunk("XFIH", Eot()) + Chunk("XFKM", {}),
         LONG(SongFileType::Xf)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        LONG type = 0;
        ASSERT_TRUE(t.Read(c.file, &type)) << t.LastMessage();
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(Dump(t.doc, 1), "0:N60,100,64+10/0");
    }
    TestDoc empty;
    EXPECT_TRUE(empty.Read(Header(0, 1, 960) + Track({}))) << empty.LastMessage();
}

// Damaged files: each gets a clear message naming the file and, where the
// damage lies in the bytes, the place; the document keeps its song.
TEST(SmfReaderTest, RefusesDamagedFilesWithAClearMessage)
{
    const Bytes note = Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0});
    auto Prefix = [](const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + std::ptrdiff_t(n)); };
    struct Case {
        const char* name;
        Bytes file;
        const char* problem; // part of the message; empty when the file is read
    };
    const Case cases[] = {
        {"truncated header", Prefix(Smf0(note, 96), 10), "Unexpected file format"},
        {"truncated after the header", Prefix(Smf0(note, 96), 20), "Unexpected file format"},
        {"one byte", {0x4D}, "Unexpected file format"},
        {"format 0 with several tracks", Header(0, 2, 96) + Track(note) + Track(note), "Unexpected file format"},
        {"chunk length past the end", Header(0, 1, 96) + Text("MTrk") + Be32(1000) + note,
         "chunk's length of 1000 bytes runs past the end of the file (at byte 14)"},
        {"format 1 chunk length past the end", Header(1, 1, 96) + Text("MTrk") + Be32(50) + note,
         "length of 50 bytes runs past the end of the file (at byte 14)"},
        {"five-byte delta time", Smf0(Bytes{0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 1}),
         "a delta time is longer than four bytes (at byte 22)"},
        {"running status with no status", Smf0(Ev(0, {60, 100})), "no running status is in effect (at byte 23)"},
        {"system status in a track", Smf0(Ev(0, {0xF2, 1, 2})), "status byte 0xF2 cannot stand in a track"},
        {"meta length past the end", Header(0, 1, 96) + Track(Bytes{0x00, 0xFF, 0x01, 0x20, 'a'}),
         "a meta event of 32 bytes runs past the end of its chunk (at byte 23)"},
        {"SysEx length past the end", Header(0, 1, 96) + Track(note + Bytes{0x00, 0xF0, 0x7F, 0x43}),
         "a system-exclusive message of 127 bytes runs past the end of its chunk (at byte 31)"},
        {"SysEx length of five bytes", Header(0, 1, 96) + Track(Bytes{0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
         "the length of a system-exclusive message is longer than four bytes (at byte 23)"},
        {"message cut by the chunk end", Header(0, 1, 96) + Track(Bytes{0x00, 0x90, 60}),
         "a MIDI message is cut off by the end of its chunk (at byte 23)"},
        {"data byte with the high bit", Smf0(Ev(0, {0x90, 0x3C, 0xC0})),
         "data byte 0xC0 of a MIDI message has its high bit set"},
        {"division 0", Smf0(note, 0), "the time division is 0 ticks per quarter note (at byte 12)"},
        {"SMPTE division", Smf0(note, 0xE728), "counts SMPTE frames"},
        {"time beyond the song range", Smf0(Ev(0x0FFFFFFF, {0xB0, 1, 1}) + Ev(0x0FFFFFFF, {0xB0, 1, 1}), 1),
         "beyond the longest song time"},
        {"an event at the last tick, which no song can write", LastTick(2147483647),
         "beyond the longest song time"},
        {"format 1 chunk length past the end, a chunk before the last",
         Header(1, 3, 96) + Track(note + Eot()) + Text("MTrk") + Be32(1000) + note + Eot() + Track(note + Eot()),
         "the length of track chunk 2 of 3, 1000 bytes, runs past the end of the file (at byte 34)"},
        {"format 1 chunk length over the next chunk",
         Header(1, 3, 96) + Track(note + Eot()) + Text("MTrk") + Be32(32) + note + Eot() + Track(note + Eot()),
         "track chunk 3 of 3 is missing: none begins after track chunk 2, whose length of 32 bytes may be damaged "
         "(at byte 34)"},
        {"header length field ignored", Text("MThd") + Be32(99) + Be16(0) + Be16(1) + Be16(96) + Track(note + Eot()), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        const std::string before = Dump(t.doc, 0);
        const bool ok = t.Read(c.file, nullptr, "broken.mid");
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(ok) << t.LastMessage();
            EXPECT_TRUE(t.messages.empty());
            EXPECT_EQ(Dump(t.doc, 1), "0:N60,100,64+100/0");
            continue;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(t.messages.size(), 1u);
        EXPECT_NE(t.messages[0].find("broken.mid"), std::string::npos) << t.messages[0];
        EXPECT_NE(t.messages[0].find(c.problem), std::string::npos) << t.messages[0];
        EXPECT_EQ(Dump(t.doc, 0), before);
        EXPECT_EQ(t.doc.GetTrackList().GetCount(), 25); // the new song's tracks
    }
}

// What a read leaves out of a file it can read is said as a warning that
// names the file and the place; the song is read as without the warning.
TEST(SmfReaderTest, WarnsOfPartsOfTheFileItDoesNotRead)
{
    const Bytes note = Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0});
    const std::string damaged = "'broken.mid' may be damaged: ";
    struct Case {
        const char* name;
        Bytes file;
        std::vector<std::string> warnings;
        const char* channelOne;
    };
    const Case cases[] = {
        {"a track chunk's length that ends before its events (eight notes, four inside)",
         FromHex("4d546864000000060000000101e04d54726b0000002700c01900903c648360803c4000903d648360803d4000903e648360803e"
                 "4000903f648360803f4000904064836080404000904164836080414000904264836080424000904364836080434000ff2f00"),
         {damaged + "track 1 of 1 has no end-of-track event before its length ends (at byte 61), so the rest of "
                    "the track may be missing.",
          damaged + "the last 40 byte(s) of the file, from byte 61, are no chunk and were not read."},
         "0:P25/0 0:N60,100,64+960/0 960:N61,100,64+960/0 1920:N62,100,64+960/0 2880:N63,100,64+960/0"},
        {"no end of track", Header(0, 1, 96) + Track(note),
         {damaged + "track 1 of 1 has no end-of-track event before its length ends (at byte 30), so the rest of "
                    "the track may be missing."},
         "0:N60,100,64+100/0"},
        {"format 1, the second of three tracks without its end",
         Header(1, 3, 96) + Track(Eot()) + Track(note) + Track(Eot()),
         {damaged + "track 2 of 3 has no end-of-track event before its length ends (at byte 42), so the rest of "
                    "the track may be missing."},
         "0:N60,100,64+100/0"},
        {"bytes after the last chunk", Smf0(note, 96) + Text("garbage after the song"),
         {damaged + "the last 22 byte(s) of the file, from byte 34, are no chunk and were not read."},
         "0:N60,100,64+100/0"},
        {"a few bytes after the last chunk", Smf0(note, 96) + Bytes{0, 0, 0},
         {damaged + "the last 3 byte(s) of the file, from byte 34, are no chunk and were not read."},
         "0:N60,100,64+100/0"},
        {"a chunk whose length runs past the end after the last",
         Smf0(note, 96) + Text("MTrk") + Be32(9) + note,
         {damaged + "the last 16 byte(s) of the file, from byte 34, are no chunk and were not read."},
         "0:N60,100,64+100/0"},
        {"a track chunk beyond the header's count", Header(1, 1, 96) + Track(Eot()) + Track(note + Eot()),
         {damaged + "its header counts 1 track(s), but 1 more track chunk(s) follow (from byte 26); they were not "
                    "read."},
         ""},
        {"two track chunks beyond the count, then bytes",
         Smf0(note, 96) + Track(note + Eot()) + Track(Eot()) + Bytes{0x4D},
         {damaged + "its header counts 1 track(s), but 2 more track chunk(s) follow (from byte 34); they were not "
                    "read.",
          damaged + "the last 1 byte(s) of the file, from byte 66, are no chunk and were not read."},
         "0:N60,100,64+100/0"},
        {"a chunk of another kind is passed over", Smf0(note, 96) + Chunk("XYZW", {1, 2, 3}), {},
         "0:N60,100,64+100/0"},
        {"XF chunks after the track", Header(0, 1, 96) + Track(note + Eot()) + Chunk("XFIH", Eot()) + Chunk("XFKM", Eot()),
         {}, "0:N60,100,64+100/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(c.file, nullptr, "broken.mid")) << t.LastMessage();
        EXPECT_EQ(t.messages, c.warnings);
        EXPECT_EQ(Dump(t.doc, 1), c.channelOne);
    }
}

// A meta event of a kind of fixed length whose length or value does not fit
// its kind is left out (a tempo with bytes to spare keeps its first three,
// an end of track still ends the track) with a warning naming the file, the
// track and the byte; the rest reads.
TEST(SmfReaderTest, LeavesOutMetaEventsThatDoNotFitTheirKind)
{
    const Bytes note = Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0});
    const std::string damaged = "'broken.mid' may be damaged: track 1 of 1 holds ";
    struct Case {
        const char* name;
        Bytes meta; // the first event of the track, at byte 22
        std::string warning;
        const char* master;
    };
    const Case cases[] = {
        {"a tempo of no bytes", Meta(0, 0x51, {}),
         damaged + "a tempo event of 0 byte(s), where a tempo takes 3 (at byte 23); the event was left out.", ""},
        {"a tempo of one byte", Meta(0, 0x51, {0x07}),
         damaged + "a tempo event of 1 byte(s), where a tempo takes 3 (at byte 23); the event was left out.", ""},
        {"a tempo of two bytes", Meta(0, 0x51, {0x07, 0xA1}),
         damaged + "a tempo event of 2 byte(s), where a tempo takes 3 (at byte 23); the event was left out.", ""},
        {"a tempo of three bytes", Meta(0, 0x51, {0x07, 0xA1, 0x20}), "", "0:M5107A120"},
        {"a tempo of 0 microseconds", Meta(0, 0x51, {0, 0, 0}),
         damaged + "a tempo of 0 microseconds a quarter note, at which no player can go on (at byte 23); the event "
                   "was left out, and the tempo before it plays on.",
         ""},
        {"a tempo of 0 microseconds and a byte to spare", Meta(0, 0x51, {0, 0, 0, 0x55}),
         damaged + "a tempo of 0 microseconds a quarter note, at which no player can go on (at byte 23); the event "
                   "was left out, and the tempo before it plays on.",
         ""},
        {"the fastest tempo, 1 microsecond", Meta(0, 0x51, {0, 0, 1}), "", "0:M51000001"},
        {"400 beats a minute", Meta(0, 0x51, {0x02, 0x49, 0xF0}), "", "0:M510249F0"},
        {"the slowest tempo", Meta(0, 0x51, {0xFF, 0xFF, 0xFF}), "", "0:M51FFFFFF"},
        {"a tempo of four bytes keeps three", Meta(0, 0x51, {0x07, 0xA1, 0x20, 0x55}),
         damaged + "a tempo event of 4 byte(s), where a tempo takes 3 (at byte 23); its first 3 bytes were read.",
         "0:M5107A120"},
        {"a time signature of no bytes", Meta(0, 0x58, {}),
         damaged + "a time signature of 0 byte(s), where a time signature takes 4 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a time signature of three bytes", Meta(0, 0x58, {3, 2, 24}),
         damaged + "a time signature of 3 byte(s), where a time signature takes 4 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a time signature of five bytes", Meta(0, 0x58, {3, 2, 24, 8, 0}),
         damaged + "a time signature of 5 byte(s), where a time signature takes 4 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a time signature of four bytes", Meta(0, 0x58, {3, 2, 24, 8}), "", "0:M5803021808"},
        {"a time signature of 0 beats", Meta(0, 0x58, {0, 2, 24, 8}),
         damaged + "a time signature of 0 beats to the bar, where a bar holds at least 1 (at byte 23); the event was "
                   "left out.",
         ""},
        {"a time signature of 1 beat", Meta(0, 0x58, {1, 2, 24, 8}), "", "0:M5801021808"},
        {"a time signature of 255 beats", Meta(0, 0x58, {255, 2, 24, 8}), "", "0:M58FF021808"},
        {"a time signature of 64th notes", Meta(0, 0x58, {4, 6, 24, 8}), "", "0:M5804061808"},
        {"a time signature of 128th notes", Meta(0, 0x58, {4, 7, 24, 8}),
         damaged + "a time signature whose beat is 1/2^7 of a whole note, where the shortest beat is a 64th note, "
                   "1/2^6 (at byte 23); the event was left out.",
         ""},
        {"a time signature of 1/2^255 notes", Meta(0, 0x58, {4, 255, 24, 8}),
         damaged + "a time signature whose beat is 1/2^255 of a whole note, where the shortest beat is a 64th note, "
                   "1/2^6 (at byte 23); the event was left out.",
         ""},
        {"a time signature of whole notes", Meta(0, 0x58, {1, 0, 96, 8}), "", "0:M5801006008"},
        {"a key signature of no bytes", Meta(0, 0x59, {}),
         damaged + "a key signature of 0 byte(s), where a key signature takes 2 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a key signature of three bytes", Meta(0, 0x59, {1, 0, 0}),
         damaged + "a key signature of 3 byte(s), where a key signature takes 2 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a key of 128 flats", Meta(0, 0x59, {0x80, 0}),
         damaged + "a key signature of 128 flats, where a key has at most 7 (at byte 23); the event was left out.", ""},
        {"a key of 8 flats", Meta(0, 0x59, {0xF8, 0}),
         damaged + "a key signature of 8 flats, where a key has at most 7 (at byte 23); the event was left out.", ""},
        {"a key of 7 flats", Meta(0, 0x59, {0xF9, 1}), "", "0:M59F901"},
        {"a key of 7 sharps", Meta(0, 0x59, {7, 0}), "", "0:M590700"},
        {"a key of 8 sharps", Meta(0, 0x59, {8, 0}),
         damaged + "a key signature of 8 sharps, where a key has at most 7 (at byte 23); the event was left out.", ""},
        {"a key of mode 2", Meta(0, 0x59, {0, 2}),
         damaged + "a key signature of mode 2, where 0 is major and 1 minor (at byte 23); the event was left out.", ""},
        {"a sequence number of no bytes", Meta(0, 0x00, {}),
         damaged + "a sequence number of 0 byte(s), where a sequence number takes 2 (at byte 23); the event was "
                   "left out.",
         ""},
        {"a sequence number of one byte", Meta(0, 0x00, {5}),
         damaged + "a sequence number of 1 byte(s), where a sequence number takes 2 (at byte 23); the event was "
                   "left out.",
         ""},
        {"a sequence number of two bytes", Meta(0, 0x00, {0, 5}), "", "0:M000005"},
        {"a sequence number of three bytes", Meta(0, 0x00, {0, 5, 6}),
         damaged + "a sequence number of 3 byte(s), where a sequence number takes 2 (at byte 23); the event was "
                   "left out.",
         ""},
        {"a channel prefix of no bytes", Meta(0, 0x20, {}),
         damaged + "a channel prefix of 0 byte(s), where a channel prefix takes 1 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a channel prefix of one byte", Meta(0, 0x20, {3}), "", "0:M2003"},
        {"a channel prefix of two bytes", Meta(0, 0x20, {3, 4}),
         damaged + "a channel prefix of 2 byte(s), where a channel prefix takes 1 (at byte 23); the event was left "
                   "out.",
         ""},
        {"a port number of no bytes", Meta(0, 0x21, {}),
         damaged + "a port number of 0 byte(s), where a port number takes 1 (at byte 23); the event was left out.",
         ""},
        {"a port number of one byte", Meta(0, 0x21, {1}), "", "0:M2101"},
        {"a port number of two bytes", Meta(0, 0x21, {1, 2}),
         damaged + "a port number of 2 byte(s), where a port number takes 1 (at byte 23); the event was left out.",
         ""},
        {"an SMPTE offset of four bytes", Meta(0, 0x54, {1, 2, 3, 4}),
         damaged + "an SMPTE offset of 4 byte(s), where an SMPTE offset takes 5 (at byte 23); the event was left "
                   "out.",
         ""},
        {"an SMPTE offset of five bytes is set aside", Meta(0, 0x54, {1, 2, 3, 4, 5}), "", ""},
        {"an SMPTE offset of six bytes", Meta(0, 0x54, {1, 2, 3, 4, 5, 6}),
         damaged + "an SMPTE offset of 6 byte(s), where an SMPTE offset takes 5 (at byte 23); the event was left "
                   "out.",
         ""},
        // The track ends there; what follows in its chunk is read as before.
        {"an end of track of two bytes", Meta(0, 0x2F, {1, 2}),
         damaged + "an end of track of 2 byte(s), where an end of track takes 0 (at byte 23); its bytes were left "
                   "out.",
         ""},
        {"an end of track of no bytes", Meta(0, 0x2F, {}), "", ""},
        {"other meta events of any length stay", Meta(0, 0x06, {}) + Meta(0, 0x7F, {0x01}), "", "0:M06 0:M7F01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(c.meta + note), nullptr, "broken.mid")) << t.LastMessage();
        EXPECT_EQ(t.messages, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
        EXPECT_EQ(Dump(t.doc, 0), c.master);
        EXPECT_EQ(Dump(t.doc, 1), "0:N60,100,64+10/0");
    }
}

// A system-exclusive message whose body holds a status byte (but for a
// closing F7) has a length that covers the events after it, or is damaged
// inside: it is read as its length says, as other readers read it, with a
// warning naming the byte where the status byte stands. An F7 packet that
// escapes may carry any bytes.
TEST(SmfReaderTest, WarnsOfSystemExclusiveMessagesThatHoldStatusBytes)
{
    const Bytes note = Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0});
    const std::string damaged = "'broken.mid' may be damaged: track 1 of 1 holds a system-exclusive message of ";
    struct Case {
        const char* name;
        Bytes sysEx; // the first event of the track, at byte 22
        std::string warning;
        const char* channelOne;
    };
    const Case cases[] = {
        {"ends with its F7", Ev(0, {0xF0, 0x05, 0x43, 0x10, 0x4C, 0x00, 0xF7}), "", "0:X43104C00F7 0:N60,100,64+10/0"},
        {"a packet without its F7", Ev(0, {0xF0, 0x03, 0x43, 0x10, 0x4C}), "", "0:X43104C 0:N60,100,64+10/0"},
        {"no bytes", Ev(0, {0xF0, 0x00}), "", "0:X 0:N60,100,64+10/0"},
        // Its length of 9 covers the note on after it.
        {"a length that covers the next note",
         Ev(0, {0xF0, 0x09, 0x43, 0x10, 0x4C, 0x00, 0xF7, 0x00, 0x90, 0x3E, 0x64}),
         damaged + "9 byte(s) whose body holds status byte 0xF7 at byte 29, where the events after it may begin (at "
                   "byte 23); the message was read as its length says.",
         "0:X43104C00F700903E64 0:N60,100,64+10/0"},
        {"a note on inside, no F7", Ev(0, {0xF0, 0x04, 0x43, 0x90, 0x3E, 0x64}),
         damaged + "4 byte(s) whose body holds status byte 0x90 at byte 26, where the events after it may begin (at "
                   "byte 23); the message was read as its length says.",
         "0:X43903E64 0:N60,100,64+10/0"},
        {"a status byte last, not an F7", Ev(0, {0xF0, 0x03, 0x43, 0x10, 0x80}),
         damaged + "3 byte(s) whose body holds status byte 0x80 at byte 27, where the events after it may begin (at "
                   "byte 23); the message was read as its length says.",
         "0:X431080 0:N60,100,64+10/0"},
        {"an escaped note on", Ev(0, {0xF7, 0x03, 0x90, 0x3E, 0x64}), "", "0:N60,100,64+10/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        ASSERT_TRUE(t.Read(Smf0(c.sysEx + note), nullptr, "broken.mid")) << t.LastMessage();
        EXPECT_EQ(t.messages, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
        EXPECT_EQ(Dump(t.doc, 1), c.channelOne);
    }

    // Ten said one by one, the rest counted.
    Bytes many;
    for (int i = 0; i < 12; ++i)
        many = many + Ev(1, {0xF0, 0x02, 0x90, 0xF7});
    TestDoc d;
    ASSERT_TRUE(d.Read(Smf0(many + note), nullptr, "broken.mid")) << d.LastMessage();
    ASSERT_EQ(d.messages.size(), 11u);
    EXPECT_EQ(d.messages[9], damaged + "2 byte(s) whose body holds status byte 0x90 at byte 70, where the events "
                                       "after it may begin (at byte 68); the message was read as its length says.");
    EXPECT_EQ(d.messages[10], "'broken.mid' may be damaged: 2 more system-exclusive message(s) hold status bytes in "
                              "their bodies, the last at byte 78; each was read as its length says.");
}

TEST(SmfReaderTest, NamesTheTrackAndByteOfAMalformedMetaEventLaterInTheSong)
{
    const Bytes note = Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0});
    // Format 1: the tempo of no bytes comes after a note in the third chunk,
    // the well-formed one before it stays.
    const Bytes file = Header(1, 3, 960) + Track(Meta(0, 0x51, {0x07, 0xA1, 0x20}) + Eot()) + Track(note + Eot()) +
                       Track(note + Meta(20, 0x51, {}) + Ev(0, {0x90, 62, 90}) + Ev(5, {0x80, 62, 0}) + Eot());
    TestDoc t;
    ASSERT_TRUE(t.Read(file, nullptr, "broken.mid")) << t.LastMessage();
    EXPECT_EQ(t.messages, std::vector<std::string>{"'broken.mid' may be damaged: track 3 of 3 holds a tempo event of 0 "
                                                   "byte(s), where a tempo takes 3 (at byte 70); the event was left "
                                                   "out."});
    EXPECT_EQ(Dump(t.doc, 0), "0:M5107A120");
    EXPECT_EQ(Dump(t.doc, 1), "0:N60,100,64+10/0 0:N60,100,64+10/0 30:N62,90,64+5/0");

    // A file damaged throughout says the first ten, each with its byte (the
    // events of one byte's delta and three of their own lie four bytes
    // apart from byte 23 on), and counts the rest in one line; ten or fewer
    // have no such line.
    struct Case {
        int events;
        const char* more; // the last line, when there are more than ten
    };
    const Case cases[] = {
        {9, nullptr},
        {10, nullptr},
        {11, "'broken.mid' may be damaged: 1 more meta event(s) of the wrong length or value were left out or cut, "
             "the last at byte 63."},
        {13, "'broken.mid' may be damaged: 3 more meta event(s) of the wrong length or value were left out or cut, "
             "the last at byte 71."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.events) + " malformed events");
        Bytes many;
        for (int i = 0; i < c.events; ++i)
            many = many + Meta(1, 0x58, {});
        TestDoc d;
        ASSERT_TRUE(d.Read(Smf0(many + note), nullptr, "broken.mid")) << d.LastMessage();
        const size_t said = size_t(std::min(c.events, 10));
        ASSERT_EQ(d.messages.size(), said + (c.more ? 1 : 0));
        for (size_t i = 0; i < said; ++i)
            EXPECT_EQ(d.messages[i], "'broken.mid' may be damaged: track 1 of 1 holds a time signature of 0 byte(s), "
                                     "where a time signature takes 4 (at byte " +
                                         std::to_string(23 + 4 * i) + "); the event was left out.");
        if (c.more)
            EXPECT_EQ(d.messages.back(), c.more);
        EXPECT_EQ(Dump(d.doc, 0), "");
        // Each left out event's tick of delta stays with the note after them.
        EXPECT_EQ(Dump(d.doc, 1), std::to_string(c.events) + ":N60,100,64+10/0");
    }
}

TEST(SmfReaderTest, RefusesRecognisedContainersAndUnboundManagers)
{
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    // With and without the S4WV chunk.
    const Bytes head = Chunk("S4WH", Be16(1) + Be16(0) + Be32(0) + Bytes{0, 0});
    for (const Bytes& chunked : {head, head + Chunk("S4WV", {1, 2})}) {
        TestDoc t;
        CFileManager fm(&t.doc);
        EXPECT_FALSE(fm.ReadSongBytes(chunked, "c.mid", type, offset, fraction));
        EXPECT_TRUE(type == LONG(SongFileType::ChunkedSong) || type == LONG(SongFileType::ChunkedSongWv));
        EXPECT_EQ(t.messages,
                  std::vector<std::string>{"'c.mid' is a chunked song file; such files are recognised but not opened."});
    }

    CFileManager unbound;
    EXPECT_FALSE(unbound.ReadSongBytes(Smf0({}), "u.mid", type, offset, fraction));
    EXPECT_EQ(type, 0);
}

TEST(SmfReaderTest, ReadsFilesFromDisk)
{
    const auto path = std::filesystem::temp_directory_path() / ("vx_smfread_" + std::to_string(::getpid()) + ".mid");
    const Bytes file = Smf0(Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0}), 480);
    ASSERT_TRUE(WriteFileAtomically(path, file).ok());
    TestDoc t;
    CFileManager fm(&t.doc);
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    ASSERT_TRUE(fm.ReadSong(path.string(), type, offset, fraction)) << t.LastMessage();
    EXPECT_EQ(Dump(t.doc, 1), "0:N60,100,64+960/0");
    std::filesystem::remove(path);
    EXPECT_FALSE(fm.ReadSong(path.string(), type, offset, fraction));
    EXPECT_EQ(t.LastMessage(), FileErrorMessage(path.string(), FileCause::FileNotFound));
}

} // namespace
