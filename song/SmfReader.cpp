// SMF and XF reading of CFileManager: the file's chunks become a song of
// seventeen tracks with one block each at 960 ticks per quarter note.

#include "song/FileManager.h"

#include "platform/CRuntime.h"
#include "song/MidiPortMap.h"
#include "song/SmfReadState.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr DWORD SongTicksPerQuarter = 960;
constexpr int DrumTrack = 10; // the track of MIDI channel 10
constexpr uint64_t NoPlace = UINT64_MAX;
constexpr BYTE PortMetaHead[4] = {0x7F, 0x43, 0x00, 0x01};
constexpr int KeysPerChannel = 128;
constexpr int PairingKeys = 16 * KeysPerChannel;

// FF 7F 04 43 00 01 p: the output port of the chunk's track.
bool IsPortMeta(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.size == 5 && std::memcmp(rec.block, PortMetaHead, 4) == 0;
}

bool IsTextOrNameMeta(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.size >= 1 && (rec.block[0] == 0x01 || rec.block[0] == 0x03);
}

std::string VarLenProblem(const ByteCursor& in, const char* what)
{
    if (in.remaining() >= 4)
        return std::string(what) + " is longer than four bytes";
    return std::string(what) + " runs past the end of its chunk";
}

std::unique_ptr<CTrack> NewReadTrack(int index, LONG port)
{
    TrackRecord rec;
    rec.port = port;
    rec.channel = index == 0 ? 0 : index - 1;
    rec.number = index;
    rec.melodic = index == DrumTrack ? 0 : 1;
    auto track = std::make_unique<CTrack>();
    track->SetInfo(rec, TRUE);
    return track;
}

std::unique_ptr<CBlock> NewReadBlock(int index)
{
    BlockRecord rec;
    rec.end = SongTicksPerQuarter;
    rec.name = FormatC("Block%d", index);
    auto block = std::make_unique<CBlock>();
    block->SetInfo(rec, TRUE);
    return block;
}

// Moves a block's staged events, in time order, into the block in one pass:
//  - every note gets its length from its note off: note offs of one channel
//    and key go to that key's notes first-in, first-out, as a search from
//    each note for the first note off not yet taken would; a note off that
//    no note takes stays, a note that no note off ends lasts 1 tick;
//  - each F0 message absorbs the F7 packets that follow it before the next
//    F0, and F7 packets with no F0 before them go: a read song holds no F7.
// Pending notes queue per key in a list linked through m_next, so the pass
// stays linear however many notes are left without a note off.
class BlockFiller {
public:
    BlockFiller() { std::fill(std::begin(m_head), std::end(m_head), -1); }

    BOOL Fill(std::vector<SmfReadState::StagedEvent>& events, CBlock& block)
    {
        OwnedPtrList<CSongEvent>& list = block.GetEventList();
        m_notes.clear();
        m_next.clear();
        m_open = nullptr;
        for (SmfReadState::StagedEvent& staged : events) {
            switch (staged.type) {
            case EventType::Note:
                push(staged.key, staged.event.get(), staged.time);
                break;
            case EventType::NoteOff: {
                if (m_head[staged.key] < 0) {
                    // A note off that no note takes stays.
                    SongEventRecord rec;
                    rec.time = staged.time;
                    rec.type = EventType::NoteOff;
                    rec.channel = staged.key / KeysPerChannel;
                    rec.data[0] = BYTE(staged.key % KeysPerChannel);
                    rec.data[1] = staged.velocity;
                    staged.event = std::make_unique<CSongEvent>();
                    if (!staged.event->SetData(rec))
                        return FALSE;
                    break;
                }
                const Pending& note = pop(staged.key);
                note.event->SetLengthField(staged.time - note.time);
                note.event->SetDataByte(2, staged.velocity);
                continue;
            }
            case EventType::SysEx:
                if (!closeSysEx())
                    return FALSE;
                m_open = staged.event.get();
                break;
            case EventType::SysExEscape: {
                const CSongEvent& e = *staged.event;
                if (m_open) {
                    if (m_joined.empty())
                        m_joined.assign(m_open->GetBlock(), m_open->GetBlock() + m_open->GetSize());
                    m_joined.insert(m_joined.end(), e.GetBlock(), e.GetBlock() + e.GetSize());
                }
                staged.event.reset();
                continue;
            }
            default:
                break;
            }
            list.AddTail(std::move(staged.event));
        }
        events.clear();
        for (int k : m_touched) {
            for (int32_t i = m_head[k]; i >= 0; i = m_next[static_cast<size_t>(i)]) {
                m_notes[static_cast<size_t>(i)].event->SetLengthField(1);
                m_notes[static_cast<size_t>(i)].event->SetDataByte(2, 64);
            }
            m_head[k] = m_tail[k] = -1;
        }
        m_touched.clear();
        return closeSysEx();
    }

private:
    struct Pending {
        CSongEvent* event;
        LONG time;
    };
    void push(int k, CSongEvent* note, LONG time)
    {
        const int32_t i = static_cast<int32_t>(m_notes.size());
        m_notes.push_back({note, time});
        m_next.push_back(-1);
        if (m_head[k] < 0) {
            m_head[k] = i;
            m_touched.push_back(k);
        } else {
            m_next[static_cast<size_t>(m_tail[k])] = i;
        }
        m_tail[k] = i;
    }
    const Pending& pop(int k)
    {
        const int32_t i = m_head[k];
        m_head[k] = m_next[static_cast<size_t>(i)];
        return m_notes[static_cast<size_t>(i)];
    }
    BOOL closeSysEx()
    {
        if (!m_open || m_joined.empty())
            return TRUE;
        SongEventRecord rec = m_open->GetRecord();
        rec.size = static_cast<DWORD>(m_joined.size());
        rec.block = m_joined.data();
        m_joined.clear();
        return m_open->SetData(rec);
    }

