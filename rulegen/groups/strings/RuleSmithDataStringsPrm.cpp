// The Strings group's parameters as presets, parameter blocks, Detail pages
// and the dump see them: one list of the members in the order of the
// current preset section, and the slices of it that older layouts and the
// blocks hold.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <algorithm>
#include <vector>

namespace {

using G = CRuleSmithDataStrings;
using P = CRuleSmithStringsPrm;
using F = CRuleSmithField<P>;
using RuleSmithFields::PageInt;
using RuleSmithFields::Rows;
using Slice = std::span<const F>;

// Both macros turn a member into a table row and keep its spelling as the row's name through #m.
// DumpLabel and DumpPrm compare against that spelling, so renaming a member without changing them
// loses its label or its special treatment. The m_b switches go through the first macro; the
// numbers, the m_by bytes among them, go through the second.
#define VX_B(m) RuleSmithBoolField<P>(#m, &P::m)
#define VX_F(m) RuleSmithFieldOf<P>(#m, &P::m)

// The current layout, rows 1 to 139 (477 bytes).
constexpr F kFile[] = {
    VX_B(m_bStrTimeShift),
    VX_B(m_bStrVeloChordNum),
    VX_F(m_cStrVeloChordNumVelo1),
    VX_F(m_cStrVeloChordNumVelo2),
    VX_F(m_cStrVeloChordNumVelo3),
    VX_F(m_cStrVeloChordNumVelo4),
    VX_B(m_bUpperKeyC6),
    VX_F(m_cUpperKeyC6Key),
    VX_F(m_iUpperKeyC6CreMrgn),
    VX_B(m_bChange_p_mf_f), // row 10
    VX_F(m_dEvaPhraseStart1Gap),
    VX_F(m_cEvaPhraseStart1Intv),
    VX_F(m_dEvaPhraseStart2Gap),
    VX_F(m_dEvaPhraseStart3Step),
    VX_F(m_dEvaPhraseStart4PutBalance),
    // The bow time comes before the velocity ratio here, unlike the declarations.
    VX_F(m_dEvaPhraseStart5BowTime),
    VX_F(m_dEvaPhraseStart5VeloRatio),
    VX_F(m_dChange_p_VeloMin),
    VX_F(m_dChange_p_VeloMax),
    VX_F(m_dChange_p_SpeedMin), // row 20
    VX_F(m_dChange_p_SpeedMax),
    VX_F(m_cChange_p_velo),
    VX_F(m_dChange_f_Ratio),
    VX_B(m_bEvaPhraseStartCC11),
    VX_B(m_bEvaPhraseStartBeat),
    VX_F(m_cChangeHmmAaaLumoNoHmm),
    VX_F(m_cChangeHmmAaaLumoNoAaa),
    VX_F(m_cChoirDefaultLumoNo),
    VX_B(m_bChangeGlissDown),
    VX_F(m_cChangeGlissDownFullBp1Key), // row 30
    VX_F(m_cChangeGlissDownFullBp2Key),
    VX_F(m_cChangeGlissDownFullBp3Key),
    VX_F(m_cChangeGlissDownFullBp4Key),
    VX_F(m_ulChangeGlissDownFullBp1Dur),
    VX_F(m_ulChangeGlissDownFullBp2Dur),
    VX_F(m_ulChangeGlissDownFullBp3Dur),
    VX_F(m_ulChangeGlissDownFullBp4Dur),
    VX_F(m_cChangeGlissDownShortBp1Key),
    VX_F(m_cChangeGlissDownShortBp2Key),
    VX_F(m_cChangeGlissDownShortBp3Key), // row 40
    VX_F(m_cChangeGlissDownShortBp4Key),
    VX_F(m_ulChangeGlissDownShortBp1Dur),
    VX_F(m_ulChangeGlissDownShortBp2Dur),
    VX_F(m_ulChangeGlissDownShortBp3Dur),
    VX_F(m_ulChangeGlissDownShortBp4Dur),
    VX_B(m_bChangeGlissDownInChordSw),
    VX_F(m_ulChangeGlissDownMaxWaveSize),
    VX_F(m_cChangeWowLumoNo),
    VX_B(m_bChangeSpicato_ff),
    VX_F(m_cChangeSpicato_ffFullBp1Key), // row 50
    VX_F(m_cChangeSpicato_ffFullBp2Key),
    VX_F(m_cChangeSpicato_ffFullBp3Key),
    VX_F(m_cChangeSpicato_ffFullBp4Key),
    VX_F(m_ulChangeSpicato_ffFullBp1Dur),
    VX_F(m_ulChangeSpicato_ffFullBp2Dur),
    VX_F(m_ulChangeSpicato_ffFullBp3Dur),
    VX_F(m_ulChangeSpicato_ffFullBp4Dur),
    VX_F(m_cChangeSpicato_ffShortBp1Key),
    VX_F(m_cChangeSpicato_ffShortBp2Key),
    VX_F(m_cChangeSpicato_ffShortBp3Key), // row 60
    VX_F(m_cChangeSpicato_ffShortBp4Key),
    VX_F(m_ulChangeSpicato_ffShortBp1Dur),
    VX_F(m_ulChangeSpicato_ffShortBp2Dur),
    VX_F(m_ulChangeSpicato_ffShortBp3Dur),
    VX_F(m_ulChangeSpicato_ffShortBp4Dur),
    VX_F(m_ulChangeSpicato_ffMaxWaveSize),
    VX_B(m_bChangeSpicatoPhraseEnd),
    VX_B(m_bChangeSpicatoActiveDetache),
    VX_F(m_dChangeSpicatoActiveRatio),
    VX_B(m_bChangeSpicatoEvaTril), // row 70
    VX_F(m_dChangeSpicatoGapRatio),
    VX_F(m_cChangeHeeLumoNo),
    VX_B(m_bChangeSpicato_f),
    VX_F(m_cChangeSpicato_fFullBp1Key),
    VX_F(m_cChangeSpicato_fFullBp2Key),
    VX_F(m_cChangeSpicato_fFullBp3Key),
    VX_F(m_cChangeSpicato_fFullBp4Key),
    VX_F(m_ulChangeSpicato_fFullBp1Dur),
    VX_F(m_ulChangeSpicato_fFullBp2Dur),
    VX_F(m_ulChangeSpicato_fFullBp3Dur), // row 80
    VX_F(m_ulChangeSpicato_fFullBp4Dur),
    VX_F(m_cChangeSpicato_fShortBp1Key),
    VX_F(m_cChangeSpicato_fShortBp2Key),
    VX_F(m_cChangeSpicato_fShortBp3Key),
    VX_F(m_cChangeSpicato_fShortBp4Key),
    VX_F(m_ulChangeSpicato_fShortBp1Dur),
    VX_F(m_ulChangeSpicato_fShortBp2Dur),
    VX_F(m_ulChangeSpicato_fShortBp3Dur),
    VX_F(m_ulChangeSpicato_fShortBp4Dur),
    VX_F(m_ulChangeSpicato_fMaxWaveSize), // row 90
    VX_F(m_cChangeHee2LumoNo),
    VX_B(m_bChangeTremoloPg),
    VX_F(m_byChangeTremoloPgProNo),
    VX_F(m_byChangeTremoloPgBSelMsb),
    VX_F(m_byChangeTremoloPgBSelLsb),
    VX_F(m_dChangeTremoloPgDur),
    VX_B(m_bChangeTremolo2),
    VX_F(m_ulChangeTremolo2Dur),
    VX_F(m_dChangeTremolo2Gap),
    VX_F(m_ulWowHeeReleaseLen), // row 100
    VX_F(m_cShiftSpic_ffKeyMin),
    VX_F(m_cShiftSpic_ffKeyMax),
    VX_F(m_iShiftSpic_ffTimeShift),
    VX_F(m_cShiftSpic_fKeyMin),
    VX_F(m_cShiftSpic_fKeyMax),
    VX_F(m_iShiftSpic_fTimeShift),
    VX_B(m_bShift_f),
    VX_F(m_cShift_fKeyMin),
    VX_F(m_cShift_fKeyMax),
    VX_F(m_iShift_fTimeShift), // row 110
    VX_B(m_bChangeAaaChord),
    VX_F(m_cChangeAaaChordLumoNo),
    VX_B(m_bNoteWrap),
    VX_F(m_cNoteWrapKeyLimMin),
    VX_F(m_cNoteWrapKeyLimMax),
    VX_F(m_cNoteWrapKeyThrUp),
    VX_F(m_cNoteWrapKeyThrDn),
    VX_B(m_bTuneGateTimeChoir),
    VX_F(m_cTuneGateTimeChoirLumoNo1),
    VX_F(m_cTuneGateTimeChoirLumoNo2), // row 120
    VX_F(m_cTuneGateTimeChoirLumoNo3),
    VX_F(m_cTuneGateTimeChoirLumoNo4),
    VX_F(m_dTuneGateTimeChoirMinDur1),
    VX_F(m_dTuneGateTimeChoirMinDur2),
    VX_F(m_dTuneGateTimeChoirMinDur3),
    VX_F(m_dTuneGateTimeChoirMinDur4),
    VX_F(m_ulTuneGateTimeChoirIgnrLen1),
    VX_F(m_ulTuneGateTimeChoirIgnrLen2),
    VX_F(m_ulTuneGateTimeChoirIgnrLen3),
    VX_F(m_ulTuneGateTimeChoirIgnrLen4), // row 130
    VX_B(m_bChangeLegatoActive),
    VX_B(m_bChangeSyllableCyclePopVocal),
    VX_B(m_bChangeVibLong),
    VX_B(m_bChange_p_f_PopVocal),
    VX_B(m_bPopVocalBoys),
    VX_F(m_cPopVocalLumoNo1),
    VX_F(m_cPopVocalLumoNo2),
    VX_F(m_ulPopVocalTempoThre),
    VX_B(m_bBreathNoiseVocal), // row 139
};
// The row order is the order of the stored section, and the older layouts and the blocks name rows
// by number. A row added in the middle would move every R() range behind it. This check catches a
// changed count but not two swapped rows, which would compile and still alter the stored order.
static_assert(std::size(kFile) == 139);

// The member that only the 3.069 layout stores.
constexpr F kTransRangeVocal[] = {VX_B(m_bTransRangeVocal)};

#undef VX_B
#undef VX_F

// Rows are counted from 1 and both ends belong to the slice: R(7, 9) is the three m_bUpperKeyC6
// and m_cUpperKeyC6Key to m_iUpperKeyC6CreMrgn rows, and R(107, 107) is m_bShift_f alone.
Slice R(size_t first, size_t last) { return Rows(kFile, first, last); }

// The older layouts, as the rows of the current one they hold.
void LoadLayout(Archive& ar, P& g, std::initializer_list<Slice> layout)
{
    // The slices are read one after another from the same archive, so their order must be the
    // order in which the old section was written. A row too many or too few would shift every
    // value read after it.
    for (const Slice& rows : layout)
        RuleSmithFields::Load(ar, g, rows);
}

using Block = CRuleSmithBlock<P>;

// The list is built on the first call and then stays unchanged until the program ends, so pointers
// to its entries remain good. Its slices point into kFile, which also lives that long.
const std::vector<Block>& Blocks()
{
    // Each entry pairs a set number with the rows its block carries, in block order, which need
    // not be table order: set 456 puts row 100, m_ulWowHeeReleaseLen, between rows 90 and 91. Rows
    // 23, 101 to 106 and 108 to 110 are in no block, and m_bTransRangeVocal is in none either.
    // Changing a slice changes the layout of that block for whoever exchanges it.
    static const std::vector<Block> blocks = {
        {10, {R(111, 112)}},
        {18, {R(118, 130)}},
        {25, {R(113, 117)}},
        {107, {R(2, 6)}},
        {179, {R(107, 107)}},
        {190, {R(1, 1)}},
        {199, {R(10, 22), R(24, 28)}},
        {296, {R(7, 9)}},
        {301, {R(131, 131)}},
        {303, {R(132, 132)}},
        {304, {R(133, 133)}},
        {305, {R(134, 138)}},
        {306, {R(139, 139)}},
        {454, {R(29, 48)}},
        {455, {R(49, 72)}},
        {456, {R(73, 90), R(100, 100), R(91, 91)}},
        {457, {R(92, 96)}},
        {458, {R(97, 99)}},
    };
    return blocks;
}

// Writing, reading and sizing a block all look it up here, so the three cannot disagree about
// which rows a set has.
const Block* BlockOf(int setNo) { return RuleSmithFields::BlockOf<P>(Blocks(), setNo); }

// Labels of the dump lines; every other member has an empty label.
const char* DumpLabel(std::string_view name)
{
    // A label marks the member that opens a set in the dump, mostly its switch. The shift sets 177
    // and 178 have no switch in the table, so their labels hang on the lowest key instead, and
    // EvaSpicato hangs on m_ulWowHeeReleaseLen.
    static const std::pair<const char*, const char*> kLabels[] = {
        {"m_bStrTimeShift", "StrTimeShift"},
        {"m_bStrVeloChordNum", "StrVeloChordNum"},
        {"m_bUpperKeyC6", "UpperKeyC6"},
        {"m_bChange_p_mf_f", "Change_p_mf_f"},
        {"m_bChangeGlissDown", "ChangeGlissDown"},
        {"m_bChangeSpicato_ff", "ChangeSpicato_ff"},
        {"m_bChangeSpicato_f", "ChangeSpicato_f"},
        {"m_bChangeTremoloPg", "ChangeTremoloPg"},
        {"m_bChangeTremolo2", "ChangeTremolo2"},
        {"m_ulWowHeeReleaseLen", "EvaSpicato"},
        {"m_cShiftSpic_ffKeyMin", "ShiftSpic_ff"},
        {"m_cShiftSpic_fKeyMin", "ShiftSpic_f"},
        {"m_bShift_f", "Shift_f"},
        {"m_bChangeAaaChord", "ChangeAaaChord"},
        {"m_bNoteWrap", "NoteWrap"},
        {"m_bTuneGateTimeChoir", "TuneGateTimeChoir"},
        {"m_bTransRangeVocal", "TransRangeVocal"},
        {"m_bChangeLegatoActive", "ChangeLegatoActive"},
        {"m_bChangeSyllableCyclePopVocal", "ChangeSyllableCyclePopVocal"},
        {"m_bChangeVibLong", "ChangeVibLong"},
        {"m_bChange_p_f_PopVocal", "Change_p_f_PopVocal"},
        {"m_bBreathNoiseVocal", "BreathNoiseVocal"},
    };
    // The comparison is by text, because name is a string_view, and the first match ends the
    // search.
    for (const auto& [member, label] : kLabels)
        if (name == member)
            return label;
    // An empty text rather than a null pointer, so the result can be used as a string without a
    // test.
    return "";
}

} // namespace

