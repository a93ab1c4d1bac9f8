#pragma once
// The song document. Owns the song (the track list with the master track
// first), the tempo, meter and key lists built from its master block, the
// song settings, its copies of the MIDI port maps with the port-number maps
// derived from them, the undo history with the trash lists that keep removed
// items alive for it, the block and event selection, the host interface
// object handed to the engine, the instrument-model library, and the message
// functions that every part of the song reports through.
//
// The song is changed only through the edit layer and the track operations
// below, inside an open undo step; each change leaves undo records and posts
// a change notification to the views.

#include "platform/FileAccess.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "host/HostRecords.h"
#include "song/Block.h"
#include "song/BlockLookup.h"
#include "song/DocumentLock.h"
#include "song/KeyList.h"
#include "song/MeterList.h"
#include "song/MidiPortMap.h"
#include "song/ModelLibrary.h"
#include "song/PosObj.h"
#include "song/SongEvent.h"
#include "song/SongSettings.h"
#include "song/TempoMap.h"
#include "song/Track.h"
#include "song/Undo.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDocHostInterface;
class CDocPluginManager;
class CFileManager;
class CPLIXManager;
class CPluginManager;
class CQuarnModel;
class CompoundFile;
class IChannelVoiceSettings;
class IDocumentApp;
class IDocumentView;

// What a converted song's name adds to its source's name without extension.
constexpr const char* ConvertedNameSuffix = "_lumo.mid";

namespace SongType {
constexpr LONG None = 0;
constexpr LONG Smf0 = 1;
constexpr LONG Smf1 = 2;
constexpr LONG Xf = 3;
} // namespace SongType

// Message types as the message boxes take them (low byte: icon and buttons).
namespace MessageType {
constexpr UINT Ok = 0x00;
constexpr UINT YesNoCancel = 0x03;
constexpr UINT YesNo = 0x04;
constexpr UINT IconError = 0x10;
constexpr UINT IconQuestion = 0x20;
constexpr UINT IconWarning = 0x30;
constexpr UINT IconInformation = 0x40;
} // namespace MessageType

// Bits of the document's edit flags: rebuilds pending and refusals met
// while an undo step is open.
namespace EditFlag {
constexpr DWORD Meter = 0x1; // a time signature of the master track changed
constexpr DWORD Tempo = 0x2;
constexpr DWORD Key = 0x4;
constexpr DWORD Rebuilds = Meter | Tempo | Key;
constexpr DWORD LinkedBlockDeleted = 0x100;
constexpr DWORD MergeRefused = 0x10000000;
constexpr DWORD LinkChangeRefused = 0x40000000;
constexpr DWORD TickZeroRefused = 0x80000000;
constexpr DWORD Refusals = 0xF0000000;
} // namespace EditFlag

// Flags of InsertBlock and InsertEvent.
constexpr DWORD InsertSelects = 0x4;

// Identifiers of the document's texts (string table of the resources).
namespace DocString {
constexpr UINT Untitled = 3037;
constexpr UINT SaveFilter = 3043;
constexpr UINT SaveBeforeOpen = 3044;
constexpr UINT SomeErrorOccurred = 3046;
constexpr UINT ErrorLogName = 3047;
constexpr UINT SaveBeforeExit = 3048;
constexpr UINT MaybeGsSong = 3049;
constexpr UINT NeedMidExtension = 3050;
constexpr UINT MissingFiles = 30221;
constexpr UINT OutOfMemory = 61475;
constexpr UINT AppTitle = 0xE000;
constexpr UINT UnnamedFile = 0xF006;
constexpr UINT PromptFileNotFound = 0xF101; // shown silently skipped with "Skip Errors"
constexpr UINT PromptInvalidFormat = 0xF120;
} // namespace DocString
// The text of a string id ("" for an unknown id).
std::string LoadDocString(UINT id);

// State of a running folder conversion.
struct BatchState {
    LONG cancelled = 0;
    LONG errorOccurred = 0;
    LONG running = 0;
    LONG skipErrors = 0;
    LONG fileCount = 0;
    LONG fileIndex = 0;
};

// How a folder conversion went.
struct ConvertFolderResult {
    bool ran = false; // confirmed, and the folder could be searched
    LONG songCount = 0; // songs found
    LONG songsDone = 0; // songs opened or tried before the run ended
    LONG songsWithErrors = 0; // songs for which an error was logged
    // Every song done is counted in one of these: written with no message,
    // written with warnings only, written with an error (a channel that
    // could not be converted), or not written (why stands in the log).
    LONG songsConverted = 0;
    LONG songsWithWarnings = 0;
    LONG songsConvertedWithErrors = 0;
    LONG songsNotConverted = 0;
    bool messages = false; // an error or a warning was logged
    bool cancelled = false;
    FileCause logCause = FileCause::None; // why "Error.log" could not be written
};

