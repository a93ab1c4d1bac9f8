// The upgrade chain of the Stroke group: one step per change of the stored
// layout, named by the layout it produces. A step gives the members its
// layout added their upgrade values (not always those of Init), converts
// members whose unit or meaning changed, and runs the next newer step, so
// that every load ends in the current layout. Steps convert whatever their
// members hold: for a member the file lacked, the value from before the load.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <cmath>
#include <cstdint>

namespace {

// The six phrase-thinning masks, in turn.
template <class F>
void ForEachRhythmWord(CRuleSmithDataStroke& g, F convert)
{
    // The masks are separate members and not an array, so the list of pointers is what lets one
    // conversion reach them. The callback gets the old word and its result replaces it; a mask
    // added to the class has to be added here too, or it would stay in the old bit order.
    for (ULONG* word : {&g.m_ulPhraseMabikiRythmGen1, &g.m_ulPhraseMabikiRythmGen2, &g.m_ulPhraseMabikiRythmGen3,
                        &g.m_ulPhraseMabikiRythmGen4, &g.m_ulPhraseMabikiRythmGen5, &g.m_ulPhraseMabikiRythmGen6})
        *word = convert(*word);
}

// The low 16 bits of a 32-bit result, as the shorts of the file hold them.
short Low16(int32_t value) { return static_cast<short>(static_cast<uint16_t>(static_cast<uint32_t>(value))); }

} // namespace

// Asked first in each step, before any member changes. A refusal makes the step return without
// calling the next one, so it ends the whole chain and not just that step.
bool CRuleSmithDataStroke::StepRuns(const char* name)
{
    if (!m_pStepTrace)
        return true;
    // The name is recorded before the limit is tested, so the refused step is listed as well. With
    // a runLimit of 2 and an empty list, two steps run, the third is recorded, the size becomes 3
    // and the chain stops there.
    m_pStepTrace->steps.emplace_back(name);
    return m_pStepTrace->steps.size() <= m_pStepTrace->runLimit;
}

// The oldest layouts kept three onset shifts of the strum: the outer two
// give the direction, the spread and the stroke of the faster stroke, the
// middle one the curve.
void CRuleSmithDataStroke::DataConv1213(short s1, short s2, short s3)
{
    if (!StepRuns("DataConv1213"))
        return;
    const int32_t a = s1;
    const int32_t b = s2;
    const int32_t c = s3;
    // This is 1/26. DataConv1225 multiplies the down stroke by 26 again, so the two steps have to
    // be changed together.
    const double k26 = 0.038461538461538464;
    // Equal outer shifts have no spread to divide by: the curve is flat.
    const auto curve = [&](int32_t d) { return d == 0 ? 0.0 : static_cast<double>(2 * b - c - a) / d; };
    // The larger outer shift decides the leading stroke, and the other stroke is derived from it.
    // Shifts 0, 15, 20 give d = 20, a down shift of 20, a curve of (30 - 20 - 0) / 20 = 0.5 and an
    // up shift of -40. The curve is 0 when the middle shift lies halfway, and 1 when it equals the
    // larger one.
    if (a < c) {
        const int32_t d = c - a;
        const double k = d * k26;
        m_sCut1DnSft = static_cast<short>(c);
        m_dCut1DnStrk = k;
        m_dCut1DnCrv = curve(d);
        // Doubling can leave the range of a short, and Low16 then wraps: 20000 gives -40000, which
        // is stored as 25536.
        m_sCut1UpSft = Low16(-2 * c);
        m_dCut1UpStrk = 2 * k;
        m_dCut1UpCrv = m_dCut1DnCrv;
    } else {
        // Equal shifts also come here, with d = 0 and both strokes 0. Shifts 30 and 4 give d = 26
        // and k = 1, so the up stroke is 1 at shift 30 and the down stroke 0.5 at shift -15. The
        // halving drops the fraction toward zero: 15 gives -7.
        const int32_t d = a - c;
        const double k = d * k26;
        m_sCut1UpSft = static_cast<short>(a);
        m_dCut1UpStrk = k;
        m_dCut1UpCrv = curve(d);
        m_sCut1DnSft = Low16(-(a / 2));
        m_dCut1DnStrk = k * 0.5;
        m_dCut1DnCrv = m_dCut1UpCrv;
    }
    DataConv1219();
}

void CRuleSmithDataStroke::DataConv1219()
{
    if (!StepRuns("DataConv1219"))
        return;
    m_cCut1LowComb = 0;
    DataConv1225();
}

