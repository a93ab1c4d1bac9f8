#pragma once
// The packed-parameter expressions: at each matched note they set an RPN
// or NRPN parameter (MSB/LSB) of the part, which the work keeps as one
// packed event (status 32 RPN, 16 NRPN; data bytes MSB, LSB, value), Time
// ticks from the note's start: to Val (Abs) or to the value in force there
// plus Add, held to 0..127 (Rel). Type bit 0: no restore (clear: the value
// in force before returns 5 ticks before the next note); bit 1: leave this
// parameter's other events (clear: remove them up to that point); bit 2
// (Rel): leave the kept events as they are (clear: raise them by Add too).
// RPN 0/0, the pitch-bend range, also keeps the block's bend-range
// condition list in step, so later bend work sees the new range.
//
// Val is written as the text gives it (0..255); the transfer into the song
// keeps MIDI data bytes to 0..127.

#include "engine/expressions/ExpStres.h"

class CQuarnExpBlkScan;
class CQuarnWrkEvnt;

class CQuarnExpPack : public CQuarnExpStres {
public:
    static constexpr const char* kClassName = "CQuarnExpPack";
    static constexpr BYTE kNrpn = 16;
    static constexpr BYTE kRpn = 32;

    CQuarnExpPack(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                  BYTE msb = 0, BYTE lsb = 0, BYTE val = 0)
        : CQuarnExpStres(pOwner, evntNo, pSrc), m_byType(type), m_byMsb(msb), m_byLsb(lsb), m_byVal(val)
    {
    }
    CQuarnExpPack& operator=(const CQuarnExpPack& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    BYTE GetMSB() const { return m_byMsb; }
    BYTE GetLSB() const { return m_byLsb; }
    BYTE GetVal() const { return m_byVal; }
    void SetType(BYTE v) { m_byType = v; }
    void SetMSB(BYTE v) { m_byMsb = v; }
    void SetLSB(BYTE v) { m_byLsb = v; }
    void SetVal(BYTE v) { m_byVal = v; }

protected:
    // The packed kind: kNrpn or kRpn.
    virtual BYTE Kind() const = 0;
    // Every matched note that lies in a block, at its start + time (held
    // at 0): the new value from value(scan, t), restored and cleared by
    // the Type bits; add shifts the kept events between (0: none). The
    // first failure ends the walk; 1 when no note was handled.
    template <class ValueFn>
    int EachNote(LONG time, signed char add, ValueFn value);
    // The value of the parameter in force at t (its last event at or
    // before t, else the parameter's default).
    BYTE ValueAt(const CQuarnExpBlkScan& scan, LONGLONG t) const;

private:
    int CreWrkPack(CQuarnExpBlkScan& scan, LONGLONG t, LONGLONG start, BYTE value, signed char add);
    bool IsBendRange() const { return Kind() == kRpn && m_byMsb == 0 && m_byLsb == 0; }
    void Erase(CQuarnExpBlkScan& scan, LONGLONG from, LONGLONG to) const;
    int Create(CQuarnExpBlkScan& scan, LONGLONG t, BYTE value) const;

    BYTE m_byType = 0;
    BYTE m_byMsb = 0;
    BYTE m_byLsb = 0;
    BYTE m_byVal = 0;
};

class CQuarnExpPackAbs : public CQuarnExpPack {
public:
    static constexpr const char* kClassName = "CQuarnExpPackAbs";

    CQuarnExpPackAbs(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                     BYTE msb = 0, BYTE lsb = 0, LONG time = 0, BYTE val = 0)
        : CQuarnExpPack(pOwner, evntNo, pSrc, type, msb, lsb, val), m_iTime(time)
    {
    }
    CQuarnExpPackAbs& operator=(const CQuarnExpPackAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    void SetTime(LONG v) { m_iTime = v; }
    int ConvToWrk() override;

private:
    LONG m_iTime = 0;
};

class CQuarnExpPackRel : public CQuarnExpPack {
public:
    static constexpr const char* kClassName = "CQuarnExpPackRel";

    CQuarnExpPackRel(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                     BYTE msb = 0, BYTE lsb = 0, LONG time = 0, signed char add = 0)
        : CQuarnExpPack(pOwner, evntNo, pSrc, type, msb, lsb), m_iTime(time), m_cAdd(add)
    {
    }
    CQuarnExpPackRel& operator=(const CQuarnExpPackRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    signed char GetAdd() const { return m_cAdd; }
    void SetTime(LONG v) { m_iTime = v; }
    void SetAdd(signed char v) { m_cAdd = v; }
    int ConvToWrk() override;

private:
    LONG m_iTime = 0;
    signed char m_cAdd = 0;
};

class CQuarnExpPackNrpnNoteCreAbs : public CQuarnExpPackAbs {
public:
    static constexpr const char* kClassName = "CQuarnExpPackNrpnNoteCreAbs";
    using CQuarnExpPackAbs::CQuarnExpPackAbs;
    CQuarnExpPackNrpnNoteCreAbs& operator=(const CQuarnExpPackNrpnNoteCreAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    BYTE Kind() const override { return kNrpn; }
};

class CQuarnExpPackNrpnNoteCreRel : public CQuarnExpPackRel {
public:
    static constexpr const char* kClassName = "CQuarnExpPackNrpnNoteCreRel";
    using CQuarnExpPackRel::CQuarnExpPackRel;
    CQuarnExpPackNrpnNoteCreRel& operator=(const CQuarnExpPackNrpnNoteCreRel& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    BYTE Kind() const override { return kNrpn; }
};

class CQuarnExpPackRpnNoteCreAbs : public CQuarnExpPackAbs {
public:
    static constexpr const char* kClassName = "CQuarnExpPackRpnNoteCreAbs";
    using CQuarnExpPackAbs::CQuarnExpPackAbs;
    CQuarnExpPackRpnNoteCreAbs& operator=(const CQuarnExpPackRpnNoteCreAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    BYTE Kind() const override { return kRpn; }
};

class CQuarnExpPackRpnNoteCreRel : public CQuarnExpPackRel {
public:
    static constexpr const char* kClassName = "CQuarnExpPackRpnNoteCreRel";
    using CQuarnExpPackRel::CQuarnExpPackRel;
    CQuarnExpPackRpnNoteCreRel& operator=(const CQuarnExpPackRpnNoteCreRel& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    BYTE Kind() const override { return kRpn; }
};
