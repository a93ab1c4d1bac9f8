// The document's edit layer: reading blocks and events by position, and the
// changes that leave undo records, keep link blocks, block ends, the
// selection and the tempo, meter and key lists consistent and notify the
// views.

#include "song/DocListMove.h"
#include "song/DocNotify.h"
#include "song/KeySig.h"
#include "song/Meter.h"
#include "song/Tempo.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {
// Used by InsertBlock; InsertEventAbsolute posts the same value as a literal, so the two must be
// changed together.
constexpr DWORD NotifyInsertedNew = 0x80020000; // inserted, from the edit layer

// The edit flag of a tempo, meter or key event; 0 for other events.
DWORD MasterEventFlag(const SongEventRecord& rec)
{
    if (IsTempoEvent(rec))
        return EditFlag::Tempo;
    if (IsMeterEvent(rec))
        return EditFlag::Meter;
    if (IsKeyEvent(rec))
        return EditFlag::Key;
    return 0;
}

// A flag of 0, meaning the event is no tempo, meter or key event or does not lie on the master
// track, falls to the default and gives the plain data change id.
const GUID& MasterEventId(DWORD flag)
{
    switch (flag) {
    case EditFlag::Tempo:
        return MPNotify::TempoChanged;
    case EditFlag::Meter:
        return MPNotify::MeterChanged;
    case EditFlag::Key:
        return MPNotify::KeyChanged;
    default:
        return MPNotify::DataChanged;
    }
}

// BlockStart and EventTime are handed to RankOf and MoveOrdered as the sort key, so a block or
// event must carry its new time before it is moved into place.
LONG BlockStart(const CBlock& b) { return b.GetStart(); }
LONG EventTime(const CSongEvent& e) { return e.GetTime(); }

// Key events are left out on purpose of the check: the edit layer lets a key change at tick 0 be
// removed, but holds back the removal of a tempo or meter there.
bool IsTickZeroGuarded(const SongEventRecord& rec) { return IsTempoEvent(rec) || IsMeterEvent(rec); }

// The result is in the same terms as rec.time. For an event stored in a block that is relative to
// the block's start: time 960 with length 480 gives 1440.
LONG EventEndTime(const SongEventRecord& rec) { return rec.time + GetEventLength(rec); }
} // namespace

// --- Positions -------------------------------------------------------------------

CTrack* CVolantrixDoc::TrackAt(POSITION track) const
{
    // The position is tested against the list before GetAt uses it, so a position that has left
    // the list gives nullptr and callers need only test the result.
    return m_tracks.IsLivePosition(track) ? m_tracks.GetAt(track) : nullptr;
}

CBlock* CVolantrixDoc::BlockAt(POSITION track, POSITION block) const
{
    return m_blockLookup.Find(m_tracks, track, block);
}

// A link block stands for the events of another block, so the event readers go through here. One
// step is enough, because InsertBlock accepts a link only to an ordinary block. A link whose
// source is no longer found gives nullptr, and its readers then report failure, 0 or a null
// position.
CBlock* CVolantrixDoc::SourceBlockAt(POSITION track, POSITION block) const
{
    CBlock* found = BlockAt(track, block);
    if (found && found->IsLink())
        found = BlockAt(found->GetInfo().linkTrack, found->GetInfo().linkBlock);
    return found;
}

BOOL CVolantrixDoc::IsBlockPosition(POSITION track, POSITION block) const { return BlockAt(track, block) != nullptr; }

BOOL CVolantrixDoc::IsEventPosition(POSITION track, POSITION block, POSITION event) const
{
    // The event position of a link belongs to the source block's list, so that is the list it is
    // tested against.
    const CBlock* source = SourceBlockAt(track, block);
    return source && source->GetEventList().IsLivePosition(event);
}

// --- Reading ----------------------------------------------------------------------

BOOL CVolantrixDoc::GetBlock(POSITION track, POSITION block, CBlock*& out) const
{
    // On failure the caller's pointer stays as it was, so the return value must be tested before
    // out is used.
    CBlock* found = BlockAt(track, block);
    if (!found)
        return FALSE;
    out = found;
    return TRUE;
}

int CVolantrixDoc::GetBlockCount(POSITION track) const
{
    const CTrack* owner = TrackAt(track);
    return owner ? owner->GetBlockList().GetCount() : 0;
}

BOOL CVolantrixDoc::GetBlockIndex(POSITION track, POSITION block, int& index) const
{
    const CTrack* owner = TrackAt(track);
    // A null block is turned into -1 before the list is searched, and index is written only when
    // the block was found.
    const int i = owner && block ? owner->GetBlockList().IndexOf(block) : -1;
    if (i < 0)
        return FALSE;
    index = i;
    return TRUE;
}

POSITION CVolantrixDoc::GetBlockAt(POSITION track, int index) const
{
    const CTrack* owner = TrackAt(track);
    // Negative indexes are turned away here, before FindIndex is called.
    return owner && index >= 0 ? owner->GetBlockList().FindIndex(index) : nullptr;
}

POSITION CVolantrixDoc::GetFirstBlockPos(POSITION track) const
{
    const CTrack* owner = TrackAt(track);
    return owner ? owner->GetBlockList().GetHeadPosition() : nullptr;
}

POSITION CVolantrixDoc::GetLastBlockPos(POSITION track) const
{
    const CTrack* owner = TrackAt(track);
    return owner ? owner->GetBlockList().GetTailPosition() : nullptr;
}

BOOL CVolantrixDoc::GetBlockInfo(POSITION track, POSITION block, BlockRecord& out) const
{
    const CBlock* found = BlockAt(track, block);
    if (!found)
        return FALSE;
    out = found->GetInfo();
    return TRUE;
}

BOOL CVolantrixDoc::GetNextBlockInfo(POSITION track, POSITION& block, BlockRecord& out) const
{
    // The record is read before the position moves on. On failure block stays where it was; after
    // the last block it becomes null, so a loop can run until the position is null.
    if (!GetBlockInfo(track, block, out))
        return FALSE;
    block = OwnedPtrList<CBlock>::Next(block);
    return TRUE;
}

POSITION CVolantrixDoc::GetFirstEventPos(POSITION track, POSITION block) const
{
    const CBlock* source = SourceBlockAt(track, block);
    // For a link this is a position in the source's list. It can be passed back to the event
    // readers with the link's own track and block, since they resolve the link again.
    return source ? source->GetEventList().GetHeadPosition() : nullptr;
}

POSITION CVolantrixDoc::GetLastEventPos(POSITION track, POSITION block) const
{
    const CBlock* source = SourceBlockAt(track, block);
    return source ? source->GetEventList().GetTailPosition() : nullptr;
}

int CVolantrixDoc::GetEventCount(POSITION track, POSITION block) const
{
    const CBlock* source = SourceBlockAt(track, block);
    return source ? source->GetEventList().GetCount() : 0;
}

BOOL CVolantrixDoc::GetEventIndex(POSITION track, POSITION block, POSITION event, int& index) const
{
    const CBlock* source = SourceBlockAt(track, block);
    const int i = source && event ? source->GetEventList().IndexOf(event) : -1;
    if (i < 0)
        return FALSE;
    index = i;
    return TRUE;
}

