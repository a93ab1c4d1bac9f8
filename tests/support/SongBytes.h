#pragma once
// Standard MIDI Files made in memory for the conversion tests and the
// whole-song benchmark: a band song of any length from a seed, a song
// repeated end to end, the songs that push the converter's sizes (many
// notes on one channel, every note at one tick, one very long note, a long
// run of controllers, many notes sounding together), and the playing time
// of a song. Events are kept at absolute ticks and written in time order;
// at one tick in the order they were added. No running status is written;
// running status is read.

#include "platform/Random15.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace songbytes {

using Bytes = std::vector<uint8_t>;

// One event of a track: its absolute tick and its bytes with the status byte.
struct Event {
    uint32_t tick = 0;
    Bytes bytes;
};

struct Track {
    std::vector<Event> events;
    uint32_t end = 0; // the tick of the end-of-track event
};

struct Song {
    uint16_t format = 1;
    uint16_t division = 480;
    std::vector<Track> tracks;

    Track& Add()
    {
        tracks.emplace_back();
        return tracks.back();
    }
};

inline void PutVarLen(Bytes& out, uint32_t value)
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

inline void PutBe(Bytes& out, uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

inline void Meta(Track& t, uint32_t tick, uint8_t type, const Bytes& data)
{
    Bytes b{0xFF, type};
    PutVarLen(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    t.events.push_back({tick, std::move(b)});
}

inline void Text(Track& t, uint32_t tick, uint8_t type, const std::string& text)
{
    Meta(t, tick, type, Bytes(text.begin(), text.end()));
}

inline void Tempo(Track& t, uint32_t tick, uint32_t microsecondsPerQuarter)
{
    Meta(t, tick, 0x51, {uint8_t(microsecondsPerQuarter >> 16), uint8_t(microsecondsPerQuarter >> 8),
                         uint8_t(microsecondsPerQuarter)});
}

// A channel message; program and channel pressure take one data byte.
inline void Channel(Track& t, uint32_t tick, uint8_t kind, uint8_t channel, uint8_t d1, uint8_t d2 = 0)
{
    Bytes b{uint8_t((kind & 0xF0) | (channel & 0x0F)), uint8_t(d1 & 0x7F)};
    if ((kind & 0xF0) != 0xC0 && (kind & 0xF0) != 0xD0)
        b.push_back(uint8_t(d2 & 0x7F));
    t.events.push_back({tick, std::move(b)});
}

// A note on and its note off `length` ticks later.
inline void Note(Track& t, uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t length)
{
    Channel(t, tick, 0x90, channel, key, velocity);
    Channel(t, tick + length, 0x80, channel, key, 64);
}

inline Bytes Write(const Song& song)
{
    Bytes out{'M', 'T', 'h', 'd'};
    PutBe(out, 6, 4);
    PutBe(out, song.format, 2);
    PutBe(out, uint32_t(song.tracks.size()), 2);
    PutBe(out, song.division, 2);
    for (const Track& t : song.tracks) {
        std::vector<Event> events = t.events;
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
        Bytes data;
        uint32_t now = 0;
        for (const Event& e : events) {
            PutVarLen(data, e.tick - now);
            now = e.tick;
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        PutVarLen(data, std::max(t.end, now) - now);
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBe(out, uint32_t(data.size()), 4);
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

// --- Reading (enough for the songs these tests and benchmarks use) ---

class Reader {
public:
    explicit Reader(const Bytes& b) : m_b(b) {}
    bool Has(size_t n) const { return m_at + n <= m_b.size(); }
    uint8_t Byte() { return m_b[m_at++]; }
    uint32_t Be(int n)
    {
        uint32_t v = 0;
        while (n--)
            v = v << 8 | Byte();
        return v;
    }
    bool VarLen(uint32_t& v)
    {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Has(1))
                return false;
            const uint8_t c = Byte();
            v = v << 7 | (c & 0x7F);
            if (!(c & 0x80))
                return true;
        }
        return false;
    }
    size_t At() const { return m_at; }
    void Skip(size_t n) { m_at += n; }

private:
    const Bytes& m_b;
    size_t m_at = 0;
};

// The song's tracks with absolute ticks; none when the bytes are no file
// these helpers read (unknown chunks are passed over).
inline std::optional<Song> Read(const Bytes& bytes)
{
    Reader in(bytes);
    if (!in.Has(14) || in.Be(4) != 0x4D546864 || in.Be(4) != 6)
        return std::nullopt;
    Song song;
    song.format = uint16_t(in.Be(2));
    const uint32_t count = in.Be(2);
    song.division = uint16_t(in.Be(2));
    for (uint32_t i = 0; i < count && in.Has(8);) {
        const uint32_t tag = in.Be(4), length = in.Be(4);
        if (!in.Has(length))
            return std::nullopt;
        const size_t end = in.At() + length;
        if (tag != 0x4D54726B) {
            in.Skip(length);
            continue;
        }
        ++i;
        Track& t = song.Add();
        uint32_t now = 0;
        uint8_t status = 0;
        while (in.At() < end) {
            uint32_t delta = 0;
            if (!in.VarLen(delta) || !in.Has(1))
                return std::nullopt;
            now += delta;
            Event e{now, {}};
            uint8_t first = in.Byte();
            if (first == 0xFF || first == 0xF0 || first == 0xF7) {
                e.bytes.push_back(first);
                if (first == 0xFF)
                    e.bytes.push_back(in.Byte());
                uint32_t size = 0;
                if (!in.VarLen(size) || !in.Has(size))
                    return std::nullopt;
                PutVarLen(e.bytes, size);
                for (uint32_t k = 0; k < size; ++k)
                    e.bytes.push_back(in.Byte());
                if (first == 0xFF && e.bytes[1] == 0x2F) {
                    t.end = now;
                    continue;
                }
            } else {
                if (first & 0x80)
                    status = first;
                e.bytes.push_back(status);
                const uint8_t kind = status & 0xF0;
                const int data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                e.bytes.push_back((first & 0x80) ? in.Byte() : first);
                if (data == 2)
                    e.bytes.push_back(in.Byte());
            }
            t.events.push_back(std::move(e));
        }
        t.end = std::max(t.end, now);
    }
    return song;
}

// The song played `times` times end to end: each copy starts where the
// longest track of the one before ended.
inline Song Repeated(const Song& song, int times)
{
    uint32_t length = 0;
    for (const Track& t : song.tracks)
        length = std::max(length, t.end);
    Song out = song;
    for (Track& t : out.tracks) {
        const std::vector<Event> once = t.events;
        for (int copy = 1; copy < times; ++copy)
            for (const Event& e : once)
                t.events.push_back({e.tick + uint32_t(copy) * length, e.bytes});
        t.end = uint32_t(times) * length;
    }
    return out;
}

// The playing time in seconds to the last end of track, from the tempo
// events of every track (120 beats a minute before the first).
inline double Seconds(const Song& song)
{
    std::vector<std::pair<uint32_t, uint32_t>> tempos; // tick, microseconds a quarter
    uint32_t end = 0;
    for (const Track& t : song.tracks) {
        end = std::max(end, t.end);
        for (const Event& e : t.events)
            if (e.bytes.size() == 6 && e.bytes[0] == 0xFF && e.bytes[1] == 0x51)
                tempos.push_back({e.tick, uint32_t(e.bytes[3]) << 16 | uint32_t(e.bytes[4]) << 8 | e.bytes[5]});
    }
    std::stable_sort(tempos.begin(), tempos.end());
    double seconds = 0;
    uint32_t tick = 0, tempo = 500000;
    for (const auto& [at, value] : tempos) {
        if (at >= end)
            break;
        seconds += double(at - tick) * tempo / 1e6 / song.division;
        tick = at;
        tempo = value;
    }
    return seconds + double(end - tick) * tempo / 1e6 / song.division;
}

// --- The songs ---

// A conductor track at 120 beats a minute in 4/4, and a track for a part
// with its name, program, volume, pan and expression in the first bar.
inline Track& Conductor(Song& song, uint32_t end)
{
    Track& t = song.Add();
    Meta(t, 0, 0x58, {4, 2, 24, 8});
    Tempo(t, 0, 500000);
    t.end = end;
    return t;
}

inline Track& Part(Song& song, uint8_t channel, uint8_t program, const std::string& name, uint32_t end)
{
    Track& t = song.Add();
    Text(t, 0, 0x03, name);
    Channel(t, 0, 0xC0, channel, program);
    Channel(t, 10, 0xB0, channel, 7, 100);
    Channel(t, 20, 0xB0, channel, 10, uint8_t(32 + channel * 4));
    Channel(t, 30, 0xB0, channel, 11, 100);
    t.end = end;
    return t;
}

// A band of sixteen channels at 120 beats a minute, every part playing from
// the second bar to the end: steel and nylon guitars strumming and picking,
// a clean guitar's chops, finger bass, two string sections with swells,
// brass stabs, a tenor and an alto sax, a choir, a pop vocal, a trumpet,
// drums, and piano, organ and flute, which no voice converts. Chords,
// melodies and velocities come from the seed; `minutes` sets the length.
inline Bytes BandSong(uint32_t seed, int minutes)
{
    constexpr uint32_t beat = 480, bar = 4 * beat;
    const int bars = minutes * 30;
    const uint32_t end = uint32_t(bars) * bar;
    Random15 random(seed);
    auto range = [&](int low, int high) { return low + random.Next() % (high - low + 1); };
    auto velocity = [&](int low, int high) { return uint8_t(std::clamp(range(low, high), 1, 127)); };

    struct Chord {
        int root; // pitch class
        bool minor;
    };
    static constexpr Chord kChords[] = {{0, false}, {5, false}, {7, false}, {9, true}, {4, true}, {2, true}};
    std::vector<Chord> chords(size_t(bars) + 1);
    for (Chord& c : chords)
        c = kChords[range(0, 5)];
    auto rootFrom = [](const Chord& c, int floor) { return floor + (c.root - floor % 12 + 12) % 12; };
    auto triad = [&](const Chord& c, int floor) {
        const int r = rootFrom(c, floor);
        return std::vector<int>{r, r + (c.minor ? 3 : 4), r + 7};
    };
    auto at = [&](int b, uint32_t offset) { return uint32_t(b - 1) * bar + offset; };

    Song song;
    Conductor(song, end);

    // Guitars: six-string strums, a picked arpeggio, chops on the off-beats.
    {
        Track& t = Part(song, 0, 25, "Steel Guitar", end);
        for (int b = 2; b <= bars; ++b) {
            const Chord& c = chords[size_t(b)];
            const int r = rootFrom(c, 40);
            const int shape[6] = {0, 7, 12, 12 + (c.minor ? 3 : 4), 19, 24};
            static constexpr uint32_t strums[] = {0, 720, 960, 1440};
            for (size_t s = 0; s < 4; ++s) {
                const bool down = s % 2 == 0;
                const int spread = range(8, 20);
                const int base = down ? range(90, 112) : range(60, 80);
                for (int string = 0; string < 6; ++string) {
                    const int order = down ? string : 5 - string;
                    const uint32_t off = uint32_t(order * spread / 5);
                    Note(t, at(b, strums[s] + off), 0, uint8_t(r + shape[string]),
                         uint8_t(std::clamp(base + range(-4, 4), 1, 127)), (down ? 460 : 220) - off);
                }
            }
        }
    }
    {
        Track& t = Part(song, 7, 24, "Nylon Guitar", end);
        for (int b = 2; b <= bars; ++b) {
            const std::vector<int> keys = triad(chords[size_t(b)], 52);
            static constexpr int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
            for (int e = 0; e < 8; ++e) {
                const int k = pattern[e] == 3 ? keys[0] + 12 : keys[size_t(pattern[e])];
                Note(t, at(b, uint32_t(e) * 240), 7, uint8_t(k), velocity(55, 85), 360);
            }
        }
    }
    {
        Track& t = Part(song, 10, 27, "Clean Guitar", end);
        for (int b = 2; b <= bars; ++b)
            for (uint32_t off : {240u, 720u, 1200u, 1680u})
                for (int k : triad(chords[size_t(b)], 60)) {
                    // One draw per statement: the order of a call's arguments
                    // is the compiler's choice, and the song must not be.
                    const uint8_t v = velocity(70, 100);
                    const uint32_t late = uint32_t(range(0, 6));
                    Note(t, at(b, off + late), 10, uint8_t(k), v, 90);
                }
    }
    // Basses and drums.
    {
        Track& t = Part(song, 1, 33, "Finger Bass", end);
        for (int b = 2; b <= bars; ++b) {
            const int r = rootFrom(chords[size_t(b)], 28);
            for (int e = 0; e < 8; ++e)
                Note(t, at(b, uint32_t(e) * 240), 1, uint8_t(e % 2 ? r + 7 : r), e % 2 ? velocity(70, 85) : velocity(90, 105),
                     200);
        }
    }
    {
        Track& t = Part(song, 9, 0, "Drums", end);
        for (int b = 2; b <= bars; ++b) {
            for (int q = 0; q < 4; ++q)
                Note(t, at(b, uint32_t(q) * beat), 9, q % 2 ? 38 : 36, velocity(95, 115), 60);
            for (int e = 0; e < 8; ++e)
                Note(t, at(b, uint32_t(e) * 240), 9, 42, e % 2 ? velocity(42, 60) : velocity(70, 85), 60);
        }
    }
    // Pads: two string sections, choir, organ, piano.
    struct Pad {
        uint8_t channel, program;
        const char* name;
        int floor, bars;
    };
    static constexpr Pad kPads[] = {{2, 48, "Strings", 55, 1}, {11, 49, "Slow Strings", 48, 2},
                                    {5, 52, "Choir", 55, 2},    {14, 16, "Organ", 48, 1},
                                    {13, 0, "Piano", 60, 1}};
    for (const Pad& p : kPads) {
        Track& t = Part(song, p.channel, p.program, p.name, end);
        for (int b = 2; b <= bars; b += p.bars) {
            std::vector<int> keys = triad(chords[size_t(b)], p.floor);
            if (b % 2 == 0)
                keys.push_back(keys[0] + 12);
            for (int k : keys)
                Note(t, at(b, 0), p.channel, uint8_t(k), velocity(60, 85), uint32_t(p.bars) * bar - 20);
            if (p.program == 48 || p.program == 49)
                for (uint32_t s = 0; s < 16; ++s)
                    Channel(t, at(b, s * 120), 0xB0, p.channel, 11, uint8_t(70 + 5 * std::min<uint32_t>(s, 16 - s)));
        }
    }
    // Brass stabs on the off-beats, a held chord every fourth bar.
    {
        Track& t = Part(song, 3, 61, "Brass", end);
        for (int b = 2; b <= bars; ++b) {
            const std::vector<int> keys = triad(chords[size_t(b)], 58);
            if (b % 4 == 0) {
                for (int k : keys)
                    Note(t, at(b, 0), 3, uint8_t(k), velocity(75, 90), 1440);
                continue;
            }
            for (uint32_t off : {720u, 1680u})
                for (int k : keys)
                    Note(t, at(b, off), 3, uint8_t(k), velocity(100, 120), 120);
        }
    }
    // Melodies: tenor and alto sax legato, pop vocal syllables, trumpet, flute.
    static constexpr int kScale[] = {55, 57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79};
    struct Voice {
        uint8_t channel, program;
        const char* name;
        int shift, overlap; // keys moved; ticks a note overlaps the next (below 0: a gap)
        bool bends;         // a fall of pitch bends on the last note of a bar
    };
    static constexpr Voice kVoices[] = {{4, 66, "Tenor Sax", -12, 30, false}, {12, 65, "Alto Sax", 0, 20, false},
                                        {6, 53, "Pop Vocal", 0, -40, false},  {8, 56, "Trumpet", 0, -20, true},
                                        {15, 73, "Flute", 12, -30, false}};
    for (const Voice& v : kVoices) {
        const uint8_t ch = v.channel;
        Track& t = Part(song, ch, v.program, v.name, end);
        int step = range(4, 10);
        uint32_t prevKey = 0;
        for (int b = 2; b <= bars; ++b) {
            // A rest bar now and then lets phrases breathe.
            if (range(0, 7) == 0)
                continue;
            static constexpr uint32_t onsets[][5] = {{0, 480, 960, 1440, 1920}, {0, 720, 960, 1680, 1920},
                                                     {0, 240, 480, 960, 1920}};
            const auto& rhythm = onsets[range(0, 2)];
            for (int n = 0; n < 4; ++n) {
                const int steps = range(1, 2);
                int move = steps * (range(0, 1) ? 1 : -1);
                if (step + move < 0 || step + move > 14)
                    move = -move;
                step += move;
                const uint32_t key = uint32_t(kScale[step] + v.shift);
                if (key == prevKey)
                    continue;
                prevKey = key;
                const uint32_t on = rhythm[n], length = uint32_t(int(rhythm[n + 1] - on) + v.overlap);
                Note(t, at(b, on), ch, uint8_t(key), velocity(60, 105), length);
                if (v.bends && n == 3)
                    for (uint32_t s = 0; s < 8; ++s) {
                        const int value = 8192 - int(s) * 256;
                        Channel(t, at(b, on + 60 + s * 20), 0xE0, ch, uint8_t(value & 0x7F), uint8_t(value >> 7));
                    }
                if (v.bends && n == 3)
                    Channel(t, at(b, on + length), 0xE0, ch, 0, 64);
            }
        }
    }
    return Write(song);
}

// The songs that push the converter's sizes, at 960 ticks a quarter note
// (the song's own resolution, so that no time is scaled on reading): a
// steel guitar's part of `notes` notes a sixteenth apart; `notes` notes
// that all start at one tick, keys and lengths spread; one note `length`
// ticks long. Each part begins after a bar of set-up.
inline Bytes ManyNotesSong(uint32_t notes)
{
    Song song;
    song.division = 960;
    const uint32_t end = 3840 + notes * 240;
    Conductor(song, end);
    Track& t = Part(song, 0, 25, "Steel Guitar", end);
    for (uint32_t i = 0; i < notes; ++i)
        Note(t, 3840 + i * 240, 0, uint8_t(40 + (i * 7) % 36), uint8_t(60 + i % 50), 200);
    return Write(song);
}

// Notes that sound together: a steel guitar's part of `notes` notes, each
// `length` ticks long, `together` of them starting within a length, evenly
// spread (as whole ticks), so that about `together` sound at every moment;
// and `chords` six-string chords a beat apart, strummed from the low string
// up, each ringing `beats` beats.
inline Bytes OverlappingNotesSong(uint32_t notes, uint32_t length, uint32_t together)
{
    Song song;
    song.division = 960;
    const uint32_t end = 3840 + uint32_t(uint64_t(notes) * length / together) + length;
    Conductor(song, end);
    Track& t = Part(song, 0, 25, "Steel Guitar", end);
    for (uint32_t i = 0; i < notes; ++i)
        Note(t, 3840 + uint32_t(uint64_t(i) * length / together), 0, uint8_t(40 + (i * 7) % 36), uint8_t(60 + i % 50),
             length);
    return Write(song);
}

inline Bytes RingingChordsSong(uint32_t chords, uint32_t beats)
{
    Song song;
    song.division = 960;
    const uint32_t end = 3840 + (chords + beats) * 960;
    Conductor(song, end);
    Track& t = Part(song, 0, 25, "Steel Guitar", end);
    const uint8_t strings[6] = {40, 45, 50, 55, 59, 64};
    for (uint32_t c = 0; c < chords; ++c)
        for (uint32_t s = 0; s < 6; ++s)
            Note(t, 3840 + c * 960 + s * 12, 0, uint8_t(strings[s] + (c * 5) % 7), uint8_t(70 + (c + s) % 40),
                 beats * 960 - s * 12);
    return Write(song);
}

inline Bytes NotesAtOneTickSong(uint32_t notes)
{
    Song song;
    song.division = 960;
    Conductor(song, 7680);
    Track& t = Part(song, 0, 25, "Steel Guitar", 7680);
    for (uint32_t i = 0; i < notes; ++i)
        Note(t, 3840, 0, uint8_t(24 + i % 80), uint8_t(40 + i % 80), 240 + i % 960);
    return Write(song);
}

inline Bytes OneLongNoteSong(uint32_t length)
{
    Song song;
    song.division = 960;
    // A time between two events is at most 2^28 - 1 ticks in a file: the
    // conductor ends at once, the part repeats its expression on the way.
    Conductor(song, 0);
    const uint32_t end = 3840 + length;
    Track& t = Part(song, 0, 25, "Steel Guitar", end);
    Note(t, 3840, 0, 52, 100, length);
    for (uint32_t tick = 3840 + (1u << 27); tick < end; tick += 1u << 27)
        Channel(t, tick, 0xB0, 0, 11, 100);
    return Write(song);
}

// A steel guitar's part of a few notes, a beat apart from the second bar,
// under a run of `controllers` controller changes 12 ticks apart from the
// same tick on: the modulation wheel (CC 1), the volume (CC 7) and the
// expression (CC 11) in turn, each a ramp. With `converted` false the run
// is a piano's on channel 2 instead, which no voice converts, and the
// guitar plays its notes alone. At 960 ticks a quarter note.
inline Bytes ControllerRunSong(uint32_t controllers, bool converted = true)
{
    Song song;
    song.division = 960;
    const uint32_t end = 3840 + controllers * 12 + 3840;
    Conductor(song, end);
    Track& guitar = Part(song, 0, 25, "Steel Guitar", end);
    for (uint32_t i = 0; i < 8; ++i)
        Note(guitar, 3840 + i * 960, 0, uint8_t(52 + i), 90, 800);
    Track& run = converted ? guitar : Part(song, 1, 0, "Piano", end);
    const uint8_t channel = converted ? 0 : 1;
    static const uint8_t kinds[] = {1, 7, 11};
    for (uint32_t i = 0; i < controllers; ++i) {
        const uint8_t cc = kinds[i % 3];
        const uint32_t step = i / 3;
        Channel(run, 3840 + i * 12, 0xB0, channel, cc, uint8_t(cc == 1 ? step % 128 : 64 + step % 64));
    }
    return Write(song);
}

} // namespace songbytes
