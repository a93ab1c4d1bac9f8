// The upgrade steps of the Timing section, oldest first. Each sets what its
// layout lacked, converts the fields that changed form, and runs the step of
// the next newer layout, so a file of any version passes every step from its
// own layout on. A member that no step sets keeps what it held before the
// load: the other members of a part whose switch a step turns off, and the
// quick-edit values of files older than 2.084.

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include <cmath>
#include <utility>

void CRuleSmithDataTiming::DataConv1100()
{
    m_bTimeRnd = 0;
    DataConv1221();
}

void CRuleSmithDataTiming::DataConv1221()
{
    m_bCutGate = 0;
    m_bCutGateAll = 0;
    DataConv1232();
}

void CRuleSmithDataTiming::DataConv1232()
{
    m_bCutSame = 0;
    DataConv1252();
}

void CRuleSmithDataTiming::DataConv1252()
{
    m_bGroovNote = 0;
    DataConv1293();
}

// The swing note value went from ticks to a power of two. The exponent is
// the logarithm to base 480, as it always was: 1 to 479 ticks give 1.0, 480
// ticks and up to 230399 give 2.0. The logarithm of 0 or less has no value;
// such a file gives 1.0.
void CRuleSmithDataTiming::DataConv1293()
{
    if (m_iSwing1Tick > 0) {
        const double n = std::trunc(std::log(static_cast<double>(m_iSwing1Tick)) / std::log(480.0));
        m_dSwing1Time = std::pow(2.0, n);
    } else {
        m_dSwing1Time = 1.0;
    }
    m_dGroovNoteDiv1 = m_ulGroovNoteDivTick * 0.0020833333333333333;
    m_cGroovNoteSwSht = 1;
    m_cGroovNoteSwSynco2 = 1;
    m_cGroovNoteSwEnd = 1;
    DataConv1363();
}

void CRuleSmithDataTiming::DataConv1363()
{
    m_cGroovNoteSwTri = 0;
    DataConv2013();
}

void CRuleSmithDataTiming::DataConv2013()
{
    m_cSwing1SwTri = 0;
    DataConv2014();
}

void CRuleSmithDataTiming::DataConv2014()
{
    m_bDispSwing1 = m_bSwing1;
    m_bDispGroovNote = m_bGroovNote;
    DataConv2020();
}

void CRuleSmithDataTiming::DataConv2020()
{
    m_bGroovNote2 = 0;
    DataConv2027();
}

void CRuleSmithDataTiming::DataConv2027()
{
    m_dGroovNote2Mul4 = m_cGroovNote2Mul4On ? m_dGroovNote2Mul3 : 1.0;
    m_dGroovNote2Mul5 = m_cGroovNote2Mul5On ? m_dGroovNote2Mul3 : 1.0;
    DataConv2045();
}

void CRuleSmithDataTiming::DataConv2045()
{
    m_dCutGateRatio = 0.9;
    m_dCutGateTime = 240.0;
    m_dCutGateAllRatio = m_wCutGateAllRatioPct * 0.01;
    m_dCutGateAllMax = m_wCutGateAllMaxPct * 0.01;
    m_dCutGateAllMin = m_wCutGateAllMinPct * 0.01;
    m_dCutSameRatio = m_wCutSameRatioPct * 0.01;
    DataConv2060();
}

// The old layouts named one or two of six slots (the on-beat positions 1, 3,
// ..., 11) for their own factors; every other position took the common one.
// A names its slot after B, so A wins a slot both name.
void CRuleSmithDataTiming::DataConv2060()
{
    for (double CRuleSmithDataTiming::*dur : kGroovNote2Durs)
        this->*dur = m_dGroovNote2Mul3;
    m_cGroovNote2LoopS = 1;
    m_cGroovNote2LoopE = 4;
    for (const auto& [pos, value] : {std::pair{m_sGroovNote2PosB, m_dGroovNote2DurB},
                                     std::pair{m_sGroovNote2PosA, m_dGroovNote2DurA}})
        if (pos >= 1 && pos <= 6)
            this->*kGroovNote2Durs[2 * pos - 2] = value;
    DataConv2066();
}

void CRuleSmithDataTiming::DataConv2066()
{
    m_bCutGateHarmo = 0;
    m_dCutGateHarmoDur = 1.0;
    DataConv2078();
}

void CRuleSmithDataTiming::DataConv2078()
{
    CalcQedPrm();
    DataConv2084();
}

void CRuleSmithDataTiming::DataConv2084()
{
    m_bQedChkSwing = m_bSwing1;
    DataConv2089();
}

// The shift of the new set starts at 0, not at its default.
void CRuleSmithDataTiming::DataConv2089()
{
    m_bExecTimeSft = 0;
    m_iExecTimeSftTs = 0;
    DataConv302();
}

void CRuleSmithDataTiming::DataConv302()
{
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
    DataConv304();
}

void CRuleSmithDataTiming::DataConv304()
{
    m_bLimitDur = 0;
    m_ulLimitDurDur = 20;
    DataConv3040();
}

void CRuleSmithDataTiming::DataConv3040() { m_bTuneGateTime = 0; }
