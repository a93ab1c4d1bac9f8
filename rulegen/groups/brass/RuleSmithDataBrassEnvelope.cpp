// The start and end of brass notes: at the attack the pitch rises into the
// note from below while expression (controller 11) and brightness
// (controller 74) open from lower levels, scaled by key and velocity; at the
// release the note grows by a fade that the rest after it leaves room for
// and, in the added part, the pitch moves away and both controllers close.
// Sets 213 and 214 open single notes after a rest and the others, 216 and
// 215 close them before a long and a short gap; 189 and 188 do the same once per long chord of a Lumo
// brass voice, on its shortest and its longest note.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

#include "rulegen/framework/RuleTextFormat.h"
#include "platform/CRuntime.h"

#include <string>

namespace {

// A double member written with "%d": cut toward zero and held to 32 bits, as
// a preset may hold any number.
int Cut(double v) { return SaturateToInt32(v); }

} // namespace

// The values an attack is written with, in the order of their statements.
struct CRuleSmithDataBrass::AttackValues {
    std::string atTime; // "#val1:" as its set formats it
    double delay;
    std::string pbCurve; // "#val3:" as its set formats it
    int ccCurve;
    int pbAdd, expAdd, lpfAdd;
    int rnd;
    int kscKey;
    double kscTimePb, kscCc;
    int velo;
    double vscTimePb, vscCc;
};

void CRuleSmithDataBrass::PutAttackValues(const AttackValues& v)
{
    PutF("#val1:%s  ; attack end, ms", v.atTime.c_str());
    PutF("#val2:%5.2lf  ; pitch curve start, share of the attack", v.delay);
    PutF("#val3:%s  ; pitch curve", v.pbCurve.c_str());
    PutF("#val4:%d  ; controller curve", v.ccCurve);
    PutF("#val5:%d  ; start pitch, cents", v.pbAdd);
    PutF("#val6:%d  ; controller 11 start", v.expAdd);
    PutF("#val7:%d  ; controller 74 start", v.lpfAdd);
    PutF("#val19:%d  ; random, percent", v.rnd);
    PutF("#val17:%d  ; key scaling from", v.kscKey);
    PutF("#val18:%7.4lf", v.kscTimePb);
    PutF("#val21:%7.4lf", v.kscCc);
    PutF("#val22:%d  ; velocity scaling from", v.velo);
    PutF("#val24:%7.4lf", v.vscTimePb);
    PutF("#val25:%7.4lf", v.vscCc);
}

// From the values to the attack's end (_val11), pitch delay (_val12), start
// pitch (_val35) and controller start levels (_val36, _val37) for the note;
// veloTop and ccTop are the upper limits of the velocity factors.
void CRuleSmithDataBrass::PutAttackCurve(const char* note, const char* veloTop, const char* ccTop)
{
    Put("; a random part of the attack time");
    Put("#val30:_val1 * _val19 * 0.01");
    Put("#func7:CQuarnSrchRnd( _val30 , &_val31)");
    Put("; higher keys attack faster, at most by half");
    PutF("#val26:%s.Key - _val17", note);
    Put("#val27:_val26 *  _val18");
    Put("#func9:CQuarnSrchLim( _val27, -0.5, 0, &_val28)");
    PutF("#func11:CQuarnSrchGetNoteInfo( %s, 3, &_val38)", note);
    Put("#val39:_val38 - _val22");
    Put("#val40:_val39 * _val24");
    PutF("#func12:CQuarnSrchLim( _val40, -0.9, %s, &_val41)", veloTop);
    Put("; the attack ends one step before the note at the latest");
    Put("#val44 :((_val1 +_val31)*(1+_val28)*(1+_val41))*_val14");
    PutF("#func5:CQuarnSrchGetNoteInfo( %s, 1, &_val20)", note);
    Put("#val45:_val20 - _val23");
    Put("#func6:CQuarnSrchSelType( 1, _val44, _val45, &_val11)");
    Put("#val33:(_val11 * _val2) * _val19 * 0.01");
    Put("#func8:CQuarnSrchRnd( _val33 , &_val34)");
    Put("#val12 :(_val11 * _val2 * (1 + _val28)) + _val34");
    Put("#val35 :_val5 * (1 + _val28)");
    Put("; the controllers start less deep on high and loud notes");
    Put("#val29:_val26 *  _val21");
    Put("#func10:CQuarnSrchLim( _val29, -0.7, 0, &_val32)");
    Put("#val42:_val39 * _val25");
    PutF("#func13:CQuarnSrchLim( _val42, -1, %s, &_val43)", ccTop);
    Put("#val36 :_val6*(1+_val32)*(1+_val43)");
    Put("#val37 :_val7*(1+_val32)*(1+_val43)");
}

