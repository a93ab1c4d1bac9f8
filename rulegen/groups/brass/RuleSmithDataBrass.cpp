/*
 * Keeps the brass group's parameters and moves them between the object, preset files, parameter
 * blocks, edit pages and a text dump, and starts the generator of a requested set. One table,
 * kFile, drives nearly all of it: the other tables refer to its rows by member name, and its order
 * is the order of the file. A preset of an older layout is read through the rows that layout had,
 * and a chain of conversion steps then fills in what it lacked. Reordering or renaming rows
 * therefore affects old presets, blocks and pages together.
 */
#include "rulegen/groups/brass/RuleSmithDataBrass.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>
#include <vector>

namespace {

using G = CRuleSmithDataBrass;
using P = CRuleSmithBrassPrm;
using F = CRuleSmithField<P>;
using RuleSmithFields::FromPage;
using RuleSmithFields::PageInt;
using RuleSmithVersion::Key;

// BOOL is a plain int to the compiler, so a switch cannot be told from an integer member by type
// and needs its own macro. The member's spelling becomes the row's name, which the tables below
// search for.
#define VX_B(m) RuleSmithBoolField<P>(#m, &P::m)
#define VX_F(m) RuleSmithFieldOf<P>(#m, &P::m)

// The current layout (145 fields, 698 bytes): the declaration order with
// the p-f filter switch moved to the end.
constexpr F kFile[] = {
    VX_F(m_cLumoBrass),
    VX_B(m_bShake),
    VX_F(m_iShakeInterval),
    VX_F(m_dShakeDur),
    VX_F(m_dShakeTimeMul),
    VX_B(m_bTrpVib),
    VX_F(m_cTrpVibTempoDurSw),
    VX_F(m_cTrpVibTempoDelaySw),
    VX_F(m_dTrpVibDur),
    VX_F(m_dTrpVibMl),
    VX_F(m_dTrpVibTs),
    VX_F(m_dTrpVibSt),
    VX_F(m_dTrpVibRnd),
    VX_F(m_dTrpVibAt),
    VX_F(m_dTrpVibRt),
    VX_F(m_dTrpVibEt),
    VX_F(m_byTrpVibKsc),
    VX_F(m_dTrpVibKsd),
    VX_B(m_bTrpEg),
    VX_F(m_dTrpEgAtTime),
    VX_F(m_dTrpEgAtDelay),
    VX_F(m_cTrpEgAtPbCrv),
    VX_F(m_cTrpEgAtCcCrv),
    VX_F(m_iTrpEgAtPbAdd),
    VX_F(m_iTrpEgAtExpAdd),
    VX_F(m_iTrpEgAtLpfAdd),
    VX_F(m_iTrpEgRnd),
    VX_F(m_byTrpEgKscKey),
    VX_F(m_dTrpEgKscTimePb),
    VX_F(m_dTrpEgKscCc),
    VX_F(m_byTrpEgVelo),
    VX_F(m_dTrpEgVscTimePb),
    VX_F(m_dTrpEgVscCc),
    VX_F(m_dTrpEgAt2Efct),
    VX_F(m_dTrpEgAtDelay2),
    VX_F(m_byTrpEgKscKey2),
    VX_F(m_dTrpEgKscTimePb2),
    VX_F(m_dTrpEgKscCc2),
    VX_F(m_byTrpEgVelo2),
    VX_F(m_dTrpEgVscTimePb2),
    VX_F(m_dTrpEgVscCc2),
    VX_F(m_dTrpEgRtTime),
    VX_F(m_dTrpEgRtCcTime),
    VX_F(m_cTrpEgRtPbCrv),
    VX_F(m_cTrpEgRtCcCrv),
    VX_F(m_iTrpEgRtPbAdd),
    VX_F(m_iTrpEgRtExpAdd),
    VX_F(m_iTrpEgRtLpfAdd),
    VX_B(m_bTrpUnstab),
    VX_B(m_bChangeLumoBrassAtk), // 50
    VX_F(m_dLumoBrassAtkAtTime),
    VX_F(m_dLumoBrassAtkAtDelay),
    VX_F(m_cLumoBrassAtkAtPbCrv),
    VX_F(m_cLumoBrassAtkAtCcCrv),
    VX_F(m_iLumoBrassAtkAtPbAdd),
    VX_F(m_iLumoBrassAtkAtExpAdd),
    VX_F(m_iLumoBrassAtkAtLpfAdd),
    VX_F(m_iLumoBrassAtkRnd),
    VX_F(m_byLumoBrassAtkKscKey),
    VX_F(m_dLumoBrassAtkKscTimePb),
    VX_F(m_dLumoBrassAtkKscCc),
    VX_F(m_byLumoBrassAtkVelo),
    VX_F(m_dLumoBrassAtkVscTimePb),
    VX_F(m_dLumoBrassAtkVscCc),
    VX_B(m_bChangeLumoBrassRls),
    VX_F(m_dLumoBrassRlsRtTime),
    VX_F(m_dLumoBrassRlsRtCcTime),
    VX_F(m_cLumoBrassRlsRtPbCrv),
    VX_F(m_cLumoBrassRlsRtCcCrv),
    VX_F(m_iLumoBrassRlsRtPbAdd),
    VX_F(m_iLumoBrassRlsRtExpAdd),
    VX_F(m_iLumoBrassRlsRtLpfAdd),
    VX_B(m_bChangeBrassNormal), // 73
    VX_F(m_dEvaPhraseStart1Gap),
    VX_F(m_cEvaPhraseStart1Intv),
    VX_F(m_dEvaPhraseStart2Gap),
    VX_F(m_dEvaPhraseStart3Step),
    VX_F(m_dEvaPhraseStart4PutBalance),
    VX_F(m_dEvaPhraseStart5VeloRatio),
    VX_F(m_dEvaPhraseStart5BowTime),
    VX_F(m_dChangeBrassNormalVeloMin),
    VX_F(m_dChangeBrassNormalVeloMax),
    VX_F(m_dChangeBrassNormalSpeedMin),
    VX_F(m_dChangeBrassNormalSpeedMax),
    VX_F(m_cChangeBrassNormal_mf_velo),
    VX_F(m_dChange_ff_Ratio),
    VX_F(m_ulChangeBrassNormaTongDur),
    VX_F(m_dChangeBrass_fMul),
    VX_F(m_dChangeBrass_mfMul1),
    VX_F(m_dChangeBrass_mfMul2),
    VX_F(m_ulChangeBrass_mfDur),
    VX_F(m_ulChangeBrass_fDur),
    VX_F(m_cChangeBrassNormalTopF),
    VX_B(m_bEvaPhraseStartCC11), // 94
    VX_B(m_bChangeAttack),
    VX_F(m_cChangeAttackVelo),
    VX_F(m_ulChangeAttackDur),
    VX_B(m_bChangeScoops),
    VX_F(m_cChangeScoopsVelo),
    VX_F(m_ulChangeScoopsDur),
    VX_B(m_bChangeFalls),
    VX_F(m_ulChangeFallsMaxDur),
    VX_F(m_ulChangeFallsDur),
    VX_B(m_bChangeShakeByPb),
    VX_F(m_ulChangeShakeByPbMaxDur),
    VX_F(m_ulChangeShakeByPbMinDur),
    VX_B(m_bChangeScoopsByPb),
    VX_B(m_bChangeSofranzino),
    VX_B(m_bChangeFallsByPb),
    VX_F(m_ulChangeFallsByPbDur),
    VX_F(m_ulChangeFallsByPbDurMrgn),
    VX_F(m_dChangeFallsByPbPitch),
    VX_F(m_cChangeWowChordLumoNo),
    VX_B(m_bChangeGlissUpByPb),
    VX_F(m_ulChangeGlissUpByPbDur),
    VX_F(m_ulChangeGlissUpByPbDurMrgn),
    VX_F(m_dChangeGlissUpByPbPitch),
    VX_B(m_bChangeFallsByNote),
    VX_F(m_ulChangeFallsByNoteDur),
    VX_F(m_ulChangeFallsByNoteArea),
    VX_F(m_ulChangeFallsByNoteIntvl),
    VX_B(m_bChangeLegato), // 122
    VX_F(m_ulLegatoGap),
    VX_F(m_ulLegatoGapMrgn),
    VX_F(m_dLegatoVeloMul),
    VX_F(m_dLegatoVeloMul2),
    VX_B(m_bTrpValve),
    VX_F(m_cTrpValveKeyMin),
    VX_F(m_cTrpValveKeyRng),
    VX_F(m_cTrpValveVelo),
    VX_F(m_ulTrpValveDur),
    VX_B(m_bFadeinBreathNoise),
    VX_F(m_ulFadeinBreathNoiseArea),
    VX_F(m_ulFadeinBreathNoiseDur),
    VX_F(m_cFadeinBreathNoiseVelo),
    VX_F(m_iFadeinBreathNoiseTime),
    VX_B(m_bTrpBreathNoise),
    VX_F(m_ulTrpBreathNoiseGapMax),
    VX_F(m_ulTrpBreathNoiseGapMin),
    VX_F(m_dTrpBreathNoiseVeloMul),
    VX_F(m_cTrpBreathNoiseKey),
    VX_F(m_cTrpBreathNoiseVelo),
    VX_B(m_bChangeGrowl),
    VX_B(m_bLumoSaxKeyNoise),
    VX_B(m_bLumoBrass_p_f_Filter), // 145
};
// RunLayout counts rows, so a row added or dropped in the middle would move members into the wrong
// layout. The check catches a changed count, not a changed order.
static_assert(std::size(kFile) == 145);

#undef VX_B
#undef VX_F

// Fields were only ever added: each layout is the current one without the
// fields that a newer layout brought. The oldest layout that holds each
// field, by its name.
int FirstLayout(std::string_view name)
{
    // Members whose layout differs from that of the rows around them. A member appended to kFile
    // needs an entry here, as RunLayout would otherwise give it the oldest layout and old files
    // would be read with one field too many, shifting all that follows.
    static const std::pair<const char*, const char*> kNewer[] = {
        {"m_cLumoBrass", "3.052"},
        {"m_ulChangeBrass_fDur", "3.052"},
        {"m_cChangeBrassNormalTopF", "3.057"},
        {"m_bEvaPhraseStartCC11", "3.058"},
        {"m_cChangeWowChordLumoNo", "3.068"},
        {"m_bChangeGrowl", "3.055"},
        {"m_bLumoSaxKeyNoise", "3.055"},
        {"m_bLumoBrass_p_f_Filter", "3.057"},
    };
    for (const auto& [member, layout] : kNewer)
        if (name == member)
            return Key(layout);
    // 0 stands for no entry and sends LayoutOf on to the row runs.
    return 0;
}

// The other fields by the runs of rows (numbered from 1) that a layout added.
int RunLayout(size_t row)
{
    // Rows 50 to 72 are the attack and release members that carry LumoBrassAtk and LumoBrassRls in
    // their names, 23 in all.
    if (row >= 50 && row <= 72)
        return Key("3.049");
    if (row >= 73 && row <= 121)
        return Key("3.051");
    if (row >= 122 && row <= 142)
        return Key("3.052");
    // Left for rows 2 to 49, as row 1 and rows 143 to 145 are settled by name before this is
    // asked.
    return Key("2.065");
}

// The name has to win over the row. m_ulChangeBrass_fDur is row 92, which the run 73 to 121 would
// place in 3.051, but its entry says 3.052. The index counts from 0 and the runs from 1, hence the
// added 1.
int LayoutOf(size_t index)
{
    const int byName = FirstLayout(kFile[index].name);
    return byName ? byName : RunLayout(index + 1);
}

// Every field's layout, worked out once: a preset load asks for all of them.
const std::array<int, std::size(kFile)>& FieldLayouts()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::array<int, std::size(kFile)> layouts = [] {
        std::array<int, std::size(kFile)> out{};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = LayoutOf(i);
        return out;
    }();
    return layouts;
}

