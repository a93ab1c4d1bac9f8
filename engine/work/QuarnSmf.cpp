/*
 * Turns the bytes of a standard MIDI file into event lists and an event list back into such bytes.
 * Loading goes through SmfReader: Read checks the header and walks the track chunks, ReadTrack
 * converts delta times to 480 ticks per quarter note, and ReadEvent adds events while OpenNotes
 * fills in gate times once a note ends. Saving runs the other way: Expand copies the list into
 * entries and adds the events it implies, then Encode gives the bytes that follow each delta time.
 * LoadSmf and SaveSmf answer 1 or 0; failure leaves no events or no bytes.
 */
#include "engine/work/QuarnSmf.h"

#include "platform/ByteCursor.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>

namespace {

using EvntList = CQuarnSmf::EvntList;

constexpr uint32_t kTicks = CQuarnSmf::kTicksPerQuarter;
// Far beyond any phrase, and small enough that file ticks times 480 stay
// exact in 64 bits.
constexpr uint64_t kMaxTrackTicks = uint64_t(1) << 40;
constexpr uint32_t kMaxVarLen = 0x0FFFFFFF;

std::string VarLenProblem(const ByteCursor& in, const char* what)
{
    return std::string(what) + (in.remaining() >= 4 ? " is longer than four bytes" : " runs past the end of its chunk");
}

// Note-ons waiting for their note-off, per channel and key in the order they
// began: a note-off ends the earliest, so overlapping notes of one key pair
// first in, first out.
class OpenNotes {
public:
    // A head of -1 marks an empty queue. m_tail needs no start value, as it is read only when the
    // head is not -1.
    OpenNotes() { std::fill(std::begin(m_head), std::end(m_head), -1); }

    void Open(int channel, int key, CQuarnWrkEvnt* note, uint64_t fileTicks)
    {
        // One queue per channel and key: channel 9, key 60 gives 9 * 128 + 60 = 1212. The key must
        // be below 128, which ReadEvent's data-byte check ensures.
        const int slot = channel * 128 + key;
        const auto index = static_cast<int32_t>(m_notes.size());
        // Links are indexes, not pointers, because the vector may move its notes as it grows.
        m_notes.push_back({note, fileTicks, -1});
        if (m_head[slot] < 0) {
            m_head[slot] = index;
            // A slot that empties and fills again is entered twice; CloseAll then finds its head
            // at -1 the second time and does nothing.
            m_used.push_back(static_cast<uint16_t>(slot));
        } else {
            m_notes[static_cast<size_t>(m_tail[slot])].next = index;
        }
        m_tail[slot] = index;
    }
    // A note-off without a waiting note is dropped.
    void Close(int channel, int key, uint64_t fileTicks, uint32_t division)
    {
        const int slot = channel * 128 + key;
        const int32_t i = m_head[slot];
        if (i < 0)
            return;
        const Note& n = m_notes[static_cast<size_t>(i)];
        SetGate(n, fileTicks, division);
        m_head[slot] = n.next;
    }
    // Notes still waiting last to the end of their track.
    void CloseAll(uint64_t fileTicks, uint32_t division)
    {
        for (const uint16_t slot : m_used) {
            for (int32_t i = m_head[slot]; i >= 0; i = m_notes[static_cast<size_t>(i)].next)
                SetGate(m_notes[static_cast<size_t>(i)], fileTicks, division);
            m_head[slot] = -1;
        }
        m_used.clear();
        m_notes.clear();
    }

private:
    struct Note {
        CQuarnWrkEvnt* event;
        uint64_t fileTicks;
        int32_t next;
    };
    // The gate is the converted sum of the deltas from the note-on to its
    // end, with a remainder of its own; never 0.
    static void SetGate(const Note& n, uint64_t endTicks, uint32_t division)
    {
        // With 96 ticks per quarter, a note of 24 ticks gets 24 * 480 / 96 = 120. With 960, a note
        // of 1 tick comes to 0 and is raised to 1.
        const uint64_t gate = (endTicks - n.fileTicks) * kTicks / division;
        n.event->SetGateTime(gate ? static_cast<LONGLONG>(gate) : 1);
    }

