#pragma once
// Test-only helpers for the engine's SMF reader and writer: file bytes come
// from the song tests' builders; read events are listed as
// "time status data1 data2" (one data byte for program change and channel
// pressure, "gN" for a note's gate, the bytes of system-exclusive and meta
// events in hex after the meta type), joined by "; ".

#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"
#include "song/SmfTestSupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vxsmf {

using smftest::Bytes;

inline std::string Listing(const CQuarnWrkEvnt* e)
{
    std::string s = FormatC("%lld %02X", static_cast<long long>(e->GetTime()), e->GetStatus());
    switch (e->GetStatus() & 0xF0) {
    case 0x90:
        return s + FormatC(" %d %d g%lld", e->GetPost1(), e->GetPost2(), static_cast<long long>(e->GetGateTime()));
    case 0xC0: case 0xD0:
        return s + FormatC(" %d", e->GetPost1());
    case 0xF0:
        if (e->GetStatus() == 0xFF)
            s += FormatC(" %02X", e->GetMetaType());
        return e->GetDataLen() ? s + " " + smftest::Hex(e->GetData(), e->GetDataLen()) : s;
    default:
        return s + FormatC(" %d %d", e->GetPost1(), e->GetPost2());
    }
}

inline std::string Listing(const CQuarnWrkEvntOwnList& list)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : list)
        s += (s.empty() ? "" : "; ") + Listing(e);
    return s;
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder under the temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag)
        : m_path(std::filesystem::temp_directory_path() /
                 (tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this))))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace vxsmf
