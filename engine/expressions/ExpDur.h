#pragma once
// The note-length expressions: in the first pass they set the gate time of
// the matched events to a fixed length (DurAbs), scale it by a percentage
// (DurRel), add ticks to it (DurRel2) or shorten it by the beat-unit rule
// (DurBp); DurAll applies the beat-unit rule to every note of its work
// block between two measure positions. Every listed event gets its gate
// time changed, whatever its status.

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/work/QuarnMeas.h"

class CQuarnWrkEvnt;

class CQuarnExpDur : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpDur";
    using CQuarnExpMatched::CQuarnExpMatched;
    const char* ClassName() const override { return kClassName; }

    // Every matched event through DurWrkNote; a missing list or entry, or
    // a failing note, ends with 1.
    int ConvToWrk() override;
    // Changes one event's gate time; 1 for no event.
    virtual int DurWrkNote(CQuarnWrkEvnt* pEvnt) { return 1; }

protected:
    // The beat-unit rule: a note longer than the beat unit loses
    // (100 - Mag) % of a beat unit, a shorter one keeps Mag % of itself;
    // never below 0.
    static LONGLONG BeatUnitRule(LONGLONG gate, DWORD beatUnit, WORD mag);
    void ReportFailure();
};

class CQuarnExpDurAbs : public CQuarnExpDur {
public:
    static constexpr const char* kClassName = "CQuarnExpDurAbs";

    CQuarnExpDurAbs(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, DWORD dur = 0)
        : CQuarnExpDur(pOwner, evntNo, pSrc), m_ulDur(dur)
    {
    }
    CQuarnExpDurAbs& operator=(const CQuarnExpDurAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    DWORD GetDur() const { return m_ulDur; }
    void SetDur(DWORD dur) { m_ulDur = dur; }
    int DurWrkNote(CQuarnWrkEvnt* pEvnt) override;

private:
    DWORD m_ulDur = 0;
};

class CQuarnExpDurRel : public CQuarnExpDur {
public:
    static constexpr const char* kClassName = "CQuarnExpDurRel";

    CQuarnExpDurRel(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, WORD mag = 0)
        : CQuarnExpDur(pOwner, evntNo, pSrc), m_wMag(mag)
    {
    }
    CQuarnExpDurRel& operator=(const CQuarnExpDurRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetMag() const { return m_wMag; }
    void SetMag(WORD mag) { m_wMag = mag; }
    // Mag percent in 1024ths, rounded, then the gate time's product with it
    // in 32 bits, shifted down 10 bits (so 80 % of 480 is 383).
    int DurWrkNote(CQuarnWrkEvnt* pEvnt) override;

private:
    WORD m_wMag = 0;
};

class CQuarnExpDurRel2 : public CQuarnExpDur {
public:
    static constexpr const char* kClassName = "CQuarnExpDurRel2";

    CQuarnExpDurRel2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, LONG add = 0)
        : CQuarnExpDur(pOwner, evntNo, pSrc), m_iAdd(add)
    {
    }
    CQuarnExpDurRel2& operator=(const CQuarnExpDurRel2& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetAdd() const { return m_iAdd; }
    void SetAdd(LONG add) { m_iAdd = add; }
    // The low 32 bits of the gate time plus Add, 0 when negative.
    int DurWrkNote(CQuarnWrkEvnt* pEvnt) override;

private:
    LONG m_iAdd = 0;
};

class CQuarnExpDurBp : public CQuarnExpDur {
public:
    static constexpr const char* kClassName = "CQuarnExpDurBp";

    CQuarnExpDurBp(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, DWORD beatUnit = 0,
                   WORD mag = 0)
        : CQuarnExpDur(pOwner, evntNo, pSrc), m_ulBeatUnit(beatUnit), m_wMag(mag)
    {
    }
    CQuarnExpDurBp& operator=(const CQuarnExpDurBp& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetMag() const { return m_wMag; }
    DWORD GetBeatUnit() const { return m_ulBeatUnit; }
    void SetMag(WORD mag) { m_wMag = mag; }
    void SetBeatUnit(DWORD unit) { m_ulBeatUnit = unit; }
    int DurWrkNote(CQuarnWrkEvnt* pEvnt) override;

private:
    DWORD m_ulBeatUnit = 0;
    WORD m_wMag = 0;
};

// The beat-unit rule over every note-on (status exactly 0x90) of its own
// work block from Meas to EndMeas, both included; its event list stays empty.
class CQuarnExpDurAll : public CQuarnExpDur {
public:
    static constexpr const char* kClassName = "CQuarnExpDurAll";

    CQuarnExpDurAll(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas = nullptr,
                    const CQuarnMeas* pEndMeas = nullptr, DWORD beatUnit = 0, WORD mag = 0);
    CQuarnExpDurAll& operator=(const CQuarnExpDurAll& other) = default;
    const char* ClassName() const override { return kClassName; }

    void GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const { m_meas.Get(pMeas, pBeat, pTick); }
    void GetEndMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const { m_endMeas.Get(pMeas, pBeat, pTick); }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    WORD GetMag() const { return m_wMag; }
    DWORD GetBeatUnit() const { return m_ulBeatUnit; }
    void SetMeas(ULONG meas, ULONG beat, ULONG tick) { m_meas.Set(meas, beat, tick); }
    void SetEndMeas(ULONG meas, ULONG beat, ULONG tick) { m_endMeas.Set(meas, beat, tick); }
    void SetMag(WORD mag) { m_wMag = mag; }
    void SetBeatUnit(DWORD unit) { m_ulBeatUnit = unit; }

    int ConvToWrk() override;
    int DurWrkNote(CQuarnWrkEvnt* pEvnt) override;

private:
    CQuarnMeas m_meas;
    CQuarnMeas m_endMeas;
    DWORD m_ulBeatUnit = 0;
    WORD m_wMag = 0;
};
