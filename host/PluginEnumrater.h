#pragma once
// The registry list of installed plug-ins: records read from the plug-in
// registrations. The application keeps one for the process's lifetime. It
// reads from an empty source unless given another, so no plug-in is ever
// registered, and nothing is attached to a song.

#include "host/PluginList.h"
#include "host/PluginRegistrySource.h"

#include <memory>
#include <string>

class CPluginEnumrater : public CPluginList {
public:
    CPluginEnumrater() = default;
    // The source must outlive the list.
    explicit CPluginEnumrater(const IPluginRegistrySource* source) : m_pSource(source) {}

    // The record of one registration; null when its class key has no name
    // or neither a help folder nor a server path.
    std::unique_ptr<CPluginTable> ReadRegistration(const std::string& classId, const std::string& listKey) const;
    // Appends a record for every registration listed under the key, numbered
    // by its place in the list; answers how many were appended.
    int Enumerate(const std::string& listKey);

    // The index of the registration with the class identifier, -1 when none.
    int FindClassId(const std::string& classId) const;

private:
    static CEmptyPluginRegistry s_empty;
    const IPluginRegistrySource* m_pSource = &s_empty;
};
