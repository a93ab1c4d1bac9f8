// Loudness over time: two periodic crescendo and diminuendo cycles of whole
// bars, laid over each other, and one straight ramp from the first note of
// the part to its last.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

// Writes one cycle as a triangle: the added velocity runs from edge at the start of a period to
// centre in its middle and back. It adds to the velocity already there, so two such sets lay their
// curves over each other. bars must be at least 1, since the period length is a divisor.
int CRuleSmithDataVelocity::WriteCreDim(int setNo, const char* name, signed char edge, signed char centre, ULONG bars,
                                        double scale)
{
    Head(setNo, name, name, 1);
    PutF("#val3:%d  ; at both ends of a period", Scaled(edge, scale));
    PutF("#val4:%d  ; in its middle", Scaled(centre, scale));
    PutF("#val1:%d  ; shift of the period start", m_iCreDimSft);
    Put("; the bar length in ticks at 1920 a whole note, times the bars of a period");
    Put("#val11:_thisEvnt.Time");
    Put("#func1:CQuarnSrchMstrMeter( _val11, &_val12, &_val13)");
    Put("#func2:CQuarnSrchPow( 2, _val13, &_val15)");
    // _val13 is the power of two of the meter's lower number. For 6/8 it is 3, so a beat is 1920 /
    // 8 = 240 ticks and a bar 240 * 6 = 1440.
    Put("#val14:1920 / _val15");
    Put("#val26:_val14 * _val12");
    PutF("#val2:_val26 * %d", static_cast<int>(bars));
    Put("; the grid starts at the bar of the first note, or the next bar when it starts late");
    Put("#func3:CQuarnSrchWrkFirstEvnt( &_evnt1)");
    Put("#func4:CQuarnSrchTimeFromMeas( _evnt1, &_val16)");
    Put("#val18:_thisEvnt.Prob22");
    PutF("#val22:(_val26 / 4) + (_val18 * %5.2lf)", Common().m_dCommonDivBeat);
    Put("#func5:CQuarnSrchValMore( _val16, _val22, &_val23)");
    Put("#val24:_evnt1.Time - _val16");
    Put("#val25:_val24 + _val26");
    Put("#func11:CQuarnSrchSelSw( _val23, _val24, _val25, &_val27)");
    // One whole period is added so that a note up to a period before the shifted start still gives
    // a positive value; Frac drops it again.
    Put("#val17:_thisEvnt.Time - _val27 - _val1 + _val2");
    Put("#val5:_val17 / _val2");
    Put("#func6:CQuarnSrchFrac( _val5, &_val6)");
    Put("#func7:CQuarnSrchValMore( _val6, 0.5, &_val7)");
    Put("#val8:1 - _val7");
    // With edge -10 and centre 10, a quarter of the way through gives 10*0.5 + (-10*0.5) = 0, and
    // the middle gives 10. Both formulas meet at centre there, and _val8 and _val7 let only one of
    // them be written.
    Put("#val9:_val4*2*_val6 + (_val3*(1-(2*_val6)))");
    Put("#val10:_val4*2*(1-_val6) + (_val3*(2*_val6-1))");
    Put("#prob:1.00");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val19)");
    Put("#val20:_val19 + _val9");
    Put("#func9:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val20)");
    Put("#val21:_val19 + _val10");
    Put("#func10:CQuarnSrchPutNoteInfoType( _val7, _thisEvnt, 3, _val21)");
    return 1;
}

int CRuleSmithDataVelocity::MakeCreDim()
{
    return WriteCreDim(123, "CreDim", m_cCreDimVal1, m_cCreDimVal2, m_ulCreDimDiv,
                       QedScale(m_dQedCre1Depth, m_dQedCre1Span));
}

// Has its own values, length and scale, but shares m_iCreDimSft with the first cycle.
int CRuleSmithDataVelocity::MakeCreDim2()
{
    return WriteCreDim(124, "CreDim2", m_cCreDim2Val1, m_cCreDim2Val2, m_ulCreDim2Div,
                       QedScale(m_dQedCre2Depth, m_dQedCre2Span));
}

int CRuleSmithDataVelocity::MakeCreArea()
{
    Head(129, "CreArea", "CreArea", 1);
    PutF("#val3:%d  ; at the first note", m_cCreAreaVal1);
    PutF("#val4:%d  ; at the last note", m_cCreAreaVal2);
    Put("#func3:CQuarnSrchWrkFirstEvnt( &_evnt1)");
    Put("#func4:CQuarnSrchWrkLastEvnt( &_evnt2)");
    Put("#val1:_evnt2.Time - _evnt1.Time");
    Put("#func1:CQuarnSrchValMore( _val1, 0, &_val2)");
    // When the first and last notes share one time the span is 0, so 1 is used as the divisor. The
    // position is then 0 and the notes get the first value.
    Put("#func2:CQuarnSrchSelSw( _val2, 1, _val1, &_val6)");
    Put("#val5:(_thisEvnt.Time - _evnt1.Time) / _val6");
    Put("#val9:_val3*(1-_val5) + (_val4*_val5)");
    Put("#prob:1");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val19)");
    Put("#val20:_val19 + _val9");
    Put("#func9:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val20)");
    return 1;
}
