/*
 * Answers plug-in requests for edits, song properties and attached plug-ins; sequence walks, time
 * conversion and port opening fail here. A write edit couples the lock with one undo step, opened
 * after the lock is taken and closed before it is released. Attaching copies a registry record,
 * sets this manager as its owner, checks it and moves it into m_plugins, which owns it from then
 * on. Closing a window can delete a record, so code that handles one looks it up first and drops
 * the pointer afterwards. Records loaded from storage need BindAfterLoad, which sets their owner.
 */
#include "host/PluginManager.h"

#include "host/PluginEnumrater.h"
#include "platform/Guid.h"
#include "platform/TextCodec.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace {
// Property records arrive and leave as raw bytes of a given size.
template <class T>
T LoadWord(const void* record, size_t offset)
{
    // Copying bytes instead of casting the pointer keeps the read valid when the caller's buffer
    // is not aligned for T.
    T value{};
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof value);
    return value;
}

// T decides how many bytes are written. Callers storing a literal name the type, since a plain 0
// would be an int and fill only part of an eight-byte field.
template <class T>
void StoreWord(void* record, size_t offset, T value)
{
    std::memcpy(static_cast<uint8_t*>(record) + offset, &value, sizeof value);
}

HRESULT AnswerIfBound(bool bound) { return bound ? S_OK : E_FAIL; }
} // namespace

// --- Sequence: a manager without a document has nothing to walk or change.

HRESULT CPluginManager::GetFirst(MPPOS*, DWORD, void*, POSITION*, DWORD) { return E_FAIL; }
HRESULT CPluginManager::GetLast(MPPOS*, DWORD, void*, POSITION*, DWORD) { return E_FAIL; }
HRESULT CPluginManager::GetNext(MPPOS*, DWORD, void*, POSITION*, DWORD) { return E_FAIL; }
HRESULT CPluginManager::GetPrev(MPPOS*, DWORD, void*, POSITION*, DWORD) { return E_FAIL; }
HRESULT CPluginManager::GetData(MPPOS*, DWORD, void*, DWORD) { return E_FAIL; }
HRESULT CPluginManager::SetData(MPPOS*, DWORD, const void*, DWORD) { return E_FAIL; }
HRESULT CPluginManager::InsertData(MPPOS*, DWORD, const void*) { return E_FAIL; }
HRESULT CPluginManager::MoveData(DWORD, MPPOS*, MPPOS*, LONGLONG, DWORD) { return E_FAIL; }
HRESULT CPluginManager::DeleteData(DWORD, MPPOS*) { return E_FAIL; }
HRESULT CPluginManager::SelectData(DWORD, DWORD, DWORD, MPPOS*) { return E_FAIL; }
HRESULT CPluginManager::GetUndoName(char16_t**, DWORD) { return E_FAIL; }
HRESULT CPluginManager::ExecUndo(DWORD) { return E_FAIL; }

// --- Edits -------------------------------------------------------------------

