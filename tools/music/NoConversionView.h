#pragma once
// The window a tool that runs the application does not have: every notice
// of the conversion controller is let pass.

#include "app/core/ConversionControl.h"

class NoConversionView : public IConversionView {
public:
    void OnInitialUpdate() override {}
    void OnChannelsChanged() override {}
    void OnNoteValueChanged() override {}
    void OnConvertStateChanging(int, bool) override {}
    void OnConvertStateChanged(int) override {}
    void OnInputEnabled(bool) override {}
    void OnProgressStep() override {}
};
