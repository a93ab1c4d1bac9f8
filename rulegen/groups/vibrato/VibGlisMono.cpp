/*
 * Turns its settings into the rule for a single note that slides down before a lower note. The
 * rule looks at the note and the two after it, drops those that fail the tests, and splits the
 * note's length into a delay, a vibrato stretch, a glissando and a short tail. Those split points
 * feed either three curves or, in mode 1, a shortened note and five created ones. The other
 * methods carry the settings between archive, edit page, parameter block and item, and each pair
 * has to agree on order and slots.
 */
#include "rulegen/groups/vibrato/VibGlisMono.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"

void CVibGlisMono::Init()
{
    CVibRule::Init();
    m_bOn = 1;
    m_dMl = 100.0;
    m_dTs = 100.0;
    m_dRnd = 10.0;
    m_byKsc = 47;
    m_dKsd = 0.001;
    m_cTimeAfct = 1;
    m_dExMl = 70.0;
    m_bSmf = 1;
    m_strSmf = "Vib3-g02.mid";
    m_cPhsChk = 0;
    m_dGTime = 1.0;
    m_dSt = 0.17;
    m_dEt = 0.33;
    m_dAt = 2.3;
}

// The phrase switch is stored after the template name and before the times. Load has to follow the
// same order, as a mismatch would put values into the wrong fields.
void CVibGlisMono::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        Load(ar);
        return;
    }
    ar << m_bOn << m_dMl << m_dRnd << m_byKsc << m_dKsd << m_dTs << m_cTimeAfct << m_dExMl << m_bSmf << m_strSmf
       << m_cPhsChk << m_dGTime << m_dSt << m_dEt << m_dAt;
}

void CVibGlisMono::Load(Archive& ar)
{
    ar >> m_bOn >> m_dMl >> m_dRnd >> m_byKsc >> m_dKsd >> m_dTs >> m_cTimeAfct >> m_dExMl >> m_bSmf >> m_strSmf >>
        m_cPhsChk >> m_dGTime >> m_dSt >> m_dEt >> m_dAt;
}

// The fall level and the phrase switch are copied by name because the base does not know them.
// With a wrong type or the item itself, nothing is changed.
void CVibGlisMono::CopyPrm(const CVibRule& other)
{
    const auto* o = dynamic_cast<const CVibGlisMono*>(&other);
    if (!o || o == this)
        return;
    CopyCommon(other);
    m_dExMl = o->m_dExMl;
    m_cPhsChk = o->m_cPhsChk;
    CopyRule(other);
}

