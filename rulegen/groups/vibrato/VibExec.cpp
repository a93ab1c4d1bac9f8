/*
 * Builds the rule text for two hand-set vibratos and moves their settings between archive, edit
 * page and byte block. CVibExec and CVibConv supply the defaults and a Generate that passes
 * WriteText a flag; the rest is done once in CVibHandRule on the same members. Archive and byte
 * block hold the members by position, so a writer and its reader must keep the same order. In the
 * rule text, lines use variables set by earlier lines, so that order matters too.
 */
#include "rulegen/groups/vibrato/VibExec.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"

#include <typeinfo>

void CVibHandRule::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        LoadBlock(ar);
        return;
    }
    // Release (m_dEt) is stored before attack (m_dAt), the reverse of their order in the rule
    // text. The hand flag is stored as a BOOL because LoadBlock reads it back as one.
    ar << m_bOn << m_dMl << m_dTs << m_bSmf << m_strSmf << m_dSt << m_dEt << m_dAt << static_cast<BOOL>(m_iVal);
}

// LoadExec and LoadPrm call this directly, without the IsLoading test in Serialize, so the archive
// must already be a loading one.
void CVibHandRule::LoadBlock(Archive& ar)
{
    BOOL hand = 0;
    ar >> m_bOn >> m_dMl >> m_dTs >> m_bSmf >> m_strSmf >> m_dSt >> m_dEt >> m_dAt >> hand;
    m_iVal = hand;
}

void CVibHandRule::CopyPrm(const CVibRule& other)
{
    // The exact class is compared, so a CVibExec takes nothing from a CVibConv although both are
    // CVibHandRule. On a mismatch or a self-copy the item stays as it was.
    if (typeid(other) != typeid(*this) || &other == this)
        return;
    m_dMl = other.m_dMl;
    m_dTs = other.m_dTs;
    m_bSmf = other.m_bSmf;
    m_strSmf = other.m_strSmf;
    m_dSt = other.m_dSt;
    m_dEt = other.m_dEt;
    m_dAt = other.m_dAt;
    m_iVal = other.m_iVal;
    CopyRule(other);
}

void CVibExec::Init()
{
    // The base runs first so that the values below replace whatever it sets.
    CVibRule::Init();
    m_bOn = 0;
    m_dMl = 15.0;
    m_dTs = 85.0;
    m_bSmf = 1;
    m_strSmf = "Vib3-g02.mid";
    m_dSt = 0.125;
    m_dEt = 0.083;
    m_dAt = 0.083;
}

void CVibConv::Init()
{
    CVibRule::Init();
    m_bOn = 0;
    m_dMl = 100.0;
    m_dTs = 100.0;
    m_bSmf = 1;
    m_strSmf = "vibfree.mid";
    m_dSt = 0.0;
    m_dEt = 0.0;
    m_dAt = 0.0;
}

int CVibExec::Generate(std::string* text)
{
    // The pointer is dereferenced untested, so callers must pass a string.
    WriteText(*text, true);
    return 0;
}

int CVibConv::Generate(std::string* text)
{
    WriteText(*text, false);
    return 0;
}

