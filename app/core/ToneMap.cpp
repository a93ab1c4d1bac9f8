/*
 * Moves channel records between the tone map's entries and the MIDI ports, pairing the two by port
 * name and not by number.
 */
#include "app/core/ToneMap.h"

#include "song/MidiPortMap.h"

namespace {
constexpr UINT Channels = 16;
}

BOOL CToneMap::Load(const std::filesystem::path&, const CMidiPortMap& outputPorts)
{
    BuildFromPorts(outputPorts);
    return TRUE;
}

void CToneMap::BuildFromPorts(const CMidiPortMap& outputPorts)
{
    // Nothing is cleared first, so a second call on the same map would list the ports twice.
    for (const auto& [number, port] : outputPorts.Ports())
        m_entries.push_back(std::make_unique<CToneMapPort>(port->GetName()));
}

void CToneMap::TakeFromPorts(const CMidiPortMap& ports)
{
    for (const auto& entry : m_entries) {
        for (const auto& [number, port] : ports.Ports()) {
            if (!entry->IsPort(port->GetName()))
                continue;
            for (UINT ch = 0; ch < Channels; ++ch) {
                MidiChannelRecord record;
                port->GetChData(ch, record);
                entry->SetChData(ch, record);
            }
        }
    }
}

void CToneMap::ApplyToPorts(CMidiPortMap& ports) const
{
    for (const auto& entry : m_entries) {
        for (const auto& [number, port] : ports.Ports()) {
            // Here the kind matters: ports that are not devices keep their records, although
            // TakeFromPorts reads them.
            if (port->GetRecord().kind != PortKind::Device || !entry->IsPort(port->GetName()))
                continue;
            for (UINT ch = 0; ch < Channels; ++ch) {
                // GetChData leaves the record untouched when the entry holds none, so a record
                // shared between rounds would carry one channel's values into the next.
                MidiChannelRecord record;
                entry->GetChData(ch, record);
                port->SetChData(ch, record.value[0], record.value[1], record.value[2], record.value[3]);
            }
        }
    }
}
