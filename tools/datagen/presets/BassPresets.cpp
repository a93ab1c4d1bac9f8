// The bass presets: acoustic, electric (finger and slap), vintage round and
// flat, pick, vintage pick and fretless bass (17.pr5 to 20.pr5).
//
// Data design: what a bass player of each voice does, and the value that
// says so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer tables "BF", "BS", "BP" | dead layer 91-120 | the dead window holds every velocity the bass rules give their dead notes (94 to 116) |
// | layer table "BS" (electric, finger and slap) | slap layer 56-70 | the electric bass's slap layer, reached by the slap sets |
// | layer table "BP" (pick basses) | mute layer 61-70 | a pick bassist mutes with the palm |
// | Lumo slide, set 93 | on | slides are played on the voice's own slide layer |
// | single-note fingering, set 402 | on | a bass line is played a note at a time, each on its string |
// | `Fingering.m_cFngrGenNum` | 4 | a four-string bass |
// | `Fingering.m_cFngrOpenGenKey1`-`4` | 43, 38, 33, 28 | the open strings G D A E |
// | `Stroke.m_bLumoBass` | 1 | the Lumo bass rules: stops, dead notes and slaps of a bass line |
// | string stop after a note, set 248 | on | a bassist stops the string with a soft dead note as the note ends |
// | slap layer, set 258 | on in 18_1 (slap) | a slap player slaps the short loud notes |
// | strums, arpeggios, cutting mutes, chord thinning, sets 125, 133, 136, 138, 144, 145, 153, 173, 233-236, 276, 280 | off | guitar chord-playing: a bassist plays single notes |
// | guitar noises, taps, harmonics, dead and ghost notes, strums, sets 111, 205, 206, 208, 209, 223-228, 230, 231 | off | the guitar's timbre sets; the bass rules make the bass's own dead notes |
// | chokes and slides of guitar chords, sets 2, 3, 6, 100, 115-118, 200, 263 | off | chord and lick bends of a guitar |
// | slap left-hand dump, set 247, `Stroke.m_bLumoBassSlapSw` | on (defaults) | not chosen yet: every note of a finger line gets a four-string dead chord |
// | velocity to the part's mean, set 109; normalised velocity, set 45 | on (defaults) | not chosen yet: the groove's accents are lost |

#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

using namespace PresetRows;

PresetTables BassPresetTables()
{
    PresetTables t;
    t.layouts = {
        // Basses: the dead window holds every velocity the bass rules give
        // their dead notes (94 to 116).
        {"BF",
         {Layer(1, 1, 35), Layer(3, 36, 70), Layer(8, 71, 80), Layer(9, 81, 90), Layer(6, 91, 120),
          Layer(10, 121, 127)}},
        {"BS",
         {Layer(1, 1, 30), Layer(3, 31, 55), Layer(11, 56, 70), Layer(8, 71, 80), Layer(9, 81, 90), Layer(6, 91, 120),
          Layer(10, 121, 127)}},
        {"BP",
         {Layer(1, 1, 30), Layer(3, 31, 60), Layer(7, 61, 70), Layer(8, 71, 80), Layer(9, 81, 90), Layer(6, 91, 120),
          Layer(10, 121, 127)}},
    };
    t.families = {
        {"B",
         {On({93}), On({402}), Set("Fingering.m_cFngrGenNum", {4}), Set("Fingering.m_cFngrOpenGenKey1", {43}),
          Set("Fingering.m_cFngrOpenGenKey2", {38}), Set("Fingering.m_cFngrOpenGenKey3", {33}),
          Set("Fingering.m_cFngrOpenGenKey4", {28}),
          // Stroke
          Off({125, 133, 136, 138, 144, 145, 153, 173, 233, 234, 235, 236, 276, 280}),
          // Timbre
          Off({111, 205, 206, 208, 209, 223, 224, 225, 226, 227, 228, 230, 231}),
          // Choking
          Off({2, 3, 6, 100, 115, 116, 117, 118, 200, 263}), Set("Stroke.m_bLumoBass", {1})}},
    };
    t.files = {
        {"17.pr5", 0, 17, 8, 0, 16, "BF", {"B"}, {On({248})}},
        {"18.pr5", 0, 18, 8, 0, 17, "BS", {"B"}, {On({248})}},
        {"18_1.pr5", 0, 19, 8, 0, 17, "BS", {"B"}, {On({248, 258})}},
        {"18_2.pr5", 0, 20, 8, 1, 17, "BF", {"B"}, {On({248})}},
        {"18_3.pr5", 0, 21, 8, 2, 17, "BF", {"B"}, {On({248})}},
        {"19.pr5", 0, 22, 8, 0, 18, "BP", {"B"}, {On({248})}},
        {"19_1.pr5", 0, 23, 8, 1, 18, "BP", {"B"}, {On({248})}},
        {"20.pr5", 0, 24, 8, 0, 19, "BF", {"B"}, {}},
    };
    t.members = {
        PRESET_MEMBER(Stroke, m_bLumoBass),
        PRESET_MEMBER(Fingering, m_cFngrGenNum),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey1),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey2),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey3),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey4),
    };
    return t;
}
