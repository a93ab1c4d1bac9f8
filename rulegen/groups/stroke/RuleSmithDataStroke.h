#pragma once
// Stand-in for the Stroke group: its set switches, the quick-edit checks and
// Lumo bass options the set selection reads, what the conversion driver and
// the layer sets read (pattern switch, thinning time, harmonics velocity
// factor), the tap keys the layer table hands over from older presets, the
// entries of its preset loaders, and its chord-search subroutines 19 to 23,
// which are written in full: the analysis sets call them.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

#include <initializer_list>
#include <span>

class CRuleSmithDataTimbre2;

class CRuleSmithDataStroke : public CRuleSmithSwitchedStandIn<CRuleSmithDataStroke> {
public:
    CRuleSmithDataStroke() { CRuleSmithDataStroke::Init(); }

    void Init() override;
    void SwitchChanged(int setNo, BOOL was, BOOL on);
    int GenerateSet(int setNo) override { return 1; }
    int GenerateSub(int subNo) override;

    // The chord-search subroutines: the size and the outer notes of a
    // note's chord, and the notes that end before, with or after a note.
    // They read no parameters; each answers 1 (written).
    int MakeGetChordNum();
    int MakeGetChordEvnt();
    int MakeSearchLatestOffTimeEvntNonHarmo();
    int MakeSearchSameOffTime();
    int MakeSearchOffTimeHarmo();

    // The phrase-thinning grid in ticks: its factor times the Common group time.
    double GetPhraseMabikiTime() const;
    void CalcQedPrm() { Called("CalcQedPrm"); }
    void SetDefault(CRuleSmithDataStroke* def) { m_pDefault = def; }
    CRuleSmithDataStroke* GetDefault() const { return m_pDefault; }
    void SetTimbre2(CRuleSmithDataTimbre2* timbre2) { m_pTimbre2 = timbre2; }
    CRuleSmithDataTimbre2* GetTimbre2() const { return m_pTimbre2; }

