/*
 * Keeps a track's settings and its ordered blocks, and stores or loads both. The edits of settings
 * and blocks go through PassLock first, so a track bound to a document passes that document's lock
 * before it changes. Storing writes the settings field by field and then the blocks, and loading
 * reads them back in the same order.
 */
#include "song/Track.h"

#include "platform/Archive.h"
#include "song/ListInsert.h"
#include "song/ObjectListArchive.h"
#include "song/VolantrixDoc.h"

#include <new>

CTrack::CTrack() = default;

CTrack::CTrack(CVolantrixDoc* doc) : m_pDoc(doc) {}

CTrack::~CTrack() = default;

void CTrack::PassLock() const
{
    // A track without a document has no lock to pass and is edited directly.
    if (m_pDoc)
        m_pDoc->GetLock().Pass();
}

void CTrack::SetDocument(CVolantrixDoc* doc) { m_pDoc = doc; }

BOOL CTrack::SetInfo(const TrackRecord& rec, BOOL full)
{
    PassLock();
    if (full) {
        m_rec = rec;
        return TRUE;
    }
    // The partial copy leaves melodic, code, the text and the spare fields at their present
    // values.
    m_rec.kind = rec.kind;
    m_rec.port = rec.port;
    m_rec.channel = rec.channel;
    m_rec.reserved = rec.reserved;
    m_rec.transpose = rec.transpose;
    m_rec.flag = rec.flag;
    m_rec.mute = rec.mute;
    m_rec.number = rec.number;
    m_rec.name = rec.name;
    return TRUE;
}

BOOL CTrack::NewBlock(std::unique_ptr<CBlock>& out)
{
    try {
        out = std::make_unique<CBlock>(m_pDoc);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

POSITION CTrack::InsertBlock(std::unique_ptr<CBlock>& block)
{
    if (!block)
        return nullptr;
    PassLock();
    return InsertOrderedFromTail(m_blocks, block, [](const CBlock& b) { return b.GetStart(); });
}

std::unique_ptr<CBlock> CTrack::RemoveBlock(POSITION pos)
{
    if (!pos)
        return nullptr;
    PassLock();
    return m_blocks.RemoveAt(pos);
}

void CTrack::DeleteAllBlocks()
{
    PassLock();
    m_blocks.RemoveAll();
}

void CTrack::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        // A local copy, so that storing can write port 0 while the record keeps its own port.
        LONG port = m_rec.port;
        // A MIDI track names only a port that the document can play through.
        if (m_rec.kind == TrackKind::Midi) {
            const CMidiPortMap* ports = m_pDoc ? m_pDoc->GetOutputPortMap() : nullptr;
            // The negative test must precede the cast, which would turn -1 into a huge port
            // number.
            if (!ports || port < 0 || !ports->IsPortUsable(static_cast<UINT>(port), PortKind::Any))
                port = 0;
        }
        ar << m_rec.kind << port;
        // The order and the array sizes from here on are the stored format; a change must be made
        // in the loading half too.
        ar << m_rec.channel << m_rec.reserved << m_rec.transpose << m_rec.flag << m_rec.mute << m_rec.number;
        ar.WriteString(m_rec.name);
        ar << m_rec.melodic;
        for (LONG v : m_rec.spare1)
            ar << v;
        ar.WriteString(m_rec.text);
        ar << m_rec.spare2;
        ar.Write(m_rec.bytes, sizeof m_rec.bytes);
        ar << m_rec.code << m_rec.spare3;
        ar.Write(m_rec.spare4, sizeof m_rec.spare4);
        StoreObjectList(ar, m_blocks);
        return;
    }

    DeleteAllBlocks();
    // Read into a local record first: if the archive throws midway, the old settings remain,
    // though the old blocks are already gone.
    TrackRecord rec;
    ar >> rec.kind >> rec.port;
    ar >> rec.channel >> rec.reserved >> rec.transpose >> rec.flag >> rec.mute >> rec.number;
    rec.name = ar.ReadString();
    ar >> rec.melodic;
    for (LONG& v : rec.spare1)
        ar >> v;
    rec.text = ar.ReadString();
    ar >> rec.spare2;
    ar.Read(rec.bytes, sizeof rec.bytes);
    ar >> rec.code >> rec.spare3;
    ar.Read(rec.spare4, sizeof rec.spare4);
    m_rec = rec;
    LoadObjectList(ar, m_blocks);
}