// The span refers to the static table itself, so callers may keep it, and its order is the stored
// order.
std::span<const CRuleSmithDataStrings::Field> CRuleSmithDataStrings::FileFields() { return kFile; }

// --- Preset section ---------------------------------------------------------------

void CRuleSmithDataStrings::Serialize(Archive& ar)
{
    // Storing writes the whole table, so a section is saved in the current layout whatever layout
    // it was loaded from. When loading, this method does nothing; the numbered methods below do
    // the reading.
    if (ar.IsStoring())
        RuleSmithFields::Store(ar, static_cast<const P&>(*this), Slice(kFile));
}

void CRuleSmithDataStrings::Serialize3070(Archive& ar)
{
    // This is the counterpart of Serialize: the same 139 rows in the same order. No conversion
    // step follows, because the layout lacks none of the table's members.
    if (ar.IsLoading())
        LoadLayout(ar, *this, {R(1, 139)});
}

void CRuleSmithDataStrings::Serialize3069(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // The extra switch sits between rows 130 and 131 in this layout, and rows 135 to 138 are
    // absent. The step that follows fills those four, taking m_bPopVocalBoys from the extra
    // switch, so it must run after the load.
    LoadLayout(ar, *this, {R(1, 130), Slice(kTransRangeVocal), R(131, 134), R(139, 139)});
    DataConv3069();
}