void CRuleSmithDataStroke::DataConv1225()
{
    if (!StepRuns("DataConv1225"))
        return;
    // The down stroke changes sign and the up stroke does not. Going on from 0.5 and 1 in the
    // older step, down becomes 0.5 - 13 = -12.5 and up 41 + 0.5 = 41.5. Neither formula can be
    // applied twice without spoiling the value.
    m_dCut1DnStrk = 0.5 - 26 * m_dCut1DnStrk;
    m_dCut1UpStrk = 41 * m_dCut1UpStrk + 0.5;
    DataConv1227();
}

void CRuleSmithDataStroke::DataConv1227()
{
    if (!StepRuns("DataConv1227"))
        return;
    m_bArp3 = 0;
    DataConv1234();
}

void CRuleSmithDataStroke::DataConv1234()
{
    if (!StepRuns("DataConv1234"))
        return;
    // This is still a range of the whole figure; DataConv1302 divides it by 3, so a file from
    // before this step arrives at 640.
    m_ulArp3Rng = 1920;
    DataConv1244();
}

void CRuleSmithDataStroke::DataConv1244()
{
    if (!StepRuns("DataConv1244"))
        return;
    m_cCut1LongSw = 0;
    m_dCut1LongGrp = 1.0;
    m_dCut1LongStrk = 4.0;
    m_bCutMute = 0;
    m_cCutMuteMode = 0;
    DataConv1257();
}

void CRuleSmithDataStroke::DataConv1257()
{
    if (!StepRuns("DataConv1257"))
        return;
    m_bCutMute2 = 0;
    DataConv1259();
}

void CRuleSmithDataStroke::DataConv1259()
{
    if (!StepRuns("DataConv1259"))
        return;
    // The value has to be set before DataConv1263 reads it as a flag; 0 stays 0 there, so the
    // added position starts off.
    m_cCutMute2Mod3 = 0;
    m_ulCutMute2Div = 300;
    DataConv1260();
}

void CRuleSmithDataStroke::DataConv1260()
{
    if (!StepRuns("DataConv1260"))
        return;
    m_dCut1Strech = 0.5;
    DataConv1263();
}

// The mute positions were flags; since 1.263 each holds its own position.
void CRuleSmithDataStroke::DataConv1263()
{
    if (!StepRuns("DataConv1263"))
        return;
    // Zero keeps meaning off, and any other value becomes the position's number, 1 to 4. Running
    // this again would change nothing, since a position that is on is still nonzero.
    m_cCutMute2Mod0 = m_cCutMute2Mod0 != 0 ? 1 : 0;
    m_cCutMute2Mod1 = m_cCutMute2Mod1 != 0 ? 2 : 0;
    m_cCutMute2Mod2 = m_cCutMute2Mod2 != 0 ? 3 : 0;
    m_cCutMute2Mod3 = m_cCutMute2Mod3 != 0 ? 4 : 0;
    DataConv1266();
}

void CRuleSmithDataStroke::DataConv1266()
{
    if (!StepRuns("DataConv1266"))
        return;
    m_ulCutMute2Dur = 24;
    m_sCutMute2Lpf = 40;
    m_sCutMute2Reso = 48;
    m_sCutMute2EgRt = 90;
    DataConv1269();
}

// The stroke values became relative to the strum group time.
void CRuleSmithDataStroke::DataConv1269()
{
    if (!StepRuns("DataConv1269"))
        return;
    m_cCutMute2Rnd = 100;
    // The divisor needs the group time as loaded, so this step has to come before DataConv1310
    // overwrites it with 100. A group time of 480 gives (0.75 + 0.25) * 0.92 = 0.92. Below -160
    // the divisor is negative and turns the sign of both strokes.
    const double t = (m_iCut1GrpTime * 0.0015625 + 0.25) * 0.92;
    // Only a group time of -160 gives 0; the stroke values then stay.
    if (t != 0.0) {
        m_dCut1DnStrk = m_dCut1DnStrk / t;
        m_dCut1UpStrk = m_dCut1UpStrk / t;
    }
    DataConv1273();
}

// Up strokes got a velocity shape of their own, derived from the down one.
void CRuleSmithDataStroke::DataConv1273()
{
    if (!StepRuns("DataConv1273"))
        return;
    // Down values 20, 10, 5, 0, -10 give up values 24, 14, 6, 2, -26. DataConv1357 later condenses
    // both shapes, so the up values must exist by then.
    m_sCut1SUpVelo1 = static_cast<short>(m_sCut1SDnVelo1 + 4);
    m_sCut1SUpVelo2 = static_cast<short>(m_sCut1SDnVelo2 + 4);
    m_sCut1SUpVelo3 = static_cast<short>(m_sCut1SDnVelo3 + 1);
    m_sCut1SUpVelo4 = static_cast<short>(m_sCut1SDnVelo4 + 2);
    m_sCut1SUpVelo5 = static_cast<short>(m_sCut1SDnVelo5 - 16);
    DataConv1296();
}

