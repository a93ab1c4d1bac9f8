#pragma once
// What every step of the facade and the conversion core does around its
// managers: it opens with a status line in the engine message list (so the
// list reads as a log of steps, each followed by the lines its callees
// left) and allows the engine error dialog again; a text listing that fails
// shows the dialog. Static operations over the current engine context.

#include "engine/work/ExString.h"

#include <initializer_list>

class CQuarnStep {
public:
    // The dialog's icon type for failures.
    static constexpr UINT kIconError = 16;

    CQuarnStep() = delete;

    // Posts the title as a status line and allows the dialog again.
    static void Begin(const char* title);
    // A listing answered code: when nonzero, the dialog shows the message,
    // then (withLatest) a carriage return and the latest engine message.
    // Answers code.
    static int Listed(int code, const char* message, bool withLatest = true);
    // The calls' last nonzero code, or 0.
    static int LastFailure(std::initializer_list<int> codes);
};
