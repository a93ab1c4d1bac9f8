#pragma once
// The plug-in manager of the document and of each track: the list of
// plug-ins attached to it, its edit lock, and the back end of every
// operation of the host song interface.
//
// This base class knows no document. Its interface operations answer as a
// manager without a document does (mostly E_FAIL); the document's manager
// derives from it and serves the song. The edit lock, the edit bookkeeping
// of BeginEdit/EndEdit and the dispatch of property identifiers live here
// and reach the document through the protected hooks. A track's own manager
// is a plain instance of this class.

#include "host/HostRecords.h"
#include "host/PluginList.h"
#include "host/PluginLock.h"
#include "host/PropertyRecords.h"
#include "platform/WinTypes.h"

#include <string>
#include <vector>

class Archive;
class CompoundFile;
class CPluginEnumrater;

struct MPRECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Command record of PluginCommand.
struct MPPLUGINCOMMAND {
    const char16_t* name = nullptr; // class identifier text (code 1)
    uint32_t code = 0; // 1 probe, 2 activate, 4 remove, 8 move the window
    POSITION plugin = nullptr; // in/out: the plug-in's list position
    MPRECT* rect = nullptr;
};

class CPluginManager {
public:
    static constexpr const char* ClassName = "CPluginManager";
    static constexpr uint16_t Schema = 1;
    static constexpr uint32_t HostVersion = 0x00010002;

    CPluginManager() = default;
    virtual ~CPluginManager() = default;
    CPluginManager(const CPluginManager&) = delete;
    CPluginManager& operator=(const CPluginManager&) = delete;

    // True when the manager serves a document.
    virtual bool IsBound() const { return false; }
    // The list position of the track that owns the manager (null for the document's).
    POSITION GetTrackPosition() const { return m_posTrack; }
    void SetTrackPosition(POSITION track) { m_posTrack = track; }
    // The application's registry list (not owned); none means no registrations.
    void SetRegistry(const CPluginEnumrater* registry) { m_pRegistry = registry; }

    // --- Host song interface: sequence ------------------------------------
    virtual HRESULT GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    virtual HRESULT GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    virtual HRESULT GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    virtual HRESULT GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    virtual HRESULT GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask);
    virtual HRESULT SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask);
    virtual HRESULT InsertData(MPPOS* pos, DWORD kind, const void* record);
    virtual HRESULT MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat);
    virtual HRESULT DeleteData(DWORD kind, MPPOS* pos);
    // Mode 0 opens a read edit, mode 1 a write edit with a named undo step.
    virtual HRESULT BeginEdit(DWORD mode, const char16_t* undoName);
    virtual HRESULT EndEdit(DWORD endMode);
    virtual HRESULT SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos);
    virtual HRESULT GetUndoName(char16_t** name, DWORD which);
    virtual HRESULT ExecUndo(DWORD which);

    // --- Host song interface: time ----------------------------------------
    virtual HRESULT TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                                DWORD targetOption);
    virtual HRESULT TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat,
                               DWORD* tick);
    virtual HRESULT MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format,
                               DWORD option);
    virtual HRESULT GetTimeBase(DWORD format, DWORD* ticksPerQuarter);

    // --- Host song interface: properties and information ------------------
    // `size` must be the record size of the identifier (PropertyRecords.h).
    virtual HRESULT GetProperty(const GUID& id, LONGLONG tick, LONGLONG* entryTime, DWORD size, void* record);
    virtual HRESULT SetProperty(const GUID& id, LONGLONG tick, DWORD size, const void* record);
    virtual HRESULT GetHostInfo(char16_t** name, DWORD* version);
    virtual HRESULT GetDocInfo(char16_t** title, char16_t** path);

    // --- Host song interface: ports ---------------------------------------
    virtual HRESULT GetPortList(DWORD which, MPPORTLIST* list);
    virtual HRESULT OpenPort(DWORD* number, GUID* id, char16_t** name);
    virtual HRESULT ClosePort(DWORD number);

    // --- Edit lock ----------------------------------------------------------
    // Changes are accepted only while this is true (see CPluginLock).
    bool IsWriteMode() const { return m_lock.GetMode() == 1; }
    const CPluginLock& GetLock() const { return m_lock; }

    // --- Attached plug-ins --------------------------------------------------
    CPluginList& GetPluginList() { return m_plugins; }
    const CPluginList& GetPluginList() const { return m_plugins; }
    // Mode 2 marks the record as probed; the managers use mode 1.
    BOOL CheckPlugin(CPluginTable& record, int mode) const;
    // Attaches the registration with that number; with probeOnly the record
    // is only tested and the answer is null. Null on failure.
    POSITION AttachPlugin(LONG registrationNumber, BOOL probeOnly);
    BOOL RemovePlugin(CPluginTable* record);
    BOOL ActivatePlugin(CPluginTable* record) const;
    void ClosePluginWindow(CPluginTable* record);
    void PluginClosed(CPluginTable* record);
    void ClearPluginWindows();
    // For the native-type bits 4 and 0x10: makes sure a plug-in with the bit is attached.
    HRESULT EnsurePlugin(DWORD nativeBit);
    HRESULT PluginCommand(MPPLUGINCOMMAND* command);
    // Plug-in states cannot be read here: E_FAIL as soon as a plug-in is attached.
    HRESULT LoadPluginStates(const CompoundFile* storage, const std::string& prefix);
    void BindAfterLoad();
    void CopyStateStream(CPluginTable& record, const std::vector<uint8_t>& stream) const;

    // The stored form is the plug-in list's.
    void Serialize(Archive& ar) { m_plugins.Serialize(ar); }

protected:
    // Hooks into the document; the base answers as a manager without one.
    virtual bool HasApplication() const { return false; }
    // Opens a named undo step of the document (nested opens only deepen it).
    virtual bool OpenUndoStep(const std::string& name) { return false; }
    virtual void CloseUndoStep() {}
    // The tempo, meter or key entry in force at a tick; false when there is
    // none and the record keeps its defaults.
    virtual bool LookupTempo(LONG tick, MPTEMPOPROP& out) const { return false; }
    virtual bool LookupMeter(LONG tick, MPMETERPROP& out, LONGLONG& entryTick) const { return false; }
    virtual bool LookupKey(LONG tick, MPKEYPROP& out, LONGLONG& entryTick) const { return false; }
    // The four words of a channel's record in an output port; false when the
    // port does not exist.
    virtual bool ReadPortChannel(DWORD port, DWORD channel, uint32_t (&out)[4]) const { return false; }
    virtual void PostNotification(const SongChangeHint& hint) {}

private:
    POSITION FindPlugin(const CPluginTable* record) const;
    void DestroyPluginWindow(CPluginTable* record);

    CPluginList m_plugins;
    POSITION m_posTrack = nullptr;
    const CPluginEnumrater* m_pRegistry = nullptr;
    CPluginLock m_lock;
};
