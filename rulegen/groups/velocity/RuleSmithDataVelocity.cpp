/*
 * Sets the velocity group's defaults, switches its rule sets on and off, routes a set number to
 * the method that writes it, and works out the quick-edit values. Two tables drive the numbers:
 * one pairs them with generators, the other with switch members. For the quick edit, the amounts
 * give a span, a depth starts out equal to its span, and depth divided by span is the scale for
 * the amounts. CalcQedPrm therefore has to run before ResetQedPrm, which copies the spans over the
 * depths. Writing an amount directly recomputes nothing; UpdateSet does that for the sets it
 * lists.
 */
#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <algorithm>
#include <cstdarg>
#include <iterator>

namespace {

using V = CRuleSmithDataVelocity;
using Make = int (V::*)();

// Pairs a set number with a pointer to the member function that writes it. The function answers
// nonzero when it wrote its text, the reverse of what GenerateSet returns.
struct SetEntry {
    int no;
    Make make;
};

// The sets the group writes. The set also routes 47 (to no group), 48 and
// 438 here; they write nothing.
constexpr SetEntry kSets[] = {
    {40, &V::MakeStresBeat1},         {41, &V::MakeStresBeat2},       {42, &V::MakeOffStresBeat},
    {43, &V::MakeStresOnBeat},        {44, &V::MakeOffStresTick},     {45, &V::MakeNormVelo},
    {46, &V::MakeOnStresQuarn},       {49, &V::MakeStresOffBeat},     {50, &V::MakeVeloCombi},
    {51, &V::MakeVeloRndm},           {59, &V::MakeStresMeas},        {60, &V::MakeStresGrpTime1},
    {61, &V::MakeStresGrpTime2},      {62, &V::MakeStresOnGrpTime},   {63, &V::MakeStresOffGrpTime},
    {102, &V::MakeOffsetVelo},        {103, &V::MakeVeloShortNote},   {104, &V::MakeVeloPhraseEndChordFirst},
    {108, &V::MakeGetVeloMaxMin},     {109, &V::MakeSetVeloMean},     {123, &V::MakeCreDim},
    {124, &V::MakeCreDim2},           {129, &V::MakeCreArea},         {130, &V::MakeVeloHarmoTop},
    {131, &V::MakeVeloHarmoMelo},     {132, &V::MakeCheckVeloRng},    {142, &V::MakeVeloHarmoBase},
    {154, &V::MakeVeloLongNote},      {158, &V::MakeVeloHarmoBaseMelo}, {159, &V::MakeVeloHarmoBalance},
    {165, &V::MakeContHarmoBaseMelo}, {172, &V::MakeVeloPhraseEndNotFirst}, {229, &V::MakeVeloLumoHam},
    {260, &V::MakeBibiri},            {270, &V::MakeVeloFilter},      {295, &V::MakeLumoVeloCurve},
    {433, &V::MakeExecVeloAdd},
};

// The switch of each switched set; 438 stands for the three harmony sets.
struct Switch {
    int no;
    BOOL V::*member;
};
// A set that has a generator but no row here, such as 41 or 42, reads as off in IsSetOn and is
// ignored by SetSetOn.
constexpr Switch kSwitches[] = {
    {40, &V::m_bOnStrs1},      {45, &V::m_bNormVelo},     {51, &V::m_bVeloRnd},        {59, &V::m_bStresMeas},
    {102, &V::m_bOfst},        {103, &V::m_bShort1},      {104, &V::m_bPhs1},          {109, &V::m_bVeloMean},
    {123, &V::m_bCreDim},      {124, &V::m_bCreDim2},     {129, &V::m_bCreArea},       {130, &V::m_bVeloHarmoTop},
    {131, &V::m_bVeloHarmoMelo}, {142, &V::m_bVeloHarmoBase}, {154, &V::m_bLong1},     {260, &V::m_bBibiri},
    {270, &V::m_bVeloFlt},     {433, &V::m_bExecVeloAdd},
};

// Finds the row by a linear search, so the order of the table does not matter. The result points
// into a constant table and stays valid; it is null for a number without a row, 438 included.
const Switch* SwitchOf(int setNo)
{
    const auto it = std::find_if(std::begin(kSwitches), std::end(kSwitches), [setNo](const Switch& s) { return s.no == setNo; });
    return it == std::end(kSwitches) ? nullptr : it;
}

// The amounts are separate members, declared with position 00 last, so they cannot be indexed like
// an array. This table puts them in order: index 0 is the amount for no position, 1 to 12 the bar
// positions.
short V::*const kStresMeasVelo[13] = {
    &V::m_sStresMeasVelo00, &V::m_sStresMeasVelo01, &V::m_sStresMeasVelo02, &V::m_sStresMeasVelo03,
    &V::m_sStresMeasVelo04, &V::m_sStresMeasVelo05, &V::m_sStresMeasVelo06, &V::m_sStresMeasVelo07,
    &V::m_sStresMeasVelo08, &V::m_sStresMeasVelo09, &V::m_sStresMeasVelo10, &V::m_sStresMeasVelo11,
    &V::m_sStresMeasVelo12,
};

} // namespace