POSITION CVolantrixDoc::GetEventAt(POSITION track, POSITION block, int index) const
{
    const CBlock* source = SourceBlockAt(track, block);
    return source ? source->GetEventList().FindIndex(index) : nullptr;
}

BOOL CVolantrixDoc::GetEvent(POSITION track, POSITION block, POSITION event, SongEventRecord& out, BOOL absolute) const
{
    const CBlock* owner = BlockAt(track, block);
    // Both blocks are needed: the source supplies the event, the block asked for supplies the
    // start.
    const CBlock* source = SourceBlockAt(track, block);
    if (!owner || !source || !source->GetEventList().IsLivePosition(event))
        return FALSE;
    out = source->GetEventList().GetAt(event)->Record();
    // Stored times count from the block's start. The start added is that of the block asked for,
    // not of a link's source: an event at 480 read through a link that starts at 1920 gives 2400,
    // even if the source starts at 0.
    if (absolute)
        out.time += owner->GetStart();
    return TRUE;
}

BOOL CVolantrixDoc::GetNextEvent(POSITION track, POSITION block, POSITION& event, SongEventRecord& out,
                                 BOOL absolute) const
{
    return StepEvent(track, block, event, out, absolute, true);
}

BOOL CVolantrixDoc::GetPrevEvent(POSITION track, POSITION block, POSITION& event, SongEventRecord& out,
                                 BOOL absolute) const
{
    return StepEvent(track, block, event, out, absolute, false);
}

BOOL CVolantrixDoc::StepEvent(POSITION track, POSITION block, POSITION& event, SongEventRecord& out, BOOL absolute,
                              bool forward) const
{
    // GetEvent also proves that the position is live before Next or Prev uses it. If it fails,
    // event is not moved.
    if (!GetEvent(track, block, event, out, absolute))
        return FALSE;
    event = forward ? OwnedPtrList<CSongEvent>::Next(event) : OwnedPtrList<CSongEvent>::Prev(event);
    return TRUE;
}

BOOL CVolantrixDoc::IsLinked(POSITION track, POSITION block) const
{
    // A null pair is answered without a search; otherwise the blocks of the tracks are walked
    // until the first match, so the cost grows with the size of the song.
    if (!track || !block)
        return FALSE;
    for (const CTrack* t : m_tracks)
        for (const CBlock* b : t->GetBlockList())
            if (b->IsLink() && b->GetInfo().linkTrack == track && b->GetInfo().linkBlock == block)
                return TRUE;
    return FALSE;
}

// --- Notifications and records -----------------------------------------------------

void CVolantrixDoc::Notify(const GUID& id, DWORD kind, DWORD flags, MPPOS before, MPPOS after, LONG tick)
{
    SongChangeHint hint;
    hint.id = id;
    // The tick is widened with its sign and then split into a low and a high word: 1920 becomes
    // 1920 and 0, while -1 becomes 0xFFFFFFFF in both. A reader must join the two words again to
    // get a negative tick right.
    const auto wide = static_cast<uint64_t>(static_cast<int64_t>(tick));
    hint.reserved[0] = static_cast<uint32_t>(wide);
    hint.reserved[1] = static_cast<uint32_t>(wide >> 32);
    hint.flags = flags;
    hint.kind = kind;
    hint.before = before;
    hint.after = after;
    PostChangeHint(hint);
}

void CVolantrixDoc::NoteMasterEventChange(POSITION track, const SongEventRecord& rec)
{
    // The same tempo, meter or key event on another track sets no flag, because only the master
    // track's events count for the lists.
    if (IsMasterTrack(track))
        m_editFlags |= MasterEventFlag(rec);
}

void CVolantrixDoc::NotifyEvent(POSITION track, const SongEventRecord& rec, DWORD flags, MPPOS before, MPPOS after)
{
    // Off the master track the flag is 0, which makes the notification a plain data change with
    // tick 0. On it, the flag picks the id, is gathered in m_editFlags and brings the event's time
    // along as the tick.
    const DWORD masterFlag = IsMasterTrack(track) ? MasterEventFlag(rec) : 0;
    m_editFlags |= masterFlag;
    Notify(MasterEventId(masterFlag), MP_KIND_EVENT, flags, before, after, masterFlag ? rec.time : 0);
}

BOOL CVolantrixDoc::Record(LONG type, POSITION w1, POSITION w2, POSITION w3, POSITION w4, LONG w5, LONG w6,
                           std::unique_ptr<CSongEvent> version)
{
    // Words 1 to 4 take positions and 5 and 6 take numbers; their meaning depends on the record
    // type, so a new caller must fill them as the existing records of that type do. Ownership of
    // version passes on with the record.
    UndoWords words;
    words.Set(1, w1);
    words.Set(2, w2);
    words.Set(3, w3);
    words.Set(4, w4);
    words.Set(5, w5);
    words.Set(6, w6);
    return AddUndoRecord(type, words, std::move(version));
}

// --- Blocks -------------------------------------------------------------------------

