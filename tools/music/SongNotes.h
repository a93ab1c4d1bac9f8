#pragma once
// A song as the musical tools look at it: per MIDI channel its notes, its
// pitch-wheel and modulation changes, its pitch-bend range and the programs
// it selects, each with its time in ticks (960 a quarter note) and in
// milliseconds; the song's bar lines and beats; and, for a format 1 file,
// which channels each track chunk carries.
// It is read with the program's own song reader: the whole file once, and
// each track chunk once more on its own (as a format 0 file of that chunk
// alone), since the reader gathers a song's events by channel and a
// converted part may lie on channels the converter added to its track.

#include "platform/WinTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct PlayedNote {
    LONG tick = 0;
    LONG length = 0;
    int key = 0;
    int velocity = 0;
    int channel = 0;
    double ms = 0;
    double endMs = 0;
};

enum class ChangeKind { PitchWheel, Modulation };

struct ChannelChange {
    LONG tick = 0;
    double ms = 0;
    int channel = 0;
    ChangeKind kind = ChangeKind::PitchWheel;
    int value = 0; // the wheel 0-16383 (8192 centred), modulation 0-127
};

constexpr int WheelCentre = 8192;
// The wheel's range where a channel never sets it: 2 semitones either way.
constexpr int DefaultBendRangeCents = 200;
// Where a wheel of 0-16383 bends the pitch, in cents, on a channel whose
// bend range is `rangeCents`: the full range at 16383 and at 0, 8191 steps
// above the centre and 8192 below, as the converter writes the wheel.
double WheelCents(int value, int rangeCents);

// A channel's bend range set from a time on: registered parameter 0 (CC101
// 0 and CC100 0), its semitones by data entry CC6 and its cents by CC38.
struct BendRangeChange {
    LONG tick = 0;
    int cents = DefaultBendRangeCents;
};
constexpr int DrumChannel = 9; // MIDI channel 10
// Notes from this key up are the Lumo voices' noise and switch keys, not
// the part's own.
constexpr int FirstSwitchKey = 96;

struct ChannelPart {
    std::vector<PlayedNote> notes; // in time order
    std::vector<ChannelChange> changes; // in time order
    std::vector<BendRangeChange> bendRanges; // in time order
    // The bend range in force at a tick: the last one set at or before it,
    // else 2 semitones.
    int BendRangeAt(LONG tick) const;
    // The program the channel's notes sound with, 0-based: the last one
    // selected before its first note (the first one when it has no notes);
    // -1 for none.
    int program = -1;
    int bankMsb = 0, bankLsb = 0; // the bank that program was selected in
    // A program was selected with bank select MSB 8: the channel plays a
    // Lumo voice.
    bool lumo = false;
};

struct TrackChunk {
    std::string name; // its track name at tick 0, "" for none
    uint16_t channels = 0; // bit c: a channel message of channel c
    bool Carries(int channel) const { return (channels >> channel) & 1; }
};

class SongNotes {
public:
    std::string path;
    WORD format = 0;
    std::array<ChannelPart, 16> channels;
    std::vector<TrackChunk> chunks; // format 1 only, in file order
    LONG endTick = 0; // the end of the last note or change
    // Where bars 1, 2, ... begin, up to the first bar after endTick.
    std::vector<LONG> barTicks;
    // The song's tempo changes, for times of ticks where no event lies.
    struct TempoStep {
        LONG tick;
        double ms;
        double msPerTick;
    };
    std::vector<TempoStep> tempo;
    // The song's time signatures from where each begins: the beat of the
    // lower number (a quarter in 4/4, a half in 2/2, an eighth in 6/8).
    struct MeterStep {
        LONG tick;
        LONG beatTicks;
        int numerator;
    };
    std::vector<MeterStep> meters;

    double TickToMs(LONG tick) const;
    // The beat a player counts at a tick: the note the time signature's
    // lower number names, and in a compound time (6, 9, 12 ... of them to
    // the bar) three of those, the dotted note a player counts 6/8 in; a
    // quarter note where the song has no time signature.
    LONG BeatTicksAt(LONG tick) const;
    // The channels carried by the chunks that carry `channel`: the converted
    // track of a source channel. Without chunks, the channel alone.
    uint16_t TrackChannelsOf(int channel) const;
    // The name of the first chunk that carries the channel.
    std::string ChannelName(int channel) const;
};

struct SongReadResult {
    bool ok = false;
    std::string error; // names the file and the problem
};

SongReadResult ReadSongNotes(const std::string& path, SongNotes& out);
// The same on a file's bytes; `name` stands for the file in messages.
SongReadResult ReadSongNotesBytes(std::span<const uint8_t> bytes, const std::string& name, SongNotes& out);