    std::vector<Note> m_notes;
    int32_t m_head[16 * 128];
    int32_t m_tail[16 * 128];
    std::vector<uint16_t> m_used;
};

class SmfReader {
public:
    SmfReader(std::span<const uint8_t> file, EvntList& metaList, EvntList& list)
        : m_file(file), m_metaList(metaList), m_list(list)
    {
    }

    bool Read();

    std::string error;
    uint64_t errorOffset = CQuarnSmf::kNoOffset;

private:
    bool Fail(size_t at, std::string what)
    {
        error = std::move(what);
        errorOffset = at;
        return false;
    }
    bool IsXf(size_t trackEnd) const;
    bool ReadTrack(size_t start, size_t end);
    bool ReadEvent(ByteCursor& in);
    bool ReadDataEvent(ByteCursor& in, size_t at, BYTE status);
    // The list an event goes to; none for the events a format-1 file drops.
    EvntList* Target(bool meta, BYTE metaType) const;
    CQuarnWrkEvnt* Add(EvntList* target, BYTE status);

    std::span<const uint8_t> m_file;
    EvntList& m_metaList;
    EvntList& m_list;
    uint32_t m_division = kTicks;
    bool m_bFormatOne = false;
    int m_iTrack = 0;
    // The current track: file ticks so far, time at 480 per quarter and the
    // remainder of its conversion, running status.
    uint64_t m_fileTicks = 0;
    uint64_t m_time = 0;
    uint64_t m_remainder = 0;
    BYTE m_running = 0;
    OpenNotes m_open;
};

bool SmfReader::Read()
{
    ByteCursor in(m_file);
    if (!in.matchTag("MThd"))
        return Fail(0, "the file does not begin with an \"MThd\" header");
    uint16_t format = 0, tracks = 0, division = 0;
    if (!in.seek(8) || !in.readU16BE(format) || !in.readU16BE(tracks) || !in.readU16BE(division))
        return Fail(m_file.size(), "the header is cut off by the end of the file");
    if (format > 1)
        return Fail(8, FormatC("format %u is not read: only formats 0 and 1 are", unsigned(format)));
    if (format == 0 && tracks != 1)
        return Fail(10, FormatC("a format-0 file has %u tracks instead of one", unsigned(tracks)));
    if (tracks == 0)
        return Fail(10, "a format-1 file has no tracks");
    // ReadTrack and SetGate divide by this number, so 0 has to be turned away before any track is
    // read.
    if (division == 0)
        return Fail(12, "the division is 0 ticks per quarter note");
    if (division & 0x8000)
        return Fail(12, "a time-code division is not read: only ticks per quarter note are");
    m_division = division;
    m_bFormatOne = format == 1;

    for (m_iTrack = 0; m_iTrack < tracks; ++m_iTrack) {
        const size_t at = in.offset();
        uint32_t length = 0;
        if (!in.matchTag("MTrk"))
            return Fail(at, FormatC("track chunk %d of %u is missing", m_iTrack + 1, unsigned(tracks)));
        in.skip(4);
        if (!in.readU32BE(length) || length > in.remaining())
            return Fail(at + 4, "the track chunk's length runs past the end of the file");
        const size_t start = in.offset();
        in.skip(length);
        if (!m_bFormatOne && IsXf(in.offset()))
            return Fail(in.offset(), "XF files are not read");
        if (!ReadTrack(start, start + length))
            return false;
    }
    return true;
}

// An XF file is a format-0 file whose track is followed at once by an
// "XFIH" chunk and then an "XFKM" chunk.
bool SmfReader::IsXf(size_t trackEnd) const
{
    ByteCursor in(m_file);
    in.seek(trackEnd);
    uint32_t length = 0;
    if (!in.matchTag("XFIH") || !in.skip(4) || !in.readU32BE(length) || !in.skip(length))
        return false;
    return in.matchTag("XFKM");
}

bool SmfReader::ReadTrack(size_t start, size_t end)
{
    // Reads stop at the chunk's end: nothing of a track runs into the next.
    ByteCursor in(m_file.data(), end);
    in.seek(start);
    // Each track starts again from tick 0 with no running status. Waiting notes need no reset:
    // CloseAll has emptied them at the end of the track before.
    m_fileTicks = m_time = m_remainder = 0;
    m_running = 0;
    while (!in.atEnd()) {
        const size_t at = in.offset();
        uint32_t delta = 0;
        if (!in.readVarLen(delta))
            return Fail(at, VarLenProblem(in, "a delta time"));
        m_fileTicks += delta;
        if (m_fileTicks > kMaxTrackTicks)
            return Fail(at, "the track runs longer than 2^40 ticks");
        // Carrying the remainder keeps rounding from adding up. With 1000 ticks per quarter, three
        // deltas of 1 give 480, 960 and 1440: the time stays 0, stays 0, then becomes 1 with 440
        // left over. Converted one by one, all three would give 0.
        const uint64_t d = m_remainder + uint64_t(delta) * kTicks;
        m_time += d / m_division;
        m_remainder = d % m_division;
        if (!ReadEvent(in))
            return false;
    }
    m_open.CloseAll(m_fileTicks, m_division);
    return true;
}

// A format-0 file goes whole into the main list. In a format-1 file the first track's meta events
// go to the meta list and everything else to the main one, apart from what is dropped.
EvntList* SmfReader::Target(bool meta, BYTE metaType) const
{
    if (!m_bFormatOne)
        return &m_list;
    if (m_iTrack == 0)
        return meta ? &m_metaList : &m_list;
    // The later tracks' own ends, and their names and texts at the start.
    if (meta && (metaType == 0x2F || (m_time == 0 && (metaType == 0x01 || metaType == 0x03))))
        return nullptr;
    return &m_list;
}

// Appends at the tail, so the tracks of a format-1 file stand one after another, each starting
// again at its own times, not merged by time. The returned pointer is for filling in the event;
// the list owns it.
CQuarnWrkEvnt* SmfReader::Add(EvntList* target, BYTE status)
{
    auto e = std::make_unique<CQuarnWrkEvnt>();
    e->SetTime(static_cast<LONGLONG>(m_time), 0);
    e->SetStatus(status);
    CQuarnWrkEvnt* p = e.get();
    target->AddTail(std::move(e));
    return p;
}

bool SmfReader::ReadEvent(ByteCursor& in)
{
    const size_t at = in.offset();
    BYTE b = 0;
    if (!in.readU8(b))
        return Fail(at, "an event is missing after its delta time");
    // m_running is left alone here, so data bytes after such an event go on under the last channel
    // status.
    if (b >= 0xF0)
        return ReadDataEvent(in, at, b);

    BYTE status = b;
    if (b & 0x80) {
        m_running = b;
    } else {
        // In 90 3C 40 and, after a delta time, 3E 40, the 3E has no high bit: the status 90 is
        // used again and the 3E is read once more as data.
        status = m_running;
        in.seek(at); // b is the first data byte
    }
    if (status == 0)
        return Fail(at, FormatC("data byte 0x%02X stands where no running status is in effect", b));
    const int count = (status & 0xE0) == 0xC0 ? 1 : 2; // program change and channel pressure take one
    BYTE d[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
        if (!in.readU8(d[i]))
            return Fail(at, "a MIDI message is cut off by the end of its chunk");
        if (d[i] & 0x80)
            return Fail(at, FormatC("data byte 0x%02X of a MIDI message has its high bit set", d[i]));
    }
    const BYTE kind = status & 0xF0;
    const int channel = status & 0x0F;
    // A note-on with velocity 0 counts as a note-off. Neither becomes an event: it only sets the
    // gate of the note it ends.
    if (kind == 0x80 || (kind == 0x90 && d[1] == 0)) {
        m_open.Close(channel, d[0], m_fileTicks, m_division);
        return true;
    }
    // Only the kind is stored as status, low nibble 0; the channel serves just to pair notes.
    CQuarnWrkEvnt* e = Add(Target(false, 0), kind);
    e->SetPost1(d[0]);
    e->SetPost2(d[1]);
    if (kind == 0x90)
        m_open.Open(channel, d[0], e, m_fileTicks);
    return true;
}

// System-exclusive messages, meta events, and the statuses that cannot stand.
bool SmfReader::ReadDataEvent(ByteCursor& in, size_t at, BYTE status)
{
    const bool meta = status == 0xFF;
    if (!meta && status != 0xF0 && status != 0xF7)
        return Fail(at, FormatC("status byte 0x%02X cannot stand in a track", status));
    BYTE metaType = 0;
    if (meta && !in.readU8(metaType))
        return Fail(at, "a meta event has no type");
    const char* what = meta ? "meta event" : "system-exclusive message";
    uint32_t length = 0;
    std::span<const uint8_t> data;
    if (!in.readVarLen(length))
        return Fail(at, VarLenProblem(in, FormatC("the length of a %s", what).c_str()));
    if (!in.readSpan(length, data))
        return Fail(at, FormatC("a %s of %u bytes runs past the end of its chunk", what, length));
    // Asked for only after the data has been read, so a dropped event still leaves the cursor on
    // the next delta time.
    EvntList* target = Target(meta, metaType);
    if (!target)
        return true;
    CQuarnWrkEvnt* e = Add(target, status);
    const int r = meta ? e->SetMeta(metaType, data.data(), length) : e->SetSys(data.data(), length);
    if (r)
        return Fail(at, FormatC("memory ran out for a %s of %u bytes", what, length));
    return true;
}

// --- Writer ---

// What the writer needs of an event; the bytes stay the caller's.
struct Entry {
    LONGLONG time = 0;
    LONGLONG gate = 0;
    BYTE status = 0;
    BYTE post[4] = {};
    BYTE metaType = 0;
    const BYTE* data = nullptr;
    DWORD length = 0;
};

using Entries = std::list<Entry>;

// Puts the entry before the first one, from pos on, at or after its time.
Entries::iterator PlaceFrom(Entries& entries, Entries::iterator pos, const Entry& e)
{
    // Stopping at an equal time puts the new entry ahead of those already there: a note-off at 480
    // comes before the next note-on at 480, so a repeated key is not cut off at once.
    pos = std::find_if(pos, entries.end(), [&](const Entry& x) { return x.time >= e.time; });
    return entries.insert(pos, e);
}

// Everything but status and time is taken over, so a note made from a 0x6n event keeps its gate,
// and a note-off keeps the note's key and velocity.
Entry Derived(const Entry& from, BYTE status, LONGLONG time)
{
    Entry e = from;
    e.status = status;
    e.time = time;
    return e;
}

// The working list with the events the file needs beside the list's own:
// a system-exclusive message with a note (0x6n) goes 5 ticks early with its
// note 5 ticks after it, every note gets its note-off, and a bank-and-program
// event its bank LSB and program change.
Entries Expand(const EvntList& list)
{
    Entries entries;
    for (const CQuarnWrkEvnt* ev : list) {
        if (!ev)
            continue;
        Entry e;
        e.time = ev->GetTime();
        e.gate = ev->GetGateTime();
        e.status = ev->GetStatus();
        e.post[0] = ev->GetPost1();
        e.post[1] = ev->GetPost2();
        e.post[2] = ev->GetPost3();
        e.post[3] = ev->GetPost4();
        e.metaType = ev->GetMetaType();
        e.data = ev->GetData();
        e.length = ev->GetDataLen();
        entries.push_back(e);
    }
    auto kindIs = [](const Entry& e, BYTE kind) { return (e.status & 0xF0) == kind; };
    std::vector<Entries::iterator> withNote;
    // Gathered before any is moved, so that moving does not disturb the walk. List iterators stay
    // valid through splice and insert.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (kindIs(*it, 0x60))
            withNote.push_back(it);
    for (auto it : withNote) {
        // At 100 the message moves to 95 and its note lands on 100; at 3 the message stops at 0
        // and the note falls on 5.
        it->time = std::max<LONGLONG>(it->time - 5, 0);
        // The entry itself is passed over, since it would otherwise match its own time.
        const auto to = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) {
            return &x != &*it && x.time >= it->time;
        });
        entries.splice(to, entries, it);
    }
    for (auto it : withNote)
        PlaceFrom(entries, std::next(it), Derived(*it, static_cast<BYTE>(0x90 | (it->status & 0x0F)), it->time + 5));
    // Runs after the notes of 0x6n events are in, so that those get their note-offs as well.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (kindIs(*it, 0x90) && it->gate > 0) {
            Entry off = Derived(*it, static_cast<BYTE>(0x80 | (it->status & 0x0F)), it->time + it->gate);
            off.gate = 0;
            PlaceFrom(entries, it, off);
        }
    }
    // The event itself stays as the bank MSB, written by Encode. From one at 480, controller 32
    // goes to 485 and the program change to 490.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!kindIs(*it, 0x30))
            continue;
        const BYTE n = it->status & 0x0F;
        Entry lsb = Derived(*it, static_cast<BYTE>(0xB0 | n), it->time + 5);
        lsb.post[0] = 32;
        lsb.post[1] = it->post[1];
        Entry program = Derived(*it, static_cast<BYTE>(0xC0 | n), it->time + 10);
        program.post[0] = it->post[2];
        PlaceFrom(entries, std::next(it), lsb);
        PlaceFrom(entries, std::next(it), program);
    }
    return entries;
}

