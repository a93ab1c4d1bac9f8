// SMF and XF writing of CFileManager. The song is not copied event by event:
// the writer gathers light records that refer to the song's events (and
// their data blocks), plays out the repeat structure, and expands the
// model's composite events while it writes, in the order that inserting
// each expanded event into a time-ordered list would give:
//  - a note's note off, a compound note's note (5 ticks on) and the program
//    change and bank LSB of a bank-and-program event (5 and 10 ticks on) go
//    before every event already at their tick, the later-made first;
//  - parts made at the composite event's own tick take its place.
// A track of one block in time order, in a song without repeat structure
// (nearly every track of a format 1 file), is written straight from its
// events without gathering them first.

#include "song/FileManager.h"

#include "platform/CRuntime.h"
#include "song/MidiPortMap.h"
#include "song/RepeatUnfolder.h"
#include "song/SmfWriteState.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr DWORD MaxVarLen = 0x0FFFFFFF;
constexpr BYTE HeaderFormat0[14] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x03, 0xC0};
constexpr BYTE HeaderFormat1[14] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xC0};
constexpr BYTE EndOfTrack[4] = {0x00, 0xFF, 0x2F, 0x00};
constexpr size_t TrackCountOffset = 10;
constexpr int PortLayoutChunks = 4;
constexpr int CompoundNoteDelay = 5;
constexpr int BankLsbDelay = 5;
constexpr int ProgramDelay = 10;
constexpr int PrefetchDistance = 8;

// The status (channel 0) of each short kind, by its bit; 0 for the model's
// own kinds, which have no bytes in a file.
constexpr BYTE ShortStatus[12] = {0, 0, 0, 0, 0, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0};

// One event to be written: a copy of the song event's record fields with
// its absolute time, referring to the event's data block.
struct WriteItem {
    int64_t time = 0;
    const BYTE* block = nullptr;
    DWORD type = 0;
    DWORD channel = 0;
    LONG length = 0; // notes and compound notes
    DWORD size = 0;
    BYTE data[4] = {};
};

using ItemList = std::vector<WriteItem>;

bool ByTime(const WriteItem& a, const WriteItem& b) { return a.time < b.time; }

bool HasLength(const WriteItem& item)
{
    return item.type == EventType::Note || item.type == EventType::CompoundNote;
}

SongEventRecord RecordView(const WriteItem& item)
{
    SongEventRecord rec;
    rec.time = static_cast<LONG>(std::clamp<int64_t>(item.time, INT32_MIN, INT32_MAX));
    rec.type = item.type;
    rec.channel = item.channel;
    std::memcpy(rec.data, item.data, 4);
    rec.length = item.length;
    rec.size = item.size;
    rec.block = const_cast<BYTE*>(item.block);
    return rec;
}

bool StartsWith(const WriteItem& item, BYTE metaType, const char* text)
{
    const size_t n = std::strlen(text);
    return item.type == EventType::Meta && item.size >= 1 + n && item.block[0] == metaType &&
           std::memcmp(item.block + 1, text, n) == 0;
}

bool IsMetaKind(const WriteItem& item, BYTE metaType)
{
    return item.type == EventType::Meta && item.size >= 1 && item.block[0] == metaType;
}

bool IsWritten(const TrackRecord& rec) { return rec.kind == TrackKind::Midi && !rec.mute; }

// How the events of one track become items: the track's channel, when it
// has one, and its transposition.
class ItemMaker {
public:
    explicit ItemMaker(const TrackRecord& rec)
        : m_channel(DWORD(rec.channel)), m_ownChannel(DWORD(rec.channel) < 16),
          m_transpose(rec.melodic && rec.transpose != 0), m_semitones(rec.transpose),
          m_eventChannelMask(m_ownChannel ? 0 : 0x0F), m_trackChannel(m_ownChannel ? BYTE(m_channel & 0x0F) : 0)
    {
    }

    void Make(int64_t blockStart, const SongEventRecord& e, WriteItem& item) const
    {
        item.time = blockStart + e.time;
        item.type = e.type;
        item.channel = m_ownChannel ? m_channel : e.channel;
        std::memcpy(item.data, e.data, 4);
        item.length = e.length;
        item.block = e.block;
        item.size = e.size;
        if (e.type == EventType::CompoundNote) {
            // The note part travels in the record fields, so that it can
            // be transposed and cut without touching the song.
            item.length = GetEventLength(e);
            if (e.size > 8)
                std::memcpy(item.data, e.block + 1, 3);
        }
        if (HasLength(item))
            item.data[0] = Key(item.data[0]);
    }

    // The channel (0-15) an event is written on.
    BYTE ChannelOf(const SongEventRecord& e) const { return BYTE((e.channel & m_eventChannelMask) | m_trackChannel); }
    // The data bytes of a note as written, the first in the low byte: the
    // key (transposed), the velocity, the note off velocity.
    uint32_t NoteData(const SongEventRecord& e) const
    {
        uint32_t data;
        std::memcpy(&data, e.data, 4);
        if constexpr (std::endian::native != std::endian::little)
            data = __builtin_bswap32(data);
        if (m_transpose)
            data = (data & ~uint32_t(0xFF)) | Key(BYTE(data));
        return data & 0xFFFFFF;
    }
    // The key a note of key is written with.
    BYTE Key(BYTE key) const
    {
        return m_transpose ? BYTE(std::clamp<LONG>(LONG(key) + m_semitones, 0, 127)) : key;
    }

private:
    DWORD m_channel;
    bool m_ownChannel;
    bool m_transpose;
    LONG m_semitones;
    // The channel written is (the event's & mask) | the track's.
    DWORD m_eventChannelMask;
    BYTE m_trackChannel;
};