    int32_t m_head[PairingKeys];
    int32_t m_tail[PairingKeys] = {};
    std::vector<Pending> m_notes;
    std::vector<int32_t> m_next;
    std::vector<int> m_touched;
    CSongEvent* m_open = nullptr;
    std::vector<BYTE> m_joined;
};

} // namespace

// --- Staging -----------------------------------------------------------------

int SmfReadState::ListIndex(const SongEventRecord& rec)
{
    switch (rec.type) {
    case EventType::NoteOff:
    case EventType::Note:
    case EventType::KeyPressure:
    case EventType::ControlChange:
    case EventType::ProgramChange:
    case EventType::ChannelPressure:
    case EventType::PitchBend:
        return int(rec.channel & 15) + 1;
    case EventType::SysEx:
    case EventType::SysExEscape:
        return 1;
    case EventType::Meta:
        if (rec.size >= 1 && rec.block[0] == 0x2F)
            return NoBlock;
        return (rec.size >= 1 && rec.block[0] == 0x05) ? 1 : 0; // lyrics go with channel 1
    default:
        return NoBlock;
    }
}

BOOL SmfReadState::Place(const SongEventRecord& rec)
{
    const int index = ListIndex(rec);
    if (index == NoBlock)
        return TRUE;
    StagedBlock& block = staged[index];
    if (rec.time < block.lastTime)
        block.outOfOrder = true;
    else
        block.lastTime = rec.time;
    // Notes have no length yet while a file is read: a block ends at its
    // last event (note offs included), or at 960.
    if (rec.time > block.end)
        block.end = rec.time;
    std::unique_ptr<CSongEvent> event;
    if (rec.type != EventType::NoteOff) {
        event = std::make_unique<CSongEvent>();
        if (!event->SetData(rec))
            return FALSE;
    }
    block.events.push_back({std::move(event), rec.time, rec.type,
                            WORD((rec.channel & 15) * KeysPerChannel + (rec.data[0] & 0x7F)), rec.data[1]});
    return TRUE;
}

// --- Reader --------------------------------------------------------------------

BOOL CFileManager::FailRead(uint64_t offset, std::string what)
{
    // The first problem found is the one reported.
    if (m_readError.empty()) {
        m_readError = std::move(what);
        m_readErrorOffset = offset;
    }
    return FALSE;
}

void CFileManager::ReportReadError()
{
    if (!m_pDoc || m_readError.empty())
        return;
    std::string text = "Cannot read " + (m_fileName.empty() ? std::string("an unnamed file") : "'" + m_fileName + "'") +
                       ": " + m_readError;
    if (m_readErrorOffset != NoPlace)
        text += FormatC(" (at byte %llu)", static_cast<unsigned long long>(m_readErrorOffset));
    m_pDoc->ShowMessage(text + ".", MessageType::IconError, 0);
}