void CRuleSmithDataStrings::Serialize3068(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // This layout ends with the switch m_bTuneGateTimeChoir, row 118. Its choir lengths and
    // everything behind them, rows 119 to 139, come from the conversion steps.
    LoadLayout(ar, *this, {R(1, 118)});
    DataConv3068();
}

void CRuleSmithDataStrings::Serialize3067(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Compared with 3.068 this lacks the layer numbers in rows 26 to 28, 48, 72, 91 and 112 and
    // the note wrap limits in rows 114 to 117. DataConv3067 sets exactly those eleven. Rows 113
    // and 118 are switches stored here without their numbers.
    LoadLayout(ar, *this, {R(1, 25), R(29, 47), R(49, 71), R(73, 90), R(92, 111), R(113, 113), R(118, 118)});
    DataConv3067();
}

void CRuleSmithDataStrings::Serialize3066(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Here row 107, m_bShift_f, is missing although its key range and time shift in rows 108 to
    // 110 are stored, so the range is split around it. DataConv3066 turns the switch off.
    LoadLayout(ar, *this,
               {R(1, 25), R(29, 46), R(49, 71), R(73, 90), R(92, 99), R(101, 106), R(108, 110)});
    DataConv3066();
}

void CRuleSmithDataStrings::Serialize3065(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Rows 25, 46 and 71 are the ones that 3.066 added to this layout, and DataConv3065 supplies
    // them.
    LoadLayout(ar, *this,
               {R(1, 24), R(29, 45), R(49, 70), R(73, 90), R(92, 99), R(101, 106), R(108, 110)});
    DataConv3065();
}