std::unique_ptr<CBlock> CVolantrixDoc::NewDocBlock()
{
    // Running out of memory becomes a null result, so InsertBlock and CopyBlock can give up with
    // their ordinary failure return. Other exceptions pass through.
    try {
        return std::make_unique<CBlock>(this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BOOL CVolantrixDoc::GiveEmptyTrackKind(POSITION track, LONG kind)
{
    CTrack* owner = TrackAt(track);
    // A track that already holds a block keeps its kind; the call then fails, and the callers take
    // that as a refusal of the whole insert or copy.
    if (!owner || !owner->GetBlockList().IsEmpty())
        return FALSE;
    TrackRecord rec = owner->GetInfo();
    rec.kind = kind;
    owner->SetInfo(rec, FALSE);
    Notify(MPNotify::DataChanged, MP_KIND_TRACK, MP_CHANGE_TYPE, MPPOS{track, nullptr, nullptr});
    return TRUE;
}

void CVolantrixDoc::EnsureBlockName(CBlock& block)
{
    if (!block.GetInfo().name.empty())
        return;
    BlockRecord rec = block.GetInfo();
    // The counter moves on only when a name is really given, so blocks that bring their own name
    // use up no number.
    rec.name = "Block" + std::to_string(m_blockNameCounter++);
    block.SetInfo(rec, FALSE);
}

POSITION CVolantrixDoc::InsertBlock(POSITION track, const BlockRecord& rec, BOOL withColour, DWORD flags)
{
    CTrack* owner = TrackAt(track);
    // Edits need m_editDepth above zero, as they add undo records. The master track takes no
    // further blocks through this path.
    if (m_editDepth == 0 || !owner || IsMasterTrack(track))
        return nullptr;
    // A link must point at an existing ordinary block. This keeps links one level deep, which
    // SourceBlockAt and UnlinkBlock rely on.
    if (rec.kind == BlockKind::Link) {
        const CBlock* source = BlockAt(rec.linkTrack, rec.linkBlock);
        if (!source || source->GetInfo().kind != BlockKind::Ordinary)
            return nullptr;
    } else if (rec.kind != BlockKind::Ordinary) {
        return nullptr;
    }
    const LONG trackKind = owner->GetInfo().kind;
    // A track of some other kind is turned into a Midi track first, which works only while it is
    // empty; if it already has blocks, the insert is refused.
    if (trackKind != TrackKind::Midi && trackKind != TrackKind::Other) {
        if (!GiveEmptyTrackKind(track, TrackKind::Midi))
            return nullptr;
    }
    std::unique_ptr<CBlock> block = NewDocBlock();
    if (!block)
        return nullptr;
    block->SetInfo(rec, withColour);
    // An ordinary block must not carry link positions left over in the caller's record. SetBlock
    // compares them, so stale ones would make a later change with null positions fail.
    if (!block->IsLink()) {
        BlockRecord plain = block->GetInfo();
        plain.linkTrack = plain.linkBlock = nullptr;
        block->SetInfo(plain, withColour);
    }
    // The address is taken now because the owning pointer is handed to the track in the next step.
    CBlock* added = block.get();
    POSITION pos = owner->InsertBlock(block);
    if (!pos)
        return nullptr;
    // The name is given before the record is written and the views are told, so both find the
    // finished block.
    EnsureBlockName(*added);
    const BlockRecord& info = added->GetInfo();
    if (!Record(UndoType::InsertBlock, track, pos, info.linkTrack, info.linkBlock, owner->GetInfo().kind,
                RankOf(owner->GetBlockList(), pos, BlockStart)))
        return nullptr;
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, NotifyInsertedNew, {}, MPPOS{track, pos, nullptr});
    if (flags & InsertSelects)
        SelectBlock(track, pos);
    return pos;
}

BOOL CVolantrixDoc::TrashBlock(POSITION track, POSITION block, POSITION linkTrack, POSITION linkBlock)
{
    CTrack* owner = TrackAt(track);
    if (!owner)
        return FALSE;
    // The rank has to be taken before the move, while the block is still in the track's list. It
    // goes into the undo record so that the block's place in the list is known.
    const int rank = RankOf(owner->GetBlockList(), block, BlockStart);
    const POSITION trashed = MoveToTail(owner->GetBlockList(), block, m_deletedBlocks);
    if (!trashed)
        return FALSE;
    // The record is written with the old position, and only then is the change from old to trash
    // position passed to RepointBlock. Keep this order, since block no longer names an entry of
    // the track's list after the move.
    if (!Record(UndoType::DeleteBlock, track, block, linkTrack, linkBlock, owner->GetInfo().kind, rank))
        return FALSE;
    RepointBlock(block, trashed);
    // The event selection is dropped only if the block was itself deselected by this, so deleting
    // an unselected block leaves it alone.
    if (DeselectBlock(block))
        ClearEventSelection();
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_DELETED, MPPOS{track, block, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::DeleteBlock(POSITION track, POSITION block)
{
    const CBlock* found = BlockAt(track, block);
    if (m_editDepth == 0 || !found || IsMasterTrack(track))
        return FALSE;
    // Links go first, while their source is still in place, and leave their own records ahead of
    // the source's. Deleting a link skips this and leaves its source untouched.
    if (!found->IsLink()) {
        if (IsLinked(track, block))
            m_editFlags |= EditFlag::LinkedBlockDeleted;
        if (!DeleteLinksTo(track, block, FALSE))
            return FALSE;
    }
    return TrashBlock(track, block, found->GetInfo().linkTrack, found->GetInfo().linkBlock);
}

BOOL CVolantrixDoc::DeleteLinksTo(POSITION track, POSITION block, BOOL skipOwnTrack)
{
    // Gathered first: trashing changes the lists being walked.
    std::vector<std::pair<POSITION, POSITION>> links;
    for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t)) {
        // With skipOwnTrack set, links on the source's own track are left in place; DeleteBlock
        // passes FALSE and so takes those as well.
        if (skipOwnTrack && t == track)
            continue;
        const OwnedPtrList<CBlock>& blocks = m_tracks.GetAt(t)->GetBlockList();
        for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b)) {
            const BlockRecord& rec = blocks.GetAt(b)->GetInfo();
            if (rec.kind == BlockKind::Link && rec.linkTrack == track && rec.linkBlock == block)
                links.emplace_back(t, b);
        }
    }
    // A failure stops the walk, and links trashed before it stay in the trash with their records.
    for (const auto& [t, b] : links)
        if (!TrashBlock(t, b, track, block))
            return FALSE;
    return TRUE;
}

void CVolantrixDoc::RepointLinks(POSITION oldTrack, POSITION oldBlock, POSITION newTrack, POSITION newBlock)
{
    for (CTrack* t : m_tracks)
        for (CBlock* b : t->GetBlockList()) {
            // Worked on as a copy and written back through SetInfo, because GetInfo gives no way
            // to change the block directly. No undo record is made here; MoveBlock, which calls
            // this, records the move itself.
            BlockRecord rec = b->GetInfo();
            if (rec.kind == BlockKind::Link && rec.linkTrack == oldTrack && rec.linkBlock == oldBlock) {
                rec.linkTrack = newTrack;
                rec.linkBlock = newBlock;
                b->SetInfo(rec, FALSE);
            }
        }
}

// Changes only the track half of the links, for the case where a track's position changes while
// its blocks keep theirs.
void CVolantrixDoc::RepointLinkTrack(POSITION oldTrack, POSITION newTrack)
{
    for (CTrack* t : m_tracks)
        for (CBlock* b : t->GetBlockList()) {
            BlockRecord rec = b->GetInfo();
            if (rec.kind == BlockKind::Link && rec.linkTrack == oldTrack) {
                rec.linkTrack = newTrack;
                b->SetInfo(rec, FALSE);
            }
        }
}

POSITION CVolantrixDoc::MoveBlock(POSITION srcTrack, POSITION block, POSITION dstTrack, LONG start)
{
    CTrack* source = TrackAt(srcTrack);
    CTrack* target = TrackAt(dstTrack);
    CBlock* moved = BlockAt(srcTrack, block);
    if (m_editDepth == 0 || !source || !target || !moved || IsMasterTrack(srcTrack) || IsMasterTrack(dstTrack))
        return nullptr;
    // Negative starts are pulled to tick 0, and the end below is worked out from the corrected
    // start.
    start = std::max<LONG>(start, 0);
    const LONG oldStart = moved->GetStart();
    BlockRecord rec = moved->GetInfo();
    // The length is kept: a block from 960 to 2880 moved to 1920 ends at 3840. The end must be
    // computed before rec.start is overwritten.
    rec.end = rec.end - rec.start + start;
    rec.start = start;
    // The new start is stored before MoveOrdered runs, because the list is ordered by it. Moving
    // first would place the block by its old start.
    moved->SetInfo(rec, FALSE);
    const POSITION pos = MoveOrdered(source->GetBlockList(), block, target->GetBlockList(),
                                     [](const CBlock& b) { return b.GetStart(); });
    if (!pos) {
        // Takes the move back when the list refused it: 3840 - 1920 + 960 gives 2880 again.
        rec.end = rec.end - start + oldStart;
        rec.start = oldStart;
        moved->SetInfo(rec, FALSE);
        return nullptr;
    }
    if (!Record(UndoType::MoveBlock, srcTrack, block, dstTrack, pos, target->GetInfo().kind, oldStart))
        return nullptr;
    // The block has a new position now, even when it stays on its track. What still holds the old
    // one, including the links to this block, has to be brought over before anything looks the
    // block up at pos.
    RepointBlock(block, pos);
    RepointLinks(srcTrack, block, dstTrack, pos);
    RekeyBlock(block, dstTrack, pos);
    // A named item's length is in reference time, so at another place in the tempo map the same
    // item can take a different number of ticks.
    FitBlockToNamedItem(dstTrack, pos);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_BLOCK_MOVED, MPPOS{srcTrack, block, nullptr},
           MPPOS{dstTrack, pos, nullptr});
    return pos;
}

