#pragma once
// The records, masks, codes and identifiers that cross the host song
// interface between the document and the articulation engine. Items are
// addressed by opaque position handles; records handed out own their names
// and data blocks, which the receiver frees with TaskMemFree.
//
// The fields keep their widths and order; pointer-sized fields are native
// pointers, so on a 64-bit build the records are larger than the 32-bit
// layout they follow. Nothing stores these records in files.

#include "platform/Guid.h"
#include "platform/WinTypes.h"

#include <cstdint>

// Status codes (negative = failure).
constexpr HRESULT S_OK = 0x00000000;
constexpr HRESULT MP_S_ENDEDIT = 0x00041206;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr HRESULT MP_E_TIMEBASE = static_cast<HRESULT>(0x80041100);
constexpr HRESULT MP_E_TIMEFORMAT = static_cast<HRESULT>(0x80041101);
constexpr HRESULT MP_E_TIMEOPTION = static_cast<HRESULT>(0x80041103);
constexpr HRESULT MP_E_NOITEM = static_cast<HRESULT>(0x80041200);
constexpr HRESULT MP_E_PORT = static_cast<HRESULT>(0x80041205);

inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

// Item kinds of the sequence methods.
enum : uint32_t { MP_KIND_TRACK = 1, MP_KIND_BLOCK = 2, MP_KIND_EVENT = 3 };

// Time formats.
enum _MPTIME_FORMAT : uint32_t {
    MP_TIMEFORMAT_REFTIME = 1, // 100-nanosecond units through the tempo map
    MP_TIMEFORMAT_TICK = 2,    // 960 ticks per quarter note
    MP_TIMEFORMAT_UNSUPPORTED = 4,
};

// Read masks: the low bits filter by type; these flags ask for more.
constexpr uint32_t MP_MASK_NAME = 0x10000000;
constexpr uint32_t MP_MASK_SELECTED = 0x80000000;
// The masks the engine walks with.
constexpr uint32_t MP_MASK_ALL_TRACKS = 0x1F;
constexpr uint32_t MP_MASK_MIDI_TRACKS = 0x2;
constexpr uint32_t MP_MASK_BLOCKS = 0x6;
constexpr uint32_t MP_MASK_ALL_EVENTS = 0x3F0FFF;

// Field masks of SetData.
constexpr uint32_t MP_SET_TRACK_TYPE = 0x1;
constexpr uint32_t MP_SET_TRACK_PORT = 0x10;
constexpr uint32_t MP_SET_TRACK_CHANNEL = 0x20;
constexpr uint32_t MP_SET_TRACK_TRANSPOSE = 0x80;
constexpr uint32_t MP_SET_TRACK_NUMBER = 0x100;
constexpr uint32_t MP_SET_TRACK_NAME = 0x200;
constexpr uint32_t MP_SET_TRACK_FLAG = 0x1000;
constexpr uint32_t MP_SET_TRACK_MUTE = 0x2000;
constexpr uint32_t MP_SET_BLOCK_KIND = 0x1;
constexpr uint32_t MP_SET_BLOCK_START = 0x10;
constexpr uint32_t MP_SET_BLOCK_END = 0x20;
constexpr uint32_t MP_SET_BLOCK_NAME = 0x200;
constexpr uint32_t MP_SET_BLOCK_FLAG = 0x2000;
constexpr uint32_t MP_SET_SELECT = 0x8000;

// Event type bits (the song model's type bits).
constexpr uint32_t MP_EVENT_OTHER = 0x1;
constexpr uint32_t MP_EVENT_NOTEOFF = 0x20;
constexpr uint32_t MP_EVENT_NOTE = 0x40;
constexpr uint32_t MP_EVENT_KEYAFTERTOUCH = 0x80;
constexpr uint32_t MP_EVENT_CONTROL = 0x100;
constexpr uint32_t MP_EVENT_PROGRAM = 0x200;
constexpr uint32_t MP_EVENT_CHANAFTERTOUCH = 0x400;
constexpr uint32_t MP_EVENT_PITCHBEND = 0x800;
constexpr uint32_t MP_EVENT_SYSEX = 0x10000;
constexpr uint32_t MP_EVENT_SYSEXESC = 0x20000;
constexpr uint32_t MP_EVENT_DATA = 0x40000;
constexpr uint32_t MP_EVENT_COMPOUND = 0x80000;
constexpr uint32_t MP_EVENT_META = 0x100000;
constexpr uint32_t MP_EVENT_NAMED = 0x200000;

// Position triple of an item: track, block, event (0 = none).
struct MPPOS {
    POSITION track = nullptr;
    POSITION block = nullptr;
    POSITION event = nullptr;
};

// Track record.
struct _MPTRACKINFO {
    uint32_t type = 0;
    uint32_t flags = 0; // 1 flag, 2 mute, 4 current track (read only)
    uint32_t reserved = 0;
    uint32_t port = 0;
    uint32_t channel = 0;
    uint32_t reserved2 = 0;
    int32_t transpose = 0;
    uint32_t number = 0; // 0 = master track
    char16_t* name = nullptr;
};
constexpr uint32_t MP_TRACK_FLAG = 0x1;
constexpr uint32_t MP_TRACK_MUTE = 0x2;
constexpr uint32_t MP_TRACK_CURRENT = 0x4;

