// The tenor-sax presets, smooth and hot (83_1.pr5, 83_2.pr5).
//
// Data design: what a saxophonist of each voice does, and the value that
// says so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "SX" | legato 1-21, mp 22-42, mf 43-63, f 64-84, growl 85-105, falls 106-127 | the tenor's dynamics, its growl and its falls |
// | growl on long notes, set 221 | off in 83_1 (smooth), on in 83_2 (hot) | a smooth player keeps the tone round; a hot one growls the long notes |
// | falls, set 484 | off in 83_1 (smooth), on in 83_2 (hot) | a smooth line ends its notes as written; a hot one lets short notes fall away |
// | velocity to the part's mean, set 109; normalised velocity, set 45 | on (defaults) | not chosen yet: the line's shaping is lost |
// | vibrato, Common `m_bPbProc` | 1 (default) | not chosen yet: a tenor's long notes carry vibrato, which 1 keeps off |

#include "tools/datagen/presets/FamilyPresets.h"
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
    t.files = {
        {"83_1.pr5", 4, 38, 8, 0, 82, "SX", {}, {Off({221, 484})}},
        {"83_2.pr5", 4, 39, 8, 0, 82, "SX", {}, {}},
    };
    return t;
}
