#pragma once
// Pitch-bend curves from phrase-library files (vibratos, shakes, falls):
// every pitch bend of the file, its depth scaled by Mag percent, laid on the
// song and added to the bend in force (or standing alone with replace).
// ContPb works over a range given by measure positions; the others around
// each matched note, from its start plus Start to its start plus End.
// ContPb4 also plays the file faster or slower (TimeMag percent), ContPbEg
// adds an attack and release envelope (AtkTime, RlsTime ticks) and ContPbEg2
// a random depth (RandMag percent, drawn once per curve or per repetition).
// ContPb3 and the classes after it thin the result to one bend per Reso
// ticks. All act in the first pass only.
//
// ContPb hands Type to the curve operation as it stands (0 snap the range
// to notes, 1 with it the end to a note end, 2 change point at the range
// end, 3 replace, 4 stretch, 5 repeat). The note classes read it moved:
// 0 replace; 1 no initial value at the note's start; 2 change point at the
// range end, where the bend then returns to the level it had just after the
// range (clear: the bend returns at the next note start to the level it had
// there); 3 stretch; 4 repeat.

#include "engine/expressions/ExpFile.h"

class CQuarnWrkBlk;

class CQuarnExpFileSmfContPb : public CQuarnExpFileSmfCont {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPb";

    CQuarnExpFileSmfContPb(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                           const char* fileName = nullptr, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                           const CQuarnMeas* pEndMeas = nullptr, WORD mag = 100)
        : CQuarnExpFileSmfCont(pOwner, evntNo, pSrc, fileName, type, pMeas, pEndMeas), m_wMag(mag)
    {
    }
    CQuarnExpFileSmfContPb(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc, const char* fileName,
                           BYTE type, const CQuarnMeas* pMeas, DWORD timeW, WORD mag)
        : CQuarnExpFileSmfCont(pOwner, evntNo, pSrc, fileName, type, pMeas, timeW), m_wMag(mag)
    {
    }
    CQuarnExpFileSmfContPb& operator=(const CQuarnExpFileSmfContPb& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetMag() const { return m_wMag; }
    void SetMag(WORD mag) { m_wMag = mag; }

    int ConvToWrk() override;
    // In mid work block 0.
    int CreWrkSmfContPb();

private:
    WORD m_wMag = 100;
};

// What the note classes share: the walk over the matched notes, the level
// restored after the curve and the thinning. The classes differ in how they
// lay the curve.
class CQuarnExpFileSmfContPbNote : public CQuarnExpFileSmfCont {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPbNote";

    CQuarnExpFileSmfContPbNote(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc,
                               const char* fileName, BYTE type, LONG start, LONG end, WORD mag)
        : CQuarnExpFileSmfCont(pOwner, evntNo, pSrc, fileName, type), m_iStart(start), m_iEnd(end), m_wMag(mag)
    {
    }
    CQuarnExpFileSmfContPbNote& operator=(const CQuarnExpFileSmfContPbNote& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetStart() const { return m_iStart; }
    LONG GetEnd() const { return m_iEnd; }
    WORD GetMag() const { return m_wMag; }
    void SetStart(LONG v) { m_iStart = v; }
    void SetEnd(LONG v) { m_iEnd = v; }
    void SetMag(WORD mag) { m_wMag = mag; }

protected:
    // How the level is given back after the curve.
    enum class Restore {
        // With Type bit 2 clear the bends at the next note start (or the
        // nearest note end after the range) are replaced by the level in
        // force there before; with it set nothing is restored.
        Always,
        // With Type bit 2 clear only when a note start follows the range;
        // with it set the level just after the range is put at its end.
        Thinned,
    };
    int InitFlag() const { return !(GetType() & 0x02) && m_iStart >= 0 ? 1 : 0; }
    // Every matched note's range; the file is loaded at the first one.
    int CreWrkNotes(int bInit, Restore restore, WORD reso);
    // The curve operation of the class, Type moved to its layout; here the
    // plain one at the class's speed.
    virtual int LayCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG noteTime, LONGLONG start, LONGLONG end,
                         int bInit, const CQuarnWrkEvntOwnList* pFile);
    virtual WORD CurveTimeMag() const { return 100; }
    BYTE CurveType() const;

private:
    int CreWrkBlk(CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG noteTime, int bInit,
                  const CQuarnWrkEvntOwnList* pFile, Restore restore, WORD reso);

    LONG m_iStart = 0;
    LONG m_iEnd = 0;
    WORD m_wMag = 100;
};

class CQuarnExpFileSmfContPb2 : public CQuarnExpFileSmfContPbNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPb2";

    CQuarnExpFileSmfContPb2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                            const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                            WORD mag = 100)
        : CQuarnExpFileSmfContPbNote(pOwner, evntNo, pSrc, fileName, type, start, end, mag)
    {
    }
    CQuarnExpFileSmfContPb2& operator=(const CQuarnExpFileSmfContPb2& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    int CreWrkSmfContPb2(int bInit) { return CreWrkNotes(bInit, Restore::Always, 0); }
};