HRESULT CPluginManager::BeginEdit(DWORD mode, const char16_t* undoName)
{
    if (!IsBound())
        return E_FAIL;
    // A read edit opens no undo step and ignores undoName.
    if (mode == 0)
        return m_lock.AcquireRead() ? S_OK : E_FAIL;
    if (mode != 1)
        return E_INVALIDARG;
    if (!undoName)
        return E_POINTER;
    // Taking the lock first means a nested write edit is refused before it can open a second undo
    // step.
    if (!m_lock.AcquireWrite())
        return E_FAIL;
    if (!OpenUndoStep(Utf16ToUtf8(undoName))) {
        // Without this the writer would stay held after a failed call, and the next BeginEdit
        // would be refused.
        m_lock.Release();
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CPluginManager::EndEdit(DWORD endMode)
{
    if (!IsBound())
        return E_FAIL;
    // An EndEdit without its BeginEdit must neither close a step someone
    // else opened nor unbalance the reader count.
    if (!m_lock.IsHeld())
        return S_OK;
    HRESULT hr = S_OK;
    if (m_lock.GetMode() == 1) {
        CloseUndoStep();
        // The undo step is closed for either endMode; only the answer differs. A read edit answers
        // S_OK whatever endMode is.
        hr = endMode ? S_OK : MP_S_ENDEDIT;
    }
    m_lock.Release();
    return hr;
}

// --- Time ----------------------------------------------------------------------

HRESULT CPluginManager::TimeConvert(LONGLONG, DWORD, DWORD, LONGLONG* result, DWORD, DWORD)
{
    // A null result is told apart from a conversion that cannot be done. With a valid pointer,
    // *result is left unwritten.
    return result ? E_FAIL : E_INVALIDARG;
}

HRESULT CPluginManager::TimeToMeas(LONGLONG, DWORD, DWORD, DWORD*, DWORD*, DWORD*) { return E_FAIL; }
HRESULT CPluginManager::MeasToTime(DWORD, DWORD, DWORD, LONGLONG*, DWORD, DWORD) { return E_FAIL; }
HRESULT CPluginManager::GetTimeBase(DWORD, DWORD*) { return E_FAIL; }

// --- Properties ------------------------------------------------------------------

HRESULT CPluginManager::GetProperty(const GUID& id, LONGLONG tick, LONGLONG* entryTime, DWORD size, void* record)
{
    using namespace MPProperty;
    // Answered before any size or record check, so a null record is accepted and nothing is
    // written.
    if (id == AnySize)
        return S_OK;
    // The size must match exactly: a larger buffer is refused just like a smaller one.
    auto sized = [&](size_t expected) { return size == expected && record; };
    const LONG atTick = static_cast<LONG>(tick);

    if (id == Tempo || id == Meter || id == Key) {
        // Meter and key share one size test, so MPKEYPROP must stay the same size as MPMETERPROP,
        // or the key copy below would not fit the buffer that was checked.
        if (!sized(id == Tempo ? sizeof(MPTEMPOPROP) : sizeof(MPMETERPROP)))
            return E_INVALIDARG;
        if (entryTime)
            *entryTime = 0;
        LONGLONG found = 0;
        if (id == Tempo) {
            MPTEMPOPROP out;
            // Without a document the lookup is skipped, yet the record is written as constructed
            // and the call answers S_OK with entry time 0. Meter and key behave the same way. A
            // tempo record carries its own tick, which serves as the entry time.
            if (IsBound() && LookupTempo(atTick, out))
                found = out.tick;
            // The record's last four bytes stay the caller's.
            StoreWord(record, offsetof(MPTEMPOPROP, tick), out.tick);
            StoreWord(record, offsetof(MPTEMPOPROP, bpm), out.bpm);
        } else if (id == Meter) {
            MPMETERPROP out;
            if (IsBound())
                LookupMeter(atTick, out, found);
            std::memcpy(record, &out, sizeof out);
        } else {
            MPKEYPROP out;
            if (IsBound())
                LookupKey(atTick, out, found);
            std::memcpy(record, &out, sizeof out);
        }
        if (entryTime)
            *entryTime = found;
        return S_OK;
    }
    if (id == Range) {
        if (!sized(sizeof(MPTIMERANGEPROP)))
            return E_INVALIDARG;
        // The range is reported as 0 to 0 in ticks whether or not a document is bound.
        StoreWord<int64_t>(record, offsetof(MPTIMERANGEPROP, start), 0);
        StoreWord<int64_t>(record, offsetof(MPTIMERANGEPROP, end), 0);
        StoreWord<uint32_t>(record, offsetof(MPTIMERANGEPROP, timeFormat), MP_TIMEFORMAT_TICK);
        return S_OK;
    }
    if (id == Position) {
        if (!sized(sizeof(MPTIMEPOSPROP)))
            return E_INVALIDARG;
        // The record is input here: its timeFormat is read, and the record is left as the caller
        // filled it.
        if (!IsBound() ||
            LoadWord<uint32_t>(record, offsetof(MPTIMEPOSPROP, timeFormat)) == MP_TIMEFORMAT_UNSUPPORTED)
            return E_FAIL;
        return S_OK;
    }
    // Size is tested before binding, so a wrong size answers E_INVALIDARG even without a document.
    // The word itself is not written.
    if (id == Word4)
        return sized(4) ? AnswerIfBound(IsBound()) : E_INVALIDARG;
    if (id == ZeroWordA || id == ZeroWordB || id == ZeroWordC) {
        if (!sized(4))
            return E_INVALIDARG;
        // The zero is stored before the binding test, so the caller's word is cleared even when
        // the answer is E_FAIL.
        StoreWord<uint32_t>(record, 0, 0);
        return AnswerIfBound(IsBound());
    }
    if (id == PortChannel) {
        if (!sized(sizeof(MPPORTCHANNELPROP)))
            return E_INVALIDARG;
        // The result area is zeroed first, so a failed lookup leaves four zero words instead of
        // old data. Port and channel are inputs taken from the same record.
        uint32_t words[4] = {0, 0, 0, 0};
        std::memcpy(static_cast<uint8_t*>(record) + offsetof(MPPORTCHANNELPROP, record), words, sizeof words);
        const uint32_t port = LoadWord<uint32_t>(record, offsetof(MPPORTCHANNELPROP, port));
        const uint32_t channel = LoadWord<uint32_t>(record, offsetof(MPPORTCHANNELPROP, channel));
        // Channels run from 0 to 15; 16 is turned away before ReadPortChannel sees it.
        if (!IsBound() || channel >= 16 || !ReadPortChannel(port, channel, words))
            return E_FAIL;
        std::memcpy(static_cast<uint8_t*>(record) + offsetof(MPPORTCHANNELPROP, record), words, sizeof words);
        return S_OK;
    }
    if (id == Empty12 || id == Pair12)
        return sized(12) ? AnswerIfBound(IsBound()) : E_INVALIDARG;
    // Set-only and unknown identifiers.
    return E_INVALIDARG;
}

HRESULT CPluginManager::SetProperty(const GUID& id, LONGLONG, DWORD size, const void* record)
{
    using namespace MPProperty;
    auto sized = [&](size_t expected) { return size == expected && record; };

    if (id == Range || id == Position) {
        const bool range = id == Range;
        if (!sized(range ? sizeof(MPTIMERANGEPROP) : sizeof(MPTIMEPOSPROP)))
            return E_INVALIDARG;
        // The two records hold timeFormat at different offsets, so the offset has to follow the
        // identifier.
        const size_t formatAt = range ? offsetof(MPTIMERANGEPROP, timeFormat) : offsetof(MPTIMEPOSPROP, timeFormat);
        if (!IsBound() || LoadWord<uint32_t>(record, formatAt) == MP_TIMEFORMAT_UNSUPPORTED)
            return E_FAIL;
        return S_OK;
    }
    if (id == Word4 || id == ZeroWordA || id == ZeroWordB)
        return sized(4) ? AnswerIfBound(IsBound()) : E_INVALIDARG;
    // Succeeds without a document, unlike the words above.
    if (id == SetWord)
        return sized(4) ? S_OK : E_INVALIDARG;
    // The size is not looked at; only a null record is refused.
    if (id == SetAny)
        return record ? AnswerIfBound(IsBound()) : E_INVALIDARG;
    if (id == SetFails)
        return sized(16) ? E_FAIL : E_INVALIDARG;
    // Setting needs an application as well as a document, while reading the same identifier needs
    // only the document.
    if (id == Pair12)
        return sized(12) ? AnswerIfBound(IsBound() && HasApplication()) : E_INVALIDARG;
    if (id == Notify)
        return sized(sizeof(SongChangeHint)) ? S_OK : E_INVALIDARG;
    if (id == UndoStep) {
        if (!sized(sizeof(MPUNDOSTEPPROP)))
            return E_INVALIDARG;
        if (!IsBound())
            return E_FAIL;
        MPUNDOSTEPPROP step;
        // The copy is shallow: step.name still points at the caller's text, which must be
        // null-terminated and stay valid during this call.
        std::memcpy(&step, record, sizeof step);
        if (step.open == 0) {
            CloseUndoStep();
            return S_OK;
        }
        // This path opens the step without taking m_lock. That is why EndEdit checks the lock
        // before closing anything. A null name becomes an empty one.
        return OpenUndoStep(step.name ? Utf16ToUtf8(step.name) : std::string()) ? S_OK : E_FAIL;
    }
    // Read-only and unknown identifiers.
    return E_INVALIDARG;
}

HRESULT CPluginManager::GetHostInfo(char16_t** name, DWORD* version)
{
    // Both pointers are required, and neither output is written on either answer.
    return name && version ? E_FAIL : E_INVALIDARG;
}

HRESULT CPluginManager::GetDocInfo(char16_t** title, char16_t** path)
{
    return title && path ? E_FAIL : E_INVALIDARG;
}

// --- Ports -------------------------------------------------------------------------

HRESULT CPluginManager::GetPortList(DWORD, MPPORTLIST* list)
{
    if (!list)
        return E_INVALIDARG;
    // An empty list counts as success, so a caller's loop over the ports simply runs zero times.
    list->count = 0;
    list->ports = nullptr;
    return S_OK;
}

HRESULT CPluginManager::OpenPort(DWORD*, GUID*, char16_t**) { return E_FAIL; }
HRESULT CPluginManager::ClosePort(DWORD) { return E_FAIL; }

// --- Attached plug-ins ------------------------------------------------------------

BOOL CPluginManager::CheckPlugin(CPluginTable& record, int mode) const
{
    // Callers must set the owner before checking, otherwise every record is refused.
    if (!record.m_pOwner)
        return FALSE;
    // The state is recorded before the identifier is parsed, so a record that fails the check
    // still carries it.
    record.m_dwState = mode == 2 ? PluginStateProbed : PluginStateChecked;
    return GuidFromString(record.m_strClassId).has_value() ? TRUE : FALSE;
}

POSITION CPluginManager::FindPlugin(const CPluginTable* record) const
{
    // Looking the pointer up before it is used lets the window and removal methods reject a null
    // or unlisted record without reading its fields.
    return record ? m_plugins.GetRecords().Find(record) : nullptr;
}

POSITION CPluginManager::AttachPlugin(LONG registrationNumber, BOOL probeOnly)
{
    if (!m_pRegistry)
        return nullptr;
    // The number is a zero-based index into the registry list, the same value that Enumerate
    // stores and FindClassId returns.
    POSITION regPos = m_pRegistry->GetRecords().FindIndex(registrationNumber);
    if (!regPos)
        return nullptr;
    const CPluginTable* registration = m_pRegistry->GetRecords().GetAt(regPos);

    if (registration->m_dwNativeType & PluginNativeSingle) {
        const OwnedPtrList<CPluginTable>& records = m_plugins.GetRecords();
        for (POSITION pos = records.GetHeadPosition(); pos; pos = records.Next(pos)) {
            CPluginTable* attached = records.GetAt(pos);
            // For a single-instance plug-in, an attached record settles the call: its position is
            // returned if it has a window, null if not, and no second record is made. This path
            // does not consult probeOnly.
            if (attached->m_strClassId == registration->m_strClassId)
                return ActivatePlugin(attached) ? pos : nullptr;
        }
    }

    auto record = std::make_unique<CPluginTable>();
    record->m_pOwner = this;
    record->CopyInfo(*registration);
    // A probe runs the same check but answers null even on success. The temporary record is freed
    // on return and the list stays unchanged.
    if (!CheckPlugin(*record, 1) || probeOnly)
        return nullptr;
    return m_plugins.AddTail(std::move(record));
}

// For a window-owned record this deletes the record, so the pointer must not be used after the
// call. Other records stay attached without a window.
void CPluginManager::DestroyPluginWindow(CPluginTable* record)
{
    // A plug-in whose window owns its record gives it back as its window closes.
    if (record->m_dwType & PluginTypeWindowOwned)
        PluginClosed(record);
    else
        record->m_hWnd = 0;
}

BOOL CPluginManager::RemovePlugin(CPluginTable* record)
{
    POSITION pos = FindPlugin(record);
    if (!pos)
        return FALSE;
    if (record->HasWindow()) {
        // Read before the window goes, because a window-owned record is deleted by the next call,
        // which leaves both record and pos unusable.
        const bool windowOwned = record->m_dwType & PluginTypeWindowOwned;
        DestroyPluginWindow(record);
        if (windowOwned)
            return TRUE;
    }
    // Reached by records that had no window or did not belong to it, so pos is still valid.
    m_plugins.GetRecords().RemoveAt(pos);
    return TRUE;
}

BOOL CPluginManager::ActivatePlugin(CPluginTable* record) const
{
    // Reports whether the record is attached and has a window; it changes nothing.
    return FindPlugin(record) && record->HasWindow() ? TRUE : FALSE;
}

void CPluginManager::ClosePluginWindow(CPluginTable* record)
{
    // Window-owned records are passed over, since closing their window would also remove them from
    // the list.
    if (FindPlugin(record) && record->HasWindow() && !(record->m_dwType & PluginTypeWindowOwned))
        DestroyPluginWindow(record);
}

void CPluginManager::PluginClosed(CPluginTable* record)
{
    POSITION pos = FindPlugin(record);
    if (!pos)
        return;
    record->m_hWnd = 0;
    if (!(record->m_dwType & PluginTypeWindowOwned))
        return;
    // This deletes the record. Only the numeric value of pos is used afterwards, and the
    // notification goes out once the list no longer holds the plug-in.
    m_plugins.GetRecords().RemoveAt(pos);
    SongChangeHint hint;
    hint.id = MPNotify::PluginRemoved;
    hint.flags = 4;
    // The notification's scope word carries the old position; only its low
    // bits fit, and no view reads it.
    hint.scope = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pos));
    PostNotification(hint);
}

