#pragma once
// A block found by its track and block positions, kept for the next lookup
// of the same pair: a walk asks for the block it walks at every step, and a
// conversion for the block it writes into at every event. The answer serves
// while no list of tracks or of blocks has changed (every insertion, removal,
// move or swap of one counts), so a block taken out, moved or deleted is
// looked up afresh. A block's own record can change without that: whether it
// is a link is for the caller to read each time.

#include "platform/PtrList.h"
#include "song/Block.h"
#include "song/Track.h"

#include <cstdint>

class CBlockLookup {
public:
    CBlock* Find(const OwnedPtrList<CTrack>& tracks, POSITION track, POSITION block)
    {
        const uint64_t trackLists = OwnedPtrList<CTrack>::GetKindChangeCount();
        const uint64_t blockLists = OwnedPtrList<CBlock>::GetKindChangeCount();
        if (m_found && m_tracks == &tracks && m_track == track && m_block == block && m_trackLists == trackLists &&
            m_blockLists == blockLists)
            return m_found;
        const CTrack* owner = tracks.IsLivePosition(track) ? tracks.GetAt(track) : nullptr;
        CBlock* found =
            owner && owner->GetBlockList().IsLivePosition(block) ? owner->GetBlockList().GetAt(block) : nullptr;
        m_tracks = &tracks;
        m_track = track;
        m_block = block;
        m_trackLists = trackLists;
        m_blockLists = blockLists;
        m_found = found;
        return found;
    }

private:
    const OwnedPtrList<CTrack>* m_tracks = nullptr;
    POSITION m_track = nullptr;
    POSITION m_block = nullptr;
    uint64_t m_trackLists = 0;
    uint64_t m_blockLists = 0;
    CBlock* m_found = nullptr;
};
