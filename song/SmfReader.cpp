// SMF and XF reading of CFileManager: the file's chunks become a song of
// seventeen tracks with one block each at 960 ticks per quarter note.

#include "song/FileManager.h"

#include "platform/CRuntime.h"
#include "platform/PageFill.h"
#include "song/MidiPortMap.h"
#include "song/SmfReadState.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstring>
#include <new>
#include <typeinfo>

namespace {

constexpr DWORD SongTicksPerQuarter = 960;
constexpr int DrumTrack = 10; // the track of MIDI channel 10
constexpr uint64_t NoPlace = UINT64_MAX;
constexpr BYTE PortMetaHead[4] = {0x7F, 0x43, 0x00, 0x01};

// FF 7F 04 43 00 01 p: the output port of the chunk's track.
bool IsPortMeta(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.size == 5 && std::memcmp(rec.block, PortMetaHead, 4) == 0;
}

bool IsTextOrNameMeta(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.size >= 1 && (rec.block[0] == 0x01 || rec.block[0] == 0x03);
}

// The meta events of one fixed length, as messages name them.
struct FixedMeta {
    BYTE type;
    DWORD length;
    const char* what;
    const char* kind;
};
constexpr FixedMeta FixedMetas[] = {
    {0x00, 2, "a sequence number", "a sequence number"}, {0x20, 1, "a channel prefix", "a channel prefix"},
    {0x21, 1, "a port number", "a port number"},         {0x2F, 0, "an end of track", "an end of track"},
    {0x51, 3, "a tempo event", "a tempo"},               {0x54, 5, "an SMPTE offset", "an SMPTE offset"},
    {0x58, 4, "a time signature", "a time signature"},   {0x59, 2, "a key signature", "a key signature"},
};

const FixedMeta* FixedMetaOf(BYTE type)
{
    for (const FixedMeta& m : FixedMetas)
        if (m.type == type)
            return &m;
    return nullptr;
}

std::string FixedMetaProblem(const FixedMeta& meta, DWORD length)
{
    return FormatC("%s of %u byte(s), where %s takes %u", meta.what, length, meta.kind, meta.length);
}

// The file as messages name it.
std::string SongName(const std::string& fileName)
{
    return fileName.empty() ? std::string("an unnamed file") : "'" + fileName + "'";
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

// Converts the delta times of one chunk to 960 ticks per quarter note
// exactly: the remainder carries into the next event, so the chunk's times
// never drift. A division that divides 960 scales by a factor. For the
// others the quotient comes from a multiplication by the division's
// reciprocal, rounded up, in place of a 64-bit division per event: that is
// exact for dividends below 2^64 / division (at least 2^49), and a dividend
// here, a remainder below 2^15 plus a delta below 2^28 times 960, stays
// below 2^39.
class TickScaler {
public:
    explicit TickScaler(uint32_t division)
        : m_division(division),
          m_factor(SongTicksPerQuarter % division == 0 ? SongTicksPerQuarter / division : 0),
          m_reciprocal(UINT64_MAX / division + 1)
    {
    }
    // Ticks at 960 per quarter note from the previous event to this one.
    int64_t Scale(uint32_t delta)
    {
        if (m_factor)
            return int64_t(delta) * m_factor;
        const uint64_t d = m_remainder + uint64_t(delta) * SongTicksPerQuarter;
        const uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(d) * m_reciprocal) >> 64);
        m_remainder = d - q * m_division;
        return static_cast<int64_t>(q);
    }

private:
    uint64_t m_division;
    uint32_t m_factor;
    uint64_t m_reciprocal;
    uint64_t m_remainder = 0;
};

// An event made from a staged one of a data kind, with a copy of its bytes.
// Null when memory runs out.
std::unique_ptr<CSongEvent> MakeDataEvent(const SmfReadState::StagedEvent& staged, const BYTE* bytes)
{
    SongEventRecord rec;
    rec.time = staged.time;
    rec.type = staged.Type();
    rec.channel = staged.channel;
    const BYTE* at = bytes + staged.value;
    std::memcpy(&rec.size, at, sizeof rec.size);
    if (rec.size)
        rec.block = const_cast<BYTE*>(at + sizeof rec.size);
    auto event = std::make_unique<CSongEvent>();
    if (!event->SetData(rec))
        return nullptr;
    return event;
}