int CVibGlisMono::Generate(std::string* text)
{
    std::string& t = *text;
    Begin(t);
    Put(t, "#set:105");
    Put(t, "; vibrato, then a glissando down, on a single note before a pitch valley");
    Put(t, "#name:vibGlissMono");
    Put(t, "#dir:1");
    Put(t, "#exv:4");
    PutF(t, "#val13:%d  ; the tempo acts on the time", int(m_cTimeAfct));
    PutF(t, "#val9:%5.0lf  ; time multiplier", ScaledSpeed());
    Put(t, "#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)");
    Put(t, "#val43:_val10 / 120");
    Put(t, "#func2:CQuarnSrchSelSw( _val13, 1, _val43, &_val44)");
    Put(t, "#val11:_val9 * _val44");
    Put(t, "#val12:_val11 / 100");
    // The rule needs two notes of look-ahead: the next one for interval, gap and the fall in
    // pitch, the one after it to see the pitch rise again.
    Put(t, "#evnt1:_thisEvnt.WrkNext");
    Put(t, "#evnt2:_evnt1.WrkNext");
    Put(t, "#val6:_thisEvnt.Prob22");
    Put(t, "#val18:480 * _val12");
    PutF(t, "#val22:_val6 * %5.2lf  ; minimum length", m_dGTime);
    PutF(t, "#val27:%5.0lf / 5  ; depth", ScaledDepth());
    PutF(t, "#val26:%5.0lf  ; random part", ScaledRnd());
    PutF(t, "#val29:_val6 * %5.2lf  ; delay", m_dSt);
    PutF(t, "#val21:_val6 * %5.2lf  ; attack", m_dAt);
    PutF(t, "#val30:_val6 * %5.2lf  ; glissando length", m_dEt);
    PutF(t, "#val7:%d  ; key-scale key", int(m_byKsc));
    PutF(t, "#val8:%7.4lf  ; key-scale slope", m_dKsd);
    PutF(t, "#val47:%d  ; phrase checks", int(m_cPhsChk));
    // 1 when the phrase checks are off. Combined with each check below, it lets the break pass
    // whatever the check says; when it is 0, the check's own result decides. This works with a
    // switch of 0 or 1.
    Put(t, "#val37:1 - _val47");
    Put(t, "; not a note that has its vibrato or the front of a joined pair");
    Put(t, "#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val101)");
    Put(t, "#val16:1 - _val101");
    Put(t, "#func23:CQuarnSrchBreak( _val16)");
    Put(t, "#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val3)");
    Put(t, "#val5:1 - _val3");
    Put(t, "#func7:CQuarnSrchBreak( _val5)");
    // The product is 0 as soon as one of the three notes has the property, so a single hit ends
    // the search.
    Put(t, "#val39:(1-_thisEvnt.Prob404)*(1-_evnt1.Prob404)*(1-_evnt2.Prob404)");
    Put(t, "#func9:CQuarnSrchBreak( _val39)");
    Put(t, "; interval, gap and rest, when the phrase checks are on");
    Put(t, "#val1:_evnt1.Prob34");
    Put(t, "#func24:CQuarnSrchSelType( 0, _val1, _val37, &_val38)");
    Put(t, "#func22:CQuarnSrchBreak( _val38)");
    Put(t, "#val4:_evnt1.Prob35");
    Put(t, "#func26:CQuarnSrchSelType( 0, _val4, _val37, &_val41)");
    Put(t, "#func19:CQuarnSrchBreak( _val41)");
    Put(t, "#val36:_thisEvnt.Prob36");
    Put(t, "#func25:CQuarnSrchSelType( 0, _val36, _val37, &_val40)");
    Put(t, "#func18:CQuarnSrchBreak( _val40)");
    Put(t, "; long enough, and before a valley");
    Put(t, "#func13:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val22, &_val15)");
    Put(t, "#func10:CQuarnSrchBreak( _val15)");
    // This note must lie above the next, and the next below the one after it: keys 64, 60, 62
    // pass, while 64, 60, 57 fail at the second test.
    Put(t, "#func3:CQuarnSrchKeyMore( _thisEvnt, _evnt1.Key, &_val34)");
    Put(t, "#func15:CQuarnSrchBreak( _val34)");
    Put(t, "#func4:CQuarnSrchKeyLess( _evnt1, _evnt2.Key, &_val35)");
    Put(t, "#func16:CQuarnSrchBreak( _val35)");
    PutF(t, "#str1:%s", m_strSmf.c_str());
    Put(t, "#val45:_val29 * _val44");
    Put(t, "#val46:_val21 * _val12");
    Put(t, "#val49:_val30 * _val44");
    Put(t, "#val17:10");
    Put(t, "#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val128)");
    // With the default factors, a _val6 of 480 and a tempo ratio of 1, the glissando takes 158.4
    // ticks, so the note must be longer than 168.4.
    Put(t, "#val52:_val49 + _val17");
    Put(t, "#func27:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val52, &_val54)");
    Put(t, "#func17:CQuarnSrchBreak( _val54)");
    Put(t, "; the glissando ends 10 ticks before the note does");
    // Works back from the end of the note. With those numbers, a note of 960 ticks has its delay
    // until 81.6, vibrato until 791.6 and glissando until 950.
    Put(t, "#val48:_val128 - _val49 - _val17");
    Put(t, "#val2:_val128 - _val17");
    // _val53 tells whether any vibrato fits before the glissando, _val14 whether the glissando is
    // longer than one tick. They steer the curves separately, so a short note can lose its vibrato
    // and keep the fall.
    Put(t, "#func28:CQuarnSrchValMore( _val48, _val45, &_val53)");
    Put(t, "#func1:CQuarnSrchValMore( _val49, 1, &_val14)");
    Put(t, "#val31:_thisEvnt.Key - _val7");
    Put(t, "#val32:_val31 *  _val8");
    Put(t, "#func14:CQuarnSrchLim( _val32, -0.5, 0.5, &_val33)");
    // The random part is a percentage of the depth, so 20 with 10 passes 2 to the random call. A
    // sum below 0 is replaced by 0 in _val68.
    Put(t, "#val66:_val27 * _val26 * 0.01");
    Put(t, "#func8:CQuarnSrchRnd( _val66 , &_val67)");
    Put(t, "#val25:( 1 + _val33 ) * _val27 + _val67");
    Put(t, "#func20:CQuarnSrchValLess( _val25, 0, &_val28)");
    Put(t, "#func29:CQuarnSrchSelSw( _val28, _val25, 0, &_val68)");
    Put(t, "#val69:10 * _val12");
    Put(t, "#func11:CQuarnSrchInt( _val69, &_val50)");
    Put(t, "#func12:CQuarnSrchLim( _val50, 1, 20, &_val51)");
    Put(t, "#prob:exv4,exv8:1");
    // Sets the two bits tested at the start, so a note handled here is passed over by later
    // searches that test them, such as the general vibrato.
    Put(t, "#func51:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 4, 1)");
    Put(t, "#func52:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 8, 1)");
    if (m_iMode == 1) {
        Put(t, "; the tunes: the note up to the glissando on the vibrato part, then five slide notes");
        // Cuts the note at the glissando start. _val128 was read earlier and still holds the old
        // length, which the step size below needs.
        Put(t, "#func30:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val48)");
        Put(t, "#func31:CQuarnSrchPutGenType( 1, _thisEvnt, 8)");
        // Divides everything after the cut, the 10-tick tail included, so the slide notes reach
        // the old end: 168.4 / 5 is 33.68 ticks each.
        Put(t, "#val19:(_val128 - _val48) /5");
        Put(t, "#val23:_thisEvnt.Key -1");
        Put(t, "#func32:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val61)");
        Put(t, "#val24:_val61 -40");
        // The created notes share one step and one lowered value in _val24. Each starts a step
        // after the one before and lies a semitone lower, so changing their number means changing
        // the divisor as well.
        Put(t, "#exp2:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val48, _val19, _val23, _val24, 5)");
        Put(t, "#val20:_val48 + _val19");
        Put(t, "#val42:_thisEvnt.Key -2");
        Put(t, "#exp3:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val20, _val19, _val42, _val24, 5)");
        Put(t, "#val55:_val48 + (_val19*2)");
        Put(t, "#val56:_thisEvnt.Key -3");
        Put(t, "#exp4:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val55, _val19, _val56, _val24, 5)");
        Put(t, "#val57:_val48 + (_val19*3)");
        Put(t, "#val58:_thisEvnt.Key -4");
        Put(t, "#exp5:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val57, _val19, _val58, _val24, 5)");
        Put(t, "#val59:_val48 + (_val19*4)");
        Put(t, "#val60:_thisEvnt.Key -5");
        Put(t, "#exp6:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val59, _val19, _val60, _val24, 5)");
    } else {
        Put(t, "#exp1:_val53:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val45, _val48, _val68, _val46, 0, "
               "_val11, _val26, _val51)");
        // The pitch fall and the expression fall use the same start, end and condition, which
        // keeps them in step.
        Put(t, "#exp2:_val14:CQuarnExpFileSmfContPb4( 1{_thisEvnt}, \"Sdn5nt.mid\", 8, _val48, _val2, 100, 100, "
               "_val51)");
        PutF(t,
             "#exp3:_val14:CQuarnExpFileSmfContCc3( 1{_thisEvnt}, \"GlisDn.mid\", 40, _val48, _val2, 11, %5.0lf, "
             "_val51)",
             m_dExMl);
    }
    return 0;
}