void PutVarLen(std::vector<uint8_t>& out, uint32_t v)
{
    // Room for 28 bits: callers have to keep v within kMaxVarLen.
    uint8_t bytes[4];
    int n = 0;
    // Takes the low seven bits first and writes them last. 480 is 3 * 128 + 96, so it becomes 0x83
    // 0x60; 0 still gives one byte.
    do {
        bytes[n++] = static_cast<uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n > 1)
        out.push_back(bytes[--n] | 0x80);
    out.push_back(bytes[0]);
}

void PutU32BE(uint8_t* at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// The message bytes of one entry after its delta time; false for the kinds a
// file cannot carry.
bool Encode(const Entry& e, std::vector<uint8_t>& out)
{
    const BYTE n = e.status & 0x0F;
    // One event becomes four control changes. The first stands behind the delta time SaveSmf
    // writes; the other three bring a delta of 0 along.
    const auto controllers = [&](const BYTE (&numbers)[4]) {
        for (int i = 0; i < 4; ++i) {
            if (i)
                out.push_back(0x00);
            out.insert(out.end(), {static_cast<BYTE>(0xB0 | n), numbers[i], e.post[i]});
        }
    };
    const auto block = [&](BYTE status) {
        out.push_back(status);
        PutVarLen(out, e.length);
        if (e.length)
            out.insert(out.end(), e.data, e.data + e.length);
    };
    switch (e.status & 0xF0) {
    // Controllers 99 and 98 select a non-registered parameter, 101 and 100 below a registered one;
    // 6 and 38 then carry its value, so the selection has to come first.
    case 0x10: controllers({99, 98, 6, 38}); return true;
    case 0x20: controllers({101, 100, 6, 38}); return true;
    case 0x30: out.insert(out.end(), {static_cast<BYTE>(0xB0 | n), 0, e.post[0]}); return true;
    case 0x60: block(0xF0); return true;
    case 0x80: case 0x90: case 0xA0: case 0xB0: case 0xE0:
        out.insert(out.end(), {e.status, e.post[0], e.post[1]});
        return true;
    case 0xC0: case 0xD0:
        out.insert(out.end(), {e.status, e.post[0]});
        return true;
    default:
        break;
    }
    if (e.status == 0xF0 || e.status == 0xF7) {
        block(e.status);
        return true;
    }
    if (e.status == 0xFF) {
        out.insert(out.end(), {0xFF, e.metaType});
        PutVarLen(out, e.length);
        if (e.length)
            out.insert(out.end(), e.data, e.data + e.length);
        return true;
    }
    return false;
}

bool IsEndOfTrack(const Entry& e) { return e.status == 0xFF && e.metaType == 0x2F; }

} // namespace

