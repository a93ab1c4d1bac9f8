/*
 * Carries out the calculating statements of the rule language: arithmetic, bit access, limits,
 * comparisons, selection, global values and hex text. A Search reads its input elements, computes,
 * and writes its output datum if it has one. Statements with an m_numbers first ask whether the
 * resolved pointers stand and then read straight through them; otherwise elements are looked up
 * one by one and failures are noted on the way. Statements differ in what a failed read does to
 * the output: some leave it as it was, others write 0. RegisterSrchCalc ties the classes to their
 * names.
 */
#include "engine/rules/SrchCalc.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulDataEvnt.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnUtil.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Saturates to 64 bits, then keeps the low 32, so values beyond the 32-bit range wrap instead of
// being clamped: 4294967301 gives 5 and 3000000000 gives -1294967296.
LONG SrchTrunc32(double x)
{
    return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(SaturateToInt64(x))));
}

// With a datum the value is read afresh on each call and m_k is only its sign factor; without one,
// m_k is the finished constant.
template <int Ins, bool Out>
double CQuarnSrchNumbers<Ins, Out>::In(int i) const
{
    return m_val[i] ? m_val[i]->GetData() * m_k[i] : m_k[i];
}

// Resolves the inputs, and the output where there is one, to plain pointers and factors. m_direct
// is set last, so an early return leaves it false even though some slots are already filled.
template <int Ins, bool Out>
void CQuarnSrchNumbers<Ins, Out>::Make(const CQuarnSrchEvnt& f)
{
    // Taken before anything is resolved, and kept also when the resolution fails.
    m_at = CQuarnRulEpoch::Edits();
    m_direct = false;
    if (!CQuarnRulDerived::On())
        return;
    for (int i = 0; i < Ins; ++i) {
        // Elements are numbered from 1, the arrays from 0.
        const CQuarnRulElm* elm = f.GetRulElmI(i + 1);
        if (!elm)
            return;
        switch (elm->GetNumberRead()) {
        case CQuarnRulElm::NumberRead::Val:
            m_val[i] = static_cast<const CQuarnRulDataVal*>(elm->GetRulData());
            m_k[i] = elm->GetSignFactor();
            break;
        case CQuarnRulElm::NumberRead::Number:
            m_val[i] = nullptr;
            // The sign is folded into the constant: a number 3 with a factor of -1 is stored as
            // -3.
            m_k[i] = elm->GetData() * elm->GetSignFactor();
            break;
        case CQuarnRulElm::NumberRead::Other:
            return;
        }
    }
    m_out = nullptr;
    if (Out && CQuarnSrchEvnt::GetRulDataVal(f.GetRulElmO(1), &m_out) != 0)
        return;
    m_direct = true;
}

namespace {

// Writes v into a resolved output (none: nothing).
void Put(CQuarnRulDataVal* out, double v)
{
    if (out)
        out->SetData(v);
}

} // namespace

int CQuarnSrchBreak::Search()
{
    double v = 0.0;
    int result = 0;
    if (m_numbers.Stand(*this))
        v = m_numbers.In(0);
    else if (!InNumber(GetRulElmI(1), v, result))
        return result;
    // Zero is what breaks; any other value lets the set go on. An unreadable input has returned
    // above, so it sets no break.
    if (v == 0.0 && GetRulSet())
        GetRulSet()->SetBreak(1);
    return 0;
}

// Copy, Int and Rnd leave their output as it was when the input is unreadable.
namespace {
// The value comes as a callable so that it is worked out only when it will be stored; Rnd thus
// draws no random number after a failed read.
template <class F>
int KeepOnFailure(CQuarnRulDataVal* out, int result, bool read, F compute)
{
    if (read && out)
        out->SetData(compute());
    return result;
}
} // namespace

int CQuarnSrchCopy::Search()
{
    double x = 0.0;
    // A failed input read goes into ignored, so the return value tells only of the output lookup.
    int ignored = 0, result = 0;
    const bool read = InNumber(GetRulElmI(1), x, ignored);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    return KeepOnFailure(out, result, read, [&] { return x; });
}

int CQuarnSrchInt::Search()
{
    double x = 0.0;
    int ignored = 0, result = 0;
    const bool read = InNumber(GetRulElmI(1), x, ignored);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    return KeepOnFailure(out, result, read, [&] { return static_cast<double>(SrchTrunc32(x)); });
}

int CQuarnSrchRnd::Search()
{
    double x = 0.0;
    int ignored = 0, result = 0;
    const bool read = InNumber(GetRulElmI(1), x, ignored);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    // The magnitude is used on both sides to keep the lower bound first: an input of -3 gives
    // Rand3(-3, 3), the same as 3 does.
    return KeepOnFailure(out, result, read, [&] { return CQuarnUtil::Rand3(-std::fabs(x), std::fabs(x)); });
}

