// Stress by the rhythm position of a chord in its measure (half group-time
// slots, twelve positions with their own amounts and a stretch of them that
// repeats in longer measures), and the velocity of long notes.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

// Writes two sets that change velocity by where a chord stands in its measure and by how long a
// note is. The position set reads probabilities left by the slot analyses, so those must have run;
// it folds the half slot into a repeating stretch and turns it into flags that pick one amount. A
// switch decides whether the position a chord syncopates into counts as well. The result is added
// to register 3 and left as the probability, from which later notes of the chord copy it. The
// long-note set needs only set 22 and the length.
int CRuleSmithDataVelocity::MakeStresMeas()
{
    const double scale = StrsScale();
    // The index line says what the set changes; the text keeps its name.
    Head(59, "veloMeas", "StresMeas", 0);
    Put("#exv:2");
    Put("#val12:_thisEvnt.Prob22");
    PutF("#val16:%d  ; take the amount of the position syncopated into", m_cStresMeasSyncoSw);
    PutF("#val20:%d  ; a chord that is not the first of its half slot counts", m_cStresMeas1stEvntSw);
    PutF("#val48:%d  ; the stretch that repeats", m_cStresMeasLoopS);
    PutF("#val49:%d", m_cStresMeasLoopE);
    Put("; the amounts of positions 1 to 12 (on and off halves of slots 1 to 6), then of no position");
    // Position p lands in value 25 + p, so 1 is _val26 and 12 is _val37. The sums further down
    // name these numbers by hand, and _val25 stays free for the case of no position.
    for (int position = 1; position <= 12; ++position)
        PutF("#val%d:%d", 25 + position, Scaled(StresMeasVelo(position), scale));
    PutF("#val25:%d", Scaled(m_sStresMeasVelo00, scale));
    Put("; the group-time and half-slot analyses of the chord");
    Put("#val1:_thisEvnt.Prob127");
    Put("#val17:_thisEvnt.Prob65");
    Put("#val14:_thisEvnt.Prob66");
    Put("#val11:_thisEvnt.Prob67");
    Put("#val71:_thisEvnt.Prob68");
    Put("#val77:_thisEvnt.Prob71");
    Put("#val22:_thisEvnt.Prob64");
    Put("#val100:_thisEvnt.Prob69");
    Put("#val82:_thisEvnt.Prob70");
    Put("#val125:_thisEvnt.Prob73");
    Put("#val126:_thisEvnt.Prob74");
    Put("#val127:_thisEvnt.Prob75");
    Put("#val128:_thisEvnt.Prob76");
    Put("#val129:_thisEvnt.Prob77");
    Put("#val130:_thisEvnt.Prob78");
    Put("#val131:_thisEvnt.Prob79");
    Put("#func37:CQuarnSrchLim( _val100, 0, 1, &_val119)");
    Put("; the half slot folded into the repeating stretch");
    Put("#val120:_val129");
    // Half slots up to the end of the stretch stay as they are. With a stretch of 5 to 8, half
    // slot 11 gives 11 - 8 - 1 = 2, the remainder by 4 is 2, and 2 + 5 = 7; half slot 9 starts
    // again at 5. The end must not lie before the start, or the divisor, here 8 - 5 + 1 = 4, would
    // drop to 0 or less.
    Put("#func29:CQuarnSrchValMore( _val120, _val49, &_val72)");
    Put("#val73:_val120 - _val49 - 1");
    Put("#val74:_val49  - _val48 + 1");
    Put("#func30:CQuarnSrchRem( _val73, _val74, &_val75)");
    Put("#val76:_val75 + _val48");
    Put("#func31:CQuarnSrchSelSw( _val72, _val120, _val76, &_val38)");
    Put("#func33:CQuarnSrchLim( _val71, 0, 1, &_val78)");
    Put("#func34:CQuarnSrchLim( _val14, 0, 1, &_val79)");
    Put("#val80:_val78");
    Put("#val81:((1-_val22) + (_val20*_val22))");
    Put("#func42:CQuarnSrchLim( _val130, 0, 1, &_val148)");
    Put("#func43:CQuarnSrchLim( _val128, 0, 1, &_val132)");
    Put("#val133:_val148");
    // This is 1 for the first chord of a half slot. For a later one it equals the switch, so a 0
    // there cancels the amount.
    Put("#val134:((1-_val126) + (_val20*_val126))");
    Put("; which position it is");
    // At most one of these twelve flags is 1, and a value outside 1 to 12 leaves them all 0. Half
    // slot 3 sets _val47, which picks _val28 in the sum of the odd positions; the even ones are
    // summed apart.
    Put("#func10:CQuarnSrchValCmp( _val38, 1, 0, &_val40)");
    Put("#func11:CQuarnSrchValCmp( _val38, 2, 0, &_val50)");
    Put("#func15:CQuarnSrchValCmp( _val38, 3, 0, &_val47)");
    Put("#func12:CQuarnSrchValCmp( _val38, 4, 0, &_val53)");
    Put("#func17:CQuarnSrchValCmp( _val38, 5, 0, &_val54)");
    Put("#func25:CQuarnSrchValCmp( _val38, 6, 0, &_val59)");
    Put("#func19:CQuarnSrchValCmp( _val38, 7, 0, &_val56)");
    Put("#func26:CQuarnSrchValCmp( _val38, 8, 0, &_val61)");
    Put("#func21:CQuarnSrchValCmp( _val38, 9, 0, &_val62)");
    Put("#func27:CQuarnSrchValCmp( _val38,10, 0, &_val65)");
    Put("#func23:CQuarnSrchValCmp( _val38,11, 0, &_val66)");
    Put("#func32:CQuarnSrchValCmp( _val38,12, 0, &_val69)");
    Put("#val41:(_val26*_val40)+(_val28*_val47)+(_val30*_val54)+(_val32*_val56)+(_val34*_val62)+(_val36*_val66)");
    Put("#val51:(_val27*_val50)+(_val29*_val53)+(_val31*_val59)+(_val33*_val61)+(_val35*_val65)+(_val37*_val69)");
    Put("#val55:(_val41+_val51)*_val134");
    Put("; the position the chord syncopates into, folded the same way");
    Put("#func55:CQuarnSrchValCmp( _val128, 1, 0, &_val141)");
    Put("#func2:CQuarnSrchValMore( _val128, _val49, &_val57)");
    Put("#val63:_val128 - _val49 - 1");
    Put("#func13:CQuarnSrchRem( _val63, _val74, &_val67)");
    Put("#val95:_val67 + _val48");
    Put("#func14:CQuarnSrchSelSw( _val57, _val128, _val95, &_val96)");
    // A target of 0 sets none of these flags, and _val46 then says that there is no target.
    Put("#func16:CQuarnSrchValCmp( _val96, 1, 0, &_val122)");
    Put("#func18:CQuarnSrchValCmp( _val96, 2, 0, &_val123)");
    Put("#func20:CQuarnSrchValCmp( _val96, 3, 0, &_val124)");
    Put("#func22:CQuarnSrchValCmp( _val96, 4, 0, &_val135)");
    Put("#func24:CQuarnSrchValCmp( _val96, 5, 0, &_val136)");
    Put("#func38:CQuarnSrchValCmp( _val96, 6, 0, &_val137)");
    Put("#func39:CQuarnSrchValCmp( _val96, 7, 0, &_val138)");
    Put("#func41:CQuarnSrchValCmp( _val96, 8, 0, &_val139)");
    Put("#func56:CQuarnSrchValCmp( _val96, 9, 0, &_val140)");
    Put("#func57:CQuarnSrchValCmp( _val96,10, 0, &_val142)");
    Put("#func58:CQuarnSrchValCmp( _val96,11, 0, &_val143)");
    Put("#func59:CQuarnSrchValCmp( _val96,12, 0, &_val144)");
    Put("#func40:CQuarnSrchValCmp( _val14, 1, 0, &_val94)");
    Put("#val45:_val40+_val50+_val47+_val53+_val54+_val59+_val56+_val61+_val62+_val65+_val66+_val69");
    Put("#val46:_val122+_val123+_val124+_val135+_val136+_val137+_val138+_val139+_val140+_val142+_val143+_val144");
    Put("#val97:(_val26*_val122)+(_val28*_val124)+(_val30*_val136)+(_val32*_val138)+(_val34*_val140)+(_val36*_val143)");
    Put("#val98:(_val27*_val123)+(_val29*_val135)+(_val31*_val137)+(_val33*_val139)+(_val35*_val142)+(_val37*_val144)");
    Put("#val121:(_val97+_val98)");
    Put("#val145:(_val41+_val51)*_val133");
    // When the chord has both a target and a position of its own that Prob78 lets through, _val7
    // is 1 and the larger amount is used once: 6 for the target and 10 for its own give 10, not
    // 16. Otherwise _val7 is 0 and at most one of the two terms remains.
    Put("#func60:CQuarnSrchSelType( 0, _val121, _val145, &_val2)");
    Put("#val7:_val45*_val46*_val133");
    Put("#val146:(_val2*_val7)+(((_val121*_val46)+(_val145*_val45*_val133))*(1-_val7))");
    Put("#val147:((1-_val16)*_val55)+(_val16*_val146)");
    Put("#val39:(_val45*_val134*(1-_val16)) + ((_val46+(_val45*_val133))*_val16)");
    Put("#func35:CQuarnSrchLim( _val39, 0, 1, &_val52)");
    Put("; beat flags and off-beat sums that nothing below reads");
    Put("#val18:_val40+_val50");
    Put("#val102:(_val18 * _val81 * (1 - _val40))");
    Put("#val21:_val47+_val53");
    Put("#val103:(_val21 * _val81 * (1 - _val47))");
    Put("#val43:_val54+_val59");
    Put("#val104:(_val43 * _val81 * (1 - _val54))");
    Put("#val70:_val56+_val61");
    Put("#val105:(_val70 * _val81 * (1 - _val56))");
    Put("#val108:_val62+_val65");
    Put("#val106:(_val108 * _val81 * (1 - _val62))");
    Put("#val109:_val66+_val69");
    Put("#val107:(_val109 * _val81 * (1 - _val66))");
    Put("#val93:(_val18*1)+(_val21*2)+(_val43*3)+(_val71*4)+(_val108*5)+(_val109*6)");
    Put("#val23:_val50 + _val53 + _val59 + _val61 + _val65 + _val69");
    Put("#func28:CQuarnSrchValMore( _val23, 0, &_val8)");
    Put("#val3:(_val27*_val50) + (_val29*_val53) + (_val31*_val59) + "
        "(_val33*_val61) + (_val35*_val65) + (_val37*_val69)");
    Put("; the chord's change; later notes of a chord take the first note's");
    Put("#val83:1 - _val52");
    // The choice rests on the found flag and not on the amount, so a position whose amount is 0
    // still keeps its 0. With both switches at 0, a later chord of a half slot counts as not found
    // and gets the amount of no position.
    Put("#val19:(_val147*_val52) + (_val25*_val83)");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)");
    Put("#val15:_evnt1.Prob59");
    // The chord's first note has _val1 = 1 and takes its own result. A later note has 0 and takes
    // what this set left on the first one, so that note must have been worked on before.
    Put("#func8:CQuarnSrchSelSw( _val1, _val15, _val19, &_val24)");
    Put("#func9:CQuarnSrchValMore( _val24, 0, &_val42)");
    // The mark goes with a raise only; a change of 0 or below does not set bit 2.
    Put("#func7:CQuarnSrchPutNoteInfoBitType( _val42, _thisEvnt, 9, 2, 1)");
    Put("#prob:_val24");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)");
    Put("#val5:_val6 + _val24");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)");
    Put("#exp9:CQuarnExpDebug_i2( 1{_thisEvnt}, \"BeatPosition\", _val38)");
    return 1;
}

// There is no break, so the length flag both serves as the probability and guards the write. With
// a base value of 480 and a ratio of 1.50 the limit is 720, and a note of 960 gets the amount
// added.
int CRuleSmithDataVelocity::MakeVeloLongNote()
{
    Head(154, "veloLongNote", "veloLongNote", 0);
    PutF("#val1:_thisEvnt.Prob22 * %5.2lf  ; longer than this", m_dLong1Div);
    Put("#func1:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val1, &_val2)");
    Put("#prob:_val2");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)");
    PutF("#val3:_val4 + %d", m_sLong1Val);
    Put("#func3:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 3, _val3)");
    return 1;
}
