// The Timbre group's parameters as presets, parameter blocks, the Detail
// page and the dump see them: one list of the members in the order of the
// current preset section, the slices of it that older layouts and the
// blocks hold, and the four old layouts with an order of their own.

#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

using G = CRuleSmithDataTimbre;
using P = CRuleSmithTimbrePrm;
using F = CRuleSmithField<P>;
using RuleSmithFields::FromPage;
using RuleSmithFields::PageInt;
using RuleSmithFields::Rows;
using Slice = std::span<const F>;

// The # operator keeps the member's spelling as the field's name, and DumpLabel compares that
// text, so renaming a feature's switch means changing its label entry too.
#define VX_B(m) RuleSmithBoolField<P>(#m, &P::m)
#define VX_F(m) RuleSmithFieldOf<P>(#m, &P::m)

// The current layout, rows 1 to 125 (519 bytes).
constexpr F kFile[] = {
    VX_B(m_bFNois1),
    VX_B(m_bFNois1HandFlg),
    VX_F(m_dFNois1Pro),
    VX_F(m_sFNois1UKey),
    VX_F(m_sFNois1DKey),
    VX_F(m_cFNois1Rnd),
    VX_F(m_sFNois1Vol),
    VX_B(m_bFNois2),
    VX_B(m_bFNois2HandFlg),
    VX_F(m_dFNois2Pro), // row 10
    VX_F(m_cFNois2Rnd),
    VX_F(m_sFNois2Vol),
    VX_B(m_bLumoStrum),
    VX_B(m_bLumoStrum2HandFlg),
    VX_F(m_dLumoStrumVeloMul),
    VX_F(m_dLumoStrumSnglMul),
    VX_B(m_bLumoStrumChangeDur),
    VX_B(m_bLumoRestStrum),
    VX_B(m_bLumoRestStrumHandFlg),
    VX_F(m_ulLumoRestStrumDur), // row 20
    VX_B(m_bLumoRestLowStrong),
    VX_F(m_dLumoRestVeloMul),
    VX_B(m_bFNois3),
    VX_B(m_bFNois3HandFlg),
    VX_F(m_dFNois3Key),
    VX_F(m_dFNois3DelayChord),
    VX_F(m_dFNois3GapMono),
    VX_F(m_ulFNois3DelayMono),
    VX_F(m_ulFNois3UpDur),
    VX_B(m_bFNois3Up), // row 30
    VX_F(m_dFNois3KeyDep),
    VX_F(m_dFNois3GapLen),
    VX_F(m_cFNois3Key2),
    VX_F(m_cFNois3Key3),
    VX_F(m_cFNois3Key4),
    VX_F(m_cFNois3Key5),
    VX_F(m_cFNois3Key6),
    VX_F(m_dFNois3VeloCalib),
    VX_B(m_bFretNoise3RndKeySw),
    VX_F(m_ulFNois3MaxDur), // row 40
    VX_F(m_cFNois3VeloMin),
    VX_F(m_cFNois3VeloMax),
    VX_B(m_bEstPosChange),
    VX_B(m_bEstPosChangeHandFlg),
    VX_B(m_bLumoPreRestStrum),
    VX_B(m_bLumoPreRestStrumHandFlg),
    VX_F(m_dLumoPreRestStrumDiv),
    VX_F(m_dLumoPreRestStrumSingleVelo),
    VX_F(m_dLumoPreRestStrumVeloMax),
    VX_F(m_dLumoPreRestStrumVeloMin), // row 50
    VX_F(m_dLumoPreRestStrumVeloThresh),
    VX_B(m_bLumoPreRestStrumExv2_4),
    VX_B(m_bLumoPreRestStrumExvCc),
    VX_F(m_ulLumoPreRestStrumDur1),
    VX_F(m_ulLumoPreRestStrumDur2),
    VX_F(m_ulLumoPreRestStrumDur3),
    VX_F(m_cLumoPreRestStrumKey1),
    VX_F(m_cLumoPreRestStrumKey2),
    VX_F(m_cLumoPreRestStrumKey3),
    VX_B(m_bAccentBodyTap), // row 60
    VX_B(m_bAccentBodyTapHandFlg),
    VX_F(m_cAccentBodyTapKey),
    VX_F(m_ulAccentBodyTapDur),
    VX_F(m_dAccentBodyTapVeloMul),
    VX_F(m_cAccentBodyTapVeloThre),
    VX_F(m_cAccentBodyTapVeloMaxDiff),
    VX_B(m_bOnBeatBodyTap),
    VX_B(m_bOnBeatBodyTapHandFlg),
    VX_F(m_cOnBeatBodyTapKey),
    VX_F(m_ulOnBeatBodyTapDur), // row 70
    VX_F(m_dOnBeatBodyTapVeloMul),
    VX_B(m_bHalfGrpBodyTap),
    VX_B(m_bHalfGrpBodyTapHandFlg),
    VX_F(m_cHalfGrpBodyTapKey1),
    VX_F(m_cHalfGrpBodyTapKey2),
    VX_F(m_ulHalfGrpBodyTapDur),
    VX_F(m_dHalfGrpBodyTapVeloMul),
    VX_B(m_bLumoBackingHarmo),
    VX_B(m_bLumoBackingHarmoHandFlg),
    VX_F(m_dLumoBackingIntvlMulGrp), // row 80
    VX_F(m_dLumoBackingIntvlMulDur),
    VX_F(m_ulLumoBackingMrgnIntvl),
    VX_F(m_dLumoBackingDurMulGrp),
    VX_F(m_cLumoBackingHarmoType),
    VX_B(m_bSingleDead),
    VX_B(m_bSingleDeadHandFlg),
    VX_F(m_ulSingleDeadDur),
    VX_F(m_cSingleDeadVelo),
    VX_B(m_bLumoGhostPick),
    VX_B(m_bLumoGhostPickHandFlg), // row 90
    VX_F(m_cLumoGhostPickKeyDn),
    VX_F(m_cLumoGhostPickKeyUp),
    VX_F(m_cLumoGhostPickKeyPtn),
    VX_F(m_ulLumoGhostPickDivBeat),
    VX_B(m_bLumoMuteAfterShortNote),
    VX_B(m_bLumoMuteAfterShortNoteHandFlg),
    VX_F(m_ulLumoMuteAfterShortNoteDur),
    VX_F(m_dLumoMuteAfterShortNoteGap),
    VX_F(m_dLumoMuteAfterShortNoteMulDur),
    VX_F(m_dLumoMuteAfterShortNoteVeloMul), // row 100
    VX_B(m_bIndexFingerStrum),
    VX_B(m_bIndexFingerStrumHandFlg),
    VX_F(m_cIndexFingerStrumKey),
    VX_F(m_ulIndexFingerStrumDur),
    VX_F(m_dIndexFingerStrumVeloMul),
    VX_B(m_bFretNoise4),
    VX_B(m_bFretNoise4HandFlg),
    VX_F(m_dFretNoise4PosMul),
    VX_F(m_cFretNoise4VelStd),
    VX_F(m_ulFretNoise4DurShift), // row 110
    VX_F(m_ulFretNoise4DurMin),
    VX_F(m_ulFretNoise4DurMax),
    VX_F(m_dFretNoise4VeloMul2),
    VX_F(m_dFretNoise4VeloMul3),
    VX_F(m_cFretNoise4Key4),
    VX_F(m_cFretNoise4Key5),
    VX_F(m_cFretNoise4Key6),
    VX_F(m_cFretNoise4VeloMin),
    VX_F(m_cFretNoise4VeloMax),
    VX_B(m_bNoiseChordChange), // row 120
    VX_B(m_bNoiseChordChangeHandFlg),
    VX_F(m_ulNoiseChordChangeGap),
    VX_F(m_dNoiseChordChangeVeloMul),
    VX_F(m_cNoiseChordChangeVeloE1),
    VX_F(m_ulNoiseChordChangeDurMin), // row 125
};
// Row numbers are positions in this table, and the older layouts and the blocks are cut by them. A
// row put in at 41 would shift each later slice by one, so every R() range past it has to move as
// well. The assert catches a changed count, but not two rows that swapped places.
static_assert(std::size(kFile) == 125);

