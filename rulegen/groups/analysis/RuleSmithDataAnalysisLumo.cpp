// The sets around the Lumo Voice layers: a layer code from the velocity,
// a layer code chosen by hand, the gate of hammered joins, and the velocity
// curve subroutine of the sets that correct velocities for Lumo Voices.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"

int CRuleSmithDataAnalysis::MakeEvaLumo()
{
    if (CRuleSmithParamSet* owner = OwnerSet(*this)) {
        const CRuleSmithDataLumo& lumo = owner->Lumo();
        int kind = lumo.GetExecVal();
        // A voice without any layer in use gets no layer codes at all.
        if (lumo.UpdateLumoSel(&kind) != 0)
            return 0;
    }
    Head(451, "evaLumo",
         "a layer code from the velocity: to 60 normal, 75 dead, 90 mute, 105 hammer, 120 slide, 127 harmonics", 0);
    // The ranges are fixed, not the layer table's windows: the velocity here
    // only says which layer a note asks for. The last three terms cover
    // 128 alone and so never fire.
    Put("#val1:60 + 1");
    Put("#func1:CQuarnSrchValLess(_thisEvnt.Velo, _val1, &_val2)");
    Put("#val3:75 + 1");
    Put("#func2:CQuarnSrchValLess(_thisEvnt.Velo, _val3, &_val4)");
    Put("#val5:_val4 * (1 - _val2)");
    Put("#val6:90 + 1");
    Put("#func3:CQuarnSrchValLess(_thisEvnt.Velo, _val6, &_val7)");
    Put("#val8:_val7 * (1 - _val4)");
    Put("#val9:105 + 1");
    Put("#func4:CQuarnSrchValLess(_thisEvnt.Velo, _val9, &_val10)");
    Put("#val11:_val10 * (1 - _val7)");
    Put("#val12:120 + 1");
    Put("#func5:CQuarnSrchValLess(_thisEvnt.Velo, _val12, &_val13)");
    Put("#val14:_val13 * (1 - _val10)");
    Put("#val15:127 + 1");
    Put("#func6:CQuarnSrchValLess(_thisEvnt.Velo, _val15, &_val16)");
    Put("#val17:_val16 * (1 - _val13)");
    Put("#val20:128 + 1");
    Put("#func8:CQuarnSrchValLess(_thisEvnt.Velo, _val20, &_val21)");
    Put("#val22:_val21 * (1 - _val16)");
    Put("#val24:128 + 1");
    Put("#func9:CQuarnSrchValLess(_thisEvnt.Velo, _val24, &_val25)");
    Put("#val26:_val25 * (1 - _val21)");
    Put("#val28:128 + 1");
    Put("#func10:CQuarnSrchValLess(_thisEvnt.Velo, _val28, &_val29)");
    Put("#val30:_val29 * (1 - _val25)");
    Put("#val18:_val5 + (2 * _val8) + (3 * _val11) + (4 * _val14) + (5 * _val17) + (6 * _val22) + (7 * _val26) + "
        "(8 * _val30)");
    Put("#prob:_val18");
    Put("#func7:CQuarnSrchPutNoteInfo(_thisEvnt, 6, _val18)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeExecLumo()
{
    int flag = 0;
    int value = 0;
    if (CRuleSmithParamSet* owner = OwnerSet(*this)) {
        const CRuleSmithDataLumo& lumo = owner->Lumo();
        flag = lumo.GetExecFlag();
        // The chosen kind moves onto a kind the voice has; the table keeps
        // what the user chose.
        int kind = lumo.GetExecVal();
        if (lumo.UpdateLumoSel(&kind) != 0)
            return 0;
        value = CRuleSmithDataLumo::ConvNumToNoteInfo(kind);
    }
    Head(445, "ExecLumo", "every note gets the layer chosen by hand, or keeps the one it has", 0);
    PutF("#val2:%d  ; layer chosen by hand", flag);
    PutF("#val3:%d  ; its layer code", value);
    Put("#prob:1");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)");
    Put("#func2:CQuarnSrchSelSw(_val2, _val1, _val3, &_val4)");
    Put("#func3:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 6, _val4)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeLumoCombiGate()
{
    Head(294, "LumoCombiGate", "the first note of a hammered join lasts until 5 ticks before the second", 0);
    Put("#val3:5  ; gap before the next note");
    Put("#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val2)  ; added by a hammer-on");
    Put("#func2:CQuarnSrchBreak( _val2)");
    Put("#func3:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val5)  ; first half of a join");
    Put("#func4:CQuarnSrchBreak( _val5)");
    Put("#evnt1:_thisEvnt.Next");
    Put("#func5:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 7, &_val7)");
    Put("#func6:CQuarnSrchBreak( _val7)");
    Put("#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 23, &_val8)  ; second half of a join");
    Put("#func8:CQuarnSrchBreak( _val8)");
    Put("#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val4)");
    Put("#func10:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val1)");
    Put("#val9:_val1 - _val4 - _val3");
    Put("#func11:CQuarnSrchValMore(_val9, _val3, &_val10)");
    Put("#func12:CQuarnSrchPutNoteInfoType( _val10, _thisEvnt, 1, _val9)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LumoCombiGate\", _val9)");
    Put("#func13:CQuarnSrchProbWrkNext2( 294, _thisEvnt, &_evnt2, &_val6)");
    Put("#val11:1 - _val6");
    // The debug text marks the end of the joins in the expression listing;
    // it stays in the form the listings have always shown.
    Put("#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoCombiGate_***\", 294)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeSubLumoVeloCurve()
{
    Begin(24, "SubLumoVeloCurve");
    CRuleSmithParamSet* owner = OwnerSet(*this);
    // Only Lumo Voices bend velocities; any other voice gets an empty text.
    if (!owner || owner->m_iVoiceKind != 2)
        return 1;
    const CRuleSmithDataLumo& lumo = owner->Lumo();
    Put("#sub:24");
    Put("; bends velocity _val3 through the break point of the layer table");
    Put("#name:SubLumoVeloCurve");
    Put("#in1:_val3");
    Put("#val6:1");
    Put("#val7:127");
    Put("#val8:1");
    Put("#val9:127");
    PutF("#val10:%d  ; break point in", lumo.m_cVeloCrvBrkIn);
    PutF("#val11:%d  ; break point out", lumo.m_cVeloCrvBrkOut);
    Put("#val13:(_val11 - _val8) * (_val7 - _val6) / (_val9 - _val8) + _val6");
    Put("#val14:_val3 -_val10");
    Put("#func7:CQuarnSrchValLess(_val14, 0, &_val15)");
    Put("; above the break point a parabola up to 127 (flat when the break point is 127)");
    Put("#func10:CQuarnSrchValCmp(_val7, _val10, 0, &_val12)");
    Put("#val22:(_val7 - _val13) / ((_val7 - _val10) * (_val7 - _val10))");
    Put("#func11:CQuarnSrchSelSw(_val12, _val22, 0, &_val16)");
    Put("#val17:_val13 + (_val16 * (_val3 - _val10) * (_val3 - _val10))");
    Put("#func12:CQuarnSrchValCmp(_val10, _val6, 0, &_val23)");
    if (lumo.m_bVeloCrvLinear) {
        Put("; below it a straight line from 1");
        Put("#val24:(_val13 - _val6) / (_val10 - _val6)");
        Put("#func13:CQuarnSrchSelSw(_val23, _val24, 0, &_val18)");
        Put("#val19:_val13 - (_val18 * (_val10 - _val3))");
    } else {
        Put("; below it a parabola from 1");
        Put("#val24:(_val13 - _val6) / ((_val10 - _val6) * (_val10 - _val6))");
        Put("#func13:CQuarnSrchSelSw(_val23, _val24, 0, &_val18)");
        Put("#val19:_val8 + (_val18 * (_val3 - _val6) * (_val3 - _val6))");
    }
    Put("#func8:CQuarnSrchSelSw(_val15, _val17, _val19, &_val20)");
    Put("#func9:CQuarnSrchInt(_val20, &_val21)");
    Put("#val4:(_val21 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8");
    Put("#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)");
    Put("#out1:_val5");
    return 1;
}
