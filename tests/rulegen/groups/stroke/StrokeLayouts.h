/*
 * Rebuilds the field order of the Stroke section layouts by starting from the newest list and
 * undoing one change after another, then derives test bytes and the expected dump text from the
 * field names alone. Layouts() does the rebuilding once and keeps the result, with Names()
 * expanding the short ranges in the tables. Width() reads a field's size from its name, and
 * WriteField() and DumpText() both take their value from ValueOf(), so what is written and what is
 * expected agree for the same name and salt. The change table runs from new to old, and the result
 * depends on that order.
 */
#pragma once
// The Stroke section of every preset layout as a list of field names, made
// here from the current layout and, going back, each layout's differences
// from the next newer one; and bytes of such a layout with a value for
// every field derived from its name. "@S1" to "@S3" are the strum shift
// values of the oldest layouts, "@dropped" the 4 bytes that 3.039 to 3.045
// carried after m_dLumoHarmoDurLen.

#include "platform/Archive.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace stroke_test {

// "m_cCutMute3Rthm17..24" stands for m_cCutMute3Rthm17 to m_cCutMute3Rthm24.
inline std::vector<std::string> Names(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            out.push_back(word);
            continue;
        }
        // Steps back over just the digits that touch the dots: in m_sArp3Velo1..3 the walk stops
        // at the o, so the base is m_sArp3Velo and the range 1 to 3, while the 3 of Arp3 stays in
        // the base. isdigit is undefined for a negative char, hence the cast.
        size_t digits = dots;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(word[digits - 1])))
            --digits;
        const std::string base = word.substr(0, digits);
        const int first = std::stoi(word.substr(digits, dots - digits));
        // Both ends are included. stoi throws when no number stands beside the dots, and a range
        // whose last lies below its first adds nothing.
        const int last = std::stoi(word.substr(dots + 2));
        for (int i = first; i <= last; ++i)
            out.push_back(base + std::to_string(i));
    }
    return out;
}