// The 3.045 layout: the members of 3.038 with the hand flags, set 256's
// pair and the fret-noise key, in an order of its own (170 bytes).
constexpr F k3045[] = {
    VX_B(m_bFNois1),           VX_B(m_bFNois1HandFlg),      VX_F(m_dFNois1Pro),
    VX_F(m_sFNois1UKey),       VX_F(m_sFNois1DKey),         VX_F(m_cFNois1Rnd),
    VX_F(m_sFNois1Vol),        VX_B(m_bFNois2),             VX_B(m_bFNois2HandFlg),
    VX_F(m_dFNois2Pro),        VX_F(m_cFNois2Rnd),          VX_F(m_sFNois2Vol),
    VX_B(m_bLumoStrum),        VX_B(m_bLumoStrum2HandFlg),  VX_F(m_dLumoStrumVeloMul),
    VX_F(m_dLumoStrumSnglMul), VX_B(m_bLumoStrumChangeDur), VX_B(m_bLumoRestStrum),
    VX_B(m_bLumoRestStrumHandFlg), VX_F(m_ulLumoRestStrumDur), VX_B(m_bLumoRestLowStrong),
    VX_B(m_bFNois3),           VX_B(m_bFNois3HandFlg),      VX_F(m_dFNois3Key),
    VX_F(m_dFNois3DelayChord), VX_F(m_dFNois3GapMono),      VX_F(m_ulFNois3DelayMono),
    VX_F(m_ulFNois3UpDur),     VX_B(m_bFNois3Up),           VX_F(m_dFNois3KeyDep),
    VX_F(m_dFNois3GapLen),     VX_B(m_bEstPosChange),       VX_B(m_bEstPosChangeHandFlg),
    VX_B(m_bLumoPreRestStrum), VX_B(m_bLumoPreRestStrumHandFlg), VX_F(m_dLumoPreRestStrumDiv),
};

