// What the presets' design tables say a player of each voice does, where a
// conversion shows it. Each family's presets keep their values in a table
// beside their recipe (tools/datagen/presets/*Presets.cpp) whose last column
// says why, in the player's terms; a reason that reaches the song (a layer
// window a figure lands in, a set on in one preset and off in another, a
// time) has a case here: a small part made for it, converted with the voice
// each preset is for, and what the player does checked in what is written.
// A value changed against its reason fails its case.

#include "CliTestSupport.h"
#include "app/core/ConversionTestSupport.h"

#include "tools/music/SongNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

// A namespace of its own: the folder's sources are compiled in batches, and
// these names are common.
namespace presetdesign {

using convtest::At;
using convtest::NoteOff;
using convtest::NoteOn;

// A part as one voice plays it: the converted notes of the channels of the
// part's track, below the voices' switch keys and from them up, and the
// wheel's moves and the song's tempo, in ticks of the written song's 960 a
// quarter.
struct Played {
    std::vector<PlayedNote> notes, switches;
    std::vector<ChannelChange> wheel;
    std::vector<SongNotes::TempoStep> tempo;
};

struct Note {
    uint32_t at, length;
    int key, velocity;
};

std::vector<At> Events(const std::vector<Note>& notes)
{
    std::vector<At> events;
    for (const Note& n : notes) {
        events.push_back(NoteOn(n.at, 0, n.key, n.velocity));
        events.push_back(NoteOff(n.at + n.length, 0, n.key));
    }
    return events;
}

// `notes` on channel 1 of `program` (0-based) from a song at 480 a quarter
// and 120 a minute, converted with the voice named and "--seed 1", the
// channel switched on whatever the program would say of it.
Played Play(const std::string& voice, int program, const std::vector<Note>& notes)
{
    apptest::ScratchFolder folder;
    folder.Write("part.mid", convtest::Song({{0, program, 60, 0, 480, 400, Events(notes)}}));
    const fs::path song = folder / "part.mid", output = folder / "part_lumo.mid";
    const clitest::CliResult r = clitest::RunHere(
        {"convert", song.string(), "--output", output.string(), "--seed", "1", "--enable", "1", "--voice", "1=" + voice});
    EXPECT_EQ(r.code, 0) << r.err;
    Played out;
    SongNotes converted;
    if (!ReadSongNotesBytes(convtest::ReadFile(output), "converted.mid", converted).ok) {
        ADD_FAILURE() << "the converted song cannot be read";
        return out;
    }
    const uint16_t track = converted.TrackChannelsOf(0);
    for (int ch = 0; ch < 16; ++ch) {
        if (!((track >> ch) & 1))
            continue;
        for (const PlayedNote& n : converted.channels[size_t(ch)].notes)
            (n.key < FirstSwitchKey ? out.notes : out.switches).push_back(n);
        for (const ChannelChange& c : converted.channels[size_t(ch)].changes)
            if (c.kind == ChangeKind::PitchWheel)
                out.wheel.push_back(c);
    }
    const auto byTime = [](const auto& a, const auto& b) { return a.tick < b.tick; };
    std::stable_sort(out.notes.begin(), out.notes.end(), byTime);
    std::stable_sort(out.switches.begin(), out.switches.end(), byTime);
    std::stable_sort(out.wheel.begin(), out.wheel.end(), byTime);
    out.tempo = converted.tempo;
    return out;
}

size_t InWindow(const std::vector<PlayedNote>& notes, int low, int high)
{
    return size_t(std::count_if(notes.begin(), notes.end(),
                                [&](const PlayedNote& n) { return n.velocity >= low && n.velocity <= high; }));
}

// One reason of a design table: a row's member and value, the voices whose
// presets hold the value, the part that shows it and what it shows.
struct Reason {
    const char* row;
    std::vector<const char*> voices;
    int program;
    std::vector<Note> part;
    std::function<void(const Played&)> shows;
};

void CheckReasons(const std::vector<Reason>& reasons)
{
    for (const Reason& r : reasons)
        for (const char* voice : r.voices) {
            SCOPED_TRACE(std::string(r.row) + ", " + voice);
            r.shows(Play(voice, r.program, r.part));
        }
}

// --- The parts -------------------------------------------------------------------

// Every note of `keys` struck at once every `step` ticks from bar 2.
std::vector<Note> Chords(std::initializer_list<int> keys, int count, uint32_t step, uint32_t length, int velocity)
{
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i)
        for (int key : keys)
            notes.push_back({1920 + uint32_t(i) * step, length, key, velocity});
    return notes;
}

