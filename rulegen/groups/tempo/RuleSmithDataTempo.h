#pragma once
// Stand-in for the Tempo group: its two rule items (initial tempo and
// ritardando, both off) and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithParamSet;

class CRuleSmithDataTempo : public CRuleSmithStandIn {
public:
    CRuleSmithDataTempo()
    {
        AddStandInItem(160, "InitTempo", 0);
        AddStandInItem(161, "Rit1", 0);
        CRuleSmithDataTempo::Init();
    }

    // The group's own values; the items keep theirs.
    void Init() override { CRuleSmithData::Init(); }
    void SetItemOwner(CRuleSmithParamSet* set);
    void SetDefault(CRuleSmithDataTempo* def) { m_pDefault = def; }
    CRuleSmithDataTempo* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize303)
    VX_STAND_IN_LOADER(Serialize2020)
    VX_STAND_IN_LOADER(Serialize2001)
    VX_STAND_IN_LOADER(Serialize1321)
    VX_STAND_IN_LOADER(Serialize1100)

private:
    CRuleSmithDataTempo* m_pDefault = nullptr;
};