// Calls f with each event record of the block in list order.
template <class F>
void ForEachEvent(const CBlock& block, F&& f)
{
    const OwnedPtrList<CSongEvent>& events = block.GetEventList();
    // The events lie apart in memory: fetching a few ahead hides the wait.
    // A song read from a file has its list nodes and its events each in
    // address order, about a cache line and a half per event. In a song
    // larger than the caches the writing still waits on each event's first
    // load; fetching further ahead, or the nodes first and their events
    // after, measured no faster.
    POSITION ahead = events.GetHeadPosition();
    for (int i = 0; i < PrefetchDistance && ahead; ++i)
        ahead = OwnedPtrList<CSongEvent>::Next(ahead);
    for (POSITION pos = events.GetHeadPosition(); pos;) {
        if (ahead) {
            __builtin_prefetch(events.GetAt(ahead));
            ahead = OwnedPtrList<CSongEvent>::Next(ahead);
        }
        if (!f(events.GetNext(pos)->Record()))
            return;
    }
}

} // namespace

// One write of the document's song into a byte buffer.
class SmfWriteJob {
public:
    SmfWriteJob(CFileManager& manager, std::vector<BYTE>& out)
        : m_manager(manager), m_doc(*manager.m_pDoc), m_out(out), m_unfolder(manager.m_pDoc),
          m_deferred(manager.WriteState().pending)
    {
        // What out holds is written over: its bytes are room already made.
        m_at = m_out.data();
        m_end = m_out.data() + m_out.size();
        const DWORD offset = manager.m_smpteOffset;
        const BYTE smpte[6] = {0x54, BYTE(offset >> 24), BYTE(offset >> 16), BYTE(offset >> 8), BYTE(offset),
                               BYTE(manager.m_smpteFraction)};
        std::memcpy(m_smpte, smpte, sizeof m_smpte);
    }

    BOOL Write(LONG type);
    const std::string& Problem() const { return m_problem; }

private:
    BOOL WriteLayout(LONG type, size_t eventCount);

    // Collection
    void CollectSong(ItemList& items);
    void CollectTrack(const CTrack& track, ItemList& items);
    UINT CollectPort(int portIndex, ItemList& items);
    bool WritesSmpte(const TrackRecord& rec) const
    {
        return rec.number == 0 && (m_manager.m_smpteOffset || m_manager.m_smpteFraction);
    }
    WriteItem SmpteItem() const;
    // Whether CollectTrack would collect anything, without collecting.
    bool CollectsAny(const CTrack& track) const;
    void MergeRuns(ItemList& items);
    BOOL Unfold(ItemList& items);
    bool IsPlainTime() const
    {
        return m_segments.size() == 1 && m_segments[0].from == 0 && m_segments[0].shift == 0;
    }

    // Chunks
    size_t BeginChunk(const char* tag);
    BOOL EndChunk(size_t lengthAt);
    BOOL WriteChunk(const ItemList& items, const char* tag);
    BOOL BeginTrackChunk(const TrackRecord& rec, size_t& lengthAt);
    BOOL WriteTrackChunk(const TrackRecord& rec, const ItemList& items);
    BOOL WriteTrackChunk(const CTrack& track, ItemList& items);
    bool WriteTrackInPlace(const CTrack& track);
    bool WriteMergedInPlace(const std::vector<const CTrack*>& tracks);
    BOOL WriteInPlaceOrCollected(const std::vector<const CTrack*>& tracks, ItemList& items);
    // The note offs waiting while nothing else waits, when they are due at
    // one time (a single line of notes, a chord): a local of the loop over
    // the song's events, so that its state stays in registers rather than
    // in memory that every byte written could change, as far as the
    // compiler knows. While it holds any, the queue is empty.
    struct NearOffs {
        static constexpr uint32_t Room = 8;
        // The messages and ranks, in the order made. Apart from time and
        // count: the address of the parts is passed on, theirs never is.
        struct Parts {
            uint32_t message[Room];
            uint64_t rank[Room];
        };
        explicit NearOffs(Parts& parts) : parts(&parts) {}
        Parts* parts;
        int64_t time = INT64_MAX; // INT64_MAX when it holds none
        uint32_t count = 0;
    };
    // Moves the near note offs into the queue, as they would have been
    // added to it, while the event at now is written.
    void SpillNear(NearOffs& near, int64_t now)
    {
        SpillNearParts(*near.parts, near.count, near.time, now);
        near.count = 0;
        near.time = INT64_MAX;
    }
    [[gnu::noinline]] void SpillNearParts(const NearOffs::Parts& parts, uint32_t count, int64_t time, int64_t now)
    {
        for (uint32_t i = 0; i < count; ++i)
            m_deferred.AddStacked(now, time, parts.rank[i], parts.message[i]);
    }
    // Writes the near note offs, the later-made first at their tick: after
    // the first, each with a delta of 0.
    bool FlushNear(NearOffs& near)
    {
        if (near.count) {
            const uint32_t* message = near.parts->message + near.count - 1;
            if (!EmitNoteMessage(near.time, *message))
                return false;
            BYTE* at = m_at;
            while (message != near.parts->message)
                at = PutNoteMessageNow(at, *--message);
            m_at = at;
        }
        near.count = 0;
        near.time = INT64_MAX;
        return true;
    }
    bool WriteEvent(const SongEventRecord& e, int64_t time, const ItemMaker& maker, int64_t start, LONG to,
                    uint64_t index, WriteItem& item, NearOffs& near);
    BOOL WriteEvents(const ItemList& items);