void CPluginManager::ClearPluginWindows()
{
    OwnedPtrList<CPluginTable>& records = m_plugins.GetRecords();
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        POSITION at = pos;
        // GetNext moves pos on before the record at the old position can be removed, which keeps
        // the walk valid. Given a window-owned A with a window, B without one and an ordinary C
        // with one, A is removed, B is skipped and C stays with its handle cleared. No removal
        // notification is posted here.
        CPluginTable* record = records.GetNext(pos);
        if (!record->HasWindow())
            continue;
        record->m_hWnd = 0;
        if (record->m_dwType & PluginTypeWindowOwned)
            records.RemoveAt(at);
    }
}

HRESULT CPluginManager::EnsurePlugin(DWORD nativeBit)
{
    // Exactly one of the two bits must be given; a combined value such as 0x14 is refused.
    if (nativeBit != 4 && nativeBit != 0x10)
        return E_FAIL;
    // An attached record of type 0 does not count. A native type of 0x14 satisfies a request for
    // either bit.
    for (const CPluginTable* record : m_plugins.GetRecords())
        if (record->m_dwType != 0 && (record->m_dwNativeType & nativeBit))
            return S_OK;
    if (!m_pRegistry)
        return E_FAIL;
    for (const CPluginTable* registration : m_pRegistry->GetRecords()) {
        if (!(registration->m_dwNativeType & nativeBit))
            continue;
        auto record = std::make_unique<CPluginTable>();
        record->m_pOwner = this;
        record->CopyInfo(*registration);
        // Only the first matching registration is tried. If it fails its check, the search ends
        // without looking at later ones.
        if (!CheckPlugin(*record, 1))
            return E_FAIL;
        // Bit 4 puts the plug-in at the front of the list and bit 0x10 at the end, so list order
        // depends on which was requested.
        POSITION pos = nativeBit == 4 ? m_plugins.AddHead(std::move(record)) : m_plugins.AddTail(std::move(record));
        return pos ? S_OK : E_FAIL;
    }
    return E_FAIL;
}

