#pragma once
// The keyboard models of the data folder ("*.exm"), made from reviewed
// tables and written through the program's own model store code, so the
// files always have the layout the model library reads. Five tables say
// what a model holds: the model rows (file, name, load group, finger-bass
// basses, feature bytes, picture colour), the General MIDI program names
// every model lists first, the names of the target voice records, the
// syllables of the pop-vocal programs, and the conversion rules that give
// each source program its voice family. All of them are checked before
// anything is written: a row that would make an inconsistent model refuses
// the whole set with a message naming the row.

#include "app/core/QuarnModel.h"
#include "tools/datagen/BmpWriter.h"
#include "tools/datagen/GenResult.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The group of model files the library loads a file in, told by the start of
// its file name; the groups load in this order.
enum class ModelLoadGroup { Ulbrin, Pelmo, Vandrel, Other };

struct ModelRow {
    std::string fileName;
    std::string name;
    ModelLoadGroup group = ModelLoadGroup::Other;
    // Whether the model's bass voice is a finger bass; the program knows
    // these models by their names, so the row must agree with the name.
    bool fingerBass = false;
    // The feature bytes set to 1 (0-33); all others are 0.
    std::vector<int> features;
    Rgb background;
};

// The name of one target voice record in the models' program names. Records
// that share a bank and program are listed once.
struct VoiceNameRow {
    int record = 0; // 0-31
    std::string name;
    std::string fingerBassName; // used on finger-bass models when not empty
};

// A source program (bank 0/0) takes the first candidate family the model
// offers, else none. A rule with `needs` has one candidate that is taken
// when the model offers any family of `needs`.
struct ConversionRule {
    int program = 0;
    std::vector<int> candidates;
    std::vector<int> needs;
};

struct ModelTables {
    std::vector<ModelRow> models;
    // Bank 0/0 programs 0-127, in program order.
    std::vector<std::string> programNames;
    std::vector<VoiceNameRow> voiceNames;
    // The pop-vocal programs 8/L/100 for L = 1, 2, ..., after the
    // "PopVocal " prefix; listed on models with feature 33.
    std::vector<std::string> popVocalNames;
    std::vector<ConversionRule> conversions;
};

// The program's own tables.
const ModelTables& StandardModelTables();

struct ModelFileOut {
    std::string fileName;
    std::unique_ptr<CQuarnModel> model;
};

// Checks the tables and builds every model, in table order.
GenResult BuildModels(const ModelTables& tables, std::vector<ModelFileOut>& out);

// Writes every model file into `folder`, which is made when missing.
// Nothing is written when the tables are inconsistent.
GenResult WriteModels(const std::filesystem::path& folder, const ModelTables& tables);
GenResult WriteModels(const std::filesystem::path& folder);
