#pragma once
// The rule-parameter presets of the data folder ("*.pr5"), one for each
// target voice type, made from reviewed recipe tables and written through the
// program's own preset store code, so the files always have the layout the
// conversion reads. Five tables say what a preset holds:
//
// - layouts: the layer slots of a target program (articulation kind, the
//   velocity windows of the four variants, the layer's own program);
// - families: rows shared by the presets of one instrument family;
// - cycle rows: the pop-vocal syllable cycles;
// - files: file name, category, voice type, target program, layout,
//   families and the file's own rows;
// - members: the parameter members the rows may set.
//
// Each instrument family keeps its tables, with the design notes that say
// why, in a source of its own (tools/datagen/presets/); this file holds what
// they share: the checks, the building and the writing.
//
// A preset starts as a fresh rule-parameter set at its defaults; the category
// and voice kind 2 follow, then the layer table of the layout, then the rows
// of the families and of the file in that order. A row switches rule sets on
// or off, or sets a parameter member by its name. Everything is checked
// before anything is written: a row that names an unknown set, a set its
// group keeps no switch for, an unknown member, a fraction for a whole-number
// member or a value outside the member's type refuses the whole table with a
// message naming the file and the row.
//
// Categories: 0 guitar and bass, 2 strings, 3 brass, 4 sax, 5 vocal. No
// preset has category 1, the keyboards, the only one for which the Pedal
// group writes its sustain-pedal sets: every voice of our voice table is a
// plucked, bowed, blown or sung one, and none of those players has a
// sustain pedal. A piano or electric piano voice would be the place for it.

#include "rulegen/groups/RuleSmithParamSet.h"
#include "tools/datagen/GenResult.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One velocity window, both ends included.
struct PresetWindow {
    int min = 1;
    int max = 127;
};

// One layer of a target program.
struct PresetSlot {
    int kind = 0;
    // Variant 0 is the layer's own window; the pop-vocal layers also use
    // variants 1 to 3 (p, f with vibrato, p with vibrato).
    std::array<PresetWindow, 4> windows;
    // The layer's own bank and program; 0/0/0 plays it on the target program.
    int bankMsb = 0;
    int bankLsb = 0;
    int program = 0;
};

struct PresetLayout {
    std::string name;
    // Slots 0 upward; the remaining slots of the table are off.
    std::vector<PresetSlot> slots;
    // Whether every variant window selects a layer (the pop-vocal zone
    // table); otherwise only variant 0 does and variants 1 to 3 are 1-127.
    bool variantZones = false;
};

struct PresetRow {
    enum class Kind { Switch, Member, Cycle };
    Kind kind = Kind::Switch;
    // Switch: the rule sets it switches, all to values[0] (0 or 1).
    std::vector<int> sets;
    // Member: the group and member, "Strings.m_cChoirDefaultLumoNo", an
    // item's member, "Tempo.Rit1.m_dRit1Time", or one element of an array,
    // "Strings.m_cPopVocalLumoNo1[3]"; Cycle: the name of a cycle row.
    std::string name;
    // Member: one value per element of the member (one for an element).
    // Checked against the member's type: a whole-number member refuses a
    // fraction.
    std::vector<double> values;

    // The row as the recipe reads: "off 455, 456", "Brass.m_cLumoBrass 0",
    // "Tempo.Rit1.m_dRit1Tempo 0.75"; numbers as std::to_chars writes them,
    // with no locale.
    std::string Text() const;
};

struct PresetFamily {
    std::string name;
    std::vector<PresetRow> rows;
};

// A pop-vocal syllable cycle: the layer of each cycle position 1 to 8 and of
// a chord head outside the cycle, at a fast and at a slow tempo.
struct PresetCycle {
    std::string name;
    std::vector<int> fast;
    std::vector<int> slow;
};

struct PresetFileRow {
    std::string fileName;
    int category = 0;
    int type = 0; // the voice type that converts with this preset
    int targetMsb = 0;
    int targetLsb = 0;
    int targetProgram = 0;
    std::string layout;
    std::vector<std::string> families;
    std::vector<PresetRow> rows;
};

// A parameter member that recipe rows may set, declared in the tables of
// the family whose rows set it (PresetMembers.h makes one from the group and
// member names). Two families may declare the same member.
struct PresetMember {
    const char* name;  // "Group.m_member" or "Group.Item.m_member"
    bool whole;        // an integral type: a row's fraction is refused
    double min;        // the range of the member's type
    double max;
    int count;         // elements; 1 for a plain member
    // Element i of the member in the set; false, with nothing changed,
    // where the set keeps no such place (an item its group does not hold).
    bool (*assign)(CRuleSmithParamSet& set, int index, double value);
    // NaN where the set keeps no such place.
    double (*read)(CRuleSmithParamSet& set, int index);
};

struct PresetTables {
    std::vector<PresetLayout> layouts;
    std::vector<PresetFamily> families;
    std::vector<PresetCycle> cycles;
    std::vector<PresetFileRow> files;
    std::vector<PresetMember> members;
};

// Every table of `part` after those of `whole`.
void AppendPresetTables(PresetTables& whole, const PresetTables& part);

// The program's own tables: the families' tables in the order of
// FamilyPresets.h.
const PresetTables& StandardPresetTables();

// Null for a name the tables declare no member for.
const PresetMember* FindPresetMember(const PresetTables& tables, std::string_view name);

struct PresetOut {
    std::string fileName;
    // The set as the recipe left it, and its stored bytes.
    std::unique_ptr<CRuleSmithParamSet> set;
    std::vector<uint8_t> bytes;
};

// Checks the tables and builds every preset, in table order.
GenResult BuildPresets(const PresetTables& tables, std::vector<PresetOut>& out);

// Writes every preset into `folder`, which is made when missing. Nothing is
// written when the tables are inconsistent.
GenResult WritePresets(const std::filesystem::path& folder, const PresetTables& tables);
GenResult WritePresets(const std::filesystem::path& folder);