int CRuleSmithDataBrass::MakeBrassAtk()
{
    Head(213, "BrassAtk", 0);
    Put("; single notes, or chord notes that the note before does not overlap");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#val10:(1-_thisEvnt.Prob24)*(1-_thisEvnt.Prob404)+(1-_evnt1.Prob406)");
    Put("#func1:CQuarnSrchBreak( _val10)");
    Put("; a rest of at least the release time before the note");
    PutF("#val8:%3.0lf  ; release, ms", m_dTrpEgRtTime);
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)");
    Put("#val14:(_val13/125)");
    Put("#val9 :_val8 * _val14");
    Put("#sub11( _evnt1, _thisEvnt, _val9, &_val15)");
    Put("#val16:1 - _val15");
    Put("#func4:CQuarnSrchBreak( _val16)");
    Put("#val23:14.00 * (_val13/125)  ; 14 ms steps");
    PutAttackValues({RuleTextFormat("%3.0lf", m_dTrpEgAtTime), m_dTrpEgAtDelay, RuleTextFormat("%d", m_cTrpEgAtPbCrv),
                     m_cTrpEgAtCcCrv, m_iTrpEgAtPbAdd, m_iTrpEgAtExpAdd, m_iTrpEgAtLpfAdd, m_iTrpEgRnd, m_byTrpEgKscKey,
                     m_dTrpEgKscTimePb, m_dTrpEgKscCc, m_byTrpEgVelo, m_dTrpEgVscTimePb, m_dTrpEgVscCc});
    PutAttackCurve("_thisEvnt", "0.1", "0.1");
    Put("#prob:1");
    Put("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val12, _val11, _val35, 0, _val3, _val23)");
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, 0, _val11, _val36, 0, _val4, _val23)");
    Put("#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, 0, _val11, _val37, 0, _val4, _val23)");
    return 1;
}

int CRuleSmithDataBrass::MakeBrassAtk2()
{
    Head(214, "BrassAtk2", 0);
    Put("; the notes that set 213 did not open get a weaker attack");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#val10:(1-_thisEvnt.Prob24)*(1-_thisEvnt.Prob404)+(1-_evnt1.Prob406)");
    Put("#func1:CQuarnSrchBreak( _val10)");
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)");
    Put("#val14:(_val13/125)");
    Put("#val9:_thisEvnt.Prob213");
    Put("#val16:1 - _val9");
    Put("#func4:CQuarnSrchBreak( _val16)");
    Put("#val23:14.00 * (_val13/125)  ; 14 ms steps");
    const double f = m_dTrpEgAt2Efct;
    PutAttackValues({RuleTextFormat("%3.0lf", m_dTrpEgAtTime * f), m_dTrpEgAtDelay2,
                     RuleTextFormat("%5d", m_cTrpEgAtPbCrv), m_cTrpEgAtCcCrv, Cut(m_iTrpEgAtPbAdd * f),
                     Cut(m_iTrpEgAtExpAdd * f), Cut(m_iTrpEgAtLpfAdd * f), m_iTrpEgRnd, m_byTrpEgKscKey2,
                     m_dTrpEgKscTimePb2, m_dTrpEgKscCc2, m_byTrpEgVelo2, m_dTrpEgVscTimePb2, m_dTrpEgVscCc2});
    Put("; a soft note neither lengthens the attack nor deepens the controllers");
    PutAttackCurve("_thisEvnt", "0", "0");
    Put("#prob:1");
    Put("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val12, _val11, _val35, 0, _val3, _val23)");
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, 0, _val11, _val36, 0, _val4, _val23)");
    Put("#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, 0, _val11, _val37, 0, _val4, _val23)");
    return 1;
}

