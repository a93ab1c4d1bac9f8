// SMF and XF writing of CFileManager. The song is not copied event by event:
// the writer gathers light records that refer to the song's events (and
// their data blocks), plays out the repeat structure, and expands the
// model's composite events while it writes, in the order that inserting
// each expanded event into a time-ordered list would give:
//  - a note's note off, a compound note's note (5 ticks on) and the program
//    change and bank LSB of a bank-and-program event (5 and 10 ticks on) go
//    before every event already at their tick, the later-made first;
//  - parts made at the composite event's own tick take its place.

#include "song/FileManager.h"

#include "platform/CRuntime.h"
#include "song/MidiPortMap.h"
#include "song/RepeatUnfolder.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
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

// One event to be written: a copy of the song event's record fields with
// its absolute time, referring to the event's data block.
struct WriteItem {
    int64_t time = 0;
    DWORD type = 0;
    DWORD channel = 0;
    BYTE data[4] = {};
    LONG length = 0; // notes and compound notes
    const BYTE* block = nullptr;
    DWORD size = 0;
};

using ItemList = std::vector<WriteItem>;

bool ByTime(const WriteItem& a, const WriteItem& b) { return a.time < b.time; }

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

WriteItem ControlChange(const WriteItem& from, int64_t time, BYTE controller, BYTE value)
{
    WriteItem cc;
    cc.time = time;
    cc.type = EventType::ControlChange;
    cc.channel = from.channel;
    cc.data[0] = controller;
    cc.data[1] = value;
    return cc;
}

} // namespace