HRESULT CPluginManager::PluginCommand(MPPLUGINCOMMAND* command)
{
    if (!command)
        return E_INVALIDARG;
    if (command->code == 1) {
        if (!command->name || !m_pRegistry)
            return E_FAIL;
        const int index = m_pRegistry->FindClassId(Utf16ToUtf8(command->name));
        if (index < 0)
            return E_FAIL;
        // As this is only a probe, the position comes back null unless a single-instance plug-in
        // of that class is already attached with a window. The call still answers S_OK, so callers
        // must test the position separately.
        command->plugin = AttachPlugin(index, TRUE);
        // No plug-in window exists, so the rectangle stays empty.
        if (command->rect)
            *command->rect = MPRECT{};
        return S_OK;
    }
    // The other codes act on an attached plug-in's window.
    const OwnedPtrList<CPluginTable>& records = m_plugins.GetRecords();
    // The position comes from the caller, so it is tested for membership before GetAt follows it.
    // An unknown one becomes a null record, which the cases below turn into E_FAIL.
    CPluginTable* record = records.Contains(command->plugin) ? records.GetAt(command->plugin) : nullptr;
    switch (command->code) {
    case 2:
        return record && ActivatePlugin(record) ? S_OK : E_FAIL;
    case 4:
        return RemovePlugin(record) ? S_OK : E_FAIL;
    case 8:
        // The rectangle is required but left as the caller filled it.
        return record && record->HasWindow() && command->rect ? S_OK : E_FAIL;
    default:
        return E_FAIL;
    }
}

