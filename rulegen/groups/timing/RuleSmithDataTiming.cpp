#include "rulegen/groups/timing/RuleSmithDataTiming.h"

namespace {

using G = CRuleSmithDataTiming;
const CStandInSwitch<G> kSwitches[] = {
    {1, &G::m_bSwing1},         {101, &G::m_bChord},       {150, &G::m_bGroovNote},         {157, &G::m_bGroovNote2},
    {202, &G::m_bTimeRnd},      {203, &G::m_bCutGate},     {204, &G::m_bCutGateAll},        {222, &G::m_bCutGateHarmo},
    {254, &G::m_bCutSame},      {268, &G::m_bLimitDur},    {271, &G::m_bTuneGateTime},      {432, &G::m_bExecTimeSft},
    {436, &G::m_bExecGateTimeSft},
};
const int kAllSetOnOrder[] = {1, 101, 150, 157, 202, 203, 204, 222, 254, 432, 436, 268, 271};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

void CRuleSmithDataTiming::Init()
{
    CRuleSmithData::Init();
    m_bChord = 1;
    m_bSwing1 = 1;
    m_bTimeRnd = 1;
    m_bCutGate = 1;
    m_bCutGateAll = 1;
    m_bCutSame = 1;
    m_bGroovNote = 1;
    m_bGroovNote2 = 1;
    m_bCutGateHarmo = 1;
    m_bExecTimeSft = 0;
    m_bExecGateTimeSft = 0;
    m_bLimitDur = 0;
    m_bTuneGateTime = 0;
    if (m_pCommon) {
        m_bQedChkGroov = m_bGroovNote2 | m_bGroovNote;
        m_bQedChkSwing = m_bSwing1;
    }
}

void CRuleSmithDataTiming::SwitchChanged(int setNo, BOOL, BOOL on)
{
    if (setNo == 1)
        m_bQedChkSwing = on;
    else if (setNo == 150)
        m_bQedChkGroov = (m_bGroovNote || m_bGroovNote2) ? 1 : 0;
}
