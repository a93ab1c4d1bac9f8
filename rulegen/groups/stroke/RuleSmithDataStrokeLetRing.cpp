// The let-ring arpeggio sets: where consecutive chords change strings (273)
// and hand position (275), whether pitch bends forbid ringing (274), the top
// two notes of each chord stretched to the next position change (276), the
// notes inside (277) and at the head (278) of an arpeggio, a new bass note at
// an arpeggio head (279), the gap left before it (253) and the lower voices
// held into a chord that repeats the upper ones (252). Set 269 marks notes
// from a key limit up for the erase set.
//
// Chord heads are the notes with Prob127 set; the previous and next chord
// are found through it. A set stops with Prob 0 at the first break whose
// value is 0.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <cstdarg>
#include <string>
#include <string_view>

namespace {

// The lines of one set in the group's text.
class SetText {
public:
    // Records number and name, and starts the text with two empty lines, the
    // header lines and one comment line.
    static SetText Begin(int& no, std::string& name, std::string& text, int setNo, const char* setName, int dir,
                         const char* comment)
    {
        no = setNo;
        name = setName;
        text = "\n\n";
        SetText t(text);
        t.PutF("#set:%d", setNo);
        t.PutF("#name:%s", setName);
        t.PutF("#dir:%d", dir);
        t.PutF("; %s", comment);
        return t;
    }

    void Put(std::string_view line) { RuleTextPutLine(m_text, line); }
    void PutF(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, fmt);
        RuleTextPutLineV(m_text, fmt, args);
        va_end(args);
    }

    // Stops the set unless the note is the first of its chord.
    void ChordHeadsOnly()
    {
        Put("#val1:_thisEvnt.Prob127");
        Put("#func1:CQuarnSrchBreak( _val1)");
    }

    // The notes of a chord in the emptied event array, sorted by one order.
    void ChordInArray(int func, const char* head, int ary, int count, int putCount, int sort, int sortCount)
    {
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", func);
        PutF("#func%d:CQuarnSrchGetChord( %s, &_ary%d, &_val%d)", func + 1, head, ary, count);
        PutF("#func%d:CQuarnSrchPutArrayEvntAry( _ary%d, &_val%d)", func + 2, ary, putCount);
        PutF("#func%d:CQuarnSrchSortArrayEvntType( %d, &_val%d)", func + 3, sort, sortCount);
    }

private:
    explicit SetText(std::string& text) : m_text(text) {}
    std::string& m_text;
};

// A key a of this chord against a key b of the previous one: a string
// change when they lie more than 2 and less than _val66 semitones apart.
// The products for a above b and for b above a go into up and down.
struct KeyPair {
    int a, b;      // the keys' registers
    int up, down;  // the two products
    int scratch;   // first of eight free registers
    int func;      // first of six free statement numbers
};

void PutStringChange(SetText& t, const KeyPair& p)
{
    const int s = p.scratch;
    t.PutF("#val%d:_val%d - _val%d", s, p.a, p.b);
    t.PutF("#val%d:_val%d - _val%d", s + 1, p.b, p.a);
    t.PutF("#func%d:CQuarnSrchValMore( _val%d, _val%d, &_val%d)", p.func, p.a, p.b, s + 2);
    t.PutF("#func%d:CQuarnSrchValMore( _val%d, 2, &_val%d)", p.func + 1, s, s + 3);
    t.PutF("#func%d:CQuarnSrchValLess( _val%d, _val66, &_val%d)", p.func + 2, s, s + 4);
    t.PutF("#func%d:CQuarnSrchValMore( _val%d, _val%d, &_val%d)", p.func + 3, p.b, p.a, s + 5);
    t.PutF("#func%d:CQuarnSrchValMore( _val%d, 2, &_val%d)", p.func + 4, s + 1, s + 6);
    t.PutF("#func%d:CQuarnSrchValLess( _val%d, _val66, &_val%d)", p.func + 5, s + 1, s + 7);
    t.PutF("#val%d:_val%d*_val%d*_val%d", p.up, s + 2, s + 3, s + 4);
    t.PutF("#val%d:_val%d*_val%d*_val%d", p.down, s + 5, s + 6, s + 7);
}

} // namespace

