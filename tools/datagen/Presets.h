#pragma once
// The rule-parameter presets of the data folder ("*.pr5"), one for each
// target voice type, made from reviewed recipe tables and written through the
// program's own preset store code, so the files always have the layout the
// conversion reads. Four tables say what a preset holds:
//
// - layouts: the layer slots of a target program (articulation kind, the
//   velocity windows of the four variants, the layer's own program);
// - families: rows shared by the presets of one instrument family;
// - cycle rows: the pop-vocal syllable cycles;
// - files: file name, category, voice type, target program, layout,
//   families and the file's own rows.
//
// A preset starts as a fresh rule-parameter set at its defaults; the category
// and voice kind 2 follow, then the layer table of the layout, then the rows
// of the families and of the file in that order. A row switches rule sets on
// or off, or sets a parameter member by its name. Everything is checked
// before anything is written: a row that names an unknown set, a set its
// group keeps no switch for, an unknown member or a value outside the
// member's type refuses the whole table with a message naming the file and
// the row.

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
    // Member: the group and member, "Strings.m_cChoirDefaultLumoNo";
    // Cycle: the name of a cycle row.
    std::string name;
    // Member: one value per element of the member.
    std::vector<int> values;

    // The row as the recipe reads: "off 455, 456", "Brass.m_cLumoBrass 0".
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

struct PresetTables {
    std::vector<PresetLayout> layouts;
    std::vector<PresetFamily> families;
    std::vector<PresetCycle> cycles;
    std::vector<PresetFileRow> files;
};

// The program's own tables.
const PresetTables& StandardPresetTables();

// A parameter member that recipe rows may set.
struct PresetMember {
    const char* name;  // "Group.m_member"
    int min;           // the range of the member's type
    int max;
    int count;         // elements; 1 for a plain member
    // Where the set keeps element i.
    void (*assign)(CRuleSmithParamSet& set, int index, int value);
    int (*read)(CRuleSmithParamSet& set, int index);
};

// Null for a name no recipe may use.
const PresetMember* FindPresetMember(std::string_view name);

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