// Block record.
struct _MPBLOCKINFO {
    uint32_t kind = 0; // 4 = link block
    uint32_t flags = 0; // 2 flag, 4 selected (read only)
    uint32_t reserved = 0;
    uint32_t reserved2 = 0;
    int64_t start = 0;
    int64_t end = 0;
    uint32_t timeFormat = MP_TIMEFORMAT_TICK;
    POSITION linkTrack = nullptr;
    POSITION linkBlock = nullptr;
    char16_t* name = nullptr;
};
constexpr uint32_t MP_BLOCK_FLAG = 0x2;
constexpr uint32_t MP_BLOCK_SELECTED = 0x4;
// The kind of a block that shows another block's events.
constexpr uint32_t MP_BLOCK_KIND_LINK = 4;

// Event record. For channel messages `length` is the length word and
// `data` the four data bytes; for data events `length` is the byte count and
// `block` the task-allocated data; for a named item `name` is its wide name
// and `item` its two 64-bit values.
struct tagMPEVENT {
    uint32_t type = 0;
    uint32_t flags = 0; // 4 selected (read only)
    uint32_t reserved = 0;
    uint32_t reserved1 = 0;
    uint32_t channel = 0;
    uint32_t reserved2 = 0;
    int64_t time = 0; // ticks from the start of the block
    uint32_t timeFormat = MP_TIMEFORMAT_TICK;
    uint32_t reserved3 = 0;
    uint32_t length = 0;
    char16_t* name = nullptr; // named item only
    uint8_t data[4] = {0, 0, 0, 0};
    uint8_t* block = nullptr; // data events only
    int64_t item[2] = {0, 0};
};
using MPEVENT = tagMPEVENT;
constexpr uint32_t MP_EVENT_SELECTED = 0x4;

// Frees what a record read through the interface owns and clears the pointers.
void MPFreeTrackInfo(_MPTRACKINFO& info);
void MPFreeBlockInfo(_MPBLOCKINFO& info);
void MPFreeEvent(tagMPEVENT& ev);
// True for the event types that carry a data block.
bool MPIsDataEventType(uint32_t type);
// True for every type an event record may carry.
bool MPIsValidEventType(uint32_t type);

// Port list.
struct MPPORTENTRY {
    uint32_t port = 0;
    GUID id;
    char16_t* name = nullptr;
};
struct MPPORTLIST {
    uint32_t count = 0;
    MPPORTENTRY* ports = nullptr;
};
void MPFreePortList(MPPORTLIST& list);

// Property identifiers.
namespace MPProperty {
extern const GUID Tempo;
extern const GUID Meter;
extern const GUID Key;
extern const GUID Range;      // two times and a format; accepted without effect
extern const GUID Position;   // a time and a format; accepted without effect
extern const GUID Word4;      // 4 bytes; accepted without effect
extern const GUID Notify;     // a notification record; accepted without effect
extern const GUID ZeroWordA;  // reads 0, set accepted
extern const GUID ZeroWordB;  // reads 0, set accepted
extern const GUID ZeroWordC;  // reads 0, set refused
extern const GUID PortChannel; // channel record of a port
extern const GUID Empty12;    // 12 bytes, no output
extern const GUID AnySize;    // get of any size succeeds
extern const GUID SetWord;    // set of 4 bytes accepted
extern const GUID Pair12;     // 12 bytes both ways, no effect
extern const GUID SetAny;     // set of any size accepted
extern const GUID SetFails;   // set of 16 bytes always fails
extern const GUID UndoStep;   // opens or closes a named undo step
} // namespace MPProperty

// Change notification handed to the views.
struct SongChangeHint {
    GUID id;
    uint32_t reserved[4] = {0, 0, 0, 0};
    uint32_t timeFormat = MP_TIMEFORMAT_TICK;
    uint32_t flags = 0;
    uint32_t scope = 0;
    uint32_t kind = 0;
    MPPOS before;
    MPPOS after;
};

namespace MPNotify {
extern const GUID DataChanged;
extern const GUID KeyChanged;
extern const GUID MeterChanged;
extern const GUID TempoChanged;
extern const GUID PortsChanged;
extern const GUID UndoChanged;
extern const GUID SelectionChanged;
extern const GUID PluginRemoved;
} // namespace MPNotify

// Change flags of a notification.
constexpr uint32_t MP_CHANGE_TYPE = 0x1;
constexpr uint32_t MP_CHANGE_DATA = 0x2;
constexpr uint32_t MP_CHANGE_PORT_OR_TIME = 0x10;
constexpr uint32_t MP_CHANGE_CHANNEL = 0x20;
constexpr uint32_t MP_CHANGE_RESERVED = 0x40;
constexpr uint32_t MP_CHANGE_TRANSPOSE = 0x80;
constexpr uint32_t MP_CHANGE_MOVED = 0x100;
constexpr uint32_t MP_CHANGE_NAME = 0x200;
constexpr uint32_t MP_CHANGE_FLAG = 0x1000;
constexpr uint32_t MP_CHANGE_MUTE = 0x2000;
constexpr uint32_t MP_CHANGE_ATTRIBUTES = 0x10000;
constexpr uint32_t MP_CHANGE_INSERTED = 0x20000;
constexpr uint32_t MP_CHANGE_DELETED = 0x40000;
constexpr uint32_t MP_CHANGE_BLOCK_MOVED = 0x80000;
constexpr uint32_t MP_CHANGE_BLOCK_COPIED = 0x100000;
constexpr uint32_t MP_CHANGE_CONTENT = 0x200000;