int CRuleSmithDataStroke::MakeEvaGenChangeEasy()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 273, "evaGenChangeEasy", 0,
                               "1 when this chord of one or two notes lies on other strings than the previous one");
    t.PutF("#val66:%d", m_cStretchArpGenKeyDiffMax);
    t.ChordHeadsOnly();
    t.Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)");
    t.Put("#func3:CQuarnSrchBreak( _val2)");
    // Chords of three or more notes are no string change.
    t.Put("#func4:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val3)");
    t.Put("#func5:CQuarnSrchValLess( _val3, 3, &_val4)");
    t.Put("#func6:CQuarnSrchBreak( _val4)");
    t.Put("#func7:CQuarnSrchValCmp( _val3, 1, 0, &_val21)");
    t.Put("#func8:CQuarnSrchGetChord( _evnt1, &_ary2, &_val6)");
    t.Put("#func9:CQuarnSrchValLess( _val6, 3, &_val7)");
    t.Put("#func10:CQuarnSrchBreak( _val7)");
    t.Put("#func11:CQuarnSrchValCmp( _val6, 1, 0, &_val22)");
    // Top and second note of each chord.
    t.Put("#func12:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func13:CQuarnSrchPutArrayEvntAry( _ary1, &_val10)");
    t.Put("#func14:CQuarnSrchSortArrayEvntType( 1, &_val11)");
    t.Put("#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    t.Put("#func16:CQuarnSrchGetArrayEvnt( 1, &_evnt5)");
    t.Put("#func17:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func18:CQuarnSrchPutArrayEvntAry( _ary2, &_val12)");
    t.Put("#func19:CQuarnSrchSortArrayEvntType( 1, &_val13)");
    t.Put("#func20:CQuarnSrchGetArrayEvnt( 0, &_evnt8)");
    t.Put("#func21:CQuarnSrchGetArrayEvnt( 1, &_evnt9)");
    t.Put("#val8:_evnt4.Key");
    t.Put("#val9:_evnt8.Key");
    t.Put("#val24:_evnt5.Key");
    t.Put("#val36:_evnt9.Key");
    // Top with top, this second with the previous top, this top with the
    // previous second, second with second.
    PutStringChange(t, {8, 9, 15, 16, 100, 40});
    t.Put("#val17:_val15+_val16");
    PutStringChange(t, {24, 9, 29, 32, 110, 50});
    t.Put("#val33:(_val29+_val32)*_val17");
    PutStringChange(t, {8, 36, 40, 43, 120, 60});
    t.Put("#val44:(_val40+_val43)*_val17");
    PutStringChange(t, {24, 36, 49, 52, 130, 70});
    t.Put("#val19:_val29+_val32");
    t.Put("#val5: _val40+_val43");
    t.Put("#val53:(_val49+_val52)* _val19 * _val5 * _val17");
    // The comparisons each pair of chord sizes needs.
    t.Put("#val23:_val21*_val22");
    t.Put("#val25:(1-_val21)*_val22");
    t.Put("#val34:_val21*(1-_val22)");
    t.Put("#val54:(1-_val21)*(1-_val22)");
    t.Put("#val55:(_val23*_val17)+(_val25*_val33)+(_val34*_val44)+(_val54*_val53)");
    t.Put("#func32:CQuarnSrchBreak( _val55)");
    t.Put("#prob:1");
    return 1;
}

int CRuleSmithDataStroke::MakeExistPB()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 274, "existPB", 0,
                               "1 with a pitch bend on the chord, 2 when it also reaches into the next chord");
    t.PutF("#val12:%5.2lf", m_dStretchArpGenPbAfectDiv);
    // Without a Common group the chord tolerance this set was made with.
    t.PutF("#val8:%5.2lf", m_pCommon ? m_pCommon->m_dCommonDivChord : 0.17);
    t.Put("#val10:_thisEvnt.Prob127");
    t.Put("#func2:CQuarnSrchBreak( _val10)");
    t.Put("#val11:_thisEvnt.Prob22");
    t.Put("#val9:_val11 * _val8");
    t.Put("#val1:_val11 * _val12");
    // The window ends one bend reach before the next note, or before the end
    // of the last note.
    t.Put("#func1:CQuarnSrchWrkNonChord( _thisEvnt, _val9, &_evnt1)");
    t.Put("#func3:CQuarnSrchIsEvnt( _evnt1, &_val2)");
    t.Put("#val3:_evnt1.Time - _val1");
    t.Put("#func6:CQuarnSrchWrkLastEvnt( &_evnt2)");
    t.Put("#val4:_evnt2.Time + _evnt2.Dur - _val1");
    t.Put("#func4:CQuarnSrchSelSw( _val2, _val4, _val3, &_val5)");
    t.Put("#val6:_thisEvnt.Time");
    t.Put("#func5:CQuarnSrchPbExist( _thisEvnt, _val6, _val5, &_val7)");
    // A bend where the chord's last-ending note overlaps the next chord.
    t.ChordInArray(12, "_thisEvnt", 1, 13, 14, 9, 15);
    t.Put("#func17:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    t.Put("#func10:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt4, &_val16)");
    t.Put("#func18:CQuarnSrchIsChord( _evnt3, _evnt4, _val1, &_val27)");
    t.Put("#val19:_evnt3.Time + _evnt3.Dur");
    t.Put("#func16:CQuarnSrchPbExist( _evnt1, _evnt4.Time, _val19, &_val22)");
    t.Put("#val25:_val27 * _val22 * _val16");
    t.Put("#val26:(_val7 * (1- _val25)) + (2 * (_val7 * _val25))");
    t.Put("#prob:_val26");
    t.Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Bend\", _val7)");
    t.Put("#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"WindowEnd\", _val5)");
    t.Put("#exp3:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Overlap\", _val27)");
    t.Put("#exp4:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OverlapBend\", _val22)");
    t.Put("#exp5:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"existPB\", _val26)");
    return 1;
}

