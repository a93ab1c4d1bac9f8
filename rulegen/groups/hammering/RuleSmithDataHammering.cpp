#include "rulegen/groups/hammering/RuleSmithDataHammering.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"

CRuleSmithDataHammering::CRuleSmithDataHammering()
{
    AddStandInItem(12, "HamGeneral", 1);
    AddStandInItem(17, "HamOnTril", 1);
    AddStandInItem(18, "HamOffTril", 0);
    AddStandInItem(33, "HamCroma", 1);
    AddStandInItem(53, "doubleHam", 1);
    AddStandInItem(442, "ExecHam", 0);
    CRuleSmithDataHammering::Init();
}

void CRuleSmithDataHammering::Init()
{
    CRuleSmithData::Init();
    m_dHam01Div1 = 0.8;
}

void CRuleSmithDataHammering::SetCommon(CRuleSmithDataCommon* common)
{
    for (const auto& item : Items())
        item->m_pCommon = common;
    CRuleSmithStandIn::SetCommon(common);
}

void CRuleSmithDataHammering::SetOwner(CRuleSmithParamSet* set) { OwnGroupAndItems(set); }

void CRuleSmithDataHammering::DataConv2046()
{
    Called("DataConv2046");
    if (m_pCommon)
        m_pCommon->m_dCommonMulIntvl = m_dHam01Div1;
}