void CRuleSmithDataBrass::PutReleaseHead()
{
    Put("; single notes, or chord notes that do not overlap the next note");
    Put("#val8:1 - _thisEvnt.Prob24");
    Put("#val9:1 - _thisEvnt.Prob404");
    Put("#val10:(_val8 * _val9)+(1-_thisEvnt.Prob406)");
    Put("#func1:CQuarnSrchBreak( _val10)");
    PutF("#val1:%3.0lf  ; release, ms", m_dTrpEgRtTime);
    PutF("#val2:%5.2lf  ; controller release, share of the release", m_dTrpEgRtCcTime);
    PutF("#val3:%d", m_cTrpEgRtPbCrv);
    PutF("#val4:%d", m_cTrpEgRtCcCrv);
    PutF("#val5:%d  ; end pitch, cents", m_iTrpEgRtPbAdd);
    PutF("#val6:%d  ; controller 11 end", m_iTrpEgRtExpAdd);
    PutF("#val7:%d  ; controller 74 end", m_iTrpEgRtLpfAdd);
}

// The release a rest leaves room for. A player ends a note before a rest
// with a short fade and breathes for the next: the fade takes the release
// time at most and never more than two fifths of the rest, so a written rest
// stays a rest at any tempo (an eighth rest at 178 a minute keeps some 100 ms
// of silence). The end values follow the length the fade gets, so a shorter
// fade closes no faster than a full one. Reads the note's onset and length
// and the gap to the next note (_val28), the full release in ticks (_val11)
// and the next note's existence (_val17); leaves the release in ticks in
// _val31 and its end values in _val35 to _val37.
void CRuleSmithDataBrass::PutReleaseInRest()
{
    Put("; the release takes two fifths of the rest at most, the rest of it is the player's breath");
    Put("#val24:  0.40  ; share of the rest");
    Put("#val29:_val28 * _val24");
    Put("#func14:CQuarnSrchSelType( 1, _val11, _val29, &_val30)");
    Put("; the last note: the whole release");
    Put("#func15:CQuarnSrchSelSw( _val17, _val11, _val30, &_val31)");
    Put("#val32:_val31 / _val11");
    Put("#val35 :_val5 * _val32");
    Put("#val36 :_val6 * _val32");
    Put("#val37 :_val7 * _val32");
}

int CRuleSmithDataBrass::MakeBrassRls()
{
    Head(216, "BrassRls", 0);
    PutReleaseHead();
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)");
    Put("#val14:(_val13/125)");
    Put("#val11 :_val1 * _val14");
    Put("; a release time of some length");
    Put("#func11:CQuarnSrchValMore( _val11, 0, &_val33)");
    Put("#func12:CQuarnSrchBreak( _val33)");
    Put("; a gap of at least the release time to the next note; the last note always");
    Put("#evnt1:_thisEvnt.WrkNext");
    Put("#sub11( _thisEvnt, _evnt1, _val11, &_val15)");
    Put("#val16:1 - _val15");
    Put("#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val17)");
    Put("#val18:1 - _val17");
    Put("#val19:_val16 - _val18");
    Put("#func4:CQuarnSrchBreak( _val19)");
    Put("#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val25)");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)");
    Put("#func8:CQuarnSrchGetNoteInfoType( _val17, _evnt1, 0, &_val27)");
    Put("#val28:_val27 - (_val25 + _val20)");
    PutReleaseInRest();
    Put("#prob:1");
    Put("; the note grows by the release");
    Put("#val21:_val20 + _val31");
    Put("#val22:_val20 + (_val31 * _val2)");
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1,  _val21)");
    Put("#val23:10.00 * (_val13/125)  ; 10 ms steps");
    Put("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val20, _val21, 0, _val35, _val3, _val23)");
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, _val20, _val22, 0, _val36, _val4, _val23)");
    Put("#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, _val20, _val22, 0, _val37, _val4, _val23)");
    return 1;
}

