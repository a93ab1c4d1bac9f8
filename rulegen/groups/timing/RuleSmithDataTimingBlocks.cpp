// The packed parameter blocks of the Timing sets that have a switch, for the
// parameter editor: each set's members in a fixed order, in their widths.

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleSmithBlockFields.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

using G = CRuleSmithDataTiming;
using F = CRuleSmithBlockField<G>;

// The order of the entries is the block's layout, so moving one changes how existing blocks are
// read. The switch comes first, here and in the tables below.
const F k1[] = {F::Bool(&G::m_bSwing1), F::Double(&G::m_dSwing1Rate), F::Double(&G::m_dSwing1Time),
                F::Char(&G::m_cSwing1SwTri)};
const F k101[] = {F::Bool(&G::m_bChord), F::ULong(&G::m_ulChordDiv), F::Int(&G::m_iChordTs), F::Short(&G::m_sChordVs)};
// The divisor is the Double entry; the tick-based divisor of old layouts has no place in the
// block.
const F k150[] = {F::Bool(&G::m_bGroovNote),         F::Word(&G::m_wGroovNoteMul),     F::ULong(&G::m_ulGroovNoteGap),
                  F::Char(&G::m_cGroovNoteSwSynco),  F::ULong(&G::m_ulGroovNoteDiv2),  F::Word(&G::m_wGroovNoteRest),
                  F::Word(&G::m_wGroovNotePhs),      F::Double(&G::m_dGroovNoteDiv1),  F::Char(&G::m_cGroovNoteSwSht),
                  F::Char(&G::m_cGroovNoteSwSynco2), F::Char(&G::m_cGroovNoteSwEnd),   F::Char(&G::m_cGroovNoteSwTri)};
// The twelve position factors are listed one by one in the order of kGroovNote2Durs, so the two
// lists have to be kept in step.
const F k157[] = {
    F::Bool(&G::m_bGroovNote2),        F::Char(&G::m_cGroovNote2SwSynco3), F::Char(&G::m_cGroovNote2Sw1stEvnt),
    F::Char(&G::m_cGroovNote2SwSht),   F::Char(&G::m_cGroovNote2SwEnd),    F::Double(&G::m_dGroovNote2Mul3),
    F::Double(&G::m_dGroovNote2Div),   F::Double(&G::m_dGroovNote2Mul4),   F::Double(&G::m_dGroovNote2Mul5),
    F::Char(&G::m_cGroovNote2LoopS),   F::Char(&G::m_cGroovNote2LoopE),    F::Double(&G::m_dGroovNote2Dur01),
    F::Double(&G::m_dGroovNote2Dur02), F::Double(&G::m_dGroovNote2Dur03),  F::Double(&G::m_dGroovNote2Dur04),
    F::Double(&G::m_dGroovNote2Dur05), F::Double(&G::m_dGroovNote2Dur06),  F::Double(&G::m_dGroovNote2Dur07),
    F::Double(&G::m_dGroovNote2Dur08), F::Double(&G::m_dGroovNote2Dur09),  F::Double(&G::m_dGroovNote2Dur10),
    F::Double(&G::m_dGroovNote2Dur11), F::Double(&G::m_dGroovNote2Dur12),
};
// The range is passed as a signed Short, matching the member's type despite its prefix.
const F k202[] = {F::Bool(&G::m_bTimeRnd), F::Short(&G::m_sTimeRndOffset), F::Short(&G::m_wTimeRndRnd)};
const F k203[] = {F::Bool(&G::m_bCutGate), F::ULong(&G::m_ulCutGateDiv), F::Double(&G::m_dCutGateRatio),
                  F::Double(&G::m_dCutGateTime)};
const F k204[] = {F::Bool(&G::m_bCutGateAll), F::Double(&G::m_dCutGateAllRatio), F::Double(&G::m_dCutGateAllMax),
                  F::Double(&G::m_dCutGateAllMin)};
const F k222[] = {F::Bool(&G::m_bCutGateHarmo), F::Double(&G::m_dCutGateHarmoDur)};
const F k254[] = {F::Bool(&G::m_bCutSame), F::ULong(&G::m_ulCutSameDiv1), F::Short(&G::m_sCutSameVeloNext),
                  F::Word(&G::m_wCutSameTempo), F::Double(&G::m_dCutSameRatio)};
const F k268[] = {F::Bool(&G::m_bLimitDur), F::ULong(&G::m_ulLimitDurDur)};
// This set has no parameters, so its block carries the switch alone.
const F k271[] = {F::Bool(&G::m_bTuneGateTime)};
// The hand flag travels with the block, so reading one back replaces what SetSetVal stored.
const F k432[] = {F::Bool(&G::m_bExecTimeSft), F::Int(&G::m_iExecTimeSftTs), F::Bool(&G::m_bExecTimeSftHandFlg),
                  F::Bool(&G::m_bExecTimeSftDurSw)};
// The rounding switch of 436 is not in its block.
const F k436[] = {F::Bool(&G::m_bExecGateTimeSft),          F::Int(&G::m_iExecGateTimeSftGrpT),
                  F::Bool(&G::m_bExecGateTimeSftTenuSw),     F::Double(&G::m_dExecGateTimeSftOffCutVal),
                  F::Bool(&G::m_bExecGateTimeSftCutSw),      F::Int(&G::m_iExecGateTimeSftCutVal),
                  F::Bool(&G::m_bExecGateTimeSftAbsSw),      F::Int(&G::m_iExecGateTimeSftAbsVal),
                  F::Bool(&G::m_bExecGateTimeSftHandFlg)};

// The span only refers to one of the static arrays above and takes its length from it, so a field
// added to an array is picked up without a count to update.
struct Block {
    int setNo;
    std::span<const F> fields;
};
// Sets 156, 218, 219 and 308 have no row because they have no switch; the three block methods
// answer 1 for them.
const Block kBlocks[] = {{1, k1},     {101, k101}, {150, k150}, {157, k157}, {202, k202}, {203, k203}, {204, k204},
                         {222, k222}, {254, k254}, {268, k268}, {271, k271}, {432, k432}, {436, k436}};

// Null for a number without a block, which each caller has to test before using the fields.
const Block* BlockOf(int setNo)
{
    const auto it =
        std::find_if(std::begin(kBlocks), std::end(kBlocks), [setNo](const Block& b) { return b.setNo == setNo; });
    return it == std::end(kBlocks) ? nullptr : it;
}

} // namespace

int CRuleSmithDataTiming::PutPrmBlock(int setNo, int len, BYTE** block)
{
    const Block* b = BlockOf(setNo);
    return b ? RuleSmithBlockFields::Put(*this, b->fields, len, block) : 1;
}

// The switch and parameters are written straight into the members, bypassing SetSetOn. The
// quick-edit checks and values are not among the fields, so after sets 1, 150 or 157 they follow
// only once UpdateQed runs.
int CRuleSmithDataTiming::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    const Block* b = BlockOf(setNo);
    return b ? RuleSmithBlockFields::Get(*this, b->fields, len, block) : 1;
}

// The size comes from the same field table that Put and Get receive, so the three agree on the
// layout.
int CRuleSmithDataTiming::GetPrmBlockSize(int setNo, int* size)
{
    const Block* b = BlockOf(setNo);
    // On failure the caller's size is left untouched, so the result has to be checked before it is
    // used.
    if (!b || !size)
        return 1;
    *size = RuleSmithBlockFields::Size(b->fields);
    return 0;
}
