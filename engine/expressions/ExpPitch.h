#pragma once
// The pitch-bend expressions: in the first pass they lay pitch-bend curves
// and pitch slides into a work block (CQuarnExpPitchCrv over a measure
// range, CQuarnExpPitchCrv2, CQuarnExpPitchSlide and CQuarnExpPitchSlide2
// around each matched note); the guitar bends and slides of ExpPitchGtr.h
// build on the same base.
//
// CQuarnExpPitch keeps what they share: the Type bits (each class reads its
// own), and a position in one of three forms, told by the event type: 1 the
// measure range Meas..EndMeas, 2 Meas plus TimeW ticks, 3 the matched
// events (the list of CQuarnExpMatched, which stays empty in forms 1 and 2).

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/expressions/QuarnExpTick.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnWrkEvnt.h"

class CQuarnWrk;
class CQuarnWrkBlk;

class CQuarnExpPitch : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpPitch";
    static constexpr BYTE kTypeList = kTypeOther;

    // Form 1 (a null measure keeps 1/1/0).
    CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                   const CQuarnMeas* pEndMeas = nullptr);
    // Form 2.
    CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, DWORD timeW);
    // Form 3: the events of the list, whose pointers are copied.
    CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc, BYTE type);
    CQuarnExpPitch& operator=(const CQuarnExpPitch& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const { m_meas.Get(pMeas, pBeat, pTick); }
    void GetEndMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const { m_endMeas.Get(pMeas, pBeat, pTick); }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    DWORD GetTimeW() const { return m_ulTimeW; }
    void SetType(BYTE type) { m_byType = type; }
    void SetMeas(ULONG meas, ULONG beat, ULONG tick) { m_meas.Set(meas, beat, tick); }
    void SetEndMeas(ULONG meas, ULONG beat, ULONG tick) { m_endMeas.Set(meas, beat, tick); }
    void SetTimeW(DWORD timeW) { m_ulTimeW = timeW; }
    const CQuarnExpWrkEvntList* GetWrkEvntListPtr() const { return GetWrkEvntList(); }

protected:
    // The window of one matched note: start and end relative to the note
    // on the low 32 bits of its time, each held at 0.
    struct Window {
        CQuarnWrkBlk* blk = nullptr;
        LONGLONG start = 0, end = 0, note = 0;
    };
    // fn(window) for every matched event in order that lies in a block; a
    // nonzero answer of fn ends the walk with its code. A window that does
    // not open (start not before end) holds nothing to lay: its note is
    // passed over, so that one short note's empty window costs neither the
    // other notes their curves nor the channel its conversion. 1 when no
    // event lies in a block.
    template <class Fn>
    int EachWindow(LONG start, LONG end, Fn fn) const;

private:
    BYTE m_byType = 0;
    CQuarnMeas m_meas;
    CQuarnMeas m_endMeas;
    DWORD m_ulTimeW = 0;
};

template <class Fn>
int CQuarnExpPitch::EachWindow(LONG start, LONG end, Fn fn) const
{
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list)
        return 1;
    bool ran = false;
    for (const CQuarnWrkEvnt* e : *list) {
        if (!e || !e->GetOwner())
            continue;
        Window w;
        w.blk = e->GetOwner();
        w.note = e->GetTime();
        w.start = QuarnExpTick::Low32SumAt0(w.note, start);
        w.end = QuarnExpTick::Low32SumAt0(w.note, end);
        ran = true;
        if (w.start >= w.end)
            continue;
        if (const int r = fn(w))
            return r;
    }
    return ran ? 0 : 1;
}

// The curve values every pitch-bend curve class carries: offsets at the
// start and the end (pitch-bend units, or cents where the Type says so),
// the curve shape and the step in ticks between curve points. A step of 0
// is refused before anything is written.
class CQuarnExpPitchShape {
public:
    CQuarnExpPitchShape(short startAdd = 0, short endAdd = 0, signed char curve = 0, WORD devide = 0)
        : m_sStartAdd(startAdd), m_sEndAdd(endAdd), m_cCurve(curve), m_wDevide(devide)
    {
    }
    short GetStartAdd() const { return m_sStartAdd; }
    short GetEndAdd() const { return m_sEndAdd; }
    signed char GetCurve() const { return m_cCurve; }
    WORD GetDevide() const { return m_wDevide; }
    void SetStartAdd(short v) { m_sStartAdd = v; }
    void SetEndAdd(short v) { m_sEndAdd = v; }
    void SetCurve(signed char v) { m_cCurve = v; }
    void SetDevide(WORD v) { m_wDevide = v; }

private:
    short m_sStartAdd = 0;
    short m_sEndAdd = 0;
    signed char m_cCurve = 0;
    WORD m_wDevide = 0;
};

