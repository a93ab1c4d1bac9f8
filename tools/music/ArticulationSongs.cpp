#include "tools/music/ArticulationSongs.h"

#include "platform/Random15.h"
#include "tools/datagen/MidiFileBytes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr uint16_t SongDivision = 480;
constexpr uint32_t SongBar = 4 * SongDivision;
constexpr uint8_t PartChannel = 0;

// One part being written: positions in bars from 1 and beats from 0.
class PartWriter {
public:
    PartWriter(const char* name, int bpm, int program, uint32_t seed) : m_random(seed)
    {
        m_conductor = m_file.AddTrack();
        m_track = m_file.AddTrack();
        m_file.Text(m_conductor, 0, 0x03, name);
        m_file.Meta(m_conductor, 0, 0x58, {4, 2, 24, 8});
        const uint32_t us = uint32_t(60000000 / bpm);
        m_file.Meta(m_conductor, 0, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
        m_file.Text(m_track, 0, 0x03, name);
        m_file.Channel(m_track, 0, 0xB0, PartChannel, 0, 0);
        m_file.Channel(m_track, 0, 0xB0, PartChannel, 32, 0);
        m_file.Channel(m_track, 0, 0xC0, PartChannel, uint8_t(program));
        m_file.Channel(m_track, 0, 0xB0, PartChannel, 7, 100);
    }

    static uint32_t At(int bar, double beat) { return uint32_t(bar - 1) * SongBar + uint32_t(std::lround(beat * SongDivision)); }

    // A note `beats` long; the velocity gets the player's unevenness of
    // up to `spread` either way.
    void Note(int bar, double beat, int key, double beats, int velocity, int spread = 4)
    {
        const uint32_t at = At(bar, beat);
        const uint32_t length = std::max<uint32_t>(10, uint32_t(std::lround(beats * SongDivision)));
        m_file.Note(m_track, at, PartChannel, uint8_t(key), Velocity(velocity + Vary(spread)), length);
        m_end = std::max(m_end, at + length);
    }
    // The keys struck together, each a tick or two apart at most.
    void Chord(int bar, double beat, std::initializer_list<int> keys, double beats, int velocity, int spread = 3)
    {
        uint32_t offset = 0;
        for (int key : keys) {
            const uint32_t at = At(bar, beat) + offset;
            const uint32_t length = uint32_t(std::lround(beats * SongDivision));
            m_file.Note(m_track, at, PartChannel, uint8_t(key), Velocity(velocity + Vary(spread)), length);
            m_end = std::max(m_end, at + length);
            offset = uint32_t(m_random.Next() % 2);
        }
    }
    int Vary(int spread) { return spread ? m_random.Next() % (2 * spread + 1) - spread : 0; }

    std::vector<uint8_t> Bytes()
    {
        // The song ends on a whole bar after the last note.
        const uint32_t end = (m_end + SongBar - 1) / SongBar * SongBar;
        m_file.EndAt(m_conductor, end);
        m_file.EndAt(m_track, end);
        return m_file.Bytes();
    }

private:
    static uint8_t Velocity(int v) { return uint8_t(std::clamp(v, 1, 127)); }

    MidiFileBytes m_file{SongDivision};
    Random15 m_random;
    int m_conductor = 0, m_track = 0;
    uint32_t m_end = 0;
};

// Open-position guitar chords, low string first.
constexpr int ChordC[] = {48, 52, 55, 60, 64};
constexpr int ChordG[] = {43, 47, 50, 55, 59, 67};
constexpr int ChordAm[] = {45, 52, 57, 60, 64};
constexpr int ChordF[] = {41, 48, 53, 57, 60, 65};

// Eighth-note comping, one chord a bar: down-strokes on the beats, the
// backbeat (beats 2 and 4) accented at 120 against 80, up-strokes on the
// off-beats lighter and on the top strings only.
ArticulationSong GuitarStrum()
{
    PartWriter w("Strummed Guitar", 100, 25, 8601);
    const std::initializer_list<const int*> bars = {ChordC, ChordG, ChordAm, ChordF, ChordC, ChordG, ChordF, ChordC};
    int bar = 1;
    for (const int* chord : bars) {
        const int count = (chord == ChordC || chord == ChordAm) ? 5 : 6;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double beat = eighth * 0.5;
            const bool down = eighth % 2 == 0;
            const bool backbeat = eighth == 2 || eighth == 6;
            const int velocity = down ? (backbeat ? 120 : 80) : 64;
            uint32_t offset = 0;
            for (int s = down ? 0 : count - 3; s < count; ++s) {
                w.Note(bar, beat + offset / double(SongDivision), chord[s], 0.45, velocity, 3);
                offset = offset ? 0 : 1;
            }
        }
        ++bar;
    }
    // The last chord rings.
    w.Chord(bar, 0, {48, 52, 55, 60, 64}, 4, 110);
    return {"guitar_strum.mid", "strummed comping in eighths, accents 120 against 80", 25, w.Bytes()};
}

