#pragma once
// The attribute comparisons: one attribute of a note (key, velocity, gate
// time, start or end time) against a number, a band or a measure position,
// written as 1.0 or 0.0 into a value datum; plus the key summit and the run
// of equal durations, which look at the neighbouring notes on the string.
// The layouts here also shape the relation tests.

#include "engine/search/SrchNavIO.h"


// Layouts of an event, a number and one output; cannot be named in rule text.
VX_SRCH_LAYOUT(CQuarnSrchKey, CQuarnSrchNavIO, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2, SrchElm o1)
VX_SRCH_LAYOUT(CQuarnSrchVelo, CQuarnSrchNavIO, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2, SrchElm o1)
VX_SRCH_LAYOUT(CQuarnSrchDur, CQuarnSrchNavIO, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2, SrchElm o1)

// Layout of the start-time tests: an event, a number of ticks or a measure
// position text, and one output; cannot be named in rule text.
class CQuarnSrchOnTime : public CQuarnSrchNavIO {
public:
    CQuarnSrchOnTime(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)
        : CQuarnSrchNavIO(s, no, {i1, i2}, {o1})
    {
    }
    VX_SRCH_NAME(CQuarnSrchOnTime)
    // The time of a measure position in the rule set's work data; 1 without
    // a rule set or work data.
    virtual int GetTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* time) const;

protected:
    using CQuarnSrchNavIO::CQuarnSrchNavIO;
    enum class Test { Band, Less, More };
    // The comparison of the start time (end time with ofEnd) with I2, and
    // with I3 as the band's width.
    int CompareTime(bool ofEnd, Test test) const;
};

// Layout of the end-time tests; cannot be named in rule text.
class CQuarnSrchOffTime : public CQuarnSrchOnTime {
public:
    using CQuarnSrchOnTime::CQuarnSrchOnTime;
    VX_SRCH_NAME(CQuarnSrchOffTime)
};

VX_SRCH_DECL_2_1(CQuarnSrchKeyCmp, CQuarnSrchKey)
VX_SRCH_DECL_2_1(CQuarnSrchKeyLess, CQuarnSrchKey)
VX_SRCH_DECL_2_1(CQuarnSrchKeyMore, CQuarnSrchKey)
VX_SRCH_DECL_3_1(CQuarnSrchVeloCmp, CQuarnSrchVelo)
VX_SRCH_DECL_2_1(CQuarnSrchVeloLess, CQuarnSrchVelo)
VX_SRCH_DECL_2_1(CQuarnSrchVeloMore, CQuarnSrchVelo)
VX_SRCH_DECL_3_1(CQuarnSrchDurCmp, CQuarnSrchDur)
VX_SRCH_DECL_2_1(CQuarnSrchDurLess, CQuarnSrchDur)
VX_SRCH_DECL_2_1(CQuarnSrchDurMore, CQuarnSrchDur)
VX_SRCH_DECL_3_1(CQuarnSrchOnTimeCmp, CQuarnSrchOnTime)
VX_SRCH_DECL_2_1(CQuarnSrchOnTimeLess, CQuarnSrchOnTime)
VX_SRCH_DECL_2_1(CQuarnSrchOnTimeMore, CQuarnSrchOnTime)
VX_SRCH_DECL_3_1(CQuarnSrchOffTimeCmp, CQuarnSrchOffTime)
VX_SRCH_DECL_2_1(CQuarnSrchOffTimeLess, CQuarnSrchOffTime)
VX_SRCH_DECL_2_1(CQuarnSrchOffTimeMore, CQuarnSrchOffTime)

// 1.0 when the note has a next and a previous note on its string in its
// block and both are lower.
VX_SRCH_DECL_1_1(CQuarnSrchKeySummit, CQuarnSrchNavIO)

// 1.0 when the note and the notes after it on its string, count in all, all
// have gate times in a band.
class CQuarnSrchDurCont : public CQuarnSrchNavIO {
public:
    CQuarnSrchDurCont(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3, SrchElm i4, SrchElm o1)
        : CQuarnSrchNavIO(s, no, {i1, i2, i3, i4}, {o1})
    {
    }
    VX_SRCH_NAME(CQuarnSrchDurCont)
    int Search() override;
};

// Whether a tick count lies in the band c - |w| (not below 0) to c + |w| of
// 32-bit counts, the tick count's high half being 0.
bool SrchInTickBand(LONGLONG ticks, LONG centre, LONG width);

// Enters the family into the search-function factory.
void RegisterSrchAttribute();