void CRuleSmithDataStroke::DataConv1296()
{
    if (!StepRuns("DataConv1296"))
        return;
    m_cArp3SwChord = 0;
    m_cArp3SwKeyRng = 0;
    DataConv1297();
}

void CRuleSmithDataStroke::DataConv1297()
{
    if (!StepRuns("DataConv1297"))
        return;
    m_cArp3SwQntz = 0;
    DataConv1301();
}

void CRuleSmithDataStroke::DataConv1301()
{
    if (!StepRuns("DataConv1301"))
        return;
    m_bArp4 = 0;
    DataConv1302();
}

// The arpeggio ranges became ranges of one note instead of the whole figure.
void CRuleSmithDataStroke::DataConv1302()
{
    if (!StepRuns("DataConv1302"))
        return;
    // The divisions are of whole numbers and drop the remainder: 100 / 3 gives 33. The fourth
    // range gets no value from an earlier step, so what the member already holds is divided.
    m_ulArp3Rng = m_ulArp3Rng / 3;
    m_ulArp4Rng = m_ulArp4Rng / 4;
    DataConv1304();
}

void CRuleSmithDataStroke::DataConv1304()
{
    if (!StepRuns("DataConv1304"))
        return;
    // Values outside 0 to 2 move to the nearer end, so -1 becomes 0 and 5 becomes 2.
    if (m_cCutMute2Mode < 0)
        m_cCutMute2Mode = 0;
    else if (m_cCutMute2Mode > 2)
        m_cCutMute2Mode = 2;
    DataConv1306();
}

void CRuleSmithDataStroke::DataConv1306()
{
    if (!StepRuns("DataConv1306"))
        return;
    m_bCutMabiki = 0;
    DataConv1310();
}

void CRuleSmithDataStroke::DataConv1310()
{
    if (!StepRuns("DataConv1310"))
        return;
    // The loaded group time is lost here, which is why DataConv1269 has to use it first. For files
    // this old, DataConv1364 then sees 100 and gets a divisor of 1.
    m_iCut1GrpTime = 100;
    DataConv1312();
}

void CRuleSmithDataStroke::DataConv1312()
{
    if (!StepRuns("DataConv1312"))
        return;
    m_cCut1TempoSw = 1;
    DataConv1324();
}

// The arpeggio ranges moved into the Common group, in group times of 960
// ticks; the sets keep their own copy of it.
void CRuleSmithDataStroke::DataConv1324()
{
    if (!StepRuns("DataConv1324"))
        return;
    // Without a Common group the three range values keep what they held, but the minimum durations
    // below are still set.
    if (m_pCommon) {
        const ULONG sum = m_ulArp3Rng + m_ulArp4Rng;
        // The factor is 1/960, so ranges of 640 and 320 add up to 960 and give 1.0. The sum needs
        // the ranges per note, hence its place after DataConv1302.
        m_pCommon->m_dCommonDivArp = sum * 0.0010416666666666667;
        m_dArp3Rng = m_pCommon->m_dCommonDivArp;
        m_dArp4Rng = m_pCommon->m_dCommonDivArp;
    }
    m_dArp3MinDur = 0.0;
    m_dArp4MinDur = 0.0;
    DataConv1327();
}

void CRuleSmithDataStroke::DataConv1327()
{
    if (!StepRuns("DataConv1327"))
        return;
    m_dCutMabikiVelo1 = 0.75;
    m_dCutMabikiVelo2 = 0.5;
    DataConv1328();
}

void CRuleSmithDataStroke::DataConv1328()
{
    if (!StepRuns("DataConv1328"))
        return;
    // The factor is 1/480: 240 ticks become 0.5. In a full run DataConv2041 later replaces the
    // result with 1.4.
    m_dCutMabikiDur = m_ulCutMabikiDur * 0.0020833333333333333;
    DataConv1344();
}

void CRuleSmithDataStroke::DataConv1344()
{
    if (!StepRuns("DataConv1344"))
        return;
    // The third velocity starts equal to the second: 0.5 if DataConv1327 ran in this chain,
    // otherwise the value the member already held.
    m_dCutMabikiVelo3 = m_dCutMabikiVelo2;
    DataConv1357();
}

