/*
 * Holds the defaults, the switches, the rule dispatch and the quick-edit arithmetic of the timing
 * rules. One table ties a set number to its maker and its switch, and the switch accessors and
 * GenerateSet look sets up in it. The quick-edit values are derived state: the detailed amounts
 * give a duration reference, the reset copies it into the editable duration, and GroovFactor later
 * scales amounts by the ratio of the two. The reset therefore relies on CalcQedPrm having run
 * first. Init leaves these values alone until SetCommon has supplied a Common group.
 */
#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextWriter.h"

#include <algorithm>
#include <iterator>

namespace {

using G = CRuleSmithDataTiming;

struct SetEntry {
    int no;
    int (G::*make)();
    BOOL G::*sw;  // null for the sets without a switch
};

// A set missing here can neither be generated nor switched. The order of the rows has no effect,
// since lookup is by number, but a number must appear once because the first match wins.
const SetEntry kSets[] = {
    {1, &G::MakeSwing, &G::m_bSwing1},
    {101, &G::MakeChordSft, &G::m_bChord},
    {150, &G::MakeGroovingNote, &G::m_bGroovNote},
    {156, &G::MakeEvaGroovBeat, nullptr},
    {157, &G::MakeGroovNote2, &G::m_bGroovNote2},
    {202, &G::MakeRandomTiming, &G::m_bTimeRnd},
    {203, &G::MakeEvaCutGate1, &G::m_bCutGate},
    {204, &G::MakeExecCutGate, &G::m_bCutGateAll},
    {218, &G::MakeCrosAcent, nullptr},
    {219, &G::MakePreCrosAcent, nullptr},
    {222, &G::MakeCutGateHarmo, &G::m_bCutGateHarmo},
    {254, &G::MakeEvaCutSame, &G::m_bCutSame},
    {268, &G::MakeLimitDur, &G::m_bLimitDur},
    {271, &G::MakeTuneGateTime, &G::m_bTuneGateTime},
    {308, &G::MakeLimitDurSameKey, nullptr},
    {432, &G::MakeExecTimeSft, &G::m_bExecTimeSft},
    {436, &G::MakeExecGateTimeSft, &G::m_bExecGateTimeSft},
};

const SetEntry* EntryOf(int setNo)
{
    const auto it =
        std::find_if(std::begin(kSets), std::end(kSets), [setNo](const SetEntry& e) { return e.no == setNo; });
    return it == std::end(kSets) ? nullptr : it;
}

} // namespace

// Index i holds rhythm position i + 1. The loops in Init, CalcQedPrm and PresetGroovNote2 depend
// on this order and on the length of 12.
double CRuleSmithDataTiming::* const CRuleSmithDataTiming::kGroovNote2Durs[12] = {
    &G::m_dGroovNote2Dur01, &G::m_dGroovNote2Dur02, &G::m_dGroovNote2Dur03, &G::m_dGroovNote2Dur04,
    &G::m_dGroovNote2Dur05, &G::m_dGroovNote2Dur06, &G::m_dGroovNote2Dur07, &G::m_dGroovNote2Dur08,
    &G::m_dGroovNote2Dur09, &G::m_dGroovNote2Dur10, &G::m_dGroovNote2Dur11, &G::m_dGroovNote2Dur12,
};

// m_pCommon is still null here, so the quick-edit values stay 0 until SetCommon runs Init again.
CRuleSmithDataTiming::CRuleSmithDataTiming() { CRuleSmithDataTiming::Init(); }

// Call this before loading or editing: the reset discards whatever parameters the group held.
void CRuleSmithDataTiming::SetCommon(CRuleSmithDataCommon* common)
{
    m_pCommon = common;
    Init();
}

