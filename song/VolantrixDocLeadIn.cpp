// The lead-in after a conversion: room before the converted block's first
// note for the set-up events in front of it.

#include "song/KeySig.h"
#include "song/Meter.h"
#include "song/Tempo.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr LONG kNoNote = 2147483647;
// 50 milliseconds in reference time (100-nanosecond units).
constexpr LONGLONG kSystemOnRoom = 500000;
// Engine ticks kept after a system-on message besides the 50 ms.
constexpr LONG kSystemOnTicks = 25;

bool IsNote(const SongEventRecord& rec) { return rec.type == EventType::Note; }

bool IsSystemOn(const SongEventRecord& rec)
{
    if (rec.type != EventType::SysEx || !rec.block)
        return false;
    const BYTE* d = rec.block;
    const bool xg = rec.size > 6 && d[0] == 0x43 && d[1] == 0x10 && d[2] == 0x4C && d[3] == 0x00 && d[4] == 0x00 &&
                    d[5] == 0x7E;
    const bool gm = rec.size > 4 && d[0] == 0x7E && d[2] == 0x09 && d[3] == 0x01;
    return xg || gm;
}

LONG Clamp32(LONGLONG v)
{
    return static_cast<LONG>(
        std::clamp<LONGLONG>(v, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// An event copied out with its own bytes, to be inserted again.
struct HeldEvent {
    SongEventRecord rec;
    std::vector<BYTE> bytes;
};

} // namespace

BOOL CVolantrixDoc::ShiftEvents(POSITION track, POSITION block, const std::vector<POSITION>& events, LONG amount)
{
    // Later, outside the master track, in one change: the block ends as
    // the moves one by one below leave it, but is merged once, where each
    // move passed over the events between its two times (a bar of a
    // controller a tick, for each of a hundred thousand). The master
    // track's few events move one by one, each telling the song's views
    // of its tempo, meter or key.
    if (amount > 0 && !events.empty() && !IsMasterTrack(track) &&
        ShiftEventsLater({EventShift{track, block, events}}, amount, TRUE))
        return TRUE;
    // In list order: a moved event goes after those of its new time, so
    // events moved by one amount keep their order.
    for (auto e = events.begin(); e != events.end(); ++e) {
        SongEventRecord rec;
        if (!GetEvent(track, block, *e, rec))
            return FALSE;
        rec.time += amount;
        if (!SetEvent(track, block, *e, rec, TRUE))
            return FALSE;
    }
    return TRUE;
}

LONG CVolantrixDoc::FirstNoteTime(POSITION track, POSITION block) const
{
    SongEventRecord rec;
    for (POSITION e = GetFirstEventPos(track, block); e;) {
        if (!GetNextEvent(track, block, e, rec, TRUE))
            break;
        if (IsNote(rec))
            return rec.time;
    }
    return kNoNote;
}

BOOL CVolantrixDoc::LastSetupBefore(POSITION track, POSITION block, LONG t, SongEventRecord& out, POSITION& pos) const
{
    BOOL found = FALSE;
    SongEventRecord rec;
    for (POSITION e = GetFirstEventPos(track, block); e;) {
        const POSITION at = e;
        if (!GetNextEvent(track, block, e, rec, TRUE))
            break;
        if (IsNote(rec)) {
            if (rec.time >= t)
                break;
            continue;
        }
        if (rec.time < t) {
            out = rec;
            pos = at;
            found = TRUE;
        }
    }
    return found;
}

BOOL CVolantrixDoc::FindSetupRun(POSITION track, POSITION block, POSITION last, LONG s, POSITION& first) const
{
    const POSITION head = GetFirstEventPos(track, block);
    SongEventRecord rec;
    if (!head || !GetEvent(track, block, last, rec, TRUE))
        return FALSE;
    first = last;
    if (last == head)
        return TRUE;
    LONG earliest = rec.time;
    for (POSITION e = last; e != head;) {
        if (!GetPrevEvent(track, block, e, rec, TRUE) || !e)
            break;
        if (!GetEvent(track, block, e, rec, TRUE))
            return FALSE;
        if (IsNote(rec))
            continue;
        if (earliest - rec.time > s)
            return TRUE;
        earliest = rec.time;
        first = e;
    }
    // Every gap back to the block's first event was small: the run starts
    // there, when that event itself can move far enough.
    if (!GetEvent(track, block, head, rec, TRUE) || rec.time <= s)
        return FALSE;
    first = head;
    return TRUE;
}

BOOL CVolantrixDoc::MoveSetupEarlier(POSITION track, POSITION& block, POSITION first, POSITION last, LONG s)
{
    CBlock* found = BlockAt(track, block);
    if (!found)
        return FALSE;
    std::vector<HeldEvent> held;
    std::vector<POSITION> run;
    SongEventRecord rec;
    for (POSITION e = first; e;) {
        const POSITION at = e;
        if (!GetNextEvent(track, block, e, rec, TRUE))
            return FALSE;
        if (!IsNote(rec)) {
            HeldEvent h{rec, {}};
            if (rec.block && rec.size)
                h.bytes.assign(rec.block, rec.block + rec.size);
            h.rec.time = std::max<LONG>(rec.time - s, 0);
            held.push_back(std::move(h));
            run.push_back(at);
        }
        if (at == last)
            break;
    }
    for (POSITION e : run)
        if (!DeleteEvent(track, block, e, TRUE))
            return FALSE;
    LONG start = found->GetStart();
    const bool before = std::any_of(held.begin(), held.end(), [start](const HeldEvent& h) { return h.rec.time < start; });
    if (before) {
        // The block starts at 0; its events keep their place in the song.
        std::vector<POSITION> remaining;
        for (POSITION e = GetFirstEventPos(track, block); e; e = found->GetEventList().Next(e))
            remaining.push_back(e);
        BlockRecord moved = found->GetInfo();
        moved.start = 0;
        const POSITION now = SetBlock(track, block, moved, FALSE);
        if (!now)
            return FALSE;
        block = now;
        if (!ShiftEvents(track, block, remaining, start))
            return FALSE;
        start = 0;
    }
    for (HeldEvent& h : held) {
        h.rec.time -= start;
        h.rec.block = h.bytes.empty() ? nullptr : h.bytes.data();
        if (!InsertEvent(track, block, h.rec, TRUE, 0))
            return FALSE;
    }
    return TRUE;
}

LONG CVolantrixDoc::InsertMeasureRoom(POSITION track, POSITION block, LONG u)
{
    LONG measure = 0, beat = 0, tick = 0;
    TickToMeasure(u - 1, measure, beat, tick);
    const LONG next = MeasureToTick(measure + 1, beat, tick) + 1;
    const LONG amount = next - u;
    std::vector<POSITION> moving;
    SongEventRecord rec;
    for (POSITION e = GetFirstEventPos(track, block); e;) {
        const POSITION at = e;
        if (!GetNextEvent(track, block, e, rec, TRUE))
            return 0;
        if (IsNote(rec) || rec.time >= u)
            moving.push_back(at);
    }
    return ShiftEvents(track, block, moving, amount) ? next : 0;
}

LONG CVolantrixDoc::ShiftOtherTracks(POSITION track, POSITION block, LONG a)
{
    LONG earliest = kNoNote;
    if (a == 0)
        return earliest;
    for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t)) {
        if (IsMasterTrack(t))
            continue;
        for (POSITION b = GetFirstBlockPos(t); b; b = m_tracks.GetAt(t)->GetBlockList().Next(b)) {
            // The converted block and what follows it in its track stay.
            if (t == track && b == block)
                break;
            const CBlock* found = BlockAt(t, b);
            if (!found || found->IsLink())
                continue;
            const LONG noteTime = FirstNoteTime(t, b);
            if (noteTime == kNoNote)
                continue;
            earliest = std::min(earliest, noteTime);
            std::vector<POSITION> moving;
            SongEventRecord rec;
            bool reached = false;
            for (POSITION e = GetFirstEventPos(t, b); e;) {
                const POSITION at = e;
                if (!GetNextEvent(t, b, e, rec, TRUE))
                    return earliest;
                reached = reached || IsNote(rec);
                if (reached || rec.time == noteTime)
                    moving.push_back(at);
            }
            if (!ShiftEvents(t, b, moving, a))
                return earliest;
        }
    }
    return earliest;
}