// The five-step velocity shapes of each stroke became undulation, peak and
// offset; the second copy takes the same values.
void CRuleSmithDataStroke::DataConv1357()
{
    if (!StepRuns("DataConv1357"))
        return;
    // Down values 20, 10, 5, 0, -10 have the mean 5, so undulation is 20 - (-10) = 30, peak 20 - 5
    // = 15 and offset 5. The three middle values survive only through the mean, which drops its
    // fraction toward zero: a sum of -7 gives -1. The sums are made in 32 bits, and Low16 narrows
    // just the results.
    const int32_t d1 = m_sCut1SDnVelo1;
    const int32_t d5 = m_sCut1SDnVelo5;
    const int32_t ad = (d1 + m_sCut1SDnVelo2 + m_sCut1SDnVelo3 + m_sCut1SDnVelo4 + d5) / 5;
    const int32_t u1 = m_sCut1SUpVelo1;
    const int32_t u5 = m_sCut1SUpVelo5;
    const int32_t au = (u1 + m_sCut1SUpVelo2 + m_sCut1SUpVelo3 + m_sCut1SUpVelo4 + u5) / 5;
    m_sCut1SDnVeloUndu = m_sCut1SDnVeloUndu2 = Low16(d1 - d5);
    m_sCut1SDnVeloHi = m_sCut1SDnVeloHi2 = Low16(d1 - ad);
    m_sCut1SDnVeloOfst = m_sCut1SDnVeloOfst2 = Low16(ad);
    m_sCut1SUpVeloUndu = m_sCut1SUpVeloUndu2 = Low16(u1 - u5);
    m_sCut1SUpVeloHi = m_sCut1SUpVeloHi2 = Low16(u1 - au);
    m_sCut1SUpVeloOfst = m_sCut1SUpVeloOfst2 = Low16(au);
    DataConv1364();
}

// The strum group time became a power of two of the Common group time: 2
// from 480 ticks on, else 1.
void CRuleSmithDataStroke::DataConv1364()
{
    if (!StepRuns("DataConv1364"))
        return;
    // A group time of 0 or below has no logarithm: it counts as a short one.
    int32_t n = 0;
    // The cast drops the fraction, so n counts whole powers of 480. 479 gives 0 and a divisor of
    // 1; 480 gives 1 and a divisor of 2. The exponent is not capped, so a time well above 480 *
    // 480 = 230400 would give 4 or more.
    if (m_iCut1GrpTime > 0)
        n = static_cast<int32_t>(std::log(static_cast<double>(m_iCut1GrpTime)) / std::log(480.0));
    m_dCut1Div2 = std::pow(2.0, n);
    m_cCut1TriplSw = 0;
    DataConv1374();
}

void CRuleSmithDataStroke::DataConv1374()
{
    if (!StepRuns("DataConv1374"))
        return;
    m_bCutMute3 = 0;
    m_bCutMute4 = 0;
    DataConv1378();
}

void CRuleSmithDataStroke::DataConv1378()
{
    if (!StepRuns("DataConv1378"))
        return;
    m_cCut1VeloModeSw = 0;
    DataConv1379();
}

void CRuleSmithDataStroke::DataConv1379()
{
    if (!StepRuns("DataConv1379"))
        return;
    // The second duration is still in the older sense here; DataConv2041 turns 0.6 into 0.4.
    m_dCut1AltTime = 0.21;
    m_dCutMabikiDur2 = 0.6;
    DataConv2018();
}

void CRuleSmithDataStroke::DataConv2018()
{
    if (!StepRuns("DataConv2018"))
        return;
    m_sCut1RashVelo = 6;
    m_dCut1RashSpeed = 0.35;
    m_dCutMabikiVelo4 = -0.1;
    DataConv2020();
}

void CRuleSmithDataStroke::DataConv2020()
{
    if (!StepRuns("DataConv2020"))
        return;
    // The display switches follow the working ones, so a part that was on in the file starts out
    // shown. The copies come after the steps that clear these switches for older files, and so
    // take over the cleared value.
    m_bDispCut1 = m_bCut1;
    m_bDispCutMute3 = m_bCutMute3;
    m_bDispCutMabiki = m_bCutMabiki;
    DataConv2022();
}