    // Expansion while writing
    void StartEvents();
    // What is due up to upTo, before an event of that time. Note offs, the
    // usual case, are written inline.
    [[gnu::always_inline]] BOOL FlushDeferred(int64_t upTo)
    {
        // With nothing waiting NextTime is INT64_MAX and FlushDue answers.
        while (m_deferred.NextTime() <= upTo) {
            if (!m_deferred.StackedFirst())
                return FlushDue(upTo);
            // The note offs of one tick: after the first, each goes out
            // with a delta of 0, written through a local pointer.
            BYTE* at = m_at;
            auto emit = [this, &at, first = true](int64_t time, uint32_t message) mutable {
                if (!first) {
                    at = PutNoteMessageNow(at, message);
                    return true;
                }
                first = false;
                m_at = at;
                const BOOL ok = EmitNoteMessage(time, message);
                at = m_at;
                return ok != FALSE;
            };
            const bool ok = m_deferred.TakeStackedTick(emit);
            m_at = at;
            if (!ok)
                return FALSE;
        }
        return TRUE;
    }
    // Everything waiting up to upTo, in writing order.
    BOOL FlushDue(int64_t upTo);
    // What is due before the item, then the item; index is its place in
    // the chunk's list.
    BOOL WriteInTurn(const WriteItem& item, uint64_t index)
    {
        if (!FlushDeferred(item.time))
            return FALSE;
        const BYTE channel = BYTE(item.channel & 0x0F);
        if (item.type == EventType::Note)
            return EmitNote(item.time, Message(BYTE(0x90 | channel), item.data[0], item.data[1], item.data[2]),
                            item.length);
        if (const uint32_t message = ChannelMessage(item.type, channel, item.data[0], item.data[1]))
            return EmitMessage(item.time, message);
        return ExpandItem(item, index);
    }
    BOOL ExpandItem(const WriteItem& item, uint64_t index);
    // The note on now; its note off at its end, or right after the note on
    // when the note has no length, so that no note is left sounding. note: a
    // Message of the note on with the note off velocity as its third data
    // byte.
    BOOL EmitNote(int64_t time, uint32_t note, LONG length)
    {
        if (!EmitNoteMessage(time, note))
            return FALSE;
        if (length <= 0)
            return EmitNoteMessage(time, NoteOff(note));
        m_deferred.AddStacked(time, time + length, NoteOffRank(), NoteOff(note));
        return TRUE;
    }
    // The note off of a note's Message: status 0x8n, the key, the note off
    // velocity.
    static uint32_t NoteOff(uint32_t note)
    {
        return ((note ^ 0x10) & 0xFFFF) | ((note >> 8) & 0xFF0000);
    }
    // At one tick the later-made note off goes first.
    uint64_t NoteOffRank() { return m_noteOffRank++; }
    // The class of note offs among the writer's parts, in the rank's top
    // byte; the number of the note below it.
    static constexpr uint64_t FirstNoteOffRank = uint64_t(3) << 56;

    // Bytes
    BOOL Emit(const WriteItem& item);
    // A channel message as one word: the status (channel included) in the
    // low byte, then the data bytes.
    static uint32_t Message(BYTE status, BYTE data0, BYTE data1, BYTE data2 = 0)
    {
        return status | uint32_t(data0) << 8 | uint32_t(data1) << 16 | uint32_t(data2) << 24;
    }
    // The Message of an event of a short kind other than a note that is a
    // channel message of its own; 0 for the others.
    static uint32_t ChannelMessage(DWORD type, BYTE channel, BYTE data0, BYTE data1)
    {
        if (!IsShortEventType(type) || type == EventType::Note)
            return 0;
        const BYTE status = ShortStatus[std::countr_zero(type)];
        return status ? Message(BYTE(status | channel), data0, data1) : 0;
    }
    BOOL EmitMessage(int64_t time, BYTE status, BYTE data0, BYTE data1)
    {
        return EmitMessage(time, Message(status, data0, data1));
    }
    BOOL EmitMessage(int64_t time, uint32_t message)
    {
        return EmitMessageOfSize(time, message, (message & 0xE0) == 0xC0 ? 2 : 3); // program change, channel pressure
    }
    // A note on or note off: three bytes, known without a look at the status.
    BOOL EmitNoteMessage(int64_t time, uint32_t message) { return EmitMessageOfSize(time, message, 3); }
    // A note on or note off at the time of the last event written, at at
    // (the place written to; m_at is not): its delta of 0 and the message in
    // one store of four bytes. The place after it.
    BYTE* PutNoteMessageNow(BYTE* at, uint32_t message)
    {
        if (size_t(m_end - at) < 4) [[unlikely]]
            at = GrowFrom(at, 4);
        const uint32_t bytes = LittleEndian((message & 0x7F7FFF) << 8);
        std::memcpy(at, &bytes, 4);
        return at + 4;
    }
    [[gnu::always_inline]] BOOL EmitMessageOfSize(int64_t time, uint32_t message, size_t size)
    {
        // A negative delta wraps to above the limit.
        const uint64_t delta = uint64_t(time - m_lastTime);
        if (delta > MaxVarLen)
            return FailDelta(time - m_lastTime);
        m_lastTime = time;
        Room(8);
        // Data bytes keep to 7 bits so that none is read as a status. The
        // message goes out in one store of four bytes, within the room;
        // what follows overwrites the last after a one-byte message.
        message &= 0x7F7FFF;
        // Through a local pointer: a byte stored through a member could be
        // the member itself as far as the compiler knows.
        BYTE* at = m_at;
        if (delta < 0x80) {
            const uint32_t bytes = LittleEndian(uint32_t(delta) | message << 8);
            std::memcpy(at, &bytes, 4);
            m_at = at + 1 + size;
        } else {
            if (delta < 0x4000) {
                at[0] = BYTE(delta >> 7 | 0x80);
                at[1] = BYTE(delta & 0x7F);
                at += 2;
            } else {
                at = PutLongVarLen(at, static_cast<DWORD>(delta));
            }
            const uint32_t bytes = LittleEndian(message);
            std::memcpy(at, &bytes, 4);
            m_at = at + size;
        }
        return TRUE;
    }
    static uint32_t LittleEndian(uint32_t v)
    {
        return std::endian::native == std::endian::little ? v : __builtin_bswap32(v);
    }
    BOOL FailDelta(int64_t delta);
    // The output grows ahead of the writing and is cut to size at the end;
    // Put writes into room made before.
    void Room(size_t n)
    {
        if (size_t(m_end - m_at) < n)
            Grow(n);
    }
    void Grow(size_t n);
    // Room for n bytes from at, the place written to: the place in the
    // room made.
    [[gnu::noinline]] BYTE* GrowFrom(BYTE* at, size_t n)
    {
        m_at = at;
        Grow(n);
        return m_at;
    }
    size_t Written() const { return size_t(m_at - m_out.data()); }
    void Put(BYTE b) { *m_at++ = b; }
    void PutBytes(const BYTE* p, size_t n)
    {
        Room(n);
        if (n)
            std::memcpy(m_at, p, n);
        m_at += n;
    }
    void PutVarLen(DWORD v)
    {
        Room(4);
        m_at = PutVarLenInRoom(m_at, v);
    }
    static BYTE* PutVarLenInRoom(BYTE* at, DWORD v)
    {
        if (v < 0x80) {
            *at = BYTE(v);
            return at + 1;
        }
        return PutLongVarLen(at, v);
    }
    static BYTE* PutLongVarLen(BYTE* at, DWORD v);
    BOOL Fail(std::string what)
    {
        if (m_problem.empty())
            m_problem = std::move(what);
        return FALSE;
    }

