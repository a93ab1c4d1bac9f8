/*
 * Serves a document's song to plug-ins through records and positions: it walks and reads tracks,
 * blocks and events, changes them, and answers questions on time, tempo, ports and names. Track,
 * block and event positions from a caller are looked up in the song's lists before use, and
 * strings or data going out are copied into task memory. Changes first pass CheckChange, which
 * wants a document and write mode, then go through the document's own edit methods inside a
 * CAutoUndoStep. The position the document answers is written back into the caller's MPPOS, so a
 * caller goes on with that one and not the position it passed in.
 */
#include "song/DocPluginManager.h"

#include "platform/TaskMem.h"
#include "platform/TextCodec.h"
#include "song/AutoUndoStep.h"
#include "song/DocumentApp.h"
#include "song/KeyList.h"
#include "song/MeterList.h"
#include "song/MidiPortMap.h"
#include "song/TempoMap.h"
#include "song/VolantrixDoc.h"

#include <cstring>
#include <new>
#include <type_traits>

namespace {
// Relies on the item kinds being consecutive values. Callers test for track and block and treat
// whatever remains as an event, so a kind outside the range has to be refused here before a record
// pointer is cast.
bool IsItemKind(DWORD kind) { return kind >= MP_KIND_TRACK && kind <= MP_KIND_EVENT; }

// The name of a track or block as the interface hands it out: a
// task-allocated wide copy, or none when the mask does not ask for it.
HRESULT DupName(const std::string& name, DWORD mask, char16_t*& out)
{
    // Cleared first, so that both a mask without the name bit and a failed copy leave null rather
    // than an old pointer.
    out = nullptr;
    if (!(mask & MP_MASK_NAME))
        return S_OK;
    out = TaskMemWideDup(Utf8ToUtf16(name));
    return out ? S_OK : E_OUTOFMEMORY;
}
} // namespace

// --- Positions ------------------------------------------------------------------

CTrack* CDocPluginManager::FindTrack(POSITION track) const
{
    const OwnedPtrList<CTrack>& tracks = m_pDoc->GetTrackList();
    // A position is an address the caller may have kept since before a deletion, so it is checked
    // against the list before GetAt follows it.
    return tracks.IsLivePosition(track) ? tracks.GetAt(track) : nullptr;
}

CBlock* CDocPluginManager::FindBlock(POSITION track, POSITION block) const
{
    return m_blockLookup.Find(m_pDoc->GetTrackList(), track, block);
}

CDocPluginManager::EventList* CDocPluginManager::FindEventList(POSITION track, POSITION block) const
{
    // A link block has no events of its own to show: the list of the block it points to is
    // returned instead. One step is followed, and a source that has gone gives null, just as an
    // unknown block does.
    CBlock* found = FindBlock(track, block);
    // Whether a block is a link is read each time: a block's record can
    // change without its list changing.
    if (found && found->IsLink())
        found = FindBlock(found->GetInfo().linkTrack, found->GetInfo().linkBlock);
    return found ? &found->GetEventList() : nullptr;
}

CSongEvent* CDocPluginManager::FindEvent(const MPPOS& pos) const
{
    EventList* events = FindEventList(pos.track, pos.block);
    return events && events->IsLivePosition(pos.event) ? events->GetAt(pos.event) : nullptr;
}


// --- Reading records ------------------------------------------------------------

HRESULT CDocPluginManager::FillTrack(const CTrack& track, DWORD mask, _MPTRACKINFO& out) const
{
    const TrackRecord& rec = track.GetInfo();
    // Resetting the whole record keeps fields that are not set below, including the name when it
    // is not asked for, from carrying over from the caller's previous item.
    out = _MPTRACKINFO{};
    out.type = static_cast<uint32_t>(rec.kind);
    // The document never has a current track, so bit 2 stays clear.
    out.flags = (rec.flag ? MP_TRACK_FLAG : 0) | (rec.mute ? MP_TRACK_MUTE : 0);
    out.port = static_cast<uint32_t>(rec.port);
    out.channel = static_cast<uint32_t>(rec.channel);
    out.transpose = rec.transpose;
    out.number = static_cast<uint32_t>(rec.number);
    // The name comes last because it is the one part that can fail; the other fields are already
    // filled in by then.
    return DupName(rec.name, mask, out.name);
}

HRESULT CDocPluginManager::FillBlock(POSITION blockPos, const CBlock& block, DWORD mask, _MPBLOCKINFO& out) const
{
    const BlockRecord& rec = block.GetInfo();
    out = _MPBLOCKINFO{};
    out.kind = rec.kind;
    // Selection is not part of the block's record. The document keeps it by position, which is why
    // the position is passed along with the block.
    out.flags = (rec.flag ? MP_BLOCK_FLAG : 0) | (IsBlockSelected(blockPos) ? MP_BLOCK_SELECTED : 0);
    out.start = rec.start;
    out.end = rec.end;
    out.timeFormat = MP_TIMEFORMAT_TICK;
    if (block.IsLink()) {
        out.linkTrack = rec.linkTrack;
        out.linkBlock = rec.linkBlock;
    }
    return DupName(rec.name, mask, out.name);
}

