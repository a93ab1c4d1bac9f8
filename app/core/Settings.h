#pragma once
// The application's profile as sections of named text entries. The window
// keeps it in an INI file through its toolkit's settings, the command line
// in memory (read from an INI file only when it is given one); the core
// reads and writes it only through this interface, under the section and
// entry names the profile has always used.

#include <optional>
#include <string>

class ISettings {
public:
    virtual ~ISettings() = default;

    // The entry's text; nothing when the entry does not exist.
    virtual std::optional<std::string> ReadString(const std::string& section, const std::string& entry) const = 0;
    virtual void WriteString(const std::string& section, const std::string& entry, const std::string& value) = 0;
    virtual void DeleteEntry(const std::string& section, const std::string& entry) = 0;

    std::string GetString(const std::string& section, const std::string& entry, const std::string& fallback = {}) const;
    // A whole decimal number; the fallback when the entry is missing or is
    // not a number.
    int GetInt(const std::string& section, const std::string& entry, int fallback) const;
    void WriteInt(const std::string& section, const std::string& entry, int value);
};
