#pragma once
// Stand-in for the Analysis group, which has no parameters and is never
// stored: it answers for its sets and writes its four subroutines empty.

#include "rulegen/groups/standin/RuleSmithStandIn.h"

class CRuleSmithDataAnalysis : public CRuleSmithStandIn {
public:
    CRuleSmithDataAnalysis() { CRuleSmithDataAnalysis::Init(); }

    void Init() override { CRuleSmithData::Init(); }
    int GenerateSet(int setNo) override { return 1; }
    int GenerateSub(int subNo) override;

    int MakeGetHarmoPre() { return WriteEmptySub(9, "GetHarmoPre"); }
    int MakeNoteTimeInterval() { return WriteEmptySub(10, "NoteTimeInterval"); }
    int MakeRestLength() { return WriteEmptySub(11, "RestLength"); }
    int MakeSubLumoVeloCurve() { return WriteEmptySub(24, "SubLumoVeloCurve"); }
};