// Runs from the constructor, when no Common group is linked yet, and again from SetCommon. Members
// kept for older presets, such as the tick limit m_ulShort1Div, are not reset here and keep what
// they held.
void CRuleSmithDataVelocity::Init()
{
    CRuleSmithData::Init();
    m_bOfst = 1;
    m_sOfstVal = 0;
    m_bOnStrs1 = 0;
    m_sOnStrs1Val = 8;
    m_sOnStrs1Beat = 1;
    m_cOnStrs1SyncoSw = 0;
    m_cOnStrsGrpTimeSw = 1;
    m_cOnStrs1stEvntSw = 0;
    m_sOnStrs2Val = 2;
    m_sOnStrs2Beat = 3;
    m_bOffStrs1 = 0;
    m_sOffStrs1Val = -8;
    m_bOnStrs3 = 0;
    m_sOnStrs3Val = 16;
    m_cOnStrs3SyncoSw = 0;
    m_sOnStrs3OffBeatVelo = 0;
    m_bOffStrs3 = 0;
    m_sOffStrs3Val = -8;
    m_bShort1 = 1;
    m_sShort1Val = -12;
    m_dShort1Div = 0.47;
    m_bLong1 = 1;
    m_sLong1Val = 5;
    m_dLong1Div = 2.1;
    m_bPhs1 = 1;
    m_sPhs1Val = -16;
    m_dPhs1Rest = 1.0;
    m_cPhs1Key = 17;
    m_bCreDim = 1;
    m_ulCreDimDiv = 16;
    m_cCreDimVal1 = -16;
    m_cCreDimVal2 = 16;
    m_iCreDimSft = 0;
    m_bCreDim2 = 1;
    m_ulCreDim2Div = 4;
    m_cCreDim2Val1 = 0;
    m_cCreDim2Val2 = -32;
    m_bBibiri = 0;
    m_cBibiriVelo = 120;
    m_sBibiriPch = 50;
    m_bVeloFlt = 1;
    m_cVeloFltMaxVelo = 127;
    m_dVeloFltLpfRate = 0.25;
    m_dVeloFltHpfRate = 0.25;
    m_bVeloHarmoTop = 1;
    m_cVeloHarmoTopVelo = 16;
    m_bVeloHarmoMelo = 1;
    m_cVeloHarmoMeloVelo = 16;
    m_dVeloHarmoMeloDiv = 0.5;
    m_cVeloHarmoMeloVelo2 = 8;
    m_dVeloHarmoMeloDiv2 = 0.2;
    m_bCreArea = 1;
    m_cCreAreaVal1 = -8;
    m_cCreAreaVal2 = 8;
    m_bVeloHarmoBase = 1;
    m_cVeloHarmoBaseVelo = 2;
    m_dVeloHarmoBaseDiv = 0.5;
    m_cVeloHarmoBaseVelo2 = 8;
    m_dVeloHarmoBaseDiv2 = 0.2;
    m_cVeloHarmoBaseVelo1 = 16;
    m_bVeloMean = 1;
    m_bNormVelo = 1;
    m_cNormMode = 0;
    m_sNormMax = 127;
    m_sNormMin = 1;
    m_bNormMin1 = 1;
    m_cNormMinBfr = 33;
    m_bVeloRnd = 1;
    m_cVeloRndVal = 10;
    m_bStresMeas = 1;
    m_cStresMeasLoopS = 1;
    m_cStresMeasLoopE = 4;
    m_cStresMeasSyncoSw = 0;
    m_cStresMeas1stEvntSw = 0;
    // Index 0 is the amount of notes at no position, here -8. With the loop bounds 1 and 4 set
    // above, only positions 1 to 3 (8, 0, 4) count toward the stress span; the later ones are
    // ready for a longer loop.
    const short pattern[13] = {-8, 8, 0, 4, 0, 8, 16, 4, 16, 0, 0, 0, 0};
    for (int k = 0; k <= 12; ++k)
        StresMeasVelo(k) = pattern[k];
    m_bExecVeloAdd = 0;
    m_sExecVeloAddVal = 0;
    m_bExecVeloAddHandFlg = 0;
    m_cVeloCurveBrkIn = 100;
    m_cVeloCurveBrkOut = 100;
    m_bVeloCurveSw = 0;
    // m_iSlideMinDur is a reference to this member, so this line resets the slide limit to 230 as
    // well.
    m_ulVeloCurveVal = 230;
    // Before a Common group is linked the derived members keep what they hold.
    if (m_pCommon) {
        // These derive from the members set above, so they come last. The defaults give a stress
        // span of 16, a harmony span of 16 and crescendo spans of 32 and -32, and the depths then
        // take the same values.
        UpdateDispFlags();
        CalcQedPrm();
        ResetQedPrm();
        UpdateQedChkFlags();
    }
}

