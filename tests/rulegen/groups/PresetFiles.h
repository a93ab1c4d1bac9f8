#pragma once
// Preset files made in the test: a version string, the header the version
// holds, and zero bytes for the sections of the groups that read data. A
// zero section of any layout loads: an empty voice name, text or template
// name is a zero length byte.

#include "platform/Archive.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PresetFiles {

// Bytes of the sections that the groups read when all zero, by trace name;
// every other group reads nothing yet.
inline size_t SectionSize(const std::string& loader)
{
    static const std::map<std::string, size_t> sizes = {
        {"Common.Serialize3056", 110}, {"Common.Serialize2008", 106}, {"Common.Serialize2004", 102},
        {"Common.Serialize1366", 97},  {"Common.Serialize1348", 96},  {"Common.Serialize1322", 80},
        {"Common.Serialize1320", 4},   {"FreeSet.Serialize1253", 10}, {"FreeSet.Serialize1251", 4},
        {"FreeSet2.Serialize1253", 10}, {"Lumo.Serialize3069", 310},  {"Lumo.Serialize3048", 152},
        {"Lumo.Serialize3046", 144},   {"Lumo.Serialize3044", 146},   {"Lumo.Serialize3043", 142},
        {"Lumo.Serialize3042", 130},   {"Lumo.Serialize3027", 125},   {"Lumo.Serialize3026", 108},
        {"Lumo.Serialize3025", 108},   {"Lumo.Serialize3024", 106},   {"Lumo.Serialize3023", 98},
        {"Lumo.Serialize3022", 96},    {"Lumo.Serialize3016", 86},    {"Lumo.Serialize3013", 85},
        {"Lumo.Serialize301", 85},
        {"Vibrato.Serialize309", 599},  {"Vibrato.Serialize307", 546},  {"Vibrato.Serialize304", 533},
        {"Vibrato.Serialize303", 480},  {"Vibrato.Serialize2084", 484}, {"Vibrato.Serialize2067", 480},
        {"Vibrato.Serialize2022", 480}, {"Vibrato.Serialize2020", 440}, {"Vibrato.Serialize1376", 420},
        {"Vibrato.Serialize1347", 404}, {"Vibrato.Serialize1342", 356}, {"Vibrato.Serialize1338", 344},
        {"Vibrato.Serialize1335", 320}, {"Vibrato.Serialize1320", 312}, {"Vibrato.Serialize1274", 352},
        {"Vibrato.Serialize1262", 285}, {"Vibrato.Serialize1258", 284}, {"Vibrato.Serialize1228", 284},
        {"Vibrato.Serialize1217", 264}, {"Vibrato.Serialize1200", 182}, {"Vibrato.Serialize1115", 182},
        {"Vibrato.Serialize1113", 175}, {"Vibrato.Serialize1112", 175}, {"Vibrato.Serialize1109", 118},
        {"Vibrato.Serialize1106", 102},  {"Vibrato.Serialize1100", 98},
        {"Timbre2.Serialize3067", 28},  {"Timbre2.Serialize3057", 26},  {"Timbre2.Serialize3046", 26},
        {"Timbre2.Serialize1320", 12},  {"Timbre2.Serialize1206", 20},
    };
    const auto it = sizes.find(loader);
    return it == sizes.end() ? 0 : it->second;
}

inline std::vector<uint8_t> File(const std::string& version, std::optional<int32_t> category,
                                 std::optional<int32_t> voiceKind, size_t sectionBytes)
{
    Archive out;
    out.WriteString(version);
    if (category)
        out << *category;
    if (voiceKind)
        out << *voiceKind;
    for (size_t i = 0; i < sectionBytes; ++i)
        out << uint8_t(0);
    return out.takeBytes();
}

} // namespace PresetFiles