struct DocMessage {
    std::string text;
    UINT type = 0;
    UINT helpId = 0;
};

template <class Key>
struct RankCursor;

class CVolantrixDoc {
public:
    // `app` may be null; the document then starts with empty port maps.
    explicit CVolantrixDoc(IDocumentApp* app = nullptr);
    virtual ~CVolantrixDoc();
    CVolantrixDoc(const CVolantrixDoc&) = delete;
    CVolantrixDoc& operator=(const CVolantrixDoc&) = delete;

    // 0 when construction created everything, non-zero otherwise.
    int GetInitResult() const { return m_initResult; }
    IDocumentApp* GetApp() const { return m_pApp; }

    // --- The song --------------------------------------------------------
    OwnedPtrList<CTrack>& GetTrackList() { return m_tracks; }
    const OwnedPtrList<CTrack>& GetTrackList() const { return m_tracks; }
    CTrack* GetMasterTrack() const { return m_tracks.GetHead(); }
    CBlock* GetMasterBlock() const;

    // Replaces the song by an empty one (master track with 4/4 and 500000
    // microseconds per quarter at tick 0, eight tracks of the other kind,
    // sixteen MIDI tracks) and rebuilds the lists.
    BOOL NewSong();
    // Replaces the song by the given tracks (taken out of the array in
    // order): removes duplicate tempos, binds tracks and blocks, resolves
    // link blocks, renumbers and rebuilds the lists. When the tracks cannot
    // be taken the document gets an empty song and the answer is FALSE.
    BOOL AdoptTracks(std::vector<std::unique_ptr<CTrack>>& tracks);
    // Of several tempo events at one tick of the master block only the last
    // stays. FALSE without a master block.
    BOOL RemoveDuplicateTempos();

    // The type the song was read in and is written in (SongType).
    LONG GetSongType() const { return m_songType; }
    void SetSongType(LONG type) { m_songType = type; }

    // --- Track list operations ------------------------------------------
    BOOL NewSongTracks();
    void RenumberTracks();
    void DeleteAllTracks();
    // A new track bound to the document, appended; null when memory runs out.
    POSITION AddTrack();
    // List primitives: take the track; null (the track deleted) when memory
    // runs out, null (nothing taken) for a null track.
    POSITION AppendTrack(std::unique_ptr<CTrack>& track);
    POSITION InsertTrackBefore(POSITION pos, std::unique_ptr<CTrack>& track);
    POSITION InsertTrackAfter(POSITION pos, std::unique_ptr<CTrack>& track);
    BOOL GetTrackIndex(POSITION track, int& index) const;
    BOOL ReadTrackRecord(POSITION track, TrackRecord& out) const;
    // Copy the record at *iter and move *iter on; FALSE when *iter is null.
    BOOL ReadNextTrackRecord(POSITION& iter, TrackRecord& out) const;
    BOOL ReadPrevTrackRecord(POSITION& iter, TrackRecord& out) const;

    // --- Tempo, meter and key lists ---------------------------------------
    CTempoMap& GetTempoMap() { return m_tempoMap; }
    const CTempoMap& GetTempoMap() const { return m_tempoMap; }
    CMeterList& GetMeterList() { return m_meterList; }
    const CMeterList& GetMeterList() const { return m_meterList; }
    CKeyList& GetKeyList() { return m_keyList; }
    const CKeyList& GetKeyList() const { return m_keyList; }

    BOOL UpdateMeterList() { return m_meterList.BuildMeterList(GetMasterBlock()); }
    BOOL RebuildTempoMap() { return m_tempoMap.RebuildTempoMap(GetMasterBlock()); }
    BOOL BuildKeyList() { return m_keyList.BuildKeyList(GetMasterBlock()); }
    void ClearLists();

    void TickToMeasure(LONG tick, LONG& measure, LONG& beat, LONG& tickInBeat) const
    {
        m_meterList.TickToMeasure(tick, measure, beat, tickInBeat);
    }
    LONG MeasureToTick(LONG measure, LONG beat, LONG tick) const { return m_meterList.MeasureToTick(measure, beat, tick); }
    LONGLONG TickToRefTime(LONG tick) const { return m_tempoMap.TickToRefTime(tick); }
    LONG RefTimeToTick(LONGLONG refTime) const { return m_tempoMap.RefTimeToTick(refTime); }