int CRuleSmithDataStroke::MakeEvaPosChangeEasy()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 275, "evaPosChangeEasy", 0,
                               "non-zero where the hand changes position, judged from the notes since the last "
                               "change");
    t.Put("#val78:0.08");
    t.ChordHeadsOnly();
    t.Put("#val77:_thisEvnt.Prob22");
    t.Put("#val90:_val77 * _val78");
    // Quick conditions: three or more notes, a long rest before, no string
    // change, a bend.
    t.Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val100)");
    t.Put("#func3:CQuarnSrchValMore( _val100, 2, &_val41)");
    t.Put("#func6:CQuarnSrchProbWrkPre( 127, &_evnt20, &_val101)");
    t.Put("#val102:_evnt20.Prob19");
    t.Put("#func8:CQuarnSrchValMore( _val102, 2, &_val68)");
    t.Put("#val67:_thisEvnt.Prob273");
    t.Put("#val89:_thisEvnt.Prob274");
    // This chord's lowest, top and second note.
    t.Put("#func9:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val103)");
    t.Put("#func11:CQuarnSrchSortArrayEvntType( 0, &_val104)");
    t.Put("#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt11)");
    t.Put("#func13:CQuarnSrchSortArrayEvntType( 1, &_val70)");
    t.Put("#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt12)");
    t.Put("#func15:CQuarnSrchGetArrayEvnt( 1, &_evnt13)");
    t.Put("#func16:CQuarnSrchValMore( _val70, 1, &_val71)");
    t.Put("#val92:_evnt11.Key");
    // The notes played since the last position change, or since the start.
    t.Put("#evnt8:_thisEvnt.WrkPre");
    t.Put("#func17:CQuarnSrchProbWrkPre( 275, &_evnt6, &_val27)");
    t.Put("#func18:CQuarnSrchWrkFirstEvnt( &_evnt21)");
    t.Put("#func19:CQuarnSrchSelEvntSw( _val27, _evnt21, _evnt6, &_evnt7)");
    t.Put("#func20:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func4:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val3)");
    t.Put("#func21:CQuarnSrchSortArrayEvntType( 0, &_val105)");
    t.Put("#func22:CQuarnSrchGetArrayEvnt( 0, &_evnt22)");
    t.Put("#val86:_evnt22.Key");
    t.Put("#func65:CQuarnSrchValCmp( _val86, _val92, 2.1, &_val93)");
    t.Put("#func5:CQuarnSrchValCmp( _val86, _val92, 0, &_val4)");
    t.Put("#val65:_val41 + _val68 + (1 - _val67) + _val89 + (_val93 * (1 - _val4))");
    // The four highest distinct keys of those notes.
    t.Put("#func23:CQuarnSrchSortArrayEvntType( 1, &_val106)");
    t.Put("#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    t.Put("#val6:_evnt2.Key");
    t.Put("#val17:_val6 - 1");
    t.Put("#func7:CQuarnSrchRmvArrayEvntType( 9,_val17, &_val18)");
    t.Put("#func25:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    t.Put("#val7:_evnt3.Key");
    t.Put("#func26:CQuarnSrchIsEvnt( _evnt3, &_val2)");
    t.Put("#val107:_val7 - 1");
    t.Put("#func27:CQuarnSrchRmvArrayEvntType( 9, _val107, &_val108)");
    t.Put("#func28:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    t.Put("#val8:_evnt4.Key");
    t.Put("#func29:CQuarnSrchIsEvnt( _evnt4, &_val24)");
    t.Put("#val109:_val8 - 1");
    t.Put("#func31:CQuarnSrchRmvArrayEvntType( 9, _val109, &_val110)");
    t.Put("#func32:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    t.Put("#val22:_evnt5.Key");
    t.Put("#func33:CQuarnSrchIsEvnt( _evnt5, &_val26)");
    // Their note names and which of them are equal.
    t.Put("#func34:CQuarnSrchRem( _val6, 12, &_val9)");
    t.Put("#func35:CQuarnSrchRem( _val7, 12, &_val10)");
    t.Put("#func36:CQuarnSrchRem( _val8, 12, &_val11)");
    t.Put("#func37:CQuarnSrchRem( _val22, 12, &_val23)");
    t.Put("#func38:CQuarnSrchValCmp( _val9, _val10, 0, &_val28)");
    t.Put("#func39:CQuarnSrchValCmp( _val9, _val11, 0, &_val31)");
    t.Put("#func40:CQuarnSrchValCmp( _val9, _val23, 0, &_val34)");
    t.Put("#func41:CQuarnSrchValCmp( _val10, _val11, 0, &_val35)");
    t.Put("#func42:CQuarnSrchValCmp( _val10, _val23, 0, &_val36)");
    t.Put("#func43:CQuarnSrchValCmp( _val11, _val23, 0, &_val37)");
    t.Put("#val38:_val28 * _val31 * (1 - _val26)");
    t.Put("#val39:1 - _val38");
    t.Put("#val42:(_val28 + _val31 + _val35)*(1 - _val26)");
    t.Put("#func46:CQuarnSrchValMore( _val42, 0, &_val43)");
    t.Put("#val44:(_val28 + _val31 + _val34 + _val35 + _val36 + _val37) * _val26");
    t.Put("#func48:CQuarnSrchValMore( _val44, 1, &_val45)");
    t.Put("#val46:_val43 + _val45");
    t.Put("#val47:1 - _val46");
    // A range longer than a measure less a thirty-second counts as three
    // names.
    t.Put("#val54:_evnt7.Time");
    t.Put("#val55:_thisEvnt.Time");
    t.Put("#func50:CQuarnSrchMstrMeter( _val55, &_val56, &_val57)");
    t.Put("#func47:CQuarnSrchPow( 2, _val57, &_val58)");
    t.Put("#val59:(1860 / _val58) * _val56");
    t.Put("#val60:(_val55 - _val54) - _val59 + _val90");
    t.Put("#func51:CQuarnSrchValMore( _val60, 0, &_val61)");
    t.Put("#func49:CQuarnSrchSelSw( _val61, _val47, 1, &_val62)");
    // G and B on top read as the open G string.
    t.Put("#val48:_val9+_val10");
    t.Put("#func44:CQuarnSrchValCmp( _val48, 18, 0, &_val49)");
    t.Put("#val50:_val62 + _val49");
    // Whether this chord's top and second note bring a new note name.
    t.Put("#val111:_evnt12.Key");
    t.Put("#func52:CQuarnSrchRem( _val111, 12, &_val12)");
    t.Put("#func53:CQuarnSrchValCmp( _val12, _val9, 0, &_val13)");
    t.Put("#func54:CQuarnSrchValCmp( _val12, _val10, 0, &_val14)");
    t.Put("#func55:CQuarnSrchValCmp( _val12, _val11, 0, &_val15)");
    t.Put("#func56:CQuarnSrchValCmp( _val12, _val23, 0, &_val16)");
    t.Put("#val25:_val26*_val16");
    t.Put("#func45:CQuarnSrchValCmp( _val12, 2, 0, &_val51)");
    t.Put("#val52:_val49 * _val51");
    t.Put("#val19:_val13 + _val14 + _val15 + _val25 + _val52");
    t.Put("#func57:CQuarnSrchValLess( _val19, 1, &_val20)");
    t.Put("#val112:_evnt13.Key");
    t.Put("#func58:CQuarnSrchRem( _val112, 12, &_val75)");
    t.Put("#func59:CQuarnSrchValCmp( _val75, _val9, 0, &_val72)");
    t.Put("#func60:CQuarnSrchValCmp( _val75, _val10, 0, &_val73)");
    t.Put("#func61:CQuarnSrchValCmp( _val75, _val11, 0, &_val74)");
    t.Put("#func62:CQuarnSrchValCmp( _val75, _val23, 0, &_val79)");
    t.Put("#val84:_val26*_val79");
    t.Put("#func63:CQuarnSrchValCmp( _val75, 2, 0, &_val87)");
    t.Put("#val88:_val49 * _val87");
    t.Put("#val80:_val72 + _val73 + _val74 + _val84 + _val88");
    t.Put("#func64:CQuarnSrchValLess( _val80, 1, &_val81)");
    t.Put("#val76:_val81 * _val71");
    t.Put("#val64:_val39 * _val2 * _val24 * _val50 * (_val20 + _val76)");
    t.Put("#func30:CQuarnSrchSelSw( _val65, _val64, 1, &_val66)");
    t.Put("#prob:_val66");
    t.Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Quick\", _val65)");
    t.Put("#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Notes\", _val3)");
    t.Put("#exp3:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LowKey\", _val86)");
    t.Put("#exp4:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ManyNames\", _val39)");
    t.Put("#exp5:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ThreeNames\", _val47)");
    t.Put("#exp6:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LongRange\", _val61)");
    t.Put("#exp7:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OpenG\", _val49)");
    t.Put("#exp8:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"NewTop\", _val20)");
    t.Put("#exp9:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"NewSecond\", _val76)");
    t.Put("#exp10:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"evaPosChangeEasy\", _val66)");
    return 1;
}

int CRuleSmithDataStroke::MakeStretchArpGen()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 276, "StretchArpGen", 0,
                               "the two highest notes of the chord ring on to the next position change");
    t.PutF("#val65:%5.2lf", m_dStretchArpGenMaxIntvl);
    t.Put("#val63:0");
    t.Put("#val28:0.26");
    t.Put("#val70:_thisEvnt.Prob127");
    t.Put("#func1:CQuarnSrchBreak( _val70)");
    // After a string change, at the first chord, or after a rest.
    t.Put("#val1:_thisEvnt.Prob273");
    t.Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt9, &_val2)");
    t.Put("#func59:CQuarnSrchValMore(_evnt9.Prob36, _val63, &_val19)");
    t.Put("#val4:_val1 + (1-_val2) + _val19");
    t.Put("#func3:CQuarnSrchBreak( _val4)");
    // Long enough, and no real gap before the next chord.
    t.Put("#val60:_thisEvnt.Prob22");
    t.Put("#val49:_val60 * _val28");
    t.Put("#func28:CQuarnSrchDurMore( _thisEvnt, _val49, &_val30)");
    t.Put("#func6:CQuarnSrchBreak( _val30)");
    t.Put("#val27:_thisEvnt.Prob35");
    t.Put("#func8:CQuarnSrchBreak( _val27)");
    t.Put("#func9:CQuarnSrchProbWrkNext( 275, &_evnt1, &_val26)");
    t.Put("#val33:_val60 * _val65");
    // The next chord: a string change too, and near enough.
    t.Put("#func10:CQuarnSrchProbWrkNext( 127, &_evnt2, &_val3)");
    t.Put("#val9:_evnt2.Prob273");
    t.Put("#func12:CQuarnSrchBreak( _val9)");
    t.Put("#sub10(  _thisEvnt,_evnt2, _val33, &_val32)");
    t.Put("#func13:CQuarnSrchBreak( _val32)");
    t.ChordInArray(14, "_thisEvnt", 1, 34, 35, 1, 37);
    t.Put("#func18:CQuarnSrchGetArrayEvnt( 0, &_evnt12)");
    t.Put("#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt13)");
    t.Put("#func21:CQuarnSrchIsEvnt( _evnt13, &_val56)");
    t.Put("#val7:_evnt12.Key");
    t.Put("#val36:_evnt13.Key");
    // A bend on the chord stops the set; one reaching into the next chord
    // does not.
    t.Put("#val61:_thisEvnt.Prob274");
    t.Put("#val62:1-_val61");
    t.Put("#func22:CQuarnSrchBreak( _val62)");
    t.Put("#val6:_evnt2.Time");
    t.Put("#val58:_val6 + _val33");
    t.Put("#func24:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func5:CQuarnSrchPutArrayEvntAreaWrk( _val6, _val58, &_val59)");
    // Where the top note's ringing ends: the earlier of the next position
    // change and the next note on its key.
    t.Put("#func7:CQuarnSrchGetArrayEvntType( 0, _val7, &_evnt3)");
    t.Put("#func26:CQuarnSrchIsEvnt( _evnt3, &_val14)");
    t.Put("#val10:_evnt1.Time - _evnt3.Time");
    t.Put("#func29:CQuarnSrchValMore( _val10, 0, &_val11)");
    t.Put("#val15:_val11 * _val14");
    t.Put("#func11:CQuarnSrchSelEvntSw( _val15, _evnt1, _evnt3, &_evnt8)");
    t.Put("#func25:CQuarnSrchSelEvntSw( _val26, _evnt3, _evnt8, &_evnt5)");
    // The end of the arpeggio group: the next chord before a rest, or the
    // last note.
    t.Put("#func30:CQuarnSrchProbWrkNext( 36, &_evnt4, &_val38)");
    t.Put("#func31:CQuarnSrchWrkLastEvnt( &_evnt10)");
    t.Put("#func32:CQuarnSrchSelEvntSw( _val38, _evnt10, _evnt4, &_evnt7)");
    t.Put("#func33:CQuarnSrchGetNoteInfo( _evnt7, 0, &_val20)");
    t.Put("#func34:CQuarnSrchGetNoteInfo( _evnt7, 1, &_val22)");
    t.Put("#val21:_val20 + _val22");
    t.Put("#val17:_val21 - _evnt5.Time");
    t.Put("#func35:CQuarnSrchValMore( _val17, 0, &_val18)");
    t.Put("#func36:CQuarnSrchGetNoteInfo( _evnt5, 0, &_val12)");
    t.Put("#func19:CQuarnSrchSelSw( _val18, _val21, _val12, &_val23)");
    t.Put("#func37:CQuarnSrchIsEvnt( _evnt5, &_val24)");
    t.Put("#func23:CQuarnSrchSelSw( _val24, _val21, _val23, &_val25)");
    // The top note ends 10 ticks before, within 1 tick and the largest
    // interval.
    t.Put("#func38:CQuarnSrchGetNoteInfo( _evnt12, 0, &_val13)");
    t.Put("#val5:(_val25-_val13)-10");
    t.Put("#func27:CQuarnSrchLim( _val5, 1, _val33, &_val31)");
    t.Put("#val29:_evnt12.Dur");
    // The same for the second note with its own key.
    t.Put("#func39:CQuarnSrchGetArrayEvntType( 0, _val36, &_evnt14)");
    t.Put("#func40:CQuarnSrchIsEvnt( _evnt14, &_val80)");
    t.Put("#val81:_evnt1.Time - _evnt14.Time");
    t.Put("#func41:CQuarnSrchValMore( _val81, 0, &_val82)");
    t.Put("#val83:_val82 * _val80");
    t.Put("#func43:CQuarnSrchSelEvntSw( _val83, _evnt1, _evnt14, &_evnt15)");
    t.Put("#func44:CQuarnSrchSelEvntSw( _val26, _evnt14, _evnt15, &_evnt16)");
    t.Put("#val85:_val21 - _evnt16.Time");
    t.Put("#func46:CQuarnSrchValMore( _val85, 0, &_val86)");
    t.Put("#func47:CQuarnSrchGetNoteInfo( _evnt16, 0, &_val87)");
    t.Put("#func48:CQuarnSrchSelSw( _val86, _val21, _val87, &_val88)");
    t.Put("#func49:CQuarnSrchIsEvnt( _evnt16, &_val84)");
    t.Put("#func50:CQuarnSrchSelSw( _val84, _val21, _val88, &_val46)");
    t.Put("#func51:CQuarnSrchGetNoteInfo( _evnt13, 0, &_val47)");
    t.Put("#val48:(_val46-_val47)-10");
    t.Put("#func42:CQuarnSrchLim( _val48, 1, _val33, &_val52)");
    t.Put("#val50:_evnt13.Dur");
    // Only a note that gets longer.
    t.Put("#func52:CQuarnSrchValMore( _val31, _val29, &_val53)");
    t.Put("#func53:CQuarnSrchValMore( _val52, _val50, &_val54)");
    t.Put("#val57:_val54*_val56");
    t.Put("#val55:_val53+_val57");
    t.Put("#func54:CQuarnSrchBreak( _val55)");
    t.Put("#func4:CQuarnSrchPutNoteInfoType(_val53, _evnt12, 1, _val31)");
    t.Put("#func45:CQuarnSrchPutNoteInfoType(_val57, _evnt13, 1, _val52)");
    t.Put("#prob:1");
    return 1;
}

