// Layers chosen from a note's velocity, length and surroundings: a long,
// loud phrase head attacks (brass section) or plays straight (trumpet, set
// 482), a long, soft one whose bend goes nowhere scoops (483), and a short
// note with room after it falls, lengthened to the time the fall needs but
// ending two thirds into the rest at the latest, whatever the tempo (484).
// A fall comes where the line stops: where the rest after the note is at
// least three times the two rests before it (a line's last note, a stab
// that ends a phrase), where a bar's rest follows, or at the part's end. A
// riff's stabs, each with a rest like the one before, are played short: a
// section falls off the last stab of its phrase, not off every stab.
// The sax falls only where its waveform of the key would have faded.

#include "rulegen/groups/brass/RuleSmithDataBrass.h"

namespace {

// The sustain of the sax waveforms at tempo 120 by key: break-point keys,
// then the durations at and just above each of them.
constexpr int kSustainKeys[] = {50, 52, 55, 57, 59, 64, 66, 68, 70, 71, 95};
constexpr int kSustainDurs[] = {94, 75, 73, 120, 100, 72, 69, 96, 92, 66, 48,
                                77, 72, 58, 54, 44, 41, 33, 31, 9};

} // namespace

void CRuleSmithDataBrass::PutPhraseHeadTest()
{
    Put("; a phrase head, or a note of its chord");
    Put("#val1:_thisEvnt.Prob198");
    Put("#val9:_thisEvnt.Prob127");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val6)");
    Put("#val7:_evnt2.Prob198");
    Put("#val12:(1 - _val9) * _val7 * _val6");
    Put("#val8:_val1 + _val12");
    Put("#func3:CQuarnSrchBreak( _val8)");
}

void CRuleSmithDataBrass::PutSustainLimit(const char* note)
{
    Put("; how long the waveform of this key sustains, ticks at tempo 120");
    int no = 77;
    for (int key : kSustainKeys)
        PutF("#val%d:%d", no++, key);
    for (int dur : kSustainDurs)
        PutF("#val%d:%d", no++, dur);
    PutF("#val108:(_val77-%s.Key)/12", note);
    Put("#val109:(1+(_val108*_val108))*_val88");
    // Between break points k and k+1 the line from the value above k to the
    // value at k+1; between the 9th and 10th the 10th's own value.
    for (int k = 0; k < 10; ++k) {
        if (k == 8) {
            Put("#val118:_val105");
            continue;
        }
        const int above = k < 9 ? 89 + 2 * k : 106;
        PutF("#val%d:_val%d + ((%s.Key - (_val%d +1))*(_val%d -_val%d)/(_val%d -(_val%d +1)))", 110 + k, above, note,
             77 + k, above + 1, above, 78 + k, 77 + k);
    }
    for (int k = 0; k < 10; ++k)
        PutF("#func%d:CQuarnSrchKeyMore( %s, _val%d, &_val%d)", 56 + k, note, 77 + k, 120 + k);
    Put("#val130:((1-_val120)*_val109)+(_val120*(1-_val121)*_val110)+(_val121*(1-_val122)*_val111)+(_val122*(1-_val123)"
        "*_val112)+(_val123*(1-_val124)*_val113)");
    // Each line is the sum of its bracketed terms, closed as the first one is.
    Put("#val131:((_val124*(1-_val125)*_val114)+(_val125*(1-_val126)*_val115)+(_val126*(1-_val127)*_val116)+(_val127*(1-"
        "_val128)*_val117))");
    Put("#val132:(_val130+_val131+(_val128*(1-_val129)*_val118)+(_val129*_val119))");
}

int CRuleSmithDataBrass::MakeChangeAttack()
{
    const bool section = m_cLumoBrass == 1;
    Head(482, section ? "ChangeAttack" : "ChangeStraight", 0);
    // Both forms are the same set to the group.
    m_strSetName = "ChangeAttack";
    PutF("#val5:%d  ; louder than this", m_cChangeAttackVelo);
    PutF("#val13:%d  ; and longer than this, ticks as written", Signed(m_ulChangeAttackDur));
    PutPhraseHeadTest();
    Put("#val10:_thisEvnt.Velo");
    Put("#func4:CQuarnSrchValMore( _val10, _val5, &_val11)");
    Put("#val3:_thisEvnt.Dur");
    Put("#func1:CQuarnSrchValMore( _val3, _val13, &_val2)");
    Put("#val15:_val11 * _val2");
    Put("#func6:CQuarnSrchBreak( _val15)");
    Put("#prob:1");
    PutF("#func5:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 6, %d)", section ? 0 : 4);
    Put(";;#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"velo\", _val10)");
    Put(";;#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"dur\", _val3)");
    return 1;
}

