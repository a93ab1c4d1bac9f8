// Strings after the fingering: three-note figures that the string-bend sets
// play move one note to the next lower string, and the strings of the notes
// that survive the Stroke group's thinning are told for its stretch set.
//
// w1, w2, w3 are the notes of a figure in the order of the part; every
// failing test stops the set.

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include <string>

// The neighbours _evnt1 and _evnt2 of the note in the direction given, the
// note and its neighbour close to the notes after them, and the neighbour on
// the note's key (NoteInfo register 2, _val1).
void CRuleSmithDataFingering::PutFigureStart(const char* move)
{
    // The text written here takes _evnt1, _evnt2, _val1, _val2, _val15, _val18 to _val20, func1 to
    // func3 and func23 to func26. The calling sets number their own lines around these, and a new
    // line in either place must not reuse one of them.
    PutF("#evnt1:_thisEvnt.%s", move);
    PutF("#evnt2:_evnt1.%s", move);
    Put("#val15:_thisEvnt.Prob35");
    Put("#func23:CQuarnSrchBreak( _val15)");
    Put("#val18:_evnt1.Prob35");
    Put("#func24:CQuarnSrchBreak( _val18)");
    Put("#val19:_thisEvnt.Prob34");
    Put("#func25:CQuarnSrchBreak( _val19)");
    Put("#val20:_evnt1.Prob34");
    Put("#func26:CQuarnSrchBreak( _val20)");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val1)");
    // The compare value 0 asks for exactly the same key, not a near one. _val1 stays the reference
    // for the caller's test of _evnt2.
    Put("#func2:CQuarnSrchNoteInfoValCmp( _evnt1, 2, _val1, 0, &_val2)");
    Put("#func3:CQuarnSrchBreak( _val2)");
}

// Here the note itself is w1, _evnt1 is w2 and _evnt2 is w3. The start has already made w1 and w2
// equal in key, so only w3 needs an interval test.
int CRuleSmithDataFingering::MakeFngrChoLick1()
{
    BeginSet(420, "FngrChoLick1", 0,
             "a repeated note and one up to two semitones above, all on one of the first three strings: the "
             "first note one string lower");
    PutFigureStart("WrkNext");
    Put("#func4:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val1, &_val3)");
    Put("#func5:CQuarnSrchBreak( _val3)");
    // Both comparisons are strict, so the bound is 3 for a reach of two semitones: from key 60, 61
    // and 62 pass, while 60 and 63 stop the set.
    Put("#val4:_val1 + 3");
    Put("#func6:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val4, &_val5)");
    Put("#func7:CQuarnSrchBreak( _val5)");
    // Both notes of the repeated key must be fretted; fret 0, the open string, fails the test.
    Put("#func8:CQuarnSrchGetPos( _thisEvnt, &_val6)");
    Put("#func9:CQuarnSrchValMore( _val6, 0, &_val7)");
    Put("#func10:CQuarnSrchBreak( _val7)");
    Put("#func11:CQuarnSrchGetPos( _evnt1, &_val8)");
    Put("#func12:CQuarnSrchValMore( _val8, 0, &_val9)");
    Put("#func13:CQuarnSrchBreak( _val9)");
    Put("#func14:CQuarnSrchGetGen( _thisEvnt, &_val10)");
    Put("#func15:CQuarnSrchGetGen( _evnt2, &_val11)");
    // The strings of w1 and w3 are compared, that of w2 is not read. The limit below 3 lets
    // strings 0 to 2 through, so the raised value is at most 3.
    Put("#func16:CQuarnSrchValCmp( _val10, _val11, 0, &_val12)");
    Put("#func17:CQuarnSrchBreak( _val12)");
    Put("#func18:CQuarnSrchValLess( _val10, 3, &_val13)");
    Put("#func19:CQuarnSrchBreak( _val13)");
    Put("#prob:1");
    Put("#val14:_val10 + 1");
    // Only the string register is written here; the set stores no new fret for the moved note.
    Put("#func20:CQuarnSrchPutGen( _thisEvnt, _val14)");
    Put("#func21:CQuarnSrchSetSearchedThis( 1, _evnt1)");
    Put("#func22:CQuarnSrchSetSearchedThis( 1, _evnt2)");
    Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"FngChoLick1\", _val14)");
    return 1;
}

