/*
 * Holds the settings of one vibrato item and writes them out as the text of a search rule.
 * Generate prints the settings as numbered values, adds the tests a note must pass, then works out
 * depth and timing, and last writes the expressions that act on the note. Load, CopyPrm, PageToPrm
 * and GetPrmBlock fill the settings Generate reads later, and Init gives the starting values. A
 * strings section gets its own length, depth and overlap tests, and mode 1 has its own ending.
 */
#include "rulegen/groups/vibrato/VibGeneral.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleTextFormat.h"

namespace {

// The owner's category of the string sections.
constexpr int kStringsCategory = 2;

} // namespace

void CVibGeneral::Init()
{
    CVibRule::Init();
    m_bOn = 1;
    m_dMl = 100.0;
    m_dTs = 100.0;
    m_dRnd = 10.0;
    m_byKsc = 47;
    m_dKsd = 0.001;
    m_cTimeAfct = 1;
    m_bSmf = 1;
    m_strSmf = "Vib3-g02.mid";
    m_dGTime = 1.8;
    m_dSt = 0.48;
    m_dEt = 0.17;
    m_dAt = 2.3;
}

// The order of the fields here is the order Load reads them in, so a field added, moved or retyped
// in one list must change in the other too. Name, set number, category and mode are not in the
// list, and loading leaves them as they are.
void CVibGeneral::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        Load(ar);
        return;
    }
    ar << m_bOn << m_dMl << m_dRnd << m_byKsc << m_dKsd << m_dTs << m_cTimeAfct << m_bSmf << m_strSmf << m_dGTime
       << m_dSt << m_dEt << m_dAt;
}

void CVibGeneral::Load(Archive& ar)
{
    ar >> m_bOn >> m_dMl >> m_dRnd >> m_byKsc >> m_dKsd >> m_dTs >> m_cTimeAfct >> m_bSmf >> m_strSmf >> m_dGTime >>
        m_dSt >> m_dEt >> m_dAt;
}

// An object of another type, or the item itself, changes nothing and is not reported. This class
// adds no fields of its own, so the two base copies are enough.
void CVibGeneral::CopyPrm(const CVibRule& other)
{
    if (!dynamic_cast<const CVibGeneral*>(&other) || &other == this)
        return;
    CopyCommon(other);
    CopyRule(other);
}

