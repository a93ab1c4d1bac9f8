// Velocity turned into sound and scattered: the tone that opens with the
// velocity, one velocity for the two parts of a joined note, the buzz of a
// string played hard against its frets, and a random change of every
// velocity.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

// Writes four rule sets as text: Head opens a set, PutF puts tunable members into numbered values,
// and Put adds the steps that work on note register 3, the velocity. A 0 given to CQuarnSrchBreak
// ends the set for that note. The filter and buzz sets read the velocity and answer with #exp
// lines, while the joined-note and random sets write a new velocity back. The joined-note set
// needs set 229 to have run before it.
int CRuleSmithDataVelocity::MakeVeloFilter()
{
    Head(270, "VeloFlt", "VeloFilter", 0);
    PutF("#val1:%5.2lf  ; brightness per velocity step", m_dVeloFltLpfRate);
    PutF("#val8:%5.2lf  ; high-pass per velocity step", m_dVeloFltHpfRate);
    PutF("#val10:%d  ; at and above it the tone stays", m_cVeloFltMaxVelo);
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#func2:CQuarnSrchValLess( _val2, _val10, &_val3)");
    Put("#func4:CQuarnSrchBreak( _val3)");
    // The distance below the ceiling drives both filters, so their change shrinks to nothing as
    // the ceiling is reached. With a ceiling of 100, a velocity of 80 and a rate of 0.50, the
    // result is int(20 * 0.50) = 10.
    Put("#val4:_val10 - _val2");
    Put("#val7:_val4*_val1");
    Put("#func3:CQuarnSrchInt( _val7, &_val6)");
    Put("#val11:_val4*_val8");
    Put("#func5:CQuarnSrchInt( _val11, &_val9)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpStresContCcNoteCreRel2( 1{_thisEvnt},12, 74,-5,-5, _val6)");
    Put("#exp2:CQuarnExpPackNrpnNoteCreRel( 1{_thisEvnt},12, 0,36,-5, _val9)");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloCombi()
{
    Head(50, "VeloCombi", "VeloCombi", 1);
    Put("; the rear part of a joined note that the hammer velocity did not set");
    Put("#val7:_thisEvnt.Prob229");
    // Set 229 leaves a probability of 1 on a hammer note it handled; 1 - 1 = 0 then ends this set
    // before it can overwrite that velocity.
    Put("#val8:1 - _val7");
    Put("#func10:CQuarnSrchBreak( _val8)");
    Put("#func3:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val2)");
    Put("#func4:CQuarnSrchBreak( _val2)");
    Put("; both parts: the front velocity when asked, else the larger");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 25, &_val5)");
    Put("#evnt1:_thisEvnt.Pre");
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val1)");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)");
    Put("#func6:CQuarnSrchSelType( 0, _val1, _val4, &_val3)");
    Put("#func9:CQuarnSrchSelSw( _val5, _val3, _val1, &_val6)");
    // Both parts get the same value: a front of 70 and a rear of 90 both become 90, or 70 when bit
    // 25 is set.
    Put("#func7:CQuarnSrchPutNoteInfo( _evnt1, 3, _val6)");
    Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val6)");
    Put("#prob:1");
    return 1;
}

int CRuleSmithDataVelocity::MakeBibiri()
{
    Head(260, "Bibiri", "Bibiri", 0);
    PutF("#val1:%d  ; a buzz above this velocity", m_cBibiriVelo);
    PutF("#val2:%d  ; its pitch in cents", m_sBibiriPch);
    Put("#func2:CQuarnSrchNoteInfoValMore( _thisEvnt, 3, _val1, &_val3)");
    Put("#prob:_val3");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)");
    Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val5)");
    Put("#func5:CQuarnSrchLim( _val6, 0, 127, &_val7)");
    Put("#exp1:CQuarnExpLayerNote2( 1{_thisEvnt}, 1, 1, 0, _val4, _val5, _val7, 0, 96, 28, &_vary1)");
    // The curve is applied to _vary1, which the layer-note line fills, so the two lines must stay
    // in this order.
    Put("#exp2:CQuarnExpPitchCrv2( _vary1, 13, 1, 20, 0, _val2, 0, 10)");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloRndm()
{
    Head(51, "VeloRndm", "VeloRndm", 1);
    PutF("#val7:%d  ; the largest change", m_cVeloRndVal);
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#func2:CQuarnSrchRnd(_val7, &_val3)");
    Put("; a velocity that would fall to 0 or below moves up instead");
    // For a positive velocity, a sum of 0 or less means the random value is negative, so
    // subtracting it gives a positive result: 3 with -5 gives -2, and 3 + 5 = 8 is written.
    Put("#val4:_val2+_val3");
    Put("#val5:_val2-_val3");
    Put("#func3:CQuarnSrchValMore( _val4, 0, &_val6)");
    Put("#func4:CQuarnSrchSelSw( _val6, _val5, _val4, &_val8)");
    Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)");
    Put("#prob:1");
    return 1;
}
