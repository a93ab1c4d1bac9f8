#pragma once
// The Tempo group: the master-track tempo. It keeps its two sets as rule
// items (CInitTempo for set 160, CRit1 for set 161), which hold the switches
// and parameters the rule text uses and write it; the group's base dispatch
// generates them. The group itself holds a stored display flag and the flat
// members of the layouts before 3.03, through which old files reach the
// items.
//
// The set keeps two: the current group and the default group, which keeps
// the values of Init and is what the dump compares with.

#include "rulegen/framework/RuleSmithData.h"

#include <string>

class CRuleSmithParamSet;
class CRuleSmithSetGen;
class IRuleSmithOwner;

class CRuleSmithDataTempo : public CRuleSmithData {
public:
    CRuleSmithDataTempo();
    // The flat members, then each item's parameters from the item of the
    // same number.
    CRuleSmithDataTempo& operator=(const CRuleSmithDataTempo& other);

    // Replaces the items by a fresh initial-tempo and ritardando item, both
    // off.
    void BuildItems();
    // The flat members; the items keep theirs.
    void Init() override;
    void SetDispRit() { m_bDispRit1 = m_bRit1; }
    // The group and both items answer to the set.
    void SetItemOwner(IRuleSmithOwner* owner);
    void SetDefault(CRuleSmithDataTempo* def) { m_pDefault = def; }
    CRuleSmithDataTempo* GetDefault() const { return m_pDefault; }

    // Writes the display flag and the two item blocks (29 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders by the first file version of their layout; files before 1.321
    // hold no Tempo section. Each runs the upgrade steps after its layout.
    void Serialize303(Archive& ar);
    void Serialize2020(Archive& ar);
    void Serialize2001(Archive& ar);
    void Serialize1321(Archive& ar);
    void Serialize1100(Archive& ar);
    void DataConv1100();
    void DataConv1321();
    void DataConv2001();
    void DataConv2020();

    void DumpPrm(std::string& out) const override;

    // Init gives the defaults; construction starts every member at 0.
    BOOL m_bDispRit1{};
    // The flat values of the layouts before 3.03; the items hold the ones
    // that count.
    BOOL m_bInitTempo{};
    BOOL m_bRit1{};
    double m_dRit1Time{};
    double m_dRit1Tempo{};
    signed char m_cRit1Crv{};

private:
    CRuleSmithDataTempo* m_pDefault = nullptr;
};
