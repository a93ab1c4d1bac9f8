#pragma once
// The controller and pitch-bend area search functions: whether a controller
// or the pitch bend moves within a time area around a note, how far and in
// which direction, which level is in effect before a time, and whether a
// bend swings back and forth regularly like a vibrato. All but the cyclic
// test hand the work to the toolbox's area and level operations; none of
// them changes the work data.

#include "engine/search/SrchInOut.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <set>
#include <vector>

// Reading of the area operands shared by the classes below; cannot be named
// in rule text.
class CQuarnSrchAreaBase : public CQuarnSrchInOut {
protected:
    using CQuarnSrchInOut::CQuarnSrchInOut;
    struct Area {
        CQuarnWrkEvnt* evnt = nullptr;
        LONGLONG from = 0;
        LONGLONG to = 0;
        BYTE cc = 0;
    };
    // I1 event, I2 from, I3 to and, for controllers, I4 the controller number
    // kept to its low byte (controller 267 asks for 11).
    Area ReadArea(bool withCc, int& result) const;

    // The shapes of Search: read the area, resolve the outputs, compute only
    // when everything was read, write every resolved output (the fallback
    // when nothing was computed). compute(area, values...) answers the result.
    template <class F>
    int SearchOne(bool withCc, double fallback, F compute)
    {
        int result = 0;
        const Area a = ReadArea(withCc, result);
        CQuarnRulDataVal* out = OutNum(1, result);
        double v = fallback;
        if (result == 0)
            result = compute(a, v);
        Put(out, v);
        return result;
    }
    // Exists, highest and lowest: all 0.0 when nothing was computed.
    template <class F>
    int SearchExtremes(bool withCc, F compute)
    {
        int result = 0;
        const Area a = ReadArea(withCc, result);
        CQuarnRulDataVal* out[3] = {OutNum(1, result), OutNum(2, result), OutNum(3, result)};
        int exists = 0;
        double high = 0.0, low = 0.0;
        if (result == 0)
            result = compute(a, exists, high, low);
        Put(out[0], exists ? 1.0 : 0.0);
        Put(out[1], high);
        Put(out[2], low);
        return result;
    }
    // The area's events to array positions 0, 1, 2 ...; the rest of the
    // array stays, and nothing is written when the reading failed.
    template <class F>
    int SearchList(bool withCc, F gather)
    {
        int result = 0;
        const Area a = ReadArea(withCc, result);
        CQuarnRulDataAry* out = OutAry(1, result);
        if (result != 0)
            return result;
        CQuarnWrkEvntList found;
        result = gather(a, found);
        UINT i = 0;
        if (out)
            for (CQuarnWrkEvnt* e : found)
                out->SetDataEvnt(i++, e);
        return result;
    }
    // I1 event, I2 a byte (controller or unit), I3 a time: one level, 0.0
    // when nothing was computed.
    template <class F>
    int SearchLevel(F level)
    {
        int result = 0;
        CQuarnWrkEvnt* e = InEvnt(1, result);
        const auto byte = static_cast<BYTE>(InInt(2, result));
        const LONGLONG time = InTime(3, result);
        CQuarnRulDataVal* out = OutNum(1, result);
        Put(out, result == 0 ? level(e, byte, time) : 0.0);
        return result;
    }
};

// Event, from, to and a controller number; one number output.
#define VX_SRCH_CC_1(Name)                                                                                             \
    class Name : public CQuarnSrchAreaBase {                                                                           \
    public:                                                                                                            \
        Name(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg i4, SrchArg o1)                     \
            : CQuarnSrchAreaBase(s, no, {i1, i2, i3, i4}, {o1})                                                        \
        {                                                                                                              \
        }                                                                                                              \
        VX_SRCH_NAME(Name)                                                                                             \
        int Search() override;                                                                                         \
    };