// The order is the file order, since a section is these fields one behind the other. Each piece of
// the literal but the last ends in a space; without it the last name of one line and the first of
// the next would join into one unknown name. A newer layout changes this list, its key in
// Layouts() and the head of Changes() together.
inline const char* kLayout3073 =
    "m_bDispCut1 m_bDispCutMute3 m_bDispCutMabiki m_bDispStrokPtn m_bCut1 m_cCut1Mode m_sCut1DnSft "
    "m_dCut1DnStrk m_dCut1DnCrv m_sCut1UpSft m_dCut1UpStrk m_dCut1UpCrv m_cCut1LowComb m_cCut1LongSw "
    "m_dCut1LongGrp m_dCut1LongStrk m_dCut1Strech m_cCut1TempoSw m_sCut1SDnVeloUndu m_sCut1SDnVeloHi "
    "m_sCut1SDnVeloOfst m_sCut1SUpVeloUndu m_sCut1SUpVeloHi m_sCut1SUpVeloOfst m_sCut1SDnVeloUndu2 "
    "m_sCut1SDnVeloHi2 m_sCut1SDnVeloOfst2 m_sCut1SUpVeloUndu2 m_sCut1SUpVeloHi2 m_sCut1SUpVeloOfst2 "
    "m_dCut1Div2 m_cCut1TriplSw m_cCut1VeloModeSw m_dCut1AltTime m_sCut1RashVelo m_dCut1RashSpeed "
    "m_bCut1DelNoteFlg m_dCut1SpeedVeloScl1 m_dCut1SpeedVeloScl2 m_bCut1SpeedRnd m_bQtzCutAlt "
    "m_dQtzCutAltTime m_bArp3 m_iArp3Div1 m_iArp3Div2 m_iArp3Gap m_sArp3Velo1..3 m_sArp3VeloBs "
    "m_ulArp3Rng m_cArp3SwChord m_cArp3SwKeyRng m_cArp3SwQntz m_dArp3Rng m_dArp3MinDur m_bCutMute "
    "m_cCutMuteMode m_bCutMute2 m_cCutMute2Mode m_cCutMute2ModBase m_cCutMute2Mod0..3 "
    "m_ulCutMute2Div m_ulCutMute2Dur m_sCutMute2Lpf m_sCutMute2Reso m_sCutMute2EgRt m_cCutMute2Rnd "
    "m_bArp4 m_iArp4Div1 m_iArp4Div2 m_iArp4Gap m_sArp4Velo1..4 m_sArp4VeloBs m_ulArp4Rng m_cArp4SwChord "
    "m_cArp4SwKeyRng m_cArp4SwQntz m_dArp4Rng m_dArp4MinDur m_bCutMabiki m_dCutMabikiVelo1 "
    "m_dCutMabikiVelo2 m_dCutMabikiDur m_dCutMabikiVelo3 m_dCutMabikiDur2 m_dCutMabikiVelo4 "
    "m_dCutMabikiRel m_bCutMute3 m_cCutMute3Mode m_cCutMute3Rthm1..16 m_dCutMute3Div1 m_dCutMute3Div2 "
    "m_dCutMute3Rnd m_dCutMute3GrpTime m_cCutMute3Rthm17..24 "
    "m_cCutMute3Start m_cCutMute3End m_bCutMute4 m_cCutMute4Mode m_cCutMute4Tbl m_cCutMute4TblMod "
    "m_dCutMute4Div1 m_dCutMute4Div2 m_dCutMute4Rnd m_dCutMute4GrpTime m_bBaseLine m_cBaseLineGen "
    "m_dBaseLinePhs m_bPhraseMabiki m_bPhraseMabikiDelNoteSw m_bPhraseMabikiLowstSw "
    "m_bPhraseMabikiLastChordSw m_ulPhraseMabikiRythmGen1..6 m_dPhraseMabikiDiv m_cPhraseMabikiStart "
    "m_cPhraseMabikiEnd m_bPhraseStretchGen m_cPhraseStretchGenHiGen m_ulPhraseStretchGenMaxDur "
    "m_bCutMuteDead m_cCutMuteDeadMode m_dCutMuteDeadDiv1 m_dCutMuteDeadDiv2 m_dCutMuteDeadGrpTime "
    "m_cCutMuteDeadRthm1..24 m_cCutMuteDeadStart m_cCutMuteDeadEnd m_bCutMuteMute m_cCutMuteMuteMode "
    "m_dCutMuteMuteDiv1 m_dCutMuteMuteDiv2 m_dCutMuteMuteGrpTime m_cCutMuteMuteRthm1..24 "
    "m_cCutMuteMuteStart m_cCutMuteMuteEnd m_bCutMuteHarmo m_cCutMuteHarmoMode m_dCutMuteHarmoDiv1 "
    "m_dCutMuteHarmoDiv2 m_dCutMuteHarmoGrpTime m_cCutMuteHarmoRthm1..24 m_cCutMuteHarmoStart "
    "m_cCutMuteHarmoEnd m_dCutMuteHarmoVeloMul m_bCutMuteTap m_cCutMuteTapMode m_dCutMuteTapDiv1 "
    "m_dCutMuteTapDiv2 m_dCutMuteTapGrpTime m_cCutMuteTapRthm1..24 m_cCutMuteTapStart m_cCutMuteTapEnd "
    "m_cCutMuteTapKey1 m_cCutMuteTapKey2 m_bLumoHarmoDur m_dLumoHarmoDurLen m_dLumoHarmoDurVeloMul "
    "m_cLumoHarmoDurWave m_bLumoMuteDur m_dLumoMuteDurLen m_cLumoMuteDurVelo m_ulLumoMuteDurGrpTime "
    "m_bLumoTap24 m_ulLumoTap24Dur m_cLumoTap24Key m_dLumoTap24VeloMul m_bLumoTap24ExvCc "
    "m_dLumoTap24VeloMin m_ulLumoTap24ExcArea m_bLumoBass m_dLumoBassSwingRatio m_dLumoBassStopRatio "
    "m_ulLumoBassMaxMuteLen m_bLumoBassPullSw m_bLumoBassSlapSw m_cLumoSlapDeadVelo "
    "m_cLumoFngrDeadVeloFng m_cLumoFngrDeadVeloOpn m_bLumoJumpDeadSw m_cLumoFngrDumpVelo "
    "m_cLumoJumpKeyCond m_cLumoSlapDeadKey m_bLumoSlapDeadKey m_dLumoBassSwingPairDiv m_bLumoSlapClean "
    "m_dLumoSlapCleanLen m_cLumoSlapCleanVelo m_ulLumoSlapCleanGrpTime m_bLumoDistMuteByDur "
    "m_dLumoDistMuteLen m_cLumoDistMuteKey m_ulLumoDistMuteGrpTime m_bEraseHighKey m_byEraseHighKeyKey "
    "m_bStretchArpGen m_cStretchArpGenKeyDiffMax m_dStretchArpGenPbAfectDiv m_dStretchArpGenMaxIntvl "
    "m_dStretchArpGenArpGap m_dStretchArpGenTiedGap m_ulStretchArpGenMinGap m_dStretchArpGenMinDur "
    "m_dQedStrokSpeed m_dQedStrokStrength m_dQedStrokUndu m_dQedStrokLong m_dQedStrokSpeedL "
    "m_dQedStrokThinOutSens m_bQedChkStrokMute m_dQedStrokeMuteGrpTime m_dQedStrokeMuteRnd m_bQedChkStrok "
    "m_bQedChkStrokTO m_dQedStrokThinOutDepth m_bQedChkStrokPtn";

