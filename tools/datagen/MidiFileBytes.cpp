/*
 * Collects the events of each track in whatever order the caller adds them, and builds a Standard
 * MIDI File from them on request. AddTrack comes first, as its index is what the other calls use,
 * unchecked, to reach a track. Ticks are absolute while events are stored; only Bytes sorts them
 * and turns them into the delta times the format wants.
 */
#include "tools/datagen/MidiFileBytes.h"

#include <algorithm>
#include <cstring>

namespace {

// The order of these values is the sorting order within one tick. Note-offs come first, so a key
// struck again at the tick where it ends is not cut off, and note-ons last, so they find programs
// and controllers already set.
enum Group { NoteOff, MetaEvent, OtherChannel, NoteOn };

// Seven bits a byte, highest group first, with the top bit set on all but the last: 480 becomes 83
// 60. Zero still gives one byte, and five bytes hold 32 bits.
void PutVarLen(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (n > 1)
        out.push_back(uint8_t(bytes[--n] | 0x80));
    out.push_back(bytes[0]);
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void PutChunkHead(std::vector<uint8_t>& out, const char* tag, uint32_t length)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(tag[i]));
    PutBe32(out, length);
}

} // namespace

int MidiFileBytes::AddTrack()
{
    m_tracks.emplace_back();
    return int(m_tracks.size()) - 1;
}

void MidiFileBytes::Meta(int track, uint32_t tick, uint8_t type, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> bytes{0xFF, type};
    PutVarLen(bytes, uint32_t(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    m_tracks[size_t(track)].events.push_back({tick, MetaEvent, std::move(bytes)});
}

void MidiFileBytes::Text(int track, uint32_t tick, uint8_t type, const char* text)
{
    Meta(track, tick, type, std::vector<uint8_t>(text, text + std::strlen(text)));
}

void MidiFileBytes::Channel(int track, uint32_t tick, uint8_t status, uint8_t channel, uint8_t data1, uint8_t data2)
{
    const uint8_t kind = status & 0xF0;
    std::vector<uint8_t> bytes{uint8_t(kind | (channel & 0x0F)), uint8_t(data1 & 0x7F)};
    // Program change and channel pressure carry one data byte, so data2 is dropped for them.
    if (kind != 0xC0 && kind != 0xD0)
        bytes.push_back(uint8_t(data2 & 0x7F));
    m_tracks[size_t(track)].events.push_back({tick, OtherChannel, std::move(bytes)});
}

// The length must be above zero, since at an equal tick the note-off sorts ahead of its note-on.
void MidiFileBytes::Note(int track, uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t length)
{
    auto& events = m_tracks[size_t(track)].events;
    const uint8_t ch = channel & 0x0F;
    events.push_back({tick, NoteOn, {uint8_t(0x90 | ch), uint8_t(key & 0x7F), uint8_t(velocity & 0x7F)}});
    events.push_back({tick + length, NoteOff, {uint8_t(0x80 | ch), uint8_t(key & 0x7F), 64}});
}

void MidiFileBytes::EndAt(int track, uint32_t tick) { m_tracks[size_t(track)].end = tick; }

std::vector<uint8_t> MidiFileBytes::Bytes() const
{
    std::vector<uint8_t> out;
    PutChunkHead(out, "MThd", 6);
    const uint16_t head[] = {1, uint16_t(m_tracks.size()), m_division};
    for (uint16_t v : head) {
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v));
    }
    for (const Track& track : m_tracks) {
        // Sorts a copy, which leaves the stored events in the order they were added.
        std::vector<Event> events = track.events;
        // The stable sort keeps events of the same tick and group in the order they were added.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.group < b.group;
        });
        std::vector<uint8_t> data;
        uint32_t now = 0;
        for (const Event& e : events) {
            PutVarLen(data, e.tick - now);
            now = e.tick;
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        // An end set before the last event is moved up to that event; the unsigned difference
        // would wrap otherwise.
        PutVarLen(data, std::max(track.end, now) - now);
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        // The chunk head states the length, so the track data has to be complete before it is
        // written.
        PutChunkHead(out, "MTrk", uint32_t(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}