BOOL CFileManager::ReadSong(const std::string& path, LONG& type, DWORD& smpteOffset, DWORD& smpteFraction)
{
    type = 0;
    smpteOffset = smpteFraction = 0;
    if (!m_pDoc)
        return FALSE;
    std::vector<BYTE> bytes;
    if (!ReadFileWithReport(path, bytes))
        return FALSE;
    return ReadSongBytes(bytes, path, type, smpteOffset, smpteFraction);
}

BOOL CFileManager::ReadSongBytes(std::span<const BYTE> file, const std::string& name, LONG& type,
                                 DWORD& smpteOffset, DWORD& smpteFraction)
{
    type = 0;
    smpteOffset = smpteFraction = 0;
    if (!m_pDoc)
        return FALSE;
    m_fileName = name;
    m_smpteOffset = m_smpteFraction = 0;
    m_readError.clear();
    SongFileInfo info;
    if (!ProbeOpenFile(file, info))
        return FALSE;
    type = static_cast<LONG>(info.GetType());
    BOOL ok = FALSE;
    switch (info.GetType()) {
    case SongFileType::Smf0:
        ok = ReadSmf0(file, info);
        break;
    case SongFileType::Smf1:
        ok = ReadSmf1(file, info);
        break;
    case SongFileType::Xf:
        ok = ReadXf(file, info);
        break;
    default:
        return FALSE; // recognised, never read
    }
    if (!ok)
        return FALSE;
    smpteOffset = m_smpteOffset;
    smpteFraction = m_smpteFraction;
    return TRUE;
}

BOOL CFileManager::ReadSmf0(std::span<const BYTE> file, const SongFileInfo& info)
{
    return ReadSmfFile(file, info, SongFileType::Smf0);
}

BOOL CFileManager::ReadSmf1(std::span<const BYTE> file, const SongFileInfo& info)
{
    return ReadSmfFile(file, info, SongFileType::Smf1);
}

BOOL CFileManager::ReadXf(std::span<const BYTE> file, const SongFileInfo& info)
{
    return ReadSmfFile(file, info, SongFileType::Xf);
}

BOOL CFileManager::ReadSmfFile(std::span<const BYTE> file, const SongFileInfo& info, DWORD layout)
{
    BOOL ok = FALSE;
    try {
        ok = BuildSong(file, info, layout);
    } catch (const std::bad_alloc&) {
        ok = FailRead(NoPlace, "there is not enough memory to hold the song");
    }
    if (!ok)
        ReportReadError();
    return ok;
}

BOOL CFileManager::BuildSong(std::span<const BYTE> file, const SongFileInfo& info, DWORD layout)
{
    using W = SongFileInfo;
    m_readError.clear();
    const uint64_t divisionAt = uint64_t(info.words[W::HeaderOffset]) + 12;
    SmfReadState state;
    state.division = info.words[W::Division];
    if (state.division == 0)
        return FailRead(divisionAt, "the time division is 0 ticks per quarter note");
    if (state.division & 0x8000)
        return FailRead(divisionAt, "the time division counts SMPTE frames, which cannot be read");

    // Tracks play on the first usable device port, or on a virtual one where
    // the machine has no device ports.
    const LONG port = static_cast<LONG>(m_pDoc->GetFirstTrackPort());
    for (int i = 0; i < SmfReadState::BlockCount; ++i) {
        state.tracks.push_back(NewReadTrack(i, port));
        state.blocks.push_back(NewReadBlock(i));
    }

    // Chunks of one file: the track data of a format 0 file, followed for XF
    // by the data of its XFIH and XFKM chunks; or every chunk of format 1.
    auto parseChunk = [&](DWORD offset, DWORD length, const char* tag) {
        const uint64_t start = uint64_t(offset) + 8;
        if (start > file.size() || length > file.size() - start)
            return FailRead(offset, FormatC("the %s chunk's length of %u bytes runs past the end of the file", tag, length));
        return ParseTrackData(file, static_cast<size_t>(start), static_cast<size_t>(start + length), state, info);
    };
    if (layout == SongFileType::Smf1) {
        size_t offset = info.words[W::FirstTrackOffset];
        for (int n = 0; n < info.GetTrackCount(); ++n)
            if (!ParseTrackChunk(n, file, offset, info, state))
                return FALSE;
    } else {
        if (!parseChunk(info.words[W::FirstTrackOffset], info.words[W::FirstTrackLength], "MTrk"))
            return FALSE;
        if (layout == SongFileType::Xf &&
            (!parseChunk(info.words[W::XfihOffset], info.words[W::XfihLength], "XFIH") ||
             !parseChunk(info.words[W::XfkmOffset], info.words[W::XfkmLength], "XFKM")))
            return FALSE;
    }

    // A format 1 song whose channel 1 has nothing loses that track.
    const bool dropChannelOne = layout == SongFileType::Smf1 && state.staged[1].events.empty();
    BlockFiller filler;
    for (int i = 0; i < SmfReadState::BlockCount; ++i) {
        auto& events = state.staged[i].events;
        if (state.staged[i].outOfOrder)
            std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        CBlock& block = *state.blocks[static_cast<size_t>(i)];
        if (!filler.Fill(events, block))
            return FailRead(NoPlace, "there is not enough memory to hold the song");
        block.SetEnd(state.staged[i].end);
        if (!state.tracks[static_cast<size_t>(i)]->InsertBlock(state.blocks[static_cast<size_t>(i)]))
            return FailRead(NoPlace, "there is not enough memory to hold the song");
    }
    if (dropChannelOne)
        state.tracks.erase(state.tracks.begin() + 1);
    if (!m_pDoc->AdoptTracks(state.tracks))
        return FailRead(NoPlace, "there is not enough memory to hold the song");
    return TRUE;
}

