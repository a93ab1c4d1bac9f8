#pragma once
// The target voices a channel can be converted to: the 58 voice types with
// their display names, the voice records (bank, program and pictures) behind
// them, the voice family (feature index) and the voice group of each type,
// and the rule-parameter preset each type converts with.

#include "platform/WinTypes.h"

#include <string>

namespace LumoVoice {

constexpr int NotDetected = 0;
constexpr int LastType = 57; // the last real voice type
constexpr int Other = 58; // "Other": every voice of the model
constexpr int NoFeature = -1;
constexpr int NoGroup = -1;

struct Record {
    BYTE msb;
    BYTE lsb;
    BYTE program;
    LONG pictSmall; // strip picture, normal state (39 x 25)
    LONG pictSmall2; // strip picture, highlighted state
    LONG pictLarge; // voice picture (133 x 196)
};

constexpr int RecordCount = 33;
const Record& GetRecord(int index);
// The record of a voice type 0-58, -1 for any other type.
int RecordOfType(int type);

// The display name; the basses of types 18 and 19 are finger basses on some
// models. Type 0 and types above 58 have no name.
std::string TypeName(int type, bool fingerBass);

// The feature index of the family that offers a type 1-57, NoFeature else.
int FeatureOfType(int type);
// The voice group of a type (-1 for the types that offer no choice).
int GroupOfType(int type);

// The rule-parameter preset file of a type ("02.pr5" for 0, 3 and any type
// outside 1-57).
std::string PrmFileName(int type);

} // namespace LumoVoice
