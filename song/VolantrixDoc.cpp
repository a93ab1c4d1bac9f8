/*
 * Builds, replaces and empties the song held by the document, and answers what depends on it: time
 * conversions, port numbers and which XG part changes the writer leaves out. Construction runs
 * Init, which makes the port maps before the first song because new MIDI tracks take their port
 * from the output map. NewSong and AdoptTracks follow one path: drop the edit state, empty the
 * track list, fill it, renumber, then rebuild the meter, tempo and key lists from the first block
 * of the first track. The time conversions read only those lists, so a change to the master block
 * reaches them only through a rebuild.
 */
#include "song/VolantrixDoc.h"

#include "host/HostRecords.h"
#include "platform/CRuntime.h"
#include "platform/TextCodec.h"
#include "song/ChannelScan.h"
#include "song/ChannelVoiceSettings.h"
#include "song/DocHostInterface.h"
#include "song/DocumentApp.h"
#include "song/DocumentView.h"
#include "song/FileManager.h"
#include "song/FileManager.h"
#include "song/ListInsert.h"
#include "song/ModelLibrary.h"
#include "song/XgSetupCheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>

namespace {

// The first byte is the meta type; no 0xFF or length byte stands before it. The denominator is
// stored as a power of two, so 0x02 means 2^2 = 4.
constexpr BYTE NewSongTimeSignature[5] = {0x58, 0x04, 0x02, 0x18, 0x08}; // 4/4, 24 clocks, 8 32nds
// The three bytes after the type are one number, high byte first: 0x07A120 = 500000, or 120
// quarters a minute.
constexpr BYTE NewSongTempo[4] = {0x51, 0x07, 0xA1, 0x20}; // 500000 microseconds
constexpr int NewSongOtherTracks = 8;
constexpr int MidiChannels = 16;
// Channels count from 0 here, so 9 is the channel that MIDI users call 10.
constexpr LONG kDrumChannelNo = 9;

// Answers FALSE when the event cannot be made, refuses the data or cannot be inserted. No time is
// set, so the event gets the one a fresh record holds.
BOOL InsertMetaEvent(CBlock& block, const BYTE* bytes, DWORD size)
{
    std::unique_ptr<CSongEvent> event;
    if (!block.NewEvent(event))
        return FALSE;
    SongEventRecord rec;
    rec.type = EventType::Meta;
    rec.size = size;
    // The record's pointer is not const, but the callers pass constexpr arrays: nothing may write
    // through it.
    rec.block = const_cast<BYTE*>(bytes);
    return event->SetData(rec) && block.InsertEvent(event) != nullptr;
}

} // namespace

// A constructor has no return value, so a failure is kept for GetInitResult instead of being
// thrown.
CVolantrixDoc::CVolantrixDoc(IDocumentApp* app) : m_pApp(app) { m_initResult = Init(); }

// Releases the models first and the host interface only after the tracks, the history and the
// lists. Left to themselves the members would go in reverse order of declaration, which would free
// the models after the host interface.
CVolantrixDoc::~CVolantrixDoc()
{
    m_pModels.reset();
    DeleteAllTracks();
    DiscardUndo();
    ClearLists();
    m_logLines.clear();
    m_fileMessages.clear();
    m_pHost.reset();
    m_outputPortNumbers.clear();
    m_inputPortNumbers.clear();
}

