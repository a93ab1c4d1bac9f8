#pragma once
// What the song queries of the search functions need from outside the rule
// data: the conductor events of the host song's master track, the program
// and bank each song channel was set to, the voice chosen for the channel
// being converted, and the reader of phrase-library files. The engine facade
// implements it over the host song interface and the conversion state that
// the application hands it, and installs it for the length of a conversion,
// so the search functions never call into the application. Not owned: the
// installer stores it in the current engine context (CQuarnContext) before a
// conversion and none after it.
//
// The meaning of the master-track values (which event is in force at a
// time, tempo in beats per minute, XF chords) is decided here, from the raw
// events the implementation walks.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <functional>

class CQuarnFileIO;

// One meta event of the master track as the walk hands it out.
struct QuarnMstrEvnt {
    LONGLONG time = 0;      // work ticks from the start of the song
    LONGLONG blkTime = 0;   // work ticks from the start of its master-track block
    BYTE metaType = 0;      // 0x51 tempo, 0x58 time signature, 0x59 key signature, 0x7F sequencer specific
    const BYTE* data = nullptr;  // the bytes after the meta type
    DWORD len = 0;
};

class IQuarnSrchHost {
public:
    virtual ~IQuarnSrchHost() = default;

    // Whether there is a host song; without one the master-track queries
    // leave their outputs at their starting values.
    virtual bool HasHost() const = 0;
    // Visits the master track's meta events in time order while their time is
    // at or before upto; 0 when the walk ended normally, 1 when the master
    // track cannot be read.
    virtual int WalkMaster(LONGLONG upto, const std::function<void(const QuarnMstrEvnt&)>& visit) const = 0;
    // Program, bank MSB and bank LSB that the song set on a channel (port *
    // 256 + channel); 1 when the channel is not in the table.
    virtual int GetOrigiCh(DWORD portCh, BYTE* program, BYTE* msb, BYTE* lsb) const = 0;
    // Program, bank MSB and bank LSB of the voice chosen for the channel
    // being converted; 1 when the conversion has no channel setting.
    virtual int GetLumoVoice(BYTE* program, BYTE* msb, BYTE* lsb) const = 0;
    // The reader of phrase-library files; none leaves only what the engine's
    // file cache already holds.
    virtual CQuarnFileIO* GetFileIO() const { return nullptr; }

    // Values in force at a time: those of the last event of the kind at or
    // before it. 0, or 1 when the master track cannot be read.
    // Tempo in beats per minute (120 when none) and, optionally, the time
    // of its event from the start of its block (0 when none). A tempo event
    // of 0 microseconds is passed over.
    int GetCurTempo(DWORD time, WORD* bpm, DWORD* blkTime = nullptr) const;
    // Numerator and denominator exponent; 4 and 2 (4/4) when there is none.
    int GetCurBeat(DWORD time, BYTE* num, BYTE* den) const;
    // Sharps-or-flats and minor bytes; both 0 when there is none.
    int GetCurKey(DWORD time, BYTE* sf, BYTE* mi) const;
    // Root, type, bass root and bass type of the XF chord; 0 when none.
    int GetCurChord(DWORD time, BYTE* root, BYTE* type, BYTE* bassRoot, BYTE* bassType) const;
    // The time since the last time (key) signature at or before the time;
    // the time itself when there is none.
    int GetTimeFromMeter(LONGLONG time, LONGLONG* out) const;
    int GetTimeFromKey(LONGLONG time, LONGLONG* out) const;

    static void SetCurrent(IQuarnSrchHost* host);
    static IQuarnSrchHost* GetCurrent();
};
