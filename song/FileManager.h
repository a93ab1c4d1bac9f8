#pragma once
// The song-file engine of the document: it identifies song files, reads SMF
// format 0, format 1 and XF files into the document's song at 960 ticks per
// quarter note, and writes the song back in those layouts. Files are read
// whole into memory and parsed with one bounded cursor; files are written by
// building the bytes in memory and replacing the target only when complete.
// Every entry point has an in-memory twin (bytes in, bytes out) that the file
// operations wrap.
//
// A manager bound to a document reports problems through the document's
// message report, naming the file and, for damaged files, the byte where the
// damage was found; an unbound manager reports nothing. The manager owns
// nothing but its scratch state.

#include "platform/ByteCursor.h"
#include "platform/FileAccess.h"
#include "platform/GlobalMem.h"
#include "platform/WinTypes.h"
#include "song/SongFileInfo.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CVolantrixDoc;
struct SongEventRecord;
struct SmfReadState;
struct SmfWriteState;

class CFileManager {
public:
    static constexpr const char* ClassName = "CFileManager";

    CFileManager();
    explicit CFileManager(CVolantrixDoc* doc);
    virtual ~CFileManager();
    CFileManager(const CFileManager&) = delete;
    CFileManager& operator=(const CFileManager&) = delete;

    CVolantrixDoc* GetDocument() const { return m_pDoc; }
    // Hours in bits 24-31, minutes 16-23, seconds 8-15, frames 0-7.
    DWORD GetSmpteOffset() const { return m_smpteOffset; }
    DWORD GetSmpteFraction() const { return m_smpteFraction; }

    // --- File access that reports its failures ----------------------------
    BOOL ReadFileWithReport(const std::string& path, std::vector<BYTE>& bytes);
    BOOL WriteFileWithReport(const std::string& path, std::span<const BYTE> bytes);
    // The file-error text for the cause, with the path, as an error message
    // of the document; nothing for an unbound manager.
    void ReportFileError(const std::string& path, FileCause cause) const;

    // --- Byte operations ----------------------------------------------------
    static DWORD ReadBigEndian32(const BYTE* bytes);
    static BOOL IsChunkTag(const BYTE* bytes, const char* tag);
    // A variable-length quantity of at most four bytes at position; moves
    // position past it. FALSE, position unchanged, when it runs past the end
    // of the buffer or is longer.
    static BOOL ReadVarLen(std::span<const BYTE> buffer, size_t& position, DWORD& value);
    // Looks for the tag at position, position + 1, ... while position + 4 is
    // below the buffer's length; position stays at the hit.
    static BOOL FindChunkTag(std::span<const BYTE> buffer, size_t& position, const char* tag);
    // Finds the next "MTrk" chunk head from offset on, skipping other bytes
    // one at a time; offset stays at the head. Probe and reader share it so
    // that they agree on where each track lies.
    static BOOL FindTrackChunk(std::span<const BYTE> file, uint64_t& offset);

    // Unlocks and frees a global memory block; a null block is ignored.
    static void FreeGlobalBlock(HGLOBAL block);

    // --- Folders ----------------------------------------------------------------
    // The folder of the running program, with a separator at the end.
    static std::string GetAppFolder();
    // The program folder's "Temp" folder, with a separator at the end.
    static std::string GetTempFolder();
    // TRUE when the process could make path its current folder (a folder it
    // may enter); the current folder never changes.
    static BOOL FolderExists(const std::string& path);
    // TRUE when the Temp folder exists or was made.
    static BOOL CreateTempFolder();
    // Two operations of the class that do nothing.
    static int Reserved1() { return 0; }
    static int Reserved2() { return 0; }

    // --- Probe ----------------------------------------------------------------
    // Reads the file and classifies it into info (SongFileType). FALSE when
    // it cannot be read or is no song file of any known kind.
    BOOL ProbeFile(const std::string& path, SongFileInfo& info);
    // The same on the file's bytes; `name` appears in messages.
    BOOL ProbeBytes(std::span<const BYTE> file, const std::string& name, SongFileInfo& info);
    // Chunked song, then SMF; the invalid-format message when neither fits.
    BOOL ProbeOpenFile(std::span<const BYTE> file, SongFileInfo& info);
    static BOOL ProbeCompoundFile(std::span<const BYTE> file, SongFileInfo& info);
    static BOOL ProbeChunkedSong(std::span<const BYTE> file, SongFileInfo& info);
    // Why a file whose header was found is no SMF after all: a track chunk
    // whose length runs past the end of the file or leads where no further
    // chunk begins. Empty when the file is no SMF at all.
    struct ProbeProblem {
        std::string what;
        uint64_t offset = 0;
    };
    static BOOL ProbeSmf(std::span<const BYTE> file, SongFileInfo& info, ProbeProblem* problem = nullptr);

    // --- Reader ---------------------------------------------------------------
    // Reads a song file into the bound document (17 tracks of one block each,
    // 960 ticks per quarter note). type receives the probe type; the SMPTE
    // offset and fraction the file carried (0 when none) are handed out for
    // the writer. FALSE, with the document's song unchanged, on any failure.
    BOOL ReadSong(const std::string& path, LONG& type, DWORD& smpteOffset, DWORD& smpteFraction);
    BOOL ReadSongBytes(std::span<const BYTE> file, const std::string& name, LONG& type, DWORD& smpteOffset,
                       DWORD& smpteFraction);
    BOOL ReadSmf0(std::span<const BYTE> file, const SongFileInfo& info);
    BOOL ReadSmf1(std::span<const BYTE> file, const SongFileInfo& info);
    BOOL ReadXf(std::span<const BYTE> file, const SongFileInfo& info);