// A failed step does not stop the ones after it; it only makes the result non-zero, so the
// document is set up as far as it can be.
int CVolantrixDoc::Init()
{
    int result = 0;
    m_pModels.reset();
    m_songType = SongType::None;
    m_pHost = CDocHostInterface::Create(this);
    if (!m_pHost)
        result = 1;
    m_editFlags = 0;
    m_lastingChanges = FALSE;
    m_editDepth = 0;
    m_blockNameCounter = 1;
    InitSongSettings();
    // Must come before NewSong, which reads the output map to choose the port of the MIDI tracks.
    if (!CreateOutputPortMap())
        result = 1;
    if (!CreateInputPortMap())
        result = 1;
    if (!NewSong())
        result = 1;
    m_logLines.clear();
    m_fileMessages.clear();
    m_batch = BatchState{};
    m_batchFile.clear();
    m_closing = FALSE;
    // Without an application (tools, tests) there is no model library to
    // load and no model to select.
    if (m_pApp) {
        m_pModels = m_pApp->CreateModelLibrary();
        if (!m_pModels)
            result = 1;
        if (CheckModels() != 0) {
            result = 1;
            ShowMessage(LoadDocString(DocString::MissingFiles), MessageType::IconError, 0);
        }
        // Or-ed in, so that a successful selection does not wipe out a failure noted above.
        result |= SelectModel(m_pApp->GetModelSelName());
    }
    return result;
}

// The master block is the first block of the first track. Null is a normal answer while the song
// has no track or its first track has no block.
CBlock* CVolantrixDoc::GetMasterBlock() const
{
    const CTrack* master = GetMasterTrack();
    return master ? master->GetFirstBlock() : nullptr;
}

void CVolantrixDoc::ClearLists()
{
    m_meterList.DeleteAll();
    m_tempoMap.DeleteAll();
    m_keyList.DeleteAll();
}

BOOL CVolantrixDoc::NewSong()
{
    // Undo records and trash refer to items by position, so the history goes before the tracks it
    // names.
    ResetEditState();
    // A failed adoption may have left some tracks: the new song starts empty.
    DeleteAllTracks();
    m_sourcePath.clear();
    const BOOL ok = NewSongTracks();
    // The lists are rebuilt even when NewSongTracks failed, so that none still describes the song
    // just deleted.
    UpdateMeterList();
    RebuildTempoMap();
    BuildKeyList();
    ClearSelections();
    return ok;
}

// Expects an empty track list, since the first track added has to become the master track. On
// failure it returns at once and leaves the tracks added so far; NewSong clears them the next time
// it runs.
BOOL CVolantrixDoc::NewSongTracks()
{
    POSITION masterPos = AddTrack();
    if (!masterPos)
        return FALSE;
    CTrack* master = m_tracks.GetAt(masterPos);
    std::unique_ptr<CBlock> block;
    if (!master->NewBlock(block))
        return FALSE;
    // Both events go in while the block is still owned here, so an early return frees the block
    // together with them.
    if (!InsertMetaEvent(*block, NewSongTimeSignature, sizeof NewSongTimeSignature) ||
        !InsertMetaEvent(*block, NewSongTempo, sizeof NewSongTempo))
        return FALSE;
    if (!master->InsertBlock(block))
        return FALSE;

    // These tracks use the channel field as a running index, 0 to 7.
    for (int i = 0; i < NewSongOtherTracks; ++i) {
        POSITION pos = AddTrack();
        if (!pos)
            return FALSE;
        TrackRecord rec;
        rec.kind = TrackKind::Other;
        rec.channel = i;
        m_tracks.GetAt(pos)->SetInfo(rec, TRUE);
    }

    // Without an output map the port stays at the record's default.
    const CMidiPortMap* ports = GetOutputPortMap();
    for (int channel = 0; channel < MidiChannels; ++channel) {
        POSITION pos = AddTrack();
        if (!pos)
            return FALSE;
        TrackRecord rec;
        rec.kind = TrackKind::Midi;
        if (ports)
            rec.port = static_cast<LONG>(GetFirstTrackPort());
        rec.channel = channel;
        rec.melodic = channel == kDrumChannelNo ? 0 : 1;
        m_tracks.GetAt(pos)->SetInfo(rec, TRUE);
    }
    // Gives 25 tracks the numbers 0 to 24: master 0, the other kind 1 to 8, MIDI channels 0 to 15
    // on 9 to 24.
    RenumberTracks();
    return TRUE;
}

