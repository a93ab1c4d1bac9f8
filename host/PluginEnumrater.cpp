/*
 * Builds plug-in records from registry data. Enumerate walks the subkeys of a list key, has
 * ReadRegistration turn each into a record and appends it, and FindClassId later turns a class
 * identifier back into a place in the list. That place is also the record's number, so records
 * must not be reordered once numbered.
 */
#include "host/PluginEnumrater.h"

// One static instance serves all lists constructed without a source, so m_pSource has something to
// point at from the start.
CEmptyPluginRegistry CPluginEnumrater::s_empty;

namespace {
// A server path names a file; its folder is everything before the last backslash.
std::string FolderOfServer(const std::string& path)
{
    // "C:\Plugs\echo.dll" gives "C:\Plugs"; a path without a backslash comes back whole.
    const size_t cut = path.rfind('\\');
    return cut == std::string::npos ? path : path.substr(0, cut);
}

constexpr size_t MaxNameBytes = 260;
constexpr size_t MaxKeyChars = 256;
} // namespace

std::unique_ptr<CPluginTable> CPluginEnumrater::ReadRegistration(const std::string& classId,
                                                                 const std::string& listKey) const
{
    auto record = std::make_unique<CPluginTable>(classId);
    const std::string classKey = "CLSID\\" + classId;
    if (!m_pSource->ReadClassesDefault(classKey, record->m_strName))
        return nullptr;
    if (record->m_strName.size() > MaxNameBytes)
        record->m_strName.resize(MaxNameBytes);

    std::string server;
    // The help folder wins. Only when it is missing is a server path read, in-process before
    // local, and cut down to its folder.
    if (!m_pSource->ReadClassesDefault(classKey + "\\HelpDir", record->m_strFolder)) {
        if (!m_pSource->ReadClassesDefault(classKey + "\\InprocServer32", server) &&
            !m_pSource->ReadClassesDefault(classKey + "\\LocalServer32", server))
            return nullptr;
        record->m_strFolder = FolderOfServer(server);
    }

    const std::string ownKey = listKey + "\\" + classId;
    DWORD value = 0;
    // Both values are optional: a missing one leaves the record's initial value and does not
    // reject the registration.
    if (m_pSource->ReadMachineDword(ownKey, "Type", value))
        record->m_dwType = value;
    if (m_pSource->ReadMachineDword(ownKey, "NativeType", value))
        record->m_dwNativeType = value;
    return record;
}

int CPluginEnumrater::Enumerate(const std::string& listKey)
{
    int added = 0;
    std::string name;
    // The index counts registry subkeys, not records, so it also advances past skipped entries.
    for (DWORD index = 0; m_pSource->EnumMachineSubKey(listKey, index, name); ++index) {
        if (name.size() > MaxKeyChars)
            continue;
        std::unique_ptr<CPluginTable> record = ReadRegistration(name, listKey);
        if (!record)
            continue;
        // Taken before the append, the count equals the index the record is about to get. If the
        // second of three subkeys is unusable, the other two are numbered 0 and 1.
        record->m_lRegNumber = GetCount();
        if (!AddTail(std::move(record)))
            break;
        ++added;
    }
    return added;
}

int CPluginEnumrater::FindClassId(const std::string& classId) const
{
    int index = 0;
    for (const CPluginTable* record : GetRecords()) {
        // The text is compared exactly, so a different letter case does not match.
        if (record->m_strClassId == classId)
            return index;
        ++index;
    }
    return -1;
}
