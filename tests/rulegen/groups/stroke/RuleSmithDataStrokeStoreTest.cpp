// The Stroke section of presets: the current layout stored and read back,
// every older layout read through its loader with the upgrade chain that
// follows it, and a section cut short.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "StrokeLayouts.h"
#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>

using namespace stroke_test;

namespace {

// Members the dump does not name: their value by name, as the dump would
// print it, and a way to give them a value.
struct Undumped {
    // Must print exactly as the dump does, because MemberTexts mixes both sources in one map and
    // the tests compare them with DumpText.
    std::function<std::string(const G&)> text;
    // The name and the number passed in choose the value, so the same pair always describes the
    // same content and a different number can tell a loaded value from a marked one.
    std::function<void(G&, const std::string&, int)> set;
};

// Takes the member pointer as a template argument, so one definition yields a reader and a writer
// with the right type for each member, and neither function has to capture anything.
template <auto Member>
Undumped Field()
{
    return {[](const G& g) {
                const auto v = g.*Member;
                // Floating members print with the six decimals of %f. The rest are widened to 64
                // bits first, so that a character-sized member prints as a number and not as a
                // letter.
                if constexpr (std::is_floating_point_v<decltype(v)>) {
                    char text[64];
                    std::snprintf(text, sizeof text, "%f", v);
                    return std::string(text);
                } else {
                    return std::to_string(static_cast<int64_t>(v));
                }
            },
            [](G& g, const std::string& name, int salt) {
                const FieldValue v = ValueOf(name, salt);
                using T = std::remove_reference_t<decltype(g.*Member)>;
                g.*Member = std::is_floating_point_v<T> ? static_cast<T>(v.real) : static_cast<T>(v.whole);
            }};
}

const std::map<std::string, Undumped>& UndumpedMembers()
{
    // The names are repeated as text because a member pointer cannot give its own name. They must
    // be spelled as in the layouts and in kSteps, since the tests match members by these strings.
    // The map is built once, on first use.
    static const std::map<std::string, Undumped> members = {
        {"m_sCut1SDnVeloUndu2", Field<&G::m_sCut1SDnVeloUndu2>()},
        {"m_sCut1SDnVeloHi2", Field<&G::m_sCut1SDnVeloHi2>()},
        {"m_sCut1SDnVeloOfst2", Field<&G::m_sCut1SDnVeloOfst2>()},
        {"m_sCut1SUpVeloUndu2", Field<&G::m_sCut1SUpVeloUndu2>()},
        {"m_sCut1SUpVeloHi2", Field<&G::m_sCut1SUpVeloHi2>()},
        {"m_sCut1SUpVeloOfst2", Field<&G::m_sCut1SUpVeloOfst2>()},
        {"m_dCut1Old", Field<&G::m_dCut1Old>()},
        {"m_ulCut1Old", Field<&G::m_ulCut1Old>()},
        {"m_iCut1GrpTime", Field<&G::m_iCut1GrpTime>()},
        {"m_sCut1SDnVelo1", Field<&G::m_sCut1SDnVelo1>()},
        {"m_sCut1SDnVelo2", Field<&G::m_sCut1SDnVelo2>()},
        {"m_sCut1SDnVelo3", Field<&G::m_sCut1SDnVelo3>()},
        {"m_sCut1SDnVelo4", Field<&G::m_sCut1SDnVelo4>()},
        {"m_sCut1SDnVelo5", Field<&G::m_sCut1SDnVelo5>()},
        {"m_sCut1SUpVelo1", Field<&G::m_sCut1SUpVelo1>()},
        {"m_sCut1SUpVelo2", Field<&G::m_sCut1SUpVelo2>()},
        {"m_sCut1SUpVelo3", Field<&G::m_sCut1SUpVelo3>()},
        {"m_sCut1SUpVelo4", Field<&G::m_sCut1SUpVelo4>()},
        {"m_sCut1SUpVelo5", Field<&G::m_sCut1SUpVelo5>()},
        {"m_dArp3Old", Field<&G::m_dArp3Old>()},
        {"m_dArp4Old", Field<&G::m_dArp4Old>()},
        {"m_dCutMuteOld", Field<&G::m_dCutMuteOld>()},
        {"m_dCutMute2Old", Field<&G::m_dCutMute2Old>()},
        {"m_dCutMabikiOld", Field<&G::m_dCutMabikiOld>()},
        {"m_cCutMabikiOld1", Field<&G::m_cCutMabikiOld1>()},
        {"m_cCutMabikiOld2", Field<&G::m_cCutMabikiOld2>()},
        {"m_ulPhraseMabikiOld", Field<&G::m_ulPhraseMabikiOld>()},
    };
    return members;
}

// Every member's value as text: the dump's lines and the undumped members.
std::map<std::string, std::string> MemberTexts(const G& g)
{
    std::string dump;
    // Each line of the dump is split at tabs, with the member name in the third cell and the value
    // in the fourth.
    g.DumpPrm(dump);
    std::map<std::string, std::string> out;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        std::string cell;
        while (std::getline(in, cell, '\t'))
            cells.push_back(cell);
        // Lines with fewer cells, such as headings, are skipped. A row ending in an empty value
        // would be skipped as well, since getline yields no cell after a final tab.
        if (cells.size() >= 4)
            out[cells[2]] = cells[3];
    }
    // Added after the dump, so these entries would win if a name ever appeared in both.
    for (const auto& [name, member] : UndumpedMembers())
        out[name] = member.text(g);
    return out;
}

