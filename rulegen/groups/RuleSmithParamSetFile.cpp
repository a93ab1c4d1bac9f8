// The preset file: storing the current layout, and reading every version
// that a preset writer ever wrote. Which groups a version holds, in which
// order, and which loader reads each group are the tables below; the code
// walks them.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "platform/Archive.h"
#include "platform/FileAccess.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <array>
#include <type_traits>

namespace {

using RuleSmithVersion::Key;

// The parts of a preset file. The Choking group's old slide part is read
// apart from its main part in files older than 2.022.
enum Slot : uint8_t {
    // The values index kSlots, so the rows there must follow this order; the order of reading
    // comes from the kOrder tables, not from here.
    kCommon,
    kVelocity,
    kTiming,
    kHammering,
    kChoking,
    // Has no group of its own: its loaders write into the Choking group, like those of kChoking.
    kChokingSlide,
    kVibrato,
    kTimbre,
    kStroke,
    kTimbre2,
    kFreeSet,
    kFingering,
    kTempo,
    kPedal,
    kStrings,
    kFreeSet2,
    kBrass,
    kLumo,
    // Sizes kSlots. A new slot goes above it, with a row at the same place in that table; a
    // forgotten row would still compile, shift the later rows and leave the last one empty.
    kSlotCount
};

using GroupLoader = void (*)(CRuleSmithGroups&, Archive&, int);

// Calls a group's loader; the oldest loaders of some groups also take the
// number the user was asked for.
template <auto Member, auto Loader>
void Load(CRuleSmithGroups& groups, Archive& ar, int number)
{
    // Member and Loader are template arguments, so each pair yields a plain function of type
    // GroupLoader, which the run tables can store although the loaders belong to different
    // classes.
    auto& group = groups.*Member;
    // Decided at compile time from the loader's signature: a loader that accepts (Archive&, int)
    // gets the number, for the others it is dropped.
    if constexpr (std::is_invocable_v<decltype(Loader), decltype(group), Archive&, int>)
        (group.*Loader)(ar, number);
    else
        (group.*Loader)(ar);
}

// Files of versions first to last hold the group in the layout its loader reads.
struct LoaderRun {
    int first;
    int last;
    GroupLoader load;
    const char* name;
};

using Class_common = CRuleSmithDataCommon;
using Class_velocity = CRuleSmithDataVelocity;
using Class_timing = CRuleSmithDataTiming;
using Class_hammering = CRuleSmithDataHammering;
using Class_choking = CRuleSmithDataChoking;
using Class_vibrato = CRuleSmithDataVibrato;
using Class_timbre = CRuleSmithDataTimbre;
using Class_stroke = CRuleSmithDataStroke;
using Class_timbre2 = CRuleSmithDataTimbre2;
using Class_freeSet = CRuleSmithDataFreeSet;
using Class_fingering = CRuleSmithDataFingering;
using Class_tempo = CRuleSmithDataTempo;
using Class_pedal = CRuleSmithDataPedal;
using Class_strings = CRuleSmithDataStrings;
using Class_freeSet2 = CRuleSmithDataFreeSet;
using Class_brass = CRuleSmithDataBrass;
using Class_lumo = CRuleSmithDataLumo;

// Pastes the group name onto m_ and Class_, which is why the groups have Class_ aliases above:
// velocity becomes CRuleSmithGroups::m_velocity and Class_velocity. The two free texts need an
// alias each although they share one class. #loader keeps the loader's name for the trace.
#define RUN(first, last, group, loader) \
    {Key(first), Key(last), &Load<&CRuleSmithGroups::m_##group, &Class_##group::loader>, #loader}

// The loader of each group by file version, versions 1.100 to 3.073.
const LoaderRun kCommonRuns[] = {
    RUN("3.056", "3.073", common, Serialize3056),
    RUN("2.008", "3.055", common, Serialize2008),
    RUN("2.004", "2.007", common, Serialize2004),
    RUN("2.000", "2.003", common, Serialize1366),
    RUN("1.366", "1.380", common, Serialize1366),
    RUN("1.348", "1.365", common, Serialize1348),
    RUN("1.322", "1.347", common, Serialize1322),
    RUN("1.320", "1.321", common, Serialize1320),
};
// The ranges rely on Key taking the digits after the point as a whole number. The row from 3.04 to
// 3.013 covers 4 to 13, so 3.04 is older than 3.013 and 3.05 falls between them. LoadGroup takes
// the first row that fits, so if two rows overlapped the upper one would win.
const LoaderRun kVelocityRuns[] = {
    RUN("3.047", "3.073", velocity, Serialize3047),
    RUN("3.022", "3.046", velocity, Serialize3022),
    RUN("3.017", "3.021", velocity, Serialize3017),
    RUN("3.015", "3.016", velocity, Serialize3015),
    RUN("3.014", "3.014", velocity, Serialize3014),
    RUN("3.04", "3.013", velocity, Serialize304),
    RUN("3.02", "3.03", velocity, Serialize302),
    RUN("2.089", "3.01", velocity, Serialize2089),
    RUN("2.084", "2.088", velocity, Serialize2084),
    RUN("2.083", "2.083", velocity, Serialize2083),
    RUN("2.052", "2.082", velocity, Serialize2052),
    RUN("2.049", "2.051", velocity, Serialize2049),
    RUN("2.048", "2.048", velocity, Serialize2048),
    RUN("2.034", "2.047", velocity, Serialize2034),
    RUN("2.029", "2.033", velocity, Serialize2029),
    RUN("2.022", "2.028", velocity, Serialize2022),
    RUN("2.021", "2.021", velocity, Serialize2021),
    RUN("2.020", "2.020", velocity, Serialize2020),
    RUN("2.019", "2.019", velocity, Serialize2019),
    RUN("2.011", "2.018", velocity, Serialize2011),
    RUN("2.010", "2.010", velocity, Serialize2010),
    RUN("2.005", "2.009", velocity, Serialize2005),
    RUN("2.000", "2.004", velocity, Serialize1377),
    RUN("1.377", "1.380", velocity, Serialize1377),
    RUN("1.372", "1.376", velocity, Serialize1372),
    RUN("1.363", "1.371", velocity, Serialize1363),
    RUN("1.362", "1.362", velocity, Serialize1362),
    RUN("1.320", "1.361", velocity, Serialize1320),
    RUN("1.318", "1.319", velocity, Serialize1318),
    RUN("1.313", "1.317", velocity, Serialize1313),
    RUN("1.295", "1.312", velocity, Serialize1295),
    RUN("1.290", "1.294", velocity, Serialize1290),
    RUN("1.289", "1.289", velocity, Serialize1289),
    RUN("1.288", "1.288", velocity, Serialize1288),
    RUN("1.285", "1.287", velocity, Serialize1285),
    RUN("1.278", "1.284", velocity, Serialize1278),
    RUN("1.223", "1.277", velocity, Serialize1223),
    RUN("1.215", "1.222", velocity, Serialize1215),
    RUN("1.200", "1.214", velocity, Serialize1200),
    RUN("1.102", "1.115", velocity, Serialize1102),
    RUN("1.101", "1.101", velocity, Serialize1101),
    RUN("1.100", "1.100", velocity, Serialize1100),
};
// Digit counts matter here: 3.04 is minor version 4 and goes to Serialize304, while 3.040 is 40
// and has a row of its own above it.
const LoaderRun kTimingRuns[] = {
    RUN("3.041", "3.073", timing, Serialize3041),
    RUN("3.040", "3.040", timing, Serialize3040),
    RUN("3.04", "3.039", timing, Serialize304),
    RUN("3.02", "3.03", timing, Serialize302),
    RUN("2.089", "3.01", timing, Serialize2089),
    RUN("2.084", "2.088", timing, Serialize2084),
    RUN("2.078", "2.083", timing, Serialize2078),
    RUN("2.066", "2.077", timing, Serialize2066),
    RUN("2.060", "2.065", timing, Serialize2060),
    RUN("2.045", "2.059", timing, Serialize2045),
    RUN("2.027", "2.044", timing, Serialize2027),
    RUN("2.020", "2.026", timing, Serialize2020),
    RUN("2.014", "2.019", timing, Serialize2014),
    RUN("2.013", "2.013", timing, Serialize2013),
    RUN("2.000", "2.012", timing, Serialize1363),
    RUN("1.363", "1.380", timing, Serialize1363),
    RUN("1.320", "1.362", timing, Serialize1320),
    RUN("1.293", "1.319", timing, Serialize1293),
    RUN("1.252", "1.292", timing, Serialize1252),
    RUN("1.232", "1.251", timing, Serialize1232),
    RUN("1.221", "1.231", timing, Serialize1221),
    RUN("1.200", "1.220", timing, Serialize1200),
    RUN("1.101", "1.115", timing, Serialize1101),
    RUN("1.100", "1.100", timing, Serialize1100),
};
// A layout that outlived version 1 has two rows with one loader: Serialize1363 reads 1.363 to
// 1.380 and again 2.000 to 3.01. A change to that loader affects both ranges.
const LoaderRun kHammeringRuns[] = {
    RUN("3.067", "3.073", hammering, Serialize3067),
    RUN("3.041", "3.066", hammering, Serialize3041),
    RUN("3.04", "3.040", hammering, Serialize304),
    RUN("3.03", "3.03", hammering, Serialize303),
    RUN("3.02", "3.02", hammering, Serialize302),
    RUN("2.000", "3.01", hammering, Serialize1363),
    RUN("1.363", "1.380", hammering, Serialize1363),
    RUN("1.346", "1.362", hammering, Serialize1346),
    RUN("1.327", "1.345", hammering, Serialize1327),
    RUN("1.320", "1.326", hammering, Serialize1320),
    RUN("1.245", "1.319", hammering, Serialize1245),
    RUN("1.200", "1.244", hammering, Serialize1200),
    RUN("1.100", "1.115", hammering, Serialize1100),
};
// The row from 2.022 begins where the separate slide part ends; older files have this group read
// in two goes, here and through kChokingSlideRuns.
const LoaderRun kChokingRuns[] = {
    RUN("3.017", "3.073", choking, Serialize3017),
    RUN("3.04", "3.016", choking, Serialize304),
    RUN("3.02", "3.03", choking, Serialize302),
    RUN("2.046", "3.01", choking, Serialize2046),
    RUN("2.032", "2.045", choking, Serialize2032),
    RUN("2.030", "2.031", choking, Serialize2030),
    RUN("2.022", "2.029", choking, Serialize2022),
    RUN("2.020", "2.021", choking, Serialize2020),
    RUN("2.009", "2.019", choking, Serialize2009),
    RUN("2.000", "2.008", choking, Serialize1349),
    RUN("1.349", "1.380", choking, Serialize1349),
    RUN("1.348", "1.348", choking, Serialize1348),
    RUN("1.346", "1.347", choking, Serialize1346),
    RUN("1.341", "1.345", choking, Serialize1341),
    RUN("1.329", "1.340", choking, Serialize1329),
    RUN("1.320", "1.328", choking, Serialize1320),
    RUN("1.284", "1.319", choking, Serialize1284),
    RUN("1.283", "1.283", choking, Serialize1283),
    RUN("1.266", "1.282", choking, Serialize1266),
    RUN("1.241", "1.265", choking, Serialize1241),
    RUN("1.237", "1.240", choking, Serialize1237),
    RUN("1.212", "1.236", choking, Serialize1212),
    RUN("1.207", "1.211", choking, Serialize1207),
    RUN("1.200", "1.206", choking, Serialize1200),
    RUN("1.102", "1.115", choking, Serialize1102),
    RUN("1.100", "1.101", choking, Serialize1100),
};
// These loaders fill the same Choking object as kChokingRuns, after its main part has been read.
// The table ends at 2.021, the last version whose order names kChokingSlide.
const LoaderRun kChokingSlideRuns[] = {
    RUN("2.020", "2.021", choking, SerializeSlide2020),
    RUN("2.000", "2.019", choking, SerializeSlide1350),
    RUN("1.350", "1.380", choking, SerializeSlide1350),
    RUN("1.320", "1.349", choking, SerializeSlide1320),
    RUN("1.237", "1.319", choking, SerializeSlide1237),
    RUN("1.236", "1.236", choking, SerializeSlide1236),
    RUN("1.209", "1.235", choking, SerializeSlide1209),
    RUN("1.200", "1.208", choking, SerializeSlide1200),
    RUN("1.100", "1.115", choking, SerializeSlide1100),
};
const LoaderRun kVibratoRuns[] = {
    RUN("3.09", "3.073", vibrato, Serialize309),
    RUN("3.07", "3.08", vibrato, Serialize307),
    RUN("3.04", "3.06", vibrato, Serialize304),
    RUN("3.03", "3.03", vibrato, Serialize303),
    RUN("2.084", "3.02", vibrato, Serialize2084),
    RUN("2.067", "2.083", vibrato, Serialize2067),
    RUN("2.022", "2.066", vibrato, Serialize2022),
    RUN("2.020", "2.021", vibrato, Serialize2020),
    RUN("2.000", "2.019", vibrato, Serialize1376),
    RUN("1.376", "1.380", vibrato, Serialize1376),
    RUN("1.347", "1.375", vibrato, Serialize1347),
    RUN("1.342", "1.346", vibrato, Serialize1342),
    RUN("1.338", "1.341", vibrato, Serialize1338),
    RUN("1.335", "1.337", vibrato, Serialize1335),
    RUN("1.320", "1.334", vibrato, Serialize1320),
    RUN("1.274", "1.319", vibrato, Serialize1274),
    RUN("1.262", "1.273", vibrato, Serialize1262),
    RUN("1.258", "1.261", vibrato, Serialize1258),
    RUN("1.228", "1.257", vibrato, Serialize1228),
    RUN("1.217", "1.227", vibrato, Serialize1217),
    RUN("1.200", "1.216", vibrato, Serialize1200),
    RUN("1.115", "1.115", vibrato, Serialize1115),
    RUN("1.113", "1.114", vibrato, Serialize1113),
    RUN("1.112", "1.112", vibrato, Serialize1112),
    RUN("1.109", "1.111", vibrato, Serialize1109),
    RUN("1.106", "1.108", vibrato, Serialize1106),
    RUN("1.100", "1.105", vibrato, Serialize1100),
};
// Begins at 1.104, the version from which kVer1Shapes counts a seventh group. No conversion step
// stands in for Timbre in older files, so a load leaves the group as it was.
const LoaderRun kTimbreRuns[] = {
    RUN("3.072", "3.073", timbre, Serialize3072),
    RUN("3.071", "3.071", timbre, Serialize3071),
    RUN("3.064", "3.070", timbre, Serialize3064),
    RUN("3.063", "3.063", timbre, Serialize3063),
    RUN("3.062", "3.062", timbre, Serialize3062),
    RUN("3.061", "3.061", timbre, Serialize3061),
    RUN("3.059", "3.060", timbre, Serialize3059),
    RUN("3.053", "3.058", timbre, Serialize3053),
    RUN("3.048", "3.052", timbre, Serialize3048),
    RUN("3.046", "3.047", timbre, Serialize3046),
    RUN("3.045", "3.045", timbre, Serialize3045),
    RUN("3.038", "3.044", timbre, Serialize3038),
    RUN("3.037", "3.037", timbre, Serialize3037),
    RUN("3.035", "3.036", timbre, Serialize3035),
    RUN("3.019", "3.034", timbre, Serialize3019),
    RUN("3.016", "3.018", timbre, Serialize3016),
    RUN("3.03", "3.015", timbre, Serialize303),
    RUN("3.01", "3.02", timbre, Serialize301),
    RUN("2.000", "3.00", timbre, Serialize1200),
    RUN("1.200", "1.380", timbre, Serialize1200),
    RUN("1.105", "1.115", timbre, Serialize1105),
    RUN("1.104", "1.104", timbre, Serialize1104),
};
// Begins at 1.201, where files gain an eighth group. Up to 1.200 the step DataConv1201 calls the
// group's Serialize1100 instead, after the groups the file holds. Neighbouring versions can
// differ: 3.035 and 3.036 use different loaders.
const LoaderRun kStrokeRuns[] = {
    RUN("3.073", "3.073", stroke, Serialize3073),
    RUN("3.071", "3.072", stroke, Serialize3071),
    RUN("3.061", "3.070", stroke, Serialize3061),
    RUN("3.060", "3.060", stroke, Serialize3060),
    RUN("3.048", "3.059", stroke, Serialize3048),
    RUN("3.046", "3.047", stroke, Serialize3046),
    RUN("3.041", "3.045", stroke, Serialize3041),
    RUN("3.039", "3.040", stroke, Serialize3039),
    RUN("3.036", "3.038", stroke, Serialize3036),
    RUN("3.035", "3.035", stroke, Serialize3035),
    RUN("3.034", "3.034", stroke, Serialize3034),
    RUN("3.033", "3.033", stroke, Serialize3033),
    RUN("3.032", "3.032", stroke, Serialize3032),
    RUN("3.030", "3.030", stroke, Serialize3030),
    RUN("3.029", "3.029", stroke, Serialize3029),
    RUN("3.028", "3.028", stroke, Serialize3028),
    RUN("3.023", "3.027", stroke, Serialize3023),
    RUN("3.021", "3.022", stroke, Serialize3021),
    RUN("3.020", "3.020", stroke, Serialize3020),
    RUN("3.018", "3.019", stroke, Serialize3018),
    RUN("3.013", "3.017", stroke, Serialize3013),
    RUN("3.012", "3.012", stroke, Serialize3012),
    RUN("3.011", "3.011", stroke, Serialize3011),
    RUN("3.010", "3.010", stroke, Serialize3010),
    RUN("3.08", "3.09", stroke, Serialize308),
    RUN("3.06", "3.07", stroke, Serialize306),
    RUN("3.05", "3.05", stroke, Serialize305),
    RUN("3.04", "3.04", stroke, Serialize304),
    RUN("2.104", "3.03", stroke, Serialize2104),
    RUN("2.089", "2.103", stroke, Serialize2089),
    RUN("2.084", "2.088", stroke, Serialize2084),
    RUN("2.051", "2.083", stroke, Serialize2051),
    RUN("2.046", "2.050", stroke, Serialize2046),
    RUN("2.043", "2.045", stroke, Serialize2043),
    RUN("2.041", "2.042", stroke, Serialize2041),
    RUN("2.022", "2.040", stroke, Serialize2022),
    RUN("2.020", "2.021", stroke, Serialize2020),
    RUN("2.018", "2.019", stroke, Serialize2018),
    RUN("2.000", "2.017", stroke, Serialize1379),
    RUN("1.379", "1.380", stroke, Serialize1379),
    RUN("1.378", "1.378", stroke, Serialize1378),
    RUN("1.374", "1.377", stroke, Serialize1374),
    RUN("1.364", "1.373", stroke, Serialize1364),
    RUN("1.357", "1.363", stroke, Serialize1357),
    RUN("1.344", "1.356", stroke, Serialize1344),
    RUN("1.328", "1.343", stroke, Serialize1328),
    RUN("1.327", "1.327", stroke, Serialize1327),
    RUN("1.324", "1.326", stroke, Serialize1324),
    RUN("1.320", "1.323", stroke, Serialize1320),
    RUN("1.312", "1.319", stroke, Serialize1312),
    RUN("1.310", "1.311", stroke, Serialize1310),
    RUN("1.306", "1.309", stroke, Serialize1306),
    RUN("1.304", "1.305", stroke, Serialize1304),
    RUN("1.302", "1.303", stroke, Serialize1302),
    RUN("1.301", "1.301", stroke, Serialize1301),
    RUN("1.297", "1.300", stroke, Serialize1297),
    RUN("1.296", "1.296", stroke, Serialize1296),
    RUN("1.273", "1.295", stroke, Serialize1273),
    RUN("1.269", "1.272", stroke, Serialize1269),
    RUN("1.266", "1.268", stroke, Serialize1266),
    RUN("1.263", "1.265", stroke, Serialize1263),
    RUN("1.260", "1.262", stroke, Serialize1260),
    RUN("1.259", "1.259", stroke, Serialize1259),
    RUN("1.257", "1.258", stroke, Serialize1257),
    RUN("1.244", "1.256", stroke, Serialize1244),
    RUN("1.234", "1.243", stroke, Serialize1234),
    RUN("1.227", "1.233", stroke, Serialize1227),
    RUN("1.225", "1.226", stroke, Serialize1225),
    RUN("1.219", "1.224", stroke, Serialize1219),
    RUN("1.213", "1.218", stroke, Serialize1213),
    RUN("1.206", "1.212", stroke, Serialize1206),
    RUN("1.201", "1.205", stroke, Serialize1201),
};
// Begins at 1.206, where kVer1Shapes goes from 8 to 9 groups; DataConv1206 takes care of the group
// for older files.
const LoaderRun kTimbre2Runs[] = {
    RUN("3.067", "3.073", timbre2, Serialize3067),
    RUN("3.057", "3.066", timbre2, Serialize3057),
    RUN("3.046", "3.056", timbre2, Serialize3046),
    RUN("2.000", "3.045", timbre2, Serialize1320),
    RUN("1.320", "1.380", timbre2, Serialize1320),
    RUN("1.206", "1.319", timbre2, Serialize1206),
};
// Begins at 1.251 with the tenth group of version-1 files; no conversion step stands in for it in
// older ones.
const LoaderRun kFreeSetRuns[] = {
    RUN("2.000", "3.073", freeSet, Serialize1253),
    RUN("1.253", "1.380", freeSet, Serialize1253),
    RUN("1.251", "1.252", freeSet, Serialize1251),
};
const LoaderRun kFingeringRuns[] = {
    RUN("3.026", "3.073", fingering, Serialize3026),
    RUN("2.000", "3.025", fingering, Serialize1345),
    RUN("1.345", "1.380", fingering, Serialize1345),
    RUN("1.320", "1.344", fingering, Serialize1320),
    RUN("1.303", "1.319", fingering, Serialize1303),
    RUN("1.291", "1.302", fingering, Serialize1291),
    RUN("1.281", "1.290", fingering, Serialize1281),
    RUN("1.279", "1.280", fingering, Serialize1279),
    RUN("1.275", "1.278", fingering, Serialize1275),
};
// Begins at 1.321, the first version with all 13 entries of kVer1Order; older files get the group
// through DataConv1321.
const LoaderRun kTempoRuns[] = {
    RUN("3.03", "3.073", tempo, Serialize303),
    RUN("2.020", "3.02", tempo, Serialize2020),
    RUN("2.001", "2.019", tempo, Serialize2001),
    RUN("2.000", "2.000", tempo, Serialize1321),
    RUN("1.321", "1.380", tempo, Serialize1321),
};
// Pedal and Strings both begin at 2.001, since kOrder7 for 2.000 stops at Tempo; DataConv2001
// handles the two groups for 2.000 and version 1.
const LoaderRun kPedalRuns[] = {
    RUN("2.070", "3.073", pedal, Serialize2070),
    RUN("2.001", "2.069", pedal, Serialize2001),
};
// A new layout goes in as a new top row, after the present top row has been closed at the version
// before it; the rows for 3.065 to 3.069 show this, one version each.
const LoaderRun kStringsRuns[] = {
    RUN("3.070", "3.073", strings, Serialize3070),
    RUN("3.069", "3.069", strings, Serialize3069),
    RUN("3.068", "3.068", strings, Serialize3068),
    RUN("3.067", "3.067", strings, Serialize3067),
    RUN("3.066", "3.066", strings, Serialize3066),
    RUN("3.065", "3.065", strings, Serialize3065),
    RUN("3.058", "3.064", strings, Serialize3058),
    RUN("3.057", "3.057", strings, Serialize3057),
    RUN("3.054", "3.056", strings, Serialize3054),
    RUN("3.053", "3.053", strings, Serialize3053),
    RUN("3.050", "3.052", strings, Serialize3050),
    RUN("3.049", "3.049", strings, Serialize3049),
    RUN("3.03", "3.048", strings, Serialize303),
    RUN("2.001", "3.02", strings, Serialize2001),
};
const LoaderRun kFreeSet2Runs[] = {
    RUN("2.047", "3.073", freeSet2, Serialize1253),
};
// Begins at 2.065, where kOrder3 adds Brass to the end of the file.
const LoaderRun kBrassRuns[] = {
    RUN("3.068", "3.073", brass, Serialize3068),
    RUN("3.058", "3.067", brass, Serialize3058),
    RUN("3.057", "3.057", brass, Serialize3057),
    RUN("3.055", "3.056", brass, Serialize3055),
    RUN("3.052", "3.054", brass, Serialize3052),
    RUN("3.051", "3.051", brass, Serialize3051),
    RUN("3.049", "3.050", brass, Serialize3049),
    RUN("2.065", "3.048", brass, Serialize2065),
};
// Begins at 3.01: a 3.00 file uses kOrder2, which stops at Brass, so the layer table is not read
// for it.
const LoaderRun kLumoRuns[] = {
    RUN("3.069", "3.073", lumo, Serialize3069),
    RUN("3.048", "3.068", lumo, Serialize3048),
    RUN("3.046", "3.047", lumo, Serialize3046),
    RUN("3.044", "3.045", lumo, Serialize3044),
    RUN("3.043", "3.043", lumo, Serialize3043),
    RUN("3.042", "3.042", lumo, Serialize3042),
    RUN("3.027", "3.041", lumo, Serialize3027),
    RUN("3.026", "3.026", lumo, Serialize3026),
    RUN("3.025", "3.025", lumo, Serialize3025),
    RUN("3.024", "3.024", lumo, Serialize3024),
    RUN("3.023", "3.023", lumo, Serialize3023),
    RUN("3.022", "3.022", lumo, Serialize3022),
    RUN("3.016", "3.021", lumo, Serialize3016),
    RUN("3.013", "3.015", lumo, Serialize3013),
    RUN("3.01", "3.012", lumo, Serialize301),
};

#undef RUN

struct SlotInfo {
    // Serves twice: in front of the loader name in the trace, as in Velocity.Serialize3047, and as
    // the part named when a damaged file is reported.
    const char* name;
    std::span<const LoaderRun> runs;
};

// Indexed by Slot, so row 5 must be ChokingSlide and row 16 Brass; a row out of place would read a
// group's bytes with another group's loader.
const SlotInfo kSlots[kSlotCount] = {
    {"Common", kCommonRuns},
    {"Velocity", kVelocityRuns},
    {"Timing", kTimingRuns},
    {"Hammering", kHammeringRuns},
    {"Choking", kChokingRuns},
    {"ChokingSlide", kChokingSlideRuns},
    {"Vibrato", kVibratoRuns},
    {"Timbre", kTimbreRuns},
    {"Stroke", kStrokeRuns},
    {"Timbre2", kTimbre2Runs},
    {"FreeSet", kFreeSetRuns},
    {"Fingering", kFingeringRuns},
    {"Tempo", kTempoRuns},
    {"Pedal", kPedalRuns},
    {"Strings", kStringsRuns},
    {"FreeSet2", kFreeSet2Runs},
    {"Brass", kBrassRuns},
    {"Lumo", kLumoRuns},
};

// The orders of the groups in files of versions 2.000 to 3.073.
constexpr Slot kOrder1[] = {kCommon, kVelocity, kTiming, kHammering, kChoking, kVibrato, kTimbre, kStroke, kTimbre2,
                            kFreeSet, kFingering, kTempo, kPedal, kStrings, kFreeSet2, kBrass, kLumo};
constexpr Slot kOrder2[] = {kCommon, kVelocity, kTiming, kHammering, kChoking, kVibrato, kTimbre, kStroke, kTimbre2,
                            kFreeSet, kFingering, kTempo, kPedal, kStrings, kFreeSet2, kBrass};
// In files of 2.101 and older the Common group stands after Fingering instead of first, so
// Velocity to Fingering are read before Common holds the file's values.
constexpr Slot kOrder3[] = {kVelocity, kTiming, kHammering, kChoking, kVibrato, kTimbre, kStroke, kTimbre2,
                            kFreeSet, kFingering, kCommon, kTempo, kPedal, kStrings, kFreeSet2, kBrass};
constexpr Slot kOrder4[] = {kVelocity, kTiming, kHammering, kChoking, kVibrato, kTimbre, kStroke, kTimbre2,
                            kFreeSet, kFingering, kCommon, kTempo, kPedal, kStrings, kFreeSet2};
// The older orders leave out groups that were not yet written: this one, for 2.022 to 2.046, has
// neither Brass nor FreeSet2.
constexpr Slot kOrder5[] = {kVelocity, kTiming, kHammering, kChoking, kVibrato, kTimbre, kStroke, kTimbre2,
                            kFreeSet, kFingering, kCommon, kTempo, kPedal, kStrings};
// As kOrder5, with the slide part of Choking after Vibrato, two places behind its main part.
constexpr Slot kOrder6[] = {kVelocity, kTiming, kHammering, kChoking, kVibrato, kChokingSlide, kTimbre, kStroke,
                            kTimbre2, kFreeSet, kFingering, kCommon, kTempo, kPedal, kStrings};
constexpr Slot kOrder7[] = {kVelocity, kTiming, kHammering, kChoking, kVibrato, kChokingSlide, kTimbre, kStroke,
                            kTimbre2, kFreeSet, kFingering, kCommon, kTempo};

// IfVupDlg follows the set's m_bVupDlg, while Always shows the notice whatever that flag says.
enum class NoticeWhen : uint8_t { Never, IfVupDlg, Always };
// What follows the reading of the groups. The steps nest: Ham2046Then300 and DataConv2001 both end
// in DataConv300, which in turn ends in DataConv3050.
enum class AfterGroups : uint8_t { Nothing, DataConv3050, DataConv300, Ham2046Then300, DataConv2001 };

// Files of versions 2.000 to 3.073, by runs of versions of one shape.
struct SetShape {
    int first;
    int last;
    NoticeWhen notice;
    // Whether a second int32 follows the category. The rows without it all lead to DataConv300,
    // which sets the voice kind to 0.
    bool voiceKind;
    std::span<const Slot> order;
    AfterGroups after;
};

const SetShape kSetShapes[] = {
    {Key("3.073"), Key("3.073"), NoticeWhen::Never, true, kOrder1, AfterGroups::Nothing},
    {Key("3.050"), Key("3.072"), NoticeWhen::IfVupDlg, true, kOrder1, AfterGroups::Nothing},
    {Key("3.01"), Key("3.049"), NoticeWhen::IfVupDlg, true, kOrder1, AfterGroups::DataConv3050},
    {Key("3.00"), Key("3.00"), NoticeWhen::IfVupDlg, true, kOrder2, AfterGroups::DataConv3050},
    {Key("2.104"), Key("2.104"), NoticeWhen::IfVupDlg, false, kOrder2, AfterGroups::DataConv300},
    {Key("2.102"), Key("2.103"), NoticeWhen::Always, false, kOrder2, AfterGroups::DataConv300},
    {Key("2.065"), Key("2.101"), NoticeWhen::Always, false, kOrder3, AfterGroups::DataConv300},
    {Key("2.047"), Key("2.063"), NoticeWhen::Always, false, kOrder4, AfterGroups::DataConv300},
    {Key("2.046"), Key("2.046"), NoticeWhen::Always, false, kOrder5, AfterGroups::DataConv300},
    {Key("2.022"), Key("2.045"), NoticeWhen::Always, false, kOrder5, AfterGroups::Ham2046Then300},
    {Key("2.001"), Key("2.021"), NoticeWhen::Always, false, kOrder6, AfterGroups::Ham2046Then300},
    {Key("2.000"), Key("2.000"), NoticeWhen::Always, false, kOrder7, AfterGroups::DataConv2001},
};

// Version-1 files hold the first groups of this list, the Choking group in two places.
constexpr Slot kVer1Order[] = {kVelocity, kTiming,  kHammering, kChoking,  kVibrato,   kChokingSlide, kTimbre,
                               kStroke,   kTimbre2, kFreeSet,   kFingering, kCommon, kTempo};

enum class Request : uint8_t { None, GroupTime, Tempo, Refuse };
// Names the point at which a file enters the chain of DataConv steps; the later steps follow by
// themselves.
enum class Ver1Step : uint8_t { None, DataConv1201, DataConv1206, DataConv1320, DataConv1321, DataConv2001 };

struct Ver1Shape {
    int first;
    int last;
    Request request;
    int groups;            // how many of kVer1Order the files hold
    bool commonOld;        // the Common group's no-data loader after the sixth group
    std::array<int, 4> off;  // rule sets switched off after the groups, 0 ends the list
    Ver1Step step;
};

const Ver1Shape kVer1Shapes[] = {
    {Key("1.321"), Key("1.380"), Request::None, 13, false, {}, Ver1Step::DataConv2001},
    {Key("1.320"), Key("1.320"), Request::None, 12, false, {}, Ver1Step::DataConv1321},
    {Key("1.275"), Key("1.319"), Request::None, 11, false, {}, Ver1Step::DataConv1320},
    {Key("1.251"), Key("1.274"), Request::None, 10, false, {}, Ver1Step::DataConv1320},
    {Key("1.206"), Key("1.250"), Request::None, 9, false, {}, Ver1Step::DataConv1320},
    {Key("1.201"), Key("1.205"), Request::GroupTime, 8, false, {122}, Ver1Step::DataConv1206},
    {Key("1.115"), Key("1.200"), Request::None, 7, false, {145, 122}, Ver1Step::DataConv1201},
    {Key("1.104"), Key("1.114"), Request::Tempo, 7, false, {145, 122}, Ver1Step::DataConv1201},
    {Key("1.102"), Key("1.103"), Request::Tempo, 6, false, {110, 111, 145, 122}, Ver1Step::DataConv1201},
    {Key("1.101"), Key("1.101"), Request::Tempo, 6, true, {110, 111, 145, 122}, Ver1Step::DataConv1201},
    {Key("1.100"), Key("1.100"), Request::Tempo, 6, false, {110, 111, 145, 122}, Ver1Step::DataConv1201},
    {Key("1.000"), Key("1.003"), Request::Refuse, 0, false, {}, Ver1Step::None},
};

// Callers name the row type, because the compiler cannot deduce the span's element type from a
// plain array. A key between two rows, such as that of 2.064, gives null, and both callers answer
// 0 to that.
template <class Shape>
const Shape* ShapeOf(std::span<const Shape> shapes, int key)
{
    for (const Shape& shape : shapes)
        if (key >= shape.first && key <= shape.last)
            return &shape;
    return nullptr;
}

} // namespace

void CRuleSmithParamSet::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        // The result is dropped, so a refused version shows only in the notices here; Load is the
        // method that turns it into an error.
        LoadArchive(ar);
        return;
    }
    // The version string must come first, since a load chooses the layout of all that follows from
    // it.
    ar.WriteString(RuleSmithVersion::kCurrent);
    ar << static_cast<int32_t>(m_iCategory) << static_cast<int32_t>(m_iVoiceKind);
    CRuleSmithGroups& g = *m_pGroups;
    // Must match kOrder1 entry by entry, and each group's Serialize must write what the loader in
    // its 3.073 row reads. Slide, Init and Analysis are not in the file.
    CRuleSmithData* const groups[] = {&g.m_common,  &g.m_velocity,  &g.m_timing,  &g.m_hammering, &g.m_choking,
                                      &g.m_vibrato, &g.m_timbre,    &g.m_stroke,  &g.m_timbre2,   &g.m_freeSet,
                                      &g.m_fingering, &g.m_tempo,   &g.m_pedal,   &g.m_strings,   &g.m_freeSet2,
                                      &g.m_brass,   &g.m_lumo};
    for (CRuleSmithData* group : groups)
        group->Serialize(ar);
}