// The parameter block of a set: a run of members, first to last by name.
struct Run {
    // The set whose parameters the run holds. In each entry the first member is the switch of that
    // set, so a block carries the on state along with the values.
    int setNo;
    const char* first;
    const char* last;
};
// Both names must be rows of kFile, the first not after the last. Since a block is whatever lies
// between them, a row inserted into such a stretch becomes part of that block and changes its
// size.
constexpr Run kBlocks[] = {
    {188, "m_bChangeLumoBrassRls", "m_iLumoBrassRlsRtLpfAdd"},
    {189, "m_bChangeLumoBrassAtk", "m_dLumoBrassAtkVscCc"},
    {210, "m_bShake", "m_dShakeTimeMul"},
    {211, "m_bTrpVib", "m_dTrpVibKsd"},
    {212, "m_bTrpUnstab", "m_bTrpUnstab"},
    {213, "m_bTrpEg", "m_iTrpEgRtLpfAdd"},
    {221, "m_bChangeGrowl", "m_bChangeGrowl"},
    {419, "m_bChangeLegato", "m_dLegatoVeloMul2"},
    {429, "m_bTrpValve", "m_ulTrpValveDur"},
    {446, "m_bFadeinBreathNoise", "m_iFadeinBreathNoiseTime"},
    {447, "m_bTrpBreathNoise", "m_cTrpBreathNoiseVelo"},
    {448, "m_bLumoSaxKeyNoise", "m_bLumoSaxKeyNoise"},
    {459, "m_bLumoBrass_p_f_Filter", "m_bLumoBrass_p_f_Filter"},
    {481, "m_bChangeBrassNormal", "m_bEvaPhraseStartCC11"},
    {482, "m_bChangeAttack", "m_ulChangeAttackDur"},
    {483, "m_bChangeScoops", "m_ulChangeScoopsDur"},
    {484, "m_bChangeFalls", "m_ulChangeFallsDur"},
    {485, "m_bChangeShakeByPb", "m_ulChangeShakeByPbMinDur"},
    {486, "m_bChangeScoopsByPb", "m_bChangeScoopsByPb"},
    {487, "m_bChangeSofranzino", "m_bChangeSofranzino"},
    {488, "m_bChangeFallsByPb", "m_cChangeWowChordLumoNo"},
    {489, "m_bChangeGlissUpByPb", "m_dChangeGlissUpByPbPitch"},
    {490, "m_bChangeFallsByNote", "m_ulChangeFallsByNoteIntvl"},
};