// The quick edit arrived: its values start at the bases of what was loaded.
void CRuleSmithDataStroke::DataConv2022()
{
    if (!StepRuns("DataConv2022"))
        return;
    m_dCutMute3GrpTime = 120;
    // Steps count from 0, so this clears the last eight of 24 and leaves 0 to 15 as loaded. The
    // start and end below span just those sixteen.
    for (UINT step = 16; step < 24; ++step)
        SetCutMute3Rthm(step, 0);
    m_cCutMute3Start = 0;
    m_cCutMute3End = 15;
    // The bases are worked out first, and the reset then takes the values from them; the other way
    // round it would start from old bases. Both follow the mute 3 assignments so that these are
    // already in place.
    CalcQedPrm();
    ResetQedPrm();
    DataConv2041();
}

void CRuleSmithDataStroke::DataConv2041()
{
    if (!StepRuns("DataConv2041"))
        return;
    // Just negative values are doubled: -1.5 becomes -3, while 0 and positive values stay.
    if (m_dCutMute3Div1 < 0.0)
        m_dCutMute3Div1 = m_dCutMute3Div1 * 2;
    // This is a complement, so it has to run once per load; a second pass would turn 0.4 back into
    // 0.6.
    m_dCutMabikiDur2 = 1.0 - m_dCutMabikiDur2;
    m_dCutMabikiDur = 1.4;
    m_dCutMabikiRel = 0.96;
    DataConv2043();
}

// Randomness turned into its complement.
void CRuleSmithDataStroke::DataConv2043()
{
    if (!StepRuns("DataConv2043"))
        return;
    // 0.25 becomes 0.75. DataConv3018 copies these numbers into the quick edit and relies on the
    // turned sense, so this step has to stay ahead of it.
    m_dCutMute3Rnd = 1.0 - m_dCutMute3Rnd;
    m_dCutMute4Rnd = 1.0 - m_dCutMute4Rnd;
    DataConv2046();
}

void CRuleSmithDataStroke::DataConv2046()
{
    if (!StepRuns("DataConv2046"))
        return;
    // Without a Common group the mute 4 group time keeps the value it had.
    if (m_pCommon)
        m_dCutMute4GrpTime = static_cast<double>(m_pCommon->m_ulCommonGrpTime);
    DataConv2051();
}

void CRuleSmithDataStroke::DataConv2051()
{
    if (!StepRuns("DataConv2051"))
        return;
    m_bBaseLine = 0;
    DataConv2084();
}

void CRuleSmithDataStroke::DataConv2084()
{
    if (!StepRuns("DataConv2084"))
        return;
    // By now DataConv2022 and DataConv2046 have set the group times of mutes 3 and 4 for older
    // files, so the calculation comes after both.
    CalcQedMuteGrpTime();
    DataConv2089();
}

void CRuleSmithDataStroke::DataConv2089()
{
    if (!StepRuns("DataConv2089"))
        return;
    m_bQedChkStrok = m_bCut1;
    m_bQedChkStrokTO = m_bCutMabiki;
    DataConv2104();
}

void CRuleSmithDataStroke::DataConv2104()
{
    if (!StepRuns("DataConv2104"))
        return;
    // The depth is taken after DataConv2041 has rewritten the thinning durations, so the stored
    // base belongs to the converted settings.
    m_dQedStrokThinOutDepthBase = ThinOutDepth();
    // The chain goes on from 2104 to 304, and later from 308 to 3010, so the numbers in the names
    // do not sort as integers. The calls alone fix the order.
    DataConv304();
}

void CRuleSmithDataStroke::DataConv304()
{
    if (!StepRuns("DataConv304"))
        return;
    m_bPhraseMabiki = 0;
    m_bPhraseStretchGen = 0;
    DataConv305();
}

void CRuleSmithDataStroke::DataConv305()
{
    if (!StepRuns("DataConv305"))
        return;
    m_bCut1DelNoteFlg = 0;
    m_dCut1SpeedVeloScl1 = 1.75;
    m_dCut1SpeedVeloScl2 = 1.0;
    m_bCut1SpeedRnd = 1;
    DataConv306();
}

void CRuleSmithDataStroke::DataConv306()
{
    if (!StepRuns("DataConv306"))
        return;
    m_dPhraseMabikiDiv = 1.0;
    DataConv308();
}

void CRuleSmithDataStroke::DataConv308()
{
    if (!StepRuns("DataConv308"))
        return;
    m_bQedChkStrokPtn = 0;
    m_cPhraseMabikiStart = 0;
    m_cPhraseMabikiEnd = 5;
    DataConv3010();
}

