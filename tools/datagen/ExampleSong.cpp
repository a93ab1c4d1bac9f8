#include "tools/datagen/ExampleSong.h"

#include "platform/Random15.h"
#include "tools/datagen/MidiFileBytes.h"
#include "tools/datagen/OutputFiles.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr uint16_t kDivision = 480;
constexpr uint32_t kBeat = kDivision;
constexpr uint32_t kBar = 4 * kBeat;
constexpr int kBars = 24;
constexpr int kFasterFrom = 17; // the bar where the tempo rises from 96 to 100
constexpr uint32_t kSeed = 2101;

uint32_t BarStart(int bar) { return uint32_t(bar - 1) * kBar; }

struct Chord {
    int root; // pitch class, 0 = C
    bool minor;
};

constexpr Chord C{0, false}, F{5, false}, G{7, false}, Am{9, true}, Em{4, true};

// One chord a bar; bar 1 only sets the instruments up.
constexpr Chord kChords[kBars] = {
    C, C, Am, F, G, C, Am, F, G, F, G, Em, Am, F, G, C, F, G, C, Am, F, G, C, C,
};

const Chord& ChordOf(int bar) { return kChords[bar - 1]; }

int Third(const Chord& chord) { return chord.minor ? 3 : 4; }

// The chord's root as the lowest key at or above `floor`.
int RootFrom(const Chord& chord, int floor) { return floor + (chord.root - floor % 12 + 12) % 12; }

struct Part {
    uint8_t channel; // 0-based
    uint8_t program; // General MIDI, 0-based
    const char* name;
    uint8_t volume;
    uint8_t pan;
};

constexpr Part kGuitar{0, 25, "Steel Guitar", 100, 44};
constexpr Part kBass{1, 33, "Finger Bass", 105, 64};
constexpr Part kStrings{2, 48, "Strings", 90, 80};
constexpr Part kBrass{3, 61, "Brass", 95, 88};
constexpr Part kSax{4, 66, "Tenor Sax", 100, 54};
constexpr Part kChoir{5, 52, "Choir", 85, 64};
constexpr Part kDrums{9, 0, "Drums", 110, 64};

// Every velocity of the song lies in 40-120, so that the quiet and the
// loud layers of the voices are both reached.
uint8_t Velocity(int v) { return uint8_t(std::clamp(v, 40, 120)); }

class Arranger {
public:
    explicit Arranger(MidiFileBytes& file) : m_file(file), m_random(kSeed) {}

    void Conductor()
    {
        const int t = m_file.AddTrack();
        m_file.Text(t, 0, 0x03, "Demo Band");
        m_file.Meta(t, 0, 0x58, {4, 2, 24, 8}); // 4/4
        m_file.Meta(t, 0, 0x59, {0, 0}); // C major
        m_file.Meta(t, 0, 0x51, {0x09, 0x89, 0x68}); // 625000 us: 96 a minute
        m_file.Meta(t, BarStart(kFasterFrom), 0x51, {0x09, 0x27, 0xC0}); // 600000 us: 100 a minute
        m_file.EndAt(t, BarStart(kBars + 1));
    }

