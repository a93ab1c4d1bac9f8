#pragma once
// One entry of the tone map: the name of an output port and a copy of the
// port's channel records, by MIDI channel.

#include "platform/WinTypes.h"
#include "song/MidiPort.h"

#include <string>
#include <vector>

class Archive;

class CToneMapPort {
public:
    explicit CToneMapPort(std::string name = {}) : m_strName(std::move(name)) {}

    const std::string& GetName() const { return m_strName; }
    // The same name without regard to letter case.
    BOOL IsPort(const std::string& name) const;

    size_t GetChDataCount() const { return m_chData.size(); }
    // FALSE (and `out` untouched) for an index the entry holds no record for.
    BOOL GetChData(size_t index, MidiChannelRecord& out) const;
    // Grows the records, zero-filled, up to the index.
    void SetChData(size_t index, const MidiChannelRecord& record);

    // The name, then the records as a counted array of 16-byte records.
    void Serialize(Archive& ar);

private:
    std::string m_strName;
    std::vector<MidiChannelRecord> m_chData;
};
