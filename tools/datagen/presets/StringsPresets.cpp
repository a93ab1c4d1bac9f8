// The string-section presets: small and large strings in classic and pop
// forms, then classical and real strings in legato, active and pop forms
// (49_1.pr5 to 50_1_3.pr5).
//
// Data design: what a string section of each voice does, and the value that
// says so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "S" | legato 1-16, p 17-32, mf 33-48, f 49-64, spiccato f 65-80 and ff 81-96, tremolo 97-112, gliss down 113-127 | the section's bowings from the held line to the detached strokes and effects |
// | `Strings.m_bUpperKeyC6` (sets 296-299) | 1 | chords that reach above the voice's upper key go to the track's own voice, where the section still sounds |
// | classic forms ("S-Classic") | nothing beyond the family | the group's defaults are an orchestral section's playing |
// | `Strings.m_bEvaPhraseStartCC11` in the pop forms | 1 | a pop string part shapes each phrase with expression (controller 11); its rise marks a phrase head |
// | spiccato ff and f, sets 455, 456 | off in the legato forms | a legato section keeps its bow on the string; short notes are not thrown |
// | `Strings.m_bChangeSpicatoActiveDetache`, `m_bChangeSpicatoEvaTril` | 1 in the active forms | an active section plays its fast detached runs and trills off the string |
// | ritardando, set 161, with `Tempo.m_bDispRit1` | on in 49_1_1 (classical strings, legato) only | the legato classical section plays the slow movements, chorales and hymn-like endings that close by broadening into the last chord; the pop and active forms keep the band's time, and the small and large classic strings are the voices every string part converts to by default, often two channels of one song, whose ritardandos on the one tempo track would multiply |
// | `Tempo.Rit1.m_dRit1Time` | 2 (measures) | the broadening starts two bars before the last chord, where a conductor begins to hold back |
// | `Tempo.Rit1.m_dRit1Tempo` | 0.65 | the last chord comes at about two thirds of the tempo and is held as long again: a clear close, not a stop |
// | `Tempo.Rit1.m_cRit1Crv` | +8 | the tempo gives way little at first and more towards the cadence, as players slow down (a straight line would sag early) |
// | velocity to the part's mean (109), normalised velocity (45), random velocity (51), velocity offset (102), crescendo and diminuendo shapes (123, 124, 129), top and melody voice lifts (130, 131) | off | a section plays the dynamics written for it: its swells and its p and f come from the part, not from the part's mean or a drawn shape; the written velocity then chooses the layer (p, mf, f) and the velocity within its window |
// | `Velocity.m_sShort1Val` | -6 | a short note is bowed a little lighter than a held one, not pushed to the floor of its window (the group's -12 took a soft note below its layer) |
// | `Velocity.m_sPhs1Val` | -8 | a phrase end is released, not dropped: half the group's -16 |
// | swing (1), chord shift (101), grooving lengths (150, 157), gate cuts of harmony and repeated notes (222, 254) | off | a section plays the written time and holds each note its written length; a bowed chord does not ring on or stop early as a guitar's does |
// | Common `m_bPbProc` | 0 | a string section plays its long single notes with vibrato: 0 lets the vibrato sets write it where the part has no pitch bend of its own |
// | vibrato 1 (13), `Vibrato.Vib1.m_dGTime` | on, 1.5 group times | a player starts the vibrato on a note held a beat and a half in a part that moves in beats, or a bar and a half in one that moves in bars; the group's 1.8 left the long notes of slow parts plain |
// | vibrato 1 (13) on a section's chord (the rule, strings category) | the chord's head, half the depth; held from the shorter of 1.5 group times and 1.5 beats | a section's pad carries vibrato: each player's own, blended into a gentle one, where the set left every chord plain (pads of GM 49/50 read 0 of 67 long notes on the example song); one curve per chord, as the wheel moves the whole channel, and from the beat as well as the group time, as a pad of whole notes has a group time of a bar and its 2.5 s chords were never "a bar and a half". A note that a note outside its chord overlaps stays plain (two chords' curves would meet) |
// | string time shift, sets 190-192 (`Strings.m_bStrTimeShift`) | on, the rule: no note moved before the part's first written note | the programmes speak late, so a note inside a line starts early by its programme's time (the bow already moving, the sound arriving on the beat); a section's first entrance comes with the band, and moved 33-158 ms ahead of the first chord written it sounded before the downbeat the other parts play on time. The layer shifts (177-179, spiccato and f) take the same bound, counted from where the time shift left the note, and never move a note later |
// | vibrato 2 (112) | off | one vibrato shape for the section: the second template would add a guitar's bend-like wobble |
// | `Strings.m_dChangeTremoloPgDur` (set 457) | 1.9 group times | a tremolo-strings part bows tremolo on every note it holds about two group times (a half note in a part of quarters, a whole note in a part of whole notes); with the group's 3.8 a part of whole notes never reached the tremolo layer. Only parts on the tremolo program are affected |
// | spiccato shortest lengths, f and ff (`m_ulChangeSpicato_fShortBp1Dur` ... `ffShortBp4Dur`, by key) | 60, 30, 30, 20 ticks | the shortest a note may sound and still take a spiccato layer: a thrown or plucked stroke is short, and the spiccato wave sounds whole however short the note; with the group's 60-190 a pizzicato part's and a spiccato passage's strokes of 100 ticks or less fell to the held f layer |
// | upper-key switch (296) and the f layer's shift (179) | off | the upper-key sets and the shift come with the layer sets whatever these switches say: on, they would decide nothing |
// | the guitar, bass, keyboard, brass, sax, choir and pop-vocal sets (`kNotStrings`) | off | a strings text never holds them: switched on they would only be inert |
// | glissando down (454) | off in the legato forms | a legato section keeps its line; it does not fall off the notes |
// | the glissando-down and spiccato waves (sets 454-456 and their in-chord sets, the rule) | sound past the written note, before a next note two thirds into the rest at the latest | the bow leaves the string and the player breathes before the next stroke; the wave's length is a time (1373 and 650 ticks at 120 a minute) against a rest written in ticks, and ran up to the next note wherever the rest was shorter than the wave, at any tempo (28-33 of 36 rests closed on made strokes at 120-200 a minute) |