// Makes each track's number equal its place in the list, counted from 0. Tracks already numbered
// correctly are not written to.
void CVolantrixDoc::RenumberTracks()
{
    LONG index = 0;
    for (CTrack* track : m_tracks) {
        if (track->GetInfo().number != index) {
            TrackRecord rec = track->GetInfo();
            rec.number = index;
            track->SetInfo(rec, FALSE);
        }
        ++index;
    }
}

BOOL CVolantrixDoc::AdoptTracks(std::vector<std::unique_ptr<CTrack>>& tracks)
{
    // The history names items of the song that goes.
    ResetEditState();
    ClearSelections();
    DeleteAllTracks();
    // Each pass takes the front entry, so the order is kept and the array shrinks as tracks move
    // over. Null entries are dropped without counting as a failure. When an append fails, that
    // entry and those behind it stay in the array.
    for (auto it = tracks.begin(); it != tracks.end();) {
        if (*it && !AppendTrack(*it)) {
            NewSong();
            return FALSE;
        }
        it = tracks.erase(it);
    }

    // Has to precede the tempo map rebuild below, so that the map sees one tempo per tick.
    RemoveDuplicateTempos();
    // The tracks were made outside this document, so they and their blocks are bound to it here.
    for (CTrack* track : m_tracks) {
        track->SetDocument(this);
        for (CBlock* block : track->GetBlockList())
            block->SetDocument(this);
    }
    ResolveLinkBlocks();

    RenumberTracks();
    UpdateMeterList();
    RebuildTempoMap();
    BuildKeyList();
    ClearSelections();
    return TRUE;
}

// Link blocks of a loaded song name their source by indices; once every
// track is in place these become positions (null when out of range).
void CVolantrixDoc::ResolveLinkBlocks()
{
    for (CTrack* track : m_tracks) {
        for (CBlock* block : track->GetBlockList()) {
            // A negative track index means there is no loaded reference to resolve.
            if (!block->IsLink() || block->GetLoadedLinkTrackIndex() < 0)
                continue;
            POSITION trackPos = m_tracks.FindIndex(block->GetLoadedLinkTrackIndex());
            POSITION blockPos = nullptr;
            if (trackPos)
                blockPos = m_tracks.GetAt(trackPos)->GetBlockList().FindIndex(block->GetLoadedLinkBlockIndex());
            block->ResolveLinks(trackPos, blockPos);
        }
    }
}

// Walks from the tail, so the first tempo met at a tick is the last one in the list and stays.
// With tempos at 0, 480 (A) and 480 (B), B is kept, A is removed and the one at 0 is kept. Each is
// compared only with the tempo kept just before, so the block must be in time order.
BOOL CVolantrixDoc::RemoveDuplicateTempos()
{
    CBlock* master = GetMasterBlock();
    if (!master)
        return FALSE;
    OwnedPtrList<CSongEvent>& events = master->GetEventList();
    // Needed because 0 is a valid tick: without it, a last tempo at tick 0 would match the initial
    // laterTime and be removed.
    bool seen = false;
    LONG laterTime = 0;
    POSITION pos = events.GetTailPosition();
    while (pos) {
        // GetPrev moves pos on before the removal, so the walk does not continue from a deleted
        // item.
        POSITION current = pos;
        const CSongEvent* event = events.GetPrev(pos);
        if (!IsTempoEvent(event->Record()))
            continue;
        if (seen && event->GetTime() == laterTime) {
            master->RemoveEvent(current);
            continue;
        }
        seen = true;
        laterTime = event->GetTime();
    }
    return TRUE;
}

