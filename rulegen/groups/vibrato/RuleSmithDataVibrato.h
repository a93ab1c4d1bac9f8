#pragma once
// Stand-in for the Vibrato group: its eight rule items with their on flags,
// the quick-edit check that some vibrato is on, its link to the Choking
// group, and the entries of its preset loaders (the oldest take the
// standard tempo the user entered).

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataChoking;
class CRuleSmithParamSet;

class CRuleSmithDataVibrato : public CRuleSmithStandIn {
public:
    CRuleSmithDataVibrato();

    // The group's own values; the items keep theirs.
    void Init() override;
    // The item's flag, then the check that some item is on.
    void SetSetOn(int setNo, BOOL on) override;
    void SetItemOwner(CRuleSmithParamSet* set);

    void CalcQedPrm() { Called("CalcQedPrm"); }
    void SetDefault(CRuleSmithDataVibrato* def) { m_pDefault = def; }
    CRuleSmithDataVibrato* GetDefault() const { return m_pDefault; }
    void SetChoking(CRuleSmithDataChoking* choking) { m_pChoking = choking; }
    CRuleSmithDataChoking* GetChoking() const { return m_pChoking; }

    VX_STAND_IN_LOADER(Serialize309)
    VX_STAND_IN_LOADER(Serialize307)
    VX_STAND_IN_LOADER(Serialize304)
    VX_STAND_IN_LOADER(Serialize303)
    VX_STAND_IN_LOADER(Serialize2084)
    VX_STAND_IN_LOADER(Serialize2067)
    VX_STAND_IN_LOADER(Serialize2022)
    VX_STAND_IN_LOADER(Serialize2020)
    VX_STAND_IN_LOADER(Serialize1376)
    VX_STAND_IN_LOADER(Serialize1347)
    VX_STAND_IN_LOADER(Serialize1342)
    VX_STAND_IN_LOADER(Serialize1338)
    VX_STAND_IN_LOADER(Serialize1335)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1274)
    VX_STAND_IN_LOADER(Serialize1262)
    VX_STAND_IN_LOADER(Serialize1258)
    VX_STAND_IN_LOADER(Serialize1228)
    VX_STAND_IN_LOADER(Serialize1217)
    VX_STAND_IN_LOADER(Serialize1200)
    VX_STAND_IN_LOADER(Serialize1115)
    VX_STAND_IN_LOADER_NUMBER(Serialize1113)
    VX_STAND_IN_LOADER_NUMBER(Serialize1112)
    VX_STAND_IN_LOADER_NUMBER(Serialize1109)
    VX_STAND_IN_LOADER_NUMBER(Serialize1106)
    VX_STAND_IN_LOADER_NUMBER(Serialize1100)

    // Some vibrato item is on; derived once a Common group is linked.
    BOOL m_bQedChkVib = 0;
    // The glissandos whose end times the Choking group's slide quick edit
    // takes in: mono, then polyphonic (end times in group times).
    BOOL m_bChkGlis1 = 0;
    double m_dGlis1Et = 0;
    BOOL m_bChkGlis2Poly = 0;
    double m_dGlis2PolyEt = 0;

private:
    void UpdateQedChk();

    CRuleSmithDataVibrato* m_pDefault = nullptr;
    CRuleSmithDataChoking* m_pChoking = nullptr;
};
