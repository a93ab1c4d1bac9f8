/*
 * Turns a row's value into field text and typed text back into a value, with the row's kind
 * choosing the branch. Read parses a text, Steps rounds the number to a count of steps within the
 * limits, Value turns the count back into a number, and Format writes that as text. Nothing is
 * kept between calls; the only shared data are constant name tables.
 */
#include "app/gui/DetailRowText.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace DetailRow {

namespace {

// The index is the kind, so the order matters. "harmo" stands at 10 and 12, and a search by name
// stops at 10.
constexpr const char* LumoKindNames[] = {
    "open",   "opnSft", "opnMid", "opnHrd", "soft",   "hard",   "dead",   "mute",   "hammer", "slide",  "harmo",
    "slap",   "harmo",  "p",      "mf",     "f",      "legato", "spi_f",  "spi_ff", "treml",  "glisDn", "attack",
    "scoops", "shake",  "fal_mf", "fal_f",  "glisUp", "mp",     "ff",     "strait", "falls",  "growl",  "shakTp",
    "deadSf", "deadHd", "Hmm",    "HmmLgt", "Wow",    "WowLgt", "Hee",    "HeeLgt", "Aaa",    "AaaLgt",
};
constexpr int LumoKindCount = static_cast<int>(sizeof(LumoKindNames) / sizeof(LumoKindNames[0]));

constexpr const char* NoteFormats[12] = {"C%d(%d)",  "C#%d(%d)", "D%d(%d)",  "D#%d(%d)", "E%d(%d)",  "F%d(%d)",
                                         "F#%d(%d)", "G%d(%d)",  "G#%d(%d)", "A%d(%d)",  "A#%d(%d)", "B%d(%d)"};

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The number after the first "(", as far as it goes.
bool NumberInBrackets(const std::string& text, double& number)
{
    const size_t open = text.find('(');
    if (open == std::string::npos)
        return false;
    number = AtoI32(text.c_str() + open + 1);
    return true;
}

// A number in brackets wins over the name before it, so the texts KeyName makes read back exactly.
// Next comes a plain number, then a note letter with an optional sharp and an octave: "A#2" gives
// 12 * 2 + 10 + 24 = 58.
double ReadKey(const std::string& text)
{
    double number = 0;
    if (NumberInBrackets(text, number))
        return number;
    if (text.empty())
        return 0;
    if (std::isdigit(static_cast<unsigned char>(text[0])))
        return AtoI32(text.c_str());
    static constexpr int Notes[7] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G')
        return 0;
    int note = Notes[letter - 'A'];
    size_t at = 1;
    if (at < text.size() && text[at] == '#' && letter != 'E' && letter != 'B') {
        ++note;
        ++at;
    }
    // Octaves start at -2, matching KeyName, hence the 24: "C-2" is key 0.
    return 12 * AtoI32(text.c_str() + at) + note + 24;
}

double ReadOnOff(const std::string& text)
{
    double number = 0;
    if (NumberInBrackets(text, number))
        return number;
    if (!text.empty() && (text[0] == '0' || text[0] == '1'))
        return AtoI32(text.c_str());
    if (text.size() >= 2 && (text[0] == 'O' || text[0] == 'o') && (text[1] == 'N' || text[1] == 'n'))
        return 1;
    return 0;
}

// Checking each character first keeps out signs and a "0x" prefix, which a C-style parse would
// accept.
double ReadHex(const std::string& text, size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return 0;
    return static_cast<double>(StrToULong32(text.c_str(), nullptr, 16));
}

int Exponent(double number, double step)
{
    // The logarithm needs a positive number, and a step of 1 would divide by log 1 = 0. The
    // negated comparisons catch NaN too.
    if (!(number > 0) || !(step > 0) || step == 1.0)
        return 0;
    // A power typed exactly gives its exponent even where the logarithms
    // come out a hair short.
    const double exponent = std::log(number) / std::log(step);
    // Truncation goes toward zero, so with step 2 a typed 10 (about 3.32) gives 3. The nudge
    // follows the sign, so 0.125 gives -3.
    return SaturateToInt32(std::trunc(exponent + (exponent >= 0 ? 1e-9 : -1e-9)));
}

int Hold(int n, int min, int max)
{
    if (n < min)
        n = min;
    // Tested last, so max wins if the limits are crossed.
    if (n > max)
        n = max;
    return n;
}

} // namespace

