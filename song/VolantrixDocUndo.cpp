// The document's undo history: named steps of records, undo and redo, the
// trash lists that keep removed items alive while a record may restore them,
// and the re-pointing of record handles when an item moves to a new node.

#include "song/DocListMove.h"
#include "song/DocNotify.h"
#include "song/Meter.h"
#include "song/VolantrixDoc.h"

#include <new>
#include <span>
#include <utility>

namespace {
constexpr DWORD NotifyTrackMoved = 0x10100;
constexpr DWORD NotifyEventTime = 0x200010;

// A range test, so it holds only while the UndoType values from InsertBlock to BlockEnd stay
// contiguous and no other kind is numbered between them. The re-pointing methods trust it to
// decide which words of a record are track and block handles.
bool IsBlockRecord(LONG type) { return type >= UndoType::InsertBlock && type <= UndoType::BlockEnd; }
bool IsTrackRecord(LONG type) { return type >= UndoType::InsertTrack && type <= UndoType::TrackInfo; }
// The records whose first two words are an event's track and block.
bool NamesEventsBlock(LONG type)
{
    return (type >= UndoType::InsertEvent && type <= UndoType::EventData) || type == UndoType::InsertEvents;
}

// StartOf and TimeOf are the sort keys handed to RankOf, MoveOrdered and MoveToRank, so blocks are
// ordered by start and events by time wherever this code moves them.
LONG StartOf(const CBlock& b) { return b.GetStart(); }
LONG TimeOf(const CSongEvent& e) { return e.GetTime(); }
} // namespace

// --- Steps -------------------------------------------------------------------------

BOOL CVolantrixDoc::OpenUndoStep(const std::string& name)
{
    if (m_editDepth >= 1) {
        ++m_editDepth;
        return TRUE;
    }
    // m_undoIndex is the place of the last step in effect, -1 for none, and the steps after it are
    // those Redo could apply. A new edit drops them: with 5 steps and an index of 2, tails go
    // until 3 remain.
    while (m_undoSteps.GetCount() > m_undoIndex + 1)
        m_undoSteps.RemoveTail();
    try {
        m_undoSteps.AddTail(std::make_unique<CUndo>(name));
    } catch (const std::bad_alloc&) {
        ShowMessage(DocString::OutOfMemory, MessageType::IconWarning, 0);
        // Without a step to record into, the coming change could not be undone, and older steps
        // would then replay against a song they do not match. The whole history goes, and the
        // caller gets FALSE with no step open.
        DiscardUndo();
        return FALSE;
    }
    m_undoIndex = m_undoSteps.GetCount() - 1;
    m_editDepth = 1;
    m_editFlags = 0;
    return TRUE;
}

void CVolantrixDoc::CloseUndoStep()
{
    // A close with no step open does nothing. Outer callers may therefore still close after
    // AbortUndoStep or a failed AddUndoRecord has already brought the depth to 0.
    if (m_editDepth == 0)
        return;
    if (m_editDepth > 1) {
        --m_editDepth;
        return;
    }
    // The clean-ups edit the song themselves, so they run while the step is
    // still open and land in it.
    if (m_editFlags & EditFlag::Meter) {
        SnapMeters();
        UpdateMeterList();
    }
    if (m_editFlags & EditFlag::Tempo) {
        RemoveDuplicateTemposUndoable();
        RebuildTempoMap();
    }
    if (m_editFlags & EditFlag::Key)
        BuildKeyList();
    m_editFlags = 0;
    CUndo* step = m_undoSteps.GetTail();
    // A step that recorded nothing is taken off again and the index moves back with it, so Undo
    // never offers a step without effect. Only a step with records marks the document modified.
    if (step && !step->IsEmpty()) {
        m_modified = TRUE;
    } else if (step) {
        m_undoSteps.RemoveTail();
        --m_undoIndex;
    }
    // The depth falls to 0 only here, after the clean-ups, because AddUndoRecord refuses records
    // at depth 0 and their changes would be missing from the step.
    m_editDepth = 0;
    Notify(MPNotify::UndoChanged, 0, 0, {});
}

BOOL CVolantrixDoc::AddUndoRecord(LONG type, const UndoWords& words, std::unique_ptr<CSongEvent> version)
{
    return AddUndoRecord(type, words, std::move(version), {});
}

BOOL CVolantrixDoc::AddUndoRecord(LONG type, const UndoWords& words, const std::vector<POSITION>& events)
{
    return AddUndoRecord(type, words, nullptr, events);
}

BOOL CVolantrixDoc::AddUndoRecord(LONG type, const UndoWords& words, std::unique_ptr<CSongEvent> version,
                                  const std::vector<POSITION>& events)
{
    if (m_editDepth == 0)
        return FALSE;
    std::unique_ptr<CUndoObj> record;
    try {
        record = std::make_unique<CUndoObj>(type, words, std::move(version));
        // Copying the handles can run out of memory too, which leaves a record made without them.
        // It is inside the same try, and the overload called below decides what becomes of the
        // step.
        if (!events.empty())
            record->Positions() = events;
    } catch (const std::bad_alloc&) {
        // A record that cannot be made is one that cannot be kept.
    }
    return AddUndoRecord(std::move(record));
}

