#pragma once
// The musical check of a conversion: how a converted song keeps what its
// source's players did, measured per instrument family over pairs of source
// and converted songs.
//
// What it counts:
// - A source channel is measured when its first program is one of a family
//   (General MIDI, counted from 0: guitar 24-31, bass 32-39, strings 40-51,
//   choir 52-54, brass 56-63, sax 64-67) and the converted song selects a
//   Lumo voice (bank MSB 8) on it; drum channel 10 never is.
// - Its converted part is every note below key 96 (the keys above are the
//   voices' noise and switch keys) on the channels of the converted track
//   chunks that carry the channel: the converter puts the notes of a string
//   part, a layer part or a guitar's added strings on channels it adds to
//   that track, so they all count. Only format 1 songs are measured.
// - Where the converter made room for a part's set-up by moving the whole
//   song on by a bar or two, the source is moved by as much: of no bar, one
//   and two, the lead-in that pairs the most notes. Where it moved a part by
//   octaves into its voice's range (a choir an octave up), the source part is
//   moved by as much: of none and one or two octaves either way, the
//   transposition that pairs the most notes.
// - Source and converted notes are paired one to one by key and the nearest
//   onset within one beat (960 ticks): a note the converter added, moved by
//   more than a beat or transposed stays unpaired.
// - The pitch wheel is read in cents in the bend range of its channel at its
//   time: registered parameter 0 (CC101 0, CC100 0, then CC6 semitones and
//   CC38 cents) where the song set it before, else 2 semitones; the source
//   and the converted song each in their own. A beat is what a player counts
//   at a source note's onset in the source's time signature: the note of its
//   lower number (a quarter in 4/4, a half in 2/2), three of them in a
//   compound time (a dotted quarter in 6/8 and 12/8), a quarter where the
//   song has no signature.
//
// The measures (n in the table: the count each value rests on):
// - dyn_r: median over channels with at least 8 pairs whose source velocities
//   have a standard deviation of 5 or more of the Spearman correlation of
//   source and converted velocity (n: channels);
// - dyn_w: where the converted voice has a layer table, the correlation of
//   source and converted velocity inside each velocity window of the table,
//   the mean over the windows weighted by their pairs (a window whose source
//   or converted velocities do not vary says nothing), then the median over
//   channels with the same rules as dyn_r, counting the pairs that lie in a
//   window (n: channels). Where the velocity of a Lumo voice chooses an
//   articulation layer (the tenor sax's legato, mp, mf, f, growl and falls),
//   a line written at one loudness spreads over the windows by how each note
//   is played, and across them the velocity says nothing of loudness: inside
//   one window it is the loudness. Where a voice's windows are loudness steps
//   chosen by velocity (a guitar's normal layers), dyn_r says more;
// - quiet: share of the pairs with source velocity 40 or more that come out at
//   velocity 10 or less, but for those that lie high enough in a window of the
//   converted voice's layer table (where it is known) to be no lower in it than
//   10 in 1-127: a layer's velocity is the loudness moved linearly into its
//   window, so a legato note at 8 of a 1-16 window is played at half its
//   layer's range, not near silent (n: those pairs);
// - dur: median over the pairs of converted / source length (n: pairs);
// - strum_ms (guitar): median spread in ms of the converted onsets of source
//   chords of 3 or more notes struck within 5 ms of the chord's first note, of
//   which 3 or more are paired with notes within 100 ms of the chord's onset
//   (a string the converter dropped from one strum would otherwise pair with
//   the same string of the next) (n: chords);
// - accent_r (guitar): median over channels with 8 or more chords (3 or more
//   notes within 60 ms, paired as for strum_ms) of the Spearman correlation of
//   the source and converted mean velocity of a chord's paired notes (n:
//   channels);
// - clusters (bass): share of the converted notes that lie in a cluster (3 or
//   more onsets, each within 20 ms of the cluster's first) where the source has
//   fewer than 3 notes from 20 ms before the cluster to 20 ms after it (n:
//   converted notes);
// - bent_end: channels one of whose converted track's channels ends with its
//   pitch wheel off centre while the source's wheel ended centred or never
//   moved (n: channels);
// - vibrato (guitar, strings, sax): share of the paired source notes of 1 s or
//   longer whose converted note has 3 or more pitch-wheel or modulation
//   changes of its channel while it sounds (n: those notes). A guitar's
//   long notes count only where they sound alone, no other source note of
//   the channel sounding with them but in their first and last 60 ms (a
//   note let ring into it, or struck as it ends): a lead guitarist sings a
//   held single note; a strummed chord, and a picked arpeggio whose strings
//   ring under each other, ring without vibrato. The strings
//   count their ensembles (General MIDI 48 and 49 from 0) like any other
//   string program;
// - shake (brass): share of the paired source notes of 1.5 beats or more
//   during which the converted note's channel swings its wheel at least 3
//   times by 200 cents or more (from one turning point to the next, each
//   swing turning back by 200 cents or more): a shake, where a player holds
//   the note or gives it a narrow vibrato. A source note whose own wheel
//   swings so is the source's shake and not counted (n: the other notes);
// - bend_off (guitar): median distance in cents from the held top of each
//   bend of the converted part to the nearest semitone (n: bends). A bend is
//   a stretch where a channel's wheel lies 10 cents or more above its
//   centre and peaks at 80 cents or more, on a note of that channel struck
//   before the wheel rose: the bend a player pushes while the string rings
//   and tunes by ear (a note struck on a wheel already up, a slide from the
//   note before or a pre-bend let down, starts on its interval and is not
//   counted); its top, the peak, is held when the wheel stays within 5% of
//   it for 50 ms or more while that note sounds. A bend counts only where
//   the source's wheel rests (less than 10 cents off centre) all through
//   it: a bend the source wrote and the converter passed on is the
//   source's, tuned as its arranger bent it;
// - rests_filled (brass, sax): over single-line parts (at most 10% of the
//   source's onsets chords, two or more notes beginning within 60 ms), the
//   share of the written rests of 100 ms or more, from the end of the notes
//   sounding to the next onset, that the converted part closes: its notes
//   leave less than 50 ms or less than a quarter of the rest silent, so no
//   listener hears the rest (n: rests);
// - pre_first: channels whose converted part has a note beginning more than
//   30 ms before the source's first note (n: channels): there is nothing to
//   play before a part's first written note. The channel list says how
//   early, and whether that note was added (a bass's dead note) or is the
//   first written note played early (a string pad's chord begun ahead).

