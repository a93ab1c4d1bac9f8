// The brass presets: the brass section, smooth and hot, and the trumpet
// (57.pr5, 57_1.pr5, 65.pr5).
//
// Data design: what a brass player of each voice does, and the value that
// says so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "BR" (section) | attack 1-14, p 15-28, mf 29-42, f 43-56, scoops 57-70, falls mf 71-84, gliss up 85-98, falls f 99-112, shake 113-127 | a section's dynamics and its written-out effects; the loud falls sit where the falls added after a held chord are played (101-110) |
// | layer table "TP" (trumpet) | legato 1-16, mf 17-32, f 33-48, ff 49-64, straight 65-80, gliss up 81-96, falls 97-112, shake 113-127 | a lead trumpet's dynamics, the straight tone of its long notes and its effects; the falls sit where the falls added after a held note are played (101-110) |
// | `Brass.m_cLumoBrass` | 1 in the section presets, 0 in the trumpet | the voice the brass rules write for: the section's layers or the trumpet's |
// | velocity to the part's mean (109), normalised velocity (45), generic crescendo shapes (123, 124, 129), short, long and phrase-end note velocities (103, 104, 154) | off in the family | a brass player plays the written dynamics; these sets flatten them or draw a shape of their own over them |
// | swing (1), grooving lengths (150, 157), chord shift (101), velocity offset (102) | off in the family | the part's own timing and lengths are the player's; a section swings as written |
// | brightness by velocity (270) | off in the family | the section's and the trumpet's layers sound each dynamic in its own colour; the set wrote a brightness of its own at nearly every note and cleared every other brightness change up to the next note, so the short dip 459 gives a loud entry straight after a long soft note never reached the song |
// | the other sets of the family row | off in the family | sets of other instruments (strumming, fingering, frets, slap, pedal): none writes a rule for a brass voice |
// | template vibratos Vib1 and Vib2 (13, 112) | off in the family | they claim a trumpet's long notes and sound nothing on a brass voice; the trumpet's own shake and vibrato (210, 211) play them |
// | fingering of chords (405) | off in the family | a brass player's chord is the section's voicing, not a hand on a fretboard: the set writes nothing for a brass voice |
// | Lumo legato and valve sets (419, 429, 446, 447) | off in the section presets | they write for the trumpet voice only |
// | scoop and fall layers by note and by bend (483, 484, 486) | off in the trumpet | they write for the section's layers only; the trumpet scoops with its attack bend and falls with set 490 |
// | `Brass.m_dShakeDur` | 1.5 group times in the trumpet (default 2.5) | a shake needs the note to speak for a group time and to be held half a group time more; set 210 takes only a loud note high in the range (velocity 100 or more, key 77, F5, or above), the top of a climb that a lead trumpet shakes, and leaves every other long note to the vibrato |
// | `Brass.m_iShakeInterval` | 300 cents in the trumpet (default 600) | a lip shake goes to the partial above, a minor third in the register it is played in: 600 cents, a tritone, is wider than any lip shakes |
// | `Brass.m_dTrpVibDur`, `Brass.m_dTrpVibMl` | 0.5 group times and 75 percent in the trumpet (defaults 1 and 200) | a lead trumpet sings any note of half a group time or more (at tempo 120, longer when slower); its vibrato is narrow, some 25 cents either way with the fine wavering under it where the default's reached 40, and swells in after the note has spoken |
// | `Brass.m_cChangeBrassNormal_mf_velo` | 90 (default 41) | a phrase that starts below forte starts on the soft layer, so mf and f passages sound different |
// | `Brass.m_ulChangeBrass_fDur` | 3840 (default 1440) | a section eases into its soft layer only after two bars of one phrase, not after three beats |
// | `Brass.m_dTrpEgAt2Efct` | 0.15 (default 0.5) | notes inside a phrase start almost at pitch: only the phrase head after a breath is scooped |
// | `Brass.m_dTrpEgRtTime` | 200 ms (default 110) | a phrase head is a note after a breath of at least 200 ms; a note before a rest fades for 200 ms at most, and for two fifths of a shorter rest (sets 215 and 216), so an eighth rest at a fast tempo keeps the breath it was written for |
// | `Brass.m_iTrpEgAtPbAdd` | -30 in 57 (smooth), -50 in 57_1 and the trumpet (default -72) | a smooth section enters its phrases nearly clean, a hot section and a lead trumpet scoop into them |
// | `Brass.m_iTrpEgRtPbAdd` | -15 in 57, +30 in 57_1 and the trumpet (default +67) | a smooth section lets its phrase ends sag a little, a hot one lifts them |
// | shake, vibrato, unsteady pitch (210, 211, 212) | off in the section presets | a section holds its long notes still and in tune together |
// | scoops and falls, sets 483, 484, 490 | off in 57 (smooth) | a smooth section plays the written notes clean, without bent entries or falls |
// | scoops and falls | on in 57_1 (hot) and the trumpet (defaults) | a hot section and a lead trumpet scoop soft long entries and fall off short notes with room after them |
// | where a short note falls, set 484 (the rule) | where the line stops, before a bar's rest, or at the part's end, as the sax's | a section falls off the last stab of a phrase, not off every stab of a riff; the brass take only notes under 130 ticks after a chord longer than 180, so no brass note of the corpora fell on a riff's stab, and the figure song's shot still falls |
// | the brightness dip of a loud entry after a long soft note, set 459 | off in 57_1 (hot) | its soft note is a phrase head the section holds over a bar below forte; the hot section scoops such a head below velocity 71 (483) and gives one held past 1800 ticks its attack layer (482), and a head left (above 70, at most 1800 ticks) whose next note starts a bar or more after it leaves a rest before that note, so no loud note ever follows one straight |
// | vibrato, Common `m_bPbProc` | 0 in the trumpet, 1 (default) in the sections | a lead trumpet shakes the loud high top of a climb and gives its other held notes vibrato (210, 211) wherever the part carries no bend of its own |
// | unsteady pitch, set 212 | off in the trumpet | a lead trumpet's short notes stay on pitch |

