// The vocal presets: the gospel choir (multi, ad-lib and one preset per
// vowel, 55_1.pr5 to 55_6.pr5) and the pop vocal, girls' and boys' voices in
// six syllable cycles each (L96_01.pr5 to L96_12.pr5).
//
// Data design: what a choir and a scat group do, and the value that says
// so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "CH" | Hmm legato, Hmm, Wow, Wow legato, Hee, Hee legato, Aaa, Aaa legato, each on the choir program | the vowels a gospel choir sings, each detached and tied |
// | layer table "PV" | thirteen syllables, each on a program of its own, in four zones (f, p, f and p with vibrato); legato above them | a scat singer's syllables, each sung loud or soft, plain or with vibrato |
// | upper-key sets (296-299) | off | the upper-key sets come with the layer sets whatever their switches say: on, they would decide nothing |
// | pop-vocal sets 301, 303, 304, 306 in the choir | off | legato runs, syllable cycles, vibrato forms and breaths are a scat singer's, not a choir's |
// | `Strings.m_bChange_p_f_PopVocal` (set 305) | 0 in the choir, 1 in the pop vocal | the soft syllable form belongs to the pop vocal's layers |
// | `Strings.m_bChangeGlissDownInChordSw` | 1 in 55_2 (ad-lib) | an ad-lib choir lets the notes of a chord fall off |
// | `Strings.m_cChoirDefaultLumoNo`, `m_cChangeHmmAaaLumoNoHmm`, `m_cChangeHmmAaaLumoNoAaa` | 0, 1, 1 (Hmm); 3, 2, 2 (Wow); 5, 4, 4 (Hee); 7, 6, 6 (Aaa) | a vowel preset sings every note, and its phrase heads, on its one vowel |
// | vowel changes, sets 10, 454-456 | off in the vowel presets where they would leave the vowel | a one-vowel choir does not change vowel on short or detached notes |
// | dynamics layers, gate times, vowel changes, falls by bend, sets 199, 10, 18, 454-456, 488 in the pop vocal | off | the syllables carry the dynamics; a scat line is not bowed or bent |
// | syllable cycles | one per preset (DaBaDoBe ... ShooBaDooBa), fast and slow tables | the syllables a scat singer sings at a fast and at a slow tempo |
// | `Strings.m_bPopVocalBoys` | 1 in L96_07 to L96_12 | the boys' voices: the line moves into the boys' range (set 300) |
// | velocity to the part's mean (109), normalised velocity (45), velocity offset (102), short-note velocity (103), top and melody voice lift (131) | off | singers keep the dynamics written for them: a choir's swell and a singer's soft and loud notes come from the part, not from the part's mean or a drawn offset; the written velocity then chooses the syllable's p or f form and the layer |
// | swing (1), chord shift (101), grooving lengths (157), gate cuts (203, 222, 254) | off | a choir breathes and sings together: its chords start together on the written beat, in the written time, and each note is held its written length, not stopped early as a plucked string's |
// | falls by bend (488) in the choir | off | a choir is not bent off its notes: its falls are the Wow layer's (454) |
// | the Wow and Hee waves (454-456, the rule) | sound past the written note, before a next note two thirds into the rest at the latest | singers breathe before the next note: the waves sound a time, which ran up to the next note wherever the written rest was shorter |
// | octave wrap (25) in the choir | on (default) | a part written an octave or more outside the range a choir sings well is moved into it by whole octaves, as an arranger sets it for the voices: a pad written in a keyboard's left hand, as the low figure song's, goes up an octave; a part in range, as the first figure song's, keeps its keys |
// | Hee change of a note apart from both neighbours (455) in the choir | off | the choir sings it on the same Hee layer as the Hee change of short detached notes (456), which takes every note 455 would leave: on, it decides nothing |
// | Wow change (454) in 55_4 | off | in the Wow preset a short note alone before a rest opens a phrase, and phrase heads sing Wow already: there is nothing for it to change |
// | Aaa change in a chord (10) | off | a short note joins the Aaa that part of its chord already sings: the choir presets put no chord in part on Aaa (the multi and ad-lib ones sing a chord on one vowel, the Aaa one sings Aaa throughout), so it has nothing to join |
// | choir gate time (18) in 55_4 and 55_5 | off | it lengthens short notes of the Hmm and Aaa syllables only: the Wow and Hee presets sing neither |
// | syllable shift (179, `Strings.m_bShift_f`; the choir's layers and the pop vocal's Shoo) | on, the rule: no note moved before the part's first written note, none that an earlier set took ahead of it | a slow-speaking syllable starts a little early inside a line so that it sounds on the beat; a choir's first entrance comes with the band, and moved 46 ms ahead of its first chord (four voices after two bars' rest at 76 a minute) it sounded before the downbeat the other parts play on time. Every later note moves as before |
// | syllable shift (179) in the cycles without Shoo (L96_01, 03, 04, 05, 07, 09, 10, 11) | off | the shift sings a Shoo a little early, the only pop-vocal syllable it moves: a cycle without Shoo has nothing to shift |
// | the guitar, bass, keyboard, brass and sax sets and the strings' own (`kNotVocal`) | off | a choir or pop-vocal text never holds them: the strums, bends, mutes and slides, the strings' vibratos, tremolos, time shifts and chord-count velocity |

