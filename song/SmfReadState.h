#pragma once
// The song a read builds before the document adopts it: seventeen tracks
// with one block each (the master track, then one per MIDI channel) and, per
// block, its events staged in file order. Events are moved into the blocks
// once every chunk has been parsed, so a block fed by several chunks is put
// in time order once rather than searched per event. Owns all of it until
// the document takes the tracks.

#include "platform/WinTypes.h"
#include "song/Block.h"
#include "song/SongEvent.h"
#include "song/Track.h"

#include <memory>
#include <vector>

struct SmfReadState {
    static constexpr int BlockCount = 17;
    static constexpr int NoBlock = -1;

    // An event with what ordering, note pairing and packet joining read of
    // it, so those steps need not visit the event itself. A note off has no
    // event object: most are taken by their notes, and only one left over
    // becomes an event.
    struct StagedEvent {
        std::unique_ptr<CSongEvent> event;
        LONG time = 0;
        DWORD type = 0;
        WORD key = 0; // channel * 128 + note number
        BYTE velocity = 0; // data byte 2
    };

    struct StagedBlock {
        std::vector<StagedEvent> events;
        LONG lastTime = 0;
        bool outOfOrder = false;
        LONG end = 960; // relative to the block start, which is 0
    };

    std::vector<std::unique_ptr<CTrack>> tracks;
    std::vector<std::unique_ptr<CBlock>> blocks;
    StagedBlock staged[BlockCount];
    DWORD division = 960;

    // Which block an event goes to: channel messages to their channel's
    // block, system-exclusive messages and lyrics to channel 1's, other meta
    // events to the master block; NoBlock for what a song does not keep.
    static int ListIndex(const SongEventRecord& rec);
    // Stages an event made from the record in the block of its list index,
    // after the events of equal or earlier time, and raises the block's end
    // to the event's time; a record of no block is dropped. FALSE when
    // memory for the event runs out.
    BOOL Place(const SongEventRecord& rec);
};
