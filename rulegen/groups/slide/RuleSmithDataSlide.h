#pragma once
// Stand-in for the Slide group, which the set carries but never stores,
// loads or asks for rule text (its sets belong to the Choking group).

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataSlide : public CRuleSmithStandIn {
public:
    CRuleSmithDataSlide() { CRuleSmithDataSlide::Init(); }

    void Init() override { CRuleSmithData::Init(); }
    void SetDefault(CRuleSmithDataSlide* def) { m_pDefault = def; }
    CRuleSmithDataSlide* GetDefault() const { return m_pDefault; }

private:
    CRuleSmithDataSlide* m_pDefault = nullptr;
};