HRESULT CDocPluginManager::FillEvent(POSITION eventPos, const CSongEvent& event, tagMPEVENT& out) const
{
    const SongEventRecord& rec = event.Record();
    // Tested before the reset below, so an event of an unknown type leaves the caller's record as
    // it was.
    if (!MPIsValidEventType(rec.type))
        return E_FAIL;
    out = tagMPEVENT{};
    out.type = rec.type;
    out.flags = IsEventSelected(eventPos) ? MP_EVENT_SELECTED : 0;
    out.channel = rec.channel;
    out.time = rec.time;
    out.timeFormat = MP_TIMEFORMAT_TICK;
    // A named event goes out as its name and two values instead of as its raw block. A missing
    // name becomes an empty string, so a null result here can be taken as a failed allocation.
    if (rec.type == MP_EVENT_NAMED) {
        const char16_t* name = GetNamedItemName(rec);
        out.name = TaskMemWideDup(name ? std::u16string_view(name) : std::u16string_view());
        if (!out.name)
            return E_OUTOFMEMORY;
        LONGLONG first = 0, second = 0;
        GetNamedItemValues(rec, first, second);
        out.item[0] = first;
        out.item[1] = second;
    } else if (MPIsDataEventType(rec.type)) {
        // For data events the length is the number of bytes in the block. An event with no bytes
        // succeeds with length 0 and a null block; otherwise the caller receives its own copy.
        out.length = rec.size;
        if (rec.size > 0) {
            out.block = static_cast<uint8_t*>(TaskMemDup(rec.block, rec.size));
            if (!out.block)
                return E_OUTOFMEMORY;
        }
    } else {
        // Here length is the event's own length field, not a byte count, and the message bytes
        // travel inside the record, so nothing is allocated.
        out.length = static_cast<uint32_t>(rec.length);
        std::memcpy(out.data, rec.data, sizeof out.data);
    }
    return S_OK;
}

// --- Walks ------------------------------------------------------------------------

template <class T>
CDocPluginManager::WalkMark& CDocPluginManager::MarkOf()
{
    // Tracks, blocks and events have separate marks, so walking the events of a block does not
    // spoil the mark of the block walk around it. Two interleaved walks over the same item type do
    // overwrite each other's mark, which costs them a lookup and not their place.
    if constexpr (std::is_same_v<T, CTrack>)
        return m_trackMark;
    else if constexpr (std::is_same_v<T, CBlock>)
        return m_blockMark;
    else
        return m_eventMark;
}

// Steps the iterator until an item qualifies, then reports its position in `walked` and fills the
// record. With A, B, C where A alone qualifies, the first call returns A and leaves the iterator
// at B; the second passes over B and C and answers S_OK with a null position; a third answers
// MP_E_NOITEM.
template <class T, class Qualifies, class Fill>
HRESULT CDocPluginManager::WalkList(const OwnedPtrList<T>& list, POSITION& walked, POSITION* iter, DWORD mask,
                                    bool backwards, bool start, Qualifies qualifies, Fill fill)
{
    // The mark holds the list, the iterator last handed out and the change count of that time.
    // When all three still match, the iterator must be in the list and the search for a live
    // position is skipped.
    WalkMark& mark = MarkOf<T>();
    if (start) {
        *iter = backwards ? list.GetTailPosition() : list.GetHeadPosition();
        // In an empty list this reports a null position with S_OK, so the caller has to look at
        // the position as well as the result.
        walked = *iter;
        if (!*iter)
            return S_OK;
    } else if (!*iter) {
        // A null iterator means the previous call handed out the last item of the list in that
        // direction, or ran off its end.
        return MP_E_NOITEM;
    } else if (!(mark.list == &list && mark.next == *iter &&
                 mark.kindChanges == OwnedPtrList<T>::GetKindChangeCount()) &&
               !list.IsLivePosition(*iter)) {
        return MP_E_NOITEM;
    }
    for (;;) {
        const POSITION at = *iter;
        const T& item = *list.GetAt(at);
        // The iterator moves on before the item is handed out, so the caller
        // may change or delete the item it receives.
        *iter = backwards ? list.Prev(at) : list.Next(at);
        if (qualifies(at, item)) {
            walked = at;
            // Marked before the item is filled in: whatever changes a list
            // from here on makes the next step look the position up.
            mark = WalkMark{&list, *iter, OwnedPtrList<T>::GetKindChangeCount()};
            // A failing fill ends this call, but the iterator has already moved on, so the next
            // call continues behind the item that could not be read.
            return fill(at, item);
        }
        if (!*iter) {
            walked = nullptr;
            return S_OK;
        }
    }
}

