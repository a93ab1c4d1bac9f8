#pragma once
// One event of the song: a MIDI message, a meta event, a system-exclusive
// message or one of the model's own compound kinds, at a tick relative to the
// start of the block that holds it. The event owns its data block (and, for a
// named item, the task-allocated name that the block points to).

#include "platform/SlotPool.h"
#include "platform/WinTypes.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeinfo>

class Archive;

// One bit per event kind. Short kinds keep their bytes in the record; data
// kinds keep them in the event's data block.
namespace EventType {
constexpr DWORD Other = 0x1; // system status 0xF1-0xFF other than 0xF7
constexpr DWORD Nrpn = 0x2; // data bytes: parameter MSB, LSB, value MSB, LSB
constexpr DWORD Rpn = 0x4; // same layout as Nrpn
constexpr DWORD BankProgram = 0x8; // data bytes: bank MSB, bank LSB, program
constexpr DWORD Short10 = 0x10; // accepted and passed on unchanged
constexpr DWORD NoteOff = 0x20;
constexpr DWORD Note = 0x40; // note on with its duration in the length field
constexpr DWORD KeyPressure = 0x80;
constexpr DWORD ControlChange = 0x100;
constexpr DWORD ProgramChange = 0x200;
constexpr DWORD ChannelPressure = 0x400;
constexpr DWORD PitchBend = 0x800;
constexpr DWORD SysEx = 0x10000; // block: the bytes after 0xF0
constexpr DWORD SysExEscape = 0x20000; // block: the bytes after 0xF7
constexpr DWORD DataOther = 0x40000; // passed on unchanged
constexpr DWORD CompoundNote = 0x80000; // see SplitCompoundNote
constexpr DWORD Meta = 0x100000; // block: meta type byte, then the meta data
constexpr DWORD NamedItem = 0x200000; // block: NamedItemBlockSize bytes
} // namespace EventType

// The whole state of an event apart from ownership, copied in and out as one
// value. `block` points at the owning event's data block (or, in a record
// handed to SetData, at the bytes to copy).
struct SongEventRecord {
    LONG time = 0;
    DWORD type = EventType::Other;
    DWORD channel = 0;
    BYTE data[4] = {};
    LONG length = 0;
    DWORD size = 0;
    BYTE* block = nullptr;
    // State the model keeps, copies and archives without reading it.
    LONG tailWord1 = -1;
    BYTE tailBytes1[5] = {};
    LONG tailWord2 = 0;
    BYTE tailBytes2[8] = {};
};

// Named-item data block: the name pointer in the first eight bytes (the
// pointer itself, with zero padding), then the in-point and the out-point in
// reference time as little-endian 64-bit values at offsets 8 and 16.
constexpr DWORD NamedItemBlockSize = 24;
constexpr size_t NamedItemFirstOffset = 8;
constexpr size_t NamedItemSecondOffset = 16;

// Fills a 24-byte named-item block that refers to `name` (not copied here:
// SetData takes its own copy).
void MakeNamedItemBlock(BYTE (&out)[NamedItemBlockSize], const char16_t* name, LONGLONG first, LONGLONG second);
// The name a named-item record's block points to; null for other records.
const char16_t* GetNamedItemName(const SongEventRecord& rec);
// The two reference times of a named item; FALSE for other records.
BOOL GetNamedItemValues(const SongEventRecord& rec, LONGLONG& first, LONGLONG& second);

// Short kinds (0x1 to 0x800, one bit each) and data kinds (SysEx, its escape,
// DataOther, CompoundNote, Meta).
inline BOOL IsShortEventType(DWORD type)
{
    // One bit of 0x1..0x800 that the table names; 0x1000-0x8000 are not kinds.
    return type != 0 && (type & (type - 1)) == 0 && type <= EventType::PitchBend;
}
BOOL IsDataEventType(DWORD type);

DWORD StatusToType(BYTE status);
// The status byte of a type with channel nibble 0; 0xFF for a meta event; 0
// for a type that has none.
BYTE TypeToStatus(DWORD type);

