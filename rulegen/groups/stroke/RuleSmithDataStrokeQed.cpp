// The quick edit of the Stroke group: each of eight coarse values stands
// beside a base derived from the detailed parameters it scales, so that a
// value equal to its base leaves those parameters as they are. Also the
// phrase-thinning time the conversion reads before it reads a channel, the
// rhythm tables by index and the two QuickEdit pages.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditDesc.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Largest minus smallest of the values and 0: never negative, 0 only when
// every value is 0.
double Spread(std::initializer_list<double> values)
{
    // Both ends start at 0, so 0 belongs to the range even when no value is 0: {30, 50} gives 50,
    // not 20, and {-10, 20} gives 30.
    double lo = 0.0;
    double hi = 0.0;
    for (double v : values) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return hi - lo;
}

// Labels and help texts of the QuickEdit rows.
constexpr const char* kLabelGroupTime = "GroupTime";
constexpr const char* kLabelLongGroup = "LongChordTime";
constexpr const char* kLabelLongSpeed = "LongChordSpread";
constexpr const char* kLabelMuteRandom = "MuteRandom";
constexpr const char* kHelpGroupTime = "The reference note value of the rule, in ticks at 480 to the quarter note.";
constexpr const char* kHelpSpread = "How far the notes of a strummed chord spread in time.";
constexpr const char* kHelpStrength = "How much louder the strongest notes of a strum are.";
constexpr const char* kHelpDownUp = "How much down strokes and up strokes differ in loudness.";
constexpr const char* kHelpLongGroup = "From which length, in group times, a chord counts as long.";
constexpr const char* kHelpLongSpeed = "How much slower long chords are strummed.";
constexpr const char* kHelpThinSens = "How soft a chord may be before notes are thinned out.";
constexpr const char* kHelpThinDepth = "How many notes of a soft chord are thinned out.";
constexpr const char* kHelpMuteRandom = "How much the cutting mutes vary at random, in percent.";

} // namespace

// Derives the bases from the detailed parameters as they stand now and leaves the eight quick-edit
// values alone. Call it before ResetQedPrm, which copies whatever bases were last worked out.
void CRuleSmithDataStroke::CalcQedPrm()
{
    // The casts are required, since an integer variable in a braced list of doubles is a narrowing
    // conversion. Shifts of 20 and -20 give a base of 40, while two equal shifts of 20 still give
    // 20.
    m_dQedStrokSpeedBase = Spread({double(m_sCut1DnSft), double(m_sCut1UpSft)});
    m_dQedStrokStrengthBase = Spread({double(m_sCut1SDnVeloHi), double(m_sCut1SUpVeloHi)});
    m_dQedStrokUnduBase = Spread({double(m_sCut1SDnVeloUndu), double(m_sCut1SUpVeloUndu)});
    // The two long-chord bases are plain copies, as each stands for a single parameter and not for
    // a pair.
    m_dQedStrokLongBase = m_dCut1LongGrp;
    m_dQedStrokSpeedLBase = m_dCut1LongStrk;
    CalcQedThinOut();
    CalcQedMuteGrpTime();
}

void CRuleSmithDataStroke::CalcQedThinOut()
{
    // The sensitivity follows the first thinning threshold alone, while the depth looks at all
    // four.
    m_dQedStrokThinOutSensBase = m_dCutMabikiVelo1;
    m_dQedStrokThinOutDepthBase = ThinOutDepth();
}

double CRuleSmithDataStroke::ThinOutDepth() const
{
    // Thresholds of 60, 50, 40 and 30 give 60, because Spread counts 0 as the lowest value; the
    // distance between them shows up only if some are negative.
    return Spread({m_dCutMabikiVelo1, m_dCutMabikiVelo2, m_dCutMabikiVelo3, m_dCutMabikiVelo4});
}

void CRuleSmithDataStroke::CalcQedMuteGrpTime()
{
    // Mute 3 wins when it is switched on, whatever the state of mute 4; with both off the time
    // still comes from mute 4.
    m_dQedStrokeMuteGrpTimeBase = m_bCutMute3 ? m_dCutMute3GrpTime : m_dCutMute4GrpTime;
}