// The position must be 0 to 12; it indexes the table without a check. The reference lets callers
// assign through it, as Init and the copy do.
short& CRuleSmithDataVelocity::StresMeasVelo(int position) { return this->*kStresMeasVelo[position]; }

short CRuleSmithDataVelocity::StresMeasVelo(int position) const { return this->*kStresMeasVelo[position]; }

void CRuleSmithDataVelocity::UpdateDispFlags()
{
    // A bitwise OR of the switches is nonzero as soon as one of them is, but it keeps their bits:
    // a switch holding 2 gives 2, not 1.
    m_bDispOnStrs1 = m_bStresMeas | m_bOnStrs3 | m_bOnStrs1;
    m_bDispVeloHarmoTop = m_bVeloHarmoTop;
    m_bDispVeloHarmoMelo = m_bVeloHarmoMelo;
    m_bDispVeloHarmoBase = m_bVeloHarmoBase;
    m_bDispVeloHarmo = m_bVeloHarmoTop | m_bVeloHarmoMelo | m_bVeloHarmoBase;
    m_bDispCreDim = m_bCreDim;
    m_bDispCreDim2 = m_bCreDim2;
    m_bDispCreArea = m_bCreArea;
}

// --- Switches -------------------------------------------------------------------

BOOL CRuleSmithDataVelocity::IsSetOn(int setNo)
{
    // 438 has no row in the switch table, so it has to be answered before the lookup, which would
    // report it as off.
    if (setNo == 438)
        return m_bVeloHarmoTop | m_bVeloHarmoMelo | m_bVeloHarmoBase;
    const Switch* s = SwitchOf(setNo);
    return s ? this->*(s->member) : 0;
}

void CRuleSmithDataVelocity::SetSetOn(int setNo, BOOL on)
{
    if (setNo == 438) {
        // Each call also refreshes the harmony flag, spans and depths. Values in between may be
        // mixed, but after the last one all three switches agree.
        for (int harmony : {130, 131, 142})
            SetSetOn(harmony, on);
        return;
    }
    const Switch* s = SwitchOf(setNo);
    if (!s)
        return;
    this->*(s->member) = on;
    // The families that the quick edit scales keep their flag and depths in step.
    switch (setNo) {
    // The bar pattern and the beat stresses share one flag: turning set 40 off leaves it at 1
    // while set 59 is on. m_bOnStrs3 has no set number in the table but counts here too.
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
    // The ramp has a quick-edit flag but no span or depth of its own. It still reaches the
    // recalculation below, which resets the depths of the other families.
    case 129:
        m_bQedArea = on;
        break;
    case 130:
    case 131:
    case 142:
        m_bQedHarmo = (m_bVeloHarmoTop || m_bVeloHarmoMelo || m_bVeloHarmoBase) ? 1 : 0;
        break;
    // The remaining sets feed no span, so they return before the reset and the current depths
    // survive.
    default:
        return;
    }
    // All four depths go back to their spans, not just that of the set switched, so a depth
    // changed earlier is lost and its scale is 1 again, or 0 where the span is 0.
    CalcQedPrm();
    ResetQedPrm();
}