#include "rulegen/groups/tempo/TempoRule.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

using namespace PresetRows;

namespace {

// The sets of the guitar, bass, keyboard, brass, sax, choir and pop-vocal
// rules that the strings category never writes: the guitar's strums,
// chokes, slides, noises, taps and harmonics, the guitar-only vibratos, the
// pedal, the brass and sax layers and bends, the choir's vowel and
// transposition sets and the pop vocal's syllables.
const std::vector<int> kNotStrings = {2,   3,   4,   5,   6,   7,   8,   10,  11,  12,  14,  15,  16,  17,  18,
                                      25,  33,  53,  100, 105, 106, 110, 111, 115, 116, 117, 118, 125, 133, 136,
                                      138, 144, 145, 153, 164, 173, 184, 200, 205, 206, 208, 209, 210, 211, 212,
                                      213, 221, 223, 224, 225, 226, 227, 228, 230, 231, 233, 234, 235, 236, 263,
                                      264, 276, 280, 301, 303, 304, 305, 306, 405, 419, 429, 446, 447, 448, 459,
                                      481, 482, 483, 484, 485, 486, 487, 489, 490};

} // namespace

PresetTables StringsPresetTables()
{
    PresetTables t;
    t.layouts = {
        // Strings: legato, p, mf, f, spiccato f and ff, tremolo, glissando down.
        {"S",
         {Layer(16, 1, 16), Layer(13, 17, 32), Layer(14, 33, 48), Layer(15, 49, 64), Layer(17, 65, 80),
          Layer(18, 81, 96), Layer(19, 97, 112), Layer(20, 113, 127)}},
    };
    t.families = {
        {"S",
         {// Dynamics: the written ones, within each layer's window.
          Off({109, 45, 51, 102, 123, 124, 129, 130, 131}), Set("Velocity.m_sShort1Val", {-6}),
          Set("Velocity.m_sPhs1Val", {-8}),
          // Time and lengths: the section plays the written time and holds
          // its notes.
          Off({1, 101, 150, 157, 222, 254}),
          // Vibrato on long notes, one template.
          Set("Common.m_bPbProc", {0}), Off({112}), Set("Vibrato.Vib1.m_dGTime", {1.5}),
          // Tremolo on every held note of a tremolo part.
          Set("Strings.m_dChangeTremoloPgDur", {1.9}),
          // Spiccato from the shortest written strokes on.
          Set("Strings.m_ulChangeSpicato_fShortBp1Dur", {60}), Set("Strings.m_ulChangeSpicato_fShortBp2Dur", {30}),
          Set("Strings.m_ulChangeSpicato_fShortBp3Dur", {30}), Set("Strings.m_ulChangeSpicato_fShortBp4Dur", {20}),
          Set("Strings.m_ulChangeSpicato_ffShortBp1Dur", {60}), Set("Strings.m_ulChangeSpicato_ffShortBp2Dur", {30}),
          Set("Strings.m_ulChangeSpicato_ffShortBp3Dur", {30}), Set("Strings.m_ulChangeSpicato_ffShortBp4Dur", {20}),
          // Switches that decide nothing for a strings voice: the upper-key
          // sets and the f layer's shift come with the layer sets whatever
          // their switches say.
          Off({296, 179}),
          // Other families' sets, which a strings text never holds.
          Off(kNotStrings)}},
        {"S-Classic", {}},
        {"S-Pop", {Set("Strings.m_bEvaPhraseStartCC11", {1})}},
        {"S-Legato", {Off({454, 455, 456})}},
        {"S-Active",
         {Set("Strings.m_bChangeSpicatoActiveDetache", {1}), Set("Strings.m_bChangeSpicatoEvaTril", {1})}},
    };
    t.files = {
        {"49_1.pr5", 2, 25, 8, 0, 48, "S", {"S", "S-Classic"}, {}},
        {"49_2.pr5", 2, 26, 8, 0, 48, "S", {"S", "S-Pop"}, {}},
        {"50_1.pr5", 2, 27, 8, 0, 49, "S", {"S", "S-Classic"}, {}},
        {"50_2.pr5", 2, 28, 8, 0, 49, "S", {"S", "S-Pop"}, {}},
        // The one preset that broadens the end: see the design table.
        {"49_1_1.pr5", 2, 29, 8, 1, 48, "S", {"S", "S-Legato"},
         {On({161}), Set("Tempo.m_bDispRit1", {1}), Set("Tempo.Rit1.m_dRit1Time", {2}),
          Set("Tempo.Rit1.m_dRit1Tempo", {0.65}), Set("Tempo.Rit1.m_cRit1Crv", {8})}},
        {"49_1_2.pr5", 2, 30, 8, 1, 48, "S", {"S", "S-Active"}, {}},
        {"49_1_3.pr5", 2, 31, 8, 1, 48, "S", {"S", "S-Pop"}, {}},
        {"50_1_1.pr5", 2, 32, 8, 1, 49, "S", {"S", "S-Legato"}, {}},
        {"50_1_2.pr5", 2, 33, 8, 1, 49, "S", {"S", "S-Active"}, {}},
        {"50_1_3.pr5", 2, 34, 8, 1, 49, "S", {"S", "S-Pop"}, {}},
    };
    t.members = {
        PRESET_MEMBER(Strings, m_bUpperKeyC6),
        PRESET_MEMBER(Velocity, m_sShort1Val),
        PRESET_MEMBER(Velocity, m_sPhs1Val),
        PRESET_MEMBER(Common, m_bPbProc),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dGTime),
        PRESET_MEMBER(Strings, m_dChangeTremoloPgDur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_fShortBp1Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_fShortBp2Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_fShortBp3Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_fShortBp4Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_ffShortBp1Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_ffShortBp2Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_ffShortBp3Dur),
        PRESET_MEMBER(Strings, m_ulChangeSpicato_ffShortBp4Dur),
        PRESET_MEMBER(Strings, m_bEvaPhraseStartCC11),
        PRESET_MEMBER(Strings, m_bChangeSpicatoActiveDetache),
        PRESET_MEMBER(Strings, m_bChangeSpicatoEvaTril),
        PRESET_MEMBER(Tempo, m_bDispRit1),
        PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_dRit1Time),
        PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_dRit1Tempo),
        PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_cRit1Crv),
    };
    return t;
}
