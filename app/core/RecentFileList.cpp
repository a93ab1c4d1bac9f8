/*
 * Keeps a short list of distinct paths, newest first, and copies it to and from numbered profile
 * entries. The list changes only in memory until WriteList is called.
 */
#include "app/core/RecentFileList.h"

#include "app/core/Settings.h"

#include <algorithm>

namespace {
constexpr const char* kRecentSection = "Recent File List";

std::string EntryName(int index) { return "File" + std::to_string(index + 1); }
} // namespace

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // Erasing before inserting keeps paths unique: adding b to a, b, c gives b, a, c. Paths are
    // compared exactly, including case.
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > static_cast<size_t>(m_size))
        m_entries.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_entries.size())
        m_entries.erase(m_entries.begin() + index);
}

void CRecentFileList::ReadList(const ISettings& profile)
{
    m_entries.clear();
    for (int i = 0; i < m_size; ++i) {
        const std::string path = profile.GetString(kRecentSection, EntryName(i));
        // Gaps and repeats are closed up: entries a, empty, a, b load as a, b.
        if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.push_back(path);
    }
}

void CRecentFileList::WriteList(ISettings& profile) const
{
    for (int i = 0; i < m_size; ++i) {
        if (static_cast<size_t>(i) < m_entries.size())
            profile.WriteString(kRecentSection, EntryName(i), m_entries[static_cast<size_t>(i)]);
        else
            profile.DeleteEntry(kRecentSection, EntryName(i));
    }
}
