#pragma once
// What the window needs of the conversion controller, and what the
// controller tells the window. The controller owns the screen state (0 idle,
// 1 converting, 2 done), the note value and the Convert road; the window
// shows them and passes the user's commands on. Both halves are free of the
// toolkit so that the controller can implement one and call the other.

// The window's side: the controller calls these when what is shown must
// follow it.
class IConversionView {
public:
    virtual ~IConversionView() = default;

    // A document is (again) shown: channel strips and model picture anew.
    virtual void OnInitialUpdate() = 0;
    // The 16 channel settings changed (a song was read, a model chosen).
    virtual void OnChannelsChanged() = 0;
    // The note value changed.
    virtual void OnNoteValueChanged() = 0;
    // The first half of a change of state: the busy animation steps (state
    // 1), the status text is set (empty when silent), and in state 2 the
    // busy animation is hidden. The controller then saves the converted
    // song, while the rest of the screen still shows the conversion, and
    // calls OnConvertStateChanged.
    virtual void OnConvertStateChanging(int state, bool silent) = 0;
    // The second half: every control shown or hidden for the state.
    virtual void OnConvertStateChanged(int state) = 0;
    // Off while one channel converts: the channel strips ignore input.
    virtual void OnInputEnabled(bool enabled) = 0;
    // One step of a running conversion: the busy animation moves on and
    // pending window events run.
    virtual void OnProgressStep() = 0;
};

// The controller's side: what the window reads and the commands it gives.
class IConversionControl {
public:
    virtual ~IConversionControl() = default;

    virtual void SetConversionView(IConversionView* view) = 0;
    // 0 idle, 1 converting, 2 done.
    virtual int GetConvertState() const = 0;
    // Whether a folder conversion runs (the Stop button is shown only then).
    virtual bool IsFolderRunning() const = 0;
    // The note value as the index 0-14 of the chooser's cells; -1 when the
    // value is none of them.
    virtual int GetNoteValueIndex() const = 0;
    // The chooser's choice, an index 0-14.
    virtual void SetNoteValueIndex(int index) = 0;
    // The Convert button: acts only in the idle state.
    virtual void Convert() = 0;
    // The Stop button: the folder conversion ends before its next song.
    virtual void Stop() = 0;
};