// An event just inserted, the change a converted channel makes by the
// hundred thousand, goes again when its record cannot be kept: the step
// then still holds every change made, and the conversion that meets the
// failure takes them all back, where a history discarded left the channel
// part written with no way back. Taking it out needs no memory.
BOOL CVolantrixDoc::AddInsertedEventRecord(POSITION track, POSITION block, POSITION event)
{
    // With no step open the result is FALSE and the event stays in its block. FALSE from further
    // down means the record could not be kept, and the event's handle must not be used afterwards.
    if (m_editDepth == 0)
        return FALSE;
    CUndo* step = m_undoSteps.GetTail();
    if (step && step->AddInsertedEvent(track, block, event))
        return TRUE;
    // The block is looked up and the handle tested before the removal, so an event that is no
    // longer in the list is left alone.
    if (CBlock* found = BlockAt(track, block); found && found->GetEventList().IsLivePosition(event))
        found->RemoveEvent(event);
    return FALSE;
}

// Every overload ends here. A null record, a missing step, a refusal by the step and a lack of
// memory all count as the same failure, and all cost the whole history.
BOOL CVolantrixDoc::AddUndoRecord(std::unique_ptr<CUndoObj> record)
{
    if (m_editDepth == 0)
        return FALSE;
    CUndo* step = m_undoSteps.GetTail();
    BOOL ok = FALSE;
    if (step && record) {
        try {
            ok = step->AddRecord(std::move(record));
        } catch (const std::bad_alloc&) {
            ok = FALSE;
        }
    }
    if (!ok) {
        // The change just made cannot be taken back: nothing before it can
        // be either.
        m_editDepth = 1;
        CloseUndoStep();
        DiscardUndo();
    }
    return ok;
}

// Takes back the open step at any nesting depth by replaying its records backwards, as Undo does.
// The step is then removed instead of being kept for Redo.
BOOL CVolantrixDoc::AbortUndoStep()
{
    if (m_editDepth == 0)
        return FALSE;
    bool ok = true;
    if (CUndo* step = m_undoSteps.GetTail()) {
        const OwnedPtrList<CUndoObj>& records = step->Records();
        for (POSITION r = records.GetTailPosition(); r && ok; r = records.Prev(r))
            ok = ApplyRecord(*records.GetAt(r), true);
        // The step goes only after the replay, since the records being applied belong to it.
        // m_editFlags is not cleared first, unlike in Undo, because flags set by the original
        // changes still call for their rebuilds.
        m_undoSteps.RemoveTail();
        --m_undoIndex;
    }
    m_editDepth = 0;
    // The rebuilds the changes left pending, and those of the replay.
    FinishApply(ok);
    return ok;
}

BOOL CVolantrixDoc::GetUndoName(std::string& name, BOOL redo) const
{
    // The step to undo sits at the index itself and the one to redo just after it. An index of -1,
    // or one past the last step, finds no position and gives FALSE with the name untouched.
    const int index = redo ? m_undoIndex + 1 : m_undoIndex;
    const POSITION pos = m_undoSteps.FindIndex(index);
    if (!pos)
        return FALSE;
    name = m_undoSteps.GetAt(pos)->GetName();
    return TRUE;
}

void CVolantrixDoc::DiscardUndo()
{
    m_editDepth = 0;
    m_undoIndex = -1;
    m_editFlags = 0;
    // The steps and the three trash lists are emptied together, because the records hold handles
    // into those lists. Emptying the trash alone would leave records naming nodes that are gone,
    // and keeping it would hold items nothing can restore.
    m_undoSteps.RemoveAll();
    m_deletedEvents.RemoveAll();
    m_deletedBlocks.RemoveAll();
    m_deletedTracks.RemoveAll();
}

void CVolantrixDoc::DiscardUndoHistory()
{
    // Refused while a step is open, since the step being recorded would be lost with the rest.
    if (m_editDepth > 0)
        return;
    // Once steps have been dropped, an empty undo list no longer stands for an unchanged document.
    // If three edits are discarded, one more made and that one undone, the index is -1 again, yet
    // m_keepModified stops Undo from clearing m_modified.
    if (!m_undoSteps.IsEmpty())
        m_keepModified = TRUE;
    DiscardUndo();
}

void CVolantrixDoc::ResetEditState()
{
    DiscardUndo();
    // Unlike DiscardUndoHistory, this also forgets that earlier steps were dropped, so undoing
    // back to the start can clear m_modified again.
    m_keepModified = FALSE;
}

// --- Undo and redo -------------------------------------------------------------------

BOOL CVolantrixDoc::Undo()
{
    if (m_editDepth > 0 || m_undoIndex < 0)
        return FALSE;
    m_editFlags = 0;
    CUndo* step = m_undoSteps.GetAt(m_undoSteps.FindIndex(m_undoIndex));
    bool ok = true;
    const OwnedPtrList<CUndoObj>& records = step->Records();
    // Records go last to first, because each one describes the song as it was right after its own
    // change. An event inserted into a new block has to leave before the block does.
    for (POSITION r = records.GetTailPosition(); r && ok; r = records.Prev(r))
        ok = ApplyRecord(*records.GetAt(r), true);
    // The index moves only when every record was applied. The first failure stops the loop, and
    // FinishApply then discards the history, since a half-replayed step matches neither side.
    if (ok) {
        --m_undoIndex;
        if (m_undoIndex < 0 && !m_keepModified)
            m_modified = FALSE;
    }
    FinishApply(ok);
    return ok;
}