// One write of the document's song into a byte buffer.
class SmfWriteJob {
public:
    SmfWriteJob(CFileManager& manager, std::vector<BYTE>& out)
        : m_manager(manager), m_doc(*manager.m_pDoc), m_out(out), m_unfolder(manager.m_pDoc)
    {
        m_out.clear();
        m_at = m_end = m_out.data();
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
    void MergeRuns(ItemList& items);
    BOOL Unfold(ItemList& items);

    // Chunks
    size_t BeginChunk(const char* tag);
    BOOL EndChunk(size_t lengthAt);
    BOOL WriteChunk(const ItemList& items, const char* tag);
    BOOL WriteTrackChunk(const TrackRecord& rec, const ItemList& items);
    BOOL WriteEvents(const ItemList& items);

    // Expansion while writing
    struct Pending {
        int64_t time;
        uint64_t rank; // at one tick the later-made goes first
        size_t item; // in m_deferredItems
    };
    // Heap order: the earliest on top, and at one tick the highest rank.
    struct PendingLater {
        bool operator()(const Pending& a, const Pending& b) const
        {
            return a.time != b.time ? a.time > b.time : a.rank < b.rank;
        }
    };
    void Defer(const WriteItem& item, int pass, uint64_t sequence);
    BOOL FlushDeferred(int64_t upTo);
    BOOL ExpandItem(const WriteItem& item, uint64_t index);
    BOOL EmitNote(const WriteItem& note);

    // Bytes
    BOOL Emit(const WriteItem& item);
    // The output grows ahead of the writing and is cut to size at the end;
    // Put writes into room made before.
    void Room(size_t n)
    {
        if (size_t(m_end - m_at) < n)
            Grow(n);
    }
    void Grow(size_t n);
    size_t Written() const { return size_t(m_at - m_out.data()); }
    void Put(BYTE b) { *m_at++ = b; }
    void PutBytes(const BYTE* p, size_t n)
    {
        Room(n);
        if (n)
            std::memcpy(m_at, p, n);
        m_at += n;
    }
    void PutVarLen(DWORD v);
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
    std::vector<Pending> m_deferred;
    std::vector<WriteItem> m_deferredItems;
    std::vector<size_t> m_freeSlots;
    uint64_t m_noteSequence = 0;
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
    if (rec.kind != TrackKind::Midi || rec.mute)
        return;
    const bool ownChannel = DWORD(rec.channel) < 16;
    const bool transpose = rec.melodic && rec.transpose != 0;
    auto transposed = [&](BYTE key) { return BYTE(std::clamp<LONG>(LONG(key) + rec.transpose, 0, 127)); };
    for (const CBlock* block : track.GetBlockList()) {
        m_runs.push_back(items.size());
        const OwnedPtrList<CSongEvent>& events = block->GetEventList();
        // The events lie apart in memory: fetching a few ahead hides the wait.
        POSITION ahead = events.GetHeadPosition();
        for (int i = 0; i < PrefetchDistance && ahead; ++i)
            ahead = OwnedPtrList<CSongEvent>::Next(ahead);
        for (POSITION pos = events.GetHeadPosition(); pos;) {
            if (ahead) {
                __builtin_prefetch(events.GetAt(ahead));
                ahead = OwnedPtrList<CSongEvent>::Next(ahead);
            }
            const SongEventRecord& e = events.GetNext(pos)->Record();
            WriteItem& item = items.emplace_back();
            item.time = int64_t(block->GetStart()) + e.time;
            item.type = e.type;
            item.channel = ownChannel ? DWORD(rec.channel) : e.channel;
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
            if (transpose && (e.type == EventType::Note || e.type == EventType::CompoundNote))
                item.data[0] = transposed(item.data[0]);
        }
    }
    // The SMPTE offset read from the source goes back at tick 0 of the
    // master track, after its own events of that tick.
    if (rec.number == 0 && (m_manager.m_smpteOffset || m_manager.m_smpteFraction)) {
        m_runs.push_back(items.size());
        WriteItem& smpte = items.emplace_back();
        smpte.type = EventType::Meta;
        smpte.block = m_smpte;
        smpte.size = sizeof m_smpte;
    }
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
    if (m_segments.size() == 1 && m_segments[0].from == 0 && m_segments[0].shift == 0) {
        // No repeat structure: the copy would be the list itself, without
        // what lies before tick 0 or at the end of time.
        const LONG to = m_segments[0].to;
        std::erase_if(items, [to](const WriteItem& item) { return item.time < 0 || item.time >= to; });
        for (WriteItem& item : items)
            if (item.type == EventType::Note || item.type == EventType::CompoundNote)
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
            if (it->type == EventType::Note || it->type == EventType::CompoundNote)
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

void SmfWriteJob::Defer(const WriteItem& item, int pass, uint64_t sequence)
{
    // Slots of written events are used again, so the items waiting stay few
    // (about as many as notes sound at once) and in cache.
    size_t slot = m_deferredItems.size();
    if (m_freeSlots.empty()) {
        m_deferredItems.push_back(item);
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_deferredItems[slot] = item;
    }
    m_deferred.push_back({item.time, (uint64_t(pass) << 56) | sequence, slot});
    std::push_heap(m_deferred.begin(), m_deferred.end(), PendingLater());
}

BOOL SmfWriteJob::FlushDeferred(int64_t upTo)
{
    while (!m_deferred.empty() && m_deferred.front().time <= upTo) {
        std::pop_heap(m_deferred.begin(), m_deferred.end(), PendingLater());
        const size_t slot = m_deferred.back().item;
        const WriteItem item = m_deferredItems[slot];
        m_deferred.pop_back();
        m_freeSlots.push_back(slot);
        if (!(item.type == EventType::Note ? EmitNote(item) : Emit(item)))
            return FALSE;
    }
    return TRUE;
}

// The note on now; its note off at its end, or right after the note on when
// the note has no length, so that no note is left sounding.
BOOL SmfWriteJob::EmitNote(const WriteItem& note)
{
    if (!Emit(note))
        return FALSE;
    WriteItem off = note;
    off.type = EventType::NoteOff;
    off.data[1] = note.data[2];
    off.length = 0;
    if (note.length <= 0)
        return Emit(off);
    off.time = note.time + note.length;
    Defer(off, 3, m_noteSequence++);
    return TRUE;
}

BOOL SmfWriteJob::ExpandItem(const WriteItem& item, uint64_t index)
{
    switch (item.type) {
    case EventType::Note:
        return EmitNote(item);
    case EventType::CompoundNote: {
        if (item.size <= 8 || item.block[0] != 0)
            return TRUE; // not a compound note after all: nothing writable
        WriteItem sysEx = item;
        sysEx.type = EventType::SysEx;
        sysEx.block = item.block + 8;
        sysEx.size = item.size - 8;
        WriteItem note = item;
        note.type = EventType::Note;
        note.time = item.time + CompoundNoteDelay;
        note.block = nullptr;
        note.size = 0;
        note.data[3] = 0;
        Defer(note, 2, index);
        return Emit(sysEx);
    }
    case EventType::BankProgram: {
        WriteItem program = item;
        program.type = EventType::ProgramChange;
        program.time = item.time + ProgramDelay;
        program.data[0] = item.data[2];
        program.data[1] = 0;
        Defer(ControlChange(item, item.time + BankLsbDelay, 32, item.data[1]), 4, 2 * index);
        Defer(program, 4, 2 * index + 1);
        return Emit(ControlChange(item, item.time, 0, item.data[0]));
    }
    case EventType::Rpn:
    case EventType::Nrpn: {
        const bool rpn = item.type == EventType::Rpn;
        return Emit(ControlChange(item, item.time, rpn ? 101 : 99, item.data[0])) &&
               Emit(ControlChange(item, item.time, rpn ? 100 : 98, item.data[1])) &&
               Emit(ControlChange(item, item.time, 6, item.data[2])) &&
               Emit(ControlChange(item, item.time, 38, item.data[3]));
    }
    default:
        return Emit(item);
    }
}

BOOL SmfWriteJob::WriteEvents(const ItemList& items)
{
    m_lastTime = 0;
    m_deferred.clear();
    m_deferredItems.clear();
    m_freeSlots.clear();
    m_noteSequence = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!FlushDeferred(items[i].time) || !ExpandItem(items[i], i))
            return FALSE;
    }
    return FlushDeferred(INT64_MAX);
}

// --- Bytes -------------------------------------------------------------------------

void SmfWriteJob::Grow(size_t n)
{
    const size_t used = Written();
    m_out.resize(std::max(m_out.size() * 2, used + n + 4096));
    m_at = m_out.data() + used;
    m_end = m_out.data() + m_out.size();
}

void SmfWriteJob::PutVarLen(DWORD v)
{
    Room(4);
    BYTE groups[4];
    int n = 0;
    do {
        groups[n++] = BYTE(v & 0x7F);
        v >>= 7;
    } while (v && n < 4);
    while (n > 1)
        Put(BYTE(groups[--n] | 0x80));
    Put(groups[0]);
}

BOOL SmfWriteJob::Emit(const WriteItem& item)
{
    const BYTE channel = BYTE(item.channel & 0x0F);
    BYTE status = 0;
    switch (item.type) {
    case EventType::NoteOff: status = 0x80; break;
    case EventType::Note: status = 0x90; break;
    case EventType::KeyPressure: status = 0xA0; break;
    case EventType::ControlChange: status = 0xB0; break;
    case EventType::ProgramChange: status = 0xC0; break;
    case EventType::ChannelPressure: status = 0xD0; break;
    case EventType::PitchBend: status = 0xE0; break;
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
        return Fail(FormatC("two events lie %lld ticks apart, more than a MIDI file can hold",
                            static_cast<long long>(delta)));
    if (item.size > MaxVarLen)
        return Fail("an event's data is longer than a MIDI file can hold");
    m_lastTime = item.time;
    Room(8);
    PutVarLen(static_cast<DWORD>(delta));
    if (status < 0xF0) {
        // Data bytes keep to 7 bits so that none is read as a status.
        Put(BYTE(status | channel));
        Put(BYTE(item.data[0] & 0x7F));
        if (status != 0xC0 && status != 0xD0)
            Put(BYTE(item.data[1] & 0x7F));
    } else if (status == 0xFF) {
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

BOOL SmfWriteJob::WriteTrackChunk(const TrackRecord& rec, const ItemList& items)
{
    const size_t lengthAt = BeginChunk("MTrk");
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
    return WriteEvents(items) && EndChunk(lengthAt);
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
    Grow(eventCount * 6 + 256);
    const BOOL ok = WriteLayout(type, eventCount);
    m_out.resize(Written());
    return ok;
}

BOOL SmfWriteJob::WriteLayout(LONG type, size_t eventCount)
{
    ItemList items;
    items.reserve(eventCount + 1);
    switch (type) {
    case SongFileType::Smf0:
        CollectSong(items);
        PutBytes(HeaderFormat0, sizeof HeaderFormat0);
        return Unfold(items) && WriteChunk(items, "MTrk");
    case SongFileType::Smf1: {
        PutBytes(HeaderFormat1, sizeof HeaderFormat1);
        DWORD chunks = 0;
        for (const CTrack* track : m_doc.GetTrackList()) {
            items.clear();
            CollectTrack(*track, items);
            if (items.empty()) {
                m_runs.clear();
                continue;
            }
            if (!Unfold(items) || !WriteTrackChunk(track->GetInfo(), items))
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
    out.clear();
    if (!m_pDoc)
        return FALSE;
    m_smpteOffset = smpteOffset;
    m_smpteFraction = smpteFraction;
    if (type != LONG(SongFileType::Smf0) && type != LONG(SongFileType::Smf1) && type != LONG(SongFileType::Xf) &&
        type != LONG(SongFileType::PortSmf1))
        return FALSE;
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
    std::vector<BYTE> bytes;
    if (!WriteSongBytes(type, smpteOffset, smpteFraction, bytes))
        return FALSE;
    return WriteFileWithReport(path, bytes);
}
