// The tenor-sax presets, smooth and hot (83_1.pr5, 83_2.pr5).
//
// Data design: what a saxophonist of each voice does, and the value that
// says so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "SX" | legato 1-21, mp 22-42, mf 43-63, f 64-84, growl 85-105, falls 106-127 | the tenor's dynamics, its growl and its falls. A window is an articulation, not a loudness: a slurred note keeps the legato window whatever its dynamic, and the phrase-head layer choice (set 199) plays a short tongued note with room after it on the front of the falls wave, which ends before its fall begins. So a riff written at one velocity spreads over legato, mf, f and the falls window, as keep_on_rolling's two saxes do (0.25 and 0.31 dynamics correlation with every velocity set below at rest: the most the layers leave); the line's dynamics live in each window |
// | Lumo velocity curve, `Lumo.m_cVeloCrvBrkIn`, `m_cVeloCrvBrkOut` | 1, 64 | a tenor's soft note still speaks: the default curve put a source velocity of 40 at 16, and the legato window took it to 3; this one rises from 64 to 127, keeps the line's order in every window and the slurred notes at 11-21 |
// | velocity to the part's mean, set 109; normalised velocity, set 45; velocity offset, set 102 | off | the player shapes the line with the breath: the mean made every note alike, the normalising stretched the softest note to the floor, and the offset is 0 |
// | random velocity, set 51; bar stress, set 59; short, long and phrase-end note velocities, sets 103, 154, 104 | off | a saxophonist plays the dynamics written for the line, as the brass do: the random touch (up to 10) and the bar stress (from 8 taken to 16 added by the note's place in the bar) drew a pattern of their own over them, and the short-note set took 12 from the notes the random gate cut (set 204) left under 0.47 of the group time, so a written swell of slurred eighths came out with every other note softer; the arranger's phrase ends and held notes keep their own velocity |
// | swells and fades, sets 123, 124, 129 | off | the arrangement writes the swells; the drawn ones went against the written dynamics |
// | chord-voice balance, sets 130, 131 | off | they weigh the voices of a chord; a sax plays one note at a time |
// | grooving cuts, sets 150, 157; swing, set 1; chord spread, set 101; gate cut by harmony, set 222 | off | the written lengths and feel are the line: the groove cuts left the notes 0.62 of their length, and a single line has no chord to spread |
// | gate cuts, sets 203, 204, 254 | on; 203 off in 83_1 (smooth) | a hot player tongues a note short before a quick off-beat note; a smooth one slurs into it |
// | gate left by set 204, `Timing.m_dCutGateAllMin`, `m_dCutGateAllMax` | 0.85-0.95 (defaults); 0.9-0.97 in 83_1 (smooth) | a smooth player holds each note to the next breath |
// | vibrato: Common `m_bPbProc` | 0 | a tenor sings its long notes with vibrato, which 1 kept off |
// | vibrato on long notes, set 13 (Vib1): depth `m_dMl`, start `m_dSt`, swell `m_dAt` | 50, 0.6, 1.6; in 83_2 (hot) 40, 0.4, 1.0 and speed `m_dTs` 88 | from the jaw, narrower than the group's 100 (some 20 cents), coming in after the note has spoken and swelling; a hot player's is slower and sooner |
// | vibrato on held notes of a beat, set 112 (Vib2): least length `m_dGTime`, depth, start, swell | 1.0, 30, 0.8, 1.0 in 83_1 (smooth); off in 83_2 (hot) | a smooth player gives a held quarter note a light vibrato late in the note; the eighths stay plain |
// | growl, set 221 | on in 83_1 (smooth), off in 83_2 (hot) | a growl is a colour for a few notes, not for every quarter: the set takes every note from 191 ticks to two group times with room after it, and no member thins it out. 83_2 is the preset every alto and tenor of a band chart is converted with, and its lines are runs of such notes, so the growl there ran over the whole line and put each note on the loudest window whatever the player's dynamics (the example song's sax kept a dynamics correlation of 0.36 with it, 0.72 without). 83_1, chosen by hand for a slow solo, growls the held notes of its ballad, where a note with room after it is rare and a growl tells |
// | falls, set 484 | off in 83_1 (smooth), on in 83_2 (hot) | a smooth line ends its notes as written; a hot one lets a short note with a rest after it fall away |
// | where a short note falls, set 484 (the rule) | where the line stops: the rest after the note three times the two rests before it or more, a bar's rest, or the part's end | a section falls off the last stab of a phrase and plays a riff's other stabs short, as written; the set let every short note with two beats to the next chord fall, so a riff of stabs 1.25-2.75 beats apart fell on every stab with room (94 of the 185 chords of rockgroove's sax section, lengthened to 1.6 beats of 0.6 written) and a part of one note a bar fell on nearly every note. No value of the set says where a phrase ends |
// | falls by the pitch wheel, set 488 | on | a fall the arranger wrote with the wheel is played on the voice's falls layer |
// | key noise, set 448 | on (default) | the pads clicking as the fingers move |
// | vibrato sets of the guitar, sets 105, 106, 264 | off | written for the guitar category only |
// | sets of other instruments (guitar bends, slides, hammer-ons, strums, mutes and noises; bass; strings and choir; brass attacks, scoops and shakes; the trumpet's valves and breath) | off | the sax category never writes them; they stay off so that every switch a sax preset keeps acts |
// | phrase-start layers, set 199; the range above C6, sets 296-299 | off | written for every sax whatever their switches say: the layer choice and the growl read them |

