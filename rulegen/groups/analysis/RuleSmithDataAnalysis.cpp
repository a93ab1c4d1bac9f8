/*
 * Maps set and subroutine numbers to the generators that write their text, and holds helpers for
 * those generators. GenerateSet and GenerateSub each search a table of their own and turn the
 * generator's answer into a status. Head opens a set's text, and doubles pass through Common or
 * Finite before they are formatted. Common reads the group handed over by SetCommon, so that call
 * has to come first.
 */
#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleTextNotice.h"

#include <algorithm>

namespace {

using Make = int (CRuleSmithDataAnalysis::*)();
using A = CRuleSmithDataAnalysis;

struct SetEntry {
    int no;
    Make make;
};

// The sets this group writes. Number 25 belongs to the Strings group, so the
// set 25 generator here is reached by nothing; number 34 always gives the
// onset-interval set.
constexpr SetEntry kSets[] = {
    {19, &A::MakeRestLengthMulChordFirst},
    {20, &A::Make17halfNote1},
    {21, &A::MakeSyncoOnBeatChordFirst},
    {22, &A::MakeGetGrpTime},
    {23, &A::MakeNotFirstInBeatChordFirst},
    {24, &A::MakeIsSameTime},
    {26, &A::MakeNotFirstInSecoHalfBeatChordFirst},
    {27, &A::MakeIsNextBeatChordFirst},
    {28, &A::MakeOnBeatChordFirst},
    {29, &A::MakeOffBeatChordFirst},
    {30, &A::MakeWhichBeatChordFirst},
    {31, &A::MakeSecondHalfBeat},
    {32, &A::MakePreIsStresTick},
    {34, &A::MakeNoteIntervalChordFirst},
    {35, &A::MakeGapLengthChordFirst},
    {36, &A::MakeRestLengthChordFirst},
    {38, &A::MakeNotFastChordFirst},
    {55, &A::MakeJustGrpTimeChordFirst},
    {56, &A::MakeOn2qtrGrpTimeChordFirst},
    {57, &A::MakeOn3qtrGrpTimeChordFirst},
    {58, &A::MakeOn4qtrGrpTimeChordFirst},
    {64, &A::MakeNotFirstInGrpTimeChordFirst},
    {65, &A::MakeIsNextGrpTimeChordFirst},
    {66, &A::MakeSyncoGrpTimeChordFirst},
    {67, &A::MakeWhichGrpTimeChordFirst},
    {68, &A::MakeOnGrpTimeChordFirst},
    {69, &A::MakeSecondHalfGrpTime},
    {70, &A::MakeNotFirstInSecoHalfGrpTimeChordFirst},
    {71, &A::MakeOffGrpTimeChordFirst},
    {72, &A::MakeGetTimeInMeasChordFirst},
    {73, &A::MakeNextIsSameGrpTimeChordFirst},
    {74, &A::MakeNotFirstInHalfGrpTimeChordFirst},
    {75, &A::MakeIsNextHalfGrpTimeChordFirst},
    {76, &A::MakeSyncoHalfGrpTimeChordFirst},
    {77, &A::MakeWhichHalfGrpTimeChordFirst},
    {78, &A::MakeOnHalfGrpTimeChordFirst},
    {79, &A::MakeNextIsSameHalfGrpTimeChordFirst},
    {98, &A::MakeOnTimeAve},
    {113, &A::MakeInit_global},
    {114, &A::MakeInit_NoteInfo},
    {119, &A::MakeInitNoteInfoAftFng},
    {121, &A::MakeInit_cc},
    {126, &A::MakeSet_NoteInfoToWrkEvnt},
    {139, &A::MakeSet_NoteInfoToTime},
    {166, &A::MakeThisIsHarmoTop},
    {167, &A::MakeThisIsHarmoBtm},
    {168, &A::MakeIsHarmoTop},
    {169, &A::MakeIsHarmoBtm},
    {170, &A::MakeIsChordTop},
    {171, &A::MakeThisIsMeloTop},
    {175, &A::MakeThisIsHarmoTopMono},
    {176, &A::MakeThisIsHarmoBtmMono},
    {201, &A::MakeIsHarmony},
    {282, &A::MakeTuneNormal},
    {283, &A::MakeTuneLMute},
    {284, &A::MakeTuneRMute},
    {285, &A::MakeTuneHammer},
    {286, &A::MakeTunePull},
    {287, &A::MakeTuneSlide},
    {288, &A::MakeTuneHC},
    {289, &A::MakeTuneCho},
    {290, &A::MakeTuneVib},
    {291, &A::MakeTuneOpen},
    {292, &A::MakeTuneLMS},
    {293, &A::MakeTuneEx},
    {294, &A::MakeLumoCombiGate},
    {307, &A::MakeLumoTuneShooPopVocal},
    {445, &A::MakeExecLumo},
    {451, &A::MakeEvaLumo},
};

// Subroutines are numbered apart from sets: 24 is MakeSubLumoVeloCurve here but MakeIsSameTime in
// kSets, so the two tables cannot be merged.
constexpr SetEntry kSubs[] = {
    {9, &A::MakeGetHarmoPre},
    {10, &A::MakeNoteTimeInterval},
    {11, &A::MakeRestLength},
    {24, &A::MakeSubLumoVeloCurve},
};

// Searches from the front, so the rows need no order, but if a number stood twice only its first
// row would be reached. The array is taken by reference so that its length N comes from the table
// itself and a new row needs no count changed.
template <size_t N>
int Dispatch(A& group, const SetEntry (&table)[N], int no)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [no](const SetEntry& e) { return e.no == no; });
    // No generator runs for an unknown number: 33 is not in kSets, so GenerateSet(33) ends here
    // with 1.
    if (it == std::end(table))
        return 1;
    // Generators answer nonzero for written while callers expect 0 for success, so the answer is
    // turned round: 1 becomes 0, and 0 becomes 1.
    return (group.*(it->make))() ? 0 : 1;
}

} // namespace

int CRuleSmithDataAnalysis::GenerateSet(int setNo) { return Dispatch(*this, kSets, setNo); }

int CRuleSmithDataAnalysis::GenerateSub(int subNo) { return Dispatch(*this, kSubs, subNo); }

void CRuleSmithDataAnalysis::Head(int no, const char* setName, const char* comment, int dir, const char* textName)
{
    Begin(no, setName);
    PutF("#set:%d", no);
    PutF("; %s", comment);
    // A textName changes only this line; Begin above still gets setName. Only null falls back to
    // setName, so an empty string would give a bare "#name:".
    PutF("#name:%s", textName ? textName : setName);
    // Zero is a real value and still writes "#dir:0".
    if (dir >= 0)
        PutF("#dir:%d", dir);
}

// The pointer to member lets one helper read any double of the Common group; m_pCommon must not be
// null here.
double CRuleSmithDataAnalysis::Common(double CRuleSmithDataCommon::*member, const char* name) const
{
    return Finite(m_pCommon->*member, name);
}

double CRuleSmithDataAnalysis::Finite(double v, const char* name)
{
    return FiniteRuleValue(v, name, "CRuleSmithDataAnalysis");
}

void CRuleSmithDataAnalysis::Notice(const std::string& content, const char* func)
{
    PostRuleTextNotice(content, "CRuleSmithDataAnalysis", func);
}
