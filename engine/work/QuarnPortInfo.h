#pragma once
// One of the song's MIDI output ports as the separation preferences see it:
// its name, the host's identifier, the device it belongs to (0 for the
// first device found) and its rank among the ports of that device, which
// XG multi-part messages carry as the port address.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnPortInfo {
public:
    CQuarnPortInfo() = default;
    explicit CQuarnPortInfo(const CExString& name) : m_strName(name) {}
    virtual ~CQuarnPortInfo() = default;

    const CExString& GetName() const { return m_strName; }
    DWORD GetPortID() const { return m_ulPortID; }
    int GetDevNo() const { return m_iDevNo; }
    int GetDevIndex() const { return m_iDevIndex; }
    void SetName(const CExString& name) { m_strName = name; }
    void SetPortID(DWORD id) { m_ulPortID = id; }
    void SetDevNo(int no) { m_iDevNo = no; }
    void SetDevIndex(int index) { m_iDevIndex = index; }

private:
    CExString m_strName;
    DWORD m_ulPortID = 0;
    int m_iDevNo = 0;
    int m_iDevIndex = 0;
};
