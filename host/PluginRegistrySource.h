#pragma once
// Where plug-in registrations are read from. The program has no system
// registry, so the source it uses (CEmptyPluginRegistry) holds no keys and
// the registry list stays empty; the reading logic is kept behind this
// interface so that it stays whole.

#include "platform/WinTypes.h"

#include <string>

class IPluginRegistrySource {
public:
    virtual ~IPluginRegistrySource() = default;

    // The default value of a key under the classes root.
    virtual bool ReadClassesDefault(const std::string& key, std::string& value) const = 0;
    // A 32-bit value of a key under the local-machine root.
    virtual bool ReadMachineDword(const std::string& key, const std::string& name, DWORD& value) const = 0;
    // The name of the index-th sub-key of a local-machine key; false when
    // the key is missing or there are no more.
    virtual bool EnumMachineSubKey(const std::string& key, DWORD index, std::string& name) const = 0;
};

class CEmptyPluginRegistry : public IPluginRegistrySource {
public:
    bool ReadClassesDefault(const std::string&, std::string&) const override { return false; }
    bool ReadMachineDword(const std::string&, const std::string&, DWORD&) const override { return false; }
    bool EnumMachineSubKey(const std::string&, DWORD, std::string&) const override { return false; }
};