void CRuleSmithDataStrings::Serialize3058(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // The ff layer stops at row 67 here. Rows 68 to 70, the detache switch, its ratio and the
    // trill switch, are supplied by DataConv3058.
    LoadLayout(ar, *this,
               {R(1, 24), R(29, 45), R(49, 67), R(73, 90), R(92, 99), R(101, 106), R(108, 110)});
    DataConv3058();
}

void CRuleSmithDataStrings::Serialize3057(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Only row 24, m_bEvaPhraseStartCC11, separates this from the 3.058 layout, and DataConv3057
    // turns it off.
    LoadLayout(ar, *this,
               {R(1, 23), R(29, 45), R(49, 67), R(73, 90), R(92, 99), R(101, 106), R(108, 110)});
    DataConv3057();
}

// The 3.054 layout is that of 3.057; only the step after it differs.
void CRuleSmithDataStrings::Serialize3054(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadLayout(ar, *this,
               {R(1, 23), R(29, 45), R(49, 67), R(73, 90), R(92, 99), R(101, 106), R(108, 110)});
    DataConv3054();
}

void CRuleSmithDataStrings::Serialize3053(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // The ff rows stop at 66, one before m_bChangeSpicatoPhraseEnd, which DataConv3053 sets.
    LoadLayout(ar, *this,
               {R(1, 23), R(29, 45), R(49, 66), R(73, 90), R(92, 99), R(101, 106), R(108, 110)});
    DataConv3053();
}

void CRuleSmithDataStrings::Serialize3050(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // The section ends at row 99. The key ranges and time shifts of the three shift sets are not
    // stored, and DataConv3050 supplies those nine members.
    LoadLayout(ar, *this, {R(1, 23), R(29, 45), R(49, 66), R(73, 90), R(92, 99)});
    DataConv3050();
}

void CRuleSmithDataStrings::Serialize3049(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // The ranges end one row earlier than in 3.050 in three places: rows 23, 66 and 90 are not
    // stored.
    LoadLayout(ar, *this, {R(1, 22), R(29, 45), R(49, 65), R(73, 89), R(92, 99)});
    DataConv3049();
}

// Both versions store the same six rows. The call also runs the 2.001 step, which passes straight
// on to DataConv303, so nothing differs afterwards.
void CRuleSmithDataStrings::Serialize303(Archive& ar) { Serialize2001(ar); }

void CRuleSmithDataStrings::Serialize2001(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Only the time shift switch and the velocity set with its four numbers are stored. The later
    // sets get their switches from DataConv303.
    LoadLayout(ar, *this, {R(1, 6)});
    DataConv2001();
}

void CRuleSmithDataStrings::Serialize1100(Archive& ar)
{
    // Nothing is read from the archive for this version; the group consists of what the steps set
    // and of what the object already held.
    if (ar.IsLoading())
        DataConv1100();
}

// Each step gives the members its layout lacks the values they had when the
// next layout brought them; switches of sets new to a file stay off.
void CRuleSmithDataStrings::DataConv1100()
{
    // Each step ends by calling the next, so a group enters the chain at its own version and runs
    // to the end: from 3.053 it passes 3053, 3054, 3057, 3058, 3065 and so on to 3069. A step may
    // write only members that its own layout and the older ones lack, or it would overwrite values
    // just read.
    m_bStrTimeShift = 0;
    DataConv2001();
}

// This step has nothing to set and only keeps the chain unbroken.
void CRuleSmithDataStrings::DataConv2001() { DataConv303(); }

void CRuleSmithDataStrings::DataConv303()
{
    // With these seven switches off, an old group does not start to use sets it never had. Numbers
    // of those sets that no later step writes keep what the object held before the load.
    m_bUpperKeyC6 = 0;
    m_bChange_p_mf_f = 0;
    m_bChangeGlissDown = 0;
    m_bChangeSpicato_ff = 0;
    m_bChangeSpicato_f = 0;
    m_bChangeTremoloPg = 0;
    m_bChangeTremolo2 = 0;
    DataConv3049();
}

