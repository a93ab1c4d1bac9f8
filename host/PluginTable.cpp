/*
 * Copies a registration's identity into a plug-in record and stores or loads the record through an
 * Archive. One routine holds both directions, so the two field sequences must stay in step. Owner,
 * state and the two plain words are not stored.
 */
#include "host/PluginTable.h"

#include "platform/Archive.h"

void CPluginTable::CopyInfo(const CPluginTable& registration)
{
    m_strClassId = registration.m_strClassId;
    m_strName = registration.m_strName;
    m_strFolder = registration.m_strFolder;
    m_dwType = registration.m_dwType;
    m_dwNativeType = registration.m_dwNativeType;
    m_lRegNumber = registration.m_lRegNumber;
}

void CPluginTable::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strClassId << m_strName << m_strFolder;
        ar << m_dwType << m_dwNativeType << m_lRegNumber << m_dwArchiveWord;
        const DWORD windowPresent = HasWindow() ? 1 : 0;
        ar << windowPresent;
        // The placement bytes follow only a flag of 1; without them a loaded record keeps its
        // current placement.
        if (windowPresent)
            ar.Write(m_placement.data(), m_placement.size());
        return;
    }
    ar >> m_strClassId >> m_strName >> m_strFolder;
    ar >> m_dwType >> m_dwNativeType >> m_lRegNumber >> m_dwArchiveWord;
    DWORD windowPresent = 0;
    ar >> windowPresent;
    if (windowPresent)
        ar.Read(m_placement.data(), m_placement.size());
    // A loaded record never has a window until its plug-in opens one.
    m_hWnd = 0;
}