#include "rulegen/groups/vibrato/VibGeneral.h"
#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

using namespace PresetRows;

PresetTables SaxPresetTables()
{
    PresetTables t;
    t.layouts = {
        // Tenor sax: legato, mp, mf, f, growl, falls.
        {"SX",
         {Layer(16, 1, 21), Layer(27, 22, 42), Layer(14, 43, 63), Layer(15, 64, 84), Layer(31, 85, 105),
          Layer(30, 106, 127)}},
    };
    t.families = {
        {"SX",
         {// Velocity: the line's own dynamics
          Off({45, 51, 59, 102, 103, 104, 109, 123, 124, 129, 130, 131, 154}), Set("Lumo.m_cVeloCrvBrkIn", {1}),
          Set("Lumo.m_cVeloCrvBrkOut", {64}),
          // Timing: the written lengths and feel
          Off({1, 101, 150, 157, 222}),
          // Vibrato on the long notes
          Set("Common.m_bPbProc", {0}), Set("Vibrato.Vib1.m_dMl", {50}), Set("Vibrato.Vib1.m_dSt", {0.6}),
          Set("Vibrato.Vib1.m_dAt", {1.6}), Off({105, 106, 264}),
          // Sets of other instruments
          Off({2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 25, 33, 53, 100, 107, 110, 111, 115, 116, 117,
               118, 125, 133, 136, 138, 144, 145, 153, 164, 173, 179, 184, 188, 189, 190, 191, 192, 200, 205, 206,
               208, 209, 210, 211, 212, 213, 223, 224, 225, 226, 227, 228, 230, 231, 233, 234, 235, 236, 263, 276,
               280, 301, 303, 304, 305, 306, 405, 419, 429, 446, 447, 454, 455, 456, 457, 458, 459, 481, 482, 483,
               485, 486, 487, 489, 490}),
          // Written whatever their switches say
          Off({199, 296, 297, 298, 299})}},
    };
    t.files = {
        {"83_1.pr5", 4, 38, 8, 0, 82, "SX", {"SX"},
         {Off({203, 484}), Set("Timing.m_dCutGateAllMax", {0.97}), Set("Timing.m_dCutGateAllMin", {0.9}),
          Set("Vibrato.Vib2.m_dGTime", {1.0}), Set("Vibrato.Vib2.m_dMl", {30}), Set("Vibrato.Vib2.m_dSt", {0.8}),
          Set("Vibrato.Vib2.m_dAt", {1.0})}},
        {"83_2.pr5", 4, 39, 8, 0, 82, "SX", {"SX"},
         {Off({112, 221}), Set("Vibrato.Vib1.m_dMl", {40}), Set("Vibrato.Vib1.m_dTs", {88}),
          Set("Vibrato.Vib1.m_dSt", {0.4}), Set("Vibrato.Vib1.m_dAt", {1.0})}},
    };
    t.members = {
        PRESET_MEMBER(Common, m_bPbProc),
        PRESET_MEMBER(Lumo, m_cVeloCrvBrkIn),
        PRESET_MEMBER(Lumo, m_cVeloCrvBrkOut),
        PRESET_MEMBER(Timing, m_dCutGateAllMax),
        PRESET_MEMBER(Timing, m_dCutGateAllMin),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dMl),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dTs),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dSt),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dAt),
        PRESET_ITEM_MEMBER(Vibrato, Vib2, CVibGeneral, m_dGTime),
        PRESET_ITEM_MEMBER(Vibrato, Vib2, CVibGeneral, m_dMl),
        PRESET_ITEM_MEMBER(Vibrato, Vib2, CVibGeneral, m_dSt),
        PRESET_ITEM_MEMBER(Vibrato, Vib2, CVibGeneral, m_dAt),
    };
    return t;
}