int CRuleSmithDataBrass::MakeBrassRls2()
{
    Head(215, "BrassRls2", 0);
    PutReleaseHead();
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)");
    Put("#val14:(_val13/125)");
    Put("#val23:10.00 * (_val13/125)  ; 10 ms steps");
    Put("#val11 :_val1 * _val14");
    Put("; a gap to the next note shorter than the release time");
    Put("#evnt1:_thisEvnt.WrkNext");
    Put("#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val17)");
    Put("#func5:CQuarnSrchBreak( _val17)");
    Put("#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val25)");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val20)");
    Put("#func9:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val27)");
    Put("#val28:_val27 - (_val25 + _val20)");
    Put("#func13:CQuarnSrchValLess( _val28, _val11, &_val15)");
    Put("#func4:CQuarnSrchBreak( _val15)");
    PutReleaseInRest();
    Put("; a rest too short for a release keeps none");
    Put("#func11:CQuarnSrchValMore( _val31, _val23, &_val33)");
    Put("#func12:CQuarnSrchBreak( _val33)");
    Put("#prob:1");
    Put("#val21:_val20 + _val31");
    Put("#val22:_val20 + (_val31 * _val2)");
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1,  _val21)");
    Put("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val20, _val21, 0, _val35, _val3, _val23)");
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 11, _val20, _val22, 0, _val36, _val4, _val23)");
    Put("#exp3:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 0, 74, _val20, _val22, 0, _val37, _val4, _val23)");
    return 1;
}

int CRuleSmithDataBrass::MakeLumoBrassAtk()
{
    Head(189, "LumoBrassAtk", 0);
    Put("; chord heads that no earlier note overlaps by more than 20 ticks");
    Put("#val10: _thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val10)");
    Put("#func3:CQuarnSrchHarmoWrkPre( _thisEvnt, 20, &_val46)");
    Put("#val47:1 - _val46");
    Put("#func14:CQuarnSrchBreak( _val47)");
    Put("; the chord's shortest note, longer than 3.8 group times");
    Put("#func15:CQuarnSrchClrAllArrayEvnt()");
    Put("#func21:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val57)");
    Put("#func16:CQuarnSrchPutArrayEvntAry( _ary1, &_val48)");
    Put("#func17:CQuarnSrchSortArrayEvntType( 6, &_val49)");
    Put("#func18:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    Put("#val50: _thisEvnt.Prob22");
    Put("#val51:_val50 * 3.8");
    Put("#func19:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val52)");
    Put("#func20:CQuarnSrchValMore( _val52, _val51, &_val53)");
    Put("#func25:CQuarnSrchBreak( _val53)");
    Put("; a rest of at least the release time before the chord");
    PutF("#val8:%d  ; release, ms", Cut(m_dLumoBrassRlsRtTime));
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)");
    Put("#val14:(_val13 / 125)");
    Put("#val9 :_val8 * _val14");
    Put("#func22:CQuarnSrchWrkPreRest( _thisEvnt, _val9, &_val15)");
    Put("#func4:CQuarnSrchBreak( _val15)");
    Put("#val23:14.00 * (_val13 / 125)  ; 14 ms steps");
    PutAttackValues({RuleTextFormat("%d", Cut(m_dLumoBrassAtkAtTime)), m_dLumoBrassAtkAtDelay,
                     RuleTextFormat("%d", m_cLumoBrassAtkAtPbCrv), m_cLumoBrassAtkAtCcCrv, m_iLumoBrassAtkAtPbAdd,
                     m_iLumoBrassAtkAtExpAdd, m_iLumoBrassAtkAtLpfAdd, m_iLumoBrassAtkRnd, m_byLumoBrassAtkKscKey,
                     m_dLumoBrassAtkKscTimePb, m_dLumoBrassAtkKscCc, m_byLumoBrassAtkVelo, m_dLumoBrassAtkVscTimePb,
                     m_dLumoBrassAtkVscCc});
    PutAttackCurve("_evnt4", "0.1", "0.1");
    Put("#prob:1");
    Put("; a pitch curve only from a start pitch, controller 74 only from a start level");
    Put("#func23:CQuarnSrchValCmp( _val5, 0,0, &_val16)");
    Put("#val54:1 - _val16");
    Put("#exp1:_val54:CQuarnExpPitchCrv2( 1{_evnt4}, 1, _val12, _val11, _val35, 0, _val3, _val23)");
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 11, 0, _val11, _val36, 0, _val4, _val23)");
    Put("#func24:CQuarnSrchValCmp( _val7, 0, 0, &_val55)");
    Put("#val56:1 - _val55");
    Put("#exp3:_val56:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 74, 0, _val11, _val37, 0, _val4, _val23)");
    return 1;
}