HRESULT CDocPluginManager::Walk(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask, bool backwards,
                                bool start)
{
    if (!m_pDoc)
        return E_FAIL;
    if (!IsItemKind(kind) || !pos || !record || !iter)
        return E_INVALIDARG;
    // The mask does two jobs: its kind bits choose which items qualify, and its flag bits ask for
    // names or restrict the walk to the selection. An item that shares no bit with the mask is
    // passed over.
    const bool selectedOnly = (mask & MP_MASK_SELECTED) != 0;

    if (kind == MP_KIND_TRACK) {
        // Only the current track qualifies for a selected-only walk, and the
        // document never has one.
        return WalkList(
            m_pDoc->GetTrackList(), pos->track, iter, mask, backwards, start,
            [&](POSITION, const CTrack& track) { return (DWORD(track.GetInfo().kind) & mask) && !selectedOnly; },
            [&](POSITION, const CTrack& track) { return FillTrack(track, mask, *static_cast<_MPTRACKINFO*>(record)); });
    }
    if (kind == MP_KIND_BLOCK) {
        CTrack* track = FindTrack(pos->track);
        if (!track)
            return MP_E_NOITEM;
        return WalkList(
            track->GetBlockList(), pos->block, iter, mask, backwards, start,
            [&](POSITION at, const CBlock& block) {
                return (block.GetInfo().kind & mask) && (!selectedOnly || IsBlockSelected(at));
            },
            [&](POSITION at, const CBlock& block) {
                return FillBlock(at, block, mask, *static_cast<_MPBLOCKINFO*>(record));
            });
    }
    // Goes through the link lookup, so walking the events of a link block hands out the events of
    // its source, with the times stored there.
    EventList* events = FindEventList(pos->track, pos->block);
    if (!events)
        return MP_E_NOITEM;
    return WalkList(
        *events, pos->event, iter, mask, backwards, start,
        [&](POSITION at, const CSongEvent& event) {
            return (event.GetType() & mask) && (!selectedOnly || IsEventSelected(at));
        },
        [&](POSITION at, const CSongEvent& event) { return FillEvent(at, event, *static_cast<tagMPEVENT*>(record)); });
}

// The last two arguments given to Walk are direction and start. GetFirst and GetLast set the
// iterator anew; GetNext and GetPrev use it as it stands. It already points past the item just
// returned, so with A, B, C a GetFirst that gave A leaves it at B, and a GetPrev after it returns
// B and not the item before A.
HRESULT CDocPluginManager::GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return Walk(pos, kind, record, iter, mask, false, true);
}

HRESULT CDocPluginManager::GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return Walk(pos, kind, record, iter, mask, true, true);
}

HRESULT CDocPluginManager::GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return Walk(pos, kind, record, iter, mask, false, false);
}

HRESULT CDocPluginManager::GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return Walk(pos, kind, record, iter, mask, true, false);
}

// Reads one item by position without an iterator. The kind and selection bits of the mask have no
// effect here, as the item is already chosen. A link block is read as itself, while an event
// inside one is found in the source's list.
HRESULT CDocPluginManager::GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask)
{
    if (!m_pDoc)
        return E_FAIL;
    if (!IsItemKind(kind) || !pos || !record)
        return E_INVALIDARG;
    if (kind == MP_KIND_TRACK) {
        const CTrack* track = FindTrack(pos->track);
        return track ? FillTrack(*track, mask, *static_cast<_MPTRACKINFO*>(record)) : MP_E_NOITEM;
    }
    if (kind == MP_KIND_BLOCK) {
        const CBlock* block = FindBlock(pos->track, pos->block);
        return block ? FillBlock(pos->block, *block, mask, *static_cast<_MPBLOCKINFO*>(record)) : MP_E_NOITEM;
    }
    const CSongEvent* event = FindEvent(*pos);
    return event ? FillEvent(pos->event, *event, *static_cast<tagMPEVENT*>(record)) : MP_E_NOITEM;
}

// --- Changes -------------------------------------------------------------------------

