// The document's undoable track operations: changing a track's record,
// inserting, deleting and moving tracks.

#include "song/DocListMove.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
constexpr DWORD TrackMovedFlags = 0x10100;

UndoWords TrackWords(POSITION track, LONG index)
{
    UndoWords words;
    words.Set(1, track);
    words.Set(2, index);
    return words;
}

DWORD CompareTracks(const TrackRecord& cur, const TrackRecord& rec, BOOL compareAll)
{
    DWORD flags = 0;
    if (rec.kind != cur.kind)
        flags |= 0x10001;
    if (rec.port != cur.port)
        flags |= 0x10010;
    if (rec.channel != cur.channel)
        flags |= 0x10020;
    if (rec.reserved != cur.reserved)
        flags |= 0x10040;
    if (rec.transpose != cur.transpose)
        flags |= 0x10080;
    if (rec.flag != cur.flag)
        flags |= 0x11000;
    if (rec.mute != cur.mute)
        flags |= 0x12000;
    if (rec.number != cur.number)
        flags |= 0x10100;
    if (rec.name != cur.name)
        flags |= 0x10200;
    if (compareAll) {
        const bool spare4 = (rec.code & 0x100) && rec.spare4[0] != cur.spare4[0];
        if (rec.melodic != cur.melodic || rec.spare1[0] != cur.spare1[0] || rec.spare1[1] != cur.spare1[1] ||
            rec.spare1[2] != cur.spare1[2] || rec.code != cur.code || rec.spare3 != cur.spare3 || spare4)
            flags |= 0x10002;
    }
    return flags;
}
} // namespace

POSITION CVolantrixDoc::SetTrack(POSITION track, const TrackRecord& rec, BOOL compareAll)
{
    CTrack* found = TrackAt(track);
    if (!found)
        return nullptr;
    const TrackRecord cur = found->GetInfo();
    DWORD flags = CompareTracks(cur, rec, compareAll);
    POSITION pos = track;
    if (flags & MP_CHANGE_MOVED) {
        const POSITION target = m_tracks.FindIndex(rec.number);
        if (!target)
            return nullptr;
        pos = MoveTrack(track, target);
        if (!pos)
            return nullptr;
    }
    if (flags & ~DWORD(MP_CHANGE_MOVED | MP_CHANGE_ATTRIBUTES)) {
        CTrack* changed = m_tracks.GetAt(pos);
        // Inside a step the old settings go with it: a conversion that is
        // undone, or taken back when it fails, must not leave its channel
        // and port on the track. Outside one (or when the record cannot be
        // made, which discards the history) the change cannot be undone, so
        // undoing every step must not make the song count as saved.
        if (m_editDepth == 0 || !RecordTrackInfo(pos, changed->GetInfo()))
            m_keepModified = TRUE;
        TrackRecord stored = rec;
        stored.number = changed->GetInfo().number;
        changed->SetInfo(stored, compareAll);
    }
    flags &= ~DWORD(MP_CHANGE_MOVED);
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, flags, MPPOS{track, nullptr, nullptr});
    return pos;
}

BOOL CVolantrixDoc::RecordTrackInfo(POSITION track, const TrackRecord& settings)
{
    std::unique_ptr<CUndoObj> record;
    try {
        record = std::make_unique<CUndoObj>(UndoType::TrackInfo, TrackWords(track, 0), nullptr);
        record->TrackVersion() = std::make_unique<TrackRecord>(settings);
    } catch (const std::bad_alloc&) {
        record.reset();
    }
    return AddUndoRecord(std::move(record));
}

BOOL CVolantrixDoc::ApplyTrackInfo(CUndoObj& record)
{
    const POSITION track = record.Words().Pos(1);
    CTrack* found = TrackAt(track);
    if (!found || !record.TrackVersion())
        return FALSE;
    const TrackRecord current = found->GetInfo();
    TrackRecord restored = *record.TrackVersion();
    restored.number = current.number;
    const DWORD flags = CompareTracks(current, restored, TRUE);
    found->SetInfo(restored, TRUE);
    *record.TrackVersion() = current;
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, flags, MPPOS{track, nullptr, nullptr});
    return TRUE;
}