// A layout as the next newer one without some fields and with others put
// in after a named field.
struct LayoutChange {
    // The name of the layout that results from the change, not of the one it starts from; it
    // becomes the key in Layouts().
    const char* layout;
    // Separated by spaces, ranges allowed. An empty text removes nothing, so 3.08 and 2.041 have
    // the same fields as their newer neighbours.
    const char* removes;
    // Applied after the removals, so the field named first must have survived them. It may be one
    // that an earlier entry put in: 1.357 adds m_ulCut1Old, and 1.344 places m_sCut1SDnVelo1..5
    // behind it.
    std::vector<std::pair<const char*, const char*>> inserts;  // after, names
};

inline const std::vector<LayoutChange>& Changes()
{
    // Newest first, each entry working on the result of the one above. A field can come and go:
    // 3.041 puts in @dropped and 3.036 takes it out. An entry moved out of its place would look
    // for names that are not there, or hand wrong fields to the older layouts.
    static const std::vector<LayoutChange> changes = {
        {"3.071", "m_ulLumoTap24ExcArea", {}},
        {"3.061", "m_bLumoTap24ExvCc m_dLumoTap24VeloMin", {}},
        {"3.060", "m_dLumoTap24VeloMul", {}},
        {"3.048", "m_dLumoHarmoDurVeloMul m_cLumoHarmoDurWave", {}},
        {"3.046", "m_dStretchArpGenMinDur", {}},
        {"3.041",
         "m_cCutMuteTapKey1 m_cCutMuteTapKey2 m_cLumoTap24Key m_bStretchArpGen m_cStretchArpGenKeyDiffMax "
         "m_dStretchArpGenPbAfectDiv m_dStretchArpGenMaxIntvl m_dStretchArpGenArpGap m_dStretchArpGenTiedGap "
         "m_ulStretchArpGenMinGap",
         {{"m_dLumoHarmoDurLen", "@dropped"}}},
        {"3.039", "m_bEraseHighKey m_byEraseHighKeyKey", {}},
        {"3.036", "@dropped m_ulLumoMuteDurGrpTime m_ulLumoSlapCleanGrpTime m_ulLumoDistMuteGrpTime", {}},
        {"3.035", "m_dLumoBassSwingPairDiv", {}},
        {"3.034",
         "m_bLumoSlapClean m_dLumoSlapCleanLen m_cLumoSlapCleanVelo m_bLumoDistMuteByDur m_dLumoDistMuteLen "
         "m_cLumoDistMuteKey",
         {}},
        {"3.033", "m_bLumoSlapDeadKey", {}},
        {"3.032", "m_cLumoJumpKeyCond m_cLumoSlapDeadKey", {}},
        {"3.030", "m_bLumoJumpDeadSw m_cLumoFngrDumpVelo", {}},
        {"3.029",
         "m_bLumoBass m_dLumoBassSwingRatio m_dLumoBassStopRatio m_ulLumoBassMaxMuteLen m_bLumoBassPullSw "
         "m_bLumoBassSlapSw m_cLumoSlapDeadVelo m_cLumoFngrDeadVeloFng m_cLumoFngrDeadVeloOpn",
         {}},
        {"3.028", "m_bQtzCutAlt m_dQtzCutAltTime", {}},
        {"3.023",
         "m_bLumoHarmoDur m_dLumoHarmoDurLen m_bLumoMuteDur m_dLumoMuteDurLen m_cLumoMuteDurVelo m_bLumoTap24 "
         "m_ulLumoTap24Dur",
         {}},
        {"3.021", "m_dCutMuteHarmoVeloMul", {}},
        {"3.020",
         "m_cCutMuteDeadRthm1..24 m_cCutMuteDeadStart m_cCutMuteDeadEnd m_cCutMuteMuteRthm1..24 "
         "m_cCutMuteMuteStart m_cCutMuteMuteEnd m_cCutMuteHarmoRthm1..24 m_cCutMuteHarmoStart m_cCutMuteHarmoEnd "
         "m_cCutMuteTapRthm1..24 m_cCutMuteTapStart m_cCutMuteTapEnd",
         {}},
        {"3.018",
         "m_bCutMuteMute m_cCutMuteMuteMode m_dCutMuteMuteDiv1 m_dCutMuteMuteDiv2 m_dCutMuteMuteGrpTime "
         "m_bCutMuteHarmo m_cCutMuteHarmoMode m_dCutMuteHarmoDiv1 m_dCutMuteHarmoDiv2 m_dCutMuteHarmoGrpTime "
         "m_bCutMuteTap m_cCutMuteTapMode m_dCutMuteTapDiv1 m_dCutMuteTapDiv2 m_dCutMuteTapGrpTime",
         {}},
        {"3.013", "m_bCutMuteDead m_cCutMuteDeadMode m_dCutMuteDeadDiv1 m_dCutMuteDeadDiv2 m_dCutMuteDeadGrpTime", {}},
        {"3.010", "m_bDispStrokPtn", {}},
        {"3.08", "", {}},
        {"3.06", "m_cPhraseMabikiStart m_cPhraseMabikiEnd m_bQedChkStrokPtn", {}},
        {"3.05", "m_dPhraseMabikiDiv", {{"m_bPhraseMabikiLastChordSw", "m_ulPhraseMabikiOld"}}},
        {"3.04", "m_bCut1DelNoteFlg m_dCut1SpeedVeloScl1 m_dCut1SpeedVeloScl2 m_bCut1SpeedRnd", {}},
        {"2.104",
         "m_bPhraseMabiki m_bPhraseMabikiDelNoteSw m_bPhraseMabikiLowstSw m_bPhraseMabikiLastChordSw "
         "m_ulPhraseMabikiOld m_ulPhraseMabikiRythmGen1..6 m_bPhraseStretchGen m_cPhraseStretchGenHiGen "
         "m_ulPhraseStretchGenMaxDur",
         {}},
        {"2.089", "m_dQedStrokThinOutDepth", {}},
        {"2.084", "m_bQedChkStrok m_bQedChkStrokTO", {}},
        {"2.051", "m_bQedChkStrokMute m_dQedStrokeMuteGrpTime m_dQedStrokeMuteRnd", {}},
        {"2.046", "m_bBaseLine m_cBaseLineGen m_dBaseLinePhs", {}},
        {"2.043", "m_dCutMute4GrpTime", {}},
        {"2.041", "", {}},
        {"2.022", "m_dCutMabikiDur m_dCutMabikiRel", {}},
        {"2.020",
         "m_dCutMute3GrpTime m_cCutMute3Rthm17..24 m_cCutMute3Start m_cCutMute3End m_dQedStrokSpeed "
         "m_dQedStrokStrength m_dQedStrokUndu m_dQedStrokLong m_dQedStrokSpeedL m_dQedStrokThinOutSens",
         {}},
        {"2.018", "m_bDispCut1 m_bDispCutMute3 m_bDispCutMabiki", {}},
        {"1.379", "m_sCut1RashVelo m_dCut1RashSpeed m_dCutMabikiVelo4", {{"m_dCutMabikiVelo2", "m_dCutMabikiDur"}}},
        {"1.378", "m_dCut1AltTime m_dCutMabikiDur2", {}},
        {"1.374", "m_cCut1VeloModeSw", {}},
        {"1.364",
         "m_bCutMute3 m_cCutMute3Mode m_cCutMute3Rthm1..16 m_dCutMute3Div1 m_dCutMute3Div2 m_dCutMute3Rnd "
         "m_bCutMute4 m_cCutMute4Mode m_cCutMute4Tbl m_cCutMute4TblMod m_dCutMute4Div1 m_dCutMute4Div2 "
         "m_dCutMute4Rnd",
         {}},
        {"1.357", "m_dCut1Div2 m_cCut1TriplSw", {{"m_bCut1", "m_ulCut1Old"}, {"m_cCut1Mode", "m_iCut1GrpTime"}}},
        {"1.344",
         "m_sCut1SDnVeloUndu m_sCut1SDnVeloHi m_sCut1SDnVeloOfst m_sCut1SUpVeloUndu m_sCut1SUpVeloHi "
         "m_sCut1SUpVeloOfst m_sCut1SDnVeloUndu2 m_sCut1SDnVeloHi2 m_sCut1SDnVeloOfst2 m_sCut1SUpVeloUndu2 "
         "m_sCut1SUpVeloHi2 m_sCut1SUpVeloOfst2",
         {{"m_ulCut1Old", "m_sCut1SDnVelo1..5"}, {"m_dCut1Strech", "m_sCut1SUpVelo1..5"}}},
        {"1.328", "m_dCutMabikiVelo3", {}},
        {"1.327", "m_dCutMabikiDur", {{"m_bCutMabiki", "m_ulCutMabikiDur"}}},
        {"1.324", "m_dCutMabikiVelo1 m_dCutMabikiVelo2", {{"m_bCutMabiki", "m_cCutMabikiOld1 m_cCutMabikiOld2"}}},
        {"1.320", "m_dArp3Rng m_dArp3MinDur m_dArp4Rng m_dArp4MinDur", {}},
        {"1.312", "",
         {{"m_bCut1", "m_dCut1Old"},
          {"m_bArp3", "m_dArp3Old"},
          {"m_bCutMute", "m_dCutMuteOld"},
          {"m_bCutMute2", "m_dCutMute2Old"},
          {"m_bArp4", "m_dArp4Old"},
          {"m_bCutMabiki", "m_dCutMabikiOld"}}},
        {"1.310", "m_cCut1TempoSw", {}},
        {"1.306", "", {}},
        {"1.304", "m_bCutMabiki m_dCutMabikiOld m_cCutMabikiOld1 m_cCutMabikiOld2 m_ulCutMabikiDur", {}},
        {"1.302", "", {}},
        {"1.301", "", {}},
        {"1.297",
         "m_bArp4 m_dArp4Old m_iArp4Div1 m_iArp4Div2 m_iArp4Gap m_sArp4Velo1..4 m_sArp4VeloBs m_ulArp4Rng "
         "m_cArp4SwChord m_cArp4SwKeyRng m_cArp4SwQntz",
         {}},
        {"1.296", "m_cArp3SwQntz", {}},
        {"1.273", "m_cArp3SwChord m_cArp3SwKeyRng", {}},
        {"1.269", "m_sCut1SUpVelo1..5", {}},
        {"1.266", "m_cCutMute2Rnd", {}},
        {"1.263", "m_ulCutMute2Dur m_sCutMute2Lpf m_sCutMute2Reso m_sCutMute2EgRt", {}},
        {"1.260", "", {}},
        {"1.259", "m_dCut1Strech", {}},
        {"1.257", "m_cCutMute2Mod3 m_ulCutMute2Div", {}},
        {"1.244",
         "m_bCutMute2 m_dCutMute2Old m_cCutMute2Mode m_cCutMute2ModBase m_cCutMute2Mod0 m_cCutMute2Mod1 "
         "m_cCutMute2Mod2",
         {}},
        {"1.234", "m_cCut1LongSw m_dCut1LongGrp m_dCut1LongStrk m_bCutMute m_dCutMuteOld m_cCutMuteMode", {}},
        {"1.227", "m_ulArp3Rng", {}},
        {"1.225", "m_bArp3 m_dArp3Old m_iArp3Div1 m_iArp3Div2 m_iArp3Gap m_sArp3Velo1..3 m_sArp3VeloBs", {}},
        {"1.219", "", {}},
        {"1.213", "m_cCut1LowComb", {}},
        {"1.206", "m_sCut1DnSft m_dCut1DnStrk m_dCut1DnCrv m_sCut1UpSft m_dCut1UpStrk m_dCut1UpCrv",
         {{"m_sCut1SDnVelo5", "@S1 @S2 @S3"}}},
        {"1.201", "m_iCut1GrpTime", {}},
    };
    return changes;
}

