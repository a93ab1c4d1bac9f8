#pragma once
// The progress hook the engine's long loops call. The conversion processor
// implements it; the engine only holds a pointer it does not own.

class IQuarnProgress {
public:
    virtual ~IQuarnProgress() = default;
    // Answers the hook's own result, which the work data ignores.
    virtual int UpdateProgress(int value) = 0;
};