// Up to 3.09 a mask sat 8 bits lower.
void CRuleSmithDataStroke::DataConv3010()
{
    if (!StepRuns("DataConv3010"))
        return;
    // This is the first of three mask conversions whose order matters. A mask of 0x8000 becomes
    // 0x800000 here, 0x000001 after the reversal in DataConv3012 and 0xFFFFFE after the inversion
    // in DataConv3013.
    ForEachRhythmWord(*this, [](ULONG w) { return static_cast<ULONG>(w << 8); });
    DataConv3011();
}

void CRuleSmithDataStroke::DataConv3011()
{
    if (!StepRuns("DataConv3011"))
        return;
    m_bDispStrokPtn = m_bQedChkStrokPtn;
    DataConv3012();
}

// Up to 3.011 the 24 steps ran from the top bit down.
void CRuleSmithDataStroke::DataConv3012()
{
    if (!StepRuns("DataConv3012"))
        return;
    // Bit 23 moves to bit 0, bit 22 to bit 1, and so on. Bits above 23 are not copied, so the
    // result fits in 24 bits.
    ForEachRhythmWord(*this, [](ULONG w) {
        ULONG reversed = 0;
        for (int bit = 0; bit < 24; ++bit)
            if (w & (ULONG(1) << (23 - bit)))
                reversed |= ULONG(1) << bit;
        return reversed;
    });
    DataConv3013();
}

// Up to 3.012 a set bit kept a note; now it thins it.
void CRuleSmithDataStroke::DataConv3013()
{
    if (!StepRuns("DataConv3013"))
        return;
    // The AND keeps the inversion from setting bits above the 24 steps. The eight low zeros that
    // the shift brought in lie in bits 16 to 23 by now and come out set, and an empty mask becomes
    // 0xFFFFFF.
    ForEachRhythmWord(*this, [](ULONG w) { return ~w & ULONG(0xFFFFFF); });
    DataConv3018();
}

// The mute randomness moved into the quick edit, in percent; mute 3 wins
// when both mutes are on.
void CRuleSmithDataStroke::DataConv3018()
{
    if (!StepRuns("DataConv3018"))
        return;
    m_bCutMuteDead = 0;
    // Mute 3 is tested last so that its assignment replaces that of mute 4. A randomness of 0.75
    // gives 75; with both mutes off the quick edit value stays as it is.
    if (m_bCutMute4)
        m_dQedStrokeMuteRnd = m_dCutMute4Rnd * 100;
    if (m_bCutMute3)
        m_dQedStrokeMuteRnd = m_dCutMute3Rnd * 100;
    DataConv3020();
}

void CRuleSmithDataStroke::DataConv3020()
{
    if (!StepRuns("DataConv3020"))
        return;
    m_bCutMuteMute = 0;
    m_bCutMuteHarmo = 0;
    m_bCutMuteTap = 0;
    DataConv3021();
}

