/*
 * Holds a profile as a list of sections, each with its own list of name and value pairs, and fills
 * it from INI text. ReadIniFile loads the bytes and hands them to ReadIniText, which cuts them
 * into lines and stores each good entry through WriteString, so text and direct writes treat
 * duplicates alike. Lookups walk the lists in order and ignore letter case. A section comes into
 * being with its first entry, so a header with nothing under it leaves no trace.
 */
#include "app/core/IniSettings.h"

#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace {
constexpr uint64_t MaxProfileBytes = uint64_t(4) << 20;

std::string_view Trim(std::string_view s)
{
    // '\r' counts as blank, so lines that end in CR LF leave no CR in a value or after a header's
    // bracket.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}
} // namespace

CIniSettings::Section* CIniSettings::FindSection(const std::string& name)
{
    for (Section& s : m_sections)
        if (EqualsNoCase(s.name, name))
            return &s;
    return nullptr;
}

const CIniSettings::Section* CIniSettings::FindSection(const std::string& name) const
{
    // The other overload only reads the list, so casting const away here changes nothing.
    return const_cast<CIniSettings*>(this)->FindSection(name);
}

std::optional<std::string> CIniSettings::ReadString(const std::string& section, const std::string& entry) const
{
    if (const Section* s = FindSection(section))
        for (const auto& [key, value] : s->entries)
            if (EqualsNoCase(key, entry))
                return value;
    return std::nullopt;
}

void CIniSettings::WriteString(const std::string& section, const std::string& entry, const std::string& value)
{
    Section* s = FindSection(section);
    if (!s) {
        m_sections.push_back(Section{section, {}});
        // push_back can move the sections in memory, so the pointer is taken from the vector after
        // it.
        s = &m_sections.back();
    }
    for (auto& [key, old] : s->entries) {
        if (EqualsNoCase(key, entry)) {
            old = value;
            return;
        }
    }
    s->entries.emplace_back(entry, value);
}

void CIniSettings::DeleteEntry(const std::string& section, const std::string& entry)
{
    if (Section* s = FindSection(section))
        std::erase_if(s->entries, [&](const auto& e) { return EqualsNoCase(e.first, entry); });
}

std::vector<std::pair<std::string, std::string>> CIniSettings::GetSection(const std::string& section) const
{
    const Section* s = FindSection(section);
    return s ? s->entries : std::vector<std::pair<std::string, std::string>>{};
}

IniReadResult CIniSettings::ReadIniText(std::string_view text, const std::string& fileName)
{
    IniReadResult result;
    // A UTF-8 byte order mark would otherwise stick to the first line and spoil a header there.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::string section;
    bool inSection = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line may lack its newline: with npos the line is all the remaining text, and
        // all of it is removed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;

        bool good = true;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            // blank or comment
        } else if (line.front() == '[') {
            // The entries under a header that cannot be read are lost with it.
            inSection = false;
            // "[]" fails the length test; "[ ]" passes it but trims to an empty name. Both count
            // as bad lines.
            if (line.size() > 2 && line.back() == ']') {
                section = std::string(Trim(line.substr(1, line.size() - 2)));
                inSection = !section.empty();
            }
            good = inSection;
        } else {
            const size_t eq = line.find('=');
            const std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
            // An entry needs a name and a section to stand in.
            good = inSection && !key.empty();
            // Only the first '=' splits the line: "a=b=c" stores "b=c" under "a", and "a=" stores
            // an empty value.
            if (good)
                WriteString(section, std::string(key), std::string(Trim(line.substr(eq + 1))));
        }
        // The count rises only on a bad line, and the line number is kept only when the count was
        // still 0.
        if (!good && result.badLines++ == 0)
            result.firstBadLine = lineNumber;
    }
    if (result.badLines > 0)
        result.message = FormatC("%d line%s of the profile '%s' could not be read and %s ignored (the first is line %d).",
                                 result.badLines, result.badLines == 1 ? "" : "s", fileName.c_str(),
                                 result.badLines == 1 ? "was" : "were", result.firstBadLine);
    return result;
}

IniReadResult CIniSettings::ReadIniFile(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    const FileResult read = ReadWholeFile(path, bytes, MaxProfileBytes);
    if (!read) {
        IniReadResult result;
        result.fileRead = false;
        result.message = FileErrorMessage(path.string(), read.cause);
        return result;
    }
    return ReadIniText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path.string());
}