void CRuleSmithDataTiming::Init()
{
    CRuleSmithData::Init();
    m_bChord = 1;
    m_ulChordDiv = 20;
    m_iChordTs = 15;
    m_sChordVs = 8;

    m_bSwing1 = 1;
    m_dSwing1Rate = 0.55;
    m_dSwing1Time = 0.25;
    m_cSwing1SwTri = 0;

    m_bTimeRnd = 1;
    m_sTimeRndOffset = 0;
    m_wTimeRndRnd = 10;

    m_bCutGate = 1;
    m_ulCutGateDiv = 10;
    m_dCutGateRatio = 0.9;
    m_dCutGateTime = 240.0;

    m_bCutGateAll = 1;
    m_dCutGateAllRatio = 0.64;
    m_dCutGateAllMax = 0.95;
    m_dCutGateAllMin = 0.85;

    m_bCutSame = 1;
    m_ulCutSameDiv1 = 40;
    m_sCutSameVeloNext = -12;
    m_wCutSameTempo = 80;
    m_dCutSameRatio = 0.84;

    m_bGroovNote = 1;
    m_wGroovNoteMul = 48;
    m_ulGroovNoteGap = 30;
    m_cGroovNoteSwSynco = 0;
    m_ulGroovNoteDiv2 = 24;
    m_wGroovNoteRest = 50;
    m_wGroovNotePhs = 200;
    m_dGroovNoteDiv1 = 0.5;
    m_cGroovNoteSwSht = 1;
    m_cGroovNoteSwSynco2 = 1;
    m_cGroovNoteSwEnd = 0;
    m_cGroovNoteSwTri = 0;

    m_bGroovNote2 = 1;
    m_cGroovNote2SwSynco3 = 0;
    m_cGroovNote2Sw1stEvnt = 0;
    m_cGroovNote2SwSht = 1;
    m_cGroovNote2SwEnd = 0;
    m_dGroovNote2Mul3 = 0.95;
    m_dGroovNote2Div = 240.0;
    m_dGroovNote2Mul4 = 1.0;
    m_dGroovNote2Mul5 = 1.0;
    m_cGroovNote2LoopS = 1;
    m_cGroovNote2LoopE = 4;
    // The common value goes to all twelve positions first; positions 1 and 5 are then overwritten,
    // so the loop has to come before them.
    for (double G::*dur : kGroovNote2Durs)
        this->*dur = 0.95;
    m_dGroovNote2Dur01 = 0.7;
    m_dGroovNote2Dur05 = 0.75;

    m_bCutGateHarmo = 1;
    m_dCutGateHarmoDur = 1.0;

    m_bExecTimeSft = 0;
    m_iExecTimeSftTs = 160;
    m_bExecTimeSftHandFlg = 0;
    m_bExecTimeSftDurSw = 0;

    m_bExecGateTimeSft = 0;
    m_iExecGateTimeSftGrpT = 120;
    m_bExecGateTimeSftTenuSw = 1;
    m_bExecGateTimeSftOffCutSw = 1;
    m_dExecGateTimeSftOffCutVal = 0.9;
    m_bExecGateTimeSftCutSw = 0;
    m_iExecGateTimeSftCutVal = 240;
    m_bExecGateTimeSftAbsSw = 0;
    m_iExecGateTimeSftAbsVal = 240;
    m_bExecGateTimeSftHandFlg = 0;

    m_bLimitDur = 0;
    m_ulLimitDurDur = 20;
    m_bTuneGateTime = 0;

    // This comes last because the values derive from the parameters set above. With these defaults
    // the duration reference becomes 100 * 0.95 = 95 and the unit length 240, both from set 157.
    if (m_pCommon) {
        UpdateDispFlags();
        CalcQedPrm();
        ResetQedPrm();
        UpdateQedChkFlags();
    }
}

BOOL CRuleSmithDataTiming::IsSetOn(int setNo)
{
    const SetEntry* e = EntryOf(setNo);
    return e && e->sw ? this->*(e->sw) : 0;
}

void CRuleSmithDataTiming::SetSetOn(int setNo, BOOL on)
{
    const SetEntry* e = EntryOf(setNo);
    if (!e || !e->sw)
        return;
    // The switch is stored before the checks and quick-edit values are worked out, as those read
    // it back.
    this->*(e->sw) = on;
    switch (setNo) {
    case 1:
        m_bQedChkSwing = on;
        break;
    case 150:
    case 157:
        // The two grooving sets share one check, so switching one off leaves it at 1 while the
        // other is on.
        m_bQedChkGroov = (m_bGroovNote || m_bGroovNote2) ? 1 : 0;
        break;
    default:
        // Other sets do not feed the quick edit; returning here keeps a quick-edit change the user
        // has made from being reset.
        return;
    }
    CalcQedPrm();
    ResetQedPrm();
}

void CRuleSmithDataTiming::SetAllSetOn(BOOL on)
{
    for (int setNo : {1, 101, 150, 157, 202, 203, 204, 222, 254, 432, 436, 268, 271})
        SetSetOn(setNo, on);
}

void CRuleSmithDataTiming::SetSetVal(int setNo, int value)
{
    if (setNo == 432)
        m_bExecTimeSftHandFlg = value;
    else if (setNo == 436)
        m_bExecGateTimeSftHandFlg = value;
}

int CRuleSmithDataTiming::GenerateSet(int setNo)
{
    const SetEntry* e = EntryOf(setNo);
    if (!e)
        return 1;
    // The makers answer 1 for success and callers expect 0, so the result is inverted. A maker
    // that lacks its Common group thus also gives 1.
    return (this->*(e->make))() ? 0 : 1;
}

// --- Quick edit ----------------------------------------------------------------

void CRuleSmithDataTiming::UpdateDispFlags()
{
    m_bDispSwing1 = m_bSwing1;
    m_bDispGroovNote = m_bGroovNote2 | m_bGroovNote;
}

void CRuleSmithDataTiming::UpdateQedChkFlags()
{
    m_bQedChkGroov = m_bGroovNote2 | m_bGroovNote;
    m_bQedChkSwing = m_bSwing1;
}

