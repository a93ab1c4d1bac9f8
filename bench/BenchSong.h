/*
 * MakeSong builds a whole document in memory from the minute count alone, with nothing random, so
 * equal counts give equal input. Event fills a record for each event and Add puts it into a block;
 * a filled block goes into its track, and the document adopts all the tracks at the end. Events
 * per channel grow in step with the minutes.
 */
#pragma once
// The song the engine-control benchmarks work on: sixteen channel tracks of
// a number of minutes at 120 beats per minute, per beat three or four notes
// on a run of keys, every second beat a pitch-bend curve of eight steps, two
// expression values per beat; a master track with 4/4 and one tempo.

#include "song/VolantrixDoc.h"

#include <memory>
#include <vector>

namespace benchsong {

constexpr LONG kQuarter = 960;

inline std::unique_ptr<CSongEvent> Event(DWORD type, LONG time, DWORD ch, BYTE d0, BYTE d1, LONG length = 0,
                                  std::vector<BYTE> bytes = {})
{
    SongEventRecord r;
    r.type = type;
    r.time = time;
    r.channel = ch;
    r.data[0] = d0;
    r.data[1] = d1;
    r.length = length;
    // The block pointer refers to the by-value parameter, whose buffer lasts only until this
    // function returns.
    if (!bytes.empty()) {
        r.block = bytes.data();
        r.size = static_cast<DWORD>(bytes.size());
    }
    auto e = std::make_unique<CSongEvent>();
    e->SetData(r);
    return e;
}

// The named parameter gives InsertEvent an lvalue, so callers can pass a temporary.
inline void Add(CBlock& block, std::unique_ptr<CSongEvent> e) { block.InsertEvent(e); }

inline std::unique_ptr<CVolantrixDoc> MakeSong(int minutes)
{
    auto doc = std::make_unique<CVolantrixDoc>();
    const int beats = minutes * 120;
    std::vector<std::unique_ptr<CTrack>> tracks;
    {
        auto master = std::make_unique<CTrack>();
        auto block = std::make_unique<CBlock>();
        BlockRecord rec;
        rec.end = beats * kQuarter;
        block->SetInfo(rec, TRUE);
        Add(*block, Event(EventType::Meta, 0, 0, 0, 0, 0, {0x58, 4, 2, 24, 8}));
        // The three tempo bytes are 500,000 microseconds per quarter, matching the 120 beats per
        // minute used for the beat count.
        Add(*block, Event(EventType::Meta, 0, 0, 0, 0, 0, {0x51, 0x07, 0xA1, 0x20}));
        master->InsertBlock(block);
        tracks.push_back(std::move(master));
    }
    for (DWORD ch = 0; ch < 16; ++ch) {
        TrackRecord trec;
        trec.channel = static_cast<LONG>(ch);
        auto track = std::make_unique<CTrack>();
        track->SetInfo(trec, TRUE);
        auto block = std::make_unique<CBlock>();
        BlockRecord rec;
        rec.end = beats * kQuarter;
        block->SetInfo(rec, TRUE);
        Add(*block, Event(EventType::ControlChange, 0, ch, 0, 0));
        Add(*block, Event(EventType::ProgramChange, 0, ch, static_cast<BYTE>(ch), 0));
        Add(*block, Event(EventType::Rpn, 0, ch, 0, 0, 0));
        for (int beat = 0; beat < beats; ++beat) {
            // Notes start a quarter of a beat in: beat 0 has them at 240, 440, 640 and 840, each
            // ending 20 ticks before the next.
            const LONG t = beat * kQuarter + kQuarter / 4;
            // Three beats give ten notes, so five minutes (600 beats) give 2,000 per channel.
            const int notes = beat % 3 == 0 ? 4 : 3; // about 3.3 notes per beat
            for (int n = 0; n < notes; ++n)
                Add(*block, Event(EventType::Note, t + n * 200, ch, static_cast<BYTE>(48 + (beat + n) % 24), 90, 180));
            if (beat % 2 == 0)
                for (int step = 0; step < 8; ++step) {
                    // Runs from centre, 8192, to 11776; the low seven bits stay 0 while the high
                    // byte climbs from 64 to 92.
                    const int value = 8192 + step * 512;
                    Add(*block, Event(EventType::PitchBend, t + step * 60, ch, static_cast<BYTE>(value & 0x7F),
                                      static_cast<BYTE>(value >> 7)));
                }
            // These times can precede notes already added for the beat, so insertion order is not
            // time order.
            for (int eighth = 0; eighth < 2; ++eighth)
                Add(*block, Event(EventType::ControlChange, beat * kQuarter + eighth * 480, ch, 11,
                                  static_cast<BYTE>(64 + (beat + eighth) % 64)));
        }
        track->InsertBlock(block);
        tracks.push_back(std::move(track));
    }
    doc->AdoptTracks(tracks);
    return doc;
}

} // namespace benchsong
