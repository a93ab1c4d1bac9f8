#include "rulegen/framework/RuleSmithVersion.h"

namespace RuleSmithVersion {
namespace {

// Three digits after the point, or two for "3.00" to "3.09".
bool ThreeDigits(std::string_view v) { return v.size() == 5; }

} // namespace

bool IsAcceptedSetVersion(std::string_view v)
{
    const int key = Key(v);
    if (key < 0)
        return false;
    if (key >= 3000 && key <= 3009)
        return !ThreeDigits(v);
    if (!ThreeDigits(v))
        return false;
    // The writer never used "3.031" or "2.064".
    if (key >= 3010 && key <= 3073)
        return key != 3031;
    if (key >= 2000 && key <= 2104)
        return key != 2064;
    return false;
}

bool IsAcceptedVer1(std::string_view v)
{
    const int key = Key(v);
    if (key < 0 || !ThreeDigits(v))
        return false;
    return (key >= 1000 && key <= 1003) || (key >= 1100 && key <= 1115) || (key >= 1200 && key <= 1380);
}

} // namespace RuleSmithVersion