BOOL CFileManager::ParseTrackData(std::span<const BYTE> file, size_t start, size_t end, SmfReadState& state,
                                  const SongFileInfo& info)
{
    if (start >= file.size())
        return TRUE;
    return ParseEvents(file, start, std::min(end, file.size()), state, false, 0);
}

BOOL CFileManager::ParseTrackChunk(int n, std::span<const BYTE> file, size_t& offset, const SongFileInfo& info,
                                   SmfReadState& state)
{
    // Each chunk is looked for from where the previous one ended, skipping
    // stray bytes as the probe did.
    uint64_t at = offset;
    if (!FindTrackChunk(file, at))
        return FailRead(offset, FormatC("track chunk %d of %d is missing", n + 1, info.GetTrackCount()));
    const DWORD length = ReadBigEndian32(file.data() + at + 4);
    const uint64_t start = at + 8;
    if (length > file.size() - start)
        return FailRead(at, FormatC("the MTrk chunk's length of %u bytes runs past the end of the file", length));
    if (!ParseEvents(file, static_cast<size_t>(start), static_cast<size_t>(start + length), state, true, n))
        return FALSE;
    offset = static_cast<size_t>(start + length);
    return TRUE;
}

BOOL CFileManager::ParseEvents(std::span<const BYTE> file, size_t start, size_t end, SmfReadState& state,
                               bool formatOne, int chunkIndex)
{
    ByteCursor in(file.subspan(start, end - start));
    m_chunkBase = start;
    BYTE runningStatus = 0;
    int64_t time = 0;
    uint64_t remainder = 0;
    const uint64_t division = state.division;
    const int64_t factor = SongTicksPerQuarter % division == 0 ? int64_t(SongTicksPerQuarter / division) : 0;
    SongEventRecord rec;
    while (!in.atEnd()) {
        const size_t at = in.offset();
        uint32_t delta = 0;
        if (!in.readVarLen(delta))
            return FailRead(start + at, VarLenProblem(in, "a delta time"));
        // Exact conversion to 960 per quarter: the remainder carries into
        // the next event, so the chunk's times never drift. Divisions that
        // divide 960 leave no remainder.
        if (factor) {
            time += int64_t(delta) * factor;
        } else {
            const uint64_t d = remainder + uint64_t(delta) * SongTicksPerQuarter;
            time += static_cast<int64_t>(d / division);
            remainder = d % division;
        }
        if (time > INT32_MAX)
            return FailRead(start + at, "an event lies beyond the longest song time");

        if (!ParseEvent(in, runningStatus, rec))
            return FALSE;
        if (rec.type == 0)
            continue; // end of track: parsing goes on to the chunk's end
        rec.time = static_cast<LONG>(time);
        if (rec.type != EventType::Meta) {
            if (!state.Place(rec))
                return FailRead(NoPlace, "there is not enough memory to hold the song");
            continue;
        }
        if (formatOne && IsPortMeta(rec)) {
            if (const CMidiPortMap* ports = m_pDoc->GetOutputPortMap()) {
                TrackRecord master = state.tracks[0]->GetRecord();
                master.port = static_cast<LONG>(ports->GetUsablePortNumber(rec.block[4], PortKind::Device));
                state.tracks[0]->SetInfo(master, FALSE);
            }
            continue;
        }
        if (formatOne && time == 0 && IsTextOrNameMeta(rec)) {
            if (chunkIndex >= 1) {
                TrackRecord master = state.tracks[0]->GetRecord();
                master.name.assign(reinterpret_cast<const char*>(rec.block) + 1, rec.size - 1);
                state.tracks[0]->SetInfo(master, FALSE);
            }
            continue;
        }
        if (IsOwnSeqSpecific(rec))
            continue;
        if (IsMetaOfType(rec, 0x54)) {
            const BYTE* b = rec.block;
            m_smpteOffset = (DWORD(b[1]) << 24) | (DWORD(b[2]) << 16) | (DWORD(b[3]) << 8) | DWORD(b[4]);
            m_smpteFraction = b[5];
            continue;
        }
        if (!state.Place(rec))
            return FailRead(NoPlace, "there is not enough memory to hold the song");
    }
    return TRUE;
}