using Block = CRuleSmithBlock<P>;

// Turns the named runs into spans over kFile on the first call. The spans point into the constant
// table and copy nothing, so they stay valid as long as the program runs.
const Block* BlockOf(int setNo)
{
    static const std::vector<Block> blocks = [] {
        const auto row = [](const char* name) {
            size_t i = 0;
            // Compares the text and not the pointers. An unknown name ends at 145, one past the
            // last index, which is no usable row.
            while (i < std::size(kFile) && std::string_view(kFile[i].name) != name)
                ++i;
            return i;
        };
        std::vector<Block> out;
        for (const Run& r : kBlocks) {
            const size_t first = row(r.first);
            // Both ends belong to the block, hence the added 1. Set 210 runs from index 1 to index
            // 4, which gives 4 - 1 + 1 = 4 fields.
            out.push_back({r.setNo, {std::span<const F>(kFile).subspan(first, row(r.last) - first + 1)}});
        }
        return out;
    }();
    return RuleSmithFields::BlockOf<P>(blocks, setNo);
}

// Holds the same sets as kBlocks and kPageReaders; a new set with a switch needs an entry in all
// three. Sets that are only in kGenerators have no switch, so IsSetOn gives 0 for them.
constexpr CRuleSmithSwitch<P> kSwitches[] = {
    {188, &P::m_bChangeLumoBrassRls},  {189, &P::m_bChangeLumoBrassAtk}, {210, &P::m_bShake},
    {211, &P::m_bTrpVib},              {212, &P::m_bTrpUnstab},          {213, &P::m_bTrpEg},
    {221, &P::m_bChangeGrowl},         {419, &P::m_bChangeLegato},       {429, &P::m_bTrpValve},
    {446, &P::m_bFadeinBreathNoise},   {447, &P::m_bTrpBreathNoise},     {448, &P::m_bLumoSaxKeyNoise},
    {459, &P::m_bLumoBrass_p_f_Filter}, {481, &P::m_bChangeBrassNormal}, {482, &P::m_bChangeAttack},
    {483, &P::m_bChangeScoops},        {484, &P::m_bChangeFalls},        {485, &P::m_bChangeShakeByPb},
    {486, &P::m_bChangeScoopsByPb},    {487, &P::m_bChangeSofranzino},   {488, &P::m_bChangeFallsByPb},
    {489, &P::m_bChangeGlissUpByPb},   {490, &P::m_bChangeFallsByNote},
};

