// The document's block and event selection, the host interface's SelectData
// and the view's channel selection.

#include "song/VolantrixDoc.h"

namespace {
// Keeps the selection in two maps, one of blocks and one of events, keyed by the item's own list
// position and holding the parents that lead to it. SelectData turns a request into calls of the
// select and deselect methods, which the mask's MP_MASK_SELECTED bit chooses between, and then
// posts one hint. SelectTrack swaps the block selection for one track's blocks. The Rekey methods
// must follow a move to a new list node, as an entry under the old position would no longer match
// its item.
bool Selects(DWORD mask) { return (mask & MP_MASK_SELECTED) != 0; }
} // namespace

void CVolantrixDoc::SelectBlock(POSITION track, POSITION block)
{
    // emplace leaves an existing entry as it is, so without the erase a block selected again under
    // another track would keep the old one.
    m_blockSelection.erase(block);
    m_blockSelection.emplace(block, CPosObj(track, block, nullptr));
}

BOOL CVolantrixDoc::DeselectBlock(POSITION block) { return m_blockSelection.erase(block) != 0; }

BOOL CVolantrixDoc::ClearBlockSelection()
{
    // Read before the clear, so the caller learns whether anything was selected.
    const bool any = !m_blockSelection.empty();
    m_blockSelection.clear();
    return any;
}

void CVolantrixDoc::SelectEvent(POSITION track, POSITION block, POSITION event)
{
    m_eventSelection.erase(event);
    m_eventSelection.emplace(event, CPosObj(track, event, block));
}

BOOL CVolantrixDoc::DeselectEvent(POSITION event) { return m_eventSelection.erase(event) != 0; }

BOOL CVolantrixDoc::ClearEventSelection()
{
    const bool any = !m_eventSelection.empty();
    m_eventSelection.clear();
    return any;
}

void CVolantrixDoc::ClearSelections()
{
    ClearBlockSelection();
    ClearEventSelection();
}

void CVolantrixDoc::RekeyTrack(POSITION oldTrack, POSITION newTrack)
{
    // The track is part of the stored value and not of the key, so the entries can be changed in
    // place.
    for (auto& [key, pos] : m_blockSelection)
        if (pos.m_posTrack == oldTrack)
            pos.m_posTrack = newTrack;
    for (auto& [key, pos] : m_eventSelection)
        if (pos.m_posTrack == oldTrack)
            pos.m_posTrack = newTrack;
}

void CVolantrixDoc::RekeyBlock(POSITION oldBlock, POSITION newTrack, POSITION newBlock)
{
    // The block is its own entry's key, so that entry is taken out and made anew.
    auto found = m_blockSelection.find(oldBlock);
    if (found != m_blockSelection.end()) {
        m_blockSelection.erase(found);
        SelectBlock(newTrack, newBlock);
    }
    // Events of the block keep their keys and get new parents, even when the block itself is not
    // selected.
    for (auto& [key, pos] : m_eventSelection)
        if (pos.m_posBlock == oldBlock) {
            pos.m_posTrack = newTrack;
            pos.m_posBlock = newBlock;
        }
}

void CVolantrixDoc::RekeyEvent(POSITION oldEvent, POSITION newEvent)
{
    auto found = m_eventSelection.find(oldEvent);
    if (found == m_eventSelection.end() || oldEvent == newEvent)
        return;
    // Copied because the erase below ends the entry that found points to.
    const CPosObj pos = found->second;
    m_eventSelection.erase(found);
    SelectEvent(pos.m_posTrack, pos.m_posBlock, newEvent);
}

HRESULT CVolantrixDoc::SelectData(DWORD kind, DWORD scope, DWORD mask, const MPPOS* pos)
{
    // Kind and scope together pick the target: a track with scope 1 means its blocks, a block with
    // scope 1 its events, and scope 0 the item itself. Bad arguments return before anything is
    // changed or posted.
    const bool select = Selects(mask);
    auto setBlock = [&](POSITION t, POSITION b) {
        if (select)
            SelectBlock(t, b);
        else
            DeselectBlock(b);
    };
    auto setEvent = [&](POSITION t, POSITION b, POSITION e) {
        if (select)
            SelectEvent(t, b, e);
        else
            DeselectEvent(e);
    };
    // The mask filters by kind here, when deselecting too: a block that shares no bit with it
    // keeps its state.
    auto blocksOf = [&](POSITION t) {
        const OwnedPtrList<CBlock>& blocks = m_tracks.GetAt(t)->GetBlockList();
        for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b))
            if (blocks.GetAt(b)->GetInfo().kind & mask)
                setBlock(t, b);
    };
    auto eventsOf = [&](POSITION t, POSITION b) {
        const OwnedPtrList<CSongEvent>& events = BlockAt(t, b)->GetEventList();
        for (POSITION e = events.GetHeadPosition(); e; e = events.Next(e))
            if (events.GetAt(e)->GetType() & mask)
                setEvent(t, b, e);
    };

    if (kind == MP_KIND_TRACK && scope == 0) {
        // Tracks are not selectable; the views still hear of the request.
    } else if (kind == MP_KIND_TRACK && scope == 1) {
        if (!pos || !pos->track)
            return E_INVALIDARG;
        if (!TrackAt(pos->track))
            return MP_E_NOITEM;
        blocksOf(pos->track);
    } else if (kind == MP_KIND_BLOCK && scope == 0) {
        // A block named by position is set whatever its kind; the mask filters when the whole song
        // is walked.
        if (pos) {
            if (!pos->track || !pos->block)
                return E_INVALIDARG;
            if (!BlockAt(pos->track, pos->block))
                return MP_E_NOITEM;
            setBlock(pos->track, pos->block);
        } else {
            for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t))
                blocksOf(t);
        }
    } else if (kind == MP_KIND_BLOCK && scope == 1) {
        if (!pos || !pos->track || !pos->block)
            return E_INVALIDARG;
        if (!BlockAt(pos->track, pos->block))
            return MP_E_NOITEM;
        eventsOf(pos->track, pos->block);
    } else if (kind == MP_KIND_EVENT && scope == 0) {
        if (pos) {
            if (!pos->track || !pos->block || !pos->event)
                return E_INVALIDARG;
            const CBlock* block = BlockAt(pos->track, pos->block);
            if (!block || !block->GetEventList().IsLivePosition(pos->event))
                return MP_E_NOITEM;
            setEvent(pos->track, pos->block, pos->event);
        } else {
            for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t)) {
                const OwnedPtrList<CBlock>& blocks = m_tracks.GetAt(t)->GetBlockList();
                for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b))
                    if (!blocks.GetAt(b)->IsLink())
                        eventsOf(t, b);
            }
        }
    } else {
        return E_NOTIMPL;
    }
    SongChangeHint hint;
    hint.id = MPNotify::SelectionChanged;
    // The whole mask goes along, so a view can tell selecting from deselecting.
    hint.flags = mask;
    hint.scope = scope;
    hint.kind = kind;
    if (pos)
        hint.before = *pos;
    PostChangeHint(hint);
    return S_OK;
}

BOOL CVolantrixDoc::SelectTrack(int index)
{
    // The old block selection goes even when the index names no track; the event selection stays.
    ClearBlockSelection();
    const POSITION track = index >= 0 ? m_tracks.FindIndex(index) : nullptr;
    if (!track)
        return FALSE;
    const OwnedPtrList<CBlock>& blocks = m_tracks.GetAt(track)->GetBlockList();
    for (POSITION b = blocks.GetHeadPosition(); b; b = blocks.Next(b))
        if (!blocks.GetAt(b)->IsLink())
            SelectBlock(track, b);
    return TRUE;
}