std::vector<uint8_t> CRuleSmithParamSet::Store()
{
    Archive ar;
    Serialize(ar);
    return ar.takeBytes();
}

int CRuleSmithParamSet::LoadArchive(Archive& ar)
{
    // Set before the read, so a file too short for its version string is reported as damaged in
    // the version part.
    m_pLoadSection = "version";
    m_strLoadVersion = ar.ReadString();
    const std::string& v = m_strLoadVersion;
    int result = 0;
    // The set versions are tried first; of the rest, a text beginning with "1." goes to
    // SerializeVer1, which checks it against its own list, and others are refused without reading
    // on.
    if (RuleSmithVersion::IsAcceptedSetVersion(v))
        result = LoadSetVersion(ar, v);
    else if (v.size() >= 2 && v.compare(0, 2, "1.") == 0)
        result = SerializeVer1(v, ar, RuleSmithVersion::kCurrent);
    else
        Notice("Input Error.ver." + v);
    if (result == 0)
        Notice("Input Error.");
    // Runs after all groups and conversion steps, and after a refusal too; in that case Load
    // throws the fresh groups away anyway.
    Recalculate();
    return result;
}

void CRuleSmithParamSet::Recalculate()
{
    Trace("Recalculate");
    Choking().CalcQedPrm();
    Stroke().CalcQedPrm();
    Timing().CalcQedPrm();
    Velocity().CalcQedPrm();
    Vibrato().CalcQedPrm();
}