// Single notes walking `keys` every `step` ticks from bar 2, every other one
// `accent` and the others `velocity`.
std::vector<Note> Line(std::initializer_list<int> keys, int count, uint32_t step, uint32_t length, int accent,
                       int velocity)
{
    const std::vector<int> k(keys);
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back({1920 + uint32_t(i) * step, length, k[size_t(i) % k.size()], i % 2 ? velocity : accent});
    return notes;
}

// --- Guitar ----------------------------------------------------------------------

constexpr int SteelGuitar = 25;

// A three-note chord on the first half of each beat 1, an eighth before
// beat 2, another on beat 2 and an eighth before the next bar: a rhythm
// part whose backbeat has room for a knock on the body (key 112).
std::vector<Note> BackbeatComping()
{
    std::vector<Note> notes;
    for (uint32_t bar = 0; bar < 4; ++bar)
        for (int key : {52, 59, 64})
            for (const auto& [at, length] : {std::pair<uint32_t, uint32_t>{0, 400}, {780, 160}, {960, 400}, {1740, 160}})
                notes.push_back({1920 + bar * 1920 + at, length, key, 100});
    return notes;
}

TEST(PresetDesign, TheGuitarsPlayWhatTheirTableSays)
{
    const auto taps = [](size_t count) {
        return [count](const Played& p) {
            size_t knocks = 0;
            for (const PlayedNote& n : p.switches)
                if (n.key == 112) {
                    ++knocks;
                    EXPECT_EQ(n.tick, 2 * (1920 + 480)) << "on the head of beat 2 of the first chord's bar";
                }
            EXPECT_EQ(knocks, count);
        };
    };
    // How far apart the strings of each chord (six struck at once in the
    // source, a half note, 1920 written ticks, apart) begin: the strum.
    const auto strum = [](bool strummed) {
        return [strummed](const Played& p) {
            std::map<long, std::pair<long, long>> chords; // half note -> first and last onset
            for (const PlayedNote& n : p.notes) {
                auto [it, made] = chords.try_emplace((n.tick + 960) / 1920, n.tick, n.tick);
                it->second = {std::min(it->second.first, long(n.tick)), std::max(it->second.second, long(n.tick))};
            }
            ASSERT_EQ(chords.size(), 8u);
            for (const auto& [half, span] : chords) {
                SCOPED_TRACE("the chord of half note " + std::to_string(half));
                if (strummed)
                    EXPECT_GE(span.second - span.first, 20) << "some 10 ms across the strings at least";
                else
                    EXPECT_EQ(span.second, span.first) << "every string plucked at once";
            }
        };
    };
    const auto window = [](int low, int high, size_t count) {
        return [=](const Played& p) { EXPECT_EQ(InWindow(p.notes, low, high), count) << low << "-" << high; };
    };
    const std::vector<Note> shortLow = Line({40, 43, 45, 47}, 16, 240, 100, 120, 90);
    const std::vector<Note> shortHigh = Line({72, 74, 76, 77}, 16, 240, 100, 120, 90);
    CheckReasons({
        {"body tap on 2 and 4, set 239: on in 01 (nylon, hot)", {"NylonGuitar(Hot)"}, SteelGuitar, BackbeatComping(),
         taps(1)},
        {"body taps, sets 223-225: off in 01_1 (nylon, smooth); 239 on in 01 only",
         {"NylonGuitar(Smooth)", "SteelGuitar"},
         SteelGuitar,
         BackbeatComping(),
         taps(0)},
        {"strums, sets 145, 230, 231: off in 04_4, 04_5 (finger styles)",
         {"FingerGtr", "FingerSlapGtr"},
         SteelGuitar,
         Chords({40, 47, 52, 56, 59, 64}, 8, 960, 800, 100),
         strum(false)},
        {"strums: on in the strummed presets", {"SteelGuitar", "CleanGuitar"}, SteelGuitar,
         Chords({40, 47, 52, 56, 59, 64}, 8, 960, 800, 100), strum(true)},
        // "GS": slap 111-120.
        {"slap layer, set 258: on in 04_5, 04_7, 04_8 (slap voices); the loud short notes are slapped",
         {"FingerSlapGtr", "VintageSlapGtr", "SlapAmpGtr"},
         SteelGuitar,
         shortLow,
         window(111, 120, 8)},
        {"slap layer: off in the finger style 04_4", {"FingerGtr"}, SteelGuitar, shortLow, window(111, 120, 0)},
        // "G": 7 is 76-90.
        {"palm mute by length, set 259: on in 05, 06 (overdrive, distortion); short low notes muted",
         {"OverdriveGtr", "DistortionGtr"},
         SteelGuitar,
         shortLow,
         window(76, 90, 16)},
        {"palm mute by length: not the clean electric's, nor a driven amp's high notes",
         {"CleanGuitar"},
         SteelGuitar,
         shortLow,
         window(76, 90, 0)},
        {"palm mute by length: a driven amp's short high notes ring", {"OverdriveGtr"}, SteelGuitar, shortHigh,
         window(76, 90, 0)},
    });
}

