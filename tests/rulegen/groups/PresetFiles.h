#pragma once
// Preset files made in the test: a version string, the header the version
// holds, and zero bytes for the sections of the groups that read data. A
// zero Common, free-text or layer-table section of any layout loads: the
// empty voice name and text are a zero length byte.

#include "platform/Archive.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PresetFiles {

// Bytes of the sections that the framework's groups read, by trace name;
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
        {"Strings.Serialize3070", 477}, {"Strings.Serialize3069", 455}, {"Strings.Serialize3068", 379},
        {"Strings.Serialize3067", 368}, {"Strings.Serialize3066", 344}, {"Strings.Serialize3065", 328},
        {"Strings.Serialize3058", 312}, {"Strings.Serialize3057", 308}, {"Strings.Serialize3054", 308},
        {"Strings.Serialize3053", 304}, {"Strings.Serialize3050", 286}, {"Strings.Serialize3049", 270},
        {"Strings.Serialize303", 12},   {"Strings.Serialize2001", 12},
        {"Brass.Serialize3068", 698},   {"Brass.Serialize3058", 697},   {"Brass.Serialize3057", 693},
        {"Brass.Serialize3055", 688},   {"Brass.Serialize3052", 680},   {"Brass.Serialize3051", 597},
        {"Brass.Serialize3049", 365},   {"Brass.Serialize2065", 259},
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