// Finds the run that holds the key and calls its loader on the current groups. For a 3.020 file,
// kTimbre stops at the row 3.019 to 3.034 and kStroke at the row for 3.020 alone. Without a
// matching run nothing is read and nothing is reported, so a new version has to lie in a run of
// each group its order names.
void CRuleSmithParamSet::LoadGroup(int slot, Archive& ar, int key, int number)
{
    const SlotInfo& info = kSlots[slot];
    for (const LoaderRun& run : info.runs) {
        if (key < run.first || key > run.last)
            continue;
        // Set just before the loader runs, so an ArchiveError thrown in it is blamed on this
        // group.
        m_pLoadSection = info.name;
        if (m_pLoadTrace)
            Trace(std::string(info.name) + "." + run.name);
        run.load(*m_pGroups, ar, number);
        return;
    }
}

// Files of versions 2.000 to 3.073.
int CRuleSmithParamSet::LoadSetVersion(Archive& ar, const std::string& version)
{
    const int key = Key(version);
    const SetShape* shape = ShapeOf<SetShape>(kSetShapes, key);
    if (!shape)
        return 0;
    // Shown before anything more is read; the answer is not looked at, so the conversion goes on
    // regardless.
    if (shape->notice == NoticeWhen::Always || (shape->notice == NoticeWhen::IfVupDlg && m_bVupDlg))
        Notice("Convert [" + version + "] to [" + RuleSmithVersion::kCurrent + "]");
    if (!ar.IsLoading())
        return 1;
    m_pLoadSection = "header";
    int32_t value = 0;
    ar >> value;
    // Stored before the groups are read, because groups can ask their owner for the category and
    // DataConv3050 depends on it.
    m_iCategory = value;
    Trace("Category");
    // Where the field is absent, reading it would take the first four bytes of the first group.
    if (shape->voiceKind) {
        ar >> value;
        m_iVoiceKind = value;
        Trace("VoiceKind");
    }
    // These versions ask the user nothing, so 120, the number PromptNumber also falls back to,
    // goes to a loader that takes one.
    for (Slot slot : shape->order)
        LoadGroup(slot, ar, key, 120);
    switch (shape->after) {
    case AfterGroups::Nothing:
        break;
    case AfterGroups::DataConv3050:
        DataConv3050();
        break;
    case AfterGroups::DataConv300:
        DataConv300();
        break;
    case AfterGroups::Ham2046Then300:
        Trace("Hammering.DataConv2046");
        Hammering().DataConv2046();
        DataConv300();
        break;
    case AfterGroups::DataConv2001:
        // kOrder7 holds neither Pedal nor Strings, so 2.000 joins the chain that version-1 files
        // end in.
        DataConv2001(ar);
        break;
    }
    return 1;
}