void CRuleSmithDataStrings::DataConv3049()
{
    m_dChange_f_Ratio = 0.51;
    DataConv3050();
}

void CRuleSmithDataStrings::DataConv3050()
{
    // Time shifts are negative for earlier, so -30 becomes 30 in the text that WriteShift puts
    // out. The ranges differ by layer: 41 to 127 for ff, 1 to 127 for f spiccato and 42 to 74 for
    // the f layer. The switch m_bShift_f follows in DataConv3066, since later layouts still lack
    // it.
    m_cShiftSpic_ffKeyMin = 41;
    m_cShiftSpic_ffKeyMax = 127;
    m_iShiftSpic_ffTimeShift = -30;
    m_cShiftSpic_fKeyMin = 1;
    m_cShiftSpic_fKeyMax = 127;
    m_iShiftSpic_fTimeShift = -30;
    m_cShift_fKeyMin = 42;
    m_cShift_fKeyMax = 74;
    m_iShift_fTimeShift = -30;
    DataConv3053();
}

// Files before 3.054 kept the spiccato at phrase ends; a new group does not.
void CRuleSmithDataStrings::DataConv3053()
{
    m_bChangeSpicatoPhraseEnd = 1;
    DataConv3054();
}

// No member changed between these two layouts, so the step only hands on.
void CRuleSmithDataStrings::DataConv3054() { DataConv3057(); }

void CRuleSmithDataStrings::DataConv3057()
{
    m_bEvaPhraseStartCC11 = 0;
    DataConv3058();
}

void CRuleSmithDataStrings::DataConv3058()
{
    // The ratio is set although the detache switch goes off, so there is a defined number if the
    // set is turned on later. Page 301 writes this same member.
    m_dChangeSpicatoActiveRatio = 0.25;
    m_bChangeSpicatoActiveDetache = 0;
    m_bChangeSpicatoEvaTril = 0;
    DataConv3065();
}

void CRuleSmithDataStrings::DataConv3065()
{
    // Only the gap ratio gets a working number; the two options that came with it start off.
    m_dChangeSpicatoGapRatio = 0.7;
    m_bChangeGlissDownInChordSw = 0;
    m_bEvaPhraseStartBeat = 0;
    DataConv3066();
}

void CRuleSmithDataStrings::DataConv3066()
{
    // The release length has no switch of its own, so it needs a real value here. The other four
    // members are switches and stay off, which lets their numbers wait for the following steps.
    m_ulWowHeeReleaseLen = 1940;
    m_bChangeAaaChord = 0;
    m_bNoteWrap = 0;
    m_bTuneGateTimeChoir = 0;
    m_bShift_f = 0;
    DataConv3067();
}

void CRuleSmithDataStrings::DataConv3067()
{
    // Layer and key numbers that were not stored before 3.068. They are set even for sets whose
    // switch is off, so that turning one on later finds usable numbers.
    m_cChangeHmmAaaLumoNoHmm = 1;
    m_cChangeHmmAaaLumoNoAaa = 6;
    m_cChoirDefaultLumoNo = 0;
    m_cChangeWowLumoNo = 2;
    m_cChangeHeeLumoNo = 4;
    m_cChangeHee2LumoNo = 4;
    m_cChangeAaaChordLumoNo = 6;
    m_cNoteWrapKeyLimMin = 36;
    m_cNoteWrapKeyLimMax = 95;
    m_cNoteWrapKeyThrUp = 60;
    m_cNoteWrapKeyThrDn = 72;
    DataConv3068();
}

void CRuleSmithDataStrings::DataConv3068()
{
    // The four entries are parallel: layer, shortest duration and ignored length with the same
    // final digit belong together, as the Detail page of set 18 also pairs them.
    m_cTuneGateTimeChoirLumoNo1 = 6;
    m_cTuneGateTimeChoirLumoNo2 = 1;
    m_cTuneGateTimeChoirLumoNo3 = 0;
    m_cTuneGateTimeChoirLumoNo4 = 6;
    for (double* d : {&m_dTuneGateTimeChoirMinDur1, &m_dTuneGateTimeChoirMinDur2, &m_dTuneGateTimeChoirMinDur3,
                      &m_dTuneGateTimeChoirMinDur4})
        *d = 0.292;
    for (ULONG* ul : {&m_ulTuneGateTimeChoirIgnrLen1, &m_ulTuneGateTimeChoirIgnrLen2, &m_ulTuneGateTimeChoirIgnrLen3,
                      &m_ulTuneGateTimeChoirIgnrLen4})
        *ul = 29;
    // This must be cleared before DataConv3069 runs, because that step copies it into
    // m_bPopVocalBoys. A group from 3.068 or older thus ends with both at 0, while one from 3.069
    // keeps the value it stored.
    m_bTransRangeVocal = 0;
    m_bChangeLegatoActive = 0;
    m_bChangeSyllableCyclePopVocal = 0;
    m_bChangeVibLong = 0;
    m_bChange_p_f_PopVocal = 0;
    m_bBreathNoiseVocal = 0;
    DataConv3069();
}

