// How the pitch bend a song already carries moves on the longest note of a
// chord: rising (476) or falling (477) in the note's head, rising (478) or
// falling (479) in its tail. Each answers on the chord head, 1 when the bend
// ends at the unbent pitch and 2 when it ends bent; the change sets that act
// on bends read these. The falling sets skip a note the rising one took, so
// no note is both. The text has no parameters: the widths are the player's.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

namespace {

// The comparisons that make a head set rising or falling, and the label of
// its result.
struct GraceHead {
    const char* beyond;  // the end extreme lies past 0 on the far side
    const char* end4;    // the 4th stint's extreme judged at 0
    // The extremes of the 3rd, 2nd and 1st stints, each judged when that stint is the last one to
    // hold bend.
    const char* end3;
    const char* end2;
    const char* end1;
    int direction;       // of the non-cyclic test over the 1st stint
    const char* label;
};

// The names must match the outputs of the four PbMaxMin statements in PutGraceHead: _val39,
// _val36, _val33 and _val10 are the highest bends of the stints, _val40, _val37, _val34 and _val13
// the lowest. A rise is judged by how high it ends, a fall by how low.
constexpr GraceHead kHeadUp = {"Less", "_val39", "_val36", "_val33", "_val10", 1, "HeadUpType"};
constexpr GraceHead kHeadDown = {"More", "_val40", "_val37", "_val34", "_val13", 2, "HeadDownType"};

// The head sets compare a later stint with an earlier one: "More" for a
// rise, "Less" for a fall.
const char* Rising(const GraceHead& h) { return h.direction == 1 ? "More" : "Less"; }

} // namespace