BOOL CFileManager::ParseEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec)
{
    // Only the fields an event read from a file has are set: the record is
    // used again for every event of a chunk.
    rec.channel = 0;
    std::memset(rec.data, 0, sizeof rec.data);
    rec.length = 0;
    rec.size = 0;
    rec.block = nullptr;
    const size_t at = in.offset();
    auto fail = [&](std::string what) { return FailRead(m_chunkBase + at, std::move(what)); };
    BYTE b = 0;
    if (!in.readU8(b))
        return fail("an event is missing after its delta time");

    if (b == 0xF0 || b == 0xF7) {
        uint32_t n = 0;
        std::span<const uint8_t> data;
        if (!in.readVarLen(n))
            return fail(VarLenProblem(in, "the length of a system-exclusive message"));
        if (!in.readSpan(n, data))
            return fail(FormatC("a system-exclusive message of %u bytes runs past the end of its chunk", n));
        rec.type = b == 0xF0 ? EventType::SysEx : EventType::SysExEscape;
        rec.size = n;
        rec.block = const_cast<BYTE*>(data.data());
    } else if (b == 0xFF) {
        BYTE metaType = 0;
        uint32_t n = 0;
        std::span<const uint8_t> data;
        if (!in.readU8(metaType))
            return fail("a meta event has no type");
        if (!in.readVarLen(n))
            return fail(VarLenProblem(in, "the length of a meta event"));
        if (!in.readSpan(n, data))
            return fail(FormatC("a meta event of %u bytes runs past the end of its chunk", n));
        if (metaType == 0x2F) {
            rec.type = 0;
            return TRUE;
        }
        m_scratch.resize(size_t(n) + 1);
        m_scratch[0] = metaType;
        if (n)
            std::memcpy(m_scratch.data() + 1, data.data(), n);
        rec.type = EventType::Meta;
        rec.size = n + 1;
        rec.block = m_scratch.data();
    } else {
        BYTE status = b;
        if (b & 0x80)
            runningStatus = b;
        else {
            status = runningStatus;
            in.seek(at); // b is the first data byte
        }
        if (status == 0)
            return fail(FormatC("data byte 0x%02X stands where no running status is in effect", b));
        if (status >= 0xF0)
            return fail(FormatC("status byte 0x%02X cannot stand in a track", status));
        const int count = (status & 0xE0) == 0xC0 ? 1 : 2; // program change and channel pressure take one
        BYTE d[2] = {0, 0};
        for (int i = 0; i < count; ++i) {
            if (!in.readU8(d[i]))
                return fail("a MIDI message is cut off by the end of its chunk");
            if (d[i] & 0x80)
                return fail(FormatC("data byte 0x%02X of a MIDI message has its high bit set", d[i]));
        }
        rec.channel = status & 0x0F;
        rec.data[0] = d[0];
        rec.data[1] = d[1];
        switch (status & 0xF0) {
        case 0x80:
            rec.type = EventType::NoteOff;
            rec.data[1] = 64; // the file's release velocity is not kept
            break;
        case 0x90:
            rec.type = d[1] == 0 ? EventType::NoteOff : EventType::Note;
            if (d[1] == 0)
                rec.data[1] = 64;
            break;
        default:
            rec.type = StatusToType(status);
            break;
        }
    }
    return TRUE;
}
