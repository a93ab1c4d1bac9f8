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
    CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnWrkEvntList* pSrc, BYTE type);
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
    // window that does not open (start not before end) ends the walk with
    // 1, so does a nonzero answer of fn with its code. 1 when no event was
    // handled.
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
        if (w.start >= w.end)
            return 1;
        if (const int r = fn(w))
            return r;
        ran = true;
    }
    return ran ? 0 : 1;
}
