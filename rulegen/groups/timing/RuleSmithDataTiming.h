#pragma once
// Stand-in for the Timing group: its set switches, the quick-edit checks the
// set selection reads, and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataTiming : public CRuleSmithSwitchedStandIn<CRuleSmithDataTiming> {
public:
    CRuleSmithDataTiming() { CRuleSmithDataTiming::Init(); }

    void Init() override;
    void SwitchChanged(int setNo, BOOL was, BOOL on);
    int GenerateSet(int setNo) override { return 1; }

    void CalcQedPrm() { Called("CalcQedPrm"); }
    void SetDefault(CRuleSmithDataTiming* def) { m_pDefault = def; }
    CRuleSmithDataTiming* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3041)
    VX_STAND_IN_LOADER(Serialize3040)
    VX_STAND_IN_LOADER(Serialize304)
    VX_STAND_IN_LOADER(Serialize302)
    VX_STAND_IN_LOADER(Serialize2089)
    VX_STAND_IN_LOADER(Serialize2084)
    VX_STAND_IN_LOADER(Serialize2078)
    VX_STAND_IN_LOADER(Serialize2066)
    VX_STAND_IN_LOADER(Serialize2060)
    VX_STAND_IN_LOADER(Serialize2045)
    VX_STAND_IN_LOADER(Serialize2027)
    VX_STAND_IN_LOADER(Serialize2020)
    VX_STAND_IN_LOADER(Serialize2014)
    VX_STAND_IN_LOADER(Serialize2013)
    VX_STAND_IN_LOADER(Serialize1363)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1293)
    VX_STAND_IN_LOADER(Serialize1252)
    VX_STAND_IN_LOADER(Serialize1232)
    VX_STAND_IN_LOADER(Serialize1221)
    VX_STAND_IN_LOADER(Serialize1200)
    VX_STAND_IN_LOADER(Serialize1101)
    VX_STAND_IN_LOADER(Serialize1100)

    static std::span<const CStandInSwitch<CRuleSmithDataTiming>> Switches();
    static std::span<const int> AllSetOnOrder();

    BOOL m_bChord = 1;
    BOOL m_bSwing1 = 1;
    BOOL m_bTimeRnd = 1;
    BOOL m_bCutGate = 1;
    BOOL m_bCutGateAll = 1;
    BOOL m_bCutSame = 1;
    BOOL m_bGroovNote = 1;
    BOOL m_bGroovNote2 = 1;
    BOOL m_bCutGateHarmo = 1;
    BOOL m_bExecTimeSft = 0;
    BOOL m_bExecGateTimeSft = 0;
    BOOL m_bLimitDur = 0;
    BOOL m_bTuneGateTime = 0;
    // Quick-edit checks, derived from the switches once a Common group is linked.
    BOOL m_bQedChkGroov = 0;
    BOOL m_bQedChkSwing = 0;

private:
    CRuleSmithDataTiming* m_pDefault = nullptr;
};
