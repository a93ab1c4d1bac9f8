#pragma once
// Ports numbered from 1 (16-bit numbers). Owns its ports. The "usable" queries
// walk the usable ports of a kind mask in ascending number order.

#include "platform/WinTypes.h"
#include "song/MidiPort.h"

#include <map>
#include <memory>
#include <string>

class CMidiPortMap {
public:
    static constexpr const char* ClassName = "CMidiPortMap";

    CMidiPortMap() = default;
    virtual ~CMidiPortMap() = default;
    CMidiPortMap(const CMidiPortMap&) = delete;
    CMidiPortMap& operator=(const CMidiPortMap&) = delete;

    // A device port replaces the device port of the same name under its
    // number; any other port takes the lowest free number. Answers the
    // number, or 0 (port deleted) when no number is free or memory runs out.
    WORD AddPort(std::unique_ptr<CMidiPort> port);

    BOOL IsPortUsable(UINT number, LONG kindMask) const;
    int CountUsablePorts(LONG kindMask) const;
    // The number of the index-th usable port (0-based); 0 when none.
    UINT GetUsablePortNumber(int index, LONG kindMask) const;
    BOOL GetUsablePortName(int index, LONG kindMask, std::string& name) const;
    BOOL GetUsablePortInfo(int index, LONG kindMask, MidiPortRecord& out) const;
    // The 0-based place of the port among the usable ports; FALSE when it is
    // not usable.
    BOOL GetUsablePortIndex(UINT number, LONG kindMask, int& index) const;
    BOOL GetPortInfo(UINT number, MidiPortRecord& out) const;
    BOOL GetDeviceIndex(UINT number, LONG& device) const;
    CMidiPort* GetPort(UINT number) const;
    int GetCount() const { return static_cast<int>(m_ports.size()); }
    const std::map<WORD, std::unique_ptr<CMidiPort>>& Ports() const { return m_ports; }

    // Clears the port's selected word, and with `remove` deletes it; FALSE
    // when there is no such port.
    BOOL ClosePortEntry(UINT number, BOOL remove);
    void DeleteAll() { m_ports.clear(); }
    // Copies of the source's ports under the same numbers.
    void CopyPorts(const CMidiPortMap& source);
    // Marks every device port absent and unselected, then adds copies of the
    // source's ports (device ports of the same name keep their numbers).
    void MergePorts(const CMidiPortMap& source);

    // Count, then each number with its port as a tagged object. Throws
    // ArchiveError on a truncated or malformed stored map.
    void Serialize(Archive& ar);

private:
    const CMidiPort* FindUsable(int index, LONG kindMask, UINT* number) const;

    std::map<WORD, std::unique_ptr<CMidiPort>> m_ports;
};
