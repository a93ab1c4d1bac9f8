#pragma once
// The song document. Owns the song (the track list with the master track
// first), the tempo, meter and key lists built from its master block, the
// song settings, its copies of the MIDI port maps with the port-number maps
// derived from them, and the message report that every part of the song
// reports through. Edit layer, undo, selection, plug-ins, the host interface
// and the model library join this class later.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"
#include "song/Block.h"
#include "song/DocumentLock.h"
#include "song/KeyList.h"
#include "song/MeterList.h"
#include "song/MidiPortMap.h"
#include "song/SongEvent.h"
#include "song/SongSettings.h"
#include "song/TempoMap.h"
#include "song/Track.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IChannelVoiceSettings;
class IDocumentApp;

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

struct DocMessage {
    std::string text;
    UINT type = 0;
    UINT helpId = 0;
};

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
    void DeleteAllTracks() { m_tracks.RemoveAll(); }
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

    // --- Channel voice settings -------------------------------------------
    void SetChannelVoiceSettings(IChannelVoiceSettings* settings) { m_pChannels = settings; }
    IChannelVoiceSettings* GetChannelVoiceSettings() const { return m_pChannels; }
    // An XG multi-part parameter change that the writer leaves out because
    // the conversion of an enabled channel takes care of it.
    BOOL IsDroppedPartParameter(const SongEventRecord& rec) const;

    // --- Messages ----------------------------------------------------------
    // The handler shows the message and answers the user's choice.
    using MessageHandler = std::function<int(const std::string& text, UINT type, UINT helpId)>;
    void SetMessageHandler(MessageHandler handler) { m_messageHandler = std::move(handler); }
    // Keeps the message among the recent ones and hands it to the handler;
    // answers the handler's answer, 0 without one.
    int ShowMessage(const std::string& text, UINT type, UINT helpId);
    const std::deque<DocMessage>& GetRecentMessages() const { return m_recentMessages; }
    void ClearRecentMessages() { m_recentMessages.clear(); }
    static constexpr size_t RecentMessageLimit = 64;

    // --- Lock --------------------------------------------------------------
    CDocumentLock& GetLock() { return m_lock; }

    // --- Hooks the edit layer fills in ------------------------------------
    // Undo history and open edits: nothing to reset yet.
    void ResetEditState() {}
    // Block and event selection: nothing to clear yet.
    void ClearSelections() {}

private:
    BOOL Init();
    void ResolveLinkBlocks();

    IDocumentApp* m_pApp = nullptr;
    int m_initResult = 0;
    CDocumentLock m_lock;

    CMeterList m_meterList;
    CTempoMap m_tempoMap;
    CKeyList m_keyList;

    LONG m_songType = SongType::None;
    OwnedPtrList<CTrack> m_tracks{10};
    LONG m_blockNameCounter = 1; // number of the next generated block name
    SongSettings m_settings;

    std::unique_ptr<CMidiPortMap> m_pOutputPorts;
    std::unique_ptr<CMidiPortMap> m_pInputPorts;
    std::map<UINT, LONG> m_outputPortNumbers;
    std::map<LONG, UINT> m_inputPortNumbers;

    IChannelVoiceSettings* m_pChannels = nullptr;

    MessageHandler m_messageHandler;
    std::deque<DocMessage> m_recentMessages;
};
