/*
 * Builds defaults and whole-number access on top of the profile's raw text entries, so a storage
 * class has only the text operations to supply.
 */
#include "app/core/Settings.h"

#include "platform/CRuntime.h"

#include <cctype>

std::string ISettings::GetString(const std::string& section, const std::string& entry,
                                 const std::string& fallback) const
{
    return ReadString(section, entry).value_or(fallback);
}

int ISettings::GetInt(const std::string& section, const std::string& entry, int fallback) const
{
    const std::optional<std::string> text = ReadString(section, entry);
    if (!text)
        return fallback;
    const char* begin = text->c_str();
    const char* end = begin;
    // `end` comes back at the first character that was not taken: "12 " gives 12, while "12x" and
    // an empty text give the fallback.
    const int32_t value = StrToLong32(begin, &end);
    // Only blanks may follow the number.
    if (end == begin)
        return fallback;
    for (; *end; ++end)
        if (!std::isspace(static_cast<unsigned char>(*end)))
            return fallback;
    return value;
}

void ISettings::WriteInt(const std::string& section, const std::string& entry, int value)
{
    WriteString(section, entry, FormatC("%d", value));
}