// 438 at the end repeats the three harmony sets with the same value and changes nothing further. A
// set added to the switch table has to be added to this list too.
void CRuleSmithDataVelocity::SetAllSetOn(BOOL on)
{
    for (int setNo : {40, 45, 51, 59, 102, 103, 104, 109, 123, 124, 129, 130, 131, 142, 154, 260, 270, 433, 438})
        SetSetOn(setNo, on);
}

// The value is stored as given, without being reduced to 0 or 1; other set numbers are ignored.
void CRuleSmithDataVelocity::SetSetVal(int setNo, int value)
{
    if (setNo == 433)
        m_bExecVeloAddHandFlg = value;
}

void CRuleSmithDataVelocity::UpdateSet(int setNo)
{
    // Set 130 is not listed because its amount enters no span. A listed set resets all four
    // depths, not only its own.
    switch (setNo) {
    case 40:
    case 44:
    case 59:
    case 123:
    case 124:
    case 129:
    case 131:
    case 142:
        CalcQedPrm();
        ResetQedPrm();
        break;
    default:
        break;
    }
}

// --- Routing --------------------------------------------------------------------

int CRuleSmithDataVelocity::GenerateSet(int setNo)
{
    const auto it = std::find_if(std::begin(kSets), std::end(kSets), [setNo](const SetEntry& e) { return e.no == setNo; });
    // An unlisted number returns before a generator runs, so the text in progress stays untouched.
    if (it == std::end(kSets))
        return 1;
    // Turns the generator's nonzero for "written" into the 0 that callers of this method expect.
    return (this->*(it->make))() ? 0 : 1;
}

// For a number other than 17 the && stops before MakeNextNoteTop, so nothing is written and the
// answer is 1.
int CRuleSmithDataVelocity::GenerateSub(int subNo) { return subNo == 17 && MakeNextNoteTop() ? 0 : 1; }

// --- Quick edit -------------------------------------------------------------------

void CRuleSmithDataVelocity::CalcQedStrsSpan()
{
    // Both ends start at 0, so the span always includes "no stress": amounts of 8 and 2 alone give
    // 8, not 6. With no family switched on the span is 0.
    int hi = 0;
    int lo = 0;
    const auto take = [&](int v) {
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    };
    if (m_bOnStrs1) {
        take(m_sOnStrs1Val);
        take(m_sOnStrs2Val);
        take(m_sOffStrs1Val);
    }
    // The near-beat family counts the weak-beat amount of the strong-beat
    // section, not its own off-beat amount.
    if (m_bOnStrs3) {
        take(m_sOnStrs3Val);
        take(m_sOffStrs1Val);
        take(m_sOffStrs3Val);
    }
    // Position 0 counts whatever the loop is. The end bound is exclusive: a loop of 1 to 4 takes
    // positions 1, 2 and 3. With the default amounts -8, 8, 0 and 4, hi is 8, lo is -8 and the
    // span 16.
    if (m_bStresMeas) {
        take(m_sStresMeasVelo00);
        for (int k = 1; k <= 12; ++k)
            if (m_cStresMeasLoopS <= k && k < m_cStresMeasLoopE)
                take(StresMeasVelo(k));
    }
    m_dQedStrsSpan = static_cast<double>(hi - lo);
}