// --- Parameter editing ------------------------------------------------------------

void CVibGlisMono::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    CommonToPage(page, "with glissDown", 3);
    page->SetExpNum(7, m_dExMl, 500, 0, 1, "fall level");
    page->SetSrchOnOff(4, static_cast<BYTE>(m_cPhsChk), "phrase checks");
}

void CVibGlisMono::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    PageToCommon(page, 3);
    m_dExMl = page->m_exp[7].value;
    // The value is limited to 32 bits before it is narrowed, and the narrowing keeps just the low
    // byte. The 0 and 1 the rule works with pass unchanged.
    m_cPhsChk = static_cast<signed char>(SaturateToInt32(page->m_srch[4].value));
}

// The order is common part, fall level, phrase switch, and GetPrmBlock follows it. The chain ends
// at the first nonzero result, leaving later fields unwritten.
int CVibGlisMono::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    return PutCommonBlock(&pos, len, block) || PutPrmDouble(&pos, len, block, m_dExMl) ||
           PutPrmChar(&pos, len, block, m_cPhsChk);
}

int CVibGlisMono::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    return GetCommonBlock(&pos, len, block) || GetPrmDouble(&pos, len, block, &m_dExMl) ||
           GetPrmChar(&pos, len, block, &m_cPhsChk);
}

// 9 is 8 bytes for the fall level plus 1 for the phrase switch, matching what PutPrmBlock adds
// after the common part.
int CVibGlisMono::GetPrmBlockSize(int* size)
{
    if (size)
        *size = CommonBlockSize() + 9;
    return 0;
}
