/*
 * Keeps the ports of a song under numbers that stay fixed while devices come and go. Callers
 * address a port either by its number or by its index among the usable ports, which depends on the
 * kind mask and shifts whenever a port's flags change. MergePorts brings the list up to date
 * through AddPort, which recognises a device by name, so a known device gets its old number back.
 * The map owns the ports: replacing, removing or reloading an entry ends the life of pointers
 * GetPort gave out.
 */
#include "song/MidiPortMap.h"

#include "platform/Archive.h"

#include <new>

namespace {
constexpr UINT MaxPortNumber = 0xFFFF;
}

// Answers the number the port now has, or 0 when it was not added; numbers begin at 1, so 0 is
// free to mean failure. The port passed in is destroyed in that case.
WORD CMidiPortMap::AddPort(std::unique_ptr<CMidiPort> port)
{
    if (!port)
        return 0;
    try {
        if (port->GetRecord().kind == PortKind::Device) {
            for (auto& [number, existing] : m_ports) {
                if (existing->GetRecord().name == port->GetRecord().name) {
                    // Only the object is exchanged; the key stays, so whatever refers to the
                    // device by number still finds it.
                    existing = std::move(port);
                    return number;
                }
            }
        }
        // Looks for the lowest free number, relying on the ascending order of the map: with 1, 2
        // and 4 taken, the walk stops at 4 and gives 3.
        UINT number = 1;
        for (const auto& entry : m_ports) {
            if (entry.first != number)
                break;
            ++number;
        }
        if (number > MaxPortNumber)
            return 0;
        m_ports.emplace(static_cast<WORD>(number), std::move(port));
        return static_cast<WORD>(number);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

CMidiPort* CMidiPortMap::GetPort(UINT number) const
{
    // Without this check the cast to WORD would wrap, and 0x10001 would find port 1.
    if (number > MaxPortNumber)
        return nullptr;
    auto it = m_ports.find(static_cast<WORD>(number));
    return it == m_ports.end() ? nullptr : it->second.get();
}

BOOL CMidiPortMap::IsPortUsable(UINT number, LONG kindMask) const
{
    const CMidiPort* port = GetPort(number);
    return port && port->IsUsable(kindMask);
}

// Every entry is visited in ascending number order, so a port stays reachable
// when a lower number has been closed and removed.
const CMidiPort* CMidiPortMap::FindUsable(int index, LONG kindMask, UINT* number) const
{
    if (index < 0)
        return nullptr;
    for (const auto& [n, port] : m_ports) {
        if (!port->IsUsable(kindMask))
            continue;
        // Only usable ports count the index down. If ports 1 and 3 are usable and 2 is not, index
        // 1 gives port 3.
        if (index-- == 0) {
            if (number)
                *number = n;
            return port.get();
        }
    }
    return nullptr;
}

int CMidiPortMap::CountUsablePorts(LONG kindMask) const
{
    int count = 0;
    for (const auto& entry : m_ports)
        if (entry.second->IsUsable(kindMask))
            ++count;
    return count;
}

UINT CMidiPortMap::GetUsablePortNumber(int index, LONG kindMask) const
{
    // FindUsable writes the number only when it finds a port, so 0 is the answer for an index out
    // of range.
    UINT number = 0;
    FindUsable(index, kindMask, &number);
    return number;
}

BOOL CMidiPortMap::GetUsablePortName(int index, LONG kindMask, std::string& name) const
{
    const CMidiPort* port = FindUsable(index, kindMask, nullptr);
    if (!port)
        return FALSE;
    name = port->GetName();
    return TRUE;
}

BOOL CMidiPortMap::GetUsablePortInfo(int index, LONG kindMask, MidiPortRecord& out) const
{
    const CMidiPort* port = FindUsable(index, kindMask, nullptr);
    if (!port)
        return FALSE;
    out = port->GetRecord();
    return TRUE;
}

// The reverse of GetUsablePortNumber for the same mask; index is left untouched when the port is
// missing or not usable.
BOOL CMidiPortMap::GetUsablePortIndex(UINT number, LONG kindMask, int& index) const
{
    int i = 0;
    for (const auto& [n, port] : m_ports) {
        if (!port->IsUsable(kindMask))
            continue;
        if (n == number) {
            index = i;
            return TRUE;
        }
        ++i;
    }
    return FALSE;
}

BOOL CMidiPortMap::GetPortInfo(UINT number, MidiPortRecord& out) const
{
    const CMidiPort* port = GetPort(number);
    if (!port)
        return FALSE;
    out = port->GetRecord();
    return TRUE;
}

BOOL CMidiPortMap::GetDeviceIndex(UINT number, LONG& device) const
{
    const CMidiPort* port = GetPort(number);
    if (!port || port->GetRecord().kind != PortKind::Device)
        return FALSE;
    device = port->GetRecord().device;
    return TRUE;
}

// Without remove the entry keeps its number but drops out of the usable ports; with it the number
// becomes free for the next AddPort.
BOOL CMidiPortMap::ClosePortEntry(UINT number, BOOL remove)
{
    CMidiPort* port = GetPort(number);
    if (!port)
        return FALSE;
    port->Record().selected = 0;
    if (remove)
        m_ports.erase(static_cast<WORD>(number));
    return TRUE;
}

// Copies under the same numbers, replacing entries that are already there. Ports whose number the
// source lacks stay, as nothing is cleared first.
void CMidiPortMap::CopyPorts(const CMidiPortMap& source)
{
    try {
        for (const auto& [number, port] : source.m_ports)
            m_ports[number] = std::make_unique<CMidiPort>(port->GetRecord());
    } catch (const std::bad_alloc&) {
        // The ports copied so far stay; the rest are missing as if absent.
    }
}

void CMidiPortMap::MergePorts(const CMidiPortMap& source)
{
    // Devices are first marked absent, so one that the source no longer lists keeps its entry and
    // number but is not usable. Those found again take the source's flags when AddPort replaces
    // them.
    for (auto& entry : m_ports) {
        MidiPortRecord& rec = entry.second->Record();
        if (rec.kind == PortKind::Device)
            rec.present = rec.selected = 0;
    }
    try {
        // Virtual ports are not matched by name, so each one from the source gets a free number of
        // its own.
        for (const auto& entry : source.m_ports)
            AddPort(std::make_unique<CMidiPort>(entry.second->GetRecord()));
    } catch (const std::bad_alloc&) {
        // Ports not merged stay absent, as after a device was unplugged.
    }
}

void CMidiPortMap::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(m_ports.size()));
        for (const auto& [number, port] : m_ports) {
            ar << number;
            ar.WriteObjectHeader(CMidiPort::ClassName, CMidiPort::Schema);
            port->Serialize(ar);
        }
        return;
    }
    DeleteAll();
    const uint32_t count = ar.ReadCount();
    for (uint32_t i = 0; i < count; ++i) {
        WORD number = 0;
        ar >> number;
        const Archive::ObjectHeader header = ar.ReadObjectHeader();
        // The header is checked before the port reads its fields, since their layout is only known
        // for this class and schema.
        if (header.isNull || header.className != CMidiPort::ClassName)
            ar.Fail("expected a stored CMidiPort");
        if (header.schema != CMidiPort::Schema)
            ar.Fail("unknown version of a stored CMidiPort");
        if (number == 0)
            ar.Fail("port numbers start at 1");
        auto port = std::make_unique<CMidiPort>();
        port->Serialize(ar);
        // If a number occurs twice in the archive, the later port replaces the earlier one.
        m_ports[number] = std::move(port);
    }
}
