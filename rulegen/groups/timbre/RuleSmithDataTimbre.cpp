/*
 * Maps set numbers to the switches, hand flags and generator methods of the timbre group through
 * two constant tables. Switch calls look up kFeatures and reach the parameter through a member
 * pointer, while GenerateSet looks up kSets and runs the method found there. The accessors for the
 * owner's data supply fallback values, so generators can run without an owner. A new set needs a
 * row in kSets, and also one in kFeatures if it can be switched.
 */
#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/groups/RuleSmithParamSet.h"

#include <algorithm>

namespace {

using G = CRuleSmithDataTimbre;
using P = CRuleSmithTimbrePrm;
using Make = int (G::*)();

struct Entry {
    int no;
    Make make;
};

// The sets the group writes; 207 and 220 have no feature of their own.
constexpr Entry kSets[] = {
    {110, &G::MakeFretNoise},        {111, &G::MakeFretNoise2},      {257, &G::MakeFretNoise3},
    {256, &G::MakeEstimatePosChange}, {230, &G::MakeLumoStrum},       {231, &G::MakeLumoRestStrum},
    {232, &G::MakePreRestStrum},     {220, &G::MakeEvaIndexFinger},  {223, &G::MakeAccentBodyStrum},
    {224, &G::MakeOnBeatBodyTap},    {225, &G::MakeHalfGrpBodyTap},  {226, &G::MakeLumoBackingHarmo},
    {227, &G::MakeSingleDead},       {228, &G::MakeLumoGhostPick},   {206, &G::MakeLumoMuteAfterShortNote},
    {207, &G::MakeLowChordChange},   {208, &G::MakeNoiseChordChange}, {209, &G::MakeIndexFingerStrum},
    {205, &G::MakeFretNoise4},
};

// The member pointers name fields of the parameter base, so one constant table serves every group
// object, the default twin included.
struct Feature {
    int setNo;
    BOOL P::*on;
    BOOL P::*hand;
};

constexpr Feature kFeatures[] = {
    {110, &P::m_bFNois1, &P::m_bFNois1HandFlg},
    {111, &P::m_bFNois2, &P::m_bFNois2HandFlg},
    {230, &P::m_bLumoStrum, &P::m_bLumoStrum2HandFlg},
    {231, &P::m_bLumoRestStrum, &P::m_bLumoRestStrumHandFlg},
    {257, &P::m_bFNois3, &P::m_bFNois3HandFlg},
    {256, &P::m_bEstPosChange, &P::m_bEstPosChangeHandFlg},
    {232, &P::m_bLumoPreRestStrum, &P::m_bLumoPreRestStrumHandFlg},
    {223, &P::m_bAccentBodyTap, &P::m_bAccentBodyTapHandFlg},
    {224, &P::m_bOnBeatBodyTap, &P::m_bOnBeatBodyTapHandFlg},
    {225, &P::m_bHalfGrpBodyTap, &P::m_bHalfGrpBodyTapHandFlg},
    {226, &P::m_bLumoBackingHarmo, &P::m_bLumoBackingHarmoHandFlg},
    {227, &P::m_bSingleDead, &P::m_bSingleDeadHandFlg},
    {228, &P::m_bLumoGhostPick, &P::m_bLumoGhostPickHandFlg},
    {206, &P::m_bLumoMuteAfterShortNote, &P::m_bLumoMuteAfterShortNoteHandFlg},
    {209, &P::m_bIndexFingerStrum, &P::m_bIndexFingerStrumHandFlg},
    {205, &P::m_bFretNoise4, &P::m_bFretNoise4HandFlg},
    {208, &P::m_bNoiseChordChange, &P::m_bNoiseChordChangeHandFlg},
};

const Feature* FeatureOf(int setNo)
{
    const auto it = std::find_if(std::begin(kFeatures), std::end(kFeatures),
                                 [setNo](const Feature& f) { return f.setNo == setNo; });
    return it == std::end(kFeatures) ? nullptr : it;
}

} // namespace

void CRuleSmithDataTimbre::Init()
{
    CRuleSmithData::Init();
    // Set 256's two members have no default: they keep what the group held.
    const BOOL estPosChange = m_bEstPosChange;
    const BOOL estPosChangeHand = m_bEstPosChangeHandFlg;
    // The whole parameter base is overwritten here, so the two values of set 256 must be saved
    // before this line and put back after it. Members outside that base are untouched.
    static_cast<P&>(*this) = P{};
    m_bEstPosChange = estPosChange;
    m_bEstPosChangeHandFlg = estPosChangeHand;
}

CRuleSmithDataTimbre& CRuleSmithDataTimbre::operator=(const CRuleSmithDataTimbre& other)
{
    static_cast<P&>(*this) = other;
    return *this;
}

void CRuleSmithDataTimbre::SetOwner(CRuleSmithParamSet* set) { SetOwnerLink(set); }

const CRuleSmithDataCommon* CRuleSmithDataTimbre::Common() const
{
    // The const_cast is needed because the owner is const here and its Common() is called through
    // a non-const pointer. The result is handed out as const again.
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? &const_cast<CRuleSmithParamSet*>(owner)->Common() : nullptr;
}

int CRuleSmithDataTimbre::Category() const
{
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->m_iCategory : 2;
}

int CRuleSmithDataTimbre::VoiceKind() const
{
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->m_iVoiceKind : 0;
}

// --- Switches -----------------------------------------------------------------

BOOL CRuleSmithDataTimbre::IsSetOn(int setNo)
{
    // An unknown number gives a null feature, which reads as off.
    const Feature* f = FeatureOf(setNo);
    return f ? this->*f->on : 0;
}

void CRuleSmithDataTimbre::SetSetOn(int setNo, BOOL on)
{
    if (const Feature* f = FeatureOf(setNo))
        this->*f->on = on;
}

void CRuleSmithDataTimbre::SetAllSetOn(BOOL on)
{
    // Walks the features, not kSets, so sets 207 and 220 are not affected.
    for (const Feature& f : kFeatures)
        this->*f.on = on;
}

void CRuleSmithDataTimbre::SetSetVal(int setNo, int value)
{
    if (const Feature* f = FeatureOf(setNo))
        this->*f->hand = value;
}

// --- Rule text ----------------------------------------------------------------

int CRuleSmithDataTimbre::GenerateSet(int setNo)
{
    const auto it =
        std::find_if(std::begin(kSets), std::end(kSets), [setNo](const Entry& e) { return e.no == setNo; });
    if (it == std::end(kSets))
        return 1;
    // The result is turned round: a generator answers 1 for success, while callers of GenerateSet
    // expect 0. A generator answering 1 therefore gives 0 here.
    return (this->*(it->make))() ? 0 : 1;
}
