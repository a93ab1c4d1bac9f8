#pragma once
// Stand-in for the Velocity and stress group: its set switches, the
// quick-edit flags the set selection reads, the velocity curve that older
// presets kept here, the entries of its preset loaders, and subroutine 17,
// which it writes in full.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataVelocity : public CRuleSmithSwitchedStandIn<CRuleSmithDataVelocity> {
public:
    CRuleSmithDataVelocity() { CRuleSmithDataVelocity::Init(); }

    void Init() override;
    // Set 438 is the three harmony switches together.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    void SwitchChanged(int setNo, BOOL was, BOOL on);
    int GenerateSet(int setNo) override { return 1; }
    int GenerateSub(int subNo) override { return subNo == 17 && MakeNextNoteTop() ? 0 : 1; }

    // Subroutine 17: the top note of the chord after a given event, for the
    // grooving sets of other groups.
    int MakeNextNoteTop();
    void CalcQedPrm() { Called("CalcQedPrm"); }
    void SetDefault(CRuleSmithDataVelocity* def) { m_pDefault = def; }
    CRuleSmithDataVelocity* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3047)
    VX_STAND_IN_LOADER(Serialize3022)
    VX_STAND_IN_LOADER(Serialize3017)
    VX_STAND_IN_LOADER(Serialize3015)
    VX_STAND_IN_LOADER(Serialize3014)
    VX_STAND_IN_LOADER(Serialize304)
    VX_STAND_IN_LOADER(Serialize302)
    VX_STAND_IN_LOADER(Serialize2089)
    VX_STAND_IN_LOADER(Serialize2084)
    VX_STAND_IN_LOADER(Serialize2083)
    VX_STAND_IN_LOADER(Serialize2052)
    VX_STAND_IN_LOADER(Serialize2049)
    VX_STAND_IN_LOADER(Serialize2048)
    VX_STAND_IN_LOADER(Serialize2034)
    VX_STAND_IN_LOADER(Serialize2029)
    VX_STAND_IN_LOADER(Serialize2022)
    VX_STAND_IN_LOADER(Serialize2021)
    VX_STAND_IN_LOADER(Serialize2020)
    VX_STAND_IN_LOADER(Serialize2019)
    VX_STAND_IN_LOADER(Serialize2011)
    VX_STAND_IN_LOADER(Serialize2010)
    VX_STAND_IN_LOADER(Serialize2005)
    VX_STAND_IN_LOADER(Serialize1377)
    VX_STAND_IN_LOADER(Serialize1372)
    VX_STAND_IN_LOADER(Serialize1363)
    VX_STAND_IN_LOADER(Serialize1362)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1318)
    VX_STAND_IN_LOADER(Serialize1313)
    VX_STAND_IN_LOADER(Serialize1295)
    VX_STAND_IN_LOADER(Serialize1290)
    VX_STAND_IN_LOADER(Serialize1289)
    VX_STAND_IN_LOADER(Serialize1288)
    VX_STAND_IN_LOADER(Serialize1285)
    VX_STAND_IN_LOADER(Serialize1278)
    VX_STAND_IN_LOADER(Serialize1223)
    VX_STAND_IN_LOADER(Serialize1215)
    VX_STAND_IN_LOADER(Serialize1200)
    VX_STAND_IN_LOADER(Serialize1102)
    VX_STAND_IN_LOADER(Serialize1101)
    VX_STAND_IN_LOADER(Serialize1100)

    static std::span<const CStandInSwitch<CRuleSmithDataVelocity>> Switches();
    static std::span<const int> AllSetOnOrder();

    BOOL m_bOfst = 1;
    BOOL m_bOnStrs1 = 0;
    signed char m_cOnStrsGrpTimeSw = 1;
    BOOL m_bOnStrs3 = 0;
    BOOL m_bShort1 = 1;
    BOOL m_bLong1 = 1;
    BOOL m_bPhs1 = 1;
    BOOL m_bCreDim = 1;
    BOOL m_bCreDim2 = 1;
    BOOL m_bBibiri = 0;
    BOOL m_bVeloFlt = 1;
    BOOL m_bVeloHarmoTop = 1;
    BOOL m_bVeloHarmoMelo = 1;
    BOOL m_bCreArea = 1;
    BOOL m_bVeloHarmoBase = 1;
    BOOL m_bVeloMean = 1;
    BOOL m_bNormVelo = 1;
    BOOL m_bVeloRnd = 1;
    BOOL m_bStresMeas = 1;
    BOOL m_bExecVeloAdd = 0;
    // Quick-edit flags, derived from the switches once a Common group is linked.
    BOOL m_bQedStrs = 0;
    BOOL m_bQedHarmo = 0;
    BOOL m_bQedCre1 = 0;
    BOOL m_bQedCre2 = 0;
    BOOL m_bQedArea = 0;
    // The layer velocity curve of presets older than 3.022.
    signed char m_cVeloCurveBrkIn = 100;
    signed char m_cVeloCurveBrkOut = 100;
    BOOL m_bVeloCurveSw = 0;
    ULONG m_ulVeloCurveVal = 230;

private:
    void UpdateQedChkFlags();

    CRuleSmithDataVelocity* m_pDefault = nullptr;
};
