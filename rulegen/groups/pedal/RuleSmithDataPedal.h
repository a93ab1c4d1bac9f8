#pragma once
// Stand-in for the Pedal group: the switch of set 184, the switches of the
// pedal sets the selection reads, and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataPedal : public CRuleSmithSwitchedStandIn<CRuleSmithDataPedal> {
public:
    CRuleSmithDataPedal() { CRuleSmithDataPedal::Init(); }

    void Init() override
    {
        CRuleSmithData::Init();
        m_bPedal = 1;
        m_cPedalSwIncChordNum = 1;
        m_cPedalSw2Deg = 1;
        m_cPedalSwLowShort = 1;
        m_cPedalSwLastEvnt = 1;
        m_cPedalSwLowOnOff = 1;
        m_cPedalSwOffShorten = 1;
    }
    int GenerateSet(int setNo) override { return 1; }
    void SetDefault(CRuleSmithDataPedal* def) { m_pDefault = def; }
    CRuleSmithDataPedal* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize2070)
    VX_STAND_IN_LOADER(Serialize2001)
    VX_STAND_IN_LOADER(Serialize1100)

    static std::span<const CStandInSwitch<CRuleSmithDataPedal>> Switches()
    {
        static const CStandInSwitch<CRuleSmithDataPedal> switches[] = {{184, &CRuleSmithDataPedal::m_bPedal}};
        return switches;
    }
    static std::span<const int> AllSetOnOrder()
    {
        static const int order[] = {184};
        return order;
    }

    BOOL m_bPedal = 1;
    signed char m_cPedalSwIncChordNum = 1;
    signed char m_cPedalSw2Deg = 1;
    signed char m_cPedalSwLowShort = 1;
    signed char m_cPedalSwLastEvnt = 1;
    signed char m_cPedalSwLowOnOff = 1;
    signed char m_cPedalSwOffShorten = 1;

private:
    CRuleSmithDataPedal* m_pDefault = nullptr;
};