// Labels exist for the set switches and for m_cLumoBrass. Any other member gets an empty string,
// never a null pointer.
const char* DumpLabel(std::string_view name)
{
    static const std::pair<const char*, const char*> kLabels[] = {
        {"m_cLumoBrass", "LumoBrassMode"},
        {"m_bShake", "Shake"},
        {"m_bTrpVib", "TrpVib"},
        {"m_bTrpEg", "TrpEg"},
        {"m_bTrpUnstab", "TrpUnstab"},
        {"m_bChangeLumoBrassAtk", "LumoBrassAtk"},
        {"m_bChangeLumoBrassRls", "LumoBrassRls"},
        {"m_bChangeBrassNormal", "ChangeBrassNormal"},
        {"m_bChangeAttack", "ChangeAttack"},
        {"m_bChangeScoops", "ChangeScoops"},
        {"m_bChangeFalls", "ChangeFalls"},
        {"m_bChangeShakeByPb", "ChangeShakeByPb"},
        {"m_bChangeFallsByPb", "ChangeFallsByPb"},
        {"m_bChangeGlissUpByPb", "ChangeGlissUpByPb"},
        {"m_bChangeFallsByNote", "ChangeFallsByNote"},
        {"m_bChangeLegato", "ChangeLegato"},
        {"m_bTrpValve", "TrpValve"},
        {"m_bFadeinBreathNoise", "FadeinBreathNoise"},
        {"m_bTrpBreathNoise", "TrpBreathNoise"},
        {"m_bChangeGrowl", "ChangeGrowl"},
        {"m_bLumoSaxKeyNoise", "LumoSaxKeyNoise"},
        {"m_bLumoBrass_p_f_Filter", "LumoBrass_p_f_Filter"},
        {"m_bChangeScoopsByPb", "ChangeScoopsByPb"},
        {"m_bChangeSofranzino", "ChangeSofranzino"},
    };
    for (const auto& [member, label] : kLabels)
        if (name == member)
            return label;
    return "";
}

} // namespace

std::span<const CRuleSmithDataBrass::Field> CRuleSmithDataBrass::FileFields() { return kFile; }

// Resets the parameters by assigning a freshly built parameter object over that part of this one,
// so the defaults are those written in CRuleSmithBrassPrm. Members outside it are left to the base
// Init.
void CRuleSmithDataBrass::Init()
{
    CRuleSmithData::Init();
    static_cast<CRuleSmithBrassPrm&>(*this) = CRuleSmithBrassPrm{};
}

// Copies the parameter part alone. Whatever the object holds outside CRuleSmithBrassPrm keeps its
// value, so a copy does not take over the other object's surroundings.
CRuleSmithDataBrass& CRuleSmithDataBrass::operator=(const CRuleSmithDataBrass& other)
{
    static_cast<CRuleSmithBrassPrm&>(*this) = other;
    return *this;
}

// A set without a switch reads as off, so 0 does not tell an unknown set from one that is switched
// off.
BOOL CRuleSmithDataBrass::IsSetOn(int setNo)
{
    const BOOL* on = RuleSmithFields::SwitchOf<P>(*this, kSwitches, setNo);
    return on ? *on : 0;
}

// A number without a switch is passed over silently.
void CRuleSmithDataBrass::SetSetOn(int setNo, BOOL on)
{
    if (BOOL* sw = RuleSmithFields::SwitchOf<P>(*this, kSwitches, setNo))
        *sw = on;
}

