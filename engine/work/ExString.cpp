#include "engine/work/ExString.h"

#include "platform/CRuntime.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The byte at pos as the original's signed char, or -1 outside the text.
int ByteAt(const std::string& s, int pos)
{
    if (pos < 0 || static_cast<size_t>(pos) >= s.size())
        return -1;
    return static_cast<unsigned char>(s[static_cast<size_t>(pos)]);
}

bool InRange(int c, int lo, int hi) { return c >= lo && c <= hi; }

using DelimiterSet = CExDelimiters;

// Bytes of the UTF-8 character that starts at i: 1 for a single byte (also
// for a stray continuation byte), 2-4 for a lead byte followed by its
// continuation bytes as far as they are present.
size_t CharLength(const std::string& s, size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t want = 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        want = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        want = 3;
    else if (lead >= 0xF0 && lead <= 0xF7)
        want = 4;
    size_t n = 1;
    while (n < want && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// The token scan shared by GetToken and GetTokenMB. rest receives the text
// from the ending delimiter on, empty when none follows or it is the last byte.
// Both are copied straight into their places (a rule text's loading cuts
// lines this way, and a copy made aside was copied again), the token first,
// so rest may be the text itself.
CExString SplitToken(const std::string& s, CExString* rest, const std::string& delimiters, bool multiByte)
{
    const DelimiterSet delims(delimiters);
    if (!multiByte) {
        std::string_view after;
        CExString token(CExString::Token(s, rest ? &after : nullptr, delims));
        if (rest)
            rest->assign(after);
        return token;
    }
    size_t start = std::string::npos;
    size_t i = 0;
    while (i < s.size()) {
        const size_t len = CharLength(s, i);
        const bool delimiter = len == 1 && delims.Has(s[i]);
        if (start == std::string::npos) {
            if (!delimiter)
                start = i;
        } else if (delimiter) {
            break;
        }
        i += len;
    }
    CExString token;
    if (start != std::string::npos)
        token.assign(s, start, i - start);
    if (rest) {
        if (i + 1 < s.size())
            rest->assign(s, i, std::string::npos);
        else
            rest->clear();
    }
    return token;
}

const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string UnsignedDigits(uint32_t v, int radix)
{
    std::string out;
    do {
        out.insert(out.begin(), kDigits[v % static_cast<uint32_t>(radix)]);
        v /= static_cast<uint32_t>(radix);
    } while (v);
    return out;
}

// _ltoa: a minus sign in radix 10, the 32-bit pattern in other radices.
std::string SignedDigits(int32_t v, int radix)
{
    if (radix < 2 || radix > 36)
        return std::string();
    if (radix == 10 && v < 0)
        return "-" + UnsignedDigits(0u - static_cast<uint32_t>(v), 10);
    return UnsignedDigits(static_cast<uint32_t>(v), radix);
}

// The length of the decimal number strtod of the original run-time library
// took from s: blanks, sign, digits, point, digits, exponent. Hexadecimal
// forms, "inf" and "nan" were not numbers there.
size_t DecimalNumberLength(const char* s)
{
    size_t i = 0;
    while (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))
        ++i;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    size_t digits = 0;
    while (s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (s[i] == '.') {
        ++i;
        while (s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (s[i] == 'e' || s[i] == 'E') {
        size_t j = i + 1;
        if (s[j] == '+' || s[j] == '-')
            ++j;
        if (s[j] >= '0' && s[j] <= '9') {
            while (s[j] >= '0' && s[j] <= '9')
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

CExString::CExString(const char* s, int n)
{
    if (s && n > 0)
        assign(s, strnlen(s, static_cast<size_t>(n)));
}

CExString::CExString(const unsigned char* s) : CExString(reinterpret_cast<const char*>(s)) {}

CExString::CExString(const char16_t* s)
{
    if (s)
        assign(Utf16ToUtf8(s));
}

CExString::CExString(char ch, int n)
{
    if (n > 0)
        assign(static_cast<size_t>(n), ch);
}

int CExString::IsLower(int pos) const { return InRange(ByteAt(*this, pos), 0x61, 0x7A); }
int CExString::IsUpper(int pos) const { return InRange(ByteAt(*this, pos), 0x41, 0x5A); }
int CExString::IsAlpha(int pos) const { return IsLower(pos) || IsUpper(pos); }
int CExString::IsDigit(int pos) const { return InRange(ByteAt(*this, pos), 0x30, 0x39); }
int CExString::IsXDigit(int pos) const { return IsDigit(pos) || InRange(ByteAt(*this, pos), 0x41, 0x46); }
int CExString::IsAlnum(int pos) const { return IsAlpha(pos) || IsDigit(pos); }
int CExString::IsAscii(int pos) const { return InRange(ByteAt(*this, pos), 0x00, 0x7F); }
int CExString::IsCntrl(int pos) const
{
    const int c = ByteAt(*this, pos);
    return InRange(c, 0x00, 0x1F) || c == 0x7F;
}
int CExString::IsSpace(int pos) const
{
    const int c = ByteAt(*this, pos);
    return InRange(c, 0x09, 0x0D) || c == 0x20;
}
int CExString::IsPrint(int pos) const { return InRange(ByteAt(*this, pos), 0x20, 0x7E); }

int CExString::ToLower(int pos)
{
    if (!IsUpper(pos))
        return 0;
    (*this)[static_cast<size_t>(pos)] = static_cast<char>((*this)[static_cast<size_t>(pos)] + 0x20);
    return 1;
}

int CExString::ToUpper(int pos)
{
    if (!IsLower(pos))
        return 0;
    (*this)[static_cast<size_t>(pos)] = static_cast<char>((*this)[static_cast<size_t>(pos)] - 0x20);
    return 1;
}

LONG CExString::GetLong(int radix) const { return GetLong(nullptr, radix); }

LONG CExString::GetLong(CExString* rest, int radix) const
{
    const char* end = nullptr;
    const LONG v = StrToLong32(c_str(), &end, radix);
    if (rest)
        *rest = CExString(end);
    return v;
}

ULONG CExString::GetULong(int radix) const { return GetULong(nullptr, radix); }

ULONG CExString::GetULong(CExString* rest, int radix) const
{
    const char* end = nullptr;
    const ULONG v = StrToULong32(c_str(), &end, radix);
    if (rest)
        *rest = CExString(end);
    return v;
}

double CExString::GetDouble() const { return GetDouble(nullptr); }

double CExString::GetDouble(CExString* rest) const
{
    const size_t len = DecimalNumberLength(c_str());
    if (rest)
        *rest = CExString(c_str() + len);
    if (len == 0)
        return 0.0;
    return StrToDouble(std::string(c_str(), len).c_str());
}

void CExString::SetShort(short value, int radix) { assign(SignedDigits(value, radix)); }

void CExString::SetLong(LONG value, int radix) { assign(SignedDigits(value, radix)); }

void CExString::SetULong(ULONG value, int radix)
{
    if (radix < 2 || radix > 36)
        clear();
    else
        assign(UnsignedDigits(value, radix));
}

void CExString::SetDouble(double value, int decimals)
{
    if (!std::isfinite(value))
        return;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 64)
        decimals = 64;
    // The rounded absolute value in fixed point; its digits and point are
    // what _fcvt handed out.
    const std::string fixed = FormatC("%.*f", decimals, std::fabs(value));
    const size_t point = fixed.find('.');
    const std::string whole = fixed.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : fixed.substr(point + 1);
    while (fraction.size() > 1 && fraction.back() == '0')
        fraction.pop_back();
    // A value that rounds to zero shows as zero, without a sign.
    const bool zero = fixed.find_first_not_of("0.") == std::string::npos;
    assign((value < 0 && !zero ? "-" : "") + whole + "." + fraction);
}

void CExString::EraseHead()
{
    if (!empty())
        erase(0, 1);
}

void CExString::GetWithoutHead(CExString* out) const
{
    if (!empty() && out)
        *out = CExString(substr(1));
}

void CExString::EraseTail()
{
    if (!empty())
        pop_back();
}

void CExString::GetWithoutTail(CExString* out) const
{
    if (!empty() && out)
        *out = CExString(substr(0, size() - 1));
}

void CExString::Trim()
{
    const char* blanks = " \t\n\v\f\r";
    const size_t first = find_first_not_of(blanks);
    if (first == npos) {
        clear();
        return;
    }
    erase(find_last_not_of(blanks) + 1);
    erase(0, first);
}

std::string_view CExString::Token(std::string_view text, std::string_view* rest, const CExDelimiters& delims)
{
    size_t i = 0;
    while (i < text.size() && delims.Has(text[i]))
        ++i;
    const size_t from = i;
    while (i < text.size() && !delims.Has(text[i]))
        ++i;
    if (rest)
        *rest = i + 1 < text.size() ? text.substr(i) : std::string_view();
    return text.substr(from, i - from);
}

CExString CExString::GetToken(CExString* rest, CExString delimiters) const
{
    return SplitToken(*this, rest, delimiters, false);
}

CExString CExString::GetTokenMB(CExString* rest, CExString delimiters) const
{
    return SplitToken(*this, rest, delimiters, true);
}

std::string_view CExString::BracketToken(std::string_view text, std::string_view* rest, int* bracket,
                                         std::string_view delimiters)
{
    return BracketToken(text, rest, bracket, DelimiterSet(delimiters));
}

std::string_view CExString::BracketToken(std::string_view text, std::string_view* rest, int* bracket,
                                         const CExDelimiters& delims)
{
    int flag = 0;
    int depth = 0;
    size_t start = npos; // first byte of the token or of the group's inside
    bool plain = false;  // a plain token has started
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (!plain) {
            if (c == '(') {
                if (depth == 0 && !flag) {
                    flag = 1;
                    start = i + 1;
                }
                ++depth;
                continue;
            }
            if (c == ')') {
                --depth;
                if (depth == 0 && flag)
                    break;
                continue;
            }
        }
        if (flag)
            continue;
        if (!plain) {
            if (!delims.Has(c)) {
                plain = true;
                start = i;
            }
        } else if (delims.Has(c)) {
            break;
        }
    }
    if (bracket)
        *bracket = flag;
    if (flag) {
        // i stands on the closing parenthesis, or at the end when none came.
        if (rest)
            *rest = i + 1 < text.size() ? text.substr(i + 1) : std::string_view();
        return text.substr(start, i - start);
    }
    if (rest)
        *rest = i + 1 < text.size() ? text.substr(i) : std::string_view();
    if (!plain)
        return {};
    return text.substr(start, i - start);
}

CExString CExString::GetBracketToken(CExString* rest, int* bracket, CExString delimiters) const
{
    std::string_view after;
    CExString token(BracketToken(*this, &after, bracket, delimiters));
    if (rest)
        *rest = CExString(after);
    return token;
}

CExString CExString::GetLastToken(CExString* rest, CExString delimiters) const
{
    size_t end = size();
    const DelimiterSet delims(delimiters);
    while (end > 0 && delims.Has((*this)[end - 1]))
        --end;
    if (end == 0) {
        if (rest)
            rest->clear();
        return CExString();
    }
    size_t start = end - 1;
    while (start > 0 && !delims.Has((*this)[start - 1]))
        --start;
    if (rest)
        *rest = CExString(substr(0, start));
    return CExString(substr(start, end - start));
}

// Every expression text a rule set writes passes here: two vector searches
// find its first blank (a text without one is left as it is), and the
// removal tests byte by byte only from there.
void CExString::EraseSpace()
{
    const size_t first = std::min(find(' '), find('\t'));
    if (first == npos)
        return;
    erase(std::remove_if(begin() + static_cast<difference_type>(first), end(),
                         [](char c) { return c == ' ' || c == '\t'; }),
          end());
}

// In place: every line of every rule text passes here as it loads. Most
// hold no blank, and two vector searches settle them; the rest are read
// byte by byte from their first blank on.
void CExString::EraseSpaceOutDQ()
{
    const size_t first = std::min(find(' '), find('\t'));
    if (first == npos)
        return;
    char* const text = data();
    bool inside = std::count(text, text + first, '"') % 2 != 0;
    size_t kept = first;
    for (size_t i = first; i < size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inside = !inside;
        if (c == '\t' || (c == ' ' && !inside))
            continue;
        text[kept++] = c;
    }
    resize(kept);
}

void CExString::EraseComment()
{
    const size_t semicolon = find(';');
    if (semicolon != npos)
        erase(semicolon);
}
