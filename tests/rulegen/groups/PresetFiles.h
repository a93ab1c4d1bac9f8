/*
 * Builds preset files in memory. SetVersions and Ver1Versions list the version strings,
 * SectionSize tells how many zero bytes a named loader takes, and File joins a version, up to two
 * header values and a run of zero bytes into one buffer. These functions don't call each other:
 * the caller has to pick the header values and add up the section sizes that belong to the version
 * it passes, since File checks none of this. Apart from the constant size table nothing is kept
 * between calls.
 */
#pragma once
// Preset files made in the test: a version string, the header the version
// holds, and zero bytes for the sections of the groups that read data. A
// zero section of any layout loads: an empty voice name, text or template
// name is a zero length byte. tools/presetseeds writes the fuzz target's
// seeds with the same pieces.

#include "platform/Archive.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PresetFiles {

// Bytes of the sections that the groups read when all zero, by trace name;
// every other group reads nothing yet.
inline size_t SectionSize(const std::string& loader)
{
    // Built once, on the first call, and shared by all later ones. A key must match whole:
    // "Stroke.Serialize3073" gives 1063, but there is no entry for "Stroke.Serialize3072", and the
    // lookup does not fall back to the nearest older layout. Sizes can't be worked out from their
    // neighbours either, as they go down as well as up: Velocity needs 357 bytes at 3017 and 347
    // at 3022. A key entered twice would keep just one of its sizes without an error.
    static const std::map<std::string, size_t> sizes = {
        {"Common.Serialize3056", 110}, {"Common.Serialize2008", 106}, {"Common.Serialize2004", 102},
        {"Choking.Serialize3017", 848},  {"Choking.Serialize304", 836},   {"Choking.Serialize302", 808},
        {"Choking.Serialize2046", 712},  {"Choking.Serialize2032", 708},  {"Choking.Serialize2030", 580},
        {"Choking.Serialize2022", 544},  {"Choking.Serialize2020", 354},  {"Choking.Serialize2009", 298},
        {"Choking.Serialize1349", 290},  {"Choking.Serialize1348", 238},  {"Choking.Serialize1346", 246},
        {"Choking.Serialize1341", 242},  {"Choking.Serialize1329", 214},  {"Choking.Serialize1320", 374},
        {"Choking.Serialize1284", 510},  {"Choking.Serialize1283", 488},  {"Choking.Serialize1266", 484},
        {"Choking.Serialize1241", 484},  {"Choking.Serialize1237", 476},  {"Choking.Serialize1212", 468},
        {"Choking.Serialize1207", 438},  {"Choking.Serialize1200", 318},  {"Choking.Serialize1102", 212},
        {"Choking.Serialize1100", 162},
        {"ChokingSlide.SerializeSlide2020", 70}, {"ChokingSlide.SerializeSlide1350", 62},
        {"ChokingSlide.SerializeSlide1320", 55}, {"ChokingSlide.SerializeSlide1237", 71},
        {"ChokingSlide.SerializeSlide1236", 67}, {"ChokingSlide.SerializeSlide1209", 63},
        {"ChokingSlide.SerializeSlide1200", 36}, {"ChokingSlide.SerializeSlide1100", 32},
        {"Hammering.Serialize3067", 72}, {"Hammering.Serialize3041", 84}, {"Hammering.Serialize304", 76},
        {"Hammering.Serialize303", 72},  {"Hammering.Serialize302", 60},  {"Hammering.Serialize1363", 56},
        {"Hammering.Serialize1346", 68}, {"Hammering.Serialize1327", 76}, {"Hammering.Serialize1320", 68},
        {"Hammering.Serialize1245", 100}, {"Hammering.Serialize1200", 74}, {"Hammering.Serialize1100", 18},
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
        {"Vibrato.Serialize309", 599},  {"Vibrato.Serialize307", 546},  {"Vibrato.Serialize304", 533},
        {"Vibrato.Serialize303", 480},  {"Vibrato.Serialize2084", 484}, {"Vibrato.Serialize2067", 480},
        {"Vibrato.Serialize2022", 480}, {"Vibrato.Serialize2020", 440}, {"Vibrato.Serialize1376", 420},
        {"Vibrato.Serialize1347", 404}, {"Vibrato.Serialize1342", 356}, {"Vibrato.Serialize1338", 344},
        {"Vibrato.Serialize1335", 320}, {"Vibrato.Serialize1320", 312}, {"Vibrato.Serialize1274", 352},
        {"Vibrato.Serialize1262", 285}, {"Vibrato.Serialize1258", 284}, {"Vibrato.Serialize1228", 284},
        {"Vibrato.Serialize1217", 264}, {"Vibrato.Serialize1200", 182}, {"Vibrato.Serialize1115", 182},
        {"Vibrato.Serialize1113", 175}, {"Vibrato.Serialize1112", 175}, {"Vibrato.Serialize1109", 118},
        {"Vibrato.Serialize1106", 102},  {"Vibrato.Serialize1100", 98},
        {"Timbre.Serialize3072", 519},  {"Timbre.Serialize3071", 504},  {"Timbre.Serialize3064", 496},
        {"Timbre.Serialize3063", 492},  {"Timbre.Serialize3062", 456},  {"Timbre.Serialize3061", 456},
        {"Timbre.Serialize3059", 440},  {"Timbre.Serialize3053", 436},  {"Timbre.Serialize3048", 435},
        {"Timbre.Serialize3046", 427},  {"Timbre.Serialize3045", 170},  {"Timbre.Serialize3038", 130},
        {"Timbre.Serialize3037", 122},  {"Timbre.Serialize3035", 118},  {"Timbre.Serialize3019", 78},
        {"Timbre.Serialize3016", 66},   {"Timbre.Serialize303", 42},    {"Timbre.Serialize301", 42},
        {"Timbre.Serialize1200", 34},   {"Timbre.Serialize1105", 34},   {"Timbre.Serialize1104", 19},
        {"Timbre2.Serialize3067", 28},  {"Timbre2.Serialize3057", 26},  {"Timbre2.Serialize3046", 26},
        {"Timbre2.Serialize1320", 12},  {"Timbre2.Serialize1206", 20},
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
        {"Fingering.Serialize3026", 19}, {"Fingering.Serialize1345", 15}, {"Fingering.Serialize1320", 14},
        {"Fingering.Serialize1303", 30}, {"Fingering.Serialize1291", 54}, {"Fingering.Serialize1281", 48},
        {"Fingering.Serialize1279", 24}, {"Fingering.Serialize1275", 24},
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
    // An unknown name gets 0, the same answer as a group that reads nothing. No entry in the table
    // is 0, so a 0 for a loader that does read data means its name is missing or spelled
    // differently. The sizes count an empty text as its one length byte, so they don't fit a
    // section that holds real text.
    const auto it = sizes.find(loader);
    return it == sizes.end() ? 0 : it->second;
}

// Every version string of the set's layouts a preset writer wrote, 3.073
// down to 2.000, newest first.
inline std::vector<std::string> SetVersions()
{
    // Gives 177 strings: 63 from 3.073 to 3.010, 10 from 3.09 to 3.00 and 104 from 2.104 to 2.000.
    // That is the number IsAcceptedSetVersion takes in RuleSmithVersionTest.cpp, so a change to
    // the accepted versions has to be made here too. The order is by the number after the point,
    // not by text, so 3.010 comes right before 3.09.
    std::vector<std::string> out;
    // The longest string has 5 characters, such as 3.073, and its closing zero makes 6, so 8 bytes
    // are enough.
    char v[8];
    // The comma expression first prints into v and then yields v, from which push_back makes a
    // string of its own; the buffer can therefore be used again in the next round. 31 is left out
    // because 3.031 is not an accepted version.
    for (int minor = 73; minor >= 10; --minor)
        if (minor != 31)
            out.push_back((std::snprintf(v, sizeof v, "3.%03d", minor), v));
    // Below 10 the strings have two digits after the point, 3.09 down to 3.00. With "%03d" this
    // loop would end in 3.000, which the version check refuses.
    for (int minor = 9; minor >= 0; --minor)
        out.push_back((std::snprintf(v, sizeof v, "3.%02d", minor), v));
    // Version 2 has three digits all the way down, so its last string is 2.000 and not 2.00; 2.064
    // is left out like 3.031.
    for (int minor = 104; minor >= 0; --minor)
        if (minor != 64)
            out.push_back((std::snprintf(v, sizeof v, "2.%03d", minor), v));
    return out;
}

// Every version-1 string read, 1.380 down to 1.100, newest first.
inline std::vector<std::string> Ver1Versions()
{
    // Gives 197 strings, 181 from the first loop and 16 from the second. IsAcceptedVer1 takes 201,
    // as it also accepts 1.000 to 1.003, which are not listed here.
    std::vector<std::string> out;
    char v[8];
    // Two loops, because nothing from 1.116 to 1.199 is accepted; one loop from 380 to 100 would
    // add those 84 strings.
    for (int minor = 380; minor >= 200; --minor)
        out.push_back((std::snprintf(v, sizeof v, "1.%03d", minor), v));
    // 1.115 follows 1.200 directly, which keeps the newest-first order across the gap.
    for (int minor = 115; minor >= 100; --minor)
        out.push_back((std::snprintf(v, sizeof v, "1.%03d", minor), v));
    return out;
}

// Returns the bytes of one file in the order version, category, voiceKind, zeros. An empty
// optional writes nothing at all, so what follows moves up: with no category, voiceKind stands
// right after the version. A sectionBytes of 0 gives a file that ends with its header, and a count
// smaller than the sections need gives one that ends inside a section. For a file whose only
// section is that of "Pedal.Serialize2070" the count is 37.
inline std::vector<uint8_t> File(const std::string& version, std::optional<int32_t> category,
                                 std::optional<int32_t> voiceKind, size_t sectionBytes)
{
    Archive out;
    out.WriteString(version);
    // Tests whether a value is present and not whether it is zero, so a category of 0 is written
    // too.
    if (category)
        out << *category;
    if (voiceKind)
        out << *voiceKind;
    // The cast matters: a plain 0 is an int, like the header values, and would not go out as a
    // single byte. With it, a count of 110 adds 110 bytes.
    for (size_t i = 0; i < sectionBytes; ++i)
        out << uint8_t(0);
    return out.takeBytes();
}

} // namespace PresetFiles
