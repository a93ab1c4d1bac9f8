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
    void Controller(int bar, double beat, int number, int value)
    {
        m_file.Channel(m_track, At(bar, beat), 0xB0, PartChannel, uint8_t(number), uint8_t(value));
    }
    // The pitch wheel, 0 its centre, -8192 to 8191.
    void Bend(int bar, double beat, int value)
    {
        const int wheel = std::clamp(value + 8192, 0, 16383);
        m_file.Channel(m_track, At(bar, beat), 0xE0, PartChannel, uint8_t(wheel & 0x7F), uint8_t(wheel >> 7));
    }
    // The pitch wheel, in semitones of a bend range of `range` semitones.
    void Wheel(int bar, double beat, double semitones, int range)
    {
        Bend(bar, beat, int(std::lround(semitones * 8192 / range)));
    }
    // The bend range (registered parameter 0), in semitones.
    void BendRange(int semitones)
    {
        for (const auto& [controller, value] : {std::pair{101, 0}, {100, 0}, {6, semitones}, {38, 0}})
            m_file.Channel(m_track, 0, 0xB0, PartChannel, uint8_t(controller), uint8_t(value));
    }

    // The bend range with its data entry a tick after its selection: the
    // read keeps the set-up before a part's first note last event first, so
    // that a selection and its data entry at one tick reach the rules the
    // wrong way round and the wheel reads at its default range of two
    // semitones.
    void BendRangeAfterSelection(int semitones)
    {
        Controller(1, 0, 101, 0);
        Controller(1, 0, 100, 0);
        Controller(1, 1.0 / SongDivision, 6, semitones);
        Controller(1, 1.0 / SongDivision, 38, 0);
    }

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

// A bar of a finger line on the root r: the root, the fifth twice, the
// octave and the seventh, each stopped short of the next.
void FingerBar(PartWriter& w, int bar, int r)
{
    w.Note(bar, 0, r, 0.9, 100, 6);
    w.Note(bar, 1, r + 7, 0.45, 80, 6);
    w.Note(bar, 1.5, r + 7, 0.4, 72, 6);
    w.Note(bar, 2, r + 12, 0.9, 90, 6);
    w.Note(bar, 3, r + 10, 0.45, 78, 6);
}

// Three four-voice chords held `beats` each from `firstBar`, one every
// `barStep` bars, at the velocities of a swell.
void PadChords(PartWriter& w, const int (&chords)[3][4], int firstBar, int barStep, double beats,
               const int (&velocities)[3], int spread)
{
    for (int i = 0; i < 3; ++i)
        for (int key : chords[i])
            w.Note(firstBar + barStep * i, 0, key, beats, velocities[i], spread);
}

// A bar of detached eighths on the run moved by `shift`, accented on the
// beats; from `sixteenthsFrom` on each eighth is two sixteenths, the second
// a whole step lower.
void SpiccatoBar(PartWriter& w, int bar, const int (&run)[8], int shift, int sixteenthsFrom)
{
    for (int step = 0; step < 8; ++step) {
        const int key = run[step] + shift;
        const int accent = step % 2 == 0 ? 100 : 88;
        if (step >= sixteenthsFrom) {
            w.Note(bar, step * 0.5, key, 0.12, accent, 4);
            w.Note(bar, step * 0.5 + 0.25, key - 2, 0.12, 84, 4);
        } else {
            w.Note(bar, step * 0.5, key, 0.22, accent, 4);
        }
    }
}