// The 3.038 layout (130 bytes); 3.037 lacks row 18, 3.035 also row 26.
constexpr F k3038[] = {
    VX_B(m_bFNois1),           VX_F(m_dFNois1Pro),          VX_F(m_sFNois1UKey),
    VX_F(m_sFNois1DKey),       VX_F(m_cFNois1Rnd),          VX_F(m_sFNois1Vol),
    VX_B(m_bFNois2),           VX_F(m_dFNois2Pro),          VX_F(m_cFNois2Rnd),
    VX_F(m_sFNois2Vol),        VX_B(m_bFNois3),             VX_F(m_dFNois3DelayChord),
    VX_F(m_dFNois3GapMono),    VX_F(m_ulFNois3DelayMono),   VX_F(m_ulFNois3UpDur),
    VX_B(m_bFNois3Up),         VX_F(m_dFNois3KeyDep),       VX_F(m_dFNois3GapLen),
    VX_B(m_bLumoStrum),        VX_B(m_bLumoRestStrum),      VX_B(m_bLumoPreRestStrum),
    VX_B(m_bLumoRestLowStrong), VX_F(m_ulLumoRestStrumDur), VX_F(m_dLumoStrumVeloMul),
    VX_F(m_dLumoStrumSnglMul), VX_B(m_bLumoStrumChangeDur), VX_F(m_dLumoPreRestStrumDiv),
};

// The 3.019 layout (78 bytes). Its rows 1 to 10 are the 1.105 layout (34
// bytes), rows 1 to 12 those of 3.03 (42 bytes); 3.016 lacks rows 13 and 18.
constexpr F k3019[] = {
    VX_B(m_bFNois1),           VX_F(m_dFNois1Pro),          VX_F(m_sFNois1UKey),
    VX_F(m_sFNois1DKey),       VX_F(m_cFNois1Rnd),          VX_F(m_sFNois1Vol),
    VX_B(m_bFNois2),           VX_F(m_dFNois2Pro),          VX_F(m_cFNois2Rnd),
    VX_F(m_sFNois2Vol),        VX_B(m_bLumoStrum),          VX_B(m_bLumoRestStrum),
    VX_B(m_bLumoPreRestStrum), VX_B(m_bLumoRestLowStrong),  VX_F(m_ulLumoRestStrumDur),
    VX_F(m_dLumoStrumVeloMul), VX_F(m_dLumoStrumSnglMul),   VX_F(m_dLumoPreRestStrumDiv),
};

#undef VX_B
#undef VX_F

// Rows count from 1 and both ends belong to the slice, so R(43, 47) is five rows and R(1, 125) the
// whole table.
Slice R(size_t first, size_t last) { return Rows(kFile, first, last); }

// The slices are read one after the other from the same archive position, so their order must be
// the order in the file. Nothing in a layout names its members: a wrong bound makes each later
// member take the bytes of its neighbour. Members outside the slices keep what the object held,
// which is why the callers run a conversion step afterwards.
void LoadLayout(Archive& ar, P& g, std::initializer_list<Slice> layout)
{
    // The views in the list point into the constexpr tables, so only the views are copied here,
    // never the rows.
    for (const Slice& rows : layout)
        RuleSmithFields::Load(ar, g, rows);
}

// The 3.061 layout, which 3.062 shares.
void Load3061(Archive& ar, P& g)
{
    // Against the current table this leaves out rows 40 to 42, 48 to 59, 118 and 119. DataConv3063
    // and the steps after it fill exactly these.
    LoadLayout(ar, g, {R(1, 39), R(43, 47), R(60, 117), R(120, 125)});
}

// The 3.03 layout, which 3.01 shares: that of 1.105 and the two Lumo strum
// switches.
void Load303(Archive& ar, P& g) { LoadLayout(ar, g, {Rows(k3019, 1, 12)}); }

using Block = CRuleSmithBlock<P>;

// Every member of a feature goes into its block but the backing harmonics'
// note kind.
const std::vector<Block>& Blocks()
{
    // The slices run through the table without overlap, and row 84 is the single gap, between sets
    // 226 and 227. Each slice opens with the feature's on-switch. The vector is built on the first
    // call and never changes, so pointers to its entries stay valid.
    static const std::vector<Block> blocks = {
        {110, {R(1, 7)}},    {111, {R(8, 12)}},   {230, {R(13, 17)}},  {231, {R(18, 22)}},
        {257, {R(23, 42)}},  {256, {R(43, 44)}},  {232, {R(45, 59)}},  {223, {R(60, 66)}},
        {224, {R(67, 71)}},  {225, {R(72, 77)}},  {226, {R(78, 83)}},  {227, {R(85, 88)}},
        {228, {R(89, 94)}},  {206, {R(95, 100)}}, {209, {R(101, 105)}}, {205, {R(106, 119)}},
        {208, {R(120, 125)}},
    };
    return blocks;
}

// Both block transfers and the size query find their rows through this one lookup, so they agree
// on what a set number covers.
const Block* BlockOf(int setNo) { return RuleSmithFields::BlockOf<P>(Blocks(), setNo); }

