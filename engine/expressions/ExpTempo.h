#pragma once
// The tempo expressions: in the first pass they change the tempo events of
// the expression's own block (rule sets address them to the master track):
// an absolute tempo at a position, the song's own tempo again, a fixed
// percentage or a curve of percentages over a range, and slower stretches
// at chosen notes (fermatas) or after them (breaths). Tempos are
// microseconds per quarter note, times ticks at 480 per quarter note.
//
// CQuarnExpTempo keeps the processing number Type and the position: a
// measure position (event type 1) or a time (event type 2). A TickPerBeat,
// Tempo or Mag of 0 has no tempo to give: such an expression fails with 1
// and changes nothing.

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/work/QuarnMeas.h"

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpTempo : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpTempo";

    CQuarnExpTempo(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr);
    CQuarnExpTempo(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time);
    CQuarnExpTempo& operator=(const CQuarnExpTempo& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    LONGLONG GetTime() const { return m_llTime; }
    void SetType(BYTE type) { m_byType = type; }
    void SetMeas(const CQuarnMeas& meas) { m_meas = meas; }
    void SetTime(LONGLONG time) { m_llTime = time; }

protected:
    // The own block and its work; false when either is missing.
    bool GetOwnBlk(CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk) const;
    // The own block, its work and the position's time moved by Type: 0 as
    // it is, 1 to the start of its measure, 2 to the start of its beat;
    // another Type fails with 1, so do a missing block and a position the
    // work cannot convert.
    int GetTypedPlace(CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk, LONGLONG* pTime) const;
    // op(work, block, time) there, or the failure of finding it.
    template <class Op>
    int AtTypedPlace(Op op) const
    {
        CQuarnWrk* wrk = nullptr;
        CQuarnWrkBlk* blk = nullptr;
        LONGLONG t = 0;
        if (const int r = GetTypedPlace(&wrk, &blk, &t))
            return r;
        return op(wrk, blk, t);
    }

private:
    BYTE m_byType = 0;
    CQuarnMeas m_meas;
    LONGLONG m_llTime = 0;
};

// The tempo at the position becomes TickPerBeat-tick beats at Tempo per
// minute; the later tempos up to the song's next change follow by the same
// factor.
class CQuarnExpTempoAbs : public CQuarnExpTempo {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoAbs";

    CQuarnExpTempoAbs(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                      WORD tickPerBeat = 0, WORD tempo = 0)
        : CQuarnExpTempo(pOwner, evntNo, type, pMeas), m_wTickPerBeat(tickPerBeat), m_wTempo(tempo)
    {
    }
    CQuarnExpTempoAbs(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time, WORD tickPerBeat, WORD tempo)
        : CQuarnExpTempo(pOwner, evntNo, type, time), m_wTickPerBeat(tickPerBeat), m_wTempo(tempo)
    {
    }
    CQuarnExpTempoAbs& operator=(const CQuarnExpTempoAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetTickPerBeat() const { return m_wTickPerBeat; }
    WORD GetTempo() const { return m_wTempo; }
    void SetTickPerBeat(WORD v) { m_wTickPerBeat = v; }
    void SetTempo(WORD v) { m_wTempo = v; }
    int ConvToWrk() override;

private:
    WORD m_wTickPerBeat = 0;
    WORD m_wTempo = 0;
};

// The tempo at the position returns to the song's own tempo there (the
// block's tempo condition list); the later ones follow by the same factor.
class CQuarnExpTempoAbsRel : public CQuarnExpTempo {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoAbsRel";
    using CQuarnExpTempo::CQuarnExpTempo;
    CQuarnExpTempoAbsRel& operator=(const CQuarnExpTempoAbsRel& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override;
};

// From the position to the song's next tempo change every tempo is played
// at Mag percent of its speed (100: unchanged).
class CQuarnExpTempoRelFix : public CQuarnExpTempo {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoRelFix";

    CQuarnExpTempoRelFix(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                         WORD mag = 0)
        : CQuarnExpTempo(pOwner, evntNo, type, pMeas), m_wMag(mag)
    {
    }
    CQuarnExpTempoRelFix(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time, WORD mag)
        : CQuarnExpTempo(pOwner, evntNo, type, time), m_wMag(mag)
    {
    }
    CQuarnExpTempoRelFix& operator=(const CQuarnExpTempoRelFix& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetMag() const { return m_wMag; }
    void SetMag(WORD v) { m_wMag = v; }
    int ConvToWrk() override;

private:
    WORD m_wMag = 0;
};

// A range: Meas to EndMeas (event type 1), Meas plus TimeW (2) or Time plus
// TimeW (3), with the speed at its start.
class CQuarnExpTempoRel : public CQuarnExpTempo {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoRel";
    static constexpr BYTE kTypeTimeW = kTypeOther;

    CQuarnExpTempoRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                      const CQuarnMeas* pEndMeas = nullptr, WORD startMag = 0);
    CQuarnExpTempoRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, LONGLONG timeW,
                      WORD startMag);
    CQuarnExpTempoRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time, LONGLONG timeW, WORD startMag);
    CQuarnExpTempoRel& operator=(const CQuarnExpTempoRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    LONGLONG GetTimeW() const { return m_llTimeW; }
    WORD GetStartMag() const { return m_wStartMag; }
    void SetEndMeas(const CQuarnMeas& meas) { m_endMeas = meas; }
    void SetTimeW(LONGLONG v) { m_llTimeW = v; }
    void SetStartMag(WORD v) { m_wStartMag = v; }

private:
    CQuarnMeas m_endMeas;
    LONGLONG m_llTimeW = 0;
    WORD m_wStartMag = 0;
};

// The speed runs from StartMag to EndMag percent of the tempo in force
// along the curve shape, with a point every Devide ticks. The start moves
// by Type as for the other forms (above 2 fails); the end is not moved.
class CQuarnExpTempoRelCrv : public CQuarnExpTempoRel {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoRelCrv";

    CQuarnExpTempoRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                         const CQuarnMeas* pEndMeas = nullptr, WORD startMag = 0, WORD endMag = 0,
                         signed char curve = 0, WORD devide = 0)
        : CQuarnExpTempoRel(pOwner, evntNo, type, pMeas, pEndMeas, startMag), m_wEndMag(endMag), m_cCurve(curve),
          m_wDevide(devide)
    {
    }
    CQuarnExpTempoRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, LONGLONG timeW,
                         WORD startMag, WORD endMag, signed char curve, WORD devide)
        : CQuarnExpTempoRel(pOwner, evntNo, type, pMeas, timeW, startMag), m_wEndMag(endMag), m_cCurve(curve),
          m_wDevide(devide)
    {
    }
    CQuarnExpTempoRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time, LONGLONG timeW, WORD startMag,
                         WORD endMag, signed char curve, WORD devide)
        : CQuarnExpTempoRel(pOwner, evntNo, type, time, timeW, startMag), m_wEndMag(endMag), m_cCurve(curve),
          m_wDevide(devide)
    {
    }
    CQuarnExpTempoRelCrv& operator=(const CQuarnExpTempoRelCrv& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetEndMag() const { return m_wEndMag; }
    signed char GetCurve() const { return m_cCurve; }
    WORD GetDevide() const { return m_wDevide; }
    void SetEndMag(WORD v) { m_wEndMag = v; }
    void SetCurve(signed char v) { m_cCurve = v; }
    void SetDevide(WORD v) { m_wDevide = v; }
    // 1 when the range's end is not after its start.
    int ConvToWrk() override;

private:
    WORD m_wEndMag = 0;
    signed char m_cCurve = 0;
    WORD m_wDevide = 0;
};

// The slower stretches at or after matched notes: tempo events stand at
// both ends (with the tempo in force there) and every tempo between is
// played at Mag percent.
class CQuarnExpTempoArea : public CQuarnExpTempo {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoArea";

    CQuarnExpTempoArea(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, CQuarnExpEvntsIn pSrc = nullptr,
                       WORD mag = 0, DWORD length = 0);
    CQuarnExpTempoArea& operator=(const CQuarnExpTempoArea& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetMag() const { return m_wMag; }
    void SetMag(WORD v) { m_wMag = v; }

protected:
    DWORD GetLength() const { return m_ulLength; }
    void SetLength(DWORD v) { m_ulLength = v; }
    int SlowDown(LONGLONG start, LONGLONG end);

private:
    WORD m_wMag = 0;
    DWORD m_ulLength = 0;
};

// At each matched note: Type 0 FermataTime ticks from its start, 1 its
// whole length; notes of another Type are passed over. Every note is
// tried; the last one's code is the result (1 when none was handled).
class CQuarnExpTempoFermata : public CQuarnExpTempoArea {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoFermata";
    using CQuarnExpTempoArea::CQuarnExpTempoArea;
    CQuarnExpTempoFermata& operator=(const CQuarnExpTempoFermata& other) = default;
    const char* ClassName() const override { return kClassName; }

    DWORD GetFermataTime() const { return GetLength(); }
    void SetFermataTime(DWORD v) { SetLength(v); }
    int ConvToWrk() override;
    int CreWrkTempoFermata(LONGLONG start, LONGLONG end) { return SlowDown(start, end); }
};

// From the end of each matched note: Type 0 for BreathTime ticks, 1 to the
// next measure head, 2 to the next beat head. The first failure ends the
// walk; a deleted note makes the result 1 and the walk goes on.
class CQuarnExpTempoBreath : public CQuarnExpTempoArea {
public:
    static constexpr const char* kClassName = "CQuarnExpTempoBreath";
    using CQuarnExpTempoArea::CQuarnExpTempoArea;
    CQuarnExpTempoBreath& operator=(const CQuarnExpTempoBreath& other) = default;
    const char* ClassName() const override { return kClassName; }

    DWORD GetBreathTime() const { return GetLength(); }
    void SetBreathTime(DWORD v) { SetLength(v); }
    int ConvToWrk() override;
    int CreWrkTempoBreath(LONGLONG start, LONGLONG end) { return SlowDown(start, end); }
    int CreWrkTempoBreath(const CQuarnWrkEvnt* pNote);
};