int CRuleSmithDataStroke::MakeDuringArp()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 277, "DuringArp", 1,
                               "non-zero on a chord inside an arpeggio, its last chord included");
    t.ChordHeadsOnly();
    // The chord lists hold no harmony yet: the sounding notes are searched.
    t.Put("#func2:CQuarnSrchHarmoWrkPre( _thisEvnt, 60, &_val2)");
    t.Put("#val3:_thisEvnt.Prob276");
    t.Put("#val4:_thisEvnt.Prob275");
    t.Put("#val5:_val3 * (1 - _val4)");
    t.Put("#func3:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val7)");
    t.Put("#val9:(1 - _val7) + _evnt1.Prob275");
    t.Put("#func4:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val10)");
    t.Put("#val12:_val10 * _evnt2.Prob276");
    t.Put("#val6:_val2 + _val5 + (_val9 * _val12)");
    t.Put("#prob:_val6");
    return 1;
}

int CRuleSmithDataStroke::MakeArpFirst()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 278, "ArpFirst", 1,
                               "non-zero on the first chord of an arpeggio");
    t.PutF("#val23:%5.2lf", m_dStretchArpGenArpGap);
    t.ChordHeadsOnly();
    t.Put("#func3:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val16)");
    t.Put("#func4:CQuarnSrchValLess( _val16, 3, &_val17)");
    t.Put("#func7:CQuarnSrchBreak( _val17)");
    // The previous chord is absent, far away or large, or itself overlapped.
    t.Put("#func8:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val7)");
    t.Put("#val13:1 - _val7");
    t.Put("#val11:_evnt2.Prob19");
    t.Put("#func9:CQuarnSrchValMore( _val11, _val23, &_val12)");
    t.Put("#func10:CQuarnSrchSelType( 0, _val13, _val12, &_val29)");
    t.Put("#func11:CQuarnSrchGetChord( _evnt2, &_ary2, &_val24)");
    t.Put("#func12:CQuarnSrchValMore( _val24, 2, &_val25)");
    t.Put("#func13:CQuarnSrchSelType( 0, _val25, _val29, &_val8)");
    t.Put("#func27:CQuarnSrchHarmoWrkPre( _evnt2, 60, &_val22)");
    t.Put("#val10:_val22 + _val8");
    // This chord starts clean, the next sounds into something earlier.
    t.Put("#func2:CQuarnSrchHarmoWrkPre( _thisEvnt, 60, &_val2)");
    t.Put("#val3:1 - _val2");
    t.Put("#func14:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val4)");
    t.Put("#func5:CQuarnSrchHarmoWrkPre( _evnt1, 60, &_val5)");
    t.Put("#val6:_val4 * _val5");
    t.Put("#val9:_val10 * _val3 * _val6");
    // Arpeggios made by stretching.
    t.Put("#val14:_thisEvnt.Prob275");
    t.Put("#func15:CQuarnSrchIsWrkPre( _thisEvnt, &_val15)");
    t.Put("#val18:_evnt1.Prob273");
    t.Put("#func6:CQuarnSrchSelSw( _val15, _val18, _val14, &_val19)");
    t.Put("#val20:_thisEvnt.Prob276");
    t.Put("#val21:_val19 * _val20 *_val3");
    t.Put("#prob:_val9 + _val21");
    t.Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ArpFirst\", _val9)");
    return 1;
}