    CFileManager& m_manager;
    CVolantrixDoc& m_doc;
    std::vector<BYTE>& m_out;
    CRepeatUnfolder m_unfolder;
    std::vector<UnfoldSegment> m_segments;
    BYTE m_smpte[6];
    std::vector<size_t> m_runs; // start index of each time-ordered run in a collection
    BYTE* m_at = nullptr;
    BYTE* m_end = nullptr;
    smfwrite::PendingParts& m_deferred; // the manager's, kept from one write to the next
    uint64_t m_noteOffRank = FirstNoteOffRank; // the next note off's
    int64_t m_lastTime = 0;
    std::string m_problem;
};

// --- Collection ----------------------------------------------------------------

// Copies the events of one track with absolute times, the track's channel
// and transposition. Each block is one run in time order; MergeRuns puts the
// runs together so that events of one tick keep collection order.
void SmfWriteJob::CollectTrack(const CTrack& track, ItemList& items)
{
    const TrackRecord& rec = track.GetInfo();
    if (!IsWritten(rec))
        return;
    const ItemMaker maker(rec);
    for (const CBlock* block : track.GetBlockList()) {
        m_runs.push_back(items.size());
        const int64_t start = block->GetStart();
        ForEachEvent(*block, [&](const SongEventRecord& e) {
            maker.Make(start, e, items.emplace_back());
            return true;
        });
    }
    // The SMPTE offset read from the source goes back at tick 0 of the
    // master track, after its own events of that tick.
    if (WritesSmpte(rec)) {
        m_runs.push_back(items.size());
        items.push_back(SmpteItem());
    }
}

WriteItem SmfWriteJob::SmpteItem() const
{
    WriteItem smpte;
    smpte.type = EventType::Meta;
    smpte.block = m_smpte;
    smpte.size = sizeof m_smpte;
    return smpte;
}

bool SmfWriteJob::CollectsAny(const CTrack& track) const
{
    const TrackRecord& rec = track.GetInfo();
    if (!IsWritten(rec))
        return false;
    if (WritesSmpte(rec))
        return true;
    for (const CBlock* block : track.GetBlockList())
        if (block->GetEventList().GetCount() > 0)
            return true;
    return false;
}

void SmfWriteJob::CollectSong(ItemList& items)
{
    for (const CTrack* track : m_doc.GetTrackList())
        CollectTrack(*track, items);
}

UINT SmfWriteJob::CollectPort(int portIndex, ItemList& items)
{
    const CMidiPortMap* ports = m_doc.GetOutputPortMap();
    const UINT port = ports ? ports->GetUsablePortNumber(portIndex, PortKind::Device) : 0;
    bool first = true;
    for (const CTrack* track : m_doc.GetTrackList()) {
        if (first) {
            if (portIndex == 0)
                CollectTrack(*track, items);
            first = false;
        } else if (port != 0 && DWORD(track->GetInfo().port) == port) {
            CollectTrack(*track, items);
        }
    }
    return port;
}

// A stable merge of the collected runs by time.
void SmfWriteJob::MergeRuns(ItemList& items)
{
    std::vector<size_t> runs;
    runs.swap(m_runs);
    runs.push_back(items.size());
    for (size_t r = 0; r + 1 < runs.size(); ++r) {
        const auto first = items.begin() + static_cast<ptrdiff_t>(runs[r]);
        const auto last = items.begin() + static_cast<ptrdiff_t>(runs[r + 1]);
        if (!std::is_sorted(first, last, ByTime))
            std::stable_sort(first, last, ByTime);
    }
    if (runs.size() <= 2 || std::is_sorted(items.begin(), items.end(), ByTime))
        return;
    struct Head {
        int64_t time;
        size_t run;
        size_t at;
    };
    auto later = [](const Head& a, const Head& b) { return a.time != b.time ? a.time > b.time : a.run > b.run; };
    std::vector<Head> heap;
    for (size_t r = 0; r + 1 < runs.size(); ++r)
        if (runs[r] < runs[r + 1])
            heap.push_back({items[runs[r]].time, r, runs[r]});
    std::make_heap(heap.begin(), heap.end(), later);
    ItemList merged;
    merged.reserve(items.size());
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Head& h = heap.back();
        merged.push_back(items[h.at]);
        if (++h.at < runs[h.run + 1]) {
            h.time = items[h.at].time;
            std::push_heap(heap.begin(), heap.end(), later);
        } else {
            heap.pop_back();
        }
    }
    items.swap(merged);
}

// Plays out the repeat structure: each segment's events are copied with
// their new times; notes that sound past a jump end at it.
BOOL SmfWriteJob::Unfold(ItemList& items)
{
    MergeRuns(items);
    if (IsPlainTime()) {
        // No repeat structure: the copy would be the list itself, without
        // what lies before tick 0 or at the end of time.
        const LONG to = m_segments[0].to;
        std::erase_if(items, [to](const WriteItem& item) { return item.time < 0 || item.time >= to; });
        for (WriteItem& item : items)
            if (HasLength(item) && item.time + item.length > to)
                item.length = CRepeatUnfolder::CutLength(static_cast<LONG>(item.time), item.length, to);
        return TRUE;
    }
    ItemList played;
    played.reserve(items.size());
    for (const UnfoldSegment& s : m_segments) {
        auto it = std::lower_bound(items.begin(), items.end(), s.from,
                                   [](const WriteItem& item, LONG t) { return item.time < t; });
        for (; it != items.end() && it->time < s.to; ++it) {
            WriteItem& copy = played.emplace_back(*it);
            copy.time = it->time + s.shift;
            if (HasLength(*it))
                copy.length = CRepeatUnfolder::CutLength(static_cast<LONG>(it->time), it->length, s.to);
        }
    }
    // Unusual structures can jump backwards within what was already played;
    // the written file keeps time order all the same.
    if (!std::is_sorted(played.begin(), played.end(), ByTime))
        std::stable_sort(played.begin(), played.end(), ByTime);
    items.swap(played);
    return TRUE;
}