void CRuleSmithDataStroke::DataConv3021()
{
    if (!StepRuns("DataConv3021"))
        return;
    // The steps are 96 separate members, 24 for each of four mute kinds, so they are listed by
    // address. One left out would keep its value from before the load.
    signed char* const rhythms[] = {
        &m_cCutMuteDeadRthm1,  &m_cCutMuteDeadRthm2,  &m_cCutMuteDeadRthm3,  &m_cCutMuteDeadRthm4,
        &m_cCutMuteDeadRthm5,  &m_cCutMuteDeadRthm6,  &m_cCutMuteDeadRthm7,  &m_cCutMuteDeadRthm8,
        &m_cCutMuteDeadRthm9,  &m_cCutMuteDeadRthm10, &m_cCutMuteDeadRthm11, &m_cCutMuteDeadRthm12,
        &m_cCutMuteDeadRthm13, &m_cCutMuteDeadRthm14, &m_cCutMuteDeadRthm15, &m_cCutMuteDeadRthm16,
        &m_cCutMuteDeadRthm17, &m_cCutMuteDeadRthm18, &m_cCutMuteDeadRthm19, &m_cCutMuteDeadRthm20,
        &m_cCutMuteDeadRthm21, &m_cCutMuteDeadRthm22, &m_cCutMuteDeadRthm23, &m_cCutMuteDeadRthm24,
        &m_cCutMuteMuteRthm1,  &m_cCutMuteMuteRthm2,  &m_cCutMuteMuteRthm3,  &m_cCutMuteMuteRthm4,
        &m_cCutMuteMuteRthm5,  &m_cCutMuteMuteRthm6,  &m_cCutMuteMuteRthm7,  &m_cCutMuteMuteRthm8,
        &m_cCutMuteMuteRthm9,  &m_cCutMuteMuteRthm10, &m_cCutMuteMuteRthm11, &m_cCutMuteMuteRthm12,
        &m_cCutMuteMuteRthm13, &m_cCutMuteMuteRthm14, &m_cCutMuteMuteRthm15, &m_cCutMuteMuteRthm16,
        &m_cCutMuteMuteRthm17, &m_cCutMuteMuteRthm18, &m_cCutMuteMuteRthm19, &m_cCutMuteMuteRthm20,
        &m_cCutMuteMuteRthm21, &m_cCutMuteMuteRthm22, &m_cCutMuteMuteRthm23, &m_cCutMuteMuteRthm24,
        &m_cCutMuteHarmoRthm1,  &m_cCutMuteHarmoRthm2,  &m_cCutMuteHarmoRthm3,  &m_cCutMuteHarmoRthm4,
        &m_cCutMuteHarmoRthm5,  &m_cCutMuteHarmoRthm6,  &m_cCutMuteHarmoRthm7,  &m_cCutMuteHarmoRthm8,
        &m_cCutMuteHarmoRthm9,  &m_cCutMuteHarmoRthm10, &m_cCutMuteHarmoRthm11, &m_cCutMuteHarmoRthm12,
        &m_cCutMuteHarmoRthm13, &m_cCutMuteHarmoRthm14, &m_cCutMuteHarmoRthm15, &m_cCutMuteHarmoRthm16,
        &m_cCutMuteHarmoRthm17, &m_cCutMuteHarmoRthm18, &m_cCutMuteHarmoRthm19, &m_cCutMuteHarmoRthm20,
        &m_cCutMuteHarmoRthm21, &m_cCutMuteHarmoRthm22, &m_cCutMuteHarmoRthm23, &m_cCutMuteHarmoRthm24,
        &m_cCutMuteTapRthm1,  &m_cCutMuteTapRthm2,  &m_cCutMuteTapRthm3,  &m_cCutMuteTapRthm4,
        &m_cCutMuteTapRthm5,  &m_cCutMuteTapRthm6,  &m_cCutMuteTapRthm7,  &m_cCutMuteTapRthm8,
        &m_cCutMuteTapRthm9,  &m_cCutMuteTapRthm10, &m_cCutMuteTapRthm11, &m_cCutMuteTapRthm12,
        &m_cCutMuteTapRthm13, &m_cCutMuteTapRthm14, &m_cCutMuteTapRthm15, &m_cCutMuteTapRthm16,
        &m_cCutMuteTapRthm17, &m_cCutMuteTapRthm18, &m_cCutMuteTapRthm19, &m_cCutMuteTapRthm20,
        &m_cCutMuteTapRthm21, &m_cCutMuteTapRthm22, &m_cCutMuteTapRthm23, &m_cCutMuteTapRthm24,
    };
    for (signed char* step : rhythms)
        *step = 0;
    // The start and end steps go to 3 and 7 even though the rhythms are empty, so each kind begins
    // with a range already chosen.
    for (signed char* start : {&m_cCutMuteDeadStart, &m_cCutMuteMuteStart, &m_cCutMuteHarmoStart, &m_cCutMuteTapStart})
        *start = 3;
    for (signed char* end : {&m_cCutMuteDeadEnd, &m_cCutMuteMuteEnd, &m_cCutMuteHarmoEnd, &m_cCutMuteTapEnd})
        *end = 7;
    DataConv3023();
}

void CRuleSmithDataStroke::DataConv3023()
{
    if (!StepRuns("DataConv3023"))
        return;
    m_dCutMuteHarmoVeloMul = 0.8;
    DataConv3028();
}

void CRuleSmithDataStroke::DataConv3028()
{
    if (!StepRuns("DataConv3028"))
        return;
    m_bLumoHarmoDur = 0;
    m_dLumoHarmoDurLen = 0.13;
    m_bLumoMuteDur = 0;
    m_dLumoMuteDurLen = 0.13;
    m_cLumoMuteDurVelo = 90;
    m_bLumoTap24 = 0;
    m_ulLumoTap24Dur = 40;
    DataConv3029();
}

void CRuleSmithDataStroke::DataConv3029()
{
    if (!StepRuns("DataConv3029"))
        return;
    m_bQtzCutAlt = 1;
    m_dQtzCutAltTime = 0.05;
    DataConv3030();
}

