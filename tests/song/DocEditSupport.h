#pragma once
// Helpers for tests of the document's edit layer, undo and track
// operations: a small song made through the edit layer, and a text
// snapshot of the whole song (every track, block and event record, links as
// indices) to compare before and after.

#include "song/Meter.h"
#include "song/SmfTestSupport.h"
#include "song/Tempo.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace docedit {

using smftest::Hex;

inline std::string LinkText(const CVolantrixDoc& doc, const BlockRecord& rec)
{
    if (rec.kind != BlockKind::Link)
        return "-";
    int t = doc.GetTrackList().IndexOf(rec.linkTrack);
    int b = t >= 0 ? doc.GetTrackList().GetAt(rec.linkTrack)->GetBlockList().IndexOf(rec.linkBlock) : -1;
    return std::to_string(t) + "/" + std::to_string(b);
}

inline std::string EventLine(const SongEventRecord& r)
{
    std::string s = "    E " + std::to_string(r.time) + " " + std::to_string(r.type) + " ch" +
                    std::to_string(r.channel) + " " + Hex(r.data, 4) + " len" + std::to_string(r.length) + " [" +
                    Hex(r.block, r.size) + "] tail" + std::to_string(r.tailWord1) + Hex(r.tailBytes1, 5) +
                    std::to_string(r.tailWord2) + Hex(r.tailBytes2, 8);
    return s + "\n";
}

// The whole song as text, every field of every track record among it.
inline std::string Snapshot(const CVolantrixDoc& doc)
{
    std::string s;
    for (const CTrack* track : doc.GetTrackList()) {
        const TrackRecord& t = track->GetInfo();
        s += "T kind" + std::to_string(t.kind) + " port" + std::to_string(t.port) + " ch" + std::to_string(t.channel) +
             " tr" + std::to_string(t.transpose) + " f" + std::to_string(t.flag) + " m" + std::to_string(t.mute) +
             " n" + std::to_string(t.number) + " '" + t.name + "' mel" + std::to_string(t.melodic) + " r" +
             std::to_string(t.reserved) + " s" + std::to_string(t.spare1[0]) + "," + std::to_string(t.spare1[1]) + "," +
             std::to_string(t.spare1[2]) + "," + std::to_string(t.spare1[3]) + "," + std::to_string(t.spare1[4]) +
             " '" + t.text + "' s" + std::to_string(t.spare2) + " " + Hex(t.bytes, 16) + " code" +
             std::to_string(t.code) + " s" + std::to_string(t.spare3) + " " + Hex(t.spare4, 4) + "\n";
        for (const CBlock* block : track->GetBlockList()) {
            const BlockRecord& b = block->GetInfo();
            s += "  B kind" + std::to_string(b.kind) + " " + std::to_string(b.start) + "-" + std::to_string(b.end) +
                 " f" + std::to_string(b.flag) + " link" + LinkText(doc, b) + " '" + b.name + "' c" +
                 std::to_string(b.colour) + "\n";
            for (const CSongEvent* event : block->GetEventList())
                s += EventLine(event->Record());
        }
    }
    return s;
}

inline SongEventRecord NoteRec(LONG time, BYTE key, BYTE velocity, LONG length, DWORD channel = 0)
{
    SongEventRecord r;
    r.time = time;
    r.type = EventType::Note;
    r.channel = channel;
    r.data[0] = key;
    r.data[1] = velocity;
    r.data[2] = 64;
    r.length = length;
    return r;
}

inline SongEventRecord ShortRec(DWORD type, LONG time, BYTE d1, BYTE d2 = 0, DWORD channel = 0)
{
    SongEventRecord r;
    r.time = time;
    r.type = type;
    r.channel = channel;
    r.data[0] = d1;
    r.data[1] = d2;
    return r;
}

// A record pointing at `bytes` (kept alive by the caller).
inline SongEventRecord DataRec(DWORD type, LONG time, std::vector<BYTE>& bytes)
{
    SongEventRecord r;
    r.time = time;
    r.type = type;
    r.size = DWORD(bytes.size());
    r.block = bytes.data();
    return r;
}

// Positions of the small song BuildSong makes.
struct SongPos {
    POSITION master = nullptr;
    POSITION masterBlock = nullptr;
    POSITION piano = nullptr;      // track of channel 1
    POSITION pianoBlock = nullptr; // 0-3840
    POSITION bass = nullptr;       // track of channel 2
    POSITION bassBlock = nullptr;  // 1920-5760
    POSITION firstNote = nullptr;  // piano note at 0
};

// The new song with two filled MIDI blocks, made through the edit layer and
// then taken as the unmodified starting point (no history).
inline SongPos BuildSong(CVolantrixDoc& doc)
{
    SongPos p;
    const OwnedPtrList<CTrack>& tracks = doc.GetTrackList();
    p.master = tracks.GetHeadPosition();
    p.masterBlock = doc.GetFirstBlockPos(p.master);
    p.piano = tracks.FindIndex(9);
    p.bass = tracks.FindIndex(10);
    EXPECT_TRUE(doc.OpenUndoStep("Build"));
    BlockRecord rec;
    rec.start = 0;
    rec.end = 3840;
    p.pianoBlock = doc.InsertBlock(p.piano, rec, FALSE, 0);
    rec.start = 1920;
    rec.end = 5760;
    p.bassBlock = doc.InsertBlock(p.bass, rec, FALSE, 0);
    p.firstNote = doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(0, 60, 100, 480), FALSE, 0);
    doc.InsertEvent(p.piano, p.pianoBlock, ShortRec(EventType::ControlChange, 0, 7, 100), FALSE, 0);
    doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(960, 64, 90, 960), FALSE, 0);
    doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(1920, 67, 80, 960), FALSE, 0);
    doc.InsertEvent(p.bass, p.bassBlock, ShortRec(EventType::ProgramChange, 0, 33, 0, 1), FALSE, 0);
    doc.InsertEvent(p.bass, p.bassBlock, NoteRec(0, 36, 100, 1920, 1), FALSE, 0);
    doc.InsertEvent(p.bass, p.bassBlock, NoteRec(1920, 43, 100, 1920, 1), FALSE, 0);
    doc.CloseUndoStep();
    doc.ResetEditState();
    doc.SetModifiedFlag(FALSE);
    EXPECT_NE(p.pianoBlock, nullptr);
    EXPECT_NE(p.bassBlock, nullptr);
    return p;
}

} // namespace docedit
