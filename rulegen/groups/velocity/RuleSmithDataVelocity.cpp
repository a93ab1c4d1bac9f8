#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

namespace {

using G = CRuleSmithDataVelocity;
const CStandInSwitch<G> kSwitches[] = {
    {40, &G::m_bOnStrs1},       {45, &G::m_bNormVelo},       {51, &G::m_bVeloRnd},        {59, &G::m_bStresMeas},
    {102, &G::m_bOfst},         {103, &G::m_bShort1},        {104, &G::m_bPhs1},          {109, &G::m_bVeloMean},
    {123, &G::m_bCreDim},       {124, &G::m_bCreDim2},       {129, &G::m_bCreArea},       {130, &G::m_bVeloHarmoTop},
    {131, &G::m_bVeloHarmoMelo}, {142, &G::m_bVeloHarmoBase}, {154, &G::m_bLong1},         {260, &G::m_bBibiri},
    {270, &G::m_bVeloFlt},      {433, &G::m_bExecVeloAdd},
};
const int kAllSetOnOrder[] = {40,  45,  51,  59,  102, 103, 104, 109, 123, 124,
                              129, 130, 131, 142, 154, 260, 270, 433, 438};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

void CRuleSmithDataVelocity::Init()
{
    CRuleSmithData::Init();
    m_bOfst = 1;
    m_bOnStrs1 = 0;
    m_cOnStrsGrpTimeSw = 1;
    m_bOnStrs3 = 0;
    m_bShort1 = 1;
    m_bLong1 = 1;
    m_bPhs1 = 1;
    m_bCreDim = 1;
    m_bCreDim2 = 1;
    m_bBibiri = 0;
    m_bVeloFlt = 1;
    m_bVeloHarmoTop = 1;
    m_bVeloHarmoMelo = 1;
    m_bCreArea = 1;
    m_bVeloHarmoBase = 1;
    m_bVeloMean = 1;
    m_bNormVelo = 1;
    m_bVeloRnd = 1;
    m_bStresMeas = 1;
    m_bExecVeloAdd = 0;
    m_cVeloCurveBrkIn = 100;
    m_cVeloCurveBrkOut = 100;
    m_bVeloCurveSw = 0;
    m_ulVeloCurveVal = 230;
    if (m_pCommon)
        UpdateQedChkFlags();
}

void CRuleSmithDataVelocity::UpdateQedChkFlags()
{
    m_bQedStrs = m_bStresMeas | m_bOnStrs3 | m_bOnStrs1;
    m_bQedHarmo = m_bVeloHarmoBase | m_bVeloHarmoMelo | m_bVeloHarmoTop;
    m_bQedCre1 = m_bCreDim;
    m_bQedCre2 = m_bCreDim2;
    m_bQedArea = m_bCreArea;
}

BOOL CRuleSmithDataVelocity::IsSetOn(int setNo)
{
    if (setNo == 438)
        return m_bVeloHarmoTop | m_bVeloHarmoMelo | m_bVeloHarmoBase;
    return CRuleSmithSwitchedStandIn::IsSetOn(setNo);
}

void CRuleSmithDataVelocity::SetSetOn(int setNo, BOOL on)
{
    if (setNo != 438) {
        CRuleSmithSwitchedStandIn::SetSetOn(setNo, on);
        return;
    }
    for (int harmony : {130, 131, 142})
        CRuleSmithSwitchedStandIn::SetSetOn(harmony, on);
}

// The quick-edit flags follow the switches of the families they scale.
void CRuleSmithDataVelocity::SwitchChanged(int setNo, BOOL, BOOL on)
{
    switch (setNo) {
    case 40:
    case 59:
        m_bQedStrs = (m_bOnStrs1 || m_bOnStrs3 || m_bStresMeas) ? 1 : 0;
        break;
    case 123:
        m_bQedCre1 = on;
        break;
    case 124:
        m_bQedCre2 = on;
        break;
    case 129:
        m_bQedArea = on;
        break;
    case 130:
    case 131:
    case 142:
        m_bQedHarmo = (m_bVeloHarmoTop || m_bVeloHarmoMelo || m_bVeloHarmoBase) ? 1 : 0;
        break;
    default:
        break;
    }
}

int CRuleSmithDataVelocity::MakeNextNoteTop()
{
    m_iSetNo = 17;
    m_strSetName = "NextNoteTop";
    m_strRuleText = "\n\n"
                    "#sub:17\n"
                    "#name:NextNoteTop\n"
                    "; in: an event and the time within which notes sound with it\n"
                    "; out: the top note of the next chord, and 1 when there is one\n"
                    "#in1:_evnt1\n"
                    "#in2:_val1\n"
                    "#func1:CQuarnSrchWrkNonChord( _evnt1, _val1, &_evnt3)\n"
                    "#func2:CQuarnSrchClrAllArrayEvnt()\n"
                    "#func8:CQuarnSrchGetChord( _evnt3, &_ary2, &_val6)\n"
                    "#func3:CQuarnSrchPutArrayEvntAry( _ary2, &_val3)\n"
                    "; from the next note on, the highest first\n"
                    "#func4:CQuarnSrchRmvArrayEvntType( 0, _evnt3.Time, &_val4)\n"
                    "#func5:CQuarnSrchSortArrayEvntType( 1, &_val5)\n"
                    "#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt2)\n"
                    "#func7:CQuarnSrchIsEvnt( _evnt2, &_val2)\n"
                    "#out1:_evnt2\n"
                    "#out2:_val2\n";
    return 1;
}
