#pragma once
// Preset version strings. A version is "1.", "2." or "3." and the number
// after the point; versions order by that number read as an integer, so
// "3.09" comes before "3.010". Only the strings a preset writer ever wrote
// are accepted: comparisons are byte for byte, so "3.73" or "3.073 " name
// no version.

#include <string_view>

namespace RuleSmithVersion {

// The version this program writes.
inline constexpr const char* kCurrent = "3.073";

// The ordering key of a version string: major * 1000 + the number after the
// point ("3.010" gives 3010, "3.09" gives 3009); -1 for anything that is not
// one digit, a point and two or three digits.
constexpr int Key(std::string_view v)
{
    if (v.size() < 4 || v.size() > 5 || v[0] < '1' || v[0] > '9' || v[1] != '.')
        return -1;
    int minor = 0;
    for (size_t i = 2; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9')
            return -1;
        minor = minor * 10 + (v[i] - '0');
    }
    return (v[0] - '0') * 1000 + minor;
}

// One of the 177 strings read by the loaders of 2.000 to 3.073.
bool IsAcceptedSetVersion(std::string_view v);
// One of the 201 strings beginning "1." that the version-1 loaders read or refuse.
bool IsAcceptedVer1(std::string_view v);

} // namespace RuleSmithVersion