double CRuleSmithDataVelocity::HarmoSpan() const
{
    // Only set 131 decides here: the bass amounts below count while it is on even if set 142 is
    // off, and do not count when it is off.
    if (!m_bVeloHarmoMelo)
        return 0.0;
    const int amounts[] = {m_cVeloHarmoBaseVelo1, m_cVeloHarmoBaseVelo2, m_cVeloHarmoMeloVelo, m_cVeloHarmoMeloVelo2};
    int hi = 0;
    int lo = 0;
    for (int v : amounts) {
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    // The sign tells which side dominates. Amounts from -16 to 4 give -20, while -4 to 16 give 20;
    // a tie such as -8 and 8 counts as positive, 16.
    return static_cast<double>(hi >= -lo ? hi - lo : lo - hi);
}

void CRuleSmithDataVelocity::CalcQedPrm()
{
    CalcQedStrsSpan();
    m_dQedHarmoSpan = HarmoSpan();
    // The difference keeps its sign, so a falling cycle has a negative span: 0 to -32 gives -32.
    // The signed char operands are widened to int first, so the subtraction cannot overflow.
    m_dQedCre1Span = m_bCreDim ? static_cast<double>(m_cCreDimVal2 - m_cCreDimVal1) : 0.0;
    m_dQedCre2Span = m_bCreDim2 ? static_cast<double>(m_cCreDim2Val2 - m_cCreDim2Val1) : 0.0;
}

// Makes the scales neutral: each depth equals its span, so QedScale gives 1, or 0 where the span
// is 0. Spans that are out of date would be copied as they are, so CalcQedPrm goes first.
void CRuleSmithDataVelocity::ResetQedPrm()
{
    m_dQedVeloStrs = m_dQedStrsSpan;
    m_dQedHarmoMelo = m_dQedHarmoSpan;
    m_dQedCre1Depth = m_dQedCre1Span;
    m_dQedCre2Depth = m_dQedCre2Span;
}

// Sets the flags from the switches alone and leaves spans and depths as they are, unlike SetSetOn,
// which also resets the depths.
void CRuleSmithDataVelocity::UpdateQedChkFlags()
{
    m_bQedStrs = m_bStresMeas | m_bOnStrs3 | m_bOnStrs1;
    m_bQedHarmo = m_bVeloHarmoBase | m_bVeloHarmoMelo | m_bVeloHarmoTop;
    m_bQedCre1 = m_bCreDim;
    m_bQedCre2 = m_bCreDim2;
    m_bQedArea = m_bCreArea;
}

// A depth of 8 over a span of 16 gives 0.5, which turns an amount of 8 into 4. Negative spans work
// the same way: -16 over -32 is also 0.5. The test for 0 keeps the division from giving infinity
// or NaN.
double CRuleSmithDataVelocity::QedScale(double depth, double span) { return span == 0.0 ? 0.0 : depth / span; }

// A depth or span read from a file may be anything: a product beyond the
// int range saturates instead of being undefined.
int CRuleSmithDataVelocity::Scaled(int member, double scale) { return SaturateToInt32(member * scale); }

// --- Text -------------------------------------------------------------------------

const CRuleSmithDataCommon& CRuleSmithDataVelocity::Common() const
{
    // Built on the first call and shared by all objects of this class, which is why it is constant
    // and only handed out by constant reference.
    static const CRuleSmithDataCommon defaults;
    return m_pCommon ? *m_pCommon : defaults;
}

// Begin takes the set's own name, while the "#name" line may carry a different one. Number 40 with
// direction 0 gives "#set:40", the name line and "#dir:0", in that order.
void CRuleSmithDataVelocity::Head(int no, const char* setName, const char* nameLine, int dir)
{
    Begin(no, setName);
    PutF("#set:%d", no);
    PutF("#name:%s", nameLine);
    PutF("#dir:%d", dir);
}

void CRuleSmithDataVelocity::PutFirstChangeMark(int setNo, int func, int evnt, int found, int mark,
                                                const char* label)
{
    // The three statements build on each other through the numbers passed in. With set 40, func 2,
    // evnt 3, found 4 and mark 5, function 2 fills _evnt3 and _val4, _val5 becomes 1 - _val4, and
    // the debug call depends on _val5. The numbers must not collide with those the calling set
    // uses, and the debug call always takes the number 1 of "#exp".
    PutF("#func%d:CQuarnSrchProbWrkPre2( %d, _thisEvnt, &_evnt%d, &_val%d)", func, setNo, evnt, found);
    PutF("#val%d:1 - _val%d", mark, found);
    PutF("#exp1:_val%d:CQuarnExpDebug_i2( 1{_thisEvnt}, \"%s\", %d)", mark, label, setNo);
}

// --- Copy -------------------------------------------------------------------------

CRuleSmithDataVelocity& CRuleSmithDataVelocity::operator=(const CRuleSmithDataVelocity& o)
{
    if (this == &o)
        return *this;
    // Members are copied by hand, so a new stored member needs its own line here. The links to the
    // Common and default groups stay those of the target. The spans stay too, so the copied depths
    // give right scales only after CalcQedPrm; ResetQedPrm would overwrite them.
    m_bDispOnStrs1 = o.m_bDispOnStrs1;
    m_bDispOnStrs3 = o.m_bDispOnStrs3;
    m_bDispCreDim = o.m_bDispCreDim;
    m_bDispCreDim2 = o.m_bDispCreDim2;
    m_bDispCreArea = o.m_bDispCreArea;
    m_bDispVeloHarmo = o.m_bDispVeloHarmo;
    m_bDispVeloHarmoTop = o.m_bDispVeloHarmoTop;
    m_bDispVeloHarmoMelo = o.m_bDispVeloHarmoMelo;
    m_bDispVeloHarmoBase = o.m_bDispVeloHarmoBase;
    m_bQedStrs = o.m_bQedStrs;
    m_bQedHarmo = o.m_bQedHarmo;
    m_bQedCre1 = o.m_bQedCre1;
    m_bQedCre2 = o.m_bQedCre2;
    m_bQedArea = o.m_bQedArea;
    m_dQedVeloStrs = o.m_dQedVeloStrs;
    m_dQedHarmoMelo = o.m_dQedHarmoMelo;
    m_dQedCre1Depth = o.m_dQedCre1Depth;
    m_dQedCre2Depth = o.m_dQedCre2Depth;
    m_bOfst = o.m_bOfst;
    m_sOfstVal = o.m_sOfstVal;
    m_bOnStrs1 = o.m_bOnStrs1;
    m_sOnStrs1Val = o.m_sOnStrs1Val;
    m_sOnStrs1Beat = o.m_sOnStrs1Beat;
    m_cOnStrs1SyncoSw = o.m_cOnStrs1SyncoSw;
    m_cOnStrsGrpTimeSw = o.m_cOnStrsGrpTimeSw;
    m_cOnStrs1stEvntSw = o.m_cOnStrs1stEvntSw;
    m_sOnStrs2Val = o.m_sOnStrs2Val;
    m_sOnStrs2Beat = o.m_sOnStrs2Beat;
    m_bOffStrs1 = o.m_bOffStrs1;
    m_sOffStrs1Val = o.m_sOffStrs1Val;
    m_bOnStrs3 = o.m_bOnStrs3;
    m_sOnStrs3Val = o.m_sOnStrs3Val;
    m_cOnStrs3SyncoSw = o.m_cOnStrs3SyncoSw;
    m_sOnStrs3OffBeatVelo = o.m_sOnStrs3OffBeatVelo;
    m_bOffStrs3 = o.m_bOffStrs3;
    m_sOffStrs3Val = o.m_sOffStrs3Val;
    m_bShort1 = o.m_bShort1;
    m_sShort1Val = o.m_sShort1Val;
    m_dShort1Div = o.m_dShort1Div;
    m_bLong1 = o.m_bLong1;
    m_sLong1Val = o.m_sLong1Val;
    m_dLong1Div = o.m_dLong1Div;
    m_bPhs1 = o.m_bPhs1;
    m_sPhs1Val = o.m_sPhs1Val;
    m_dPhs1Rest = o.m_dPhs1Rest;
    m_cPhs1Key = o.m_cPhs1Key;
    m_bCreDim = o.m_bCreDim;
    m_ulCreDimDiv = o.m_ulCreDimDiv;
    m_cCreDimVal1 = o.m_cCreDimVal1;
    m_cCreDimVal2 = o.m_cCreDimVal2;
    m_iCreDimSft = o.m_iCreDimSft;
    m_bCreDim2 = o.m_bCreDim2;
    m_ulCreDim2Div = o.m_ulCreDim2Div;
    m_cCreDim2Val1 = o.m_cCreDim2Val1;
    m_cCreDim2Val2 = o.m_cCreDim2Val2;
    m_bBibiri = o.m_bBibiri;
    m_cBibiriVelo = o.m_cBibiriVelo;
    m_sBibiriPch = o.m_sBibiriPch;
    m_bVeloFlt = o.m_bVeloFlt;
    m_cVeloFltMaxVelo = o.m_cVeloFltMaxVelo;
    m_dVeloFltLpfRate = o.m_dVeloFltLpfRate;
    m_dVeloFltHpfRate = o.m_dVeloFltHpfRate;
    m_bVeloHarmoTop = o.m_bVeloHarmoTop;
    m_cVeloHarmoTopVelo = o.m_cVeloHarmoTopVelo;
    m_bVeloHarmoMelo = o.m_bVeloHarmoMelo;
    m_cVeloHarmoMeloVelo = o.m_cVeloHarmoMeloVelo;
    m_dVeloHarmoMeloDiv = o.m_dVeloHarmoMeloDiv;
    m_cVeloHarmoMeloVelo2 = o.m_cVeloHarmoMeloVelo2;
    m_dVeloHarmoMeloDiv2 = o.m_dVeloHarmoMeloDiv2;
    m_bCreArea = o.m_bCreArea;
    m_cCreAreaVal1 = o.m_cCreAreaVal1;
    m_cCreAreaVal2 = o.m_cCreAreaVal2;
    m_bVeloHarmoBase = o.m_bVeloHarmoBase;
    m_cVeloHarmoBaseVelo = o.m_cVeloHarmoBaseVelo;
    m_dVeloHarmoBaseDiv = o.m_dVeloHarmoBaseDiv;
    m_cVeloHarmoBaseVelo2 = o.m_cVeloHarmoBaseVelo2;
    m_dVeloHarmoBaseDiv2 = o.m_dVeloHarmoBaseDiv2;
    m_cVeloHarmoBaseVelo1 = o.m_cVeloHarmoBaseVelo1;
    m_bVeloMean = o.m_bVeloMean;
    m_bNormVelo = o.m_bNormVelo;
    m_cNormMode = o.m_cNormMode;
    m_sNormMax = o.m_sNormMax;
    m_sNormMin = o.m_sNormMin;
    m_bNormMin1 = o.m_bNormMin1;
    m_cNormMinBfr = o.m_cNormMinBfr;
    m_bVeloRnd = o.m_bVeloRnd;
    m_cVeloRndVal = o.m_cVeloRndVal;
    m_bStresMeas = o.m_bStresMeas;
    m_cStresMeasLoopS = o.m_cStresMeasLoopS;
    m_cStresMeasLoopE = o.m_cStresMeasLoopE;
    m_cStresMeasSyncoSw = o.m_cStresMeasSyncoSw;
    m_cStresMeas1stEvntSw = o.m_cStresMeas1stEvntSw;
    // Includes index 0, the amount for no position.
    for (int k = 0; k <= 12; ++k)
        StresMeasVelo(k) = o.StresMeasVelo(k);
    m_bExecVeloAdd = o.m_bExecVeloAdd;
    m_sExecVeloAddVal = o.m_sExecVeloAddVal;
    m_bExecVeloAddHandFlg = o.m_bExecVeloAddHandFlg;
    m_cVeloCurveBrkIn = o.m_cVeloCurveBrkIn;
    m_cVeloCurveBrkOut = o.m_cVeloCurveBrkOut;
    m_bVeloCurveSw = o.m_bVeloCurveSw;
    // This carries m_iSlideMinDur along: in each object that reference names the object's own
    // m_ulVeloCurveVal, and a reference cannot be bound anew by assignment.
    m_ulVeloCurveVal = o.m_ulVeloCurveVal;
    return *this;
}
