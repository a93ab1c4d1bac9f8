#pragma once
// The document's plug-in manager: the back end of the host song interface.
// It walks the song's track, block and event lists, turns the song model's
// records into the interface's records and back, and makes every change
// through the document's edit layer, track operations, selection and undo
// steps. It refers to the document and owns nothing of the song.
//
// Positions that arrive from a caller are checked against the list they
// claim to be in before anything is read through them (IsLivePosition: a
// few address comparisons per list, so walks stay linear); a position that
// no longer names an item of that list answers MP_E_NOITEM.

#include "host/PluginManager.h"
#include "platform/PtrList.h"
#include "song/Block.h"
#include "song/BlockLookup.h"
#include "song/SongEvent.h"
#include "song/Track.h"

#include <cstdint>
#include <string>
#include <vector>

class CVolantrixDoc;

class CDocPluginManager : public CPluginManager {
public:
    // The name GetHostInfo hands out when the document has no application.
    static constexpr const char16_t* AppName = u"VOLANTR1_3";

    explicit CDocPluginManager(CVolantrixDoc* doc) : m_pDoc(doc) {}

    CVolantrixDoc* GetDocument() const { return m_pDoc; }
    bool IsBound() const override { return m_pDoc != nullptr; }

    HRESULT GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask) override;
    HRESULT GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask) override;
    HRESULT GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask) override;
    HRESULT GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask) override;
    HRESULT GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask) override;
    HRESULT SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask) override;
    HRESULT InsertData(MPPOS* pos, DWORD kind, const void* record) override;
    HRESULT MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat) override;
    HRESULT DeleteData(DWORD kind, MPPOS* pos) override;
    HRESULT SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos) override;
    HRESULT GetUndoName(char16_t** name, DWORD which) override;
    HRESULT ExecUndo(DWORD which) override;

    HRESULT TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                        DWORD targetOption) override;
    HRESULT TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat,
                       DWORD* tick) override;
    HRESULT MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format,
                       DWORD option) override;
    HRESULT GetTimeBase(DWORD format, DWORD* ticksPerQuarter) override;

    HRESULT GetHostInfo(char16_t** name, DWORD* version) override;
    HRESULT GetDocInfo(char16_t** title, char16_t** path) override;

    HRESULT GetPortList(DWORD which, MPPORTLIST* list) override;
    HRESULT OpenPort(DWORD* number, GUID* id, char16_t** name) override;
    HRESULT ClosePort(DWORD number) override;

protected:
    bool HasApplication() const override;
    bool OpenUndoStep(const std::string& name) override;
    void CloseUndoStep() override;
    bool LookupTempo(LONG tick, MPTEMPOPROP& out) const override;
    bool LookupMeter(LONG tick, MPMETERPROP& out, LONGLONG& entryTick) const override;
    bool LookupKey(LONG tick, MPKEYPROP& out, LONGLONG& entryTick) const override;
    bool ReadPortChannel(DWORD port, DWORD channel, uint32_t (&out)[4]) const override;
    void PostNotification(const SongChangeHint& hint) override;

private:
    using EventList = OwnedPtrList<CSongEvent>;

    // Checked resolution of caller positions; null when a position is null
    // or does not name an item of the list it belongs to.
    CTrack* FindTrack(POSITION track) const;
    CBlock* FindBlock(POSITION track, POSITION block) const;
    // The events a block is read through: its own, or for a link block its
    // source block's.
    EventList* FindEventList(POSITION track, POSITION block) const;
    CSongEvent* FindEvent(const MPPOS& pos) const;

    HRESULT Walk(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask, bool fromEnd, bool start);
    template <class T, class Qualifies, class Fill>
    HRESULT WalkList(const OwnedPtrList<T>& list, POSITION& walked, POSITION* iter, DWORD mask, bool backwards,
                     bool start, Qualifies qualifies, Fill fill);

    HRESULT FillTrack(const CTrack& track, DWORD mask, _MPTRACKINFO& out) const;
    HRESULT FillBlock(POSITION blockPos, const CBlock& block, DWORD mask, _MPBLOCKINFO& out) const;
    HRESULT FillEvent(POSITION eventPos, const CSongEvent& event, tagMPEVENT& out) const;

    // E_FAIL without a document or outside a write edit, E_INVALIDARG for a
    // bad kind or a missing argument.
    HRESULT CheckChange(DWORD kind, bool argumentsGiven) const;

    bool IsBlockSelected(POSITION block) const;
    bool IsEventSelected(POSITION event) const;

    CVolantrixDoc* m_pDoc;
    // The block looked up last, for the walks' and the write-back's next step.
    mutable CBlockLookup m_blockLookup;
    // Where the last walk over a list of each kind left its iterator. A walk
    // that goes on from there while no list of the kind has changed meets a
    // node it has just stepped to, and needs not find it in the list again.
    struct WalkMark {
        const void* list = nullptr;
        POSITION next = nullptr;
        uint64_t kindChanges = 0;
    };
    template <class T>
    WalkMark& MarkOf();
    WalkMark m_trackMark;
    WalkMark m_blockMark;
    WalkMark m_eventMark;
};