// Writes the fields in the given order, each with a value derived from its name and salt. Salt 0
// is used for the state before a load and salt 1 for the file, so the two can be told apart.
std::vector<uint8_t> Section(const std::vector<std::string>& fields, int salt, bool sentinel)
{
    Archive out;
    for (const std::string& f : fields)
        WriteField(out, f, salt);
    // A known value right behind the section shows whether a loader stopped at the right place:
    // after reading too little or too much, the next read would not return it.
    if (sentinel)
        out << int32_t(0x5EA71E55);
    return out.takeBytes();
}

// Every member of the current layout at its salt-0 value, and the members
// only old layouts hold as well.
void Mark(G& g)
{
    // Goes through the loader of the newest layout, which no upgrade step follows, so the values
    // land in the members unconverted.
    const auto bytes = Section(Layouts().at("3.073"), 0, false);
    Archive in(bytes);
    g.Serialize3073(in);
    for (const auto& [name, member] : UndumpedMembers())
        member.set(g, name, 0);
    // This member is neither in the newest layout nor in the table of undumped members, so it has
    // to be set by hand.
    g.m_ulCutMabikiDur = static_cast<ULONG>(ValueOf("m_ulCutMabikiDur", 0).whole);
}

// The upgrade steps in the order they run, and the members each sets or
// converts.
const std::vector<std::pair<std::string, std::string>> kSteps = {
    {"DataConv1213", "m_sCut1DnSft m_dCut1DnStrk m_dCut1DnCrv m_sCut1UpSft m_dCut1UpStrk m_dCut1UpCrv"},
    {"DataConv1219", "m_cCut1LowComb"},
    {"DataConv1225", "m_dCut1DnStrk m_dCut1UpStrk"},
    {"DataConv1227", "m_bArp3"},
    {"DataConv1234", "m_ulArp3Rng"},
    {"DataConv1244", "m_cCut1LongSw m_dCut1LongGrp m_dCut1LongStrk m_bCutMute m_cCutMuteMode"},
    {"DataConv1257", "m_bCutMute2"},
    {"DataConv1259", "m_cCutMute2Mod3 m_ulCutMute2Div"},
    {"DataConv1260", "m_dCut1Strech"},
    {"DataConv1263", "m_cCutMute2Mod0..3"},
    {"DataConv1266", "m_ulCutMute2Dur m_sCutMute2Lpf m_sCutMute2Reso m_sCutMute2EgRt"},
    {"DataConv1269", "m_cCutMute2Rnd m_dCut1DnStrk m_dCut1UpStrk"},
    {"DataConv1273", "m_sCut1SUpVelo1..5"},
    {"DataConv1296", "m_cArp3SwChord m_cArp3SwKeyRng"},
    {"DataConv1297", "m_cArp3SwQntz"},
    {"DataConv1301", "m_bArp4"},
    {"DataConv1302", "m_ulArp3Rng m_ulArp4Rng"},
    {"DataConv1304", "m_cCutMute2Mode"},
    {"DataConv1306", "m_bCutMabiki"},
    {"DataConv1310", "m_iCut1GrpTime"},
    {"DataConv1312", "m_cCut1TempoSw"},
    {"DataConv1324", "m_dArp3Rng m_dArp4Rng m_dArp3MinDur m_dArp4MinDur"},
    {"DataConv1327", "m_dCutMabikiVelo1 m_dCutMabikiVelo2"},
    {"DataConv1328", "m_dCutMabikiDur"},
    {"DataConv1344", "m_dCutMabikiVelo3"},
    {"DataConv1357",
     "m_sCut1SDnVeloUndu m_sCut1SDnVeloHi m_sCut1SDnVeloOfst m_sCut1SUpVeloUndu m_sCut1SUpVeloHi m_sCut1SUpVeloOfst "
     "m_sCut1SDnVeloUndu2 m_sCut1SDnVeloHi2 m_sCut1SDnVeloOfst2 m_sCut1SUpVeloUndu2 m_sCut1SUpVeloHi2 "
     "m_sCut1SUpVeloOfst2"},
    {"DataConv1364", "m_dCut1Div2 m_cCut1TriplSw"},
    {"DataConv1374", "m_bCutMute3 m_bCutMute4"},
    {"DataConv1378", "m_cCut1VeloModeSw"},
    {"DataConv1379", "m_dCut1AltTime m_dCutMabikiDur2"},
    {"DataConv2018", "m_sCut1RashVelo m_dCut1RashSpeed m_dCutMabikiVelo4"},
    {"DataConv2020", "m_bDispCut1 m_bDispCutMute3 m_bDispCutMabiki"},
    {"DataConv2022",
     "m_dCutMute3GrpTime m_cCutMute3Rthm17..24 m_cCutMute3Start m_cCutMute3End m_dQedStrokSpeed m_dQedStrokStrength "
     "m_dQedStrokUndu m_dQedStrokLong m_dQedStrokSpeedL m_dQedStrokThinOutSens m_dQedStrokThinOutDepth "
     "m_dQedStrokeMuteGrpTime"},
    {"DataConv2041", "m_dCutMute3Div1 m_dCutMabikiDur2 m_dCutMabikiDur m_dCutMabikiRel"},
    {"DataConv2043", "m_dCutMute3Rnd m_dCutMute4Rnd"},
    {"DataConv2046", "m_dCutMute4GrpTime"},
    {"DataConv2051", "m_bBaseLine"},
    {"DataConv2084", ""},
    {"DataConv2089", "m_bQedChkStrok m_bQedChkStrokTO"},
    {"DataConv2104", ""},
    {"DataConv304", "m_bPhraseMabiki m_bPhraseStretchGen"},
    {"DataConv305", "m_bCut1DelNoteFlg m_dCut1SpeedVeloScl1 m_dCut1SpeedVeloScl2 m_bCut1SpeedRnd"},
    {"DataConv306", "m_dPhraseMabikiDiv"},
    {"DataConv308", "m_bQedChkStrokPtn m_cPhraseMabikiStart m_cPhraseMabikiEnd"},
    {"DataConv3010", "m_ulPhraseMabikiRythmGen1..6"},
    {"DataConv3011", "m_bDispStrokPtn"},
    {"DataConv3012", "m_ulPhraseMabikiRythmGen1..6"},
    {"DataConv3013", "m_ulPhraseMabikiRythmGen1..6"},
    {"DataConv3018", "m_bCutMuteDead m_dQedStrokeMuteRnd"},
    {"DataConv3020", "m_bCutMuteMute m_bCutMuteHarmo m_bCutMuteTap"},
    {"DataConv3021",
     "m_cCutMuteDeadRthm1..24 m_cCutMuteDeadStart m_cCutMuteDeadEnd m_cCutMuteMuteRthm1..24 m_cCutMuteMuteStart "
     "m_cCutMuteMuteEnd m_cCutMuteHarmoRthm1..24 m_cCutMuteHarmoStart m_cCutMuteHarmoEnd m_cCutMuteTapRthm1..24 "
     "m_cCutMuteTapStart m_cCutMuteTapEnd"},
    {"DataConv3023", "m_dCutMuteHarmoVeloMul"},
    {"DataConv3028",
     "m_bLumoHarmoDur m_dLumoHarmoDurLen m_bLumoMuteDur m_dLumoMuteDurLen m_cLumoMuteDurVelo m_bLumoTap24 "
     "m_ulLumoTap24Dur"},
    {"DataConv3029", "m_bQtzCutAlt m_dQtzCutAltTime"},
    {"DataConv3030",
     "m_bLumoBass m_dLumoBassSwingRatio m_dLumoBassStopRatio m_ulLumoBassMaxMuteLen m_bLumoBassPullSw "
     "m_bLumoBassSlapSw m_cLumoSlapDeadVelo m_cLumoFngrDeadVeloFng m_cLumoFngrDeadVeloOpn"},
    {"DataConv3032", "m_bLumoJumpDeadSw m_cLumoFngrDumpVelo"},
    {"DataConv3033", "m_cLumoJumpKeyCond m_cLumoSlapDeadKey"},
    {"DataConv3034", "m_bLumoSlapDeadKey"},
    {"DataConv3035",
     "m_bLumoSlapClean m_dLumoSlapCleanLen m_cLumoSlapCleanVelo m_bLumoDistMuteByDur m_dLumoDistMuteLen "
     "m_cLumoDistMuteKey"},
    {"DataConv3036", "m_dLumoBassSwingPairDiv"},
    {"DataConv3039", "m_ulLumoMuteDurGrpTime m_ulLumoSlapCleanGrpTime m_ulLumoDistMuteGrpTime"},
    {"DataConv3041", "m_bEraseHighKey m_byEraseHighKeyKey"},
    {"DataConv3046", "m_bStretchArpGen"},
    {"DataConv3048", "m_dStretchArpGenMinDur"},
    {"DataConv3060", "m_dLumoHarmoDurVeloMul m_cLumoHarmoDurWave"},
    {"DataConv3061", "m_dLumoTap24VeloMul"},
    {"DataConv3071", "m_bLumoTap24ExvCc m_dLumoTap24VeloMin"},
    {"DataConv3073", "m_ulLumoTap24ExcArea"},
};

