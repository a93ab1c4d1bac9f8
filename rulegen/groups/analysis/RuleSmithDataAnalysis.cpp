#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

int CRuleSmithDataAnalysis::GenerateSub(int subNo)
{
    switch (subNo) {
    case 9:
        return MakeGetHarmoPre() ? 0 : 1;
    case 10:
        return MakeNoteTimeInterval() ? 0 : 1;
    case 11:
        return MakeRestLength() ? 0 : 1;
    case 24:
        return MakeSubLumoVeloCurve() ? 0 : 1;
    default:
        return 1;
    }
}