// Event and two numbers; one output.
#define VX_SRCH_PB_1(Name)                                                                                             \
    class Name : public CQuarnSrchAreaBase {                                                                           \
    public:                                                                                                            \
        Name(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg o1)                                 \
            : CQuarnSrchAreaBase(s, no, {i1, i2, i3}, {o1})                                                            \
        {                                                                                                              \
        }                                                                                                              \
        VX_SRCH_NAME(Name)                                                                                             \
        int Search() override;                                                                                         \
    };

VX_SRCH_CC_1(CQuarnSrchCcExist)
VX_SRCH_CC_1(CQuarnSrchCcNonCycle)
VX_SRCH_CC_1(CQuarnSrchGetCc)
VX_SRCH_PB_1(CQuarnSrchGetAfctCc)
VX_SRCH_PB_1(CQuarnSrchPbExist)
VX_SRCH_PB_1(CQuarnSrchPbNonCycle)
VX_SRCH_PB_1(CQuarnSrchGetPb)
VX_SRCH_PB_1(CQuarnSrchGetAfctPb)

#undef VX_SRCH_CC_1
#undef VX_SRCH_PB_1

class CQuarnSrchCcMaxMin : public CQuarnSrchAreaBase {
public:
    CQuarnSrchCcMaxMin(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg i4, SrchArg o1,
                       SrchArg o2, SrchArg o3)
        : CQuarnSrchAreaBase(s, no, {i1, i2, i3, i4}, {o1, o2, o3})
    {
    }
    VX_SRCH_NAME(CQuarnSrchCcMaxMin)
    int Search() override;
};

class CQuarnSrchPbMaxMin : public CQuarnSrchAreaBase {
public:
    CQuarnSrchPbMaxMin(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg o1, SrchArg o2,
                       SrchArg o3)
        : CQuarnSrchAreaBase(s, no, {i1, i2, i3}, {o1, o2, o3})
    {
    }
    VX_SRCH_NAME(CQuarnSrchPbMaxMin)
    int Search() override;
};

// Whether the bend over an area oscillates regularly around a steady centre.
// Keeps its inputs and the measures of the cycle in the object while one
// Search runs; everything is reset at the start of the next.
class CQuarnSrchPbCyclic : public CQuarnSrchAreaBase {
public:
    CQuarnSrchPbCyclic(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg i4, SrchArg i5,
                       SrchArg i6, SrchArg i7, SrchArg o1, SrchArg o2, SrchArg o3, SrchArg o4, SrchArg o5, SrchArg o6,
                       SrchArg o7, SrchArg o8)
        : CQuarnSrchAreaBase(s, no, {i1, i2, i3, i4, i5, i6, i7}, {o1, o2, o3, o4, o5, o6, o7, o8})
    {
    }
    VX_SRCH_NAME(CQuarnSrchPbCyclic)
    int Search() override;

protected:
    void Init();
    void InitOutVal();
    int SearchMain();
    // One pass over the area's bends recording the turns; restart is set
    // when a glitch was excluded and the pass has to run again.
    int SearchCorner(const std::vector<CQuarnWrkEvnt*>& area, std::vector<CQuarnWrkEvnt*>& corners, bool& restart);
    int EvaCyclic(const std::vector<CQuarnWrkEvnt*>& corners);
    void WriteOutputs(int& result) const;

    CQuarnWrkEvnt* m_pEvnt = nullptr;
    double m_dShrink = 0.0;
    double m_dFrom = 0.0;
    double m_dTo = 0.0;
    double m_dRatio = 1.0;
    double m_dCentreTol = 0.0;
    double m_dCornerGap = 0.0;
    BYTE m_byFound = 0;
    int m_iPeriods = 0;
    LONGLONG m_llLongest = 0;
    LONGLONG m_llShortest = 0;
    short m_sHighCentre = -32768;
    short m_sLowCentre = 32767;
    LONGLONG m_llCycleStart = 0;
    LONGLONG m_llCycleEnd = 0;
    // Glitch turns left out of the corner passes of one call.
    std::set<const CQuarnWrkEvnt*> m_excluded;
};

// Enters the family into the search-function factory.
void RegisterSrchArea();
