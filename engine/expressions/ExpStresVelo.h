#pragma once
// The velocity stress expressions: in the first pass they set ("Abs") or
// shift ("Rel") the velocity of note-ons, of the notes the rule matched
// (Note forms), of every note from a measure position on (Time forms), or
// along a curve over a stretch of time (TimeRelCrv). They change only the
// second data byte of note-on events; none creates or deletes an event.
//
// Velocities are written as the parameters give them; an "Abs" value above
// 127 reaches the note unchanged, and the transfer into the song keeps data
// bytes to 0..127.

#include "engine/expressions/ExpStres.h"
#include "engine/work/QuarnMeas.h"

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpStresVeloNote : public CQuarnExpStresVelo {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloNote";
    using CQuarnExpStresVelo::CQuarnExpStresVelo;
    const char* ClassName() const override { return kClassName; }

    // Every matched event through ModWrkNoteVel; a missing entry or an event
    // that is not a note-on ends the walk with 1 (earlier notes stay changed).
    int ConvToWrk() override;
    virtual int ModWrkNoteVel(CQuarnWrkEvnt* pEvnt) { return 1; }
};

class CQuarnExpStresVeloNoteAbs : public CQuarnExpStresVeloNote {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloNoteAbs";

    CQuarnExpStresVeloNoteAbs(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              BYTE velo = 0)
        : CQuarnExpStresVeloNote(pOwner, evntNo, pSrc), m_byVelo(velo)
    {
    }
    CQuarnExpStresVeloNoteAbs& operator=(const CQuarnExpStresVeloNoteAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetVelo() const { return m_byVelo; }
    void SetVelo(BYTE velo) { m_byVelo = velo; }
    int ModWrkNoteVel(CQuarnWrkEvnt* pEvnt) override;

private:
    BYTE m_byVelo = 0;
};

class CQuarnExpStresVeloNoteRel : public CQuarnExpStresVeloNote {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloNoteRel";

    CQuarnExpStresVeloNoteRel(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              signed char add = 0)
        : CQuarnExpStresVeloNote(pOwner, evntNo, pSrc), m_cAdd(add)
    {
    }
    CQuarnExpStresVeloNoteRel& operator=(const CQuarnExpStresVeloNoteRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetAdd() const { return m_cAdd; }
    void SetAdd(signed char add) { m_cAdd = add; }
    // Add 0 changes nothing and succeeds, whatever the list holds.
    int ConvToWrk() override;
    int ModWrkNoteVel(CQuarnWrkEvnt* pEvnt) override;

private:
    signed char m_cAdd = 0;
};

// From a measure position on: Type 0 from the position itself, 1 from the
// note nearest to it; built without events.
class CQuarnExpStresVeloTime : public CQuarnExpStresVelo {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloTime";

    CQuarnExpStresVeloTime(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr);
    CQuarnExpStresVeloTime& operator=(const CQuarnExpStresVeloTime& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    void SetMeas(const CQuarnMeas& meas) { m_meas = meas; }

    int ConvToWrk() override;
    int ResetWrkVeloType0() { return ResetWrkVelo(false); }
    int ResetWrkVeloType1() { return ResetWrkVelo(true); }

protected:
    // The change itself, from time t on in the block.
    virtual int SetVeloFrom(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t) = 0;

private:
    int ResetWrkVelo(bool bNearNote);

    BYTE m_byType = 0;
    CQuarnMeas m_meas;
};

class CQuarnExpStresVeloTimeAbs : public CQuarnExpStresVeloTime {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloTimeAbs";

    CQuarnExpStresVeloTimeAbs(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                              BYTE velo = 0)
        : CQuarnExpStresVeloTime(pOwner, evntNo, type, pMeas), m_byVelo(velo)
    {
    }
    CQuarnExpStresVeloTimeAbs& operator=(const CQuarnExpStresVeloTimeAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetVelo() const { return m_byVelo; }
    void SetVelo(BYTE velo) { m_byVelo = velo; }

protected:
    // Up to the block's next note-condition entry, which this one then joins.
    int SetVeloFrom(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t) override;

private:
    BYTE m_byVelo = 0;
};

class CQuarnExpStresVeloTimeRel : public CQuarnExpStresVeloTime {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloTimeRel";

    CQuarnExpStresVeloTimeRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                              signed char add = 0)
        : CQuarnExpStresVeloTime(pOwner, evntNo, type, pMeas), m_cAdd(add)
    {
    }
    CQuarnExpStresVeloTimeRel& operator=(const CQuarnExpStresVeloTimeRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetAdd() const { return m_cAdd; }
    void SetAdd(signed char add) { m_cAdd = add; }

protected:
    int SetVeloFrom(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t) override;

private:
    signed char m_cAdd = 0;
};

// A velocity curve from StartAdd at the start to EndAdd at the end, added to
// the velocities (mode bit clear) or replacing them (set). Type bit 0: the
// ends snap to their nearest notes; bit 1: replace; bit 2: the notes after
// the end up to the block's next note-condition entry keep EndAdd. The end
// is a measure position (event type 1) or a width in ticks (event type 2).
class CQuarnExpStresVeloTimeRelCrv : public CQuarnExpStresVelo {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVeloTimeRelCrv";

    CQuarnExpStresVeloTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo) : CQuarnExpStresVelo(pOwner, evntNo) {}
    CQuarnExpStresVeloTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, CQuarnExpEvntsIn pSrc,
                                 const CQuarnMeas* pMeas, const CQuarnMeas* pEndMeas, signed char startAdd,
                                 signed char endAdd, signed char curve);
    CQuarnExpStresVeloTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, CQuarnExpEvntsIn pSrc,
                                 const CQuarnMeas* pMeas, DWORD timeW, signed char startAdd, signed char endAdd,
                                 signed char curve);
    CQuarnExpStresVeloTimeRelCrv& operator=(const CQuarnExpStresVeloTimeRelCrv& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    DWORD GetTimeW() const { return m_ulTimeW; }
    signed char GetStartAdd() const { return m_cStartAdd; }
    signed char GetEndAdd() const { return m_cEndAdd; }
    signed char GetCurve() const { return m_cCurve; }
    void SetType(BYTE type) { m_byType = type; }
    void SetMeas(const CQuarnMeas& meas) { m_meas = meas; }
    void SetEndMeas(const CQuarnMeas& meas) { m_endMeas = meas; }
    void SetTimeW(DWORD w) { m_ulTimeW = w; }
    void SetStartAdd(signed char v) { m_cStartAdd = v; }
    void SetEndAdd(signed char v) { m_cEndAdd = v; }
    void SetCurve(signed char v) { m_cCurve = v; }

    // Works in the block of the first matched event.
    int ConvToWrk() override;
    int CreWrkVeloType0(CQuarnWrkBlk* pBlk, int mode, int keep) { return CreWrkVelo(pBlk, mode, keep, false); }
    int CreWrkVeloType1(CQuarnWrkBlk* pBlk, int mode, int keep) { return CreWrkVelo(pBlk, mode, keep, true); }
    int AddVeloCrv(CQuarnWrkBlk* pBlk, LONGLONG s, LONGLONG e, int keep) { return VeloCrv(pBlk, s, e, keep, false); }
    int ReplaceVeloCrv(CQuarnWrkBlk* pBlk, LONGLONG s, LONGLONG e, int keep) { return VeloCrv(pBlk, s, e, keep, true); }

private:
    int CreWrkVelo(CQuarnWrkBlk* pBlk, int mode, int keep, bool bNearNote);
    int VeloCrv(CQuarnWrkBlk* pBlk, LONGLONG s, LONGLONG e, int keep, bool bReplace);

    BYTE m_byType = 0;
    CQuarnMeas m_meas;
    CQuarnMeas m_endMeas;
    DWORD m_ulTimeW = 0;
    signed char m_cStartAdd = 0;
    signed char m_cEndAdd = 0;
    signed char m_cCurve = 0;
};