// One curve over the measure range (bit 0 clear), from the note nearest to
// Meas to the next note-on (bits 0, 1 = 1, 0) or to a note-off (both set).
// Bit 2 set: the former level returns at the curve end (clear: the curve's
// last value holds until the next note-on); bit 3 replaces the pitch bends
// in the range (clear: adds to them); bit 4: offsets in cents.
class CQuarnExpPitchCrv : public CQuarnExpPitch, public CQuarnExpPitchShape {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchCrv";

    CQuarnExpPitchCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                      const CQuarnMeas* pEndMeas = nullptr, short startAdd = 0, short endAdd = 0,
                      signed char curve = 0, WORD devide = 0)
        : CQuarnExpPitch(pOwner, evntNo, type, pMeas, pEndMeas), CQuarnExpPitchShape(startAdd, endAdd, curve, devide)
    {
    }
    CQuarnExpPitchCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, DWORD timeW,
                      short startAdd, short endAdd, signed char curve, WORD devide)
        : CQuarnExpPitch(pOwner, evntNo, type, pMeas, timeW), CQuarnExpPitchShape(startAdd, endAdd, curve, devide)
    {
    }
    CQuarnExpPitchCrv& operator=(const CQuarnExpPitchCrv& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    int CreWrkPitchType0(BYTE bAdd, BYTE bHold, BYTE bCent);
    int CreWrkPitchType1(BYTE bAdd, BYTE bHold, BYTE bCent);
    int CreWrkPitchType3(BYTE bAdd, BYTE bHold, BYTE bCent);

private:
    struct Range;
    // The own block, its work and the time of Meas; false when missing.
    bool GetRange(Range* pOut) const;
    int Curve(const Range& r, BYTE bAdd, BYTE bCent, LONGLONG start, LONGLONG end, LONGLONG areaEnd) const;
};

// The classes whose window lies around each matched note, Start to End
// ticks from it (on the low 32 bits of its time, held at 0).
class CQuarnExpPitchNote : public CQuarnExpPitch, public CQuarnExpPitchShape {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchNote";

    CQuarnExpPitchNote(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                       LONG start = 0, LONG end = 0, short startAdd = 0, short endAdd = 0, signed char curve = 0,
                       WORD devide = 0)
        : CQuarnExpPitch(pOwner, evntNo, pSrc, type), CQuarnExpPitchShape(startAdd, endAdd, curve, devide),
          m_iStart(start), m_iEnd(end)
    {
    }
    CQuarnExpPitchNote& operator=(const CQuarnExpPitchNote& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetStart() const { return m_iStart; }
    LONG GetEnd() const { return m_iEnd; }
    void SetStart(LONG v) { m_iStart = v; }
    void SetEnd(LONG v) { m_iEnd = v; }

    // A step of 0 fails at once; otherwise the window of every matched note
    // through CreWrkPitch.
    int ConvToWrk() override;

protected:
    virtual int CreWrkPitch(const Window& w) = 0;

private:
    LONG m_iStart = 0;
    LONG m_iEnd = 0;
};

// A curve from Start to End around each note. Bit 0: offsets in cents;
// bit 1: replace (clear: add); bit 2: the former level returns at the
// window end, the curve stopping one step short of it (clear: the curve's
// last value holds until the next note-on); bit 3: not anchored at the
// note (clear, with Start above 0, the curve takes the bend at the note as
// its base); bit 4: leave the events at the end (clear: restore there).
class CQuarnExpPitchCrv2 : public CQuarnExpPitchNote {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchCrv2";
    using CQuarnExpPitchNote::CQuarnExpPitchNote;
    CQuarnExpPitchCrv2& operator=(const CQuarnExpPitchCrv2& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    int CreWrkPitch(const Window& w) override;
};

// A slide in whole semitone steps from Start to End around each note;
// bits 0 to 3 as for CQuarnExpPitchCrv2.
class CQuarnExpPitchSlide : public CQuarnExpPitchNote {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchSlide";
    using CQuarnExpPitchNote::CQuarnExpPitchNote;
    CQuarnExpPitchSlide& operator=(const CQuarnExpPitchSlide& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    int CreWrkPitch(const Window& w) override;
};

// A slide whose offsets (cents) are first rounded to whole semitones, half
// a semitone away from zero; bit 1 replace, bit 2 restore at the window end.
class CQuarnExpPitchSlide2 : public CQuarnExpPitchNote {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchSlide2";
    using CQuarnExpPitchNote::CQuarnExpPitchNote;
    CQuarnExpPitchSlide2& operator=(const CQuarnExpPitchSlide2& other) = default;
    const char* ClassName() const override { return kClassName; }

    static short RoundToSemitone(short cents);

protected:
    int CreWrkPitch(const Window& w) override;
};
