// The generators of the Stroke sets whose rule texts are not written yet:
// each answers 0 (nothing written) and leaves the group's text, so the set
// adds nothing for them. A set's generator moves to the source of its
// family once its text is written.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

int CRuleSmithDataStroke::MakeGroovSlapBass() { return 0; }
int CRuleSmithDataStroke::MakeBassFngrDmpAtck() { return 0; }