POSITION CVolantrixDoc::SetBlock(POSITION track, POSITION block, const BlockRecord& rec, BOOL withColour)
{
    CBlock* found = BlockAt(track, block);
    if (m_editDepth == 0 || !found || IsMasterTrack(track))
        return nullptr;
    // A copy, not a reference, as the steps below change the block while rec is still being
    // compared with its former state.
    const BlockRecord cur = found->GetInfo();
    DWORD flags = 0;
    const bool unlink = rec.kind != cur.kind;
    if (unlink) {
        // The one change of kind accepted is from link to ordinary. Aiming a link at another
        // source is refused below; delete it and insert a new one instead.
        if (!(cur.kind == BlockKind::Link && rec.kind == BlockKind::Ordinary))
            return nullptr;
        flags |= 0x10001;
    } else if (rec.linkTrack != cur.linkTrack || rec.linkBlock != cur.linkBlock) {
        return nullptr;
    }
    if (rec.start != cur.start)
        flags |= 0x10010;
    if (rec.end != cur.end)
        flags |= 0x10020;
    if (rec.flag != cur.flag)
        flags |= 0x12000;
    if (rec.name != cur.name)
        flags |= 0x10200;
    if (withColour && rec.colour != cur.colour)
        flags |= 0x10002;

    POSITION pos = block;
    // Moving comes first because it can give the block a new position, which the later steps and
    // the return value use. Each finished step clears its bit, since the method it called has
    // already notified the views.
    if (flags & 0x10) {
        pos = MoveBlock(track, pos, track, rec.start);
        if (!pos)
            return nullptr;
        flags &= ~DWORD(0x10);
    }
    // The block must stop being a link before its end is set, because SetBlockEnd refuses links.
    if (flags & 0x1) {
        if (!UnlinkBlock(track, pos))
            return nullptr;
        flags &= ~DWORD(0x1);
    }
    if (flags & 0x20) {
        if (!SetBlockEnd(track, pos, rec.end))
            return nullptr;
        flags &= ~DWORD(0x20);
    }
    // Name, flag and colour are kept without an undo record.
    if (flags & ~DWORD(MP_CHANGE_ATTRIBUTES)) {
        CBlock* current = BlockAt(track, pos);
        // Read afresh: the steps above may have changed start, end and kind, and writing back the
        // copy made at the top would undo them.
        BlockRecord stored = current->GetInfo();
        stored.flag = rec.flag;
        // A name changed to an empty one is stored as the Untitled string, so clearing a name does
        // not leave the block nameless.
        if (flags & MP_CHANGE_NAME)
            stored.name = rec.name.empty() ? LoadDocString(DocString::Untitled) : rec.name;
        if (flags & (MP_CHANGE_NAME | MP_CHANGE_DATA))
            m_lastingChanges = TRUE;
        stored.colour = withColour ? rec.colour : stored.colour;
        current->SetInfo(stored, TRUE);
        Notify(MPNotify::DataChanged, MP_KIND_BLOCK, flags, MPPOS{track, pos, nullptr});
    }
    return pos;
}

BOOL CVolantrixDoc::SetBlockEnd(POSITION track, POSITION block, LONG end)
{
    CBlock* found = BlockAt(track, block);
    // A link's end cannot be set directly; it follows its source through UpdateLinkEnds.
    if (m_editDepth == 0 || !found || found->IsLink())
        return FALSE;
    const BlockRecord& info = found->GetInfo();
    // The record takes the old end, so it has to be made before SetEnd.
    if (!Record(UndoType::BlockEnd, track, block, info.linkTrack, info.linkBlock, 0, info.end))
        return FALSE;
    const LONG lastEnd = found->GetEndTime();
    // The block may not end before its last event does. GetEndTime counts from the block's start:
    // with start 960 and a last end of 1000, a requested end of 1500 becomes 1960.
    if (end - found->GetStart() < lastEnd)
        end = found->GetStart() + lastEnd;
    found->SetEnd(end);
    // Links are given the length, not the end, because they start at ticks of their own.
    UpdateLinkEnds(track, block, end - found->GetStart());
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::BlockEnd, MPPOS{track, block, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::UpdateLinkEnds(POSITION track, POSITION block, LONG length)
{
    for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t)) {
        CTrack* owner = m_tracks.GetAt(t);
        const OwnedPtrList<CBlock>& blocks = owner->GetBlockList();
        for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b)) {
            CBlock* link = blocks.GetAt(b);
            const BlockRecord& rec = link->GetInfo();
            if (rec.kind != BlockKind::Link || rec.linkTrack != track || rec.linkBlock != block)
                continue;
            if (!Record(UndoType::BlockEnd, t, b, track, block, owner->GetInfo().kind, rec.end))
                return FALSE;
            // The new end is counted from the link's own start: a length of 1000 puts the end of a
            // link at 3840 to 4840, or later if its GetEndTime is greater. The old end was
            // recorded just before.
            link->SetEnd(rec.start + std::max(length, link->GetEndTime()));
        }
    }
    return TRUE;
}

void CVolantrixDoc::EnsureBlockEnd(POSITION track, POSITION block, const SongEventRecord& rec)
{
    CBlock* found = BlockAt(track, block);
    if (!found)
        return;
    // rec.time is relative to the block. In a block from 1920 to 3840 an event at 1800 with length
    // 240 ends at 3960, so the block grows to 3960; an event that ends inside changes nothing.
    // This method does not shorten a block.
    const LONG end = found->GetStart() + EventEndTime(rec);
    if (end <= found->GetEnd())
        return;
    // Recorded, so that undo gives the block its old end back.
    if (m_editDepth > 0)
        Record(UndoType::BlockEnd, track, block, found->GetInfo().linkTrack, found->GetInfo().linkBlock, 0,
               found->GetEnd());
    found->SetEnd(end);
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::BlockEnd, MPPOS{track, block, nullptr});
    UpdateLinkEnds(track, block, end - found->GetStart());
}

BOOL CVolantrixDoc::UnlinkBlock(POSITION track, POSITION block)
{
    CBlock* found = BlockAt(track, block);
    if (m_editDepth == 0 || !found || !found->IsLink())
        return FALSE;
    // Copied, because SetInfo below clears the link positions that the undo record still needs.
    const BlockRecord old = found->GetInfo();
    const CBlock* source = BlockAt(old.linkTrack, old.linkBlock);
    if (!source || source->IsLink())
        return FALSE;
    BlockRecord rec = old;
    rec.kind = BlockKind::Ordinary;
    rec.linkTrack = rec.linkBlock = nullptr;
    // The kind must change before the events are copied, as EventBlockForEdit refuses to insert
    // into a link.
    found->SetInfo(rec, TRUE);
    if (!Record(UndoType::UnlinkBlock, track, block, old.linkTrack, old.linkBlock, 0, 0))
        return FALSE;
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::KindChange, MPPOS{track, block, nullptr});
    CDocumentLock::Scoped hold(m_lock);
    // Event times are relative to the block, so they are taken over without a shift although the
    // two blocks may start at different ticks. Each copy goes through InsertEvent and leaves its
    // own undo record.
    for (const CSongEvent* event : source->GetEventList())
        if (!InsertEvent(track, block, event->Record(), FALSE, 0))
            return FALSE;
    return TRUE;
}