// Cuts the start of the note into four stints, finds the last one that holds bend, compares it
// with the stint before and answers 0, 1 or 2 through #prob. Both directions share one numbering,
// so the names in kHeadUp and kHeadDown have to follow a renumbering here.
void CRuleSmithDataBrass::PutGraceHead(int setNo)
{
    const bool up = setNo == 476;
    const GraceHead& h = up ? kHeadUp : kHeadDown;
    Head(setNo, up ? "evaGraceHeadUp" : "evaGraceHeadDown", 0);
    Put("#val7:240  ; judgement width, ticks at tempo 120");
    Put("; chord heads with pitch bend only");
    Put("#val9:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val9)");
    Put("#val86:_thisEvnt.Prob274");
    Put("#func38:CQuarnSrchBreak( _val86)");
    if (!up) {
        Put("; not a note the rising set took");
        Put("#val87:_thisEvnt.Prob476");
        // The answer of set 476 must be 0, so that set has to be worked out before 477.
        Put("#func40:CQuarnSrchValLess( _val87, 1, &_val88)");
        Put("#func39:CQuarnSrchBreak( _val88)");
    }
    Put("; the longest note of the chord");
    Put("#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val16)");
    Put("#func6:CQuarnSrchClrAllArrayEvnt()");
    Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val18)");
    Put("#func9:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val17)");
    Put("#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("; judged over the note or the width at this tempo, the shorter");
    Put("#val3:_evnt1.Dur");
    Put("#func12:CQuarnSrchMstrTempo( _evnt1.Time, &_val11)");
    Put("#val12:_val7 * (_val11 / 120)");
    // At tempo 240 the width doubles to 480 ticks, and a note of 300 is then judged over its own
    // 300.
    Put("#func2:CQuarnSrchSelType(1, _val3, _val12, &_val41)");
    Put("#val2:_thisEvnt.Time + 20");
    Put("#val20:_thisEvnt.Time + _evnt1.Dur - 20");
    Put("; stay clear of a vibrato in the note");
    Put("#func24:CQuarnSrchPbCyclic( _evnt1, 1, _val2, _val20, 0.7, 50, 30, &_val47, &_val48, &_val49, &_val50, "
        "&_val51, &_val52, &_val53, &_val54)");
    // Ends the range half a period and 30 ticks before the vibrato. With _val2 at 980, a vibrato
    // from 1200 and a period of 80, that leaves 1200 - 40 - 980 - 30 = 150 ticks. A vibrato from
    // 1040 gives -10, and the test for more than 60 ticks then ends the rule.
    Put("#val42:(_val53 - (_val49 / 2)) - _val2 - 30");
    Put("#func25:CQuarnSrchSelSw( _val47, _val41, _val42, &_val43)");
    Put("#func26:CQuarnSrchSelType(1, _val43, _val41, &_val1)");
    Put("; a range over 60 ticks that holds pitch bend");
    Put("#func32:CQuarnSrchValMore( _val1, 60, &_val79)");
    Put("#func33:CQuarnSrchBreak( _val79)");
    Put("#val78:_val2 + _val1");
    Put("#func3:CQuarnSrchPbExist( _evnt1, _val2, _val78, &_val21)");
    Put("#func8:CQuarnSrchBreak( _val21)");
    Put("; four stints of a quarter each");
    // With _val2 at 980 and a range of 240 the stints are 980 to 1039, 1040 to 1099, 1100 to 1159
    // and 1160 to 1220. The last runs to the end of the range, so it also takes what the division
    // leaves over.
    Put("#val4:_val1 / 4");
    Put("#val5:_val2 + _val4 - 1");
    Put("#val6:_val5 + 1");
    Put("#val14:_val6 + _val4 - 1");
    Put("#val15:_val14 + 1");
    Put("#val19:_val15 + _val4 - 1");
    Put("#val22:_val19 + 1");
    Put("#func1:CQuarnSrchPbMaxMin( _thisEvnt, _val2, _val5, &_val8, &_val10, &_val13)");
    Put("#func7:CQuarnSrchPbMaxMin( _thisEvnt, _val6, _val14, &_val26, &_val33, &_val34)");
    Put("#func13:CQuarnSrchPbMaxMin( _thisEvnt, _val15, _val19, &_val35, &_val36, &_val37)");
    Put("#func14:CQuarnSrchPbMaxMin( _thisEvnt, _val22, _val78, &_val38, &_val39, &_val40)");
    Put("#func23:CQuarnSrchBreak( _val8)  ; bend in the 1st stint");
    // Highest plus lowest bend is twice the middle of a stint. Both sides of each comparison are
    // such sums, so they need no halving.
    Put("#val23:_val10 + _val13");
    Put("#val24:_val33 + _val34");
    Put("#val25:_val36 + _val37");
    Put("#val27:_val39 + _val40");
    Put("; bend in the 3rd and 4th stints");
    // The four cases exclude each other through the flags that tell whether a stint holds bend. A
    // pattern that fits none, such as bend in the 1st and 3rd stints only, leaves all products at
    // 0 and the set answers 0.
    Put("#val44:_val35 * _val38");
    Put("#val45:_val27 - _val25");
    PutF("#func27:CQuarnSrchVal%s( _val45, 0, &_val46)", Rising(h));
    PutF("#func18:CQuarnSrchVal%s( %s, 0, &_val28)", h.beyond, h.end4);
    PutF("#func34:CQuarnSrchValCmp( %s, 0, 0.3, &_val76)", h.end4);
    // Not 0 when the end is within 0.3 semitones of unbent or, for a rise, below it. A rise from
    // -2 to 0 gives 1 here, a rise from 0 to 2 gives 0.
    Put("#val77:_val28 + _val76");
    Put("; in the 2nd and 3rd only");
    Put("#val55:_val26 * _val35 * (1 - _val38)");
    Put("#val56:_val25 - _val24");
    PutF("#func28:CQuarnSrchVal%s( _val56, 0, &_val57)", Rising(h));
    PutF("#func17:CQuarnSrchVal%s( %s, 0, &_val29)", h.beyond, h.end3);
    PutF("#func35:CQuarnSrchValCmp( %s, 0, 0.3, &_val80)", h.end3);
    Put("#val81:_val29 + _val80");
    Put("; in the 1st and 2nd only");
    Put("#val58:_val8 * _val26 * (1 - _val35) * (1 - _val38)");
    Put("#val59:_val24 - _val23");
    PutF("#func29:CQuarnSrchVal%s( _val59, 0, &_val60)", Rising(h));
    PutF("#func16:CQuarnSrchVal%s( %s, 0, &_val30)", h.beyond, h.end2);
    PutF("#func36:CQuarnSrchValCmp( %s, 0, 0.3, &_val82)", h.end2);
    Put("#val83:_val30 + _val82");
    Put("; in the 1st only, by its direction");
    Put("#val61:(1 - _val26)*(1 - _val35)*(1 - _val38)");
    // With bend in one stint only there is no later stint to compare, so the direction comes from
    // this test: 1 for a rise, 2 for a fall.
    Put("#func30:CQuarnSrchPbNonCycle( _evnt1, _val2, _val5, &_val62)");
    PutF("#func31:CQuarnSrchValCmp( _val62, %d, 0, &_val75)", h.direction);
    PutF("#func15:CQuarnSrchVal%s( %s, 0,  &_val31)", h.beyond, h.end1);
    PutF("#func37:CQuarnSrchValCmp( %s, 0, 0.3, &_val84)", h.end1);
    Put("#val85:_val31 + _val84");
    Put("; 1 when the case ends at 0, 2 when it ends bent");
    Put("#val32:_val44 * _val46");
    Put("#val63:_val32 * 2");
    // SelSw takes the doubled value when _val77 is 0, which is the bent end. If the case does not
    // apply, _val32 is 0 and so is its double.
    Put("#func19:CQuarnSrchSelSw( _val77, _val63, _val32, &_val64)");
    Put("#val65:_val55 * _val57");
    Put("#val66:_val65 * 2");
    Put("#func20:CQuarnSrchSelSw( _val81, _val66, _val65, &_val67)");
    Put("#val68:_val58 * _val60");
    Put("#val69:_val68 * 2");
    Put("#func21:CQuarnSrchSelSw( _val83, _val69, _val68, &_val70)");
    Put("#val71:_val61 * _val75");
    Put("#val72:_val71 * 2");
    Put("#func22:CQuarnSrchSelSw( _val85, _val72, _val71, &_val73)");
    // At most one of the four terms is not 0, so the sum stays 0, 1 or 2.
    Put("#val74:_val64 + _val67 + _val70 + _val73");
    Put("#prob:_val74");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"判定範囲\", _val1)");
    PutF("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"%s\", _val74)", h.label);
}

