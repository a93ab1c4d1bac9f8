#pragma once
// A profile held in memory, with sections and entries found without regard
// to letter case, and read from INI text: "[section]" lines, "entry=value"
// lines, blank lines and ";" or "#" comments. The command line uses it for
// the profile file it is given, and for an empty profile when it has none.

#include "app/core/Settings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct IniReadResult {
    bool fileRead = true; // false when the file could not be read at all
    int badLines = 0; // lines that were neither a section, an entry nor blank
    int firstBadLine = 0; // 1-based
    // One message for the whole file: why it could not be read, or how many
    // lines were ignored. Empty when everything was read.
    std::string message;
};

class CIniSettings : public ISettings {
public:
    std::optional<std::string> ReadString(const std::string& section, const std::string& entry) const override;
    void WriteString(const std::string& section, const std::string& entry, const std::string& value) override;
    void DeleteEntry(const std::string& section, const std::string& entry) override;

    // Adds the sections and entries of the text; a later entry of the same
    // name replaces an earlier one. Bad lines are skipped.
    IniReadResult ReadIniText(std::string_view text, const std::string& fileName);
    IniReadResult ReadIniFile(const std::filesystem::path& path);

    // Entries of a section in the order they were first written.
    std::vector<std::pair<std::string, std::string>> GetSection(const std::string& section) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;

    std::vector<Section> m_sections;
};
