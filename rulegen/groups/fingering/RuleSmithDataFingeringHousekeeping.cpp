// The string register before, around and after the fingering: every note
// without a string first, the event array empty for the chord search, values
// past the sixth string held to it, the strings shown, re-counted for fewer
// strings or merged onto the first. And the swaps of each note's duration
// with the one saved in NoteInfo register 1, in pairs around the analysis.

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

// Every note gets the same value whatever it held before, so this has to run ahead of the sets
// that give out strings. 40 lies above the slots 0 to 5, which keeps a note that no later set
// reaches recognizable: set 408 reports it as an error and set 417 turns it into 5.
int CRuleSmithDataFingering::MakeInit_Gen()
{
    BeginSet(414, "Init_Gen", 1, "no note has a string yet (40)");
    Put("#prob:1");
    Put("#func1:CQuarnSrchPutGen( _thisEvnt, 40)");
    return 1;
}

int CRuleSmithDataFingering::MakeClr_ary()
{
    BeginSet(415, "Clr_ary", 0, "the event array empty before the harmony division points are searched");
    // _val1 is 1 when a note comes before this one, so the break lets only the first note of the
    // part through. Clearing at every note would throw away the notes that set 416 carries from
    // one note to the next.
    Put("#func2:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)");
    Put("#val2:1-_val1");
    Put("#func3:CQuarnSrchBreak(_val2)");
    Put("#prob:1");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    return 1;
}

int CRuleSmithDataFingering::MakeCheckFngGen()
{
    BeginSet(417, "checkFngGen", 0, "a string value above 5 becomes 5");
    Put("#func1:CQuarnSrchGetGen( _thisEvnt, &_val1)");
    Put("#func2:CQuarnSrchValMore( _val1, 5, &_val2)");
    Put("#func3:CQuarnSrchValLess( _val1, 0, &_val3)");
    // Values up to 5 stop here and stay as they are; a 6 or an untouched 40 goes on and is stored
    // as 5.
    Put("#func5:CQuarnSrchBreak( _val2)");
    Put("#func7:CQuarnSrchSelSw( _val2, _val1, 5, &_val5)");
    Put("#func8:CQuarnSrchPutGen( _thisEvnt, _val5)");
    Put("#prob:1");
    Put("#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Gen\", _val5)");
    return 1;
}

int CRuleSmithDataFingering::MakePrnFngGen()
{
    BeginSet(408, "prnFngGen", 0, "the string and fret of every note as debug records");
    Put("#val3:6");
    Put("#val4:_val3 - 1");
    Put("#func1:CQuarnSrchGetGen( _thisEvnt, &_val1)");
    Put("#func2:CQuarnSrchGetPos( _thisEvnt, &_val2)");
    // The flag and its complement _val6 guard the records, so a note shows either the error or its
    // string and fret.
    Put("#func3:CQuarnSrchValMore( _val1, _val4, &_val5)");
    Put("#prob:1");
    Put("#val6:1 - _val5");
    Put("#exp1:_val5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"**Error_Gen**\", _val1)");
    Put("#exp2:_val6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Gen\", _val1)");
    Put("#exp3:_val6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pos\", _val2)");
    return 1;
}

int CRuleSmithDataFingering::MakeSortGen()
{
    BeginSet(410, "SortGen", 0, "string values counted on the instrument's own strings");
    PutF("#val2:%d", GenNum());
    Put("#val3:6");
    Put("#func1:CQuarnSrchGetGen( _thisEvnt, &_val1)");
    // With four strings slot 5 becomes 3 and slot 2 becomes 0, while slot 1 gives -1 and is held
    // at 0. With six strings nothing shifts, and the probability 6 - n is 0.
    Put("#val4:_val1 - _val3 + _val2");
    Put("#func2:CQuarnSrchLim(_val4, 0, _val3, &_val5)");
    Put("#func3:CQuarnSrchPutGen( _thisEvnt, _val5)");
    Put("#prob:_val3 - _val2");
    return 1;
}

int CRuleSmithDataFingering::MakeMergeGen0()
{
    BeginSet(411, "MergeGen0", 0, "every note onto the first string");
    Put("#prob:1");
    Put("#func1:CQuarnSrchPutGen( _thisEvnt, 0)");
    return 1;
}

int CRuleSmithDataFingering::WriteSwapDur(int setNo, const char* name)
{
    BeginSet(setNo, name, 0, "the note's duration and NoteInfo register 1 change places");
    // A second swap restores both values, so the runs have to stay paired. The first one moves the
    // register into the duration, so register 1 must be filled before it.
    Put("#func1:CQuarnSrchNoteInfoSwapDur( _thisEvnt, 1, &_val1 )");
    Put("#prob:_val1");
    return 1;
}

int CRuleSmithDataFingering::MakeSwapNoteInfoDur1() { return WriteSwapDur(140, "SwapNoteInfoDur1"); }
int CRuleSmithDataFingering::MakeSwapNoteInfoDur2() { return WriteSwapDur(141, "SwapNoteInfoDur2"); }
int CRuleSmithDataFingering::MakeSwapNoteInfoDur3() { return WriteSwapDur(151, "SwapNoteInfoDur3"); }
int CRuleSmithDataFingering::MakeSwapNoteInfoDur4() { return WriteSwapDur(152, "SwapNoteInfoDur4"); }