CQuarnSmf::CQuarnSmf() = default;

CQuarnSmf::~CQuarnSmf() = default;

int CQuarnSmf::GetEvntList(int index, EvntList** out)
{
    EvntList* list = GetEvntListPtr(index);
    if (out)
        *out = list;
    return list ? 1 : 0;
}

CQuarnSmf::EvntList* CQuarnSmf::GetEvntListPtr(int index)
{
    return index >= 0 && index < kListCount ? &m_lists[static_cast<size_t>(index)] : nullptr;
}

void CQuarnSmf::ClearEvntLists()
{
    for (EvntList& list : m_lists)
        list.RemoveAll();
}

int CQuarnSmf::LoadSmf(std::span<const uint8_t> bytes)
{
    ClearEvntLists();
    m_strErr.clear();
    m_ulErrOffset = kNoOffset;
    // List 0 receives the meta events of a format-1 file's first track, list 1 the other events
    // kept; for format 0, list 0 stays empty.
    SmfReader reader(bytes, m_lists[0], m_lists[1]);
    if (reader.Read())
        return 1;
    // Events read before the problem are not handed out.
    ClearEvntLists();
    m_strErr = reader.error;
    m_ulErrOffset = reader.errorOffset;
    return 0;
}

int CQuarnSmf::SaveSmf(const EvntList* list, std::vector<uint8_t>* out)
{
    m_strErr.clear();
    m_ulErrOffset = kNoOffset;
    if (!out)
        return 0;
    out->clear();
    if (!list) {
        m_strErr = "there is no event list to write";
        return 0;
    }
    const Entries entries = Expand(*list);
    std::vector<uint8_t>& bytes = *out;
    // Format 0, one track, 0x01E0 = 480 ticks per quarter. The last four bytes hold the track
    // length, filled in at the end.
    bytes = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 0};
    auto refuse = [&](std::string what) {
        m_strErr = std::move(what);
        out->clear();
        return 0;
    };
    // Answers false and writes nothing for a negative delta, which means the list is not in time
    // order, or for one above kMaxVarLen.
    auto putDelta = [&](LONGLONG time, LONGLONG previous) {
        const LONGLONG delta = time - previous;
        if (delta < 0 || delta > kMaxVarLen)
            return false;
        PutVarLen(bytes, static_cast<uint32_t>(delta));
        return true;
    };
    // The track gets one end, at the latest of the list's ends and its last
    // event: an end inside the list would cut off what follows it.
    LONGLONG previous = 0, end = 0;
    std::vector<uint8_t> message;
    for (const Entry& e : entries) {
        if (IsEndOfTrack(e)) {
            end = std::max(end, e.time);
            continue;
        }
        if (e.length > kMaxVarLen)
            return refuse(FormatC("an event at tick %lld holds %u bytes, more than a file can", (long long)e.time,
                                  unsigned(e.length)));
        message.clear();
        // Encoded aside first: an event a file cannot carry leaves no delta time behind, and
        // previous stays, so the next delta spans the gap.
        if (!Encode(e, message))
            continue;
        if (!putDelta(e.time, previous))
            return refuse(FormatC("the event at tick %lld follows tick %lld: %s", (long long)e.time,
                                  (long long)previous,
                                  e.time < previous ? "the list is not in time order"
                                                    : "the gap is too long for a delta time"));
        bytes.insert(bytes.end(), message.begin(), message.end());
        previous = e.time;
    }
    if (!putDelta(std::max(end, previous), previous))
        return refuse(
            FormatC("the end of track at tick %lld is too far after tick %lld", (long long)end, (long long)previous));
    bytes.insert(bytes.end(), {0xFF, 0x2F, 0x00});
    // The length is known only now: it counts what follows the 22 bytes of header, tag and length
    // field, and goes to byte 18. A track with nothing but its end at tick 0 gives 4.
    PutU32BE(bytes.data() + 18, static_cast<uint32_t>(bytes.size() - 22));
    return 1;
}