// Both texts up to where they part: the room of the note, the shrink factor
// of the envelope, and the hand flag as the probability.
void CVibHandRule::WriteText(std::string& t, bool exec) const
{
    Begin(t);
    Put(t, exec ? "#set:435" : "#set:450");
    Put(t, "; vibrato on every note, set by hand");
    Put(t, exec ? "#name:ExecVibrato" : "#name:VibConv");
    Put(t, "#dir:1");
    Put(t, "#exv:4");
    // _val25 is the unit for start, attack and release. The factors are written with two decimals,
    // so a release of 0.083 reaches the text as 0.08.
    Put(t, "#val25:_thisEvnt.Prob22");
    PutF(t, "#val1:_val25 * %5.2lf  ; start", m_dSt);
    Put(t, "#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val2)");
    PutF(t, "#val3:%5.0lf  ; depth", m_dMl);
    PutF(t, "#val4:_val25 * %5.2lf  ; attack", m_dAt);
    PutF(t, "#val5:_val25 * %5.2lf  ; release", m_dEt);
    PutF(t, "#val6:%5.0lf  ; speed", m_dTs);
    PutF(t, "#str1:%s", m_strSmf.c_str());
    // Only the first template comes from the item. The second is fixed, and is defined only for
    // the set whose exp2 uses it.
    if (exec)
        Put(t, "#str2:Vib3-g03.mid");
    // _val18 is 1 for a note already marked; _val19 is then 0 and the break ends the rule for that
    // note.
    Put(t, "#func4:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val18)");
    Put(t, "#val19:1 - _val18");
    Put(t, "#func5:CQuarnSrchBreak( _val19)");
    Put(t, "; the room of the note: its length, or less up to the next note");
    Put(t, "#val7:_val1+_val4+_val5");
    Put(t, "#evnt2:_thisEvnt.Next");
    Put(t, "#func15:CQuarnSrchIsEvnt(_evnt2,&_val30)");
    Put(t, "#func10:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val20)");
    Put(t, "#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val27)");
    // SelSw takes its first value on 0 and its second on 1. With a length of 480 and the next note
    // 360 later, _val28 is 1 and _val29 becomes 360. Without a next note _val30 is 0, so _val31
    // falls back to the plain length.
    Put(t, "#val26:_val20-_val27");
    Put(t, "#func12:CQuarnSrchValMore( _val2,_val26,&_val28)");
    Put(t, "#func13:CQuarnSrchSelSw( _val28, _val2, _val26, &_val29)");
    Put(t, "#func16:CQuarnSrchSelSw( _val30, _val2, _val29, &_val31)");
    Put(t, "#func14:CQuarnSrchBreak( _val31)");
    Put(t, "; an envelope longer than the room shrinks, and the vibrato speeds up");
    // Start, attack and release share one factor, which keeps their proportions. An envelope of
    // 300 in a room of 240 gives _val10 = 0.8, so an attack of 100 becomes 80; an envelope that
    // fits gives 1.
    Put(t, "#func2:CQuarnSrchValMore( _val7,_val31,&_val8)");
    Put(t, "#val9:_val31/_val7");
    Put(t, "#func3:CQuarnSrchSelSw( _val8, 1, _val9, &_val10)");
    Put(t, "#val11:_val1*_val10 ");
    Put(t, "#func6:CQuarnSrchInt( _val11, &_val15)");
    Put(t, "#val13:_val4*_val10 ");
    Put(t, "#func7:CQuarnSrchInt( _val13, &_val16)");
    Put(t, "#val14:_val5*_val10 ");
    Put(t, "#func8:CQuarnSrchInt( _val14, &_val17)");
    // Dividing by the same factor raises the speed as the times shrink: 85 / 0.8 = 106.25.
    Put(t, "#val21:_val6/_val10");
    // The hand flag serves both as the probability of the expressions and as the value written to
    // the bit that func4 tests, so with the flag off a note isn't marked.
    PutF(t, "#val22:%d  ; hand flag", m_iVal);
    Put(t, "#prob:exv4:_val22");
    Put(t, "#func17:CQuarnSrchPutNoteInfoBitType( _val22, _thisEvnt, 9, 4, 1)");
    if (!exec) {
        Put(t, "#exp1:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val15, _val31, _val3, _val16, _val17, "
               "_val21, 0, 10)");
        return;
    }
    Put(t, "; a note with a decorative choking takes the second template");
    Put(t, "#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val12)");
    // _val42 and _val12 add up to 1, so exp1 and exp2 exclude each other and a note gets one
    // template, not both.
    Put(t, "#val42:1 - _val12");
    Put(t, "#exp1:_val42:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val15, _val31, _val3, _val16, _val17, "
           "_val21, 0, 10)");
    Put(t, "#exp2:_val12:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str2, 22, _val15, _val31, _val3, _val16, _val17, "
           "_val21, 0, 10)");
    Put(t, "#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"9-24\",_val12)");
    // The 435 here and in exp4 repeats the number in the #set line and has to change with it.
    Put(t, "#func9:CQuarnSrchProbWrkPre2( 435, _thisEvnt, &_evnt1, &_val23)");
    Put(t, "#val24:1 - _val23");
    Put(t, "#exp4:_val24:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでExecVib_***\", 435)");
    Put(t, "#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Dur\",_val2)");
    Put(t, "#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Renge\",_val31)");
}