POSITION CVolantrixDoc::CopyBlock(POSITION srcTrack, POSITION block, POSITION dstTrack, LONG start)
{
    const CTrack* source = TrackAt(srcTrack);
    CTrack* target = TrackAt(dstTrack);
    const CBlock* original = BlockAt(srcTrack, block);
    if (m_editDepth == 0 || !source || !target || !original || IsMasterTrack(srcTrack) || IsMasterTrack(dstTrack))
        return nullptr;
    start = std::max<LONG>(start, 0);
    // Both tracks must be of one kind. An empty target takes on the source's kind; a target of
    // another kind that already has blocks refuses the copy.
    if (source->GetInfo().kind != target->GetInfo().kind && !GiveEmptyTrackKind(dstTrack, source->GetInfo().kind))
        return nullptr;
    std::unique_ptr<CBlock> copy = NewDocBlock();
    if (!copy)
        return nullptr;
    BlockRecord rec = original->GetInfo();
    // Emptied so that EnsureBlockName gives the copy a name of its own.
    rec.name.clear();
    rec.end = rec.end - rec.start + start;
    rec.start = start;
    copy->SetInfo(rec, TRUE);
    EnsureBlockName(*copy);
    // A copied link stays a link to the same source and needs no events. For an ordinary block
    // they are put in before the block joins the track, so one InsertBlock record covers the block
    // and its contents.
    if (!original->IsLink()) {
        for (const CSongEvent* event : original->GetEventList()) {
            std::unique_ptr<CSongEvent> e;
            if (!copy->NewEvent(e) || !e->SetData(event->Record(), FALSE) || !copy->InsertEvent(e))
                return nullptr;
        }
    }
    // Read now, because the owning pointer is handed over in the next call.
    const POSITION linkTrack = copy->GetInfo().linkTrack;
    const POSITION linkBlock = copy->GetInfo().linkBlock;
    const POSITION pos = target->InsertBlock(copy);
    if (!pos || !Record(UndoType::InsertBlock, dstTrack, pos, linkTrack, linkBlock, target->GetInfo().kind,
                        RankOf(target->GetBlockList(), pos, BlockStart)))
        return nullptr;
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_BLOCK_COPIED, MPPOS{srcTrack, block, nullptr},
           MPPOS{dstTrack, pos, nullptr});
    FitBlockToNamedItem(dstTrack, pos);
    return pos;
}

BOOL CVolantrixDoc::MergeBlockInto(POSITION srcTrack, POSITION srcBlock, POSITION dstTrack, POSITION dstBlock,
                                   LONG tick)
{
    const CTrack* sourceTrack = TrackAt(srcTrack);
    const CTrack* targetTrack = TrackAt(dstTrack);
    const CBlock* source = BlockAt(srcTrack, srcBlock);
    CBlock* target = BlockAt(dstTrack, dstBlock);
    if (m_editDepth == 0 || !source || !target)
        return FALSE;
    // The source must differ from the target, as the loop below would otherwise insert into the
    // list it is walking. Starting at or after the target's start keeps the shift from being
    // negative. A refusal is also left in m_editFlags, apart from the FALSE that other failures
    // give too.
    const bool allowed = sourceTrack->GetInfo().kind == targetTrack->GetInfo().kind &&
                         sourceTrack->GetInfo().kind != TrackKind::Other && !source->IsLink() && !target->IsLink() &&
                         source != target && tick >= target->GetStart();
    if (!allowed) {
        m_editFlags |= EditFlag::MergeRefused;
        return FALSE;
    }
    CDocumentLock::Scoped hold(m_lock);
    // The source's start is laid on tick and the source block itself stays as it is. A source from
    // 1920 to 3840 merged at 4800 reaches to 6720, and the target is lengthened first if it ends
    // earlier.
    const LONG placedEnd = source->GetEnd() + tick - source->GetStart();
    if (placedEnd > target->GetEnd() && !SetBlockEnd(dstTrack, dstBlock, placedEnd))
        return FALSE;
    // From source-relative to target-relative time: with tick 4800 and a target that starts at
    // 3840 the shift is 960, so an event at 480 lands at 1440.
    const LONG shift = tick - target->GetStart();
    for (const CSongEvent* event : source->GetEventList()) {
        SongEventRecord rec = event->Record();
        rec.time = std::max<LONG>(rec.time + shift, 0);
        if (!InsertEvent(dstTrack, dstBlock, rec, FALSE, 0))
            return FALSE;
    }
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, MP_CHANGE_CONTENT, MPPOS{dstTrack, dstBlock, nullptr});
    return TRUE;
}