POSITION CVolantrixDoc::AddTrack()
{
    std::unique_ptr<CTrack> track;
    try {
        track = std::make_unique<CTrack>(this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return AppendTrack(track);
}

POSITION CVolantrixDoc::AppendTrack(std::unique_ptr<CTrack>& track)
{
    // A null position stands for the end of the list.
    return InsertTrackAfter(nullptr, track);
}

POSITION CVolantrixDoc::InsertTrackBefore(POSITION pos, std::unique_ptr<CTrack>& track)
{
    return track ? TryInsertBefore(m_tracks, pos, track) : nullptr;
}

POSITION CVolantrixDoc::InsertTrackAfter(POSITION pos, std::unique_ptr<CTrack>& track)
{
    return track ? TryInsertAfter(m_tracks, pos, track) : nullptr;
}

// Writes index only on success, so a caller's value survives a FALSE.
BOOL CVolantrixDoc::GetTrackIndex(POSITION track, int& index) const
{
    const int i = m_tracks.IndexOf(track);
    if (!track || i < 0)
        return FALSE;
    index = i;
    return TRUE;
}

// Only null is caught here; any other handle must still name a track of this list.
BOOL CVolantrixDoc::ReadTrackRecord(POSITION track, TrackRecord& out) const
{
    if (!track)
        return FALSE;
    out = m_tracks.GetAt(track)->GetInfo();
    return TRUE;
}

BOOL CVolantrixDoc::ReadNextTrackRecord(POSITION& iter, TrackRecord& out) const
{
    if (!iter)
        return FALSE;
    out = m_tracks.GetNext(iter)->GetInfo();
    return TRUE;
}

BOOL CVolantrixDoc::ReadPrevTrackRecord(POSITION& iter, TrackRecord& out) const
{
    if (!iter)
        return FALSE;
    out = m_tracks.GetPrev(iter)->GetInfo();
    return TRUE;
}

// --- Time conversion ---------------------------------------------------------

HRESULT CVolantrixDoc::TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                                   DWORD targetOption) const
{
    if (!result)
        return E_INVALIDARG;
    // Comes before the checks below, so equal formats and options pass the time through even where
    // a real conversion would be refused.
    if (format == targetFormat && option == targetOption) {
        *result = time;
        return S_OK;
    }
    // An option above 1 is reported as a format error, while option 1 gets the option error below.
    if (option > 1 || targetOption > 1 || format == MP_TIMEFORMAT_UNSUPPORTED ||
        targetFormat == MP_TIMEFORMAT_UNSUPPORTED)
        return MP_E_TIMEFORMAT;
    if (option == 1 || targetOption == 1)
        return MP_E_TIMEOPTION;
    // Only the source format decides: ticks become reference time and
    // reference time becomes ticks.
    if (format == MP_TIMEFORMAT_TICK)
        *result = TickToRefTime(static_cast<LONG>(time));
    else if (format == MP_TIMEFORMAT_REFTIME)
        *result = RefTimeToTick(time);
    return S_OK;
}

HRESULT CVolantrixDoc::TimeToMeas(LONGLONG time, DWORD format, DWORD option, LONG* measure, LONG* beat,
                                  LONG* tick) const
{
    if (!measure || !beat || !tick)
        return E_INVALIDARG;
    if (option != 0 || (format != MP_TIMEFORMAT_REFTIME && format != MP_TIMEFORMAT_TICK))
        return MP_E_TIMEOPTION;
    // The meter list counts in ticks, so reference time first goes through the tempo map.
    const LONG ticks = format == MP_TIMEFORMAT_REFTIME ? RefTimeToTick(time) : static_cast<LONG>(time);
    m_meterList.TickToMeasure(ticks, *measure, *beat, *tick);
    return S_OK;
}

HRESULT CVolantrixDoc::MeasToTime(LONG measure, LONG beat, LONG tick, LONGLONG* result, DWORD format,
                                  DWORD option) const
{
    if (!result)
        return E_INVALIDARG;
    if (option != 0)
        return MP_E_TIMEOPTION;
    // The reverse path: meter list first, then the tempo map if reference time is wanted. Any
    // other format gets the ticks as they are.
    const LONG ticks = m_meterList.MeasureToTick(measure, beat, tick);
    *result = format == MP_TIMEFORMAT_REFTIME ? TickToRefTime(ticks) : LONGLONG(ticks);
    return S_OK;
}

// Only the tick format has a time base, and it is the same constant for every song.
HRESULT CVolantrixDoc::GetTimeBase(DWORD format, LONG* ticksPerQuarter) const
{
    if (!ticksPerQuarter)
        return E_INVALIDARG;
    if (format != MP_TIMEFORMAT_TICK)
        return MP_E_TIMEBASE;
    *ticksPerQuarter = QuarterTicks;
    return S_OK;
}

// --- Ports -----------------------------------------------------------------

namespace {
// A fresh map holding copies of the application's ports, when it has a map.
BOOL CreatePortMap(std::unique_ptr<CMidiPortMap>& map, const CMidiPortMap* appPorts)
{
    // When memory runs out, map keeps what it held before, because the exception comes ahead of
    // the assignment. Without application ports the new map is empty and the answer is still TRUE.
    try {
        map = std::make_unique<CMidiPortMap>();
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    if (appPorts)
        map->CopyPorts(*appPorts);
    return TRUE;
}

// Calls f(number, device index) for every usable device port of the map.
template <class F>
void ForEachUsableDevice(const CMidiPortMap* map, F f)
{
    // A null map visits nothing, so the rebuild functions simply end with an empty table.
    if (!map)
        return;
    for (const auto& [number, port] : map->Ports())
        if (port->GetRecord().kind == PortKind::Device && port->IsUsable(PortKind::Device))
            f(UINT(number), port->GetRecord().device);
}
} // namespace

BOOL CVolantrixDoc::CreateOutputPortMap()
{
    if (!CreatePortMap(m_pOutputPorts, m_pApp ? m_pApp->GetOutputPortMap() : nullptr))
        return FALSE;
    RebuildOutputPortNumbers();
    return TRUE;
}

BOOL CVolantrixDoc::CreateInputPortMap()
{
    if (!CreatePortMap(m_pInputPorts, m_pApp ? m_pApp->GetInputPortMap() : nullptr))
        return FALSE;
    RebuildInputPortNumbers();
    return TRUE;
}

// The views are told last, when both maps and both number tables are up to date. The tables are
// rebuilt even when there was nothing to merge.
void CVolantrixDoc::UpdatePortMaps()
{
    const CMidiPortMap* appOutput = m_pApp ? m_pApp->GetOutputPortMap() : nullptr;
    const CMidiPortMap* appInput = m_pApp ? m_pApp->GetInputPortMap() : nullptr;
    if (m_pOutputPorts && appOutput)
        m_pOutputPorts->MergePorts(*appOutput);
    RebuildOutputPortNumbers();
    if (m_pInputPorts && appInput)
        m_pInputPorts->MergePorts(*appInput);
    RebuildInputPortNumbers();
    SongChangeHint hint;
    hint.id = MPNotify::PortsChanged;
    PostChangeHint(hint);
}

void CVolantrixDoc::RebuildOutputPortNumbers()
{
    m_outputPortNumbers.clear();
    ForEachUsableDevice(m_pOutputPorts.get(), [this](UINT number, LONG device) { m_outputPortNumbers[number] = device; });
}

void CVolantrixDoc::RebuildInputPortNumbers()
{
    m_inputPortNumbers.clear();
    // Keyed by device, the other way round from the output table: if two usable ports share a
    // device, the one visited last is kept.
    ForEachUsableDevice(m_pInputPorts.get(), [this](UINT number, LONG device) { m_inputPortNumbers[device] = number; });
}

namespace {
// The two maps may number the same port differently, so the application's number is looked up
// there and the match is made by kind and name. The first match wins; 0 means no match or a
// missing map.
UINT FindMatchingPort(const CMidiPortMap* appMap, const CMidiPortMap* docMap, UINT appNumber)
{
    const CMidiPort* appPort = appMap ? appMap->GetPort(appNumber) : nullptr;
    if (!appPort || !docMap)
        return 0;
    for (const auto& [number, port] : docMap->Ports()) {
        if (port->GetRecord().kind == appPort->GetRecord().kind &&
            EqualsNoCase(port->GetRecord().name, appPort->GetRecord().name))
            return number;
    }
    return 0;
}
} // namespace

UINT CVolantrixDoc::FindOutputPort(UINT appNumber) const
{
    return FindMatchingPort(m_pApp ? m_pApp->GetOutputPortMap() : nullptr, m_pOutputPorts.get(), appNumber);
}

UINT CVolantrixDoc::FindInputPort(UINT appNumber) const
{
    return FindMatchingPort(m_pApp ? m_pApp->GetInputPortMap() : nullptr, m_pInputPorts.get(), appNumber);
}

UINT CVolantrixDoc::GetFirstDevicePort() const
{
    return m_pOutputPorts ? m_pOutputPorts->GetUsablePortNumber(0, PortKind::Device) : 0;
}

// Falls back to a virtual port only when the device lookup gives 0, so 0 must not be a real port
// number.
UINT CVolantrixDoc::GetFirstTrackPort() const
{
    const UINT device = GetFirstDevicePort();
    if (device || !m_pOutputPorts)
        return device;
    return m_pOutputPorts->GetUsablePortNumber(0, PortKind::Virtual);
}

// --- Channel voice settings ------------------------------------------------

BOOL CVolantrixDoc::IsDroppedPartParameter(const SongEventRecord& rec) const
{
    static constexpr BYTE XgMultiPart[4] = {0x43, 0x10, 0x4C, 0x08};
    // The bytes are compared from the manufacturer byte on, with no leading 0xF0. The second byte
    // must be exactly 0x10, so a change for another device number stays in. At least 6 bytes are
    // needed because bytes 4 and 5 are read next.
    if (rec.type != EventType::SysEx || !rec.block || rec.size < 6 || std::memcmp(rec.block, XgMultiPart, 4) != 0)
        return FALSE;
    const BYTE part = rec.block[4];
    const BYTE parameter = rec.block[5];
    const IChannelVoiceSettings* settings = GetChInfoArray();
    // The part comes straight from song data, so it is checked against the count before it is used
    // as an index.
    if (!settings || part >= settings->GetCount())
        return FALSE;
    // The entry must be enabled and play the channel its place implies: for part 18 that is 18 &
    // 15 = 2. Otherwise the change is kept.
    if (settings->GetChannel(part) != (part & 15) || !settings->GetEnabled(part))
        return FALSE;

    // The first group is dropped for any voice; the cases after it also depend on the voice or the
    // result of the part.
    switch (parameter) {
    case 0x05: // mono/poly mode
    case 0x0C: // note shift
    case 0x0D: // detune
    case 0x67:
    case 0x69:
    case 0x6A:
    case 0x6B:
    case 0x6C:
        return TRUE;
    case 0x18:
        return settings->GetVoiceName(part) == "Trumpet";
    case 0x1A: {
        // Compared exactly, including case and brackets. A voice renamed in the settings but not
        // here would have this change written out again.
        static constexpr std::string_view voices[] = {
            "SmallStrings(Classic)", "SmallStrings(Pop)", "LargeStrings(Classic)",
            "LargeStrings(Pop)",     "Brass(Smooth)",     "Brass(Hot)",
            "Trumpet",               "TenorSax(Smooth)",  "TenorSax(Hot)",
        };
        const std::string name = settings->GetVoiceName(part);
        for (std::string_view voice : voices)
            if (name == voice)
                return TRUE;
        return FALSE;
    }
    case 0x23:
        return settings->GetResult(part) == 0;
    // Every parameter not listed stays in the written song.
    default:
        return FALSE;
    }
}

