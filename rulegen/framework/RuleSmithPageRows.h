/*
 * Turns a table of rows into page contents and back. Fill gets each member's value through Value
 * as a double and hands it to the page setter for the row's side and kind. Read takes the doubles
 * from the page and stores them in the bound members, converting through Whole where the member is
 * an integer. Both directions need the same table, or edits land in other members.
 */
#pragma once
// The rows of a rule set's Detail page as a list of a group's members: how
// the page fill shows each member and how the page read takes the edited
// value back (a whole-number member by truncation toward zero, kept within
// the member's type). A row may show a member of the Common group instead.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

template <class G>
struct CRuleSmithPageRow {
    enum Kind : BYTE { kNumber, kOnOff, kKey, kPower };
    enum Side : BYTE { kExp, kSrch };
    Side side;
    int row;
    Kind kind;
    const char* label;
    int max = 0;
    int min = 0;
    double step = 1.0;
    // The builders set one of these seven pointers and leave the others null. Value and Read test
    // them in the same order and use the first that is set, so a new member type needs a pointer
    // here, a Bind overload and a branch in both.
    double G::*f64 = nullptr;
    int32_t G::*i32 = nullptr;
    ULONG G::*u32 = nullptr;
    short G::*i16 = nullptr;
    WORD G::*u16 = nullptr;
    signed char G::*i8 = nullptr;
    double CRuleSmithDataCommon::*common = nullptr;

    template <class M>
    static constexpr CRuleSmithPageRow Num(Side side, int row, const char* label, int max, int min, double step, M m)
    {
        CRuleSmithPageRow r{side, row, kNumber, label, max, min, step};
        r.Bind(m);
        return r;
    }
    template <class M>
    static constexpr CRuleSmithPageRow OnOff(Side side, int row, const char* label, M m)
    {
        CRuleSmithPageRow r{side, row, kOnOff, label, 1, 0, 1.0};
        r.Bind(m);
        return r;
    }
    static constexpr CRuleSmithPageRow Key(Side side, int row, const char* label, signed char G::*m)
    {
        CRuleSmithPageRow r{side, row, kKey, label, 127, 0, 1.0};
        r.i8 = m;
        return r;
    }
    // The value is base to a whole exponent between min and max.
    static constexpr CRuleSmithPageRow Pow(Side side, int row, const char* label, int max, int min, double base,
                                           double G::*m)
    {
        // The base travels in the step field: base 2 with limits 0 to 3 describes the values 1, 2,
        // 4 and 8.
        CRuleSmithPageRow r{side, row, kPower, label, max, min, base};
        r.f64 = m;
        return r;
    }

private:
    constexpr void Bind(double G::*m) { f64 = m; }
    constexpr void Bind(int32_t G::*m) { i32 = m; }
    constexpr void Bind(ULONG G::*m) { u32 = m; }
    constexpr void Bind(short G::*m) { i16 = m; }
    constexpr void Bind(WORD G::*m) { u16 = m; }
    constexpr void Bind(signed char G::*m) { i8 = m; }
    constexpr void Bind(double CRuleSmithDataCommon::*m) { common = m; }
};

namespace RuleSmithPageRows {

template <class T>
T Whole(double v)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v))
        return 0;
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    // Limiting comes before the cast because converting an out-of-range double is undefined too.
    // For a signed char, 200.7 becomes 127 and -3.9 becomes -3.
    return static_cast<T>(v < lo ? lo : v > hi ? hi : v);
}

template <class G>
double Value(const CRuleSmithPageRow<G>& r, const G& g, const CRuleSmithDataCommon* common)
{
    if (r.f64)
        return g.*r.f64;
    if (r.i32)
        return g.*r.i32;
    if (r.u32)
        return g.*r.u32;
    if (r.i16)
        return g.*r.i16;
    if (r.u16)
        return g.*r.u16;
    if (r.i8)
        return g.*r.i8;
    // A row bound to the Common group shows 0 when no such group is passed.
    return r.common && common ? common->*r.common : 0.0;
}

template <class G>
void Fill(std::span<const CRuleSmithPageRow<G>> rows, const G& g, const CRuleSmithDataCommon* common,
          CRuleSmithEditPage* page)
{
    using R = CRuleSmithPageRow<G>;
    for (const R& r : rows) {
        const double v = Value(r, g, common);
        const bool exp = r.side == R::kExp;
        switch (r.kind) {
        case R::kNumber:
            exp ? page->SetExpNum(r.row, v, r.max, r.min, r.step, r.label)
                : page->SetSrchNum(r.row, v, r.max, r.min, r.step, r.label);
            break;
        case R::kOnOff:
            // The number passes through int before it is cut to a byte, so -1 arrives as 255: the
            // expression setter turns that into 0, the search setter back into -1.
            exp ? page->SetExpOnOff(r.row, static_cast<BYTE>(Whole<int>(v)), r.label)
                : page->SetSrchOnOff(r.row, static_cast<BYTE>(Whole<int>(v)), r.label);
            break;
        case R::kKey:
            exp ? page->SetExpKey(r.row, Whole<signed char>(v), r.label)
                : page->SetSrchKey(r.row, Whole<signed char>(v), r.label);
            break;
        case R::kPower:
            exp ? page->SetExpPow(r.row, v, r.max, r.min, r.step, r.label)
                : page->SetSrchPow(r.row, v, r.max, r.min, r.step, r.label);
            break;
        }
    }
}

// The row's kind and limits are not consulted: a short bound to a row with maximum 100 takes 130
// if the page holds 130. When two rows bind one member, the later row wins.
template <class G>
void Read(std::span<const CRuleSmithPageRow<G>> rows, G& g, CRuleSmithDataCommon* common,
          const CRuleSmithEditPage* page)
{
    using R = CRuleSmithPageRow<G>;
    for (const R& r : rows) {
        const size_t count = r.side == R::kExp ? page->m_exp.size() : page->m_srch.size();
        if (r.row < 0 || static_cast<size_t>(r.row) >= count)
            continue;
        const size_t at = static_cast<size_t>(r.row);
        const double v = r.side == R::kExp ? page->m_exp[at].value : page->m_srch[at].value;
        if (r.f64)
            g.*r.f64 = v;
        else if (r.i32)
            g.*r.i32 = Whole<int32_t>(v);
        else if (r.u32)
            g.*r.u32 = Whole<ULONG>(v);
        else if (r.i16)
            g.*r.i16 = Whole<short>(v);
        else if (r.u16)
            g.*r.u16 = Whole<WORD>(v);
        else if (r.i8)
            g.*r.i8 = Whole<signed char>(v);
        else if (r.common && common)
            common->*r.common = v;
    }
}

} // namespace RuleSmithPageRows
