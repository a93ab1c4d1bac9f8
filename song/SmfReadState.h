#pragma once
// The song a read builds before the document adopts it: seventeen tracks
// with one block each (the master track, then one per MIDI channel) and, per
// block, its events staged in file order. Events are made and moved into the
// blocks once every chunk has been parsed, so a block fed by several chunks
// is put in time order once rather than searched per event, and the events
// of one block are made one after the other and lie together in memory.
// Making the events of blocks that stay in order while parsing instead (no
// staged copy written and read again) took 12 to 15 % more instructions on
// every corpus, the file whose blocks all stay in order included, and was
// no faster on any: the events are best made in a pass of their own.
//
// Notes are paired with their note offs while the file is parsed, as long as
// a block's events arrive in time order, which is its final order: a note off
// that ends a note is then no staged event, and the note is staged with its
// length. A block that an event reaches out of time order (a channel played
// in several chunks, the lyrics of an XF file) gets its note offs back, is
// put in order and paired again the same way. Owns all of it until the document
// takes the tracks.

#include "platform/WinTypes.h"
#include "song/Block.h"
#include "song/SongEvent.h"
#include "song/Track.h"

#include <memory>
#include <vector>

struct SmfReadState {
    static constexpr int BlockCount = 17;
    static constexpr int NoBlock = -1;
    static constexpr int KeysPerChannel = 128;
    static constexpr int PairingKeys = 16 * KeysPerChannel;

    // What an event read from a file has: a MIDI message's channel and two
    // data bytes, or the bytes of a data kind, kept in `bytes`. Small and
    // plain, so that staging and ordering move few bytes and never allocate
    // per event.
    struct StagedEvent {
        LONG time = 0;
        // A note paired while parsing: its length (1 when no note off ends
        // it); until its note off comes, the index of the next note of its
        // key that waits for one (-1 for none). A data kind: where its size
        // (four bytes) and then its bytes lie in `bytes`.
        LONG value = 0;
        BYTE typeBit = 0; // the event type is 1 << typeBit
        BYTE channel = 0;
        BYTE data[3] = {0, 0, 64}; // data[2]: a paired note's release velocity
        DWORD Type() const { return DWORD(1) << typeBit; }
    };

    // A note off paired while parsing, kept in case its block has to be
    // put in order and paired again: it came just before events[before].
    struct TakenNoteOff {
        DWORD before = 0;
        LONG time = 0;
        BYTE channel = 0;
        BYTE data[2] = {};
    };

    struct StagedBlock {
        std::vector<StagedEvent> events;
        std::vector<TakenNoteOff> taken;
        // Where each run in time order after the first begins: the first
        // index past orderedCount, then each index whose event is earlier
        // than the one staged before it.
        std::vector<uint32_t> runStarts;
        LONG runTime = 0; // the time of the event staged last (note offs paired while parsing included)
        LONG endTime = 0; // the latest time of the runs before the last
        bool outOfOrder = false;
        size_t orderedCount = 0; // the events staged before it went out of order
        // The latest time of its events (note offs included).
        LONG LastTime() const { return runTime > endTime ? runTime : endTime; }
    };

    SmfReadState();
    // Empties the state for the next read; its buffers keep their memory.
    void Reset();

    std::vector<std::unique_ptr<CTrack>> tracks;
    std::vector<std::unique_ptr<CBlock>> blocks;
    StagedBlock staged[BlockCount];
    std::vector<BYTE> bytes; // the data blocks of staged events, one after the other
    // Scratch of OrderAndPair, kept from read to read.
    struct Run {
        const StagedEvent* begin;
        const StagedEvent* end;
        bool staged; // lies where it was staged, not in a merge buffer
    };
    std::vector<Run> runs;
    std::vector<Run> nextRuns;
    std::vector<StagedEvent> firstRunBuffer;
    std::vector<StagedEvent> mergeBuffers[2];
    std::vector<StagedEvent> orderBuffer;
    DWORD division = 960;
    // Whether note offs paired while parsing are kept aside (in taken) in
    // case their block goes out of order later. Within the last chunk of a
    // file no block can: the chunk's events come in time order, so a block
    // in order at one of them stays in order to the end.
    bool setAside = true;
    // Per channel and key, the first and the last note waiting for a note
    // off (indices into the events of the channel's block; -1 for none). A
    // tail is read only while its head is set.
    int32_t waitingHead[PairingKeys];
    int32_t waitingTail[PairingKeys];
    // Per channel and key, the note a note off ended last: where a strike of
    // the key finds no note off, it ends that note. The index lies in the
    // lower half, the read it was ended in in the upper half, and an entry
    // of an earlier read is none: each read counts one up instead of
    // clearing every key, which cost every read, a small song's as much as
    // a large one's.
    uint64_t lastEnded[PairingKeys] = {};
    uint32_t pairing = 0; // the read's number; 0 is no read's

    // Which block an event goes to: channel messages to their channel's
    // block, system-exclusive messages and lyrics to channel 1's, other meta
    // events to the master block; NoBlock for what a song does not keep.
    static int ListIndex(const SongEventRecord& rec);
    // Stages the record in the block of its list index, after the events of
    // equal or earlier time, and raises the block's end to the event's time;
    // a record of no block is dropped. FALSE when memory for its data runs
    // out.
    BOOL Place(const SongEventRecord& rec);
    // The same for an event of a short kind (one type bit) in block index,
    // without a record.
    BOOL Stage(int index, LONG time, DWORD type, BYTE channel, BYTE data0, BYTE data1);
    // Puts a block that events reached out of time order in order, with the
    // note offs paired while parsing back in their places, and pairs it again.
    void OrderAndPair(int index);
    // Ends the notes still waiting for a note off. A channel that strikes a
    // key again while it sounds and has fewer note offs than note ons for it
    // (a plectrum pattern's chord struck again, the rest of its strokes
    // without a note off) leaves the last strikes waiting: each ends the
    // note still sounding at its start and takes that note's end, so a
    // written song reads back as the same notes. A note that nothing sounds
    // under lasts 1 tick.
    void EndWaitingNotes();

private:
    // The key of a note or note off: its channel and note number.
    static int PairingKey(BYTE channel, BYTE note) { return (channel & 15) * KeysPerChannel + (note & 0x7F); }
    // Notes wait per key, first in, first out, linked through their value.
    void Wait(std::vector<StagedEvent>& events, int key, int32_t index);
    // The first note waiting on the key ends at the note off's time.
    void EndFirstWaiting(std::vector<StagedEvent>& events, int key, LONG time, BYTE velocity);
    void PutOutOfOrder(int index);
    // An event earlier than the one staged before it begins a run.
    void StartRun(int index);
};