// --- Bass ------------------------------------------------------------------------

TEST(PresetDesign, TheBassesPlayWhatTheirTableSays)
{
    // A driving line of repeated eighths on one note: each plucked note and
    // the soft dead note that stops it (the dead window 91-120).
    const std::vector<Note> driving = Line({40}, 16, 240, 200, 100, 100);
    const auto muted = [](size_t count) {
        return [count](const Played& p) {
            EXPECT_EQ(InWindow(p.notes, 91, 120), 16u) << "each note stopped with a dead note";
            EXPECT_EQ(InWindow(p.notes, 61, 70), count) << "on the mute layer";
        };
    };
    CheckReasons({
        // "BP": mute 61-70.
        {"pick-bass mute, set 240, layer table \"BP\": a pick bassist mutes a driving line of repeated notes",
         {"PickBass", "VintagePick"},
         33,
         driving,
         muted(16)},
        {"pick-bass mute: a finger bassist plays the same line open", {"ElectricBass(Normal)"}, 33, driving, muted(0)},
    });
}

// --- Strings ---------------------------------------------------------------------

TEST(PresetDesign, TheStringsPlayWhatTheirTableSays)
{
    // Six bars of chords held a bar, the last on bar 7 (tick 23040 of 960 a
    // quarter).
    const std::vector<Note> chorale = Chords({55, 60, 64}, 6, 1920, 1800, 80);
    const auto tempoAt = [](const Played& p, long tick) {
        double bpm = 0;
        for (const auto& step : p.tempo)
            if (step.tick <= tick)
                bpm = 60000.0 / (step.msPerTick * 960);
        return bpm;
    };
    CheckReasons({
        {"ritardando, set 161: on in 49_1_1 only; Rit1Time 2 bars, Rit1Tempo 0.65, Rit1Crv +8",
         {"ClassicalStr(Legato)"},
         48,
         chorale,
         [&](const Played& p) {
             ASSERT_GE(p.tempo.size(), 2u);
             EXPECT_NEAR(tempoAt(p, 15359), 120, 0.5) << "in time until two bars before the last chord";
             EXPECT_LT(tempoAt(p, 15360 + 480), 119) << "broadening from two bars before it";
             EXPECT_NEAR(tempoAt(p, 23040), 78, 1) << "the last chord at about two thirds of the tempo";
             // A straight line would be at 99 halfway.
             EXPECT_GT(tempoAt(p, 19200), 104) << "giving way little at first and more towards the cadence";
         }},
        {"ritardando: the other forms keep the band's time",
         {"SmallStrings(Classic)", "RealStr(Legato)", "ClassicalStr(Active)"},
         48,
         chorale,
         [&](const Played& p) {
             for (const auto& step : p.tempo)
                 EXPECT_NEAR(60000.0 / (step.msPerTick * 960), 120, 0.5) << "at " << step.tick;
         }},
    });
}

// --- Brass -----------------------------------------------------------------------

