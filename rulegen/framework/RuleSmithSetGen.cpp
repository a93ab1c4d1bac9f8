/*
 * Resets and copies a rule item's identity and hands its help texts to a Detail page.
 */
#include "rulegen/framework/RuleSmithSetGen.h"

#include "rulegen/framework/RuleSmithEditPage.h"

// Named with its class because an override in a derived item cannot run during base construction.
CRuleSmithSetGen::CRuleSmithSetGen() { CRuleSmithSetGen::Init(); }

void CRuleSmithSetGen::Copy(const CRuleSmithSetGen* other)
{
    if (!other || other == this)
        return;
    m_strName = other->m_strName;
    m_iSetNo = other->m_iSetNo;
    m_bOn = other->m_bOn;
}

void CRuleSmithSetGen::Init()
{
    m_strName = "N/A";
    m_iSetNo = 0;
    m_bOn = 0;
    m_help.ClearPageTexts();
}

void CRuleSmithSetGen::BindEditPage(CRuleSmithEditPage* page)
{
    if (page)
        page->BindDescriptions(ExpDesc(), SrchDesc(), ExtDesc());
}
