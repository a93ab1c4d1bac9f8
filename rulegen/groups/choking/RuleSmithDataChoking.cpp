/*
 * Holds the default parameters of the bend and slide sets, switches sets on and off by number, and
 * writes the rule text of one set at a time. Two tables drive it: kSwitches leads from a set
 * number to its on/off member, kSets to the method that writes it. A change that touches the
 * quick-edit times is followed by CalcQedPrm and then ResetQedPrm, and the generators pick up the
 * user's scaling through Scaled. The Put helpers at the end write rule lines under function, value
 * and expression numbers chosen by the caller, and pick the form that fits the voice kind.
 */
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/RuleTextNotice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using G = CRuleSmithDataChoking;

// The member pointer is typed on the parameter base, which is what &G::member yields for an
// inherited field; it applies to a group object through this->*.
struct SwitchEntry {
    int setNo;
    BOOL CRuleSmithChokingPrm::*member;
    // Whether switching it recomputes the quick edit: the lick family's
    // members do not, only its master.
    bool recompute;
};

// Sets 93, 263, 430, 431, 443 and 444 also skip the recompute. The slide forms 80 to 92 have no
// entry, so asking for their switch finds nothing.
const SwitchEntry kSwitches[] = {
    {2, &G::m_bChoStart, true},        {3, &G::m_bSlide1, true},          {4, &G::m_bChoLick1, false},
    {5, &G::m_bChoDown, false},        {6, &G::m_bChoLick, true},         {7, &G::m_bChoUp01, false},
    {8, &G::m_bChoLick5, false},       {11, &G::m_bChoDown01, false},     {14, &G::m_bChoLick2, false},
    {15, &G::m_bChoLick3, false},      {16, &G::m_bChoLick4, false},      {93, &G::m_bChangeLumoSlide, false},
    {100, &G::m_bChoLongNote, true},   {115, &G::m_bChoOctUp, true},      {116, &G::m_bCho4Up, true},
    {117, &G::m_bChoLong2, true},      {118, &G::m_bChoSame, true},       {200, &G::m_bSlideStart, true},
    {263, &G::m_bChoQtr, false},       {430, &G::m_bExecGraceCho, false}, {431, &G::m_bExecGraceSlide, false},
    {443, &G::m_bExecCombiCho, false}, {444, &G::m_bExecCombiSlide, false},
};

// Returns a pointer into the static table, or null for a number without a switch; callers test it
// before use.
const SwitchEntry* FindSwitch(int setNo)
{
    const auto it = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                 [setNo](const SwitchEntry& s) { return s.setNo == setNo; });
    return it == std::end(kSwitches) ? nullptr : it;
}

// Not 93 and not the members of the lick family other than its master 6.
const int kAllSetOnOrder[] = {2, 3, 6, 100, 115, 116, 117, 118, 200, 263, 430, 431, 443, 444};

using Make = int (CRuleSmithDataChoking::*)();
struct SetEntry {
    int setNo;
    Make make;
};
// The search is linear, so the order of entries is free, but with a duplicate number the first
// would win. Set 6 is absent because GenerateSet answers it before looking here, and 37 has a
// generator but no switch.
const SetEntry kSets[] = {
    {2, &G::MakeChoStart},        {3, &G::MakeDoubleSlide},   {37, &G::MakePreIsChokingLick3},
    {93, &G::MakeChangeLumoSlide}, {200, &G::MakeStartSlide}, {430, &G::MakeExecGraceCho},
    {431, &G::MakeExecGraceSlide}, {443, &G::MakeExecCombiCho}, {444, &G::MakeExecCombiSlide},
    {4, &G::MakeChoSameUp},       {5, &G::MakeChoDnDn},       {7, &G::MakeChoUpUp},
    {8, &G::MakeChoUpSame},       {11, &G::MakeChoUpUpDn},    {14, &G::MakeChoSameDn},
    {15, &G::MakeChoDown},        {16, &G::MakeChoSameRest},  {80, &G::MakeSlideSameUp},
    {81, &G::MakeSlideSameDn},    {82, &G::MakeSlideSameLong}, {83, &G::MakeSlideDnDn},
    {84, &G::MakeSlideUpUpDn},    {85, &G::MakeSlideUpUp},    {86, &G::MakeSlideUpSame},
    {87, &G::MakeSlideDown},      {88, &G::MakeSlideSameSame}, {89, &G::MakeSlideSameRest},
    {90, &G::MakeSlideOctUp},     {91, &G::MakeSlide4Up},     {92, &G::MakeSlideLong},
    {100, &G::MakeChoSameLong},   {115, &G::MakeChoOctUp},    {116, &G::MakeCho4Up},
    {117, &G::MakeChoLong},       {118, &G::MakeChoSameSame}, {263, &G::MakeChoQtr},
};