// A meta event of meta type t (t < 0x80) whose block has the size expected
// for t (type byte included), where a size is expected.
BOOL IsMetaOfType(const SongEventRecord& rec, BYTE metaType);
// Sequencer-specific meta events carrying the manufacturer code 0x43.
BOOL IsOwnSeqSpecific(const SongEventRecord& rec);
BOOL IsOwnSeqSpecificOfKind(const SongEventRecord& rec, int kind);
// Bytes 8-11 of a kind-3 sequencer-specific event, big-endian.
BOOL GetOwnSeqSpecificValue(const SongEventRecord& rec, DWORD& value);
// Bytes 4-8 of a 9-byte 0x7F 0x43 0x00 0x00 meta as five 7-bit groups, most
// significant first; without an output only the test is made.
BOOL GetOwnSeqSpecific35(const SongEventRecord& rec, ULONGLONG* value = nullptr);

// Splits a compound note into a note and a system-exclusive record. The
// system-exclusive record's block points into `compound`'s block, so the
// caller copies it (SetData) before the compound event goes.
BOOL SplitCompoundNote(const SongEventRecord& compound, SongEventRecord& note, SongEventRecord& sysEx);

// The duration of a note, of a compound note (bytes 4-7) and 0 otherwise.
LONG GetEventLength(const SongEventRecord& rec);

class CSongEvent {
public:
    static constexpr const char* ClassName = "CSongEvent";
    static constexpr uint16_t Schema = 1;

    CSongEvent() = default;
    // A MIDI message: the event that SetData of a record of a short kind with
    // these fields gives, made without the record (a read makes many).
    CSongEvent(LONG time, DWORD type, DWORD channel, BYTE data0, BYTE data1)
        : CSongEvent(time, type, channel, data0, data1, 0, 0)
    {
    }
    // The same with a third data byte and the length field (a note's
    // release velocity and length), each field written once.
    CSongEvent(LONG time, DWORD type, DWORD channel, BYTE data0, BYTE data1, BYTE data2, LONG length)
        : m_rec{.time = time, .type = type, .channel = channel, .data = {data0, data1, data2, 0}, .length = length}
    {
        assert(IsShortEventType(type));
    }
    virtual ~CSongEvent()
    {
        if (m_data)
            FreeData();
    }
    CSongEvent(const CSongEvent&) = delete;
    CSongEvent& operator=(const CSongEvent&) = delete;

    // A read makes one event per note and closing a song frees them all
    // again: events come from a pool of equal slots in place of one heap
    // block each. Each event is still made, owned and deleted on its own.
    static void* operator new(std::size_t size) { return Pool().AllocateSized(size); }
    static void operator delete(void* p, std::size_t size) noexcept { Pool().FreeSized(p, size); }

    // Slots for many MIDI messages made one after the other, of this very
    // class, as the constructor of the same fields makes them. Until such an
    // event is given a data block it owns nothing, and its slot may go back
    // with a whole slab of such events: a read makes most of a song's events
    // this way, and freeing that song then need not touch them. Slots are
    // taken from the pool a run at a time and lie next to each other; the
    // slots taken and not used go back with this object.
    class MessageMaker {
    public:
        MessageMaker() = default;
        MessageMaker(const MessageMaker&) = delete;
        MessageMaker& operator=(const MessageMaker&) = delete;
        ~MessageMaker()
        {
            for (; m_next != m_end; m_next += SlotStride())
                Pool().Free(m_next);
        }
        // How many events can be made now without taking slots (at least
        // 1): when none can, slots for up to `more` are taken first. `more`
        // (at least 1) is how many events are still to be made at most.
        size_t Ready(size_t more)
        {
            if (m_next == m_end) {
                assert(SlotStride() == Pool().SlotSize());
                size_t got = 0;
                m_next = static_cast<char*>(Pool().AllocateTrivialRun(more, got));
                m_end = m_next + got * SlotStride();
            }
            return size_t(m_end - m_next) / SlotStride();
        }
        // One of the events Ready counted.
        std::unique_ptr<CSongEvent> MakeReady(LONG time, DWORD type, DWORD channel, BYTE data0, BYTE data1, BYTE data2,
                                              LONG length)
        {
            assert(m_next != m_end);
            // The slots that follow are written next: fetching them now
            // spares a wait on each first write.
            __builtin_prefetch(m_next + PrefetchEvents * SlotStride(), 1);
            void* slot = m_next;
            m_next += SlotStride();
            return std::unique_ptr<CSongEvent>(::new (slot) CSongEvent(time, type, channel, data0, data1, data2, length));
        }