namespace {
// Copies the fields named in the mask and leaves the others as they are in `rec`. A null name with
// its bit set empties the name, and the reserved field is cleared whatever the mask says.
void ApplyTrackFields(const _MPTRACKINFO& in, DWORD mask, TrackRecord& rec)
{
    if (mask & MP_SET_TRACK_TYPE)
        rec.kind = static_cast<LONG>(in.type);
    if (mask & MP_SET_TRACK_PORT)
        rec.port = static_cast<LONG>(in.port);
    if (mask & MP_SET_TRACK_CHANNEL)
        rec.channel = static_cast<LONG>(in.channel);
    if (mask & MP_SET_TRACK_TRANSPOSE)
        rec.transpose = in.transpose;
    if (mask & MP_SET_TRACK_NUMBER)
        rec.number = static_cast<LONG>(in.number);
    if (mask & MP_SET_TRACK_NAME)
        rec.name = in.name ? Utf16ToUtf8(in.name) : std::string();
    if (mask & MP_SET_TRACK_FLAG)
        rec.flag = (in.flags & MP_TRACK_FLAG) ? 1 : 0;
    if (mask & MP_SET_TRACK_MUTE)
        rec.mute = (in.flags & MP_TRACK_MUTE) ? 1 : 0;
    rec.reserved = 0;
}

// An insertion has no earlier record to keep values from, so it applies the full mask and takes
// each field from the caller.
constexpr DWORD AllTrackFields = MP_SET_TRACK_TYPE | MP_SET_TRACK_PORT | MP_SET_TRACK_CHANNEL |
                                 MP_SET_TRACK_TRANSPOSE | MP_SET_TRACK_NUMBER | MP_SET_TRACK_NAME |
                                 MP_SET_TRACK_FLAG | MP_SET_TRACK_MUTE;

// The source positions of a link are not handled here: InsertData checks and sets them itself, and
// SetData keeps those of the existing record.
void ApplyBlockFields(const _MPBLOCKINFO& in, DWORD mask, BlockRecord& rec)
{
    if (mask & MP_SET_BLOCK_KIND)
        rec.kind = in.kind;
    if (mask & MP_SET_BLOCK_START)
        rec.start = static_cast<LONG>(in.start);
    if (mask & MP_SET_BLOCK_END)
        rec.end = static_cast<LONG>(in.end);
    if (mask & MP_SET_BLOCK_FLAG)
        rec.flag = (in.flags & MP_BLOCK_FLAG) ? 1 : 0;
    if (mask & MP_SET_BLOCK_NAME)
        rec.name = in.name ? Utf16ToUtf8(in.name) : std::string();
}

constexpr DWORD AllBlockFields =
    MP_SET_BLOCK_KIND | MP_SET_BLOCK_START | MP_SET_BLOCK_END | MP_SET_BLOCK_FLAG | MP_SET_BLOCK_NAME;

// The song model's form of an interface event record. The bytes it carries
// are copied into `bytes`, which the record points to, so the caller's
// record is only read.
HRESULT ToSongEvent(const tagMPEVENT& in, SongEventRecord& rec, std::vector<BYTE>& bytes)
{
    if (!MPIsValidEventType(in.type))
        return E_FAIL;
    rec = SongEventRecord{};
    rec.type = in.type;
    rec.time = static_cast<LONG>(in.time);
    rec.channel = in.channel;
    if (in.type == MP_EVENT_NAMED) {
        // The block is built in a local array that ends with this scope, so its bytes are moved
        // into the caller's vector before the record points to them.
        BYTE block[NamedItemBlockSize];
        MakeNamedItemBlock(block, in.name ? in.name : u"", in.item[0], in.item[1]);
        bytes.assign(block, block + NamedItemBlockSize);
    } else if (MPIsDataEventType(in.type)) {
        // A length without a block is refused, as the copy would read through null. A null block
        // with length 0 passes and gives an event without bytes.
        if (in.length && !in.block)
            return E_INVALIDARG;
        bytes.assign(in.block, in.block + in.length);
    } else {
        std::memcpy(rec.data, in.data, sizeof rec.data);
        rec.length = static_cast<LONG>(in.length);
        // Returns early because the message is held in the record itself; block and size stay as
        // the reset left them, and `bytes` is not used.
        return S_OK;
    }
    // Set once the vector has its final contents, since filling it can move its storage. The
    // vector must outlive the use of the record, which is why callers declare the two side by
    // side.
    rec.size = static_cast<DWORD>(bytes.size());
    rec.block = bytes.empty() ? nullptr : bytes.data();
    return S_OK;
}

// Writes the position on success alone, so after a failed change the caller still holds the one it
// came with.
HRESULT PositionOrFail(POSITION result, POSITION& out)
{
    if (!result)
        return E_FAIL;
    out = result;
    return S_OK;
}
} // namespace

// Gate for the changing methods. Callers fold their null checks into one flag. The state is tested
// before the arguments, so outside write mode even a bad kind answers E_FAIL and not E_INVALIDARG.
HRESULT CDocPluginManager::CheckChange(DWORD kind, bool argumentsGiven) const
{
    if (!m_pDoc || !IsWriteMode())
        return E_FAIL;
    return IsItemKind(kind) && argumentsGiven ? S_OK : E_INVALIDARG;
}

HRESULT CDocPluginManager::SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask)
{
    if (const HRESULT hr = CheckChange(kind, pos && record); FAILED(hr))
        return hr;
    CAutoUndoStep step(m_pDoc);

    if (kind == MP_KIND_TRACK) {
        const CTrack* track = FindTrack(pos->track);
        if (!track)
            return MP_E_NOITEM;
        if (mask == MP_SET_SELECT)
            return S_OK; // tracks are not selectable
        const auto& in = *static_cast<const _MPTRACKINFO*>(record);
        // Works on a copy of the current record, so fields outside the mask go back into the track
        // unchanged.
        TrackRecord rec = track->GetRecord();
        // Of the track fields, a number that really differs starts the step here. The comparison
        // has to come before ApplyTrackFields overwrites the old number in the copy.
        if ((mask & MP_SET_TRACK_NUMBER) && static_cast<LONG>(in.number) != rec.number)
            step.Start("Set Track");
        ApplyTrackFields(in, mask, rec);
        return PositionOrFail(m_pDoc->SetTrack(pos->track, rec, TRUE), pos->track);
    }

    if (kind == MP_KIND_BLOCK) {
        const CBlock* block = FindBlock(pos->track, pos->block);
        if (!block)
            return MP_E_NOITEM;
        const auto& in = *static_cast<const _MPBLOCKINFO*>(record);
        // A reference to the block's live record, good for comparing until SetBlock runs; `rec` is
        // the copy that takes the changes.
        const BlockRecord& old = block->GetInfo();
        BlockRecord rec = old;
        ApplyBlockFields(in, mask, rec);
        // Changes to kind, start or end start a step here; a new name or flag, or values equal to
        // the old ones, do not.
        if (rec.kind != old.kind || rec.start != old.start || rec.end != old.end)
            step.Start("Set Block");
        // The selection is handled before the record is written, while pos->block is still the
        // position the caller passed, because SetBlock may answer another one.
        if (mask & MP_SET_SELECT) {
            if (in.flags & MP_BLOCK_SELECTED)
                m_pDoc->SelectBlock(pos->track, pos->block);
            else
                m_pDoc->DeselectBlock(pos->block);
        }
        // True when the mask holds the selection bit alone or nothing at all; the block's record
        // is then not written.
        if (!(mask & ~MP_SET_SELECT))
            return S_OK;
        return PositionOrFail(m_pDoc->SetBlock(pos->track, pos->block, rec, FALSE), pos->block);
    }

    if (!FindEvent(*pos))
        return MP_E_NOITEM;
    const auto& in = *static_cast<const tagMPEVENT*>(record);
    step.Start("Set Event");
    if (mask & MP_SET_SELECT) {
        if (in.flags & MP_EVENT_SELECTED)
            m_pDoc->SelectEvent(pos->track, pos->block, pos->event);
        else
            m_pDoc->DeselectEvent(pos->event);
    }
    // Beyond the selection bit the mask is not taken apart for events: with any other bit set, the
    // whole event is replaced from the caller's record. A caller that wants to change one field
    // therefore has to read the event first and hand back a full record.
    if (!(mask & ~MP_SET_SELECT))
        return S_OK;
    SongEventRecord rec;
    std::vector<BYTE> bytes;
    if (const HRESULT hr = ToSongEvent(in, rec, bytes); FAILED(hr))
        return hr;
    return PositionOrFail(m_pDoc->SetEvent(pos->track, pos->block, pos->event, rec, in.reserved != 0), pos->event);
}

