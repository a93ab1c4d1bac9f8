#pragma once
// Number conversions and formatting as the original 32-bit run-time library
// did them, independent of the process locale: a "long" is 32 bits, so
// conversions saturate at -2^31 and 2^31-1 (0xFFFFFFFF for unsigned), and
// the decimal point is always ".".

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <limits>
#include <string>

// strtol/strtoul/strtod with 32-bit results; end, when given, receives the
// first character not used.
int32_t StrToLong32(const char* s, const char** end = nullptr, int base = 10);
uint32_t StrToULong32(const char* s, const char** end = nullptr, int base = 10);
double StrToDouble(const char* s, const char** end = nullptr);
int32_t AtoI32(const char* s);
double AtoF(const char* s);

// printf-style formatting in the "C" locale.
std::string FormatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCV(const char* fmt, va_list args);
// The same, appended to out without a temporary string.
void AppendFormatCV(std::string& out, const char* fmt, va_list args);

// Double to integer the way the engine needs it: NaN gives 0, values beyond
// the range saturate. Inline: every number a rule set writes or an
// expression text shows passes here.
template <class Int>
inline Int SaturateTo(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (v <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}
inline int32_t SaturateToInt32(double v) { return SaturateTo<int32_t>(v); }
inline int64_t SaturateToInt64(double v) { return SaturateTo<int64_t>(v); }

// The result the original 32-bit int arithmetic gives for a sum or
// difference worked out in 64 bits: it wraps instead of overflowing.
inline int32_t WrapToInt32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
