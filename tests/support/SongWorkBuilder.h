#pragma once
// Test-only: turns tracks of the song model into the plain events of
// WorkBuilder, so an engine test can start from a tiny MIDI file read by the
// song reader: the master track gives the measure block, a channel's track
// gives a part (song ticks are halved by the builder).

#include "song/Block.h"
#include "song/SongEvent.h"
#include "song/Track.h"
#include "tests/support/WorkBuilder.h"

#include <vector>

namespace vxtest {

// The events of every block of a song track, at absolute song ticks. Kinds
// the work data has no status for (named items, further data kinds) are left out.
inline std::vector<SongEvent> EventsOfTrack(const CTrack& track)
{
    std::vector<SongEvent> out;
    for (const CBlock* block : track.GetBlockList()) {
        for (const CSongEvent* ev : block->GetEventList()) {
            const SongEventRecord& r = ev->Record();
            const LONGLONG time = LONGLONG(block->GetStart()) + r.time;
            const BYTE status = static_cast<BYTE>(TypeToStatus(r.type) & 0xF0);
            if (r.type == EventType::Meta && r.size >= 1) {
                out.push_back(Meta(time, r.block[0], std::vector<BYTE>(r.block + 1, r.block + r.size)));
            } else if (r.type == EventType::SysEx) {
                out.push_back(SysEx(time, std::vector<BYTE>(r.block, r.block + r.size)));
            } else if (r.type == EventType::Note) {
                out.push_back(Note(time, r.data[0], r.data[1], r.length));
            } else if (status >= 0xA0 && status <= 0xE0) {
                out.push_back({time, status, r.data[0], r.data[1], 0, 0, 0, {}});
            }
        }
    }
    return out;
}

// A work from the song's master track and one part track.
inline std::unique_ptr<CQuarnWrk> WorkFromSongTracks(const CTrack& master, const CTrack& part)
{
    const TrackRecord rec = part.GetRecord();
    return WorkBuilder()
        .Master(EventsOfTrack(master))
        .Part(EventsOfTrack(part), static_cast<DWORD>(rec.channel), static_cast<DWORD>(rec.port))
        .Build();
}

} // namespace vxtest
