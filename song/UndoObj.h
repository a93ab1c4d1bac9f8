#pragma once
// One record of an undo step: its type and six words as the edit layer
// wrote them (item handles or numbers, by type). For an event change (302,
// 303) the record owns the other version of the event, for a change of a
// track's settings (103) the track's other record; the block-event
// records (204, 205) list the events they move; a shift of events (304)
// lists the events of every block it changed in their order before, with
// the blocks and which of the events moved; a run of events inserted into
// one block (305) lists them in the order they came.

#include "platform/WinTypes.h"
#include "song/SongEvent.h"
#include "song/Track.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UndoType {
constexpr LONG InsertTrack = 100;
constexpr LONG DeleteTrack = 101;
constexpr LONG MoveTrack = 102;
// w1 track; the record holds the settings to swap in (its number aside,
// which the track's place gives).
constexpr LONG TrackInfo = 103;
constexpr LONG InsertBlock = 201;
constexpr LONG DeleteBlock = 202;
constexpr LONG MoveBlock = 203;
// Never recorded by the program; a history holding one replays it. Both
// list the events they move; w6 keeps the block end to go back to.
constexpr LONG BlockEvents = 204; // w1 track, w2 block
constexpr LONG SplitEvents = 205; // w1, w2 first block; w3, w4 second block; w5 its rank
constexpr LONG UnlinkBlock = 206;
constexpr LONG BlockEnd = 207;
constexpr LONG InsertEvent = 300;
constexpr LONG DeleteEvent = 301;
constexpr LONG EventTime = 302;
constexpr LONG EventData = 303;
// w6 the ticks the marked events moved later; the blocks are listed apart.
constexpr LONG EventsShift = 304;
// w1 track, w2 block: the events inserted into the block one after the
// other, each as an insertion (300) would record it, in one record. A
// converted channel writes its events so, hundreds of thousands in a row,
// and a record of its own for each cost some 150 bytes an event with its
// place in the step's index, where one list costs a slot. Undone from the
// last to the first, each at the place among the events of its time it
// then has, which the record keeps for the redo (in order).
constexpr LONG InsertEvents = 305;
} // namespace UndoType

// The six words of a record. Handles and numbers share the words as the
// record type says.
struct UndoWords {
    uintptr_t w[6] = {};

    static uintptr_t Of(POSITION pos) { return reinterpret_cast<uintptr_t>(pos); }
    static uintptr_t Of(LONG value) { return static_cast<uintptr_t>(static_cast<intptr_t>(value)); }
    POSITION Pos(int i) const { return reinterpret_cast<POSITION>(w[i - 1]); }
    LONG Long(int i) const { return static_cast<LONG>(static_cast<intptr_t>(w[i - 1])); }
    void Set(int i, POSITION pos) { w[i - 1] = Of(pos); }
    void Set(int i, LONG value) { w[i - 1] = Of(value); }
};

class CUndoObj {
public:
    CUndoObj(LONG type, const UndoWords& words, std::unique_ptr<CSongEvent> version)
        : m_type(type), m_words(words), m_pVersion(std::move(version))
    {
    }
    virtual ~CUndoObj() = default;
    CUndoObj(const CUndoObj&) = delete;
    CUndoObj& operator=(const CUndoObj&) = delete;

    LONG GetType() const { return m_type; }
    UndoWords& Words() { return m_words; }
    const UndoWords& Words() const { return m_words; }
    // The other version of the event (302, 303); may be none for 302.
    std::unique_ptr<CSongEvent>& Version() { return m_pVersion; }
    // The track's other settings (103).
    std::unique_ptr<TrackRecord>& TrackVersion() { return Rare().trackVersion; }
    bool IsEventRecord() const { return m_type >= UndoType::InsertEvent && m_type <= UndoType::EventData; }
    // The events a block-event record (204, 205) moves, by handle.
    std::vector<POSITION>& Positions() { return Rare().positions; }
    const std::vector<POSITION>& Positions() const
    {
        static const std::vector<POSITION> none;
        return m_pRare ? m_pRare->positions : none;
    }
    bool HasPositions() const
    {
        return m_type == UndoType::BlockEvents || m_type == UndoType::SplitEvents ||
               m_type == UndoType::EventsShift || m_type == UndoType::InsertEvents;
    }
    // Of a run of inserted events (305): each event's place among the
    // events of its time when it was last taken out, for the redo.
    std::vector<LONG>& Ranks() { return Rare().ranks; }
    // A shift of events: each block with the count of its events in the
    // list, in the list's order; and whether each listed event moved.
    struct ShiftedBlock {
        POSITION track = nullptr;
        POSITION block = nullptr;
        size_t events = 0;
    };
    std::vector<ShiftedBlock>& ShiftedBlocks() { return Rare().shiftedBlocks; }
    std::vector<bool>& Moved() { return Rare().moved; }

private:
    // What only a change of a track's settings and the block-event records
    // keep: the step of a converted channel holds a record of its own for
    // every event written into the song, and those need none of it.
    struct RareParts {
        std::unique_ptr<TrackRecord> trackVersion;
        std::vector<POSITION> positions;
        std::vector<ShiftedBlock> shiftedBlocks;
        std::vector<bool> moved;
        std::vector<LONG> ranks;
    };
    // Made on first use; throws std::bad_alloc when it cannot be.
    RareParts& Rare()
    {
        if (!m_pRare)
            m_pRare = std::make_unique<RareParts>();
        return *m_pRare;
    }

    LONG m_type;
    UndoWords m_words;
    std::unique_ptr<CSongEvent> m_pVersion;
    std::unique_ptr<RareParts> m_pRare;
};