HRESULT CDocPluginManager::InsertData(MPPOS* pos, DWORD kind, const void* record)
{
    if (const HRESULT hr = CheckChange(kind, pos && record); FAILED(hr))
        return hr;
    CAutoUndoStep step(m_pDoc);

    if (kind == MP_KIND_TRACK) {
        // Starts from a default record, which the full mask then overwrites with the caller's
        // fields.
        TrackRecord rec;
        ApplyTrackFields(*static_cast<const _MPTRACKINFO*>(record), AllTrackFields, rec);
        step.Start("Insert Track");
        return PositionOrFail(m_pDoc->InsertTrack(rec, TRUE), pos->track);
    }

    if (kind == MP_KIND_BLOCK) {
        if (!FindTrack(pos->track))
            return MP_E_NOITEM;
        const auto& in = *static_cast<const _MPBLOCKINFO*>(record);
        BlockRecord rec;
        ApplyBlockFields(in, AllBlockFields, rec);
        // A link needs a source that exists now, or event reads through it would find nothing.
        // ApplyBlockFields leaves the two link positions alone, so they are set here after the
        // check.
        if (rec.kind == BlockKind::Link) {
            // The source a link block plays is a position from the caller too.
            if (!FindBlock(in.linkTrack, in.linkBlock))
                return E_FAIL;
            rec.linkTrack = in.linkTrack;
            rec.linkBlock = in.linkBlock;
        }
        step.Start("Insert Block");
        // The caller's flags go to the document unchanged, as options of the insertion, besides
        // the flag bit already taken into the record.
        return PositionOrFail(m_pDoc->InsertBlock(pos->track, rec, FALSE, in.flags), pos->block);
    }

    if (!FindBlock(pos->track, pos->block))
        return MP_E_NOITEM;
    const auto& in = *static_cast<const tagMPEVENT*>(record);
    SongEventRecord rec;
    std::vector<BYTE> bytes;
    // The record is converted before the step is started, so a malformed event is turned down
    // without beginning an undo step.
    if (const HRESULT hr = ToSongEvent(in, rec, bytes); FAILED(hr))
        return hr;
    step.Start("Insert Event");
    return PositionOrFail(m_pDoc->InsertEvent(pos->track, pos->block, rec, in.reserved != 0, in.flags), pos->event);
}

HRESULT CDocPluginManager::MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat)
{
    if (const HRESULT hr = CheckChange(kind, pos && dest); FAILED(hr))
        return hr;
    // Tracks pass the general kind check but cannot be moved, so they are refused here.
    if (kind != MP_KIND_BLOCK && kind != MP_KIND_EVENT)
        return E_INVALIDARG;
    // The time may come in another format. It is turned into ticks before anything is changed, so
    // a time that cannot be converted leaves the song alone.
    LONGLONG ticks = 0;
    if (FAILED(TimeConvert(time, timeFormat, 0, &ticks, MP_TIMEFORMAT_TICK, 0)))
        return E_FAIL;
    CAutoUndoStep step(m_pDoc);

    if (kind == MP_KIND_BLOCK) {
        // A block moves to a different track; naming its own track as the destination answers
        // MP_E_NOITEM, like a position that is not found. To shift a block within its track, a
        // caller uses SetData with a new start and end.
        if (!FindBlock(pos->track, pos->block) || !FindTrack(dest->track) || dest->track == pos->track)
            return MP_E_NOITEM;
        step.Start("Move Block");
        return PositionOrFail(m_pDoc->MoveBlock(pos->track, pos->block, dest->track, static_cast<LONG>(ticks)),
                              dest->block);
    }

    const CSongEvent* event = FindEvent(*pos);
    if (!event || !FindBlock(dest->track, dest->block))
        return MP_E_NOITEM;
    // Moving within one block is refused here too, though with E_INVALIDARG; there the event's
    // time is changed through SetData.
    if (dest->block == pos->block)
        return E_INVALIDARG;
    // The event travels as a record read through the interface would: its
    // data, its selection, no tail.
    SongEventRecord rec = event->GetRecord();
    // The data bytes are copied so that the record being inserted points at memory held here and
    // not at the source event, which is deleted further down.
    std::vector<BYTE> bytes(rec.block, rec.block + rec.size);
    rec.block = bytes.empty() ? nullptr : bytes.data();
    rec.time = static_cast<LONG>(ticks);
    // Selection belongs to the position and would be lost with the old event, so it is read now
    // and passed on as an insertion flag.
    const DWORD flags = IsEventSelected(pos->event) ? InsertSelects : 0;
    step.Start("Move Event");
    // Insertion comes first: if it fails, the deletion is not attempted and the event stays in its
    // old block. Deleting first would leave nothing to fall back on.
    const POSITION moved = m_pDoc->InsertEvent(dest->track, dest->block, rec, FALSE, flags);
    if (!moved || !m_pDoc->DeleteEvent(pos->track, pos->block, pos->event, FALSE))
        return E_FAIL;
    // Reported once both halves have succeeded; dest->track and dest->block are the caller's own
    // and stay as given.
    dest->event = moved;
    return S_OK;
}