TEST(PresetDesign, TheBrassPlaysWhatItsTableSays)
{
    // Two phrases of one note held six beats after a rest, then a short one.
    const std::vector<Note> phrases = {{1920, 3000, 62, 90}, {7680, 3000, 64, 90}, {13440, 500, 65, 90}};
    // The wheel bent furthest below the centre at the head of the first
    // phrase (3840 written ticks), and furthest either way at the end of its
    // held note (9840).
    struct Bends {
        int head = 0, end = 0;
    };
    const auto bends = [](const Played& p) {
        Bends b;
        for (const ChannelChange& c : p.wheel) {
            const int v = c.value - WheelCentre;
            if (c.tick < 3840 + 200)
                b.head = std::min(b.head, v);
            else if (c.tick > 9840 - 400 && c.tick < 9840 + 400 && std::abs(v) > std::abs(b.end))
                b.end = v;
        }
        return b;
    };
    // A section's phrase head held past 1800 ticks; a trumpet's notes held a
    // bar and a half and two bars, then one under a bar.
    const std::vector<Note> held = {{1920, 3840, 62, 90}, {7680, 3000, 64, 90}, {13440, 1800, 65, 90}};
    CheckReasons({
        // "BR": attack 1-14.
        {"a section's phrase head held over a bar below forte takes its attack layer (482)",
         {"Brass(Smooth)", "Brass(Hot)"},
         61,
         held,
         [](const Played& p) {
             ASSERT_EQ(p.notes.size(), 3u);
             EXPECT_EQ(InWindow({p.notes.begin(), p.notes.begin() + 2}, 1, 14), 2u);
         }},
        // "TP": straight 65-80.
        {"layer table \"TP\": a lead trumpet holds its long notes on the straight tone",
         {"Trumpet"},
         56,
         held,
         [](const Played& p) {
             ASSERT_EQ(p.notes.size(), 3u);
             EXPECT_EQ(InWindow({p.notes.begin(), p.notes.begin() + 2}, 65, 80), 2u);
             EXPECT_EQ(InWindow({p.notes.begin() + 2, p.notes.end()}, 65, 80), 0u) << "not one held under a bar";
         }},
    });
    std::map<std::string, Bends> of;
    const auto keep = [&](const char* voice) {
        return [&, voice](const Played& p) { of[voice] = bends(p); };
    };
    CheckReasons({
        {"Brass.m_iTrpEgAtPbAdd, m_iTrpEgRtPbAdd", {"Brass(Smooth)"}, 61, phrases, keep("smooth")},
        {"Brass.m_iTrpEgAtPbAdd, m_iTrpEgRtPbAdd", {"Brass(Hot)"}, 61, phrases, keep("hot")},
    });
    const Bends smooth = of["smooth"], hot = of["hot"];
    // -30 in 57 (smooth), -50 in 57_1 (hot): a smooth section enters its
    // phrases nearly clean, a hot one scoops into them.
    EXPECT_LT(smooth.head, 0) << "the phrase head scooped from below";
    EXPECT_NEAR(double(hot.head) / smooth.head, 50.0 / 30, 0.1) << hot.head << " against " << smooth.head;
    // -15 in 57, +30 in 57_1: a smooth section lets its phrase ends sag a
    // little, a hot one lifts them.
    EXPECT_LT(smooth.end, 0) << "the smooth section's phrase end sags";
    EXPECT_GT(hot.end, 0) << "the hot section's phrase end lifts";
}

// --- Sax -------------------------------------------------------------------------

constexpr int TenorSax = 66;

TEST(PresetDesign, TheSaxesPlayWhatTheirTableSays)
{
    // Short notes, each with a bar's rest after it.
    const std::vector<Note> shortWithRests = Line({62, 63, 64}, 6, 1920, 200, 90, 90);
    // Phrases of two eighths and a short note, a phrase a bar: each short
    // note ends its line with two and a half beats' rest after it.
    std::vector<Note> phraseEnds;
    for (uint32_t i = 0; i < 6; ++i)
        for (uint32_t k = 0; k < 3; ++k)
            phraseEnds.push_back({1920 + i * 1920 + k * 240, k < 2 ? 220u : 200u, 62 + int(k) * 2, 90});
    // Eighths each held into the next, rising from 40 to 84 in steps of 4.
    std::vector<Note> slurred;
    for (uint32_t i = 0; i < 12; ++i)
        slurred.push_back({1920 + i * 240, 250, 62 + int(i % 4), 40 + int(i) * 4});
    CheckReasons({
        // "SX": falls 106-127.
        {"falls, set 484: on in 83_2 (hot); a short note with a rest after it falls away",
         {"TenorSax(Hot)"},
         TenorSax,
         phraseEnds,
         [](const Played& p) {
             ASSERT_EQ(p.notes.size(), 18u);
             for (size_t i = 2; i < p.notes.size(); i += 3) {
                 SCOPED_TRACE("the short note at " + std::to_string(p.notes[i].tick));
                 EXPECT_GE(p.notes[i].velocity, 106);
                 EXPECT_GT(p.notes[i].length, 2 * 2 * 200) << "it falls away past its length";
             }
         }},
        // "SX": legato 1-21.
        {"Lumo.m_cVeloCrvBrkIn, m_cVeloCrvBrkOut 1, 64: a tenor's soft note still speaks; slurred notes at 11-21",
         {"TenorSax(Hot)", "TenorSax(Smooth)"},
         TenorSax,
         slurred,
         [](const Played& p) {
             // The first note heads the phrase, the last ends it.
             ASSERT_EQ(p.notes.size(), 12u);
             for (size_t i = 1; i + 1 < p.notes.size(); ++i) {
                 SCOPED_TRACE("slurred note " + std::to_string(i));
                 EXPECT_GE(p.notes[i].velocity, 11);
                 EXPECT_LE(p.notes[i].velocity, 21);
                 if (i > 1)
                     EXPECT_GE(p.notes[i].velocity, p.notes[i - 1].velocity) << "the line's order kept";
             }
         }},
        {"falls: off in 83_1 (smooth); a smooth line ends its notes as written",
         {"TenorSax(Smooth)"},
         TenorSax,
         shortWithRests,
         [](const Played& p) {
             ASSERT_EQ(p.notes.size(), 6u);
             EXPECT_EQ(InWindow(p.notes, 106, 127), 0u);
             for (const PlayedNote& n : p.notes)
                 EXPECT_LE(n.length, 2 * 200) << "at " << n.tick;
         }},
    });
}

