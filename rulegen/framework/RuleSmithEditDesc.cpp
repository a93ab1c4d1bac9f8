/*
 * Fills, clears and copies the rows and texts of a QuickEdit page. The row setters hand their
 * values to SetRuleSmithRow, which ignores a row outside 0 to 19; the key and on/off setters
 * supply fixed limits.
 */
#include "rulegen/framework/RuleSmithEditDesc.h"

void CRuleSmithEditDesc::Reset()
{
    for (Row& r : m_rows)
        r.Reset();
    CopyRuleSmithText(m_szTitle, "---");
    CopyRuleSmithText(m_szCaption, "");
    // The page borrows the help texts, so dropping the pointers frees nothing.
    m_pHelp.fill(nullptr);
}

void CRuleSmithEditDesc::CopyFrom(const CRuleSmithEditDesc& other)
{
    if (this == &other)
        return;
    m_szTitle = other.m_szTitle;
    m_szCaption = other.m_szCaption;
    m_rows = other.m_rows;
}

void CRuleSmithEditDesc::SetRowNum(int row, double value, int max, int min, double step, const char* label)
{
    SetRuleSmithRow(m_rows, row, value, max, min, step, kRowNumber, label);
}
void CRuleSmithEditDesc::SetRowPow(int row, double value, int max, int min, double step, const char* label)
{
    SetRuleSmithRow(m_rows, row, value, max, min, step, kRowPower, label);
}
void CRuleSmithEditDesc::SetRowKey(int row, signed char value, const char* label)
{
    SetRuleSmithRow(m_rows, row, value, 127, 0, 1.0, kRowKey, label);
}
void CRuleSmithEditDesc::SetRowOnOff(int row, signed char value, const char* label)
{
    SetRuleSmithRow(m_rows, row, value, 1, 0, 1.0, kRowOnOff, label);
}