    // Time conversions of the host interface (format 1 reference time, 2
    // ticks; options must be 0). Answer host status codes.
    HRESULT TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                        DWORD targetOption) const;
    HRESULT TimeToMeas(LONGLONG time, DWORD format, DWORD option, LONG* measure, LONG* beat, LONG* tick) const;
    HRESULT MeasToTime(LONG measure, LONG beat, LONG tick, LONGLONG* result, DWORD format, DWORD option) const;
    HRESULT GetTimeBase(DWORD format, LONG* ticksPerQuarter) const;

    // --- Song settings -----------------------------------------------------
    void InitSongSettings() { m_settings = SongSettings{}; }
    SongSettings& GetSongSettings() { return m_settings; }
    const SongSettings& GetSongSettings() const { return m_settings; }
    void SetSmpte(DWORD offset, DWORD fraction)
    {
        m_settings.smpteOffset = offset;
        m_settings.smpteFraction = fraction;
    }

    // --- Ports -------------------------------------------------------------
    // Null only when the map could not be created.
    CMidiPortMap* GetOutputPortMap() const { return m_pOutputPorts.get(); }
    CMidiPortMap* GetInputPortMap() const { return m_pInputPorts.get(); }
    BOOL CreateOutputPortMap();
    BOOL CreateInputPortMap();
    // Merges the application's maps into the document's and rebuilds the
    // port-number maps.
    void UpdatePortMaps();
    void RebuildOutputPortNumbers();
    void RebuildInputPortNumbers();
    // Output: port number -> device index; input: device index -> port number.
    const std::map<UINT, LONG>& GetOutputPortNumbers() const { return m_outputPortNumbers; }
    const std::map<LONG, UINT>& GetInputPortNumbers() const { return m_inputPortNumbers; }
    // The number in the document's map of the port with the kind and name
    // (without regard to case) of the application's port of that number.
    UINT FindOutputPort(UINT appNumber) const;
    UINT FindInputPort(UINT appNumber) const;
    // The lowest usable device port of the output map, 0 when none.
    UINT GetFirstDevicePort() const;
    // The port new MIDI tracks get: the first usable device port, else the
    // first usable virtual port (the application's ports on a system
    // without devices), else 0.
    UINT GetFirstTrackPort() const;

    // --- Channel voice settings -------------------------------------------
    void SetChannelVoiceSettings(IChannelVoiceSettings* settings) { m_pChannels = settings; }
    IChannelVoiceSettings* GetChannelVoiceSettings() const { return GetChInfoArray(); }
    // An XG multi-part parameter change that the writer leaves out because
    // the conversion of an enabled channel takes care of it.
    BOOL IsDroppedPartParameter(const SongEventRecord& rec) const;

    // --- Messages ----------------------------------------------------------
    // The handler shows the message and answers the user's choice; when one
    // is set it takes the place of the application's message boxes.
    using MessageHandler = std::function<int(const std::string& text, UINT type, UINT helpId)>;
    void SetMessageHandler(MessageHandler handler) { m_messageHandler = std::move(handler); }
    // Keeps the message among the recent ones and shows it through the
    // handler or the application's message-box hook; answers the button
    // pressed, 0 when nothing can show it. During a folder conversion the
    // message is first logged for the file in work; with "Skip Errors" a
    // warning is then not shown (answer 0).
    int ShowMessage(const std::string& text, UINT type, UINT helpId);
    // The same with a string id; the class library's prompts 0xF101 and
    // 0xF120 are not shown either while errors are skipped.
    int ShowMessage(UINT stringId, UINT type, UINT helpId);
    // The prompt of that string id in a text of its own (one that names the
    // file), shown and skipped as the prompt is.
    int ShowPrompt(UINT stringId, const std::string& text, UINT type, UINT helpId);
    // The extended message box on the active window (language 0: default).
    int ShowMessageEx(const std::string& text, UINT type, WORD language);
    int ShowMessageEx(UINT stringId, UINT type, WORD language);
    // The GS question of the set-up check: 1 continue, 2 cancel.
    int AskGsSong();
    const std::deque<DocMessage>& GetRecentMessages() const { return m_recentMessages; }
    void ClearRecentMessages() { m_recentMessages.clear(); }
    static constexpr size_t RecentMessageLimit = 64;

    // --- Lock --------------------------------------------------------------
    CDocumentLock& GetLock() { return m_lock; }

    // --- Views and the application ---------------------------------------
    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    // The first view, or null.
    IDocumentView* GetView() const { return m_views.empty() ? nullptr : m_views.front(); }
    // Stores the notification and passes it to every view with hint 1; the
    // identifier is cleared after the views had it.
    void PostChangeHint(const SongChangeHint& hint);
    const SongChangeHint& GetChangeHint() const { return m_hint; }
    // TRUE when the view finds its phrase-library and preset files; FALSE
    // without a view.
    BOOL CheckLibraryFiles();

    // --- Host interface -----------------------------------------------------
    // The interface object the engine receives and the plug-in manager
    // behind it; null when their creation failed.
    CPLIXManager* GetPLIXManager() const;
    CDocPluginManager* GetPluginManager() const;
    CPluginManager* GetTrackPluginManager(POSITION track) const;
    // The time base of the tick format through the host interface.
    BOOL GetTimeBase(LONG& value) const;
    // Reads the plug-ins' states from the storage (none when a song is
    // opened) and binds them; the first failing status is the answer.
    HRESULT AttachPlugins(const CompoundFile* storage);

    // --- Title, path, modified flag ----------------------------------------
    const std::string& GetPathName() const { return m_pathName; }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    // The file the open song was read from ("" for a new song).
    const std::string& GetSourcePath() const { return m_sourcePath; }
    void SetPathName(const std::string& path, BOOL addToRecent = TRUE);
    BOOL IsModified() const { return m_modified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified; }
    void SetClosing(BOOL closing) { m_closing = closing; }
    BOOL IsClosing() const { return m_closing; }
    // Set when a change that undo does not take back was made since the
    // last save.
    BOOL HasLastingChanges() const { return m_lastingChanges; }

    // --- Opening and saving -------------------------------------------------
    // Reads a song file: read, plug-ins, XG set-up check, channel scan and
    // grid estimate. TRUE when the song is ready for the view.
    BOOL OpenSmf(const std::string& path);
    // Writes the song to path in type 1, 2 or 3 through a temporary file
    // renamed into place. The file the song was read from is never the
    // target: that is refused with a message.
    BOOL SaveAs(const std::string& path, LONG type);
    // The source's name + "_lumo.mid" in the source's folder, in the song type.
    std::string GetConvertedPath() const;
    BOOL SaveConverted();
    BOOL SaveAsDialog();
    // The Save As command: SaveConverted during a folder conversion, else
    // the dialog.
    BOOL OnFileSaveAs();
    // Asks before the song is discarded; FALSE when the user cancels.
    BOOL SaveModified();
    // The song-file engine the document reads and writes through: one for
    // the document's life, so that its buffers serve every song in turn.
    CFileManager& GetFileManager();
    // Whether the frame may close: the save question, after which the
    // closing flag is cleared whatever the answer.
    BOOL CanCloseFrame();
    // The document hooks of the window's file commands. A song is never
    // stored through them as a document archive: a new document only
    // forgets its path; opening checks that the file can be read (the song
    // itself is read by OpenSmf); saving writes the song as a MIDI file in
    // the type it was read in, never over the source.
    BOOL OnNewDocument();
    BOOL OnOpenDocument(const std::string& path);
    BOOL OnSaveDocument(const std::string& path);

    // --- Folder conversion ---------------------------------------------------
    // Converts every song of the folder: asks for confirmation (and whether
    // to skip errors), then opens each "*.mid" file in name order (not an
    // earlier run's "_lumo.mid" output) and has the view convert and save
    // it, until the run is cancelled. The messages that arise are logged per
    // song; when any arose or the run was cancelled, "Error.log" in the
    // folder holds them. Nothing happens without a folder, an application or
    // a view, or while a run is going on.
    ConvertFolderResult ConvertFolder(const std::string& folder);
    // The view's cancel command: the run stops before the next song.
    void CancelConvertFolder() { m_batch.cancelled = 1; }
    BatchState& GetBatchState() { return m_batch; }
    const BatchState& GetBatchState() const { return m_batch; }
    void SetBatchFile(const std::string& path) { m_batchFile = path; }
    const std::string& GetBatchFile() const { return m_batchFile; }
    std::vector<std::string>& GetLogLines() { return m_logLines; }
    std::vector<std::string>& GetFileMessages() { return m_fileMessages; }

    // --- Model library and channels -----------------------------------------
    IModelLibrary* GetModelLibrary() const { return m_pModels.get(); }
    CQuarnModel* GetCurModel() const;
    // The channel settings given with SetChannelVoiceSettings, else the
    // library's; null when there are none.
    IChannelVoiceSettings* GetChInfoArray() const;
    void ResetChannels();
    void UpdateChannels();
    // 1 without a library, else the library's load answer.
    int CheckModels();
    void UpdateModelMenu();
    void CheckModelMenu(const std::string& name);
    // 0 when a model was selected, 1 otherwise.
    int SelectModel(const std::string& name);
    // "%d-%d-%d" of the setting's bank MSB, LSB and program + the base.
    std::string GetBankProgText(int channelIndex) const;
    std::string GetProgramName(int channelIndex) const;
    static BOOL IsLumoVoiceProgram(BYTE bankMsb, BYTE bankLsb, BYTE program) { return bankMsb == 8; }
    // The index in the track list of the first MIDI track (kind 2, not the
    // master track) of the channel; -1 when there is none. Channel settings
    // are paired with tracks through this.
    int GetChannelTrackIndex(int channel) const;
    POSITION GetChannelTrack(int channel) const;

    // --- Positions ---------------------------------------------------------
    // Cheap checks that a handle still names an item of the list it belongs
    // to (a handle of an item that was removed does not).
    BOOL IsTrackPosition(POSITION track) const { return m_tracks.IsLivePosition(track); }
    BOOL IsBlockPosition(POSITION track, POSITION block) const;
    BOOL IsEventPosition(POSITION track, POSITION block, POSITION event) const;

    // --- Edit layer: reading ----------------------------------------------
    BOOL GetBlock(POSITION track, POSITION block, CBlock*& out) const;
    int GetBlockCount(POSITION track) const;
    BOOL GetBlockIndex(POSITION track, POSITION block, int& index) const;
    POSITION GetBlockAt(POSITION track, int index) const;
    POSITION GetFirstBlockPos(POSITION track) const;
    POSITION GetLastBlockPos(POSITION track) const;
    BOOL GetBlockInfo(POSITION track, POSITION block, BlockRecord& out) const;
    BOOL GetNextBlockInfo(POSITION track, POSITION& block, BlockRecord& out) const;
    // Events of a link block are those of its source block.
    POSITION GetFirstEventPos(POSITION track, POSITION block) const;
    POSITION GetLastEventPos(POSITION track, POSITION block) const;
    int GetEventCount(POSITION track, POSITION block) const;
    BOOL GetEventIndex(POSITION track, POSITION block, POSITION event, int& index) const;
    POSITION GetEventAt(POSITION track, POSITION block, int index) const;
    // The record's block pointer stays the event's. With `absolute` the time
    // is the (link) block's start plus the event time.
    BOOL GetEvent(POSITION track, POSITION block, POSITION event, SongEventRecord& out, BOOL absolute = FALSE) const;
    BOOL GetNextEvent(POSITION track, POSITION block, POSITION& event, SongEventRecord& out,
                      BOOL absolute = FALSE) const;
    BOOL GetPrevEvent(POSITION track, POSITION block, POSITION& event, SongEventRecord& out,
                      BOOL absolute = FALSE) const;
    // TRUE when a link block of the song plays this block.
    BOOL IsLinked(POSITION track, POSITION block) const;

    // --- Edit layer: changes (need an open undo step) ----------------------
    POSITION InsertBlock(POSITION track, const BlockRecord& rec, BOOL withColour, DWORD flags);
    BOOL DeleteBlock(POSITION track, POSITION block);
    POSITION MoveBlock(POSITION srcTrack, POSITION block, POSITION dstTrack, LONG start);
    POSITION SetBlock(POSITION track, POSITION block, const BlockRecord& rec, BOOL withColour);
    BOOL SetBlockEnd(POSITION track, POSITION block, LONG end);
    BOOL UnlinkBlock(POSITION track, POSITION block);
    POSITION CopyBlock(POSITION srcTrack, POSITION block, POSITION dstTrack, LONG start);
    BOOL MergeBlockInto(POSITION srcTrack, POSITION srcBlock, POSITION dstTrack, POSITION dstBlock, LONG tick);
    BOOL SplitBlock(POSITION track, POSITION block, LONG tick);
    POSITION InsertEvent(POSITION track, POSITION block, const SongEventRecord& rec, BOOL withTail, DWORD flags);
    // TRUE also when a tempo or time signature at tick 0 is kept because
    // `allow` was not given.
    BOOL DeleteEvent(POSITION track, POSITION block, POSITION event, BOOL allow = FALSE);
    POSITION SetEvent(POSITION track, POSITION block, POSITION event, const SongEventRecord& rec, BOOL withTail);
    // Events of blocks, each list in its block's order, to move later by
    // one amount in one change with one undo record. The blocks end as
    // moving each event in turn (inserted at its new time after the events
    // of that time, then deleted where it stood) would leave them; in a
    // block in time order that is the merge of the events that stay and
    // those that move, those that stay first at one time. FALSE, changing
    // nothing, when that does not hold for every block (a link block, one
    // out of time order, events not of the block or not in its order) or
    // the move would change more than the times (a tempo of 0, which the
    // insertion writes as 1; a time out of range), or no step is open. The
    // moved events lose their selection, as deleted and inserted events
    // do, unless keepSelection is given, as events given another time keep
    // it.
    struct EventShift {
        POSITION track = nullptr;
        POSITION block = nullptr;
        std::vector<POSITION> events;
    };
    BOOL ShiftEventsLater(const std::vector<EventShift>& shifts, LONG amount, BOOL keepSelection = FALSE);

    // Support operations of the edit layer.
    void EnsureBlockEnd(POSITION track, POSITION block, const SongEventRecord& rec);
    BOOL UpdateLinkEnds(POSITION track, POSITION block, LONG length);
    void FitBlockToNamedItem(POSITION track, POSITION block);
    void FitAllBlocksToNamedItems();
    void EnsureBlockName(CBlock& block);
    BOOL DeleteLinksTo(POSITION track, POSITION block, BOOL skipOwnTrack);
    void RepointLinks(POSITION oldTrack, POSITION oldBlock, POSITION newTrack, POSITION newBlock);
    void RepointLinkTrack(POSITION oldTrack, POSITION newTrack);
    BOOL SnapMeters();
    // The undoable form of RemoveDuplicateTempos.
    BOOL RemoveDuplicateTemposUndoable();
    // Of several events of the master block at one tick that `picks` selects,
    // only the last stays; the others are deleted, each an undoable step. The
    // kept ones go to `kept`, from the song's end backwards.
    BOOL KeepLastPerTickInMaster(BOOL (*picks)(const SongEventRecord&), std::vector<POSITION>& kept);
    // Inserts at an absolute time, moving the block's start back to the
    // measure of the time when needed; records nothing.
    POSITION InsertEventAbsolute(POSITION track, POSITION block, const SongEventRecord& rec, BOOL withTail);
    DWORD GetEditFlags() const { return m_editFlags; }

    // --- Lead-in after a conversion (inside the conversion's open step) ----
    // Makes room before the first note of the converted block for the
    // set-up events in front of it (50 ms after a system-on message): moves
    // them earlier, or, when they cannot move, shifts the song's notes
    // later by whole measures. firstNoteOn is the engine's first note-on
    // time and beatMul the song ticks per engine tick. Every change goes
    // through the edit layer; a step that cannot be done ends the work
    // quietly. Times below are absolute song ticks.
    void ReserveLeadIn(POSITION track, POSITION block, LONGLONG firstNoteOn, int beatMul);
    // The first note's time; 2147483647 when the block has none.
    LONG FirstNoteTime(POSITION track, POSITION block) const;
    // The last set-up event (any event but a note) before t, up to the
    // first note at t or later; FALSE when there is none.
    BOOL LastSetupBefore(POSITION track, POSITION block, LONG t, SongEventRecord& out, POSITION& pos) const;
    // The set-up events up to `last` that can move s ticks earlier: the run
    // back to the first gap wider than s. FALSE when there is none.
    BOOL FindSetupRun(POSITION track, POSITION block, POSITION last, LONG s, POSITION& first) const;
    // Moves the run's set-up events s ticks earlier (never before 0); the
    // block starts at 0 when one would fall before its start.
    BOOL MoveSetupEarlier(POSITION track, POSITION& block, POSITION first, POSITION last, LONG s);
    // One measure of room at u: the block's notes and its set-up events from
    // u on move a measure later. Answers the new u (0 on failure).
    LONG InsertMeasureRoom(POSITION track, POSITION block, LONG u);
    // The other parts from their first note on, a ticks later; answers the
    // earliest first note met (2147483647 when none).
    LONG ShiftOtherTracks(POSITION track, POSITION block, LONG a);
    // The master track's events from m on, a ticks later, but for the tempo,
    // time and key signatures at tick 0.
    void ShiftMasterTrack(LONG m, LONG a);

    // --- Track operations (insert, delete and move need an open step) ------
    // Inside an open step a change of the settings is recorded with them
    // (an undo gives the track its old settings back); without one it is
    // kept unrecorded, and the song stays changed after every undo.
    POSITION SetTrack(POSITION track, const TrackRecord& rec, BOOL compareAll);
    POSITION InsertTrack(const TrackRecord& rec, BOOL compareAll);
    BOOL DeleteTrack(POSITION track);
    POSITION MoveTrack(POSITION track, POSITION target);

    // --- Undo and redo -------------------------------------------------------
    // Opens a named step; a nested open only deepens the open one. FALSE
    // (history discarded) when the step cannot be made.
    BOOL OpenUndoStep(const std::string& name);
    // Closes the open step: the outermost close does the pending rebuilds,
    // drops a step without records and posts the undo-history notification.
    void CloseUndoStep();
    // Records into the open step; FALSE at depth 0 or when memory runs out
    // (then the step is closed and the history discarded). InsertEvent
    // records its event itself, and where memory runs out takes the event
    // out again and leaves the step as it was.
    BOOL AddUndoRecord(LONG type, const UndoWords& words, std::unique_ptr<CSongEvent> version = nullptr);
    // A block-event record (204, 205) with the events it moves. Nothing in
    // the program records these; a history that holds one replays it.
    BOOL AddUndoRecord(LONG type, const UndoWords& words, const std::vector<POSITION>& events);
    // Takes back the open step as if it had never been opened: its records
    // are replayed backwards, the step is dropped and no step stays open.
    // FALSE without an open step, or when a record cannot be replayed (the
    // history is then discarded).
    BOOL AbortUndoStep();
    // FALSE while a step is open or when there is nothing to undo or redo; a
    // record that cannot be applied discards the whole history.
    BOOL Undo();
    BOOL Redo();
    BOOL CanUndo() const { return m_editDepth == 0 && m_undoIndex >= 0; }
    BOOL CanRedo() const { return m_editDepth == 0 && m_undoIndex + 1 < m_undoSteps.GetCount(); }
    // The name of the step undo (or redo) would execute; FALSE when none.
    BOOL GetUndoName(std::string& name, BOOL redo = FALSE) const;
    // Deletes every step and every trashed item.
    void DiscardUndo();
    // The document's own request: only when no step is open; afterwards the
    // song stays modified when there were steps.
    void DiscardUndoHistory();
    // No open step, no history, no pending flags (a new song or a save).
    void ResetEditState();
    int GetEditDepth() const { return m_editDepth; }
    int GetUndoIndex() const { return m_undoIndex; }
    int GetUndoCount() const { return m_undoSteps.GetCount(); }
    const OwnedPtrList<CUndo>& GetUndoSteps() const { return m_undoSteps; }
    // Every record of every step that names the old handle names the new one.
    void RepointTrack(POSITION oldTrack, POSITION newTrack);
    void RepointBlock(POSITION oldBlock, POSITION newBlock);
    void RepointEvent(POSITION oldEvent, POSITION newEvent);
    // Items kept alive for undo.
    const OwnedPtrList<CTrack>& GetDeletedTracks() const { return m_deletedTracks; }
    const OwnedPtrList<CBlock>& GetDeletedBlocks() const { return m_deletedBlocks; }
    const OwnedPtrList<CSongEvent>& GetDeletedEvents() const { return m_deletedEvents; }

    // --- Selection -----------------------------------------------------------
    void SelectBlock(POSITION track, POSITION block);
    BOOL DeselectBlock(POSITION block);
    BOOL IsBlockSelected(POSITION block) const { return m_blockSelection.count(block) != 0; }
    BOOL ClearBlockSelection();
    void SelectEvent(POSITION track, POSITION block, POSITION event);
    BOOL DeselectEvent(POSITION event);
    BOOL IsEventSelected(POSITION event) const { return m_eventSelection.count(event) != 0; }
    BOOL ClearEventSelection();
    void ClearSelections();
    void RekeyTrack(POSITION oldTrack, POSITION newTrack);
    void RekeyBlock(POSITION oldBlock, POSITION newTrack, POSITION newBlock);
    void RekeyEvent(POSITION oldEvent, POSITION newEvent);
    // The host interface's SelectData (mask sign bit: select).
    HRESULT SelectData(DWORD kind, DWORD scope, DWORD mask, const MPPOS* pos);
    // Selects every block but link blocks of the track at the index (0 is the
    // master track) after clearing the block selection.
    BOOL SelectTrack(int index);
    const std::unordered_map<POSITION, CPosObj>& GetBlockSelection() const { return m_blockSelection; }
    const std::unordered_map<POSITION, CPosObj>& GetEventSelection() const { return m_eventSelection; }

