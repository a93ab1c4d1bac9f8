/*
 * Frees the task-allocated memory that song interface records own, tests event type bits, and
 * defines the property and notification identifiers. Freed pointers are cleared, so a second call
 * on the same record frees nothing twice. The identifiers are built from text during static
 * initialization, so a static initializer in another file can't count on finding them set.
 */
#include "host/HostRecords.h"

#include "platform/TaskMem.h"

namespace {
GUID guid(const char* text) { return *GuidFromString(text); }
} // namespace

// A walk frees every record it reads, and most own nothing.
void MPFreeTrackInfo(_MPTRACKINFO& info)
{
    if (!info.name)
        return;
    TaskMemFree(info.name);
    info.name = nullptr;
}

void MPFreeBlockInfo(_MPBLOCKINFO& info)
{
    if (!info.name)
        return;
    TaskMemFree(info.name);
    info.name = nullptr;
}

void MPFreeEvent(tagMPEVENT& ev)
{
    if (!ev.block && !ev.name)
        return;
    // Either pointer may still be null here. The length field keeps its value and no longer
    // describes a block.
    TaskMemFree(ev.block);
    TaskMemFree(ev.name);
    ev.block = nullptr;
    ev.name = nullptr;
}

bool MPIsDataEventType(uint32_t type)
{
    // Compares whole values, so a mask of two data bits, such as 0x30000, gives false, and so does
    // MP_EVENT_NAMED.
    return type == MP_EVENT_SYSEX || type == MP_EVENT_SYSEXESC || type == MP_EVENT_DATA ||
           type == MP_EVENT_COMPOUND || type == MP_EVENT_META;
}

// One bit alone: a channel type (0x2 to 0x800), a data type or the named
// item (0x10000 to 0x200000).
bool MPIsValidEventType(uint32_t type)
{
    constexpr uint32_t kTypeBits = 0x00000FFE | 0x003F0000;
    // A lone bit shares nothing with itself minus one: 0x40 & 0x3F is 0, while 0x60 & 0x5F leaves
    // 0x40 and fails. Zero passes that half, so the mask test has to refuse it, along with
    // MP_EVENT_OTHER.
    return (type & (type - 1)) == 0 && (type & kTypeBits) != 0;
}

void MPFreePortList(MPPORTLIST& list)
{
    // The names go first because their pointers lie in the array freed next. A null array with a
    // count left over is never indexed.
    for (uint32_t i = 0; list.ports && i < list.count; ++i)
        TaskMemFree(list.ports[i].name);
    TaskMemFree(list.ports);
    list.ports = nullptr;
    list.count = 0;
}

namespace MPProperty {
const GUID Tempo = guid("{9DD48DD0-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID Meter = guid("{9DD48DD1-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID Key = guid("{9DD48DD2-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID Range = guid("{9DD48DD5-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID Position = guid("{9DD48DD6-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID Word4 = guid("{9DD48DD7-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID Notify = guid("{9DD48DD8-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID ZeroWordA = guid("{9F896321-6BED-11D5-BB24-00B0D0D2CEA4}");
const GUID ZeroWordB = guid("{9F896322-6BED-11D5-BB24-00B0D0D2CEA4}");
const GUID ZeroWordC = guid("{210C1F41-8071-11D5-BB24-00B0D0D2CEA4}");
const GUID PortChannel = guid("{74754761-B2B7-11D5-BB24-00B0D0D2CEA4}");
const GUID Empty12 = guid("{F22745E1-C49C-11D5-92D4-00B0D0D2CEA4}");
const GUID AnySize = guid("{24064801-C573-11D5-92D4-00B0D0D2CEA4}");
const GUID SetWord = guid("{24064802-C573-11D5-92D4-00B0D0D2CEA4}");
const GUID Pair12 = guid("{EF742C81-EFCD-11D5-92D4-00B0D0D2CEA4}");
const GUID SetAny = guid("{5CF98221-B26E-11D5-BB24-00B0D0D2CEA4}");
const GUID SetFails = guid("{C2188B21-C46F-11D5-92D4-00B0D0D2CEA4}");
const GUID UndoStep = guid("{A6AF6AA1-0396-11D6-92D4-00B0D0D2CEA4}");
} // namespace MPProperty

namespace MPNotify {
const GUID DataChanged = guid("{9DD48DE0-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID KeyChanged = guid("{9DD48DE3-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID MeterChanged = guid("{9DD48DE4-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID TempoChanged = guid("{9DD48DE5-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID PortsChanged = guid("{9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID UndoChanged = guid("{9DD48DEC-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID SelectionChanged = guid("{9DD48DEE-9F3F-4E80-BCB5-4482A5B5240A}");
const GUID PluginRemoved = guid("{FF3E2F61-6BD1-11D5-BB24-00B0D0D2CEA4}");
} // namespace MPNotify
