#pragma once
// The engine's own reader and writer of phrase-library Standard MIDI Files,
// straight between file bytes and work events at 480 ticks per quarter note
// (not through the song document). Owns 101 event lists and every event in
// them: a read fills list 1 with every event of a format-0 file, or with
// every event of a format-1 file but the first track's meta events, which go
// to list 0; lists 2 to 100 stay empty.
//
// The reader refuses, with the byte offset and the problem, anything it
// cannot read completely and exactly: a chunk, quantity, message or length
// that runs past its chunk or the file, a quantity longer than four bytes, a
// division of 0 or in time code, other formats and containers, XF files.

#include "engine/work/QuarnWrkEvnt.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CQuarnSmf {
public:
    using EvntList = CQuarnWrkEvntOwnList;
    static constexpr int kListCount = 101;
    static constexpr uint32_t kTicksPerQuarter = 480;
    static constexpr uint64_t kNoOffset = UINT64_MAX;

    CQuarnSmf();
    virtual ~CQuarnSmf();
    CQuarnSmf(const CQuarnSmf&) = delete;
    CQuarnSmf& operator=(const CQuarnSmf&) = delete;

    // 1 with the list of an index 0..100, else 0 with none.
    int GetEvntList(int index, EvntList** out);
    EvntList* GetEvntListPtr(int index);
    // Deletes the events of every list.
    void ClearEvntLists();

    // Reads a file image into the lists (emptied first): 1 when read, 0 when
    // refused, with every list empty and GetErrMsg saying why.
    virtual int LoadSmf(std::span<const uint8_t> bytes);
    // The bytes of a format-0 file at 480 ticks per quarter note holding the
    // list, which is expected in time order and is not changed: 1 when made,
    // 0 when refused (out then empty). An event the format cannot carry is
    // left out; a list that would need a negative or an oversized delta time
    // is refused.
    virtual int SaveSmf(const EvntList* list, std::vector<uint8_t>* out);

    // The problem of the last refused read or write, empty after success,
    // and the byte offset a read found it at (kNoOffset for a write).
    const std::string& GetErrMsg() const { return m_strErr; }
    uint64_t GetErrOffset() const { return m_ulErrOffset; }

private:
    std::array<EvntList, kListCount> m_lists;
    std::string m_strErr;
    uint64_t m_ulErrOffset = kNoOffset;
};
