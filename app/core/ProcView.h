#pragma once
// What the conversion processor asks of the view that owns it while a
// channel converts: one step of the busy animation for every progress call,
// and the note value the user chose.

#include "platform/WinTypes.h"

class IProcView {
public:
    virtual ~IProcView() = default;

    // Advances the busy animation by one frame and lets pending window
    // events run; the value is not shown.
    virtual int StepBusyAnimation(int value) = 0;
    // The group time the conversion starts from, in engine ticks (480 per
    // quarter note).
    virtual LONG GetNoteValue() const = 0;
};
