#pragma once
// The separation part of the engine preferences: up to twelve outputs, each
// a port (an index into the song's port identifiers) and a MIDI channel, of
// which the first Gen are in use; and the song's MIDI output ports, by name
// and identifier, grouped by device. Owns the names, identifiers and port
// records.

#include "engine/work/ExString.h"
#include "engine/work/QuarnPortInfo.h"
#include "engine/work/QuarnPrefPart.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <array>
#include <vector>

class CQuarnPrefSep : public CQuarnPrefPart {
public:
    static constexpr int kOutputs = 12;
    // Ports whose names begin with this belong to one device, whatever follows.
    static constexpr const char* kInterfacePrefix = "ORVELT TARSK";

    CQuarnPrefSep() = default;

    // No ports, no outputs in use, every output port 0 and channel 0.
    void Initialize();

    // 1 when an output in use has this port and channel.
    int UsedPortCh1(DWORD port, DWORD ch) const;
    // The same for a port identifier; 0 while no output is in use.
    int UsedPortCh2(DWORD portID, DWORD ch) const;

    // The out forms answer 0 when there is nothing to hand out.
    int GetPortList(CExStringList** out);
    CExStringList* GetPortList() { return &m_portNames; }
    OwnedPtrList<CQuarnPortInfo>* GetPortInfoList() { return &m_portInfo; }
    const OwnedPtrList<CQuarnPortInfo>* GetPortInfoList() const { return &m_portInfo; }
    int GetPortIDArray(const DWORD** out) const;
    const DWORD* GetPortIDArray() const { return m_portIDs.empty() ? nullptr : m_portIDs.data(); }
    int GetPortIDCount() const { return static_cast<int>(m_portIDs.size()); }

    int GetProcess() const { return m_iProcess; }
    BYTE GetGen() const { return m_byGen; }
    // The highest index whose identifier is portID; 0 when none.
    DWORD GetPortByID(DWORD portID) const;
    // Port and channel of an output; 0 for an output outside 0..11.
    DWORD GetPort(BYTE output) const;
    DWORD GetCh(BYTE output) const;
    // The identifier of an output's port, or of the port at an index; 0 when
    // the index is not in the identifier array.
    DWORD GetPortID(BYTE output) const;
    DWORD GetOnlyPortID(int index) const;

    // Copies of the names replace the old ones.
    void SetPortList(const CExStringList* names);
    // A copy of the first count identifiers (none for a count of 0 or below).
    void SetPortIDArray(const DWORD* ids, int count);
    void SetProcess(int v) { m_iProcess = v; }
    void SetGen(BYTE gen) { m_byGen = gen; }
    // Outputs outside 0..11 are left alone.
    void SetPort(BYTE output, DWORD portIndex);
    void SetCh(BYTE output, DWORD ch);
    // The output's port becomes the highest index with that identifier;
    // unchanged when no index has it.
    void SetPortID(BYTE output, DWORD portID);

    // One port record per name, then each record's identifier, device and
    // rank within its device.
    void UpdatePortInfo();
    void UpdatePortName();
    void UpdatePortDevice();

private:
    struct Output {
        DWORD port = 0;
        DWORD ch = 0;
    };

    CExStringList m_portNames;
    OwnedPtrList<CQuarnPortInfo> m_portInfo{10};
    std::vector<DWORD> m_portIDs;
    int m_iProcess = 0;
    BYTE m_byGen = 0;
    std::array<Output, kOutputs> m_outputs{};
};