// Tells whether editing a set's parameters calls for a recompute. This is wider than the recompute
// flag in kSwitches: 4 counts here, although switching set 4 on or off does not recompute. Set 263
// matches no range, so UpdateSet(263) returns at once.
bool UpdatesQuickEdit(int setNo)
{
    return (setNo >= 2 && setNo <= 8) || setNo == 11 || (setNo >= 14 && setNo <= 16) || (setNo >= 80 && setNo <= 92) ||
           setNo == 100 || (setNo >= 115 && setNo <= 118) || setNo == 200;
}

} // namespace

CRuleSmithDataChoking& CRuleSmithDataChoking::operator=(const CRuleSmithDataChoking& other)
{
    // The cast selects the parameter base's assignment; a plain *this = other would call this
    // operator again without end. Nothing is recomputed here, so the target keeps the quick-edit
    // bases it had.
    static_cast<CRuleSmithChokingPrm&>(*this) = other;
    return *this;
}

// The defaults go in before the derived values at the end, because those are worked out from the
// switches, types and times set here.
void CRuleSmithDataChoking::Init()
{
    CRuleSmithData::Init();
    m_pVibrato = nullptr;

    m_bChoLongNote = 1;
    // Negative start offsets begin below the note: -150 cents is one and a half semitones under
    // it.
    m_iChoLongNoteOnAdd = -150;
    m_sChoLongNoteCrv = 3;
    m_sChoLongNoteType = 0;
    m_sChoLongNoteVelo = 16;
    m_dChoLongNoteGTime = 0.48;
    m_dChoLongNoteOfTime = 0.21;
    m_dChoLongNoteOnTime = 0.02;
    // The slide form has its own curve and times beside those of the bend form, so changing
    // m_sChoLongNoteType loses neither set of values.
    m_sChoLongNoteSldCrv = 1;
    m_dChoLongNoteSldOfTime = 0.16;
    m_dChoLongNoteSldOnTime = 0.0;

    m_bChoLick = 1;
    m_bChoLick1 = 1;
    m_iChoLick1OfTime = 160;
    m_iChoLick1OnAdd = -200;
    m_sChoLick1Crv = -5;
    m_sChoLick1Type = 0;
    m_dChoLick1OfTime = 0.33;
    m_dChoLick1BendOnTime = 0.0;
    m_dChoLick1BendOffTime = 0.17;
    m_dChoLick1OnTime = 0.02;
    m_sChoLick1SldCrv = 1;
    m_dChoLick1SldOfTime = 0.13;
    m_dChoLick1SldOnTime = 0.0;
    m_dChoLick1SldBendOnTime = 0.0;
    m_dChoLick1SldBendOffTime = 0.17;
    m_bChoDown = 1;
    m_iChoDownBendOnTime = 0;
    m_iChoDownBendOffTime = 50;
    m_sChoDownBendCrv = 3;
    m_iChoDownOfTime = 50;
    m_sChoDownCrv = -5;
    m_bChoUp01 = 1;
    m_iChoUp01BendOnTime = 0;
    m_iChoUp01BendOffTime = 50;
    m_sChoUp01BendCrv = 3;
    m_sChoUp01Type = 0;
    // Set 10 appears in neither kSwitches nor kSets, so it cannot be switched or generated by
    // number, and UpdateDispFlags does not count it.
    m_bChoUp02 = 1;
    m_iChoUp02OfTime = 160;
    m_sChoUp02Crv = 5;
    m_sChoUp02Type = 0;
    m_bChoDown01 = 1;
    m_iChoDown01BendOnTime = 0;
    m_iChoDown01BendOffTime = 50;
    m_sChoDown01BendCrv = 3;
    m_sChoDown01Type = 0;
    m_bChoLick2 = 1;
    m_iChoLick2OfTime = 160;
    m_iChoLick2OnAdd = -200;
    m_sChoLick2Crv = -5;
    m_bChoLick3 = 1;
    m_iChoLick3BendOnTime = 0;
    m_iChoLick3BendOffTime = 80;
    m_sChoLick3Crv = 3;
    m_sChoLick3PchOfst = -40;
    m_sChoLick3PchRnd = 20;
    m_sChoLick3SldCrv = 1;
    m_sChoLick3SldCrv2 = -1;
    m_bChoLick4 = 1;
    m_iChoLick4OfTime = 160;
    m_iChoLick4OnAdd = -200;
    m_sChoLick4Crv = -5;
    m_bChoLick5 = 1;
    m_iChoLick5OfTime = 160;
    m_iChoLick5OnAdd = -200;
    m_sChoLick5Crv = -5;
    m_sChoLick5Type = 0;

    m_bChoOctUp = 1;
    m_iChoOctUpOnAdd = -500;
    m_sChoOctUpCrv = -3;
    m_sChoOctUpType = 0;
    m_sChoOctUpVelo = 16;
    m_dChoOctUpOfTime = 0.33;
    m_dChoOctUpDiv1 = 4.0;
    m_dChoOctUpOnTime = 0.02;
    m_sChoOctUpSldCrv = 1;
    m_dChoOctUpSldOfTime = 0.13;
    m_dChoOctUpSldOnTime = 0.0;
    m_bCho4Up = 1;
    m_iCho4UpOnAdd = -400;
    m_sCho4UpCrv = -3;
    m_sCho4UpType = 0;
    m_sCho4UpVelo = 8;
    m_dCho4UpOfTime = 0.67;
    m_dCho4UpGTime = 1.5;
    m_dCho4UpDiv1 = 4.0;
    m_dCho4UpOnTime = 0.02;
    m_sCho4UpSldCrv = 1;
    m_dCho4UpSldOfTime = 0.13;
    m_dCho4UpSldOnTime = 0.0;
    m_bChoLong2 = 1;
    m_iChoLong2OnAdd = -80;
    m_sChoLong2Crv = -3;
    m_sChoLong2Type = 0;
    m_sChoLong2Velo = 16;
    m_dChoLong2GTime = 4.0;
    m_dChoLong2OfTime = 0.67;
    m_dChoLong2OnTime = 0.02;
    m_sChoLong2SldCrv = 1;
    m_dChoLong2SldOfTime = 0.67;
    m_dChoLong2SldOnTime = 0.02;
    m_bChoSame = 1;
    m_iChoSameOnAdd = -200;
    m_sChoSameCrv = -3;
    m_sChoSameType = 0;
    m_dChoSameOfTime = 0.08;
    m_dChoSameOnTime = 0.02;
    m_sChoSameSldCrv = 1;
    m_dChoSameSldOfTime = 0.11;
    m_dChoSameSldOnTime = 0.0;

    m_bChoQtr = 1;
    m_sChoQtrCrv = -3;
    m_sChoQtrPchOfst = 50;
    m_sChoQtrPchRnd = 5;
    m_dChoQtrOfTime = 0.2;
    m_dChoQtrDur = 1.96;

    m_bSlide1 = 1;
    m_sSlide1Key = 12;
    m_sSlide1Crv = 3;
    m_sSlide1Velo = 16;
    m_dSlide1Oft = 0.02;
    m_dSlide1Ont = 0.0;
    m_sSlide1Crv2 = -3;
    m_bSlideStart = 1;
    m_iSlideStartOnAdd = -500;
    m_sSlideStartCrv = -3;
    m_sSlideStartVelo = 16;
    m_dSlideStartOft = 0.33;
    m_dSlideStartOnt = 0.02;
    m_dSlideStartGate = 0.55;

    m_bChoStart = 1;
    m_iChoStartOnAdd = -200;
    m_sChoStartCrv = -3;
    m_sChoStartVelo = 16;
    m_dChoStartOft = 0.33;
    m_dChoStartOnt = 0.02;
    m_dChoStartGate = 0.55;

    // The four execution sets and set 93 start off, unlike the sets above. SetAllSetOn can turn
    // these four on, but leaves 93 alone.
    m_bExecGraceCho = 0;
    m_iExecGraceChoOnAdd = -200;
    m_sExecGraceChoCrv = -5;
    m_dExecGraceChoOft = 0.2;
    m_dExecGraceChoOnt = 0.1;
    m_bExecGraceChoHandFlg = 0;
    m_iExecGraceChoOffAdd = -200;
    m_sExecGraceChoCrv2 = 3;
    m_bExecGraceSlide = 0;
    m_iExecGraceSlideOnAdd = -600;
    m_sExecGraceSlideCrv = 5;
    m_dExecGraceSlideOft = 0.1;
    m_dExecGraceSlideOnt = 0.2;
    m_bExecGraceSlideHandFlg = 0;
    m_iExecGraceSlideOffAdd = -600;
    m_sExecGraceSlideCrv2 = 3;
    m_bExecCombiCho = 0;
    m_sExecCombiChoCrv = 3;
    m_dExecCombiChoOft = 0.5;
    m_dExecCombiChoOnt = 0.0;
    m_bExecCombiChoHandFlg = 0;
    m_bExecCombiSlide = 0;
    m_sExecCombiSlideCrv = 3;
    m_dExecCombiSlideOft = 0.5;
    m_dExecCombiSlideOnt = 0.0;
    m_bExecCombiSlideHandFlg = 0;

    m_bChangeLumoSlide = 0;
    m_ulChangeLumoSlideGraceMax = 160;
    m_ulChangeLumoSlideGraceMargin = 100;

    // A group that has not been linked yet derives nothing: its bases and
    // values keep what they held until SetCommon.
    if (m_pCommon) {
        UpdateDispFlags();
        CalcQedPrm();
        ResetQedPrm();
    }
}

