#include "rulegen/groups/brass/RuleSmithDataBrass.h"

namespace {

using G = CRuleSmithDataBrass;
const CStandInSwitch<G> kSwitches[] = {
    {188, &G::m_bChangeLumoBrassRls}, {189, &G::m_bChangeLumoBrassAtk}, {210, &G::m_bShake},
    {211, &G::m_bTrpVib},             {212, &G::m_bTrpUnstab},          {213, &G::m_bTrpEg},
    {221, &G::m_bChangeGrowl},        {419, &G::m_bChangeLegato},       {429, &G::m_bTrpValve},
    {446, &G::m_bFadeinBreathNoise},  {447, &G::m_bTrpBreathNoise},     {448, &G::m_bLumoSaxKeyNoise},
    {459, &G::m_bLumoBrass_p_f_Filter}, {481, &G::m_bChangeBrassNormal}, {482, &G::m_bChangeAttack},
    {483, &G::m_bChangeScoops},       {484, &G::m_bChangeFalls},        {485, &G::m_bChangeShakeByPb},
    {486, &G::m_bChangeScoopsByPb},   {487, &G::m_bChangeSofranzino},   {488, &G::m_bChangeFallsByPb},
    {489, &G::m_bChangeGlissUpByPb},  {490, &G::m_bChangeFallsByNote},
};
// 188, 189, 221, 419, 429, 446, 447 and 448 keep their switches.
const int kAllSetOnOrder[] = {210, 211, 212, 213, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 459};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

void CRuleSmithDataBrass::Init()
{
    CRuleSmithData::Init();
    m_cLumoBrass = 1;
    m_bEvaPhraseStartCC11 = 1;
    for (const auto& s : kSwitches)
        this->*s.member = 1;
}