// A finger bass line: roots on the beats, fifths and walking tones between,
// notes stopped short of the next with rests after the off-beats.
ArticulationSong BassFinger()
{
    PartWriter w("Finger Bass", 110, 33, 8603);
    const int roots[] = {36, 43, 45, 41, 36, 43, 41, 36};
    for (int bar = 1; bar <= 8; ++bar) {
        FingerBar(w, bar, roots[bar - 1]);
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
    PadChords(w, pads, 1, 2, 7.8, swell, 5);
    const int run[] = {72, 71, 69, 67, 69, 71, 72, 74};
    for (int bar = 7; bar <= 10; ++bar)
        SpiccatoBar(w, bar, run, bar >= 9 ? -2 : 0, bar % 2 == 0 ? 4 : 8);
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

// --- Figure songs ---------------------------------------------------------------

// Guitar: a bar of strummed eighths with accents and a chord change, broken
// chords of three and four notes repeating their figure, two-note chords
// slid in parallel, four bars of lead lines holding the shapes a guitarist
// bends, slides and hammers (a grace note below a long note, a long note
// after a rest, steps down in a falling line and up in a rising one, a rise
// that returns, repeats before a rest and in threes, jumps of an octave and
// a fourth, a chromatic run, a trill, a long minor seventh), a bar of comping
// with rests, an off-beat up stroke and an accent, a bar of stabs and ghost
// notes, phrases opened after rests, swung eighths, fast lead shapes (a quick step down, a
// bend let down, an octave leap, a hammered grace pair, a note picked again
// and again), licks in sixteenths, double stops moved up, chords changing
// under a held top note, chugged low fifths, short loud octaves, chops, and
// the last chord ringing.
ArticulationSong GuitarFigures()
{
    PartWriter w("Guitar Figures", 100, 25, 8611);
    for (int eighth = 0; eighth < 8; ++eighth) {
        const int* chord = eighth < 4 ? ChordC : ChordG;
        const int count = eighth < 4 ? 5 : 6;
        const bool down = eighth % 2 == 0;
        const int velocity = down ? (eighth == 2 || eighth == 6 ? 118 : 84) : 62;
        for (int s = down ? 0 : count - 3, offset = 0; s < count; ++s, offset ^= 1)
            w.Note(1, eighth * 0.5 + offset / double(SongDivision), chord[s], 0.45, velocity, 3);
    }
    // Broken chords rising in sixteenths, each note left to ring to the end
    // of its figure: three notes twice, then four notes twice.
    const int three[] = {45, 52, 57};
    for (int i = 0; i < 6; ++i)
        w.Note(2, i * 0.25, three[i % 3], 0.75 - (i % 3) * 0.25, 76, 4);
    const int four[] = {41, 48, 53, 57};
    for (int i = 0; i < 8; ++i)
        w.Note(2, 2 + i * 0.25, four[i % 4], 1 - (i % 4) * 0.25, 76, 4);
    for (int i = 0; i < 8; ++i)
        w.Note(3, i * 0.25, four[i % 4], 2 - (i % 4) * 0.25, 76, 4);
    w.Chord(4, 0, {40, 47}, 1, 100);
    w.Chord(4, 1, {42, 49}, 1, 100);
    w.Chord(4, 2, {40, 47}, 2, 96);

    struct LeadNote {
        int bar;
        double beat;
        int key;
        double beats;
        int velocity;
    };
    const LeadNote lead[] = {
        {5, 0, 65, 0.12, 70},  {5, 0.12, 67, 0.88, 96}, // a grace note a whole tone below
        {5, 2, 69, 1.5, 100},                            // a long note after a rest
        {6, 0, 72, 0.5, 90},   {6, 0.5, 70, 0.5, 86},  {6, 1, 67, 0.5, 84}, // falling on
        {6, 1.5, 64, 0.5, 82}, {6, 2, 66, 0.5, 86},    {6, 2.5, 69, 0.5, 90}, // rising on
        {6, 3, 71, 0.5, 92},   {6, 3.5, 69, 0.5, 88}, // a rise that returns
        {7, 0, 74, 0.25, 90},  {7, 0.25, 74, 0.25, 86}, {7, 0.5, 72, 1, 94}, // a repeat, a step lower
        {7, 1.5, 72, 0.4, 88}, {7, 2, 72, 0.4, 86},    {7, 2.5, 72, 0.4, 88}, // three repeats
        {7, 3, 60, 0.5, 84},   {7, 3.5, 72, 1, 104}, // an octave up
        {8, 1, 67, 0.4, 88},   {8, 1.5, 67, 0.4, 86}, // a repeat before a rest
        {8, 3, 64, 0.5, 84},   {8, 3.5, 69, 1.5, 100}, // a fourth up into a long note
        {9, 1, 69, 0.25, 82},  {9, 1.25, 69, 1.75, 98}, // a long note after its own key
        {10, 0, 67, 0.25, 80}, {10, 0.25, 68, 0.25, 82}, {10, 0.5, 69, 0.5, 90}, // chromatic
    };
    for (const LeadNote& n : lead)
        w.Note(n.bar, n.beat, n.key, n.beats, n.velocity, 4);
    for (int i = 0; i < 8; ++i)
        w.Note(10, 1 + i * 0.125, i % 2 ? 74 : 72, 0.125, 82, 4); // a trill
    w.Note(10, 2, 70, 2, 102);                                   // a long minor seventh

    // Comping with rests: a short chord, an off-beat up stroke on the top
    // strings, two chords run together after a rest, an accent.
    w.Chord(11, 0, {48, 52, 55, 60, 64}, 0.3, 96);
    w.Chord(11, 1.5, {55, 60, 64}, 0.4, 70);
    w.Chord(11, 2.5, {48, 52, 55, 60, 64}, 0.5, 90);
    w.Chord(11, 3, {43, 47, 50, 55, 59}, 1, 124);
    // Short stabs with gaps, a single note before a rest, ghost notes.
    for (const double beat : {0.0, 0.5, 1.5})
        w.Chord(12, beat, {52, 55, 60}, 0.15, 110);
    w.Note(12, 2, 55, 0.5, 84);
    w.Note(12, 3, 57, 0.2, 24);
    w.Note(12, 3.25, 59, 0.2, 22);
    // Phrases opened after a rest: an eighth a player slides into, a note
    // held near a beat that an electric player pre-bends.
    w.Note(13, 1, 64, 0.5, 96);
    w.Note(13, 3, 67, 0.75, 94);
    // Swung eighths: long on the beat, short off it.
    for (int beat = 0; beat < 4; ++beat) {
        w.Note(14, beat, 67, 0.62, 92);
        w.Note(14, beat + 0.67, 64, 0.3, 70);
    }
    // Fast lead shapes: a step down on one string and lower on, a bend
    // released onto the note below, an octave leap into a long note, a
    // hammered grace pair, a note picked again and again.
    const LeadNote fast[] = {
        {15, 0, 69, 0.25, 90},  {15, 0.25, 67, 0.25, 88}, {15, 0.5, 64, 0.5, 86},
        {15, 1, 71, 0.5, 96},   {15, 1.5, 69, 0.5, 88},
        {15, 2, 57, 0.25, 84},  {15, 2.25, 69, 1.75, 104},
        {16, 0, 64, 0.125, 84}, {16, 0.125, 65, 0.125, 84}, {16, 0.25, 66, 0.75, 92},
        {16, 1, 66, 0.25, 86},  {16, 1.25, 66, 0.25, 84}, {16, 1.5, 66, 0.5, 88}, {16, 2, 66, 0.25, 80},
    };
    for (const LeadNote& n : fast)
        w.Note(n.bar, n.beat, n.key, n.beats - 0.02, n.velocity, 4);
    // Lead licks in sixteenths, each note held to the next on the top
    // strings: a note bent up to the pitch the next string then frets, the
    // line going on up; a step down let down from a bend; up, up and a bend
    // let back down.
    const LeadNote licks[] = {
        {17, 0, 67, 0.25, 90},   {17, 0.25, 67, 0.25, 88}, {17, 0.5, 69, 0.25, 90}, {17, 0.75, 72, 0.25, 88},
        {17, 1.5, 76, 0.25, 92}, {17, 1.75, 74, 0.25, 88}, {17, 2, 72, 0.25, 86},
        {17, 3, 65, 0.25, 86},   {17, 3.25, 67, 0.25, 88}, {17, 3.5, 69, 0.25, 92}, {17, 3.75, 67, 0.25, 86},
    };
    for (const LeadNote& n : licks)
        w.Note(n.bar, n.beat, n.key, n.beats, n.velocity, 4);
    // Double stops moved up from a sixteenth before: a step hammered on,
    // a fourth slid.
    w.Chord(18, 0, {62, 66}, 0.25, 92);
    w.Chord(18, 0.25, {64, 67}, 0.7, 100);
    w.Chord(18, 1, {64, 67}, 0.25, 92);
    w.Chord(18, 1.25, {69, 72}, 0.7, 100);
    // Chords held into the next, the top note on one string while the bass
    // strings change under it: C, Am, F, G.
    w.Chord(19, 0, {48, 52, 55, 60, 64}, 1, 96);
    w.Chord(19, 1, {45, 52, 57, 60, 64}, 1, 92);
    w.Chord(19, 2, {41, 48, 53, 57, 60, 65}, 1, 94);
    w.Chord(19, 3, {43, 47, 50, 55, 59, 67}, 1, 98);
    // Low fifths chugged in eighths, cut short.
    for (int i = 0; i < 6; ++i)
        w.Chord(20, i * 0.5, {40, 47}, 0.25, 100);
    // Short loud octaves and a single note, dug in hard.
    w.Chord(21, 0, {45, 57}, 0.3, 124);
    w.Note(21, 1, 52, 0.3, 124);
    w.Chord(21, 2, {43, 55}, 0.3, 124);
    // Double-stop chops on the beats, stopped as soon as struck.
    for (int beat = 0; beat < 4; ++beat)
        w.Chord(22, beat, {52, 57}, 0.02, 100);
    // A line of eighths held to the next, a note picked twice on the
    // off-beats, then leaps from a sixteenth into a held note: up an octave
    // and up a fourth.
    const LeadNote leaps[] = {
        {23, 0, 69, 0.5, 90},    {23, 0.5, 69, 0.5, 84}, {23, 1, 72, 0.5, 90},    {23, 1.5, 74, 0.5, 88},
        {23, 2, 72, 0.5, 90},    {23, 2.5, 72, 0.5, 84}, {23, 3, 69, 0.5, 88},    {23, 3.5, 67, 0.5, 86},
        {24, 0, 69, 0.25, 86},   {24, 0.25, 81, 1.5, 100},
        {24, 2.5, 72, 0.25, 86}, {24, 2.75, 77, 1, 100},
    };
    for (const LeadNote& n : leaps)
        w.Note(n.bar, n.beat, n.key, n.beats, n.velocity, 4);
    // A run up one string that leaps a fourth into a held note, bent into
    // from below. The note leapt from lies on the string of the note before
    // it: a pickup after a rest, as in the leaps above, is fingered on
    // another string than its held note and rings on into it like a broken
    // chord, and no bend is laid under a note still sounding.
    const LeadNote run[] = {
        {25, 0, 60, 0.5, 86}, {25, 0.5, 62, 0.5, 88}, {25, 1, 64, 0.5, 90}, {25, 1.5, 69, 1.5, 104},
    };
    for (const LeadNote& n : run)
        w.Note(n.bar, n.beat, n.key, n.beats, n.velocity, 4);
    w.Chord(26, 0, {48, 52, 55, 60, 64}, 4, 110);
    return {"figures_guitar.mid",
            "strums, broken chords, a chord slide, lead shapes, licks, comping, stabs, chugs and chops", 25, w.Bytes()};
}

// Guitar comping in eighths, as a band's rhythm guitar plays it: a
// down-stroke on the beat held over the next, an up-stroke on the off-beat
// after it, down and up on the beats; then chops on the beats, each stopped
// short, with an up-stroke on the off-beat after it ringing into the next.
// Its chords fall on beats and off-beats only, so the program converts it in
// quarters and the up-strokes lie in the second half of their unit; the
// first song is converted in sixteenths, where a chord there would have to
// fall on a thirty-second.
ArticulationSong GuitarBandFigures()
{
    PartWriter w("Guitar Band Figures", 100, 25, 8619);
    const int* chords[] = {ChordC, ChordAm, ChordF, ChordG};
    const int counts[] = {5, 5, 6, 6};
    // One stroke: a down-stroke from the low string, an up-stroke from the
    // top, the strings a few ticks apart.
    const auto stroke = [&](int bar, double beat, int c, bool down, double beats, int velocity) {
        for (int s = 0; s < counts[c]; ++s) {
            const int string = down ? s : counts[c] - 1 - s;
            w.Note(bar, beat + s * 3.0 / SongDivision, chords[c][string], beats - s * 3.0 / SongDivision, velocity, 3);
        }
    };
    for (int bar = 1; bar <= 4; ++bar) {
        const int c = bar - 1;
        stroke(bar, 0, c, true, 1.45, 104);
        stroke(bar, 1.5, c, false, 0.45, 72);
        stroke(bar, 2, c, true, 0.95, 96);
        stroke(bar, 3, c, false, 0.95, 74);
    }
    for (int bar = 5; bar <= 6; ++bar)
        for (int beat = 0; beat < 4; ++beat) {
            const int c = bar == 5 ? 0 : 3;
            stroke(bar, beat, c, true, 0.25, beat % 2 ? 96 : 106);
            stroke(bar, beat + 0.5, c, false, 0.5, 76);
        }
    stroke(7, 0, 0, true, 4, 100);
    return {"figures_guitar_band.mid", "comping in eighths: off-beat up-strokes after a held chord and after chops", 25,
            w.Bytes()};
}

// Bass: a finger line of roots, fifths and octaves stopped short with rests,
// a slide up a fifth, a hammer-on step pair, a bar of slapped roots, popped
// octaves and ghost notes, repeated notes, a long note and a grace note a
// whole tone below the long last note, slid into it.
ArticulationSong BassFigures()
{
    PartWriter w("Bass Figures", 110, 33, 8612);
    FingerBar(w, 1, 36);
    FingerBar(w, 2, 43);
    w.Note(3, 0, 38, 0.5, 92);
    w.Note(3, 0.5, 45, 1.5, 96); // slid up a fifth
    w.Note(3, 2, 43, 0.25, 88);
    w.Note(3, 2.25, 45, 0.75, 90); // hammered on
    w.Note(3, 3, 33, 0.9, 100);
    for (int step = 0; step < 4; ++step) {
        const int r = 40;
        w.Note(4, step, r, 0.22, 110, 5);       // thumb
        w.Note(4, step + 0.5, r, 0.1, 34, 5);   // ghost
        w.Note(4, step + 0.75, r + 12, 0.2, 118, 4); // pop
    }
    for (int i = 0; i < 4; ++i)
        w.Note(5, i * 0.5, 36, 0.4, 96 - 6 * i, 4);
    w.Note(5, 2, 36, 2, 104);
    w.Note(6, 0.8, 43, 0.15, 84); // the grace note
    w.Note(6, 1, 45, 3, 100);
    return {"figures_bass.mid", "a stopped finger line, a slide, a hammer-on, slaps, ghost notes and a grace slide", 33,
            w.Bytes()};
}

// Strings: a pad that swells from soft to loud over four-voice chords held
// a bar each, a legato line, a spiccato passage of detached eighths and
// sixteenths, a trill, an unmeasured tremolo of repeated thirty-seconds,
// short strokes on the beats with room between them, a short note with long
// spaces around it, a long single note, a chord reaching above C6 and a long
// last chord.
ArticulationSong StringsFigures()
{
    PartWriter w("String Figures", 84, 48, 8613);
    const int pads[3][4] = {{48, 55, 64, 72}, {45, 57, 64, 69}, {41, 53, 60, 69}};
    const int swell[3] = {30, 70, 110};
    PadChords(w, pads, 1, 1, 3.9, swell, 4);
    const int line[] = {72, 74, 76, 77, 79, 77, 76, 74};
    for (int i = 0; i < 8; ++i)
        w.Note(4, i * 0.5, line[i], 0.55, 70 + 3 * i, 3);
    const int run[] = {72, 71, 69, 67, 69, 71, 72, 74};
    SpiccatoBar(w, 5, run, 0, 4);
    for (int i = 0; i < 8; ++i)
        w.Note(6, i * 0.125, i % 2 ? 79 : 77, 0.125, 86, 3);
    for (int i = 0; i < 8; ++i)
        w.Note(6, 1.5 + i * 0.125, 76, 0.1, 92, 3);
    const int strokes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        w.Note(7, i, strokes[i], 0.1, 112, 3);
    w.Note(7, 3, 84, 0.14, 96);
    w.Note(8, 1.5, 77, 2.4, 80);
    w.Chord(9, 0, {72, 79, 84, 88}, 1.9, 90);
    for (int key : {48, 55, 64, 72})
        w.Note(10, 0, key, 3.8, 76, 5);
    return {"figures_strings.mid", "a swelling pad, a legato line, spiccato, a trill, a tremolo, strokes, a high chord",
            48, w.Bytes()};
}

// Tremolo strings, the wheel's range at an octave: a long chord and a long
// single note (the tremolo program's long notes), a line of quarters, a
// short chord that falls away with the wheel bent down five semitones at its
// tail and back to the centre after it, and a long last chord.
ArticulationSong StringsTremoloFigures()
{
    PartWriter w("Tremolo Strings Figures", 84, 44, 8617);
    w.BendRangeAfterSelection(12);
    for (int key : {48, 55, 64, 72})
        w.Note(1, 0, key, 7.8, 84, 4);
    const int line[] = {72, 74, 76, 77};
    for (int i = 0; i < 4; ++i)
        w.Note(3, i, line[i], 0.9, 80, 3);
    w.Note(4, 0, 79, 3.8, 90);
    w.Chord(5, 0, {67, 72, 76}, 0.8, 100);
    for (int step = 1; step <= 10; ++step)
        w.Bend(5, 0.25 + step * 0.05, -step * 8192 * 5 / 12 / 10);
    w.Bend(5, 1, 0);
    for (int i = 0; i < 4; ++i)
        w.Note(5, 2 + i * 0.5, line[3 - i], 0.45, 82, 3);
    for (int key : {48, 55, 64, 72})
        w.Note(6, 0, key, 3.8, 76, 5);
    return {"figures_strings_tremolo.mid", "tremolo strings: long chords and notes, a line, a bent fall", 44,
            w.Bytes()};
}

// Brass: phrase heads after rests hit hard, short stabs with room after
// them, a quick falling run after a chord, a long soft note running into a
// loud one, a long loud chord, a unison line of dotted quarters and tongued
// eighth pairs, an inner voice moving under held outer voices, a shot (a
// stab with room after it), a held chord played fp and swelled, a note
// breathed in from nothing, a phrase opened piano into an accent, a climb
// to a loud high note held over the bar, and a held chord whose top falls
// away to end.
ArticulationSong BrassFigures()
{
    PartWriter w("Brass Figures", 126, 61, 8614);
    for (int phrase = 0; phrase < 2; ++phrase) {
        const int bar = 1 + 2 * phrase;
        const int root = phrase ? 65 : 60;
        w.Chord(bar, 0.5, {root, root + 4, root + 7}, 0.4, 118);
        w.Chord(bar, 1.5, {root, root + 4, root + 7}, 0.3, 96);
        w.Chord(bar, 2, {root + 2, root + 5, root + 9}, 0.3, 92);
        w.Chord(bar, 2.5, {root, root + 4, root + 7}, 0.25, 100);
        w.Chord(bar + 1, 0, {root - 1, root + 2, root + 7}, 3.5, 104);
    }
    // A chord and a quick falling run after it.
    w.Chord(5, 0, {60, 64, 67}, 0.5, 110);
    for (int i = 0; i < 4; ++i)
        w.Note(5, 0.5 + i * 0.125, 67 - 2 * i, 0.12, 90 - 6 * i, 3);
    // A long soft note running straight into a loud one.
    w.Note(5, 2, 64, 2, 40);
    w.Note(6, 0, 67, 1, 118);
    w.Note(6, 2, 72, 0.3, 108);
    w.Note(7, 0, 70, 4, 60);
    w.Chord(8, 0, {60, 64, 67}, 4, 112);
    // A line in unison: dotted quarters, each tied straight into its eighth,
    // then eighths tongued in pairs on one pitch.
    for (int i = 0; i < 2; ++i) {
        w.Note(9, 2 * i, 67 + 3 * i, 1.5, 100);
        w.Note(9, 2 * i + 1.5, 69 + 3 * i, 0.45, 88);
    }
    for (int i = 0; i < 3; ++i) {
        w.Note(10, i, 74 - 2 * i, 0.5, 96);
        w.Note(10, i + 0.5, 74 - 2 * i, 0.5, 84);
    }
    w.Note(10, 3, 67, 1, 100);
    // The outer voices hold while an inner voice moves in quarters.
    w.Chord(11, 0, {60, 72}, 4, 96);
    const int inner[] = {64, 65, 67, 65};
    for (int i = 0; i < 4; ++i)
        w.Note(11, i, inner[i], 1, 92);
    // A shot: a chord, a short stab on the off-beat and room after it.
    w.Chord(12, 0, {60, 64, 67}, 0.9, 104);
    w.Chord(12, 1.5, {62, 65, 69}, 0.2, 118);
    // A held chord after a rest, attacked forte, dropped to piano at once
    // and swelled again to its end (fp and a crescendo, on the expression).
    w.Chord(13, 0, {60, 64, 67, 72}, 7.5, 100);
    for (const auto& [beat, value] : {std::pair{0.0, 120}, {0.25, 100}, {0.5, 75}, {0.75, 55}, {1.0, 45}})
        w.Controller(13, beat, 11, value);
    for (int i = 0; i < 8; ++i)
        w.Controller(13, 3.75 + i * 0.5, 11, 50 + 10 * i);
    // A long note breathed in from nothing.
    w.Controller(15, 0, 11, 30);
    w.Note(15, 0, 72, 6, 96);
    for (int i = 1; i <= 7; ++i)
        w.Controller(15, i * 0.5, 11, 30 + 13 * i);
    w.Controller(17, 0, 11, 127);
    // A phrase opened piano on a note held over the bar, running straight
    // into a loud accent.
    w.Note(17, 0, 64, 5, 40);
    w.Note(18, 1, 72, 1, 118);
    // A lead's climb in quarters to a loud high note held over the bar, the
    // note a lead trumpet shakes.
    for (int i = 0; i < 3; ++i)
        w.Note(19, i, 72 + 2 * i, 0.9, 100 + 4 * i);
    w.Note(19, 3, 79, 4.5, 118);
    // The song ends on a held chord whose top falls away in a run of six.
    w.Chord(21, 0, {62, 67, 71}, 0.5, 110);
    for (int i = 0; i < 6; ++i)
        w.Note(21, 0.5 + i * 0.125, 71 - 2 * i, 0.12, 90 - 6 * i, 3);
    return {"figures_brass.mid",
            "phrase heads, stabs, falling runs, long soft and loud notes, dotted and tongued lines, a moving inner "
            "voice, a shot, an fp swell, a note breathed in, a soft note into an accent and a climb to a loud high "
            "note",
            61, w.Bytes()};
}

// Brass, the bends the arranger wrote with the pitch wheel (a bend range of
// 12 semitones), on chords and single notes with rests around them: a scoop
// up into the note from a semitone below, falls whose tails drop five
// semitones, a lift that rises from the pitch at the chord's end, and a lip
// shake up to a whole step above and back. A part with pitch bend gets other
// sets than one without, so these stand in a song of their own.
ArticulationSong BrassBendFigures()
{
    PartWriter w("Brass Bends", 126, 61, 8618);
    w.BendRangeAfterSelection(12);
    // Scoops into a chord and into a single note.
    w.Wheel(1, 0, -1, 12);
    w.Chord(1, 0, {60, 64, 67}, 1.5, 100);
    w.Wheel(1, 0.1, -0.5, 12);
    w.Wheel(1, 0.2, 0, 12);
    w.Wheel(1, 2.5, -1, 12);
    w.Note(1, 2.5, 67, 1.2, 96);
    w.Wheel(1, 2.6, -0.5, 12);
    w.Wheel(1, 2.7, 0, 12);
    // Falls off chords with rests after them.
    for (int bar = 2; bar <= 3; ++bar) {
        w.Chord(bar, 0, {62, 65, 69}, 1, 104);
        w.Wheel(bar, 0.75, -2, 12);
        w.Wheel(bar, 0.9, -5, 12);
        w.Wheel(bar, 2, 0, 12);
        w.Note(bar, 2, 64, 1, 90);
    }
    // A lift at the end of a chord.
    w.Chord(4, 0, {60, 64, 67}, 2, 100);
    w.Wheel(4, 1.4, 1, 12);
    w.Wheel(4, 1.6, 3, 12);
    w.Wheel(4, 1.85, 5, 12);
    w.Wheel(4, 3, 0, 12);
    // A shake on a held chord.
    w.Chord(5, 0, {62, 67, 71}, 2, 100);
    for (int i = 1; i < 28; ++i)
        w.Wheel(5, 0.25 + i * 0.0625, i % 4 == 1 || i % 4 == 3 ? 1 : i % 4 == 2 ? 2 : 0, 12);
    w.Wheel(5, 2, 0, 12);
    w.Chord(6, 0, {60, 64, 67}, 4, 96);
    return {"figures_brass_bends.mid", "scoops, falls, lifts and a shake written with the pitch wheel", 61, w.Bytes()};
}

// Sax: an eighth-note run into a long loud note, short notes with room
// after them, a soft long note, tongued repeats, a leap to a note of a bar's
// half, a dotted quarter and its eighth, a short note followed by a rest to
// fall off into, and a long last note.
ArticulationSong SaxFigures()
{
    PartWriter w("Sax Figures", 92, 66, 8615);
    const int line[] = {55, 57, 58, 60, 62, 60, 58, 57};
    for (int step = 0; step < 8; ++step)
        w.Note(1, step * 0.5, line[step], 0.48, 64 + 5 * std::min(step, 8 - step), 5);
    w.Note(2, 0, 62, 3.2, 110);
    for (const double beat : {0.0, 1.0, 2.0})
        w.Note(3, beat, 67, 0.3, 100);
    w.Note(3, 3, 65, 0.5, 84);
    w.Note(4, 0, 60, 3, 44);
    for (int i = 0; i < 4; ++i)
        w.Note(5, i * 0.5, 62, 0.48, 80, 4);
    w.Note(5, 2, 74, 1.8, 104);
    w.Note(6, 0, 60, 1.5, 90);
    w.Note(6, 1.5, 62, 0.48, 84);
    w.Note(6, 2, 64, 1.9, 92);
    w.Note(7, 0, 65, 0.6, 100);
    w.Note(8, 0, 55, 4, 88);
    return {"figures_sax.mid", "a run into a long note, short notes, repeats, a leap, a note to fall off", 66,
            w.Bytes()};
}

// Sax, the falls the arranger wrote with the pitch wheel (a bend range of
// 12 semitones): short notes whose tails drop five semitones, with rests
// after them, between plain notes. A channel with pitch bend gets no
// vibrato, so these stand in a song of their own.
ArticulationSong SaxBendFigures()
{
    PartWriter w("Sax Bends", 92, 66, 8617);
    w.BendRange(12);
    const int line[] = {60, 62, 64, 65, 67, 65, 64, 62};
    for (int step = 0; step < 8; ++step)
        w.Note(1, step * 0.5, line[step], 0.48, 84, 4);
    for (int bar = 2; bar <= 3; ++bar) {
        const int key = bar == 2 ? 62 : 65;
        w.Note(bar, 0, key, 0.6, 100);
        w.Wheel(bar, 0.3, -2, 12);
        w.Wheel(bar, 0.45, -5, 12);
        w.Wheel(bar, 2, 0, 12);
        w.Note(bar, 2, key - 2, 0.48, 88);
        w.Note(bar, 2.5, key - 3, 0.48, 84);
    }
    w.Note(4, 0, 60, 4, 90);
    return {"figures_sax_bends.mid", "falls written with the pitch wheel", 66, w.Bytes()};
}

// Vocal: four-voice chords held a bar each, then a melody of repeated notes,
// a connected run, short detached notes with spaces around them, soft and
// loud long notes, rests between phrases, and a fast scat run sung legato.
ArticulationSong VocalFigures()
{
    PartWriter w("Vocal Figures", 100, 52, 8616);
    const int chords[2][4] = {{48, 55, 64, 67}, {45, 57, 60, 64}};
    for (int i = 0; i < 2; ++i)
        for (int key : chords[i])
            w.Note(1 + i, 0, key, 3.8, 60 + 20 * i, 4);
    w.Chord(3, 0, {60, 64, 67}, 0.2, 90);
    w.Chord(3, 1, {60, 64, 67}, 0.2, 86);
    for (int i = 0; i < 4; ++i)
        w.Note(3, 2 + i * 0.5, 67, 0.45, 84, 4);
    const int run[] = {67, 69, 71, 72, 74, 72, 71, 69};
    for (int i = 0; i < 8; ++i)
        w.Note(4, i * 0.25, run[i], 0.26, 80, 4);
    w.Note(4, 2, 67, 1.9, 100);
    w.Note(5, 0, 64, 0.2, 88);
    w.Note(5, 2, 72, 0.2, 92);
    w.Note(6, 0, 69, 3.5, 40);
    w.Note(7, 0, 72, 3.5, 108);
    // Short notes sung apart, each a beat and a half from the next: loud
    // ones in the middle voices, then softer and shorter ones lower down; a
    // short bass note left alone before a rest; a note held a bar and a half.
    for (int i = 0; i < 3; ++i)
        w.Note(9, i * 1.5, 60 + 2 * i, 0.3, 104);
    for (int i = 0; i < 2; ++i)
        w.Note(10, i * 1.5, 55 - 2 * i, 0.25, 72);
    w.Note(11, 0, 43, 0.27, 96);
    w.Note(12, 0, 64, 6, 92);
    // A scat run in sixteenth triplets, each note sung into the next, up and
    // down again onto a held note.
    const int fast[] = {60, 62, 64, 65, 67, 69, 71, 69, 67, 65, 64, 62};
    for (int i = 0; i < 12; ++i)
        w.Note(14, i / 6.0, fast[i], 1 / 6.0, 86, 4);
    w.Note(14, 2, 60, 1.9, 94);
    return {"figures_vocal.mid", "held chords, repeated notes, runs, detached and long notes", 52, w.Bytes()};
}

// Vocal, a pad written in the low register of a keyboard's left hand, a
// fifth or more below where a choir sings it: four-voice chords held a bar
// each. Where a part lies decides for the whole part, so it stands in a song
// of its own.
ArticulationSong VocalLowFigures()
{
    PartWriter w("Vocal Low Pad", 100, 52, 8619);
    const int chords[4][4] = {{43, 50, 55, 59}, {41, 48, 53, 57}, {40, 47, 52, 55}, {38, 45, 50, 57}};
    for (int i = 0; i < 4; ++i)
        for (int key : chords[i])
            w.Note(1 + i, 0, key, 3.8, 64 + 8 * (i % 2), 4);
    return {"figures_vocal_low.mid", "a pad of held chords written low", 52, w.Bytes()};
}

} // namespace

std::vector<ArticulationSong> MakeFigureSongs()
{
    return {GuitarFigures(), BassFigures(), StringsFigures(), StringsTremoloFigures(), BrassFigures(),
            SaxFigures(), VocalFigures(), SaxBendFigures(), BrassBendFigures(), VocalLowFigures(), GuitarBandFigures()};
}

std::vector<ArticulationSong> MakeArticulationSongs()
{
    return {GuitarStrum(), GuitarLead(), BassFinger(), BassSlap(), Strings(), BrassRiff(), SaxLine(), ChoirPad()};
}
