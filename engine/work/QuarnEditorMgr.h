#pragma once
// What the engine's editor manager tells the conversion processor after a
// channel was written back: the first note-on of the converted part (engine
// ticks, 480 per quarter) and how many song ticks make one engine tick.

#include "platform/WinTypes.h"

class CQuarnEditorMgr {
public:
    virtual ~CQuarnEditorMgr() = default;

    LONGLONG GetFirstNoteOnTime() const { return m_lFirstNoteOnTime; }
    void SetFirstNoteOnTime(LONGLONG time) { m_lFirstNoteOnTime = time; }
    int GetClientBeatMul() const { return m_iClientBeatMul; }
    void SetClientBeatMul(int mul) { m_iClientBeatMul = mul; }

private:
    LONGLONG m_lFirstNoteOnTime = 0;
    int m_iClientBeatMul = 2;
};