// Every layout by its name ("3.073", "3.08", "1.201", ...).
inline const std::map<std::string, std::vector<std::string>>& Layouts()
{
    // The lambda runs on the first call. If it throws, the static stays uninitialised and the next
    // call tries again, so a mistake in the table shows in each test that asks for a layout.
    static const std::map<std::string, std::vector<std::string>> layouts = [] {
        std::map<std::string, std::vector<std::string>> out;
        // The working list carried from one change to the next; the map keeps a copy of each
        // state.
        std::vector<std::string> fields = Names(kLayout3073);
        out["3.073"] = fields;
        for (const LayoutChange& change : Changes()) {
            for (const std::string& name : Names(change.removes)) {
                // A missing name throws instead of being passed over, since a silent miss would
                // shift the bytes of this layout and of the older ones built on it.
                const auto it = std::find(fields.begin(), fields.end(), name);
                if (it == fields.end())
                    throw std::logic_error(std::string(change.layout) + " removes a missing " + name);
                fields.erase(it);
            }
            for (const auto& [after, names] : change.inserts) {
                auto it = std::find(fields.begin(), fields.end(), after);
                if (it == fields.end())
                    throw std::logic_error(std::string(change.layout) + " inserts after a missing " + after);
                const auto added = Names(names);
                // The names go directly behind the anchor in their given order. Two inserts at the
                // same anchor in one entry would end up reversed, the later one nearer to it.
                fields.insert(it + 1, added.begin(), added.end());
            }
            out[change.layout] = fields;
        }
        return out;
    }();
    return layouts;
}