    VX_STAND_IN_LOADER(Serialize3073)
    VX_STAND_IN_LOADER(Serialize3071)
    VX_STAND_IN_LOADER(Serialize3061)
    VX_STAND_IN_LOADER(Serialize3060)
    VX_STAND_IN_LOADER(Serialize3048)
    VX_STAND_IN_LOADER(Serialize3046)
    VX_STAND_IN_LOADER(Serialize3041)
    VX_STAND_IN_LOADER(Serialize3039)
    VX_STAND_IN_LOADER(Serialize3036)
    VX_STAND_IN_LOADER(Serialize3035)
    VX_STAND_IN_LOADER(Serialize3034)
    VX_STAND_IN_LOADER(Serialize3033)
    VX_STAND_IN_LOADER(Serialize3032)
    VX_STAND_IN_LOADER(Serialize3030)
    VX_STAND_IN_LOADER(Serialize3029)
    VX_STAND_IN_LOADER(Serialize3028)
    VX_STAND_IN_LOADER(Serialize3023)
    VX_STAND_IN_LOADER(Serialize3021)
    VX_STAND_IN_LOADER(Serialize3020)
    VX_STAND_IN_LOADER(Serialize3018)
    VX_STAND_IN_LOADER(Serialize3013)
    VX_STAND_IN_LOADER(Serialize3012)
    VX_STAND_IN_LOADER(Serialize3011)
    VX_STAND_IN_LOADER(Serialize3010)
    VX_STAND_IN_LOADER(Serialize308)
    VX_STAND_IN_LOADER(Serialize306)
    VX_STAND_IN_LOADER(Serialize305)
    VX_STAND_IN_LOADER(Serialize304)
    VX_STAND_IN_LOADER(Serialize2104)
    VX_STAND_IN_LOADER(Serialize2089)
    VX_STAND_IN_LOADER(Serialize2084)
    VX_STAND_IN_LOADER(Serialize2051)
    VX_STAND_IN_LOADER(Serialize2046)
    VX_STAND_IN_LOADER(Serialize2043)
    VX_STAND_IN_LOADER(Serialize2041)
    VX_STAND_IN_LOADER(Serialize2022)
    VX_STAND_IN_LOADER(Serialize2020)
    VX_STAND_IN_LOADER(Serialize2018)
    VX_STAND_IN_LOADER(Serialize1379)
    VX_STAND_IN_LOADER(Serialize1378)
    VX_STAND_IN_LOADER(Serialize1374)
    VX_STAND_IN_LOADER(Serialize1364)
    VX_STAND_IN_LOADER(Serialize1357)
    VX_STAND_IN_LOADER(Serialize1344)
    VX_STAND_IN_LOADER(Serialize1328)
    VX_STAND_IN_LOADER(Serialize1327)
    VX_STAND_IN_LOADER(Serialize1324)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1312)
    VX_STAND_IN_LOADER(Serialize1310)
    VX_STAND_IN_LOADER(Serialize1306)
    VX_STAND_IN_LOADER(Serialize1304)
    VX_STAND_IN_LOADER(Serialize1302)
    VX_STAND_IN_LOADER(Serialize1301)
    VX_STAND_IN_LOADER(Serialize1297)
    VX_STAND_IN_LOADER(Serialize1296)
    VX_STAND_IN_LOADER(Serialize1273)
    VX_STAND_IN_LOADER(Serialize1269)
    VX_STAND_IN_LOADER(Serialize1266)
    VX_STAND_IN_LOADER(Serialize1263)
    VX_STAND_IN_LOADER(Serialize1260)
    VX_STAND_IN_LOADER(Serialize1259)
    VX_STAND_IN_LOADER(Serialize1257)
    VX_STAND_IN_LOADER(Serialize1244)
    VX_STAND_IN_LOADER(Serialize1234)
    VX_STAND_IN_LOADER(Serialize1227)
    VX_STAND_IN_LOADER(Serialize1225)
    VX_STAND_IN_LOADER(Serialize1219)
    VX_STAND_IN_LOADER(Serialize1213)
    VX_STAND_IN_LOADER(Serialize1206)
    VX_STAND_IN_LOADER_NUMBER(Serialize1201)
    VX_STAND_IN_LOADER(Serialize1100)

    static std::span<const CStandInSwitch<CRuleSmithDataStroke>> Switches();
    static std::span<const int> AllSetOnOrder();

    // Quick-edit checks of strumming, cutting mute, cut thinning and
    // pattern thinning, derived once a Common group is linked.
    BOOL m_bQedChkStrokMute = 0;
    BOOL m_bQedChkStrok = 0;
    BOOL m_bQedChkStrokTO = 0;
    BOOL m_bQedChkStrokPtn = 0;
    BOOL m_bCut1 = 1;
    signed char m_cCut1Mode = 2;
    BOOL m_bQtzCutAlt = 1;
    BOOL m_bArp3 = 1;
    BOOL m_bArp4 = 1;
    BOOL m_bCutMute = 1;
    BOOL m_bCutMute2 = 1;
    BOOL m_bCutMute3 = 1;
    BOOL m_bCutMute4 = 1;
    BOOL m_bCutMabiki = 1;
    BOOL m_bBaseLine = 1;
    BOOL m_bPhraseMabiki = 0;
    double m_dPhraseMabikiDiv = 1.0;
    BOOL m_bPhraseStretchGen = 0;
    BOOL m_bCutMuteDead = 1;
    BOOL m_bCutMuteMute = 1;
    BOOL m_bCutMuteHarmo = 1;
    double m_dCutMuteHarmoVeloMul = 0.8;
    BOOL m_bCutMuteTap = 1;
    signed char m_cCutMuteTapKey1 = 113;
    signed char m_cCutMuteTapKey2 = 115;
    BOOL m_bLumoHarmoDur = 0;
    BOOL m_bLumoMuteDur = 0;
    BOOL m_bLumoTap24 = 0;
    signed char m_cLumoTap24Key = 112;
    BOOL m_bLumoBass = 0;
    BOOL m_bLumoBassPullSw = 1;
    BOOL m_bLumoBassSlapSw = 1;
    BOOL m_bLumoJumpDeadSw = 1;
    BOOL m_bLumoSlapClean = 0;
    BOOL m_bLumoDistMuteByDur = 0;
    BOOL m_bEraseHighKey = 0;
    BOOL m_bStretchArpGen = 1;

private:
    // A fixed subroutine text: number and name recorded, two line feeds,
    // "#sub" and "#name", then the lines of each part, each ended by a line
    // feed.
    int WriteFixedSub(int subNo, const char* name, std::initializer_list<std::span<const char* const>> parts);

    CRuleSmithDataStroke* m_pDefault = nullptr;
    CRuleSmithDataTimbre2* m_pTimbre2 = nullptr;
};