// The feature label of a dump line: on a feature's on-switch, else empty.
const char* DumpLabel(std::string_view name)
{
    // Only on-switches are listed, one for each feature; the labels are texts of their own and
    // need not match the member names, as with m_bFretNoise4 and m_bFNois1.
    static const std::pair<const char*, const char*> kLabels[] = {
        {"m_bFNois1", "FretNois1"},
        {"m_bFNois2", "FretNois2"},
        {"m_bLumoStrum", "LumoStrum"},
        {"m_bLumoRestStrum", "LumoRestStrum"},
        {"m_bFNois3", "FretNois3"},
        {"m_bEstPosChange", "EstPosChange"},
        {"m_bLumoPreRestStrum", "LumoPreRestStrum"},
        {"m_bAccentBodyTap", "AccentBodyTap"},
        {"m_bOnBeatBodyTap", "OnBeatBodyTap"},
        {"m_bHalfGrpBodyTap", "HalfGrpBodyTap"},
        {"m_bLumoBackingHarmo", "LumoBackingHarmo"},
        {"m_bSingleDead", "SingleDead"},
        {"m_bLumoGhostPick", "LumoGhostPick"},
        {"m_bLumoMuteAfterShortNote", "LumoMuteAfterShortNote"},
        {"m_bIndexFingerStrum", "IndexFingerStrum"},
        {"m_bFretNoise4", "FretNoise4"},
        {"m_bNoiseChordChange", "NoiseChordChange"},
    };
    // The whole name has to match, since some switches are the beginning of other names:
    // m_bLumoStrum is also the start of m_bLumoStrumChangeDur, which must get no label.
    for (const auto& [member, label] : kLabels)
        if (name == member)
            return label;
    // An empty string rather than null lets the caller pass the result on without a test.
    return "";
}

} // namespace

// The view refers to a constant table with static lifetime, so it may outlive the object it was
// asked from.
std::span<const CRuleSmithDataTimbre::Field> CRuleSmithDataTimbre::FileFields() { return kFile; }

// --- Preset section ---------------------------------------------------------------

void CRuleSmithDataTimbre::Serialize(Archive& ar)
{
    // Saving has one form, the current layout. Loading does nothing here, because each file
    // version has its own SerializeN function; the one that reads back what this writes is
    // Serialize3072.
    if (ar.IsStoring())
        RuleSmithFields::Store(ar, static_cast<const P&>(*this), Slice(kFile));
}

// Reads the full table, so no conversion step follows. Once kFile gains a row, this range has to
// be cut to the old rows and a new step has to supply the added member.
void CRuleSmithDataTimbre::Serialize3072(Archive& ar)
{
    if (ar.IsLoading())
        LoadLayout(ar, *this, {R(1, 125)});
}

// Like the other older layouts, this loads the rows the file has and then enters the conversion
// chain at the step of the next layout. Here rows 54 to 59 are absent, three durations and three
// keys, which makes 15 bytes less than the current 519.
void CRuleSmithDataTimbre::Serialize3071(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, *this, {R(1, 53), R(60, 125)});
    DataConv3072();
}

void CRuleSmithDataTimbre::Serialize3064(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, *this, {R(1, 51), R(60, 125)});
    // The entry point matters: starting one step earlier, at DataConv3064, would overwrite the
    // velocity limits just loaded from rows 41, 42, 118 and 119 with 1 and 127.
    DataConv3071();
}

void CRuleSmithDataTimbre::Serialize3063(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Besides rows 52 to 59, the velocity limits of the third and fourth fret noise are absent,
    // rows 41, 42, 118 and 119. DataConv3064 opens them to the full range.
    LoadLayout(ar, *this, {R(1, 40), R(43, 51), R(60, 117), R(120, 125)});
    DataConv3064();
}

void CRuleSmithDataTimbre::Serialize3062(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // The bytes are those of 3.061; only the step at which the chain is entered differs.
    Load3061(ar, *this);
    DataConv3063();
}

void CRuleSmithDataTimbre::Serialize3061(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    Load3061(ar, *this);
    DataConv3062();
}

void CRuleSmithDataTimbre::Serialize3059(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Two more rows drop out against 3.061: 22, the rest strum's velocity factor, and 100, the
    // velocity factor of the mute after a short note.
    LoadLayout(ar, *this, {R(1, 21), R(23, 39), R(43, 47), R(60, 99), R(101, 117), R(120, 125)});
    DataConv3061();
}

void CRuleSmithDataTimbre::Serialize3053(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Row 39, the random key switch of the third fret noise, is absent as well; DataConv3059 turns
    // it on.
    LoadLayout(ar, *this, {R(1, 21), R(23, 38), R(43, 47), R(60, 99), R(101, 117), R(120, 125)});
    DataConv3059();
}

void CRuleSmithDataTimbre::Serialize3048(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Row 84, the harmonics' note kind, is absent too, hence the split at 83 and 85; DataConv3053
    // sets it to 0.
    LoadLayout(ar, *this, {R(1, 21), R(23, 38), R(43, 47), R(60, 83), R(85, 99), R(101, 117), R(120, 125)});
    DataConv3053();
}

void CRuleSmithDataTimbre::Serialize3046(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Here the third fret noise ends at row 37, without its velocity calibration. DataConv3048
    // supplies 1.0, which leaves a velocity unchanged if used as a factor.
    LoadLayout(ar, *this, {R(1, 21), R(23, 37), R(43, 47), R(60, 83), R(85, 99), R(101, 117), R(120, 125)});
    DataConv3048();
}

void CRuleSmithDataTimbre::Serialize3045(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // This order cannot be cut from kFile: the members of the rest strum's low-string switch and
    // the third fret noise still adjoin as they do there, but the table also stops at the pre-rest
    // strum's divisor, so it is read whole from k3045.
    LoadLayout(ar, *this, {Slice(k3045)});
    DataConv3046();
}

void CRuleSmithDataTimbre::Serialize3038(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, *this, {Slice(k3038)});
    DataConv3045();
}

void CRuleSmithDataTimbre::Serialize3037(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Row 18 of k3038 is the gap length m_dFNois3GapLen. Skipping it takes 8 bytes off the 130,
    // and DataConv3038 fetches the value from the Common group.
    LoadLayout(ar, *this, {Rows(k3038, 1, 17), Rows(k3038, 19, 27)});
    DataConv3038();
}

