#pragma once
// Conversion between our UTF-8 strings and the UTF-16 strings that cross the
// host interface. Invalid input is replaced by U+FFFD, never rejected.

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

// ASCII-only case folding, independent of the process locale.
char AsciiToLower(char c);
char AsciiToUpper(char c);
std::string AsciiLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
