// Subroutine 17, the top note of the next chord, which the grooving sets of
// other groups call.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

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
    Put("#func2:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchGetChord( _evnt3, &_ary2, &_val6)");
    Put("#func3:CQuarnSrchPutArrayEvntAry( _ary2, &_val3)");
    Put("; from the next note on, the highest first");
    Put("#func4:CQuarnSrchRmvArrayEvntType( 0, _evnt3.Time, &_val4)");
    Put("#func5:CQuarnSrchSortArrayEvntType( 1, &_val5)");
    Put("#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func7:CQuarnSrchIsEvnt( _evnt2, &_val2)");
    Put("#out1:_evnt2");
    Put("#out2:_val2");
    return 1;
}
