#pragma once
// What the write-back asks of the engine facade that runs the conversion:
// whether this is the first write of the channel, and the deletion of the
// user's selection that the converted part replaces. The facade implements
// it and registers itself for its life (CQuarnEditorUtil::SetEngine); the
// bridge never owns it.

class IQuarnEngine {
public:
    virtual ~IQuarnEngine() = default;
    // 1 before the channel's first write-back, 0 afterwards.
    virtual int GetIsFirst() const = 0;
    // Delete the selected source events (event selection) or blocks (block
    // selection) from the song; the edit must be open.
    virtual void DeleteSelectEvent() = 0;
    virtual void DeleteSelectBlock() = 0;
};