int CQuarnSrchFrac::Search()
{
    double x = 0.0;
    int result = 0;
    const bool read = InNumber(GetRulElmI(1), x, result);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    // Unlike Copy, Int and Rnd, a failure here overwrites the output with 0.
    Put(out, read && result == 0 ? x - static_cast<double>(SrchTrunc32(x)) : 0.0);
    return result;
}

int CQuarnSrchRem::Search()
{
    double x = 0.0, y = 0.0;
    int ignored = 0, result = 0;
    // The single & is needed: && would skip the second read once the first had failed.
    const bool read = InNumber(GetRulElmI(1), x, ignored) & InNumber(GetRulElmI(2), y, ignored);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    return KeepOnFailure(out, result, read, [&] {
        const LONG a = SrchTrunc32(x), b = SrchTrunc32(y);
        // Integer remainder is undefined for a zero divisor and for the lowest LONG with -1, so
        // both give 0. Otherwise the sign follows the dividend: -7 and 3 give -1.
        if (b == 0 || (b == -1 && a == std::numeric_limits<LONG>::min()))
            return 0.0;
        return static_cast<double>(a % b);
    });
}

int CQuarnSrchPow::Search()
{
    double x = 0.0, y = 0.0;
    int result = 0;
    const bool read = InNumber(GetRulElmI(1), x, result) & InNumber(GetRulElmI(2), y, result);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    Put(out, read && result == 0 ? std::pow(x, y) : 0.0);
    return result;
}

int CQuarnSrchGetBit::Search()
{
    double x = 0.0, n = 0.0;
    int result = 0;
    const bool read = InNumber(GetRulElmI(1), x, result) & InNumber(GetRulElmI(2), n, result);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    double v = 0.0;
    if (read && result == 0) {
        const LONG k = SrchTrunc32(n);
        // A bit number outside 0 to 31 gives 0 without an error, and keeps the shift below the
        // width of the type. For x = 5, bit 2 gives 1 and bit 1 gives 0.
        if (k >= 0 && k <= 31)
            v = ((static_cast<uint32_t>(SrchTrunc32(x)) >> k) & 1u) ? 1.0 : 0.0;
    }
    Put(out, v);
    return result;
}

int CQuarnSrchPutBit::Search()
{
    double x = 0.0, n = 0.0, b = 0.0;
    int result = 0;
    const bool read = InNumber(GetRulElmI(1), x, result) & InNumber(GetRulElmI(2), n, result) &
                      InNumber(GetRulElmI(3), b, result);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    double v = 0.0;
    if (read && result == 0) {
        uint32_t u = static_cast<uint32_t>(SrchTrunc32(x));
        const LONG k = SrchTrunc32(n);
        if (k >= 0 && k <= 31) {
            if (SrchTrunc32(b) != 0)
                u |= 1u << k;
            else
                u &= ~(1u << k);
        }
        // The result is stored unsigned: setting bit 31 of 0 gives 2147483648, and clearing bit 0
        // of -1 gives 4294967294. With a bit number out of range, x comes back unchanged but in
        // this unsigned form.
        v = static_cast<double>(u);
    }
    Put(out, v);
    return result;
}

int CQuarnSrchLim::Search()
{
    double x = 0.0, lo = 0.0, hi = 0.0;
    int result = 0;
    bool xRead = true, bounds = true;
    CQuarnRulDataVal* out = nullptr;
    if (m_numbers.Stand(*this)) {
        x = m_numbers.In(0);
        lo = m_numbers.In(1);
        hi = m_numbers.In(2);
        out = m_numbers.OutVal();
    } else {
        xRead = InNumber(GetRulElmI(1), x, result);
        bounds = InNumber(GetRulElmI(2), lo, result) & InNumber(GetRulElmI(3), hi, result);
        out = OutVal(GetRulElmO(1), result);
    }
    double v = xRead ? x : 0.0;
    // Limits of 0 and 10 turn 12 into 10. If a bound is unreadable or the limits are crossed, as
    // with 10 and 0, x passes through as it is; crossed limits alone are no error.
    if (xRead && bounds && lo <= hi)
        v = x < lo ? lo : (x > hi ? hi : x);
    Put(out, v);
    return result;
}

