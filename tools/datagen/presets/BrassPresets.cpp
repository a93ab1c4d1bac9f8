// The brass presets: the brass section, smooth and hot, and the trumpet
// (57.pr5, 57_1.pr5, 65.pr5).
//
// Data design: what a brass player of each voice does, and the value that
// says so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "BR" (section) | attack 1-14, p 15-28, mf 29-42, f 43-56, scoops 57-70, falls mf 71-84 and f 85-98, gliss up 99-112, shake 113-127 | a section's dynamics and its written-out effects |
// | layer table "TP" (trumpet) | legato 1-16, mf 17-32, f 33-48, ff 49-64, straight 65-80, falls 81-96, gliss up 97-112, shake 113-127 | a lead trumpet's dynamics, the straight tone of its long notes and its effects |
// | `Brass.m_cLumoBrass` | 1 in the section presets, 0 in the trumpet | the voice the brass rules write for: the section's layers or the trumpet's |
// | shake, set 210 | off in 57 (smooth) | a smooth section holds its long notes still |
// | scoops and falls, sets 483, 484, 490 | off in 57 (smooth) | a smooth section plays the written notes clean, without bent entries or falls |
// | scoops and falls | on in 57_1 (hot) and the trumpet (defaults) | a hot section and a lead trumpet scoop soft long entries and fall off short notes with room after them |
// | vibrato, Common `m_bPbProc` | 1 (default) | not chosen yet: with 1 the shakes and wavering (210-212) never switch on |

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
          Layer(24, 71, 84), Layer(25, 85, 98), Layer(26, 99, 112), Layer(23, 113, 127)}},
        // Trumpet: legato, mf, f, ff, straight, falls, gliss up, shake.
        {"TP",
         {Layer(16, 1, 16), Layer(14, 17, 32), Layer(15, 33, 48), Layer(28, 49, 64), Layer(29, 65, 80),
          Layer(30, 81, 96), Layer(26, 97, 112), Layer(23, 113, 127)}},
    };
    t.files = {
        {"57.pr5", 3, 35, 8, 0, 56, "BR", {}, {Set("Brass.m_cLumoBrass", {1}), Off({210, 483, 484, 490})}},
        {"57_1.pr5", 3, 36, 8, 0, 56, "BR", {}, {}},
        {"65.pr5", 3, 37, 8, 0, 64, "TP", {}, {Set("Brass.m_cLumoBrass", {0})}},
    };
    t.members = {
        PRESET_MEMBER(Brass, m_cLumoBrass),
    };
    return t;
}
