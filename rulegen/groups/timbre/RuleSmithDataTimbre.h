#pragma once
// Stand-in for the guitar Timbre-noise group: its seventeen set switches, the
// fret-noise keys that the layer table hands over from older presets, its
// links to the set and the Choking group, and the entries of its preset
// loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataChoking;
class CRuleSmithParamSet;

class CRuleSmithDataTimbre : public CRuleSmithSwitchedStandIn<CRuleSmithDataTimbre> {
public:
    CRuleSmithDataTimbre() { CRuleSmithDataTimbre::Init(); }

    // The twin and Choking links stay.
    void Init() override;
    int GenerateSet(int setNo) override { return 1; }

    void SetOwner(CRuleSmithParamSet* set);
    void SetChoking(CRuleSmithDataChoking* choking) { m_pChoking = choking; }
    CRuleSmithDataChoking* GetChoking() const { return m_pChoking; }
    void SetDefault(CRuleSmithDataTimbre* def) { m_pDefault = def; }
    CRuleSmithDataTimbre* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3072)
    VX_STAND_IN_LOADER(Serialize3071)
    VX_STAND_IN_LOADER(Serialize3064)
    VX_STAND_IN_LOADER(Serialize3063)
    VX_STAND_IN_LOADER(Serialize3062)
    VX_STAND_IN_LOADER(Serialize3061)
    VX_STAND_IN_LOADER(Serialize3059)
    VX_STAND_IN_LOADER(Serialize3053)
    VX_STAND_IN_LOADER(Serialize3048)
    VX_STAND_IN_LOADER(Serialize3046)
    VX_STAND_IN_LOADER(Serialize3045)
    VX_STAND_IN_LOADER(Serialize3038)
    VX_STAND_IN_LOADER(Serialize3037)
    VX_STAND_IN_LOADER(Serialize3035)
    VX_STAND_IN_LOADER(Serialize3019)
    VX_STAND_IN_LOADER(Serialize3016)
    VX_STAND_IN_LOADER(Serialize303)
    VX_STAND_IN_LOADER(Serialize301)
    VX_STAND_IN_LOADER(Serialize1200)
    VX_STAND_IN_LOADER(Serialize1105)
    VX_STAND_IN_LOADER(Serialize1104)

    static std::span<const CStandInSwitch<CRuleSmithDataTimbre>> Switches();
    static std::span<const int> AllSetOnOrder();

    BOOL m_bFNois1 = 1;
    BOOL m_bFNois2 = 1;
    BOOL m_bLumoStrum = 1;
    BOOL m_bLumoRestStrum = 1;
    BOOL m_bFNois3 = 0;
    signed char m_cFNois3Key2 = 123;
    signed char m_cFNois3Key3 = 122;
    signed char m_cFNois3Key4 = 121;
    signed char m_cFNois3Key5 = 120;
    signed char m_cFNois3Key6 = 124;
    // Not reset by Init: only presets of 3.045 and later set it.
    BOOL m_bEstPosChange = 0;
    BOOL m_bLumoPreRestStrum = 0;
    BOOL m_bAccentBodyTap = 1;
    BOOL m_bOnBeatBodyTap = 1;
    BOOL m_bHalfGrpBodyTap = 1;
    BOOL m_bLumoBackingHarmo = 1;
    BOOL m_bSingleDead = 1;
    BOOL m_bLumoGhostPick = 1;
    BOOL m_bLumoMuteAfterShortNote = 1;
    BOOL m_bIndexFingerStrum = 1;
    BOOL m_bFretNoise4 = 1;
    BOOL m_bNoiseChordChange = 1;

private:
    CRuleSmithDataTimbre* m_pDefault = nullptr;
    CRuleSmithDataChoking* m_pChoking = nullptr;
};