// The width of a field in the file, from its name's type prefix.
inline size_t Width(const std::string& name)
{
    // Names with @ carry no type prefix, so they are settled before the prefix table is searched.
    if (name.rfind("@S", 0) == 0)
        return 2;
    if (name == "@dropped")
        return 4;
    // The first match wins, so m_by must stand before m_b; otherwise m_byEraseHighKeyKey would
    // count as 4 bytes instead of 1. These are widths in the file, not sizeof on the test machine:
    // m_ul stays 4 even where a long has 8.
    const std::pair<const char*, size_t> prefixes[] = {{"m_by", 1}, {"m_b", 4}, {"m_c", 1}, {"m_s", 2},
                                                       {"m_i", 4},  {"m_ul", 4}, {"m_d", 8}};
    for (const auto& [prefix, width] : prefixes)
        if (name.rfind(prefix, 0) == 0)
            return width;
    // An unknown prefix stops here, because a guessed width would move everything behind the
    // field.
    throw std::logic_error("no width for " + name);
}

inline size_t Bytes(const std::vector<std::string>& fields)
{
    // A plain sum without alignment padding: a 1-byte field followed by an 8-byte one counts 9.
    size_t total = 0;
    for (const std::string& f : fields)
        total += Width(f);
    return total;
}

// A value of the field's type for a name: salt 0 and 1 give two different
// values of every field, and different fields mostly differ.
struct FieldValue {
    int64_t whole = 0;  // every kind but the doubles
    double real = 0;
};