BOOL CVolantrixDoc::Redo()
{
    if (m_editDepth > 0 || m_undoIndex + 1 >= m_undoSteps.GetCount())
        return FALSE;
    m_editFlags = 0;
    CUndo* step = m_undoSteps.GetAt(m_undoSteps.FindIndex(m_undoIndex + 1));
    bool ok = true;
    const OwnedPtrList<CUndoObj>& records = step->Records();
    // Redo runs first to last, the order in which the changes were made, so a block exists again
    // before the records that put events into it.
    for (POSITION r = records.GetHeadPosition(); r && ok; r = records.Next(r))
        ok = ApplyRecord(*records.GetAt(r), false);
    if (ok) {
        ++m_undoIndex;
        m_modified = TRUE;
    }
    FinishApply(ok);
    return ok;
}

// Runs the rebuilds that the replay flagged, once each and after all records. SnapMeters and the
// duplicate tempo removal of CloseUndoStep are not repeated, because their edits are already
// records of the step.
void CVolantrixDoc::FinishApply(bool ok)
{
    if (m_editFlags & EditFlag::Meter)
        UpdateMeterList();
    if (m_editFlags & EditFlag::Tempo)
        RebuildTempoMap();
    if (m_editFlags & EditFlag::Key)
        BuildKeyList();
    m_editFlags = 0;
    if (!ok)
        DiscardUndo();
    Notify(MPNotify::UndoChanged, 0, 0, {});
}

// Opposite kinds share one method: undoing InsertTrack and redoing DeleteTrack both call
// ApplyTrack with remove set. Methods without a direction, such as ApplyMoveBlock, swap the
// record's values with the song's, so applying the same record again goes the other way. An
// unknown type fails, which ends the replay.
BOOL CVolantrixDoc::ApplyRecord(CUndoObj& record, bool undo)
{
    switch (record.GetType()) {
    case UndoType::InsertTrack:
        return ApplyTrack(record, undo);
    case UndoType::DeleteTrack:
        return ApplyTrack(record, !undo);
    case UndoType::MoveTrack:
        return ApplyMoveTrack(record);
    case UndoType::TrackInfo:
        return ApplyTrackInfo(record);
    case UndoType::InsertBlock:
        return ApplyBlock(record, undo);
    case UndoType::DeleteBlock:
        return ApplyBlock(record, !undo);
    case UndoType::MoveBlock:
        return ApplyMoveBlock(record);
    case UndoType::UnlinkBlock:
        return ApplyUnlink(record, undo);
    case UndoType::BlockEnd:
        return ApplyBlockEnd(record);
    case UndoType::InsertEvent:
        return ApplyEvent(record, undo);
    case UndoType::DeleteEvent:
        return ApplyEvent(record, !undo);
    case UndoType::EventTime:
        return ApplyEventChange(record, true);
    case UndoType::EventData:
        return ApplyEventChange(record, false);
    case UndoType::BlockEvents:
        return ApplyBlockEvents(record, undo);
    case UndoType::SplitEvents:
        return ApplySplitEvents(record, undo);
    case UndoType::EventsShift:
        return ApplyEventsShift(record, undo);
    case UndoType::InsertEvents:
        return ApplyInsertedEvents(record, undo);
    default:
        return FALSE;
    }
}