std::string LumoKindName(int kind)
{
    return kind >= 0 && kind < LumoKindCount ? LumoKindNames[kind] : "not reserved";
}

int LumoKindOf(const std::string& name)
{
    if (name == "pckHrm")
        return 10;
    for (int kind = 0; kind < LumoKindCount; ++kind)
        if (name == LumoKindNames[kind])
            return kind;
    // Kind 0 is also "open", so a caller can't tell an unknown name from that one.
    return 0;
}

std::string KeyName(int key)
{
    // A negative key would give a negative table index, so it is shown as key 0.
    const int v = std::max(0, key);
    return FormatC(NoteFormats[v % 12], v / 12 - 2, v);
}

std::string Format(int kind, double value, double step, int min)
{
    switch (kind) {
    case kRowKey: return KeyName(static_cast<signed char>(SaturateToInt32(value)));
    case kRowOnOff: {
        const int v = SaturateToInt32(value);
        return v == 0 ? "OFF(0)" : v == 1 ? "ON(1)" : "";
    }
    case kRowPower:
        // The lowest exponent decides the format: with step 2, min 1 gives whole numbers, while
        // min -2 (0.25) needs the decimals.
        return std::pow(step, min) > 1 ? FormatC("%d", SaturateToInt32(value)) : FormatC("%5.3lf", value);
    case kRow32Bit: {
        // Goes through 64 bits because a set top bit, 2147483648, is beyond a signed 32-bit
        // integer.
        const uint32_t bits = static_cast<uint32_t>(SaturateToInt64(value));
        std::string text;
        for (int bit = 31; bit >= 0; --bit)
            text += (bits >> bit & 1) ? '1' : '0';
        return text;
    }
    case kRowHex4: return FormatC("%04X", static_cast<unsigned>(SaturateToInt64(value)));
    case kRowHex6: return FormatC("%06X", static_cast<unsigned>(SaturateToInt64(value)));
    case kRowLumoKind: return LumoKindName(SaturateToInt32(value));
    default:
        if (step == 1.0)
            return FormatC("%d", SaturateToInt32(value));
        if (step > 1)
            return FormatC("%5.0lf", value);
        // The bound lies a little under 0.01, so a step of 0.01 still gets two decimals and
        // smaller ones such as 0.001 get four. The padding blanks are trimmed again by Read.
        if (step > 0.009)
            return FormatC("%5.2lf", value);
        return FormatC("%7.4lf", value);
    }
}

// When this returns false, number keeps the caller's value.
bool Read(int kind, const std::string& typed, double step, int min, int max, double& number)
{
    const std::string text = Trim(typed);
    switch (kind) {
    case kRowKey: number = ReadKey(text); return true;
    case kRowOnOff: number = ReadOnOff(text); return true;
    case kRowPower: {
        const double typedNumber = AtoF(text.c_str());
        // With step 2 and limits 0 to 4, a typed 10 becomes 8, and 100 (exponent 6, held to 4)
        // becomes 16.
        number = std::pow(step, Hold(Exponent(typedNumber, step), min, max));
        return true;
    }
    case kRow32Bit: {
        if (text.empty() || text.size() > 32 || text.find_first_not_of("01") != std::string::npos)
            return false;
        number = static_cast<double>(StrToULong32(text.c_str(), nullptr, 2));
        return true;
    }
    case kRowHex4: number = ReadHex(text, 4); return true;
    case kRowHex6: number = ReadHex(text, 6); return true;
    case kRowLumoKind: number = LumoKindOf(text); return true;
    default: {
        if (text.empty())
            return false;
        const char* end = nullptr;
        const double value = StrToDouble(text.c_str(), &end);
        // The parse must reach the end of the text, so "12x" is refused rather than read as 12.
        if (!end || *end != '\0')
            return false;
        number = value;
        return true;
    }
    }
}

int Steps(int kind, double number, double step, int min, int max)
{
    if (kind == kRowPower)
        return Hold(Exponent(number, step), min, max);
    if (!(step > 0))
        return Hold(0, min, max);
    // The limits apply to the count, not the value: 0.37 with step 0.05 is 7.4, so 7 steps, which
    // Value turns into 0.35.
    return Hold(SaturateToInt32(std::round(number / step)), min, max);
}

double Value(int kind, int steps, double step) { return kind == kRowPower ? std::pow(step, steps) : step * steps; }

} // namespace DetailRow