#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

#include <array>

using namespace PresetRows;

namespace {

// The sets the choir and pop-vocal texts never hold: the other families'
// sets, the strings' own vibratos, tremolos, time shifts and chord-count
// velocity; and the upper-key sets, which the layer sets bring whatever
// their switches say.
const std::vector<int> kNotVocal = {
    2,   3,   4,   5,   6,   7,   8,   11,  12,  13,  14,  15,  16,  17,  33,  53,  100, 105, 106, 107, 110,
    111, 112, 115, 116, 117, 118, 125, 133, 136, 138, 144, 145, 153, 164, 173, 184, 188, 189, 190, 191, 192,
    200, 205, 206, 208, 209, 210, 211, 212, 213, 221, 223, 224, 225, 226, 227, 228, 230, 231, 233, 234, 235,
    236, 263, 264, 276, 280, 296, 297, 298, 299, 405, 419, 429, 446, 447, 448, 457, 458, 459, 481, 482, 483,
    484, 485, 486, 487, 489, 490};

// Singers keep the written dynamics, time and lengths.
const std::vector<int> kNotSung = {109, 45, 102, 103, 131, 1, 101, 157, 203, 222, 254};

// A choir layer: its own program is the choir program itself.
PresetSlot ChoirLayer(int kind, int min, int max)
{
    PresetSlot s = Layer(kind, min, max);
    s.bankMsb = 8;
    s.bankLsb = 0;
    s.program = 54;
    return s;
}

// The four variant windows of a pop-vocal syllable on its own program
// 8/<slot>/100: f, p, f with vibrato, p with vibrato. The legato layer lies
// above the syllables' zones.
constexpr std::array<PresetWindow, 4> kSyllableZones = {{{17, 32}, {1, 16}, {49, 64}, {33, 48}}};
constexpr std::array<PresetWindow, 4> kLegatoZones = {{{81, 96}, {65, 80}, {113, 127}, {97, 112}}};

PresetSlot PopVocalLayer(int slot, int kind, const std::array<PresetWindow, 4>& zones)
{
    PresetSlot s;
    s.kind = kind;
    s.windows = zones;
    s.bankMsb = 8;
    s.bankLsb = slot;
    s.program = 100;
    return s;
}

} // namespace