int CRuleSmithParamSet::SerializeVer1(const std::string& version, Archive& ar, const char* current)
{
    // Old layouts are read only; a storing archive gets 0 and is left untouched.
    if (ar.IsStoring())
        return 0;
    int result = 0;
    // LoadArchive checks only the leading "1.", so numbers off the list are refused here, with a
    // notice that names the version.
    if (RuleSmithVersion::IsAcceptedVer1(version))
        result = LoadVer1Version(ar, version, current);
    else
        Notice("Input Error.ver." + version);
    if (result == 0)
        Notice("Input Error.");
    return result;
}

int CRuleSmithParamSet::LoadVer1Version(Archive& ar, const std::string& version, const char* current)
{
    const int key = Key(version);
    const Ver1Shape* shape = ShapeOf<Ver1Shape>(kVer1Shapes, key);
    if (!shape)
        return 0;
    int number = 120;
    const std::string convert = "Convert [" + version + "] to [" + current + "]";
    switch (shape->request) {
    case Request::Refuse:
        // Returns before any group is read; the 0 makes Load report the version as too old.
        Notice("This Version [" + version + "] is not supported.\nIt is too old.[" + version + "]を[" + current +
               "]に変換できません。");
        return 0;
    case Request::None:
        Notice(convert);
        break;
    case Request::GroupTime:
        // Cancel does not stop the load: PromptNumber then sets 120, which lies within 80 to 960,
        // and reading goes on with it.
        PromptNumber(convert + "\nPlease input Group-Time of CutAlt.", 5, 960, 80, number);
        break;
    case Request::Tempo:
        PromptNumber(convert + "\nPlease input standard tempo.", 5, 300, 10, number);
        break;
    }
    if (!ar.IsLoading())
        return 1;
    // Takes the first groups of kVer1Order. With 6, as for 1.103, the last one read is the slide
    // part of Choking; with 7 it is Timbre.
    for (int position = 0; position < shape->groups; ++position) {
        LoadGroup(kVer1Order[position], ar, key, number);
        if (position == 5 && shape->commonOld) {
            Trace("Common.SerializeOld");
            Common().SerializeOld(ar);
        }
    }
    // The array is filled up with zeros, so {122} ends at its second entry, while a row with four
    // sets ends with the array. Running after the loop keeps its loaders from switching the sets
    // on again.
    for (int setNo : shape->off) {
        if (setNo == 0)
            break;
        Trace("SetSetOn(" + std::to_string(setNo) + ",0)");
        SetSetOn(setNo, 0);
    }
    switch (shape->step) {
    case Ver1Step::None:
        break;
    case Ver1Step::DataConv1201:
        DataConv1201(ar);
        break;
    case Ver1Step::DataConv1206:
        DataConv1206(ar);
        break;
    case Ver1Step::DataConv1320:
        DataConv1320(ar);
        break;
    case Ver1Step::DataConv1321:
        DataConv1321(ar);
        break;
    case Ver1Step::DataConv2001:
        DataConv2001(ar);
        break;
    }
    return 1;
}

