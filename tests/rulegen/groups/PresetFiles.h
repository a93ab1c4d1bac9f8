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
        {"Stroke.Serialize3073", 1063}, {"Stroke.Serialize3071", 1059}, {"Stroke.Serialize3061", 1047},
        {"Stroke.Serialize3060", 1039}, {"Stroke.Serialize3048", 1030}, {"Stroke.Serialize3046", 1022},
        {"Stroke.Serialize3041", 982},  {"Stroke.Serialize3039", 977},  {"Stroke.Serialize3036", 961},
        {"Stroke.Serialize3035", 953},  {"Stroke.Serialize3034", 927},  {"Stroke.Serialize3033", 923},
        {"Stroke.Serialize3032", 921},  {"Stroke.Serialize3030", 916},  {"Stroke.Serialize3029", 881},
        {"Stroke.Serialize3028", 869},  {"Stroke.Serialize3023", 836},  {"Stroke.Serialize3021", 828},
        {"Stroke.Serialize3020", 724},  {"Stroke.Serialize3018", 637},  {"Stroke.Serialize3013", 608},
        {"Stroke.Serialize3012", 608},  {"Stroke.Serialize3011", 608},  {"Stroke.Serialize3010", 604},
        {"Stroke.Serialize308", 604},   {"Stroke.Serialize306", 598},   {"Stroke.Serialize305", 594},
        {"Stroke.Serialize304", 570},   {"Stroke.Serialize2104", 517},  {"Stroke.Serialize2089", 509},
        {"Stroke.Serialize2084", 501},  {"Stroke.Serialize2051", 481},  {"Stroke.Serialize2046", 468},
        {"Stroke.Serialize2043", 460},  {"Stroke.Serialize2041", 460},  {"Stroke.Serialize2022", 444},
        {"Stroke.Serialize2020", 378},  {"Stroke.Serialize2018", 366},  {"Stroke.Serialize1379", 356},
        {"Stroke.Serialize1378", 340},  {"Stroke.Serialize1374", 339},  {"Stroke.Serialize1364", 263},
        {"Stroke.Serialize1357", 262},  {"Stroke.Serialize1344", 258},  {"Stroke.Serialize1328", 250},
        {"Stroke.Serialize1327", 246},  {"Stroke.Serialize1324", 232},  {"Stroke.Serialize1320", 200},
        {"Stroke.Serialize1312", 248},  {"Stroke.Serialize1310", 247},  {"Stroke.Serialize1306", 247},
        {"Stroke.Serialize1304", 229},  {"Stroke.Serialize1302", 229},  {"Stroke.Serialize1301", 229},
        {"Stroke.Serialize1297", 188},  {"Stroke.Serialize1296", 187},  {"Stroke.Serialize1273", 185},
        {"Stroke.Serialize1269", 175},  {"Stroke.Serialize1266", 174},  {"Stroke.Serialize1263", 164},
        {"Stroke.Serialize1260", 164},  {"Stroke.Serialize1259", 156},  {"Stroke.Serialize1257", 151},
        {"Stroke.Serialize1244", 134},  {"Stroke.Serialize1234", 104},  {"Stroke.Serialize1227", 100},
        {"Stroke.Serialize1225", 68},   {"Stroke.Serialize1219", 68},   {"Stroke.Serialize1213", 67},
        {"Stroke.Serialize1206", 37},   {"Stroke.Serialize1201", 33},
        {"Timing.Serialize3041", 400},  {"Timing.Serialize3040", 396},  {"Timing.Serialize304", 388},
        {"Timing.Serialize302", 336},   {"Timing.Serialize2089", 328},  {"Timing.Serialize2084", 324},
        {"Timing.Serialize2078", 304},  {"Timing.Serialize2066", 292},  {"Timing.Serialize2060", 216},
        {"Timing.Serialize2045", 180},  {"Timing.Serialize2027", 164},  {"Timing.Serialize2020", 118},
        {"Timing.Serialize2014", 110},  {"Timing.Serialize2013", 109},  {"Timing.Serialize1363", 108},
        {"Timing.Serialize1320", 97},   {"Timing.Serialize1293", 153},  {"Timing.Serialize1252", 122},
        {"Timing.Serialize1232", 96},   {"Timing.Serialize1221", 62},   {"Timing.Serialize1200", 46},
        {"Timing.Serialize1101", 68},   {"Timing.Serialize1100", 56},
        {"Tempo.Serialize303", 29},     {"Tempo.Serialize2020", 29},    {"Tempo.Serialize2001", 25},
        {"Tempo.Serialize1321", 4},
        {"Pedal.Serialize2070", 37},    {"Pedal.Serialize2001", 26},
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