// --- Expansion -------------------------------------------------------------------

BOOL SmfWriteJob::FlushDue(int64_t upTo)
{
    while (!m_deferred.Empty() && m_deferred.NextTime() <= upTo) {
        int64_t time = 0;
        LONG length = 0;
        uint32_t message = 0;
        m_deferred.Take(time, length, message);
        if (!((message & 0xF0) == 0x90 ? EmitNote(time, message, length) : EmitMessage(time, message)))
            return FALSE;
    }
    return TRUE;
}

void SmfWriteJob::StartEvents()
{
    m_lastTime = 0;
    m_deferred.Clear();
    m_noteOffRank = FirstNoteOffRank;
}

BOOL SmfWriteJob::ExpandItem(const WriteItem& item, uint64_t index)
{
    const BYTE channel = BYTE(item.channel & 0x0F);
    auto control = [&](int64_t time, BYTE controller, BYTE value) {
        return EmitMessage(time, BYTE(0xB0 | channel), controller, value);
    };
    switch (item.type) {
    case EventType::Note:
        return EmitNote(item.time, Message(BYTE(0x90 | channel), item.data[0], item.data[1], item.data[2]), item.length);
    case EventType::CompoundNote: {
        if (item.size <= 8 || item.block[0] != 0)
            return TRUE; // not a compound note after all: nothing writable
        m_deferred.Add(item.time + CompoundNoteDelay, (uint64_t(2) << 56) | index, item.length,
                       Message(BYTE(0x90 | channel), item.data[0], item.data[1], item.data[2]));
        WriteItem sysEx = item;
        sysEx.type = EventType::SysEx;
        sysEx.block = item.block + 8;
        sysEx.size = item.size - 8;
        return Emit(sysEx);
    }
    case EventType::BankProgram:
        m_deferred.Add(item.time + BankLsbDelay, (uint64_t(4) << 56) | (2 * index), 0,
                       Message(BYTE(0xB0 | channel), 32, item.data[1]));
        m_deferred.Add(item.time + ProgramDelay, (uint64_t(4) << 56) | (2 * index + 1), 0,
                       Message(BYTE(0xC0 | channel), item.data[2], 0));
        return control(item.time, 0, item.data[0]);
    case EventType::Rpn:
    case EventType::Nrpn: {
        const bool rpn = item.type == EventType::Rpn;
        return control(item.time, rpn ? 101 : 99, item.data[0]) && control(item.time, rpn ? 100 : 98, item.data[1]) &&
               control(item.time, 6, item.data[2]) && control(item.time, 38, item.data[3]);
    }
    default:
        return Emit(item);
    }
}

BOOL SmfWriteJob::WriteEvents(const ItemList& items)
{
    StartEvents();
    for (size_t i = 0; i < items.size(); ++i)
        if (!WriteInTurn(items[i], i))
            return FALSE;
    return FlushDue(INT64_MAX);
}

// --- Bytes -------------------------------------------------------------------------

void SmfWriteJob::Grow(size_t n)
{
    const size_t used = Written();
    // While the bytes move, the old room and the new are both taken: the
    // new is not much larger.
    m_out.resize(std::max(m_out.size() + m_out.size() / 2, used + n + 4096));
    m_at = m_out.data() + used;
    m_end = m_out.data() + m_out.size();
}

BYTE* SmfWriteJob::PutLongVarLen(BYTE* at, DWORD v)
{
    BYTE groups[4];
    int n = 0;
    do {
        groups[n++] = BYTE(v & 0x7F);
        v >>= 7;
    } while (v && n < 4);
    while (n > 1)
        *at++ = BYTE(groups[--n] | 0x80);
    *at++ = groups[0];
    return at;
}

BOOL SmfWriteJob::FailDelta(int64_t delta)
{
    return Fail(FormatC("two events lie %lld ticks apart, more than a MIDI file can hold",
                        static_cast<long long>(delta)));
}

BOOL SmfWriteJob::Emit(const WriteItem& item)
{
    if (IsShortEventType(item.type)) {
        const BYTE status = ShortStatus[std::countr_zero(item.type)];
        return status == 0 || EmitMessage(item.time, BYTE(status | (item.channel & 0x0F)), item.data[0], item.data[1]);
    }
    BYTE status = 0;
    switch (item.type) {
    case EventType::SysEx:
        if (m_doc.IsDroppedPartParameter(RecordView(item)))
            return TRUE;
        status = 0xF0;
        break;
    case EventType::SysExEscape: status = 0xF7; break;
    case EventType::Meta:
        if (item.size < 1 || IsOwnSeqSpecific(RecordView(item)))
            return TRUE;
        status = 0xFF;
        break;
    default:
        return TRUE; // the model's own kinds have no bytes in a file
    }
    const int64_t delta = item.time - m_lastTime;
    if (delta < 0 || delta > MaxVarLen)
        return FailDelta(delta);
    if (item.size > MaxVarLen)
        return Fail("an event's data is longer than a MIDI file can hold");
    m_lastTime = item.time;
    Room(8);
    PutVarLen(static_cast<DWORD>(delta));
    if (status == 0xFF) {
        Put(0xFF);
        Put(item.block[0]);
        PutVarLen(item.size - 1);
        PutBytes(item.block + 1, item.size - 1);
    } else {
        Put(status);
        PutVarLen(item.size);
        PutBytes(item.block, item.size);
    }
    return TRUE;
}