namespace {
// The two-number comparisons share one shape; the inputs are counted when
// compiling, so that the reads are laid out one after the other.
template <int Inputs, class F>
int Compare(CQuarnSrchEvnt& f, CQuarnSrchNumbers<Inputs>& numbers, F test)
{
    double a[Inputs];
    if (numbers.Stand(f)) {
        for (int i = 0; i < Inputs; ++i)
            a[i] = numbers.In(i);
        numbers.OutVal()->SetData(test(a) ? 1.0 : 0.0);
        return 0;
    }
    int result = 0;
    bool read = true;
    // The loop goes on after a failure, so each unreadable input is handed to SetErrInfo.
    for (int i = 0; i < Inputs; ++i) {
        a[i] = 0.0;
        if (f.GetData(f.GetRulElmI(i + 1), a[i]) != 0) {
            f.SetErrInfo(f.GetRulElmI(i + 1));
            result = 1;
            read = false;
        }
    }
    CQuarnRulDataVal* out = nullptr;
    if (CQuarnSrchEvnt::GetRulDataVal(f.GetRulElmO(1), &out) != 0) {
        f.SetErrInfo(f.GetRulElmO(1));
        result = 1;
    }
    // A failure writes the same 0 as a test that does not hold; only the return value tells them
    // apart.
    Put(out, read && result == 0 && test(a) ? 1.0 : 0.0);
    return result;
}
} // namespace

int CQuarnSrchValLess::Search()
{
    return Compare<2>(*this, m_numbers, [](const double* a) { return a[0] < a[1]; });
}

int CQuarnSrchValMore::Search()
{
    return Compare<2>(*this, m_numbers, [](const double* a) { return a[0] > a[1]; });
}

int CQuarnSrchValCmp::Search()
{
    return Compare<3>(*this, m_numbers, [](const double* a) {
        // The third input is a tolerance whose sign does not matter, and both ends count: 10
        // against 12 with -2 holds, 9.9 does not.
        const double w = std::fabs(a[2]);
        return a[1] - w <= a[0] && a[0] <= a[1] + w;
    });
}

int CQuarnSrchSelSw::Search()
{
    if (m_numbers.Stand(*this)) {
        const double s = m_numbers.In(0), a = m_numbers.In(1), b = m_numbers.In(2);
        m_numbers.OutVal()->SetData(s != 0.0 ? b : a);
        return 0;
    }
    double s = 0.0, ab[2] = {};
    int ignored = 0, result = 0;
    const bool sRead = InNumber(GetRulElmI(1), s, ignored);
    bool abRead[2];
    for (int i = 0; i < 2; ++i)
        abRead[i] = InNumber(GetRulElmI(i + 2), ab[i], ignored);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    // Without a readable switch there is nothing to choose by, so the output keeps its value.
    if (!sRead)
        return result;
    const int chosen = s != 0.0 ? 1 : 0;
    // Either alternative being unreadable is an error, but a readable chosen one is still written:
    // with a switch of 1, a bad first alternative and a second of 7, the output is 7 and the
    // result 1.
    if (!abRead[0] || !abRead[1])
        result = 1;
    Put(out, abRead[chosen] ? ab[chosen] : 0.0);
    return result;
}

int CQuarnSrchSelType::Search()
{
    double in[3] = {};
    int result = 0;
    CQuarnRulDataVal* out = nullptr;
    if (m_numbers.Stand(*this)) {
        for (int i = 0; i < 3; ++i)
            in[i] = m_numbers.In(i);
        out = m_numbers.OutVal();
    } else {
        int ignored = 0;
        bool read = true;
        for (int i = 0; i < 3; ++i)
            read &= InNumber(GetRulElmI(i + 1), in[i], ignored);
        out = OutVal(GetRulElmO(1), result);
        // An unreadable input leaves the output alone, whereas an unknown type below sets it to 0.
        if (!read)
            return result;
    }
    const double a = in[1], b = in[2];
    // Type 0 takes the larger, 1 the smaller, and 2 the first unless it is zero: for -1 and 5 they
    // give 5, -1 and -1.
    switch (SrchTrunc32(in[0])) {
    case 0: Put(out, a > b ? a : b); break;
    case 1: Put(out, a < b ? a : b); break;
    case 2: Put(out, a != 0.0 ? a : b); break;
    default:
        SetErrInfo(GetRulElmI(1));
        Put(out, 0.0);
        result = 1;
        break;
    }
    return result;
}

int CQuarnSrchSelEvntSw::Search()
{
    double s = 0.0;
    int ignored = 0, result = 0;
    const bool sRead = InNumber(GetRulElmI(1), s, ignored);
    CQuarnWrkEvnt* e[2] = {};
    bool found[2];
    for (int i = 0; i < 2; ++i)
        found[i] = GetWrkEvntQuiet(GetRulElmI(i + 2), &e[i]) == 0;
    CQuarnRulDataEvnt* out = nullptr;
    if (GetRulDataEvnt(GetRulElmO(1), &out) != 0) {
        SetErrInfo(GetRulElmO(1));
        result = 1;
    }
    // Checked only after the output lookup, so a bad output element is noted even when the switch
    // is unreadable.
    if (!sRead)
        return result;
    if (!found[0] || !found[1])
        result = 1;
    // The chosen slot is stored even when its own lookup failed; result is 1 by then.
    if (out)
        out->SetEvnt(e[s != 0.0 ? 1 : 0], 1);
    return result;
}

