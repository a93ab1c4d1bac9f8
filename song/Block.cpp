/*
 * Keeps a block's record and its time-ordered events, and moves both to and from an archive. Edits
 * made through SetInfo, SetEnd and the event methods pass the document's lock first. A link block
 * refers to its source by list positions, which mean nothing in a file, so Serialize writes
 * indices and the document later hands back positions through ResolveLinks.
 */
#include "song/Block.h"

#include "platform/Archive.h"
#include "song/ListInsert.h"
#include "song/ObjectListArchive.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <new>

CBlock::CBlock() = default;

CBlock::CBlock(CVolantrixDoc* doc) : m_pDoc(doc) {}

CBlock::~CBlock() = default;

// A block without a document has no lock to pass, and its edits go straight on.
void CBlock::PassLock() const
{
    if (m_pDoc)
        m_pDoc->GetLock().Pass();
}

BOOL CBlock::SetInfo(const BlockRecord& rec, BOOL withColour)
{
    PassLock();
    // Saved first because the assignment below overwrites the whole record, colour included.
    const DWORD colour = m_rec.colour;
    m_rec = rec;
    if (!withColour)
        m_rec.colour = colour;
    return TRUE;
}

void CBlock::SetEnd(LONG end)
{
    PassLock();
    m_rec.end = end;
}

BOOL CBlock::NewEvent(std::unique_ptr<CSongEvent>& out)
{
    try {
        out = std::make_unique<CSongEvent>();
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

POSITION CBlock::InsertEvent(std::unique_ptr<CSongEvent>& event)
{
    if (!event || IsLink())
        return nullptr;
    PassLock();
    return InsertOrderedFromTail(m_events, event, [](const CSongEvent& e) { return e.GetTime(); }, m_insertHint);
}

std::unique_ptr<CSongEvent> CBlock::RemoveEvent(POSITION pos)
{
    if (!pos)
        return nullptr;
    PassLock();
    return m_events.RemoveAt(pos);
}

void CBlock::DeleteAllEvents()
{
    PassLock();
    m_events.RemoveAll();
}

LONG CBlock::GetEndTime() const
{
    LONG end = 0;
    for (const CSongEvent* event : m_events) {
        const LONG time = event->GetTime();
        const LONG length = event->GetLength();
        // The sum is formed in 64 bits so that it cannot overflow. The plain time also competes,
        // so a length of -20 at time 100 still gives 100.
        end = std::max({end, time, static_cast<LONG>(int64_t(time) + length)});
    }
    return end;
}

void CBlock::ResolveLinks(POSITION track, POSITION block)
{
    m_rec.linkTrack = track;
    m_rec.linkBlock = block;
    m_loadedLinkTrack = -1;
    m_loadedLinkBlock = -1;
}

void CBlock::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar << m_rec.kind << m_rec.start << m_rec.end << m_rec.flag;
        LONG trackIndex = 0;
        LONG blockIndex = 0;
        if (IsLink()) {
            trackIndex = blockIndex = -1;
            // The indices stay -1 when there is no document or the source track is no longer in
            // its list.
            if (m_pDoc) {
                const OwnedPtrList<CTrack>& tracks = m_pDoc->GetTrackList();
                if (tracks.Contains(m_rec.linkTrack)) {
                    trackIndex = tracks.IndexOf(m_rec.linkTrack);
                    blockIndex = tracks.GetAt(m_rec.linkTrack)->GetBlockList().IndexOf(m_rec.linkBlock);
                }
            }
        }
        ar << trackIndex << blockIndex;
        ar.WriteString(m_rec.name);
        ar << m_rec.colour;
        StoreObjectList(ar, m_events);
        return;
    }

    DeleteAllEvents();
    // Read into a local record, so a read that throws here leaves m_rec untouched, though the old
    // events are already gone.
    BlockRecord rec;
    ar >> rec.kind >> rec.start >> rec.end >> rec.flag;
    LONG trackIndex = 0;
    LONG blockIndex = 0;
    ar >> trackIndex >> blockIndex;
    rec.name = ar.ReadString();
    ar >> rec.colour;
    m_rec = rec;
    // Positions are resolved by the document once every track is in place.
    m_loadedLinkTrack = IsLink() ? trackIndex : -1;
    m_loadedLinkBlock = IsLink() ? blockIndex : -1;
    LoadObjectList(ar, m_events);
    // Loading fills the list without InsertEvent, which would refuse a link block, so the rule is
    // checked here.
    if (IsLink() && !m_events.IsEmpty())
        ar.Fail("a stored link block holds events");
}