void CRuleSmithDataStroke::DataConv3030()
{
    if (!StepRuns("DataConv3030"))
        return;
    // The main switch is off while the pull and slap switches below start on, so turning on the
    // main switch finds both already enabled.
    m_bLumoBass = 0;
    m_dLumoBassSwingRatio = 0.5;
    m_dLumoBassStopRatio = 0.5;
    m_ulLumoBassMaxMuteLen = 50;
    m_bLumoBassPullSw = 1;
    m_bLumoBassSlapSw = 1;
    m_cLumoSlapDeadVelo = 116;
    m_cLumoFngrDeadVeloFng = 100;
    m_cLumoFngrDeadVeloOpn = 108;
    DataConv3032();
}

void CRuleSmithDataStroke::DataConv3032()
{
    if (!StepRuns("DataConv3032"))
        return;
    m_bLumoJumpDeadSw = 1;
    m_cLumoFngrDumpVelo = 94;
    DataConv3033();
}

void CRuleSmithDataStroke::DataConv3033()
{
    if (!StepRuns("DataConv3033"))
        return;
    m_cLumoJumpKeyCond = 5;
    m_cLumoSlapDeadKey = 18;
    DataConv3034();
}

void CRuleSmithDataStroke::DataConv3034()
{
    if (!StepRuns("DataConv3034"))
        return;
    // This flag and the number set in DataConv3033 differ only in their prefix, m_b against m_c;
    // the number 18 stays stored while the flag is off.
    m_bLumoSlapDeadKey = 0;
    DataConv3035();
}

void CRuleSmithDataStroke::DataConv3035()
{
    if (!StepRuns("DataConv3035"))
        return;
    m_bLumoSlapClean = 0;
    m_dLumoSlapCleanLen = 0.52;
    m_cLumoSlapCleanVelo = 110;
    m_bLumoDistMuteByDur = 0;
    m_dLumoDistMuteLen = 0.26;
    m_cLumoDistMuteKey = 53;
    DataConv3036();
}

void CRuleSmithDataStroke::DataConv3036()
{
    if (!StepRuns("DataConv3036"))
        return;
    m_dLumoBassSwingPairDiv = 0.33;
    DataConv3039();
}

// The Lumo rules took the group time the same file stored for the Common
// group, which the set reads before this section.
void CRuleSmithDataStroke::DataConv3039()
{
    if (!StepRuns("DataConv3039"))
        return;
    if (m_pCommon) {
        // The group time is read once and copied four times; from then on the copies are separate
        // members and may differ. Without a Common group they keep their old values.
        const ULONG groupTime = m_pCommon->m_ulCommonGrpTime;
        m_ulLumoHarmoDurGrpTime = groupTime;
        m_ulLumoMuteDurGrpTime = groupTime;
        m_ulLumoSlapCleanGrpTime = groupTime;
        m_ulLumoDistMuteGrpTime = groupTime;
    }
    DataConv3041();
}

void CRuleSmithDataStroke::DataConv3041()
{
    if (!StepRuns("DataConv3041"))
        return;
    m_bEraseHighKey = 0;
    // 127 is the highest MIDI note number, so no key lies above the limit until it is lowered.
    m_byEraseHighKeyKey = 127;
    DataConv3046();
}

void CRuleSmithDataStroke::DataConv3046()
{
    if (!StepRuns("DataConv3046"))
        return;
    m_bStretchArpGen = 0;
    DataConv3048();
}

void CRuleSmithDataStroke::DataConv3048()
{
    if (!StepRuns("DataConv3048"))
        return;
    m_dStretchArpGenMinDur = 0.0;
    DataConv3060();
}

void CRuleSmithDataStroke::DataConv3060()
{
    if (!StepRuns("DataConv3060"))
        return;
    // A factor of 1.0 leaves a velocity as it is, so the new setting does not change how an older
    // file sounds.
    m_dLumoHarmoDurVeloMul = 1.0;
    m_cLumoHarmoDurWave = 0;
    DataConv3061();
}

void CRuleSmithDataStroke::DataConv3061()
{
    if (!StepRuns("DataConv3061"))
        return;
    m_dLumoTap24VeloMul = 1.0;
    DataConv3071();
}

void CRuleSmithDataStroke::DataConv3071()
{
    if (!StepRuns("DataConv3071"))
        return;
    m_bLumoTap24ExvCc = 0;
    // 128 is one above the highest MIDI velocity, 127.
    m_dLumoTap24VeloMin = 128;
    DataConv3073();
}

void CRuleSmithDataStroke::DataConv3073()
{
    if (!StepRuns("DataConv3073"))
        return;
    // The chain ends here, as no further step is called. A newer layout needs its step called from
    // this place, behind the StepRuns test like the others, or loads would stop one layout short.
    m_ulLumoTap24ExcArea = 32;
}