// Returns the given step and every step after it, in table order: from DataConv3071 these are
// DataConv3071 and DataConv3073. An unknown name gives an empty list.
std::vector<std::string> ChainFrom(const std::string& first)
{
    std::vector<std::string> out;
    for (const auto& [step, members] : kSteps)
        if (!out.empty() || step == first)
            out.push_back(step);
    return out;
}

using Loader = std::function<void(G&, Archive&)>;

// Wraps a member function as a Loader, so that the table can hold them beside a lambda for the one
// loader that takes a second argument.
template <void (G::*Load)(Archive&)>
Loader L()
{
    return [](G& g, Archive& ar) { (g.*Load)(ar); };
}

// One loader with the layout it reads and the steps that must follow. The layout names a field
// list that rows may share: the loaders for 3.011, 3.012 and 3.013 read the same fields and differ
// only in their steps.
struct LoaderRow {
    // Used only as the label of a failing row; the loader is chosen by the table and not by this
    // text.
    const char* versions;
    Loader load;
    const char* layout;  // empty: no section
    // Size of the section without the sentinel. It is written out so that a field list changed by
    // mistake is noticed before the loader is tried.
    size_t bytes;
    // With two entries the later steps run twice. The row 3.012 runs from DataConv3018 to the end
    // and then from DataConv3013 to the end, which passes DataConv3018 again.
    std::vector<const char*> firstSteps;  // each runs the chain to its end
    const char* switchedOff = "";         // switches the loader itself turns off
};