    private:
        static constexpr size_t SlotStride() { return (sizeof(CSongEvent) + 7) / 8 * 8; }
        static constexpr size_t PrefetchEvents = 12;
        char* m_next = nullptr;
        char* m_end = nullptr;
    };

    // Deletes an event of a list that is emptied (null is let be). An event
    // of this very class without a data block owns nothing and needs no
    // destructor: its slot goes back to the pool without the virtual call.
    static void DeleteOwned(CSongEvent* event)
    {
        if (event && !event->m_data && typeid(*event) == typeid(CSongEvent))
            Pool().Free(event);
        else
            delete event;
    }
    // Deletes every event a list that is emptied walks through (see
    // SlotPool::FreeAll for the cursor): slabs of events made by a
    // MessageMaker go back whole, the others one by one.
    template <class Cursor>
    static void DeleteAllOwned(Cursor cursor)
    {
        Pool().FreeAll(cursor, [](void* event) { DeleteOwned(static_cast<CSongEvent*>(event)); });
    }

    // Short kinds take time to length and own no block; data kinds take
    // time, channel, type, size and a copy of the block; a named item takes
    // type, size, a copy of the block and its own copy of the name, and keeps
    // its time and channel. FALSE for an unknown type, a record without the
    // bytes it announces, or when memory runs out; the block is then freed.
    BOOL SetData(const SongEventRecord& rec, BOOL copyTail = FALSE)
    {
        // Most events of a song are short kinds in events without a block:
        // those are set here, without a call.
        if (m_data || copyTail || !IsShortEventType(rec.type))
            return SetDataWithBlock(rec, copyTail);
        m_rec.time = rec.time;
        m_rec.type = rec.type;
        m_rec.channel = rec.channel;
        std::memcpy(m_rec.data, rec.data, sizeof m_rec.data);
        m_rec.length = rec.length;
        // A short kind owns no block: size and pointer stay 0 whatever the
        // record says, so the event never refers to memory it does not own.
        m_rec.size = 0;
        m_rec.block = nullptr;
        return TRUE;
    }
    SongEventRecord GetRecord() const { return m_rec; }
    // Read access without a copy; the block pointer stays the event's.
    const SongEventRecord& Record() const { return m_rec; }

    LONG GetTime() const { return m_rec.time; }
    void SetTime(LONG time) { m_rec.time = time; }
    DWORD GetType() const { return m_rec.type; }
    DWORD GetChannel() const { return m_rec.channel; }
    void SetChannel(DWORD channel) { m_rec.channel = channel; }
    BYTE GetDataByte(int index) const { return m_rec.data[index & 3]; }
    void SetDataByte(int index, BYTE value) { m_rec.data[index & 3] = value; }
    void SetLengthField(LONG length) { m_rec.length = length; }
    DWORD GetSize() const { return m_rec.size; }
    const BYTE* GetBlock() const { return m_rec.block; }
    BYTE* GetBlock() { return m_rec.block; }

    LONG GetLength() const { return GetEventLength(m_rec); }
    // A zeroed data block of `size` bytes (the old one is freed first);
    // size 0 leaves no block. FALSE when memory runs out.
    BOOL AllocData(DWORD size);
    void FreeData();

    // A new event with this event's record and tail; null when memory runs out.
    std::unique_ptr<CSongEvent> Clone() const;

    // Throws ArchiveError on a truncated or malformed stored event.
    void Serialize(Archive& ar);

private:
    BOOL SetDataWithBlock(const SongEventRecord& rec, BOOL copyTail);
    // Takes bytes as the data block; its slab's events can no longer go
    // back in bulk.
    void TakeData(std::unique_ptr<BYTE[]> bytes);
    // Never destroyed: events owned by objects of static storage may be
    // freed after every destructor of this program's files has run.
    static SlotPool& Pool()
    {
        static SlotPool* const pool = new SlotPool(sizeof(CSongEvent));
        return *pool;
    }

    SongEventRecord m_rec;
    std::unique_ptr<BYTE[]> m_data;
};