BOOL CVolantrixDoc::ApplyTrack(CUndoObj& record, bool remove)
{
    UndoWords& w = record.Words();
    const POSITION track = w.Pos(1);
    if (remove) {
        // The head track is never taken out. A handle that is no longer in the list also fails
        // instead of being followed.
        if (!m_tracks.IsLivePosition(track) || track == m_tracks.GetHeadPosition())
            return FALSE;
        return TrashTrack(track);
    }
    if (!m_deletedTracks.IsLivePosition(track))
        return FALSE;
    // Word 2 is the index the track returns to. When it lies beyond the last track there is no
    // node to insert before, and the track goes to the end.
    const POSITION before = m_tracks.FindIndex(w.Long(2));
    const POSITION restored = MoveToNode(m_deletedTracks, track, m_tracks, [before](OwnedPtrList<CTrack>& list) {
        return before ? list.InsertBefore(before, nullptr) : list.AddTail(nullptr);
    });
    if (!restored)
        return FALSE;
    // The track now lives in a new node, so the records and the links that name the old handle
    // must follow it before listeners hear of the change or another record is applied.
    RepointTrack(track, restored);
    RepointLinkTrack(track, restored);
    RenumberTracks();
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, MP_CHANGE_INSERTED, {}, MPPOS{restored, nullptr, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::ApplyMoveTrack(CUndoObj& record)
{
    UndoWords& w = record.Words();
    const POSITION track = w.Pos(1);
    int current = 0;
    // Index 0 is refused both as the track's current place and, below, as its target, so the head
    // track stays where it is.
    if (!GetTrackIndex(track, current) || current == 0)
        return FALSE;
    const int target = w.Long(2);
    if (target < 1 || target >= m_tracks.GetCount())
        return FALSE;
    POSITION moved = track;
    if (target != current) {
        const POSITION at = m_tracks.FindIndex(target);
        moved = MoveToNode(m_tracks, track, m_tracks, [&](OwnedPtrList<CTrack>& list) {
            // The side depends on the direction because the track still occupies its old node when
            // the place is chosen. Going from 1 to 3 inserts after the track at 3, and the old
            // node's removal brings the new one down to index 3. Going from 3 to 1 inserts before
            // the track at 1.
            return target > current ? list.InsertAfter(at, nullptr) : list.InsertBefore(at, nullptr);
        });
        if (!moved)
            return FALSE;
        RepointTrack(track, moved);
        RepointLinkTrack(track, moved);
        RekeyTrack(track, moved);
        RenumberTracks();
    }
    // The index the track came from replaces the target, so the next application of this record
    // moves it back.
    w.Set(2, static_cast<LONG>(current));
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, NotifyTrackMoved, MPPOS{track, nullptr, nullptr},
           MPPOS{moved, nullptr, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::ApplyBlock(CUndoObj& record, bool remove)
{
    UndoWords& w = record.Words();
    CTrack* owner = TrackAt(w.Pos(1));
    const POSITION block = w.Pos(2);
    if (!owner)
        return FALSE;
    if (remove) {
        if (!owner->GetBlockList().IsLivePosition(block))
            return FALSE;
        // The place among blocks with the same start is stored before the block leaves the list,
        // as it can't be worked out afterwards. The restoring branch hands it to MoveToRank so
        // that such blocks return in their old order.
        w.Set(6, static_cast<LONG>(RankOf(owner->GetBlockList(), block, StartOf)));
        const POSITION trashed = MoveToTail(owner->GetBlockList(), block, m_deletedBlocks);
        if (!trashed)
            return FALSE;
        RepointBlock(block, trashed);
        if (DeselectBlock(block))
            ClearEventSelection();
        Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_DELETED, MPPOS{w.Pos(1), block, nullptr});
        return TRUE;
    }
    if (!m_deletedBlocks.IsLivePosition(block))
        return FALSE;
    CBlock* restoredBlock = m_deletedBlocks.GetAt(block);
    BlockRecord rec = restoredBlock->GetInfo();
    // The link handles come from the record because RepointTrack and RepointBlock keep its words
    // current as nodes move. They are set before the block is listed again.
    rec.linkTrack = w.Pos(3);
    rec.linkBlock = w.Pos(4);
    restoredBlock->SetInfo(rec, FALSE);
    const POSITION restored = MoveToRank(m_deletedBlocks, block, owner->GetBlockList(), StartOf, w.Long(6));
    if (!restored)
        return FALSE;
    RepointBlock(block, restored);
    // Word 5 holds the track's kind belonging to the time when the block was in it. It is written
    // back only when it differs.
    if (owner->GetInfo().kind != w.Long(5)) {
        TrackRecord trackRec = owner->GetInfo();
        trackRec.kind = w.Long(5);
        owner->SetInfo(trackRec, FALSE);
    }
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_INSERTED, {}, MPPOS{w.Pos(1), restored, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::ApplyMoveBlock(CUndoObj& record)
{
    UndoWords& w = record.Words();
    CTrack* back = TrackAt(w.Pos(1));
    CTrack* from = TrackAt(w.Pos(3));
    const POSITION block = w.Pos(4);
    if (!back || !from || !from->GetBlockList().IsLivePosition(block))
        return FALSE;
    CBlock* moved = from->GetBlockList().GetAt(block);
    const LONG currentStart = moved->GetStart();
    BlockRecord rec = moved->GetInfo();
    // The block keeps its length while its start goes to word 6. A block from 960 to 1920 with 0
    // in that word becomes 0 to 960. This has to precede MoveOrdered, which places the block by
    // its new start.
    rec.end = rec.end - rec.start + w.Long(6);
    rec.start = w.Long(6);
    moved->SetInfo(rec, FALSE);
    const POSITION pos = MoveOrdered(from->GetBlockList(), block, back->GetBlockList(), StartOf);
    if (!pos)
        return FALSE;
    RepointBlock(block, pos);
    RepointLinks(w.Pos(3), block, w.Pos(1), pos);
    RekeyBlock(block, w.Pos(1), pos);
    // Word 3 is kept aside because the next lines overwrite it. Afterwards word 1 names the track
    // the block just left, words 3 and 4 where it is now, and word 6 the start it had, which is
    // what the next application needs.
    const POSITION fromTrack = w.Pos(3);
    // The record now describes the way back.
    w.Set(3, w.Pos(1));
    w.Set(1, fromTrack);
    w.Set(2, block);
    w.Set(4, pos);
    w.Set(6, currentStart);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_BLOCK_MOVED, MPPOS{fromTrack, block, nullptr},
           MPPOS{w.Pos(3), pos, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::ApplyUnlink(CUndoObj& record, bool relink)
{
    UndoWords& w = record.Words();
    CBlock* found = BlockAt(w.Pos(1), w.Pos(2));
    if (!found)
        return FALSE;
    BlockRecord rec = found->GetInfo();
    if (relink) {
        // A link holds no events of its own. The records of events added after the unlinking lie
        // later in the step or in later steps, so a backward replay has emptied the block by now;
        // events still here mean the record doesn't fit the song.
        if (!found->GetEventList().IsEmpty())
            return FALSE;
        rec.kind = BlockKind::Link;
        rec.linkTrack = w.Pos(3);
        rec.linkBlock = w.Pos(4);
    } else {
        const CBlock* source = BlockAt(w.Pos(3), w.Pos(4));
        // The words must still lead to a block with events of its own. A link in that place, or a
        // block that is gone, makes the record fail before anything has changed.
        if (!source || source->IsLink())
            return FALSE;
        rec.kind = BlockKind::Ordinary;
        rec.linkTrack = rec.linkBlock = nullptr;
    }
    found->SetInfo(rec, FALSE);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::KindChange, MPPOS{w.Pos(1), w.Pos(2), nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::ApplyBlockEnd(CUndoObj& record)
{
    UndoWords& w = record.Words();
    CBlock* found = BlockAt(w.Pos(1), w.Pos(2));
    if (!found)
        return FALSE;
    const LONG previous = found->GetEnd();
    found->SetEnd(w.Long(6));
    // The end just replaced goes into the record. With a block ending at 1920 and 960 in word 6,
    // the block gets 960 and the word 1920, and the next application reverses that.
    w.Set(6, previous);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::BlockEnd, MPPOS{w.Pos(1), w.Pos(2), nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::TakeOutEvent(POSITION track, POSITION block, OwnedPtrList<CSongEvent>& events, POSITION event,
                                  LONG& rank)
{
    if (!events.IsLivePosition(event))
        return FALSE;
    // The event's content is copied and its rank taken while it is still listed. The notification
    // after the move needs the content, and PutBackEvent needs the rank.
    const SongEventRecord rec = events.GetAt(event)->Record();
    rank = static_cast<LONG>(RankOf(events, event, TimeOf));
    const POSITION trashed = MoveToTail(events, event, m_deletedEvents);
    if (!trashed)
        return FALSE;
    // This updates the handle inside the calling record too, which is why callers don't store the
    // new one themselves. The selection and the listeners know the event by its old handle, so
    // they get that one.
    RepointEvent(event, trashed);
    DeselectEvent(event);
    NotifyEvent(track, rec, MP_CHANGE_DELETED, MPPOS{track, block, event});
    return TRUE;
}

BOOL CVolantrixDoc::PutBackEvent(POSITION track, POSITION block, OwnedPtrList<CSongEvent>& events, POSITION event,
                                  LONG rank, RankCursor<LONG>* cursor)
{
    if (!m_deletedEvents.IsLivePosition(event))
        return FALSE;
    // Time alone can't tell apart events at the same time, so the saved rank decides which place
    // among them the event takes.
    const POSITION restored = MoveToRank(m_deletedEvents, event, events, TimeOf, rank, cursor);
    if (!restored)
        return FALSE;
    RepointEvent(event, restored);
    NotifyEvent(track, events.GetAt(restored)->Record(), MP_CHANGE_INSERTED, {}, MPPOS{track, block, restored});
    return TRUE;
}

BOOL CVolantrixDoc::ApplyEvent(CUndoObj& record, bool remove)
{
    UndoWords& w = record.Words();
    CBlock* found = BlockAt(w.Pos(1), w.Pos(2));
    if (!found || found->IsLink())
        return FALSE;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    if (remove) {
        LONG rank = 0;
        if (!TakeOutEvent(w.Pos(1), w.Pos(2), events, w.Pos(3), rank))
            return FALSE;
        w.Set(6, rank);
        return TRUE;
    }
    return PutBackEvent(w.Pos(1), w.Pos(2), events, w.Pos(3), w.Long(6));
}

// Each event as ApplyEvent takes out or puts back the event of an
// insertion's record, and in the order the records of a step replay: the
// last inserted goes first, the first comes back first.
BOOL CVolantrixDoc::ApplyInsertedEvents(CUndoObj& record, bool remove)
{
    // No handle is written back here: RepointEvent changes the entries of the record's own list
    // while the loops run, and each entry is read only when its turn comes.
    const UndoWords& w = record.Words();
    CBlock* found = BlockAt(w.Pos(1), w.Pos(2));
    if (!found || found->IsLink())
        return FALSE;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    const std::vector<POSITION>& inserted = record.Positions();
    std::vector<LONG>& ranks = record.Ranks();
    if (remove) {
        try {
            // The space for the ranks is made before the first event leaves, so a lack of memory
            // is found while the block is still whole.
            ranks.resize(inserted.size());
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        // Each rank is taken with all later insertions already gone. It is therefore right only if
        // the events return in the opposite order, as the loop below puts them back.
        for (size_t i = inserted.size(); i-- > 0;)
            if (!TakeOutEvent(w.Pos(1), w.Pos(2), events, inserted[i], ranks[i]))
                return FALSE;
        return TRUE;
    }
    // The ranks exist only after a removal has filled them. Without one for every event there is
    // nothing to place the events by.
    if (ranks.size() != inserted.size())
        return FALSE;
    RankCursor<LONG> cursor;
    for (size_t i = 0; i < inserted.size(); ++i)
        if (!PutBackEvent(w.Pos(1), w.Pos(2), events, inserted[i], ranks[i], &cursor))
            return FALSE;
    return TRUE;
}

BOOL CVolantrixDoc::ApplyEventChange(CUndoObj& record, bool reinsert)
{
    UndoWords& w = record.Words();
    CBlock* found = BlockAt(w.Pos(1), w.Pos(2));
    const POSITION event = w.Pos(3);
    if (!found || found->IsLink() || !found->GetEventList().IsLivePosition(event))
        return FALSE;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    CSongEvent* target = events.GetAt(event);
    // The clone is the state to return to, so it is made before the event is touched. If it can't
    // be made, the event stays as it was.
    std::unique_ptr<CSongEvent> current = target->Clone();
    if (!current)
        return FALSE;
    // Noted before the content changes: the record's block goes with it.
    const LONG beforeTime = target->GetTime();
    NoteMasterEventChange(w.Pos(1), target->Record());
    // The rank belongs to the old time and must be read before SetTime below. It goes into word 6
    // for the way back, while the rank already there is used for this move.
    const int rank = RankOf(events, event, TimeOf);
    std::unique_ptr<CSongEvent>& version = record.Version();
    // With a stored version the event takes over its content, time and channel. Without one only
    // the time changes, and it comes from word 4.
    if (version) {
        const SongEventRecord& other = version->Record();
        if (!target->SetData(other, TRUE))
            return FALSE;
        target->SetTime(other.time);
        target->SetChannel(other.channel);
    } else {
        target->SetTime(w.Long(4));
    }
    POSITION pos = event;
    if (reinsert) {
        // The time was changed in place, so the event may stand out of order until this moves it
        // within its own list. RekeyEvent is called as well, because here the event stays in the
        // song under a new handle.
        pos = MoveToRank(events, event, events, TimeOf, w.Long(6));
        if (!pos)
            return FALSE;
        RepointEvent(event, pos);
        RekeyEvent(event, pos);
    }
    // Current and stored versions change places, so the same record serves undo and redo. A record
    // that had no version stays without one and relies on words 4 and 6.
    if (version)
        version = std::move(current);
    w.Set(4, beforeTime);
    w.Set(6, static_cast<LONG>(rank));
    NotifyEvent(w.Pos(1), target->Record(), reinsert ? NotifyEventTime : MP_CHANGE_CONTENT,
                MPPOS{w.Pos(1), w.Pos(2), event}, reinsert ? MPPOS{w.Pos(1), w.Pos(2), pos} : MPPOS{});
    return TRUE;
}

// Records 204 and 205 keep the block end to go back to in w6 (the first
// block's for 205) and, for 205, the second block's place among blocks of
// its start in w5.
BOOL CVolantrixDoc::SwapBlockEnd(POSITION track, POSITION block, UndoWords& w)
{
    CBlock* found = BlockAt(track, block);
    if (!found)
        return FALSE;
    const LONG previous = found->GetEnd();
    found->SetEnd(w.Long(6));
    w.Set(6, previous);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::BlockEnd, MPPOS{track, block, nullptr});
    return TRUE;
}

namespace {

// Moves a listed event to another list, in time order, keeping the record's
// handle current; null when the event is not in `from`.
template <class Repoint>
POSITION MoveListed(OwnedPtrList<CSongEvent>& from, POSITION& event, OwnedPtrList<CSongEvent>& to, Repoint repoint)
{
    if (!from.IsLivePosition(event))
        return nullptr;
    // The old handle is copied first because `event` refers to an entry of the record itself. The
    // repoint call may change that entry, after which the old value could not be read from it.
    const POSITION old = event;
    const POSITION moved = MoveOrdered(from, event, to, TimeOf);
    if (!moved)
        return nullptr;
    repoint(old, moved);
    event = moved;
    return moved;
}

} // namespace

BOOL CVolantrixDoc::ApplyBlockEvents(CUndoObj& record, bool remove)
{
    UndoWords& w = record.Words();
    CBlock* found = BlockAt(w.Pos(1), w.Pos(2));
    if (!found || found->IsLink())
        return FALSE;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    const auto repoint = [this](POSITION from, POSITION to) { RepointEvent(from, to); };
    // Taken by reference, so each entry follows its event into the trash or back and the next
    // replay finds it there.
    for (POSITION& event : record.Positions()) {
        if (remove) {
            if (!events.IsLivePosition(event))
                return FALSE;
            const SongEventRecord rec = events.GetAt(event)->Record();
            const POSITION old = event;
            const POSITION trashed = MoveToTail(events, event, m_deletedEvents);
            if (!trashed)
                return FALSE;
            RepointEvent(old, trashed);
            event = trashed;
            DeselectEvent(old);
            NotifyEvent(w.Pos(1), rec, MP_CHANGE_DELETED, MPPOS{w.Pos(1), w.Pos(2), old});
        } else {
            // No ranks are kept for these events. They return by time alone through MoveOrdered,
            // in the order the record lists them.
            const POSITION restored = MoveListed(m_deletedEvents, event, events, repoint);
            if (!restored)
                return FALSE;
            NotifyEvent(w.Pos(1), events.GetAt(restored)->Record(), MP_CHANGE_INSERTED, {},
                        MPPOS{w.Pos(1), w.Pos(2), restored});
        }
    }
    // The block's end is exchanged last, so word 6 is untouched when one of the events has failed.
    return SwapBlockEnd(w.Pos(1), w.Pos(2), w);
}

BOOL CVolantrixDoc::ShiftBlockEvents(CUndoObj& record, size_t blockIndex, size_t first, LONG amount)
{
    const CUndoObj::ShiftedBlock& shifted = record.ShiftedBlocks()[blockIndex];
    CBlock* found = BlockAt(shifted.track, shifted.block);
    const std::vector<POSITION>& listed = record.Positions();
    const std::vector<bool>& moved = record.Moved();
    // Each block owns a run of the shared Positions list, and Moved carries one flag per entry of
    // that list. The run must lie inside the list and both lists must have the same length before
    // either is indexed.
    if (!found || found->IsLink() || first + shifted.events > listed.size() || moved.size() != listed.size())
        return FALSE;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    const auto before = std::span<const POSITION>(listed).subspan(first, shifted.events);
    // All handles of the run are tested before any event is touched, so a stale one leaves the
    // block's order and times as they were.
    for (POSITION e : before)
        if (!events.IsLivePosition(e))
            return FALSE;
    const auto moves = [&](size_t i) { return moved[first + i]; };
    const auto timeAfter = [&](size_t i) { return events.GetAt(before[i])->GetTime() + (moves(i) ? amount : 0); };
    std::vector<POSITION> order;
    if (amount > 0) {
        // The events that stay and those that move, each in their order,
        // merged by their times after the move.
        order.reserve(before.size());
        size_t stay = 0, move = 0;
        const auto skip = [&](size_t& i, bool moving) {
            while (i < before.size() && moves(i) != moving)
                ++i;
        };
        skip(stay, false);
        skip(move, true);
        while (stay < before.size() || move < before.size()) {
            // At equal times the event that stays goes first. With staying events at 0 and 200 and
            // one moving from 100 by 120, the times compared are 0, 200 and 220, so the moved
            // event ends up last.
            const bool takeStay = move == before.size() || (stay < before.size() && timeAfter(stay) <= timeAfter(move));
            size_t& i = takeStay ? stay : move;
            order.push_back(before[i++]);
            skip(i, !takeStay);
        }
    } else {
        // The record lists the events in their order before the shift. Moving back needs no merge:
        // that order is simply put in place again, including the order of events at the same time.
        order.assign(before.begin(), before.end());
    }
    // Reordering and changing the times happen under one hold of the lock, because between the two
    // the list is not in time order.
    CDocumentLock::Scoped hold(m_lock);
    if (!events.Reorder(order))
        return FALSE;
    // The times change only after the reorder has succeeded, so a refusal leaves both untouched.
    // The merge above also relied on the old times, adding the amount itself.
    for (size_t i = 0; i < before.size(); ++i)
        if (moves(i)) {
            CSongEvent* e = events.GetAt(before[i]);
            e->SetTime(e->GetTime() + amount);
        }
    return TRUE;
}

BOOL CVolantrixDoc::ApplyEventsShift(CUndoObj& record, bool undo)
{
    const LONG amount = record.Words().Long(6);
    const size_t blocks = record.ShiftedBlocks().size();
    std::vector<size_t> firsts(blocks, 0);
    // Each block's run begins where the one before it ends. Blocks with 3, 2 and 4 events start at
    // 0, 3 and 5. The offsets are worked out beforehand because undo visits the blocks from the
    // last to the first.
    for (size_t k = 1; k < blocks; ++k)
        firsts[k] = firsts[k - 1] + record.ShiftedBlocks()[k - 1].events;
    for (size_t n = 0; n < blocks; ++n) {
        // Undone backwards, as the records of a step are.
        const size_t b = undo ? blocks - 1 - n : n;
        const size_t at = firsts[b];
        if (!ShiftBlockEvents(record, b, at, undo ? -amount : amount))
            return FALSE;
        const CUndoObj::ShiftedBlock& shifted = record.ShiftedBlocks()[b];
        const OwnedPtrList<CSongEvent>& events = BlockAt(shifted.track, shifted.block)->GetEventList();
        for (size_t i = 0; i < shifted.events; ++i)
            if (record.Moved()[at + i])
                NoteMasterEventChange(shifted.track, events.GetAt(record.Positions()[at + i])->Record());
        // One notification covers the whole block, with no event handle, instead of one for each
        // event moved.
        Notify(MPNotify::DataChanged, MP_KIND_EVENT, MP_CHANGE_PORT_OR_TIME, {},
               MPPOS{shifted.track, shifted.block, nullptr});
    }
    return TRUE;
}

BOOL CVolantrixDoc::ApplySplitEvents(CUndoObj& record, bool merge)
{
    UndoWords& w = record.Words();
    CBlock* first = BlockAt(w.Pos(1), w.Pos(2));
    CTrack* secondTrack = TrackAt(w.Pos(3));
    if (!first || first->IsLink() || !secondTrack)
        return FALSE;
    const auto repoint = [this](POSITION from, POSITION to) { RepointEvent(from, to); };
    if (merge) {
        CBlock* second = BlockAt(w.Pos(3), w.Pos(4));
        if (!second || second->IsLink())
            return FALSE;
        // Event times count from the start of their block. With blocks starting at 0 and 1920, an
        // event at 100 in the second becomes 2020 in the first. The time is changed before
        // MoveListed, which sorts the event into the target by it.
        const LONG shift = second->GetStart() - first->GetStart();
        for (POSITION& event : record.Positions()) {
            if (!second->GetEventList().IsLivePosition(event))
                return FALSE;
            CSongEvent* moving = second->GetEventList().GetAt(event);
            moving->SetTime(moving->GetTime() + shift);
            const POSITION moved = MoveListed(second->GetEventList(), event, first->GetEventList(), repoint);
            if (!moved)
                return FALSE;
            NotifyEvent(w.Pos(1), first->GetEventList().GetAt(moved)->Record(), MP_CHANGE_INSERTED, {},
                        MPPOS{w.Pos(1), w.Pos(2), moved});
        }
        const POSITION block = w.Pos(4);
        // By now the listed events have moved out, so the block can go to the trash. Its rank
        // among blocks of the same start is saved in word 5 first, while it still has a place in
        // the track.
        w.Set(5, static_cast<LONG>(RankOf(secondTrack->GetBlockList(), block, StartOf)));
        const POSITION trashed = MoveToTail(secondTrack->GetBlockList(), block, m_deletedBlocks);
        if (!trashed)
            return FALSE;
        RepointBlock(block, trashed);
        if (DeselectBlock(block))
            ClearEventSelection();
        Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_DELETED, MPPOS{w.Pos(3), block, nullptr});
        return SwapBlockEnd(w.Pos(1), w.Pos(2), w);
    }
    const POSITION block = w.Pos(4);
    if (!m_deletedBlocks.IsLivePosition(block))
        return FALSE;
    // The second block comes back before its events, since they need its list to move into and its
    // start to work out the shift.
    const POSITION restored = MoveToRank(m_deletedBlocks, block, secondTrack->GetBlockList(), StartOf, w.Long(5));
    if (!restored)
        return FALSE;
    RepointBlock(block, restored);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_INSERTED, {}, MPPOS{w.Pos(3), restored, nullptr});
    CBlock* second = secondTrack->GetBlockList().GetAt(restored);
    const LONG shift = second->GetStart() - first->GetStart();
    for (POSITION& event : record.Positions()) {
        if (!first->GetEventList().IsLivePosition(event))
            return FALSE;
        CSongEvent* moving = first->GetEventList().GetAt(event);
        // An event that lies before the second block's start belongs to the first block and stays
        // there. With a shift of 1920, an event at 2020 moves and becomes 100, while one at 1900
        // is left alone.
        if (moving->GetTime() < shift)
            continue;
        moving->SetTime(moving->GetTime() - shift);
        const POSITION moved = MoveListed(first->GetEventList(), event, second->GetEventList(), repoint);
        if (!moved)
            return FALSE;
        NotifyEvent(w.Pos(3), second->GetEventList().GetAt(moved)->Record(), MP_CHANGE_INSERTED, {},
                    MPPOS{w.Pos(3), restored, moved});
    }
    return SwapBlockEnd(w.Pos(1), w.Pos(2), w);
}

// --- Handle re-pointing ----------------------------------------------------------------

void CVolantrixDoc::RepointTrack(POSITION oldTrack, POSITION newTrack)
{
    if (oldTrack == newTrack)
        return;
    // All steps are walked, those waiting for Redo and the open one included, because any of them
    // may be replayed later and would fail on a handle to a node that no longer exists.
    for (CUndo* step : m_undoSteps)
        for (CUndoObj* record : step->Records()) {
            UndoWords& w = record->Words();
            const LONG type = record->GetType();
            // The type is tested before the word is compared, because the same word means
            // different things in different records: word 3 is a track in a block record and an
            // event in an event record.
            if ((IsTrackRecord(type) || NamesEventsBlock(type) || IsBlockRecord(type)) && w.Pos(1) == oldTrack)
                w.Set(1, newTrack);
            if (IsBlockRecord(type) && w.Pos(3) == oldTrack)
                w.Set(3, newTrack);
            for (CUndoObj::ShiftedBlock& shifted : record->ShiftedBlocks())
                if (shifted.track == oldTrack)
                    shifted.track = newTrack;
        }
}

void CVolantrixDoc::RepointBlock(POSITION oldBlock, POSITION newBlock)
{
    if (oldBlock == newBlock)
        return;
    // Block handles sit in word 2 and, for block records, also in word 4, where a link's source or
    // the other block of a move or split is named. The shifted blocks keep theirs outside the
    // words and are walked separately.
    for (CUndo* step : m_undoSteps)
        for (CUndoObj* record : step->Records()) {
            UndoWords& w = record->Words();
            const LONG type = record->GetType();
            if ((IsBlockRecord(type) || NamesEventsBlock(type)) && w.Pos(2) == oldBlock)
                w.Set(2, newBlock);
            if (IsBlockRecord(type) && w.Pos(4) == oldBlock)
                w.Set(4, newBlock);
            for (CUndoObj::ShiftedBlock& shifted : record->ShiftedBlocks())
                if (shifted.block == oldBlock)
                    shifted.block = newBlock;
        }
}

void CVolantrixDoc::RepointEvent(POSITION oldEvent, POSITION newEvent)
{
    if (oldEvent == newEvent)
        return;
    for (CUndo* step : m_undoSteps)
        step->RepointEvent(oldEvent, newEvent);
}