const std::vector<LoaderRow>& LoaderRows()
{
    // Rows go from the newest layout to the oldest. Sizes do not simply shrink with age: the
    // layout of 1.312 has 248 bytes and the later one of 1.320 only 200, so a size cannot be
    // inferred from its neighbours.
    static const std::vector<LoaderRow> rows = {
        {"3.073", L<&G::Serialize3073>(), "3.073", 1063, {}},
        {"3.071 3.072", L<&G::Serialize3071>(), "3.071", 1059, {"DataConv3073"}},
        {"3.061 - 3.070", L<&G::Serialize3061>(), "3.061", 1047, {"DataConv3071"}},
        {"3.060", L<&G::Serialize3060>(), "3.060", 1039, {"DataConv3061"}},
        {"3.048 - 3.059", L<&G::Serialize3048>(), "3.048", 1030, {"DataConv3060"}},
        {"3.046 3.047", L<&G::Serialize3046>(), "3.046", 1022, {"DataConv3048"}},
        {"3.041 - 3.045", L<&G::Serialize3041>(), "3.041", 982, {"DataConv3046"}},
        {"3.039 3.040", L<&G::Serialize3039>(), "3.039", 977, {"DataConv3041"}},
        {"3.036 - 3.038", L<&G::Serialize3036>(), "3.036", 961, {"DataConv3039"}},
        {"3.035", L<&G::Serialize3035>(), "3.035", 953, {"DataConv3036"}},
        {"3.034", L<&G::Serialize3034>(), "3.034", 927, {"DataConv3035"}},
        {"3.033", L<&G::Serialize3033>(), "3.033", 923, {"DataConv3034"}},
        {"3.032", L<&G::Serialize3032>(), "3.032", 921, {"DataConv3033"}},
        {"3.030", L<&G::Serialize3030>(), "3.030", 916, {"DataConv3032"}},
        {"3.029", L<&G::Serialize3029>(), "3.029", 881, {"DataConv3030"}},
        {"3.028", L<&G::Serialize3028>(), "3.028", 869, {"DataConv3029"}},
        {"3.023 - 3.027", L<&G::Serialize3023>(), "3.023", 836, {"DataConv3028"}},
        {"3.021 3.022", L<&G::Serialize3021>(), "3.021", 828, {"DataConv3023"}},
        {"3.020", L<&G::Serialize3020>(), "3.020", 724, {"DataConv3021"}},
        {"3.018 3.019", L<&G::Serialize3018>(), "3.018", 637, {"DataConv3020"}},
        {"3.013 - 3.017", L<&G::Serialize3013>(), "3.013", 608, {"DataConv3018"}},
        {"3.012", L<&G::Serialize3012>(), "3.013", 608, {"DataConv3018", "DataConv3013"}},
        {"3.011", L<&G::Serialize3011>(), "3.013", 608, {"DataConv3018", "DataConv3012"}},
        {"3.010", L<&G::Serialize3010>(), "3.010", 604, {"DataConv3011"}},
        {"3.08 3.09", L<&G::Serialize308>(), "3.08", 604, {"DataConv3010"}},
        {"3.06 3.07", L<&G::Serialize306>(), "3.06", 598, {"DataConv308"}},
        {"3.05", L<&G::Serialize305>(), "3.05", 594, {"DataConv306"}},
        {"3.04", L<&G::Serialize304>(), "3.04", 570, {"DataConv305"}},
        {"2.104 3.00 - 3.03", L<&G::Serialize2104>(), "2.104", 517, {"DataConv304"}},
        {"2.089 - 2.103", L<&G::Serialize2089>(), "2.089", 509, {"DataConv2104"}},
        {"2.084 - 2.088", L<&G::Serialize2084>(), "2.084", 501, {"DataConv2089"}},
        {"2.051 - 2.083", L<&G::Serialize2051>(), "2.051", 481, {"DataConv2084"}},
        {"2.046 - 2.050", L<&G::Serialize2046>(), "2.046", 468, {"DataConv2051"}},
        {"2.043 - 2.045", L<&G::Serialize2043>(), "2.043", 460, {"DataConv2046"}},
        {"2.041 2.042", L<&G::Serialize2041>(), "2.041", 460, {"DataConv2043"}},
        {"2.022 - 2.040", L<&G::Serialize2022>(), "2.022", 444, {"DataConv2041"}},
        {"2.020 2.021", L<&G::Serialize2020>(), "2.020", 378, {"DataConv2022"}},
        {"2.018 2.019", L<&G::Serialize2018>(), "2.018", 366, {"DataConv2020"}},
        {"1.379 - 2.017", L<&G::Serialize1379>(), "1.379", 356, {"DataConv2018"}},
        {"1.378", L<&G::Serialize1378>(), "1.378", 340, {"DataConv1379"}},
        {"1.374 - 1.377", L<&G::Serialize1374>(), "1.374", 339, {"DataConv1378"}},
        {"1.364 - 1.373", L<&G::Serialize1364>(), "1.364", 263, {"DataConv1374"}},
        {"1.357 - 1.363", L<&G::Serialize1357>(), "1.357", 262, {"DataConv1364"}},
        {"1.344 - 1.356", L<&G::Serialize1344>(), "1.344", 258, {"DataConv1357"}},
        {"1.328 - 1.343", L<&G::Serialize1328>(), "1.328", 250, {"DataConv1344"}},
        {"1.327", L<&G::Serialize1327>(), "1.327", 246, {"DataConv1328"}},
        {"1.324 - 1.326", L<&G::Serialize1324>(), "1.324", 232, {"DataConv1327"}},
        {"1.320 - 1.323", L<&G::Serialize1320>(), "1.320", 200, {"DataConv1324"}},
        {"1.312 - 1.319", L<&G::Serialize1312>(), "1.312", 248, {"DataConv1324"}},
        {"1.310 1.311", L<&G::Serialize1310>(), "1.310", 247, {"DataConv1312"}},
        {"1.306 - 1.309", L<&G::Serialize1306>(), "1.306", 247, {"DataConv1310"}},
        {"1.304 1.305", L<&G::Serialize1304>(), "1.304", 229, {"DataConv1306"}},
        {"1.302 1.303", L<&G::Serialize1302>(), "1.302", 229, {"DataConv1304"}},
        {"1.301", L<&G::Serialize1301>(), "1.301", 229, {"DataConv1302"}},
        {"1.297 - 1.300", L<&G::Serialize1297>(), "1.297", 188, {"DataConv1301"}},
        {"1.296", L<&G::Serialize1296>(), "1.296", 187, {"DataConv1297"}},
        {"1.273 - 1.295", L<&G::Serialize1273>(), "1.273", 185, {"DataConv1296"}},
        {"1.269 - 1.272", L<&G::Serialize1269>(), "1.269", 175, {"DataConv1273"}},
        {"1.266 - 1.268", L<&G::Serialize1266>(), "1.266", 174, {"DataConv1269"}},
        {"1.263 - 1.265", L<&G::Serialize1263>(), "1.263", 164, {"DataConv1266"}},
        {"1.260 - 1.262", L<&G::Serialize1260>(), "1.260", 164, {"DataConv1263"}},
        {"1.259", L<&G::Serialize1259>(), "1.259", 156, {"DataConv1260"}},
        {"1.257 1.258", L<&G::Serialize1257>(), "1.257", 151, {"DataConv1259"}},
        {"1.244 - 1.256", L<&G::Serialize1244>(), "1.244", 134, {"DataConv1257"}},
        {"1.234 - 1.243", L<&G::Serialize1234>(), "1.234", 104, {"DataConv1244"}},
        {"1.227 - 1.233", L<&G::Serialize1227>(), "1.227", 100, {"DataConv1234"}},
        {"1.225 1.226", L<&G::Serialize1225>(), "1.225", 68, {"DataConv1227"}},
        {"1.219 - 1.224", L<&G::Serialize1219>(), "1.219", 68, {"DataConv1225"}},
        {"1.213 - 1.218", L<&G::Serialize1213>(), "1.213", 67, {"DataConv1219"}},
        {"1.206 - 1.212", L<&G::Serialize1206>(), "1.206", 37, {"DataConv1213"}},
        {"1.201 - 1.205", [](G& g, Archive& ar) { g.Serialize1201(ar, 333); }, "1.201", 33, {"DataConv1213"}},
        {"1.100 - 1.115 1.200", L<&G::Serialize1100>(), "", 0, {"DataConv1219"},
         "m_bCut1 m_bArp3 m_bCutMute m_bCutMute2 m_bArp4 m_bCutMabiki m_bCutMute3 m_bCutMute4"},
    };
    return rows;
}

