// Stress by group-time slot (the base note value that set 22 leaves on
// every note): two chosen strong slots of the measure, the slot on-beats
// and their syncopations, the slot off-beats; and subroutine 17, the top
// note of the next chord, which the grooving sets of other groups call.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

namespace {

// Strong slots are judged by the group-time analysis: the next-slot set,
// the syncopation target, the chord's slot and "not the first in its slot".
constexpr CRuleSmithDataVelocity::StrongSources kBySlot{65, 66, 67, 64};

} // namespace

int CRuleSmithDataVelocity::MakeStresGrpTime1()
{
    return WriteStrongStress(60, "StresGrpTime1", m_sOnStrs1Beat, m_sOnStrs1Val, kBySlot);
}

int CRuleSmithDataVelocity::MakeStresGrpTime2()
{
    return WriteStrongStress(61, "StresGrpTime2", m_sOnStrs2Beat, m_sOnStrs2Val, kBySlot);
}

// The on-beats of the slots (set 68) and their syncopations; the off-beats (set 71).
int CRuleSmithDataVelocity::MakeStresOnGrpTime() { return WriteOnStress(62, "StresOnGrpTime", 68, kBySlot); }

int CRuleSmithDataVelocity::MakeStresOffGrpTime() { return WriteOffBeatStress(63, "StresOffGrpTime", 71); }

// A subroutine keeps its data from one call to the next, and a search that
// finds nothing leaves its output as it was: every datum the answer is made
// of is written again on each call, so that a note without a next chord does
// not get the next chord of the note asked about before.
int CRuleSmithDataVelocity::MakeNextNoteTop()
{
    Begin(17, "NextNoteTop");
    Put("#sub:17");
    Put("#name:NextNoteTop");
    Put("; in: an event and the time within which notes sound with it");
    Put("; out: the top note of the next chord, and 1 when there is one");
    Put("#in1:_evnt1");
    Put("#in2:_val1");
    Put("#func1:CQuarnSrchWrkNonChord( _evnt1, _val1, &_evnt3)");
    Put("; a note of the event's own chord that starts a little later (a chord");
    Put("; spread in time) is no next note: the next note follows the chord's latest");
    Put("#func11:CQuarnSrchClrAllArrayEvnt()");
    Put("#func12:CQuarnSrchGetChord( _evnt1, &_ary1, &_val11)");
    Put("#func13:CQuarnSrchPutArrayEvntAry( _ary1, &_val12)");
    Put("#func14:CQuarnSrchSortArrayEvntType( 3, &_val13)");
    Put("#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    Put("#func16:CQuarnSrchOnTimeMore( _evnt3, _evnt4.Time, &_val14)");
    Put("#func17:CQuarnSrchIsEvnt( _evnt3, &_val15)");
    Put("#val16:_val15 * (1 - _val14)");
    Put("#func18:CQuarnSrchWrkNonChord( _evnt4, _val1, &_evnt5)");
    Put("#func19:CQuarnSrchSelEvntSw( _val16, _evnt3, _evnt5, &_evnt6)");
    Put("#func9:CQuarnSrchIsEvnt( _evnt6, &_val7)");
    Put("#func2:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchGetChord( _evnt6, &_ary2, &_val6)");
    Put("#func3:CQuarnSrchPutArrayEvntAry( _ary2, &_val3)");
    Put("; without a next note the chord array still holds an earlier call's chord");
    Put("#func10:CQuarnSrchRmvArrayEvntType( 10, _val7, &_val8)");
    Put("; from the next note on, the highest first");
    Put("#func4:CQuarnSrchRmvArrayEvntType( 0, _evnt6.Time, &_val4)");
    Put("#func5:CQuarnSrchSortArrayEvntType( 1, &_val5)");
    Put("#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func7:CQuarnSrchIsEvnt( _evnt2, &_val2)");
    Put("#out1:_evnt2");
    Put("#out2:_val2");
    return 1;
}