void CRuleSmithDataTimbre::Serialize3035(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Row 26, m_bLumoStrumChangeDur, is skipped in addition to row 18, and DataConv3037 turns it
    // on. The last slice, 27 to 27, is the single row of the pre-rest strum's divisor.
    LoadLayout(ar, *this, {Rows(k3038, 1, 17), Rows(k3038, 19, 25), Rows(k3038, 27, 27)});
    DataConv3037();
}

void CRuleSmithDataTimbre::Serialize3019(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Nothing of the third fret noise is in this layout; DataConv3035 switches it off and gives it
    // starting values.
    LoadLayout(ar, *this, {Slice(k3019)});
    DataConv3035();
}

void CRuleSmithDataTimbre::Serialize3016(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Leaves out the pre-rest strum's switch and its divisor, rows 13 and 18 of k3019, so 66 of
    // the 78 bytes are read.
    LoadLayout(ar, *this, {Rows(k3019, 1, 12), Rows(k3019, 14, 17)});
    DataConv3019();
}

void CRuleSmithDataTimbre::Serialize303(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    Load303(ar, *this);
    DataConv3016();
}

void CRuleSmithDataTimbre::Serialize301(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    Load303(ar, *this);
    DataConv303();
}

void CRuleSmithDataTimbre::Serialize1200(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Stops before the two Lumo strum switches in rows 11 and 12; DataConv301 turns both off.
    LoadLayout(ar, *this, {Rows(k3019, 1, 10)});
    DataConv301(ar);
}

void CRuleSmithDataTimbre::Serialize1105(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, *this, {Rows(k3019, 1, 10)});
    DataConv301(ar);
}

// Files of 1.104 hold only the first fret noise; the second starts off.
void CRuleSmithDataTimbre::Serialize1104(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Six rows make up the first fret noise without a hand flag: 4 + 8 + 2 + 2 + 1 + 2 = 19 bytes.
    LoadLayout(ar, *this, {Rows(k3019, 1, 6)});
    // No later step sets this switch, so it has to be cleared here or the object's former state
    // would remain.
    m_bFNois2 = 0;
    DataConv301(ar);
}

// Each step gives the members its layout lacks the values they had when the
// next layout brought them; features new to a file start off.
void CRuleSmithDataTimbre::DataConv301(Archive&)
{
    m_bLumoStrum = 0;
    m_bLumoRestStrum = 0;
    DataConv303();
}

// 3.03 has the same members as 3.01, so this step only passes the chain on.
void CRuleSmithDataTimbre::DataConv303() { DataConv3016(); }

// Older files played the rest strum strong on the low strings; a new group
// does not.
void CRuleSmithDataTimbre::DataConv3016()
{
    // These four members, rows 14 to 17 of k3019, are the ones a 3.016 file holds itself; such a
    // file enters one step later and keeps its own values.
    m_dLumoStrumVeloMul = 0.35;
    m_dLumoStrumSnglMul = 1.6;
    m_bLumoRestLowStrong = 1;
    m_ulLumoRestStrumDur = 40;
    DataConv3019();
}

void CRuleSmithDataTimbre::DataConv3019()
{
    m_bLumoStrumChangeDur = 1;
    DataConv3035();
}

void CRuleSmithDataTimbre::DataConv3035()
{
    // The feature starts off, yet its numbers are set too, so that switching it on later finds
    // defined values. The gap length is missing from this list because DataConv3038 supplies it
    // further down the chain.
    m_bFNois3 = 0;
    m_dFNois3Key = 3.0;
    m_dFNois3DelayChord = 0.1;
    m_dFNois3GapMono = 1.8;
    m_ulFNois3DelayMono = 120;
    m_ulFNois3UpDur = 120;
    m_bFNois3Up = 0;
    m_dFNois3KeyDep = 2.0;
    DataConv3037();
}

void CRuleSmithDataTimbre::DataConv3037()
{
    // Reached by files up to 3.035, none of which hold this switch. A 3.037 file has it in row 26
    // of k3038 and enters one step later.
    m_bLumoStrumChangeDur = 1;
    DataConv3038();
}

// The gap length came from the Common group, which the set has read from the
// same file before this section; a group without a set keeps its own.
void CRuleSmithDataTimbre::DataConv3038()
{
    // A 3.038 file carries its own gap length and enters at DataConv3045, so this copy never
    // replaces a loaded value.
    if (const CRuleSmithDataCommon* common = Common())
        m_dFNois3GapLen = common->m_dCommonMulGap;
    DataConv3045();
}

void CRuleSmithDataTimbre::DataConv3045() { DataConv3046(); }

// The fret-noise keys of older files come from the layer table's own step.
void CRuleSmithDataTimbre::DataConv3046()
{
    // Only the switches of these ten features are cleared; their keys, durations and factors stay
    // as the object had them. Files from 3.046 on load these switches and enter the chain after
    // this step.
    m_bAccentBodyTap = 0;
    m_bOnBeatBodyTap = 0;
    m_bHalfGrpBodyTap = 0;
    m_bLumoBackingHarmo = 0;
    m_bSingleDead = 0;
    m_bLumoGhostPick = 0;
    m_bLumoMuteAfterShortNote = 0;
    m_bIndexFingerStrum = 0;
    m_bFretNoise4 = 0;
    m_bNoiseChordChange = 0;
    DataConv3048();
}