// Pins the size and both ends of a stored section, then checks that the storing function does
// nothing when given an archive for reading.
TEST(RuleSmithDataStrokeStore, AFreshSetStoresTheCurrentLayoutWithItsFlagsFirst)
{
    CRuleSmithParamSet set;
    Archive out;
    set.Stroke().Serialize(out);
    const auto& bytes = out.bytes();
    ASSERT_EQ(bytes.size(), 1063u);
    // Five 32-bit values with the low byte first: 1, 1, 1, 0, 1.
    const std::vector<uint8_t> head = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20), head);
    // The last field is the pattern check, off.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), std::vector<uint8_t>(4, 0));
    // A loading archive stores nothing and reads nothing.
    const std::vector<uint8_t> some = {1, 2, 3, 4};
    Archive in(some);
    set.Stroke().Serialize(in);
    // The offset stays at 0 even though bytes are available, so calling the wrong direction cannot
    // consume part of a file.
    EXPECT_EQ(in.offset(), 0u);
}

// Stores a group in which the members hold marked values, loads it into a fresh group and stores
// that again. Comparing the two byte strings covers every stored field; the single checks in
// between cover what the bytes alone would not explain.
TEST(RuleSmithDataStrokeStore, TheCurrentLayoutReadsBackBitForBit)
{
    CRuleSmithParamSet set;
    G& g = set.Stroke();
    Mark(g);
    g.m_bCutMute3 = 2;  // stored as it is
    // Negative zero compares equal to zero, so only its sign bit, checked after loading, shows
    // that the stored bits were kept.
    g.m_dCut1DnCrv = -0.0;
    // This sum is not the same double as 0.3, so any rounding on the way through the archive would
    // show.
    g.m_dQedStrokSpeed = 0.1 + 0.2;
    Archive out;
    g.Serialize(out);
    ASSERT_EQ(out.bytes().size(), 1063u);

    G target;
    // Linked before loading so that the test can see the pointer survive. The two values set next
    // serve the same purpose for members that the section does not hold.
    CRuleSmithDataCommon common;
    target.SetCommon(&common);
    target.m_ulCutMabikiDur = 7;
    target.m_dQedStrokSpeedBase = 11;
    Archive in(out.bytes());
    target.Serialize3073(in);
    // Nothing may be left over, which ties the size the loader reads to the size that was stored.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(std::signbit(target.m_dCut1DnCrv));
    EXPECT_EQ(target.m_dQedStrokSpeed, 0.1 + 0.2);
    EXPECT_EQ(target.m_bCutMute3, 2);
    // Not in the layout: the old duration, the bases and the links.
    EXPECT_EQ(target.m_ulCutMabikiDur, 7u);
    EXPECT_EQ(target.m_dQedStrokSpeedBase, 11);
    EXPECT_EQ(target.GetCommon(), &common);
    EXPECT_EQ(target.GetDefault(), nullptr);
    Archive again;
    target.Serialize(again);
    EXPECT_EQ(again.bytes(), out.bytes());
}

