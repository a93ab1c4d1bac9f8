#include "platform/CRuntime.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Restores the thread's locale when the formatting is done.
class CLocaleScope {
public:
    CLocaleScope() : m_old(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }

private:
    locale_t m_old;
};

// A format of plain text, "%d" and "%s" alone, which nearly every rule
// statement is, written without printf and without switching the locale
// (neither conversion depends on it). False, with nothing appended, for a
// format with any other conversion, flag or width.
bool AppendIntsAndTexts(std::string& out, const char* fmt, va_list args)
{
    for (const char* p = fmt; (p = std::strchr(p, '%')) != nullptr; p += 2)
        if (p[1] != 'd' && p[1] != 's')
            return false;
    va_list copy;
    va_copy(copy, args);
    for (const char* p = fmt;;) {
        const char* conv = std::strchr(p, '%');
        if (!conv) {
            out += p;
            break;
        }
        out.append(p, conv);
        if (conv[1] == 'd') {
            char digits[16];
            const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, va_arg(copy, int));
            out.append(digits, r.ptr);
        } else {
            const char* text = va_arg(copy, const char*);
            out += text ? text : "(null)";
        }
        p = conv + 2;
    }
    va_end(copy);
    return true;
}

} // namespace

int32_t StrToLong32(const char* s, const char** end, int base)
{
    char* e = nullptr;
    errno = 0;
    const long long v = strtoll_l(s, &e, base, cLocale());
    if (end)
        *end = e;
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

uint32_t StrToULong32(const char* s, const char** end, int base)
{
    char* e = nullptr;
    // strtoul accepts a minus sign and negates; keep that but saturate the
    // magnitude to 32 bits first, as a 32-bit strtoul did.
    const char* p = s;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    const unsigned long long v = strtoull_l(s, &e, base, cLocale());
    if (end)
        *end = e;
    if (negative) {
        const unsigned long long magnitude = 0ULL - v;
        if (magnitude > UINT32_MAX)
            return UINT32_MAX;
        return static_cast<uint32_t>(0u - static_cast<uint32_t>(magnitude));
    }
    if (v > UINT32_MAX)
        return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

double StrToDouble(const char* s, const char** end)
{
    char* e = nullptr;
    const double v = strtod_l(s, &e, cLocale());
    if (end)
        *end = e;
    return v;
}

int32_t AtoI32(const char* s) { return StrToLong32(s, nullptr, 10); }

double AtoF(const char* s) { return StrToDouble(s, nullptr); }

void AppendFormatCV(std::string& out, const char* fmt, va_list args)
{
    if (AppendIntsAndTexts(out, fmt, args))
        return;
    CLocaleScope scope;
    // Most pieces fit the first try; a longer one is formatted again into
    // exactly the room it asked for.
    constexpr size_t kFirstTry = 256;
    const size_t at = out.size();
    out.resize(at + kFirstTry);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(out.data() + at, kFirstTry, fmt, copy);
    va_end(copy);
    if (n < 0) {
        out.resize(at);
        return;
    }
    const size_t length = static_cast<size_t>(n);
    if (length >= kFirstTry) {
        out.resize(at + length + 1);
        std::vsnprintf(out.data() + at, length + 1, fmt, args);
    }
    out.resize(at + length);
}

std::string FormatCV(const char* fmt, va_list args)
{
    std::string out;
    AppendFormatCV(out, fmt, args);
    return out;
}

std::string FormatC(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string s = FormatCV(fmt, args);
    va_end(args);
    return s;
}

