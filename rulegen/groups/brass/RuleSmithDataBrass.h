#pragma once
// Stand-in for the Brass, trumpet and sax group: its set switches, the voice
// mode and the phrase-start companion the set selection reads, and the
// entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataBrass : public CRuleSmithSwitchedStandIn<CRuleSmithDataBrass> {
public:
    CRuleSmithDataBrass() { CRuleSmithDataBrass::Init(); }

    void Init() override;
    int GenerateSet(int setNo) override { return 1; }
    void SetDefault(CRuleSmithDataBrass* def) { m_pDefault = def; }
    CRuleSmithDataBrass* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3068)
    VX_STAND_IN_LOADER(Serialize3058)
    VX_STAND_IN_LOADER(Serialize3057)
    VX_STAND_IN_LOADER(Serialize3055)
    VX_STAND_IN_LOADER(Serialize3052)
    VX_STAND_IN_LOADER(Serialize3051)
    VX_STAND_IN_LOADER(Serialize3049)
    VX_STAND_IN_LOADER(Serialize2065)

    static std::span<const CStandInSwitch<CRuleSmithDataBrass>> Switches();
    static std::span<const int> AllSetOnOrder();

    // 1 the brass-section voice, any other value the trumpet voice.
    signed char m_cLumoBrass = 1;
    BOOL m_bShake = 1;
    BOOL m_bTrpVib = 1;
    BOOL m_bTrpEg = 1;
    BOOL m_bTrpUnstab = 1;
    BOOL m_bChangeLumoBrassAtk = 1;
    BOOL m_bChangeLumoBrassRls = 1;
    BOOL m_bChangeBrassNormal = 1;
    BOOL m_bEvaPhraseStartCC11 = 1;
    BOOL m_bChangeAttack = 1;
    BOOL m_bChangeScoops = 1;
    BOOL m_bChangeFalls = 1;
    BOOL m_bChangeShakeByPb = 1;
    BOOL m_bChangeScoopsByPb = 1;
    BOOL m_bChangeSofranzino = 1;
    BOOL m_bChangeFallsByPb = 1;
    BOOL m_bChangeGlissUpByPb = 1;
    BOOL m_bChangeFallsByNote = 1;
    BOOL m_bChangeLegato = 1;
    BOOL m_bTrpValve = 1;
    BOOL m_bFadeinBreathNoise = 1;
    BOOL m_bTrpBreathNoise = 1;
    BOOL m_bLumoBrass_p_f_Filter = 1;
    BOOL m_bChangeGrowl = 1;
    BOOL m_bLumoSaxKeyNoise = 1;

private:
    CRuleSmithDataBrass* m_pDefault = nullptr;
};