void CVolantrixDoc::ShiftMasterTrack(LONG m, LONG a)
{
    if (a == 0)
        return;
    const POSITION master = m_tracks.GetHeadPosition();
    if (!master)
        return;
    for (POSITION b = GetFirstBlockPos(master); b; b = m_tracks.GetAt(master)->GetBlockList().Next(b)) {
        std::vector<POSITION> moving;
        SongEventRecord rec;
        for (POSITION e = GetFirstEventPos(master, b); e;) {
            const POSITION at = e;
            if (!GetNextEvent(master, b, e, rec, TRUE))
                return;
            if (rec.time < m)
                continue;
            if (rec.time == 0 && (IsTempoEvent(rec) || IsMeterEvent(rec) || IsKeyEvent(rec)))
                continue;
            moving.push_back(at);
        }
        if (!ShiftEvents(master, b, moving, a))
            return;
    }
}

void CVolantrixDoc::ReserveLeadIn(POSITION track, POSITION block, LONGLONG firstNoteOn, int beatMul)
{
    if (!track || !block)
        return;
    const LONG t = Clamp32(firstNoteOn * beatMul);
    LONG d = FirstNoteTime(track, block);
    if (t < d)
        return;
    SongEventRecord setup;
    POSITION last = nullptr;
    if (!LastSetupBefore(track, block, t, setup, last))
        return;
    LONG e = setup.time;
    const LONG target = IsSystemOn(setup) ? Clamp32(RefTimeToTick(TickToRefTime(d) - kSystemOnRoom) -
                                                    static_cast<LONGLONG>(kSystemOnTicks) * beatMul)
                                          : d - beatMul;
    if (e <= target)
        return;
    const LONG s = e - target;
    POSITION first = nullptr;
    if (FindSetupRun(track, block, last, s, first)) {
        MoveSetupEarlier(track, block, first, last, s);
        return;
    }
    if (e <= d)
        return;
    LONG u = t;
    do {
        u = InsertMeasureRoom(track, block, u);
        if (u == 0)
            return;
        d = FirstNoteTime(track, block);
        if (!LastSetupBefore(track, block, u, setup, last))
            return;
        e = setup.time;
    } while (d < e);
    const LONG a = u - t;
    ShiftMasterTrack(ShiftOtherTracks(track, block, a), a);
}