size_t SmfWriteJob::BeginChunk(const char* tag)
{
    PutBytes(reinterpret_cast<const BYTE*>(tag), 4);
    const size_t lengthAt = Written();
    const BYTE zero[4] = {0, 0, 0, 0};
    PutBytes(zero, 4);
    return lengthAt;
}

BOOL SmfWriteJob::EndChunk(size_t lengthAt)
{
    PutBytes(EndOfTrack, sizeof EndOfTrack);
    const uint64_t length = Written() - (lengthAt + 4);
    if (length > 0xFFFFFFFFu)
        return Fail("a track is longer than a MIDI file can hold");
    for (int i = 0; i < 4; ++i)
        m_out[lengthAt + i] = BYTE(length >> (24 - 8 * i));
    return TRUE;
}

BOOL SmfWriteJob::WriteChunk(const ItemList& items, const char* tag)
{
    const size_t lengthAt = BeginChunk(tag);
    return WriteEvents(items) && EndChunk(lengthAt);
}

// The chunk head and, but for the master track, the port and name events.
BOOL SmfWriteJob::BeginTrackChunk(const TrackRecord& rec, size_t& lengthAt)
{
    lengthAt = BeginChunk("MTrk");
    if (rec.number != 0) {
        const CMidiPortMap* ports = m_doc.GetOutputPortMap();
        int index = 0;
        const bool usable = ports && ports->GetUsablePortIndex(DWORD(rec.port), PortKind::Device, index) && index < 0xFF;
        const BYTE portMeta[8] = {0x00, 0xFF, 0x7F, 0x04, 0x43, 0x00, 0x01, usable ? BYTE(index) : BYTE(0xFF)};
        PutBytes(portMeta, sizeof portMeta);
        if (!rec.name.empty()) {
            if (rec.name.size() > MaxVarLen)
                return Fail("a track name is longer than a MIDI file can hold");
            const BYTE nameHead[3] = {0x00, 0xFF, 0x03};
            PutBytes(nameHead, sizeof nameHead);
            PutVarLen(static_cast<DWORD>(rec.name.size()));
            PutBytes(reinterpret_cast<const BYTE*>(rec.name.data()), rec.name.size());
        }
    }
    return TRUE;
}

BOOL SmfWriteJob::WriteTrackChunk(const TrackRecord& rec, const ItemList& items)
{
    size_t lengthAt = 0;
    return BeginTrackChunk(rec, lengthAt) && WriteEvents(items) && EndChunk(lengthAt);
}

// One track's chunk of a format 1 file; items is scratch space.
BOOL SmfWriteJob::WriteTrackChunk(const CTrack& track, ItemList& items)
{
    size_t lengthAt = 0;
    if (!BeginTrackChunk(track.GetInfo(), lengthAt))
        return FALSE;
    const std::vector<const CTrack*> tracks = {&track};
    return WriteInPlaceOrCollected(tracks, items) && EndChunk(lengthAt);
}

// The events of the tracks merged into one chunk, straight from the song
// where it can be, else the general way; items is scratch space.
BOOL SmfWriteJob::WriteInPlaceOrCollected(const std::vector<const CTrack*>& tracks, ItemList& items)
{
    const size_t eventsAt = Written();
    // A written track of one block, nearly every track, needs no merging.
    const bool single =
        tracks.size() == 1 && IsWritten(tracks[0]->GetInfo()) && tracks[0]->GetBlockList().GetCount() == 1;
    if (single ? WriteTrackInPlace(*tracks[0]) : WriteMergedInPlace(tracks))
        return TRUE;
    // Written again the general way from the start of its events, which
    // also names any problem.
    m_at = m_out.data() + eventsAt;
    m_problem.clear();
    items.clear();
    size_t count = 1;
    for (const CTrack* track : tracks)
        for (const CBlock* block : track->GetBlockList())
            count += static_cast<size_t>(block->GetEventList().GetCount());
    items.reserve(count);
    for (const CTrack* track : tracks)
        CollectTrack(*track, items);
    return Unfold(items) && WriteEvents(items);
}

// An event of the song at time (within the end of time) of a block that
// starts at start, the index-th of its chunk in time order; item is
// scratch space. Notes and channel messages, nearly all there is, are
// written straight from the record; the other kinds go through an item.
[[gnu::always_inline]] inline bool SmfWriteJob::WriteEvent(const SongEventRecord& e, int64_t time, const ItemMaker& maker, int64_t start,
                                    LONG to, uint64_t index, WriteItem& item, NearOffs& near)
{
    // While near note offs wait, nothing else does.
    if (near.time <= time) {
        if (!FlushNear(near))
            return false;
    } else if (!FlushDeferred(time)) {
        return false;
    }
    const DWORD type = e.type;
    if (type == EventType::Note) {
        // Cut only where CutLength would change the length: a call for
        // each note shows in the writing time.
        LONG length = e.length;
        if (time + length > to)
            length = CRepeatUnfolder::CutLength(static_cast<LONG>(time), length, to);
        const uint32_t note = (0x90 | maker.ChannelOf(e)) | maker.NoteData(e) << 8;
        if (length <= 0)
            return EmitNote(time, note, length);
        if (!EmitNoteMessage(time, note))
            return false;
        const int64_t offTime = time + length;
        const uint64_t rank = NoteOffRank();
        // Nothing waits when the next time is INT64_MAX: one load, where
        // Empty takes three.
        if (near.count ? offTime == near.time && near.count < NearOffs::Room
                       : m_deferred.NextTime() == INT64_MAX) {
            near.time = offTime;
            near.parts->message[near.count] = NoteOff(note);
            near.parts->rank[near.count++] = rank;
        } else {
            if (near.count)
                SpillNear(near, time);
            m_deferred.AddStacked(time, offTime, rank, NoteOff(note));
        }
        return true;
    }
    if (const uint32_t message = ChannelMessage(type, maker.ChannelOf(e), e.data[0], e.data[1]))
        return EmitMessage(time, message);
    // What the event expands to may wait in the queue as well.
    if (near.count)
        SpillNear(near, time);
    maker.Make(start, e, item);
    if (HasLength(item) && item.time + item.length > to)
        item.length = CRepeatUnfolder::CutLength(static_cast<LONG>(item.time), item.length, to);
    return ExpandItem(item, index);
}