BOOL CVolantrixDoc::SplitBlock(POSITION track, POSITION block, LONG tick)
{
    CBlock* old = BlockAt(track, block);
    // The split must lie after the block's start, or the old block would be left without length.
    // Links are refused because their events belong to the source.
    if (m_editDepth == 0 || !old || IsMasterTrack(track) || old->IsLink() || old->GetStart() >= tick)
        return FALSE;
    BlockRecord rec = old->GetInfo();
    // The new block takes the old one's end and other fields, but an empty name makes InsertBlock
    // give it a fresh one.
    rec.name.clear();
    rec.start = tick;
    const POSITION added = InsertBlock(track, rec, FALSE, 0);
    if (!added)
        return FALSE;

    CDocumentLock::Scoped hold(m_lock);
    // The split point relative to the old block. With a start of 960 and a split at 2400, d is
    // 1440, and an event stored at 1500 moves to 60 in the new block.
    const LONG d = tick - old->GetStart();
    // The events from the split on, gathered from the last backwards and
    // moved in list order, so that events of one tick keep their order.
    std::vector<POSITION> moving;
    OwnedPtrList<CSongEvent>& events = old->GetEventList();
    // The walk from the tail may stop at the first earlier event because the list is in time
    // order. Positions are gathered first, since DeleteEvent takes entries out of the list.
    for (POSITION e = events.GetTailPosition(); e && events.GetAt(e)->GetTime() >= d; e = events.Prev(e))
        moving.push_back(e);
    for (auto it = moving.rbegin(); it != moving.rend(); ++it) {
        SongEventRecord moved = events.GetAt(*it)->Record();
        if (!DeleteEvent(track, block, *it, TRUE))
            return FALSE;
        // The deleted event lives on in the trash, so its block stays valid.
        moved.time -= d;
        if (!InsertEvent(track, added, moved, TRUE, 0))
            return FALSE;
    }

    const LONGLONG splitRef = TickToRefTime(tick);
    // What is left starts before the split but may reach past it. SetEvent is called with the time
    // unchanged here, so the events keep their positions and the walk can go on.
    for (POSITION e = events.GetHeadPosition(); e; e = events.Next(e)) {
        const CSongEvent* event = events.GetAt(e);
        const SongEventRecord& cur = event->Record();
        if (cur.type == EventType::Note && cur.time + cur.length > d) {
            SongEventRecord cut = cur;
            // With d at 1440, a note at 1200 of length 480 would end at 1680 and is cut to 240.
            // The rest of the note is not carried into the new block, unlike that of a named item.
            cut.length = std::max<LONG>(d - cur.time, 1);
            if (!SetEvent(track, block, e, cut, FALSE))
                return FALSE;
        } else if (cur.type == EventType::CompoundNote && cur.size > 8 && cur.time + GetEventLength(cur) > d) {
            // The length sits in bytes 4 to 7 of the data, which the size test above proves to be
            // there. The data is changed in a copy, which must live until SetEvent returns.
            std::vector<BYTE> bytes(cur.block, cur.block + cur.size);
            const LONG length = std::max<LONG>(d - cur.time, 1);
            std::memcpy(bytes.data() + 4, &length, 4);
            SongEventRecord cut = cur;
            cut.block = bytes.data();
            if (!SetEvent(track, block, e, cut, FALSE))
                return FALSE;
        } else if (cur.type == EventType::NamedItem) {
            LONGLONG first = 0, second = 0;
            // The two values bound the part of the item that is used, in reference time. Adding
            // their difference to the item's own start tells whether it reaches past the split.
            GetNamedItemValues(cur, first, second);
            const LONGLONG itemRef = TickToRefTime(old->GetStart() + cur.time);
            if (itemRef + (second - first) <= splitRef)
                continue;
            // Say first is 500, second 6500, the item starts at 1000 and the split is at 3000: the
            // cut falls at 2500. The old block keeps 500 to 2500, the new one gets 2500 to 6500.
            // At least 1 is kept in the first part.
            const LONGLONG cutPoint = first + std::max<LONGLONG>(splitRef - itemRef, 1);
            const char16_t* name = GetNamedItemName(cur);
            BYTE head[NamedItemBlockSize];
            MakeNamedItemBlock(head, name, first, cutPoint);
            SongEventRecord shortened = cur;
            shortened.block = head;
            BYTE tail[NamedItemBlockSize];
            MakeNamedItemBlock(tail, name, cutPoint, second);
            // Both records are built from cur before SetEvent changes the event that cur refers
            // to. The second part starts at time 0, the very beginning of the new block.
            SongEventRecord rest = cur;
            rest.time = 0;
            rest.block = tail;
            if (!SetEvent(track, block, e, shortened, FALSE) || !InsertEvent(track, added, rest, FALSE, 0))
                return FALSE;
        }
    }
    // The end is brought back last, once the events past it are moved or cut; SetBlockEnd would
    // otherwise push it out again to the last event's end.
    BlockRecord shorter = BlockAt(track, block)->GetInfo();
    shorter.end = tick;
    return SetBlock(track, block, shorter, FALSE) != nullptr;
}

void CVolantrixDoc::FitBlockToNamedItem(POSITION track, POSITION block)
{
    CBlock* found = BlockAt(track, block);
    if (!found || found->IsLink())
        return;
    for (const CSongEvent* event : found->GetEventList()) {
        const SongEventRecord& rec = event->Record();
        if (rec.type != EventType::NamedItem)
            continue;
        LONGLONG first = 0, second = 0;
        GetNamedItemValues(rec, first, second);
        const LONGLONG length = std::max<LONGLONG>(second - first, 0);
        // The item's start is converted to reference time, the length is added there, and the sum
        // is converted back, so tempo changes under the item are taken into account. A second
        // value below the first counts as length 0.
        const LONG end = RefTimeToTick(TickToRefTime(found->GetStart() + rec.time) + length);
        if (end != found->GetEnd()) {
            if (m_editDepth > 0)
                Record(UndoType::BlockEnd, track, block, nullptr, nullptr, 0, found->GetEnd());
            // Unlike EnsureBlockEnd this can shorten the block as well as lengthen it.
            found->SetEnd(end);
            Notify(MPNotify::DataChanged, MP_KIND_BLOCK, DocNotify::BlockEnd, MPPOS{track, block, nullptr});
        }
        // The first named item found decides the end; later ones are not looked at.
        return;
    }
}

void CVolantrixDoc::FitAllBlocksToNamedItems()
{
    for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t)) {
        // Only tracks of kind Other are gone through. The tick ends depend on the tempo map, so
        // they go stale when it changes.
        if (m_tracks.GetAt(t)->GetInfo().kind != TrackKind::Other)
            continue;
        const OwnedPtrList<CBlock>& blocks = m_tracks.GetAt(t)->GetBlockList();
        for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b))
            FitBlockToNamedItem(t, b);
    }
}

// --- Events -------------------------------------------------------------------------

CBlock* CVolantrixDoc::EventBlockForEdit(POSITION track, POSITION block)
{
    CBlock* found = BlockAt(track, block);
    if (m_editDepth == 0 || !found)
        return nullptr;
    // InsertEvent, DeleteEvent and SetEvent share this gate. The flag tells a refusal because of a
    // link apart from a missing block or a closed edit, which give the same null result.
    if (found->IsLink()) {
        m_editFlags |= EditFlag::LinkChangeRefused;
        return nullptr;
    }
    return found;
}

POSITION CVolantrixDoc::InsertEvent(POSITION track, POSITION block, const SongEventRecord& rec, BOOL withTail,
                                    DWORD flags)
{
    CBlock* found = EventBlockForEdit(track, block);
    if (!found)
        return nullptr;
    SongEventRecord stored = rec;
    BYTE tempo[4];
    if (IsTempoEvent(rec)) {
        // The tempo is brought to a value that can be written before it is stored. The buffer is
        // local, so it has to be declared outside the branch to last until SetData has read it.
        MakeTempoData(WritableTempo(GetEventTempo(rec)), tempo);
        stored.block = tempo;
    }
    stored.time = std::max<LONG>(stored.time, 0);
    std::unique_ptr<CSongEvent> event;
    if (!found->NewEvent(event) || !event->SetData(stored, withTail))
        return nullptr;
    // A named item keeps the time its fresh event had.
    event->SetTime(stored.time);
    event->SetChannel(stored.channel);
    // Copied before the event is handed to the block, because the notification and EnsureBlockEnd
    // still need the record afterwards.
    const SongEventRecord inserted = event->Record();
    const POSITION pos = found->InsertEvent(event);
    if (!pos || !AddInsertedEventRecord(track, block, pos))
        return nullptr;
    if (flags & InsertSelects)
        SelectEvent(track, block, pos);
    NotifyEvent(track, inserted, MP_CHANGE_INSERTED, {}, MPPOS{track, block, pos});
    EnsureBlockEnd(track, block, inserted);
    return pos;
}

