/*
 * Stores, edits and generates the free-phrase item, whose state is just two switches, a template
 * name and the hand flag. These four values go in the same order through the archive and the byte
 * block, so each writer must stay in step with its reader. Generate reads none of them and writes
 * constant text.
 */
#include "rulegen/groups/vibrato/VibSmfFree.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"

void CVibSmfFree::Init()
{
    CVibRule::Init();
    m_bOn = 0;
    m_bSmf = 1;
    m_strSmf = "free.mid";
}

void CVibSmfFree::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        LoadPrm(ar);
        return;
    }
    // The hand flag is cast to BOOL because LoadPrm reads it back into a BOOL.
    ar << m_bOn << m_bSmf << m_strSmf << static_cast<BOOL>(m_iVal);
}

void CVibSmfFree::LoadPrm(Archive& ar)
{
    BOOL hand = 0;
    ar >> m_bOn >> m_bSmf >> m_strSmf >> hand;
    m_iVal = hand;
}

void CVibSmfFree::CopyPrm(const CVibRule& other)
{
    if (!dynamic_cast<const CVibSmfFree*>(&other) || &other == this)
        return;
    m_bSmf = other.m_bSmf;
    m_strSmf = other.m_strSmf;
    m_iVal = other.m_iVal;
    CopyRule(other);
}

int CVibSmfFree::Generate(std::string* text)
{
    std::string& t = *text;
    // Begin assigns instead of appending, so earlier content of the caller's string is lost.
    Begin(t);
    Put(t, "#set:449");
    Put(t, "; the phrase file at the measure position of every note");
    Put(t, "#name:ExecSmfFree");
    Put(t, "#dir:1");
    Put(t, "#func1:CQuarnSrchTimeToMeas( _thisEvnt.Time, &_str2)");
    Put(t, "#str1:free.mid");
    Put(t, "#val2:1");
    Put(t, "#prob:_val2");
    Put(t, "#exp1:CQuarnExpFileSmfFree( _str1, _str2)");
    Put(t, "#func2:CQuarnSrchProbWrkPre2( 449, _thisEvnt, &_evnt1, &_val23)");
    Put(t, "#val24:1 - _val23");
    Put(t, "#exp4:_val24:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでExecSmfFree_***\", 449)");
    return 0;
}

// --- Parameter editing ------------------------------------------------------------

void CVibSmfFree::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    page->m_iTitleFlag = m_bOn;
    page->SetGroupName("Vibrato");
    page->SetSetName("execVib");
    page->m_iLibValue = m_bSmf;
    page->m_strLibName = m_strSmf;
    page->SetExpOnOff(19, static_cast<BYTE>(m_iVal), "by hand");
}

void CVibSmfFree::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_bOn = page->m_iTitleFlag;
    m_bSmf = page->m_iLibValue;
    m_strSmf = page->GetLibName();
    // Row 19 is the one PrmToPage fills with the hand flag.
    m_iVal = SaturateToInt32(page->m_exp[19].value);
}

int CVibSmfFree::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    return PutPrmBool(&pos, len, block, m_bOn) || PutPrmBool(&pos, len, block, m_bSmf) ||
           PutPrmString(&pos, len, block, m_strSmf) || PutPrmBool(&pos, len, block, m_iVal);
}

int CVibSmfFree::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    // Starts from the current flag, so a read that stops at an earlier field leaves m_iVal as it
    // was.
    BOOL hand = m_iVal;
    const int result = GetPrmBool(&pos, len, block, &m_bOn) || GetPrmBool(&pos, len, block, &m_bSmf) ||
                       GetPrmString(&pos, len, block, &m_strSmf) || GetPrmBool(&pos, len, block, &hand);
    m_iVal = hand;
    return result;
}

int CVibSmfFree::GetPrmBlockSize(int* size)
{
    // Three four-byte switches and the closing zero of the name make 13; with "free.mid" the block
    // takes 21 bytes.
    if (size)
        *size = 13 + static_cast<int>(m_strSmf.size());
    return 0;
}
