#pragma once
// Stand-in for the Fingering group: its three set switches, its
// subroutines (written empty), and the entries of its preset loaders.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataFingering : public CRuleSmithSwitchedStandIn<CRuleSmithDataFingering> {
public:
    CRuleSmithDataFingering() { CRuleSmithDataFingering::Init(); }

    void Init() override
    {
        CRuleSmithData::Init();
        m_bFngrMono1 = 0;
        m_bFngrChord1 = 1;
        m_bFngrMergGen0 = 0;
    }
    int GenerateSet(int setNo) override { return 1; }
    int GenerateSub(int subNo) override;

    int MakeAbleHigherGen() { return WriteEmptySub(1, "ableHigherGen"); }
    int MakeWhichPos() { return WriteEmptySub(2, "whichPos"); }
    int MakeConvGenInfo() { return WriteEmptySub(3, "convGenInfo"); }
    int MakeRewritableGenInfo() { return WriteEmptySub(4, "rewritableGenInfo"); }
    int MakeAbleHigherGen2() { return WriteEmptySub(5, "ableHigherGen2"); }
    int MakeComparePos() { return WriteEmptySub(6, "comparePos"); }
    int MakeWhichPos2() { return WriteEmptySub(7, "whichPos2"); }
    int MakeSetOpenGen() { return WriteEmptySub(8, "SetOpenGen"); }
    int MakeNextSameGenNote() { return WriteEmptySub(18, "NextSameGenNote"); }

    void SetDefault(CRuleSmithDataFingering* def) { m_pDefault = def; }
    CRuleSmithDataFingering* GetDefault() const { return m_pDefault; }

    VX_STAND_IN_LOADER(Serialize3026)
    VX_STAND_IN_LOADER(Serialize1345)
    VX_STAND_IN_LOADER(Serialize1320)
    VX_STAND_IN_LOADER(Serialize1303)
    VX_STAND_IN_LOADER(Serialize1291)
    VX_STAND_IN_LOADER(Serialize1281)
    VX_STAND_IN_LOADER(Serialize1279)
    VX_STAND_IN_LOADER(Serialize1275)

    static std::span<const CStandInSwitch<CRuleSmithDataFingering>> Switches();
    static std::span<const int> AllSetOnOrder();

    BOOL m_bFngrMono1 = 0;
    BOOL m_bFngrChord1 = 1;
    BOOL m_bFngrMergGen0 = 0;

private:
    CRuleSmithDataFingering* m_pDefault = nullptr;
};