HRESULT CDocPluginManager::DeleteData(DWORD kind, MPPOS* pos)
{
    if (const HRESULT hr = CheckChange(kind, pos != nullptr); FAILED(hr))
        return hr;
    CAutoUndoStep step(m_pDoc);
    // In the branches below the position is looked up before the step is started, so a stale
    // position answers MP_E_NOITEM without beginning one.
    BOOL done = FALSE;
    if (kind == MP_KIND_TRACK) {
        if (!FindTrack(pos->track))
            return MP_E_NOITEM;
        step.Start("Delete Track");
        done = m_pDoc->DeleteTrack(pos->track);
    } else if (kind == MP_KIND_BLOCK) {
        if (!FindBlock(pos->track, pos->block))
            return MP_E_NOITEM;
        step.Start("Delete Block");
        done = m_pDoc->DeleteBlock(pos->track, pos->block);
    } else {
        // The lookup follows a link, so a position from walking a link block is accepted together
        // with that link block's own position.
        if (!FindEvent(*pos))
            return MP_E_NOITEM;
        step.Start("Delete Event");
        done = m_pDoc->DeleteEvent(pos->track, pos->block, pos->event, FALSE);
    }
    return done ? S_OK : E_FAIL;
}

// --- Selection and undo ------------------------------------------------------------

HRESULT CDocPluginManager::SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos)
{
    // Passed on whole. Unlike the changing methods, this does not ask for write mode.
    return m_pDoc ? m_pDoc->SelectData(kind, scope, mask, pos) : E_FAIL;
}

// Both selection tests need a document; the methods that lead here have checked for one before.
bool CDocPluginManager::IsBlockSelected(POSITION block) const { return m_pDoc->IsBlockSelected(block); }
bool CDocPluginManager::IsEventSelected(POSITION event) const { return m_pDoc->IsEventSelected(event); }

HRESULT CDocPluginManager::GetUndoName(char16_t** name, DWORD which)
{
    if (!m_pDoc)
        return E_FAIL;
    if (!name)
        return E_INVALIDARG;
    *name = nullptr;
    std::string text;
    // When the document has no name to give, the result is E_FAIL and the caller's pointer has
    // already been set to null.
    if (!m_pDoc->GetUndoName(text, which != 0))
        return E_FAIL;
    *name = TaskMemWideDup(Utf8ToUtf16(text));
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT CDocPluginManager::ExecUndo(DWORD which)
{
    if (!m_pDoc)
        return E_FAIL;
    // Zero means undo and any other value redo, the same reading of `which` that GetUndoName uses.
    return (which == 0 ? m_pDoc->Undo() : m_pDoc->Redo()) ? S_OK : E_FAIL;
}

bool CDocPluginManager::OpenUndoStep(const std::string& name) { return m_pDoc->OpenUndoStep(name) != FALSE; }
void CDocPluginManager::CloseUndoStep() { m_pDoc->CloseUndoStep(); }
void CDocPluginManager::PostNotification(const SongChangeHint& hint)
{
    if (m_pDoc)
        m_pDoc->PostChangeHint(hint);
}

HRESULT CDocPluginManager::GetDocInfo(char16_t** title, char16_t** path)
{
    if (!title || !path)
        return E_INVALIDARG;
    if (!m_pDoc)
        return E_FAIL;
    // Both copies are made before either pointer is handed out, so the caller gets the pair or
    // neither. If one fails, the one that succeeded is released here, as nobody else knows of it.
    char16_t* t = TaskMemWideDup(Utf8ToUtf16(m_pDoc->GetTitle()));
    char16_t* p = TaskMemWideDup(Utf8ToUtf16(m_pDoc->GetPathName()));
    if (!t || !p) {
        TaskMemFree(t);
        TaskMemFree(p);
        return E_OUTOFMEMORY;
    }
    *title = t;
    *path = p;
    return S_OK;
}

// --- Time ----------------------------------------------------------------------------

HRESULT CDocPluginManager::TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result,
                                       DWORD targetFormat, DWORD targetOption)
{
    // The one time method that still works without a document: it falls back to the conversion of
    // the base class.
    if (!m_pDoc)
        return CPluginManager::TimeConvert(time, format, option, result, targetFormat, targetOption);
    return m_pDoc->TimeConvert(time, format, option, result, targetFormat, targetOption);
}

