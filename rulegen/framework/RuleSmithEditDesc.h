#pragma once
// The QuickEdit page of a group: 20 rows (value, limits, step, kind, label
// of up to 17 characters), a title, a caption of up to 128 characters, and
// pointers to the group's help texts.

#include "rulegen/framework/RuleSmithEditPage.h"

class CRuleSmithEditDesc {
public:
    static constexpr int kRows = 20;
    static constexpr int kLabelChars = 17;
    static constexpr int kCaptionChars = 128;

    using Row = CRuleSmithEditRow<kLabelChars>;

    CRuleSmithEditDesc() { Reset(); }
    virtual ~CRuleSmithEditDesc() = default;

    void Reset();
    // Title, caption and rows; not the help pointers.
    void CopyFrom(const CRuleSmithEditDesc& other);

    void SetRowNum(int row, double value, int max, int min, double step, const char* label);
    void SetRowPow(int row, double value, int max, int min, double step, const char* label);
    void SetRowKey(int row, signed char value, const char* label);
    void SetRowOnOff(int row, signed char value, const char* label);
    void SetTitle(const char* title) { CopyRuleSmithText(m_szTitle, title); }
    void SetCaption(const char* caption) { CopyRuleSmithText(m_szCaption, caption); }

    std::array<Row, kRows> m_rows;
    std::array<char, kLabelChars + 1> m_szTitle{};
    std::array<char, kCaptionChars + 1> m_szCaption{};
    std::array<const std::string*, kRows> m_pHelp{};
};