void CRuleSmithDataBrass::SetAllSetOn(BOOL on)
{
    // Eight switched sets are not in this list and keep their state: 188, 189, 221, 419, 429, 446,
    // 447 and 448.
    for (int setNo : {210, 211, 212, 213, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 459})
        SetSetOn(setNo, on);
}

namespace {

using Make = int (G::*)();
// Pairs a set number with the member function that writes its rule. The functions share one
// signature, so a single call through the pointer serves every set.
struct Generator {
    int setNo;
    Make make;
};
constexpr Generator kGenerators[] = {
    {188, &G::MakeLumoBrassRls},       {189, &G::MakeLumoBrassAtk},
    {210, &G::MakeShake},              {211, &G::MakeBrassVib},
    {212, &G::MakeBrassUnstab},        {213, &G::MakeBrassAtk},
    {214, &G::MakeBrassAtk2},          {215, &G::MakeBrassRls2},
    {216, &G::MakeBrassRls},           {217, &G::MakeEvaTnSxChangeFalls},
    {221, &G::MakeChangeGrowl},        {413, &G::MakeEvaLegato},
    {418, &G::MakeLegatoFrontKey},     {419, &G::MakeChangeLegato},
    {429, &G::MakeTrpValve},           {446, &G::MakeFadeinBreathNoise},
    {447, &G::MakeTrpBreathNoise},     {448, &G::MakeLumoSaxKeyNoise},
    {459, &G::MakeLumoBrass_p_f_Filter},
    {476, &G::MakeEvaGraceHeadUp},     {477, &G::MakeEvaGraceHeadDown},
    {478, &G::MakeEvaGraceTailUp},     {479, &G::MakeEvaGraceTailDown},
    {480, &G::MakeEvaShake},           {481, &G::MakeChangeBrassNormal},
    {482, &G::MakeChangeAttack},       {483, &G::MakeChangeScoops},
    {484, &G::MakeChangeFalls},        {485, &G::MakeChangeShakeByPb},
    {486, &G::MakeChangeScoopsByPb},   {487, &G::MakeChangeSofranzino},
    {488, &G::MakeChangeFallsByPb},    {489, &G::MakeChangeGlissUpByPb},
    {490, &G::MakeChangeFallsByNote},  {491, &G::MakeEvaKeyDown},
    {492, &G::MakeEvaTopKeyTonguing},  {493, &G::MakeReasignBrassNormal},
    {494, &G::MakeReasignBrassVelo},   {495, &G::MakeChordReasignBrass},
};

} // namespace

// Turns the result round: the Make functions return nonzero on success, while this returns 0 for
// success and 1 for failure. A number without a generator also gives 1, the same as a generator
// that failed.
int CRuleSmithDataBrass::GenerateSet(int setNo)
{
    for (const Generator& g : kGenerators)
        if (g.setNo == setNo)
            return (this->*g.make)() ? 0 : 1;
    return 1;
}

// Takes the category from the parameter set this object belongs to, and 3 when it belongs to none.
int CRuleSmithDataBrass::Category() const
{
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->m_iCategory : 3;
}

// Falls back to 0.48 without the common data, so callers can always calculate with the result.
double CRuleSmithDataBrass::ChordTolerance() const { return m_pCommon ? m_pCommon->m_dCommonDivChord : 0.48; }

// --- Preset section ---------------------------------------------------------------

void CRuleSmithDataBrass::Serialize(Archive& ar)
{
    // Writes the complete table, which equals the 3.068 layout. Nothing is read here even when the
    // archive is loading; reading goes through the functions below, one for each layout.
    if (ar.IsStoring())
        RuleSmithFields::Store(ar, static_cast<const P&>(*this), std::span<const F>(kFile));
}

void CRuleSmithDataBrass::LoadLayout(Archive& ar, int layoutKey)
{
    const std::array<int, std::size(kFile)>& layouts = FieldLayouts();
    // When no field is newer than the key, the table is used as it stands and no list has to be
    // built.
    if (std::all_of(layouts.begin(), layouts.end(), [&](int layout) { return layout <= layoutKey; })) {
        RuleSmithFields::Load(ar, static_cast<P&>(*this), std::span<const F>(kFile));
        return;
    }
    std::vector<F> fields;
    fields.reserve(std::size(kFile));
    // Walking the table from the front keeps the file's order, which the reading depends on.
    for (size_t i = 0; i < std::size(kFile); ++i)
        if (layouts[i] <= layoutKey)
            fields.push_back(kFile[i]);
    RuleSmithFields::Load(ar, static_cast<P&>(*this), std::span<const F>(fields));
}

// The newest layout lacks nothing, so no conversion step follows.
void CRuleSmithDataBrass::Serialize3068(Archive& ar)
{
    if (ar.IsLoading())
        LoadLayout(ar, Key("3.068"));
}

// Pattern of the older readers: load what the layout had, then enter the conversion chain at the
// step of the same number. A step sets only members that its layout did not contain, so no loaded
// value is overwritten.
void CRuleSmithDataBrass::Serialize3058(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("3.058"));
    DataConv3058();
}

void CRuleSmithDataBrass::Serialize3057(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("3.057"));
    DataConv3057();
}

void CRuleSmithDataBrass::Serialize3055(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("3.055"));
    DataConv3055();
}