int CRuleSmithDataStroke::MakeChangeVoiceArpFirst()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 279, "ChangeVoiceArpFirst", 1,
                               "1 on an arpeggio head whose bass note name differs from the previous arpeggio's");
    t.Put("#val18:3");
    t.Put("#val1:_thisEvnt.Prob278");
    t.Put("#func1:CQuarnSrchBreak( _val1)");
    t.Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt7, &_val2)");
    t.Put("#val15:_evnt7.Prob19");
    t.Put("#func17:CQuarnSrchValLess( _val15, _val18, &_val16)");
    t.Put("#func3:CQuarnSrchBreak( _val16)");
    // The lowest note of this arpeggio, up to the next arpeggio head.
    t.Put("#func4:CQuarnSrchProbWrkNext( 278, &_evnt3, &_val4)");
    t.Put("#evnt1:_evnt3.WrkPre");
    t.Put("#func5:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func6:CQuarnSrchPutArrayEvntAreaEvnt( _thisEvnt, _evnt1, &_val19)");
    t.Put("#func7:CQuarnSrchSortArrayEvntType( 0, &_val20)");
    t.Put("#func9:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    t.Put("#val5:_evnt2.Key");
    t.Put("#func8:CQuarnSrchRem( _val5,12, &_val6)");
    // The lowest note of the previous arpeggio.
    t.Put("#func10:CQuarnSrchProbWrkPre( 278, &_evnt4, &_val3)");
    t.Put("#evnt5:_thisEvnt.WrkPre");
    t.Put("#func11:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func12:CQuarnSrchPutArrayEvntAreaEvnt( _evnt4, _evnt5, &_val21)");
    t.Put("#func13:CQuarnSrchSortArrayEvntType( 0, &_val22)");
    t.Put("#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt6)");
    t.Put("#val9:_evnt6.Key");
    t.Put("#func18:CQuarnSrchRem( _val9, 12, &_val10)");
    t.Put("#func14:CQuarnSrchValCmp( _val6, _val10, 0, &_val12)");
    t.Put("#func15:CQuarnSrchSelSw( _val3,1, _val12, &_val13)");
    t.Put("#val14:1 - _val13");
    t.Put("#func19:CQuarnSrchBreak( _val14)");
    t.Put("#prob:1");
    t.Put("#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"BassName\", _val6)");
    t.Put("#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PreBassName\", _val10)");
    return 1;
}

