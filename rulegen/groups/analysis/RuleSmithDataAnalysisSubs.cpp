// The note-time subroutines, which compare the planned timing of two notes
// as their note-information registers hold it, and the harmony-list
// subroutine.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

// Builds the text of three subroutines, whose #in and #out lines fix the order of arguments and
// results that callers depend on. The two timing tests read registers rather than the notes, so
// changes planned by earlier sets count, and their strict less-than also reports 1 for a negative
// distance under a positive limit. The harmony subroutine instead returns a note list with its
// size.
int CRuleSmithDataAnalysis::MakeNoteTimeInterval()
{
    Begin(10, "NoteTimeInterval");
    Put("#sub:10");
    Put("; 1 when the second note's planned onset follows the first's by less than the limit");
    Put("#name:NoteTimeInterval");
    Put("#in1:_evnt1");
    Put("#in2:_evnt2");
    Put("#in3:_val1  ; limit in ticks");
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val2)");
    Put("#func2:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val3)");
    Put("#val4:_val3 - _val2");
    Put("#func3:CQuarnSrchValLess( _val4, _val1, &_val5)");
    Put("#out1:_val5");
    return 1;
}

int CRuleSmithDataAnalysis::MakeRestLength()
{
    Begin(11, "RestLength");
    Put("#sub:11");
    Put("; 1 when the silence from the first note's planned end to the second's onset is below the limit");
    Put("#name:RestLength");
    Put("#in1:_evnt1");
    Put("#in2:_evnt2");
    Put("#in3:_val1  ; limit in ticks");
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val2)");
    Put("#func2:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val3)");
    Put("#func3:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val4)");
    // The planned end is register 0 plus register 1: onset 480 and duration 400 end at 880, so a
    // second onset of 960 leaves 80, which is below a limit of 100.
    Put("#val5:_val4 - (_val2 + _val3)");
    Put("#func4:CQuarnSrchValLess( _val5, _val1, &_val6)");
    Put("#out1:_val6");
    return 1;
}

int CRuleSmithDataAnalysis::MakeGetHarmoPre()
{
    Begin(9, "GetHarmoPre");
    Put("#sub:9");
    Put("; the harmony notes that start with or after the note; the event array is kept");
    Put("#name:GetHarmoPre");
    Put("#in1:_evnt1");
    // The caller's event array is saved before the first clear, because the array is reused as
    // scratch space here; func8 puts it back at the end.
    Put("#func1:CQuarnSrchGetArrayEvntAry(&_ary2, &_val3)");
    Put("#func2:CQuarnSrchClrAllArrayEvnt()");
    Put("#func3:CQuarnSrchGetHarmo(_thisEvnt, &_ary3, &_val2)");
    Put("#func4:CQuarnSrchPutArrayEvntAry(_ary3, &_val6)");
    // The bound sits one tick before the onset so that harmony notes starting together with the
    // note survive the removal: for onset 480 it is 479.
    Put("#val4:_thisEvnt.Time - 1");
    Put("#func5:CQuarnSrchRmvArrayEvntType( 0, _val4, &_val5)");
    Put("#func6:CQuarnSrchGetArrayEvntAry(&_ary1, &_val1)");
    Put("#func10:CQuarnSrchGetChord(_thisEvnt, &_ary4, &_val8)");
    Put("#func9:CQuarnSrchClrExvArrayEvnt( _ary4, &_val9)");
    Put("#func7:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchPutArrayEvntAry(_ary2 ,&_val7)");
    Put("#out1:_ary1");
    Put("#out2:_val1");
    return 1;
}
