#include "tools/datagen/Presets.h"

#include "app/core/LumoVoiceTable.h"
#include "platform/TextCodec.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "tools/datagen/OutputFiles.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// --- Table helpers -------------------------------------------------------------

PresetSlot Layer(int kind, int min, int max)
{
    PresetSlot s;
    s.kind = kind;
    s.windows[0] = {min, max};
    return s;
}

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

PresetRow On(std::vector<int> sets) { return {PresetRow::Kind::Switch, std::move(sets), "", {1}}; }
PresetRow Off(std::vector<int> sets) { return {PresetRow::Kind::Switch, std::move(sets), "", {0}}; }
PresetRow Set(std::string member, std::vector<int> values)
{
    return {PresetRow::Kind::Member, {}, std::move(member), std::move(values)};
}
PresetRow Cycle(std::string name) { return {PresetRow::Kind::Cycle, {}, std::move(name), {}}; }

// --- Tables --------------------------------------------------------------------

std::vector<PresetLayout> MakeLayouts()
{
    std::vector<PresetLayout> layouts = {
        // Guitars: the layer table's own default.
        {"G",
         {Layer(1, 1, 20), Layer(2, 21, 40), Layer(3, 41, 60), Layer(6, 61, 75), Layer(7, 76, 90), Layer(8, 91, 105),
          Layer(9, 106, 120), Layer(10, 121, 127)}},
        // Slap guitars: hammer and slide give room to the slap layer.
        {"GS",
         {Layer(1, 1, 20), Layer(2, 21, 40), Layer(3, 41, 60), Layer(6, 61, 75), Layer(7, 76, 90), Layer(8, 91, 100),
          Layer(9, 101, 110), Layer(11, 111, 120), Layer(10, 121, 127)}},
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
        // Strings: legato, p, mf, f, spiccato f and ff, tremolo, glissando down.
        {"S",
         {Layer(16, 1, 16), Layer(13, 17, 32), Layer(14, 33, 48), Layer(15, 49, 64), Layer(17, 65, 80),
          Layer(18, 81, 96), Layer(19, 97, 112), Layer(20, 113, 127)}},
        // Brass section: attack, p, mf, f, scoops, falls mf and f, gliss up, shake.
        {"BR",
         {Layer(21, 1, 14), Layer(13, 15, 28), Layer(14, 29, 42), Layer(15, 43, 56), Layer(22, 57, 70),
          Layer(24, 71, 84), Layer(25, 85, 98), Layer(26, 99, 112), Layer(23, 113, 127)}},
        // Trumpet: legato, mf, f, ff, straight, falls, gliss up, shake.
        {"TP",
         {Layer(16, 1, 16), Layer(14, 17, 32), Layer(15, 33, 48), Layer(28, 49, 64), Layer(29, 65, 80),
          Layer(30, 81, 96), Layer(26, 97, 112), Layer(23, 113, 127)}},
        // Tenor sax: legato, mp, mf, f, growl, falls.
        {"SX",
         {Layer(16, 1, 21), Layer(27, 22, 42), Layer(14, 43, 63), Layer(15, 64, 84), Layer(31, 85, 105),
          Layer(30, 106, 127)}},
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
    return layouts;
}

std::vector<PresetFamily> MakeFamilies()
{
    return {
        {"G",
         {On({93}),
          // Timbre: the random picking noise plays on a layer channel of
          // its own; the Lumo voices sound their fret noises on their keys.
          Off({111})}},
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
        {"S", {Set("Strings.m_bUpperKeyC6", {1})}},
        {"S-Classic", {}},
        {"S-Pop", {Set("Strings.m_bEvaPhraseStartCC11", {1})}},
        {"S-Legato", {Off({455, 456})}},
        {"S-Active",
         {Set("Strings.m_bChangeSpicatoActiveDetache", {1}), Set("Strings.m_bChangeSpicatoEvaTril", {1})}},
        {"CH",
         {Set("Strings.m_bUpperKeyC6", {1}), Set("Strings.m_bChange_p_f_PopVocal", {0}), Off({301, 303, 304, 306})}},
        {"PV",
         {Set("Strings.m_bUpperKeyC6", {1}), Set("Strings.m_bChange_p_f_PopVocal", {1}),
          Off({199, 10, 18, 454, 455, 456, 488})}},
    };
}

std::vector<PresetCycle> MakeCycles()
{
    return {
        {"DaBaDoBe", {1, 2, 4, 6, 4, 6, 4, 2, 11}, {7, 5, 10, 5, 8, 3, 9, 3, 11}},
        {"ShooBeeDooBah", {12, 6, 4, 2, 12, 6, 4, 2, 11}, {12, 5, 3, 0, 12, 5, 3, 0, 11}},
        {"DoBeDoBe", {4, 6, 4, 6, 4, 6, 4, 6, 11}, {3, 5, 3, 5, 3, 5, 3, 5, 11}},
        {"YaBaDaBa", {8, 2, 1, 2, 8, 2, 1, 2, 11}, {8, 0, 7, 0, 8, 0, 7, 0, 11}},
        {"DoWeYoBe", {4, 10, 9, 6, 4, 10, 9, 6, 11}, {3, 10, 9, 5, 3, 10, 9, 5, 11}},
        {"ShooBaDooBa", {12, 2, 4, 2, 12, 2, 4, 2, 11}, {12, 0, 3, 0, 12, 0, 3, 0, 11}},
    };
}

std::vector<PresetFileRow> MakeFiles()
{
    // Rows the choir presets share, by the layer every note starts on and
    // the closed and open vowel layers of phrase heads.
    const auto choirLayers = [](int start, int closed, int open) {
        return std::vector<PresetRow>{Set("Strings.m_cChoirDefaultLumoNo", {start}),
                                      Set("Strings.m_cChangeHmmAaaLumoNoHmm", {closed}),
                                      Set("Strings.m_cChangeHmmAaaLumoNoAaa", {open})};
    };
    const auto with = [](std::vector<PresetRow> rows, PresetRow more) {
        rows.push_back(std::move(more));
        return rows;
    };
    const PresetRow boys = Set("Strings.m_bPopVocalBoys", {1});
    return {
        // Guitars.
        {"01.pr5", 0, 1, 8, 0, 0, "G", {"G"}, {On({239})}},
        {"01_1.pr5", 0, 2, 8, 0, 0, "G", {"G"}, {Off({223, 224, 225, 228})}},
        // Also the preset of undetected voices and of types past the last.
        {"02.pr5", 0, 3, 8, 0, 1, "G", {"G"}, {}},
        {"03.pr5", 0, 4, 8, 1, 2, "G", {"G"}, {}},
        {"04.pr5", 0, 5, 8, 0, 3, "G", {"G"}, {}},
        {"04_1.pr5", 0, 6, 8, 1, 3, "G", {"G"}, {}},
        {"04_2.pr5", 0, 7, 8, 2, 3, "G", {"G"}, {}},
        {"04_3.pr5", 0, 8, 8, 3, 3, "G", {"G"}, {On({238})}},
        {"04_4.pr5", 0, 9, 8, 4, 3, "G", {"G"}, {Off({145, 230, 231})}},
        {"04_5.pr5", 0, 10, 8, 5, 3, "GS", {"G"}, {Off({145, 230, 231}), On({258})}},
        {"04_6.pr5", 0, 11, 8, 6, 3, "G", {"G"}, {}},
        {"04_7.pr5", 0, 12, 8, 7, 3, "GS", {"G"}, {On({258})}},
        {"04_8.pr5", 0, 13, 8, 8, 3, "GS", {"G"}, {On({258})}},
        {"05.pr5", 0, 14, 8, 0, 4, "G", {"G"}, {On({259})}},
        {"06.pr5", 0, 15, 8, 0, 5, "G", {"G"}, {On({259})}},
        {"07.pr5", 0, 16, 8, 0, 6, "G", {"G"}, {Off({226})}},
        // Basses.
        {"17.pr5", 0, 17, 8, 0, 16, "BF", {"B"}, {On({248})}},
        {"18.pr5", 0, 18, 8, 0, 17, "BS", {"B"}, {On({248})}},
        {"18_1.pr5", 0, 19, 8, 0, 17, "BS", {"B"}, {On({248, 258})}},
        {"18_2.pr5", 0, 20, 8, 1, 17, "BF", {"B"}, {On({248})}},
        {"18_3.pr5", 0, 21, 8, 2, 17, "BF", {"B"}, {On({248})}},
        {"19.pr5", 0, 22, 8, 0, 18, "BP", {"B"}, {On({248})}},
        {"19_1.pr5", 0, 23, 8, 1, 18, "BP", {"B"}, {On({248})}},
        {"20.pr5", 0, 24, 8, 0, 19, "BF", {"B"}, {}},
        // Strings: small and large strings in classic and pop forms, then
        // classical and real strings in legato, active and pop forms.
        {"49_1.pr5", 2, 25, 8, 0, 48, "S", {"S", "S-Classic"}, {}},
        {"49_2.pr5", 2, 26, 8, 0, 48, "S", {"S", "S-Pop"}, {}},
        {"50_1.pr5", 2, 27, 8, 0, 49, "S", {"S", "S-Classic"}, {}},
        {"50_2.pr5", 2, 28, 8, 0, 49, "S", {"S", "S-Pop"}, {}},
        {"49_1_1.pr5", 2, 29, 8, 1, 48, "S", {"S", "S-Legato"}, {}},
        {"49_1_2.pr5", 2, 30, 8, 1, 48, "S", {"S", "S-Active"}, {}},
        {"49_1_3.pr5", 2, 31, 8, 1, 48, "S", {"S", "S-Pop"}, {}},
        {"50_1_1.pr5", 2, 32, 8, 1, 49, "S", {"S", "S-Legato"}, {}},
        {"50_1_2.pr5", 2, 33, 8, 1, 49, "S", {"S", "S-Active"}, {}},
        {"50_1_3.pr5", 2, 34, 8, 1, 49, "S", {"S", "S-Pop"}, {}},
        // Brass and trumpet.
        {"57.pr5", 3, 35, 8, 0, 56, "BR", {}, {Set("Brass.m_cLumoBrass", {1}), Off({210, 483, 484, 490})}},
        {"57_1.pr5", 3, 36, 8, 0, 56, "BR", {}, {}},
        {"65.pr5", 3, 37, 8, 0, 64, "TP", {}, {Set("Brass.m_cLumoBrass", {0})}},
        // Tenor sax.
        {"83_1.pr5", 4, 38, 8, 0, 82, "SX", {}, {Off({221, 484})}},
        {"83_2.pr5", 4, 39, 8, 0, 82, "SX", {}, {}},
        // Choir: multi, adlib, then one preset per vowel.
        {"55_1.pr5", 5, 40, 8, 0, 54, "CH", {"CH"}, {}},
        {"55_2.pr5", 5, 41, 8, 0, 54, "CH", {"CH"}, {Set("Strings.m_bChangeGlissDownInChordSw", {1})}},
        {"55_3.pr5", 5, 42, 8, 0, 54, "CH", {"CH"}, with(choirLayers(0, 1, 1), Off({10, 454, 455, 456}))},
        {"55_4.pr5", 5, 43, 8, 0, 54, "CH", {"CH"}, with(choirLayers(3, 2, 2), Off({10, 455, 456}))},
        {"55_5.pr5", 5, 44, 8, 0, 54, "CH", {"CH"}, with(choirLayers(5, 4, 4), Off({10, 454}))},
        {"55_6.pr5", 5, 45, 8, 0, 54, "CH", {"CH"}, with(choirLayers(7, 6, 6), Off({454, 455, 456}))},
        // Pop vocal: girls' then boys' voices, one preset per syllable cycle.
        {"L96_01.pr5", 5, 46, 8, 0, 100, "PV", {"PV"}, {Cycle("DaBaDoBe")}},
        {"L96_02.pr5", 5, 47, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBeeDooBah")}},
        {"L96_03.pr5", 5, 48, 8, 0, 100, "PV", {"PV"}, {Cycle("DoBeDoBe")}},
        {"L96_04.pr5", 5, 49, 8, 0, 100, "PV", {"PV"}, {Cycle("YaBaDaBa")}},
        {"L96_05.pr5", 5, 50, 8, 0, 100, "PV", {"PV"}, {Cycle("DoWeYoBe")}},
        {"L96_06.pr5", 5, 51, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBaDooBa")}},
        {"L96_07.pr5", 5, 52, 8, 0, 100, "PV", {"PV"}, {Cycle("DaBaDoBe"), boys}},
        {"L96_08.pr5", 5, 53, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBeeDooBah"), boys}},
        {"L96_09.pr5", 5, 54, 8, 0, 100, "PV", {"PV"}, {Cycle("DoBeDoBe"), boys}},
        {"L96_10.pr5", 5, 55, 8, 0, 100, "PV", {"PV"}, {Cycle("YaBaDaBa"), boys}},
        {"L96_11.pr5", 5, 56, 8, 0, 100, "PV", {"PV"}, {Cycle("DoWeYoBe"), boys}},
        {"L96_12.pr5", 5, 57, 8, 0, 100, "PV", {"PV"}, {Cycle("ShooBaDooBa"), boys}},
    };
}

PresetTables MakeStandardPresetTables() { return {MakeLayouts(), MakeFamilies(), MakeCycles(), MakeFiles()}; }

// --- Members -------------------------------------------------------------------

using S = CRuleSmithParamSet;

template <auto Group, auto Member>
void AssignMember(S& set, int, int value)
{
    ((set.*Group)().*Member) = static_cast<std::remove_reference_t<decltype((set.*Group)().*Member)>>(value);
}
template <auto Group, auto Member>
int ReadMember(S& set, int)
{
    return int((set.*Group)().*Member);
}
template <auto Group, auto Member>
constexpr PresetMember Placed(const char* name, int min, int max)
{
    return {name, min, max, 1, AssignMember<Group, Member>, ReadMember<Group, Member>};
}
// A member that is an array: element i of the row's values goes to element i.
template <auto Group, auto Member>
void AssignElement(S& set, int index, int value)
{
    auto& element = ((set.*Group)().*Member)[index];
    element = static_cast<std::remove_reference_t<decltype(element)>>(value);
}
template <auto Group, auto Member>
int ReadElement(S& set, int index)
{
    return int(((set.*Group)().*Member)[index]);
}
template <auto Group, auto Member>
constexpr PresetMember PlacedArray(const char* name, int min, int max)
{
    using Array = std::remove_reference_t<decltype((std::declval<S&>().*Group)().*Member)>;
    return {name, min, max, int(std::extent_v<Array>), AssignElement<Group, Member>, ReadElement<Group, Member>};
}

constexpr int kBoolMin = 0, kBoolMax = 1, kCharMin = -128, kCharMax = 127;

const PresetMember kMembers[] = {
    Placed<&S::Stroke, &CRuleSmithDataStroke::m_bLumoBass>("Stroke.m_bLumoBass", kBoolMin, kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bUpperKeyC6>("Strings.m_bUpperKeyC6", kBoolMin, kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bEvaPhraseStartCC11>("Strings.m_bEvaPhraseStartCC11", kBoolMin,
                                                                        kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bChangeSpicatoActiveDetache>(
        "Strings.m_bChangeSpicatoActiveDetache", kBoolMin, kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bChangeSpicatoEvaTril>("Strings.m_bChangeSpicatoEvaTril", kBoolMin,
                                                                          kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bChange_p_f_PopVocal>("Strings.m_bChange_p_f_PopVocal", kBoolMin,
                                                                         kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bChangeGlissDownInChordSw>("Strings.m_bChangeGlissDownInChordSw",
                                                                              kBoolMin, kBoolMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_cChoirDefaultLumoNo>("Strings.m_cChoirDefaultLumoNo", kCharMin,
                                                                        kCharMax),
    Placed<&S::Brass, &CRuleSmithDataBrass::m_cLumoBrass>("Brass.m_cLumoBrass", kCharMin, kCharMax),
    Placed<&S::Fingering, &CRuleSmithDataFingering::m_cFngrGenNum>("Fingering.m_cFngrGenNum", kCharMin, kCharMax),
    Placed<&S::Fingering, &CRuleSmithDataFingering::m_cFngrOpenGenKey1>("Fingering.m_cFngrOpenGenKey1", kCharMin,
                                                                         kCharMax),
    Placed<&S::Fingering, &CRuleSmithDataFingering::m_cFngrOpenGenKey2>("Fingering.m_cFngrOpenGenKey2", kCharMin,
                                                                         kCharMax),
    Placed<&S::Fingering, &CRuleSmithDataFingering::m_cFngrOpenGenKey3>("Fingering.m_cFngrOpenGenKey3", kCharMin,
                                                                         kCharMax),
    Placed<&S::Fingering, &CRuleSmithDataFingering::m_cFngrOpenGenKey4>("Fingering.m_cFngrOpenGenKey4", kCharMin,
                                                                         kCharMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_cChangeHmmAaaLumoNoHmm>("Strings.m_cChangeHmmAaaLumoNoHmm", kCharMin,
                                                                           kCharMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_cChangeHmmAaaLumoNoAaa>("Strings.m_cChangeHmmAaaLumoNoAaa", kCharMin,
                                                                           kCharMax),
    Placed<&S::Strings, &CRuleSmithDataStrings::m_bPopVocalBoys>("Strings.m_bPopVocalBoys", kBoolMin, kBoolMax),
    PlacedArray<&S::Strings, &CRuleSmithDataStrings::m_cPopVocalLumoNo1>("Strings.m_cPopVocalLumoNo1", kCharMin,
                                                                          kCharMax),
    PlacedArray<&S::Strings, &CRuleSmithDataStrings::m_cPopVocalLumoNo2>("Strings.m_cPopVocalLumoNo2", kCharMin,
                                                                          kCharMax),
};

// --- Checks --------------------------------------------------------------------

constexpr int kLastCategory = 5;
constexpr int kLumoVoices = 2;

std::string FileOrigin(size_t index, const PresetFileRow& row)
{
    return "file table row " + std::to_string(index + 1) + " (" + row.fileName + ")";
}

std::string WindowText(const PresetWindow& w) { return std::to_string(w.min) + "-" + std::to_string(w.max); }

std::string ProgramText(int msb, int lsb, int program)
{
    return std::to_string(msb) + "/" + std::to_string(lsb) + "/" + std::to_string(program);
}

bool IsMidiValue(int v) { return v >= 0 && v <= 127; }

// Every window that selects a layer: within one program none may overlap,
// or a velocity would play two layers at once.
GenResult CheckLayout(const PresetLayout& layout)
{
    const std::string origin = "layout " + layout.name;
    if (layout.slots.size() > size_t(CRuleSmithDataLumo::kSlots))
        return GenResult::Fail(origin + ": " + std::to_string(layout.slots.size()) + " slots, but a layer table has " +
                               std::to_string(CRuleSmithDataLumo::kSlots));
    struct Zone {
        PresetWindow window;
        std::string origin;
    };
    std::map<std::tuple<int, int, int>, std::vector<Zone>> byProgram;
    for (size_t s = 0; s < layout.slots.size(); ++s) {
        const PresetSlot& slot = layout.slots[s];
        const std::string slotOrigin = origin + " slot " + std::to_string(s);
        if (slot.kind < 0 || slot.kind >= CRuleSmithDataLumo::kKinds)
            return GenResult::Fail(slotOrigin + ": kind " + std::to_string(slot.kind) + " is outside 0-" +
                                   std::to_string(CRuleSmithDataLumo::kKinds - 1));
        if (!IsMidiValue(slot.bankMsb) || !IsMidiValue(slot.bankLsb) || !IsMidiValue(slot.program))
            return GenResult::Fail(slotOrigin + ": program " + ProgramText(slot.bankMsb, slot.bankLsb, slot.program) +
                                   " is outside 0-127");
        for (size_t v = 0; v < slot.windows.size(); ++v) {
            const PresetWindow& w = slot.windows[v];
            const std::string zoneOrigin = slotOrigin + " variant " + std::to_string(v);
            if (w.min < 1 || w.max > 127 || w.min > w.max)
                return GenResult::Fail(zoneOrigin + ": window " + WindowText(w) + " is not a range within 1-127");
            if (v > 0 && !layout.variantZones) {
                if (w.min != 1 || w.max != 127)
                    return GenResult::Fail(zoneOrigin + ": window " + WindowText(w) +
                                           ", but only pop-vocal layers narrow their variants");
                continue;
            }
            auto& zones = byProgram[{slot.bankMsb, slot.bankLsb, slot.program}];
            for (const Zone& z : zones)
                if (w.min <= z.window.max && z.window.min <= w.max)
                    return GenResult::Fail(zoneOrigin + ": window " + WindowText(w) + " overlaps " + z.origin + " (" +
                                           WindowText(z.window) + ")");
            zones.push_back({w, zoneOrigin});
        }
    }
    return GenResult::Done();
}

// Whether the set keeps a switch for a rule set: switching it on and off is
// seen through IsSetOn. Probed on a set of its own.
bool HasSwitch(CRuleSmithParamSet& probe, int setNo)
{
    probe.SetSetOn(setNo, 1);
    const bool on = probe.IsSetOn(setNo) == 1;
    probe.SetSetOn(setNo, 0);
    return on && probe.IsSetOn(setNo) == 0;
}

bool IsRuleSet(CRuleSmithParamSet& set, int setNo)
{
    return setNo > 0 && setNo < CRuleSmithParamSet::kSetCount &&
           (set.SetGroup(setNo) != nullptr || setNo == 445 || setNo == 451);
}

std::string ValuesText(const std::vector<int>& values)
{
    std::string text;
    for (int v : values) {
        text += ' ';
        text += std::to_string(v);
    }
    return text;
}

// --- Building ------------------------------------------------------------------

class RowApplier {
public:
    RowApplier(const PresetTables& tables, CRuleSmithParamSet& set) : m_tables(tables), m_set(set) {}

    GenResult Apply(const PresetRow& row, const std::string& origin)
    {
        const std::string rowOrigin = origin + " (" + row.Text() + ")";
        switch (row.kind) {
        case PresetRow::Kind::Switch:
            return ApplySwitch(row, rowOrigin);
        case PresetRow::Kind::Member:
            return ApplyMember(row.name, row.values, rowOrigin);
        case PresetRow::Kind::Cycle:
            return ApplyCycle(row.name, rowOrigin);
        }
        return GenResult::Fail(rowOrigin + ": unknown kind of row");
    }

private:
    GenResult ApplySwitch(const PresetRow& row, const std::string& origin)
    {
        if (row.values.size() != 1 || (row.values[0] != 0 && row.values[0] != 1))
            return GenResult::Fail(origin + ": a switch is set to 0 or 1, the row gives" + ValuesText(row.values));
        for (int setNo : row.sets) {
            if (!IsRuleSet(m_probe, setNo))
                return GenResult::Fail(origin + ": set " + std::to_string(setNo) + " is no rule set of any group");
            if (!HasSwitch(m_probe, setNo))
                return GenResult::Fail(origin + ": the group of set " + std::to_string(setNo) +
                                       " keeps no switch for it");
            m_set.SetSetOn(setNo, row.values[0]);
        }
        return GenResult::Done();
    }

    GenResult ApplyMember(const std::string& name, const std::vector<int>& values, const std::string& origin)
    {
        const PresetMember* member = FindPresetMember(name);
        if (!member)
            return GenResult::Fail(origin + ": no member \"" + name + "\" that a recipe may set");
        if (values.size() != size_t(member->count))
            return GenResult::Fail(origin + ": " + name + " takes " + std::to_string(member->count) +
                                   " values, the row gives " + std::to_string(values.size()));
        for (int v : values)
            if (v < member->min || v > member->max)
                return GenResult::Fail(origin + ": " + name + " takes " + std::to_string(member->min) + " to " +
                                       std::to_string(member->max) + ", the row gives " + std::to_string(v));
        for (int i = 0; i < member->count; ++i)
            member->assign(m_set, i, values[size_t(i)]);
        return GenResult::Done();
    }

    GenResult ApplyCycle(const std::string& name, const std::string& origin)
    {
        const auto it = std::find_if(m_tables.cycles.begin(), m_tables.cycles.end(),
                                     [&](const PresetCycle& c) { return c.name == name; });
        if (it == m_tables.cycles.end())
            return GenResult::Fail(origin + ": no cycle row \"" + name + "\"");
        if (GenResult r = ApplyMember("Strings.m_cPopVocalLumoNo1", it->fast, origin + " fast"); !r.ok)
            return r;
        return ApplyMember("Strings.m_cPopVocalLumoNo2", it->slow, origin + " slow");
    }

    const PresetTables& m_tables;
    CRuleSmithParamSet& m_set;
    CRuleSmithParamSet m_probe;
};

// The layer table: the target program, the layout's slots, every other slot off.
void ApplyLayout(CRuleSmithDataLumo& lumo, const PresetFileRow& row, const PresetLayout& layout)
{
    lumo.Init();
    lumo.SetProName(LumoVoice::TypeName(row.type, false));
    lumo.SetProNum(static_cast<signed char>(row.targetProgram));
    lumo.SetBSelMsb(static_cast<signed char>(row.targetMsb));
    lumo.SetBSelLsb(static_cast<signed char>(row.targetLsb));
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        const bool used = size_t(s) < layout.slots.size();
        const PresetSlot slot = used ? layout.slots[size_t(s)] : PresetSlot{};
        lumo.SetChkLumo(s, used ? 1 : 0);
        lumo.SetCmbLumo(s, slot.kind);
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            lumo.SetVeloMin(s, v, static_cast<signed char>(slot.windows[size_t(v)].min));
            lumo.SetVeloMax(s, v, static_cast<signed char>(slot.windows[size_t(v)].max));
        }
        lumo.SetVocalBnkM(s, static_cast<signed char>(slot.bankMsb));
        lumo.SetVocalBnkL(s, static_cast<signed char>(slot.bankLsb));
        lumo.SetVocalPG(s, static_cast<signed char>(slot.program));
    }
}

template <class T>
const T* FindNamed(const std::vector<T>& list, const std::string& name)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& x) { return x.name == name; });
    return it == list.end() ? nullptr : &*it;
}

GenResult CheckFileRow(const PresetTables& t, size_t index)
{
    const PresetFileRow& row = t.files[index];
    const std::string origin = FileOrigin(index, row);
    const std::string_view file = row.fileName;
    if (file.size() <= 4 || !EqualsNoCase(file.substr(file.size() - 4), ".pr5") ||
        file.find_first_of("/\\") != std::string_view::npos)
        return GenResult::Fail(origin + ": \"" + row.fileName + "\" is not the name of a preset file");
    if (row.category < 0 || row.category > kLastCategory)
        return GenResult::Fail(origin + ": category " + std::to_string(row.category) + " is outside 0-" +
                               std::to_string(kLastCategory));
    if (row.type < 1 || row.type > LumoVoice::LastType)
        return GenResult::Fail(origin + ": voice type " + std::to_string(row.type) + " is outside 1-" +
                               std::to_string(LumoVoice::LastType));
    if (LumoVoice::PrmFileName(row.type) != row.fileName)
        return GenResult::Fail(origin + ": voice type " + std::to_string(row.type) + " converts with " +
                               LumoVoice::PrmFileName(row.type));
    const LumoVoice::Record& record = LumoVoice::GetRecord(LumoVoice::RecordOfType(row.type));
    if (record.msb != row.targetMsb || record.lsb != row.targetLsb || record.program != row.targetProgram)
        return GenResult::Fail(origin + ": target " + ProgramText(row.targetMsb, row.targetLsb, row.targetProgram) +
                               ", but voice type " + std::to_string(row.type) + " plays " +
                               ProgramText(record.msb, record.lsb, record.program));
    if (!FindNamed(t.layouts, row.layout))
        return GenResult::Fail(origin + ": no layout \"" + row.layout + "\"");
    for (const std::string& name : row.families)
        if (!FindNamed(t.families, name))
            return GenResult::Fail(origin + ": no family \"" + name + "\"");
    return GenResult::Done();
}

// One file per voice type and one layout per target program, so that
// presets of one program carry one slot table.
GenResult CheckFileSet(const PresetTables& t)
{
    std::map<std::string, size_t> byName;
    std::map<std::tuple<int, int, int>, size_t> byTarget;
    for (size_t i = 0; i < t.files.size(); ++i) {
        const PresetFileRow& row = t.files[i];
        const auto [name, newName] = byName.emplace(AsciiLower(row.fileName), i);
        if (!newName)
            return GenResult::Fail(FileOrigin(i, row) + ": " + FileOrigin(name->second, t.files[name->second]) +
                                   " already writes this file");
        const auto [target, newTarget] = byTarget.emplace(
            std::make_tuple(row.targetMsb, row.targetLsb, row.targetProgram), i);
        const PresetFileRow& first = t.files[target->second];
        if (!newTarget && first.layout != row.layout)
            return GenResult::Fail(FileOrigin(i, row) + ": layout " + row.layout + ", but " +
                                   FileOrigin(target->second, first) + " gives the same target layout " +
                                   first.layout);
    }
    for (int type = 1; type <= LumoVoice::LastType; ++type)
        if (!byName.count(AsciiLower(LumoVoice::PrmFileName(type))))
            return GenResult::Fail("file table: no row writes " + LumoVoice::PrmFileName(type) + ", the preset of " +
                                   LumoVoice::TypeName(type, false));
    return GenResult::Done();
}

GenResult BuildPreset(const PresetTables& t, size_t index, PresetOut& out)
{
    const PresetFileRow& row = t.files[index];
    const std::string origin = FileOrigin(index, row);
    const PresetLayout& layout = *FindNamed(t.layouts, row.layout);

    out.fileName = row.fileName;
    out.set = std::make_unique<CRuleSmithParamSet>();
    CRuleSmithParamSet& set = *out.set;
    set.m_iCategory = row.category;
    set.m_iVoiceKind = kLumoVoices;
    ApplyLayout(set.Lumo(), row, layout);

    RowApplier applier(t, set);
    for (const std::string& name : row.families) {
        const PresetFamily& family = *FindNamed(t.families, name);
        for (size_t r = 0; r < family.rows.size(); ++r)
            if (GenResult g = applier.Apply(family.rows[r],
                                            origin + ", family " + name + " row " + std::to_string(r + 1));
                !g.ok)
                return g;
    }
    for (size_t r = 0; r < row.rows.size(); ++r)
        if (GenResult g = applier.Apply(row.rows[r], origin + ", row " + std::to_string(r + 1)); !g.ok)
            return g;
    out.bytes = set.Store();
    return GenResult::Done();
}

} // namespace

std::string PresetRow::Text() const
{
    switch (kind) {
    case Kind::Switch: {
        const bool plain = values.size() == 1 && (values[0] == 0 || values[0] == 1);
        std::string text = plain ? (values[0] ? "on" : "off") : "switch";
        for (size_t i = 0; i < sets.size(); ++i) {
            text += i ? ", " : " ";
            text += std::to_string(sets[i]);
        }
        return text;
    }
    case Kind::Member:
        return name + ValuesText(values);
    case Kind::Cycle:
        return "cycle " + name;
    }
    return {};
}

const PresetTables& StandardPresetTables()
{
    static const PresetTables tables = MakeStandardPresetTables();
    return tables;
}

const PresetMember* FindPresetMember(std::string_view name)
{
    for (const PresetMember& m : kMembers)
        if (name == m.name)
            return &m;
    return nullptr;
}

GenResult BuildPresets(const PresetTables& tables, std::vector<PresetOut>& out)
{
    out.clear();
    for (const PresetLayout& layout : tables.layouts)
        if (GenResult r = CheckLayout(layout); !r.ok)
            return r;
    for (size_t i = 0; i < tables.files.size(); ++i)
        if (GenResult r = CheckFileRow(tables, i); !r.ok)
            return r;
    if (GenResult r = CheckFileSet(tables); !r.ok)
        return r;
    std::vector<PresetOut> built(tables.files.size());
    for (size_t i = 0; i < tables.files.size(); ++i)
        if (GenResult r = BuildPreset(tables, i, built[i]); !r.ok)
            return r;
    out = std::move(built);
    return GenResult::Done();
}

GenResult WritePresets(const std::filesystem::path& folder, const PresetTables& tables)
{
    std::vector<PresetOut> presets;
    if (GenResult r = BuildPresets(tables, presets); !r.ok)
        return r;
    if (GenResult r = MakeOutputFolder(folder); !r.ok)
        return r;
    for (const PresetOut& p : presets)
        if (GenResult r = WriteOutputFile(folder / p.fileName, p.bytes); !r.ok)
            return r;
    return GenResult::Done();
}

GenResult WritePresets(const std::filesystem::path& folder) { return WritePresets(folder, StandardPresetTables()); }
