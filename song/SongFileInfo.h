#pragma once
// What the song-file probe found: the file's type and where its chunks lie.
// Twenty 32-bit words, read differently per type (see the word names).

#include "platform/WinTypes.h"

// Probe results. Type 6 is no probe result: it names the writer's layout of
// one format 1 chunk per output port.
namespace SongFileType {
constexpr DWORD None = 0;
constexpr DWORD Smf0 = 1; // format 0 without both XF chunks
constexpr DWORD Smf1 = 2; // format 1, with or without XF chunks
constexpr DWORD Xf = 3; // format 0 followed by XFIH and XFKM
constexpr DWORD ChunkedSong = 4; // S4WH chunked song without S4WV
constexpr DWORD ChunkedSongWv = 5; // chunked song with an S4WV chunk
constexpr DWORD PortSmf1 = 6; // writer layout only
constexpr DWORD Compound = 7; // structured storage with a "Root" stream
} // namespace SongFileType

struct SongFileInfo {
    DWORD words[20] = {};

    // Word indices of Standard MIDI Files (types 1-3).
    enum SmfWord {
        Type = 0,
        Division = 1,
        FileLength = 2,
        FormatAndTracks = 3, // format in the high 16 bits, track count in the low 16
        HeaderOffset = 4,
        HeaderLength = 5,
        FirstTrackOffset = 6,
        FirstTrackLength = 7,
        XfihOffset = 8, // 0 when absent
        XfihLength = 9,
        XfkmOffset = 10, // 0 when absent
        XfkmLength = 11,
    };
    // Word indices of chunked song files (types 4, 5).
    enum ChunkedWord {
        HeaderValue = 3, // low 16 bits: the first 16-bit value of the S4WH data
        FirstWtOffset = 4,
        WtCount = 5,
        FirstWbOffset = 6,
        WbCount = 7,
        StOffset = 8,
        StLength = 9,
        FirstSbOffset = 10,
        SbCount = 11,
        ScrsOffset = 12,
        ScrsLength = 13,
        ScraOffset = 14,
        ScraLength = 15,
        ScrdOffset = 16,
        ScrdLength = 17,
        WvOffset = 18,
        WvLength = 19,
    };
    // Compound files (type 7): words 3-5 hold the first 12 bytes of "Root".
    static constexpr int RootHeadWord = 3;

    void Clear()
    {
        for (DWORD& w : words)
            w = 0;
    }
    DWORD GetType() const { return words[Type]; }
    WORD GetFormat() const { return static_cast<WORD>(words[FormatAndTracks] >> 16); }
    WORD GetTrackCount() const { return static_cast<WORD>(words[FormatAndTracks] & 0xFFFF); }
};
