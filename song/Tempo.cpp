/*
 * Reads a tempo from a tempo meta event, makes the bytes of one from a tempo, and clamps tempos
 * for the map's entries, while the event bytes themselves stay unclamped.
 */
#include "song/Tempo.h"

#include <algorithm>

DWORD ClampTempo(DWORD tempo)
{
    if (tempo < MinTempo)
        return MinTempo;
    if (tempo > MaxTempo)
        return MaxTempo;
    return tempo;
}

DWORD WritableTempo(DWORD tempo) { return std::clamp<DWORD>(tempo, 1, 0xFFFFFF); }

BOOL IsTempoEvent(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.block && rec.size == 4 && rec.block[0] == 0x51;
}

DWORD GetEventTempo(const SongEventRecord& rec)
{
    if (!IsTempoEvent(rec))
        return DefaultTempo;
    return (DWORD(rec.block[1]) << 16) | (DWORD(rec.block[2]) << 8) | DWORD(rec.block[3]);
}

void MakeTempoData(DWORD tempo, BYTE* out4)
{
    if (!out4)
        return;
    // Tempo 500000 is 0x07A120, so the four bytes become 51 07 A1 20.
    out4[0] = 0x51;
    out4[1] = static_cast<BYTE>(tempo >> 16);
    out4[2] = static_cast<BYTE>(tempo >> 8);
    out4[3] = static_cast<BYTE>(tempo);
}

BOOL CTempo::SetRecord(const TempoRecord& rec)
{
    m_rec = rec;
    m_rec.tempo = ClampTempo(rec.tempo);
    return TRUE;
}

BOOL CTempo::SetFromEvent(const SongEventRecord& rec)
{
    // The start is left as it was; RebuildTempoMap sets it afterwards through SetStart.
    m_rec.time = rec.time;
    m_rec.tempo = ClampTempo(GetEventTempo(rec));
    return TRUE;
}