// Nearly every track is one block of events in time order in a song without
// repeat structure: its events are then written straight from the song, as
// the general way would write them, without a list. false, with the bytes
// written so far to be dropped, when the track is not of that kind, its
// events are out of order or cannot be written.
bool SmfWriteJob::WriteTrackInPlace(const CTrack& track)
{
    if (!IsPlainTime() || track.GetBlockList().GetCount() != 1)
        return false;
    const TrackRecord& rec = track.GetInfo();
    const ItemMaker maker(rec);
    const CBlock& block = *track.GetFirstBlock();
    const int64_t start = block.GetStart();
    const LONG to = m_segments[0].to;
    // The SMPTE offset goes after the events of tick 0 (see CollectTrack):
    // before the first event after smpteAfter. It adds nothing to wait, so
    // near note offs (all due later) stay where they are.
    bool smpteDue = WritesSmpte(rec) && 0 < to;
    int64_t smpteAfter = smpteDue ? 0 : INT64_MAX;
    // Times from 0 to before the end of time; one comparison, a time
    // before 0 wraps to beyond.
    const uint64_t span = uint64_t(std::max<LONG>(to, 0));
    StartEvents();
    WriteItem item;
    NearOffs::Parts nearParts;
    NearOffs near(nearParts);
    int64_t previous = INT64_MIN;
    uint64_t index = 0;
    bool ok = true;
    ForEachEvent(block, [&](const SongEventRecord& e) {
        const int64_t time = start + e.time;
        if (uint64_t(time) >= span)
            return true;
        if (time < previous)
            return ok = false;
        previous = time;
        if (time > smpteAfter) {
            smpteDue = false;
            smpteAfter = INT64_MAX;
            if (!WriteInTurn(SmpteItem(), index++))
                return ok = false;
        }
        return ok = WriteEvent(e, time, maker, start, to, index++, item, near);
    });
    if (ok && smpteDue)
        ok = WriteInTurn(SmpteItem(), index++);
    return ok && FlushNear(near) && FlushDue(INT64_MAX);
}

// The tracks' events (and the SMPTE offset where a track carries it) in the
// order the general way would write them in one chunk: the collected runs
// (each block, the SMPTE offset) merged by time, the earlier run first at
// one time, without what lies before tick 0 or at the end of time. Written
// straight from the song in a song without repeat structure; false, with
// the bytes written so far to be dropped, when the song is not of that kind,
// the events of a block within the end of time are out of order or cannot
// be written.
bool SmfWriteJob::WriteMergedInPlace(const std::vector<const CTrack*>& tracks)
{
    if (!IsPlainTime())
        return false;
    const LONG to = m_segments[0].to;
    struct Run {
        const CBlock* block; // null for the SMPTE offset
        POSITION next; // the event after the head
        int64_t start;
        size_t maker;
        const SongEventRecord* head;
        int64_t time; // the head's; INT64_MAX when the run is done
    };
    std::vector<ItemMaker> makers;
    std::vector<Run> runs;
    makers.reserve(tracks.size());
    for (const CTrack* track : tracks) {
        const TrackRecord& rec = track->GetInfo();
        if (!IsWritten(rec))
            continue;
        makers.emplace_back(rec);
        for (const CBlock* block : track->GetBlockList())
            runs.push_back({block, block->GetEventList().GetHeadPosition(), block->GetStart(), makers.size() - 1,
                            nullptr, INT64_MIN});
        if (WritesSmpte(rec))
            runs.push_back({nullptr, nullptr, 0, 0, nullptr, 0 < to ? 0 : INT64_MAX});
    }
    // Moves a run on to its next event within the end of time; false when
    // that event lies before the head.
    auto advance = [to](Run& run) {
        if (!run.block) {
            run.time = INT64_MAX;
            return true;
        }
        while (run.next) {
            const SongEventRecord& e = run.block->GetEventList().GetNext(run.next)->Record();
            const int64_t time = run.start + e.time;
            if (time < 0 || time >= to)
                continue;
            if (time < run.time)
                return false;
            run.head = &e;
            run.time = time;
            return true;
        }
        run.time = INT64_MAX;
        return true;
    };
    for (Run& run : runs)
        if (run.block && !advance(run))
            return false;
    StartEvents();
    WriteItem item;
    NearOffs::Parts nearParts;
    NearOffs near(nearParts);
    uint64_t index = 0;
    for (;;) {
        // The first run in merge order, and the time and place up to which
        // it goes on before another run's head is due.
        size_t first = 0;
        for (size_t r = 1; r < runs.size(); ++r)
            if (runs[r].time < runs[first].time)
                first = r;
        Run& run = runs[first];
        if (run.time == INT64_MAX)
            break;
        int64_t until = INT64_MAX;
        size_t untilRun = runs.size();
        for (size_t r = 0; r < runs.size(); ++r)
            if (r != first && runs[r].time < until) {
                until = runs[r].time;
                untilRun = r;
            }
        // At until, the earlier run goes first.
        const int64_t stop = first < untilRun && until != INT64_MAX ? until + 1 : until;
        // Moved on in a local copy: the run in the vector would be loaded
        // again after every byte written.
        Run on = run;
        while (on.time < stop) {
            if (!on.block) {
                if (!WriteInTurn(SmpteItem(), index++))
                    return false;
            } else if (!WriteEvent(*on.head, on.time, makers[on.maker], on.start, to, index++, item, near)) {
                return false;
            }
            if (!advance(on))
                return false;
        }
        run = on;
    }
    return FlushNear(near) && FlushDue(INT64_MAX);
}

// --- Layouts -------------------------------------------------------------------------