// A set that is on counts for a bend flag when its type is 0 and for the slide flag when it is 1;
// another type value counts for neither. Choking start, start slide and double slide have no type
// and count whenever they are on. With the defaults of Init all four flags come out as 1, the
// slide flag through m_bSlideStart and m_bSlide1 alone.
void CRuleSmithDataChoking::UpdateDispFlags()
{
    const bool anyLick = m_bChoLick1 || m_bChoLick2 || m_bChoDown || m_bChoDown01 || m_bChoUp01 || m_bChoLick5 ||
                         m_bChoLick3 || m_bChoLick4;
    // The family counts when its master and at least one member are on; its form is read from
    // m_sChoLick1Type for all members.
    const bool lick = m_bChoLick && anyLick;
    m_bDispChoLick = (lick && m_sChoLick1Type == 0) || (m_bChoLongNote && m_sChoLongNoteType == 0) || m_bChoStart ||
                     (m_bChoSame && m_sChoSameType == 0);
    m_bDispChoOctUp = (m_bChoOctUp && m_sChoOctUpType == 0) || (m_bCho4Up && m_sCho4UpType == 0);
    m_bDispChoLong2 = m_bChoLong2 && m_sChoLong2Type == 0;
    m_bDispSlide1 = (lick && m_sChoLick1Type == 1) || (m_bChoLongNote && m_sChoLongNoteType == 1) ||
                    (m_bChoSame && m_sChoSameType == 1) || (m_bChoOctUp && m_sChoOctUpType == 1) ||
                    (m_bCho4Up && m_sCho4UpType == 1) || (m_bChoLong2 && m_sChoLong2Type == 1) || m_bSlideStart ||
                    m_bSlide1;
}

