#pragma once
// Number conversions and formatting as the original 32-bit run-time library
// did them, independent of the process locale: a "long" is 32 bits, so
// conversions saturate at -2^31 and 2^31-1 (0xFFFFFFFF for unsigned), and
// the decimal point is always ".".

#include <cmath>
#include <cstdarg>
#include <cstdint>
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
inline int32_t SaturateToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

inline int64_t SaturateToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0)
        return INT64_MAX;
    if (v <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(v);
}