#include "tools/music/SongNotes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

enum class Family { Guitar, Bass, Strings, Choir, Brass, Sax };
constexpr int FamilyCount = 6;
const char* FamilyName(Family family);
// The family of a 0-based General MIDI program; nothing for the others.
std::optional<Family> FamilyOfProgram(int program);

struct NotePair {
    const PlayedNote* source;
    const PlayedNote* converted;
};
constexpr LONG PairingWindow = 960;
// Pairs in source order. Both lists in time order; a note takes the nearest
// unpaired note of its key, the earlier of two equally near.
std::vector<NotePair> PairNotes(const std::vector<PlayedNote>& source, const std::vector<PlayedNote>& converted);

// Groups of notes of a list in time order that start within `spreadMs` of
// the group's first note, of `minNotes` or more; indices into the list.
std::vector<std::vector<size_t>> Onsets(const std::vector<PlayedNote>& notes, double spreadMs, size_t minNotes);

// Ticks the converted song begins later than its source (see above).
LONG LeadInTicks(const SongNotes& source, const SongNotes& converted);

// The velocity windows of a layer table, each the range of velocities that
// chooses one of its layers.
struct LayerWindow {
    int min = 1, max = 127;
    bool operator==(const LayerWindow&) const = default;
};
using LayerWindows = std::vector<LayerWindow>;
// The layer table of each source channel's converted voice; empty where the
// voice has none or is not known.
using SongLayerTables = std::array<LayerWindows, 16>;
// The narrowest window that holds a velocity (of two as narrow, the lower);
// nothing when no window holds it.
std::optional<size_t> WindowOf(const LayerWindows& windows, int velocity);

// What one source channel gave.
struct ChannelMeasure {
    std::string song;
    int channel = 0;
    Family family = Family::Guitar;
    LONG leadIn = 0; // ticks the converted song begins later
    int transpose = 0; // keys the converted part lies higher
    size_t sourceNotes = 0;
    size_t convertedNotes = 0;
    size_t pairs = 0;
    std::optional<double> dynR;
    bool layerTable = false; // the converted voice's layer table was known
    std::optional<double> dynW;
    size_t quietBase = 0, quietHits = 0;
    std::vector<double> durRatios;
    std::vector<double> strumMs;
    size_t chords = 0;
    std::optional<double> accentR;
    size_t clusterNotes = 0;
    bool bentEnd = false;
    size_t longNotes = 0, vibratoNotes = 0;
    size_t shakeBase = 0, shakeNotes = 0;
    std::vector<double> bendTops; // in cents above the written note
    size_t rests = 0, restsFilled = 0; // of a single line; none for chords
    bool preFirst = false;
    double preFirstMs = 0; // how long before the first written note the part begins
    bool preFirstAdded = false; // with a note that plays no written one
};

// The channels of one pair of songs; `skipped` says why none were measured.
// dyn_w is measured on the channels `layers` gives a table for.
std::vector<ChannelMeasure> MeasureSong(const SongNotes& source, const SongNotes& converted, std::string& skipped,
                                        const SongLayerTables& layers = {});

class MusicCheck {
public:
    void Add(std::vector<ChannelMeasure> channels) { m_channels.insert(m_channels.end(), channels.begin(), channels.end()); }
    const std::vector<ChannelMeasure>& Channels() const { return m_channels; }

    struct Cell {
        std::optional<double> value;
        size_t count = 0;
        bool defined = true; // the measure applies to the family
    };
    enum class Measure {
        Channels, Pairs, DynR, DynW, Quiet, Dur, StrumMs, AccentR, Clusters, BentEnd, Vibrato,
        Shake, BendOff, RestsFilled, PreFirst
    };
    static constexpr int MeasureCount = 15;
    static const char* MeasureName(Measure measure);
    Cell Value(Measure measure, Family family) const;
    // One row a measure, one column a family: "value (n)".
    std::string Table() const;
    // One line a channel with its own values.
    std::string ChannelList() const;

private:
    std::vector<ChannelMeasure> m_channels;
};