HRESULT CDocPluginManager::TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat,
                                      DWORD* tick)
{
    if (!m_pDoc)
        return E_FAIL;
    if (!measure || !beat || !tick)
        return E_INVALIDARG;
    // The document writes signed values, so locals stand between it and the caller's unsigned
    // ones. They are copied over on success alone, which leaves the caller's variables untouched
    // after a failure.
    LONG m = 0, b = 0, t = 0;
    const HRESULT hr = m_pDoc->TimeToMeas(time, format, option, &m, &b, &t);
    if (SUCCEEDED(hr)) {
        *measure = static_cast<DWORD>(m);
        *beat = static_cast<DWORD>(b);
        *tick = static_cast<DWORD>(t);
    }
    return hr;
}

HRESULT CDocPluginManager::MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format,
                                      DWORD option)
{
    if (!m_pDoc)
        return E_FAIL;
    return m_pDoc->MeasToTime(static_cast<LONG>(measure), static_cast<LONG>(beat), static_cast<LONG>(tick), result,
                              format, option);
}

HRESULT CDocPluginManager::GetTimeBase(DWORD format, DWORD* ticksPerQuarter)
{
    if (!m_pDoc)
        return E_FAIL;
    if (!ticksPerQuarter)
        return E_INVALIDARG;
    // Same pattern as TimeToMeas: a signed local receives the value and is passed on if the call
    // succeeds.
    LONG value = 0;
    const HRESULT hr = m_pDoc->GetTimeBase(format, &value);
    if (SUCCEEDED(hr))
        *ticksPerQuarter = static_cast<DWORD>(value);
    return hr;
}

// --- Properties and information -----------------------------------------------------------

bool CDocPluginManager::HasApplication() const { return m_pDoc && m_pDoc->GetApp(); }

bool CDocPluginManager::LookupTempo(LONG tick, MPTEMPOPROP& out) const
{
    // Finds the tempo entry that the map gives for the tick and reports that entry's own time,
    // which can differ from the tick asked about.
    const CTempoMap& map = m_pDoc->GetTempoMap();
    TempoRecord rec;
    if (!map.GetTempo(map.GetTempoIndex(tick), rec))
        return false;
    out.tick = rec.time;
    // Turns microseconds per quarter note into whole beats per minute, dropping the fraction:
    // 500000 gives 120, and 450000 gives 133 from 133.33.
    out.bpm = static_cast<int32_t>(60000000.0 / ClampTempo(rec.tempo));
    return true;
}

bool CDocPluginManager::LookupMeter(LONG tick, MPMETERPROP& out, LONGLONG& entryTick) const
{
    const CMeterList& list = m_pDoc->GetMeterList();
    MeterRecord rec;
    if (!list.GetMeter(list.GetMeterIndex(tick), rec))
        return false;
    out.measure = rec.measure;
    out.numerator = rec.numerator;
    // The denominator goes out as the stored power, with no conversion here; whoever reads the
    // property has to expand it.
    out.denominator = rec.denominatorPower;
    entryTick = rec.time;
    return true;
}

bool CDocPluginManager::LookupKey(LONG tick, MPKEYPROP& out, LONGLONG& entryTick) const
{
    const CKeyList& list = m_pDoc->GetKeyList();
    LONG time = 0, key = 0;
    if (!list.GetKey(list.GetKeyIndex(tick), time, key))
        return false;
    LONG measure = 1, beat = 1, inBeat = 0;
    // Key entries are stored by tick, while the property wants a measure, so the entry's time is
    // converted. The beat and the rest within it are not passed on.
    m_pDoc->TickToMeasure(time, measure, beat, inBeat);
    out.measure = measure;
    // One number holds both parts: the key in the second byte and the mode in the lowest, where 0
    // means major. 0x0200 gives key 2 and major 1; 0xFF01 gives key 255 and major 0, so a negative
    // key comes out as its unsigned byte value.
    out.key = (key >> 8) & 0xFF;
    out.major = (key & 0xFF) == 0 ? 1 : 0;
    entryTick = time;
    return true;
}

bool CDocPluginManager::ReadPortChannel(DWORD port, DWORD channel, uint32_t (&out)[4]) const
{
    const CMidiPortMap* map = m_pDoc->GetOutputPortMap();
    const CMidiPort* found = map ? map->GetPort(port) : nullptr;
    MidiChannelRecord rec;
    // A missing map, an unknown port and a channel without data all answer false, and `out` is
    // then left unwritten.
    if (!found || !found->GetChData(channel, rec))
        return false;
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint32_t>(rec.value[i]);
    return true;
}

HRESULT CDocPluginManager::GetHostInfo(char16_t** name, DWORD* version)
{
    if (!name || !version)
        return E_INVALIDARG;
    if (!m_pDoc)
        return E_FAIL;
    // The application's own name is preferred; the built-in one serves a document that has no
    // application. The version is written after the name has been copied.
    const IDocumentApp* app = m_pDoc->GetApp();
    *name = TaskMemWideDup(app ? Utf8ToUtf16(app->GetAppName()) : std::u16string(AppName));
    if (!*name)
        return E_OUTOFMEMORY;
    *version = HostVersion;
    return S_OK;
}