    // --- Writer ---------------------------------------------------------------
    // Writes the bound document's song in layout type (SongFileType 1, 2, 3
    // or 6) at 960 ticks per quarter note. The song is not changed. The file
    // is replaced only when the whole song was written.
    BOOL WriteSong(const std::string& path, LONG type, DWORD smpteOffset, DWORD smpteFraction);
    BOOL WriteSongBytes(LONG type, DWORD smpteOffset, DWORD smpteFraction, std::vector<BYTE>& out);

protected:
    // Parses the event data of one chunk, [start, end) of the file, into the
    // read's seventeen blocks; each chunk's time starts at 0.
    virtual BOOL ParseTrackData(std::span<const BYTE> file, size_t start, size_t end, SmfReadState& state,
                                const SongFileInfo& info);
    // Parses the format 1 chunk that starts at offset (head included) and
    // leaves offset at its end; n is its index in the file.
    virtual BOOL ParseTrackChunk(int n, std::span<const BYTE> file, size_t& offset, const SongFileInfo& info,
                                 SmfReadState& state);
    // Parses one event after its delta time into rec (time 0); rec.type is
    // 0 after an end of track, which makes no event. A data block in rec
    // points into the file or into scratch memory valid until the next call.
    // FALSE (with the reason noted by FailRead) when it cannot be parsed.
    virtual BOOL ParseEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec);

    // For a class whose ParseEvent makes more than one event of what it
    // parsed: stages rec (any kind but a meta event) at the time of the event
    // being parsed, ahead of the event ParseEvent hands back. FALSE, with the
    // reason noted, when memory runs out.
    BOOL PlaceParsedEvent(const SongEventRecord& rec);

    // Notes why the read fails and where (an offset into the file); FALSE.
    BOOL FailRead(uint64_t offset, std::string what);
    // Whether the chunk ParseEvents parsed last held an end of track.
    bool m_chunkEnded = false;
    // Offset of the chunk data being parsed, so that cursor offsets within a
    // chunk can be reported as file offsets.
    size_t m_chunkBase = 0;

private:
    BOOL ReadSmfFile(std::span<const BYTE> file, const SongFileInfo& info, DWORD layout);
    BOOL BuildSong(std::span<const BYTE> file, const SongFileInfo& info, DWORD layout);
    BOOL ParseEvents(std::span<const BYTE> file, size_t start, size_t end, SmfReadState& state, bool formatOne,
                     int chunkIndex);
    // The body of this class's ParseEvent: MIDI messages, nearly every event
    // of a song, inline; the rest through ParseOtherEvent.
    BOOL ParseOneEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec);
    BOOL ParseOtherEvent(ByteCursor& in, size_t at, BYTE status, SongEventRecord& rec);
    void ReportReadError();
    void ReportInvalidFormat() const;
    // What a read that succeeded could not take in, as warnings shown once
    // the song is read: a track chunk without its end of track, chunks past
    // the header's track count, and bytes after the last chunk that are no
    // chunk. Reading itself goes on as before.
    void NoteMissingEnd(int track, int count, uint64_t end);
    void NoteWhatFollows(std::span<const BYTE> file, uint64_t end, DWORD trackCount);
    // A meta event of a kind of fixed length (a tempo, time or key
    // signature, a sequence number, a channel prefix, a port, an SMPTE
    // offset) whose length or value does not fit its kind is left out with
    // a warning, or, a tempo with bytes to spare, cut to its length; FALSE
    // when it is left out. at is the event's offset in the file.
    BOOL KeepMetaShape(SongEventRecord& rec, uint64_t at);
    // A system-exclusive message whose body holds a status byte, where the
    // events after it may begin, is said with a warning; it is read as its
    // length says. at is the message's offset in the file, bodyAt that of
    // its data, body.
    void CheckSysExBody(std::span<const uint8_t> body, uint64_t at, uint64_t bodyAt);
    // Warnings of one kind of damaged event: the first few are said one by
    // one, the rest counted in one line once the song is read.
    struct DamagedEvents {
        int count = 0;
        uint64_t lastAt = 0;
    };
    void NoteDamagedEvent(DamagedEvents& seen, uint64_t at, std::string warning);
    void NoteMoreDamagedEvents();
    static constexpr int MaxMetaWarnings = 10;
    void ReportReadWarnings();
    void ReportWriteError(const std::string& what) const;
    SmfWriteState& WriteState();
    // Buffers for a read or a write: those a manager that went left, or new.
    static std::unique_ptr<SmfReadState> NewReadState();
    static std::unique_ptr<SmfWriteState> NewWriteState();

    CVolantrixDoc* m_pDoc = nullptr;
    DWORD m_smpteOffset = 0;
    DWORD m_smpteFraction = 0;
    // Name of the file in work, for messages.
    std::string m_fileName;
    std::string m_readError;
    uint64_t m_readErrorOffset = 0;
    std::vector<std::string> m_readWarnings;
    // Where the chunk being parsed lies in the song, for its warnings
    // ("track 2 of 5").
    std::string m_chunkLabel;
    DamagedEvents m_badMetas;
    DamagedEvents m_badSysEx;
    std::vector<BYTE> m_scratch;
    // The read's staging and the time of the event a derived class's
    // ParseEvent is parsing, for PlaceParsedEvent.
    SmfReadState* m_pParseState = nullptr;
    LONG m_parseTime = 0;
    // Kept from one read to the next, so that reading many songs through one
    // manager reuses its buffers instead of asking the system for new ones;
    // handed on to the next manager when this one goes.
    std::unique_ptr<SmfReadState> m_readState;
    std::unique_ptr<SmfWriteState> m_writeState;

    friend class SmfWriteJob;
};
