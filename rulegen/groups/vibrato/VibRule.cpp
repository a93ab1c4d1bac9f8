/*
 * Carries the parameters that vibrato items share between three forms: the members, the edit page
 * and a packed byte block. Page rows and block fields are matched by position alone, so
 * CommonToPage pairs with PageToCommon and PutCommonBlock with GetCommonBlock, and a change in one
 * needs the same change in its partner. Archive loading is passed to the virtual Load, while
 * generated text goes line by line through Put and PutF.
 */
#include "rulegen/groups/vibrato/VibRule.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <cstdarg>

void CVibRule::Init() { m_iVal = 0; }

void CVibRule::Serialize(Archive& ar)
{
    if (ar.IsLoading())
        Load(ar);
}

void CVibRule::CopyRule(const CVibRule& other)
{
    m_dQedBaseDepth = other.m_dQedBaseDepth;
    m_dQedBaseSpeed = other.m_dQedBaseSpeed;
    m_dQedBaseRnd = other.m_dQedBaseRnd;
    m_bQedChkVib = other.m_bQedChkVib;
    m_dQedDepth = other.m_dQedDepth;
    m_dQedSpeed = other.m_dQedSpeed;
    m_dQedRnd = other.m_dQedRnd;
    Copy(&other);
}

// Leaves out the on flag and the hand flag: the first travels with CopyRule, the second is for the
// item class to copy.
void CVibRule::CopyCommon(const CVibRule& other)
{
    m_dMl = other.m_dMl;
    m_dTs = other.m_dTs;
    m_dRnd = other.m_dRnd;
    m_byKsc = other.m_byKsc;
    m_dKsd = other.m_dKsd;
    m_cTimeAfct = other.m_cTimeAfct;
    m_bSmf = other.m_bSmf;
    m_strSmf = other.m_strSmf;
    m_dGTime = other.m_dGTime;
    m_dSt = other.m_dSt;
    m_dEt = other.m_dEt;
    m_dAt = other.m_dAt;
}

void CVibRule::Put(std::string& text, std::string_view line) { RuleTextPutLine(text, line); }

void CVibRule::PutF(std::string& text, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    RuleTextPutLineV(text, fmt, args);
    va_end(args);
}

void CVibRule::CommonToPage(CRuleSmithEditPage* page, const char* setName, int timeRow) const
{
    page->m_iTitleFlag = m_bOn;
    page->SetGroupName("Vibrato");
    page->SetSetName(setName);
    page->m_iLibValue = m_bSmf;
    page->m_strLibName = m_strSmf;
    page->SetExpNum(0, m_dSt, 1000, 0, 0.01, "start");
    page->SetExpNum(1, m_dEt, 1000, 0, 0.01, "end");
    page->SetExpNum(2, m_dMl, 500, 0, 1, "depth");
    page->SetExpNum(3, m_dRnd, 500, 0, 1, "random");
    // The signed cast lets a key byte of 255 show as -1; PageToCommon turns -1 back into 255.
    page->SetExpKey(4, static_cast<signed char>(m_byKsc), "key-scale key");
    page->SetExpNum(5, m_dKsd, 100, 0, 0.001, "key-scale slope");
    page->SetExpNum(6, m_dTs, 500, 1, 1, "speed");
    // Rows 7 and 8 are not filled here, and PageToCommon does not read them either.
    page->SetExpNum(9, m_dAt, 1000, 0, 0.01, "attack");
    page->SetSrchNum(0, m_dGTime, 1000, 0, 0.01, "min length");
    page->SetSrchOnOff(timeRow, static_cast<BYTE>(m_cTimeAfct), "follow tempo");
}

void CVibRule::PageToCommon(const CRuleSmithEditPage* page, int timeRow)
{
    const auto exp = [page](int row) { return page->m_exp[size_t(row)].value; };
    m_bOn = page->m_iTitleFlag;
    m_bSmf = page->m_iLibValue;
    m_strSmf = page->GetLibName();
    m_dSt = exp(0);
    m_dEt = exp(1);
    m_dMl = exp(2);
    m_dRnd = exp(3);
    m_byKsc = static_cast<BYTE>(SaturateToInt32(exp(4)));
    m_dKsd = exp(5);
    m_dTs = exp(6);
    m_dAt = exp(9);
    m_dGTime = page->m_srch[0].value;
    // timeRow must be the row given to CommonToPage, and not 0, which holds the minimum length.
    m_cTimeAfct = static_cast<signed char>(SaturateToInt32(page->m_srch[size_t(timeRow)].value));
}

int CVibRule::PutCommonBlock(int* pos, int len, BYTE** block) const
{
    // The chain stops at the first field that reports non-zero, and the result is then 1 whatever
    // the helper returned. The fields take 75 bytes plus the name: eight doubles (64), two
    // switches (8), two single bytes and the closing zero.
    return PutPrmBool(pos, len, block, m_bOn) || PutPrmDouble(pos, len, block, m_dMl) ||
           PutPrmDouble(pos, len, block, m_dRnd) || PutPrmByte(pos, len, block, m_byKsc) ||
           PutPrmDouble(pos, len, block, m_dKsd) || PutPrmDouble(pos, len, block, m_dTs) ||
           PutPrmChar(pos, len, block, m_cTimeAfct) || PutPrmBool(pos, len, block, m_bSmf) ||
           PutPrmString(pos, len, block, m_strSmf) || PutPrmDouble(pos, len, block, m_dGTime) ||
           PutPrmDouble(pos, len, block, m_dSt) || PutPrmDouble(pos, len, block, m_dEt) ||
           PutPrmDouble(pos, len, block, m_dAt);
}

int CVibRule::GetCommonBlock(int* pos, int len, const BYTE* block)
{
    // Fields must be read in the order PutCommonBlock writes them. A failure part way leaves the
    // members before it already replaced and those after it unchanged.
    return GetPrmBool(pos, len, block, &m_bOn) || GetPrmDouble(pos, len, block, &m_dMl) ||
           GetPrmDouble(pos, len, block, &m_dRnd) || GetPrmByte(pos, len, block, &m_byKsc) ||
           GetPrmDouble(pos, len, block, &m_dKsd) || GetPrmDouble(pos, len, block, &m_dTs) ||
           GetPrmChar(pos, len, block, &m_cTimeAfct) || GetPrmBool(pos, len, block, &m_bSmf) ||
           GetPrmString(pos, len, block, &m_strSmf) || GetPrmDouble(pos, len, block, &m_dGTime) ||
           GetPrmDouble(pos, len, block, &m_dSt) || GetPrmDouble(pos, len, block, &m_dEt) ||
           GetPrmDouble(pos, len, block, &m_dAt);
}
