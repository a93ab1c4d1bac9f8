/*
 * Recognises key signature meta events and packs their two data bytes into one number: 2 and 1
 * give 513.
 */
#include "song/KeySig.h"

BOOL IsKeyEvent(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.block && rec.size == 3 && rec.block[0] == 0x59;
}

BOOL CKeySig::SetFromEvent(const SongEventRecord& rec)
{
    m_time = rec.time;
    m_key = IsKeyEvent(rec) ? LONG(rec.block[1]) * 256 + rec.block[2] : 0;
    return TRUE;
}