inline FieldValue ValueOf(const std::string& name, int salt)
{
    // Unsigned arithmetic wraps at 32 bits by definition, so a name gives the same number on each
    // platform, which std::hash does not promise.
    uint32_t h = 0;
    for (char c : name)
        h = h * 31 + static_cast<uint8_t>(c);
    FieldValue v;
    if (name.rfind("m_d", 0) == 0) {
        // Quarters have an exact binary form, so the value can be written, read and compared
        // without rounding: a remainder of 12 gives 12.25 for salt 0 and 12.75 for salt 1.
        v.real = double(h % 1000) + 0.25 + 0.5 * salt;
    } else if (name.rfind("m_by", 0) == 0) {
        // 30 to 229, inside an unsigned byte but partly above 127, where a signed reading would
        // differ. Doubling the remainder leaves the low bit to the salt, so salts 0 and 1 never
        // give the same value.
        v.whole = (h % 100) * 2 + salt + 30;
    } else if (name.rfind("m_c", 0) == 0) {
        // -60 to 59, which fits a signed byte. The remainder is unsigned and is widened before 60
        // is taken off; otherwise 0 - 60 would wrap to a number above four billion.
        v.whole = int64_t(h % 60) * 2 + salt - 60;
    } else if (name.rfind("m_s", 0) == 0 || name.rfind("@S", 0) == 0) {
        // -1000 to 999, so shorts are tried with both signs.
        v.whole = int64_t(h % 1000) * 2 + salt - 1000;
    } else {
        // 2 to 200001, never 0 or 1, so code that reduces an m_b member to a plain yes or no
        // changes its value visibly. The upper end needs more than 16 bits.
        v.whole = int64_t(h % 100000) * 2 + salt + 2;
    }
    return v;
}