POSITION CVolantrixDoc::InsertTrack(const TrackRecord& rec, BOOL compareAll)
{
    if (m_editDepth == 0)
        return nullptr;
    int n = std::max<LONG>(rec.number, 1);
    const int count = m_tracks.GetCount();
    std::unique_ptr<CTrack> track;
    try {
        track = std::make_unique<CTrack>(this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    track->SetInfo(rec, compareAll);
    POSITION pos = nullptr;
    if (n < count) {
        pos = InsertTrackBefore(m_tracks.FindIndex(n), track);
    } else {
        pos = AppendTrack(track);
        n = count;
    }
    if (!pos)
        return nullptr;
    if (!AddUndoRecord(UndoType::InsertTrack, TrackWords(pos, n))) {
        // The history is gone with the failed record; the song stays as it was.
        m_tracks.RemoveAt(pos);
        RenumberTracks();
        return nullptr;
    }
    RenumberTracks();
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, MP_CHANGE_INSERTED, {}, MPPOS{pos, nullptr, nullptr});
    return pos;
}

BOOL CVolantrixDoc::DeleteTrack(POSITION track)
{
    int index = 0;
    if (m_editDepth == 0 || !TrackAt(track) || !GetTrackIndex(track, index) || index == 0)
        return FALSE;
    const OwnedPtrList<CBlock>& blocks = m_tracks.GetAt(track)->GetBlockList();
    for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b))
        if (!blocks.GetAt(b)->IsLink() && IsLinked(track, b) && !DeleteLinksTo(track, b, TRUE))
            return FALSE;
    // Recorded first: trashing re-points the record to the trash node.
    return AddUndoRecord(UndoType::DeleteTrack, TrackWords(track, index)) && TrashTrack(track);
}

BOOL CVolantrixDoc::TrashTrack(POSITION track)
{
    const POSITION trashed = MoveToTail(m_tracks, track, m_deletedTracks);
    if (!trashed)
        return FALSE;
    RepointTrack(track, trashed);
    RenumberTracks();
    ClearSelections();
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, MP_CHANGE_DELETED, MPPOS{track, nullptr, nullptr});
    return TRUE;
}

POSITION CVolantrixDoc::MoveTrack(POSITION track, POSITION target)
{
    int index = 0;
    if (m_editDepth == 0 || !TrackAt(track) || !GetTrackIndex(track, index) || !TrackAt(target))
        return nullptr;
    // The master track stays first.
    if (index == 0)
        return nullptr;
    POSITION moved = track;
    if (target != track) {
        moved = MoveToNode(m_tracks, track, m_tracks,
                           [target](OwnedPtrList<CTrack>& list) { return list.InsertAfter(target, nullptr); });
        if (!moved)
            return nullptr;
        RepointTrack(track, moved);
        RepointLinkTrack(track, moved);
    }
    if (!AddUndoRecord(UndoType::MoveTrack, TrackWords(moved, index)))
        return nullptr;
    RenumberTracks();
    RekeyTrack(track, moved);
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, TrackMovedFlags, MPPOS{track, nullptr, nullptr},
           MPPOS{moved, nullptr, nullptr});
    return moved;
}

void CVolantrixDoc::DeleteAllTracks()
{
    // The events of all blocks go in one walk: a song read from a file has
    // many short blocks whose events share memory.
    try {
        std::vector<OwnedPtrList<CSongEvent>*> lists;
        for (CTrack* track : m_tracks)
            for (CBlock* block : track->GetBlockList())
                lists.push_back(&block->GetEventList());
        OwnedPtrList<CSongEvent>::RemoveAllOf(lists);
    } catch (const std::bad_alloc&) {
        // No room to list them: each block frees its own.
    }
    m_tracks.RemoveAll();
}
