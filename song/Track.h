#pragma once
// A track of the song: its settings record and its blocks in ascending start
// time. The track owns its blocks.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "song/Block.h"

#include <cstdint>
#include <memory>
#include <string>

class Archive;
class CVolantrixDoc;
class CPluginManager;

namespace TrackKind {
constexpr LONG Midi = 2; // written to MIDI files; its port is checked when stored
constexpr LONG Other = 4;
} // namespace TrackKind

constexpr LONG DefaultTrackCode = 0x200040;

struct TrackRecord {
    LONG kind = TrackKind::Midi;
    LONG port = 1; // number in the document's output port map
    LONG channel = 0;
    LONG reserved = 0;
    LONG transpose = 0; // semitones, applied on writing when melodic
    LONG flag = 0;
    LONG mute = 0; // a muted track is left out of a written file
    LONG number = 0; // 0-based index in the track list
    std::string name;
    // Fields below are carried and archived; SetInfo copies them only on request.
    LONG melodic = 1;
    LONG spare1[5] = {};
    std::string text;
    LONG spare2 = 0;
    BYTE bytes[16] = {};
    LONG code = DefaultTrackCode;
    LONG spare3 = 0;
    BYTE spare4[4] = {};
};

class CTrack {
public:
    static constexpr const char* ClassName = "CTrack";
    static constexpr uint16_t Schema = 1;

    CTrack();
    explicit CTrack(CVolantrixDoc* doc);
    virtual ~CTrack();
    CTrack(const CTrack&) = delete;
    CTrack& operator=(const CTrack&) = delete;

    CVolantrixDoc* GetDocument() const { return m_pDoc; }
    // Binds the track (and later its plug-in manager) to the document. The
    // blocks are bound by the document itself when it adopts a song.
    void SetDocument(CVolantrixDoc* doc);

    // Copies kind to name (the first eight fields and the name); with `full`
    // every later field as well. Always TRUE.
    BOOL SetInfo(const TrackRecord& rec, BOOL full);
    const TrackRecord& GetInfo() const { return m_rec; }
    TrackRecord GetRecord() const { return m_rec; }

    // A new block bound to the track's document; FALSE when memory runs out.
    BOOL NewBlock(std::unique_ptr<CBlock>& out);
    // Inserts after every block of equal or earlier start and takes the
    // block; null (the block deleted) when memory runs out.
    POSITION InsertBlock(std::unique_ptr<CBlock>& block);
    // Unlinks the block and hands it back; null for a null position.
    std::unique_ptr<CBlock> RemoveBlock(POSITION pos);
    void DeleteAllBlocks();

    OwnedPtrList<CBlock>& GetBlockList() { return m_blocks; }
    const OwnedPtrList<CBlock>& GetBlockList() const { return m_blocks; }
    CBlock* GetFirstBlock() const { return m_blocks.GetHead(); }

    // The track's own plug-in manager arrives with plug-in hosting; until
    // then a track has none.
    CPluginManager* GetPluginManager() const { return m_pPluginManager; }

    // Throws ArchiveError on a truncated or malformed stored track.
    void Serialize(Archive& ar);

private:
    void PassLock() const;

    CVolantrixDoc* m_pDoc = nullptr;
    TrackRecord m_rec;
    OwnedPtrList<CBlock> m_blocks{10};
    CPluginManager* m_pPluginManager = nullptr; // placeholder: never set yet
};
