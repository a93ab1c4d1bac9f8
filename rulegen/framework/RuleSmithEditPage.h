#pragma once
// The Detail page of one rule set as a parameter editor shows it: a title
// switch, 20 expression rows and 10 search rows (value, limits, step, kind,
// label), the page's names and description, a phrase-library name, and
// pointers to the help texts that the group or rule item owns. A group
// fills the page from its members and takes the edited values back.

#include "platform/WinTypes.h"

#include <array>
#include <string>

// How a row shows and takes its value.
enum RuleSmithRowKind : BYTE {
    kRowNumber = 0,
    kRowKey = 1,       // note number 0..127
    kRowOnOff = 2,
    kRowPower = 3,     // the step raised to a whole exponent between minimum and maximum
    kRow32Bit = 4,
    kRowHex4 = 5,      // four hexadecimal digits
    kRowHex6 = 6,      // six hexadecimal digits
    kRowLumoKind = 7,  // articulation kind of the layer table, 0..61
};

// Copies text into a fixed field, cut to the field and always terminated.
template <size_t N>
void CopyRuleSmithText(std::array<char, N>& field, const char* text)
{
    size_t i = 0;
    for (; text && text[i] && i + 1 < N; ++i)
        field[i] = text[i];
    field[i] = '\0';
}

// One row of a page: value, limits, step, kind and a label of up to
// LabelChars characters. A reset row is hidden (limits 0) and labelled "---".
template <size_t LabelChars>
struct CRuleSmithEditRow {
    double value = 0;
    int max = 0;
    int min = 0;
    double step = 1.0;
    BYTE kind = kRowNumber;
    std::array<char, LabelChars + 1> label{};

    void Reset()
    {
        *this = CRuleSmithEditRow();
        CopyRuleSmithText(label, "---");
    }
};

// Sets one row of a page's rows; a row outside them is ignored.
template <size_t LabelChars, size_t N>
void SetRuleSmithRow(std::array<CRuleSmithEditRow<LabelChars>, N>& rows, int row, double value, int max, int min,
                     double step, BYTE kind, const char* label)
{
    if (row < 0 || static_cast<size_t>(row) >= N)
        return;
    auto& r = rows[static_cast<size_t>(row)];
    r.value = value;
    r.max = max;
    r.min = min;
    r.step = step;
    r.kind = kind;
    CopyRuleSmithText(r.label, label);
}

class CRuleSmithEditPage {
public:
    static constexpr int kExpRows = 20;
    static constexpr int kSrchRows = 10;
    static constexpr int kLabelChars = 20;
    static constexpr int kDescChars = 512;

    using Rows = CRuleSmithEditRow<kLabelChars>;

    CRuleSmithEditPage() { Reset(); }
    virtual ~CRuleSmithEditPage() = default;

    // Every row hidden (limits 0), names, labels and description "---",
    // library name "LibName", no help texts bound.
    void Reset();
    // Names, title flag, rows and library; not the description, the help
    // pointers or the quick-edit fields.
    void CopyFrom(const CRuleSmithEditPage& other);

    void SetExpNum(int row, double value, int max, int min, double step, const char* label);
    void SetSrchNum(int row, double value, int max, int min, double step, const char* label);
    void SetExpKey(int row, signed char value, const char* label);
    void SetSrchKey(int row, signed char value, const char* label);
    // 1 only for a flag of exactly 1.
    void SetExpOnOff(int row, BYTE flag, const char* label);
    // The flag as a signed number.
    void SetSrchOnOff(int row, BYTE flag, const char* label);
    void SetExpPow(int row, double value, int max, int min, double step, const char* label);
    void SetSrchPow(int row, double value, int max, int min, double step, const char* label);
    void SetExp32Bit(int row, UINT value, const char* label);
    void SetSrch32Bit(int row, UINT value, const char* label);
    void SetExpHex4(int row, UINT value, const char* label);
    void SetSrchHex4(int row, UINT value, const char* label);
    void SetExpHex6(int row, UINT value, const char* label);
    void SetSrchHex6(int row, UINT value, const char* label);
    void SetExpLumoKind(int row, UINT value, const char* label);
    void SetSrchLumoKind(int row, UINT value, const char* label);

    // Points the page's help-text slots at texts that the group or item keeps.
    void BindDescriptions(const std::array<std::string, kExpRows>& exp, const std::array<std::string, kSrchRows>& srch,
                          const std::string& ext);

    void SetGroupName(const char* name);
    void SetSetName(const char* name);
    void SetDescription(const char* text);

    std::string GetLibName() const { return m_strLibName; }

    int m_iTitleFlag = 0;
    std::array<Rows, kExpRows> m_exp;
    std::array<Rows, kSrchRows> m_srch;
    std::array<char, kLabelChars + 1> m_szGroupName{};
    std::array<char, kLabelChars + 1> m_szSetName{};
    std::array<char, kDescChars + 1> m_szDescription{};
    int m_iLibValue = 0;
    std::string m_strLibName;
    std::array<const std::string*, kExpRows> m_pExpDesc{};
    std::array<const std::string*, kSrchRows> m_pSrchDesc{};
    const std::string* m_pExtDesc = nullptr;
    int m_iQedState = 0;
    int m_iQedShown = 0;
};
