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
// | layer table "BP" (pick basses) | mute layer 61-70 | a pick bassist mutes with the palm: the pick-bass mute (set 240) puts a driving line of repeated notes there and leaves the held steps of the line open |
// | Lumo velocity curve, `Lumo.m_bVeloCrvLinear` | 1 (straight below the break point) | a bassist's soft notes still carry the line; the bent curve put a source velocity of 40 at 16, and the layer window took it to the floor |
// | velocity to the part's mean, set 109; normalised velocity, set 45 | off | the part's own accents stand: the mean made every note alike, the normalising stretched the softest note of a steady line to velocity 1 |
// | short notes softer, set 103; phrase ends softer, set 104 | off | a bassist plucks the eighths of a line and the last note before a rest as firmly as the rest; the stop ends them, not a softer touch |
// | swells and fades, sets 123, 124, 129; random velocity, set 51 | off | the arrangement writes the swells; a bass holds the floor under them, and a random touch blurred the accents the part has |
// | chord-voice balance, sets 130, 131, 142; velocity offset, set 102 | off | they weigh the voices of a chord; a bass line is single notes, and the offset is 0 |
// | bar stress, set 59; long notes firmer, set 154; tone by touch, set 270 | on (defaults) | a bassist leans on the downbeat, digs in on a held note, and a softer pluck sounds darker |
// | grooving cuts, sets 150, 157; gate cuts, sets 203, 204 with 222, 254 | off | the written lengths are the groove: the cuts halved the off-beat eighths and shortened every note; the stop after a note (set 248) ends it where the arranger did |
// | swing, set 1; chord spread, set 101 | off | the line takes the song's own feel, which its notes already hold; a single line has no chord to spread |
// | random timing, set 202 | on (default, 10 ticks) | a bassist sits a little around the beat, never far from the drummer |
// | Lumo slide, set 93 | on | a grace note a step below a held note is slid into on the voice's slide layer |
// | general hammer-on, set 12 | on (default) | a step up on the same string is hammered with the fretting hand |
// | hammer-on trills, chromatic and double hammer-ons, sets 17, 18, 33, 53 | off | guitar lead figures: a bassist plucks the notes of a run |
// | single-note fingering, set 402, without the chord fingering, set 405 | on, off | a bass line is played a note at a time, each on its string; with 405 on, 402 came with it and its own switch did nothing |
// | `Fingering.m_cFngrGenNum` | 4 | a four-string bass |
// | `Fingering.m_cFngrOpenGenKey1`-`4` | 43, 38, 33, 28 | the open strings G D A E |
// | `Stroke.m_bLumoBass` (sets 94, 95, 240-248) | 1 | the Lumo bass rules: stops, dead notes and slaps of a bass line |
// | string stop after a note, set 248 | on | a bassist stops the string with a soft dead note as the note ends |
// | slap stop before a note, set 244 (written with every Lumo bass, no switch) | the rule: no stop before the part's first note, none into a held note | the stop is a dead note on the groove point before a note that follows a gap; before a part's first note nothing rings, and on a line of whole notes with a few eighths (a groove unit of an eighth) it cut every whole note at 3 1/2 beats with a loud dead note on the "and" of 4: a bassist plays nothing before the first written note and lets a note of two beats or more ring its length, which set 248 then stops as it ends. No value says this (the set has no switch, and its swing ratio moves the stop, not whether it comes), so the rule leaves them |
// | running-bass figure, set 243, `Stroke.m_bLumoJumpDeadSw`, `m_cLumoJumpKeyCond` | on, 7 (defaults) | a walking player ghosts the back of a beat-long note after a leap; a whole note is one unit only where the group time is a bar, and there no onset sits off the unit head, the swing rate stays 50% and the cut would fall at half the note, below the set's 54% floor: it leaves whole notes, and on our songs reaches only short notes of running lines |
// | slap left-hand dump, set 247, `Stroke.m_bLumoBassSlapSw` | 0, also in 18_1 (slap) | a finger or pick bassist stops the note; the dump mutes every free string whenever the next note lies on another string, whatever the rest, so on the slap parts of our songs (melodies an octave up, in double stops) it put a dead chord after every other note; no stop length makes it rarer, so the slap bass keeps its slaps and pops and stops its notes as the finger bass does |
// | pops, set 242, `Stroke.m_bLumoBassPullSw` | 0; 1 in 18_1 (slap) | only a slap player pulls the high strings |
// | slap layer, set 258 | on in 18_1 (slap) | a slap player slaps the short loud notes |
// | fret noise, set 110 | on; off in 18_3 (flat) and 20 (fretless) | round strings squeak as the hand shifts; flat strings and a fretless neck hardly do |
// | strums, arpeggios, cutting mutes, chord thinning, sets 125, 133, 136, 138, 144, 145, 153, 164, 173, 233-236, 276, 280 | off | guitar chord-playing: a bassist plays single notes |
// | guitar noises, taps, harmonics, dead and ghost notes, strums, sets 111, 205, 206, 208, 209, 223-228, 230, 231 | off | the guitar's timbre sets; the bass rules make the bass's own dead notes |
// | chokes and slides of guitar chords, sets 2-8, 11, 14-16, 100, 115-118, 200, 263 | off | chord and lick bends of a guitar |
// | vibrato, sets 10, 13, 105, 106, 112, 264 | off | a fretted bass line is played without vibrato (and with Common `m_bPbProc` 1 these sets are never written) |
// | fretless (20): Common `m_bPbProc` 0, general vibrato set 13 | 0, on (group's depth) | a fretless player sings a held note with a narrow finger vibrato; the short notes of the line stay plain |
// | the string, brass, sax and vocal sets, the pedal, legato and valve sets | off | the guitar category never writes them; they stay switched off so that every switch a bass preset keeps acts |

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
          Set("Fingering.m_cFngrOpenGenKey4", {28}), Off({405}),
          // Stroke
          Off({125, 133, 136, 138, 144, 145, 153, 164, 173, 233, 234, 235, 236, 276, 280}),
          // Timbre
          Off({111, 205, 206, 208, 209, 223, 224, 225, 226, 227, 228, 230, 231}),
          // Choking and hammering
          Off({2, 3, 4, 5, 6, 7, 8, 11, 14, 15, 16, 100, 115, 116, 117, 118, 200, 263}), Off({17, 18, 33, 53}),
          // The Lumo bass rules
          Set("Stroke.m_bLumoBass", {1}), Set("Stroke.m_bLumoBassSlapSw", {0}), Set("Stroke.m_bLumoBassPullSw", {0}),
          // Velocity: the part's own dynamics on a straight curve
          Off({45, 51, 102, 103, 104, 109, 123, 124, 129, 130, 131, 142}), Set("Lumo.m_bVeloCrvLinear", {1}),
          // Timing: the written lengths and feel
          Off({1, 101, 150, 157, 203, 204, 222, 254}),
          // Vibrato
          Off({10, 13, 105, 106, 112, 264}),
          // Sets of other instruments
          Off({25, 107, 179, 184, 188, 189, 190, 191, 192, 199, 210, 211, 212, 213, 221, 296, 297, 298, 299, 301,
               303, 304, 305, 306, 419, 429, 446, 447, 448, 454, 455, 456, 457, 458, 459, 481, 482, 483, 484, 485,
               486, 487, 488, 489, 490})}},
        // Flat strings and a fretless neck: no squeak as the hand shifts.
        {"B-Smooth", {Off({110})}},
        // The slap player's thumb, pops and left-hand dumps.
        {"B-Slap",
         {On({258}), Set("Stroke.m_bLumoBassPullSw", {1})}},
    };
    t.files = {
        {"17.pr5", 0, 17, 8, 0, 16, "BF", {"B"}, {}},
        {"18.pr5", 0, 18, 8, 0, 17, "BS", {"B"}, {}},
        {"18_1.pr5", 0, 19, 8, 0, 17, "BS", {"B", "B-Slap"}, {}},
        {"18_2.pr5", 0, 20, 8, 1, 17, "BF", {"B"}, {}},
        {"18_3.pr5", 0, 21, 8, 2, 17, "BF", {"B", "B-Smooth"}, {}},
        {"19.pr5", 0, 22, 8, 0, 18, "BP", {"B"}, {}},
        {"19_1.pr5", 0, 23, 8, 1, 18, "BP", {"B"}, {}},
        {"20.pr5", 0, 24, 8, 0, 19, "BF", {"B", "B-Smooth"},
         {Set("Common.m_bPbProc", {0}), On({13})}},
    };
    t.members = {
        PRESET_MEMBER(Stroke, m_bLumoBass),
        PRESET_MEMBER(Stroke, m_bLumoBassSlapSw),
        PRESET_MEMBER(Stroke, m_bLumoBassPullSw),
        PRESET_MEMBER(Lumo, m_bVeloCrvLinear),
        PRESET_MEMBER(Common, m_bPbProc),
        PRESET_MEMBER(Fingering, m_cFngrGenNum),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey1),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey2),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey3),
        PRESET_MEMBER(Fingering, m_cFngrOpenGenKey4),
    };
    return t;
}