// The mirror of set 420: w3 lies below the repeated key, and the note that moves is w2 instead of
// w1.
int CRuleSmithDataFingering::MakeFngrChoLick3()
{
    BeginSet(421, "FngrChoLick3", 0,
             "a repeated note and one up to two semitones below at the same fret on a lower string: the second "
             "note one string lower");
    PutFigureStart("WrkNext");
    Put("#func4:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val1, &_val3)");
    Put("#func5:CQuarnSrchBreak( _val3)");
    // Strict again, now downward: from key 60, 59 and 58 pass and 57 stops the set.
    Put("#val4:_val1 - 3");
    Put("#func6:CQuarnSrchNoteInfoValMore( _evnt2, 2, _val4, &_val5)");
    Put("#func7:CQuarnSrchBreak( _val5)");
    Put("#func11:CQuarnSrchGetPos( _evnt1, &_val8)");
    Put("#func12:CQuarnSrchValMore( _val8, 0, &_val9)");
    Put("#func13:CQuarnSrchBreak( _val9)");
    // The fret of w3 is read before that of w1 because the next comparison needs it. Since it must
    // be above 0 and w1 must equal it, w1 cannot be on an open string either.
    Put("#func27:CQuarnSrchGetPos( _evnt2, &_val21)");
    Put("#func28:CQuarnSrchValMore( _val21, 0, &_val22)");
    Put("#func29:CQuarnSrchBreak( _val22)");
    Put("#func8:CQuarnSrchGetPos( _thisEvnt, &_val6)");
    Put("#func9:CQuarnSrchValCmp( _val6, _val21, 0, &_val7)");
    Put("#func10:CQuarnSrchBreak( _val7)");
    Put("#func14:CQuarnSrchGetGen( _thisEvnt, &_val10)");
    Put("#func15:CQuarnSrchGetGen( _evnt2, &_val11)");
    // A larger value is a lower string, so w1 has to lie above w3: 1 against 2 passes, 2 against 2
    // does not.
    Put("#func16:CQuarnSrchValLess( _val10, _val11, &_val12)");
    Put("#func17:CQuarnSrchBreak( _val12)");
    Put("#func18:CQuarnSrchValLess( _val10, 3, &_val13)");
    Put("#func19:CQuarnSrchBreak( _val13)");
    Put("#prob:1");
    // The new string is counted from w2's own register, not from that of w1, which the tests above
    // looked at.
    Put("#func30:CQuarnSrchGetGen( _evnt1, &_val23)");
    Put("#val14:_val23 + 1");
    Put("#func20:CQuarnSrchPutGen( _evnt1, _val14)");
    Put("#func21:CQuarnSrchSetSearchedThis( 1, _evnt1)");
    Put("#func22:CQuarnSrchSetSearchedThis( 1, _evnt2)");
    return 1;
}

// Runs from the end of the part with the neighbours taken backwards, so the note itself is w3,
// _evnt1 is w2 and _evnt2 is w1. Any lower key of w1 will do, as no lower bound is set, and
// neither string nor fret is tested. A w3 on string 5 therefore leaves with 6, a value that set
// 417 brings back to 5 when it runs afterwards.
int CRuleSmithDataFingering::MakeFngrChoLick5()
{
    BeginSet(422, "FngrChoLick5", 1, "a note and a higher note repeated: the last note one string lower");
    PutFigureStart("WrkPre");
    Put("#func4:CQuarnSrchNoteInfoValLess( _evnt2, 2, _val1, &_val3)");
    Put("#func5:CQuarnSrchBreak( _val3)");
    Put("#prob:1");
    Put("#func6:CQuarnSrchGetGen( _thisEvnt, &_val23)");
    Put("#val14:_val23 + 1");
    Put("#func20:CQuarnSrchPutGen( _thisEvnt, _val14)");
    Put("#func21:CQuarnSrchSetSearchedThis( 1, _evnt1)");
    Put("#func22:CQuarnSrchSetSearchedThis( 1, _evnt2)");
    return 1;
}

// Set 422 + k: 1 on a note on string k - 1 that the thinning keeps.
int CRuleSmithDataFingering::WriteGenAfterThinning(int setNo)
{
    // The string comes from the set number alone: 423 gives 0 and 428 gives 5, while the name
    // counts from 1, so set 425 tests string 2 under a name ending in 3.
    const int gen = setNo - 423;
    const std::string name = "GetGenAftrMabiki" + std::to_string(gen + 1);
    BeginSet(setNo, name.c_str(), 0, "1 on a note on this string that the thinning keeps");
    Put("#func1:CQuarnSrchGetGen( _thisEvnt, &_val1)");
    PutF("#func2:CQuarnSrchValCmp( _val1, %d, 0, &_val2)", gen);
    Put("#func3:CQuarnSrchGetNoteInfoBit(_thisEvnt, 9, 26, &_val3)");
    // The product is 1 only when both conditions hold. There is no break, so a note on another
    // string, or one whose flag marks it as thinned out, reaches this line and gets 0.
    Put("#prob:_val2*(1-_val3)");
    return 1;
}

// These numbers have to stay consecutive from 423, since renumbering a set would also change the
// string it tests.
int CRuleSmithDataFingering::MakeGetGenAftrMabiki1() { return WriteGenAfterThinning(423); }
int CRuleSmithDataFingering::MakeGetGenAftrMabiki2() { return WriteGenAfterThinning(424); }
int CRuleSmithDataFingering::MakeGetGenAftrMabiki3() { return WriteGenAfterThinning(425); }
int CRuleSmithDataFingering::MakeGetGenAftrMabiki4() { return WriteGenAfterThinning(426); }
int CRuleSmithDataFingering::MakeGetGenAftrMabiki5() { return WriteGenAfterThinning(427); }
int CRuleSmithDataFingering::MakeGetGenAftrMabiki6() { return WriteGenAfterThinning(428); }
