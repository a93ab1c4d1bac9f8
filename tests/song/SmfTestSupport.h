#pragma once
// Builders for MIDI-file tests: bytes of small files, documents that keep
// their messages, songs made of a few events, and a text form of a song's
// events that whole-song expectations compare.

#include "platform/CRuntime.h"
#include "song/FileManager.h"
#include "song/SongEvent.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace smftest {

using Bytes = std::vector<uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Vlq(uint32_t v)
{
    Bytes out{uint8_t(v & 0x7F)};
    while (v >>= 7)
        out.insert(out.begin(), uint8_t(0x80 | (v & 0x7F)));
    return out;
}

// The bytes of a text of hexadecimal digit pairs ("4d546864...").
inline Bytes FromHex(std::string_view hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

inline Bytes Be16(uint32_t v) { return {uint8_t(v >> 8), uint8_t(v)}; }
inline Bytes Be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }
inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes Header(uint16_t format, uint16_t tracks, uint16_t division)
{
    return Text("MThd") + Be32(6) + Be16(format) + Be16(tracks) + Be16(division);
}
inline Bytes Chunk(const char* tag, const Bytes& data) { return Text(tag) + Be32(uint32_t(data.size())) + data; }
inline Bytes Track(const Bytes& events) { return Chunk("MTrk", events); }
inline Bytes Ev(uint32_t delta, const Bytes& bytes) { return Vlq(delta) + bytes; }
inline Bytes Meta(uint32_t delta, uint8_t type, const Bytes& data)
{
    return Vlq(delta) + Bytes{0xFF, type} + Vlq(uint32_t(data.size())) + data;
}
inline Bytes Eot() { return {0x00, 0xFF, 0x2F, 0x00}; }
// A format 0 file of one track at the given division.
inline Bytes Smf0(const Bytes& events, uint16_t division = 960) { return Header(0, 1, division) + Track(events + Eot()); }

// A document that keeps every message it is asked to show.
struct TestDoc {
    CVolantrixDoc doc;
    std::vector<std::string> messages;

    TestDoc()
    {
        doc.SetMessageHandler([this](const std::string& text, UINT, UINT) {
            messages.push_back(text);
            return 1;
        });
    }
    bool Read(const Bytes& file, LONG* type = nullptr, const std::string& name = "song.mid")
    {
        CFileManager fm(&doc);
        LONG t = 0;
        DWORD offset = 0, fraction = 0;
        const bool ok = fm.ReadSongBytes(file, name, t, offset, fraction);
        if (type)
            *type = t;
        if (ok) {
            doc.SetSongType(t);
            doc.SetSmpte(offset, fraction);
        }
        return ok;
    }
    Bytes Write(LONG type)
    {
        CFileManager fm(&doc);
        Bytes out;
        EXPECT_TRUE(fm.WriteSongBytes(type, doc.GetSongSettings().smpteOffset, doc.GetSongSettings().smpteFraction, out))
            << (messages.empty() ? std::string() : messages.back());
        return out;
    }
    std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }
};

inline std::string Hex(const BYTE* p, DWORD n)
{
    std::string s;
    for (DWORD i = 0; i < n; ++i)
        s += FormatC("%02X", p[i]);
    return s;
}