int CRuleSmithDataBrass::MakeChangeScoops()
{
    Head(483, "ChangeScoops", 0);
    PutF("#val5:%d  ; softer than this", m_cChangeScoopsVelo);
    PutF("#val13:%d  ; and longer than this, ticks at tempo 120", Signed(m_ulChangeScoopsDur));
    PutPhraseHeadTest();
    Put("; not when the bend only rises or only falls");
    Put("#val4:_thisEvnt.Time + _thisEvnt.Dur");
    Put("#func7:CQuarnSrchPbNonCycle( _thisEvnt, _thisEvnt.Time, _val4, &_val14)");
    Put("#func8:CQuarnSrchValCmp( _val14, 1, 0, &_val16)");
    Put("#func9:CQuarnSrchValCmp( _val14, 2, 0, &_val17)");
    Put("#val18:_val16 + _val17");
    Put("#func10:CQuarnSrchValCmp( _val18, 0, 0, &_val19)");
    Put("#func11:CQuarnSrchBreak( _val19)");
    Put("#val10:_thisEvnt.Velo");
    Put("#func4:CQuarnSrchValLess( _val10, _val5, &_val11)");
    Put("#val3:_thisEvnt.Dur");
    Put("#func12:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val20)");
    Put("#val21:_val13 * (_val20 / 120)");
    Put("#func1:CQuarnSrchValMore( _val3, _val21, &_val2)");
    Put("#val15:_val11 * _val2");
    Put("#func6:CQuarnSrchBreak( _val15)");
    Put("#prob:1");
    Put("#func5:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 6, 4)");
    Put(";;#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"velo\", _val10)");
    Put(";;#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"bend\", _val14)");
    return 1;
}

