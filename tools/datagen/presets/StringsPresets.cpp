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
// | velocity to the part's mean, set 109; normalised velocity, set 45 | on (defaults) | not chosen yet: the section's swells are flattened |
// | vibrato, Common `m_bPbProc` | 1 (default) | not chosen yet: a section plays its long notes with vibrato, which 1 keeps off |

#include "rulegen/groups/tempo/TempoRule.h"
#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

using namespace PresetRows;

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
        {"S", {Set("Strings.m_bUpperKeyC6", {1})}},
        {"S-Classic", {}},
        {"S-Pop", {Set("Strings.m_bEvaPhraseStartCC11", {1})}},
        {"S-Legato", {Off({455, 456})}},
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