// Neither the file nor the prefix is read. Having no attached plug-ins is success, because then
// there is no state to restore.
HRESULT CPluginManager::LoadPluginStates(const CompoundFile*, const std::string&)
{
    // Each attached plug-in would read its state from the stream
    // "<prefix>-<n>"; no plug-in component exists to take it.
    return m_plugins.GetCount() == 0 ? S_OK : E_FAIL;
}

void CPluginManager::BindAfterLoad()
{
    OwnedPtrList<CPluginTable>& records = m_plugins.GetRecords();
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        POSITION at = pos;
        CPluginTable* record = records.GetNext(pos);
        // The owner comes first because CheckPlugin refuses a record without one.
        record->m_pOwner = this;
        if (!CheckPlugin(*record, 1)) {
            // A record whose class identifier is not a valid GUID is deleted here; pos has already
            // moved on.
            records.RemoveAt(at);
            continue;
        }
        // The registration number is an index into the current registry list, so it is looked up
        // again by class identifier. A record numbered 3 whose class is now found at index 1
        // becomes 1; if the class is not found, the old number stays.
        const int index = m_pRegistry ? m_pRegistry->FindClassId(record->m_strClassId) : -1;
        if (index >= 0)
            record->m_lRegNumber = index;
    }
}

void CPluginManager::CopyStateStream(CPluginTable& record, const std::vector<uint8_t>& stream) const
{
    // Replaces the record's previous state as a whole instead of appending, so an empty stream
    // clears it.
    record.m_state = stream;
}
