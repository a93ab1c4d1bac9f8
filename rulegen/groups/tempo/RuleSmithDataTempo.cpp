#include "rulegen/groups/tempo/RuleSmithDataTempo.h"

#include "rulegen/groups/RuleSmithParamSet.h"

void CRuleSmithDataTempo::SetItemOwner(CRuleSmithParamSet* set) { OwnGroupAndItems(set); }