// Makes a block's staged events, paired and in time order, and moves them
// into the block in one pass; each F0 message absorbs the F7 packets that
// follow it before the next F0, and F7 packets with no F0 before them go: a
// read song holds no F7.
class BlockFiller {
public:
    BOOL Fill(const std::vector<SmfReadState::StagedEvent>& events, const BYTE* bytes, CBlock& block)
    {
        OwnedPtrList<CSongEvent>& list = block.GetEventList();
        m_open = nullptr;
        CSongEvent::MessageMaker maker;
        const size_t count = events.size();
        list.Reserve(static_cast<int>(count));
        for (size_t i = 0; i < count;) {
            if (events[i].Type() <= EventType::PitchBend) {
                // A run of MIDI messages, made as slots lie ready: the loop
                // that makes and links them calls nothing.
                size_t end = i + 1;
                while (end < count && events[end].Type() <= EventType::PitchBend)
                    ++end;
                while (i < end) {
                    const size_t made = std::min(end - i, maker.Ready(count - i));
                    const SmfReadState::StagedEvent* from = events.data() + i;
                    list.AppendMade(static_cast<int>(made), [&](int k) {
                        const SmfReadState::StagedEvent& staged = from[k];
                        const DWORD type = staged.Type();
                        const bool note = type == EventType::Note; // with its release velocity and length
                        return maker.MakeReady(staged.time, type, staged.channel, staged.data[0], staged.data[1],
                                               note ? staged.data[2] : BYTE(0), note ? staged.value : 0);
                    });
                    i += made;
                }
                continue;
            }
            if (!AddData(events[i], bytes, list))
                return FALSE;
            ++i;
        }
        return closeSysEx();
    }

private:
    // A staged event of a data kind.
    BOOL AddData(const SmfReadState::StagedEvent& staged, const BYTE* bytes, OwnedPtrList<CSongEvent>& list)
    {
        const DWORD type = staged.Type();
        if (type == EventType::SysExEscape) {
            if (m_open) {
                if (m_joined.empty())
                    m_joined.assign(m_open->GetBlock(), m_open->GetBlock() + m_open->GetSize());
                const BYTE* at = bytes + staged.value;
                DWORD size = 0;
                std::memcpy(&size, at, sizeof size);
                m_joined.insert(m_joined.end(), at + sizeof size, at + sizeof size + size);
            }
            return TRUE;
        }
        if (type == EventType::SysEx && !closeSysEx())
            return FALSE;
        std::unique_ptr<CSongEvent> event = MakeDataEvent(staged, bytes);
        if (!event)
            return FALSE;
        CSongEvent* made = event.get();
        list.AddTail(std::move(event));
        if (type == EventType::SysEx)
            m_open = made;
        return TRUE;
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

    CSongEvent* m_open = nullptr;
    std::vector<BYTE> m_joined;
};

} // namespace

// --- Staging -----------------------------------------------------------------

