#pragma once
// One plug-in record: the registration it was made from (class identifier,
// name, folder, type words), the manager it is attached to, its state and
// its window. No plug-in component or window exists in this program, so the
// state is a byte copy and the window handle stays 0.

#include "platform/WinTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Archive;
class CPluginManager;

// Type bit: the plug-in's window owns the record.
constexpr DWORD PluginTypeWindowOwned = 0x10;
// Native-type bit: at most one instance per manager.
constexpr DWORD PluginNativeSingle = 0x80000000;
constexpr DWORD PluginStateChecked = 85;
constexpr DWORD PluginStateProbed = 128;
constexpr size_t PluginPlacementSize = 44;

class CPluginTable {
public:
    static constexpr const char* ClassName = "CPluginTable";
    static constexpr uint16_t Schema = 1;

    CPluginTable() = default;
    explicit CPluginTable(std::string classId) : m_strClassId(std::move(classId)) {}
    virtual ~CPluginTable() = default;
    CPluginTable(const CPluginTable&) = delete;
    CPluginTable& operator=(const CPluginTable&) = delete;

    // Takes the registration's information (identifier, name, folder, type
    // words and registration number); owner, state and window stay.
    void CopyInfo(const CPluginTable& registration);
    bool HasWindow() const { return m_hWnd != 0; }

    // Throws ArchiveError on a truncated stored record.
    void Serialize(Archive& ar);

    CPluginManager* m_pOwner = nullptr;
    std::string m_strClassId; // "{...}", the registry key name
    std::string m_strName;
    std::string m_strFolder;
    DWORD m_dwType = 0;
    DWORD m_dwNativeType = 0;
    LONG m_lWord1 = 2;
    LONG m_lWord2 = 2;
    DWORD m_dwState = PluginStateChecked;
    std::vector<uint8_t> m_state; // stands in for the component's state stream
    LONG m_lRegNumber = 0; // index in the application's registry list
    DWORD m_dwArchiveWord = 0;
    uintptr_t m_hWnd = 0;
    std::array<uint8_t, PluginPlacementSize> m_placement{};
};