void CRuleSmithDataTimbre::DataConv3048()
{
    m_dFNois3VeloCalib = 1.0;
    DataConv3053();
}

void CRuleSmithDataTimbre::DataConv3053()
{
    m_cLumoBackingHarmoType = 0;
    DataConv3059();
}

void CRuleSmithDataTimbre::DataConv3059()
{
    m_bFretNoise3RndKeySw = 1;
    DataConv3061();
}

void CRuleSmithDataTimbre::DataConv3061()
{
    m_dLumoRestVeloMul = 1.0;
    DataConv3062();
}

// 3.062 brought no new member, so there is nothing to fill; the step keeps the chain unbroken for
// files of 3.061 and older.
void CRuleSmithDataTimbre::DataConv3062() { DataConv3063(); }

void CRuleSmithDataTimbre::DataConv3063()
{
    // The four strum velocities are rows 48 to 51 and the maximum duration is row 40, the rows
    // that set 3.063 apart from 3.061.
    m_dLumoPreRestStrumSingleVelo = 0.46;
    m_dLumoPreRestStrumVeloMax = 0.46;
    m_dLumoPreRestStrumVeloMin = 0.25;
    m_dLumoPreRestStrumVeloThresh = 1.0;
    m_ulFNois3MaxDur = 120;
    DataConv3064();
}

void CRuleSmithDataTimbre::DataConv3064()
{
    // 1 to 127 is the whole range of a sounding MIDI note, since velocity 0 on a note-on means
    // note-off; limits this wide cut off nothing an older file played.
    m_cFNois3VeloMin = 1;
    m_cFNois3VeloMax = 127;
    m_cFretNoise4VeloMin = 1;
    m_cFretNoise4VeloMax = 127;
    DataConv3071();
}

void CRuleSmithDataTimbre::DataConv3071()
{
    // Both switches start off, as features an older file could not have used.
    m_bLumoPreRestStrumExv2_4 = 0;
    m_bLumoPreRestStrumExvCc = 0;
    DataConv3072();
}

void CRuleSmithDataTimbre::DataConv3072()
{
    // The end of the chain: every layout older than 3.072 arrives here in the end, and a step for
    // a later layout would be called from here.
    m_ulLumoPreRestStrumDur1 = 480;
    m_ulLumoPreRestStrumDur2 = 540;
    m_ulLumoPreRestStrumDur3 = 480;
    m_cLumoPreRestStrumKey1 = 99;
    m_cLumoPreRestStrumKey2 = 101;
    m_cLumoPreRestStrumKey3 = 100;
}

// --- Parameter blocks ---------------------------------------------------------------

int CRuleSmithDataTimbre::PutPrmBlock(int setNo, int len, BYTE** block)
{
    // Put goes from the object to the caller's block: the members are handed over as const, and
    // only the block pointer can be written.
    return RuleSmithFields::PutBlock(BlockOf(setNo), len, block, static_cast<const P&>(*this));
}

int CRuleSmithDataTimbre::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    // Get is the opposite direction, from the block into the members. It uses the same slices as
    // PutPrmBlock, so a block written by one fits the other.
    return RuleSmithFields::GetBlock(BlockOf(setNo), len, block, static_cast<P&>(*this));
}

int CRuleSmithDataTimbre::GetPrmBlockSize(int setNo, int* size) { return RuleSmithFields::BlockSize(BlockOf(setNo), size); }

// --- Detail page --------------------------------------------------------------------

