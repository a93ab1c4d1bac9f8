#pragma once
// Counts the expressions a loop has handled and calls the progress hook
// once the count passes 50, then starts again: once per 51 expressions,
// cheap enough for every loop over expressions. A loop that starts the
// count at 500 also calls it at its first expression. Without a hook
// nothing is called.

#include "engine/work/QuarnProgress.h"

class CQuarnProgressPump {
public:
    explicit CQuarnProgressPump(IQuarnProgress* pHook, int start = 0) : m_pHook(pHook), m_iCount(start) {}

    void Tick()
    {
        if (!m_pHook)
            return;
        if (++m_iCount > 50) {
            m_pHook->UpdateProgress(0);
            m_iCount = 0;
        }
    }

private:
    IQuarnProgress* m_pHook;
    int m_iCount;
};