// A group from 3.069 or older carries these two syllable cycles; a new group
// carries zeros until a preset sets them.
void CRuleSmithDataStrings::DataConv3069()
{
    static constexpr signed char kFast[9] = {1, 2, 4, 6, 4, 6, 4, 2, 11};
    static constexpr signed char kSlow[9] = {7, 5, 10, 5, 8, 3, 9, 3, 11};
    // The old switch lives on under the new name. m_bTransRangeVocal itself is left as it is, and
    // DumpPrm still prints it.
    m_bPopVocalBoys = m_bTransRangeVocal;
    // Nine entries are copied into each array without a check, so both members must hold at least
    // nine, the same count that page 305 fills.
    std::copy(std::begin(kFast), std::end(kFast), m_cPopVocalLumoNo1);
    std::copy(std::begin(kSlow), std::end(kSlow), m_cPopVocalLumoNo2);
    m_ulPopVocalTempoThre = 85;
}

// --- Parameter blocks ---------------------------------------------------------------

int CRuleSmithDataStrings::PutPrmBlock(int setNo, int len, BYTE** block)
{
    // The members are passed as the plain parameter base, so a block can reach nothing of the
    // group beyond its parameters.
    return RuleSmithFields::PutBlock(BlockOf(setNo), len, block, static_cast<const P&>(*this));
}

int CRuleSmithDataStrings::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    // This takes the same row list as PutPrmBlock, so a block that was put out for a set can be
    // read back for the same set number.
    return RuleSmithFields::GetBlock(BlockOf(setNo), len, block, static_cast<P&>(*this));
}

int CRuleSmithDataStrings::GetPrmBlockSize(int setNo, int* size) { return RuleSmithFields::BlockSize(BlockOf(setNo), size); }

// --- Detail pages -------------------------------------------------------------------

