#pragma once
// 16-byte class and port identifiers in their registry text form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    std::array<uint8_t, 8> Data4{};

    bool operator==(const GUID&) const = default;
    bool IsNull() const { return *this == GUID{}; }
};
using CLSID = GUID;

std::string GuidToString(const GUID& g);
std::optional<GUID> GuidFromString(std::string_view text);
// A fresh random (version 4) identifier.
GUID NewGuid();
