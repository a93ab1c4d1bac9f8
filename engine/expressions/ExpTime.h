#pragma once
// The timing expressions: in the first pass TimeSft moves the matched
// events by Time ticks; TimeSwing and TimeWaltz lay a grid of equal groups
// (GroupTime long, from an origin taken from the first matched event) over
// the part and warp time inside each group piecewise-linearly, moving one
// division point (swing) or two (waltz). Note-on and note-off are warped in
// their own groups, so note lengths follow the warp. CQuarnExpTime keeps
// the matched events.

#include "engine/expressions/QuarnExpMatched.h"

class CQuarnExpTime : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpTime";
    using CQuarnExpMatched::CQuarnExpMatched;
    const char* ClassName() const override { return kClassName; }

protected:
    // Re-places every matched note-on (missing entries skipped) with its on
    // and off times warped in their groups as asked; the first failure ends
    // the walk (earlier notes stay moved). 1 when no note was handled or
    // GroupTime is 0.
    int WarpNotes(LONGLONG origin, DWORD groupTime, bool bWarpOn, bool bWarpOff);
    // One time of the group that starts at groupStart.
    virtual int WarpOne(LONGLONG groupStart, LONGLONG t, LONGLONG* pOut) const { return 1; }
};

class CQuarnExpTimeSft : public CQuarnExpTime {
public:
    static constexpr const char* kClassName = "CQuarnExpTimeSft";

    CQuarnExpTimeSft(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, LONG time = 0)
        : CQuarnExpTime(pOwner, evntNo, pSrc), m_iTime(time)
    {
    }
    CQuarnExpTimeSft& operator=(const CQuarnExpTimeSft& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    void SetTime(LONG time) { m_iTime = time; }
    // Every kind of event moves (never before 0); the gate time stays, and
    // a processing partner records the change actually made.
    int ConvToWrk() override;

private:
    LONG m_iTime = 0;
};

// Type bit 0: origin at the first matched event (clear) or that time rounded
// down to a whole number of groups (set); bit 1: note-ons not warped; bit 2:
// note-offs not warped. Point of DevNum divisions moves to PointTime.
class CQuarnExpTimeSwing : public CQuarnExpTime {
public:
    static constexpr const char* kClassName = "CQuarnExpTimeSwing";

    CQuarnExpTimeSwing(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                       DWORD groupTime = 0, BYTE devNum = 0, BYTE point = 0, DWORD pointTime = 0)
        : CQuarnExpTime(pOwner, evntNo, pSrc), m_byType(type), m_ulGroupTime(groupTime), m_byDevNum(devNum),
          m_byPoint(point), m_ulPointTime(pointTime)
    {
    }
    CQuarnExpTimeSwing& operator=(const CQuarnExpTimeSwing& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    DWORD GetGroupTime() const { return m_ulGroupTime; }
    BYTE GetDevNum() const { return m_byDevNum; }
    BYTE GetPoint() const { return m_byPoint; }
    DWORD GetPointTime() const { return m_ulPointTime; }
    void SetGroupTime(DWORD t) { m_ulGroupTime = t; }
    void SetDevNum(BYTE n) { m_byDevNum = n; }
    void SetPoint(BYTE p) { m_byPoint = p; }
    void SetPointTime(DWORD t) { m_ulPointTime = t; }

    int ConvToWrk() override;
    int CreWrkSwingType01(int originMode, int bWarpOn, int bWarpOff);

protected:
    int WarpOne(LONGLONG groupStart, LONGLONG t, LONGLONG* pOut) const override;

private:
    BYTE m_byType = 0;
    DWORD m_ulGroupTime = 0;
    BYTE m_byDevNum = 0;
    BYTE m_byPoint = 0;
    DWORD m_ulPointTime = 0;
};

// Type bit 0: origin at the first matched event (clear) or at the start of
// the beat that holds it (set). Point1 and Point2 of DevNum divisions move
// to Point1Time and Point2Time; note-ons and note-offs are both warped.
class CQuarnExpTimeWaltz : public CQuarnExpTime {
public:
    static constexpr const char* kClassName = "CQuarnExpTimeWaltz";

    CQuarnExpTimeWaltz(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                       DWORD groupTime = 0, BYTE devNum = 0, BYTE point1 = 0, DWORD point1Time = 0, BYTE point2 = 0,
                       DWORD point2Time = 0)
        : CQuarnExpTime(pOwner, evntNo, pSrc), m_byType(type), m_ulGroupTime(groupTime), m_byDevNum(devNum),
          m_byPoint1(point1), m_ulPoint1Time(point1Time), m_byPoint2(point2), m_ulPoint2Time(point2Time)
    {
    }
    CQuarnExpTimeWaltz& operator=(const CQuarnExpTimeWaltz& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    DWORD GetGroupTime() const { return m_ulGroupTime; }
    BYTE GetDevNum() const { return m_byDevNum; }
    BYTE GetPoint1() const { return m_byPoint1; }
    DWORD GetPoint1Time() const { return m_ulPoint1Time; }
    BYTE GetPoint2() const { return m_byPoint2; }
    DWORD GetPoint2Time() const { return m_ulPoint2Time; }
    void SetGroupTime(DWORD t) { m_ulGroupTime = t; }
    void SetDevNum(BYTE n) { m_byDevNum = n; }
    void SetPoint1(BYTE p) { m_byPoint1 = p; }
    void SetPoint1Time(DWORD t) { m_ulPoint1Time = t; }
    void SetPoint2(BYTE p) { m_byPoint2 = p; }
    void SetPoint2Time(DWORD t) { m_ulPoint2Time = t; }

    int ConvToWrk() override;
    int CreWrkWaltzType01(int originMode);

protected:
    int WarpOne(LONGLONG groupStart, LONGLONG t, LONGLONG* pOut) const override;

private:
    BYTE m_byType = 0;
    DWORD m_ulGroupTime = 0;
    BYTE m_byDevNum = 0;
    BYTE m_byPoint1 = 0;
    DWORD m_ulPoint1Time = 0;
    BYTE m_byPoint2 = 0;
    DWORD m_ulPoint2Time = 0;
};