void CRuleSmithParamSet::DataConv300()
{
    Trace("DataConv300");
    // Files that come here have no voice-kind field, so the value is set rather than left at
    // whatever the set held.
    m_iVoiceKind = 0;
    DataConv3050();
}

// Before 3.050 every preset kept the guitar's filter envelope and release
// calibration on; other instruments take them off.
void CRuleSmithParamSet::DataConv3050()
{
    Trace("DataConv3050");
    // Category 0 keeps both sets as loaded; for 2, say, 122 and 272 go off.
    if (m_iCategory == 0)
        return;
    SetSetOn(122, 0);
    SetSetOn(272, 0);
}

// Start of a chain in which each step handles its own groups and calls the next: Stroke here, then
// Timbre2, Common, Tempo, and last Pedal and Strings. Entering later leaves the earlier groups as
// the file gave them. On a storing archive a step answers 1 and changes nothing.
int CRuleSmithParamSet::DataConv1201(Archive& ar)
{
    if (!ar.IsLoading())
        return 1;
    Trace("DataConv1201");
    Trace("Stroke.Serialize1100");
    Stroke().Serialize1100(ar);
    return DataConv1206(ar);
}

// Entry for 1.201 to 1.205, whose files already hold Stroke; DataConv1201 would call Serialize1100
// on a group that was just read.
int CRuleSmithParamSet::DataConv1206(Archive& ar)
{
    if (!ar.IsLoading())
        return 1;
    Trace("DataConv1206");
    Trace("Timbre2.Serialize1100");
    Timbre2().Serialize1100(ar);
    return DataConv1320(ar);
}

