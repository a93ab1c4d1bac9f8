#pragma once
// Settings the document keeps with its song: the SMPTE offset read from the
// file (restored at tick 0 when the song is written) and the tempo mode.

#include "platform/WinTypes.h"
#include "song/Tempo.h"

struct SongSettings {
    // Hours in bits 24-31, minutes 16-23, seconds 8-15, frames 0-7.
    DWORD smpteOffset = 0;
    DWORD smpteFraction = 0;
    // Tempo mode 0 follows the song's tempo map; the fixed tempo and the
    // factor are kept for the modes that play at another tempo.
    LONG tempoMode = 0;
    DWORD fixedTempo = DefaultTempo;
    double tempoFactor = 1.0;
};
