#pragma once
// What the document calls on its view (the window with the 16 channel
// strips). The application implements it; tests use a recording double.

#include "platform/WinTypes.h"

class CVolantrixDoc;

// States of the view's conversion display.
namespace ConvertState {
constexpr int Idle = 0;
constexpr int Converting = 1;
constexpr int Done = 2;
} // namespace ConvertState

// The update hint with which the document passes its change notifications.
constexpr LONG SongChangeUpdateHint = 1;

class IDocumentView {
public:
    virtual ~IDocumentView() = default;

    // Resets the view to its start state.
    virtual void OnInitialUpdate() {}
    virtual void SetConvertState(int state, BOOL showText, BOOL silent) {}
    // The grid (in ticks) the view shows as its note value.
    virtual void SetNoteValue(LONG ticks) {}
    virtual LONG GetNoteValue() const { return 0; }
    virtual void UpdateNoteValue() {}
    // Rebuilds the 16 channel strips.
    virtual void UpdateChannels() {}
    // TRUE when the phrase-library and preset files exist.
    virtual BOOL CheckLibraryFiles() { return FALSE; }
    // The Convert command: converts every enabled channel of the open song
    // and then gives the document the Save As command (OnFileSaveAs), which
    // during a folder conversion saves beside the source.
    virtual void OnConvert() {}
    // The document's update of all views. With hint 1 the sender's current
    // change notification (GetChangeHint) describes the change.
    virtual void OnUpdate(CVolantrixDoc* sender, LONG hint) {}
};