// Each layout written field by field, with a value of its own in every
// field and a sentinel behind it, into a group whose every member holds
// another value: the loader reads exactly its section, the fields land in
// their members, members the layout lacks keep their values unless a step
// of the chain sets them, and the chain runs from the step that follows
// the layout to the last.
TEST(RuleSmithDataStrokeStore, EveryLayoutLoadsIntoItsMembersAndRunsTheChainFromItsStep)
{
    for (const LoaderRow& row : LoaderRows()) {
        SCOPED_TRACE(row.versions);
        // The oldest row has no section at all and gets an empty field list, so its loader must
        // leave the archive at offset 0.
        const std::vector<std::string> fields = *row.layout ? Layouts().at(row.layout) : std::vector<std::string>{};
        ASSERT_EQ(Bytes(fields), row.bytes);

        CRuleSmithDataCommon common;
        common.m_ulCommonGrpTime = 960;
        G g;
        g.SetCommon(&common);
        // Comes before the trace is attached, because marking uses a loader itself and the trace
        // should record only the load under test.
        Mark(g);
        const auto marked = MemberTexts(g);
        G::StepTrace trace;
        g.SetStepTrace(&trace);

        // The file gets salt 1 while the group holds salt 0, so a field that was never loaded
        // still shows its old value.
        const auto bytes = Section(fields, 1, true);
        Archive in(bytes);
        row.load(g, in);
        // Checked together with the sentinel below: the offset proves the amount read, and the
        // sentinel proves that the stream is still aligned.
        EXPECT_EQ(in.offset(), row.bytes);
        int32_t sentinel = 0;
        in >> sentinel;
        EXPECT_EQ(sentinel, 0x5EA71E55);

        // Rows with several first steps expect the chains one after the other, repeated steps
        // included.
        std::vector<std::string> chain;
        for (const char* first : row.firstSteps) {
            const auto part = ChainFrom(first);
            chain.insert(chain.end(), part.begin(), part.end());
        }
        // Compares the full sequence, so a step that is missing, added or out of order fails here
        // even when it would leave the same values.
        EXPECT_EQ(trace.steps, chain);

        // Members that a step of the chain sets or converts are collected so that the value check
        // below can leave them out; their final value is neither the one in the file nor the
        // marked one for certain.
        std::set<std::string> stepped;
        for (const auto& [step, members] : kSteps)
            if (std::find(chain.begin(), chain.end(), step) != chain.end())
                for (const std::string& m : Names(members))
                    stepped.insert(m);
        const std::set<std::string> inLayout(fields.begin(), fields.end());
        const auto loaded = MemberTexts(g);
        // Both maps must have the same size before names are looked up in the marked one.
        ASSERT_EQ(loaded.size(), marked.size());
        // Members the loader itself switches off are checked for 0 here and then join the left-out
        // ones, as they would otherwise be expected to keep their marks.
        for (const std::string& name : Names(row.switchedOff)) {
            EXPECT_EQ(loaded.at(name), "0") << name;
            stepped.insert(name);
        }
        for (const auto& [name, text] : loaded) {
            if (stepped.count(name))
                continue;
            // What remains has just two outcomes: a member in the layout shows the value from the
            // file, and any other still shows its mark. A loader that writes a field into the
            // wrong member fails on both members.
            if (inLayout.count(name))
                EXPECT_EQ(text, DumpText(name, 1)) << name << " read from the file";
            else
                EXPECT_EQ(text, marked.at(name)) << name << " kept";
        }

        // A storing archive reads nothing and changes nothing.
        g.SetStepTrace(nullptr);
        Archive storing;
        // A default-constructed archive is one for storing. The loader must neither write to it
        // nor run steps, which would alter values that are already converted.
        row.load(g, storing);
        EXPECT_TRUE(storing.bytes().empty());
        EXPECT_EQ(MemberTexts(g), loaded);
    }
}

