#include "rulegen/groups/choking/RuleSmithDataChoking.h"

namespace {

using G = CRuleSmithDataChoking;
const CStandInSwitch<G> kSwitches[] = {
    {2, &G::m_bChoStart},        {3, &G::m_bSlide1},         {4, &G::m_bChoLick1},         {5, &G::m_bChoDown},
    {6, &G::m_bChoLick},         {7, &G::m_bChoUp01},        {8, &G::m_bChoLick5},         {11, &G::m_bChoDown01},
    {14, &G::m_bChoLick2},       {15, &G::m_bChoLick3},      {16, &G::m_bChoLick4},        {93, &G::m_bChangeLumoSlide},
    {100, &G::m_bChoLongNote},   {115, &G::m_bChoOctUp},     {116, &G::m_bCho4Up},         {117, &G::m_bChoLong2},
    {118, &G::m_bChoSame},       {200, &G::m_bSlideStart},   {263, &G::m_bChoQtr},         {430, &G::m_bExecGraceCho},
    {431, &G::m_bExecGraceSlide}, {443, &G::m_bExecCombiCho}, {444, &G::m_bExecCombiSlide},
};
// Not 93 and not the members of the lick family other than its master 6.
const int kAllSetOnOrder[] = {2, 3, 6, 100, 115, 116, 117, 118, 200, 263, 430, 431, 443, 444};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

void CRuleSmithDataChoking::Init()
{
    CRuleSmithData::Init();
    m_pVibrato = nullptr;
    for (const auto& s : kSwitches)
        this->*s.member = 1;
    m_bChangeLumoSlide = 0;
    m_bExecGraceCho = 0;
    m_bExecGraceSlide = 0;
    m_bExecCombiCho = 0;
    m_bExecCombiSlide = 0;
    m_sChoLongNoteType = 0;
    m_sChoLick1Type = 0;
    m_sChoOctUpType = 0;
    m_sCho4UpType = 0;
    m_sChoLong2Type = 0;
    m_sChoSameType = 0;
}
