// The parameter dump of the Stroke group: one line per parameter, section
// by section in an order of its own, each value marked where it differs
// from the default group. The quick-edit bases and the fields of old
// layouts take no part.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using G = CRuleSmithDataStroke;

// One row of the table. Exactly one of the two function pointers is set and the other is null;
// DumpPrm tells by that whether the row prints as a whole number or as a double.
struct DumpLine {
    // Later rows of a section carry an empty string. A new row therefore belongs after the
    // labelled one, or it would show up under the section before it.
    const char* label;  // the section, on its first line only
    // Made from the member's own identifier by the macros below, so renaming a member in the class
    // also changes the text of the dump.
    const char* name;
    // Takes the group as an argument instead of holding a value, so the same row can read both the
    // current group and the default one. Null on rows that print as doubles.
    LONG (*intValue)(const G&);
    // Null on rows that print as whole numbers. The order of these four fields matters, since the
    // macros fill them by position.
    double (*doubleValue)(const G&);
};

// Chars and shorts widen with their sign, the byte without; unsigned longs
// print as 32-bit signed numbers.
template <class T>
LONG AsLong(T value)
{
    // Decided at compile time for each member type, so the integer kinds never go through a
    // double. A floating member gets here when it is listed with Int, as m_dStretchArpGenMinDur
    // is.
    if constexpr (std::is_floating_point_v<T>) {
        // Truncated toward zero; a value past the range prints at its end.
        if (std::isnan(value))
            return 0;
        // Converting a double beyond the range of LONG is undefined, so the value is held to the
        // limits first: 3e9 ends as 2147483647. NaN has to be sorted out before this line, because
        // it fails both comparisons of the clamp and would come through unchanged.
        const double limited = std::clamp(value, double(std::numeric_limits<LONG>::min()),
                                          double(std::numeric_limits<LONG>::max()));
        // The cast drops the fraction, so 2.7 gives 2 and -2.7 gives -2.
        return static_cast<LONG>(limited);
    } else {
        // The type of the member decides the outcome: a signed char of -5 stays -5, a byte of 200
        // stays 200, and an unsigned long of 4294967295 comes out as -1.
        return static_cast<LONG>(value);
    }
}

// The member is a template argument, so every member gets a function of its own with the same
// plain signature. That is what lets members of different types stand in one table of function
// pointers.
template <auto Member>
LONG IntOf(const G& g)
{
    // The type of the member is deduced from this expression, and with it the branch of AsLong;
    // the table does not have to state it.
    return AsLong(g.*Member);
}

// The counterpart for rows that print as doubles. It takes integer members too, which
// m_ulLumoTap24ExcArea makes use of.
template <auto Member>
double DoubleOf(const G& g)
{
    // An unsigned long keeps its value here: 4000000000 prints as such, where IntOf would show it
    // as a negative number. A double holds every 32-bit integer exactly, so nothing is lost on the
    // way.
    return static_cast<double>(g.*Member);
}

// Takes the member once and derives both the printed name and the accessor from it, so the two
// cannot drift apart, and a name the class does not have fails to compile. The macro is removed
// after the table so that this common word does not reach later code.
#define Int(label, member) {label, #member, &IntOf<&G::member>, nullptr}
// Fills the other pointer and leaves the whole-number one null. Choosing between the two macros
// sets the printed form alone; the member may be of either kind.
#define Dbl(label, member) {label, #member, nullptr, &DoubleOf<&G::member>}

