#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/groups/RuleSmithParamSet.h"

namespace {

using G = CRuleSmithDataTimbre;
const CStandInSwitch<G> kSwitches[] = {
    {110, &G::m_bFNois1},           {111, &G::m_bFNois2},
    {230, &G::m_bLumoStrum},        {231, &G::m_bLumoRestStrum},
    {257, &G::m_bFNois3},           {256, &G::m_bEstPosChange},
    {232, &G::m_bLumoPreRestStrum}, {223, &G::m_bAccentBodyTap},
    {224, &G::m_bOnBeatBodyTap},    {225, &G::m_bHalfGrpBodyTap},
    {226, &G::m_bLumoBackingHarmo}, {227, &G::m_bSingleDead},
    {228, &G::m_bLumoGhostPick},    {206, &G::m_bLumoMuteAfterShortNote},
    {209, &G::m_bIndexFingerStrum}, {205, &G::m_bFretNoise4},
    {208, &G::m_bNoiseChordChange},
};
const int kAllSetOnOrder[] = {110, 111, 230, 231, 257, 256, 232, 223, 224, 225, 226, 227, 228, 206, 209, 205, 208};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

void CRuleSmithDataTimbre::Init()
{
    CRuleSmithData::Init();
    for (const auto& s : kSwitches)
        if (s.setNo != 256)
            this->*s.member = 1;
    m_bFNois3 = 0;
    m_bLumoPreRestStrum = 0;
    m_cFNois3Key2 = 123;
    m_cFNois3Key3 = 122;
    m_cFNois3Key4 = 121;
    m_cFNois3Key5 = 120;
    m_cFNois3Key6 = 124;
}

void CRuleSmithDataTimbre::SetOwner(CRuleSmithParamSet* set) { m_pOwner = set; }