// A lead in A minor pentatonic: held notes reached a whole step or a half
// step from below (bends), a slide up a fourth, hammer-on pairs of
// sixteenths and long notes at the phrase ends.
ArticulationSong GuitarLead()
{
    PartWriter w("Lead Guitar", 96, 29, 8602);
    struct Phrase {
        double beat;
        int key;
        double beats;
        int velocity;
    };
    const Phrase phrase1[] = {{0, 67, 0.5, 92}, {0.5, 69, 2.5, 100}, {3, 72, 0.25, 84}, {3.25, 74, 0.75, 88},
                              {4, 76, 0.5, 96}, {4.5, 74, 0.5, 84}, {5, 72, 0.5, 80},  {5.5, 69, 2.5, 94}};
    const Phrase phrase2[] = {{0, 64, 0.25, 78}, {0.25, 67, 0.25, 82}, {0.5, 69, 1, 90},  {1.5, 74, 1.5, 104},
                              {3, 76, 0.25, 86}, {3.25, 77, 0.75, 92}, {4, 76, 3.5, 108}};
    for (int repeat = 0; repeat < 2; ++repeat) {
        const int bar = 1 + repeat * 4;
        for (const Phrase& p : phrase1)
            w.Note(bar + int(p.beat / 4), std::fmod(p.beat, 4), p.key, p.beats, p.velocity - 6 * repeat, 5);
        for (const Phrase& p : phrase2)
            w.Note(bar + 2 + int(p.beat / 4), std::fmod(p.beat, 4), p.key, p.beats, p.velocity + 4 * repeat, 5);
    }
    w.Note(9, 0, 69, 4, 100);
    return {"guitar_lead.mid", "a lead with held notes after steps up, slides, hammer-ons", 29, w.Bytes()};
}

// A finger bass line: roots on the beats, fifths and walking tones between,
// notes stopped short of the next with rests after the off-beats.
ArticulationSong BassFinger()
{
    PartWriter w("Finger Bass", 110, 33, 8603);
    const int roots[] = {36, 43, 45, 41, 36, 43, 41, 36};
    for (int bar = 1; bar <= 8; ++bar) {
        const int r = roots[bar - 1];
        w.Note(bar, 0, r, 0.9, 100, 6);
        w.Note(bar, 1, r + 7, 0.45, 80, 6);
        w.Note(bar, 1.5, r + 7, 0.4, 72, 6);
        w.Note(bar, 2, r + 12, 0.9, 90, 6);
        w.Note(bar, 3, r + 10, 0.45, 78, 6);
        w.Note(bar, 3.5, roots[bar % 8] - 1, 0.4, 84, 6);
    }
    w.Note(9, 0, 36, 2, 104);
    return {"bass_finger.mid", "a finger line of roots and fifths, notes stopped, rests", 33, w.Bytes()};
}

// A slap groove in sixteenths: thumbed roots, popped octaves, ghost notes
// between and rests that let the groove breathe.
ArticulationSong BassSlap()
{
    PartWriter w("Slap Bass", 104, 36, 8604);
    const int roots[] = {40, 40, 43, 45, 40, 40, 38, 43};
    for (int bar = 1; bar <= 8; ++bar) {
        const int r = roots[bar - 1];
        w.Note(bar, 0, r, 0.22, 108, 5); // thumb
        w.Note(bar, 0.5, r, 0.1, 36, 5); // ghost
        w.Note(bar, 0.75, r + 12, 0.2, 120, 4); // pop
        w.Note(bar, 1.5, r, 0.22, 104, 5);
        w.Note(bar, 1.75, r + 10, 0.1, 40, 5);
        w.Note(bar, 2, r + 12, 0.2, 118, 4);
        w.Note(bar, 2.75, r, 0.1, 34, 5);
        w.Note(bar, 3, r + 7, 0.22, 100, 5);
        w.Note(bar, 3.5, r + 12, 0.2, 116, 4);
    }
    w.Note(9, 0, 40, 1, 110);
    return {"bass_slap.mid", "thumbed roots, popped octaves and ghost notes in sixteenths", 36, w.Bytes()};
}

