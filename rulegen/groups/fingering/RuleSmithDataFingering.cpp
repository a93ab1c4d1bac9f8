#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

namespace {

using G = CRuleSmithDataFingering;
const CStandInSwitch<G> kSwitches[] = {
    {402, &G::m_bFngrMono1}, {405, &G::m_bFngrChord1}, {411, &G::m_bFngrMergGen0}};
const int kAllSetOnOrder[] = {402, 405, 411};

} // namespace

std::span<const CStandInSwitch<G>> G::Switches() { return kSwitches; }
std::span<const int> G::AllSetOnOrder() { return kAllSetOnOrder; }

int CRuleSmithDataFingering::GenerateSub(int subNo)
{
    int (CRuleSmithDataFingering::*make)() = nullptr;
    switch (subNo) {
    case 1: make = &G::MakeAbleHigherGen; break;
    case 2: make = &G::MakeWhichPos; break;
    case 3: make = &G::MakeConvGenInfo; break;
    case 4: make = &G::MakeRewritableGenInfo; break;
    case 5: make = &G::MakeAbleHigherGen2; break;
    case 6: make = &G::MakeComparePos; break;
    case 7: make = &G::MakeWhichPos2; break;
    case 8: make = &G::MakeSetOpenGen; break;
    case 18: make = &G::MakeNextSameGenNote; break;
    default: return 1;
    }
    return (this->*make)() ? 0 : 1;
}