// Gives direct access to the member, or null for an unknown number. Writing through the pointer
// skips the recompute that SetSetOn does.
BOOL* CRuleSmithDataChoking::Switch(int setNo)
{
    const SwitchEntry* s = FindSwitch(setNo);
    return s ? &(this->*s->member) : nullptr;
}

// An unknown number reads as off, so the result does not tell a missing switch from one that is
// off.
BOOL CRuleSmithDataChoking::IsSetOn(int setNo)
{
    const BOOL* on = Switch(setNo);
    return on ? *on : 0;
}

void CRuleSmithDataChoking::SetSetOn(int setNo, BOOL on)
{
    const SwitchEntry* s = FindSwitch(setNo);
    if (!s)
        return;
    // The new state is stored before the recompute, since a control's base depends on which of its
    // sets are on.
    this->*s->member = on;
    if (s->recompute) {
        CalcQedPrm();
        ResetQedPrm();
    }
}

// Nine of the listed sets ask for a recompute, so one call runs it nine times; the last, at 200,
// comes after all nine have been switched. The lick members keep their own switches, so turning
// the master off and on again brings back the same selection.
void CRuleSmithDataChoking::SetAllSetOn(BOOL on)
{
    for (int setNo : kAllSetOnOrder)
        SetSetOn(setNo, on);
}

