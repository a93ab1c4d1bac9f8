#pragma once
// Stand-in for the second Timbre group (filter envelope, release
// calibration): its two set switches and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataTimbre2 : public CRuleSmithSwitchedStandIn<CRuleSmithDataTimbre2> {
public:
    CRuleSmithDataTimbre2() { CRuleSmithDataTimbre2::Init(); }

    void Init() override
    {
        CRuleSmithData::Init();
        m_bTimb1 = 1;
        m_bCaribReleaseTime = 1;
    }
    int GenerateSet(int setNo) override { return 1; }
    void SetDefault(CRuleSmithDataTimbre2* def) { m_pDefault = def; }
    CRuleSmithDataTimbre2* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3067)
    VX_STAND_IN_LOADER(Serialize3057)
    VX_STAND_IN_LOADER(Serialize3046)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1206)
    VX_STAND_IN_LOADER(Serialize1100)

    static std::span<const CStandInSwitch<CRuleSmithDataTimbre2>> Switches()
    {
        static const CStandInSwitch<CRuleSmithDataTimbre2> switches[] = {
            {122, &CRuleSmithDataTimbre2::m_bTimb1}, {272, &CRuleSmithDataTimbre2::m_bCaribReleaseTime}};
        return switches;
    }
    static std::span<const int> AllSetOnOrder()
    {
        static const int order[] = {122, 272};
        return order;
    }

    BOOL m_bTimb1 = 1;
    BOOL m_bCaribReleaseTime = 1;

private:
    CRuleSmithDataTimbre2* m_pDefault = nullptr;
};
