#pragma once
// A time with a value and a range, as the pitch-bend clean-up keeps one per
// bend: the time, the bend centred on zero and the bend range in effect.

#include "platform/WinTypes.h"

class CTimeVal {
public:
    LONGLONG GetTime() const { return m_lTime; }
    void SetTime(LONGLONG time) { m_lTime = time; }
    LONG GetVal() const { return m_lVal; }
    void SetVal(LONG val) { m_lVal = val; }
    LONG GetRange() const { return m_lRange; }
    void SetRange(LONG range) { m_lRange = range; }

private:
    LONGLONG m_lTime = 0;
    LONG m_lVal = 0;
    LONG m_lRange = 0;
};
