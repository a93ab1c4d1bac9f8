// The Detail pages of the Timing sets that have a switch, for the parameter
// editor: the set's switch as the page's title flag and its parameters as
// rows. Four pages also show a member of the Common group. The labels are
// short texts of our own.

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithPageRows.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

namespace {

using G = CRuleSmithDataTiming;
using C = CRuleSmithDataCommon;
using R = CRuleSmithPageRow<G>;
// The column and the number after it place a row together, so E 0 and S 0 can stand on one page,
// but a pair must not occur twice there.
constexpr auto E = R::kExp;
constexpr auto S = R::kSrch;
// Used as limits where a shift may take any int value.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The larger limit comes before the smaller one, followed by the step: 10000 steps of 0.0001 make
// a rate of 1 at the top. The note value row gives exponents 3 to -3 on base 2.0, that is 8 down
// to 0.125.
const R kPage1[] = {R::Num(E, 0, "swing rate", 10000, 0, 0.0001, &G::m_dSwing1Rate),
                R::Pow(S, 0, "note value", 3, -3, 2.0, &G::m_dSwing1Time),
                R::OnOff(S, 1, "triplet", &G::m_cSwing1SwTri)};
// The velocity limits are symmetric because the value is added to the note's velocity, not put in
// its place.
const R kPage101[] = {R::Num(E, 0, "time shift", kIntMax, kIntMin, 1, &G::m_iChordTs),
                  R::Num(E, 1, "velocity", 24, -24, 1, &G::m_sChordVs)};
// The phrase row belongs to the Common group and is also on page 157, so a change made on either
// page shows on both.
const R kPage150[] = {R::Pow(S, 0, "unit", 3, -3, 2.0, &G::m_dGroovNoteDiv1),
                  R::OnOff(S, 1, "triplet", &G::m_cGroovNoteSwTri),
                  R::OnOff(S, 2, "0.5-1-0.5", &G::m_cGroovNoteSwSynco),
                  R::OnOff(S, 3, "syncopation", &G::m_cGroovNoteSwSynco2),
                  R::OnOff(S, 4, "short note", &G::m_cGroovNoteSwSht),
                  R::OnOff(S, 5, "phrase end", &G::m_cGroovNoteSwEnd),
                  R::Num(S, 6, "phrase", 1000, 0, 0.01, &C::m_dCommonMulPhs),
                  R::Num(E, 0, "duration %", 200, 1, 1, &G::m_wGroovNoteMul)};
// The row numbers have gaps: positions 1 to 6 take 0 to 5, and positions 7 to 12 take 10 to 15,
// after the loop start at 9. Both loop limits run from 1 to 12, matching the twelve positions, so
// adding a position means changing those limits as well.
const R kPage157[] = {R::OnOff(S, 2, "short note", &G::m_cGroovNote2SwSht),
                  R::OnOff(S, 3, "phrase end", &G::m_cGroovNote2SwEnd),
                  R::Num(S, 4, "unit", 1920, 20, 1, &G::m_dGroovNote2Div),
                  R::Num(S, 5, "phrase", 1000, 0, 0.01, &C::m_dCommonMulPhs),
                  R::Num(E, 0, "position 1", 20000, 1, 0.01, &G::m_dGroovNote2Dur01),
                  R::Num(E, 1, "position 2", 20000, 1, 0.01, &G::m_dGroovNote2Dur02),
                  R::Num(E, 2, "position 3", 20000, 1, 0.01, &G::m_dGroovNote2Dur03),
                  R::Num(E, 3, "position 4", 20000, 1, 0.01, &G::m_dGroovNote2Dur04),
                  R::Num(E, 4, "position 5", 20000, 1, 0.01, &G::m_dGroovNote2Dur05),
                  R::Num(E, 5, "position 6", 20000, 1, 0.01, &G::m_dGroovNote2Dur06),
                  R::Num(E, 9, "loop start", 12, 1, 1, &G::m_cGroovNote2LoopS),
                  R::Num(E, 10, "position 7", 20000, 1, 0.01, &G::m_dGroovNote2Dur07),
                  R::Num(E, 11, "position 8", 20000, 1, 0.01, &G::m_dGroovNote2Dur08),
                  R::Num(E, 12, "position 9", 20000, 1, 0.01, &G::m_dGroovNote2Dur09),
                  R::Num(E, 13, "position 10", 20000, 1, 0.01, &G::m_dGroovNote2Dur10),
                  R::Num(E, 14, "position 11", 20000, 1, 0.01, &G::m_dGroovNote2Dur11),
                  R::Num(E, 15, "position 12", 20000, 1, 0.01, &G::m_dGroovNote2Dur12),
                  R::Num(E, 17, "other positions", 20000, 1, 0.01, &G::m_dGroovNote2Mul3),
                  R::Num(E, 19, "loop end", 12, 1, 1, &G::m_cGroovNote2LoopE)};
// The range shows at most 32767: the member is read as a signed number.
const R kPage202[] = {R::Num(E, 0, "offset", 32767, -32768, 1, &G::m_sTimeRndOffset),
                  R::Num(E, 1, "range", 32767, 0, 1, &G::m_wTimeRndRnd)};
// The reference is one member, m_dCutGateTime, shown on pages 203, 204, 222 and 254. Changing it
// on one of them changes it for the other three, and its limits of 40 to 1920 should stay equal on
// all four.
const R kPage203[] = {R::Num(S, 0, "tolerance", 480, 0, 1, &G::m_ulCutGateDiv),
                  R::Num(S, 1, "reference", 1920, 40, 1, &G::m_dCutGateTime),
                  R::Num(E, 0, "ratio", 1000, 0, 0.01, &G::m_dCutGateRatio)};
// The ratio, minimum and maximum are members of this set, unlike the reference above them, and
// page 203 has a ratio of its own.
const R kPage204[] = {R::Num(S, 0, "reference", 1920, 40, 1, &G::m_dCutGateTime),
                  R::Num(E, 0, "ratio", 1000, 0, 0.01, &G::m_dCutGateAllRatio),
                  R::Num(E, 1, "minimum", 1000, 0, 0.01, &G::m_dCutGateAllMin),
                  R::Num(E, 2, "maximum", 1000, 0, 0.01, &G::m_dCutGateAllMax)};
// The harmony row reads and writes the Common group, while the duration belongs to this set.
const R kPage222[] = {R::Num(S, 0, "reference", 1920, 40, 1, &G::m_dCutGateTime),
                  R::Num(S, 1, "harmony", 1000, 0, 0.01, &C::m_dCommonDivHarmo),
                  R::Num(E, 0, "duration", 20000, 1, 0.01, &G::m_dCutGateHarmoDur)};
// The next velocity is a signed change, hence -127 to 127, while the same length row comes from
// the Common group.
const R kPage254[] = {R::Num(S, 0, "same length", 1000, 0, 0.01, &C::m_dCommonDivSame),
                  R::Num(S, 1, "reference", 1920, 40, 1, &G::m_dCutGateTime),
                  R::Num(S, 2, "tempo", 960, 20, 1, &G::m_wCutSameTempo),
                  R::Num(E, 0, "duration", 1000, 0, 0.01, &G::m_dCutSameRatio),
                  R::Num(E, 1, "next velocity", 127, -127, 1, &G::m_sCutSameVeloNext)};
// The lower limit of 1 keeps a lowest duration of 0 from being entered here.
const R kPage268[] = {R::Num(E, 0, "lowest duration", 480, 1, 1, &G::m_ulLimitDurDur)};
const R kPage432[] = {R::Num(E, 0, "time shift", kIntMax, kIntMin, 1, &G::m_iExecTimeSftTs),
                  R::OnOff(E, 1, "with duration", &G::m_bExecTimeSftDurSw),
                  R::OnOff(E, 19, "by hand", &G::m_bExecTimeSftHandFlg)};
// Three switches are followed by the value they go with: round at 3 and 4, cut at 6 and 7,
// absolute at 10 and 11. The round share runs from 1 to 100 in steps of 0.01, so 50 means 0.5.
const R kPage436[] = {R::Num(E, 0, "resolution", 1960, 60, 1, &G::m_iExecGateTimeSftGrpT),
                  R::OnOff(E, 1, "to next note", &G::m_bExecGateTimeSftTenuSw),
                  R::OnOff(E, 3, "round", &G::m_bExecGateTimeSftOffCutSw),
                  R::Num(E, 4, "round share", 100, 1, 0.01, &G::m_dExecGateTimeSftOffCutVal),
                  R::OnOff(E, 6, "cut", &G::m_bExecGateTimeSftCutSw),
                  R::Num(E, 7, "cut ticks", 1960, 60, 1, &G::m_iExecGateTimeSftCutVal),
                  R::OnOff(E, 10, "absolute", &G::m_bExecGateTimeSftAbsSw),
                  R::Num(E, 11, "absolute ticks", 1960, 60, 1, &G::m_iExecGateTimeSftAbsVal),
                  R::OnOff(E, 19, "by hand", &G::m_bExecGateTimeSftHandFlg)};

// Ties a set number to its switch, its two page names and its rows, so both directions of the
// transfer use the same description. The switch is a pointer to a member and is applied to the
// group being edited; the span does not own its rows, which therefore have to be static arrays.
struct Page {
    int setNo;
    BOOL G::*sw;
    const char* group;
    const char* name;
    std::span<const R> rows;
};
// A set listed here gets a page without further code. Set 271 has an empty row list, so its switch
// is all that is exchanged.
const Page kPages[] = {
    {1, &G::m_bSwing1, "Timing", "Swing", kPage1},
    {101, &G::m_bChord, "Timing", "ChordShift", kPage101},
    {150, &G::m_bGroovNote, "Duration", "GroovNote", kPage150},
    {157, &G::m_bGroovNote2, "Duration", "GroovNote2", kPage157},
    {202, &G::m_bTimeRnd, "Timing", "TimeRnd", kPage202},
    {203, &G::m_bCutGate, "Duration", "CutGate", kPage203},
    {204, &G::m_bCutGateAll, "Duration", "CutGateAll", kPage204},
    {222, &G::m_bCutGateHarmo, "Duration", "CutGateHarmo", kPage222},
    {254, &G::m_bCutSame, "Duration", "CutSame", kPage254},
    {268, &G::m_bLimitDur, "Timing", "LimitDur", kPage268},
    {271, &G::m_bTuneGateTime, "Tune", "GateTime", {}},
    {432, &G::m_bExecTimeSft, "Timing", "ExecTimeSft", kPage432},
    {436, &G::m_bExecGateTimeSft, "Timing", "ExecGateTimeSft", kPage436},
};

// Returns null for a set without a page, which both callers treat as nothing to do. If a number
// were listed twice, the first entry would win.
const Page* PageOf(int setNo)
{
    const auto it =
        std::find_if(std::begin(kPages), std::end(kPages), [setNo](const Page& p) { return p.setNo == setNo; });
    return it == std::end(kPages) ? nullptr : it;
}

} // namespace