int CRuleSmithDataStroke::MakeTiedVoice()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 252, "TiedVoice", 0,
                               "the lower voices of a chord sound on when the next chord repeats its upper voices");
    t.ChordHeadsOnly();
    // Four or more notes here, three or more in the next chord, no real
    // gap and less than 490 ticks between them.
    t.Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val9)");
    t.Put("#func16:CQuarnSrchValMore( _val9, 3, &_val10)");
    t.Put("#func3:CQuarnSrchBreak( _val10)");
    t.Put("#func6:CQuarnSrchProbWrkNext( 127, &_evnt9, &_val6)");
    t.Put("#func7:CQuarnSrchGetChord( _evnt9, &_ary2, &_val7)");
    t.Put("#func11:CQuarnSrchValMore( _val7, 2, &_val8)");
    t.Put("#func8:CQuarnSrchBreak( _val8)");
    t.Put("#val39:_thisEvnt.Prob35");
    t.Put("#func9:CQuarnSrchBreak( _val39)");
    t.Put("#sub10( _thisEvnt, _evnt9, 490, &_val59)");
    t.Put("#func10:CQuarnSrchBreak( _val59)");
    // This chord: the six longest, highest first.
    t.Put("#func12:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func13:CQuarnSrchPutArrayEvntAry( _ary1, &_val70)");
    t.Put("#func4:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val3)");
    t.Put("#func5:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val2)");
    t.Put("#func14:CQuarnSrchSortArrayEvntType( 1, &_val5)");
    for (int i = 0; i < 6; ++i)
        t.PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 17 + i, i, 1 + i);
    t.Put("#func23:CQuarnSrchValMore( _val5, 3, &_val11)");
    t.Put("#func24:CQuarnSrchValMore( _val5, 4, &_val12)");
    t.Put("#func25:CQuarnSrchValMore( _val5, 5, &_val13)");
    // The next chord the same way, and its note that ends first.
    t.Put("#func26:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func27:CQuarnSrchPutArrayEvntAry( _ary2, &_val71)");
    t.Put("#func28:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val72)");
    t.Put("#func29:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val14)");
    t.Put("#func30:CQuarnSrchSortArrayEvntType( 1, &_val17)");
    for (int i = 0; i < 5; ++i)
        t.PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 90 + i, i, 10 + i);
    t.Put("#func37:CQuarnSrchValMore( _val17, 3, &_val18)");
    t.Put("#func38:CQuarnSrchValMore( _val17, 4, &_val19)");
    t.Put("#func39:CQuarnSrchSortArrayEvntType( 8, &_val73)");
    t.Put("#func40:CQuarnSrchGetArrayEvnt( 0, &_evnt15)");
    t.Put("#func35:CQuarnSrchValMore( _val5, _val14 , &_val20)");
    t.Put("#func41:CQuarnSrchBreak( _val20)");
    // The top keys repeated, voice by voice.
    t.Put("#func60:CQuarnSrchKeyCmp(_evnt1, _evnt10.Key, &_val21)");
    for (int i = 1; i < 5; ++i)
        t.PutF("#func%d:CQuarnSrchKeyCmp(_evnt%d, _evnt%d.Key, &_val%d)", 60 + i, 1 + i, 10 + i, 21 + i);
    // Each voice lasts until the next chord, within 40 ticks.
    t.Put("#val43:_evnt9.Time - _thisEvnt.Time");
    const int durOf[] = {4, 5, 6, 1, 2, 3};
    const int fits[] = {44, 45, 46, 50, 51, 52};
    for (int i = 0; i < 6; ++i) {
        t.PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 1, &_val%d)", 65 + 2 * i, durOf[i], 74 + i);
        t.PutF("#func%d:CQuarnSrchValCmp( _val%d, _val43, 40, &_val%d)", 66 + 2 * i, 74 + i, fits[i]);
    }
    t.Put("#val53:_val50*_val51*_val52");
    t.Put("#val26:_val11*_val21*_val22*_val23*(1-_val18)*_val44*_val53");
    t.Put("#val27:_val12*((_val21*_val22*_val23*_val24)+_val26)*(1-_val19)*_val45*_val53*_val44");
    t.Put("#val28:_val13*((_val21*_val22*_val23*_val24*_val25)+_val27)*_val46*_val53*_val45*_val44");
    t.Put("#prob:_val26+_val27+_val28");
    // Each held voice ends with the first-ending note of the next chord.
    t.Put("#func77:CQuarnSrchGetNoteInfo( _evnt4, 0, &_val30)");
    t.Put("#func78:CQuarnSrchGetNoteInfo( _evnt5, 0, &_val31)");
    t.Put("#func79:CQuarnSrchGetNoteInfo( _evnt6, 0, &_val32)");
    t.Put("#func80:CQuarnSrchGetNoteInfo( _evnt15, 0, &_val33)");
    t.Put("#func81:CQuarnSrchGetNoteInfo( _evnt15, 1, &_val34)");
    t.Put("#val35:_val33+_val34");
    t.Put("#val36:_val35 - _val30");
    t.Put("#val37:_val35 - _val31");
    t.Put("#val38:_val35 - _val32");
    // Unless a note on its key starts before then.
    t.Put("#val57:_evnt15.Time");
    t.Put("#func82:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func83:CQuarnSrchPutArrayEvntAreaWrk( _val57, _val35, &_val80)");
    t.Put("#func84:CQuarnSrchGetArrayEvntType( 0, _evnt4.Key, &_evnt7)");
    t.Put("#func85:CQuarnSrchIsEvnt( _evnt7, &_val60)");
    t.Put("#func86:CQuarnSrchGetArrayEvntType( 0, _evnt5.Key, &_evnt16)");
    t.Put("#func87:CQuarnSrchIsEvnt( _evnt16, &_val61)");
    t.Put("#func88:CQuarnSrchGetArrayEvntType( 0, _evnt6.Key, &_evnt17)");
    t.Put("#func89:CQuarnSrchIsEvnt( _evnt17, &_val62)");
    t.Put("#val63:_val26 * (1 - _val60)");
    t.Put("#val64:_val27 * (1 - _val61)");
    t.Put("#val65:_val28 * (1 - _val62)");
    t.Put("#func42:CQuarnSrchPutNoteInfoType( _val63, _evnt4, 1, _val36)");
    t.Put("#func43:CQuarnSrchPutNoteInfoType( _val64, _evnt5, 1, _val37)");
    t.Put("#func44:CQuarnSrchPutNoteInfoType( _val65, _evnt6, 1, _val38)");
    return 1;
}

