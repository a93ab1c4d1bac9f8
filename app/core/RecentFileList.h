#pragma once
// The most recently opened songs, newest first, kept in the profile's
// "Recent File List" section as "File1" to "File4".

#include <string>
#include <vector>

class ISettings;

class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4) : m_size(size > 0 ? size : 1) {}

    // Puts the path first; an entry of the same path moves up.
    void Add(const std::string& path);
    void Remove(int index);
    int GetSize() const { return m_size; }
    const std::vector<std::string>& GetEntries() const { return m_entries; }

    void ReadList(const ISettings& profile);
    // Writes every entry; entries no longer in the list are deleted.
    void WriteList(ISettings& profile) const;

private:
    int m_size;
    std::vector<std::string> m_entries;
};