#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

using namespace PresetRows;

PresetTables BrassPresetTables()
{
    PresetTables t;
    t.layouts = {
        // Brass section: attack, p, mf, f, scoops, falls mf and f, gliss up, shake.
        {"BR",
         {Layer(21, 1, 14), Layer(13, 15, 28), Layer(14, 29, 42), Layer(15, 43, 56), Layer(22, 57, 70),
          Layer(24, 71, 84), Layer(25, 99, 112), Layer(26, 85, 98), Layer(23, 113, 127)}},
        // Trumpet: legato, mf, f, ff, straight, falls, gliss up, shake.
        {"TP",
         {Layer(16, 1, 16), Layer(14, 17, 32), Layer(15, 33, 48), Layer(28, 49, 64), Layer(29, 65, 80),
          Layer(30, 97, 112), Layer(26, 81, 96), Layer(23, 113, 127)}},
    };
    t.families = {
        {"Brass",
         {Off({2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 33, 53, 100, 105, 106, 107, 110, 111, 112, 115, 116,
               117, 118, 125, 133, 136, 138, 144, 145, 153, 164, 173, 179, 184, 190, 191, 192, 199, 200, 205, 206, 208,
               209, 221, 223, 224, 225, 226, 227, 228, 230, 231, 233, 234, 235, 236, 263, 264, 276, 280, 296, 297, 298,
               299, 301, 303, 304, 305, 306, 405, 448, 454, 455, 456, 457, 458}),
          Off({109, 45, 123, 124, 129, 103, 104, 154}), Off({150, 157, 1, 101, 102}),
          // The layers carry the tone of each dynamic; a brightness of the
          // velocity's own cleared the dip at a loud entry (459).
          Off({270}),
          Set("Brass.m_ulChangeBrass_fDur", {3840}), Set("Brass.m_cChangeBrassNormal_mf_velo", {90}),
          Set("Brass.m_dTrpEgAt2Efct", {0.15}), Set("Brass.m_dTrpEgRtTime", {200})}},
    };
    t.files = {
        {"57.pr5", 3, 35, 8, 0, 56, "BR", {"Brass"},
         {Set("Brass.m_cLumoBrass", {1}), Off({210, 211, 212, 483, 484, 490, 419, 429, 446, 447}),
          Set("Brass.m_iTrpEgAtPbAdd", {-30}), Set("Brass.m_iTrpEgRtPbAdd", {-15})}},
        {"57_1.pr5", 3, 36, 8, 0, 56, "BR", {"Brass"},
         {Off({210, 211, 212, 419, 429, 446, 447, 459}), Set("Brass.m_iTrpEgAtPbAdd", {-50}),
          Set("Brass.m_iTrpEgRtPbAdd", {30})}},
        {"65.pr5", 3, 37, 8, 0, 64, "TP", {"Brass"},
         {Set("Brass.m_cLumoBrass", {0}), Set("Common.m_bPbProc", {0}), Off({212, 483, 484, 486}),
          Set("Brass.m_iTrpEgAtPbAdd", {-50}), Set("Brass.m_iTrpEgRtPbAdd", {30}), Set("Brass.m_dShakeDur", {1.5}),
          Set("Brass.m_iShakeInterval", {300}), Set("Brass.m_dTrpVibDur", {0.5}), Set("Brass.m_dTrpVibMl", {75})}},
    };
    t.members = {
        PRESET_MEMBER(Brass, m_cLumoBrass),
        PRESET_MEMBER(Brass, m_ulChangeBrass_fDur),
        PRESET_MEMBER(Brass, m_dChangeBrass_fMul),
        PRESET_MEMBER(Brass, m_dChangeBrass_mfMul1),
        PRESET_MEMBER(Brass, m_dChangeBrass_mfMul2),
        PRESET_MEMBER(Brass, m_iTrpEgAtPbAdd),
        PRESET_MEMBER(Brass, m_dTrpEgAt2Efct),
        PRESET_MEMBER(Brass, m_iTrpEgRtPbAdd),
        PRESET_MEMBER(Brass, m_dShakeDur),
        PRESET_MEMBER(Brass, m_iShakeInterval),
        PRESET_MEMBER(Brass, m_dTrpEgRtTime),
        PRESET_MEMBER(Brass, m_cChangeAttackVelo),
        PRESET_MEMBER(Brass, m_ulChangeAttackDur),
        PRESET_MEMBER(Brass, m_cChangeScoopsVelo),
        PRESET_MEMBER(Brass, m_ulChangeScoopsDur),
        PRESET_MEMBER(Brass, m_bShake),
        PRESET_MEMBER(Brass, m_bTrpVib),
        PRESET_MEMBER(Brass, m_dTrpVibDur),
        PRESET_MEMBER(Brass, m_dTrpVibMl),
        PRESET_MEMBER(Brass, m_bTrpUnstab),
        PRESET_MEMBER(Brass, m_dShakeTimeMul),
        PRESET_MEMBER(Brass, m_cChangeBrassNormal_mf_velo),
        PRESET_MEMBER(Common, m_bPbProc),
    };
    return t;
}