// Works backward from 60 ticks before the end of the longest note, with stints that close the
// range instead of opening it. Unlike the head sets it does not sort cases by which stints hold
// bend; the levels of all four stints decide together.
void CRuleSmithDataBrass::PutGraceTail(int setNo)
{
    const bool up = setNo == 478;
    Head(setNo, up ? "evaGraceTailUp" : "evaGraceTailDown", 0);
    Put("#val7:240  ; judgement width, ticks at tempo 120");
    Put("#val59:60  ; end margin, ticks");
    Put("; chord heads with pitch bend and no harmony with the next chord");
    Put("#val9:_thisEvnt.Prob127");
    Put("#func4:CQuarnSrchBreak( _val9)");
    // The two texts use _val60, _val61 and _val62 for different things. That works because a text
    // holds only one of the branches, here and in the debug output at the end.
    if (up) {
        Put("#val62:_thisEvnt.Prob274");
        Put("#func20:CQuarnSrchValCmp( _val62, 1, 0, &_val61)");
        Put("#func38:CQuarnSrchBreak( _val61)");
    } else {
        Put("; not a note the rising set took");
        Put("#val60:_thisEvnt.Prob478");
        // Needs the answer 0 from set 478, so that set has to be worked out before 479.
        Put("#func29:CQuarnSrchValLess( _val60,1, &_val61)");
        Put("#func28:CQuarnSrchBreak( _val61)");
        Put("#val70:_thisEvnt.Prob274");
        Put("#func20:CQuarnSrchValCmp( _val70, 1, 0, &_val69)");
        Put("#func21:CQuarnSrchBreak( _val69)");
    }
    Put("; the longest note of the chord, judged over the note or the width, the shorter");
    Put("#func5:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val16)");
    Put("#func6:CQuarnSrchClrAllArrayEvnt()");
    Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val18)");
    Put("#func9:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val17)");
    Put("#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#val3:_evnt1.Dur");
    Put("#func12:CQuarnSrchMstrTempo( _evnt1.Time, &_val11)");
    Put("#val12:_val7 * (_val11 / 120)");
    Put("#func2:CQuarnSrchSelType(1, _val3, _val12, &_val37)");
    Put("#val2:_thisEvnt.Time + 20");
    Put("#val20:_thisEvnt.Time + _evnt1.Dur - _val59");
    Put("#func3:CQuarnSrchPbExist( _evnt1, _val2, _val20, &_val21)");
    Put("#func8:CQuarnSrchBreak( _val21)");
    Put("; begin half a period after a vibrato in the note");
    Put("#func24:CQuarnSrchPbCyclic( _evnt1, 1, _val2, _val20, 0.7, 50, 30, &_val40, &_val41, &_val42, &_val43, "
        "&_val44, &_val45, &_val46, &_val47)");
    // With _val20 at 1860, a vibrato ending at 1600 and a period of 80, the range is 1860 - 1640 =
    // 220 ticks. A vibrato that lasts almost to the end leaves 60 or fewer, and the rule stops.
    Put("#val38:_val20 - (_val47 + (_val42 / 2))");
    Put("#func25:CQuarnSrchSelSw( _val40, _val37, _val38, &_val39)");
    Put("#func26:CQuarnSrchSelType(1, _val39, _val37, &_val1)");
    Put("#func32:CQuarnSrchValMore( _val1, 60, &_val79)");
    Put("#func33:CQuarnSrchBreak( _val79)");
    Put("; four stints ending at the range end");
    Put("#val4:_val1 / 4");
    // Counted back from the end: with _val20 at 1860 and a range of 240 the stints begin at 1620,
    // 1680, 1740 and 1800.
    Put("#val50:_val20 - _val1");
    Put("#val5:_val50 + _val4 - 1");
    Put("#val6:_val5 + 1");
    Put("#val14:_val6 + _val4 - 1");
    Put("#val15:_val14 + 1");
    Put("#val19:_val15 + _val4 - 1");
    Put("#val22:_val19 + 1");
    Put("#func1:CQuarnSrchPbMaxMin( _thisEvnt, _val50, _val5, &_val8, &_val10, &_val13)");
    Put("#func7:CQuarnSrchPbMaxMin( _thisEvnt, _val6, _val14, &_val26, &_val29, &_val30)");
    Put("#func13:CQuarnSrchPbMaxMin( _thisEvnt, _val15, _val19, &_val31, &_val32, &_val33)");
    Put("#func14:CQuarnSrchPbMaxMin( _thisEvnt, _val22, _val20, &_val34, &_val35, &_val36)");
    Put("#val23:_val10 + _val13");
    Put("#val24:_val29 + _val30");
    Put("#val25:_val32 + _val33");
    Put("#val27:_val35 + _val36");
    // A rise: no stint below the one before and the 4th above the 1st; a
    // fall mirrors it. The end counts at 0 only exactly at 0 or beyond it.
    const char* back = up ? "Less" : "More";
    const char* on = up ? "More" : "Less";
    Put(up ? "; rising through the stints" : "; falling through the stints");
    PutF("#func15:CQuarnSrchVal%s( _val24, _val23, &_val51)", back);
    PutF("#func16:CQuarnSrchVal%s( _val25, _val24, &_val52)", back);
    PutF("#func17:CQuarnSrchVal%s( _val27, _val25, &_val53)", back);
    PutF("#func23:CQuarnSrchVal%s( _val27, _val23, &_val54)", on);
    // Level stints are allowed, a step back is not. For a rise the sums -4, -4, -2, 0 give 1,
    // while -4, -2, -3, 0 give 0 because the third lies below the second. The last factor refuses
    // a bend that stays level throughout.
    Put("#val55:(1 - _val51)*(1 - _val52)*(1 - _val53)* _val54");
    // The highest bend of the 4th stint for a rise, the lowest for a fall. A fall to -5 is neither
    // above 0 nor equal to it, so _val57 is 0 and the answer 2, which set 488 asks for; a fall
    // from 2 to 0 answers 1.
    const char* end = up ? "_val35" : "_val36";
    PutF("#func18:CQuarnSrchVal%s( %s, 0, &_val28)", back, end);
    PutF("#func22:CQuarnSrchValCmp( %s, 0, 0, &_val56)", end);
    Put("#val57:_val28 + _val56");
    Put("#val48:_val55 * 2");
    Put("#func19:CQuarnSrchSelSw( _val57, _val48, _val55, &_val49)");
    Put("#prob:_val49");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"判定範囲\", _val1)");
    if (up) {
        // From here on the statements only feed the debug output; the answer is already set by
        // #prob.
        Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"TailUpTipe\", _val49)");
        Put("#func27:CQuarnSrchGetAfctPb( _evnt1, 1, _val20, &_val60)");
        Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"AfectPb\", _val60)");
        return;
    }
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"TailDownType\", _val49)");
    // The vibrato's end and start are shown as distances from the chord head, so 1600 in a chord
    // at 960 shows as 640.
    Put("#val62:_val47 - _thisEvnt.Time");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Vib終端\", _val62)");
    Put("#val64:_val46 - _thisEvnt.Time");
    Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Vib先端\", _val64)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"周期\", _val42)");
    Put("#func30:CQuarnSrchPbMaxMin( _thisEvnt, _val2, _val20, &_val66, &_val67, &_val68)");
    // Semitones times 100, so a bend of -2.5 shows as -250.
    Put("#val63:_val67 * 100");
    Put("#val65:_val68 * 100");
    Put("#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PbMax\", _val63)");
    Put("#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pbmin\", _val65)");
}

int CRuleSmithDataBrass::MakeEvaGraceHeadUp()
{
    PutGraceHead(476);
    return 1;
}

// Can answer only where set 476 answered 0.
int CRuleSmithDataBrass::MakeEvaGraceHeadDown()
{
    PutGraceHead(477);
    return 1;
}

int CRuleSmithDataBrass::MakeEvaGraceTailUp()
{
    PutGraceTail(478);
    return 1;
}

// Can answer only where set 478 answered 0. Its 1 and 2 both keep sets 485 and 486 away from the
// chord, while set 488 acts on 2 alone.
int CRuleSmithDataBrass::MakeEvaGraceTailDown()
{
    PutGraceTail(479);
    return 1;
}