// The numbers after #val, #func, #str and #exp are names within the text, so a new line needs a
// number that is still free on its path. The section and plain branches can both define _val1 and
// _val2 because just one of them is written. The text pointer must not be null.
int CVibGeneral::Generate(std::string* text)
{
    std::string& t = *text;
    Begin(t);
    PutF(t, "#set:%d", m_iSetNo);
    Put(t, "; template vibrato on long single notes");
    PutF(t, "#name:%s", m_strName.c_str());
    Put(t, "#dir:1");
    Put(t, "#exv:4");
    PutF(t, "#val11:%d  ; the tempo acts on the time", int(m_cTimeAfct));
    PutF(t, "#val9:%5.0lf  ; time multiplier", ScaledSpeed());
    Put(t, "#func16:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)");
    Put(t, "#val26:_val10 / 120");
    // The switch picks its third argument when the first is on, else its second: _val27 is the
    // tempo over 120, or 1 when the tempo has no effect. At tempo 60 with a multiplier of 100,
    // _val27 is 0.5, _val21 is 50 and _val22 is 0.5.
    Put(t, "#func6:CQuarnSrchSelSw( _val11, 1, _val26, &_val27)");
    Put(t, "#val21:_val9 * _val27");
    Put(t, "#val22:_val21 / 100");
    Put(t, "#val4:_thisEvnt.Prob22");
    Put(t, "#val17:480 * _val22");
    const bool section = m_iCategory == kStringsCategory;
    if (section) {
        // A section's held chord carries its players' vibratos, blended:
        // the chord's head writes one, half as deep as a single line's,
        // and a chord is held long enough from the group time or the beat
        // a player counts, whichever is shorter (a pad that moves in bars
        // still sings its whole-note chords).
        Put(t, "; a section's held chord: its head takes the vibrato for the chord");
        Put(t, "#func30:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val50)");
        Put(t, "#func31:CQuarnSrchValMore( _val50, 1, &_val51)");
        Put(t, "#func32:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val52, &_val53)");
        Put(t, "#func33:CQuarnSrchPow( 2, _val53, &_val54)");
        // Ticks of one meter unit at 480 to the quarter: an exponent of 2 gives 1920 / 4 = 480,
        // and 3 gives 240.
        Put(t, "#val55:1920 / _val54");
        for (const std::string& line : RuleTextPlayersBeat(52, 53, 55, 34, 56, 60))
            Put(t, line);
        PutF(t, "#val61:_val4 * %5.2lf", m_dGTime);
        PutF(t, "#val62:_val60 * %5.2lf", m_dGTime);
        Put(t, "#func38:CQuarnSrchValLess( _val62, _val61, &_val63)");
        // Picks the smaller length without a branch, by weighting with the 0 or 1 in _val63. With
        // a factor of 1.8, a group time of 960 and a beat of 480, the lengths are 1728 and 864,
        // and 864 is taken. _val51 then applies it to chords alone.
        Put(t, "#val64:(_val62 * _val63) + (_val61 * (1 - _val63))");
        Put(t, "#val1:(_val64 * _val51) + (_val61 * (1 - _val51))  ; minimum length");
        PutF(t, "#val2:(%5.0lf / 5) * (1 - (0.5 * _val51))  ; depth, half on a chord", ScaledDepth());
    } else {
        PutF(t, "#val1:_val4 * %5.2lf  ; minimum length", m_dGTime);
        PutF(t, "#val2:%5.0lf / 5  ; depth", ScaledDepth());
    }
    PutF(t, "#val3:%5.0lf  ; random part", ScaledRnd());
    PutF(t, "#val5:_val17 * %5.2lf  ; delay", m_dSt);
    PutF(t, "#val28:_val17 * %5.2lf  ; attack", m_dAt);
    PutF(t, "#val6:_val17 * %5.2lf  ; end margin", m_dEt);
    PutF(t, "#val7:%d  ; key-scale key", int(m_byKsc));
    PutF(t, "#val8:%7.4lf  ; key-scale slope", m_dKsd);
    PutF(t, "#str1:%s", m_strSmf.c_str());
    Put(t, "#str2:Vib3-g03.mid");
    // This is the bit that func17 sets below, and that the glissando sets 105 and 106 set too. A
    // break lets the search go on when its value is 1, hence the inversion.
    Put(t, "#func4:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val18)");
    Put(t, "#val19:1 - _val18");
    Put(t, "#func5:CQuarnSrchBreak( _val19)");
    if (section) {
        Put(t, "; not a note that has its vibrato, a chord's other note, a note that another");
        Put(t, "; note outside its chord overlaps, or a bent note");
        Put(t, "#func39:CQuarnSrchGetHarmo( _thisEvnt, &_ary2, &_val65)");
        // More sounding notes than the chord itself holds means an outside note overlaps. _val50
        // comes from the section block above, so both blocks must stay under the same flag.
        Put(t, "#func40:CQuarnSrchValMore( _val65, _val50, &_val66)");
        Put(t, "#val13:_thisEvnt.Prob127");
        Put(t, "#val14:1 - _val66");
    } else {
        Put(t, "; not a note that has its vibrato, a chord, an overlap or a bent note");
        Put(t, "#val13:1 - _thisEvnt.Prob24");
        Put(t, "#val14:1 - _thisEvnt.Prob409");
    }
    Put(t, "#val45:1 - _thisEvnt.Prob274");
    Put(t, "#val15:_val13 * _val14 * _val45");
    Put(t, "#func3:CQuarnSrchBreak( _val15)");
    Put(t, "#func9:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val1, &_val20)");
    Put(t, "#func7:CQuarnSrchBreak( _val20)");
    Put(t, "; room for the delay and the end margin");
    Put(t, "#val29:_val5 * _val27");
    Put(t, "#val30:_val28 * _val22");
    Put(t, "#val32:_val6 * _val27");
    Put(t, "#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val41)");
    Put(t, "#val39:_val29 + _val32");
    // With a multiplier of 100 at tempo 120, the default delay is 230.4 ticks and the end margin
    // 81.6, so a note must be longer than 312 ticks.
    Put(t, "#func14:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val39, &_val40)");
    Put(t, "#func13:CQuarnSrchBreak( _val40)");
    Put(t, "#val31:_val41 - _val32");
    Put(t, "#func1:CQuarnSrchValMore( _val31, _val29, &_val16)");
    Put(t, "#func15:CQuarnSrchBreak( _val16)");
    Put(t, "; depth by the key, plus the random part, never below 0");
    Put(t, "#val23:_thisEvnt.Key - _val7");
    Put(t, "#val24:_val23 *  _val8");
    // The key changes the depth by at most half either way. With key 47 and slope 0.001, key 67
    // gives 0.02, so a depth of 20 becomes 20.4 before the random part.
    Put(t, "#func2:CQuarnSrchLim( _val24, -0.5, 0.5, &_val25)");
    Put(t, "#val33:_val2 * _val3 * 0.01");
    Put(t, "#func8:CQuarnSrchRnd( _val33 , &_val34)");
    Put(t, "#val43:( 1 + _val25 ) * _val2 + _val34");
    Put(t, "#func19:CQuarnSrchValLess( _val43, 0, &_val44)");
    Put(t, "#func20:CQuarnSrchSelSw( _val44, _val43, 0, &_val35)");
    Put(t, "#val36:10 * _val22");
    Put(t, "#func10:CQuarnSrchInt( _val36, &_val37)");
    // Follows the time scale but stays within 1 to 20: _val22 at 1 gives 10, and from 2 upward it
    // stays at 20.
    Put(t, "#func11:CQuarnSrchLim( _val37, 1, 20, &_val38)");
    Put(t, "#prob:exv4:1");
    Put(t, "#func17:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 4, 1)");
    Put(t, "; a note with a decorative choking takes the second template");
    Put(t, "#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val12)");
    Put(t, "#val42:1 - _val12");
    if (m_iMode == 1) {
        Put(t, "; the tunes play the vibrato part unless the depth came out negative");
        // A value of its own: the rule loader takes each value's definition
        // once, and _val45 already holds the pitch-bend test above.
        Put(t, "#val48:_val42*_val44");
        Put(t, "#exp1:_val48:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val29, _val31, _val35, _val30, 0, "
               "_val21, _val3, _val38)");
        Put(t, "#val46:_val12*_val44");
        Put(t, "#exp2:_val46:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str2, 22, _val29, _val31, _val35, _val30, 0, "
               "_val21, _val3, _val38)");
        // The complement of the factor in both expressions above, so a note either changes part or
        // gets curves, not both.
        Put(t, "#val47:1 - _val44");
        Put(t, "#func21:CQuarnSrchPutGenType( _val47, _thisEvnt, 8)");
    } else {
        Put(t, "#exp1:_val42:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val29, _val31, _val35, _val30, 0, "
               "_val21, _val3, _val38)");
        Put(t, "#exp2:_val12:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str2, 22, _val29, _val31, _val35, _val30, 0, "
               "_val21, _val3, _val38)");
    }
    return 0;
}

// --- Parameter editing ------------------------------------------------------------

void CVibGeneral::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    CommonToPage(page, m_strName.c_str(), 1);
}

void CVibGeneral::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    PageToCommon(page, 1);
}

int CVibGeneral::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    return PutCommonBlock(&pos, len, block);
}

int CVibGeneral::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    return GetCommonBlock(&pos, len, block);
}

// A null pointer is skipped and the result is still 0.
int CVibGeneral::GetPrmBlockSize(int* size)
{
    if (size)
        *size = CommonBlockSize();
    return 0;
}