int CRuleSmithParamSet::DataConv1320(Archive& ar)
{
    if (!ar.IsLoading())
        return 1;
    Trace("DataConv1320");
    Trace("Common.SerializeOld");
    Common().SerializeOld(ar);
    return DataConv1321(ar);
}

// Entry for 1.320, the one version that holds Common but not Tempo.
int CRuleSmithParamSet::DataConv1321(Archive& ar)
{
    if (!ar.IsLoading())
        return 1;
    Trace("DataConv1321");
    Trace("Tempo.Serialize1100");
    Tempo().Serialize1100(ar);
    return DataConv2001(ar);
}

// Last link of the chain, and the entry for 1.321 to 1.380 and for 2.000.
int CRuleSmithParamSet::DataConv2001(Archive& ar)
{
    if (!ar.IsLoading())
        return 1;
    Trace("DataConv2001");
    Trace("Pedal.Serialize1100");
    Pedal().Serialize1100(ar);
    Trace("Strings.Serialize1100");
    Strings().Serialize1100(ar);
    Trace("Hammering.DataConv2046");
    Hammering().DataConv2046();
    DataConv300();
    return 1;
}

RuleSmithLoadResult CRuleSmithParamSet::Load(std::span<const uint8_t> bytes, std::string_view fileName)
{
    // Read into fresh groups; keep them only when the whole file was read.
    std::unique_ptr<CRuleSmithGroups> kept = MakeGroups();
    // From here kept owns the groups in use so far, and the loaders write to the fresh ones
    // through m_pGroups.
    std::swap(kept, m_pGroups);
    const int category = m_iCategory;
    const int voiceKind = m_iVoiceKind;
    // Cleared so that nothing of the former preset shows through; files before 3.00 carry no voice
    // kind.
    m_iCategory = 0;
    m_iVoiceKind = 0;
    // The second swap puts the former groups back, and the fresh ones die with kept on return. The
    // section and version strings stay as the load left them, for the messages below.
    auto restore = [&] {
        std::swap(kept, m_pGroups);
        m_iCategory = category;
        m_iVoiceKind = voiceKind;
    };
    const std::string file(fileName);
    try {
        Archive ar(bytes);
        // On success kept goes out of scope with the former groups, which ends the life of any
        // reference to them.
        if (LoadArchive(ar) != 0)
            return {};
    } catch (const ArchiveError& e) {
        restore();
        return {false, file + ": the preset is damaged in its " + m_pLoadSection + " part: " + e.what()};
    }
    restore();
    // A version on the version-1 list that was still refused, as the Refuse row does, is called
    // too old; other texts are reported as unknown.
    if (RuleSmithVersion::IsAcceptedVer1(m_strLoadVersion))
        return {false, file + ": preset version " + m_strLoadVersion + " is too old to be read"};
    return {false, file + ": \"" + m_strLoadVersion + "\" is not a preset version this program reads"};
}

RuleSmithLoadResult CRuleSmithParamSet::LoadFile(const std::filesystem::path& path)
{
    // The limit 16 << 20 is 16 times 1,048,576, or 16,777,216 bytes; a file that cannot be read
    // ends the method before Load touches the set.
    std::vector<uint8_t> bytes;
    // Our presets are a few kilobytes; anything far larger is not one.
    const FileResult read = ReadWholeFile(path, bytes, uint64_t(16) << 20);
    if (!read)
        return {false, FileErrorMessage(path.string(), read.cause)};
    return Load(bytes, path.string());
}
