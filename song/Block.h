#pragma once
// A block of a track: a time span with its events in ascending time. A link
// block plays the events of a source block elsewhere and keeps no events of
// its own. The block owns its events.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "song/ListInsert.h"
#include "song/SongEvent.h"

#include <cstdint>
#include <memory>
#include <string>

class Archive;
class CVolantrixDoc;

namespace BlockKind {
constexpr DWORD Ordinary = 2;
constexpr DWORD Link = 4;
} // namespace BlockKind

constexpr DWORD DefaultBlockColour = 0xCDCDCD;

struct BlockRecord {
    DWORD kind = BlockKind::Ordinary;
    LONG start = 0; // absolute ticks
    LONG end = 0; // absolute ticks
    DWORD flag = 0;
    POSITION linkTrack = nullptr; // link block: track of the source block
    POSITION linkBlock = nullptr; // link block: the source block in that track
    std::string name;
    DWORD colour = DefaultBlockColour;
};

class CBlock {
public:
    static constexpr const char* ClassName = "CBlock";
    static constexpr uint16_t Schema = 1;

    CBlock();
    explicit CBlock(CVolantrixDoc* doc);
    virtual ~CBlock();
    CBlock(const CBlock&) = delete;
    CBlock& operator=(const CBlock&) = delete;

    CVolantrixDoc* GetDocument() const { return m_pDoc; }
    void SetDocument(CVolantrixDoc* doc) { m_pDoc = doc; }

    // Copies kind to name, and the colour when asked; always TRUE.
    BOOL SetInfo(const BlockRecord& rec, BOOL withColour);
    const BlockRecord& GetInfo() const { return m_rec; }
    BlockRecord GetRecord() const { return m_rec; }
    BOOL IsLink() const { return m_rec.kind == BlockKind::Link; }
    LONG GetStart() const { return m_rec.start; }
    LONG GetEnd() const { return m_rec.end; }
    void SetEnd(LONG end);

    // An empty event; FALSE when memory runs out.
    BOOL NewEvent(std::unique_ptr<CSongEvent>& out);
    // Inserts after every event of equal or earlier time and takes the event.
    // A link block refuses it: null, and the event stays with the caller.
    // When memory runs out the answer is null and the event is deleted.
    POSITION InsertEvent(std::unique_ptr<CSongEvent>& event);
    // Unlinks the event and hands it back; null for a null position.
    std::unique_ptr<CSongEvent> RemoveEvent(POSITION pos);
    void DeleteAllEvents();
    // The largest of time and time + length over the events (relative to
    // the block start); 0 for an empty block.
    LONG GetEndTime() const;

    OwnedPtrList<CSongEvent>& GetEventList() { return m_events; }
    const OwnedPtrList<CSongEvent>& GetEventList() const { return m_events; }

    // Link indices of a loaded block until the document resolves them into
    // positions (-1 when none).
    LONG GetLoadedLinkTrackIndex() const { return m_loadedLinkTrack; }
    LONG GetLoadedLinkBlockIndex() const { return m_loadedLinkBlock; }
    void ResolveLinks(POSITION track, POSITION block);

    // Throws ArchiveError on a truncated or malformed stored block.
    void Serialize(Archive& ar);

    // What the named-item locator found: the block's first named item at
    // time 0 and the first other event due at the located tick.
    struct NamedItemCache {
        POSITION item = nullptr;
        std::u16string name;
        LONGLONG first = 0;
        LONGLONG second = 0;
        LONGLONG playPosition = 0;
        POSITION nextEvent = nullptr;
    };
    // Fills the cache for a tick (absolute): the play position is the item's
    // in-point plus the reference time from the block start to the tick.
    void LocateNamedItem(LONG tick);
    // The play position of the item at a tick under a tempo (microseconds per
    // quarter note), unless the cached position already lies inside the item.
    LONGLONG NamedItemPlayPosition(LONG tick, LONGLONG tempo) const;
    const NamedItemCache& GetNamedItemCache() const { return m_named; }

private:
    void PassLock() const;

    CVolantrixDoc* m_pDoc = nullptr;
    BlockRecord m_rec;
    OwnedPtrList<CSongEvent> m_events{10};
    // Where the last InsertEvent went: the write-back of a conversion merges
    // the events of several parts, each in time order, into one block.
    OrderedInsertHint m_insertHint;
    LONG m_loadedLinkTrack = -1;
    LONG m_loadedLinkBlock = -1;
    NamedItemCache m_named;
};
