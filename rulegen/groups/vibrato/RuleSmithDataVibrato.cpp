#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

#include "rulegen/groups/RuleSmithParamSet.h"

CRuleSmithDataVibrato::CRuleSmithDataVibrato()
{
    AddStandInItem(13, "Vib1", 1);
    AddStandInItem(112, "Vib2", 1);
    AddStandInItem(105, "VibGlisMono", 1);
    AddStandInItem(106, "VibGlis2Poly", 1);
    AddStandInItem(264, "VibFb", 1);
    AddStandInItem(435, "VibExec", 0);
    AddStandInItem(449, "VibSmfFree", 0);
    AddStandInItem(450, "VibConv", 0);
    CRuleSmithDataVibrato::Init();
}

void CRuleSmithDataVibrato::Init()
{
    CRuleSmithData::Init();
    if (m_pCommon)
        UpdateQedChk();
}

void CRuleSmithDataVibrato::UpdateQedChk()
{
    m_bQedChkVib = 0;
    for (const auto& item : Items())
        m_bQedChkVib |= item->m_bOn;
}

void CRuleSmithDataVibrato::SetSetOn(int setNo, BOOL on)
{
    CRuleSmithData::SetSetOn(setNo, on);
    UpdateQedChk();
}

void CRuleSmithDataVibrato::SetItemOwner(CRuleSmithParamSet* set) { OwnGroupAndItems(set); }
