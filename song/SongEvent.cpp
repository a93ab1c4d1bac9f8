/*
 * Interprets the byte blocks of event records and manages the memory behind one stored event. The
 * free functions work on a plain record: they check type, null block and size before reading block
 * bytes, and they never take ownership. The CSongEvent methods keep a record and a heap block in
 * step, with the record's block pointer mirroring the owned buffer. Setting, cloning and loading
 * all end in a freshly allocated block, and for a named item in a freshly duplicated name. The old
 * block has to be released while the record still holds its old type, because that type tells
 * whether the block contains a name pointer to free.
 */
#include "song/SongEvent.h"

#include "platform/Archive.h"
#include "platform/TaskMem.h"
#include "platform/TextCodec.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

static_assert(sizeof(char16_t*) <= NamedItemFirstOffset, "the name pointer must fit before the first value");

namespace {

constexpr BYTE OwnSeqHead[3] = {0x7F, 0x43, 0x00};

// The size test makes block[0], the meta type byte, readable for callers.
BOOL IsMetaBlock(const SongEventRecord& rec) { return rec.type == EventType::Meta && rec.block && rec.size >= 1; }

// Size is tested before memcmp so that three bytes exist to compare; the first of them is the meta
// type byte itself.
BOOL BeginsWithOwnSeqHead(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.block && rec.size > 2 && std::memcmp(rec.block, OwnSeqHead, 3) == 0;
}

// Copied bytewise because the block is a plain byte buffer, not a pointer object. The caller gets
// the stored pointer, not a duplicate, so ownership stays where it was.
char16_t* ReadNamePointer(const BYTE* block)
{
    char16_t* name = nullptr;
    std::memcpy(&name, block, sizeof name);
    return name;
}

// Clears all eight bytes first, so that a pointer shorter than that leaves zero padding. The
// pointer being overwritten is not freed here.
void WriteNamePointer(BYTE* block, char16_t* name)
{
    std::memset(block, 0, NamedItemFirstOffset);
    std::memcpy(block, &name, sizeof name);
}

LONGLONG ReadI64(const BYTE* p)
{
    LONGLONG v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void WriteI64(BYTE* p, LONGLONG v) { std::memcpy(p, &v, sizeof v); }

// Both branches must keep the same field order and widths, since the archive carries no field
// names. Going field by field also keeps struct padding out of the stream.
void SerializeTail(Archive& ar, SongEventRecord& rec)
{
    if (ar.IsStoring()) {
        ar << rec.tailWord1;
        ar.Write(rec.tailBytes1, sizeof rec.tailBytes1);
        ar << rec.tailWord2;
        ar.Write(rec.tailBytes2, sizeof rec.tailBytes2);
    } else {
        ar >> rec.tailWord1;
        ar.Read(rec.tailBytes1, sizeof rec.tailBytes1);
        ar >> rec.tailWord2;
        ar.Read(rec.tailBytes2, sizeof rec.tailBytes2);
    }
}

} // namespace

void MakeNamedItemBlock(BYTE (&out)[NamedItemBlockSize], const char16_t* name, LONGLONG first, LONGLONG second)
{
    // The cast only fits the stored pointer type; nothing is written through it. The block borrows
    // the name, which must stay alive until the block has been consumed.
    WriteNamePointer(out, const_cast<char16_t*>(name));
    WriteI64(out + NamedItemFirstOffset, first);
    WriteI64(out + NamedItemSecondOffset, second);
}

const char16_t* GetNamedItemName(const SongEventRecord& rec)
{
    if (rec.type != EventType::NamedItem || !rec.block || rec.size < NamedItemBlockSize)
        return nullptr;
    return ReadNamePointer(rec.block);
}

BOOL GetNamedItemValues(const SongEventRecord& rec, LONGLONG& first, LONGLONG& second)
{
    // On FALSE both outputs keep whatever the caller had in them.
    if (rec.type != EventType::NamedItem || !rec.block || rec.size < NamedItemBlockSize)
        return FALSE;
    first = ReadI64(rec.block + NamedItemFirstOffset);
    second = ReadI64(rec.block + NamedItemSecondOffset);
    return TRUE;
}

// NamedItem is left out on purpose of the plain data kinds: its block holds a pointer, so
// SetDataWithBlock tests for it separately and duplicates the name.
BOOL IsDataEventType(DWORD type)
{
    switch (type) {
    case EventType::SysEx:
    case EventType::SysExEscape:
    case EventType::DataOther:
    case EventType::CompoundNote:
    case EventType::Meta:
        return TRUE;
    default:
        return FALSE;
    }
}

// The channel nibble is dropped: 0x93 >> 4 is 9, 9 - 8 is 1, and 0x20 << 1 gives 0x40, Note. 0xFF
// yields Other, not Meta, so this is no full inverse of TypeToStatus.
DWORD StatusToType(BYTE status)
{
    if (status == 0xF0)
        return EventType::SysEx;
    if (status == 0xF7)
        return EventType::SysExEscape;
    if (status < 0x80 || status > 0xEF)
        return EventType::Other;
    // 0x80 -> 0x20, 0x90 -> 0x40 ... 0xE0 -> 0x800.
    return DWORD(0x20) << ((status >> 4) - 8);
}

BYTE TypeToStatus(DWORD type)
{
    switch (type) {
    case EventType::NoteOff: return 0x80;
    case EventType::Note: return 0x90;
    case EventType::KeyPressure: return 0xA0;
    case EventType::ControlChange: return 0xB0;
    case EventType::ProgramChange: return 0xC0;
    case EventType::ChannelPressure: return 0xD0;
    case EventType::PitchBend: return 0xE0;
    case EventType::SysEx: return 0xF0;
    case EventType::SysExEscape: return 0xF7;
    case EventType::Meta: return 0xFF;
    // Kinds such as Nrpn, Rpn and BankProgram have no single status byte. Zero cannot be mistaken
    // for one, as status bytes start at 0x80.
    default: return 0;
    }
}

BOOL IsMetaOfType(const SongEventRecord& rec, BYTE metaType)
{
    if (metaType >= 0x80 || !IsMetaBlock(rec) || rec.block[0] != metaType)
        return FALSE;
    // Sizes count the type byte: a tempo has three data bytes, so its block is 4 long.
    DWORD expected = 0;
    switch (metaType) {
    case 0x00: expected = 3; break; // sequence number
    case 0x20: expected = 2; break; // channel prefix
    case 0x2F: expected = 1; break; // end of track
    case 0x51: expected = 4; break; // tempo
    case 0x54: expected = 6; break; // SMPTE offset
    case 0x58: expected = 5; break; // time signature
    case 0x59: expected = 3; break; // key signature
    // Other meta types, such as text, have no fixed length, so a matching type byte is enough.
    default: return TRUE;
    }
    return rec.size == expected;
}

BOOL IsOwnSeqSpecific(const SongEventRecord& rec) { return BeginsWithOwnSeqHead(rec); }

BOOL IsOwnSeqSpecificOfKind(const SongEventRecord& rec, int kind)
{
    // Whole block sizes indexed by kind, the three head bytes included. The range test on kind
    // must come before the lookup.
    static constexpr DWORD sizes[] = {9, 5, 8, 12};
    if (kind < 0 || kind > 3 || !BeginsWithOwnSeqHead(rec))
        return FALSE;
    return rec.size == sizes[kind];
}

BOOL GetOwnSeqSpecificValue(const SongEventRecord& rec, DWORD& value)
{
    // Kind 3 implies a size of exactly 12, which makes b[11] the last valid index.
    if (!IsOwnSeqSpecificOfKind(rec, 3))
        return FALSE;
    const BYTE* b = rec.block;
    value = (DWORD(b[8]) << 24) | (DWORD(b[9]) << 16) | (DWORD(b[10]) << 8) | DWORD(b[11]);
    return TRUE;
}

BOOL GetOwnSeqSpecific35(const SongEventRecord& rec, ULONGLONG* value)
{
    // The size equals that of kind 0, but here the fourth byte must also be zero.
    if (!BeginsWithOwnSeqHead(rec) || rec.size != 9 || rec.block[3] != 0x00)
        return FALSE;
    if (value) {
        ULONGLONG v = 0;
        // Five groups of 7 bits make 35, too many for a DWORD. Bytes 00 00 00 01 02 give (1 << 7)
        // | 2 = 130; the top bit of each byte is ignored.
        for (int i = 4; i < 9; ++i)
            v = (v << 7) | (rec.block[i] & 0x7F);
        *value = v;
    }
    return TRUE;
}

BOOL SplitCompoundNote(const SongEventRecord& compound, SongEventRecord& note, SongEventRecord& sysEx)
{
    // Layout: a zero byte, three note data bytes, a four-byte length, then the system-exclusive
    // bytes. Requiring more than 8 bytes leaves at least one for the second part; a block of 12
    // yields a sysEx size of 4.
    if (compound.type != EventType::CompoundNote || !compound.block || compound.size <= 8 || compound.block[0] != 0)
        return FALSE;
    // Resetting the output clears fields not set below, such as the fourth data byte. The outputs
    // must be other objects than compound, which is still read afterwards.
    note = SongEventRecord{};
    note.time = compound.time;
    note.type = EventType::Note;
    note.channel = compound.channel;
    std::memcpy(note.data, compound.block + 1, 3);
    std::memcpy(&note.length, compound.block + 4, 4);

    sysEx = SongEventRecord{};
    sysEx.time = compound.time;
    sysEx.type = EventType::SysEx;
    sysEx.channel = compound.channel;
    sysEx.size = compound.size - 8;
    sysEx.block = compound.block + 8;
    return TRUE;
}

LONG GetEventLength(const SongEventRecord& rec)
{
    if (rec.type == EventType::Note)
        return rec.length;
    // Less strict than SplitCompoundNote: exactly 8 bytes suffice, since only the length is read,
    // and the leading byte is not checked.
    if (rec.type == EventType::CompoundNote && rec.block && rec.size >= 8) {
        LONG length = 0;
        std::memcpy(&length, rec.block + 4, 4);
        return length;
    }
    return 0;
}

void CSongEvent::FreeData()
{
    // The name has to go first, because its only pointer lives in the block released next. Type
    // and size must still describe the current block at this point; the type is left unchanged
    // afterwards.
    if (m_rec.type == EventType::NamedItem && m_data && m_rec.size >= NamedItemBlockSize)
        TaskMemFree(ReadNamePointer(m_data.get()));
    m_data.reset();
    m_rec.block = nullptr;
    m_rec.size = 0;
}

// Expects FreeData to have run, since replacing the buffer alone would lose a named item's name.
// The caller sets m_rec.size afterwards. Marking the event matters because slabs returned whole
// skip destructors, which would leak the block.
void CSongEvent::TakeData(std::unique_ptr<BYTE[]> bytes)
{
    m_data = std::move(bytes);
    m_rec.block = m_data.get();
    if (m_data)
        Pool().MarkNonTrivial(this);
}

BOOL CSongEvent::AllocData(DWORD size)
{
    FreeData();
    if (size == 0)
        return TRUE;
    try {
        TakeData(std::make_unique<BYTE[]>(size));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Set only once the buffer exists, so a failed allocation leaves size 0 and a null block.
    m_rec.size = size;
    return TRUE;
}

BOOL CSongEvent::SetDataWithBlock(const SongEventRecord& rec, BOOL copyTail)
{
    if (IsShortEventType(rec.type)) {
        FreeData();
        m_rec.time = rec.time;
        m_rec.type = rec.type;
        m_rec.channel = rec.channel;
        std::memcpy(m_rec.data, rec.data, sizeof m_rec.data);
        m_rec.length = rec.length;
        // A short kind owns no block: size and pointer stay 0 whatever the
        // record says, so the event never refers to memory it does not own.
    } else if (IsDataEventType(rec.type) || rec.type == EventType::NamedItem) {
        const bool named = rec.type == EventType::NamedItem;
        // A data kind with size 0 passes and ends up without a block; a named item needs its full
        // 24 bytes.
        if ((rec.size && !rec.block) || (named && rec.size < NamedItemBlockSize)) {
            FreeData();
            return FALSE;
        }
        // The record may point into this event's own block: copy before freeing.
        std::unique_ptr<BYTE[]> bytes;
        char16_t* name = nullptr;
        try {
            if (rec.size) {
                bytes = std::make_unique<BYTE[]>(rec.size);
                std::memcpy(bytes.get(), rec.block, rec.size);
            }
        } catch (const std::bad_alloc&) {
            FreeData();
            return FALSE;
        }
        // The copied bytes still hold the source's name pointer. It is replaced by a duplicate, or
        // two events would free the same name. A null source name becomes an empty string.
        if (named) {
            const char16_t* source = ReadNamePointer(rec.block);
            name = TaskMemWideDup(source ? std::u16string_view(source) : std::u16string_view());
            if (!name) {
                FreeData();
                return FALSE;
            }
            WriteNamePointer(bytes.get(), name);
        }
        // Everything that can fail is done by now. The old block is freed before the type changes,
        // so an old name is still recognised.
        FreeData();
        TakeData(std::move(bytes));
        m_rec.size = rec.size;
        m_rec.type = rec.type;
        // A named item keeps the time and channel the event had.
        if (!named) {
            m_rec.time = rec.time;
            m_rec.channel = rec.channel;
        }
    } else {
        FreeData();
        return FALSE;
    }
    // Without copyTail the event keeps the tail it had.
    if (copyTail) {
        m_rec.tailWord1 = rec.tailWord1;
        std::memcpy(m_rec.tailBytes1, rec.tailBytes1, sizeof m_rec.tailBytes1);
        m_rec.tailWord2 = rec.tailWord2;
        std::memcpy(m_rec.tailBytes2, rec.tailBytes2, sizeof m_rec.tailBytes2);
    }
    return TRUE;
}

std::unique_ptr<CSongEvent> CSongEvent::Clone() const
{
    try {
        auto copy = std::make_unique<CSongEvent>();
        if (m_rec.type == EventType::NamedItem) {
            // Named items keep their own time and channel through SetData.
            copy->m_rec.time = m_rec.time;
            copy->m_rec.channel = m_rec.channel;
        }
        // Null therefore also results when SetData refuses the record, for instance a named item
        // whose block has been freed.
        if (!copy->SetData(m_rec, TRUE))
            return nullptr;
        // Data kinds take only time, channel, type and size from a record.
        std::memcpy(copy->m_rec.data, m_rec.data, sizeof m_rec.data);
        copy->m_rec.length = m_rec.length;
        return copy;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CSongEvent::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar << m_rec.time << m_rec.type << m_rec.channel;
        ar.Write(m_rec.data, sizeof m_rec.data);
        ar << m_rec.length << m_rec.size;
        if (m_rec.size) {
            if (m_rec.type == EventType::NamedItem) {
                // The name pointer means nothing in a file: its bytes are
                // stored as zeros and the name follows as a string.
                std::vector<BYTE> bytes(m_rec.block, m_rec.block + m_rec.size);
                std::memset(bytes.data(), 0, NamedItemFirstOffset);
                ar.Write(bytes.data(), bytes.size());
            } else {
                ar.Write(m_rec.block, m_rec.size);
            }
        }
        if (m_rec.type == EventType::NamedItem) {
            const char16_t* name = GetNamedItemName(m_rec);
            ar.WriteString(name ? Utf16ToUtf8(name) : std::string());
        }
        SerializeTail(ar, m_rec);
        return;
    }

    // Must precede the assignment to m_rec, which would overwrite the type that marks an old name
    // for freeing.
    FreeData();
    SongEventRecord rec;
    // Kept apart from rec.size, so m_rec never announces bytes before AllocData has provided them.
    DWORD size = 0;
    ar >> rec.time >> rec.type >> rec.channel;
    ar.Read(rec.data, sizeof rec.data);
    ar >> rec.length >> size;
    // Checked before allocating, so a corrupt size cannot request a huge buffer.
    if (size > ar.remaining())
        ar.Fail("event data block runs past the end of the file");
    if (rec.type == EventType::NamedItem && size < NamedItemBlockSize)
        ar.Fail("named item data block is too short");
    m_rec = rec;
    if (!AllocData(size))
        ar.Fail("no memory for an event data block");
    ar.Read(m_data.get(), size);
    if (rec.type == EventType::NamedItem) {
        // Until the name is read the block holds no pointer to free.
        WriteNamePointer(m_data.get(), nullptr);
        const std::u16string name = Utf8ToUtf16(ar.ReadString());
        char16_t* copy = TaskMemWideDup(name);
        if (!copy)
            ar.Fail("no memory for a named item's name");
        // From here on the event owns the name, and FreeData will release it along with the block.
        WriteNamePointer(m_data.get(), copy);
    }
    SerializeTail(ar, m_rec);
}