    // Six-string chords, down and up, the strings 10-20 ticks apart in all;
    // from bar 21 a single-note lead.
    void Guitar()
    {
        const int t = Begin(kGuitar);
        struct Strum {
            uint32_t at, length;
            bool down;
        };
        constexpr Strum strums[] = {{0, 700, true}, {720, 220, false}, {960, 460, true}, {1440, 460, false}};
        for (int bar = 2; bar <= 20; ++bar) {
            const Chord& chord = ChordOf(bar);
            const int root = RootFrom(chord, 40); // barre chord on the low E string
            const int shape[6] = {0, 7, 12, 12 + Third(chord), 19, 24};
            for (const Strum& s : strums) {
                const int spread = Range(10, 20);
                const int base = s.down ? Range(90, 112) : Range(64, 80);
                for (int string = 0; string < 6; ++string) {
                    const int order = s.down ? string : 5 - string;
                    const uint32_t offset = uint32_t(order * spread / 5);
                    const int wobble = Range(-4, 4);
                    m_file.Note(t, BarStart(bar) + s.at + offset, kGuitar.channel, uint8_t(root + shape[string]),
                                Velocity(base + wobble), s.length - offset);
                }
            }
        }
        // The lead walks the C major pentatonic scale.
        constexpr int scale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81};
        struct LeadNote {
            uint32_t at, length;
        };
        constexpr LeadNote phrase[] = {{0, 460}, {480, 220}, {720, 220}, {960, 460}, {1440, 220}, {1680, 200}};
        constexpr LeadNote ending[] = {{0, 460}, {480, 220}, {720, 220}, {960, 940}};
        int step = 5;
        for (int bar = 21; bar <= 24; ++bar) {
            const bool last = bar == 24;
            const auto& notes = last ? std::span<const LeadNote>(ending) : std::span<const LeadNote>(phrase);
            for (size_t i = 0; i < notes.size(); ++i) {
                int move = Range(-2, 2);
                step = std::clamp(step + move, 0, 9);
                int key = scale[step];
                if (last && i + 1 == notes.size())
                    key = 72; // home on C
                const int velocity = Range(70, 110);
                m_file.Note(t, BarStart(bar) + notes[i].at, kGuitar.channel, uint8_t(key), Velocity(velocity),
                            notes[i].length);
            }
        }
    }

    // Root and fifth in eighths, the beats stronger.
    void Bass()
    {
        const int t = Begin(kBass);
        for (int bar = 2; bar <= kBars; ++bar) {
            const int root = RootFrom(ChordOf(bar), 28);
            for (int eighth = 0; eighth < 8; ++eighth) {
                const int key = eighth % 2 == 0 ? root : root + 7;
                const int velocity = eighth % 2 == 0 ? Range(90, 105) : Range(70, 85);
                m_file.Note(t, BarStart(bar) + uint32_t(eighth) * kBeat / 2, kBass.channel, uint8_t(key),
                            Velocity(velocity), 200);
            }
        }
    }

    // Held chords from bar 6, four notes in even bars and three in odd ones,
    // with an expression swell over each bar. The lowest key is 55, well
    // clear of the keys below 36 that the strings voices warn about.
    void Strings()
    {
        const int t = Begin(kStrings);
        for (int bar = 6; bar <= kBars; ++bar) {
            const Chord& chord = ChordOf(bar);
            const int root = RootFrom(chord, 55);
            std::vector<int> keys{root, root + Third(chord), root + 7};
            if (bar % 2 == 0)
                keys.push_back(root + 12);
            for (int key : keys) {
                const int velocity = Range(60, 80);
                m_file.Note(t, BarStart(bar), kStrings.channel, uint8_t(key), Velocity(velocity), kBar - 20);
            }
            for (int step = 0; step < 16; ++step)
                m_file.Channel(t, BarStart(bar) + uint32_t(step) * 120, 0xB0, kStrings.channel, 11,
                               uint8_t(70 + 5 * std::min(step, 16 - step)));
        }
    }

    // From bar 10: short chords on the off-beats of beats 2 and 4, and a
    // held chord every fourth bar.
    void Brass()
    {
        const int t = Begin(kBrass);
        for (int bar = 10; bar <= kBars; ++bar) {
            const Chord& chord = ChordOf(bar);
            const int root = RootFrom(chord, 58);
            const int keys[] = {root, root + Third(chord), root + 7};
            if (bar % 4 == 0) {
                for (int key : keys) {
                    const int velocity = Range(75, 90);
                    m_file.Note(t, BarStart(bar), kBrass.channel, uint8_t(key), Velocity(velocity), 1440);
                }
                continue;
            }
            for (uint32_t at : {720u, 1680u})
                for (int key : keys) {
                    const int velocity = Range(100, 120);
                    m_file.Note(t, BarStart(bar) + at, kBrass.channel, uint8_t(key), Velocity(velocity), 120);
                }
        }
    }

    // Bars 9-14 a melody whose notes overlap the next by 30 ticks, then one
    // note held from bar 15 nearly to the end of bar 16.
    void Sax()
    {
        const int t = Begin(kSax);
        constexpr int scale[] = {55, 57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74};
        constexpr uint32_t onsets[] = {0, 480, 960, 1680};
        constexpr int longKey = 67;
        std::vector<std::pair<uint32_t, int>> melody;
        int step = 6;
        for (int bar = 9; bar <= 14; ++bar)
            for (uint32_t at : onsets) {
                // Never the same key twice in a row: overlapping notes of
                // one key would cut each other short.
                int move = Range(1, 2);
                if (Range(0, 1) == 0)
                    move = -move;
                if (step + move < 0 || step + move > 11)
                    move = -move;
                step += move;
                melody.push_back({BarStart(bar) + at, scale[step]});
            }
        if (melody.back().second == longKey) {
            const int before = melody[melody.size() - 2].second;
            melody.back().second = before == 65 ? 69 : 65; // beside G, and not the key before
        }
        melody.push_back({BarStart(15), longKey});
        for (size_t i = 0; i + 1 < melody.size(); ++i) {
            const int velocity = Range(60, 100);
            m_file.Note(t, melody[i].first, kSax.channel, uint8_t(melody[i].second), Velocity(velocity),
                        melody[i + 1].first - melody[i].first + 30);
        }
        const int velocity = Range(70, 90);
        m_file.Note(t, melody.back().first, kSax.channel, uint8_t(longKey), Velocity(velocity), 2 * kBar - 240);
    }

    // Two-bar chords over the last eight bars.
    void Choir()
    {
        const int t = Begin(kChoir);
        for (int bar = 17; bar <= kBars; bar += 2) {
            const Chord& chord = ChordOf(bar);
            const int root = RootFrom(chord, 55);
            for (int key : {root, root + Third(chord), root + 7}) {
                const int velocity = Range(55, 75);
                m_file.Note(t, BarStart(bar), kChoir.channel, uint8_t(key), Velocity(velocity), 2 * kBar - 40);
            }
        }
    }

    // Kick on 1 and 3, snare on 2 and 4, closed hi-hat in eighths.
    void Drums()
    {
        constexpr uint8_t kick = 36, snare = 38, hat = 42;
        const int t = Begin(kDrums);
        for (int bar = 2; bar <= kBars; ++bar) {
            for (int beat = 0; beat < 4; ++beat) {
                const bool kickBeat = beat % 2 == 0;
                const int velocity = kickBeat ? Range(100, 115) : Range(90, 110);
                m_file.Note(t, BarStart(bar) + uint32_t(beat) * kBeat, kDrums.channel, kickBeat ? kick : snare,
                            Velocity(velocity), 60);
            }
            for (int eighth = 0; eighth < 8; ++eighth) {
                const int velocity = eighth % 2 == 0 ? Range(70, 85) : Range(42, 60);
                m_file.Note(t, BarStart(bar) + uint32_t(eighth) * kBeat / 2, kDrums.channel, hat, Velocity(velocity),
                            60);
            }
        }
    }

