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
        {"Velocity.Serialize3047", 352}, {"Velocity.Serialize3022", 347}, {"Velocity.Serialize3017", 357},
        {"Velocity.Serialize3015", 353}, {"Velocity.Serialize3014", 349}, {"Velocity.Serialize304", 347},
        {"Velocity.Serialize302", 343}, {"Velocity.Serialize2089", 337}, {"Velocity.Serialize2084", 325},
        {"Velocity.Serialize2083", 317}, {"Velocity.Serialize2052", 317}, {"Velocity.Serialize2049", 283},
        {"Velocity.Serialize2048", 271}, {"Velocity.Serialize2034", 268}, {"Velocity.Serialize2029", 284},
        {"Velocity.Serialize2022", 288}, {"Velocity.Serialize2021", 264}, {"Velocity.Serialize2020", 232},
        {"Velocity.Serialize2019", 212}, {"Velocity.Serialize2011", 200}, {"Velocity.Serialize2010", 191},
        {"Velocity.Serialize2005", 177}, {"Velocity.Serialize1377", 167}, {"Velocity.Serialize1372", 166},
        {"Velocity.Serialize1363", 165}, {"Velocity.Serialize1362", 169}, {"Velocity.Serialize1320", 165},
        {"Velocity.Serialize1318", 293}, {"Velocity.Serialize1313", 291}, {"Velocity.Serialize1295", 289},
        {"Velocity.Serialize1290", 259}, {"Velocity.Serialize1289", 245}, {"Velocity.Serialize1288", 236},
        {"Velocity.Serialize1285", 202}, {"Velocity.Serialize1278", 183}, {"Velocity.Serialize1223", 168},
        {"Velocity.Serialize1215", 150}, {"Velocity.Serialize1200", 132}, {"Velocity.Serialize1102", 406},
        {"Velocity.Serialize1101", 389}, {"Velocity.Serialize1100", 406},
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