// --- Vocal -----------------------------------------------------------------------

constexpr int ChoirAahs = 52;

TEST(PresetDesign, TheVoicesSingWhatTheirTableSays)
{
    // Four chords held a bar, then four short detached notes.
    std::vector<Note> padAndNotes = Chords({60, 64, 67}, 4, 1920, 1700, 80);
    for (uint32_t i = 0; i < 4; ++i)
        padAndNotes.push_back({9600 + i * 480, 200, 67, 80});
    // "CH": Hmm 17-32, Wow 33-48, Hee 65-80, Aaa 97-112, each detached.
    const auto onVowel = [](int low, int high) {
        return [=](const Played& p) {
            ASSERT_EQ(p.notes.size(), 16u);
            EXPECT_EQ(InWindow(p.notes, low, high), 16u) << low << "-" << high;
        };
    };
    // The keys sung, lowest first.
    const auto keys = [](std::vector<int> expected) {
        return [expected](const Played& p) {
            std::vector<int> sung;
            for (const PlayedNote& n : p.notes)
                sung.push_back(n.key);
            std::sort(sung.begin(), sung.end());
            EXPECT_EQ(sung, expected);
        };
    };
    CheckReasons({
        {"Strings.m_cChoirDefaultLumoNo, m_cChangeHmmAaaLumoNoHmm, ...Aaa: 0, 1, 1 (Hmm); vowel changes off",
         {"GospelChoir(Hmm)"},
         ChoirAahs,
         padAndNotes,
         onVowel(17, 32)},
        {"... 3, 2, 2 (Wow)", {"GospelChoir(Wow)"}, ChoirAahs, padAndNotes, onVowel(33, 48)},
        {"... 5, 4, 4 (Hee)", {"GospelChoir(Hee)"}, ChoirAahs, padAndNotes, onVowel(65, 80)},
        {"... 7, 6, 6 (Aaa)", {"GospelChoir(Aaa)"}, ChoirAahs, padAndNotes, onVowel(97, 112)},
        {"Hee change of short detached notes, set 456: on in the multi choir, whose chords sing Hmm",
         {"GospelChoir(Multi)"},
         ChoirAahs,
         padAndNotes,
         [](const Played& p) {
             ASSERT_EQ(p.notes.size(), 16u);
             EXPECT_EQ(InWindow({p.notes.begin(), p.notes.begin() + 12}, 17, 32), 12u) << "the chords on Hmm";
             EXPECT_EQ(InWindow({p.notes.begin() + 12, p.notes.end()}, 65, 80), 4u) << "the short notes on Hee";
         }},
        {"octave wrap, set 25: on in the choir; a pad written an octave or more low is moved up by octaves",
         {"GospelChoir(Hmm)", "GospelChoir(Multi)"},
         ChoirAahs,
         Chords({36, 43, 48}, 2, 1920, 1700, 80),
         keys({60, 60, 67, 67, 72, 72})},
        {"octave wrap: a part in range keeps its keys",
         {"GospelChoir(Hmm)"},
         ChoirAahs,
         Chords({60, 64, 67}, 2, 1920, 1700, 80),
         keys({60, 60, 64, 64, 67, 67})},
        {"Strings.m_bPopVocalBoys: 0 in L96_01 to L96_06 (girls); the line as written",
         {"Girls/DaBaDoBe", "Girls/ShooBaDooBa"},
         ChoirAahs,
         Line({67, 69, 71, 72}, 4, 480, 400, 90, 90),
         keys({67, 69, 71, 72})},
        {"Strings.m_bPopVocalBoys: 1 in L96_07 to L96_12; the line moves into the boys' range",
         {"Boys/DaBaDoBe", "Boys/ShooBaDooBa"},
         ChoirAahs,
         Line({67, 69, 71, 72}, 4, 480, 400, 90, 90),
         keys({43, 45, 47, 48})},
    });
}

} // namespace presetdesign