inline int SmfReadState::ListIndex(const SongEventRecord& rec)
{
    // The seven channel kinds are the single bits from NoteOff to PitchBend.
    if (rec.type >= EventType::NoteOff && rec.type <= EventType::PitchBend && (rec.type & (rec.type - 1)) == 0)
        return int(rec.channel & 15) + 1;
    switch (rec.type) {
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

SmfReadState::SmfReadState() { Reset(); }

// Inlined into ParseEvents: a call per event would cost as much as staging it.
[[gnu::always_inline]] inline BOOL SmfReadState::Place(const SongEventRecord& rec)
{
    const int index = ListIndex(rec);
    if (index == NoBlock)
        return TRUE;
    if (!Stage(index, rec.time, rec.type, static_cast<BYTE>(rec.channel), rec.data[0], rec.data[1]))
        return FALSE;
    if (rec.type >= EventType::SysEx) { // SysEx, SysExEscape or Meta, the data kinds ListIndex takes
        if ((rec.size && !rec.block) || rec.size > size_t(INT32_MAX) - sizeof rec.size - bytes.size())
            return FALSE;
        staged[index].events.back().value = static_cast<LONG>(bytes.size());
        const BYTE* size = reinterpret_cast<const BYTE*>(&rec.size);
        bytes.insert(bytes.end(), size, size + sizeof rec.size);
        bytes.insert(bytes.end(), rec.block, rec.block + rec.size);
    }
    return TRUE;
}

namespace {
// Room for more staged events, twice what there was as a vector's own
// growth would make. A large song stages millions of events, and a read by
// a state that never held as many takes memory the system has not handed
// out at every doubling: its pages are asked for at once.
template <class T>
[[gnu::noinline]] void GrowFilled(std::vector<T>& v)
{
    v.reserve(std::max<size_t>(64, 2 * v.capacity()));
    FillPages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}
} // namespace

[[gnu::always_inline]] inline BOOL SmfReadState::Stage(int index, LONG time, DWORD type, BYTE channel, BYTE data0,
                                                       BYTE data1)
{
    StagedBlock& block = staged[index];
    if (time < block.runTime) [[unlikely]]
        StartRun(index);
    block.runTime = time;
    const int key = PairingKey(channel, data0);
    if (type == EventType::NoteOff && !block.outOfOrder && waitingHead[key] >= 0) {
        // Kept aside in case the block has to be paired again.
        if (setAside)
            block.taken.push_back({static_cast<DWORD>(block.events.size()), time, channel, {data0, data1}});
        EndFirstWaiting(block.events, key, time, data1);
        return TRUE;
    }
    if (block.events.size() >= size_t(INT32_MAX))
        return FALSE; // indices of waiting notes are 32-bit
    if (block.events.size() == block.events.capacity()) [[unlikely]]
        GrowFilled(block.events);
    StagedEvent& e = block.events.emplace_back();
    e.time = time;
    e.typeBit = static_cast<BYTE>(std::countr_zero(type)); // only single-bit types are staged
    e.channel = channel;
    e.data[0] = data0;
    e.data[1] = data1;
    if (type == EventType::Note && !block.outOfOrder)
        Wait(block.events, key, static_cast<int32_t>(block.events.size() - 1));
    return TRUE;
}

inline void SmfReadState::Wait(std::vector<StagedEvent>& events, int key, int32_t index)
{
    StagedEvent& note = events[static_cast<size_t>(index)];
    note.value = -1;
    note.data[2] = 64; // until a note off says otherwise
    if (waitingHead[key] < 0)
        waitingHead[key] = index;
    else
        events[static_cast<size_t>(waitingTail[key])].value = index;
    waitingTail[key] = index;
}

inline void SmfReadState::EndFirstWaiting(std::vector<StagedEvent>& events, int key, LONG time, BYTE velocity)
{
    StagedEvent& note = events[static_cast<size_t>(waitingHead[key])];
    lastEnded[key] = uint64_t(pairing) << 32 | uint32_t(waitingHead[key]);
    waitingHead[key] = note.value;
    note.value = time - note.time;
    note.data[2] = velocity;
}

// The events of each chunk lie in time order, so a block in file order is a
// few runs in time order: the events staged while the block was in order
// (with the note offs paired then), then one run per chunk that fed it
// after that (fewer where a chunk carries on later than the one before).
// Adjacent runs are merged pairwise, the earlier run first on equal times,
// which gives the order a stable sort would; the last merge hands its
// events straight to the pairing, so no pass is made over the merged block.
void SmfReadState::OrderAndPair(int index)
{
    StagedBlock& block = staged[index];
    const std::vector<StagedEvent>& events = block.events;
    const size_t ordered = block.orderedCount;

    std::vector<StagedEvent>& first = firstRunBuffer;
    first.clear();
    first.reserve(ordered + block.taken.size());
    auto taken = block.taken.begin();
    for (size_t i = 0; i <= ordered; ++i) {
        for (; taken != block.taken.end() && taken->before == i; ++taken) {
            StagedEvent& off = first.emplace_back();
            off.time = taken->time;
            off.typeBit = static_cast<BYTE>(std::countr_zero(EventType::NoteOff));
            off.channel = taken->channel;
            off.data[0] = taken->data[0];
            off.data[1] = taken->data[1];
        }
        if (i < ordered)
            first.push_back(events[i]);
    }
    runs.clear();
    if (!first.empty())
        runs.push_back({first.data(), first.data() + first.size(), true});
    const std::vector<uint32_t>& starts = block.runStarts;
    for (size_t r = 0; r < starts.size(); ++r) {
        const size_t end = r + 1 < starts.size() ? starts[r + 1] : events.size();
        runs.push_back({events.data() + starts[r], events.data() + end, true});
    }

    auto byTime = [](const StagedEvent& a, const StagedEvent& b) { return a.time < b.time; };
    for (int level = 0; runs.size() > 2; ++level) {
        // The runs of the level before lie in the other buffer, or where
        // they were staged, which no level writes.
        std::vector<StagedEvent>& into = mergeBuffers[level & 1];
        size_t total = 0;
        for (const Run& run : runs)
            total += size_t(run.end - run.begin);
        into.resize(total);
        nextRuns.clear();
        StagedEvent* out = into.data();
        size_t r = 0;
        for (; r + 1 < runs.size(); r += 2) {
            StagedEvent* end = std::merge(runs[r].begin, runs[r].end, runs[r + 1].begin, runs[r + 1].end, out, byTime);
            nextRuns.push_back({out, end, false});
            out = end;
        }
        if (r < runs.size()) { // an odd run out waits for the next level
            if (runs[r].staged)
                nextRuns.push_back(runs[r]);
            else
                nextRuns.push_back({out, std::copy(runs[r].begin, runs[r].end, out), false});
        }
        runs.swap(nextRuns);
    }

    // Note offs that end a note go; the others stay.
    std::vector<StagedEvent>& kept = orderBuffer; // takes the block's old events' memory for the next
    kept.clear();
    kept.reserve(events.size() + block.taken.size());
    auto keep = [&](const StagedEvent& e) {
        const DWORD type = e.Type();
        const int key = PairingKey(e.channel, e.data[0]);
        if (type == EventType::NoteOff && waitingHead[key] >= 0) {
            EndFirstWaiting(kept, key, e.time, e.data[1]);
            return;
        }
        kept.push_back(e);
        if (type == EventType::Note)
            Wait(kept, key, static_cast<int32_t>(kept.size() - 1));
    };
    if (runs.size() == 2) {
        const StagedEvent* a = runs[0].begin;
        const StagedEvent* b = runs[1].begin;
        while (a != runs[0].end && b != runs[1].end)
            keep(b->time < a->time ? *b++ : *a++);
        runs[0].begin = a;
        runs[1].begin = b;
    }
    for (const Run& run : runs)
        for (const StagedEvent* e = run.begin; e != run.end; ++e)
            keep(*e);
    block.events.swap(kept);
    block.taken.clear();
    block.runStarts.clear();
}

void SmfReadState::StartRun(int index)
{
    StagedBlock& block = staged[index];
    if (!block.outOfOrder)
        PutOutOfOrder(index);
    block.endTime = block.LastTime();
    block.runStarts.push_back(static_cast<uint32_t>(block.events.size()));
}

// An event reached the block before one of its events of later time: the
// block is paired once it has been put in order, and its notes wait no more.
void SmfReadState::PutOutOfOrder(int index)
{
    staged[index].outOfOrder = true;
    staged[index].orderedCount = staged[index].events.size();
    if (index >= 1) {
        int32_t* keys = waitingHead + (index - 1) * KeysPerChannel;
        std::fill(keys, keys + KeysPerChannel, -1);
        uint64_t* ended = lastEnded + (index - 1) * KeysPerChannel;
        std::fill(ended, ended + KeysPerChannel, 0);
    }
}

void SmfReadState::Reset()
{
    tracks.clear();
    blocks.clear();
    for (StagedBlock& block : staged) {
        block.events.clear();
        block.taken.clear();
        block.runStarts.clear();
        block.runTime = 0;
        block.endTime = 0;
        block.outOfOrder = false;
        block.orderedCount = 0;
    }
    bytes.clear();
    division = 960;
    setAside = true;
    std::fill(std::begin(waitingHead), std::end(waitingHead), -1);
    if (++pairing == 0) {
        std::fill(std::begin(lastEnded), std::end(lastEnded), 0);
        pairing = 1;
    }
}

void SmfReadState::EndWaitingNotes()
{
    for (int key = 0; key < PairingKeys; ++key) {
        if (waitingHead[key] < 0)
            continue;
        std::vector<StagedEvent>& events = staged[key / KeysPerChannel + 1].events;
        // First in, first out leaves the last notes of a key waiting; the
        // note before each is the one that may still sound at its start.
        const uint64_t ended = lastEnded[key];
        int32_t before = (ended >> 32) == pairing ? static_cast<int32_t>(uint32_t(ended)) : -1;
        for (int32_t i = waitingHead[key]; i >= 0;) {
            StagedEvent& note = events[static_cast<size_t>(i)];
            const int32_t next = note.value;
            note.value = 1;
            if (before >= 0) {
                StagedEvent& sounding = events[static_cast<size_t>(before)];
                const LONG end = sounding.time + sounding.value;
                if (sounding.time < note.time && note.time < end) {
                    sounding.value = note.time - sounding.time;
                    note.value = end - note.time;
                    note.data[2] = sounding.data[2];
                    sounding.data[2] = 64;
                }
            }
            before = i;
            i = next;
        }
        waitingHead[key] = -1;
    }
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
    std::string text = "Cannot read " + SongName(m_fileName) + ": " + m_readError;
    if (m_readErrorOffset != NoPlace)
        text += FormatC(" (at byte %llu)", static_cast<unsigned long long>(m_readErrorOffset));
    m_pDoc->ShowMessage(text + ".", MessageType::IconError, 0);
}

void CFileManager::NoteMissingEnd(int track, int count, uint64_t end)
{
    m_readWarnings.push_back(FormatC("%s may be damaged: track %d of %d has no end-of-track event before its length "
                                     "ends (at byte %llu), so the rest of the track may be missing.",
                                     SongName(m_fileName).c_str(), track, count, static_cast<unsigned long long>(end)));
}

BOOL CFileManager::KeepMetaShape(SongEventRecord& rec, uint64_t at)
{
    // The meta events of a fixed length are read by their bytes, by the
    // song's lists and the engine (tempo, time and key signatures, the SMPTE
    // offset) or by the next reader of the written file: one of another
    // length, a key signature no key has or a time signature no bar has
    // (no beats, or a beat shorter than a 64th note), is damage that other
    // readers refuse as well, so it never reaches the song or a written
    // file. A
    // tempo with more bytes than it takes keeps the three it does. Any
    // tempo three bytes carry is kept as the song gives it, but one of 0
    // microseconds a quarter, at which no player can go on: the engine
    // passes it over, and so the song's tempo before it plays on in the
    // written file too.
    const BYTE type = rec.block[0];
    const DWORD length = rec.size - 1;
    const FixedMeta* fixed = FixedMetaOf(type);
    std::string problem;
    bool keep = false;
    const char* leftOut = "the event was left out";
    if (type == 0x51 && length >= 3 && rec.block[1] == 0 && rec.block[2] == 0 && rec.block[3] == 0) {
        problem = "a tempo of 0 microseconds a quarter note, at which no player can go on";
        leftOut = "the event was left out, and the tempo before it plays on";
    } else if (fixed && length != fixed->length) {
        problem = FixedMetaProblem(*fixed, length);
        keep = type == 0x51 && length > 3;
        if (keep)
            rec.size = 4;
    } else if (type == 0x59 && (static_cast<signed char>(rec.block[1]) < -7 || static_cast<signed char>(rec.block[1]) > 7)) {
        const int sharps = static_cast<signed char>(rec.block[1]);
        problem = FormatC("a key signature of %d %s, where a key has at most 7", sharps < 0 ? -sharps : sharps,
                          sharps < 0 ? "flats" : "sharps");
    } else if (type == 0x59 && rec.block[2] > 1) {
        problem = FormatC("a key signature of mode %u, where 0 is major and 1 minor", rec.block[2]);
    } else if (type == 0x58 && rec.block[1] == 0) {
        // Bars of no beats: the bar before it, or 4/4, goes on.
        problem = "a time signature of 0 beats to the bar, where a bar holds at least 1";
    } else if (type == 0x58 && rec.block[2] > 6) {
        problem = FormatC("a time signature whose beat is 1/2^%u of a whole note, where the shortest beat is a 64th "
                          "note, 1/2^6",
                          rec.block[2]);
    } else {
        return TRUE;
    }
    NoteDamagedEvent(m_badMetas, at,
                     FormatC("%s may be damaged: %s holds %s (at byte %llu); %s.", SongName(m_fileName).c_str(),
                             m_chunkLabel.c_str(), problem.c_str(), static_cast<unsigned long long>(at),
                             keep ? "its first 3 bytes were read" : leftOut));
    return keep ? TRUE : FALSE;
}

void CFileManager::CheckSysExBody(std::span<const uint8_t> body, uint64_t at, uint64_t bodyAt)
{
    // A message's bytes are data bytes, and a closing F7 may end it: a
    // status byte inside is where the message ended on the wire, and where,
    // in a file whose length is damaged, the events after it begin. The
    // read cannot tell where those would begin (a delta time stands before
    // each), so the message is read as its length says, as other readers
    // read it, and the user learns where to look.
    size_t inside = 0;
    while (inside < body.size() && (body[inside] < 0x80 || (inside + 1 == body.size() && body[inside] == 0xF7)))
        ++inside;
    if (inside == body.size())
        return;
    NoteDamagedEvent(m_badSysEx, at,
                     FormatC("%s may be damaged: %s holds a system-exclusive message of %zu byte(s) whose body holds "
                             "status byte 0x%02X at byte %llu, where the events after it may begin (at byte %llu); "
                             "the message was read as its length says.",
                             SongName(m_fileName).c_str(), m_chunkLabel.c_str(), body.size(), body[inside],
                             static_cast<unsigned long long>(bodyAt + inside), static_cast<unsigned long long>(at)));
}

void CFileManager::NoteDamagedEvent(DamagedEvents& seen, uint64_t at, std::string warning)
{
    // A file damaged throughout would bury the other messages: the first
    // few are said one by one, the rest counted in one line at the end.
    if (++seen.count <= MaxMetaWarnings)
        m_readWarnings.push_back(std::move(warning));
    else
        seen.lastAt = at;
}

void CFileManager::NoteMoreDamagedEvents()
{
    const std::string name = SongName(m_fileName);
    if (m_badMetas.count > MaxMetaWarnings)
        m_readWarnings.push_back(FormatC("%s may be damaged: %d more meta event(s) of the wrong length or value were "
                                         "left out or cut, the last at byte %llu.",
                                         name.c_str(), m_badMetas.count - MaxMetaWarnings,
                                         static_cast<unsigned long long>(m_badMetas.lastAt)));
    if (m_badSysEx.count > MaxMetaWarnings)
        m_readWarnings.push_back(FormatC("%s may be damaged: %d more system-exclusive message(s) hold status bytes "
                                         "in their bodies, the last at byte %llu; each was read as its length says.",
                                         name.c_str(), m_badSysEx.count - MaxMetaWarnings,
                                         static_cast<unsigned long long>(m_badSysEx.lastAt)));
}

void CFileManager::NoteWhatFollows(std::span<const BYTE> file, uint64_t end, DWORD trackCount)
{
    // Chunks of other kinds are skipped as any reader does; more track
    // chunks than the header counts, or bytes that are no chunk at all, are
    // music or damage this read leaves out.
    auto isTagByte = [](BYTE b) { return b >= 0x20 && b < 0x7F; };
    const std::string name = SongName(m_fileName);
    uint64_t at = end;
    int extra = 0;
    uint64_t firstExtra = 0;
    std::string noChunk;
    while (at < file.size()) {
        const BYTE* head = file.data() + at;
        const uint64_t left = file.size() - at;
        if (left < 8 || !std::all_of(head, head + 4, isTagByte) || ReadBigEndian32(head + 4) > left - 8) {
            noChunk = FormatC("%s may be damaged: the last %llu byte(s) of the file, from byte %llu, are no chunk "
                              "and were not read.",
                              name.c_str(), static_cast<unsigned long long>(left), static_cast<unsigned long long>(at));
            break;
        }
        if (IsChunkTag(head, "MTrk") && extra++ == 0)
            firstExtra = at;
        at += 8 + uint64_t(ReadBigEndian32(head + 4));
    }
    if (extra > 0)
        m_readWarnings.push_back(FormatC("%s may be damaged: its header counts %u track(s), but %d more track "
                                         "chunk(s) follow (from byte %llu); they were not read.",
                                         name.c_str(), trackCount, extra, static_cast<unsigned long long>(firstExtra)));
    if (!noChunk.empty())
        m_readWarnings.push_back(std::move(noChunk));
}

void CFileManager::ReportReadWarnings()
{
    if (m_pDoc)
        for (const std::string& warning : m_readWarnings)
            m_pDoc->ShowMessage(warning, MessageType::IconWarning, 0);
    m_readWarnings.clear();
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
        // Recognised, never read: the user learns what the file is, where a
        // refusal without a word left only that it could not be opened.
        m_pDoc->ShowPrompt(DocString::PromptInvalidFormat,
                           SongName(name) + " is a chunked song file; such files are recognised but not opened.",
                           MessageType::IconError, 0);
        return FALSE;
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
    else
        ReportReadWarnings();
    m_readWarnings.clear();
    return ok;
}

BOOL CFileManager::BuildSong(std::span<const BYTE> file, const SongFileInfo& info, DWORD layout)
{
    using W = SongFileInfo;
    m_readError.clear();
    m_readWarnings.clear();
    m_badMetas = {};
    m_badSysEx = {};
    const uint64_t divisionAt = uint64_t(info.words[W::HeaderOffset]) + 12;
    if (!m_readState)
        m_readState = NewReadState();
    SmfReadState& state = *m_readState;
    state.Reset();
    // Whatever the read's outcome, the song it built is not kept here.
    struct Release {
        SmfReadState& state;
        ~Release() { state.Reset(); }
    } release{state};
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
        m_chunkLabel = std::strcmp(tag, "MTrk") == 0 ? std::string("track 1 of 1") : FormatC("its %s chunk", tag);
        const uint64_t start = uint64_t(offset) + 8;
        if (start > file.size() || length > file.size() - start)
            return FailRead(offset, FormatC("the %s chunk's length of %u bytes runs past the end of the file", tag, length));
        m_chunkEnded = false;
        return ParseTrackData(file, static_cast<size_t>(start), static_cast<size_t>(start + length), state, info);
    };
    // Where the last chunk the read takes ends.
    uint64_t end = 0;
    if (layout == SongFileType::Smf1) {
        size_t offset = info.words[W::FirstTrackOffset];
        for (int n = 0; n < info.GetTrackCount(); ++n) {
            state.setAside = n + 1 < info.GetTrackCount();
            m_chunkLabel = FormatC("track %d of %d", n + 1, info.GetTrackCount());
            if (!ParseTrackChunk(n, file, offset, info, state))
                return FALSE;
            if (!m_chunkEnded)
                NoteMissingEnd(n + 1, info.GetTrackCount(), offset);
        }
        end = offset;
    } else {
        state.setAside = layout == SongFileType::Xf;
        if (!parseChunk(info.words[W::FirstTrackOffset], info.words[W::FirstTrackLength], "MTrk"))
            return FALSE;
        end = uint64_t(info.words[W::FirstTrackOffset]) + 8 + info.words[W::FirstTrackLength];
        if (!m_chunkEnded)
            NoteMissingEnd(1, 1, end);
        if (layout == SongFileType::Xf) {
            if (!parseChunk(info.words[W::XfihOffset], info.words[W::XfihLength], "XFIH"))
                return FALSE;
            state.setAside = false; // the last chunk
            if (!parseChunk(info.words[W::XfkmOffset], info.words[W::XfkmLength], "XFKM"))
                return FALSE;
            end = std::max({end, uint64_t(info.words[W::XfihOffset]) + 8 + info.words[W::XfihLength],
                            uint64_t(info.words[W::XfkmOffset]) + 8 + info.words[W::XfkmLength]});
        }
    }
    NoteMoreDamagedEvents();
    NoteWhatFollows(file, end, info.GetTrackCount());

    // A format 1 song whose channel 1 has nothing loses that track.
    const bool dropChannelOne = layout == SongFileType::Smf1 && state.staged[1].events.empty();
    for (int i = 0; i < SmfReadState::BlockCount; ++i)
        if (state.staged[i].outOfOrder)
            state.OrderAndPair(i);
    state.EndWaitingNotes();
    BlockFiller filler;
    for (int i = 0; i < SmfReadState::BlockCount; ++i) {
        SmfReadState::StagedBlock& staged = state.staged[i];
        CBlock& block = *state.blocks[static_cast<size_t>(i)];
        if (!filler.Fill(staged.events, state.bytes.data(), block))
            return FailRead(NoPlace, "there is not enough memory to hold the song");
        // Notes have no length yet while a file is read: a block ends at its
        // last event (note offs included), or at 960.
        block.SetEnd(std::max(static_cast<LONG>(SongTicksPerQuarter), staged.LastTime()));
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

BOOL CFileManager::ParseEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec)
{
    return ParseOneEvent(in, runningStatus, rec);
}

BOOL CFileManager::PlaceParsedEvent(const SongEventRecord& rec)
{
    assert(m_pParseState && rec.type != EventType::Meta);
    SongEventRecord placed = rec;
    placed.time = m_parseTime;
    if (!m_pParseState->Place(placed))
        return FailRead(NoPlace, "there is not enough memory to hold the song");
    return TRUE;
}

// Inlined into ParseEvents: a call per event would cost as much as the parse.
[[gnu::always_inline]] inline BOOL CFileManager::ParseOneEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec)
{
    // Only the fields an event read from a file has are set: the record is
    // used again for every event of a chunk.
    rec.channel = 0;
    std::memset(rec.data, 0, sizeof rec.data);
    rec.length = 0;
    rec.size = 0;
    rec.block = nullptr;
    const size_t at = in.offset();
    BYTE b = 0;
    if (!in.readU8(b))
        return FailRead(m_chunkBase + at, "an event is missing after its delta time");
    if (b >= 0xF0)
        return ParseOtherEvent(in, at, b, rec);

    BYTE status = b;
    if (b & 0x80)
        runningStatus = b;
    else {
        status = runningStatus;
        in.seek(at); // b is the first data byte
    }
    if (status == 0)
        return FailRead(m_chunkBase + at, FormatC("data byte 0x%02X stands where no running status is in effect", b));
    const int count = (status & 0xE0) == 0xC0 ? 1 : 2; // program change and channel pressure take one
    BYTE d[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
        if (!in.readU8(d[i]))
            return FailRead(m_chunkBase + at, "a MIDI message is cut off by the end of its chunk");
        if (d[i] & 0x80)
            return FailRead(m_chunkBase + at, FormatC("data byte 0x%02X of a MIDI message has its high bit set", d[i]));
    }
    rec.channel = status & 0x0F;
    rec.data[0] = d[0];
    rec.data[1] = d[1];
    rec.type = DWORD(0x20) << ((status >> 4) - 8); // 0x80 -> NoteOff ... 0xE0 -> PitchBend
    // A note on of velocity 0 ends a note; the file's release velocity is not kept.
    if (rec.type == EventType::NoteOff || (rec.type == EventType::Note && d[1] == 0)) {
        rec.type = EventType::NoteOff;
        rec.data[1] = 64;
    }
    return TRUE;
}

// System messages, meta events, and the status bytes that cannot stand.
BOOL CFileManager::ParseOtherEvent(ByteCursor& in, size_t at, BYTE b, SongEventRecord& rec)
{
    auto fail = [&](std::string what) { return FailRead(m_chunkBase + at, std::move(what)); };
    if (b == 0xF0 || b == 0xF7) {
        uint32_t n = 0;
        std::span<const uint8_t> data;
        if (!in.readVarLen(n))
            return fail(VarLenProblem(in, "the length of a system-exclusive message"));
        const size_t bodyAt = in.offset();
        if (!in.readSpan(n, data))
            return fail(FormatC("a system-exclusive message of %u bytes runs past the end of its chunk", n));
        // An F7 packet that escapes carries any bytes, status bytes too.
        if (b == 0xF0)
            CheckSysExBody(data, m_chunkBase + at, m_chunkBase + bodyAt);
        rec.type = b == 0xF0 ? EventType::SysEx : EventType::SysExEscape;
        rec.size = n;
        rec.block = const_cast<BYTE*>(data.data());
        return TRUE;
    }
    if (b == 0xFF) {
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
            // It ends the track as it is; its bytes are not written.
            if (n != 0)
                NoteDamagedEvent(m_badMetas, m_chunkBase + at,
                                 FormatC("%s may be damaged: %s holds %s (at byte %llu); its bytes were left out.",
                                         SongName(m_fileName).c_str(), m_chunkLabel.c_str(),
                                         FixedMetaProblem(*FixedMetaOf(0x2F), n).c_str(),
                                         static_cast<unsigned long long>(m_chunkBase + at)));
            m_chunkEnded = true;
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
        return TRUE;
    }
    return fail(FormatC("status byte 0x%02X cannot stand in a track", b));
}

// Starts on a cache line: where its loop lies otherwise moves with every
// change to unrelated code, and reading small songs ran 5 to 10 % apart
// between builds for that alone.
[[gnu::aligned(64)]] BOOL CFileManager::ParseEvents(std::span<const BYTE> file, size_t start, size_t end, SmfReadState& state,
                               bool formatOne, int chunkIndex)
{
    ByteCursor in(file.subspan(start, end - start));
    m_chunkBase = start;
    m_chunkEnded = false;
    BYTE runningStatus = 0;
    int64_t time = 0;
    TickScaler scaler(state.division);
    SongEventRecord rec;
    // A reader of this very class parses events without a virtual call each,
    // so the parser can be inlined here; a class made from this one has its
    // own ParseEvent called.
    const bool ownParser = typeid(*this) == typeid(CFileManager);
    while (!in.atEnd()) {
        // Nearly every event is a MIDI message whose bytes are all there:
        // those of a run go to their channels' blocks without a record, in
        // a loop that keeps its place in a local pointer. Anything else, or
        // a message to be refused, leaves the loop before its delta time is
        // taken and takes the general way, which names the problem.
        if (ownParser) {
            const BYTE* const base = in.data();
            const BYTE* const stop = base + (end - start);
            const BYTE* p = in.here(); // the delta time of the event after the run
            for (;;) {
                // A delta time of one to four bytes, then three bytes at least.
                const BYTE* q = p;
                uint32_t delta = 0;
                if (!ByteCursor::ReadVarLen(q, stop, delta) || stop - q < 3)
                    break;
                const bool running = q[0] < 0x80;
                const BYTE status = running ? runningStatus : q[0];
                if (status < 0x80 || status >= 0xF0)
                    break;
                const BYTE* d = q + (running ? 0 : 1);
                const bool one = (status & 0xE0) == 0xC0; // program change, channel pressure
                const BYTE d1 = one ? 0 : d[1];
                if ((d[0] | d1) & 0x80)
                    break;
                const int64_t scaled = time + scaler.Scale(delta);
                // The largest 32-bit time is where a written song ends: an
                // event there could be read but never written back.
                if (scaled >= INT32_MAX)
                    return FailRead(start + size_t(p - base), "an event lies beyond the longest song time");
                time = scaled;
                p = d + (one ? 1 : 2);
                runningStatus = status;
                // A note on of velocity 0 ends a note; the file's release velocity is not kept.
                DWORD type = DWORD(0x20) << ((status >> 4) - 8); // 0x80 -> NoteOff ... 0xE0 -> PitchBend
                const bool off = type == EventType::NoteOff || (type == EventType::Note && d1 == 0);
                if (off)
                    type = EventType::NoteOff;
                if (!state.Stage((status & 0x0F) + 1, static_cast<LONG>(time), type, status & 0x0F, d[0],
                                 off ? BYTE(64) : d1))
                    return FailRead(NoPlace, "there is not enough memory to hold the song");
            }
            in.seek(size_t(p - base));
            if (in.atEnd())
                break;
        }

        const size_t at = in.offset();
        uint32_t delta = 0;
        if (!in.readVarLen(delta))
            return FailRead(start + at, VarLenProblem(in, "a delta time"));
        const size_t eventAt = in.offset();
        time += scaler.Scale(delta);
        // The largest 32-bit time is where a written song ends: an event
        // there could be read but never written back.
        if (time >= INT32_MAX)
            return FailRead(start + at, "an event lies beyond the longest song time");
        if (!ownParser) {
            m_pParseState = &state;
            m_parseTime = static_cast<LONG>(time);
        }
        if (!(ownParser ? ParseOneEvent(in, runningStatus, rec) : ParseEvent(in, runningStatus, rec)))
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
        if (!KeepMetaShape(rec, start + eventAt))
            continue;
        if (!state.Place(rec))
            return FailRead(NoPlace, "there is not enough memory to hold the song");
    }
    return TRUE;
}