int CQuarnSrchGetGlobal::Search()
{
    double i = 0.0;
    int result = 0;
    const bool read = InNumber(GetRulElmI(1), i, result);
    CQuarnRulDataVal* out = OutVal(GetRulElmO(1), result);
    CQuarnRul* rul = GetRulSet() ? GetRulSet()->GetRul() : nullptr;
    double v = 0.0;
    if (read && result == 0) {
        const LONG n = SrchTrunc32(i);
        // A negative number is an error, while a missing rule just reads as 0.
        if (n < 0)
            result = 1;
        else if (rul)
            v = rul->GetGlobal(static_cast<UINT>(n));
    }
    Put(out, v);
    return result;
}

int CQuarnSrchPutGlobal::Search()
{
    double i = 0.0, v = 0.0;
    int result = 0;
    const bool read = InNumber(GetRulElmI(1), i, result) & InNumber(GetRulElmI(2), v, result);
    if (!read)
        return result;
    const LONG n = SrchTrunc32(i);
    CQuarnRul* rul = GetRulSet() ? GetRulSet()->GetRul() : nullptr;
    // Stricter than GetGlobal: with no rule to store into, the statement fails.
    if (n < 0 || !rul)
        return 1;
    return rul->SetGlobal(static_cast<UINT>(n), v) ? 0 : 1;
}

int CQuarnSrchValToHexStr::Search()
{
    double v = 0.0, n = 0.0;
    int result = 0;
    bool ok = GetData(GetRulElmI(1), v) == 0 && v >= 0.0;
    if (!ok) {
        SetErrInfo(GetRulElmI(1));
        result = 1;
    }
    // Written as a negated >= so that NaN is refused as well, which n < 1.0 would let through.
    if (GetData(GetRulElmI(2), n) != 0 || !(n >= 1.0)) {
        SetErrInfo(GetRulElmI(2));
        result = 1;
        ok = false;
    }
    CQuarnRulDataStr* out = nullptr;
    if (GetRulDataStr(GetRulElmO(1), &out) != 0) {
        SetErrInfo(GetRulElmO(1));
        // Has to return here, because the lines below use out without a null test.
        return 1;
    }
    if (!ok) {
        out->SetData(CExString());
        return result;
    }
    // The width is bounded so that a huge byte count cannot make a huge text.
    const LONG bytes = std::min<LONG>(SrchTrunc32(n), 1024);
    const LONG digits = 2 * bytes;
    // One byte is two digits and holds up to 255; from four bytes on, the limit is the highest
    // LONG.
    const LONG largest = digits < 8 ? static_cast<LONG>((1LL << (4 * digits)) - 1) : 2147483647;
    LONG value = SrchTrunc32(v);
    // A value too large for the width is cut to the limit and reported: 300 in one byte gives "ff"
    // with result 1, while 10 in two bytes gives "000a" with result 0.
    if (value > largest) {
        value = largest;
        SetErrInfo(GetRulElmO(1));
        result = 1;
    }
    out->SetData(CExString(FormatC("%0*x", static_cast<int>(digits), static_cast<unsigned>(value))));
    return result;
}

// The number given to MakeSrch equals the inputs plus outputs that the class's Search uses: Lim
// has three and one, so 4; PutGlobal has two inputs and no output, so 2. Keep them in step when a
// statement gains or loses an element.
void RegisterSrchCalc()
{
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchBreak", &MakeSrch<CQuarnSrchBreak, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchCopy", &MakeSrch<CQuarnSrchCopy, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchInt", &MakeSrch<CQuarnSrchInt, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchFrac", &MakeSrch<CQuarnSrchFrac, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRnd", &MakeSrch<CQuarnSrchRnd, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetGlobal", &MakeSrch<CQuarnSrchGetGlobal, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRem", &MakeSrch<CQuarnSrchRem, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPow", &MakeSrch<CQuarnSrchPow, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetBit", &MakeSrch<CQuarnSrchGetBit, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchValLess", &MakeSrch<CQuarnSrchValLess, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchValMore", &MakeSrch<CQuarnSrchValMore, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchValToHexStr", &MakeSrch<CQuarnSrchValToHexStr, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutGlobal", &MakeSrch<CQuarnSrchPutGlobal, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutBit", &MakeSrch<CQuarnSrchPutBit, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchLim", &MakeSrch<CQuarnSrchLim, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchValCmp", &MakeSrch<CQuarnSrchValCmp, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSelSw", &MakeSrch<CQuarnSrchSelSw, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSelType", &MakeSrch<CQuarnSrchSelType, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSelEvntSw", &MakeSrch<CQuarnSrchSelEvntSw, 4>);
}
