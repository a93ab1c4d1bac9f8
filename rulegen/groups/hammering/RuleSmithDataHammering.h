#pragma once
// Stand-in for the Hammering group: its rule items (one per set, with its
// on flag), the general hammer-on interval that older presets hand to the
// Common group, and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithParamSet;

class CRuleSmithDataHammering : public CRuleSmithStandIn {
public:
    CRuleSmithDataHammering();

    // The group's own values; the items keep theirs.
    void Init() override;
    // Stores the Common group in the group and its items, then resets the group.
    void SetCommon(CRuleSmithDataCommon* common);
    void SetOwner(CRuleSmithParamSet* set);
    // Presets older than 2.046 kept the Common group's close-chord multiple here.
    void DataConv2046();
    void SetDefault(CRuleSmithDataHammering* def) { m_pDefault = def; }
    CRuleSmithDataHammering* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3067)
    VX_STAND_IN_LOADER(Serialize3041)
    VX_STAND_IN_LOADER(Serialize304)
    VX_STAND_IN_LOADER(Serialize303)
    VX_STAND_IN_LOADER(Serialize302)
    VX_STAND_IN_LOADER(Serialize1363)
    VX_STAND_IN_LOADER(Serialize1346)
    VX_STAND_IN_LOADER(Serialize1327)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1245)
    VX_STAND_IN_LOADER(Serialize1200)
    VX_STAND_IN_LOADER(Serialize1100)

    double m_dHam01Div1 = 0.8;

private:
    CRuleSmithDataHammering* m_pDefault = nullptr;
};