class CQuarnExpFileSmfContPb3 : public CQuarnExpFileSmfContPbNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPb3";

    CQuarnExpFileSmfContPb3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                            const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                            WORD mag = 100, WORD reso = 0)
        : CQuarnExpFileSmfContPbNote(pOwner, evntNo, pSrc, fileName, type, start, end, mag), m_wReso(reso)
    {
    }
    CQuarnExpFileSmfContPb3& operator=(const CQuarnExpFileSmfContPb3& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetReso() const { return m_wReso; }
    void SetReso(WORD reso) { m_wReso = reso; }

    int ConvToWrk() override;
    int CreWrkSmfContPb3(int bInit) { return CreWrkNotes(bInit, Restore::Thinned, m_wReso); }

private:
    WORD m_wReso = 0;
};

class CQuarnExpFileSmfContPb4 : public CQuarnExpFileSmfContPbNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPb4";

    CQuarnExpFileSmfContPb4(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                            const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                            WORD mag = 100, WORD timeMag = 100, WORD reso = 0)
        : CQuarnExpFileSmfContPbNote(pOwner, evntNo, pSrc, fileName, type, start, end, mag), m_wTimeMag(timeMag),
          m_wReso(reso)
    {
    }
    CQuarnExpFileSmfContPb4& operator=(const CQuarnExpFileSmfContPb4& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetTimeMag() const { return m_wTimeMag; }
    WORD GetReso() const { return m_wReso; }
    void SetTimeMag(WORD mag) { m_wTimeMag = mag; }
    void SetReso(WORD reso) { m_wReso = reso; }

    int ConvToWrk() override;
    int CreWrkSmfContPb4(int bInit) { return CreWrkNotes(bInit, Restore::Thinned, m_wReso); }

protected:
    // The failure texts name the operation of the class.
    int ConvToWrkAs(const char* function);
    WORD CurveTimeMag() const override { return m_wTimeMag; }

private:
    WORD m_wTimeMag = 100;
    WORD m_wReso = 0;
};

class CQuarnExpFileSmfContPbEg : public CQuarnExpFileSmfContPb4 {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPbEg";

    CQuarnExpFileSmfContPbEg(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                             const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                             WORD mag = 100, DWORD atkTime = 0, DWORD rlsTime = 0, WORD timeMag = 100, WORD reso = 0)
        : CQuarnExpFileSmfContPb4(pOwner, evntNo, pSrc, fileName, type, start, end, mag, timeMag, reso),
          m_ulAtkTime(atkTime), m_ulRlsTime(rlsTime)
    {
    }
    CQuarnExpFileSmfContPbEg& operator=(const CQuarnExpFileSmfContPbEg& other) = default;
    const char* ClassName() const override { return kClassName; }

    DWORD GetAtkTime() const { return m_ulAtkTime; }
    DWORD GetRlsTime() const { return m_ulRlsTime; }
    void SetAtkTime(DWORD t) { m_ulAtkTime = t; }
    void SetRlsTime(DWORD t) { m_ulRlsTime = t; }

    int ConvToWrk() override;
    int CreWrkSmfContPbEg(int bInit) { return CreWrkSmfContPb4(bInit); }

protected:
    int LayCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG noteTime, LONGLONG start, LONGLONG end, int bInit,
                 const CQuarnWrkEvntOwnList* pFile) override;

private:
    DWORD m_ulAtkTime = 0;
    DWORD m_ulRlsTime = 0;
};

class CQuarnExpFileSmfContPbEg2 : public CQuarnExpFileSmfContPbEg {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContPbEg2";

    CQuarnExpFileSmfContPbEg2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                              WORD mag = 100, DWORD atkTime = 0, DWORD rlsTime = 0, WORD timeMag = 100,
                              WORD randMag = 0, WORD reso = 0)
        : CQuarnExpFileSmfContPbEg(pOwner, evntNo, pSrc, fileName, type, start, end, mag, atkTime, rlsTime, timeMag,
                                   reso),
          m_wRandMag(randMag)
    {
    }
    CQuarnExpFileSmfContPbEg2& operator=(const CQuarnExpFileSmfContPbEg2& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetRandMag() const { return m_wRandMag; }
    void SetRandMag(WORD mag) { m_wRandMag = mag; }

    int ConvToWrk() override;
    int CreWrkSmfContPbEg2(int bInit) { return CreWrkSmfContPb4(bInit); }

protected:
    int LayCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG noteTime, LONGLONG start, LONGLONG end, int bInit,
                 const CQuarnWrkEvntOwnList* pFile) override;

private:
    WORD m_wRandMag = 0;
};