// Calls the group's loader directly, where fields already read stay in place after an error.
// Protection of the whole set is the concern of the next test.
TEST(RuleSmithDataStrokeStore, ASectionCutShortStopsAtTheFirstFieldThatDoesNotFitAndRunsNoStep)
{
    const auto fields = Layouts().at("3.041");
    const auto bytes = Section(fields, 1, false);
    // 23 bytes hold the four flags and m_bCut1, m_cCut1Mode and m_sCut1DnSft;
    // m_dCut1DnStrk does not fit.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 29);
    G g;
    Mark(g);
    G::StepTrace trace;
    g.SetStepTrace(&trace);
    Archive in(cut);
    try {
        g.Serialize3041(in);
        // Reached only if the loader accepts the short section, which would otherwise pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const ArchiveError& e) {
        // The offset is where the unreadable field begins, not where the data ends, which would be
        // 29.
        EXPECT_EQ(e.offset(), 23u);
    }
    // Upgrade steps must wait until the section is complete, since they would convert members that
    // still hold old values.
    EXPECT_TRUE(trace.steps.empty());
    // The last field that fitted has its file value, and the first that did not still has its
    // mark.
    EXPECT_EQ(MemberTexts(g).at("m_sCut1DnSft"), DumpText("m_sCut1DnSft", 1));
    EXPECT_EQ(MemberTexts(g).at("m_dCut1DnStrk"), DumpText("m_dCut1DnStrk", 0));
}