void CRuleSmithDataTiming::CalcQedPrm()
{
    if (m_bGroovNote)
        m_dQedGroovDurRef = m_wGroovNoteMul;
    // Tested second so that set 157 wins when both sets are on. Its factors are fractions, hence
    // the 100 that brings them to the percent-like scale of m_wGroovNoteMul.
    if (m_bGroovNote2) {
        double largest = m_dGroovNote2Dur01;
        for (double G::*dur : kGroovNote2Durs)
            if (this->*dur > largest)
                largest = this->*dur;
        // The general amount competes with the position factors, so the reference is the largest
        // of thirteen values.
        if (m_dGroovNote2Mul3 > largest)
            largest = m_dGroovNote2Mul3;
        m_dQedGroovDurRef = 100.0 * largest;
    }
}

void CRuleSmithDataTiming::ResetQedPrm()
{
    // Remains 1.0 when both grooving sets are off, or when only set 150 is on and there is no
    // Common group.
    m_dQedGroovGrpTime = 1.0;
    if (m_bGroovNote && m_pCommon)
        m_dQedGroovGrpTime = m_pCommon->m_ulCommonGrpTime * m_dGroovNoteDiv1;
    // Overrides the value of set 150, in step with the precedence in CalcQedPrm.
    if (m_bGroovNote2)
        m_dQedGroovGrpTime = m_dGroovNote2Div;
    // Makes the ratio used by GroovFactor 1, so amounts pass through unscaled until the quick edit
    // changes the duration.
    m_dQedGroovDur = m_dQedGroovDurRef;
}

void CRuleSmithDataTiming::UpdateQed()
{
    UpdateQedChkFlags();
    CalcQedPrm();
    ResetQedPrm();
}

// A divisor of 0 (which the pages do not allow, but a file may hold) gives
// 1.0 as a group time of 0 does.
double CRuleSmithDataTiming::GetSwingGrpFactor() const
{
    const double groupTime = m_pCommon ? static_cast<double>(m_pCommon->m_ulCommonGrpTime) : 0.0;
    double factor = 1.0;
    // Right after a reset the quick-edit length cancels out and the factor equals m_dSwing1Time:
    // with a group time of 480 and a divisor of 0.5, 240 / 480 * 0.25 / 0.5 = 0.25.
    if (m_bGroovNote && groupTime != 0.0 && m_dGroovNoteDiv1 != 0.0)
        factor = m_dQedGroovGrpTime / groupTime * m_dSwing1Time / m_dGroovNoteDiv1;
    if (m_bGroovNote2) {
        // The group time is not part of this formula, yet a zero one still gives 1.0. Doubling the
        // unit length from 240 to 480 with a swing time of 0.25 gives 480 * 0.25 / 240 = 0.5.
        if (groupTime * m_dSwing1Time != 0.0 && m_dGroovNote2Div != 0.0)
            factor = m_dQedGroovGrpTime * m_dSwing1Time / m_dGroovNote2Div;
        else
            factor = 1.0;
    }
    return factor;
}

// Either grooving set being on counts as the family being on, which protects its edited values.
// The quick-edit values are not refreshed here; UpdateQed does that.
void CRuleSmithDataTiming::PresetGroovNote2()
{
    if (m_bGroovNote || m_bGroovNote2)
        return;
    m_bGroovNote2 = 1;
    m_dGroovNote2Mul3 = 0.98;
    m_dGroovNote2Div = 240.0;
    m_dGroovNote2Mul4 = 1.0;
    m_dGroovNote2Mul5 = 1.0;
    m_cGroovNote2SwSht = 1;
    m_cGroovNote2SwSynco3 = 0;
    m_cGroovNote2Sw1stEvnt = 0;
    m_cGroovNote2SwEnd = 0;
    m_cGroovNote2LoopS = 1;
    m_cGroovNote2LoopE = 8;
    const double factors[12] = {0.33, 0.37, 0.98, 0.31, 0.33, 0.37, 0.31, 0.88, 0.33, 0.37, 0.84, 0.31};
    for (int i = 0; i < 12; ++i)
        this->*kGroovNote2Durs[i] = factors[i];
}

void CRuleSmithDataTiming::PresetSwing1()
{
    if (m_bSwing1)
        return;
    m_bSwing1 = 1;
    m_dSwing1Rate = 0.5;
    m_dSwing1Time = 0.25;
    m_cSwing1SwTri = 0;
}

double CRuleSmithDataTiming::GroovFactor(double x) const
{
    // With a reference of 95 and the duration lowered to 47.5, an amount of 0.9 becomes 0.45. A
    // reference of 0 leaves x as it is, avoiding the division.
    const double scaled = m_dQedGroovDurRef != 0.0 ? x * m_dQedGroovDur / m_dQedGroovDurRef : x;
    return scaled < 0.01 ? 0.01 : scaled;
}