// m_ulLumoTap24ExcArea prints as a double and m_dStretchArpGenMinDur as a
// whole number, as the dump always printed them.
const DumpLine kLines[] = {
    Int("DispStroke", m_bDispCut1),

    Int("DispStrokeMute", m_bDispCutMute3),

    Int("DispStrokeThinOut", m_bDispCutMabiki),

    Int("DispStrokePtn", m_bDispStrokPtn),

    Int("cutAlt", m_bCut1),
    Int("", m_cCut1Mode),
    Int("", m_sCut1DnSft),
    Dbl("", m_dCut1DnStrk),
    Dbl("", m_dCut1DnCrv),
    Int("", m_sCut1UpSft),
    Dbl("", m_dCut1UpStrk),
    Dbl("", m_dCut1UpCrv),
    Int("", m_cCut1LowComb),
    Int("", m_cCut1LongSw),
    Dbl("", m_dCut1LongGrp),
    Dbl("", m_dCut1LongStrk),
    Dbl("", m_dCut1Strech),
    Int("", m_cCut1TempoSw),
    Int("", m_sCut1SDnVeloUndu),
    Int("", m_sCut1SDnVeloHi),
    Int("", m_sCut1SDnVeloOfst),
    Int("", m_sCut1SUpVeloUndu),
    Int("", m_sCut1SUpVeloHi),
    Int("", m_sCut1SUpVeloOfst),
    Dbl("", m_dCut1Div2),
    Int("", m_cCut1TriplSw),
    Int("", m_cCut1VeloModeSw),
    Dbl("", m_dCut1AltTime),
    Int("", m_sCut1RashVelo),
    Dbl("", m_dCut1RashSpeed),
    Int("", m_bCut1DelNoteFlg),
    Dbl("", m_dCut1SpeedVeloScl1),
    Dbl("", m_dCut1SpeedVeloScl2),
    Int("", m_bCut1SpeedRnd),
    Int("", m_bQtzCutAlt),
    Dbl("", m_dQtzCutAltTime),

    Int("3NoteArpeggio", m_bArp3),
    Int("", m_iArp3Div1),
    Int("", m_iArp3Div2),
    Int("", m_iArp3Gap),
    Int("", m_sArp3Velo1),
    Int("", m_sArp3Velo2),
    Int("", m_sArp3Velo3),
    Int("", m_sArp3VeloBs),
    Int("", m_ulArp3Rng),
    Int("", m_cArp3SwChord),
    Int("", m_cArp3SwKeyRng),
    Int("", m_cArp3SwQntz),
    Dbl("", m_dArp3Rng),
    Dbl("", m_dArp3MinDur),

    Int("CutMute", m_bCutMute),
    Int("", m_cCutMuteMode),

    Int("CutMute2", m_bCutMute2),
    Int("", m_cCutMute2Mode),
    Int("", m_cCutMute2ModBase),
    Int("", m_cCutMute2Mod0),
    Int("", m_cCutMute2Mod1),
    Int("", m_cCutMute2Mod2),
    Int("", m_cCutMute2Mod3),
    Int("", m_ulCutMute2Div),
    Int("", m_ulCutMute2Dur),
    Int("", m_sCutMute2Lpf),
    Int("", m_sCutMute2Reso),
    Int("", m_sCutMute2EgRt),
    Int("", m_cCutMute2Rnd),

    Int("4NoteArpeggio", m_bArp4),
    Int("", m_iArp4Div1),
    Int("", m_iArp4Div2),
    Int("", m_iArp4Gap),
    Int("", m_sArp4Velo1),
    Int("", m_sArp4Velo2),
    Int("", m_sArp4Velo3),
    Int("", m_sArp4Velo4),
    Int("", m_sArp4VeloBs),
    Int("", m_ulArp4Rng),
    Int("", m_cArp4SwChord),
    Int("", m_cArp4SwKeyRng),
    Int("", m_cArp4SwQntz),
    Dbl("", m_dArp4Rng),
    Dbl("", m_dArp4MinDur),

    Int("CutMabiki", m_bCutMabiki),
    Int("", m_ulCutMabikiDur),
    Dbl("", m_dCutMabikiVelo1),
    Dbl("", m_dCutMabikiVelo2),
    Dbl("", m_dCutMabikiDur),
    Dbl("", m_dCutMabikiVelo3),
    Dbl("", m_dCutMabikiDur2),
    Dbl("", m_dCutMabikiVelo4),
    Dbl("", m_dCutMabikiRel),

    Int("CutMute3", m_bCutMute3),
    Int("", m_cCutMute3Mode),
    Int("", m_cCutMute3Rthm1),
    Int("", m_cCutMute3Rthm2),
    Int("", m_cCutMute3Rthm3),
    Int("", m_cCutMute3Rthm4),
    Int("", m_cCutMute3Rthm5),
    Int("", m_cCutMute3Rthm6),
    Int("", m_cCutMute3Rthm7),
    Int("", m_cCutMute3Rthm8),
    Int("", m_cCutMute3Rthm9),
    Int("", m_cCutMute3Rthm10),
    Int("", m_cCutMute3Rthm11),
    Int("", m_cCutMute3Rthm12),
    Int("", m_cCutMute3Rthm13),
    Int("", m_cCutMute3Rthm14),
    Int("", m_cCutMute3Rthm15),
    Int("", m_cCutMute3Rthm16),
    Dbl("", m_dCutMute3Div1),
    Dbl("", m_dCutMute3Div2),
    Dbl("", m_dCutMute3Rnd),
    Dbl("", m_dCutMute3GrpTime),
    Int("", m_cCutMute3Rthm17),
    Int("", m_cCutMute3Rthm18),
    Int("", m_cCutMute3Rthm19),
    Int("", m_cCutMute3Rthm20),
    Int("", m_cCutMute3Rthm21),
    Int("", m_cCutMute3Rthm22),
    Int("", m_cCutMute3Rthm23),
    Int("", m_cCutMute3Rthm24),
    Int("", m_cCutMute3Start),
    Int("", m_cCutMute3End),

    Int("CutMute4", m_bCutMute4),
    Int("", m_cCutMute4Mode),
    Int("", m_cCutMute4Tbl),
    Int("", m_cCutMute4TblMod),
    Dbl("", m_dCutMute4Div1),
    Dbl("", m_dCutMute4Div2),
    Dbl("", m_dCutMute4Rnd),
    Dbl("", m_dCutMute4GrpTime),

    Int("BaseLine", m_bBaseLine),
    Int("", m_cBaseLineGen),
    Dbl("", m_dBaseLinePhs),

    Int("PhraseMabiki", m_bPhraseMabiki),
    Int("", m_bPhraseMabikiDelNoteSw),
    Int("", m_bPhraseMabikiLowstSw),
    Int("", m_bPhraseMabikiLastChordSw),
    Int("", m_ulPhraseMabikiRythmGen1),
    Int("", m_ulPhraseMabikiRythmGen2),
    Int("", m_ulPhraseMabikiRythmGen3),
    Int("", m_ulPhraseMabikiRythmGen4),
    Int("", m_ulPhraseMabikiRythmGen5),
    Int("", m_ulPhraseMabikiRythmGen6),
    Dbl("", m_dPhraseMabikiDiv),
    Int("", m_cPhraseMabikiStart),
    Int("", m_cPhraseMabikiEnd),

    Int("hraseStretchGen", m_bPhraseStretchGen),
    Int("", m_cPhraseStretchGenHiGen),
    Int("", m_ulPhraseStretchGenMaxDur),

    Int("CutMuteDead", m_bCutMuteDead),
    Int("", m_cCutMuteDeadMode),
    Dbl("", m_dCutMuteDeadDiv1),
    Dbl("", m_dCutMuteDeadDiv2),
    Dbl("", m_dCutMuteDeadGrpTime),
    Int("", m_cCutMuteDeadRthm1),
    Int("", m_cCutMuteDeadRthm2),
    Int("", m_cCutMuteDeadRthm3),
    Int("", m_cCutMuteDeadRthm4),
    Int("", m_cCutMuteDeadRthm5),
    Int("", m_cCutMuteDeadRthm6),
    Int("", m_cCutMuteDeadRthm7),
    Int("", m_cCutMuteDeadRthm8),
    Int("", m_cCutMuteDeadRthm9),
    Int("", m_cCutMuteDeadRthm10),
    Int("", m_cCutMuteDeadRthm11),
    Int("", m_cCutMuteDeadRthm12),
    Int("", m_cCutMuteDeadRthm13),
    Int("", m_cCutMuteDeadRthm14),
    Int("", m_cCutMuteDeadRthm15),
    Int("", m_cCutMuteDeadRthm16),
    Int("", m_cCutMuteDeadRthm17),
    Int("", m_cCutMuteDeadRthm18),
    Int("", m_cCutMuteDeadRthm19),
    Int("", m_cCutMuteDeadRthm20),
    Int("", m_cCutMuteDeadRthm21),
    Int("", m_cCutMuteDeadRthm22),
    Int("", m_cCutMuteDeadRthm23),
    Int("", m_cCutMuteDeadRthm24),
    Int("", m_cCutMuteDeadStart),
    Int("", m_cCutMuteDeadEnd),

    Int("CutMuteMute", m_bCutMuteMute),
    Int("", m_cCutMuteMuteMode),
    Dbl("", m_dCutMuteMuteDiv1),
    Dbl("", m_dCutMuteMuteDiv2),
    Dbl("", m_dCutMuteMuteGrpTime),
    Int("", m_cCutMuteMuteRthm1),
    Int("", m_cCutMuteMuteRthm2),
    Int("", m_cCutMuteMuteRthm3),
    Int("", m_cCutMuteMuteRthm4),
    Int("", m_cCutMuteMuteRthm5),
    Int("", m_cCutMuteMuteRthm6),
    Int("", m_cCutMuteMuteRthm7),
    Int("", m_cCutMuteMuteRthm8),
    Int("", m_cCutMuteMuteRthm9),
    Int("", m_cCutMuteMuteRthm10),
    Int("", m_cCutMuteMuteRthm11),
    Int("", m_cCutMuteMuteRthm12),
    Int("", m_cCutMuteMuteRthm13),
    Int("", m_cCutMuteMuteRthm14),
    Int("", m_cCutMuteMuteRthm15),
    Int("", m_cCutMuteMuteRthm16),
    Int("", m_cCutMuteMuteRthm17),
    Int("", m_cCutMuteMuteRthm18),
    Int("", m_cCutMuteMuteRthm19),
    Int("", m_cCutMuteMuteRthm20),
    Int("", m_cCutMuteMuteRthm21),
    Int("", m_cCutMuteMuteRthm22),
    Int("", m_cCutMuteMuteRthm23),
    Int("", m_cCutMuteMuteRthm24),
    Int("", m_cCutMuteMuteStart),
    Int("", m_cCutMuteMuteEnd),

    Int("CutMuteHarmo", m_bCutMuteHarmo),
    Int("", m_cCutMuteHarmoMode),
    Dbl("", m_dCutMuteHarmoDiv1),
    Dbl("", m_dCutMuteHarmoDiv2),
    Dbl("", m_dCutMuteHarmoGrpTime),
    Int("", m_cCutMuteHarmoRthm1),
    Int("", m_cCutMuteHarmoRthm2),
    Int("", m_cCutMuteHarmoRthm3),
    Int("", m_cCutMuteHarmoRthm4),
    Int("", m_cCutMuteHarmoRthm5),
    Int("", m_cCutMuteHarmoRthm6),
    Int("", m_cCutMuteHarmoRthm7),
    Int("", m_cCutMuteHarmoRthm8),
    Int("", m_cCutMuteHarmoRthm9),
    Int("", m_cCutMuteHarmoRthm10),
    Int("", m_cCutMuteHarmoRthm11),
    Int("", m_cCutMuteHarmoRthm12),
    Int("", m_cCutMuteHarmoRthm13),
    Int("", m_cCutMuteHarmoRthm14),
    Int("", m_cCutMuteHarmoRthm15),
    Int("", m_cCutMuteHarmoRthm16),
    Int("", m_cCutMuteHarmoRthm17),
    Int("", m_cCutMuteHarmoRthm18),
    Int("", m_cCutMuteHarmoRthm19),
    Int("", m_cCutMuteHarmoRthm20),
    Int("", m_cCutMuteHarmoRthm21),
    Int("", m_cCutMuteHarmoRthm22),
    Int("", m_cCutMuteHarmoRthm23),
    Int("", m_cCutMuteHarmoRthm24),
    Int("", m_cCutMuteHarmoStart),
    Int("", m_cCutMuteHarmoEnd),
    Dbl("", m_dCutMuteHarmoVeloMul),

    Int("CutMuteTap", m_bCutMuteTap),
    Int("", m_cCutMuteTapMode),
    Dbl("", m_dCutMuteTapDiv1),
    Dbl("", m_dCutMuteTapDiv2),
    Dbl("", m_dCutMuteTapGrpTime),
    Int("", m_cCutMuteTapRthm1),
    Int("", m_cCutMuteTapRthm2),
    Int("", m_cCutMuteTapRthm3),
    Int("", m_cCutMuteTapRthm4),
    Int("", m_cCutMuteTapRthm5),
    Int("", m_cCutMuteTapRthm6),
    Int("", m_cCutMuteTapRthm7),
    Int("", m_cCutMuteTapRthm8),
    Int("", m_cCutMuteTapRthm9),
    Int("", m_cCutMuteTapRthm10),
    Int("", m_cCutMuteTapRthm11),
    Int("", m_cCutMuteTapRthm12),
    Int("", m_cCutMuteTapRthm13),
    Int("", m_cCutMuteTapRthm14),
    Int("", m_cCutMuteTapRthm15),
    Int("", m_cCutMuteTapRthm16),
    Int("", m_cCutMuteTapRthm17),
    Int("", m_cCutMuteTapRthm18),
    Int("", m_cCutMuteTapRthm19),
    Int("", m_cCutMuteTapRthm20),
    Int("", m_cCutMuteTapRthm21),
    Int("", m_cCutMuteTapRthm22),
    Int("", m_cCutMuteTapRthm23),
    Int("", m_cCutMuteTapRthm24),
    Int("", m_cCutMuteTapStart),
    Int("", m_cCutMuteTapEnd),
    Int("", m_cCutMuteTapKey1),
    Int("", m_cCutMuteTapKey2),

    Int("LumoHarmoByDur", m_bLumoHarmoDur),
    Dbl("", m_dLumoHarmoDurLen),
    Dbl("", m_dLumoHarmoDurVeloMul),
    Int("", m_cLumoHarmoDurWave),

    Int("LumoMuteByDur", m_bLumoMuteDur),
    Dbl("", m_dLumoMuteDurLen),
    Int("", m_cLumoMuteDurVelo),
    Int("", m_ulLumoMuteDurGrpTime),

    Int("LumoTap2_4", m_bLumoTap24),
    Int("", m_ulLumoTap24Dur),
    Int("", m_cLumoTap24Key),
    Dbl("", m_dLumoTap24VeloMul),
    Int("", m_bLumoTap24ExvCc),
    Dbl("", m_dLumoTap24VeloMin),
    Dbl("", m_ulLumoTap24ExcArea),

    Int("LumoBass", m_bLumoBass),
    Dbl("", m_dLumoBassSwingRatio),
    Dbl("", m_dLumoBassStopRatio),
    Int("", m_ulLumoBassMaxMuteLen),
    Int("", m_bLumoBassPullSw),
    Int("", m_bLumoBassSlapSw),
    Int("", m_cLumoSlapDeadVelo),
    Int("", m_cLumoFngrDeadVeloFng),
    Int("", m_cLumoFngrDeadVeloOpn),
    Int("", m_bLumoJumpDeadSw),
    Int("", m_cLumoFngrDumpVelo),
    Int("", m_cLumoJumpKeyCond),
    Int("", m_cLumoSlapDeadKey),
    Int("", m_bLumoSlapDeadKey),
    Dbl("", m_dLumoBassSwingPairDiv),

    Int("LumoSlapClean", m_bLumoSlapClean),
    Dbl("", m_dLumoSlapCleanLen),
    Int("", m_cLumoSlapCleanVelo),
    Int("", m_ulLumoSlapCleanGrpTime),

    Int("LumoDistMuteByDur", m_bLumoDistMuteByDur),
    Dbl("", m_dLumoDistMuteLen),
    Int("", m_cLumoDistMuteKey),
    Int("", m_ulLumoDistMuteGrpTime),

    Int("EraseHighKey", m_bEraseHighKey),
    Int("", m_byEraseHighKeyKey),

    Int("StretchArpGen", m_bStretchArpGen),
    Int("", m_cStretchArpGenKeyDiffMax),
    Dbl("", m_dStretchArpGenPbAfectDiv),
    Dbl("", m_dStretchArpGenMaxIntvl),
    Dbl("", m_dStretchArpGenArpGap),
    Dbl("", m_dStretchArpGenTiedGap),
    Int("", m_ulStretchArpGenMinGap),
    Int("", m_dStretchArpGenMinDur),

    Dbl("QedStroke", m_dQedStrokSpeed),
    Dbl("", m_dQedStrokStrength),
    Dbl("", m_dQedStrokUndu),
    Dbl("", m_dQedStrokLong),
    Dbl("", m_dQedStrokSpeedL),

    Dbl("QedStrokeThinSens", m_dQedStrokThinOutSens),

    Int("QedStrokeMute", m_bQedChkStrokMute),
    Dbl("", m_dQedStrokeMuteGrpTime),
    Dbl("", m_dQedStrokeMuteRnd),

    Int("QedStroke", m_bQedChkStrok),

    Int("QedStrokeTO", m_bQedChkStrokTO),

    Dbl("QedStrokeThinDepth", m_dQedStrokThinOutDepth),

    Int("QedChkStrokPtn", m_bQedChkStrokPtn),
};

#undef Int
#undef Dbl

} // namespace

// Appends the dump to out and changes nothing in the group. Every row is read twice through its
// accessor, once from this group and once from the default, and both values go to the print
// helper, which gets what it needs to mark a difference. The rows come out in table order, so
// moving one in the table moves it in the dump. A parameter added to the class stays out of the
// dump until it gets a row.
void CRuleSmithDataStroke::DumpPrm(std::string& out) const
{
    // Without a default group nothing differs.
    const G& def = m_pDefault ? *m_pDefault : *this;
    // The heading is added to whatever out already holds, so several groups can write into one
    // string one after another.
    out += "Stroke\n";
    // The table is constant and shared by all groups; what varies from call to call is the pair of
    // objects its accessors are applied to.
    for (const DumpLine& line : kLines) {
        // A row without a whole-number accessor must have the double one, as it is called without
        // a further test. The comparison rests on the converted values: if m_dStretchArpGenMinDur
        // is 10.2 here and 10.9 in the default group, both arrive as 10 and count as equal.
        if (line.intValue)
            DumpInt(out, line.label, line.name, line.intValue(*this), line.intValue(def));
        else
            DumpDouble(out, line.label, line.name, line.doubleValue(*this), line.doubleValue(def));
    }
}
