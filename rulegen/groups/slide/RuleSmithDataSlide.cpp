/*
 * Resets and copies the Slide group's parameters; both functions list the members by hand, so a
 * parameter added to the class needs a line in each, or a reset keeps its old value and a copy
 * misses it.
 */
#include "rulegen/groups/slide/RuleSmithDataSlide.h"

void CRuleSmithDataSlide::Init()
{
    CRuleSmithData::Init();
    m_bSlide1 = 1;
    m_sSlide1Key = 12;
    m_sSlide1Crv = 3;
    m_sSlide1Velo = 16;
    m_dSlide1Oft = 0.02;
    m_dSlide1Ont = 0.0;
    m_bSlideStart = 1;
    m_iSlideStartOnAdd = -500;
    m_sSlideStartCrv = -3;
    m_sSlideStartVelo = 16;
    m_dSlideStartOft = 0.33;
    m_dSlideStartOnt = 0.02;
    m_dSlideStartGate = 0.55;
    // Taken from the switches just set, so these two lines must stay below the assignments to
    // m_bSlide1 and m_bSlideStart; both flags come out as 1.
    m_bDispSlide1 = m_bSlide1;
    m_bDispSlideStart = m_bSlideStart;
}

CRuleSmithDataSlide& CRuleSmithDataSlide::operator=(const CRuleSmithDataSlide& other)
{
    if (this == &other)
        return *this;
    m_bDispSlide1 = other.m_bDispSlide1;
    m_bDispSlideStart = other.m_bDispSlideStart;
    m_bSlide1 = other.m_bSlide1;
    m_sSlide1Key = other.m_sSlide1Key;
    m_sSlide1Crv = other.m_sSlide1Crv;
    m_sSlide1Velo = other.m_sSlide1Velo;
    m_dSlide1Oft = other.m_dSlide1Oft;
    m_dSlide1Ont = other.m_dSlide1Ont;
    m_bSlideStart = other.m_bSlideStart;
    m_iSlideStartOnAdd = other.m_iSlideStartOnAdd;
    m_sSlideStartCrv = other.m_sSlideStartCrv;
    m_sSlideStartVelo = other.m_sSlideStartVelo;
    m_dSlideStartOft = other.m_dSlideStartOft;
    m_dSlideStartOnt = other.m_dSlideStartOnt;
    m_dSlideStartGate = other.m_dSlideStartGate;
    return *this;
}