// Stores the hand flag of an execution set as given, without a recompute; other set numbers are
// ignored.
void CRuleSmithDataChoking::SetSetVal(int setNo, int value)
{
    switch (setNo) {
    case 430:
        m_bExecGraceChoHandFlg = value;
        break;
    case 431:
        m_bExecGraceSlideHandFlg = value;
        break;
    case 443:
        m_bExecCombiChoHandFlg = value;
        break;
    case 444:
        m_bExecCombiSlideHandFlg = value;
        break;
    default:
        break;
    }
}

// To be called after a set's parameters have been edited, so that the quick-edit bases follow the
// new times.
void CRuleSmithDataChoking::UpdateSet(int setNo)
{
    if (!UpdatesQuickEdit(setNo))
        return;
    CalcQedPrm();
    ResetQedPrm();
}

// Returns 0 for a known number and 1 for an unknown one, where m_strRuleText is left untouched.
// The generator's own result is dropped, and the set's switch is not consulted here.
int CRuleSmithDataChoking::GenerateSet(int setNo)
{
    // The lick family's master has no text of its own.
    if (setNo == 6) {
        // Without this, the text of the set generated before would still be there and pass for
        // that of set 6.
        m_strRuleText.clear();
        return 0;
    }
    const auto it =
        std::find_if(std::begin(kSets), std::end(kSets), [setNo](const SetEntry& e) { return e.setNo == setNo; });
    if (it == std::end(kSets))
        return 1;
    (this->*(it->make))();
    return 0;
}

// --- Writing a set ---------------------------------------------------------------

void CRuleSmithDataChoking::Begin(int setNo, const char* name, const char* comment)
{
    // The comment is handed to PutF as an argument rather than as the format, so a percent sign in
    // it comes out unchanged.
    CRuleSmithData::Begin(setNo, name);
    PutF("#set:%d", setNo);
    PutF("; %s", comment);
    PutF("#name:%s", name);
}

// Applies a quick-edit control to one stored time on output, leaving the member as it is. With a
// time of 0.5, a base of 0.25 and a value of 0.5, the ratio is 2 and 1.0 is written.
double CRuleSmithDataChoking::Scaled(double time, const char* name, double value, double base) const
{
    // A control whose covered times are all off has a base of 0: its times
    // are written as 0 until a recompute finds one on.
    const double ratio = base == 0.0 ? 0.0 : value / base;
    return Num(time * ratio, name);
}

double CRuleSmithDataChoking::Num(double value, const char* name) const
{
    return FiniteRuleValue(value, name, "CRuleSmithDataChoking");
}

// A group without an owning parameter set counts as kind 0.
int CRuleSmithDataChoking::VoiceKind() const
{
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->m_iVoiceKind : 0;
}

// Kind 2 stays 2 only while the Lumo data reports a slide; otherwise it becomes 0 and the ordinary
// slide line is written. Other kinds pass through.
int CRuleSmithDataChoking::SlideKind() const
{
    const int kind = VoiceKind();
    if (kind != 2)
        return kind;
    CRuleSmithParamSet* owner = OwnerSet(*this);
    // The owner needs no null test here: without one VoiceKind gives 0, and the method has already
    // returned.
    return owner->Lumo().IsSlide() ? 2 : 0;
}

