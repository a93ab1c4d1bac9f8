#pragma once
// Prepares a freshly read song for an XG instrument, inside one undo step
// named "SetXGInit": GS resets and GM System On messages go (a GS song first
// asks whether to go on), bank selects go when no XG System On governs them,
// an XG System On stands at tick 0, and the song's first events get enough
// time after it. What was removed is reported through the document's
// messages. It changes the song only through the document's edit layer and
// owns nothing.

#include "platform/WinTypes.h"
#include "song/SongEvent.h"

#include <optional>
#include <string>

class CVolantrixDoc;

class CXgSetupCheck {
public:
    static constexpr const char* StepName = "SetXGInit";
    static constexpr LONG NoTime = 2147483647;
    // The latest tick an event of a song can stand at: the reader refuses
    // later ones, and the writer ends a song a tick after its last event.
    static constexpr LONG LastTick = NoTime - 1;

    explicit CXgSetupCheck(CVolantrixDoc* doc) : m_pDoc(doc) {}

    // TRUE when the song may be used; FALSE without a document, when the
    // user declined a GS song, or when the lead-in would move events past
    // LastTick (the song is then refused with a message, as it was read).
    BOOL CheckXgSetup();

    // The first match in track order over the channel tracks (every track
    // but the master track), with its absolute time; time NoTime when none.
    struct Found {
        POSITION track = nullptr;
        POSITION block = nullptr;
        POSITION event = nullptr;
        LONG time = NoTime;
        bool Exists() const { return event != nullptr; }
    };
    // The first of each of the three set-up messages, in one walk.
    struct SetUpMessages {
        Found xgSystemOn, gsReset, gmSystemOn;
    };
    SetUpMessages FindSetUpMessages() const;
    Found FindGsReset() const;
    Found FindXgSystemOn() const;
    Found FindGmSystemOn() const;
    // The earliest first event of a block that is no XG or GM System On.
    LONG FirstEventTime() const;
    // The earliest first note of a block.
    LONG FirstNoteTime() const;

    static bool IsXgSystemOn(const SongEventRecord& rec);
    static bool IsGmSystemOn(const SongEventRecord& rec);
    static bool IsGsReset(const SongEventRecord& rec);
    // Byte 3 of a 4-byte block 0x43, non-zero, not 1, ...; TRUE when it fits.
    static BOOL GetSeqSpecificByte(DWORD size, const BYTE* bytes, BYTE& value);

    // Edits; all times absolute ticks.
    BOOL InsertXgSystemOn(LONG time);
    BOOL DeleteBankSelects(LONG from);
    BOOL MoveEventTo(POSITION track, POSITION block, POSITION event, LONG time);
    BOOL DeleteEventsBefore(LONG time);
    BOOL ShiftEventsFrom(LONG from, LONG amount);
    BOOL ShiftLeadingEvents(LONG amount, LONG limit);
    BOOL HasRoomBeforeFirstNote(LONG amount, LONG firstNote) const;
    BOOL ReplaceWithXgSystemOn(POSITION track, POSITION block, POSITION event);
    // Leaves at least tick 60 plus 50 milliseconds between x and f. FALSE,
    // with nothing moved, when the music would have to
    // move a measure later and its last events would pass LastTick.
    BOOL EnsureLeadIn(LONG x, LONG f);

    // What the last check removed.
    struct Removed {
        int gsResets = 0;
        int gmSystemOns = 0;
        int bankSelects = 0;
        int eventsBeforeXgOn = 0;
        int Total() const { return gsResets + gmSystemOns + bankSelects + eventsBeforeXgOn; }
    };
    const Removed& GetRemoved() const { return m_removed; }
    // The report shown after a check that removed something ("" when none).
    std::string RemovalReport() const;

private:
    template <class Match>
    Found FindFirst(Match match) const;
    BOOL DeleteAt(POSITION track, POSITION block, POSITION event);
    // The walk ShiftLeadingEvents makes; `act` sees each event it would move
    // and answers false to end everything.
    template <class Act>
    BOOL WalkLeading(LONG amount, LONG limit, Act act) const;

    // The latest time of the events ShiftEventsFrom(from, ...) would move.
    LONG LatestEventFrom(LONG from) const;

    CVolantrixDoc* m_pDoc;
    Removed m_removed;
    // The time of the last event when the lead-in could not be made.
    std::optional<LONG> m_tooLate;
};