// --- Parameter editing ------------------------------------------------------------

void CVibHandRule::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    // The slot numbers 0, 2, 6, 7, 8 and 19 are the contract with PageToPrm, which reads the same
    // ones back.
    page->m_iTitleFlag = m_bOn;
    page->SetGroupName("Vibrato");
    page->SetSetName(PageName());
    page->m_iLibValue = m_bSmf;
    page->m_strLibName = m_strSmf;
    page->SetExpNum(0, m_dSt, 1000, 0, 0.01, "start");
    page->SetExpNum(2, m_dMl, 500, 0, 1, "depth");
    page->SetExpNum(6, m_dTs, 500, 1, 1, "speed");
    page->SetExpNum(7, m_dAt, 1000, 0, 0.01, "attack");
    page->SetExpNum(8, m_dEt, 1000, 0, 0.01, "release");
    page->SetExpOnOff(19, static_cast<BYTE>(m_iVal), "by hand");
}

void CVibHandRule::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_bOn = page->m_iTitleFlag;
    m_bSmf = page->m_iLibValue;
    m_strSmf = page->GetLibName();
    m_dSt = page->m_exp[0].value;
    m_dMl = page->m_exp[2].value;
    m_dTs = page->m_exp[6].value;
    m_dAt = page->m_exp[7].value;
    m_dEt = page->m_exp[8].value;
    // The other slots feed doubles; the hand flag is an int, so its value is saturated rather than
    // converted directly.
    m_iVal = SaturateToInt32(page->m_exp[19].value);
}

int CVibHandRule::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    // The chain stops at the first call that returns nonzero, and the result is then 1, not that
    // call's own code. pos carries the write position from one call to the next.
    return PutPrmBool(&pos, len, block, m_bOn) || PutPrmDouble(&pos, len, block, m_dMl) ||
           PutPrmDouble(&pos, len, block, m_dTs) || PutPrmBool(&pos, len, block, m_bSmf) ||
           PutPrmString(&pos, len, block, m_strSmf) || PutPrmDouble(&pos, len, block, m_dSt) ||
           PutPrmDouble(&pos, len, block, m_dEt) || PutPrmDouble(&pos, len, block, m_dAt) ||
           PutPrmBool(&pos, len, block, m_iVal);
}

int CVibHandRule::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    // Starting from the current flag keeps m_iVal unchanged when an earlier read fails and the
    // chain never reaches the last one. Members read before the failure keep their new values.
    BOOL hand = m_iVal;
    const int result = GetPrmBool(&pos, len, block, &m_bOn) || GetPrmDouble(&pos, len, block, &m_dMl) ||
                       GetPrmDouble(&pos, len, block, &m_dTs) || GetPrmBool(&pos, len, block, &m_bSmf) ||
                       GetPrmString(&pos, len, block, &m_strSmf) || GetPrmDouble(&pos, len, block, &m_dSt) ||
                       GetPrmDouble(&pos, len, block, &m_dEt) || GetPrmDouble(&pos, len, block, &m_dAt) ||
                       GetPrmBool(&pos, len, block, &hand);
    m_iVal = hand;
    return result;
}

int CVibHandRule::GetPrmBlockSize(int* size)
{
    // The five doubles account for 40 of the 53 fixed bytes; the three flags and the string's
    // overhead share the other 13. A member added to PutPrmBlock must be counted here.
    if (size)
        *size = 53 + static_cast<int>(m_strSmf.size());
    return 0;
}
