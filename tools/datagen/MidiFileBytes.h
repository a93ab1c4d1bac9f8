#pragma once
// A format 1 Standard MIDI File assembled in memory for the data folder's
// songs. Events are collected per track at absolute ticks and written in
// time order; at one tick note offs come first, then meta events, then the
// other channel messages, then note ons, each group in the order it was
// added, so the bytes depend only on what was added. No running status.

#include <cstdint>
#include <vector>

class MidiFileBytes {
public:
    explicit MidiFileBytes(uint16_t division) : m_division(division) {}

    // Adds an empty track and answers its index.
    int AddTrack();
    void Meta(int track, uint32_t tick, uint8_t type, const std::vector<uint8_t>& data);
    void Text(int track, uint32_t tick, uint8_t type, const char* text);
    // A channel message of the kind in the high four bits of status (its low
    // four are ignored) on channel 0-15; program and channel pressure take
    // one data byte.
    void Channel(int track, uint32_t tick, uint8_t status, uint8_t channel, uint8_t data1, uint8_t data2 = 0);
    // A note on and its note off (0x80, release velocity 64) length ticks on.
    void Note(int track, uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t length);
    // Where the track's end-of-track event goes; never before its last event.
    void EndAt(int track, uint32_t tick);

    std::vector<uint8_t> Bytes() const;

private:
    struct Event {
        uint32_t tick;
        int group; // order at one tick, see the class comment
        std::vector<uint8_t> bytes;
    };
    struct Track {
        std::vector<Event> events;
        uint32_t end = 0;
    };

    uint16_t m_division;
    std::vector<Track> m_tracks;
};