void CRuleSmithDataBrass::Serialize3052(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("3.052"));
    DataConv3052();
}

void CRuleSmithDataBrass::Serialize3051(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("3.051"));
    DataConv3051();
}

void CRuleSmithDataBrass::Serialize3049(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("3.049"));
    DataConv3049();
}

// Enters the chain at its first step, so all seven steps run, from DataConv2065 down to
// DataConv3058.
void CRuleSmithDataBrass::Serialize2065(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, Key("2.065"));
    DataConv2065();
}

// Takes nothing from the archive. It switches off three sets that the 2.065 layout would have
// supplied and then runs the whole chain; members that neither touches keep their present values.
void CRuleSmithDataBrass::SerializeOld(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    m_bShake = 0;
    m_bTrpVib = 0;
    m_bTrpEg = 0;
    DataConv2065();
}

// The steps switch off every set whose switch the file lacks; new members
// that are no switch take their defaults, except the controller-11 phrase
// heads, which stay off for old files.
void CRuleSmithDataBrass::DataConv2065()
{
    m_bChangeLumoBrassAtk = 0;
    m_bChangeLumoBrassRls = 0;
    DataConv3049();
}

// The layout after 3.049 brought these ten switches, so they are cleared together.
// m_bEvaPhraseStartCC11 lies in the same stretch of rows but came later, and DataConv3057 clears
// it.
void CRuleSmithDataBrass::DataConv3049()
{
    for (BOOL* sw : {&m_bChangeBrassNormal, &m_bChangeAttack, &m_bChangeScoops, &m_bChangeFalls, &m_bChangeShakeByPb,
                     &m_bChangeScoopsByPb, &m_bChangeSofranzino, &m_bChangeFallsByPb, &m_bChangeGlissUpByPb,
                     &m_bChangeFallsByNote})
        *sw = 0;
    DataConv3051();
}

// These members arrived with 3.052. The first two are values and get a fixed number, the other
// four are switches and go off.
void CRuleSmithDataBrass::DataConv3051()
{
    m_cLumoBrass = 1;
    m_ulChangeBrass_fDur = 1440;
    m_bChangeLegato = 0;
    m_bTrpValve = 0;
    m_bFadeinBreathNoise = 0;
    m_bTrpBreathNoise = 0;
    DataConv3052();
}

void CRuleSmithDataBrass::DataConv3052()
{
    m_bChangeGrowl = 0;
    m_bLumoSaxKeyNoise = 0;
    DataConv3055();
}

void CRuleSmithDataBrass::DataConv3055()
{
    m_cChangeBrassNormalTopF = 1;
    m_bLumoBrass_p_f_Filter = 0;
    DataConv3057();
}

void CRuleSmithDataBrass::DataConv3057()
{
    m_bEvaPhraseStartCC11 = 0;
    DataConv3058();
}

// End of the chain. A newer layout would need its own step, called from here, so that every older
// file reaches it too.
void CRuleSmithDataBrass::DataConv3058() { m_cChangeWowChordLumoNo = 2; }

// --- Parameter blocks ---------------------------------------------------------------

int CRuleSmithDataBrass::PutPrmBlock(int setNo, int len, BYTE** block)
{
    return RuleSmithFields::PutBlock(BlockOf(setNo), len, block, static_cast<const P&>(*this));
}

int CRuleSmithDataBrass::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    return RuleSmithFields::GetBlock(BlockOf(setNo), len, block, static_cast<P&>(*this));
}

int CRuleSmithDataBrass::GetPrmBlockSize(int setNo, int* size) { return RuleSmithFields::BlockSize(BlockOf(setNo), size); }

// --- Detail pages -------------------------------------------------------------------

