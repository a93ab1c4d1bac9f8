// The application's profile: what start-up reads and exit writes back.

#include "app/core/Settings.h"
#include "app/core/VolantrixApp.h"
#include "platform/CRuntime.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace {
constexpr const char* GuidSection = "MidiPortGuid";
constexpr const char* SetupSection = "MIDI Setup";
constexpr const char* InDriverSection = "MIDI Setup\\In Driver";
constexpr const char* OutDriverSection = "MIDI Setup\\Out Driver";
constexpr const char* SettingsSection = "Settings";
constexpr const char* SyncSection = "Sync";
constexpr const char* ModelSection = "ModelSelName";
constexpr const char* ModelEntry = "ModelSelName";

// The number of the port with that name (compared without regard to case),
// -1 when there is none.
int FindPortNumber(const CMidiPortMap& ports, const std::string& name)
{
    for (const auto& [number, port] : ports.Ports())
        if (EqualsNoCase(port->GetName(), name))
            return number;
    // No port matched; callers keep -1 as "no port".
    return -1;
}

void WritePortName(ISettings& profile, const char* entry, const CMidiPortMap& ports, int number)
{
    // With no matching port nothing is written, and the entry keeps the text it had.
    const CMidiPort* port = number > 0 ? ports.GetPort(static_cast<UINT>(number)) : nullptr;
    if (port)
        profile.WriteString(SyncSection, entry, port->GetName());
}
} // namespace

void CVolantrixApp::LoadPortSetup()
{
    // Names are listed under "0", "1", ... up to the first missing or empty
    // one; each name's own entry holds its value.
    m_portGuids.clear();
    // With "0" = A and "A" = x the map gets A = x. A listed name whose own entry is missing or
    // empty is passed over, but the search goes on to the next number.
    for (int i = 0;; ++i) {
        const std::string name = m_profile.GetString(GuidSection, std::to_string(i));
        if (name.empty())
            break;
        const std::string value = m_profile.GetString(GuidSection, name);
        if (!value.empty())
            m_portGuids[name] = value;
    }

    // Input ports start selected only when the profile lists them; output ports are all selected,
    // listed or not.
    LoadPorts(m_inputPorts, InDriverSection, "In", false);
    LoadPorts(m_outputPorts, OutDriverSection, "Out", true);
    DeleteOrderEntries(InDriverSection);
    DeleteOrderEntries(OutDriverSection);

    // The map is sorted by name, so the numbers are given out afresh in name order and can differ
    // from those just read.
    int index = 0;
    for (const auto& [name, value] : m_portGuids) {
        m_profile.WriteString(GuidSection, std::to_string(index++), name);
        m_profile.WriteString(GuidSection, name, value);
    }
}

void CVolantrixApp::LoadPorts(CMidiPortMap& map, const std::string& driverSection, const std::string& countEntry,
                              bool openAll)
{
    // The map is emptied first, so loading again replaces the ports and does not add to them.
    map.DeleteAll();
    // The listed names are read up to the count, or to the first missing
    // entry of a count larger than the list.
    std::vector<std::string> listed;
    // A missing or unreadable count gives 0, and then no name is read even if the list has
    // entries.
    const int count = m_profile.GetInt(SetupSection, countEntry, 0);
    for (int i = 0; i < count; ++i) {
        const std::optional<std::string> name = m_profile.ReadString(driverSection, std::to_string(i));
        if (!name)
            break;
        listed.push_back(*name);
    }
    // The same eight ports, Port0 to Port7, are made whatever the profile says; the list decides
    // only about selection. A listed "port2" selects Port2, and a name that fits none of them has
    // no effect.
    for (int i = 0; i < PortCount; ++i) {
        MidiPortRecord rec;
        rec.kind = PortKind::Device;
        rec.name = FormatC("Port%d", i);
        rec.device = i;
        rec.value = 0;
        rec.present = 1;
        rec.selected = openAll ? 1 : 0;
        const auto it = std::find_if(listed.begin(), listed.end(),
                                     [&](const std::string& n) { return EqualsNoCase(n, rec.name); });
        if (it != listed.end()) {
            // `it` is not valid after the erase, so nothing below may use it.
            listed.erase(it);
            rec.selected = 1;
        }
        map.AddPort(std::make_unique<CMidiPort>(rec));
    }
}

void CVolantrixApp::DeleteOrderEntries(const std::string& driverSection)
{
    // Stops at the first gap: with Order0, Order1 and Order3 present, Order3 stays.
    for (int i = 0;; ++i) {
        const std::string entry = FormatC("Order%d", i);
        if (!m_profile.ReadString(driverSection, entry))
            break;
        m_profile.DeleteEntry(driverSection, entry);
    }
}

void CVolantrixApp::LoadSettings()
{
    m_strDefaultFile = m_profile.GetString(SettingsSection, "Default File");
    m_syncMode = m_profile.GetInt(SyncSection, "Sync Mode", 0);
    // A missing entry reads as an empty name, which fits none of the ports and gives -1.
    m_syncInPort = FindPortNumber(m_inputPorts, m_profile.GetString(SyncSection, "In Drv"));
    m_masterMode = m_profile.GetInt(SyncSection, "Master Mode", 0);
    m_syncOutPort = FindPortNumber(m_outputPorts, m_profile.GetString(SyncSection, "Out Drv"));
    m_algLastSel.Load(m_profile);
    // The default stands in only for a missing entry; an empty text that was stored is kept as it
    // is.
    m_strModelSelName = m_profile.GetString(ModelSection, ModelEntry, DefaultModelName);
}

void CVolantrixApp::SaveSettings()
{
    m_profile.WriteString(SettingsSection, "Default File", m_strDefaultFile);
    m_profile.WriteInt(SyncSection, "Sync Mode", m_syncMode);
    // The sync ports are saved by name, not number, so the port maps must still be filled when
    // this runs.
    WritePortName(m_profile, "In Drv", m_inputPorts, m_syncInPort);
    WritePortName(m_profile, "Out Drv", m_outputPorts, m_syncOutPort);
    m_profile.WriteInt(SyncSection, "Master Mode", m_masterMode);
    m_algLastSel.Save(m_profile);
    m_profile.WriteString(ModelSection, ModelEntry, m_strModelSelName);
}