// Makes every value equal to its base, which is the neutral setting. The bases are not worked out
// again here, and m_dQedStrokeMuteRnd, which has no base, keeps its value.
void CRuleSmithDataStroke::ResetQedPrm()
{
    m_dQedStrokSpeed = m_dQedStrokSpeedBase;
    m_dQedStrokStrength = m_dQedStrokStrengthBase;
    m_dQedStrokUndu = m_dQedStrokUnduBase;
    m_dQedStrokLong = m_dQedStrokLongBase;
    m_dQedStrokSpeedL = m_dQedStrokSpeedLBase;
    m_dQedStrokThinOutSens = m_dQedStrokThinOutSensBase;
    m_dQedStrokThinOutDepth = m_dQedStrokThinOutDepthBase;
    m_dQedStrokeMuteGrpTime = m_dQedStrokeMuteGrpTimeBase;
}

double CRuleSmithDataStroke::GetPhraseMabikiTime() const
{
    // The stored value is a factor of the group time: a factor of 4 at 480 ticks gives 1920.
    // Without a Common group 480 is assumed.
    return m_dPhraseMabikiDiv * (m_pCommon ? static_cast<double>(m_pCommon->m_ulCommonGrpTime) : 480.0);
}

void CRuleSmithDataStroke::SetPhraseMabikiTime(double time)
{
    // The time is stored as a factor, so a missing or zero group time leaves the old factor in
    // place and avoids a division by zero. The fallback of 480 in the getter does not apply here.
    if (!m_pCommon || m_pCommon->m_ulCommonGrpTime == 0)
        return;
    m_dPhraseMabikiDiv = time / static_cast<double>(m_pCommon->m_ulCommonGrpTime);
}

namespace {

// The 24 steps of the rhythm-pattern mute in order; the two runs are apart.
std::array<signed char CRuleSmithStrokePrm::*, 24> CutMute3Steps()
{
    using P = CRuleSmithStrokePrm;
    // Index 0 is step 1 and index 23 is step 24. Pointers to members are used because the fields
    // are separate members and cannot be indexed as an array.
    return {&P::m_cCutMute3Rthm1,  &P::m_cCutMute3Rthm2,  &P::m_cCutMute3Rthm3,  &P::m_cCutMute3Rthm4,
            &P::m_cCutMute3Rthm5,  &P::m_cCutMute3Rthm6,  &P::m_cCutMute3Rthm7,  &P::m_cCutMute3Rthm8,
            &P::m_cCutMute3Rthm9,  &P::m_cCutMute3Rthm10, &P::m_cCutMute3Rthm11, &P::m_cCutMute3Rthm12,
            &P::m_cCutMute3Rthm13, &P::m_cCutMute3Rthm14, &P::m_cCutMute3Rthm15, &P::m_cCutMute3Rthm16,
            &P::m_cCutMute3Rthm17, &P::m_cCutMute3Rthm18, &P::m_cCutMute3Rthm19, &P::m_cCutMute3Rthm20,
            &P::m_cCutMute3Rthm21, &P::m_cCutMute3Rthm22, &P::m_cCutMute3Rthm23, &P::m_cCutMute3Rthm24};
}

// The six rhythm words by index, 0 for the first; the getter and setter below share this order.
std::array<ULONG CRuleSmithStrokePrm::*, 6> RhythmWords()
{
    using P = CRuleSmithStrokePrm;
    return {&P::m_ulPhraseMabikiRythmGen1, &P::m_ulPhraseMabikiRythmGen2, &P::m_ulPhraseMabikiRythmGen3,
            &P::m_ulPhraseMabikiRythmGen4, &P::m_ulPhraseMabikiRythmGen5, &P::m_ulPhraseMabikiRythmGen6};
}

} // namespace

// The index is unsigned, so one comparison covers both ends of the range; outside it the result is
// 0, which a caller cannot tell from a stored 0.
signed char CRuleSmithDataStroke::GetCutMute3Rthm(UINT index) const
{
    return index < 24 ? this->*CutMute3Steps()[index] : 0;
}

void CRuleSmithDataStroke::SetCutMute3Rthm(UINT index, signed char value)
{
    // An index of 24 or more is ignored without notice.
    if (index < 24)
        this->*CutMute3Steps()[index] = value;
}