int CRuleSmithDataBrass::MakeChangeFalls()
{
    const int category = Category();
    const bool sax = category == 4;
    const bool section = category == 3 && m_cLumoBrass == 1;
    Head(484, "ChangeFalls", 0);
    Put("#val8:_thisEvnt.Prob127");
    Put("#func9:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)");
    if (sax) {
        Put("; not a chord whose tail already bends to another pitch");
        Put("#func3:CQuarnSrchSelEvntSw( _val8, _evnt2, _thisEvnt, &_evnt7)");
        Put("#val42:_evnt7.Prob479");
        Put("#func16:CQuarnSrchValCmp( _val42, 2, 0, &_val43)");
        Put("#val44:1-_val43");
        Put("#func33:CQuarnSrchBreak( _val44)");
        Put("#val45:_evnt7.Prob478");
        Put("#func34:CQuarnSrchValCmp( _val45, 2, 0, &_val46)");
        Put("#val47:1-_val46");
        Put("#func35:CQuarnSrchBreak( _val47)");
    }
    Put("#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)");
    PutF("#val25:%d * _val23 / 120  ; the time the fall needs", Signed(m_ulChangeFallsMaxDur));
    Put("; short notes");
    Put("#val2:_thisEvnt.Dur");
    PutF("#func2:CQuarnSrchValLess( _val2, %d, &_val4)", Signed(m_ulChangeFallsDur));
    if (sax) {
        PutSustainLimit("_thisEvnt");
        Put("#val133:((4*_val132)*0.47)*_val23/120");
        Put("#func66:CQuarnSrchValMore( _val2, _val133, &_val138)");
        Put("#func67:CQuarnSrchBreak( _val138)");
        Put("#val50:((4*_val132)+72+130)*_val23/120");
        Put("#func68:CQuarnSrchValLess( _val2, _val50, &_val51)");
        Put("#func69:CQuarnSrchBreak( _val51)");
    } else {
        Put("#func3:CQuarnSrchBreak( _val4)");
    }
    Put("#val22:_thisEvnt.Prob299");
    Put("#func20:CQuarnSrchBreak( _val22)");
    Put("; not a grace note: no neighbour a semitone away close by");
    Put("#val33:_thisEvnt.Key + 1");
    Put("#val34:_thisEvnt.Key - 1");
    Put("#val39:_thisEvnt.Prob22");
    PutF("#val40:_val39 * %5.2lf", ChordTolerance());
    Put("#val41:_val39 * -0.13");
    Put("#func29:CQuarnSrchAreaTypeWrk( 0, _thisEvnt, _val41, _val40, _val33, &_evnt5, &_val35)");
    Put("#func30:CQuarnSrchAreaTypeWrk( 0, _thisEvnt, _val41, _val40, _val34, &_evnt6, &_val36)");
    Put("#func31:CQuarnSrchSelType( 0, _val35, _val36, &_val37)");
    Put("#val38:1 - _val37");
    Put("#func32:CQuarnSrchBreak( _val38)");
    Put("; room after the note");
    Put("#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val19)");
    Put("#val1:_evnt1.Time - _thisEvnt.Time");
    Put("#val3:_val1 * 0.51");
    Put("#func4:CQuarnSrchValLess( _val2, _val3, &_val5)");
    PutF("#func19:CQuarnSrchValMore( _val1, %d, &_val24)", sax ? 250 : 130);
    Put("#val21:(_val5 * _val24)+(1 - _val19)");
    Put("#func5:CQuarnSrchBreak( _val21)");
    Put("; the fall ends two thirds into the rest at the latest: the rest of it is the player's breath");
    Put("#val52:_val1 - ((_val1 - _val2) / 3)");
    Put("#func22:CQuarnSrchSelType( 1, _val25, _val52, &_val26)");
    Put("#func23:CQuarnSrchSelSw( _val19, _val25, _val26, &_val27)");
    Put("; the chord before and how long it lasts");
    Put("#val10:_thisEvnt.Time - _evnt2.Time");
    Put("#func10:CQuarnSrchProbWrkPre2( 127, _evnt2, &_evnt3, &_val11)");
    Put("#val12:_thisEvnt.Time - _evnt3.Time");
    Put("#func11:CQuarnSrchSelSw( _val8, _val12, _val10, &_val13)");
    Put("#func28:CQuarnSrchSelEvntSw( _val8, _evnt3, _evnt2, &_evnt4)");
    Put("#func13:CQuarnSrchClrAllArrayEvnt()");
    Put("#func14:CQuarnSrchGetNoteInfo( _evnt4, 8, &_val29)");
    Put("#func24:CQuarnSrchPutArrayEvntNumWrkNext( _evnt4, _val29, &_val31)");
    Put("#func25:CQuarnSrchEvaArrayEvntRng( 3, &_val30)");
    Put("#func26:CQuarnSrchValMore( _val30, 180, &_val32)");
    if (sax) {
        Put("#func36:CQuarnSrchValMore( _val13, 180, &_val48)");
        Put("#val49:(_val48 * _val32) + (1-_val48)");
        Put("#func27:CQuarnSrchBreak( _val49)");
    } else {
        Put("#func27:CQuarnSrchBreak( _val32)");
    }
    Put("#func6:CQuarnSrchValMore( _val13, 100, &_val17)");
    if (section)
        Put("#func8:CQuarnSrchValMore( _val13, 460, &_val7)  ; a fall at f after a long gap");
    Put("#val14:_val9 * _val11");
    Put("#func12:CQuarnSrchSelSw( _val14, 1, _val17, &_val15)");
    Put("#func15:CQuarnSrchValMore( _val1, 940, &_val18)");
    Put("; a fall where the line stops: the rest after the note three times the two rests before it or");
    Put("; more (a line's last note, a stab that ends a phrase), a bar's rest, or the part's end; a riff's");
    Put("; stabs, each with a rest like the one before, are played short");
    Put("#func70:CQuarnSrchSelSw( _val8, _val11, _val9, &_val140)  ; a chord before the note");
    Put("#val141:_val13 - _val30  ; the rest after it");
    Put("#func71:CQuarnSrchProbWrkPre2( 127, _evnt4, &_evnt8, &_val142)  ; and a chord before that");
    Put("#val143:_evnt4.Time - _evnt8.Time");
    Put("#func72:CQuarnSrchClrAllArrayEvnt()");
    Put("#func73:CQuarnSrchGetNoteInfo( _evnt8, 8, &_val144)");
    Put("#func74:CQuarnSrchPutArrayEvntNumWrkNext( _evnt8, _val144, &_val145)");
    Put("#func75:CQuarnSrchEvaArrayEvntRng( 3, &_val146)");
    Put("#val147:_val143 - _val146  ; the rest after it");
    Put("#func76:CQuarnSrchSelType( 0, _val141, _val147, &_val148)");
    Put("#func77:CQuarnSrchSelSw( _val142, _val141, _val148, &_val149)  ; the longer rest before");
    Put("#val150:_val1 - _val2  ; the rest after the note");
    Put("#val151:3 * _val149");
    Put("#func78:CQuarnSrchValLess( _val150, _val151, &_val152)");
    Put("#val153:_val140 * (1 - _val152)  ; the line stops");
    Put("#func79:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val154, &_val155)");
    Put("#func80:CQuarnSrchPow( 2, _val155, &_val156)");
    Put("#val157:_val154 * (1920 / _val156)  ; a bar");
    Put("#func81:CQuarnSrchValLess( _val150, _val157, &_val158)");
    Put("#val159:1 - ((1 - _val153) * _val158)");
    Put("#val20:((_val18 * _val159) + (1 - _val19)) * _val15");
    Put("#prob:_val20");
    if (section) {
        Put("#val6:_val7 * _val20");
        Put("#val16:(1- _val7) * _val20");
        Put("#func17:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 6, 6)");
        Put("#func7:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 6, 5)");
    } else {
        Put("#func17:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 5)");
    }
    Put("#func18:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 1, _val27)");
    if (section)
        Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"f?\",_val6)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"装飾音？\",_val37)");
    return 1;
}
