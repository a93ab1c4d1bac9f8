#pragma once
// A stand-in for the conversion controller until it exists: it keeps the
// screen state and the note value and walks the Convert road over the
// enabled channels (selecting each channel's track, stepping the progress,
// saving through the document at the end) without converting anything. It
// is the view the application core talks to, and tells the window what to
// show. Replace it by the controller; nothing else depends on it.

#include "app/core/AppView.h"
#include "app/gui/ConversionControl.h"

class CVolantrixApp;

class CConversionStub : public IAppView, public IConversionControl {
public:
    // Progress steps per channel, as a conversion reports them.
    static constexpr int StepsPerChannel = 6;

    explicit CConversionStub(CVolantrixApp& app) : m_app(app) {}

    // IConversionControl
    void SetConversionView(IConversionView* view) override { m_view = view; }
    int GetConvertState() const override { return m_state; }
    bool IsFolderRunning() const override;
    int GetNoteValueIndex() const override;
    void SetNoteValueIndex(int index) override;
    void Convert() override { OnConvert(); }
    void Stop() override;

    // IAppView
    void OnInitialUpdate() override;
    void SetConvertState(int state, BOOL save, BOOL silent) override;
    void SetNoteValue(LONG ticks) override { m_noteValue = ticks; }
    LONG GetNoteValue() const override { return m_noteValue; }
    void UpdateNoteValue() override;
    void UpdateChannels() override;
    BOOL CheckLibraryFiles() override { return TRUE; }
    void OnConvert() override;

private:
    CVolantrixApp& m_app;
    IConversionView* m_view = nullptr;
    int m_state = 0;
    LONG m_noteValue = 240;
};
