/*
 * Cuts the argument text of an expression into tokens and turns them into numbers and measure
 * positions. The typed reads go through Next, which moves the cursor m_rest, and then through a
 * static parser that sees the token alone. Reads must follow the order of the arguments, and a
 * failed read does not put its token back. The delimiter after a token stays at the front of the
 * rest, where After and AtEnd look for it.
 */
#include "engine/registry/QuarnLoadArgs.h"

#include <cstdint>

namespace {

// Decimal digits only; the value stops growing past 2^32, which every
// caller saturates below.
bool Digits(std::string_view s, int64_t* pOut)
{
    if (s.empty())
        return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        // Growth stops but checking goes on, so 99999999999x still fails. v ends below 10 * 2^32,
        // far within int64_t.
        if (v <= UINT32_MAX)
            v = v * 10 + (c - '0');
    }
    *pOut = v;
    return true;
}

bool Digits(std::string_view s, LONG* pOut)
{
    int64_t v = 0;
    if (!Digits(s, &v))
        return false;
    *pOut = v > INT32_MAX ? INT32_MAX : static_cast<LONG>(v);
    return true;
}

} // namespace

bool CQuarnLoadArgs::Next(std::string_view* pTok)
{
    const size_t start = Find(m_rest, 0, false);
    if (start == m_rest.size()) {
        m_rest = {};
        return false;
    }
    const size_t end = Find(m_rest, start, true);
    *pTok = m_rest.substr(start, end - start);
    m_rest = end == m_rest.size() ? std::string_view() : m_rest.substr(end);
    return true;
}

bool CQuarnLoadArgs::ParseLong(std::string_view tok, LONG* pOut)
{
    bool negative = false;
    if (!tok.empty() && (tok.front() == '-' || tok.front() == '+')) {
        negative = tok.front() == '-';
        tok.remove_prefix(1);
    }
    int64_t v = 0;
    if (!Digits(tok, &v))
        return false;
    // Saturating at -2^31 and 2^31 - 1, as the platform's reader did.
    v = negative ? -v : v;
    *pOut = static_cast<LONG>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    return true;
}

bool CQuarnLoadArgs::ParseCount(std::string_view tok, LONG* pOut) { return Digits(tok, pOut); }

bool CQuarnLoadArgs::ParseMeas(std::string_view tok, CQuarnMeas* pOut)
{
    LONG parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const size_t slash = i < 2 ? tok.find('/') : tok.npos;
        if (i < 2 && slash == tok.npos)
            return false;
        // The third part takes all that is left, so 1/2/3/4 fails on the slash in 3/4.
        if (!Digits(tok.substr(0, slash), &parts[i]))
            return false;
        tok = slash == tok.npos ? std::string_view() : tok.substr(slash + 1);
    }
    if (pOut)
        pOut->Set(static_cast<ULONG>(parts[0]), static_cast<ULONG>(parts[1]), static_cast<ULONG>(parts[2]));
    return true;
}

template <class T>
bool CQuarnLoadArgs::Ranged(T* pOut, LONG low, LONG high)
{
    std::string_view tok;
    LONG v = 0;
    // Saturation comes before the range test: 3000000000 becomes 2147483647, which ULong accepts,
    // while 70000 fails for Word. On failure *pOut is untouched.
    if (!Next(&tok) || !ParseLong(tok, &v) || v < low || v > high)
        return false;
    *pOut = static_cast<T>(v);
    return true;
}

bool CQuarnLoadArgs::Long(LONG* pOut) { return Ranged(pOut, INT32_MIN, INT32_MAX); }
bool CQuarnLoadArgs::ULong(DWORD* pOut) { return Ranged(pOut, 0, INT32_MAX); }
bool CQuarnLoadArgs::Short(short* pOut) { return Ranged(pOut, -32768, 32767); }
bool CQuarnLoadArgs::Word(WORD* pOut) { return Ranged(pOut, 0, 65535); }
bool CQuarnLoadArgs::Char(signed char* pOut) { return Ranged(pOut, -128, 127); }
bool CQuarnLoadArgs::Byte(BYTE* pOut) { return Ranged(pOut, 0, 255); }

bool CQuarnLoadArgs::Meas(CQuarnMeas* pOut)
{
    std::string_view tok;
    return Next(&tok) && ParseMeas(tok, pOut);
}

// Where no brace follows the number, *pOut has already been set and the token used up.
bool CQuarnLoadArgs::ListCount(DWORD* pOut) { return ULong(pOut) && After() == '{'; }