// One event as text: "time:" then N key,velocity,off-velocity+length for a
// note, F key for a note off, C controller,value, P program, B low,high,
// X hex for system exclusive, M hex (type byte first) for a meta event;
// channel messages end with /channel.
inline std::string EventText(const CSongEvent& e, LONG blockStart = 0)
{
    const SongEventRecord& r = e.Record();
    std::string s = std::to_string(blockStart + r.time) + ":";
    const std::string ch = "/" + std::to_string(r.channel);
    switch (r.type) {
    case EventType::Note:
        return s + FormatC("N%d,%d,%d+%d", r.data[0], r.data[1], r.data[2], r.length) + ch;
    case EventType::NoteOff:
        return s + FormatC("F%d,%d", r.data[0], r.data[1]) + ch;
    case EventType::ControlChange:
        return s + FormatC("C%d,%d", r.data[0], r.data[1]) + ch;
    case EventType::ProgramChange:
        return s + FormatC("P%d", r.data[0]) + ch;
    case EventType::PitchBend:
        return s + FormatC("B%d,%d", r.data[0], r.data[1]) + ch;
    case EventType::KeyPressure:
        return s + FormatC("A%d,%d", r.data[0], r.data[1]) + ch;
    case EventType::ChannelPressure:
        return s + FormatC("D%d", r.data[0]) + ch;
    case EventType::SysEx:
        return s + "X" + Hex(r.block, r.size);
    case EventType::SysExEscape:
        return s + "E" + Hex(r.block, r.size);
    case EventType::Meta:
        return s + "M" + Hex(r.block, r.size);
    default:
        return s + FormatC("?%X", r.type);
    }
}

// The events of every block of the track with that index, separated by spaces.
inline std::string Dump(const CVolantrixDoc& doc, int trackIndex)
{
    POSITION pos = doc.GetTrackList().FindIndex(trackIndex);
    if (!pos)
        return "<no track>";
    std::string s;
    for (const CBlock* block : doc.GetTrackList().GetAt(pos)->GetBlockList())
        for (const CSongEvent* e : block->GetEventList())
            s += (s.empty() ? "" : " ") + EventText(*e, block->GetStart());
    return s;
}

inline std::unique_ptr<CSongEvent> Short(DWORD type, LONG time, DWORD channel, std::vector<BYTE> data, LONG length = 0)
{
    SongEventRecord rec;
    rec.time = time;
    rec.type = type;
    rec.channel = channel;
    for (size_t i = 0; i < data.size() && i < 4; ++i)
        rec.data[i] = data[i];
    rec.length = length;
    auto e = std::make_unique<CSongEvent>();
    EXPECT_TRUE(e->SetData(rec));
    return e;
}

inline std::unique_ptr<CSongEvent> Data(DWORD type, LONG time, std::vector<BYTE> bytes, DWORD channel = 0)
{
    SongEventRecord rec;
    rec.time = time;
    rec.type = type;
    rec.channel = channel;
    rec.size = DWORD(bytes.size());
    rec.block = bytes.data();
    auto e = std::make_unique<CSongEvent>();
    EXPECT_TRUE(e->SetData(rec));
    return e;
}

// A song for writer tests: count MIDI tracks of one block each (track 0 the
// master, track i on channel i - 1), filled by the test and then adopted.
class SongBuilder {
public:
    explicit SongBuilder(int count = 17)
    {
        for (int i = 0; i < count; ++i) {
            TrackRecord rec;
            rec.channel = i == 0 ? 0 : i - 1;
            rec.number = i;
            rec.melodic = i == 10 ? 0 : 1;
            auto track = std::make_unique<CTrack>();
            track->SetInfo(rec, TRUE);
            auto block = std::make_unique<CBlock>();
            BlockRecord b;
            b.end = 960;
            block->SetInfo(b, TRUE);
            EXPECT_NE(track->InsertBlock(block), nullptr);
            m_tracks.push_back(std::move(track));
        }
    }
    SongBuilder& Add(int track, std::unique_ptr<CSongEvent> e)
    {
        EXPECT_NE(m_tracks[size_t(track)]->GetFirstBlock()->InsertEvent(e), nullptr);
        return *this;
    }
    CTrack& TrackAt(int track) { return *m_tracks[size_t(track)]; }
    void AdoptInto(CVolantrixDoc& doc) { ASSERT_TRUE(doc.AdoptTracks(m_tracks)); }

private:
    std::vector<std::unique_ptr<CTrack>> m_tracks;
};

// A tempo of 120 beats a minute, and a GS reset, as track events at time 0.
inline const Bytes kTempo120 = Meta(0, 0x51, {0x07, 0xA1, 0x20});
inline const Bytes kGsReset = Ev(0, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});

} // namespace smftest