namespace {

// A member and the page value it takes, numbered from 1: values 1 to 20 are
// the expression rows, 21 to 30 the search rows.
struct PageValue {
    int n;
    F field;
};

// Unlike kFile, the page tables build switches with the general field function as well.
#define VX_V(n, m) PageValue{n, RuleSmithFieldOf<P>(#m, &P::m)}

// Value 1 here and values 12 to 16, which PageToPrm handles itself, do not collide. The volume
// m_sFNois1Vol is not on this page and so keeps its value.
constexpr PageValue kPage110[] = {VX_V(21, m_sFNois1UKey), VX_V(22, m_sFNois1DKey), VX_V(23, m_dFNois1Pro),
                                  VX_V(1, m_cFNois1Rnd)};
constexpr PageValue kPage111[] = {VX_V(21, m_dFNois2Pro), VX_V(1, m_cFNois2Rnd), VX_V(2, m_sFNois2Vol)};
// This page reaches beyond its own block: it also sets members that the blocks of sets 231 and 232
// hold. Values 1 to 6, 8 and 9 must stay out of the table, since PageToPrm sends them to the layer
// table.
constexpr PageValue kPage230[] = {
    VX_V(26, m_bLumoRestStrum),          VX_V(28, m_bLumoPreRestStrum),       VX_V(29, m_dLumoPreRestStrumDiv),
    VX_V(30, m_dLumoPreRestStrumVeloThresh), VX_V(11, m_bLumoRestLowStrong), VX_V(12, m_ulLumoRestStrumDur),
    VX_V(13, m_dLumoStrumVeloMul),       VX_V(14, m_dLumoStrumSnglMul),       VX_V(15, m_bLumoStrumChangeDur),
    VX_V(16, m_dLumoRestVeloMul),        VX_V(18, m_dLumoPreRestStrumSingleVelo), VX_V(19, m_dLumoPreRestStrumVeloMax),
    VX_V(20, m_dLumoPreRestStrumVeloMin),
};
// Keys 2 to 6 sit on the value ten above their number, so value 12 is key 2 and value 16 is key 6.
constexpr PageValue kPage257[] = {
    VX_V(21, m_dFNois3Key),      VX_V(22, m_dFNois3GapLen),      VX_V(1, m_dFNois3DelayChord),
    VX_V(2, m_dFNois3GapMono),   VX_V(3, m_ulFNois3DelayMono),   VX_V(4, m_ulFNois3UpDur),
    VX_V(5, m_bFNois3Up),        VX_V(6, m_dFNois3KeyDep),       VX_V(7, m_dFNois3VeloCalib),
    VX_V(8, m_bFretNoise3RndKeySw), VX_V(9, m_ulFNois3MaxDur),   VX_V(12, m_cFNois3Key2),
    VX_V(13, m_cFNois3Key3),     VX_V(14, m_cFNois3Key4),        VX_V(15, m_cFNois3Key5),
    VX_V(16, m_cFNois3Key6),     VX_V(18, m_cFNois3VeloMin),     VX_V(19, m_cFNois3VeloMax),
};
// The divisor, the threshold and the three velocities are also on page 230, under the same value
// numbers 29, 30 and 18 to 20. Whichever of the two pages is applied last decides them.
constexpr PageValue kPage232[] = {
    VX_V(21, m_bLumoPreRestStrumExv2_4), VX_V(22, m_bLumoPreRestStrumExvCc), VX_V(29, m_dLumoPreRestStrumDiv),
    VX_V(30, m_dLumoPreRestStrumVeloThresh), VX_V(1, m_ulLumoPreRestStrumDur1), VX_V(2, m_ulLumoPreRestStrumDur2),
    VX_V(3, m_ulLumoPreRestStrumDur3),   VX_V(4, m_cLumoPreRestStrumKey1),   VX_V(5, m_cLumoPreRestStrumKey2),
    VX_V(6, m_cLumoPreRestStrumKey3),    VX_V(18, m_dLumoPreRestStrumSingleVelo), VX_V(19, m_dLumoPreRestStrumVeloMax),
    VX_V(20, m_dLumoPreRestStrumVeloMin),
};
constexpr PageValue kPage223[] = {VX_V(21, m_cAccentBodyTapVeloThre), VX_V(22, m_cAccentBodyTapVeloMaxDiff),
                                  VX_V(1, m_cAccentBodyTapKey), VX_V(2, m_ulAccentBodyTapDur),
                                  VX_V(3, m_dAccentBodyTapVeloMul)};
// The pages below hold the feature's members from value 1 on, in member
// order; those of sets 224, 225 and 206 also show the chord tolerance of
// the Common group on value 21, as the Common group's own page does.
constexpr PageValue kPage224[] = {VX_V(1, m_cOnBeatBodyTapKey), VX_V(2, m_ulOnBeatBodyTapDur),
                                  VX_V(3, m_dOnBeatBodyTapVeloMul)};
constexpr PageValue kPage225[] = {VX_V(1, m_cHalfGrpBodyTapKey1), VX_V(2, m_cHalfGrpBodyTapKey2),
                                  VX_V(3, m_ulHalfGrpBodyTapDur), VX_V(4, m_dHalfGrpBodyTapVeloMul)};
// Value 5 is the note kind that block 226 omits, so it can be set from the page but does not
// travel with the block.
constexpr PageValue kPage226[] = {VX_V(1, m_dLumoBackingIntvlMulGrp), VX_V(2, m_dLumoBackingIntvlMulDur),
                                  VX_V(3, m_ulLumoBackingMrgnIntvl), VX_V(4, m_dLumoBackingDurMulGrp),
                                  VX_V(5, m_cLumoBackingHarmoType)};
constexpr PageValue kPage227[] = {VX_V(1, m_ulSingleDeadDur), VX_V(2, m_cSingleDeadVelo)};
constexpr PageValue kPage228[] = {VX_V(1, m_cLumoGhostPickKeyDn), VX_V(2, m_cLumoGhostPickKeyUp),
                                  VX_V(3, m_cLumoGhostPickKeyPtn), VX_V(4, m_ulLumoGhostPickDivBeat)};
constexpr PageValue kPage206[] = {VX_V(1, m_ulLumoMuteAfterShortNoteDur), VX_V(2, m_dLumoMuteAfterShortNoteGap),
                                  VX_V(3, m_dLumoMuteAfterShortNoteMulDur), VX_V(4, m_dLumoMuteAfterShortNoteVeloMul)};
constexpr PageValue kPage209[] = {VX_V(1, m_cIndexFingerStrumKey), VX_V(2, m_ulIndexFingerStrumDur),
                                  VX_V(3, m_dIndexFingerStrumVeloMul)};
// Value n is row 107 + n of kFile: value 1 is row 108 and value 12 is row 119.
constexpr PageValue kPage205[] = {
    VX_V(1, m_dFretNoise4PosMul),    VX_V(2, m_cFretNoise4VelStd),   VX_V(3, m_ulFretNoise4DurShift),
    VX_V(4, m_ulFretNoise4DurMin),   VX_V(5, m_ulFretNoise4DurMax),  VX_V(6, m_dFretNoise4VeloMul2),
    VX_V(7, m_dFretNoise4VeloMul3),  VX_V(8, m_cFretNoise4Key4),     VX_V(9, m_cFretNoise4Key5),
    VX_V(10, m_cFretNoise4Key6),     VX_V(11, m_cFretNoise4VeloMin), VX_V(12, m_cFretNoise4VeloMax),
};
constexpr PageValue kPage208[] = {VX_V(1, m_ulNoiseChordChangeGap), VX_V(2, m_dNoiseChordChangeVeloMul),
                                  VX_V(3, m_cNoiseChordChangeVeloE1), VX_V(4, m_ulNoiseChordChangeDurMin)};

#undef VX_V

struct Page {
    int setNo;
    // A pointer to member, so one constant table can serve any object; PageToPrm binds it to the
    // object being edited.
    BOOL P::*on;
    std::span<const PageValue> values;
    bool chordTolerance; // value 21 goes to the Common group
};

// No page lists a hand flag, so applying a page leaves those flags alone.
constexpr Page kPages[] = {
    {110, &P::m_bFNois1, kPage110, false},
    {111, &P::m_bFNois2, kPage111, false},
    {230, &P::m_bLumoStrum, kPage230, false},
    {257, &P::m_bFNois3, kPage257, false},
    {232, &P::m_bLumoPreRestStrum, kPage232, false},
    {223, &P::m_bAccentBodyTap, kPage223, false},
    {224, &P::m_bOnBeatBodyTap, kPage224, true},
    {225, &P::m_bHalfGrpBodyTap, kPage225, true},
    {226, &P::m_bLumoBackingHarmo, kPage226, false},
    {227, &P::m_bSingleDead, kPage227, false},
    {228, &P::m_bLumoGhostPick, kPage228, false},
    {206, &P::m_bLumoMuteAfterShortNote, kPage206, true},
    {209, &P::m_bIndexFingerStrum, kPage209, false},
    {205, &P::m_bFretNoise4, kPage205, false},
    {208, &P::m_bNoiseChordChange, kPage208, false},
};

// Value 20 is m_exp[19], value 21 is m_srch[0] and value 30 is m_srch[9]. The number must lie
// between 1 and 30: it is not checked, and 0 would become a huge index through the cast to size_t.
double PageValueOf(const CRuleSmithEditPage& page, int n)
{
    return n <= 20 ? page.m_exp[size_t(n - 1)].value : page.m_srch[size_t(n - 21)].value;
}

} // namespace