// A string pad of four-voice chords held two bars each, swelling and
// falling back, then a spiccato passage of detached eighths and sixteenths.
ArticulationSong Strings()
{
    PartWriter w("String Section", 80, 48, 8605);
    const int pads[3][4] = {{48, 55, 64, 72}, {45, 57, 64, 69}, {41, 53, 60, 69}};
    const int swell[3] = {60, 84, 68};
    for (int i = 0; i < 3; ++i)
        for (int key : pads[i])
            w.Note(1 + 2 * i, 0, key, 7.8, swell[i], 5);
    const int run[] = {72, 71, 69, 67, 69, 71, 72, 74};
    for (int bar = 7; bar <= 10; ++bar)
        for (int step = 0; step < 8; ++step) {
            const bool sixteenths = bar % 2 == 0 && step >= 4;
            const int key = run[step] - (bar >= 9 ? 2 : 0);
            const int accent = step % 2 == 0 ? 100 : 88;
            if (sixteenths) {
                w.Note(bar, step * 0.5, key, 0.12, accent, 4);
                w.Note(bar, step * 0.5 + 0.25, key - 2, 0.12, 84, 4);
            } else {
                w.Note(bar, step * 0.5, key, 0.22, accent, 4);
            }
        }
    for (int key : {48, 55, 64, 72})
        w.Note(11, 0, key, 7.8, 76, 5);
    return {"strings_pad_spiccato.mid", "a pad of long chords, then a spiccato passage", 48, w.Bytes()};
}

// A brass section riff in triads: phrase heads after rests hit hard, short
// stabs between and a long chord to end each phrase.
ArticulationSong BrassRiff()
{
    PartWriter w("Brass Section", 126, 61, 8606);
    for (int phrase = 0; phrase < 4; ++phrase) {
        const int bar = 1 + 2 * phrase;
        const int root = phrase % 2 ? 65 : 60;
        w.Chord(bar, 0.5, {root, root + 4, root + 7}, 0.4, 118);
        w.Chord(bar, 1.5, {root, root + 4, root + 7}, 0.3, 96);
        w.Chord(bar, 2, {root + 2, root + 5, root + 9}, 0.3, 92);
        w.Chord(bar, 2.5, {root, root + 4, root + 7}, 0.4, 100);
        w.Chord(bar + 1, 0, {root - 1, root + 2, root + 7}, 3.5, 104);
    }
    w.Chord(9, 0, {60, 64, 67}, 4, 110);
    return {"brass_riff.mid", "phrase heads after rests, stabs and long chords", 61, w.Bytes()};
}

// A tenor sax melody: eighth-note runs leading to long notes that fall away
// at the phrase ends, played softer and louder as the line rises and sinks.
ArticulationSong SaxLine()
{
    PartWriter w("Tenor Sax", 92, 66, 8607);
    const int line[] = {55, 57, 58, 60, 62, 60, 58, 57};
    for (int phrase = 0; phrase < 4; ++phrase) {
        const int bar = 1 + 2 * phrase;
        const int lift = phrase == 2 ? 5 : 0;
        for (int step = 0; step < 8; ++step)
            w.Note(bar, step * 0.5, line[step] + lift, 0.48, 64 + 5 * std::min(step, 8 - step) + 6 * phrase, 5);
        w.Note(bar + 1, 0, 62 + lift, 3.2, 96 + 4 * (phrase % 2), 5);
    }
    w.Note(9, 0, 55, 4, 88);
    return {"sax_line.mid", "runs into long notes, shaped by the line", 66, w.Bytes()};
}

// A choir pad: four voices holding a chord a bar or two, swelling.
ArticulationSong ChoirPad()
{
    PartWriter w("Choir", 76, 52, 8608);
    const int chords[4][4] = {{48, 55, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}};
    for (int i = 0; i < 4; ++i)
        for (int key : chords[i])
            w.Note(1 + 2 * i, 0, key, 7.6, 56 + 10 * (i % 2) + 6 * i, 4);
    return {"choir_pad.mid", "four voices holding chords", 52, w.Bytes()};
}

} // namespace

std::vector<ArticulationSong> MakeArticulationSongs()
{
    return {GuitarStrum(), GuitarLead(), BassFinger(), BassSlap(), Strings(), BrassRiff(), SaxLine(), ChoirPad()};
}
