#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using G = CRuleSmithDataStroke;
// Sets 94, 95 and 240 to 248 share the Lumo bass switch.
const CStandInSwitch<G> kSwitches[] = {
    {94, &G::m_bLumoBass},          {95, &G::m_bLumoBass},           {240, &G::m_bLumoBass},
    {241, &G::m_bLumoBass},         {242, &G::m_bLumoBass},          {243, &G::m_bLumoBass},
    {244, &G::m_bLumoBass},         {245, &G::m_bLumoBass},          {246, &G::m_bLumoBass},
    {247, &G::m_bLumoBass},         {248, &G::m_bLumoBass},          {125, &G::m_bArp3},
    {133, &G::m_bCutMute},          {136, &G::m_bCutMute2},          {138, &G::m_bCutMute3},
    {144, &G::m_bCutMute4},         {145, &G::m_bCut1},              {153, &G::m_bArp4},
    {164, &G::m_bQtzCutAlt},        {173, &G::m_bBaseLine},          {233, &G::m_bCutMuteDead},
    {234, &G::m_bCutMuteMute},      {235, &G::m_bCutMuteHarmo},      {236, &G::m_bCutMuteTap},
    {237, &G::m_bLumoHarmoDur},     {238, &G::m_bLumoMuteDur},       {239, &G::m_bLumoTap24},
    {258, &G::m_bLumoSlapClean},    {259, &G::m_bLumoDistMuteByDur}, {265, &G::m_bPhraseStretchGen},
    {269, &G::m_bEraseHighKey},     {276, &G::m_bStretchArpGen},     {280, &G::m_bCutMabiki},
    {281, &G::m_bPhraseMabiki},
};
// The Lumo sets, 164 and 233 to 236 keep their switches.
const int kAllSetOnOrder[] = {125, 153, 173, 133, 136, 138, 144, 145, 280, 281, 265, 269, 276};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

void CRuleSmithDataStroke::Init()
{
    CRuleSmithData::Init();
    m_bCut1 = 1;
    m_cCut1Mode = 2;
    m_bQtzCutAlt = 1;
    m_bArp3 = 1;
    m_bArp4 = 1;
    m_bCutMute = 1;
    m_bCutMute2 = 1;
    m_bCutMute3 = 1;
    m_bCutMute4 = 1;
    m_bCutMabiki = 1;
    m_bBaseLine = 1;
    m_bPhraseMabiki = 0;
    m_dPhraseMabikiDiv = 1.0;
    m_bPhraseStretchGen = 0;
    m_bCutMuteDead = 1;
    m_bCutMuteMute = 1;
    m_bCutMuteHarmo = 1;
    m_dCutMuteHarmoVeloMul = 0.8;
    m_bCutMuteTap = 1;
    m_cCutMuteTapKey1 = 113;
    m_cCutMuteTapKey2 = 115;
    m_bLumoHarmoDur = 0;
    m_bLumoMuteDur = 0;
    m_bLumoTap24 = 0;
    m_cLumoTap24Key = 112;
    m_bLumoBass = 0;
    m_bLumoBassPullSw = 1;
    m_bLumoBassSlapSw = 1;
    m_bLumoJumpDeadSw = 1;
    m_bLumoSlapClean = 0;
    m_bLumoDistMuteByDur = 0;
    m_bEraseHighKey = 0;
    m_bStretchArpGen = 1;
    if (!m_pCommon)
        return;
    m_bQedChkStrok = m_bCut1;
    m_bQedChkStrokMute = m_bCutMute4 | m_bCutMute3;
    m_bQedChkStrokTO = m_bCutMabiki;
    m_bQedChkStrokPtn = m_bPhraseMabiki;
}

// Switching a strum, mute or thinning set on from off switches its
// quick-edit check on; switching it off leaves the check as it is.
void CRuleSmithDataStroke::SwitchChanged(int setNo, BOOL was, BOOL on)
{
    if (was != 0 || on == 0)
        return;
    switch (setNo) {
    case 138:
        m_bQedChkStrokMute = m_bCutMute4 | on;
        break;
    case 144:
        m_bQedChkStrokMute = m_bCutMute3 | on;
        break;
    case 145:
        m_bQedChkStrok = on;
        break;
    case 280:
        m_bQedChkStrokTO = on;
        break;
    default:
        break;
    }
}

int CRuleSmithDataStroke::GenerateSub(int subNo)
{
    switch (subNo) {
    case 19:
        return MakeGetChordNum() ? 0 : 1;
    case 20:
        return MakeGetChordEvnt() ? 0 : 1;
    case 21:
        return MakeSearchLatestOffTimeEvntNonHarmo() ? 0 : 1;
    case 22:
        return MakeSearchSameOffTime() ? 0 : 1;
    case 23:
        return MakeSearchOffTimeHarmo() ? 0 : 1;
    default:
        return 1;
    }
}

double CRuleSmithDataStroke::GetPhraseMabikiTime() const
{
    return m_dPhraseMabikiDiv * (m_pCommon ? static_cast<double>(m_pCommon->m_ulCommonGrpTime) : 480.0);
}
