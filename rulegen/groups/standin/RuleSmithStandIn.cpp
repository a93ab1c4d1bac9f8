/*
 * Fills in empty subroutine texts and bare rule items for a group; OwnGroupAndItems reaches just
 * the items present when it runs, so it has to be called again after any later AddStandInItem.
 */
#include "rulegen/groups/standin/RuleSmithStandIn.h"

#include <memory>

int CRuleSmithStandIn::WriteEmptySub(int subNo, const char* name)
{
    m_strRuleText.clear();
    m_iSetNo = subNo;
    m_strSetName = name;
    return 1;
}

void CRuleSmithStandIn::AddStandInItem(int setNo, const char* name, BOOL on)
{
    auto item = std::make_unique<CRuleSmithSetGen>();
    item->m_iSetNo = setNo;
    item->SetName(name);
    item->m_bOn = on;
    item->m_pCommon = m_pCommon;
    AddItem(std::move(item));
}

void CRuleSmithStandIn::OwnGroupAndItems(IRuleSmithOwner* owner)
{
    m_pOwner = owner;
    for (const auto& item : Items())
        item->m_pOwner = owner;
}