BOOL CVolantrixDoc::DeleteEvent(POSITION track, POSITION block, POSITION event, BOOL allow)
{
    CBlock* found = EventBlockForEdit(track, block);
    if (!found)
        return FALSE;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    if (!events.IsLivePosition(event))
        return FALSE;
    // A copy is kept for the notification, which comes after the event has left the list.
    const SongEventRecord rec = events.GetAt(event)->Record();
    // With allow unset, a tempo or meter at tick 0 stays and the call still returns TRUE; the
    // refusal shows only in m_editFlags. Callers that must really remove the event pass TRUE.
    if (!allow && rec.time == 0 && IsTickZeroGuarded(rec)) {
        m_editFlags |= EditFlag::TickZeroRefused;
        return TRUE;
    }
    // Taken while the event is still in the list, for the same reason as in TrashBlock.
    const int rank = RankOf(events, event, EventTime);
    const POSITION trashed = MoveToTail(events, event, m_deletedEvents);
    if (!trashed)
        return FALSE;
    if (!Record(UndoType::DeleteEvent, track, block, event, nullptr, 0, rank))
        return FALSE;
    RepointEvent(event, trashed);
    DeselectEvent(event);
    NotifyEvent(track, rec, MP_CHANGE_DELETED, MPPOS{track, block, event});
    return TRUE;
}

POSITION CVolantrixDoc::SetEvent(POSITION track, POSITION block, POSITION event, const SongEventRecord& rec,
                                 BOOL withTail)
{
    CBlock* found = EventBlockForEdit(track, block);
    if (!found)
        return nullptr;
    OwnedPtrList<CSongEvent>& events = found->GetEventList();
    if (!events.IsLivePosition(event))
        return nullptr;
    CSongEvent* target = events.GetAt(event);
    const SongEventRecord old = target->Record();
    SongEventRecord next = rec;
    next.time = std::max<LONG>(next.time, 0);
    BYTE tempo[4];
    DWORD masterFlag = 0;
    if (IsMasterTrack(track)) {
        // A tempo or meter at tick 0 can be changed in place but not moved away, and no other
        // event at tick 0 can become one while moving. The song would otherwise lose its starting
        // value.
        if ((IsTickZeroGuarded(old) || IsTickZeroGuarded(next)) && old.time == 0 && next.time != 0) {
            m_editFlags |= EditFlag::TickZeroRefused;
            return nullptr;
        }
        if (IsTempoEvent(next)) {
            MakeTempoData(WritableTempo(GetEventTempo(next)), tempo);
            next.block = tempo;
        }
        // If the change turns one kind of master event into another, the old kind decides the flag
        // and the notification id.
        masterFlag = MasterEventFlag(old) ? MasterEventFlag(old) : MasterEventFlag(next);
    }
    DWORD flags = 0x210000;
    if (next.time != old.time)
        flags |= MP_CHANGE_PORT_OR_TIME;
    if (withTail && (next.tailWord1 != old.tailWord1 || next.tailWord2 != old.tailWord2 ||
                     std::memcmp(next.tailBytes1, old.tailBytes1, sizeof old.tailBytes1) != 0 ||
                     std::memcmp(next.tailBytes2, old.tailBytes2, sizeof old.tailBytes2) != 0))
        flags |= MP_CHANGE_DATA;

    // The event as it was goes into the undo record, so it has to be cloned before apply runs.
    std::unique_ptr<CSongEvent> copy = target->Clone();
    if (!copy)
        return nullptr;
    auto apply = [&](CSongEvent& e) {
        if (!e.SetData(next, withTail))
            return false;
        // Time and channel are set after SetData, as in InsertEvent, so that a named item gets its
        // new time too.
        e.SetTime(next.time);
        e.SetChannel(next.channel);
        return true;
    };
    POSITION pos = event;
    // A changed time can change the event's place in the list, so it needs the old time and rank
    // in its record and a new position afterwards. Callers must go on with the returned position.
    // With the time unchanged the event is altered in place and keeps its position.
    if (next.time != old.time) {
        if (!Record(UndoType::EventTime, track, block, event, nullptr, old.time, RankOf(events, event, EventTime),
                    std::move(copy)))
            return nullptr;
        if (!apply(*target))
            return nullptr;
        pos = MoveOrdered(events, event, events, EventTime);
        if (!pos)
            return nullptr;
        RepointEvent(event, pos);
        RekeyEvent(event, pos);
    } else {
        if (!Record(UndoType::EventData, track, block, event, nullptr, old.time, 0, std::move(copy)))
            return nullptr;
        CDocumentLock::Scoped hold(m_lock);
        if (!apply(*target))
            return nullptr;
    }
    m_editFlags |= masterFlag;
    // The second position is filled only if the event really got a new one; otherwise it stays
    // empty.
    Notify(MasterEventId(masterFlag), MP_KIND_EVENT, flags, MPPOS{track, block, event},
           pos != event ? MPPOS{track, block, pos} : MPPOS{}, masterFlag ? old.time : 0);
    EnsureBlockEnd(track, block, target->Record());
    return pos;
}

BOOL CVolantrixDoc::ShiftEventsLater(const std::vector<EventShift>& shifts, LONG amount, BOOL keepSelection)
{
    if (m_editDepth == 0 || amount < 1)
        return FALSE;
    UndoWords words;
    words.Set(6, amount);
    auto record = std::make_unique<CUndoObj>(UndoType::EventsShift, words, nullptr);
    // The two vectors run in parallel over all events of the blocks concerned, not just the moved
    // ones: entry n of Moved says whether entry n of Positions is shifted.
    std::vector<POSITION>& listed = record->Positions();
    std::vector<bool>& moved = record->Moved();
    // Checked in full before anything changes.
    for (const EventShift& shift : shifts) {
        const CBlock* found = BlockAt(shift.track, shift.block);
        if (!found || found->IsLink())
            return FALSE;
        const OwnedPtrList<CSongEvent>& events = found->GetEventList();
        size_t next = 0;
        LONG last = std::numeric_limits<LONG>::min();
        for (POSITION e = events.GetHeadPosition(); e; e = events.Next(e)) {
            const CSongEvent* event = events.GetAt(e);
            // The events must already be in time order; a block where they are not is refused.
            if (event->GetTime() < last)
                return FALSE;
            last = event->GetTime();
            // The events to move are matched in one pass, so they must be given in list order. For
            // a list A, B, C and the request C, A, only C is matched, and the count test after the
            // loop refuses the request.
            const bool moves = next < shift.events.size() && shift.events[next] == e;
            if (moves) {
                ++next;
                const SongEventRecord rec = event->Record();
                // A tempo that would have to be altered to be writable is refused, since a shift
                // changes times and not data. The upper limit is tested by subtraction because
                // time + amount could itself overflow.
                if ((IsTempoEvent(rec) && WritableTempo(GetEventTempo(rec)) != GetEventTempo(rec)) ||
                    event->GetTime() < 0 ||
                    event->GetTime() > std::numeric_limits<LONG>::max() - amount)
                    return FALSE;
            }
            listed.push_back(e);
            moved.push_back(moves);
        }
        if (next != shift.events.size())
            return FALSE;
        record->ShiftedBlocks().push_back({shift.track, shift.block, static_cast<size_t>(events.GetCount())});
    }
    // The raw pointer is kept because ownership passes to the undo list, while the loop below
    // still reads the positions and counts from the record.
    CUndoObj* shift = record.get();
    if (!AddUndoRecord(std::move(record)))
        return FALSE;
    // Checked above: the blocks take the shift.
    size_t first = 0;
    for (size_t b = 0; b < shifts.size(); ++b) {
        if (!ShiftBlockEvents(*shift, b, first, amount))
            return FALSE;
        const EventShift& s = shifts[b];
        // As the moved events' deletion and insertion would: selection
        // lost (kept, as moves of their times keep it, when asked), master
        // events marked for the step's rebuilds, the block as long as its
        // last event.
        const CBlock* found = BlockAt(s.track, s.block);
        // The moved event with the latest end, found after the shift, so one call to
        // EnsureBlockEnd does for the block. The first event is taken unconditionally, as there is
        // nothing to compare it with yet.
        SongEventRecord longest;
        for (POSITION e : s.events) {
            const SongEventRecord rec = found->GetEventList().GetAt(e)->Record();
            if (!keepSelection)
                DeselectEvent(e);
            NoteMasterEventChange(s.track, rec);
            if (e == s.events.front() || EventEndTime(rec) > EventEndTime(longest))
                longest = rec;
        }
        if (!s.events.empty())
            EnsureBlockEnd(s.track, s.block, longest);
        Notify(MPNotify::DataChanged, MP_KIND_EVENT, MP_CHANGE_PORT_OR_TIME, {}, MPPOS{s.track, s.block, nullptr});
        // Each block's entries follow those of the block before it: with 5 and 3 events the first
        // block starts at 0 and the second at 5.
        first += shift->ShiftedBlocks()[b].events;
    }
    return TRUE;
}

