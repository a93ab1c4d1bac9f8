// The chord and harmony sets that the strum, cut and phrase sets, and sets of
// other groups, work from: set 127 splits the part into chords and marks
// each chord's first note with its size; set 162 records for every note the
// notes that sound with it. Both read only the Common group, and keep a
// constant of their own for a group that has none.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

using C = CRuleSmithDataCommon;

int CRuleSmithDataStroke::MakeCntChordNum()
{
    const double divChord = CommonOr(&C::m_dCommonDivChord, "m_dCommonDivChord", 0.04);
    const double divHarmo = CommonOr(&C::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.3);
    PutSet(127, "cntChordNum");
    PutName("cntChordNum");
    PutDir();
    Put(";");
    Put("; Only the first note of a chord (its head) gets the probability; the other notes");
    Put("; of the chord are taken along with it and not examined again.");
    Put(";");
    Put("#val10:_thisEvnt.Prob22");
    PutF("#val1:_val10 * %5.2lf", divChord);
    Put("; empty the event array");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("; put the chord that starts at this note into it");
    PutF("#func2:CQuarnSrchPutArrayEvntChord3( _thisEvnt, _val1, %5.2lf, _val10, &_val3)", divHarmo);
    Put("#func18:CQuarnSrchGetArrayEvntAry( &_ary1, &_val2)");
    Put("; record the chord as chord information on all its notes");
    Put("#func3:CQuarnSrchPutChordAry( _ary1, _ary1)");
    Put("; record the number of notes on the head");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 8, _val2)");
    Put("; record the head on all chord notes");
    Put("#func5:CQuarnSrchPutChordFirstAry( _ary1, _thisEvnt)");
    Put("; skip every note of the chord but the head");
    Put("#func6:CQuarnSrchSetSearchedAryThis( 1, _ary1)");
    Put("#prob:1");
    Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Chord\", _val3)");
    Put("#exp2:nSrch:CQuarnExpDebug_i2( _ary1, \"Chord\", _val2)");
    return 1;
}

int CRuleSmithDataStroke::MakeSearchHarmo()
{
    const double divHarmo = CommonOr(&C::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.2);
    PutSet(162, "SearchHarmo");
    Put(";");
    Put("; Searches the harmony of every note and records it in the chord information,");
    Put("; so that later sets take harmonies from there and run faster.");
    Put(";");
    PutName("SearchHarmo");
    PutDir();
    Put("#val10:_thisEvnt.Prob22");
    Put("; The margin follows the group time for notes long against it, and the note's own");
    Put("; length for notes much shorter: otherwise even short notes struck together as a");
    Put("; chord would not count as a harmony.");
    PutF("#val4:_val10 * %5.2lf", divHarmo);
    Put("#val5:(_thisEvnt.Dur / 2) - 1");
    Put("#func5:CQuarnSrchSelType( 0, 0, _val5, &_val6)");
    Put("#func6:CQuarnSrchSelType( 1, _val4, _val6, &_val1)");
    Put("; the harmony is recorded for each note separately");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func2:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val1, &_val2)");
    Put("#func3:CQuarnSrchGetArrayEvntAry( &_ary1, &_val3)");
    Put("#func4:CQuarnSrchPutHarmoAryAry( _ary1, _ary1)");
    Put("#prob:1");
    Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Harmo\", _val2)");
    Put("#exp2:nSrch:CQuarnExpDebug_i2( _ary1, \"Harmo\", _val3)");
    return 1;
}
