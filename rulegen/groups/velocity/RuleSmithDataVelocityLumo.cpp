// The last velocity work: a hand-set amount added to every velocity inside
// the rule run, and for Lumo voices the velocity curve of the voice's layers
// and the velocity of hammer notes, which fades with the time since the
// picked note and with the key.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"

// Writes three sets that settle a note's velocity in register 3. The first adds a fixed amount
// under a hand flag, which is also its probability. The other two are written out only for voice
// kind 2; another voice, or a missing owner, gets the bare opening and the method still returns 1.
// The curve set passes the velocity through subroutine 24. The hammer set derives it from an
// earlier picked note and leaves 1 as its probability, which set 50 tests so as not to overwrite
// the result.
int CRuleSmithDataVelocity::MakeExecVeloAdd()
{
    Head(433, "ExecVeloAdd", "ExecVeloAdd", 0);
    PutF("#val1:%d  ; added to every velocity", m_sExecVeloAddVal);
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#val4:_val2+_val1");
    PutF("#val3:%d  ; the hand flag: 0 changes nothing", m_bExecVeloAddHandFlg);
    Put("#prob:_val3");
    Put("#func3:CQuarnSrchPutNoteInfoType(_val3, _thisEvnt, 3, _val4)");
    return 1;
}

int CRuleSmithDataVelocity::MakeLumoVeloCurve()
{
    Begin(295, "LumoVeloCurve");
    // Only Lumo voices have layers to fit; others get the bare opening.
    if (!m_pOwner || m_pOwner->GetVoiceKind() != 2)
        return 1;
    Put("#set:295");
    Put("#name:LumoVeloCurve");
    Put("#dir:0");
    Put("#prob:1");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    // The result goes to _val1 so that _val2 keeps the incoming velocity for the debug line.
    Put("#sub24( _val2, &_val1)");
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val1)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OriginVelo_val2\", _val2)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LumoVelo_val1\", _val1)");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloLumoHam()
{
    Begin(229, "VeloLumoHam");
    CRuleSmithParamSet* owner = OwnerSet(*this);
    if (!owner || owner->GetVoiceKind() != 2)
        return 1;
    const CRuleSmithDataLumo& lumo = owner->Lumo();
    Put("#set:229");
    Put("#name:VeloLumoHam");
    Put("#dir:1");
    Put("; a hammer note: the hammering mark and the hammer layer");
    Put("#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val1)");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val2)");
    Put("#func3:CQuarnSrchValCmp( _val2, 3, 0, &_val3)");
    Put("#val4:_val1*_val3");
    Put("#func4:CQuarnSrchBreak( _val4)");
    PutF("#val14:%5.2lf  ; the sooner the fall on high keys", lumo.m_dHamKeyScale);
    PutF("#val15:%5.2lf  ; the faster the fall with time", lumo.m_dHamTimeDecay);
    PutF("#val24:%d  ; added to the picked velocity", lumo.m_cHamVeloOfs);
    Put("; the picked note: the nearest of the four before that is no hammer note, else the fifth");
    Put("#evnt3:_thisEvnt.Pre");
    Put("#func5:CQuarnSrchGetNoteInfo( _evnt3, 6, &_val5)");
    Put("#func6:CQuarnSrchValCmp( _val5, 3, 0, &_val6)");
    Put("#evnt4:_evnt3.Pre");
    Put("#func7:CQuarnSrchGetNoteInfo( _evnt4, 6, &_val7)");
    Put("#func8:CQuarnSrchValCmp( _val7, 3, 0, &_val8)");
    Put("#evnt5:_evnt4.Pre");
    Put("#func9:CQuarnSrchGetNoteInfo( _evnt5, 6, &_val9)");
    Put("#func10:CQuarnSrchValCmp( _val9, 3, 0, &_val29)");
    Put("#evnt6:_evnt5.Pre");
    Put("#func11:CQuarnSrchGetNoteInfo( _evnt6, 6, &_val30)");
    Put("#func19:CQuarnSrchValCmp( _val30, 3, 0, &_val31)");
    Put("#evnt7:_evnt6.Pre");
    // The choice runs from the farthest pair to the nearest, so the last line has the final say:
    // if the note just before is no hammer note, _val6 is 0 and it wins over the rest. The fifth
    // is taken untested.
    Put("#func20:CQuarnSrchSelEvntSw( _val31, _evnt6, _evnt7, &_evnt8)");
    Put("#func21:CQuarnSrchSelEvntSw( _val29, _evnt5, _evnt8, &_evnt9)");
    Put("#func22:CQuarnSrchSelEvntSw( _val8, _evnt4, _evnt9, &_evnt10)");
    Put("#func23:CQuarnSrchSelEvntSw( _val6, _evnt3, _evnt10, &_evnt2)");
    Put("#func12:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val10)");
    Put("#val11:_evnt2.Time");
    Put("#val12:_thisEvnt.Time");
    Put("#val13:_val12-_val11");
    Put("#func13:CQuarnSrchMstrTempo( _evnt2.Time, &_val18)");
    Put("; the length that keeps the velocity: 240 ticks at key 40 and tempo 120");
    Put("#val19:240");
    Put("#val16:_thisEvnt.Key");
    Put("#val17:_val16-40");
    // With a key scale of 2 and key 50 at tempo 120, the velocity holds for 240 - 2*10 = 220
    // ticks. A gap of 320 ticks is 100 over; with a decay of 0.10 and an offset of 0, a picked 90
    // becomes 90 - 10 = 80.
    Put("#val20:(_val19 - (_val14 * _val17)) * (_val18 / 120)");
    Put("#val21:_val13*(120/_val18)");
    Put("#val22:_val21-_val20");
    Put("#func14:CQuarnSrchValMore( _val22, 0, &_val23)");
    Put("#val25:_val10-(_val15*_val22)+_val24");
    Put("#val26:_val10+_val24");
    // Within the holding length _val22 is 0 or negative, and with a positive decay the fading
    // formula could raise the velocity, so the plain sum is taken there.
    Put("#func15:CQuarnSrchSelSw( _val23, _val26, _val25, &_val27)");
    // The lower limit is 1 because a MIDI note-on with velocity 0 means note-off.
    Put("#func18:CQuarnSrchLim( _val27, 1, 127, &_val32)");
    Put("#func16:CQuarnSrchInt( _val32, &_val28)");
    Put("#prob:1");
    Put("#func17:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val28)");
    return 1;
}