int CRuleSmithDataStroke::MakeArpDurCut()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 253, "ArpDurCut", 1,
                               "the previous chord's notes end a gap before an arpeggio with a new bass note");
    t.PutF("#val48:%d", static_cast<int>(m_ulStretchArpGenMinGap));
    // Without a Common group the harmony tolerance this set was made with.
    t.PutF("#val54:%5.2lf", m_pCommon ? m_pCommon->m_dCommonDivHarmo : 0.5);
    t.ChordHeadsOnly();
    t.Put("#val2:_thisEvnt.Prob279");
    t.Put("#func2:CQuarnSrchBreak( _val2)");
    t.Put("#func3:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)");
    t.Put("#func4:CQuarnSrchBreak( _val3)");
    // Nothing while the previous chord still sounds with this one.
    t.Put("#val53:_thisEvnt.Prob22");
    t.Put("#val51:_val53 * _val54");
    t.Put("#val55:_thisEvnt.Dur - 1");
    t.Put("#func48:CQuarnSrchSelType(1, _val51, _val55, &_val56)");
    t.Put("#func45:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val56, &_val49)");
    t.Put("#val50:1 - _val49");
    t.Put("#func7:CQuarnSrchBreak( _val50)");
    // The previous chord's six longest notes.
    t.Put("#func8:CQuarnSrchClrAllArrayEvnt()");
    t.Put("#func9:CQuarnSrchGetChord( _evnt1, &_ary1, &_val57)");
    t.Put("#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val58)");
    t.Put("#func5:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val5)");
    t.Put("#func6:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val4)");
    for (int i = 0; i < 6; ++i)
        t.PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 11 + i, i, 2 + i);
    for (int i = 1; i <= 5; ++i)
        t.PutF("#func%d:CQuarnSrchValMore( _val4, %d, &_val%d)", 16 + i, i, 6 + i);
    // Per note: its gap before this chord below the smallest gap, and the
    // length that leaves that gap.
    t.Put("#func22:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val18)");
    const int gap[] = {25, 30, 32, 35, 37, 39};
    const int shortGap[] = {26, 27, 28, 29, 31, 33};
    const int length[] = {34, 36, 38, 40, 41, 42};
    for (int i = 0; i < 6; ++i) {
        t.PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 0, &_val%d)", 50 + 3 * i, 2 + i, 12 + i);
        t.PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 1, &_val%d)", 51 + 3 * i, 2 + i, 19 + i);
        t.PutF("#val%d:(_val18-_val%d)-_val%d", gap[i], 12 + i, 19 + i);
        t.PutF("#func%d:CQuarnSrchValLess( _val%d, _val48, &_val%d)", 52 + 3 * i, gap[i], shortGap[i]);
        t.PutF("#val%d:(_val18-_val%d)-_val48", length[i], 12 + i);
    }
    // The voices past the first only where the chord has them.
    for (int i = 1; i <= 5; ++i)
        t.PutF("#val%d:_val%d*_val%d", 42 + i, 6 + i, shortGap[i]);
    t.Put("#func38:CQuarnSrchPutNoteInfoType( _val26, _evnt2,1, _val34)");
    for (int i = 1; i <= 5; ++i)
        t.PutF("#func%d:CQuarnSrchPutNoteInfoType( _val%d, _evnt%d, 1, _val%d)", 70 + i, 42 + i, 2 + i, length[i]);
    t.Put("#prob:1");
    return 1;
}

int CRuleSmithDataStroke::MakeEraseHighKey()
{
    SetText t = SetText::Begin(m_iSetNo, m_strSetName, m_strRuleText, 269, "EraseHighKey", 1,
                               "notes from the key limit up get the erase mark");
    t.PutF("#val2:%d", m_byEraseHighKeyKey);
    t.Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val1)");
    t.Put("#func3:CQuarnSrchValLess( _val1, _val2, &_val3)");
    t.Put("#val4:1-_val3");
    t.Put("#func2:CQuarnSrchBreak( _val4)");
    t.Put("#prob:1");
    t.Put("#func4:CQuarnSrchPutNoteInfoBitType(_val4, _thisEvnt, 9, 26, 1)");
    return 1;
}