private:
    // A track of the part with its set-up in bar 1.
    int Begin(const Part& part)
    {
        const int t = m_file.AddTrack();
        m_file.Text(t, 0, 0x03, part.name);
        m_file.Channel(t, 0, 0xC0, part.channel, part.program);
        m_file.Channel(t, 10, 0xB0, part.channel, 7, part.volume);
        m_file.Channel(t, 20, 0xB0, part.channel, 10, part.pan);
        m_file.Channel(t, 30, 0xB0, part.channel, 11, 100);
        m_file.EndAt(t, BarStart(kBars + 1));
        return t;
    }

    // Each draw is its own statement, so the order the generator is asked in
    // never depends on how a compiler orders the arguments of a call.
    int Range(int low, int high) { return low + m_random.Next() % (high - low + 1); }

    MidiFileBytes& m_file;
    Random15 m_random;
};

} // namespace

std::vector<uint8_t> MakeExampleSong()
{
    MidiFileBytes file(kDivision);
    Arranger band(file);
    band.Conductor();
    band.Guitar();
    band.Bass();
    band.Strings();
    band.Brass();
    band.Sax();
    band.Choir();
    band.Drums();
    return file.Bytes();
}

GenResult WriteExampleSong(const std::filesystem::path& folder)
{
    const std::filesystem::path target = folder / "examples";
    if (GenResult r = MakeOutputFolder(target); !r.ok)
        return r;
    return WriteOutputFile(target / "demo_band.mid", MakeExampleSong());
}
