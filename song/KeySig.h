#pragma once
// One key signature of the key list: its tick and the packed key (sharps or
// flats byte times 256 plus the major/minor byte).

#include "platform/WinTypes.h"
#include "song/SongEvent.h"

// A meta event of exactly 3 bytes beginning 0x59.
BOOL IsKeyEvent(const SongEventRecord& rec);

class CKeySig {
public:
    CKeySig() = default;
    virtual ~CKeySig() = default;

    BOOL SetFromEvent(const SongEventRecord& rec);
    LONG GetTime() const { return m_time; }
    LONG GetKey() const { return m_key; }

private:
    LONG m_time = 0;
    LONG m_key = 0;
};