PresetTables VocalPresetTables()
{
    PresetTables t;
    t.layouts = {
        // Choir: Hmm legato, Hmm, Wow, Wow legato, Hee, Hee legato, Aaa, Aaa legato.
        {"CH",
         {ChoirLayer(36, 1, 16), ChoirLayer(35, 17, 32), ChoirLayer(37, 33, 48), ChoirLayer(38, 49, 64),
          ChoirLayer(39, 65, 80), ChoirLayer(40, 81, 96), ChoirLayer(41, 97, 112), ChoirLayer(42, 113, 127)}},
        // Pop vocal: slot n plays layer code n, each syllable on its own
        // program: Haa, Daa, Baa, Hoo, Doo, Hee, Bee, Waa, Yaa, Yoo, Wee,
        // Legato, Shoo.
        {"PV",
         {PopVocalLayer(0, 43, kSyllableZones), PopVocalLayer(1, 44, kSyllableZones),
          PopVocalLayer(2, 45, kSyllableZones), PopVocalLayer(3, 48, kSyllableZones),
          PopVocalLayer(4, 49, kSyllableZones), PopVocalLayer(5, 39, kSyllableZones),
          PopVocalLayer(6, 52, kSyllableZones), PopVocalLayer(7, 46, kSyllableZones),
          PopVocalLayer(8, 47, kSyllableZones), PopVocalLayer(9, 51, kSyllableZones),
          PopVocalLayer(10, 53, kSyllableZones), PopVocalLayer(11, 16, kLegatoZones),
          PopVocalLayer(12, 50, kSyllableZones)},
         true},
    };
    t.families = {
        {"CH",
         {Set("Strings.m_bChange_p_f_PopVocal", {0}), Off({301, 303, 304, 306}),
          Off(kNotSung), Off({488}), Off(kNotVocal)}},
        {"PV",
         {Set("Strings.m_bChange_p_f_PopVocal", {1}),
          Off({199, 10, 18, 454, 455, 456, 488}), Off(kNotSung), Off(kNotVocal)}},
    };
    t.cycles = {
        {"DaBaDoBe", {1, 2, 4, 6, 4, 6, 4, 2, 11}, {7, 5, 10, 5, 8, 3, 9, 3, 11}},
        {"ShooBeeDooBah", {12, 6, 4, 2, 12, 6, 4, 2, 11}, {12, 5, 3, 0, 12, 5, 3, 0, 11}},
        {"DoBeDoBe", {4, 6, 4, 6, 4, 6, 4, 6, 11}, {3, 5, 3, 5, 3, 5, 3, 5, 11}},
        {"YaBaDaBa", {8, 2, 1, 2, 8, 2, 1, 2, 11}, {8, 0, 7, 0, 8, 0, 7, 0, 11}},
        {"DoWeYoBe", {4, 10, 9, 6, 4, 10, 9, 6, 11}, {3, 10, 9, 5, 3, 10, 9, 5, 11}},
        {"ShooBaDooBa", {12, 2, 4, 2, 12, 2, 4, 2, 11}, {12, 0, 3, 0, 12, 0, 3, 0, 11}},
    };

    // Rows the choir presets share, by the layer every note starts on and
    // the closed and open vowel layers of phrase heads.
    const auto choirLayers = [](double start, double closed, double open) {
        return std::vector<PresetRow>{Set("Strings.m_cChoirDefaultLumoNo", {start}),
                                      Set("Strings.m_cChangeHmmAaaLumoNoHmm", {closed}),
                                      Set("Strings.m_cChangeHmmAaaLumoNoAaa", {open})};
    };
    const auto with = [](std::vector<PresetRow> rows, PresetRow more) {
        rows.push_back(std::move(more));
        return rows;
    };
    const PresetRow boys = Set("Strings.m_bPopVocalBoys", {1});
    const PresetRow noShoo = Off({179});
    t.files = {
        // Choir: multi, adlib, then one preset per vowel.
        {"55_1.pr5", 5, 40, 8, 0, 54, "CH", {"CH"}, {Off({10, 455})}},
        {"55_2.pr5", 5, 41, 8, 0, 54, "CH", {"CH"}, {Set("Strings.m_bChangeGlissDownInChordSw", {1}), Off({10, 455})}},
        {"55_3.pr5", 5, 42, 8, 0, 54, "CH", {"CH"}, with(choirLayers(0, 1, 1), Off({10, 454, 455, 456}))},
        {"55_4.pr5", 5, 43, 8, 0, 54, "CH", {"CH"}, with(choirLayers(3, 2, 2), Off({10, 18, 454, 455, 456}))},
        {"55_5.pr5", 5, 44, 8, 0, 54, "CH", {"CH"}, with(choirLayers(5, 4, 4), Off({10, 18, 454, 455}))},
        {"55_6.pr5", 5, 45, 8, 0, 54, "CH", {"CH"}, with(choirLayers(7, 6, 6), Off({10, 454, 455, 456}))},
        // Pop vocal: girls' then boys' voices, one preset per syllable cycle.
        {"L96_01.pr5", 5, 46, 8, 0, 100, "PV", {"PV"}, {Cycle("DaBaDoBe"), noShoo}},
        {"L96_02.pr5", 5, 47, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBeeDooBah")}},
        {"L96_03.pr5", 5, 48, 8, 0, 100, "PV", {"PV"}, {Cycle("DoBeDoBe"), noShoo}},
        {"L96_04.pr5", 5, 49, 8, 0, 100, "PV", {"PV"}, {Cycle("YaBaDaBa"), noShoo}},
        {"L96_05.pr5", 5, 50, 8, 0, 100, "PV", {"PV"}, {Cycle("DoWeYoBe"), noShoo}},
        {"L96_06.pr5", 5, 51, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBaDooBa")}},
        {"L96_07.pr5", 5, 52, 8, 0, 100, "PV", {"PV"}, {Cycle("DaBaDoBe"), boys, noShoo}},
        {"L96_08.pr5", 5, 53, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBeeDooBah"), boys}},
        {"L96_09.pr5", 5, 54, 8, 0, 100, "PV", {"PV"}, {Cycle("DoBeDoBe"), boys, noShoo}},
        {"L96_10.pr5", 5, 55, 8, 0, 100, "PV", {"PV"}, {Cycle("YaBaDaBa"), boys, noShoo}},
        {"L96_11.pr5", 5, 56, 8, 0, 100, "PV", {"PV"}, {Cycle("DoWeYoBe"), boys, noShoo}},
        {"L96_12.pr5", 5, 57, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBaDooBa"), boys}},
    };
    t.members = {
        PRESET_MEMBER(Strings, m_bChange_p_f_PopVocal),
        PRESET_MEMBER(Strings, m_bChangeGlissDownInChordSw),
        PRESET_MEMBER(Strings, m_cChoirDefaultLumoNo),
        PRESET_MEMBER(Strings, m_cChangeHmmAaaLumoNoHmm),
        PRESET_MEMBER(Strings, m_cChangeHmmAaaLumoNoAaa),
        PRESET_MEMBER(Strings, m_bPopVocalBoys),
        // The cycle rows set these.
        PRESET_MEMBER(Strings, m_cPopVocalLumoNo1),
        PRESET_MEMBER(Strings, m_cPopVocalLumoNo2),
    };
    return t;
}