void CRuleSmithDataStrings::PageToPrm(int setNo, CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    // Rows count from 0 in both columns and are the fixed positions on the page. Values that go
    // into whole-number members pass through PageInt, while the double members take them directly.
    const auto exp = [page](int row) { return page->m_exp[static_cast<size_t>(row)].value; };
    const auto srch = [page](int row) { return page->m_srch[static_cast<size_t>(row)].value; };
    // The page's title flag is the switch of the set, and each case below stores it.
    const BOOL on = page->m_iTitleFlag;
    switch (setNo) {
    case 10:
        m_bChangeAaaChord = on;
        m_cChangeAaaChordLumoNo = PageInt<signed char>(exp(8));
        m_cChoirDefaultLumoNo = PageInt<signed char>(exp(9));
        break;
    case 18: {
        m_bTuneGateTimeChoir = on;
        double* const minDur[] = {&m_dTuneGateTimeChoirMinDur1, &m_dTuneGateTimeChoirMinDur2,
                                  &m_dTuneGateTimeChoirMinDur3, &m_dTuneGateTimeChoirMinDur4};
        ULONG* const ignore[] = {&m_ulTuneGateTimeChoirIgnrLen1, &m_ulTuneGateTimeChoirIgnrLen2,
                                 &m_ulTuneGateTimeChoirIgnrLen3, &m_ulTuneGateTimeChoirIgnrLen4};
        signed char* const tune[] = {&m_cTuneGateTimeChoirLumoNo1, &m_cTuneGateTimeChoirLumoNo2,
                                     &m_cTuneGateTimeChoirLumoNo3, &m_cTuneGateTimeChoirLumoNo4};
        // The search column holds durations in rows 0 to 3 and ignored lengths in rows 5 to 8,
        // with row 4 left out. For k = 2 the third entry takes srch(2), srch(7) and exp(2).
        for (int k = 0; k < 4; ++k) {
            *minDur[k] = srch(k);
            *ignore[k] = PageInt<ULONG>(srch(5 + k));
            *tune[k] = PageInt<signed char>(exp(k));
        }
        break;
    }
    case 25:
        // The limits come from the exp column and the two thresholds from the search column,
        // though the members lie next to each other in the table.
        m_bNoteWrap = on;
        m_cNoteWrapKeyLimMin = PageInt<signed char>(exp(0));
        m_cNoteWrapKeyLimMax = PageInt<signed char>(exp(1));
        m_cNoteWrapKeyThrUp = PageInt<signed char>(srch(0));
        m_cNoteWrapKeyThrDn = PageInt<signed char>(srch(1));
        break;
    case 107:
        m_bStrVeloChordNum = on;
        m_cStrVeloChordNumVelo1 = PageInt<signed char>(exp(0));
        m_cStrVeloChordNumVelo2 = PageInt<signed char>(exp(1));
        m_cStrVeloChordNumVelo3 = PageInt<signed char>(exp(2));
        m_cStrVeloChordNumVelo4 = PageInt<signed char>(exp(3));
        break;
    case 179:
        // Only the switch is on this page. The key range and time shift of the same set are taken
        // from page 199, exp(19) and srch(8) and srch(9).
        m_bShift_f = on;
        break;
    // The three sets share one switch, so turning off any of these pages turns it off for all
    // three until another is applied.
    case 190:
    case 191:
    case 192:
        m_bStrTimeShift = on;
        break;
    case 199: {
        m_bChange_p_mf_f = on;
        m_dEvaPhraseStart5BowTime = exp(0);
        m_dEvaPhraseStart5VeloRatio = exp(1);
        m_dChange_p_VeloMin = exp(2);
        m_dChange_p_VeloMax = exp(3);
        m_dChange_p_SpeedMin = exp(4);
        m_dChange_p_SpeedMax = exp(5);
        m_cChange_p_velo = PageInt<signed char>(exp(6));
        // Category 5 is the choir, as MakeShift_f also tests. For other categories the three layer
        // numbers keep their values and rows 7 to 9 are not read.
        if (Category() == 5) {
            m_cChangeHmmAaaLumoNoHmm = PageInt<signed char>(exp(7));
            m_cChangeHmmAaaLumoNoAaa = PageInt<signed char>(exp(8));
            m_cChoirDefaultLumoNo = PageInt<signed char>(exp(9));
        }
        // These last rows feed set 179, not 199: this shift and the key range at the end of the
        // case are used by MakeShift_f.
        m_iShift_fTimeShift = PageInt<int>(exp(19));
        m_dEvaPhraseStart1Gap = srch(0);
        m_cEvaPhraseStart1Intv = PageInt<signed char>(srch(1));
        m_dEvaPhraseStart2Gap = srch(2);
        m_dEvaPhraseStart3Step = srch(3);
        m_dEvaPhraseStart4PutBalance = srch(4);
        m_dChange_f_Ratio = srch(5);
        m_bEvaPhraseStartCC11 = PageInt<BOOL>(srch(6));
        m_bEvaPhraseStartBeat = PageInt<BOOL>(srch(7));
        m_cShift_fKeyMin = PageInt<signed char>(srch(8));
        m_cShift_fKeyMax = PageInt<signed char>(srch(9));
        break;
    }
    // As with the time shift, several sets share one switch and its numbers; the last page applied
    // counts.
    case 296:
    case 297:
    case 298:
    case 299:
        m_bUpperKeyC6 = on;
        m_cUpperKeyC6Key = PageInt<signed char>(srch(0));
        m_iUpperKeyC6CreMrgn = PageInt<int>(exp(0));
        break;
    case 301:
        m_bChangeLegatoActive = on;
        // Pages 455 and 456 write this ratio too, from srch(4), so a change here also shows in
        // those sets.
        m_dChangeSpicatoActiveRatio = srch(0);
        break;
    case 303:
        m_bChangeSyllableCyclePopVocal = on;
        break;
    case 304:
        m_bChangeVibLong = on;
        break;
    case 305:
        m_bChange_p_f_PopVocal = on;
        m_bPopVocalBoys = PageInt<signed char>(srch(0));
        // The two cycles lie in rows 0 to 8 and 10 to 18, with row 9 between them unread. For k =
        // 8 the entries come from exp(8) and exp(18), and row 19 holds the tempo threshold.
        for (int k = 0; k < 9; ++k) {
            m_cPopVocalLumoNo1[k] = PageInt<signed char>(exp(k));
            m_cPopVocalLumoNo2[k] = PageInt<signed char>(exp(10 + k));
        }
        m_ulPopVocalTempoThre = PageInt<ULONG>(exp(19));
        break;
    case 306:
        m_bBreathNoiseVocal = on;
        break;
    case 454:
    case 455:
    case 456: {
        // The three pages share their rows; each names its own members.
        struct Layer {
            // The pointers lead to members of this object, so writing through a Layer changes the
            // group directly. The k-th entries of full and fullDur belong together, as do those of
            // shrt and shortDur.
            BOOL* on;
            signed char* full[4];
            signed char* shrt[4];
            signed char* tune;
            ULONG* fullDur[4];
            ULONG* shortDur[4];
        };
        const Layer gliss = {&m_bChangeGlissDown,
                             {&m_cChangeGlissDownFullBp1Key, &m_cChangeGlissDownFullBp2Key,
                              &m_cChangeGlissDownFullBp3Key, &m_cChangeGlissDownFullBp4Key},
                             {&m_cChangeGlissDownShortBp1Key, &m_cChangeGlissDownShortBp2Key,
                              &m_cChangeGlissDownShortBp3Key, &m_cChangeGlissDownShortBp4Key},
                             &m_cChangeWowLumoNo,
                             {&m_ulChangeGlissDownFullBp1Dur, &m_ulChangeGlissDownFullBp2Dur,
                              &m_ulChangeGlissDownFullBp3Dur, &m_ulChangeGlissDownFullBp4Dur},
                             {&m_ulChangeGlissDownShortBp1Dur, &m_ulChangeGlissDownShortBp2Dur,
                              &m_ulChangeGlissDownShortBp3Dur, &m_ulChangeGlissDownShortBp4Dur}};
        const Layer ff = {&m_bChangeSpicato_ff,
                          {&m_cChangeSpicato_ffFullBp1Key, &m_cChangeSpicato_ffFullBp2Key,
                           &m_cChangeSpicato_ffFullBp3Key, &m_cChangeSpicato_ffFullBp4Key},
                          {&m_cChangeSpicato_ffShortBp1Key, &m_cChangeSpicato_ffShortBp2Key,
                           &m_cChangeSpicato_ffShortBp3Key, &m_cChangeSpicato_ffShortBp4Key},
                          &m_cChangeHeeLumoNo,
                          {&m_ulChangeSpicato_ffFullBp1Dur, &m_ulChangeSpicato_ffFullBp2Dur,
                           &m_ulChangeSpicato_ffFullBp3Dur, &m_ulChangeSpicato_ffFullBp4Dur},
                          {&m_ulChangeSpicato_ffShortBp1Dur, &m_ulChangeSpicato_ffShortBp2Dur,
                           &m_ulChangeSpicato_ffShortBp3Dur, &m_ulChangeSpicato_ffShortBp4Dur}};
        const Layer f = {&m_bChangeSpicato_f,
                         {&m_cChangeSpicato_fFullBp1Key, &m_cChangeSpicato_fFullBp2Key, &m_cChangeSpicato_fFullBp3Key,
                          &m_cChangeSpicato_fFullBp4Key},
                         {&m_cChangeSpicato_fShortBp1Key, &m_cChangeSpicato_fShortBp2Key,
                          &m_cChangeSpicato_fShortBp3Key, &m_cChangeSpicato_fShortBp4Key},
                         &m_cChangeHee2LumoNo,
                         {&m_ulChangeSpicato_fFullBp1Dur, &m_ulChangeSpicato_fFullBp2Dur,
                          &m_ulChangeSpicato_fFullBp3Dur, &m_ulChangeSpicato_fFullBp4Dur},
                         {&m_ulChangeSpicato_fShortBp1Dur, &m_ulChangeSpicato_fShortBp2Dur,
                          &m_ulChangeSpicato_fShortBp3Dur, &m_ulChangeSpicato_fShortBp4Dur}};
        // The case labels admit three set numbers, so the last choice can only be 456.
        const Layer& l = setNo == 454 ? gliss : setNo == 455 ? ff : f;
        *l.on = on;
        // Full keys are in rows 0 to 3, short keys in 4 to 7, full durations in 10 to 13 and short
        // ones in 14 to 17. For k = 2 the rows read are 2, 6, 12 and 16.
        for (int k = 0; k < 4; ++k) {
            *l.full[k] = PageInt<signed char>(exp(k));
            *l.shrt[k] = PageInt<signed char>(exp(4 + k));
            *l.fullDur[k] = PageInt<ULONG>(exp(10 + k));
            *l.shortDur[k] = PageInt<ULONG>(exp(14 + k));
        }
        *l.tune = PageInt<signed char>(exp(8));
        m_cChoirDefaultLumoNo = PageInt<signed char>(exp(9));
        // Page 454 must leave here, because the same rows mean something else on the other two:
        // exp(19) is its largest wave size but their time shift, and srch(0) is its chord switch
        // but their lowest key.
        if (setNo == 454) {
            m_ulChangeGlissDownMaxWaveSize = PageInt<ULONG>(exp(19));
            m_bChangeGlissDownInChordSw = PageInt<signed char>(srch(0));
            break;
        }
        // Each conditional below yields the member itself, not a copy, so the assignment lands in
        // the ff or the f member. It works because both members of a pair have the same type.
        const bool isFf = setNo == 455;
        (isFf ? m_ulChangeSpicato_ffMaxWaveSize : m_ulChangeSpicato_fMaxWaveSize) = PageInt<ULONG>(exp(18));
        (isFf ? m_iShiftSpic_ffTimeShift : m_iShiftSpic_fTimeShift) = PageInt<int>(exp(19));
        (isFf ? m_cShiftSpic_ffKeyMin : m_cShiftSpic_fKeyMin) = PageInt<signed char>(srch(0));
        (isFf ? m_cShiftSpic_ffKeyMax : m_cShiftSpic_fKeyMax) = PageInt<signed char>(srch(1));
        // From here on there is one member for both pages, so applying 455 and then 456 leaves the
        // values of 456 in effect for both layers.
        m_bChangeSpicatoPhraseEnd = PageInt<BOOL>(srch(2));
        m_bChangeSpicatoActiveDetache = PageInt<BOOL>(srch(3));
        m_dChangeSpicatoActiveRatio = srch(4);
        m_bChangeSpicatoEvaTril = PageInt<BOOL>(srch(5));
        m_dChangeSpicatoGapRatio = srch(6);
        m_ulWowHeeReleaseLen = PageInt<ULONG>(srch(7));
        break;
    }
    case 457:
        m_bChangeTremoloPg = on;
        m_byChangeTremoloPgProNo = PageInt<BYTE>(srch(0));
        m_byChangeTremoloPgBSelMsb = PageInt<BYTE>(srch(1));
        m_byChangeTremoloPgBSelLsb = PageInt<BYTE>(srch(2));
        m_dChangeTremoloPgDur = exp(0);
        break;
    case 458:
        m_bChangeTremolo2 = on;
        // The length is in ticks at tempo 120, which MakeChangeTremolo2 scales to the real tempo;
        // the gap is a share of that length.
        m_ulChangeTremolo2Dur = PageInt<ULONG>(srch(0));
        m_dChangeTremolo2Gap = srch(1);
        break;
    default:
        break;
    }
}

// --- Dump ---------------------------------------------------------------------------

void CRuleSmithDataStrings::DumpPrm(std::string& out) const
{
    const P& self = *this;
    // Without a default group the object stands in as its own counterpart, so both sides of every
    // line read the same values and no null pointer is followed.
    const P& twin = m_pDefault ? static_cast<const P&>(*m_pDefault) : self;
    out += "Strings\n";
    for (const F& f : kFile) {
        const std::string_view name = f.name;
        // The Aaa chord layer has no line; the earlier boys' switch has one
        // after the choir lengths.
        if (name == "m_cChangeAaaChordLumoNo")
            continue;
        // The old switch is not in kFile, so the loop would never reach it. It is printed ahead of
        // row 131, the place it had in the 3.069 layout.
        if (name == "m_bChangeLegatoActive")
            RuleSmithFields::Dump(out, DumpLabel(kTransRangeVocal[0].name), self, twin, kTransRangeVocal[0]);
        RuleSmithFields::Dump(out, DumpLabel(name), self, twin, f);
    }
}