// Fills the page from the members: names first, then the switch as title flag, then the rows.
// m_pCommon goes along because rows on pages 150, 157, 222 and 254 point into the Common group
// instead of this one.
void CRuleSmithDataTiming::PrmToPage(int setNo, CRuleSmithEditPage* page)
{
    const Page* p = PageOf(setNo);
    // An unknown set number or a null page ends the call quietly, with nothing changed.
    if (!p || !page)
        return;
    page->SetGroupName(p->group);
    page->SetSetName(p->name);
    if (setNo == 271)
        page->SetDescription("Tuning gate time");
    page->m_iTitleFlag = this->*(p->sw);
    RuleSmithPageRows::Fill<G>(p->rows, *this, m_pCommon, page);
}

// The reverse of PrmToPage, using the same table entry, so a row that is shown is also read back.
// Rows of the Common group are written through m_pCommon, which means that this call can change
// more than the Timing group.
void CRuleSmithDataTiming::PageToPrm(int setNo, CRuleSmithEditPage* page, int recalculate)
{
    const Page* p = PageOf(setNo);
    if (!p || !page)
        return;
    this->*(p->sw) = page->m_iTitleFlag;
    RuleSmithPageRows::Read<G>(p->rows, *this, m_pCommon, page);
    // Only the two GroovNote pages need this step. It has to come after Read, so that CalcQedPrm
    // works on the new values, and ResetQedPrm follows it when the caller asks for a
    // recalculation.
    if (setNo == 150 || setNo == 157) {
        CalcQedPrm();
        if (recalculate)
            ResetQedPrm();
    }
}