namespace {

// A page row: an Exp row or a Search row, and the member it goes to.
struct PageRow {
    // Chooses the list of the page that the row number counts in: true for m_srch, false for
    // m_exp. Row 0 of one is a different entry from row 0 of the other.
    bool search;
    int row;
    const char* member;
};
constexpr PageRow Exp(int row, const char* member) { return {false, row, member}; }
constexpr PageRow Srch(int row, const char* member) { return {true, row, member}; }

// The reader of a set's page: the page's flag goes to the switch, each row
// to its member (cut toward zero into an integer member).
struct PageReader {
    // One reader for each set with a page. A set without rows still has an entry, because its flag
    // has to reach the switch.
    int setNo;
    const char* flag;
    std::vector<PageRow> rows;
};

// Row numbers follow the page and may leave gaps, as in set 481, where the Exp rows go from 6 to
// 10 and from 14 to 16. They are not positions in the list, and the order of entries has no
// effect.
const PageReader kPageReaders[] = {
    {188, "m_bChangeLumoBrassRls",
     {Exp(0, "m_dLumoBrassRlsRtTime"), Exp(1, "m_dLumoBrassRlsRtCcTime"), Exp(2, "m_cLumoBrassRlsRtPbCrv"),
      Exp(3, "m_cLumoBrassRlsRtCcCrv"), Exp(4, "m_iLumoBrassRlsRtPbAdd"), Exp(5, "m_iLumoBrassRlsRtExpAdd"),
      Exp(6, "m_iLumoBrassRlsRtLpfAdd")}},
    {189, "m_bChangeLumoBrassAtk",
     {Srch(0, "m_dLumoBrassAtkAtTime"), Srch(1, "m_dLumoBrassAtkAtDelay"), Srch(2, "m_cLumoBrassAtkAtPbCrv"),
      Srch(3, "m_cLumoBrassAtkAtCcCrv"), Srch(4, "m_iLumoBrassAtkAtPbAdd"), Srch(5, "m_iLumoBrassAtkAtExpAdd"),
      Srch(6, "m_iLumoBrassAtkAtLpfAdd"), Srch(7, "m_iLumoBrassAtkRnd"), Srch(8, "m_byLumoBrassAtkKscKey"),
      Srch(9, "m_dLumoBrassAtkKscTimePb"), Exp(0, "m_dLumoBrassAtkKscCc"), Exp(1, "m_byLumoBrassAtkVelo"),
      Exp(2, "m_dLumoBrassAtkVscTimePb"), Exp(3, "m_dLumoBrassAtkVscCc")}},
    {210, "m_bShake", {Exp(0, "m_iShakeInterval"), Exp(1, "m_dShakeTimeMul"), Srch(0, "m_dShakeDur")}},
    {211, "m_bTrpVib",
     {Srch(0, "m_cTrpVibTempoDurSw"), Srch(1, "m_cTrpVibTempoDelaySw"), Srch(2, "m_dTrpVibDur"),
      Exp(0, "m_dTrpVibMl"), Exp(1, "m_dTrpVibTs"), Exp(2, "m_dTrpVibSt"), Exp(3, "m_dTrpVibRnd"),
      Exp(4, "m_dTrpVibAt"), Exp(5, "m_dTrpVibRt"), Exp(6, "m_dTrpVibEt"), Exp(7, "m_byTrpVibKsc"),
      Exp(8, "m_dTrpVibKsd")}},
    {212, "m_bTrpUnstab", {}},
    {213, "m_bTrpEg",
     {Srch(0, "m_dTrpEgAtTime"), Srch(1, "m_dTrpEgAtDelay"), Srch(2, "m_cTrpEgAtPbCrv"), Srch(3, "m_cTrpEgAtCcCrv"),
      Srch(4, "m_iTrpEgAtPbAdd"), Srch(5, "m_iTrpEgAtExpAdd"), Srch(6, "m_iTrpEgAtLpfAdd"), Srch(7, "m_iTrpEgRnd"),
      Srch(8, "m_byTrpEgKscKey"), Srch(9, "m_dTrpEgKscTimePb"), Exp(0, "m_dTrpEgKscCc"), Exp(1, "m_byTrpEgVelo"),
      Exp(2, "m_dTrpEgVscTimePb"), Exp(3, "m_dTrpEgVscCc"), Exp(4, "m_dTrpEgAt2Efct"), Exp(5, "m_dTrpEgAtDelay2"),
      Exp(6, "m_byTrpEgKscKey2"), Exp(7, "m_dTrpEgKscTimePb2"), Exp(8, "m_dTrpEgKscCc2"), Exp(9, "m_byTrpEgVelo2"),
      Exp(10, "m_dTrpEgVscTimePb2"), Exp(11, "m_dTrpEgVscCc2"), Exp(12, "m_dTrpEgRtTime"),
      Exp(13, "m_dTrpEgRtCcTime"), Exp(14, "m_cTrpEgRtPbCrv"), Exp(15, "m_cTrpEgRtCcCrv"),
      Exp(16, "m_iTrpEgRtPbAdd"), Exp(17, "m_iTrpEgRtExpAdd"), Exp(18, "m_iTrpEgRtLpfAdd")}},
    {221, "m_bChangeGrowl", {}},
    {419, "m_bChangeLegato",
     {Srch(0, "m_ulLegatoGap"), Srch(1, "m_ulLegatoGapMrgn"), Exp(0, "m_dLegatoVeloMul"),
      Exp(1, "m_dLegatoVeloMul2")}},
    {429, "m_bTrpValve",
     {Exp(0, "m_cTrpValveKeyMin"), Exp(1, "m_cTrpValveKeyRng"), Exp(2, "m_cTrpValveVelo"),
      Exp(3, "m_ulTrpValveDur")}},
    {446, "m_bFadeinBreathNoise",
     {Exp(0, "m_ulFadeinBreathNoiseDur"), Exp(1, "m_cFadeinBreathNoiseVelo"), Exp(2, "m_iFadeinBreathNoiseTime"),
      Srch(0, "m_ulFadeinBreathNoiseArea")}},
    {447, "m_bTrpBreathNoise",
     {Exp(0, "m_cTrpBreathNoiseKey"), Exp(1, "m_cTrpBreathNoiseVelo"), Srch(0, "m_ulTrpBreathNoiseGapMax"),
      Srch(1, "m_ulTrpBreathNoiseGapMin"), Srch(2, "m_dTrpBreathNoiseVeloMul")}},
    {448, "m_bLumoSaxKeyNoise", {}},
    {459, "m_bLumoBrass_p_f_Filter", {}},
    {481, "m_bChangeBrassNormal",
     {Exp(0, "m_dEvaPhraseStart5BowTime"), Exp(1, "m_dEvaPhraseStart5VeloRatio"),
      Exp(2, "m_dChangeBrassNormalVeloMin"), Exp(3, "m_dChangeBrassNormalVeloMax"),
      Exp(4, "m_dChangeBrassNormalSpeedMin"), Exp(5, "m_dChangeBrassNormalSpeedMax"),
      Exp(6, "m_cChangeBrassNormal_mf_velo"), Exp(10, "m_dChangeBrass_fMul"), Exp(11, "m_dChangeBrass_mfMul1"),
      Exp(12, "m_dChangeBrass_mfMul2"), Exp(13, "m_ulChangeBrass_mfDur"), Exp(14, "m_ulChangeBrass_fDur"),
      Exp(16, "m_cChangeBrassNormalTopF"), Srch(0, "m_dEvaPhraseStart1Gap"), Srch(1, "m_cEvaPhraseStart1Intv"),
      Srch(2, "m_dEvaPhraseStart2Gap"), Srch(3, "m_dEvaPhraseStart3Step"), Srch(4, "m_dEvaPhraseStart4PutBalance"),
      Srch(5, "m_dChange_ff_Ratio"), Srch(6, "m_ulChangeBrassNormaTongDur"), Srch(7, "m_bEvaPhraseStartCC11")}},
    {482, "m_bChangeAttack", {Srch(0, "m_cChangeAttackVelo"), Srch(1, "m_ulChangeAttackDur")}},
    {483, "m_bChangeScoops", {Srch(0, "m_cChangeScoopsVelo"), Srch(1, "m_ulChangeScoopsDur")}},
    {484, "m_bChangeFalls", {Srch(0, "m_ulChangeFallsDur"), Exp(0, "m_ulChangeFallsMaxDur")}},
    {485, "m_bChangeShakeByPb", {Srch(0, "m_ulChangeShakeByPbMinDur"), Exp(0, "m_ulChangeShakeByPbMaxDur")}},
    {486, "m_bChangeScoopsByPb", {}},
    {487, "m_bChangeSofranzino", {}},
    {488, "m_bChangeFallsByPb",
     {Srch(0, "m_ulChangeFallsByPbDur"), Srch(1, "m_ulChangeFallsByPbDurMrgn"), Srch(2, "m_dChangeFallsByPbPitch"),
      Exp(9, "m_cChangeWowChordLumoNo")}},
    {489, "m_bChangeGlissUpByPb",
     {Srch(0, "m_ulChangeGlissUpByPbDur"), Srch(1, "m_ulChangeGlissUpByPbDurMrgn"),
      Srch(2, "m_dChangeGlissUpByPbPitch")}},
    {490, "m_bChangeFallsByNote",
     {Srch(0, "m_ulChangeFallsByNoteDur"), Srch(1, "m_ulChangeFallsByNoteArea"),
      Srch(2, "m_ulChangeFallsByNoteIntvl")}},
};

// Finds the table row for a member name. A misspelt name stops at the assert in a debug build;
// with asserts compiled out the first row is returned, and the value would go to m_cLumoBrass. The
// reference points into the constant table and stays valid.
const F& FieldNamed(std::string_view name)
{
    for (const F& f : kFile)
        if (name == f.name)
            return f;
    assert(false && "a page row names no member");
    return kFile[0];
}

} // namespace

