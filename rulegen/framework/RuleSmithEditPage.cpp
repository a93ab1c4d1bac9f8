/*
 * Holds the state of a Detail page between a fill and a read-back. Reset puts the page in its
 * blank state, and the row setters then write one row each, differing mainly in the side, the kind
 * and the limits they supply. They share SetRuleSmithRow, which stores the value without holding
 * it to those limits and skips a row number outside its side's rows. Help texts are reached
 * through borrowed pointers, which Reset clears and BindDescriptions sets.
 */
#include "rulegen/framework/RuleSmithEditPage.h"

void CRuleSmithEditPage::Reset()
{
    m_iTitleFlag = 0;
    for (Rows& row : m_exp)
        row.Reset();
    for (Rows& row : m_srch)
        row.Reset();
    CopyRuleSmithText(m_szGroupName, "---");
    CopyRuleSmithText(m_szSetName, "---");
    CopyRuleSmithText(m_szDescription, "---");
    m_iLibValue = 0;
    m_strLibName = "LibName";
    m_pExpDesc.fill(nullptr);
    m_pSrchDesc.fill(nullptr);
    m_pExtDesc = nullptr;
    m_iQedState = 0;
    m_iQedShown = 0;
}

void CRuleSmithEditPage::CopyFrom(const CRuleSmithEditPage& other)
{
    if (this == &other)
        return;
    m_szGroupName = other.m_szGroupName;
    m_szSetName = other.m_szSetName;
    m_iTitleFlag = other.m_iTitleFlag;
    // The rows keep their labels in their own arrays, so assignment copies the text and the two
    // pages share no row data afterwards.
    m_exp = other.m_exp;
    m_srch = other.m_srch;
    m_iLibValue = other.m_iLibValue;
    m_strLibName = other.m_strLibName;
}

void CRuleSmithEditPage::SetExpNum(int row, double value, int max, int min, double step, const char* label)
{
    SetRuleSmithRow(m_exp, row, value, max, min, step, kRowNumber, label);
}
void CRuleSmithEditPage::SetSrchNum(int row, double value, int max, int min, double step, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, max, min, step, kRowNumber, label);
}
void CRuleSmithEditPage::SetExpKey(int row, signed char value, const char* label)
{
    SetRuleSmithRow(m_exp, row, value, 127, 0, 1.0, kRowKey, label);
}
void CRuleSmithEditPage::SetSrchKey(int row, signed char value, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, 127, 0, 1.0, kRowKey, label);
}
void CRuleSmithEditPage::SetExpOnOff(int row, BYTE flag, const char* label)
{
    // A flag of 2 gives 0 here, while SetSrchOnOff keeps it as 2.
    SetRuleSmithRow(m_exp, row, flag == 1 ? 1.0 : 0.0, 1, 0, 1.0, kRowOnOff, label);
}
void CRuleSmithEditPage::SetSrchOnOff(int row, BYTE flag, const char* label)
{
    // Byte 255 becomes -1 through the signed cast and is stored so, since the limits 1 and 0 are
    // merely recorded.
    SetRuleSmithRow(m_srch, row, static_cast<signed char>(flag), 1, 0, 1.0, kRowOnOff, label);
}
void CRuleSmithEditPage::SetExpPow(int row, double value, int max, int min, double step, const char* label)
{
    SetRuleSmithRow(m_exp, row, value, max, min, step, kRowPower, label);
}
void CRuleSmithEditPage::SetSrchPow(int row, double value, int max, int min, double step, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, max, min, step, kRowPower, label);
}
void CRuleSmithEditPage::SetExp32Bit(int row, UINT value, const char* label)
{
    // A double holds each 32-bit unsigned number exactly, so a value above the maximum, such as
    // 3000000000, is stored unchanged.
    SetRuleSmithRow(m_exp, row, value, 2147483647, 0, 1.0, kRow32Bit, label);
}
void CRuleSmithEditPage::SetSrch32Bit(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, 2147483647, 0, 1.0, kRow32Bit, label);
}
void CRuleSmithEditPage::SetExpHex4(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_exp, row, value, 0xFFFF, 0, 1.0, kRowHex4, label);
}
void CRuleSmithEditPage::SetSrchHex4(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, 0xFFFF, 0, 1.0, kRowHex4, label);
}
// Six hexadecimal digits on either kind of row: the search row takes the
// same upper limit as the expression row.
void CRuleSmithEditPage::SetExpHex6(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_exp, row, value, 0xFFFFFF, 0, 1.0, kRowHex6, label);
}
void CRuleSmithEditPage::SetSrchHex6(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, 0xFFFFFF, 0, 1.0, kRowHex6, label);
}
void CRuleSmithEditPage::SetExpLumoKind(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_exp, row, value, 61, 0, 1.0, kRowLumoKind, label);
}
void CRuleSmithEditPage::SetSrchLumoKind(int row, UINT value, const char* label)
{
    SetRuleSmithRow(m_srch, row, value, 61, 0, 1.0, kRowLumoKind, label);
}

// Keeps addresses and copies no text: the strings must stay alive and in place for as long as the
// page's pointers are read. Later edits to them show through without a new call.
void CRuleSmithEditPage::BindDescriptions(const std::array<std::string, kExpRows>& exp,
                                          const std::array<std::string, kSrchRows>& srch, const std::string& ext)
{
    for (size_t i = 0; i < exp.size(); ++i)
        m_pExpDesc[i] = &exp[i];
    for (size_t i = 0; i < srch.size(); ++i)
        m_pSrchDesc[i] = &srch[i];
    m_pExtDesc = &ext;
}

// The first 20 characters of a name are kept, the last of the 21 places being for the terminator;
// a null pointer gives an empty name, not "---".
void CRuleSmithEditPage::SetGroupName(const char* name) { CopyRuleSmithText(m_szGroupName, name); }
void CRuleSmithEditPage::SetSetName(const char* name) { CopyRuleSmithText(m_szSetName, name); }
void CRuleSmithEditPage::SetDescription(const char* text) { CopyRuleSmithText(m_szDescription, text); }