// Sets 231 and 256 have no page; set 110's and set 230's also write keys of
// the owner's layer table, which their sets read from there.
void CRuleSmithDataTimbre::PageToPrm(int setNo, CRuleSmithEditPage* page, int)
{
    const auto it =
        std::find_if(std::begin(kPages), std::end(kPages), [setNo](const Page& p) { return p.setNo == setNo; });
    // A set without a page leaves the object unchanged, and so does a null page.
    if (!page || it == std::end(kPages))
        return;
    const auto value = [page](int n) { return PageValueOf(*page, n); };
    // The page's title flag is the feature's on-switch; it->on binds first, then ->* applies the
    // member pointer to this object.
    this->*it->on = page->m_iTitleFlag;
    for (const PageValue& v : it->values)
        FromPage(*this, v.field, value(v.n));
    // The group's own members are already written at this point. Without an owner only the values
    // that belong to other groups are dropped.
    CRuleSmithParamSet* owner = OwnerSet(*this);
    if (!owner)
        return;
    // There is one chord tolerance for the whole set, so a change on any of the three pages that
    // show it reaches the others too.
    if (it->chordTolerance)
        owner->Common().m_dCommonDivChord = value(21);
    CRuleSmithDataLumo& lumo = owner->Lumo();
    if (setNo == 110) {
        // Values 12 to 16 fill entries 1 to 5: k = 0 writes value 12 to entry 1 and k = 4 writes
        // value 16 to entry 5. Entry 0 is not touched.
        for (int k = 0; k < 5; ++k)
            lumo.m_cKeyFretNoise[k + 1] = PageInt<signed char>(value(12 + k));
    } else if (setNo == 230) {
        lumo.m_cKeyDnn = PageInt<signed char>(value(1));
        lumo.m_cKeyDnt = PageInt<signed char>(value(2));
        lumo.m_cKeyUp = PageInt<signed char>(value(3));
        lumo.m_cKeySngl = PageInt<signed char>(value(4));
        // The calibration stays a double, so it is copied without the PageInt conversion the keys
        // around it need.
        lumo.m_dVeloCalib = value(5);
        lumo.m_cKeyRst = PageInt<signed char>(value(6));
        lumo.m_cKeyStrumDn = PageInt<signed char>(value(8));
        lumo.m_cKeyStrumUp = PageInt<signed char>(value(9));
    }
}

// --- Dump ---------------------------------------------------------------------------

void CRuleSmithDataTimbre::DumpPrm(std::string& out) const
{
    const P& self = *this;
    // Without a default object the group is passed as its own twin, so Dump is always given two
    // valid objects.
    const P& twin = m_pDefault ? static_cast<const P&>(*m_pDefault) : self;
    out += "Timbre\n";
    // Going through the file order puts each feature's label on its first line, because the
    // on-switch is the first row of every feature.
    for (const F& f : kFile)
        RuleSmithFields::Dump(out, DumpLabel(f.name), self, twin, f);
}