// Copies an edited page back into the parameters. A missing page or a set without a reader changes
// nothing.
void CRuleSmithDataBrass::PageToPrm(int setNo, CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    // The values of this page belong to the strings group, so they are written there by way of the
    // owning parameter set. Without an owner there is no place to put them.
    if (setNo == 199) {
        CRuleSmithParamSet* owner = OwnerSet(*this);
        if (!owner)
            return;
        owner->Strings().m_bChange_p_mf_f = page->m_iTitleFlag;
        owner->Strings().m_cChange_p_velo = PageInt<signed char>(page->m_exp[6].value);
        return;
    }
    P& self = *this;
    for (const PageReader& r : kPageReaders) {
        if (r.setNo != setNo)
            continue;
        // The flag is written straight through the row's int pointer, so the named member must be
        // a BOOL or int one.
        self.*FieldNamed(r.flag).i32 = page->m_iTitleFlag;
        for (const PageRow& row : r.rows) {
            const size_t at = static_cast<size_t>(row.row);
            // Integer members lose the fraction: a page value of 5.9 is stored as 5.
            FromPage(self, FieldNamed(row.member), row.search ? page->m_srch[at].value : page->m_exp[at].value);
        }
        return;
    }
}

// --- Dump ---------------------------------------------------------------------------

void CRuleSmithDataBrass::DumpPrm(std::string& out) const
{
    const P& self = *this;
    // Each value is handed over with its counterpart from the default object. Without one the
    // object stands in for its own default, so no value can differ from it.
    const P& twin = m_pDefault ? static_cast<const P&>(*m_pDefault) : self;
    out += "Brass\n";
    for (const F& f : kFile)
        RuleSmithFields::Dump(out, DumpLabel(f.name), self, twin, f);
}