inline void WriteField(Archive& out, const std::string& name, int salt)
{
    const FieldValue v = ValueOf(name, salt);
    // The casts choose the stream operator and with it the number of bytes. Negative values keep
    // their low bits: -60 in one byte goes out as 0xC4.
    switch (Width(name)) {
    case 1: out << static_cast<uint8_t>(v.whole); break;
    case 2: out << static_cast<int16_t>(v.whole); break;
    case 4: out << static_cast<uint32_t>(v.whole); break;
    // Width 8 belongs to the m_d names alone, the same ones for which ValueOf() fills real.
    default: out << v.real; break;
    }
}

// The value as the dump prints it: whole numbers signed, the byte member
// unsigned, doubles with six decimals; the two members it prints in the
// other form.
inline std::string DumpText(const std::string& name, int salt)
{
    const FieldValue v = ValueOf(name, salt);
    char text[64];
    // A double printed as a whole number with its fraction cut off: 12.25 and 12.75 both give 12,
    // so the two salts print alike for this field.
    if (name == "m_dStretchArpGenMinDur")
        return std::to_string(static_cast<int64_t>(v.real));
    // The reverse case, a whole number printed with decimals: 32 would read 32.000000. It is
    // caught before the last return, which would print it without them.
    if (name == "m_ulLumoTap24ExcArea") {
        std::snprintf(text, sizeof text, "%f", double(v.whole));
        return text;
    }
    if (name.rfind("m_d", 0) == 0) {
        std::snprintf(text, sizeof text, "%f", v.real);
        return text;
    }
    // whole already has the sign of its kind, and the byte member lies between 30 and 229, so it
    // prints as unsigned without a cast.
    return std::to_string(v.whole);
}

} // namespace stroke_test