int CRuleSmithDataChoking::SlideMinDur() const
{
    CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->Velocity().m_iSlideMinDur : 230;
}

// With an onset factor of 0 the start moves 100 cents further from the note: -200 becomes -300 and
// 200 becomes 300. An offset of 0 stays 0, because PutOneNoteSlide takes it to mean that there is
// no slide.
int CRuleSmithDataChoking::SlideStartAdd(int onAdd, double onsetFactor)
{
    if (onsetFactor != 0.0 || onAdd == 0)
        return onAdd;
    // Kept within 32 bits: a preset may hold any start offset.
    const int64_t moved = int64_t(onAdd) + (onAdd > 0 ? 100 : -100);
    // The sum is formed in 64 bits, so the lowest int minus 100 does not overflow and is clamped
    // back to the lowest int.
    return static_cast<int>(
        std::clamp<int64_t>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CRuleSmithDataChoking::PutNoSlideComment()
{
    Put(";  始点加算値が0のため、PitchSlide2ﾃﾞｰﾀは生成しない。");
}

// Writes a test of the note's length converted to tempo 120, so one limit serves all tempos. A
// length of 120 at tempo 60 becomes 120*(120/60) = 240, above the fallback limit of 230, while at
// tempo 120 it stays 120 and falls short. The lines must keep this order, as each later one reads
// values filled by those before it.
void CRuleSmithDataChoking::PutSlideMinDur(int tempoFunc, int tempoVal, int durFunc, int durVal, int scaledVal,
                                           int cmpFunc, int okVal, int breakFunc)
{
    PutF("#func%d:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val%d)", tempoFunc, tempoVal);
    PutF("#func%d:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val%d)", durFunc, durVal);
    PutF("#val%d:_val%d*(120/_val%d)", scaledVal, durVal, tempoVal);
    PutF("#func%d:CQuarnSrchValMore( _val%d, %d, &_val%d)", cmpFunc, scaledVal, SlideMinDur(), okVal);
    PutF("#func%d:CQuarnSrchBreak( _val%d)", breakFunc, okVal);
}

// The expression is guarded by the inverse of the flag, so a flag of 1 gives 0 and a flag of 0
// gives 1. Pass evnt without an ampersand, since the format adds it.
void CRuleSmithDataChoking::PutFirstHit(int funcNo, const char* evnt, int flagVal, int notVal, int expNo)
{
    PutF("#func%d:CQuarnSrchProbWrkNext2( %d, _thisEvnt, &%s, &_val%d)", funcNo, m_iSetNo, evnt, flagVal);
    PutF("#val%d:1 - _val%d", notVal, flagVal);
    PutF("#exp%d:_val%d:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまで%s_***\", %d)", expNo, notVal,
         m_strSetName.c_str(), m_iSetNo);
}

// For voice kind 1 the pitch curve stays in the text as a comment line and a generator type is put
// in its place; genFunc is used in that case alone. The curve runs from startAdd to 0.
void CRuleSmithDataChoking::PutOneNoteBend(const char* span, int startAdd, int curve, int genFunc)
{
    if (VoiceKind() == 1) {
        PutF(";; #exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, %s, %d, 0, %d, 10)", span, startAdd, curve);
        PutF("#func%d:CQuarnSrchPutGenType( 1, _thisEvnt, 7)  ; the choking channel of the tune", genFunc);
        return;
    }
    PutF("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, %s, %d, 0, %d, 10)", span, startAdd, curve);
}

void CRuleSmithDataChoking::PutOneNoteSlide(const char* span, int startAdd, int curve, int layerFunc)
{
    // Tested before the voice kind, so a zero offset yields just the explanatory comment for all
    // voices, and layerFunc goes unused.
    if (startAdd == 0) {
        PutNoSlideComment();
    } else if (SlideKind() == 2) {
        PutF(";; #exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, %s, %d, 0, %d, 1)", span, startAdd, curve);
        PutF("#func%d:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)  ; the voice's slide layer", layerFunc);
    } else {
        PutF("#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, %s, %d, 0, %d, 1)", span, startAdd, curve);
    }
}