// Takes a song time instead of a block-relative one. It makes no undo record and does not ask for
// an open edit, unlike InsertEvent.
POSITION CVolantrixDoc::InsertEventAbsolute(POSITION track, POSITION block, const SongEventRecord& rec, BOOL withTail)
{
    CBlock* found = BlockAt(track, block);
    if (!found || found->IsLink())
        return nullptr;
    DWORD blockFlags = 0x80210010;
    if (rec.time < found->GetStart()) {
        // The block is opened backwards to the start of the event's measure. With measures of
        // 1920, an event at 2000 before a block at 3840 gives a new start of 1920 and a shift of
        // 1920.
        const LONG newStart = std::max<LONG>(MeasureStart(rec.time), 0);
        const LONG shift = found->GetStart() - newStart;
        // The old events are moved by the same amount the start goes back, so they sound where
        // they did: one stored at 0 becomes 1920, still tick 3840. The new event is then stored at
        // 80.
        for (CSongEvent* e : found->GetEventList())
            e->SetTime(e->GetTime() + shift);
        BlockRecord info = found->GetInfo();
        info.start = newStart;
        found->SetInfo(info, FALSE);
    }
    SongEventRecord relative = rec;
    relative.time = std::max<LONG>(rec.time - found->GetStart(), 0);
    std::unique_ptr<CSongEvent> event;
    if (!found->NewEvent(event) || !event->SetData(relative, withTail))
        return nullptr;
    event->SetTime(relative.time);
    const POSITION pos = found->InsertEvent(event);
    if (!pos)
        return nullptr;
    const LONG end = found->GetStart() + EventEndTime(relative);
    if (end > found->GetEnd()) {
        found->SetEnd(end);
        blockFlags |= DocNotify::BlockEnd;
    }
    Notify(MPNotify::DataChanged, MP_KIND_BLOCK, blockFlags, MPPOS{track, block, nullptr});
    Notify(MPNotify::DataChanged, MP_KIND_EVENT, 0x80020000, {}, MPPOS{track, block, pos});
    return pos;
}

LONG CVolantrixDoc::MeasureStart(LONG tick) const
{
    LONG measure = 1, beat = 1, inBeat = 0;
    TickToMeasure(tick, measure, beat, inBeat);
    // Beat and rest are dropped by going back from the measure number alone, which gives the tick
    // where that measure begins.
    return MeasureToTick(measure, 1, 0);
}

// --- Master block clean-ups ----------------------------------------------------------

BOOL CVolantrixDoc::KeepLastPerTickInMaster(BOOL (*picks)(const SongEventRecord&), std::vector<POSITION>& kept)
{
    const CBlock* masterBlock = GetMasterBlock();
    if (!masterBlock)
        return FALSE;
    const OwnedPtrList<CSongEvent>& events = masterBlock->GetEventList();
    std::vector<POSITION> doubles;
    // Going backwards, the first picked event met at a tick is the last one in the list there, and
    // it is kept. For tempos A and B at 0 and C at 960, kept becomes C, B and A is a double. The
    // events must be in time order for the comparison with kept.back() to suffice, and kept must
    // come in empty.
    for (POSITION e = events.GetTailPosition(); e; e = events.Prev(e)) {
        const SongEventRecord& rec = events.GetAt(e)->Record();
        if (!picks(rec))
            continue;
        if (!kept.empty() && events.GetAt(kept.back())->GetTime() == rec.time)
            doubles.push_back(e);
        else
            kept.push_back(e);
    }
    // The master track is the first track, and its master block is the first block on it.
    const POSITION master = m_tracks.GetHeadPosition();
    const POSITION block = GetMasterTrack()->GetBlockList().GetHeadPosition();
    for (POSITION e : doubles)
        if (!DeleteEvent(master, block, e, TRUE))
            return FALSE;
    return TRUE;
}

BOOL CVolantrixDoc::RemoveDuplicateTemposUndoable()
{
    std::vector<POSITION> kept;
    return KeepLastPerTickInMaster(IsTempoEvent, kept);
}

BOOL CVolantrixDoc::SnapMeters()
{
    // Of several time signatures at one tick only the last stays.
    std::vector<POSITION> kept;
    if (!KeepLastPerTickInMaster(IsMeterEvent, kept))
        return FALSE;
    const POSITION master = m_tracks.GetHeadPosition();
    const POSITION block = GetMasterTrack()->GetBlockList().GetHeadPosition();
    // The master block exists at this point, because KeepLastPerTickInMaster fails without one.
    const OwnedPtrList<CSongEvent>& events = GetMasterBlock()->GetEventList();

    MeterRecord running;
    // kept runs from the latest event to the earliest, so it is read in reverse to follow the song
    // forwards. running is the meter in force before the current event.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        SongEventRecord rec = events.GetAt(*it)->Record();
        MeterRecord meter;
        if (!MeterFromEvent(rec, meter)) {
            running = MeterRecord{};
            continue;
        }
        const LONG m = running.measureTicks;
        // Guards the divisions below against a measure length of zero.
        if (m <= 0)
            return FALSE;
        const LONG d = rec.time - running.time;
        if (d % m == 0) {
            meter.measure = running.measure + d / m;
        } else {
            // A meter inside a measure goes back to that measure's start. After a meter at 0 in
            // measure 1 with 1920 ticks to a measure, one at 5000 goes to 3840, measure 3. One at
            // 1000 would fall on the running meter itself, so it goes on to 1920, measure 2.
            LONG time = rec.time - d % m;
            LONG measure = running.measure + (time - running.time) / m;
            if (measure <= running.measure) {
                time += m;
                ++measure;
            }
            rec.time = time;
            if (!SetEvent(master, block, *it, rec, FALSE))
                return FALSE;
            // meter was read from the event before it moved, so its time and measure are corrected
            // before it becomes the base for the next one.
            meter.time = time;
            meter.measure = measure;
        }
        running = meter;
    }
    return TRUE;
}
