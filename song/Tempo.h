#pragma once
// One tempo change of the tempo map, with the tempo the song's time
// arithmetic reads it at, and the helpers that read and make tempo meta
// events.

#include "platform/WinTypes.h"
#include "song/SongEvent.h"

constexpr DWORD DefaultTempo = 500000; // microseconds per quarter note
// The song's own times in milliseconds (the room a set-up message needs
// before the first note) count ticks at 4 to 300 beats a minute: a tempo
// beyond is read at the nearer of the two there, and only there. The
// tempo event itself keeps the tempo the song gave it.
constexpr DWORD MinTempo = 200000;
constexpr DWORD MaxTempo = 15000000;

DWORD ClampTempo(DWORD tempo);
// The tempo an edit writes into a tempo event: any that three bytes carry,
// as given, but 0 microseconds, which no player can keep, is written as 1.
DWORD WritableTempo(DWORD tempo);

struct TempoRecord {
    LONG time = 0; // tick of the change
    DWORD tempo = DefaultTempo;
    LONGLONG start = 0; // reference time of the change, filled by the tempo map
    BYTE reserved[8] = {};
};

// A meta event of exactly 4 bytes beginning 0x51.
BOOL IsTempoEvent(const SongEventRecord& rec);
// Bytes 1-3 of a tempo event, big-endian, not clamped; 500000 otherwise.
DWORD GetEventTempo(const SongEventRecord& rec);
// 0x51 and the tempo's three low bytes, most significant first.
void MakeTempoData(DWORD tempo, BYTE* out4);

class CTempo {
public:
    CTempo() = default;
    virtual ~CTempo() = default;

    // Copies the record, clamping its tempo; always TRUE.
    BOOL SetRecord(const TempoRecord& rec);
    // Time and clamped tempo of a tempo event (the caller has checked it).
    BOOL SetFromEvent(const SongEventRecord& rec);
    void SetStart(LONGLONG start) { m_rec.start = start; }
    const TempoRecord& GetRecord() const { return m_rec; }
    // The tempo clamped to the accepted range.
    DWORD GetTempoInEffect() const { return ClampTempo(m_rec.tempo); }

private:
    TempoRecord m_rec;
};
