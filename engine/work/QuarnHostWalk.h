#pragma once
// Walks of the host song interface: every track, every block of a track or
// every event of a block that matches a mask, first to last or last to
// first. Each record is handed to the visitor with the item's position and
// freed afterwards; the visitor answers whether the walk goes on. A walk
// answers 0 when it ended or the visitor stopped it, 1 when a host call
// failed (or there is no host); items visited before a failure stay visited.

#include "host/HostRecords.h"
#include "host/PLIXManager.h"

// The channel of a track record whose track sends on no fixed channel.
inline constexpr DWORD kNoFixedCh = 0xFFFFFFFF;

namespace QuarnHostWalk {

inline void FreeRecord(_MPTRACKINFO& rec) { MPFreeTrackInfo(rec); }
inline void FreeRecord(_MPBLOCKINFO& rec) { MPFreeBlockInfo(rec); }
inline void FreeRecord(tagMPEVENT& rec) { MPFreeEvent(rec); }

template <class Record, class Visit>
int Walk(CPLIXManager* host, MPPOS pos, DWORD kind, DWORD mask, bool backwards, Visit visit)
{
    if (!host)
        return 1;
    POSITION& slot = kind == MP_KIND_TRACK ? pos.track : kind == MP_KIND_BLOCK ? pos.block : pos.event;
    POSITION iter = nullptr;
    Record rec;
    HRESULT hr = backwards ? host->GetLast(&pos, kind, &rec, &iter, mask) : host->GetFirst(&pos, kind, &rec, &iter, mask);
    for (;;) {
        if (FAILED(hr)) {
            FreeRecord(rec);
            return 1;
        }
        if (!slot)
            return 0;
        const bool goOn = visit(static_cast<const MPPOS&>(pos), rec);
        FreeRecord(rec);
        if (!goOn || !iter)
            return 0;
        hr = backwards ? host->GetPrev(&pos, kind, &rec, &iter, mask) : host->GetNext(&pos, kind, &rec, &iter, mask);
    }
}

// visit(const MPPOS&, _MPTRACKINFO&) -> bool
template <class Visit>
int Tracks(CPLIXManager* host, DWORD mask, Visit visit)
{
    return Walk<_MPTRACKINFO>(host, MPPOS{}, MP_KIND_TRACK, mask, false, visit);
}

// visit(const MPPOS&, _MPBLOCKINFO&) -> bool
template <class Visit>
int Blocks(CPLIXManager* host, POSITION track, DWORD mask, Visit visit)
{
    MPPOS pos;
    pos.track = track;
    return Walk<_MPBLOCKINFO>(host, pos, MP_KIND_BLOCK, mask, false, visit);
}

// visit(const MPPOS&, tagMPEVENT&) -> bool; every event type.
template <class Visit>
int Events(CPLIXManager* host, POSITION track, POSITION block, bool backwards, Visit visit)
{
    MPPOS pos;
    pos.track = track;
    pos.block = block;
    return Walk<tagMPEVENT>(host, pos, MP_KIND_EVENT, MP_MASK_ALL_EVENTS, backwards, visit);
}

} // namespace QuarnHostWalk
