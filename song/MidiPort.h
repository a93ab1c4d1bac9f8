#pragma once
// One MIDI output or input of the system: a device port from the profile or
// a virtual port opened by a plug-in, with a record per MIDI channel that the
// tone map fills and the song only carries.

#include "platform/Guid.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <string>

class Archive;

namespace PortKind {
constexpr LONG Device = 1;
constexpr LONG Virtual = 2;
constexpr LONG Any = Device | Virtual;
} // namespace PortKind

struct MidiChannelRecord {
    LONG value[4] = {};
};

struct MidiPortRecord {
    LONG kind = PortKind::Device;
    std::string name;
    LONG device = 0; // device index of a device port
    LONG value = 0;
    LONG present = 0;
    LONG selected = 0;
    MidiChannelRecord channels[16];
    GUID id{};
};

class CMidiPort {
public:
    static constexpr const char* ClassName = "CMidiPort";
    static constexpr uint16_t Schema = 1;

    CMidiPort() = default;
    explicit CMidiPort(const MidiPortRecord& rec) : m_rec(rec) {}
    virtual ~CMidiPort() = default;

    std::string GetName() const { return m_rec.name; }
    const MidiPortRecord& GetRecord() const { return m_rec; }
    MidiPortRecord& Record() { return m_rec; }
    void SetRecord(const MidiPortRecord& rec) { m_rec = rec; }

    // FALSE for a channel above 15.
    BOOL GetChData(UINT channel, MidiChannelRecord& out) const;
    BOOL SetChData(UINT channel, LONG v0, LONG v1, LONG v2, LONG v3);

    // Its kind shares a bit with the mask and it is present and selected.
    BOOL IsUsable(LONG kindMask) const;

    // Channel records are not stored; loading clears them.
    void Serialize(Archive& ar);

private:
    MidiPortRecord m_rec;
};
