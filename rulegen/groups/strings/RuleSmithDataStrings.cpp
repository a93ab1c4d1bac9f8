#include "rulegen/groups/strings/RuleSmithDataStrings.h"

namespace {

using G = CRuleSmithDataStrings;
// Numbers in one row of the group share one switch (190 to 192, 296 to 299).
const CStandInSwitch<G> kSwitches[] = {
    {10, &G::m_bChangeAaaChord},
    {18, &G::m_bTuneGateTimeChoir},
    {25, &G::m_bNoteWrap},
    {107, &G::m_bStrVeloChordNum},
    {179, &G::m_bShift_f},
    {190, &G::m_bStrTimeShift},
    {191, &G::m_bStrTimeShift},
    {192, &G::m_bStrTimeShift},
    {199, &G::m_bChange_p_mf_f},
    {296, &G::m_bUpperKeyC6},
    {297, &G::m_bUpperKeyC6},
    {298, &G::m_bUpperKeyC6},
    {299, &G::m_bUpperKeyC6},
    {301, &G::m_bChangeLegatoActive},
    {303, &G::m_bChangeSyllableCyclePopVocal},
    {304, &G::m_bChangeVibLong},
    {305, &G::m_bChange_p_f_PopVocal},
    {306, &G::m_bBreathNoiseVocal},
    {454, &G::m_bChangeGlissDown},
    {455, &G::m_bChangeSpicato_ff},
    {456, &G::m_bChangeSpicato_f},
    {457, &G::m_bChangeTremoloPg},
    {458, &G::m_bChangeTremolo2},
};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }

void CRuleSmithDataStrings::Init()
{
    CRuleSmithData::Init();
    for (const auto& s : kSwitches)
        this->*s.member = 1;
    m_bEvaPhraseStartCC11 = 0;
    m_cChoirDefaultLumoNo = 0;
    m_bChangeGlissDownInChordSw = 0;
    m_bChangeSpicatoActiveDetache = 0;
    m_bChangeSpicatoEvaTril = 0;
}

int CRuleSmithDataStrings::GenerateSub(int subNo)
{
    int (CRuleSmithDataStrings::*make)() = nullptr;
    switch (subNo) {
    case 12: make = &G::MakeGetTimeShiftLib; break;
    case 13: make = &G::MakeGetTimeShiftPrm1; break;
    case 14: make = &G::MakeGetTimeShiftPrm2; break;
    case 15: make = &G::MakeGetTimeShiftPrm3; break;
    case 25: make = &G::MakeSubChangeGlissDown; break;
    case 26: make = &G::MakeSubChangeSpicato_ff; break;
    case 27: make = &G::MakeSubChangeSpicato_f; break;
    case 28: make = &G::MakeGetChoirDurInfo; break;
    case 29: make = &G::MakeGetChoirShiftInfo; break;
    default: return 1;
    }
    return (this->*make)() ? 0 : 1;
}
