/*
 * Routes a set or subroutine number to the member function that writes its text, and a set number
 * to the on switch behind it. GenerateSet and GenerateSub search separate tables, since 25 names a
 * different generator in each, and share Dispatch for the call. The switches have a table of their
 * own that covers fewer numbers: set 9 can be generated, yet IsSetOn answers 0 for it. Dispatch
 * does not look at the switches. Reset and copy treat the parameter struct as one value, so a new
 * parameter needs no line here.
 */
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include "rulegen/groups/RuleSmithParamSet.h"

#include <algorithm>

namespace {

using G = CRuleSmithDataStrings;
using P = CRuleSmithStringsPrm;
using Make = int (G::*)();

struct Entry {
    int no;
    Make make;
};

// The sets the group writes.
constexpr Entry kSets[] = {
    {9, &G::MakeEvaNoteWrap},
    {10, &G::MakeChangeAaaChord},
    {18, &G::MakeTuneGateTimeChoir},
    {25, &G::MakeNoteWrap},
    {39, &G::MakeChangeSpicato_f_InChord},
    {52, &G::MakeChangeSpicato_ff_InChord},
    {54, &G::MakeChangeGlissDownInChord},
    {107, &G::MakeStrVeloChordNum},
    {137, &G::MakeEvaPhraseStart6},
    {163, &G::MakeChange_f},
    {177, &G::MakeShiftSpic_ff},
    {178, &G::MakeShiftSpic_f},
    {179, &G::MakeShift_f},
    {190, &G::MakeStrTimeShift1},
    {191, &G::MakeStrTimeShift2},
    {192, &G::MakeStrTimeShift3},
    {193, &G::MakeEvaPhraseStart1},
    {194, &G::MakeEvaPhraseStart2},
    {195, &G::MakeEvaPhraseStart3},
    {196, &G::MakeEvaPhraseStart4},
    {197, &G::MakeEvaPhraseStart5},
    {198, &G::MakePhraseStart},
    {199, &G::MakeChange_p_mf_f},
    {296, &G::MakeUpperKeyC6},
    {297, &G::MakeUpperKeyC6Start},
    {298, &G::MakeUpperKeyC6End},
    {299, &G::MakeCheckRangeUpperKeyC6},
    {300, &G::MakeTransRangeVocal},
    {301, &G::MakeChangeLegatoActive},
    {302, &G::MakeAssgnCycleOrderChord},
    {303, &G::MakeChangeSyllableCyclePopVocal},
    {304, &G::MakeChangeVibLong},
    {305, &G::MakeChange_p_f_PopVocal},
    {306, &G::MakeBreathNoiseVocal},
    {452, &G::MakeEvaSpicato},
    {453, &G::MakeSpicatoSearched},
    {454, &G::MakeChangeGlissDown},
    {455, &G::MakeChangeSpicato_ff},
    {456, &G::MakeChangeSpicato_f},
    {457, &G::MakeChangeTremoloPg},
    {458, &G::MakeChangeTremolo2},
    {496, &G::MakeEvaPhraseStartCC11},
    {497, &G::MakeEvaTril},
    {498, &G::MakeEvaActivePhraseStart},
    {499, &G::MakeEvaActivePhrase},
};

constexpr Entry kSubs[] = {
    {12, &G::MakeGetTimeShiftLib},    {13, &G::MakeGetTimeShiftPrm1},     {14, &G::MakeGetTimeShiftPrm2},
    {15, &G::MakeGetTimeShiftPrm3},   {25, &G::MakeSubChangeGlissDown},   {26, &G::MakeSubChangeSpicato_ff},
    {27, &G::MakeSubChangeSpicato_f}, {28, &G::MakeGetChoirDurInfo},      {29, &G::MakeGetChoirShiftInfo},
};

// The generators answer 1 for written while the callers expect 0, so the answer is flipped:
// GenerateSet(9) returns 0 when MakeEvaNoteWrap answers 1. An unlisted number such as 11 returns
// 1, the same as a generator that answered 0, so a caller cannot tell the two apart.
template <size_t N>
int Dispatch(G& group, const Entry (&table)[N], int no)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [no](const Entry& e) { return e.no == no; });
    if (it == std::end(table))
        return 1;
    return (group.*(it->make))() ? 0 : 1;
}

// Numbers in one row share one switch.
constexpr CRuleSmithSwitch<P> kSwitches[] = {
    {10, &P::m_bChangeAaaChord},
    {18, &P::m_bTuneGateTimeChoir},
    {25, &P::m_bNoteWrap},
    {107, &P::m_bStrVeloChordNum},
    {179, &P::m_bShift_f},
    {190, &P::m_bStrTimeShift},
    {191, &P::m_bStrTimeShift},
    {192, &P::m_bStrTimeShift},
    {199, &P::m_bChange_p_mf_f},
    {296, &P::m_bUpperKeyC6},
    {297, &P::m_bUpperKeyC6},
    {298, &P::m_bUpperKeyC6},
    {299, &P::m_bUpperKeyC6},
    {301, &P::m_bChangeLegatoActive},
    {303, &P::m_bChangeSyllableCyclePopVocal},
    {304, &P::m_bChangeVibLong},
    {305, &P::m_bChange_p_f_PopVocal},
    {306, &P::m_bBreathNoiseVocal},
    {454, &P::m_bChangeGlissDown},
    {455, &P::m_bChangeSpicato_ff},
    {456, &P::m_bChangeSpicato_f},
    {457, &P::m_bChangeTremoloPg},
    {458, &P::m_bChangeTremolo2},
};

} // namespace

void CRuleSmithDataStrings::Init()
{
    CRuleSmithData::Init();
    // Replaces just the parameter base with a freshly built struct, so the defaults come from the
    // member initialisers in the header. SetCommon relies on this: it stores m_pCommon before the
    // reset.
    static_cast<CRuleSmithStringsPrm&>(*this) = CRuleSmithStringsPrm{};
}

CRuleSmithDataStrings& CRuleSmithDataStrings::operator=(const CRuleSmithDataStrings& other)
{
    // Needs no test for self-assignment, as the struct holds nothing but plain values and arrays.
    static_cast<CRuleSmithStringsPrm&>(*this) = other;
    return *this;
}

BOOL CRuleSmithDataStrings::IsSetOn(int setNo)
{
    const BOOL* on = RuleSmithFields::SwitchOf<P>(*this, kSwitches, setNo);
    return on ? *on : 0;
}

// Acts on the shared member, so switching 191 off also switches off 190 and 192.
void CRuleSmithDataStrings::SetSetOn(int setNo, BOOL on)
{
    if (BOOL* sw = RuleSmithFields::SwitchOf<P>(*this, kSwitches, setNo))
        *sw = on;
}

int CRuleSmithDataStrings::GenerateSet(int setNo) { return Dispatch(*this, kSets, setNo); }

int CRuleSmithDataStrings::GenerateSub(int subNo) { return Dispatch(*this, kSubs, subNo); }

int CRuleSmithDataStrings::Category() const
{
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    return owner ? owner->m_iCategory : 2;
}