int CRuleSmithDataBrass::MakeLumoBrassRls()
{
    Head(188, "LumoBrassRls", 0);
    Put("; chord heads that no earlier note overlaps by more than 20 ticks");
    Put("#val8: _thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val8)");
    Put("#func7:CQuarnSrchHarmoWrkPre( _thisEvnt, 20, &_val9)");
    Put("#val10:1-_val9");
    Put("#func8:CQuarnSrchBreak( _val10)");
    Put("; the chord's longest note, longer than 3.8 group times");
    Put("#func9:CQuarnSrchClrAllArrayEvnt()");
    Put("#func16:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val35)");
    Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val25)");
    Put("#func11:CQuarnSrchSortArrayEvntType( 7, &_val26)");
    Put("#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    Put("#val27: _thisEvnt.Prob22");
    Put("#val28:_val27 *  3.8");
    Put("#func13:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val29)");
    Put("#func14:CQuarnSrchValMore( _val29, _val28, &_val30)");
    Put("#func15:CQuarnSrchBreak( _val30)");
    PutF("#val1:%d  ; release, ms", Cut(m_dLumoBrassRlsRtTime));
    PutF("#val2:%5.2lf  ; controller release, share of the release", m_dLumoBrassRlsRtCcTime);
    PutF("#val3:%d", m_cLumoBrassRlsRtPbCrv);
    PutF("#val4:%d", m_cLumoBrassRlsRtCcCrv);
    PutF("#val5:%d  ; end pitch, cents", m_iLumoBrassRlsRtPbAdd);
    PutF("#val6:%d  ; controller 11 end", m_iLumoBrassRlsRtExpAdd);
    PutF("#val7:%d  ; controller 74 end", m_iLumoBrassRlsRtLpfAdd);
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val13)");
    Put("#val14:_val13 / 125");
    Put("#val11 :_val1 * _val14");
    Put("#val12 :_val11 * _val2");
    Put("; the last chord, or one followed by a gap of twice the release time");
    Put("#func18:CQuarnSrchProbWrkNext2( 127, _evnt4, &_evnt1, &_val17)");
    Put("#val18:1 - _val17");
    Put("#val34:_val11 * 2");
    Put("#sub11( _evnt4, _evnt1, _val34, &_val15)");
    Put("#val16:1 - _val15");
    Put("#val19:(_val16*_val17) + _val18");
    Put("#func4:CQuarnSrchBreak( _val19)");
    Put("#prob:1");
    Put("; the longest note grows by the release time; controller 11 closes from two release times before");
    Put("#func5:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val20)");
    Put("#val33:_val20 -(_val11 * 2)");
    Put("#val21:_val20 + _val11");
    Put("#val22:_val20 + _val12");
    Put("#func6:CQuarnSrchPutNoteInfo( _evnt4, 1,  _val21)");
    Put("#val23:10.00 * (_val13 / 125)  ; 10 ms steps");
    Put("#func3:CQuarnSrchValCmp( _val5, 0, 0, &_val31)");
    Put("#val32:1 - _val31");
    Put("#exp1:_val32:CQuarnExpPitchCrv2( 1{_evnt4}, 1, _val20, _val21, 0, _val5, _val3, _val23)");
    Put("#exp2:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 11, _val33, _val22, 0, _val6, _val4, _val23)");
    Put("#exp3:CQuarnExpStresContCcNoteCrv( 1{_evnt4}, 0, 74, _val20, _val22, 0, _val7, _val4, _val23)");
    return 1;
}
