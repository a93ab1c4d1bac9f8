#pragma once
// Stand-in for the Strings, choir and pop-vocal group: its set switches, the
// companion switches the set selection reads, the choir's default layer,
// its subroutines (written empty), and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataStrings : public CRuleSmithSwitchedStandIn<CRuleSmithDataStrings> {
public:
    CRuleSmithDataStrings() { CRuleSmithDataStrings::Init(); }

    void Init() override;
    int GenerateSet(int setNo) override { return 1; }
    int GenerateSub(int subNo) override;
    // The group keeps no items, so switching all of them changes nothing.
    void SetAllSetOn(BOOL on) override { CRuleSmithData::SetAllSetOn(on); }

    int MakeGetTimeShiftLib() { return WriteEmptySub(12, "GetTimeShiftLib"); }
    int MakeGetTimeShiftPrm1() { return WriteEmptySub(13, "GetTimeShiftPrm1"); }
    int MakeGetTimeShiftPrm2() { return WriteEmptySub(14, "GetTimeShiftPrm2"); }
    int MakeGetTimeShiftPrm3() { return WriteEmptySub(15, "GetTimeShiftPrm3"); }
    int MakeSubChangeGlissDown() { return WriteEmptySub(25, "SubChangeGlissDown"); }
    int MakeSubChangeSpicato_ff() { return WriteEmptySub(26, "SubChangeSpicato_ff"); }
    int MakeSubChangeSpicato_f() { return WriteEmptySub(27, "SubChangeSpicato_f"); }
    int MakeGetChoirDurInfo() { return WriteEmptySub(28, "GetChoirDurInfo"); }
    int MakeGetChoirShiftInfo() { return WriteEmptySub(29, "GetChoirShiftInfo"); }

    void SetDefault(CRuleSmithDataStrings* def) { m_pDefault = def; }
    CRuleSmithDataStrings* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3070)
    VX_STAND_IN_LOADER(Serialize3069)
    VX_STAND_IN_LOADER(Serialize3068)
    VX_STAND_IN_LOADER(Serialize3067)
    VX_STAND_IN_LOADER(Serialize3066)
    VX_STAND_IN_LOADER(Serialize3065)
    VX_STAND_IN_LOADER(Serialize3058)
    VX_STAND_IN_LOADER(Serialize3057)
    VX_STAND_IN_LOADER(Serialize3054)
    VX_STAND_IN_LOADER(Serialize3053)
    VX_STAND_IN_LOADER(Serialize3050)
    VX_STAND_IN_LOADER(Serialize3049)
    VX_STAND_IN_LOADER(Serialize303)
    VX_STAND_IN_LOADER(Serialize2001)
    VX_STAND_IN_LOADER(Serialize1100)

    static std::span<const CStandInSwitch<CRuleSmithDataStrings>> Switches();
    static std::span<const int> AllSetOnOrder() { return {}; }

    BOOL m_bStrTimeShift = 1;
    BOOL m_bStrVeloChordNum = 1;
    BOOL m_bUpperKeyC6 = 1;
    BOOL m_bChange_p_mf_f = 1;
    BOOL m_bEvaPhraseStartCC11 = 0;
    signed char m_cChoirDefaultLumoNo = 0;
    BOOL m_bChangeGlissDown = 1;
    BOOL m_bChangeGlissDownInChordSw = 0;
    BOOL m_bChangeSpicato_ff = 1;
    BOOL m_bChangeSpicatoActiveDetache = 0;
    BOOL m_bChangeSpicatoEvaTril = 0;
    BOOL m_bChangeSpicato_f = 1;
    BOOL m_bChangeTremoloPg = 1;
    BOOL m_bChangeTremolo2 = 1;
    BOOL m_bShift_f = 1;
    BOOL m_bChangeAaaChord = 1;
    BOOL m_bNoteWrap = 1;
    BOOL m_bTuneGateTimeChoir = 1;
    BOOL m_bChangeLegatoActive = 1;
    BOOL m_bChangeSyllableCyclePopVocal = 1;
    BOOL m_bChangeVibLong = 1;
    BOOL m_bChange_p_f_PopVocal = 1;
    BOOL m_bBreathNoiseVocal = 1;

private:
    CRuleSmithDataStrings* m_pDefault = nullptr;
};