private:
    int Init();
    void ResolveLinkBlocks();
    int Deliver(const std::string& text, UINT type, UINT helpId, bool viaEx, WORD language);
    bool LogBatchMessage(const std::string& text, UINT type, bool& suppress);

    // Edit layer helpers.
    CTrack* TrackAt(POSITION track) const;
    CBlock* BlockAt(POSITION track, POSITION block) const;
    // The block whose events a (link) block plays.
    CBlock* SourceBlockAt(POSITION track, POSITION block) const;
    bool IsMasterTrack(POSITION track) const { return track && track == m_tracks.GetHeadPosition(); }
    void Notify(const GUID& id, DWORD kind, DWORD flags, MPPOS before, MPPOS after = {}, LONG tick = 0);
    // Notification of an event change: the master-track identifiers and
    // edit flags for tempo, meter and key events.
    void NotifyEvent(POSITION track, const SongEventRecord& rec, DWORD flags, MPPOS before, MPPOS after = {});
    BOOL Record(LONG type, POSITION w1, POSITION w2, POSITION w3, POSITION w4, LONG w5, LONG w6,
                std::unique_ptr<CSongEvent> version = nullptr);
    // A block bound to the document; null when memory runs out.
    std::unique_ptr<CBlock> NewDocBlock();
    // A track without blocks takes the kind (notified); FALSE when it has blocks.
    BOOL GiveEmptyTrackKind(POSITION track, LONG kind);
    BOOL TrashBlock(POSITION track, POSITION block, POSITION linkTrack, POSITION linkBlock);
    // The ordinary block whose events may change now; null at depth 0, for
    // a missing block, and for a link block (noting the refusal).
    CBlock* EventBlockForEdit(POSITION track, POSITION block);
    // Moves the track to the trash, re-pointing the records; no record.
    BOOL TrashTrack(POSITION track);
    // Records the track's settings before a change in the open step; FALSE
    // (the history gone) when the record cannot be kept.
    BOOL RecordTrackInfo(POSITION track, const TrackRecord& settings);
    BOOL StepEvent(POSITION track, POSITION block, POSITION& event, SongEventRecord& out, BOOL absolute,
                   bool forward) const;
    LONG MeasureStart(LONG tick) const;
    // Moves the events by amount ticks; FALSE at the first refusal.
    BOOL ShiftEvents(POSITION track, POSITION block, const std::vector<POSITION>& events, LONG amount);

    // Undo helpers.
    BOOL ApplyRecord(CUndoObj& record, bool undo);
    BOOL ApplyTrack(CUndoObj& record, bool remove);
    BOOL ApplyMoveTrack(CUndoObj& record);
    // Swaps the track's settings with those the record holds.
    BOOL ApplyTrackInfo(CUndoObj& record);
    BOOL ApplyBlock(CUndoObj& record, bool remove);
    BOOL ApplyMoveBlock(CUndoObj& record);
    BOOL ApplyUnlink(CUndoObj& record, bool relink);
    BOOL ApplyBlockEnd(CUndoObj& record);
    BOOL ApplyEvent(CUndoObj& record, bool remove);
    BOOL ApplyEventChange(CUndoObj& record, bool reinsert);
    BOOL ApplyInsertedEvents(CUndoObj& record, bool remove);
    // An event of the block goes to the trash (its place among the events
    // of its time in rank) and comes back from it at such a place, the
    // records re-pointed and the views told; FALSE when it is not there.
    BOOL TakeOutEvent(POSITION track, POSITION block, OwnedPtrList<CSongEvent>& events, POSITION event, LONG& rank);
    // With the cursor of the put backs before it into the same list, when
    // a run's events go back one after another.
    BOOL PutBackEvent(POSITION track, POSITION block, OwnedPtrList<CSongEvent>& events, POSITION event, LONG rank,
                      RankCursor<LONG>* cursor = nullptr);
    // Records an event just inserted into the open step (see
    // CUndo::AddInsertedEvent); where memory runs out the event goes again
    // and the step stays as it was (FALSE).
    BOOL AddInsertedEventRecord(POSITION track, POSITION block, POSITION event);
    BOOL AddUndoRecord(LONG type, const UndoWords& words, std::unique_ptr<CSongEvent> version,
                       const std::vector<POSITION>& events);
    BOOL AddUndoRecord(std::unique_ptr<CUndoObj> record);
    BOOL ApplyBlockEvents(CUndoObj& record, bool remove);
    BOOL ApplySplitEvents(CUndoObj& record, bool merge);
    BOOL ApplyEventsShift(CUndoObj& record, bool undo);
    // Shifts the moved events of one block of a shift record (its events
    // from `first` on) by the amount, and links the block's list in the
    // order after (merged by time, those that stay first at one time) or,
    // for a negative amount, in the order before. FALSE, changing nothing,
    // when the listed events are not the block's.
    BOOL ShiftBlockEvents(CUndoObj& record, size_t blockIndex, size_t first, LONG amount);
    // Swaps a block's end with the one a record keeps in w6.
    BOOL SwapBlockEnd(POSITION track, POSITION block, UndoWords& w);
    void FinishApply(bool ok);
    void NoteMasterEventChange(POSITION track, const SongEventRecord& rec);

    IDocumentApp* m_pApp = nullptr;
    std::unique_ptr<IModelLibrary> m_pModels;
    std::unique_ptr<CFileManager> m_pFileManager;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_fileMessages;
    BatchState m_batch;
    std::string m_batchFile;
    bool m_batchSongSaved = false; // the song in work was written during a folder conversion
    int m_initResult = 0;
    BOOL m_closing = FALSE;
    CDocumentLock m_lock;
    BOOL m_lastingChanges = FALSE;
    std::unique_ptr<CDocHostInterface> m_pHost;

    CMeterList m_meterList;
    CTempoMap m_tempoMap;
    CKeyList m_keyList;

    int m_editDepth = 0;
    int m_undoIndex = -1;
    BOOL m_keepModified = FALSE;
    OwnedPtrList<CUndo> m_undoSteps{10};
    OwnedPtrList<CTrack> m_deletedTracks{10};
    OwnedPtrList<CBlock> m_deletedBlocks{10};
    OwnedPtrList<CSongEvent> m_deletedEvents{10};
    DWORD m_editFlags = 0;
    SongChangeHint m_hint;

    LONG m_songType = SongType::None;
    // The block BlockAt found last.
    mutable CBlockLookup m_blockLookup;
    OwnedPtrList<CTrack> m_tracks{10};
    LONG m_blockNameCounter = 1; // number of the next generated block name
    SongSettings m_settings;
    std::unordered_map<POSITION, CPosObj> m_blockSelection;
    std::unordered_map<POSITION, CPosObj> m_eventSelection;

    std::unique_ptr<CMidiPortMap> m_pOutputPorts;
    std::unique_ptr<CMidiPortMap> m_pInputPorts;
    std::map<UINT, LONG> m_outputPortNumbers;
    std::map<LONG, UINT> m_inputPortNumbers;

    IChannelVoiceSettings* m_pChannels = nullptr;

    MessageHandler m_messageHandler;
    std::deque<DocMessage> m_recentMessages;

    std::vector<IDocumentView*> m_views;
    std::string m_pathName;
    std::string m_title;
    std::string m_sourcePath;
    BOOL m_modified = FALSE;
};
