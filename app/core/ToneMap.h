#pragma once
// For each MIDI output port of the application, a copy of the port's 16
// channel records. Built from the output ports at start-up and copied into
// them; taken back from them at exit. It reads and writes no file, so within
// one run it starts empty and its records end with the run. Owns its
// entries.

#include "app/core/ToneMapPort.h"
#include "platform/WinTypes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CMidiPortMap;

class CToneMap {
public:
    // Builds the entries from the output ports; the folder is not used.
    BOOL Load(const std::filesystem::path& folder, const CMidiPortMap& outputPorts);
    // Appends an entry without records for every port, in the map's order;
    // entries already there stay.
    void BuildFromPorts(const CMidiPortMap& outputPorts);
    // Copies the 16 channel records of every port an entry names into that
    // entry (ports of every kind).
    void TakeFromPorts(const CMidiPortMap& ports);
    // Writes nothing.
    BOOL Save(const std::filesystem::path& folder) const { return FALSE; }

    // Sets the 16 channel records of every device port an entry names from
    // that entry, zero where the entry holds none.
    void ApplyToPorts(CMidiPortMap& ports) const;

    const std::string& GetName() const { return m_strName; }
    const std::vector<std::unique_ptr<CToneMapPort>>& GetEntries() const { return m_entries; }

private:
    std::string m_strName = "Tone Map";
    std::vector<std::unique_ptr<CToneMapPort>> m_entries;
};