// --- Ports ---------------------------------------------------------------------------------

HRESULT CDocPluginManager::GetPortList(DWORD which, MPPORTLIST* list)
{
    if (!list)
        return E_INVALIDARG;
    // Emptied before anything can fail, so the caller may read or free the list after any later
    // result. Having no document or no usable port counts as an empty list and answers S_OK.
    list->count = 0;
    list->ports = nullptr;
    if (!m_pDoc)
        return S_OK;
    // Zero asks for the input ports, which belong to the application; any other value asks for the
    // document's output ports.
    const CMidiPortMap* map = nullptr;
    if (which == 0)
        map = m_pDoc->GetApp() ? m_pDoc->GetApp()->GetInputPortMap() : nullptr;
    else
        map = m_pDoc->GetOutputPortMap();
    // This count sizes the array, so the loop further down has to apply the same usable test, or
    // its index would not match the number of entries.
    const int count = map ? map->CountUsablePorts(PortKind::Any) : 0;
    if (count == 0)
        return S_OK;

    auto* ports = static_cast<MPPORTENTRY*>(TaskMemAlloc(sizeof(MPPORTENTRY) * static_cast<size_t>(count)));
    if (!ports)
        return E_FAIL;
    // All entries are constructed empty up front, so that MPFreePortList can release a partly
    // filled list when copying a name fails.
    for (int i = 0; i < count; ++i)
        new (&ports[i]) MPPORTENTRY{};
    MPPORTLIST built{static_cast<uint32_t>(count), ports};
    // The usable ports in the map's order, in one pass.
    int i = 0;
    for (const auto& [number, port] : map->Ports()) {
        if (!port->IsUsable(PortKind::Any))
            continue;
        const MidiPortRecord& rec = port->GetRecord();
        ports[i].port = number;
        ports[i].id = rec.id;
        ports[i].name = TaskMemWideDup(Utf8ToUtf16(rec.name));
        if (!ports[i].name) {
            MPFreePortList(built);
            return E_OUTOFMEMORY;
        }
        ++i;
    }
    *list = built;
    return S_OK;
}

// Finds the output port with the given id or creates a virtual one. The three parameters go both
// ways: they bring in the wish and return the number, id and name of the port that results.
HRESULT CDocPluginManager::OpenPort(DWORD* number, GUID* id, char16_t** name)
{
    CMidiPortMap* map = m_pDoc ? m_pDoc->GetOutputPortMap() : nullptr;
    if (!map)
        return E_FAIL;
    if (!number || !id || !name)
        return E_INVALIDARG;

    // An id that is set asks for an existing port first. If none has it, the search falls through
    // to creating a port, as a null id does directly.
    if (!id->IsNull()) {
        for (const auto& [portNumber, port] : map->Ports()) {
            if (port->GetRecord().id != *id)
                continue;
            // A name from the caller renames the port found and stays the caller's string. With a
            // null name the port keeps its own, and the caller gets a copy of it.
            if (*name) {
                port->Record().name = Utf16ToUtf8(*name);
            } else {
                *name = TaskMemWideDup(Utf8ToUtf16(port->GetName()));
                if (!*name)
                    return E_OUTOFMEMORY;
            }
            *number = portNumber;
            return S_OK;
        }
    }

    // The new port always receives a fresh id, also when the caller brought one that matched
    // nothing, so the caller must keep the id that comes back. A null or empty name is replaced by
    // a default.
    MidiPortRecord rec;
    rec.kind = PortKind::Virtual;
    rec.name = *name && **name ? Utf16ToUtf8(*name) : std::string("Virtual Port");
    rec.id = NewGuid();
    rec.present = 1;
    rec.selected = 1;
    const std::string portName = rec.name;
    std::unique_ptr<CMidiPort> port;
    try {
        port = std::make_unique<CMidiPort>(rec);
    } catch (const std::bad_alloc&) {
        return E_FAIL;
    }
    // The map takes over the port here and answers its number; 0 means it could not be added.
    const WORD added = map->AddPort(std::move(port));
    if (added == 0)
        return E_FAIL;
    char16_t* copy = TaskMemWideDup(Utf8ToUtf16(portName));
    if (!copy) {
        // The caller could not be told the port's name, so the port just added is closed again and
        // the failed call leaves no entry behind.
        map->ClosePortEntry(added, TRUE);
        return E_OUTOFMEMORY;
    }
    // The caller's string is released and replaced, so it must come from task memory or be null.
    // This happens after the new copy exists, so an earlier failure leaves the old string in
    // place.
    TaskMemFree(*name);
    *name = copy;
    *id = rec.id;
    *number = added;
    return S_OK;
}

HRESULT CDocPluginManager::ClosePort(DWORD number)
{
    CMidiPortMap* map = m_pDoc ? m_pDoc->GetOutputPortMap() : nullptr;
    if (!map)
        return E_FAIL;
    const CMidiPort* port = map->GetPort(number);
    // Ports of the kind that OpenPort creates can be closed here. Any other kind gets the same
    // answer as a number that is not in the map.
    if (!port || port->GetRecord().kind != PortKind::Virtual)
        return MP_E_PORT;
    return map->ClosePortEntry(number, TRUE) ? S_OK : E_FAIL;
}