// Through the set: a damaged Stroke section names the group and the offset
// and leaves the set as it was.
TEST(RuleSmithDataStrokeStore, ThroughTheSetACutSectionIsReportedAndLeavesTheSet)
{
    // The place of the last Stroke field in a whole preset is found by comparing two files, so the
    // test does not depend on the sizes of the other sections.
    CRuleSmithParamSet source;
    source.Stroke().m_sCut1DnSft = 17;
    const auto good = source.Store();
    // The Stroke section ends with the pattern check: where two files differ
    // in it alone, its last field starts.
    CRuleSmithParamSet other;
    other.Stroke().m_sCut1DnSft = 17;
    other.Stroke().m_bQedChkStrokPtn = 1;
    const auto changed = other.Store();
    // Equal sizes are required before the comparison, because std::mismatch walks the second range
    // without knowing its end.
    ASSERT_EQ(changed.size(), good.size());
    // The field is 0 in one file and 1 in the other, and its low byte comes first, so the first
    // differing byte is also the first byte of the field.
    const size_t last = static_cast<size_t>(
        std::mismatch(good.begin(), good.end(), changed.begin()).first - good.begin());
    // Three of the four bytes of the field are kept, so the read fails exactly in this field.
    const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(last + 3));
    CRuleSmithParamSet set;
    // Differs from the 17 in the file, so the check at the end can tell whether the failed load
    // reached the set.
    set.Stroke().m_sCut1DnSft = 3;
    const RuleSmithLoadResult result = set.Load(cut, "cut.pr5");
    EXPECT_FALSE(result.ok);
    // Searching with rfind from position 0 tests for a beginning, so the message must start with
    // the file name and the damaged part.
    EXPECT_EQ(result.error.rfind("cut.pr5: the preset is damaged in its Stroke part: ", 0), 0u) << result.error;
    // The reported byte counts from the start of the whole preset, not from the start of the
    // Stroke section.
    EXPECT_NE(result.error.find("at byte " + std::to_string(last)), std::string::npos) << result.error;
    // The member lies well before the cut and was readable, so the old value shows that the set
    // takes over nothing from a load that fails.
    EXPECT_EQ(set.Stroke().m_sCut1DnSft, 3);

    // The uncut file is the counterpart: it loads without raising a prompt and stores back to the
    // same bytes, so the failure above comes from the cut alone.
    CRuleSmithParamSet whole;
    const RuleSmithLoadResult loaded = whole.Load(good, "good.pr5");
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_TRUE(whole.HeadlessPrompt().Texts().empty());
    EXPECT_EQ(whole.Stroke().m_sCut1DnSft, 17);
    EXPECT_EQ(whole.Store(), good);
}

} // namespace