ULONG CRuleSmithDataStroke::GetPhraseMabikiRythmGen(signed char index) const
{
    // This index is signed, so both ends are tested before the cast; -1 would otherwise turn into
    // a huge array index.
    return index >= 0 && index < 6 ? this->*RhythmWords()[size_t(index)] : 0;
}

void CRuleSmithDataStroke::SetPhraseMabikiRythmGen(signed char index, ULONG value)
{
    if (index >= 0 && index < 6)
        this->*RhythmWords()[size_t(index)] = value;
}

// Fills rows 0 to 5 and 10 to 11. DescToPrmChordStroke reads back the same row numbers, so a row
// moved here has to move there too.
void CRuleSmithDataStroke::PrmToDescChordStroke(CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    desc->SetCaption("Quick Edit Parameter for Chord Stroke");
    desc->SetTitle("ChordStroke");
    // Row 0 edits the detailed parameter m_dCut1Div2 itself, not a quick-edit value with a base.
    desc->SetRowPow(0, m_dCut1Div2, 3, -3, 2, kLabelGroupTime);
    desc->SetRowNum(1, m_dQedStrokSpeed, 200, -200, 1, "Spread");
    desc->SetRowNum(2, m_dQedStrokStrength, 127, -127, 1, "Strength");
    desc->SetRowNum(3, m_dQedStrokUndu, 127, -127, 1, "Down/Up");
    desc->SetRowNum(4, m_dQedStrokLong, 10000, 1, 0.01, kLabelLongGroup);
    desc->SetRowNum(5, m_dQedStrokSpeedL, 10000, 1, 0.01, kLabelLongSpeed);
    desc->SetRowNum(10, m_dQedStrokThinOutSens, 150, -50, 0.01, "ThinOutSens");
    desc->SetRowNum(11, m_dQedStrokThinOutDepth, 150, -50, 0.01, "ThinOutDepth");
    // A reference, so the help texts are written into the object that QedDesc returns, at the
    // index of the row they explain.
    auto& help = QedDesc();
    help[0] = kHelpGroupTime;
    help[1] = kHelpSpread;
    help[2] = kHelpStrength;
    help[3] = kHelpDownUp;
    help[4] = kHelpLongGroup;
    help[5] = kHelpLongSpeed;
    help[10] = kHelpThinSens;
    help[11] = kHelpThinDepth;
    BindEditDesc(desc);
}

// Takes the row values as they are, without checking them against the limits given to the rows,
// and leaves the bases untouched.
void CRuleSmithDataStroke::DescToPrmChordStroke(const CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    m_dCut1Div2 = desc->m_rows[0].value;
    m_dQedStrokSpeed = desc->m_rows[1].value;
    m_dQedStrokStrength = desc->m_rows[2].value;
    m_dQedStrokUndu = desc->m_rows[3].value;
    m_dQedStrokLong = desc->m_rows[4].value;
    m_dQedStrokSpeedL = desc->m_rows[5].value;
    m_dQedStrokThinOutSens = desc->m_rows[10].value;
    m_dQedStrokThinOutDepth = desc->m_rows[11].value;
}

// Uses rows 0 and 1 with other meanings than the chord page, so a description filled here must be
// read back by DescToPrmStrokeMute.
void CRuleSmithDataStroke::PrmToDescStrokeMute(CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    desc->SetCaption("Quick Edit Parameter for Stroke-Mute");
    desc->SetTitle("StrokeMute");
    desc->SetRowNum(0, m_dQedStrokeMuteGrpTime, 1960, 80, 1, kLabelGroupTime);
    desc->SetRowNum(1, m_dQedStrokeMuteRnd, 100, 0, 1, kLabelMuteRandom);
    auto& help = QedDesc();
    help[0] = kHelpGroupTime;
    help[1] = kHelpMuteRandom;
    BindEditDesc(desc);
}

void CRuleSmithDataStroke::DescToPrmStrokeMute(const CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    m_dQedStrokeMuteGrpTime = desc->m_rows[0].value;
    m_dQedStrokeMuteRnd = desc->m_rows[1].value;
}