BOOL SmfWriteJob::Write(LONG type)
{
    if (!m_unfolder.BuildSegments(m_segments))
        return Fail(m_doc.GetMasterBlock() ? "its repeat structure cannot be played out"
                                           : "the song's first track has no block");
    size_t eventCount = 0;
    for (const CTrack* track : m_doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList())
            eventCount += static_cast<size_t>(block->GetEventList().GetCount());
    // A note takes eight bytes, most other events less: the room nearly
    // always suffices, and is not far beyond what the file takes, since
    // what it adds to the room out had is filled (with zeros) before it is
    // written over.
    const size_t room = eventCount * 8 + 256;
    if (m_out.size() < room) {
        m_out.resize(room);
        m_at = m_out.data();
        m_end = m_out.data() + m_out.size();
    }
    const BOOL ok = WriteLayout(type, eventCount);
    m_out.resize(Written());
    return ok;
}

BOOL SmfWriteJob::WriteLayout(LONG type, size_t eventCount)
{
    // Only the general way collects the events into a list: the list
    // takes its room when it is needed.
    ItemList items;
    if (type == SongFileType::Xf || type == SongFileType::PortSmf1)
        items.reserve(eventCount + 1);
    switch (type) {
    case SongFileType::Smf0: {
        PutBytes(HeaderFormat0, sizeof HeaderFormat0);
        const size_t lengthAt = BeginChunk("MTrk");
        std::vector<const CTrack*> tracks;
        for (const CTrack* track : m_doc.GetTrackList())
            tracks.push_back(track);
        if (!WriteInPlaceOrCollected(tracks, items))
            return FALSE;
        return EndChunk(lengthAt);
    }
    case SongFileType::Smf1: {
        PutBytes(HeaderFormat1, sizeof HeaderFormat1);
        DWORD chunks = 0;
        for (const CTrack* track : m_doc.GetTrackList()) {
            if (!CollectsAny(*track))
                continue;
            if (!WriteTrackChunk(*track, items))
                return FALSE;
            ++chunks;
        }
        // A song with no event at all still gets its master track's chunk:
        // a format 1 file of no chunk is no file any reader takes.
        if (chunks == 0 && m_doc.GetMasterTrack()) {
            items.clear();
            if (!WriteTrackChunk(m_doc.GetMasterTrack()->GetInfo(), items))
                return FALSE;
            chunks = 1;
        }
        if (chunks > 0xFFFF)
            return Fail("it has more tracks than a MIDI file can hold");
        m_out[TrackCountOffset] = BYTE(chunks >> 8);
        m_out[TrackCountOffset + 1] = BYTE(chunks);
        return TRUE;
    }
    case SongFileType::Xf: {
        CollectSong(items);
        if (!Unfold(items))
            return FALSE;
        // Karaoke header texts and the lyrics with their cue points have
        // chunks of their own.
        ItemList main, header, karaoke;
        main.reserve(items.size());
        for (const WriteItem& item : items) {
            if (StartsWith(item, 0x01, "XFhd") || StartsWith(item, 0x01, "XFln"))
                header.push_back(item);
            else if (IsMetaKind(item, 0x05) || IsMetaKind(item, 0x07))
                karaoke.push_back(item);
            else
                main.push_back(item);
        }
        PutBytes(HeaderFormat0, sizeof HeaderFormat0);
        return WriteChunk(main, "MTrk") && WriteChunk(header, "XFIH") && WriteChunk(karaoke, "XFKM");
    }
    case SongFileType::PortSmf1:
        PutBytes(HeaderFormat1, sizeof HeaderFormat1);
        for (int portIndex = 0; portIndex < PortLayoutChunks; ++portIndex) {
            items.clear();
            TrackRecord rec;
            rec.number = portIndex + 1;
            rec.port = static_cast<LONG>(CollectPort(portIndex, items));
            if (!Unfold(items) || !WriteTrackChunk(rec, items))
                return FALSE;
        }
        m_out[TrackCountOffset] = 0;
        m_out[TrackCountOffset + 1] = PortLayoutChunks;
        return TRUE;
    default:
        return FALSE;
    }
}

// --- Entry points ----------------------------------------------------------------------

SmfWriteState& CFileManager::WriteState()
{
    if (!m_writeState)
        m_writeState = NewWriteState();
    return *m_writeState;
}

void CFileManager::ReportWriteError(const std::string& what) const
{
    if (m_pDoc)
        m_pDoc->ShowMessage("Cannot write " +
                                (m_fileName.empty() ? std::string("an unnamed file") : "'" + m_fileName + "'") +
                                ": " + what + ".",
                            MessageType::IconError, 0);
}

BOOL CFileManager::WriteSongBytes(LONG type, DWORD smpteOffset, DWORD smpteFraction, std::vector<BYTE>& out)
{
    if (!m_pDoc) {
        out.clear();
        return FALSE;
    }
    m_smpteOffset = smpteOffset;
    m_smpteFraction = smpteFraction;
    if (type != LONG(SongFileType::Smf0) && type != LONG(SongFileType::Smf1) && type != LONG(SongFileType::Xf) &&
        type != LONG(SongFileType::PortSmf1)) {
        out.clear();
        return FALSE;
    }
    // The bytes out holds, from a write before, are the room of this one:
    // only what the room lacks is filled before it is written over.
    SmfWriteJob job(*this, out);
    BOOL ok = FALSE;
    std::string problem;
    try {
        ok = job.Write(type);
        problem = job.Problem();
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory";
    }
    if (!ok) {
        out.clear();
        ReportWriteError(problem.empty() ? "the song cannot be written" : problem);
    }
    return ok;
}

BOOL CFileManager::WriteSong(const std::string& path, LONG type, DWORD smpteOffset, DWORD smpteFraction)
{
    if (!m_pDoc)
        return FALSE;
    m_fileName = path;
    std::vector<BYTE>& bytes = WriteState().bytes;
    const BOOL ok = WriteSongBytes(type, smpteOffset, smpteFraction, bytes) && WriteFileWithReport(path, bytes);
    bytes.clear();
    return ok;
}
