#pragma once
// Stand-in for the Choking group: its set switches, the bend-or-slide form
// members the set selection reads, its links to the Vibrato group and the
// set, and the entries of its preset loaders (the old separate slide part
// included).

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataVibrato;

class CRuleSmithDataChoking : public CRuleSmithSwitchedStandIn<CRuleSmithDataChoking> {
public:
    CRuleSmithDataChoking() { CRuleSmithDataChoking::Init(); }

    // Also clears the Vibrato link, which the set restores after its wiring.
    void Init() override;
    int GenerateSet(int setNo) override { return 1; }

    void UpdateDerived() { Called("UpdateDerived"); }
    void SetDefault(CRuleSmithDataChoking* def) { m_pDefault = def; }
    CRuleSmithDataChoking* GetDefault() const { return m_pDefault; }
    void SetVibrato(CRuleSmithDataVibrato* vibrato) { m_pVibrato = vibrato; }
    CRuleSmithDataVibrato* GetVibrato() const { return m_pVibrato; }

    VX_STAND_IN_LOADER(Serialize3017)
    VX_STAND_IN_LOADER(Serialize304)
    VX_STAND_IN_LOADER(Serialize302)
    VX_STAND_IN_LOADER(Serialize2046)
    VX_STAND_IN_LOADER(Serialize2032)
    VX_STAND_IN_LOADER(Serialize2030)
    VX_STAND_IN_LOADER(Serialize2022)
    VX_STAND_IN_LOADER(Serialize2020)
    VX_STAND_IN_LOADER(Serialize2009)
    VX_STAND_IN_LOADER(Serialize1349)
    VX_STAND_IN_LOADER(Serialize1348)
    VX_STAND_IN_LOADER(Serialize1346)
    VX_STAND_IN_LOADER(Serialize1341)
    VX_STAND_IN_LOADER(Serialize1329)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1284)
    VX_STAND_IN_LOADER(Serialize1283)
    VX_STAND_IN_LOADER(Serialize1266)
    VX_STAND_IN_LOADER(Serialize1241)
    VX_STAND_IN_LOADER(Serialize1237)
    VX_STAND_IN_LOADER(Serialize1212)
    VX_STAND_IN_LOADER(Serialize1207)
    VX_STAND_IN_LOADER(Serialize1200)
    VX_STAND_IN_LOADER(Serialize1102)
    VX_STAND_IN_LOADER(Serialize1100)
    VX_STAND_IN_LOADER(SerializeSlide2020)
    VX_STAND_IN_LOADER(SerializeSlide1350)
    VX_STAND_IN_LOADER(SerializeSlide1320)
    VX_STAND_IN_LOADER(SerializeSlide1237)
    VX_STAND_IN_LOADER(SerializeSlide1236)
    VX_STAND_IN_LOADER(SerializeSlide1209)
    VX_STAND_IN_LOADER(SerializeSlide1200)
    VX_STAND_IN_LOADER(SerializeSlide1100)

    static std::span<const CStandInSwitch<CRuleSmithDataChoking>> Switches();
    static std::span<const int> AllSetOnOrder();

    BOOL m_bChoStart = 1;
    BOOL m_bSlide1 = 1;
    BOOL m_bChoLick1 = 1;
    BOOL m_bChoDown = 1;
    BOOL m_bChoLick = 1;
    BOOL m_bChoUp01 = 1;
    BOOL m_bChoLick5 = 1;
    BOOL m_bChoDown01 = 1;
    BOOL m_bChoLick2 = 1;
    BOOL m_bChoLick3 = 1;
    BOOL m_bChoLick4 = 1;
    BOOL m_bChangeLumoSlide = 0;
    BOOL m_bChoLongNote = 1;
    BOOL m_bChoOctUp = 1;
    BOOL m_bCho4Up = 1;
    BOOL m_bChoLong2 = 1;
    BOOL m_bChoSame = 1;
    BOOL m_bSlideStart = 1;
    BOOL m_bChoQtr = 1;
    BOOL m_bExecGraceCho = 0;
    BOOL m_bExecGraceSlide = 0;
    BOOL m_bExecCombiCho = 0;
    BOOL m_bExecCombiSlide = 0;
    // Form of each feature: 0 the bend set, otherwise the slide set.
    short m_sChoLongNoteType = 0;
    short m_sChoLick1Type = 0;
    short m_sChoOctUpType = 0;
    short m_sCho4UpType = 0;
    short m_sChoLong2Type = 0;
    short m_sChoSameType = 0;

private:
    CRuleSmithDataChoking* m_pDefault = nullptr;
    CRuleSmithDataVibrato* m_pVibrato = nullptr;
};
